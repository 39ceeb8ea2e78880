// SPDX-License-Identifier: MIT
#include "toolbutton.h"

#include <QMenu>

namespace HX {
namespace Widgets {

ToolButton::ToolButton(QWidget *parent)
    : QToolButton(parent)
{
}

ToolButton::~ToolButton() = default;

void ToolButton::setMenu(QMenu *menu)
{
    // A null menu makes this connection fail with Qt's own debug message;
    // the base class then removes the menu as usual.
    connect(menu, SIGNAL(aboutToHide()), this, SLOT(recover()));
    QToolButton::setMenu(menu);
}

void ToolButton::recover()
{
}

} // namespace Widgets
} // namespace HX
