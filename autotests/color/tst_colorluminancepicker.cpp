// SPDX-License-Identifier: MIT
#include "colorluminancepicker_p.h"

#include "testhelpers.h"

#include "framelessdialog.h"

#include <QSignalSpy>
#include <QTest>

using HX::Widgets::ColorLuminancePicker;
using HX::Widgets::FramelessDialog;

using TestHelpers::dragTo;
using TestHelpers::press;

namespace {

// The strip as the dialog sizes it: 40 wide, as high as the field beside it.
std::unique_ptr<ColorLuminancePicker> dialogStrip()
{
    auto strip = std::make_unique<ColorLuminancePicker>();
    // With 7 rows kept free at each end, 233 leaves gradient rows 7 to 225, which is 218 steps.
    // The row numbers in the tests below depend on this height.
    strip->setFixedHeight(233);
    return strip;
}

} // namespace

// Drives the picker through synthetic mouse input and its setters, then checks the stored value,
// the newHsv reports and the rendered pixels. Each test builds its own strip, so no state carries
// over. Qt Test pairs a slot with the one of the same name ending in _data and runs it once per
// row.
class tst_ColorLuminancePicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressPicksValue_data();
    void pressPicksValue();
    void dragKeepsReporting();
    void setValueLevelEmitsOnlyOnChange();
    void setColSlots();
    void paintsGradientBetweenBands();
    void trianglesPointAtValue_data();
    void trianglesPointAtValue();
    void stripCachedUntilColourChanges();
    void shortStripDoesNotDivideByZero();
};

void tst_ColorLuminancePicker::pressPicksValue_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("value");

    QTest::newRow("top of the gradient") << 7 << 255;
    QTest::newRow("bottom of the gradient") << 225 << 0;
    // Row 0 works out as 255 + 7 * 255 / 218 = 263, and row 232 in the next case as 255 - 263 =
    // -8, so both ends need the clamp.
    QTest::newRow("above the gradient clamps") << 0 << 255;
    QTest::newRow("below the gradient clamps") << 232 << 0;
    // 255 - 109 * 255 / 218 = 255 - 127.
    QTest::newRow("middle") << 116 << 128;
}

void tst_ColorLuminancePicker::pressPicksValue()
{
    QFETCH(int, y);
    QFETCH(int, value);

    auto strip = dialogStrip();
    // The starting value must differ from the expected one, because a press that leaves the value
    // unchanged would report nothing and the count of 1 would fail.
    strip->setCol(10, 20, value == 77 ? 78 : 77);
    QSignalSpy spy(strip.get(), &ColorLuminancePicker::newHsv);
    press(strip.get(), QPoint(20, y));
    QCOMPARE(strip->value(), value);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last(), QVariantList({10, 20, value}));
}

void tst_ColorLuminancePicker::dragKeepsReporting()
{
    auto strip = dialogStrip();
    strip->setCol(10, 20, 100);
    QSignalSpy spy(strip.get(), &ColorLuminancePicker::newHsv);
    press(strip.get(), QPoint(20, 116));
    dragTo(strip.get(), QPoint(20, 7));
    // Both coordinates lie outside the widget. Only y matters: 255 + 47 * 255 / 218 gives 309
    // before clamping.
    dragTo(strip.get(), QPoint(-30, -40));
    dragTo(strip.get(), QPoint(20, 400));
    // Above the strip the value works out beyond 255, which differs from the
    // stored 255 and so reports again, clamped.
    QCOMPARE(spy.count(), 4);
    QCOMPARE(spy.at(1), QVariantList({10, 20, 255}));
    QCOMPARE(spy.at(2), QVariantList({10, 20, 255}));
    QCOMPARE(spy.at(3), QVariantList({10, 20, 0}));
}

void tst_ColorLuminancePicker::setValueLevelEmitsOnlyOnChange()
{
    ColorLuminancePicker strip;
    QSignalSpy spy(&strip, &ColorLuminancePicker::newHsv);
    // A new strip already holds hue 100, saturation 100 and value 100, so this call changes
    // nothing and stays silent.
    strip.setValueLevel(100);
    QCOMPARE(spy.count(), 0);
    strip.setValueLevel(255);
    QCOMPARE(spy.count(), 1);
    // Compared before clamping: 300 differs from 255 and is stored as 255.
    strip.setValueLevel(300);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last(), QVariantList({100, 100, 255}));
    strip.setValueLevel(-4);
    QCOMPARE(strip.value(), 0);
}

void tst_ColorLuminancePicker::setColSlots()
{
    ColorLuminancePicker strip;
    QSignalSpy spy(&strip, &ColorLuminancePicker::newHsv);
    // The three-argument form stores the colour without a signal, so tests can use it for setup
    // without disturbing a spy.
    strip.setCol(30, 40, 50);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(strip.hue(), 30);
    QCOMPARE(strip.saturation(), 40);
    QCOMPARE(strip.value(), 50);

    // The two-argument form keeps the value and reports even when hue and saturation are the same
    // as before, unlike setValueLevel.
    strip.setCol(30, 40);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last(), QVariantList({30, 40, 50}));
    strip.setCol(300, 200);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last(), QVariantList({300, 200, 50}));
}

