#include "ui_widgets.h"

#include <HXWidgets/hxtabwidget.h>
#include <HXWidgets/iplineedit.h>
#include <HXWidgets/titlebar.h>

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QPluginLoader>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

class TestDesignerPlugin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pluginCreatesEveryWidget();
    void formCompiledByUicBuildsTheWidgets();
};

namespace {

// The class name and the name attribute of the first <widget> element.
QPair<QString, QString> firstWidgetElement(const QString &xml, QString *error)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("widget")) {
            const auto attributes = reader.attributes();
            QPair<QString, QString> result(attributes.value(QLatin1String("class")).toString(),
                                           attributes.value(QLatin1String("name")).toString());
            while (!reader.atEnd())
                reader.readNext();
            if (reader.hasError())
                *error = reader.errorString();
            return result;
        }
    }
    *error = reader.hasError() ? reader.errorString() : QStringLiteral("no <widget> element");
    return {};
}

} // namespace

void TestDesignerPlugin::pluginCreatesEveryWidget()
{
    QPluginLoader loader(QStringLiteral(HX_DESIGNER_PLUGIN_PATH));
    QObject *instance = loader.instance();
    QVERIFY2(instance, qPrintable(loader.errorString()));
    auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(instance);
    QVERIFY(collection);

    const QStringList expected = {
        QStringLiteral("HX::Widgets::IPLineEdit"), QStringLiteral("HX::Widgets::HXPushButton"),
        QStringLiteral("HX::Widgets::ToolButton"), QStringLiteral("HX::Widgets::ChangedNoticeLineEdit"),
        QStringLiteral("HX::Widgets::StyleSheetWidget"), QStringLiteral("HX::Widgets::TitleBar"),
        QStringLiteral("HX::Widgets::HXTabBar"), QStringLiteral("HX::Widgets::HXTabWidget"),
    };
    QStringList offered;
    QWidget host;
    const auto widgets = collection->customWidgets();
    for (QDesignerCustomWidgetInterface *plugin : widgets) {
        offered << plugin->name();
        QCOMPARE(plugin->group(), QStringLiteral("HX Widgets"));

        // The include file must name an installed header, with its prefix.
        QVERIFY2(plugin->includeFile().startsWith(QLatin1String("HXWidgets/")), qPrintable(plugin->includeFile()));
        const QString header = plugin->includeFile().mid(int(qstrlen("HXWidgets/")));
        QVERIFY2(QFileInfo::exists(QStringLiteral(HX_BUILD_INCLUDE_DIR "/HXWidgets/") + header), qPrintable(header));

        std::unique_ptr<QWidget> widget(plugin->createWidget(&host));
        QVERIFY(widget);
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), plugin->name());
        QCOMPARE(widget->parentWidget(), &host);

        QString error;
        const auto element = firstWidgetElement(plugin->domXml(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(plugin->name() + QLatin1String(": ") + error));
        QCOMPARE(element.first, plugin->name());
        QVERIFY(!element.second.isEmpty());
    }
    QCOMPARE(offered, expected);

    const auto tabPlugin = std::find_if(widgets.begin(), widgets.end(), [](QDesignerCustomWidgetInterface *p) {
        return p->name() == QLatin1String("HX::Widgets::HXTabWidget");
    });
    QVERIFY((*tabPlugin)->isContainer());
}

void TestDesignerPlugin::formCompiledByUicBuildsTheWidgets()
{
    QWidget form;
    Ui::HXWidgetsForm ui;
    ui.setupUi(&form);

    QCOMPARE(ui.address->metaObject()->className(), "HX::Widgets::IPLineEdit");
    QCOMPARE(ui.titleBar->metaObject()->className(), "HX::Widgets::TitleBar");
    QCOMPARE(ui.tabs->metaObject()->className(), "HX::Widgets::HXTabWidget");
    QCOMPARE(ui.turnedButton->parentWidget(), &form);
    QCOMPARE(ui.styledPanel->parentWidget(), &form);
    QCOMPARE(ui.toolButton->parentWidget(), &form);
    QCOMPARE(ui.noticeEdit->parentWidget(), &form);
    QCOMPARE(ui.tabBar->parentWidget(), &form);
    // Properties written in the form reach the library's widgets.
    QCOMPARE(ui.toolButton->text(), QStringLiteral("Tools"));
}

QTEST_MAIN(TestDesignerPlugin)
#include "tst_designerplugin.moc"
