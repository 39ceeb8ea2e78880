// SPDX-License-Identifier: MIT
#include "iplineedit.h"

#include "testhelpers.h"

#include <QtTest>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDataWidgetMapper>
#include <QFrame>
#include <QLabel>
#include <QStandardItemModel>
#include <QLineEdit>
#include <QVBoxLayout>

using HX::Widgets::IPLineEdit;

namespace {

// Given as a plain string, ignoreMessage() compares the whole message, so this has to match it
// character for character, signature included.
const char invalidWarning[] = "void HX::Widgets::IPLineEdit::setText(const QString&) Your IP Address is Invalid!";

// The editor in a shown, active window, with its segments in address order.
struct Fixture
{
    // Held by value and parent of the widgets below, so they are deleted with it and need no
    // destructor here.
    QWidget window;
    IPLineEdit *edit = nullptr;
    QLineEdit *other = nullptr; // somewhere for the focus to go
    // Filled by index in the constructor; an entry stays null if the editor has no segment for it.
    QLineEdit *segments[4] = {};

    Fixture()
    {
        auto *layout = new QVBoxLayout(&window);
        edit = new IPLineEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        edit->setMinimumWidth(240);
        // The search also goes below the direct children, so getIndex() decides what is a segment.
        for (QLineEdit *child : edit->findChildren<QLineEdit *>()) {
            const int i = edit->getIndex(child);
            if (i >= 0)
                segments[i] = child;
        }
    }

    // Returns the result instead of checking it: a QVERIFY in here would leave this function only
    // and the test would go on. Focus and typing need the active window this waits for.
    bool show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }

    // The raw texts of the segments in address order, without the dots, so that an empty or
    // unfinished part can be told apart.
    QStringList texts() const
    {
        QStringList all;
        for (QLineEdit *s : segments)
            all << s->text();
        return all;
    }

    // The index of the segment with the keyboard focus, or -1 when the focus is elsewhere. The
    // window must be active, or the answer is -1 as well.
    int focusedSegment() const
    {
        for (int i = 0; i < 4; ++i) {
            if (segments[i]->hasFocus())
                return i;
        }
        return -1;
    }

    // Writes to the segments directly, past the checks of the editor's setText(), so a test can
    // start from states such as 007 or a half-filled address. Values missing at the end of the
    // list become empty segments.
    void fill(const QStringList &values)
    {
        for (int i = 0; i < 4; ++i)
            segments[i]->setText(values.value(i));
    }
};

// Records the warnings logged while it lives and hands every message on to
// the handler before it (QtTest's, which honours ignoreMessage()).
class WarningRecorder
{
public:
    // A message handler is a plain function, so the state is static and shared. Just one recorder
    // may live at a time: a second one would store handle() as its own predecessor, and the first
    // message would then call itself without end.
    WarningRecorder()
    {
        s_warnings.clear();
        s_previous = qInstallMessageHandler(&WarningRecorder::handle);
    }
    // Puts the former handler back, also when a failed check leaves the scope early.
    ~WarningRecorder() { qInstallMessageHandler(s_previous); }
    QStringList warnings() const { return s_warnings; }

private:
    // Notes warnings with their category in front, as "category:message", and passes messages of
    // every type on. Without passing them on, ignoreMessage() would not see the warnings it waits
    // for.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg)
            s_warnings << QString::fromLatin1(context.category) + QLatin1Char(':') + message;
        if (s_previous)
            s_previous(type, context, message);
    }
    static QtMessageHandler s_previous;
    static QStringList s_warnings;
};
QtMessageHandler WarningRecorder::s_previous = nullptr;
QStringList WarningRecorder::s_warnings;

// Presses a key written as QKeySequence reads it ("Shift+Home", "Ctrl+C").
void pressKeys(QWidget *target, const QString &keys)
{
    const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
    // Just one key at a time: "Ctrl+A, Ctrl+C" would be a sequence of two. A failure returns from
    // this helper and marks the test as failed, but the caller goes on.
    QVERIFY2(sequence.count() == 1, qPrintable(keys));
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // In Qt 6 an entry of the sequence is a key combination with its own accessors; before that it
    // is an integer with the modifiers in its upper bits, which the other branch masks apart.
    const Qt::Key key = sequence[0].key();
    const Qt::KeyboardModifiers modifiers = sequence[0].keyboardModifiers();
#else
    const auto key = Qt::Key(sequence[0] & ~Qt::KeyboardModifierMask);
    const auto modifiers = Qt::KeyboardModifiers(sequence[0] & Qt::KeyboardModifierMask);
#endif
    QTest::keyClick(target, key, modifiers);
}

// The address-wide cursor of the editor: the offset in text() of the focused
// segment's cursor.
int addressCursor(const QLineEdit *const segments[4])
{
    int offset = 0;
    for (int i = 0; i < 4; ++i) {
        if (segments[i]->hasFocus())
            return offset + segments[i]->cursorPosition();
        offset += segments[i]->text().size() + 1;
    }
    return -1;
}

} // namespace

// The editor is a QLineEdit made of four smaller ones, and these tests hold it to behaving like
// one field: in typing, selection, clipboard, signals, data mapping and accessibility. Several run
// the same steps on a plain QLineEdit for comparison. Most build a Fixture and reach the segments
// through it.
class tst_IPLineEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowOfSegmentsAndDots();
    void emptyEditor();
    void setText_data();
    void setText();
    void clearEmptiesEverySegment();
    void isTextValid_data();
    void isTextValid();
    void typing_data();
    void typing();
    void finishingNormalises_data();
    void finishingNormalises();
    void isModifiedAnswersTrueOnce();
    void setPropertyReachesTheSegments();
    void setIPFocusFocusesTheFirstSegment();
    void focusGivenToTheEditorGoesToASegment_data();
    void focusGivenToTheEditorGoesToASegment();
    void announcesEachAddressOnce_data();
    void announcesEachAddressOnce();
    void addressIsTheUserProperty_data();
    void addressIsTheUserProperty();
    void mapperReadsAndWritesTheAddress_data();
    void mapperReadsAndWritesTheAddress();
    void focusLeavingTheEditorFinishesIt_data();
    void focusLeavingTheEditorFinishesIt();
    void actsAsOneField_data();
    void actsAsOneField();
    void paste_data();
    void paste();
    void readsLeftToRightInRightToLeft();
    void dotsShowWithoutStyleSheet();
    void readsAsOneEditor_data();
    void readsAsOneEditor();
    void focusedSegmentReadsAsTheEditor();
    void accessibleCursorAndSelection();
};

void tst_IPLineEdit::rowOfSegmentsAndDots()
{
    Fixture f;
    QVERIFY(f.show());
    QCOMPARE(f.edit->objectName(), QStringLiteral("ipLineEdit"));
    // The outer line edit takes no typing; that is the job of the segments in it.
    QVERIFY(f.edit->isReadOnly());
    for (QLineEdit *s : f.segments) {
        QVERIFY(s);
        QCOMPARE(s->maxLength(), 3);
        QVERIFY(!s->hasFrame());
    }

    // The dots are found by object name and used in the order found, which has to be the address
    // order for the comparison with the segments below.
    const QList<QFrame *> dots = f.edit->findChildren<QFrame *>(QStringLiteral("ipLineEditDot"));
    QCOMPARE(dots.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QFrame *dot = dots.at(i);
        QCOMPARE(dot->property("ipLineEditDot"), QVariant(true));
        QCOMPARE(dot->size(), QSize(2, 2));
        // Each dot sits between its two segments, at the bottom like a full stop.
        const QRect left = f.segments[i]->geometry();
        const QRect right = f.segments[i + 1]->geometry();
        // Strictly between the two neighbours: right() is the last pixel inside a rectangle, so
        // the dot neither overlaps nor shares a column.
        QVERIFY2(left.right() < dot->x() && dot->geometry().right() < right.left(),
                 qPrintable(QStringLiteral("dot %1 at x %2").arg(i).arg(dot->x())));
        QCOMPARE(dot->geometry().bottom(), left.bottom());
    }
    QCOMPARE(f.edit->getIndex(f.other), -1);
    QCOMPARE(f.edit->getIndex(nullptr), -1);
}

