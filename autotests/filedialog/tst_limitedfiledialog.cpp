#include "limitedfiledialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using HX::Widgets::LimitedFileDialog;

namespace {

// A root "data" beside a sibling whose name starts with the root's name and a
// folder outside, with links from inside the root to the outside:
//   data/{file.txt, a.txt, b.txt, sub/file.txt, sub/inner/}
//   data/out -> outside, data/outfile -> outside/secret.txt,
//   data/dangling -> outside/new.txt (missing), data/inlink -> data/sub
//   database/x.txt, outside/secret.txt, rootlink -> data
struct Tree
{
    Tree()
    {
        base = QFileInfo(tmp.path()).canonicalFilePath();
        QDir dir(base);
        for (const char *d : {"data/sub/inner", "database", "outside"})
            dir.mkpath(QLatin1String(d));
        for (const char *f : {"data/file.txt", "data/a.txt", "data/b.txt", "data/sub/file.txt", "database/x.txt",
                              "outside/secret.txt"}) {
            QFile file(path(QLatin1String(f)));
            file.open(QIODevice::WriteOnly);
            file.write("x");
        }
        QFile::link(path("outside"), path("data/out"));
        QFile::link(path("outside/secret.txt"), path("data/outfile"));
        QFile::link(path("outside/new.txt"), path("data/dangling"));
        QFile::link(path("data/sub"), path("data/inlink"));
        QFile::link(path("data"), path("rootlink"));
    }

    QString path(const QString &relative) const { return base + QLatin1Char('/') + relative; }
    // Replaces "%B" by the base folder.
    QString expand(QString text) const { return text.replace(QLatin1String("%B"), base); }

    QTemporaryDir tmp;
    QString base;
};

template <typename T>
T *child(QWidget *dialog, const char *name)
{
    auto *w = dialog->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("file dialog child %s not found", name);
    return w;
}

QPushButton *acceptButton(QWidget *dialog)
{
    return qobject_cast<QPushButton *>(child<QDialogButtonBox>(dialog, "buttonBox")->buttons().constFirst());
}

std::unique_ptr<LimitedFileDialog> dialogAtRoot(const Tree &tree,
                                               QFileDialog::FileMode mode = QFileDialog::ExistingFile)
{
    auto dialog = std::make_unique<LimitedFileDialog>(nullptr, QStringLiteral("Pick"), tree.path("data"));
    dialog->setFileMode(mode);
    dialog->setLimitedPath(tree.path("data"));
    dialog->show();
    return dialog;
}

// Waits until the list view shows \a path and returns where it is drawn.
QPoint itemCenter(LimitedFileDialog *dialog, const QString &path)
{
    auto *list = child<QListView>(dialog, "listView");
    auto *model = dialog->findChild<QFileSystemModel *>();
    QModelIndex index;
    const bool shown = QTest::qWaitFor([&] {
        index = model->index(path);
        return index.isValid() && !list->visualRect(index).isEmpty();
    });
    if (!shown)
        return QPoint(-1, -1);
    // The model goes on sorting what it gathers; wait until the item stays put.
    QRect last;
    int still = 0;
    const bool settled = QTest::qWaitFor([&] {
        const QRect now = list->visualRect(model->index(path));
        still = now == last ? still + 1 : 0;
        last = now;
        return still >= 5;
    });
    return settled ? last.center() : QPoint(-1, -1);
}

bool doubleClickItem(LimitedFileDialog *dialog, const QString &path)
{
    const QPoint at = itemCenter(dialog, path);
    if (at.x() < 0)
        return false;
    auto *viewport = child<QListView>(dialog, "listView")->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    return true;
}

QString currentDir(const QFileDialog &dialog)
{
    return dialog.directory().absolutePath();
}

} // namespace

