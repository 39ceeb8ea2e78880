// SPDX-License-Identifier: MIT
// Screen-dependent sizes on two screens of different sizes (Xephyr with
// 1280x1024 and 1920x1200 side by side, openbox; started by
// run-on-server.sh): they come from the screen a window is on, or its
// parent's before it is shown, never from the screen under the mouse.

#include "desktoptest.h"

#include "framelessdialog.h"
#include "framelessmessagebox.h"
#include "dialogscreen_p.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>

#include <memory>

using HX::Widgets::FramelessDialog;
using HX::Widgets::FramelessMessageBox;
using HX::Widgets::TitleBar;

namespace {

QScreen *screenWithWidth(int width)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screen->geometry().width() == width)
            return screen;
    }
    return nullptr;
}

// Where a window is, these tests ask the X server first, then check that Qt
// agrees: Qt's xcb platform can keep (0, 0) as the position of a translucent
// window that openbox placed at its first show (Qt's own QDialog too), and
// the dialogs set that right. The screen a window is on is the library's
// view of it: Qt 6's xcb platform can go on naming the screen a window was
// first mapped on after it was placed on the other one.

// Whether the window manager puts new windows where it likes rather than
// where they ask to be (weston's does; run-on-server.sh says so): where a
// dialog lands is then the desktop's policy, and only the rules that hold
// wherever it lands are checked.
bool compositorPlaces()
{
    return qEnvironmentVariableIsSet("HX_DESKTOP_COMPOSITOR_PLACES");
}

// The screen that holds all of \a rect, or null when none does.
QScreen *screenHolding(const QRect &rect)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        if (screen->geometry().contains(rect))
            return screen;
    }
    return nullptr;
}

// A plain window in the middle of \a screen, shown and placed.
std::unique_ptr<QWidget> parentOn(QScreen *screen)
{
    auto parent = std::make_unique<QWidget>();
    QRect frame(QPoint(), QSize(600, 400));
    frame.moveCenter(screen->geometry().center());
    parent->setGeometry(frame);
    parent->show();
    if (!QTest::qWaitForWindowExposed(parent.get()))
        return nullptr;
    (void)QTest::qWaitFor([&] { return HX::Widgets::screenOfWindow(parent.get()) == screen; }, 10000);
    return parent;
}

} // namespace

class tst_DesktopScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void messageBoxWidthFromItsOwnScreen_data();
    void messageBoxWidthFromItsOwnScreen();
    void dialogMaximumSizeFollowsItsScreen_data();
    void dialogMaximumSizeFollowsItsScreen();
    void dialogWithoutParentOpensOnItsOwnScreen();

private:
    QScreen *small = nullptr;
    QScreen *big = nullptr;
};

void tst_DesktopScreens::initTestCase()
{
    DESKTOP_REQUIRE_PLATFORM("xcb");
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6's xcb platform takes its screens from RandR alone; the two Xephyr
    // screens make one Xinerama desktop, which it sees as a single screen.
    // (Xwayland under weston with two outputs gives it two.)
    if (QGuiApplication::screens().size() == 1)
        QSKIP("Qt 6 does not read the Xinerama screens of this server");
#endif
    QCOMPARE(QGuiApplication::screens().size(), 2);
    small = screenWithWidth(1280);
    big = screenWithWidth(1920);
    QVERIFY(small && big);
}

void tst_DesktopScreens::messageBoxWidthFromItsOwnScreen_data()
{
    QTest::addColumn<bool>("parentOnBig");
    // The width limit of a box whose text cannot wrap is the screen's hard
    // limit: 1280 - 480 = 800 on the small screen, 1000 on the big one.
    QTest::newRow("parent on the small screen, mouse on the big one") << false;
    QTest::newRow("parent on the big screen, mouse on the small one") << true;
}

void tst_DesktopScreens::messageBoxWidthFromItsOwnScreen()
{
    QFETCH(bool, parentOnBig);
    QScreen *own = parentOnBig ? big : small;
    QScreen *other = parentOnBig ? small : big;
    auto parent = parentOn(own);
    QVERIFY(parent);
    QVERIFY(Desktop::pointerTo(other->geometry().center()));

    FramelessMessageBox box(QMessageBox::Information, QStringLiteral("title"), QString(120, QLatin1Char('W')),
                            QMessageBox::Ok, parent.get());
    box.setModal(false);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    QCOMPARE(box.width(), parentOnBig ? 1000 : 800);
    DESKTOP_TRY_COMPARE(box.geometry(), Desktop::serverGeometry(&box));
    if (!compositorPlaces()) {
        // Placed over its parent, wholly on the parent's screen: its button
        // is there to be clicked.
        DESKTOP_TRY_VERIFY(own->availableGeometry().contains(Desktop::serverGeometry(&box)));
        DESKTOP_TRY_COMPARE(Desktop::serverGeometry(&box).center(), parent->frameGeometry().center());
        DESKTOP_TRY_COMPARE(HX::Widgets::screenOfWindow(&box), own);
        return;
    }
    // Wherever the compositor puts it, it is wholly on one screen, and the
    // library knows which.
    QScreen *placed = screenHolding(Desktop::serverGeometry(&box));
    QVERIFY2(placed, qPrintable(QStringLiteral("on no one screen: (%1, %2)")
                                    .arg(Desktop::serverGeometry(&box).x())
                                    .arg(Desktop::serverGeometry(&box).y())));
    DESKTOP_TRY_COMPARE(HX::Widgets::screenOfWindow(&box), placed);
    QEXPECT_FAIL("", "weston puts a new window, a parent's transient one too, on the output under the pointer",
                 Continue);
    QCOMPARE(placed, own);
}

