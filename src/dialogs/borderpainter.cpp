// SPDX-License-Identifier: MIT
#include "borderpainter_p.h"

#include "dialogpalette_p.h"

#include <QColor>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QVector>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace HX {
namespace Widgets {

namespace {

constexpr int shadowWidth = BorderPainter::shadowWidth;

// The one-pixel frame that surrounds \a inner.
QPainterPath frameOutside(const QRectF &inner)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(inner.adjusted(-1, -1, 1, 1));
    path.addRect(inner);
    return path;
}

int shadowAlpha(int ring)
{
    return static_cast<int>(150 - 50 * std::sqrt(static_cast<double>(shadowWidth - ring)));
}

// A border \a width pixels wide in device pixels: whole, so that every ring
// or line is one device pixel wide, and never wider than the layout's margin,
// so that the body lies under all of the content.
int deviceWidth(int width, qreal ratio)
{
    return std::max(1, static_cast<int>(std::floor(width * ratio + 1e-6)));
}

// Sets \a painter to draw in device pixels, unsmoothed, and gives the
// widget's \a size in them: the border and shadow are laid pixel by pixel.
QSize paintInDevicePixels(QPainter &painter, const QSize &size, qreal ratio)
{
    if (ratio != 1)
        painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    painter.setRenderHint(QPainter::Antialiasing, false);
    return QSize(qRound(size.width() * ratio), qRound(size.height() * ratio));
}

// Alpha of device ring \a j (0 on the window's edge) of a shadow \a n device
// pixels wide: the rings' fall-off sampled at the centre of each device
// pixel, so that for n = 10 ring j is exactly ring j + 1 of the one-pixel
// rings.
int deviceShadowAlpha(int j, int n)
{
    const double ring = (j + 0.5) * shadowWidth / n - 0.5;
    const double alpha = 150 - 50 * std::sqrt(std::max(0.0, shadowWidth - 1 - ring));
    return std::max(0, std::min(150, static_cast<int>(alpha)));
}

// The pieces of a shadow n device pixels wide, made once per width and kept,
// so that painting only copies pixels. The sides are grown when a taller
// window asks.
struct ShadowTiles
{
    int n = 0;
    QImage corners;
    QImage left;
    QImage right;
    QVector<QColor> rings;
};

ShadowTiles makeTiles(int n)
{
    ShadowTiles tiles;
    tiles.n = n;
    for (int j = 0; j < n; ++j)
        tiles.rings.append(QColor(0, 0, 0, deviceShadowAlpha(j, n)));
    // Cut from a window just big enough to hold the rings on every side:
    // the pixel at distance d from the nearest edge is ring d.
    const int size = 2 * n + 1;
    tiles.corners = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
    tiles.corners.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int d = std::min(std::min(x, y), std::min(size - 1 - x, size - 1 - y));
            if (d < n)
                tiles.corners.setPixel(x, y, qPremultiply(qRgba(0, 0, 0, deviceShadowAlpha(d, n))));
        }
    }
    return tiles;
}

// Column i of the left side is ring i; the right side is its mirror.
void growSides(ShadowTiles &tiles, int rows)
{
    if (tiles.left.height() >= rows)
        return;
    const int n = tiles.n;
    tiles.left = QImage(n, rows, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < n; ++i)
        tiles.left.setPixel(i, 0, qPremultiply(qRgba(0, 0, 0, deviceShadowAlpha(i, n))));
    for (int y = 1; y < rows; ++y)
        std::copy_n(reinterpret_cast<const QRgb *>(tiles.left.constScanLine(0)), n,
                    reinterpret_cast<QRgb *>(tiles.left.scanLine(y)));
    tiles.right = tiles.left.mirrored(true, false);
}

ShadowTiles &shadowTiles(int n)
{
    // One entry per device pixel ratio in use: a few at most.
    static std::vector<ShadowTiles> cache;
    for (ShadowTiles &tiles : cache) {
        if (tiles.n == n)
            return tiles;
    }
    cache.push_back(makeTiles(n));
    return cache.back();
}

