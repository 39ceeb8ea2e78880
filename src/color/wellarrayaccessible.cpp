// SPDX-License-Identifier: MIT
#include "wellarrayaccessible_p.h"

#include "wellarray_p.h"

#include <QPointer>

namespace HX {
namespace Widgets {

namespace {

// One cell of the grid; it holds no state of its own but its place.
class CellAccessible : public QAccessibleInterface
{
public:
    CellAccessible(WellArray *array, int row, int col)
        : m_array(array)
        , m_row(row)
        , m_col(col)
    {
    }

    // A client may hold a cell longer than the array lives; the QPointer is null by then and the
    // cell reports itself invalid.
    bool isValid() const override { return m_array && m_array->isValidCell(m_row, m_col); }
    // A cell is not backed by a QObject, so Qt cannot tie its lifetime to one; WellArrayAccessible
    // deletes it by id instead.
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_array.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        // The conditional applies to the whole && test: other text kinds, and a cell whose array
        // is gone, give an empty string.
        return t == QAccessible::Name && m_array ? m_array->cellName(m_row, m_col) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!m_array)
            return QRect();
        const QRect cell = m_array->cellRect(m_row, m_col);
        // Accessibility rectangles are in screen coordinates; only the corner needs mapping, the
        // size carries over.
        return QRect(m_array->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!m_array)
            return state;
        state.focusable = true;
        state.selectable = true;
        // Uses keyboardCell() rather than the current cell, so the focus reported is the one the
        // focus rectangle shows, also while no cell is current.
        state.focused = m_array->hasFocus() && m_array->keyboardCell() == QPoint(m_col, m_row);
        state.selected = m_array->selectedRow() == m_row && m_array->selectedColumn() == m_col;
        state.invisible = !m_array->isVisible();
        return state;
    }

private:
    QPointer<WellArray> m_array;
    int m_row;
    int m_col;
};

} // namespace

WellArrayAccessible::WellArrayAccessible(WellArray *array)
    : QAccessibleWidget(array, QAccessible::Table)
{
}

WellArrayAccessible::~WellArrayAccessible()
{
    // The hash holds ids, not pointers. The interfaces belong to QAccessible's registry, which
    // would keep the cells after the table is gone if they were not deleted here.
    for (QAccessible::Id id : qAsConst(m_cells))
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface *WellArrayAccessible::create(const QString &className, QObject *object)
{
    // Qt tries the class names up the inheritance chain, so subclasses arrive here under this name
    // as well. The name must match the meta-object's, namespaces included.
    if (className == QLatin1String("HX::Widgets::WellArray") && object && object->isWidgetType())
        return new WellArrayAccessible(static_cast<WellArray *>(object));
    return nullptr;
}

WellArray *WellArrayAccessible::array() const
{
    // The cast relies on the constructor, which accepts nothing but a WellArray.
    return static_cast<WellArray *>(widget());
}

int WellArrayAccessible::childCount() const
{
    const WellArray *a = array();
    // Both counts are checked because two negative ones would multiply to a positive number of
    // children.
    return a->numRows() > 0 && a->numCols() > 0 ? a->numRows() * a->numCols() : 0;
}

int WellArrayAccessible::indexOfCell(int row, int col) const
{
    // With 8 columns, cell (2, 3) is 2 * 8 + 3 = 19; child() reverses it with 19 / 8 = 2 and 19 %
    // 8 = 3. This is row by row, whereas ColorWellArray's table runs column by column.
    return array()->isValidCell(row, col) ? row * array()->numCols() + col : -1;
}

QAccessibleInterface *WellArrayAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // The same interface each time: screen readers and Qt's bridge know a
    // child by its id.
    auto found = m_cells.constFind(index);
    if (found != m_cells.cend())
        return QAccessible::accessibleInterface(found.value());
    auto *cell = new CellAccessible(array(), index / array()->numCols(), index % array()->numCols());
    // Registering hands the cell to QAccessible and yields the id that later calls look up and the
    // destructor releases.
    m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int WellArrayAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Searches only the cells child() has made so far; an interface that did not come from there
    // gives -1.
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    }
    return -1;
}

QAccessibleInterface *WellArrayAccessible::childAt(int x, int y) const
{
    const QPoint local = array()->mapFromGlobal(QPoint(x, y));
    for (int i = 0; i < childCount(); ++i) {
        const int row = i / array()->numCols();
        const int col = i % array()->numCols();
        // Asking cellRect() keeps hit testing right in the mirrored layout too. A point in a gap
        // matches no cell and ends in null.
        if (array()->cellRect(row, col).contains(local))
            return child(i);
    }
    return nullptr;
}

QAccessibleInterface *WellArrayAccessible::focusChild() const
{
    if (!array()->hasFocus())
        return nullptr;
    const QPoint cell = array()->keyboardCell();
    // In an empty grid indexOfCell() gives -1, which child() turns into null.
    return child(indexOfCell(cell.y(), cell.x()));
}

} // namespace Widgets
} // namespace HX
