// SPDX-License-Identifier: MIT
#include "hxwidgetsdesignerplugin.h"

#include <QtDesigner/QDesignerFormEditorInterface>

// Turns a table of widget descriptions into Designer plugins. The collection makes one
// HXWidgetPlugin per entry, and each answers Designer's queries from its own copy of that entry.
// After construction only initialize() changes a plugin's state.
HXWidgetPlugin::HXWidgetPlugin(const HXDesignerWidget &widget, QObject *parent)
    : QObject(parent)
    , m_widget(widget)
{
}

QString HXWidgetPlugin::name() const
{
    return m_widget.className;
}

QString HXWidgetPlugin::group() const
{
    return QStringLiteral("HX Widgets");
}

QString HXWidgetPlugin::toolTip() const
{
    return m_widget.toolTip;
}

QString HXWidgetPlugin::whatsThis() const
{
    return m_widget.whatsThis;
}

QString HXWidgetPlugin::includeFile() const
{
    return m_widget.includeFile;
}

QIcon HXWidgetPlugin::icon() const
{
    return QIcon(m_widget.iconFile);
}

bool HXWidgetPlugin::isContainer() const
{
    return m_widget.container;
}

QWidget *HXWidgetPlugin::createWidget(QWidget *parent)
{
    return m_widget.create(parent);
}

bool HXWidgetPlugin::isInitialized() const
{
    return m_initialized;
}

void HXWidgetPlugin::initialize(QDesignerFormEditorInterface *core)
{
    // A repeated call ends here, so each plugin registers its extensions at most once.
    if (m_initialized)
        return;
    m_initialized = true;
    hxRegisterDesignerExtensions(m_widget.className, core);
}

QString HXWidgetPlugin::domXml() const
{
    if (!m_widget.domXml.isEmpty())
        return m_widget.domXml;
    // HX::Widgets::TitleBar gives the object name titleBar, while the class attribute keeps the
    // namespace. The class name must not be empty, since at(0) needs a character.
    QString objectName = m_widget.className.section(QStringLiteral("::"), -1);
    objectName[0] = objectName.at(0).toLower();
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\"/></ui>")
        .arg(m_widget.className, objectName);
}

HXWidgetsDesignerPlugin::HXWidgetsDesignerPlugin(QObject *parent)
    : QObject(parent)
{
    // Each plugin is a child of the collection and dies with it; customWidgets() lends out these
    // pointers.
    for (const HXDesignerWidget &widget : hxDesignerWidgets())
        m_widgets.append(new HXWidgetPlugin(widget, this));
}

QList<QDesignerCustomWidgetInterface *> HXWidgetsDesignerPlugin::customWidgets() const
{
    return m_widgets;
}
