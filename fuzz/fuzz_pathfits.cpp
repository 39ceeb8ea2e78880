// SPDX-License-Identifier: MIT
// LimitedFileDialog::pathFits on paths built from a vocabulary of parts in a
// temporary tree with symbolic links that lead out, in, in circles, nowhere
// and through other links (targets with ".." that climb out of another
// link's target), and names holding a backslash: "..", ".", empty parts, "\"
// and "/" mixed, names that begin like a root. Whatever fits must lie inside
// a root where the kernel itself puts it (realpath(3), or open(2) creating
// it), read as written and read cleaned. A relative path never fits; an
// unusable root refuses everything; a root never set lets everything fit.
#include "fuzzapp.h"
#include "fuzzcheck.h"

#include <HXWidgets/limitedfiledialog.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using HX::Widgets::LimitedFileDialog;

namespace {

std::string canonical(const std::string &path)
{
    char buffer[PATH_MAX];
    return realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

// Where the kernel puts a path: realpath(3) for what exists; for what does
// not exist yet, where open(2) with O_CREAT makes it (removed again at once;
// this follows a dangling link the way writing would), but only inside the
// scratch tree; outside it the missing name is put below its resolved
// folder. Empty when the kernel can neither open nor create the path.
std::string kernelPlace(const std::string &path, const std::string &base)
{
    char buffer[PATH_MAX];
    if (realpath(path.c_str(), buffer))
        return buffer;
    if (errno != ENOENT)
        return std::string();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash + 1 == path.size())
        return std::string();
    const std::string name = path.substr(slash + 1);
    if (name == "." || name == "..")
        return std::string();
    const std::string parent = canonical(slash == 0 ? "/" : path.substr(0, slash));
    if (parent.empty())
        return parent;
    if (parent != base && parent.compare(0, base.size() + 1, base + "/") != 0)
        return (parent == "/" ? std::string() : parent) + "/" + name;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0)
        return std::string();
    close(fd);
    const std::string made = canonical(path);
    if (!made.empty())
        unlink(made.c_str());
    return made;
}

bool inside(const std::string &resolved, const std::string &root)
{
    return !root.empty()
           && (resolved == root
               || (resolved.size() > root.size() && resolved.compare(0, root.size(), root) == 0
                   && (root == "/" || resolved[root.size()] == '/')));
}

struct Tree
{
    QTemporaryDir dir;
    QString base;

    Tree()
    {
        HX_FUZZ_CHECK(dir.isValid());
        base = QString::fromStdString(canonical(dir.path().toStdString()));
        HX_FUZZ_CHECK(!base.isEmpty());
        QDir b(base);
        for (const char *d : {"root/sub/deep", "root2/x", "rootling", "outside/y", "root.bak"})
            HX_FUZZ_CHECK(b.mkpath(QLatin1String(d)));
        for (const char *f : {"/root/file.txt", "/root/a\\b.txt", "/outside/y/secret.txt"}) {
            QFile file(base + QLatin1String(f));
            HX_FUZZ_CHECK(file.open(QIODevice::WriteOnly));
        }
        const struct
        {
            const char *link;
            QString target;
        } links[] = {
            {"root/up", QStringLiteral("..")},
            {"root/out", QStringLiteral("../outside")},
            {"root/abs_out", base + QStringLiteral("/outside")},
            {"root/self", QStringLiteral(".")},
            {"root/in", QStringLiteral("sub")},
            {"root/sub/back", QStringLiteral("../..")},
            {"root/loop", QStringLiteral("loop")},
            {"root/dangling", QStringLiteral("../nothing")},
            {"root/dangling_in", base + QStringLiteral("/root/new")},
            {"root/rootlink", base + QStringLiteral("/root")},
            {"root2/to_root", QStringLiteral("../root")},
            // Links through links: a target that climbs out of another
            // link's target, ".." inside targets, a backslash in a name.
            {"root/s", QStringLiteral("../outside/y")},
            {"root/L", QStringLiteral("s/..")},
            {"root/M", QStringLiteral("L/../root2")},
            {"root/within", QStringLiteral("sub/../sub/deep")},
            {"root/climb", QStringLiteral("in/../../outside")},
            {"root/f\\y", QStringLiteral("../outside")},
            {"root/sub/g\\..", QStringLiteral("../../outside")},
            {"linkroot", QStringLiteral("root")},
            {"outside/into_root", QStringLiteral("../root")},
        };
        for (const auto &l : links) {
            const std::string at = (base + QLatin1Char('/') + QLatin1String(l.link)).toStdString();
            HX_FUZZ_CHECK(symlink(l.target.toStdString().c_str(), at.c_str()) == 0);
        }
    }
};

const char *const parts[] = {
    "..",    ".",        "",         "root",       "sub",       "deep",        "up",       "out",      "abs_out",
    "self",  "in",       "back",     "loop",       "dangling",  "dangling_in", "rootlink", "root2",    "to_root",
    "x",     "rootling", "root.bak", "outside",    "into_root", "y",           "linkroot", "file.txt", "new",
    "root ", "~",        "C:",       "...",        "s",         "L",           "M",        "within",   "climb",
    "f\\y",  "g\\..",    "a\\b.txt", "secret.txt", "f",         "\\",          "\\.."};
