// SPDX-License-Identifier: MIT
// An interactive resize on a real X server, as a user makes it: a press on
// the bottom-right corner of a 1920 x 1080 window, 180 pointer motions of
// (2, 2) outwards and 180 back, at 120 motions a second (XTest, through
// xdotool), then the release. Ours is a FramelessDialog with
// setDialogResizable(true), which hands the drag to the window manager; the
// peer is a QDialog with OK and Cancel, dragged by the corner of the window
// manager's frame. They alternate, one drag each per iteration.
//
// Needs the X server and window manager that run-resize-bench.sh starts
// (it passes the X server's PID in HX_BENCH_XSERVER_PID); anywhere else,
// as on the offscreen platform of `./dev.sh bench`, it reports an error and
// measures nothing.
//
// Counters, hx_ for ours and qt_ for the peer:
//   sizes        distinct window sizes the application saw (of 181 the
//                pointer passes through)
//   paints       paint events in the window (itself and its children) per
//                frame; a frame is one resize event of the window
//   frame_ms     median time from a resize event of the window to the moment
//                the event loop next waits, that is layout, painting and the
//                flush that size caused
//   xcpu_ms      CPU time the X server spent during the drag (user + system)
//   short_px     how far the final width falls short of the width the
//                pointer asks for (the pointer ends where it pressed, so that
//                is the first width); short_h_px the same for the height
// and the ratios frame_ratio and xcpu_ratio, ours / peer.
//
// With HX_BENCH_PAINTS set in the environment the program also prints, for
// each drag, every widget that was painted: its paint events per frame, the
// frames in which it was painted more than once, and the time its paint
// handlers took (the event is then delivered from the counting filter, so
// that it can be timed; the figures above are measured without that).
#include "bench_support.h"

#include <HXWidgets/framelessdialog.h>

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using HX::Widgets::FramelessDialog;

namespace {

const QSize startSize(1920, 1080);
const int motions = 180; // each way
const int step = 2;

// User and system CPU time of a process, in milliseconds; -1 when unknown.
double cpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The command name in parentheses may hold spaces; the fields after it
    // are counted from its closing parenthesis (utime is field 14).
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
    return ticks * 1000.0 / double(::sysconf(_SC_CLK_TCK));
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs the event loop for \a ms; a loop that waits, unlike processEvents(),
// so that the event dispatcher reports each time it is about to block.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Watches one window through the drag: its sizes, its paint events and the
// time each resize takes until the event loop is idle again.
class Watch : public QObject
{
public:
    explicit Watch(QWidget *window)
        : m_window(window)
    {
        qApp->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (m_open) {
                frameMs.push_back(double(m_frame.nsecsElapsed()) / 1e6);
                m_open = false;
            }
        });
    }
    ~Watch() override
    {
        qApp->removeEventFilter(this);
        if (m_breakdown)
            printBreakdown();
    }

    QSet<QPair<int, int>> sizes;
    int paints = 0;
    int resizes = 0;
    std::vector<double> frameMs;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Paint && widget->window() == m_window && !m_inPaint) {
            ++paints;
            if (m_breakdown) {
                Painted &painted = m_painted[widget];
                // Named now: a widget may be gone by the time it is printed.
                if (painted.name.isEmpty())
                    painted.name = describe(widget);
                ++painted.paints;
                if (resizes > 0 && painted.lastFrame == resizes)
                    ++painted.again;
                painted.lastFrame = resizes;
                // Delivered from here, through the widget's own filters, to
                // time the widget's painting alone.
                QElapsedTimer timer;
                timer.start();
                m_inPaint = true;
                QCoreApplication::sendEvent(watched, event);
                m_inPaint = false;
                painted.ns += timer.nsecsElapsed();
                return true;
            }
        } else if (event->type() == QEvent::Resize && widget == m_window) {
            ++resizes;
            sizes.insert(qMakePair(widget->width(), widget->height()));
            if (!m_open) {
                m_open = true;
                m_frame.start();
            }
        }
        return false;
    }

