// SPDX-License-Identifier: MIT
#include "wellarray_p.h"

#include "testhelpers.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

using HX::Widgets::WellArray;

using TestHelpers::press;

namespace {

// The colour dialog's basic grid: 6 rows, 8 columns in 280 x 185 pixels.
std::unique_ptr<WellArray> basicGrid(Qt::LayoutDirection direction = Qt::LeftToRight)
{
    // The array has no parent, so the returned pointer is its only owner and it acts as a window
    // of its own when a test shows it.
    auto array = std::make_unique<WellArray>(6, 8);
    array->setLayoutDirection(direction);
    // The fixed size pins the geometry that the tests' pixel numbers rely on. From left to right,
    // columns start every 36 pixels and rows every 32, so the last cell starts at 7 * 36 = 252 and
    // 5 * 32 = 160.
    array->setFixedSize(280, 185);
    return array;
}

// Records the keys that reach it, i.e. those its child ignored.
class KeySink : public QWidget
{
public:
    // In order of arrival. An empty list after a key click means that the child accepted the
    // event.
    QList<int> keys;

protected:
    // The base class is not called, so the event stays accepted and goes no further up than this
    // widget.
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

} // namespace

// Each test builds its own array, so none depends on what another left behind. Qt Test runs the
// private slots as tests and calls a slot ending in _data first, to fill the table from which the
// slot of the same name fetches its rows.
class tst_WellArray : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressMapsToCell_data();
    void pressMapsToCell();
    void everyPointOfTheBasicGridMapsInside();
    void cellRectangles();
    void pressAndReleaseSignals();
    void setCurrentCellClearsNegative();
    void setSelectedCell_data();
    void setSelectedCell();
    void keys_data();
    void keys();
    void keysEnterTheGrid_data();
    void keysEnterTheGrid();
    void otherKeysGoToParent();
    void sizeHintFromCells();
    void paintsSunkenCellsWithDiagonals();
    void focusRectOnlyWithFocus();
    void focusRectMarksWhereKeysStart();
    void takesFocusByTabAndClick();
    void mirroredFullRepaintDrawsOnlyGridCells();
    void screenReaderSeesCells();
};

void tst_WellArray::pressMapsToCell_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    // From left to right, a point maps by whole division with the cell pitch, gap included, so a
    // gap belongs to the cell before it: 30 / 36 = 0 and 28 / 32 = 0, while 36 / 36 = 1 and 32 /
    // 32 = 1 reach the next cell.
    QTest::newRow("origin") << Qt::LeftToRight << QPoint(0, 0) << 0 << 0;
    QTest::newRow("gap after first column") << Qt::LeftToRight << QPoint(30, 5) << 0 << 0;
    QTest::newRow("gap below first row") << Qt::LeftToRight << QPoint(5, 28) << 0 << 0;
    QTest::newRow("second cell") << Qt::LeftToRight << QPoint(36, 32) << 1 << 1;
    QTest::newRow("last cell's last pixel") << Qt::LeftToRight << QPoint(279, 183) << 5 << 7;
    QTest::newRow("bottom edge below last row") << Qt::LeftToRight << QPoint(279, 184) << 5 << 7;
    // Mirrored columns are 28 pixels apart with no gap, and count down from 7 at the left: x = 28
    // gives 7 - 1 = 6, and x = 223 gives 7 - 7 = 0. Past 224 pixels the column turns negative,
    // which is stored as -1.
    QTest::newRow("mirrored right edge") << Qt::RightToLeft << QPoint(279, 0) << 0 << -1;
    QTest::newRow("mirrored first pixel") << Qt::RightToLeft << QPoint(0, 0) << 0 << 7;
    QTest::newRow("mirrored second column") << Qt::RightToLeft << QPoint(28, 40) << 1 << 6;
    QTest::newRow("mirrored last grid column") << Qt::RightToLeft << QPoint(223, 0) << 0 << 0;
}

void tst_WellArray::pressMapsToCell()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QPoint, pos);
    QFETCH(int, row);
    QFETCH(int, col);

    auto array = basicGrid(direction);
    // No data row expects cell 3, 3, so a press that changed nothing would fail the comparison
    // below.
    array->setCurrentCell(3, 3);
    press(array.get(), pos);
    // A negative column clears both coordinates.
    QCOMPARE(array->currentRow(), col < 0 ? -1 : row);
    QCOMPARE(array->currentColumn(), col);
}

