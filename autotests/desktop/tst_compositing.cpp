// SPDX-License-Identifier: MIT
// The frameless windows' painting on a real X server (run-on-server.sh x11:
// Xvfb with openbox), with and without a compositing manager, read back from
// the screen itself; CTest runs it at the scale factors 1 and 2, on weston,
// and under xfwm4 at both scale factors. The test starts xcompmgr itself
// where it wants one and ends it by its process id; under a window manager
// that is its own compositor it turns that one on and off instead, through
// the command run-on-server.sh names in HX_DESKTOP_COMPOSITOR.
#include "desktoptest.h"
#include "framelessdialog.h"
#include "framelessmessagebox.h"
#include "framelesswindow.h"
#include "platform_p.h"
#include "titlebar.h"
#include "toolbutton.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <memory>

using HX::Widgets::FramelessDialog;
using HX::Widgets::FramelessMessageBox;
using HX::Widgets::FramelessWindow;
using HX::Widgets::Platform;
using HX::Widgets::TitleBar;

namespace {

const QColor backdropColour(128, 192, 128);
const QColor lineColour(56, 56, 56);
const QColor bodyColour(69, 69, 69);

// The compositing manager the test starts; it is ended by its process id.
class Compositor
{
public:
    Compositor() = default;
    ~Compositor() { stop(); }
    Q_DISABLE_COPY(Compositor)

    bool start(const QString &program, const QStringList &arguments, const QString &display = QString())
    {
        if (!display.isEmpty()) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("DISPLAY"), display);
            process.setProcessEnvironment(env);
        }
        process.setProgram(program);
        process.setArguments(arguments);
        process.setProcessChannelMode(QProcess::SeparateChannels);
        process.start();
        return process.waitForStarted(5000);
    }
    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        // terminate() sends SIGTERM to this process's id only.
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    QProcess process;
};

QColor opaque(const QColor &c)
{
    return QColor(c.red(), c.green(), c.blue());
}

// The screen's device pixels per logical one: whole, at the scale factors
// this test runs with.
int ratio()
{
    return qRound(QGuiApplication::primaryScreen()->devicePixelRatio());
}

// What the screen shows of \a widget's window and one logical pixel around
// it, in device pixels: of its frame as Qt records it, or, where \a byGeometry
// is set, of its geometry (the same for a frameless window, unless Qt's record
// of the frame is wrong, as it was for a dialog over its parent: below).
QImage onScreen(QWidget *widget, bool byGeometry = false)
{
    QApplication::processEvents();
    const QRect frame = (byGeometry ? widget->geometry() : widget->frameGeometry()).adjusted(-1, -1, 1, 1);
    const QImage image =
        widget->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
    if (image.size() != frame.size() * ratio())
        qWarning("the screen gave %dx%d device pixels for %dx%d", image.width(), image.height(), frame.width(),
                 frame.height());
    return image.convertToFormat(QImage::Format_RGB32);
}

struct Walk
{
    QPoint edge;
    QPoint step;
};

// From just outside the window's edge inward, through the middle of each side.
QVector<Walk> walks(const QImage &image)
{
    const int w = image.width();
    const int h = image.height();
    return {{{0, h / 2}, {1, 0}}, {{w - 1, h / 2}, {-1, 0}}, {{w / 2, 0}, {0, 1}}, {{w / 2, h - 1}, {0, -1}}};
}

QString describe(const QImage &image, const Walk &walk, int count)
{
    QStringList colours;
    QPoint p = walk.edge;
    for (int i = 0; i < count; ++i, p += walk.step)
        colours << image.pixelColor(p).name();
    return colours.join(QLatin1Char(' '));
}

