// The colour dialog's custom colour store read from arbitrary file contents.
// The dialog must build; its 48 basic cells keep their colours (a stray
// write would land in them); each custom cell shows what its entry says
// where the entry is a plain number, black where it is no number, white
// where the list has no entry (all white for a store that could make
// QSettings deserialise objects); and the file written when the dialog is
// destroyed holds exactly 16 entries, the colours the cells showed.
#include "fuzzapp.h"
#include "fuzzcheck.h"

#include <HXWidgets/colordialog.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSettings>

#include <cstdint>

using HX::Widgets::ColorDialog;

namespace {

// Cells are 28 by 24 pixels, 8 pixels apart; cell (row, col) of an array
// shows entry col * rows + row.
QRgb cellColour(const QImage &image, int row, int col)
{
    return image.pixel(col * 36 + 14, row * 32 + 12) & 0xffffff;
}

QImage arrayImage(const ColorDialog &dialog, const QSize &size)
{
    const auto children = dialog.findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->inherits("HX::Widgets::WellArray") && child->size() == size)
            return child->grab().toImage();
    }
    return QImage();
}

// What the entry must give when that is plain: -1 where it is not.
qint64 expectedEntry(const QVariant &entry)
{
    if (entry.userType() != QMetaType::QString)
        return -1;
    const QString text = entry.toString();
    static const QRegularExpression number(QStringLiteral("^\\s*([0-9]{1,10})\\s*$"));
    const QRegularExpressionMatch match = number.match(text);
    if (match.hasMatch()) {
        const qint64 value = match.captured(1).toLongLong();
        return value <= 0xffffffffLL ? value : 0;
    }
    static const QRegularExpression anyDigit(QStringLiteral("[0-9]"));
    return text.contains(anyDigit) ? -1 : 0;
}

// Whether the bytes can spell a value that QSettings would deserialise: an
// '@', or an escape \x or \<digit>. The dialog neither reads nor keeps such
// a store (Qt's reader crashes on some of them), so neither does this check.
bool spellsSerialisedValues(const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '@')
            return true;
        if (bytes.at(i) == '\\' && i + 1 < bytes.size()) {
            const char next = bytes.at(++i);
            if (next == 'x' || next == 'X' || (next >= '0' && next <= '9'))
                return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    hxFuzzApplication();
    const QString path = ColorDialog::customColorsFilePath();
    {
        QFile file(path);
        HX_FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        HX_FUZZ_CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size));
    }

    // Read the way the dialog reads it; the entries' meaning is checked below.
    const bool foreign = spellsSerialisedValues(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    QVariantList entries;
    if (!foreign) {
        const QVariant stored = QSettings(path, QSettings::IniFormat).value(QStringLiteral("customColor"));
        entries = stored.userType() == QMetaType::QString ? QVariantList{stored} : stored.toList();
    }

    QRgb shown[16];
    {
        ColorDialog dialog;
        const QImage basic = arrayImage(dialog, QSize(280, 185));
        const QImage custom = arrayImage(dialog, QSize(280, 60));
        HX_FUZZ_CHECK(!basic.isNull() && !custom.isNull());
        HX_FUZZ_CHECK(cellColour(basic, 0, 0) == 0x000000);
        HX_FUZZ_CHECK(cellColour(basic, 5, 7) == 0xffffff);
        HX_FUZZ_CHECK(cellColour(basic, 3, 7) == 0xffff00);
        for (int col = 0; col < 8; ++col) {
            for (int row = 0; row < 6; ++row) {
                const int n = col * 6 + row;
                const QRgb expected = qRgb(85 * (n % 12 / 3), 85 * (n / 12), n % 3 == 1 ? 127 : 255 * (n % 3 / 2));
                HX_FUZZ_CHECK(cellColour(basic, row, col) == (expected & 0xffffff));
            }
        }
        for (int i = 0; i < 16; ++i) {
            shown[i] = cellColour(custom, i % 2, i / 2);
            if (i >= entries.size()) {
                HX_FUZZ_CHECK(shown[i] == 0xffffff);
                continue;
            }
            const qint64 expected = expectedEntry(entries.at(i));
            if (expected >= 0 && shown[i] != (QRgb(expected) & 0xffffff)) {
                std::fprintf(stderr, "entry %d \"%s\" shown as %06x\n", i, qPrintable(entries.at(i).toString()),
                             shown[i]);
                HX_FUZZ_CHECK(false);
            }
        }
    }

    const QVariantList written = QSettings(path, QSettings::IniFormat).value(QStringLiteral("customColor")).toList();
    HX_FUZZ_CHECK(written.size() == 16);
    for (int i = 0; i < 16; ++i) {
        bool ok = false;
        const uint value = written.at(i).toString().toUInt(&ok);
        HX_FUZZ_CHECK(ok && (value & 0xffffff) == shown[i]);
    }
    return 0;
}
