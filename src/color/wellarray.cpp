// SPDX-License-Identifier: MIT
#include "wellarray_p.h"

#include "wellarrayaccessible_p.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>

namespace HX {
namespace Widgets {

namespace {
// Lays out, paints and drives a grid of equal cells with two separate positions, the current cell
// and the selected one. A mouse press or an arrow key goes through setCurrentCell(), and a release
// or Space through setSelectedCell(); both store the position, repaint the old and new cells, then
// signal. cellRect() fixes where a cell lies, and the press and paint handlers invert its
// arithmetic, so a change to the steps or the mirroring has to be made in all three.
// keyboardCell() decides which cell shows the focus and where keys start.
const int Gap = 8;
// The size hint never asks more than this, however many cells there are.
const int MaxHintWidth = 640;
const int MaxHintHeight = 480;
} // namespace

class WellArrayPrivate
{
public:
    WellArrayPrivate(int rows, int cols)
        : nRows(rows)
        , nCols(cols)
    {
    }

    int nRows;
    int nCols;
    int cellW = 28;
    int cellH = 24;
    // A new grid has its first cell current, while -1 below means that nothing is selected yet.
    int curRow = 0;
    int curCol = 0;
    int selRow = -1;
    int selCol = -1;
};

WellArray::WellArray(int rows, int cols, QWidget *parent)
    : QWidget(parent)
    , d(new WellArrayPrivate(rows, cols))
{
    setFocusPolicy(Qt::StrongFocus);
    // The static's initialiser runs once, with the first array built, so further arrays do not
    // install the factory again; the comma expression only gives it a value to store.
    static const bool factory = (QAccessible::installFactory(&WellArrayAccessible::create), true);
    Q_UNUSED(factory)
}

QString WellArray::cellName(int, int) const
{
    return QString();
}

WellArray::~WellArray() = default;

int WellArray::selectedColumn() const
{
    return d->selCol;
}
int WellArray::selectedRow() const
{
    return d->selRow;
}
int WellArray::currentRow() const
{
    return d->curRow;
}
int WellArray::currentColumn() const
{
    return d->curCol;
}
int WellArray::numRows() const
{
    return d->nRows;
}
int WellArray::numCols() const
{
    return d->nCols;
}
int WellArray::cellWidth() const
{
    return d->cellW;
}
int WellArray::cellHeight() const
{
    return d->cellH;
}

bool WellArray::isValidCell(int row, int col) const
{
    return row >= 0 && row < d->nRows && col >= 0 && col < d->nCols;
}

QPoint WellArray::keyboardCell() const
{
    // x is the column, y the row.
    if (isValidCell(d->curRow, d->curCol))
        return QPoint(d->curCol, d->curRow);
    if (isValidCell(d->selRow, d->selCol))
        return QPoint(d->selCol, d->selRow);
    return QPoint(0, 0);
}

QRect WellArray::cellRect(int row, int col) const
{
    if (!isValidCell(row, col))
        return QRect();
    // With 8 columns of 28 pixels, column 1 starts at 36 left to right. Mirrored, column 0 starts
    // at 7 * 28 = 196 and column 7 at 0.
    const int x = isRightToLeft() ? (d->nCols - 1 - col) * d->cellW : col * (d->cellW + Gap);
    return QRect(x, row * (d->cellH + Gap), d->cellW, d->cellH);
}

void WellArray::setCurrentCell(int row, int col)
{
    // One negative coordinate clears both, so a half-valid pair such as (-1, 3) is never stored.
    if (row < 0 || col < 0)
        row = col = -1;
    // Compared after clearing, so that repeating a negative position is no change.
    if (row == d->curRow && col == d->curCol)
        return;
    // Taken before the position is overwritten, since the old cell must be repainted too. For a
    // position outside the grid the rectangle is empty and update() does nothing.
    const QRect old = cellRect(d->curRow, d->curCol);
    d->curRow = row;
    d->curCol = col;
    update(old);
    update(cellRect(row, col));
    // The cell the keyboard works on changed: screen readers follow it.
    if (hasFocus()) {
        const QPoint cell = keyboardCell();
        QAccessibleEvent event(this, QAccessible::Focus);
        // Row-major, the same numbering as WellArrayAccessible::indexOfCell(); the two must agree
        // or the wrong cell is announced.
        event.setChild(cell.y() * d->nCols + cell.x());
        QAccessible::updateAccessibility(&event);
    }
    emit currentChanged(row, col);
}

void WellArray::setSelectedCell(int row, int col)
{
    if (row < 0 || col < 0)
        row = col = -1;
    // Unlike setCurrentCell() there is no early return for an unchanged position: picking the
    // selected cell again has to emit selected() again.
    const QRect old = cellRect(d->selRow, d->selCol);
    d->selRow = row;
    d->selCol = col;
    update(old);
    update(cellRect(row, col));
    if (row != -1)
        emit selected(row, col);
}

QSize WellArray::sizeHint() const
{
    ensurePolished();
    return QSize(qMin((d->cellW + Gap) * (d->nCols - 1), MaxHintWidth),
                 qMin((d->cellH + Gap) * (d->nRows - 1), MaxHintHeight));
}

void WellArray::drawCell(QPainter *painter, int row, int col, const QRect &rect)
{
    const int frameWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);

