// SPDX-License-Identifier: MIT
#include "hxtabbar.h"

#include <QtTest>

#include <QLabel>
#include <QStyle>

using HX::Widgets::HXTabBar;
using HX::Widgets::TabBarRd;

namespace {

// The fixed size gives the tests known numbers: three labels take 3 * 40 = 120 pixels of a row,
// and 16 is less than the bar's height of 40, so a label's vertical place can be told. The label
// has no parent until a bar takes it.
QLabel *areaLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setFixedSize(40, 16);
    return label;
}

// A shown bar with three tabs and a widget in each area.
struct Fixture
{
    HXTabBar bar;
    QLabel *left = areaLabel(QStringLiteral("L"));
    QLabel *centre = areaLabel(QStringLiteral("C"));
    QLabel *right = areaLabel(QStringLiteral("R"));

    // The labels exist before this body runs, since the member initialisers create them. Adding a
    // tab makes it current, so the fixture starts on "Third" at index 2; a test that needs a
    // change of tab must first select another one.
    Fixture()
    {
        for (const char *text : {"First", "Second", "Third"})
            bar.addTab(QString::fromLatin1(text));
        bar.addLeftWidget(left);
        bar.addCenterWidget(centre);
        bar.addRightWidget(right);
        // The tests count on this size: at 600 wide, the three labels leave 480 pixels for an
        // expanding strip.
        bar.setWidgetFixedSize(600, 40);
    }

    // Positions are settled only once the bar is laid out, so tests call this before they read any
    // geometry. It returns false when the window isn't exposed in time.
    bool show()
    {
        bar.show();
        return QTest::qWaitForWindowExposed(&bar);
    }

    // The rectangle is in the coordinates of the strip's parent, which the tests compare directly
    // with the labels' positions.
    QRect strip() { return bar.getTabBar()->geometry(); }
};

// Gives one width per tab in tab order, and an empty list for a bar without tabs.
QList<int> tabWidths(QTabBar *bar)
{
    QList<int> widths;
    for (int i = 0; i < bar->count(); ++i)
        widths << bar->tabRect(i).width();
    return widths;
}

} // namespace

// QtTest runs each private slot as a test of its own, and each builds its own bars, so no test
// depends on what another left behind. A slot ending in _data supplies the rows for the test of
// the same name, which then runs once per row.
class tst_HXTabBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowWithDefaultType();
    void equalWidthExpandsTheStripForGood();
    void areaWidgetsSitAtTheBottomUntilCentred();
    void secondCentreWidgetIsIgnored();
    void insertMakesTheLastTabCurrent_data();
    void insertMakesTheLastTabCurrent();
    void relaysClicksOnTabsAndCloseButtons();
    void negativeMaximumWidthIsIgnored();
    void usesScrollButtonsAnswersTheStoredValue();
    void fromColorToStr_data();
    void fromColorToStr();
    void sizeHintFollowsTabsBeforeShown();
    void propertiesByName();
};

void tst_HXTabBar::rowWithDefaultType()
{
    Fixture f;
    QVERIFY(f.show());
    const QRect strip = f.strip();
    QCOMPARE(f.left->x(), 0);
    // QRect::right() is the last pixel inside, hence the + 1 between neighbours: the left label
    // covers 0 to 39 and the strip starts at 40.
    QCOMPARE(strip.x(), f.left->geometry().right() + 1);
    QCOMPARE(strip.width(), f.bar.getTabBar()->sizeHint().width());
    QCOMPARE(f.centre->x(), strip.right() + 1);
    // The stretch pushes the right area to the right edge.
    QCOMPARE(f.right->geometry().right(), f.bar.width() - 1);
    // The strict comparison demands a real gap; without the stretch the right label would start
    // exactly at the centre label's right() + 1.
    QVERIFY(f.right->x() > f.centre->geometry().right() + 1);
    QVERIFY(!f.bar.getTabBar()->drawBase());
}

