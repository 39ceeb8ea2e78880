// SPDX-License-Identifier: MIT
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
#include <QDateTime>
#include <QLockFile>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace HX::Widgets;

namespace {

using Factory = std::function<QWidget *()>;

// Sixteen colours, one for each cell of the 2 x 8 ColorWellArray among the factories below. It
// sits at file scope so that it outlives every widget built on it.
QRgb table[16] = {};

using TestHelpers::sendMouse;

// The custom cells of a dialog, read from what they paint.
QList<QRgb> customCells(ColorDialog &dialog)
{
    QList<QRgb> cells;
    const auto arrays = dialog.findChildren<ColorWellArray *>();
    for (ColorWellArray *array : arrays) {
        // Only the grid of custom colours has two rows. The dialog's basic grid has six, and its
        // cells must not get into the list.
        if (array->numRows() != 2)
            continue;
        const QImage image = array->grab().toImage();
        // Cells are numbered down each column first: i = 5 is row 1, column 2. This is also the
        // order of the entries in the store. The mask drops the alpha byte, so callers compare
        // plain 0xRRGGBB values.
        for (int i = 0; i < 16; ++i)
            cells << (image.pixel(array->cellRect(i % 2, i / 2).center()) & 0xffffff);
    }
    return cells;
}

// Puts the panel's colour into the first custom cell, as the add button does.
void addCurrentColour(ColorDialog &dialog)
{
    // The button is found by its exact caption, access key included, so the dialog has to be
    // untranslated here. With no such button, nothing is clicked.
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("添加到自定义颜色(&A)"))
            button->click();
    }
}

QList<QRgb> allWhite()
{
    // The same form as customCells() returns, with no alpha byte, so the two lists compare
    // directly. Qt 5's QList has no constructor that fills it with a value, hence the way through
    // QVector.
    return QList<QRgb>() << QVector<QRgb>(16, 0xffffff).toList();
}

} // namespace

// Lets a QVariant carry a Factory, which the "make" test column needs. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Factory)

class tst_ColorBadInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this after every data row, also when a failed check made the test function
    // return early.
    void cleanup();

    // QTest pairs a function with its _data() slot by name and runs it once for each row, so the
    // two names have to change together.
    void paintersAtDegenerateSizes_data();
    void paintersAtDegenerateSizes();

    void cellPositionsOutsideTheGrid_data();
    void cellPositionsOutsideTheGrid();

    void pickersClampWhateverTheyAreGiven();

    void storeThatIsNoSettingsFile_data();
    void storeThatIsNoSettingsFile();
    void storeOfAnotherKind_data();
    void storeOfAnotherKind();
    void linkToAStoreIsKept();
    void unreadableStore();
};

void tst_ColorBadInput::cleanup()
{
    // The path is static and outlives a dialog. Without the reset, the next test would start with
    // a store in a temporary folder that is already gone. A null path brings back the default
    // place.
    ColorDialog::setCustomColorsFilePath(QString());
}

