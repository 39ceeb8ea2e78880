// SPDX-License-Identifier: MIT
#include "framelesshelper.h"
#include "framelesshelper_p.h"

#include <QApplication>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QRubberBand>
#include <QtTest>

#include <memory>

using HX::Widgets::EdgeZone;
using HX::Widgets::FramelessHelper;

namespace {

// A frameless top-level window that counts the events reaching its own
// handlers, so a test can tell which ones the helper swallowed.
class Target : public QWidget
{
public:
    // The default rectangle covers the pixels (100, 100) to (399, 299). Many tests below use these
    // global coordinates directly, so changing it breaks their numbers.
    explicit Target(const QRect &geometry = QRect(100, 100, 300, 200))
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setGeometry(geometry);
    }
    // value() returns 0 for a type that was never counted, so asking about an event that did not
    // arrive is fine.
    int seen(QEvent::Type type) const { return m_seen.value(type); }

protected:
    // Event filters run before event(), so an event that a filter swallows is never counted here.
    // The base class still handles what does arrive, which keeps showing, resizing and cursor
    // changes working.
    bool event(QEvent *e) override
    {
        ++m_seen[e->type()];
        return QWidget::event(e);
    }

private:
    QHash<int, int> m_seen;
};

// Creates, shows and places a target that the caller owns. A missed exposure is just a warning,
// because QVERIFY contains a bare return and can't be used in a function that returns a value.
std::unique_ptr<Target> shownTarget(const QRect &geometry = QRect(100, 100, 300, 200))
{
    auto target = std::make_unique<Target>(geometry);
    target->show();
    if (!QTest::qWaitForWindowExposed(target.get()))
        qWarning("window not exposed");
    // Showing a window may let the window system place it elsewhere. The geometry is set again
    // because the tests compare absolute screen coordinates.
    target->setGeometry(geometry);
    return target;
}

// Served widgets are frameless top-levels, so their frame starts at geometry().
QPoint toLocal(QWidget *widget, const QPoint &global)
{
    // The geometry is read anew for every event. When the first step of a drag has moved the
    // widget, the second step therefore gets a local position that matches the new place.
    return global - widget->geometry().topLeft();
}

