// SPDX-License-Identifier: MIT
// Draws the close glyphs the dark theme gives tab close buttons, as PNGs
// into the folder given: g++ -fPIC make-glyphs.cpp $(pkg-config --cflags --libs Qt5Gui)
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPen>
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const struct
    {
        const char *file;
        QColor colour;
    } glyphs[] = {
        {"tab-close-dark-theme.png", QColor(0xc8, 0xcc, 0xd2)},
        {"tab-close-dark-theme-hover.png", QColor(0xff, 0xff, 0xff)},
    };
    for (const auto &g : glyphs) {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(g.colour, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(9, 9), QPointF(23, 23));
        p.drawLine(QPointF(23, 9), QPointF(9, 23));
        p.end();
        image.save(QString::fromLatin1(argv[1]) + QLatin1Char('/') + QLatin1String(g.file));
    }
}
