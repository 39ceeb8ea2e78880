// SPDX-License-Identifier: MIT
#include "hxtabwidget.h"
#include "hxtabbar.h"

#include "testhelpers.h"

#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

using HX::Widgets::HXTabBar;
using HX::Widgets::HXTabWidget;
using HX::Widgets::TabBarRd;

namespace {

// Page n is a plain QWidget named "Pn" under the tab captioned "Pn", so that
// tab i shows page i exactly when the names line up.
QWidget *page(const QString &name)
{
    // The page has no parent yet; adding it to a tab widget makes the stack its parent.
    auto *w = new QWidget;
    w->setObjectName(name);
    return w;
}

// A tab widget with count pages that also watches itself: each currentChanged() compares the new
// tab's caption with the page on show, and mismatches gather in misaligned. A test that uses it
// must keep captions and object names equal and check at its end that the list is empty.
struct Fixture
{
    HXTabWidget tabs;
    QStringList misaligned; // what currentChanged() receivers saw go wrong

    explicit Fixture(int count)
    {
        // These tabs come before the connection below, so their signals aren't checked. The last
        // one added is current afterwards, for example index 3 with four tabs.
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("P%1").arg(i);
            tabs.addTab(page(name), name);
        }
        tabs.resize(500, 300);
        // Whoever listens to currentChanged() must find the page in place.
        QObject::connect(&tabs, &HXTabWidget::currentChanged, &tabs, [this](int index) {
            // Both routes to the page are compared, the stack's own current widget and the tab
            // widget's answer, so neither can lag behind the tab when the signal arrives. The
            // index is -1 when no tab is left, and then there is nothing to compare.
            QWidget *shown = tabs.getStackWidget()->currentWidget();
            const QString tab = tabs.tabText(index);
            if (index >= 0 && (!shown || shown->objectName() != tab || tabs.currentWidget() != shown))
                misaligned << QStringLiteral("tab %1 (%2) with page %3")
                                  .arg(index)
                                  .arg(tab, shown ? shown->objectName() : QStringLiteral("none"));
        });
    }

    // isVisible() is false for pages of a window that isn't shown, so tests call this before they
    // check which page is visible.
    bool show()
    {
        tabs.show();
        return QTest::qWaitForWindowExposed(&tabs);
    }

    QStringList tabOrder() const
    {
        QStringList order;
        for (int i = 0; i < tabs.count(); ++i)
            order << tabs.tabText(i);
        return order;
    }

    // The number of pages is taken from the stack, not from the tabs, so a page too many or too
    // few shows up against tabOrder().
    QStringList pageOrder()
    {
        QStringList order;
        for (int i = 0; i < tabs.getStackWidget()->count(); ++i)
            order << tabs.widget(i)->objectName();
        return order;
    }

    // There are two levels: the tab widget's HXTabBar holds the TabBarRd that draws the tabs and
    // receives the mouse.
    TabBarRd *strip() { return tabs.getTabBar()->getTabBar(); }

    // The style decides on which side the button sits. The result is null when the tab has no
    // close button there, so callers verify it before clicking.
    QWidget *closeButton(int index)
    {
        const auto side = static_cast<QTabBar::ButtonPosition>(
            strip()->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, strip()));
        return tabs.getTabBar()->tabButton(index, side);
    }
};

// Drags tab \a from with the mouse and drops it on the centre of tab \a to.
void dragTab(QTabBar *bar, int from, int to)
{
    const QPoint start = bar->tabRect(from).center();
    // Both points are taken before the press, since tabs shift while one is dragged. The end lies
    // 5 pixels beyond the target's centre in the direction of the drag, so that the dragged tab
    // passes the middle of its neighbour instead of stopping right on it.
    const QPoint end = bar->tabRect(to).center() + QPoint(to > from ? 5 : -5, 0);
    QTest::mousePress(bar, Qt::LeftButton, {}, start);
    const int steps = 10;
    for (int s = 1; s <= steps; ++s) {
        // Multiplying before dividing keeps the path even and makes the last step land exactly on
        // the end: over 200 pixels the moves are 20 apart, and step 10 gives 200.
        const QPoint p = start + (end - start) * s / steps;
        // The event goes straight to the bar with the left button held; without the button it
        // would be a plain hover and drag nothing.
        TestHelpers::dragTo(bar, p);
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, end);
}

// The same calls on QTabWidget and on ours, so that one script runs on both.
int tabsCurrent(QTabWidget &t)
{
    return t.currentIndex();
}
int tabsCurrent(HXTabWidget &t)
{
    return t.currentIndex();
}
QWidget *tabsStrip(QTabWidget &t)
{
    return t.tabBar();
}
QWidget *tabsStrip(HXTabWidget &t)
{
    return t.getTabBar()->getTabBar();
}

// Line edit n on page n, under tab "Tn"; \a disabled tabs are disabled.
template<typename Tabs>
QList<QLineEdit *> fillWithEdits(Tabs &tabs, int count, const QList<int> &disabled)
{
    // The edits are returned in page order, so the index of the focused edit tells which page has
    // the focus. QTabWidget keeps its first tab current while ours ends on the last one, so
    // callers set the current index afterwards to start both alike.
    QList<QLineEdit *> edits;
    for (int i = 0; i < count; ++i) {
        auto *page = new QWidget;
        auto *edit = new QLineEdit(page);
        (new QVBoxLayout(page))->addWidget(edit);
        edits << edit;
        tabs.addTab(page, QStringLiteral("T%1").arg(i));
    }
    // Done only after all tabs exist, since the indexes name tabs of the finished strip. Disabling
    // the current tab moves the selection on.
    for (int i : disabled)
        tabs.setTabEnabled(i, false);
    return edits;
}

} // namespace

