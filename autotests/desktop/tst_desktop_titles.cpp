// SPDX-License-Identifier: MIT
// Frameless windows as the desktop sees them on a real X11 server (Xvfb with
// openbox, started by run-on-server.sh), driven by a real pointer (xdotool):
// a parent window that a dialog has come and gone over.

#include "desktoptest.h"

#include "colordialog.h"
#include "framelessdialog.h"
#include "framelessmessagebox.h"
#include "framelesswindow.h"
#include "testhelpers.h"
#include "titlebar.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using HX::Widgets::ColorDialog;
using HX::Widgets::FramelessDialog;
using HX::Widgets::FramelessMessageBox;
using HX::Widgets::FramelessWindow;
using HX::Widgets::TitleBar;

namespace {

// A main window as an application builds one: a few widgets below the title.
std::unique_ptr<FramelessWindow> makeMainWindow()
{
    auto window = std::make_unique<FramelessWindow>();
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->addWidget(new QLabel(QStringLiteral("Drag the title bar to move the window.")));
    layout->addWidget(new QLineEdit);
    layout->addStretch();
    layout->addWidget(new QPushButton(QStringLiteral("Quit...")));
    window->setCentralWidget(content);
    window->setWindowTitle(QStringLiteral("window"));
    return window;
}

// The widgets inside \a window that have a native window of their own; a
// plain widget application has none.
QStringList nativeChildren(const QWidget *window)
{
    QStringList names;
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (const QWidget *child : children) {
        if (child->isWindow())
            continue;
        if (child->testAttribute(Qt::WA_NativeWindow) || child->internalWinId())
            names << QString::fromLatin1(child->metaObject()->className());
    }
    return names;
}

// Where the X server shows \a child of the top-level \a window: Qt's own
// record of a window's place is what the fault under test spoils.
QPoint onServer(const QWidget *window, const QWidget *child)
{
    return Desktop::serverGeometry(window).topLeft() + child->mapTo(window, child->rect().center());
}

// Clicks \a button of the modal dialog once the window manager shows it.
void clickWhenShown(const std::function<QAbstractButton *(QWidget *)> &button)
{
    TestHelpers::onModal([button](QWidget *modal) {
        if (!QTest::qWaitForWindowExposed(modal))
            return;
        (void)QTest::qWaitFor([&] { return modal->isActiveWindow() && !Desktop::serverGeometry(modal).isNull(); },
                              10000);
        if (QAbstractButton *target = button(modal))
            Desktop::click(onServer(modal, target));
    });
}

} // namespace

class tst_DesktopTitles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void parentMovesByTheDragAfterADialogClosed_data();
    void parentMovesByTheDragAfterADialogClosed();
    void windowManagerNamesTheWindowByItsTitle_data();
    void windowManagerNamesTheWindowByItsTitle();
    void compositorGetsTheTitles();
};

void tst_DesktopTitles::initTestCase()
{
    if (qEnvironmentVariableIsSet("HX_DESKTOP_MISSING"))
        QSKIP(qPrintable(QStringLiteral("not installed: ") + qEnvironmentVariable("HX_DESKTOP_MISSING")));
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb")
                 || QGuiApplication::platformName() == QLatin1String("wayland"),
             qPrintable(QGuiApplication::platformName()));
}

void tst_DesktopTitles::init()
{
    // Each test asks the server of one platform.
    const QByteArray test = QTest::currentTestFunction();
    const bool wayland = QGuiApplication::platformName() == QLatin1String("wayland");
    if (test.startsWith("compositor") != wayland)
        QSKIP(wayland ? "an X11 test" : "a Wayland test");
}

void tst_DesktopTitles::parentMovesByTheDragAfterADialogClosed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("message box, static question") << "question";
    QTest::newRow("dialog, kept") << "dialog kept";
    QTest::newRow("dialog, deleted") << "dialog deleted";
}

// A dialog over a parent is opened and answered by a click; the next title
// drag of the parent moves it by the drag, and its widgets have stayed plain
// (no native windows of their own).
void tst_DesktopTitles::parentMovesByTheDragAfterADialogClosed()
{
    QFETCH(QString, kind);
    auto window = makeMainWindow();
    QVERIFY(Desktop::showAt(window.get(), QRect(200, 150, 480, 320)));
    QCOMPARE(nativeChildren(window.get()).join(QLatin1Char(',')), QString());
    TitleBar *bar = window->getTitleBar();

    // A first drag, before any dialog.
    QRect before = Desktop::serverGeometry(window.get());
    const QPoint delta(40, 0);
    QVERIFY(!Desktop::drag(onServer(window.get(), bar->titleLabel()), delta).isNull());
    DESKTOP_TRY_COMPARE(Desktop::serverGeometry(window.get()), before.translated(delta));

    // Opened from a button of the window, as an application does: the last
    // click the window had before the dialog was there.
    QPushButton *quit = window->findChild<QPushButton *>();
    QVERIFY(quit);
    bool answered = false;
    QObject::connect(quit, &QPushButton::clicked, window.get(), [&] {
        if (kind == QLatin1String("question")) {
            clickWhenShown([](QWidget *modal) {
                auto *box = qobject_cast<FramelessMessageBox *>(modal);
                return box ? box->button(QMessageBox::Yes) : nullptr;
            });
            answered = FramelessMessageBox::question(window.get(), QStringLiteral("Quit"),
                                                     QStringLiteral("Close the window?"))
                       == QMessageBox::Yes;
            return;
        }
        QPointer<FramelessDialog> dialog = new FramelessDialog(window.get());
        dialog->setWindowTitle(QStringLiteral("dialog"));
        dialog->resize(320, 200);
        clickWhenShown([](QWidget *modal) {
            const QList<QPushButton *> buttons = modal->findChildren<QPushButton *>();
            for (QPushButton *button : buttons) {
                if (button->text() == QLatin1String("OK"))
                    return button;
            }
            return static_cast<QPushButton *>(nullptr);
        });
        answered = dialog->exec() == QDialog::Accepted;
        if (kind == QLatin1String("dialog deleted"))
            delete dialog;
    });
    QVERIFY(Desktop::click(onServer(window.get(), quit)));
    DESKTOP_TRY_VERIFY(answered);
    QTest::qWait(300);
    QCOMPARE(nativeChildren(window.get()).join(QLatin1Char(',')), QString());

    before = Desktop::serverGeometry(window.get());
    QVERIFY(!Desktop::drag(onServer(window.get(), bar->titleLabel()), delta).isNull());
    DESKTOP_TRY_COMPARE(Desktop::serverGeometry(window.get()), before.translated(delta));
    // Nothing moves it afterwards.
    QTest::qWait(500);
    QCOMPARE(Desktop::serverGeometry(window.get()), before.translated(delta));
    QCOMPARE(nativeChildren(window.get()).join(QLatin1Char(',')), QString());
}

