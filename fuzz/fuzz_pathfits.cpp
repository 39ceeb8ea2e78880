// LimitedFileDialog::pathFits on paths built from a vocabulary of parts in a
// temporary tree with symbolic links that lead out, in, in circles and
// nowhere: "..", ".", empty parts, "\" and "/" mixed, names that begin like
// a root. Whatever fits must lie inside a root both when the path is cleaned
// first and when it is followed as the file system reads it; both readings
// are resolved here with POSIX calls, not with Qt. A relative path never
// fits; without a root everything fits.
#include "fuzzapp.h"
#include "fuzzcheck.h"

#include <HXWidgets/limitedfiledialog.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using HX::Widgets::LimitedFileDialog;

namespace {

std::string canonical(const std::string &path)
{
    char buffer[PATH_MAX];
    return realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

// Follows an absolute path part by part as the kernel would, but lets parts
// that do not exist stand as written (a save dialog may create them). An
// empty result means a link loop: nothing can be opened or made there.
std::string follow(const std::string &path, int &hops)
{
    std::string current = "/";
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos)
            slash = path.size();
        const std::string part = path.substr(pos, slash - pos);
        pos = slash + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            const size_t cut = current.rfind('/');
            current = cut == 0 ? "/" : current.substr(0, cut);
            continue;
        }
        const std::string next = current == "/" ? "/" + part : current + "/" + part;
        struct stat info;
        if (lstat(next.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
            if (++hops > 60)
                return std::string();
            char target[PATH_MAX];
            const ssize_t n = readlink(next.c_str(), target, sizeof(target) - 1);
            if (n <= 0)
                return std::string();
            std::string link(target, size_t(n));
            if (link[0] != '/')
                link = current + "/" + link;
            current = follow(link, hops);
            if (current.empty())
                return current;
        } else {
            current = next;
        }
    }
    return current;
}

std::string follow(const std::string &path)
{
    int hops = 0;
    return follow(path, hops);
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
        QFile file(base + QStringLiteral("/root/file.txt"));
        HX_FUZZ_CHECK(file.open(QIODevice::WriteOnly));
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
    "..", ".", "", "root", "sub", "deep", "up", "out", "abs_out", "self", "in", "back", "loop", "dangling",
    "dangling_in", "rootlink", "root2", "to_root", "x", "rootling", "root.bak", "outside", "into_root", "y",
    "linkroot", "file.txt", "new", "root ", "~", "C:", "..."};
const int partCount = int(sizeof(parts) / sizeof(parts[0]));

QString rootSpelling(const Tree &tree, int choice)
{
    switch (choice) {
    case 0: return tree.base + QStringLiteral("/root");
    case 1: return tree.base + QStringLiteral("/root/");
    case 2: return tree.base + QStringLiteral("//root");
    case 3: return tree.base + QStringLiteral("/linkroot");
    case 4: return tree.base + QStringLiteral("/root/sub");
    case 5: return tree.base + QStringLiteral("/./root/sub/..");
    case 6: return QString();
    default: return tree.base + QStringLiteral("/missing");
    }
}

QString secondRootSpelling(const Tree &tree, int choice)
{
    switch (choice) {
    case 1: return tree.base + QStringLiteral("/root2");
    case 2: return tree.base + QStringLiteral("/rootling/");
    case 3: return tree.base + QStringLiteral("/root/sub");
    default: return QString();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    hxFuzzApplication();
    static Tree *tree = new Tree;
    // Never destroyed: at exit Qt's own statics are gone before ours.
    static auto &dialogs = *new std::map<int, std::unique_ptr<LimitedFileDialog>>;

    FuzzInput in(data, size);
    const int rootChoice = in.below(8);
    const int secondChoice = in.below(4);
    std::unique_ptr<LimitedFileDialog> &dialog = dialogs[rootChoice * 4 + secondChoice];
    const QString root = rootSpelling(*tree, rootChoice);
    const QString second = secondRootSpelling(*tree, secondChoice);
    if (!dialog) {
        dialog.reset(new LimitedFileDialog);
        dialog->setLimitedPath1(second);
        dialog->setLimitedPath(root);
    }
    const bool restricted = !root.isEmpty() && QFileInfo(root).isDir();
    const std::string rootResolved = restricted ? canonical(root.toStdString()) : std::string();
    const std::string secondResolved = second.isEmpty() ? std::string() : canonical(second.toStdString());
    if (restricted) {
        HX_FUZZ_CHECK(dialog->pathFits(root + QStringLiteral("/new")));
        HX_FUZZ_CHECK(!dialog->pathFits(root));
        HX_FUZZ_CHECK(!dialog->pathFits(root + QStringLiteral("/..")));
    }

    QString path;
    switch (in.below(6)) {
    case 0: path = tree->base; break;
    case 1: path = root; break;
    case 2: path = QStringLiteral("/"); break;
    case 3: break; // relative
    case 4: path = QString(tree->base).replace(QLatin1Char('/'), QLatin1Char('\\')); break;
    default: path = tree->base + QStringLiteral("/root"); break;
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
    if (!restricted) {
        HX_FUZZ_CHECK(fits);
        return 0;
    }
    QString slashed = path;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!slashed.startsWith(QLatin1Char('/'))) {
        HX_FUZZ_CHECK(!fits);
        return 0;
    }
    if (!fits)
        return 0;
    const std::string readings[] = {follow(QDir::cleanPath(slashed).toStdString()), follow(slashed.toStdString())};
    for (const std::string &resolved : readings) {
        if (resolved.empty())
            continue;
        if (!inside(resolved, rootResolved) && !inside(resolved, secondResolved)) {
            std::fprintf(stderr, "fits: %s\n  resolves to %s\n", qPrintable(path), resolved.c_str());
            HX_FUZZ_CHECK(false);
        }
    }
    return 0;
}
