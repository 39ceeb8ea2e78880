// SPDX-License-Identifier: MIT
#include "x11windowactions_p.h"

#if defined(HXWIDGETS_HAVE_XCB_XFIXES)

#    include "hxwidgets_logging_p.h"
#    include "x11connection_p.h"

#    include <QEvent>
#    include <QList>
#    include <QPoint>
#    include <QPointer>
#    include <QTimer>
#    include <QVector>
#    include <QWidget>
#    include <QWindow>
#    include <QWindowStateChangeEvent>

#    include <utility>

namespace HX {
namespace Widgets {

class X11WindowActionsPrivate
{
public:
    struct Followed
    {
        QPointer<QWidget> widget;
        xcb_window_t window = XCB_NONE;
        // Declared a normal window already (once per native window), and
        // whether the window manager has published its actions since.
        bool retyped = false;
        bool retypePending = false;
    };

    explicit X11WindowActionsPrivate(X11Connection *connection);
    void track(QWidget *widget);
    void handle(const xcb_generic_event_t *event);
    void review(Followed &followed);
    Followed *find(const QWidget *widget);
    // The atoms of a property of the window; \a published is set to whether
    // the window has the property at all.
    QVector<xcb_atom_t> atoms(xcb_window_t window, xcb_atom_t property, bool *published = nullptr,
                              uint32_t longs = 64);
    bool maximiseAllowed(xcb_window_t window, bool *published = nullptr);
    bool retype(Followed &followed);
    void takeBackMaximise(QWidget *widget);
    bool startDrag(QWindow *handle, xcb_window_t window, const QPoint &pressAt, Qt::Edges edges);

    X11Connection *x11 = nullptr;
    xcb_connection_t *connection = nullptr;
    QList<Followed> followed;
    std::function<void(QWidget *, bool)> maximiseAllowedChanged;

    xcb_atom_t allowedActions = XCB_NONE;
    xcb_atom_t actionResize = XCB_NONE;
    xcb_atom_t actionMaximizeHorz = XCB_NONE;
    xcb_atom_t actionMaximizeVert = XCB_NONE;
    xcb_atom_t windowType = XCB_NONE;
    xcb_atom_t typeDialog = XCB_NONE;
    xcb_atom_t typeNormal = XCB_NONE;
    xcb_atom_t supported = XCB_NONE;
    xcb_atom_t moveResize = XCB_NONE;
};

X11WindowActionsPrivate::X11WindowActionsPrivate(X11Connection *shared)
    : x11(shared)
    , connection(shared->connection())
{
    allowedActions = x11->atom("_NET_WM_ALLOWED_ACTIONS");
    actionResize = x11->atom("_NET_WM_ACTION_RESIZE");
    actionMaximizeHorz = x11->atom("_NET_WM_ACTION_MAXIMIZE_HORZ");
    actionMaximizeVert = x11->atom("_NET_WM_ACTION_MAXIMIZE_VERT");
    windowType = x11->atom("_NET_WM_WINDOW_TYPE");
    typeDialog = x11->atom("_NET_WM_WINDOW_TYPE_DIALOG");
    typeNormal = x11->atom("_NET_WM_WINDOW_TYPE_NORMAL");
    supported = x11->atom("_NET_SUPPORTED");
    moveResize = x11->atom("_NET_WM_MOVERESIZE");
}

X11WindowActionsPrivate::Followed *X11WindowActionsPrivate::find(const QWidget *widget)
{
    for (Followed &f : followed) {
        if (f.widget == widget)
            return &f;
    }
    return nullptr;
}

void X11WindowActionsPrivate::track(QWidget *widget)
{
    const xcb_window_t window = X11Connection::windowOf(widget);
    Followed *entry = followedEntry(followed, widget, window != XCB_NONE);
    if (window == XCB_NONE) {
        if (entry)
            entry->window = XCB_NONE;
        return;
    }
    if (entry->window != window) {
        entry->window = window;
        entry->retyped = false;
        entry->retypePending = false;
        // The window manager publishes the allowed actions once it manages
        // the window, and again whenever they change.
        x11->selectInput(window, XCB_EVENT_MASK_PROPERTY_CHANGE);
        xcb_flush(connection);
    }
    // mutter refuses every dialog at once: declared a normal window before
    // Qt maps it, the dialog is managed as one from the start. A dialog of
    // a fixed size (a message box) stays a dialog.
    if (!entry->retyped && widget->windowType() == Qt::Dialog && widget->minimumSize() != widget->maximumSize()) {
        const QByteArray name = x11->windowManagerName();
        if (name == "Mutter" || name == "GNOME Shell") {
            retype(*entry);
            // Done before Qt's own connection maps the window.
            XcbReply<xcb_get_input_focus_reply_t> sync(
                xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        }
    }
    // Shown again: the actions may be there already.
    review(*entry);
}

bool X11WindowActionsPrivate::retype(Followed &f)
{
    QVector<xcb_atom_t> types = atoms(f.window, windowType);
    if (!types.contains(typeDialog))
        return false;
    // What is refused is the dialog type, not the size: a normal window that
    // stays transient for its parent is still kept above it.
    types.removeAll(typeDialog);
    if (!types.contains(typeNormal))
        types.append(typeNormal);
    qCDebug(lcPlatform) << "declaring dialog" << f.widget << "a normal window, which the window manager maximises";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, f.window, windowType, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(types.size()), types.constData());
    xcb_flush(connection);
    f.retyped = true;
    f.retypePending = true;
    return true;
}

void X11WindowActionsPrivate::handle(const xcb_generic_event_t *event)
{
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return;
    const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    if (notify->atom != allowedActions)
        return;
    QList<QPointer<QWidget>> changed;
    for (Followed &f : followed) {
        if (f.window == notify->window) {
            f.retypePending = false;
            review(f);
            changed.append(f.widget);
        }
    }
    // Told after the loop: what is told may show, hide or destroy windows.
    for (const QPointer<QWidget> &widget : changed) {
        const xcb_window_t window = widget ? X11Connection::windowOf(widget) : XCB_NONE;
        if (window != XCB_NONE && maximiseAllowedChanged)
            maximiseAllowedChanged(widget, maximiseAllowed(window));
    }
}

QVector<xcb_atom_t> X11WindowActionsPrivate::atoms(xcb_window_t window, xcb_atom_t property, bool *published,
                                                   uint32_t longs)
{
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, longs), nullptr));
    const bool there = reply && reply->type == XCB_ATOM_ATOM && reply->format == 32;
    if (published)
        *published = there;
    if (!there)
        return {};
    const auto *values = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.reply));
    const int count = xcb_get_property_value_length(reply.reply) / int(sizeof(xcb_atom_t));
    return QVector<xcb_atom_t>(values, values + count);
}

