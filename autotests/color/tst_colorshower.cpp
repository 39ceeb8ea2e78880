// SPDX-License-Identifier: MIT
#include "colorshower_p.h"

#include "colorshowlabel_p.h"
#include "colspinbox_p.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using HX::Widgets::ColorShower;
using HX::Widgets::ColorShowLabel;
using HX::Widgets::ColSpinBox;

namespace {

// The caption of the field a screen reader names \a text (the caption
// without its access key).
QLabel *caption(ColorShower &shower, const QString &text)
{
    for (QLabel *label : shower.findChildren<QLabel *>()) {
        // Labels without a buddy are skipped before the name is compared, so plain text labels
        // cannot match. The match is on the buddy's accessible name, not on the label's own text.
        if (label->buddy() && label->buddy()->accessibleName() == text)
            return label;
    }
    return nullptr;
}

// The boxes and the edit are found as a user finds them: by their names.
QSpinBox *box(ColorShower &shower, const QString &text)
{
    QLabel *label = caption(shower, text);
    // Null when no caption matches or when the buddy is not a spin box. numbers() dereferences the
    // result directly, so the names it passes must exist.
    return label ? qobject_cast<QSpinBox *>(label->buddy()) : nullptr;
}

QLineEdit *htmlEdit(ColorShower &shower)
{
    QLabel *label = caption(shower, QStringLiteral("HTML:"));
    return label ? qobject_cast<QLineEdit *>(label->buddy()) : nullptr;
}

struct Numbers
{
    int h, s, v, r, g, b;
};

// Reads the six boxes in the member order of Numbers: hue, saturation, value, then red, green,
// blue. The braces fill by position, so both orders must change together.
Numbers numbers(ColorShower &shower)
{
    return {box(shower, QStringLiteral("色调:"))->value(), box(shower, QStringLiteral("饱和度:"))->value(),
            box(shower, QStringLiteral("灰度:"))->value(), box(shower, QStringLiteral("红:"))->value(),
            box(shower, QStringLiteral("绿:"))->value(),   box(shower, QStringLiteral("蓝:"))->value()};
}

// The numbers Qt's own conversion gives, which every view of the colour must agree on.
Numbers numbersOf(QRgb rgb)
{
    // getHsv() reports hue -1 for a grey, while the hue box shows 0. The qMax() bridges that:
    // rgb(128, 128, 128) gives -1, 0, 128 and is returned with hue 0. QColor(rgb) drops the alpha
    // byte, so it plays no part here.
    int h, s, v;
    QColor(rgb).getHsv(&h, &s, &v);
    return {qMax(h, 0), s, v, qRed(rgb), qGreen(rgb), qBlue(rgb)};
}

bool operator==(const Numbers &a, const Numbers &b)
{
    return a.h == b.h && a.s == b.s && a.v == b.v && a.r == b.r && a.g == b.g && a.b == b.b;
}

// QCOMPARE finds this overload by argument type and prints its result on a mismatch. It frees the
// string with delete[], which is why qstrdup() has to allocate it.
char *toString(const Numbers &n)
{
    return qstrdup(qPrintable(
        QStringLiteral("hsv %1 %2 %3 rgb %4 %5 %6").arg(n.h).arg(n.s).arg(n.v).arg(n.r).arg(n.g).arg(n.b)));
}

// Selecting everything first makes the first key replace the old text. The keys arrive one at a
// time, so the validator and the edit's handlers see every intermediate text, not just the final
// one.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

class tst_ColorShower : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutAndCaptions_data();
    void layoutAndCaptions();
    void startsAtHsv100();
    void setRgbShowsEverythingWithoutEmitting();
    void greyHasNoHue();
    void htmlEditApplies_data();
    void htmlEditApplies();
    void validatorRefusesNonHex();
    void boxEditsEmitOnceAndSetAlpha_data();
    void boxEditsEmitOnceAndSetAlpha();
    void setHsvColorRange_data();
    void setHsvColorRange();
    void dropMovesOthersBeforePanel();
    void alphaVisibility();
};