// What lies around the window (the backdrop, unless said otherwise; not
// looked at where \a outside is invalid), then the line one logical pixel
// wide, then the body, on every side.
bool solidOnScreen(const QImage &image, QString *why, const QColor &outside = backdropColour)
{
    const int r = ratio();
    for (const Walk &walk : walks(image)) {
        bool ok = true;
        for (int i = outside.isValid() ? 0 : r; ok && i < 3 * r; ++i) {
            const QColor expected = i < r ? outside : i < 2 * r ? lineColour : bodyColour;
            ok = opaque(image.pixelColor(walk.edge + i * walk.step)) == expected;
        }
        if (!ok) {
            *why = describe(image, walk, 3 * r + 1);
            return false;
        }
    }
    return true;
}

// What lies around the window (the backdrop, unless said otherwise), then
// the rings of the ten logical pixels' shadow, one per device pixel, each
// darkening what lies behind more than the one outside it, then the body.
bool softOnScreen(const QImage &image, QString *why, const QColor &outside = backdropColour)
{
    const int r = ratio();
    const int rings = 10 * r;
    for (const Walk &walk : walks(image)) {
        bool ok = true;
        for (int i = 0; ok && i <= r; ++i)
            ok = opaque(image.pixelColor(walk.edge + i * walk.step)) == outside;
        // The outermost ring is clear; each further one darker.
        const QPoint first = walk.edge + r * walk.step;
        int previous = image.pixelColor(first).green();
        for (int ring = 1; ok && ring < rings; ++ring) {
            const QColor c = image.pixelColor(first + ring * walk.step);
            ok = c.green() < previous && c.red() == c.blue();
            previous = c.green();
        }
        ok = ok && opaque(image.pixelColor(first + rings * walk.step)) == bodyColour;
        if (!ok) {
            *why = describe(image, walk, r + rings + 1);
            return false;
        }
    }
    return true;
}

// An opaque window of a known colour behind the one under test: what the
// shadow darkens, and what lies just outside the window's edge. Everything
// fits the screen's 640 x 512 logical pixels at the scale factor 2.
std::unique_ptr<QWidget> shownBackdrop()
{
    auto backdrop = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    QPalette palette = backdrop->palette();
    palette.setColor(QPalette::Window, backdropColour);
    backdrop->setPalette(palette);
    backdrop->setAutoFillBackground(true);
    backdrop->setGeometry(170, 120, 460, 360);
    backdrop->show();
    if (!QTest::qWaitForWindowExposed(backdrop.get()))
        qWarning("backdrop was not exposed");
    return backdrop;
}

std::unique_ptr<FramelessDialog> shownDialog()
{
    auto dialog = std::make_unique<FramelessDialog>();
    dialog->setMaxButtonVisible(true);
    dialog->setGeometry(200, 150, 400, 300);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qWarning("dialog was not exposed");
    return dialog;
}

// The depth of \a window's native window as the X server has it (32 for an
// ARGB window, 24 for an opaque one), or 0 when xwininfo says nothing.
int serverDepth(const QWidget *window)
{
    const QString info = Desktop::run(QStringLiteral("xwininfo"),
                                      {QStringLiteral("-id"), QString::number(window->winId())});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Depth:\\s+(\\d+)")).match(info);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The window \a window is transient for, as the window manager reads it
// (WM_TRANSIENT_FOR), or 0.
WId transientFor(const QWidget *window)
{
    const QString property = Desktop::serverProperty(window, QStringLiteral("WM_TRANSIENT_FOR"));
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("# (0x[0-9a-fA-F]+)")).match(property);
    return m.hasMatch() ? m.captured(1).toULongLong(nullptr, 16) : 0;
}

// A real click by the pointer, through xdotool.
void clickOnScreen(QWidget *widget)
{
    // xdotool speaks the server's pixels.
    const QPoint centre = widget->mapToGlobal(widget->rect().center()) * ratio();
    if (!Desktop::click(centre))
        qWarning("xdotool could not click");
}

} // namespace

class tst_Compositing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void onWaylandACompositorAlwaysRuns();
    void compositorIsFollowed();
    void withoutCompositorTheBorderIsSolid();
    void withCompositorTheShadowIsSoft();
    void windowIsOpaqueWithoutCompositor_data();
    void windowIsOpaqueWithoutCompositor();
    void shownWindowsKeepTheirsAsACompositorComesAndGoes_data();
    void shownWindowsKeepTheirsAsACompositorComesAndGoes();
    void maximisedByTheButtonTheShadowGoes();
    void mainWindowIsOpaqueWithoutStyleSheet();
    void watchAsksTheApplicationsDisplay_data();
    void watchAsksTheApplicationsDisplay();
    void platformAnswersForItsServer();

