// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_QTCOMPAT_P_H
#define HXWIDGETS_QTCOMPAT_P_H

// Event positions read through the calls each Qt major keeps undeprecated,
// so that one source builds against Qt 5.15 and Qt 6 with deprecated API off.

#include <QHoverEvent>
#include <QMouseEvent>
#include <QPoint>

namespace HX {
namespace Widgets {

inline QPoint eventGlobalPoint(const QMouseEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->globalPosition().toPoint();
#else
    return event->globalPos();
#endif
}

inline QPoint eventPoint(const QHoverEvent *event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->position().toPoint();
#else
    return event->pos();
#endif
}

} // namespace Widgets
} // namespace HX

#endif