// text() keeps its three dots when nothing is filled in, so it can't be tested with isEmpty().
void tst_IPLineEdit::emptyEditor()
{
    IPLineEdit edit;
    QCOMPARE(edit.text(), QStringLiteral("..."));
    QVERIFY(!edit.isModified());
    QVERIFY(IPLineEdit::isTextValid(QString()));
}

// Rows that warn expect the segments as they were before: a text is checked as a whole and a
// refused one changes nothing, not even the parts that would be good.
void tst_IPLineEdit::setText_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QStringList>("segments");
    QTest::addColumn<bool>("warns");

    // Four different numbers, so that a segment that was kept or overwritten by mistake can be
    // told at once.
    const QStringList before{"11", "22", "33", "44"};
    QTest::newRow("address") << "192.168.1.10" << QStringList{"192", "168", "1", "10"} << false;
    QTest::newRow("zeros") << "0.0.0.0" << QStringList{"0", "0", "0", "0"} << false;
    // A shorter text fills the segments from the left and leaves the rest, here 44, as it was.
    QTest::newRow("three parts keep the last segment") << "10.20.30" << QStringList{"10", "20", "30", "44"} << false;
    // An empty text is no error and no way to clear the editor: it changes nothing and gives no
    // warning.
    QTest::newRow("empty") << "" << before << false;
    QTest::newRow("multicast") << "224.0.0.1" << before << true;
    QTest::newRow("word") << "abc" << before << true;
    QTest::newRow("number too big") << "1.2.3.256" << before << true;
    QTest::newRow("five parts") << "1.2.3.4.5" << before << true;
    QTest::newRow("IPv6 loopback") << "::1" << before << true;
    QTest::newRow("IPv6 with IPv4 tail") << "::ffff:1.2.3.4" << before << true;
    QTest::newRow("hexadecimal part") << "0x7f.0.0.1" << before << true;
    QTest::newRow("part of four digits") << "1.2.1000" << before << true;
    // Short forms whose last part QHostAddress reads as several bytes.
    QTest::newRow("three parts, last above 255") << "1.2.300" << before << true;
    // In the short form the last number fills the bytes that are left, so 10.256 would be
    // 10.0.1.0. No single segment can hold 256.
    QTest::newRow("two parts, last above 255") << "10.256" << before << true;
    QTest::newRow("one part above 255") << "300" << before << true;
    QTest::newRow("four parts, one above 255 inside") << "1.300.3.4" << before << true;
    // One number goes into the first segment, and the other three keep their values.
    QTest::newRow("one part up to 255") << "255" << QStringList{"255", "22", "33", "44"} << false;
    QTest::newRow("leading space") << " 1.2.3.4" << before << true;
    // QHostAddress reads a part with a leading zero as an octal number.
    QTest::newRow("leading zero read as octal") << "010.1.1.1" << before << true;
    // 010 read as octal is 8, which is not the number on screen.
    QTest::newRow("leading zero read as octal, last part") << "1.2.3.010" << before << true;
    QTest::newRow("leading zero read as octal, short form") << "1.2.077" << before << true;
    // 07 is 7 in octal and in decimal, so it is taken, and the segment keeps the zero it was
    // given.
    QTest::newRow("leading zero, the same number either way")
        << "1.2.3.07" << QStringList{"1", "2", "3", "07"} << false;
}

// Starts from four known segments, calls setText() once and checks segments, text, warnings and
// modified flags.
void tst_IPLineEdit::setText()
{
    QFETCH(QString, input);
    QFETCH(QStringList, segments);
    QFETCH(bool, warns);

    Fixture f;
    f.fill({"11", "22", "33", "44"});
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, invalidWarning);
    QStringList warnings;
    {
        // The recorder lives just for this call, so that messages of the checks below are not
        // mixed in.
        WarningRecorder recorder;
        f.edit->setText(input);
        warnings = recorder.warnings();
    }
    QCOMPARE(f.texts(), segments);
    QCOMPARE(f.edit->text(), segments.join(QLatin1Char('.')));
    // The recorded line has the logging category in front, so this also pins which category the
    // warning is logged to.
    QCOMPARE(warnings, warns ? QStringList{QStringLiteral("hx.widgets.basic:") + QLatin1String(invalidWarning)}
                             : QStringList());
    // A text set by the program is not an edit by the user, as with QLineEdit::setText().
    for (QLineEdit *s : f.segments)
        QVERIFY(!s->isModified());
}

void tst_IPLineEdit::clearEmptiesEverySegment()
{
    Fixture f;
    f.edit->setText(QStringLiteral("10.0.0.1"));
    f.edit->clear();
    QCOMPARE(f.texts(), QStringList({"", "", "", ""}));
    QCOMPARE(f.edit->text(), QStringLiteral("..."));
}

void tst_IPLineEdit::isTextValid_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("empty") << "" << true;
    QTest::newRow("10.0.0.1") << "10.0.0.1" << true;
    QTest::newRow("255.255.255.255") << "255.255.255.255" << true;
    // The first number is held to a range of its own: 299 passes here, while a later one fails at
    // 256.
    QTest::newRow("first number up to 299") << "299.1.1.1" << true;
    QTest::newRow("first number 300") << "300.1.1.1" << false;
    QTest::newRow("first number 1") << "1.0.0.0" << true;
    QTest::newRow("first number 0") << "0.1.1.1" << false;
    QTest::newRow("first number 8") << "8.8.8.8" << false;
    QTest::newRow("other number 256") << "1.256.1.1" << false;
    QTest::newRow("leading zero") << "1.05.1.1" << true;
    QTest::newRow("three numbers") << "1.2.3" << false;
    QTest::newRow("five numbers") << "1.2.3.4.5" << false;
    // The character between the numbers is not looked at, so an x passes for a dot.
    QTest::newRow("any separator") << "1x2x3x4" << true;
    QTest::newRow("newline separator") << "1\n2\n3\n4" << true;
    // The whole text has to match, so a line break after the last number counts as a fourth-part
    // error and not as white space.
    QTest::newRow("trailing newline") << "1.2.3.4\n" << false;
    QTest::newRow("trailing space") << "1.2.3.4 " << false;
    QTest::newRow("leading space") << " 1.2.3.4" << false;
    // U+0662 is the Arabic-Indic digit two: digits of other scripts count as digits.
    QTest::newRow("non-Latin digit") << QString::fromUtf8("1.\u0662.3.4") << true;
}

void tst_IPLineEdit::isTextValid()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(IPLineEdit::isTextValid(text), valid);
}

