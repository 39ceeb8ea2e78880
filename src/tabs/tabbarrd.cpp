#include "tabbarrd.h"

#include <QResizeEvent>

namespace HX {
namespace Widgets {

TabBarRd::TabBarRd(QWidget *parent)
    : QTabBar(parent)
{
}

TabBarRd::~TabBarRd() = default;

void TabBarRd::setTabMinWidth(int w)
{
    m_tabMinWidth = w;
    setMinimumWidth(w);
}

int TabBarRd::getTabMinWidth() const
{
    return m_tabMinWidth;
}

void TabBarRd::setTabMaxWidth(int w)
{
    m_tabMaxWidth = w;
    setMaximumWidth(w);
}

int TabBarRd::getTabMaxWidth() const
{
    return m_tabMaxWidth;
}

void TabBarRd::setTabBarType(TabBarType type)
{
    m_barType = type;
}

TabBarRd::TabBarType TabBarRd::getTabBarType() const
{
    return m_barType;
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
    if (m_barType != eEqualWidth || n == 0)
        return QTabBar::tabSizeHint(index);

    const int w = width();
    int tabWidth = w / n;
    const int remainder = w % n;
    if (remainder > 0 && index == n - 1)
        tabWidth += remainder;
    return QSize(tabWidth, height());
}

} // namespace Widgets
} // namespace HX
