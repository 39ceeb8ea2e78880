// SPDX-License-Identifier: MIT
// Frameless windows as X11 clients of Xwayland under weston, whose own X
// window manager manages them (started by run-on-server.sh): what a Qt
// application meets on a Wayland desktop session. The pointer and keys are
// driven on the X server that shows weston's output, so they pass through
// the compositor as a hand's would.

#include "desktoptest.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

using Desktop::barShows;
using Desktop::makeWindow;
using Desktop::showAt;
using Desktop::titlePoint;
using Desktop::WindowManager;
using HX::Widgets::FramelessDialog;
using HX::Widgets::TitleBar;

Q_DECLARE_METATYPE(QMargins)

namespace {

// Where \a child is on the X server: a plain Qt window's own record of its
// place can be wrong under weston (the library mends only its own windows').
QPoint onServer(const QWidget *child)
{
    return Desktop::serverGeometry(child->window()).topLeft() + child->mapTo(child->window(), child->rect().center());
}

} // namespace

class tst_DesktopXwayland : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void titleDragMoves_data();
    void titleDragMoves();
    void borderDragResizesFromTheDraggedEdge_data();
    void borderDragResizesFromTheDraggedEdge();
    void compositorResizeOfAPlainWindowGrowsByItsMargin();
    void resizeStopsAtTheMaximumSize();
    void maximiseAndRestore_data();
    void maximiseAndRestore();
    void windowKnowsWhereItIsFromTheFirstShow_data();
    void windowKnowsWhereItIsFromTheFirstShow();
    void dialogIsManagedAndTransientForItsParent();
    void clickIntoDialogEditorTakesTheKeys_data();
    void clickIntoDialogEditorTakesTheKeys();
};

void tst_DesktopXwayland::initTestCase()
{
    DESKTOP_REQUIRE_PLATFORM("xcb");
    // The window manager is weston's own.
    const QString check = Desktop::run(QStringLiteral("xprop"),
                                       {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    const QString id = check.section(QLatin1Char('#'), 1).trimmed();
    QVERIFY2(!id.isEmpty(), qPrintable(check));
    QVERIFY(Desktop::run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_NAME")})
                .contains(QStringLiteral("\"Weston WM\"")));
}

void tst_DesktopXwayland::init()
{
    // Each test starts with the hand away from every window, as a user's
    // would be after closing one. Measured: a press on a window that opened
    // where one had just closed under the pointer reached Qt at the closed
    // window's coordinates (60 pixels off after a resize).
    QVERIFY(Desktop::pointerTo(QPoint(1270, 1010)));
    QTest::qWait(200);
}

void tst_DesktopXwayland::titleDragMoves_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("dialog") << "dialog";
    QTest::newRow("main window") << "window";
}

void tst_DesktopXwayland::titleDragMoves()
{
    QFETCH(QString, kind);
    Desktop::titleDragMoves(kind, WindowManager::Weston);
}

void tst_DesktopXwayland::borderDragResizesFromTheDraggedEdge_data()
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

void tst_DesktopXwayland::borderDragResizesFromTheDraggedEdge()
{
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, drag);
    QFETCH(QMargins, grown);
    Desktop::borderDragResizesFromTheDraggedEdge(pressAt, drag, grown, WindowManager::Weston);
}

// What the library mends: weston's resize of an X11 window it draws no frame
// for adds its frame margin, 32 pixels a side, to the size, in both
// directions, whichever edge is dragged; a plain Qt window shows it. Should
// a weston release stop doing so, the mend would shrink windows by that
// margin, and this test says so first.
void tst_DesktopXwayland::compositorResizeOfAPlainWindowGrowsByItsMargin()
{
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    QVERIFY(showAt(&window, QRect(300, 250, 420, 300)));
    const QPoint press = Desktop::serverGeometry(&window).topLeft() + QPoint(417, 150);
    QVERIFY(Desktop::pointerTo(press) && Desktop::buttonDown());
    QTest::qWait(60);
    QVERIFY(Desktop::pointerTo(press + QPoint(1, 0)));
    QTest::qWait(100);
    QVERIFY(window.windowHandle()->startSystemResize(Qt::RightEdge));
    for (int i = 1; i <= 8; ++i) {
        QVERIFY(Desktop::pointerTo(press + QPoint(70 * i / 8, 0)));
        QTest::qWait(30);
    }
    QTest::qWait(60);
    QVERIFY(Desktop::buttonUp());
    DESKTOP_TRY_COMPARE(Desktop::serverGeometry(&window), QRect(300, 250, 420 + 70 + 64, 300 + 64));
}