private:
    static bool windowManagerComposites();
    static bool switchWindowManagerCompositor(bool on);
    bool startCompositor();
    void stopCompositor();
    // The probe's output, run with \a display as DISPLAY and, unless it is
    // empty, -display \a displayArgument (in an argv the probe makes itself
    // where \a ownArgv is set).
    static QString probe(const QString &display, const QString &displayArgument, bool ownArgv = false);

    Compositor m_compositor;
};

void tst_Compositing::initTestCase()
{
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        DESKTOP_REQUIRE_PLATFORM("wayland");
    else
        DESKTOP_REQUIRE_PLATFORM("xcb");
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    if (!windowManagerComposites() && QStandardPaths::findExecutable(QStringLiteral("xcompmgr")).isEmpty())
        QSKIP("not installed: xcompmgr");
    // Every test starts without a compositor, also where the window manager
    // started with its own.
    if (windowManagerComposites())
        stopCompositor();
    QVERIFY(!Platform::instance()->isCompositing());
    // The answer is the server's, so windows are made to fit it.
    QVERIFY(Platform::instance()->compositingKnown());
}

void tst_Compositing::init()
{
    // One program for both servers: each test belongs to one of them, or
    // to both.
    const bool forBoth = qstrcmp(QTest::currentTestFunction(), "platformAnswersForItsServer") == 0;
    const bool forWayland = qstrcmp(QTest::currentTestFunction(), "onWaylandACompositorAlwaysRuns") == 0;
    if (!forBoth && forWayland != (QGuiApplication::platformName() == QLatin1String("wayland")))
        QSKIP("a test for the other display server");
}

bool tst_Compositing::windowManagerComposites()
{
    return qEnvironmentVariableIsSet("HX_DESKTOP_COMPOSITOR");
}

// Turns the window manager's own compositor on or off, as its settings do.
bool tst_Compositing::switchWindowManagerCompositor(bool on)
{
    return !Desktop::run(qEnvironmentVariable("HX_DESKTOP_COMPOSITOR"),
                         {on ? QStringLiteral("on") : QStringLiteral("off")})
                .isNull();
}

bool tst_Compositing::startCompositor()
{
    if (windowManagerComposites() ? !switchWindowManagerCompositor(true)
                                  : !m_compositor.start(QStringLiteral("xcompmgr"), {QStringLiteral("-n")}))
        return false;
    return QTest::qWaitFor([] { return Platform::instance()->isCompositing(); }, 10000);
}

void tst_Compositing::stopCompositor()
{
    if (windowManagerComposites()) {
        if (!switchWindowManagerCompositor(false))
            qWarning("the window manager's compositor could not be turned off");
    } else {
        m_compositor.stop();
    }
    if (!QTest::qWaitFor([] { return !Platform::instance()->isCompositing(); }, 10000))
        qWarning("the compositor's end was not noticed");
}

void tst_Compositing::cleanup()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        stopCompositor();
}

void tst_Compositing::onWaylandACompositorAlwaysRuns()
{
    Platform *platform = Platform::instance();
    QVERIFY(platform);
    QVERIFY(platform->isCompositing());
    FramelessDialog dialog;
    dialog.resize(400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Where the compositor puts the window is its own business: the body is
    // found on its picture by its colour, inside the shadow's margin.
    QRect body;
    QVERIFY(QTest::qWaitFor(
        [&] {
            body = Desktop::boxOf(Desktop::outputShot(), bodyColour.rgb());
            return body.size() == QSize(380, 280);
        },
        10000));
}

void tst_Compositing::compositorIsFollowed()
{
    Platform *platform = Platform::instance();
    QVERIFY(platform);
    QVERIFY(!platform->isCompositing());
    QSignalSpy changes(platform, &Platform::compositingChanged);
    QVERIFY(startCompositor());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toBool(), true);
    stopCompositor();
    QVERIFY(!platform->isCompositing());
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(1).at(0).toBool(), false);
}