private:
    // With HX_BENCH_PAINTS set: each widget's paint events, the frames that
    // painted it again, and its paint handlers' time.
    struct Painted
    {
        int paints = 0;
        int again = 0;
        int lastFrame = -1;
        qint64 ns = 0;
        QString name;
    };

    static QString describe(const QObject *widget)
    {
        // The last of its hooks names it best ("isTitleBarButton", then
        // "isTitleBarCloseButton").
        QString name = QString::fromLatin1(widget->metaObject()->className());
        QByteArray hook;
        for (const QByteArray &property : widget->dynamicPropertyNames()) {
            if (property.startsWith("is") && widget->property(property.constData()).toBool())
                hook = property;
        }
        if (!hook.isEmpty())
            name += QLatin1Char(' ') + QString::fromLatin1(hook);
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            name += QLatin1String(" \"") + button->text() + QLatin1Char('"');
        return name;
    }

    void printBreakdown() const
    {
        std::fprintf(stderr, "%s: %d resize events, frame median %.3f ms\n", m_window->metaObject()->className(),
                     resizes, median(frameMs));
        std::vector<Painted> rows(m_painted.cbegin(), m_painted.cend());
        qint64 totalNs = 0;
        for (const Painted &painted : rows)
            totalNs += painted.ns;
        std::sort(rows.begin(), rows.end(), [](const Painted &a, const Painted &b) { return a.ns > b.ns; });
        for (const Painted &painted : rows) {
            std::fprintf(stderr, "  %6.2f per frame, %4d frames again, %7.1f us each: %s\n",
                         resizes ? double(painted.paints) / resizes : 0.0, painted.again,
                         painted.paints ? double(painted.ns) / painted.paints / 1000.0 : 0.0,
                         qPrintable(painted.name));
        }
        std::fprintf(stderr, "  paint handlers: %.1f us per frame\n",
                     resizes ? double(totalNs) / resizes / 1000.0 : 0.0);
    }

    QWidget *m_window;
    QElapsedTimer m_frame;
    bool m_open = false;
    bool m_inPaint = false;
    const bool m_breakdown = qEnvironmentVariableIsSet("HX_BENCH_PAINTS");
    QMap<const QObject *, Painted> m_painted;
};

struct Drag
{
    bool ok = false;
    QString error;
    int sizes = 0;
    double paintsPerFrame = 0;
    double frameMedianMs = 0;
    double xCpuMs = 0;
    int shortW = 0;
    int shortH = 0;
};

// Presses at \a pressAt (global), drags out and back and releases, while
// watching \a window.
Drag drag(QWidget *window, const QPoint &pressAt, qint64 serverPid)
{
    Drag result;
    const QSize before = window->size();
    QStringList args{QStringLiteral("mousemove"), QString::number(pressAt.x()), QString::number(pressAt.y()),
                     QStringLiteral("sleep"),     QStringLiteral("0.3"),        QStringLiteral("mousedown"),
                     QStringLiteral("1"),         QStringLiteral("sleep"),      QStringLiteral("0.3")};
    for (int i = 0; i < 2 * motions; ++i) {
        const QString d = QString::number(i < motions ? step : -step);
        args << QStringLiteral("mousemove_relative") << QStringLiteral("--") << d << d << QStringLiteral("sleep")
             << QStringLiteral("0.00833");
    }
    args << QStringLiteral("sleep") << QStringLiteral("0.3") << QStringLiteral("mouseup") << QStringLiteral("1");

    Watch watch(window);
    const double cpuBefore = cpuMs(serverPid);
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), args);
    if (!xdotool.waitForStarted()) {
        result.error = QStringLiteral("xdotool did not start");
        return result;
    }
    if (xdotool.state() != QProcess::NotRunning) {
        QEventLoop loop;
        QObject::connect(&xdotool, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop,
                         &QEventLoop::quit);
        loop.exec();
    }
    // The last configure notifications may still be on their way.
    settle(700);
    const double cpuAfter = cpuMs(serverPid);
    if (xdotool.exitCode() != 0) {
        result.error = QStringLiteral("xdotool failed: ") + QString::fromLocal8Bit(xdotool.readAllStandardError());
        return result;
    }
    result.ok = true;
    result.sizes = watch.sizes.size();
    result.paintsPerFrame = watch.resizes ? double(watch.paints) / watch.resizes : 0;
    result.frameMedianMs = median(watch.frameMs);
    result.xCpuMs = cpuBefore >= 0 && cpuAfter >= 0 ? cpuAfter - cpuBefore : -1;
    result.shortW = before.width() - window->width();
    result.shortH = before.height() - window->height();
    return result;
}

