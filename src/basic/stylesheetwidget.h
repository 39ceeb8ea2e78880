// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_STYLESHEETWIDGET_H
#define HXWIDGETS_STYLESHEETWIDGET_H

#include "hxwidgets_global.h"

#include <QWidget>

namespace HX {
namespace Widgets {

/// A plain QWidget that paints what a style sheet gives it (background,
/// border, border image), which a QWidget subclass does not do by itself.
///
/// \image html light-basic.png "light theme"
/// \image html dark-basic.png "dark theme"
/// \image html none-basic.png "no theme"
///
/// The gallery's page of small widgets uses it: \ref gallery/pages/basicpage.cpp.
class HXWIDGETS_EXPORT StyleSheetWidget : public QWidget
{
    Q_OBJECT
public:
    /// A widget that paints nothing until a style sheet gives it something.
    explicit StyleSheetWidget(QWidget *parent = nullptr);
    ~StyleSheetWidget() override;

protected:
    /// Draws the style's widget primitive (QStyle::PE_Widget), through which
    /// style sheets paint.
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(StyleSheetWidget)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_STYLESHEETWIDGET_H
