#include "compositorwatch_p.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>

#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
#  include <xcb/xcb.h>
#  include <xcb/xfixes.h>
#endif

#include <cstdlib>

namespace HX {
namespace Widgets {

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
    int screenNumber = 0;
    connection = xcb_connect(nullptr, &screenNumber);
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
    xcb_get_selection_owner_reply_t *owner
        = xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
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