// In the key scripts < and > are the Left and Right keys and # is Backspace; other characters are
// typed as they stand. A row gives the segments at the start, where the cursor is, and what
// segments, focus and cursor must be afterwards.
void tst_IPLineEdit::typing_data()
{
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("cursorAfter"); // -1: not checked

    const QStringList empty{"", "", "", ""};
    const QStringList full{"192", "168", "1", "10"};

    QTest::newRow("address with dots") << empty << 0 << 0 << "192.168.1.10" << full << 3 << 2;
    // 192 is full, so the next digit moves the focus on. That digit is used up by the move and
    // does not appear in the second segment.
    QTest::newRow("192 then 1") << empty << 0 << 0 << "1921" << QStringList{"192", "", "", ""} << 1 << 0;
    // The fourth key is spent on moving, so 1921168 and not 192168 is what gives 192 and 168.
    QTest::newRow("192 then 1 then 168")
        << empty << 0 << 0 << "1921168" << QStringList{"192", "168", "", ""} << 1 << 3;
    // 263 would be above 255, so 26 is complete after two digits and the 3 just moves on.
    QTest::newRow("26 then a digit") << empty << 1 << 0 << "263" << QStringList{"", "26", "", ""} << 2 << 0;
    // Behind the last segment there is nowhere to go, so the 3 is dropped and the focus stays.
    QTest::newRow("26 in the last segment stays")
        << empty << 3 << 0 << "263" << QStringList{"", "", "", "26"} << 3 << 2;
    // 250 is still within 255, so the 0 is entered and the focus remains.
    QTest::newRow("25 then 0") << empty << 1 << 0 << "250" << QStringList{"", "250", "", ""} << 1 << 3;
    // The digit goes in at the cursor: 0 between 2 and 5 makes 205.
    QTest::newRow("25 with cursor in the middle then 0")
        << QStringList{"", "25", "", ""} << 1 << 1 << "0" << QStringList{"", "205", "", ""} << 1 << -1;
    // Here the digit is entered, because 126 is a valid number, and the focus moves on as the
    // segment is then full.
    QTest::newRow("26 then a digit before the end")
        << QStringList{"", "26", "", ""} << 1 << 0 << "1" << QStringList{"", "126", "", ""} << 2 << 0;
    // 019 is no number the segment takes: neither the editor nor the key enters the 0.
    QTest::newRow("19 with the cursor at the start then 0")
        << QStringList{"", "19", "", ""} << 1 << 0 << "0" << QStringList{"", "19", "", ""} << 1 << 0;
    QTest::newRow("first segment refuses 3") << empty << 0 << 0 << "3" << empty << 0 << 0;
    QTest::newRow("dot moves on and selects") << full << 0 << 3 << "." << full << 1 << -1;
    // The dot selects the next segment's number, so the 7 replaces 168 instead of being added to
    // it.
    QTest::newRow("dot then digit replaces the selection")
        << full << 0 << 3 << ".7" << QStringList{"192", "7", "1", "10"} << 1 << 1;
    QTest::newRow("dot in the last segment") << full << 3 << 2 << "." << full << 3 << 2;
    QTest::newRow("left at the start") << full << 2 << 0 << "<" << full << 1 << 3;
    QTest::newRow("left inside") << full << 1 << 2 << "<" << full << 1 << 1;
    QTest::newRow("left at the start of the first") << full << 0 << 0 << "<" << full << 0 << 0;
    QTest::newRow("right at the end") << full << 1 << 3 << ">" << full << 2 << 0;
    QTest::newRow("right inside") << full << 1 << 1 << ">" << full << 1 << 2;
    QTest::newRow("right at the end of the last") << full << 3 << 2 << ">" << full << 3 << 2;
    QTest::newRow("backspace at the start") << full << 2 << 0 << "#" << full << 1 << 3;
    // At the start of a segment Backspace only moves to the end of the one before; the second
    // press takes the 8 off 168.
    QTest::newRow("backspace at the start, then again")
        << full << 2 << 0 << "##" << QStringList{"192", "16", "1", "10"} << 1 << 2;
    // Leaving a segment finishes its number, so 05 becomes 5 although the key deleted nothing.
    QTest::newRow("backspace at the start of an unfinished 05")
        << QStringList{"192", "168", "05", "10"} << 2 << 0 << "#" << QStringList{"192", "168", "5", "10"} << 1 << 3;
    QTest::newRow("backspace at the start of the first") << full << 0 << 0 << "#" << full << 0 << 0;
    QTest::newRow("backspace inside") << full << 1 << 2 << "#" << QStringList{"192", "18", "1", "10"} << 1 << 1;
}

void tst_IPLineEdit::typing()
{
    QFETCH(QStringList, start);
    QFETCH(int, segment);
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(QStringList, texts);
    QFETCH(int, focus);
    QFETCH(int, cursorAfter);

    Fixture f;
    f.fill(start);
    QVERIFY(f.show());
    f.segments[segment]->setFocus(Qt::OtherFocusReason);
    // The cursor is set after the focus, since gaining the focus may move it.
    f.segments[segment]->setCursorPosition(cursor);
    QTRY_COMPARE(f.focusedSegment(), segment);

    // The keys are not tied to a segment: the focus moves while the script runs and later keys
    // have to follow it.
    TestHelpers::typeScript(keys);

    QCOMPARE(f.texts(), texts);
    QCOMPARE(f.focusedSegment(), focus);
    if (cursorAfter >= 0)
        QCOMPARE(f.segments[focus]->cursorPosition(), cursorAfter);
    // The segments and the focus would look the same without a selection, so this row checks it
    // separately.
    if (QTest::currentDataTag() == QByteArray("dot moves on and selects"))
        QCOMPARE(f.segments[1]->selectedText(), QStringLiteral("168"));
}

// Return and Tab both finish the address: leading zeros go, while a zero inside a number, as in
// 105, stays.
void tst_IPLineEdit::finishingNormalises_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("finish");
    QTest::addColumn<QString>("shown");

    QTest::newRow("05 and Return") << "05"
                                   << "\n"
                                   << "5";
    QTest::newRow("00 and Return") << "00"
                                   << "\n"
                                   << "0";
    QTest::newRow("05 and Tab") << "05"
                                << "\t"
                                << "5";
    QTest::newRow("105 and Return") << "105"
                                    << "\n"
                                    << "105";
}

void tst_IPLineEdit::finishingNormalises()
{
    QFETCH(QString, typed);
    QFETCH(QString, finish);
    QFETCH(QString, shown);

    Fixture f;
    // 007 in a segment nobody types into shows that finishing works on the whole address and not
    // just on the segment with the focus.
    f.fill({"10", "", "007", ""}); // set, not typed: not modified
    QVERIFY(f.show());
    f.segments[1]->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(f.focusedSegment(), 1);
    TestHelpers::typeScript(typed + finish);

    QCOMPARE(f.segments[1]->text(), shown);
    QVERIFY(f.segments[1]->isModified());
    // Every segment is normalised, and one that was not typed into stays
    // unmodified.
    QCOMPARE(f.segments[2]->text(), QStringLiteral("7"));
    QVERIFY(!f.segments[2]->isModified());
    // An empty segment stays empty; it is not turned into a 0.
    QCOMPARE(f.segments[3]->text(), QString());
}