// sendEvent() delivers synchronously, passing through the event filters on the widget, so callers
// can check the result on the next line without waiting. The button appears both as the cause of
// the event and in the held buttons.
void press(QWidget *widget, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    QMouseEvent e(QEvent::MouseButtonPress, toLocal(widget, global), global, button, button, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

void release(QWidget *widget, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    // On a release the held buttons no longer include the one let go, so they are empty here while
    // the button itself is still named.
    QMouseEvent e(QEvent::MouseButtonRelease, toLocal(widget, global), global, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

// A move has no causing button; the held ones say whether it is a drag. Callers pass Qt::NoButton
// for plain pointer movement.
void move(QWidget *widget, const QPoint &global, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent e(QEvent::MouseMove, toLocal(widget, global), global, Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

// The event is built from the local position alone, so code handling it has no separate global
// point from the test to work with.
void hover(QWidget *widget, const QPoint &global)
{
    const QPoint local = toLocal(widget, global);
    QHoverEvent e(QEvent::HoverMove, local, local);
    QApplication::sendEvent(widget, &e);
}

// A rubber band without a parent is a top-level widget, which is how the bands are found without
// access to the helper's internals. The list has no promised order, so tests take a band from it
// just when one exists. A band awaiting deferred deletion would still be counted.
QList<QRubberBand *> rubberBands()
{
    QList<QRubberBand *> bands;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *w : all) {
        if (auto *band = qobject_cast<QRubberBand *>(w))
            bands.append(band);
    }
    return bands;
}

// Turns the flags into one string that a data row can state and a failure can print. The order is
// fixed, edges first and corners after, and the rows have to spell their zones in that same order.
// No flags give an empty string.
QString zoneText(const EdgeZone &z)
{
    QStringList parts;
    if (z.left)
        parts << "left";
    if (z.right)
        parts << "right";
    if (z.top)
        parts << "top";
    if (z.bottom)
        parts << "bottom";
    if (z.topLeft)
        parts << "topLeft";
    if (z.topRight)
        parts << "topRight";
    if (z.bottomLeft)
        parts << "bottomLeft";
    if (z.bottomRight)
        parts << "bottomRight";
    return parts.join(' ');
}

// A window keeps WA_SetCursor after unsetCursor() and shows the arrow, so
// the arrow stands for "no resize cursor"; the helper never sets it itself.
int cursorOf(QWidget *widget)
{
    return int(widget->cursor().shape());
}

} // namespace

// Checks the helper's edge calculation directly and the rest of its behaviour through widgets it
// serves. A typical test shows a Target, activates a helper on it, sends events with press(),
// move(), hover() and release(), and then compares cursor, frame geometry, rubber bands or the
// counts of events that got through. The border width and title height are shared by the whole
// process, so init() puts them back before each run and the expected numbers rest on a border of 5
// and a title height of 30 unless a test sets others.
class tst_FramelessHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void edgeZone_data();
    void edgeZone();
    void hoverCursor_data();
    void hoverCursor();
    void noResizeCursorWhenMaximisedOrFullScreen_data();
    void noResizeCursorWhenMaximisedOrFullScreen();
    void leaveUnsetsCursorUnlessPressed();

    void pressMoveRelease_data();
    void pressMoveRelease();
    void swallowsMouseEventsOfServedWidgets_data();
    void swallowsMouseEventsOfServedWidgets();
    void bandsFollowTheLocalPositionNotTheRecordedOne();
    void resizeStopsTheEdgeAtMaximum_data();
    void resizeStopsTheEdgeAtMaximum();
    void dragThroughWindowSystem();

    void rubberBandOnResizeAppliesAtRelease();
    void rubberBandOnMoveAppliesAtRelease();
    void rubberBandFollowsTheActionTheDragTakes();
    void rubberBandUpkeepOnAllServedWidgets();

    void activationSetsAndRemovalRestores();
    void secondActivationKeepsFirstFlags();
    void removeFromUnservedWidgetChangesNothing();
    void destructorRestoresServedWidgets();
    void nullWidgetsAreIgnored();
    void destroyedWidgetDropsItsRecord();
    void helperAsChildOfServedWidget();

    void processWideSettings_data();
    void processWideSettings();
    void titleHeightIsSharedBetweenHelpers();
};

// QtTest runs this before every test function and every data row. Setting the values through a
// temporary helper is enough, because they outlive the helper that set them.
void tst_FramelessHelper::init()
{
    FramelessHelper reset;
    reset.setBorderWidth(5);
    reset.setTitleHeight(30);
}

// Each row gives a frame, a border, a point and the zones expected there. The rows go pixel by
// pixel over the ends of every band, where an off-by-one would show.
void tst_FramelessHelper::edgeZone_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<uint>("border");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("zone");

    const QRect frame(100, 100, 300, 200); // (100, 100) to (399, 299)
    QTest::newRow("inside") << frame << 5u << QPoint(250, 150) << "";
    QTest::newRow("left of frame") << frame << 5u << QPoint(99, 150) << "";
    // The band holds one column more than the border: with border 5 it runs from 100 to 105, six
    // columns, both ends included.
    QTest::newRow("left band first column") << frame << 5u << QPoint(100, 150) << "left";
    QTest::newRow("left band last column") << frame << 5u << QPoint(105, 150) << "left";
    QTest::newRow("past left band") << frame << 5u << QPoint(106, 150) << "";
    QTest::newRow("before right band") << frame << 5u << QPoint(394, 150) << "";
    // The right band counts back from 100 + 300 = 400, the column just past the frame: 400 - 5 =
    // 395 is its first column and 400 its last. One column outside the frame therefore still
    // belongs to it, while the left band has nothing outside.
    QTest::newRow("right band first column") << frame << 5u << QPoint(395, 150) << "right";
    QTest::newRow("last column of frame") << frame << 5u << QPoint(399, 150) << "right";
    QTest::newRow("one past the frame") << frame << 5u << QPoint(400, 150) << "right";
    QTest::newRow("two past the frame") << frame << 5u << QPoint(401, 150) << "";
    QTest::newRow("above frame") << frame << 5u << QPoint(250, 99) << "";
    QTest::newRow("top band first row") << frame << 5u << QPoint(250, 100) << "top";
    QTest::newRow("top band last row") << frame << 5u << QPoint(250, 105) << "top";
    QTest::newRow("past top band") << frame << 5u << QPoint(250, 106) << "";
    QTest::newRow("before bottom band") << frame << 5u << QPoint(250, 294) << "";
    // The rows follow the same rule: the bottom band runs from 100 + 200 - 5 = 295 to 300, and the
    // top band from 100 to 105.
    QTest::newRow("bottom band first row") << frame << 5u << QPoint(250, 295) << "bottom";
    QTest::newRow("row past the frame") << frame << 5u << QPoint(250, 300) << "bottom";
    QTest::newRow("two rows past") << frame << 5u << QPoint(250, 301) << "";
    // A corner reports its two edges as well as itself. Code that picks one action from the flags
    // has to look at the corners before the edges.
    QTest::newRow("top left corner") << frame << 5u << QPoint(100, 100) << "left top topLeft";
    QTest::newRow("top right corner") << frame << 5u << QPoint(399, 100) << "right top topRight";
    // The innermost pixel of this corner: 105 is the last column of the left band and 295 the
    // first row of the bottom band.
    QTest::newRow("bottom left corner") << frame << 5u << QPoint(105, 295) << "left bottom bottomLeft";
    QTest::newRow("bottom right outside") << frame << 5u << QPoint(400, 300) << "right bottom bottomRight";
    QTest::newRow("wider border") << frame << 20u << QPoint(120, 150) << "left";
    QTest::newRow("border 1 edge") << frame << 1u << QPoint(101, 150) << "left";
    QTest::newRow("border 1 inside") << frame << 1u << QPoint(102, 150) << "";

    // Bands deeper than the rectangle overlap: every band at once.
    const QRect tiny(10, 10, 4, 4);
    // The left band covers 10 to 15 and the right one 14 - 5 = 9 to 14, so 12 lies in both, and
    // likewise for the rows.
    QTest::newRow("tiny centre") << tiny << 5u << QPoint(12, 12)
                                 << "left right top bottom topLeft topRight bottomLeft bottomRight";
    // An edge looks at one axis only. Column 20 is off both side bands, yet row 12 is in the top
    // and bottom bands, so those two are reported for a point beside the rectangle.
    QTest::newRow("tiny, right of it") << tiny << 5u << QPoint(20, 12) << "top bottom";
    QTest::newRow("tiny, away from it") << tiny << 5u << QPoint(20, 20) << "";
    // With the largest unsigned border, sums such as 100 + border don't fit 32 bits. The bands
    // must reach across everything on their inner side instead of wrapping round.
    QTest::newRow("huge border") << frame << 0xffffffffu << QPoint(250, 150)
                                 << "left right top bottom topLeft topRight bottomLeft bottomRight";
    // However deep the left band is, it still starts at column 100, so 99 misses it and the two
    // left corners. The right band reaches back without limit and includes the point.
    QTest::newRow("huge border, left of frame")
        << frame << 0xffffffffu << QPoint(99, 150) << "right top bottom topRight bottomRight";
}

void tst_FramelessHelper::edgeZone()
{
    QFETCH(QRect, rect);
    QFETCH(uint, border);
    QFETCH(QPoint, point);
    QFETCH(QString, zone);

    const EdgeZone z = HX::Widgets::edgeZoneAt(point, rect, border);
    QCOMPARE(zoneText(z), zone);
    // The summary flag has to agree with the individual ones: set as soon as one zone is reported,
    // clear when none is.
    QCOMPARE(z.any, !zone.isEmpty());
}

// Each row names a position visited first and the one whose cursor is checked, so it tests a
// change from one zone to another. The loop runs all rows twice, once per kind of event, since
// both have to lead to the same cursor.
void tst_FramelessHelper::hoverCursor_data()
{
    QTest::addColumn<bool>("viaHover"); // hover move, or mouse move without a button
    QTest::addColumn<QPoint>("before");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cursor");

    const int none = Qt::ArrowCursor;
    for (bool viaHover : {true, false}) {
        const QByteArray via = viaHover ? "hover: " : "move: ";
        // Opposite corners share a diagonal: top left and bottom right use SizeFDiagCursor, the
        // other two SizeBDiagCursor.
        QTest::newRow(via + "top left") << viaHover << QPoint(250, 150) << QPoint(100, 100)
                                        << int(Qt::SizeFDiagCursor);
        QTest::newRow(via + "bottom right outside")
            << viaHover << QPoint(250, 150) << QPoint(400, 300) << int(Qt::SizeFDiagCursor);
        QTest::newRow(via + "top right")
            << viaHover << QPoint(250, 150) << QPoint(399, 100) << int(Qt::SizeBDiagCursor);
        QTest::newRow(via + "bottom left")
            << viaHover << QPoint(250, 150) << QPoint(102, 298) << int(Qt::SizeBDiagCursor);
        QTest::newRow(via + "left") << viaHover << QPoint(250, 150) << QPoint(103, 200) << int(Qt::SizeHorCursor);
        QTest::newRow(via + "right") << viaHover << QPoint(250, 150) << QPoint(396, 200) << int(Qt::SizeHorCursor);
        QTest::newRow(via + "top") << viaHover << QPoint(250, 150) << QPoint(250, 101) << int(Qt::SizeVerCursor);
        QTest::newRow(via + "bottom") << viaHover << QPoint(250, 150) << QPoint(250, 300) << int(Qt::SizeVerCursor);
        QTest::newRow(via + "inside after corner") << viaHover << QPoint(100, 100) << QPoint(250, 150) << none;
        // One pixel decides: 105 is the last column of the left band and 106 is inside, so the
        // resize cursor must go at that step.
        QTest::newRow(via + "just past band after band") << viaHover << QPoint(105, 150) << QPoint(106, 150) << none;
        // Moves straight from the top edge to the corner with no point inside between them; a
        // cursor set just on entering the border would stay vertical.
        QTest::newRow(via + "corner after edge")
            << viaHover << QPoint(250, 100) << QPoint(100, 100) << int(Qt::SizeFDiagCursor);
    }
}

void tst_FramelessHelper::hoverCursor()
{
    QFETCH(bool, viaHover);
    QFETCH(QPoint, before);
    QFETCH(QPoint, point);
    QFETCH(int, cursor);

    auto target = shownTarget();
    FramelessHelper helper;
    helper.activateOn(target.get());
    // Sends the same point either as a hover or as a mouse move with no button held, so the body
    // of the test is the same for both.
    auto update = [&](const QPoint &p) {
        if (viaHover)
            hover(target.get(), p);
        else
            move(target.get(), p, Qt::NoButton);
    };
    update(before);
    update(point);
    QCOMPARE(cursorOf(target.get()), cursor);

    // Not resizable: hovering changes no cursor at all.
    helper.setWidgetResizable(false);
    // The resize cursor from the first half may still be set. It is cleared by hand, so that the
    // last check tells whether this update sets a new one.
    target->unsetCursor();
    update(point);
    QCOMPARE(cursorOf(target.get()), int(Qt::ArrowCursor));
}

void tst_FramelessHelper::noResizeCursorWhenMaximisedOrFullScreen_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("maximised") << false;
    QTest::newRow("full screen") << true;
}

// The widget is given a resize cursor before its state changes, so the later checks show that the
// cursor is dropped and not just that it never appeared. The hover and the mouse move path are
// checked at one corner each.
void tst_FramelessHelper::noResizeCursorWhenMaximisedOrFullScreen()
{
    QFETCH(bool, fullScreen);
    auto target = shownTarget();
    FramelessHelper helper;
    helper.activateOn(target.get());
    hover(target.get(), QPoint(100, 100));
    QCOMPARE(cursorOf(target.get()), int(Qt::SizeFDiagCursor));

    if (fullScreen)
        target->showFullScreen();
    else
        target->showMaximized();
    // A state change goes through the window system and may arrive late. The frame is read after
    // this wait, otherwise the points would lie on the old corners.
    QTRY_VERIFY(fullScreen ? target->isFullScreen() : target->isMaximized());

    // Both corners of the now screen-sized frame lie on bands.
    const QRect frame = target->frameGeometry();
    hover(target.get(), frame.topLeft());
    QCOMPARE(cursorOf(target.get()), int(Qt::ArrowCursor));
    move(target.get(), frame.bottomRight(), Qt::NoButton);
    QCOMPARE(cursorOf(target.get()), int(Qt::ArrowCursor));
}

// Leaving the widget clears the resize cursor when no button is down, and keeps it during a press,
// because the pointer can run ahead of the edge and leave the widget in the middle of a drag.
void tst_FramelessHelper::leaveUnsetsCursorUnlessPressed()
{
    auto target = shownTarget();
    FramelessHelper helper;
    helper.activateOn(target.get());

    hover(target.get(), QPoint(103, 200));
    QCOMPARE(cursorOf(target.get()), int(Qt::SizeHorCursor));
    // sendEvent() does not take ownership, so this one event on the stack can be sent twice.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(target.get(), &leave);
    QCOMPARE(cursorOf(target.get()), int(Qt::ArrowCursor));
    QCOMPARE(target->seen(QEvent::Leave), 0);

    // While the left button is down the resize cursor stays for the drag.
    hover(target.get(), QPoint(103, 200));
    press(target.get(), QPoint(103, 200));
    QApplication::sendEvent(target.get(), &leave);
    QCOMPARE(cursorOf(target.get()), int(Qt::SizeHorCursor));
    release(target.get(), QPoint(103, 200));
    QCOMPARE(cursorOf(target.get()), int(Qt::SizeHorCursor)); // release leaves the cursor alone
}

// Each row is a whole gesture: a start frame, the settings, a press point local to the widget, a
// drag distance and the frame expected afterwards. Rows on both sides of a limit stand together,
// so a change of the limit by one pixel fails one of them.
void tst_FramelessHelper::pressMoveRelease_data()
{
    QTest::addColumn<QRect>("start");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<uint>("border");
    QTest::addColumn<bool>("movable");
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("pressAt"); // local
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QRect>("expected");

    const QRect frame(100, 100, 300, 200);
    const QSize noMin(0, 0);
    const int left = Qt::LeftButton;
    // Away from the bands: the title area is local y 0 to 39.
    QTest::newRow("title drag moves") << frame << noMin << 5u << true << true << left << QPoint(150, 20)
                                      << QPoint(30, 40) << frame.translated(30, 40);
    // With title height 30 the area that starts a move has 40 rows, ten more than the setting. Row
    // 39 is its last, and row 40 in the next entry no longer moves the widget.
    QTest::newRow("last title row moves") << frame << noMin << 5u << true << true << left << QPoint(150, 39)
                                          << QPoint(-30, 10) << frame.translated(-30, 10);
    QTest::newRow("first row below title stays")
        << frame << noMin << 5u << true << true << left << QPoint(150, 40) << QPoint(30, 40) << frame;
    // Column 7 is just past the left band, which ends at column 5, so the press counts as a title
    // press and not as a resize.
    QTest::newRow("x does not matter in title")
        << frame << noMin << 5u << true << true << left << QPoint(7, 30) << QPoint(5, 5) << frame.translated(5, 5);
    QTest::newRow("not movable") << frame << noMin << 5u << false << true << left << QPoint(150, 20) << QPoint(30, 40)
                                 << frame;
    QTest::newRow("right button in title")
        << frame << noMin << 5u << true << true << int(Qt::RightButton) << QPoint(150, 20) << QPoint(30, 40) << frame;
    // Column 298 is in the right band, which starts at 300 - 5 = 295, so it is the button and not
    // the place that prevents the resize.
    QTest::newRow("middle button on band") << frame << noMin << 5u << true << true << int(Qt::MiddleButton)
                                           << QPoint(298, 100) << QPoint(30, 0) << frame;

    // Border bands resize: the dragged edge follows the cursor.
    QTest::newRow("right edge") << frame << noMin << 5u << true << true << left << QPoint(299, 100) << QPoint(20, 0)
                                << QRect(100, 100, 320, 200);
    // The edge goes to the cursor itself and keeps no offset from the press point: 395 + 20 = 415
    // gives 415 - 100 + 1 = 316, not 320.
    QTest::newRow("right band inside: edge jumps to cursor")
        << frame << noMin << 5u << true << true << left << QPoint(295, 100) << QPoint(20, 0)
        << QRect(100, 100, 316, 200);
    // A side edge follows one axis, so the 7 pixels of vertical drag are ignored. The right edge
    // stays at 399, and the width becomes 399 - 80 + 1 = 320.
    QTest::newRow("left edge") << frame << noMin << 5u << true << true << left << QPoint(0, 100) << QPoint(-20, 7)
                               << QRect(80, 100, 320, 200);
    QTest::newRow("bottom edge") << frame << noMin << 5u << true << true << left << QPoint(150, 199) << QPoint(9, 25)
                                 << QRect(100, 100, 300, 225);
    // This press is one row below the frame, at global 300. It ends at 325, so the height is 325 -
    // 100 + 1 = 226, one more than for a press on the last row.
    QTest::newRow("bottom band outside the frame") << frame << noMin << 5u << true << true << left << QPoint(150, 200)
                                                   << QPoint(0, 25) << QRect(100, 100, 300, 226);
    // The top band lies inside the title area. Resizing takes precedence there, and moving gets
    // its turn when resizing is switched off, as the next row shows.
    QTest::newRow("top edge in title resizes") << frame << noMin << 5u << true << true << left << QPoint(150, 0)
                                               << QPoint(0, -20) << QRect(100, 80, 300, 220);
    QTest::newRow("top edge in title moves when not resizable")
        << frame << noMin << 5u << true << false << left << QPoint(150, 2) << QPoint(0, -20)
        << frame.translated(0, -20);
    QTest::newRow("band below title, not resizable")
        << frame << noMin << 5u << true << false << left << QPoint(297, 100) << QPoint(20, 0) << frame;
    QTest::newRow("top left corner") << frame << noMin << 5u << true << true << left << QPoint(0, 0)
                                     << QPoint(-10, -15) << QRect(90, 85, 310, 215);
    QTest::newRow("top right corner") << frame << noMin << 5u << true << true << left << QPoint(299, 0)
                                      << QPoint(10, -15) << QRect(100, 85, 310, 215);
    QTest::newRow("bottom left corner") << frame << noMin << 5u << true << true << left << QPoint(0, 199)
                                        << QPoint(-10, 15) << QRect(90, 100, 310, 215);
    QTest::newRow("bottom right corner") << frame << noMin << 5u << true << true << left << QPoint(299, 199)
                                         << QPoint(10, 15) << QRect(100, 100, 310, 215);
    QTest::newRow("bottom right corner shrinks") << frame << noMin << 5u << true << true << left << QPoint(299, 199)
                                                 << QPoint(-100, -50) << QRect(100, 100, 200, 150);

    // Minimum size: the offending edge keeps its place for that move.
    const QRect narrow(100, 100, 210, 200);
    // The frame ends at column 309. The first half of the drag puts the left edge at 117, leaving
    // 309 - 117 + 1 = 193, less than 200, so the step is refused; the second half leaves even
    // less.
    QTest::newRow("left edge below minimum width")
        << narrow << QSize(200, 0) << 5u << true << true << left << QPoint(2, 100) << QPoint(30, 0) << narrow;
    // The last step leaves 309 - 110 + 1 = 200, exactly the minimum, which is still accepted.
    QTest::newRow("left edge down to minimum width") << narrow << QSize(200, 0) << 5u << true << true << left
                                                     << QPoint(0, 100) << QPoint(10, 0) << QRect(110, 100, 200, 200);
    QTest::newRow("right edge below minimum width")
        << narrow << QSize(200, 0) << 5u << true << true << left << QPoint(208, 100) << QPoint(-30, 0) << narrow;
    QTest::newRow("top edge below minimum height")
        << frame << QSize(0, 190) << 5u << true << true << left << QPoint(150, 1) << QPoint(0, 30) << frame;
    QTest::newRow("bottom edge below minimum height")
        << frame << QSize(0, 190) << 5u << true << true << left << QPoint(150, 198) << QPoint(0, -30) << frame;
    // The two axes are judged separately. The width would become 270, less than 290, and is
    // refused, while the height grows to 309 - 100 + 1 = 210.
    QTest::newRow("corner: width refused, height taken")
        << frame << QSize(290, 0) << 5u << true << true << left << QPoint(299, 199) << QPoint(-30, 10)
        << QRect(100, 100, 300, 210);
    // The same for the corner whose edges move the origin: the left edge goes to 90 and widens the
    // frame to 310, while the top edge, which would leave 170 rows, stays at 100.
    QTest::newRow("corner: top left, height refused") << frame << QSize(0, 190) << 5u << true << true << left
                                                      << QPoint(0, 0) << QPoint(-10, 30) << QRect(90, 100, 310, 200);

    // Inside out: the event is dropped.
    QTest::newRow("left edge past right edge")
        << frame << noMin << 5u << true << true << left << QPoint(2, 100) << QPoint(700, 0) << frame;
    QTest::newRow("bottom edge above top edge")
        << frame << noMin << 5u << true << true << left << QPoint(150, 198) << QPoint(0, -500) << frame;

    // Tiny widgets and bands deeper than the widget: a press anywhere lies on
    // every band, and the top left corner wins, jumping to the cursor.
    const QRect tiny(100, 100, 4, 4);
    // The frame ends at (103, 103). The press at (102, 102) acts on the top left corner, which
    // goes to (92, 92), so each side measures 103 - 92 + 1 = 12.
    QTest::newRow("tiny widget") << tiny << noMin << 5u << true << true << left << QPoint(2, 2) << QPoint(-10, -10)
                                 << QRect(92, 92, 12, 12);
    // A band of 50 covers the whole 30 pixels. The corner goes from the press at 115 to 110, and
    // with the far edge at 129 that leaves 20 pixels per side.
    QTest::newRow("border wider than widget") << QRect(100, 100, 30, 30) << noMin << 50u << true << true << left
                                              << QPoint(15, 15) << QPoint(-5, -5) << QRect(110, 110, 20, 20);
    QTest::newRow("tiny widget dragged inside out")
        << tiny << noMin << 5u << true << true << left << QPoint(2, 2) << QPoint(10, 10) << tiny;
}

// Runs one gesture and compares the frame after the drag, after the release and after a further
// move, so a drag that ends late or changes something at the release is caught.
void tst_FramelessHelper::pressMoveRelease()
{
    QFETCH(QRect, start);
    QFETCH(QSize, minimum);
    QFETCH(uint, border);
    QFETCH(bool, movable);
    QFETCH(bool, resizable);
    QFETCH(int, button);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, drag);
    QFETCH(QRect, expected);

    auto target = shownTarget(start);
    // The minimum may enlarge the widget, so the start frame is applied once more after it.
    target->setMinimumSize(minimum);
    target->setGeometry(start);
    // Confirms that the window system granted the requested frame. If it did not, the expected
    // rectangles below would mean nothing.
    QCOMPARE(target->frameGeometry(), start);
    FramelessHelper helper;
    helper.setBorderWidth(border);
    helper.setWidgetMovable(movable);
    helper.setWidgetResizable(resizable);
    helper.activateOn(target.get());

    const auto mouseButton = Qt::MouseButton(button);
    // Press points are stated relative to the frame, while the event helpers take global
    // positions.
    const QPoint from = start.topLeft() + pressAt;
    press(target.get(), from, mouseButton);
    // Two steps, so the second one starts from where the first one left off.
    move(target.get(), from + drag / 2, mouseButton);
    move(target.get(), from + drag, mouseButton);
    QCOMPARE(target->frameGeometry(), expected);
    release(target.get(), from + drag, mouseButton);
    QCOMPARE(target->frameGeometry(), expected);

    // After the release a move changes nothing.
    move(target.get(), from + drag + QPoint(13, 17), Qt::NoButton);
    QCOMPARE(target->frameGeometry(), expected);
}