void tst_DesktopXwayland::resizeStopsAtTheMaximumSize()
{
    // weston ignores the maximum size of an X11 window; the library holds
    // it, and a left-edge drag past it stops the edge there.
    TitleBar *bar = nullptr;
    auto window = makeWindow(QStringLiteral("dialog"), &bar);
    window->setMaximumSize(500, 400);
    QVERIFY(showAt(window.get(), QRect(400, 250, 420, 300)));
    const QRect before = Desktop::serverGeometry(window.get());

    QVERIFY(!Desktop::drag(window->mapToGlobal(QPoint(2, 150)), QPoint(-200, 0)).isNull());
    QRect expected = before;
    expected.setLeft(before.right() - 500 + 1);
    DESKTOP_TRY_COMPARE(Desktop::serverGeometry(window.get()), expected);
    DESKTOP_TRY_COMPARE(window->geometry(), expected);
}

void tst_DesktopXwayland::maximiseAndRestore_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("how"); // "button", "double-click" or "compositor" (weston's Super+Shift+M)

    QTest::newRow("dialog, button") << "dialog"
                                    << "button";
    QTest::newRow("dialog, compositor") << "dialog"
                                        << "compositor";
    QTest::newRow("main window, button") << "window"
                                         << "button";
    QTest::newRow("main window, double-click") << "window"
                                               << "double-click";
    QTest::newRow("main window, compositor") << "window"
                                             << "compositor";
}

void tst_DesktopXwayland::maximiseAndRestore()
{
    QFETCH(QString, kind);
    QFETCH(QString, how);

    TitleBar *bar = nullptr;
    auto window = makeWindow(kind, &bar);
    QVERIFY(showAt(window.get(), QRect(250, 200, 420, 300)));
    const QRect normal = Desktop::serverGeometry(window.get());
    QVERIFY(barShows(bar, false));
    const QRect area = window->screen()->availableGeometry();

    auto toggle = [&](bool toMaximised) {
        if (how == QLatin1String("button")) {
            QWidget *button = bar->titleButton(toMaximised ? TitleBar::MaximizeButton : TitleBar::RestoreButton);
            return Desktop::click(button->mapToGlobal(button->rect().center()));
        }
        if (how == QLatin1String("double-click"))
            return Desktop::click(titlePoint(bar), 2);
        return Desktop::key(QStringLiteral("super+shift+m"));
    };

    QVERIFY(toggle(true));
    if (how == QLatin1String("compositor")) {
        // Measured with weston 10: the binding gives the X11 window the
        // output's size where it stands, (250, 200) 1280 x 1024, and sets
        // no maximised state, so neither Qt nor the library can tell; a
        // second press leaves it so.
        DESKTOP_TRY_COMPARE(Desktop::serverGeometry(window.get()).size(), area.size());
        QEXPECT_FAIL("", "weston's maximise binding resizes an X11 window in place and sets no state", Abort);
        DESKTOP_TRY_VERIFY(window->isMaximized());
    }
    DESKTOP_TRY_VERIFY(window->isMaximized());
    DESKTOP_TRY_COMPARE(Desktop::serverGeometry(window.get()), area);
    DESKTOP_TRY_COMPARE(window->geometry(), area);
    // Exactly one of the pair, the one that leads back.
    DESKTOP_TRY_VERIFY(barShows(bar, true));
    // The window manager's own record says so too.
    DESKTOP_TRY_VERIFY(Desktop::serverProperty(window.get(), QStringLiteral("_NET_WM_STATE"))
                           .contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ")));

    QVERIFY(toggle(false));
    DESKTOP_TRY_VERIFY(!window->isMaximized());
    DESKTOP_TRY_COMPARE(Desktop::serverGeometry(window.get()), normal);
    // Where a restored window is, Qt knows: the next click on it lands.
    DESKTOP_TRY_COMPARE(window->geometry(), normal);
    DESKTOP_TRY_VERIFY(barShows(bar, false));
}

void tst_DesktopXwayland::windowKnowsWhereItIsFromTheFirstShow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("placedByApplication");
    QTest::newRow("main window placed by the application") << "window" << true;
    QTest::newRow("main window placed by the compositor") << "window" << false;
    QTest::newRow("dialog placed by the application") << "dialog" << true;
}