bool X11WindowActionsPrivate::maximiseAllowed(xcb_window_t window, bool *published)
{
    bool there = false;
    const QVector<xcb_atom_t> actions = atoms(window, allowedActions, &there);
    if (published)
        *published = there;
    return !there || (actions.contains(actionMaximizeHorz) && actions.contains(actionMaximizeVert));
}

void X11WindowActionsPrivate::review(Followed &f)
{
    QWidget *widget = f.widget;
    if (!widget || f.window == XCB_NONE)
        return;
    bool published = false;
    if (maximiseAllowed(f.window, &published) || !published)
        return;
    // A window manager that refuses a resizable dialog as such (mutter
    // after a change of its type, say) is asked again for a normal window.
    if (!f.retyped && widget->windowType() == Qt::Dialog && atoms(f.window, allowedActions).contains(actionResize)
        && retype(f))
        return;
    if (widget->isMaximized())
        takeBackMaximise(widget);
}

void X11WindowActionsPrivate::takeBackMaximise(QWidget *widget)
{
    qCDebug(lcPlatform) << "the window manager does not maximise" << widget << "; taking the request back";
    // After the request's own handling (the title bar follows the state
    // change that this makes).
    QTimer::singleShot(0, widget, [widget] {
        if (widget->isMaximized())
            widget->setWindowState(widget->windowState() & ~Qt::WindowMaximized);
    });
}

