// SPDX-License-Identifier: MIT
#include "framelesswindow.h"
#include "platform_p.h"
#include "titlebar.h"
#include "toolbutton.h"

#include "testhelpers.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>
#include <climits>
#include <memory>

using HX::Widgets::FramelessWindow;
using HX::Widgets::Platform;
using HX::Widgets::TitleBar;

namespace {

// A bar shown at a known width, so that its layout has placed every part.
std::unique_ptr<TitleBar> shownBar(int width = 600)
{
    // The bar has no parent, so it is a window of its own and the returned pointer is its sole
    // owner. Tests declare their spies after the bar, so the spies go first when the test ends.
    auto bar = std::make_unique<TitleBar>();
    bar->resize(width, 24);
    bar->show();
    // QVERIFY leaves a function with a bare return, which a function returning a pointer cannot
    // do. A missed exposure therefore only warns here, and the checks in the calling test decide.
    if (!QTest::qWaitForWindowExposed(bar.get()))
        qWarning("title bar window was not exposed");
    return bar;
}

// Each call yields an opaque 16 by 16 icon with a cache key of its own, so tests can tell by the
// key whether a button holds this very icon. Only the normal mode has a pixmap; a style derives
// the disabled look from it.
QIcon colourIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with a partner ending in _data once per row
// of that partner's table. Each test builds its own bar or window, so tests may run alone and in
// any order. Plain numbers stand for the buttons throughout: 0 logo, 1 minimise, 2 maximise, 3
// restore, 4 close. The tests tell apart the requested visibility of a button from its actual one,
// and the bar's idea of being maximised from the state of a real window.
class tst_TitleBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshBarShowsTheNormalStateInOrder();
    void buttonHooksAndToolTips_data();
    void buttonHooksAndToolTips();
    void unknownIdentifiersAreIgnored_data();
    void unknownIdentifiersAreIgnored();
    void visibilityIsTheActualOne();
    void maximiseRestorePair_data();
    void maximiseRestorePair();
    void buttonClicksEmitTheirSignals();
    void maximiseOfferedOnlyWhereTheWindowManagerAllows_data();
    void maximiseOfferedOnlyWhereTheWindowManagerAllows();
    void closeCheckCanVeto();
    void emptyCloseCheckDoesNotBreakTheClick();
    void extensionButtonsFollowTheTitle();
    void extensionInsertIndex_data();
    void extensionInsertIndex();
    void nullActionAddsNothing();
    void hitTest_data();
    void hitTest();
    void retranslateUsesTheBarsContext();
    void clearCheckedUnchecksEveryButton();
    void titleIsPlainText_data();
    void titleIsPlainText();
    void buttonPropertiesHoldTheRequest_data();
    void buttonPropertiesHoldTheRequest();
    void titleProperties();
    void standardGlyphWithoutStyleSheet_data();
    void standardGlyphWithoutStyleSheet();
    void logoHasNoBoxWithoutStyleSheet();
    void windowButtonsReadAsNamedButtons_data();
    void windowButtonsReadAsNamedButtons();
    void logoIsAGraphicToAScreenReader();
    void pressActionsDriveTheWindow();
};

void tst_TitleBar::freshBarShowsTheNormalStateInOrder()
{
    auto bar = shownBar();
    QCOMPARE(bar->height(), 24);
    // One of the maximise/restore pair at a time: a new window is normal.
    for (int id = 0; id < 5; ++id)
        QVERIFY2(bar->isTitleButtonVisible(id) == (id != 3), qPrintable(QString::number(id)));
    // The logo is an icon and not a control. Being disabled, it swallows no state and emits
    // nothing when clicked, which buttonClicksEmitTheirSignals() checks.
    QVERIFY(!bar->titleButton(0)->isEnabled());
    for (int id = 1; id < 5; ++id)
        QVERIFY(bar->titleButton(id)->isEnabled());

    // Logo, title, then minimise, maximise, restore and close, left to right.
    bar->setTitleButtonVisible(3, true);
    // The restore button gets its place only when the layout runs again. Until its left edge lies
    // beyond the maximise button, the rectangles read below would be those of the old arrangement,
    // so this waits.
    QTRY_VERIFY(bar->titleButton(3)->geometry().left() > bar->titleButton(2)->geometry().right());
    const int logo = bar->titleButton(0)->geometry().right();
    const QRect title = bar->titleLabel()->geometry();
    QVERIFY(logo < title.left());
    // This carries the right edge of the part before. The strict comparison in the loop means that
    // two neighbours may not share even one pixel column.
    int previous = title.right();
    for (int id = 1; id < 5; ++id) {
        const QRect r = bar->titleButton(id)->geometry();
        QVERIFY2(previous < r.left(), qPrintable(QString::number(id)));
        previous = r.right();
    }
    // The layout keeps five pixels free on either side.
    QCOMPARE(bar->titleButton(0)->geometry().left(), 5);
    // QRect::right() is the last column inside the rectangle, one less than left plus width. In a
    // bar 600 wide the last column is 599, and five free pixels put the close button's right edge
    // at 594.
    QCOMPARE(bar->titleButton(4)->geometry().right(), bar->width() - 1 - 5);

    // These dynamic properties are what a style sheet selects the bar and its title by. A property
    // that was never set converts to false, so a missing hook fails here just as a wrong one does.
    QCOMPARE(bar->property("isTitleBar").toBool(), true);
    QCOMPARE(bar->property("isForeground").toBool(), true);
    QCOMPARE(bar->titleLabel()->property("isTitleBarTitle").toBool(), true);

    bar->setTitle(QStringLiteral("abc"));
    QCOMPARE(bar->title(), QStringLiteral("abc"));
    QCOMPARE(bar->titleLabel()->text(), QStringLiteral("abc"));
}

// The logo row expects an empty tool tip, as that button has no text of its own to translate. The
// maximise tip is worded differently from the name a screen reader gets, which
// windowButtonsReadAsNamedButtons_data() lists.
void tst_TitleBar::buttonHooksAndToolTips_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("logo") << 0 << "isTitleBarLogoButton" << QString();
    QTest::newRow("minimise") << 1 << "isTitleBarMinButton"
                              << "Minimize";
    QTest::newRow("maximise") << 2 << "isTitleBarMaxButton"
                              << "Maximization";
    QTest::newRow("restore") << 3 << "isTitleBarRestoreButton"
                             << "Restore";
    QTest::newRow("close") << 4 << "isTitleBarCloseButton"
                           << "Close";
}

