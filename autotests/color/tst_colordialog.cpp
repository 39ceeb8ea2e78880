// SPDX-License-Identifier: MIT
#include "colordialog.h"

#include "testhelpers.h"

#include "colorluminancepicker_p.h"
#include "colorpicker_p.h"
#include "colorshower_p.h"
#include "colorshowlabel_p.h"
#include "colorstore_p.h"
#include "colorwellarray_p.h"
#include "platform_p.h"
#include "qssloader.h"
#include "titlebar.h"
#include "toolbutton.h"
#include "translationloader.h"

#include "testhelpers.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QKeySequence>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <csignal>

#include <sys/resource.h>

using namespace HX::Widgets;

namespace {

// Opaque white, 0xffffffff, as the decimal number the store holds.
const QString White = QStringLiteral("4294967295");

// Asks the dialog each time, so after setCustomColorsFilePath() the helpers below work on the new
// place.
QString storePath()
{
    return ColorDialog::customColorsFilePath();
}

// A missing file and an empty one both give an empty array; tests that care about the difference
// ask QFile::exists().
QByteArray readStore()
{
    QFile file(storePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed check here marks the test as failed but returns from this helper only, and the caller
// goes on. The file is closed on return, so a dialog built next sees the full contents.
void writeStore(const QByteArray &contents)
{
    QFile file(storePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// The exact bytes of a store with one key: entries "1" and "2" give the group line, then
// "customColor=1, 2" and a line end. Tests compare whole files with it, so the separator and the
// final line end matter.
QByteArray storedList(const QStringList &entries)
{
    return "[General]\ncustomColor=" + entries.join(QStringLiteral(", ")).toLatin1() + "\n";
}

// Pads to the sixteen custom cells, as the dialog does when it saves a shorter list. A list that
// is already that long comes back unchanged.
QStringList withWhite(QStringList entries)
{
    while (entries.size() < 16)
        entries << White;
    return entries;
}

// The parts of a dialog, found as its children.
struct Parts
{
    explicit Parts(ColorDialog &dialog)
    {
        for (WellArray *array : dialog.findChildren<WellArray *>())
            (array->numRows() == 6 ? basic : custom) = array;
        picker = dialog.findChild<ColorPicker *>();
        strip = dialog.findChild<ColorLuminancePicker *>();
        panel = dialog.findChild<ColorShower *>();
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("确定"))
                ok = button;
            else if (button->text() == QStringLiteral("取消"))
                cancel = button;
            else if (button->text() == QStringLiteral("添加到自定义颜色(&A)"))
                add = button;
        }
        if (auto *bar = dialog.findChild<TitleBar *>())
            close = bar->titleButton(4);
        for (QLabel *label : panel->findChildren<QLabel *>()) {
            if (auto *box = qobject_cast<QSpinBox *>(label->buddy()))
                boxes[box->accessibleName()] = box;
            else if (auto *edit = qobject_cast<QLineEdit *>(label->buddy()))
                html = edit;
        }
    }

    bool complete() const
    {
        // Seven spin boxes are expected, though numbers() reads six of them.
        return basic && custom && picker && strip && panel && ok && cancel && add && close && html
               && boxes.size() == 7;
    }

    // The caption must be a key of the map, its colon included, so check complete() first.
    int box(const char *caption) const { return boxes.value(QString::fromUtf8(caption))->value(); }

    // The panel's six numbers as the user reads them.
    QVector<int> numbers() const
    {
        // In the order of numbersOf(): hue, saturation, value, red, green, blue.
        return {box("色调:"), box("饱和度:"), box("灰度:"), box("红:"), box("绿:"), box("蓝:")};
    }

    WellArray *basic = nullptr;
    WellArray *custom = nullptr;
    ColorPicker *picker = nullptr;
    ColorLuminancePicker *strip = nullptr;
    ColorShower *panel = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *add = nullptr;
    QToolButton *close = nullptr;
    QLineEdit *html = nullptr;
    // Spin boxes by the full text of their label.
    QMap<QString, QSpinBox *> boxes;
};

// What the panel should show for a colour. QColor gives greys a hue of -1 and the panel shows 0,
// hence the qMax: black gives six zeros, yellow gives 60, 255, 255, 255, 255, 0.
QVector<int> numbersOf(QRgb rgb)
{
    int h, s, v;
    QColor(rgb).getHsv(&h, &s, &v);
    return {qMax(h, 0), s, v, qRed(rgb), qGreen(rgb), qBlue(rgb)};
}

// Sends a real press and release to the middle of the cell, so the array's own hit testing is part
// of what is tested.
void clickCell(WellArray *array, int row, int col)
{
    QTest::mouseClick(array, Qt::LeftButton, {}, array->cellRect(row, col).center());
}

// Reads the painted colour, alpha byte included: an opaque cell compares equal to a qRgb() value.
// It works on a dialog that was never shown, since grab() renders hidden widgets.
QRgb cellColor(WellArray *array, int row, int col)
{
    return array->grab().toImage().pixel(array->cellRect(row, col).center());
}

// Acts on the colour dialog once it runs modally, as a user would; a dialog
// the action failed to end is rejected after a while so that the test fails
// instead of hanging.
void whenModal(std::function<void(ColorDialog *, Parts &)> action)
{
    // Call this before getColor(), which does not return until the dialog ends. The action is
    // captured by value because it runs after this function has returned.
    TestHelpers::onModal(
        [action](QWidget *modal) {
            auto *dialog = static_cast<ColorDialog *>(modal);
            Parts parts(*dialog);
            action(dialog, parts);
        },
        "HX::Widgets::ColorDialog", -1);
}

// A dialog on screen together with its parts. A failed QVERIFY in the constructor would leave only
// the constructor, so the outcome is kept in exposed and each test checks it first.
struct ShownDialog
{
    explicit ShownDialog(const QColor &initial)
        : dialog(initial)
        , parts(dialog)
    {
        dialog.show();
        exposed = QTest::qWaitForWindowExposed(&dialog);
    }
    // Declared ahead of parts because members are built in this order and parts is collected from
    // the finished dialog.
    ColorDialog dialog;
    Parts parts;
    bool exposed = false;
};

// The room a widget leaves for its text, as the style lays it out.
QRect textRoom(QWidget *widget)
{
    // Each kind of widget gets its room from the style, which takes borders and padding of a style
    // sheet into account; a label falls through to its contents rectangle.
    if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(edit);
        // initFrom() fills in only what is common to all widgets, so the frame width is set by
        // hand. An edit without a frame takes none.
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                                            : 0;
        const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        // QLineEdit keeps two pixels on either side and one above and below.
        return contents.marginsRemoved(edit->textMargins()).adjusted(2, 1, -2, -1);
    }
    return widget->contentsRect();
}

// A caption as it shows: an access key's '&' takes no room.
QString shown(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
}

QString textOf(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return shown(label->text());
    if (auto *button = qobject_cast<QPushButton *>(widget))
        return shown(button->text());
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    return QString();
}

// Whether the whole widget shows, that is, no ancestor up to \a top cuts it.
bool wholeWithin(QWidget *widget, QWidget *top)
{
    // Climbs one parent at a time, comparing geometry() with the parent's rect(), both in the
    // parent's coordinates. The widget must lie below top, or the climb would run out of parents.
    for (QWidget *w = widget; w != top; w = w->parentWidget()) {
        if (!w->parentWidget()->rect().contains(w->geometry()))
            return false;
    }
    return true;
}
// Every caption, number and button text fits the room its widget gives it,
// and every such widget shows whole inside the dialog.
void verifyTextsFit(ColorDialog &dialog)
{
    // Counts the texts measured. Without the fixed total at the end, a widget that is hidden,
    // empty or no longer found would drop out of the check unnoticed.
    int checked = 0;
    // The search is recursive and so reaches the line edits inside the spin boxes.
    for (QWidget *widget : dialog.findChildren<QWidget *>()) {
        const QString text = textOf(widget);
        if (!widget->isVisible() || text.isEmpty())
            continue;
        ++checked;
        const QString name = QStringLiteral("%1 \"%2\"").arg(QLatin1String(widget->metaObject()->className()), text);
        // Taken from the widget itself, so a font set by a theme or scaled for the screen is the
        // one measured.
        const QFontMetrics metrics = widget->fontMetrics();
        const QRect room = textRoom(widget);
        QVERIFY2(metrics.horizontalAdvance(text) <= room.width(), qPrintable(QStringLiteral("%1 is %2 wide in %3")
                                                                                 .arg(name)
                                                                                 .arg(metrics.horizontalAdvance(text))
                                                                                 .arg(room.width())));
        QVERIFY2(
            metrics.height() <= room.height(),
            qPrintable(QStringLiteral("%1 is %2 high in %3").arg(name).arg(metrics.height()).arg(room.height())));
        QVERIFY2(wholeWithin(widget, &dialog), qPrintable(name + QStringLiteral(" is cut by its parent")));
    }
    // The title, two captions, seven panel captions, six numbers, the HTML
    // field and three buttons.
    QCOMPARE(checked, 20);
}

// Every argument list QColorDialog::getColor() takes compiles with ours, to
// the same result type: a port swaps the class name only.
template<typename... Args>
constexpr bool getColorTakes()
{
    return std::is_same<decltype(QColorDialog::getColor(std::declval<Args>()...)), QColor>::value
           && std::is_same<decltype(ColorDialog::getColor(std::declval<Args>()...)), QColor>::value;
}
static_assert(getColorTakes<>(), "getColor()");
static_assert(getColorTakes<QColor>(), "getColor(initial)");
static_assert(getColorTakes<Qt::GlobalColor>(), "getColor(Qt::red)");
static_assert(getColorTakes<QColor, QWidget *>(), "getColor(initial, parent)");
static_assert(getColorTakes<QColor, std::nullptr_t>(), "getColor(initial, nullptr)");
static_assert(getColorTakes<QColor, QWidget *, QString>(), "getColor(initial, parent, title)");
static_assert(getColorTakes<QColor, QWidget *, const char *>(), "getColor(initial, parent, \"title\")");
static_assert(getColorTakes<QColor, QWidget *, QString, QColorDialog::ColorDialogOption>(),
              "getColor(initial, parent, title, option)");
static_assert(getColorTakes<QColor, QWidget *, QString, QColorDialog::ColorDialogOptions>(),
              "getColor(initial, parent, title, options)");

// What a user sees of a running colour dialog, Qt's or ours, and how it ended.
struct Seen
{
    QString title;
    int visibleNumberFields = 0;
    bool okShown = false;
    bool returnEnded = false;
    QColor result;
};

QSpinBox *alphaField(QWidget *dialog)
{
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->text().contains(QLatin1String("lpha")))
            return qobject_cast<QSpinBox *>(label->buddy());
    }
    return nullptr;
}