// The tests check that tabs and pages stay in step through every way of changing them, that values
// set on the widget reach its bar and stack, and that its sizes follow its contents. Where
// QTabWidget is the model, the same script runs on both widgets and the logs are compared, so the
// expected results aren't written down here.
class tst_HXTabWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addTabShowsTheNewPage();
    void insertAtZeroShowsTheLastTab();
    void pagesFollowTheTabs_data();
    void pagesFollowTheTabs();
    void closingTheOnlyTabKeepsIt();
    void closingRemovesTabThenRelays();
    void setCurrentWidgetSelectsItsTab();
    void pageAreaColour_data();
    void pageAreaColour();
    void setTabTextToolTip_data();
    void setTabTextToolTip();
    void resizeCapsTheStrip();
    void equalWidthTabsFollowTheWidget();
    void windowShrinksBackAfterGrowing_data();
    void windowShrinksBackAfterGrowing();
    void storedValues();
    void disabledTabDisablesItsPage();
    void ctrlTabMovesAsInQTabWidget_data();
    void ctrlTabMovesAsInQTabWidget();
    void sizeHintFollowsStripBeforeShown_data();
    void sizeHintFollowsStripBeforeShown();
    void propertiesReachTheBarAndStack();
    void addPageAsForms_data();
    void addPageAsForms();
};

void tst_HXTabWidget::addTabShowsTheNewPage()
{
    // Starting without tabs puts the fixture's check in place before the very first page arrives.
    Fixture f(0);
    QVERIFY(f.show());
    QSignalSpy spy(&f.tabs, &HXTabWidget::currentChanged);
    QWidget *first = page(QStringLiteral("P0"));
    QCOMPARE(f.tabs.addTab(first, QStringLiteral("P0")), 0);
    QCOMPARE(f.tabs.currentIndex(), 0);
    QCOMPARE(f.tabs.currentWidget(), first);
    // The window is already shown, so a page that became current must be visible at once, without
    // a further show().
    QVERIFY(first->isVisible());
    QCOMPARE(first->parentWidget(), f.tabs.getStackWidget());

    QWidget *second = page(QStringLiteral("P1"));
    QCOMPARE(f.tabs.addTab(second, QIcon(), QStringLiteral("P1")), 1);
    QCOMPARE(f.tabs.currentIndex(), 1);
    QCOMPARE(f.tabs.currentWidget(), second);
    QVERIFY(second->isVisible());
    QVERIFY(!first->isVisible());
    // Exactly one signal for each added tab, with no passing change to some other index.
    QCOMPARE(spy.size(), 2);
    QCOMPARE(f.misaligned, QStringList());
}

// Inserting selects the last tab, not the new one. From P0 and P1 the order becomes new, P0, P1,
// and the current index goes from 0 to 2, so P1 is shown and the new page stays hidden.
void tst_HXTabWidget::insertAtZeroShowsTheLastTab()
{
    Fixture f(2);
    f.tabs.setCurrentIndex(0);
    QVERIFY(f.show());
    QWidget *inserted = page(QStringLiteral("new"));
    QCOMPARE(f.tabs.insertTab(0, inserted, QStringLiteral("new")), 0);
    QCOMPARE(f.tabOrder(), QStringList({"new", "P0", "P1"}));
    QCOMPARE(f.pageOrder(), f.tabOrder());
    QCOMPARE(f.tabs.currentIndex(), 2);
    QCOMPARE(f.tabs.getStackWidget()->currentIndex(), 2);
    QCOMPARE(f.tabs.currentWidget()->objectName(), QStringLiteral("P1"));
    QVERIFY(!inserted->isVisible());
    QCOMPARE(f.misaligned, QStringList());
}

void tst_HXTabWidget::pagesFollowTheTabs_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("operation");
    // For "remove", "close" and "insert" a is the index and b is unused; for "move" and "drag" a
    // is the start and b the destination.
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("shown");

    // Four tabs P0 to P3.
    QTest::newRow("remove before the current") << 2 << "remove" << 0 << 0 << QStringList{"P1", "P2", "P3"} << "P2";
    // The tab after the removed one takes over: P2 slides into index 1 and is shown. In the next
    // row there is none after P3, so the one before it is shown.
    QTest::newRow("remove the current") << 1 << "remove" << 1 << 0 << QStringList{"P0", "P2", "P3"} << "P2";
    QTest::newRow("remove the current last") << 3 << "remove" << 3 << 0 << QStringList{"P0", "P1", "P2"} << "P2";
    QTest::newRow("remove after the current") << 1 << "remove" << 3 << 0 << QStringList{"P0", "P1", "P2"} << "P1";
    QTest::newRow("remove a tab that is not there")
        << 1 << "remove" << 7 << 0 << QStringList{"P0", "P1", "P2", "P3"} << "P1";
    QTest::newRow("close before the current") << 2 << "close" << 0 << 0 << QStringList{"P1", "P2", "P3"} << "P2";
    QTest::newRow("close the current") << 2 << "close" << 2 << 0 << QStringList{"P0", "P1", "P3"} << "P3";
    QTest::newRow("close after the current") << 0 << "close" << 3 << 0 << QStringList{"P0", "P1", "P2"} << "P0";
    // The current tab ends up as P3 although P1 was current and "new" went in at 1, because an
    // insertion selects the last tab.
    QTest::newRow("insert before the current")
        << 1 << "insert" << 1 << 0 << QStringList{"P0", "new", "P1", "P2", "P3"} << "P3";
    QTest::newRow("insert at the end") << 1 << "insert" << 4 << 0 << QStringList{"P0", "P1", "P2", "P3", "new"}
                                       << "new";
    // Moving tabs never changes which page is shown, only its index: P0 goes from 0 to 2 and stays
    // current.
    QTest::newRow("move the current forward") << 0 << "move" << 0 << 2 << QStringList{"P1", "P2", "P0", "P3"} << "P0";
    QTest::newRow("move a tab over the current")
        << 2 << "move" << 3 << 0 << QStringList{"P3", "P0", "P1", "P2"} << "P2";
    QTest::newRow("move behind the current") << 1 << "move" << 2 << 3 << QStringList{"P0", "P1", "P3", "P2"} << "P1";
    QTest::newRow("drag the current forward") << 0 << "drag" << 0 << 2 << QStringList{"P1", "P2", "P0", "P3"} << "P0";
    // Unlike a move by code, a drag begins with a press, and pressing a tab selects it. P3 is
    // therefore shown afterwards although P1 was current before.
    QTest::newRow("drag a tab back") << 1 << "drag" << 3 << 1 << QStringList{"P0", "P3", "P1", "P2"} << "P3";
}

