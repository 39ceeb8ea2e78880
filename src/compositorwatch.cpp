// SPDX-License-Identifier: MIT
#include "compositorwatch_p.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
#    include "x11connection_p.h"

#    include <xcb/xfixes.h>
#endif

namespace HX {
namespace Widgets {

// Keeps a yes-or-no answer to whether windows are composited and signals when it changes. On the
// xcb platform the constructor calls watchX11(), which subscribes to owner changes of the
// compositing manager's selection, reads the present owner and then listens for events. Those
// events pass through setCompositing(), which drops repeats. On other platforms, or when a step of
// the setup fails before the owner is known, the answer stays at its initial true.
class CompositorWatchPrivate
{
public:
    void watchX11(CompositorWatch *q);

    bool compositing = true;
#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
    xcb_atom_t selection = XCB_NONE;
    uint8_t notifyType = 0;
#endif
};

void CompositorWatchPrivate::watchX11(CompositorWatch *q)
{
#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
    X11Connection *x11 = X11Connection::instance();
    if (!x11)
        return;
    xcb_connection_t *connection = x11->connection();
    // The selection is per screen: screen 0 gives _NET_WM_CM_S0.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(x11->screenNumber());
    selection = x11->atom(name.constData());
    if (selection == XCB_NONE)
        return;

    bool follow = false;
    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (xfixes && xfixes->present) {
        // XFixes expects a client to negotiate the version before its other requests. Selection
        // notifications exist from major version 1 on.
        XcbReply<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
            connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
            nullptr));
        follow = version && version->major_version >= 1;
    }
    if (follow) {
        // Asked for before the owner is read, so that a change between the
        // two still arrives as a notification.
        notifyType = static_cast<uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
        xcb_xfixes_select_selection_input(connection, x11->root(), selection,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    }
    XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr));
    // Written straight to the field, without a signal: this runs inside the constructor, before
    // anything can be connected. A failed reply leaves the answer as it was.
    if (owner)
        compositing = owner->owner != XCB_NONE;
    // Without XFixes the first answer is the only one.
    if (!follow)
        return;
    x11->listen(q, [this, q](const xcb_generic_event_t *event) {
        // The top bit marks events sent by another client with SendEvent; masking it off leaves
        // the plain type.
        if ((event->response_type & 0x7f) != notifyType)
            return;
        const auto *notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event);
        if (notify->selection == selection)
            q->setCompositing(notify->owner != XCB_NONE);
    });
    // Replies read above may have brought notifications along.
    x11->dispatch();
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
    // The application owns the watch as its child, so the QPointer turns null when the application
    // is destroyed, and a later application gets a new watch.
    static QPointer<CompositorWatch> watch;
    // The cast fails for a plain QCoreApplication, so no watch is made and the result is null.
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
    // Stored before the signal, so that a slot calling isCompositing() reads the new answer.
    d->compositing = compositing;
    emit compositingChanged(compositing);
}

} // namespace Widgets
} // namespace HX
