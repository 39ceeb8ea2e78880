// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_FRAMELESSHELPER_P_H
#define HXWIDGETS_FRAMELESSHELPER_P_H

#include "hxwidgets_global.h"

#include <QHash>
#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QRubberBand;
class QWidget;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

/// Which border bands of a rectangle a point lies on.
struct EdgeZone
{
    bool any = false;
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
    bool topLeft = false;
    bool bottomLeft = false;
    bool topRight = false;
    bool bottomRight = false;

    void clear() { *this = EdgeZone(); }
};

/// The zone of \a point in \a rect for bands \a borderWidth + 1 pixels deep.
/// The right and bottom bands reach one pixel past the rectangle's last column
/// and row; on a rectangle narrower than the bands opposite bands overlap.
HXWIDGETS_AUTOTEST_EXPORT EdgeZone edgeZoneAt(const QPoint &point, const QRect &rect, unsigned int borderWidth);

class FramelessHelperState;

/// What the helper keeps about one served widget.
struct FramedWidgetState
{
    FramelessHelperState *settings = nullptr;
    QRubberBand *rubberBand = nullptr; // owned; exists while a rubber band flag is set
    QWidget *widget = nullptr;         // not owned
    QPoint dragOffset;
    EdgeZone pressZone;
    EdgeZone hoverZone;
    bool leftPressed = false;
    bool cursorChanged = false;
    bool pressedInTitle = false;
    // The platform was offered this press's drag: it is asked once.
    bool askedPlatform = false;
    Qt::WindowFlags savedFlags;
    int titleGrabAllowance = 10;
    // Drops this record when the widget dies before the helper.
    QMetaObject::Connection destroyedConnection;
};

class FramelessHelperState
{
public:
    QHash<QWidget *, FramedWidgetState *> table;
    bool movable = true;
    bool resizable = true;
    bool rubberBandOnResize = false;
    bool rubberBandOnMove = false;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_FRAMELESSHELPER_P_H