void tst_HXTabWidget::pagesFollowTheTabs()
{
    QFETCH(int, current);
    QFETCH(QString, operation);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QStringList, order);
    QFETCH(QString, shown);

    Fixture f(4);
    // Set for every row, so that a close button exists to click and a tab can be dragged.
    f.tabs.setTabsClosable(true);
    f.tabs.setMovable(true);
    // The fixture leaves tab 3 current, so each row has to set its own starting point.
    f.tabs.setCurrentIndex(current);
    QVERIFY(f.show());

    if (operation == QLatin1String("remove")) {
        f.tabs.removeTab(a);
    } else if (operation == QLatin1String("close")) {
        QWidget *button = f.closeButton(a);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    } else if (operation == QLatin1String("insert")) {
        f.tabs.insertTab(a, page(QStringLiteral("new")), QStringLiteral("new"));
    } else if (operation == QLatin1String("move")) {
        f.tabs.getTabBar()->moveTab(a, b);
    } else if (operation == QLatin1String("drag")) {
        dragTab(f.strip(), a, b);
    }

    // Repeated while events run, so an order that settles only after the drop passes too; the
    // checks after it rely on the settled state.
    QTRY_COMPARE(f.tabOrder(), order);
    QCOMPARE(f.pageOrder(), order);
    QCOMPARE(f.tabs.tabText(f.tabs.currentIndex()), shown);
    QWidget *visible = f.tabs.getStackWidget()->currentWidget();
    QVERIFY(visible);
    QCOMPARE(visible->objectName(), shown);
    QCOMPARE(f.tabs.currentWidget(), visible);
    // Exactly one page may be visible, the current one; a page left showing under another would be
    // caught here.
    for (int i = 0; i < f.tabs.getStackWidget()->count(); ++i)
        QCOMPARE(f.tabs.widget(i)->isVisible(), f.tabs.widget(i) == visible);
    QCOMPARE(f.misaligned, QStringList());
}

// The close button spares the last tab: the request is still sent, with index 0, but tab and page
// both stay.
void tst_HXTabWidget::closingTheOnlyTabKeepsIt()
{
    Fixture f(1);
    f.tabs.setTabsClosable(true);
    QVERIFY(f.show());
    QSignalSpy spy(&f.tabs, &HXTabWidget::tabCloseRequested);
    QWidget *button = f.closeButton(0);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(f.tabs.count(), 1);
    QCOMPARE(f.tabs.getStackWidget()->count(), 1);
    QVERIFY(f.tabs.currentWidget()->isVisible());
}

void tst_HXTabWidget::closingRemovesTabThenRelays()
{
    Fixture f(3);
    f.tabs.setTabsClosable(true);
    QVERIFY(f.show());
    // Fetched before the click, since index 1 names P2 once P1 is gone.
    QWidget *closed = f.tabs.widget(1);
    QList<int> countsAtRelay;
    // The index is the closed tab's old one. When the signal arrives the tab is already removed,
    // so a receiver that looks up index 1 finds P2 and not the closed page.
    connect(&f.tabs, &HXTabWidget::tabCloseRequested, this, [&](int index) {
        QCOMPARE(index, 1);
        countsAtRelay << f.tabs.count() << f.tabs.getStackWidget()->count();
    });
    QWidget *button = f.closeButton(1);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    // Two numbers also mean one signal: both counts were already down from 3 to 2 when it was
    // sent.
    QCOMPARE(countsAtRelay, QList<int>({2, 2}));
    QCOMPARE(f.tabOrder(), QStringList({"P0", "P2"}));
    // The page is not destroyed: it stays a hidden child of the stack.
    QCOMPARE(closed->parentWidget(), f.tabs.getStackWidget());
    QVERIFY(!closed->isVisible());
    QCOMPARE(f.tabs.indexOf(closed), -1);

    // removeTab() has no one-tab rule.
    f.tabs.removeTab(0);
    f.tabs.removeTab(0);
    QCOMPARE(f.tabs.count(), 0);
    QCOMPARE(f.tabs.getStackWidget()->count(), 0);
    // With no tab left there is no current page, and callers of currentWidget() get null.
    QCOMPARE(f.tabs.currentWidget(), nullptr);
}

// The current page can be chosen by widget, by index and by a click on the strip; all three must
// move strip and stack together.
void tst_HXTabWidget::setCurrentWidgetSelectsItsTab()
{
    Fixture f(3);
    QVERIFY(f.show());
    f.tabs.setCurrentWidget(f.tabs.widget(0));
    QCOMPARE(f.tabs.currentIndex(), 0);
    QCOMPARE(f.tabs.getStackWidget()->currentIndex(), 0);

    f.tabs.setCurrentIndex(1);
    QCOMPARE(f.tabs.currentWidget()->objectName(), QStringLiteral("P1"));

    // tabRect() is in the strip's coordinates, so the click has to go to the strip and not to the
    // tab widget.
    QTest::mouseClick(f.strip(), Qt::LeftButton, {}, f.strip()->tabRect(2).center());
    QCOMPARE(f.tabs.currentWidget()->objectName(), QStringLiteral("P2"));
    QVERIFY(f.tabs.currentWidget()->isVisible());
    QCOMPARE(f.misaligned, QStringList());
}

