// SPDX-License-Identifier: MIT
#include "colspinbox_p.h"

namespace HX {
namespace Widgets {

ColSpinBox::ColSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    setRange(0, 255);
}

ColSpinBox::~ColSpinBox() = default;

} // namespace Widgets
} // namespace HX