bool showAndSettle(QWidget *window)
{
    window->move(40, 40);
    window->resize(startSize);
    settle(800);
    return window->isVisible() && window->size() == startSize;
}

void BM_InteractiveResize(benchmark::State &state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X server: run benchmarks/run-resize-bench.sh");
        return;
    }
    const qint64 serverPid = qEnvironmentVariableIntValue("HX_BENCH_XSERVER_PID");
    std::vector<Drag> ours;
    std::vector<Drag> theirs;
    for (auto _ : state) {
        {
            FramelessDialog dialog(nullptr, Qt::WindowFlags());
            dialog.setWindowTitle(QStringLiteral("Settings"));
            dialog.setDialogResizable(true);
            dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            dialog.move(40, 40);
            dialog.resize(startSize);
            dialog.show();
            if (!showAndSettle(&dialog)) {
                state.SkipWithError("our dialog did not take its size");
                return;
            }
            // The corner band, three pixels in from the window's corner.
            ours.push_back(
                drag(&dialog, dialog.mapToGlobal(QPoint(dialog.width() - 3, dialog.height() - 3)), serverPid));
        }
        {
            QDialog dialog;
            dialog.setWindowTitle(QStringLiteral("Settings"));
            auto *layout = new QVBoxLayout(&dialog);
            layout->addStretch();
            layout->addWidget(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
            dialog.move(40, 40);
            dialog.resize(startSize);
            dialog.show();
            if (!showAndSettle(&dialog)) {
                state.SkipWithError("the peer dialog did not take its size");
                return;
            }
            // The corner of the window manager's frame, three pixels in.
            theirs.push_back(drag(&dialog, dialog.frameGeometry().bottomRight() - QPoint(2, 2), serverPid));
        }
        if (!ours.back().ok || !theirs.back().ok) {
            state.SkipWithError(qPrintable(ours.back().ok ? theirs.back().error : ours.back().error));
            return;
        }
    }
    auto mean = [](const std::vector<Drag> &drags, double Drag::*field) {
        double sum = 0;
        for (const Drag &d : drags)
            sum += d.*field;
        return drags.empty() ? 0 : sum / double(drags.size());
    };
    auto meanInt = [](const std::vector<Drag> &drags, int Drag::*field) {
        double sum = 0;
        for (const Drag &d : drags)
            sum += d.*field;
        return drags.empty() ? 0 : sum / double(drags.size());
    };
    state.counters["hx_sizes"] = meanInt(ours, &Drag::sizes);
    state.counters["qt_sizes"] = meanInt(theirs, &Drag::sizes);
    state.counters["hx_paints"] = mean(ours, &Drag::paintsPerFrame);
    state.counters["qt_paints"] = mean(theirs, &Drag::paintsPerFrame);
    const double hxFrame = mean(ours, &Drag::frameMedianMs);
    const double qtFrame = mean(theirs, &Drag::frameMedianMs);
    state.counters["hx_frame_ms"] = hxFrame;
    state.counters["qt_frame_ms"] = qtFrame;
    state.counters["frame_ratio"] = qtFrame > 0 ? hxFrame / qtFrame : 0;
    const double hxCpu = mean(ours, &Drag::xCpuMs);
    const double qtCpu = mean(theirs, &Drag::xCpuMs);
    state.counters["hx_xcpu_ms"] = hxCpu;
    state.counters["qt_xcpu_ms"] = qtCpu;
    state.counters["xcpu_ratio"] = qtCpu > 0 ? hxCpu / qtCpu : 0;
    state.counters["hx_short_px"] = meanInt(ours, &Drag::shortW);
    state.counters["qt_short_px"] = meanInt(theirs, &Drag::shortW);
    state.counters["hx_short_h_px"] = meanInt(ours, &Drag::shortH);
    state.counters["qt_short_h_px"] = meanInt(theirs, &Drag::shortH);
}

BENCHMARK(BM_InteractiveResize)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

HX_BENCHMARK_MAIN()
