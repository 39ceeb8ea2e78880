// SPDX-License-Identifier: MIT
// Tabs: a tab widget with the default bar and one with equal-width tabs,
// each with widgets in the left, centre and right areas of its bar.
#include "gallery.h"

#include <HXWidgets/hxtabbar.h>
#include <HXWidgets/hxtabwidget.h>

#include <QLabel>
#include <QToolButton>
#include <QVariant>
#include <QVBoxLayout>

using namespace HX::Widgets;

namespace {

QWidget *makePage(const QString &text)
{
    // A plain QWidget, so that the tab widget's page colour reaches it.
    auto *page = new QWidget;
    // The stretch after the label takes up the spare height and keeps the text at the top. The
    // page itself has no parent until it is added as a tab.
    auto *layout = new QVBoxLayout(page);
    auto *label = new QLabel(text, page);
    label->setWordWrap(true);
    layout->addWidget(label);
    layout->addStretch();
    return page;
}

QToolButton *areaButton(const QString &text, const QString &tip, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(tip);
    // A style sheet can select the area buttons by this property without touching other tool
    // buttons. It is set before the button is first shown, so no second polish is needed.
    button->setProperty("isGalleryTabAreaButton", true);
    return button;
}

void addTabs(HXTabWidget *tabs, const QStringList &captions, const QString &about)
{
    for (const QString &caption : captions)
        tabs->addTab(makePage(QStringLiteral("%1 — %2").arg(caption, about)), caption);
}

HXTabWidget *makeTabWidget(QWidget *parent, TabBarRd::TabBarType type, const QColor &pageColour)
{
    auto *tabs = new HXTabWidget(parent);
    // The two tab widgets get different object names, so that each can be found or styled apart
    // from the other.
    tabs->setObjectName(type == TabBarRd::eEqualWidth ? QStringLiteral("galleryEqualTabs")
                                                      : QStringLiteral("galleryDefaultTabs"));
    tabs->setTabBarType(type);
    tabs->setTabsClosable(true);
    tabs->setMovable(true);
    tabs->setStackedWidgetColor(pageColour);

    HXTabBar *bar = tabs->getTabBar();
    bar->addLeftWidget(areaButton(QStringLiteral("\u2630"), QStringLiteral("left area"), bar));
    // This button is kept in a variable because it is the one with a click handler, connected
    // further down; the others are there to show their areas.
    QToolButton *add = areaButton(QStringLiteral("+"), QStringLiteral("centre area: adds a tab"), bar);
    bar->addCenterWidget(add);
    bar->addRightWidget(areaButton(QStringLiteral("\u2699"), QStringLiteral("right area"), bar));
    bar->addRightWidget(areaButton(QStringLiteral("?"), QStringLiteral("right area"), bar));
    bar->setRightHLayoutSpace(2);
    bar->setRightLeftVCenter();

    QObject::connect(add, &QToolButton::clicked, tabs, [tabs] {
        // The number comes from the current count, so three tabs give "New 4". If one is closed
        // after that, the next is "New 4" again: captions may repeat and must not serve as keys.
        const QString caption = QStringLiteral("New %1").arg(tabs->count() + 1);
        tabs->addTab(makePage(caption + QStringLiteral(": close it with its cross, drag it along the bar.")),
                     caption);
    });
    return tabs;
}

QWidget *createPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    layout->addWidget(new QLabel(
        QStringLiteral("Default bar: tabs sized by their captions, the right area pushed to the edge"), page));
    HXTabWidget *plain = makeTabWidget(page, TabBarRd::eDefault, QColor(0xe8, 0xf1, 0xfb));
    // The tabs have to be added before setCurrentIndex(1), which picks the second one, "Network
    // settings".
    addTabs(plain, {QStringLiteral("Overview"), QStringLiteral("Network settings"), QStringLiteral("Log")},
            QStringLiteral("pages are plain widgets on a light blue page area; the last tab cannot be closed."));
    plain->setCurrentIndex(1);
    // Both tab widgets get a stretch factor of 1 and so share the spare height equally, while the
    // labels above them take none of it.
    layout->addWidget(plain, 1);

    layout->addWidget(new QLabel(
        QStringLiteral("Equal-width bar: the tabs share the strip, the centre area sits against the right area"),
        page));
    HXTabWidget *equal = makeTabWidget(page, TabBarRd::eEqualWidth, QColor(0xfb, 0xf4, 0xe3));
    addTabs(equal, {QStringLiteral("Inbox"), QStringLiteral("Sent"), QStringLiteral("A much longer caption")},
            QStringLiteral("every tab has the same width whatever its caption."));
    // Equal widths leave the long third caption short of room, so its end is cut and replaced by
    // an ellipsis.
    equal->setElideMode(Qt::ElideRight);
    equal->setCurrentIndex(0);
    layout->addWidget(equal, 1);
    return page;
}

// The empty braces stand where other pages pass their shots() function: this page has no extra
// pictures to take.
const Gallery::Registration registration({QStringLiteral("tabs"), QStringLiteral("Tabs"), 50, &createPage, {}});

} // namespace
