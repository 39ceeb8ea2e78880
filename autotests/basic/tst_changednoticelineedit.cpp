// SPDX-License-Identifier: MIT
#include "changednoticelineedit.h"

#include <QMenu>
#include <QVBoxLayout>
#include <QtTest>

using HX::Widgets::ChangedNoticeLineEdit;

// Checks when a ChangedNoticeLineEdit emits signal_focusOut: once for each way of losing the focus
// that is tried, with or without an edit before it, and not while it gains the focus or is typed
// into. The tests put it beside plain line edits in an active window, wait until the focus is
// where they need it, and only then start to record signals.
class tst_ChangedNoticeLineEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signalsEveryFocusLoss_data();
    void signalsEveryFocusLoss();
    void gainingFocusSignalsNothing();
};

void tst_ChangedNoticeLineEdit::signalsEveryFocusLoss_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("edit");
    for (bool edit : {false, true}) {
        const char *e = edit ? "after an edit" : "without an edit";
        // Two edit states and six ways make 12 rows. The strings select the branches in the test,
        // where popup is the final else, so a new string needs a branch of its own.
        for (const char *how : {"tab", "backtab", "click", "clearFocus", "other window", "popup"})
            QTest::addRow("%s, %s", how, e) << QString::fromLatin1(how) << edit;
    }
}

void tst_ChangedNoticeLineEdit::signalsEveryFocusLoss()
{
    QFETCH(QString, how);
    QFETCH(bool, edit);

    // The order shows the signal comes before the line edit's own handling,
    // which ends the edit. It outlives the window, whose destruction can take
    // the focus away once more.
    QStringList order;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // The creation order is the tab order: Backtab from the middle edit leads to the first and Tab
    // to the last.
    auto *before = new QLineEdit(&window);
    auto *edit1 = new ChangedNoticeLineEdit(&window);
    auto *after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(edit1);
    layout->addWidget(after);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit1->setFocus();
    QTRY_VERIFY(edit1->hasFocus());

    // Connected after the focus has arrived, so that nothing from the set-up gets into the list.
    connect(edit1, &ChangedNoticeLineEdit::signal_focusOut, this, [&] { order << "focusOut"; });
    connect(edit1, &QLineEdit::editingFinished, this, [&] { order << "editingFinished"; });
    if (edit)
        QTest::keyClicks(edit1, QStringLiteral("10.0.0.1"));

    // Both live until the end of the function. Declared inside their branches they would be gone
    // before the checks, and the focus could move back.
    QWidget other;
    QMenu popup;
    if (how == QLatin1String("tab")) {
        QTest::keyClick(edit1, Qt::Key_Tab);
        QTRY_VERIFY(after->hasFocus());
    } else if (how == QLatin1String("backtab")) {
        QTest::keyClick(edit1, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(before->hasFocus());
    } else if (how == QLatin1String("click")) {
        QTest::mouseClick(after, Qt::LeftButton);
        QTRY_VERIFY(after->hasFocus());
    } else if (how == QLatin1String("clearFocus")) {
        // No other widget takes the focus here, so the signal itself is the only thing to wait
        // for.
        edit1->clearFocus();
    } else if (how == QLatin1String("other window")) {
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
    } else {
        // The menu has no parent, so it does not count as the line edit's own popup, for which
        // QLineEdit would not report editingFinished.
        popup.addAction(QStringLiteral("Item"));
        popup.popup(window.mapToGlobal(QPoint(5, 5)));
        QTRY_COMPARE(QApplication::activePopupWidget(), &popup);
    }
    // Both signals belong to the handling of one focus event, so once the list has an entry it is
    // complete.
    QTRY_VERIFY(!order.isEmpty());
    QCOMPARE(order.count(QStringLiteral("focusOut")), 1);
    QCOMPARE(order.first(), QStringLiteral("focusOut"));
    // The line edit ends only an edit that changed the text; then it does so
    // after the signal.
    QCOMPARE(order.contains(QStringLiteral("editingFinished")), edit);
    // Losing the focus must not alter the text.
    QCOMPARE(edit1->text(), edit ? QStringLiteral("10.0.0.1") : QString());
}

void tst_ChangedNoticeLineEdit::gainingFocusSignalsNothing()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit(&window);
    auto *edit = new ChangedNoticeLineEdit(&window);
    layout->addWidget(first);
    layout->addWidget(edit);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());

    QSignalSpy spy(edit, &ChangedNoticeLineEdit::signal_focusOut);
    // Tab leaves the plain edit, so the tested one only gains focus.
    QTest::keyClick(first, Qt::Key_Tab);
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, QStringLiteral("abc"));
    QCOMPARE(spy.count(), 0);
    // The counterpart: the same spy does see a loss, so the zero above was no dead connection.
    QTest::keyClick(edit, Qt::Key_Tab);
    QTRY_COMPARE(spy.count(), 1);
}

QTEST_MAIN(tst_ChangedNoticeLineEdit)
#include "tst_changednoticelineedit.moc"