// None of these checks depends on layout or on being visible, so the bar is never shown.
void tst_TitleBar::buttonHooksAndToolTips()
{
    QFETCH(int, id);
    QFETCH(QString, property);
    QFETCH(QString, toolTip);

    TitleBar bar;
    HX::Widgets::ToolButton *button = bar.titleButton(id);
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), &bar);
    QCOMPARE(button->property("isTitleBarButton").toBool(), true);
    QCOMPARE(button->property(property.toLatin1().constData()).toBool(), true);
    // Only its own hook: a style rule for one button must not hit another.
    const char *hooks[] = {"isTitleBarLogoButton", "isTitleBarMinButton", "isTitleBarMaxButton",
                           "isTitleBarRestoreButton", "isTitleBarCloseButton"};
    // The test is for an invalid value rather than a false one: a button must not carry a foreign
    // hook at all, whatever its value.
    for (const char *hook : hooks) {
        if (property != QLatin1String(hook))
            QVERIFY2(!button->property(hook).isValid(), hook);
    }
    QCOMPARE(button->iconSize(), QSize(30, 20));
    QVERIFY(button->autoRaise());
    QVERIFY(button->autoFillBackground());
    // Without a focus policy, a click on a title button does not take the keyboard focus from the
    // content the user is working in.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(!button->isCheckable());
    QCOMPARE(bar.titleButtonToolTip(id), toolTip);

    // retranslateUi() restores the translated tip; the logo keeps what it was given.
    bar.setTitleButtonToolTip(id, QStringLiteral("custom"));
    QCOMPARE(bar.titleButtonToolTip(id), QStringLiteral("custom"));
    bar.retranslateUi();
    QCOMPARE(bar.titleButtonToolTip(id), id == 0 ? QStringLiteral("custom") : toolTip);

    const QIcon icon = colourIcon(Qt::red);
    bar.setTitleButtonIcon(id, icon);
    // QIcon has no equality operator. Copies share their data and so their cache key, which makes
    // equal keys proof that the icon handed in is the one kept, both by the bar's getter and by
    // the button itself.
    QCOMPARE(bar.titleButtonIcon(id).cacheKey(), icon.cacheKey());
    QCOMPARE(button->icon().cacheKey(), icon.cacheKey());
}

// The rows take the values just outside 0 to 4, some further off, and both ends of int, where
// arithmetic on the identifier before a range check would overflow.
void tst_TitleBar::unknownIdentifiersAreIgnored_data()
{
    QTest::addColumn<int>("id");
    QTest::newRow("-1") << -1;
    QTest::newRow("-4") << -4;
    QTest::newRow("5") << 5;
    QTest::newRow("7") << 7;
    QTest::newRow("INT_MIN") << INT_MIN;
    QTest::newRow("INT_MAX") << INT_MAX;
}

// Getters must answer an unknown identifier with an empty value and setters must leave the five
// real buttons alone. The loop at the end looks for a write that landed on one of them.
void tst_TitleBar::unknownIdentifiersAreIgnored()
{
    QFETCH(int, id);
    auto bar = shownBar();

    QVERIFY(!bar->titleButton(id));
    QVERIFY(bar->titleButtonIcon(id).isNull());
    QVERIFY(bar->titleButtonToolTip(id).isEmpty());
    QVERIFY(!bar->isTitleButtonVisible(id));

    // The values written are ones no fresh button has: a real icon, a tip no button carries, and
    // hidden where four of the five are shown. A stray write would therefore show up below.
    bar->setTitleButtonIcon(id, colourIcon(Qt::blue));
    bar->setTitleButtonToolTip(id, QStringLiteral("tip"));
    bar->setTitleButtonVisible(id, false);

    const QString tips[] = {QString(), "Minimize", "Maximization", "Restore", "Close"};
    for (int valid = 0; valid < 5; ++valid) {
        QVERIFY(bar->titleButton(valid)->icon().isNull());
        QCOMPARE(bar->titleButtonToolTip(valid), tips[valid]);
        // Restore is the one button not visible here, because the bar is in its normal state and
        // not because of the call above.
        QCOMPARE(bar->isTitleButtonVisible(valid), valid != 3);
    }
}

// The two getters report what is on the screen, so they depend on the window as well as on the
// request. buttonPropertiesHoldTheRequest() covers the getter that answers for the request alone.
void tst_TitleBar::visibilityIsTheActualOne()
{
    TitleBar bar;
    // Nothing is hidden, but a bar whose window is not shown shows nothing.
    QVERIFY(!bar.isTitleButtonVisible(4));
    QVERIFY(!bar.isTitleVisible());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QVERIFY(bar.isTitleButtonVisible(4));
    QVERIFY(bar.isTitleVisible());
    bar.setTitleVisible(false);
    QVERIFY(!bar.isTitleVisible());
    bar.setTitleButtonVisible(4, false);
    QVERIFY(!bar.isTitleButtonVisible(4));
    // Hiding and showing take effect within the call, so no event processing is needed between the
    // setter and the getter.
    bar.setTitleButtonVisible(4, true);
    QVERIFY(bar.isTitleButtonVisible(4));
}

// An empty signal column means silence. The table thereby fixes the division of work:
// setMaximized() tells the bar of a state and emits nothing, while switchMaxMin() flips the state
// and emits the signal for the new one.
void tst_TitleBar::maximiseRestorePair_data()
{
    QTest::addColumn<int>("hidden");          // button hidden through setTitleButtonVisible, or -1
    QTest::addColumn<bool>("startMaximized"); // told with setMaximized before the step
    QTest::addColumn<QString>("step");        // "max", "normal" (setMaximized) or "switch"
    QTest::addColumn<bool>("maxVisible");
    QTest::addColumn<bool>("restoreVisible");
    QTest::addColumn<QString>("signal"); // the one signal emitted, if any

    QTest::newRow("set maximised") << -1 << false << "max" << false << true << "";
    QTest::newRow("set normal") << -1 << true << "normal" << true << false << "";
    // Worked through: the bar is told it is maximised, so restore is on show. The switch brings it
    // to normal, maximise takes the place of restore, and normaled is emitted once.
    QTest::newRow("switch from maximised") << -1 << true << "switch" << true << false << "normaled";
    QTest::newRow("switch from normal") << -1 << false << "switch" << false << true << "maximumed";
    // A button hidden by request stays hidden when the state would call for it. With maximise
    // hidden, going to normal removes restore and puts nothing in its place, so neither of the
    // pair is visible.
    QTest::newRow("hidden max, set normal") << 2 << true << "normal" << false << false << "";
    QTest::newRow("hidden max, switch to normal") << 2 << true << "switch" << false << false << "normaled";
    QTest::newRow("hidden restore, set maximised") << 3 << false << "max" << false << false << "";
    QTest::newRow("hidden restore, switch to max") << 3 << false << "switch" << false << false << "maximumed";
}

