// SPDX-License-Identifier: MIT
#include "framelesswindow.h"
#include "titlebar.h"
#include "toolbutton.h"

#include "testhelpers.h"

#include <QAccessible>
#include <QApplication>
#include <QDockWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

using HX::Widgets::FramelessWindow;
using HX::Widgets::TitleBar;

Q_DECLARE_METATYPE(QMargins)

namespace {

// A shown 800 x 500 window at (100, 100) whose centre is a plain label, so
// that presses anywhere below the title row reach the window itself.
std::unique_ptr<FramelessWindow> shownWindow(bool startMaximized = false)
{
    auto window = std::make_unique<FramelessWindow>(startMaximized);
    window->setCentralWidget(new QLabel(QStringLiteral("content")));
    // The geometry is set after the central widget because setCentralWidget moves a window built
    // with true to (0, 0), as startMaximizedRoad checks. In the other order such a window would
    // lose its position.
    window->setGeometry(100, 100, 800, 500);
    window->show();
    // A failed wait only warns, since QVERIFY contains a plain return and cannot be used in a
    // function that returns a value. The caller's own checks then decide the result.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("window was not exposed");
    return window;
}

// Hides the four window buttons so that the whole title row is free: presses
// there pass through the bar to the window, as on the bar's margins.
void freeTheTitleRow(FramelessWindow *window)
{
    // Ids 1 to 4 are minimise, maximise, restore and close. Id 0, which carries the window icon,
    // stays visible.
    for (int id = 1; id < 5; ++id)
        window->getTitleBar()->setTitleButtonVisible(id, false);
    // Hiding a button only posts a layout request. It has to be processed here because callers
    // read the title label's geometry straight afterwards.
    QApplication::processEvents();
}

// Sends one mouse event to the platform window \a handle at \a local, as
// the platform delivers it, before any widget sees it: \a button is the one
// pressed or released, or held during a move (none for a hover).
void sendToWindow(QWindow *handle, QEvent::Type type, const QPoint &local, Qt::MouseButton button)
{
    const Qt::MouseButton cause = type == QEvent::MouseMove ? Qt::NoButton : button;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, handle->mapToGlobal(local), cause, held, Qt::NoModifier);
    QApplication::sendEvent(handle, &event);
}

// Adds to \a window the main-window parts that \a parts names ("menu",
// "top", "left", "right", "bottom" tool bars, "docks" in all four areas,
// "status") through QMainWindow's own functions, and returns them in order.
QList<QWidget *> addMainWindowParts(QMainWindow *window, const QString &parts)
{
    QList<QWidget *> added;
    const QStringList names = parts.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (names.contains(QLatin1String("menu"))) {
        QMenuBar *menuBar = window->menuBar();
        menuBar->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Open"));
        menuBar->addMenu(QStringLiteral("Edit"));
        menuBar->setObjectName(QStringLiteral("menu bar"));
        added << menuBar;
    }
    const QList<QPair<QString, Qt::ToolBarArea>> toolBarAreas = {{QStringLiteral("top"), Qt::TopToolBarArea},
                                                                 {QStringLiteral("left"), Qt::LeftToolBarArea},
                                                                 {QStringLiteral("right"), Qt::RightToolBarArea},
                                                                 {QStringLiteral("bottom"), Qt::BottomToolBarArea}};
    for (const auto &area : toolBarAreas) {
        if (!names.contains(area.first))
            continue;
        auto *toolBar = new QToolBar(area.first);
        toolBar->setObjectName(area.first + QStringLiteral(" tool bar"));
        toolBar->addAction(QStringLiteral("One"));
        toolBar->addAction(QStringLiteral("Two"));
        window->addToolBar(area.second, toolBar);
        added << toolBar;
    }
    if (names.contains(QLatin1String("docks"))) {
        const QList<Qt::DockWidgetArea> dockAreas = {Qt::LeftDockWidgetArea, Qt::RightDockWidgetArea,
                                                     Qt::TopDockWidgetArea, Qt::BottomDockWidgetArea};
        for (Qt::DockWidgetArea area : dockAreas) {
            auto *dock = new QDockWidget(QStringLiteral("dock %1").arg(int(area)));
            dock->setObjectName(dock->windowTitle());
            dock->setWidget(new QLabel(QStringLiteral("docked")));
            window->addDockWidget(area, dock);
            added << dock;
        }
    }
    if (names.contains(QLatin1String("status"))) {
        window->statusBar()->showMessage(QStringLiteral("ready"));
        window->statusBar()->setObjectName(QStringLiteral("status bar"));
        added << window->statusBar();
    }
    return added;
}

} // namespace

class tst_FramelessWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void centralWidgetSitsBelowTheTitleBar();
    void centralWidgetWithoutTitleBar();
    void secondCentralWidgetKeepsTheTitleBar_data();
    void secondCentralWidgetKeepsTheTitleBar();
    void nullCentralWidget();
    void mainWindowPartsLieBelowTheTitleBar_data();
    void mainWindowPartsLieBelowTheTitleBar();
    void pressStripAndDoubleClickStrip_data();
    void pressStripAndDoubleClickStrip();
    void doubleClickOnTheTitleInEitherDirection_data();
    void doubleClickOnTheTitleInEitherDirection();
    void bordersResizeOnlyWhenAllowed_data();
    void bordersResizeOnlyWhenAllowed();
    void dragByTheTitleRowMovesTheWindow();
    void dragBelowTheTitleRowMovesTheWindow();
    void maximisedWindowDoesNotMove();
    void releaseOfAnyButtonEndsTheDrag_data();
    void releaseOfAnyButtonEndsTheDrag();
    void doubleClickInTheTitleRowToggles();
    void f11TogglesAndEscapeCloses();
    void titleBarButtonsDriveTheWindow();
    void titleNamesTheNativeWindowAsQMainWindowDoes_data();
    void titleNamesTheNativeWindowAsQMainWindowDoes();
    void titleAndIconReachTheTitleBarAndTheNativeWindow();
    void startMaximizedRoad();
    void cursorStyle_data();
    void cursorStyle();
    void metaObject();
    void bodyIsPaintedUnlessAStyleSheetPaintsIt_data();
    void bodyIsPaintedUnlessAStyleSheetPaintsIt();
};