void tst_ColorBadInput::paintersAtDegenerateSizes_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QSize>("size");
    // Factories rather than widgets, because each row needs a fresh widget that no earlier row has
    // pressed or resized. Seven widgets at five sizes make 35 rows.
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
    // Guards the rest of the test: a widget held larger by a minimum size or a layout would no
    // longer be the degenerate case.
    QCOMPARE(widget->size(), size);
    const QImage image = widget->grab().toImage();
    // This holds at 0 x 0 too: grabbing an empty widget gives a null image, whose size is QSize(0,
    // 0).
    QCOMPARE(image.size(), size);
    // grab() paints into a pixmap of its own. The repaint sends the widget through the ordinary
    // painting of a shown window as well.
    window.repaint();

    // The first position is the origin and the second lies just past the bottom right corner: for
    // a 40 x 1 widget that is (40, 1), while the last pixel is (39, 0). The other two are far
    // outside on either side.
    for (const QPoint &p :
         {QPoint(0, 0), QPoint(size.width(), size.height()), QPoint(-50, -50), QPoint(100000, 100000)}) {
        sendMouse(widget, QEvent::MouseButtonPress, p);
        sendMouse(widget, QEvent::MouseMove, p + QPoint(3, 3));
        sendMouse(widget, QEvent::MouseButtonRelease, p);
    }
    // Paints once more, now with whatever hue, value or current cell the mouse events left behind.
    widget->repaint();

    // The WellArray branch also takes the ColorWellArray, which derives from it. The swatch and
    // the panel match no branch: for them the test is that painting and the mouse events went
    // through.
    if (auto *field = qobject_cast<ColorPicker *>(widget)) {
        QVERIFY(field->hue() >= 0 && field->hue() <= 359);
        QVERIFY(field->saturation() >= 0 && field->saturation() <= 255);
    } else if (auto *strip = qobject_cast<ColorLuminancePicker *>(widget)) {
        QVERIFY(strip->value() >= 0 && strip->value() <= 255);
    } else if (auto *cells = qobject_cast<WellArray *>(widget)) {
        // "No current cell" is -1 for both row and column. A half-cleared state such as row -1
        // with column 3 fails the next check.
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
    // The custom grid is 2 x 8, so row 2 and column 8 are the first positions past it. The int
    // limits above are there for arithmetic: adding to INT_MAX, or multiplying it by a cell size,
    // overflows unless the range is checked first.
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
    // One colour that is neither black nor white, so that a stray write to the table would show in
    // the comparison below.
    std::fill(std::begin(cells), std::end(cells), qRgb(1, 2, 3));
    ColorWellArray array(2, 8, cells);
    array.resize(array.sizeHint());
    QVERIFY(!array.isValidCell(row, col));
    QCOMPARE(array.cellRect(row, col), QRect());
    // Set before the array is first shown, so that every paint event has to cope with the
    // position.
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
    // Copies, because moveNextPos() changes its arguments in place and the loop below still needs
    // the original position.
    int c = col;
    dialog.moveNextPos(r, c);
    QCOMPARE(r, 0);
    QCOMPARE(c, 0);
    const auto arrays = dialog.findChildren<ColorWellArray *>();
    // This reaches every ColorWellArray, not just the custom one. In a taller grid (2, 0) is a
    // real cell, so only the custom colours are compared afterwards.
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
    // The last pair lies just below the hue range of 0 to 359 and above the saturation range of 0
    // to 255, where the int limits would hide an error at the edge.
    for (const auto &hs : {qMakePair(INT_MIN, INT_MIN), qMakePair(INT_MAX, INT_MAX), qMakePair(-1, 300)}) {
        field.setCol(hs.first, hs.second);
        QVERIFY(field.hue() >= 0 && field.hue() <= 359);
        QVERIFY(field.saturation() >= 0 && field.saturation() <= 255);
        // The marker is drawn from hue and saturation, so clamped values must also give a point
        // inside the 233 x 233 field.
        QVERIFY(field.rect().contains(field.markerPoint()));
    }
    ColorLuminancePicker strip;
    strip.resize(40, 233);
    // -1 and 256 are the nearest values outside 0 to 255.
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
    // Only the kind is a column. The contents, up to 10 MB of them, are built when the row runs.
    QTest::addColumn<QString>("kind");
    QTest::newRow("10 MB of random bytes") << "garbage";
    QTest::newRow("10 MB of one endless line") << "line";
    QTest::newRow("one byte above 64 KiB") << "above";
    QTest::newRow("serialised objects") << "variant";
    QTest::newRow("serialised objects, spelt with escapes") << "escaped";
}