// Runs \a getColor with the modal dialog of class \a className watched:
// \a alpha, when not negative, goes into the alpha field, then the user
// presses OK when \a okText shows, otherwise Return and, if the dialog
// stays, Escape.
Seen runGetColor(const char *className, const QString &okText, int alpha, const std::function<QColor()> &getColor)
{
    Seen seen;
    TestHelpers::onModal(
        [&](QWidget *dialog) {
            // Ours shows its title in its own title bar.
            auto *frameless = qobject_cast<FramelessDialog *>(dialog);
            seen.title = frameless ? frameless->windowTitle() : dialog->windowTitle();
            for (QSpinBox *box : dialog->findChildren<QSpinBox *>())
                seen.visibleNumberFields += box->isVisible();
            QPushButton *ok = nullptr;
            for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
                if (button->text() == okText && button->isVisible())
                    ok = button;
            }
            seen.okShown = ok;
            if (alpha >= 0) {
                if (QSpinBox *field = alphaField(dialog))
                    field->setValue(alpha);
            }
            if (ok) {
                QTest::mouseClick(ok, Qt::LeftButton);
                return;
            }
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
            QTest::keyClick(focus, Qt::Key_Return);
            seen.returnEnded = !dialog->isVisible();
            if (dialog->isVisible())
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
        },
        className, -1);
    seen.result = getColor();
    return seen;
}

// What a screen reader calls a widget.
QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The widget the user is in: a spin box for the line edit inside it.
QWidget *focused()
{
    QWidget *focus = QApplication::focusWidget();
    if (focus && qobject_cast<QAbstractSpinBox *>(focus->parentWidget()))
        return focus->parentWidget();
    return focus;
}

// The names of the widgets Tab visits from the one that has the focus,
// until it comes back to it.
QStringList tabOrder()
{
    QStringList names;
    QWidget *start = focused();
    for (int i = 0; i < 40 && start; ++i) {
        names << accessibleName(focused());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (focused() == start)
            break;
    }
    return names;
}

// A dialog shown and active, so that keys and shortcuts reach it.
bool showActive(QWidget *dialog)
{
    dialog->show();
    QApplication::setActiveWindow(dialog);
    return QTest::qWaitForWindowActive(dialog);
}

// Alt and the access key of \a text, typed into \a window; QTest's
// keyClick() takes Latin letters only.
void altKey(QWidget *window, const QString &text);

int keyOf(const QKeySequence &sequence)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return sequence.isEmpty() ? 0 : int(sequence[0].key());
#else
    return sequence.isEmpty() ? 0 : sequence[0] & ~int(Qt::KeyboardModifierMask);
#endif
}

void altKey(QWidget *window, const QString &text)
{
    const int key = keyOf(QKeySequence::mnemonic(text));
    const QString letter = QString(QChar(key)).toLower();
    QTest::sendKeyEvent(QTest::Press, window, Qt::Key(key), letter, Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, window, Qt::Key(key), letter, Qt::AltModifier);
}

// Sets the style sheet of the whole application for one scope and clears it again even when a
// failed check returns early. It goes back to no sheet rather than to the previous one, so guards
// do not nest. Create it before the dialog, so that the dialog is built and destroyed under the
// theme.
class StyleSheetGuard
{
public:
    explicit StyleSheetGuard(const QString &sheet) { qApp->setStyleSheet(sheet); }
    ~StyleSheetGuard() { qApp->setStyleSheet(QString()); }
    Q_DISABLE_COPY(StyleSheetGuard)
};

} // namespace

class tst_ColorDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void builtAsAUserSeesIt();
    void noTextIsCut_data();
    void noTextIsCut();
    void growsWhenTheFrameTakesMoreRoom();
    void basicCellsPaintTheirColours_data();
    void basicCellsPaintTheirColours();
    void getColorResult_data();
    void getColorResult();
    void getColorTakesTitleAndOptions_data();
    void getColorTakesTitleAndOptions();
    void optionsOnAnInstance();
    void keyboardStartsAtTheBasicTable();
    void tabFollowsTheLayout();
    void accessKeys_data();
    void accessKeys();
    void screenReaderNames_data();
    void screenReaderNames();
    void cellsReadAsTheirColours_data();
    void cellsReadAsTheirColours();
    void basicCellMovesEverythingWithoutEchoes_data();
    void basicCellMovesEverythingWithoutEchoes();
    void arrowKeysWalkTheBasicCells();
    void positionsOutsideTheGridsAreIgnored();
    void htmlEditMovesPickersWithoutEchoes();
    void pickerMovesStripAndPanel();
    void stripMovesPanelOnly();
    void droppedColourMovesEverything();
    void storeFileForAllWhite();
    void storeRoundTrip();
    void storeReading_data();
    void storeReading();
    void storeWrittenOnlyWhenChanged();
    void failedWriteKeepsTheOldFile();
    void defaultPlace_data();
    void defaultPlace();
    void installedApplicationKeepsItsColours();
    void addWithoutSelectionStartsAtFirstCell();
    void addWrapsAfterSixteenthCell();
    void customCellLoadsItsColour();
    void storeFollowsTheConfiguredPath();
    void unwritableStoreIsReported();
    void moveNextPosFollowsTableOrder();
    void currentColorProperty();
    void captionsReadOnTheBodyWithoutTheme();
    void titleNamesTheNativeWindowAsQColorDialogDoes();
    void buttonsSharePicturesAcrossDialogs_data();
    void buttonsSharePicturesAcrossDialogs();
};

// Each data row starts without a store at the default place. The static result starts out valid,
// so a cancelled dialog has to clear it for getColorResult() to pass.
void tst_ColorDialog::init()
{
    QFile::remove(storePath());
    ColorDialog::m_selectedColor = QColor(1, 2, 3);
}

// The path is reset first: storePath() follows it, and in the other order the default store could
// be left behind for the next test.
void tst_ColorDialog::cleanup()
{
    ColorDialog::setCustomColorsFilePath(QString());
    QFile::remove(storePath());
}

void tst_ColorDialog::builtAsAUserSeesIt()
{
    ShownDialog shown(QColor(Qt::red));
    QVERIFY(shown.exposed);
    ColorDialog &dialog = shown.dialog;
    const Parts &parts = shown.parts;
    QVERIFY(parts.complete());

    QCOMPARE(dialog.windowTitle(), QStringLiteral("颜色编辑器"));
    QCOMPARE(dialog.property("isColorEditDialog").toBool(), true);
    // The dialog's and the panel's sizes are where they start; the panel
    // grows to hold its numbers and HTML field whole (see noTextIsCut).
    QVERIFY(dialog.width() >= 630 && dialog.height() >= 525);
    QCOMPARE(parts.basic->size(), QSize(280, 185));
    QCOMPARE(parts.custom->size(), QSize(280, 60));
    QCOMPARE(parts.picker->size(), QSize(233, 233));
    QCOMPARE(parts.strip->size(), QSize(40, 233));
    QCOMPARE(parts.panel->height(), qMax(122, parts.panel->minimumSizeHint().height()));

    auto *bar = dialog.findChild<TitleBar *>();
    QVERIFY(bar->height() >= 32);
    QVERIFY(!bar->isTitleButtonVisible(0));
    QVERIFY(!bar->isTitleButtonVisible(1));
    QVERIFY(!bar->isTitleButtonVisible(2));
    QVERIFY(bar->isTitleButtonVisible(4));

    QVERIFY(parts.add->isVisible());
    // 148 wide at least: with its access key the caption needs more under
    // Qt 5's default font (see noTextIsCut).
    QVERIFY(parts.add->width() >= 148);
    QCOMPARE(parts.add->height(), 30);
    QCOMPARE(parts.ok->size(), QSize(70, 30));
    QCOMPARE(parts.add->property("class").toString(), QStringLiteral("Active"));
    QCOMPARE(parts.ok->property("class").toString(), QStringLiteral("Active"));
    QCOMPARE(parts.cancel->property("class").toString(), QStringLiteral("NoActive"));
    // Add, OK, Cancel from left to right at the bar's right end.
    QVERIFY(parts.add->x() < parts.ok->x());
    QVERIFY(parts.ok->x() < parts.cancel->x());
    QVERIFY(parts.ok->isDefault());

    // Nothing is current or selected in the grids until the user acts.
    QCOMPARE(parts.basic->currentRow(), -1);
    QCOMPARE(parts.basic->selectedRow(), -1);
    QCOMPARE(parts.custom->currentRow(), -1);
    QCOMPARE(parts.custom->selectedRow(), -1);
}

