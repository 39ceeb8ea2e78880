// SPDX-License-Identifier: MIT
#include "frameline.h"
#include "hxpushbutton.h"
#include "iplineedit.h"
#include "stylesheetwidget.h"

#include "testhelpers.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QtTest>

#include <climits>
#include <functional>

using namespace HX::Widgets;

namespace {

// Places the editor's direct child line edits by the index getIndex() reports, so the order
// doesn't depend on creation or stacking order. A child it answers -1 for is skipped, and a slot
// that nothing claims stays null, which callers would dereference.
QVector<QLineEdit *> segmentsOf(IPLineEdit &editor)
{
    QVector<QLineEdit *> segments(4, nullptr);
    const auto children = editor.findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    for (QLineEdit *child : children) {
        const int i = editor.getIndex(child);
        if (i >= 0)
            segments[i] = child;
    }
    return segments;
}

using Make = std::function<QWidget *()>;

} // namespace

// A std::function has to be a declared metatype before it can be a test data column, because
// QtTest keeps column values by metatype. The macro must stand at global scope, hence after the
// unnamed namespace is closed.
Q_DECLARE_METATYPE(Make)

class tst_BasicBadInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typingIntoRefusedAddressParts_data();
    void typingIntoRefusedAddressParts();
    void editorArguments();
    void oversizedAddressText();

    void paintersAtDegenerateSizes_data();
    void paintersAtDegenerateSizes();
    void linesOfExtremeThickness_data();
    void linesOfExtremeThickness();
};

void tst_BasicBadInput::typingIntoRefusedAddressParts_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("cursor"); // -1: at the end of the segment
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    // setText writes numbers the first segment's own typing would refuse;
    // what the user types afterwards still goes through its validator.
    QTest::newRow("dot after 99") << "99.1.1.1" << 0 << -1 << "."
                                  << "99.1.1.1";
    QTest::newRow("letters after 99") << "99.1.1.1" << 0 << -1 << "ab"
                                      << "99.1.1.1";
    // Appending 5 would make 05, which typing into the first segment doesn't accept, so the 0
    // stays alone.
    QTest::newRow("digit after 0") << "0.1.1.1" << 0 << -1 << "5"
                                   << "0.1.1.1";
    // Cursor 0 puts the key in front: 7 and 99 would give 799.
    QTest::newRow("digit before 99") << "99.1.1.1" << 0 << 0 << "7"
                                     << "99.1.1.1";
    // Shortening is allowed, also through refused numbers, so that it can be typed over.
    QTest::newRow("shortened and retyped") << "99.1.1.1" << 0 << -1 << "##192"
                                           << "192.1.1.1";
    QTest::newRow("shortened to a refused number") << "99.1.1.1" << 0 << -1 << "#"
                                                   << "9.1.1.1";
    // The # takes one 9 away and the letter is then dropped, so 99 ends as 9.
    QTest::newRow("shortened, then a letter") << "99.1.1.1" << 0 << -1 << "#x"
                                              << "9.1.1.1";
    // The number on the way may be refused as long as the result is not: 1 typed before 99 gives
    // 199.
    QTest::newRow("valid after one step") << "99.1.1.1" << 0 << 0 << "1"
                                          << "199.1.1.1";
    // Once the 9 is gone it can't be typed again, because the empty segment goes by the typing
    // rules and not by what setText() wrote. The address is left with an empty first part.
    QTest::newRow("emptied, then refused again") << "9.1.1.1" << 0 << -1 << "#9"
                                                 << ".1.1.1";
}

void tst_BasicBadInput::typingIntoRefusedAddressParts()
{
    QFETCH(QString, address);
    QFETCH(int, segment);
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    IPLineEdit editor;
    editor.resize(240, 30);
    editor.show();
    // Only a widget in the active window can hold the keyboard focus, so the hasFocus() wait below
    // would time out without this.
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    editor.setText(address);
    QCOMPARE(editor.text(), address);
    QLineEdit *edit = segmentsOf(editor).at(segment);
    edit->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    // Home and End go to the ends of the whole address.
    edit->setCursorPosition(cursor < 0 ? edit->text().size() : cursor);
    // typeScript() is given no widget, so the focus and the cursor must be in place before this
    // call.
    TestHelpers::typeScript(keys);
    QCOMPARE(editor.text(), text);
    // Whatever was typed, four segments are joined by three dots, also when one of them is empty.
    QCOMPARE(editor.text().count(QLatin1Char('.')), 3);
}

void tst_BasicBadInput::editorArguments()
{
    IPLineEdit editor;
    QLineEdit foreign;
    QCOMPARE(editor.getIndex(nullptr), -1);
    QCOMPARE(editor.getIndex(&foreign), -1);
    // The editor is a QLineEdit itself and so a legal argument, but it is not one of its own
    // segments.
    QCOMPARE(editor.getIndex(&editor), -1);
    // A null property name is no property: nothing is set anywhere.
    QCOMPARE(editor.setProperty(nullptr, QVariant(1)), false);
    for (QLineEdit *segment : segmentsOf(editor))
        QVERIFY(segment->dynamicPropertyNames().isEmpty());
}

