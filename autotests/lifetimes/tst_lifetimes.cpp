// SPDX-License-Identifier: MIT
#include "colordialog.h"
#include "framelessdialog.h"
#include "framelesshelper.h"
#include "framelessmessagebox.h"
#include "framelesswindow.h"
#include "hxtabbar.h"
#include "hxtabwidget.h"
#include "iplineedit.h"
#include "limitedfiledialog.h"
#include "tabbarrd.h"
#include "titlebar.h"
#include "toolbutton.h"

#include "testhelpers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <functional>

using namespace HX::Widgets;

#ifndef HX_LIFETIME_ROUNDS
// The guard lets a build set its own count. With 200 measured rounds, one object left behind per
// round shows up as a surplus of 200 in the final census. A count below 10 would measure no round
// that shows its widget.
#    define HX_LIFETIME_ROUNDS 200
#endif

namespace {

// What stays alive between rounds: widgets, platform windows, and objects
// parented to the application (where a leaked helper or timer would sit).
struct Census
{
    int widgets;
    int windows;
    int appObjects;
    // Equality is exact in each field, so a census that ends lower than it began fails the
    // comparison just as a leak does.
    bool operator==(const Census &o) const
    {
        return widgets == o.widgets && windows == o.windows && appObjects == o.appObjects;
    }
};

// Pending deletions are carried out before counting, because an object waiting on deleteLater() is
// still alive and would be counted. DeferredDelete has to be asked for by type: processEvents()
// does not deliver it here.
Census census()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    // Handlers run by processEvents() may have called deleteLater() themselves; this second pass
    // destroys those objects too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // allWidgets() includes hidden, child and parentless widgets, and findChildren() searches the
    // application's children recursively. A plain QObject with no parent appears in none of the
    // three counts.
    return {int(QApplication::allWidgets().size()), int(QGuiApplication::allWindows().size()),
            int(qApp->findChildren<QObject *>().size())};
}

using Round = std::function<void(int)>;

// Showing every round would make the loop slow under the sanitizers; every
// tenth round shows, so native windows are made and destroyed too.
bool showThisRound(int round)
{
    // Round 0 shows as well, so whatever Qt sets up for the first native window exists before the
    // baseline is taken. Of the rounds 1 to 200, the 20 multiples of ten show.
    return round % 10 == 0;
}

// The attribute is needed because each build registers only some of these round functions, leaving
// the others unreferenced. A round returns without running the event loop, so a dialog that was
// shown is destroyed with its show events possibly still queued.
[[maybe_unused]] void frameless(int round)
{
    FramelessDialog dialog;
    dialog.setWindowTitle(QStringLiteral("round %1").arg(round));
    auto *layout = new QVBoxLayout;
    layout->addWidget(new QLabel(QStringLiteral("content")));
    dialog.setLayout(layout);
    dialog.setApplyButtonVisible(true);
    // Parenting the action to the dialog ties its lifetime to the round, whatever the title bar
    // does with it.
    dialog.appendExtendTitleButton(new QAction(&dialog), QSize(20, 20), QSize(16, 16));
    if (showThisRound(round))
        dialog.show();
}

[[maybe_unused]] void messageBox(int round)
{
    FramelessMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("text"),
                            QMessageBox::Yes | QMessageBox::No);
    box.setInformativeText(QStringLiteral("informative"));
    box.setDetailedText(QStringLiteral("details"));
    // No pointer to the check box is kept. If the box did not release it when it is replaced by
    // null below, it would stay in allWidgets() and fail the census.
    box.setCheckBox(new QCheckBox(QStringLiteral("again")));
    box.addButton(QStringLiteral("custom"), QMessageBox::ActionRole);
    // Replacing and dropping parts releases the old ones.
    box.setInformativeText(QString());
    box.setDetailedText(QStringLiteral("other details"));
    box.setCheckBox(nullptr);
    if (showThisRound(round))
        box.show();
}

