// SPDX-License-Identifier: MIT
#include "dialogpalette_p.h"

#include "framelessdialog.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace HX {
namespace Widgets {

namespace {

// Text colours for a dark and for a light body. On the default body
// (#454545) the light text stands out by 8:1, its links by 4.7:1.
const QColor lightText(0xee, 0xee, 0xee);
const QColor lightDisabledText(0x9e, 0x9e, 0x9e);
const QColor lightLink(0x8c, 0xb8, 0xff);
const QColor lightVisitedLink(0xc8, 0xa6, 0xff);
const QColor darkText(0x1e, 0x1e, 0x1e);
const QColor darkDisabledText(0x78, 0x78, 0x78);
const QColor darkLink(0x00, 0x4c, 0xb0);
const QColor darkVisitedLink(0x6a, 0x2c, 0xa8);

// Relative luminance, as contrast ratios are reckoned from.
double luminance(const QColor &c)
{
    auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

bool applicationChoseItsPalette(const QWidget *widget)
{
    return QCoreApplication::testAttribute(Qt::AA_SetPalette)
           && QApplication::palette() != widget->style()->standardPalette();
}

// \a palette with every colour marked as set: the application's palette
// often marks none, and a widget given it would inherit its parent's again.
QPalette everyRoleSet(const QPalette &palette)
{
    QPalette set;
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            set.setBrush(g, r, palette.brush(g, r));
        }
    }
    return set;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// One palette object for each look, however many dialogs wear it. Under Qt 6
// a widget given a palette with every role set keeps that palette's cache
// key, under which the style caches what it draws of the widget: widgets of
// every dialog given the same object share the pictures.
QPalette sharedPalette(const QPalette &palette)
{
    static QList<QPalette> palettes;
    for (const QPalette &known : std::as_const(palettes)) {
        if (known.resolveMask() == palette.resolveMask() && known == palette)
            return known;
    }
    // Looks come and go with the application's palette and body colour; a
    // few are enough to keep the current ones.
    constexpr int kept = 8;
    if (palettes.size() == kept)
        palettes.removeFirst();
    palettes.append(palette);
    return palette;
}
#endif

// Asked of the sheets themselves: while a dialog is first polished the style
// sheet style may not have reached it yet.
bool styleSheetReaches(const QWidget *widget)
{
    if (widget->testAttribute(Qt::WA_StyleSheet) || !qApp->styleSheet().isEmpty())
        return true;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (!w->styleSheet().isEmpty())
            return true;
    }
    return false;
}

bool isEditor(const QWidget *widget)
{
    return qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractScrollArea *>(widget) || qobject_cast<const QScrollBar *>(widget)
           || qobject_cast<const QLineEdit *>(widget);
}

// Whether \a widget still wears \a given, judged on the roles a body palette
// sets: the others resolve against the application's palette, and change
// with it, while the palette stays the one given here.
bool wears(const QWidget *widget, const QPalette &given)
{
    const QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (QPalette::ColorRole role :
             {QPalette::Window, QPalette::WindowText, QPalette::Link, QPalette::LinkVisited}) {
            if (palette.brush(group, role) != given.brush(group, role))
                return false;
        }
    }
    return true;
}

} // namespace

bool DialogBodyPalette::s_followApplicationPalette = false;

void DialogBodyPalette::setFollowApplicationPalette(bool follow)
{
    if (s_followApplicationPalette == follow)
        return;
    s_followApplicationPalette = follow;
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!qobject_cast<FramelessDialog *>(window))
            continue;
        if (DialogBodyPalette *body = of(window))
            body->update(true);
        window->update();
    }
}

bool DialogBodyPalette::followsApplicationPalette()
{
    return s_followApplicationPalette;
}

QColor DialogBodyPalette::bodyColor(const QWidget *dialog)
{
    QColor color = s_followApplicationPalette ? dialog->palette().color(QPalette::Window)
                                              : FramelessDialog::m_defaultBackgroundColor;
    color.setAlpha(255);
    return color;
}

