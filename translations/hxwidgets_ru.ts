<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>HX::Widgets::ColorDialog</name>
    <message>
        <source>颜色编辑器</source>
        <translation>Редактор цвета</translation>
    </message>
    <message>
        <source>基本颜色</source>
        <translation>Основные цвета</translation>
    </message>
    <message>
        <source>自定义颜色</source>
        <translation>Свои цвета</translation>
    </message>
    <message>
        <source>添加到自定义颜色</source>
        <translation>Добавить в свои цвета</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>色调:</source>
        <translation>Тон:</translation>
    </message>
    <message>
        <source>饱和度:</source>
        <translation>Насыщенность:</translation>
    </message>
    <message>
        <source>灰度:</source>
        <translation>Яркость:</translation>
    </message>
    <message>
        <source>红:</source>
        <translation>Красный:</translation>
    </message>
    <message>
        <source>绿:</source>
        <translation>Зелёный:</translation>
    </message>
    <message>
        <source>蓝:</source>
        <translation>Синий:</translation>
    </message>
    <message>
        <source>Alpha通道:</source>
        <translation>Альфа-канал:</translation>
    </message>
    <message>
        <source>HTML:</source>
        <translation>HTML:</translation>
    </message>
    <message>
        <source>基本颜色(&amp;B)</source>
        <translation>&amp;Основные цвета</translation>
    </message>
    <message>
        <source>自定义颜色(&amp;C)</source>
        <translation>Сво&amp;и цвета</translation>
    </message>
    <message>
        <source>添加到自定义颜色(&amp;A)</source>
        <translation>&amp;Добавить в свои цвета</translation>
    </message>
    <message>
        <source>色调(&amp;E):</source>
        <translation>&amp;Тон:</translation>
    </message>
    <message>
        <source>饱和度(&amp;S):</source>
        <translation>&amp;Насыщенность:</translation>
    </message>
    <message>
        <source>灰度(&amp;V):</source>
        <translation>&amp;Яркость:</translation>
    </message>
    <message>
        <source>红(&amp;R):</source>
        <translation>&amp;Красный:</translation>
    </message>
    <message>
        <source>绿(&amp;G):</source>
        <translation>&amp;Зелёный:</translation>
    </message>
    <message>
        <source>蓝(&amp;U):</source>
        <translation>&amp;Синий:</translation>
    </message>
    <message>
        <source>Alpha通道(&amp;L):</source>
        <translation>&amp;Альфа-канал:</translation>
    </message>
    <message>
        <source>HTML(&amp;H):</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>红 %1，绿 %2，蓝 %3</source>
        <translation>Красный %1, зелёный %2, синий %3</translation>
    </message>
</context>
<context>
    <name>HX::Widgets::FramelessDialog</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>HX::Widgets::FramelessMessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Скрыть подробности...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Показать подробности...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Да для &amp;всех</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Н&amp;ет для всех</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отказаться</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>About Qt</source>
        <translation>О Qt</translation>
    </message>
    <message>
        <source>&lt;h3&gt;About Qt&lt;/h3&gt;&lt;p&gt;Built on Qt %1.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;О Qt&lt;/h3&gt;&lt;p&gt;Собрано на Qt %1.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HX::Widgets::TitleBar</name>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Maximization</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Развернуть</translation>
    </message>
</context>
</TS>
