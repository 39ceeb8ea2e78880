<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>HX::Widgets::ColorDialog</name>
    <message>
        <source>颜色编辑器</source>
        <translation>Farbeditor</translation>
    </message>
    <message>
        <source>基本颜色</source>
        <translation>Grundfarben</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>Eigene Farben</translation>
    </message>
    <message>
        <source>添加到自定义颜色</source>
        <translation>Zu eigenen Farben hinzufügen</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>色调:</source>
        <translation>Farbton:</translation>
    </message>
    <message>
        <source>饱和度:</source>
        <translation>Sättigung:</translation>
    </message>
    <message>
        <source>灰度:</source>
        <translation>Hellwert:</translation>
    </message>
    <message>
        <source>红:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>绿:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>蓝:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>Alpha通道:</source>
        <translation>Alphakanal:</translation>
    </message>
    <message>
        <source>HTML:</source>
        <translation>HTML:</translation>
    </message>
    <message>
        <source>基本颜色(&amp;B)</source>
        <translation>&amp;Grundfarben</translation>
    </message>
    <message>
        <source>自定义颜色(&amp;C)</source>
        <translation>Eigene &amp;Farben</translation>
    </message>
    <message>
        <source>添加到自定义颜色(&amp;A)</source>
        <translation>&amp;Zu eigenen Farben hinzufügen</translation>
    </message>
    <message>
        <source>色调(&amp;E):</source>
        <translation>Farb&amp;ton:</translation>
    </message>
    <message>
        <source>饱和度(&amp;S):</source>
        <translation>Sättig&amp;ung:</translation>
    </message>
    <message>
        <source>灰度(&amp;V):</source>
        <translation>Hell&amp;wert:</translation>
    </message>
    <message>
        <source>红(&amp;R):</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>绿(&amp;G):</source>
        <translation>Grü&amp;n:</translation>
    </message>
    <message>
        <source>蓝(&amp;U):</source>
        <translation>&amp;Blau:</translation>
    </message>
    <message>
        <source>Alpha通道(&amp;L):</source>
        <translation>&amp;Alphakanal:</translation>
    </message>
    <message>
        <source>HTML(&amp;H):</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>红 %1，绿 %2，蓝 %3</source>
        <translation>Rot %1, Grün %2, Blau %3</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>HX::Widgets::FramelessMessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Details ausblenden...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Details einblenden...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein, keine</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Ab&amp;brechen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>Über Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;Built on Qt %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Über Qt&lt;/h3&gt;&lt;p&gt;Erstellt mit Qt %1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HX::Widgets::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Maximization</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximieren</translation>
    </message>
</context>
</TS>
