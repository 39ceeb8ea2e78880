// SPDX-License-Identifier: MIT
#include "colorpicker_p.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

namespace HX {
namespace Widgets {

class ColorPickerPrivate
{
public:
    int hue = 100;
    int sat = 100;
    QPixmap field;
    bool markerVisible = true;
};

namespace {

// The mappings divide by (extent - 1); a picker too small for that still
// answers, as if its extent were 2.
int span(int extent)
{
    return qMax(extent - 1, 1);
}

int hueAt(int x, int width)
{
    return 360 - x * 360 / span(width);
}

int satAt(int y, int height)
{
    return 255 - y * 255 / span(height);
}

} // namespace

ColorPicker::ColorPicker(QWidget *parent)
    : QFrame(parent)
    , d(new ColorPickerPrivate)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(233, 233);
}

ColorPicker::~ColorPicker() = default;

int ColorPicker::hue() const
{
    return d->hue;
}
int ColorPicker::saturation() const
{
    return d->sat;
}
QPixmap ColorPicker::fieldPixmap() const
{
    return d->field;
}
bool ColorPicker::isMarkerVisible() const
{
    return d->markerVisible;
}

QPoint ColorPicker::markerPoint() const
{
    const QRect cr = contentsRect();
    return QPoint((cr.width() - 1) * (360 - d->hue) / 360, (cr.height() - 1) * (255 - d->sat) / 255);
}

void ColorPicker::setMarkerVisible(bool visible)
{
    if (visible == d->markerVisible)
        return;
    d->markerVisible = visible;
    update();
}

QSize ColorPicker::sizeHint() const
{
    return QSize(220 + 2 * frameWidth(), 200 + 2 * frameWidth());
}

void ColorPicker::setCol(int h, int s)
{
    h = qBound(0, h, 359);
    s = qBound(0, s, 255);
    if (h == d->hue && s == d->sat)
        return;
    const QPoint offset = contentsRect().topLeft() - QPoint(9, 9);
    const QRect before(markerPoint() + offset, QSize(20, 20));
    d->hue = h;
    d->sat = s;
    const QRect after(markerPoint() + offset, QSize(20, 20));
    repaint(before.united(after));
}

void ColorPicker::pickAt(const QPoint &widgetPos)
{
    const QRect cr = contentsRect();
    const QPoint p = widgetPos - cr.topLeft();
    setCol(hueAt(p.x(), cr.width()), satAt(p.y(), cr.height()));
    emit newCol(d->hue, d->sat);
}

void ColorPicker::mousePressEvent(QMouseEvent *event)
{
    pickAt(event->pos());
}

void ColorPicker::mouseMoveEvent(QMouseEvent *event)
{
    pickAt(event->pos());
}

void ColorPicker::paintEvent(QPaintEvent *)
{
    // Without a frame the field covers every pixel, so Qt need not paint
    // what lies below (in a translucent dialog, the whole dialog body) on
    // each marker move. A style's frame may leave pixels uncovered.
    setAttribute(Qt::WA_OpaquePaintEvent, frameWidth() == 0);
    QPainter painter(this);
    drawFrame(&painter);
    const QRect cr = contentsRect();
    painter.drawPixmap(cr.topLeft(), d->field);
    if (d->markerVisible) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRect(cr.topLeft() + markerPoint() - QPoint(4, 4), QSize(8, 8)));
    }
}

void ColorPicker::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    setAttribute(Qt::WA_OpaquePaintEvent, frameWidth() == 0);

    const int w = width() - 2 * frameWidth();
    const int h = height() - 2 * frameWidth();
    if (w <= 0 || h <= 0) {
        d->field = QPixmap();
        return;
    }
    // The field depends on nothing but its size, and every colour dialog of
    // the process shows the same one: build it once per size, not once per
    // dialog (the conversion runs once for each of its pixels).
    const QString key = QStringLiteral("hx-color-field-%1x%2").arg(w).arg(h);
    if (QPixmapCache::find(key, &d->field))
        return;
    QImage image(w, h, QImage::Format_RGB32);
    // Hue depends on x only, saturation on y only: one hue per column, and
    // each scan line written straight into the image.
    QVector<int> hues(w);
    for (int x = 0; x < w; ++x)
        hues[x] = hueAt(x, w) % 360;
    for (int y = 0; y < h; ++y) {
        const int s = satAt(y, h);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = QColor::fromHsv(hues[x], s, 200).rgb();
    }
    d->field = QPixmap::fromImage(image);
    QPixmapCache::insert(key, d->field);
}

} // namespace Widgets
} // namespace HX