void tst_Compositing::withoutCompositorTheBorderIsSolid()
{
    const auto backdrop = shownBackdrop();
    auto dialog = shownDialog();
    QString why;
    QVERIFY2(QTest::qWaitFor([&] { return solidOnScreen(onScreen(dialog.get()), &why); }), qPrintable(why));
    // A compositor that starts later finds the dialog's window made without
    // alpha: it keeps the line, also when shown again (what lies around it is
    // not looked at, a compositing window manager may shadow an opaque
    // window). A dialog made then has the shadow, and the line once the
    // compositor stops.
    QVERIFY(startCompositor());
    dialog->hide();
    QTest::qWait(100);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QVERIFY2(QTest::qWaitFor([&] { return solidOnScreen(onScreen(dialog.get()), &why, QColor()); }), qPrintable(why));
    dialog = shownDialog();
    QVERIFY2(QTest::qWaitFor([&] { return softOnScreen(onScreen(dialog.get()), &why); }), qPrintable(why));
    stopCompositor();
    QVERIFY2(QTest::qWaitFor([&] { return solidOnScreen(onScreen(dialog.get()), &why); }), qPrintable(why));
}

void tst_Compositing::withCompositorTheShadowIsSoft()
{
    const auto backdrop = shownBackdrop();
    QVERIFY(startCompositor());
    auto dialog = shownDialog();
    QString why;
    QVERIFY2(QTest::qWaitFor([&] { return softOnScreen(onScreen(dialog.get()), &why); }), qPrintable(why));
}

void tst_Compositing::windowIsOpaqueWithoutCompositor_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("compositor");
    for (const char *kind : {"dialog", "message box", "main window"}) {
        QTest::addRow("%s, no compositor", kind) << QString::fromLatin1(kind) << false;
        QTest::addRow("%s, compositor", kind) << QString::fromLatin1(kind) << true;
    }
}

// Nothing blends an ARGB window without a compositor, and the X server pays
// for its depth at every frame: the frameless windows are opaque then.
void tst_Compositing::windowIsOpaqueWithoutCompositor()
{
    QFETCH(QString, kind);
    QFETCH(bool, compositor);
    const auto backdrop = shownBackdrop();
    if (compositor)
        QVERIFY(startCompositor());
    std::unique_ptr<QWidget> window;
    if (kind == QLatin1String("dialog")) {
        window = std::make_unique<FramelessDialog>();
    } else if (kind == QLatin1String("message box")) {
        window = std::make_unique<FramelessMessageBox>(QMessageBox::Information, QStringLiteral("Title"),
                                                       QStringLiteral("Text"));
    } else {
        auto *main = new FramelessWindow;
        main->setCentralWidget(new QWidget, false);
        window.reset(main);
    }
    window->setGeometry(250, 200, 300, 200);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(serverDepth(window.get()), compositor ? 32 : 24);
    QString why;
    if (kind == QLatin1String("dialog")) {
        QVERIFY2(QTest::qWaitFor([&] {
                     const QImage image = onScreen(window.get());
                     return compositor ? softOnScreen(image, &why) : solidOnScreen(image, &why);
                 }),
                 qPrintable(why));
    }
    if (kind == QLatin1String("main window")) {
        // Filled with the palette's window colour to its edges.
        const QColor body = opaque(window->palette().color(QPalette::Window));
        QVERIFY(QTest::qWaitFor([&] {
            const QImage image = onScreen(window.get());
            const int r = ratio();
            return opaque(image.pixelColor(r, r)) == body
                   && opaque(image.pixelColor(image.width() - 1 - r, image.height() - 1 - r)) == body;
        }));
    }
}

