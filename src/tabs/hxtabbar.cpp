#include "hxtabbar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QVariant>

namespace HX {
namespace Widgets {

HXTabBar::HXTabBar(QWidget *parent)
    : QFrame(parent)
{
    // Spies and queued connections on tabBarTypeChanged() need the enum
    // known by its name.
    qRegisterMetaType<TabBarType>("HX::Widgets::HXTabBar::TabBarType");
    initUi();
}

HXTabBar::~HXTabBar() = default;

void HXTabBar::initUi()
{
    m_tabBar = new TabBarRd(this);
    m_tabBar->setDrawBase(false);
    m_tabBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_usesScrollButtons = m_tabBar->usesScrollButtons();

    m_leftLayout = new QHBoxLayout;
    m_rightLayout = new QHBoxLayout;
    m_centerLayout = new QHBoxLayout;

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(m_leftLayout);
    row->addWidget(m_tabBar);
    row->addLayout(m_centerLayout);
    m_stretchSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    row->addItem(m_stretchSpacer);
    row->addLayout(m_rightLayout);
    setLayout(row);

    connect(m_tabBar, &QTabBar::currentChanged, this, &HXTabBar::slot_currIndexChanged);
    connect(m_tabBar, &QTabBar::tabCloseRequested, this, &HXTabBar::slot_tabClosed);
}

void HXTabBar::slot_currIndexChanged(int index)
{
    emit currentChanged(index);
}

void HXTabBar::slot_tabClosed(int index)
{
    emit tabCloseRequested(index);
}

TabBarRd *HXTabBar::getTabBar()
{
    return m_tabBar;
}

void HXTabBar::addLeftWidget(QWidget *widget)
{
    if (!widget)
        return;
    m_leftWidgets.append(widget);
    m_leftLayout->addWidget(widget);
    m_leftLayout->setAlignment(widget, Qt::AlignRight | Qt::AlignBottom);
}

void HXTabBar::addRightWidget(QWidget *widget)
{
    if (!widget)
        return;
    m_rightWidgets.append(widget);
    m_rightLayout->addWidget(widget);
    m_rightLayout->setAlignment(widget, Qt::AlignRight | Qt::AlignBottom);
}

void HXTabBar::addCenterWidget(QWidget *widget)
{
    // A null widget would take the one centre place.
    if (!widget || !m_centerWidgets.isEmpty())
        return;
    m_centerWidgets.append(widget);
    m_centerLayout->addWidget(widget);
    m_centerLayout->setAlignment(widget, Qt::AlignRight | Qt::AlignBottom);
}

void HXTabBar::setLeftHLayoutSpace(int space)
{
    m_leftSpace = space;
    m_leftLayout->setSpacing(space);
}

void HXTabBar::setRightHLayoutSpace(int space)
{
    m_rightSpace = space;
    m_rightLayout->setSpacing(space);
}

void HXTabBar::setCenterHLayoutSpace(int space)
{
    m_centerSpace = space;
    m_centerLayout->setSpacing(space);
}

void HXTabBar::setRightLeftVCenter()
{
    QLayout *row = layout();
    row->setAlignment(m_leftLayout, Qt::AlignVCenter);
    row->setAlignment(m_rightLayout, Qt::AlignVCenter);
    row->setAlignment(m_centerLayout, Qt::AlignVCenter);
}

void HXTabBar::setTabBarType(TabBarRd::TabBarType type)
{
    if (type == TabBarRd::eEqualWidth) {
        m_tabBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_stretchSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Preferred);
        layout()->invalidate();
    }
    const bool changed = m_barType != type;
    m_barType = type;
    m_tabBar->setTabBarType(type);
    if (changed)
        Q_EMIT tabBarTypeChanged(TabBarType(type));
}

void HXTabBar::setTabBarType(TabBarType type)
{
    setTabBarType(TabBarRd::TabBarType(type));
}

TabBarRd::TabBarType HXTabBar::getTabBarType() const
{
    return m_barType;
}

HXTabBar::TabBarType HXTabBar::tabBarType() const
{
    return TabBarType(m_barType);
}

void HXTabBar::setTabMinWidth(int w)
{
    const bool changed = m_tabMinWidth != w;
    m_tabMinWidth = w;
    m_tabBar->setTabMinWidth(w);
    if (changed)
        Q_EMIT tabMinWidthChanged(w);
}

int HXTabBar::getTabMinWidth() const
{
    return m_tabMinWidth;
}

void HXTabBar::setTabMaxWidth(int w)
{
    if (w < 0)
        return;
    const bool changed = m_tabMaxWidth != w;
    m_tabMaxWidth = w;
    m_tabBar->setTabMaxWidth(w);
    if (changed)
        Q_EMIT tabMaxWidthChanged(w);
}

int HXTabBar::getTabMaxWidth() const
{
    return m_tabMaxWidth;
}

void HXTabBar::setWidgetFixedSize(int w, int h)
{
    setFixedSize(w, h);
}

void HXTabBar::setWidgetColor(QColor color)
{
    const bool changed = m_widgetColor != color;
    m_widgetColor = color;
    if (changed)
        Q_EMIT widgetColorChanged(color);
}

QColor HXTabBar::widgetColor() const
{
    return m_widgetColor;
}

QString HXTabBar::fromColorToStr(QColor color)
{
    return QVariant(color).toString();
}

int HXTabBar::insertTab(int index, const QString &text)
{
    const int inserted = m_tabBar->insertTab(index, text);
    m_tabBar->setCurrentIndex(m_tabBar->count() - 1);
    return inserted;
}

int HXTabBar::insertTab(int index, const QIcon &icon, const QString &text)
{
    const int inserted = m_tabBar->insertTab(index, icon, text);
    m_tabBar->setCurrentIndex(m_tabBar->count() - 1);
    return inserted;
}

int HXTabBar::addTab(const QString &text)
{
    return insertTab(-1, text);
}

int HXTabBar::addTab(const QIcon &icon, const QString &text)
{
    return insertTab(-1, icon, text);
}

bool HXTabBar::usesScrollButtons() const
{
    return m_usesScrollButtons;
}

void HXTabBar::setUsesScrollButtons(bool b)
{
    const bool changed = m_usesScrollButtons != b;
    m_usesScrollButtons = b;
    m_tabBar->setUsesScrollButtons(b);
    if (changed)
        Q_EMIT usesScrollButtonsChanged(b);
}

namespace {

// Until a bar is first shown, a change of its strip (tabs added, renamed, a
// new icon size) reaches neither the strip's place in the row nor the row:
// both answer with the size they cached earlier. Shown, they hear of every
// change themselves.
void refreshHintsWhileHidden(const QWidget *bar, QTabBar *strip)
{
    if (bar->isVisible())
        return;
    strip->updateGeometry();
    if (QLayout *row = bar->layout())
        row->invalidate();
}

} // namespace

QSize HXTabBar::sizeHint() const
{
    refreshHintsWhileHidden(this, m_tabBar);
    return QWidget::sizeHint();
}

QSize HXTabBar::minimumSizeHint() const
{
    refreshHintsWhileHidden(this, m_tabBar);
    return QWidget::minimumSizeHint();
}

void HXTabBar::removeTab(int index) { m_tabBar->removeTab(index); }
void HXTabBar::moveTab(int from, int to) { m_tabBar->moveTab(from, to); }
bool HXTabBar::isTabEnabled(int index) const { return m_tabBar->isTabEnabled(index); }
void HXTabBar::setTabEnabled(int index, bool enabled) { m_tabBar->setTabEnabled(index, enabled); }
QString HXTabBar::tabText(int index) const { return m_tabBar->tabText(index); }
void HXTabBar::setTabText(int index, const QString &text) { m_tabBar->setTabText(index, text); }
QColor HXTabBar::tabTextColor(int index) const { return m_tabBar->tabTextColor(index); }
void HXTabBar::setTabTextColor(int index, const QColor &color) { m_tabBar->setTabTextColor(index, color); }
QIcon HXTabBar::tabIcon(int index) const { return m_tabBar->tabIcon(index); }
void HXTabBar::setTabIcon(int index, const QIcon &icon) { m_tabBar->setTabIcon(index, icon); }
Qt::TextElideMode HXTabBar::elideMode() const { return m_tabBar->elideMode(); }
void HXTabBar::setElideMode(Qt::TextElideMode mode) { m_tabBar->setElideMode(mode); }
QString HXTabBar::tabToolTip(int index) const { return m_tabBar->tabToolTip(index); }
void HXTabBar::setTabToolTip(int index, const QString &tip) { m_tabBar->setTabToolTip(index, tip); }
QVariant HXTabBar::tabData(int index) const { return m_tabBar->tabData(index); }
void HXTabBar::setTabData(int index, const QVariant &data) { m_tabBar->setTabData(index, data); }
QRect HXTabBar::tabRect(int index) const { return m_tabBar->tabRect(index); }
int HXTabBar::tabAt(const QPoint &pos) const { return m_tabBar->tabAt(pos); }
int HXTabBar::currentIndex() const { return m_tabBar->currentIndex(); }
void HXTabBar::setCurrentIndex(int index) { m_tabBar->setCurrentIndex(index); }
int HXTabBar::count() const { return m_tabBar->count(); }
QSize HXTabBar::iconSize() const { return m_tabBar->iconSize(); }
void HXTabBar::setIconSize(const QSize &size) { m_tabBar->setIconSize(size); }
bool HXTabBar::tabsClosable() const { return m_tabBar->tabsClosable(); }
void HXTabBar::setTabsClosable(bool closable) { m_tabBar->setTabsClosable(closable); }
QWidget *HXTabBar::tabButton(int index, QTabBar::ButtonPosition position) const { return m_tabBar->tabButton(index, position); }
void HXTabBar::setTabButton(int index, QTabBar::ButtonPosition position, QWidget *button) { m_tabBar->setTabButton(index, position, button); }
bool HXTabBar::expanding() const { return m_tabBar->expanding(); }
void HXTabBar::setExpanding(bool enabled) { m_tabBar->setExpanding(enabled); }
bool HXTabBar::autoHide() const { return m_tabBar->autoHide(); }
void HXTabBar::setAutoHide(bool hide) { m_tabBar->setAutoHide(hide); }
bool HXTabBar::isMovable() const { return m_tabBar->isMovable(); }
void HXTabBar::setMovable(bool movable) { m_tabBar->setMovable(movable); }

} // namespace Widgets
} // namespace HX
