// SPDX-License-Identifier: MIT
#include "hxpushbutton.h"

#include <QtTest>

#include <QAccessible>
#include <QMenu>
#include <QTextDocument>

using HX::Widgets::HXPushButton;

namespace {

// Counts paint events, so that a test can tell a button that has come to rest from one that keeps
// asking for another paint while it paints.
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

const QString longCaption = QStringLiteral("A caption far longer than the button is high");
const QString shortCaption = QStringLiteral("OK");

// White panel and black caption, so that every dark pixel is caption ink.
const QString inkSheet = QStringLiteral("QPushButton { background-color: white; border: none; color: black; }");

// Unites the dark pixels into one rectangle, limited to those where() accepts when it is given.
// Pixels at (3, 5) and (7, 9) give a rectangle of 5x5 at (3, 5). Without a dark pixel the result
// is a null rectangle, which callers use as "nothing drawn". It relies on a light background such
// as inkSheet sets.
QRect inkBounds(const QImage &image, const std::function<bool(int, int)> &where = {})
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // 128 is the middle of the grey range, so the paler edge pixels of smoothed letters
            // don't count as ink.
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

// Covers how the button cuts its caption to its height, how it draws it turned, and how it reads
// to assistive technology. Where the behaviour should be that of a QPushButton, a real one is set
// up beside it and compared. QtTest runs a slot once for each row of the slot with the same name
// and _data.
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
    void readsAsPushButton_data();
    void readsAsPushButton();
    void pressActionClicks();
};

void tst_HXPushButton::captionFitsHeight_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fits");

    QTest::newRow("short in tall button") << shortCaption << QSize(30, 120) << true;
    QTest::newRow("long in tall button") << longCaption << QSize(30, 120) << false;
    // A width of 600 would hold the caption with ease, but the button's height of 30 is what
    // counts, so it is cut.
    QTest::newRow("long in wide, low button") << longCaption << QSize(600, 30) << false;
    QTest::newRow("long in very tall button") << longCaption << QSize(30, 1000) << true;
    // An empty caption always fits and must leave the tool tip empty.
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
        // The size has to come first: setBtnText() fits the caption to the height the button has
        // at that moment.
        button.resize(size);
        // Despite its name this is a setter; isRotationEnabled() is what reads the state back.
        button.isOpenRotation(turned);
        button.setBtnText(caption);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        waitForIdle();

        // The stored caption stays whole, whatever text() shows after the cut.
        QCOMPARE(button.getBtnText(), caption);
        // The tool tip holds the full caption just when the button can't show it.
        QCOMPARE(button.toolTip(), fits ? QString() : caption);
        if (fits) {
            QCOMPARE(button.text(), caption);
        } else {
            QVERIFY(button.text() != caption);
            // U+2026 is the ellipsis. With that one character chopped off, the rest must be the
            // beginning of the caption, so the cut is at the end and adds nothing else.
            QVERIFY(button.text().endsWith(QChar(0x2026)));
            QVERIFY(caption.startsWith(button.text().chopped(1)));
            QVERIFY(button.fontMetrics().horizontalAdvance(button.text()) <= size.height());
        }
    }
}

// The caption has tags, quotes and an ampersand, which a tool tip could take for rich text. The
// test turns the tip back into plain text the way it would be shown and expects the caption
// itself.
void tst_HXPushButton::toolTipShowsMarkupLiterally()
{
    // The caption is drawn as the characters it holds; the tip that stands in
    // for a cut caption must show the same, not render them.
    const QString caption = QStringLiteral("<b>Save</b> <img src=\"/x.png\"> & close the whole document");
    HXPushButton button;
    button.resize(30, 120);
    button.setText(caption);
    // 120 pixels are too few for this caption, so it is cut and there is a tip to look at.
    QVERIFY(button.text() != caption);
    const QString tip = button.toolTip();
    QVERIFY(!tip.isEmpty());
    // What QToolTip shows: rich text when the tip looks like it.
    QTextDocument shown;
    if (Qt::mightBeRichText(tip))
        shown.setHtml(tip);
    else
        shown.setPlainText(tip);
    // A tip passed on without escaping would lose its tags here and come back starting with
    // "Save".
    QCOMPARE(shown.toPlainText(), caption);
}

