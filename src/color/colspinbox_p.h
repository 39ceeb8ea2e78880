// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_COLSPINBOX_P_H
#define HXWIDGETS_COLSPINBOX_P_H

#include "hxwidgets_global.h"

#include <QSpinBox>

namespace HX {
namespace Widgets {

/// A spin box for one colour number, ranging 0..255.
class HXWIDGETS_AUTOTEST_EXPORT ColSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit ColSpinBox(QWidget *parent = nullptr);
    ~ColSpinBox() override;

private:
    Q_DISABLE_COPY(ColSpinBox)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_COLSPINBOX_P_H
