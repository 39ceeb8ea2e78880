// SPDX-License-Identifier: MIT
#include "tabbarrd.h"

#include <QtTest>

#include <QTabBar>
#include <QVBoxLayout>

using HX::Widgets::TabBarRd;

namespace {

// Checks how a TabBarRd sizes its tabs, as a widget that still looks like a plain QTabBar to the
// meta-object system. In equal-width mode the strip is split into whole-pixel shares regardless of
// caption, while other type values must give the widths of a QTabBar. Slots ending in _data supply
// rows that the slot of the same name fetches and runs once per row. Measurements are taken after
// the window is exposed, since tab rectangles depend on a finished layout.
QList<int> tabWidths(const QTabBar &bar)
{
    QList<int> widths;
    for (int i = 0; i < bar.count(); ++i)
        widths << bar.tabRect(i).width();
    return widths;
}

void addTabs(QTabBar &bar, const QStringList &texts)
{
    for (const QString &text : texts)
        bar.addTab(text);
}

} // namespace

class tst_TabBarRd : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void seenAsPlainTabBar();
    void equalWidthShares_data();
    void equalWidthShares();
    void otherTypesSizeLikeQTabBar_data();
    void otherTypesSizeLikeQTabBar();
    void widthsBoundTheWholeStrip();
    void equalWidthStripTakesTheHeightItsTabsNeed_data();
    void equalWidthStripTakesTheHeightItsTabsNeed();
};

void tst_TabBarRd::seenAsPlainTabBar()
{
    TabBarRd bar;
    // Compares addresses, so this holds only while TabBarRd has no meta-object of its own; adding
    // Q_OBJECT to it would break the check.
    QCOMPARE(bar.metaObject(), &QTabBar::staticMetaObject);
    QCOMPARE(bar.getTabBarType(), TabBarRd::eDefault);
    QCOMPARE(bar.getTabMinWidth(), 0);
    QCOMPARE(bar.getTabMaxWidth(), 0);
}

void tst_TabBarRd::equalWidthShares_data()
{
    QTest::addColumn<int>("stripWidth");
    QTest::addColumn<int>("stripHeight");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QList<int>>("widths");

    QTest::newRow("99 / 3") << 99 << 30 << 3 << QList<int>{33, 33, 33};
    // 100 / 3 gives 33, and the last tab takes the rest: 100 - 2 * 33 = 34.
    QTest::newRow("100 / 3") << 100 << 30 << 3 << QList<int>{33, 33, 34};
    QTest::newRow("101 / 3") << 101 << 40 << 3 << QList<int>{33, 33, 35};
    QTest::newRow("one tab") << 77 << 30 << 1 << QList<int>{77};
    // 2 / 3 truncates to 0, so the whole strip falls to the last tab.
    QTest::newRow("narrower than the tabs") << 2 << 30 << 3 << QList<int>{0, 0, 2};
}

void tst_TabBarRd::equalWidthShares()
{
    QFETCH(int, stripWidth);
    QFETCH(int, stripHeight);
    QFETCH(int, tabs);
    QFETCH(QList<int>, widths);

    QWidget window;
    // Declared after its parent, so it is destroyed first and detaches itself; in the reverse
    // order the window would delete a stack object.
    TabBarRd bar(&window);
    bar.setTabBarType(TabBarRd::eEqualWidth);
    // Long and short captions: the shares must not follow the text.
    addTabs(bar, QStringList{"A rather long caption", "B", "Third"}.mid(0, tabs));
    window.resize(400, 100);
    bar.setGeometry(0, 0, 300, stripHeight);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(bar.tabRect(0).width(), 300 / tabs);

    // The shares follow a resize of the strip.
    bar.setGeometry(0, 0, stripWidth, stripHeight);
    QCOMPARE(tabWidths(bar), widths);
    // Running left edge: tabs must touch without gaps or overlap. For 100 / 3 it goes 0, 33, 66
    // and ends at 100, the strip width.
    int x = 0;
    for (int i = 0; i < tabs; ++i) {
        const QRect r = bar.tabRect(i);
        QCOMPARE(r.height(), stripHeight);
        QCOMPARE(r.x(), x);
        x += r.width();
    }
    QCOMPARE(x, stripWidth);
}