// Run by CTest also at QT_SCALE_FACTOR 1.5 and 2 and with 192-dpi fonts.
void tst_ColorDialog::noTextIsCut_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("no theme") << QString();
    QTest::newRow("light") << QStringLiteral("light");
    QTest::newRow("dark") << QStringLiteral("dark");
}

void tst_ColorDialog::noTextIsCut()
{
    QFETCH(QString, theme);
    const StyleSheetGuard guard(
        theme.isEmpty() ? QString() : QssLoader::load(QStringLiteral(":/hxwidgets/themes/%1.qss").arg(theme)));
    // A theme that failed to load would leave the sheet empty, and the row would quietly repeat
    // the one without a theme.
    QVERIFY(theme.isEmpty() || !qApp->styleSheet().isEmpty());
    // Three digits in every box.
    ShownDialog shown(QColor::fromHsv(300, 200, 200));
    QVERIFY(shown.exposed);
    ColorDialog &dialog = shown.dialog;
    // The dialog grows from its sizes, never shrinks below them.
    QVERIFY(dialog.width() >= 630 && dialog.height() >= 525);

    // This comes last because a failed check inside it ends the helper, not the test.
    verifyTextsFit(dialog);
}

void tst_ColorDialog::growsWhenTheFrameTakesMoreRoom()
{
    // Built while no compositor runs, the dialog has the solid border's
    // narrow margins; the shadow's wider ones must not squeeze the content.
    Platform *platform = Platform::instance();
    platform->setCompositing(false);
    struct Restore
    {
        ~Restore() { Platform::instance()->setCompositing(true); }
    } restore;
    ShownDialog shown(QColor::fromHsv(300, 200, 200));
    QVERIFY(shown.exposed);
    ColorDialog &dialog = shown.dialog;
    QCOMPARE(dialog.getMainLayout()->contentsMargins(), QMargins(1, 1, 1, 1));
    platform->setCompositing(true);
    QCOMPARE(dialog.getMainLayout()->contentsMargins(), QMargins(10, 10, 10, 10));
    QTRY_VERIFY(dialog.width() >= dialog.getMainLayout()->totalMinimumSize().width()
                && dialog.height() >= dialog.getMainLayout()->totalMinimumSize().height());
    // The children take their new places once the layout has run.
    QApplication::processEvents();
    verifyTextsFit(dialog);
}

// Samples of the six by eight table, among them its first cell (0, 0) and its last (5, 7), so
// swapped rows and columns would be noticed.
void tst_ColorDialog::basicCellsPaintTheirColours_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QRgb>("rgb");

    QTest::newRow("black") << 0 << 0 << qRgb(0, 0, 0);
    QTest::newRow("white") << 5 << 7 << qRgb(255, 255, 255);
    QTest::newRow("yellow") << 3 << 7 << qRgb(255, 255, 0);
    QTest::newRow("blue 127") << 1 << 0 << qRgb(0, 0, 127);
    QTest::newRow("dark red") << 3 << 0 << qRgb(85, 0, 0);
    QTest::newRow("purple") << 2 << 1 << qRgb(170, 0, 255);
    QTest::newRow("green 85") << 0 << 2 << qRgb(0, 85, 0);
    QTest::newRow("orange") << 3 << 5 << qRgb(255, 170, 0);
}

void tst_ColorDialog::basicCellsPaintTheirColours()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QRgb, rgb);

    // Not shown: the cell is read through grab(), which paints hidden widgets.
    ColorDialog dialog(Qt::white);
    Parts parts(dialog);
    QCOMPARE(cellColor(parts.basic, row, col), rgb);
}

// Only the user's own OK or Enter yields a colour. When the application calls accept(), ends the
// dialog with another code or hides it, the result is invalid, just as after Cancel.
void tst_ColorDialog::getColorResult_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("valid");

    QTest::newRow("OK button") << QStringLiteral("ok") << true;
    QTest::newRow("Enter") << QStringLiteral("enter") << true;
    QTest::newRow("Cancel button") << QStringLiteral("cancel") << false;
    QTest::newRow("close button") << QStringLiteral("close") << false;
    QTest::newRow("Escape") << QStringLiteral("escape") << false;
    QTest::newRow("application accepts") << QStringLiteral("accept") << false;
    QTest::newRow("application ends with its own code") << QStringLiteral("done") << false;
    QTest::newRow("application hides it") << QStringLiteral("hide") << false;
}

void tst_ColorDialog::getColorResult()
{
    QFETCH(QString, how);
    QFETCH(bool, valid);

    bool acted = false;
    // The action is set up first and runs inside getColor(). Capturing by reference works because
    // these variables are still alive while that call blocks.
    whenModal([&](ColorDialog *dialog, Parts &parts) {
        acted = true;
        // Keys go to the widget that has the focus, as from a real keyboard, and to the dialog
        // itself if none has it.
        QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
        if (how == QLatin1String("ok"))
            QTest::mouseClick(parts.ok, Qt::LeftButton);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(focus, Qt::Key_Return);
        else if (how == QLatin1String("cancel"))
            QTest::mouseClick(parts.cancel, Qt::LeftButton);
        else if (how == QLatin1String("close"))
            QTest::mouseClick(parts.close, Qt::LeftButton);
        else if (how == QLatin1String("accept"))
            dialog->accept();
        else if (how == QLatin1String("done"))
            dialog->done(2);
        else if (how == QLatin1String("hide"))
            dialog->hide();
        else
            QTest::keyClick(focus, Qt::Key_Escape);
    });

    // Semi-transparent on purpose: the result comes back opaque.
    const QColor result = ColorDialog::getColor(QColor(10, 200, 30, 100), nullptr);
    // Shows that the action ran, so the result comes from what it did and not from a dialog that
    // ended some other way.
    QVERIFY(acted);
    QCOMPARE(result.isValid(), valid);
    // The static copy has to agree with the returned colour; init() made it valid, so an invalid
    // one was set during this call.
    QCOMPARE(ColorDialog::m_selectedColor.isValid(), valid);
    if (valid)
        QCOMPARE(result.rgba(), qRgba(10, 200, 30, 255));
    // Whatever the result, the store is written when the dialog goes.
    QCOMPARE(readStore(), storedList(withWhite({})));
}

void tst_ColorDialog::getColorTakesTitleAndOptions_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("optionBits");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<int>("numberFields");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<QColor>("result");

    const QColor initial(10, 200, 30, 100);
    using O = QColorDialog;
    QTest::newRow("title") << QStringLiteral("Text colour") << 0 << -1 << 6 << true << QColor(10, 200, 30);
    QTest::newRow("no native dialog") << "Text colour" << int(O::DontUseNativeDialog) << -1 << 6 << true
                                      << QColor(10, 200, 30);
    QTest::newRow("alpha kept") << "Fill" << int(O::ShowAlphaChannel) << -1 << 7 << true << initial;
    QTest::newRow("alpha set by the user")
        << "Fill" << int(O::ShowAlphaChannel | O::DontUseNativeDialog) << 50 << 7 << true << QColor(10, 200, 30, 50);
    // Without buttons Return ends nothing, and Escape gives no colour.
    QTest::newRow("no buttons") << "Watch" << int(O::NoButtons) << -1 << 6 << false << QColor();
    QTest::newRow("no buttons, alpha") << "Watch" << int(O::NoButtons | O::ShowAlphaChannel) << 50 << 7 << false
                                       << QColor();
}

// The same call on QColorDialog and on ours, the same answers.
void tst_ColorDialog::getColorTakesTitleAndOptions()
{
    QFETCH(QString, title);
    QFETCH(int, optionBits);
    const QColorDialog::ColorDialogOptions options(optionBits);
    QFETCH(int, alpha);
    QFETCH(int, numberFields);
    QFETCH(bool, buttons);
    QFETCH(QColor, result);

    const QColor initial(10, 200, 30, 100);
    // Offscreen Qt has no native dialog: both run their widgets.
    const Seen qt = runGetColor("QColorDialog", QStringLiteral("OK"), alpha,
                                [&] { return QColorDialog::getColor(initial, nullptr, title, options); });
    const Seen ours = runGetColor("HX::Widgets::ColorDialog", QStringLiteral("确定"), alpha,
                                  [&] { return ColorDialog::getColor(initial, nullptr, title, options); });
    for (const Seen *seen : {&qt, &ours}) {
        const char *who = seen == &qt ? "QColorDialog" : "ColorDialog";
        QVERIFY2(seen->title == title, who);
        QVERIFY2(seen->visibleNumberFields == numberFields, who);
        QVERIFY2(seen->okShown == buttons, who);
        QVERIFY2(!seen->returnEnded, who);
        QVERIFY2(seen->result.isValid() == result.isValid(), who);
        if (result.isValid())
            QVERIFY2(
                seen->result.rgba() == result.rgba(),
                qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(who), seen->result.name(QColor::HexArgb))));
    }
    QCOMPARE(ColorDialog::m_selectedColor.isValid(), result.isValid());
}

