// SPDX-License-Identifier: MIT
// Frameless windows under a real X11 window manager (openbox, or xfwm4 with
// and without its compositor, on Xvfb, started by run-on-server.sh), driven
// by a real pointer and keyboard (xdotool).

#include "desktoptest.h"

#include "framelessdialog.h"
#include "framelessmessagebox.h"
#include "framelesswindow.h"
#include "titlebar.h"
#include "toolbutton.h"

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QScreen>
#include <QSet>
#include <QVBoxLayout>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using Desktop::barShows;
using Desktop::makeWindow;
using Desktop::showAt;
using Desktop::titlePoint;
using Desktop::WindowManager;
using HX::Widgets::FramelessDialog;
using HX::Widgets::FramelessMessageBox;
using HX::Widgets::FramelessWindow;
using HX::Widgets::TitleBar;

Q_DECLARE_METATYPE(QMargins)

class tst_DesktopX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void titleDragMoves_data();
    void titleDragMoves();
    void borderDragResizesFromTheDraggedEdge_data();
    void borderDragResizesFromTheDraggedEdge();
    void resizeStopsAtTheMaximumSize();
    void maximiseAndRestore_data();
    void maximiseAndRestore();
    void windowKnowsWhereItIsFromTheFirstShow_data();
    void windowKnowsWhereItIsFromTheFirstShow();
    void libraryPlacedDialogMovesOnADragRightAfterShow_data();
    void libraryPlacedDialogMovesOnADragRightAfterShow();
    void dialogIsManagedAndStackedWithItsParent();
    void clickIntoDialogEditorTakesTheKeys();
    void titleClickLeavesTheMouseWorking();
    void modalBoxIsStackedAndRefocusedByClick();
};

void tst_DesktopX11::initTestCase()
{
    DESKTOP_REQUIRE_PLATFORM("xcb");
    // The window manager is there and speaks EWMH.
    QVERIFY(
        !Desktop::run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
             .isNull());
}

void tst_DesktopX11::titleDragMoves_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("dialog") << "dialog";
    QTest::newRow("main window") << "window";
}

void tst_DesktopX11::titleDragMoves()
{
    QFETCH(QString, kind);
    Desktop::titleDragMoves(kind, WindowManager::X11);
}

void tst_DesktopX11::borderDragResizesFromTheDraggedEdge_data()
{
    QTest::addColumn<QPoint>("pressAt"); // local to the dialog
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QMargins>("grown"); // how far each edge moved outwards

    // The dialog is 420 x 300; its border bands are six pixels deep.
    QTest::newRow("left edge grows left") << QPoint(2, 150) << QPoint(-60, 0) << QMargins(60, 0, 0, 0);
    QTest::newRow("left edge shrinks") << QPoint(2, 150) << QPoint(50, 0) << QMargins(-50, 0, 0, 0);
    QTest::newRow("right edge") << QPoint(417, 150) << QPoint(70, 0) << QMargins(0, 0, 70, 0);
    QTest::newRow("top edge grows up") << QPoint(210, 2) << QPoint(0, -40) << QMargins(0, 40, 0, 0);
    QTest::newRow("bottom edge") << QPoint(210, 297) << QPoint(0, 50) << QMargins(0, 0, 0, 50);
    QTest::newRow("top left corner") << QPoint(2, 2) << QPoint(-30, -40) << QMargins(30, 40, 0, 0);
    QTest::newRow("bottom right corner") << QPoint(417, 297) << QPoint(40, 30) << QMargins(0, 0, 40, 30);
}

void tst_DesktopX11::borderDragResizesFromTheDraggedEdge()
{
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, drag);
    QFETCH(QMargins, grown);
    Desktop::borderDragResizesFromTheDraggedEdge(pressAt, drag, grown, WindowManager::X11);
}