[[maybe_unused]] void messageBoxOpened(int round)
{
    // The box must be on the heap, since WA_DeleteOnClose has Qt delete it after an answer.
    auto *box = new FramelessMessageBox(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("text"),
                                        QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The slot only posts a deletion for this stack object. Nothing delivers it before the
    // function returns, and the QObject destructor discards pending events, so the receiver is not
    // deleted twice.
    QObject receiver;
    box->open(&receiver, SLOT(deleteLater()));
    // Odd rounds answer the box and leave its deletion to WA_DeleteOnClose, which may stay pending
    // after the round returns. Even rounds destroy it unanswered.
    if (round % 2)
        box->button(QMessageBox::Ok)->click();
    else
        delete box;
}

[[maybe_unused]] void colour(int round)
{
    // The remainder keeps the red component within 0 to 255 for any round count; round 300 would
    // give 44.
    ColorDialog dialog(QColor(round % 256, 10, 20));
    if (showThisRound(round))
        dialog.show();
}

[[maybe_unused]] void limitedFileDialog(int round)
{
    // Static, so one directory is created in the unmeasured round 0 and shared by the later rounds
    // rather than made anew each time.
    static QTemporaryDir root;
    LimitedFileDialog dialog;
    dialog.setLimitedPath1(QDir::tempPath());
    dialog.setLimitedPath(root.path());
    dialog.pathFits(root.path() + QStringLiteral("/x"));
    if (showThisRound(round))
        dialog.show();
}

[[maybe_unused]] void window(int round)
{
    // The constructor flag alternates. Shown rounds are multiples of ten and therefore even, so
    // those windows are built with true.
    FramelessWindow window(round % 2 == 0);
    window.setCentralWidget(new QLabel(QStringLiteral("central")), true);
    window.setWindowTitle(QStringLiteral("window"));
    window.getTitleBar()->appendExtendTitleButton(new QAction(&window), QSize(20, 20), QSize(16, 16));
    if (showThisRound(round))
        window.show();
}

[[maybe_unused]] void tabs(int round)
{
    HXTabWidget tabs;
    for (int i = 0; i < 4; ++i)
        tabs.addTab(new QLabel(QStringLiteral("page %1").arg(i)), QStringLiteral("tab %1").arg(i));
    tabs.setTabBarType(TabBarRd::eEqualWidth);
    tabs.setTabsClosable(true);
    tabs.getTabBar()->addLeftWidget(new QLabel(QStringLiteral("left")));
    tabs.getTabBar()->addRightWidget(new QLabel(QStringLiteral("right")));
    // Four tabs become three. The round keeps no pointer to the removed page, so the tab widget
    // must still see to its destruction or the label is counted as left over.
    tabs.removeTab(1);
    if (showThisRound(round))
        tabs.show();
}

[[maybe_unused]] void helper(int round)
{
    // Declared before the helper, so the helper is destroyed first. In rounds not divisible by 3
    // it goes away while still attached to a living widget.
    QWidget widget(nullptr, Qt::FramelessWindowHint);
    FramelessHelper helper;
    helper.activateOn(&widget);
    helper.setRubberBandOnMove(true);
    helper.setRubberBandOnResize(round % 2 == 0);
    if (round % 3 == 0)
        helper.removeFrom(&widget);
}

[[maybe_unused]] void ipEditor(int round)
{
    IPLineEdit editor;
    editor.setText(QStringLiteral("192.168.1.%1").arg(round % 256));
    if (showThisRound(round))
        editor.show();
}

} // namespace

// The same source builds three programs; the tests of destruction in use run
// in one of them.
#if defined(HX_LIFETIME_PART_colordialog) || defined(HX_LIFETIME_PART_filedialog)
#    define onlyInTheWindowsPart() QSKIP("run by tst_lifetimes")
#else
// Expands to an empty statement so that the call with its semicolon stays valid. It has to be a
// macro because QSKIP returns from the test function that contains it.
#    define onlyInTheWindowsPart() (void)0
#endif

