// SPDX-License-Identifier: MIT
#include "hxpushbutton.h"

#include <QtTest>

#include <QTextDocument>

using HX::Widgets::HXPushButton;

namespace {

// Checks that HXPushButton cuts its caption to the button's height, offers the full one as tool
// tip, and draws it turned in either direction or like a plain QPushButton. Text and tool tip are
// compared directly, while the drawing is judged by the bounds of the dark pixels in a grabbed
// image. This subclass counts paint events, because a turned button fits its caption while
// painting and must still come to rest. Tests that depend on painting show the button and wait
// before they look.
class CountingButton : public HXPushButton
{
public:
    using HXPushButton::HXPushButton;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        HXPushButton::paintEvent(event);
    }
};

// Too long for 120 pixels and short enough for 1000, the two heights the tests use to have it cut
// or whole.
const QString longCaption = QStringLiteral("A caption far longer than the button is high");
const QString shortCaption = QStringLiteral("OK");

// White panel and black caption, so that every dark pixel is caption ink.
const QString inkSheet = QStringLiteral("QPushButton { background-color: white; border: none; color: black; }");

// Unites the dark pixels, optionally only those the condition accepts, into one rectangle. Without
// any such pixel the result is a null rectangle, which callers test for.
QRect inkBounds(const QImage &image, const std::function<bool(int, int)> &where = {})
{
    // Starts null, and uniting a null rectangle with another gives the other, so the first pixel
    // found sets the bounds.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // An empty condition accepts every pixel. It has to be tested before the call, as
            // calling an empty std::function throws.
            if (qGray(image.pixel(x, y)) < 128 && (!where || where(x, y)))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

void waitForIdle()
{
    // Lets queued update requests turn into paints.
    QTest::qWait(100);
}

} // namespace

class tst_HXPushButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void captionFitsHeight_data();
    void captionFitsHeight();
    void setTextOverwritesApplicationToolTip();
    void toolTipShowsMarkupLiterally();
    void turnedButtonStopsPainting_data();
    void turnedButtonStopsPainting();
    void turnedCaptionFollowsResize();
    void turnedWithoutBtnTextShowsNoCaption();
    void turnedCaptionDirection_data();
    void turnedCaptionDirection();
    void notTurnedPaintsLikePushButton();
    void propertiesDrawAsTheSetters_data();
    void propertiesDrawAsTheSetters();
};

void tst_HXPushButton::captionFitsHeight_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fits");

    QTest::newRow("short in tall button") << shortCaption << QSize(30, 120) << true;
    QTest::newRow("long in tall button") << longCaption << QSize(30, 120) << false;
    // 600 pixels of width do not help: only the height of 30 counts, even when the caption is not
    // turned.
    QTest::newRow("long in wide, low button") << longCaption << QSize(600, 30) << false;
    QTest::newRow("long in very tall button") << longCaption << QSize(30, 1000) << true;
    // Nothing is cut from an empty caption, so no tool tip appears.
    QTest::newRow("empty") << QString() << QSize(30, 120) << true;
}

void tst_HXPushButton::captionFitsHeight()
{
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(bool, fits);

    // Both drawing modes measure against the height.
    for (bool turned : {false, true}) {
        HXPushButton button;
        // The size comes first, because the caption is measured against the height.
        button.resize(size);
        button.isOpenRotation(turned);
        button.setBtnText(caption);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        waitForIdle();

        // getBtnText() keeps the caption as given, while text() holds what is drawn and may be
        // cut.
        QCOMPARE(button.getBtnText(), caption);
        QCOMPARE(button.toolTip(), fits ? QString() : caption);
        if (fits) {
            QCOMPARE(button.text(), caption);
        } else {
            QVERIFY(button.text() != caption);
            // A cut caption is a beginning of the original plus one ellipsis character. Chopping
            // that character must leave a prefix, and the whole, ellipsis included, must fit the
            // height.
            QVERIFY(button.text().endsWith(QChar(0x2026)));
            QVERIFY(caption.startsWith(button.text().chopped(1)));
            QVERIFY(button.fontMetrics().horizontalAdvance(button.text()) <= size.height());
        }
    }
}

void tst_HXPushButton::toolTipShowsMarkupLiterally()
{
    // The caption is drawn as the characters it holds; the tip that stands in
    // for a cut caption must show the same, not render them.
    const QString caption = QStringLiteral("<b>Save</b> <img src=\"/x.png\"> & close the whole document");
    HXPushButton button;
    button.resize(30, 120);
    button.setText(caption);
    // The tip stands in only for a cut caption, so this one has to be cut or nothing would be
    // tested.
    QVERIFY(button.text() != caption);
    const QString tip = button.toolTip();
    QVERIFY(!tip.isEmpty());
    // What QToolTip shows: rich text when the tip looks like it.
    QTextDocument shown;
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    // Unescaped tags would be taken as formatting and be missing from the plain text, and so would
    // the image.
    QCOMPARE(shown.toPlainText(), caption);
}

