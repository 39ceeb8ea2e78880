// SPDX-License-Identifier: MIT
// A qmake consumer of the installed library: QT += hxwidgets must give it
// the headers (both forms) and the library.
#include <HXWidgets/IPLineEdit>
#include <HXWidgets/hxwidgets_version.h>
#include <HXWidgets/titlebar.h>

#include <QApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    HX::Widgets::IPLineEdit edit;
    edit.setText(QStringLiteral("10.1.2.3"));
    if (edit.text() != QStringLiteral("10.1.2.3")) {
        std::printf("the address editor holds \"%s\"\n", qPrintable(edit.text()));
        return 1;
    }
    HX::Widgets::TitleBar bar;
    std::printf("hxwidgets qmake consumer ok %s\n", HXWIDGETS_VERSION_STRING);
    return 0;
}
