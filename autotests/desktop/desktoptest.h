// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_DESKTOPTEST_H
#define HXWIDGETS_DESKTOPTEST_H

// What the tests on real display servers share (see README.md here): the
// skip when run-on-server.sh found no server, a real pointer and keyboard
// through xdotool, and the X server's own view of a window through xwininfo
// and xprop. Every helper waits with the event loop running, so that the
// program under test answers the window manager while the tool works.

#include "framelessdialog.h"
#include "framelesswindow.h"
#include "titlebar.h"
#include "toolbutton.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace Desktop {

// Runs a tool to its end with the event loop running; its standard output,
// or a null string when it could not run or failed.
inline QString run(const QString &program, const QStringList &arguments, const QString &display = QString())
{
    QProcess process;
    if (!display.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        process.setProcessEnvironment(env);
    }
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return QString();
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000)) {
        process.kill();
        process.waitForFinished();
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()) + QStringLiteral(" ");
}

// The X display the pointer lives on: the program's own on X11; for a
// Wayland client, the X server that shows the compositor's output.
inline QString pointerDisplay()
{
    return qEnvironmentVariable("HX_DESKTOP_X11_DISPLAY");
}

// Where the desktop shows its output on no X display (the Wayland sessions
// of GNOME Shell and KWin), the program that drives its pointer and keyboard
// with xdotool's commands and takes its picture through the desktop's own
// interfaces (hx_desktop_input); empty elsewhere.
inline QString inputHelper()
{
    return qEnvironmentVariable("HX_DESKTOP_INPUT");
}

// The frame of the one window titled \a title as the compositor itself
// reports it through the input helper (GNOME Shell's and KWin's scripting):
// null where there is no helper, or no such window or more than one.
inline QRect compositorFrame(const QString &title)
{
    if (inputHelper().isEmpty())
        return QRect();
    QRect found;
    int count = 0;
    const QStringList lines = run(inputHelper(), {QStringLiteral("windows")}).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList parts = line.trimmed().split(QLatin1Char(' '));
        if (parts.size() >= 5 && parts.mid(4).join(QLatin1Char(' ')) == title) {
            found = QRect(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt());
            ++count;
        }
    }
    return count == 1 ? found : QRect();
}

// The kind of server run-on-server.sh started ("x11", "wayland",
// "gnome-wayland", ...), for the expectations that differ between desktops.
inline QString kind()
{
    return qEnvironmentVariable("HX_DESKTOP_KIND");
}

// The part of the output \a output that the compositor maximises windows to
// and keeps them in: the output less a desktop's own panels (GNOME Shell's
// top bar), which a Wayland client is not told of, where run-on-server.sh
// read it from the compositor (HX_DESKTOP_WORK_AREA, "X,Y,WIDTH,HEIGHT").
inline QRect workArea(const QRect &output)
{
    const QStringList parts = qEnvironmentVariable("HX_DESKTOP_WORK_AREA").split(QLatin1Char(','));
    if (parts.size() != 4)
        return output;
    return QRect(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt());
}

// xdotool on the pointer's display, or the same command through the
// desktop's input helper; false when it failed.
inline bool xdo(const QStringList &arguments)
{
    if (!inputHelper().isEmpty())
        return !run(inputHelper(), arguments).isNull();
    return !run(QStringLiteral("xdotool"), arguments, pointerDisplay()).isNull();
}

inline bool pointerTo(const QPoint &global)
{
    return xdo({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

inline bool buttonDown()
{
    return xdo({QStringLiteral("mousedown"), QStringLiteral("1")});
}

inline bool buttonUp()
{
    return xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
}

// A press at \a from, a drag by \a delta, a release: what a hand does. The
// first motion is one pixel along the drag, as a hand's first motion event
// is; the rest follows in \a steps steps, with a pause at each step for the
// program and the window manager. Returns that first motion, or a null point
// when xdotool failed.
inline QPoint drag(const QPoint &from, const QPoint &delta, int steps = 8)
{
    const QPoint first((delta.x() > 0) - (delta.x() < 0), (delta.y() > 0) - (delta.y() < 0));
    if (!pointerTo(from) || !buttonDown())
        return QPoint();
    QTest::qWait(60);
    if (!pointerTo(from + first))
        return QPoint();
    QTest::qWait(150);
    for (int i = 1; i <= steps; ++i) {
        if (!pointerTo(from + first + (delta - first) * i / steps))
            return QPoint();
        QTest::qWait(30);
    }
    QTest::qWait(60);
    return buttonUp() ? first : QPoint();
}

inline bool click(const QPoint &global, int count = 1)
{
    return pointerTo(global)
           && xdo({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count),
                   QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
}

inline bool key(const QString &keys)
{
    return xdo({QStringLiteral("key"), keys});
}

inline bool type(const QString &text)
{
    return xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

// The X server's view of a top-level window: its place on the root window
// and its size, as xwininfo reports them. Null when xwininfo fails.
inline QRect serverGeometry(const QWidget *window)
{
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    auto number = [&](const char *label) {
        const QRegularExpression re(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)"));
        const QRegularExpressionMatch m = re.match(info);
        return m.hasMatch() ? m.captured(1).toInt() : INT_MIN;
    };
    const int x = number("Absolute upper-left X");
    const int y = number("Absolute upper-left Y");
    const int w = number("Width");
    const int h = number("Height");
    if (x == INT_MIN || y == INT_MIN || w == INT_MIN || h == INT_MIN)
        return QRect();
    return QRect(x, y, w, h);
}

// One property of a window as xprop prints it, or a null string.
inline QString serverProperty(const QWidget *window, const QString &property)
{
    return run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()), property})
        .trimmed();
}

// Whether the window manager manages the window at all: an override-redirect
// window is invisible to it.
inline bool overrideRedirect(const QWidget *window)
{
    const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window->winId())});
    return info.contains(QStringLiteral("Override Redirect State: yes"));
}