// Presses and releases are swallowed for each button tried here, including those that start no
// drag. Double clicks, enter events and keys still reach the widget.
void tst_FramelessHelper::swallowsMouseEventsOfServedWidgets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("swallowed");

    QTest::newRow("left press") << int(QEvent::MouseButtonPress) << int(Qt::LeftButton) << true;
    QTest::newRow("right press") << int(QEvent::MouseButtonPress) << int(Qt::RightButton) << true;
    QTest::newRow("middle release") << int(QEvent::MouseButtonRelease) << int(Qt::MiddleButton) << true;
    QTest::newRow("left release") << int(QEvent::MouseButtonRelease) << int(Qt::LeftButton) << true;
    QTest::newRow("move") << int(QEvent::MouseMove) << int(Qt::NoButton) << true;
    QTest::newRow("leave") << int(QEvent::Leave) << 0 << true;
    QTest::newRow("hover move") << int(QEvent::HoverMove) << 0 << true;
    QTest::newRow("double click") << int(QEvent::MouseButtonDblClick) << int(Qt::LeftButton) << false;
    QTest::newRow("enter") << int(QEvent::Enter) << 0 << false;
    QTest::newRow("hover enter") << int(QEvent::HoverEnter) << 0 << false;
    QTest::newRow("key press") << int(QEvent::KeyPress) << 0 << false;
}

