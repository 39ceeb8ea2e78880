#ifndef HXWIDGETS_HXTABWIDGET_H
#define HXWIDGETS_HXTABWIDGET_H

#include "hxtabbar.h"
#include "hxwidgets_global.h"
#include "tabbarrd.h"

#include <QColor>
#include <QFrame>
#include <QIcon>

QT_BEGIN_NAMESPACE
class QStackedWidget;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

/// An HXTabBar above a QStackedWidget of pages; page i belongs to tab i and
/// the shown page is always the current tab's page, also across removing,
/// inserting and moving (dragging) tabs.
///
/// A close request closes the tab and takes its page out of the stack, except
/// for the last remaining tab; tabCloseRequested() is emitted in either case,
/// after the closing. Removed pages are not destroyed: they stay hidden
/// children of the page stack.
///
/// The page area is coloured by the style sheet
/// ".QWidget{background-color:#rrggbb;}" on the stack, which reaches only
/// widgets whose class is exactly QWidget.
///
/// The settings are properties too (tabBarType, tabMinWidth, tabMaxWidth,
/// tabsClosable, stackedWidgetColor, currentIndex, usesScrollButtons,
/// movable, autoHide, elideMode, iconSize).
class HXWIDGETS_EXPORT HXTabWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(HX::Widgets::HXTabBar::TabBarType tabBarType READ tabBarType WRITE setTabBarType NOTIFY tabBarTypeChanged)
    Q_PROPERTY(int tabMinWidth READ getTabMinWidth WRITE setTabMinWidth NOTIFY tabMinWidthChanged)
    Q_PROPERTY(int tabMaxWidth READ getTabMaxWidth WRITE setTabMaxWidth NOTIFY tabMaxWidthChanged)
    Q_PROPERTY(bool tabsClosable READ tabsClosable WRITE setTabsClosable NOTIFY tabsClosableChanged)
    Q_PROPERTY(QColor stackedWidgetColor READ stackedWidgetColor WRITE setStackedWidgetColor NOTIFY stackedWidgetColorChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(bool usesScrollButtons READ usesScrollButtons WRITE setUsesScrollButtons NOTIFY usesScrollButtonsChanged)
    Q_PROPERTY(bool movable READ isMovable WRITE setMovable)
    Q_PROPERTY(bool autoHide READ autoHide WRITE setAutoHide)
    Q_PROPERTY(Qt::TextElideMode elideMode READ elideMode WRITE setElideMode)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)
