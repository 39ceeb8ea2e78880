// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_WELLARRAYACCESSIBLE_P_H
#define HXWIDGETS_WELLARRAYACCESSIBLE_P_H

#include "hxwidgets_global.h"

#include <QAccessibleWidget>
#include <QHash>

namespace HX {
namespace Widgets {

class WellArray;

/// What a screen reader sees of a WellArray: a table (named as the widget's
/// accessible name says) whose children are its cells, one per row and
/// column in reading order (row by row), each named by
/// WellArray::cellName(), focused while it is the cell the keyboard works on
/// in the focused array, selected while it is the selected cell.
class HXWIDGETS_AUTOTEST_EXPORT WellArrayAccessible : public QAccessibleWidget
{
public:
    explicit WellArrayAccessible(WellArray *array);
    ~WellArrayAccessible() override;

    /// Qt's factory for WellArray and its subclasses; installed by the first
    /// WellArray.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    /// The child index of cell (row, col), -1 outside the grid.
    int indexOfCell(int row, int col) const;

private:
    WellArray *array() const;
    mutable QHash<int, QAccessible::Id> m_cells;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_WELLARRAYACCESSIBLE_P_H