void tst_FramelessWindow::centralWidgetSitsBelowTheTitleBar()
{
    FramelessWindow window;
    auto *content = new QLabel(QStringLiteral("content"));
    window.setCentralWidget(content);

    QVERIFY(window.testAttribute(Qt::WA_StyledBackground));
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::FramelessWindowHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // The title bar is the window's own child on its top edge, over a top
    // margin that QMainWindow's layout keeps free.
    QCOMPARE(window.getTitleBar()->parentWidget(), &window);
    QCOMPARE(window.contentsMargins(), QMargins(0, 24, 0, 0));

    QCOMPARE(window.centralWidget(), content);
    auto *container = qobject_cast<QFrame *>(window.QMainWindow::centralWidget());
    QVERIFY(container);
    QVERIFY(container != content);
    QCOMPARE(container->property("isFramelessCentralWidget").toBool(), true);
    auto *layout = qobject_cast<QVBoxLayout *>(container->layout());
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(layout->count(), 1);
    QCOMPARE(layout->itemAt(0)->widget(), content);
    QCOMPARE(window.getTitleBar()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(window.getTitleBar()->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(content->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(content->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);

    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect bar = window.getTitleBar()->geometry();
    QCOMPARE(bar, QRect(0, 0, 600, 24));
    QCOMPARE(content->mapTo(&window, QPoint(0, 0)), QPoint(0, 24));
    QCOMPARE(content->height(), 400 - 24);

    // A taller bar pushes everything below it down.
    window.getTitleBar()->setTitleHeight(40);
    QTRY_COMPARE(content->mapTo(&window, QPoint(0, 0)), QPoint(0, 40));
    QCOMPARE(window.getTitleBar()->geometry(), QRect(0, 0, 600, 40));
}

void tst_FramelessWindow::centralWidgetWithoutTitleBar()
{
    FramelessWindow window;
    auto *content = new QLabel(QStringLiteral("alone"));
    window.setCentralWidget(content, false);
    window.menuBar()->addMenu(QStringLiteral("File"));
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(!window.getTitleBar()->isVisible());
    QCOMPARE(window.contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(window.QMainWindow::centralWidget()->layout()->count(), 1);
    QCOMPARE(window.menuBar()->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(content->mapTo(&window, QPoint(0, 0)), QPoint(0, window.menuBar()->height()));
}

void tst_FramelessWindow::secondCentralWidgetKeepsTheTitleBar_data()
{
    QTest::addColumn<bool>("firstWithBar");
    QTest::addColumn<bool>("secondWithBar");
    QTest::addColumn<bool>("sameWidget");
    QTest::newRow("bar, then none") << true << false << false;
    QTest::newRow("bar, then bar") << true << true << false;
    QTest::newRow("none, then bar") << false << true << false;
    // Passing the same widget again is the hard case: it already sits in the container that is
    // about to be replaced.
    QTest::newRow("same widget again") << true << true << true;
}

void tst_FramelessWindow::secondCentralWidgetKeepsTheTitleBar()
{
    QFETCH(bool, firstWithBar);
    QFETCH(bool, secondWithBar);
    QFETCH(bool, sameWidget);

    FramelessWindow window;
    QPointer<QWidget> first = new QLabel(QStringLiteral("first"));
    window.setCentralWidget(first, firstWithBar);
    window.resize(500, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QPointer<TitleBar> bar = window.getTitleBar();
    QPointer<QWidget> oldContainer = window.QMainWindow::centralWidget();
    QPointer<QWidget> second = sameWidget ? first.data() : new QLabel(QStringLiteral("second"));
    window.setCentralWidget(second, secondWithBar);
    // QMainWindow disposes of the previous container later, from the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(!oldContainer);
    QVERIFY(bar);
    QCOMPARE(window.getTitleBar(), bar.data());
    QVERIFY(second);
    QCOMPARE(window.centralWidget(), second.data());
    QTRY_COMPARE(window.getTitleBar()->isVisible(), secondWithBar);
    QTRY_COMPARE(second->mapTo(&window, QPoint(0, 0)).y(), secondWithBar ? 24 : 0);

    // The window keeps using its bar: the title and F11 still go through it.
    window.setWindowTitle(QStringLiteral("still here"));
    QCOMPARE(bar->title(), QStringLiteral("still here"));
    QSignalSpy maximumed(bar.data(), &TitleBar::maximumed);
    QTest::keyClick(&window, Qt::Key_F11);
    QCOMPARE(maximumed.count(), 1);
}

void tst_FramelessWindow::nullCentralWidget()
{
    FramelessWindow window;
    window.setCentralWidget(nullptr);
    QCOMPARE(window.centralWidget(), nullptr);
    QCOMPARE(window.QMainWindow::centralWidget()->layout()->count(), 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.getTitleBar()->isVisible());
}

void tst_FramelessWindow::mainWindowPartsLieBelowTheTitleBar_data()
{
    QTest::addColumn<QString>("parts");
    QTest::addColumn<int>("state"); // Qt::WindowState
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("menu bar") << "menu" << int(Qt::WindowNoState) << false;
    QTest::newRow("top tool bar") << "menu top" << int(Qt::WindowNoState) << false;
    QTest::newRow("left tool bar") << "left" << int(Qt::WindowNoState) << false;
    QTest::newRow("right tool bar") << "right" << int(Qt::WindowNoState) << false;
    QTest::newRow("bottom tool bar") << "bottom" << int(Qt::WindowNoState) << false;
    QTest::newRow("docks") << "docks" << int(Qt::WindowNoState) << false;
    QTest::newRow("status bar") << "status" << int(Qt::WindowNoState) << false;
    const QString all = QStringLiteral("menu top left right bottom docks status");
    QTest::newRow("everything") << all << int(Qt::WindowNoState) << false;
    QTest::newRow("everything, right to left") << all << int(Qt::WindowNoState) << true;
    QTest::newRow("everything, maximised") << all << int(Qt::WindowMaximized) << false;
    QTest::newRow("everything, full screen") << all << int(Qt::WindowFullScreen) << false;
}

void tst_FramelessWindow::mainWindowPartsLieBelowTheTitleBar()
{
    QFETCH(QString, parts);
    QFETCH(int, state);
    QFETCH(bool, rightToLeft);

    // The same parts in our window and in Qt's: below our title bar they
    // must be laid out exactly as QMainWindow lays them out in a window as
    // much shorter as the bar is high.
    FramelessWindow ours;
    QMainWindow qts;
    QTextEdit *oursCentral = new QTextEdit;
    ours.setCentralWidget(oursCentral);
    qts.setCentralWidget(new QTextEdit);
    const QList<QWidget *> oursParts = addMainWindowParts(&ours, parts);
    const QList<QWidget *> qtsParts = addMainWindowParts(&qts, parts);
    QCOMPARE(oursParts.size(), qtsParts.size());
    if (rightToLeft) {
        ours.setLayoutDirection(Qt::RightToLeft);
        qts.setLayoutDirection(Qt::RightToLeft);
    }
    ours.setGeometry(100, 100, 900, 600);
    ours.setWindowState(Qt::WindowStates(state));
    ours.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ours));
    if (state != Qt::WindowNoState)
        QTRY_VERIFY(ours.geometry() != QRect(100, 100, 900, 600));

    TitleBar *bar = ours.getTitleBar();
    const int barHeight = bar->height();
    QTRY_COMPARE(bar->geometry(), QRect(0, 0, ours.width(), barHeight));
    qts.setGeometry(100, 100, ours.width(), ours.height() - barHeight);
    qts.show();
    QVERIFY(QTest::qWaitForWindowExposed(&qts));
    QTRY_COMPARE(qts.size(), QSize(ours.width(), ours.height() - barHeight));
    QApplication::processEvents();

    for (int i = 0; i < oursParts.size(); ++i) {
        QWidget *part = oursParts.at(i);
        const QRect inOurs = QRect(part->mapTo(&ours, QPoint(0, 0)), part->size());
        const QRect inQts = QRect(qtsParts.at(i)->mapTo(&qts, QPoint(0, 0)), qtsParts.at(i)->size());
        const QByteArray name = part->objectName().toLatin1();
        QVERIFY2(part->isVisible(), name.constData());
        QVERIFY2(inOurs.top() >= bar->geometry().bottom() + 1, name.constData());
        QCOMPARE(inOurs, inQts.translated(0, barHeight));
    }
    const QRect container(ours.QMainWindow::centralWidget()->pos(), ours.QMainWindow::centralWidget()->size());
    QCOMPARE(container, qts.centralWidget()->geometry().translated(0, barHeight));
    QCOMPARE(oursCentral->size(), container.size());
    // Nothing QMainWindow lays out covers the bar.
    QCOMPARE(ours.childAt(QPoint(ours.width() / 2, barHeight / 2)) == bar
                 || bar->isAncestorOf(ours.childAt(QPoint(ours.width() / 2, barHeight / 2))),
             true);
}

void tst_FramelessWindow::pressStripAndDoubleClickStrip_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("pressDrags");
    QTest::addColumn<bool>("doubleClickToggles");
    // The title bar is 800 pixels wide and 24 high. The window asks the bar
    // where its free parts are (TitleBar::hitTest()) instead of leaving a
    // fixed strip at the right end of the title row to the buttons: a press
    // or double-click on a button does nothing to the window, anywhere else
    // on the bar it drags or toggles. Where the bar's minimise, maximise and
    // close buttons lie, the fixed strip's numbers still hold.
    QTest::newRow("681,10 minimise button") << QPoint(681, 10) << false << false;
    QTest::newRow("799,0 right margin") << QPoint(799, 0) << true << true;
    QTest::newRow("790,5 close button") << QPoint(790, 5) << false << false;
    QTest::newRow("799,24 below the title row") << QPoint(799, 24) << true << false;
    QTest::newRow("10,10 logo") << QPoint(10, 10) << false << false;
    QTest::newRow("300,10 title") << QPoint(300, 10) << true << true;
    QTest::newRow("300,200") << QPoint(300, 200) << true << false;
}

void tst_FramelessWindow::pressStripAndDoubleClickStrip()
{
    QFETCH(QPoint, pos);
    QFETCH(bool, pressDrags);
    QFETCH(bool, doubleClickToggles);

    auto window = shownWindow();
    // The expected results in the rows were worked out for exactly this size. If the bar's size
    // changes, the test stops here and not at a puzzling position.
    QCOMPARE(window->getTitleBar()->width(), 800);
    QCOMPARE(window->getTitleBar()->height(), 24);

    const QPoint start = window->pos();
    TestHelpers::sendMouse(window.get(), QEvent::MouseButtonPress, pos, Qt::LeftButton);
    // A move to the left and down, out of the strip, as a drag would go.
    TestHelpers::sendMouse(window.get(), QEvent::MouseMove, pos + QPoint(-200, 100), Qt::LeftButton);
    TestHelpers::sendMouse(window.get(), QEvent::MouseButtonRelease, pos + QPoint(-200, 100), Qt::LeftButton);
    // With the window at (100, 100), a drag that is accepted ends at (-100, 200). One that is
    // refused leaves it in place, even though the move has left the strip: the place of the press
    // decides.
    QCOMPARE(window->pos(), pressDrags ? start + QPoint(-200, 100) : start);

    // The first half may have moved the window, so it is put back before the double-click is
    // tried.
    window->move(start);
    QSignalSpy maximumed(window->getTitleBar(), &TitleBar::maximumed);
    TestHelpers::sendMouse(window.get(), QEvent::MouseButtonDblClick, pos, Qt::LeftButton);
    // The signal count shows that the toggle passes through the title bar, and the window state
    // shows that the window acted on it.
    QCOMPARE(maximumed.count(), doubleClickToggles ? 1 : 0);
    QCOMPARE(window->isMaximized(), doubleClickToggles);
}

void tst_FramelessWindow::doubleClickOnTheTitleInEitherDirection_data()
{
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("toggles");
    for (bool rtl : {false, true}) {
        const char *direction = rtl ? "right to left" : "left to right";
        QTest::addRow("%s, title at the right end", direction) << rtl << "title-right" << true;
        QTest::addRow("%s, title at the left end", direction) << rtl << "title-left" << true;
        QTest::addRow("%s, close button", direction) << rtl << "close" << false;
        QTest::addRow("%s, minimise button", direction) << rtl << "minimise" << false;
    }
}

void tst_FramelessWindow::doubleClickOnTheTitleInEitherDirection()
{
    QFETCH(bool, rightToLeft);
    QFETCH(QString, target);
    QFETCH(bool, toggles);

    FramelessWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("content")));
    window.setWindowTitle(QStringLiteral("a title"));
    if (rightToLeft)
        window.setLayoutDirection(Qt::RightToLeft);
    window.setGeometry(100, 100, 800, 500);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TitleBar *bar = window.getTitleBar();
    // In right to left the buttons sit at the left end and the title reaches
    // into the right end, where the buttons are in left to right.
    const QRect title = bar->titleLabel()->geometry();
    QCOMPARE(title.right() > bar->width() - 120, rightToLeft);
    QCOMPARE(title.left() < 120, !rightToLeft);

    QPoint at;
    if (target == QLatin1String("title-right"))
        at = QPoint(title.right() - 3, title.center().y());
    else if (target == QLatin1String("title-left"))
        at = QPoint(title.left() + 3, title.center().y());
    else if (target == QLatin1String("close"))
        at = bar->titleButton(TitleBar::CloseButton)->geometry().center();
    else
        at = bar->titleButton(TitleBar::MinimizeButton)->geometry().center();
    at = bar->mapTo(&window, at);

    QSignalSpy minimuned(bar, &TitleBar::minimuned);
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
    QTRY_COMPARE(window.isMaximized(), toggles);
    // The window stays shown: a double-click on a button is that button's.
    QVERIFY(window.isVisible() || target == QLatin1String("close"));
    if (target == QLatin1String("minimise"))
        QVERIFY(minimuned.count() >= 1);
}

void tst_FramelessWindow::bordersResizeOnlyWhenAllowed_data()
{
    QTest::addColumn<QPoint>("at");      // local to the 600 x 400 window
    QTest::addColumn<QString>("kind");   // "free", "not resizable", "maximised", "fixed", "fixed width"
    QTest::addColumn<int>("cursor");     // Qt::CursorShape on the band, -1: no resize cursor
    QTest::addColumn<QMargins>("grown"); // how far each edge moves out on a drag by (30, 20)

    struct Edge
    {
        const char *name;
        QPoint at;
        Qt::CursorShape cursor;
        QMargins grown;
        bool horizontal;
        bool vertical;
    };
    // Bands are six pixels deep (border width 5); each lies over a child:
    // the title bar and its close button at the top, the menu bar, tool bar,
    // text editor and status bar along the sides and the bottom.
    const Edge edges[] = {
        {"left", QPoint(0, 200), Qt::SizeHorCursor, QMargins(-30, 0, 0, 0), true, false},
        {"right", QPoint(599, 200), Qt::SizeHorCursor, QMargins(0, 0, 30, 0), true, false},
        {"top", QPoint(300, 0), Qt::SizeVerCursor, QMargins(0, -20, 0, 0), false, true},
        {"top, over the close button", QPoint(580, 0), Qt::SizeVerCursor, QMargins(0, -20, 0, 0), false, true},
        {"bottom", QPoint(300, 399), Qt::SizeVerCursor, QMargins(0, 0, 0, 20), false, true},
        {"top left", QPoint(0, 0), Qt::SizeFDiagCursor, QMargins(-30, -20, 0, 0), true, true},
        {"bottom right", QPoint(599, 399), Qt::SizeFDiagCursor, QMargins(0, 0, 30, 20), true, true},
        {"top right", QPoint(599, 0), Qt::SizeBDiagCursor, QMargins(0, -20, 30, 0), true, true},
        {"bottom left", QPoint(0, 399), Qt::SizeBDiagCursor, QMargins(-30, 0, 0, 20), true, true},
    };
    for (const Edge &edge : edges) {
        QTest::addRow("%s, free", edge.name) << edge.at << "free" << int(edge.cursor) << edge.grown;
        QTest::addRow("%s, not resizable", edge.name) << edge.at << "not resizable" << -1 << QMargins();
        QTest::addRow("%s, maximised", edge.name) << edge.at << "maximised" << -1 << QMargins();
        QTest::addRow("%s, fixed size", edge.name) << edge.at << "fixed" << -1 << QMargins();
        // A fixed width leaves the top and bottom bands, and corners resize
        // the height alone.
        const QMargins heightOnly(0, edge.grown.top(), 0, edge.grown.bottom());
        QTest::addRow("%s, fixed width", edge.name)
            << edge.at << "fixed width" << (edge.vertical ? int(Qt::SizeVerCursor) : -1) << heightOnly;
    }
    QTest::newRow("inside, over the editor") << QPoint(300, 200) << "free" << -1 << QMargins();
    QTest::newRow("just inside the left band") << QPoint(6, 200) << "free" << -1 << QMargins();
}

void tst_FramelessWindow::bordersResizeOnlyWhenAllowed()
{
    QFETCH(QPoint, at);
    QFETCH(QString, kind);
    QFETCH(int, cursor);
    QFETCH(QMargins, grown);

    FramelessWindow window;
    QCOMPARE(window.isWindowResizable(), false);
    QCOMPARE(window.property("windowResizable").toBool(), false);
    auto *editor = new QTextEdit;
    window.setCentralWidget(editor);
    addMainWindowParts(&window, QStringLiteral("menu top status"));
    // The status bar's own grip resizes any main window, Qt's too, whatever
    // the frame allows.
    window.statusBar()->setSizeGripEnabled(false);
    if (kind != QLatin1String("not resizable"))
        QVERIFY(window.setProperty("windowResizable", true));
    if (kind == QLatin1String("fixed"))
        window.setFixedSize(600, 400);
    else if (kind == QLatin1String("fixed width"))
        window.setFixedWidth(600);
    window.setGeometry(100, 100, 600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (kind == QLatin1String("maximised")) {
        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
        QTRY_VERIFY(window.geometry() != QRect(100, 100, 600, 400));
        // The same band of the maximised window.
        at = QPoint(at.x() < 300 ? at.x() : window.width() - 600 + at.x(),
                    at.y() < 200 ? at.y() : window.height() - 400 + at.y());
    }
    QWindow *handle = window.windowHandle();
    const QRect before = window.frameGeometry();
    // What lies under the point, whose cursor shows where the frame takes none.
    QWidget *under = window.childAt(at) ? window.childAt(at) : &window;
    const Qt::CursorShape underCursor = under->cursor().shape();

    // Hover from the middle onto the band, as a pointer comes.
    const QPoint middle(window.width() / 2, window.height() / 2);
    sendToWindow(handle, QEvent::MouseMove, middle, Qt::NoButton);
    sendToWindow(handle, QEvent::MouseMove, at, Qt::NoButton);
    const Qt::CursorShape shown = handle->cursor().shape();
    if (cursor >= 0) {
        QCOMPARE(int(shown), cursor);
    } else {
        const bool resizeCursor = shown == Qt::SizeHorCursor || shown == Qt::SizeVerCursor
                                  || shown == Qt::SizeFDiagCursor || shown == Qt::SizeBDiagCursor;
        QVERIFY2(!resizeCursor || shown == underCursor, qPrintable(QString::number(int(shown))));
    }

    QSignalSpy closed(window.getTitleBar(), &TitleBar::closed);
    const QPoint globalAt = window.mapToGlobal(at);
    sendToWindow(handle, QEvent::MouseButtonPress, at, Qt::LeftButton);
    for (const QPoint &step : {QPoint(15, 10), QPoint(30, 20)})
        sendToWindow(handle, QEvent::MouseMove, globalAt + step - handle->position(), Qt::LeftButton);
    sendToWindow(handle, QEvent::MouseButtonRelease, globalAt + QPoint(30, 20) - handle->position(), Qt::LeftButton);
    if (grown.isNull()) {
        // Nothing resizes; the press went where it would have gone anyway.
        QCOMPARE(window.frameGeometry().size(), before.size());
    } else {
        // The dragged edges go with the pointer, the others stay.
        QCOMPARE(window.frameGeometry(), before.marginsAdded(grown));
        QCOMPARE(closed.count(), 0);
    }

    // Back off a band, the frame gives the pointer back the cursor of what
    // lies under it.
    if (cursor >= 0) {
        sendToWindow(handle, QEvent::MouseMove, QPoint(window.width() / 2, window.height() / 2), Qt::NoButton);
        QCOMPARE(handle->cursor().shape(), editor->viewport()->cursor().shape());
    }
}

void tst_FramelessWindow::dragByTheTitleRowMovesTheWindow()
{
    auto window = shownWindow();
    freeTheTitleRow(window.get());
    const QPoint start = window->pos();
    // On the title label, which leaves the mouse to the window.
    const QPoint onTitle = window->getTitleBar()->titleLabel()->geometry().center();
    QVERIFY(onTitle.y() < 24);
    TestHelpers::dragWindowBy(window.get(), onTitle, QPoint(60, 45), 3);
    QCOMPARE(window->pos(), start + QPoint(60, 45));

    // The right end, free of buttons now, drags too: the title bar's own hit
    // test says where the buttons are, not a fixed strip.
    TestHelpers::dragWindowBy(window.get(), QPoint(790, 5), QPoint(-300, 50), 3);
    QCOMPARE(window->pos(), start + QPoint(-240, 95));
}

void tst_FramelessWindow::dragBelowTheTitleRowMovesTheWindow()
{
    auto window = shownWindow();
    const QPoint start = window->pos();
    TestHelpers::dragWindowBy(window.get(), QPoint(300, 200), QPoint(-40, 25), 3);
    QCOMPARE(window->pos(), start + QPoint(-40, 25));

    // A right-button drag does not move it.
    QWindow *handle = window->windowHandle();
    // These events go to the QWindow, so Qt itself finds the widget under the position, as it does
    // for real input.
    QTest::mousePress(handle, Qt::RightButton, Qt::NoModifier, QPoint(300, 200));
    QTest::mouseMove(handle, QPoint(350, 250));
    QTest::mouseRelease(handle, Qt::RightButton, Qt::NoModifier, QPoint(350, 250));
    QCOMPARE(window->pos(), start + QPoint(-40, 25));
}

void tst_FramelessWindow::maximisedWindowDoesNotMove()
{
    auto window = shownWindow();
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    // The platform hands the window the screen's geometry after the state change.
    const QRect screen = window->windowHandle()->screen()->availableGeometry();
    QTRY_COMPARE(window->geometry(), screen);
    // The position is read only once the geometry has settled. Read earlier, the platform's late
    // move to the screen's corner could pass for a drag.
    const QPoint start = window->pos();
    TestHelpers::dragWindowBy(window.get(), QPoint(300, 200), QPoint(-40, 25), 3);
    QCOMPARE(window->pos(), start);
    // The drag must not restore the window either.
    QVERIFY(window->isMaximized());
}

void tst_FramelessWindow::releaseOfAnyButtonEndsTheDrag_data()
{
    QTest::addColumn<int>("releasedButton");
    // The drag starts with the left button in each row; only the button named in the release
    // differs.
    QTest::newRow("left") << int(Qt::LeftButton);
    QTest::newRow("right") << int(Qt::RightButton);
    QTest::newRow("middle") << int(Qt::MiddleButton);
}

void tst_FramelessWindow::releaseOfAnyButtonEndsTheDrag()
{
    QFETCH(int, releasedButton);
    auto window = shownWindow();
    TitleBar *bar = window->getTitleBar();
    // An application may make title buttons checkable; a release in the
    // window unchecks them all.
    for (int id = 0; id < 5; ++id) {
        // setChecked has no effect on a button that is not checkable, so the order of these two
        // calls matters.
        bar->titleButton(id)->setCheckable(true);
        bar->titleButton(id)->setChecked(true);
    }

    const QPoint start = window->pos();
    TestHelpers::sendMouse(window.get(), QEvent::MouseButtonPress, QPoint(300, 200), Qt::LeftButton);
    TestHelpers::sendMouse(window.get(), QEvent::MouseMove, QPoint(320, 210), Qt::LeftButton);
    // This proves that a drag is under way before the release. Without it, a window that never
    // moved would pass the last check as well.
    QCOMPARE(window->pos(), start + QPoint(20, 10));
    // The release comes at the position of the last move, so it adds no movement of its own.
    TestHelpers::sendMouse(window.get(), QEvent::MouseButtonRelease, QPoint(320, 210),
                           Qt::MouseButton(releasedButton));
    for (int id = 0; id < 5; ++id)
        QVERIFY2(!bar->titleButton(id)->isChecked(), qPrintable(QString::number(id)));

    // The drag is over: a further move leaves the window where it is.
    const QPoint afterRelease = window->pos();
    // The left button is passed with this move too, so only the earlier release can be what keeps
    // the window still.
    TestHelpers::sendMouse(window.get(), QEvent::MouseMove, QPoint(380, 260), Qt::LeftButton);
    QCOMPARE(window->pos(), afterRelease);
}

void tst_FramelessWindow::doubleClickInTheTitleRowToggles()
{
    auto window = shownWindow();
    freeTheTitleRow(window.get());
    QWindow *handle = window->windowHandle();
    // The point is measured from the left and the strip from the right edge, so the same point
    // still lies outside the strip when the maximised window is wider.
    const QPoint onTitle = window->getTitleBar()->titleLabel()->geometry().center();

    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, onTitle);
    QTRY_VERIFY(window->isMaximized());
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, onTitle);
    QTRY_VERIFY(!window->isMaximized());

    // Below the title row a double-click does nothing.
    QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    // Any wrong toggle gets the chance to take effect first. A QTRY_VERIFY would succeed at once
    // here, since the window is not maximised to begin with, and prove nothing.
    QApplication::processEvents();
    QVERIFY(!window->isMaximized());
}

