// SPDX-License-Identifier: MIT
#include "hxtabwidget.h"

#include "hxtabbar.h"
#include "literaltooltip_p.h"
#include "tabbarrd.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QVariant>

namespace HX {
namespace Widgets {

class HXTabWidgetPrivate
{
public:
    HXTabBar *m_tabBar = nullptr;
    QStackedWidget *m_stackWidget = nullptr;
    QColor m_stackColor;
    int m_tabMaxWidth = 0;
    int m_tabMinWidth = 0;
    TabBarRd::TabBarType m_barType = TabBarRd::eDefault;
    bool m_tabsClosable = false;
    bool m_usesScrollButtons = false;
    int m_closeButtonAllowance = 0;
    // Set while the widget itself takes pages out of the stack.
    bool m_movingPages = false;
    // Keeps the tabs of addPage() pages captioned with their titles.
    QObject *m_pageTitles = nullptr;
    // An index set before its page was added through addPage().
    int m_pendingCurrentIndex = -1;
};

HXTabWidget::HXTabWidget(QWidget *parent)
    : QFrame(parent)
    , d(new HXTabWidgetPrivate)
{
    creatUi();
    connectFun();
}

HXTabWidget::~HXTabWidget()
{
    // The children outlive the private part: QWidget's destructor deletes
    // them afterwards, and nothing they signal then may reach this widget.
    disconnect(d->m_stackWidget, nullptr, this, nullptr);
    disconnect(d->m_tabBar, nullptr, this, nullptr);
    disconnect(d->m_tabBar->getTabBar(), nullptr, this, nullptr);
    delete d->m_pageTitles;
}

void HXTabWidget::creatUi()
{
    d->m_closeButtonAllowance = 20;

    d->m_tabBar = new HXTabBar(this);
    d->m_stackWidget = new QStackedWidget(this);
    d->m_usesScrollButtons = d->m_tabBar->usesScrollButtons();

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(d->m_tabBar);
    column->addWidget(d->m_stackWidget);
    setLayout(column);

    d->m_stackColor = QColor(255, 255, 255, 255);
    setStackedWidgetBackground();
}

void HXTabWidget::connectFun()
{
    // Order matters: on each signal the page stack follows first, then the
    // signal is relayed, so receivers of the relay see the page in place.
    connect(d->m_tabBar, SIGNAL(currentChanged(int)), this, SLOT(slot_currentShow(int)));
    connect(d->m_tabBar, &HXTabBar::currentChanged, this, &HXTabWidget::currentChanged);
    connect(d->m_tabBar, SIGNAL(tabCloseRequested(int)), this, SLOT(slot_tabCloseRequested(int)));
    connect(d->m_tabBar, &HXTabBar::tabCloseRequested, this, &HXTabWidget::tabCloseRequested);

    // A tab dragged to a new place takes its page along.
    connect(d->m_tabBar->getTabBar(), &QTabBar::tabMoved, this, &HXTabWidget::movePage);

    // A page its owner destroys leaves the stack by itself; its tab goes with
    // it, or every later tab would show its neighbour's page.
    connect(d->m_stackWidget, &QStackedWidget::widgetRemoved, this, [this](int index) {
        TabBarRd *strip = d->m_tabBar->getTabBar();
        if (d->m_movingPages || index < 0 || index >= strip->count() || strip->count() <= d->m_stackWidget->count())
            return;
        strip->removeTab(index);
        showCurrentTabPage();
    });
}

HXTabBar *HXTabWidget::getTabBar()
{
    return d->m_tabBar;
}

QStackedWidget *HXTabWidget::getStackWidget()
{
    return d->m_stackWidget;
}

void HXTabWidget::setWidgetSize(int w, int h)
{
    setFixedSize(w, h);
}

void HXTabWidget::setStackedWidgetColor(QColor color)
{
    const bool changed = d->m_stackColor != color;
    d->m_stackColor = color;
    setStackedWidgetBackground();
    if (changed)
        Q_EMIT stackedWidgetColorChanged(color);
}

QColor HXTabWidget::stackedWidgetColor() const
{
    return d->m_stackColor;
}

void HXTabWidget::setStackedWidgetBackground()
{
    // A second style sheet given to a stack that was never polished does
    // not reach its pages (they keep the first colour, white from the
    // constructor); polished first, the stack repolishes them.
    d->m_stackWidget->ensurePolished();
    d->m_stackWidget->setStyleSheet(QLatin1String(".QWidget{background-color:") + fromColorToStr(d->m_stackColor)
                                    + QLatin1String(";}"));
}

QString HXTabWidget::fromColorToStr(QColor color)
{
    return QVariant(color).toString();
}

int HXTabWidget::addTab(QWidget *widget, const QString &text)
{
    // A tab needs a page: the strip and the stack would go out of step.
    if (!widget)
        return -1;
    d->m_stackWidget->addWidget(widget);
    const int index = d->m_tabBar->addTab(text);
    showCurrentTabPage();
    return index;
}

int HXTabWidget::addTab(QWidget *widget, const QIcon &icon, const QString &text)
{
    if (!widget)
        return -1;
    d->m_stackWidget->addWidget(widget);
    const int index = d->m_tabBar->addTab(icon, text);
    showCurrentTabPage();
    return index;
}

int HXTabWidget::insertTab(int index, QWidget *widget, const QString &text)
{
    if (!widget)
        return -1;
    d->m_stackWidget->insertWidget(index, widget);
    const int inserted = d->m_tabBar->insertTab(index, text);
    showCurrentTabPage();
    return inserted;
}

int HXTabWidget::insertTab(int index, QWidget *widget, const QIcon &icon, const QString &text)
{
    if (!widget)
        return -1;
    d->m_stackWidget->insertWidget(index, widget);
    const int inserted = d->m_tabBar->insertTab(index, icon, text);
    showCurrentTabPage();
    return inserted;
}

namespace {

QString pageCaption(const QWidget *page)
{
    const QString title = page->windowTitle();
    return title.isEmpty() ? page->objectName() : title;
}

// Captions the tab of each page it watches with the page's title.
class PageTitleFollower : public QObject
{
public:
    explicit PageTitleFollower(HXTabWidget *tabs)
        : QObject(tabs)
        , m_tabs(tabs)
    {
    }