// A window too small for the corners to keep apart: the rings overlap, and
// only stroking them one by one gives their blend.
void paintSmallShadow(QPainter &painter, const QSize &size, const QColor &body)
{
    const int w = size.width();
    const int h = size.height();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addRect(shadowWidth, shadowWidth, w - 2 * shadowWidth, h - 2 * shadowWidth);
    painter.fillPath(path, body);
    for (int k = shadowWidth; k >= 1; --k)
        painter.fillPath(frameOutside(QRectF(k, k, w - 2 * k, h - 2 * k)), QColor(0, 0, 0, shadowAlpha(k)));
}

void paintSmallSolid(QPainter &painter, const QSize &size, const QColor &body, const QColor &line)
{
    const QRectF inner(1, 1, size.width() - 2, size.height() - 2);
    painter.fillRect(inner, body);
    painter.fillPath(frameOutside(inner), line);
}

// One piece of the border or the body, in device pixels: a plain fill, or
// pixels copied from an image, whose pixel at \a source lands on the rect's
// top left.
struct Piece
{
    QRect rect;
    QColor color;
    const QImage *image = nullptr;
    QPoint source;
};

Piece fill(const QRect &rect, const QColor &color)
{
    return {rect, color, nullptr, QPoint()};
}

Piece copy(const QRect &rect, const QImage *image, const QPoint &source)
{
    return {rect, QColor(), image, source};
}

// Paints the part of \a piece that lies in \a area.
void paintPiece(QPainter &painter, const Piece &piece, const QRect &area)
{
    const QRect part = piece.rect & area;
    if (part.isEmpty())
        return;
    if (piece.image)
        painter.drawImage(part.topLeft(), *piece.image,
                          QRect(piece.source + (part.topLeft() - piece.rect.topLeft()), part.size()));
    else
        painter.fillRect(part, piece.color);
}

// The shadow, s device pixels wide, around a window of \a device pixels.
//
// Ring k is the one-pixel frame just outside the rectangle inset by k, so the
// shadow fades one clean step per pixel from the body (ring 10, alpha 150) to
// the window's edge (ring 1, alpha 0). Once the window is at least twice the
// shadow's width, the rings never meet: the corners are always the same
// pixels and each side repeats one line of pixels, so the shadow is laid as a
// nine-patch instead of running forty outlines through the antialiasing
// rasteriser. The top and bottom sides are one row per ring; the corners and
// the left and right sides are copied from images.
void addShadow(QVector<Piece> &pieces, const QSize &device, int s)
{
    const int dw = device.width();
    const int dh = device.height();
    ShadowTiles &tiles = shadowTiles(s);
    const QImage *corners = &tiles.corners;
    const int far = corners->width() - s;
    pieces.append(copy(QRect(0, 0, s, s), corners, QPoint(0, 0)));
    pieces.append(copy(QRect(dw - s, 0, s, s), corners, QPoint(far, 0)));
    pieces.append(copy(QRect(0, dh - s, s, s), corners, QPoint(0, far)));
    pieces.append(copy(QRect(dw - s, dh - s, s, s), corners, QPoint(far, far)));
    for (int j = 0; j < s; ++j) {
        pieces.append(fill(QRect(s, j, dw - 2 * s, 1), tiles.rings.at(j)));
        pieces.append(fill(QRect(s, dh - 1 - j, dw - 2 * s, 1), tiles.rings.at(j)));
    }
    const int rows = dh - 2 * s;
    if (rows > 0) {
        growSides(tiles, rows);
        pieces.append(copy(QRect(0, s, s, rows), &tiles.left, QPoint(0, 0)));
        pieces.append(copy(QRect(dw - s, s, s, rows), &tiles.right, QPoint(0, 0)));
    }
}

