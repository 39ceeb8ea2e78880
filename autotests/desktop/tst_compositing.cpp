// The frameless windows' painting on a real X server: Xvfb with openbox,
// with and without a compositing manager (xcompmgr), read back from the
// screen itself. The test starts every server it needs and ends each one
// by its process id.
#include "compositorwatch_p.h"
#include "framelessdialog.h"
#include "framelesswindow.h"
#include "titlebar.h"
#include "toolbutton.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QToolButton>

#include <memory>

using HX::Widgets::CompositorWatch;
using HX::Widgets::FramelessDialog;
using HX::Widgets::FramelessWindow;
using HX::Widgets::TitleBar;

namespace {

const QColor backdropColour(128, 192, 128);
const QColor lineColour(56, 56, 56);
const QColor bodyColour(69, 69, 69);

// One program the test started; it is ended by its process id.
class Server
{
public:
    Server() = default;
    ~Server() { stop(); }
    Q_DISABLE_COPY(Server)

    bool start(const QString &program, const QStringList &arguments)
    {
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

bool waitFor(const std::function<bool()> &condition, int ms = 10000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QThread::msleep(50);
    }
    return true;
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(5000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QColor opaque(const QColor &c)
{
    return QColor(c.red(), c.green(), c.blue());
}

// What the screen shows of \a widget's window and one pixel around it.
QImage onScreen(QWidget *widget)
{
    QApplication::processEvents();
    const QRect frame = widget->frameGeometry().adjusted(-1, -1, 1, 1);
    return widget->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage().convertToFormat(QImage::Format_RGB32);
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

// The backdrop, then the one-pixel line, then the body, on every side.
bool solidOnScreen(const QImage &image, QString *why)
{
    for (const Walk &walk : walks(image)) {
        const QPoint p = walk.edge;
        if (opaque(image.pixelColor(p)) != backdropColour || opaque(image.pixelColor(p + walk.step)) != lineColour
            || opaque(image.pixelColor(p + 2 * walk.step)) != bodyColour) {
            *why = describe(image, walk, 4);
            return false;
        }
    }
    return true;
}

// The backdrop, then ten rings darkening it more at every pixel inward,
// then the body.
bool softOnScreen(const QImage &image, QString *why)
{
    for (const Walk &walk : walks(image)) {
        QPoint p = walk.edge;
        bool ok = opaque(image.pixelColor(p)) == backdropColour;
        int previous = image.pixelColor(p + walk.step).green();
        // Ring 1 is clear; rings 2 to 10 each darker than the one outside.
        for (int ring = 2; ok && ring <= 10; ++ring) {
            const QColor c = image.pixelColor(p + ring * walk.step);
            ok = c.green() < previous && c.green() < backdropColour.green() && c.red() == c.blue();
            previous = c.green();
        }
        ok = ok && opaque(image.pixelColor(p + 11 * walk.step)) == bodyColour;
        if (!ok) {
            *why = describe(image, walk, 12);
            return false;
        }
    }
    return true;
}

// An opaque window of a known colour behind the one under test: what the
// shadow darkens, and what lies just outside the window's edge.
std::unique_ptr<QWidget> shownBackdrop()
{
    auto backdrop = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
    QPalette palette = backdrop->palette();
    palette.setColor(QPalette::Window, backdropColour);
    backdrop->setPalette(palette);
    backdrop->setAutoFillBackground(true);
    backdrop->setGeometry(100, 50, 700, 600);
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

// A real click by the pointer, through xdotool.
void clickOnScreen(QWidget *widget)
{
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                                    QStringLiteral("click"), QStringLiteral("1")});
}

} // namespace

class tst_Compositing : public QObject
{
    Q_OBJECT

public:
    explicit tst_Compositing(const QString &display) : m_display(display) {}

private Q_SLOTS:
    void cleanup();
    void compositorIsFollowed();
    void withoutCompositorTheBorderIsSolid();
    void withCompositorTheShadowIsSoft();
    void maximisedByTheButtonTheShadowGoes();
    void mainWindowIsOpaqueWithoutStyleSheet();

private:
    bool startCompositor();
    void stopCompositor();

    QString m_display;
    Server m_compositor;
};

bool tst_Compositing::startCompositor()
{
    if (!m_compositor.start(QStringLiteral("xcompmgr"), {QStringLiteral("-n")}))
        return false;
    return QTest::qWaitFor([] { return CompositorWatch::instance()->isCompositing(); }, 10000);
}

void tst_Compositing::stopCompositor()
{
    m_compositor.stop();
    if (!QTest::qWaitFor([] { return !CompositorWatch::instance()->isCompositing(); }, 10000))
        qWarning("the compositor's end was not noticed");
}

void tst_Compositing::cleanup()
{
    stopCompositor();
}

void tst_Compositing::compositorIsFollowed()
{
    CompositorWatch *watch = CompositorWatch::instance();
    QVERIFY(watch);
    QVERIFY(!watch->isCompositing());
    QSignalSpy changes(watch, &CompositorWatch::compositingChanged);
    QVERIFY(startCompositor());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toBool(), true);
    stopCompositor();
    QVERIFY(!watch->isCompositing());
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(1).at(0).toBool(), false);
}

void tst_Compositing::withoutCompositorTheBorderIsSolid()
{
    const auto backdrop = shownBackdrop();
    auto dialog = shownDialog();
    QString why;
    QVERIFY2(QTest::qWaitFor([&] { return solidOnScreen(onScreen(dialog.get()), &why); }), qPrintable(why));
    // A compositor that starts later brings the shadow, and one that stops
    // takes it away again.
    QVERIFY(startCompositor());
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
        return opaque(screen.pixelColor(0, midY)) == lineColour && opaque(screen.pixelColor(1, midY)) == bodyColour;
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
    QVERIFY(QTest::qWaitFor([&] { return opaque(onScreen(&window).pixelColor(150, 100)) == body; }));
}

int main(int argc, char **argv)
{
    for (const char *tool : {"Xvfb", "openbox", "xcompmgr", "xprop", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) {
            // Said in QtTest's words, so that CTest's skip rule sees it.
            printf("SKIP   : tst_Compositing: %s is not installed\n", tool);
            return 0;
        }
    }

    // Xvfb picks a free display and writes its number once it accepts clients.
    Server xvfb;
    if (!xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                             QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                                             QStringLiteral("tcp")})) {
        fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    QByteArray number;
    waitFor([&] {
        xvfb.process.waitForReadyRead(100);
        number += xvfb.process.readAllStandardOutput();
        return number.endsWith('\n');
    });
    if (!number.endsWith('\n')) {
        fprintf(stderr, "Xvfb gave no display number\n");
        return 1;
    }
    const QByteArray display = ':' + number.trimmed();
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_SCALE_FACTOR");

    Server openbox;
    if (!openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")})
        || !waitFor([] { return run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")}).contains(QLatin1String("window id")); })) {
        fprintf(stderr, "openbox did not start\n");
        return 1;
    }

    int result = 0;
    {
        QApplication app(argc, argv);
        tst_Compositing test(QString::fromLatin1(display));
        result = QTest::qExec(&test, argc, argv);
    }
    openbox.stop();
    xvfb.stop();
    return result;
}

#include "tst_compositing.moc"
