// SPDX-License-Identifier: MIT
#include "limitedfiledialog.h"

#include "hxwidgets_logging_p.h"
#include "platform_p.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

namespace HX {
namespace Widgets {

namespace {

// Only where the platform takes "\\" as a separator is it one: on Linux it
// is an ordinary character of a file name.
QString withSlashes(const QString &path)
{
    return QDir::fromNativeSeparators(path);
}

bool liesStrictlyBelow(const QString &path, const QString &dir)
{
    return !dir.isEmpty() && path.size() > dir.size() && path.startsWith(dir)
           && (dir.endsWith(QLatin1Char('/')) || path.at(dir.size()) == QLatin1Char('/'));
}

} // namespace

class LimitedFileDialogPrivate;

namespace {

// Stands between the file-name edit's completer and the dialog's model, so
// that the completer offers only what lies inside.
class CompletionFilter : public QSortFilterProxyModel
{
public:
    CompletionFilter(const LimitedFileDialogPrivate *dialog, QObject *parent)
        : QSortFilterProxyModel(parent)
        , m_dialog(dialog)
    {
    }

    void refilter() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    const LimitedFileDialogPrivate *m_dialog;
};

} // namespace

class LimitedFileDialogPrivate
{
public:
    explicit LimitedFileDialogPrivate(LimitedFileDialog *dialog)
        : q(dialog)
    {
    }

    enum Placement { Outside, AtRoot, Below };

    template<typename T>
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

    // Once a root has been given the dialog is confined, also when that root
    // is unusable: a mistyped root must not open the whole disk.
    bool restricted() const { return confined; }

    // A root in the form candidate paths are compared in: absolute, links
    // resolved. Made absolute without cleaning it first, which would take
    // "link/.." back to the link's folder, where the kernel climbs from the
    // link's target.
    static QString resolvedRoot(const QString &path)
    {
        const QString p = withSlashes(path);
        return Platform::resolvedPath(QDir::isRelativePath(p) ? QDir::currentPath() + QLatin1Char('/') + p : p);
    }

    Placement placementOf(const QString &resolved) const
    {
        if (resolved.isEmpty() || rootResolved.isEmpty())
            return Outside;
        if (resolved == rootResolved || (hasSecondRoot && resolved == secondRootResolved))
            return AtRoot;
        if (liesStrictlyBelow(resolved, rootResolved)
            || (hasSecondRoot && liesStrictlyBelow(resolved, secondRootResolved)))
            return Below;
        return Outside;
    }

