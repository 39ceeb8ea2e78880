// SPDX-License-Identifier: MIT
#include "colorstore_p.h"

#include "hxwidgets_logging_p.h"
#include "platform_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>
#include <QVariant>

#include <algorithm>

namespace HX {
namespace Widgets {

namespace {

const char *const ColourKey = "/customColor";

// An entry that is no unsigned 32-bit number gives 0. Text is parsed here
// rather than by QVariant::convert(), which wraps numbers beyond 32 bits
// around instead of refusing them.
QRgb storedRgb(const QVariant &entry)
{
    if (entry.userType() == QMetaType::UInt)
        return entry.toUInt();
    bool ok = false;
    uint value = 0;
    if (entry.userType() == QMetaType::QString) {
        value = entry.toString().trimmed().toUInt(&ok, 10);
    } else {
        QVariant converted = entry;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        ok = converted.convert(QMetaType(QMetaType::UInt));
#else
        ok = converted.convert(QMetaType::UInt);
#endif
        value = converted.toUInt();
    }
    return ok ? value : 0;
}

// QSettings turns values of the form @Variant(...) into objects through
// QDataStream, for every key of the file, on reading and again on saving;
// a damaged or crafted value makes that reader crash the application or ask
// for all its memory. The dialog itself writes only decimal numbers, so a
// store in which such a value can be spelt (an '@', or an escape \x or
// \<digit>, which can spell one) is not one it wrote.
bool maySpellSerialisedValues(const QByteArray &bytes)
{
    char previous = 0;
    for (const char c : bytes) {
        if (c == '@' || (previous == '\\' && (c == 'x' || c == 'X' || (c >= '0' && c <= '9'))))
            return true;
        // An escaped backslash escapes nothing after it.
        previous = previous == '\\' && c == '\\' ? 0 : c;
    }
    return false;
}

// The form QSettings gives a store that holds nothing but the colour list.
QByteArray onlyColours(const QRgb *colours, int count)
{
    QByteArray bytes("[General]\ncustomColor=");
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            bytes += ", ";
        bytes += QByteArray::number(uint(colours[i]));
    }
    return bytes + '\n';
}

// True when \a bytes are empty or hold only the colour key, in the form
// QSettings writes it: its rewrite with new colours is then onlyColours(),
// which needs neither QSettings nor a scratch file (whose writing QSettings
// flushes to disk under a lock of its own).
bool holdsOnlyColours(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return true;
    static const QByteArray head("[General]\ncustomColor=");
    if (!bytes.startsWith(head) || !bytes.endsWith('\n') || bytes.size() == head.size() + 1)
        return false;
    // Decimal numbers, each but the last followed by ", ".
    bool digitBefore = false;
    for (int i = head.size(); i < bytes.size() - 1; ++i) {
        const char c = bytes.at(i);
        if (c >= '0' && c <= '9') {
            digitBefore = true;
        } else if (c == ',' && digitBefore && i + 2 < bytes.size() - 1 && bytes.at(i + 1) == ' ') {
            digitBefore = false;
            ++i;
        } else {
            return false;
        }
    }
    return digitBefore;
}

// A private copy of the store's bytes for QSettings to parse or to rewrite,
// so that QSettings never opens the store itself (and never waits on it).
class Scratch
{
public:
    explicit Scratch(const QByteArray &bytes)
        : m_file(QDir::tempPath() + QStringLiteral("/hxwidgets-colours-XXXXXX.ini"))
    {
        m_ok = m_file.open() && m_file.write(bytes) == bytes.size() && m_file.flush();
        m_file.close();
    }
    ~Scratch() { QFile::remove(m_file.fileName() + QStringLiteral(".lock")); }

