// SPDX-License-Identifier: MIT
#include "colorwellarray_p.h"

#include <QSignalSpy>
#include <QTest>

using HX::Widgets::ColorWellArray;
using HX::Widgets::WellArray;

class tst_ColorWellArray : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellsShowTableColumnByColumn_data();
    void cellsShowTableColumnByColumn();
    void ownerRepaintsChangedCell();
    void releaseSelectsOnlyAfterOwnPress_data();
    void releaseSelectsOnlyAfterOwnPress();
};

void tst_ColorWellArray::cellsShowTableColumnByColumn_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    // The colours expected below do not change with direction, because cellRect() is asked where a
    // cell lies and the table index stays the same.
    QTest::newRow("mirrored") << Qt::RightToLeft;
}

void tst_ColorWellArray::cellsShowTableColumnByColumn()
{
    QFETCH(Qt::LayoutDirection, direction);

    // Distinct colours with assorted alpha bytes, which the cells must ignore.
    QRgb table[16];
    // All 16 entries differ, so a cell that reads the wrong index fails. Entry 15, for example, is
    // (225, 30, 43) with alpha 240, as 15 * 37 = 555 and 555 % 256 = 43.
    for (int i = 0; i < 16; ++i)
        table[i] = qRgba(i * 15, 255 - i * 15, (i * 37) % 256, i * 16);
    ColorWellArray array(2, 8, table);
    array.setLayoutDirection(direction);
    array.setFixedSize(280, 60);
    const QImage image = array.grab().toImage();

    for (int col = 0; col < 8; ++col) {
        for (int row = 0; row < 2; ++row) {
            // The table runs down each column of two rows: row 1 of column 3 is entry 3 * 2 + 1 =
            // 7. The OR makes the expected pixel opaque.
            const QRgb expected = table[col * 2 + row] | 0xff000000u;
            QCOMPARE(image.pixel(array.cellRect(row, col).center()), expected);
        }
    }
}

void tst_ColorWellArray::ownerRepaintsChangedCell()
{
    QRgb table[48];
    std::fill(std::begin(table), std::end(table), qRgb(255, 255, 255));
    ColorWellArray array(6, 8, table);
    array.setFixedSize(280, 185);
    array.show();
    QVERIFY(QTest::qWaitForWindowExposed(&array));

    // Entry 3 * 6 + 4 = 22 is row 4 of column 3. The array shows the caller's table and holds no
    // colours of its own, so the table must outlive it.
    table[3 * 6 + 4] = qRgb(10, 200, 30);
    // Writing to a plain table tells the widget nothing, so the owner has to ask for the repaint.
    // cellRect() takes the row first.
    array.update(array.cellRect(4, 3));
    QTRY_COMPARE(array.grab().toImage().pixel(array.cellRect(4, 3).center()), qRgb(10, 200, 30));
}

void tst_ColorWellArray::releaseSelectsOnlyAfterOwnPress_data()
{
    QTest::addColumn<bool>("colourArray");
    QTest::addColumn<bool>("press");
    QTest::addColumn<int>("selections");

    QTest::newRow("colour array, press and release") << true << true << 1;
    QTest::newRow("colour array, stray release") << true << false << 0;
    // The base class selects on a release without a press; the colour array is stricter, and this
    // row pins down the difference.
    QTest::newRow("plain array, stray release") << false << false << 1;
}

void tst_ColorWellArray::releaseSelectsOnlyAfterOwnPress()
{
    QFETCH(bool, colourArray);
    QFETCH(bool, press);
    QFETCH(int, selections);

    // Declared before the array that points to it, so it is destroyed after it.
    QRgb table[16] = {};
    std::unique_ptr<WellArray> array;
    if (colourArray)
        array = std::make_unique<ColorWellArray>(2, 8, table);
    else
        array = std::make_unique<WellArray>(2, 8);
    array->setFixedSize(280, 60);
    // The mouse acts on the cell that is already current, so the cases differ only in the press.
    array->setCurrentCell(1, 4);
    QSignalSpy selected(array.get(), &WellArray::selected);

    const QPoint pos = array->cellRect(1, 4).center();
    if (press)
        QTest::mousePress(array.get(), Qt::LeftButton, {}, pos);
    QTest::mouseRelease(array.get(), Qt::LeftButton, {}, pos);
    QCOMPARE(selected.count(), selections);

    // A second release without a new press never selects in a colour array.
    QTest::mouseRelease(array.get(), Qt::LeftButton, {}, pos);
    // The first release uses up the press, so a colour array stays at its count. The plain array
    // selects again and goes from 1 to 2.
    QCOMPARE(selected.count(), colourArray ? selections : selections + 1);
}

QTEST_MAIN(tst_ColorWellArray)
#include "tst_colorwellarray.moc"
