// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_FRAMELESSHELPER_H
#define HXWIDGETS_FRAMELESSHELPER_H

#include "hxwidgets_global.h"

#include <QObject>

#include <memory>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

class FramelessHelperState;

/// Lets the user move and resize frameless top-level widgets with the mouse.
///
/// A press in the title area (the top titleHeight() + 10 rows) followed by a
/// drag moves a served widget; a press on one of its border bands (borderWidth()
/// + 1 pixels deep, the right and bottom bands reaching one pixel past the
/// frame) followed by a drag resizes it; hovering a band shows the matching
/// resize cursor. Optionally the move or resize drags a rubber band and the
/// widget takes its geometry on release.
///
/// The helper works through an event filter and swallows every mouse press,
/// release, move, leave and hover move of the widgets it serves, whatever the
/// button. It does not make a widget frameless: setting Qt::FramelessWindowHint
/// is the caller's task; activation only remembers the window flags so that
/// removal can hand them back.
///
/// Where the platform offers it (X11 window managers, Wayland compositors),
/// the drag is handed to it at the first mouse move after the press, through
/// QWindow::startSystemMove() or QWindow::startSystemResize(), so that the
/// window manager's snapping and edge resistance apply and Wayland windows
/// move at all. Where it refuses (the offscreen platform, a window manager
/// without the protocol), and always with a rubber band, the helper moves
/// and resizes the widget itself. A resize stops the dragged edge at the
/// widget's minimum and maximum sizes. Bands and the title area are found
/// from the widget's size and the event's local position, never from its
/// recorded screen position.
///
/// Border width and title height are shared by every helper in the process.
/// The title height counts for widgets without a title bar of their own: a
/// FramelessDialog served by its helper is dragged from its own TitleBar
/// instead, found through TitleBar::hitTest().
///
/// \image html light-framelesshelper-sample.png "light theme"
/// \image html dark-framelesshelper-sample.png "dark theme"
/// \image html none-framelesshelper-sample.png "no theme"
///
/// The gallery's page of frameless helper uses it: \ref gallery/pages/framelesshelperpage.cpp.
class HXWIDGETS_EXPORT FramelessHelper : public QObject
{
    Q_OBJECT
public:
    /// A helper serving no widget yet.
    explicit FramelessHelper(QObject *parent = nullptr);
    /// Gives every widget still served back its flags and attributes.
    ~FramelessHelper() override;

    /// Starts serving \a widget; does nothing for a null or already served widget.
    void activateOn(QWidget *widget);
    /// Stops serving \a widget and restores its window flags (which, as
    /// QWidget::setWindowFlags() does, hides a visible widget), mouse tracking
    /// and hover attribute. Does nothing for a widget that is not served.
    void removeFrom(QWidget *widget);

    /// Whether a drag that starts in the title area moves the widget; on at
    /// first. Read at every mouse event, so a change applies to a drag under way.
    void setWidgetMovable(bool movable);
    /// Whether title drags move; see setWidgetMovable().
    bool widgetMovable();
    /// Whether a drag that starts on a border band resizes the widget and a
    /// hover there shows a resize cursor; on at first. With resizing off, a
    /// press on the top band inside the title area moves the widget instead.
    void setWidgetResizable(bool resizable);
    /// Whether border drags resize; see setWidgetResizable().
    bool widgetResizable();
    /// Whether a move drags a rubber band, the widget taking the band's place
    /// on release; off at first. Creates or deletes the bands of every served
    /// widget, so that a band exists while either band setting is on.
    void setRubberBandOnMove(bool movable);
    /// Whether moves drag a rubber band.
    bool rubberBandOnMove();
    /// Whether a resize drags a rubber band, the widget taking the band's
    /// geometry on release; off at first. Upkeep as for setRubberBandOnMove().
    void setRubberBandOnResize(bool resizable);
    /// Whether resizes drag a rubber band. The misspelt name is part of the
    /// library's interface and kept on purpose.
    bool rubberBandOnResisze();

    /// Sets the border width for all helpers; 0 is ignored.
    void setBorderWidth(unsigned int width);
    /// The border width shared by all helpers; 5 at first.
    unsigned int borderWidth();
    /// Sets the title height for all helpers; 0 is ignored.
    void setTitleHeight(unsigned int height);
    /// The title height shared by all helpers; 30 at first.
    unsigned int titleHeight();

    /// Handles the mouse events of served widgets.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY(FramelessHelper)
    std::unique_ptr<FramelessHelperState> d;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_FRAMELESSHELPER_H
