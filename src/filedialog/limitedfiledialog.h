// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_LIMITEDFILEDIALOG_H
#define HXWIDGETS_LIMITEDFILEDIALOG_H

#include "hxwidgets_global.h"

#include <QFileDialog>

#include <memory>

namespace HX {
namespace Widgets {

class LimitedFileDialogPrivate;

/// A widget-based QFileDialog that keeps the user inside one root directory
/// (or two, see setLimitedPath1()).
///
/// The dialog guards the ways out that Qt's own file dialog offers: the side
/// bar is disabled, the parent button is enabled only below a root, back and
/// forward only where Qt's dialog enables them and they lead to a folder at or
/// below a root, the look-in list is pruned, the history is replaced by the
/// roots, a typed path that leads out disables the accept button and its
/// Return key is swallowed, the file-name completer offers only what lies
/// inside (and, for an absolute path, the folders on the way down to a root),
/// and Backspace in the file views does nothing at a root.
///
/// The static choosers of this class (getOpenFileName() and its kin) have
/// QFileDialog's signatures and confine the choice to the folder they are
/// given, so that swapping QFileDialog:: for LimitedFileDialog:: in a call
/// is the safe choice; the three *FromDlg() statics do not confine.
///
/// Containment is decided on absolute paths resolved the way the kernel looks
/// them up (each symbolic link replaced by its target before the next
/// component, ".." taken from where the links led), so neither "..", doubled
/// separators, "~", a list of quoted names, a link inside a root that points
/// elsewhere nor a link that climbs out of another link leads out. A "\" is a
/// separator only where the platform takes it as one (not on Linux, where it
/// is part of a name). Activating a listed item that leads out does nothing.
/// Should the dialog still end up outside the roots (for instance through the
/// back history recorded before the root was set), it returns to the first
/// root; accepting is refused while a chosen path lies outside, and in save
/// mode the choice is checked again after the question whether to replace an
/// existing file (the file signals follow that check).
///
/// \image html light-filedialog-limited.png "light theme"
/// \image html dark-filedialog-limited.png "dark theme"
/// \image html none-filedialog-limited.png "no theme"
///
/// The gallery's page of file dialogs uses it: \ref gallery/pages/filedialogpage.cpp.
class HXWIDGETS_EXPORT LimitedFileDialog : public QFileDialog
{
    Q_OBJECT
public:
    /// Both constructors build the widget-based dialog
    /// (QFileDialog::DontUseNativeDialog): the confinement works on its child
    /// widgets. No root is set until setLimitedPath().
    LimitedFileDialog(QWidget *parent, Qt::WindowFlags flags);
    /// As QFileDialog's constructor with a caption, a starting directory and
    /// a filter.
    explicit LimitedFileDialog(QWidget *parent = nullptr, const QString &caption = QString(),
                               const QString &directory = QString(), const QString &filter = QString());
    ~LimitedFileDialog() override;

    /// Connects to the file dialog's child widgets and installs the key
    /// filters; the constructors call it. Calling it again has no effect.
    void initFileDialog();

    /// Sets the root directory. From the first call on the dialog is confined:
    /// a path that is empty or names no existing directory refuses every path
    /// (with a warning in the log), so that a mistyped root never opens the
    /// whole disk. When the dialog shows a directory outside the new root, it
    /// moves to the root.
    void setLimitedPath(const QString &path);
    /// The root as it was given to setLimitedPath(), or empty when none or an
    /// unusable one was given.
    QString getLimitedPath() const;

    /// Adds a second root when \a path names an existing directory; it stays
    /// for the life of the dialog. Changes no control by itself: call it before
    /// setLimitedPath() to keep the look-in list usable (it then lists only the
    /// two roots).
    void setLimitedPath1(const QString &path);

    /// True when setLimitedPath() was never called, or when \a path lies
    /// strictly below a usable root. A root itself does not fit, nor does a
    /// relative path, nor a path the kernel could neither open nor create
    /// (a link loop, a component missing before the last, a file taken as a
    /// folder).
    bool pathFits(const QString &path) const;

    /// Enables the parent button exactly when the current directory fits, and
    /// the back and forward buttons where Qt's dialog enables them and they
    /// lead to a folder at or below a root.
    void checkGoToParent();
    /// Replaces the history by the root (and the second root, when set).
    void checkHistory();
    /// Same as checkHistory().
    void setHistoryPath();
    /// Disables the accept button when \a text, typed in the file-name edit,
    /// names a path outside the roots; never enables it.
    void checkLineEdit(const QString &text);
    /// When \a index is 0, removes every look-in entry but the roots (with a
    /// second root) or but the entries that fit (without one).
    void checkComboBox(int index);
    /// Whether a look-in entry's \a text names the root or the second root,
    /// with or without a trailing "/".
    bool isShowInComboBox(const QString &text);

