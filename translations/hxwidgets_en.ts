<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>HX::Widgets::ColorDialog</name>
    <message>
        <source>颜色编辑器</source>
        <translation>Color Editor</translation>
    </message>
    <message>
        <source>基本颜色</source>
        <translation>Basic colors</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>Custom colors</translation>
    </message>
    <message>
        <source>添加到自定义颜色</source>
        <translation>Add to Custom</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>色调:</source>
        <translation>Hue:</translation>
    </message>
    <message>
        <source>饱和度:</source>
        <translation>Sat:</translation>
    </message>
    <message>
        <source>灰度:</source>
        <translation>Val:</translation>
    </message>
    <message>
        <source>红:</source>
        <translation>Red:</translation>
    </message>
    <message>
        <source>绿:</source>
        <translation>Green:</translation>
    </message>
    <message>
        <source>蓝:</source>
        <translation>Blue:</translation>
    </message>
    <message>
        <source>Alpha通道:</source>
        <translation>Alpha channel:</translation>
    </message>
    <message>
        <source>HTML:</source>
        <translation>HTML:</translation>
    </message>
    <message>
        <source>基本颜色(&amp;B)</source>
        <translation>&amp;Basic colors</translation>
    </message>
    <message>
        <source>自定义颜色(&amp;C)</source>
        <translation>&amp;Custom colors</translation>
    </message>
    <message>
        <source>添加到自定义颜色(&amp;A)</source>
        <translation>&amp;Add to Custom</translation>
    </message>
    <message>
        <source>色调(&amp;E):</source>
        <translation>Hu&amp;e:</translation>
    </message>
    <message>
        <source>饱和度(&amp;S):</source>
        <translation>&amp;Sat:</translation>
    </message>
    <message>
        <source>灰度(&amp;V):</source>
        <translation>&amp;Val:</translation>
    </message>
    <message>
        <source>红(&amp;R):</source>
        <translation>&amp;Red:</translation>
    </message>
    <message>
        <source>绿(&amp;G):</source>
        <translation>&amp;Green:</translation>
    </message>
    <message>
        <source>蓝(&amp;U):</source>
        <translation>Bl&amp;ue:</translation>
    </message>
    <message>
        <source>Alpha通道(&amp;L):</source>
        <translation>A&amp;lpha:</translation>
    </message>
    <message>
        <source>HTML(&amp;H):</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>红 %1，绿 %2，蓝 %3</source>
        <translation>Red %1, green %2, blue %3</translation>
    </message>
</context>
<context>
    <name>HX::Widgets::FramelessDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>HX::Widgets::FramelessMessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Hide Details...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Show Details...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Save All</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Yes to &amp;All</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>About Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;Built on Qt %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;Built on Qt %1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HX::Widgets::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximization</source>
        <translation>Maximization</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
</context>
</TS>
