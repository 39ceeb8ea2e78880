// SPDX-License-Identifier: MIT
// A frameless window's maximised state under a real X11 window manager: what
// the title bar offers and what Qt records follow what the window manager
// allows and did, also where it refuses (no window manager here maximises a
// window of a fixed size): the bar offers no maximise there.

#include "desktoptest.h"
#include "platform_p.h"

#include <QScreen>

using HX::Widgets::Platform;
using HX::Widgets::TitleBar;

class tst_DesktopMaximise : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void maximiseButtonAgreesWithTheWindowManager_data();
    void maximiseButtonAgreesWithTheWindowManager();
};

void tst_DesktopMaximise::initTestCase()
{
    DESKTOP_REQUIRE_PLATFORM("xcb");
}

void tst_DesktopMaximise::maximiseButtonAgreesWithTheWindowManager_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("fixedSize");
    QTest::addColumn<bool>("parented");
    QTest::newRow("resizable dialog") << "dialog" << false << false;
    QTest::newRow("resizable dialog over a parent") << "dialog" << false << true;
    QTest::newRow("fixed-size dialog") << "dialog" << true << false;
    QTest::newRow("main window") << "window" << false << false;
}

void tst_DesktopMaximise::maximiseButtonAgreesWithTheWindowManager()
{
    QFETCH(QString, kind);
    QFETCH(bool, fixedSize);
    QFETCH(bool, parented);

    QWidget parent;
    if (parented)
        QVERIFY(Desktop::showAt(&parent, QRect(100, 100, 700, 600)));
    TitleBar *bar = nullptr;
    auto window = Desktop::makeWindow(kind, &bar);
    if (parented)
        window->setParent(&parent, window->windowFlags());
    if (fixedSize)
        window->setFixedSize(420, 300);
    QVERIFY(Desktop::showAt(window.get(), QRect(250, 200, 420, 300)));
    const QRect normal = Desktop::serverGeometry(window.get());

    // What the window manager lets the window do, as xprop reads it once
    // the window manager has published it: maximising is allowed where both
    // directions are.
    QString actions;
    DESKTOP_TRY_VERIFY(
        !(actions = Desktop::serverProperty(window.get(), QStringLiteral("_NET_WM_ALLOWED_ACTIONS"))).isNull()
        && !actions.contains(QStringLiteral("not found")));
    const bool allowed = actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ"))
                         && actions.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT"));
    qInfo("the window manager %s the window be maximised", allowed ? "lets" : "does not let");
    // The platform reads it as xprop does, and the bar offers maximise
    // exactly where it is allowed.
    QCOMPARE(Platform::instance()->maximiseAllowed(window.get()), allowed);
    DESKTOP_TRY_COMPARE(bar->isTitleButtonVisible(TitleBar::MaximizeButton), allowed);
    QVERIFY(!bar->isTitleButtonVisible(TitleBar::RestoreButton));
    // A window that may change its size is maximised by every window
    // manager here.
    if (!fixedSize)
        QVERIFY(allowed);

    auto managerMaximised = [&] {
        return Desktop::serverProperty(window.get(), QStringLiteral("_NET_WM_STATE"))
            .contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"));
    };
    if (!allowed) {
        // Asked all the same (the application's showMaximized()), the
        // request is taken back: Qt's record and the bar stay with the window
        // manager, which left the window as it was.
        window->showMaximized();
        QTest::qWait(500);
        QVERIFY(!managerMaximised());
        DESKTOP_TRY_VERIFY(!window->isMaximized());
        QVERIFY(!bar->isTitleButtonVisible(TitleBar::MaximizeButton));
        QVERIFY(!bar->isTitleButtonVisible(TitleBar::RestoreButton));
        QCOMPARE(Desktop::serverGeometry(window.get()), normal);
        return;
    }

    QWidget *button = bar->titleButton(TitleBar::MaximizeButton);
    QVERIFY(Desktop::click(button->mapToGlobal(button->rect().center())));
    // What the window manager did, once it is done.
    (void)QTest::qWaitFor(managerMaximised, 3000);
    QTest::qWait(500);
    const bool maximised = managerMaximised();
    if (!fixedSize) {
        QVERIFY(maximised);
        DESKTOP_TRY_COMPARE(Desktop::serverGeometry(window.get()), window->screen()->availableGeometry());
    } else {
        qInfo("the window manager %s a window of a fixed size", maximised ? "maximises" : "does not maximise");
    }
    DESKTOP_TRY_COMPARE(window->isMaximized(), maximised);
    DESKTOP_TRY_VERIFY(Desktop::barShows(bar, maximised));
    if (!maximised) {
        QCOMPARE(Desktop::serverGeometry(window.get()), normal);
        return;
    }

    button = bar->titleButton(TitleBar::RestoreButton);
    QVERIFY(Desktop::click(button->mapToGlobal(button->rect().center())));
    DESKTOP_TRY_VERIFY(!managerMaximised());
    DESKTOP_TRY_VERIFY(!window->isMaximized());
    DESKTOP_TRY_COMPARE(Desktop::serverGeometry(window.get()), normal);
    DESKTOP_TRY_VERIFY(Desktop::barShows(bar, false));
}

QTEST_MAIN(tst_DesktopMaximise)
#include "tst_desktop_maximise.moc"
