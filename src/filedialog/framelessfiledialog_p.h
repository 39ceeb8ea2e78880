// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_FRAMELESSFILEDIALOG_P_H
#define HXWIDGETS_FRAMELESSFILEDIALOG_P_H

#include "hxwidgets_global.h"

#include "framelessdialog.h"

#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QStringList>
#include <QUrl>

namespace HX {
namespace Widgets {

/// A FramelessDialog whose content is a widget-based QFileDialog, embedded as
/// an ordinary child widget. The embedded dialog's own buttons take the place
/// of the bottom bar: finishing it finishes this dialog, which relays its
/// accepted() or rejected() signal first, so that signal is emitted twice.
///
/// The configuration functions forward to the embedded dialog. Should the
/// embedded dialog be gone, setters do nothing and getters answer with empty
/// values, except filter() and options(), which answer with the value 1.
/// The embedded dialog always keeps QFileDialog::DontUseNativeDialog: a
/// native dialog could not be embedded.
class HXWIDGETS_AUTOTEST_EXPORT FramelessFileDialog : public FramelessDialog
{
    Q_OBJECT
public:
    /// \a caption also becomes the title bar's title.
    explicit FramelessFileDialog(QWidget *parent = nullptr, const QString &caption = QString(),
                                 const QString &directory = QString(), const QString &filter = QString());
    /// Builds the same dialog; \a flags go to the embedded QFileDialog, which
    /// still stays a child widget.
    FramelessFileDialog(QWidget *parent, Qt::WindowFlags flags);
    ~FramelessFileDialog() override;

    void setDirectory(const QString &directory);
    QDir directory() const;
    void setDirectoryUrl(const QUrl &directory);
    QUrl directoryUrl() const;

    void selectFile(const QString &filename);
    QStringList selectedFiles() const;
    void selectUrl(const QUrl &url);
    QList<QUrl> selectedUrls() const;

    void setNameFilterDetailsVisible(bool enabled);
    bool isNameFilterDetailsVisible() const;
    void setNameFilters(const QStringList &filters);
    QStringList nameFilters() const;
    void setNameFilter(const QString &filter);
    /// The same as setNameFilter().
    void setNameFilterText(const QString &filter);
    QString selectedNameFilter() const;

    void setMimeTypeFilters(const QStringList &filters);
    QStringList mimeTypeFilters() const;
    void selectMimeTypeFilter(const QString &filter);

    QDir::Filters filter() const;
    void setFilter(QDir::Filters filters);

    void setViewMode(QFileDialog::ViewMode mode);
    QFileDialog::ViewMode viewMode() const;
    void setFileMode(QFileDialog::FileMode mode);
    QFileDialog::FileMode fileMode() const;
    void setAcceptMode(QFileDialog::AcceptMode mode);
    QFileDialog::AcceptMode acceptMode() const;
    void setReadOnly(bool enabled);
    bool isReadOnly() const;
    void setResolveSymlinks(bool enabled);
    bool resolveSymlinks() const;

    void setSidebarUrls(const QList<QUrl> &urls);
    QList<QUrl> sidebarUrls() const;
    QByteArray saveState() const;
    bool restoreState(const QByteArray &state);

    void setConfirmOverwrite(bool enabled);
    bool confirmOverwrite() const;
    void setDefaultSuffix(const QString &suffix);
    QString defaultSuffix() const;
    void setHistory(const QStringList &paths);

    void setItemDelegate(QAbstractItemDelegate *delegate);
    QAbstractItemDelegate *itemDelegate() const;
    /// A null provider is ignored: the embedded dialog keeps the one it has.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    void setIconProvider(QAbstractFileIconProvider *provider);
    QAbstractFileIconProvider *iconProvider() const;
#else
    void setIconProvider(QFileIconProvider *provider);
    QFileIconProvider *iconProvider() const;
#endif
    void setLabelText(QFileDialog::DialogLabel label, const QString &text);
    QString labelText(QFileDialog::DialogLabel label) const;

    void setSupportedSchemes(const QStringList &schemes);
    QStringList supportedSchemes() const;
    /// The same as supportedSchemes().
    QStringList getSupportedSchemes() const;
    void setProxyModel(QAbstractProxyModel *model);
    QAbstractProxyModel *proxyModel() const;

