// SPDX-License-Identifier: MIT
#include "hxpushbutton.h"

#include "literaltooltip_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMenu>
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

namespace {

// A caption's mnemonic marks are not read: "&Save" reads "Save", "&&" one '&'.
QString withoutMnemonics(const QString &caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain += caption.at(i);
    }
    return plain;
}

} // namespace

// What a screen reader meets: a push button as Qt's own, except that its name
// is the whole caption rather than the elided one the button shows.
class HXPushButtonAccessible : public QAccessibleWidget
{
public:
    explicit HXPushButtonAccessible(HXPushButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    static QAccessibleInterface *factory(const QString &className, QObject *object)
    {
        Q_UNUSED(className)
        if (auto *button = qobject_cast<HXPushButton *>(object))
            return new HXPushButtonAccessible(button);
        return nullptr;
    }

    HXPushButton *button() const { return static_cast<HXPushButton *>(widget()); }

    QString caption() const
    {
        // A caption set past the class (QAbstractButton::setText(), the text
        // property by name) is read as it stands.
        const HXPushButtonPrivate::Fit &fit = button()->d->fit;
        const QString shown = button()->QAbstractButton::text();
        return withoutMnemonics(fit.room >= 0 && shown == fit.caption ? fit.text : shown);
    }

    QAccessible::Role role() const override
    {
        if (button()->menu())
            return QAccessible::ButtonMenu;
        return button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return caption();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        HXPushButton *b = button();
        if (b->isCheckable())
            state.checkable = true;
        if (b->isChecked())
            state.checked = true;
        if (b->isDown())
            state.pressed = true;
        if (b->isDefault())
            state.defaultButton = true;
        if (b->menu())
            state.hasPopup = true;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (!widget()->isEnabled())
            return names;
        if (button()->menu())
            names << showMenuAction();
        else if (button()->isCheckable())
            names << toggleAction();
        else
            names << pressAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (!widget()->isEnabled())
            return;
        HXPushButton *b = button();
        if (actionName == pressAction() || actionName == showMenuAction()) {
            if (b->menu())
                b->showMenu();
            else
                b->click();
        } else if (actionName == toggleAction()) {
            b->toggle();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

    QStringList keyBindingsForAction(const QString &actionName) const override
    {
        // The mnemonic, or one empty binding where the caption has none.
        if (actionName == pressAction())
            return {QKeySequence::mnemonic(button()->QAbstractButton::text()).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }
};

HXPushButton::HXPushButton(QWidget *parent)
    : QPushButton(parent)
    , d(new HXPushButtonPrivate)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&HXPushButtonAccessible::factory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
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
