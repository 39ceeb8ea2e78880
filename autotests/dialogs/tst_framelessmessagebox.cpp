// SPDX-License-Identifier: MIT
#include "framelessmessagebox.h"
#include "framelessmessagebox_p.h"

#include "platform_p.h"
#include "detailbutton_p.h"
#include "qmessageboxdetailstext_p.h"

#include "testhelpers.h"
#include "titlebar.h"
#include "toolbutton.h"

#include "testhelpers.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QTextCursor>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>
#include <type_traits>

// Code written for QMessageBox, built once as it stands and once with this
// library's class in its place; any warning in it is an error.
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wall"
#pragma GCC diagnostic error "-Wextra"
#pragma GCC diagnostic error "-Wdeprecated-declarations"
namespace WithQMessageBox {
using MessageBox = QMessageBox;
#include "messageboxusage.h"
} // namespace WithQMessageBox
namespace WithFramelessMessageBox {
using MessageBox = HX::Widgets::FramelessMessageBox;
#include "messageboxusage.h"
} // namespace WithFramelessMessageBox
#pragma GCC diagnostic pop

// The enumerations reached through the class are QMessageBox's own types,
// and every value is QMessageBox's value of the same name.
namespace EnumerationsAreQMessageBoxs {
using HX::Widgets::FramelessMessageBox;
// A constexpr data member has a const-qualified decltype, while a plain enumerator does not.
// Stripping const lets the three checks on single names below compare the bare enumeration type,
// so they hold whichever way the class brings the names in.
template<typename T>
using Plain = std::remove_cv_t<T>;
// These checks run while the test is compiled, so a broken alias stops the build before a test can
// start. Identity is asked for, not convertibility: a separate enumeration with equal values would
// fail here, and code passing the value on to QMessageBox would fail with it.
static_assert(std::is_same<FramelessMessageBox::Icon, QMessageBox::Icon>::value, "Icon");
static_assert(std::is_same<FramelessMessageBox::ButtonRole, QMessageBox::ButtonRole>::value, "ButtonRole");
static_assert(std::is_same<FramelessMessageBox::StandardButton, QMessageBox::StandardButton>::value,
              "StandardButton");
static_assert(std::is_same<FramelessMessageBox::StandardButtons, QMessageBox::StandardButtons>::value,
              "StandardButtons");
// Combining two buttons has to give the flags type and not a plain int. The test keeps such
// combinations in variables and passes them to both classes, which needs the flags operator of
// QMessageBox's own enumeration to be picked.
static_assert(
    std::is_same<decltype(FramelessMessageBox::Yes | FramelessMessageBox::No), QMessageBox::StandardButtons>::value,
    "Yes | No");
static_assert(std::is_same<Plain<decltype(FramelessMessageBox::Warning)>, QMessageBox::Icon>::value, "Warning");
static_assert(std::is_same<Plain<decltype(FramelessMessageBox::AcceptRole)>, QMessageBox::ButtonRole>::value,
              "AcceptRole");
static_assert(std::is_same<Plain<decltype(FramelessMessageBox::NoButton)>, QMessageBox::StandardButton>::value,
              "NoButton");

// One pair of values to compare. Both are held as int so that icons, roles and buttons, which are
// three unrelated enumerations, can share one table and one loop.
struct Same
{
    int ours;
    int qts;
};
// The table is written by hand, so an enumerator that gets no row here is not compared.
// FirstButton and LastButton are aliases of other buttons in QMessageBox, and they have rows of
// their own because code may loop from one to the other.
constexpr Same sameValues[] = {
    {FramelessMessageBox::NoIcon, QMessageBox::NoIcon},
    {FramelessMessageBox::Information, QMessageBox::Information},
    {FramelessMessageBox::Warning, QMessageBox::Warning},
    {FramelessMessageBox::Critical, QMessageBox::Critical},
    {FramelessMessageBox::Question, QMessageBox::Question},
    {FramelessMessageBox::InvalidRole, QMessageBox::InvalidRole},
    {FramelessMessageBox::AcceptRole, QMessageBox::AcceptRole},
    {FramelessMessageBox::RejectRole, QMessageBox::RejectRole},
    {FramelessMessageBox::DestructiveRole, QMessageBox::DestructiveRole},
    {FramelessMessageBox::ActionRole, QMessageBox::ActionRole},
    {FramelessMessageBox::HelpRole, QMessageBox::HelpRole},
    {FramelessMessageBox::YesRole, QMessageBox::YesRole},
    {FramelessMessageBox::NoRole, QMessageBox::NoRole},
    {FramelessMessageBox::ResetRole, QMessageBox::ResetRole},
    {FramelessMessageBox::ApplyRole, QMessageBox::ApplyRole},
    {FramelessMessageBox::NRoles, QMessageBox::NRoles},
    {FramelessMessageBox::NoButton, QMessageBox::NoButton},
    {FramelessMessageBox::Ok, QMessageBox::Ok},
    {FramelessMessageBox::Save, QMessageBox::Save},
    {FramelessMessageBox::SaveAll, QMessageBox::SaveAll},
    {FramelessMessageBox::Open, QMessageBox::Open},
    {FramelessMessageBox::Yes, QMessageBox::Yes},
    {FramelessMessageBox::YesToAll, QMessageBox::YesToAll},
    {FramelessMessageBox::No, QMessageBox::No},
    {FramelessMessageBox::NoToAll, QMessageBox::NoToAll},
    {FramelessMessageBox::Abort, QMessageBox::Abort},
    {FramelessMessageBox::Retry, QMessageBox::Retry},
    {FramelessMessageBox::Ignore, QMessageBox::Ignore},
    {FramelessMessageBox::Close, QMessageBox::Close},
    {FramelessMessageBox::Cancel, QMessageBox::Cancel},
    {FramelessMessageBox::Discard, QMessageBox::Discard},
    {FramelessMessageBox::Help, QMessageBox::Help},
    {FramelessMessageBox::Apply, QMessageBox::Apply},
    {FramelessMessageBox::Reset, QMessageBox::Reset},
    {FramelessMessageBox::RestoreDefaults, QMessageBox::RestoreDefaults},
    {FramelessMessageBox::FirstButton, QMessageBox::FirstButton},
    {FramelessMessageBox::LastButton, QMessageBox::LastButton},
};
// Walks the table at compile time, which needs a constexpr function with a loop in it (C++14 or
// later). The answer is a bare yes or no: a failing build does not say which row differs, so the
// row has to be found by hand.
constexpr bool allSame()
{
    for (const Same &same : sameValues) {
        if (same.ours != same.qts)
            return false;
    }
    return true;
}
// This is what makes the table count. Without the assertion allSame() would merely be an unused
// function and a wrong value would go unnoticed.
static_assert(allSame(), "a value differs from QMessageBox's");
} // namespace EnumerationsAreQMessageBoxs

using namespace HX::Widgets;

// Lets QTest::addColumn() and QFETCH carry a single button in a QVariant. The flags type is
// already known to the meta-object system, as standardName() shows by asking for its QMetaEnum,
// but the enumeration behind it is not. The macro specialises a Qt template, so it has to stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// Sets the screen width that message boxes size themselves for, for one scope.
struct ScreenWidth
{
    // The override is a static of the private class, so it acts on whichever box is sized while
    // this object lives. Declare it ahead of the box, so that it is in force from the box's
    // construction to its destruction.
    explicit ScreenWidth(int width) { FramelessMessageBoxPrivate::screenWidthOverride = width; }
    // Goes back to 0, the value cleanup() writes too, and not to the value found on entry. Two
    // objects alive together therefore do not nest: when the inner one ends, the outer one's width
    // is gone as well.
    ~ScreenWidth() { FramelessMessageBoxPrivate::screenWidthOverride = 0; }
};

using TestHelpers::onModal;

// Plays a desktop without a compositor for as long as it lives.
struct CompositorOff
{
    // The switch sits on the shared platform object, so it reaches every dialog of the process and
    // not one box. The destructor turns compositing on without looking at what it was before,
    // which is the state the other tests run in.
    CompositorOff() { HX::Widgets::Platform::instance()->setCompositing(false); }
    ~CompositorOff() { HX::Widgets::Platform::instance()->setCompositing(true); }
    Q_DISABLE_COPY(CompositorOff)
};

// Finds where a real key press would arrive. isAncestorOf() is false for the box itself, so a box
// that holds the focus comes out as the box, the same as when nothing has the focus or when the
// focus is in another window.
QWidget *keyTarget(QWidget *box)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && box->isAncestorOf(focus) ? focus : box;
}

// Sends a press and a release to the widget keyTarget() picks. A key that widget does not accept
// travels up its parents to the box, so the box's own key handling is reached the way it is for a
// user.
void pressKey(QWidget *box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(keyTarget(box), key, modifiers);
}

// Goes through the mouse handlers of the button instead of calling click(), so that pressing,
// releasing and the hit test take part. The point is in the button's own coordinates. The button
// is dereferenced at once, so a null pointer must be sorted out by the caller.
void clickButton(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// Finds the grid that holds the icon, the texts, the check box and the details. box.layout() gives
// the content's layout and not the whole dialog's, which is reached as QDialog::layout() in
// heightFollowsBorderInForce(). The grid is looked for among its direct items, and the first one
// found is taken.
QGridLayout *contentGrid(FramelessMessageBox &box)
{
    QLayout *content = box.layout();
    if (!content)
        return nullptr;
    // An item that holds a widget or a spacer returns null from layout(), and qobject_cast passes
    // null through, so such items are skipped without a check of their own.
    for (int i = 0; i < content->count(); ++i) {
        if (auto *grid = qobject_cast<QGridLayout *>(content->itemAt(i)->layout()))
            return grid;
    }
    return nullptr;
}

// Where a widget sits in a grid, gathered in one value so that a single QCOMPARE can check
// position, span and alignment together. The defaults describe a widget that is not in the grid:
// no real cell has row -1, so an absent widget can't match an expected place by accident.
struct Cell
{
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    Qt::Alignment alignment;
    // QCOMPARE compares its two values with this operator.
    bool operator==(const Cell &o) const
    {
        return row == o.row && column == o.column && rowSpan == o.rowSpan && columnSpan == o.columnSpan
               && alignment == o.alignment;
    }
};

// QtTest finds this overload through the type's namespace and prints both cells with it when a
// comparison fails. It takes over the returned buffer and frees it, so the text has to be a fresh
// allocation, which QTest::toString() provides. Cell{0, 2, 1, 2, {}} prints as "row 0 col 2 span
// 1x2 align 0x0".
char *toString(const Cell &c)
{
    return QTest::toString(QStringLiteral("row %1 col %2 span %3x%4 align 0x%5")
                               .arg(c.row)
                               .arg(c.column)
                               .arg(c.rowSpan)
                               .arg(c.columnSpan)
                               .arg(int(c.alignment), 0, 16));
}

// Reads a widget's place back from the layout. A widget that is not in the grid gives the default
// Cell, whose row of -1 then shows up in the failure message, and the test does not stop on an
// invalid index.
Cell cellOf(QGridLayout *grid, QWidget *widget)
{
    Cell cell;
    const int index = grid->indexOf(widget);
    if (index < 0)
        return cell;
    grid->getItemPosition(index, &cell.row, &cell.column, &cell.rowSpan, &cell.columnSpan);
    // The alignment belongs to the layout item and not to the position, so getItemPosition() does
    // not deliver it.
    cell.alignment = grid->itemAt(index)->alignment();
    return cell;
}

// The fixed spacer beside the icon (the spacer of row 0), as x = its column,
// y = its row span, and its width and height.
QRect iconSpacer(QGridLayout *grid)
{
    for (int i = 0; i < grid->count(); ++i) {
        // spacerItem() is null for items that hold widgets or layouts, which is what tells the
        // spacers apart here.
        QSpacerItem *spacer = grid->itemAt(i)->spacerItem();
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        // The row has to be checked too, since a spacer elsewhere in the grid is not the one
        // beside the icon. With no match the result is a null rectangle, which equals none of the
        // expected ones.
        if (spacer && row == 0)
            return QRect(column, rowSpan, spacer->sizeHint().width(), spacer->sizeHint().height());
    }
    return QRect();
}

// Turns a button into its enumerator's name, so that a failed comparison reads "Cancel" against
// "No" and not two large numbers. Where names share a value, the one declared first is returned,
// so the value that Ok and FirstButton have in common gives "Ok". A value without a name gives an
// empty string.
QString standardName(QMessageBox::StandardButton button)
{
    const QMetaEnum e = QMetaEnum::fromType<QMessageBox::StandardButtons>();
    return QString::fromLatin1(e.valueToKey(button));
}

// Calls the static function that goes with the icon. Family 4 takes the overloads without a
// property and ignores the last two parameters; another family value takes the overloads that also
// receive a property name, the value true for it, and whether the close button is shown. The call
// returns when the box has ended, so onModal() has to be set up before it or nobody answers the
// box.
QMessageBox::StandardButton runStatic(int family, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons,
                                      QMessageBox::StandardButton defaultButton, const char *property = "isTestBox",
                                      bool closeVisible = true)
{
    const QString title = QStringLiteral("Title");
    const QString text = QStringLiteral("Text");
    if (family == 4) {
        switch (icon) {
        case QMessageBox::Critical:
            return FramelessMessageBox::critical(nullptr, title, text, buttons, defaultButton);
        case QMessageBox::Warning:
            return FramelessMessageBox::warning(nullptr, title, text, buttons, defaultButton);
        case QMessageBox::Question:
            return FramelessMessageBox::question(nullptr, title, text, buttons, defaultButton);
        // Information, NoIcon and values outside the enumeration all end up at information(). A
        // row that passes NoIcon would therefore see the information icon on its box.
        default:
            return FramelessMessageBox::information(nullptr, title, text, buttons, defaultButton);
        }
    }
    switch (icon) {
    case QMessageBox::Critical:
        return FramelessMessageBox::critical(nullptr, title, text, property, true, buttons, defaultButton,
                                             closeVisible);
    case QMessageBox::Warning:
        return FramelessMessageBox::warning(nullptr, title, text, property, true, buttons, defaultButton,
                                            closeVisible);
    case QMessageBox::Question:
        return FramelessMessageBox::question(nullptr, title, text, property, true, buttons, defaultButton,
                                             closeVisible);
    default:
        return FramelessMessageBox::information(nullptr, title, text, property, true, buttons, defaultButton,
                                                closeVisible);
    }
}

// One way of adding a button, applied alike to our box and to QMessageBox.
struct ButtonPlan
{
    // NoButton is the mark of a custom button. With another value here, addButtons() uses the
    // standard button and leaves text and role unread.
    QMessageBox::StandardButton standard = QMessageBox::NoButton;
    QString text;
    QMessageBox::ButtonRole role = QMessageBox::InvalidRole;
};

// Describes a standard button. Text and role keep their defaults, since the box supplies both for
// a button it knows.
ButtonPlan std_(QMessageBox::StandardButton b)
{
    ButtonPlan s;
    s.standard = b;
    return s;
}
// Describes a custom button by leaving standard at NoButton, which is how addButtons() recognises
// it.
ButtonPlan custom(const QString &text, QMessageBox::ButtonRole role)
{
    ButtonPlan s;
    s.text = text;
    s.role = role;
    return s;
}

// A template because FramelessMessageBox and QMessageBox offer the same calls without a common
// base that declares them. The buttons come back in the order they were added, so an index into
// the plans is also an index into the result; the tests use it to say which button to click. The
// box owns the buttons.
template<typename Box>
QList<QAbstractButton *> addButtons(Box &box, const QList<ButtonPlan> &plans)
{
    QList<QAbstractButton *> added;
    for (const ButtonPlan &plan : plans) {
        if (plan.standard != QMessageBox::NoButton)
            added << box.addButton(plan.standard);
        else
            added << box.addButton(plan.text, plan.role);
    }
    return added;
}

} // namespace

using ButtonPlans = QList<ButtonPlan>;
// Needed so that a whole list of plans can be a data column. ButtonPlan has no registration of its
// own, so the list is declared by name, outside the unnamed namespace in which the element type
// lives.
Q_DECLARE_METATYPE(ButtonPlans)

class tst_FramelessMessageBox : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    // QtTest runs the private slots of a test class as tests, so these two receivers are public.
    // They have to be real slots because openConnectsOnce() names them through SLOT(), which looks
    // them up by signature.
    void onButtonClicked(QAbstractButton *) { ++clickedCalls; }
    void onFinished(int) { ++finishedCalls; }

private:
    // Members and not locals, because the slots connected by name have nowhere else to count. They
    // keep their values from one data row to the next, so openConnectsOnce() sets them to zero
    // first.
    int clickedCalls = 0;
    int finishedCalls = 0;

private Q_SLOTS:
    // Runs once before the tests. QSignalSpy stores signal arguments as QVariants, and
    // customButtonResultIsAddingIndex() reads the clicked button back out of one, so the pointer
    // type is registered by then.
    void initTestCase() { qRegisterMetaType<QAbstractButton *>(); }
    void cleanup();
    void textsReadOnTheBodyWithoutTheme_data();
    void textsReadOnTheBodyWithoutTheme();
    void dialogsFollowTheApplicationPalette_data();
    void dialogsFollowTheApplicationPalette();
    void standardButtonsShareTheirPaletteAcrossBoxes_data();
    void standardButtonsShareTheirPaletteAcrossBoxes();
    void ownButtonsWearTheColoursTheyWouldInherit_data();
    void ownButtonsWearTheColoursTheyWouldInherit();

    void staticFunctionsAnswerAsTheUserChose_data();
    void staticFunctionsAnswerAsTheUserChose();
    void staticPropertyNameIsOptional_data();
    void staticPropertyNameIsOptional();
    void codeWrittenForQMessageBoxAnswersAlike_data();
    void codeWrittenForQMessageBoxAnswersAlike();
    void staticsMatchQMessageBox_data();
    void staticsMatchQMessageBox();
    void escapeAndResultCodesMatchQMessageBox_data();
    void escapeAndResultCodesMatchQMessageBox();
    void standardButtonTexts_data();
    void standardButtonTexts();

    void copyPutsWholeMessageOnClipboard_data();
    void copyPutsWholeMessageOnClipboard();
    void copyWithDetailsShownCopiesSelectionOnly();
    void mnemonicKeyAnimatesClick();

    void widthLimitsFollowScreenWidth_data();
    void widthLimitsFollowScreenWidth();
    void longContentStaysWithinHardLimit_data();
    void longContentStaysWithinHardLimit();
    void titleWidensBox();
    void smallBoxHasMinimumSize();
    void buttonRowIsNotSqueezed();
    void wrappedTextIsNotCutOff_data();
    void wrappedTextIsNotCutOff();
    void sizeIsTheSizingRulesResult_data();
    void sizeIsTheSizingRulesResult();
    void detailsGrowBoxAndShrinkItBack();
    void heightFollowsBorderInForce_data();
    void heightFollowsBorderInForce();

    void layoutPlacesParts_data();
    void layoutPlacesParts();
    void informativeTextStyleStaysOnMainText();
    void wordWrapFollowsTextFormat_data();
    void wordWrapFollowsTextFormat();
    void iconAndPixmap();
    void styleChangeAppliesNewStyle();
    void propertiesGoThroughMetaObject();
    void checkBoxReplacement();
    void checkBoxSitsBelowTheTexts_data();
    void checkBoxSitsBelowTheTexts();
    void automaticOkAndDetailsButtonLast();
    void customButtonResultIsAddingIndex();
    void defaultAndEscapeRefuseForeignButtons();
    void nullArgumentsAreSafe();
    void buttonsDeletedWhileShownAreNotClicked();
    void setWindowModalityReplacesFlags();
    void openConnectsOnce_data();
    void openConnectsOnce();
    void languageChangeRetranslatesDetailsButtonOnly();
    void showSendsAccessibilityAlert();
    void accessibleInterfaceMatchesQMessageBox_data();
    void accessibleInterfaceMatchesQMessageBox();
    void aboutQtShowsQtsOwnTexts();
    void aboutUsesWindowIconAndDeletesItself();
    void titleNamesTheNativeWindowAsQMessageBoxDoes_data();
    void titleNamesTheNativeWindowAsQMessageBoxDoes();
    void firstFocusIsQMessageBoxs_data();
    void firstFocusIsQMessageBoxs();

    void detailButtonSizeFitsBothTexts();
    void detailsContextMenuDeletesItself();
};

