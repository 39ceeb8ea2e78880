// SPDX-License-Identifier: MIT
#include "framelesswindow.h"

#include "framecontroller_p.h"

#include "platform_p.h"
#include "titlebar.h"
#include "toolbutton.h"
#include "windowalpha_p.h"
#include "windowcaption_p.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>
#include <QVariant>
#include <QWindow>

namespace HX {
namespace Widgets {

// Keeps the title bar on the window's top edge, over the top contents margin
// that QMainWindow's layout leaves free above the menu bar, the tool bars,
// the docks, the central widget and the status bar.
class TitleBarPlacement : public QObject
{
public:
    TitleBarPlacement(QWidget *window, TitleBar *bar)
        : QObject(window)
        , m_window(window)
        , m_bar(bar)
    {
        window->installEventFilter(this);
        bar->installEventFilter(this);
    }

    void setShown(bool shown)
    {
        m_shown = shown;
        m_bar->setVisible(shown);
        place();
    }
    bool isShown() const { return m_shown; }

    void place()
    {
        const int top = m_shown ? m_bar->height() : 0;
        const QMargins margins = m_window->contentsMargins();
        if (margins.top() != top)
            m_window->setContentsMargins(margins.left(), top, margins.right(), margins.bottom());
        if (m_shown) {
            m_bar->setGeometry(0, 0, m_window->width(), m_bar->height());
            m_bar->raise();
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The window's size, and the bar's height (setTitleHeight(), a style
        // sheet), decide where everything below the bar starts.
        if ((watched == m_window && event->type() == QEvent::Resize)
            || (watched == m_bar && event->type() == QEvent::Resize
                && static_cast<QResizeEvent *>(event)->size().height()
                       != static_cast<QResizeEvent *>(event)->oldSize().height()))
            place();
        return false;
    }

private:
    QWidget *m_window;
    TitleBar *m_bar;
    bool m_shown = false;
};

struct FramelessWindowState
{
    TitleBar *titleBar = nullptr;
    TitleBarPlacement *placement = nullptr;
    // Moves the window from its title bar's free parts and any part of the
    // window that takes no mouse, and resizes it by its borders once allowed.
    FrameController *frame = nullptr;
    FrameSettings frameSettings;
    QFrame *container = nullptr;
    QWidget *centralWidget = nullptr;
    bool startMaximized = false;
};

namespace {

constexpr Qt::WindowFlags framelessFlags = Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                                           | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// Whether the style sheet gives \a widget a background or border: the
// style's widget primitive, drawn into a small probe, leaves it untouched
// when no rule does.
bool styleSheetPaints(const QWidget *widget)
{
    if (!widget->testAttribute(Qt::WA_StyleSheet))
        return false;
    QImage probe(16, 16, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        QStyleOption option;
        option.initFrom(widget);
        option.rect = probe.rect();
        widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
    }
    return qAlpha(probe.pixel(probe.width() / 2, probe.height() / 2)) != 0;
}

} // namespace

FramelessWindow::FramelessWindow(QWidget *parent)
    : FramelessWindow(false, parent)
{
}

FramelessWindow::FramelessWindow(bool startMaximized, QWidget *parent)
    : HX::Utils::AppMainWindow(parent)
    , d(new FramelessWindowState)
{
    d->startMaximized = startMaximized;
    createWidgets();
    createConnects();
    if (Platform *platform = Platform::instance())
        platform->followWindow(this);
}

FramelessWindow::~FramelessWindow() = default;

void FramelessWindow::createWidgets()
{
    setAttribute(Qt::WA_StyledBackground);
    // Translucent only where a compositor blends it; see paintEvent().
    new WindowAlpha(this, WindowAlpha::Opaque::NeedsBackground, [this] { update(); });
    if (!d->startMaximized)
        setWindowFlags(windowFlags() | framelessFlags);
    setContentsMargins(0, 0, 0, 0);
    // A child of the window itself, not of the central container: QMainWindow
    // lays out the menu bar, tool bars, docks and status bar around its
    // central widget, and all of them belong below the title bar. It shows
    // once setCentralWidget() asks for it.
    d->titleBar = new TitleBar(this);
    d->titleBar->hide();
    d->placement = new TitleBarPlacement(this, d->titleBar);

    d->frameSettings.resizable = false;
    FrameController::setTitleBarOf(this, d->titleBar);
    d->frame = new FrameController(this, &d->frameSettings, this);
    d->frame->setMovesFromAnywhere(true);
    // Its borders lie over the menu bar, the tool bars, the docks, the
    // central widget and the status bar: the frame takes presses there
    // before they do.
    d->frame->setBordersFirst(true);
    WindowCaption::follow(this, d->titleBar);
}

void FramelessWindow::createConnects()
{
    connect(d->titleBar, SIGNAL(closed()), this, SLOT(close()));
    connect(d->titleBar, SIGNAL(minimuned()), this, SLOT(showMinimized()));
    connect(d->titleBar, SIGNAL(maximumed()), this, SLOT(swithMaxNormal()));
    connect(d->titleBar, SIGNAL(normaled()), this, SLOT(swithMaxNormal()));
}

void FramelessWindow::setCentralWidget(QWidget *widget, bool withTitleBar)
{
    d->centralWidget = widget;
    auto *container = new QFrame(this);
    container->setProperty("isFramelessCentralWidget", true);

    auto *layout = new QVBoxLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    if (widget)
        layout->addWidget(widget);

    d->titleBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (widget)
        widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    container->setLayout(layout);
    d->container = container;
    QMainWindow::setCentralWidget(container);
    d->placement->setShown(withTitleBar);

    if (d->startMaximized) {
        move(0, 0);
        setWindowFlags(windowFlags() | framelessFlags);
        d->titleBar->setMaximized(true);
    }
}

void FramelessWindow::setCentralWidget(QWidget *widget)
{
    setCentralWidget(widget, true);
}

QWidget *FramelessWindow::centralWidget() const
{
    return d->centralWidget;
}

TitleBar *FramelessWindow::getTitleBar()
{
    return d->titleBar;
}

void FramelessWindow::setWindowTitle(const QString &title)
{
    // The native window carries it too: task bars, window lists and screen
    // readers name the window by it. The title bar follows the native title
    // (and shows it again here should the bar have been given another one).
    QWidget::setWindowTitle(title);
    d->titleBar->setTitle(WindowCaption::shown(this));
}

QString FramelessWindow::windowTitle() const
{
    return QWidget::windowTitle();
}

void FramelessWindow::setWindowIcon(const QIcon &icon)
{
    d->titleBar->setTitleButtonIcon(TitleBar::LogoButton, icon);
    QWidget::setWindowIcon(icon);
}

QIcon FramelessWindow::windowIcon() const
{
    return d->titleBar->titleButtonIcon(TitleBar::LogoButton);
}

void FramelessWindow::setCursorStyle(eDirection direction)
{
    switch (direction) {
    case eLeft:
    case eRight:
        setCursor(Qt::SizeHorCursor);
        break;
    case eTop:
    case eBottom:
        setCursor(Qt::SizeVerCursor);
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void FramelessWindow::swithMaxNormal()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

void FramelessWindow::setWindowResizable(bool resizable)
{
    d->frameSettings.resizable = resizable;
}

bool FramelessWindow::isWindowResizable() const
{
    return d->frameSettings.resizable;
}

void FramelessWindow::mousePressEvent(QMouseEvent *event)
{
    d->frame->mousePress(event);
    event->accept();
}

void FramelessWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (isMaximized()) {
        event->ignore();
        return;
    }
    if (d->frame->isPressed()) {
        d->frame->mouseMove(event);
        event->accept();
    }
}

void FramelessWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // A release of any button ends the drag.
    if (event->button() == Qt::LeftButton)
        d->frame->mouseRelease(event);
    else
        d->frame->cancelPress();
    d->titleBar->clearChecked();
    event->accept();
}

void FramelessWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The title bar's own hit test says where its free parts are, in either
    // layout direction and whatever buttons it shows.
    if (d->frame->inTitleArea(event->pos())) {
        d->titleBar->switchMaxMin();
        event->accept();
    } else {
        event->ignore();
    }
}

void FramelessWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
        break;
    case Qt::Key_F11:
        // Through the button, also while it is hidden, so that the bar's
        // state and the window's stay in step exactly as with a click.
        d->titleBar->titleButton(TitleBar::MaximizeButton)->click();
        break;
    default:
        break;
    }
}

void FramelessWindow::changeEvent(QEvent *event)
{
    AppMainWindow::changeEvent(event);
    // Maximised or restored by any means (the window manager, a key of the
    // desktop, showMaximized()), the bar offers the way back.
    if (event->type() == QEvent::WindowStateChange)
        d->titleBar->setMaximized(isMaximized());
}

void FramelessWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The window is translucent where a compositor runs, so that a style
    // sheet can shape it (round corners, a margin of shadow), but Qt does not
    // paint a translucent window's own style sheet background; left alone it
    // would be see-through. So the window paints its style sheet's
    // background itself, or, where neither its sheet nor its container's
    // paints anything, the palette's window colour.
    QPainter painter(this);
    if (styleSheetPaints(this)) {
        QStyleOption option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    } else if (!d->container || !styleSheetPaints(d->container)) {
        painter.fillRect(event->rect(), palette().brush(QPalette::Window));
    } else {
        // The container paints its own place, rounded or not; the menu bar,
        // tool bars, docks and status bar around it stand on the window.
        const QRegion around = QRegion(event->rect()) - QRegion(d->container->geometry());
        for (const QRect &rect : around)
            painter.fillRect(rect, palette().brush(QPalette::Window));
    }
}

void FramelessWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
}

} // namespace Widgets
} // namespace HX
