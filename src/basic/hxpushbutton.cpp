// SPDX-License-Identifier: MIT
#include "hxpushbutton.h"

#include "literaltooltip_p.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace HX {
namespace Widgets {

class HXPushButtonPrivate
{
public:
    QString fullText;
    bool rotationOn = false;
    bool clockwise = true;

    // The last fitting: the caption and tool tip that setText() made for
    // this text, room, font and resolution.
    struct Fit
    {
        QString text;
        int room = -1;
        QFont font;
        int dpi = 0;
        QString caption;
        QString toolTip;
    } fit;
};

HXPushButton::HXPushButton(QWidget *parent)
    : QPushButton(parent)
    , d(new HXPushButtonPrivate)
{
}

HXPushButton::~HXPushButton() = default;

void HXPushButton::isOpenRotation(bool on)
{
    const bool changed = d->rotationOn != on;
    d->rotationOn = on;
    update();
    if (changed)
        Q_EMIT rotationEnabledChanged(on);
}

void HXPushButton::setRotationEnabled(bool on)
{
    isOpenRotation(on);
}

bool HXPushButton::isRotationEnabled() const
{
    return d->rotationOn;
}

void HXPushButton::setRotationDirection(bool clockwise)
{
    const bool changed = d->clockwise != clockwise;
    d->clockwise = clockwise;
    update();
    if (changed)
        Q_EMIT rotationDirectionChanged(clockwise);
}

bool HXPushButton::rotationDirection() const
{
    return d->clockwise;
}

void HXPushButton::setBtnText(QString text)
{
    const bool changed = d->fullText != text;
    d->fullText = text;
    setText(text);
    update();
    if (changed)
        Q_EMIT btnTextChanged(d->fullText);
}

QString HXPushButton::getBtnText() const
{
    return d->fullText;
}

void HXPushButton::setText(const QString &text)
{
    // Measuring and eliding lay the whole text out; the turned drawing fits
    // the same text to the same height at every paint, so the last result is
    // reused while nothing it depends on has changed.
    HXPushButtonPrivate::Fit &fit = d->fit;
    const int room = height();
    const int dpi = logicalDpiY();
    if (fit.room != room || fit.dpi != dpi || fit.text != text || fit.font != font()) {
        const QFontMetrics metrics = fontMetrics();
        fit.text = text;
        fit.room = room;
        fit.font = font();
        fit.dpi = dpi;
        fit.toolTip = metrics.horizontalAdvance(text) <= room ? QString() : literalToolTip(text);
        fit.caption = metrics.elidedText(text, Qt::ElideRight, room);
    }
    setToolTip(fit.toolTip);
    QAbstractButton::setText(fit.caption);
}

void HXPushButton::paintEvent(QPaintEvent *event)
{
    if (!d->rotationOn) {
        QPushButton::paintEvent(event);
        return;
    }

    // The panel, icon and focus frame are drawn from a copy of the button's
    // option with the caption left out, rather than by emptying the caption
    // and putting it back: changing the caption asks for another paint, and
    // doing it at every paint would repaint the button for ever.
    {
        QStylePainter panel(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        panel.drawControl(QStyle::CE_PushButton, option);
    }

    // Fitting again follows the current height; it changes the caption (and so
    // asks for one more paint) only when the fitted caption differs.
    setText(d->fullText);

    QPainter painter(this);
    if (d->clockwise) {
        painter.rotate(90);
        painter.translate(0, -width());
    } else {
        painter.translate(0, height());
        painter.rotate(-90);
    }
    painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
    painter.end();
}

} // namespace Widgets
} // namespace HX
