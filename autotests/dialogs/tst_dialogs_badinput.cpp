// SPDX-License-Identifier: MIT
#include "framelessdialog.h"
#include "framelessmessagebox.h"
#include "titlebar.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

#include <climits>
#include <functional>

using namespace HX::Widgets;

namespace {

// A dialog whose border mode a test can choose.
class Dialog : public FramelessDialog
{
public:
    // The border mode is set during construction, so it is in place before the test lays out,
    // sizes or shows the dialog.
    explicit Dialog(bool shadow) { setShadowBorder(shadow); }
};

using BoxOperation = std::function<void(FramelessMessageBox &)>;

// Collects the texts of the buttons the box itself reports, so a button that is merely a child
// widget of the box is not counted. The list is sorted because the order in a button box varies
// with the platform: OK and Cancel give "Cancel,OK" everywhere. A box without buttons gives an
// empty string.
QString buttonsOf(const FramelessMessageBox &box)
{
    QStringList texts;
    const auto buttons = box.buttons();
    for (QAbstractButton *b : buttons)
        texts << b->text();
    texts.sort();
    return texts.join(QLatin1Char(','));
}

} // namespace

// QTest::addColumn and QFETCH need the type known to Qt's meta-type system. The macro specialises
// a Qt template, so it has to stand at global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(BoxOperation)

class tst_DialogsBadInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs each slot with the one of the same name ending in _data, and runs it once for
    // every row that one adds.
    void dialogSmallerThanItsBorder_data();
    void dialogSmallerThanItsBorder();
    void titleExtensionsOfAnySize_data();
    void titleExtensionsOfAnySize();

    void messageBoxArguments_data();
    void messageBoxArguments();
    void messageBoxTexts_data();
    void messageBoxTexts();
};

// Two border modes times nine sizes make 18 rows, named like "shadow 19x19". With ten shadow rings
// on each side the border takes 20 pixels, so 19 is one too few, 20 leaves no inside and 21 leaves
// a single pixel. The uneven sizes squeeze one direction while the other has room.
void tst_DialogsBadInput::dialogSmallerThanItsBorder_data()
{
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<QSize>("size");
    for (bool shadow : {true, false}) {
        const char *kind = shadow ? "shadow" : "solid";
        for (const QSize &s : {QSize(1, 1), QSize(2, 2), QSize(9, 9), QSize(19, 19), QSize(20, 20), QSize(21, 21),
                               QSize(1, 300), QSize(300, 1), QSize(15, 200)})
            QTest::addRow("%s %dx%d", kind, s.width(), s.height()) << shadow << s;
    }
}

// A dialog squeezed below the width of its own border (ten shadow rings, or
// the solid line) paints without a crash, an assertion or stray pixels
// outside itself.
void tst_DialogsBadInput::dialogSmallerThanItsBorder()
{
    QFETCH(bool, shadow);
    QFETCH(QSize, size);
    Dialog dialog(shadow);
    dialog.setWindowTitle(QStringLiteral("squeezed"));
    dialog.layout();
    // Under the default constraint the layout would hold the dialog at its content's minimum size,
    // and the tiny sizes would never be reached.
    dialog.getMainLayout()->setSizeConstraint(QLayout::SetNoConstraint);
    dialog.setMinimumSize(1, 1);
    dialog.resize(size);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Showing a window can change its size, so the size is asked for again, and the comparison
    // below waits because a resize may take effect later.
    dialog.resize(size);
    QTRY_COMPARE(dialog.size(), size);
    // Grabbing runs the paint code at the squeezed size into a pixmap. Its size is counted in
    // device pixels, so the comparison presumes a pixel ratio of 1.
    const QImage image = dialog.grab().toImage();
    QCOMPARE(image.size(), size);
    // Paints once more, at once and to the shown window instead of a pixmap.
    dialog.repaint();
}

// The indexes cover both ends of int as well as -1. A default QSize is (-1, -1), which Qt calls
// invalid, while (0, 0) is valid but empty.
void tst_DialogsBadInput::titleExtensionsOfAnySize_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QSize>("buttonSize");
    QTest::addColumn<QSize>("iconSize");
    QTest::newRow("invalid sizes") << 0 << QSize() << QSize();
    QTest::newRow("negative sizes") << INT_MIN << QSize(-5, -5) << QSize(-1, -1);
    QTest::newRow("empty sizes") << INT_MAX << QSize(0, 0) << QSize(0, 0);
    QTest::newRow("huge icon") << -1 << QSize(20, 20) << QSize(INT_MAX, INT_MAX);
    QTest::newRow("huge button") << -1 << QSize(INT_MAX, INT_MAX) << QSize(16, 16);
}