void tst_TabBarRd::otherTypesSizeLikeQTabBar_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("eDefault") << int(TabBarRd::eDefault);
    // Values outside the enum are why the column holds an int.
    QTest::newRow("unknown 5") << 5;
    QTest::newRow("unknown -1") << -1;
}

void tst_TabBarRd::otherTypesSizeLikeQTabBar()
{
    QFETCH(int, type);

    QWidget window;
    TabBarRd bar(&window);
    QTabBar plain(&window);
    // Equal-width mode is set first so that leaving it again is covered too.
    bar.setTabBarType(TabBarRd::eEqualWidth);
    bar.setTabBarType(static_cast<TabBarRd::TabBarType>(type));
    QCOMPARE(int(bar.getTabBarType()), type);
    const QStringList texts{"A rather long caption", "B", "Third"};
    for (QTabBar *b : {static_cast<QTabBar *>(&bar), &plain}) {
        // Expanding tabs would stretch to fill the 600 pixels and hide their natural widths.
        b->setExpanding(false);
        addTabs(*b, texts);
    }
    window.resize(800, 100);
    bar.setGeometry(0, 0, 600, 30);
    plain.setGeometry(0, 40, 600, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QList<int> widths = tabWidths(bar);
    QCOMPARE(widths, tabWidths(plain));
    // Guards against both strips agreeing merely because all tabs are equally wide.
    QVERIFY(widths.at(0) > widths.at(1));
}

void tst_TabBarRd::widthsBoundTheWholeStrip()
{
    TabBarRd bar;
    bar.setTabBarType(TabBarRd::eEqualWidth);
    bar.addTab(QStringLiteral("one"));
    bar.addTab(QStringLiteral("two"));
    bar.setTabMinWidth(120);
    bar.setTabMaxWidth(150);
    QCOMPARE(bar.getTabMinWidth(), 120);
    QCOMPARE(bar.getTabMaxWidth(), 150);
    QCOMPARE(bar.minimumWidth(), 120);
    QCOMPARE(bar.maximumWidth(), 150);
    // 140 lies between the bounds, so the resize is not clamped, and two tabs get 70 each, well
    // under the minimum of 120.
    bar.resize(140, 30);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Each tab takes its share of the strip, not the recorded widths.
    QTRY_COMPARE(tabWidths(bar), QList<int>({70, 70}));
}

void tst_TabBarRd::equalWidthStripTakesTheHeightItsTabsNeed_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("laterPixelSize"); // 0: the font stays
    QTest::newRow("small font") << 12 << 0;
    QTest::newRow("large font") << 30 << 0;
    QTest::newRow("font grows after showing") << 12 << 30;
}

void tst_TabBarRd::equalWidthStripTakesTheHeightItsTabsNeed()
{
    QFETCH(int, pixelSize);
    QFETCH(int, laterPixelSize);

    // Beside a plain strip with the same tabs, in a layout that gives each
    // strip the height it asks for.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new TabBarRd;
    auto *plain = new QTabBar;
    bar->setTabBarType(TabBarRd::eEqualWidth);
    for (QTabBar *b : {static_cast<QTabBar *>(bar), plain}) {
        addTabs(*b, QStringList{"First", "Second", "Third"});
        layout->addWidget(b);
    }
    // Absorbs the spare height, leaving the strips at their preferred one.
    layout->addStretch();
    QFont font = window.font();
    font.setPixelSize(pixelSize);
    // Children without a font of their own inherit the window's, so one call reaches both strips.
    window.setFont(font);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (laterPixelSize) {
        font.setPixelSize(laterPixelSize);
        window.setFont(font);
    }

    // A font change reaches the layout through posted events, so the height may settle only after
    // a few event loop passes.
    QTRY_COMPARE(bar->height(), plain->height());
    QCOMPARE(bar->tabRect(0).height(), bar->height());
    QCOMPARE(bar->tabRect(0).width(), bar->width() / 3);
}

QTEST_MAIN(tst_TabBarRd)
#include "tst_tabbarrd.moc"
