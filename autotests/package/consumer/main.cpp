// A consumer of the installed package: it includes the umbrella header,
// builds a few widgets and prints a line the test checks.
#include <HXWidgets/HXWidgets>

#include <QApplication>
#include <QFrame>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget host;
    HX::Widgets::ToolButton button(&host);
    QFrame *line = HX::Widgets::FrameLine::createHorizontalLine(QStringLiteral("isSeparator"), &host, 2, 0, 0);
    if (!line || line->height() != 2 || !line->property("isSeparator").toBool())
        return 1;
    if (!QssLoader::load(QStringLiteral("/nonexistent.qss")).isNull())
        return 2;
    std::printf("hxwidgets consumer ok %s\n", HXWIDGETS_VERSION_STRING);
    return 0;
}