bool X11WindowActionsPrivate::startDrag(QWindow *handle, xcb_window_t window, const QPoint &pressAt, Qt::Edges edges)
{
    if (!atoms(x11->root(), supported, nullptr, 1024).contains(moveResize))
        return false;
    // The window manager ends the drag when the left button goes up.
    XcbReply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, x11->root()), nullptr));
    if (!pointer || !(pointer->mask & XCB_BUTTON_MASK_1))
        return false;
    XcbReply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, x11->root(), 0, 0), nullptr));
    if (!origin)
        return false;
    const qreal ratio = handle->devicePixelRatio();
    const int rootX = origin->dst_x + qRound(pressAt.x() * ratio);
    const int rootY = origin->dst_y + qRound(pressAt.y() * ratio);

    // Qt's connection holds the pointer from the press on (the press's own
    // grab), and the window manager can take it only from nobody: Qt lets go
    // when its grab is ended. This connection then sees that the server has
    // let go: a grab of its own, asked with the earliest time there is, is
    // answered "already grabbed" only while another client holds the
    // pointer, and is otherwise refused as too early or granted without
    // moving the server's last grab time. A grab at the current time would
    // move it, and xfwm4, which grabs with the time of the last event it
    // saw, would then be refused.
    handle->setMouseGrabEnabled(false);
    XcbReply<xcb_grab_pointer_reply_t> grab(xcb_grab_pointer_reply(
        connection,
        xcb_grab_pointer(connection, 0, window, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, 1),
        nullptr));
    if (!grab || grab->status == XCB_GRAB_STATUS_ALREADY_GRABBED)
        return false;
    if (grab->status == XCB_GRAB_STATUS_SUCCESS)
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);

    // The directions of _NET_WM_MOVERESIZE: the corners and sides clockwise
    // from the top left, then the move.
    uint32_t direction = 8;
    if (edges == (Qt::TopEdge | Qt::LeftEdge))
        direction = 0;
    else if (edges == Qt::TopEdge)
        direction = 1;
    else if (edges == (Qt::TopEdge | Qt::RightEdge))
        direction = 2;
    else if (edges == Qt::RightEdge)
        direction = 3;
    else if (edges == (Qt::BottomEdge | Qt::RightEdge))
        direction = 4;
    else if (edges == Qt::BottomEdge)
        direction = 5;
    else if (edges == (Qt::BottomEdge | Qt::LeftEdge))
        direction = 6;
    else if (edges == Qt::LeftEdge)
        direction = 7;
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = moveResize;
    message.data.data32[0] = static_cast<uint32_t>(rootX);
    message.data.data32[1] = static_cast<uint32_t>(rootY);
    message.data.data32[2] = direction;
    message.data.data32[3] = XCB_BUTTON_INDEX_1;
    message.data.data32[4] = 1; // asked by an application
    xcb_send_event(connection, 0, x11->root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    qCDebug(lcPlatform) << "drag handed to the window manager from" << rootX << rootY << "direction" << direction;
    return true;
}

X11WindowActions::X11WindowActions(X11Connection *connection, QObject *parent)
    : X11Follower(connection, parent)
    , d(new X11WindowActionsPrivate(connection))
{
}

X11WindowActions::~X11WindowActions() = default;

void X11WindowActions::x11Event(const xcb_generic_event_t *event)
{
    d->handle(event);
}

bool X11WindowActions::maximiseAllowed(QWidget *window)
{
    const xcb_window_t id = window ? X11Connection::windowOf(window) : XCB_NONE;
    return id == XCB_NONE || d->maximiseAllowed(id);
}

bool X11WindowActions::startDrag(QWidget *window, const QPoint &pressAt, Qt::Edges edges)
{
    QWindow *handle = window ? window->windowHandle() : nullptr;
    const xcb_window_t id = handle ? X11Connection::windowOf(window) : XCB_NONE;
    return id != XCB_NONE && d->startDrag(handle, id, pressAt, edges);
}

void X11WindowActions::onMaximiseAllowedChanged(std::function<void(QWidget *, bool)> changed)
{
    d->maximiseAllowedChanged = std::move(changed);
}

bool X11WindowActions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
        auto *widget = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::WinIdChange:
            d->track(widget);
            break;
        case QEvent::WindowStateChange: {
            // The application's request (the window manager's own change
            // is done already): where the window manager has said it will
            // not maximise, Qt's record goes back.
            const auto *change = static_cast<const QWindowStateChangeEvent *>(event);
            X11WindowActionsPrivate::Followed *f = d->find(widget);
            if (f && f->window != XCB_NONE && !f->retypePending && widget->isMaximized()
                && !(change->oldState() & Qt::WindowMaximized) && !d->maximiseAllowed(f->window))
                d->takeBackMaximise(widget);
            break;
        }
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Widgets
} // namespace HX

#endif