// The options work on a dialog the application runs itself, and can be taken
// back.
void tst_ColorDialog::optionsOnAnInstance()
{
    ShownDialog shown(QColor(12, 34, 56));
    QVERIFY(shown.exposed);
    ColorDialog &dialog = shown.dialog;
    QSpinBox *alpha = alphaField(&dialog);
    QVERIFY(alpha);
    QCOMPARE(dialog.options(), QColorDialog::ColorDialogOptions());
    QVERIFY(!alpha->isVisible());

    dialog.setOption(QColorDialog::ShowAlphaChannel);
    QVERIFY(dialog.testOption(QColorDialog::ShowAlphaChannel));
    QVERIFY(alpha->isVisible());
    QCOMPARE(dialog.currentColor(), QColor(12, 34, 56, 255));
    QSignalSpy changed(&dialog, &ColorDialog::currentColorChanged);
    alpha->setValue(40);
    QCOMPARE(dialog.currentColor(), QColor(12, 34, 56, 40));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(12, 34, 56, 40));
    dialog.setCurrentColor(QColor(1, 2, 3, 4));
    QCOMPARE(alpha->value(), 4);
    // A cell's colour keeps the alpha the user chose.
    clickCell(shown.parts.basic, 0, 0);
    QCOMPARE(dialog.currentColor(), QColor(0, 0, 0, 4));

    dialog.setOption(QColorDialog::ShowAlphaChannel, false);
    QVERIFY(!alpha->isVisible());
    QCOMPARE(dialog.currentColor(), QColor(0, 0, 0, 255));

    dialog.setOptions(QColorDialog::NoButtons);
    QVERIFY(!shown.parts.ok->isVisible());
    QVERIFY(!shown.parts.cancel->isVisible());
    QVERIFY(!shown.parts.ok->isDefault());
    QVERIFY(shown.parts.add->isVisible());
    dialog.setOptions(QColorDialog::ColorDialogOptions());
    QVERIFY(shown.parts.ok->isVisible());
    QVERIFY(shown.parts.cancel->isVisible());
    QVERIFY(shown.parts.ok->isDefault());
}

// Both dialogs open with the focus in the basic table; the arrows move in it
// and Space picks the cell, with no mouse.
void tst_ColorDialog::keyboardStartsAtTheBasicTable()
{
    QColorDialog qt(QColor(12, 34, 56));
    QVERIFY(showActive(&qt));
    QCOMPARE(accessibleName(focused()), QStringLiteral("Basic colors"));
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Space})
        QTest::keyClick(QApplication::focusWidget(), key);
    QVERIFY(qt.currentColor() != QColor(12, 34, 56));
    qt.hide();

    ShownDialog shown(QColor(12, 34, 56));
    QVERIFY(showActive(&shown.dialog));
    QCOMPARE(focused(), shown.parts.basic);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(shown.parts.basic->currentRow(), 1);
    QCOMPARE(shown.parts.basic->currentColumn(), 1);
    QCOMPARE(shown.dialog.currentColor().rgb(), cellColor(shown.parts.basic, 1, 1));
    // Space picks the cell's colour again after the panel was edited.
    shown.dialog.setCurrentColor(QColor(12, 34, 56));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(shown.dialog.currentColor().rgb(), cellColor(shown.parts.basic, 1, 1));
    QCOMPARE(shown.parts.basic->selectedRow(), 1);
    // Return still ends the dialog with OK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!shown.dialog.isVisible());
    QCOMPARE(shown.dialog.result(), int(QDialog::Accepted));
}

// Tab goes through the controls as they are laid out, Qt's and ours.
void tst_ColorDialog::tabFollowsTheLayout()
{
    QColorDialog qt(QColor(12, 34, 56));
    QVERIFY(showActive(&qt));
    QCOMPARE(tabOrder(), QStringList({"Basic colors", "Pick Screen Color", "Custom colors", "Add to Custom Colors",
                                      "Hue:", "Sat:", "Val:", "Red:", "Green:", "Blue:", "HTML:", "OK", "Cancel"}));
    qt.hide();

    // Ours: the two tables on the left, the panel on the right (its fields
    // down each column), then the bottom bar from left to right.
    ShownDialog shown(QColor(12, 34, 56));
    QVERIFY(showActive(&shown.dialog));
    const QStringList forward = {QString::fromUtf8("基本颜色"), QString::fromUtf8("自定义颜色"),
                                 QString::fromUtf8("色调:"),    QString::fromUtf8("饱和度:"),
                                 QString::fromUtf8("灰度:"),    QString::fromUtf8("红:"),
                                 QString::fromUtf8("绿:"),      QString::fromUtf8("蓝:"),
                                 QStringLiteral("HTML:"),       QString::fromUtf8("添加到自定义颜色"),
                                 QString::fromUtf8("确定"),     QString::fromUtf8("取消")};
    QCOMPARE(tabOrder(), forward);
    // Shift+Tab walks back the same way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(accessibleName(focused()), forward.last());
}

void tst_ColorDialog::accessKeys_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("keys");
    // Qt's: nine captions (alpha hidden), Pick Screen Color and Add.
    QTest::newRow("QColorDialog") << QStringLiteral("qt") << 11;
    // Ours: nine captions and Add.
    QTest::newRow("as written") << QString() << 10;
    for (const QString &name : TranslationLoader::availableLocales())
        QTest::newRow(qPrintable(name)) << name << 10;
}

// Every caption of the dialog has an access key of its own, in every
// language: Alt and the key move the focus to its field; Add's clicks it.
void tst_ColorDialog::accessKeys()
{
    QFETCH(QString, language);
    QFETCH(int, keys);
    const auto restore = qScopeGuard([] { TranslationLoader::remove(); });
    std::unique_ptr<QDialog> dialog;
    if (language == QLatin1String("qt")) {
        dialog.reset(new QColorDialog(QColor(12, 34, 56)));
    } else {
        if (!language.isEmpty())
            QVERIFY(TranslationLoader::install(QLocale(language)));
        else
            TranslationLoader::remove();
        dialog.reset(new ColorDialog(QColor(12, 34, 56)));
    }
    QVERIFY(showActive(dialog.get()));

    QMap<int, QString> taken;
    auto take = [&](const QString &text) {
        const int key = keyOf(QKeySequence::mnemonic(text));
        QVERIFY2(key, qPrintable(text + QStringLiteral(" has no access key")));
        QVERIFY2(!taken.contains(key), qPrintable(text + QStringLiteral(" takes the key of ") + taken.value(key)));
        taken.insert(key, text);
    };
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (!label->isVisible() || !label->buddy())
            continue;
        take(label->text());
        altKey(dialog.get(), label->text());
        QVERIFY2(focused() == label->buddy(), qPrintable(label->text()));
    }
    for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
        if (!button->isVisible() || QKeySequence::mnemonic(button->text()).isEmpty())
            continue;
        take(button->text());
        // Qt's Pick Screen Color would grab the pointer.
        if (language == QLatin1String("qt"))
            continue;
        QSignalSpy clicked(button, &QPushButton::clicked);
        altKey(dialog.get(), button->text());
        QTRY_COMPARE(clicked.count(), 1);
    }
    QCOMPARE(taken.size(), keys);
}

void tst_ColorDialog::screenReaderNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("as written") << QString()
                                << QStringList{QString::fromUtf8("基本颜色"), QString::fromUtf8("自定义颜色"),
                                               QString::fromUtf8("色调:"),    QString::fromUtf8("饱和度:"),
                                               QString::fromUtf8("灰度:"),    QString::fromUtf8("红:"),
                                               QString::fromUtf8("绿:"),      QString::fromUtf8("蓝:"),
                                               QStringLiteral("HTML:")};
    // In English, the names of QColorDialog's tables and fields.
    QTest::newRow("en") << QStringLiteral("en") << QStringList();
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringList{"Grundfarben",
                                       "Eigene Farben",
                                       "Farbton:",
                                       QString::fromUtf8("Sättigung:"),
                                       "Hellwert:",
                                       "Rot:",
                                       QString::fromUtf8("Grün:"),
                                       "Blau:",
                                       "HTML:"};
}

// The two tables and the six number fields and the HTML field are named,
// without the captions' access keys.
void tst_ColorDialog::screenReaderNames()
{
    QFETCH(QString, language);
    QFETCH(QStringList, names);
    const auto restore = qScopeGuard([] { TranslationLoader::remove(); });

    // The tables (the widgets with a caption above them), then the fields
    // of the panel, as the captions' buddies give them.
    auto namesOf = [](QWidget *dialog) {
        QStringList tables, fields;
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            if (!label->isVisible() || !label->buddy())
                continue;
            const QString name = accessibleName(label->buddy());
            (qobject_cast<QAbstractSpinBox *>(label->buddy()) || qobject_cast<QLineEdit *>(label->buddy()) ? fields
                                                                                                           : tables)
                << name;
        }
        return tables + fields;
    };
    if (names.isEmpty()) {
        QColorDialog qt;
        qt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&qt));
        names = namesOf(&qt);
        QCOMPARE(names.size(), 9);
    }
    if (!language.isEmpty())
        QVERIFY(TranslationLoader::install(QLocale(language)));
    ShownDialog shown(QColor(12, 34, 56));
    QVERIFY(shown.exposed);
    QCOMPARE(namesOf(&shown.dialog), names);
}

void tst_ColorDialog::cellsReadAsTheirColours_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yellow");
    QTest::addColumn<QString>("custom");
    QTest::newRow("as written") << QString() << QString::fromUtf8("红 255，绿 255，蓝 0")
                                << QString::fromUtf8("红 12，绿 34，蓝 56");
    QTest::newRow("en") << QStringLiteral("en") << "Red 255, green 255, blue 0"
                        << "Red 12, green 34, blue 56";
    QTest::newRow("de") << QStringLiteral("de") << QString::fromUtf8("Rot 255, Grün 255, Blau 0")
                        << QString::fromUtf8("Rot 12, Grün 34, Blau 56");
}

