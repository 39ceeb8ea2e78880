// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_FRAMELESSWINDOW_H
#define HXWIDGETS_FRAMELESSWINDOW_H

#include "hxwidgets_global.h"
#include "appmainwindow.h"

#include <QIcon>
#include <QString>

#include <memory>

namespace HX {
namespace Widgets {

class TitleBar;
struct FramelessWindowState;

/// A main window without the native frame. Its TitleBar lies on the window's
/// top edge, where a native frame's caption would be, and everything
/// QMainWindow lays out lies below it: the menu bar, the tool bars of all
/// four areas, the dock widgets, the central widget and the status bar.
/// menuBar(), setMenuBar(), setMenuWidget(), addToolBar(), addDockWidget()
/// and statusBar() are QMainWindow's own and are used unchanged.
///
/// Unlike QMainWindow, the application's central widget sits inside a
/// container frame (property "isFramelessCentralWidget"), which is
/// QMainWindow's central widget; centralWidget() returns the application's
/// widget. The title bar is a child of the window itself, kept at the top
/// over a top contents margin of the bar's height that QMainWindow's layout
/// leaves free; the window sets that margin itself (a title bar hidden by
/// setCentralWidget(widget, false) takes no room), so an application does not
/// set the window's contents margins.
///
/// The window moves itself when the user drags a part of it that does not
/// take the mouse (the title bar's free parts, the title included, labels,
/// frames), but not from the title bar's buttons and not while maximised;
/// where the platform offers it (X11 window managers, Wayland compositors)
/// the drag is handed to it through QWindow::startSystemMove(). A
/// double-click on the title bar's free parts and F11 toggle maximised and
/// normal, Escape closes the window. Where the title area lies is asked of
/// the title bar (TitleBar::hitTest()), so it follows the buttons the bar
/// shows and the layout direction. Resizing by the borders is off until
/// setWindowResizable(true) (property windowResizable). The title bar's
/// maximise/restore pair follows the window's real state, whoever changed
/// it (the window manager too).
///
/// The title is the native window's, as with QMainWindow: task bars, window
/// lists and screen readers name the window by it, and the title bar shows
/// it as a window manager's frame would, following Qt's conventions ("[*]"
/// taken out, or a "*" while setWindowModified(true); the file name of
/// windowFilePath() while no title is set). The bar follows the title however
/// it is set, also through a QWidget pointer. (Earlier releases gave the title
/// to the title bar alone and left the native window unnamed.) The icon goes
/// to the title bar's logo button and to the native window.
///
/// setWindowTitle(), windowTitle(), setWindowIcon(), windowIcon() and
/// centralWidget() hide the QWidget and QMainWindow functions of the same
/// name, which are not virtual; a call through a base-class pointer reaches
/// the base function.
///
/// \image html light-frame-window.png "light theme"
/// \image html dark-frame-window.png "dark theme"
/// \image html none-frame-window.png "no theme"
///
/// The gallery's page of frameless windows uses it: \ref gallery/pages/framepage.cpp.
class HXWIDGETS_EXPORT FramelessWindow : public HX::Utils::AppMainWindow
{
    Q_OBJECT
    Q_PROPERTY(bool windowResizable READ isWindowResizable WRITE setWindowResizable)
public:
    /// The edges setCursorStyle() shows a resize cursor for.
    enum eDirection {
        eLeft = 0,   ///< the left edge: horizontal resize cursor
        eTop = 1,    ///< the top edge: vertical resize cursor
        eRight = 2,  ///< the right edge: horizontal resize cursor
        eBottom = 3, ///< the bottom edge: vertical resize cursor
        eNormal = 4  ///< no edge: the arrow
    };
    Q_ENUM(eDirection)

