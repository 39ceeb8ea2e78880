// SPDX-License-Identifier: MIT
// Frameless windows as Wayland clients of weston (started by
// run-on-server.sh inside Xvfb), driven by a real pointer through the X
// server that shows weston's output. A Wayland client does not know where
// its window is: every position here is read from the compositor's own
// picture of its output.

#include "desktoptest.h"

#include "framelessdialog.h"
#include "framelessmessagebox.h"
#include "framelesswindow.h"
#include "titlebar.h"
#include "toolbutton.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <memory>

using HX::Widgets::FramelessDialog;
using HX::Widgets::FramelessMessageBox;
using HX::Widgets::FramelessWindow;
using HX::Widgets::TitleBar;

namespace {

// A colour nothing else on the output has: the windows' bodies are painted
// with it, and the compositor's picture shows where they are.
const QRgb marker = qRgb(255, 0, 255);
// The same for a second window on the output at once.
const QRgb otherMarker = qRgb(0, 255, 255);

class Dialog : public FramelessDialog
{
public:
    Dialog()
    {
        setWindowTitle(QStringLiteral("dialog"));
        setMaxButtonVisible(true);
        setDialogResizable(true);
    }
    TitleBar *titleBar() const { return m_titleBar; }
};

std::unique_ptr<QWidget> makeWindow(const QString &kind, TitleBar **bar)
{
    if (kind == QLatin1String("dialog")) {
        auto dialog = std::make_unique<Dialog>();
        *bar = dialog->titleBar();
        return dialog;
    }
    auto window = std::make_unique<FramelessWindow>();
    auto *body = new QLabel(QStringLiteral("body"));
    body->setAutoFillBackground(true);
    QPalette palette = body->palette();
    palette.setColor(QPalette::Window, QColor(marker));
    body->setPalette(palette);
    window->setCentralWidget(body);
    window->setWindowTitle(QStringLiteral("window"));
    *bar = window->getTitleBar();
    return window;
}

// The window's own pixels of \a colour, in its own coordinates.
QRect markedInWindow(QWidget *window, QRgb colour = marker)
{
    return Desktop::boxOf(window->grab().toImage().convertToFormat(QImage::Format_RGB32), colour);
}

// Where those pixels begin: the offset from the marked area on the output
// to the window.
QPoint markedOffset(QWidget *window, QRgb colour = marker)
{
    return markedInWindow(window, colour).topLeft();
}

// The marked area on the output, once the compositor has drawn it; null
// while it has not.
QRect markedOnOutput(QRgb colour = marker)
{
    return Desktop::boxOf(Desktop::outputShot(), colour);
}

// Where the window is on the output, from the compositor's picture.
QPoint originOnOutput(QWidget *window, QRgb colour = marker)
{
    return markedOnOutput(colour).topLeft() - markedOffset(window, colour);
}

// The part of the output windows are kept in and maximised to.
QRect workArea()
{
    return Desktop::workArea(QRect(QPoint(0, 0), QGuiApplication::primaryScreen()->geometry().size()));
}

bool dragTo(QWidget *top, QRgb colour, const QPoint &target);

bool barShows(TitleBar *bar, bool maximised)
{
    return bar->isTitleButtonVisible(TitleBar::MaximizeButton) == !maximised
           && bar->isTitleButtonVisible(TitleBar::RestoreButton) == maximised;
}

} // namespace

class tst_DesktopWayland : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void titleDragMoves_data();
    void titleDragMoves();
    void leftBorderDragGrowsToTheLeft();
    void titleClickStaysAClick_data();
    void titleClickStaysAClick();
    void maximisedMainWindowStaysOnATitleDrag();
    void maximiseAndRestore_data();
    void maximiseAndRestore();
    void clickIntoDialogEditorTakesTheKeys_data();
    void clickIntoDialogEditorTakesTheKeys();
    void modalBoxKeepsTheKeysAfterAClickOnItsParent_data();
    void modalBoxKeepsTheKeysAfterAClickOnItsParent();