// Asking has a side effect: a true answer clears the flags of the segments, so the next call says
// false until something is typed again. Callers have to keep the answer.
void tst_IPLineEdit::isModifiedAnswersTrueOnce()
{
    Fixture f;
    f.edit->setText(QStringLiteral("10.0.0.1"));
    QVERIFY(!f.edit->isModified()); // filled, but nothing typed
    QVERIFY(f.show());

    // Cleared by the program, so that the typed 4 is the only user edit and the address is
    // complete again after it.
    f.segments[3]->clear();
    f.segments[3]->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(f.focusedSegment(), 3);
    TestHelpers::typeScript(QStringLiteral("4"));
    QVERIFY(f.edit->isModified());
    QVERIFY(!f.edit->isModified());
    for (QLineEdit *s : f.segments)
        QVERIFY(!s->isModified());

    // A modified editor with an empty segment is not reported, and keeps
    // its flags for later.
    TestHelpers::typeScript(QStringLiteral("#"));
    QCOMPARE(f.segments[3]->text(), QString());
    QVERIFY(!f.edit->isModified());
    TestHelpers::typeScript(QStringLiteral("9"));
    // The last segment was emptied and filled again; with four numbers in place the pending edit
    // is reported now.
    QVERIFY(f.edit->isModified());
}

// setProperty() on the editor hands the property to the four segments and not to the editor
// itself, so that a style sheet or a placeholder acts on what is visible.
void tst_IPLineEdit::setPropertyReachesTheSegments()
{
    Fixture f;
    // A declared property: the result is the fourth segment's, true.
    QVERIFY(f.edit->setProperty("placeholderText", QStringLiteral("0")));
    // A dynamic property: QObject answers false for those.
    QVERIFY(!f.edit->setProperty("isWrong", true));
    for (QLineEdit *s : f.segments) {
        QCOMPARE(s->placeholderText(), QStringLiteral("0"));
        QCOMPARE(s->property("isWrong"), QVariant(true));
    }
    // The editor's own placeholder stays empty, otherwise it could show through behind the
    // segments.
    QCOMPARE(f.edit->placeholderText(), QString());
    QVERIFY(!f.edit->QObject::property("isWrong").isValid());
}

void tst_IPLineEdit::setIPFocusFocusesTheFirstSegment()
{
    Fixture f;
    QVERIFY(f.show());
    // The focus is moved away first, so that the first segment can't pass just because the window
    // gave it the focus on showing.
    f.other->setFocus();
    QTRY_VERIFY(f.other->hasFocus());
    f.edit->setIPFocus();
    QTRY_COMPARE(f.focusedSegment(), 0);
}

// The focus may never rest on the outer editor. Whichever way it arrives, a segment has to take
// it, and Backtab has to get out instead of being sent back in.
void tst_IPLineEdit::focusGivenToTheEditorGoesToASegment_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("focus"); // the segment that takes the typing; -1: the other line edit

    QTest::newRow("Tab into the editor") << "tab" << 0;
    QTest::newRow("Backtab out of the first segment") << "backtab" << -1;
    QTest::newRow("click between two segments") << "click" << 0;
    QTest::newRow("setFocus on the editor") << "setFocus" << 0;
}