// Sends one event while the widget is served and one after removal. The counter is never reset, so
// the second check expects the sum of both.
void tst_FramelessHelper::swallowsMouseEventsOfServedWidgets()
{
    QFETCH(int, type);
    QFETCH(int, button);
    QFETCH(bool, swallowed);

    auto target = shownTarget();
    const auto eventType = QEvent::Type(type);
    auto send = [&] {
        // This point is below the title area and away from the bands, so even the left press
        // starts nothing and the frame must stay where it is.
        const QPoint local(150, 150);
        const QPoint global = target->mapToGlobal(local);
        std::unique_ptr<QEvent> e;
        // Qt's handlers cast an event to the class that belongs to its type, so each type needs an
        // object of the matching class. Leave and Enter take the default branch as plain events.
        switch (eventType) {
        case QEvent::MouseMove:
            // The left button is reported as held although no press came before. Such a move must
            // be swallowed without dragging anything.
            e.reset(new QMouseEvent(eventType, local, global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier));
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            e.reset(new QMouseEvent(eventType, local, global, Qt::MouseButton(button), Qt::MouseButtons(button),
                                    Qt::NoModifier));
            break;
        case QEvent::HoverMove:
        case QEvent::HoverEnter:
            e.reset(new QHoverEvent(eventType, local, local));
            break;
        case QEvent::KeyPress:
            e.reset(new QKeyEvent(eventType, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
            break;
        default:
            e.reset(new QEvent(eventType));
        }
        QApplication::sendEvent(target.get(), e.get());
    };

    FramelessHelper helper;
    helper.activateOn(target.get());
    send();
    QCOMPARE(target->seen(eventType), swallowed ? 0 : 1);
    QCOMPARE(target->frameGeometry(), QRect(100, 100, 300, 200));

    // Once removed the widget gets all of its events again.
    helper.removeFrom(target.get());
    send();
    // A swallowed type was counted 0 times before removal and once after it, giving 1. A type that
    // passes was counted both times, giving 2.
    QCOMPARE(target->seen(eventType), swallowed ? 1 : 2);
}

void tst_FramelessHelper::bandsFollowTheLocalPositionNotTheRecordedOne()
{
    // Where a compositor places windows itself, the position a widget has
    // recorded (and so the global positions derived from it) may be one that
    // was never applied: the bands are found from the widget's size and the
    // event's local position alone.
    auto target = shownTarget(QRect(100, 100, 300, 200));
    FramelessHelper helper;
    helper.activateOn(target.get());
    // Local (2, 100) is thus reported at global (702, 600), well outside the recorded frame that
    // ends at (399, 299). Bands sought from the global position would not be found.
    const QPoint elsewhere(700, 500); // added to every global position
    auto moveAt = [&](const QPoint &local) {
        QMouseEvent e(QEvent::MouseMove, local, local + elsewhere, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target.get(), &e);
    };
    moveAt(QPoint(2, 100));
    QCOMPARE(cursorOf(target.get()), int(Qt::SizeHorCursor));
    moveAt(QPoint(150, 199));
    QCOMPARE(cursorOf(target.get()), int(Qt::SizeVerCursor));
    moveAt(QPoint(299, 0));
    QCOMPARE(cursorOf(target.get()), int(Qt::SizeBDiagCursor));
    moveAt(QPoint(150, 100));
    QCOMPARE(cursorOf(target.get()), int(Qt::ArrowCursor));
}

void tst_FramelessHelper::resizeStopsTheEdgeAtMaximum_data()
{
    QTest::addColumn<QPoint>("pressAt"); // local
    QTest::addColumn<QPoint>("drag");
    QTest::addColumn<QRect>("expected");

    // From (100, 100), 300 x 200, at most 320 x 230: the dragged edge stops
    // at the maximum and the opposite edge stays where it was.
    QTest::newRow("left edge") << QPoint(0, 100) << QPoint(-50, 0) << QRect(80, 100, 320, 200);
    QTest::newRow("right edge") << QPoint(299, 100) << QPoint(50, 0) << QRect(100, 100, 320, 200);
    QTest::newRow("top edge") << QPoint(150, 0) << QPoint(0, -50) << QRect(100, 70, 300, 230);
    QTest::newRow("bottom edge") << QPoint(150, 199) << QPoint(0, 50) << QRect(100, 100, 300, 230);
    QTest::newRow("top left corner") << QPoint(0, 0) << QPoint(-50, -50) << QRect(80, 70, 320, 230);
    // Both axes stop at their limits: the left edge at 80, and the bottom edge at 100 + 230 - 1 =
    // 329 though the cursor reaches 339.
    QTest::newRow("bottom left corner") << QPoint(0, 199) << QPoint(-50, 40) << QRect(80, 100, 320, 230);
    // Here the drag ends exactly on the limit, which checks that the maximum itself can be
    // reached.
    QTest::newRow("left edge up to the maximum") << QPoint(0, 100) << QPoint(-20, 0) << QRect(80, 100, 320, 200);
}

void tst_FramelessHelper::resizeStopsTheEdgeAtMaximum()
{
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, drag);
    QFETCH(QRect, expected);

    const QRect start(100, 100, 300, 200);
    auto target = shownTarget(start);
    target->setMaximumSize(320, 230);
    // Set again after the maximum, so that every row starts from the same frame.
    target->setGeometry(start);
    FramelessHelper helper;
    helper.activateOn(target.get());

    const QPoint from = start.topLeft() + pressAt;
    press(target.get(), from);
    move(target.get(), from + drag / 2);
    move(target.get(), from + drag);
    QCOMPARE(target->frameGeometry(), expected);
    // Dragging on past the maximum keeps the edge there.
    move(target.get(), from + drag * 2);
    QCOMPARE(target->frameGeometry(), expected);
    release(target.get(), from + drag * 2);
}

void tst_FramelessHelper::dragThroughWindowSystem()
{
    // The whole road a real drag takes: window system events through the
    // widget's window, with the implicit grab of the pressed button.
    auto target = shownTarget();
    FramelessHelper helper;
    helper.activateOn(target.get());
    // The native window exists because shownTarget() has already shown the widget. The events
    // below are sent to it and not to the widget.
    QWindow *window = target->windowHandle();
    QVERIFY(window);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 20));
    // Positions are local to the window: from (150, 20) to (180, 60) is a distance of (30, 40),
    // which takes the frame from (100, 100) to (130, 140).
    QTest::mouseMove(window, QPoint(180, 60));
    QTRY_COMPARE(target->frameGeometry(), QRect(130, 140, 300, 200));
    // The window has moved along with the pointer, so the same spot on the screen is again local
    // (150, 20). Releasing at (180, 60) would amount to another movement.
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(150, 20));
    // The counts stay at zero on this route too, so the helper's filter caught the events before
    // the widget's own handlers.
    QCOMPARE(target->seen(QEvent::MouseButtonPress), 0);
    QCOMPARE(target->seen(QEvent::MouseButtonRelease), 0);
    QCOMPARE(target->seen(QEvent::MouseMove), 0);

    // Hovering the left band through the window system shows the resize cursor.
    QTest::mouseMove(window, QPoint(150, 100));
    QTest::mouseMove(window, QPoint(2, 100));
    QTRY_COMPARE(cursorOf(target.get()), int(Qt::SizeHorCursor));
    QTest::mouseMove(window, QPoint(150, 100));
    QTRY_COMPARE(cursorOf(target.get()), int(Qt::ArrowCursor));
}