void tst_HXTabWidget::pageAreaColour_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("when");
    QTest::addColumn<QString>("styleSheet");
    // An invalid colour with an empty "when" means that the setter is never called, and the page
    // area must be white.
    QTest::newRow("default white") << QColor() << ""
                                   << ".QWidget{background-color:#ffffff;}";
    QTest::newRow("red before the pages") << QColor(255, 0, 0) << "before pages"
                                          << ".QWidget{background-color:#ff0000;}";
    QTest::newRow("red after the pages") << QColor(255, 0, 0) << "after pages"
                                         << ".QWidget{background-color:#ff0000;}";
    QTest::newRow("teal once shown") << QColor(0x20, 0x80, 0x90) << "after show"
                                     << ".QWidget{background-color:#208090;}";
}

void tst_HXTabWidget::pageAreaColour()
{
    QFETCH(QColor, color);
    QFETCH(QString, when);
    QFETCH(QString, styleSheet);

    HXTabWidget tabs;
    // The invalid colour of the first row stands for the white default.
    const QColor expected = color.isValid() ? color : QColor(Qt::white);
    if (when == QLatin1String("before pages"))
        tabs.setStackedWidgetColor(color);
    auto *plain = new QWidget;
    auto *frame = new QFrame; // a derived class, not selected by ".QWidget"
    tabs.addTab(plain, QStringLiteral("plain"));
    tabs.addTab(frame, QStringLiteral("frame"));
    if (when == QLatin1String("after pages"))
        tabs.setStackedWidgetColor(color);
    tabs.resize(300, 200);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    if (when == QLatin1String("after show"))
        tabs.setStackedWidgetColor(color);
    // The colour reaches the pages as a style sheet on the stack, so pages added later and pages
    // already shown are covered by the same rule.
    QCOMPARE(tabs.getStackWidget()->styleSheet(), styleSheet);

    QStackedWidget *stack = tabs.getStackWidget();
    // The geometry is in the coordinates of the stack's parent; the point is then used in a
    // picture of the tab widget, where it falls inside the page.
    const QPoint inPageArea = stack->geometry().center();
    tabs.setCurrentIndex(0);
    QCOMPARE(tabs.grab().toImage().pixelColor(inPageArea), expected);
    tabs.setCurrentIndex(1);
    // The frame page must not have the colour, because the selector ".QWidget" matches only
    // objects of exactly that class.
    QVERIFY(tabs.grab().toImage().pixelColor(inPageArea) != expected);
}

void tst_HXTabWidget::setTabTextToolTip_data()
{
    QTest::addColumn<bool>("closable");
    QTest::addColumn<int>("spare"); // tab width minus text width
    QTest::addColumn<bool>("tip");
    QTest::addColumn<QString>("text");

    const QString plain = QStringLiteral("Quarterly figures");

    // A closable tab needs 20 pixels beside its text: 20 spare gives no tip, 19 gives one. Without
    // close buttons the text has the whole width, so 0 spare is still enough and -1 isn't.
    QTest::newRow("closable, room equals the text") << true << 20 << false << plain;
    QTest::newRow("closable, room a pixel short") << true << 19 << true << plain;
    QTest::newRow("closable, text wider than the tab") << true << -5 << true << plain;
    QTest::newRow("not closable, tab a pixel wider") << false << 1 << false << plain;
    QTest::newRow("not closable, tab equals the text") << false << 0 << false << plain;
    QTest::newRow("not closable, tab a pixel short") << false << -1 << true << plain;
    // The same 19 spare pixels call for a tip on a closable tab but not here, so the 20 pixels are
    // kept back only for closable tabs.
    QTest::newRow("not closable, 19 spare") << false << 19 << false << plain;
    // Markup in a tab text is shown as written, in the tab and in its tip.
    QTest::newRow("bold tags, tab too narrow") << false << -1 << true << "<b>Quarterly</b> figures";
    QTest::newRow("image tag, tab too narrow") << false << -1 << true << "<img src=\"/x.png\"> & figures";
    QTest::newRow("ampersand without tags") << false << -1 << true << "Sales & figures";
}

void tst_HXTabWidget::setTabTextToolTip()
{
    QFETCH(bool, closable);
    QFETCH(int, spare);
    QFETCH(bool, tip);
    QFETCH(QString, text);

    HXTabWidget tabs;
    // With equal widths a single tab is as wide as the widget, which lets the test set the tab's
    // width to the pixel by resizing.
    tabs.setTabBarType(TabBarRd::eEqualWidth);
    tabs.setTabsClosable(closable);
    // Wide enough that every row stays above the widget's minimum width,
    // whichever default font the platform gives (Qt 6 offscreen: 9 pt, Qt 5: 12 pt).
    QFont font = tabs.font();
    font.setPixelSize(24);
    tabs.setFont(font);
    tabs.addTab(page(QStringLiteral("P0")), QStringLiteral("x"));
    // An old tip must also go away when the new text fits, so the rows without a tip start from
    // one.
    tabs.getTabBar()->setTabToolTip(0, QStringLiteral("stale"));
    // One equal-width tab spans the whole strip, and the strip the widget.
    const int tabWidth = QFontMetrics(tabs.font()).horizontalAdvance(text) + spare;
    // Below the minimum the window keeps its minimum width, and the wait for
    // the tab width below would run out instead of failing here.
    QVERIFY2(tabWidth > tabs.minimumSizeHint().width(), qPrintable(QString::number(tabWidth)));
    tabs.resize(tabWidth, 200);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    // The width has to be settled before setTabText() is called, since the tip depends on the
    // tab's width at that moment. For a text 300 pixels wide and 19 spare, the tab must measure
    // 319.
    QTRY_COMPARE(tabs.getTabBar()->tabRect(0).width(), tabWidth);

    tabs.setTabText(0, text);
    QCOMPARE(tabs.tabText(0), text);
    const QString shown = tabs.tabToolTip(0);
    QCOMPARE(shown.isEmpty(), !tip);
    if (tip) {
        // What QToolTip shows: rich text when the tip looks like it.
        QTextDocument document;
        // Read the way a tooltip would be, a tip with unescaped markup would lose its tags here,
        // and the comparison with the original text would fail.
        if (Qt::mightBeRichText(shown))
            document.setHtml(shown);
        else
            document.setPlainText(shown);
        QCOMPARE(document.toPlainText(), text);
    }
}

