// SPDX-License-Identifier: MIT
#include "colorpicker_p.h"

#include "testhelpers.h"

#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>

using HX::Widgets::ColorPicker;

using TestHelpers::dragTo;
using TestHelpers::press;

namespace {

// Collects the rectangles of the paint events a widget receives.
class PaintLog : public QObject
{
public:
    // The filter sees an event before the widget does. Qt drops it by itself when the log is
    // destroyed, so a log declared after its widget needs no clean-up.
    explicit PaintLog(QWidget *widget) { widget->installEventFilter(this); }
    QVector<QRect> rects;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // rect() is the bounding rectangle of the painted region, so an event that covers two
        // separate spots is logged as one rectangle around both.
        if (event->type() == QEvent::Paint)
            rects << static_cast<QPaintEvent *>(event)->rect();
        // False passes the event on, so the widget still paints as usual.
        return false;
    }
};

} // namespace

// Unless a test sets a size or a frame, positions rest on a picker of 233 by 233 pixels with no
// frame. There x from 0 to 232 runs from hue 360, held at 359, down to 0, and y from 0 to 232 runs
// from saturation 255 down to 0.
class tst_ColorPicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setColClamps_data();
    void setColClamps();
    void pressPicksHueAndSaturation_data();
    void pressPicksHueAndSaturation();
    void dragOutsideKeepsEmittingEdges();
    void fieldImage_data();
    void fieldImage();
    void fieldFollowsResize();
    void markerMoveRepaintsTwoSmallRects();
    void markerIsDrawn();
    void tinyPickerDoesNotDivideByZero();
};

void tst_ColorPicker::setColClamps_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("sat");

    // Both numbers leave their range at once, on opposite sides: -20 is raised to 0 and 300 is cut
    // to 255.
    QTest::newRow("below") << -20 << 300 << 0 << 255;
    // Hue is clamped, not wrapped round the circle: 400 gives 359 and not 40.
    QTest::newRow("hue above") << 400 << 100 << 359 << 100;
    QTest::newRow("saturation below") << 150 << -5 << 150 << 0;
    QTest::newRow("in range") << 359 << 0 << 359 << 0;
}

void tst_ColorPicker::setColClamps()
{
    QFETCH(int, h);
    QFETCH(int, s);
    QFETCH(int, hue);
    QFETCH(int, sat);

    ColorPicker picker;
    QSignalSpy spy(&picker, &ColorPicker::newCol);
    picker.setCol(h, s);
    QCOMPARE(picker.hue(), hue);
    QCOMPARE(picker.saturation(), sat);
    // Setting the colour from code is silent. newCol reports mouse input, so linked widgets can
    // call setCol() without starting a loop.
    QCOMPARE(spy.count(), 0);
}

void tst_ColorPicker::pressPicksHueAndSaturation_data()
{
    QTest::addColumn<int>("frameWidth");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("hue");
    QTest::addColumn<int>("sat");

    // The formula gives hue 360 at x = 0, one more than the largest hue, so it is held at 359.
    QTest::newRow("top left") << 0 << QPoint(0, 0) << 359 << 255;
    // 232 is the last pixel of 233, and the scale divides by 232 so that both ends are reached:
    // 360 - 232 * 360 / 232 = 0.
    QTest::newRow("bottom right") << 0 << QPoint(232, 232) << 0 << 0;
    // 360 - 116 * 360 / 232 = 180; 255 - 127 * 255 / 232 = 255 - 139.
    QTest::newRow("middle") << 0 << QPoint(116, 127) << 180 << 116;
    QTest::newRow("framed top left") << 3 << QPoint(3, 3) << 359 << 255;
    // A frame of 3 leaves 233 - 6 = 227 pixels, from 3 to 229. The last one lies 226 inside the
    // contents and must still give 0 for both numbers.
    QTest::newRow("framed bottom right") << 3 << QPoint(229, 229) << 0 << 0;
    // This point is 3 pixels left of and above the contents, so it counts as their top left
    // corner.
    QTest::newRow("on the frame clamps") << 3 << QPoint(0, 0) << 359 << 255;
}

