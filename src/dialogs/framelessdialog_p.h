// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_FRAMELESSDIALOG_P_H
#define HXWIDGETS_FRAMELESSDIALOG_P_H

#include "framelessdialog.h"
#include "hxwidgets_global.h"

QT_BEGIN_NAMESPACE
class QFrame;
class QHBoxLayout;
class QLayout;
class QVBoxLayout;
class QWidget;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

class FramelessHelper;

/// State of a FramelessDialog that its interface does not name. The private
/// parts of derived dialogs extend it and hand it to the dialog's protected
/// constructor, which owns it from then on; q_ptr is the dialog.
class HXWIDGETS_AUTOTEST_EXPORT FramelessDialogPrivate
{
    Q_DECLARE_PUBLIC(FramelessDialog)
public:
    FramelessDialogPrivate();
    virtual ~FramelessDialogPrivate();

    FramelessDialog *q_ptr = nullptr;
    /// The dialog's own layout, from the title bar's row to the bottom bar.
    QVBoxLayout *mainLayout = nullptr;
    /// The row that holds the title bar.
    QHBoxLayout *titleLayout = nullptr;
    /// The separators below the title bar and above the bottom bar.
    QFrame *topLine = nullptr;
    QFrame *bottomLine = nullptr;
    /// True: soft shadow; false: solid one-pixel border.
    bool shadowBorder = true;
    /// The widget of getContentHolder(); null until its first call.
    QWidget *contentHolder = nullptr;
    /// The layout last given to setLayout(), or null.
    QLayout *contentLayout = nullptr;
    /// Moves and resizes the dialog.
    FramelessHelper *framelessHelper = nullptr;

private:
    Q_DISABLE_COPY(FramelessDialogPrivate)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_FRAMELESSDIALOG_P_H