// QtTest calls this after each test function and data row, a failed one included, so a test that
// left early does not pass its screen width or its leftover widgets on to the next.
void tst_FramelessMessageBox::cleanup()
{
    FramelessMessageBoxPrivate::screenWidthOverride = 0;
    // Parts the boxes released with deleteLater() go now, not at exit.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A modal box still open would be taken for the box of the following test by its handler. The
    // wait gives a box that is just closing time to go, and fails here, next to its cause, when
    // one stays.
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

// ---------------------------------------------------------------------------
// Static functions, driven from the keyboard and mouse

enum Step { Escape, CloseWindow, ClickTitleClose, Return, ClickYes, ClickNo, ClickSave, ClickDiscard, KeyY };
using Steps = QList<int>;

// A row names the call, the steps a user takes and what must come back. Steps run in order and the
// last one has to end the box. defaultButton is what the call is given, expectedDefault is what
// the box then reports: yes|no without a default reports none, while save|discard|cancel without
// one reports Save.
void tst_FramelessMessageBox::staticFunctionsAnswerAsTheUserChose_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QMessageBox::StandardButton>("expectedDefault");
    QTest::addColumn<bool>("closeButtonShown");
    QTest::addColumn<QMessageBox::StandardButton>("expected");

    const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
    const QMessageBox::StandardButtons sdc = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    const QMessageBox::StandardButtons yesAll = QMessageBox::Yes | QMessageBox::YesToAll;
    // Both sets of overloads run the same rows, with a prefix that keeps the row names apart. The
    // number is handed to runStatic() as its family, and 8 makes the test expect the property on
    // the box.
    for (int family : {4, 8}) {
        const QByteArray f = family == 4 ? "short: " : "property: ";
        QTest::newRow(f + "question yes|no, escape is No")
            << family << QMessageBox::Question << yesNo << QMessageBox::NoButton << Steps{Escape}
            << QMessageBox::NoButton << true << QMessageBox::No;
        QTest::newRow(f + "question yes|no, title close is No")
            << family << QMessageBox::Question << yesNo << QMessageBox::NoButton << Steps{ClickTitleClose}
            << QMessageBox::NoButton << true << QMessageBox::No;
        QTest::newRow(f + "question yes|no, click Yes")
            << family << QMessageBox::Question << yesNo << QMessageBox::NoButton << Steps{ClickYes}
            << QMessageBox::NoButton << true << QMessageBox::Yes;
        // The Y key works because the button's text carries a mnemonic, so this row takes the
        // delayed click that the test waits longer for.
        QTest::newRow(f + "question yes|no, Y key")
            << family << QMessageBox::Question << yesNo << QMessageBox::NoButton << Steps{KeyY}
            << QMessageBox::NoButton << true << QMessageBox::Yes;
        // Unlike the row with no default, Return has a button to act on here, and it must be the
        // one the caller named.
        QTest::newRow(f + "question yes|no default No, Return")
            << family << QMessageBox::Question << yesNo << QMessageBox::No << Steps{Return} << QMessageBox::No << true
            << QMessageBox::No;
        QTest::newRow(f + "warning save|discard|cancel, Return saves")
            << family << QMessageBox::Warning << sdc << QMessageBox::NoButton << Steps{Return} << QMessageBox::Save
            << true << QMessageBox::Save;
        QTest::newRow(f + "warning save|discard|cancel, escape cancels")
            << family << QMessageBox::Warning << sdc << QMessageBox::NoButton << Steps{Escape} << QMessageBox::Save
            << true << QMessageBox::Cancel;
        QTest::newRow(f + "warning save|discard|cancel, window close cancels")
            << family << QMessageBox::Warning << sdc << QMessageBox::NoButton << Steps{CloseWindow}
            << QMessageBox::Save << true << QMessageBox::Cancel;
        QTest::newRow(f + "warning save|discard|cancel default Discard")
            << family << QMessageBox::Warning << sdc << QMessageBox::Discard << Steps{Return} << QMessageBox::Discard
            << true << QMessageBox::Discard;
        QTest::newRow(f + "information ok, escape is Ok")
            << family << QMessageBox::Information << QMessageBox::StandardButtons(QMessageBox::Ok)
            << QMessageBox::NoButton << Steps{Escape} << QMessageBox::Ok << true << QMessageBox::Ok;
        QTest::newRow(f + "critical ok, close is Ok")
            << family << QMessageBox::Critical << QMessageBox::StandardButtons(QMessageBox::Ok)
            << QMessageBox::NoButton << Steps{ClickTitleClose} << QMessageBox::Ok << true << QMessageBox::Ok;
        // Neither button rejects nor says no: no way out but a button.
        QTest::newRow(f + "yes|yes to all refuses escape and close")
            << family << QMessageBox::Question << yesAll << QMessageBox::NoButton
            << Steps{Escape, CloseWindow, Escape, ClickYes} << QMessageBox::NoButton << false << QMessageBox::Yes;
    }
}

// Puts a handler in place for the modal box, calls the static function and lets the handler act as
// the user while that call blocks. The handler just records what it sees. The comparisons come
// after the call, because a QCOMPARE inside the lambda would leave the lambda and not the test.
void tst_FramelessMessageBox::staticFunctionsAnswerAsTheUserChose()
{
    QFETCH(int, family);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::StandardButton, defaultButton);
    QFETCH(Steps, steps);
    QFETCH(QMessageBox::StandardButton, expectedDefault);
    QFETCH(bool, closeButtonShown);
    QFETCH(QMessageBox::StandardButton, expected);

    QString boxClass;
    // The starting values are ones that can't pass: no row expects Abort as the default, and the
    // close button starts as the opposite of what is expected. If the handler does not run, the
    // comparisons fail instead of agreeing by chance.
    QMessageBox::StandardButton seenDefault = QMessageBox::Abort;
    bool seenCloseButton = !closeButtonShown;
    QString seenTitle;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QVariant seenProperty;
    int stepsThatLeftItOpen = 0;
    onModal([&](QWidget *modal) {
        boxClass = QString::fromLatin1(modal->metaObject()->className());
        auto *box = qobject_cast<FramelessMessageBox *>(modal);
        if (!box)
            return;
        // With no default button the box hands over a null pointer, which comes out as NoButton.
        // The rows with yes|no and no default expect just that.
        seenDefault = box->standardButton(box->defaultButton());
        seenCloseButton = box->getCloseButtonVisible();
        seenTitle = box->windowTitle();
        seenIcon = box->icon();
        seenProperty = box->property("isTestBox");
        // A step may leave the box open, and the loop then goes on with the next one. The box
        // can't be destroyed under the loop: the static function that owns it is further down the
        // same stack and can't return before this handler has.
        for (int step : steps) {
            switch (step) {
            case Escape:
                pressKey(box, Qt::Key_Escape);
                break;
            case Return:
                pressKey(box, Qt::Key_Return);
                break;
            case KeyY:
                pressKey(box, Qt::Key_Y);
                break;
            case CloseWindow:
                box->close();
                break;
            case ClickTitleClose:
                // The title bar may have no such button, for instance when the close button is
                // hidden, and then nothing is clicked.
                if (QAbstractButton *close = box->findChild<TitleBar *>()->titleButton(4))
                    clickButton(close);
                break;
            case ClickYes:
                clickButton(box->button(QMessageBox::Yes));
                break;
            case ClickNo:
                clickButton(box->button(QMessageBox::No));
                break;
            case ClickSave:
                clickButton(box->button(QMessageBox::Save));
                break;
            case ClickDiscard:
                clickButton(box->button(QMessageBox::Discard));
                break;
            }
            // A mnemonic clicks through animateClick(100); every other step
            // acts at once. Wait until the box is gone, or long enough to be
            // sure the step left it open.
            if (!QTest::qWaitFor([box] { return !box->isVisible(); }, step == KeyY ? 500 : 250))
                ++stepsThatLeftItOpen;
        }
    });
    // Blocks until one of the steps has ended the box, so by the next line the captured variables
    // are filled in.
    const QMessageBox::StandardButton result = runStatic(family, icon, buttons, defaultButton);

    QCOMPARE(boxClass, QStringLiteral("HX::Widgets::FramelessMessageBox"));
    QCOMPARE(seenTitle, QStringLiteral("Title"));
    QCOMPARE(seenIcon, icon);
    // Family 8 passes the name "isTestBox" with true. Family 4 has no such parameter, and
    // property() answers an unknown name with an invalid QVariant, which is what is compared
    // against.
    QCOMPARE(seenProperty, family == 8 ? QVariant(true) : QVariant());
    QCOMPARE(seenDefault, expectedDefault);
    QCOMPARE(seenCloseButton, closeButtonShown);
    QCOMPARE(result, expected);
    // The steps before the last must leave the box open and the last must close it. For yes|yes to
    // all the steps are Escape, CloseWindow, Escape and ClickYes: three leave it open, and 4 - 1 =
    // 3. A row with a single step expects 0.
    QCOMPARE(stepsThatLeftItOpen, steps.size() - 1);
}

// Null and empty are separate rows because they reach the box as different pointers: no string at
// all, and a string of length zero. The third row pairs a real name with a hidden close button, so
// that the last parameter is seen to arrive as well.
void tst_FramelessMessageBox::staticPropertyNameIsOptional_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("closeVisible");
    QTest::newRow("null name") << QByteArray() << true;
    QTest::newRow("empty name") << QByteArray("") << true;
    QTest::newRow("named, close button hidden") << QByteArray("isQuietBox") << false;
}

// Runs a warning with Ok and Cancel through the property overload and looks at the dynamic
// properties of the box while it is open. They have to be copied out in the handler, since the box
// is gone once the call returns.
void tst_FramelessMessageBox::staticPropertyNameIsOptional()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, closeVisible);

    QList<QByteArray> seenProperties;
    // Starts as the opposite of the expected value, so that a handler that did not run can't pass.
    bool seenClose = !closeVisible;
    onModal([&](QWidget *modal) {
        seenProperties = modal->dynamicPropertyNames();
        seenClose = qobject_cast<FramelessMessageBox *>(modal)->getCloseButtonVisible();
        pressKey(modal, Qt::Key_Escape);
    });
    // constData() of a null QByteArray points to an empty string and is not a null pointer. The
    // null case therefore has to be passed on by hand, or the first two rows would test the same
    // thing.
    const char *property = name.isNull() ? nullptr : name.constData();
    const QMessageBox::StandardButton result = runStatic(8, QMessageBox::Warning,
                                                         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton,
                                                         property, closeVisible);
    // Escape finds Cancel, whatever was done about the property and the close button. In the third
    // row this also shows that hiding the close button does not take the Escape key away.
    QCOMPARE(result, QMessageBox::Cancel);
    QCOMPARE(seenClose, closeVisible);
    // True for the null and for the empty name alike, and in both cases no property without a name
    // may be on the box.
    if (name.isEmpty()) {
        for (const QByteArray &p : seenProperties)
            QVERIFY2(!p.isEmpty(), "a nameless property was set");
        // A null QByteArray compares equal to an empty one, so this covers both spellings of "no
        // name".
        QVERIFY(!seenProperties.contains(QByteArray()));
    } else {
        QVERIFY(seenProperties.contains(name));
    }
}

// ---------------------------------------------------------------------------
// Side by side with QMessageBox

void tst_FramelessMessageBox::codeWrittenForQMessageBoxAnswersAlike_data()
{
    // The code column is an index into the function tables of the test: 0 is askToSave, 1 is
    // askToReplace and 2 is askWithRoles. The answer is the string these functions return, so a
    // row checks what calling code concludes and not just which button was hit.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("answer");
    // press: a standard button's name, a custom button's text, or a key.
    QTest::newRow("save: Save") << 0 << "Save"
                                << "save";
    QTest::newRow("save: Discard") << 0 << "Discard"
                                   << "discard";
    QTest::newRow("save: Cancel") << 0 << "Cancel"
                                  << "cancel";
    QTest::newRow("save: custom Later") << 0 << "Later"
                                        << "later";
    QTest::newRow("save: Escape") << 0 << "Escape"
                                  << "cancel";
    QTest::newRow("save: Return") << 0 << "Return"
                                  << "save";
    QTest::newRow("replace: Yes") << 1 << "Yes"
                                  << "yes";
    QTest::newRow("replace: Return") << 1 << "Return"
                                     << "no";
    QTest::newRow("replace: Escape") << 1 << "Escape"
                                     << "cancel";
    QTest::newRow("roles: Retry") << 2 << "Retry"
                                  << "retry";
    QTest::newRow("roles: custom Open folder") << 2 << "Open folder"
                                               << "open folder";
    QTest::newRow("roles: Escape") << 2 << "Escape"
                                   << "abort";
}

// The code of messageboxusage.h, once with QMessageBox and once with our class
// in its place, answers the same for the same button or key.
void tst_FramelessMessageBox::codeWrittenForQMessageBoxAnswersAlike()
{
    QFETCH(int, code);
    QFETCH(QString, press);
    QFETCH(QString, answer);

    using Code = QString (*)(QWidget *);
    // The two tables must list the functions in the same order, because a row's index is used on
    // both. The functions come from one header included twice, in two namespaces, so their text is
    // the same and the class behind MessageBox is the difference.
    const Code withQt[] = {&WithQMessageBox::askToSave, &WithQMessageBox::askToReplace,
                           &WithQMessageBox::askWithRoles};
    const Code withOurs[] = {&WithFramelessMessageBox::askToSave, &WithFramelessMessageBox::askToReplace,
                             &WithFramelessMessageBox::askWithRoles};

    // Sets up the handler for the next modal box. It captures press by value, as drive() has
    // returned long before the box opens. One call serves one box, so it is made anew ahead of
    // each of the two runs.
    auto drive = [press] {
        onModal([press](QWidget *modal) {
            // "Escape" and "Return" are taken as keys before buttons are looked at, so a button
            // with one of these texts could not be reached by a row.
            if (press == QLatin1String("Escape") || press == QLatin1String("Return")) {
                if (press == QLatin1String("Return"))
                    (void)QTest::qWaitForWindowActive(modal); // Qt 6 activates a shown window later
                pressKey(modal, press == QLatin1String("Escape") ? Qt::Key_Escape : Qt::Key_Return);
                return;
            }
            bool isStandard = false;
            // Tells a standard button's name from a custom button's text. "Save" is a key of the
            // enumeration and gives its value; "Later" is not, so isStandard stays false and the
            // text search below finds the button.
            const int standard = QMetaEnum::fromType<QMessageBox::StandardButtons>().keyToValue(
                press.toLatin1().constData(), &isStandard);
            QList<QAbstractButton *> all;
            QAbstractButton *target = nullptr;
            if (auto *ours = qobject_cast<FramelessMessageBox *>(modal)) {
                all = ours->buttons();
                if (isStandard)
                    target = ours->button(QMessageBox::StandardButton(standard));
            } else if (auto *qts = qobject_cast<QMessageBox *>(modal)) {
                all = qts->buttons();
                if (isStandard)
                    target = qts->button(QMessageBox::StandardButton(standard));
            }
            // Looks through the texts when no standard button was found, and keeps the first
            // match. The text has to agree exactly, a mnemonic's ampersand included.
            for (QAbstractButton *button : all) {
                if (!target && button->text() == press)
                    target = button;
            }
            QVERIFY2(target, qPrintable(press));
            clickButton(target);
        });
    };

    // QMessageBox goes first. Comparing its answer with the row too shows that the expectation
    // itself is right, so a failure on the second pair is about this library's class.
    drive();
    QCOMPARE(withQt[code](nullptr), answer);
    drive();
    QCOMPARE(withOurs[code](nullptr), answer);
}