const int partCount = int(sizeof(parts) / sizeof(parts[0]));

QString rootSpelling(const Tree &tree, int choice)
{
    switch (choice) {
    case 0:
        return tree.base + QStringLiteral("/root");
    case 1:
        return tree.base + QStringLiteral("/root/");
    case 2:
        return tree.base + QStringLiteral("//root");
    case 3:
        return tree.base + QStringLiteral("/linkroot");
    case 4:
        return tree.base + QStringLiteral("/root/sub");
    case 5:
        return tree.base + QStringLiteral("/./root/sub/..");
    case 6:
        return QString();
    case 7:
        return tree.base + QStringLiteral("/missing");
    case 8:
        return tree.base + QStringLiteral("/root/file.txt");
    case 9:
        return tree.base + QStringLiteral("\\root");
    // ".." after a link: the kernel climbs from the link's target (outside).
    case 10:
        return tree.base + QStringLiteral("/root/s/..");
    default:
        return QStringLiteral("-"); // never set
    }
}

QString secondRootSpelling(const Tree &tree, int choice)
{
    switch (choice) {
    case 1:
        return tree.base + QStringLiteral("/root2");
    case 2:
        return tree.base + QStringLiteral("/rootling/");
    case 3:
        return tree.base + QStringLiteral("/root/sub");
    default:
        return QString();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    hxFuzzApplication();
    static Tree *tree = new Tree;
    // Never destroyed: at exit Qt's own statics are gone before ours.
    static auto &dialogs = *new std::map<int, std::unique_ptr<LimitedFileDialog>>;
    const std::string base = tree->base.toStdString();

    FuzzInput in(data, size);
    const int rootChoice = in.below(12);
    const int secondChoice = in.below(4);
    std::unique_ptr<LimitedFileDialog> &dialog = dialogs[rootChoice * 4 + secondChoice];
    const QString root = rootSpelling(*tree, rootChoice);
    const QString second = secondRootSpelling(*tree, secondChoice);
    const bool neverSet = root == QLatin1String("-");
    if (!dialog) {
        dialog.reset(new LimitedFileDialog);
        dialog->setLimitedPath1(second);
        if (!neverSet) {
            // An unusable root is reported once, here.
            dialog->setLimitedPath(root);
        }
    }
    const std::string rootResolved = root.isEmpty() || neverSet ? std::string() : canonical(root.toStdString());
    const bool usable = !rootResolved.empty() && QFileInfo(QString::fromStdString(rootResolved)).isDir();
    const std::string secondResolved = second.isEmpty() ? std::string() : canonical(second.toStdString());
    // A new name below the root fits, unless the root's spelling read
    // cleaned leads elsewhere ("link/.."): then the name read cleaned does
    // too, and the dialog refuses it for that reading.
    const bool cleanedAlike = canonical(QDir::cleanPath(root).toStdString()) == rootResolved;
    if (usable) {
        if (cleanedAlike)
            HX_FUZZ_CHECK(dialog->pathFits(root + QStringLiteral("/new")));
        HX_FUZZ_CHECK(!dialog->pathFits(root));
        HX_FUZZ_CHECK(!dialog->pathFits(root + QStringLiteral("/..")));
    }

    QString path;
    switch (in.below(6)) {
    case 0:
        path = tree->base;
        break;
    case 1:
        path = root;
        break;
    case 2:
        path = QStringLiteral("/");
        break;
    case 3:
        break; // relative
    case 4:
        path = QString(tree->base).replace(QLatin1Char('/'), QLatin1Char('\\'));
        break;
    default:
        path = tree->base + QStringLiteral("/root");
        break;
    }
    const char *const separators[] = {"/", "/", "\\", "//", "/./", "\\\\"};
    for (int n = 0; n < 24 && !in.atEnd(); ++n) {
        path += QLatin1String(separators[in.below(6)]);
        const int p = in.byte();
        if (p < 240)
            path += QLatin1String(parts[p % partCount]);
        else
            path += QChar(in.byte() | (p & 1) << 8);
    }

    const bool fits = dialog->pathFits(path);
    if (neverSet) {
        HX_FUZZ_CHECK(fits);
        return 0;
    }
    if (!usable || !path.startsWith(QLatin1Char('/'))) {
        HX_FUZZ_CHECK(!fits);
        return 0;
    }
    if (!fits || path.contains(QChar(0)))
        return 0;
    // What fits must lie inside a root where the kernel puts it, read as
    // written and read after cleaning (what a caller that tidies it opens).
    const QByteArray encoded = QFile::encodeName(path);
    const QByteArray cleaned = QFile::encodeName(QDir::cleanPath(path));
    for (const QByteArray &reading : {encoded, cleaned}) {
        const std::string place = kernelPlace(reading.toStdString(), base);
        if (place.empty())
            continue;
        if ((!inside(place, rootResolved) || place == rootResolved)
            && (!inside(place, secondResolved) || place == secondResolved)) {
            std::fprintf(stderr, "fits: %s\n  the kernel puts it at %s\n", qPrintable(path), place.c_str());
            HX_FUZZ_CHECK(false);
        }
    }
    return 0;
}