// setText() decides the tool tip in both directions: a caption that fits clears it, a cut one puts
// the full caption there. What the application set before is lost either way.
void tst_HXPushButton::setTextOverwritesApplicationToolTip()
{
    HXPushButton button;
    button.resize(30, 120);
    button.setToolTip(QStringLiteral("from the application"));
    button.setText(shortCaption);
    QCOMPARE(button.toolTip(), QString());
    QCOMPARE(button.text(), shortCaption);
    // setText() leaves the stored caption alone.
    QCOMPARE(button.getBtnText(), QString());

    // Set again, since the first setText() has cleared it.
    button.setToolTip(QStringLiteral("from the application"));
    button.setText(longCaption);
    QCOMPARE(button.toolTip(), longCaption);
}

void tst_HXPushButton::turnedButtonStopsPainting_data()
{
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QString>("caption");
    QTest::newRow("clockwise, long") << true << longCaption;
    QTest::newRow("clockwise, short") << true << shortCaption;
    QTest::newRow("counter-clockwise, long") << false << longCaption;
    QTest::newRow("counter-clockwise, short") << false << shortCaption;
}

// Setting a text during a paint can request the next paint. A turned button that did so each time
// would never stop, so the count has to stand still over a quiet period.
void tst_HXPushButton::turnedButtonStopsPainting()
{
    QFETCH(bool, clockwise);
    QFETCH(QString, caption);

    CountingButton button;
    button.resize(30, 120);
    button.isOpenRotation(true);
    button.setRotationDirection(clockwise);
    button.setBtnText(caption);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTRY_VERIFY(button.paints > 0);
    waitForIdle();

    // Taken after the first paints have settled. Any increase in the next 300 ms means that the
    // button keeps itself busy.
    const int settled = button.paints;
    QTest::qWait(300);
    QCOMPARE(button.paints, settled);

    // One more update is one more paint, not the start of a loop.
    button.update();
    QTRY_VERIFY(button.paints > settled);
    waitForIdle();
    const int again = button.paints;
    QTest::qWait(200);
    QCOMPARE(button.paints, again);

    // Not turned and never shown, this button gets its text and tip straight from setText().
    // Fitting during a paint has to arrive at the same two results.
    HXPushButton reference;
    reference.resize(30, 120);
    reference.setText(caption);
    QCOMPARE(button.text(), reference.text());
    QCOMPARE(button.toolTip(), reference.toolTip());
}

void tst_HXPushButton::turnedCaptionFollowsResize()
{
    CountingButton button;
    // High enough for the whole caption, so the cut and the tool tip below can only come from the
    // resize.
    button.resize(30, 1000);
    button.isOpenRotation(true);
    button.setBtnText(longCaption);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    waitForIdle();
    QCOMPARE(button.text(), longCaption);
    QCOMPARE(button.toolTip(), QString());

    // A paint fits the caption again to the new height.
    button.resize(30, 120);
    // Has to wait, because the new fit comes with the next paint and not with resize() itself.
    QTRY_COMPARE(button.toolTip(), longCaption);
    QVERIFY(button.text().endsWith(QChar(0x2026)));
    // The paint that cut the caption must not lead to an endless series either.
    waitForIdle();
    const int settled = button.paints;
    QTest::qWait(200);
    QCOMPARE(button.paints, settled);
}

void tst_HXPushButton::turnedWithoutBtnTextShowsNoCaption()
{
    HXPushButton button;
    button.setStyleSheet(inkSheet);
    button.resize(30, 120);
    // Through the base class, whose setText() is not virtual: the button gets a text without
    // HXPushButton's own setText() taking part, and the stored caption stays empty.
    static_cast<QAbstractButton &>(button).setText(shortCaption);
    button.setToolTip(QStringLiteral("from the application"));
    button.isOpenRotation(true);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    waitForIdle();
    // A turned button shows the stored caption. As that is empty, painting clears the text and the
    // tool tip set above.
    QCOMPARE(button.text(), QString());
    QCOMPARE(button.toolTip(), QString());
    QVERIFY(inkBounds(button.grab().toImage()).isNull());
}

void tst_HXPushButton::turnedCaptionDirection_data()
{
    QTest::addColumn<bool>("clockwise");
    QTest::newRow("clockwise") << true;
    QTest::newRow("counter-clockwise") << false;
}