void tst_TitleBar::maximiseRestorePair()
{
    QFETCH(int, hidden);
    QFETCH(bool, startMaximized);
    QFETCH(QString, step);
    QFETCH(bool, maxVisible);
    QFETCH(bool, restoreVisible);
    QFETCH(QString, signal);

    auto bar = shownBar();
    // The starting state and the hidden button are set up before the spies exist, so the counts
    // below belong to the step alone.
    bar->setMaximized(startMaximized);
    if (hidden >= 0)
        bar->setTitleButtonVisible(hidden, false);

    QSignalSpy maximumed(bar.get(), &TitleBar::maximumed);
    QSignalSpy normaled(bar.get(), &TitleBar::normaled);
    QSignalSpy minimuned(bar.get(), &TitleBar::minimuned);
    QSignalSpy closed(bar.get(), &TitleBar::closed);

    if (step == QLatin1String("switch"))
        bar->switchMaxMin();
    else
        bar->setMaximized(step == QLatin1String("max"));

    QCOMPARE(bar->isTitleButtonVisible(2), maxVisible);
    QCOMPARE(bar->isTitleButtonVisible(3), restoreVisible);
    // For the rows with an empty signal both comparisons are false, so both counts must be 0.
    QCOMPARE(maximumed.count(), signal == QLatin1String("maximumed") ? 1 : 0);
    QCOMPARE(normaled.count(), signal == QLatin1String("normaled") ? 1 : 0);
    QCOMPARE(minimuned.count(), 0);
    QCOMPARE(closed.count(), 0);

    // The state moved on: a second switch emits the other signal.
    if (step == QLatin1String("switch")) {
        bar->switchMaxMin();
        // Two signals in total with one of them maximumed leaves exactly one normaled, whichever
        // came first. In the hidden rows this also shows that the state flips although no button
        // changes on the screen.
        QCOMPARE(maximumed.count() + normaled.count(), 2);
        QCOMPARE(maximumed.count(), 1);
    }
}

// The bar stands alone, with no window around it to be maximised. It keeps the state itself, and
// that is enough to swap the two buttons on a click.
void tst_TitleBar::buttonClicksEmitTheirSignals()
{
    auto bar = shownBar();
    QSignalSpy maximumed(bar.get(), &TitleBar::maximumed);
    QSignalSpy normaled(bar.get(), &TitleBar::normaled);
    QSignalSpy minimuned(bar.get(), &TitleBar::minimuned);
    QSignalSpy closed(bar.get(), &TitleBar::closed);

    QTest::mouseClick(bar->titleButton(1), Qt::LeftButton);
    QCOMPARE(minimuned.count(), 1);

    // From the fresh (normal) state the maximise button asks for maximised
    // and swaps itself for restore.
    QTest::mouseClick(bar->titleButton(2), Qt::LeftButton);
    QCOMPARE(maximumed.count(), 1);
    QVERIFY(!bar->isTitleButtonVisible(2));
    QVERIFY(bar->isTitleButtonVisible(3));
    QTest::mouseClick(bar->titleButton(3), Qt::LeftButton);
    QCOMPARE(normaled.count(), 1);
    QVERIFY(bar->isTitleButtonVisible(2));
    QVERIFY(!bar->isTitleButtonVisible(3));

    // The disabled logo does nothing.
    QTest::mouseClick(bar->titleButton(0), Qt::LeftButton);
    // The logo was clicked just before, so a close count of 1 and unchanged counts for the other
    // three account for both clicks together: the logo added nothing and close added one.
    QTest::mouseClick(bar->titleButton(4), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(minimuned.count(), 1);
    QCOMPARE(maximumed.count(), 1);
    QCOMPARE(normaled.count(), 1);
}

// Each row is a different road to the same request. All of them have to respect a refusal, not
// just a click on the button, which is not there to be clicked while refused.
void tst_TitleBar::maximiseOfferedOnlyWhereTheWindowManagerAllows_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("title double-click") << "double-click";
    QTest::newRow("F11, through the hidden button") << "F11";
    QTest::newRow("switchMaxMin()") << "switch";
}

// The window manager's word comes from the platform: on X11 it reads the
// window's allowed actions when the window is shown and follows their
// changes; offscreen it says nothing, which counts as allowed. The test
// plays the window manager through the platform's change signal.
void tst_TitleBar::maximiseOfferedOnlyWhereTheWindowManagerAllows()
{
    // The bar belongs to a real window here, unlike in most tests, because the outcome is judged
    // by the window's state as well as by the bar's signals.
    QFETCH(QString, way);
    FramelessWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("content")), true);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TitleBar *bar = window.getTitleBar();
    Platform *platform = Platform::instance();
    QVERIFY(platform);
    // The mouse and key events go to the native window handle, not to a widget, so they take the
    // route real input takes through the window. The handle exists only once the window has been
    // created, hence the call after showing. The label's centre is mapped to window coordinates to
    // match.
    const auto maximise = [&] {
        if (way == QLatin1String("double-click")) {
            QLabel *label = bar->titleLabel();
            QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                               label->mapTo(&window, label->rect().center()));
        } else if (way == QLatin1String("F11")) {
            QTest::keyClick(window.windowHandle(), Qt::Key_F11);
        } else {
            bar->switchMaxMin();
        }
        // Some of the checks that follow expect that nothing happened. Delivering pending events
        // first keeps them from passing merely because the effect was still waiting in the queue.
        QApplication::processEvents();
    };

    // Where the platform says nothing, everything is as ever.
    QVERIFY(platform->maximiseAllowed(&window));
    QVERIFY(bar->isTitleButtonVisible(TitleBar::MaximizeButton));
    // Another window's word is not this one's.
    QWidget other;
    // The signal carries the widget it is about, and a bar has to compare that with its own
    // window. The checks come straight after each emit, so the bar must act within it.
    Q_EMIT platform->maximiseAllowedChanged(&other, false);
    QVERIFY(bar->isTitleButtonVisible(TitleBar::MaximizeButton));

    Q_EMIT platform->maximiseAllowedChanged(&window, false);
    QVERIFY(!bar->isTitleButtonVisible(TitleBar::MaximizeButton));
    QVERIFY(!bar->isTitleButtonVisible(TitleBar::RestoreButton));
    // A refusal hides the button without touching the request. Because the request still stands,
    // lifting the refusal is enough to bring the button back.
    QVERIFY(bar->titleButtonVisibleRequested(TitleBar::MaximizeButton));
    QSignalSpy maximumed(bar, &TitleBar::maximumed);
    maximise();
    QCOMPARE(maximumed.count(), 0);
    QVERIFY(!window.isMaximized());
    QVERIFY(!bar->isTitleButtonVisible(TitleBar::MaximizeButton));
    QVERIFY(!bar->isTitleButtonVisible(TitleBar::RestoreButton));
    // Asking for the button again does not show what the window manager
    // refuses.
    bar->setTitleButtonVisible(TitleBar::MaximizeButton, true);
    QVERIFY(!bar->isTitleButtonVisible(TitleBar::MaximizeButton));

    // Maximised all the same (by the window manager's own means), the
    // window is offered the way back, and then no way up again.
    window.showMaximized();
    // The window system may confirm a new state only after further events, so each change of
    // window state in this test is waited for.
    QTRY_VERIFY(window.isMaximized());
    QVERIFY(bar->isTitleButtonVisible(TitleBar::RestoreButton));
    QVERIFY(!bar->isTitleButtonVisible(TitleBar::MaximizeButton));
    QTest::mouseClick(bar->titleButton(TitleBar::RestoreButton), Qt::LeftButton);
    QTRY_VERIFY(!window.isMaximized());
    // In the normal state maximise would be the one on show, but it is still refused, so the bar
    // has neither of the two, as it had before the window was maximised.
    QVERIFY(!bar->isTitleButtonVisible(TitleBar::MaximizeButton));
    QVERIFY(!bar->isTitleButtonVisible(TitleBar::RestoreButton));

    // Allowed again: offered again, and it works.
    Q_EMIT platform->maximiseAllowedChanged(&window, true);
    QVERIFY(bar->isTitleButtonVisible(TitleBar::MaximizeButton));
    maximise();
    // The spy has been counting since the first refusal. A count of 1 therefore says more than
    // that this attempt worked: the refused attempt and the window's own showMaximized() emitted
    // nothing.
    QCOMPARE(maximumed.count(), 1);
    QTRY_VERIFY(window.isMaximized());
    QVERIFY(bar->isTitleButtonVisible(TitleBar::RestoreButton));
    window.showNormal();
    QTRY_VERIFY(!window.isMaximized());

    // Shown again, the bar asks the platform again.
    Q_EMIT platform->maximiseAllowedChanged(&window, false);
    // The last refusal was only announced through the signal; the platform, when asked, still says
    // allowed. The button's return after hiding and showing proves that the bar asked anew instead
    // of keeping the last word it heard.
    window.hide();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(bar->isTitleButtonVisible(TitleBar::MaximizeButton));
}

