// SPDX-License-Identifier: MIT
// An application as any other: it links the shipped library, builds its
// application object and prints, one per line, the colour dialog's title and
// the title bar's Minimize tool tip as the user would read them.
//   usertranslation_app                    as the desktop's locale says
//   usertranslation_app --default NAME     QLocale::setDefault(NAME) first
//   usertranslation_app --install NAME     then TranslationLoader::install(NAME),
//                                          then remove(); the texts after each
#include <HXWidgets/colordialog.h>
#include <HXWidgets/titlebar.h>
#include <HXWidgets/toolbutton.h>
#include <HXWidgets/translationloader.h>

#include <QApplication>
#include <QLocale>
#include <QToolButton>

#include <cstdio>
#include <cstring>

namespace {

void printTexts()
{
    // The title bar first: its texts must be in the user's language before
    // anything of the colour dialog ran.
    HX::Widgets::TitleBar bar;
    HX::Widgets::ColorDialog dialog;
    const QString texts = dialog.windowTitle() + QLatin1Char('\n')
                          + bar.titleButton(HX::Widgets::TitleBar::MinimizeButton)->toolTip() + QLatin1Char('\n');
    const QByteArray utf8 = texts.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
}

} // namespace

int main(int argc, char **argv)
{
    const bool setDefault = argc > 2 && std::strcmp(argv[1], "--default") == 0;
    const bool install = argc > 2 && std::strcmp(argv[1], "--install") == 0;
    const QString name = argc > 2 ? QString::fromLatin1(argv[2]) : QString();
    if (setDefault)
        QLocale::setDefault(QLocale(name));
    QApplication app(argc, argv);
    printTexts();
    if (install) {
        if (!HX::Widgets::TranslationLoader::install(QLocale(name)))
            return 2;
        printTexts();
        HX::Widgets::TranslationLoader::remove();
        printTexts();
    }
    return 0;
}
