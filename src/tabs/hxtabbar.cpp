// SPDX-License-Identifier: MIT
#include "hxtabbar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QSpacerItem>
#include <QVariant>

namespace HX {
namespace Widgets {

// Frames a TabBarRd strip in a row that also holds widgets to its left, just after it and at the
// far right. Calls about tabs go straight to the strip, and its signals come back through two
// slots that emit the bar's own. For the bar type, the width limits, the scroll buttons and the
// colour, a copy is kept in the private object, and a setter signals only when that copy changes.
// Size hints are refreshed before they are answered while the bar is not visible.
class HXTabBarPrivate
{
public:
    TabBarRd *m_tabBar = nullptr;
    QWidget *m_centerWidget = nullptr;
    QHBoxLayout *m_leftLayout = nullptr;
    QHBoxLayout *m_rightLayout = nullptr;
    QHBoxLayout *m_centerLayout = nullptr;
    QSpacerItem *m_stretchSpacer = nullptr;
    QColor m_widgetColor;
    bool m_usesScrollButtons = false;
    int m_tabMaxWidth = 0;
    int m_tabMinWidth = 0;
    TabBarRd::TabBarType m_barType = TabBarRd::eDefault;
};

HXTabBar::HXTabBar(QWidget *parent)
    : QFrame(parent)
    , d(new HXTabBarPrivate)
{
    // Spies and queued connections on tabBarTypeChanged() need the enum
    // known by its name.
    qRegisterMetaType<TabBarType>("HX::Widgets::HXTabBar::TabBarType");
    initUi();
}

HXTabBar::~HXTabBar() = default;

void HXTabBar::initUi()
{
    d->m_tabBar = new TabBarRd(this);
    d->m_tabBar->setDrawBase(false);
    // Fixed across, the strip keeps to its size hint and leaves the spare width to the spacer
    // after the centre widgets.
    d->m_tabBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The copy starts from the strip's own setting, so the first setUsesScrollButtons() call
    // compares with the real value.
    d->m_usesScrollButtons = d->m_tabBar->usesScrollButtons();

    d->m_leftLayout = new QHBoxLayout;
    d->m_rightLayout = new QHBoxLayout;
    d->m_centerLayout = new QHBoxLayout;

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(d->m_leftLayout);
    row->addWidget(d->m_tabBar);
    row->addLayout(d->m_centerLayout);
    // This is the one expanding item in the row, so it pushes the right widgets to the far edge.
    // The row owns it; the pointer is kept because setTabBarType() resizes it later.
    d->m_stretchSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum);
    row->addItem(d->m_stretchSpacer);
    row->addLayout(d->m_rightLayout);
    setLayout(row);

    connect(d->m_tabBar, &QTabBar::currentChanged, this, &HXTabBar::slot_currIndexChanged);
    connect(d->m_tabBar, &QTabBar::tabCloseRequested, this, &HXTabBar::slot_tabClosed);
}

void HXTabBar::slot_currIndexChanged(int index)
{
    emit currentChanged(index);
}

// Only the request is passed on: the tab stays until removeTab() is called.
void HXTabBar::slot_tabClosed(int index)
{
    emit tabCloseRequested(index);
}

// Gives out the strip itself. A width, type or scroll button setting made directly on it bypasses
// the copies kept here, so the bar's getter keeps the old value and no change signal is sent.
TabBarRd *HXTabBar::getTabBar()
{
    return d->m_tabBar;
}

void HXTabBar::addLeftWidget(QWidget *widget)
{
    if (!widget)
        return;
    d->m_leftLayout->addWidget(widget);
    // The alignment can be set only once the widget is in the layout, so this follows addWidget().
    // It keeps the widget at its preferred size on the bottom edge instead of stretching it.
    d->m_leftLayout->setAlignment(widget, Qt::AlignRight | Qt::AlignBottom);
}

void HXTabBar::addRightWidget(QWidget *widget)
{
    if (!widget)
        return;
    d->m_rightLayout->addWidget(widget);
    d->m_rightLayout->setAlignment(widget, Qt::AlignRight | Qt::AlignBottom);
}

void HXTabBar::addCenterWidget(QWidget *widget)
{
    // A null widget would take the one centre place.
    if (!widget || d->m_centerWidget)
        return;
    // The pointer marks the place as taken, so the first widget stays and later calls do nothing.
    d->m_centerWidget = widget;
    d->m_centerLayout->addWidget(widget);
    d->m_centerLayout->setAlignment(widget, Qt::AlignRight | Qt::AlignBottom);
}

void HXTabBar::setLeftHLayoutSpace(int space)
{
    d->m_leftLayout->setSpacing(space);
}

void HXTabBar::setRightHLayoutSpace(int space)
{
    d->m_rightLayout->setSpacing(space);
}

void HXTabBar::setCenterHLayoutSpace(int space)
{
    d->m_centerLayout->setSpacing(space);
}

// Centres the three groups in the row's height instead of letting them fill it: a group 24 pixels
// high in a row of 40 starts at 8. The bottom alignment of the widgets then counts within their
// group only.
void HXTabBar::setRightLeftVCenter()
{
    QLayout *row = layout();
    row->setAlignment(d->m_leftLayout, Qt::AlignVCenter);
    row->setAlignment(d->m_rightLayout, Qt::AlignVCenter);
    row->setAlignment(d->m_centerLayout, Qt::AlignVCenter);
}

void HXTabBar::setTabBarType(TabBarRd::TabBarType type)
{
    if (type == TabBarRd::eEqualWidth) {
        d->m_tabBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // With the spacer at a fixed zero width, the strip alone takes the spare width. The row
        // has cached the spacer's old size, hence the invalidate() that follows.
        d->m_stretchSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Preferred);
        layout()->invalidate();
    }
    // Compared before the copy is overwritten. The signal goes out last, so a listener that reads
    // the type back gets the new one.
    const bool changed = d->m_barType != type;
    d->m_barType = type;
    d->m_tabBar->setTabBarType(type);
    if (changed)
        Q_EMIT tabBarTypeChanged(TabBarType(type));
}