void tst_FramelessMessageBox::staticsMatchQMessageBox_data()
{
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<QMessageBox::StandardButton>("defaultButton");
    QTest::addColumn<int>("key");

    // A local row type, so that the button sets are written once and crossed with the keys further
    // down.
    struct Row
    {
        const char *name;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton def;
    };
    const Row rows[] = {
        {"yes|no", QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton},
        {"yes|no default yes", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
        {"save|discard|cancel", QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
         QMessageBox::NoButton},
        {"ok", QMessageBox::Ok, QMessageBox::NoButton},
        {"ok|cancel", QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoButton},
        {"abort|retry|ignore", QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::NoButton},
        {"yes|no|cancel default no", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No},
        {"retry|close", QMessageBox::Retry | QMessageBox::Close, QMessageBox::NoButton},
        {"help|apply|reset", QMessageBox::Help | QMessageBox::Apply | QMessageBox::Reset, QMessageBox::NoButton},
        {"yes|yes to all", QMessageBox::Yes | QMessageBox::YesToAll, QMessageBox::NoButton},
        {"no|no to all", QMessageBox::No | QMessageBox::NoToAll, QMessageBox::NoButton},
        {"open|save all|discard", QMessageBox::Open | QMessageBox::SaveAll | QMessageBox::Discard,
         QMessageBox::NoButton},
    };
    // Twelve sets of buttons and two keys give 24 rows. There is no column for the expected
    // answer, because the test asks QMessageBox for it at run time.
    for (const Row &row : rows) {
        QTest::newRow(QByteArray(row.name) + ", escape") << row.buttons << row.def << int(Qt::Key_Escape);
        QTest::newRow(QByteArray(row.name) + ", return") << row.buttons << row.def << int(Qt::Key_Return);
    }
}

// Both boxes get the same buttons and the same key; whatever Qt's box answers
// (including refusing the key, after which its first button is clicked) ours must too.
void tst_FramelessMessageBox::staticsMatchQMessageBox()
{
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(QMessageBox::StandardButton, defaultButton);
    QFETCH(int, key);

    // What one run leaves behind: the name of the default button, or an empty string where there
    // was none, and whether the key by itself ended the box.
    struct Seen
    {
        QString defaultButton;
        bool keyEndedIt = false;
    };
    // Qt's box goes first. Where its key ended it, ours gets long to end too
    // (a loaded machine, a sanitizer build); where it did not, ours is given
    // as long as Qt's was, to show that it stays open as well.
    auto drive = [key](Seen *seen, int wait) {
        // Key, pointer and wait are copied, since drive() is over before the box opens and a
        // reference to its parameters would dangle. The Seen object that is pointed to lives in
        // the test function and outlasts the box.
        onModal([key, seen, wait](QWidget *modal) {
            QPushButton *def = nullptr;
            QList<QAbstractButton *> all;
            if (auto *ours = qobject_cast<FramelessMessageBox *>(modal)) {
                def = ours->defaultButton();
                all = ours->buttons();
                seen->defaultButton = def ? standardName(ours->standardButton(def)) : QString();
            } else if (auto *qts = qobject_cast<QMessageBox *>(modal)) {
                def = qts->defaultButton();
                all = qts->buttons();
                seen->defaultButton = def ? standardName(qts->standardButton(def)) : QString();
            }
            // The key goes where a user's would: to the box's focus widget,
            // once the box has the focus (a loaded machine activates it late).
            (void)QTest::qWaitFor([modal] {
                QWidget *focus = QApplication::focusWidget();
                return focus && modal->isAncestorOf(focus);
            });
            pressKey(modal, Qt::Key(key));
            // Return reaches the default button through animateClick(), whose
            // timer a loaded machine may fire late: wait well past it.
            seen->keyEndedIt = QTest::qWaitFor([modal] { return !modal->isVisible(); }, wait);
            // Without this click a box that refuses the key would keep the static function waiting
            // for good. keyEndedIt is recorded before, so a box ended by the click still counts as
            // one that stayed open.
            if (!seen->keyEndedIt && !all.isEmpty())
                clickButton(all.first());
        });
    };

    Seen ours, qts;
    drive(&qts, 1500);
    const QMessageBox::StandardButton qtResult = QMessageBox::question(nullptr, QStringLiteral("T"),
                                                                       QStringLiteral("X"), buttons, defaultButton);
    // If the key ended Qt's box, up to 10000 ms are allowed and the wait stops as soon as ours
    // closes. If it did not, the full 1500 ms pass, as they did for Qt's box.
    drive(&ours, qts.keyEndedIt ? 10000 : 1500);
    const QMessageBox::StandardButton ourResult = FramelessMessageBox::question(
        nullptr, QStringLiteral("T"), QStringLiteral("X"), buttons, defaultButton);

    // Default button, effect of the key and result are compared apart, so that a failure tells
    // whether the box chose another default, treated the key differently or returned another
    // button.
    QCOMPARE(ours.defaultButton, qts.defaultButton);
    QCOMPARE(ours.keyEndedIt, qts.keyEndedIt);
    QCOMPARE(standardName(ourResult), standardName(qtResult));
}

// There is no expected column here either, since the outcome of QMessageBox is the expectation.
// The row names say which rule is meant to decide. The indices count the buttons in the order the
// plans add them, standard buttons included.
void tst_FramelessMessageBox::escapeAndResultCodesMatchQMessageBox_data()
{
    QTest::addColumn<ButtonPlans>("plans");
    QTest::addColumn<int>("escapeIndex"); // setEscapeButton on this added button, -1 for none
    QTest::addColumn<int>("clickIndex");  // -1: press Escape; -2: close the window; else click this added button
    QTest::addColumn<bool>("detailed");   // the box also has a detailed text

    const ButtonPlans cancelAmongCustom{custom("A", QMessageBox::AcceptRole), std_(QMessageBox::Cancel),
                                        custom("B", QMessageBox::RejectRole)};
    const ButtonPlans oneReject{custom("Go", QMessageBox::AcceptRole), custom("Stop", QMessageBox::RejectRole),
                                custom("More", QMessageBox::ActionRole)};
    // Two buttons reject, so neither can be picked as the one way out, and the search has to move
    // on to the single button with the no role, "Nope". The row would lose its point if one of the
    // two were removed.
    const ButtonPlans twoRejects{custom("Go", QMessageBox::AcceptRole), custom("Stop", QMessageBox::RejectRole),
                                 custom("Halt", QMessageBox::RejectRole), custom("Nope", QMessageBox::NoRole)};
    const ButtonPlans rejectAndNo{custom("Go", QMessageBox::AcceptRole), custom("Nope", QMessageBox::NoRole),
                                  custom("Stop", QMessageBox::RejectRole)};
    const ButtonPlans noRoleOnly{custom("Go", QMessageBox::AcceptRole), custom("Nope", QMessageBox::NoRole)};
    // Neither an accepting nor an action button is a way out, and with two buttons the rule for a
    // single one does not help. Escape and closing have nothing to act on, which the test then has
    // to clear up itself.
    const ButtonPlans nothing{custom("Go", QMessageBox::AcceptRole), custom("Act", QMessageBox::ActionRole)};
    const ButtonPlans single{custom("Only", QMessageBox::ActionRole)};
    // Mixes a standard button with custom ones to keep the two kinds of result code apart. The
    // click index counts the Ok, the result code of a custom button does not: "Third" is at index
    // 3 here and is the custom button with index 2.
    const ButtonPlans mixed{std_(QMessageBox::Ok), custom("First", QMessageBox::ActionRole),
                            custom("Second", QMessageBox::ActionRole), custom("Third", QMessageBox::HelpRole)};

    QTest::newRow("escape: cancel wins over reject role") << cancelAmongCustom << -1 << -1 << false;
    QTest::newRow("escape: chosen escape wins over cancel") << cancelAmongCustom << 0 << -1 << false;
    QTest::newRow("escape: the one reject role") << oneReject << -1 << -1 << false;
    QTest::newRow("escape: two rejects, the one no role") << twoRejects << -1 << -1 << false;
    QTest::newRow("escape: the one no role") << noRoleOnly << -1 << -1 << false;
    QTest::newRow("escape: reject role before no role") << rejectAndNo << -1 << -1 << false;
    QTest::newRow("close: cancel among custom") << cancelAmongCustom << -1 << -2 << false;
    QTest::newRow("close: the one reject role") << oneReject << -1 << -2 << false;
    QTest::newRow("close: chosen escape") << cancelAmongCustom << 2 << -2 << false;
    QTest::newRow("close: none resolvable") << nothing << -1 << -2 << false;
    QTest::newRow("escape: none resolvable") << nothing << -1 << -1 << false;
    QTest::newRow("escape: single button") << single << -1 << -1 << false;
    QTest::newRow("result: standard button") << mixed << -1 << 0 << false;
    QTest::newRow("result: first custom") << mixed << -1 << 1 << false;
    QTest::newRow("result: third custom") << mixed << -1 << 3 << false;
    QTest::newRow("result: cancel among custom") << cancelAmongCustom << -1 << 1 << false;
    QTest::newRow("result: custom after cancel") << cancelAmongCustom << -1 << 2 << false;

    // accepted() and rejected() follow the clicked button's role, whatever
    // the result code: a custom button's index 0 or 1 is no dialog code.
    const ButtonPlans saveDiscard{custom("Save", QMessageBox::AcceptRole),
                                  custom("Discard", QMessageBox::RejectRole)};
    // One custom button for each of nine roles. The loop below clicks them one at a time in a box
    // that holds all nine, so a row differs from its neighbours just in the role of the clicked
    // button.
    const ButtonPlans everyRole{custom("Accept", QMessageBox::AcceptRole),
                                custom("Reject", QMessageBox::RejectRole),
                                custom("Destroy", QMessageBox::DestructiveRole),
                                custom("Act", QMessageBox::ActionRole),
                                custom("Help", QMessageBox::HelpRole),
                                custom("Yes", QMessageBox::YesRole),
                                custom("No", QMessageBox::NoRole),
                                custom("Reset", QMessageBox::ResetRole),
                                custom("Apply", QMessageBox::ApplyRole)};
    // Turns the usual order round, so that the rejecting button has the custom index 0 and the
    // accepting one 2. Signals derived from the result code instead of the role would come out
    // wrong here, 0 and 1 being also the values of QDialog::Rejected and QDialog::Accepted.
    const ButtonPlans rejectFirst{custom("Reject", QMessageBox::RejectRole), custom("Act", QMessageBox::ActionRole),
                                  custom("Accept", QMessageBox::AcceptRole)};
    const ButtonPlans actionFirst{custom("Act", QMessageBox::ActionRole), custom("Help", QMessageBox::HelpRole)};
    const ButtonPlans standards{
        std_(QMessageBox::Ok),      std_(QMessageBox::Save),    std_(QMessageBox::Open),
        std_(QMessageBox::Yes),     std_(QMessageBox::No),      std_(QMessageBox::Cancel),
        std_(QMessageBox::Close),   std_(QMessageBox::Discard), std_(QMessageBox::Help),
        std_(QMessageBox::Apply),   std_(QMessageBox::Reset),   std_(QMessageBox::Abort),
        std_(QMessageBox::Retry),   std_(QMessageBox::Ignore),  std_(QMessageBox::YesToAll),
        std_(QMessageBox::NoToAll), std_(QMessageBox::SaveAll), std_(QMessageBox::RestoreDefaults)};
    QTest::newRow("signals: discard after save") << saveDiscard << -1 << 1 << false;
    QTest::newRow("signals: save") << saveDiscard << -1 << 0 << false;
    for (int i = 0; i < everyRole.size(); ++i)
        QTest::addRow("signals: custom %s", qPrintable(everyRole.at(i).text)) << everyRole << -1 << i << false;
    QTest::newRow("signals: reject role at index 0") << rejectFirst << -1 << 0 << false;
    QTest::newRow("signals: action role at index 1") << rejectFirst << -1 << 1 << false;
    QTest::newRow("signals: accept role at index 2") << rejectFirst << -1 << 2 << false;
    QTest::newRow("signals: action role at index 0") << actionFirst << -1 << 0 << false;
    QTest::newRow("signals: help role at index 1") << actionFirst << -1 << 1 << false;
    // Does for the standard buttons what the loop above does for the custom roles. The row name
    // comes from standardName(), so a failure names the button.
    for (int i = 0; i < standards.size(); ++i)
        QTest::addRow("signals: standard %s", qPrintable(standardName(standards.at(i).standard)))
            << standards << -1 << i << false;
    QTest::newRow("signals: escape to reject role") << oneReject << -1 << -1 << false;
    QTest::newRow("signals: escape to no role") << noRoleOnly << -1 << -1 << false;
    QTest::newRow("signals: close to reject role") << oneReject << -1 << -2 << false;

    // The details button is no candidate for the escape button: with the
    // automatic OK it leaves OK alone, and Escape or closing ends the box.
    QTest::newRow("details: escape with automatic ok") << ButtonPlans() << -1 << -1 << true;
    QTest::newRow("details: close with automatic ok") << ButtonPlans() << -1 << -2 << true;
    QTest::newRow("details: escape with single custom") << single << -1 << -1 << true;
    QTest::newRow("details: escape with the one reject role") << oneReject << -1 << -1 << true;
    QTest::newRow("details: escape, none resolvable") << nothing << -1 << -1 << true;
    QTest::newRow("details: close, none resolvable") << nothing << -1 << -2 << true;
    QTest::newRow("details: result of first custom") << mixed << -1 << 1 << true;
    QTest::newRow("details: result of third custom") << mixed << -1 << 3 << true;
}

// Escape resolution, exec() result codes and the signals that end the box,
// built through the same calls on both boxes.
void tst_FramelessMessageBox::escapeAndResultCodesMatchQMessageBox()
{
    QFETCH(ButtonPlans, plans);
    QFETCH(int, escapeIndex);
    QFETCH(int, clickIndex);
    QFETCH(bool, detailed);

    // The outcome of one box, kept apart from the comparison so that both boxes can be run first.
    // The starting value -100 is no result, index or dialog code used here, so a field that was
    // not filled in stands out.
    struct Outcome
    {
        int result = -100;
        int clickedIndex = -100;
        QString clickedStandard;
        bool ended = false;
        bool closeButtonShown = false;
        int accepted = 0;
        int rejected = 0;
        QList<int> finished;
    };
    // A generic lambda, because the two box types share the calls it makes but not a base that
    // declares them all. The details are set before the buttons are added, and the signals are
    // connected before exec(), so that nothing emitted at the end is missed.
    auto run = [&](auto &box) {
        Outcome outcome;
        if (detailed)
            box.setDetailedText(QStringLiteral("details"));
        const QList<QAbstractButton *> added = addButtons(box, plans);
        // accepted(), rejected() and finished() are counted and not just noted, because a box that
        // emits one of them twice would otherwise look the same as Qt's.
        QObject::connect(&box, &QDialog::accepted, [&outcome] { ++outcome.accepted; });
        QObject::connect(&box, &QDialog::rejected, [&outcome] { ++outcome.rejected; });
        QObject::connect(&box, &QDialog::finished, [&outcome](int r) { outcome.finished << r; });
        if (escapeIndex >= 0)
            box.setEscapeButton(added.at(escapeIndex));
        // References are fine here, unlike in the other handlers: exec() runs further down in the
        // same call, so the locals are alive when the handler uses them.
        onModal([&, added](QWidget *modal) {
            if (clickIndex == -1)
                pressKey(modal, Qt::Key_Escape);
            else if (clickIndex == -2)
                modal->close();
            else
                clickButton(added.at(clickIndex));
            // Gives the box 1500 ms to go. A standing box is an expected outcome in the rows where
            // nothing resolves, so this does not fail by itself; the two boxes just have to agree.
            outcome.ended = QTest::qWaitFor([modal] { return !modal->isVisible(); }, 1500);
            // Ends a box that has no way out, so that exec() returns. The code -7 is none that a
            // button gives, and both boxes are ended with the same one, so result and finished()
            // stay comparable.
            if (!outcome.ended)
                static_cast<QDialog *>(modal)->done(-7);
        });
        outcome.result = box.exec();
        // The clicked button can't be compared as a pointer between two boxes, so its index in the
        // adding order stands for it. A null button, or the details button, is not in the list and
        // gives -1.
        outcome.clickedIndex = added.indexOf(box.clickedButton());
        outcome.clickedStandard = standardName(box.standardButton(box.clickedButton()));
        return outcome;
    };
    FramelessMessageBox ours;
    QMessageBox qts;
    // The same lambda drives both boxes one after the other, and from here on only recorded values
    // are compared.
    const Outcome o = run(ours);
    const Outcome q = run(qts);
    QCOMPARE(o.ended, q.ended);
    QCOMPARE(o.result, q.result);
    QCOMPARE(o.clickedIndex, q.clickedIndex);
    QCOMPARE(o.clickedStandard, q.clickedStandard);
    QCOMPARE(o.accepted, q.accepted);
    QCOMPARE(o.rejected, q.rejected);
    QCOMPARE(o.finished, q.finished);
}

// The expected texts are for addButton(). sameAsQt is false for the two buttons whose text is
// different from QMessageBox's on purpose; for the others the test also compares the two boxes,
// which catches a change of the texts in Qt.
void tst_FramelessMessageBox::standardButtonTexts_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("which");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("sameAsQt");
    // Save and Cancel carry a mnemonic here where Qt's generic texts have none.
    QTest::newRow("Ok") << QMessageBox::Ok << "OK" << true;
    QTest::newRow("Save") << QMessageBox::Save << "&Save" << false;
    QTest::newRow("SaveAll") << QMessageBox::SaveAll << "Save All" << true;
    QTest::newRow("Open") << QMessageBox::Open << "Open" << true;
    QTest::newRow("Yes") << QMessageBox::Yes << "&Yes" << true;
    QTest::newRow("YesToAll") << QMessageBox::YesToAll << "Yes to &All" << true;
    QTest::newRow("No") << QMessageBox::No << "&No" << true;
    QTest::newRow("NoToAll") << QMessageBox::NoToAll << "N&o to All" << true;
    QTest::newRow("Abort") << QMessageBox::Abort << "Abort" << true;
    QTest::newRow("Retry") << QMessageBox::Retry << "Retry" << true;
    QTest::newRow("Ignore") << QMessageBox::Ignore << "Ignore" << true;
    QTest::newRow("Close") << QMessageBox::Close << "Close" << true;
    QTest::newRow("Cancel") << QMessageBox::Cancel << "&Cancel" << false;
    QTest::newRow("Discard") << QMessageBox::Discard << "Discard" << true;
    QTest::newRow("Help") << QMessageBox::Help << "Help" << true;
    QTest::newRow("Apply") << QMessageBox::Apply << "Apply" << true;
    QTest::newRow("Reset") << QMessageBox::Reset << "Reset" << true;
    // Not in the table: the button box's own text stays.
    QTest::newRow("RestoreDefaults") << QMessageBox::RestoreDefaults << "Restore Defaults" << true;
}

void tst_FramelessMessageBox::standardButtonTexts()
{
    QFETCH(QMessageBox::StandardButton, which);
    QFETCH(QString, expected);
    QFETCH(bool, sameAsQt);

    FramelessMessageBox ours;
    QMessageBox qts;
    // addButton() with a standard button sets the box's own text on it, while the button has to
    // remain recognisable as the standard one, which is why standardButton() is asked as well.
    QPushButton *our = ours.addButton(which);
    QVERIFY(our);
    QCOMPARE(our->text(), expected);
    QCOMPARE(ours.standardButton(our), which);
    if (sameAsQt)
        QCOMPARE(our->text(), qts.addButton(which)->text());

    // setStandardButtons leaves the button box's texts alone.
    FramelessMessageBox viaSet;
    viaSet.setStandardButtons(which);
    // A button box made for the one button supplies the reference text. The temporary lives until
    // the whole comparison is done, so the button it owns is still there when its text is read.
    QCOMPARE(viaSet.button(which)->text(),
             QDialogButtonBox(QDialogButtonBox::StandardButton(which)).buttons().first()->text());
}

// ---------------------------------------------------------------------------
// Keys

void tst_FramelessMessageBox::copyPutsWholeMessageOnClipboard_data()
{
    QTest::addColumn<QString>("informative");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("expected");
    // The line between the sections. Title, main text and the row of captions are there in all
    // four rows, while the informative text and the details add a section of their own when they
    // are set and leave no empty one behind when they are not.
    const QString s = QStringLiteral("---------------------------\n");
    QTest::newRow("text only, automatic OK")
        << QString() << QString() << s + "Box title\n" + s + "Main <b>text</b>\n" + s + "OK   \n" + s;
    QTest::newRow("with informative text")
        << "More words" << QString()
        << s + "Box title\n" + s + "Main <b>text</b>\n" + s + "More words\n" + s + "OK   \n" + s;
    // The button box lists its buttons by role: the accepting OK before the details' action role.
    QTest::newRow("with details") << QString() << "line 1\nline 2"
                                  << s + "Box title\n" + s + "Main <b>text</b>\n" + s + "OK   Show Details...   \n"
                                         + s + "line 1\nline 2\n" + s;
    QTest::newRow("everything") << "Info"
                                << "D"
                                << s + "Box title\n" + s + "Main <b>text</b>\n" + s + "Info\n" + s
                                       + "OK   Show Details...   \n" + s + "D\n" + s;
}