void tst_ColorPicker::pressPicksHueAndSaturation()
{
    QFETCH(int, frameWidth);
    QFETCH(QPoint, pos);
    QFETCH(int, hue);
    QFETCH(int, sat);

    ColorPicker picker;
    if (frameWidth) {
        picker.setFrameStyle(QFrame::Box | QFrame::Plain);
        picker.setLineWidth(frameWidth);
    }
    // The positions in the data rows hold only for this geometry. The frame is taken out of the
    // 233 pixels and not added to them, and a width of 0 must mean no frame at all.
    QCOMPARE(picker.contentsRect(), QRect(frameWidth, frameWidth, 233 - 2 * frameWidth, 233 - 2 * frameWidth));
    QSignalSpy spy(&picker, &ColorPicker::newCol);

    press(&picker, pos);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last(), QVariantList({hue, sat}));
    QCOMPARE(picker.hue(), hue);
    QCOMPARE(picker.saturation(), sat);

    // A press on the same spot changes nothing but still reports.
    press(&picker, pos);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last(), QVariantList({hue, sat}));
}

void tst_ColorPicker::dragOutsideKeepsEmittingEdges()
{
    ColorPicker picker;
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QSignalSpy spy(&picker, &ColorPicker::newCol);

    // This press already emits once, which is why the count after the first drag is 2.
    QTest::mousePress(&picker, Qt::LeftButton, {}, QPoint(100, 100));
    // x = -50 is left of the field, so hue stays at its left end, 359. y = 400 is below it, so
    // saturation is 0.
    dragTo(&picker, QPoint(-50, 400));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last(), QVariantList({359, 0}));
    // The clamped result is the same pair as before, yet the move must still be reported.
    dragTo(&picker, QPoint(-60, 500));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.last(), QVariantList({359, 0}));
    // Right of and above the field gives the opposite corner, hue 0 and full saturation.
    dragTo(&picker, QPoint(900, -3));
    QCOMPARE(spy.last(), QVariantList({0, 255}));
    QTest::mouseRelease(&picker, Qt::LeftButton, {}, QPoint(900, -3));
}

void tst_ColorPicker::fieldImage_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QColor>("color");

    // Value 200 everywhere; hue 360 (= 0) at the left, 0 at the right, full
    // saturation at the top, grey at the bottom.
    QTest::newRow("top left") << QPoint(0, 0) << QColor(200, 0, 0);
    QTest::newRow("top right") << QPoint(232, 0) << QColor(200, 0, 0);
    QTest::newRow("bottom left") << QPoint(0, 232) << QColor(200, 200, 200);
    QTest::newRow("bottom right") << QPoint(232, 232) << QColor(200, 200, 200);
    // 360 - 155 * 360 / 232 = 120 and 360 - 116 * 360 / 232 = 180.
    QTest::newRow("green at the top") << QPoint(155, 0) << QColor(0, 200, 0);
    QTest::newRow("cyan at the top") << QPoint(116, 0) << QColor(0, 200, 200);
}

void tst_ColorPicker::fieldImage()
{
    QFETCH(QPoint, pos);
    QFETCH(QColor, color);

    ColorPicker picker;
    // With the marker shown, a sampled pixel could be one of its black lines instead of the field.
    picker.setMarkerVisible(false);
    // The field is built by the first resize, which a hidden widget gets when rendered.
    QCOMPARE(picker.grab().toImage().pixelColor(pos), color);
    QCOMPARE(picker.fieldPixmap().size(), QSize(233, 233));
    // Without a frame, widget and field coordinates are the same, so one position serves for both
    // images.
    QCOMPARE(picker.fieldPixmap().toImage().pixelColor(pos), color);
}