    // The worse placement of the two ways a path can be read: as written
    // (what the kernel opens) and cleaned first (what a caller that tidies
    // the path opens). A path the kernel cannot open as written has no place;
    // a cleaned reading that cannot be opened either leads nowhere and is not
    // held against it. A relative path has no place.
    Placement placement(const QString &path) const
    {
        const QString p = withSlashes(path);
        if (p.isEmpty() || QDir::isRelativePath(p))
            return Outside;
        const Placement asWritten = placementOf(Platform::resolvedPath(p));
        const QString cleaned = Platform::resolvedPath(QDir::cleanPath(p));
        return cleaned.isEmpty() ? asWritten : qMin(asWritten, placementOf(cleaned));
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
            if (Platform::homeTildeExpanded() && name.startsWith(QLatin1Char('~'))) {
                // "~user" names a home directory this dialog cannot place.
                if (name != QLatin1String("~") && !name.startsWith(QLatin1String("~/")))
                    return false;
                if (!q->pathFits(QDir::homePath() + name.mid(1)))
                    return false;
            }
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
        followNavigation(path);
        if (!restricted())
            return;
        if (placement(path) == Outside) {
            QMetaObject::invokeMethod(
                q,
                [this] {
                    if (restricted() && !rootResolved.isEmpty()
                        && placement(q->directory().absolutePath()) == Outside)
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

    // Whether the file behind a listed item lies outside: the views open
    // what the user activates before any later check could step in.
    bool itemLeadsOut(const QModelIndex &index) const
    {
        if (!restricted() || !index.isValid())
            return false;
        const QString path = index.data(QFileSystemModel::FilePathRole).toString();
        return placement(path) == Outside;
    }

    bool anyOutside(const QStringList &files) const
    {
        return restricted() && std::any_of(files.cbegin(), files.cend(), [this](const QString &file) {
                   return placement(file) == Outside;
               });
    }

    // Whether the completer may offer \a path: what lies at or below a root,
    // and the folders on the way down to one, so that an absolute path can
    // be completed. A link inside that leads out is not offered.
    bool offeredForCompletion(const QString &path) const
    {
        if (!restricted())
            return true;
        if (placement(path) != Outside)
            return true;
        const QString resolved = Platform::resolvedPath(withSlashes(path));
        return !resolved.isEmpty()
               && (liesStrictlyBelow(rootResolved, resolved)
                   || (hasSecondRoot && liesStrictlyBelow(secondRootResolved, resolved)));
    }

    // Puts the filter in front of whatever model the completer has now
    // (QFileDialog::setProxyModel() gives it another one); \a again sorts
    // out anew what it passed before, after the roots changed.
    void filterCompletion(bool again)
    {
        auto *edit = child<QLineEdit>("fileNameEdit");
        QCompleter *completer = edit ? edit->completer() : nullptr;
        if (!completer || !completer->model())
            return;
        if (!completionFilter)
            completionFilter = new CompletionFilter(this, q);
        if (completer->model() != completionFilter) {
            completionFilter->setSourceModel(completer->model());
            completer->setModel(completionFilter);
        } else if (again) {
            completionFilter->refilter();
        }
    }

    // Follows the file dialog's back and forward history, which Qt keeps to
    // itself. Qt has set both buttons for the new place before its model
    // announces it, so they tell a step back (forward becomes possible) and
    // a step forward (back is possible, forward as far as the history goes)
    // from a new place (forward impossible). A step forward onto the last
    // entry and a new place equal to it leave the same history.
    void followNavigation(const QString &path)
    {
        qtBack = qtWants("backButton");
        qtForward = qtWants("forwardButton");
        if (navAt > 0 && navHistory.at(navAt - 1) == path && qtForward) {
            --navAt;
        } else if (navAt + 1 < navHistory.size() && navHistory.at(navAt + 1) == path && qtBack
                   && (navAt + 2 < navHistory.size()) == qtForward) {
            ++navAt;
        } else {
            navHistory = navHistory.mid(0, navAt + 1);
            navHistory.append(path);
            navAt = navHistory.size() - 1;
        }
    }

    // What Qt last set on a button, whatever its ancestors are.
    bool qtWants(const char *name) const
    {
        const auto *button = child<QToolButton>(name);
        return button && !button->testAttribute(Qt::WA_ForceDisabled);
    }

    // Back and forward as Qt has them, and only where they lead inside; a
    // place this dialog did not see is taken as leading out.
    void updateHistoryButtons()
    {
        const auto leadsInside = [this](int at) {
            return at >= 0 && at < navHistory.size() && (!restricted() || placement(navHistory.at(at)) != Outside);
        };
        if (auto *back = child<QToolButton>("backButton"))
            back->setEnabled(qtBack && leadsInside(navAt - 1));
        if (auto *forward = child<QToolButton>("forwardButton"))
            forward->setEnabled(qtForward && leadsInside(navAt + 1));
    }

    enum class Choice { OpenFile, OpenFiles, SaveFile, Directory };

    // The confined choosers: the folder \a dir names is the root, and only
    // what lies inside it comes back.
    static QList<QUrl> choose(Choice choice, QWidget *parent, const QString &caption, const QUrl &dir,
                              const QString &filter, QString *selectedFilter, QFileDialog::Options options,
                              const QStringList &supportedSchemes)
    {
        QString root;
        QString selection;
        if (dir.isEmpty()) {
            root = QDir::homePath();
        } else if (!dir.isLocalFile()) {
            qCWarning(lcFileDialog, "LimitedFileDialog: \"%s\" is no local folder to confine a choice to",
                      qUtf8Printable(dir.toString()));
            return {};
        } else {
            const QFileInfo info(QDir::current(), dir.toLocalFile());
            if (info.isDir()) {
                root = info.absoluteFilePath();
            } else if (QFileInfo(info.absolutePath()).isDir()) {
                root = info.absolutePath();
                selection = info.fileName();
            } else {
                qCWarning(lcFileDialog, "LimitedFileDialog: the folder of \"%s\" does not exist",
                          qUtf8Printable(dir.toLocalFile()));
                return {};
            }
        }

        QPointer<LimitedFileDialog> dialog(
            new LimitedFileDialog(parent, caption, root, choice == Choice::Directory ? QString() : filter));
        // Whatever ends the run, the dialog goes with it (unless its parent
        // took it down while it ran).
        struct Deleter
        {
            QPointer<LimitedFileDialog> &dialog;
            ~Deleter() { delete dialog.data(); }
        } deleter{dialog};

        switch (choice) {
        case Choice::OpenFile:
            dialog->setFileMode(QFileDialog::ExistingFile);
            break;
        case Choice::OpenFiles:
            dialog->setFileMode(QFileDialog::ExistingFiles);
            break;
        case Choice::SaveFile:
            dialog->setFileMode(QFileDialog::AnyFile);
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            break;
        case Choice::Directory:
            dialog->setFileMode(QFileDialog::Directory);
            break;
        }
        // The confinement works on the widget-based dialog's children.
        dialog->setOptions(options | QFileDialog::DontUseNativeDialog);
        dialog->setSupportedSchemes(supportedSchemes);
        dialog->setLimitedPath(root);
        if (!selection.isEmpty())
            dialog->selectFile(selection);
        if (choice != Choice::Directory && selectedFilter && !selectedFilter->isEmpty())
            dialog->selectNameFilter(*selectedFilter);

        if (dialog->exec() != QDialog::Accepted || !dialog)
            return {};
        const QList<QUrl> urls = dialog->selectedUrls();
        for (const QUrl &url : urls) {
            if (!url.isLocalFile() || dialog->d->placement(url.toLocalFile()) == Outside) {
                qCWarning(lcFileDialog, "LimitedFileDialog: \"%s\" lies outside \"%s\" and is not returned",
                          qUtf8Printable(url.toString()), qUtf8Printable(root));
                return {};
            }
        }
        if (choice != Choice::Directory && selectedFilter)
            *selectedFilter = dialog->selectedNameFilter();
        return urls;
    }

    LimitedFileDialog *q;
    CompletionFilter *completionFilter = nullptr;
    QStringList navHistory;
    int navAt = -1;
    bool qtBack = false;
    bool qtForward = false;
    QString root;
    QString unusableRoot;
    QString rootResolved;
    QString secondRoot;
    QString secondRootResolved;
    bool hasSecondRoot = false;
    bool confined = false;
    // While Qt asks whether to replace a file, the dialog's signals are held
    // back; done() announces the files once they have been checked again.
    bool holdingSelection = false;
    bool initialised = false;
    bool pruning = false;
};

namespace {

bool CompletionFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return m_dialog->offeredForCompletion(index.data(QFileSystemModel::FilePathRole).toString());
}

} // namespace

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

    d->navHistory = QStringList{directory().absolutePath()};
    d->navAt = 0;
    d->qtBack = d->qtWants("backButton");
    d->qtForward = d->qtWants("forwardButton");
    d->filterCompletion(false);

    if (edit)
        edit->installEventFilter(this);
    for (const char *name : {"listView", "treeView"}) {
        if (auto *view = d->child<QAbstractItemView>(name)) {
            view->installEventFilter(this);
            view->viewport()->installEventFilter(this);
        }
    }
    if (edit && edit->completer() && edit->completer()->popup())
        edit->completer()->popup()->installEventFilter(this);
}

void LimitedFileDialog::setLimitedPath(const QString &path)
{
    if (d->confined && path == d->root && !d->root.isEmpty())
        return;
    d->confined = true;
    const QString resolved = path.isEmpty() || !QFileInfo(path).isDir()
                                 ? QString()
                                 : LimitedFileDialogPrivate::resolvedRoot(path);
    if (!resolved.isEmpty()) {
        d->root = path;
        d->rootResolved = resolved;
        d->unusableRoot.clear();
    } else {
        d->root.clear();
        d->rootResolved.clear();
        if (d->unusableRoot != path || path.isEmpty()) {
            qCWarning(lcFileDialog, "LimitedFileDialog: the root \"%s\" is no folder; every path is refused",
                      qUtf8Printable(path));
        }
        d->unusableRoot = path;
    }

    if (auto *edit = d->child<QLineEdit>("fileNameEdit")) {
        edit->setText(edit->text());
        edit->setContextMenuPolicy(Qt::NoContextMenu);
    }
    if (!d->hasSecondRoot) {
        if (auto *combo = d->child<QWidget>("lookInCombo"))
            combo->setEnabled(false);
    }
    if (auto *sidebar = d->child<QWidget>("sidebar"))
        sidebar->setEnabled(false);
    if (!d->rootResolved.isEmpty() && d->placement(directory().absolutePath()) == LimitedFileDialogPrivate::Outside)
        setDirectory(d->rootResolved);
    // The look-in list offers the history: the roots belong there from the
    // start, not only after the first change of directory.
    checkHistory();
    checkGoToParent();
    d->filterCompletion(true);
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
    d->filterCompletion(true);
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
    d->updateHistoryButtons();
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
    // The file dialog rewrites the edit from inside its own textChanged
    // handler (with the edit unfocused, Qt 6 puts the names its completion
    // selected there), so the text this call was given may already be gone:
    // what the edit holds now is what Return and accept() will see.
    d->filterCompletion(false);
    const auto *edit = d->child<QLineEdit>("fileNameEdit");
    QPushButton *button = d->acceptButton();
    if (button && button->isEnabled())
        button->setEnabled(d->entryFits(edit ? edit->text() : text));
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
    const QString resolved = Platform::resolvedPath(QDir::cleanPath(p));
    return !resolved.isEmpty()
           && (resolved == d->rootResolved || (d->hasSecondRoot && resolved == d->secondRootResolved));
}

void LimitedFileDialog::accept()
{
    const QStringList chosen = selectedFiles();
    if (d->anyOutside(chosen))
        return;
    // Saving over an existing file, Qt first asks whether to replace it, and
    // the event loop runs while it asks: the folder may be swapped for a link
    // meanwhile. What it then announces is held back until done() has
    // checked the files again.
    const bool asks = d->restricted() && acceptMode() == QFileDialog::AcceptSave
                      && !testOption(QFileDialog::DontConfirmOverwrite) && chosen.size() == 1
                      && QFileInfo(chosen.constFirst()).exists() && !QFileInfo(chosen.constFirst()).isDir();
    if (!asks) {
        QFileDialog::accept();
        return;
    }
    const bool wasBlocked = blockSignals(true);
    d->holdingSelection = true;
    QFileDialog::accept();
    d->holdingSelection = false;
    blockSignals(wasBlocked);
}

void LimitedFileDialog::done(int result)
{
    if (result != QDialog::Accepted) {
        if (d->holdingSelection) {
            d->holdingSelection = false;
            blockSignals(false);
        }
        QFileDialog::done(result);
        return;
    }
    const QStringList chosen = selectedFiles();
    if (d->anyOutside(chosen))
        return;
    if (d->holdingSelection) {
        d->holdingSelection = false;
        blockSignals(false);
        // What the widget-based QFileDialog announces on accepting (it emits
        // no URL signals there).
        emit filesSelected(chosen);
        if (chosen.size() == 1)
            emit fileSelected(chosen.constFirst());
    }
    QFileDialog::done(result);
}

bool LimitedFileDialog::eventFilter(QObject *watched, QEvent *event)
{
    // An item is opened by a double click, or by a single click where the
    // style says so.
    const bool opens = event->type() == QEvent::MouseButtonDblClick
                       || (event->type() == QEvent::MouseButtonRelease
                           && style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this));
    if (opens) {
        auto *view = qobject_cast<QAbstractItemView *>(watched->parent());
        if (view && view->viewport() == watched) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
            const QPoint at = mouse->position().toPoint();
#else
            const QPoint at = mouse->pos();
#endif
            return d->itemLeadsOut(view->indexAt(at));
        }
    }
    if (event->type() != QEvent::KeyPress)
        return QFileDialog::eventFilter(watched, event);
    // The completer completes while the edit takes the key: it must meet the
    // filter by then, whichever model the dialog has given it meanwhile.
    if (watched->objectName() == QLatin1String("fileNameEdit"))
        d->filterCompletion(false);