// The message is copied as it was given, markup included: "<b>" stays in the text. Captions are
// followed by three spaces each, also the last one, so the expected strings have blanks at the end
// of that line.
void tst_FramelessMessageBox::copyPutsWholeMessageOnClipboard()
{
    QFETCH(QString, informative);
    QFETCH(QString, details);
    QFETCH(QString, expected);

    FramelessMessageBox box;
    box.setWindowTitle(QStringLiteral("Box title"));
    box.setText(QStringLiteral("Main <b>text</b>"));
    box.setInformativeText(informative);
    box.setDetailedText(details);
    // The automatic OK is put in when the box is shown. Copied before the show, the row of
    // captions would lack it.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Empties the clipboard, so that a copy that does nothing can't pass on the text an earlier
    // row left there.
    QGuiApplication::clipboard()->clear();
    pressKey(&box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

// What Ctrl+C copies depends on two things: whether the details are shown and whether something is
// selected in them. The test goes through shown without selection, shown with part selected, shown
// with everything selected, and hidden with the selection still in place.
void tst_FramelessMessageBox::copyWithDetailsShownCopiesSelectionOnly()
{
    FramelessMessageBox box(QMessageBox::Warning, QStringLiteral("T"), QStringLiteral("Main"),
                            QMessageBox::Yes | QMessageBox::No);
    box.setDetailedText(QStringLiteral("alpha beta gamma"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto *details = box.findChild<QMessageBoxDetailsText *>();
    QVERIFY(details);
    QVERIFY(!details->isVisible());

    clickButton(box.findChild<DetailButton *>());
    QTRY_VERIFY(details->isVisible());

    // Nothing selected yet: the whole message goes to the clipboard.
    QGuiApplication::clipboard()->clear();
    pressKey(&box, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("---------------------------\nT\n")));

    // Select "beta" with the mouse-free editor API the user's drag would give.
    QTextCursor cursor = details->textEdit()->textCursor();
    // In "alpha beta gamma" the b of "beta" is at position 6 and the blank after it at 10.
    // KeepAnchor leaves the start at 6 while the end moves, which selects these four letters.
    cursor.setPosition(6);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    // textCursor() hands out a copy, so moving it selects nothing in the editor until it is set
    // back.
    details->textEdit()->setTextCursor(cursor);
    // The key is sent to the box or its focus widget and not to the editor, so the box has to
    // fetch the selection itself.
    pressKey(&box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("beta"));

    // Select all through the box, then copy: only the details.
    pressKey(&box, Qt::Key_A, Qt::ControlModifier);
    pressKey(&box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("alpha beta gamma"));

    // Hidden again: the whole message, whatever is selected.
    clickButton(box.findChild<DetailButton *>());
    // The selection made by Ctrl+A is not taken back. That the copy now ends with the details
    // section shows that visibility decides before the selection does.
    QTRY_VERIFY(!details->isVisible());
    pressKey(&box, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->text().endsWith(
        QStringLiteral("alpha beta gamma\n---------------------------\n")));
    // Neither the copying nor the two clicks on the details button may have ended the box.
    QVERIFY(box.isVisible());
}

// A letter key presses the button whose text has that mnemonic, and does it visibly: the button
// goes down first and the click follows a moment later. The handler has to look between these two
// moments, which is why it does not wait after the second key.
void tst_FramelessMessageBox::mnemonicKeyAnimatesClick()
{
    FramelessMessageBox box;
    QAbstractButton *yes = box.addButton(QMessageBox::Yes);
    box.addButton(QMessageBox::No);
    int result = -100;
    onModal([&](QWidget *modal) {
        // With a modifier the key is not taken as a mnemonic by the box.
        pressKey(modal, Qt::Key_Y, Qt::ControlModifier);
        // Longer than the 100 ms of an animated click. Had Ctrl+Y started one, the button would
        // still be down or the box already closed by now, and the check below would leave result
        // at -100.
        QTest::qWait(150);
        if (!modal->isVisible() || yes->isDown())
            return;
        pressKey(modal, Qt::Key_Y);
        // The click is animated: the button shows pressed while the box stays open.
        if (yes->isDown() && modal->isVisible())
            result = -1;
    });
    // The box ends by itself when the animation is over. result shows that the button was seen
    // down while the box was open, code that the click did come through.
    const int code = box.exec();
    QCOMPARE(result, -1);
    QCOMPARE(code, int(QMessageBox::Yes));
    QCOMPARE(box.clickedButton(), yes);
}

// ---------------------------------------------------------------------------
// Sizing

void tst_FramelessMessageBox::widthLimitsFollowScreenWidth_data()
{
    // The rows fit this reading: the soft limit is half the screen width, at most 400, so 799
    // gives 399 by integer division. The hard limit is the screen width less 480, at most 1000, so
    // 1440 gives 960 and 1920 is capped at 1000. Up to 1024 the whole width may be used, which is
    // why 1024 allows more than 1025 does.
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("soft");
    QTest::addColumn<int>("hard");
    QTest::newRow("1920") << 1920 << 400 << 1000;
    QTest::newRow("1440") << 1440 << 400 << 960;
    QTest::newRow("1025") << 1025 << 400 << 545;
    QTest::newRow("1024") << 1024 << 400 << 1024;
    QTest::newRow("800") << 800 << 400 << 800;
    QTest::newRow("799") << 799 << 399 << 799;
    QTest::newRow("700") << 700 << 350 << 700;
}

void tst_FramelessMessageBox::widthLimitsFollowScreenWidth()
{
    QFETCH(int, screen);
    QFETCH(int, soft);
    QFETCH(int, hard);
    // The function is called directly with a width, so this test needs neither a box nor the
    // ScreenWidth override.
    const MessageBoxWidthLimits limits = messageBoxWidthLimits(screen);
    QCOMPARE(limits.soft, soft);
    QCOMPARE(limits.hard, hard);
}

void tst_FramelessMessageBox::longContentStaysWithinHardLimit_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("hard");
    QTest::addColumn<QString>("part");
    // Four parts and four screen widths give 16 rows. Each part can push the width on its own, and
    // "everything" makes sure that several of them together do not add up past the limit.
    for (const char *part : {"text", "informative", "title", "everything"}) {
        QTest::newRow(QByteArray("1920 ") + part) << 1920 << 1000 << part;
        QTest::newRow(QByteArray("1024 ") + part) << 1024 << 1024 << part;
        QTest::newRow(QByteArray("800 ") + part) << 800 << 800 << part;
        QTest::newRow(QByteArray("700 ") + part) << 700 << 700 << part;
    }
}

// Unbreakable words far wider than any screen: the box takes the hard limit,
// exactly, and no more.
void tst_FramelessMessageBox::longContentStaysWithinHardLimit()
{
    QFETCH(int, screen);
    QFETCH(int, hard);
    QFETCH(QString, part);
    // Declared before the box, so that it is in force when the box is built and still there when
    // it goes.
    const ScreenWidth width(screen);

    // A word of 600 letters has no place to break, so word wrap can't bring the width down and the
    // limit has to do it.
    const QString word(600, QLatin1Char('W'));
    FramelessMessageBox box(QMessageBox::Information, QStringLiteral("T"), QStringLiteral("short"));
    if (part == QLatin1String("text") || part == QLatin1String("everything"))
        box.setText(word + QLatin1Char(' ') + word);
    if (part == QLatin1String("informative") || part == QLatin1String("everything"))
        box.setInformativeText(word);
    if (part == QLatin1String("title") || part == QLatin1String("everything"))
        box.setWindowTitle(word);
    if (part == QLatin1String("everything"))
        box.setDetailedText(word);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.width(), hard);
    // Minimum and maximum equal to the width mean that the box has a fixed width: a window manager
    // or a user can't widen it past the limit either.
    QCOMPARE(box.minimumWidth(), hard);
    QCOMPARE(box.maximumWidth(), hard);

    // Content added while shown does not push it further.
    box.setInformativeText(word + word);
    // New text while the box is shown is laid out through a posted layout request, so the events
    // have to be handled before the width means anything.
    QApplication::processEvents();
    QCOMPARE(box.width(), hard);
}

// Nothing else in this box is wide: no icon, a text of two letters and the automatic OK. Its width
// can therefore be checked exactly against the title's.
void tst_FramelessMessageBox::titleWidensBox()
{
    const ScreenWidth width(1920);
    const QString title = QStringLiteral(
        "A fairly long window title that is wider than four hundred pixels for sure");
    // Measures the title in the font that the application has for sub-window title bars, plus 50
    // pixels, as the sizing rule does. Measured in another font the comparison below would be off
    // by a few pixels.
    const int titleWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) + 50;
    // Checks the test's own assumption. Below 400 the minimum width would decide and above 1000
    // the hard limit, and with an unusual font on the machine the title could land there. A
    // failure here is about the font, not the box.
    QVERIFY2(titleWidth > 400 && titleWidth < 1000, qPrintable(QString::number(titleWidth)));

    FramelessMessageBox box(QMessageBox::NoIcon, title, QStringLiteral("Hi"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.width(), titleWidth);
}

// The minimum is there as soon as the box is built, before something sizes it. A box with a
// two-letter text needs less than that, so after the show it has exactly the minimum.
void tst_FramelessMessageBox::smallBoxHasMinimumSize()
{
    FramelessMessageBox box(QMessageBox::Question, QStringLiteral("T"), QStringLiteral("Hi"), QMessageBox::Ok);
    QCOMPARE(box.minimumSize(), QSize(400, 220));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.size(), QSize(400, 220));
}

// The buttons sit in the bottom bar, outside the content the width is worked
// out from; a row of long captions still gets the room it asks for, up to the
// hard limit.
void tst_FramelessMessageBox::buttonRowIsNotSqueezed()
{
    {
        // The two halves have blocks of their own because the override does not nest: the first
        // one has to end before the second sets its width. Three long captions on a wide screen
        // must take the box past its usual 400 pixels, without reaching beyond the hard limit of
        // 1000.
        const ScreenWidth width(1920);
        FramelessMessageBox box(QMessageBox::Information, QStringLiteral("T"), QStringLiteral("Pick one"));
        for (int i = 1; i <= 3; ++i)
            box.addButton(QStringLiteral("A rather long caption %1").arg(i), QMessageBox::ActionRole);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.width() > 400 && box.width() <= 1000);
        for (QAbstractButton *button : box.buttons())
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    }
    {
        // Twelve captions want more than a screen of 700 pixels has. The row's wish then yields to
        // the hard limit, which is 700 here, so just the width of the box is checked and not that
        // of the buttons.
        const ScreenWidth width(700);
        FramelessMessageBox box(QMessageBox::Information, QStringLiteral("T"), QStringLiteral("Pick one"));
        for (int i = 1; i <= 12; ++i)
            box.addButton(QStringLiteral("Caption %1").arg(i), QMessageBox::ActionRole);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.width(), 700);
    }
}

namespace {

// The size the sizing rule gives \a box, worked out step by step as the rule
// reads, each width measured with the labels' word wrap and size policies
// switched as it says. \a box is built as the box under test and not shown,
// so that nothing has sized it yet.
QSize sizeByTheRule(FramelessMessageBox &box, int screenWidth)
{
    // Style and fonts are settled at the first show, and this box is not shown. Measuring an
    // unpolished box could give the sizes of another font.
    box.ensurePolished();
    auto *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *info = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
    QLayout *content = box.layout();
    // Changing a label's word wrap or size policy invalidates the layout. activate() works it out
    // again, so that the width that is read belongs to the settings just made and not to those
    // before them.
    auto contentMinimumWidth = [content] {
        content->activate();
        return content->totalMinimumSize().width();
    };
    const MessageBoxWidthLimits limits = messageBoxWidthLimits(screenWidth);
    // Ignored takes the informative text out of the measurement, so that the first widths speak
    // for the main text and the other parts alone.
    if (info)
        info->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    text->setWordWrap(false);
    // The first width is measured with the main text on one line per paragraph. It is kept if it
    // is within the soft limit; wrap is switched on again either way.
    int width = contentMinimumWidth();
    text->setWordWrap(true);
    // Too wide for the soft limit: measure once more with the text wrapped, and stay between the
    // two limits. With 400 and 1000, an unwrapped width of 1700 and a wrapped minimum of 250 give
    // max(400, 250) = 400. A wrapped minimum of 1300, from a very long word, gives 1000.
    if (width > limits.soft)
        width = qMin(limits.hard, qMax(limits.soft, contentMinimumWidth()));
    if (info) {
        // Now the roles are swapped: the main text is ignored and the informative text asks for
        // its minimum, so that its widest word can widen the box further, again up to the hard
        // limit.
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        QSizePolicy minimumWithHeightForWidth(QSizePolicy::Minimum, QSizePolicy::Preferred);
        // Lets the label trade width for height. Without it the layout would ask for one fixed
        // height and a wrapped text would not get the lines it needs.
        minimumWithHeightForWidth.setHeightForWidth(true);
        info->setSizePolicy(minimumWithHeightForWidth);
        width = qMin(limits.hard, qMax(width, contentMinimumWidth()));
        // The main text is given its say back. This policy stays on the label when the function
        // ends, so a second call on the same box starts from other policies than the first, which
        // sizeIsTheSizingRulesResult() makes use of.
        text->setSizePolicy(minimumWithHeightForWidth);
    }
    const QFontMetrics titleMetrics(QApplication::font("QMdiSubWindowTitleBar"));
    // The title can widen the box but is itself cut at the hard limit first, so a title of 3000
    // pixels asks for no more than the limit.
    width = qMax(width, qMin(titleMetrics.horizontalAdvance(box.windowTitle()) + 50, limits.hard));
    // The button row, with the dialog's own margins.
    QLayout *main = box.getMainLayout();
    const QMargins margins = main->contentsMargins();
    QLayout *row = box.findChild<QDialogButtonBox *>(QStringLiteral("qt_msgbox_buttonbox"))->parentWidget()->layout();
    // The row's width lacks the dialog's left and right margins, so they are added before it is
    // compared with widths of the whole box.
    width = qMax(width, qMin(row->totalSizeHint().width() + margins.left() + margins.right(), limits.hard));

    content->activate();
    // The height is taken at the width just found, since wrapped labels are higher the narrower
    // they are. A layout without such labels has one minimum height for every width.
    int height = content->hasHeightForWidth() ? content->totalHeightForWidth(width)
                                              : content->totalMinimumSize().height();
    // noCentralHeight() counts a shadow's margins of ten pixels; the
    // margins in force replace them.
    height += 10 + box.noCentralHeight() - 2 * 10 + margins.top() + margins.bottom();
    // The minimum set on the box has the last word. Raising the width here comes after the height
    // was worked out for the smaller one, so the height may have room to spare.
    width = qMax(width, box.minimumWidth());
    height = qMax(height, box.minimumHeight());
    main->activate();
    // The box may not be lower than its complete layout asks for at the final width, title bar and
    // bottom bar included.
    height = qMax(height,
                  main->hasHeightForWidth() ? main->totalHeightForWidth(width) : main->totalMinimumSize().height());
    return QSize(width, height);
}

} // namespace

// Two screens, two font sizes and four texts, combined with three informative texts and five
// extras: 2 x 2 x 4 x (3 + 5) = 128 rows. The extras go with the short informative text alone,
// which keeps the number of rows within bounds.
void tst_FramelessMessageBox::sizeIsTheSizingRulesResult_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("largeFont");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");
    QTest::addColumn<QString>("extra");

    const QString sentence = QStringLiteral("The report was written to the shared folder. ");
    const QList<QPair<QByteArray, QString>> texts{
        {"short", QStringLiteral("Done.")},
        {"long", sentence.repeated(12)},
        {"multi-line", QStringLiteral("Line one\nLine two is a little longer than the first\nLine three")},
        {"rich", QStringLiteral("<b>Bold</b> words and <i>italic</i> ones with a <a href=\"x\">link</a>. ")
                     + sentence.repeated(6)},
    };
    const QList<QPair<QByteArray, QString>> informatives{
        {"no informative text", QString()},
        {"short informative text", QStringLiteral("Do you want to save your changes?")},
        {"long informative text", sentence.repeated(9)},
    };
    for (int screen : {1920, 800}) {
        for (bool largeFont : {false, true}) {
            const QByteArray at = QByteArray::number(screen) + (largeFont ? ", large font" : "");
            for (const auto &text : texts) {
                for (const auto &informative : informatives) {
                    QTest::newRow(text.first + ", " + informative.first + ", " + at)
                        << screen << largeFont << text.second << informative.second << QString();
                }
                for (const char *extra : {"details", "many buttons", "check box", "long title", "no icon"}) {
                    QTest::newRow(text.first + ", short informative text, " + extra + ", " + at)
                        << screen << largeFont << text.second << informatives.at(1).second
                        << QString::fromLatin1(extra);
                }
            }
        }
    }
}

// The box takes the size its sizing rule gives, for every kind of content.
void tst_FramelessMessageBox::sizeIsTheSizingRulesResult()
{
    QFETCH(int, screen);
    QFETCH(bool, largeFont);
    QFETCH(QString, text);
    QFETCH(QString, informative);
    QFETCH(QString, extra);
    const ScreenWidth width(screen);
    const QFont originalFont = QApplication::font();
    // The font belongs to the application, so it has to be put back even if a comparison fails and
    // leaves the function early. The guard holds its own copy of the font.
    auto restore = qScopeGuard([originalFont] { QApplication::setFont(originalFont); });
    if (largeFont) {
        QFont font = originalFont;
        font.setPointSizeF(font.pointSizeF() * 1.5);
        QApplication::setFont(font);
    }

    // Used for both boxes, so that they can't drift apart when a kind of content is added. It runs
    // once per box and makes a new check box each time, as one widget can't be in two boxes.
    auto build = [&](FramelessMessageBox &box) {
        box.setIcon(extra == QLatin1String("no icon") ? QMessageBox::NoIcon : QMessageBox::Warning);
        box.setWindowTitle(extra == QLatin1String("long title")
                               ? QStringLiteral("A window title that goes on and on ").repeated(4)
                               : QStringLiteral("Title"));
        box.setText(text);
        box.setInformativeText(informative);
        box.setStandardButtons(extra == QLatin1String("many buttons")
                                   ? QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel
                                         | QMessageBox::Apply | QMessageBox::Reset | QMessageBox::Help
                                         | QMessageBox::Yes | QMessageBox::No | QMessageBox::Abort
                                   : QMessageBox::Ok | QMessageBox::Cancel);
        if (extra == QLatin1String("details"))
            box.setDetailedText(QStringLiteral("Some details\nof what happened"));
        if (extra == QLatin1String("check box"))
            box.setCheckBox(new QCheckBox(QStringLiteral("Do not ask again")));
    };
    FramelessMessageBox shown;
    build(shown);
    FramelessMessageBox unsized;
    build(unsized);
    // Sized at its show, the first time the rule is applied to its labels
    // (twice with details: the show moves the details button to the end of
    // the row, which sizes the box once before the show does)...
    shown.show();
    // Called for what it leaves on the labels, not for its result. The shown box went through the
    // rule once more than the other one, and this brings both to the same state.
    if (extra == QLatin1String("details"))
        sizeByTheRule(unsized, screen);
    QCOMPARE(shown.size(), sizeByTheRule(unsized, screen));
    // ... and again at each layout request, with the size policies the first
    // time left on them.
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    // Asks for a new layout without changing the content. The event queue takes over the event, so
    // it is made with new and not deleted here.
    QCoreApplication::postEvent(&shown, new QEvent(QEvent::LayoutRequest));
    QCoreApplication::processEvents();
    QCOMPARE(shown.size(), sizeByTheRule(unsized, screen));
}