    void follow(QWidget *page)
    {
        page->removeEventFilter(this);
        page->installEventFilter(this);
        // Qt 6 refuses Qt::UniqueConnection for a lambda: a page added again
        // drops its old connection instead.
        disconnect(page, &QObject::objectNameChanged, this, nullptr);
        connect(page, &QObject::objectNameChanged, this, [this, page] { refresh(page); });
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowTitleChange)
            refresh(static_cast<QWidget *>(watched));
        return false;
    }

private:
    void refresh(QWidget *page)
    {
        // A page taken out again keeps its filter but has no tab to caption.
        const int index = m_tabs->indexOf(page);
        if (index >= 0)
            m_tabs->setTabText(index, pageCaption(page));
    }

    HXTabWidget *m_tabs;
};

} // namespace

int HXTabWidget::addPage(QWidget *page)
{
    return insertPage(count(), page);
}

int HXTabWidget::insertPage(int index, QWidget *page)
{
    if (!page)
        return -1;
    const int current = currentIndex();
    int inserted = -1;
    {
        // insertTab() makes the last tab current; put the current one back
        // without announcing a change that did not happen.
        const QSignalBlocker quiet(current >= 0 ? this : nullptr);
        const QString caption = pageCaption(page);
        inserted = insertTab(index < 0 ? count() : index, page, caption);
        if (inserted < 0)
            return inserted;
        // Again through setTabText(), which gives a caption that does not fit
        // its tab a tool tip.
        setTabText(inserted, caption);
        if (current >= 0) {
            const int pending = d->m_pendingCurrentIndex;
            setCurrentIndex(current + (inserted <= current ? 1 : 0));
            d->m_pendingCurrentIndex = pending;
        }
    }
    if (!d->m_pageTitles)
        d->m_pageTitles = new PageTitleFollower(this);
    static_cast<PageTitleFollower *>(d->m_pageTitles)->follow(page);
    if (d->m_pendingCurrentIndex >= 0 && d->m_pendingCurrentIndex < count())
        setCurrentIndex(d->m_pendingCurrentIndex);
    return inserted;
}

void HXTabWidget::removeTab(int index)
{
    removeTabAndPage(index);
}

void HXTabWidget::removeTabAndPage(int index)
{
    TabBarRd *strip = d->m_tabBar->getTabBar();
    if (index < 0 || index >= strip->count())
        return;
    // The page leaves the stack before the tab leaves the strip: the strip's
    // currentChanged() during removeTab() then finds the stack already
    // renumbered like the strip, so the page it shows is the new current
    // tab's, even when a tab before the current one goes.
    if (QWidget *page = d->m_stackWidget->widget(index)) {
        d->m_movingPages = true;
        d->m_stackWidget->removeWidget(page);
        d->m_movingPages = false;
    }
    strip->removeTab(index);
    showCurrentTabPage();
}

void HXTabWidget::movePage(int from, int to)
{
    QWidget *page = d->m_stackWidget->widget(from);
    if (!page || from == to)
        return;
    d->m_movingPages = true;
    d->m_stackWidget->removeWidget(page);
    d->m_movingPages = false;
    d->m_stackWidget->insertWidget(to, page);
    showCurrentTabPage();
}

void HXTabWidget::showCurrentTabPage()
{
    const int current = d->m_tabBar->currentIndex();
    if (current >= 0 && current < d->m_stackWidget->count())
        d->m_stackWidget->setCurrentIndex(current);
}

QWidget *HXTabWidget::currentWidget() const
{
    return d->m_stackWidget->widget(d->m_tabBar->currentIndex());
}

QWidget *HXTabWidget::widget(int index) const
{
    return d->m_stackWidget->widget(index);
}

int HXTabWidget::indexOf(QWidget *widget) const
{
    return d->m_stackWidget->indexOf(widget);
}

void HXTabWidget::setCurrentIndex(int index)
{
    d->m_pendingCurrentIndex = index >= count() ? index : -1;
    d->m_tabBar->setCurrentIndex(index);
    d->m_stackWidget->setCurrentIndex(index);
}

void HXTabWidget::setCurrentWidget(QWidget *widget)
{
    d->m_stackWidget->setCurrentWidget(widget);
    d->m_tabBar->setCurrentIndex(d->m_stackWidget->indexOf(widget));
}

void HXTabWidget::setTabsClosable(bool closable)
{
    const bool changed = d->m_tabsClosable != closable;
    d->m_tabsClosable = closable;
    d->m_tabBar->setTabsClosable(closable);
    if (changed)
        Q_EMIT tabsClosableChanged(closable);
}

bool HXTabWidget::tabsClosable() const
{
    return d->m_tabsClosable;
}

void HXTabWidget::setUsesScrollButtons(bool b)
{
    const bool changed = d->m_usesScrollButtons != b;
    d->m_usesScrollButtons = b;
    d->m_tabBar->setUsesScrollButtons(b);
    if (changed)
        Q_EMIT usesScrollButtonsChanged(b);
}

bool HXTabWidget::usesScrollButtons() const
{
    return d->m_usesScrollButtons;
}

void HXTabWidget::setTabBarType(TabBarRd::TabBarType type)
{
    const bool changed = d->m_barType != type;
    d->m_barType = type;
    d->m_tabBar->setTabBarType(type);
    if (changed)
        Q_EMIT tabBarTypeChanged(HXTabBar::TabBarType(type));
}

void HXTabWidget::setTabBarType(HXTabBar::TabBarType type)
{
    setTabBarType(TabBarRd::TabBarType(type));
}

TabBarRd::TabBarType HXTabWidget::getTabBarType() const
{
    return d->m_barType;
}

HXTabBar::TabBarType HXTabWidget::tabBarType() const
{
    return HXTabBar::TabBarType(d->m_barType);
}

void HXTabWidget::setTabMinWidth(int w)
{
    const bool changed = d->m_tabMinWidth != w;
    d->m_tabMinWidth = w;
    d->m_tabBar->setTabMinWidth(w);
    if (changed)
        Q_EMIT tabMinWidthChanged(w);
}

int HXTabWidget::getTabMinWidth() const
{
    return d->m_tabMinWidth;
}

void HXTabWidget::setTabMaxWidth(int w)
{
    if (w < 0)
        return;
    const bool changed = d->m_tabMaxWidth != w;
    d->m_tabMaxWidth = w;
    d->m_tabBar->setTabMaxWidth(w);
    if (changed)
        Q_EMIT tabMaxWidthChanged(w);
}

int HXTabWidget::getTabMaxWidth() const
{
    return d->m_tabMaxWidth;
}

void HXTabWidget::setTabText(int index, const QString &text)
{
    const int textWidth = QFontMetrics(font()).horizontalAdvance(text);
    int room = d->m_tabBar->getTabBar()->tabRect(index).width();
    if (d->m_tabsClosable)
        room -= d->m_closeButtonAllowance;
    d->m_tabBar->getTabBar()->setTabToolTip(index, room < textWidth ? literalToolTip(text) : QString());
    d->m_tabBar->setTabText(index, text);
}

void HXTabWidget::slot_currentShow(int index)
{
    d->m_stackWidget->setCurrentIndex(index);
}

void HXTabWidget::slot_tabCloseRequested(int index)
{
    if (d->m_tabBar->getTabBar()->count() <= 1)
        return;
    removeTabAndPage(index);
}

void HXTabWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    d->m_tabBar->setTabMaxWidth(event->size().width());
}

