// SPDX-License-Identifier: MIT
// One mouse move of a resize drag by the bottom-right corner through the
// frameless helper, beside calling setGeometry() with the same rectangle on
// an identical widget. Both include the resize and paint events the new
// geometry causes, processed before the clock stops.
#include "bench_support.h"

#include <HXWidgets/framelesshelper.h>

#include <QMouseEvent>
#include <QVBoxLayout>
#include <QLabel>
#include <QPushButton>

using HX::Widgets::FramelessHelper;

namespace {

void fill(QWidget &window)
{
    window.setWindowFlags(Qt::FramelessWindowHint);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Drag the corner to resize this window.")));
    layout->addWidget(new QPushButton(QStringLiteral("OK")));
    window.setGeometry(100, 100, 400, 300);
    window.show();
}

void send(QWidget &widget, QEvent::Type type, const QPoint &global)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, widget.mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

void BM_ResizeDragMove(benchmark::State &state)
{
    QWidget ours;
    QWidget theirs;
    fill(ours);
    fill(theirs);
    FramelessHelper helper;
    helper.activateOn(&ours);
    helper.setWidgetResizable(true);
    QCoreApplication::processEvents();

    const QRect start = ours.frameGeometry();
    send(ours, QEvent::MouseButtonPress, start.bottomRight());
    QCoreApplication::processEvents();

    double hxUs = 0;
    double qtUs = 0;
    int step = 0;
    for (auto _ : state) {
        // Back and forth along the diagonal, so that every move changes the size.
        const int k = step++ % 80;
        const int d = k < 40 ? k : 80 - k;
        const QPoint corner = start.bottomRight() + QPoint(2 * d + 1, d + 1);

        auto t = bench::Clock::now();
        send(ours, QEvent::MouseMove, corner);
        QCoreApplication::processEvents();
        hxUs += bench::elapsedUs(t);

        t = bench::Clock::now();
        theirs.setGeometry(QRect(start.topLeft(), corner));
        QCoreApplication::processEvents();
        qtUs += bench::elapsedUs(t);
    }
    send(ours, QEvent::MouseButtonRelease, ours.frameGeometry().bottomRight());
    if (ours.geometry() != theirs.geometry())
        state.SkipWithError("the helper did not follow the drag");
    bench::report(state, hxUs, qtUs);
}

BENCHMARK(BM_ResizeDragMove)->Unit(benchmark::kMicrosecond);

} // namespace

HX_BENCHMARK_MAIN()
