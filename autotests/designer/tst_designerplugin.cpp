// SPDX-License-Identifier: MIT
#include "ui_widgets.h"

#include <HXWidgets/framelessdialog.h>
#include <HXWidgets/hxpushbutton.h>
#include <HXWidgets/hxtabbar.h>
#include <HXWidgets/hxtabwidget.h>
#include <HXWidgets/iplineedit.h>
#include <HXWidgets/stylesheetwidget.h>
#include <HXWidgets/titlebar.h>
#include <HXWidgets/toolbutton.h>

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#ifdef HX_HAVE_DESIGNER_CORE
#    include <QtDesigner/QDesignerComponents>
#    include <QtDesigner/QDesignerContainerExtension>
#    include <QtDesigner/QDesignerFormEditorInterface>
#    include <QtDesigner/QDesignerFormWindowInterface>
#    include <QtDesigner/QDesignerFormWindowManagerInterface>
#    include <QtDesigner/QDesignerIntegration>
#    include <QtDesigner/QDesignerObjectInspectorInterface>
#    include <QtDesigner/QDesignerPropertyEditorInterface>
#    include <QtDesigner/QDesignerWidgetBoxInterface>
#    include <QtDesigner/QDesignerPropertySheetExtension>
#    include <QtDesigner/QDesignerTaskMenuExtension>
#    include <QtDesigner/QExtensionManager>
#endif

#ifdef HX_HAVE_UI_LOADER
#    include <QUiLoader>
#endif

#include "testhelpers.h"

#include <QFile>
#include <QAction>
#include <QInputDialog>
#include <QImage>
#include <QLabel>
#include <QPluginLoader>
#include <QStackedWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

using namespace HX::Widgets;

// Tests the Designer plugin from the built library, not from linked classes. initTestCase() loads
// it once and fills m_widgets and, where Designer's libraries are available, m_core; the tests
// share these and make their own widgets and forms. The same form file is then built in three
// ways, by uic, by QUiLoader and by Designer's form editor, and the tests expect the same tabs and
// properties from each. Without the optional libraries the tests that depend on them are skipped.
class TestDesignerPlugin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void pluginCreatesEveryWidget();
    void ownProperties_data();
    void ownProperties();
    void formCompiledByUicBuildsTheWidgets();
    void designerKeepsTheForm();
    void formLoadedAtRunTime();
    void designerShowsThePagesAsUicBuildsThem();
    void designerChangesThePageTitle();

private:
    // Looks up a widget's interface by its full class name, namespace included.
    QDesignerCustomWidgetInterface *plugin(const QString &className) const;

    QPluginLoader m_loader;
    // Pointers borrowed from the plugin's collection; nothing here deletes them.
    QList<QDesignerCustomWidgetInterface *> m_widgets;
#ifdef HX_HAVE_DESIGNER_CORE
    // Set by initTestCase() and deleted last in cleanupTestCase().
    QDesignerFormEditorInterface *m_core = nullptr;
#endif
};

namespace {

// The class name and the name attribute of the first <widget> element, and
// the text of the first <addpagemethod> element.
struct DomXml
{
    QString className;
    QString name;
    QString addPageMethod;
    // Empty on success, otherwise the parser's message or a note that no widget element was found.
    // The other fields can be trusted only while this is empty.
    QString error;
};

// Makes one pass over the XML. atEnd() also becomes true on a parse error, so broken input ends
// the loop and is reported afterwards.
DomXml readDomXml(const QString &xml)
{
    DomXml dom;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // Nested widgets are passed over, as className is already filled by the outermost one.
        if (reader.name() == QLatin1String("widget") && dom.className.isEmpty()) {
            dom.className = reader.attributes().value(QLatin1String("class")).toString();
            dom.name = reader.attributes().value(QLatin1String("name")).toString();
        } else if (reader.name() == QLatin1String("addpagemethod")) {
            // Leaves the reader on the closing tag, so the loop carries on behind it. A child
            // element inside would raise an error in the reader.
            dom.addPageMethod = reader.readElementText();
        }
    }
    if (reader.hasError())
        dom.error = reader.errorString();
    else if (dom.className.isEmpty())
        dom.error = QStringLiteral("no <widget> element");
    return dom;
}