    /// \name Confined choosers
    /// QFileDialog's static choosers with its signatures, run in a
    /// LimitedFileDialog confined to the folder \a dir names: that folder is
    /// the root (setLimitedPath()), and nothing outside it is ever returned,
    /// neither through "..", a symbolic link that leads out nor a typed
    /// absolute path.
    ///
    /// - A \a dir naming an existing folder makes that folder the root.
    /// - A \a dir naming a file, or a name missing in an existing folder,
    ///   makes its folder the root and preselects the name, as QFileDialog
    ///   does.
    /// - An empty \a dir makes the user's home folder (QDir::homePath()) the
    ///   root: QFileDialog would start in the current directory, which for a
    ///   program started by the desktop or a service may be "/" and then
    ///   confine nothing.
    /// - A \a dir whose folder does not exist, or a URL that is no local
    ///   file, shows no dialog: the result is empty and a warning goes to the
    ///   log, since no root could be drawn from it.
    ///
    /// The dialog is always the widget-based one
    /// (QFileDialog::DontUseNativeDialog is added to \a options). A non-empty
    /// \a *selectedFilter selects that name filter among \a filter's, and
    /// after acceptance holds the filter the user chose; cancelling leaves it
    /// unchanged and returns an empty result. The URL forms offer local files
    /// only and return local file URLs; \a supportedSchemes is passed on as
    /// QFileDialog's statics do.
    /// @{

    /// A file to open, below the root; empty when cancelled.
    static QString getOpenFileName(QWidget *parent = nullptr, const QString &caption = QString(),
                                   const QString &dir = QString(), const QString &filter = QString(),
                                   QString *selectedFilter = nullptr,
                                   QFileDialog::Options options = QFileDialog::Options());
    /// Files to open, all below the root; empty when cancelled.
    static QStringList getOpenFileNames(QWidget *parent = nullptr, const QString &caption = QString(),
                                        const QString &dir = QString(), const QString &filter = QString(),
                                        QString *selectedFilter = nullptr,
                                        QFileDialog::Options options = QFileDialog::Options());
    /// A file name to save under, below the root (it need not exist); empty
    /// when cancelled.
    static QString getSaveFileName(QWidget *parent = nullptr, const QString &caption = QString(),
                                   const QString &dir = QString(), const QString &filter = QString(),
                                   QString *selectedFilter = nullptr,
                                   QFileDialog::Options options = QFileDialog::Options());
    /// A folder: the root itself or one below it; empty when cancelled.
    static QString getExistingDirectory(QWidget *parent = nullptr, const QString &caption = QString(),
                                        const QString &dir = QString(),
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly);
    /// getOpenFileName() with URLs.
    static QUrl getOpenFileUrl(QWidget *parent = nullptr, const QString &caption = QString(),
                               const QUrl &dir = QUrl(), const QString &filter = QString(),
                               QString *selectedFilter = nullptr,
                               QFileDialog::Options options = QFileDialog::Options(),
                               const QStringList &supportedSchemes = QStringList());
    /// getOpenFileNames() with URLs.
    static QList<QUrl> getOpenFileUrls(QWidget *parent = nullptr, const QString &caption = QString(),
                                       const QUrl &dir = QUrl(), const QString &filter = QString(),
                                       QString *selectedFilter = nullptr,
                                       QFileDialog::Options options = QFileDialog::Options(),
                                       const QStringList &supportedSchemes = QStringList());
    /// getSaveFileName() with URLs.
    static QUrl getSaveFileUrl(QWidget *parent = nullptr, const QString &caption = QString(),
                               const QUrl &dir = QUrl(), const QString &filter = QString(),
                               QString *selectedFilter = nullptr,
                               QFileDialog::Options options = QFileDialog::Options(),
                               const QStringList &supportedSchemes = QStringList());
    /// getExistingDirectory() with URLs.
    static QUrl getExistingDirectoryUrl(QWidget *parent = nullptr, const QString &caption = QString(),
                                        const QUrl &dir = QUrl(),
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly,
                                        const QStringList &supportedSchemes = QStringList());
    /// @}

    /// \name Unconfined choosers
    /// These three run QFileDialog's own static choosers: they do \b not
    /// confine the user to any folder and may return any path on the disk.
    /// Use getExistingDirectory(), getSaveFileName() and getOpenFileNames()
    /// of this class for a confined choice.
    /// @{

    /// QFileDialog::getExistingDirectory(), not confined; the two last
    /// strings are not used.
    static QString getExistingDirectoryFromDlg(QWidget *parent, const QString &caption, const QString &directory,
                                               QFileDialog::Options options, const QString &unused1,
                                               const QString &unused2);
    /// QFileDialog::getSaveFileName(), not confined; the two strings after
    /// the filter are not used.
    static QString getSaveFileNameFromDlg(QWidget *parent, const QString &caption, const QString &directory,
                                          const QString &filter, const QString &unused1, const QString &unused2,
                                          QString *selectedFilter = nullptr,
                                          QFileDialog::Options options = QFileDialog::Options());
    /// QFileDialog::getOpenFileNames(), not confined, of which only the first
    /// file is returned (a null string when none was chosen); the two strings
    /// after the filter are not used.
    static QString getOpenFileNamesFromDlg(QWidget *parent, const QString &caption, const QString &directory,
                                           const QString &filter, const QString &unused1, const QString &unused2,
                                           QString *selectedFilter = nullptr,
                                           QFileDialog::Options options = QFileDialog::Options());
    /// @}

protected:
    /// Refuses to accept while a chosen path lies outside the roots; a root
    /// itself may be chosen.
    void accept() override;
    /// Refuses to accept while a chosen path lies outside the roots.
    void done(int result) override;
    /// Swallows what would lead out of the roots in the file views: opening
    /// (double click, single click where the style opens on one, Return) an
    /// item that leads out, and Backspace at a root.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY(LimitedFileDialog)
    friend class LimitedFileDialogPrivate;
    std::unique_ptr<LimitedFileDialogPrivate> d;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_LIMITEDFILEDIALOG_H
