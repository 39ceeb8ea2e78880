// SPDX-License-Identifier: MIT
#include "x11follower_p.h"

#if defined(HXWIDGETS_HAVE_XCB_XFIXES)

#    include "x11connection_p.h"

#    include <QWidget>

namespace HX {
namespace Widgets {

X11Follower::X11Follower(X11Connection *connection, QObject *parent)
    : QObject(parent)
{
    // The connection hands events on from its event loop only, never while
    // a follower is being taken down, and forgets a follower once it is gone.
    connection->listen(this, [this](const xcb_generic_event_t *event) { x11Event(event); });
}

X11Follower::~X11Follower() = default;

void X11Follower::follow(QWidget *window)
{
    if (window)
        window->installEventFilter(this);
}

} // namespace Widgets
} // namespace HX

#endif
