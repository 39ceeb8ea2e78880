// SPDX-License-Identifier: MIT
// Shared pieces of the frame and dialog benchmarks: a timer, the counters
// every program prints (hx_us for ours, qt_us for Qt's peer, ratio = hx/qt)
// and a main() that runs on the offscreen platform unless told otherwise.
#ifndef HXWIDGETS_BENCH_SUPPORT_H
#define HXWIDGETS_BENCH_SUPPORT_H

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double elapsedUs(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Mean time per iteration of ours and of the peer, and their ratio.
inline void report(benchmark::State &state, double hxUs, double qtUs)
{
    const double n = double(state.iterations());
    state.counters["hx_us"] = hxUs / n;
    state.counters["qt_us"] = qtUs / n;
    state.counters["ratio"] = qtUs > 0 ? hxUs / qtUs : 0;
}

// Times one run of \a ours and one of \a theirs per iteration and reports
// both; they alternate, so that both see the same machine load.
template<typename Ours, typename Theirs>
void alternate(benchmark::State &state, Ours ours, Theirs theirs)
{
    double hxUs = 0;
    double qtUs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        ours();
        hxUs += elapsedUs(start);

        start = Clock::now();
        theirs();
        qtUs += elapsedUs(start);
    }
    report(state, hxUs, qtUs);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The offscreen platform warns once per shown top-level window that it has
// no size hints to pass on; hundreds of those would bury the figures.
inline void quietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

inline int run(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietOffscreen);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

} // namespace bench

#define HX_BENCHMARK_MAIN()            \
    int main(int argc, char **argv)    \
    {                                  \
        return bench::run(argc, argv); \
    }

#endif // HXWIDGETS_BENCH_SUPPORT_H
