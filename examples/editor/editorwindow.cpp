// SPDX-License-Identifier: MIT
#include "editorwindow.h"

#include <HXWidgets/colordialog.h>
#include <HXWidgets/framelessmessagebox.h>
#include <HXWidgets/limitedfiledialog.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextStream>
#include <QToolBar>

using HX::Widgets::ColorDialog;
using HX::Widgets::FramelessMessageBox;
using HX::Widgets::LimitedFileDialog;

namespace {
// QT_TRANSLATE_NOOP only marks the text for translation; the lookup happens in tr(kFilter), in
// open() and saveAs(). The context given here has to stay the class name, or tr() would not find
// the entry. Two semicolons separate the filters.
const char *const kFilter = QT_TRANSLATE_NOOP("EditorWindow",
                                              "Text files (*.txt);;HTML files (*.html *.htm);;All files (*)");

// Goes by the last suffix alone, in any case: "Notes.HTM" counts as HTML, "page.html.txt" does
// not. loadFile() and saveFile() both ask it, so a path is read and written in the same format.
bool isHtml(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("html") || suffix == QLatin1String("htm");
}
} // namespace

// The order matters: createActions() connects the edit actions to m_editor, and
// updateCursorPosition() writes to m_position, so both must exist by then.
EditorWindow::EditorWindow(const QString &root, QWidget *parent)
    : FramelessWindow(parent)
    , m_root(root.isEmpty() ? QDir::homePath() : QDir(root).absolutePath())
{
    m_editor = new QTextEdit;
    m_editor->setObjectName(QStringLiteral("editor"));
    m_editor->setAcceptRichText(false);
    setCentralWidget(m_editor);
    // Resized by its borders, as a framed window is.
    setWindowResizable(true);

    createActions();
    createDock();

    m_position = new QLabel;
    statusBar()->addPermanentWidget(m_position);
    statusBar()->showMessage(tr("Ready"), 2000);
    connect(m_editor, &QTextEdit::cursorPositionChanged, this, &EditorWindow::updateCursorPosition);
    connect(m_editor->document(), &QTextDocument::modificationChanged, this, &QWidget::setWindowModified);
    updateCursorPosition();
    setCurrentFile(QString());
}

void EditorWindow::createActions()
{
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    m_fileToolBar = addToolBar(tr("File"));
    m_fileToolBar->setObjectName(QStringLiteral("fileToolBar"));

    // One QAction serves both the menu and the tool bar, so text, shortcut and state stay the same
    // in both. The slot is a generic parameter because the slots differ in type: newFile() returns
    // void, save() returns bool.
    auto addFileAction = [this](const QString &text, const QString &iconName, QKeySequence::StandardKey key,
                                auto slot) {
        QAction *action = m_fileMenu->addAction(QIcon::fromTheme(iconName), text, this, slot);
        action->setShortcut(key);
        m_fileToolBar->addAction(action);
        return action;
    };
    addFileAction(tr("&New"), QStringLiteral("document-new"), QKeySequence::New, &EditorWindow::newFile);
    addFileAction(tr("&Open..."), QStringLiteral("document-open"), QKeySequence::Open, &EditorWindow::open);
    addFileAction(tr("&Save"), QStringLiteral("document-save"), QKeySequence::Save, &EditorWindow::save);
    QAction *saveAs = m_fileMenu->addAction(tr("Save &As..."), this, &EditorWindow::saveAs);
    saveAs->setShortcut(QKeySequence::SaveAs);
    m_fileMenu->addSeparator();
    // Quitting goes through close(), so closeEvent() can still ask about unsaved changes.
    QAction *quit = m_fileMenu->addAction(tr("&Quit"), this, &QWidget::close);
    quit->setShortcut(QKeySequence::Quit);

    QMenu *editMenu = menuBar()->addMenu(tr("&Edit"));
    QToolBar *editToolBar = addToolBar(tr("Edit"));
    editToolBar->setObjectName(QStringLiteral("editToolBar"));
    struct EditAction
    {
        QString text;
        QKeySequence::StandardKey key;
        void (QTextEdit::*slot)();
    };
    const EditAction editActions[] = {
        {tr("&Undo"), QKeySequence::Undo, &QTextEdit::undo},    {tr("&Redo"), QKeySequence::Redo, &QTextEdit::redo},
        {tr("Cu&t"), QKeySequence::Cut, &QTextEdit::cut},       {tr("&Copy"), QKeySequence::Copy, &QTextEdit::copy},
        {tr("&Paste"), QKeySequence::Paste, &QTextEdit::paste},
    };
    for (const EditAction &entry : editActions) {
        QAction *action = editMenu->addAction(entry.text, m_editor, entry.slot);
        action->setShortcut(entry.key);
        // The editor's own shortcuts already do this while it has the focus.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        editToolBar->addAction(action);
    }

    QMenu *formatMenu = menuBar()->addMenu(tr("F&ormat"));
    m_formatToolBar = new QToolBar(tr("Format"));
    m_formatToolBar->setObjectName(QStringLiteral("formatToolBar"));
    addToolBar(Qt::RightToolBarArea, m_formatToolBar);
    QAction *color = formatMenu->addAction(tr("Text &Colour..."), this, &EditorWindow::chooseTextColor);
    m_formatToolBar->addAction(color);

    QMenu *helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->addAction(tr("&About"), this, &EditorWindow::about);
    helpMenu->addAction(tr("About &Qt"), this, [this] { FramelessMessageBox::aboutQt(this, tr("About Qt")); });
}