class tst_LimitedFileDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pathFits_data();
    void pathFits();
    void parentAndBackOpenOnlyBelowRoot();
    void backspaceSwallowedOnlyAtRoot();
    void typedPathThroughEditAndReturn_data();
    void typedPathThroughEditAndReturn();
    void typedPathReCheckedAfterDirectoryChange();
    void waysOutBringTheDialogBack_data();
    void waysOutBringTheDialogBack();
    void rootSetWhileOutsideMovesIntoIt();
    void historyHoldsTheRoots_data();
    void historyHoldsTheRoots();
    void lookInListPrunedToRoots();
    void lookInListDisabledWithOneRoot();
    void invalidRootLiftsRestriction();
    void sameRootAgainChangesNothing();
    void openFileNamesReturnsFirst();
    void saveFileNamePassesFilterAndOptions();
};

void tst_LimitedFileDialog::pathFits_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("secondRoot");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fits");

    QTest::newRow("below the root") << "%B/data" << "" << "%B/data/x" << true;
    QTest::newRow("deep below the root") << "%B/data" << "" << "%B/data/sub/inner/y" << true;
    QTest::newRow("the root itself") << "%B/data" << "" << "%B/data" << false;
    QTest::newRow("the root with a trailing slash") << "%B/data" << "" << "%B/data/" << false;
    QTest::newRow("sibling sharing the prefix") << "%B/data" << "" << "%B/database/x.txt" << false;
    QTest::newRow("sibling itself") << "%B/data" << "" << "%B/database" << false;
    QTest::newRow("parent of the root") << "%B/data" << "" << "%B" << false;
    QTest::newRow("dot-dot out") << "%B/data" << "" << "%B/data/../outside/secret.txt" << false;
    QTest::newRow("dot-dot into the sibling") << "%B/data" << "" << "%B/data/../database/x.txt" << false;
    QTest::newRow("dot-dot back to the root") << "%B/data" << "" << "%B/data/sub/.." << false;
    QTest::newRow("dot-dot staying inside") << "%B/data" << "" << "%B/data/sub/../file.txt" << true;
    QTest::newRow("dot-dot above the file system root") << "%B/data" << "" << "/../../%B/data/x" << true;
    QTest::newRow("backslashes inside") << "%B/data" << "" << "%B\\data\\sub\\file.txt" << true;
    QTest::newRow("backslashes climbing out") << "%B/data" << "" << "%B/data\\..\\outside" << false;
    QTest::newRow("doubled slashes inside") << "%B/data" << "" << "%B//data//sub" << true;
    QTest::newRow("doubled slashes outside") << "%B/data" << "" << "%B//database//x.txt" << false;
    QTest::newRow("link to a folder outside") << "%B/data" << "" << "%B/data/out" << false;
    QTest::newRow("file behind a link outside") << "%B/data" << "" << "%B/data/out/secret.txt" << false;
    QTest::newRow("new file behind a link outside") << "%B/data" << "" << "%B/data/out/new.txt" << false;
    QTest::newRow("link to a file outside") << "%B/data" << "" << "%B/data/outfile" << false;
    QTest::newRow("dangling link outside") << "%B/data" << "" << "%B/data/dangling" << false;
    QTest::newRow("link then dot-dot leaving") << "%B/data" << "" << "%B/data/out/../database/x.txt" << false;
    QTest::newRow("link then dot-dot coming back") << "%B/data" << "" << "%B/data/out/../data/sub" << true;
    QTest::newRow("link inside the root") << "%B/data" << "" << "%B/data/inlink/file.txt" << true;
    QTest::newRow("path reaching the root through a link") << "%B/data" << "" << "%B/rootlink/sub" << true;
    QTest::newRow("relative path") << "%B/data" << "" << "data/x" << false;
    QTest::newRow("empty path") << "%B/data" << "" << "" << false;
    QTest::newRow("root given with a trailing slash") << "%B/data/" << "" << "%B/data/x" << true;
    QTest::newRow("root given with a trailing slash, itself") << "%B/data/" << "" << "%B/data" << false;
    QTest::newRow("root given with dot-dot") << "%B/data/sub/.." << "" << "%B/data/x" << true;
    QTest::newRow("root given with dot-dot, sibling") << "%B/data/sub/.." << "" << "%B/database/x.txt" << false;
    QTest::newRow("root given with backslashes") << "%B\\data" << "" << "%B/data/x" << true;
    QTest::newRow("root given through a link") << "%B/rootlink" << "" << "%B/data/x" << true;
    QTest::newRow("below the second root") << "%B/data" << "%B/database" << "%B/database/x.txt" << true;
    QTest::newRow("the second root itself") << "%B/data" << "%B/database" << "%B/database" << false;
    QTest::newRow("outside both roots") << "%B/data" << "%B/database" << "%B/outside/secret.txt" << false;
    QTest::newRow("missing second root is ignored") << "%B/data" << "%B/nowhere" << "%B/nowhere/x" << false;
    QTest::newRow("file system root") << "/" << "" << "/x" << true;
    QTest::newRow("file system root itself") << "/" << "" << "/" << false;
    QTest::newRow("no root: anything") << "" << "" << "%B/outside/secret.txt" << true;
    QTest::newRow("missing root: anything") << "%B/nowhere" << "" << "%B/outside/secret.txt" << true;
}