// QtTest carries column values by meta-type, so Round must be registered before it can be used in
// addColumn and QFETCH.
Q_DECLARE_METATYPE(Round)

class tst_Lifetimes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs the private slots in order of declaration. A slot ending in _data is not a test
    // itself but fills the table for the test of the same name.
    void repeatedLifetimesLeaveNothingBehind_data();
    void repeatedLifetimesLeaveNothingBehind();

    void servedWidgetDestroyedDuringDrag();
    void titleBarOwnerDestroyedByItsCloseButton_data();
    void titleBarOwnerDestroyedByItsCloseButton();
    void messageBoxReceiverDestroyedBeforeAnswer();
    void messageBoxDestroyedWhileOpen();
    void editorDestroyedWhileASegmentHasFocus();
    void tabPageDestroyedWhileShown_data();
    void tabPageDestroyedWhileShown();
};

void tst_Lifetimes::repeatedLifetimesLeaveNothingBehind_data()
{
    // The rows wrap each function in Round explicitly, because the type streamed in must match the
    // type of the column; a bare function name would not.
    QTest::addColumn<Round>("round");
#if defined(HX_LIFETIME_PART_colordialog)
    QTest::newRow("colour dialog") << Round(colour);
#elif defined(HX_LIFETIME_PART_filedialog)
    QTest::newRow("limited file dialog") << Round(limitedFileDialog);
#else
    QTest::newRow("frameless dialog") << Round(frameless);
    QTest::newRow("message box") << Round(messageBox);
    QTest::newRow("message box opened with a receiver") << Round(messageBoxOpened);
    QTest::newRow("frameless window") << Round(window);
    QTest::newRow("tab widget") << Round(tabs);
    QTest::newRow("frameless helper") << Round(helper);
    QTest::newRow("IPv4 editor") << Round(ipEditor);
#endif
}

void tst_Lifetimes::repeatedLifetimesLeaveNothingBehind()
{
    QFETCH(Round, round);
    // The first round may create what Qt keeps for the process (styles,
    // caches, the file system watcher); only later rounds must leave nothing.
    round(0);
    const Census before = census();
    for (int i = 1; i <= HX_LIFETIME_ROUNDS; ++i) {
        round(i);
        // Keeps deferred deletions from piling up over the whole run. For the opened message box,
        // at most 25 answered boxes wait between two flushes.
        if (i % 50 == 0)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(census(), before);
}

void tst_Lifetimes::servedWidgetDestroyedDuringDrag()
{
    onlyInTheWindowsPart();
    FramelessHelper helper;
    helper.setRubberBandOnMove(true);
    helper.setRubberBandOnResize(true);
    // QPointer turns null when the widget is destroyed, so the check after the delete does not
    // touch freed memory.
    QPointer<QWidget> widget = new QWidget(nullptr, Qt::FramelessWindowHint);
    widget->setGeometry(100, 100, 300, 200);
    helper.activateOn(widget);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));

    // A press in the title area starts a move, a press at the corner a resize;
    // the widget goes away in the middle of each.
    TestHelpers::press(widget, QPoint(150, 10));
    TestHelpers::dragTo(widget, QPoint(160, 20));
    delete widget;
    QVERIFY(widget.isNull());

    // The helper has forgotten it: its settings walk over the served widgets,
    // and it serves a new widget as usual.
    helper.setRubberBandOnMove(false);
    helper.setRubberBandOnResize(false);
    helper.setWidgetResizable(false);
    QWidget next(nullptr, Qt::FramelessWindowHint);
    next.setGeometry(100, 100, 300, 200);
    helper.activateOn(&next);
    next.show();
    QVERIFY(QTest::qWaitForWindowExposed(&next));
    // The window has no frame, so its geometry's corner plus the local point gives the global one:
    // (100, 100) + (150, 10) = (250, 110).
    const QPoint nextTitle = next.geometry().topLeft() + QPoint(150, 10);
    QMouseEvent press2(QEvent::MouseButtonPress, QPoint(150, 10), nextTitle, Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&next, &press2);
    // During a move the button argument is NoButton while the set of held buttons still contains
    // the left one; the release has it the other way round.
    QMouseEvent move2(QEvent::MouseMove, QPoint(170, 30), nextTitle + QPoint(20, 20), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&next, &move2);
    QMouseEvent release2(QEvent::MouseButtonRelease, QPoint(170, 30), nextTitle + QPoint(20, 20), Qt::LeftButton,
                         Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&next, &release2);
    // The drag covers (20, 20), taking the window from (100, 100) to (120, 120). The check polls
    // because the window system may apply a move late.
    QTRY_COMPARE(next.pos(), QPoint(120, 120));
}

