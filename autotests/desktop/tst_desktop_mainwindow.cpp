// SPDX-License-Identifier: MIT
// The frameless main window with a menu bar, tool bars and a status bar on a
// real server (Xvfb with openbox, or weston), driven by a real pointer
// (xdotool). Where things are is read from the server's own picture of its
// screen, which holds on Wayland too, where a client does not know where its
// window is: each part is painted in a colour nothing else on the screen has.

#include "desktoptest.h"

#include "framelesswindow.h"
#include "titlebar.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>

#include <memory>

using HX::Widgets::FramelessWindow;
using HX::Widgets::TitleBar;

Q_DECLARE_METATYPE(QMargins)

namespace {

const QRgb titleColour = qRgb(255, 0, 255);
const QRgb menuBarColour = qRgb(0, 255, 255);
const QRgb popupColour = qRgb(255, 255, 0);
const QRgb toolBarColour = qRgb(0, 255, 0);

QString colourName(QRgb rgb)
{
    return QColor(rgb).name();
}

struct MenuWindow
{
    std::unique_ptr<QMainWindow> window;
    QAction *fileMenu = nullptr;
    QMenu *popup = nullptr;
    QTextEdit *editor = nullptr;
    FramelessWindow *frameless() const { return static_cast<FramelessWindow *>(window.get()); }
};

// The library's main window, or Qt's QMainWindow with the same parts beside
// it (\a qtClass).
MenuWindow makeMenuWindow(bool qtClass = false)
{
    MenuWindow made;
    made.editor = new QTextEdit;
    // FramelessWindow's setCentralWidget() puts the title bar above the
    // widget; QMainWindow's would leave it out.
    if (qtClass) {
        made.window = std::make_unique<QMainWindow>();
        made.window->setCentralWidget(made.editor);
    } else {
        auto frameless = std::make_unique<FramelessWindow>();
        frameless->setCentralWidget(made.editor);
        made.window = std::move(frameless);
    }
    QMainWindow *window = made.window.get();
    window->setWindowTitle(QStringLiteral("main window"));
    made.popup = window->menuBar()->addMenu(QStringLiteral("File"));
    made.popup->addAction(QStringLiteral("Open"));
    made.popup->addAction(QStringLiteral("Save"));
    made.popup->addAction(QStringLiteral("Quit"));
    made.fileMenu = made.popup->menuAction();
    window->menuBar()->addMenu(QStringLiteral("Edit"))->addAction(QStringLiteral("Copy"));
    QToolBar *tools = window->addToolBar(QStringLiteral("tools"));
    tools->addAction(QStringLiteral("New"));
    window->statusBar()->showMessage(QStringLiteral("ready"));
    // Plain colours, with no borders or gradients of the style in between.
    qApp->setStyleSheet(QStringLiteral("QFrame[isTitleBar=\"true\"] { background: %1; }"
                                       "QMenuBar, QMenuBar::item { background: %2; }"
                                       "QMenu { background: %3; }"
                                       "QToolBar { background: %4; border: none; }")
                            .arg(colourName(titleColour), colourName(menuBarColour), colourName(popupColour),
                                 colourName(toolBarColour)));
    return made;
}

QRect onScreen(QRgb colour)
{
    return Desktop::boxOf(Desktop::outputShot(), colour);
}

} // namespace

class tst_DesktopMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void menuOpensBelowTheTitleBar();
    void borderDragResizes_data();
    void borderDragResizes();
    // Last: weston places each new window of a run by the same sequence,
    // and the border drags above need room on each side of theirs.
    void escapeClosesAClickedMenu_data();
    void escapeClosesAClickedMenu();
};

void tst_DesktopMainWindow::initTestCase()
{
    if (qEnvironmentVariableIsSet("HX_DESKTOP_MISSING"))
        QSKIP(qPrintable(QStringLiteral("not installed: ") + qEnvironmentVariable("HX_DESKTOP_MISSING")));
    const QString platform = QGuiApplication::platformName();
    QVERIFY2(platform == QLatin1String("xcb") || platform == QLatin1String("wayland"), qPrintable(platform));
    QVERIFY(!Desktop::outputShot().isNull());
}

