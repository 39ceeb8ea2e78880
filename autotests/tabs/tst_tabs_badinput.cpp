// SPDX-License-Identifier: MIT
#include "hxtabbar.h"
#include "hxtabwidget.h"
#include "tabbarrd.h"

#include <QLabel>
#include <QStackedWidget>
#include <QtTest>

#include <climits>
#include <functional>
#include <memory>

using namespace HX::Widgets;

namespace {

// Three tabs "a", "b", "c" on pages named the same, the second current.
struct ThreeTabs
{
    HXTabWidget tabs;
    QLabel *pages[3];
    ThreeTabs()
    {
        const char *names[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            pages[i] = new QLabel(QLatin1String(names[i]));
            pages[i]->setObjectName(QLatin1String(names[i]));
            tabs.addTab(pages[i], QLatin1String(names[i]));
        }
        tabs.setCurrentIndex(1);
    }
    // Tab texts in order, each followed by the name of the page at that index.
    QString state() const
    {
        QStringList parts;
        for (int i = 0; i < tabs.count(); ++i) {
            QWidget *page = tabs.widget(i);
            parts << tabs.tabText(i) + QLatin1Char('/') + (page ? page->objectName() : QStringLiteral("-"));
        }
        QWidget *current = tabs.currentWidget();
        return parts.join(QLatin1Char(' ')) + QStringLiteral(" current ") + QString::number(tabs.currentIndex())
               + QLatin1Char('/') + (current ? current->objectName() : QStringLiteral("-"));
    }
};

using Operation = std::function<void(ThreeTabs &)>;

} // namespace

Q_DECLARE_METATYPE(Operation)

class tst_TabsBadInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabWidgetOperations_data();
    void tabWidgetOperations();
    void nullAreaWidgetsAreIgnored();
    void degenerateSizesAndWidths_data();
    void degenerateSizesAndWidths();
};

void tst_TabsBadInput::tabWidgetOperations_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("state");
    const QString unchanged = QStringLiteral("a/a b/b c/c current 1/b");

    for (int index : {-1, INT_MIN, 3, INT_MAX}) {
        const QByteArray i = QByteArray::number(index);
        QTest::newRow("removeTab " + i) << Operation([index](ThreeTabs &t) { t.tabs.removeTab(index); }) << unchanged;
        QTest::newRow("setCurrentIndex " + i)
            << Operation([index](ThreeTabs &t) { t.tabs.setCurrentIndex(index); }) << unchanged;
        QTest::newRow("setTabText " + i)
            << Operation([index](ThreeTabs &t) { t.tabs.setTabText(index, QStringLiteral("x")); }) << unchanged;
        QTest::newRow("close request " + i)
            << Operation([index](ThreeTabs &t) { t.tabs.slot_tabCloseRequested(index); }) << unchanged;
        QTest::newRow("setTabEnabled " + i)
            << Operation([index](ThreeTabs &t) { t.tabs.setTabEnabled(index, false); }) << unchanged;
        QTest::newRow("setTabData " + i)
            << Operation([index](ThreeTabs &t) { t.tabs.setTabData(index, 7); }) << unchanged;
        // Past either end, the page and its tab are both appended, and the
        // new last tab becomes current as after any insertion.
        QTest::newRow("insertTab " + i) << Operation([index](ThreeTabs &t) {
            auto *page = new QLabel;
            page->setObjectName(QStringLiteral("d"));
            t.tabs.insertTab(index, page, QStringLiteral("d"));
        }) << QStringLiteral("a/a b/b c/c d/d current 3/d");
    }
    QTest::newRow("addTab without a page")
        << Operation([](ThreeTabs &t) { QCOMPARE(t.tabs.addTab(nullptr, QStringLiteral("x")), -1); }) << unchanged;
    QTest::newRow("insertTab without a page")
        << Operation([](ThreeTabs &t) { QCOMPARE(t.tabs.insertTab(0, nullptr, QStringLiteral("x")), -1); })
        << unchanged;
    QTest::newRow("setCurrentWidget null")
        << Operation([](ThreeTabs &t) { t.tabs.setCurrentWidget(nullptr); }) << unchanged;
    QTest::newRow("setCurrentWidget of a stranger") << Operation([](ThreeTabs &t) {
        QLabel stranger;
        t.tabs.setCurrentWidget(&stranger);
    }) << unchanged;
    // The stack moves a page it holds already to the end; its old tab goes.
    QTest::newRow("the same page added twice")
        << Operation([](ThreeTabs &t) { t.tabs.addTab(t.pages[0], QStringLiteral("again")); })
        << QStringLiteral("b/b c/c again/a current 2/a");
    QTest::newRow("every tab removed, then more removals") << Operation([](ThreeTabs &t) {
        for (int i = 0; i < 5; ++i)
            t.tabs.removeTab(0);
    }) << QStringLiteral(" current -1/-");
}

