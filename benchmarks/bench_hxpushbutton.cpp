// SPDX-License-Identifier: MIT
// The push button with its caption turned a quarter turn, beside a plain
// QPushButton with the same caption and size: how often each paints while
// nothing happens (hx_per_s, qt_per_s; the figure that matters is hx_per_s,
// which must be 0), and what one repaint costs.
#include "bench_support.h"

#include <HXWidgets/hxpushbutton.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>

using HX::Widgets::HXPushButton;

namespace {

// One caption that fits the 120-pixel length and one that is elided to it.
const QString captions[] = {QStringLiteral("Layers"), QStringLiteral("Layers, masks and adjustment groups")};

void prepare(HXPushButton &ours, QPushButton &theirs, const QString &caption)
{
    for (QPushButton *button : {static_cast<QPushButton *>(&ours), &theirs})
        button->setFixedSize(30, 120);
    ours.isOpenRotation(true);
    ours.setBtnText(caption);
    theirs.setText(caption);
    ours.show();
    theirs.show();
    // Let both settle: shown, laid out and painted at least once.
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_IdlePaintsPerSecond(benchmark::State &state)
{
    HXPushButton ours;
    QPushButton theirs;
    prepare(ours, theirs, captions[state.range(0)]);
    bench::PaintCounter hxPaints(&ours);
    bench::PaintCounter qtPaints(&theirs);

    QElapsedTimer idle;
    idle.start();
    for (auto _ : state) {
        QEventLoop loop;
        QTimer::singleShot(250, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double seconds = idle.nsecsElapsed() / 1e9;
    state.counters["hx_per_s"] = hxPaints.paints / seconds;
    state.counters["qt_per_s"] = qtPaints.paints / seconds;
}

void BM_TurnedRepaint(benchmark::State &state)
{
    HXPushButton ours;
    QPushButton theirs;
    prepare(ours, theirs, captions[state.range(0)]);

    bench::alternate(
        state, [&] { ours.repaint(); }, [&] { theirs.repaint(); });
}

BENCHMARK(BM_IdlePaintsPerSecond)->Arg(0)->Arg(1)->Iterations(4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TurnedRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

HX_BENCHMARK_MAIN()