void tst_BasicBadInput::oversizedAddressText()
{
    IPLineEdit editor;
    editor.setText(QStringLiteral("10.0.0.1"));
    // One ignoreMessage() covers one message, so it is repeated before each refused text. QtTest
    // also fails the test when an announced message does not arrive, which makes these lines a
    // check that the warning is given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Your IP Address is Invalid!")));
    // 1 << 20 is 1048576 digits without a single dot.
    editor.setText(QString(1 << 20, QLatin1Char('1')));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Your IP Address is Invalid!")));
    // The copies run into each other as 1.2.3.41.2.3.4 and so on: 700000 characters with 300000
    // dots.
    editor.setText(QStringLiteral("1.2.3.4").repeated(100000));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Your IP Address is Invalid!")));
    editor.setText(QStringLiteral("1.2.3.4.5"));
    // One comparison at the end is enough for the three refusals, since a text that had got
    // through would have replaced 10.0.0.1.
    QCOMPARE(editor.text(), QStringLiteral("10.0.0.1"));
    QVERIFY(!IPLineEdit::isTextValid(QString(1 << 20, QLatin1Char('1'))));
}

void tst_BasicBadInput::paintersAtDegenerateSizes_data()
{
    QTest::addColumn<Make>("make");
    QTest::addColumn<QSize>("size");
    // The table holds factories and not widgets, so that each row builds a fresh one. The lambdas
    // return different pointer types, which Make converts to QWidget *.
    const QList<QPair<const char *, Make>> widgets = {
        {"turned button",
         [] {
             auto *b = new HXPushButton;
             b->isOpenRotation(true);
             b->setBtnText(QStringLiteral("turned caption"));
             return b;
         }},
        {"turned button, other way",
         [] {
             auto *b = new HXPushButton;
             b->isOpenRotation(true);
             b->setRotationDirection(false);
             b->setBtnText(QString(2000, QLatin1Char('W')));
             return b;
         }},
        {"style sheet widget",
         [] {
             auto *w = new StyleSheetWidget;
             // Two borders of 30 pixels use up a width of 60 and are far more than a side of 0 or
             // 1, so no room is left for the contents in the sizes below.
             w->setStyleSheet(QStringLiteral("border: 30px solid red; border-radius: 40px; background: blue;"));
             return w;
         }},
        {"IPv4 editor", [] { return new IPLineEdit; }},
    };
    for (const auto &w : widgets) {
        // Four widgets in four sizes make 16 rows: nothing at all, a single pixel, and one pixel
        // across in either direction.
        for (const QSize &s : {QSize(0, 0), QSize(1, 1), QSize(1, 60), QSize(60, 1)})
            QTest::addRow("%s %dx%d", w.first, s.width(), s.height()) << w.second << s;
    }
}

void tst_BasicBadInput::paintersAtDegenerateSizes()
{
    QFETCH(Make, make);
    QFETCH(QSize, size);
    QWidget window;
    QWidget *widget = make();
    QVERIFY(TestHelpers::showInWindowAtSize(window, widget, size));
    // Checked before painting: a minimum size that enlarged the widget would leave the degenerate
    // case untested.
    QCOMPARE(widget->size(), size);
    // grab() paints at once into a pixmap. For 0x0 it returns a null pixmap, whose size is 0x0 as
    // well.
    QCOMPARE(widget->grab().size(), size);
    window.repaint();
}

void tst_BasicBadInput::linesOfExtremeThickness_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<unsigned>("thickness");
    QTest::addColumn<unsigned>("margin");
    for (bool h : {true, false}) {
        const char *kind = h ? "horizontal" : "vertical";
        QTest::addRow("%s, 0 thick", kind) << h << 0u << 0u;
        QTest::addRow("%s, widest widget", kind) << h << unsigned(QWIDGETSIZE_MAX) << 0u;
        // UINT_MAX turned into an int would be -1, so it tells clamping from a plain cast.
        QTest::addRow("%s, UINT_MAX thick", kind) << h << UINT_MAX << 0u;
        QTest::addRow("%s, UINT_MAX margins", kind) << h << 2u << UINT_MAX;
    }
}

// Whatever the numbers, a line comes back parented, with its property, of a
// thickness that is a widget size, and paints.
void tst_BasicBadInput::linesOfExtremeThickness()
{
    QFETCH(bool, horizontal);
    QFETCH(unsigned, thickness);
    QFETCH(unsigned, margin);
    QWidget parent;
    QFrame *line = horizontal
                       ? FrameLine::createHorizontalLine(QStringLiteral("isLine"), &parent, thickness, margin, margin)
                       : FrameLine::createVerticalLine(QStringLiteral("isLine"), &parent, thickness, margin, margin);
    QVERIFY(line);
    QCOMPARE(line->parentWidget(), &parent);
    QCOMPARE(line->property("isLine").toBool(), true);
    // The thickness is read back from the maximum size across the line: the height of a horizontal
    // one, the width of a vertical one.
    const int fixed = horizontal ? line->maximumHeight() : line->maximumWidth();
    // Compared as unsigned before the cast to int. 0 and 2 stay as they are, QWIDGETSIZE_MAX is
    // just allowed, and UINT_MAX comes down to QWIDGETSIZE_MAX.
    const int expected = thickness > unsigned(QWIDGETSIZE_MAX) ? QWIDGETSIZE_MAX : int(thickness);
    QCOMPARE(fixed, expected);
    line->resize(horizontal ? 50 : qMin(expected, 50), horizontal ? qMin(expected, 50) : 50);
    line->grab();
}

QTEST_MAIN(tst_BasicBadInput)
#include "tst_basic_badinput.moc"
