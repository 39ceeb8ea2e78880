// SPDX-License-Identifier: MIT
#include "titlebar.h"

#include "platform_p.h"
#include "toolbutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QStyle>
#include <QToolButton>
#include <QVariant>

#include <algorithm>
#include <utility>
#include <vector>

namespace HX {
namespace Widgets {

namespace {

enum ButtonId {
    Logo = TitleBar::LogoButton,
    Min = TitleBar::MinimizeButton,
    Max = TitleBar::MaximizeButton,
    Restore = TitleBar::RestoreButton,
    Close = TitleBar::CloseButton,
    ButtonCount = TitleBar::CloseButton + 1
};

// The bar's fixed height, the icon size of its window buttons, and the side
// margins and gaps of its row and of the extension row inside it.
constexpr int barHeight = 24;
constexpr QSize buttonIconSize(30, 20);
constexpr int rowSideMargin = 5;
constexpr int extensionSideMargin = 10;
constexpr int partSpacing = 2;

// Identifiers arrive as plain ints from application code; comparing them as
// unsigned turns every negative value into an out-of-range one.
bool isValidId(const int &id)
{
    return static_cast<unsigned>(id) < static_cast<unsigned>(ButtonCount);
}

// A style's standard icon for one title-bar glyph.
struct GlyphIcon
{
    const QStyle *style;
    QStyle::StandardPixmap glyph;
    QIcon icon;
};

// Without any style sheet a title button that was given neither an icon nor
// a text would be an empty box: it shows the style's own title-bar glyph
// instead. Drawn over the button rather than set as its icon, so that
// titleButtonIcon() still answers what the application set, and a style
// sheet (an image, a text, or a look of its own) keeps the button as it says.
class StandardGlyphPainter : public QObject
{
public:
    StandardGlyphPainter(QToolButton *button, QStyle::StandardPixmap glyph)
        : QObject(button)
        , m_button(button)
        , m_glyph(glyph)
    {
        button->installEventFilter(this);
    }

    static bool wanted(const QToolButton *button)
    {
        return !button->testAttribute(Qt::WA_StyleSheet) && button->icon().isNull() && button->text().isEmpty();
    }

    /// The glyph at exactly \a ratio device pixels per pixel: a style that
    /// has it only smaller gives it enlarged pixel by pixel, never smoothed.
    static QPixmap glyphPixmap(const QWidget *widget, QStyle::StandardPixmap glyph, qreal ratio, QSize *logical)
    {
        const QIcon icon = glyphIcon(widget->style(), glyph, widget);
        if (icon.isNull())
            return QPixmap();
        *logical = icon.actualSize(QSize(16, 16)).boundedTo(widget->size());
        if (logical->isEmpty())
            return QPixmap();
        const QSize device(qRound(logical->width() * ratio), qRound(logical->height() * ratio));
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        // Qt 6 would hand a plain pixmap(size) out at the application's ratio,
        // that is, scaled once more.
        QPixmap pixmap = icon.pixmap(device, 1.0);
#else
        QPixmap pixmap = icon.pixmap(device);
#endif
        if (pixmap.isNull())
            return pixmap;
        if (pixmap.size() != device) {
            const bool enlarge = pixmap.width() < device.width();
            pixmap = pixmap.scaled(device, Qt::IgnoreAspectRatio,
                                   enlarge ? Qt::FastTransformation : Qt::SmoothTransformation);
        }
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    }