public:
    explicit HXTabWidget(QWidget *parent = nullptr);
    ~HXTabWidget() override;

    HXTabBar *getTabBar();
    QStackedWidget *getStackWidget();

    /// Fixes the size of the tab widget.
    void setWidgetSize(int w, int h);
    /// Colours the page area; white after construction.
    void setStackedWidgetColor(QColor color);
    QColor stackedWidgetColor() const;
    /// Applies the stored page-area colour to the stack again, replacing any
    /// style sheet set on it since.
    void setStackedWidgetBackground();
    /// "#rrggbb" for an opaque colour, "#aarrggbb" otherwise.
    QString fromColorToStr(QColor color);

    /// Appends \a widget as a page (re-parenting it into the stack) and makes
    /// its tab current. Returns the tab's index.
    int addTab(QWidget *widget, const QString &text);
    int addTab(QWidget *widget, const QIcon &icon, const QString &text);
    /// Inserts a page and its tab at \a index; like HXTabBar::insertTab() the
    /// *last* tab becomes current.
    int insertTab(int index, QWidget *widget, const QString &text);
    int insertTab(int index, QWidget *widget, const QIcon &icon, const QString &text);
    /// Removes the tab and its page, also the last one. The page is not
    /// destroyed.
    void removeTab(int index);

    /// Appends \a page as QTabWidget::addTab() does: the current tab stays
    /// current (the first page becomes current). The tab is captioned with
    /// the page's window title, or its object name while the title is
    /// empty, and keeps following both. This is the page method of forms
    /// made in Designer: uic's code creates each page, sets its object name,
    /// adds it here and sets its window title afterwards. An index given to
    /// setCurrentIndex() before its page existed, as uic's code does, is
    /// applied when the page arrives. Returns the tab's index, or -1 for a
    /// null page. Invokable, since QUiLoader and Designer call it by name.
    Q_INVOKABLE int addPage(QWidget *page);
    /// As addPage(), at \a index.
    Q_INVOKABLE int insertPage(int index, QWidget *page);

    QWidget *currentWidget() const;
    QWidget *widget(int index) const;
    int indexOf(QWidget *widget) const;
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget *widget);

    /// The getters of the closable flag, the scroll-button flag and the bar
    /// type answer the values stored here by these setters, even if the tab
    /// bar's own settings were changed since through getTabBar().
    void setTabsClosable(bool closable);
    bool tabsClosable() const;
    void setUsesScrollButtons(bool b);
    bool usesScrollButtons() const;
    void setTabBarType(TabBarRd::TabBarType type);
    void setTabBarType(HXTabBar::TabBarType type);
    TabBarRd::TabBarType getTabBarType() const;
    /// getTabBarType() as the property's type.
    HXTabBar::TabBarType tabBarType() const;
    /// The minimum width of the whole strip, not of each tab.
    void setTabMinWidth(int w);
    int getTabMinWidth() const;
    /// The maximum width of the whole strip. A negative \a w is ignored. The
    /// value stored here is not changed when resizing caps the strip at the
    /// tab widget's width.
    void setTabMaxWidth(int w);
    int getTabMaxWidth() const;

    /// Sets the tab's text, and as its tool tip the same text when it does
    /// not fit the tab as it is now (less 20 pixels for the close button when
    /// tabs are closable); otherwise clears the tool tip.
    void setTabText(int index, const QString &text);

    // Forwarded unchanged to the tab bar.
    bool isTabEnabled(int index) const;
    void setTabEnabled(int index, bool enabled);
    QString tabText(int index) const;
    QIcon tabIcon(int index) const;
    void setTabIcon(int index, const QIcon &icon);
    void setTabToolTip(int index, const QString &tip);
    QString tabToolTip(int index) const;
    int currentIndex() const;
    int count() const;
    bool autoHide() const;
    void setAutoHide(bool hide);
    bool isMovable() const;
    void setMovable(bool movable);
    Qt::TextElideMode elideMode() const;
    void setElideMode(Qt::TextElideMode mode);
    QSize iconSize() const;
    void setIconSize(const QSize &size);
    void setTabData(int index, const QVariant &data);
    QVariant tabData(int index) const;

Q_SIGNALS:
    /// The current tab changed; its page is already shown.
    void currentChanged(int index);
    /// A tab's close button was clicked; emitted after the tab was closed, or
    /// not closed because it was the only one.
    void tabCloseRequested(int index);
    // The stored settings changed through their setters.
    void tabBarTypeChanged(HX::Widgets::HXTabBar::TabBarType type);
    void tabMinWidthChanged(int width);
    void tabMaxWidthChanged(int width);
    void tabsClosableChanged(bool closable);
    void usesScrollButtonsChanged(bool uses);
    void stackedWidgetColorChanged(const QColor &color);

public Q_SLOTS:
    /// Shows page \a index.
    void slot_currentShow(int index);
    /// Closes tab \a index and takes out its page, unless it is the only tab.
    void slot_tabCloseRequested(int index);

    /// The strip above the page, left out while the strip is hidden, and the
    /// largest page, as they are now even before the widget was first shown.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    /// Caps the strip's maximum width at the new width of the tab widget.
    void resizeEvent(QResizeEvent *event) override;
    /// Ctrl+Tab and Ctrl+PageDown go to the next enabled tab, Ctrl+Shift+Tab
    /// and Ctrl+PageUp to the previous one, wrapping round at the ends.
    void keyPressEvent(QKeyEvent *event) override;

private:
    Q_DISABLE_COPY(HXTabWidget)
    void creatUi();
    void connectFun();
    void removeTabAndPage(int index);
    void movePage(int from, int to);
    void showCurrentTabPage();
    void refreshHintsWhileHidden() const;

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

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_HXTABWIDGET_H
