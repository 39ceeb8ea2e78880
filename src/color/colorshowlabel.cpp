// SPDX-License-Identifier: MIT
#include "colorshowlabel_p.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace HX {
namespace Widgets {

class ColorShowLabelPrivate
{
public:
    QColor color;
    bool pressed = false;
    QPoint pressPos;
};

namespace {

QColor droppedColor(const QMimeData *mime)
{
    return mime ? qvariant_cast<QColor>(mime->colorData()) : QColor();
}

} // namespace

ColorShowLabel::ColorShowLabel(QWidget *parent)
    : QFrame(parent)
    , d(new ColorShowLabelPrivate)
{
    // Lets the QRgb signals cross queued connections and reach signal spies.
    qRegisterMetaType<QRgb>("QRgb");
    setAcceptDrops(true);
}

ColorShowLabel::~ColorShowLabel() = default;

QColor ColorShowLabel::color() const
{
    return d->color;
}
void ColorShowLabel::setColor(const QColor &color)
{
    d->color = color;
}

void ColorShowLabel::mousePressEvent(QMouseEvent *event)
{
    d->pressed = true;
    d->pressPos = event->pos();
}

void ColorShowLabel::mouseReleaseEvent(QMouseEvent *)
{
    d->pressed = false;
}

void ColorShowLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!d->pressed)
        return;
    if ((d->pressPos - event->pos()).manhattanLength() <= QApplication::startDragDistance())
        return;

    auto *mime = new QMimeData;
    mime->setColorData(d->color);
    QPixmap pixmap(30, 20);
    pixmap.fill(d->color);
    {
        QPainter painter(&pixmap);
        painter.drawRect(0, 0, 28, 18);
    }
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->setPixmap(pixmap);
    d->pressed = false;
    drag->exec(Qt::CopyAction);
}

void ColorShowLabel::paintEvent(QPaintEvent *)
{
    // Frameless, the colour covers every pixel and Qt need not paint what
    // lies below on each colour change. A style's frame may leave pixels
    // uncovered, and an invalid colour paints nothing.
    setAttribute(Qt::WA_OpaquePaintEvent, frameWidth() == 0 && d->color.isValid() && d->color.alpha() == 255);
    QPainter painter(this);
    drawFrame(&painter);
    painter.fillRect(contentsRect(), d->color);
}

void ColorShowLabel::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedColor(event->mimeData()).isValid())
        event->accept();
    else
        event->ignore();
}

void ColorShowLabel::dragLeaveEvent(QDragLeaveEvent *)
{
}

void ColorShowLabel::dropEvent(QDropEvent *event)
{
    const QColor color = droppedColor(event->mimeData());
    if (!color.isValid()) {
        event->ignore();
        return;
    }
    d->color = color;
    repaint();
    emit colorDropped(color.rgb());
    event->accept();
}

} // namespace Widgets
} // namespace HX