void tst_DesktopMainWindow::cleanup()
{
    qApp->setStyleSheet(QString());
}

void tst_DesktopMainWindow::menuOpensBelowTheTitleBar()
{
    MenuWindow made = makeMenuWindow();
    FramelessWindow *window = made.frameless();
    window->resize(520, 360);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    DESKTOP_TRY_VERIFY(!onScreen(titleColour).isNull() && !onScreen(menuBarColour).isNull());

    // Top to bottom as a framed window has them: the title bar on the top
    // edge, the menu bar right below it, the tool bar below the menu bar.
    const QRect title = onScreen(titleColour);
    const QRect menuBar = onScreen(menuBarColour);
    const QRect toolBar = onScreen(toolBarColour);
    QCOMPARE(title.width(), window->width());
    QCOMPARE(title.height(), window->getTitleBar()->height());
    QCOMPARE(menuBar.top(), title.bottom() + 1);
    QCOMPARE(menuBar.left(), title.left());
    QVERIFY2(toolBar.top() > menuBar.bottom(), qPrintable(QStringLiteral("tool bar at %1").arg(toolBar.top())));

    // The title bar starts where the window does, so the screen picture
    // gives the window's place.
    const QPoint origin = title.topLeft();
    const QRect item = window->menuBar()->actionGeometry(made.fileMenu);
    const QRect itemOnScreen(origin + window->menuBar()->mapTo(window, item.topLeft()), item.size());
    QVERIFY(Desktop::click(itemOnScreen.center()));
    DESKTOP_TRY_VERIFY(made.popup->isVisible());
    DESKTOP_TRY_VERIFY(!onScreen(popupColour).isNull());

    // The popup hangs from the menu's title, as under a native frame.
    const QRect popup = onScreen(popupColour);
    QVERIFY2(
        qAbs(popup.left() - itemOnScreen.left()) <= 2,
        qPrintable(QStringLiteral("popup at x %1, menu title at %2").arg(popup.left()).arg(itemOnScreen.left())));
    QVERIFY2(popup.top() > title.bottom() && qAbs(popup.top() - (itemOnScreen.bottom() + 1)) <= 2,
             qPrintable(QStringLiteral("popup at y %1, menu title ends at %2, title bar at %3")
                            .arg(popup.top())
                            .arg(itemOnScreen.bottom())
                            .arg(title.bottom())));
    QVERIFY(Desktop::key(QStringLiteral("Escape")));
    DESKTOP_TRY_VERIFY(!made.popup->isVisible());
}

void tst_DesktopMainWindow::escapeClosesAClickedMenu_data()
{
    QTest::addColumn<bool>("qtClass");
    QTest::newRow("FramelessWindow") << false;
    QTest::newRow("Qt's QMainWindow") << true;
}