private:
    QColor savedBody;
};

void tst_DesktopWayland::initTestCase()
{
    DESKTOP_REQUIRE_PLATFORM("wayland");
    QVERIFY(!Desktop::outputShot().isNull());
    savedBody = FramelessDialog::m_defaultBackgroundColor;
    FramelessDialog::m_defaultBackgroundColor = QColor(marker);
}

void tst_DesktopWayland::init()
{
    // Nothing of an earlier test is left on the output.
    DESKTOP_TRY_VERIFY(markedOnOutput().isNull() && markedOnOutput(otherMarker).isNull());
}

void tst_DesktopWayland::titleDragMoves_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("dialog") << "dialog";
    QTest::newRow("main window") << "window";
}

void tst_DesktopWayland::titleDragMoves()
{
    QFETCH(QString, kind);
    TitleBar *bar = nullptr;
    auto window = makeWindow(kind, &bar);
    window->resize(420, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    DESKTOP_TRY_VERIFY(!markedOnOutput().isNull());
    const QRect before = markedOnOutput();
    const QPoint origin = before.topLeft() - markedOffset(window.get());

    QLabel *title = bar->titleLabel();
    const QPoint grab = origin + title->mapTo(window.get(), title->rect().center());
    const QPoint delta(120, 80);
    // Where the compositor can say where its windows are, its record and its
    // picture agree, before the drag and after.
    const bool reads = !Desktop::inputHelper().isEmpty();
    if (reads)
        DESKTOP_TRY_COMPARE(Desktop::compositorFrame(window->windowTitle()), QRect(origin, window->size()));
    QVERIFY(!Desktop::drag(grab, delta).isNull());
    if (reads)
        DESKTOP_TRY_COMPARE(Desktop::compositorFrame(window->windowTitle()), QRect(origin + delta, window->size()));
    // The window stays exactly under the pointer, first motion and all.
    DESKTOP_TRY_COMPARE(markedOnOutput(), before.translated(delta));
}

void tst_DesktopWayland::leftBorderDragGrowsToTheLeft()
{
    // The band is found from the window's size and the press's local place,
    // which a Wayland client knows; the compositor moves the left edge.
    TitleBar *bar = nullptr;
    auto window = makeWindow(QStringLiteral("dialog"), &bar);
    window->resize(420, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    DESKTOP_TRY_VERIFY(!markedOnOutput().isNull());
    // Away from the output's edge, where the band has room to go.
    QVERIFY(dragTo(window.get(), marker, workArea().topLeft() + QPoint(200, 100)));
    const QRect before = markedOnOutput();
    const QPoint origin = before.topLeft() - markedOffset(window.get());

    QVERIFY(!Desktop::drag(origin + QPoint(2, 150), QPoint(-60, 0)).isNull());
    QRect grown = before;
    grown.setLeft(before.left() - 60);
    DESKTOP_TRY_COMPARE(markedOnOutput(), grown);
    QCOMPARE(window->width(), 420 + 60);
}

void tst_DesktopWayland::titleClickStaysAClick_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("dialog") << "dialog";
    QTest::newRow("main window") << "window";
}

void tst_DesktopWayland::titleClickStaysAClick()
{
    // A press on the title hands the move to the compositor at once. A
    // click there without a motion still ends in the window: the window
    // stays where it was, no button is left held, and the next click
    // reaches the title bar's button.
    QFETCH(QString, kind);
    TitleBar *bar = nullptr;
    auto window = makeWindow(kind, &bar);
    window->resize(420, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    DESKTOP_TRY_VERIFY(!markedOnOutput().isNull());
    const QRect before = markedOnOutput();
    const QPoint origin = before.topLeft() - markedOffset(window.get());
    auto onOutput = [&](QWidget *child) { return origin + child->mapTo(window.get(), child->rect().center()); };

    QVERIFY(Desktop::click(onOutput(bar->titleLabel())));
    DESKTOP_TRY_VERIFY(QGuiApplication::mouseButtons() == Qt::NoButton);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QCOMPARE(markedOnOutput(), before);
    QVERIFY(!window->isMaximized());

    QVERIFY(Desktop::click(onOutput(bar->titleButton(TitleBar::MaximizeButton))));
    DESKTOP_TRY_VERIFY(window->isMaximized());
    DESKTOP_TRY_VERIFY(barShows(bar, true));
}

void tst_DesktopWayland::maximisedMainWindowStaysOnATitleDrag()
{
    // A maximised main window does not move by its title, and no move is
    // handed to the compositor, which would take the window out of its
    // maximised state and move it.
    TitleBar *bar = nullptr;
    auto window = makeWindow(QStringLiteral("window"), &bar);
    window->resize(420, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->showMaximized();
    DESKTOP_TRY_VERIFY(window->isMaximized());
    const QRect area = workArea();
    DESKTOP_TRY_COMPARE(window->size(), area.size());
    DESKTOP_TRY_COMPARE(originOnOutput(window.get()), area.topLeft());

    QLabel *title = bar->titleLabel();
    QVERIFY(!Desktop::drag(area.topLeft() + title->mapTo(window.get(), title->rect().center()), QPoint(120, 80))
                 .isNull());
    // Time for the compositor's answer to a move, had it been asked for one.
    QTest::qWait(500);
    QVERIFY(window->isMaximized());
    QCOMPARE(window->size(), area.size());
    QCOMPARE(originOnOutput(window.get()), area.topLeft());
}

void tst_DesktopWayland::maximiseAndRestore_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("how"); // "button", "double-click" or "desktop key"
    QTest::newRow("dialog, button") << "dialog"
                                    << "button";
    QTest::newRow("dialog, desktop key") << "dialog"
                                         << "desktop key";
    QTest::newRow("main window, button") << "window"
                                         << "button";
    QTest::newRow("main window, double-click") << "window"
                                               << "double-click";
    QTest::newRow("main window, desktop key") << "window"
                                              << "desktop key";
}

void tst_DesktopWayland::maximiseAndRestore()
{
    QFETCH(QString, kind);
    QFETCH(QString, how);
    const QString maximiseKey = qEnvironmentVariable("HX_DESKTOP_MAXIMISE_KEY");
    if (how == QLatin1String("desktop key") && maximiseKey.isEmpty())
        QSKIP("the compositor's maximise key is not known here (HX_DESKTOP_MAXIMISE_KEY)");
    TitleBar *bar = nullptr;
    auto window = makeWindow(kind, &bar);
    window->resize(420, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    DESKTOP_TRY_VERIFY(!markedOnOutput().isNull());
    QVERIFY(barShows(bar, false));
    const QSize normal = window->size();
    const QSize normalMarked = markedOnOutput().size();
    // The compositor's one output, as it told the client, less its panels.
    const QRect area = workArea();
    const QSize output = area.size();
    const bool dialog = kind == QLatin1String("dialog");
    // The dialog's title bar lies on the top edge of its body, wherever the
    // border in force puts that.
    auto barOnBody = [&] { return bar->mapTo(window.get(), QPoint(0, 0)).y() == markedInWindow(window.get()).top(); };
    if (dialog) {
        // With a compositor the dialog keeps a margin of shadow around its body.
        QCOMPARE(normalMarked, normal - QSize(20, 20));
        QVERIFY(barOnBody());
    }

    // Where a child of the window is now, from the compositor's picture.
    auto onOutput = [&](QWidget *child) {
        return originOnOutput(window.get()) + child->mapTo(window.get(), child->rect().center());
    };
    auto toggle = [&](bool toMaximised) {
        if (how == QLatin1String("double-click"))
            return Desktop::click(onOutput(bar->titleLabel()), 2);
        // The compositor's own binding (weston's Super+Shift+M, GNOME
        // Shell's Alt+F10): it toggles the focused window between maximised
        // and normal, without the client asking.
        if (how == QLatin1String("desktop key"))
            return Desktop::key(maximiseKey);
        return Desktop::click(
            onOutput(bar->titleButton(toMaximised ? TitleBar::MaximizeButton : TitleBar::RestoreButton)));
    };

    QVERIFY(toggle(true));
    DESKTOP_TRY_VERIFY(window->isMaximized());
    DESKTOP_TRY_COMPARE(window->size(), output);
    // Exactly one of the pair, the one that leads back.
    DESKTOP_TRY_VERIFY(barShows(bar, true));
    // The compositor shows the window over the whole output, as the window
    // painted itself.
    DESKTOP_TRY_COMPARE(originOnOutput(window.get()), area.topLeft());
    DESKTOP_TRY_COMPARE(markedOnOutput(), markedInWindow(window.get()).translated(area.topLeft()));
    if (dialog) {
        // No margin of shadow at the output's edges: the one-pixel line runs
        // along them, the body right inside it.
        QCOMPARE(markedInWindow(window.get()), QRect(QPoint(1, 1), output - QSize(2, 2)));
        DESKTOP_TRY_VERIFY(barOnBody());
        const QImage shot = Desktop::outputShot();
        const QRgb line = FramelessDialog::m_defaultBorderColor.rgb();
        for (const QPoint &p : {QPoint(0, output.height() / 2), QPoint(output.width() - 1, output.height() / 2),
                                QPoint(output.width() / 2, output.height() - 1)})
            QCOMPARE(QColor(shot.pixel(p + area.topLeft())), QColor(line));
    }

    QVERIFY(toggle(false));
    DESKTOP_TRY_VERIFY(!window->isMaximized());
    DESKTOP_TRY_COMPARE(window->size(), normal);
    DESKTOP_TRY_VERIFY(barShows(bar, false));
    // As it was: the dialog with its margin of shadow back.
    DESKTOP_TRY_COMPARE(markedOnOutput().size(), normalMarked);
    if (dialog)
        QVERIFY(barOnBody());
}

namespace {

// A main window of the library whose body, painted in \a colour, holds an
// editor near its top left.
struct EditorWindow
{
    explicit EditorWindow(QRgb colour)
    {
        auto *body = new QWidget;
        body->setAutoFillBackground(true);
        QPalette palette = body->palette();
        palette.setColor(QPalette::Window, QColor(colour));
        body->setPalette(palette);
        edit = new QLineEdit(body);
        edit->setGeometry(20, 20, 200, 30);
        window.setCentralWidget(body);
        window.setWindowTitle(QStringLiteral("window"));
        window.resize(520, 400);
    }
    FramelessWindow window;
    QLineEdit *edit = nullptr;
};

// Where \a child of the top-level \a top is on the output, \a top's body
// being painted in \a colour.
QPoint onOutput(QWidget *top, QRgb colour, QWidget *child)
{
    return originOnOutput(top, colour) + child->mapTo(top, child->rect().center());
}

// A Wayland client cannot place its windows, and weston puts each new one
// where it likes: weston's own move, a drag with Super held, takes the window
// whose body is painted in \a colour to \a target, so that windows lie side
// by side. The client sees none of it but the window's new place.
bool dragTo(QWidget *top, QRgb colour, const QPoint &target)
{
    const QPoint origin = originOnOutput(top, colour);
    if (origin == target)
        return true;
    if (!Desktop::xdo({QStringLiteral("keydown"), QStringLiteral("super")}))
        return false;
    const bool dragged = !Desktop::drag(markedOnOutput(colour).center(), target - origin).isNull();
    if (!Desktop::xdo({QStringLiteral("keyup"), QStringLiteral("super")}) || !dragged)
        return false;
    return QTest::qWaitFor([&] { return originOnOutput(top, colour) == target; }, 10000);
}

// Which top-level windows the key presses went to.
class KeyWatch : public QObject
{
public:
    KeyWatch() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && watched->isWidgetType())
            windows.insert(static_cast<QWidget *>(watched)->window());
        return false;
    }
    QSet<QWidget *> windows;
};

} // namespace

void tst_DesktopWayland::clickIntoDialogEditorTakesTheKeys_data()
{
    QTest::addColumn<bool>("library"); // FramelessDialog, or Qt's QDialog beside it
    QTest::addColumn<bool>("parented");
    QTest::newRow("dialog of the window") << true << true;
    QTest::newRow("dialog of the window, Qt's QDialog") << false << true;
    QTest::newRow("dialog of its own") << true << false;
    QTest::newRow("dialog of its own, Qt's QDialog") << false << false;
}

void tst_DesktopWayland::clickIntoDialogEditorTakesTheKeys()
{
    // A non-modal dialog beside a main window, each with an editor: the
    // compositor gives the keyboard to the window clicked, and Qt to the
    // editor under the click; typed keys go there and nowhere else.
    QFETCH(bool, library);
    QFETCH(bool, parented);
    EditorWindow main(otherMarker);
    main.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    DESKTOP_TRY_VERIFY(!markedOnOutput(otherMarker).isNull());
    QVERIFY(dragTo(&main.window, otherMarker, workArea().topLeft()));

    std::unique_ptr<QDialog> dialog;
    auto *dialogEdit = new QLineEdit;
    if (library) {
        auto *own = new Dialog;
        auto *layout = new QVBoxLayout;
        layout->addWidget(dialogEdit);
        own->setLayout(layout);
        dialog.reset(own);
    } else {
        dialog = std::make_unique<QDialog>();
        dialog->setAutoFillBackground(true);
        QPalette palette = dialog->palette();
        palette.setColor(QPalette::Window, QColor(marker));
        dialog->setPalette(palette);
        (new QVBoxLayout(dialog.get()))->addWidget(dialogEdit);
    }
    if (parented)
        dialog->setParent(&main.window, dialog->windowFlags());
    dialog->setModal(false);
    dialog->resize(320, 200);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    DESKTOP_TRY_VERIFY(!markedOnOutput().isNull());
    QVERIFY(dragTo(dialog.get(), marker, workArea().topLeft() + QPoint(600, 450)));

    QVERIFY(Desktop::click(onOutput(dialog.get(), marker, dialogEdit)));
    DESKTOP_TRY_VERIFY(dialog->isActiveWindow());
    DESKTOP_TRY_VERIFY(dialogEdit->hasFocus());
    QVERIFY(Desktop::type(QStringLiteral("typed")));
    DESKTOP_TRY_COMPARE(dialogEdit->text(), QStringLiteral("typed"));
    QCOMPARE(main.edit->text(), QString());

    // And back into the window's editor; the keys land in one of the two.
    QVERIFY(Desktop::click(onOutput(&main.window, otherMarker, main.edit)));
    QVERIFY(Desktop::type(QStringLiteral("back")));
    DESKTOP_TRY_COMPARE(main.edit->text().size() + dialogEdit->text().size(), 9);
    // Measured under weston; GNOME Shell focuses the window clicked.
    const bool keepsDialogFocused = parented && Desktop::kind() == QLatin1String("wayland");
    if (keepsDialogFocused) {
        QEXPECT_FAIL("",
                     "weston gives a click on a window no keyboard focus while its dialog is shown, whichever "
                     "class the dialog is",
                     Continue);
    }
    QVERIFY(main.window.isActiveWindow());
    if (keepsDialogFocused)
        QEXPECT_FAIL("", "the keys still go to the dialog", Continue);
    QCOMPARE(main.edit->text(), QStringLiteral("back"));
}

void tst_DesktopWayland::modalBoxKeepsTheKeysAfterAClickOnItsParent_data()
{
    // FramelessMessageBox, Qt's QMessageBox beside it, and a plain QDialog
    // with the same buttons: what a window-modal dialog of Qt's own meets.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("escapeAnswer"); // what Escape finishes it with
    QTest::newRow("FramelessMessageBox") << "FramelessMessageBox" << int(QMessageBox::No);
    QTest::newRow("Qt's QMessageBox") << "QMessageBox" << int(QMessageBox::No);
    QTest::newRow("Qt's QDialog") << "QDialog" << int(QDialog::Rejected);
}

void tst_DesktopWayland::modalBoxKeepsTheKeysAfterAClickOnItsParent()
{
    // A window-modal message box over a main window: a click into the
    // blocked window's editor gives it no keys, and a click on the box
    // leaves them with the box: Escape answers it.
    QFETCH(QString, kind);
    QFETCH(int, escapeAnswer);
    EditorWindow main(otherMarker);
    main.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    DESKTOP_TRY_VERIFY(!markedOnOutput(otherMarker).isNull());
    QVERIFY(dragTo(&main.window, otherMarker, workArea().topLeft()));

    std::unique_ptr<QDialog> box;
    QLabel *text = nullptr;
    if (kind == QLatin1String("FramelessMessageBox")) {
        box = std::make_unique<FramelessMessageBox>(QMessageBox::Question, QStringLiteral("title"),
                                                    QStringLiteral("Proceed?"), QMessageBox::Yes | QMessageBox::No,
                                                    &main.window);
    } else {
        if (kind == QLatin1String("QMessageBox")) {
            box = std::make_unique<QMessageBox>(QMessageBox::Question, QStringLiteral("title"),
                                                QStringLiteral("Proceed?"), QMessageBox::Yes | QMessageBox::No,
                                                &main.window);
        } else {
            box = std::make_unique<QDialog>(&main.window);
            box->setWindowTitle(QStringLiteral("title"));
            auto *layout = new QVBoxLayout(box.get());
            text = new QLabel(QStringLiteral("Proceed?"));
            layout->addWidget(text);
            auto *buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No);
            connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);
            connect(buttons, &QDialogButtonBox::rejected, box.get(), &QDialog::reject);
            layout->addWidget(buttons);
        }
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, QColor(marker));
        box->setPalette(palette);
    }
    QSignalSpy finished(box.get(), &QDialog::finished);
    box->open();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    DESKTOP_TRY_VERIFY(!markedOnOutput().isNull());
    QVERIFY(dragTo(box.get(), marker, workArea().topLeft() + QPoint(560, 420)));
    DESKTOP_TRY_VERIFY(box->isActiveWindow());

    KeyWatch keys;
    QVERIFY(Desktop::click(onOutput(&main.window, otherMarker, main.edit)));
    QVERIFY(Desktop::type(QStringLiteral("x")));
    // Measured under GNOME Shell and KWin: the compositor gives the keyboard
    // to the blocked window, where Qt drops the keys; neither window reads
    // them, whichever class the box is, a plain QDialog too. weston leaves
    // it with the box.
    const bool focusesBlocked = Desktop::kind() != QLatin1String("wayland");
    if (focusesBlocked) {
        // Looked at once, a second after the keys, not polled for ten.
        QTest::qWait(1000);
        QCOMPARE(keys.windows, QSet<QWidget *>());
        QEXPECT_FAIL("", "the compositor gives the clicked blocked parent the keyboard, whichever class the box is",
                     Continue);
        QVERIFY(keys.windows.contains(box.get()));
    } else {
        DESKTOP_TRY_VERIFY(keys.windows.contains(box.get()));
        QCOMPARE(keys.windows, QSet<QWidget *>{box.get()});
    }
    QCOMPARE(main.edit->text(), QString());
    QVERIFY(box->isVisible());

    if (!text)
        text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(text);
    QVERIFY(Desktop::click(onOutput(box.get(), marker, text)));
    DESKTOP_TRY_VERIFY(box->isActiveWindow());
    QVERIFY(Desktop::key(QStringLiteral("Escape")));
    DESKTOP_TRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), escapeAnswer);
    QCOMPARE(main.edit->text(), QString());
}

QTEST_MAIN(tst_DesktopWayland)
#include "tst_desktop_wayland.moc"
