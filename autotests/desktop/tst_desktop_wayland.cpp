// SPDX-License-Identifier: MIT
// Frameless windows as Wayland clients of weston (started by
// run-on-server.sh inside Xvfb), driven by a real pointer through the X
// server that shows weston's output. A Wayland client does not know where
// its window is: every position here is read from the compositor's own
// picture of its output.

#include "desktoptest.h"

#include "framelessdialog.h"
#include "framelesswindow.h"
#include "titlebar.h"
#include "toolbutton.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>

#include <memory>

using HX::Widgets::FramelessDialog;
using HX::Widgets::FramelessWindow;
using HX::Widgets::TitleBar;

namespace {

// A colour nothing else on the output has: the windows' bodies are painted
// with it, and the compositor's picture shows where they are.
const QRgb marker = qRgb(255, 0, 255);

class Dialog : public FramelessDialog
{
public:
    Dialog()
    {
        setWindowTitle(QStringLiteral("dialog"));
        setMaxButtonVisible(true);
        setDialogResizable(true);
    }
    TitleBar *titleBar() const { return m_titleBar; }
};

std::unique_ptr<QWidget> makeWindow(const QString &kind, TitleBar **bar)
{
    if (kind == QLatin1String("dialog")) {
        auto dialog = std::make_unique<Dialog>();
        *bar = dialog->titleBar();
        return dialog;
    }
    auto window = std::make_unique<FramelessWindow>();
    auto *body = new QLabel(QStringLiteral("body"));
    body->setAutoFillBackground(true);
    QPalette palette = body->palette();
    palette.setColor(QPalette::Window, QColor(marker));
    body->setPalette(palette);
    window->setCentralWidget(body);
    window->setWindowTitle(QStringLiteral("window"));
    *bar = window->getTitleBar();
    return window;
}

// Where the window's own pixels of the marker colour begin, in its own
// coordinates: the offset from the marked area on the output to the window.
QPoint markedOffset(QWidget *window)
{
    return Desktop::boxOf(window->grab().toImage().convertToFormat(QImage::Format_RGB32), marker).topLeft();
}

// The marked area on the output, once the compositor has drawn it; null
// while it has not.
QRect markedOnOutput()
{
    return Desktop::boxOf(Desktop::outputShot(), marker);
}

} // namespace

class tst_DesktopWayland : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void titleDragMoves_data();
    void titleDragMoves();
    void leftBorderDragGrowsToTheLeft();
    void maximiseAndRestore_data();
    void maximiseAndRestore();

private:
    QColor savedBody;
};

void tst_DesktopWayland::initTestCase()
{
    DESKTOP_REQUIRE_PLATFORM("wayland");
    QVERIFY(!Desktop::outputShot().isNull());
    savedBody = FramelessDialog::m_defaultBackgroundColor;
    FramelessDialog::m_defaultBackgroundColor = QColor(marker);
}

void tst_DesktopWayland::init()
{
    // Nothing of an earlier test is left on the output.
    DESKTOP_TRY_VERIFY(markedOnOutput().isNull());
}

void tst_DesktopWayland::titleDragMoves_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("dialog") << "dialog";
    QTest::newRow("main window") << "window";
}

void tst_DesktopWayland::titleDragMoves()
{
    QFETCH(QString, kind);
    TitleBar *bar = nullptr;
    auto window = makeWindow(kind, &bar);
    window->resize(420, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    DESKTOP_TRY_VERIFY(!markedOnOutput().isNull());
    const QRect before = markedOnOutput();
    const QPoint origin = before.topLeft() - markedOffset(window.get());

    QLabel *title = bar->titleLabel();
    const QPoint grab = origin + title->mapTo(window.get(), title->rect().center());
    const QPoint delta(120, 80);
    QVERIFY(!Desktop::drag(grab, delta).isNull());
    // Unlike openbox, weston keeps the window exactly under the pointer.
    DESKTOP_TRY_COMPARE(markedOnOutput(), before.translated(delta));
}

void tst_DesktopWayland::leftBorderDragGrowsToTheLeft()
{
    // The band is found from the window's size and the press's local place,
    // which a Wayland client knows; the compositor moves the left edge.
    TitleBar *bar = nullptr;
    auto window = makeWindow(QStringLiteral("dialog"), &bar);
    window->resize(420, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    DESKTOP_TRY_VERIFY(!markedOnOutput().isNull());
    const QRect before = markedOnOutput();
    const QPoint origin = before.topLeft() - markedOffset(window.get());

    QVERIFY(!Desktop::drag(origin + QPoint(2, 150), QPoint(-60, 0)).isNull());
    QRect grown = before;
    grown.setLeft(before.left() - 60);
    DESKTOP_TRY_COMPARE(markedOnOutput(), grown);
    QCOMPARE(window->width(), 420 + 60);
}

void tst_DesktopWayland::maximiseAndRestore_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("how"); // "button" or "double-click"
    QTest::newRow("dialog, button") << "dialog"
                                    << "button";
    QTest::newRow("main window, button") << "window"
                                         << "button";
    QTest::newRow("main window, double-click") << "window"
                                               << "double-click";
}

void tst_DesktopWayland::maximiseAndRestore()
{
    QFETCH(QString, kind);
    QFETCH(QString, how);
    TitleBar *bar = nullptr;
    auto window = makeWindow(kind, &bar);
    window->resize(420, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    DESKTOP_TRY_VERIFY(!markedOnOutput().isNull());
    const QSize normal = window->size();
    // weston's one output, as it told the client.
    const QSize output = QGuiApplication::primaryScreen()->geometry().size();

    // Where the window is now, from the compositor's picture.
    auto onOutput = [&](QWidget *child) {
        const QPoint origin = markedOnOutput().topLeft() - markedOffset(window.get());
        return origin + child->mapTo(window.get(), child->rect().center());
    };
    auto toggle = [&](bool toMaximised) {
        if (how == QLatin1String("double-click"))
            return Desktop::click(onOutput(bar->titleLabel()), 2);
        return Desktop::click(onOutput(bar->titleButton(toMaximised ? 2 : 3)));
    };

    QVERIFY(toggle(true));
    DESKTOP_TRY_VERIFY(window->isMaximized());
    DESKTOP_TRY_COMPARE(window->size(), output);
    QVERIFY(!bar->isTitleButtonVisible(2));
    QVERIFY(bar->isTitleButtonVisible(3));
    // The compositor shows it over the whole output.
    DESKTOP_TRY_VERIFY(markedOnOutput().width() >= output.width() - 20);

    QVERIFY(toggle(false));
    DESKTOP_TRY_VERIFY(!window->isMaximized());
    DESKTOP_TRY_COMPARE(window->size(), normal);
    QVERIFY(bar->isTitleButtonVisible(2));
    QVERIFY(!bar->isTitleButtonVisible(3));
}

QTEST_MAIN(tst_DesktopWayland)
#include "tst_desktop_wayland.moc"