void tst_WellArray::everyPointOfTheBasicGridMapsInside()
{
    auto array = basicGrid();
    // Steps of 3 reach y = 183 and x = 279, the last pixel of the last cell. The bottom line, y =
    // 184, falls between the steps; pressMapsToCell has a row of its own for it.
    for (int y = 0; y < array->height(); y += 3) {
        for (int x = 0; x < array->width(); x += 3) {
            press(array.get(), QPoint(x, y));
            QVERIFY2(array->isValidCell(array->currentRow(), array->currentColumn()),
                     qPrintable(QStringLiteral("point %1,%2").arg(x).arg(y)));
        }
    }
}

void tst_WellArray::cellRectangles()
{
    auto array = basicGrid();
    QCOMPARE(array->cellRect(0, 0), QRect(0, 0, 28, 24));
    QCOMPARE(array->cellRect(5, 7), QRect(252, 160, 28, 24));
    // QRect's right() and bottom() name the last pixel inside: 252 + 28 - 1 = 279 and 160 + 24 - 1
    // = 183. The grid thus fills the width of 280 and leaves one line of the 185 free.
    QCOMPARE(array->cellRect(5, 7).right(), 279);
    QCOMPARE(array->cellRect(5, 7).bottom(), 183);
    // A cell outside the grid yields an empty rectangle, not one extrapolated from the pitch.
    QVERIFY(array->cellRect(6, 0).isEmpty());
    QVERIFY(array->cellRect(0, -1).isEmpty());

    auto mirrored = basicGrid(Qt::RightToLeft);
    // Only the columns close up when mirrored: column 0 starts at 7 * 28 = 196, but row 2 still
    // starts at 2 * 32 = 64.
    QCOMPARE(mirrored->cellRect(0, 0), QRect(196, 0, 28, 24));
    QCOMPARE(mirrored->cellRect(2, 7), QRect(0, 64, 28, 24));
}

void tst_WellArray::pressAndReleaseSignals()
{
    auto array = basicGrid();
    QSignalSpy current(array.get(), &WellArray::currentChanged);
    QSignalSpy selected(array.get(), &WellArray::selected);
    const QPoint cell = array->cellRect(2, 3).center();

    QTest::mousePress(array.get(), Qt::LeftButton, {}, cell);
    // The press alone moves the current cell; selecting waits for the release.
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.last(), QVariantList({2, 3}));
    QCOMPARE(selected.count(), 0);
    QTest::mouseRelease(array.get(), Qt::LeftButton, {}, cell);
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.last(), QVariantList({2, 3}));
    QCOMPARE(array->selectedRow(), 2);
    // Read by name through the meta-object, which also checks that the property is declared: an
    // unknown name would give an invalid variant, and so 0 instead of 3.
    QCOMPARE(array->property("selectedColumn").toInt(), 3);

    // Same cell again: no current change, but the release selects once more.
    QTest::mouseClick(array.get(), Qt::LeftButton, {}, cell);
    // The spies are not cleared, so the counts include the first press and release.
    QCOMPARE(current.count(), 1);
    QCOMPARE(selected.count(), 2);
}

void tst_WellArray::setCurrentCellClearsNegative()
{
    auto array = basicGrid();
    QSignalSpy current(array.get(), &WellArray::currentChanged);

    array->setCurrentCell(-5, 3);
    QCOMPARE(array->currentRow(), -1);
    QCOMPARE(array->currentColumn(), -1);
    // One signal here also shows that a new array does not start out cleared; otherwise this call
    // would have changed nothing.
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.last(), QVariantList({-1, -1}));

    // Both calls mean the cleared cell that is already current. The comparison must therefore use
    // the cell after clearing: comparing -5, 3 as given with the stored -1, -1 would signal a
    // change each time.
    array->setCurrentCell(-5, 3);
    array->setCurrentCell(-1, -1);
    QCOMPARE(current.count(), 1);

    // Beyond the grid is stored as given.
    array->setCurrentCell(9, 12);
    QCOMPARE(array->currentRow(), 9);
    QCOMPARE(array->currentColumn(), 12);
    QCOMPARE(current.count(), 2);
}