void tst_HXTabWidget::resizeCapsTheStrip()
{
    HXTabWidget tabs;
    tabs.addTab(page(QStringLiteral("P0")), QStringLiteral("P0"));
    // Before the widget is resized and shown, the value goes straight to the strip as its maximum
    // width.
    tabs.setTabMaxWidth(200);
    QCOMPARE(tabs.getTabBar()->getTabBar()->maximumWidth(), 200);
    tabs.resize(500, 300);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    // Laying out the widget replaces the strip's maximum with the widget's width, 500. The tab
    // widget still answers the 200 that was set, while the inner bar answers the 500 now in force.
    QTRY_COMPARE(tabs.getTabBar()->getTabBar()->maximumWidth(), 500);
    QCOMPARE(tabs.getTabMaxWidth(), 200);
    QCOMPARE(tabs.getTabBar()->getTabMaxWidth(), 500);

    // A negative value changes neither number: the stored 200 and the strip's 500 both stay.
    tabs.setTabMaxWidth(-3);
    QCOMPARE(tabs.getTabMaxWidth(), 200);
    QCOMPARE(tabs.getTabBar()->getTabBar()->maximumWidth(), 500);
}

void tst_HXTabWidget::equalWidthTabsFollowTheWidget()
{
    QWidget window;
    window.resize(700, 300);
    HXTabWidget tabs(&window);
    tabs.setTabBarType(TabBarRd::eEqualWidth);
    for (int i = 0; i < 3; ++i)
        tabs.addTab(page(QStringLiteral("P%1").arg(i)), QStringLiteral("Tab %1").arg(i));
    // The window has no layout, so the widget has exactly the size given here and in the loop.
    tabs.setGeometry(0, 0, 600, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Growing and, above all, shrinking again: the strip's size hint is its
    // own current width, which must not hold it at its widest.
    for (int width : {600, 301, 450, 200}) {
        tabs.setGeometry(0, 0, width, 200);
        QTRY_COMPARE(tabs.getTabBar()->getTabBar()->width(), width);
        // Widths that don't divide by three show the rounding: at 301 the first tab is 100 wide
        // and the last must end at 300, so the spare pixel goes to a later tab and no gap stays at
        // the right edge.
        QCOMPARE(tabs.getTabBar()->tabRect(0).width(), width / 3);
        QCOMPARE(tabs.getTabBar()->tabRect(2).right(), width - 1);
    }
}

void tst_HXTabWidget::windowShrinksBackAfterGrowing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("scrollButtons");
    QTest::newRow("equal width, scroll buttons") << int(TabBarRd::eEqualWidth) << true;
    QTest::newRow("equal width, no scroll buttons") << int(TabBarRd::eEqualWidth) << false;
    QTest::newRow("default, no scroll buttons") << int(TabBarRd::eDefault) << false;
}

void tst_HXTabWidget::windowShrinksBackAfterGrowing()
{
    QFETCH(int, type);
    QFETCH(bool, scrollButtons);

    // In a window's layout the tab widget's minimum size becomes the
    // window's: a minimum that follows the widest width the strip had would
    // keep the user from making the window smaller again.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Without margins the tab widget is as wide as the window, so one number serves for both.
    layout->setContentsMargins(0, 0, 0, 0);
    auto *tabs = new HXTabWidget;
    layout->addWidget(tabs);
    tabs->setTabBarType(static_cast<TabBarRd::TabBarType>(type));
    tabs->setUsesScrollButtons(scrollButtons);
    for (int i = 0; i < 3; ++i)
        tabs->addTab(page(QStringLiteral("P%1").arg(i)), QStringLiteral("Tab %1").arg(i));
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The window grows twice and then goes below its first width of 400. Had the minimum followed
    // the strip's widest width, the window would stop near 1200 and the waits below would run out.
    for (int width : {900, 1200, 300}) {
        window.resize(width, 300);
        QTRY_COMPARE(window.width(), width);
        QTRY_COMPARE(tabs->width(), width);
        // Only the equal-width type makes the strip span the widget and fixes the tab widths, here
        // 300, 400 and 100.
        if (type == TabBarRd::eEqualWidth) {
            QTRY_COMPARE(tabs->getTabBar()->getTabBar()->width(), width);
            QCOMPARE(tabs->getTabBar()->tabRect(0).width(), width / 3);
        }
    }
}