void tst_ColorShower::layoutAndCaptions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("buddyColumn");

    QTest::newRow("hue") << QStringLiteral("色调:") << 0 << 1 << 2;
    QTest::newRow("saturation") << QStringLiteral("饱和度:") << 1 << 1 << 2;
    QTest::newRow("value") << QStringLiteral("灰度:") << 2 << 1 << 2;
    QTest::newRow("red") << QStringLiteral("红:") << 0 << 3 << 4;
    QTest::newRow("green") << QStringLiteral("绿:") << 1 << 3 << 4;
    QTest::newRow("blue") << QStringLiteral("蓝:") << 2 << 3 << 4;
    // Alpha is the one row whose box does not sit next to its caption: the caption is in column 1,
    // the box in column 4.
    QTest::newRow("alpha") << QStringLiteral("Alpha通道:") << 3 << 1 << 4;
    QTest::newRow("html") << QStringLiteral("HTML:") << 5 << 1 << 2;
}

void tst_ColorShower::layoutAndCaptions()
{
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, buddyColumn);

    ColorShower shower;
    auto *grid = qobject_cast<QGridLayout *>(shower.layout());
    QVERIFY(grid);
    QLabel *label = caption(shower, text);
    QVERIFY(label);
    QVERIFY(label->buddy());
    QCOMPARE(label->alignment(), Qt::AlignRight | Qt::AlignVCenter);

    int r, c, rs, cs;
    grid->getItemPosition(grid->indexOf(label), &r, &c, &rs, &cs);
    QCOMPARE(r, row);
    QCOMPARE(c, column);
    grid->getItemPosition(grid->indexOf(label->buddy()), &r, &c, &rs, &cs);
    QCOMPARE(r, row);
    QCOMPARE(c, buddyColumn);

    auto *swatch = shower.findChild<ColorShowLabel *>();
    grid->getItemPosition(grid->indexOf(swatch), &r, &c, &rs, &cs);
    QCOMPARE(c, 0);
    QCOMPARE(r, 0);
    // Six rows from row 0 take the swatch down to row 5, the row of the HTML edit.
    QCOMPARE(rs, 6);
    QCOMPARE(swatch->minimumWidth(), 60);
}

void tst_ColorShower::startsAtHsv100()
{
    ColorShower shower;
    // fromHsv() defaults to an opaque colour, so the initial currentRgb() has alpha byte 255.
    // currentColor() still has alpha 0, as checked at the end of this test.
    const QRgb rgb = QColor::fromHsv(100, 100, 100).rgb();
    QCOMPARE(shower.currentRgb(), rgb);
    QCOMPARE(numbers(shower), (Numbers{100, 100, 100, qRed(rgb), qGreen(rgb), qBlue(rgb)}));
    QCOMPARE(htmlEdit(shower)->text(), QColor(rgb).name());
    QCOMPARE(shower.findChild<ColorShowLabel *>()->color(), QColor(rgb));
    QCOMPARE(shower.currentColor(), QColor(qRed(rgb), qGreen(rgb), qBlue(rgb), 0));
}

void tst_ColorShower::setRgbShowsEverythingWithoutEmitting()
{
    ColorShower shower;
    QSignalSpy newCol(&shower, &ColorShower::newCol);
    QSignalSpy changed(&shower, &ColorShower::currentColorChanged);

    // By hand: the maximum is 153 and the minimum 51, so the saturation is 255 * 102 / 153 = 170
    // and the hue 240 + 60 * (51 - 102) / 102 = 210. The alpha byte 77 survives in currentRgb()
    // but does not reach currentColor().
    shower.setRgb(qRgba(51, 102, 153, 77));
    QCOMPARE(numbers(shower), (Numbers{210, 170, 153, 51, 102, 153}));
    QCOMPARE(htmlEdit(shower)->text(), QStringLiteral("#336699"));
    QCOMPARE(shower.currentRgb(), qRgba(51, 102, 153, 77));
    QCOMPARE(shower.currentColor(), QColor(51, 102, 153, 0));
    QCOMPARE(shower.findChild<ColorShowLabel *>()->color(), QColor(51, 102, 153));
    QCOMPARE(newCol.count(), 0);
    QCOMPARE(changed.count(), 1);

    // Only the alpha byte differs from the previous call. currentColor() reports alpha 0 both
    // times, so the colour has not changed and no second signal is due.
    shower.setRgb(qRgba(51, 102, 153, 255));
    QCOMPARE(changed.count(), 1);
}

void tst_ColorShower::greyHasNoHue()
{
    ColorShower shower;
    shower.setRgb(qRgb(128, 128, 128));
    // The panel keeps the -1 that marks a colour without hue, although the box can only show 0.
    QCOMPARE(shower.currentHue(), -1);
    QCOMPARE(box(shower, QStringLiteral("色调:"))->value(), 0);
    QCOMPARE(numbers(shower), (Numbers{0, 0, 128, 128, 128, 128}));
}