void tst_IPLineEdit::focusGivenToTheEditorGoesToASegment()
{
    QFETCH(QString, how);
    QFETCH(int, focus);

    // The editor itself is read-only and draws nothing: focus resting on it
    // would show nowhere and take no typing.
    Fixture f;
    QVERIFY(f.show());
    // Backtab starts inside the editor, the other three ways outside of it.
    QWidget *start = how == QLatin1String("backtab") ? static_cast<QWidget *>(f.segments[0]) : f.other;
    start->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(start->hasFocus());

    if (how == QLatin1String("tab")) {
        QTest::keyClick(start, Qt::Key_Tab); // wraps round to the editor
    } else if (how == QLatin1String("backtab")) {
        // A keyboard sends Shift+Tab as the key Backtab with the Shift modifier.
        QTest::keyClick(start, Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (how == QLatin1String("click")) {
        QFrame *dot = f.edit->findChildren<QFrame *>(QStringLiteral("ipLineEditDot")).at(1);
        // The dot sits at the bottom, so a point at its x and half the editor's height lies
        // between two segments and above the dot.
        const QPoint gap(dot->geometry().center().x(), f.edit->height() / 2);
        // Proves that the click will hit the editor and no child of it.
        QCOMPARE(f.edit->childAt(gap), nullptr);
        QTest::mouseClick(f.edit, Qt::LeftButton, {}, gap);
    } else {
        f.edit->setFocus(Qt::OtherFocusReason);
    }

    QTRY_COMPARE(QApplication::focusWidget(), focus < 0 ? static_cast<QWidget *>(f.other) : f.segments[focus]);
    // Typing is the real proof: hasFocus() alone would not show that the text ends up where the
    // focus seems to be.
    TestHelpers::typeScript(QStringLiteral("10"));
    if (focus >= 0)
        QCOMPARE(f.segments[focus]->text(), QStringLiteral("10"));
    else
        QCOMPARE(f.other->text(), QStringLiteral("10"));
}

// One action by the user or the program is one announcement with the final address, however many
// segments it writes. What lies in between must not be seen.
void tst_IPLineEdit::announcesEachAddressOnce_data()
{
    QTest::addColumn<QString>("start"); // set before the spies, "" for none
    QTest::addColumn<QString>(
        "action"); // "type:<keys>", "setText:<text>", "setAddress:<text>", "clear", "property:<text>"
    QTest::addColumn<QStringList>("texts"); // textChanged(), in order
    QTest::addColumn<int>("edits");         // textEdited()

    // Three digits give three addresses. The dot moves the focus without changing the text, so it
    // is not announced.
    QTest::newRow("typing") << ""
                            << "type:10.2" << QStringList{"1...", "10...", "10.2.."} << 3;
    QTest::newRow("setText writes four segments") << "1.2.3.4"
                                                  << "setText:10.20.30.40" << QStringList{"10.20.30.40"} << 0;
    QTest::newRow("setText of the same address") << "1.2.3.4"
                                                 << "setText:1.2.3.4" << QStringList{} << 0;
    QTest::newRow("refused setText") << "1.2.3.4"
                                     << "setText:300.1.1.1" << QStringList{} << 0;
    QTest::newRow("clear") << "1.2.3.4"
                           << "clear" << QStringList{"..."} << 0;
    QTest::newRow("clear of an empty editor") << ""
                                              << "clear" << QStringList{} << 0;
    QTest::newRow("setAddress of a shorter form") << "1.2.3.4"
                                                  << "setAddress:10.20" << QStringList{"10.20.."} << 0;
    QTest::newRow("setAddress empty") << "1.2.3.4"
                                      << "setAddress:" << QStringList{"..."} << 0;
    QTest::newRow("text property") << ""
                                   << "property:8.8.4.4" << QStringList{"8.8.4.4"} << 0;
    // Four changes but three edits: the last one, from 1.05 to 1.5, is made by the editor on
    // Return and not by a key.
    QTest::newRow("finishing normalises") << ""
                                          << "type:1.05\n"
                                          << QStringList{"1...", "1.0..", "1.05..", "1.5.."} << 3;
}

void tst_IPLineEdit::announcesEachAddressOnce()
{
    QFETCH(QString, start);
    QFETCH(QString, action);
    QFETCH(QStringList, texts);
    QFETCH(int, edits);

    Fixture f;
    // Filled before the spies exist, so the starting address is not counted.
    if (!start.isEmpty())
        f.edit->setText(start);
    QVERIFY(f.show());
    f.segments[0]->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(f.focusedSegment(), 0);
    // Through the QLineEdit signals, as code written for a QLineEdit connects.
    QLineEdit *asLineEdit = f.edit;
    QSignalSpy changed(asLineEdit, &QLineEdit::textChanged);
    QSignalSpy edited(asLineEdit, &QLineEdit::textEdited);
    QSignalSpy addressChanged(f.edit, &IPLineEdit::addressChanged);

    // Takes what follows the first colon. For "setAddress:" that is the empty string, which is the
    // case wanted there.
    const QString argument = action.section(QLatin1Char(':'), 1);
    if (action.startsWith(QLatin1String("type:")))
        TestHelpers::typeScript(QString(argument).replace(QLatin1String("\\n"), QLatin1String("\n")));
    else if (action.startsWith(QLatin1String("setText:"))) {
        // The one refused row has to announce its warning beforehand.
        if (argument.startsWith(QLatin1String("300")))
            QTest::ignoreMessage(QtWarningMsg, invalidWarning);
        f.edit->setText(argument);
    } else if (action.startsWith(QLatin1String("setAddress:")))
        f.edit->setAddress(argument);
    else if (action == QLatin1String("clear"))
        f.edit->clear();
    else
        QVERIFY(static_cast<QObject *>(f.edit)->setProperty("text", argument));

    QStringList seen;
    for (const QList<QVariant> &arguments : qAsConst(changed))
        seen << arguments.at(0).toString();
    QCOMPARE(seen, texts);
    QCOMPARE(edited.count(), edits);
    // Edits come first in the list, so the last edited text is at edits - 1. After "1.05" and
    // Return that is index 2, and index 3 belongs to the clean-up.
    if (edits > 0)
        QCOMPARE(edited.last().at(0).toString(), texts.at(edits - 1));
    // addressChanged() goes together with textChanged(), one for one.
    QCOMPARE(addressChanged.count(), texts.size());
    if (!texts.isEmpty()) {
        QCOMPARE(f.edit->text(), texts.last());
        QCOMPARE(addressChanged.last().at(0).toString(), f.edit->address());
    }
}

// Writing the property always replaces the address. A refused value leaves an empty editor, while
// setText() would have kept the old address.
void tst_IPLineEdit::addressIsTheUserProperty_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("address");
    QTest::newRow("whole address") << "192.168.10.1"
                                   << "192.168.10.1";
    QTest::newRow("shorter form") << "10.1"
                                  << "10.1..";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("refused") << "224.0.0.1"
                             << "";
}

void tst_IPLineEdit::addressIsTheUserProperty()
{
    QFETCH(QString, written);
    QFETCH(QString, address);

    IPLineEdit edit;
    // Qt's item views and data mappers use the user property when they are given no name, so it
    // decides what they read and write.
    const QMetaProperty user = edit.metaObject()->userProperty();
    QCOMPARE(user.name(), "address");
    QVERIFY(user.hasNotifySignal());
    // The text property, as on a QLineEdit, reaches the segments and has a
    // notify signal too.
    const QMetaProperty textProperty = edit.metaObject()->property(edit.metaObject()->indexOfProperty("text"));
    // The text property must be the one IPLineEdit declares; QLineEdit's own would write to the
    // outer line edit, which shows nothing.
    QCOMPARE(textProperty.enclosingMetaObject(), &IPLineEdit::staticMetaObject);
    QVERIFY(
        QLineEdit::staticMetaObject.property(QLineEdit::staticMetaObject.indexOfProperty("text")).hasNotifySignal());
    QVERIFY(textProperty.hasNotifySignal());
    QCOMPARE(textProperty.notifySignal().name(), QByteArray("addressChanged"));
    // An empty editor has the address "" but the text "...": address() is the one to ask whether
    // anything is filled in.
    QCOMPARE(edit.address(), QString());
    QCOMPARE(edit.text(), QStringLiteral("..."));

    // Some address has to be there first, so that one left over after the write would be noticed.
    edit.setText(QStringLiteral("1.2.3.4"));
    if (written.startsWith(QLatin1String("224")))
        QTest::ignoreMessage(QtWarningMsg, invalidWarning);
    QVERIFY(user.write(&edit, written));
    // Never the address shown before.
    QCOMPARE(user.read(&edit).toString(), address);
    QCOMPARE(edit.address(), address);
}

// The QLineEdit row is the yardstick: it shows that the steps are right before the editor is
// measured by them.
void tst_IPLineEdit::mapperReadsAndWritesTheAddress_data()
{
    QTest::addColumn<bool>("ours");
    QTest::newRow("QLineEdit") << false;
    QTest::newRow("IPLineEdit") << true;
}

void tst_IPLineEdit::mapperReadsAndWritesTheAddress()
{
    // The same form with Qt's line edit and with the address editor: what an
    // application does with the first must work with the second.
    QFETCH(bool, ours);

    QStandardItemModel model(3, 1);
    model.setData(model.index(0, 0), QStringLiteral("192.168.0.1"));
    model.setData(model.index(1, 0), QString());
    // The empty row lies between two filled ones, so stepping onto it shows whether the address
    // before is cleared.
    model.setData(model.index(2, 0), QStringLiteral("10.0.0.7"));

    Fixture f;
    QLineEdit *editor = f.other;
    if (ours)
        editor = f.edit;
    // The two are read differently, because text() of an empty address editor would be "..." where
    // the line edit has an empty string.
    auto shown = [&] { return ours ? f.edit->address() : editor->text(); };
    QVERIFY(f.show());

    QDataWidgetMapper mapper;
    mapper.setModel(&model);
    // With manual submit the model changes only on submit(), so typing and writing can be checked
    // one after the other.
    mapper.setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    mapper.addMapping(editor, 0);
    mapper.toFirst();
    QCOMPARE(shown(), QStringLiteral("192.168.0.1"));
    mapper.toNext();
    QCOMPARE(shown(), QString());
    if (ours)
        QCOMPARE(f.texts(), QStringList({"", "", "", ""}));

    // An untouched empty row stays empty when it is submitted.
    QVERIFY(mapper.submit());
    QCOMPARE(model.data(model.index(1, 0)).toString(), QString());

    (ours ? f.segments[0] : editor)->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(QApplication::focusWidget());
    TestHelpers::typeScript(QStringLiteral("172.16.5.9"));
    QCOMPARE(shown(), QStringLiteral("172.16.5.9"));
    QVERIFY(mapper.submit());
    QCOMPARE(model.data(model.index(1, 0)).toString(), QStringLiteral("172.16.5.9"));

    // The model's changes reach the editor.
    model.setData(model.index(1, 0), QStringLiteral("8.8.8.8"));
    QCOMPARE(shown(), QStringLiteral("8.8.8.8"));
    mapper.toNext();
    QCOMPARE(shown(), QStringLiteral("10.0.0.7"));
    // The submit went to the current row; the first one still has its own address.
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("192.168.0.1"));
}

void tst_IPLineEdit::focusLeavingTheEditorFinishesIt_data()
{
    QTest::addColumn<bool>("ours");
    QTest::newRow("QLineEdit") << false;
    QTest::newRow("IPLineEdit") << true;
}