// QColorDialog's tables have no children for a screen reader; ours read
// each cell as its colour, also a custom cell just filled.
void tst_ColorDialog::cellsReadAsTheirColours()
{
    QFETCH(QString, language);
    QFETCH(QString, yellow);
    QFETCH(QString, custom);
    const auto restore = qScopeGuard([] { TranslationLoader::remove(); });
    if (!language.isEmpty())
        QVERIFY(TranslationLoader::install(QLocale(language)));
    ShownDialog shown(QColor(12, 34, 56));
    QVERIFY(shown.exposed);
    QAccessibleInterface *basic = QAccessible::queryAccessibleInterface(shown.parts.basic);
    QAccessibleInterface *customs = QAccessible::queryAccessibleInterface(shown.parts.custom);
    QCOMPARE(basic->childCount(), 48);
    QCOMPARE(customs->childCount(), 16);
    // Cell (3, 7), row by row.
    QCOMPARE(basic->child(3 * 8 + 7)->text(QAccessible::Name), yellow);
    // The add button by its name, which the catalogue translated.
    QPushButton *add = nullptr;
    for (QPushButton *button : shown.dialog.findChildren<QPushButton *>()) {
        if (button->accessibleName() == QCoreApplication::translate("HX::Widgets::ColorDialog", "添加到自定义颜色"))
            add = button;
    }
    QVERIFY(add);
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(customs->child(0)->text(QAccessible::Name), custom);
}

// Black is the grey among the rows, with no hue of its own; the others mix the channels
// differently, so a swapped pair would show.
void tst_ColorDialog::basicCellMovesEverythingWithoutEchoes_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QRgb>("rgb");

    QTest::newRow("black") << 0 << 0 << qRgb(0, 0, 0);
    QTest::newRow("yellow") << 3 << 7 << qRgb(255, 255, 0);
    QTest::newRow("purple") << 2 << 1 << qRgb(170, 0, 255);
    QTest::newRow("olive") << 1 << 5 << qRgb(170, 170, 127);
    QTest::newRow("spring green") << 1 << 6 << qRgb(0, 255, 127);
}

void tst_ColorDialog::basicCellMovesEverythingWithoutEchoes()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QRgb, rgb);

    // The starting colour is none of the rows' colours, so each click is a change.
    ShownDialog shown(QColor(12, 34, 56));
    QVERIFY(shown.exposed);
    const Parts &parts = shown.parts;
    const QPoint markerBefore = parts.picker->markerPoint();
    // The spies are attached once the dialog is up, so they count only what the click causes.
    QSignalSpy pickerCol(parts.picker, &ColorPicker::newCol);
    QSignalSpy stripHsv(parts.strip, &ColorLuminancePicker::newHsv);
    QSignalSpy panelCol(parts.panel, &ColorShower::newCol);

    clickCell(parts.basic, row, col);

    const QColor color(rgb);
    // For black QColor's hue is -1. The picker needs a place on its field and holds 0, while the
    // strip, checked below, keeps the -1.
    QCOMPARE(parts.picker->hue(), qMax(color.hue(), 0));
    QCOMPARE(parts.picker->saturation(), color.saturation());
    QVERIFY(parts.picker->markerPoint() != markerBefore);
    QCOMPARE(parts.strip->value(), color.value());
    QCOMPARE(parts.strip->hue(), color.hue());
    QCOMPARE(parts.strip->saturation(), color.saturation());
    QCOMPARE(parts.numbers(), numbersOf(rgb));
    QCOMPARE(parts.html->text(), color.name());
    QCOMPARE(parts.panel->currentRgb(), rgb);

    // Parts that are set by the dialog must stay silent. An echo would send the colour round again
    // through whole-number HSV, which does not hit each RGB value exactly.
    QCOMPARE(pickerCol.count(), 0);
    QCOMPARE(stripHsv.count(), 0);
    QCOMPARE(panelCol.count(), 0);
}

// Walks from (2, 3) right to (2, 4) and down to (3, 4); each step takes over the cell's colour
// without Enter or a click.
void tst_ColorDialog::arrowKeysWalkTheBasicCells()
{
    ShownDialog shown(QColor(12, 34, 56));
    QVERIFY(shown.exposed);
    const Parts &parts = shown.parts;
    clickCell(parts.basic, 2, 3);
    QCOMPARE(parts.panel->currentRgb(), qRgb(170, 85, 255));

    QTest::keyClick(parts.basic, Qt::Key_Right);
    QCOMPARE(parts.panel->currentRgb(), qRgb(0, 170, 255));
    QTest::keyClick(parts.basic, Qt::Key_Down);
    QCOMPARE(parts.panel->currentRgb(), qRgb(85, 170, 0));
    QCOMPARE(parts.numbers(), numbersOf(qRgb(85, 170, 0)));
    // The value is the largest channel: 170 of (85, 170, 0).
    QCOMPARE(parts.strip->value(), 170);
}

void tst_ColorDialog::positionsOutsideTheGridsAreIgnored()
{
    // The mirrored grids pack without horizontal gaps and leave an empty
    // strip on the right; a press there clears the current cell.
    ColorDialog dialog(QColor(12, 34, 56));
    // Mirrored before the dialog is shown, so its first layout already runs from right to left.
    dialog.setLayoutDirection(Qt::RightToLeft);
    Parts parts(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // In the mirrored grid the last column is on the left, so x = 10 falls into column 7.
    QTest::mouseClick(parts.basic, Qt::LeftButton, {}, QPoint(10, 140));
    QCOMPARE(parts.basic->currentColumn(), 7);
    QCOMPARE(parts.panel->currentRgb(), qRgb(255, 255, 127));

    QSignalSpy current(parts.basic, &WellArray::currentChanged);
    // x = 260 lies in the empty strip. The array signals once that no cell is current, and the
    // panel keeps its colour.
    QTest::mouseClick(parts.basic, Qt::LeftButton, {}, QPoint(260, 140));
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.last(), QVariantList({-1, -1}));
    QCOMPARE(parts.panel->currentRgb(), qRgb(255, 255, 127));

    QTest::mouseClick(parts.custom, Qt::LeftButton, {}, QPoint(260, 10));
    // Emitted by hand, since a click cannot produce these positions: (5, 9) is outside the two by
    // eight grid and row 6 is one past the six basic rows. The dialog has to check them itself
    // before it looks up a colour.
    emit parts.custom->currentChanged(5, 9);
    emit parts.basic->currentChanged(6, 0);
    QCOMPARE(parts.panel->currentRgb(), qRgb(255, 255, 127));

    // Adding with the selection cleared by the stray press fills the first cell.
    QTest::mouseClick(parts.add, Qt::LeftButton);
    QCOMPARE(cellColor(parts.custom, 0, 0), qRgb(255, 255, 127));
}

void tst_ColorDialog::htmlEditMovesPickersWithoutEchoes()
{
    ShownDialog shown(QColor(12, 34, 56));
    QVERIFY(shown.exposed);
    const Parts &parts = shown.parts;
    QSignalSpy pickerCol(parts.picker, &ColorPicker::newCol);
    QSignalSpy stripHsv(parts.strip, &ColorLuminancePicker::newHsv);
    QSignalSpy panelCol(parts.panel, &ColorShower::newCol);

    // With the old text selected, the first typed character replaces it.
    parts.html->setFocus();
    parts.html->selectAll();
    // Sent key by key, so the field passes through unfinished text. QColor understands three
    // digits and six but not one, two, four or five, so two of the steps are colours.
    QTest::keyClicks(parts.html, QStringLiteral("#00ff00"));

    QCOMPARE(parts.picker->hue(), 120);
    QCOMPARE(parts.picker->saturation(), 255);
    QCOMPARE(parts.strip->value(), 255);
    QCOMPARE(parts.strip->hue(), 120);
    QCOMPARE(parts.numbers(), numbersOf(qRgb(0, 255, 0)));
    // "#00f" on the way is blue and applies too; nothing comes back.
    QCOMPARE(panelCol.count(), 2);
    QCOMPARE(pickerCol.count(), 0);
    QCOMPARE(stripHsv.count(), 0);
    // The field being typed in is not rewritten, which would disturb the cursor.
    QCOMPARE(parts.html->text(), QStringLiteral("#00ff00"));
}

void tst_ColorDialog::pickerMovesStripAndPanel()
{
    ShownDialog shown(QColor(12, 34, 56));
    QVERIFY(shown.exposed);
    const Parts &parts = shown.parts;
    // The field sets only hue and saturation; the value has to survive the click. For (12, 34, 56)
    // it is 56, the largest channel.
    const int value = parts.strip->value();
    QSignalSpy stripHsv(parts.strip, &ColorLuminancePicker::newHsv);
    QSignalSpy panelCol(parts.panel, &ColorShower::newCol);

    // 360 - 155 * 360 / 232 = 120, 255 - 50 * 255 / 232 = 201.
    QTest::mouseClick(parts.picker, Qt::LeftButton, {}, QPoint(155, 50));
    QCOMPARE(parts.picker->hue(), 120);
    QCOMPARE(parts.picker->saturation(), 201);
    // The strip passes the change on exactly once, joining the new hue and saturation with the
    // value it already had.
    QCOMPARE(stripHsv.count(), 1);
    QCOMPARE(stripHsv.last(), QVariantList({120, 201, value}));
    QCOMPARE(parts.strip->hue(), 120);
    const QRgb rgb = QColor::fromHsv(120, 201, value).rgb();
    QCOMPARE(parts.panel->currentRgb(), rgb);
    QCOMPARE(parts.numbers(), numbersOf(rgb));
    // The panel shows the colour but does not announce it, since the change did not start there.
    QCOMPARE(panelCol.count(), 0);
}

