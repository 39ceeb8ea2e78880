// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_DESIGNERPLUGIN_H
#define HXWIDGETS_DESIGNERPLUGIN_H

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QIcon>
#include <QObject>

#include <functional>
#include <vector>

// What Designer needs to know of one widget; the list lives in widgetlist.cpp.
struct HXDesignerWidget
{
    QString className;   // with its namespace, as uic writes it
    QString includeFile; // as installed: <HXWidgets/...>
    QString toolTip;
    QString whatsThis;
    QString iconFile; // in the plugin's resources
    bool container = false;
    QString domXml; // empty: a default <widget> element is made
    std::function<QWidget *(QWidget *parent)> create;
};

std::vector<HXDesignerWidget> hxDesignerWidgets();

QT_BEGIN_NAMESPACE
class QDesignerFormEditorInterface;
QT_END_NAMESPACE

// Registers what Designer needs beyond the widget itself (the tab widget's
// page container); a null core (a plugin loaded outside Designer) is ignored.
void hxRegisterDesignerExtensions(const QString &className, QDesignerFormEditorInterface *core);

class HXWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)
public:
    HXWidgetPlugin(const HXDesignerWidget &widget, QObject *parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget *createWidget(QWidget *parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    QString domXml() const override;

private:
    HXDesignerWidget m_widget;
    bool m_initialized = false;
};

class HXWidgetsDesignerPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)
public:
    explicit HXWidgetsDesignerPlugin(QObject *parent = nullptr);
    QList<QDesignerCustomWidgetInterface *> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface *> m_widgets;
};

#endif