void tst_HXPushButton::turnedCaptionDirection()
{
    QFETCH(bool, clockwise);

    HXPushButton button;
    button.setStyleSheet(inkSheet);
    button.resize(30, 120);
    button.isOpenRotation(true);
    button.setRotationDirection(clockwise);
    // A tall letter first, then dots on the base line: the letter shows where
    // the caption starts, the dots which side its base line is on.
    button.setBtnText(QStringLiteral("H....."));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    waitForIdle();

    const QImage image = button.grab().toImage();
    const QRect ink = inkBounds(image);
    QVERIFY(!ink.isNull());
    // Runs along the button's length, centred in it.
    QVERIFY2(ink.height() > 2 * ink.width(),
             qPrintable(QStringLiteral("ink %1x%2").arg(ink.width()).arg(ink.height())));
    // 60 and 15 are the halves of the 120 by 30 button. The tolerances leave room for the shape of
    // the letters.
    QVERIFY(qAbs(ink.center().y() - 60) <= 3);
    QVERIFY(qAbs(ink.center().x() - 15) <= 5);

    // Ink far from the base line belongs to the "H" only.
    const int third = ink.width() / 3;
    // Turned clockwise the tops point right and the dots lie at the left, so the right-hand
    // columns hold no dot. The other direction mirrors this.
    const QRect letterTops = clockwise ? inkBounds(image, [&](int x, int) { return x > ink.right() - third; })
                                       : inkBounds(image, [&](int x, int) { return x < ink.left() + third; });
    QVERIFY(!letterTops.isNull());
    if (clockwise) // reads from top to bottom, tops of the letters to the right
        QVERIFY(letterTops.bottom() < ink.center().y());
    else // reads from bottom to top, tops of the letters to the left
        QVERIFY(letterTops.top() > ink.center().y());
}

void tst_HXPushButton::notTurnedPaintsLikePushButton()
{
    HXPushButton button;
    QPushButton plain;
    for (QPushButton *b : {static_cast<QPushButton *>(&button), &plain}) {
        b->resize(120, 40);
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b));
    }
    // Turned and painted first, then switched back, so that anything left over from the turned
    // drawing would show in the comparison.
    button.isOpenRotation(true);
    button.setBtnText(shortCaption);
    waitForIdle();
    button.isOpenRotation(false);
    waitForIdle();
    // Takes over what the button shows now, not the constant, so that the images differ only if
    // the drawing does.
    plain.setText(button.text());
    waitForIdle();
    QCOMPARE(button.grab().toImage(), plain.grab().toImage());

    // The caption stays the one setText() last fitted, also when it was elided.
    button.setBtnText(longCaption);
    const QString elided = button.text();
    // At a height of 40 the caption has to be cut, otherwise this would repeat the case above.
    QVERIFY(elided != longCaption);
    plain.setText(elided);
    waitForIdle();
    QCOMPARE(button.grab().toImage(), plain.grab().toImage());
}

void tst_HXPushButton::propertiesDrawAsTheSetters_data()
{
    QTest::addColumn<bool>("turned");
    QTest::addColumn<bool>("clockwise");
    QTest::newRow("turned clockwise") << true << true;
    QTest::newRow("turned counter-clockwise") << true << false;
    QTest::newRow("not turned") << false << true;
}

void tst_HXPushButton::propertiesDrawAsTheSetters()
{
    QFETCH(bool, turned);
    QFETCH(bool, clockwise);
    const QString caption = QStringLiteral("H.....");

    HXPushButton bySetters;
    HXPushButton byProperties;
    for (HXPushButton *button : {&bySetters, &byProperties}) {
        button->setStyleSheet(inkSheet);
        button->resize(30, 120);
    }
    bySetters.isOpenRotation(turned);
    bySetters.setRotationDirection(clockwise);
    bySetters.setBtnText(caption);
    // setProperty() answers true only for a declared property. A wrong name would create a dynamic
    // one and answer false.
    QVERIFY(byProperties.setProperty("rotationEnabled", turned));
    QVERIFY(byProperties.setProperty("rotationDirection", clockwise));
    QVERIFY(byProperties.setProperty("btnText", caption));

    QCOMPARE(byProperties.property("rotationEnabled").toBool(), turned);
    QCOMPARE(byProperties.property("rotationDirection").toBool(), clockwise);
    QCOMPARE(byProperties.property("btnText").toString(), caption);
    QCOMPARE(bySetters.isRotationEnabled(), turned);
    const QImage expected = bySetters.grab().toImage();
    // Two blank images would be equal as well, so there has to be a caption in the picture first.
    QVERIFY(!inkBounds(expected).isNull());
    QCOMPARE(byProperties.grab().toImage(), expected);
}

QTEST_MAIN(tst_HXPushButton)
#include "tst_hxpushbutton.moc"