void tst_WellArray::setSelectedCell_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("storedRow");
    QTest::addColumn<int>("storedCol");
    QTest::addColumn<bool>("emits");

    QTest::newRow("cell") << 4 << 6 << 4 << 6 << true;
    QTest::newRow("clear") << -1 << -1 << -1 << -1 << false;
    QTest::newRow("negative column clears") << 2 << -3 << -1 << -1 << false;
    QTest::newRow("negative row clears") << -2 << 3 << -1 << -1 << false;
    QTest::newRow("beyond the grid") << 7 << 9 << 7 << 9 << true;
}

void tst_WellArray::setSelectedCell()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, storedRow);
    QFETCH(int, storedCol);
    QFETCH(bool, emits);

    auto array = basicGrid();
    // Selected before the spy exists, so this signal is not counted. It also makes the clearing
    // rows a real change, which still has to stay silent.
    array->setSelectedCell(1, 1);
    QSignalSpy selected(array.get(), &WellArray::selected);
    array->setSelectedCell(row, col);
    QCOMPARE(array->selectedRow(), storedRow);
    QCOMPARE(array->selectedColumn(), storedCol);
    QCOMPARE(selected.count(), emits ? 1 : 0);
    // A spy that caught nothing has no last entry to read.
    if (emits)
        QCOMPARE(selected.last(), QVariantList({storedRow, storedCol}));
}

void tst_WellArray::keys_data()
{
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("startCol");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    // Each key moves one step, and at the border the cell stays put instead of wrapping to the
    // other side: Right from column 7 stays at 7.
    QTest::newRow("left") << 2 << 3 << Qt::LeftToRight << int(Qt::Key_Left) << 2 << 2;
    QTest::newRow("left at edge") << 2 << 0 << Qt::LeftToRight << int(Qt::Key_Left) << 2 << 0;
    QTest::newRow("right") << 2 << 3 << Qt::LeftToRight << int(Qt::Key_Right) << 2 << 4;
    QTest::newRow("right at edge") << 2 << 7 << Qt::LeftToRight << int(Qt::Key_Right) << 2 << 7;
    QTest::newRow("up") << 2 << 3 << Qt::LeftToRight << int(Qt::Key_Up) << 1 << 3;
    QTest::newRow("up at edge") << 0 << 3 << Qt::LeftToRight << int(Qt::Key_Up) << 0 << 3;
    QTest::newRow("down") << 2 << 3 << Qt::LeftToRight << int(Qt::Key_Down) << 3 << 3;
    QTest::newRow("down at edge") << 5 << 3 << Qt::LeftToRight << int(Qt::Key_Down) << 5 << 3;
    // Arrows work on column numbers, so in a mirrored grid Left moves right on screen.
    QTest::newRow("mirrored left") << 2 << 3 << Qt::RightToLeft << int(Qt::Key_Left) << 2 << 2;
}

void tst_WellArray::keys()
{
    QFETCH(int, startRow);
    QFETCH(int, startCol);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, key);
    QFETCH(int, row);
    QFETCH(int, col);

    KeySink parent;
    // The parent owns the array and deletes it at the end of the test. Having a KeySink as parent
    // is what makes an ignored key visible, since Qt passes such an event on to the parent widget.
    auto *array = new WellArray(6, 8, &parent);
    array->setLayoutDirection(direction);
    array->setCurrentCell(startRow, startCol);
    QSignalSpy current(array, &WellArray::currentChanged);

    // QTest delivers the key straight to the given widget, so the array needs neither to be shown
    // nor to have focus.
    QTest::keyClick(array, Qt::Key(key));
    QCOMPARE(array->currentRow(), row);
    QCOMPARE(array->currentColumn(), col);
    QCOMPARE(current.count(), (row != startRow || col != startCol) ? 1 : 0);
    // The event stays with the array even when nothing moves.
    QVERIFY(parent.keys.isEmpty());
}