// With a band, the drag changes the band's rectangle and leaves the widget alone until the
// release, which hands the band's last rectangle to the widget.
void tst_FramelessHelper::rubberBandOnResizeAppliesAtRelease()
{
    auto target = shownTarget();
    FramelessHelper helper;
    helper.setRubberBandOnResize(true);
    helper.activateOn(target.get());
    // Activation with the setting already on creates one hidden band for the widget.
    QCOMPARE(rubberBands().size(), 1);
    QRubberBand *band = rubberBands().first();
    QVERIFY(!band->isVisible());

    press(target.get(), QPoint(399, 299));
    QVERIFY(band->isVisible());
    QCOMPARE(band->geometry(), QRect(100, 100, 300, 200));
    move(target.get(), QPoint(420, 330));
    // The corner follows the cursor: 420 - 100 + 1 = 321 wide and 330 - 100 + 1 = 231 high.
    QCOMPARE(band->geometry(), QRect(100, 100, 321, 231));
    QCOMPARE(target->frameGeometry(), QRect(100, 100, 300, 200));

    // The minimum size is the widget's, also while the band is dragged.
    target->setMinimumSize(250, 0);
    // This would make the band 340 - 100 + 1 = 241 wide, less than the minimum of 250, so the
    // width is refused and the band keeps its rectangle.
    move(target.get(), QPoint(340, 330));
    QCOMPARE(band->geometry(), QRect(100, 100, 321, 231));

    release(target.get(), QPoint(340, 330));
    QVERIFY(!band->isVisible());
    // The widget takes the rectangle the band shows and not the refused position where the button
    // was released.
    QCOMPARE(target->frameGeometry(), QRect(100, 100, 321, 231));
}

