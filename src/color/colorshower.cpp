// SPDX-License-Identifier: MIT
#include "colorshower_p.h"

#include "colorshowlabel_p.h"
#include "colspinbox_p.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace HX {
namespace Widgets {

// Keeps one colour in step across number boxes, an HTML edit and a swatch. A user edit in a box or
// the HTML edit runs one of three slots, which rebuilds curRgb, writes the other fields silently,
// repaints the swatch and emits newCol(); setRgb() and setHsvColor() do the same from outside
// without that signal. These paths, like setAlpha(), end in updateCurrentColor(), which combines
// curRgb with the alpha box and reports real changes. curRgb and the hue, saturation and value
// members must therefore be set before the fields are refreshed.
class ColorShowerPrivate
{
public:
    int hue = 0;
    int sat = 0;
    int val = 0;
    QRgb curRgb = 0;
    QColor curColor;

    QLabel *hueLabel = nullptr;
    QLabel *satLabel = nullptr;
    QLabel *valLabel = nullptr;
    QLabel *redLabel = nullptr;
    QLabel *greenLabel = nullptr;
    QLabel *blueLabel = nullptr;
    QLabel *htmlLabel = nullptr;
    ColSpinBox *hueBox = nullptr;
    ColSpinBox *satBox = nullptr;
    ColSpinBox *valBox = nullptr;
    ColSpinBox *redBox = nullptr;
    ColSpinBox *greenBox = nullptr;
    ColSpinBox *blueBox = nullptr;
    ColSpinBox *alphaBox = nullptr;
    QLabel *alphaLabel = nullptr;
    QLineEdit *htmlEdit = nullptr;
    ColorShowLabel *swatch = nullptr;
    QGridLayout *grid = nullptr;
};

namespace {

// The captions belong to the colour dialog's translation context; the
// callers mark them with QT_TRANSLATE_NOOP so that lupdate finds them there.
QString dialogText(const char *source)
{
    return QCoreApplication::translate("HX::Widgets::ColorDialog", source);
}

// Without the blocker, valueChanged would run hsvEd() or rgbEd() in the middle of a refresh:
// writing the red box alone would build a colour from the new red and the old green and blue, and
// emit newCol() for it. The box clamps the value to its range, so a hue of -1 shows as 0.
void setBlocked(QSpinBox *box, int value)
{
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

} // namespace

ColorShower::ColorShower(QWidget *parent)
    : QWidget(parent)
    , d(new ColorShowerPrivate)
{
    // Lets the QRgb signals cross queued connections and reach signal spies.
    qRegisterMetaType<QRgb>("QRgb");
    d->grid = new QGridLayout(this);
    d->grid->setContentsMargins(0, 0, 0, 0);

    d->swatch = new ColorShowLabel(this);
    d->swatch->setMinimumWidth(60);
    // The row span of -1 stretches the swatch to the grid's bottom edge, beside every row added
    // below.
    d->grid->addWidget(d->swatch, 0, 0, -1, 1);

    auto caption = [this](QWidget *buddy) {
        auto *label = new QLabel(this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setBuddy(buddy);
        return label;
    };
    // The box is created before its caption because the caption needs it as buddy. The box goes in
    // column col + labelSpan: the alpha row, with col 1 and span 3, puts its box in column 4,
    // under those for red, green and blue.
    auto numberRow = [&](QLabel *&label, ColSpinBox *&box, int row, int col, int labelSpan) {
        box = new ColSpinBox(this);
        label = caption(box);
        d->grid->addWidget(label, row, col, 1, labelSpan);
        d->grid->addWidget(box, row, col + labelSpan);
    };
    numberRow(d->hueLabel, d->hueBox, 0, 1, 1);
    d->hueBox->setRange(0, 359);
    numberRow(d->satLabel, d->satBox, 1, 1, 1);
    numberRow(d->valLabel, d->valBox, 2, 1, 1);
    numberRow(d->redLabel, d->redBox, 0, 3, 1);
    numberRow(d->greenLabel, d->greenBox, 1, 3, 1);
    numberRow(d->blueLabel, d->blueBox, 2, 3, 1);
    numberRow(d->alphaLabel, d->alphaBox, 3, 1, 3);
    d->alphaLabel->hide();
    d->alphaBox->hide();

    d->htmlEdit = new QLineEdit(this);
    d->htmlEdit->setFixedHeight(30);
    d->htmlEdit->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    d->htmlEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("#([A-Fa-f0-9]{6}|[A-Fa-f0-9]{3})")), d->htmlEdit));
    d->htmlLabel = caption(d->htmlEdit);
    d->grid->addWidget(d->htmlLabel, 5, 1, Qt::AlignVCenter);
    d->grid->addWidget(d->htmlEdit, 5, 2, 1, 3, Qt::AlignVCenter);