void tst_FramelessWindow::f11TogglesAndEscapeCloses()
{
    auto window = shownWindow();
    QWindow *handle = window->windowHandle();
    QTest::keyClick(handle, Qt::Key_F11);
    QTRY_VERIFY(window->isMaximized());
    QVERIFY(window->getTitleBar()->isTitleButtonVisible(3));
    QTest::keyClick(handle, Qt::Key_F11);
    QTRY_VERIFY(!window->isMaximized());

    // Also with the maximise button hidden by the application.
    window->getTitleBar()->setTitleButtonVisible(2, false);
    window->getTitleBar()->setTitleButtonVisible(3, false);
    QTest::keyClick(handle, Qt::Key_F11);
    QTRY_VERIFY(window->isMaximized());

    // A key without a function leaves the window open, which ties the closing below to Escape and
    // not to any key press.
    QTest::keyClick(handle, Qt::Key_A);
    QVERIFY(window->isVisible());
    QTest::keyClick(handle, Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
}

void tst_FramelessWindow::titleBarButtonsDriveTheWindow()
{
    auto window = shownWindow();
    TitleBar *bar = window->getTitleBar();
    // A click on button 2 maximises and one on button 3 restores. The bar shows the one that fits
    // the state it holds.
    QTest::mouseClick(bar->titleButton(2), Qt::LeftButton);
    QTRY_VERIFY(window->isMaximized());
    QTest::mouseClick(bar->titleButton(3), Qt::LeftButton);
    QTRY_VERIFY(!window->isMaximized());

    // Maximised by other means, the bar follows and offers restore.
    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    QVERIFY(!bar->isTitleButtonVisible(2));
    QVERIFY(bar->isTitleButtonVisible(3));
    // Whatever the bar believes, the window toggles from its real state.
    bar->setMaximized(false);
    QTest::mouseClick(bar->titleButton(2), Qt::LeftButton);
    QTRY_VERIFY(!window->isMaximized());
    // After the toggle the bar is in step with the window again and offers maximise, although it
    // had been told the wrong state before.
    QVERIFY(bar->isTitleButtonVisible(2));
    QVERIFY(!bar->isTitleButtonVisible(3));

    QTest::mouseClick(bar->titleButton(1), Qt::LeftButton);
    QTRY_VERIFY(window->isMinimized());
    window->showNormal();

    // The callback's result decides whether the close button closes the window: false keeps it
    // open.
    bar->appendCloseEvent([] { return false; });
    QTest::mouseClick(bar->titleButton(4), Qt::LeftButton);
    QVERIFY(window->isVisible());
    // The callback added last prevails here: its true closes the window although the earlier one
    // returned false.
    bar->appendCloseEvent([] { return true; });
    QTest::mouseClick(bar->titleButton(4), Qt::LeftButton);
    QTRY_VERIFY(!window->isVisible());
}

void tst_FramelessWindow::titleNamesTheNativeWindowAsQMainWindowDoes_data()
{
    TestHelpers::addWindowTitleRows();
}

// The title is the native window's as well as the title bar's, as
// QMainWindow's is, so that task bars, window lists and screen readers name
// the window: QWidget's title, the native title and the accessible name are
// QMainWindow's, and the bar shows what a native frame would, also after
// changes while shown.
void tst_FramelessWindow::titleNamesTheNativeWindowAsQMainWindowDoes()
{
    QFETCH(QString, title);
    QFETCH(bool, modified);
    QFETCH(QString, filePath);
    QFETCH(QString, shown);
    FramelessWindow ours;
    ours.setCentralWidget(new QLabel);
    QMainWindow peer;
    peer.setCentralWidget(new QLabel);
    TestHelpers::compareTitleWithPeer(
        ours, peer, [&] { return ours.getTitleBar()->title(); }, title, modified, filePath, shown);
}

void tst_FramelessWindow::titleAndIconReachTheTitleBarAndTheNativeWindow()
{
    FramelessWindow window;
    window.setCentralWidget(new QLabel);
    QWidget *asWidget = &window;

    window.setWindowTitle(QStringLiteral("abc"));
    QCOMPARE(window.windowTitle(), QStringLiteral("abc"));
    QCOMPARE(window.getTitleBar()->title(), QStringLiteral("abc"));
    // Earlier releases left the native title empty; it names the window now.
    QCOMPARE(asWidget->windowTitle(), QStringLiteral("abc"));
    // Set through QWidget, the title reaches the bar as well.
    asWidget->setWindowTitle(QStringLiteral("through QWidget"));
    QCOMPARE(window.getTitleBar()->title(), QStringLiteral("through QWidget"));

    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::magenta);
    const QIcon icon(pixmap);
    window.setWindowIcon(icon);
    QCOMPARE(window.windowIcon().cacheKey(), icon.cacheKey());
    QCOMPARE(window.getTitleBar()->titleButtonIcon(0).cacheKey(), icon.cacheKey());
    QVERIFY(!asWidget->windowIcon().isNull());

    window.setWindowIconText(QStringLiteral("short"));
    QCOMPARE(window.windowIconText(), QStringLiteral("short"));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowHandle()->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::magenta));
}