// Converts between the two enums by number, so their values have to agree.
void HXTabBar::setTabBarType(TabBarType type)
{
    setTabBarType(TabBarRd::TabBarType(type));
}

TabBarRd::TabBarType HXTabBar::getTabBarType() const
{
    return d->m_barType;
}

HXTabBar::TabBarType HXTabBar::tabBarType() const
{
    return TabBarType(d->m_barType);
}

void HXTabBar::setTabMinWidth(int w)
{
    const bool changed = d->m_tabMinWidth != w;
    d->m_tabMinWidth = w;
    d->m_tabBar->setTabMinWidth(w);
    if (changed)
        Q_EMIT tabMinWidthChanged(w);
}

int HXTabBar::getTabMinWidth() const
{
    return d->m_tabMinWidth;
}

void HXTabBar::setTabMaxWidth(int w)
{
    // A negative width leaves everything as it was: after 200, a call with -1 still reads 200 and
    // sends no signal. Zero is accepted.
    if (w < 0)
        return;
    const bool changed = d->m_tabMaxWidth != w;
    d->m_tabMaxWidth = w;
    d->m_tabBar->setTabMaxWidth(w);
    if (changed)
        Q_EMIT tabMaxWidthChanged(w);
}

int HXTabBar::getTabMaxWidth() const
{
    return d->m_tabMaxWidth;
}

void HXTabBar::setWidgetFixedSize(int w, int h)
{
    setFixedSize(w, h);
}

void HXTabBar::setWidgetColor(QColor color)
{
    const bool changed = d->m_widgetColor != color;
    d->m_widgetColor = color;
    if (changed)
        Q_EMIT widgetColorChanged(color);
}

QColor HXTabBar::widgetColor() const
{
    return d->m_widgetColor;
}

QString HXTabBar::fromColorToStr(QColor color)
{
    // An opaque colour gives "#rrggbb" and any other "#aarrggbb": pure red is "#ff0000", and with
    // an alpha of 128 it is "#80ff0000".
    return QVariant(color).toString();
}

int HXTabBar::insertTab(int index, const QString &text)
{
    const int inserted = d->m_tabBar->insertTab(index, text);
    d->m_tabBar->setCurrentIndex(d->m_tabBar->count() - 1);
    return inserted;
}

int HXTabBar::insertTab(int index, const QIcon &icon, const QString &text)
{
    const int inserted = d->m_tabBar->insertTab(index, icon, text);
    d->m_tabBar->setCurrentIndex(d->m_tabBar->count() - 1);
    return inserted;
}

int HXTabBar::addTab(const QString &text)
{
    // QTabBar appends for an index out of range, and insertTab() then selects the last tab, which
    // is the new one: with two tabs there already, the new tab gets index 2 and becomes current.
    return insertTab(-1, text);
}

int HXTabBar::addTab(const QIcon &icon, const QString &text)
{
    return insertTab(-1, icon, text);
}

bool HXTabBar::usesScrollButtons() const
{
    return d->m_usesScrollButtons;
}

void HXTabBar::setUsesScrollButtons(bool b)
{
    const bool changed = d->m_usesScrollButtons != b;
    d->m_usesScrollButtons = b;
    // Passed on even when the value is unchanged, because an explicit setting stops QTabBar from
    // following the style's default.
    d->m_tabBar->setUsesScrollButtons(b);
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
    refreshHintsWhileHidden(this, d->m_tabBar);
    // QWidget's answer comes from the layout; QFrame's own sizeHint() would know only the frame
    // width.
    return QWidget::sizeHint();
}