QColor DialogBodyPalette::borderColor(const QWidget *dialog)
{
    QColor color = s_followApplicationPalette ? dialog->palette().color(QPalette::Mid)
                                              : FramelessDialog::m_defaultBorderColor;
    color.setAlpha(255);
    return color;
}

DialogBodyPalette *DialogBodyPalette::of(const QWidget *dialog)
{
    return dialog ? dialog->findChild<DialogBodyPalette *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

DialogBodyPalette::DialogBodyPalette(QDialog *dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{
    dialog->installEventFilter(this);
}

QPalette DialogBodyPalette::forBody(const QPalette &base, const QColor &body)
{
    QPalette palette = base;
    // Whichever text stands out more; for a mid grey body that is not
    // always the one its lightness suggests.
    const bool darkBody = contrast(lightText, body) >= contrast(darkText, body);
    QColor text = darkBody ? lightText : darkText;
    // Near the middle only white or black keep a contrast of 4.5:1.
    if (contrast(text, body) < 4.5)
        text = darkBody ? QColor(Qt::white) : QColor(Qt::black);
    const QColor disabled = darkBody ? lightDisabledText : darkDisabledText;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, body);
        palette.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? disabled : text);
        palette.setColor(group, QPalette::Link, darkBody ? lightLink : darkLink);
        palette.setColor(group, QPalette::LinkVisited, darkBody ? lightVisitedLink : darkVisitedLink);
    }
    return palette;
}

bool DialogBodyPalette::applied() const
{
    for (const Given &given : m_given) {
        if (given.widget == m_dialog)
            return wears(m_dialog, given.palette);
    }
    return false;
}

void DialogBodyPalette::share(QAbstractButton *button)
{
    if (button && !m_shared.contains(button))
        m_shared.append(button);
}

void DialogBodyPalette::shareStandardButtons(QDialogButtonBox *buttons)
{
    if (buttons && !m_sharedBoxes.contains(buttons))
        m_sharedBoxes.append(buttons);
}

QList<QAbstractButton *> DialogBodyPalette::sharedButtons() const
{
    QList<QAbstractButton *> all;
    for (QAbstractButton *button : m_shared) {
        if (button)
            all.append(button);
    }
    for (QDialogButtonBox *box : m_sharedBoxes) {
        if (!box)
            continue;
        const QList<QAbstractButton *> inBox = box->buttons();
        for (QAbstractButton *button : inBox) {
            if (box->standardButton(button) != QDialogButtonBox::NoButton && !all.contains(button))
                all.append(button);
        }
    }
    return all;
}

bool DialogBodyPalette::paletteSetBetween(const QWidget *widget) const
{
    for (const QWidget *w = widget->parentWidget(); w && w != m_dialog; w = w->parentWidget()) {
        if (!w->testAttribute(Qt::WA_SetPalette))
            continue;
        const auto given = std::find_if(m_given.begin(), m_given.end(),
                                        [w](const Given &g) { return g.widget == w; });
        if (given == m_given.end() || !wears(w, given->palette))
            return true;
    }
    return false;
}

void DialogBodyPalette::updateShared()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    const bool bodyWorn = wanted() && applied();
    const QList<QAbstractButton *> buttons = sharedButtons();
    for (QAbstractButton *button : buttons) {
        // A palette given to a widget between would not reach the button
        // while it has one of its own: those widgets are watched.
        for (QWidget *w = button->parentWidget(); w && w != m_dialog; w = w->parentWidget()) {
            if (!m_watched.contains(w)) {
                m_watched.append(w);
                w->installEventFilter(this);
            }
        }
        auto mine = std::find_if(m_given.begin(), m_given.end(),
                                 [button](const Given &g) { return g.widget == button; });
        const bool set = button->testAttribute(Qt::WA_SetPalette);
        const bool ours = set && mine != m_given.end() && button->palette() == mine->palette;
        if (set && !ours)
            continue; // the application's own palette on the button
        if (!bodyWorn || paletteSetBetween(button)) {
            if (ours) {
                m_given.erase(mine);
                button->setPalette(QPalette());
            }
            continue;
        }
        // What it would inherit: the dialog's roles over its own kind's.
        const QPalette wanted = sharedPalette(
            everyRoleSet(m_dialog->palette().resolve(QApplication::palette(button))));
        if (ours && mine->palette.cacheKey() == wanted.cacheKey())
            continue;
        button->setPalette(wanted);
        if (mine != m_given.end())
            mine->palette = wanted;
        else
            m_given.append({button, wanted});
    }
