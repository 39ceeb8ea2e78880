// SPDX-License-Identifier: MIT
// A full repaint of a 1920 x 1080 frameless dialog in shadow mode (body,
// ten shadow rings, title bar, lines and bottom bar), and in solid border
// mode, beside a plain QDialog of the same size. Both are shown and repainted synchronously, so the figure
// holds the backing store's work as well as the paint handlers.
#include "bench_support.h"

#include <HXWidgets/framelessdialog.h>

#include <QDialog>
#include <QWindow>

#include <memory>

using HX::Widgets::FramelessDialog;

namespace {

const QSize fullHd(1920, 1080);

void prepare(QDialog &dialog)
{
    // The frameless dialog caps itself at the screen's size; the offscreen
    // screen is smaller than the size measured here.
    dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dialog.resize(fullHd);
    dialog.show();
    // On a display server a window paints only once it is exposed, which
    // takes a round trip or two: a repaint before that measures nothing.
    const auto start = bench::Clock::now();
    while (!(dialog.windowHandle() && dialog.windowHandle()->isExposed()) && bench::elapsedUs(start) < 5e6)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}

// The same dialog in its other border mode, which a derived class chooses.
class SolidDialog : public FramelessDialog
{
public:
    SolidDialog()
        : FramelessDialog(nullptr, Qt::WindowFlags())
    {
        setShadowBorder(false);
    }
};

// range(0): 1 = shadow border, 0 = solid border.
void BM_FullRepaint(benchmark::State &state)
{
    std::unique_ptr<FramelessDialog> dialog;
    if (state.range(0))
        dialog.reset(new FramelessDialog(nullptr, Qt::WindowFlags()));
    else
        dialog.reset(new SolidDialog);
    FramelessDialog &ours = *dialog;
    ours.setWindowTitle(QStringLiteral("Settings"));
    QDialog theirs;
    theirs.setWindowTitle(QStringLiteral("Settings"));
    prepare(ours);
    prepare(theirs);
    if (ours.size() != fullHd || theirs.size() != fullHd) {
        state.SkipWithError("the dialogs did not take the size");
        return;
    }

    bench::alternate(
        state, [&] { ours.repaint(); }, [&] { theirs.repaint(); });
}

BENCHMARK(BM_FullRepaint)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace

HX_BENCHMARK_MAIN()