void tst_IPLineEdit::focusLeavingTheEditorFinishesIt()
{
    // A mapper with its default policy writes the model when the focus
    // leaves the editor; the editor itself reports editingFinished(). Moving
    // between the segments is no leaving.
    QFETCH(bool, ours);

    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("192.168.0.1"));
    Fixture f;
    // The fixture's other line edit is the editor under test in the QLineEdit row, so the focus
    // needs a third widget to go to.
    auto *elsewhere = new QLineEdit(&f.window);
    f.window.layout()->addWidget(elsewhere);
    QLineEdit *editor = ours ? static_cast<QLineEdit *>(f.edit) : f.other;
    QVERIFY(f.show());

    QDataWidgetMapper mapper;
    mapper.setModel(&model);
    QCOMPARE(mapper.submitPolicy(), QDataWidgetMapper::AutoSubmit);
    mapper.addMapping(editor, 0);
    mapper.toFirst();
    // Created after the mapper has filled the editor, so what is counted comes from the focus
    // changes below.
    QSignalSpy finished(editor, &QLineEdit::editingFinished);

    QWidget *first = ours ? static_cast<QWidget *>(f.segments[0]) : editor;
    first->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), first);
    if (ours) {
        // The first segment's 192 is selected, so that the first key replaces it. The dots then
        // carry the typing through to the fourth segment.
        f.segments[0]->selectAll();
        TestHelpers::typeScript(QStringLiteral("10.20.30.40"));
        QTRY_COMPARE(f.focusedSegment(), 3);
        // Back to the second segment: focus moves within the editor, and neither the signal nor
        // the model may react to that.
        f.segments[1]->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(f.focusedSegment(), 1);
    } else {
        editor->selectAll();
        TestHelpers::typeScript(QStringLiteral("10.20.30.40"));
    }
    QCOMPARE(finished.count(), 0);
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("192.168.0.1"));

    elsewhere->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), elsewhere);
    // Exactly once, although two segments had been left before and the focus passes out of a
    // third.
    QCOMPARE(finished.count(), 1);
    // The mapper submitted by itself when the focus left, since no call to submit() is made here.
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("10.20.30.40"));
}

// The keys work on the address as a whole, not on the segment they are pressed in. A row gives the
// segments, the focus, the selected part of each segment and the clipboard that must come out.
void tst_IPLineEdit::actsAsOneField_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("focus");
    QTest::addColumn<QStringList>("selected"); // per segment
    QTest::addColumn<QString>("clipboard");    // null: not checked
    // Whether a QLineEdit holding the address ends with the same cursor and
    // the same clipboard.
    QTest::addColumn<bool>("likeLineEdit");

    const QStringList full{"192", "168", "1", "10"};
    const QStringList none{"", "", "", ""};
    const QStringList all = full;
    QTest::newRow("home") << 2 << 1 << QStringList{"Home"} << full << 0 << none << QString() << true;
    QTest::newRow("end") << 0 << 1 << QStringList{"End"} << full << 3 << none << QString() << true;
    QTest::newRow("select all, copy") << 1 << 1 << QStringList{"Ctrl+A", "Ctrl+C"} << full << 3 << all
                                      << "192.168.1.10" << true;
    // From after the 6 in 168 back to the start. The dot between the two pieces is copied although
    // it belongs to no segment.
    QTest::newRow("shift+home, copy") << 1 << 2 << QStringList{"Shift+Home", "Ctrl+C"} << full << 0
                                      << QStringList{"192", "16", "", ""} << "192.16" << true;
    QTest::newRow("shift+end, copy") << 1 << 1 << QStringList{"Shift+End", "Ctrl+C"} << full << 3
                                     << QStringList{"", "68", "1", "10"} << "68.1.10" << true;
    // The selection keeps its starting point between the keys: first 68.1.10 to the right of it,
    // then 192.1 to the left.
    QTest::newRow("shift+end, then shift+home") << 1 << 1 << QStringList{"Shift+End", "Shift+Home", "Ctrl+C"} << full
                                                << 0 << QStringList{"192", "1", "", ""} << "192.1" << true;
    // The focus is in the last segment after Ctrl+A, and Left stays there instead of jumping to
    // the start of the selection, so it isn't compared with a QLineEdit.
    QTest::newRow("select all, left ends the selection")
        << 1 << 1 << QStringList{"Ctrl+A", "Left"} << full << 3 << none << QString() << false;
    QTest::newRow("select all, delete") << 1 << 1 << QStringList{"Ctrl+A", "Del"} << none << 0 << none << QString()
                                        << false;
    QTest::newRow("select all, cut") << 2 << 0 << QStringList{"Ctrl+A", "Ctrl+X"} << none << 0 << none
                                     << "192.168.1.10" << false;
    // Deletes from the 6 in 168 to the end. The 1 before the selection stays, and so does the
    // focus.
    QTest::newRow("shift+end, backspace") << 1 << 1 << QStringList{"Shift+End", "Backspace"}
                                          << QStringList{"192", "1", "", ""} << 1 << none << QString() << false;
    // Typing replaces the whole address and begins in the first segment, wherever the focus was:
    // 10 goes there and not into the fourth.
    QTest::newRow("select all, type") << 3 << 0 << QStringList{"Ctrl+A", "1", "0"} << QStringList{"10", "", "", ""}
                                      << 0 << none << QString() << false;
    // Without a selection over the segments copy is the segment's own.
    QTest::newRow("copy in one segment")
        << 1 << 0 << QStringList{"Shift+Right", "Ctrl+C"} << full << 1 << QStringList{"", "1", "", ""} << "1" << true;
}

void tst_IPLineEdit::actsAsOneField()
{
    QFETCH(int, segment);
    QFETCH(int, cursor);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, texts);
    QFETCH(int, focus);
    QFETCH(QStringList, selected);
    QFETCH(QString, clipboard);
    QFETCH(bool, likeLineEdit);

    Fixture f;
    f.fill({"192", "168", "1", "10"});
    QVERIFY(f.show());
    f.segments[segment]->setFocus(Qt::OtherFocusReason);
    f.segments[segment]->setCursorPosition(cursor);
    QTRY_COMPARE(f.focusedSegment(), segment);
    // A known value in the clipboard shows a copy that did nothing; otherwise the text of an
    // earlier row could pass for the result.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    // The focus is asked for again at each key, since the key before may have moved it to another
    // segment.
    for (const QString &key : keys)
        pressKeys(QApplication::focusWidget(), key);

    QCOMPARE(f.texts(), texts);
    QCOMPARE(f.focusedSegment(), focus);
    QStringList selections;
    for (QLineEdit *s : f.segments)
        selections << s->selectedText();
    QCOMPARE(selections, selected);
    if (!clipboard.isNull())
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    // Has to be read before the focus goes to the plain line edit, after which no segment is
    // focused and the result would be -1.
    const int ours = addressCursor(f.segments);

    if (!likeLineEdit)
        return;
    // The same keys in a QLineEdit that holds the address.
    QLineEdit &line = *f.other;
    line.setText(QStringLiteral("192.168.1.10"));
    line.setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(line.hasFocus());
    // Turns segment and cursor into an offset in the whole text: cursor 2 in the second segment is
    // 4 + 2 = 6. The lengths are those after the keys, which is right because the rows compared
    // here leave the address unchanged.
    line.setCursorPosition(QStringLiteral("192.168.1.10").left(0).size() + [&] {
        int offset = 0;
        for (int i = 0; i < segment; ++i)
            offset += f.segments[i]->text().size() + 1;
        return offset + cursor;
    }());
    // Reset, or the editor's own copy could pass for that of the line edit.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    for (const QString &key : keys)
        pressKeys(&line, key);
    QCOMPARE(ours, line.cursorPosition());
    if (!clipboard.isNull())
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