// Refreshes for itself, since a parent layout may ask for the minimum without asking for
// sizeHint() first.
QSize HXTabBar::minimumSizeHint() const
{
    refreshHintsWhileHidden(this, d->m_tabBar);
    return QWidget::minimumSizeHint();
}

void HXTabBar::removeTab(int index)
{
    d->m_tabBar->removeTab(index);
}
// The current tab stays current when it moves: with three tabs and the first one current, moving 0
// to 2 makes the current index 2, and currentChanged() reports it.
void HXTabBar::moveTab(int from, int to)
{
    d->m_tabBar->moveTab(from, to);
}
bool HXTabBar::isTabEnabled(int index) const
{
    return d->m_tabBar->isTabEnabled(index);
}
void HXTabBar::setTabEnabled(int index, bool enabled)
{
    d->m_tabBar->setTabEnabled(index, enabled);
}
QString HXTabBar::tabText(int index) const
{
    return d->m_tabBar->tabText(index);
}
void HXTabBar::setTabText(int index, const QString &text)
{
    d->m_tabBar->setTabText(index, text);
}
QColor HXTabBar::tabTextColor(int index) const
{
    return d->m_tabBar->tabTextColor(index);
}
void HXTabBar::setTabTextColor(int index, const QColor &color)
{
    d->m_tabBar->setTabTextColor(index, color);
}
QIcon HXTabBar::tabIcon(int index) const
{
    return d->m_tabBar->tabIcon(index);
}
void HXTabBar::setTabIcon(int index, const QIcon &icon)
{
    d->m_tabBar->setTabIcon(index, icon);
}
Qt::TextElideMode HXTabBar::elideMode() const
{
    return d->m_tabBar->elideMode();
}
void HXTabBar::setElideMode(Qt::TextElideMode mode)
{
    d->m_tabBar->setElideMode(mode);
}
QString HXTabBar::tabToolTip(int index) const
{
    return d->m_tabBar->tabToolTip(index);
}
void HXTabBar::setTabToolTip(int index, const QString &tip)
{
    d->m_tabBar->setTabToolTip(index, tip);
}
QVariant HXTabBar::tabData(int index) const
{
    return d->m_tabBar->tabData(index);
}
void HXTabBar::setTabData(int index, const QVariant &data)
{
    d->m_tabBar->setTabData(index, data);
}
// The rectangle is in the strip's coordinates, as is the point tabAt() takes. With left widgets 30
// pixels wide, x = 50 in the bar is x = 20 in the strip.
QRect HXTabBar::tabRect(int index) const
{
    return d->m_tabBar->tabRect(index);
}
int HXTabBar::tabAt(const QPoint &pos) const
{
    return d->m_tabBar->tabAt(pos);
}
// Gives -1 while there are no tabs.
int HXTabBar::currentIndex() const
{
    return d->m_tabBar->currentIndex();
}
void HXTabBar::setCurrentIndex(int index)
{
    d->m_tabBar->setCurrentIndex(index);
}
int HXTabBar::count() const
{
    return d->m_tabBar->count();
}
QSize HXTabBar::iconSize() const
{
    return d->m_tabBar->iconSize();
}
void HXTabBar::setIconSize(const QSize &size)
{
    d->m_tabBar->setIconSize(size);
}
bool HXTabBar::tabsClosable() const
{
    return d->m_tabBar->tabsClosable();
}
void HXTabBar::setTabsClosable(bool closable)
{
    d->m_tabBar->setTabsClosable(closable);
}
QWidget *HXTabBar::tabButton(int index, QTabBar::ButtonPosition position) const
{
    return d->m_tabBar->tabButton(index, position);
}
// The strip becomes the button's parent; a button it replaces is hidden, not deleted.
void HXTabBar::setTabButton(int index, QTabBar::ButtonPosition position, QWidget *button)
{
    d->m_tabBar->setTabButton(index, position, button);
}
bool HXTabBar::expanding() const
{
    return d->m_tabBar->expanding();
}
void HXTabBar::setExpanding(bool enabled)
{
    d->m_tabBar->setExpanding(enabled);
}
bool HXTabBar::autoHide() const
{
    return d->m_tabBar->autoHide();
}
// Hides the strip alone when it has fewer than two tabs; the widgets beside it stay.
void HXTabBar::setAutoHide(bool hide)
{
    d->m_tabBar->setAutoHide(hide);
}
bool HXTabBar::isMovable() const
{
    return d->m_tabBar->isMovable();
}
// Once the user can drag tabs, an index kept by a caller may come to mean another tab; the strip's
// tabMoved() tells of each move.
void HXTabBar::setMovable(bool movable)
{
    d->m_tabBar->setMovable(movable);
}

} // namespace Widgets
} // namespace HX