// The captions in tab order, so that one comparison covers number, order and text of the pages.
QStringList tabTexts(const HXTabWidget *tabs)
{
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

} // namespace

void TestDesignerPlugin::initTestCase()
{
    m_loader.setFileName(QStringLiteral(HX_DESIGNER_PLUGIN_PATH));
    // Loads the library and returns the plugin's root object, or null if loading failed, with the
    // reason in errorString().
    QObject *instance = m_loader.instance();
    QVERIFY2(instance, qPrintable(m_loader.errorString()));
    // Null if the root object does not declare the collection interface, for instance when a
    // plugin offers just a single widget.
    auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(instance);
    QVERIFY(collection);
    m_widgets = collection->customWidgets();

#ifdef HX_HAVE_DESIGNER_CORE
    // Designer's own form editor, which finds the plugin as Designer does,
    // in the designer/ folder of a plugin path: this build's only, so that
    // the Designer plugins installed on the machine stay out of the test.
    const QDir pluginFolder = QFileInfo(QStringLiteral(HX_DESIGNER_PLUGIN_PATH)).absoluteDir();
    // The next line goes one folder up, which is right only if the plugin lies directly in
    // designer/.
    QVERIFY(pluginFolder.dirName() == QLatin1String("designer"));
    // For plugins/designer/x.so the path set is plugins, as Designer appends designer/ itself. The
    // list is replaced, not extended, and this has to happen before the form editor is created and
    // looks for plugins.
    QCoreApplication::setLibraryPaths({QFileInfo(pluginFolder.absolutePath()).absolutePath()});
    m_core = QDesignerComponents::createFormEditor(nullptr);
    QDesignerComponents::createTaskMenu(m_core, m_core);
    QDesignerComponents::initializePlugins(m_core);
    QDesignerComponents::initializeResources();
    // Created without a parent widget, like the two parts below, so cleanupTestCase() has to
    // delete them.
    m_core->setWidgetBox(QDesignerComponents::createWidgetBox(m_core, nullptr));
    m_core->setPropertyEditor(QDesignerComponents::createPropertyEditor(m_core, nullptr));
    m_core->setObjectInspector(QDesignerComponents::createObjectInspector(m_core, nullptr));
    // The second argument makes the core its parent, which deletes it.
    new QDesignerIntegration(m_core, m_core);
#endif
}

void TestDesignerPlugin::cleanupTestCase()
{
#ifdef HX_HAVE_DESIGNER_CORE
    // The parts go before the core, because the core is asked for each of them.
    delete m_core->widgetBox();
    delete m_core->propertyEditor();
    delete m_core->objectInspector();
    delete m_core;
#endif
}

// Compares whole names, so HXTabBar without its namespace finds nothing. Returns null if no widget
// matches, which callers must rule out before using the result.
QDesignerCustomWidgetInterface *TestDesignerPlugin::plugin(const QString &className) const
{
    for (QDesignerCustomWidgetInterface *p : m_widgets) {
        if (p->name() == className)
            return p;
    }
    return nullptr;
}

