// SPDX-License-Identifier: MIT
// The widgets the plugin offers, and the page container of the tab widget.
#include "hxwidgetsdesignerplugin.h"

#include <HXWidgets/changednoticelineedit.h>
#include <HXWidgets/hxpushbutton.h>
#include <HXWidgets/hxtabbar.h>
#include <HXWidgets/hxtabwidget.h>
#include <HXWidgets/iplineedit.h>
#include <HXWidgets/stylesheetwidget.h>
#include <HXWidgets/titlebar.h>
#include <HXWidgets/toolbutton.h>

#include <QAction>
#include <QInputDialog>

#include <QtDesigner/QDesignerContainerExtension>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>
#include <QtDesigner/QExtensionManager>

using namespace HX::Widgets;

namespace {

// Describes the library's widgets to Qt Designer and gives the tab widget the extra editing
// support that a multi-page container needs. hxDesignerWidgets() builds one record per widget,
// each with a creation function made by factory(). hxRegisterDesignerExtensions() hands a single
// extension factory to Designer's extension manager, under two interface ids. When Designer asks
// for one of those interfaces on a live HXTabWidget, the factory returns either the page container
// or the context menu extension, and both work directly on that widget.
template<typename W>
std::function<QWidget *(QWidget *)> factory()
{
    // Captures nothing, so the returned function can be copied and kept freely. W needs a
    // constructor that takes the parent widget; with a parent, Qt's object tree deletes the new
    // widget.
    return [](QWidget *parent) -> QWidget * { return new W(parent); };
}

// Has to equal the className that entry() builds for "HXTabWidget" and the class named in domXml.
// With a different spelling hxRegisterDesignerExtensions() would return early and the tab widget
// would get no page editing.
const QString tabWidgetClass = QStringLiteral("HX::Widgets::HXTabWidget");

// Lets Designer add, insert, remove and switch the pages of an HXTabWidget.
class TabWidgetContainer : public QObject, public QDesignerContainerExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerContainerExtension)
public:
    // The extension belongs to the parent given by the factory, not to the tab widget it serves.
    TabWidgetContainer(HXTabWidget *tabs, QObject *parent)
        : QObject(parent)
        , m_tabs(tabs)
    {
    }

    // Adding and removing are allowed in every state, so even the last page may go; changeTitle()
    // therefore has to cope with a tab widget without pages.
    bool canAddWidget() const override { return true; }
    bool canRemove(int) const override { return true; }
    int count() const override { return m_tabs->count(); }
    QWidget *widget(int index) const override { return m_tabs->widget(index); }
    int currentIndex() const override { return m_tabs->currentIndex(); }
    void setCurrentIndex(int index) override { m_tabs->setCurrentIndex(index); }
    // The page methods that uic's code calls, so that a page looks the same
    // in Designer and at run time.
    void addWidget(QWidget *page) override { m_tabs->addPage(page); }
    // The index is passed on unchanged, so its range and the meaning of the end position are those
    // of insertPage().
    void insertWidget(int index, QWidget *page) override { m_tabs->insertPage(index, page); }
    void remove(int index) override { m_tabs->removeTab(index); }

private:
    // Not owned: the widget belongs to the form being edited.
    HXTabWidget *m_tabs;
};

// "Change Page Title..." in the tab widget's context menu. Designer's property
// editor offers no window title for a page, which is what its tab shows, so
// the title is set here, through the form's cursor: it is undoable and saved
// with the page, and uic's code sets it again at run time.
class TabWidgetTaskMenu : public QObject, public QDesignerTaskMenuExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)
public:
    // The action is a child of this object and goes away with it, so the menu extension needs no
    // destructor.
    TabWidgetTaskMenu(HXTabWidget *tabs, QObject *parent)
        : QObject(parent)
        , m_tabs(tabs)
        , m_changeTitle(new QAction(tr("Change Page Title..."), this))
    {
        connect(m_changeTitle, &QAction::triggered, this, &TabWidgetTaskMenu::changeTitle);
    }

    // The same action serves as the default edit action and as the only menu entry, so both ways
    // lead to changeTitle().
    QAction *preferredEditAction() const override { return m_changeTitle; }
    QList<QAction *> taskActions() const override { return {m_changeTitle}; }

