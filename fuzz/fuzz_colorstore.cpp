// SPDX-License-Identifier: MIT
// The colour dialog's custom colour store read from arbitrary file contents.
// The dialog must build; its 48 basic cells keep their colours (a stray
// write would land in them); each custom cell shows what its entry says
// where the entry is a plain number, black where it is no number, white
// where the list has no entry (all white for a store that could make
// QSettings deserialise objects). A dialog whose colours did not change
// leaves the file byte for byte; one whose first cell changed (inputs of odd
// length) writes exactly 16 entries, the colours the cells showed with the
// new first one, and keeps every other key of the file (checked where the
// file is plain text, which QSettings rewrites exactly), unless the file
// could make QSettings deserialise objects or holds lines QSettings cannot
// parse: that one it leaves as it was.
#include "fuzzapp.h"
#include "fuzzcheck.h"

#include <HXWidgets/colordialog.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdint>
#include <memory>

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
            // An escaped '@' is still an '@' to the dialog, which refuses any.
            const char next = bytes.at(++i);
            if (next == '@' || next == 'x' || next == 'X' || (next >= '0' && next <= '9'))
                return true;
        }
    }
    return false;
}

// QSettings on a fresh copy of a file: QSettings caches what it parsed by
// file name and takes a file rewritten within one time stamp tick at the
// same size as unchanged.
struct Parsed
{
    explicit Parsed(const QString &path)
        : copy(QDir::tempPath() + QStringLiteral("/fuzz-colours-XXXXXX.ini"))
    {
        QFile original(path);
        HX_FUZZ_CHECK(original.open(QIODevice::ReadOnly) && copy.open());
        copy.write(original.readAll());
        copy.close();
        settings.reset(new QSettings(copy.fileName(), QSettings::IniFormat));
    }
    QTemporaryFile copy;
    std::unique_ptr<QSettings> settings;
};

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
        const QVariant stored = Parsed(path).settings->value(QStringLiteral("customColor"));
        entries = stored.userType() == QMetaType::QString ? QVariantList{stored} : stored.toList();
    }

    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    const bool change = size % 2 == 1;
    const QRgb added = 0xff010203u;
    QStringList otherKeys;
    QVariantList otherValues;
    bool malformed = false;
    if (!foreign) {
        const Parsed parsed(path);
        QSettings &before = *parsed.settings;
        const QStringList keys = before.allKeys();
        malformed = before.status() == QSettings::FormatError;
        for (const QString &key : keys) {
            if (key != QLatin1String("customColor")) {
                otherKeys << key;
                otherValues << before.value(key);
            }
        }
    }

    QRgb shown[16];
    {
        ColorDialog dialog(QColor::fromRgb(added));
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
        if (change) {
            for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("添加到自定义颜色(&A)"))
                    button->click();
            }
            shown[0] = added & 0xffffff;
        }
    }

    QFile after(path);
    HX_FUZZ_CHECK(after.open(QIODevice::ReadOnly));
    const QByteArray written = after.readAll();
    after.close();
    // Unchanged colours, or a store the dialog may not rewrite: left alone.
    // (Adding may also leave the colours as they were: a first entry that
    // already held the new colour, or one whose reading is not plain.)
    const qint64 first = entries.isEmpty() ? qint64(0xffffffffu) : expectedEntry(entries.at(0));
    const bool mayBeUnchanged = first < 0 || first == qint64(added);
    if (!change || foreign || malformed || (mayBeUnchanged && written == input)) {
        HX_FUZZ_CHECK(written == input);
        return 0;
    }
    const Parsed parsed(path);
    QSettings &settings = *parsed.settings;
    const QVariantList list = settings.value(QStringLiteral("customColor")).toList();
    HX_FUZZ_CHECK(list.size() == 16);
    for (int i = 0; i < 16; ++i) {
        bool ok = false;
        const uint value = list.at(i).toString().toUInt(&ok);
        HX_FUZZ_CHECK(ok && (value & 0xffffff) == shown[i]);
    }
    // QSettings' own rewrite is exact for plain keys and text; escapes,
    // quotes, control characters and odd key spellings it may read back
    // otherwise.
    const bool plain = std::all_of(input.cbegin(), input.cend(), [](char c) {
        return c == '\n' || (c >= 0x20 && c < 0x7f && c != '\\' && c != '"');
    });
    static const QRegularExpression plainKey(QStringLiteral("^[A-Za-z0-9_]+(/[A-Za-z0-9_]+)?$"));
    for (int i = 0; plain && i < otherKeys.size(); ++i) {
        if (plainKey.match(otherKeys.at(i)).hasMatch() && otherValues.at(i).isValid())
            HX_FUZZ_CHECK(settings.value(otherKeys.at(i)) == otherValues.at(i));
    }
    return 0;
}
