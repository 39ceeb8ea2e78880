// SPDX-License-Identifier: MIT
// The window system's answers on the xcb platform, asked of the X server
// through the library's own connection (X11Connection), which the compositor
// watch below, the place watch and the window actions share. A build without
// xcb, or a server the library cannot reach, answers as X11 does without
// asking: places are known and confirmed, and a compositor runs.
#include "platform_p.h"

#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
#    include "hxwidgets_logging_p.h"
#    include "x11connection_p.h"
#    include "x11placewatch_p.h"
#    include "x11windowactions_p.h"

#    include <QRect>
#    include <QWidget>
#    include <QWindow>

#    include <xcb/xfixes.h>
#endif

namespace HX {
namespace Widgets {

namespace {

class X11Platform : public Platform
{
public:
    explicit X11Platform(QObject *parent);

    bool compositingKnown() const override { return m_compositingKnown; }
    bool placesAreKnown() const override { return true; }
    bool placeConfirmedAfterMapping() const override { return true; }
    void confirmPlace(QWidget *window, const QRect &place) override;
    void followWindow(QWidget *window) override;
    void systemResizeStarted(QWidget *window) override;
    bool startSystemDrag(QWidget *window, const QPoint &pressAt, Qt::Edges edges) override;
    bool maximiseAllowed(QWidget *window) const override;
    QString windowManagerName() const override;

private:
    // Whether the selection's owner was read from the server.
    bool m_compositingKnown = false;
#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
    void watchCompositor();

    X11Connection *m_x11 = nullptr;
    X11PlaceWatch *m_placeWatch = nullptr;
    X11WindowActions *m_windowActions = nullptr;
    // The compositing manager's selection, and the XFixes notification of
    // a change of its owner.
    xcb_atom_t m_selection = XCB_NONE;
    uint8_t m_notifyType = 0;
#endif
};

X11Platform::X11Platform(QObject *parent)
    : Platform(parent)
{
#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
    m_x11 = X11Connection::instance();
    if (!m_x11)
        return;
    watchCompositor();
    m_placeWatch = new X11PlaceWatch(m_x11, this);
    m_windowActions = new X11WindowActions(m_x11, this);
    m_windowActions->onMaximiseAllowedChanged(
        [this](QWidget *window, bool allowed) { Q_EMIT maximiseAllowedChanged(window, allowed); });
#endif
}

#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
void X11Platform::watchCompositor()
{
    xcb_connection_t *connection = m_x11->connection();
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(m_x11->screenNumber());
    m_selection = m_x11->atom(name.constData());
    if (m_selection == XCB_NONE)
        return;

    bool follow = false;
    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(connection, &xcb_xfixes_id);
    if (xfixes && xfixes->present) {
        XcbReply<xcb_xfixes_query_version_reply_t> version(xcb_xfixes_query_version_reply(
            connection, xcb_xfixes_query_version(connection, XCB_XFIXES_MAJOR_VERSION, XCB_XFIXES_MINOR_VERSION),
            nullptr));
        follow = version && version->major_version >= 1;
    }
    if (follow) {
        // Asked for before the owner is read, so that a change between the
        // two still arrives as a notification.
        m_notifyType = static_cast<uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY);
        xcb_xfixes_select_selection_input(connection, m_x11->root(), m_selection,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    }
    XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, m_selection), nullptr));
    if (owner) {
        m_compositingKnown = true;
        setCompositing(owner->owner != XCB_NONE);
    }
    // Without XFixes the first answer is the only one.
    if (!follow)
        return;
    m_x11->listen(this, [this](const xcb_generic_event_t *event) {
        if ((event->response_type & 0x7f) != m_notifyType)
            return;
        const auto *notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event);
        if (notify->selection == m_selection)
            setCompositing(notify->owner != XCB_NONE);
    });
    // Replies read above may have brought notifications along.
    m_x11->dispatch();
}
#endif

void X11Platform::followWindow(QWidget *window)
{
#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
    if (!m_x11 || !window)
        return;
    m_placeWatch->follow(window);
    m_windowActions->follow(window);
#else
    Q_UNUSED(window)
#endif
}

void X11Platform::confirmPlace(QWidget *window, const QRect &place)
{
    // Where Qt records another place, its own request is the one request,
    // and its record is the place asked for until the window manager answers
    // (weston, which puts windows where it likes, tells of the place it
    // gives in the meantime).
    if (window && window->geometry() != place) {
        window->setGeometry(place);
        return;
    }
#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
    // The server counts device pixels: a scaled window's place is left to Qt.
    const QWindow *handle = window ? window->windowHandle() : nullptr;
    const xcb_window_t id = m_x11 && handle && handle->devicePixelRatio() == 1.0 ? X11Connection::windowOf(window)
                                                                                 : XCB_NONE;
    if (id != XCB_NONE) {
        // The place on the root window, as Qt asks for a top-level's
        // geometry: a window manager takes the request as the client's and
        // answers it as it answers Qt's, with the place it gave.
        const uint32_t values[] = {static_cast<uint32_t>(place.x()), static_cast<uint32_t>(place.y()),
                                   static_cast<uint32_t>(place.width()), static_cast<uint32_t>(place.height())};
        xcb_connection_t *connection = m_x11->connection();
        xcb_configure_window(
            connection, id,
            XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, values);
        xcb_flush(connection);
        qCDebug(lcPlatform) << "asked for" << window << "at" << place;
        return;
    }
#endif
    Platform::confirmPlace(window, place);
}

void X11Platform::systemResizeStarted(QWidget *window)
{
#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
    if (m_x11)
        m_placeWatch->systemResizeStarted(window);
#else
    Q_UNUSED(window)
#endif
}

bool X11Platform::startSystemDrag(QWidget *window, const QPoint &pressAt, Qt::Edges edges)
{
#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
    return m_x11 && m_windowActions->startDrag(window, pressAt, edges);
#else
    Q_UNUSED(window)
    Q_UNUSED(pressAt)
    Q_UNUSED(edges)
    return false;
#endif
}

bool X11Platform::maximiseAllowed(QWidget *window) const
{
#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
    return !m_x11 || m_windowActions->maximiseAllowed(window);
#else
    Q_UNUSED(window)
    return true;
#endif
}

QString X11Platform::windowManagerName() const
{
#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
    return m_x11 ? QString::fromUtf8(m_x11->windowManagerName()) : QString();
#else
    return QString();
#endif
}

} // namespace

Platform *Platform::createX11(QObject *parent)
{
    return new X11Platform(parent);
}

} // namespace Widgets
} // namespace HX
