// SPDX-License-Identifier: MIT
#include "compositorwatch_p.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>

#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
#    include <QFile>
#    include <QList>
#    include <xcb/xcb.h>
#    include <xcb/xfixes.h>
#    if QT_VERSION >= QT_VERSION_CHECK(6, 2, 0)
#        include <QtGui/qguiapplication_platform.h>
#    endif
#    include <sys/socket.h>
#    include <sys/un.h>
#endif

#include <cstddef>
#include <cstdlib>
#include <cstring>

namespace HX {
namespace Widgets {

#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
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

#endif

class CompositorWatchPrivate
{
public:
    ~CompositorWatchPrivate();

    void watchX11(CompositorWatch *q);
    void readX11Events(CompositorWatch *q);

    bool compositing = true;
#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
    // A connection of its own: its events come to this object alone, and
    // nothing here depends on how the platform plugin reads its own.
    xcb_connection_t *connection = nullptr;
    QSocketNotifier *notifier = nullptr;
    xcb_atom_t selection = XCB_NONE;
    uint8_t notifyType = 0;
#endif
};

CompositorWatchPrivate::~CompositorWatchPrivate()
{
#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
    delete notifier;
    if (connection)
        xcb_disconnect(connection);
#endif
}

void CompositorWatchPrivate::watchX11(CompositorWatch *q)
{
#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
    // Its own connection, but to the server Qt's windows are on.
    int screenNumber = 0;
    const QByteArray display = x11DisplayName();
    connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        connection = nullptr;
        return;
    }

    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; it.rem && i < screenNumber; ++i)
        xcb_screen_next(&it);
    if (!it.rem)
        return;
    const xcb_window_t root = it.data->root;

    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screenNumber);
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData()), nullptr);
    if (!atom)
        return;
    selection = atom->atom;
    std::free(atom);

    bool follow = false;
    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (xfixes && xfixes->present) {
        xcb_xfixes_query_version_reply_t *version = xcb_xfixes_query_version_reply(
            connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
            nullptr);
        follow = version && version->major_version >= 1;
        std::free(version);
    }
    if (follow) {
        // Asked for before the owner is read, so that a change between the
        // two still arrives as a notification.
        notifyType = static_cast<uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
        xcb_xfixes_select_selection_input(connection, root, selection,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    }
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    if (owner)
        compositing = owner->owner != XCB_NONE;
    std::free(owner);
    // Without XFixes the first answer is the only one.
    if (!follow)
        return;

    notifier = new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    QObject::connect(notifier, &QSocketNotifier::activated, q, [this, q] { readX11Events(q); });
    // Replies read above may have brought notifications along.
    readX11Events(q);
#else
    Q_UNUSED(q)
#endif
}

void CompositorWatchPrivate::readX11Events(CompositorWatch *q)
{
#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
        if ((event->response_type & 0x7f) == notifyType) {
            const auto *notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event);
            if (notify->selection == selection)
                q->setCompositing(notify->owner != XCB_NONE);
        }
        std::free(event);
    }
    // A server that went away sends nothing more; the last answer stands.
    if (xcb_connection_has_error(connection))
        notifier->setEnabled(false);
#else
    Q_UNUSED(q)
#endif
}

CompositorWatch::CompositorWatch(QObject *parent)
    : QObject(parent)
    , d(new CompositorWatchPrivate)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        d->watchX11(this);
}

CompositorWatch::~CompositorWatch() = default;

CompositorWatch *CompositorWatch::instance()
{
    static QPointer<CompositorWatch> watch;
    if (!watch && qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        watch = new CompositorWatch(QCoreApplication::instance());
    return watch;
}

bool CompositorWatch::isCompositing() const
{
    return d->compositing;
}

void CompositorWatch::setCompositing(bool compositing)
{
    if (d->compositing == compositing)
        return;
    d->compositing = compositing;
    emit compositingChanged(compositing);
}

} // namespace Widgets
} // namespace HX
