// SPDX-License-Identifier: MIT
// The frameless message box beside QMessageBox with the same content: an
// information icon, a text, an informative text and one OK button, built,
// shown (which fixes its size) and painted once. Tearing down is left out.
#include "bench_support.h"

#include <HXWidgets/framelessmessagebox.h>

#include <QMessageBox>

#include <functional>

using HX::Widgets::FramelessMessageBox;

namespace {

const QString title = QStringLiteral("Export finished");
const QString text = QStringLiteral("The report was written to the shared folder.");
const QString informative = QStringLiteral(
    "Colleagues with access to the folder can open it now; the previous version was kept "
    "as a backup next to it.");

double buildToFirstPaint(const std::function<QDialog *()> &build)
{
    const auto start = bench::Clock::now();
    QDialog *box = build();
    bench::PaintCounter paint(box);
    box->show();
    while (paint.paints == 0)
        QCoreApplication::processEvents();
    const double us = bench::elapsedUs(start);
    delete box;
    QCoreApplication::processEvents();
    return us;
}

void BM_MessageBoxBuildToFirstPaint(benchmark::State &state)
{
    double hxUs = 0;
    double qtUs = 0;
    for (auto _ : state) {
        hxUs += buildToFirstPaint([] {
            auto *box = new FramelessMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
            box->setInformativeText(informative);
            return box;
        });
        qtUs += buildToFirstPaint([] {
            auto *box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
            box->setInformativeText(informative);
            return box;
        });
    }
    bench::report(state, hxUs, qtUs);
}

BENCHMARK(BM_MessageBoxBuildToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

HX_BENCHMARK_MAIN()
