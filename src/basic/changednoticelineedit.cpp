// SPDX-License-Identifier: MIT
#include "changednoticelineedit.h"

namespace HX {
namespace Widgets {

ChangedNoticeLineEdit::ChangedNoticeLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

ChangedNoticeLineEdit::~ChangedNoticeLineEdit() = default;

void ChangedNoticeLineEdit::focusOutEvent(QFocusEvent *event)
{
    // A directly connected slot runs to completion here, so QLineEdit then handles the loss with
    // whatever text that slot left.
    Q_EMIT signal_focusOut();
    QLineEdit::focusOutEvent(event);
}

} // namespace Widgets
} // namespace HX
