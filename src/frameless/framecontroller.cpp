// SPDX-License-Identifier: MIT
#include "framecontroller_p.h"

#include "hxwidgets_logging_p.h"
#include "platform_p.h"
#include "qtcompat_p.h"
#include "titlebar.h"

#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWidget>
#include <QWindow>

namespace HX {
namespace Widgets {

namespace {

// One value each for the whole process, shared by every frame.
unsigned int s_borderWidth = 5;
unsigned int s_titleHeight = 30;

// Rows below the title height that still count as title area, for windows
// without a title bar of their own.
constexpr int titleGrabAllowance = 10;

// The title bar each window registered as its own.
QHash<const QWidget *, QPointer<TitleBar>> &registeredTitleBars()
{
    static QHash<const QWidget *, QPointer<TitleBar>> bars;
    return bars;
}

bool within(qint64 low, qint64 value, qint64 high)
{
    return low <= value && value <= high;
}

Qt::Edges pressEdges(const EdgeZone &zone)
{
    // The same precedence as the resize step, so that on a frame narrower
    // than two bands the platform is never handed two opposite edges.
    if (zone.topLeft)
        return Qt::TopEdge | Qt::LeftEdge;
    if (zone.bottomLeft)
        return Qt::BottomEdge | Qt::LeftEdge;
    if (zone.topRight)
        return Qt::TopEdge | Qt::RightEdge;
    if (zone.bottomRight)
        return Qt::BottomEdge | Qt::RightEdge;
    if (zone.left)
        return Qt::LeftEdge;
    if (zone.right)
        return Qt::RightEdge;
    if (zone.top)
        return Qt::TopEdge;
    return Qt::BottomEdge;
}

void fillCorners(EdgeZone &zone)
{
    zone.topLeft = zone.top && zone.left;
    zone.topRight = zone.top && zone.right;
    zone.bottomLeft = zone.bottom && zone.left;
    zone.bottomRight = zone.bottom && zone.right;
    zone.any = zone.left || zone.right || zone.top || zone.bottom;
}

} // namespace

EdgeZone edgeZoneAt(const QPoint &point, const QRect &rect, unsigned int borderWidth)
{
    // 64-bit arithmetic: a border width near the unsigned limit must neither
    // wrap to a negative band nor overflow the sums.
    const qint64 px = point.x();
    const qint64 py = point.y();
    const qint64 l = rect.left();
    const qint64 t = rect.top();
    const qint64 w = rect.width();
    const qint64 h = rect.height();
    const qint64 b = borderWidth;

    EdgeZone zone;
    zone.left = within(l, px, l + b);
    zone.right = within(l + w - b, px, l + w);
    zone.top = within(t, py, t + b);
    zone.bottom = within(t + h - b, py, t + h);
    fillCorners(zone);
    return zone;
}

unsigned int frameBorderWidth()
{
    return s_borderWidth;
}

void setFrameBorderWidth(unsigned int width)
{
    if (width > 0)
        s_borderWidth = width;
}

unsigned int frameTitleHeight()
{
    return s_titleHeight;
}

void setFrameTitleHeight(unsigned int height)
{
    if (height > 0)
        s_titleHeight = height;
}

FrameController::FrameController(QWidget *window, const FrameSettings *settings, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_settings(settings)
{
    m_shadowShown = shadowShown();
    window->installEventFilter(this);
    if (Platform *platform = Platform::instance())
        connect(platform, &Platform::compositingChanged, this, &FrameController::checkShadow);
    updateRubberBand();
}

FrameController::~FrameController()
{
    delete m_rubberBand;
    if (m_handle)
        m_handle->removeEventFilter(this);
}

QWidget *FrameController::window() const
{
    return m_window;
}

const FrameSettings *FrameController::settings() const
{
    return m_settings;
}

void FrameController::setTitleBarOf(QWidget *window, TitleBar *bar)
{
    if (!window)
        return;
    auto &bars = registeredTitleBars();
    if (!bar) {
        bars.remove(window);
        return;
    }
    if (!bars.contains(window)) {
        QObject::connect(window, &QObject::destroyed, [window] { registeredTitleBars().remove(window); });
    }
    bars.insert(window, bar);
}

TitleBar *FrameController::titleBarOf(const QWidget *window)
{
    return registeredTitleBars().value(window);
}

void FrameController::setMovesFromAnywhere(bool on)
{
    m_movesFromAnywhere = on;
}

void FrameController::setBordersFirst(bool on)
{
    m_bordersFirst = on;
    watchWindowHandle();
}

bool FrameController::inTitleArea(const QPoint &local) const
{
    TitleBar *bar = titleBarOf(m_window);
    if (!bar)
        return qint64(local.y()) < qint64(s_titleHeight) + titleGrabAllowance;
    if (bar->isHidden() || bar->window() != m_window)
        return false;
    const QRect place(bar->mapTo(m_window, QPoint(0, 0)), bar->size());
    if (place.contains(local))
        return bar->hitTest(local.x() - place.left(), local.y() - place.top());
    // The window's own margin beside and above the bar (a dialog's shadow)
    // is part of the title row.
    return local.y() <= place.bottom();
}

bool FrameController::pressMoves(const QPoint &local) const
{
    if (inTitleArea(local))
        return true;
    if (!m_movesFromAnywhere)
        return false;
    // Anywhere else, but not on the title bar's own parts (its logo).
    TitleBar *bar = titleBarOf(m_window);
    if (bar && !bar->isHidden() && bar->window() == m_window)
        return !QRect(bar->mapTo(m_window, QPoint(0, 0)), bar->size()).contains(local);
    return true;
}

EdgeZone FrameController::resizeZoneAt(const QPoint &local) const
{
    QWidget *w = m_window;
    if (w->isMaximized() || w->isFullScreen())
        return EdgeZone();
    EdgeZone zone;
    // Only the frame's size and the point's place in it count: where a
    // compositor positions windows itself (Wayland), the position the widget
    // has recorded may be one that was never applied, while sizes and local
    // positions are always real. A frameless window's border is its own
    // edge, even where the window manager keeps an invisible frame around it
    // (weston's, 32 pixels wide, which Qt counts into the frame geometry).
    if (w->isWindow() && (w->windowFlags() & Qt::FramelessWindowHint)) {
        zone = edgeZoneAt(local, w->rect(), s_borderWidth);
    } else {
        const QRect frame = w->frameGeometry();
        const QPoint inFrame = local + (w->geometry().topLeft() - frame.topLeft());
        zone = edgeZoneAt(inFrame, QRect(QPoint(0, 0), frame.size()), s_borderWidth);
    }
    // A dimension that cannot change offers no band.
    if (w->minimumWidth() == w->maximumWidth())
        zone.left = zone.right = false;
    if (w->minimumHeight() == w->maximumHeight())
        zone.top = zone.bottom = false;
    fillCorners(zone);
    return zone;
}

Qt::CursorShape FrameController::cursorFor(const EdgeZone &zone)
{
    if (zone.topLeft || zone.bottomRight)
        return Qt::SizeFDiagCursor;
    if (zone.topRight || zone.bottomLeft)
        return Qt::SizeBDiagCursor;
    if (zone.left || zone.right)
        return Qt::SizeHorCursor;
    if (zone.top || zone.bottom)
        return Qt::SizeVerCursor;
    return Qt::ArrowCursor;
}

void FrameController::mousePress(const QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_leftPressed = true;
    m_askedPlatform = false;
    m_pressMoves = pressMoves(event->pos());
    const QRect frame = m_window->frameGeometry();
    const QPoint globalPos = eventGlobalPoint(event);
    m_pressZone = resizeZoneAt(event->pos());
    m_dragOffset = globalPos - frame.topLeft();
    m_pressAt = event->pos();
    const bool resizing = m_pressZone.any && m_settings->resizable;
    const bool moving = !resizing && m_pressMoves && m_settings->movable;
    const bool banded = resizing ? m_settings->rubberBandOnResize : m_settings->rubberBandOnMove;
    if ((resizing || moving) && !banded && dragOfferedAtPress()
        && offerToPlatform(globalPos, resizing ? Drag::Resize : Drag::Move))
        return;

    // The band previews the action this drag will take, so it is shown only
    // when that action is allowed: a band shown for a resize that turns into a
    // move would hand the widget its old rectangle back at the release.
    if (m_rubberBand && (resizing || moving) && banded) {
        m_rubberBand->setGeometry(frame);
        m_rubberBand->show();
    }
}

void FrameController::mouseMove(const QMouseEvent *event)
{
    if (!m_leftPressed) {
        hoverMove(event->pos());
        return;
    }
    const QPoint globalPos = eventGlobalPoint(event);
    if (m_settings->resizable && m_pressZone.any)
        dragStep(globalPos, Drag::Resize);
    else if (m_settings->movable && m_pressMoves)
        dragStep(globalPos, Drag::Move);
}

void FrameController::mouseRelease(const QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    endPress();
    if (m_rubberBand && m_rubberBand->isVisible()) {
        m_rubberBand->hide();
        m_window->setGeometry(m_rubberBand->geometry());
    }
}

void FrameController::hoverMove(const QPoint &local)
{
    if (!m_settings->resizable)
        return;
    const EdgeZone zone = resizeZoneAt(local);
    if (zone.any)
        showCursor(cursorFor(zone));
    else if (m_cursorChanged)
        clearCursor(local);
}

void FrameController::leave()
{
    if (m_leftPressed)
        return;
    if (m_bordersFirst && m_handle) {
        if (m_cursorChanged)
            clearCursor(QPoint(-1, -1));
    } else {
        // Whoever set it: a cursor left behind would stay on the widget.
        m_window->unsetCursor();
    }
}

bool FrameController::isPressed() const
{
    return m_leftPressed;
}

void FrameController::cancelPress()
{
    endPress();
    if (m_rubberBand)
        m_rubberBand->hide();
}

void FrameController::updateRubberBand()
{
    if (!m_settings->rubberBandOnMove && !m_settings->rubberBandOnResize) {
        delete m_rubberBand;
        m_rubberBand = nullptr;
    } else if (!m_rubberBand) {
        // Without a parent the band is a hidden top-level window, so its
        // geometry is in global coordinates like the widget's frame.
        m_rubberBand = new QRubberBand(QRubberBand::Rectangle);
        // Its geometry must be its frame, like the frameless widget it stands for.
        m_rubberBand->setWindowFlags(m_rubberBand->windowFlags() | Qt::FramelessWindowHint);
    }
}

QRubberBand *FrameController::rubberBand() const
{
    return m_rubberBand;
}

bool FrameController::compositing()
{
    const Platform *platform = Platform::instance();
    return !platform || platform->isCompositing();
}

bool FrameController::shadowShown() const
{
    return shadowShownFor(m_window);
}

bool FrameController::shadowShownFor(const QWidget *window)
{
    return compositing() && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

bool FrameController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
            checkShadow();
            break;
        case QEvent::Show:
            // The native window exists from the first show on.
            if (m_bordersFirst)
                watchWindowHandle();
            break;
        default:
            break;
        }
        return false;
    }
    if (watched == m_handle)
        return windowEvent(event);
    return false;
}

// Whether a drag is handed to the platform at the press itself rather than
// at the first motion. A Wayland client can name neither its window's place
// nor the press's: the compositor counts the drag from wherever the pointer
// is when the request arrives, which at the first motion is that motion past
// the press (KWin; GNOME Shell and weston count from the press either way).
// KWin, GNOME Shell and weston hand the release of a mere click back to the
// window, so a click on the title stays a click and a double-click still
// reaches it. A maximised or full-screen window keeps the first motion: KWin,
// handed a move of one at the press, takes it out of that state, also where
// the window refuses title drags while maximised (FramelessWindow).
bool FrameController::dragOfferedAtPress() const
{
    const Platform *platform = Platform::instance();
    return platform && !platform->placesAreKnown() && m_window->isWindow()
           && !(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

// One move of a drag. Unless it was handed over at the press
// (dragOfferedAtPress()), the drag is offered to the platform once, at the
// first move after the press rather than at the press itself (a window
// manager that takes a mere click may keep its release, and the next click
// in the window is lost), unless a rubber band previews the controller's own
// steps. It is counted from the press, so that the window keeps the
// pointer's offset from it, first motion and all. Where the platform takes
// it, it owns the drag from then on; otherwise the controller moves or
// resizes the window itself.
void FrameController::dragStep(const QPoint &globalPos, Drag drag)
{
    const bool resize = drag == Drag::Resize;
    const bool rubberBand = resize ? m_settings->rubberBandOnResize : m_settings->rubberBandOnMove;
    if (!rubberBand && !m_askedPlatform && offerToPlatform(globalPos, drag))
        return;
    if (resize)
        resizeStep(globalPos);
    else
        moveStep(globalPos);
}

// Hands the drag of this press to the platform, once; true where it took
// it, and the press is then over here.
bool FrameController::offerToPlatform(const QPoint &globalPos, Drag drag)
{
    const bool resize = drag == Drag::Resize;
    m_askedPlatform = true;
    QWindow *handle = m_window->isWindow() ? m_window->windowHandle() : nullptr;
    Platform *platform = Platform::instance();
    const Qt::Edges edges = resize ? pressEdges(m_pressZone) : Qt::Edges();
    const bool fromPress = handle && platform && platform->startSystemDrag(m_window, m_pressAt, edges);
    bool taken = fromPress;
    if (handle && !taken)
        taken = resize ? handle->startSystemResize(edges) : handle->startSystemMove();
    if (taken && resize && platform)
        platform->systemResizeStarted(m_window);
    qCDebug(lcFrameless) << (resize ? "system resize" : "system move") << (taken ? "taken" : "refused") << "at"
                         << globalPos << (fromPress ? "from the press at" : "press at") << m_pressAt << "frame"
                         << m_window->frameGeometry();
    // It may keep the release to itself: the press is over here.
    if (taken)
        endPress();
    return taken;
}

void FrameController::resizeStep(const QPoint &globalPos)
{
    const bool useBand = m_settings->rubberBandOnResize && m_rubberBand;
    QWidget *base = useBand ? static_cast<QWidget *>(m_rubberBand) : m_window;
    const QRect old = base->frameGeometry();
    QRect rect = old;
    const EdgeZone &zone = m_pressZone;
    const int gx = globalPos.x();
    const int gy = globalPos.y();
    if (zone.topLeft) {
        rect.setLeft(gx);
        rect.setTop(gy);
    } else if (zone.bottomLeft) {
        rect.setLeft(gx);
        rect.setBottom(gy);
    } else if (zone.topRight) {
        rect.setRight(gx);
        rect.setTop(gy);
    } else if (zone.bottomRight) {
        rect.setRight(gx);
        rect.setBottom(gy);
    } else if (zone.left) {
        rect.setLeft(gx);
    } else if (zone.right) {
        rect.setRight(gx);
    } else if (zone.top) {
        rect.setTop(gy);
    } else if (zone.bottom) {
        rect.setBottom(gy);
    }
    if (rect.left() > rect.right() || rect.top() > rect.bottom())
        return;

    // Below the minimum the dragged edge stays where it was before this event
    // rather than snapping to the minimum.
    const QSize minimum = m_window->minimumSize();
    if (minimum.width() > rect.width()) {
        if (rect.left() == old.left())
            rect.setRight(old.right());
        else
            rect.setLeft(old.left());
    }
    if (minimum.height() > rect.height()) {
        if (rect.top() == old.top())
            rect.setBottom(old.bottom());
        else
            rect.setTop(old.top());
    }
    // At the maximum the dragged edge stops there: left to setGeometry(),
    // the size would be cut at the far side and a left or top drag would
    // slide the whole widget instead.
    const QSize maximum = m_window->maximumSize();
    if (rect.width() > maximum.width()) {
        if (rect.left() == old.left())
            rect.setWidth(maximum.width());
        else
            rect.setLeft(rect.right() - maximum.width() + 1);
    }
    if (rect.height() > maximum.height()) {
        if (rect.top() == old.top())
            rect.setHeight(maximum.height());
        else
            rect.setTop(rect.bottom() - maximum.height() + 1);
    }
    if (useBand)
        m_rubberBand->setGeometry(rect);
    else
        m_window->setGeometry(rect);
}

void FrameController::moveStep(const QPoint &globalPos)
{
    const QPoint topLeft = globalPos - m_dragOffset;
    if (m_settings->rubberBandOnMove && m_rubberBand)
        m_rubberBand->setGeometry(QRect(topLeft, m_rubberBand->size()));
    else
        m_window->move(topLeft);
}

void FrameController::endPress()
{
    m_pressZone.clear();
    m_leftPressed = false;
    m_pressMoves = false;
    m_pressFromHandle = false;
}

void FrameController::showCursor(Qt::CursorShape shape)
{
    // Over children a widget's cursor would lose to theirs: the window's
    // own cursor is set instead, for as long as the pointer is on a band.
    if (m_bordersFirst && m_handle)
        m_handle->setCursor(shape);
    else
        m_window->setCursor(shape);
    m_cursorChanged = true;
}

void FrameController::clearCursor(const QPoint &local)
{
    m_cursorChanged = false;
    if (m_bordersFirst && m_handle) {
        // Back to the cursor of whatever lies under the pointer.
        QWidget *under = m_window->rect().contains(local) ? m_window->childAt(local) : nullptr;
        m_handle->setCursor((under ? under : m_window)->cursor());
    } else {
        m_window->unsetCursor();
    }
}

void FrameController::watchWindowHandle()
{
    QWindow *handle = m_bordersFirst && m_window->isWindow() ? m_window->windowHandle() : nullptr;
    if (handle == m_handle)
        return;
    if (m_handle)
        m_handle->removeEventFilter(this);
    m_handle = handle;
    if (m_handle)
        m_handle->installEventFilter(this);
}

// The window's own events, before any widget sees them: presses on a band
// resize even where a child lies under the pointer, and the band shows its
// cursor over children.
bool FrameController::windowEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || !m_settings->resizable || !resizeZoneAt(mouse->pos()).any)
            return false;
        m_pressFromHandle = true;
        mousePress(mouse);
        return true;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_pressFromHandle) {
            mouseMove(mouse);
            return true;
        }
        if (m_leftPressed || mouse->buttons() != Qt::NoButton || !m_settings->resizable) {
            if (m_cursorChanged && !m_settings->resizable)
                clearCursor(mouse->pos());
            return false;
        }
        const EdgeZone zone = resizeZoneAt(mouse->pos());
        if (zone.any) {
            showCursor(cursorFor(zone));
            return true;
        }
        if (m_cursorChanged)
            clearCursor(mouse->pos());
        return false;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_pressFromHandle)
            return false;
        mouseRelease(static_cast<QMouseEvent *>(event));
        return true;
    }
    case QEvent::Leave:
        leave();
        return false;
    default:
        return false;
    }
}

void FrameController::checkShadow()
{
    const bool shown = shadowShown();
    if (shown == m_shadowShown)
        return;
    m_shadowShown = shown;
    Q_EMIT shadowChanged(shown);
}

} // namespace Widgets
} // namespace HX