void tst_Lifetimes::titleBarOwnerDestroyedByItsCloseButton_data()
{
    QTest::addColumn<bool>("fromCloseCheck");
    QTest::newRow("from the closed() signal") << false;
    QTest::newRow("from the close check") << true;
}

void tst_Lifetimes::titleBarOwnerDestroyedByItsCloseButton()
{
    onlyInTheWindowsPart();
    QFETCH(bool, fromCloseCheck);
    QPointer<FramelessWindow> window = new FramelessWindow;
    window->setCentralWidget(new QLabel(QStringLiteral("central")), true);
    window->resize(400, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    TitleBar *bar = window->getTitleBar();
    QVERIFY(bar);
    if (fromCloseCheck) {
        // The window is destroyed inside the check, and control then returns to the code that
        // called it. The lambda reads no capture after the delete, as its own storage may be gone
        // by then.
        bar->appendCloseEvent([&window] {
            delete window.data();
            return true;
        });
    } else {
        // Here the delete runs while the title bar is still emitting its signal.
        connect(bar, &TitleBar::closed, bar, [&window] { delete window.data(); });
    }
    ToolButton *close = bar->titleButton(4);
    QVERIFY(close);
    // The click point is computed before the button can be destroyed. Afterwards only the QPointer
    // may be used, not bar or close.
    QTest::mouseClick(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
    QVERIFY(window.isNull());
}

void tst_Lifetimes::messageBoxReceiverDestroyedBeforeAnswer()
{
    onlyInTheWindowsPart();
    FramelessMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("text"),
                            QMessageBox::Yes | QMessageBox::No);
    auto *receiver = new QObject;
    // The spy confirms that the receiver died exactly once, by the explicit delete, before any
    // answer was given.
    QSignalSpy destroyed(receiver, &QObject::destroyed);
    box.open(receiver, SLOT(deleteLater()));
    delete receiver;
    QCOMPARE(destroyed.count(), 1);
    QSignalSpy finished(&box, &QDialog::finished);
    box.button(QMessageBox::Yes)->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(box.result(), int(QMessageBox::Yes));
    // The next open() with another receiver is delivered as usual.
    QPointer<QObject> third = new QObject;
    box.open(third, SLOT(deleteLater()));
    box.button(QMessageBox::No)->click();
    // The slot only posts the deletion, so it must be delivered here before the null pointer can
    // prove that the slot ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(third.isNull());
}

void tst_Lifetimes::messageBoxDestroyedWhileOpen()
{
    onlyInTheWindowsPart();
    QPointer<QObject> receiver = new QObject;
    auto *box = new FramelessMessageBox(QMessageBox::Warning, QStringLiteral("t"), QStringLiteral("text"),
                                        QMessageBox::Ok | QMessageBox::Cancel);
    box->open(receiver, SLOT(deleteLater()));
    QVERIFY(box->isVisible());
    delete box;
    // Without this flush the check below would pass even if the slot had been called, because its
    // deletion would still be pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Destroying the box is no answer: the receiver was not called.
    QVERIFY(!receiver.isNull());
    delete receiver.data();
}

void tst_Lifetimes::editorDestroyedWhileASegmentHasFocus()
{
    onlyInTheWindowsPart();
    auto *editor = new IPLineEdit;
    editor->show();
    // Keyboard focus takes effect only in the active window, so activation has to come before
    // setFocus().
    QApplication::setActiveWindow(editor);
    QVERIFY(QTest::qWaitForWindowActive(editor));
    QLineEdit *segment = nullptr;
    for (QLineEdit *child : editor->findChildren<QLineEdit *>()) {
        if (editor->getIndex(child) == 1)
            segment = child;
    }
    QVERIFY(segment);
    segment->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(segment->hasFocus());
    // The leading zero is still there afterwards, which shows that the segment's edit is
    // unfinished when the editor is deleted.
    QTest::keyClicks(segment, QStringLiteral("05"));
    QCOMPARE(segment->text(), QStringLiteral("05"));
    // Hiding the editor's window finishes the focused segment's edit while
    // the editor is being destroyed; the sanitizer build catches a call into it.
    QPointer<QLineEdit> watch(segment);
    delete editor;
    QVERIFY(watch.isNull());
}

void tst_Lifetimes::tabPageDestroyedWhileShown_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("victim");
    // Each row gives the current page, then the page to destroy. In the second row the current
    // page 2 moves down to index 1 once page 0 is gone.
    QTest::newRow("the current page") << 1 << 1;
    QTest::newRow("a page before the current one") << 2 << 0;
    QTest::newRow("the last page") << 0 << 2;
}

