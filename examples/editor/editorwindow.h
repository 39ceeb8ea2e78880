// SPDX-License-Identifier: MIT
#ifndef HXEDITOR_EDITORWINDOW_H
#define HXEDITOR_EDITORWINDOW_H

// A small text editor on the library's frameless main window: what an
// application moved from QMainWindow looks like, with its menus, tool bars,
// a dock, a status bar and the library's dialogs.

#include <HXWidgets/framelesswindow.h>

#include <QString>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QTextEdit;
class QToolBar;

class EditorWindow : public HX::Widgets::FramelessWindow
{
    Q_OBJECT
public:
    /// An editor whose open and save dialogs keep the user inside \a root
    /// (the home folder when empty).
    explicit EditorWindow(const QString &root = QString(), QWidget *parent = nullptr);

    /// Loads \a path; false (and a message box) when it cannot be read.
    bool loadFile(const QString &path);
    /// Writes the document to \a path; false (and a message box) when it cannot.
    bool saveFile(const QString &path);

    QString currentFile() const { return m_file; }
    QString root() const { return m_root; }
    QTextEdit *editor() const { return m_editor; }
    QListWidget *recentFiles() const { return m_recent; }
    QMenu *fileMenu() const { return m_fileMenu; }
    QToolBar *fileToolBar() const { return m_fileToolBar; }
    QToolBar *formatToolBar() const { return m_formatToolBar; }

public Q_SLOTS:
    void newFile();
    void open();
    bool save();
    bool saveAs();
    void chooseTextColor();
    void about();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createActions();
    void createDock();
    // Asks whether to save unsaved changes; false when the user cancels.
    bool maybeSave();
    void setCurrentFile(const QString &path);
    void updateCursorPosition();

    QString m_root;
    QString m_file;
    QTextEdit *m_editor = nullptr;
    QListWidget *m_recent = nullptr;
    QMenu *m_fileMenu = nullptr;
    QToolBar *m_fileToolBar = nullptr;
    QToolBar *m_formatToolBar = nullptr;
    QLabel *m_position = nullptr;
};

#endif // HXEDITOR_EDITORWINDOW_H
