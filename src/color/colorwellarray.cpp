// SPDX-License-Identifier: MIT
#include "colorwellarray_p.h"

#include <QCoreApplication>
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

QString ColorWellArray::cellName(int row, int col) const
{
    if (!isValidCell(row, col))
        return QString();
    const QRgb rgb = m_table[col * numRows() + row];
    // In the dialog's context: the dialog's catalogues translate it.
    return QCoreApplication::translate("HX::Widgets::ColorDialog", "红 %1，绿 %2，蓝 %3")
        .arg(qRed(rgb))
        .arg(qGreen(rgb))
        .arg(qBlue(rgb));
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
