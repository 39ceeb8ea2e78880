// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_FRAMELESSHELPER_P_H
#define HXWIDGETS_FRAMELESSHELPER_P_H

#include "hxwidgets_global.h"
#include "framecontroller_p.h"

#include <QHash>
#include <QMetaObject>
#include <QtGlobal>

namespace HX {
namespace Widgets {

class FramelessHelper;

/// What the helper keeps about one served widget: the frame that moves and
/// resizes it, and what activation changed.
struct FramedWidgetState
{
    FrameController *frame = nullptr; // owned by the helper
    Qt::WindowFlags savedFlags;
    // Drops this record when the widget dies before the helper.
    QMetaObject::Connection destroyedConnection;
};

class FramelessHelperState
{
public:
    QHash<QWidget *, FramedWidgetState *> table;
    FrameSettings settings;
};

/// The frame \a helper runs for \a widget, or null when it does not serve it.
HXWIDGETS_AUTOTEST_EXPORT FrameController *frameControllerOf(FramelessHelper *helper, const QWidget *widget);

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_FRAMELESSHELPER_P_H