void tst_DesktopX11::resizeStopsAtTheMaximumSize()
{
    // A left-edge drag past the maximum width stops the edge there; the
    // window does not slide to the left.
    TitleBar *bar = nullptr;
    auto window = makeWindow(QStringLiteral("dialog"), &bar);
    window->setMaximumSize(500, 400);
    QVERIFY(showAt(window.get(), QRect(400, 250, 420, 300)));
    const QRect before = Desktop::serverGeometry(window.get());

    QVERIFY(!Desktop::drag(window->mapToGlobal(QPoint(2, 150)), QPoint(-200, 0)).isNull());
    QRect expected = before;
    expected.setLeft(before.right() - 500 + 1);
    DESKTOP_TRY_COMPARE(Desktop::serverGeometry(window.get()), expected);
    DESKTOP_TRY_COMPARE(window->frameGeometry(), expected);
}

void tst_DesktopX11::maximiseAndRestore_data()
{
    QTest::addColumn<QString>("kind");
    // "button", "double-click" or "window manager": the window manager's own
    // key, which run-on-server.sh names for each window manager.
    QTest::addColumn<QString>("how");

    QTest::newRow("dialog, button") << "dialog"
                                    << "button";
    QTest::newRow("dialog, window manager") << "dialog"
                                            << "window manager";
    QTest::newRow("main window, button") << "window"
                                         << "button";
    QTest::newRow("main window, double-click") << "window"
                                               << "double-click";
    QTest::newRow("main window, window manager") << "window"
                                                 << "window manager";
}

void tst_DesktopX11::maximiseAndRestore()
{
    QFETCH(QString, kind);
    QFETCH(QString, how);

    const QString maximiseKey = qEnvironmentVariable("HX_DESKTOP_MAXIMISE_KEY");
    if (how == QLatin1String("window manager") && maximiseKey.isEmpty())
        QSKIP("the window manager's maximise key is not known here (HX_DESKTOP_MAXIMISE_KEY)");

    TitleBar *bar = nullptr;
    auto window = makeWindow(kind, &bar);
    QVERIFY(showAt(window.get(), QRect(250, 200, 420, 300)));
    const QRect normal = Desktop::serverGeometry(window.get());
    QVERIFY(barShows(bar, false));
    const QRect area = window->screen()->availableGeometry();

    auto toggle = [&](bool toMaximised) {
        if (how == QLatin1String("button")) {
            QWidget *button = bar->titleButton(toMaximised ? 2 : 3);
            return Desktop::click(button->mapToGlobal(button->rect().center()));
        }
        if (how == QLatin1String("double-click"))
            return Desktop::click(titlePoint(bar), 2);

        return Desktop::key(maximiseKey);
    };

    QVERIFY(toggle(true));
    DESKTOP_TRY_VERIFY(window->isMaximized());
    DESKTOP_TRY_COMPARE(Desktop::serverGeometry(window.get()), area);
    // Exactly one of the pair, the one that leads back, right after the change.
    DESKTOP_TRY_VERIFY(barShows(bar, true));

    // The window manager's own record says so too.
    DESKTOP_TRY_VERIFY(Desktop::serverProperty(window.get(), QStringLiteral("_NET_WM_STATE"))
                           .contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ")));

    QVERIFY(toggle(false));
    DESKTOP_TRY_VERIFY(!window->isMaximized());
    DESKTOP_TRY_COMPARE(Desktop::serverGeometry(window.get()), normal);
    DESKTOP_TRY_VERIFY(barShows(bar, false));
}

void tst_DesktopX11::windowKnowsWhereItIsFromTheFirstShow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("placedByApplication");
    QTest::newRow("main window placed by the application") << "window" << true;
    QTest::newRow("main window placed by the window manager") << "window" << false;
    QTest::newRow("dialog placed by the application") << "dialog" << true;
}

// Qt's record of a window's place agrees with the X server's from the first
// show on, so that a title drag starts where the pointer is and a restore
// goes back to the place the window had.
void tst_DesktopX11::windowKnowsWhereItIsFromTheFirstShow()
{
    QFETCH(QString, kind);
    QFETCH(bool, placedByApplication);
    Desktop::windowKnowsWhereItIsFromTheFirstShow(kind, placedByApplication, WindowManager::X11);
}

