// SPDX-License-Identifier: MIT
#include "hxwidgets_logging_p.h"

namespace HX {
namespace Widgets {

// Defines the logging categories the header declares, each a function whose category object is
// built on first call; QtInfoMsg is the lowest level enabled by default, and logging rules match
// the quoted string, so renaming one silently disables existing rules for it.
Q_LOGGING_CATEGORY(lcFrameless, "hx.widgets.frameless", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDialogs, "hx.widgets.dialogs", QtInfoMsg)
Q_LOGGING_CATEGORY(lcMessageBox, "hx.widgets.messagebox", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTabs, "hx.widgets.tabs", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBasic, "hx.widgets.basic", QtInfoMsg)
Q_LOGGING_CATEGORY(lcColor, "hx.widgets.color", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFileDialog, "hx.widgets.filedialog", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUtils, "hx.widgets.utils", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPlatform, "hx.widgets.platform", QtInfoMsg)

} // namespace Widgets
} // namespace HX