    /// QFileDialog::DontUseNativeDialog cannot be switched off.
    void setOption(QFileDialog::Option option, bool on = true);
    bool testOption(QFileDialog::Option option) const;
    /// QFileDialog::DontUseNativeDialog is kept whatever \a options say.
    void setOptions(QFileDialog::Options options);
    QFileDialog::Options options() const;

    /// Writes "FileDialog::slot_accepted" to the debug log, then accepts.
    void slot_accepted();
    /// Writes "FileDialog::slot_rejected" to the debug log, then rejects.
    void slot_rejected();

    /// The folder a dialog for \a url starts in: the folder \a url names, or
    /// the one holding the entry it names; the current directory when neither
    /// exists or \a url is empty. A URL that is no local file is its own answer.
    static QUrl workingDirectory(const QUrl &url);
    /// The name a dialog for \a url preselects: the file name of \a url unless
    /// it names a folder.
    static QString initialSelection(const QUrl &url);

    // The static functions run a dialog modally and delete it once its result
    // is read. A non-empty *selectedFilter replaces the dialog's filters by
    // that one; after acceptance it receives the selected filter.
    static QList<QUrl> getOpenFileUrls(QWidget *parent = nullptr, const QString &caption = QString(),
                                       const QUrl &directory = QUrl(), const QString &filter = QString(),
                                       QString *selectedFilter = nullptr,
                                       QFileDialog::Options options = QFileDialog::Options(),
                                       const QStringList &supportedSchemes = QStringList());
    static QUrl getOpenFileUrl(QWidget *parent = nullptr, const QString &caption = QString(),
                               const QUrl &directory = QUrl(), const QString &filter = QString(),
                               QString *selectedFilter = nullptr,
                               QFileDialog::Options options = QFileDialog::Options(),
                               const QStringList &supportedSchemes = QStringList());
    static QUrl getSaveFileUrl(QWidget *parent = nullptr, const QString &caption = QString(),
                               const QUrl &directory = QUrl(), const QString &filter = QString(),
                               QString *selectedFilter = nullptr,
                               QFileDialog::Options options = QFileDialog::Options(),
                               const QStringList &supportedSchemes = QStringList());
    /// Shows only folders when \a options hold QFileDialog::ShowDirsOnly.
    static QUrl getExistingDirectoryUrl(QWidget *parent = nullptr, const QString &caption = QString(),
                                        const QUrl &directory = QUrl(),
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly,
                                        const QStringList &supportedSchemes = QStringList());
    static QStringList getOpenFileNames(QWidget *parent = nullptr, const QString &caption = QString(),
                                        const QString &directory = QString(), const QString &filter = QString(),
                                        QString *selectedFilter = nullptr,
                                        QFileDialog::Options options = QFileDialog::Options());
    static QString getOpenFileName(QWidget *parent = nullptr, const QString &caption = QString(),
                                   const QString &directory = QString(), const QString &filter = QString(),
                                   QString *selectedFilter = nullptr,
                                   QFileDialog::Options options = QFileDialog::Options());
    static QString getSaveFileName(QWidget *parent = nullptr, const QString &caption = QString(),
                                   const QString &directory = QString(), const QString &filter = QString(),
                                   QString *selectedFilter = nullptr,
                                   QFileDialog::Options options = QFileDialog::Options());
    static QString getExistingDirectory(QWidget *parent = nullptr, const QString &caption = QString(),
                                        const QString &directory = QString(),
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly);

Q_SIGNALS:
    void currentChanged(const QString &path);
    void currentUrlChanged(const QUrl &url);
    void directoryEntered(const QString &directory);
    void directoryUrlEntered(const QUrl &directory);
    void fileSelected(const QString &file);
    void filesSelected(const QStringList &selected);
    void filterSelected(const QString &filter);
    void urlSelected(const QUrl &url);
    void urlsSelected(const QList<QUrl> &urls);

private:
    Q_DISABLE_COPY(FramelessFileDialog)
    void build(QFileDialog *fileDialog);
    void relaySignals();

    // Guarded: the embedded dialog is a child that others may delete.
    QPointer<QFileDialog> m_fileDialog;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_FRAMELESSFILEDIALOG_P_H