void tst_DesktopX11::libraryPlacedDialogMovesOnADragRightAfterShow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<bool>("shownBefore"); // shown, hidden and shown again
    QTest::newRow("dialog centred on its screen") << "dialog" << false << false;
    QTest::newRow("dialog centred over its parent") << "dialog" << true << false;
    QTest::newRow("message box centred on its screen") << "message box" << false << false;
    QTest::newRow("message box centred over its parent") << "message box" << true << false;
    QTest::newRow("dialog shown again") << "dialog" << false << true;
}

namespace {

// Where the X server has had the top-level windows since this was made: the
// configure notifications of the root window's children (a window manager's
// frames, or windows it does not frame), read on a connection of the test's
// own, so that nothing between the server and the test merges or drops one.
class ServerPlaces
{
public:
    ServerPlaces()
        : m_connection(xcb_connect(nullptr, &m_screen))
    {
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; it.rem && i < m_screen; ++i)
            xcb_screen_next(&it);
        m_root = it.rem ? it.data->root : XCB_NONE;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // In place before the caller goes on.
        std::free(xcb_request_check(
            m_connection, xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask)));
    }
    ~ServerPlaces() { xcb_disconnect(m_connection); }

    bool isValid() const { return m_root != XCB_NONE; }

    // The places the root window's child that holds \a window stood at
    // since it was last mapped, first to last: where it was mapped (where
    // its creation or a move since told), then every move.
    QList<QPoint> of(const QWidget *window)
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            switch (event->response_type & 0x7f) {
            case XCB_CREATE_NOTIFY: {
                const auto *create = reinterpret_cast<const xcb_create_notify_event_t *>(event);
                m_at.insert(create->window, QPoint(create->x, create->y));
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(event);
                QList<QPoint> &places = m_places[map->window];
                places.clear();
                if (m_at.contains(map->window))
                    places.append(m_at.value(map->window));
                m_mapped.insert(map->window);
                break;
            }
            case XCB_UNMAP_NOTIFY:
                m_mapped.remove(reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window);
                break;
            case XCB_CONFIGURE_NOTIFY: {
                const auto *notify = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
                if (event->response_type & 0x80)
                    break;
                m_at.insert(notify->window, QPoint(notify->x, notify->y));
                if (m_mapped.contains(notify->window))
                    m_places[notify->window].append(QPoint(notify->x, notify->y));
                break;
            }
            default:
                break;
            }
            std::free(event);
        }
        return m_places.value(topLevelOf(xcb_window_t(window->winId())));
    }

private:
    xcb_window_t topLevelOf(xcb_window_t window)
    {
        for (;;) {
            xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, window),
                                                                nullptr);
            const xcb_window_t parent = tree ? tree->parent : XCB_NONE;
            std::free(tree);
            if (parent == XCB_NONE || parent == m_root)
                return window;
            window = parent;
        }
    }

    int m_screen = 0;
    xcb_connection_t *m_connection;
    xcb_window_t m_root = XCB_NONE;
    QSet<xcb_window_t> m_mapped;
    QHash<xcb_window_t, QPoint> m_at;
    QHash<xcb_window_t, QList<QPoint>> m_places;
    Q_DISABLE_COPY(ServerPlaces)
};

} // namespace

