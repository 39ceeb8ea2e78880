// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_HXTABWIDGET_H
#define HXWIDGETS_HXTABWIDGET_H

#include "hxtabbar.h"
#include "hxwidgets_global.h"
#include "tabbarrd.h"

#include <QColor>
#include <QFrame>
#include <QIcon>

#include <memory>

QT_BEGIN_NAMESPACE
class QStackedWidget;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

class HXTabWidgetPrivate;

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
///
/// \image html light-tabs.png "light theme"
/// \image html dark-tabs.png "dark theme"
/// \image html none-tabs.png "no theme"
///
/// The gallery's page of tabs uses it: \ref gallery/pages/tabspage.cpp.
class HXWIDGETS_EXPORT HXTabWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(
        HX::Widgets::HXTabBar::TabBarType tabBarType READ tabBarType WRITE setTabBarType NOTIFY tabBarTypeChanged)
    Q_PROPERTY(int tabMinWidth READ getTabMinWidth WRITE setTabMinWidth NOTIFY tabMinWidthChanged)
    Q_PROPERTY(int tabMaxWidth READ getTabMaxWidth WRITE setTabMaxWidth NOTIFY tabMaxWidthChanged)
    Q_PROPERTY(bool tabsClosable READ tabsClosable WRITE setTabsClosable NOTIFY tabsClosableChanged)
    Q_PROPERTY(QColor stackedWidgetColor READ stackedWidgetColor WRITE setStackedWidgetColor NOTIFY
                   stackedWidgetColorChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(
        bool usesScrollButtons READ usesScrollButtons WRITE setUsesScrollButtons NOTIFY usesScrollButtonsChanged)
    Q_PROPERTY(bool movable READ isMovable WRITE setMovable)
    Q_PROPERTY(bool autoHide READ autoHide WRITE setAutoHide)
    Q_PROPERTY(Qt::TextElideMode elideMode READ elideMode WRITE setElideMode)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)
public:
    /// An empty tab widget with a white page area.
    explicit HXTabWidget(QWidget *parent = nullptr);
    ~HXTabWidget() override;

    /// The tab bar above the pages.
    HXTabBar *getTabBar();
    /// The stack of pages. Changing it directly bypasses the tab widget,
    /// which then no longer keeps tabs and pages in step.
    QStackedWidget *getStackWidget();

    /// Fixes the size of the tab widget.
    void setWidgetSize(int w, int h);
    /// Colours the page area; white after construction.
    void setStackedWidgetColor(QColor color);
    /// The page-area colour last set; white at first.
    QColor stackedWidgetColor() const;
    /// Applies the stored page-area colour to the stack again, replacing any
    /// style sheet set on it since.
    void setStackedWidgetBackground();
    /// "#rrggbb" for an opaque colour, "#aarrggbb" otherwise.
    QString fromColorToStr(QColor color);

    /// Appends \a widget as a page (re-parenting it into the stack) and makes
    /// its tab current. Returns the tab's index.
    int addTab(QWidget *widget, const QString &text);
    /// As addTab(QWidget *, const QString &), with an icon.
    int addTab(QWidget *widget, const QIcon &icon, const QString &text);
    /// Inserts a page and its tab at \a index; like HXTabBar::insertTab() the
    /// *last* tab becomes current.
    int insertTab(int index, QWidget *widget, const QString &text);
    /// As insertTab(int, QWidget *, const QString &), with an icon.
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

    /// The current tab's page, or null without tabs.
    QWidget *currentWidget() const;
    /// The page of tab \a index, or null.
    QWidget *widget(int index) const;
    /// The tab index of page \a widget, or -1.
    int indexOf(QWidget *widget) const;
    /// Makes tab \a index current and shows its page. An index beyond the
    /// tabs is kept for the page an addPage() call brings later.
    void setCurrentIndex(int index);
    /// Makes the tab of page \a widget current; a widget that is no page
    /// changes nothing (QStackedWidget logs a warning).
    void setCurrentWidget(QWidget *widget);

    /// The getters of the closable flag, the scroll-button flag and the bar
    /// type answer the values stored here by these setters, even if the tab
    /// bar's own settings were changed since through getTabBar().
    void setTabsClosable(bool closable);
    /// Whether tabs have close buttons, as last set here.
    bool tabsClosable() const;
    /// Whether the tab bar shows scroll buttons when its tabs do not fit.
    void setUsesScrollButtons(bool b);
    /// The scroll-button setting last set here.
    bool usesScrollButtons() const;
    /// Sets the tab bar's type; see HXTabBar::setTabBarType().
    void setTabBarType(TabBarRd::TabBarType type);
    /// As setTabBarType(TabBarRd::TabBarType).
    void setTabBarType(HXTabBar::TabBarType type);
    /// The bar type last set here; eDefault at first.
    TabBarRd::TabBarType getTabBarType() const;
    /// getTabBarType() as the property's type.
    HXTabBar::TabBarType tabBarType() const;
    /// The minimum width of the whole strip, not of each tab.
    void setTabMinWidth(int w);
    /// The strip's minimum width last set; 0 at first.
    int getTabMinWidth() const;
    /// The maximum width of the whole strip. A negative \a w is ignored. The
    /// value stored here is not changed when resizing caps the strip at the
    /// tab widget's width.
    void setTabMaxWidth(int w);
    /// The strip's maximum width last set here; 0 at first.
    int getTabMaxWidth() const;

    /// Sets the tab's text, and as its tool tip the same text when it does
    /// not fit the tab as it is now (less 20 pixels for the close button when
    /// tabs are closable); otherwise clears the tool tip.
    void setTabText(int index, const QString &text);

    /// Enables or disables tab \a index and its page: a disabled tab cannot
    /// be chosen by a click or by Ctrl+Tab, and its page takes no input even
    /// when shown another way.
    void setTabEnabled(int index, bool enabled);

    /// Calls the HXTabBar function of the same name, which behaves as QTabBar's.
    ///@{
    bool isTabEnabled(int index) const;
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
    ///@}

Q_SIGNALS:
    /// The current tab changed; its page is already shown.
    void currentChanged(int index);
    /// A tab's close button was clicked; emitted after the tab was closed, or
    /// not closed because it was the only one.
    void tabCloseRequested(int index);
    /// The setting of the same name, stored here, changed through its setter.
    ///@{
    void tabBarTypeChanged(HX::Widgets::HXTabBar::TabBarType type);
    void tabMinWidthChanged(int width);
    void tabMaxWidthChanged(int width);
    void tabsClosableChanged(bool closable);
    void usesScrollButtonsChanged(bool uses);
    void stackedWidgetColorChanged(const QColor &color);
    ///@}

public Q_SLOTS:
    /// Shows page \a index.
    void slot_currentShow(int index);
    /// Closes tab \a index and takes out its page, unless it is the only tab.
    void slot_tabCloseRequested(int index);

    /// The strip above the page, left out while the strip is hidden, and the
    /// largest page, as they are now even before the widget was first shown.
    QSize sizeHint() const override;
    /// As sizeHint(), from the minimum size hints of the strip and the pages.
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

    std::unique_ptr<HXTabWidgetPrivate> d;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_HXTABWIDGET_H