// The custom cells stay white, the dialog neither crashes nor hangs on
// building or on saving, and the file is neither read nor replaced, even
// when the colours changed: every other key of it stays as it was.
void tst_ColorBadInput::storeThatIsNoSettingsFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("store.ini"));
    QByteArray bytes;
    if (kind == QLatin1String("garbage")) {
        bytes.resize(10 * 1024 * 1024);
        // The fixed seed gives the same bytes on every run. The size is a multiple of four, so
        // filling by 32-bit words leaves no byte unset.
        QRandomGenerator generator(7);
        generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    } else if (kind == QLatin1String("line")) {
        bytes = "[General]\ncustomColor=" + QByteArray(10 * 1024 * 1024, '7');
    } else if (kind == QLatin1String("above")) {
        // A well-formed file but for its size: these 32 bytes and 65505 times 'x' make 65537, one
        // more than 64 KiB. Were it read, the first cell would be blue (255 is 0x0000ff) and not
        // white.
        bytes = "[General]\ncustomColor=255\nother=";
        bytes += QByteArray(64 * 1024 + 1 - bytes.size(), 'x');
    } else if (kind == QLatin1String("escaped")) {
        // \x40 and \100 are the hexadecimal and the octal escape for '@', so both values become
        // "@Variant(" only once the escapes are resolved. A search of the raw bytes for that text
        // finds nothing.
        bytes = "[General]\ncustomColor=255\nother=\\x40Variant(\\0\\0\\0\\[Generx7f\\0\\0\\0\\x6)\n"
                "more=\\100Variant(\\0\\0\\0\\[Generx7f\\0\\0\\0\\x6)\n";
    } else {
        // A serialised value that Qt's own reader crashes on, in the
        // colours' key and in another one (read again when saving).
        bytes = "[General]\ncustomColor=@Variant(\\0\\0\\0\\[Generx7f\\0\\0\\0\\x6)\n"
                "other=@Variant(\\0\\0\\0\\[Generx7f\\0\\0\\0\\x6)\n";
    }
    {
        // The block closes the file, and so writes out its buffer, before the dialog looks at it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    ColorDialog::setCustomColorsFilePath(path);
    // Registered before the dialog exists. QTest fails a test whose expected message never comes,
    // so this also checks that the warning is given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("neither read nor replaced")));
    {
        ColorDialog dialog(QColor(1, 2, 3));
        QCOMPARE(customCells(dialog), allWhite());
        // Changes a custom colour so that there is something to save. The save comes when the
        // dialog is destroyed at the end of this block, and the file is compared after that.
        addCurrentColour(dialog);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == bytes);
}

void tst_ColorBadInput::storeOfAnotherKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to a FIFO") << "link to fifo";
    QTest::newRow("a link to a device") << "link to device";
    QTest::newRow("a link to a socket") << "link to socket";
    QTest::newRow("a link to a folder") << "link to folder";
    QTest::newRow("a link to nothing") << "dangling link";
    // From here on the kinds begin with "lock", and the test goes by that prefix: the store itself
    // is a regular file that can be read, and only its lock is in the way. A new row has to keep
    // to this.
    QTest::newRow("a folder named like the lock") << "lock folder";
    QTest::newRow("a stranger's file named like the lock") << "lock file";
    // Old enough for QLockFile to take it for a stale lock and remove it.
    QTest::newRow("an old stranger's file named like the lock") << "lock file, old";
    QTest::newRow("a link named like the lock") << "lock link";
    QTest::newRow("a lock another writer holds") << "lock held";
}