void tst_WellArray::keysEnterTheGrid_data()
{
    QTest::addColumn<int>("selRow");
    QTest::addColumn<int>("selCol");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");

    // No current cell and none selected: the keys start at the first cell.
    QTest::newRow("right") << -1 << -1 << int(Qt::Key_Right) << 0 << 1;
    QTest::newRow("down") << -1 << -1 << int(Qt::Key_Down) << 1 << 0;
    QTest::newRow("left at edge enters") << -1 << -1 << int(Qt::Key_Left) << 0 << 0;
    QTest::newRow("up at edge enters") << -1 << -1 << int(Qt::Key_Up) << 0 << 0;
    QTest::newRow("space") << -1 << -1 << int(Qt::Key_Space) << 0 << 0;
    // From the selected cell.
    QTest::newRow("right of the selection") << 3 << 4 << int(Qt::Key_Right) << 3 << 5;
    QTest::newRow("up from the selection") << 3 << 4 << int(Qt::Key_Up) << 2 << 4;
    QTest::newRow("space on the selection") << 3 << 4 << int(Qt::Key_Space) << 3 << 4;
}

// The grid starts with no current cell (the colour dialog clears it): the
// keyboard still gets in, as in QColorDialog's grids.
void tst_WellArray::keysEnterTheGrid()
{
    QFETCH(int, selRow);
    QFETCH(int, selCol);
    QFETCH(int, key);
    QFETCH(int, row);
    QFETCH(int, col);

    KeySink parent;
    auto *array = new WellArray(6, 8, &parent);
    // A new array has a current cell, so it has to be cleared for the keys to fall back on the
    // selection.
    array->setCurrentCell(-1, -1);
    array->setSelectedCell(selRow, selCol);
    QSignalSpy current(array, &WellArray::currentChanged);
    QSignalSpy selected(array, &WellArray::selected);
    QSignalSpy activated(array, &WellArray::activated);

    QTest::keyClick(array, Qt::Key(key));
    QCOMPARE(array->currentRow(), row);
    QCOMPARE(array->currentColumn(), col);
    // The starting cell is not announced separately: entering and moving make a single change.
    QCOMPARE(current.count(), 1);
    QCOMPARE(current.last(), QVariantList({row, col}));
    const bool space = key == Qt::Key_Space;
    QCOMPARE(selected.count(), space ? 1 : 0);
    QCOMPARE(activated.count(), space ? 1 : 0);
    if (space)
        QCOMPARE(activated.last(), QVariantList({row, col}));
    // Arrows leave the selection where it was; only Space moves it to the current cell.
    QCOMPARE(array->selectedRow(), space ? row : selRow);
    QVERIFY(parent.keys.isEmpty());

    // Once inside, the keys go on from the current cell.
    QTest::keyClick(array, Qt::Key_Down);
    // The lowest row reached above is 3, so one more step down stays inside the six rows and the
    // border cannot hide a missing move.
    QCOMPARE(array->currentRow(), row + 1);
    QCOMPARE(array->currentColumn(), col);
}

void tst_WellArray::otherKeysGoToParent()
{
    KeySink parent;
    auto *array = new WellArray(6, 8, &parent);
    array->setCurrentCell(1, 2);
    array->setSelectedCell(1, 2);
    QSignalSpy selected(array, &WellArray::selected);

    QTest::keyClick(array, Qt::Key_Space);
    // The cell was selected already, yet Space announces it again, just as a second click does.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.last(), QVariantList({1, 2}));

    QTest::keyClick(array, Qt::Key_A);
    QTest::keyClick(array, Qt::Key_Return);
    // Both keys arrive in the order sent, and the unchanged count below shows that Return, unlike
    // Space, selects nothing.
    QCOMPARE(parent.keys, QList<int>({Qt::Key_A, Qt::Key_Return}));
    QCOMPARE(selected.count(), 1);
}

void tst_WellArray::sizeHintFromCells()
{
    // The hint matches the offset of the last cell, without that cell's own size: 7 * 36 = 252 and
    // 5 * 32 = 160. For 40 by 40 cells that would be 1404 by 1248, which is cut to 640 by 480.
    QCOMPARE(WellArray(6, 8).sizeHint(), QSize(252, 160));
    QCOMPARE(WellArray(2, 8).sizeHint(), QSize(252, 32));
    QCOMPARE(WellArray(40, 40).sizeHint(), QSize(640, 480));
}

