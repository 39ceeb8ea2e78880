#include "limitedfiledialog.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace HX {
namespace Widgets {

namespace {

// More hops than this through symbolic links is taken as a loop.
constexpr int MaxLinkHops = 40;

QString withSlashes(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

// Length of the part of an absolute path that ".." cannot climb above:
// "/", "//" (a network path) or "C:/".
int anchorLength(const QString &path)
{
    if (path.startsWith(QLatin1String("//")))
        return 2;
    if (path.startsWith(QLatin1Char('/')))
        return 1;
    if (path.size() >= 2 && path.at(1) == QLatin1Char(':'))
        return path.size() >= 3 && path.at(2) == QLatin1Char('/') ? 3 : 2;
    return 0;
}

// Walks an absolute path component by component as the file system does:
// a symbolic link is replaced by its target before the next component is
// looked at, so "link/.." climbs from the link's target, not from the link.
// Components that do not exist are taken as they are written. Returns an
// empty string for a link loop.
QString followPath(const QString &absolute, int &hops)
{
    const int anchor = anchorLength(absolute);
    QString current = absolute.left(anchor);
    if (current.size() == 2 && current.at(1) == QLatin1Char(':'))
        current += QLatin1Char('/');
    const int floor = current.size();

    const QStringList parts = absolute.mid(anchor).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            const int slash = current.lastIndexOf(QLatin1Char('/'));
            current = slash < floor ? current.left(floor) : current.left(slash);
            continue;
        }
        if (!current.endsWith(QLatin1Char('/')))
            current += QLatin1Char('/');
        current += part;

        const QFileInfo info(current);
        if (info.isSymLink()) {
            if (++hops > MaxLinkHops)
                return QString();
            const QString target = withSlashes(info.symLinkTarget());
            if (target.isEmpty() || anchorLength(target) == 0)
                return QString();
            current = followPath(target, hops);
            if (current.isEmpty())
                return QString();
        }
    }
    return current;
}

QString followPath(const QString &absolute)
{
    int hops = 0;
    return followPath(absolute, hops);
}

bool liesStrictlyBelow(const QString &path, const QString &dir)
{
    return !dir.isEmpty() && path.size() > dir.size() && path.startsWith(dir)
        && (dir.endsWith(QLatin1Char('/')) || path.at(dir.size()) == QLatin1Char('/'));
}

} // namespace

class LimitedFileDialogPrivate
{
public:
    explicit LimitedFileDialogPrivate(LimitedFileDialog *dialog)
        : q(dialog)
    {
    }

    enum Placement { Outside, AtRoot, Below };

    template <typename T>
    T *child(const char *name) const
    {
        return q->findChild<T *>(QLatin1String(name));
    }

    QPushButton *acceptButton() const
    {
        auto *box = child<QDialogButtonBox>("buttonBox");
        if (!box || box->buttons().isEmpty())
            return nullptr;
        return qobject_cast<QPushButton *>(box->buttons().constFirst());
    }

    bool restricted() const { return !rootResolved.isEmpty(); }

    // A root in the form candidate paths are compared in: absolute, cleaned,
    // links resolved.
    static QString resolvedRoot(const QString &path)
    {
        return followPath(QDir::cleanPath(withSlashes(QFileInfo(path).absoluteFilePath())));
    }

    Placement placementOf(const QString &resolved) const
    {
        if (resolved.isEmpty())
            return Outside;
        if (resolved == rootResolved || (hasSecondRoot && resolved == secondRootResolved))
            return AtRoot;
        if (liesStrictlyBelow(resolved, rootResolved)
            || (hasSecondRoot && liesStrictlyBelow(resolved, secondRootResolved)))
            return Below;
        return Outside;
    }

    // The worse placement of the two ways a path can be read: cleaned first
    // and then followed (what a caller that tidies the path opens), and
    // followed as written (what the file system opens). A relative path has
    // no place.
    Placement placement(const QString &path) const
    {
        const QString p = withSlashes(path);
        if (p.isEmpty() || QDir::isRelativePath(p))
            return Outside;
        return qMin(placementOf(followPath(QDir::cleanPath(p))), placementOf(followPath(p)));
    }

    // Whether what the file-name edit holds stays inside: the text names only
    // paths below a root, and the files the dialog would hand out for it lie
    // below or at a root. The two differ when the dialog's own completion has
    // selected a file elsewhere and shortened the text to its name.
    bool entryFits(const QString &text) const
    {
        if (!typedTextFits(text))
            return false;
        const QStringList chosen = q->selectedFiles();
        return std::all_of(chosen.cbegin(), chosen.cend(),
                           [this](const QString &file) { return placement(file) != Outside; });
    }

