// SPDX-License-Identifier: MIT
#include "x11connection_p.h"

#if defined(HXWIDGETS_HAVE_XCB_XFIXES)

#    include <QAbstractEventDispatcher>
#    include <QCoreApplication>
#    include <QFile>
#    include <QGuiApplication>
#    include <QSocketNotifier>
#    include <QWidget>
#    include <QWindow>
#    if QT_VERSION >= QT_VERSION_CHECK(6, 2, 0)
#        include <QtGui/qguiapplication_platform.h>
#    endif

#    include <sys/socket.h>
#    include <sys/un.h>

#    include <cstddef>
#    include <cstring>

namespace HX {
namespace Widgets {

namespace {

// The X display named on the application's command line with -display, or
// null. Qt takes that argument out of argv before the application sees it,
// and reads it before DISPLAY; the process's own command line keeps it.
QByteArray displayArgument()
{
    QFile file(QStringLiteral("/proc/self/cmdline"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QList<QByteArray> arguments = file.readAll().split('\0');
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == "-display" || arguments.at(i) == "--display")
            return arguments.at(i + 1);
    }
    return QByteArray();
}

#    if QT_VERSION >= QT_VERSION_CHECK(6, 2, 0)
// The number N of the local display whose socket, /tmp/.X11-unix/XN (or
// the abstract socket of that name), is at the other end of \a fd; -1 when
// it is none of those.
int localDisplayNumber(int fd)
{
    sockaddr_un address;
    socklen_t length = sizeof address;
    std::memset(&address, 0, sizeof address);
    if (getpeername(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0 || address.sun_family != AF_UNIX)
        return -1;
    const int pathLength = int(length) - int(offsetof(sockaddr_un, sun_path));
    if (pathLength <= 0)
        return -1;
    QByteArray path(address.sun_path, pathLength);
    if (path.startsWith('\0'))
        path.remove(0, 1);
    path = path.left(path.indexOf('\0') < 0 ? path.size() : path.indexOf('\0'));
    const QByteArray prefix("/tmp/.X11-unix/X");
    if (!path.startsWith(prefix))
        return -1;
    bool ok = false;
    const int number = path.mid(prefix.size()).toInt(&ok);
    return ok ? number : -1;
}

// The display number in an X display name such as ":1", "unix:1.0" or
// "host:1"; -1 when there is none.
int displayNumberOf(const QByteArray &name)
{
    const int colon = name.lastIndexOf(':');
    if (colon < 0)
        return -1;
    QByteArray number = name.mid(colon + 1);
    number.truncate(number.indexOf('.') < 0 ? number.size() : number.indexOf('.'));
    bool ok = false;
    const int n = number.toInt(&ok);
    return ok ? n : -1;
}
#    endif

} // namespace

// The name of the display that Qt's own windows are on: what the
// application named with -display, else DISPLAY; where Qt shows its own
// connection, that connection's server decides when the two disagree (an
// application may hand QGuiApplication an argv of its own).
QByteArray x11DisplayName()
{
    QByteArray name = displayArgument();
    if (name.isEmpty())
        name = qgetenv("DISPLAY");
#    if QT_VERSION >= QT_VERSION_CHECK(6, 2, 0)
    if (const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (xcb_connection_t *qtConnection = x11->connection()) {
            const int number = localDisplayNumber(xcb_get_file_descriptor(qtConnection));
            if (number >= 0 && number != displayNumberOf(name))
                name = ':' + QByteArray::number(number);
        }
    }
#    endif
    return name;
}

X11Connection::X11Connection()
    : QObject(QCoreApplication::instance())
{
}

X11Connection::~X11Connection()
{
    delete m_notifier;
    if (m_connection)
        xcb_disconnect(m_connection);
}

X11Connection *X11Connection::instance()
{
    static QPointer<X11Connection> shared;
    static QPointer<QCoreApplication> triedFor;
    QCoreApplication *application = QCoreApplication::instance();
    if (shared || !qobject_cast<QGuiApplication *>(application))
        return shared;
    // One try per application: a server that cannot be reached now is not
    // asked again at every window.
    if (triedFor == application || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    triedFor = application;
    auto *connection = new X11Connection;
    if (!connection->open()) {
        delete connection;
        return nullptr;
    }
    shared = connection;
    return shared;
}

bool X11Connection::open()
{
    // A connection of the library's own, but to the server Qt's windows are on.
    const QByteArray display = x11DisplayName();
    m_connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &m_screenNumber);
    if (xcb_connection_has_error(m_connection))
        return false;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; it.rem && i < m_screenNumber; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return false;
    m_root = it.data->root;
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { readEvents(true); });
    // Events that replies brought along wait in xcb's queue: handed on
    // before the event loop sleeps.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { readEvents(false); });
    return true;
}

xcb_atom_t X11Connection::atom(const char *name)
{
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

QByteArray X11Connection::windowManagerName()
{
    auto property = [this](xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
        XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 256), nullptr));
        if (!reply || reply->type != type)
            return QByteArray();
        return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.reply)),
                          xcb_get_property_value_length(reply.reply));
    };
    const QByteArray check = property(m_root, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() != sizeof(xcb_window_t))
        return QByteArray();
    xcb_window_t window;
    std::memcpy(&window, check.constData(), sizeof window);
    return property(window, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
}

void X11Connection::selectInput(xcb_window_t window, uint32_t mask)
{
    uint32_t &selected = m_masks[window];
    if ((selected | mask) == selected)
        return;
    selected |= mask;
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &selected);
}

xcb_window_t X11Connection::windowOf(const QWidget *widget)
{
    const QWindow *handle = widget->windowHandle();
    if (!handle || !handle->handle() || !widget->testAttribute(Qt::WA_WState_Created))
        return XCB_NONE;
    return static_cast<xcb_window_t>(widget->internalWinId());
}

void X11Connection::listen(QObject *context, std::function<void(const xcb_generic_event_t *)> handler)
{
    m_listeners.append({context, std::move(handler)});
}

void X11Connection::dispatch()
{
    readEvents(false);
}

void X11Connection::readEvents(bool fromSocket)
{
    while (xcb_generic_event_t *event = fromSocket ? xcb_poll_for_event(m_connection)
                                                   : xcb_poll_for_queued_event(m_connection)) {
        // A listener may add another while it handles the event.
        const QList<Listener> listeners = m_listeners;
        for (const Listener &listener : listeners) {
            if (listener.context)
                listener.handler(event);
        }
        std::free(event);
    }
    for (int i = m_listeners.size() - 1; i >= 0; --i) {
        if (!m_listeners.at(i).context)
            m_listeners.removeAt(i);
    }
    // A server that went away sends nothing more.
    if (xcb_connection_has_error(m_connection))
        m_notifier->setEnabled(false);
}

} // namespace Widgets
} // namespace HX

#endif
