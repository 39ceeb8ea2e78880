// The frameless windows' painting on a real X server: Xvfb with openbox,
// with and without a compositing manager (xcompmgr), read back from the
// screen itself; CTest runs it at the scale factors 1 and 2. The test starts every server it needs and ends each one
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

#include <algorithm>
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

// The screen's device pixels per logical one: whole, at the scale factors
// this test runs with.
int ratio()
{
    return qRound(QGuiApplication::primaryScreen()->devicePixelRatio());
}

// What the screen shows of \a widget's window and one logical pixel around
// it, in device pixels.
QImage onScreen(QWidget *widget)
{
    QApplication::processEvents();
    const QRect frame = widget->frameGeometry().adjusted(-1, -1, 1, 1);
    const QImage image = widget->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
    if (image.size() != frame.size() * ratio())
        qWarning("the screen gave %dx%d device pixels for %dx%d", image.width(), image.height(), frame.width(), frame.height());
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

// The backdrop, then the line one logical pixel wide, then the body, on
// every side.
bool solidOnScreen(const QImage &image, QString *why)
{
    const int r = ratio();
    for (const Walk &walk : walks(image)) {
        bool ok = true;
        for (int i = 0; ok && i < 3 * r; ++i) {
            const QColor expected = i < r ? backdropColour : i < 2 * r ? lineColour : bodyColour;
            ok = opaque(image.pixelColor(walk.edge + i * walk.step)) == expected;
        }
        if (!ok) {
            *why = describe(image, walk, 3 * r + 1);
            return false;
        }
    }
    return true;
}

// The backdrop, then the rings of the ten logical pixels' shadow, one per
// device pixel, each darkening the backdrop more than the one outside it,
// then the body.
bool softOnScreen(const QImage &image, QString *why)
{
    const int r = ratio();
    const int rings = 10 * r;
    for (const Walk &walk : walks(image)) {
        bool ok = true;
        for (int i = 0; ok && i <= r; ++i)
            ok = opaque(image.pixelColor(walk.edge + i * walk.step)) == backdropColour;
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
    // xdotool speaks the server's pixels.
    const QPoint centre = widget->mapToGlobal(widget->rect().center()) * ratio();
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
        const int r = ratio();
        return opaque(screen.pixelColor(0, midY)) == lineColour && opaque(screen.pixelColor(r - 1, midY)) == lineColour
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
    // 1024 x 768 logical pixels at whatever scale factor the test runs.
    const int scale = std::max(1, qEnvironmentVariableIntValue("QT_SCALE_FACTOR"));
    const QString size = QStringLiteral("%1x%2x24").arg(1024 * scale).arg(768 * scale);
    Server xvfb;
    if (!xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                             QStringLiteral("0"), size, QStringLiteral("-nolisten"), QStringLiteral("tcp")})) {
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