void tst_Compositing::shownWindowsKeepTheirsAsACompositorComesAndGoes_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("normal") << false;
    QTest::newRow("maximised") << true;
}

// A window keeps its native window while a compositor starts and stops: a
// window modal dialog stays transient for its parent, a maximised parent
// stays maximised, and each paints what its window allows (the line, on a
// window without alpha), also when hidden and shown again; a dialog made
// then has the window the compositor asks for.
void tst_Compositing::shownWindowsKeepTheirsAsACompositorComesAndGoes()
{
    QFETCH(bool, maximised);
    const auto backdrop = shownBackdrop();
    auto parent = shownDialog();
    parent->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const auto maximise = [&] {
        parent->showMaximized();
        QTRY_VERIFY(parent->isMaximized());
        QTRY_COMPARE(parent->frameGeometry(), parent->screen()->availableGeometry());
    };
    if (maximised)
        maximise();
    auto *child = new FramelessDialog(parent.get());
    child->setWindowModality(Qt::WindowModal);
    child->resize(200, 120);
    child->show();
    QVERIFY(QTest::qWaitForWindowExposed(child));
    const WId parentWindow = parent->winId();
    QCOMPARE(serverDepth(parent.get()), 24);
    QCOMPARE(serverDepth(child), 24);
    QTRY_COMPARE(transientFor(child), parentWindow);

    const auto parentKept = [&] {
        QCOMPARE(parent->winId(), parentWindow);
        QCOMPARE(transientFor(child), parentWindow);
        QVERIFY(Desktop::serverProperty(child, QStringLiteral("_NET_WM_STATE"))
                    .contains(QLatin1String("_NET_WM_STATE_MODAL")));
        QCOMPARE(QApplication::activeModalWidget(), child);
        QCOMPARE(parent->isMaximized(), maximised);
        if (maximised) {
            QCOMPARE(parent->frameGeometry(), parent->screen()->availableGeometry());
            QVERIFY(Desktop::serverProperty(parent.get(), QStringLiteral("_NET_WM_STATE"))
                        .contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")));
        }
    };
    // A compositing window manager may add a shadow of its own around an
    // opaque window (xfwm4 does): what lies around is not looked at then.
    const auto around = [](const QColor &colour) {
        return Platform::instance()->isCompositing() ? QColor() : colour;
    };
    // The parent's line on the screen's edge where it is maximised, else
    // around it (the child lies over its middle, the middle of each side
    // is free).
    const auto parentShowsTheLine = [&](QString *why) {
        if (!parent->isMaximized())
            return solidOnScreen(onScreen(parent.get()), why, around(backdropColour));
        const QImage screen = parent->screen()->grabWindow(0).toImage();
        const int midY = screen.height() / 2;
        const int r = ratio();
        *why = describe(screen, {{0, midY}, {1, 0}}, 2 * r + 1);
        return opaque(screen.pixelColor(0, midY)) == lineColour
               && opaque(screen.pixelColor(r - 1, midY)) == lineColour
               && opaque(screen.pixelColor(r, midY)) == bodyColour;
    };
    QString why;
    QVERIFY(startCompositor());
    // Time for the window manager to redirect and redraw them.
    QTest::qWait(500);
    parentKept();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(serverDepth(parent.get()), 24);
    QVERIFY2(QTest::qWaitFor([&] { return parentShowsTheLine(&why); }), qPrintable(why));
    QVERIFY2(QTest::qWaitFor([&] { return solidOnScreen(onScreen(child, true), &why, around(bodyColour)); }),
             qPrintable(why));
    if (maximised) {
        // Restored, the parent no longer fills the screen, but has no alpha
        // for a shadow: it keeps the line.
        parent->showNormal();
        QTRY_VERIFY(!parent->isMaximized());
        QTRY_COMPARE(parent->frameGeometry().size(), QSize(400, 300));
        QVERIFY2(QTest::qWaitFor([&] { return parentShowsTheLine(&why); }), qPrintable(why));
        maximise();
    }

    // Shown again, the child keeps its window and the line.
    child->hide();
    QTest::qWait(100);
    child->show();
    QVERIFY(QTest::qWaitForWindowExposed(child));
    QCOMPARE(serverDepth(child), 24);
    QTRY_COMPARE(transientFor(child), parentWindow);
    QVERIFY2(QTest::qWaitFor([&] { return solidOnScreen(onScreen(child, true), &why, around(bodyColour)); }),
             qPrintable(why));
    // One made now has alpha and the shadow, over the same parent. Its
    // screen picture is taken by its geometry: Qt's record of its frame was
    // 1 x 1 pixels in about half the runs under Qt 5 and now and then under
    // Qt 6 (openbox with xcompmgr, the frameless dialog translucent over its
    // parent as before the library made windows opaque without a
    // compositor), until the dialog next moved.
    delete child;
    child = new FramelessDialog(parent.get());
    child->setWindowModality(Qt::WindowModal);
    child->resize(200, 120);
    child->show();
    QVERIFY(QTest::qWaitForWindowExposed(child));
    QCOMPARE(serverDepth(child), 32);
    QTRY_COMPARE(transientFor(child), parentWindow);
    QVERIFY2(QTest::qWaitFor([&] { return softOnScreen(onScreen(child, true), &why, bodyColour); }), qPrintable(why));

    stopCompositor();
    QTest::qWait(500);
    parentKept();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(serverDepth(child), 32);
    QVERIFY2(QTest::qWaitFor([&] { return solidOnScreen(onScreen(child, true), &why, around(bodyColour)); }),
             qPrintable(why));
    QVERIFY2(QTest::qWaitFor([&] { return parentShowsTheLine(&why); }), qPrintable(why));
}

void tst_Compositing::maximisedByTheButtonTheShadowGoes()
{
    const auto backdrop = shownBackdrop();
    QVERIFY(startCompositor());
    auto dialog = shownDialog();
    dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto *bar = dialog->findChild<TitleBar *>();
    QVERIFY(bar);
    clickOnScreen(bar->titleButton(TitleBar::MaximizeButton));
    QTRY_VERIFY(dialog->isMaximized());
    QTRY_COMPARE(dialog->frameGeometry(), dialog->screen()->availableGeometry());
    // The line runs along the screen's edges, the body right inside it.
    QImage screen;
    QVERIFY(QTest::qWaitFor([&] {
        screen = dialog->screen()->grabWindow(0).toImage();
        const int midY = screen.height() / 2;
        const int r = ratio();
        return opaque(screen.pixelColor(0, midY)) == lineColour
               && opaque(screen.pixelColor(r - 1, midY)) == lineColour
               && opaque(screen.pixelColor(r, midY)) == bodyColour;
    }));

    clickOnScreen(bar->titleButton(TitleBar::RestoreButton));
    QTRY_VERIFY(!dialog->isMaximized());
    QString why;
    QVERIFY2(QTest::qWaitFor([&] { return softOnScreen(onScreen(dialog.get()), &why); }), qPrintable(why));
}

void tst_Compositing::mainWindowIsOpaqueWithoutStyleSheet()
{
    const auto backdrop = shownBackdrop();
    FramelessWindow window;
    window.setCentralWidget(new QWidget, false);
    window.setGeometry(250, 200, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QColor body = opaque(window.palette().color(QPalette::Window));
    QVERIFY(QTest::qWaitFor([&] {
        const QImage image = onScreen(&window);
        return opaque(image.pixelColor(image.width() / 2, image.height() / 2)) == body;
    }));
}

void tst_Compositing::watchAsksTheApplicationsDisplay_data()
{
    QTest::addColumn<bool>("composited");
    QTest::addColumn<bool>("ownArgv");
    QTest::newRow("-display names the server with a compositor") << true << false;
    QTest::newRow("-display names the server without one") << false << false;
    QTest::newRow("-display in an argv of the application's own") << true << true;
}

// An application started with -display shows its windows on that server,
// whatever DISPLAY says; the watch asks the same server. A second Xvfb with
// a compositor of its own runs next to this test's (which has none); the
// probe gets one of them as DISPLAY and the other with -display.
void tst_Compositing::watchAsksTheApplicationsDisplay()
{
    QFETCH(bool, composited);
    QFETCH(bool, ownArgv);
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xcompmgr")).isEmpty())
        QSKIP("not installed: Xvfb or xcompmgr");
    const QString here = qEnvironmentVariable("DISPLAY");
    QVERIFY(!here.isEmpty());

    // Ended by its process id, like the compositor on it.
    Compositor server;
    QVERIFY(server.start(QStringLiteral("Xvfb"),
                         {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("640x480x24")}));
    QByteArray number;
    QVERIFY(QTest::qWaitFor(
        [&] {
            number += server.process.readAllStandardOutput();
            return number.endsWith('\n');
        },
        20000));
    const QString other = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    Compositor otherCompositor;
    QVERIFY(otherCompositor.start(QStringLiteral("xcompmgr"), {QStringLiteral("-n")}, other));
    // Ready once an application on that server alone sees it.
    QVERIFY(QTest::qWaitFor([&] { return probe(other, QString()).contains(QLatin1String("compositing=1")); }, 10000));

    const QString named = composited ? other : here;
    const QString environment = composited ? here : other;
    const QString answer = probe(environment, named, ownArgv);
    QVERIFY2(answer.contains(composited ? QLatin1String("screen=640x480") : QLatin1String("screen=1280x1024")),
             qPrintable(answer));
#if QT_VERSION < QT_VERSION_CHECK(6, 2, 0)
    if (ownArgv)
        QEXPECT_FAIL("",
                     "Qt 5 shows neither its connection nor its display name through public interfaces; "
                     "the watch knows only the process's command line and DISPLAY",
                     Continue);
#endif
    QVERIFY2(answer.contains(composited ? QLatin1String("compositing=1") : QLatin1String("compositing=0")),
             qPrintable(answer));
}

QString tst_Compositing::probe(const QString &display, const QString &displayArgument, bool ownArgv)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    process.setProcessEnvironment(env);
    QStringList arguments;
    if (!displayArgument.isEmpty())
        arguments << (ownArgv ? QStringLiteral("--own-argv") : QStringLiteral("-display")) << displayArgument;
    process.start(QStringLiteral(HX_COMPOSITING_PROBE), arguments);
    if (!process.waitForStarted(10000))
        return QStringLiteral("(did not start)");
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 20000)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("(did not end)");
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
}

