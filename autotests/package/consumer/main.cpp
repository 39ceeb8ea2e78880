// SPDX-License-Identifier: MIT
// A consumer of the installed package: it includes the umbrella header, a
// lower-case header and the headers named after the classes, builds a few
// widgets and prints a line the test checks.
#include <HXWidgets/HXWidgets>
#include <HXWidgets/frameline.h>
#include <HXWidgets/ToolButton>

#include <QApplication>
#include <QFrame>
#include <QLocale>
#include <cstdio>
#include <cstring>

extern const char *const hxConsumerClassNames[];
QString hxConsumerLoadSheet(const QString &path);
extern bool (*const hxConsumerInstallCatalogue)(const QLocale &, const QString &);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget host;
    HX::Widgets::ToolButton button(&host);
    QFrame *line = HX::Widgets::FrameLine::createHorizontalLine(QStringLiteral("isSeparator"), &host, 2, 0, 0);
    if (!line || line->height() != 2 || !line->property("isSeparator").toBool())
        return 1;
    if (!hxConsumerLoadSheet(QStringLiteral("/nonexistent.qss")).isNull())
        return 2;
    // A directory without catalogues installs none.
    if (hxConsumerInstallCatalogue(QLocale(QStringLiteral("de_DE")), QStringLiteral("/nonexistent")))
        return 4;
    int classes = 0;
    for (const char *const *name = hxConsumerClassNames; *name; ++name, ++classes) {
        if (std::strncmp(*name, "HX::", 4) != 0) {
            std::printf("unexpected class name %s\n", *name);
            return 3;
        }
    }
    std::printf("hxwidgets consumer ok %s, Qt %s, %d classes by their own headers\n", HXWIDGETS_VERSION_STRING,
                qVersion(), classes);
    return 0;
}
