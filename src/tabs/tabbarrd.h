// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_TABBARRD_H
#define HXWIDGETS_TABBARRD_H

#include "hxwidgets_global.h"

#include <QTabBar>

#include <memory>

namespace HX {
namespace Widgets {

class TabBarRdPrivate;

/// A QTabBar with a bar type and a recorded minimum and maximum width.
///
/// It deliberately declares no meta-object of its own: style sheets,
/// qobject_cast and inherits() see it as a plain QTabBar.
///
/// In the eEqualWidth type every tab gets width() / count() pixels and the
/// last tab also takes the remainder, so the tabs fill the strip exactly; all
/// tabs are as high as the strip.
///
/// \image html light-tabs.png "light theme"
/// \image html dark-tabs.png "dark theme"
/// \image html none-tabs.png "no theme"
///
/// The gallery's page of tabs uses it: \ref gallery/pages/tabspage.cpp.
class HXWIDGETS_EXPORT TabBarRd : public QTabBar
{
public:
    /// How the tabs are sized. The underlying type is int, so that any int
    /// value can be stored.
    enum TabBarType : int {
        eDefault = 0,   ///< tabs sized by QTabBar
        eEqualWidth = 1 ///< tabs share the strip's width equally
    };

    /// A strip of the default type with no recorded widths.
    explicit TabBarRd(QWidget *parent = nullptr);
    ~TabBarRd() override;

    /// Stores \a w and makes it the minimum width of the whole strip (not of
    /// each tab). Not checked.
    void setTabMinWidth(int w);
    /// The width last given to setTabMinWidth(); 0 at first.
    int getTabMinWidth() const;
    /// Stores \a w and makes it the maximum width of the whole strip. Not checked.
    void setTabMaxWidth(int w);
    /// The width last given to setTabMaxWidth(); 0 at first.
    int getTabMaxWidth() const;

    /// Only stores the type; a value other than the enumerators is kept as
    /// given and sizes tabs like eDefault. HXTabBar::setTabBarType() also
    /// adjusts the size policy that the equal-width type needs.
    void setTabBarType(TabBarType type);
    /// The stored type; eDefault at first.
    TabBarType getTabBarType() const;

    /// In the equal-width type the height is the one the tabs would need in
    /// the default type: the tabs are as high as the strip, and asked of them
    /// the strip's height would only repeat itself.
    QSize sizeHint() const override;

protected:
    /// Lays the tabs out for the new width (equal-width tabs follow it) and repaints.
    void resizeEvent(QResizeEvent *event) override;
    /// In the equal-width type the recorded minimum and maximum widths play
    /// no part. On an empty strip it answers like QTabBar (an invalid size).
    QSize tabSizeHint(int index) const override;
    /// In the equal-width type a tab asks at most the minimum it would ask in
    /// the default type (less on a strip too narrow for that), so that the
    /// strip can shrink again after growing.
    QSize minimumTabSizeHint(int index) const override;

private:
    Q_DISABLE_COPY(TabBarRd)

    std::unique_ptr<TabBarRdPrivate> d;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_TABBARRD_H