// The strip changes the value alone. The marker in the field stands for hue and saturation, so it
// must not move.
void tst_ColorDialog::stripMovesPanelOnly()
{
    ShownDialog shown(QColor::fromHsv(200, 100, 50));
    QVERIFY(shown.exposed);
    const Parts &parts = shown.parts;
    QSignalSpy pickerCol(parts.picker, &ColorPicker::newCol);
    QSignalSpy panelCol(parts.panel, &ColorShower::newCol);
    const QPoint marker = parts.picker->markerPoint();

    // Seven pixels from the top of the strip already gives the full value, 255.
    QTest::mouseClick(parts.strip, Qt::LeftButton, {}, QPoint(20, 7));
    QCOMPARE(parts.strip->value(), 255);
    const QRgb rgb = QColor::fromHsv(200, 100, 255).rgb();
    QCOMPARE(parts.panel->currentRgb(), rgb);
    QCOMPARE(parts.box("灰度:"), 255);
    QCOMPARE(parts.picker->markerPoint(), marker);
    QCOMPARE(pickerCol.count(), 0);
    QCOMPARE(panelCol.count(), 0);
}

void tst_ColorDialog::droppedColourMovesEverything()
{
    ShownDialog shown(QColor(12, 34, 56));
    QVERIFY(shown.exposed);
    const Parts &parts = shown.parts;
    auto *swatch = parts.panel->findChild<ColorShowLabel *>();
    QVERIFY(swatch);
    QSignalSpy pickerCol(parts.picker, &ColorPicker::newCol);
    QSignalSpy stripHsv(parts.strip, &ColorLuminancePicker::newHsv);

    // What the swatch announces after a drop of colour data.
    const QRgb rgb = qRgb(40, 160, 90);
    // Emitted directly in place of a real drag and drop; what is tested is how the dialog spreads
    // the colour.
    emit swatch->colorDropped(rgb);
    const QColor color(rgb);
    QCOMPARE(parts.picker->hue(), color.hue());
    QCOMPARE(parts.picker->saturation(), color.saturation());
    QCOMPARE(parts.strip->value(), color.value());
    QCOMPARE(parts.panel->currentRgb(), rgb);
    QCOMPARE(parts.numbers(), numbersOf(rgb));
    QCOMPARE(pickerCol.count(), 0);
    QCOMPARE(stripHsv.count(), 0);
}

// With no file present the store is written although no colour was changed. It must not appear
// while the dialog is still open, only when it is destroyed.
void tst_ColorDialog::storeFileForAllWhite()
{
    QVERIFY(!QFile::exists(storePath()));
    {
        ColorDialog dialog(Qt::red);
        QVERIFY(!QFile::exists(storePath()));
    }
    // Fifteen entries with a separator and one without make sixteen.
    const QByteArray expected = "[General]\ncustomColor=" + QByteArray("4294967295, ").repeated(15) + "4294967295\n";
    QCOMPARE(readStore(), expected);
}

// Follows two colours from the cells to the file and back. Entries are numbered column * 2 + row,
// so cell (1, 3) is entry 7 and the next add fills entry 8, cell (0, 4).
void tst_ColorDialog::storeRoundTrip()
{
    {
        ShownDialog shown(QColor(12, 34, 56));
        QVERIFY(shown.exposed);
        const Parts &parts = shown.parts;
        // Pick the slot first (which loads the slot's white), then the colour.
        clickCell(parts.custom, 1, 3);
        // Picking a basic colour leaves the custom selection where it was, so the add below still
        // fills (1, 3).
        clickCell(parts.basic, 3, 7);
        QTest::mouseClick(parts.add, Qt::LeftButton);
        parts.html->setFocus();
        parts.html->selectAll();
        QTest::keyClicks(parts.html, QStringLiteral("#123456"));
        QTest::mouseClick(parts.add, Qt::LeftButton);
        // Cells show the colours at once.
        QCOMPARE(cellColor(parts.custom, 1, 3), qRgb(255, 255, 0));
        QCOMPARE(cellColor(parts.custom, 0, 4), qRgb(0x12, 0x34, 0x56));
        // Cancel discards the chosen colour, not the custom cells: they are saved all the same.
        QTest::mouseClick(parts.cancel, Qt::LeftButton);
    }

    // Entry 7 (row 1, column 3) came from a cell, opaque; entry 8 from the
    // HTML edit, which leaves the alpha byte at 0.
    QStringList entries = withWhite({});
    entries[7] = QString::number(0xffffff00u);
    entries[8] = QString::number(0x00123456u);
    QCOMPARE(readStore(), storedList(entries));

    {
        ColorDialog dialog(Qt::white);
        Parts parts(dialog);
        QCOMPARE(cellColor(parts.custom, 1, 3), qRgb(255, 255, 0));
        // The entry was stored with an alpha byte of 0 and is still painted as a solid colour.
        QCOMPARE(cellColor(parts.custom, 0, 4), qRgb(0x12, 0x34, 0x56));
        QCOMPARE(cellColor(parts.custom, 0, 0), qRgb(255, 255, 255));
    }
    // This dialog changed nothing, so the same entries are still there.
    QCOMPARE(readStore(), storedList(entries));

    // Without the file the next dialog starts white and writes a new one.
    QVERIFY(QFile::remove(storePath()));
    {
        ColorDialog dialog(Qt::white);
        Parts parts(dialog);
        QCOMPARE(cellColor(parts.custom, 1, 3), qRgb(255, 255, 255));
    }
    QCOMPARE(readStore(), storedList(withWhite({})));
}

// Each row gives a file, the first cell it should paint, and the file expected after one add.
// Missing entries are filled with white, while entries that are no 32-bit number turn into 0,
// which paints black.
void tst_ColorDialog::storeReading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("written"); // after entry 0 was changed to 0xff010203
    QTest::addColumn<QRgb>("firstCell");

    const QString added = QString::number(0xff010203u);
    QStringList twenty;
    // Twenty distinct opaque values, 0xff000000 upwards. Only the first sixteen have a cell, and
    // the rest are gone after the next save.
    for (int i = 0; i < 20; ++i)
        twenty << QString::number(0xff000000u + i);
    QStringList sixteen = twenty.mid(0, 16);
    sixteen[0] = added;

    QTest::newRow("four entries") << storedList({"16711680", "2", "3", "4"})
                                  << storedList(withWhite({added, "2", "3", "4"})) << qRgb(255, 0, 0);
    QTest::newRow("more than sixteen") << storedList(twenty) << storedList(sixteen) << qRgb(0, 0, 0);
    QTest::newRow("not a number") << storedList({"abc", "65280"}) << storedList(withWhite({added, "65280"}))
                                  << qRgb(0, 0, 0);
    // -1 does not wrap round to white but becomes 0. It stands second, so the written file shows
    // it while the first cell paints its green.
    QTest::newRow("negative") << storedList({"65280", "-1"}) << storedList(withWhite({added, "0"}))
                              << qRgb(0, 255, 0);
    // 4294967296 is one more than 32 bits can hold and reads as 0, not as a truncated number.
    QTest::newRow("beyond 32 bits") << storedList({"4294967296", "99999999999", "7"})
                                    << storedList(withWhite({added, "0", "7"})) << qRgb(0, 0, 0);
    QTest::newRow("one entry") << storedList({"65280"}) << storedList(withWhite({added})) << qRgb(0, 255, 0);
    QTest::newRow("missing key, other keys stay")
        << QByteArray("[General]\nother=5\n")
        << QByteArray("[General]\ncustomColor=" + withWhite({added}).join(QStringLiteral(", ")).toLatin1()
                      + "\nother=5\n")
        << qRgb(255, 255, 255);
    QTest::newRow("keys of other groups stay")
        << QByteArray("[General]\ncustomColor=65280\n\n[app]\nwindow=main, side\nzoom=1.5\n")
        << QByteArray("[General]\ncustomColor=" + withWhite({added}).join(QStringLiteral(", ")).toLatin1()
                      + "\n\n[app]\nwindow=main, side\nzoom=1.5\n")
        << qRgb(0, 255, 0);
    // An empty file counts as a store without colours: the cells are white, and saving builds the
    // group and the key anew.
    QTest::newRow("empty file") << QByteArray() << storedList(withWhite({added})) << qRgb(255, 255, 255);
}

void tst_ColorDialog::storeReading()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, written);
    QFETCH(QRgb, firstCell);

    // Two dialogs use the file in turn: the first only looks, the second adds a colour. So the
    // reading and the saving of the same contents are checked apart.
    writeStore(file);
    {
        ColorDialog dialog(Qt::white);
        Parts parts(dialog);
        QCOMPARE(cellColor(parts.custom, 0, 0), firstCell);
    }
    // Nothing changed: the file stays as it was, byte for byte.
    QCOMPARE(readStore(), file);

    {
        ColorDialog dialog(QColor(1, 2, 3));
        Parts parts(dialog);
        QVERIFY(parts.complete());
        // With no cell selected the add button fills the first one.
        parts.add->click();
    }
    QCOMPARE(readStore(), written);
}