    const auto *key = static_cast<QKeyEvent *>(event);
    const QString name = watched->objectName();
    if (name == QLatin1String("listView") || name == QLatin1String("treeView")) {
        // Backspace leads to the parent directory.
        if (key->key() == Qt::Key_Backspace)
            return !pathFits(directory().absolutePath());
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const auto *view = static_cast<QAbstractItemView *>(watched);
            return d->itemLeadsOut(view->currentIndex());
        }
        return false;
    }

    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        auto *edit = d->child<QLineEdit>("fileNameEdit");
        return !d->entryFits(edit ? edit->text() : QString());
    }
    return false;
}

namespace {

QUrl firstOf(const QList<QUrl> &urls)
{
    return urls.isEmpty() ? QUrl() : urls.constFirst();
}

// The path forms take an empty folder as it is: QUrl::fromLocalFile("") is
// an empty URL, which the choosers read as the home folder.
QUrl folderUrl(const QString &dir)
{
    return dir.isEmpty() ? QUrl() : QUrl::fromLocalFile(dir);
}

const QStringList localSchemes{QStringLiteral("file")};

} // namespace

QString LimitedFileDialog::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                           const QString &filter, QString *selectedFilter,
                                           QFileDialog::Options options)
{
    return getOpenFileUrl(parent, caption, folderUrl(dir), filter, selectedFilter, options, localSchemes)
        .toLocalFile();
}