void tst_LimitedFileDialog::pathFits()
{
    QFETCH(QString, root);
    QFETCH(QString, secondRoot);
    QFETCH(QString, path);
    QFETCH(bool, fits);

    Tree tree;
    LimitedFileDialog dialog;
    if (!secondRoot.isEmpty())
        dialog.setLimitedPath1(tree.expand(secondRoot));
    dialog.setLimitedPath(tree.expand(root));
    QCOMPARE(dialog.pathFits(tree.expand(path)), fits);
}

void tst_LimitedFileDialog::parentAndBackOpenOnlyBelowRoot()
{
    Tree tree;
    auto dialog = dialogAtRoot(tree);
    auto *up = child<QToolButton>(dialog.get(), "toParentButton");
    auto *back = child<QToolButton>(dialog.get(), "backButton");
    QVERIFY(!up->isEnabled());
    QVERIFY(!back->isEnabled());

    QVERIFY(doubleClickItem(dialog.get(), tree.path("data/sub")));
    QTRY_COMPARE(currentDir(*dialog), tree.path("data/sub"));
    QVERIFY(up->isEnabled());
    QVERIFY(back->isEnabled());

    QTest::mouseClick(back, Qt::LeftButton);
    QTRY_COMPARE(currentDir(*dialog), tree.path("data"));
    QVERIFY(!up->isEnabled());
    QVERIFY(!back->isEnabled());

    QTest::mouseClick(child<QToolButton>(dialog.get(), "forwardButton"), Qt::LeftButton);
    QTRY_COMPARE(currentDir(*dialog), tree.path("data/sub"));
    QVERIFY(up->isEnabled());
    QVERIFY(back->isEnabled());

    QTest::mouseClick(up, Qt::LeftButton);
    QTRY_COMPARE(currentDir(*dialog), tree.path("data"));
    QVERIFY(!up->isEnabled());
    QVERIFY(!back->isEnabled());
}

void tst_LimitedFileDialog::backspaceSwallowedOnlyAtRoot()
{
    Tree tree;
    auto dialog = dialogAtRoot(tree);
    dialog->setDirectory(tree.path("data/sub"));
    auto *list = child<QListView>(dialog.get(), "listView");
    list->setFocus();

    QTest::keyClick(list, Qt::Key_Backspace);
    QTRY_COMPARE(currentDir(*dialog), tree.path("data"));

    QTest::keyClick(list, Qt::Key_Backspace);
    QTest::qWait(50);
    QCOMPARE(currentDir(*dialog), tree.path("data"));
}

