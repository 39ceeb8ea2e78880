// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_FRAMECONTROLLER_P_H
#define HXWIDGETS_FRAMECONTROLLER_P_H

#include "hxwidgets_global.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QMouseEvent;
class QRubberBand;
class QWidget;
class QWindow;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

class TitleBar;

/// Which border bands of a rectangle a point lies on.
struct EdgeZone
{
    bool any = false;
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
    bool topLeft = false;
    bool bottomLeft = false;
    bool topRight = false;
    bool bottomRight = false;

    void clear() { *this = EdgeZone(); }
};

/// The zone of \a point in \a rect for bands \a borderWidth + 1 pixels deep.
/// The right and bottom bands reach one pixel past the rectangle's last column
/// and row; on a rectangle narrower than the bands opposite bands overlap.
HXWIDGETS_AUTOTEST_EXPORT EdgeZone edgeZoneAt(const QPoint &point, const QRect &rect, unsigned int borderWidth);

/// The process-wide border width and title height of every frame (5 and 30
/// at first); setting 0 keeps the old value. The title height counts only
/// for windows that have no title bar of their own.
HXWIDGETS_AUTOTEST_EXPORT unsigned int frameBorderWidth();
HXWIDGETS_AUTOTEST_EXPORT void setFrameBorderWidth(unsigned int width);
HXWIDGETS_AUTOTEST_EXPORT unsigned int frameTitleHeight();
HXWIDGETS_AUTOTEST_EXPORT void setFrameTitleHeight(unsigned int height);

/// What a frame reads at every event.
struct FrameSettings
{
    bool movable = true;
    bool resizable = true;
    bool rubberBandOnResize = false;
    bool rubberBandOnMove = false;
};

/// Moves and resizes one frameless top-level window with the mouse: title
/// drags, border drags and the resize cursors, handed to the window manager
/// where the platform offers it (QWindow::startSystemMove() and
/// startSystemResize()) and done step by step where it does not, or with a
/// rubber band. The title area is found through the window's own TitleBar
/// (TitleBar::hitTest(), plus the window's margin beside and above the bar)
/// when the window has one registered, and from the process-wide title
/// height otherwise.
///
/// It also answers whether the window shows a soft shadow (a compositor
/// runs and the window does not fill its screen) and signals when that
/// changes, so that the owner fits its margins.
///
/// The owner feeds it the window's mouse events: FramelessHelper from its
/// event filter, FramelessWindow from its mouse handlers. With
/// setBordersFirst(true) it also watches the window's QWindow, so that a
/// press on a border band resizes even where a child widget lies under it.
class HXWIDGETS_AUTOTEST_EXPORT FrameController : public QObject
{
    Q_OBJECT
public:
    /// Serves \a window with \a settings, which must outlive the controller.
    FrameController(QWidget *window, const FrameSettings *settings, QObject *parent = nullptr);
    ~FrameController() override;

    QWidget *window() const;
    const FrameSettings *settings() const;

    /// Registers \a bar as \a window's own title bar, for every controller
    /// of that window; null unregisters.
    static void setTitleBarOf(QWidget *window, TitleBar *bar);
    /// The title bar registered for \a window, or null.
    static TitleBar *titleBarOf(const QWidget *window);

    /// Whether a press on the window's own parts outside the title area also
    /// starts a move (the main window's rule); off at first.
    void setMovesFromAnywhere(bool on);
    /// Whether border presses are taken from the window's QWindow before any
    /// child widget sees them, and resize cursors shown over children; off
    /// at first.
    void setBordersFirst(bool on);

    /// Whether \a local (window coordinates) lies in the title area.
    bool inTitleArea(const QPoint &local) const;
    /// Whether a press at \a local starts a move.
    bool pressMoves(const QPoint &local) const;
    /// The border zone of \a local, with the bands of a fixed dimension, and
    /// all bands of a maximised or full-screen window, dropped.
    EdgeZone resizeZoneAt(const QPoint &local) const;
    /// The resize cursor for \a zone, or Qt::ArrowCursor for none.
    static Qt::CursorShape cursorFor(const EdgeZone &zone);

    /// The window's mouse events; a press or release of another button
    /// than the left one does nothing.
    void mousePress(const QMouseEvent *event);
    void mouseMove(const QMouseEvent *event);
    void mouseRelease(const QMouseEvent *event);
    /// A move without a button at \a local: the resize cursor.
    void hoverMove(const QPoint &local);
    /// The mouse left the window.
    void leave();
    /// A left press is held.
    bool isPressed() const;
    /// Ends the press under way without a release.
    void cancelPress();

    /// Creates or deletes the rubber band as the settings ask.
    void updateRubberBand();
    /// The rubber band, or null.
    QRubberBand *rubberBand() const;

    /// Whether the window is composited: the soft shadow needs a compositor
    /// to blend with what lies behind.
    static bool compositing();
    /// Whether the window shows a soft shadow: a compositor runs and the
    /// window is neither maximised nor full screen.
    bool shadowShown() const;
    /// The same rule for any \a window, also before it has a controller.
    static bool shadowShownFor(const QWidget *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    /// What shadowShown() answers changed: the compositor came or went, or
    /// the window was maximised, made full screen or restored.
    void shadowChanged(bool shown);

private:
    enum class Drag { Move, Resize };
    void dragStep(const QPoint &globalPos, Drag drag);
    bool dragOfferedAtPress() const;
    bool offerToPlatform(const QPoint &globalPos, Drag drag);
    void resizeStep(const QPoint &globalPos);
    void moveStep(const QPoint &globalPos);
    void endPress();
    void showCursor(Qt::CursorShape shape);
    void clearCursor(const QPoint &local);
    void watchWindowHandle();
    bool windowEvent(QEvent *event);
    void checkShadow();

    QWidget *m_window;
    const FrameSettings *m_settings;
    QRubberBand *m_rubberBand = nullptr;
    QPointer<QWindow> m_handle;
    QPoint m_dragOffset;
    QPoint m_pressAt;
    EdgeZone m_pressZone;
    bool m_leftPressed = false;
    bool m_pressMoves = false;
    bool m_askedPlatform = false;
    bool m_cursorChanged = false;
    bool m_movesFromAnywhere = false;
    bool m_bordersFirst = false;
    bool m_pressFromHandle = false;
    bool m_shadowShown = false;
    Q_DISABLE_COPY(FrameController)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_FRAMECONTROLLER_P_H