// The equal-width type turns on the strip's expanding size policy, and going back to the default
// type changes the type and the tab sizes but leaves that policy in place.
void tst_HXTabBar::equalWidthExpandsTheStripForGood()
{
    Fixture f;
    QVERIFY(f.show());

    f.bar.setTabBarType(TabBarRd::eEqualWidth);
    QCOMPARE(f.bar.getTabBarType(), TabBarRd::eEqualWidth);
    QCOMPARE(f.bar.getTabBar()->getTabBarType(), TabBarRd::eEqualWidth);
    // The strip gets what the labels leave, 600 - 120 = 480, which three equal tabs divide into
    // 160 each. The check is repeated while events run, because the new policy takes effect only
    // with the next layout.
    QTRY_COMPARE(f.strip().width(), 600 - 3 * 40);
    // The centre area moves up against the right area.
    QCOMPARE(f.centre->x(), f.strip().right() + 1);
    QCOMPARE(f.right->x(), f.centre->geometry().right() + 1);
    QCOMPARE(tabWidths(f.bar.getTabBar()), QList<int>({160, 160, 160}));

    f.bar.setTabBarType(TabBarRd::eDefault);
    QCOMPARE(f.bar.getTabBar()->getTabBarType(), TabBarRd::eDefault);
    // A new size is needed to show that the strip still expands: at 640 it must grow to 520, while
    // an unchanged 480 could simply be left over from before.
    f.bar.setWidgetFixedSize(640, 40);
    QTRY_COMPARE(f.strip().width(), 640 - 3 * 40);
    QCOMPARE(f.right->x(), f.centre->geometry().right() + 1);
    QCOMPARE(f.bar.getTabBar()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // Tab sizes come from QTabBar again.
    const QList<int> widths = tabWidths(f.bar.getTabBar());
    QCOMPARE(widths.size(), 3);
    QVERIFY2(widths.at(0) != widths.at(1) || widths.at(1) != widths.at(2),
             qPrintable(QStringLiteral("%1 %2 %3").arg(widths.at(0)).arg(widths.at(1)).arg(widths.at(2))));
}

void tst_HXTabBar::areaWidgetsSitAtTheBottomUntilCentred()
{
    Fixture f;
    QVERIFY(f.show());
    // In a bar 40 high the bottom row is 39, so a label 16 high starts at y = 24 here; after
    // centring it starts at (40 - 16) / 2 = 12.
    for (QLabel *label : {f.left, f.centre, f.right})
        QCOMPARE(label->geometry().bottom(), f.bar.height() - 1);

    f.bar.setRightLeftVCenter();
    for (QLabel *label : {f.left, f.centre, f.right})
        QTRY_COMPARE(label->y(), (f.bar.height() - label->height()) / 2);
}

void tst_HXTabBar::secondCentreWidgetIsIgnored()
{
    Fixture f;
    // This label lives on the stack, and a bar that took it would become its parent. The null
    // parent checked below shows that the second call left it alone.
    QLabel second(QStringLiteral("second"));
    f.bar.addCenterWidget(&second);
    QVERIFY(f.show());
    QCOMPARE(second.parentWidget(), nullptr);
    QVERIFY(!second.isVisible());
    QCOMPARE(f.centre->x(), f.strip().right() + 1);
    QVERIFY(f.right->x() > f.centre->geometry().right() + 1);
}

void tst_HXTabBar::insertMakesTheLastTabCurrent_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("returned");
    QTest::addColumn<int>("position"); // where the new tab is after inserting

    // Here the inserted tab and the current one differ: "new" lands at 0, yet the current index
    // must become 3, the tab "c".
    QTest::newRow("at 0") << 0 << 0 << 0;
    QTest::newRow("at 1") << 1 << 1 << 1;
    // With three tabs present both -1 and 9 mean append, so the new tab's index is 3.
    QTest::newRow("append with -1") << -1 << 3 << 3;
    QTest::newRow("past the end") << 9 << 3 << 3;
}

