// SPDX-License-Identifier: MIT
#include "x11placewatch_p.h"

#if defined(HXWIDGETS_HAVE_XCB_XFIXES)

#    include "hxwidgets_logging_p.h"
#    include "x11connection_p.h"

#    include <QEvent>
#    include <QList>
#    include <QPointer>
#    include <QRect>
#    include <QTimer>
#    include <QWidget>
#    include <QWindow>

#    include <cstring>

namespace HX {
namespace Widgets {

class X11PlaceWatchPrivate
{
public:
    struct Followed
    {
        QPointer<QWidget> widget;
        xcb_window_t window = XCB_NONE;
        xcb_window_t frame = XCB_NONE;
        // The last place handed to Qt, and how often in a row.
        QRect handed;
        int tries = 0;
    };

    X11PlaceWatchPrivate(X11PlaceWatch *q, X11Connection *connection);
    void track(QWidget *widget);
    void handle(const xcb_generic_event_t *event);
    void check(Followed &followed);
    void hand(xcb_window_t window, const QRect &place);
    void checkAll();
    QRect serverGeometry(xcb_window_t window);
    void mendResize(const xcb_configure_notify_event_t *notify);

    X11Connection *x11 = nullptr;
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = XCB_NONE;
    QTimer checkTimer;
    QList<Followed> followed;