void tst_FramelessHelper::rubberBandOnMoveAppliesAtRelease()
{
    auto target = shownTarget();
    FramelessHelper helper;
    helper.setRubberBandOnMove(true);
    helper.activateOn(target.get());
    // value(0) gives a null pointer for an empty list, so a missing band fails the next check and
    // doesn't crash the test.
    QRubberBand *band = rubberBands().value(0);
    QVERIFY(band);

    // A press and release without a drag leaves the widget where it was.
    press(target.get(), QPoint(250, 120));
    QVERIFY(band->isVisible());
    release(target.get(), QPoint(250, 120));
    QVERIFY(!band->isVisible());
    QCOMPARE(target->frameGeometry(), QRect(100, 100, 300, 200));

    press(target.get(), QPoint(250, 120));
    move(target.get(), QPoint(280, 170));
    // The drag covers (30, 50), which moves the band from (100, 100) to (130, 150) at an unchanged
    // size.
    QCOMPARE(band->geometry(), QRect(130, 150, 300, 200));
    QCOMPARE(target->frameGeometry(), QRect(100, 100, 300, 200));
    release(target.get(), QPoint(280, 170));
    QCOMPARE(target->frameGeometry(), QRect(130, 150, 300, 200));

    // A press below the title area does not start a move, and shows no band.
    press(target.get(), QPoint(280, 250));
    QVERIFY(!band->isVisible());
    release(target.get(), QPoint(280, 250));
}