void tst_WellArray::paintsSunkenCellsWithDiagonals()
{
    auto array = basicGrid();
    const QImage image = array->grab().toImage();
    // The frame's width depends on the style, so it is asked for and not assumed; the diagonals
    // start just inside it.
    const int frame = array->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, array.get());
    const QRect cell = array->cellRect(1, 2);
    const QRect inside = cell.adjusted(frame, frame, -frame, -frame);
    // Both diagonals start in the corners of the inside; between them it is white.
    QCOMPARE(image.pixelColor(inside.topLeft()), QColor(Qt::black));
    QCOMPARE(image.pixelColor(inside.topRight()), QColor(Qt::black));
    QCOMPARE(image.pixelColor(inside.bottomLeft()), QColor(Qt::black));
    // Taken near the top edge, where the diagonals are still far apart; at the cell's centre they
    // cross.
    QCOMPARE(image.pixelColor(inside.center().x(), inside.top() + 1), QColor(Qt::white));
    // The sunken frame is drawn in palette colours, not in the cell's white.
    QVERIFY(image.pixelColor(cell.topLeft()) != QColor(Qt::white));
    // Gaps are not painted by the cells.
    const QColor gap = image.pixelColor(cell.right() + 4, cell.center().y());
    // Cell 1, 2 covers x = 72 to 99 and the next column starts at 108, so the sample at x = 103
    // lies in the middle of the gap.
    QVERIFY(gap != QColor(Qt::white) && gap != QColor(Qt::black));
}

void tst_WellArray::focusRectOnlyWithFocus()
{
    // Fusion draws focus rectangles only after keyboard navigation; the
    // Windows style draws them whenever asked.
    std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(style);
    auto array = basicGrid();
    // setStyle does not take ownership. The style is declared before the array and so is destroyed
    // after it.
    array->setStyle(style.get());
    array->setCurrentCell(2, 2);
    array->show();
    QVERIFY(QTest::qWaitForWindowExposed(array.get()));
    // A widget gets keyboard focus only in the active window, and activation may take a while or
    // be refused by the platform, hence the wait and the skip below.
    QApplication::setActiveWindow(array.get());
    array->setFocus();
    if (!QTest::qWaitFor([&] { return array->hasFocus(); }))
        QSKIP("the platform does not give the window keyboard focus");
    const QImage focused = array->grab().toImage();
    // Only the focus changes between the two pictures, so any difference between them comes from
    // it.
    array->clearFocus();
    QVERIFY(!array->hasFocus());
    const QImage unfocused = array->grab().toImage();

    const QRect current = array->cellRect(2, 2);
    QVERIFY(focused.copy(current) != unfocused.copy(current));
    const QRect other = array->cellRect(3, 3);
    QCOMPARE(focused.copy(other), unfocused.copy(other));
}

// With no current cell, the focus rectangle shows on the cell the keys
// start from: the selected one, otherwise the first.
void tst_WellArray::focusRectMarksWhereKeysStart()
{
    std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(style);
    auto array = basicGrid();
    array->setStyle(style.get());
    array->setCurrentCell(-1, -1);
    array->show();
    QVERIFY(QTest::qWaitForWindowExposed(array.get()));
    QApplication::setActiveWindow(array.get());
    array->setFocus();
    if (!QTest::qWaitFor([&] { return array->hasFocus(); }))
        QSKIP("the platform does not give the window keyboard focus");
    const QImage first = array->grab().toImage();
    // Selecting leaves the current cell cleared, so the focus rectangle has to move here from the
    // first cell.
    array->setSelectedCell(3, 4);
    const QImage selected = array->grab().toImage();
    array->clearFocus();
    QVERIFY(!array->hasFocus());
    const QImage unfocused = array->grab().toImage();

    const QRect topLeft = array->cellRect(0, 0);
    const QRect cell = array->cellRect(3, 4);
    QVERIFY(first.copy(topLeft) != unfocused.copy(topLeft));
    // The selection was made after the first picture and is still there in the unfocused one, so
    // this also shows that being selected does not change how a cell is painted.
    QCOMPARE(first.copy(cell), unfocused.copy(cell));
    QCOMPARE(selected.copy(topLeft), unfocused.copy(topLeft));
    QVERIFY(selected.copy(cell) != unfocused.copy(cell));
}

