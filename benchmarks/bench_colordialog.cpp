// SPDX-License-Identifier: MIT
// The colour dialog beside Qt's own widget-based QColorDialog, measured in
// the same run: one mouse move on the hue/saturation field (the signals, the
// value strip's rebuild and the repaints it causes), building a dialog up
// to its first paint, and destroying a shown dialog (ours saves its custom
// colours then, when they changed: BM_Destroy/0 with none changed, /1 after
// one custom colour was set in each dialog). The counters hx_us and qt_us
// are the mean times per operation; ratio is hx_us / qt_us (below 1: ours
// is faster).
#include <HXWidgets/colordialog.h>

#include <QApplication>
#include <QColorDialog>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

using HX::Widgets::ColorDialog;
using Clock = std::chrono::steady_clock;

namespace {

double elapsedUs(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Both fields are internal classes of their dialogs; they are found by their
// class names, so that this program needs no internal header.
QWidget *field(QDialog &dialog)
{
    for (QWidget *child : dialog.findChildren<QWidget *>()) {
        const QByteArray name = child->metaObject()->className();
        if (name.endsWith("ColorPicker") && !name.contains("Luminance"))
            return child;
    }
    return nullptr;
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Waits until a widget has been painted once after being shown.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void report(benchmark::State &state, double hxUs, double qtUs)
{
    const double n = double(state.iterations());
    state.counters["hx_us"] = hxUs / n;
    state.counters["qt_us"] = qtUs / n;
    state.counters["ratio"] = qtUs > 0 ? hxUs / qtUs : 0;
}

void BM_PickerMove(benchmark::State &state)
{
    ColorDialog ours(QColor(230, 112, 7));
    QColorDialog theirs(QColor(230, 112, 7));
    theirs.setOption(QColorDialog::DontUseNativeDialog);
    ours.show();
    theirs.show();
    QCoreApplication::processEvents();

    QWidget *ourField = field(ours);
    QWidget *theirField = field(theirs);
    if (!ourField || !theirField) {
        state.SkipWithError("colour field not found");
        return;
    }
    sendMouse(ourField, QEvent::MouseButtonPress, QPoint(10, 10));
    sendMouse(theirField, QEvent::MouseButtonPress, QPoint(10, 10));
    QCoreApplication::processEvents();

    double hxUs = 0;
    double qtUs = 0;
    int step = 0;
    for (auto _ : state) {
        // A diagonal sweep, so that both hue and saturation change each time.
        const int k = 10 + step++ % 200;
        const QPoint pos(k, (k * 7) % 200 + 10);

        auto start = Clock::now();
        sendMouse(ourField, QEvent::MouseMove, pos);
        QCoreApplication::processEvents();
        hxUs += elapsedUs(start);

        start = Clock::now();
        sendMouse(theirField, QEvent::MouseMove, pos);
        QCoreApplication::processEvents();
        qtUs += elapsedUs(start);
    }
    sendMouse(ourField, QEvent::MouseButtonRelease, QPoint(10, 10));
    sendMouse(theirField, QEvent::MouseButtonRelease, QPoint(10, 10));
    report(state, hxUs, qtUs);
}

double buildToFirstPaint(const std::function<QDialog *()> &build)
{
    const auto start = Clock::now();
    QDialog *dialog = build();
    FirstPaint paint(dialog);
    dialog->show();
    while (!paint.painted)
        QCoreApplication::processEvents();
    const double us = elapsedUs(start);
    // Tearing down (which saves our custom colours) is not part of it.
    delete dialog;
    QCoreApplication::processEvents();
    return us;
}

void BM_BuildToFirstPaint(benchmark::State &state)
{
    double hxUs = 0;
    double qtUs = 0;
    for (auto _ : state) {
        hxUs += buildToFirstPaint([] { return new ColorDialog(QColor(230, 112, 7)); });
        qtUs += buildToFirstPaint([] {
            auto *dialog = new QColorDialog(QColor(230, 112, 7));
            dialog->setOption(QColorDialog::DontUseNativeDialog);
            return dialog;
        });
    }
    report(state, hxUs, qtUs);
}

// Builds and shows a dialog (not timed), optionally sets one custom colour,
// then times its destruction.
double destroy(QDialog *dialog, const std::function<void()> &change)
{
    FirstPaint paint(dialog);
    dialog->show();
    while (!paint.painted)
        QCoreApplication::processEvents();
    if (change)
        change();
    const auto start = Clock::now();
    delete dialog;
    return elapsedUs(start);
}

void BM_Destroy(benchmark::State &state)
{
    const bool change = state.range(0) != 0;
    double hxUs = 0;
    double qtUs = 0;
    int step = 0;
    // The store exists before the first measured destruction.
    delete new ColorDialog;
    for (auto _ : state) {
        // A colour the cell does not hold yet, so that every change is one.
        const QColor colour = QColor::fromRgb(0xff000000u | QRgb(++step));
        auto *ours = new ColorDialog(colour);
        hxUs += destroy(ours, [ours, change] {
            if (!change)
                return;
            for (QPushButton *button : ours->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("添加到自定义颜色"))
                    button->click();
            }
        });
        auto *theirs = new QColorDialog(colour);
        theirs->setOption(QColorDialog::DontUseNativeDialog);
        qtUs += destroy(theirs, [colour, change] {
            if (change)
                QColorDialog::setCustomColor(0, colour);
        });
    }
    report(state, hxUs, qtUs);
}

BENCHMARK(BM_PickerMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Destroy)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildToFirstPaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
