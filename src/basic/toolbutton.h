// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_TOOLBUTTON_H
#define HXWIDGETS_TOOLBUTTON_H

#include "hxwidgets_global.h"

#include <QToolButton>

QT_BEGIN_NAMESPACE
class QMenu;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

/// A QToolButton of the library's own; the title bar builds its window
/// buttons from it.
///
/// \image html light-basic.png "light theme"
/// \image html dark-basic.png "dark theme"
/// \image html none-basic.png "no theme"
///
/// The gallery's page of small widgets uses it: \ref gallery/pages/basicpage.cpp.
class HXWIDGETS_EXPORT ToolButton : public QToolButton
{
    Q_OBJECT
public:
    /// As QToolButton's constructor.
    explicit ToolButton(QWidget *parent = nullptr);
    ~ToolButton() override;

    /// Connects the menu's aboutToHide() to recover(), then hands the menu to
    /// QToolButton::setMenu(). Hides the base class's non-virtual function.
    void setMenu(QMenu *menu);

public Q_SLOTS:
    /// Called when the button's menu hides; has no effect.
    void recover();

private:
    Q_DISABLE_COPY(ToolButton)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_TOOLBUTTON_H
