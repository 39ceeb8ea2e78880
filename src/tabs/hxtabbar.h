// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_HXTABBAR_H
#define HXWIDGETS_HXTABBAR_H

#include "hxwidgets_global.h"
#include "tabbarrd.h"

#include <QColor>
#include <QFrame>
#include <QList>

#include <memory>

QT_BEGIN_NAMESPACE
class QHBoxLayout;
class QSpacerItem;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

class HXTabBarPrivate;

/// A tab strip (a TabBarRd) in a row between widget areas:
///
///     [left area][strip][centre area][stretch][right area]
///
/// With the default bar type the strip takes its own size hint and the
/// stretch pushes the right area to the right edge. Most QTabBar operations
/// are forwarded to the strip; the strip's currentChanged() and
/// tabCloseRequested() are relayed.
///
/// The settings are properties too (tabBarType, tabMinWidth, tabMaxWidth,
/// tabsClosable, currentIndex, widgetColor, usesScrollButtons, movable,
/// autoHide, expanding, elideMode, iconSize), so that forms and bindings set
/// them by name.
///
/// \image html light-tabs.png "light theme"
/// \image html dark-tabs.png "dark theme"
/// \image html none-tabs.png "no theme"
///
/// The gallery's page of tabs uses it: \ref gallery/pages/tabspage.cpp.
class HXWIDGETS_EXPORT HXTabBar : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(TabBarType tabBarType READ tabBarType WRITE setTabBarType NOTIFY tabBarTypeChanged)
    Q_PROPERTY(int tabMinWidth READ getTabMinWidth WRITE setTabMinWidth NOTIFY tabMinWidthChanged)
    Q_PROPERTY(int tabMaxWidth READ getTabMaxWidth WRITE setTabMaxWidth NOTIFY tabMaxWidthChanged)
    Q_PROPERTY(bool tabsClosable READ tabsClosable WRITE setTabsClosable)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(QColor widgetColor READ widgetColor WRITE setWidgetColor NOTIFY widgetColorChanged)
    Q_PROPERTY(
        bool usesScrollButtons READ usesScrollButtons WRITE setUsesScrollButtons NOTIFY usesScrollButtonsChanged)
    Q_PROPERTY(bool movable READ isMovable WRITE setMovable)
    Q_PROPERTY(bool autoHide READ autoHide WRITE setAutoHide)
    Q_PROPERTY(bool expanding READ expanding WRITE setExpanding)
    Q_PROPERTY(Qt::TextElideMode elideMode READ elideMode WRITE setElideMode)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)