// The check runs on a click on the close button, before the closed signal, and a result of false
// holds that signal back.
void tst_TitleBar::closeCheckCanVeto()
{
    auto bar = shownBar();
    QSignalSpy closed(bar.get(), &TitleBar::closed);
    int firstCalls = 0;
    int secondCalls = 0;

    bar->appendCloseEvent([&firstCalls] {
        ++firstCalls;
        return false;
    });
    QTest::mouseClick(bar->titleButton(4), Qt::LeftButton);
    QCOMPARE(firstCalls, 1);
    QCOMPARE(closed.count(), 0);

    // Despite the name of the call, a second check replaces the first. After the next click the
    // first counter still reads 1, and its veto no longer counts.
    bar->appendCloseEvent([&secondCalls] {
        ++secondCalls;
        return true;
    });
    QTest::mouseClick(bar->titleButton(4), Qt::LeftButton);
    QCOMPARE(firstCalls, 1);
    QCOMPARE(secondCalls, 1);
    QCOMPARE(closed.count(), 1);
}

// Calling an empty std::function throws, so the bar has to test for one before using it.
void tst_TitleBar::emptyCloseCheckDoesNotBreakTheClick()
{
    auto bar = shownBar();
    QSignalSpy closed(bar.get(), &TitleBar::closed);
    // A vetoing check is installed first on purpose. The close that follows then proves that the
    // empty function removed it; had the empty one been ignored, the veto would still hold and the
    // count would be 0.
    bar->appendCloseEvent([] { return false; });
    bar->appendCloseEvent(std::function<bool()>());
    QTest::mouseClick(bar->titleButton(4), Qt::LeftButton);
    // Without a check there is nothing to veto the close.
    QCOMPARE(closed.count(), 1);
}

void tst_TitleBar::extensionButtonsFollowTheTitle()
{
    auto bar = shownBar();
    QAction first(colourIcon(Qt::green), QStringLiteral("First"));
    first.setToolTip(QStringLiteral("first tip"));
    QAction second(colourIcon(Qt::yellow), QStringLiteral("Second"));

    QToolButton *a = bar->appendExtendTitleButton(&first, QSize(22, 20), QSize(14, 14));
    // The two buttons get different sizes and icon sizes, so a mix-up between them, or between the
    // two size arguments, would be seen.
    QToolButton *b = bar->appendExtendTitleButton(&second, QSize(26, 18), QSize(12, 12));
    QVERIFY(a && b);
    // Extension buttons are plain tool buttons without the title button hook, so style rules meant
    // for the window buttons do not match them.
    QVERIFY(!qobject_cast<HX::Widgets::ToolButton *>(a));
    QVERIFY(!a->property("isTitleBarButton").isValid());
    QCOMPARE(a->parentWidget(), bar.get());
    QCOMPARE(a->size(), QSize(22, 20));
    // Equal minimum and maximum sizes make the size fixed, and the layout can neither stretch nor
    // squeeze the button.
    QCOMPARE(a->minimumSize(), a->maximumSize());
    QCOMPARE(a->iconSize(), QSize(14, 14));
    QCOMPARE(b->size(), QSize(26, 18));
    QCOMPARE(a->toolTip(), QStringLiteral("first tip"));
    QCOMPARE(a->icon().cacheKey(), first.icon().cacheKey());

    // A widget added to the layout of a parent already on show becomes visible only in a later
    // pass of the event loop, so the positions are read after this wait.
    QTRY_VERIFY(a->isVisible() && b->isVisible());
    // Between the title and the minimise button, the second right of the first,
    // both inside the extension row's ten-pixel margins.
    QVERIFY(bar->titleLabel()->geometry().right() + 10 < a->geometry().left());
    QVERIFY(a->geometry().right() < b->geometry().left());
    QVERIFY(b->geometry().right() + 10 < bar->titleButton(1)->geometry().left());

    QSignalSpy triggered(&second, &QAction::triggered);
    // The button stands for the action: clicking it triggers the action once, and the application
    // connects to the action and not to the button.
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(triggered.count(), 1);
}

// Two buttons are in place before the insertion, so 0, 1 and 2 are the real positions. Any index
// outside them, such as -1 or 3, means the end, which is position 2 among the three.
void tst_TitleBar::extensionInsertIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expectedPosition"); // among the three extension buttons, left to right
    QTest::newRow("front") << 0 << 0;
    QTest::newRow("middle") << 1 << 1;
    QTest::newRow("end") << 2 << 2;
    QTest::newRow("negative appends") << -1 << 2;
    QTest::newRow("far negative appends") << INT_MIN << 2;
    QTest::newRow("past the end appends") << 3 << 2;
    QTest::newRow("far past the end appends") << INT_MAX << 2;
}

void tst_TitleBar::extensionInsertIndex()
{
    QFETCH(int, index);
    QFETCH(int, expectedPosition);

    auto bar = shownBar(800);
    QAction one(QStringLiteral("one")), two(QStringLiteral("two")), inserted(QStringLiteral("new"));
    QList<QToolButton *> buttons;
    buttons << bar->appendExtendTitleButton(&one, QSize(20, 20), QSize(16, 16));
    buttons << bar->appendExtendTitleButton(&two, QSize(20, 20), QSize(16, 16));
    QToolButton *added = bar->insertExtendTitleButton(index, &inserted, QSize(20, 20), QSize(16, 16));
    QVERIFY(added);
    // The new button goes last in the list whatever its index was. Only the sort below puts the
    // list in screen order.
    buttons << added;
    QTRY_VERIFY(added->isVisible());
    // Visibility of the new button does not yet mean that its neighbours have moved over, and the
    // sort reads the x of all three.
    QApplication::processEvents();

    std::sort(buttons.begin(), buttons.end(), [](QToolButton *l, QToolButton *r) { return l->x() < r->x(); });
    // For index 1 the order on the screen is one, new, two, so the added button is found at
    // position 1.
    QCOMPARE(buttons.indexOf(added), expectedPosition);
    QVERIFY(buttons.last()->geometry().right() < bar->titleButton(1)->geometry().left());
}