void tst_ColorPicker::fieldFollowsResize()
{
    ColorPicker picker;
    picker.setFrameStyle(QFrame::Box | QFrame::Plain);
    picker.setLineWidth(2);
    picker.setFixedSize(100, 50);
    picker.setMarkerVisible(false);
    const QImage image = picker.grab().toImage();
    // 100 by 50 less a frame of 2 on each side leaves 96 by 46.
    QCOMPARE(picker.fieldPixmap().size(), QSize(96, 46));

    // The contents run from (2, 2) to (97, 47), since 2 + 96 - 1 = 97 and 2 + 46 - 1 = 47. The two
    // samples are the first and last field pixels, so a field that is shifted or not rescaled
    // fails here.
    QCOMPARE(image.pixelColor(2, 2), QColor(200, 0, 0));
    QCOMPARE(image.pixelColor(97, 47), QColor(200, 200, 200));
}

void tst_ColorPicker::markerMoveRepaintsTwoSmallRects()
{
    ColorPicker picker;
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    picker.setCol(0, 255);
    const QPoint before = picker.markerPoint();
    QCOMPARE(before, QPoint(232, 0));

    // The log starts after the first setCol(), so the paints from showing the window and from
    // placing the marker are not counted.
    PaintLog log(&picker);
    picker.setCol(180, 0);
    const QPoint after = picker.markerPoint();
    // Hue 180 is halfway, (360 - 180) * 232 / 360 = 116, and saturation 0 is the bottom row.
    QCOMPARE(after, QPoint(116, 232));

    // Painted at once, and only around the old and the new marker.
    QCOMPARE(log.rects.size(), 1);
    // Each marker takes 20 by 20 pixels starting 9 left of and above its point. One event covers
    // both, so its bounding rectangle is their union, from (107, -9) to (242, 242).
    const QRect expected = QRect(before - QPoint(9, 9), QSize(20, 20))
                               .united(QRect(after - QPoint(9, 9), QSize(20, 20)));
    // The markers sit on the edges and stick out of the widget, and paint events are clipped to
    // it. That leaves (107, 0) to (232, 232).
    QCOMPARE(log.rects.first(), expected.intersected(picker.rect()));

    // Setting the same colour again paints nothing.
    picker.setCol(180, 0);
    QCOMPARE(log.rects.size(), 1);
}

void tst_ColorPicker::markerIsDrawn()
{
    ColorPicker picker;
    picker.setCol(180, 128);
    const QPoint m = picker.markerPoint();
    const QImage image = picker.grab().toImage();
    const QColor field = picker.fieldPixmap().toImage().pixelColor(m + QPoint(4, 0));
    // The arms are sampled 4 pixels to either side of the centre. The centre itself must stay open
    // and show the field.
    QCOMPARE(image.pixelColor(m + QPoint(4, 0)), QColor(Qt::black));
    QCOMPARE(image.pixelColor(m - QPoint(4, 0)), QColor(Qt::black));
    QCOMPARE(image.pixelColor(m), picker.fieldPixmap().toImage().pixelColor(m));
    // If the field were black here, the checks above would pass without a marker.
    QVERIFY(field != QColor(Qt::black));

    picker.setMarkerVisible(false);
    QCOMPARE(picker.grab().toImage().pixelColor(m + QPoint(4, 0)), field);
}

void tst_ColorPicker::tinyPickerDoesNotDivideByZero()
{
    ColorPicker picker;
    // At one pixel the scale's divisor, size less one, would be 0. The single pixel must then act
    // as the top left corner.
    picker.setFixedSize(1, 1);
    QSignalSpy spy(&picker, &ColorPicker::newCol);
    press(&picker, QPoint(0, 0));
    QCOMPARE(spy.last(), QVariantList({359, 255}));
    // Rendering gives the hidden picker its first resize, which builds the field checked below.
    picker.grab();
    QCOMPARE(picker.fieldPixmap().size(), QSize(1, 1));
    QCOMPARE(picker.fieldPixmap().toImage().pixelColor(0, 0), QColor(200, 0, 0));
}

// The widgets need the application object created here. The .moc include must follow because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_ColorPicker)
#include "tst_colorpicker.moc"
