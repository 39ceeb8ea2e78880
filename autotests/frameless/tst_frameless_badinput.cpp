// SPDX-License-Identifier: MIT
#include "framelesshelper.h"
#include "framelesswindow.h"
#include "titlebar.h"

#include "testhelpers.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QtTest>

#include <climits>

using namespace HX::Widgets;

using TestHelpers::sendMouse;

// Feeds extreme numbers, tiny sizes and a null central widget to the title bar, the helper and the
// frameless window, and checks that each still gives a bounded answer. The data functions supply
// the rows and the function of the same name without the suffix runs once per row. Real widgets
// are shown, and mouse events go to them through sendMouse(), so the checks see the outcome of
// whole gestures.
class tst_FramelessBadInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void titleBarHitTestFarAway_data();
    void titleBarHitTestFarAway();

    void helperSettingsBeyondTheWidget_data();
    void helperSettingsBeyondTheWidget();

    void windowAtDegenerateSizes_data();
    void windowAtDegenerateSizes();
    void windowWithoutCentralWidget();
};

// QtTest calls this after every row, also after a failed one, so a huge border from one row can't
// leak into the next.
void tst_FramelessBadInput::cleanup()
{
    // The helper's two settings are process-wide.
    FramelessHelper helper;
    helper.setBorderWidth(5);
    helper.setTitleHeight(30);
}

void tst_FramelessBadInput::titleBarHitTestFarAway_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    // Adding an offset to either extreme could overflow an int. The later rows keep one coordinate
    // at 1, so each axis has to reject the point by itself.
    QTest::newRow("INT_MIN, INT_MIN") << INT_MIN << INT_MIN;
    QTest::newRow("INT_MAX, INT_MAX") << INT_MAX << INT_MAX;
    QTest::newRow("INT_MIN, 1") << INT_MIN << 1;
    QTest::newRow("INT_MAX, 1") << INT_MAX << 1;
    QTest::newRow("1, INT_MIN") << 1 << INT_MIN;
    QTest::newRow("1, INT_MAX") << 1 << INT_MAX;
}

void tst_FramelessBadInput::titleBarHitTestFarAway()
{
    QFETCH(int, x);
    QFETCH(int, y);
    TitleBar bar;
    bar.resize(400, 30);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // The hit at (1, 1) comes first to show that the bar can answer yes; without it a hitTest()
    // that refused everything would pass.
    QVERIFY(bar.hitTest(1, 1));
    QVERIFY(!bar.hitTest(x, y));
}

void tst_FramelessBadInput::helperSettingsBeyondTheWidget_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<uint>("border");
    QTest::addColumn<uint>("title");
    QTest::newRow("1x1, defaults") << QSize(1, 1) << 5u << 30u;
    QTest::newRow("1x1, huge border and title") << QSize(1, 1) << UINT_MAX << UINT_MAX;
    QTest::newRow("2x2, border 1") << QSize(2, 2) << 1u << 1u;
    QTest::newRow("300x200, title taller than the widget") << QSize(300, 200) << 5u << UINT_MAX;
    QTest::newRow("300x200, border wider than the widget") << QSize(300, 200) << 1000u << 30u;
    // INT_MAX + 1u is 2147483648, the first value that no longer fits a signed int, so a
    // conversion to int inside the helper would show up here.
    QTest::newRow("300x200, both beyond") << QSize(300, 200) << INT_MAX + 1u << INT_MAX + 1u;
}