// The picture of the whole screen: on Wayland the compositor's output as the
// X server behind it shows it or as the compositor itself hands it over, on
// X11 the program's own display; a null image when it could not be taken.
inline QImage outputShot()
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!pointerDisplay().isEmpty())
        env.insert(QStringLiteral("DISPLAY"), pointerDisplay());
    process.setProcessEnvironment(env);
    if (!inputHelper().isEmpty())
        process.start(inputHelper(), {QStringLiteral("screenshot")});
    else
        process.start(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!process.waitForStarted(10000))
        return QImage();
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000))
        return QImage();
    return QImage::fromData(process.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the pixels of exactly \a colour in \a image.
inline QRect boxOf(const QImage &image, QRgb colour)
{
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xffffff) == (colour & 0xffffff)) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    return left > right ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The library's two frameless windows as a user meets them: a resizable
// dialog with every window button ("dialog"), or a main window ("window");
// \a bar is set to its title bar.
class Dialog : public HX::Widgets::FramelessDialog
{
public:
    using HX::Widgets::FramelessDialog::FramelessDialog;
    HX::Widgets::TitleBar *titleBar() const { return m_titleBar; }
};

inline std::unique_ptr<QWidget> makeWindow(const QString &kind, HX::Widgets::TitleBar **bar)
{
    if (kind == QLatin1String("dialog")) {
        auto dialog = std::make_unique<Dialog>();
        dialog->setWindowTitle(QStringLiteral("dialog"));
        dialog->setMaxButtonVisible(true);
        dialog->setDialogResizable(true);
        *bar = dialog->titleBar();
        return dialog;
    }
    auto window = std::make_unique<HX::Widgets::FramelessWindow>();
    window->setCentralWidget(new QLabel(QStringLiteral("body")));
    window->setWindowTitle(QStringLiteral("window"));
    *bar = window->getTitleBar();
    return window;
}

// Shows \a window at \a geometry and waits until the window manager has
// placed and focused it and Qt knows.
inline bool showAt(QWidget *window, const QRect &geometry)
{
    window->setGeometry(geometry);
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    return QTest::qWaitFor([&] { return window->isActiveWindow() && !serverGeometry(window).isNull(); }, 10000);
}

// A point of the title area that no child takes the mouse at: the title
// label's middle.
inline QPoint titlePoint(HX::Widgets::TitleBar *bar)
{
    return bar->titleLabel()->mapToGlobal(bar->titleLabel()->rect().center());
}

// Whether the bar offers exactly the one of maximise and restore that
// leads away from \a maximised.
inline bool barShows(HX::Widgets::TitleBar *bar, bool maximised)
{
    return bar->isTitleButtonVisible(HX::Widgets::TitleBar::MaximizeButton) == !maximised
           && bar->isTitleButtonVisible(HX::Widgets::TitleBar::RestoreButton) == maximised;
}

} // namespace Desktop

// In initTestCase(): skips the whole program where run-on-server.sh could not
// start its server, and checks that the program really runs on \a platform.
#define DESKTOP_REQUIRE_PLATFORM(platform)                                                                     \
    do {                                                                                                       \
        if (qEnvironmentVariableIsSet("HX_DESKTOP_MISSING"))                                                   \
            QSKIP(qPrintable(QStringLiteral("not installed: ") + qEnvironmentVariable("HX_DESKTOP_MISSING"))); \
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral(platform));                                   \
    } while (false)