// Walks the collection once, checking each interface by itself and collecting names, icons and
// help texts to find duplicates. The list of names is compared at the end, so a missing,
// additional or reordered widget fails there.
void TestDesignerPlugin::pluginCreatesEveryWidget()
{
    const QStringList expected = {
        QStringLiteral("HX::Widgets::IPLineEdit"),       QStringLiteral("HX::Widgets::HXPushButton"),
        QStringLiteral("HX::Widgets::ToolButton"),       QStringLiteral("HX::Widgets::ChangedNoticeLineEdit"),
        QStringLiteral("HX::Widgets::StyleSheetWidget"), QStringLiteral("HX::Widgets::TitleBar"),
        QStringLiteral("HX::Widgets::HXTabBar"),         QStringLiteral("HX::Widgets::HXTabWidget"),
    };
    QStringList offered;
    QStringList whatsThis;
    QList<QImage> icons;
    // Parent for the created widgets. Each is held by a unique_ptr inside the loop and is gone
    // before the host, so nothing is deleted twice.
    QWidget host;
    for (QDesignerCustomWidgetInterface *p : qAsConst(m_widgets)) {
        offered << p->name();
        QCOMPARE(p->group(), QStringLiteral("HX Widgets"));

        // The include file must name an installed header, with its prefix.
        QVERIFY2(p->includeFile().startsWith(QLatin1String("HXWidgets/")), qPrintable(p->includeFile()));
        // Turns HXWidgets/toolbutton.h into toolbutton.h, to be looked up in the build's include
        // folder.
        const QString header = p->includeFile().mid(int(qstrlen("HXWidgets/")));
        QVERIFY2(QFileInfo::exists(QStringLiteral(HX_BUILD_INCLUDE_DIR "/HXWidgets/") + header), qPrintable(header));

        std::unique_ptr<QWidget> widget(p->createWidget(&host));
        QVERIFY(widget);
        // The meta-object knows the real class, so a plugin that creates a base class or a sibling
        // is caught here.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), p->name());
        QCOMPARE(widget->parentWidget(), &host);

        const DomXml dom = readDomXml(p->domXml());
        QVERIFY2(dom.error.isEmpty(), qPrintable(p->name() + QLatin1String(": ") + dom.error));
        // The XML repeats the class name, and Designer creates the dropped widget from it, so the
        // two must agree.
        QCOMPARE(dom.className, p->name());
        QVERIFY(!dom.name.isEmpty());

        // An icon of its own, drawn at the size the widget box shows.
        const QImage icon = p->icon().pixmap(32, 32).toImage();
        QVERIFY2(!icon.isNull(), qPrintable(p->name()));
        // QIcon does not scale a pixmap up, so an icon with only smaller images would come out
        // below 32 x 32.
        QCOMPARE(icon.size(), QSize(32, 32));
        // QImage compares pixels, so two widgets sharing one picture fail even if they load it
        // from different files.
        QVERIFY2(!icons.contains(icon), qPrintable(p->name()));
        icons << icon;
        // And a What's This of its own, more than the tool tip.
        QVERIFY2(p->whatsThis().size() > p->toolTip().size(), qPrintable(p->name()));
        QVERIFY2(!whatsThis.contains(p->whatsThis()), qPrintable(p->name()));
        whatsThis << p->whatsThis();
    }
    QCOMPARE(offered, expected);

    // Needs no null check: the comparison above has just shown that this name is offered.
    QDesignerCustomWidgetInterface *tabs = plugin(QStringLiteral("HX::Widgets::HXTabWidget"));
    QVERIFY(tabs->isContainer());
    // uic adds the pages of a form through the method the DOM XML names.
    const DomXml dom = readDomXml(tabs->domXml());
    QCOMPARE(dom.addPageMethod, QStringLiteral("addPage"));
    // Form loaders at run time (QUiLoader) call it by name.
    QVERIFY(HXTabWidget::staticMetaObject.indexOfMethod("addPage(QWidget*)") >= 0);
}