void tst_Lifetimes::tabPageDestroyedWhileShown()
{
    onlyInTheWindowsPart();
    QFETCH(int, current);
    QFETCH(int, victim);
    HXTabWidget tabs;
    QList<QPointer<QWidget>> pages;
    for (int i = 0; i < 3; ++i) {
        pages << new QLabel(QStringLiteral("page %1").arg(i));
        tabs.addTab(pages.last(), QStringLiteral("tab %1").arg(i));
    }
    tabs.resize(400, 300);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    tabs.setCurrentIndex(current);
    QCOMPARE(tabs.currentWidget(), pages.at(current).data());

    // The page is deleted directly rather than through removeTab(), so the tab widget can learn of
    // it only from the destruction itself.
    delete pages.at(victim).data();

    // The destroyed page takes its tab with it; every other tab still shows its own page.
    QCOMPARE(tabs.count(), 2);
    QCOMPARE(tabs.getStackWidget()->count(), 2);
    for (int i = 0; i < 3; ++i) {
        if (i == victim)
            continue;
        // Indexes are looked up again because they shift: with page 0 destroyed, page 1 is found
        // at 0 and page 2 at 1, each keeping its original text.
        const int index = tabs.indexOf(pages.at(i));
        QVERIFY(index >= 0);
        QCOMPARE(tabs.tabText(index), QStringLiteral("tab %1").arg(i));
        TabBarRd *strip = tabs.getTabBar()->getTabBar();
        // Clicking the strip, rather than setting the index, checks that the strip and the page
        // stack still agree after the loss.
        QTest::mouseClick(strip, Qt::LeftButton, Qt::NoModifier, strip->tabRect(index).center());
        QCOMPARE(tabs.currentIndex(), index);
        QCOMPARE(tabs.currentWidget(), pages.at(i).data());
    }
    // Index 0 is removed twice because the remaining tab moves down after the first removal.
    tabs.removeTab(0);
    tabs.removeTab(0);
    QCOMPARE(tabs.count(), 0);
    QCOMPARE(tabs.currentWidget(), nullptr);
}

// Creates the QApplication that the widgets and census() depend on, then runs the tests.
QTEST_MAIN(tst_Lifetimes)
#include "tst_lifetimes.moc"