void tst_ColorShower::htmlEditApplies_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QRgb>("rgb");
    QTest::addColumn<int>("emissions");

    // Each short digit is doubled, so "#abc" becomes aabbcc. "#", "#a" and "#ab" apply nothing,
    // which leaves one emission.
    QTest::newRow("three digits") << QStringLiteral("#abc") << QRgb(0x00aabbcc) << 1;
    // "#1E9" on the way is a complete short code and applies too.
    QTest::newRow("six digits") << QStringLiteral("#1E90Ff") << QRgb(0x001e90ff) << 2;
}

void tst_ColorShower::htmlEditApplies()
{
    QFETCH(QString, typed);
    QFETCH(QRgb, rgb);
    QFETCH(int, emissions);

    ColorShower shower;
    QSignalSpy newCol(&shower, &ColorShower::newCol);
    typeInto(htmlEdit(shower), typed);

    // Only complete codes apply ("#ab" is no colour yet); the alpha byte comes
    // from the hidden alpha box, which is 0.
    QCOMPARE(newCol.count(), emissions);
    QCOMPARE(newCol.last().first().value<QRgb>(), rgb);
    QCOMPARE(shower.currentRgb(), rgb);
    QCOMPARE(numbers(shower), numbersOf(rgb));
    // The text must stay exactly as typed, mixed case included. If applying "#1E9" rewrote the
    // edit as "#11ee99", the keys still to come would land in the wrong text.
    QCOMPARE(htmlEdit(shower)->text(), typed);
    QCOMPARE(shower.findChild<ColorShowLabel *>()->color(), QColor(QRgb(rgb)));
}

void tst_ColorShower::validatorRefusesNonHex()
{
    ColorShower shower;
    const QRgb before = shower.currentRgb();
    QSignalSpy newCol(&shower, &ColorShower::newCol);

    // The validator drops only the "g" and keeps what was accepted before it.
    typeInto(htmlEdit(shower), QStringLiteral("#1g"));
    QCOMPARE(htmlEdit(shower)->text(), QStringLiteral("#1"));
    // Both characters are valid hex digits, but two digits are not a complete code, so the text is
    // accepted and the colour stays.
    typeInto(htmlEdit(shower), QStringLiteral("#12"));
    QCOMPARE(htmlEdit(shower)->text(), QStringLiteral("#12"));
    QCOMPARE(newCol.count(), 0);
    QCOMPARE(shower.currentRgb(), before);
}

void tst_ColorShower::boxEditsEmitOnceAndSetAlpha_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("value");
    QTest::addColumn<QRgb>("rgb");

    // From rgb(51, 102, 153), hsv(210, 170, 153).
    QTest::newRow("red") << QStringLiteral("红:") << 255 << QRgb(0x00ff6699);
    QTest::newRow("blue") << QStringLiteral("蓝:") << 0 << QRgb(0x00336600);
    // Edits to the hue, saturation and value side give an opaque alpha byte, since rgb() of a
    // fromHsv() colour has 255. The red and blue rows above expect 0, taken from the alpha box.
    QTest::newRow("hue") << QStringLiteral("色调:") << 0 << QColor::fromHsv(0, 170, 153).rgb();
    QTest::newRow("value") << QStringLiteral("灰度:") << 255 << QColor::fromHsv(210, 170, 255).rgb();
}

void tst_ColorShower::boxEditsEmitOnceAndSetAlpha()
{
    // This local hides the helper of the same name, hence the :: in the call below.
    QFETCH(QString, box);
    QFETCH(int, value);
    QFETCH(QRgb, rgb);

    ColorShower shower;
    shower.setRgb(qRgb(51, 102, 153));
    QSignalSpy newCol(&shower, &ColorShower::newCol);

    ::box(shower, box)->setValue(value);
    QCOMPARE(newCol.count(), 1);
    QCOMPARE(newCol.last().first().value<QRgb>(), rgb);
    QCOMPARE(shower.currentRgb(), rgb);
    QCOMPARE(htmlEdit(shower)->text(), QColor(rgb).name());
    const Numbers shown = numbers(shower);
    // Both sides are made opaque, so this compares colour only and holds for rows with alpha byte
    // 0 and 255 alike.
    QCOMPARE(QColor(qRgb(shown.r, shown.g, shown.b)).rgb(), QColor(rgb).rgb());
    QCOMPARE(shower.currentColor().alpha(), 0);
    // Whatever the alpha byte, the swatch shows the colour opaque.
    auto *swatch = shower.findChild<ColorShowLabel *>();
    QCOMPARE(swatch->grab().toImage().pixel(swatch->contentsRect().center()), QColor(rgb).rgb());
}