// One row for each class and property. The value must differ from the property's default, which
// ownProperties() checks, so a changed default may call for a new value here.
void TestDesignerPlugin::ownProperties_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    const QString title = QStringLiteral("HX::Widgets::TitleBar");
    QTest::newRow("title") << title << QByteArray("title") << QVariant(QStringLiteral("Report"));
    QTest::newRow("titleVisible") << title << QByteArray("titleVisible") << QVariant(false);
    QTest::newRow("titleAlignment") << title << QByteArray("titleAlignment")
                                    << QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    QTest::newRow("titleHeight") << title << QByteArray("titleHeight") << QVariant(36);
    // The property name doubles as the row name.
    for (const char *button : {"logoButtonVisible", "minimizeButtonVisible", "maximizeButtonVisible",
                               "restoreButtonVisible", "closeButtonVisible"})
        QTest::newRow(button) << title << QByteArray(button) << QVariant(false);

    const QString ip = QStringLiteral("HX::Widgets::IPLineEdit");
    QTest::newRow("address") << ip << QByteArray("address") << QVariant(QStringLiteral("10.1.2.3"));

    const QString push = QStringLiteral("HX::Widgets::HXPushButton");
    QTest::newRow("rotationEnabled") << push << QByteArray("rotationEnabled") << QVariant(true);
    QTest::newRow("rotationDirection") << push << QByteArray("rotationDirection") << QVariant(false);
    QTest::newRow("btnText") << push << QByteArray("btnText") << QVariant(QStringLiteral("Turned"));

    for (const QString &cls : {QStringLiteral("HX::Widgets::HXTabBar"), QStringLiteral("HX::Widgets::HXTabWidget")}) {
        // Takes the part after the last ::, so HX::Widgets::HXTabBar gives the prefix "HXTabBar ".
        // It keeps row names apart, since both classes go through the same properties.
        const QByteArray tag = cls.section(QLatin1String("::"), -1).toLatin1() + ' ';
        QTest::newRow(tag + "tabBarType")
            << cls << QByteArray("tabBarType") << QVariant::fromValue(HXTabBar::eEqualWidth);
        QTest::newRow(tag + "tabMinWidth") << cls << QByteArray("tabMinWidth") << QVariant(80);
        QTest::newRow(tag + "tabMaxWidth") << cls << QByteArray("tabMaxWidth") << QVariant(300);
        QTest::newRow(tag + "tabsClosable") << cls << QByteArray("tabsClosable") << QVariant(true);
        QTest::newRow(tag + "usesScrollButtons") << cls << QByteArray("usesScrollButtons") << QVariant(false);
        QTest::newRow(tag + "movable") << cls << QByteArray("movable") << QVariant(true);
        QTest::newRow(tag + "autoHide") << cls << QByteArray("autoHide") << QVariant(true);
        QTest::newRow(tag + "elideMode") << cls << QByteArray("elideMode") << QVariant::fromValue(Qt::ElideMiddle);
        QTest::newRow(tag + "iconSize") << cls << QByteArray("iconSize") << QVariant(QSize(24, 24));
    }
    // The remaining rows are for properties tested on just one of the two tab classes.
    QTest::newRow("HXTabBar widgetColor")
        << QStringLiteral("HX::Widgets::HXTabBar") << QByteArray("widgetColor") << QVariant(QColor(10, 20, 30));
    QTest::newRow("HXTabBar expanding") << QStringLiteral("HX::Widgets::HXTabBar") << QByteArray("expanding")
                                        << QVariant(false);
    QTest::newRow("HXTabWidget stackedWidgetColor")
        << QStringLiteral("HX::Widgets::HXTabWidget") << QByteArray("stackedWidgetColor")
        << QVariant(QColor(255, 0, 0));
}

