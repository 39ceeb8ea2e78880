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
#include <QScreen>

#include <memory>

using HX::Widgets::FramelessDialog;
using HX::Widgets::FramelessMessageBox;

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
    // Placed over its parent, wholly on the parent's screen: its button is
    // there to be clicked.
    DESKTOP_TRY_VERIFY(own->availableGeometry().contains(Desktop::serverGeometry(&box)));
    DESKTOP_TRY_COMPARE(Desktop::serverGeometry(&box).center(), parent->frameGeometry().center());
    DESKTOP_TRY_COMPARE(box.geometry(), Desktop::serverGeometry(&box));
    DESKTOP_TRY_COMPARE(HX::Widgets::screenOfWindow(&box), own);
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
    FramelessDialog dialog(parent.get());
    QCOMPARE(dialog.maximumSize(), own->availableGeometry().size());
    dialog.resize(400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    DESKTOP_TRY_COMPARE(Desktop::serverGeometry(&dialog).center(), parent->frameGeometry().center());
    DESKTOP_TRY_COMPARE(dialog.geometry(), Desktop::serverGeometry(&dialog));
    DESKTOP_TRY_COMPARE(HX::Widgets::screenOfWindow(&dialog), own);
    QCOMPARE(dialog.maximumSize(), own->availableGeometry().size());

    // Moved to the other screen, it takes that screen's size as its maximum.
    QRect there(QPoint(), dialog.size());
    there.moveCenter(other->geometry().center());
    dialog.move(there.topLeft());
    DESKTOP_TRY_COMPARE(HX::Widgets::screenOfWindow(&dialog), other);
    DESKTOP_TRY_COMPARE(dialog.maximumSize(), other->availableGeometry().size());
}

void tst_DesktopScreens::dialogWithoutParentOpensOnItsOwnScreen()
{
    // Without a parent the dialog opens centred on the screen it belongs to
    // (the first one here), whichever screen the mouse is on.
    QVERIFY(Desktop::pointerTo(big->geometry().center()));
    FramelessDialog dialog;
    dialog.resize(400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QScreen *own = QGuiApplication::primaryScreen();
    DESKTOP_TRY_COMPARE(Desktop::serverGeometry(&dialog).center(), own->availableGeometry().center());
    DESKTOP_TRY_COMPARE(dialog.geometry(), Desktop::serverGeometry(&dialog));
    DESKTOP_TRY_COMPARE(HX::Widgets::screenOfWindow(&dialog), own);
    QCOMPARE(dialog.maximumSize(), own->availableGeometry().size());
}

QTEST_MAIN(tst_DesktopScreens)
#include "tst_desktop_screens.moc"
