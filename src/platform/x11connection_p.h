// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_X11CONNECTION_P_H
#define HXWIDGETS_X11CONNECTION_P_H

#include "hxwidgets_global.h"

#include <QByteArray>
#include <QObject>

#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
#    include <xcb/xcb.h>

#    include <QHash>
#    include <QList>
#    include <QPointer>

#    include <cstdlib>
#    include <functional>
#endif

QT_BEGIN_NAMESPACE
class QSocketNotifier;
class QWidget;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

#if defined(HXWIDGETS_HAVE_XCB_XFIXES)

/// The X display that Qt's own windows are on: what the application named
/// with -display, else DISPLAY; where Qt shows its own connection, that
/// connection's server decides when the two disagree.
QByteArray x11DisplayName();

/// An xcb reply, freed when it goes out of scope.
template<typename Reply>
struct XcbReply
{
    Reply *reply;
    explicit XcbReply(Reply *r)
        : reply(r)
    {
    }
    ~XcbReply() { std::free(reply); }
    Reply *operator->() const { return reply; }
    explicit operator bool() const { return reply != nullptr; }
    Q_DISABLE_COPY(XcbReply)
};

/// The library's one connection of its own to the X server Qt's windows are
/// on, shared by the compositor watch, the place watch and the window
/// actions: their requests and events never mix with those of Qt's platform
/// plugin, whatever it reads. Every event the connection reads is handed to
/// each listener; event masks asked for a window add up, since the server
/// keeps one mask per window and client.
class X11Connection : public QObject
{
public:
    /// The application's connection, made on first use and destroyed with
    /// the application; null off the xcb platform, before a QGuiApplication
    /// exists, or when the server cannot be reached.
    static X11Connection *instance();

    xcb_connection_t *connection() const { return m_connection; }
    /// The root window of the screen Qt's windows are on.
    xcb_window_t root() const { return m_root; }
    /// That screen's number.
    int screenNumber() const { return m_screenNumber; }

    /// The atom of \a name, made where the server has none yet.
    xcb_atom_t atom(const char *name);
    /// The name the window manager gives itself (_NET_WM_NAME of its EWMH
    /// check window), or empty where none does.
    QByteArray windowManagerName();
    /// Adds \a mask to the events this connection gets of \a window.
    void selectInput(xcb_window_t window, uint32_t mask);

    /// The X window of the top-level \a widget, only where it has one:
    /// QWidget::winId() makes a native window where there is none, which,
    /// asked while Qt takes a window down (Qt 6 does when a dialog closes),
    /// would make native windows of its parent's children as well.
    static xcb_window_t windowOf(const QWidget *widget);

    /// Hands every event the connection reads to \a handler while
    /// \a context lives.
    void listen(QObject *context, std::function<void(const xcb_generic_event_t *)> handler);
    /// Hands on what the connection has read so far: events that came
    /// along with replies wait in its queue, where no socket notification
    /// tells of them.
    void dispatch();

private:
    X11Connection();
    ~X11Connection() override;
    bool open();
    void readEvents(bool fromSocket);

    struct Listener
    {
        QPointer<QObject> context;
        std::function<void(const xcb_generic_event_t *)> handler;
    };

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    int m_screenNumber = 0;
    QSocketNotifier *m_notifier = nullptr;
    QList<Listener> m_listeners;
    QHash<xcb_window_t, uint32_t> m_masks;
    Q_DISABLE_COPY(X11Connection)
};

#endif

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_X11CONNECTION_P_H