private:
    void changeTitle()
    {
        // Works on the page in front: to rename another page, the user switches to its tab first.
        QWidget *page = m_tabs->currentWidget();
        if (!page)
            return;
        bool ok = false;
        const QString title = QInputDialog::getText(m_tabs, tr("Change Page Title"), tr("Title:"), QLineEdit::Normal,
                                                    page->windowTitle(), &ok);
        // The flag, not the text, tells Cancel from OK. An empty title confirmed with OK is a
        // valid answer and is written to the page.
        if (!ok)
            return;
        // The form is looked up from the tab widget through its parents. Outside a form there is
        // no cursor to record an undo step, so the property is set on the page directly.
        if (QDesignerFormWindowInterface *form = QDesignerFormWindowInterface::findFormWindow(m_tabs))
            form->cursor()->setWidgetProperty(page, QStringLiteral("windowTitle"), title);
        else
            page->setWindowTitle(title);
    }

    HXTabWidget *m_tabs;
    QAction *m_changeTitle;
};

// The base class keeps the extensions it has created for an object, so createExtension() runs when
// none exists yet for that object and interface id.
class TabWidgetExtensionFactory : public QExtensionFactory
{
    Q_OBJECT
public:
    explicit TabWidgetExtensionFactory(QExtensionManager *parent)
        : QExtensionFactory(parent)
    {
    }

protected:
    QObject *createExtension(QObject *object, const QString &iid, QObject *parent) const override
    {
        // The manager may ask about objects of other classes; the cast filters them out, whatever
        // interface is wanted.
        auto *tabs = qobject_cast<HXTabWidget *>(object);
        if (!tabs)
            return nullptr;
        // The ids compared here must be the ones the factory is registered under in
        // hxRegisterDesignerExtensions(); a further extension needs a branch here and a
        // registration there.
        if (iid == Q_TYPEID(QDesignerContainerExtension))
            return new TabWidgetContainer(tabs, parent);
        if (iid == Q_TYPEID(QDesignerTaskMenuExtension))
            return new TabWidgetTaskMenu(tabs, parent);
        // Null tells the manager that this factory has nothing to offer for the requested
        // interface.
        return nullptr;
    }
};

} // namespace

