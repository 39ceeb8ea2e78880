// SPDX-License-Identifier: MIT
// Heap use of building, showing and destroying dialogs one after another,
// ours beside Qt's peers (QMessageBox, and QColorDialog in its widget form).
//
// Every allocation of the process goes through the malloc family defined
// below, which hands the work to glibc and keeps the bytes in use and their
// peak. For each sequence the program prints:
//   hx_dialog_B  heap held by one of our dialogs while shown (one dialog's
//                worth; the smaller kind's when a sequence mixes two)
//   hx_growth_B  peak over the whole sequence minus the peak reached by the
//                first step of each kind;
//                below hx_dialog_B means the sequence does not pile up dialogs
//   hx_kept_B    bytes still held after the last step beyond those held after
//                the first of its kind (what a leak would leave, summed over
//                the steps)
//   growth_per_dialog  hx_growth_B / hx_dialog_B (target below 1)
// and the same qt_ figures, with ratio = hx_dialog_B / qt_dialog_B.
#include "bench_support.h"

#include <HXWidgets/colordialog.h>
#include <HXWidgets/framelessmessagebox.h>

#include <QColorDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <functional>
#include <malloc.h>
#include <vector>

extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);
void *__libc_memalign(size_t, size_t);
void __libc_free(void *);
}

namespace {

std::atomic<long long> inUse{0};
std::atomic<long long> peak{0};

void *counted(void *p)
{
    if (p) {
        const long long now = inUse += static_cast<long long>(malloc_usable_size(p));
        long long seen = peak.load(std::memory_order_relaxed);
        while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
        }
    }
    return p;
}

void uncount(void *p)
{
    if (p)
        inUse -= static_cast<long long>(malloc_usable_size(p));
}

} // namespace

extern "C" {

void *malloc(size_t size)
{
    return counted(__libc_malloc(size));
}

void *calloc(size_t n, size_t size)
{
    return counted(__libc_calloc(n, size));
}

void *realloc(void *p, size_t size)
{
    uncount(p);
    void *q = __libc_realloc(p, size);
    // A failed realloc leaves the old block in place.
    return counted(q ? q : (size ? p : nullptr));
}

void free(void *p)
{
    uncount(p);
    __libc_free(p);
}

void *memalign(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}

void *aligned_alloc(size_t alignment, size_t size)
{
    return counted(__libc_memalign(alignment, size));
}

int posix_memalign(void **out, size_t alignment, size_t size)
{
    if (alignment % sizeof(void *) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void *p = __libc_memalign(alignment, size);
    if (!p)
        return ENOMEM;
    *out = counted(p);
    return 0;
}

void *valloc(size_t size)
{
    return counted(__libc_memalign(4096, size));
}

void *pvalloc(size_t size)
{
    return counted(__libc_memalign(4096, (size + 4095) & ~size_t(4095)));
}

} // extern "C"

namespace {

using Build = std::function<QDialog *()>;

QDialog *messageBox()
{
    auto *box = new HX::Widgets::FramelessMessageBox(QMessageBox::Warning, QStringLiteral("Unsaved changes"),
                                                     QStringLiteral("The document has been modified."),
                                                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box->setInformativeText(QStringLiteral("Do you want to save your changes?"));
    return box;
}

QDialog *qtMessageBox()
{
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Unsaved changes"),
                                QStringLiteral("The document has been modified."),
                                QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box->setInformativeText(QStringLiteral("Do you want to save your changes?"));
    return box;
}

QDialog *colorDialog()
{
    return new HX::Widgets::ColorDialog(QColor(230, 112, 7));
}

QDialog *qtColorDialog()
{
    auto *dialog = new QColorDialog(QColor(230, 112, 7));
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    return dialog;
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Figures
{
    long long dialog = 0; // one dialog's worth (the smallest kind in the sequence)
    long long growth = 0;
    long long kept = 0;
};

// Runs the steps in order; each builds, shows and paints one dialog, then
// destroys it and lets deferred deletions run. The growth is taken against
// the peak reached once the first dialog of each kind has come and gone: a
// step that starts a new, larger kind of dialog is not growth.
Figures measure(const std::vector<Build> &steps, const std::vector<size_t> &firsts = {0})
{
    settle();
    const long long base = inUse;
    peak = base;
    Figures f;
    long long firstPeak = 0;
    long long keptAfterFirst = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const long long before = inUse;
        QDialog *dialog = steps[i]();
        bench::PaintCounter paint(dialog);
        dialog->show();
        while (paint.paints == 0)
            QCoreApplication::processEvents();
        const long long held = inUse - before;
        if (f.dialog == 0 || held < f.dialog)
            f.dialog = held;
        delete dialog;
        settle();
        if (std::find(firsts.begin(), firsts.end(), i) != firsts.end()) {
            firstPeak = peak - base;
            keptAfterFirst = inUse - base;
        }
    }
    f.growth = peak - base - firstPeak;
    f.kept = inUse - base - keptAfterFirst;
    return f;
}

struct Sequence
{
    std::vector<Build> steps;
    std::vector<size_t> firsts;
};

Sequence sequence(const Build &first, const Build &second, int kinds)
{
    Sequence s;
    for (int kind = 0; kind < 2; ++kind) {
        if (!(kinds & (1 << kind)))
            continue;
        s.firsts.push_back(s.steps.size());
        s.steps.insert(s.steps.end(), 100, kind == 0 ? first : second);
    }
    return s;
}

// range(0): 1 = 100 message boxes, 2 = 100 colour dialogs, 3 = both in a row.
void BM_HeapGrowth(benchmark::State &state)
{
    const int kinds = int(state.range(0));
    // Each colour dialog writes its custom colours when it goes; keep them
    // out of the build tree.
    QTemporaryDir store;
    HX::Widgets::ColorDialog::setCustomColorsFilePath(store.filePath(QStringLiteral("colours.ini")));
    // Warm up once, so that Qt's process-wide caches (fonts, styles, icons)
    // are already filled when the peak of the first step is taken.
    measure({messageBox, colorDialog, qtMessageBox, qtColorDialog});
    Figures hx;
    Figures qt;
    for (auto _ : state) {
        const Sequence ours = sequence(messageBox, colorDialog, kinds);
        const Sequence theirs = sequence(qtMessageBox, qtColorDialog, kinds);
        hx = measure(ours.steps, ours.firsts);
        qt = measure(theirs.steps, theirs.firsts);
    }
    state.counters["hx_dialog_B"] = double(hx.dialog);
    state.counters["hx_growth_B"] = double(hx.growth);
    state.counters["hx_kept_B"] = double(hx.kept);
    state.counters["growth_per_dialog"] = hx.dialog > 0 ? double(hx.growth) / double(hx.dialog) : 0;
    state.counters["qt_dialog_B"] = double(qt.dialog);
    state.counters["qt_growth_B"] = double(qt.growth);
    state.counters["qt_kept_B"] = double(qt.kept);
    state.counters["ratio"] = qt.dialog > 0 ? double(hx.dialog) / double(qt.dialog) : 0;
}

BENCHMARK(BM_HeapGrowth)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

HX_BENCHMARK_MAIN()