void tst_HXTabBar::insertMakesTheLastTabCurrent()
{
    QFETCH(int, index);
    QFETCH(int, returned);
    QFETCH(int, position);

    for (bool withIcon : {false, true}) {
        HXTabBar bar;
        for (const char *text : {"a", "b", "c"})
            bar.addTab(QString::fromLatin1(text));
        // Selected before the spy starts, so the spy records only what the insertion causes, and
        // so that index 3 is a real change.
        bar.setCurrentIndex(0);
        QSignalSpy spy(&bar, &HXTabBar::currentChanged);
        const int result = withIcon ? bar.insertTab(index, QIcon(), QStringLiteral("new"))
                                    : bar.insertTab(index, QStringLiteral("new"));
        QCOMPARE(result, returned);
        QCOMPARE(bar.count(), 4);
        QCOMPARE(bar.tabText(position), QStringLiteral("new"));
        QCOMPARE(bar.currentIndex(), 3);
        // Checked first because last() needs a non-empty list. Only the last signal is compared,
        // so signals on the way to index 3 are allowed.
        QVERIFY(!spy.isEmpty());
        QCOMPARE(spy.last().at(0).toInt(), 3);
    }

    // From an empty bar the count is exact: each added tab becomes current and sends one signal, 0
    // and then 1.
    HXTabBar bar;
    QSignalSpy spy(&bar, &HXTabBar::currentChanged);
    QCOMPARE(bar.addTab(QStringLiteral("one")), 0);
    QCOMPARE(bar.addTab(QIcon(), QStringLiteral("two")), 1);
    QCOMPARE(bar.currentIndex(), 1);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(spy.at(1).at(0).toInt(), 1);
}

void tst_HXTabBar::relaysClicksOnTabsAndCloseButtons()
{
    Fixture f;
    f.bar.setTabsClosable(true);
    // The fixture leaves tab 2 current, and clicking the current tab changes nothing; starting
    // from 0 makes the click below count as a change.
    f.bar.setCurrentIndex(0);
    QVERIFY(f.show());
    QSignalSpy current(&f.bar, &HXTabBar::currentChanged);
    QSignalSpy close(&f.bar, &HXTabBar::tabCloseRequested);

    TabBarRd *strip = f.bar.getTabBar();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(2).center());
    QCOMPARE(current.size(), 1);
    QCOMPARE(current.at(0).at(0).toInt(), 2);

    // The style decides on which side of a tab the close button sits, and tabButton() returns null
    // for the other side.
    const auto side = static_cast<QTabBar::ButtonPosition>(
        strip->style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, strip));
    QWidget *button = f.bar.tabButton(1, side);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QCOMPARE(close.size(), 1);
    QCOMPARE(close.at(0).at(0).toInt(), 1);
    QCOMPARE(f.bar.count(), 3); // the bar only relays the request
}

void tst_HXTabBar::negativeMaximumWidthIsIgnored()
{
    HXTabBar bar;
    bar.setTabMaxWidth(300);
    bar.setTabMaxWidth(-1);
    // The rejected -1 must leave all three places at 300: the bar's stored value, the strip's
    // stored value and the strip's real maximum width.
    QCOMPARE(bar.getTabMaxWidth(), 300);
    QCOMPARE(bar.getTabBar()->getTabMaxWidth(), 300);
    QCOMPARE(bar.getTabBar()->maximumWidth(), 300);

    // Zero is the boundary: it is accepted and really narrows the strip's maximum to 0; only
    // values below it are ignored.
    bar.setTabMaxWidth(0);
    QCOMPARE(bar.getTabMaxWidth(), 0);
    QCOMPARE(bar.getTabBar()->maximumWidth(), 0);

    bar.setTabMinWidth(50);
    QCOMPARE(bar.getTabMinWidth(), 50);
    QCOMPARE(bar.getTabBar()->minimumWidth(), 50);
}

void tst_HXTabBar::usesScrollButtonsAnswersTheStoredValue()
{
    HXTabBar bar;
    bar.setUsesScrollButtons(false);
    QVERIFY(!bar.getTabBar()->usesScrollButtons());
    // This changes the strip behind the bar's back. The bar still answers false, since it reports
    // what was last set through itself and doesn't ask the strip.
    bar.getTabBar()->setUsesScrollButtons(true);
    QVERIFY(!bar.usesScrollButtons());
    bar.setUsesScrollButtons(true);
    QVERIFY(bar.usesScrollButtons());
}