void tst_LimitedFileDialog::typedPathThroughEditAndReturn_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("directoryAfter");

    QTest::newRow("relative climb") << "../outside/secret.txt" << false << "data";
    QTest::newRow("relative climb from a sub-folder") << "sub/../../outside/secret.txt" << false << "data";
    QTest::newRow("absolute with dot-dot") << "%B/data/../outside/secret.txt" << false << "data";
    QTest::newRow("backslashes") << "..\\outside\\secret.txt" << false << "data";
    QTest::newRow("mixed separators") << "sub\\..\\../outside/secret.txt" << false << "data";
    QTest::newRow("doubled slashes") << "%B//outside//secret.txt" << false << "data";
    QTest::newRow("sibling sharing the prefix") << "../database/x.txt" << false << "data";
    QTest::newRow("sibling folder") << "../database" << false << "data";
    QTest::newRow("parent folder") << ".." << false << "data";
    QTest::newRow("the root itself") << "." << false << "data";
    QTest::newRow("file through a linked folder") << "out/secret.txt" << false << "data";
    QTest::newRow("linked folder") << "out" << false << "data";
    QTest::newRow("linked file") << "outfile" << false << "data";
    QTest::newRow("link then dot-dot") << "out/../database/x.txt" << false << "data";
    QTest::newRow("quoted list with one name outside") << "\"file.txt\" \"../outside/secret.txt\"" << false << "data";
    QTest::newRow("home folder") << "~" << false << "data";
    // The same key must still work for paths inside.
    QTest::newRow("file inside") << "file.txt" << true << "data";
    QTest::newRow("file in a sub-folder") << "sub/file.txt" << true << "data";
    QTest::newRow("file through a link inside") << "inlink/file.txt" << true << "data";
    QTest::newRow("quoted list inside") << "\"a.txt\" \"b.txt\"" << true << "data";
    QTest::newRow("folder inside") << "sub" << false << "data/sub";
}

void tst_LimitedFileDialog::typedPathThroughEditAndReturn()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, directoryAfter);

    Tree tree;
    auto dialog = dialogAtRoot(tree, QFileDialog::ExistingFiles);
    QSignalSpy acceptedSpy(dialog.get(), &QDialog::accepted);
    auto *edit = child<QLineEdit>(dialog.get(), "fileNameEdit");
    edit->setFocus();
    if (typed.contains(QLatin1Char('"'))) {
        // Typed key by key, the file dialog's own completion rewrites a list
        // of names as soon as one of them matches a file; a pasted list stays.
        QApplication::clipboard()->setText(typed);
        QTest::keySequence(edit, QKeySequence::Paste);
    } else {
        QTest::keyClicks(edit, tree.expand(typed));
    }
    if (!typed.contains(QLatin1Char('"')))
        QCOMPARE(edit->text(), tree.expand(typed));

    const bool leadsOut = !accepted && directoryAfter == QLatin1String("data");
    QCOMPARE(acceptButton(dialog.get())->isEnabled(), !leadsOut);

    // Should the dialog accept a name it cannot open, it asks in a modal box;
    // close it so that the test fails instead of waiting.
    QTimer::singleShot(500, [&dialog] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != dialog.get())
            modal->close();
    });
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::qWait(20);
    QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
    QCOMPARE(dialog->isVisible(), !accepted);
    QTRY_COMPARE(currentDir(*dialog), tree.path(directoryAfter));
    if (accepted) {
        for (const QString &file : dialog->selectedFiles())
            QVERIFY2(file.startsWith(tree.path("data/")), qPrintable(file));
    }
}

void tst_LimitedFileDialog::typedPathReCheckedAfterDirectoryChange()
{
    Tree tree;
    auto dialog = dialogAtRoot(tree);
    dialog->setDirectory(tree.path("data/sub"));
    auto *edit = child<QLineEdit>(dialog.get(), "fileNameEdit");
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("../file.txt"));
    QVERIFY(acceptButton(dialog.get())->isEnabled());

    // The same text now climbs out of the root.
    QTest::mouseClick(child<QToolButton>(dialog.get(), "toParentButton"), Qt::LeftButton);
    QTRY_COMPARE(currentDir(*dialog), tree.path("data"));
    QCOMPARE(edit->text(), QStringLiteral("../file.txt"));
    QVERIFY(!acceptButton(dialog.get())->isEnabled());
}

void tst_LimitedFileDialog::waysOutBringTheDialogBack_data()
{
    QTest::addColumn<QString>("way");

    QTest::newRow("back key into the earlier history") << "alt-left";
    QTest::newRow("opening a link to a folder outside") << "open out";
    QTest::newRow("opening a link to a file outside") << "open outfile";
}