// A dialog the library places itself, dragged by its title as soon as it is
// there for a user: shown, exposed and active, nothing more. The drag moves
// it from where the X server has it, and it stays there.
void tst_DesktopX11::libraryPlacedDialogMovesOnADragRightAfterShow()
{
    QFETCH(QString, kind);
    QFETCH(bool, withParent);
    QFETCH(bool, shownBefore);
    std::unique_ptr<QWidget> parent;
    if (withParent) {
        parent = std::make_unique<QWidget>();
        QVERIFY(showAt(parent.get(), QRect(150, 120, 800, 600)));
    }
    std::unique_ptr<FramelessDialog> dialog;
    if (kind == QLatin1String("dialog")) {
        dialog = std::make_unique<FramelessDialog>(parent.get());
        dialog->setWindowTitle(QStringLiteral("dialog"));
        dialog->resize(420, 300);
    } else {
        dialog = std::make_unique<FramelessMessageBox>(QMessageBox::Information, QStringLiteral("title"),
                                                       QStringLiteral("Saved."), QMessageBox::Ok, parent.get());
    }
    if (shownBefore) {
        // Placed again at the next show, and so moved while it is unmapped.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->hide();
        dialog->resize(460, 320);
        DESKTOP_TRY_VERIFY(
            !Desktop::serverProperty(dialog.get(), QStringLiteral("WM_STATE")).contains(QStringLiteral("Normal")));
    }
    ServerPlaces places;
    QVERIFY(places.isValid());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // openbox does not focus a window shown again without a user's input
    // since; the drag does not need it.
    if (!shownBefore)
        DESKTOP_TRY_VERIFY(dialog->isActiveWindow());

    TitleBar *bar = dialog->findChild<TitleBar *>();
    QVERIFY(bar);
    // Pressed where the user sees the title: where the X server has the
    // dialog. At its first exposure the dialog asks the window manager for
    // its place again; Qt's record and the server's agree first (they did
    // in the fault too, at the place the drag never left).
    DESKTOP_TRY_COMPARE(Desktop::serverGeometry(dialog.get()), dialog->geometry());
    const QRect before = Desktop::serverGeometry(dialog.get());
    // Nor has it been anywhere else since it first stood there (KWin maps
    // its frame at the screen's corner and moves it there then): asked for
    // its place again at the first exposure, the window manager never took
    // it aside.
    const QList<QPoint> stood = places.of(dialog.get());
    for (int i = qMax(0, int(stood.indexOf(before.topLeft()))); i < stood.size(); ++i)
        QCOMPARE(stood.at(i), before.topLeft());
    const QPoint delta(-110, 80);
    const QPoint pressAt = before.topLeft()
                           + bar->titleLabel()->mapTo(dialog.get(), bar->titleLabel()->rect().center());
    QVERIFY(!Desktop::drag(pressAt, delta).isNull());
    DESKTOP_TRY_COMPARE(Desktop::serverGeometry(dialog.get()), before.translated(delta));
    // Nothing moves it back once the pointer is still.
    QTest::qWait(500);
    QCOMPARE(Desktop::serverGeometry(dialog.get()), before.translated(delta));
    // The place Qt records, not its frame: now and then Qt keeps a 1 x 1
    // frame, as if measured while openbox was still building it.
    DESKTOP_TRY_COMPARE(dialog->geometry(), before.translated(delta));
}