void tst_TitleBar::nullActionAddsNothing()
{
    auto bar = shownBar();
    // The window buttons derive from QToolButton and are part of this count. Comparing totals also
    // catches a button that was created and left in the bar although the call returned null.
    const int before = bar->findChildren<QToolButton *>().size();
    QCOMPARE(bar->appendExtendTitleButton(nullptr, QSize(20, 20), QSize(16, 16)), nullptr);
    QCOMPARE(bar->insertExtendTitleButton(0, nullptr, QSize(20, 20), QSize(16, 16)), nullptr);
    QCOMPARE(bar->findChildren<QToolButton *>().size(), before);
}

// The first column is a keyword that hitTest() turns into a point, since most positions are known
// only after layout. Free means that the point is a place to grab the window by.
void tst_TitleBar::hitTest_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("free");
    QTest::newRow("left margin") << "1,1" << true;
    QTest::newRow("right margin, bottom row") << "right-1,bottom" << true;
    QTest::newRow("gap left of the close button") << "close-gap" << true;
    QTest::newRow("left of the bar") << "-1,0" << false;
    QTest::newRow("above the bar") << "1,-1" << false;
    QTest::newRow("right of the bar") << "width,1" << false;
    QTest::newRow("below the bar") << "1,height" << false;
    QTest::newRow("close button") << "close" << false;
    // The title shows text only: like a native caption it is where the
    // window is grabbed, so it counts as free.
    QTest::newRow("title label") << "title" << true;
    // The logo is disabled and ignores clicks, but its area still counts as taken.
    QTest::newRow("disabled logo") << "logo" << false;
    QTest::newRow("extension button") << "extension" << false;
}

void tst_TitleBar::hitTest()
{
    QFETCH(QString, where);
    QFETCH(bool, free);

    auto bar = shownBar();
    QAction action(colourIcon(Qt::cyan), QStringLiteral("x"));
    QToolButton *extension = bar->appendExtendTitleButton(&action, QSize(20, 20), QSize(16, 16));
    // The extension button takes room from the title, so the geometry used below is valid only
    // once it has been laid out.
    QTRY_VERIFY(extension->isVisible());
    const int w = bar->width();
    const int h = bar->height();

    // In a bar of 600 by 24, the bottom row at the right margin is (598, 23), the first column
    // outside is 600 and the first row outside is 24. The gap is the one pixel left of the close
    // button at mid height. A keyword with no branch fails the test, as the point would otherwise
    // stay at (0, 0) and test something else.
    QPoint p;
    if (where == QLatin1String("1,1"))
        p = QPoint(1, 1);
    else if (where == QLatin1String("right-1,bottom"))
        p = QPoint(w - 2, h - 1);
    else if (where == QLatin1String("close-gap"))
        p = QPoint(bar->titleButton(4)->geometry().left() - 1, h / 2);
    else if (where == QLatin1String("-1,0"))
        p = QPoint(-1, 0);
    else if (where == QLatin1String("1,-1"))
        p = QPoint(1, -1);
    else if (where == QLatin1String("width,1"))
        p = QPoint(w, 1);
    else if (where == QLatin1String("1,height"))
        p = QPoint(1, h);
    else if (where == QLatin1String("close"))
        p = bar->titleButton(4)->geometry().center();
    else if (where == QLatin1String("title"))
        p = bar->titleLabel()->geometry().center();
    else if (where == QLatin1String("logo"))
        p = bar->titleButton(0)->geometry().center();
    else if (where == QLatin1String("extension"))
        p = extension->geometry().center();
    else
        QFAIL(qPrintable(where));

    QCOMPARE(bar->hitTest(p.x(), p.y()), free);
}

void tst_TitleBar::retranslateUsesTheBarsContext()
{
    TitleBar bar;
    TestHelpers::MarkingTranslator translator("HX::Widgets::TitleBar");
    // The translator marks the texts of the bar's own context with angle brackets, so a text
    // looked up under another context, or not looked up at all, shows up unmarked.
    QApplication::installTranslator(&translator);
    // The bar does not react to the language change by itself.
    QCOMPARE(bar.titleButtonToolTip(1), QStringLiteral("Minimize"));
    bar.retranslateUi();
    // The texts were stored in the buttons when retranslateUi() ran, so they keep their marks
    // after the translator is gone.
    QApplication::removeTranslator(&translator);

    QCOMPARE(bar.titleButtonToolTip(0), QString());
    QCOMPARE(bar.titleButtonToolTip(1), QStringLiteral("<Minimize>"));
    QCOMPARE(bar.titleButtonToolTip(2), QStringLiteral("<Maximization>"));
    QCOMPARE(bar.titleButtonToolTip(3), QStringLiteral("<Restore>"));
    QCOMPARE(bar.titleButtonToolTip(4), QStringLiteral("<Close>"));
    QCOMPARE(bar.titleButton(1)->accessibleName(), QStringLiteral("<Minimize>"));
    // The name and the tool tip of this button come from two different source texts, Maximize and
    // Maximization, and a translation needs both.
    QCOMPARE(bar.titleButton(2)->accessibleName(), QStringLiteral("<Maximize>"));
    QCOMPARE(bar.titleButton(3)->accessibleName(), QStringLiteral("<Restore>"));
    QCOMPARE(bar.titleButton(4)->accessibleName(), QStringLiteral("<Close>"));

    // This bar is built while no translator is installed and the next one while it is. Each keeps
    // the texts of the moment it was constructed, since neither has retranslateUi() called on it.
    TitleBar translatedAtBirth;
    QApplication::installTranslator(&translator);
    TitleBar built;
    QApplication::removeTranslator(&translator);
    QCOMPARE(built.titleButtonToolTip(4), QStringLiteral("<Close>"));
    QCOMPARE(translatedAtBirth.titleButtonToolTip(4), QStringLiteral("Close"));
}

// The buttons are not checkable by default, and setChecked() has no effect on such a button, so
// each is made checkable first. Otherwise the test would pass without clearing anything.
void tst_TitleBar::clearCheckedUnchecksEveryButton()
{
    TitleBar bar;
    for (int id = 0; id < 5; ++id) {
        bar.titleButton(id)->setCheckable(true);
        bar.titleButton(id)->setChecked(true);
    }
    bar.clearChecked();
    for (int id = 0; id < 5; ++id)
        QVERIFY2(!bar.titleButton(id)->isChecked(), qPrintable(QString::number(id)));
}

// The marker %1 receives the path of a real picture at run time. The first row has no marker, and
// its text passes through unchanged.
void tst_TitleBar::titleIsPlainText_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("bold tags") << "<b>x</b>";
    QTest::newRow("image tag") << "<img src=\"%1\">";
    QTest::newRow("image inside a document") << "<html><body><img src=\"%1\" width=40 height=20></body></html>";
}