#else
    // Under Qt 5 every widget given a palette gets a cache key of its own,
    // whichever palette object it came from, while widgets that inherit
    // their palette share their parent's: the buttons are better left to
    // inherit the dialog's, so that those of one dialog share one key.
#endif
}

bool DialogBodyPalette::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PaletteChange && !m_updating
        && (watched == m_dialog || m_watched.contains(qobject_cast<QWidget *>(watched)))) {
        m_updating = true;
        updateShared();
        m_updating = false;
    }
    if (watched == m_dialog) {
        switch (event->type()) {
        case QEvent::Polish:
        case QEvent::Show:
        case QEvent::LayoutRequest:
            update(false);
            break;
        case QEvent::StyleChange:
        case QEvent::ApplicationPaletteChange:
            // The shared buttons inherit again at once where a style sheet
            // or the application's palette now has the say, as they would
            // if they had inherited all along.
            if (!m_updating) {
                m_updating = true;
                updateShared();
                m_updating = false;
            }
            // The dialog hears of a new or dropped style sheet before its
            // children are polished again; they are looked at once all are.
            if (!m_pending) {
                m_pending = true;
                QTimer::singleShot(0, this, [this] {
                    m_pending = false;
                    update(true);
                });
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void DialogBodyPalette::give(QWidget *widget, const QPalette &palette)
{
    auto mine = m_given.end();
    for (auto it = m_given.begin(); it != m_given.end(); ++it) {
        if (it->widget == widget)
            mine = it;
    }
    const bool ours = mine != m_given.end() && wears(widget, mine->palette);
    // A palette on the widget that is not the one given here is the
    // application's: it stays.
    if (widget->testAttribute(Qt::WA_SetPalette) && !ours)
        return;
    if (ours && palette == mine->palette)
        return;
    widget->setPalette(palette);
    if (mine != m_given.end())
        mine->palette = widget->palette();
    else
        m_given.append({widget, widget->palette()});
}

void DialogBodyPalette::takeBackAll()
{
    const QList<Given> given = m_given;
    m_given.clear();
    for (const Given &g : given) {
        if (g.widget && wears(g.widget, g.palette))
            g.widget->setPalette(QPalette());
    }
}

bool DialogBodyPalette::wanted() const
{
    return !s_followApplicationPalette && !styleSheetReaches(m_dialog) && !applicationChoseItsPalette(m_dialog);
}

void DialogBodyPalette::update(bool repropagate)
{
    if (m_updating)
        return;
    m_updating = true;
    m_given.erase(std::remove_if(m_given.begin(), m_given.end(), [](const Given &g) { return !g.widget; }),
                  m_given.end());
    if (!wanted()) {
        takeBackAll();
        m_updating = false;
        return;
    }
    const QPalette body = forBody(QApplication::palette(m_dialog), FramelessDialog::m_defaultBackgroundColor);
    // A child whose style sheet went away is left with the application's
    // palette, not its parent's, until the parent's palette changes: the
    // dialog's is handed down once more.
    if (repropagate && applied())
        m_dialog->setPalette(QPalette());
    give(m_dialog, body);
    // A widget with a style sheet of its own (the message box's labels)
    // takes no palette from its parent, and one that is an editor keeps the
    // style's look: both are given theirs directly.
    const QList<QWidget *> inside = m_dialog->findChildren<QWidget *>();
    for (QWidget *widget : inside) {
        if (widget->isWindow())
            continue;
        if (isEditor(widget)) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
            give(widget, sharedPalette(everyRoleSet(QApplication::palette(widget))));
#else
            give(widget, everyRoleSet(QApplication::palette(widget)));
#endif
        } else if (widget->testAttribute(Qt::WA_StyleSheet))
            give(widget, body);
    }
    updateShared();
    m_updating = false;
}

} // namespace Widgets
} // namespace HX