void tst_ColorShower::setHsvColorRange_data()
{
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("v");
    QTest::addColumn<bool>("accepted");

    // Hue 400 is stored as given, the colour is computed from 400 % 360 = 40, and the box stops at
    // its maximum of 359.
    QTest::newRow("hue above range") << 400 << 10 << 10 << true;
    QTest::newRow("grey") << -1 << 0 << 90 << true;
    QTest::newRow("hue below -1") << -2 << 10 << 10 << false;
    QTest::newRow("saturation 300") << 10 << 300 << 10 << false;
    QTest::newRow("value -1") << 10 << 10 << -1 << false;
}

void tst_ColorShower::setHsvColorRange()
{
    QFETCH(int, h);
    QFETCH(int, s);
    QFETCH(int, v);
    QFETCH(bool, accepted);

    ColorShower shower;
    shower.setRgb(qRgb(1, 2, 3));
    QSignalSpy newCol(&shower, &ColorShower::newCol);
    shower.setHsvColor(h, s, v);
    QCOMPARE(newCol.count(), 0);
    if (!accepted) {
        // A rejected call changes nothing: the colour set beforehand and all six boxes remain.
        QCOMPARE(shower.currentRgb(), qRgb(1, 2, 3));
        QCOMPARE(numbers(shower), numbersOf(qRgb(1, 2, 3)));
        return;
    }
    QCOMPARE(shower.currentHue(), h);
    QCOMPARE(qAlpha(shower.currentRgb()), 255);
    // -1 is passed on unwrapped because fromHsv() takes it as "no hue". Hues of 360 and above must
    // be wrapped first, as fromHsv() does not accept them.
    QCOMPARE(shower.currentRgb(), QColor::fromHsv(h < 0 ? h : h % 360, s, v).rgb());
    QCOMPARE(box(shower, QStringLiteral("色调:"))->value(), qBound(0, h, 359));
}

void tst_ColorShower::dropMovesOthersBeforePanel()
{
    ColorShower shower;
    shower.setRgb(qRgb(1, 2, 3));
    auto *swatch = shower.findChild<ColorShowLabel *>();
    QList<QRgb> panelAtSignal;
    // The lambda runs directly inside the emission, so it records the colour the panel holds at
    // that moment.
    connect(&shower, &ColorShower::newCol, [&](QRgb) { panelAtSignal << shower.currentRgb(); });

    emit swatch->colorDropped(qRgb(40, 50, 60));
    // One entry with the old colour proves two things: newCol was emitted once, and before the
    // panel took over the dropped colour. Listeners that read currentRgb() in their slot still see
    // the previous value.
    QCOMPARE(panelAtSignal, QList<QRgb>({qRgb(1, 2, 3)}));
    QCOMPARE(shower.currentRgb(), qRgb(40, 50, 60));
    QCOMPARE(numbers(shower), numbersOf(qRgb(40, 50, 60)));
}

void tst_ColorShower::alphaVisibility()
{
    ColorShower shower;
    // isVisible() is false for any child of a hidden window, so without showing the panel the
    // negative checks below would pass for the wrong reason. The red box serves as the counterpart
    // that must be visible.
    shower.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shower));
    QLabel *label = caption(shower, QStringLiteral("Alpha通道:"));
    QVERIFY(!label->isVisible());
    QVERIFY(!label->buddy()->isVisible());
    QVERIFY(box(shower, QStringLiteral("红:"))->isVisible());
    shower.setAlphaVisible(true);
    QVERIFY(label->isVisible());
    QVERIFY(label->buddy()->isVisible());

    // With alpha shown, the red, green and blue boxes carry its value.
    box(shower, QStringLiteral("Alpha通道:"))->setValue(128);
    QCOMPARE(qAlpha(shower.currentRgb()), 128);
    QCOMPARE(shower.currentColor().alpha(), 128);
}

// Supplies main() with a QApplication, which the widgets need before they can be constructed.
QTEST_MAIN(tst_ColorShower)
#include "tst_colorshower.moc"