void tst_DesktopX11::dialogIsManagedAndStackedWithItsParent()
{
    QWidget parent;
    QVERIFY(showAt(&parent, QRect(100, 100, 500, 400)));
    FramelessDialog dialog(&parent);
    dialog.resize(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QVERIFY(!Desktop::overrideRedirect(&dialog));
    // Transient for its parent: the window manager keeps it above the parent
    // (and only above it), on the parent's workspace.
    const QString transientFor = Desktop::serverProperty(&dialog, QStringLiteral("WM_TRANSIENT_FOR"));
    QVERIFY2(transientFor.contains(QStringLiteral("0x") + QString::number(parent.winId(), 16)),
             qPrintable(transientFor));
    // Managed: the window manager lists it among its clients.
    DESKTOP_TRY_VERIFY(
        Desktop::run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST")})
            .contains(QStringLiteral("0x") + QString::number(dialog.winId(), 16)));
}

void tst_DesktopX11::clickIntoDialogEditorTakesTheKeys()
{
    // A non-modal dialog over a window with an editor of its own: after a
    // click into the dialog's editor, typed keys go there and nowhere else.
    QWidget parent;
    auto *parentEdit = new QLineEdit(&parent);
    parentEdit->setGeometry(20, 20, 200, 30);
    QVERIFY(showAt(&parent, QRect(100, 100, 600, 500)));

    FramelessDialog dialog(&parent);
    auto *layout = new QVBoxLayout;
    auto *dialogEdit = new QLineEdit;
    layout->addWidget(dialogEdit);
    dialog.setLayout(layout);
    dialog.setModal(false);
    dialog.resize(320, 200);
    dialog.move(300, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The parent's editor has the keyboard first.
    QVERIFY(Desktop::click(parentEdit->mapToGlobal(parentEdit->rect().center())));
    DESKTOP_TRY_VERIFY(parent.isActiveWindow());
    DESKTOP_TRY_VERIFY(parentEdit->hasFocus());

    QVERIFY(Desktop::click(dialogEdit->mapToGlobal(dialogEdit->rect().center())));
    DESKTOP_TRY_VERIFY(dialog.isActiveWindow());
    QVERIFY(Desktop::type(QStringLiteral("typed")));
    DESKTOP_TRY_COMPARE(dialogEdit->text(), QStringLiteral("typed"));
    QCOMPARE(parentEdit->text(), QString());
}

void tst_DesktopX11::titleClickLeavesTheMouseWorking()
{
    // A click in the title area that moves nothing leaves the mouse to the
    // dialog's own widgets: the next click reaches its button.
    Desktop::Dialog dialog;
    dialog.setWindowTitle(QStringLiteral("dialog"));
    QVERIFY(showAt(&dialog, QRect(300, 250, 420, 300)));
    const QRect before = Desktop::serverGeometry(&dialog);
    QVERIFY(Desktop::click(titlePoint(dialog.titleBar())));
    QTest::qWait(200);
    QCOMPARE(Desktop::serverGeometry(&dialog), before);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QPushButton *ok = dialog.findChildren<QPushButton *>().value(0);
    QVERIFY(ok);
    QVERIFY(Desktop::click(ok->mapToGlobal(ok->rect().center())));
    DESKTOP_TRY_COMPARE(accepted.count(), 1);
}

namespace {

// Where the window lies in the window manager's stacking order, bottom
// first; -1 when it is not listed.
int stackingIndex(const QWidget *window)
{
    const QString list = Desktop::run(QStringLiteral("xprop"),
                                      {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    const QString id = QStringLiteral("0x") + QString::number(window->winId(), 16);
    const QStringList ids = list.mid(list.indexOf(QLatin1Char('#')) + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int i = 0; i < ids.size(); ++i) {
        if (ids.at(i).trimmed() == id)
            return i;
    }
    return -1;
}

} // namespace

void tst_DesktopX11::modalBoxIsStackedAndRefocusedByClick()
{
    // A window-modal message box over its parent: another window can come
    // above it, and a click on the box brings it back and gives it the keys.
    QWidget parent;
    QVERIFY(showAt(&parent, QRect(100, 100, 600, 500)));
    FramelessMessageBox box(QMessageBox::Question, QStringLiteral("title"), QStringLiteral("Proceed?"),
                            QMessageBox::Yes | QMessageBox::No, &parent);
    box.open();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    DESKTOP_TRY_VERIFY(box.isActiveWindow());

    QWidget other;
    QVERIFY(showAt(&other, QRect(700, 150, 400, 400)));
    DESKTOP_TRY_VERIFY(stackingIndex(&other) > stackingIndex(&box));

    // Clicked where the X server has it: Qt's own record of a translucent
    // window's first place can lag (see tst_desktop_screens).
    QLabel *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(text);
    const QRect placed = Desktop::serverGeometry(&box);
    QVERIFY(!placed.isNull());
    QVERIFY(Desktop::click(placed.topLeft() + text->mapTo(&box, text->rect().center())));
    DESKTOP_TRY_VERIFY(box.isActiveWindow());
    DESKTOP_TRY_VERIFY(stackingIndex(&box) > stackingIndex(&other));
    // Above its parent, as a dialog is.
    QVERIFY(stackingIndex(&box) > stackingIndex(&parent));

    // The keys go to the box: Escape answers it with its escape button.
    QSignalSpy finished(&box, &QDialog::finished);
    QVERIFY(Desktop::key(QStringLiteral("Escape")));
    DESKTOP_TRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QMessageBox::No));
}

QTEST_MAIN(tst_DesktopX11)
#include "tst_desktop_x11.moc"