// A store that is no regular file is neither read nor replaced, and a lock
// that is never let go holds the dialog up for a bounded time only: in
// every case the dialog opens and closes, with the old contents kept.
void tst_ColorBadInput::storeOfAnotherKind()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("store.ini"));
    const QByteArray name = QFile::encodeName(path);
    // 65280 is 0x00ff00, so a store that was read shows a green first cell.
    const QByteArray colours = "[General]\ncustomColor=65280\n";
    QString nodeBefore;
    QByteArray lockBefore;
    // Declared out here so that the lock is held until the test function returns, well after the
    // dialog has tried to save.
    std::unique_ptr<QLockFile> held;
    // A folder in the lock's place cannot be opened as a file and gives "(unreadable)" before and
    // after. A lock that is gone gives the same, which is why its existence is checked separately
    // at the end.
    auto lockContents = [&path] {
        QFile lock(path + QStringLiteral(".lock"));
        return lock.open(QIODevice::ReadOnly) ? lock.readAll() : QByteArray("(unreadable)");
    };
    // What the path itself is, in one comparable string: whether it is a link, where the link
    // points, and whether it leads to a folder. A link replaced by a plain file changes the first
    // two parts.
    auto node = [&path] {
        const QFileInfo info(path);
        return QStringLiteral("%1 %2 %3").arg(info.isSymLink()).arg(info.symLinkTarget()).arg(info.isDir());
    };
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("fifo")) {
        // Opening a FIFO to read waits until someone opens it to write, and nobody does here: a
        // dialog that simply opened its store would hang.
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
    } else if (kind == QLatin1String("link to fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600) == 0);
        // A relative target is resolved from the link's own folder, so this one points to the FIFO
        // just made beside it.
        QVERIFY(::symlink("pipe", name.constData()) == 0);
    } else if (kind == QLatin1String("link to device")) {
        // A device node of the test's own, never a system one: a store that
        // replaced what its link points to would replace this one.
        const QByteArray device = QFile::encodeName(dir.filePath(QStringLiteral("null")));
        if (::mknod(device.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("this user cannot make device nodes");
        QVERIFY(::symlink("null", name.constData()) == 0);
    } else if (kind == QLatin1String("link to socket")) {
        // bind() creates the socket's file, which stays after the descriptor is closed, so nothing
        // listens behind the link.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath = QFile::encodeName(dir.filePath(QStringLiteral("socket")));
        // Strictly less, to leave room for the terminating zero that the cleared structure
        // provides. A long temporary path would not fit in sun_path.
        QVERIFY(size_t(socketPath.size()) < sizeof(address.sun_path));
        std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
        QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0);
        ::close(fd);
        QVERIFY(::symlink("socket", name.constData()) == 0);
    } else if (kind == QLatin1String("link to folder")) {
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("sub"))));
        QVERIFY(::symlink("sub", name.constData()) == 0);
    } else if (kind == QLatin1String("dangling link")) {
        // The target's folder does not exist either. Saving normally creates a missing folder, and
        // the test checks at the end that this one was not made.
        QVERIFY(::symlink("nothing/here.ini", name.constData()) == 0);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(colours);
        file.close();
        if (kind == QLatin1String("lock folder")) {
            QVERIFY(QDir().mkpath(path + QStringLiteral(".lock")));
        } else if (kind == QLatin1String("lock link")) {
            // The lock's contents are read through the link, so anything written to the link's
            // target would show as a change.
            QFile target(dir.filePath(QStringLiteral("elsewhere")));
            QVERIFY(target.open(QIODevice::WriteOnly));
            target.write("not a lock of ours\n");
            target.close();
            QVERIFY(::symlink("elsewhere", QFile::encodeName(path + QStringLiteral(".lock")).constData()) == 0);
        } else if (kind == QLatin1String("lock held")) {
            held.reset(new QLockFile(path + QStringLiteral(".lock")));
            QVERIFY(held->tryLock(0));
        } else {
            QFile lock(path + QStringLiteral(".lock"));
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write("not a lock of ours\n");
            // Written out before the time is set back. Bytes still in the buffer would otherwise
            // reach the file on closing and make it new again.
            QVERIFY(lock.flush());
            if (kind.endsWith(QLatin1String("old")))
                QVERIFY(
                    lock.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        }
        lockBefore = lockContents();
    }
    nodeBefore = node();
    const bool locked = kind.startsWith(QLatin1String("lock"));

    ColorDialog::setCustomColorsFilePath(path);
    // The two groups fail at different points: with a blocked lock the store is read and only the
    // saving is refused, while a store of the wrong kind is refused altogether.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(locked ? QStringLiteral("cannot write the custom colours")
                                                                 : QStringLiteral("neither read nor replaced")));
    QElapsedTimer timer;
    // Started before the dialog is built, so the bound covers opening, reading, saving and
    // closing.
    timer.start();
    {
        ColorDialog dialog(QColor(1, 2, 3));
        QList<QRgb> expected = allWhite();
        if (locked)
            expected[0] = 0x00ff00;
        QCOMPARE(customCells(dialog), expected);
        addCurrentColour(dialog);
    }
    // A behaviour bound, not a speed measure: the lock wait is two seconds.
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));

    QCOMPARE(node(), nodeBefore);
    struct stat info;
    // lstat() looks at the path itself. The checks for links use stat(), which follows the link,
    // to see that the node behind it is still of its kind.
    if (kind == QLatin1String("fifo"))
        QVERIFY(::lstat(name.constData(), &info) == 0 && S_ISFIFO(info.st_mode));
    if (kind == QLatin1String("link to fifo"))
        QVERIFY(::stat(name.constData(), &info) == 0 && S_ISFIFO(info.st_mode));
    if (kind == QLatin1String("link to device"))
        QVERIFY(::stat(name.constData(), &info) == 0 && S_ISCHR(info.st_mode));
    if (kind == QLatin1String("link to socket"))
        QVERIFY(::stat(name.constData(), &info) == 0 && S_ISSOCK(info.st_mode));
    if (kind == QLatin1String("dangling link"))
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("nothing"))));
    if (locked) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), colours);
        QVERIFY(QFileInfo::exists(path + QStringLiteral(".lock")));
        QCOMPARE(lockContents(), lockBefore);
    }
}

