#include "hxtabwidget.h"

#include "hxtabbar.h"
#include "tabbarrd.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QVariant>

namespace HX {
namespace Widgets {

HXTabWidget::HXTabWidget(QWidget *parent)
    : QFrame(parent)
{
    creatUi();
    connectFun();
}

HXTabWidget::~HXTabWidget() = default;

void HXTabWidget::creatUi()
{
    m_closeButtonAllowance = 20;

    m_tabBar = new HXTabBar(this);
    m_stackWidget = new QStackedWidget(this);
    m_usesScrollButtons = m_tabBar->usesScrollButtons();

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_tabBar);
    column->addWidget(m_stackWidget);
    setLayout(column);

    m_stackColor = QColor(255, 255, 255, 255);
    setStackedWidgetBackground();
}

void HXTabWidget::connectFun()
{
    // Order matters: on each signal the page stack follows first, then the
    // signal is relayed, so receivers of the relay see the page in place.
    connect(m_tabBar, SIGNAL(currentChanged(int)), this, SLOT(slot_currentShow(int)));
    connect(m_tabBar, &HXTabBar::currentChanged, this, &HXTabWidget::currentChanged);
    connect(m_tabBar, SIGNAL(tabCloseRequested(int)), this, SLOT(slot_tabCloseRequested(int)));
    connect(m_tabBar, &HXTabBar::tabCloseRequested, this, &HXTabWidget::tabCloseRequested);

    // A tab dragged to a new place takes its page along.
    connect(m_tabBar->getTabBar(), &QTabBar::tabMoved, this, &HXTabWidget::movePage);

    // A page its owner destroys leaves the stack by itself; its tab goes with
    // it, or every later tab would show its neighbour's page.
    connect(m_stackWidget, &QStackedWidget::widgetRemoved, this, [this](int index) {
        TabBarRd *strip = m_tabBar->getTabBar();
        if (m_movingPages || index < 0 || index >= strip->count() || strip->count() <= m_stackWidget->count())
            return;
        strip->removeTab(index);
        showCurrentTabPage();
    });
}

HXTabBar *HXTabWidget::getTabBar()
{
    return m_tabBar;
}

QStackedWidget *HXTabWidget::getStackWidget()
{
    return m_stackWidget;
}

void HXTabWidget::setWidgetSize(int w, int h)
{
    setFixedSize(w, h);
}

void HXTabWidget::setStackedWidgetColor(QColor color)
{
    const bool changed = m_stackColor != color;
    m_stackColor = color;
    setStackedWidgetBackground();
    if (changed)
        Q_EMIT stackedWidgetColorChanged(color);
}

QColor HXTabWidget::stackedWidgetColor() const
{
    return m_stackColor;
}

void HXTabWidget::setStackedWidgetBackground()
{
    // A second style sheet given to a stack that was never polished does
    // not reach its pages (they keep the first colour, white from the
    // constructor); polished first, the stack repolishes them.
    m_stackWidget->ensurePolished();
    m_stackWidget->setStyleSheet(QLatin1String(".QWidget{background-color:")
                                 + fromColorToStr(m_stackColor) + QLatin1String(";}"));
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
    m_stackWidget->addWidget(widget);
    const int index = m_tabBar->addTab(text);
    showCurrentTabPage();
    return index;
}

int HXTabWidget::addTab(QWidget *widget, const QIcon &icon, const QString &text)
{
    if (!widget)
        return -1;
    m_stackWidget->addWidget(widget);
    const int index = m_tabBar->addTab(icon, text);
    showCurrentTabPage();
    return index;
}

int HXTabWidget::insertTab(int index, QWidget *widget, const QString &text)
{
    if (!widget)
        return -1;
    m_stackWidget->insertWidget(index, widget);
    const int inserted = m_tabBar->insertTab(index, text);
    showCurrentTabPage();
    return inserted;
}

int HXTabWidget::insertTab(int index, QWidget *widget, const QIcon &icon, const QString &text)
{
    if (!widget)
        return -1;
    m_stackWidget->insertWidget(index, widget);
    const int inserted = m_tabBar->insertTab(index, icon, text);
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
            const int pending = m_pendingCurrentIndex;
            setCurrentIndex(current + (inserted <= current ? 1 : 0));
            m_pendingCurrentIndex = pending;
        }
    }
    if (!m_pageTitles)
        m_pageTitles = new PageTitleFollower(this);
    static_cast<PageTitleFollower *>(m_pageTitles)->follow(page);
    if (m_pendingCurrentIndex >= 0 && m_pendingCurrentIndex < count())
        setCurrentIndex(m_pendingCurrentIndex);
    return inserted;
}