// Takes one property through three stages: its declaration in the meta-object, a write and read
// with its notify signal, and, if available, Designer's property sheet. The widget comes from the
// plugin, as it would in Designer.
void TestDesignerPlugin::ownProperties()
{
    QFETCH(QString, className);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    QDesignerCustomWidgetInterface *p = plugin(className);
    QVERIFY(p);
    QWidget host;
    std::unique_ptr<QWidget> widget(p->createWidget(&host));
    QVERIFY(widget);

    // The widget's own meta-object declares the property, readable,
    // writable and designable: what the property editor lists.
    const QMetaObject *meta = widget->metaObject();
    const int index = meta->indexOfProperty(property.constData());
    // One check for two faults: a property that does not exist has index -1, and an inherited one
    // has an index below the offset of the class itself.
    QVERIFY2(index >= meta->propertyOffset(), "not declared by the widget's own class");
    const QMetaProperty metaProperty = meta->property(index);
    QVERIFY(metaProperty.isReadable());
    QVERIFY(metaProperty.isWritable());
    QVERIFY(metaProperty.isDesignable());
    // If the default were equal, a setter that does nothing would still pass the comparison below.
    QVERIFY2(widget->property(property.constData()) != value, "the value written must differ from the default");

    // Stays null for a property without a notify signal, and the signal checks are then left out.
    // The leading '2' is what the SIGNAL() macro puts before a signature; it is added by hand
    // because the name is known only at run time.
    std::unique_ptr<QSignalSpy> notified;
    if (metaProperty.hasNotifySignal())
        notified = std::make_unique<QSignalSpy>(
            widget.get(), QByteArray('2' + metaProperty.notifySignal().methodSignature()).constData());
    // setProperty() returns false if the value cannot be converted to the property's type, or if
    // the name is merely stored as a dynamic property.
    QVERIFY(widget->setProperty(property.constData(), value));
    QCOMPARE(widget->property(property.constData()), value);
    // A notify signal comes once for a change, not for the same value again.
    if (notified) {
        QVERIFY(notified->isValid());
        QCOMPARE(notified->count(), 1);
        // Writing the same value still succeeds but must not signal again, so the count stays at
        // 1.
        QVERIFY(widget->setProperty(property.constData(), value));
        QCOMPARE(notified->count(), 1);
    }

#ifdef HX_HAVE_DESIGNER_CORE
    // Designer's property sheet of a widget the plugin made lists it and
    // sets it.
    std::unique_ptr<QWidget> placed(p->createWidget(&host));
    // Uses a second, fresh widget, as the first one already holds the value and would hide a sheet
    // that writes nothing.
    auto *sheet = qt_extension<QDesignerPropertySheetExtension *>(m_core->extensionManager(), placed.get());
    QVERIFY(sheet);
    const int sheetIndex = sheet->indexOf(QString::fromLatin1(property));
    QVERIFY(sheetIndex >= 0);
    QVERIFY(sheet->isVisible(sheetIndex));
    // The sheet groups properties by the class that declares them, so this is the counterpart of
    // the propertyOffset() check above.
    QCOMPARE(sheet->propertyGroup(sheetIndex), className);
    sheet->setProperty(sheetIndex, value);
    QCOMPARE(placed->property(property.constData()), value);
#endif
}