void tst_TitleBar::titleIsPlainText()
{
    QFETCH(QString, title);

    // A picture that would show in the title if the markup were rendered.
    QTemporaryDir dir;
    // The picture has to exist on disk: a broken image reference would draw no red even if the
    // label did render markup, and the test would prove nothing.
    QVERIFY(dir.isValid());
    const QString picture = dir.filePath(QStringLiteral("red.png"));
    QPixmap red(40, 20);
    red.fill(Qt::red);
    QVERIFY(red.save(picture));
    title = title.arg(picture);

    auto bar = shownBar();
    bar->setTitle(title);
    QLabel *label = bar->titleLabel();
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), title);
    // The label is as wide as the literal characters, and draws no image.
    QVERIFY(label->sizeHint().width() >= label->fontMetrics().horizontalAdvance(title));
    // The label is given the full size it asks for, as in the bar's layout a long title could be
    // cut off before the part where the picture would appear.
    label->resize(label->sizeHint());
    const QImage drawn = label->grab().toImage();
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            QVERIFY2(drawn.pixel(x, y) != qRgb(255, 0, 0), qPrintable(QStringLiteral("red at %1,%2").arg(x).arg(y)));
    }
}

// The enumerators are cast to int because a table cell must have exactly the type of its column.
void tst_TitleBar::buttonPropertiesHoldTheRequest_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<int>("id");
    QTest::newRow("logo") << QByteArray("logoButtonVisible") << int(TitleBar::LogoButton);
    QTest::newRow("minimize") << QByteArray("minimizeButtonVisible") << int(TitleBar::MinimizeButton);
    QTest::newRow("maximize") << QByteArray("maximizeButtonVisible") << int(TitleBar::MaximizeButton);
    QTest::newRow("restore") << QByteArray("restoreButtonVisible") << int(TitleBar::RestoreButton);
    QTest::newRow("close") << QByteArray("closeButtonVisible") << int(TitleBar::CloseButton);
}

void tst_TitleBar::buttonPropertiesHoldTheRequest()
{
    QFETCH(QByteArray, property);
    QFETCH(int, id);

    TitleBar bar;
    QSignalSpy changed(&bar, &TitleBar::titleButtonVisibleChanged);
    // Not shown yet: the property is the request, not the actual visibility.
    QCOMPARE(bar.property(property).toBool(), true);
    // The property is true while the button is not visible. This holds for restore too: it counts
    // as requested from the start, and only the state keeps it off the screen.
    QVERIFY(!bar.isTitleButtonVisible(id));

    // setProperty() returns true only for a property the class declares; for an unknown name it
    // would create a dynamic one and return false. The check thus guards the spelling of the
    // declared name.
    QVERIFY(bar.setProperty(property, false));
    QCOMPARE(bar.property(property).toBool(), false);
    QVERIFY(!bar.titleButtonVisibleRequested(id));
    QCOMPARE(changed.count(), 1);
    // The signal carries the button as the enumeration type. Reading it back from the spy works
    // only if that type is known to the meta-object system.
    QCOMPARE(changed.at(0).at(0).value<TitleBar::TitleButton>(), TitleBar::TitleButton(id));
    QCOMPARE(changed.at(0).at(1).toBool(), false);
    // The same request again changes nothing.
    bar.setTitleButtonVisible(id, false);
    QCOMPARE(changed.count(), 1);

    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QVERIFY(!bar.isTitleButtonVisible(id));
    // The maximise/restore pair does not change the request.
    bar.switchMaxMin();
    // The switch made the bar maximised and this call makes it normal again. Both states have been
    // passed through, and neither brought the hidden button back.
    bar.setMaximized(false);
    QCOMPARE(bar.property(property).toBool(), false);
    QVERIFY(!bar.isTitleButtonVisible(id));

    QVERIFY(bar.setProperty(property, true));
    // In the restore row the bar is in its normal state, where restore is not shown by itself. An
    // explicit request shows it all the same, and at once; other tests rely on this to see all
    // five buttons together.
    QVERIFY(bar.isTitleButtonVisible(id));
    QCOMPARE(changed.count(), 2);
    // Every other button was left as it was.
    for (int other = 0; other < 5; ++other)
        QVERIFY(bar.titleButtonVisibleRequested(other));
    // An unknown identifier counts as not requested, in line with the other getters.
    QVERIFY(!bar.titleButtonVisibleRequested(5));
    QVERIFY(!bar.titleButtonVisibleRequested(-1));
}

void tst_TitleBar::titleProperties()
{
    TitleBar bar;
    QSignalSpy titleChanged(&bar, &TitleBar::titleChanged);
    QSignalSpy visibleChanged(&bar, &TitleBar::titleVisibleChanged);
    QSignalSpy heightChanged(&bar, &TitleBar::titleHeightChanged);

    QVERIFY(bar.setProperty("title", QStringLiteral("Report")));
    QCOMPARE(bar.title(), QStringLiteral("Report"));
    QCOMPARE(bar.titleLabel()->text(), QStringLiteral("Report"));
    bar.setTitle(QStringLiteral("Report"));
    // Setting the same title again is silent: one signal came from the property and none from the
    // repeated call.
    QCOMPARE(titleChanged.count(), 1);
    QCOMPARE(titleChanged.at(0).at(0).toString(), QStringLiteral("Report"));

    QCOMPARE(bar.property("titleVisible").toBool(), true);
    QVERIFY(bar.setProperty("titleVisible", false));
    QCOMPARE(bar.property("titleVisible").toBool(), false);
    // The bar is not on the screen, so isVisible() would be false in any case. isHidden() tells
    // whether the label was hidden explicitly.
    QVERIFY(bar.titleLabel()->isHidden());
    QCOMPARE(visibleChanged.count(), 1);

    QVERIFY(bar.setProperty("titleAlignment", QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter))));
    QCOMPARE(bar.titleLabel()->alignment(), Qt::AlignRight | Qt::AlignVCenter);

    QCOMPARE(bar.property("titleHeight").toInt(), 24);
    QVERIFY(bar.setProperty("titleHeight", 32));
    // The height is fixed by making minimum and maximum equal, so a surrounding layout cannot
    // alter it.
    QCOMPARE(bar.minimumHeight(), 32);
    QCOMPARE(bar.maximumHeight(), 32);
    QCOMPARE(heightChanged.count(), 1);
    // Zero and negative heights are ignored rather than clamped: the height stays at 32 and no
    // signal is sent.
    bar.setTitleHeight(0);
    bar.setTitleHeight(-4);
    QCOMPARE(bar.titleHeight(), 32);
    QCOMPARE(heightChanged.count(), 1);
}

