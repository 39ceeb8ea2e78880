// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_X11WINDOWACTIONS_P_H
#define HXWIDGETS_X11WINDOWACTIONS_P_H

#include "x11follower_p.h"

#include <functional>
#include <memory>

namespace HX {
namespace Widgets {

#if defined(HXWIDGETS_HAVE_XCB_XFIXES)

class X11WindowActionsPrivate;

/// Keeps a frameless top-level window's maximised state to what the X11
/// window manager does with it. Window managers publish what they let a
/// window do (_NET_WM_ALLOWED_ACTIONS); mutter, and so GNOME Shell, lets no
/// window of the dialog type be maximised, with or without a parent, while
/// Qt records a maximise request as done as soon as it is made.
///
/// A dialog that the window manager lets resize but not maximise is declared
/// a normal window (it stays transient for its parent), which mutter then
/// maximises. Where the window manager still refuses, a maximise request of
/// the application is taken back at once, so that Qt's record, and the title
/// bar that follows it, stay with the window manager's.
///
/// The X11 platform makes one, on its connection, where it has one.
class X11WindowActions : public X11Follower
{
public:
    /// Window actions read on \a connection, owned by \a parent.
    X11WindowActions(X11Connection *connection, QObject *parent);
    ~X11WindowActions() override;

    /// Whether the window manager lets \a window be maximised: true where it
    /// says nothing.
    bool maximiseAllowed(QWidget *window);
    /// Hands a drag of \a window to the window manager from \a pressAt (see
    /// Platform::startSystemDrag()).
    bool startDrag(QWidget *window, const QPoint &pressAt, Qt::Edges edges);
    /// Called with a followed window and maximiseAllowed() for it whenever
    /// the window manager publishes the window's allowed actions anew.
    void onMaximiseAllowedChanged(std::function<void(QWidget *, bool)> changed);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void x11Event(const xcb_generic_event_t *event) override;

private:
    std::unique_ptr<X11WindowActionsPrivate> d;
    Q_DISABLE_COPY(X11WindowActions)
};

#endif

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_X11WINDOWACTIONS_P_H
