// SPDX-License-Identifier: MIT
// The file system's answers on Unix, from the POSIX calls: what a path
// leads to, and whether a file is one that may be read.
#include "platform_p.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HX {
namespace Widgets {

namespace {

// More hops than this through symbolic links is a loop (the kernel's own
// limit is 40 as well).
constexpr int MaxLinkHops = 40;

QString joined(const QString &dir, const QString &name)
{
    return dir.endsWith(QLatin1Char('/')) ? dir + name : dir + QLatin1Char('/') + name;
}

QString parentOf(const QString &dir)
{
    const int slash = dir.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : dir.left(slash);
}

QString larger(qint64 maxSize)
{
    return QStringLiteral("larger than %1 KiB").arg(maxSize / 1024);
}

} // namespace

// The way the kernel looks a path up: a symbolic link is read with
// readlink, so ".." inside its target climbs from where the link's own
// target led, not from the link as text. A dangling link as the last
// component is followed like any other.
QString Platform::resolvedPath(const QString &absolute)
{
    // The system calls would end the name at a NUL; no file has one in its name.
    if (absolute.contains(QChar(0)))
        return QString();
    QStringList pending = absolute.split(QLatin1Char('/'));
    QString current = QStringLiteral("/");
    bool missing = false;
    bool notDirectory = false;
    int hops = 0;
    while (!pending.isEmpty()) {
        const QString part = pending.takeFirst();
        if (part.isEmpty())
            continue;
        // Below a file or something missing nothing can be opened or made.
        if (notDirectory || missing)
            return QString();
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            current = parentOf(current);
            continue;
        }
        const QString next = joined(current, part);
        const QByteArray encoded = QFile::encodeName(next);
        struct stat info;
        if (::lstat(encoded.constData(), &info) != 0) {
            if (errno != ENOENT)
                return QString();
            missing = true;
            current = next;
            continue;
        }
        if (S_ISLNK(info.st_mode)) {
            if (++hops > MaxLinkHops)
                return QString();
            QByteArray target(qMax<qint64>(info.st_size, 0) + 256, Qt::Uninitialized);
            const ssize_t length = ::readlink(encoded.constData(), target.data(), size_t(target.size()));
            if (length <= 0 || length >= target.size())
                return QString();
            target.truncate(int(length));
            const QString text = QFile::decodeName(target);
            if (text.startsWith(QLatin1Char('/')))
                current = QStringLiteral("/");
            pending = text.split(QLatin1Char('/')) + pending;
            continue;
        }
        notDirectory = !S_ISDIR(info.st_mode);
        current = next;
    }
    return current;
}

Platform::FileRead Platform::readRegularFile(const QString &path, qint64 maxSize, QByteArray *bytes, QString *why)
{
    bytes->clear();
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::lstat(name.constData(), &info) != 0) {
        // Below a file nothing exists either.
        if (errno == ENOENT || errno == ENOTDIR)
            return FileRead::Missing;
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return FileRead::Refused;
    }
    // Decided before opening: opening a FIFO waits for a writer, and opening
    // a device may act on it.
    if (::stat(name.constData(), &info) != 0) {
        *why = errno == ENOENT ? QStringLiteral("a link to nothing") : QString::fromLocal8Bit(std::strerror(errno));
        return FileRead::Refused;
    }
    if (!S_ISREG(info.st_mode)) {
        *why = QStringLiteral("not a regular file");
        return FileRead::Refused;
    }
    if (info.st_size > maxSize) {
        *why = larger(maxSize);
        return FileRead::Refused;
    }
    // Non-blocking, should it have been swapped for a FIFO since.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return FileRead::Refused;
    }
    FileRead found = FileRead::Read;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *why = QStringLiteral("not a regular file");
        found = FileRead::Refused;
    } else {
        bytes->resize(int(maxSize) + 1);
        qint64 total = 0;
        while (total < bytes->size()) {
            const ssize_t n = ::read(fd, bytes->data() + total, size_t(bytes->size() - total));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                *why = QString::fromLocal8Bit(std::strerror(errno));
                found = FileRead::Refused;
                break;
            }
            if (n == 0)
                break;
            total += n;
        }
        if (found == FileRead::Read && total > maxSize) {
            *why = larger(maxSize);
            found = FileRead::Refused;
        }
        bytes->truncate(found == FileRead::Read ? int(total) : 0);
    }
    ::close(fd);
    return found;
}

bool Platform::homeTildeExpanded()
{
    return true;
}

} // namespace Widgets
} // namespace HX