void EditorWindow::createDock()
{
    auto *dock = new QDockWidget(tr("Recent files"), this);
    dock->setObjectName(QStringLiteral("recentDock"));
    m_recent = new QListWidget(dock);
    dock->setWidget(m_recent);
    addDockWidget(Qt::LeftDockWidgetArea, dock);
    connect(m_recent, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        if (maybeSave())
            loadFile(item->data(Qt::UserRole).toString());
    });
}

void EditorWindow::newFile()
{
    if (!maybeSave())
        return;
    m_editor->clear();
    setCurrentFile(QString());
}

void EditorWindow::open()
{
    // Unsaved changes are settled before a file is chosen. After Discard, cancelling the file
    // dialog leaves the text in place and still marked as modified.
    if (!maybeSave())
        return;
    const QString path = LimitedFileDialog::getOpenFileName(this, tr("Open"), m_root, tr(kFilter));
    if (!path.isEmpty())
        loadFile(path);
}

// False when the user cancels the dialog or the write fails. maybeSave() hands this on, which
// stops the close, new or open that would have lost the text.
bool EditorWindow::save()
{
    return m_file.isEmpty() ? saveAs() : saveFile(m_file);
}

bool EditorWindow::saveAs()
{
    const QString start = m_file.isEmpty() ? m_root : m_file;
    const QString path = LimitedFileDialog::getSaveFileName(this, tr("Save As"), start, tr(kFilter));
    return !path.isEmpty() && saveFile(path);
}

// Replaces the text without asking, so callers with a document at stake run maybeSave() first. If
// the file cannot be opened, the editor and m_file are left as they were.
bool EditorWindow::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        FramelessMessageBox::warning(
            this, tr("Open"), tr("Cannot read %1:\n%2.").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    if (isHtml(path))
        m_editor->setHtml(text);
    else
        m_editor->setPlainText(text);
    // Comes after the text is replaced, so that the document just loaded starts out unmodified.
    setCurrentFile(path);
    statusBar()->showMessage(tr("Opened %1").arg(QFileInfo(path).fileName()), 2000);
    return true;
}