void HXTabWidget::removeTab(int index)
{
    removeTabAndPage(index);
}

void HXTabWidget::removeTabAndPage(int index)
{
    TabBarRd *strip = m_tabBar->getTabBar();
    if (index < 0 || index >= strip->count())
        return;
    // The page leaves the stack before the tab leaves the strip: the strip's
    // currentChanged() during removeTab() then finds the stack already
    // renumbered like the strip, so the page it shows is the new current
    // tab's, even when a tab before the current one goes.
    if (QWidget *page = m_stackWidget->widget(index)) {
        m_movingPages = true;
        m_stackWidget->removeWidget(page);
        m_movingPages = false;
    }
    strip->removeTab(index);
    showCurrentTabPage();
}

void HXTabWidget::movePage(int from, int to)
{
    QWidget *page = m_stackWidget->widget(from);
    if (!page || from == to)
        return;
    m_movingPages = true;
    m_stackWidget->removeWidget(page);
    m_movingPages = false;
    m_stackWidget->insertWidget(to, page);
    showCurrentTabPage();
}

void HXTabWidget::showCurrentTabPage()
{
    const int current = m_tabBar->currentIndex();
    if (current >= 0 && current < m_stackWidget->count())
        m_stackWidget->setCurrentIndex(current);
}

QWidget *HXTabWidget::currentWidget() const
{
    return m_stackWidget->widget(m_tabBar->currentIndex());
}

QWidget *HXTabWidget::widget(int index) const
{
    return m_stackWidget->widget(index);
}

int HXTabWidget::indexOf(QWidget *widget) const
{
    return m_stackWidget->indexOf(widget);
}

void HXTabWidget::setCurrentIndex(int index)
{
    m_pendingCurrentIndex = index >= count() ? index : -1;
    m_tabBar->setCurrentIndex(index);
    m_stackWidget->setCurrentIndex(index);
}

void HXTabWidget::setCurrentWidget(QWidget *widget)
{
    m_stackWidget->setCurrentWidget(widget);
    m_tabBar->setCurrentIndex(m_stackWidget->indexOf(widget));
}

void HXTabWidget::setTabsClosable(bool closable)
{
    const bool changed = m_tabsClosable != closable;
    m_tabsClosable = closable;
    m_tabBar->setTabsClosable(closable);
    if (changed)
        Q_EMIT tabsClosableChanged(closable);
}

bool HXTabWidget::tabsClosable() const
{
    return m_tabsClosable;
}

void HXTabWidget::setUsesScrollButtons(bool b)
{
    const bool changed = m_usesScrollButtons != b;
    m_usesScrollButtons = b;
    m_tabBar->setUsesScrollButtons(b);
    if (changed)
        Q_EMIT usesScrollButtonsChanged(b);
}

bool HXTabWidget::usesScrollButtons() const
{
    return m_usesScrollButtons;
}

void HXTabWidget::setTabBarType(TabBarRd::TabBarType type)
{
    const bool changed = m_barType != type;
    m_barType = type;
    m_tabBar->setTabBarType(type);
    if (changed)
        Q_EMIT tabBarTypeChanged(HXTabBar::TabBarType(type));
}

void HXTabWidget::setTabBarType(HXTabBar::TabBarType type)
{
    setTabBarType(TabBarRd::TabBarType(type));
}

TabBarRd::TabBarType HXTabWidget::getTabBarType() const
{
    return m_barType;
}

HXTabBar::TabBarType HXTabWidget::tabBarType() const
{
    return HXTabBar::TabBarType(m_barType);
}