// The class owns the tool tip. A caption that fits clears what the application had set and a
// caption that is cut replaces it, so a tip set before setText() doesn't survive in either case.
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

    button.setToolTip(QStringLiteral("from the application"));
    button.setText(longCaption);
    QCOMPARE(button.toolTip(), longCaption);
}

// The long caption is cut and the short one is not, so the rows cover a paint that has to change
// text and tool tip as well as one that has nothing to change.
void tst_HXPushButton::turnedButtonStopsPainting_data()
{
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QString>("caption");
    QTest::newRow("clockwise, long") << true << longCaption;
    QTest::newRow("clockwise, short") << true << shortCaption;
    QTest::newRow("counter-clockwise, long") << false << longCaption;
    QTest::newRow("counter-clockwise, short") << false << shortCaption;
}

// A turned button fits its caption while painting, and a changed text asks for a new paint. Unless
// that stops once nothing changes, the button repaints for ever. The test lets it settle, then
// expects the counter to stand still.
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
    // Makes sure that there was a paint at all; a counter that stayed at 0 would pass the
    // comparisons below.
    QTRY_VERIFY(button.paints > 0);
    waitForIdle();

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

    // Never shown and never turned, so its text and tip come from setText() alone. The fitting
    // done in the paint must give the same result.
    HXPushButton reference;
    reference.resize(30, 120);
    reference.setText(caption);
    QCOMPARE(button.text(), reference.text());
    QCOMPARE(button.toolTip(), reference.toolTip());
}

void tst_HXPushButton::turnedCaptionFollowsResize()
{
    CountingButton button;
    button.resize(30, 1000);
    button.isOpenRotation(true);
    button.setBtnText(longCaption);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    waitForIdle();
    // At a height of 1000 the whole caption fits, so the ellipsis further down can only come from
    // the resize.
    QCOMPARE(button.text(), longCaption);
    QCOMPARE(button.toolTip(), QString());

    // A paint fits the caption again to the new height.
    button.resize(30, 120);
    QTRY_COMPARE(button.toolTip(), longCaption);
    QVERIFY(button.text().endsWith(QChar(0x2026)));
    // The new fit changes the text from within a paint, so the follow-up paints have to run out
    // before the counter is read.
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
    // The cast reaches QAbstractButton's own setText(), which HXPushButton hides with one of its
    // own. The button then has a text but no stored caption.
    static_cast<QAbstractButton &>(button).setText(shortCaption);
    button.setToolTip(QStringLiteral("from the application"));
    button.isOpenRotation(true);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    waitForIdle();
    // The turned paint goes by the stored caption. That is empty here, so it replaces the text set
    // past the class and clears the tool tip too.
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
    // 60 and 15 are the middle of the button of 30x120. The few pixels of slack allow for the room
    // a font keeps around its letters.
    QVERIFY(qAbs(ink.center().y() - 60) <= 3);
    QVERIFY(qAbs(ink.center().x() - 15) <= 5);

    // Ink far from the base line belongs to the "H" only.
    const int third = ink.width() / 3;
    const QRect letterTops = clockwise ? inkBounds(image, [&](int x, int) { return x > ink.right() - third; })
                                       : inkBounds(image, [&](int x, int) { return x < ink.left() + third; });
    QVERIFY(!letterTops.isNull());
    if (clockwise) // reads from top to bottom, tops of the letters to the right
        QVERIFY(letterTops.bottom() < ink.center().y());
    else // reads from bottom to top, tops of the letters to the left
        QVERIFY(letterTops.top() > ink.center().y());
}

