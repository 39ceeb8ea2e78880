// SPDX-License-Identifier: MIT
#include "colorluminancepicker_p.h"

#include "framelessdialog.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace HX {
namespace Widgets {

// Draws a vertical value strip for one hue and saturation, and turns presses and drags on it into
// a value. The setters store the new numbers, drop the cached strip and repaint at once, and
// paintEvent() then builds the strip again. valueRow() and mousePressEvent() are opposite mappings
// that share valueSpan() and Inset, so they have to change together. The three-number setCol() is
// the silent way in; the other two setters announce their result with newHsv().
class ColorLuminancePickerPrivate
{
public:
    int val = 100;
    int hue = 100;
    int sat = 100;
    std::unique_ptr<QPixmap> strip;
};

namespace {

// Half the height of a triangle without its tip row: with the tip 7 rows inside the widget's edge,
// at value 255 or 0, the 15 rows of the triangle still fit.
const int Inset = 7;

// The value range spans height - 15 rows; a strip shorter than 16 pixels is
// treated as if it spanned one, so that nothing divides by zero.
int valueSpan(int height)
{
    return qMax(height - 15, 1);
}

} // namespace

ColorLuminancePicker::ColorLuminancePicker(QWidget *parent)
    : QWidget(parent)
    , d(new ColorLuminancePickerPrivate)
{
    setFixedWidth(40);
    // Every pixel is painted, so nothing below needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ColorLuminancePicker::~ColorLuminancePicker() = default;

int ColorLuminancePicker::value() const
{
    return d->val;
}
int ColorLuminancePicker::hue() const
{
    return d->hue;
}
int ColorLuminancePicker::saturation() const
{
    return d->sat;
}

QPixmap ColorLuminancePicker::stripPixmap() const
{
    return d->strip ? *d->strip : QPixmap();
}

int ColorLuminancePicker::valueRow(int v) const
{
    // At height 270 the span is 255, so value 100 lands on row 155 + 7 = 162.
    return (255 - v) * valueSpan(height()) / 255 + Inset;
}

void ColorLuminancePicker::setCol(int h, int s, int v)
{
    d->val = v;
    d->hue = h;
    d->sat = s;
    d->strip.reset();
    repaint();
}

void ColorLuminancePicker::setCol(int h, int s)
{
    setCol(h, s, d->val);
    emit newHsv(h, s, d->val);
}

void ColorLuminancePicker::setValueLevel(int v)
{
    if (v == d->val)
        return;
    d->val = qBound(0, v, 255);
    d->strip.reset();
    repaint();
    emit newHsv(d->hue, d->sat, d->val);
}

void ColorLuminancePicker::mousePressEvent(QMouseEvent *event)
{
    const int y = event->pos().y();
    // Undoes valueRow(): at height 270, row 162 gives 255 - 155 = 100. Row 0 gives 262, which
    // setValueLevel() clamps to 255.
    setValueLevel(255 - (y - Inset) * 255 / valueSpan(height()));
}

void ColorLuminancePicker::mouseMoveEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

void ColorLuminancePicker::paintEvent(QPaintEvent *)
{
    const int w = width() - 1;
    const int h = height();
    const QSize stripSize(width(), h - 14);

    // The size test catches a resize, which does not drop the strip itself.
    if (stripSize.width() > 0 && stripSize.height() > 0 && (!d->strip || d->strip->size() != stripSize)) {
        QImage image(stripSize, QImage::Format_RGB32);
        // The stored numbers come unchecked from the slots; out of range
        // they would make an invalid colour, so the gradient uses them bounded.
        const int hue = qBound(-1, d->hue, 359);
        const int sat = qBound(0, d->sat, 255);
        const int span = valueSpan(h);
        for (int row = 0; row < stripSize.height(); ++row) {
            const QRgb rgb = QColor::fromHsv(hue, sat, qBound(0, 255 - row * 255 / span, 255)).rgb();
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
            std::fill(line, line + stripSize.width(), rgb);
        }
        d->strip.reset(new QPixmap(QPixmap::fromImage(image)));
    }

    const QColor background = FramelessDialog::m_defaultBackgroundColor;
    QPainter painter(this);
    painter.fillRect(rect(), QBrush(background));
    if (d->strip)
        painter.drawPixmap(0, Inset, *d->strip);

    // Top row of both triangles; the tips lie 7 rows lower, on valueRow().
    const int y = valueRow(d->val) - Inset;
    painter.setBrush(Qt::white);
    painter.setPen(Qt::black);

    // The strip was drawn over the full width, so its outer nine columns are covered on each side
    // before a triangle goes there.
    painter.fillRect(QRect(0, 0, 9, h), background);
    const QPoint left[3] = {QPoint(0, y + 14), QPoint(0, y), QPoint(8, y + 7)};
    painter.drawPolygon(left, 3, Qt::OddEvenFill);

    painter.fillRect(QRect(w - 8, 0, 9, h), background);
    const QPoint right[3] = {QPoint(w - 8, y + 7), QPoint(w, y + 14), QPoint(w, y)};
    painter.drawPolygon(right, 3, Qt::OddEvenFill);
}

} // namespace Widgets
} // namespace HX
