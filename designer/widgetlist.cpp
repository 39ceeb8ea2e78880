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

#include <QtDesigner/QDesignerContainerExtension>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QExtensionFactory>
#include <QtDesigner/QExtensionManager>

using namespace HX::Widgets;

namespace {

template<typename W>
std::function<QWidget *(QWidget *)> factory()
{
    return [](QWidget *parent) -> QWidget * { return new W(parent); };
}

const QString tabWidgetClass = QStringLiteral("HX::Widgets::HXTabWidget");

// Lets Designer add, insert, remove and switch the pages of an HXTabWidget.
class TabWidgetContainer : public QObject, public QDesignerContainerExtension
{
    Q_OBJECT
    Q_INTERFACES(QDesignerContainerExtension)
public:
    TabWidgetContainer(HXTabWidget *tabs, QObject *parent)
        : QObject(parent)
        , m_tabs(tabs)
    {
    }

    bool canAddWidget() const override { return true; }
    bool canRemove(int) const override { return true; }
    int count() const override { return m_tabs->count(); }
    QWidget *widget(int index) const override { return m_tabs->widget(index); }
    int currentIndex() const override { return m_tabs->currentIndex(); }
    void setCurrentIndex(int index) override { m_tabs->setCurrentIndex(index); }
    void addWidget(QWidget *page) override { m_tabs->addTab(page, pageTitle(page)); }
    void insertWidget(int index, QWidget *page) override { m_tabs->insertTab(index, page, pageTitle(page)); }
    void remove(int index) override { m_tabs->removeTab(index); }

private:
    static QString pageTitle(QWidget *page)
    {
        const QString title = page->windowTitle();
        return title.isEmpty() ? page->objectName() : title;
    }

    HXTabWidget *m_tabs;
};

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
        auto *tabs = qobject_cast<HXTabWidget *>(object);
        if (!tabs || iid != Q_TYPEID(QDesignerContainerExtension))
            return nullptr;
        return new TabWidgetContainer(tabs, parent);
    }
};

} // namespace

std::vector<HXDesignerWidget> hxDesignerWidgets()
{
    const QString inc = QStringLiteral("HXWidgets/%1");
    return {
        {QStringLiteral("HX::Widgets::IPLineEdit"), inc.arg(QStringLiteral("iplineedit.h")),
         QStringLiteral("IPv4 address editor of four validated segments"), false, {}, factory<IPLineEdit>()},
        {QStringLiteral("HX::Widgets::HXPushButton"), inc.arg(QStringLiteral("hxpushbutton.h")),
         QStringLiteral("Push button that can draw its caption turned by a quarter turn"), false, {}, factory<HXPushButton>()},
        {QStringLiteral("HX::Widgets::ToolButton"), inc.arg(QStringLiteral("toolbutton.h")),
         QStringLiteral("Tool button"), false, {}, factory<ToolButton>()},
        {QStringLiteral("HX::Widgets::ChangedNoticeLineEdit"), inc.arg(QStringLiteral("changednoticelineedit.h")),
         QStringLiteral("Line edit that signals when it loses the focus"), false, {}, factory<ChangedNoticeLineEdit>()},
        {QStringLiteral("HX::Widgets::StyleSheetWidget"), inc.arg(QStringLiteral("stylesheetwidget.h")),
         QStringLiteral("Widget that paints what its style sheet gives it"), true, {}, factory<StyleSheetWidget>()},
        {QStringLiteral("HX::Widgets::TitleBar"), inc.arg(QStringLiteral("titlebar.h")),
         QStringLiteral("Custom title bar with logo, title and window buttons"), false, {}, factory<TitleBar>()},
        {QStringLiteral("HX::Widgets::HXTabBar"), inc.arg(QStringLiteral("hxtabbar.h")),
         QStringLiteral("Tab strip with an equal-width mode and left, centre and right widget areas"), false, {}, factory<HXTabBar>()},
        {tabWidgetClass, inc.arg(QStringLiteral("hxtabwidget.h")),
         QStringLiteral("Tab widget of pages under an HXTabBar"), true,
         QStringLiteral("<ui language=\"c++\"><widget class=\"HX::Widgets::HXTabWidget\" name=\"hxTabWidget\">"
                        "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>320</width><height>200</height></rect></property>"
                        "<widget class=\"QWidget\" name=\"page\"/></widget></ui>"),
         factory<HXTabWidget>()},
    };
}

void hxRegisterDesignerExtensions(const QString &className, QDesignerFormEditorInterface *core)
{
    if (!core || className != tabWidgetClass)
        return;
    QExtensionManager *manager = core->extensionManager();
    manager->registerExtensions(new TabWidgetExtensionFactory(manager), Q_TYPEID(QDesignerContainerExtension));
}

#include "widgetlist.moc"