void tst_WellArray::takesFocusByTabAndClick()
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    auto *array = new WellArray(6, 8, &window);
    array->setGeometry(0, 40, 280, 185);
    window.resize(300, 240);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    edit->setFocus();
    if (!QTest::qWaitFor([&] { return edit->hasFocus(); }))
        QSKIP("the platform does not give the window keyboard focus");

    // Tab follows the order in which the widgets were created, so it leads from the edit to the
    // array.
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(array->hasFocus());

    edit->setFocus();
    QVERIFY(edit->hasFocus());
    // The position is relative to the array, not to the window, so the offset of 40 plays no part.
    QTest::mouseClick(array, Qt::LeftButton, {}, array->cellRect(1, 1).center());
    QVERIFY(array->hasFocus());
}

void tst_WellArray::mirroredFullRepaintDrawsOnlyGridCells()
{
    // In the mirrored layout the grid packs into 224 pixels and leaves an
    // empty strip on the right; a full repaint must neither crash nor paint there.
    auto plain = std::make_unique<WellArray>(6, 8);
    plain->setFixedSize(280, 185);
    const QColor empty = plain->grab().toImage().pixelColor(31, 100); // a gap
    auto array = basicGrid(Qt::RightToLeft);
    const QImage image = array->grab().toImage();
    // Mirrored column 7 is at the far left. A black pixel there shows that the cells were painted,
    // so the check of the strip below cannot pass on a blank picture.
    QCOMPARE(image.pixelColor(array->cellRect(0, 7).topLeft() + QPoint(1, 1)), QColor(Qt::black));
    for (int y = 0; y < image.height(); y += 5)
        QCOMPARE(image.pixelColor(250, y), empty);
}

// A table of cells, row by row, each where it is painted, with the focus
// on the cell the keyboard works on.
void tst_WellArray::screenReaderSeesCells()
{
    WellArray array(2, 3);
    array.setFixedSize(100, 60);
    array.setAccessibleName(QStringLiteral("Grid"));
    array.setCurrentCell(-1, -1);
    array.show();
    QVERIFY(QTest::qWaitForWindowExposed(&array));
    // Qt's accessibility cache owns the interface, so the test does not delete it.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&array);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Table);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Grid"));
    QCOMPARE(iface->childCount(), 6);
    QVERIFY(!iface->child(6));
    QVERIFY(!iface->child(-1));

    // Children are numbered row by row: 1 * 3 + 2 = 5 is the cell in row 1, column 2.
    QAccessibleInterface *cell = iface->child(5);
    QVERIFY(cell);
    // Asking twice must give the same object; the pointer comparisons below rely on it.
    QCOMPARE(iface->child(5), cell);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->parent(), iface);
    QCOMPARE(iface->indexOfChild(cell), 5);
    const QRect place = array.cellRect(1, 2);
    // Accessible rectangles are in screen coordinates, those of the array in its own.
    QCOMPARE(cell->rect(), QRect(array.mapToGlobal(place.topLeft()), place.size()));
    QCOMPARE(iface->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    QVERIFY(!cell->state().selected);
    array.setSelectedCell(1, 2);
    // The interface fetched before the selection reports the new state, so it reads the array live
    // and keeps no copy.
    QVERIFY(cell->state().selected);
    QVERIFY(!iface->child(0)->state().selected);

    QApplication::setActiveWindow(&array);
    array.setFocus();
    if (!QTest::qWaitFor([&] { return array.hasFocus(); }))
        QSKIP("the platform does not give the window keyboard focus");
    // No current cell: the keyboard works on the selected one.
    QCOMPARE(iface->focusChild(), cell);
    QVERIFY(cell->state().focused);
    QTest::keyClick(&array, Qt::Key_Left);
    // Left from the selected cell 1, 2 makes 1, 1 current, which is child 1 * 3 + 1 = 4. From then
    // on the current cell, not the selected one, has the focus.
    QCOMPARE(iface->focusChild(), iface->child(4));
    QVERIFY(iface->child(4)->state().focused);
    QVERIFY(!cell->state().focused);
}

// Provides main() with a QApplication, which widgets need. The moc file is included below because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_WellArray)
#include "tst_wellarray.moc"