// Either text can be the one that wraps, and the third kind of row has both, with the details open
// as well. The widths include 700, where the soft limit falls to 350, below the minimum width of
// the box.
void tst_FramelessMessageBox::wrappedTextIsNotCutOff_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<bool>("longText");
    QTest::addColumn<bool>("longInfo");
    QTest::addColumn<bool>("details");
    for (int screen : {1920, 800, 700}) {
        const QByteArray w = QByteArray::number(screen);
        QTest::newRow(w + " long text") << screen << true << false << false;
        QTest::newRow(w + " long informative text") << screen << false << true << false;
        QTest::newRow(w + " both, details shown") << screen << true << true << true;
    }
}

// Every label gets the height its text needs at the width it really has, and
// lies above the bottom bar.
void tst_FramelessMessageBox::wrappedTextIsNotCutOff()
{
    // Compares what each label got with what its text needs at the width the label has now, and
    // not at the width the sizing assumed. A label that ended up narrower than planned shows up as
    // too low.
    QFETCH(int, screen);
    QFETCH(bool, longText);
    QFETCH(bool, longInfo);
    QFETCH(bool, details);
    const ScreenWidth width(screen);

    const QString paragraph = QStringLiteral(
        "The configuration file could not be saved because the disk is write protected or full. "
        "Free some space or choose another folder, then try again. Your changes are kept until you "
        "close the program.");
    FramelessMessageBox box(QMessageBox::Critical, QStringLiteral("Saving failed"),
                            longText ? paragraph : QStringLiteral("Short"), QMessageBox::Ok | QMessageBox::Cancel);
    if (longInfo)
        box.setInformativeText(paragraph + QLatin1Char(' ') + paragraph);
    if (details)
        box.setDetailedText(paragraph);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    if (details) {
        clickButton(box.findChild<DetailButton *>());
        QTRY_VERIFY(box.findChild<QMessageBoxDetailsText *>()->isVisible());
    }
    auto *buttons = box.findChild<QDialogButtonBox *>();
    // The top edge of the bar that holds the buttons, in the coordinates of the box, so that it
    // can be compared with the lower edges of the labels.
    const int barTop = buttons->parentWidget()->mapTo(&box, QPoint(0, 0)).y();
    for (const char *name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        auto *label = box.findChild<QLabel *>(QLatin1String(name));
        // The informative label is there just in the rows that set an informative text.
        if (!label)
            continue;
        const int needed = label->heightForWidth(label->width());
        QVERIFY2(label->height() >= needed,
                 qPrintable(QStringLiteral("%1: %2 of %3 px").arg(name).arg(label->height()).arg(needed)));
        // The mapped point is one pixel below the label, so a label that ends right where the bar
        // begins gives an equal value, and that is allowed.
        QVERIFY(label->mapTo(&box, QPoint(0, label->height())).y() <= barTop);
    }
}

namespace {

// The button that shows and hides the details of Qt's box or of ours.
QAbstractButton *detailsToggle(QWidget *box)
{
    if (qobject_cast<FramelessMessageBox *>(box))
        return box->findChild<DetailButton *>();
    for (QAbstractButton *button : qobject_cast<QMessageBox *>(box)->buttons()) {
        if (button->text().contains(QLatin1String("Details")))
            return button;
    }
    return nullptr;
}

} // namespace

// Shown details grow the box; hidden again, the box goes back to the size it
// had, as Qt's does. Both boxes are run the same way side by side.
void tst_FramelessMessageBox::detailsGrowBoxAndShrinkItBack()
{
    FramelessMessageBox ours(QMessageBox::Critical, QStringLiteral("T"), QStringLiteral("Something failed"));
    QMessageBox qts(QMessageBox::Critical, QStringLiteral("T"), QStringLiteral("Something failed"));
    for (QWidget *box : {static_cast<QWidget *>(&ours), static_cast<QWidget *>(&qts)}) {
        const QString which = QString::fromLatin1(box->metaObject()->className());
        // Set as a property, so that one line serves both classes through the QWidget pointer.
        box->setProperty("detailedText", QStringLiteral("trace line 1\ntrace line 2"));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
        QAbstractButton *button = detailsToggle(box);
        QVERIFY2(button, qPrintable(which));
        // The size is taken with the details set but hidden. This is the size the box has to come
        // back to.
        const QSize before = box->size();

        clickButton(button);
        QTRY_VERIFY2(box->height() > before.height(), qPrintable(which));
        const QSize grown = box->size();

        clickButton(button);
        // The box may shrink some time after the click, so the size is polled for up to two
        // seconds. It has to agree with the first size in both directions, not just get smaller.
        QTRY_COMPARE_WITH_TIMEOUT(box->size(), before, 2000);
        QVERIFY2(box->isVisible(), qPrintable(which));
        qInfo("%s: %dx%d, with details %dx%d, hidden again %dx%d", qPrintable(which), before.width(), before.height(),
              grown.width(), grown.height(), box->width(), box->height());
        // Takes the box off the screen before the next one is run. Our box is used again below,
        // with its details hidden at this point.
        box->hide();
    }

    // Ours: the details are neither squeezed nor clipped while shown, the
    // toggle tells which way it goes, and no click ends the box.
    auto *button = ours.findChild<DetailButton *>();
    auto *details = ours.findChild<QMessageBoxDetailsText *>();
    QVERIFY(button && details);
    // The details button sits in the same row as the buttons that end the box, but clicking it
    // must not be reported as an answer. The spy starts before the first click of this part.
    QSignalSpy clicked(&ours, &FramelessMessageBox::buttonClicked);
    ours.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ours));
    QCOMPARE(button->text(), QStringLiteral("Show Details..."));
    clickButton(button);
    QTRY_VERIFY(details->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Hide Details..."));
    QCOMPARE(details->textEdit()->height(), 100);
    // The whole details area, moved into the coordinates of the box, has to lie inside it. A box
    // that had not grown enough would cut its lower edge off.
    QVERIFY(ours.rect().contains(QRect(details->mapTo(&ours, QPoint(0, 0)), details->size())));
    QCOMPARE(clicked.count(), 0);

    // A minimum the application sets stays the floor when the box shrinks.
    ours.setMinimumSize(520, 360);
    clickButton(button);
    QTRY_VERIFY(!details->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Show Details..."));
    QVERIFY2(ours.width() >= 520 && ours.height() >= 360,
             qPrintable(QStringLiteral("%1x%2").arg(ours.width()).arg(ours.height())));
    QCOMPARE(clicked.count(), 0);

    // Shown details stay announced as shown while the box itself is hidden.
    clickButton(button);
    QTRY_VERIFY(details->isVisible());
    ours.hide();
    // Setting the informative text makes the box arrange its parts again. isVisible() is false for
    // everything inside a hidden box, so a caption derived from it would now turn to "Show
    // Details..."; the caption has to remember what was asked for.
    ours.setInformativeText(QStringLiteral("Rebuilt while hidden"));
    QCOMPARE(button->text(), QStringLiteral("Hide Details..."));
}

void tst_FramelessMessageBox::heightFollowsBorderInForce_data()
{
    QTest::addColumn<bool>("longInfo");
    QTest::addColumn<bool>("details");
    QTest::newRow("long text") << false << false;
    QTest::newRow("long informative text") << true << false;
    QTest::newRow("details shown") << true << true;
}

// Without a compositor (or without the shadow) the box has the one-pixel
// border instead of the shadow's ten pixels on each side: it is as high as
// its whole layout asks for with that border, not as high as the shadow's
// margins would make it.
void tst_FramelessMessageBox::heightFollowsBorderInForce()
{
    // Runs the same content under three borders: the shadow, no compositor, and the shadow turned
    // off by the caller. The last two must look alike although they come about differently.
    QFETCH(bool, longInfo);
    QFETCH(bool, details);
    // For 1280 pixels the hard limit is 1280 - 480 = 800 and the soft one 400, so the repeated
    // paragraphs wrap onto many lines.
    const ScreenWidth width(1280);
    const QString paragraph = QStringLiteral(
        "The configuration file could not be saved because the disk is write protected or full. "
        "Free some space or choose another folder, then try again. Your changes are kept until you "
        "close the program. ");

    enum Border { Shadow, NoCompositor, ShadowOff };
    for (Border border : {Shadow, NoCompositor, ShadowOff}) {
        // Declared before the box and made anew in each round. The box is destroyed first and
        // compositing comes back after it, so the box does not see the switch change during its
        // life, and the next round starts with compositing on.
        std::unique_ptr<CompositorOff> off;
        if (border == NoCompositor)
            off.reset(new CompositorOff);
        FramelessMessageBox box(QMessageBox::Critical, QStringLiteral("Saving failed"), paragraph.repeated(3),
                                QMessageBox::Ok | QMessageBox::Cancel);
        if (border == ShadowOff)
            box.setShadowBorder(false);
        if (longInfo)
            box.setInformativeText(paragraph.repeated(4));
        if (details)
            box.setDetailedText(paragraph);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        if (details) {
            clickButton(box.findChild<DetailButton *>());
            QTRY_VERIFY(box.findChild<QMessageBoxDetailsText *>()->isVisible());
        }
        // QDialog's layout holds the complete dialog with title bar and bottom bar, and its
        // margins are the border. box.layout() would give the content alone.
        QLayout *whole = box.QDialog::layout();
        const int margin = border == Shadow ? 10 : 1;
        QCOMPARE(whole->contentsMargins(), QMargins(margin, margin, margin, margin));
        whole->activate();
        // What the complete layout asks for at the width the box has now, border included.
        // activate() before it makes sure that the answer is not an old one.
        const int needed = whole->totalHeightForWidth(box.width());
        // Above the minimum height, which would hide a surplus.
        QVERIFY2(needed > 220, qPrintable(QString::number(needed)));
        // With the shadow a few pixels more than needed are accepted. With the one-pixel border
        // the height must be exact: two margins of 10 counted in place of two of 1 would leave 18
        // pixels too many.
        if (border == Shadow)
            QVERIFY2(box.height() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(box.height()).arg(needed)));
        else
            QCOMPARE(box.height(), needed);
    }
}

// ---------------------------------------------------------------------------
// Content and layout

void tst_FramelessMessageBox::layoutPlacesParts_data()
{
    // One bit of the mask per part gives the 16 combinations. Mask 5 is 4 + 1, which makes "icon
    // no info check no details".
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<bool>("withInfo");
    QTest::addColumn<bool>("withCheck");
    QTest::addColumn<bool>("withDetails");
    for (int mask = 0; mask < 16; ++mask) {
        const bool icon = mask & 1, info = mask & 2, check = mask & 4, details = mask & 8;
        QTest::newRow(
            qPrintable(QStringLiteral("%1icon %2info %3check %4details")
                           .arg(icon ? "" : "no ", info ? "" : "no ", check ? "" : "no ", details ? "" : "no ")))
            << icon << info << check << details;
    }
}

// Builds a box with the parts of the row, without showing it, and reads the grid back. The setters
// place the parts at once, so nothing has to be laid out first.
void tst_FramelessMessageBox::layoutPlacesParts()
{
    QFETCH(bool, withIcon);
    QFETCH(bool, withInfo);
    QFETCH(bool, withCheck);
    QFETCH(bool, withDetails);

    FramelessMessageBox box(withIcon ? QMessageBox::Warning : QMessageBox::NoIcon, QStringLiteral("T"),
                            QStringLiteral("Main"));
    if (withInfo)
        box.setInformativeText(QStringLiteral("Info"));
    auto *check = withCheck ? new QCheckBox(QStringLiteral("Do not ask again")) : nullptr;
    if (withCheck)
        box.setCheckBox(check);
    if (withDetails)
        box.setDetailedText(QStringLiteral("Details"));

    QGridLayout *grid = contentGrid(box);
    QVERIFY(grid);
    auto *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *pixmap = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    auto *info = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
    QVERIFY(text && pixmap);
    // The informative label is made when there is a text for it, while the icon label is there in
    // any case and just hidden.
    QCOMPARE(info != nullptr, withInfo);
    QCOMPARE(pixmap->isHidden(), !withIcon);

    // With an icon the columns are icon, spacer, text: 0, 1 and 2. Without one the spacer moves to
    // column 0 and the text to column 1.
    const int textColumn = withIcon ? 2 : 1;
    // Read through iconSpacer() this is column, row span, width, height. With an icon the spacer
    // is in column 1, spans two rows and is 7 pixels wide; without one it is in column 0 and 15
    // wide, which indents the text by itself.
    QCOMPARE(iconSpacer(grid), QRect(withIcon ? 1 : 0, 2, withIcon ? 7 : 15, 1));
    // With an informative text the main text is a heading in row 0, and the informative text takes
    // rows 1 and 2 below it. Without one the main text has both rows to itself and is centred in
    // them, together with the icon.
    if (withInfo) {
        QCOMPARE(cellOf(grid, text), (Cell{0, textColumn, 1, 2, {}}));
        QCOMPARE(cellOf(grid, info), (Cell{1, textColumn, 2, 2, {}}));
        if (withIcon)
            QCOMPARE(cellOf(grid, pixmap), (Cell{0, 0, 1, 1, Qt::AlignTop}));
        QCOMPARE(grid->verticalSpacing(), 2);
        QCOMPARE(grid->contentsMargins(), QMargins(20, 10, 20, 24));
        QCOMPARE(info->contentsMargins(), QMargins(0, 7, 0, 7));
        QCOMPARE(text->styleSheet(), QStringLiteral("font-size:16px;color:#e67007;"));
        QCOMPARE(info->styleSheet(), QStringLiteral("font-size:14px;"));
    } else {
        QCOMPARE(cellOf(grid, text), (Cell{0, textColumn, 2, 2, Qt::AlignVCenter}));
        if (withIcon)
            QCOMPARE(cellOf(grid, pixmap), (Cell{0, 0, 2, 1, Qt::AlignVCenter}));
        QCOMPARE(grid->verticalSpacing(), 16);
        QCOMPARE(grid->contentsMargins(), QMargins(20, 10, 20, 10));
        QCOMPARE(text->styleSheet(), QString());
    }
    // Hiding the label is not enough: it has to be out of the grid, or its cell would still take
    // part in the arrangement. indexOf() gives -1 for a widget that is not there.
    if (!withIcon)
        QCOMPARE(grid->indexOf(pixmap), -1);
    if (withCheck) {
        // The first row below the texts. They fill rows 0 to 2 with an informative text and rows 0
        // and 1 without, so the check box goes to row 3 or 2.
        QCOMPARE(cellOf(grid, check), (Cell{withInfo ? 3 : 2, textColumn, 1, 1, Qt::AlignLeft}));
        QCOMPARE(check->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
        QCOMPARE(check->parentWidget(), &box);
    }
    if (withDetails) {
        auto *details = box.findChild<QMessageBoxDetailsText *>();
        const Cell cell = cellOf(grid, details);
        // The details come last and span the full width, whatever else is in the grid, so the
        // expected cell is worked out from the grid's own counts. They stay hidden until the
        // button is clicked.
        QCOMPARE(cell.row, grid->rowCount() - 1);
        QCOMPARE(cell.column, 0);
        QCOMPARE(cell.columnSpan, grid->columnCount());
        QVERIFY(details->isHidden());
    }
    // The content sits between the separator lines; its left and right margins are widened by one.
    QCOMPARE(box.layout()->contentsMargins(), QMargins(1, 0, 1, 0));
    // The buttons live in the dialog's bottom bar.
    auto *buttons = box.findChild<QDialogButtonBox *>(QStringLiteral("qt_msgbox_buttonbox"));
    QVERIFY(buttons);
    QLayout *bottom = buttons->parentWidget()->layout();
    QVERIFY(bottom);
    // The buttons are the last item of the bar. An item put behind them would break this.
    QCOMPARE(bottom->indexOf(buttons), bottom->count() - 1);
    QVERIFY(box.isAncestorOf(buttons));
}

void tst_FramelessMessageBox::informativeTextStyleStaysOnMainText()
{
    FramelessMessageBox box;
    box.setText(QStringLiteral("Main"));
    box.setInformativeText(QStringLiteral("Info"));
    QCOMPARE(box.informativeText(), QStringLiteral("Info"));
    // A QPointer, because the label is expected to be deleted in this test; it turns to null when
    // that happens.
    QPointer<QLabel> info = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
    QVERIFY(info);

    box.setInformativeText(QString());
    QCOMPARE(box.informativeText(), QString());
    // Right after the call the label may still exist, waiting for its deletion, but it must no
    // longer be seen. The next check waits until it is really gone.
    QVERIFY(info.isNull() || info->isHidden());
    QTRY_VERIFY(info.isNull());
    auto *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    // Taking the informative text away does not give the main text its plain look back, whereas
    // the lower margin of the grid does go from 24 back to 10.
    QCOMPARE(text->styleSheet(), QStringLiteral("font-size:16px;color:#e67007;"));
    QCOMPARE(contentGrid(box)->contentsMargins(), QMargins(20, 10, 20, 10));
}

// Before the show, rich text wraps and plain text does not, and AutoText decides by looking at the
// text. Once the box is shown even plain text wraps, which agrees with the sizing rule: it ends
// with word wrap switched on.
void tst_FramelessMessageBox::wordWrapFollowsTextFormat_data()
{
    QTest::addColumn<Qt::TextFormat>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("wrap");
    QTest::newRow("auto, markup") << Qt::AutoText << "<b>bold</b> words" << false << true;
    QTest::newRow("auto, plain") << Qt::AutoText << "plain words" << false << false;
    QTest::newRow("rich, plain-looking") << Qt::RichText << "plain words" << false << true;
    QTest::newRow("plain, markup") << Qt::PlainText << "<b>bold</b>" << false << false;
    QTest::newRow("auto, plain, shown") << Qt::AutoText << "plain words" << true << true;
}

void tst_FramelessMessageBox::wordWrapFollowsTextFormat()
{
    QFETCH(Qt::TextFormat, format);
    QFETCH(QString, text);
    QFETCH(bool, shown);
    QFETCH(bool, wrap);

    FramelessMessageBox box;
    if (shown) {
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
    }
    // The format is set first, so that setText() already judges the text by it.
    box.setTextFormat(format);
    box.setText(text);
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QCOMPARE(label->wordWrap(), wrap);
    QCOMPARE(box.textFormat(), format);
    QCOMPARE(box.text(), text);

    // Changing the format alone judges the text already there.
    if (!shown) {
        // Flips the format without touching the text. From RichText it goes to PlainText and
        // wrapping must stop; from the other two it goes to RichText and wrapping must start, even
        // for plain words.
        box.setTextFormat(format == Qt::RichText ? Qt::PlainText : Qt::RichText);
        QCOMPARE(label->wordWrap(), format != Qt::RichText);
    }
}

// Goes through the states of the icon: none, a standard one, a pixmap of the application's, and a
// value that is no icon at all.
void tst_FramelessMessageBox::iconAndPixmap()
{
    FramelessMessageBox box;
    auto *pixmapLabel = box.findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    QCOMPARE(box.icon(), QMessageBox::NoIcon);
    QVERIFY(box.iconPixmap().isNull());

    box.setIcon(QMessageBox::Warning);
    QCOMPARE(box.icon(), QMessageBox::Warning);
    // The style's own warning icon at the style's message box icon size.
    const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    // Built by the same two questions to the style that QMessageBox's look depends on, the
    // standard icon and the icon size, with the box as the widget, so a style that treats widgets
    // differently gives the same answer to both sides.
    const QPixmap expected =
        box.style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, &box).pixmap(QSize(size, size));
    QVERIFY(!expected.isNull());
    // Pixmaps have no comparison of their own, so they are compared as images.
    QCOMPARE(box.iconPixmap().toImage(), expected.toImage());
    QVERIFY(!pixmapLabel->isHidden());

    QPixmap red(20, 20);
    red.fill(Qt::red);
    box.setIconPixmap(red);
    // A pixmap of the application's own takes the place of a standard icon, so icon() reports
    // NoIcon although a picture is shown.
    QCOMPARE(box.icon(), QMessageBox::NoIcon);
    QCOMPARE(box.iconPixmap().toImage(), red.toImage());

    // 42 is outside the enumeration. The box has to end up as if it had no icon, with the wide
    // spacer of 15 pixels in place of the label.
    box.setIcon(QMessageBox::Icon(42));
    QVERIFY(box.iconPixmap().isNull());
    QVERIFY(pixmapLabel->isHidden());
    QCOMPARE(iconSpacer(contentGrid(box)).width(), 15);
}