    // Whether the text of the file-name edit names only paths below a root.
    // The file dialog reads a list of quoted names as several files and, on
    // Unix, expands a leading "~", so each reading is checked.
    bool typedTextFits(const QString &text) const
    {
        if (!restricted())
            return true;
        QStringList names;
        const QStringList tokens = text.split(QLatin1Char('"'));
        for (const QString &token : tokens) {
            if (!token.trimmed().isEmpty())
                names.append(token);
        }
        if (names.isEmpty())
            names.append(text);

        const QString dir = q->directory().absolutePath();
        for (const QString &typed : qAsConst(names)) {
            const QString name = withSlashes(typed);
#ifdef Q_OS_UNIX
            if (name.startsWith(QLatin1Char('~'))) {
                // "~user" names a home directory this dialog cannot place.
                if (name != QLatin1String("~") && !name.startsWith(QLatin1String("~/")))
                    return false;
                if (!q->pathFits(QDir::homePath() + name.mid(1)))
                    return false;
            }
#endif
            const QString full = QDir::isRelativePath(name) ? dir + QLatin1Char('/') + name : name;
            if (!q->pathFits(full))
                return false;
        }
        return true;
    }

    // Runs after the file dialog has shown another directory, however it got
    // there (back and forward keys, links, a history recorded before the root
    // was set): outside the roots it is sent back to the first one.
    void directoryChanged(const QString &path)
    {
        if (!restricted())
            return;
        if (placement(path) == Outside) {
            QMetaObject::invokeMethod(
                q,
                [this] {
                    if (restricted() && placement(q->directory().absolutePath()) == Outside)
                        q->setDirectory(rootResolved);
                },
                Qt::QueuedConnection);
            return;
        }
        q->checkHistory();
        q->checkGoToParent();
        if (auto *edit = child<QLineEdit>("fileNameEdit"))
            q->checkLineEdit(edit->text());
    }

    LimitedFileDialog *q;
    QString root;
    QString rootResolved;
    QString secondRoot;
    QString secondRootResolved;
    bool hasSecondRoot = false;
    bool initialised = false;
    bool pruning = false;
};

LimitedFileDialog::LimitedFileDialog(QWidget *parent, Qt::WindowFlags flags)
    : QFileDialog(parent, flags)
    , d(new LimitedFileDialogPrivate(this))
{
    setOption(QFileDialog::DontUseNativeDialog);
    initFileDialog();
}

LimitedFileDialog::LimitedFileDialog(QWidget *parent, const QString &caption, const QString &directory,
                                     const QString &filter)
    : QFileDialog(parent, caption, directory, filter)
    , d(new LimitedFileDialogPrivate(this))
{
    setOption(QFileDialog::DontUseNativeDialog);
    initFileDialog();
}

LimitedFileDialog::~LimitedFileDialog() = default;

void LimitedFileDialog::initFileDialog()
{
    if (d->initialised)
        return;
    d->initialised = true;

    connect(this, &QFileDialog::directoryEntered, this, &LimitedFileDialog::checkHistory);
    connect(this, &QFileDialog::directoryEntered, this, &LimitedFileDialog::checkGoToParent);
    if (auto *back = d->child<QToolButton>("backButton"))
        connect(back, &QToolButton::clicked, this, &LimitedFileDialog::checkGoToParent);
    if (auto *forward = d->child<QToolButton>("forwardButton"))
        connect(forward, &QToolButton::clicked, this, &LimitedFileDialog::checkGoToParent);
    auto *edit = d->child<QLineEdit>("fileNameEdit");
    if (edit)
        connect(edit, &QLineEdit::textChanged, this, &LimitedFileDialog::checkLineEdit);
    if (auto *combo = d->child<QComboBox>("lookInCombo"))
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LimitedFileDialog::checkComboBox);
    // Not every way to another directory announces itself through
    // directoryEntered (back, forward and setDirectory do not); the model's
    // root path follows them all.
    if (auto *model = findChild<QFileSystemModel *>(QStringLiteral("qt_filesystem_model")))
        connect(model, &QFileSystemModel::rootPathChanged, this,
                [this](const QString &path) { d->directoryChanged(path); });

    if (edit)
        edit->installEventFilter(this);
    if (auto *list = d->child<QWidget>("listView"))
        list->installEventFilter(this);
    if (auto *tree = d->child<QWidget>("treeView"))
        tree->installEventFilter(this);
    if (edit && edit->completer() && edit->completer()->popup())
        edit->completer()->popup()->installEventFilter(this);
}

void LimitedFileDialog::setLimitedPath(const QString &path)
{
    if (path == d->root)
        return;
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
        d->root = path;
        d->rootResolved = LimitedFileDialogPrivate::resolvedRoot(path);
    } else {
        d->root.clear();
        d->rootResolved.clear();
    }

    if (auto *edit = d->child<QLineEdit>("fileNameEdit")) {
        edit->setText(edit->text());
        edit->setContextMenuPolicy(Qt::NoContextMenu);
    }
    if (!d->hasSecondRoot) {
        if (auto *combo = d->child<QWidget>("lookInCombo"))
            combo->setEnabled(d->root.isEmpty());
    }
    if (auto *sidebar = d->child<QWidget>("sidebar"))
        sidebar->setEnabled(d->root.isEmpty());
    if (d->restricted() && d->placement(directory().absolutePath()) == LimitedFileDialogPrivate::Outside)
        setDirectory(d->rootResolved);
    checkGoToParent();
    if (auto *back = d->child<QToolButton>("backButton"))
        back->setEnabled(false);
}