    // The platform resize that weston runs, while it runs.
    QPointer<QWidget> resizing;
    xcb_window_t resizingWindow = XCB_NONE;
    QSize asked;
};

namespace {

// What weston's resize adds to each side of an X11 window it draws no
// frame for (measured with weston 10: 64 pixels in width and height).
const int westonMargin = 32;

} // namespace

X11PlaceWatchPrivate::X11PlaceWatchPrivate(X11PlaceWatch *q, X11Connection *shared)
    : x11(shared)
    , connection(shared->connection())
    , root(shared->root())
{
    checkTimer.setSingleShot(true);
    // Once the window manager is done: the steps of its reparenting and
    // placing are no place to hand Qt.
    checkTimer.setInterval(100);
    QObject::connect(&checkTimer, &QTimer::timeout, q, [this] { checkAll(); });
}

void X11PlaceWatchPrivate::track(QWidget *widget)
{
    const xcb_window_t window = X11Connection::windowOf(widget);
    Followed *entry = followedEntry(followed, widget, window != XCB_NONE);
    if (window == XCB_NONE) {
        if (entry) {
            entry->window = XCB_NONE;
            entry->frame = XCB_NONE;
        }
        return;
    }
    if (entry->window != window) {
        entry->window = window;
        entry->frame = XCB_NONE;
        // Reparenting into a frame and the window's own changes of size
        // arrive here too.
        x11->selectInput(window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    }
    XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (tree && tree->parent != root && tree->parent != entry->frame) {
        // A window manager moves the frame, not the window inside it.
        entry->frame = tree->parent;
        x11->selectInput(entry->frame, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    }
    xcb_flush(connection);
}

void X11PlaceWatchPrivate::handle(const xcb_generic_event_t *event)
{
    // Synthetic notifications are the window manager's word (or this
    // watch's own), not the server's.
    const bool synthetic = event->response_type & 0x80;
    switch (event->response_type & 0x7f) {
    case XCB_CONFIGURE_NOTIFY:
        if (!synthetic) {
            const auto *notify = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
            if (notify->window == resizingWindow)
                mendResize(notify);
            checkTimer.start();
        }
        break;
    case XCB_REPARENT_NOTIFY: {
        const auto *notify = reinterpret_cast<const xcb_reparent_notify_event_t *>(event);
        for (const Followed &f : qAsConst(followed)) {
            if (f.window == notify->window && f.widget)
                QTimer::singleShot(0, f.widget, [this, widget = f.widget] {
                    if (!widget)
                        return;
                    // The new frame may have moved before it was watched.
                    track(widget);
                    checkTimer.start();
                });
        }
        checkTimer.start();
        break;
    }
    case XCB_MAP_NOTIFY:
        checkTimer.start();
        break;
    default:
        break;
    }
}

QRect X11PlaceWatchPrivate::serverGeometry(xcb_window_t window)
{
    const xcb_get_geometry_cookie_t geometryCookie = xcb_get_geometry(connection, window);
    const xcb_translate_coordinates_cookie_t placeCookie = xcb_translate_coordinates(connection, window, root, 0, 0);
    XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(connection, geometryCookie, nullptr));
    XcbReply<xcb_translate_coordinates_reply_t> place(
        xcb_translate_coordinates_reply(connection, placeCookie, nullptr));
    if (!geometry || !place)
        return QRect();
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
}

void X11PlaceWatchPrivate::hand(xcb_window_t window, const QRect &place)
{
    // What a window manager sends after it moved a window in its frame:
    // the window's place on the root window, which Qt takes as its own.
    xcb_configure_notify_event_t notify;
    std::memset(&notify, 0, sizeof notify);
    notify.response_type = XCB_CONFIGURE_NOTIFY;
    notify.event = window;
    notify.window = window;
    notify.above_sibling = XCB_NONE;
    notify.x = static_cast<int16_t>(place.x());
    notify.y = static_cast<int16_t>(place.y());
    notify.width = static_cast<uint16_t>(place.width());
    notify.height = static_cast<uint16_t>(place.height());
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char *>(&notify));
}

void X11PlaceWatchPrivate::check(Followed &f)
{
    QWidget *widget = f.widget;
    if (!widget || !widget->isVisible() || f.window == XCB_NONE)
        return;
    QWindow *handle = widget->windowHandle();
    // The server counts device pixels; Qt's record is scaled where a scale
    // factor applies, and only the plain case is compared.
    if (!handle || !handle->handle() || handle->devicePixelRatio() != 1.0)
        return;
    const QRect server = serverGeometry(f.window);
    if (server.isNull() || server == widget->geometry()) {
        f.handed = QRect();
        f.tries = 0;
        return;
    }
    if (f.handed == server && ++f.tries > 3)
        return;
    if (f.handed != server)
        f.tries = 0;
    qCDebug(lcPlatform) << "window" << widget << "recorded at" << widget->geometry() << "is at" << server;
    if (f.handed == server) {
        // Handed once already and not taken: Qt keeps a move of the
        // application's that the window manager refused (weston keeps a
        // mapped window where it is). Asked for the place it has, the window
        // stays, and Qt records that place.
        widget->setGeometry(server);
    } else {
        hand(f.window, server);
        f.handed = server;
        xcb_flush(connection);
    }
    // Whether Qt took it is seen once it has read the notification.
    checkTimer.start();
}

void X11PlaceWatchPrivate::checkAll()
{
    for (int i = followed.size() - 1; i >= 0; --i) {
        if (!followed.at(i).widget)
            followed.removeAt(i);
    }
    for (Followed &f : followed)
        check(f);
}

void X11PlaceWatchPrivate::mendResize(const xcb_configure_notify_event_t *notify)
{
    const QSize given(notify->width, notify->height);
    // The answer to this watch's own request, or a window that went away.
    if (!resizing || given == asked)
        return;
    // The size the drag asks for, within the window's limits: weston's
    // less its margin on each side.
    const QSize size = (given - QSize(2 * westonMargin, 2 * westonMargin))
                           .expandedTo(resizing->minimumSize())
                           .boundedTo(resizing->maximumSize());
    asked = size;
    qCDebug(lcPlatform) << "weston resized" << resizing << "to" << given << "asking" << size;
    // Only the size: weston keeps the edges opposite the dragged ones where
    // they are while its resize runs.
    const uint32_t values[] = {uint32_t(size.width()), uint32_t(size.height())};
    xcb_configure_window(connection, resizingWindow, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
    xcb_flush(connection);
}

X11PlaceWatch::X11PlaceWatch(X11Connection *connection, QObject *parent)
    : X11Follower(connection, parent)
    , d(new X11PlaceWatchPrivate(this, connection))
{
}

X11PlaceWatch::~X11PlaceWatch() = default;

void X11PlaceWatch::x11Event(const xcb_generic_event_t *event)
{
    d->handle(event);
}

void X11PlaceWatch::systemResizeStarted(QWidget *window)
{
    if (!window || !window->windowHandle())
        return;
    // Other window managers size the frame as the drag asks; answering them
    // would fight their own rounding and edge resistance.
    if (d->x11->windowManagerName() != "Weston WM")
        return;
    // Xwayland's pointer stands still while weston runs the resize, so the
    // drag is read from weston's sizes, not from the pointer.
    const xcb_window_t id = X11Connection::windowOf(window);
    if (id == XCB_NONE)
        return;
    d->resizing = window;
    d->resizingWindow = id;
    d->asked = QSize();
}

bool X11PlaceWatch::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WinIdChange:
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
            auto *widget = static_cast<QWidget *>(watched);
            d->track(widget);
            d->checkTimer.start();
            // A window manager that maps the window in a frame it never
            // moves again sends nothing more to go by.
            QTimer::singleShot(500, widget, [this] { d->checkTimer.start(); });
        }
        break;
    case QEvent::WindowActivate:
        d->checkTimer.start();
        break;
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // The pointer is the window's again: the platform's resize is over.
        if (watched == d->resizing) {
            d->resizing = nullptr;
            d->resizingWindow = XCB_NONE;
        }
        break;
    case QEvent::WindowStateChange:
        if (watched == d->resizing) {
            d->resizing = nullptr;
            d->resizingWindow = XCB_NONE;
        }
        if (event->spontaneous())
            d->checkTimer.start();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // The window manager's word, which may be wrong, or the
        // application's request, which a window manager may refuse (weston
        // keeps a mapped window where it is) while Qt takes it as done.
        d->checkTimer.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Widgets
} // namespace HX

#endif