void tst_DesktopMainWindow::escapeClosesAClickedMenu()
{
    // A menu opened by a click takes the keyboard: Escape closes it, and the
    // window takes keys again. The same steps on Qt's own class,
    // whose frame (the window manager's, or Qt's own on Wayland) puts its
    // menu bar elsewhere: the bar's colour on the output shows where.
    QFETCH(bool, qtClass);
    MenuWindow made = makeMenuWindow(qtClass);
    QMainWindow *window = made.window.get();
    window->resize(520, 360);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    DESKTOP_TRY_VERIFY(window->isActiveWindow() && !onScreen(menuBarColour).isNull());
    // The window's place on the output, from its menu bar's.
    const QPoint origin = onScreen(menuBarColour).topLeft() - window->menuBar()->mapTo(window, QPoint(0, 0));
    const QRect item = window->menuBar()->actionGeometry(made.fileMenu);
    QVERIFY(Desktop::click(origin + window->menuBar()->mapTo(window, item.center())));
    DESKTOP_TRY_VERIFY(made.popup->isVisible());
    DESKTOP_TRY_VERIFY(!onScreen(popupColour).isNull());
    QVERIFY(Desktop::key(QStringLiteral("Escape")));
    DESKTOP_TRY_VERIFY(!made.popup->isVisible());

    // A click into the editor gives it the keys again.
    QVERIFY(Desktop::click(origin + made.editor->mapTo(window, made.editor->rect().center())));
    if (Desktop::kind() == QLatin1String("kwin-wayland")) {
        // Measured with Qt's class as with ours (WAYLAND_DEBUG): when the
        // popup goes, KWin moves the keyboard to no surface (wl_keyboard
        // leave, no enter on the window), and a click on the window, still
        // the one KWin counts as active, brings no enter either.
        // Looked at once, a second after the click, not polled for ten.
        QTest::qWait(1000);
        QEXPECT_FAIL("", "KWin gives the window no keyboard back after its popup closed, whichever class it is",
                     Abort);
        QVERIFY(made.editor->hasFocus());
    }
    DESKTOP_TRY_VERIFY(made.editor->hasFocus());
    QVERIFY(Desktop::type(QStringLiteral("typed")));
    DESKTOP_TRY_COMPARE(made.editor->toPlainText(), QStringLiteral("typed"));
}

void tst_DesktopMainWindow::borderDragResizes_data()
{
    QTest::addColumn<QPoint>("pressAt"); // local to the 520 x 360 window
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QMargins>("grown"); // how far each edge moved outwards
    // Each band lies over a child: the text editor, the status bar, the
    // title bar.
    QTest::newRow("right edge, over the editor") << QPoint(518, 180) << QPoint(60, 0) << QMargins(0, 0, 60, 0);
    QTest::newRow("left edge, over the editor") << QPoint(1, 180) << QPoint(-50, 0) << QMargins(50, 0, 0, 0);
    QTest::newRow("bottom edge, over the status bar") << QPoint(260, 358) << QPoint(0, 40) << QMargins(0, 0, 0, 40);
    QTest::newRow("top left corner, over the title bar")
        << QPoint(1, 1) << QPoint(-30, -40) << QMargins(30, 40, 0, 0);
}

void tst_DesktopMainWindow::borderDragResizes()
{
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, drag);
    QFETCH(QMargins, grown);

    MenuWindow made = makeMenuWindow();
    FramelessWindow *window = made.frameless();
    window->setWindowResizable(true);
    window->statusBar()->setSizeGripEnabled(false);
    window->resize(520, 360);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    DESKTOP_TRY_VERIFY(!onScreen(titleColour).isNull());
    const QPoint origin = onScreen(titleColour).topLeft();
    const QSize before = window->size();

    QVERIFY(!Desktop::drag(origin + pressAt, drag).isNull());
    DESKTOP_TRY_COMPARE(window->size(), before.grownBy(grown));
    // The edges that were not dragged stay where they were, once the
    // server shows the last size; the pointer, which weston draws into its
    // output, leaves the corner it dragged first.
    QVERIFY(Desktop::pointerTo(QPoint(1270, 1010)));
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Under weston only: KWin on Wayland shows the whole bar.
    if (Desktop::kind() == QLatin1String("wayland"))
        QEXPECT_FAIL("top left corner, over the title bar",
                     "Qt 5's Wayland client: after a drag of the top left corner weston shows the title bar's "
                     "colour 5 pixels short of the window's left end (545 of 550), while the bar's geometry is "
                     "550 wide; Qt 6 shows all of it",
                     Continue);
#endif
    DESKTOP_TRY_COMPARE(onScreen(titleColour).width(), window->width());
    const QRect title = onScreen(titleColour);
    if (!grown.left())
        QCOMPARE(title.left(), origin.x());
    if (!grown.top())
        QCOMPARE(title.top(), origin.y());
}

QTEST_MAIN(tst_DesktopMainWindow)
#include "tst_desktop_mainwindow.moc"