// QTRY_COMPARE counts its timeout in polls, and a poll that runs a tool
// takes a while: these wait at most \a ms of wall time (10 s by default),
// then compare once more for the message.
#define DESKTOP_TRY_COMPARE(actual, expected)                                 \
    do {                                                                      \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); }, 10000); \
        QCOMPARE(actual, expected);                                           \
    } while (false)
#define DESKTOP_TRY_VERIFY(condition)                                  \
    do {                                                               \
        (void)QTest::qWaitFor([&] { return bool(condition); }, 10000); \
        QVERIFY(condition);                                            \
    } while (false)

// The drag steps that the X11 desktop tests share, the window manager's own
// ways aside.
namespace Desktop {

// Which window manager the X11 desktop tests run under.
enum class WindowManager {
    // One of the X11 desktops' own: openbox, xfwm4, KWin, mutter, GNOME
    // Shell. Qt's frame of a frameless window is the window.
    X11,
    // weston's, through Xwayland: it puts a window where the application
    // asks, gives a new window the pointer, tells the client nothing true of
    // its place, and keeps an invisible frame around it that Qt counts into
    // the frame geometry.
    Weston,
};

// A title drag moves a window of \a kind (of makeWindow()) by the drag,
// first motion and all, and Qt's record of its place follows the X server's.
inline void titleDragMoves(const QString &kind, WindowManager manager)
{
    HX::Widgets::TitleBar *bar = nullptr;
    auto window = makeWindow(kind, &bar);
    const QRect asked(200, 150, 420, 300);
    QVERIFY(showAt(window.get(), asked));
    const QRect before = serverGeometry(window.get());
    if (manager == WindowManager::Weston)
        QCOMPARE(before, asked);

    const QPoint delta(130, 90);
    QVERIFY(!drag(titlePoint(bar), delta).isNull());
    DESKTOP_TRY_COMPARE(serverGeometry(window.get()), before.translated(delta));
    DESKTOP_TRY_COMPARE(window->geometry(), before.translated(delta));
    if (manager == WindowManager::X11)
        QCOMPARE(window->frameGeometry(), before.translated(delta));
}

// A drag by \a delta from \a pressAt (local to a resizable 420 x 300
// dialog), on a border or a corner, moves the dragged edges only, each
// outwards by \a grown, first motion and all.
inline void borderDragResizesFromTheDraggedEdge(const QPoint &pressAt, const QPoint &delta, const QMargins &grown,
                                                WindowManager manager)
{
    HX::Widgets::TitleBar *bar = nullptr;
    auto window = makeWindow(QStringLiteral("dialog"), &bar);
    QVERIFY(showAt(window.get(), QRect(300, 250, 420, 300)));
    const QRect before = serverGeometry(window.get());

    QVERIFY(!drag(window->mapToGlobal(pressAt), delta).isNull());
    const QRect expected = before.marginsAdded(grown);
    DESKTOP_TRY_COMPARE(serverGeometry(window.get()), expected);
    DESKTOP_TRY_COMPARE(window->geometry(), expected);
    if (manager == WindowManager::X11)
        QCOMPARE(window->frameGeometry(), expected);
}

// Qt's record of the place of a window of \a kind (of makeWindow()), placed
// by the application or by the window manager, agrees with the X server's
// from the first show on, and a title drag right away moves the window from
// where it is.
inline void windowKnowsWhereItIsFromTheFirstShow(const QString &kind, bool placedByApplication, WindowManager manager)
{
    HX::Widgets::TitleBar *bar = nullptr;
    auto window = makeWindow(kind, &bar);
    if (placedByApplication)
        window->setGeometry(QRect(330, 270, 420, 300));
    else
        window->resize(420, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    DESKTOP_TRY_VERIFY(window->isActiveWindow() && !serverGeometry(window.get()).isNull());
    const QRect server = serverGeometry(window.get());
    if (placedByApplication)
        QCOMPARE(server, QRect(330, 270, 420, 300));
    DESKTOP_TRY_COMPARE(window->geometry(), server);
    if (manager == WindowManager::X11) {
        DESKTOP_TRY_COMPARE(window->frameGeometry(), server);
    } else {
        // The hand reaches the title bar first, and weston gives the new
        // window the pointer.
        QVERIFY(pointerTo(titlePoint(bar)));
        QTest::qWait(200);
    }
    const QPoint delta(60, 40);
    QVERIFY(!drag(titlePoint(bar), delta).isNull());
    DESKTOP_TRY_COMPARE(serverGeometry(window.get()), server.translated(delta));
    DESKTOP_TRY_COMPARE(window->geometry(), server.translated(delta));
}

} // namespace Desktop

#endif // HXWIDGETS_DESKTOPTEST_H