// Each operation with an index, a page or a widget that is not there either
// does what the table says or leaves tabs, pages and the current tab alone;
// tabs and pages stay in step.
void tst_TabsBadInput::tabWidgetOperations()
{
    QFETCH(Operation, operation);
    QFETCH(QString, state);
    ThreeTabs t;
    t.tabs.resize(300, 200);
    t.tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&t.tabs));
    operation(t);
    QCOMPARE(t.state(), state);
    QCOMPARE(t.tabs.getStackWidget()->count(), t.tabs.count());
    QCOMPARE(t.tabs.getStackWidget()->currentWidget(), t.tabs.currentWidget());
    QCOMPARE(t.tabs.widget(-1), nullptr);
    QCOMPARE(t.tabs.widget(INT_MAX), nullptr);
    QCOMPARE(t.tabs.indexOf(nullptr), -1);
    QCOMPARE(t.tabs.tabText(-1), QString());
}

void tst_TabsBadInput::nullAreaWidgetsAreIgnored()
{
    HXTabBar bar;
    bar.addLeftWidget(nullptr);
    bar.addRightWidget(nullptr);
    bar.addCenterWidget(nullptr);
    // The null centre widget took no place: the first real one is taken.
    auto *centre = new QLabel(QStringLiteral("centre"));
    bar.addCenterWidget(centre);
    QCOMPARE(centre->parentWidget(), &bar);
    bar.addTab(QStringLiteral("t"));
    bar.setRightLeftVCenter();
    bar.resize(300, 40);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QVERIFY(centre->isVisible());
}

void tst_TabsBadInput::degenerateSizesAndWidths_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("type");
    for (int type : {0, 1}) {
        const char *kind = type ? "equal" : "default";
        QTest::addRow("%s, 0x0", kind) << QSize(0, 0) << 0 << 0 << type;
        QTest::addRow("%s, 1x1", kind) << QSize(1, 1) << 0 << 0 << type;
        QTest::addRow("%s, huge minimum", kind) << QSize(300, 100) << INT_MAX << 0 << type;
        QTest::addRow("%s, negative minimum", kind) << QSize(300, 100) << INT_MIN << 0 << type;
        QTest::addRow("%s, huge maximum", kind) << QSize(300, 100) << 0 << INT_MAX << type;
    }
}

// Tab widgets squeezed to nothing, or told absurd tab widths, lay out and
// paint; no tab is wider than the strip in the equal-width mode, none negative.
void tst_TabsBadInput::degenerateSizesAndWidths()
{
    QFETCH(QSize, size);
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    QFETCH(int, type);
    QWidget window;
    window.resize(400, 200);
    auto *tabs = new HXTabWidget(&window);
    tabs->setTabBarType(TabBarRd::TabBarType(type));
    tabs->setTabsClosable(true);
    for (int i = 0; i < 5; ++i)
        tabs->addTab(new QLabel(QStringLiteral("page")), QStringLiteral("tab %1").arg(i));
    tabs->setTabMinWidth(minWidth);
    tabs->setTabMaxWidth(maxWidth);
    tabs->setMinimumSize(0, 0);
    tabs->setFixedSize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(tabs->size(), size);
    QCOMPARE(tabs->grab().size(), size);
    TabBarRd *strip = tabs->getTabBar()->getTabBar();
    for (int i = 0; i < strip->count(); ++i) {
        QVERIFY(strip->tabRect(i).width() >= 0);
        if (type == TabBarRd::eEqualWidth)
            QVERIFY(strip->tabRect(i).width() <= qMax(strip->width(), 0));
    }
    tabs->setCurrentIndex(4);
    QCOMPARE(tabs->currentWidget(), tabs->widget(4));
}

QTEST_MAIN(tst_TabsBadInput)
#include "tst_tabs_badinput.moc"