void tst_FramelessHelper::rubberBandFollowsTheActionTheDragTakes()
{
    // A press on the top band inside the title area of a widget that is not
    // resizable moves it; a resize band shown for that press would hand the
    // widget its old rectangle back at the release.
    auto target = shownTarget();
    FramelessHelper helper;
    helper.setRubberBandOnResize(true);
    helper.setWidgetResizable(false);
    helper.activateOn(target.get());
    QRubberBand *band = rubberBands().value(0);
    QVERIFY(band);

    // Local row 2 lies both in the top band and in the title area. With resizing off, the press
    // counts as a title press and the resize band must stay hidden.
    press(target.get(), QPoint(250, 102));
    QVERIFY(!band->isVisible());
    move(target.get(), QPoint(270, 152));
    // The widget moves live, by (20, 50), since the band setting for moves is still off.
    QCOMPARE(target->frameGeometry(), QRect(120, 150, 300, 200));
    release(target.get(), QPoint(270, 152));
    QCOMPARE(target->frameGeometry(), QRect(120, 150, 300, 200));

    // With a move band as well, that press previews the move instead.
    helper.setRubberBandOnMove(true);
    // The widget is now at (120, 150), so this is local row 2 again. The drag of (-10, -20) leads
    // to (110, 130).
    press(target.get(), QPoint(250, 152));
    QVERIFY(band->isVisible());
    move(target.get(), QPoint(240, 132));
    QCOMPARE(band->geometry(), QRect(110, 130, 300, 200));
    release(target.get(), QPoint(240, 132));
    QCOMPARE(target->frameGeometry(), QRect(110, 130, 300, 200));
}

// Follows the bands while the two settings are switched with widgets already served. A widget has
// one band, shared by both settings, as long as at least one of them is on.
void tst_FramelessHelper::rubberBandUpkeepOnAllServedWidgets()
{
    auto first = shownTarget();
    auto second = shownTarget(QRect(500, 100, 200, 200));
    FramelessHelper helper;
    helper.activateOn(first.get());
    helper.activateOn(second.get());
    QCOMPARE(rubberBands().size(), 0);

    helper.setRubberBandOnMove(true);
    // Switching the setting on gives bands to widgets that were activated earlier, not just to
    // later ones.
    QCOMPARE(rubberBands().size(), 2);
    QVERIFY(helper.rubberBandOnMove());
    helper.setRubberBandOnResize(true);
    // The second setting uses the bands already there; one band per setting would make four.
    QCOMPARE(rubberBands().size(), 2);
    QVERIFY(helper.rubberBandOnResisze());
    helper.setRubberBandOnMove(false);
    QCOMPARE(rubberBands().size(), 2);
    helper.setRubberBandOnResize(false);
    // Switching off the last setting removes the bands at once, as the count is taken with no
    // event loop in between.
    QCOMPARE(rubberBands().size(), 0);

    // Without bands a title drag moves the widget live again.
    press(second.get(), QPoint(600, 110));
    move(second.get(), QPoint(610, 120));
    QCOMPARE(second->frameGeometry(), QRect(510, 110, 200, 200));
    release(second.get(), QPoint(610, 120));

    helper.setRubberBandOnResize(true);
    helper.removeFrom(first.get());
    // Removing a widget takes its band along and leaves the one of the widget still served.
    QCOMPARE(rubberBands().size(), 1);
}

// Activation records the window flags and switches on mouse tracking and hover events, which
// deliver movement without a button held. Removal puts the recorded flags back and switches both
// attributes off.
void tst_FramelessHelper::activationSetsAndRemovalRestores()
{
    Target target;
    // The extra hint makes these flags differ from the ones Target starts with, so restoring some
    // fixed set would fail.
    const Qt::WindowFlags flags = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    target.setWindowFlags(flags);
    QVERIFY(!target.testAttribute(Qt::WA_MouseTracking));
    QVERIFY(!target.testAttribute(Qt::WA_Hover));

    FramelessHelper helper;
    helper.activateOn(&target);
    QVERIFY(target.testAttribute(Qt::WA_MouseTracking));
    QVERIFY(target.testAttribute(Qt::WA_Hover));
    QCOMPARE(target.windowFlags(), flags); // the helper leaves the flags alone

    // The flags are changed while the widget is served, so that the removal has something to
    // restore.
    target.setWindowFlags(Qt::Window);
    target.show();
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    helper.removeFrom(&target);
    QCOMPARE(target.windowFlags(), flags);
    QVERIFY(!target.testAttribute(Qt::WA_MouseTracking));
    QVERIFY(!target.testAttribute(Qt::WA_Hover));
    QVERIFY(!target.isVisible()); // as setWindowFlags() does

    // A second removal finds nothing to restore.
    target.setWindowFlags(Qt::Window);
    const Qt::WindowFlags plain = target.windowFlags();
    // Switched on by hand after the first removal. If the second one ran its restoring steps
    // again, tracking would go off and the flags would change.
    target.setMouseTracking(true);
    helper.removeFrom(&target);
    QCOMPARE(target.windowFlags(), plain);
    QVERIFY(target.hasMouseTracking());
}

// Activating twice must keep the first record. If the second call recorded again, the removal
// would bring back Qt::Tool.
void tst_FramelessHelper::secondActivationKeepsFirstFlags()
{
    Target target;
    const Qt::WindowFlags first = target.windowFlags();
    FramelessHelper helper;
    helper.activateOn(&target);
    target.setWindowFlags(Qt::Tool);
    helper.activateOn(&target);
    helper.removeFrom(&target);
    QCOMPARE(target.windowFlags(), first);
}

void tst_FramelessHelper::removeFromUnservedWidgetChangesNothing()
{
    Target target;
    // Both attributes are on by the widget's own choice, and a removal without a matching
    // activation must not switch them off.
    target.setMouseTracking(true);
    target.setAttribute(Qt::WA_Hover);
    const Qt::WindowFlags flags = target.windowFlags();
    FramelessHelper helper;
    helper.removeFrom(&target);
    QVERIFY(target.hasMouseTracking());
    QVERIFY(target.testAttribute(Qt::WA_Hover));
    QCOMPARE(target.windowFlags(), flags);
}