void tst_ColorLuminancePicker::paintsGradientBetweenBands()
{
    auto strip = dialogStrip();
    strip->setCol(200, 180, 128);
    const QImage image = strip->grab().toImage();
    const QColor background = FramelessDialog::m_defaultBackgroundColor;

    // Rows 7 to 225 hold values 255 down to 0; above and below is the
    // dialog's background.
    QCOMPARE(image.pixel(20, 7), QColor::fromHsv(200, 180, 255).rgb());
    QCOMPARE(image.pixel(20, 225), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(20, 116), QColor::fromHsv(200, 180, 255 - 109 * 255 / 218).rgb());
    // Neighbouring rows must differ: row 8 is 255 - 1 * 255 / 218 = 254, one below row 7.
    QVERIFY(image.pixel(20, 8) != image.pixel(20, 7));
    QCOMPARE(image.pixelColor(20, 6), background);
    QCOMPARE(image.pixelColor(20, 226), background);
    // The bands beside the triangles are background too.
    QCOMPARE(image.pixelColor(0, 30), background);
    QCOMPARE(image.pixelColor(39, 30), background);
}

void tst_ColorLuminancePicker::trianglesPointAtValue_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("tip");

    QTest::newRow("full") << 255 << 7;
    QTest::newRow("black") << 0 << 225;
    // (255 - 128) * 218 / 255 = 108.
    QTest::newRow("middle") << 128 << 115;
}

void tst_ColorLuminancePicker::trianglesPointAtValue()
{
    QFETCH(int, value);
    QFETCH(int, tip);

    auto strip = dialogStrip();
    strip->setCol(0, 0, value);
    // valueRow is the inverse of the press mapping only up to integer truncation: value 128 lands
    // on row 115, while a press on row 116 gives 128 and one on row 115 gives 129.
    QCOMPARE(strip->valueRow(value), tip);
    const QImage image = strip->grab().toImage();
    const QColor background = FramelessDialog::m_defaultBackgroundColor;

    // Each triangle spans tip - 7 to tip + 7 with its point at x 8 (left)
    // and x 31 (right), filled white inside a black outline.
    QCOMPARE(image.pixelColor(0, tip), QColor(Qt::black));
    QCOMPARE(image.pixelColor(39, tip), QColor(Qt::black));
    QCOMPARE(image.pixelColor(2, tip), QColor(Qt::white));
    QCOMPARE(image.pixelColor(37, tip), QColor(Qt::white));
    QCOMPARE(image.pixelColor(6, tip), QColor(Qt::white));
    QCOMPARE(image.pixelColor(8, tip), QColor(Qt::black));
    QCOMPARE(image.pixelColor(31, tip), QColor(Qt::black));
    QCOMPARE(image.pixelColor(0, tip - 7), QColor(Qt::black));
    QCOMPARE(image.pixelColor(39, tip - 7), QColor(Qt::black));
    // Above and below the triangles, the bands show the background.
    if (tip + 9 < image.height())
        QCOMPARE(image.pixelColor(2, tip + 9), background);
    // The guards skip probes outside the image: with the tip at 7 the upper one would be row -2,
    // and with the tip at 225 the lower one would be row 234 of 233.
    if (tip - 9 >= 0)
        QCOMPARE(image.pixelColor(37, tip - 9), background);
}

void tst_ColorLuminancePicker::stripCachedUntilColourChanges()
{
    auto strip = dialogStrip();
    strip->setCol(100, 200, 50);
    // Grabbing forces a paint, which fills the cached pixmap. The cache key then shows whether a
    // later paint reused it.
    strip->grab();
    const qint64 first = strip->stripPixmap().cacheKey();
    QVERIFY(!strip->stripPixmap().isNull());
    strip->grab();
    QCOMPARE(strip->stripPixmap().cacheKey(), first);

    strip->setValueLevel(60);
    // Before the next paint the cache may be either dropped or already rebuilt; the test accepts
    // both, but not the old pixmap.
    QVERIFY(strip->stripPixmap().isNull() || strip->stripPixmap().cacheKey() != first);
    strip->grab();
    QVERIFY(strip->stripPixmap().cacheKey() != first);

    // A new height makes a new gradient of the new size.
    strip->setFixedHeight(100);
    strip->grab();
    // The gradient's height is the widget's less the two 7-row margins: 100 - 14 = 86.
    QCOMPARE(strip->stripPixmap().size(), QSize(40, 86));
}

void tst_ColorLuminancePicker::shortStripDoesNotDivideByZero()
{
    ColorLuminancePicker strip;
    // A height of 15 leaves a single gradient row, 7, so the number of steps that the mapping
    // divides by is 0. That row must give 255.
    strip.setFixedHeight(15);
    press(&strip, QPoint(5, 7));
    QCOMPARE(strip.value(), 255);
    strip.grab();
    QCOMPARE(strip.stripPixmap().size(), QSize(40, 1));
    // Here the margins exceed the height, 5 - 14 = -9. Nothing is compared afterwards; the paint
    // only has to finish.
    strip.setFixedHeight(5);
    strip.grab();
}

// Supplies main() with an application object, which widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_ColorLuminancePicker)
#include "tst_colorluminancepicker.moc"