// Runs the code uic generated from the form file, with no plugin involved. It shows that the
// include files, class names and page method give code that compiles and builds the right objects.
void TestDesignerPlugin::formCompiledByUicBuildsTheWidgets()
{
    QWidget form;
    Ui::HXWidgetsForm ui;
    ui.setupUi(&form);

    // The static type of the pointer comes from the generated header; the meta-object confirms the
    // class that was really created.
    QCOMPARE(ui.address->metaObject()->className(), "HX::Widgets::IPLineEdit");
    QCOMPARE(ui.titleBar->metaObject()->className(), "HX::Widgets::TitleBar");
    QCOMPARE(ui.tabs->metaObject()->className(), "HX::Widgets::HXTabWidget");
    // These widgets lie directly on the form. The casts give the list one common element type.
    for (QWidget *w : {static_cast<QWidget *>(ui.turnedButton), static_cast<QWidget *>(ui.styledPanel),
                       static_cast<QWidget *>(ui.toolButton), static_cast<QWidget *>(ui.noticeEdit),
                       static_cast<QWidget *>(ui.tabBar)})
        QCOMPARE(w->parentWidget(), &form);

    // Every property set in the form reaches its widget.
    QCOMPARE(ui.titleBar->title(), QStringLiteral("Settings"));
    QCOMPARE(ui.titleBar->titleLabel()->text(), QStringLiteral("Settings"));
    QCOMPARE(ui.titleBar->height(), 30);
    // The form is not shown in this test, so isVisible() would be false for every button. The
    // requested state tells the hidden ones from the others.
    QVERIFY(!ui.titleBar->titleButtonVisibleRequested(TitleBar::MinimizeButton));
    QVERIFY(!ui.titleBar->titleButtonVisibleRequested(TitleBar::RestoreButton));
    QVERIFY(ui.titleBar->titleButtonVisibleRequested(TitleBar::CloseButton));
    QCOMPARE(ui.address->text(), QStringLiteral("192.168.1.20"));
    QVERIFY(ui.turnedButton->isRotationEnabled());
    QVERIFY(!ui.turnedButton->rotationDirection());
    QCOMPARE(ui.turnedButton->getBtnText(), QStringLiteral("Turned"));
    QCOMPARE(ui.toolButton->text(), QStringLiteral("Tools"));
    QCOMPARE(ui.noticeEdit->placeholderText(), QStringLiteral("Name"));
    QCOMPARE(ui.styledPanel->styleSheet(), QStringLiteral("background-color: #336699;"));
    QCOMPARE(ui.tabBar->getTabBarType(), TabBarRd::eEqualWidth);
    QVERIFY(ui.tabBar->tabsClosable());

    // The pages arrive in order, captioned with their window titles (the
    // last one has none: its object name stands in), and the current page
    // is the one the form names, although uic sets the index before it adds
    // the pages.
    QCOMPARE(ui.tabs->count(), 3);
    QCOMPARE(tabTexts(ui.tabs), QStringList({"General", "Network", "aboutPage"}));
    QCOMPARE(ui.tabs->widget(0), ui.generalPage);
    QCOMPARE(ui.tabs->widget(2), ui.aboutPage);
    // Pages are children of the inner stack, not of the tab widget itself.
    QCOMPARE(ui.generalPage->parentWidget(), ui.tabs->getStackWidget());
    QCOMPARE(ui.tabs->currentIndex(), 1);
    QCOMPARE(ui.tabs->currentWidget(), ui.networkPage);
    // The tab bar and the stack each have a current entry, so both are checked to have moved
    // together.
    QCOMPARE(ui.tabs->getStackWidget()->currentWidget(), ui.networkPage);
    QCOMPARE(ui.tabs->getTabMinWidth(), 90);
    QCOMPARE(ui.tabs->stackedWidgetColor(), QColor(240, 244, 250));

    // Titles follow the pages, also when retranslateUi() sets them again.
    ui.networkPage->setWindowTitle(QStringLiteral("Net"));
    QCOMPARE(ui.tabs->tabText(1), QStringLiteral("Net"));
    // Writes the form's titles again, so the caption has to go from Net back to Network.
    ui.retranslateUi(&form);
    QCOMPARE(tabTexts(ui.tabs), QStringList({"General", "Network", "aboutPage"}));
    // This page has no window title, so its caption has to follow a change of the object name
    // instead.
    ui.aboutPage->setObjectName(QStringLiteral("about"));
    QCOMPARE(ui.tabs->tabText(2), QStringLiteral("about"));
}