void tst_FramelessWindow::startMaximizedRoad()
{
    FramelessWindow window(true);
    QVERIFY(!(window.windowFlags() & Qt::FramelessWindowHint));
    // Moving the window away from the origin first makes the (0, 0) below meaningful: it can only
    // come from setCentralWidget.
    window.move(200, 150);
    window.setCentralWidget(new QLabel(QStringLiteral("content")));
    QCOMPARE(window.pos(), QPoint(0, 0));
    // On this path the frameless flag is missing after construction and is set by
    // setCentralWidget, so the flags are complete only after that call.
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.getTitleBar()->isTitleButtonVisible(3));
    QVERIFY(!window.getTitleBar()->isTitleButtonVisible(2));
    // The bar shows maximised; the window itself was not maximised.
    QVERIFY(!window.isMaximized());
}

void tst_FramelessWindow::cursorStyle_data()
{
    // The direction is an int so that values outside the enum, 42 and -3, can be passed too. They
    // fall back to the arrow.
    QTest::addColumn<int>("direction");
    QTest::addColumn<Qt::CursorShape>("shape");
    QTest::newRow("left") << int(FramelessWindow::eLeft) << Qt::SizeHorCursor;
    QTest::newRow("right") << int(FramelessWindow::eRight) << Qt::SizeHorCursor;
    QTest::newRow("top") << int(FramelessWindow::eTop) << Qt::SizeVerCursor;
    QTest::newRow("bottom") << int(FramelessWindow::eBottom) << Qt::SizeVerCursor;
    QTest::newRow("normal") << int(FramelessWindow::eNormal) << Qt::ArrowCursor;
    QTest::newRow("unknown") << 42 << Qt::ArrowCursor;
    QTest::newRow("negative") << -3 << Qt::ArrowCursor;
}

