// SPDX-License-Identifier: MIT
#include "dialogscreen_p.h"
#include "hxwidgets_logging_p.h"
#include "platform_p.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace HX {
namespace Widgets {

namespace {

// Whether the application knows where its windows are (a Wayland client
// does not).
bool placesAreKnown()
{
    const Platform *platform = Platform::instance();
    return !platform || platform->placesAreKnown();
}

// The screen of a window the platform has already placed. Where places are
// known, the screen under the middle of the window: Qt 6's xcb platform can
// keep reporting the screen a window was first mapped on after it was moved
// to another one. Otherwise what the platform reports.
QScreen *placedScreen(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    if (!handle || !handle->isVisible())
        return nullptr;
    if (placesAreKnown()) {
        if (QScreen *screen = QGuiApplication::screenAt(window->geometry().center()))
            return screen;
    }
    return handle->screen();
}

} // namespace

QScreen *screenOfWindow(const QWidget *widget)
{
    if (!widget)
        return QGuiApplication::primaryScreen();
    const QWidget *window = widget->window();
    if (QScreen *screen = placedScreen(window))
        return screen;
    // Not placed yet: a window opens over its parent, so the parent's screen
    // is where it will be.
    for (const QWidget *parent = window->parentWidget(); parent; parent = parent->window()->parentWidget()) {
        if (QScreen *screen = placedScreen(parent->window()))
            return screen;
    }
    if (QScreen *screen = window->screen())
        return screen;
    return QGuiApplication::primaryScreen();
}

DialogScreenRules::DialogScreenRules(QDialog *dialog)
    : QObject(dialog)
    , m_dialog(dialog)
    , m_appliedMaximum(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)
{
    setObjectName(QStringLiteral("hx_dialogScreenRules"));
    applyMaximumSize();
    dialog->installEventFilter(this);
}

DialogScreenRules *DialogScreenRules::of(const QWidget *dialog)
{
    return dialog ? dialog->findChild<DialogScreenRules *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void DialogScreenRules::applyMaximumSize()
{
    // A maximum the application set itself (a fixed size, say) is its own.
    if (m_dialog->maximumSize() != m_appliedMaximum)
        return;
    const QScreen *screen = screenOfWindow(m_dialog);
    if (!screen)
        return;
    m_appliedMaximum = screen->availableGeometry().size();
    m_dialog->setMaximumSize(m_appliedMaximum);
}

void DialogScreenRules::placeAtShow()
{
    // Filling its screen: the window manager sets the geometry.
    if (m_dialog->isMaximized() || m_dialog->isFullScreen())
        return;
    // Placed by the application (QDialog resets the flag after placing a
    // dialog itself). Runs after QDialog's own placement, which takes the
    // screen under the mouse for a dialog without a parent and guesses a
    // native frame around one that has none.
    if (m_dialog->testAttribute(Qt::WA_Moved))
        return;
    // The screen it had before QDialog placed it, which for a dialog without
    // a parent is the one under the mouse.
    QScreen *screen = m_screenAtShow ? m_screenAtShow.data() : screenOfWindow(m_dialog);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Not frameGeometry(): asked before the window is mapped it leaves Qt
    // with a frame that the X server never reports again, and the widget's
    // recorded position stays wrong. A frameless dialog has no frame anyway.
    QRect frame = m_dialog->geometry();
    const QWidget *parent = m_dialog->parentWidget() ? m_dialog->parentWidget()->window() : nullptr;
    const bool overParent = parent && parent->isVisible() && area.intersects(parent->frameGeometry());
    frame.moveCenter(overParent ? parent->frameGeometry().center() : area.center());
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    m_dialog->move(frame.topLeft());
    qCDebug(lcDialogs) << "placed at" << frame.topLeft();
    // Still placed by the library, not the application: the next show
    // places it again, as QDialog does.
    m_dialog->setAttribute(Qt::WA_Moved, false);
}

void DialogScreenRules::watchWindow()
{
    QWindow *window = m_dialog->windowHandle();
    if (!window || window == m_watched)
        return;
    m_watched = window;
    connect(window, &QWindow::screenChanged, this, &DialogScreenRules::applyMaximumSize);
    window->installEventFilter(this);
}

void DialogScreenRules::confirmPlace()
{
    if (m_dialog->isMaximized() || m_dialog->isFullScreen())
        return;
    Platform *platform = Platform::instance();
    if (!platform)
        return;
    const QRect place(m_shownAt, m_dialog->size());
    qCDebug(lcDialogs) << "confirming the place" << place << "to the window manager; Qt has" << m_dialog->geometry();
    platform->confirmPlace(m_dialog, place);
}

bool DialogScreenRules::eventFilter(QObject *watched, QEvent *event)
{
    // A window whose geometry changed between the creation of its native
    // window and its mapping (QDialog's placement, this one's, the message
    // box fitting its size at show) can be taken by an X11 window manager
    // (openbox) to lie somewhere else than the X server has it: the next
    // drag it runs then starts from that wrong place, and the window jumps
    // away; Qt's record may also be left at (0, 0). A configure request once
    // the window is mapped and managed puts both records right, so the place
    // the dialog was given last (by the application, by QDialog or here)
    // is asked for again at its first exposure after each show.
    if (watched == m_watched && event->type() == QEvent::Expose && m_confirmPlace && m_watched->isExposed()) {
        m_confirmPlace = false;
        confirmPlace();
    }
    if (watched == m_dialog && event->type() == QEvent::Move && !event->spontaneous() && m_confirmPlace)
        m_shownAt = m_dialog->geometry().topLeft();
    // Moved to another screen: its size limit is that screen's, even where
    // the platform reports no change of screen.
    if (watched == m_dialog && event->type() == QEvent::Move && m_dialog->isVisible() && placesAreKnown())
        applyMaximumSize();
    if (watched == m_dialog && event->type() == QEvent::Show && !event->spontaneous()) {
        watchWindow();
        m_screenAtShow = screenOfWindow(m_dialog);
        applyMaximumSize();
        const Platform *platform = Platform::instance();
        m_confirmPlace = platform && platform->placeConfirmedAfterMapping();
        m_shownAt = m_dialog->geometry().topLeft();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Widgets
} // namespace HX