// Whatever the settings and however small the widget, presses, drags in every
// direction and releases leave it a widget of at least one pixel, inside
// the range a widget's geometry can take.
void tst_FramelessBadInput::helperSettingsBeyondTheWidget()
{
    QFETCH(QSize, size);
    QFETCH(uint, border);
    QFETCH(uint, title);
    FramelessHelper helper;
    helper.setBorderWidth(border);
    helper.setTitleHeight(title);
    // The settings are read back unchanged: a huge value is stored as given, and coping with it is
    // left to the event handling.
    QCOMPARE(helper.borderWidth(), border);
    QCOMPARE(helper.titleHeight(), title);
    helper.setRubberBandOnResize(true);

    QWidget widget(nullptr, Qt::FramelessWindowHint);
    widget.setMinimumSize(1, 1);
    widget.setGeometry(QRect(QPoint(200, 200), size));
    helper.activateOn(&widget);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    // For 300x200 these are (0, 0), (150, 100), (300, 200) and (-1, -1): a corner, the centre, one
    // past the far corner and one outside the near one. For 1x1 the first two coincide.
    const QList<QPoint> starts = {QPoint(0, 0), QPoint(size.width() / 2, size.height() / 2),
                                  QPoint(size.width(), size.height()), QPoint(-1, -1)};
    const QList<QPoint> moves = {QPoint(50, 50), QPoint(-400, -400), QPoint(100000, -100000), QPoint(-3, 7)};
    // The widget is not reset between gestures, so each one starts from the geometry the last one
    // left, while the start points still come from the original size.
    for (const QPoint &start : starts) {
        for (const QPoint &by : moves) {
            sendMouse(&widget, QEvent::MouseButtonPress, start);
            sendMouse(&widget, QEvent::MouseMove, start + by);
            sendMouse(&widget, QEvent::MouseButtonRelease, start + by);
            QVERIFY(widget.width() >= 1 && widget.height() >= 1);
            QVERIFY(widget.width() <= QWIDGETSIZE_MAX && widget.height() <= QWIDGETSIZE_MAX);
        }
    }
    // The widget was declared after the helper and so is destroyed first; service ends here while
    // both are alive.
    helper.removeFrom(&widget);
}

void tst_FramelessBadInput::windowAtDegenerateSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1x1") << QSize(1, 1);
    QTest::newRow("1x300") << QSize(1, 300);
    QTest::newRow("300x1") << QSize(300, 1);
}

// A frameless window squeezed to a pixel paints, and takes presses, drags
// and double-clicks anywhere, also far outside, without moving off the
// range of coordinates.
void tst_FramelessBadInput::windowAtDegenerateSizes()
{
    QFETCH(QSize, size);
    FramelessWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("central")), true);
    window.setMinimumSize(1, 1);
    window.centralWidget()->setMinimumSize(0, 0);
    window.getTitleBar()->setMinimumSize(0, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.setFixedSize(size);
    // The window system may apply the new size later, so the check polls instead of comparing
    // once.
    QTRY_COMPARE(window.size(), size);
    // grab() runs the paint code of the window and its children at this size.
    QCOMPARE(window.grab().size(), size);
    const QPoint origin = window.pos();
    for (const QPoint &p : {QPoint(0, 0), QPoint(-1000000, -1000000), QPoint(1000000, 1000000)}) {
        sendMouse(&window, QEvent::MouseButtonPress, QPoint(0, 0));
        sendMouse(&window, QEvent::MouseMove, p);
        sendMouse(&window, QEvent::MouseButtonRelease, p);
        sendMouse(&window, QEvent::MouseButtonDblClick, p);
    }
    // The farthest single drag is 1000000 pixels per axis, so the limit leaves room for two such
    // jumps in the same direction.
    QVERIFY(qAbs(window.x() - origin.x()) <= 2000000 && qAbs(window.y() - origin.y()) <= 2000000);
    // Both casts, -1 here and INT_MAX below, have to end at the plain arrow.
    window.setCursorStyle(FramelessWindow::eDirection(-1));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    window.setCursorStyle(FramelessWindow::eDirection(INT_MAX));
    QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

void tst_FramelessBadInput::windowWithoutCentralWidget()
{
    for (bool withTitleBar : {true, false}) {
        FramelessWindow window;
        window.setCentralWidget(nullptr, withTitleBar);
        QCOMPARE(window.centralWidget(), nullptr);
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The title bar object exists with either flag, since it is dereferenced for both; the
        // flag decides its visibility, even with no central widget.
        QCOMPARE(window.getTitleBar()->isVisible(), withTitleBar);
        sendMouse(&window, QEvent::MouseButtonPress, QPoint(150, 100));
        sendMouse(&window, QEvent::MouseButtonRelease, QPoint(150, 100));
        QVERIFY(!window.grab().isNull());
    }
}

QTEST_MAIN(tst_FramelessBadInput)
#include "tst_frameless_badinput.moc"
