// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_WELLARRAY_P_H
#define HXWIDGETS_WELLARRAY_P_H

#include "hxwidgets_global.h"

#include <QWidget>

#include <memory>

namespace HX {
namespace Widgets {

class WellArrayPrivate;

/// A grid of equal cells with 8-pixel gaps between them, a current cell moved
/// by the mouse and the arrow keys, and a selected cell. Each cell is painted
/// as a sunken frame; subclasses paint the inside through drawCellContents().
///
/// In a right-to-left layout the columns are mirrored and packed without the
/// horizontal gap, which leaves an empty strip at the left of a widget sized
/// for the left-to-right grid.
///
/// Positions outside the grid can reach currentChanged() and selected() (a
/// press below or beside the grid); receivers must check them with
/// isValidCell() before using them as indexes.
///
/// The keyboard reaches the grid also while no cell is current: the focus
/// rectangle then marks the entry cell (the selected cell, or the first
/// one), the arrow keys move on from it (or make it current at the grid's
/// edge) and Space makes it current and selects it. Space on a cell emits
/// activated() as well.
///
/// Screen readers see a table whose children are the cells, named by
/// cellName() (WellArrayAccessible); moving the current cell while the
/// array has the focus tells them which cell has it.
class HXWIDGETS_AUTOTEST_EXPORT WellArray : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int selectedColumn READ selectedColumn)
    Q_PROPERTY(int selectedRow READ selectedRow)
public:
    explicit WellArray(int rows, int cols, QWidget *parent = nullptr);
    ~WellArray() override;

    int selectedColumn() const;
    int selectedRow() const;
    int currentRow() const;
    int currentColumn() const;
    int numRows() const;
    int numCols() const;
    int cellWidth() const;
    int cellHeight() const;

    bool isValidCell(int row, int col) const;
    /// The cell the keyboard works on: the current cell when it lies in the
    /// grid, otherwise the selected one when it does, otherwise (0, 0).
    QPoint keyboardCell() const;
    /// The rectangle of a cell in widget coordinates; empty for a position
    /// outside the grid.
    QRect cellRect(int row, int col) const;

    /// Moves the current cell. A negative row or column clears it to (-1, -1);
    /// positions beyond the grid are stored as given. Emits currentChanged()
    /// only when the current cell actually changes.
    virtual void setCurrentCell(int row, int col);
    /// Selects a cell (a negative row or column clears the selection) and
    /// emits selected() unless the selection was cleared, also when the cell
    /// was selected already.
    virtual void setSelectedCell(int row, int col);

    QSize sizeHint() const override;

    /// What a screen reader calls cell (row, col); empty here.
    virtual QString cellName(int row, int col) const;

Q_SIGNALS:
    void selected(int row, int col);
    void currentChanged(int row, int col);
    /// Space picked the cell (row, col), which is now current and selected.
    void activated(int row, int col);

protected:
    virtual void drawCell(QPainter *painter, int row, int col, const QRect &rect);
    /// Paints the inside of a cell: white with both diagonals in black.
    virtual void drawCellContents(QPainter *painter, int row, int col, const QRect &rect);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(WellArray)
    std::unique_ptr<WellArrayPrivate> d;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_WELLARRAY_P_H