QStringList LimitedFileDialog::getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                                const QString &filter, QString *selectedFilter,
                                                QFileDialog::Options options)
{
    QStringList files;
    const QList<QUrl> urls = getOpenFileUrls(parent, caption, folderUrl(dir), filter, selectedFilter, options,
                                             localSchemes);
    for (const QUrl &url : urls)
        files.append(url.toLocalFile());
    return files;
}

QString LimitedFileDialog::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                           const QString &filter, QString *selectedFilter,
                                           QFileDialog::Options options)
{
    return getSaveFileUrl(parent, caption, folderUrl(dir), filter, selectedFilter, options, localSchemes)
        .toLocalFile();
}

QString LimitedFileDialog::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir,
                                                QFileDialog::Options options)
{
    return getExistingDirectoryUrl(parent, caption, folderUrl(dir), options, localSchemes).toLocalFile();
}

QUrl LimitedFileDialog::getOpenFileUrl(QWidget *parent, const QString &caption, const QUrl &dir,
                                       const QString &filter, QString *selectedFilter, QFileDialog::Options options,
                                       const QStringList &supportedSchemes)
{
    return firstOf(LimitedFileDialogPrivate::choose(LimitedFileDialogPrivate::Choice::OpenFile, parent, caption, dir,
                                                    filter, selectedFilter, options, supportedSchemes));
}