void HXTabWidget::setTabEnabled(int index, bool enabled)
{
    d->m_tabBar->setTabEnabled(index, enabled);
    // A disabled tab's page takes no input either, even when shown some
    // other way (setCurrentWidget on it, a page pulled out of the stack).
    if (QWidget *page = d->m_stackWidget->widget(index))
        page->setEnabled(enabled);
}

void HXTabWidget::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    int step = 0;
    if (control && (key == Qt::Key_Tab || key == Qt::Key_Backtab))
        step = (key == Qt::Key_Backtab || shift) ? -1 : 1;
    else if (control && key == Qt::Key_PageDown)
        step = 1;
    else if (control && key == Qt::Key_PageUp)
        step = -1;
    const int total = count();
    if (!step || total < 2) {
        QFrame::keyPressEvent(event);
        return;
    }
    const int current = currentIndex();
    for (int i = 1; i < total; ++i) {
        const int candidate = ((current + step * i) % total + total) % total;
        if (isTabEnabled(candidate) && d->m_tabBar->getTabBar()->isTabVisible(candidate)) {
            setCurrentIndex(candidate);
            break;
        }
    }
    event->accept();
}

void HXTabWidget::refreshHintsWhileHidden() const
{
    // Until the widget is first shown, a change of the strip (tabs added,
    // renamed, a new icon size) or of the pages reaches none of the layouts
    // above it, and they answer with the sizes they cached earlier. Shown,
    // the layouts hear of every change themselves. The bar refreshes its own
    // row when asked.
    if (isVisible())
        return;
    d->m_tabBar->updateGeometry();
    d->m_stackWidget->updateGeometry();
    if (QLayout *column = layout())
        column->invalidate();
}

