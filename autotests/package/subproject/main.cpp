// SPDX-License-Identifier: MIT
// Links the library built as a subproject; it loads a theme and a
// catalogue from the library's embedded resources.
#include <HXWidgets/HXWidgets>

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString sheet = QssLoader::load(QStringLiteral(":/hxwidgets/themes/dark.qss"));
    if (sheet.isEmpty()) {
        std::printf("the embedded dark theme did not load\n");
        return 1;
    }
    if (!HX::Widgets::TranslationLoader::install(QLocale(QStringLiteral("zh_CN")))) {
        std::printf("the embedded zh_CN catalogue did not install\n");
        return 2;
    }
    // A text the catalogue translates, so that an empty catalogue fails too.
    const QString closeText = QCoreApplication::translate("HX::Widgets::TitleBar", "Close");
    if (closeText != QString::fromUtf8("\u5173\u95ed")) {
        std::printf("the zh_CN catalogue gave \"%s\" for \"Close\"\n", qPrintable(closeText));
        return 3;
    }
    std::printf("hxwidgets subproject ok\n");
    return 0;
}
