#ifndef HXWIDGETS_STYLESHEETWIDGET_H
#define HXWIDGETS_STYLESHEETWIDGET_H

#include "hxwidgets_global.h"

#include <QWidget>

namespace HX {
namespace Widgets {

/// A plain QWidget that paints what a style sheet gives it (background,
/// border, border image), which a QWidget subclass does not do by itself.
class HXWIDGETS_EXPORT StyleSheetWidget : public QWidget
{
    Q_OBJECT
public:
    explicit StyleSheetWidget(QWidget *parent = nullptr);
    ~StyleSheetWidget() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(StyleSheetWidget)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_STYLESHEETWIDGET_H
