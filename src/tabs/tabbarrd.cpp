// SPDX-License-Identifier: MIT
#include "tabbarrd.h"

#include <QResizeEvent>
#include <QScopedValueRollback>

namespace HX {
namespace Widgets {

class TabBarRdPrivate
{
public:
    TabBarRd::TabBarType m_barType = TabBarRd::eDefault;
    int m_tabMinWidth = 0;
    int m_tabMaxWidth = 0;
    // Set while QTabBar measures a tab's minimum, which it does through
    // tabSizeHint().
    bool m_measuringMinimum = false;
};

TabBarRd::TabBarRd(QWidget *parent)
    : QTabBar(parent)
    , d(new TabBarRdPrivate)
{
}

TabBarRd::~TabBarRd() = default;

void TabBarRd::setTabMinWidth(int w)
{
    d->m_tabMinWidth = w;
    setMinimumWidth(w);
}

int TabBarRd::getTabMinWidth() const
{
    return d->m_tabMinWidth;
}

void TabBarRd::setTabMaxWidth(int w)
{
    d->m_tabMaxWidth = w;
    setMaximumWidth(w);
}

int TabBarRd::getTabMaxWidth() const
{
    return d->m_tabMaxWidth;
}

void TabBarRd::setTabBarType(TabBarType type)
{
    d->m_barType = type;
}

TabBarRd::TabBarType TabBarRd::getTabBarType() const
{
    return d->m_barType;
}

QSize TabBarRd::sizeHint() const
{
    QSize hint = QTabBar::sizeHint();
    const bool vertical = shape() == RoundedWest || shape() == RoundedEast || shape() == TriangularWest
                          || shape() == TriangularEast;
    if (d->m_barType != eEqualWidth || vertical)
        return hint;
    // QTabBar's hint is as high as the tallest tab, and an equal-width tab is
    // as high as the strip: left so, a strip in a layout would keep the
    // height it had when it was made, too low for a large font.
    int natural = 0;
    for (int i = 0; i < count(); ++i) {
        if (isTabVisible(i))
            natural = qMax(natural, QTabBar::tabSizeHint(i).height());
    }
    if (natural > 0)
        hint.setHeight(natural);
    return hint;
}

void TabBarRd::resizeEvent(QResizeEvent *event)
{
    // QTabBar lays the tabs out again here, asking tabSizeHint() with the
    // new width.
    QTabBar::resizeEvent(event);
    update();
}

QSize TabBarRd::tabSizeHint(int index) const
{
    const int n = count();
    if (d->m_barType != eEqualWidth || n == 0 || d->m_measuringMinimum)
        return QTabBar::tabSizeHint(index);

    const int w = width();
    int tabWidth = w / n;
    const int remainder = w % n;
    if (remainder > 0 && index == n - 1)
        tabWidth += remainder;
    return QSize(tabWidth, height());
}

QSize TabBarRd::minimumTabSizeHint(int index) const
{
    if (d->m_barType != eEqualWidth)
        return QTabBar::minimumTabSizeHint(index);
    // The equal share is the strip's current width over the tab count. Taken
    // as the minimum, it would hold the strip (and, without scroll buttons,
    // the window around it) at the widest width it ever had. QTabBar's own
    // minimum, with the caption elided, does not depend on that width.
    QSize minimum;
    {
        const QScopedValueRollback<bool> measuring(d->m_measuringMinimum, true);
        minimum = QTabBar::minimumTabSizeHint(index);
    }
    // Never more than the share: QTabBar lays the tabs out between their
    // minimum and their hint, and a larger minimum would break the equal
    // widths on a narrow strip.
    return minimum.boundedTo(tabSizeHint(index));
}

} // namespace Widgets
} // namespace HX