QSize HXTabWidget::sizeHint() const
{
    refreshHintsWhileHidden();
    return QFrame::sizeHint();
}

QSize HXTabWidget::minimumSizeHint() const
{
    refreshHintsWhileHidden();
    return QFrame::minimumSizeHint();
}

bool HXTabWidget::isTabEnabled(int index) const
{
    return d->m_tabBar->isTabEnabled(index);
}
QString HXTabWidget::tabText(int index) const
{
    return d->m_tabBar->tabText(index);
}
QIcon HXTabWidget::tabIcon(int index) const
{
    return d->m_tabBar->tabIcon(index);
}
void HXTabWidget::setTabIcon(int index, const QIcon &icon)
{
    d->m_tabBar->setTabIcon(index, icon);
}
void HXTabWidget::setTabToolTip(int index, const QString &tip)
{
    d->m_tabBar->setTabToolTip(index, tip);
}
QString HXTabWidget::tabToolTip(int index) const
{
    return d->m_tabBar->tabToolTip(index);
}
int HXTabWidget::currentIndex() const
{
    return d->m_tabBar->currentIndex();
}
int HXTabWidget::count() const
{
    return d->m_tabBar->count();
}
bool HXTabWidget::autoHide() const
{
    return d->m_tabBar->autoHide();
}
void HXTabWidget::setAutoHide(bool hide)
{
    d->m_tabBar->setAutoHide(hide);
}
bool HXTabWidget::isMovable() const
{
    return d->m_tabBar->isMovable();
}
void HXTabWidget::setMovable(bool movable)
{
    d->m_tabBar->setMovable(movable);
}
Qt::TextElideMode HXTabWidget::elideMode() const
{
    return d->m_tabBar->elideMode();
}
void HXTabWidget::setElideMode(Qt::TextElideMode mode)
{
    d->m_tabBar->setElideMode(mode);
}
QSize HXTabWidget::iconSize() const
{
    return d->m_tabBar->iconSize();
}
void HXTabWidget::setIconSize(const QSize &size)
{
    d->m_tabBar->setIconSize(size);
}
void HXTabWidget::setTabData(int index, const QVariant &data)
{
    d->m_tabBar->setTabData(index, data);
}
QVariant HXTabWidget::tabData(int index) const
{
    return d->m_tabBar->tabData(index);
}

} // namespace Widgets
} // namespace HX