    /// One icon per style and glyph, kept while the style lives: every new
    /// icon would put its pixmaps into QPixmapCache again, under keys of its
    /// own, on every paint of every title bar.
    static QIcon glyphIcon(QStyle *style, QStyle::StandardPixmap glyph, const QWidget *widget)
    {
        // Of a type of this file's own, so that the container's code stays
        // inside the library rather than being exported with Qt's types.
        static std::vector<GlyphIcon> icons;
        for (const GlyphIcon &entry : icons) {
            if (entry.style == style && entry.glyph == glyph)
                return entry.icon;
        }
        const bool styleKnown = std::any_of(icons.begin(), icons.end(),
                                            [style](const GlyphIcon &entry) { return entry.style == style; });
        if (!styleKnown) {
            QObject::connect(style, &QObject::destroyed, [style] {
                icons.erase(std::remove_if(icons.begin(), icons.end(),
                                           [style](const GlyphIcon &entry) { return entry.style == style; }),
                            icons.end());
            });
        }
        icons.push_back(GlyphIcon{style, glyph, style->standardIcon(glyph, nullptr, widget)});
        return icons.back().icon;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_button || event->type() != QEvent::Paint || !wanted(m_button))
            return QObject::eventFilter(watched, event);
        // The button paints itself first (its box, hover and press), then
        // the glyph goes on top.
        static_cast<QObject *>(m_button)->event(event);
        QPainter painter(m_button);
        QSize logical;
        const QPixmap pixmap = glyphPixmap(m_button, m_glyph, painter.device()->devicePixelRatioF(), &logical);
        if (!pixmap.isNull()) {
            const QRect box = m_button->rect();
            const QPoint at(box.x() + (box.width() - logical.width()) / 2,
                            box.y() + (box.height() - logical.height()) / 2);
            painter.drawPixmap(at, pixmap);
        }
        return true;
    }

private:
    QToolButton *m_button;
    QStyle::StandardPixmap m_glyph;
};

// The logo is the window's picture, not a control: to a screen reader it is
// a graphic, so that the bar reads as the title and four named buttons.
// Recognised by its hook, which is set before the bar could be queried.
QAccessibleInterface *logoAccessibleFactory(const QString &className, QObject *object)
{
    Q_UNUSED(className)
    if (!object || !object->isWidgetType() || !object->property("isTitleBarLogoButton").toBool()
        || !qobject_cast<TitleBar *>(object->parent()))
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
}

void installLogoAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(logoAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace

class TitleBarPrivate
{
public:
    explicit TitleBarPrivate(TitleBar *bar);

    void applyToolTips();
    // Whether the window manager maximises the bar's window; the maximise
    // button is offered only where it does.
    void offerMaximise(bool offered);
    void showMaximiseButton(bool shown) { buttons[Max]->setVisible(shown && maximiseOffered); }

    TitleBar *q;
    QLabel *titleLabel = nullptr;
    bool maximized = false;
    bool maximiseOffered = true;
    // Indexed by identifier.
    ToolButton *buttons[ButtonCount] = {};
    bool buttonVisible[ButtonCount] = {};
    QHBoxLayout *extendLayout = nullptr;
    QHBoxLayout *mainLayout = nullptr;
    std::function<bool()> closeFunciton;
};

TitleBarPrivate::TitleBarPrivate(TitleBar *bar)
    : q(bar)
    , closeFunciton([] { return true; })
{
    installLogoAccessibleFactory();
    titleLabel = new QLabel(q);
    // A window title is never markup: rich text would let a caption built
    // from a file or host name load and draw images.
    titleLabel->setTextFormat(Qt::PlainText);
    titleLabel->setProperty("isTitleBarTitle", true);

    for (int id = 0; id < ButtonCount; ++id) {
        auto *button = new ToolButton(q);
        button->setIconSize(buttonIconSize);
        button->setAutoRaise(true);
        button->setAutoFillBackground(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setCheckable(false);
        button->setProperty("isTitleBarButton", true);
        buttons[id] = button;
        buttonVisible[id] = true;
    }
    buttons[Min]->setProperty("isTitleBarMinButton", true);
    buttons[Max]->setProperty("isTitleBarMaxButton", true);
    buttons[Restore]->setProperty("isTitleBarRestoreButton", true);
    buttons[Close]->setProperty("isTitleBarCloseButton", true);
    buttons[Logo]->setProperty("isTitleBarLogoButton", true);
    buttons[Logo]->setEnabled(false);
    // The logo is no button: without a style sheet its box takes no fill of
    // its own (an empty box, while it has no icon), and the bar's background
    // shows around the icon, as the themes have it.
    QPalette logoPalette;
    logoPalette.setBrush(QPalette::Button, Qt::transparent);
    buttons[Logo]->setPalette(logoPalette);
    new StandardGlyphPainter(buttons[Min], QStyle::SP_TitleBarMinButton);
    new StandardGlyphPainter(buttons[Max], QStyle::SP_TitleBarMaxButton);
    new StandardGlyphPainter(buttons[Restore], QStyle::SP_TitleBarNormalButton);
    new StandardGlyphPainter(buttons[Close], QStyle::SP_TitleBarCloseButton);

    maximized = false;
    extendLayout = new QHBoxLayout;
    extendLayout->setContentsMargins(extensionSideMargin, 0, extensionSideMargin, 0);
    extendLayout->setSpacing(partSpacing);
    applyToolTips();
}

void TitleBarPrivate::applyToolTips()
{
    buttons[Min]->setToolTip(TitleBar::tr("Minimize"));
    buttons[Max]->setToolTip(TitleBar::tr("Maximization"));
    buttons[Restore]->setToolTip(TitleBar::tr("Restore"));
    buttons[Close]->setToolTip(TitleBar::tr("Close"));
    // Named as a window manager names its buttons; the tool tips above keep
    // their own wording and reach a screen reader as the description.
    buttons[Min]->setAccessibleName(TitleBar::tr("Minimize"));
    buttons[Max]->setAccessibleName(TitleBar::tr("Maximize"));
    buttons[Restore]->setAccessibleName(TitleBar::tr("Restore"));
    buttons[Close]->setAccessibleName(TitleBar::tr("Close"));
}

namespace {

// Asks the platform whether the bar's window may be maximised when the bar
// is shown with it, and follows the window manager's later word (for the
// windows the platform follows: the frameless dialog and main window).
// Where the platform says nothing the answer is always yes.
class MaximiseOffer : public QObject
{
public:
    explicit MaximiseOffer(TitleBarPrivate *d)
        : QObject(d->q)
        , m_bar(d->q)
        , m_d(d)
    {
        d->q->installEventFilter(this);
        if (Platform *platform = Platform::instance()) {
            connect(platform, &Platform::maximiseAllowedChanged, this, [this](QWidget *window, bool allowed) {
                if (window == m_d->q->window())
                    m_d->offerMaximise(allowed);
            });
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The bar's private part goes before the bar's QWidget destructor
        // deletes its layout and children, which still sends events here:
        // only a Show, which no destructor sends, may reach for it.
        if (event->type() == QEvent::Show && watched == m_bar) {
            if (const Platform *platform = Platform::instance())
                m_d->offerMaximise(platform->maximiseAllowed(m_d->q->window()));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QObject *m_bar;
    TitleBarPrivate *m_d;
};

} // namespace

void TitleBarPrivate::offerMaximise(bool offered)
{
    if (maximiseOffered == offered)
        return;
    maximiseOffered = offered;
    if (buttonVisible[Max])
        showMaximiseButton(!maximized);
}

TitleBar::TitleBar(QWidget *parent)
    : QFrame(parent)
    , d(new TitleBarPrivate(this))
{
    // Spies and queued connections on titleButtonVisibleChanged() need the
    // enum known by its name.
    qRegisterMetaType<TitleButton>("HX::Widgets::TitleBar::TitleButton");
    createWidgets();
    createConnects();
    new MaximiseOffer(d.get());
    // A window starts normal: offer maximise, not both of the pair.
    setMaximized(false);
}

TitleBar::~TitleBar() = default;

void TitleBar::createWidgets()
{
    setFixedHeight(barHeight);
    setProperty("isTitleBar", true);
    setProperty("isForeground", true);

    d->mainLayout = new QHBoxLayout;
    d->mainLayout->addWidget(d->buttons[Logo]);
    d->mainLayout->addWidget(d->titleLabel);
    d->mainLayout->addLayout(d->extendLayout);
    d->mainLayout->addWidget(d->buttons[Min]);
    d->mainLayout->addWidget(d->buttons[Max]);
    d->mainLayout->addWidget(d->buttons[Restore]);
    d->mainLayout->addWidget(d->buttons[Close]);
    d->mainLayout->setContentsMargins(rowSideMargin, 0, rowSideMargin, 0);
    d->mainLayout->setSpacing(partSpacing);
    setLayout(d->mainLayout);
}

void TitleBar::createConnects()
{
    connect(d->buttons[Close], &QToolButton::clicked, this, [this] {
        // An empty check (one handed over without a target) vetoes nothing.
        if (!d->closeFunciton) {
            Q_EMIT closed();
            return;
        }
        // The check may destroy the window that owns this bar, and the bar
        // with it: it runs from a local, and closed() is emitted only by a
        // bar that still exists.
        QPointer<TitleBar> alive(this);
        std::function<bool()> check = std::move(d->closeFunciton);
        const bool agreed = check();
        if (!alive)
            return;
        if (!d->closeFunciton)
            d->closeFunciton = std::move(check);
        if (agreed)
            Q_EMIT closed();
    });
    connect(d->buttons[Min], SIGNAL(clicked()), this, SIGNAL(minimuned()));
    connect(d->buttons[Max], SIGNAL(clicked()), this, SLOT(switchMaxMin()));
    connect(d->buttons[Restore], SIGNAL(clicked()), this, SLOT(switchMaxMin()));
}

QHBoxLayout *TitleBar::getTitleVBarMainLayout()
{
    return d->mainLayout;
}

void TitleBar::setTitle(const QString &title)
{
    const bool changed = d->titleLabel->text() != title;
    d->titleLabel->setText(title);
    if (changed)
        Q_EMIT titleChanged(title);
}

QString TitleBar::title() const
{
    return d->titleLabel->text();
}

QLabel *TitleBar::titleLabel()
{
    return d->titleLabel;
}

void TitleBar::setTitleAlignment(Qt::Alignment alignment)
{
    d->titleLabel->setAlignment(alignment);
}

Qt::Alignment TitleBar::titleAlignment() const
{
    return d->titleLabel->alignment();
}

void TitleBar::setTitleVisible(bool visible)
{
    const bool changed = titleVisibleRequested() != visible;
    d->titleLabel->setVisible(visible);
    if (changed)
        Q_EMIT titleVisibleChanged(visible);
}

bool TitleBar::isTitleVisible()
{
    return d->titleLabel->isVisible();
}

bool TitleBar::titleVisibleRequested() const
{
    return !d->titleLabel->isHidden();
}

int TitleBar::titleHeight() const
{
    return maximumHeight();
}

void TitleBar::setTitleHeight(int height)
{
    if (height < 1)
        return;
    const bool changed = titleHeight() != height || minimumHeight() != height;
    setFixedHeight(height);
    if (changed)
        Q_EMIT titleHeightChanged(height);
}

ToolButton *TitleBar::titleButton(const int &id)
{
    return isValidId(id) ? d->buttons[id] : nullptr;
}

void TitleBar::setTitleButtonIcon(const int &id, const QIcon &icon)
{
    if (isValidId(id))
        d->buttons[id]->setIcon(icon);
}

QIcon TitleBar::titleButtonIcon(const int &id) const
{
    return isValidId(id) ? d->buttons[id]->icon() : QIcon();
}

void TitleBar::setTitleButtonToolTip(const int &id, const QString &toolTip)
{
    if (isValidId(id))
        d->buttons[id]->setToolTip(toolTip);
}

QString TitleBar::titleButtonToolTip(const int &id)
{
    return isValidId(id) ? d->buttons[id]->toolTip() : QString();
}

void TitleBar::setTitleButtonVisible(const int &id, bool visible)
{
    if (!isValidId(id))
        return;
    const bool changed = d->buttonVisible[id] != visible;
    if (id == Max)
        d->showMaximiseButton(visible);
    else
        d->buttons[id]->setVisible(visible);
    d->buttonVisible[id] = visible;
    if (changed)
        Q_EMIT titleButtonVisibleChanged(TitleButton(id), visible);
}

bool TitleBar::isTitleButtonVisible(const int &id)
{
    return isValidId(id) && d->buttons[id]->isVisible();
}

bool TitleBar::titleButtonVisibleRequested(const int &id) const
{
    return isValidId(id) && d->buttonVisible[id];
}

void TitleBar::setLogoButtonVisible(bool visible)
{
    setTitleButtonVisible(LogoButton, visible);
}

void TitleBar::setMinimizeButtonVisible(bool visible)
{
    setTitleButtonVisible(MinimizeButton, visible);
}

void TitleBar::setMaximizeButtonVisible(bool visible)
{
    setTitleButtonVisible(MaximizeButton, visible);
}

void TitleBar::setRestoreButtonVisible(bool visible)
{
    setTitleButtonVisible(RestoreButton, visible);
}

void TitleBar::setCloseButtonVisible(bool visible)
{
    setTitleButtonVisible(CloseButton, visible);
}

void TitleBar::setMaximized(bool maximized)
{
    d->maximized = maximized;
    if (d->buttonVisible[Max])
        d->showMaximiseButton(!maximized);
    if (d->buttonVisible[Restore])
        d->buttons[Restore]->setVisible(maximized);
}

void TitleBar::switchMaxMin()
{
    const bool old = d->maximized;
    // The window manager would not do it: nothing is asked, and the bar
    // goes on showing the normal state.
    if (!old && !d->maximiseOffered)
        return;
    if (d->buttonVisible[Max])
        d->showMaximiseButton(old);
    if (d->buttonVisible[Restore])
        d->buttons[Restore]->setVisible(!old);
    if (old)
        Q_EMIT normaled();
    else
        Q_EMIT maximumed();
    d->maximized = !old;
}

void TitleBar::clearChecked()
{
    for (ToolButton *button : d->buttons)
        button->setChecked(false);
}

void TitleBar::appendCloseEvent(std::function<bool()> check)
{
    d->closeFunciton = std::move(check);
}

QToolButton *TitleBar::insertExtendTitleButton(int index, QAction *action, QSize buttonSize, QSize iconSize)
{
    if (!action)
        return nullptr;
    auto *button = new QToolButton(this);
    button->setIcon(action->icon());
    button->setIconSize(iconSize);
    button->setFixedSize(buttonSize);
    button->setToolTip(action->toolTip());
    button->setDefaultAction(action);
    const int count = d->extendLayout->count();
    if (index < 0 || index > count)
        index = count;
    d->extendLayout->insertWidget(index, button, 0, Qt::Alignment());
    return button;
}

QToolButton *TitleBar::appendExtendTitleButton(QAction *action, QSize buttonSize, QSize iconSize)
{
    return insertExtendTitleButton(d->extendLayout->count(), action, buttonSize, iconSize);
}

bool TitleBar::hitTest(const int &x, const int &y) const
{
    if (!rect().contains(x, y))
        return false;
    // The title only shows text: like a native caption it is where the
    // window is grabbed.
    const QWidget *child = childAt(x, y);
    return !child || child == d->titleLabel;
}

void TitleBar::retranslateUi()
{
    d->applyToolTips();
}

} // namespace Widgets
} // namespace HX