// A dialog that changed no custom colour must leave the file alone. The odd spacing betrays a
// rewrite in the bytes, and the time stamp would betray one that wrote the same bytes again.
void tst_ColorDialog::storeWrittenOnlyWhenChanged()
{
    // Spelt otherwise than QSettings would write it: a rewrite would show.
    const QByteArray file = "[General]\ncustomColor = 65280 , 255\n";
    writeStore(file);
    const QDateTime written = QFileInfo(storePath()).lastModified();
    // Repeated, so that a change creeping in from one dialog to the next would show as well.
    for (int i = 0; i < 3; ++i) {
        ColorDialog dialog(Qt::red);
        Parts parts(dialog);
        QCOMPARE(cellColor(parts.custom, 0, 0), qRgb(0, 255, 0));
        // Choosing a custom cell and picking colours changes no custom colour.
        parts.custom->setCurrentCell(1, 0);
        parts.basic->setCurrentCell(2, 3);
    }
    QCOMPARE(readStore(), file);
    QCOMPARE(QFileInfo(storePath()).lastModified(), written);
}

void tst_ColorDialog::failedWriteKeepsTheOldFile()
{
    const QByteArray file = storedList({"65280"});
    writeStore(file);
    // A file size limit makes every write beyond a few bytes fail, as a full
    // disk would, whoever runs the test.
    struct rlimit previous;
    // The old limit is kept so that it can be put back exactly.
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that the store can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write the custom colours.*previous "
                                                                         "store is kept")));
    {
        ColorDialog dialog(QColor(1, 2, 3));
        Parts parts(dialog);
        parts.add->click();
        struct rlimit tiny = previous;
        // Only the soft limit is lowered; the hard one stays, so raising it again needs no
        // privileges. Sixteen bytes are fewer than even the old store takes.
        tiny.rlim_cur = 16;
        // The last statement of the block, so that little more than the dialog's destruction, and
        // with it the save, runs under the limit.
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &tiny) == 0);
    }
    // Lifted directly after the save, because the limit holds for the whole process and would also
    // stop the test's own output to a file.
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &previous) == 0);
    std::signal(SIGXFSZ, previousHandler);
    QCOMPARE(readStore(), file);
    // Nothing was left behind beside the store.
    const QStringList beside = QFileInfo(storePath())
                                   .dir()
                                   .entryList({QStringLiteral("customSettingCfg.info*")}, QDir::Files | QDir::Hidden);
    // The name pattern and the hidden files would also match a temporary or lock file named after
    // the store.
    QCOMPARE(beside, QStringList{QStringLiteral("customSettingCfg.info")});
}

// Where to write depends only on whether the program's folder is writable. Where to read is the
// same place, with one exception: an installed program without a store of its own yet reads the
// one beside the executable.
void tst_ColorDialog::defaultPlace_data()
{
    QTest::addColumn<bool>("exeDirWritable");
    QTest::addColumn<QStringList>("existing"); // "exe", "config"
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");

    QTest::newRow("writable folder, no store") << true << QStringList() << "exe"
                                               << "exe";
    QTest::newRow("writable folder, store beside") << true << QStringList{"exe"} << "exe"
                                                   << "exe";
    QTest::newRow("writable folder, both") << true << QStringList{"exe", "config"} << "exe"
                                           << "exe";
    QTest::newRow("installed, no store") << false << QStringList() << "config"
                                         << "config";
    QTest::newRow("installed, store beside only") << false << QStringList{"exe"} << "config"
                                                  << "exe";
    QTest::newRow("installed, store in the configuration") << false << QStringList{"config"} << "config"
                                                           << "config";
    // Once written, the user's own colours are what is read.
    QTest::newRow("installed, both") << false << QStringList{"exe", "config"} << "config"
                                     << "config";
}