void tst_LimitedFileDialog::waysOutBringTheDialogBack()
{
    QFETCH(QString, way);

    Tree tree;
    // The dialog visits the outside before the root is set, so its back
    // history leads there.
    LimitedFileDialog dialog(nullptr, QStringLiteral("Pick"), tree.path("outside"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(tree.path("data"));
    dialog.setLimitedPath(tree.path("data"));
    dialog.show();
    QSignalSpy acceptedSpy(&dialog, &QDialog::accepted);
    auto *list = child<QListView>(&dialog, "listView");
    list->setFocus();

    if (way == QLatin1String("alt-left"))
        QTest::keyClick(list, Qt::Key_Left, Qt::AltModifier);
    else
        QVERIFY(doubleClickItem(&dialog, tree.path(QStringLiteral("data/") + way.mid(5))));

    QTest::qWait(100);
    QTRY_COMPARE(currentDir(dialog), tree.path("data"));
    QCOMPARE(acceptedSpy.count(), 0);
    QVERIFY(dialog.isVisible());
}

void tst_LimitedFileDialog::rootSetWhileOutsideMovesIntoIt()
{
    Tree tree;
    LimitedFileDialog dialog(nullptr, QStringLiteral("Pick"), tree.path("database"));
    dialog.show();
    dialog.setLimitedPath(tree.path("data"));
    QCOMPARE(currentDir(dialog), tree.path("data"));
    QVERIFY(!child<QToolButton>(&dialog, "toParentButton")->isEnabled());

    // Below the root it stays where it is.
    LimitedFileDialog below(nullptr, QStringLiteral("Pick"), tree.path("data/sub"));
    below.setLimitedPath(tree.path("data"));
    QCOMPARE(currentDir(below), tree.path("data/sub"));
}

void tst_LimitedFileDialog::historyHoldsTheRoots_data()
{
    QTest::addColumn<bool>("second");
    QTest::newRow("one root") << false;
    QTest::newRow("two roots") << true;
}

void tst_LimitedFileDialog::historyHoldsTheRoots()
{
    QFETCH(bool, second);

    Tree tree;
    LimitedFileDialog dialog(nullptr, QStringLiteral("Pick"), tree.path("data"));
    dialog.setHistory({tree.path("outside"), tree.path("database")});
    if (second)
        dialog.setLimitedPath1(tree.path("database"));
    dialog.setLimitedPath(tree.path("data"));
    dialog.show();

    QStringList roots{tree.path("data")};
    if (second)
        roots.append(tree.path("database"));

    // QFileDialog::history() lists the current directory after the stored history.
    QVERIFY(doubleClickItem(&dialog, tree.path("data/sub")));
    QTRY_COMPARE(currentDir(dialog), tree.path("data/sub"));
    QCOMPARE(dialog.history(), roots + QStringList{tree.path("data/sub")});

    QTest::mouseClick(child<QToolButton>(&dialog, "backButton"), Qt::LeftButton);
    QTRY_COMPARE(currentDir(dialog), tree.path("data"));
    QCOMPARE(dialog.history(), roots);
}

void tst_LimitedFileDialog::lookInListPrunedToRoots()
{
    Tree tree;
    LimitedFileDialog dialog(nullptr, QStringLiteral("Pick"), tree.path("data"));
    dialog.setHistory({tree.path("outside")});
    dialog.setLimitedPath1(tree.path("database"));
    dialog.setLimitedPath(tree.path("data"));
    dialog.show();
    auto *combo = child<QComboBox>(&dialog, "lookInCombo");
    QVERIFY(combo->isEnabled());
    QVERIFY(!child<QWidget>(&dialog, "sidebar")->isEnabled());
    QVERIFY(doubleClickItem(&dialog, tree.path("data/sub")));
    QTRY_COMPARE(currentDir(dialog), tree.path("data/sub"));

    combo->showPopup();
    QTest::qWait(20);
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries.append(QDir::fromNativeSeparators(combo->itemText(i)));
    combo->hidePopup();
    entries.removeDuplicates();
    entries.sort();
    QCOMPARE(entries, QStringList({tree.path("data"), tree.path("database")}));
}

void tst_LimitedFileDialog::lookInListDisabledWithOneRoot()
{
    Tree tree;
    auto dialog = dialogAtRoot(tree);
    QVERIFY(!child<QWidget>(dialog.get(), "lookInCombo")->isEnabled());
    QVERIFY(!child<QWidget>(dialog.get(), "sidebar")->isEnabled());
}

void tst_LimitedFileDialog::invalidRootLiftsRestriction()
{
    Tree tree;
    auto dialog = dialogAtRoot(tree);
    dialog->setLimitedPath(tree.path("nowhere"));
    QCOMPARE(dialog->getLimitedPath(), QString());
    QVERIFY(child<QWidget>(dialog.get(), "sidebar")->isEnabled());
    QVERIFY(child<QWidget>(dialog.get(), "lookInCombo")->isEnabled());
    QVERIFY(child<QToolButton>(dialog.get(), "toParentButton")->isEnabled());
    QVERIFY(dialog->pathFits(tree.path("outside/secret.txt")));

    auto *list = child<QListView>(dialog.get(), "listView");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Backspace);
    QTRY_COMPARE(currentDir(*dialog), tree.base);
}

void tst_LimitedFileDialog::sameRootAgainChangesNothing()
{
    Tree tree;
    auto dialog = dialogAtRoot(tree);
    QVERIFY(doubleClickItem(dialog.get(), tree.path("data/sub")));
    QTRY_COMPARE(currentDir(*dialog), tree.path("data/sub"));
    auto *back = child<QToolButton>(dialog.get(), "backButton");
    QVERIFY(back->isEnabled());

    dialog->setLimitedPath(tree.path("data"));
    QVERIFY(back->isEnabled());
    QCOMPARE(dialog->getLimitedPath(), tree.path("data"));
}

namespace {

// Acts on the modal file dialog a static function opens, once it is up.
void whenFileDialogShows(const std::function<void(QFileDialog *)> &act)
{
    QTimer::singleShot(0, [act] {
        QFileDialog *dialog = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            return dialog && dialog->isVisible();
        });
        if (shown)
            act(dialog);
    });
}

} // namespace