    // A dropped colour moves the dialog's pickers first (through newCol),
    // then the panel itself.
    connect(d->swatch, &ColorShowLabel::colorDropped, this, &ColorShower::newCol);
    connect(d->swatch, &ColorShowLabel::colorDropped, this, &ColorShower::setRgb);
    for (QSpinBox *box : {d->hueBox, d->satBox, d->valBox})
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &ColorShower::hsvEd);
    for (QSpinBox *box : {d->redBox, d->greenBox, d->blueBox, d->alphaBox})
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this, &ColorShower::rgbEd);
    // textEdited fires for typing but not for setText(), so setHtml() needs no signal blocker.
    connect(d->htmlEdit, &QLineEdit::textEdited, this, &ColorShower::htmlEd);

    // Each caption carries an access key; a screen reader names each field
    // without it, as QColorDialog's are named.
    auto name = [](QLabel *label, QWidget *field, const char *caption, const char *accessible) {
        label->setText(dialogText(caption));
        field->setAccessibleName(dialogText(accessible));
    };
    name(d->hueLabel, d->hueBox, QT_TRANSLATE_NOOP("HX::Widgets::ColorDialog", "色调(&E):"),
         QT_TRANSLATE_NOOP("HX::Widgets::ColorDialog", "色调:"));
    name(d->satLabel, d->satBox, QT_TRANSLATE_NOOP("HX::Widgets::ColorDialog", "饱和度(&S):"),
         QT_TRANSLATE_NOOP("HX::Widgets::ColorDialog", "饱和度:"));
    name(d->valLabel, d->valBox, QT_TRANSLATE_NOOP("HX::Widgets::ColorDialog", "灰度(&V):"),
         QT_TRANSLATE_NOOP("HX::Widgets::ColorDialog", "灰度:"));
    name(d->redLabel, d->redBox, QT_TRANSLATE_NOOP("HX::Widgets::ColorDialog", "红(&R):"),
         QT_TRANSLATE_NOOP("HX::Widgets::ColorDialog", "红:"));
    name(d->greenLabel, d->greenBox, QT_TRANSLATE_NOOP("HX::Widgets::ColorDialog", "绿(&G):"),
         QT_TRANSLATE_NOOP("HX::Widgets::ColorDialog", "绿:"));
    name(d->blueLabel, d->blueBox, QT_TRANSLATE_NOOP("HX::Widgets::ColorDialog", "蓝(&U):"),
         QT_TRANSLATE_NOOP("HX::Widgets::ColorDialog", "蓝:"));
    name(d->alphaLabel, d->alphaBox, QT_TRANSLATE_NOOP("HX::Widgets::ColorDialog", "Alpha通道(&L):"),
         QT_TRANSLATE_NOOP("HX::Widgets::ColorDialog", "Alpha通道:"));
    name(d->htmlLabel, d->htmlEdit, QT_TRANSLATE_NOOP("HX::Widgets::ColorDialog", "HTML(&H):"),
         QT_TRANSLATE_NOOP("HX::Widgets::ColorDialog", "HTML:"));

    // Runs last because it writes to all the fields created above.
    setHsvColor(100, 100, 100);
}

ColorShower::~ColorShower() = default;

QRgb ColorShower::currentRgb() const
{
    return d->curRgb;
}
QColor ColorShower::currentColor() const
{
    return d->curColor;
}
int ColorShower::currentHue() const
{
    return d->hue;
}
int ColorShower::currentSaturation() const
{
    return d->sat;
}
int ColorShower::currentValue() const
{
    return d->val;
}

// Hiding the box does not reset it; its value still goes into currentColor().
void ColorShower::setAlphaVisible(bool visible)
{
    d->alphaLabel->setVisible(visible);
    d->alphaBox->setVisible(visible);
}

QList<QWidget *> ColorShower::fields() const
{
    return {d->hueBox, d->satBox, d->valBox, d->redBox, d->greenBox, d->blueBox, d->alphaBox, d->htmlEdit};
}

// Leaves curRgb and its alpha byte alone; only currentColor() can change.
void ColorShower::setAlpha(int alpha)
{
    setBlocked(d->alphaBox, alpha);
    updateCurrentColor();
}

void ColorShower::setHsvBoxes(int h, int s, int v)
{
    setBlocked(d->hueBox, h);
    setBlocked(d->satBox, s);
    setBlocked(d->valBox, v);
}