void tst_ColorDialog::defaultPlace()
{
    QFETCH(bool, exeDirWritable);
    QFETCH(QStringList, existing);
    QFETCH(QString, written);
    QFETCH(QString, read);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The row's short names "exe" and "config" stand for these folders, so each expected path can
    // be looked up by name.
    const QMap<QString, QString> folders{{QStringLiteral("exe"), dir.filePath(QStringLiteral("bin"))},
                                         {QStringLiteral("config"), dir.filePath(QStringLiteral("config/app"))}};
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(folder));
    for (const QString &where : existing) {
        // Opening for writing is enough to create the file; it stays empty because only its
        // existence matters here.
        QFile file(folders.value(where) + QStringLiteral("/customSettingCfg.info"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString besideExe = folders.value(QStringLiteral("exe")) + QStringLiteral("/customSettingCfg.info");
    // Writability is passed in as a flag, so the rows for an installed program need no folder with
    // changed permissions and also work for root.
    const QString writePath = ColorStore::defaultPath(folders.value(QStringLiteral("exe")), exeDirWritable,
                                                      folders.value(QStringLiteral("config")));
    QCOMPARE(writePath, folders.value(written) + QStringLiteral("/customSettingCfg.info"));
    // Takes the path just chosen for writing and falls back to the store beside the executable if
    // need be.
    QCOMPARE(ColorStore::readPathFor(writePath, besideExe),
             folders.value(read) + QStringLiteral("/customSettingCfg.info"));

    // This program's own folder is writable: its store lies beside it.
    QCOMPARE(ColorDialog::customColorsFilePath(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/customSettingCfg.info"));
}

void tst_ColorDialog::installedApplicationKeepsItsColours()
{
    // An application whose folder is not writable: the store beside it is
    // read until the colours are first written to the configuration folder,
    // which is read from then on.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString besideExe = dir.filePath(QStringLiteral("bin/customSettingCfg.info"));
    const QString config = dir.filePath(QStringLiteral("config/customSettingCfg.info"));
    // Only the executable's folder is made. The configuration folder is missing until save() has
    // to create it.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("bin"))));
    QFile seed(besideExe);
    QVERIFY(seed.open(QIODevice::WriteOnly));
    seed.write(storedList({"65280"}));
    seed.close();

    QRgb colours[ColorStore::Count];
    std::fill(std::begin(colours), std::end(colours), 0xffffffffu);
    {
        // Reads from one place and writes to another: no file exists in the configuration folder
        // yet, so readPathFor() gives the store beside the executable.
        ColorStore store(config, ColorStore::readPathFor(config, besideExe));
        store.read(colours);
        QCOMPARE(colours[0], 65280u);
        colours[1] = 0xff112233u;
        store.save(colours);
    }
    // Cleared, so the values checked below can only come from the second read.
    std::fill(std::begin(colours), std::end(colours), 0u);
    // The read path is worked out again, now that the save has put a file in the configuration
    // folder. The second colour exists only there, so finding it proves which file was read.
    ColorStore again(config, ColorStore::readPathFor(config, besideExe));
    again.read(colours);
    QCOMPARE(colours[0], 65280u);
    QCOMPARE(colours[1], 0xff112233u);
    QFile beside(besideExe);
    QVERIFY(beside.open(QIODevice::ReadOnly));
    // The store beside the executable was a source only and keeps its single entry.
    QCOMPARE(beside.readAll(), storedList({"65280"}));
}

// Each add fills the selected cell, or the first one if none is selected, and then selects the
// next cell, going down a column before moving right: (0, 0), (1, 0), (0, 1).
void tst_ColorDialog::addWithoutSelectionStartsAtFirstCell()
{
    ShownDialog shown(QColor(200, 10, 20));
    QVERIFY(shown.exposed);
    const Parts &parts = shown.parts;
    QSignalSpy selected(parts.custom, &WellArray::selected);

    QTest::mouseClick(parts.add, Qt::LeftButton);
    QCOMPARE(cellColor(parts.custom, 0, 0), qRgb(200, 10, 20));
    QCOMPARE(parts.custom->selectedRow(), 1);
    QCOMPARE(parts.custom->selectedColumn(), 0);
    // The selection is announced once per add, not for clearing and setting separately.
    QCOMPARE(selected.count(), 1);
    // The current colour stays.
    QCOMPARE(parts.panel->currentRgb(), qRgb(200, 10, 20));

    QTest::mouseClick(parts.add, Qt::LeftButton);
    QCOMPARE(cellColor(parts.custom, 1, 0), qRgb(200, 10, 20));
    QCOMPARE(parts.custom->selectedRow(), 0);
    QCOMPARE(parts.custom->selectedColumn(), 1);
}

void tst_ColorDialog::addWrapsAfterSixteenthCell()
{
    {
        ShownDialog shown(QColor(200, 10, 20));
        QVERIFY(shown.exposed);
        const Parts &parts = shown.parts;
        // Cell (1, 7) is entry 7 * 2 + 1 = 15, the last one. The first add fills it and wraps
        // round, so the second fills entry 0 and leaves (1, 0) selected.
        clickCell(parts.custom, 1, 7);
        // Picked after the slot, because clicking a custom cell loads that cell's own colour.
        clickCell(parts.basic, 0, 0);
        QTest::mouseClick(parts.add, Qt::LeftButton);
        QTest::mouseClick(parts.add, Qt::LeftButton);
        QCOMPARE(parts.custom->selectedRow(), 1);
        QCOMPARE(parts.custom->selectedColumn(), 0);
    }
    QStringList entries = withWhite({});
    entries[15] = QString::number(0xff000000u);
    entries[0] = QString::number(0xff000000u);
    QCOMPARE(readStore(), storedList(entries));
}

void tst_ColorDialog::customCellLoadsItsColour()
{
    // The numbers are 0xffff0000, opaque red, and 0x00ff00ff, magenta with an alpha byte of 0. The
    // second is entry 1, which is cell (1, 0).
    writeStore(storedList({"4294901760", "16711935"}));
    ShownDialog shown(QColor(12, 34, 56));
    QVERIFY(shown.exposed);
    const Parts &parts = shown.parts;
    QSignalSpy panelCol(parts.panel, &ColorShower::newCol);

    clickCell(parts.custom, 1, 0);
    // The stored alpha byte (0 here) is not used: the colour comes in opaque.
    QCOMPARE(parts.panel->currentRgb(), qRgb(255, 0, 255));
    QCOMPARE(parts.numbers(), numbersOf(qRgb(255, 0, 255)));
    QCOMPARE(parts.picker->hue(), 300);
    QCOMPARE(parts.custom->selectedRow(), 1);
    QCOMPARE(panelCol.count(), 0);
}

void tst_ColorDialog::moveNextPosFollowsTableOrder()
{
    ColorDialog dialog(Qt::white);
    int row = 0;
    int col = 0;
    QVector<int> order;
    // One step more than there are cells, so the last number shows the return to the start.
    for (int i = 0; i < 17; ++i) {
        order << col * 2 + row;
        dialog.moveNextPos(row, col);
    }
    QCOMPARE(order, QVector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}));
}

void tst_ColorDialog::storeFollowsTheConfiguredPath()
{
    // Taken before the path changes, for comparing at the end.
    const QString defaultPath = storePath();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder does not exist yet: writing the store creates it.
    const QString path = dir.filePath(QStringLiteral("config/colours.ini"));
    ColorDialog::setCustomColorsFilePath(path);
    QCOMPARE(ColorDialog::customColorsFilePath(), path);

    {
        // Building and destroying the dialog is enough to write the store.
        ColorDialog dialog(Qt::white);
    }
    QFile stored(path);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), storedList(withWhite({})));
    // The default place must stay empty while another path is set.
    QVERIFY(!QFile::exists(defaultPath));

    // A later dialog reads the store from there. QSettings takes a file
    // rewritten within one time stamp tick as unchanged unless its size
    // differs, so the new contents are shorter than the sixteen whites.
    stored.close();
    QVERIFY(stored.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stored.write(storedList({QString::number(0xff102030u)}));
    stored.close();
    {
        ColorDialog dialog(Qt::white);
        Parts parts(dialog);
        QCOMPARE(cellColor(parts.custom, 0, 0), qRgb(0x10, 0x20, 0x30));
    }

    // A null path returns to the default beside the executable.
    ColorDialog::setCustomColorsFilePath(QString());
    QCOMPARE(ColorDialog::customColorsFilePath(), defaultPath);
}

// Saving happens in a destructor, which has no result to return, so a warning is the only sign of
// the failure. The dialog must still close normally and leave the blocking file as it is.
void tst_ColorDialog::unwritableStoreIsReported()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A store whose folder would have to be made inside a plain file cannot
    // be written, whoever runs the test.
    const QString blocker = dir.filePath(QStringLiteral("plain-file"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    ColorDialog::setCustomColorsFilePath(blocker + QStringLiteral("/colours.ini"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write the custom colours")));
    {
        ColorDialog dialog(Qt::white);
    }
    QVERIFY(QFileInfo(blocker).isFile());
}

// The colour can be set from outside and by the user, and both have to notify exactly once. Access
// by name checks that the property is declared, as setProperty() returns false for an undeclared
// one.
void tst_ColorDialog::currentColorProperty()
{
    ShownDialog shown(QColor(12, 34, 56));
    QVERIFY(shown.exposed);
    QCOMPARE(shown.dialog.property("currentColor").value<QColor>(), QColor(12, 34, 56));
    QSignalSpy changed(&shown.dialog, &ColorDialog::currentColorChanged);

    QVERIFY(shown.dialog.setProperty("currentColor", QColor(200, 100, 50)));
    QCOMPARE(shown.dialog.currentColor(), QColor(200, 100, 50));
    // 200, 100 and 50 are c8, 64 and 32 in hexadecimal.
    QCOMPARE(shown.parts.html->text(), QStringLiteral("#c86432"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<QColor>(), QColor(200, 100, 50));

    // The user's choice notifies too.
    clickCell(shown.parts.basic, 0, 0);
    QCOMPARE(changed.count(), 2);
    const QColor chosen = changed.at(1).at(0).value<QColor>();
    // The panel's alpha byte is not fixed, so it is filled in before comparing with the opaque
    // colour the dialog reports.
    QCOMPARE(chosen.rgba(), shown.parts.panel->currentRgb() | 0xff000000u);
    QCOMPARE(shown.dialog.currentColor(), chosen);
}

// With no style sheet anywhere, every caption of the dialog (the panels'
// titles, the spin box and HTML labels) stands out from its body by at least
// the contrast asked of text.
void tst_ColorDialog::captionsReadOnTheBodyWithoutTheme()
{
    // A sheet left over from another test would make this one measure a theme.
    QVERIFY(qApp->styleSheet().isEmpty());
    ColorDialog dialog(QColor(Qt::red));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPixmap pixmap = dialog.grab();
    // On a scaled screen the picture has more pixels than the dialog has units, so each label's
    // rectangle is multiplied by this ratio before it is looked up in the image.
    const qreal ratio = pixmap.devicePixelRatio();
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QColor body = HX::Widgets::FramelessDialog::m_defaultBackgroundColor;
    int captions = 0;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->window() != &dialog)
            continue;
        ++captions;
        const QRect r = label->contentsRect();
        const QRect area(label->mapTo(&dialog, r.topLeft()) * ratio, r.size() * ratio);
        // Takes the strongest contrast with the body colour found in the label's area, because
        // most pixels there are background or softened edges of letters.
        const double contrast = TestHelpers::strongestContrast(image, area, body);
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("\"%1\": contrast %2").arg(label->text()).arg(contrast)));
    }
    // Without a minimum the test would pass even if the loop had skipped each label.
    QVERIFY(captions >= 8);
}

// The title names the native window, so that the desktop and screen readers
// name the dialog, as QColorDialog's does; the title bar shows it.
void tst_ColorDialog::titleNamesTheNativeWindowAsQColorDialogDoes()
{
    ColorDialog ours;
    QColorDialog peer;
    peer.setOption(QColorDialog::DontUseNativeDialog);
    // Its own title at first.
    QCOMPARE(static_cast<QWidget &>(ours).windowTitle(), ours.windowTitle());
    QVERIFY(!ours.windowTitle().isEmpty());
    ours.show();
    peer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ours));
    QVERIFY(QTest::qWaitForWindowExposed(&peer));
    QCOMPARE(ours.windowHandle()->title(), ours.windowTitle());
    QAccessibleInterface *oursAccessible = QAccessible::queryAccessibleInterface(&ours);
    QAccessibleInterface *peerAccessible = QAccessible::queryAccessibleInterface(&peer);
    QVERIFY(oursAccessible && peerAccessible);
    QCOMPARE(oursAccessible->text(QAccessible::Name), ours.windowTitle());
    QCOMPARE(peerAccessible->text(QAccessible::Name), peer.windowTitle());

    const QString title = QStringLiteral("Text colour");
    ours.setWindowTitle(title);
    peer.setWindowTitle(title);
    QCOMPARE(ours.windowHandle()->title(), peer.windowHandle()->title());
    auto *bar = ours.findChild<TitleBar *>();
    QVERIFY(bar);
    QCOMPARE(bar->title(), title);
    QCOMPARE(oursAccessible->text(QAccessible::Name), peerAccessible->text(QAccessible::Name));
}

void tst_ColorDialog::buttonsSharePicturesAcrossDialogs_data()
{
    QTest::addColumn<bool>("ours");
    QTest::newRow("ColorDialog") << true;
    QTest::newRow("QColorDialog") << false;
}

// The style keeps what it draws of a push button under the key of the
// button's palette, for the life of the process: buttons whose palette is a
// new one in every dialog filled the pixmap cache by their pictures at each
// dialog shown.
void tst_ColorDialog::buttonsSharePicturesAcrossDialogs()
{
    QFETCH(bool, ours);
    auto make = [ours]() -> std::unique_ptr<QDialog> {
        if (ours)
            return std::make_unique<ColorDialog>(QColor(Qt::red));
        auto peer = std::make_unique<QColorDialog>(QColor(Qt::red));
        peer->setOption(QColorDialog::DontUseNativeDialog);
        return peer;
    };
    // The keys of the dialog's own push buttons (not the title bar's), by text.
    auto keys = [](QDialog *dialog) {
        QMap<QString, qint64> byText;
        const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            bool inTitleBar = false;
            for (QWidget *w = button->parentWidget(); w && w != dialog; w = w->parentWidget())
                inTitleBar = inTitleBar || qobject_cast<TitleBar *>(w);
            if (button->isVisible() && !inTitleBar)
                byText.insert(button->text(), button->palette().cacheKey());
        }
        return byText;
    };
    const std::unique_ptr<QDialog> first = make();
    first->show();
    QVERIFY(QTest::qWaitForWindowExposed(first.get()));
    const QMap<QString, qint64> firstKeys = keys(first.get());
    QVERIFY2(firstKeys.size() >= 3, qPrintable(QStringList(firstKeys.keys()).join(QLatin1Char(','))));
    const std::unique_ptr<QDialog> second = make();
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(second.get()));
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    if (ours) {
        QEXPECT_FAIL("",
                     "Qt 5 gives every widget that is given a palette a key of its own, whichever palette object "
                     "it came from, and the buttons share their dialog's",
                     Continue);
    }
#endif
    QCOMPARE(keys(second.get()), firstKeys);
}

// Creates the application object and runs the private slots in the order they are declared. The
// moc output follows because the class is defined in this source file.
QTEST_MAIN(tst_ColorDialog)
#include "tst_colordialog.moc"