namespace {
// A style with its own warning icon, centred message box buttons and
// selectable message text.
class MarkedStyle : public QProxyStyle
{
public:
    // Based on a fixed style and not on the one of the desktop, so that everything not overridden
    // here is the same on each machine.
    MarkedStyle()
        : QProxyStyle(QStringLiteral("fusion"))
    {
    }
    // Replaces a single icon with a plain magenta square of 64 x 64 pixels, which can be told from
    // a real icon by looking at one pixel.
    QIcon standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const override
    {
        if (which != SP_MessageBoxWarning)
            return QProxyStyle::standardIcon(which, option, widget);
        QPixmap pixmap(64, 64);
        pixmap.fill(Qt::magenta);
        return QIcon(pixmap);
    }
    // Answers two hints with values that leave a trace on the box: centred buttons, and texts that
    // can be selected with mouse and keyboard. Other hints go on to the base style.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_MessageBox_CenterButtons)
            return 1;
        if (hint == SH_MessageBox_TextInteractionFlags)
            return Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};
} // namespace

// Shows what the box asks the style for again when the style changes. The widgets are fetched
// before the change and used after it, so the test also needs the box to keep them.
void tst_FramelessMessageBox::styleChangeAppliesNewStyle()
{
    FramelessMessageBox box(QMessageBox::Warning, QStringLiteral("T"), QStringLiteral("Careful"));
    box.setInformativeText(QStringLiteral("More"));
    auto *buttons = box.findChild<QDialogButtonBox *>();
    auto *text = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    auto *info = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
    // Makes sure that the magenta found later comes from the new style and was not there before.
    QVERIFY(box.iconPixmap().toImage().pixelColor(10, 10) != QColor(Qt::magenta));

    MarkedStyle style;
    // A widget does not take ownership of its style. The style object is declared after the box
    // and goes first, and by then the box has been given the application's style further down.
    box.setStyle(&style);
    QCOMPARE(box.icon(), QMessageBox::Warning);
    QCOMPARE(box.iconPixmap().toImage().pixelColor(10, 10), QColor(Qt::magenta));
    QVERIFY(buttons->centerButtons());
    const Qt::TextInteractionFlags selectable = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    QCOMPARE(text->textInteractionFlags(), selectable);
    QCOMPARE(info->textInteractionFlags(), selectable);

    // A pixmap of the application's own is not replaced by the style's.
    QPixmap own(8, 8);
    own.fill(Qt::green);
    box.setIconPixmap(own);
    box.setStyle(QApplication::style());
    QCOMPARE(box.iconPixmap().toImage(), own.toImage());
}

// Reaches the properties by name, as Designer forms and scripts do. setProperty() returns true for
// a declared property that takes the value, and false for a name that merely becomes a dynamic
// property, so a misspelt declaration is caught.
void tst_FramelessMessageBox::propertiesGoThroughMetaObject()
{
    FramelessMessageBox box;
    const QMetaObject *meta = box.metaObject();
    QStringList names;
    // Starting at propertyOffset() leaves out what is inherited from QWidget and the dialog. The
    // names are compared as a list, so their order and number are fixed as well.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        names << QString::fromLatin1(meta->property(i).name());
    QCOMPARE(names, (QStringList{"text", "icon", "iconPixmap", "textFormat", "standardButtons", "detailedText",
                                 "informativeText", "textInteractionFlags"}));

    QVERIFY(box.setProperty("text", QStringLiteral("Main")));
    QVERIFY(box.setProperty("informativeText", QStringLiteral("Info")));
    QVERIFY(box.setProperty("detailedText", QStringLiteral("Details")));
    QVERIFY(box.setProperty("icon", QVariant::fromValue(QMessageBox::Critical)));
    QVERIFY(box.setProperty("textFormat", QVariant::fromValue(Qt::PlainText)));
    QVERIFY(box.setProperty("standardButtons",
                            QVariant::fromValue(QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No))));
    QVERIFY(box.setProperty("textInteractionFlags",
                            QVariant::fromValue(Qt::TextInteractionFlags(Qt::NoTextInteraction))));
    QCOMPARE(box.text(), QStringLiteral("Main"));
    QCOMPARE(box.informativeText(), QStringLiteral("Info"));
    QCOMPARE(box.detailedText(), QStringLiteral("Details"));
    QCOMPARE(box.property("icon").value<QMessageBox::Icon>(), QMessageBox::Critical);
    QCOMPARE(box.textFormat(), Qt::PlainText);
    QCOMPARE(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.textInteractionFlags(), Qt::TextInteractionFlags(Qt::NoTextInteraction));
    // Setting the icon to Critical above is what puts a pixmap here; the two properties are views
    // of the same state.
    QVERIFY(!box.property("iconPixmap").value<QPixmap>().isNull());
}

// Who deletes the check box depends on whether it had a parent when it was handed over. One
// without a parent becomes the box's own and goes when it is replaced; one with a parent is lent
// and goes back to it.
void tst_FramelessMessageBox::checkBoxReplacement()
{
    FramelessMessageBox box;
    QPointer<QCheckBox> owned = new QCheckBox(QStringLiteral("owned"));
    box.setCheckBox(owned);
    QCOMPARE(box.checkBox(), owned.data());
    QCOMPARE(owned->parentWidget(), &box);

    QWidget elsewhere;
    QPointer<QCheckBox> foreign = new QCheckBox(QStringLiteral("foreign"), &elsewhere);
    box.setCheckBox(foreign);
    QCOMPARE(box.checkBox(), foreign.data());
    // Replacing the check box deletes the first one, at the latest through the event loop, so the
    // test waits for the pointer to clear.
    QTRY_VERIFY(owned.isNull());

    // Same again: nothing changes.
    box.setCheckBox(foreign);
    QCOMPARE(box.checkBox(), foreign.data());

    box.setCheckBox(nullptr);
    QCOMPARE(box.checkBox(), nullptr);
    // Gives a deferred deletion, should one have been posted for the lent check box, time to
    // happen, so that the next check can see it.
    QTest::qWait(10);
    // The layout had made it a child of the box; it goes back to its owner,
    // hidden and out of the layout, and is not deleted.
    QVERIFY(!foreign.isNull());
    QCOMPARE(foreign->parentWidget(), &elsewhere);
    QVERIFY(foreign->isHidden());
    QCOMPARE(contentGrid(box)->indexOf(foreign), -1);

    // When the box goes, a lent check box goes back to its owner as well;
    // one of its own goes with it.
    auto *shortLived = new FramelessMessageBox;
    // The parent given here makes this check box a lent one. While it is in the box it is the
    // box's child, and deleting the box would take it along if it were not handed back first.
    QPointer<QCheckBox> lent = new QCheckBox(QStringLiteral("lent"), &elsewhere);
    shortLived->setCheckBox(lent);
    QCOMPARE(lent->parentWidget(), shortLived);
    delete shortLived;
    QVERIFY(!lent.isNull());
    QCOMPARE(lent->parentWidget(), &elsewhere);
    QVERIFY(lent->isHidden());

    shortLived = new FramelessMessageBox;
    // No parent, so the box keeps it. Deleting the box has to delete the check box too, at once
    // and not through the event loop.
    QPointer<QCheckBox> own = new QCheckBox(QStringLiteral("own"));
    shortLived->setCheckBox(own);
    delete shortLived;
    QVERIFY(own.isNull());
}

// The rows vary what lies above the check box: one line or several, in the main text, the
// informative text or both, with and without the icon that shifts the text column.
void tst_FramelessMessageBox::checkBoxSitsBelowTheTexts_data()
{
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");
    const QString words = QStringLiteral("lorem ipsum dolor sit amet ");
    QTest::newRow("icon, one line") << true << "Main text" << QString();
    QTest::newRow("no icon, one line") << false << "Main text" << QString();
    QTest::newRow("icon, wrapped text") << true << words.repeated(4) << QString();
    QTest::newRow("icon, one informative line") << true << "Main" << words;
    QTest::newRow("no icon, wrapped informative text") << false << "Main" << words.repeated(10);
    QTest::newRow("icon, both wrapped") << true << words.repeated(4) << words.repeated(20);
}

// The check box gets a row of its own below the texts, so that it is never
// drawn over a line of them.
void tst_FramelessMessageBox::checkBoxSitsBelowTheTexts()
{
    QFETCH(bool, withIcon);
    QFETCH(QString, text);
    QFETCH(QString, informative);
    const ScreenWidth width(1920);

    FramelessMessageBox box(withIcon ? QMessageBox::Warning : QMessageBox::NoIcon, QStringLiteral("T"), text,
                            QMessageBox::Ok);
    box.setInformativeText(informative);
    auto *check = new QCheckBox(QStringLiteral("Do not ask again"));
    box.setCheckBox(check);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Positions inside the box are compared and not grid cells, since a label could be drawn past
    // its cell. mapTo() brings the check box and the labels into the same coordinates.
    const QRect checkRect(check->mapTo(&box, QPoint(0, 0)), check->size());
    for (const char *name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
        auto *label = box.findChild<QLabel *>(QLatin1String(name));
        if (!label)
            continue;
        const QRect labelRect(label->mapTo(&box, QPoint(0, 0)), label->size());
        // bottom() of a QRect is its last row of pixels and not the one after it, so the strict
        // comparison allows the check box to start right below the text.
        QVERIFY2(labelRect.bottom() < checkRect.top(),
                 qPrintable(QStringLiteral("%1 ends at %2, the check box starts at %3")
                                .arg(name)
                                .arg(labelRect.bottom())
                                .arg(checkRect.top())));
    }
    const QWidget *bottomBar = box.findChild<QDialogButtonBox *>()->parentWidget();
    QVERIFY(checkRect.bottom() < bottomBar->mapTo(&box, QPoint(0, 0)).y());
}

void tst_FramelessMessageBox::automaticOkAndDetailsButtonLast()
{
    {
        // An empty box gets its OK during the show and not before. It counts as a real standard
        // button afterwards, as standardButtons() reports it.
        FramelessMessageBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.buttons().size(), 1);
        QCOMPARE(box.buttons().first()->text(), QStringLiteral("OK"));
        QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.buttons().first()->isVisible());
    }
    {
        FramelessMessageBox box;
        box.setDetailedText(QStringLiteral("details"));
        // The custom button has the role of the details button and is added after the details were
        // set. In the order of adding it would come second; the details button still has to end up
        // last.
        box.addButton(QStringLiteral("Later"), QMessageBox::ActionRole);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // A custom button stops the automatic OK; details go behind it.
        QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons());
        QList<QAbstractButton *> actions;
        // The button box sorts its buttons by role, so "last" can be judged among the buttons of
        // one role alone. Both have the action role, hence the expected count of two.
        for (QAbstractButton *b : box.buttons())
            if (box.buttonRole(b) == QMessageBox::ActionRole)
                actions << b;
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.last(), box.findChild<DetailButton *>());
    }
    {
        FramelessMessageBox box;
        box.setDetailedText(QStringLiteral("details"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Details alone still get the automatic OK, which Escape and closing
        // reach: the title bar keeps its close button.
        QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.buttons().size(), 2);
        QVERIFY(box.getCloseButtonVisible());
        // Removing the details removes their button too.
        box.setDetailedText(QString());
        QCOMPARE(box.buttons().size(), 1);
        QCOMPARE(box.detailedText(), QString());
        // The button leaves the row at once, which the count above checks, while the widget itself
        // may be deleted later.
        QTRY_COMPARE(box.findChildren<DetailButton *>().size(), 0);
    }
}

// exec() gives a standard button's value or a custom button's place among the custom buttons. One
// is 0, Cancel is not counted, Two is 1 and Three is 2, although Three is the fourth button added.
void tst_FramelessMessageBox::customButtonResultIsAddingIndex()
{
    FramelessMessageBox box;
    box.addButton(QStringLiteral("One"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.addButton(QStringLiteral("Two"), QMessageBox::RejectRole);
    QPushButton *third = box.addButton(QStringLiteral("Three"), QMessageBox::ActionRole);
    QSignalSpy clicked(&box, &FramelessMessageBox::buttonClicked);
    onModal([third](QWidget *) { clickButton(third); });
    QCOMPARE(box.exec(), 2);
    QCOMPARE(box.clickedButton(), third);
    QCOMPARE(box.standardButton(box.clickedButton()), QMessageBox::NoButton);
    QCOMPARE(clicked.count(), 1);
    // Reads the button from the recorded signal. This needs the pointer type that initTestCase()
    // registers.
    QCOMPARE(clicked.first().first().value<QAbstractButton *>(), third);
}

// A button that is not in the box must leave the current choice alone, whether it is passed as a
// pointer or named as a standard button. Ok is set first, so that a refusal can be told from a
// reset to null.
void tst_FramelessMessageBox::defaultAndEscapeRefuseForeignButtons()
{
    FramelessMessageBox box;
    QPushButton *ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    QPushButton stranger(QStringLiteral("not ours"));
    box.setDefaultButton(&stranger);
    box.setEscapeButton(&stranger);
    QCOMPARE(box.defaultButton(), ok);
    QCOMPARE(box.escapeButton(), ok);
    box.setDefaultButton(QMessageBox::Save); // not in the box
    box.setEscapeButton(QMessageBox::Save);
    QCOMPARE(box.defaultButton(), ok);
    QCOMPARE(box.escapeButton(), ok);

    // Removing a button clears it as default and escape, and hands it back unparented.
    box.removeButton(ok);
    QCOMPARE(box.defaultButton(), nullptr);
    QCOMPARE(box.escapeButton(), nullptr);
    // From here on the caller owns the button, which is why the test deletes it.
    QCOMPARE(ok->parent(), nullptr);
    delete ok;

    // Replacing the standard buttons drops a default that went with them.
    QPushButton *yes = box.addButton(QMessageBox::Yes);
    box.setDefaultButton(yes);
    box.setEscapeButton(yes);
    // Replacing the set deletes the Yes that was default and escape. The pointers have to be
    // cleared with it, or the next Return or Escape would use a deleted button.
    box.setStandardButtons(QMessageBox::No);
    QCOMPARE(box.defaultButton(), nullptr);
    QCOMPARE(box.escapeButton(), nullptr);
    QCOMPARE(box.standardButtons(), QMessageBox::StandardButtons(QMessageBox::No));
}

// Fills the box with a button, a default, an escape button and a check box first, so that a null
// argument that resets something is noticed. For buttons, default and escape a null does nothing;
// for the check box it is a request to remove it.
void tst_FramelessMessageBox::nullArgumentsAreSafe()
{
    FramelessMessageBox box;
    QPushButton *ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    auto *check = new QCheckBox(QStringLiteral("c"));
    box.setCheckBox(check);

    box.addButton(nullptr, QMessageBox::AcceptRole);
    box.removeButton(nullptr);
    box.setDefaultButton(static_cast<QPushButton *>(nullptr));
    box.setEscapeButton(static_cast<QAbstractButton *>(nullptr));
    QCOMPARE(box.buttons(), QList<QAbstractButton *>{ok});
    QCOMPARE(box.defaultButton(), ok);
    QCOMPARE(box.escapeButton(), ok);
    QCOMPARE(box.checkBox(), check);
    // NoButton names no button, so nothing is made and nothing is added.
    QCOMPARE(box.addButton(QMessageBox::NoButton), nullptr);
    QCOMPARE(box.buttons().size(), 1);

    box.setCheckBox(nullptr);
    QCOMPARE(box.checkBox(), nullptr);
    box.setCheckBox(nullptr);
    QCOMPARE(box.checkBox(), nullptr);

    // A box that only ever saw null buttons still gets its automatic OK.
    FramelessMessageBox fresh;
    // If the null were counted as an added button, the box would think it has one and leave out
    // the OK, and Escape would have nothing to press.
    fresh.addButton(nullptr, QMessageBox::YesRole);
    onModal([](QWidget *modal) { pressKey(modal, Qt::Key_Escape); });
    QCOMPARE(fresh.exec(), int(QMessageBox::Ok));
}

// A button deleted after the box worked out its escape button must not be
// clicked by Escape or by closing the window.
void tst_FramelessMessageBox::buttonsDeletedWhileShownAreNotClicked()
{
    FramelessMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    auto *custom = new QPushButton(QStringLiteral("Custom"));
    box.addButton(custom, QMessageBox::RejectRole);
    box.setEscapeButton(custom);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Deletes the button behind the box's back, without removeButton(). Cancel is still there, but
    // the choice made at the show is not made again, so Escape and closing do nothing until the
    // box is shown anew.
    delete custom;
    QCOMPARE(box.escapeButton(), nullptr);
    pressKey(&box, Qt::Key_Escape);
    box.close();
    QVERIFY(box.isVisible());

    box.hide();
    box.show(); // Cancel is resolved now
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // This time the button goes through the box's own call. What replaces it, Yes and Yes to All,
    // offers no way out, so the box has to stay open here as well.
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::YesToAll); // deletes Cancel
    pressKey(&box, Qt::Key_Escape);
    box.close();
    QVERIFY(box.isVisible());
    // Nothing that was tried counts as a click, including the attempts made while a deleted button
    // had been the choice.
    QCOMPARE(box.clickedButton(), nullptr);
}

// The modality decides the window type: window-modal with a parent gives a sheet,
// application-modal a dialog. The flags are set anew and not added to, which is why the frameless
// hint disappears.
void tst_FramelessMessageBox::setWindowModalityReplacesFlags()
{
    QWidget parent;
    FramelessMessageBox box(QMessageBox::Information, QStringLiteral("T"), QStringLiteral("X"), QMessageBox::Ok,
                            &parent);
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    QPushButton *ok = qobject_cast<QPushButton *>(box.button(QMessageBox::Ok));
    box.setDefaultButton(ok);

    // Qt adds its default title hints to a bare window type; the frameless hint is gone.
    box.setWindowModality(Qt::WindowModal);
    QCOMPARE(box.windowType(), Qt::Sheet);
    QVERIFY(!(box.windowFlags()
              & (Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::MSWindowsFixedSizeDialogHint)));
    QCOMPARE(box.windowModality(), Qt::WindowModal);
    QCOMPARE(box.parentWidget(), &parent);
    // Changing the window flags makes the window anew. The default button has to come through
    // that.
    QVERIFY(ok->isDefault());

    box.setWindowModality(Qt::ApplicationModal);
    QCOMPARE(box.windowType(), Qt::Dialog);
    QVERIFY(!(box.windowFlags() & Qt::FramelessWindowHint));

    FramelessMessageBox orphan;
    // A sheet needs a window to belong to, so without a parent the window-modal box stays a plain
    // dialog.
    orphan.setWindowModality(Qt::WindowModal);
    QCOMPARE(orphan.windowType(), Qt::Dialog);
    QVERIFY(!(orphan.windowFlags() & Qt::FramelessWindowHint));
}

// The member's signature decides which signal is connected: a slot that takes a button gets
// buttonClicked(), another one gets finished().
void tst_FramelessMessageBox::openConnectsOnce_data()
{
    QTest::addColumn<bool>("pointerMember");
    QTest::newRow("buttonClicked(QAbstractButton*)") << true;
    QTest::newRow("finished(int)") << false;
}

void tst_FramelessMessageBox::openConnectsOnce()
{
    QFETCH(bool, pointerMember);
    // The counters are members and the second row runs on the same test object, so they start from
    // zero here.
    clickedCalls = finishedCalls = 0;
    FramelessMessageBox box;
    QPushButton *ok = box.addButton(QMessageBox::Ok);
    if (pointerMember)
        box.open(this, SLOT(onButtonClicked(QAbstractButton *)));
    else
        box.open(this, SLOT(onFinished(int)));
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // open() returns at once, unlike exec(), and the box is shown window-modal. The test can
    // therefore click by itself and needs no handler.
    QCOMPARE(box.windowModality(), Qt::WindowModal);
    clickButton(ok);
    QTRY_VERIFY(!box.isVisible());
    QCOMPARE(clickedCalls, pointerMember ? 1 : 0);
    QCOMPARE(finishedCalls, pointerMember ? 0 : 1);

    // Shown and clicked again: the receiver is no longer connected.
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    clickButton(ok);
    QTRY_VERIFY(!box.isVisible());
    QCOMPARE(clickedCalls, pointerMember ? 1 : 0);
    QCOMPARE(finishedCalls, pointerMember ? 0 : 1);

    // A null member connects nothing and still opens the box.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QObject::connect: Cannot connect")));
    box.open(this, nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    clickButton(ok);
    QTRY_VERIFY(!box.isVisible());
    // The one call is that of the first round; the null member added none.
    QCOMPARE(clickedCalls + finishedCalls, 1);
}

namespace {
// Translates by turning the source text into capitals, so a translated text can be recognised
// without a translation file.
class UpperTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // An empty result tells Qt that there is no translation here, and the source text is used.
        // Texts of Qt itself and of other classes stay as they are.
        if (qstrcmp(context, "HX::Widgets::FramelessMessageBox") != 0)
            return QString();
        return QString::fromLatin1(sourceText).toUpper();
    }
    // A translator that has loaded no file reports itself as empty, and installing an empty one
    // sends no language change. Without this override the box would not hear of it.
    bool isEmpty() const override { return false; }
};
} // namespace

