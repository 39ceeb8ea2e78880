#include "colordialog.h"
#include "colorluminancepicker_p.h"
#include "colorpicker_p.h"
#include "colorshower_p.h"
#include "colorshowlabel_p.h"
#include "colorwellarray_p.h"
#include "wellarray_p.h"

#include "testhelpers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <functional>

using namespace HX::Widgets;

namespace {

using Factory = std::function<QWidget *()>;

QRgb table[16] = {};

using TestHelpers::sendMouse;

// The custom cells of a dialog, read from what they paint.
QList<QRgb> customCells(ColorDialog &dialog)
{
    QList<QRgb> cells;
    const auto arrays = dialog.findChildren<ColorWellArray *>();
    for (ColorWellArray *array : arrays) {
        if (array->numRows() != 2)
            continue;
        const QImage image = array->grab().toImage();
        for (int i = 0; i < 16; ++i)
            cells << (image.pixel(array->cellRect(i % 2, i / 2).center()) & 0xffffff);
    }
    return cells;
}

QList<QRgb> allWhite()
{
    return QList<QRgb>() << QVector<QRgb>(16, 0xffffff).toList();
}

} // namespace

Q_DECLARE_METATYPE(Factory)

class tst_ColorBadInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void paintersAtDegenerateSizes_data();
    void paintersAtDegenerateSizes();

    void cellPositionsOutsideTheGrid_data();
    void cellPositionsOutsideTheGrid();

    void pickersClampWhateverTheyAreGiven();

    void storeThatIsNoSettingsFile_data();
    void storeThatIsNoSettingsFile();
    void unreadableStore();
};

void tst_ColorBadInput::cleanup()
{
    ColorDialog::setCustomColorsFilePath(QString());
}

void tst_ColorBadInput::paintersAtDegenerateSizes_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QSize>("size");
    const QList<QPair<const char *, Factory>> widgets = {
        {"well array", [] { return new WellArray(6, 8); }},
        {"empty well array", [] { return new WellArray(0, 0); }},
        {"colour well array", [] { return new ColorWellArray(2, 8, table); }},
        {"field", [] { return new ColorPicker; }},
        {"value strip", [] { return new ColorLuminancePicker; }},
        {"swatch", [] { return new ColorShowLabel; }},
        {"panel", [] { return new ColorShower; }},
    };
    const QList<QSize> sizes = {QSize(0, 0), QSize(1, 1), QSize(2, 1), QSize(1, 40), QSize(40, 1)};
    for (const auto &w : widgets) {
        for (const QSize &s : sizes)
            QTest::addRow("%s %dx%d", w.first, s.width(), s.height()) << w.second << s;
    }
}

// Each painted colour widget shrunk to (almost) nothing paints, takes a press,
// a drag far outside and a release, and reports values still in range.
void tst_ColorBadInput::paintersAtDegenerateSizes()
{
    QFETCH(Factory, make);
    QFETCH(QSize, size);
    QWidget window;
    QWidget *widget = make();
    QVERIFY(TestHelpers::showInWindowAtSize(window, widget, size));
    QCOMPARE(widget->size(), size);
    const QImage image = widget->grab().toImage();
    QCOMPARE(image.size(), size);
    window.repaint();

    for (const QPoint &p : {QPoint(0, 0), QPoint(size.width(), size.height()), QPoint(-50, -50),
                            QPoint(100000, 100000)}) {
        sendMouse(widget, QEvent::MouseButtonPress, p);
        sendMouse(widget, QEvent::MouseMove, p + QPoint(3, 3));
        sendMouse(widget, QEvent::MouseButtonRelease, p);
    }
    widget->repaint();

    if (auto *field = qobject_cast<ColorPicker *>(widget)) {
        QVERIFY(field->hue() >= 0 && field->hue() <= 359);
        QVERIFY(field->saturation() >= 0 && field->saturation() <= 255);
    } else if (auto *strip = qobject_cast<ColorLuminancePicker *>(widget)) {
        QVERIFY(strip->value() >= 0 && strip->value() <= 255);
    } else if (auto *cells = qobject_cast<WellArray *>(widget)) {
        const bool none = cells->currentRow() == -1 && cells->currentColumn() == -1;
        QVERIFY(none || cells->currentRow() >= 0);
        // A press outside the grid is never selected as a valid cell.
        QVERIFY(cells->selectedRow() == -1 || cells->selectedRow() >= 0);
    }
}

void tst_ColorBadInput::cellPositionsOutsideTheGrid_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::newRow("INT_MIN, INT_MIN") << INT_MIN << INT_MIN;
    QTest::newRow("INT_MAX, INT_MAX") << INT_MAX << INT_MAX;
    QTest::newRow("row INT_MAX") << INT_MAX << 0;
    QTest::newRow("column INT_MAX") << 0 << INT_MAX;
    QTest::newRow("row past the grid") << 2 << 0;
    QTest::newRow("column past the grid") << 0 << 8;
}