// A round trip: the file is loaded into a form window and its contents are compared as text with
// what was read. A property that Designer drops, adds or writes differently shows up as a
// difference.
void TestDesignerPlugin::designerKeepsTheForm()
{
#ifndef HX_HAVE_DESIGNER_CORE
    QSKIP("Designer's form editor library is not available");
#else
    // The form compiled above is the one Designer writes: loaded into
    // Designer's form editor and saved again, it comes back unchanged, every
    // property and page included.
    QFile file(QStringLiteral(HX_FORM_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    // readAll() left the position at the end, and setContents() reads on from the current
    // position.
    file.seek(0);
    QDesignerFormWindowInterface *form = m_core->formWindowManager()->createFormWindow();
    QString error;
    QVERIFY2(form->setContents(&file, &error), qPrintable(error));
    // Trimmed on both sides, so that a line break at the end of the file does not count.
    QCOMPARE(form->contents().trimmed(), written.trimmed());
    // The test deletes its form window itself, while the manager and core that it belongs to still
    // exist.
    delete form;
#endif
}

void TestDesignerPlugin::formLoadedAtRunTime()
{
#ifndef HX_HAVE_UI_LOADER
    QSKIP("QUiLoader is not available");
#else
    // QUiLoader builds the same form from the plugin, calling the page
    // method by name and setting the properties through the meta-object.
    QUiLoader loader;
    // Drops the default search paths, so that a copy of the plugin installed on the machine cannot
    // be picked up instead.
    loader.clearPluginPaths();
    // QUiLoader wants the folder that holds the library, so this path ends in designer, one level
    // deeper than the library path in initTestCase().
    loader.addPluginPath(QFileInfo(QStringLiteral(HX_DESIGNER_PLUGIN_PATH)).absolutePath());
    // Checked before loading, so that a plugin that was not found is told apart from a form that
    // fails to load.
    QVERIFY(loader.availableWidgets().contains(QStringLiteral("HX::Widgets::HXTabWidget")));
    QFile file(QStringLiteral(HX_FORM_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> form(loader.load(&file));
    QVERIFY2(form, qPrintable(loader.errorString()));
    // There is no generated struct here, so widgets are found by object name. findChild() also
    // checks the class and returns null if some other widget was created under that name.
    auto *tabs = form->findChild<HXTabWidget *>(QStringLiteral("tabs"));
    QVERIFY(tabs);
    QCOMPARE(tabTexts(tabs), QStringList({"General", "Network", "aboutPage"}));
    QCOMPARE(tabs->currentIndex(), 1);
    // Compared by name for the same reason: the test holds no pointer to the page.
    QCOMPARE(tabs->getStackWidget()->currentWidget()->objectName(), QStringLiteral("networkPage"));
    QCOMPARE(tabs->stackedWidgetColor(), QColor(240, 244, 250));
    auto *address = form->findChild<IPLineEdit *>(QStringLiteral("address"));
    QVERIFY(address);
    QCOMPARE(address->text(), QStringLiteral("192.168.1.20"));
    auto *bar = form->findChild<TitleBar *>(QStringLiteral("titleBar"));
    QVERIFY(bar);
    QCOMPARE(bar->title(), QStringLiteral("Settings"));
    QVERIFY(!bar->titleButtonVisibleRequested(TitleBar::MinimizeButton));
    auto *tabBar = form->findChild<HXTabBar *>(QStringLiteral("tabBar"));
    QVERIFY(tabBar);
    QCOMPARE(tabBar->getTabBarType(), TabBarRd::eEqualWidth);
    auto *turned = form->findChild<HXPushButton *>(QStringLiteral("turnedButton"));
    QVERIFY(turned);
    QCOMPARE(turned->getBtnText(), QStringLiteral("Turned"));
#endif
}

// Loads the form into Designer's editor and looks at the live tab widget in it, then adds and
// removes a page through the container extension, the interface Designer uses for pages.
void TestDesignerPlugin::designerShowsThePagesAsUicBuildsThem()
{
#ifndef HX_HAVE_DESIGNER_CORE
    QSKIP("Designer's form editor library is not available");
#else
    QFile file(QStringLiteral(HX_FORM_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDesignerFormWindowInterface *form = m_core->formWindowManager()->createFormWindow();
    QString error;
    QVERIFY2(form->setContents(&file, &error), qPrintable(error));
    // The search starts at the main container, the edited form itself, and not at the form window
    // around it.
    auto *tabs = form->mainContainer()->findChild<HXTabWidget *>(QStringLiteral("tabs"));
    QVERIFY(tabs);
    QCOMPARE(tabTexts(tabs), QStringList({"General", "Network", "aboutPage"}));
    QCOMPARE(tabs->currentIndex(), 1);

    // A page added from Designer's context menu goes through the container,
    // and its caption follows the page's properties as at run time.
    auto *container = qt_extension<QDesignerContainerExtension *>(m_core->extensionManager(), tabs);
    QVERIFY(container);
    // Has no parent yet and no window title, so its object name must serve as the caption once it
    // is inserted.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("page_4"));
    // Goes in before Network, the current page, whose index moves from 1 to 2. The current page
    // must stay the same widget and not the same index.
    container->insertWidget(1, page);
    QCOMPARE(container->count(), 4);
    QCOMPARE(container->widget(1), page);
    QCOMPARE(tabTexts(tabs), QStringList({"General", "page_4", "Network", "aboutPage"}));
    QCOMPARE(tabs->currentWidget(), tabs->widget(2)); // still the Network page
    page->setWindowTitle(QStringLiteral("Proxy"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Proxy"));
    // Takes the tab away but does not delete the page, which the test still uses below.
    container->remove(1);
    QCOMPARE(tabTexts(tabs), QStringList({"General", "Network", "aboutPage"}));
    // The page stays a child of the stack, as removeTab() leaves it.
    QCOMPARE(page->parentWidget(), tabs->getStackWidget());
    // Deletes the inserted page too, since it is still a child of the stack in this form.
    delete form;
#endif
}

// Triggers the menu action, answers its input dialog and then checks the new title in two places,
// on the tab and in the form's saved text.
void TestDesignerPlugin::designerChangesThePageTitle()
{
#ifndef HX_HAVE_DESIGNER_CORE
    QSKIP("Designer's form editor library is not available");
#else
    // Designer's property editor offers no window title for a page; the tab
    // widget's context menu sets it, and the form saves it with the page.
    QFile file(QStringLiteral(HX_FORM_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QDesignerFormWindowInterface *form = m_core->formWindowManager()->createFormWindow();
    QString error;
    QVERIFY2(form->setContents(&file, &error), qPrintable(error));
    auto *tabs = form->mainContainer()->findChild<HXTabWidget *>(QStringLiteral("tabs"));
    QVERIFY(tabs);
    auto *menu = qt_extension<QDesignerTaskMenuExtension *>(m_core->extensionManager(), tabs);
    QVERIFY(menu);
    // Null if the menu names no preferred action. It must also be one of the menu's entries, or a
    // user could not find it there.
    QAction *change = menu->preferredEditAction();
    QVERIFY(change);
    QVERIFY(menu->taskActions().contains(change));

    QString offered;
    // Has to be set up before trigger(), because the modal dialog holds up that call until it is
    // closed. The lambda plays the user: it notes the text offered, types a new one and accepts.
    TestHelpers::onModal(
        [&offered](QWidget *modal) {
            // The static_cast relies on the class name passed below, which asks for a
            // QInputDialog.
            auto *dialog = static_cast<QInputDialog *>(modal);
            offered = dialog->textValue();
            dialog->setTextValue(QStringLiteral("Internet"));
            dialog->accept();
        },
        "QInputDialog");
    change->trigger();
    // The dialog starts with the title of the current page, which is page 1 in this form.
    QCOMPARE(offered, QStringLiteral("Network"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Internet"));
    const QString saved = form->contents();
    QVERIFY(saved.contains(QLatin1String("<string>Internet</string>")));
    // With the old title gone from the saved text, the new one has replaced it and was not written
    // next to it.
    QVERIFY(!saved.contains(QLatin1String("<string>Network</string>")));
    delete form;
#endif
}

// Provides the QApplication and calls initTestCase() before and cleanupTestCase() after the other
// slots.
QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