QTEST_MAIN(tst_Compositing)
// What the platform says of the display server beside what other clients
// read of it: on X11 the window manager's name on its EWMH check window, as
// xprop reads it, and places known and confirmed; on Wayland no window
// manager to name and no places to know.
void tst_Compositing::platformAnswersForItsServer()
{
    const Platform *platform = Platform::instance();
    QVERIFY(platform);
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        QVERIFY(!platform->placesAreKnown());
        QVERIFY(!platform->placeConfirmedAfterMapping());
        QCOMPARE(platform->windowManagerName(), QString());
        return;
    }
    QVERIFY(platform->placesAreKnown());
    QVERIFY(platform->placeConfirmedAfterMapping());
    // _NET_SUPPORTING_WM_CHECK(WINDOW): window id # 0x...
    const QString check = Desktop::run(QStringLiteral("xprop"),
                                       {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("# (0x[0-9a-fA-F]+)")).match(check);
    QVERIFY2(id.hasMatch(), qPrintable(check));
    // _NET_WM_NAME(UTF8_STRING) = "..."
    const QString name = Desktop::run(QStringLiteral("xprop"),
                                      {QStringLiteral("-id"), id.captured(1), QStringLiteral("_NET_WM_NAME")});
    const QRegularExpressionMatch quoted = QRegularExpression(QStringLiteral("= \"(.+)\"")).match(name);
    QVERIFY2(quoted.hasMatch(), qPrintable(name));
    QCOMPARE(platform->windowManagerName(), quoted.captured(1));
}

#include "tst_compositing.moc"
