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

// xdotool on the pointer's display; false when it failed.
inline bool xdo(const QStringList &arguments)
{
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

// The compositor's picture of the whole output as the X server behind it
// shows it (Wayland runs): a null image when it could not be taken.
inline QImage outputShot()
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), pointerDisplay());
    process.setProcessEnvironment(env);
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

#endif // HXWIDGETS_DESKTOPTEST_H