void tst_HXTabBar::fromColorToStr_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("text");
    // Opaque colours give "#rrggbb"; others put the alpha first as "#aarrggbb", so an alpha of
    // 128, hexadecimal 80, leads in "#80ff0000".
    QTest::newRow("opaque red") << QColor(255, 0, 0) << "#ff0000";
    QTest::newRow("opaque mixed") << QColor(0x12, 0xab, 0x0c) << "#12ab0c";
    QTest::newRow("half transparent") << QColor(255, 0, 0, 128) << "#80ff0000";
    QTest::newRow("transparent") << QColor(0, 0, 0, 0) << "#00000000";
}

void tst_HXTabBar::fromColorToStr()
{
    QFETCH(QColor, color);
    QFETCH(QString, text);
    HXTabBar bar;
    QCOMPARE(bar.fromColorToStr(color), text);
}

// A hint asked before tabs come must not stick: the bar then asks what a bar
// built with those tabs at once asks.
void tst_HXTabBar::sizeHintFollowsTabsBeforeShown()
{
    auto fill = [](HXTabBar &bar) {
        bar.addTab(QStringLiteral("One"));
        bar.addTab(QStringLiteral("Two, with a longer caption"));
        bar.addRightWidget(areaLabel(QStringLiteral("R")));
    };
    // Never asked for a hint until it is filled, so it can't hold an outdated one and serves as
    // the reference.
    HXTabBar fresh;
    fill(fresh);
    HXTabBar asked;
    // Asking now is the point of the test: a hint remembered from the empty bar would make the
    // comparisons below fail.
    const QSize empty = asked.sizeHint();
    (void)asked.minimumSizeHint();
    fill(asked);
    QCOMPARE(asked.sizeHint(), fresh.sizeHint());
    QCOMPARE(asked.minimumSizeHint(), fresh.minimumSizeHint());
    // Without this, two bars that both kept the height of an empty one would still compare equal.
    QVERIFY(asked.sizeHint().height() > empty.height());
}

void tst_HXTabBar::propertiesByName()
{
    HXTabBar bar;
    // setProperty() returns true only for a declared property that takes the value; an undeclared
    // name would become a dynamic property and return false. The check therefore covers the
    // declaration as well as the setter.
    QVERIFY(bar.setProperty("tabBarType", QVariant::fromValue(HXTabBar::eEqualWidth)));
    QCOMPARE(bar.getTabBarType(), TabBarRd::eEqualWidth);
    QCOMPARE(bar.getTabBar()->getTabBarType(), TabBarRd::eEqualWidth);
    QCOMPARE(bar.getTabBar()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // A value outside the enumerators is kept, as by the TabBarRd setter.
    bar.setTabBarType(TabBarRd::TabBarType(5));
    QCOMPARE(bar.property("tabBarType").toInt(), 5);

    QVERIFY(bar.setProperty("tabMaxWidth", 300));
    // The write counts as done even though the setter ignores the value, so the result is true and
    // 300 stays.
    QVERIFY(bar.setProperty("tabMaxWidth", -1));
    QCOMPARE(bar.property("tabMaxWidth").toInt(), 300);
    QCOMPARE(bar.getTabBar()->maximumWidth(), 300);

    // Until a colour is set the property holds an invalid QColor rather than some default colour.
    QVERIFY(!bar.property("widgetColor").value<QColor>().isValid());
    QVERIFY(bar.setProperty("widgetColor", QColor(10, 20, 30)));
    QCOMPARE(bar.property("widgetColor").value<QColor>(), QColor(10, 20, 30));

    QVERIFY(bar.setProperty("tabsClosable", true));
    QVERIFY(bar.getTabBar()->tabsClosable());
    QVERIFY(bar.setProperty("elideMode", QVariant::fromValue(Qt::ElideMiddle)));
    QCOMPARE(bar.getTabBar()->elideMode(), Qt::ElideMiddle);
}

QTEST_MAIN(tst_HXTabBar)
#include "tst_hxtabbar.moc"