void ColorShower::setRgbBoxes(QRgb rgb)
{
    setBlocked(d->redBox, qRed(rgb));
    setBlocked(d->greenBox, qGreen(rgb));
    setBlocked(d->blueBox, qBlue(rgb));
}

void ColorShower::setHtml(QRgb rgb)
{
    d->htmlEdit->setText(QColor(rgb).name());
}

// A grey has no hue, so getHsv() gives -1 for it: RGB 128, 128, 128 becomes -1, 0, 128.
void ColorShower::takeHsvFromRgb()
{
    QColor(d->curRgb).getHsv(&d->hue, &d->sat, &d->val);
}

// setColor() only stores the colour, so the repaint is needed to show it. QColor(QRgb) drops the
// alpha byte, which keeps the swatch opaque.
void ColorShower::refreshSwatch()
{
    d->swatch->setColor(QColor(d->curRgb));
    d->swatch->repaint();
}

// Alpha comes from the box, not from curRgb: with the box at 255, setRgb(0x80ff0000) leaves 0x80
// in currentRgb() but 255 in currentColor(). The new colour is stored before the signal, so a slot
// that calls currentColor() sees it. The first call always emits, since a default QColor is
// invalid and differs from any valid one.
void ColorShower::updateCurrentColor()
{
    const QColor old = d->curColor;
    d->curColor = QColor(qRed(d->curRgb), qGreen(d->curRgb), qBlue(d->curRgb), d->alphaBox->value());
    if (d->curColor != old)
        emit currentColorChanged(d->curColor);
}

void ColorShower::setRgb(QRgb rgb)
{
    d->curRgb = rgb;
    takeHsvFromRgb();
    setHsvBoxes(d->hue, d->sat, d->val);
    setRgbBoxes(rgb);
    setHtml(rgb);
    refreshSwatch();
    updateCurrentColor();
}

void ColorShower::setHsvColor(int h, int s, int v)
{
    // Rejected input leaves the whole panel as it was; -1 passes as the hue of a grey.
    if (h < -1 || s < 0 || s > 255 || v < 0 || v > 255)
        return;
    d->hue = h;
    d->sat = s;
    d->val = v;
    // Hues from 360 up wrap for the conversion, so 400 is drawn as 40, while currentHue() still
    // returns 400.
    d->curRgb = QColor::fromHsv(h == -1 ? -1 : h % 360, s, v).rgb();
    setHsvBoxes(h, s, v);
    setRgbBoxes(d->curRgb);
    setHtml(d->curRgb);
    refreshSwatch();
    updateCurrentColor();
}

// Also runs for the alpha box, so an alpha edit emits newCol() even when red, green and blue stay
// the same.
void ColorShower::rgbEd()
{
    d->curRgb = qRgba(d->redBox->value(), d->greenBox->value(), d->blueBox->value(), d->alphaBox->value());
    takeHsvFromRgb();
    setHsvBoxes(d->hue, d->sat, d->val);
    setHtml(d->curRgb);
    refreshSwatch();
    // While newCol() is delivered, currentRgb() is already new but currentColor() still holds the
    // previous colour.
    emit newCol(d->curRgb);
    updateCurrentColor();
}

// Takes hue and saturation straight from the boxes instead of converting back from RGB. With value
// 0 the colour is black, yet a hue of 200 survives; a round trip would turn it into -1.
void ColorShower::hsvEd()
{
    d->hue = d->hueBox->value();
    d->sat = d->satBox->value();
    d->val = d->valBox->value();
    d->curRgb = QColor::fromHsv(d->hue, d->sat, d->val).rgb();
    setRgbBoxes(d->curRgb);
    setHtml(d->curRgb);
    refreshSwatch();
    emit newCol(d->curRgb);
    updateCurrentColor();
}

void ColorShower::htmlEd()
{
    QColor parsed;
    parsed.setNamedColor(d->htmlEdit->text());
    // Half-typed text such as "#12" stops here and changes nothing. "#123" is already valid and
    // means #112233, so typing six digits passes through that colour; the edit itself is not
    // rewritten, so typing can go on.
    if (!parsed.isValid())
        return;
    // parsed.rgb() has alpha 255, so the mask strips it and the box's value takes its place: 128
    // with #ff0000 gives 0x80ff0000. The cast to QRgb makes the shift unsigned, as 128 and above
    // would reach an int's sign bit.
    d->curRgb = (QRgb(d->alphaBox->value()) << 24) | (parsed.rgb() & RGB_MASK);
    takeHsvFromRgb();
    setHsvBoxes(d->hue, d->sat, d->val);
    setRgbBoxes(d->curRgb);
    refreshSwatch();
    emit newCol(d->curRgb);
    updateCurrentColor();
}

} // namespace Widgets
} // namespace HX