void tst_FramelessWindow::cursorStyle()
{
    QFETCH(int, direction);
    QFETCH(Qt::CursorShape, shape);
    FramelessWindow window;
    // A new window already has the arrow cursor. Starting from the cross makes the arrow rows fail
    // if setCursorStyle does nothing.
    window.setCursor(Qt::CrossCursor);
    window.setCursorStyle(static_cast<FramelessWindow::eDirection>(direction));
    QCOMPARE(window.cursor().shape(), shape);
}

void tst_FramelessWindow::metaObject()
{
    FramelessWindow window;
    const QMetaObject *meta = window.metaObject();
    // Style sheets match on this class name, with each :: written as --, so renaming the class or
    // its namespace would silently disable such rules.
    QCOMPARE(meta->className(), "HX::Widgets::FramelessWindow");
    QCOMPARE(meta->superClass(), &HX::Utils::AppMainWindow::staticMetaObject);
    QVERIFY(qobject_cast<HX::Utils::AppMainWindow *>(&window));
    QVERIFY(meta->indexOfSignal("Hidden()") >= 0);
    // The lookup is by text, so the slot's spelling must stay exactly as it is. The compiler would
    // not notice a caller left with the old name.
    QVERIFY(meta->indexOfSlot("swithMaxNormal()") >= 0);

    const QMetaEnum direction = QMetaEnum::fromType<FramelessWindow::eDirection>();
    QVERIFY(direction.isValid());
    QCOMPARE(direction.keyCount(), 5);
    // The numbers are checked along with the names: a value inserted before eNormal would shift
    // those after it and fail here.
    QCOMPARE(direction.valueToKey(0), "eLeft");
    QCOMPARE(direction.valueToKey(1), "eTop");
    QCOMPARE(direction.valueToKey(2), "eRight");
    QCOMPARE(direction.valueToKey(3), "eBottom");
    QCOMPARE(direction.valueToKey(4), "eNormal");

    // The slot works through the meta-object too.
    window.show();
    // invokeMethod returns true only if the slot was found and could be called; the state check
    // after it shows that the slot also did its work.
    QVERIFY(QMetaObject::invokeMethod(&window, "swithMaxNormal"));
    QTRY_VERIFY(window.isMaximized());
}