// The getters answer what was last set through the tab widget. Changes made directly on the inner
// bar work there but aren't read back.
void tst_HXTabWidget::storedValues()
{
    HXTabWidget tabs;
    QVERIFY(!tabs.tabsClosable());
    QCOMPARE(tabs.getTabBarType(), TabBarRd::eDefault);

    tabs.setUsesScrollButtons(false);
    // The inner bar now uses scroll buttons while the tab widget still answers false; the close
    // buttons below show the same with the values reversed.
    tabs.getTabBar()->setUsesScrollButtons(true);
    QVERIFY(!tabs.usesScrollButtons());

    tabs.setTabsClosable(true);
    tabs.getTabBar()->setTabsClosable(false);
    QVERIFY(tabs.tabsClosable());

    // In this direction the value does travel, through both levels: the inner bar stores it and
    // the strip gets the expanding policy.
    tabs.setTabBarType(TabBarRd::eEqualWidth);
    QCOMPARE(tabs.getTabBar()->getTabBarType(), TabBarRd::eEqualWidth);
    QCOMPARE(tabs.getTabBar()->getTabBar()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
}

void tst_HXTabWidget::disabledTabDisablesItsPage()
{
    // Disabling the current tab moves the strip on: the pages must follow
    // in both widgets alike.
    auto run = [](auto &tabs) {
        // Each observation becomes a line of text, so one list comparison covers them all and a
        // failure shows the first line that differs.
        QStringList seen;
        fillWithEdits(tabs, 3, {});
        // Needed to start both widgets on tab 1, since adding tabs leaves them on different ones.
        tabs.setCurrentIndex(1);
        tabs.setTabEnabled(1, false);
        seen << QStringLiteral("current %1").arg(tabs.currentIndex());
        for (int i = 0; i < tabs.count(); ++i)
            seen << QStringLiteral("tab %1 %2 page %3")
                        .arg(i)
                        .arg(tabs.isTabEnabled(i))
                        .arg(tabs.widget(i)->isEnabled());
        tabs.setTabEnabled(1, true);
        seen << QStringLiteral("again %1 %2").arg(tabs.isTabEnabled(1)).arg(tabs.widget(1)->isEnabled());
        tabs.setTabEnabled(7, false); // out of range: nothing happens
        seen << QStringLiteral("count %1").arg(tabs.count());
        return seen;
    };
    QTabWidget qts;
    HXTabWidget ours;
    const QStringList expected = run(qts);
    QCOMPARE(run(ours), expected);
    // Makes sure the reference really shows a disabled tab with a disabled page; two equal logs
    // that missed the case would prove nothing.
    QVERIFY(expected.contains(QStringLiteral("tab 1 0 page 0")));
}

void tst_HXTabWidget::ctrlTabMovesAsInQTabWidget_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("disabled");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("keys");  // n: Ctrl+Tab, p: Ctrl+Shift+Tab
    QTest::addColumn<QString>("focus"); // "page", "strip" or "outside"

    // With tabs 1 and 4 disabled, five steps forward from 0 go 2, 3, 0, 2, 3; the next row goes 3,
    // 2, 0, 3, 2.
    QTest::newRow("forward, wraps, skips disabled") << 5 << QList<int>{1, 4} << 0 << "nnnnn"
                                                    << "page";
    QTest::newRow("backward, wraps, skips disabled") << 5 << QList<int>{1, 4} << 0 << "ppppp"
                                                     << "page";
    // From tab 2 of four, two steps forward reach 3 and wrap to 0, and three steps back give 3, 2,
    // 1.
    QTest::newRow("both ways") << 4 << QList<int>{} << 2 << "nnppp"
                               << "page";
    QTest::newRow("from the strip") << 4 << QList<int>{2} << 3 << "nnp"
                                    << "strip";
    // Tab 1 is the only one that can be current, so both keys must leave it selected instead of
    // searching on forever.
    QTest::newRow("only one enabled") << 3 << QList<int>{0, 2} << 1 << "np"
                                      << "page";
    QTest::newRow("single tab") << 1 << QList<int>{} << 0 << "np"
                                << "page";
    QTest::newRow("focus outside") << 3 << QList<int>{} << 0 << "nnp"
                                   << "outside";
}