void tst_TitleBar::standardGlyphWithoutStyleSheet_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("glyph");
    QTest::newRow("minimise") << int(TitleBar::MinimizeButton) << int(QStyle::SP_TitleBarMinButton);
    QTest::newRow("maximise") << int(TitleBar::MaximizeButton) << int(QStyle::SP_TitleBarMaxButton);
    QTest::newRow("restore") << int(TitleBar::RestoreButton) << int(QStyle::SP_TitleBarNormalButton);
    QTest::newRow("close") << int(TitleBar::CloseButton) << int(QStyle::SP_TitleBarCloseButton);
}

// Also run by CTest at a device pixel ratio of 2 (QT_SCALE_FACTOR). A title
// button without icon, text or style sheet shows the style's glyph, at its
// own size in pixels and sharp: no colour in it that neither the style's
// glyph (at any size it has) over the button nor the button itself has, as
// smoothing would make. An icon, a text or a style sheet takes its place.
void tst_TitleBar::standardGlyphWithoutStyleSheet()
{
    QFETCH(int, id);
    QFETCH(int, glyph);
    // A style sheet on the application would count as one on the button and take the place of the
    // glyph, so there must be none.
    QVERIFY(qApp->styleSheet().isEmpty());
    auto bar = shownBar();
    // The restore button is on show only in the maximised state and the other half of the pair
    // only in the normal one, so the state follows the row.
    bar->setMaximized(id == TitleBar::RestoreButton);
    QToolButton *button = bar->titleButton(id);
    QVERIFY(button->isVisible());
    QVERIFY(bar->titleButtonIcon(id).isNull()); // drawn, not set as the icon

    auto grabButton = [button] { return button->grab(); };
    const QPixmap pixmap = grabButton();
    const qreal ratio = pixmap.devicePixelRatio();
    // The grab is in device pixels: at a ratio of 2, a button 30 wide gives an image 60 wide. All
    // coordinates taken from the image below are of that kind.
    QCOMPARE(ratio, button->devicePixelRatioF());
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // The top left pixel is taken as the button's own colour. This relies on the glyph not
    // reaching into the corner.
    const QColor face = image.pixelColor(0, 0);

    // Uniting a null rectangle with another gives the other, so this starts empty and grows into
    // the smallest rectangle around every pixel that differs from the face.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != face)
                drawn |= QRect(x, y, 1, 1);
    const QIcon icon = button->style()->standardIcon(QStyle::StandardPixmap(glyph), nullptr, button);
    const QSize logical = icon.actualSize(QSize(16, 16));
    // The part of the style's glyph that is not transparent, in pixels of the
    // glyph's own size (Qt 6 hands the pixmap out at the application's
    // ratio already, Qt 5 at 1).
    QRect opaque;
    qreal sourceRatio = 1;
    {
        const QPixmap sourcePixmap = icon.pixmap(logical);
        sourceRatio = sourcePixmap.devicePixelRatio();
        const QImage source = sourcePixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                if (qAlpha(source.pixel(x, y)))
                    opaque |= QRect(x, y, 1, 1);
    }
    QVERIFY2(!drawn.isEmpty(), "no glyph drawn");
    // The scale turns pixels of the glyph's pixmap into device pixels. At a button ratio of 2 and
    // a source ratio of 1 it is 2, so an opaque part 10 wide should appear 20 wide, give or take
    // 2. If the source is already at ratio 2, the scale is 1.
    const qreal scale = ratio / sourceRatio;
    QVERIFY2(qAbs(drawn.width() - opaque.width() * scale) <= ratio
                 && qAbs(drawn.height() - opaque.height() * scale) <= ratio,
             qPrintable(QStringLiteral("glyph %1x%2 device pixels for %3x%4 at %5")
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(opaque.width())
                            .arg(opaque.height())
                            .arg(scale)));
    // Centred in the button.
    const QPoint centre = QRect(QPoint(0, 0), image.size()).center();
    // The centre of a QRect is rounded to whole pixels, and the glyph may sit one logical pixel
    // off. At a ratio of 2 that allows 3 device pixels each way.
    QVERIFY(qAbs(drawn.center().x() - centre.x()) <= 1 + ratio && qAbs(drawn.center().y() - centre.y()) <= 1 + ratio);

    // This is the usual blend of a partly transparent colour over the button face. A channel of 0
    // at half opacity over 240 gives 120, and a fully transparent pixel gives the face itself.
    auto over = [&face](const QColor &c) {
        const double a = c.alphaF();
        return QColor::fromRgbF(c.redF() * a + face.redF() * (1 - a), c.greenF() * a + face.greenF() * (1 - a),
                                c.blueF() * a + face.blueF() * (1 - a));
    };
    QVector<QColor> allowed{face};
    // An icon engine may report no sizes at all. The size found above then stands in, so that the
    // glyph's colours are still collected.
    QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty())
        sizes << logical;
    for (const QSize &size : sizes) {
        const QImage source = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                allowed << over(source.pixelColor(x, y));
    }
    int stray = 0;
    for (int y = drawn.top(); y <= drawn.bottom(); ++y) {
        for (int x = drawn.left(); x <= drawn.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Two steps of leeway in each channel absorb rounding in the blend: if 120 is
            // expected, 118 to 122 pass. A colour mixed from two neighbouring pixels by smoothing
            // would normally fall outside.
            const bool known = std::any_of(allowed.cbegin(), allowed.cend(), [&c](const QColor &a) {
                return qAbs(a.red() - c.red()) <= 2 && qAbs(a.green() - c.green()) <= 2
                       && qAbs(a.blue() - c.blue()) <= 2;
            });
            stray += known ? 0 : 1;
        }
    }
    QVERIFY2(stray == 0, qPrintable(QStringLiteral("%1 smoothed pixels").arg(stray)));

    // What the application or a style sheet gives the button is drawn instead.
    bar->setTitleButtonIcon(id, colourIcon(Qt::red));
    QImage withIcon = grabButton().toImage();
    QVERIFY(withIcon.pixelColor(withIcon.rect().center()) == QColor(Qt::red));
    QVERIFY(withIcon != image);
    bar->setTitleButtonIcon(id, QIcon());
    // Taking the icon away brings the glyph back pixel for pixel. The grab is converted to the
    // format of the first image, so that the comparison is about pixels alone.
    QCOMPARE(grabButton().toImage().convertToFormat(QImage::Format_ARGB32), image);

    // One flat colour and no border leave the style nothing else to draw, so any pixel of another
    // colour would have to come from the glyph.
    button->setStyleSheet(QStringLiteral("QToolButton { background: #204060; border: none; }"));
    const QImage sheeted = grabButton().toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < sheeted.height(); ++y)
        for (int x = 0; x < sheeted.width(); ++x)
            QVERIFY2(sheeted.pixelColor(x, y) == QColor(0x20, 0x40, 0x60), "a glyph under a style sheet");
}

