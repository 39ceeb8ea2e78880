// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_COLORWELLARRAY_P_H
#define HXWIDGETS_COLORWELLARRAY_P_H

#include "wellarray_p.h"

#include <QRgb>

namespace HX {
namespace Widgets {

/// A WellArray whose cells show colours from a table kept by its owner. Cell
/// (row, col) shows entry col * numRows() + row, always opaque. The table must
/// hold numRows() * numCols() entries and outlive the array; the owner writes
/// into it directly and repaints the cell with update(cellRect(row, col)).
///
/// Unlike WellArray, a release selects only after a press on this array.
class HXWIDGETS_AUTOTEST_EXPORT ColorWellArray : public WellArray
{
public:
    ColorWellArray(int rows, int cols, QRgb *table, QWidget *parent = nullptr);
    ~ColorWellArray() override;

    /// The cell's colour in words, in the colour dialog's language: "红 255，绿 0，蓝 0".
    QString cellName(int row, int col) const override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void drawCellContents(QPainter *painter, int row, int col, const QRect &rect) override;

private:
    Q_DISABLE_COPY(ColorWellArray)
    QRgb *m_table;
    bool m_pressed = false;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_COLORWELLARRAY_P_H