// Ctrl+PageDown and Ctrl+PageUp, which QTabWidget leaves alone, go where
// Ctrl+Tab and Ctrl+Shift+Tab go.
void tst_HXTabWidget::ctrlTabMovesAsInQTabWidget()
{
    QFETCH(int, count);
    QFETCH(QList<int>, disabled);
    QFETCH(int, start);
    QFETCH(QString, keys);
    QFETCH(QString, focus);

    enum Keys { TabKeys, PageKeys };
    auto run = [&](auto &tabs, Keys which) {
        QWidget window;
        auto *column = new QVBoxLayout(&window);
        auto *outside = new QLineEdit;
        column->addWidget(outside);
        column->addWidget(&tabs);
        const QList<QLineEdit *> edits = fillWithEdits(tabs, count, disabled);
        // Set before the window is shown, so that the page with the starting edit is visible and
        // the edit can take the focus.
        tabs.setCurrentIndex(start);
        window.show();
        QStringList steps;
        if (!QTest::qWaitForWindowExposed(&window))
            return steps << QStringLiteral("not exposed");
        window.activateWindow();
        QWidget *target = focus == QLatin1String("outside") ? outside
                          : focus == QLatin1String("strip") ? tabsStrip(tabs)
                                                            : edits.at(start);
        target->setFocus();
        for (const QChar key : keys) {
            // Looked up anew for each key, because a change of page moves the focus and the next
            // key must start from where the user would be. With no focus at all the key goes to
            // the window.
            QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
            // Going back is sent as Key_Backtab with Shift, which is how Qt reports Shift+Tab; a
            // plain Key_Tab with Shift isn't what a user's keyboard delivers.
            if (key == QLatin1Char('n'))
                QTest::keyClick(receiver, which == TabKeys ? Qt::Key_Tab : Qt::Key_PageDown, Qt::ControlModifier);
            else if (which == TabKeys)
                QTest::keyClick(receiver, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            else
                QTest::keyClick(receiver, Qt::Key_PageUp, Qt::ControlModifier);
            QWidget *now = QApplication::focusWidget();
            // Each line gives the current tab and the page whose edit has the focus, such as "2
            // focus 2". The cast yields null for anything but a line edit, which is logged as -1,
            // for example when the strip has the focus.
            steps << QStringLiteral("%1 focus %2")
                         .arg(tabsCurrent(tabs))
                         .arg(now == outside ? QStringLiteral("outside")
                                             : QString::number(edits.indexOf(qobject_cast<QLineEdit *>(now))));
        }
        // The layout made the window the parent of the caller's widget. It must be released before
        // the window goes out of scope, or the window would delete an object it doesn't own.
        tabs.setParent(nullptr);
        return steps;
    };
    QTabWidget qts;
    const QStringList expected = run(qts, TabKeys);
    HXTabWidget byTab;
    QCOMPARE(run(byTab, TabKeys), expected);
    // A fresh widget, so that this run starts from the same state as the other two; its log is
    // compared with that of QTabWidget under Ctrl+Tab.
    HXTabWidget byPage;
    QCOMPARE(run(byPage, PageKeys), expected);
}

void tst_HXTabWidget::sizeHintFollowsStripBeforeShown_data()
{
    // The steps are separated by spaces and carried out in order, so "hide show" makes two
    // changes.
    QTest::addColumn<QString>("change");
    QTest::newRow("tabs added") << "add";
    QTest::newRow("longer tab text") << "text";
    QTest::newRow("larger icons") << "icon";
    QTest::newRow("tab removed") << "remove";
    QTest::newRow("strip hidden") << "hide";
    QTest::newRow("strip hidden and shown") << "hide show";
}

// A size hint asked before a change must not stick: after the change the
// widget asks what a widget built in that state at once asks.
void tst_HXTabWidget::sizeHintFollowsStripBeforeShown()
{
    QFETCH(QString, change);
    auto build = [](HXTabWidget &tabs) {
        tabs.addTab(new QLabel(QStringLiteral("page")), QStringLiteral("One"));
        tabs.addTab(new QLabel(QStringLiteral("a taller\npage")), QStringLiteral("Second, with the longest caption"));
    };
    auto apply = [&change](HXTabWidget &tabs) {
        const QStringList steps = change.split(QLatin1Char(' '));
        for (const QString &step : steps) {
            if (step == QLatin1String("add")) {
                tabs.addTab(new QLabel(QStringLiteral("a taller\npage\nof text")), QStringLiteral("Two"));
                tabs.addTab(new QLabel(QStringLiteral("x")), QStringLiteral("Three with a long caption"));
            } else if (step == QLatin1String("text")) {
                tabs.setTabText(0, QStringLiteral("A much longer caption than before"));
            } else if (step == QLatin1String("icon")) {
                // The icon size matters only for a tab that has an icon, so the step sets both.
                tabs.setIconSize(QSize(48, 48));
                tabs.setTabIcon(0, tabs.style()->standardIcon(QStyle::SP_DirIcon));
            } else if (step == QLatin1String("remove")) {
                // Tab 1 has the longest caption and the taller page, so taking it out has to alter
                // the hint.
                tabs.removeTab(1);
            } else if (step == QLatin1String("hide")) {
                // Hidden directly on the bar, without a call to the tab widget, which still has to
                // notice and drop its remembered hint.
                tabs.getTabBar()->hide();
            } else if (step == QLatin1String("show")) {
                tabs.getTabBar()->show();
            }
        }
    };

    // Goes through the same build and the same change, but is asked for a hint only at the end, so
    // it gives the right answer for the final state.
    HXTabWidget fresh;
    build(fresh);
    apply(fresh);

    HXTabWidget asked;
    build(asked);
    // These two calls give the widget the chance to remember its old hints; without them the test
    // would pass even if nothing were ever refreshed.
    const QSize before = asked.sizeHint();
    (void)asked.minimumSizeHint();
    apply(asked);
    QCOMPARE(asked.sizeHint(), fresh.sizeHint());
    QCOMPARE(asked.minimumSizeHint(), fresh.minimumSizeHint());
    // Every other change must move the hint, which shows that equality with the fresh widget isn't
    // trivial. "hide show" ends where it began, so its hint may be the same.
    if (change != QLatin1String("hide show"))
        QVERIFY(asked.sizeHint() != before);

    // "hide show" ends in "show", so it counts as visible.
    const bool stripHidden = change.endsWith(QLatin1String("hide"));
    const QSize stack = asked.getStackWidget()->sizeHint();
    // A hidden strip must take no height, which leaves exactly the stack's; a visible one adds at
    // least its own.
    if (stripHidden)
        QCOMPARE(asked.sizeHint().height(), stack.height());
    else
        QVERIFY(asked.sizeHint().height() >= stack.height() + asked.getTabBar()->sizeHint().height());

    // A window laid out around the widget gives it the height it asks.
    asked.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(&asked);
    column->addStretch();
    // Taken before the window is shown, so it is the hint from before any layout. The fixed
    // vertical policy and the stretch below the widget keep the layout from giving it more height
    // than that.
    const QSize wanted = asked.sizeHint();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(asked.height(), wanted.height());
    // The window is destroyed before this widget and would delete it as its child, so it is
    // released first.
    asked.setParent(nullptr);
}

void tst_HXTabWidget::propertiesReachTheBarAndStack()
{
    Fixture f(3);
    // Forms and bindings write the enum by key, as a string.
    QVERIFY(f.tabs.setProperty("tabBarType", QStringLiteral("eEqualWidth")));
    // The single write by name must arrive at three levels: the tab widget, the inner bar and the
    // strip's size policy.
    QCOMPARE(f.tabs.getTabBarType(), TabBarRd::eEqualWidth);
    QCOMPARE(f.tabs.getTabBar()->getTabBarType(), TabBarRd::eEqualWidth);
    QCOMPARE(f.strip()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(f.tabs.property("tabBarType").value<HXTabBar::TabBarType>(), HXTabBar::eEqualWidth);
    const QMetaProperty typeProperty = f.tabs.metaObject()->property(
        f.tabs.metaObject()->indexOfProperty("tabBarType"));
    // The property has to be known as an enum with named keys; otherwise the string written above
    // couldn't be turned into a value, nor the value back into its name.
    QVERIFY(typeProperty.isEnumType());
    QCOMPARE(QByteArray(typeProperty.enumerator().valueToKey(HXTabBar::eEqualWidth)), QByteArray("eEqualWidth"));

    QVERIFY(f.tabs.setProperty("tabsClosable", true));
    QVERIFY(f.strip()->tabsClosable());
    QVERIFY(f.tabs.setProperty("tabMinWidth", 120));
    QCOMPARE(f.strip()->minimumWidth(), 120);
    QVERIFY(f.tabs.setProperty("tabMaxWidth", 400));
    QCOMPARE(f.tabs.getTabMaxWidth(), 400);

    QVERIFY(f.tabs.setProperty("stackedWidgetColor", QColor(Qt::red)));
    QCOMPARE(f.tabs.property("stackedWidgetColor").value<QColor>(), QColor(Qt::red));
    QCOMPARE(f.tabs.getStackWidget()->styleSheet(), QStringLiteral(".QWidget{background-color:#ff0000;}"));

    // The spy starts after the other writes. The fixture left tab 2 current, so setting 0 is one
    // real change and must send one signal.
    QSignalSpy changed(&f.tabs, &HXTabWidget::currentChanged);
    QVERIFY(f.tabs.setProperty("currentIndex", 0));
    QCOMPARE(f.tabs.currentWidget()->objectName(), QStringLiteral("P0"));
    QCOMPARE(f.tabs.getStackWidget()->currentWidget()->objectName(), QStringLiteral("P0"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.tabs.property("count").toInt(), 3);
    QCOMPARE(f.misaligned, QStringList());
}

void tst_HXTabWidget::addPageAsForms_data()
{
    QTest::addColumn<int>("pendingIndex"); // set before the pages, -1 for none
    QTest::addColumn<int>("insertAt");     // the third page's place, -1 to append
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("current"); // the current page's name
    QTest::addColumn<int>("changes");     // currentChanged() while the pages come

    // Pages added this way don't become current as addTab() pages do: the first stays current, so
    // three pages cause a single change.
    QTest::newRow("appended") << -1 << -1 << QStringList{"One", "Two", "P2"} << "P0" << 1;
    // The index is remembered until its page arrives: P0 is current first, then P1 when it is
    // added, which makes two changes.
    QTest::newRow("index set before the pages") << 1 << -1 << QStringList{"One", "Two", "P2"} << "P1" << 2;
    // Three pages never reach index 7, so the remembered index has no effect.
    QTest::newRow("index beyond the pages") << 7 << -1 << QStringList{"One", "Two", "P2"} << "P0" << 1;
    // P2 goes in at 0 and pushes the current page P0 to tab 1. The page shown is the same, so no
    // further change is signalled.
    QTest::newRow("inserted before the current") << -1 << 0 << QStringList{"P2", "One", "Two"} << "P0" << 1;
}

void tst_HXTabWidget::addPageAsForms()
{
    QFETCH(int, pendingIndex);
    QFETCH(int, insertAt);
    QFETCH(QStringList, tabs);
    QFETCH(QString, current);
    QFETCH(int, changes);

    Fixture f(0);
    QSignalSpy changed(&f.tabs, &HXTabWidget::currentChanged);
    // Whoever listens finds the tab's page shown and its caption set.
    QStringList unready;
    // The fixture's own list isn't checked in this test, because captions such as "One" differ
    // from the object names; this receiver compares the pages themselves.
    connect(&f.tabs, &HXTabWidget::currentChanged, this, [&](int i) {
        QWidget *shown = f.tabs.getStackWidget()->currentWidget();
        if (shown != f.tabs.widget(i) || f.tabs.tabText(i).isEmpty())
            unready << QStringLiteral("tab %1").arg(i);
    });
    if (pendingIndex >= 0)
        f.tabs.setCurrentIndex(pendingIndex);
    QWidget *pages[3] = {page(QStringLiteral("P0")), page(QStringLiteral("P1")), page(QStringLiteral("P2"))};
    pages[0]->setWindowTitle(QStringLiteral("One"));
    QCOMPARE(f.tabs.addPage(pages[0]), 0);
    // P1 has no title yet, and in the row with index 1 it becomes current right here. Its caption
    // must already be non-empty, so it falls back on the object name.
    QCOMPARE(f.tabs.addPage(pages[1]), 1);
    // As uic does: the title comes after the page.
    pages[1]->setWindowTitle(QStringLiteral("Two"));
    QCOMPARE(f.tabs.insertPage(insertAt, pages[2]), insertAt < 0 ? 2 : insertAt);
    // A null page is refused with -1 and must leave no tab behind, which the order below confirms.
    QCOMPARE(f.tabs.addPage(nullptr), -1);

    // The third caption is "P2" because that page never got a title and shows its object name.
    QCOMPARE(f.tabOrder(), tabs);
    QCOMPARE(f.tabs.currentWidget()->objectName(), current);
    QCOMPARE(f.tabs.getStackWidget()->currentWidget()->objectName(), current);
    QCOMPARE(changed.count(), changes);
    QCOMPARE(unready, QStringList());

    // The caption follows the title, and the object name while it is empty.
    pages[2]->setObjectName(QStringLiteral("Third"));
    QCOMPARE(f.tabs.tabText(f.tabs.indexOf(pages[2])), QStringLiteral("Third"));
    pages[0]->setWindowTitle(QString());
    QCOMPARE(f.tabs.tabText(f.tabs.indexOf(pages[0])), QStringLiteral("P0"));
    // A page taken out no longer captions a tab.
    const int index = f.tabs.indexOf(pages[0]);
    // The page lives on after its tab is gone. Were its title still followed, "Gone" would end up
    // on some remaining tab.
    f.tabs.removeTab(index);
    const QStringList left = f.tabOrder();
    pages[0]->setWindowTitle(QStringLiteral("Gone"));
    QCOMPARE(f.tabOrder(), left);
    // addTab() pages keep the text given to them.
    QWidget *plain = page(QStringLiteral("plain"));
    f.tabs.addTab(plain, QStringLiteral("Fixed"));
    plain->setWindowTitle(QStringLiteral("Other"));
    // The title is followed only for pages added through addPage() or insertPage(); a caption
    // passed to addTab() stays whatever the page's title does.
    QCOMPARE(f.tabs.tabText(f.tabs.indexOf(plain)), QStringLiteral("Fixed"));
}

QTEST_MAIN(tst_HXTabWidget)
#include "tst_hxtabwidget.moc"