// The order of the entries matters in one place: HXTabWidget must stay last, because its domXml is
// set through widgets.back().
std::vector<HXDesignerWidget> hxDesignerWidgets()
{
    const QString inc = QStringLiteral("HXWidgets/%1");
    const QString icon = QStringLiteral(":/hxwidgets/designer/%1.png");
    // One base name yields both paths: "iplineedit" becomes the include HXWidgets/iplineedit.h and
    // the icon :/hxwidgets/designer/iplineedit.png. A new widget therefore needs its header and
    // its icon named alike.
    auto entry = [&](const char *cls, const char *file, const char *toolTip, const char *whatsThis, bool container,
                     std::function<QWidget *(QWidget *)> create) {
        HXDesignerWidget widget;
        widget.className = QStringLiteral("HX::Widgets::") + QLatin1String(cls);
        widget.includeFile = inc.arg(QLatin1String(file) + QLatin1String(".h"));
        // The texts are read as Latin-1, so the literals below should keep to ASCII; UTF-8
        // characters would come out garbled.
        widget.toolTip = QLatin1String(toolTip);
        widget.whatsThis = QLatin1String(whatsThis);
        widget.iconFile = icon.arg(QLatin1String(file));
        // True for StyleSheetWidget and HXTabWidget, which take child widgets in Designer; the
        // other entries are plain controls.
        widget.container = container;
        widget.create = std::move(create);
        return widget;
    };
    std::vector<HXDesignerWidget> widgets = {
        entry("IPLineEdit", "iplineedit", "IPv4 address editor of four validated segments",
              "An editor for an IPv4 address: four number fields with dots between them. A dot or a number "
              "that cannot grow moves on to the next field. Set the address with the text property; "
              "QDataWidgetMapper and item delegates read and write it through the address property.",
              false, factory<IPLineEdit>()),
        entry("HXPushButton", "hxpushbutton", "Push button that can draw its caption turned by a quarter turn",
              "A push button for tall, narrow places: with rotationEnabled its caption (btnText) runs along "
              "the button's length, clockwise or counter-clockwise as rotationDirection says. A caption longer "
              "than the button is elided and shown whole as the tool tip.",
              false, factory<HXPushButton>()),
        entry("ToolButton", "toolbutton", "Tool button",
              "The tool button the frameless title bars are built from; it takes a menu like QToolButton.", false,
              factory<ToolButton>()),
        entry("ChangedNoticeLineEdit", "changednoticelineedit", "Line edit that signals when it loses the focus",
              "A line edit that emits signal_focusOut() whenever it loses the keyboard focus, whether or not "
              "its text changed, before its own editingFinished().",
              false, factory<ChangedNoticeLineEdit>()),
        entry("StyleSheetWidget", "stylesheetwidget", "Widget that paints what its style sheet gives it",
              "A plain widget and container that paints the background, border and border image its style "
              "sheet gives it, which a QWidget subclass does not do by itself.",
              true, factory<StyleSheetWidget>()),
        entry("TitleBar", "titlebar", "Custom title bar with logo, title and window buttons",
              "The caption row of a frameless window: logo, title and the minimise, maximise, restore and close "
              "buttons, each of which can be hidden. The bar only signals clicks (minimuned, maximumed, "
              "normaled, closed); its window acts on them.",
              false, factory<TitleBar>()),
        entry("HXTabBar", "hxtabbar", "Tab strip with an equal-width mode and left, centre and right widget areas",
              "A tab strip between three areas for widgets of your own. With tabBarType eEqualWidth the tabs "
              "share the strip's whole width; tabMinWidth and tabMaxWidth bound the strip.",
              false, factory<HXTabBar>()),
        entry("HXTabWidget", "hxtabwidget", "Tab widget of pages under an HXTabBar",
              "A container of pages under an HXTabBar. Add pages from its context menu; each tab shows its "
              "page's windowTitle (its objectName while that is empty). stackedWidgetColor colours the page area.",
              true, factory<HXTabWidget>()),
    };
    // uic adds the pages through addPage(); the page's window title, which
    // uic sets afterwards, becomes its tab's caption.
    widgets.back().domXml = QStringLiteral(
        "<ui language=\"c++\"><widget class=\"HX::Widgets::HXTabWidget\" name=\"hxTabWidget\">"
        "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>320</width><height>200</height></rect></property>"
        "<widget class=\"QWidget\" name=\"page\"><property name=\"windowTitle\"><string>Page "
        "1</string></property></widget>"
        "</widget>"
        "<customwidgets><customwidget><class>HX::Widgets::HXTabWidget</class>"
        "<addpagemethod>addPage</addpagemethod></customwidget></customwidgets></ui>");
    return widgets;
}

void hxRegisterDesignerExtensions(const QString &className, QDesignerFormEditorInterface *core)
{
    // Can be called with any widget's class name: names other than the tab widget's, or a null
    // core, leave the manager untouched.
    if (!core || className != tabWidgetClass)
        return;
    QExtensionManager *manager = core->extensionManager();
    // The manager is the parent and deletes the factory, so nothing has to be kept here for a
    // later clean-up. Each call that gets this far creates and registers another factory.
    auto *factory = new TabWidgetExtensionFactory(manager);
    manager->registerExtensions(factory, Q_TYPEID(QDesignerContainerExtension));
    manager->registerExtensions(factory, Q_TYPEID(QDesignerTaskMenuExtension));
}

#include "widgetlist.moc"