    bool isValid() const { return m_ok; }
    QString fileName() const { return m_file.fileName(); }

private:
    QTemporaryFile m_file;
    bool m_ok = false;
};

void warnOnce(bool *warned, const QString &message)
{
    if (*warned)
        return;
    *warned = true;
    qCWarning(lcColor, "ColorDialog: %s", qUtf8Printable(message));
}

} // namespace

QString ColorStore::fileName()
{
    return QStringLiteral("customSettingCfg.info");
}

QString ColorStore::defaultPath(const QString &exeDir, bool exeDirWritable, const QString &configDir)
{
    return (exeDirWritable ? exeDir : configDir) + QLatin1Char('/') + fileName();
}

QString ColorStore::readPathFor(const QString &writePath, const QString &besideExe)
{
    if (writePath == besideExe || QFileInfo::exists(writePath) || QFileInfo(writePath).isSymLink())
        return writePath;
    return QFileInfo::exists(besideExe) ? besideExe : writePath;
}

ColorStore::ColorStore(const QString &writePath, const QString &readPath)
    : m_writePath(writePath)
    , m_readPath(readPath)
{
}

void ColorStore::read(QRgb *colours)
{
    m_targetExisted = QFileInfo::exists(m_writePath) || QFileInfo(m_writePath).isSymLink();
    QByteArray bytes;
    QString why;
    const Platform::FileRead found = Platform::readRegularFile(m_readPath, MaxSize, &bytes, &why);
    if (found == Platform::FileRead::Refused) {
        warnOnce(
            &m_refused,
            QStringLiteral("the custom colour store %1 is %2; it is neither read nor replaced").arg(m_readPath, why));
    } else if (found == Platform::FileRead::Read && maySpellSerialisedValues(bytes)) {
        warnOnce(&m_refused, QStringLiteral("the custom colour store %1 holds values the dialog cannot keep; it is "
                                            "neither read nor replaced")
                                 .arg(m_readPath));
    } else if (found == Platform::FileRead::Read) {
        const Scratch scratch(bytes);
        if (scratch.isValid()) {
            const QVariant stored = QSettings(scratch.fileName(), QSettings::IniFormat)
                                        .value(QLatin1String(ColourKey), QVariant());
            // The INI reader hands back a lone entry as plain text, not as a list.
            const QVariantList list = stored.userType() == QMetaType::QString ? QVariantList{stored}
                                                                              : stored.toList();
            // Only sixteen cells exist; a longer list is cut, a shorter one
            // leaves the remaining cells as they are.
            for (int i = 0; i < list.size() && i < Count; ++i)
                colours[i] = storedRgb(list.at(i));
        }
    }
    std::copy(colours, colours + Count, m_read);
}

void ColorStore::save(const QRgb *colours)
{
    if (m_targetExisted && std::equal(colours, colours + Count, m_read))
        return;
    bool warned = m_refused;
    auto cannotWrite = [&](const QString &reason) {
        warnOnce(&warned, QStringLiteral("cannot write the custom colours to %1 (%2); the previous store is kept")
                              .arg(m_writePath, reason));
    };

    const QFileInfo target(m_writePath);
    if (!QDir().mkpath(target.absolutePath())) {
        cannotWrite(QStringLiteral("its folder cannot be made"));
        return;
    }
    // Other writers through QSettings take this lock; it is waited for, but
    // only so long: a folder or a stranger's file of that name, or a writer
    // that hangs, must not hold the dialog up.
    const QString lockPath = m_writePath + QStringLiteral(".lock");
    // QLockFile removes a lock it takes for stale, and it takes any file of
    // that name for one once it is old enough, whoever wrote it: only an
    // empty file or one in QLockFile's own form may be treated so.
    const QFileInfo lockInfo(lockPath);
    if (lockInfo.exists() || lockInfo.isSymLink()) {
        qint64 pid = 0;
        QString host;
        QString application;
        if (lockInfo.isSymLink() || !lockInfo.isFile()
            || (lockInfo.size() > 0 && !QLockFile(lockPath).getLockInfo(&pid, &host, &application))) {
            cannotWrite(QStringLiteral("%1 is no lock of a settings writer").arg(lockPath));
            return;
        }
    }
    QLockFile lock(lockPath);
    if (!lock.tryLock(LockTimeout)) {
        cannotWrite(lock.error() == QLockFile::LockFailedError ? QStringLiteral("its lock is held")
                                                               : QStringLiteral("its lock cannot be taken"));
        return;
    }

    // Read again under the lock: keys another writer added since are kept.
    QByteArray current;
    QString why;
    if (Platform::readRegularFile(m_writePath, MaxSize, &current, &why) == Platform::FileRead::Refused) {
        warnOnce(&warned, QStringLiteral("the custom colour store %1 is %2; it is neither read nor replaced")
                              .arg(m_writePath, why));
        return;
    }
    if (maySpellSerialisedValues(current)) {
        warnOnce(&warned, QStringLiteral("the custom colour store %1 holds values the dialog cannot keep; it is "
                                         "neither read nor replaced")
                              .arg(m_writePath));
        return;
    }

    QByteArray merged;
    if (holdsOnlyColours(current)) {
        merged = onlyColours(colours, Count);
    } else {
        const Scratch scratch(current);
        if (!scratch.isValid()) {
            cannotWrite(QStringLiteral("no temporary file"));
            return;
        }
        {
            QSettings settings(scratch.fileName(), QSettings::IniFormat);
            // Lines QSettings cannot parse would be dropped by its rewrite.
            settings.allKeys();
            if (settings.status() == QSettings::FormatError) {
                warnOnce(&warned, QStringLiteral("the custom colour store %1 holds lines that are no settings; it is "
                                                 "not replaced")
                                      .arg(m_writePath));
                return;
            }
            QVariantList list;
            for (int i = 0; i < Count; ++i)
                list << QVariant(uint(colours[i]));
            settings.setValue(QLatin1String(ColourKey), list);
            settings.sync();
            if (settings.status() != QSettings::NoError) {
                cannotWrite(QStringLiteral("the settings cannot be written"));
                return;
            }
        }
        QFile written(scratch.fileName());
        if (!written.open(QIODevice::ReadOnly)) {
            cannotWrite(written.errorString());
            return;
        }
        merged = written.readAll();
    }

    // A link to a regular file stays a link: its target is replaced.
    const QString destination = target.isSymLink() ? target.canonicalFilePath() : m_writePath;
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly) || out.write(merged) != merged.size() || !out.commit()) {
        cannotWrite(out.errorString());
        return;
    }
    std::copy(colours, colours + Count, m_read);
    m_targetExisted = true;
}

} // namespace Widgets
} // namespace HX