QList<QUrl> LimitedFileDialog::getOpenFileUrls(QWidget *parent, const QString &caption, const QUrl &dir,
                                               const QString &filter, QString *selectedFilter,
                                               QFileDialog::Options options, const QStringList &supportedSchemes)
{
    return LimitedFileDialogPrivate::choose(LimitedFileDialogPrivate::Choice::OpenFiles, parent, caption, dir, filter,
                                            selectedFilter, options, supportedSchemes);
}

QUrl LimitedFileDialog::getSaveFileUrl(QWidget *parent, const QString &caption, const QUrl &dir,
                                       const QString &filter, QString *selectedFilter, QFileDialog::Options options,
                                       const QStringList &supportedSchemes)
{
    return firstOf(LimitedFileDialogPrivate::choose(LimitedFileDialogPrivate::Choice::SaveFile, parent, caption, dir,
                                                    filter, selectedFilter, options, supportedSchemes));
}

QUrl LimitedFileDialog::getExistingDirectoryUrl(QWidget *parent, const QString &caption, const QUrl &dir,
                                                QFileDialog::Options options, const QStringList &supportedSchemes)
{
    return firstOf(LimitedFileDialogPrivate::choose(LimitedFileDialogPrivate::Choice::Directory, parent, caption, dir,
                                                    QString(), nullptr, options, supportedSchemes));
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
    const QStringList files = QFileDialog::getOpenFileNames(parent, caption, directory, filter, selectedFilter,
                                                            options);
    return files.isEmpty() ? QString() : files.constFirst();
}

} // namespace Widgets
} // namespace HX
