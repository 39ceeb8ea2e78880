// SPDX-License-Identifier: MIT
#include "framelessfiledialog_p.h"

#include "hxwidgets_logging_p.h"

#include <QFileInfo>
#include <QHBoxLayout>

namespace HX {
namespace Widgets {

namespace {

// Deletes a dialog run by a static function once its result has been read,
// unless its parent took it down while it ran.
class DialogRun
{
public:
    // Takes ownership of the dialog. The pointer is guarded, so it turns null by itself when the
    // dialog is destroyed elsewhere.
    explicit DialogRun(FramelessFileDialog *dialog)
        : m_dialog(dialog)
    {
    }
    // Deleting null does nothing, so a dialog that went down with its parent is not deleted a
    // second time.
    ~DialogRun() { delete m_dialog.data(); }
    FramelessFileDialog *operator->() const { return m_dialog.data(); }
    // Has to be tested after exec() and before the next use of the arrow operator, which hands out
    // null once the dialog is gone.
    explicit operator bool() const { return !m_dialog.isNull(); }

private:
    // With a copy, whichever object went out of scope first would delete the dialog under the
    // other.
    Q_DISABLE_COPY(DialogRun)
    QPointer<FramelessFileDialog> m_dialog;
};

// Selects the file mode in runDialog(). SaveFile also switches the accept mode, and Directory
// leaves out name filters altogether.
enum class Kind { OpenFiles, OpenFile, SaveFile, Directory };

// The one path behind the static functions: it builds a dialog, configures it, runs it modally and
// reads the result before DialogRun deletes it. An empty list means that the user cancelled or
// that the dialog was destroyed while running. The selectedFilter argument may be null; it is
// written only after acceptance, so a cancelled run leaves the caller's string as it was.
QList<QUrl> runDialog(Kind kind, QWidget *parent, const QString &caption, const QUrl &directory,
                      const QString &filter, QString *selectedFilter, QFileDialog::Options options,
                      const QStringList &supportedSchemes)
{
    // The starting URL is used twice. For an existing file /home/u/a.txt, workingDirectory()
    // yields /home/u as the folder to open here, and initialSelection() below yields a.txt as the
    // name to select. For the folder /home/u itself, the selection is empty.
    DialogRun dialog(new FramelessFileDialog(parent, caption,
                                             FramelessFileDialog::workingDirectory(directory).toLocalFile(),
                                             kind == Kind::Directory ? QString() : filter));
    switch (kind) {
    case Kind::OpenFiles:
        dialog->setFileMode(QFileDialog::ExistingFiles);
        break;
    case Kind::OpenFile:
        dialog->setFileMode(QFileDialog::ExistingFile);
        break;
    case Kind::SaveFile:
        dialog->setFileMode(QFileDialog::AnyFile);
        break;
    case Kind::Directory:
        // Directory with ShowDirsOnly is what the older directory-only mode was.
        dialog->setFileMode(QFileDialog::Directory);
        break;
    }
    // This replaces the whole option set, including what the constructor chose; setOptions()
    // itself puts the non-native option back.
    dialog->setOptions(options);
    dialog->selectFile(FramelessFileDialog::initialSelection(directory));
    dialog->setSupportedSchemes(supportedSchemes);
    // The other kinds stay in Qt's default accept mode, which is opening.
    if (kind == Kind::SaveFile)
        dialog->setAcceptMode(QFileDialog::AcceptSave);
    const bool usesFilter = kind != Kind::Directory;
    if (usesFilter && selectedFilter && !selectedFilter->isEmpty())
        dialog->setNameFilter(*selectedFilter);

    // exec() runs a nested event loop, in which the application can delete the parent and this
    // dialog with it.
    const int result = dialog->exec();
    // The pointer is tested first because a destroyed dialog has nothing left to read, whatever
    // the result code says.
    if (!dialog || result != QDialog::Accepted)
        return {};
    if (usesFilter && selectedFilter)
        *selectedFilter = dialog->selectedNameFilter();
    // The returned list is built before DialogRun's destructor runs, so the URLs are read from a
    // living dialog.
    return dialog->selectedUrls();
}

// Taking the first element of an empty list is undefined, so a cancelled run becomes an empty URL.
// Its toLocalFile() is an empty string, which is how the functions returning a single name report
// a cancel.
QUrl firstOf(const QList<QUrl> &urls)
{
    return urls.isEmpty() ? QUrl() : urls.constFirst();
}

// Used by the functions that return file names: they convert with toLocalFile(), which gives an
// empty string for a URL of another scheme.
const QStringList localSchemes{QStringLiteral("file")};

} // namespace

FramelessFileDialog::FramelessFileDialog(QWidget *parent, const QString &caption, const QString &directory,
                                         const QString &filter)
    : FramelessDialog(parent, Qt::WindowFlags())
{
    // The file dialog is created as a child of this one, so Qt's parent ownership deletes it along
    // with the window.
    build(new QFileDialog(this, caption, directory, filter));
    // The embedded dialog is no window, so its caption would show nowhere.
    setWindowTitle(caption);
}

// The flags go to the embedded file dialog only; the frameless window is created with none of
// them. build() then strips the window and dialog bits from them.
FramelessFileDialog::FramelessFileDialog(QWidget *parent, Qt::WindowFlags flags)
    : FramelessDialog(parent, Qt::WindowFlags())
{
    build(new QFileDialog(this, flags));
}

FramelessFileDialog::~FramelessFileDialog() = default;

// Shared by both constructors: it embeds the file dialog and wires its outcome to this window. The
// remaining methods mostly forward to m_fileDialog and test it first, so without it setters do
// nothing and getters return a fallback.
void FramelessFileDialog::build(QFileDialog *fileDialog)
{
    auto *layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_fileDialog = fileDialog;
    // A platform's native file dialog is a window of its own and cannot sit in a layout, so Qt's
    // widget version is required. setOption() and setOptions() below keep this option on for the
    // same reason.
    m_fileDialog->setOption(QFileDialog::DontUseNativeDialog);
    m_fileDialog->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Without Qt::Window and Qt::Dialog the file dialog is an ordinary child widget.
    m_fileDialog->setWindowFlags(m_fileDialog->windowFlags() & ~Qt::WindowFlags(Qt::Window | Qt::Dialog));
    layout->addWidget(m_fileDialog);
    FramelessDialog::setLayout(layout);
    // The file dialog brings its own accept and cancel buttons, so the frameless dialog's bar is
    // not needed.
    m_bottomBar->hide();

    connect(m_fileDialog, &QDialog::rejected, this, &QDialog::rejected);
    connect(m_fileDialog, &QDialog::accepted, this, &QDialog::accepted);
    // The buttons belong to the embedded dialog and finish only that one. These slots finish the
    // outer window as well, which is what makes its exec() return.
    connect(m_fileDialog, &QDialog::rejected, this, &FramelessFileDialog::slot_rejected);
    connect(m_fileDialog, &QDialog::accepted, this, &FramelessFileDialog::slot_accepted);
    relaySignals();
    resize(800, 600);
}

// Connects signal to signal, so listeners get the file dialog's arguments unchanged without
// reaching for the embedded object. It needs m_fileDialog to be set, which is why build() calls it
// late.
void FramelessFileDialog::relaySignals()
{
    connect(m_fileDialog, &QFileDialog::currentChanged, this, &FramelessFileDialog::currentChanged);
    connect(m_fileDialog, &QFileDialog::currentUrlChanged, this, &FramelessFileDialog::currentUrlChanged);
    connect(m_fileDialog, &QFileDialog::directoryEntered, this, &FramelessFileDialog::directoryEntered);
    connect(m_fileDialog, &QFileDialog::directoryUrlEntered, this, &FramelessFileDialog::directoryUrlEntered);
    connect(m_fileDialog, &QFileDialog::fileSelected, this, &FramelessFileDialog::fileSelected);
    connect(m_fileDialog, &QFileDialog::filesSelected, this, &FramelessFileDialog::filesSelected);
    connect(m_fileDialog, &QFileDialog::filterSelected, this, &FramelessFileDialog::filterSelected);
    connect(m_fileDialog, &QFileDialog::urlSelected, this, &FramelessFileDialog::urlSelected);
    connect(m_fileDialog, &QFileDialog::urlsSelected, this, &FramelessFileDialog::urlsSelected);
}

void FramelessFileDialog::slot_accepted()
{
    qCDebug(lcFileDialog, "FileDialog::slot_accepted");
    // Finishing hides the embedded dialog; a later exec() must find it shown.
    if (m_fileDialog)
        m_fileDialog->show();
    // Ends the outer exec() with QDialog::Accepted, the code runDialog() checks before it reads
    // the selection.
    accept();
}

void FramelessFileDialog::slot_rejected()
{
    qCDebug(lcFileDialog, "FileDialog::slot_rejected");
    if (m_fileDialog)
        m_fileDialog->show();
    // Ends the outer exec() with QDialog::Rejected, which runDialog() turns into an empty list.
    reject();
}

void FramelessFileDialog::setDirectory(const QString &directory)
{
    if (m_fileDialog)
        m_fileDialog->setDirectory(directory);
}

QDir FramelessFileDialog::directory() const
{
    // A default QDir stands for the application's current directory, so the fallback is a usable
    // path and not a sign of failure.
    return m_fileDialog ? m_fileDialog->directory() : QDir();
}

void FramelessFileDialog::setDirectoryUrl(const QUrl &directory)
{
    if (m_fileDialog)
        m_fileDialog->setDirectoryUrl(directory);
}

QUrl FramelessFileDialog::directoryUrl() const
{
    return m_fileDialog ? m_fileDialog->directoryUrl() : QUrl();
}

void FramelessFileDialog::selectFile(const QString &filename)
{
    if (m_fileDialog)
        m_fileDialog->selectFile(filename);
}

QStringList FramelessFileDialog::selectedFiles() const
{
    return m_fileDialog ? m_fileDialog->selectedFiles() : QStringList();
}

void FramelessFileDialog::selectUrl(const QUrl &url)
{
    if (m_fileDialog)
        m_fileDialog->selectUrl(url);
}

QList<QUrl> FramelessFileDialog::selectedUrls() const
{
    return m_fileDialog ? m_fileDialog->selectedUrls() : QList<QUrl>();
}

void FramelessFileDialog::setNameFilterDetailsVisible(bool enabled)
{
    // Qt's option is the negative one, hence the inversion: passing true clears
    // HideNameFilterDetails.
    if (m_fileDialog)
        m_fileDialog->setOption(QFileDialog::HideNameFilterDetails, !enabled);
}

bool FramelessFileDialog::isNameFilterDetailsVisible() const
{
    // The fallback is a plain false and is not inverted, so without a file dialog the details
    // count as not visible. The other inverted getters below do likewise.
    return m_fileDialog ? !m_fileDialog->testOption(QFileDialog::HideNameFilterDetails) : false;
}

void FramelessFileDialog::setNameFilters(const QStringList &filters)
{
    if (m_fileDialog)
        m_fileDialog->setNameFilters(filters);
}

QStringList FramelessFileDialog::nameFilters() const
{
    return m_fileDialog ? m_fileDialog->nameFilters() : QStringList();
}

void FramelessFileDialog::setNameFilter(const QString &filter)
{
    // One string can carry several filters separated by two semicolons: "Images (*.png);;Text
    // (*.txt)" becomes two entries.
    if (m_fileDialog)
        m_fileDialog->setNameFilter(filter);
}

// A second name for setNameFilter(), with the same splitting and the same replacement of earlier
// filters.
void FramelessFileDialog::setNameFilterText(const QString &filter)
{
    setNameFilter(filter);
}

QString FramelessFileDialog::selectedNameFilter() const
{
    return m_fileDialog ? m_fileDialog->selectedNameFilter() : QString();
}

void FramelessFileDialog::setMimeTypeFilters(const QStringList &filters)
{
    // Qt derives name filters from the MIME types, so this replaces filters set by name.
    if (m_fileDialog)
        m_fileDialog->setMimeTypeFilters(filters);
}

QStringList FramelessFileDialog::mimeTypeFilters() const
{
    return m_fileDialog ? m_fileDialog->mimeTypeFilters() : QStringList();
}

void FramelessFileDialog::selectMimeTypeFilter(const QString &filter)
{
    if (m_fileDialog)
        m_fileDialog->selectMimeTypeFilter(filter);
}

QDir::Filters FramelessFileDialog::filter() const
{
    // The fallback is a fixed value and not a reading. A caller cannot tell it from a live
    // dialog's answer, which also holds for the cast fallbacks of the mode and option getters
    // below.
    return m_fileDialog ? m_fileDialog->filter() : QDir::Filters(1);
}

void FramelessFileDialog::setFilter(QDir::Filters filters)
{
    if (m_fileDialog)
        m_fileDialog->setFilter(filters);
}

void FramelessFileDialog::setViewMode(QFileDialog::ViewMode mode)
{
    if (m_fileDialog)
        m_fileDialog->setViewMode(mode);
}

QFileDialog::ViewMode FramelessFileDialog::viewMode() const
{
    return m_fileDialog ? m_fileDialog->viewMode() : QFileDialog::ViewMode(0);
}

void FramelessFileDialog::setFileMode(QFileDialog::FileMode mode)
{
    if (m_fileDialog)
        m_fileDialog->setFileMode(mode);
}

QFileDialog::FileMode FramelessFileDialog::fileMode() const
{
    return m_fileDialog ? m_fileDialog->fileMode() : QFileDialog::FileMode(0);
}

void FramelessFileDialog::setAcceptMode(QFileDialog::AcceptMode mode)
{
    if (m_fileDialog)
        m_fileDialog->setAcceptMode(mode);
}

QFileDialog::AcceptMode FramelessFileDialog::acceptMode() const
{
    return m_fileDialog ? m_fileDialog->acceptMode() : QFileDialog::AcceptMode(0);
}

void FramelessFileDialog::setReadOnly(bool enabled)
{
    if (m_fileDialog)
        m_fileDialog->setOption(QFileDialog::ReadOnly, enabled);
}

bool FramelessFileDialog::isReadOnly() const
{
    return m_fileDialog ? m_fileDialog->testOption(QFileDialog::ReadOnly) : false;
}

void FramelessFileDialog::setResolveSymlinks(bool enabled)
{
    // Inverted like the filter details: resolving links means clearing DontResolveSymlinks.
    if (m_fileDialog)
        m_fileDialog->setOption(QFileDialog::DontResolveSymlinks, !enabled);
}

bool FramelessFileDialog::resolveSymlinks() const
{
    return m_fileDialog ? !m_fileDialog->testOption(QFileDialog::DontResolveSymlinks) : false;
}

void FramelessFileDialog::setSidebarUrls(const QList<QUrl> &urls)
{
    if (m_fileDialog)
        m_fileDialog->setSidebarUrls(urls);
}

QList<QUrl> FramelessFileDialog::sidebarUrls() const
{
    return m_fileDialog ? m_fileDialog->sidebarUrls() : QList<QUrl>();
}

QByteArray FramelessFileDialog::saveState() const
{
    return m_fileDialog ? m_fileDialog->saveState() : QByteArray();
}

// Expects bytes produced by saveState(). False means that Qt did not accept them or that there is
// no file dialog to restore.
bool FramelessFileDialog::restoreState(const QByteArray &state)
{
    return m_fileDialog ? m_fileDialog->restoreState(state) : false;
}

void FramelessFileDialog::setConfirmOverwrite(bool enabled)
{
    // Inverted again: asking for confirmation means clearing DontConfirmOverwrite.
    if (m_fileDialog)
        m_fileDialog->setOption(QFileDialog::DontConfirmOverwrite, !enabled);
}

bool FramelessFileDialog::confirmOverwrite() const
{
    return m_fileDialog ? !m_fileDialog->testOption(QFileDialog::DontConfirmOverwrite) : false;
}

// Qt appends the suffix to a typed name that has none: with "txt", report becomes report.txt,
// while report.md stays as it is.
void FramelessFileDialog::setDefaultSuffix(const QString &suffix)
{
    if (m_fileDialog)
        m_fileDialog->setDefaultSuffix(suffix);
}

QString FramelessFileDialog::defaultSuffix() const
{
    return m_fileDialog ? m_fileDialog->defaultSuffix() : QString();
}

void FramelessFileDialog::setHistory(const QStringList &paths)
{
    if (m_fileDialog)
        m_fileDialog->setHistory(paths);
}

// Qt's item views do not own their delegate, so the caller has to keep it alive for as long as the
// file dialog uses it.
void FramelessFileDialog::setItemDelegate(QAbstractItemDelegate *delegate)
{
    if (m_fileDialog)
        m_fileDialog->setItemDelegate(delegate);
}

QAbstractItemDelegate *FramelessFileDialog::itemDelegate() const
{
    return m_fileDialog ? m_fileDialog->itemDelegate() : nullptr;
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
// The parameter type depends on the Qt major version, and iconProvider() switches in step with it.
// The provider is not owned by the file dialog and must outlive its use there.
void FramelessFileDialog::setIconProvider(QAbstractFileIconProvider *provider)
#else
void FramelessFileDialog::setIconProvider(QFileIconProvider *provider)
#endif
{
    // Qt's file system model dereferences the provider it is given: a null
    // one would take the application down.
    if (m_fileDialog && provider)
        m_fileDialog->setIconProvider(provider);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
QAbstractFileIconProvider *FramelessFileDialog::iconProvider() const
#else
QFileIconProvider *FramelessFileDialog::iconProvider() const
#endif
{
    return m_fileDialog ? m_fileDialog->iconProvider() : nullptr;
}

void FramelessFileDialog::setLabelText(QFileDialog::DialogLabel label, const QString &text)
{
    if (m_fileDialog)
        m_fileDialog->setLabelText(label, text);
}

QString FramelessFileDialog::labelText(QFileDialog::DialogLabel label) const
{
    return m_fileDialog ? m_fileDialog->labelText(label) : QString();
}

void FramelessFileDialog::setSupportedSchemes(const QStringList &schemes)
{
    if (m_fileDialog)
        m_fileDialog->setSupportedSchemes(schemes);
}

QStringList FramelessFileDialog::supportedSchemes() const
{
    return m_fileDialog ? m_fileDialog->supportedSchemes() : QStringList();
}

// Another name for supportedSchemes(), giving the same list.
QStringList FramelessFileDialog::getSupportedSchemes() const
{
    return supportedSchemes();
}

// Qt makes the model a child of the file dialog, which then deletes it, so the caller must not
// keep it on the stack. A null model removes the current one.
void FramelessFileDialog::setProxyModel(QAbstractProxyModel *model)
{
    if (m_fileDialog)
        m_fileDialog->setProxyModel(model);
}

QAbstractProxyModel *FramelessFileDialog::proxyModel() const
{
    return m_fileDialog ? m_fileDialog->proxyModel() : nullptr;
}

void FramelessFileDialog::setOption(QFileDialog::Option option, bool on)
{
    // A request to switch the native dialog back on is dropped silently, because the embedded
    // widget could not be replaced by a platform window. Switching the same option on passes
    // through, as do changes to other options.
    if (!m_fileDialog || (option == QFileDialog::DontUseNativeDialog && !on))
        return;
    m_fileDialog->setOption(option, on);
}

bool FramelessFileDialog::testOption(QFileDialog::Option option) const
{
    return m_fileDialog ? m_fileDialog->testOption(option) : false;
}

void FramelessFileDialog::setOptions(QFileDialog::Options options)
{
    // Qt replaces the full set here, so the non-native option is added to whatever the caller
    // passes: setting ReadOnly alone leaves both ReadOnly and DontUseNativeDialog on.
    if (m_fileDialog)
        m_fileDialog->setOptions(options | QFileDialog::DontUseNativeDialog);
}

QFileDialog::Options FramelessFileDialog::options() const
{
    return m_fileDialog ? m_fileDialog->options() : QFileDialog::Options(1);
}

// Finds the folder a dialog should open in. With the current directory /home/u and an existing
// folder docs, the local URL for docs gives /home/u/docs, and docs/new.txt gives /home/u/docs too,
// whether or not new.txt exists. If docs is missing, docs/new.txt falls back to /home/u. A URL
// that is not local is returned unchanged, without a check that it exists.
QUrl FramelessFileDialog::workingDirectory(const QUrl &url)
{
    if (!url.isEmpty()) {
        QUrl resolved = url;
        if (url.isLocalFile()) {
            // A relative path is resolved against the current directory, and absolute paths are
            // taken as they are.
            QFileInfo info(QDir(QDir::currentPath()), url.toLocalFile());
            if (info.exists() && info.isDir()) {
                resolved = QUrl::fromLocalFile(QDir::cleanPath(info.absoluteFilePath()));
            } else {
                // Not an existing folder, so the last part is taken for a file name and the folder
                // above it is tried. Only this one level is tried, not further ancestors.
                info.setFile(info.absolutePath());
                // An empty URL marks the failure and leads to the current directory at the end.
                resolved = info.exists() && info.isDir() ? QUrl::fromLocalFile(info.absoluteFilePath()) : QUrl();
            }
        }
        if (!resolved.isEmpty())
            return resolved;
    }
    return QUrl::fromLocalFile(QDir::currentPath());
}

// The counterpart of workingDirectory(): it returns the name to select in that folder, or an empty
// string when the URL is empty or names an existing folder.
QString FramelessFileDialog::initialSelection(const QUrl &url)
{
    if (url.isEmpty())
        return QString();
    if (url.isLocalFile()) {
        const QFileInfo info(url.toLocalFile());
        return info.isDir() ? QString() : info.fileName();
    }
    // Nothing is looked up for a remote URL, so its last path part counts as a name even if it is
    // a folder there. Decoding turns my%20file.txt into "my file.txt".
    return url.fileName(QUrl::FullyDecoded);
}

QList<QUrl> FramelessFileDialog::getOpenFileUrls(QWidget *parent, const QString &caption, const QUrl &directory,
                                                 const QString &filter, QString *selectedFilter,
                                                 QFileDialog::Options options, const QStringList &supportedSchemes)
{
    return runDialog(Kind::OpenFiles, parent, caption, directory, filter, selectedFilter, options, supportedSchemes);
}

QUrl FramelessFileDialog::getOpenFileUrl(QWidget *parent, const QString &caption, const QUrl &directory,
                                         const QString &filter, QString *selectedFilter, QFileDialog::Options options,
                                         const QStringList &supportedSchemes)
{
    return firstOf(
        runDialog(Kind::OpenFile, parent, caption, directory, filter, selectedFilter, options, supportedSchemes));
}

// Runs in AnyFile mode, so the returned URL may name a file that does not exist yet; creating it
// is left to the caller.
QUrl FramelessFileDialog::getSaveFileUrl(QWidget *parent, const QString &caption, const QUrl &directory,
                                         const QString &filter, QString *selectedFilter, QFileDialog::Options options,
                                         const QStringList &supportedSchemes)
{
    return firstOf(
        runDialog(Kind::SaveFile, parent, caption, directory, filter, selectedFilter, options, supportedSchemes));
}

QUrl FramelessFileDialog::getExistingDirectoryUrl(QWidget *parent, const QString &caption, const QUrl &directory,
                                                  QFileDialog::Options options, const QStringList &supportedSchemes)
{
    // The null pointer means that no filter is reported back. Whether files are listed beside the
    // folders depends on ShowDirsOnly in the caller's options.
    return firstOf(
        runDialog(Kind::Directory, parent, caption, directory, QString(), nullptr, options, supportedSchemes));
}

QStringList FramelessFileDialog::getOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                                  const QString &filter, QString *selectedFilter,
                                                  QFileDialog::Options options)
{
    // An empty directory string becomes an empty URL, which workingDirectory() resolves to the
    // current directory.
    const QList<QUrl> urls = getOpenFileUrls(parent, caption, QUrl::fromLocalFile(directory), filter, selectedFilter,
                                             options, localSchemes);
    QStringList files;
    files.reserve(urls.size());
    // Keeps the order of the URLs; after a cancel the loop does not run and the result is an empty
    // list.
    for (const QUrl &url : urls)
        files.append(url.toLocalFile());
    return files;
}

QString FramelessFileDialog::getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                             const QString &filter, QString *selectedFilter,
                                             QFileDialog::Options options)
{
    // A cancel travels through as an empty list, an empty URL and at last an empty string, so
    // callers test the result with isEmpty().
    return getOpenFileUrl(parent, caption, QUrl::fromLocalFile(directory), filter, selectedFilter, options,
                          localSchemes)
        .toLocalFile();
}

QString FramelessFileDialog::getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                             const QString &filter, QString *selectedFilter,
                                             QFileDialog::Options options)
{
    return getSaveFileUrl(parent, caption, QUrl::fromLocalFile(directory), filter, selectedFilter, options,
                          localSchemes)
        .toLocalFile();
}

QString FramelessFileDialog::getExistingDirectory(QWidget *parent, const QString &caption, const QString &directory,
                                                  QFileDialog::Options options)
{
    // The path comes back in Qt's form with forward slashes, on Windows too.
    return getExistingDirectoryUrl(parent, caption, QUrl::fromLocalFile(directory), options, localSchemes)
        .toLocalFile();
}

} // namespace Widgets
} // namespace HX
