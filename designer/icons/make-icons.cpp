// SPDX-License-Identifier: MIT
// Draws the widget box icons of the Designer plugin, as 32 x 32 PNGs into the
// folder given (run by hand when an icon changes; the PNGs are committed):
//   g++ -fPIC make-icons.cpp $(pkg-config --cflags --libs Qt5Gui) -o make-icons && ./make-icons .
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace {

const QColor frame(0x4a, 0x55, 0x68);
const QColor field(0xff, 0xff, 0xff);
const QColor face(0xe4, 0xe8, 0xee);
const QColor accent(0x2f, 0x7d, 0xd6);
const QColor warm(0xe6, 0x70, 0x07);

void box(QPainter &p, const QRectF &r, const QColor &fill, qreal radius = 2)
{
    p.setPen(QPen(frame, 1.2));
    p.setBrush(fill);
    p.drawRoundedRect(r, radius, radius);
}

void ipLineEdit(QPainter &p)
{
    box(p, QRectF(1.5, 9.5, 29, 13), field);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    for (int i = 0; i < 4; ++i) {
        p.drawRect(QRectF(3.5 + i * 7, 13, 4.5, 6)); // a segment's number
        if (i < 3)
            p.drawEllipse(QPointF(9.3 + i * 7, 19.5), 0.9, 0.9); // its dot
    }
}

void pushButton(QPainter &p)
{
    box(p, QRectF(9.5, 1.5, 13, 29), face, 3);
    // A caption turned a quarter clockwise, reading from top to bottom.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    p.save();
    p.translate(16, 16);
    p.rotate(90);
    p.setFont(font);
    p.setPen(accent);
    p.drawText(QRectF(-13, -6, 26, 12), Qt::AlignCenter, QStringLiteral("Abc"));
    p.restore();
}

void toolButton(QPainter &p)
{
    box(p, QRectF(4.5, 4.5, 23, 23), face, 3);
    // Its icon and the arrow of its menu.
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRoundedRect(QRectF(9, 9, 10, 10), 1.5, 1.5);
    QPainterPath arrow;
    arrow.moveTo(19.5, 21);
    arrow.lineTo(25, 21);
    arrow.lineTo(22.25, 24.5);
    arrow.closeSubpath();
    p.setBrush(frame);
    p.drawPath(arrow);
}

void noticeLineEdit(QPainter &p)
{
    box(p, QRectF(1.5, 10.5, 24, 12), field);
    p.setPen(QPen(frame, 1.2));
    p.drawLine(QPointF(6, 13), QPointF(6, 20)); // the text cursor
    // The notice: a badge at the corner the focus leaves by.
    p.setPen(Qt::NoPen);
    p.setBrush(warm);
    p.drawEllipse(QPointF(25, 10), 5, 5);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(25, 7.5), QPointF(25, 10.5));
    p.drawPoint(QPointF(25, 12.6));
}

void styleSheetWidget(QPainter &p)
{
    QLinearGradient gradient(0, 4, 0, 28);
    gradient.setColorAt(0, QColor(0x8e, 0xc5, 0xfc));
    gradient.setColorAt(1, accent);
    p.setPen(QPen(frame, 1.2));
    p.setBrush(gradient);
    p.drawRoundedRect(QRectF(2.5, 4.5, 27, 23), 6, 6);
    // A brush stroke across it.
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 21), QPointF(22, 11));
}

void titleBar(QPainter &p)
{
    box(p, QRectF(1.5, 5.5, 29, 21), field);
    p.setPen(Qt::NoPen);
    p.setBrush(frame);
    p.drawRect(QRectF(2.1, 6.1, 27.8, 7)); // the bar
    p.setBrush(accent);
    p.drawEllipse(QPointF(5.5, 9.6), 1.8, 1.8); // the logo
    p.setPen(QPen(Qt::white, 1.2));
    p.drawLine(QPointF(17, 10.5), QPointF(19.5, 10.5)); // minimise
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(21.5, 8, 2.8, 2.8));           // maximise
    p.drawLine(QPointF(26, 8), QPointF(28.5, 10.8)); // close
    p.drawLine(QPointF(28.5, 8), QPointF(26, 10.8));
}

void tabStrip(QPainter &p, qreal bottom)
{
    // Three tabs, the first current.
    const qreal widths[] = {10, 8, 8};
    qreal x = 2.5;
    for (int i = 0; i < 3; ++i) {
        QPainterPath tab;
        tab.moveTo(x, bottom);
        tab.lineTo(x, 8.5);
        tab.quadTo(x, 6.5, x + 2, 6.5);
        tab.lineTo(x + widths[i] - 2, 6.5);
        tab.quadTo(x + widths[i], 6.5, x + widths[i], 8.5);
        tab.lineTo(x + widths[i], bottom);
        p.setPen(QPen(frame, 1.2));
        p.setBrush(i == 0 ? accent : face);
        p.drawPath(tab);
        x += widths[i] + 0.5;
    }
}

void tabBar(QPainter &p)
{
    tabStrip(p, 17.5);
    p.setPen(QPen(frame, 1.2));
    p.drawLine(QPointF(1.5, 17.5), QPointF(30.5, 17.5));
    // The side area beside the strip.
    p.setPen(Qt::NoPen);
    p.setBrush(warm);
    p.drawEllipse(QPointF(27, 12), 2.2, 2.2);
}

void tabWidget(QPainter &p)
{
    box(p, QRectF(1.5, 13.5, 29, 16), field, 1.5);
    tabStrip(p, 13.5);
    p.setPen(QPen(face.darker(115), 1.6));
    p.drawLine(QPointF(6, 19), QPointF(24, 19));
    p.drawLine(QPointF(6, 24), QPointF(19, 24));
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const struct
    {
        const char *file;
        std::function<void(QPainter &)> draw;
    } icons[] = {
        {"iplineedit.png", ipLineEdit},
        {"hxpushbutton.png", pushButton},
        {"toolbutton.png", toolButton},
        {"changednoticelineedit.png", noticeLineEdit},
        {"stylesheetwidget.png", styleSheetWidget},
        {"titlebar.png", titleBar},
        {"hxtabbar.png", tabBar},
        {"hxtabwidget.png", tabWidget},
    };
    for (const auto &icon : icons) {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        icon.draw(p);
        p.end();
        if (!image.save(folder + QLatin1Char('/') + QLatin1String(icon.file)))
            return 1;
    }
    return 0;
}