// Extension buttons of any size and at any index land in the title bar,
// with sizes a widget can have, and the dialog still lays out and paints.
void tst_DialogsBadInput::titleExtensionsOfAnySize()
{
    QFETCH(int, index);
    QFETCH(QSize, buttonSize);
    QFETCH(QSize, iconSize);
    FramelessDialog dialog;
    QAction action(QStringLiteral("extra"));
    QToolButton *button = dialog.insertExtendTitleButton(index, &action, buttonSize, iconSize);
    QVERIFY(button);
    QVERIFY(button->parentWidget());
    // QWIDGETSIZE_MAX is the largest extent Qt lets a widget have, so a request for INT_MAX must
    // come out limited to it, and a negative one must not come out below zero.
    QVERIFY(button->minimumWidth() >= 0 && button->maximumWidth() <= QWIDGETSIZE_MAX);
    QVERIFY(button->minimumHeight() >= 0 && button->maximumHeight() <= QWIDGETSIZE_MAX);
    // The same action serves a second button; a null action gives no button at all.
    QVERIFY(dialog.appendExtendTitleButton(&action, buttonSize, iconSize));
    QCOMPARE(dialog.appendExtendTitleButton(nullptr, buttonSize, iconSize), nullptr);
    QVERIFY(dialog.sizeHint().isValid());
    // A button as wide as a widget can be makes the dialog so wide that
    // painting it is no test of the library any more.
    if (buttonSize.width() < 1000) {
        // Reached with button widths of -1, -5, 0 and 20; only the huge button's row stays out.
        dialog.resize(400, 300);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(!dialog.grab().isNull());
    }
}

// Each operation runs on a fresh box before it is shown; the three strings are what the box must
// have afterwards. A failing QCOMPARE inside an operation leaves only that lambda, but the row
// still counts as failed.
void tst_DialogsBadInput::messageBoxArguments_data()
{
    QTest::addColumn<BoxOperation>("operation");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("defaultButton");
    QTest::addColumn<QString>("escapeButton");
    const QString okCancel = QStringLiteral("Cancel,OK");
    // The box starts with OK (default) and Cancel (escape).
    QTest::newRow("add null button") << BoxOperation([](FramelessMessageBox &b) {
        b.addButton(nullptr, QMessageBox::AcceptRole);
    }) << okCancel << "OK"
                                     << "Cancel";
    // Refused as the button box refuses it, and left where it was.
    QTest::newRow("add with no valid role") << BoxOperation([](FramelessMessageBox &b) {
        // The button is a child of the box from the start, so the unchanged parent shows it was
        // left alone, and InvalidRole shows the box did not take it in.
        auto *button = new QPushButton(QStringLiteral("stray"), &b);
        b.addButton(button, QMessageBox::InvalidRole);
        b.addButton(button, QMessageBox::ButtonRole(99));
        QCOMPARE(b.buttonRole(button), QMessageBox::InvalidRole);
        QCOMPARE(button->parentWidget(), &b);
        QCOMPARE(b.addButton(QStringLiteral("text"), QMessageBox::InvalidRole), nullptr);
    }) << okCancel << "OK"
                                            << "Cancel";
    QTest::newRow("add an unknown standard button") << BoxOperation([](FramelessMessageBox &b) {
        // Neither value is a single standard button: 0x7 has none of their bits, and -1 has every
        // bit set.
        QCOMPARE(b.addButton(QMessageBox::StandardButton(0x7)), nullptr);
        QCOMPARE(b.addButton(QMessageBox::StandardButton(-1)), nullptr);
    }) << okCancel << "OK"
                                                    << "Cancel";
    // A stranger keeps its parent.
    QTest::newRow("remove null and strangers") << BoxOperation([](FramelessMessageBox &b) {
        QWidget elsewhere;
        auto *stranger = new QPushButton(&elsewhere);
        b.removeButton(nullptr);
        b.removeButton(stranger);
        QCOMPARE(stranger->parentWidget(), &elsewhere);
    }) << okCancel << "OK"
                                               << "Cancel";
    QTest::newRow("queries with null and strangers") << BoxOperation([](FramelessMessageBox &b) {
        QPushButton stranger;
        QCOMPARE(b.buttonRole(nullptr), QMessageBox::InvalidRole);
        QCOMPARE(b.buttonRole(&stranger), QMessageBox::InvalidRole);
        QCOMPARE(b.standardButton(nullptr), QMessageBox::NoButton);
        QCOMPARE(b.standardButton(&stranger), QMessageBox::NoButton);
        QCOMPARE(b.button(QMessageBox::NoButton), nullptr);
        QCOMPARE(b.button(QMessageBox::StandardButton(0x7)), nullptr);
        // Save is a real standard button, but this box does not have it.
        QCOMPARE(b.button(QMessageBox::Save), nullptr);
    }) << okCancel << "OK"
                                                     << "Cancel";
    QTest::newRow("default: null, stranger, absent") << BoxOperation([](FramelessMessageBox &b) {
        // The stranger is destroyed when the operation returns, before the box is shown, so a box
        // that kept its address would be left with a dangling pointer.
        QPushButton stranger;
        b.setDefaultButton(static_cast<QPushButton *>(nullptr));
        b.setDefaultButton(&stranger);
        b.setDefaultButton(QMessageBox::Save);
        b.setDefaultButton(QMessageBox::StandardButton(0x7));
    }) << okCancel << "OK"
                                                     << "Cancel";
    QTest::newRow("escape: null, stranger, absent") << BoxOperation([](FramelessMessageBox &b) {
        QPushButton stranger;
        b.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
        b.setEscapeButton(&stranger);
        b.setEscapeButton(QMessageBox::Save);
    }) << okCancel << "OK"
                                                    << "Cancel";
    QTest::newRow("check box: null, then one, then null") << BoxOperation([](FramelessMessageBox &b) {
        b.setCheckBox(nullptr);
        QCOMPARE(b.checkBox(), nullptr);
        b.setCheckBox(new QCheckBox(QStringLiteral("again")));
        // Unlike the first call, this null has a check box to take away.
        b.setCheckBox(nullptr);
        QCOMPARE(b.checkBox(), nullptr);
    }) << okCancel << "OK"
                                                          << "Cancel";
    QTest::newRow("unknown icon and text format") << BoxOperation([](FramelessMessageBox &b) {
        b.setIcon(QMessageBox::Icon(99));
        b.setIcon(QMessageBox::Icon(-1));
        b.setTextFormat(Qt::TextFormat(99));
        b.setIconPixmap(QPixmap());
        QVERIFY(b.iconPixmap().isNull());
    }) << okCancel << "OK"
                                                  << "Cancel";
    // Set explicitly, no buttons stay no buttons: no OK is added at show,
    // and without an escape button Escape does nothing.
    QTest::newRow("no standard buttons at all")
        << BoxOperation([](FramelessMessageBox &b) { b.setStandardButtons(QMessageBox::StandardButtons(0x7)); }) << ""
        << ""
        << "";
}

