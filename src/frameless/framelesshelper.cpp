// SPDX-License-Identifier: MIT
#include "framelesshelper.h"
#include "framelesshelper_p.h"
#include "hxwidgets_logging_p.h"
#include "qtcompat_p.h"

#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace HX {
namespace Widgets {

namespace {

// Serves any number of widgets from one event filter: each gets a record in a hash keyed by its
// pointer and a FrameController that does the actual moving and resizing. activateOn() builds the
// record before it installs the filter, and eventFilter() looks the widget up and forwards its
// mouse events to that controller. The controllers hold a pointer to the helper's single settings
// object, so a changed flag reaches them without being copied. A record ends in one of three ways:
// removeFrom(), the helper's destructor or the widget's own destruction; the first two also hand
// back the saved window flags.
void restoreWidget(FramedWidgetState *state)
{
    QWidget *widget = state->frame->window();
    widget->setAttribute(Qt::WA_MouseTracking, false);
    widget->setWindowFlags(state->savedFlags);
    widget->setAttribute(Qt::WA_Hover, false);
}

} // namespace

// Finds the frame through the QObject tree rather than the helper's private table, so it depends
// on activateOn() making each controller a direct child of the helper.
FrameController *frameControllerOf(FramelessHelper *helper, const QWidget *widget)
{
    if (!helper)
        return nullptr;
    const QList<FrameController *> frames = helper->findChildren<FrameController *>(QString(),
                                                                                    Qt::FindDirectChildrenOnly);
    for (FrameController *frame : frames) {
        if (frame->window() == widget)
            return frame;
    }
    return nullptr;
}

FramelessHelper::FramelessHelper(QObject *parent)
    : QObject(parent)
    , d(new FramelessHelperState)
{
}

FramelessHelper::~FramelessHelper()
{
    // keys() returns a separate list, so taking records out of the table does not disturb the
    // loop.
    const QList<QWidget *> widgets = d->table.keys();
    for (QWidget *widget : widgets) {
        // The record leaves the table before the widget is restored, so events that restoring
        // sends through the filter, still installed here, find no record and pass on.
        FramedWidgetState *state = d->table.take(widget);
        disconnect(state->destroyedConnection);
        restoreWidget(state);
        // Deleted here rather than left to QObject's child cleanup, which runs only after d, and
        // with it the settings the frame points to, is gone.
        delete state->frame;
        delete state;
    }
}

void FramelessHelper::activateOn(QWidget *widget)
{
    // A second activation would overwrite the first record in the hash and save the flags anew.
    if (!widget || d->table.contains(widget))
        return;
    auto *state = new FramedWidgetState;
    state->savedFlags = widget->windowFlags();

    widget->setAttribute(Qt::WA_MouseTracking);
    widget->setAttribute(Qt::WA_Hover);
    // A child of the helper, so that its owner finds it (frameControllerOf());
    // the helper deletes it itself, before the widget it serves goes.
    state->frame = new FrameController(widget, &d->settings, this);

    // The table holds plain pointers; a widget that dies first must not leave
    // a record that later events or the destructor would touch.
    state->destroyedConnection = connect(widget, &QObject::destroyed, this, [this](QObject *object) {
        // The widget is already being destroyed, so it is matched by address alone and nothing on
        // it is restored.
        for (auto it = d->table.begin(); it != d->table.end(); ++it) {
            if (static_cast<QObject *>(it.key()) == object) {
                FramedWidgetState *dead = it.value();
                d->table.erase(it);
                delete dead->frame;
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
    // take() yields a null pointer for a key that is not in the table, which covers null and
    // unserved widgets alike.
    FramedWidgetState *state = d->table.take(widget);
    if (!state)
        return;
    widget->removeEventFilter(this);
    disconnect(state->destroyedConnection);
    restoreWidget(state);
    // Deleted only after restoreWidget(), which reaches the widget through the frame.
    delete state->frame;
    delete state;
}

void FramelessHelper::setWidgetMovable(bool movable)
{
    d->settings.movable = movable;
}

bool FramelessHelper::widgetMovable()
{
    return d->settings.movable;
}

void FramelessHelper::setWidgetResizable(bool resizable)
{
    d->settings.resizable = resizable;
}

bool FramelessHelper::widgetResizable()
{
    return d->settings.resizable;
}

void FramelessHelper::setRubberBandOnMove(bool movable)
{
    d->settings.rubberBandOnMove = movable;
    // The bands are objects held by the frames, so changing the flag is not enough: each frame has
    // to create or delete its own.
    for (FramedWidgetState *state : qAsConst(d->table))
        state->frame->updateRubberBand();
}

bool FramelessHelper::rubberBandOnMove()
{
    return d->settings.rubberBandOnMove;
}

void FramelessHelper::setRubberBandOnResize(bool resizable)
{
    d->settings.rubberBandOnResize = resizable;
    for (FramedWidgetState *state : qAsConst(d->table))
        state->frame->updateRubberBand();
}

bool FramelessHelper::rubberBandOnResisze()
{
    return d->settings.rubberBandOnResize;
}

void FramelessHelper::setBorderWidth(unsigned int width)
{
    setFrameBorderWidth(width);
}

unsigned int FramelessHelper::borderWidth()
{
    return frameBorderWidth();
}

void FramelessHelper::setTitleHeight(unsigned int height)
{
    setFrameTitleHeight(height);
}

unsigned int FramelessHelper::titleHeight()
{
    return frameTitleHeight();
}

bool FramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    // Sorts out unrelated events before the table lookup. A type added here also needs a case in
    // the second switch, or it is swallowed without effect. A double-click's second press arrives
    // as MouseButtonDblClick, which is not listed and so goes on to the widget.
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
    // Guards the static_cast below, which is valid only for widgets.
    if (!watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    FramedWidgetState *state = d->table.value(static_cast<QWidget *>(watched));
    if (!state)
        return QObject::eventFilter(watched, event);

    FrameController *frame = state->frame;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        frame->mousePress(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseButtonRelease:
        frame->mouseRelease(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::MouseMove:
        frame->mouseMove(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::Leave:
        frame->leave();
        break;
    case QEvent::HoverMove:
        frame->hoverMove(eventPoint(static_cast<QHoverEvent *>(event)));
        break;
    default:
        break;
    }
    // Served widgets never see these events, whatever the handler did.
    return true;
}

} // namespace Widgets
} // namespace HX