void tst_FramelessWindow::bodyIsPaintedUnlessAStyleSheetPaintsIt_data()
{
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<QColor>("centre");
    QTest::addColumn<bool>("cornerSeeThrough");
    // An invalid colour stands for the window's palette.
    QTest::newRow("no style sheet") << QString() << QColor() << false;
    QTest::newRow("a sheet for other widgets") << QStringLiteral("QPushButton { color: red; }") << QColor() << false;
    QTest::newRow("a sheet that paints the window")
        << QStringLiteral("HX--Widgets--FramelessWindow { background: rgb(1, 2, 3); }") << QColor(1, 2, 3) << false;
    // With a radius of 12 the corner's arc is centred on (12, 12). The middle of pixel (0, 0) is
    // about 16.3 pixels from there, outside the curve, so it stays transparent only if the window
    // does not paint its own body beneath the container.
    QTest::newRow("a sheet that rounds the container") << QStringLiteral(
        "QFrame[isFramelessCentralWidget=\"true\"] { background: rgb(10, 20, 30); border-radius: 12px; }")
                                                       << QColor(10, 20, 30) << true;
}

void tst_FramelessWindow::bodyIsPaintedUnlessAStyleSheetPaintsIt()
{
    QFETCH(QString, styleSheet);
    QFETCH(QColor, centre);
    QFETCH(bool, cornerSeeThrough);
    FramelessWindow window;
    window.setStyleSheet(styleSheet);
    // A plain widget paints nothing: what shows through it is the window's.
    window.setCentralWidget(new QWidget, false);
    // At this size (150, 100) is the middle, and without a title bar (0, 0) is a corner of the
    // body itself.
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The palette depends on the platform and style, so the expected colour is read from the
    // window at run time.
    if (!centre.isValid())
        centre = window.palette().color(QPalette::Window);
    // A translucent colour would not come back from the grabbed image unchanged, so an opaque one
    // is required before comparing.
    QCOMPARE(centre.alpha(), 255);

    // The format keeps an alpha channel, which the corner check needs in order to tell a
    // transparent pixel from a painted one.
    const QImage image = window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.pixelColor(150, 100), centre);
    QCOMPARE(image.pixelColor(0, 0).alpha() == 0, cornerSeeThrough);
}

// QTEST_MAIN creates the QApplication that widgets need before the tests run. The .moc include has
// to follow the class because its Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_FramelessWindow)
#include "tst_framelesswindow.moc"