// Without a style sheet the logo is the icon on the bar's own background: no
// box of the button colour around it, nor in its place while it has none. A
// style sheet still gives the logo the look it says.
void tst_TitleBar::logoHasNoBoxWithoutStyleSheet()
{
    // As in the glyph test, a style sheet on the application would change what is drawn here.
    QVERIFY(qApp->styleSheet().isEmpty());
    const QColor ground(0x20, 0x40, 0x60);
    QWidget host;
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, ground);
    host.setPalette(palette);
    host.setAutoFillBackground(true);
    // The host owns the bar and deletes it. It also paints the ground that is expected to show
    // through behind the logo.
    auto *bar = new TitleBar(&host);
    host.resize(600, 24);
    bar->resize(600, 24);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QToolButton *logo = bar->titleButton(TitleBar::LogoButton);
    QVERIFY(logo->isVisible());
    // If the button colour were the same as the ground, a box around the logo could not be told
    // from the background and the checks below would pass for nothing.
    QVERIFY(logo->palette().color(QPalette::Button) != ground);

    // The host is grabbed, cut to the logo's rectangle in host coordinates, so the image shows the
    // logo together with what lies behind it.
    auto logoImage = [&host, logo] {
        const QRect box(logo->mapTo(&host, QPoint(0, 0)), logo->size());
        return host.grab(box).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    auto onlyGround = [&ground](const QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) != ground)
                    return false;
        return true;
    };
    QVERIFY2(onlyGround(logoImage()), "an empty logo box");

    // The logo button is disabled: an icon keeps its colours there only
    // with a pixmap of its own for that mode.
    QIcon red = colourIcon(Qt::red);
    red.addPixmap(red.pixmap(16, 16), QIcon::Disabled);
    bar->setTitleButtonIcon(TitleBar::LogoButton, red);
    const QImage withIcon = logoImage();
    QCOMPARE(withIcon.pixelColor(withIcon.rect().center()), QColor(Qt::red));
    // The icon is 16 by 16 and sits inside an icon area of 30 by 20, so opposite corners of the
    // button lie outside it and must show the ground.
    QCOMPARE(withIcon.pixelColor(0, 0), ground);
    QCOMPARE(withIcon.pixelColor(withIcon.width() - 1, withIcon.height() - 1), ground);

    logo->setStyleSheet(QStringLiteral("QToolButton { background: #00ff00; border: none; }"));
    const QImage sheeted = logoImage();
    // The corner that showed the ground a moment ago is now green: the bare look gives way as soon
    // as a style sheet asks for a background.
    QCOMPARE(sheeted.pixelColor(0, 0), QColor(0, 0xff, 0));
}

// The description matches the tool tip of the button, while the name is the shorter word a screen
// reader announces it by.
void tst_TitleBar::windowButtonsReadAsNamedButtons_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("minimise") << 1 << "Minimize"
                              << "Minimize";
    QTest::newRow("maximise") << 2 << "Maximize"
                              << "Maximization";
    QTest::newRow("restore") << 3 << "Restore"
                             << "Restore";
    QTest::newRow("close") << 4 << "Close"
                           << "Close";
}

void tst_TitleBar::windowButtonsReadAsNamedButtons()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, description);
    auto bar = shownBar();
    // Restore is hidden in the normal state and would report itself as invisible in its row, so it
    // is requested for all rows.
    bar->setTitleButtonVisible(3, true);

    // The interface belongs to Qt's accessibility cache and must not be deleted here. One object
    // keeps one interface, which is why the pointers can be compared below.
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(bar->titleButton(id));
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), name);
    QCOMPARE(button->text(QAccessible::Description), description);
    QVERIFY(!button->state().invisible);
    QVERIFY(button->actionInterface());
    QVERIFY(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // It is one of the bar's children, found where it is drawn.
    QAccessibleInterface *barInterface = QAccessible::queryAccessibleInterface(bar.get());
    QVERIFY(barInterface->indexOfChild(button) >= 0);
    // The rectangle of an interface and the point given to childAt() are both in screen
    // coordinates, so no mapping is needed.
    QCOMPARE(barInterface->childAt(button->rect().center().x(), button->rect().center().y()), button);
}

void tst_TitleBar::logoIsAGraphicToAScreenReader()
{
    auto bar = shownBar();
    bar->setTitleButtonIcon(0, colourIcon(Qt::red));
    QAccessibleInterface *logo = QAccessible::queryAccessibleInterface(bar->titleButton(0));
    QVERIFY(logo);
    QCOMPARE(logo->role(), QAccessible::Graphic);
    // Either form will do: no actions at all, or actions without a press among them. A screen
    // reader then does not offer the logo as something to activate.
    QVERIFY(!logo->actionInterface()
            || !logo->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // What a screen reader meets among the bar's children: the title and the
    // four window buttons, each button with a name.
    bar->setTitle(QStringLiteral("Report"));
    bar->setTitleButtonVisible(3, true);
    QAccessibleInterface *barInterface = QAccessible::queryAccessibleInterface(bar.get());
    QStringList buttons;
    bool titleFound = false;
    for (int i = 0; i < barInterface->childCount(); ++i) {
        QAccessibleInterface *child = barInterface->child(i);
        if (child->role() == QAccessible::Button)
            buttons << child->text(QAccessible::Name);
        if (child->role() == QAccessible::StaticText && child->text(QAccessible::Name) == QLatin1String("Report"))
            titleFound = true;
    }
    // The list holds the names in the order of the bar's children. An additional button, even one
    // without a name, would be an extra entry and fail the comparison, as would the logo if it
    // read as a button.
    QCOMPARE(buttons, QStringList({"Minimize", "Maximize", "Restore", "Close"}));
    QVERIFY(titleFound);

    // A plain tool button elsewhere stays a button.
    HX::Widgets::ToolButton other;
    // This button carries the logo's hook but is not in a title bar. Its role must stay that of a
    // button, so the hook alone does not make a graphic.
    other.setProperty("isTitleBarLogoButton", true);
    QCOMPARE(QAccessible::queryAccessibleInterface(&other)->role(), QAccessible::Button);
}

void tst_TitleBar::pressActionsDriveTheWindow()
{
    FramelessWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("content")), true);
    window.resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    TitleBar *bar = window.getTitleBar();
    // The press goes through the accessibility interface, the way assistive software works a
    // button, with no mouse event involved. The interface is looked up for each press.
    const auto press = [bar](int id) {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(bar->titleButton(id));
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };

    press(2);
    QTRY_VERIFY(window.isMaximized());
    press(3);
    QTRY_VERIFY(!window.isMaximized());
    // A minimised window is brought back before the close checks, as they judge the outcome by
    // whether the window is visible.
    press(1);
    QTRY_VERIFY(window.isMinimized());
    window.showNormal();
    QTRY_VERIFY(!window.isMinimized());

    bar->appendCloseEvent([] { return false; });
    press(4);
    QVERIFY(window.isVisible());
    // This replaces the vetoing check, so the same press that left the window open now closes it.
    // The window is a local object and is still read after the close.
    bar->appendCloseEvent([] { return true; });
    press(4);
    QTRY_VERIFY(!window.isVisible());
}

// The macro supplies a main() that creates the application object and runs the tests. The class is
// declared in a source file, so its meta-object code has to be included after it.
QTEST_MAIN(tst_TitleBar)
#include "tst_titlebar.moc"