// Turning on and off again must leave nothing behind: the button is compared pixel by pixel with a
// QPushButton of the same size that shows the same text.
void tst_HXPushButton::notTurnedPaintsLikePushButton()
{
    HXPushButton button;
    QPushButton plain;
    for (QPushButton *b : {static_cast<QPushButton *>(&button), &plain}) {
        b->resize(120, 40);
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b));
    }
    button.isOpenRotation(true);
    button.setBtnText(shortCaption);
    waitForIdle();
    button.isOpenRotation(false);
    waitForIdle();
    // Takes the text on screen and not the stored caption, since a QPushButton doesn't cut its own
    // text.
    plain.setText(button.text());
    waitForIdle();
    QCOMPARE(button.grab().toImage(), plain.grab().toImage());

    // The caption stays the one setText() last fitted, also when it was elided.
    button.setBtnText(longCaption);
    const QString elided = button.text();
    // The button is 40 pixels high, too low for the long caption, so the second comparison is made
    // with an elided one.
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

// One button is set up through the setters, the other through the properties by name, in the same
// order. Both must then report the same state and paint the same picture.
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
    // setProperty() answers true for declared properties only, so a misspelt or removed name fails
    // here instead of quietly becoming a dynamic property.
    QVERIFY(byProperties.setProperty("rotationEnabled", turned));
    QVERIFY(byProperties.setProperty("rotationDirection", clockwise));
    QVERIFY(byProperties.setProperty("btnText", caption));

    QCOMPARE(byProperties.property("rotationEnabled").toBool(), turned);
    QCOMPARE(byProperties.property("rotationDirection").toBool(), clockwise);
    QCOMPARE(byProperties.property("btnText").toString(), caption);
    QCOMPARE(bySetters.isRotationEnabled(), turned);
    const QImage expected = bySetters.grab().toImage();
    // Two blank pictures would be equal too, so there must be ink before the comparison means
    // anything.
    QVERIFY(!inkBounds(expected).isNull());
    QCOMPARE(byProperties.grab().toImage(), expected);
}

void tst_HXPushButton::readsAsPushButton_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("turned");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<bool>("withMenu");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("accessibleName");

    // The button is 30 pixels high: the long captions are shown elided.
    QTest::newRow("short") << shortCaption << false << false << false << false << true << QString();
    QTest::newRow("long, elided") << longCaption << false << false << false << false << true << QString();
    QTest::newRow("long, turned") << longCaption << true << false << false << false << true << QString();
    // A single & marks the mnemonic and is not part of the accessible name.
    QTest::newRow("mnemonic") << "&Configure network interfaces" << false << false << false << false << true
                              << QString();
    // A double && stands for one visible ampersand, so the name is "Fish & Chips" and there is no
    // mnemonic.
    QTest::newRow("ampersand") << "Fish && Chips" << false << false << false << false << true << QString();
    QTest::newRow("checkable") << longCaption << false << true << false << false << true << QString();
    QTest::newRow("default") << shortCaption << false << false << true << false << true << QString();
    QTest::newRow("menu") << longCaption << false << false << false << true << true << QString();
    QTest::newRow("disabled") << longCaption << false << true << false << false << false << QString();
    QTest::newRow("named by the application")
        << longCaption << false << false << false << false << true << QStringLiteral("Network");
}