void tst_LimitedFileDialog::openFileNamesReturnsFirst()
{
    Tree tree;
    whenFileDialogShows([](QFileDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("\"a.txt\" \"b.txt\""));
        QTest::mouseClick(acceptButton(dialog), Qt::LeftButton);
    });
    const QString chosen = LimitedFileDialog::getOpenFileNamesFromDlg(
        nullptr, QStringLiteral("Open"), tree.path("data"), QString(), QString(), QString(), nullptr,
        QFileDialog::DontUseNativeDialog);
    QCOMPARE(chosen, tree.path("data/a.txt"));

    whenFileDialogShows([](QFileDialog *dialog) {
        QTest::mouseClick(child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    });
    const QString none = LimitedFileDialog::getOpenFileNamesFromDlg(
        nullptr, QStringLiteral("Open"), tree.path("data"), QString(), QString(), QString(), nullptr,
        QFileDialog::DontUseNativeDialog);
    QVERIFY(none.isNull());
}

void tst_LimitedFileDialog::saveFileNamePassesFilterAndOptions()
{
    Tree tree;
    const QString filters = QStringLiteral("Text (*.txt);;Everything (*)");
    QString selected = QStringLiteral("Everything (*)");
    QString filterShown;
    bool noOverwriteQuestion = false;
    whenFileDialogShows([&](QFileDialog *dialog) {
        filterShown = dialog->selectedNameFilter();
        noOverwriteQuestion = dialog->testOption(QFileDialog::DontConfirmOverwrite);
        // An existing file: with the option passed on, no question follows.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("file.txt"));
        QTest::mouseClick(acceptButton(dialog), Qt::LeftButton);
    });
    const QString chosen = LimitedFileDialog::getSaveFileNameFromDlg(
        nullptr, QStringLiteral("Save"), tree.path("data"), filters, QString(), QString(), &selected,
        QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog);
    QCOMPARE(chosen, tree.path("data/file.txt"));
    QCOMPARE(filterShown, QStringLiteral("Everything (*)"));
    QVERIFY(noOverwriteQuestion);
    QCOMPARE(selected, QStringLiteral("Everything (*)"));
}

QTEST_MAIN(tst_LimitedFileDialog)
#include "tst_limitedfiledialog.moc"
