// SPDX-License-Identifier: MIT
#include "stylesheetwidget.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace HX {
namespace Widgets {

StyleSheetWidget::StyleSheetWidget(QWidget *parent)
    : QWidget(parent)
{
}

StyleSheetWidget::~StyleSheetWidget() = default;

void StyleSheetWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QStyleOption option;
    // Copies the widget's rect, palette and state, so that rules for states such as :disabled can
    // match.
    option.initFrom(this);
    QPainter painter(this);
    // The last argument lets the style sheet find this widget's rules; the option alone does not
    // identify it.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

} // namespace Widgets
} // namespace HX
