<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>HX::Widgets::ColorDialog</name>
    <message>
        <source>颜色编辑器</source>
        <translation>Éditeur de couleurs</translation>
    </message>
    <message>
        <source>基本颜色</source>
        <translation>Couleurs de base</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>Couleurs personnalisées</translation>
    </message>
    <message>
        <source>添加到自定义颜色</source>
        <translation>Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>色调:</source>
        <translation>Teinte&#xa0;:</translation>
    </message>
    <message>
        <source>饱和度:</source>
        <translation>Saturation&#xa0;:</translation>
    </message>
    <message>
        <source>灰度:</source>
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>红:</source>
        <translation>Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>绿:</source>
        <translation>Vert&#xa0;:</translation>
    </message>
    <message>
        <source>蓝:</source>
        <translation>Bleu&#xa0;:</translation>
    </message>
    <message>
        <source>Alpha通道:</source>
        <translation>Canal alpha&#xa0;:</translation>
    </message>
    <message>
        <source>HTML:</source>
        <translation>HTML&#xa0;:</translation>
    </message>
    <message>
        <source>基本颜色(&amp;B)</source>
        <translation>Couleurs de &amp;base</translation>
    </message>
    <message>
        <source>自定义颜色(&amp;C)</source>
        <translation>Couleurs &amp;personnalisées</translation>
    </message>
    <message>
        <source>添加到自定义颜色(&amp;A)</source>
        <translation>&amp;Ajouter aux couleurs personnalisées</translation>
    </message>
    <message>
        <source>色调(&amp;E):</source>
        <translation>&amp;Teinte&#xa0;:</translation>
    </message>
    <message>
        <source>饱和度(&amp;S):</source>
        <translation>&amp;Saturation&#xa0;:</translation>
    </message>
    <message>
        <source>灰度(&amp;V):</source>
        <translation>Va&amp;leur&#xa0;:</translation>
    </message>
    <message>
        <source>红(&amp;R):</source>
        <translation>&amp;Rouge&#xa0;:</translation>
    </message>
    <message>
        <source>绿(&amp;G):</source>
        <translation>&amp;Vert&#xa0;:</translation>
    </message>
    <message>
        <source>蓝(&amp;U):</source>
        <translation>Bl&amp;eu&#xa0;:</translation>
    </message>
    <message>
        <source>Alpha通道(&amp;L):</source>
        <translation>&amp;Canal alpha&#xa0;:</translation>
    </message>
    <message>
        <source>HTML(&amp;H):</source>
        <translation>&amp;HTML&#xa0;:</translation>
    </message>
    <message>
        <source>红 %1，绿 %2，蓝 %3</source>
        <translation>Rouge %1, vert %2, bleu %3</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>HX::Widgets::FramelessMessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Masquer les détails...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Afficher les détails...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Oui à &amp;tout</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Non à to&amp;ut</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompre</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>À propos de Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;Built on Qt %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;À propos de Qt&lt;/h3&gt;&lt;p&gt;Construit avec Qt %1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HX::Widgets::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Maximization</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Agrandir</translation>
    </message>
</context>
</TS>