// Destroying the helper does for each served widget what removeFrom() does for one: flags,
// attributes and band are undone. The widgets are declared outside the inner block so that they
// outlive the helper.
void tst_FramelessHelper::destructorRestoresServedWidgets()
{
    Target first;
    Target second;
    const Qt::WindowFlags firstFlags = first.windowFlags();
    const Qt::WindowFlags secondFlags = second.windowFlags();
    {
        FramelessHelper helper;
        helper.setRubberBandOnMove(true);
        helper.activateOn(&first);
        helper.activateOn(&second);
        first.setWindowFlags(Qt::Tool);
        second.setWindowFlags(Qt::Tool);
        QCOMPARE(rubberBands().size(), 2);
    }
    QCOMPARE(first.windowFlags(), firstFlags);
    QCOMPARE(second.windowFlags(), secondFlags);
    QVERIFY(!first.testAttribute(Qt::WA_MouseTracking));
    QVERIFY(!second.testAttribute(Qt::WA_Hover));
    QCOMPARE(rubberBands().size(), 0);

    // The helper's filter is gone with it: the widgets see their events.
    first.show();
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    // The press now reaches the widget itself and is counted, which it would not be with the
    // filter still installed.
    press(&first, first.geometry().center());
    QCOMPARE(first.seen(QEvent::MouseButtonPress), 1);
}

void tst_FramelessHelper::nullWidgetsAreIgnored()
{
    FramelessHelper helper;
    helper.activateOn(nullptr);
    helper.removeFrom(nullptr);
    helper.setRubberBandOnMove(true);
    // No band appears when the setting is switched on, so the null activation left no record
    // behind.
    QCOMPARE(rubberBands().size(), 0);
}

// A served widget may be deleted without calling removeFrom() first. Its record has to go at that
// moment, since later changes of the settings walk over the served widgets and would meet a
// dangling pointer.
void tst_FramelessHelper::destroyedWidgetDropsItsRecord()
{
    auto survivor = shownTarget();
    auto *doomed = new Target(QRect(500, 100, 200, 200));
    doomed->show();
    FramelessHelper helper;
    helper.setRubberBandOnResize(true);
    helper.activateOn(doomed);
    helper.activateOn(survivor.get());
    QCOMPARE(rubberBands().size(), 2);

    delete doomed;
    // The dead widget's band went with its record ...
    QCOMPARE(rubberBands().size(), 1);
    // ... and upkeep over the table no longer reaches it.
    helper.setRubberBandOnResize(false);
    QCOMPARE(rubberBands().size(), 0);

    // The surviving widget is still served.
    press(survivor.get(), QPoint(399, 150));
    move(survivor.get(), QPoint(409, 150));
    release(survivor.get(), QPoint(409, 150));
    QCOMPARE(survivor->frameGeometry(), QRect(100, 100, 310, 200));

    // A new widget at the dead one's address must be a fresh activation.
    auto *fresh = new Target;
    helper.activateOn(fresh);
    QVERIFY(fresh->testAttribute(Qt::WA_Hover));
    delete fresh;
}

void tst_FramelessHelper::helperAsChildOfServedWidget()
{
    // The arrangement the frameless dialog uses: the helper dies with the
    // widget it serves.
    QPointer<FramelessHelper> helper;
    {
        Target target;
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target));
        // As a child, the helper is deleted from within the destructor of the widget it serves, so
        // its own cleanup runs while that widget is already being taken down.
        helper = new FramelessHelper(&target);
        helper->setRubberBandOnMove(true);
        helper->activateOn(&target);
        QCOMPARE(rubberBands().size(), 1);
    }
    QVERIFY(helper.isNull());
    QCOMPARE(rubberBands().size(), 0);
}

// A zero is ignored and leaves the earlier value, here the one init() has set. From 1 upward the
// values shown are taken as given.
void tst_FramelessHelper::processWideSettings_data()
{
    QTest::addColumn<bool>("titleHeight");
    QTest::addColumn<uint>("value");
    QTest::addColumn<uint>("expected");

    QTest::newRow("border width 0 ignored") << false << 0u << 5u;
    QTest::newRow("border width 1") << false << 1u << 1u;
    QTest::newRow("border width 12") << false << 12u << 12u;
    QTest::newRow("title height 0 ignored") << true << 0u << 30u;
    QTest::newRow("title height 1") << true << 1u << 1u;
    QTest::newRow("title height 48") << true << 48u << 48u;
}

// One helper sets the value and another one reads it, which shows that it is shared. The setting
// not under test must keep the value from init().
void tst_FramelessHelper::processWideSettings()
{
    QFETCH(bool, titleHeight);
    QFETCH(uint, value);
    QFETCH(uint, expected);

    FramelessHelper one;
    FramelessHelper other;
    if (titleHeight) {
        one.setTitleHeight(value);
        QCOMPARE(one.titleHeight(), expected);
        QCOMPARE(other.titleHeight(), expected);
        QCOMPARE(other.borderWidth(), 5u);
    } else {
        one.setBorderWidth(value);
        QCOMPARE(one.borderWidth(), expected);
        QCOMPARE(other.borderWidth(), expected);
        QCOMPARE(other.titleHeight(), 30u);
    }
}

void tst_FramelessHelper::titleHeightIsSharedBetweenHelpers()
{
    auto target = shownTarget();
    FramelessHelper serving;
    serving.activateOn(target.get());
    {
        // This helper serves nothing and is gone before the drag starts; the height it set stays
        // in force.
        FramelessHelper other;
        other.setTitleHeight(48);
    }
    QCOMPARE(serving.titleHeight(), 48u);

    // The title area grows to 58 rows for the serving helper too.
    press(target.get(), QPoint(250, 157));
    move(target.get(), QPoint(260, 167));
    release(target.get(), QPoint(260, 167));
    QCOMPARE(target->frameGeometry(), QRect(110, 110, 300, 200));
    // The widget now starts at row 110, so this is local row 58, the first below the area, and the
    // drag leaves the frame alone.
    press(target.get(), QPoint(250, 168));
    move(target.get(), QPoint(270, 188));
    release(target.get(), QPoint(270, 188));
    QCOMPARE(target->frameGeometry(), QRect(110, 110, 300, 200));

    // The border width is shared as well: wider bands for every helper.
    FramelessHelper().setBorderWidth(20);
    // Local column 18: outside a band of border 5, but inside one of border 20. The change reaches
    // a widget that was activated long before.
    hover(target.get(), QPoint(128, 200));
    QCOMPARE(cursorOf(target.get()), int(Qt::SizeHorCursor));
}

QTEST_MAIN(tst_FramelessHelper)
#include "tst_framelesshelper.moc"