void tst_ColorBadInput::linkToAStoreIsKept()
{
    // A link to a regular file is read, and what it points to is replaced;
    // the link stays a link.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString real = dir.filePath(QStringLiteral("real.ini"));
    const QString path = dir.filePath(QStringLiteral("store.ini"));
    {
        QFile file(real);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\ncustomColor=65280\n");
    }
    // The target is relative, while symLinkTarget() reports an absolute path. The comparison with
    // the full path below relies on that.
    QVERIFY(::symlink("real.ini", QFile::encodeName(path).constData()) == 0);
    ColorDialog::setCustomColorsFilePath(path);
    {
        ColorDialog dialog(QColor(1, 2, 3));
        QCOMPARE(customCells(dialog).at(0), QRgb(0x00ff00));
        // No custom cell is selected, so the colour goes into the first one and replaces the
        // green.
        addCurrentColour(dialog);
    }
    QVERIFY(QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo(path).symLinkTarget(), real);
    // Read from the real file and not through the link. The dialog's colour (1, 2, 3) is stored
    // opaque, hence the 0xff in front.
    QCOMPARE(QSettings(real, QSettings::IniFormat).value(QStringLiteral("customColor")).toList().value(0).toUInt(),
             0xff010203u);
}

void tst_ColorBadInput::unreadableStore()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("store.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Both entries are blue, so the white cells expected below show that the store was not read.
    file.write("[General]\ncustomColor=255, 255\n");
    file.close();
    QVERIFY(file.setPermissions(QFileDevice::Permissions()));
    // Trying to open the file is the sure test, since root may read it even with no permission
    // bits set.
    if (file.open(QIODevice::ReadOnly))
        QSKIP("this user reads files whatever their permissions (root)");
    ColorDialog::setCustomColorsFilePath(path);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("neither read nor replaced")));
    {
        ColorDialog dialog(Qt::white);
        QCOMPARE(customCells(dialog), allWhite());
        addCurrentColour(dialog);
    }
    // Gives the read permission back so that the contents can be compared. This has to wait until
    // the dialog is gone, as it saves on destruction.
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[General]\ncustomColor=255, 255\n"));
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// Creates the QApplication that widgets need and then runs the slots. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_ColorBadInput)
#include "tst_color_badinput.moc"