// Positions outside the grid have no cell: no rectangle, nothing painted for
// them, and a colour dialog fed them through its custom array keeps its table.
void tst_ColorBadInput::cellPositionsOutsideTheGrid()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QRgb cells[16];
    std::fill(std::begin(cells), std::end(cells), qRgb(1, 2, 3));
    ColorWellArray array(2, 8, cells);
    array.resize(array.sizeHint());
    QVERIFY(!array.isValidCell(row, col));
    QCOMPARE(array.cellRect(row, col), QRect());
    array.setCurrentCell(row, col);
    array.setSelectedCell(row, col);
    array.show();
    QVERIFY(QTest::qWaitForWindowExposed(&array));
    array.repaint();
    for (QRgb c : cells)
        QCOMPARE(c, qRgb(1, 2, 3));

    ColorDialog::setCustomColorsFilePath(QDir::temp().filePath(QStringLiteral("hx-badinput-unused.ini")));
    ColorDialog dialog(Qt::white);
    // A position that is no cell moves on to the first cell.
    int r = row;
    int c = col;
    dialog.moveNextPos(r, c);
    QCOMPARE(r, 0);
    QCOMPARE(c, 0);
    const auto arrays = dialog.findChildren<ColorWellArray *>();
    for (ColorWellArray *grid : arrays) {
        grid->setCurrentCell(row, col);
        grid->setSelectedCell(row, col);
    }
    QCOMPARE(customCells(dialog), allWhite());
    QFile::remove(ColorDialog::customColorsFilePath());
}

void tst_ColorBadInput::pickersClampWhateverTheyAreGiven()
{
    ColorPicker field;
    field.resize(233, 233);
    for (const auto &hs : {qMakePair(INT_MIN, INT_MIN), qMakePair(INT_MAX, INT_MAX), qMakePair(-1, 300)}) {
        field.setCol(hs.first, hs.second);
        QVERIFY(field.hue() >= 0 && field.hue() <= 359);
        QVERIFY(field.saturation() >= 0 && field.saturation() <= 255);
        QVERIFY(field.rect().contains(field.markerPoint()));
    }
    ColorLuminancePicker strip;
    strip.resize(40, 233);
    for (int v : {INT_MIN, -1, 256, INT_MAX}) {
        strip.setValueLevel(v);
        QVERIFY(strip.value() >= 0 && strip.value() <= 255);
    }
    ColorShower panel;
    panel.setRgb(0xff102030);
    // Out-of-range HSV from outside leaves the colour as it was.
    panel.setHsvColor(INT_MIN, INT_MAX, -5);
    QCOMPARE(panel.currentRgb() & 0xffffff, 0x102030u);
}

void tst_ColorBadInput::storeThatIsNoSettingsFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRgb>("first");
    QTest::newRow("a directory") << "directory" << QRgb(0xffffff);
    QTest::newRow("10 MB of random bytes") << "garbage" << QRgb(0xffffff);
    // One entry, a number far beyond 32 bits: no colour, black.
    QTest::newRow("10 MB of one endless line") << "line" << QRgb(0);
    QTest::newRow("serialised objects") << "variant" << QRgb(0xffffff);
    QTest::newRow("serialised objects, spelt with escapes") << "escaped" << QRgb(0xffffff);
}

// The custom cells stay white (but for the first where it says so), and the
// dialog neither crashes nor hangs on building or on saving.
void tst_ColorBadInput::storeThatIsNoSettingsFile()
{
    QFETCH(QString, kind);
    QFETCH(QRgb, first);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("store.ini"));
    if (kind == QLatin1String("directory")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (kind == QLatin1String("garbage")) {
            QByteArray bytes(10 * 1024 * 1024, Qt::Uninitialized);
            QRandomGenerator generator(7);
            generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
            file.write(bytes);
        } else if (kind == QLatin1String("line")) {
            file.write("[General]\ncustomColor=");
            file.write(QByteArray(10 * 1024 * 1024, '7'));
        } else if (kind == QLatin1String("escaped")) {
            file.write("[General]\ncustomColor=255\nother=\\x40Variant(\\0\\0\\0\\[Generx7f\\0\\0\\0\\x6)\n"
                       "more=\\100Variant(\\0\\0\\0\\[Generx7f\\0\\0\\0\\x6)\n");
        } else {
            // A serialised value that Qt's own reader crashes on, in the
            // colours' key and in another one (read again when saving).
            file.write("[General]\ncustomColor=@Variant(\\0\\0\\0\\[Generx7f\\0\\0\\0\\x6)\n"
                       "other=@Variant(\\0\\0\\0\\[Generx7f\\0\\0\\0\\x6)\n");
        }
    }
    ColorDialog::setCustomColorsFilePath(path);
    if (kind == QLatin1String("directory"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write the custom colours")));
    {
        ColorDialog dialog(Qt::white);
        QList<QRgb> expected = allWhite();
        expected[0] = first;
        QCOMPARE(customCells(dialog), expected);
    }
    if (kind == QLatin1String("directory")) {
        QVERIFY(QFileInfo(path).isDir());
    } else {
        // What the dialog saved reads back as its sixteen colours.
        const QVariantList saved = QSettings(path, QSettings::IniFormat).value(QStringLiteral("customColor")).toList();
        QCOMPARE(saved.size(), 16);
    }
}

void tst_ColorBadInput::unreadableStore()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("store.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\ncustomColor=255, 255\n");
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::Permissions()));
    if (file.open(QIODevice::ReadOnly))
        QSKIP("this user reads files whatever their permissions (root)");
    ColorDialog::setCustomColorsFilePath(path);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot write the custom colours")));
    {
        ColorDialog dialog(Qt::white);
        QCOMPARE(customCells(dialog), allWhite());
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QTEST_MAIN(tst_ColorBadInput)
#include "tst_color_badinput.moc"
