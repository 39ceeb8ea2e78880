// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_LOGGING_P_H
#define HXWIDGETS_LOGGING_P_H

#include <QLoggingCategory>

namespace HX {
namespace Widgets {

// One category per subsystem, so that an application can turn a subsystem's
// messages on or off with QT_LOGGING_RULES ("hx.widgets.filedialog.debug=true").
// Debug messages are off unless a rule turns them on; warnings are on.
Q_DECLARE_LOGGING_CATEGORY(lcFrameless)
Q_DECLARE_LOGGING_CATEGORY(lcDialogs)
Q_DECLARE_LOGGING_CATEGORY(lcMessageBox)
Q_DECLARE_LOGGING_CATEGORY(lcTabs)
Q_DECLARE_LOGGING_CATEGORY(lcBasic)
Q_DECLARE_LOGGING_CATEGORY(lcColor)
Q_DECLARE_LOGGING_CATEGORY(lcFileDialog)
Q_DECLARE_LOGGING_CATEGORY(lcUtils)
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_LOGGING_P_H
