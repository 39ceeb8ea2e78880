// SPDX-License-Identifier: MIT
#include "framelessdialog.h"
#include "framelessdialog_p.h"

#include "borderpainter_p.h"
#include "dialogpalette_p.h"
#include "dialogscreen_p.h"
#include "framecontroller_p.h"
#include "framelesshelper.h"
#include "framelesshelper_p.h"
#include "frameline.h"
#include "platform_p.h"
#include "titlebar.h"
#include "windowalpha_p.h"
#include "windowcaption_p.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

namespace HX {
namespace Widgets {

QColor FramelessDialog::m_defaultBackgroundColor = QColor::fromRgba(0xff454545);
QColor FramelessDialog::m_defaultBorderColor = QColor::fromRgba(0xff383838);
QColor FramelessDialog::m_defaultSpecialBackgroungColor = QColor::fromRgba(0xff222126);
QColor FramelessDialog::m_defaultNormalBackgroungColor = QColor::fromRgba(0xff383a3f);

namespace {

constexpr int shadowWidth = BorderPainter::shadowWidth;
constexpr int contentIndex = 2;
// What the dialog needs besides its title bar and content: margins, the two
// separator lines and the bottom bar.
constexpr int chromeHeightBelowTitle = 54;

// Marks a bottom-bar button that was the default when the bar was hidden:
// it is the default again once the bar is shown.
const char defaultWhenShown[] = "_hx_defaultWhenShown";

// The content's first auto-default push button in the focus chain becomes
// the default, unless the content has one already: QDialog makes that
// button the default when the dialog's own buttons are hidden from the
// start.
void contentTakesTheDefault(QWidget *dialog, const QWidget *bar)
{
    QPushButton *candidate = nullptr;
    for (QWidget *w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain()) {
        auto *button = qobject_cast<QPushButton *>(w);
        if (!button || button->window() != dialog || bar->isAncestorOf(button) || !button->isVisibleTo(dialog))
            continue;
        if (button->isDefault())
            return;
        if (!candidate && button->autoDefault() && button->focusPolicy() != Qt::NoFocus)
            candidate = button;
    }
    if (candidate)
        candidate->setDefault(true);
}

// Built before the content, the dialog's own bottom buttons would come first
// in the focus chain: the first focus and the first Tab stops would be
// theirs, ahead of the fields above them. Every widget that came after them
// goes between the bar and them instead, in its own order, so that they are
// last, as the layout shows them and as a QDialog with its button box below
// the content has them (buttons a derived dialog adds keep their place
// among the rest). QWidget::setTabOrder() places a widget only after one
// that takes the focus (and not after the last of the chain), so the bar
// takes Tab focus for the moves, and none again after.
void ownButtonsLastInFocusChain(QWidget *dialog, QWidget *bar, const QList<QWidget *> &own)
{
    QList<QWidget *> rest;
    bool pastBar = false;
    for (QWidget *w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain()) {
        if (w == bar) {
            pastBar = true;
            continue;
        }
        if (pastBar && !own.contains(w) && w->window() == dialog && w->focusPolicy() != Qt::NoFocus)
            rest.append(w);
    }
    if (rest.isEmpty())
        return;
    const Qt::FocusPolicy policy = bar->focusPolicy();
    bar->setFocusPolicy(Qt::TabFocus);
    QWidget *previous = bar;
    for (QWidget *w : qAsConst(rest)) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
    bar->setFocusPolicy(policy);
}

// The soft shadow needs a compositor to blend it with what lies behind, and
// a window that does not fill its screen (the frame's rule); and a native
// window with an alpha channel, which a dialog made before the compositor
// started lacks.
bool shadowShown(const QWidget *dialog)
{
    return FrameController::shadowShownFor(dialog) && WindowAlpha::hasAlpha(dialog);
}

// The main layout's margins follow the border the dialog paints: room for
// the rings, or for the one-pixel line. Margins that a derived dialog chose
// itself stay.
void fitMargins(QLayout *layout, bool shadow)
{
    const int from = shadow ? 1 : shadowWidth;
    const int to = shadow ? shadowWidth : 1;
    if (layout->contentsMargins() == QMargins(from, from, from, from))
        layout->setContentsMargins(to, to, to, to);
}

} // namespace

FramelessDialogPrivate::FramelessDialogPrivate() = default;

FramelessDialogPrivate::~FramelessDialogPrivate() = default;

FramelessDialog::FramelessDialog(QWidget *parent, Qt::WindowFlags flags)
    : FramelessDialog(*new FramelessDialogPrivate, parent, flags)
{
}

FramelessDialog::FramelessDialog(FramelessDialogPrivate &dd, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, Platform::dialogFlags(flags))
    , d_ptr(&dd)
{
    dd.q_ptr = this;
    createWidgets();
    createConnects();
    m_titleBar->setTitleButtonVisible(TitleBar::MinimizeButton, false);
    setMaxButtonVisible(false);
    if (Platform *platform = Platform::instance())
        platform->followWindow(this);
}

FramelessDialog::~FramelessDialog() = default;

void FramelessDialog::createWidgets()
{
    Q_D(FramelessDialog);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Translucent only where a compositor blends it; the body and border
    // cover every pixel of an opaque one.
    new WindowAlpha(this, WindowAlpha::Opaque::PaintsEveryPixel, [this, d] {
        if (d->shadowBorder)
            fitMargins(d->mainLayout, shadowShown(this));
        update();
    });
    setProperty("isFramelessDialog", true);

    m_titleBar = new TitleBar(this);
    m_titleBar->setProperty("isFramelessDialogTitleBar", true);
    m_titleBar->setTitleAlignment(Qt::AlignCenter);
    WindowCaption::follow(this, m_titleBar);

    d->titleLayout = new QHBoxLayout;
    d->titleLayout->setSpacing(0);
    d->titleLayout->setContentsMargins(1, 0, 1, 0);
    d->titleLayout->addWidget(m_titleBar);

    // The maximum size and the place at show come from the dialog's own
    // screen (its parent's until it is shown), kept up as it moves.
    new DialogScreenRules(this);
    // Texts that read on the body painted below, unless a theme says otherwise.
    auto *body = new DialogBodyPalette(this);
    setContentsMargins(0, 0, 0, 0);
    installEventFilter(m_titleBar);

    d->mainLayout = new QVBoxLayout;
    d->mainLayout->setSpacing(0);
    const int margin = d->shadowBorder && shadowShown(this) ? shadowWidth : 1;
    d->mainLayout->setContentsMargins(margin, margin, margin, margin);
    d->mainLayout->addLayout(d->titleLayout);

    d->topLine = FrameLine::createHorizontalLine(QStringLiteral("isBackgroundSeparator"), this, 2, 0, 0);
    d->mainLayout->addWidget(d->topLine);
    d->bottomLine = FrameLine::createHorizontalLine(QStringLiteral("isBackgroundSeparator"), this, 2, 0, 0);
    d->mainLayout->addWidget(d->bottomLine);

    m_bottomBar = new QWidget(this);
    m_bottomLayout = new QHBoxLayout(m_bottomBar);
    m_bottomLayout->setSpacing(20);
    m_bottomLayout->setContentsMargins(20, 10, 20, 10);
    m_bottomLayout->addStretch();

    m_okButton = new QPushButton(tr("OK"), m_bottomBar);
    m_cancelButton = new QPushButton(tr("Cancel"), m_bottomBar);
    m_applyButton = new QPushButton(tr("Apply"), m_bottomBar);
    m_okButton->setDefault(true);
    // Through the virtual functions, so that derived dialogs' overrides run.
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    m_applyButton->hide();
    // The style keeps its pictures of a button under its palette's key: the
    // dialog's own buttons share one palette with every dialog of the same
    // look, so that those pictures are made once for them all.
    for (QPushButton *button : {m_okButton, m_cancelButton, m_applyButton})
        body->share(button);

    m_bottomLayout->addWidget(m_okButton);
    m_bottomLayout->addWidget(m_cancelButton);
    m_bottomLayout->addWidget(m_applyButton);
    d->mainLayout->addWidget(m_bottomBar);
    QDialog::setLayout(d->mainLayout);

    // The dialog's own title bar decides where it is dragged from, whatever
    // the title height shared by the helpers is.
    FrameController::setTitleBarOf(this, m_titleBar);
    d->framelessHelper = new FramelessHelper(this);
    d->framelessHelper->activateOn(this);
    d->framelessHelper->setTitleHeight(static_cast<unsigned int>(m_titleBar->height()));

    // The shadow comes and goes with the compositor and with maximising;
    // its margin follows.
    if (FrameController *frame = frameControllerOf(d->framelessHelper, this)) {
        connect(frame, &FrameController::shadowChanged, this, [this, d] {
            if (d->shadowBorder)
                fitMargins(d->mainLayout, shadowShown(this));
            update();
        });
    }
}

void FramelessDialog::createConnects()
{
    connect(m_titleBar, &TitleBar::closed, this, &QWidget::close);
    connect(m_titleBar, &TitleBar::minimuned, this, &FramelessDialog::showMinimized);
    connect(m_titleBar, &TitleBar::maximumed, this, &FramelessDialog::swithMaxNormal);
    connect(m_titleBar, &TitleBar::normaled, this, &FramelessDialog::swithMaxNormal);
}

void FramelessDialog::setWindowTitle(const QString &title)
{
    // The native window carries it too: the desktop and screen readers name
    // the dialog by it. The title bar follows the native title (and shows it
    // again here should the bar have been given another one).
    QDialog::setWindowTitle(title);
    m_titleBar->setTitle(WindowCaption::shown(this));
}

QString FramelessDialog::windowTitle() const
{
    return QDialog::windowTitle();
}

void FramelessDialog::setWindowTitleAlignment(Qt::Alignment alignment)
{
    m_titleBar->setTitleAlignment(alignment);
}

void FramelessDialog::setWindowIcon(const QIcon &icon)
{
    m_titleBar->setTitleButtonIcon(TitleBar::LogoButton, icon);
    QDialog::setWindowIcon(icon);
}

QIcon FramelessDialog::windowIcon() const
{
    return m_titleBar->titleButtonIcon(TitleBar::LogoButton);
}

void FramelessDialog::setTitleButtonIcon(const int &id, const QIcon &icon)
{
    m_titleBar->setTitleButtonIcon(id, icon);
}

void FramelessDialog::setMinButtonVisible(bool visible)
{
    m_titleBar->setTitleButtonVisible(TitleBar::MinimizeButton, visible);
}

void FramelessDialog::setMaxButtonVisible(bool visible)
{
    Q_D(FramelessDialog);
    m_titleBar->setTitleButtonVisible(TitleBar::MaximizeButton, visible);
    m_titleBar->setTitleButtonVisible(TitleBar::RestoreButton, visible);
    if (visible)
        m_titleBar->setMaximized(isMaximized());
    else
        d->framelessHelper->setWidgetResizable(false);
}

void FramelessDialog::setCloseButtonVisible(bool visible)
{
    m_titleBar->setTitleButtonVisible(TitleBar::CloseButton, visible);
}

bool FramelessDialog::getCloseButtonVisible() const
{
    return m_titleBar && m_titleBar->isTitleButtonVisible(TitleBar::CloseButton);
}

QToolButton *FramelessDialog::appendExtendTitleButton(QAction *action, QSize buttonSize, QSize iconSize)
{
    return m_titleBar->appendExtendTitleButton(action, buttonSize, iconSize);
}

QToolButton *FramelessDialog::insertExtendTitleButton(int index, QAction *action, QSize buttonSize, QSize iconSize)
{
    return m_titleBar->insertExtendTitleButton(index, action, buttonSize, iconSize);
}

void FramelessDialog::setDialogMovable(bool movable)
{
    Q_D(FramelessDialog);
    d->framelessHelper->setWidgetMovable(movable);
}

bool FramelessDialog::isDialogMovable() const
{
    Q_D(const FramelessDialog);
    return d->framelessHelper->widgetMovable();
}

void FramelessDialog::setDialogtMovable(bool movable)
{
    setDialogMovable(movable);
}

void FramelessDialog::setDialogResizable(bool resizable)
{
    Q_D(FramelessDialog);
    d->framelessHelper->setWidgetResizable(resizable);
}

bool FramelessDialog::isDialogResizable() const
{
    Q_D(const FramelessDialog);
    return d->framelessHelper->widgetResizable();
}

void FramelessDialog::setRubberBandOnMove(bool on)
{
    Q_D(FramelessDialog);
    d->framelessHelper->setRubberBandOnMove(on);
}

bool FramelessDialog::rubberBandOnMove() const
{
    Q_D(const FramelessDialog);
    return d->framelessHelper->rubberBandOnMove();
}

void FramelessDialog::setRubberBandOnResize(bool on)
{
    Q_D(FramelessDialog);
    d->framelessHelper->setRubberBandOnResize(on);
}

bool FramelessDialog::rubberBandOnResize() const
{
    Q_D(const FramelessDialog);
    return d->framelessHelper->rubberBandOnResisze();
}

void FramelessDialog::setShadowBorder(bool shadow)
{
    Q_D(FramelessDialog);
    d->shadowBorder = shadow;
    const int margin = d->shadowBorder ? shadowWidth : 1;
    d->mainLayout->setContentsMargins(margin, margin, margin, margin);
    update();
}

bool FramelessDialog::shadowBorder() const
{
    Q_D(const FramelessDialog);
    return d->shadowBorder;
}

bool FramelessDialog::minButtonVisibleRequested() const
{
    return m_titleBar->titleButtonVisibleRequested(TitleBar::MinimizeButton);
}

bool FramelessDialog::maxButtonVisibleRequested() const
{
    return m_titleBar->titleButtonVisibleRequested(TitleBar::MaximizeButton);
}

bool FramelessDialog::closeButtonVisibleRequested() const
{
    return m_titleBar->titleButtonVisibleRequested(TitleBar::CloseButton);
}

void FramelessDialog::setLayout(QLayout *layout)
{
    Q_D(FramelessDialog);
    if (!layout)
        return;
    QMargins margins = layout->contentsMargins();
    margins.setLeft(margins.left() + 1);
    margins.setRight(margins.right() + 1);
    layout->setContentsMargins(margins);
    d->contentLayout = layout;
    d->mainLayout->insertLayout(contentIndex, layout, 0);
}

QLayout *FramelessDialog::layout() const
{
    Q_D(const FramelessDialog);
    if (d->contentLayout)
        return d->contentLayout;
    if (d->contentHolder)
        return d->contentHolder->layout();
    return nullptr;
}

QWidget *FramelessDialog::getContentHolder()
{
    Q_D(FramelessDialog);
    if (!d->contentHolder) {
        d->contentHolder = new QWidget(this);
        d->contentHolder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        d->mainLayout->insertWidget(contentIndex, d->contentHolder, 0, Qt::Alignment());
    }
    return d->contentHolder;
}

QVBoxLayout *FramelessDialog::getMainLayout()
{
    Q_D(FramelessDialog);
    return d->mainLayout;
}

int FramelessDialog::noCentralHeight()
{
    return m_titleBar->height() + chromeHeightBelowTitle;
}

void FramelessDialog::setHorizontalLineHeight(int height)
{
    Q_D(FramelessDialog);
    height = qBound(0, height, QWIDGETSIZE_MAX);
    if (d->topLine)
        d->topLine->setFixedHeight(height);
    if (d->bottomLine)
        d->bottomLine->setFixedHeight(height);
}

void FramelessDialog::setBottomBarVisible(bool visible)
{
    Q_D(FramelessDialog);
    d->bottomLine->setVisible(visible);
    m_bottomBar->setVisible(visible);
    // A hidden button takes no Return: the bar's default gives way to the
    // content's while the bar is hidden, and is the default again with it.
    const QList<QPushButton *> buttons = m_bottomBar->findChildren<QPushButton *>();
    if (!visible) {
        for (QPushButton *button : buttons) {
            if (button->isDefault()) {
                button->setProperty(defaultWhenShown, true);
                button->setDefault(false);
            }
        }
        contentTakesTheDefault(this, m_bottomBar);
        return;
    }
    for (QPushButton *button : buttons) {
        if (button->property(defaultWhenShown).toBool()) {
            button->setProperty(defaultWhenShown, QVariant());
            button->setDefault(true);
        }
    }
}

void FramelessDialog::setOKButtonVisible(bool visible)
{
    m_okButton->setVisible(visible);
}

void FramelessDialog::setCancelButtonVisible(bool visible)
{
    m_cancelButton->setVisible(visible);
}

void FramelessDialog::setApplyButtonVisible(bool visible)
{
    m_applyButton->setVisible(visible);
}

void FramelessDialog::setOKButtonDefault(bool isDefault)
{
    // With the bar hidden, OK becomes the default when the bar is shown.
    if (m_bottomBar->isHidden())
        m_okButton->setProperty(defaultWhenShown, isDefault ? QVariant(true) : QVariant());
    else
        m_okButton->setDefault(isDefault);
}

void FramelessDialog::show()
{
    QDialog::show();
    m_titleBar->setMaximized(isMaximized());
}

void FramelessDialog::showMinimized()
{
    QDialog::showMinimized();
}

void FramelessDialog::showMaximized()
{
    QDialog::showMaximized();
    m_titleBar->setMaximized(true);
}

void FramelessDialog::showFullScreen()
{
    QDialog::showFullScreen();
}

void FramelessDialog::showNormal()
{
    QDialog::showNormal();
    m_titleBar->setMaximized(false);
}

void FramelessDialog::setFollowApplicationPalette(bool follow)
{
    DialogBodyPalette::setFollowApplicationPalette(follow);
}

bool FramelessDialog::followsApplicationPalette()
{
    return DialogBodyPalette::followsApplicationPalette();
}

void FramelessDialog::swithMaxNormal()
{
    if (isMaximized()) {
        QDialog::showNormal();
        m_titleBar->setMaximized(false);
    } else {
        QDialog::showMaximized();
        m_titleBar->setMaximized(true);
    }
}

void FramelessDialog::open()
{
    QDialog::open();
}

int FramelessDialog::exec()
{
    return QDialog::exec();
}

void FramelessDialog::reTranslateUI()
{
}

void FramelessDialog::paintEvent(QPaintEvent *event)
{
    Q_D(FramelessDialog);
    if (d->shadowBorder && shadowShown(this))
        drawShadowBorder(event);
    else
        drawSolidBorder(event);
}

void FramelessDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // The content may have come after the bar was built or hidden.
    ownButtonsLastInFocusChain(this, m_bottomBar, {m_okButton, m_cancelButton, m_applyButton});
    if (m_bottomBar->isHidden())
        contentTakesTheDefault(this, m_bottomBar);
    if (DialogScreenRules *rules = DialogScreenRules::of(this))
        rules->placeAtShow();
}

void FramelessDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        reTranslateUI();
    // Maximised or restored by any means (the window manager, a key of the
    // desktop), the title bar offers the way back; the frame takes the
    // shadow's margin away or gives it back.
    if (event->type() == QEvent::WindowStateChange)
        m_titleBar->setMaximized(isMaximized());
}

void FramelessDialog::drawShadowBorder(QPaintEvent *event)
{
    BorderPainter::paint(this, BorderPainter::Border::Shadow, event ? event->region() : QRegion(rect()));
}

void FramelessDialog::drawSolidBorder(QPaintEvent *event)
{
    BorderPainter::paint(this, BorderPainter::Border::Solid, event ? event->region() : QRegion(rect()));
}

} // namespace Widgets
} // namespace HX