// Null, unknown and foreign arguments are ignored or answered with null,
// InvalidRole or NoButton; the box keeps its buttons and, once shown, its
// default and escape buttons.
void tst_DialogsBadInput::messageBoxArguments()
{
    QFETCH(BoxOperation, operation);
    QFETCH(QString, buttons);
    QFETCH(QString, defaultButton);
    QFETCH(QString, escapeButton);
    FramelessMessageBox box(QMessageBox::Warning, QStringLiteral("title"), QStringLiteral("text"),
                            QMessageBox::Ok | QMessageBox::Cancel);
    // Both are set before the operation, so a bad argument that replaced or cleared one shows up
    // in the checks below.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    operation(box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(buttonsOf(box), buttons);
    if (!defaultButton.isEmpty()) {
        QVERIFY(box.defaultButton());
        QCOMPARE(box.defaultButton()->text(), defaultButton);
    }
    if (!escapeButton.isEmpty()) {
        QVERIFY(box.escapeButton());
        QCOMPARE(box.escapeButton()->text(), escapeButton);
    }
    // Escape must close the box when an escape button is expected.
    QTest::keyClick(&box, Qt::Key_Escape);
    if (escapeButton.isEmpty()) {
        // Runs the event loop briefly, so that a delayed close would be noticed too; done() then
        // ends the box for the final check.
        QTest::qWait(20);
        QVERIFY(box.isVisible());
        box.done(0);
    }
    QTRY_VERIFY(!box.isVisible());
}

void tst_DialogsBadInput::messageBoxTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    // Laying out one unbreakable word costs Qt's label seconds per 100 KB.
    QTest::newRow("64 KB on one line") << QString(1 << 16, QLatin1Char('x'));
    QTest::newRow("ten thousand lines") << QStringLiteral("line\n").repeated(10000);
    // The explicit length keeps the text from ending at its first NUL, after "a". It counts the
    // eight characters and the literal's own terminating NUL.
    QTest::newRow("NULs and controls") << QString::fromUtf16(u"a\0b\x1b\r\n\t\x7f", 9);
    // 32 characters repeated 2000 times give 64,000 characters and 8,000 tags left open.
    QTest::newRow("rich text that never closes") << QStringLiteral("<b><i><font color=red><a href=x>").repeated(2000);
}

// Any text, main, informative or detailed, is shown and the box sizes
// itself within the screen.
void tst_DialogsBadInput::messageBoxTexts()
{
    QFETCH(QString, text);
    // The same text also serves as the window title.
    FramelessMessageBox box(QMessageBox::Information, text, text, QMessageBox::Ok);
    box.setInformativeText(text);
    box.setDetailedText(text);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The text must be handed back unchanged, whatever was done to display it.
    QCOMPARE(box.text(), text);
    // The available geometry leaves out areas such as task bars.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(box.width() <= screen.width());
    QVERIFY(box.width() > 0 && box.height() > 0);
    box.done(0);
}

QTEST_MAIN(tst_DialogsBadInput)
#include "tst_dialogs_badinput.moc"