// Qt's record of a window's place agrees with the X server's from the first
// show on, wherever the compositor put it, so that a popup opens beside its
// widget and a restore goes back to the place the window had.
void tst_DesktopXwayland::windowKnowsWhereItIsFromTheFirstShow()
{
    QFETCH(QString, kind);
    QFETCH(bool, placedByApplication);
    Desktop::windowKnowsWhereItIsFromTheFirstShow(kind, placedByApplication, WindowManager::Weston);
}

void tst_DesktopXwayland::dialogIsManagedAndTransientForItsParent()
{
    QWidget parent;
    QVERIFY(showAt(&parent, QRect(100, 100, 500, 400)));
    FramelessDialog dialog(&parent);
    dialog.resize(300, 200);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QVERIFY(!Desktop::overrideRedirect(&dialog));
    const QString transientFor = Desktop::serverProperty(&dialog, QStringLiteral("WM_TRANSIENT_FOR"));
    QVERIFY2(transientFor.contains(QStringLiteral("0x") + QString::number(parent.winId(), 16)),
             qPrintable(transientFor));
    // Managed: weston's window manager keeps no _NET_CLIENT_LIST (it does
    // not name it in _NET_SUPPORTED), but it sets the ICCCM state of the
    // windows it manages and puts them in frames of its own.
    DESKTOP_TRY_VERIFY(Desktop::serverProperty(&dialog, QStringLiteral("WM_STATE"))
                           .contains(QStringLiteral("window state: Normal")));
    const QString tree = Desktop::run(
        QStringLiteral("xwininfo"),
        {QStringLiteral("-id"), QString::number(dialog.winId()), QStringLiteral("-tree")});
    QVERIFY2(tree.contains(QStringLiteral("Parent window id:"))
                 && !tree.contains(QStringLiteral("(the root window)\n")),
             qPrintable(tree));
}

void tst_DesktopXwayland::clickIntoDialogEditorTakesTheKeys_data()
{
    QTest::addColumn<bool>("frameless");
    QTest::newRow("frameless dialog") << true;
    QTest::newRow("Qt's dialog") << false;
}

void tst_DesktopXwayland::clickIntoDialogEditorTakesTheKeys()
{
    // A non-modal dialog over a window with an editor, and another window
    // with an editor of its own: after a click into the dialog's editor,
    // typed keys go there and nowhere else. Qt's own dialog beside ours.
    QFETCH(bool, frameless);
    QWidget parent;
    auto *parentEdit = new QLineEdit(&parent);
    parentEdit->setGeometry(20, 20, 200, 30);
    QVERIFY(showAt(&parent, QRect(100, 100, 600, 500)));

    std::unique_ptr<QDialog> dialog(frameless ? new FramelessDialog(&parent) : new QDialog(&parent));
    auto *layout = new QVBoxLayout;
    auto *dialogEdit = new QLineEdit;
    layout->addWidget(dialogEdit);
    if (frameless)
        static_cast<FramelessDialog *>(dialog.get())->setLayout(layout);
    else
        dialog->setLayout(layout);
    dialog->setModal(false);
    dialog->resize(320, 200);
    dialog->move(300, 300);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    DESKTOP_TRY_VERIFY(dialog->isActiveWindow());
    if (frameless)
        DESKTOP_TRY_COMPARE(dialog->geometry(), Desktop::serverGeometry(dialog.get()));

    QWidget other;
    auto *otherEdit = new QLineEdit(&other);
    otherEdit->setGeometry(20, 20, 200, 30);
    QVERIFY(showAt(&other, QRect(750, 100, 400, 300)));
    QVERIFY(Desktop::click(onServer(otherEdit)));
    DESKTOP_TRY_VERIFY(other.isActiveWindow());

    QVERIFY(Desktop::click(frameless ? dialogEdit->mapToGlobal(dialogEdit->rect().center()) : onServer(dialogEdit)));
    DESKTOP_TRY_VERIFY(dialog->isActiveWindow());
    QVERIFY(Desktop::type(QStringLiteral("typed")));
    DESKTOP_TRY_COMPARE(dialogEdit->text(), QStringLiteral("typed"));
    QCOMPARE(otherEdit->text(), QString());
    QCOMPARE(parentEdit->text(), QString());

    // Measured with weston 10, for Qt's dialog as for ours: a click into the
    // parent leaves the keyboard with the parent's transient dialog.
    QVERIFY(Desktop::click(onServer(parentEdit)));
    QTest::qWait(300);
    QEXPECT_FAIL("", "weston keeps the focus on a parent's transient dialog when the parent is clicked", Continue);
    QVERIFY(parent.isActiveWindow());
}

QTEST_MAIN(tst_DesktopXwayland)
#include "tst_desktop_xwayland.moc"