    QStyleOptionFrame frame;
    frame.rect = rect;
    frame.palette = palette();
    frame.lineWidth = frameWidth;
    frame.midLineWidth = 1;
    frame.state = QStyle::State_Enabled | QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, painter, this);

    // QPoint holds the column as x and the row as y, as keyboardCell() returns them.
    if (hasFocus() && QPoint(col, row) == keyboardCell()) {
        QStyleOptionFocusRect focus;
        focus.rect = rect;
        focus.palette = palette();
        focus.state = QStyle::State_FocusAtBorder;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
    }

    // The inside is inset by the frame on each side: a frame width of 2 leaves 24 x 20 of a 28 x
    // 24 cell. It is painted last, over whatever the frame and focus rectangle drew there.
    drawCellContents(painter, row, col, rect.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth));
}

void WellArray::drawCellContents(QPainter *painter, int, int, const QRect &rect)
{
    painter->fillRect(rect, Qt::white);
    painter->setPen(Qt::black);
    painter->drawLine(rect.topLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomLeft());
}

void WellArray::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    const int row = pos.y() / (d->cellH + Gap);
    // Each step includes the gap after the cell, so a press in a gap counts for the cell before
    // it: x = 30 gives 30 / 36 = column 0. Mirrored, with 8 columns, x = 230 gives 7 - 8 = -1,
    // which clears the current cell; left to right, a press past the last column keeps its too
    // large number.
    const int col = isRightToLeft() ? d->nCols - 1 - pos.x() / d->cellW : pos.x() / (d->cellW + Gap);
    setCurrentCell(row, col);
}

void WellArray::mouseReleaseEvent(QMouseEvent *)
{
    // The release position is not looked at: what gets selected is the cell that is current,
    // normally the one the press chose.
    setSelectedCell(d->curRow, d->curCol);
}

void WellArray::keyPressEvent(QKeyEvent *event)
{
    // keyboardCell() answers (0, 0) even for an empty grid, so without this check Space would
    // select a cell that does not exist.
    if (d->nRows <= 0 || d->nCols <= 0) {
        event->ignore();
        return;
    }
    // With no current cell the keys start from the cell the focus rectangle
    // marks; a step that the grid's edge stops still enters the grid there.
    const bool entering = !isValidCell(d->curRow, d->curCol);
    const QPoint from = keyboardCell();
    int row = from.y();
    int col = from.x();
    switch (event->key()) {
    case Qt::Key_Space:
        // Current first, then selected, then activated(), so that a receiver of activated() finds
        // both positions already on this cell.
        setCurrentCell(row, col);
        setSelectedCell(row, col);
        emit activated(row, col);
        break;
    case Qt::Key_Left:
        if (col > 0)
            --col;
        break;
    case Qt::Key_Up:
        if (row > 0)
            --row;
        break;
    case Qt::Key_Right:
        if (col < d->nCols - 1)
            ++col;
        break;
    case Qt::Key_Down:
        if (row < d->nRows - 1)
            ++row;
        break;
    default:
        // Ignored keys travel on to the parent widget, which may have its own use for them.
        event->ignore();
        return;
    }
    // Space has already set the current cell. With none current and nothing selected, Left stays
    // on (0, 0), yet entering makes that cell current.
    if (event->key() != Qt::Key_Space && (entering || QPoint(col, row) != from))
        setCurrentCell(row, col);
    event->accept();
}

void WellArray::paintEvent(QPaintEvent *event)
{
    const QRect r = event->rect();
    const int stepX = d->cellW + Gap;
    const int stepY = d->cellH + Gap;

    int colFirst, colLast;
    if (isRightToLeft()) {
        colFirst = d->nCols - 1 - (r.x() + r.width()) / d->cellW;
        colLast = d->nCols - 1 - r.x() / d->cellW;
    } else {
        colFirst = r.x() / stepX;
        // x + width is one past the last exposed pixel, so one extra column may be included: x =
        // 40 and width 50 give columns 40 / 36 = 1 to 90 / 36 = 2.
        colLast = (r.x() + r.width()) / stepX;
    }
    int rowFirst = r.y() / stepY;
    int rowLast = (r.y() + r.height()) / stepY;

    if (colLast < 0 || colLast >= d->nCols)
        colLast = d->nCols - 1;
    if (rowLast < 0 || rowLast >= d->nRows)
        rowLast = d->nRows - 1;
    // The mirrored layout's empty strip gives negative first columns; those
    // cells do not exist.
    colFirst = qMax(colFirst, 0);
    // When the exposed area lies wholly below the grid, rowFirst stays greater than the limited
    // rowLast and the loop draws nothing.
    rowFirst = qMax(rowFirst, 0);

    QPainter painter(this);
    for (int row = rowFirst; row <= rowLast; ++row) {
        for (int col = colFirst; col <= colLast; ++col)
            drawCell(&painter, row, col, cellRect(row, col));
    }
}

} // namespace Widgets
} // namespace HX
