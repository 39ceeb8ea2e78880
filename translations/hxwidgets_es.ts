<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>HX::Widgets::ColorDialog</name>
    <message>
        <source>颜色编辑器</source>
        <translation>Editor de colores</translation>
    </message>
    <message>
        <source>基本颜色</source>
        <translation>Colores básicos</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>Colores personalizados</translation>
    </message>
    <message>
        <source>添加到自定义颜色</source>
        <translation>Añadir a colores personalizados</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>色调:</source>
        <translation>Tono:</translation>
    </message>
    <message>
        <source>饱和度:</source>
        <translation>Saturación:</translation>
    </message>
    <message>
        <source>灰度:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>红:</source>
        <translation>Rojo:</translation>
    </message>
    <message>
        <source>绿:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>蓝:</source>
        <translation>Azul:</translation>
    </message>
    <message>
        <source>Alpha通道:</source>
        <translation>Canal alfa:</translation>
    </message>
    <message>
        <source>HTML:</source>
        <translation>HTML:</translation>
    </message>
    <message>
        <source>基本颜色(&amp;B)</source>
        <translation>Colores &amp;básicos</translation>
    </message>
    <message>
        <source>自定义颜色(&amp;C)</source>
        <translation>Colores &amp;personalizados</translation>
    </message>
    <message>
        <source>添加到自定义颜色(&amp;A)</source>
        <translation>&amp;Añadir a colores personalizados</translation>
    </message>
    <message>
        <source>色调(&amp;E):</source>
        <translation>&amp;Tono:</translation>
    </message>
    <message>
        <source>饱和度(&amp;S):</source>
        <translation>&amp;Saturación:</translation>
    </message>
    <message>
        <source>灰度(&amp;V):</source>
        <translation>Va&amp;lor:</translation>
    </message>
    <message>
        <source>红(&amp;R):</source>
        <translation>&amp;Rojo:</translation>
    </message>
    <message>
        <source>绿(&amp;G):</source>
        <translation>&amp;Verde:</translation>
    </message>
    <message>
        <source>蓝(&amp;U):</source>
        <translation>A&amp;zul:</translation>
    </message>
    <message>
        <source>Alpha通道(&amp;L):</source>
        <translation>&amp;Canal alfa:</translation>
    </message>
    <message>
        <source>HTML(&amp;H):</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>红 %1，绿 %2，蓝 %3</source>
        <translation>Rojo %1, verde %2, azul %3</translation>
    </message>
</context>
<context>
    <name>HX::Widgets::FramelessDialog</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>HX::Widgets::FramelessMessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Ocultar detalles...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Mostrar detalles...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Guardar todo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sí a &amp;todo</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a todo</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Acerca de Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;Built on Qt %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Acerca de Qt&lt;/h3&gt;&lt;p&gt;Creado con Qt %1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HX::Widgets::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Maximization</source>
        <translation>Maximizar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximizar</translation>
    </message>
</context>
</TS>