// Buttons that exist keep their text, as the application may have changed it, while the details
// button belongs to the box and follows the language. The way back is checked too, by removing the
// translator.
void tst_FramelessMessageBox::languageChangeRetranslatesDetailsButtonOnly()
{
    FramelessMessageBox box;
    QPushButton *yes = box.addButton(QMessageBox::Yes);
    box.setDetailedText(QStringLiteral("d"));
    auto *details = box.findChild<DetailButton *>();
    QCOMPARE(details->text(), QStringLiteral("Show Details..."));

    UpperTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE(details->text(), QStringLiteral("SHOW DETAILS..."));
    QCOMPARE(yes->text(), QStringLiteral("&Yes"));
    // New buttons do get the new language.
    QCOMPARE(box.addButton(QMessageBox::No)->text(), QStringLiteral("&NO"));
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(details->text(), QStringLiteral("Show Details..."));
}

namespace {
// At namespace scope because the update handler is a plain function pointer and can't carry a
// reference to a list in the test function.
QList<QPair<QObject *, QAccessible::Event>> accessibilityEvents;
// The role each object had when its alert was sent.
QHash<QObject *, QAccessible::Role> alertRoles;
// Takes the place of Qt's own handler while the test runs and notes what is sent and for which
// object. For an alert it asks for the role at that very moment, since a box that becomes an alert
// message later would not be announced as one.
void recordAccessibilityEvent(QAccessibleEvent *event)
{
    accessibilityEvents.append(qMakePair(event->object(), event->type()));
    if (event->type() == QAccessible::Alert) {
        if (QAccessibleInterface *iface = event->accessibleInterface())
            alertRoles.insert(event->object(), iface->role());
    }
}
} // namespace

// Shown, Qt's box and ours each send one alert for themselves, while the
// box already is an alert to the screen reader. Qt delivers accessibility
// events only where a platform bridge is active: on X11 with an
// accessibility bus (the tst_framelessmessagebox_a11y run), not offscreen.
void tst_FramelessMessageBox::showSendsAccessibilityAlert()
{
    accessibilityEvents.clear();
    // The previous handler is kept, as it has to be put back on both ways out of this function.
    QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(&recordAccessibilityEvent);
    QAccessible::setActive(true);
    // The bridge comes up once it has reached the accessibility bus.
    const bool active = QTest::qWaitFor([] { return QAccessible::isActive(); },
                                        qEnvironmentVariableIsSet("DISPLAY") ? 5000 : 0);
    if (!active) {
        // QSKIP leaves the function, so the handler has to be put back before it.
        QAccessible::installUpdateHandler(previous);
        QSKIP("this platform has no accessibility bridge, so Qt delivers no accessibility events");
    }
    {
        QMessageBox qts(QMessageBox::Warning, QStringLiteral("T"), QStringLiteral("Careful"));
        FramelessMessageBox ours(QMessageBox::Warning, QStringLiteral("T"), QStringLiteral("Careful"));
        for (QWidget *box : {static_cast<QWidget *>(&qts), static_cast<QWidget *>(&ours)}) {
            // Cleared for each box, so that the events of the first one are not counted for the
            // second.
            accessibilityEvents.clear();
            box->show();
            QVERIFY(QTest::qWaitForWindowExposed(box));
            const auto alert = qMakePair(static_cast<QObject *>(box), QAccessible::Alert);
            // Counting pairs of object and event leaves out alerts for other objects and other
            // events for the box.
            QCOMPARE(accessibilityEvents.count(alert), 1);
            QCOMPARE(alertRoles.value(box), QAccessible::AlertMessage);
            box->hide();
        }
    }
    QAccessible::setActive(false);
    QAccessible::installUpdateHandler(previous);
}

void tst_FramelessMessageBox::accessibleInterfaceMatchesQMessageBox_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");
    QTest::addColumn<QString>("accessibleName");
    QTest::newRow("title and text") << "Save changes"
                                    << "The document was modified." << QString() << QString();
    QTest::newRow("informative text") << "Save changes"
                                      << "The document was modified."
                                      << "Save it before closing?" << QString();
    QTest::newRow("rich text") << "Rich"
                               << "<b>Bold</b> words" << QString() << QString();
    QTest::newRow("no title") << QString() << "Only a text" << QString() << QString();
    QTest::newRow("accessible name set") << "Title"
                                         << "Text" << QString() << "Named by the application";
}

// What a screen reader asks of the box itself, and the texts and buttons it
// finds inside, are what it gets from QMessageBox.
void tst_FramelessMessageBox::accessibleInterfaceMatchesQMessageBox()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, informative);
    QFETCH(QString, accessibleName);

    QMessageBox qts(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
    FramelessMessageBox ours(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
    qts.setInformativeText(informative);
    ours.setInformativeText(informative);
    // Without a name set by the application the title is expected as the accessible name, which is
    // checked further down for rows that have a title.
    if (!accessibleName.isEmpty()) {
        qts.setAccessibleName(accessibleName);
        ours.setAccessibleName(accessibleName);
    }
    qts.show();
    ours.show();
    QVERIFY(QTest::qWaitForWindowExposed(&qts));
    QVERIFY(QTest::qWaitForWindowExposed(&ours));

    QAccessibleInterface *q = QAccessible::queryAccessibleInterface(&qts);
    QAccessibleInterface *o = QAccessible::queryAccessibleInterface(&ours);
    QVERIFY(q && o);
    QCOMPARE(q->role(), QAccessible::AlertMessage);
    QCOMPARE(o->role(), q->role());
    for (QAccessible::Text which :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
        QVERIFY2(o->text(which) == q->text(which), qPrintable(QStringLiteral("text %1: ours \"%2\", Qt's \"%3\"")
                                                                  .arg(int(which))
                                                                  .arg(o->text(which), q->text(which))));
    }
    if (accessibleName.isEmpty() && !title.isEmpty())
        QCOMPARE(o->text(QAccessible::Name), title);

    // The static texts and the buttons of Qt's box are all in ours too.
    std::function<void(QAccessibleInterface *, QStringList *)> collect = [&](QAccessibleInterface *node,
                                                                             QStringList *out) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface *child = node->child(i);
            // Leaves out an invisible child together with everything below it, since the recursion
            // is skipped too. The details button's area or a hidden icon would otherwise count as
            // something a screen reader offers.
            if (!child || child->state().invisible)
                continue;
            if (child->role() == QAccessible::StaticText || child->role() == QAccessible::Button)
                out->append(QStringLiteral("%1 %2").arg(int(child->role())).arg(child->text(QAccessible::Name)));
            collect(child, out);
        }
    };
    QStringList inQts, inOurs;
    collect(q, &inQts);
    collect(o, &inOurs);
    // With an empty list the loop below would have nothing to check and the test would pass
    // without saying anything.
    QVERIFY(!inQts.isEmpty());
    // Checked in one direction: what Qt's box offers must be in ours, and ours may offer more.
    for (const QString &item : qAsConst(inQts))
        QVERIFY2(inOurs.contains(item),
                 qPrintable(item + QLatin1String(" not in ") + inOurs.join(QLatin1String(", "))));
}

// Opens both About Qt boxes and compares them with each other. The texts belong to Qt and change
// with its version, so they are not written down here; just the title and the presence of the
// version number are.
void tst_FramelessMessageBox::aboutQtShowsQtsOwnTexts()
{
    struct Seen
    {
        QString title, text, info;
        QSize logo;
        int buttons = 0;
        QString cls;
    };
    // Takes the values out while the box is open and then closes it with Escape, as neither box is
    // left to ask once aboutQt() has returned. The two branches are needed because the getters
    // have no common base.
    auto capture = [](Seen *seen, const char *className) {
        onModal(
            [seen](QWidget *modal) {
                seen->cls = QString::fromLatin1(modal->metaObject()->className());
                if (auto *ours = qobject_cast<FramelessMessageBox *>(modal)) {
                    seen->title = ours->windowTitle();
                    seen->text = ours->text();
                    seen->info = ours->informativeText();
                    seen->logo = ours->iconPixmap().size();
                    seen->buttons = ours->buttons().size();
                } else if (auto *qts = qobject_cast<QMessageBox *>(modal)) {
                    seen->title = qts->windowTitle();
                    seen->text = qts->text();
                    seen->info = qts->informativeText();
                    seen->logo = qts->iconPixmap().size();
                    seen->buttons = qts->buttons().size();
                }
                pressKey(modal, Qt::Key_Escape);
            },
            className);
    };
    Seen ours, qts;
    capture(&ours, "HX::Widgets::FramelessMessageBox");
    FramelessMessageBox::aboutQt(nullptr);
    capture(&qts, "QMessageBox");
    QMessageBox::aboutQt(nullptr);

    QCOMPARE(ours.cls, QStringLiteral("HX::Widgets::FramelessMessageBox"));
    QCOMPARE(ours.title, QStringLiteral("About Qt"));
    QVERIFY(ours.text.contains(QLatin1String(qVersion())));
    QCOMPARE(ours.text, qts.text);
    QCOMPARE(ours.info, qts.info);
    QVERIFY(!ours.info.isEmpty());
    QCOMPARE(ours.logo, qts.logo);
    // One button, which is also what lets Escape close the box.
    QCOMPARE(ours.buttons, 1);

    // The title parameter is optional, and a given one takes the place of "About Qt".
    Seen titled;
    capture(&titled, "HX::Widgets::FramelessMessageBox");
    FramelessMessageBox::aboutQt(nullptr, QStringLiteral("Mine"));
    QCOMPARE(titled.title, QStringLiteral("Mine"));
}

// The texts are copied in the handler, because the box is deleted after the call and the pointer
// is then null. hasIcon starts as true, the value that fails, so a handler that did not run can't
// pass.
void tst_FramelessMessageBox::aboutUsesWindowIconAndDeletesItself()
{
    QPointer<FramelessMessageBox> seen;
    QString text, title;
    bool hasIcon = true;
    onModal([&](QWidget *modal) {
        seen = qobject_cast<FramelessMessageBox *>(modal);
        if (seen) {
            text = seen->text();
            title = seen->windowTitle();
            hasIcon = !seen->iconPixmap().isNull();
        }
        pressKey(modal, Qt::Key_Return);
    });
    FramelessMessageBox::about(nullptr, QStringLiteral("About this"), QStringLiteral("Version 1"));
    QCOMPARE(text, QStringLiteral("Version 1"));
    QCOMPARE(title, QStringLiteral("About this"));
    // A box's own window icon is its title bar's logo, which a fresh box lacks.
    QVERIFY(!hasIcon);
    // The box removes itself after it was closed, which may take a turn of the event loop.
    QTRY_VERIFY(seen.isNull());
}

// ---------------------------------------------------------------------------
// Details widget and button

void tst_FramelessMessageBox::detailButtonSizeFitsBothTexts()
{
    // The button's size is fixed by its policy and its hint has to serve both captions. If it
    // followed the current one, the button row would move at each click on the details.
    QWidget parent;
    DetailButton button(&parent);
    QCOMPARE(button.text(), QStringLiteral("Show Details..."));
    QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(button.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    const QSize hint = button.sizeHint();
    button.setText(DetailButton::label(true));
    QCOMPARE(button.text(), QStringLiteral("Hide Details..."));
    QCOMPARE(button.sizeHint(), hint);
    QPushButton plainShow(QStringLiteral("Show Details..."));
    QPushButton plainHide(QStringLiteral("Hide Details..."));
    // Plain buttons with the two captions give the widths the style asks for. The hint has to be
    // at least as wide as the wider of them.
    QVERIFY(hint.width() >= plainShow.sizeHint().width());
    QVERIFY(hint.width() >= plainHide.sizeHint().width());
}

// Looks at the details area on its own, without a box. Its editor is read-only and takes no focus,
// so it does not draw the keys away from the box; the box fetches the selection instead, for which
// copyAvailable() tells whether there is one.
void tst_FramelessMessageBox::detailsContextMenuDeletesItself()
{
    QMessageBoxDetailsText details;
    details.setText(QStringLiteral("some words"));
    details.show();
    QVERIFY(QTest::qWaitForWindowExposed(&details));
    QMessageBoxDetailsText::TextEdit *editor = details.textEdit();
    QVERIFY(editor->isReadOnly());
    QCOMPARE(editor->focusPolicy(), Qt::NoFocus);
    QCOMPARE(editor->height(), 100);
    QVERIFY(!details.copyAvailable());
    editor->selectAll();
    QVERIFY(details.copyAvailable());

    QWidget *viewport = editor->viewport();
    const QPoint pos = viewport->rect().center();
    // The event needs the point in the viewport's coordinates and on the screen: the first for the
    // text under it, the second for where the menu opens.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
    QApplication::sendEvent(viewport, &event);
    // The menu is shown without blocking, as the test goes on while it is open, and so it has to
    // see to its own deletion. The attribute checked below does that when it closes.
    QPointer<QMenu> menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QVERIFY(menu->testAttribute(Qt::WA_DeleteOnClose));
    menu->close();
    QTRY_VERIFY(menu.isNull());
}

// The column holds a label's object name, or "check" for the check box, which the test gets hold
// of directly.
void tst_FramelessMessageBox::textsReadOnTheBodyWithoutTheme_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("text") << "qt_msgbox_label";
    QTest::newRow("informative text") << "qt_msgbox_informativelabel";
    QTest::newRow("check box") << "check";
}

// With no style sheet anywhere, the box's texts stand out from its body by at
// least the contrast asked of text. (With an informative text the main text
// takes its own accent colour, which is left out here.)
void tst_FramelessMessageBox::textsReadOnTheBodyWithoutTheme()
{
    QFETCH(QString, which);
    // The test is about the look without a theme. A style sheet left by an earlier test would
    // change the colours, and it is better to fail on that here.
    QVERIFY(qApp->styleSheet().isEmpty());
    FramelessMessageBox box;
    box.setText(QStringLiteral("The main text of the box"));
    if (which == QLatin1String("qt_msgbox_informativelabel"))
        box.setInformativeText(QStringLiteral("Some informative words below it"));
    auto *check = new QCheckBox(QStringLiteral("Do not ask again"));
    box.setCheckBox(check);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QWidget *target = which == QLatin1String("check") ? static_cast<QWidget *>(check)
                                                      : box.findChild<QLabel *>(which);
    QVERIFY(target);
    QRect area = target->contentsRect();
    if (target == check) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        // The rectangle of the check box includes its indicator, whose frame could supply the
        // contrast even if the text did not. The style tells where the text is, for which it needs
        // the option filled in from the widget.
        area = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
    }
    const QPixmap pixmap = box.grab();
    const qreal ratio = pixmap.devicePixelRatio();
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // The image has device pixels and the widget logical ones. At a ratio of 2, a text at (20, 30)
    // of 100 x 16 is looked for at (40, 60) in an area of 200 x 32.
    const QRect inBox(target->mapTo(&box, area.topLeft()) * ratio, area.size() * ratio);
    const QColor body = FramelessDialog::m_defaultBackgroundColor;
    // Checks that the area really lies on the body: equal colours have a contrast of 1, so its
    // corner must be close to that. An area taken from the wrong place would make the next figure
    // meaningless.
    QVERIFY(TestHelpers::contrastRatio(image.pixelColor(inBox.topLeft()), body) < 1.2);
    const double contrast = TestHelpers::strongestContrast(image, inBox, body);
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("contrast %1").arg(contrast)));
}

