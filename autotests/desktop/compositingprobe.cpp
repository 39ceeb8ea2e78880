// SPDX-License-Identifier: MIT
// Started by tst_compositing on a display of its choosing: prints the
// compositor watch's answer on that display and ends. With --own-argv NAME
// it hands QApplication an argv of its own that names the display with
// -display, which the process's command line then does not show.
#include "platform_p.h"

#include <QApplication>
#include <QScreen>
#include <QTextStream>

int main(int argc, char **argv)
{
    char program[] = "hx_compositing_probe";
    char option[] = "-display";
    char *own[] = {program, option, nullptr, nullptr};
    int ownCount = 3;
    const bool ownArgv = argc == 3 && qstrcmp(argv[1], "--own-argv") == 0;
    if (ownArgv)
        own[2] = argv[2];
    QApplication app(ownArgv ? ownCount : argc, ownArgv ? own : argv);
    HX::Widgets::Platform *platform = HX::Widgets::Platform::instance();
    QTextStream out(stdout);
    out << "compositing=" << (platform && platform->isCompositing() ? 1 : 0) << '\n';
    const QScreen *screen = QGuiApplication::primaryScreen();
    out << "screen=" << (screen ? screen->geometry().width() : 0) << 'x' << (screen ? screen->geometry().height() : 0)
        << '\n';
    return 0;
}