void tst_DesktopTitles::windowManagerNamesTheWindowByItsTitle_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("main window") << "window";
    QTest::newRow("dialog") << "dialog";
    QTest::newRow("message box") << "message box";
    QTest::newRow("colour dialog") << "colour dialog";
}

// Task bars, window lists and Alt+Tab name a window by the title the window
// manager reads from it, and show its icon: the frameless windows carry
// their title there as Qt's own do, with Qt's "[*]" convention applied, and
// the icon.
void tst_DesktopTitles::windowManagerNamesTheWindowByItsTitle()
{
    QFETCH(QString, kind);
    std::unique_ptr<QWidget> window;
    TitleBar *bar = nullptr;
    const QString title = QStringLiteral("notes.txt[*] - Editor");
    if (kind == QLatin1String("window")) {
        auto main = makeMainWindow();
        main->setWindowTitle(title);
        bar = main->getTitleBar();
        window = std::move(main);
    } else if (kind == QLatin1String("dialog")) {
        auto dialog = std::make_unique<FramelessDialog>();
        dialog->setWindowTitle(title);
        window = std::move(dialog);
    } else if (kind == QLatin1String("message box")) {
        auto box = std::make_unique<FramelessMessageBox>(QMessageBox::Question, title, QStringLiteral("Save?"),
                                                         QMessageBox::Yes | QMessageBox::No);
        window = std::move(box);
    } else {
        auto dialog = std::make_unique<ColorDialog>();
        dialog->setWindowTitle(title);
        window = std::move(dialog);
    }
    if (!bar)
        bar = window->findChild<TitleBar *>();
    QVERIFY(bar);
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::magenta);
    window->setWindowIcon(QIcon(pixmap));
    window->setWindowModified(true);
    QVERIFY(Desktop::showAt(window.get(), QRect(260, 200, 480, 360)));

    DESKTOP_TRY_COMPARE(Desktop::serverProperty(window.get(), QStringLiteral("_NET_WM_NAME")),
                        QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"notes.txt* - Editor\""));
    QCOMPARE(bar->title(), QStringLiteral("notes.txt* - Editor"));
    QVERIFY2(Desktop::serverProperty(window.get(), QStringLiteral("_NET_WM_ICON"))
                 .startsWith(QStringLiteral("_NET_WM_ICON(CARDINAL) = ")),
             "no icon on the native window");

    // Saved: the mark goes.
    window->setWindowModified(false);
    DESKTOP_TRY_COMPARE(Desktop::serverProperty(window.get(), QStringLiteral("_NET_WM_NAME")),
                        QStringLiteral("_NET_WM_NAME(UTF8_STRING) = \"notes.txt - Editor\""));
    QCOMPARE(bar->title(), QStringLiteral("notes.txt - Editor"));
}

// What a Wayland client asks of the compositor is the one reading of a
// toplevel's title there is: weston offers no list of its windows. The
// client library prints each request under WAYLAND_DEBUG.
void tst_DesktopTitles::compositorGetsTheTitles()
{
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(HX_TITLE_PROBE), QStringList());
    QVERIFY(probe.waitForStarted(10000));
    QVERIFY(QTest::qWaitFor([&] { return probe.state() == QProcess::NotRunning; }, 30000));
    QCOMPARE(probe.exitCode(), 0);
    const QString log = QString::fromUtf8(probe.readAllStandardError());
    QStringList titles;
    const QRegularExpression request(QStringLiteral("xdg_toplevel@\\d+\\.set_title\\(\"([^\"]*)\"\\)"));
    QRegularExpressionMatchIterator it = request.globalMatch(log);
    while (it.hasNext())
        titles << it.next().captured(1);
    for (const QString &kind : {QStringLiteral("window"), QStringLiteral("dialog"), QStringLiteral("message box"),
                                QStringLiteral("colour dialog")}) {
        const QString shown = kind + QStringLiteral("* - probe");
        QVERIFY2(titles.contains(shown),
                 qPrintable(shown + QStringLiteral(" not among: ") + titles.join(QLatin1String(" | "))));
    }
}

QTEST_MAIN(tst_DesktopTitles)
#include "tst_desktop_titles.moc"