// The line on the outermost t device pixels of a window of \a device pixels.
// It lies on the widget's outermost pixels, rather than smeared half over
// them and half over nothing; laid as four rectangles it covers them without
// the antialiasing rasteriser walking every row of the window.
void addLine(QVector<Piece> &pieces, const QSize &device, int t, const QColor &line)
{
    const int dw = device.width();
    const int dh = device.height();
    pieces.append(fill(QRect(0, 0, dw, t), line));
    pieces.append(fill(QRect(0, dh - t, dw, t), line));
    pieces.append(fill(QRect(0, t, t, dh - 2 * t), line));
    pieces.append(fill(QRect(dw - t, t, t, dh - 2 * t), line));
}

// \a exposed in the device pixels that \a painter draws in: the engine's
// system clip, which holds the pixels Qt chose for the region (at a
// fractional ratio it rounds the region's edges its own way). Where the
// widget is painted at a fractional offset or transformed (rendered through
// a painter of the caller's), every device pixel that the region touches.
QRegion exposedPixels(QPainter &painter, const QRegion &exposed, qreal ratio)
{
    const QTransform toDevice = painter.deviceTransform();
    const QPoint offset(qRound(toDevice.dx()), qRound(toDevice.dy()));
    const QRegion clip = painter.paintEngine()->systemClip();
    if (!clip.isEmpty() && toDevice.type() <= QTransform::TxTranslate && offset.x() == toDevice.dx()
        && offset.y() == toDevice.dy())
        return clip.translated(-offset);
    if (ratio == 1)
        return exposed;
    QRegion region;
    for (const QRect &r : exposed) {
        const QPoint topLeft(static_cast<int>(std::floor(r.x() * ratio)),
                             static_cast<int>(std::floor(r.y() * ratio)));
        const QPoint end(static_cast<int>(std::ceil((r.x() + r.width()) * ratio)),
                         static_cast<int>(std::ceil((r.y() + r.height()) * ratio)));
        region += QRect(topLeft, end - QPoint(1, 1));
    }
    return region;
}

} // namespace

void BorderPainter::paint(QWidget *dialog, Border border, const QRegion &exposed)
{
    const bool shadow = border == Border::Shadow;
    QPainter painter(dialog);
    if (!painter.isActive())
        return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QSize size = dialog->size();
    const QColor body = DialogBodyPalette::bodyColor(dialog);
    const QColor line = shadow ? QColor() : DialogBodyPalette::borderColor(dialog);

    const int width = shadow ? shadowWidth : 1;
    if (size.width() < 2 * width || size.height() < 2 * width) {
        if (shadow)
            paintSmallShadow(painter, size, body);
        else
            paintSmallSolid(painter, size, body, line);
        return;
    }

    // Laid in device pixels: at a ratio of 1.5 the ten rings would be one and
    // a half device pixels each, which the rasteriser can only show as bands
    // of one and two, and a one-pixel line would share a row with the body.
    // The border takes a whole number of device pixels instead, one ring each.
    const qreal ratio = dialog->devicePixelRatioF();
    const int n = deviceWidth(width, ratio);
    const QSize device = paintInDevicePixels(painter, size, ratio);
    QVector<Piece> pieces;
    pieces.reserve(shadow ? 2 * n + 7 : 5);
    pieces.append(fill(QRect(n, n, device.width() - 2 * n, device.height() - 2 * n), body));
    if (shadow)
        addShadow(pieces, device, n);
    else
        addLine(pieces, device, n, line);

    // Only what the exposed region needs, one of its rectangles at a time as
    // the clip. The region leaves out the children that paint themselves
    // opaque (the title bar's buttons), so it is seldom one rectangle; under
    // such a clip the raster engine sends every row of an image or a
    // translucent fill down its general path, which Qt 6 moreover splits into
    // thread-pool tasks (for the two side strips of a 1080-pixel window, some
    // 80 context switches per repaint). Inside one rectangle it copies and
    // fills rows directly.
    const QRegion area = exposedPixels(painter, exposed, ratio) & QRect(QPoint(0, 0), device);
    for (const QRect &r : area) {
        painter.setClipRect(r);
        for (const Piece &piece : qAsConst(pieces))
            paintPiece(painter, piece, r);
    }
}

} // namespace Widgets
} // namespace HX
