// SPDX-License-Identifier: MIT
#include "toolbutton.h"

#include <QMenu>
#include <QtTest>

using HX::Widgets::ToolButton;

// Covers ToolButton::setMenu() in two ways: by probing the signal connection it makes, and by
// opening and closing a menu with a real click.
class tst_ToolButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setMenuInstallsMenuAndConnectsRecover();
    void setNullMenuRemovesMenu();
    void menuPopsUpAndCloses();
};

void tst_ToolButton::setMenuInstallsMenuAndConnectsRecover()
{
    ToolButton button;
    QMenu menu;
    button.setMenu(&menu);
    QCOMPARE(button.menu(), &menu);
    // disconnect() succeeds only for a connection that exists.
    QVERIFY(QObject::disconnect(&menu, SIGNAL(aboutToHide()), &button, SLOT(recover())));
    // The first call removed the connection, so a second must return false.
    QVERIFY(!QObject::disconnect(&menu, SIGNAL(aboutToHide()), &button, SLOT(recover())));

    // Through a QToolButton pointer the base class's function runs: no connection.
    QMenu other;
    static_cast<QToolButton &>(button).setMenu(&other);
    QCOMPARE(button.menu(), &other);
    QVERIFY(!QObject::disconnect(&other, SIGNAL(aboutToHide()), &button, SLOT(recover())));
}

void tst_ToolButton::setNullMenuRemovesMenu()
{
    ToolButton button;
    QMenu menu;
    button.setMenu(&menu);
    // Has to be registered before the call that warns. The test also fails if the warning never
    // comes, so connecting from a null menu is expected here.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("QObject::connect: Cannot connect")));
    button.setMenu(nullptr);
    QCOMPARE(button.menu(), nullptr);
}

void tst_ToolButton::menuPopsUpAndCloses()
{
    QWidget window;
    auto *button = new ToolButton(&window);
    button->setText(QStringLiteral("Menu"));
    button->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(button);
    menu->addAction(QStringLiteral("First"));
    button->setMenu(menu);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy shown(menu, &QMenu::aboutToShow);
    QSignalSpy hidden(menu, &QMenu::aboutToHide);
    // Queued before the click because opening the menu blocks inside mouseClick() until the menu
    // closes. The timer fires in the menu's own event loop and ends it.
    QTimer::singleShot(0, menu, [menu] { menu->close(); });
    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(hidden.count(), 1);
    QCOMPARE(shown.count(), 1);
    // The button stays down while its menu is open, so it must come up again after the close.
    QTRY_VERIFY(!button->isDown());
}

QTEST_MAIN(tst_ToolButton)
#include "tst_toolbutton.moc"
