// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_X11PLACEWATCH_P_H
#define HXWIDGETS_X11PLACEWATCH_P_H

#include "x11follower_p.h"

#include <memory>

namespace HX {
namespace Widgets {

#if defined(HXWIDGETS_HAVE_XCB_XFIXES)

class X11PlaceWatchPrivate;

/// Keeps Qt's record of where a frameless top-level window is in step with
/// the X server. A window manager that moves a window inside its frame
/// tells the client so with a synthetic configure notification; some send
/// none or a wrong one (weston's, for every move, maximise and restore; Qt's
/// xcb platform misreads the first place of a translucent window on others),
/// and Qt then keeps a place the window is not at: popups open beside their
/// widgets and clicks meant for the title bar miss it. The watch follows the
/// window's frame on the library's own X connection (X11Connection) and,
/// where Qt's record differs from the server's, hands Qt the server's place
/// in the notification the window manager should have sent.
///
/// It also mends weston's resize of an X11 window, which makes the window
/// 64 pixels wider and taller than the drag asks (the margin it keeps
/// around frames, counted into the size of windows it draws no frame for)
/// and ignores the maximum size: while such a resize runs, each size weston
/// gives is answered with the size the drag asks for.
///
/// The X11 platform makes one, on its connection, where it has one.
class X11PlaceWatch : public X11Follower
{
public:
    /// A watch on \a connection, owned by \a parent.
    X11PlaceWatch(X11Connection *connection, QObject *parent);
    ~X11PlaceWatch() override;

    /// The platform took a resize of \a window from a border.
    void systemResizeStarted(QWidget *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void x11Event(const xcb_generic_event_t *event) override;

private:
    std::unique_ptr<X11PlaceWatchPrivate> d;
    Q_DISABLE_COPY(X11PlaceWatch)
};

#endif

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_X11PLACEWATCH_P_H