// A pasted text with dots is taken as a whole or not at all: rows that expect the start values
// have at least one part that can't be entered.
void tst_IPLineEdit::paste_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("texts");

    const QStringList start{"192", "168", "1", "10"};
    QTest::newRow("address") << 0 << "10.0.0.1" << QStringList{"10", "0", "0", "1"};
    // A complete address starts at the first segment, wherever it is pasted.
    QTest::newRow("address, pasted in the third segment") << 2 << "10.0.0.1" << QStringList{"10", "0", "0", "1"};
    QTest::newRow("blanks around") << 1 << " 10.0.0.1\n" << QStringList{"10", "0", "0", "1"};
    // Parts are normalised as if they had been finished: 05 becomes 5 and 000 becomes 0.
    QTest::newRow("leading zeros") << 0 << "10.05.000.1" << QStringList{"10", "5", "0", "1"};
    // Fewer than four parts start at the segment with the focus, so 7 and 8 land in the third and
    // fourth.
    QTest::newRow("part, from the current segment") << 2 << "7.8" << QStringList{"192", "168", "7", "8"};
    // From the fourth segment there is no place for the 8, and so the 7 isn't entered either.
    QTest::newRow("part past the last segment") << 3 << "7.8" << start;
    QTest::newRow("number into a segment") << 1 << "20" << QStringList{"192", "20", "1", "10"};
    QTest::newRow("number the segment refuses") << 1 << "256" << start;
    QTest::newRow("256 in an address") << 0 << "10.0.256.1" << start;
    QTest::newRow("too many dots") << 0 << "10.0.0.0.1" << start;
    QTest::newRow("five parts with a trailing dot") << 0 << "10.0.0.1." << start;
    QTest::newRow("empty part") << 0 << "10..0.1" << start;
    QTest::newRow("blank inside") << 0 << "10. 0.0.1" << start;
    // The same limits as for typing apply, and the first segment takes no 5.
    QTest::newRow("first number the first segment refuses") << 0 << "5.0.0.1" << start;
    QTest::newRow("four digits") << 0 << "10.0.1000.1" << start;
    QTest::newRow("sign") << 0 << "10.0.+1.1" << start;
    QTest::newRow("words") << 0 << "router.local" << start;
}

void tst_IPLineEdit::paste()
{
    QFETCH(int, segment);
    QFETCH(QString, pasted);
    QFETCH(QStringList, texts);

    Fixture f;
    const QStringList start{"192", "168", "1", "10"};
    f.fill(start);
    QVERIFY(f.show());
    f.segments[segment]->setFocus(Qt::OtherFocusReason);
    // Selected, so that a plain number replaces the segment's content. Without this, 20 would be
    // added to 168 and be refused for its length.
    f.segments[segment]->selectAll();
    QTRY_COMPARE(f.focusedSegment(), segment);
    QSignalSpy changed(f.edit, &QLineEdit::textChanged);
    QSignalSpy edited(f.edit, &QLineEdit::textEdited);

    QGuiApplication::clipboard()->setText(pasted);
    pressKeys(QApplication::focusWidget(), QStringLiteral("Ctrl+V"));

    QCOMPARE(f.texts(), texts);
    // One paste is one change and one edit however many segments it fills, and a refused one is
    // silent.
    const int changes = texts == start ? 0 : 1;
    QCOMPARE(changed.count(), changes);
    QCOMPARE(edited.count(), changes);
    if (changes)
        QVERIFY(f.edit->isModified());
}

void tst_IPLineEdit::readsLeftToRightInRightToLeft()
{
    // The layout direction belongs to the whole application. The destructor sets it back even when
    // a failed check returns early, so later tests are not mirrored.
    struct RightToLeft
    {
        RightToLeft() { QApplication::setLayoutDirection(Qt::RightToLeft); }
        ~RightToLeft() { QApplication::setLayoutDirection(Qt::LeftToRight); }
    } rightToLeft;
    Fixture f;
    f.fill({"192", "168", "1", "1"});
    QVERIFY(f.show());
    QCOMPARE(f.window.layoutDirection(), Qt::RightToLeft);
    // The window is mirrored but the editor keeps its own direction, because an address reads from
    // left to right in any language.
    QCOMPARE(f.edit->layoutDirection(), Qt::LeftToRight);

    // The first number on the left, the dots between, as a QLineEdit with an
    // input mask shows it.
    const QList<QFrame *> dots = f.edit->findChildren<QFrame *>(QStringLiteral("ipLineEditDot"));
    QCOMPARE(dots.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(f.segments[i]->geometry().right() < dots.at(i)->x(), qPrintable(QString::number(i)));
        QVERIFY2(dots.at(i)->geometry().right() < f.segments[i + 1]->x(), qPrintable(QString::number(i)));
    }

    // Right moves on into the next segment to the right.
    f.segments[0]->setFocus(Qt::OtherFocusReason);
    // Behind the last digit of 192, where the next Right has to leave the segment.
    f.segments[0]->setCursorPosition(3);
    QTRY_COMPARE(f.focusedSegment(), 0);
    QTest::keyClick(f.segments[0], Qt::Key_Right);
    QCOMPARE(f.focusedSegment(), 1);
}

void tst_IPLineEdit::dotsShowWithoutStyleSheet()
{
    for (const bool disabled : {false, true}) {
        Fixture f;
        f.fill({"192", "168", "1", "1"});
        f.edit->setDisabled(disabled);
        QVERIFY(f.show());
        const QImage image = f.edit->grab().toImage();
        // The dots are to have the colour of the digits, taken from the palette group that fits
        // the state, so a disabled editor has disabled dots.
        const QColor ink = f.segments[0]->palette().color(disabled ? QPalette::Disabled : QPalette::Active,
                                                          QPalette::Text);
        for (QFrame *dot : f.edit->findChildren<QFrame *>(QStringLiteral("ipLineEditDot"))) {
            const QPoint at = dot->geometry().center();
            // Widget positions are in logical pixels and the picture is in device pixels, hence
            // the factor.
            QCOMPARE(image.pixelColor(at * image.devicePixelRatio()).rgb(), ink.rgb());
        }
    }

    // A style sheet has the last word: a sheet that gives the dots no look
    // leaves them unpainted.
    Fixture f;
    // The sheet colours widgets in general but has no rule for the dots, so the white background
    // is what must show in their place.
    f.window.setStyleSheet(QStringLiteral("QWidget { background: white; color: black; }"));
    QVERIFY(f.show());
    const QImage image = f.edit->grab().toImage();
    const QFrame *dot = f.edit->findChild<QFrame *>(QStringLiteral("ipLineEditDot"));
    QCOMPARE(image.pixelColor(dot->geometry().center() * image.devicePixelRatio()), QColor(Qt::white));
}

void tst_IPLineEdit::readsAsOneEditor_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("buddy"); // named by a label, or by setAccessibleName()
    QTest::newRow("address, buddy label") << "192.168.1.1" << true;
    QTest::newRow("address, accessible name") << "10.0.0.254" << false;
    QTest::newRow("empty") << QString() << true;
}