void HXTabWidget::setTabMinWidth(int w)
{
    const bool changed = m_tabMinWidth != w;
    m_tabMinWidth = w;
    m_tabBar->setTabMinWidth(w);
    if (changed)
        Q_EMIT tabMinWidthChanged(w);
}

int HXTabWidget::getTabMinWidth() const
{
    return m_tabMinWidth;
}

void HXTabWidget::setTabMaxWidth(int w)
{
    if (w < 0)
        return;
    const bool changed = m_tabMaxWidth != w;
    m_tabMaxWidth = w;
    m_tabBar->setTabMaxWidth(w);
    if (changed)
        Q_EMIT tabMaxWidthChanged(w);
}

int HXTabWidget::getTabMaxWidth() const
{
    return m_tabMaxWidth;
}

namespace {

// A tool tip is rendered as rich text when it looks like markup, while the
// tab shows its text literally: such a text is escaped and marked as rich
// text so that the tip shows the same characters as the tab.
QString literalToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

void HXTabWidget::setTabText(int index, const QString &text)
{
    const int textWidth = QFontMetrics(font()).horizontalAdvance(text);
    int room = m_tabBar->getTabBar()->tabRect(index).width();
    if (m_tabsClosable)
        room -= m_closeButtonAllowance;
    m_tabBar->getTabBar()->setTabToolTip(index, room < textWidth ? literalToolTip(text) : QString());
    m_tabBar->setTabText(index, text);
}

void HXTabWidget::slot_currentShow(int index)
{
    m_stackWidget->setCurrentIndex(index);
}

void HXTabWidget::slot_tabCloseRequested(int index)
{
    if (m_tabBar->getTabBar()->count() <= 1)
        return;
    removeTabAndPage(index);
}

void HXTabWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    m_tabBar->setTabMaxWidth(event->size().width());
}

void HXTabWidget::setTabEnabled(int index, bool enabled)
{
    m_tabBar->setTabEnabled(index, enabled);
    // A disabled tab's page takes no input either, even when shown some
    // other way (setCurrentWidget on it, a page pulled out of the stack).
    if (QWidget *page = m_stackWidget->widget(index))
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
        if (isTabEnabled(candidate) && m_tabBar->getTabBar()->isTabVisible(candidate)) {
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
    m_tabBar->updateGeometry();
    m_stackWidget->updateGeometry();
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

bool HXTabWidget::isTabEnabled(int index) const { return m_tabBar->isTabEnabled(index); }
QString HXTabWidget::tabText(int index) const { return m_tabBar->tabText(index); }
QIcon HXTabWidget::tabIcon(int index) const { return m_tabBar->tabIcon(index); }
void HXTabWidget::setTabIcon(int index, const QIcon &icon) { m_tabBar->setTabIcon(index, icon); }
void HXTabWidget::setTabToolTip(int index, const QString &tip) { m_tabBar->setTabToolTip(index, tip); }
QString HXTabWidget::tabToolTip(int index) const { return m_tabBar->tabToolTip(index); }
int HXTabWidget::currentIndex() const { return m_tabBar->currentIndex(); }
int HXTabWidget::count() const { return m_tabBar->count(); }
bool HXTabWidget::autoHide() const { return m_tabBar->autoHide(); }
void HXTabWidget::setAutoHide(bool hide) { m_tabBar->setAutoHide(hide); }
bool HXTabWidget::isMovable() const { return m_tabBar->isMovable(); }
void HXTabWidget::setMovable(bool movable) { m_tabBar->setMovable(movable); }
Qt::TextElideMode HXTabWidget::elideMode() const { return m_tabBar->elideMode(); }
void HXTabWidget::setElideMode(Qt::TextElideMode mode) { m_tabBar->setElideMode(mode); }
QSize HXTabWidget::iconSize() const { return m_tabBar->iconSize(); }
void HXTabWidget::setIconSize(const QSize &size) { m_tabBar->setIconSize(size); }
void HXTabWidget::setTabData(int index, const QVariant &data) { m_tabBar->setTabData(index, data); }
QVariant HXTabWidget::tabData(int index) const { return m_tabBar->tabData(index); }

} // namespace Widgets
} // namespace HX