void tst_FramelessMessageBox::dialogsFollowTheApplicationPalette_data()
{
    QTest::addColumn<bool>("messageBox");
    QTest::addColumn<bool>("shadow");
    QTest::newRow("dialog, solid border") << false << false;
    QTest::newRow("dialog, shadow") << false << true;
    QTest::newRow("message box, solid border") << true << false;
}

// After the one call, a dialog's body, border line and texts are the
// application palette's, and follow it when it changes; turned off again,
// the dialog has its default look back.
void tst_FramelessMessageBox::dialogsFollowTheApplicationPalette()
{
    // Goes through the default look, a light palette, a dark one and back to the default. Turning
    // the following on is done once, so the change to the dark palette has to arrive by itself.
    QFETCH(bool, messageBox);
    QFETCH(bool, shadow);
    QVERIFY(qApp->styleSheet().isEmpty());
    QVERIFY(!FramelessDialog::followsApplicationPalette());
    const QPalette original = QApplication::palette();
    // The switch and the palette belong to the whole application. They are put back even if a
    // comparison fails, since the tests after this one expect the default look.
    auto restore = qScopeGuard([] {
        FramelessDialog::setFollowApplicationPalette(false);
        QApplication::setPalette(QApplication::style()->standardPalette());
    });

    // The colours of the two palettes differ in all three roles that are looked at, and from the
    // default too, so an old colour can't pass for a new one.
    QPalette light = original;
    light.setColor(QPalette::Window, QColor(0xf4, 0xee, 0xe0));
    light.setColor(QPalette::WindowText, QColor(0x20, 0x18, 0x10));
    light.setColor(QPalette::Mid, QColor(0xa0, 0x60, 0x30));
    QPalette dark = original;
    dark.setColor(QPalette::Window, QColor(0x10, 0x30, 0x50));
    dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0x80));
    dark.setColor(QPalette::Mid, QColor(0x80, 0x10, 0x90));

    std::unique_ptr<FramelessDialog> dialog;
    QLabel *label = nullptr;
    if (messageBox) {
        // Kept as a pointer of its own type just long enough to find the label; the dialog pointer
        // owns the box.
        auto *box = new FramelessMessageBox(QMessageBox::NoIcon, QStringLiteral("T"), QStringLiteral("Some text"));
        dialog.reset(box);
        label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    } else {
        dialog.reset(new FramelessDialog);
        auto *layout = new QVBoxLayout;
        label = new QLabel(QStringLiteral("Some text"));
        layout->addWidget(label);
        dialog->setLayout(layout);
        dialog->resize(400, 300);
    }
    dialog->setShadowBorder(shadow);
    QVERIFY(label);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    // A point of the body that no child covers (the bottom bar's left end),
    // and the middle of the left border line.
    auto colours = [&dialog] {
        const QImage image = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const qreal ratio = image.devicePixelRatio();
        // Fifteen pixels from the edges is past the ten pixels of the shadow, so the point is on
        // the body with either border. The points are scaled as the image has device pixels.
        const QPoint body = QPoint(15, dialog->height() - 15) * ratio;
        const QPoint border = QPoint(0, dialog->height() / 2) * ratio;
        return qMakePair(image.pixelColor(body), image.pixelColor(border));
    };
    const QColor defaultBody = FramelessDialog::m_defaultBackgroundColor;
    // Confirms the starting point, so that a later match is known to be a change.
    QCOMPARE(colours().first, defaultBody);

    QApplication::setPalette(light);
    FramelessDialog::setFollowApplicationPalette(true);
    QVERIFY(FramelessDialog::followsApplicationPalette());
    QTRY_COMPARE(colours().first, light.color(QPalette::Window));
    // With the shadow, the pixel at the left edge belongs to the shadow and not to a border line,
    // so there is nothing to compare.
    if (!shadow)
        QCOMPARE(colours().second, light.color(QPalette::Mid));
    QCOMPARE(label->palette().color(QPalette::WindowText), light.color(QPalette::WindowText));

    QApplication::setPalette(dark);
    // Waits, as a new application palette reaches the dialogs through events.
    QTRY_COMPARE(colours().first, dark.color(QPalette::Window));
    if (!shadow)
        QCOMPARE(colours().second, dark.color(QPalette::Mid));
    QTRY_COMPARE(label->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText));

    FramelessDialog::setFollowApplicationPalette(false);
    QTRY_COMPARE(colours().first, defaultBody);
    if (!shadow)
        QCOMPARE(colours().second, FramelessDialog::m_defaultBorderColor);
}

// Qt's own box is run beside ours, and both also with a palette set by the application, because Qt
// treats that case differently.
void tst_FramelessMessageBox::standardButtonsShareTheirPaletteAcrossBoxes_data()
{
    QTest::addColumn<bool>("ours");
    QTest::addColumn<bool>("applicationPalette");
    QTest::newRow("FramelessMessageBox") << true << false;
    QTest::newRow("QMessageBox") << false << false;
    QTest::newRow("FramelessMessageBox, application palette set") << true << true;
    QTest::newRow("QMessageBox, application palette set") << false << true;
}

// The style caches what it draws of a button under the key of the button's
// palette: boxes whose buttons each had a palette of their own filled the
// pixmap cache by two pictures per box, for the life of the process.
void tst_FramelessMessageBox::standardButtonsShareTheirPaletteAcrossBoxes()
{
    QFETCH(bool, ours);
    QFETCH(bool, applicationPalette);
    // The style's own palette, set as the application's: the dialogs keep
    // their look, but Qt now counts the palette as the application's choice.
    if (applicationPalette)
        QApplication::setPalette(QApplication::style()->standardPalette());
    // The return type is spelled out because the two branches make unique pointers of different
    // types, and a lambda can't deduce one common type from them.
    auto make = [ours]() -> std::unique_ptr<QDialog> {
        const QString text = QStringLiteral("Some text");
        const auto buttons = QMessageBox::Save | QMessageBox::Discard;
        if (ours)
            return std::make_unique<FramelessMessageBox>(QMessageBox::Warning, QStringLiteral("T"), text, buttons);
        return std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("T"), text, buttons);
    };
    // The cache key names the palette's data. Palettes that share their data have the same key,
    // while equal colours in separate palettes have different ones, so this asks for sharing and
    // not for equality.
    auto keys = [](QDialog *box) {
        QList<qint64> all;
        const QList<QAbstractButton *> buttons =
            box->findChild<QDialogButtonBox *>(QStringLiteral("qt_msgbox_buttonbox"))->buttons();
        for (QAbstractButton *button : buttons)
            all << button->palette().cacheKey();
        return all;
    };
    // The first box stays alive and shown while the second is made, so the two palettes exist side
    // by side.
    const std::unique_ptr<QDialog> first = make();
    first->show();
    QVERIFY(QTest::qWaitForWindowExposed(first.get()));
    const QList<qint64> firstKeys = keys(first.get());
    const std::unique_ptr<QDialog> second = make();
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(second.get()));
    QCOMPARE(firstKeys.size(), 2);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    if (ours) {
        // The comparison after this is expected to fail in this case. Continue lets the test run
        // on; should the comparison succeed one day, QtTest reports that as a failure, which tells
        // that this exception can go.
        QEXPECT_FAIL("",
                     "Qt 5 gives every widget that is given a palette a key of its own, whichever palette object "
                     "it came from, and the buttons share their dialog's",
                     Continue);
    }
#else
    // Earlier tests may have set one too: Qt remembers that for good.
    if (!ours && QCoreApplication::testAttribute(Qt::AA_SetPalette)) {
        QEXPECT_FAIL("", "Qt 6 gives QMessageBox's buttons keys of their own once the application has set a palette",
                     Continue);
    }
#endif
    // A single comparison covers the number of keys, their order and their values, with Save and
    // Discard in the same place in both boxes.
    QCOMPARE(keys(second.get()), firstKeys);
}

namespace {

// The first group and role in which two palettes differ, or an empty text.
QString paletteDifference(const QPalette &a, const QPalette &b)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            if (a.brush(g, r) != b.brush(g, r)) {
                return QStringLiteral("group %1 role %2: %3 against %4")
                    .arg(group)
                    .arg(role)
                    .arg(a.color(g, r).name(QColor::HexArgb), b.color(g, r).name(QColor::HexArgb));
            }
        }
    }
    return QString();
}

} // namespace

// Seven ways to colour the box, each applied before and after the show, make 14 rows. The texts
// end in " palette" where one is given directly, which the test uses to tell these rows from the
// others.
void tst_FramelessMessageBox::ownButtonsWearTheColoursTheyWouldInherit_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("afterShow");
    for (bool after : {false, true}) {
        const QByteArray when = after ? ", after the show" : "";
        QTest::newRow("no theme" + when) << "none" << after;
        QTest::newRow("application palette" + when) << "app palette" << after;
        QTest::newRow("palette on the box" + when) << "box palette" << after;
        QTest::newRow("palette on the button row" + when) << "row palette" << after;
        QTest::newRow("palette on the bottom bar" + when) << "bar palette" << after;
        QTest::newRow("body colour of the application" + when) << "body colour" << after;
        QTest::newRow("style sheet on the box" + when) << "box sheet" << after;
    }
}

// The box's own buttons (standard and details) are drawn in the colours a
// button of the application's in the same row gets, whatever palette the
// application gives the box, its application or a widget between.
void tst_FramelessMessageBox::ownButtonsWearTheColoursTheyWouldInherit()
{
    QFETCH(QString, how);
    QFETCH(bool, afterShow);
    const QColor originalBody = FramelessDialog::m_defaultBackgroundColor;
    // The body colour is a static and the palette belongs to the application, so both are put back
    // on whichever way the test ends.
    auto restore = qScopeGuard([originalBody] {
        FramelessDialog::m_defaultBackgroundColor = originalBody;
        QApplication::setPalette(QApplication::style()->standardPalette());
    });
    FramelessMessageBox box(QMessageBox::Information, QStringLiteral("T"), QStringLiteral("Some text"),
                            QMessageBox::Ok | QMessageBox::Cancel);
    box.setDetailedText(QStringLiteral("Details"));
    // The measure for the others: a button the application made itself, in the same row, which has
    // no palette of its own and shows what is inherited at that place.
    auto *reference = new QPushButton(QStringLiteral("Mine"));
    box.addButton(reference, QMessageBox::ActionRole);
    auto *row = box.findChild<QDialogButtonBox *>(QStringLiteral("qt_msgbox_buttonbox"));
    QVERIFY(row && row->parentWidget());

    QPalette custom = QApplication::style()->standardPalette();
    custom.setColor(QPalette::Button, QColor(0x20, 0x60, 0x30));
    custom.setColor(QPalette::Window, QColor(0x50, 0x10, 0x40));
    // Brings in the colours of the row. With "none" no branch fits and the box stays as it is, so
    // this row checks the default look.
    auto apply = [&] {
        if (how == QLatin1String("app palette"))
            QApplication::setPalette(custom);
        else if (how == QLatin1String("box palette"))
            box.setPalette(custom);
        else if (how == QLatin1String("row palette"))
            row->setPalette(custom);
        else if (how == QLatin1String("bar palette"))
            row->parentWidget()->setPalette(custom);
        else if (how == QLatin1String("body colour"))
            FramelessDialog::m_defaultBackgroundColor = QColor(0xf4, 0xf5, 0xf7);
        else if (how == QLatin1String("box sheet"))
            box.setStyleSheet(QStringLiteral("QLabel { color: #123456; }"));
    };
    if (!afterShow)
        apply();
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // A new application palette reaches the widgets through the event loop,
    // a new body colour at the dialog's next layout request; a palette given
    // to a widget reaches those inside it at once.
    const bool throughEvents = how == QLatin1String("app palette") || how == QLatin1String("body colour");
    // The boxes that are coloured after the show have to pick up the change while they are on the
    // screen. An event is posted for the body colour, because assigning a static variable notifies
    // nobody.
    if (afterShow) {
        apply();
        if (how == QLatin1String("body colour"))
            QCoreApplication::postEvent(&box, new QEvent(QEvent::LayoutRequest));
        if (throughEvents)
            QCoreApplication::processEvents();
    }
    // The comparison rests on the reference inheriting its colours. Had the box set a palette on
    // it, it would agree with the box's own buttons without proving anything.
    QVERIFY(!reference->testAttribute(Qt::WA_SetPalette));
    const QList<QAbstractButton *> own{box.button(QMessageBox::Ok), box.button(QMessageBox::Cancel),
                                       box.findChild<DetailButton *>()};
    // True for the application's, the box's, the row's and the bar's palette. For these the button
    // colour is known beforehand and can be checked directly; for the rest just the agreement with
    // the reference is.
    const bool paletteGiven = how.endsWith(QLatin1String(" palette"));
    for (QAbstractButton *button : own) {
        QVERIFY(button);
        if (paletteGiven && throughEvents) {
            // An application palette arrives through the event loop, so it is waited for, on the
            // reference too, since the two could get it at different moments.
            QTRY_COMPARE(button->palette().color(QPalette::Button), custom.color(QPalette::Button));
            QTRY_COMPARE(reference->palette().color(QPalette::Button), custom.color(QPalette::Button));
        } else if (paletteGiven) {
            QCOMPARE(button->palette().color(QPalette::Button), custom.color(QPalette::Button));
        }
        // Compares the complete palettes, all groups and roles, so that a button that is right
        // when enabled and wrong when disabled is found as well.
        const QString difference = paletteDifference(button->palette(), reference->palette());
        QVERIFY2(difference.isEmpty(), qPrintable(button->text() + QLatin1String(", ") + difference));
    }
}

// The constructor and the setter are two ways to the same title, and the native window has to
// learn of it through both.
void tst_FramelessMessageBox::titleNamesTheNativeWindowAsQMessageBoxDoes_data()
{
    QTest::addColumn<bool>("byConstructor");
    QTest::newRow("title given to the constructor") << true;
    QTest::newRow("title set later") << false;
}

// The title names the native window, so that the desktop and screen readers
// name the box, as QMessageBox's does: the same native title and accessible
// name as QMessageBox, and the title bar shows it.
void tst_FramelessMessageBox::titleNamesTheNativeWindowAsQMessageBoxDoes()
{
    QFETCH(bool, byConstructor);
    const QString title = QStringLiteral("Quit");
    FramelessMessageBox ours(QMessageBox::Question, byConstructor ? title : QString(),
                             QStringLiteral("Close the window?"), QMessageBox::Yes | QMessageBox::No);
    QMessageBox peer(QMessageBox::Question, byConstructor ? title : QString(), QStringLiteral("Close the window?"),
                     QMessageBox::Yes | QMessageBox::No);
    if (!byConstructor) {
        ours.setWindowTitle(title);
        peer.setWindowTitle(title);
    }
    QCOMPARE(ours.windowTitle(), title);
    // Asked through QWidget, whose windowTitle() is not virtual. A title kept by the dialog class
    // alone would pass the check above and fail this one, and Qt reads the QWidget's title.
    QCOMPARE(static_cast<QWidget &>(ours).windowTitle(), peer.windowTitle());
    ours.show();
    peer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ours));
    QVERIFY(QTest::qWaitForWindowExposed(&peer));
    // The native window exists once the box has been shown, so its title can't be asked for
    // earlier.
    QCOMPARE(ours.windowHandle()->title(), peer.windowHandle()->title());
    auto *bar = ours.findChild<HX::Widgets::TitleBar *>();
    QVERIFY(bar);
    QCOMPARE(bar->title(), title);
    QAccessibleInterface *oursAccessible = QAccessible::queryAccessibleInterface(&ours);
    QAccessibleInterface *peerAccessible = QAccessible::queryAccessibleInterface(&peer);
    QVERIFY(oursAccessible && peerAccessible);
    QCOMPARE(peerAccessible->text(QAccessible::Name), title);
    QCOMPARE(oursAccessible->text(QAccessible::Name), peerAccessible->text(QAccessible::Name));
}

// The check box is the competitor here: it can take the focus too, so the rows show whether it or
// a button gets it, with and without a default button.
void tst_FramelessMessageBox::firstFocusIsQMessageBoxs_data()
{
    QTest::addColumn<bool>("withDefault");
    QTest::addColumn<bool>("withCheckBox");
    QTest::newRow("default button") << true << false;
    QTest::newRow("no default button") << false << false;
    QTest::newRow("default button and a check box") << true << true;
    QTest::newRow("check box, no default button") << false << true;
}

// The box opens with the focus where QMessageBox puts it (the default
// button, where there is one), whatever the frameless dialog does with its
// own first focus.
void tst_FramelessMessageBox::firstFocusIsQMessageBoxs()
{
    QFETCH(bool, withDefault);
    QFETCH(bool, withCheckBox);
    // Describes the focus as text, since the widgets of two boxes can't be compared by pointer: a
    // button by its caption, another widget by its class name, and nothing by an empty string. The
    // ampersand is taken out, so that captions differing just in their mnemonic count as equal.
    auto focusText = [](QWidget *box) {
        box->show();
        if (!QTest::qWaitForWindowActive(box))
            return QStringLiteral("not active");
        QWidget *focus = QApplication::focusWidget();
        // Hidden before the next box is shown, so that the two do not compete for the activation.
        // The focus widget was fetched before, because hiding the box takes the focus away.
        box->hide();
        if (auto *button = qobject_cast<QAbstractButton *>(focus))
            return button->text().remove(QLatin1Char('&'));
        return focus ? QString::fromLatin1(focus->metaObject()->className()) : QString();
    };
    FramelessMessageBox ours(QMessageBox::Question, QStringLiteral("Save"), QStringLiteral("Save the changes?"),
                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QMessageBox peer(QMessageBox::Question, QStringLiteral("Save"), QStringLiteral("Save the changes?"),
                     QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (withDefault) {
        ours.setDefaultButton(QMessageBox::Discard);
        peer.setDefaultButton(QMessageBox::Discard);
    }
    if (withCheckBox) {
        ours.setCheckBox(new QCheckBox(QStringLiteral("Always")));
        peer.setCheckBox(new QCheckBox(QStringLiteral("Always")));
    }
    const QString peerFocus = focusText(&peer);
    // Fixes what Qt does where it is known, so that the comparison after it can't succeed with
    // both boxes wrong in the same way.
    if (withDefault)
        QCOMPARE(peerFocus, QStringLiteral("Discard"));
    QCOMPARE(focusText(&ours), peerFocus);
}

// Makes the QApplication that the widgets need and runs the private slots as tests. The class is
// defined in a source file and not in a header, so its meta-object code has to be included behind
// it.
QTEST_MAIN(tst_FramelessMessageBox)
#include "tst_framelessmessagebox.moc"
