// SPDX-License-Identifier: MIT
// Startup to first frame: a process that makes its QApplication, builds a
// main window with one label, shows it and ends as soon as the window has
// been painted once. Ours is a FramelessWindow, the peer a QMainWindow. Each
// iteration starts this program again in each role (--child=hx, --child=qt),
// so that every figure includes what only a process's first window pays:
// loading, the style, the fonts, and the title bar's glyphs.
//
// A role run by hand (under callgrind, say) does the same once:
//     bench_startup --child=hx
#include "bench_support.h"

#include <HXWidgets/framelesswindow.h>

#include <QLabel>
#include <QMainWindow>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

using HX::Widgets::FramelessWindow;

namespace {

// The child's whole life: returns when the window was painted once.
int runChild(int argc, char **argv, bool ours)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(bench::quietOffscreen);
    QApplication app(argc, argv);
    std::unique_ptr<QMainWindow> window;
    if (ours) {
        auto *frameless = new FramelessWindow;
        frameless->setCentralWidget(new QLabel(QStringLiteral("Hello")));
        frameless->setWindowTitle(QStringLiteral("Startup"));
        window.reset(frameless);
    } else {
        window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QLabel(QStringLiteral("Hello")));
        window->setWindowTitle(QStringLiteral("Startup"));
    }
    window->resize(640, 480);
    bench::PaintCounter paint(window.get());
    window->show();
    while (paint.paints == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // What comes after the first frame is not startup: the process ends
    // here, without taking its window and application down.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

double startAndWait(const QString &role)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    const auto start = bench::Clock::now();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child=") + role});
    if (!child.waitForFinished(30000) || child.exitCode() != 0) {
        std::fprintf(stderr, "the %s child did not end well\n", qPrintable(role));
        std::exit(1);
    }
    return bench::elapsedUs(start);
}

void BM_StartupToFirstFrame(benchmark::State &state)
{
    bench::alternate(
        state, [] { startAndWait(QStringLiteral("hx")); }, [] { startAndWait(QStringLiteral("qt")); });
}

BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--child=hx"))
            return runChild(argc, argv, true);
        if (!std::strcmp(argv[i], "--child=qt"))
            return runChild(argc, argv, false);
    }
    return bench::run(argc, argv);
}