public:
    /// TabBarRd's bar types, under a name the meta-object system knows:
    /// TabBarRd has no meta-object, so its own enum cannot be a property
    /// type. The values are the same; either enum is accepted by the setters.
    enum TabBarType { eDefault = TabBarRd::eDefault, eEqualWidth = TabBarRd::eEqualWidth };
    Q_ENUM(TabBarType)

    /// An empty bar of the default type with empty widget areas.
    explicit HXTabBar(QWidget *parent = nullptr);
    ~HXTabBar() override;

    /// The strip itself.
    TabBarRd *getTabBar();

    /// Adds \a widget to the left area, aligned right and bottom in it. Area
    /// widgets are never removed again.
    void addLeftWidget(QWidget *widget);
    /// Adds \a widget to the right area, aligned right and bottom in it.
    void addRightWidget(QWidget *widget);
    /// The centre area holds one widget: every call after the first is ignored.
    void addCenterWidget(QWidget *widget);

    /// Spacing between the widgets of the left area.
    void setLeftHLayoutSpace(int space);
    /// Spacing between the widgets of the right area.
    void setRightHLayoutSpace(int space);
    /// Spacing in the centre area.
    void setCenterHLayoutSpace(int space);
    /// Centres the three areas vertically in the row.
    void setRightLeftVCenter();

    /// eEqualWidth makes the strip take all the free width (the centre area
    /// then sits against the right area). That is for good: setting another
    /// type afterwards only changes the stored type, the strip keeps
    /// expanding.
    void setTabBarType(TabBarRd::TabBarType type);
    /// As setTabBarType(TabBarRd::TabBarType).
    void setTabBarType(TabBarType type);
    /// The bar type last set; eDefault at first.
    TabBarRd::TabBarType getTabBarType() const;
    /// getTabBarType() as the property's type.
    TabBarType tabBarType() const;
    /// The minimum width of the whole strip, not of each tab.
    void setTabMinWidth(int w);
    /// The strip's minimum width last set; 0 at first.
    int getTabMinWidth() const;
    /// The maximum width of the whole strip, not of each tab. A negative \a w
    /// is ignored: nothing is stored or applied.
    void setTabMaxWidth(int w);
    /// The strip's maximum width last set; 0 (no limit stored) at first.
    int getTabMaxWidth() const;

    /// Fixes the size of the whole bar, areas included.
    void setWidgetFixedSize(int w, int h);
    /// Only stored: the tab bar draws nothing with it.
    void setWidgetColor(QColor color);
    /// The colour last given to setWidgetColor(); invalid until then.
    QColor widgetColor() const;
    /// "#rrggbb" for an opaque colour, "#aarrggbb" otherwise.
    QString fromColorToStr(QColor color);

    /// Inserts a tab and then makes the *last* tab current, which is the
    /// inserted one only for an append. Returns the strip's index of the new tab.
    int insertTab(int index, const QString &text);
    /// As insertTab(int, const QString &), with an icon.
    int insertTab(int index, const QIcon &icon, const QString &text);
    /// Appends a tab and makes it current.
    int addTab(const QString &text);
    /// As addTab(const QString &), with an icon.
    int addTab(const QIcon &icon, const QString &text);

    /// The value last given to setUsesScrollButtons(), even if the strip's own
    /// setting was changed since through getTabBar().
    bool usesScrollButtons() const;
    /// Whether the strip shows scroll buttons when its tabs do not fit.
    void setUsesScrollButtons(bool b);

    /// Calls the QTabBar function of the same name on the strip (getTabBar())
    /// and behaves exactly as it does.
    ///@{
    void removeTab(int index);
    void moveTab(int from, int to);
    bool isTabEnabled(int index) const;
    void setTabEnabled(int index, bool enabled);
    QString tabText(int index) const;
    void setTabText(int index, const QString &text);
    QColor tabTextColor(int index) const;
    void setTabTextColor(int index, const QColor &color);
    QIcon tabIcon(int index) const;
    void setTabIcon(int index, const QIcon &icon);
    Qt::TextElideMode elideMode() const;
    void setElideMode(Qt::TextElideMode mode);
    QString tabToolTip(int index) const;
    void setTabToolTip(int index, const QString &tip);
    QVariant tabData(int index) const;
    void setTabData(int index, const QVariant &data);
    QRect tabRect(int index) const;
    int tabAt(const QPoint &pos) const;
    int currentIndex() const;
    void setCurrentIndex(int index);
    int count() const;
    QSize iconSize() const;
    void setIconSize(const QSize &size);
    bool tabsClosable() const;
    void setTabsClosable(bool closable);
    QWidget *tabButton(int index, QTabBar::ButtonPosition position) const;
    void setTabButton(int index, QTabBar::ButtonPosition position, QWidget *button);
    bool expanding() const;
    void setExpanding(bool enabled);
    bool autoHide() const;
    void setAutoHide(bool hide);
    bool isMovable() const;
    void setMovable(bool movable);
    ///@}

    /// The strip with the widget areas, as they are now even before the bar
    /// was first shown.
    QSize sizeHint() const override;
    /// As sizeHint(), from the parts' minimum size hints.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    /// The strip's current tab changed.
    void currentChanged(int index);
    /// A tab's close button was clicked; the bar itself closes nothing.
    void tabCloseRequested(int index);
    /// The setting of the same name, stored here, changed through its setter.
    ///@{
    void tabBarTypeChanged(HX::Widgets::HXTabBar::TabBarType type);
    void tabMinWidthChanged(int width);
    void tabMaxWidthChanged(int width);
    void usesScrollButtonsChanged(bool uses);
    void widgetColorChanged(const QColor &color);
    ///@}

private Q_SLOTS:
    void slot_currIndexChanged(int index);
    void slot_tabClosed(int index);

private:
    Q_DISABLE_COPY(HXTabBar)
    void initUi();

    std::unique_ptr<HXTabBarPrivate> d;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_HXTABBAR_H