bool EditorWindow::saveFile(const QString &path)
{
    // QSaveFile writes to a temporary file and puts it in place of the target only on commit(), so
    // a failed save leaves the earlier file intact.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Text);
    if (written) {
        // The target's suffix decides the format: saving a coloured document as .txt writes bare
        // text, while the editor keeps the colours.
        const QString text = isHtml(path) ? m_editor->toHtml() : m_editor->toPlainText();
        // An empty document writes 0 bytes, which is a success; only a negative result is an
        // error, and then commit() is not reached.
        written = file.write(text.toUtf8()) >= 0 && file.commit();
    }
    if (!written) {
        FramelessMessageBox::warning(
            this, tr("Save"), tr("Cannot write %1:\n%2.").arg(QDir::toNativeSeparators(path), file.errorString()));
        return false;
    }
    // Reached only after a successful commit; a failed save keeps the old m_file and the modified
    // mark.
    setCurrentFile(path);
    statusBar()->showMessage(tr("Saved %1").arg(QFileInfo(path).fileName()), 2000);
    return true;
}

void EditorWindow::chooseTextColor()
{
    const QColor color = ColorDialog::getColor(m_editor->textColor(), this, tr("Text Colour"));
    if (!color.isValid())
        return;
    // Colours the selection or, without one, the text typed next at the cursor.
    m_editor->setTextColor(color);
    // Coloured text keeps its colour only in HTML; plain text drops it.
    m_editor->setAcceptRichText(true);
}

void EditorWindow::about()
{
    FramelessMessageBox::about(this, tr("About HX Editor"),
                               tr("A small text editor on the frameless main window of hxwidgets."));
}

void EditorWindow::closeEvent(QCloseEvent *event)
{
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

// True means the caller may drop the current text: it was unmodified, has been saved, or the user
// gave it up.
bool EditorWindow::maybeSave()
{
    if (!m_editor->document()->isModified())
        return true;
    const auto answer = FramelessMessageBox::warning(
        this, tr("HX Editor"), tr("The document has been modified.\nDo you want to save your changes?"),
        FramelessMessageBox::Save | FramelessMessageBox::Discard | FramelessMessageBox::Cancel,
        FramelessMessageBox::Save);
    switch (answer) {
    case FramelessMessageBox::Save:
        // Choosing Save is not enough: if Save As is then cancelled, this is false and the caller
        // stops.
        return save();
    case FramelessMessageBox::Cancel:
        return false;
    // Discard ends here. The modified mark is left alone, since the caller goes on to replace the
    // text or close.
    default:
        return true;
    }
}

// The common last step of new, load and save: it names the document, marks it unmodified and moves
// its path to the top of the recent list.
void EditorWindow::setCurrentFile(const QString &path)
{
    m_file = path;
    m_editor->document()->setModified(false);
    // modificationChanged is emitted only when the flag changes, so the window's mark is also
    // cleared directly.
    setWindowModified(false);
    // The window's name in the title bar and on the desktop: the file's name
    // with the placeholder for the modified mark, as Qt builds it.
    const QString shown = path.isEmpty() ? tr("untitled.txt") : QFileInfo(path).fileName();
    setWindowTitle(tr("%1[*] - HX Editor").arg(shown));
    if (path.isEmpty())
        return;
    // Keeps one entry per path, newest first. With a, b, c listed, opening b removes it, leaving
    // a, c, and the insertion below gives b, a, c.
    for (int i = 0; i < m_recent->count(); ++i) {
        if (m_recent->item(i)->data(Qt::UserRole).toString() == path) {
            // takeItem() hands the item over to the caller, so it must be deleted here.
            delete m_recent->takeItem(i);
            break;
        }
    }
    auto *item = new QListWidgetItem(QFileInfo(path).fileName());
    // The row shows only the file name; the full path kept here is what activating the entry loads
    // and what the search above compares.
    item->setData(Qt::UserRole, path);
    item->setToolTip(QDir::toNativeSeparators(path));
    m_recent->insertItem(0, item);
}

void EditorWindow::updateCursorPosition()
{
    const QTextCursor cursor = m_editor->textCursor();
    m_position->setText(tr("Line %1, column %2").arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1));
}