// Puts the editor and a QLineEdit with the same text and label in one window and compares what a
// screen reader is told. The segments must not appear, or one address would be read as four
// fields.
void tst_IPLineEdit::readsAsOneEditor()
{
    QFETCH(QString, address);
    QFETCH(bool, buddy);

    // Ours and a QLineEdit holding the same text, side by side.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *ourLabel = new QLabel(QStringLiteral("&Address:"), &window);
    auto *ours = new IPLineEdit(&window);
    auto *theirLabel = new QLabel(QStringLiteral("&Address:"), &window);
    auto *theirs = new QLineEdit(&window);
    for (QWidget *w : std::initializer_list<QWidget *>{ourLabel, ours, theirLabel, theirs})
        layout->addWidget(w);
    if (buddy) {
        ourLabel->setBuddy(ours);
        theirLabel->setBuddy(theirs);
    } else {
        ours->setAccessibleName(QStringLiteral("Gateway"));
        theirs->setAccessibleName(QStringLiteral("Gateway"));
    }
    ours->setText(address);
    theirs->setText(address);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(ours);
    QAccessibleInterface *b = QAccessible::queryAccessibleInterface(theirs);
    QCOMPARE(a->role(), b->role());
    QCOMPARE(a->text(QAccessible::Name), buddy ? QStringLiteral("Address:") : QStringLiteral("Gateway"));
    QCOMPARE(a->text(QAccessible::Name), b->text(QAccessible::Name));
    // The value is the address: for the empty row it is an empty string and not the three dots
    // text() returns.
    QCOMPARE(a->text(QAccessible::Value), address);
    QCOMPARE(a->text(QAccessible::Value), b->text(QAccessible::Value));
    QVERIFY(a->textInterface() && b->textInterface());
    QCOMPARE(a->textInterface()->characterCount(), b->textInterface()->characterCount());
    QCOMPARE(a->textInterface()->text(0, a->textInterface()->characterCount()), address);
    QCOMPARE(a->state().editable, b->state().editable);
    // The outer line edit is read-only as a widget, but its interface has to say what the
    // QLineEdit's says, or it would be announced as a field that can't be changed.
    QCOMPARE(a->state().readOnly, b->state().readOnly);
    QCOMPARE(a->state().focusable, b->state().focusable);
    QCOMPARE(a->childCount(), b->childCount());
    if (buddy) {
        // The label names the editor as it names the QLineEdit.
        const auto labelled = a->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), b->relations(QAccessible::Labelled).size());
    }

    // One editor among the window's children: no segment of its own.
    QAccessibleInterface *w = QAccessible::queryAccessibleInterface(&window);
    int editors = 0;
    for (int i = 0; i < w->childCount(); ++i)
        editors += w->child(i)->role() == QAccessible::EditableText ? 1 : 0;
    // One for the editor and one for the QLineEdit; the four segments would bring it to more.
    QCOMPARE(editors, 2);
    // The label was created first and is child 0, the editor is child 1.
    QCOMPARE(w->indexOfChild(a), 1);
    const QPoint middle = a->rect().center();
    // The middle of the editor is covered by its own children, yet a lookup by position has to end
    // at the editor.
    QCOMPARE(w->childAt(middle.x(), middle.y()), a);
    QVERIFY(!a->childAt(middle.x(), middle.y()));
}

// The keyboard focus is really in a segment, so that is where the events come from. Its interface
// therefore has to answer for the whole editor.
void tst_IPLineEdit::focusedSegmentReadsAsTheEditor()
{
    Fixture f;
    f.edit->setAccessibleName(QStringLiteral("Gateway"));
    f.edit->setText(QStringLiteral("192.168.1.1"));
    QVERIFY(f.show());
    f.segments[2]->setFocus(Qt::OtherFocusReason);
    f.segments[2]->setCursorPosition(1);
    QTRY_COMPARE(f.focusedSegment(), 2);

    QAccessibleInterface *editor = QAccessible::queryAccessibleInterface(f.edit);
    QVERIFY(editor->state().focused);
    // The third segment starts at offset 8, after "192." and "168.", and the cursor is one
    // further.
    QCOMPARE(editor->textInterface()->cursorPosition(), 9);
    // A focus or text event of the segment reaches a screen reader as the
    // editor: the same name, role, value, text and cursor.
    QAccessibleInterface *segment = QAccessible::queryAccessibleInterface(f.segments[2]);
    QVERIFY(segment && segment->isValid());
    QCOMPARE(segment->role(), QAccessible::EditableText);
    QCOMPARE(segment->text(QAccessible::Name), QStringLiteral("Gateway"));
    QCOMPARE(segment->text(QAccessible::Value), QStringLiteral("192.168.1.1"));
    QVERIFY(segment->state().focused);
    QVERIFY(segment->textInterface());
    QCOMPARE(segment->textInterface()->text(0, -1), QStringLiteral("192.168.1.1"));
    QCOMPARE(segment->textInterface()->cursorPosition(), 9);
    // The segment claims the editor's parent and place on screen, so it doesn't look like a level
    // below the editor.
    QCOMPARE(segment->parent(), editor->parent());
    QCOMPARE(segment->rect(), editor->rect());
    // It is still not in the parent's list of children, which has the editor alone.
    QCOMPARE(segment->parent()->indexOfChild(segment), -1);
}

// Assistive technology works with offsets in the whole address, and the interface has to translate
// them to a segment and a position in it, and back.
void tst_IPLineEdit::accessibleCursorAndSelection()
{
    Fixture f;
    f.edit->setText(QStringLiteral("192.168.1.10"));
    QVERIFY(f.show());
    f.segments[0]->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(f.focusedSegment(), 0);
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(f.edit)->textInterface();

    // Offsets are counted in the address, dots included.
    text->setCursorPosition(6);
    // Offset 6 is past "192.", which is 4 long, so it is position 2 in the second segment.
    QCOMPARE(f.focusedSegment(), 1);
    QCOMPARE(f.segments[1]->cursorPosition(), 2);
    // 12 is the length of the address and so the last valid cursor position, behind the final 0.
    text->setCursorPosition(12);
    QCOMPARE(f.focusedSegment(), 3);
    QCOMPARE(f.segments[3]->cursorPosition(), 2);

    text->setSelection(0, 2, 9);
    QStringList selections;
    for (QLineEdit *s : f.segments)
        selections << s->selectedText();
    // From 2 to 9 covers "2.168.1": the last digit of the first segment, two whole segments and
    // nothing of the fourth.
    QCOMPARE(selections, QStringList({"2", "168", "1", ""}));
    // Start with -1, so that a call that left them untouched would fail the comparison.
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(start, 2);
    QCOMPARE(end, 9);
    QCOMPARE(text->selectionCount(), 1);
    // The selection made through the interface must be a real one, which the copy command sees
    // just like one made with the keyboard.
    pressKeys(QApplication::focusWidget(), QStringLiteral("Ctrl+C"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2.168.1"));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);

    // Where each number is drawn.
    for (int offset : {0, 4, 11}) {
        const QRect r = text->characterRect(offset);
        QVERIFY2(r.isValid(), qPrintable(QString::number(offset)));
        // Goes from offset to rectangle and back. One pixel inside the left edge keeps the point
        // nearer to this character than to the one after it.
        QCOMPARE(text->offsetAtPoint(QPoint(r.left() + 1, r.center().y())), offset);
    }
}

QTEST_MAIN(tst_IPLineEdit)
#include "tst_iplineedit.moc"
