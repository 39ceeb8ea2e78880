// SPDX-License-Identifier: MIT
// The file system's answers where there are no POSIX calls, from Qt's
// portable file functions: the part of a path that exists is resolved by
// Qt and the rest taken as written.
#include "platform_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace HX {
namespace Widgets {

namespace {

QString joined(const QString &dir, const QString &name)
{
    return dir.endsWith(QLatin1Char('/')) ? dir + name : dir + QLatin1Char('/') + name;
}

QString larger(qint64 maxSize)
{
    return QStringLiteral("larger than %1 KiB").arg(maxSize / 1024);
}

} // namespace

QString Platform::resolvedPath(const QString &absolute)
{
    QString existing = QDir::cleanPath(absolute);
    QStringList rest;
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            return QString();
        rest.prepend(QFileInfo(existing).fileName());
        existing = parent;
    }
    QString resolved = QFileInfo(existing).canonicalFilePath();
    if (resolved.isEmpty())
        return QString();
    for (const QString &part : qAsConst(rest))
        resolved = joined(resolved, part);
    return resolved;
}

Platform::FileRead Platform::readRegularFile(const QString &path, qint64 maxSize, QByteArray *bytes, QString *why)
{
    bytes->clear();
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return FileRead::Missing;
    if (!info.isFile()) {
        *why = QStringLiteral("not a regular file");
        return FileRead::Refused;
    }
    if (info.size() > maxSize) {
        *why = larger(maxSize);
        return FileRead::Refused;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = file.errorString();
        return FileRead::Refused;
    }
    *bytes = file.read(maxSize + 1);
    if (bytes->size() > maxSize) {
        bytes->clear();
        *why = larger(maxSize);
        return FileRead::Refused;
    }
    return FileRead::Read;
}

bool Platform::homeTildeExpanded()
{
    return false;
}

} // namespace Widgets
} // namespace HX
