// SPDX-License-Identifier: MIT
#include "colorwellarray_p.h"

#include <QPainter>

namespace HX {
namespace Widgets {

ColorWellArray::ColorWellArray(int rows, int cols, QRgb *table, QWidget *parent)
    : WellArray(rows, cols, parent)
    , m_table(table)
{
}

ColorWellArray::~ColorWellArray() = default;

void ColorWellArray::mousePressEvent(QMouseEvent *event)
{
    WellArray::mousePressEvent(event);
    m_pressed = true;
}

void ColorWellArray::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_pressed)
        return;
    setSelectedCell(currentRow(), currentColumn());
    m_pressed = false;
}

void ColorWellArray::drawCellContents(QPainter *painter, int row, int col, const QRect &rect)
{
    if (!isValidCell(row, col))
        return;
    // QColor(QRgb) drops the alpha byte: cells always show the colour opaque.
    painter->fillRect(rect, QColor(m_table[col * numRows() + row]));
}

} // namespace Widgets
} // namespace HX