    /// A frameless window with its title bar and no central widget yet.
    explicit FramelessWindow(QWidget *parent = nullptr);
    /// With \a startMaximized the window stays framed until setCentralWidget(),
    /// which then moves it to (0, 0), makes it frameless and shows the title
    /// bar in the maximised state; it does not maximise the window itself.
    explicit FramelessWindow(bool startMaximized, QWidget *parent = nullptr);
    ~FramelessWindow() override;

    /// Places \a widget in a new container, with the title bar shown above
    /// the window's bars when \a withTitleBar is true and hidden otherwise. As with QMainWindow, a second call deletes the
    /// previous container and the widget it held (unless that same widget is
    /// given again); the title bar is kept.
    void setCentralWidget(QWidget *widget, bool withTitleBar);
    /// As setCentralWidget(\a widget, true).
    void setCentralWidget(QWidget *widget);
    /// The widget given to setCentralWidget(), not the container around it.
    QWidget *centralWidget() const;
    /// The window's own title bar; it exists from construction on.
    TitleBar *getTitleBar();

    /// Sets the window title, as QWidget::setWindowTitle() does; the title
    /// bar shows it as the native frame would (see the class description).
    void setWindowTitle(const QString &title);
    /// The window title as set, "[*]" included: QWidget::windowTitle().
    QString windowTitle() const;
    /// Sets the icon of the title bar's logo button and the native window icon.
    void setWindowIcon(const QIcon &icon);
    /// The icon of the title bar's logo button.
    QIcon windowIcon() const;

    /// Whether a drag on the window's borders resizes it; off at first. The
    /// border bands and cursors are those of the frameless dialogs
    /// (FramelessHelper::borderWidth() + 1 pixels deep, corners resize both
    /// ways); they lie over whatever child is at the edge, take no effect
    /// while the window is maximised or full screen, and leave out a
    /// dimension whose minimum and maximum size are the same.
    void setWindowResizable(bool resizable);
    /// Whether border drags resize the window.
    bool isWindowResizable() const;

    /// Horizontal resize cursor for eLeft and eRight, vertical for eTop and
    /// eBottom, the arrow for anything else.
    void setCursorStyle(eDirection direction);

Q_SIGNALS:
    /// Offered to applications; the window never emits it itself.
    void Hidden();

public Q_SLOTS:
    /// Restores a maximised window, maximises any other.
    void swithMaxNormal();

protected:
    /// Sets the window's attributes, flags (unless it starts maximised) and
    /// margins and creates the title bar; called once by the constructor.
    void createWidgets();
    /// Connects the title bar's signals to the window's show and close slots;
    /// called once by the constructor.
    void createConnects();

    /// A left press on a free part starts a move (or, on a border band of a
    /// resizable window, a resize); every press is accepted.
    void mousePressEvent(QMouseEvent *event) override;
    /// Ends a move and unchecks the title buttons.
    void mouseReleaseEvent(QMouseEvent *event) override;
    /// On the title bar's free parts, toggles maximised and normal.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    /// Moves the window while a press is held, or hands the move to the
    /// platform at the first move; ignored while maximised.
    void mouseMoveEvent(QMouseEvent *event) override;
    /// Escape closes the window; F11 clicks the maximise button, so the
    /// title bar and the window stay in step.
    void keyPressEvent(QKeyEvent *event) override;
    /// Keeps the title bar's maximise/restore pair in step with the window
    /// state, whoever changed it.
    void changeEvent(QEvent *event) override;
    /// The window is translucent (on X11 only where a compositor ran when
    /// its native window was made; opaque otherwise, Qt filling its
    /// background first), and Qt paints a
    /// translucent window no style sheet background: it paints its style
    /// sheet's background itself, or the palette's window colour where
    /// neither its sheet nor its container's paints one.
    void paintEvent(QPaintEvent *event) override;
    /// As QWidget::closeEvent(): accepts the close.
    void closeEvent(QCloseEvent *event) override;

private:
    Q_DISABLE_COPY(FramelessWindow)
    std::unique_ptr<FramelessWindowState> d;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_FRAMELESSWINDOW_H