QString LimitedFileDialog::getLimitedPath() const
{
    return d->root;
}

void LimitedFileDialog::setLimitedPath1(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir())
        return;
    d->secondRoot = path;
    d->secondRootResolved = LimitedFileDialogPrivate::resolvedRoot(path);
    d->hasSecondRoot = true;
}

bool LimitedFileDialog::pathFits(const QString &path) const
{
    if (!d->restricted())
        return true;
    return d->placement(path) == LimitedFileDialogPrivate::Below;
}

void LimitedFileDialog::checkGoToParent()
{
    const QString current = directory().absolutePath();
    if (auto *up = d->child<QToolButton>("toParentButton"))
        up->setEnabled(pathFits(current));
    if (auto *back = d->child<QToolButton>("backButton"))
        back->setEnabled(pathFits(current));
}

void LimitedFileDialog::checkHistory()
{
    QStringList roots{d->root};
    if (d->hasSecondRoot)
        roots.append(d->secondRoot);
    setHistory(roots);
}

void LimitedFileDialog::setHistoryPath()
{
    checkHistory();
}

void LimitedFileDialog::checkLineEdit(const QString &text)
{
    QPushButton *button = d->acceptButton();
    if (button && button->isEnabled())
        button->setEnabled(d->entryFits(text));
}

void LimitedFileDialog::checkComboBox(int index)
{
    if (index != 0 || d->pruning)
        return;
    auto *combo = d->child<QComboBox>("lookInCombo");
    QAbstractItemModel *model = combo ? combo->model() : nullptr;
    if (!model || model->rowCount() < 2)
        return;

    // Removing the current entry moves the combo's index, which calls back here.
    d->pruning = true;
    int row = 0;
    while (row < model->rowCount()) {
        const QString text = model->index(row, 0).data(Qt::DisplayRole).toString();
        const bool keep = d->hasSecondRoot ? isShowInComboBox(text) : pathFits(text);
        // A row the model refuses to remove is stepped over rather than retried.
        if (keep || !model->removeRows(row, 1))
            ++row;
    }
    d->pruning = false;
}

bool LimitedFileDialog::isShowInComboBox(const QString &text)
{
    const QString p = withSlashes(text);
    if (p.isEmpty() || QDir::isRelativePath(p))
        return false;
    const QString resolved = followPath(QDir::cleanPath(p));
    return !resolved.isEmpty()
        && (resolved == d->rootResolved || (d->hasSecondRoot && resolved == d->secondRootResolved));
}

void LimitedFileDialog::accept()
{
    const QStringList chosen = selectedFiles();
    for (const QString &file : chosen) {
        if (d->restricted() && d->placement(file) == LimitedFileDialogPrivate::Outside)
            return;
    }
    QFileDialog::accept();
}

bool LimitedFileDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QFileDialog::eventFilter(watched, event);

    const auto *key = static_cast<QKeyEvent *>(event);
    const QString name = watched->objectName();
    if (name == QLatin1String("listView") || name == QLatin1String("treeView")) {
        // Backspace leads to the parent directory.
        return key->key() == Qt::Key_Backspace && !pathFits(directory().absolutePath());
    }

    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        auto *edit = d->child<QLineEdit>("fileNameEdit");
        return !d->entryFits(edit ? edit->text() : QString());
    }
    return false;
}

QString LimitedFileDialog::getExistingDirectoryFromDlg(QWidget *parent, const QString &caption,
                                                       const QString &directory, QFileDialog::Options options,
                                                       const QString &, const QString &)
{
    return QFileDialog::getExistingDirectory(parent, caption, directory, options);
}

QString LimitedFileDialog::getSaveFileNameFromDlg(QWidget *parent, const QString &caption, const QString &directory,
                                                  const QString &filter, const QString &, const QString &,
                                                  QString *selectedFilter, QFileDialog::Options options)
{
    return QFileDialog::getSaveFileName(parent, caption, directory, filter, selectedFilter, options);
}

QString LimitedFileDialog::getOpenFileNamesFromDlg(QWidget *parent, const QString &caption, const QString &directory,
                                                   const QString &filter, const QString &, const QString &,
                                                   QString *selectedFilter, QFileDialog::Options options)
{
    const QStringList files = QFileDialog::getOpenFileNames(parent, caption, directory, filter, selectedFilter, options);
    return files.isEmpty() ? QString() : files.constFirst();
}

} // namespace Widgets
} // namespace HX
