// SPDX-License-Identifier: MIT
#include "framelesshelper.h"
#include "framelesshelper_p.h"
#include "hxwidgets_logging_p.h"
#include "qtcompat_p.h"
#include "x11placewatch_p.h"

#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWidget>
#include <QWindow>

namespace HX {
namespace Widgets {

namespace {

// One value each for the whole process, shared by every helper.
unsigned int s_borderWidth = 5;
unsigned int s_titleHeight = 30;

bool within(qint64 low, qint64 value, qint64 high)
{
    return low <= value && value <= high;
}

void updateRubberBand(FramedWidgetState *state)
{
    const FramelessHelperState *settings = state->settings;
    if (!settings->rubberBandOnMove && !settings->rubberBandOnResize) {
        delete state->rubberBand;
        state->rubberBand = nullptr;
    } else if (!state->rubberBand) {
        // Without a parent the band is a hidden top-level window, so its
        // geometry is in global coordinates like the widget's frame.
        state->rubberBand = new QRubberBand(QRubberBand::Rectangle);
        // Its geometry must be its frame, like the frameless widget it stands for.
        state->rubberBand->setWindowFlags(state->rubberBand->windowFlags() | Qt::FramelessWindowHint);
    }
}

void restoreWidget(FramedWidgetState *state)
{
    QWidget *widget = state->widget;
    widget->setAttribute(Qt::WA_MouseTracking, false);
    widget->setWindowFlags(state->savedFlags);
    widget->setAttribute(Qt::WA_Hover, false);
    delete state->rubberBand;
    state->rubberBand = nullptr;
}

// The zone of a point given in the widget's own coordinates. Only the frame's
// size and the point's place in it count: where a compositor positions
// windows itself (Wayland), the position the widget has recorded may be one
// that was never applied, while sizes and local positions are always real.
EdgeZone zoneAt(const QWidget *widget, const QPoint &localPos)
{
    // A frameless window's border is its own edge, even where the window
    // manager keeps an invisible frame around it (weston's, 32 pixels wide,
    // which Qt counts into the frame geometry).
    if (widget->isWindow() && (widget->windowFlags() & Qt::FramelessWindowHint))
        return edgeZoneAt(localPos, widget->rect(), s_borderWidth);
    const QRect frame = widget->frameGeometry();
    const QPoint inFrame = localPos + (widget->geometry().topLeft() - frame.topLeft());
    return edgeZoneAt(inFrame, QRect(QPoint(0, 0), frame.size()), s_borderWidth);
}

// The platform's own move or resize, where it offers one: on X11 the window
// manager then snaps, tiles and resists at edges, and on Wayland it is the
// only way a client window moves at all. False where the platform refuses
// (offscreen, a window manager without the protocol), and the helper's own
// geometry steps take over.
bool startSystemMove(QWidget *widget)
{
    QWindow *window = widget->isWindow() ? widget->windowHandle() : nullptr;
    return window && window->startSystemMove();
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

bool startSystemResize(QWidget *widget, const EdgeZone &zone)
{
    QWindow *window = widget->isWindow() ? widget->windowHandle() : nullptr;
    if (!window || !window->startSystemResize(pressEdges(zone)))
        return false;
    X11PlaceWatch::systemResizeStarted(widget);
    return true;
}

void endPress(FramedWidgetState *state)
{
    state->pressZone.clear();
    state->leftPressed = false;
    state->pressedInTitle = false;
}

void updateCursor(FramedWidgetState *state, const QPoint &localPos)
{
    QWidget *widget = state->widget;
    if (widget->isFullScreen() || widget->isMaximized()) {
        if (state->cursorChanged)
            widget->unsetCursor();
        return;
    }
    state->hoverZone = zoneAt(widget, localPos);
    const EdgeZone &zone = state->hoverZone;
    Qt::CursorShape shape;
    if (zone.topLeft || zone.bottomRight) {
        shape = Qt::SizeFDiagCursor;
    } else if (zone.topRight || zone.bottomLeft) {
        shape = Qt::SizeBDiagCursor;
    } else if (zone.left || zone.right) {
        shape = Qt::SizeHorCursor;
    } else if (zone.top || zone.bottom) {
        shape = Qt::SizeVerCursor;
    } else {
        if (state->cursorChanged) {
            widget->unsetCursor();
            state->cursorChanged = false;
        }
        return;
    }
    widget->setCursor(shape);
    state->cursorChanged = true;
}

void resizeStep(FramedWidgetState *state, const QPoint &globalPos)
{
    QWidget *widget = state->widget;
    const bool useBand = state->settings->rubberBandOnResize && state->rubberBand;
    QWidget *base = useBand ? static_cast<QWidget *>(state->rubberBand) : widget;
    const QRect old = base->frameGeometry();
    QRect rect = old;
    const EdgeZone &zone = state->pressZone;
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
    const QSize minimum = widget->minimumSize();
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
    const QSize maximum = widget->maximumSize();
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
        state->rubberBand->setGeometry(rect);
    else
        widget->setGeometry(rect);
}

void moveStep(FramedWidgetState *state, const QPoint &globalPos)
{
    const QPoint topLeft = globalPos - state->dragOffset;
    if (state->settings->rubberBandOnMove && state->rubberBand)
        state->rubberBand->setGeometry(QRect(topLeft, state->rubberBand->size()));
    else
        state->widget->move(topLeft);
}

void leftPress(FramedWidgetState *state, const QMouseEvent *event)
{
    const FramelessHelperState *settings = state->settings;
    state->leftPressed = true;
    state->askedPlatform = false;
    state->pressedInTitle = qint64(event->pos().y()) < qint64(s_titleHeight) + state->titleGrabAllowance;
    const QRect frame = state->widget->frameGeometry();
    const QPoint globalPos = eventGlobalPoint(event);
    state->pressZone = zoneAt(state->widget, event->pos());
    state->dragOffset = globalPos - frame.topLeft();

    // The band previews the action this drag will take, so it is shown only
    // when that action is allowed: a band shown for a resize that turns into a
    // move would hand the widget its old rectangle back at the release.
    if (!state->rubberBand)
        return;
    const bool resizing = state->pressZone.any && settings->resizable;
    const bool moving = !resizing && state->pressedInTitle && settings->movable;
    if ((resizing && settings->rubberBandOnResize) || (moving && settings->rubberBandOnMove)) {
        state->rubberBand->setGeometry(frame);
        state->rubberBand->show();
    }
}

// One move of a drag. The drag is offered to the platform once, at the first
// move after the press rather than at the press itself (a window manager that
// takes a mere click keeps its release, and the next click in the window is
// lost), unless a rubber band previews the helper's own steps. Where the
// platform takes it, it owns the drag from then on; otherwise the helper
// moves or resizes the widget itself.
void dragStep(FramedWidgetState *state, const QPoint &globalPos, bool resize)
{
    const FramelessHelperState *settings = state->settings;
    const bool rubberBand = resize ? settings->rubberBandOnResize : settings->rubberBandOnMove;
    if (!rubberBand && !state->askedPlatform) {
        state->askedPlatform = true;
        const bool taken = resize ? startSystemResize(state->widget, state->pressZone)
                                  : startSystemMove(state->widget);
        qCDebug(lcFrameless) << (resize ? "system resize" : "system move") << (taken ? "taken" : "refused") << "at"
                             << globalPos << "frame" << state->widget->frameGeometry();
        if (taken) {
            // It may keep the release to itself: the press is over here.
            endPress(state);
            return;
        }
    }
    if (resize)
        resizeStep(state, globalPos);
    else
        moveStep(state, globalPos);
}

void mouseMove(FramedWidgetState *state, const QMouseEvent *event)
{
    const FramelessHelperState *settings = state->settings;
    const QPoint globalPos = eventGlobalPoint(event);
    if (!state->leftPressed) {
        if (settings->resizable)
            updateCursor(state, event->pos());
    } else if (settings->resizable && state->pressZone.any) {
        dragStep(state, globalPos, true);
    } else if (settings->movable && state->pressedInTitle) {
        dragStep(state, globalPos, false);
    }
}

void leftRelease(FramedWidgetState *state)
{
    endPress(state);
    if (state->rubberBand && state->rubberBand->isVisible()) {
        state->rubberBand->hide();
        state->widget->setGeometry(state->rubberBand->geometry());
    }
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
    zone.topLeft = zone.top && zone.left;
    zone.topRight = zone.top && zone.right;
    zone.bottomLeft = zone.bottom && zone.left;
    zone.bottomRight = zone.bottom && zone.right;
    zone.any = zone.left || zone.right || zone.top || zone.bottom;
    return zone;
}

FramelessHelper::FramelessHelper(QObject *parent)
    : QObject(parent)
    , d(new FramelessHelperState)
{
}

FramelessHelper::~FramelessHelper()
{
    const QList<QWidget *> widgets = d->table.keys();
    for (QWidget *widget : widgets) {
        FramedWidgetState *state = d->table.take(widget);
        disconnect(state->destroyedConnection);
        restoreWidget(state);
        delete state;
    }
}

void FramelessHelper::activateOn(QWidget *widget)
{
    if (!widget || d->table.contains(widget))
        return;
    auto *state = new FramedWidgetState;
    state->settings = d.get();
    state->widget = widget;
    state->savedFlags = widget->windowFlags();
    state->titleGrabAllowance = 10;

    widget->setAttribute(Qt::WA_MouseTracking);
    widget->setAttribute(Qt::WA_Hover);
    updateRubberBand(state);

    // The table holds plain pointers; a widget that dies first must not leave
    // a record that later events or the destructor would touch.
    state->destroyedConnection = connect(widget, &QObject::destroyed, this, [this](QObject *object) {
        for (auto it = d->table.begin(); it != d->table.end(); ++it) {
            if (static_cast<QObject *>(it.key()) == object) {
                FramedWidgetState *dead = it.value();
                d->table.erase(it);
                delete dead->rubberBand;
                delete dead;
                return;
            }
        }
    });
    d->table.insert(widget, state);
    widget->installEventFilter(this);
}

void FramelessHelper::removeFrom(QWidget *widget)
{
    FramedWidgetState *state = d->table.take(widget);
    if (!state)
        return;
    widget->removeEventFilter(this);
    disconnect(state->destroyedConnection);
    restoreWidget(state);
    delete state;
}

void FramelessHelper::setWidgetMovable(bool movable)
{
    d->movable = movable;
}

bool FramelessHelper::widgetMovable()
{
    return d->movable;
}

void FramelessHelper::setWidgetResizable(bool resizable)
{
    d->resizable = resizable;
}

bool FramelessHelper::widgetResizable()
{
    return d->resizable;
}

void FramelessHelper::setRubberBandOnMove(bool movable)
{
    d->rubberBandOnMove = movable;
    for (FramedWidgetState *state : qAsConst(d->table))
        updateRubberBand(state);
}

bool FramelessHelper::rubberBandOnMove()
{
    return d->rubberBandOnMove;
}

void FramelessHelper::setRubberBandOnResize(bool resizable)
{
    d->rubberBandOnResize = resizable;
    for (FramedWidgetState *state : qAsConst(d->table))
        updateRubberBand(state);
}

bool FramelessHelper::rubberBandOnResisze()
{
    return d->rubberBandOnResize;
}

void FramelessHelper::setBorderWidth(unsigned int width)
{
    if (width > 0)
        s_borderWidth = width;
}

unsigned int FramelessHelper::borderWidth()
{
    return s_borderWidth;
}

void FramelessHelper::setTitleHeight(unsigned int height)
{
    if (height > 0)
        s_titleHeight = height;
}

unsigned int FramelessHelper::titleHeight()
{
    return s_titleHeight;
}

bool FramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::HoverMove:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    FramedWidgetState *state = d->table.value(static_cast<QWidget *>(watched));
    if (!state)
        return QObject::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton)
            leftPress(state, mouse);
        break;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            leftRelease(state);
        break;
    case QEvent::MouseMove:
        mouseMove(state, static_cast<QMouseEvent *>(event));
        break;
    case QEvent::Leave:
        if (!state->leftPressed)
            state->widget->unsetCursor();
        break;
    case QEvent::HoverMove:
        if (d->resizable)
            updateCursor(state, eventPoint(static_cast<QHoverEvent *>(event)));
        break;
    default:
        break;
    }
    // Served widgets never see these events, whatever the handler did.
    return true;
}

} // namespace Widgets
} // namespace HX