// Gives both buttons the same caption and state and compares what their accessible interfaces
// report. The name must be the full caption even though ours shows a cut one.
void tst_HXPushButton::readsAsPushButton()
{
    QFETCH(QString, caption);
    QFETCH(bool, turned);
    QFETCH(bool, checkable);
    QFETCH(bool, isDefault);
    QFETCH(bool, withMenu);
    QFETCH(bool, enabled);
    QFETCH(QString, accessibleName);

    QWidget window;
    auto *ours = new HXPushButton(&window);
    auto *theirs = new QPushButton(&window);
    ours->setGeometry(0, 0, 300, 30);
    theirs->setGeometry(0, 40, 300, 30);
    ours->isOpenRotation(turned);
    ours->setBtnText(caption);
    theirs->setText(caption);
    QMenu menu;
    for (QPushButton *button : {static_cast<QPushButton *>(ours), theirs}) {
        button->setCheckable(checkable);
        button->setDefault(isDefault);
        button->setEnabled(enabled);
        if (withMenu)
            button->setMenu(&menu);
        // A null string in the row means that the application gave no name, and the name then has
        // to come from the caption.
        if (!accessibleName.isNull())
            button->setAccessibleName(accessibleName);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    waitForIdle();
    // Keeps the rows honest: if the long caption ever fitted, the comparison of names would no
    // longer show anything about elision.
    if (caption == longCaption)
        QVERIFY(ours->text() != caption);

    // Qt's accessibility cache owns these interfaces, so they are not deleted here.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(ours);
    QAccessibleInterface *b = QAccessible::queryAccessibleInterface(theirs);
    QVERIFY(a && b);
    QCOMPARE(a->role(), b->role());
    QCOMPARE(a->text(QAccessible::Name), b->text(QAccessible::Name));
    QCOMPARE(a->text(QAccessible::Name), accessibleName.isNull() ? b->text(QAccessible::Name) : accessibleName);
    const QAccessible::State sa = a->state();
    const QAccessible::State sb = b->state();
    QCOMPARE(sa.checkable, sb.checkable);
    QCOMPARE(sa.checked, sb.checked);
    QCOMPARE(sa.defaultButton, sb.defaultButton);
    QCOMPARE(sa.hasPopup, sb.hasPopup);
    QCOMPARE(sa.disabled, sb.disabled);
    QCOMPARE(sa.focusable, sb.focusable);
    QCOMPARE(sa.pressed, sb.pressed);
    QCOMPARE(a->childCount(), b->childCount());
    QVERIFY(a->actionInterface() && b->actionInterface());
    QCOMPARE(a->actionInterface()->actionNames(), b->actionInterface()->actionNames());
    // The mnemonic that works is the one of the caption on screen: an elided
    // caption may have lost it. Compared with a QPushButton showing that one.
    QPushButton shown(ours->text());
    QAccessibleInterface *c = QAccessible::queryAccessibleInterface(&shown);
    for (const QString &action :
         {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()})
        QCOMPARE(a->actionInterface()->keyBindingsForAction(action),
                 c->actionInterface()->keyBindingsForAction(action));
    // Key bindings can be compared with the full caption only when nothing was cut; a shortened
    // one is covered by the button above that shows the same text.
    if (ours->text() == caption) {
        for (const QString &action : b->actionInterface()->actionNames())
            QCOMPARE(a->actionInterface()->keyBindingsForAction(action),
                     b->actionInterface()->keyBindingsForAction(action));
    }
}

// Triggers the press and toggle actions on both buttons and compares the number of clicked()
// signals. It also checks the name of a caption that was set past the class.
void tst_HXPushButton::pressActionClicks()
{
    HXPushButton ours;
    QPushButton theirs;
    ours.setBtnText(longCaption);
    theirs.setText(longCaption);
    // A caption set past the class reads as it stands.
    ours.QAbstractButton::setText(QStringLiteral("&Apply"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&ours)->text(QAccessible::Name), QStringLiteral("Apply"));
    QList<int> clicks;
    for (QPushButton *button : {static_cast<QPushButton *>(&ours), &theirs}) {
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        // Waits, since the click may come only after doAction() has returned.
        QTRY_COMPARE(clicked.count(), 1);
        // Made checkable after the press, so that the press doesn't check the button and the
        // toggle below starts from unchecked.
        button->setCheckable(true);
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::toggleAction());
        QVERIFY(button->isChecked());
        // The count includes the click of the press action: 1 if toggling emits nothing, 2 if it
        // emits clicked() as well.
        clicks << clicked.count();
    }
    // Toggling through the action emits clicked() only where Qt's own button does.
    QCOMPARE(clicks.at(0), clicks.at(1));
}

QTEST_MAIN(tst_HXPushButton)
#include "tst_hxpushbutton.moc"