void tst_DesktopScreens::dialogMaximumSizeFollowsItsScreen_data()
{
    QTest::addColumn<bool>("parentOnBig");
    QTest::newRow("parent on the small screen") << false;
    QTest::newRow("parent on the big screen") << true;
}

void tst_DesktopScreens::dialogMaximumSizeFollowsItsScreen()
{
    QFETCH(bool, parentOnBig);
    QScreen *own = parentOnBig ? big : small;
    QScreen *other = parentOnBig ? small : big;
    auto parent = parentOn(own);
    QVERIFY(parent);
    QVERIFY(Desktop::pointerTo(other->geometry().center()));

    // Before it is shown: its parent's screen.
    Desktop::Dialog dialog(parent.get());
    dialog.setWindowTitle(QStringLiteral("dialog"));
    QCOMPARE(dialog.maximumSize(), own->availableGeometry().size());
    dialog.resize(400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    DESKTOP_TRY_COMPARE(dialog.geometry(), Desktop::serverGeometry(&dialog));
    // Over its parent where the window manager leaves the place to the
    // library; where the compositor picks it (weston: the output under the
    // pointer), on the screen it was put on.
    QScreen *placed = own;
    if (compositorPlaces()) {
        placed = screenHolding(Desktop::serverGeometry(&dialog));
        QVERIFY(placed);
    } else {
        DESKTOP_TRY_COMPARE(Desktop::serverGeometry(&dialog).center(), parent->frameGeometry().center());
    }
    DESKTOP_TRY_COMPARE(HX::Widgets::screenOfWindow(&dialog), placed);
    DESKTOP_TRY_COMPARE(dialog.maximumSize(), placed->availableGeometry().size());

    QScreen *target = placed == small ? big : small;
    if (compositorPlaces()) {
        // weston refuses a client's move: a hand drags the dialog by its
        // title until most of it is on the other screen. The pointer stays
        // on the screen the drag began on: weston's outputs are windows of
        // their own on the X server behind it, and a drag does not pass from
        // one to the next. Grabbed far from the leading edge, so that the
        // dialog's middle crosses first.
        QLabel *title = dialog.titleBar()->titleLabel();
        const bool rightwards = target->geometry().left() > placed->geometry().left();
        const QPoint grab = title->mapToGlobal(QPoint(rightwards ? 5 : title->width() - 6, title->height() / 2));
        const int border = rightwards ? placed->geometry().right() : placed->geometry().left();
        const QPoint delta(border + (rightwards ? -10 : 10) - grab.x(), 200 - Desktop::serverGeometry(&dialog).top());
        QVERIFY(Desktop::pointerTo(grab));
        QTest::qWait(200);
        QVERIFY(!Desktop::drag(grab, delta, 16).isNull());
    } else {
        // Moved there by the application.
        QRect there(QPoint(), dialog.size());
        there.moveCenter(target->geometry().center());
        dialog.move(there.topLeft());
    }
    DESKTOP_TRY_VERIFY(target->geometry().contains(Desktop::serverGeometry(&dialog).center()));
    DESKTOP_TRY_COMPARE(dialog.geometry(), Desktop::serverGeometry(&dialog));
    DESKTOP_TRY_COMPARE(HX::Widgets::screenOfWindow(&dialog), target);
    DESKTOP_TRY_COMPARE(dialog.maximumSize(), target->availableGeometry().size());
}

void tst_DesktopScreens::dialogWithoutParentOpensOnItsOwnScreen()
{
    // Without a parent the dialog opens centred on the screen it belongs to
    // (the first one here), whichever screen the mouse is on. Where the
    // compositor picks the place, the dialog is still wholly on one screen,
    // and takes its sizes from that one.
    QVERIFY(Desktop::pointerTo(big->geometry().center()));
    FramelessDialog dialog;
    dialog.resize(400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    DESKTOP_TRY_COMPARE(dialog.geometry(), Desktop::serverGeometry(&dialog));
    QScreen *own = compositorPlaces() ? screenHolding(Desktop::serverGeometry(&dialog))
                                      : QGuiApplication::primaryScreen();
    QVERIFY2(own, qPrintable(QStringLiteral("not on one screen: %1,%2")
                                 .arg(Desktop::serverGeometry(&dialog).x())
                                 .arg(Desktop::serverGeometry(&dialog).y())));
    if (!compositorPlaces())
        DESKTOP_TRY_COMPARE(Desktop::serverGeometry(&dialog).center(), own->availableGeometry().center());
    DESKTOP_TRY_COMPARE(HX::Widgets::screenOfWindow(&dialog), own);
    DESKTOP_TRY_COMPARE(dialog.maximumSize(), own->availableGeometry().size());
}

QTEST_MAIN(tst_DesktopScreens)
#include "tst_desktop_screens.moc"
