// SPDX-License-Identifier: MIT
#include "framelessfiledialog_p.h"
#include "titlebar.h"

#include "testhelpers.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using HX::Widgets::FramelessFileDialog;
using HX::Widgets::TitleBar;

// Drives a frameless dialog that wraps a QFileDialog and checks what a caller and a user would see
// of it: embedding, finishing, signal relays, forwarded settings and the static convenience
// functions. Modal tests share one pattern: an action is armed first, the blocking call is made,
// and the action then types or clicks in the embedded dialog until the call returns. A temporary
// folder tree built anew in the tests that touch files supplies the paths. The logging rule set
// before the first test is process-wide state that the expected finish messages depend on.
Q_DECLARE_METATYPE(QFileDialog::FileMode)
Q_DECLARE_METATYPE(QFileDialog::AcceptMode)

namespace {

// folder/{a.txt, b.txt, sub/}
struct Tree
{
    // Builds the tree in the constructor, so a test has its files as soon as the object exists.
    // Tests declare the tree before the dialog, which means the dialog is destroyed before the
    // folder is removed.
    Tree()
    {
        // The canonical path has its symbolic links resolved. If the temporary folder were reached
        // through a link, a dialog reporting the real path would otherwise fail the string
        // comparisons.
        base = QFileInfo(tmp.path()).canonicalFilePath();
        // Making the deepest folder makes its parent too, and the files below need that parent.
        QDir(base).mkpath(QStringLiteral("folder/sub"));
        for (const char *f : {"folder/a.txt", "folder/b.txt"}) {
            QFile file(path(QLatin1String(f)));
            file.open(QIODevice::WriteOnly);
            file.write("x");
        }
    }
    // Joins without checking that the entry exists, so tests can also name missing ones:
    // path("folder/new.txt") gives base + "/folder/new.txt".
    QString path(const QString &relative) const { return base + QLatin1Char('/') + relative; }

    // Removes the folder and its contents when the tree is destroyed.
    QTemporaryDir tmp;
    QString base;
};

// Searches the whole child tree and aborts the test program when nothing is found, so callers use
// the result without a null check.
QFileDialog *embedded(QWidget *dialog)
{
    auto *fileDialog = dialog->findChild<QFileDialog *>();
    if (!fileDialog)
        qFatal("no embedded file dialog");
    return fileDialog;
}

// Any value other than Cancel gets the first button in the box. Callers can therefore pass Ok in
// both open and save mode, whichever standard button the dialog uses for accepting.
QPushButton *embeddedButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    auto *box = embedded(dialog)->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    // The accept button's role changes with the accept mode; it comes first.
    return which == QDialogButtonBox::Cancel ? box->button(QDialogButtonBox::Cancel)
                                             : qobject_cast<QPushButton *>(box->buttons().constFirst());
}

// Acts on the frameless file dialog once it runs modally.
void whenDialogRuns(const std::function<void(FramelessFileDialog *)> &act)
{
    // Must be called before the blocking exec() or static call. The action runs inside that call's
    // event loop and has to finish the dialog, because the call returns only once the dialog is
    // finished.
    TestHelpers::whenModalShows<FramelessFileDialog>(act);
}

// Replaces the file name and clicks the accept button. With an empty text no key is sent, so a
// preselected name stays in place and is what gets accepted; the static function tests use this
// for "folder/a.txt".
void typeAndAccept(FramelessFileDialog *dialog, const QString &text)
{
    auto *edit = embedded(dialog)->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    edit->setFocus();
    // With everything selected, the first typed key replaces a preselected name instead of adding
    // to it.
    edit->selectAll();
    if (text.contains(QLatin1Char('"')))
        edit->setText(text); // typed key by key, the dialog's completion rewrites quoted lists
    else
        QTest::keyClicks(edit, text);
    QTest::mouseClick(embeddedButton(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
}

// Has the signature that whenDialogRuns() expects, so tests can pass its address directly.
void cancel(FramelessFileDialog *dialog)
{
    QTest::mouseClick(embeddedButton(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
}

// The finish messages are debug messages of the file dialog's category, off
// unless a rule turns them on; the tests turn them on to see them.
const char showFinishMessages[] = "hx.widgets.filedialog.debug=true";

// Records what the library logs in its own categories while it lives, and
// hands every message on to the handler before it.
class LibraryLog
{
public:
    // A message handler is a plain function without an object, so the state is static and one
    // instance may live at a time. A second one would store handle() as its own predecessor, and
    // handle() would then call itself without end.
    LibraryLog()
    {
        s_lines.clear();
        s_previous = qInstallMessageHandler(&LibraryLog::handle);
    }
    // Restores the earlier handler on every way out of the scope, including the early return of a
    // failed QCOMPARE.
    ~LibraryLog() { qInstallMessageHandler(s_previous); }
    // Returns a copy, which stays valid after the next instance clears the shared list.
    QStringList lines() const { return s_lines; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // A null category becomes an empty string here and fails the prefix test below, so such a
        // message is passed on but not recorded.
        const QString category = QString::fromLatin1(context.category);
        if (category.startsWith(QLatin1String("hx.widgets.")))
            s_lines << QString::number(type) + QLatin1Char(' ') + category + QLatin1Char(' ') + message;
        // Passing the message on is what lets QTest::ignoreMessage() still find it while the log
        // is in place.
        if (s_previous)
            s_previous(type, context, message);
    }
    static QtMessageHandler s_previous;
    static QStringList s_lines;
};
QtMessageHandler LibraryLog::s_previous = nullptr;
QStringList LibraryLog::s_lines;

} // namespace

// Qt Test runs the private slots as tests in the order of their declaration, with initTestCase()
// first. A slot ending in _data fills the table for the test of the same name, which then runs
// once per row.
class tst_FramelessFileDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void embedsTheFileDialog();
    void captionIsPlainText();
    void finishMessagesAreOffByDefault();
    void embeddedButtonsFinishTheDialog_data();
    void embeddedButtonsFinishTheDialog();
    void secondRunShowsTheFileDialogAgain();
    void relaysTheFileDialogSignals_data();
    void relaysTheFileDialogSignals();
    void userActionsReachTheRelays();
    void forwardsToTheEmbeddedDialog();
    void embeddedDialogGone();
    void workingDirectory_data();
    void workingDirectory();
    void initialSelection_data();
    void initialSelection();
    void staticsRunAndDeleteTheDialog_data();
    void staticsRunAndDeleteTheDialog();
    void staticsCancelled();
    void selectedFilterInAndOut();
};

void tst_FramelessFileDialog::initTestCase()
{
    // Without this rule the finish messages would not be emitted, and each test that announces one
    // with ignoreMessage() would fail for not receiving it.
    QLoggingCategory::setFilterRules(QLatin1String(showFinishMessages));
}

void tst_FramelessFileDialog::embedsTheFileDialog()
{
    Tree tree;
    FramelessFileDialog dialog(nullptr, QStringLiteral("Choose"), tree.path("folder"),
                               QStringLiteral("Text (*.txt)"));
    // Showing the dialog without running it is enough here: visibility and the final size can be
    // checked without an event loop waiting for a result.
    dialog.show();
    QFileDialog *fileDialog = embedded(&dialog);
    // Together with the window() check below, this proves the file dialog is a plain child. A
    // QFileDialog is normally a top-level window even when it has a parent.
    QVERIFY(!fileDialog->isWindow());
    QVERIFY(fileDialog->isVisible());
    QCOMPARE(fileDialog->window(), &dialog);
    QVERIFY(fileDialog->testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(fileDialog->directory().absolutePath(), tree.path("folder"));
    QCOMPARE(fileDialog->nameFilters(), QStringList{QStringLiteral("Text (*.txt)")});
    // The test sets no size, so this is the one the dialog takes by itself.
    QCOMPARE(dialog.size(), QSize(800, 600));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose"));

    // The frameless dialog's own OK and Cancel give way to the embedded buttons.
    const QList<QPushButton *> buttons = dialog.findChildren<QPushButton *>();
    // Looks at every push button in the dialog and skips those inside the embedded one. The rest
    // must be hidden.
    for (QPushButton *button : buttons) {
        if (!fileDialog->isAncestorOf(button))
            QVERIFY2(!button->isVisible(), qPrintable(button->text()));
    }
    // The loop above would also pass if no button were visible at all, so the embedded accept
    // button is checked separately.
    QVERIFY(embeddedButton(&dialog, QDialogButtonBox::Ok)->isVisible());
}

// Crosses both ways of finishing with both constructors, giving four rows.
void tst_FramelessFileDialog::embeddedButtonsFinishTheDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("withFlags");
    QTest::newRow("open") << true << false;
    QTest::newRow("cancel") << false << false;
    QTest::newRow("open, built with window flags") << true << true;
    QTest::newRow("cancel, built with window flags") << false << true;
}

void tst_FramelessFileDialog::embeddedButtonsFinishTheDialog()
{
    QFETCH(bool, accept);
    QFETCH(bool, withFlags);

    Tree tree;
    // A pointer lets either constructor supply the dialog, since a QObject cannot be copied or
    // assigned.
    std::unique_ptr<FramelessFileDialog> built;
    if (withFlags) {
        // The flags go to the embedded dialog, which must still stay embedded.
        built.reset(new FramelessFileDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint));
        QVERIFY(!embedded(built.get())->isWindow());
        // This constructor takes no directory, so it is set afterwards. The bare name "a.txt"
        // typed later is looked up in it.
        built->setDirectory(tree.path("folder"));
    } else {
        built.reset(new FramelessFileDialog(nullptr, QStringLiteral("Choose"), tree.path("folder")));
    }
    FramelessFileDialog &dialog = *built;
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The spies have to exist before exec(), because both signals are emitted while it runs.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // This is an expectation as well as a filter: the test fails if the message does not arrive.
    QTest::ignoreMessage(QtDebugMsg, accept ? "FileDialog::slot_accepted" : "FileDialog::slot_rejected");
    whenDialogRuns([accept](FramelessFileDialog *d) {
        if (accept)
            typeAndAccept(d, QStringLiteral("a.txt"));
        else
            cancel(d);
    });
    QCOMPARE(dialog.exec(), accept ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // Once relayed from the embedded dialog, once from this dialog's own finish.
    QCOMPARE(accepted.count(), accept ? 2 : 0);
    // Checking the opposite signal too shows that neither the relay nor the dialog's own finish
    // reports the wrong outcome.
    QCOMPARE(rejected.count(), accept ? 0 : 2);
    if (accept)
        QCOMPARE(dialog.selectedFiles(), QStringList{tree.path("folder/a.txt")});
}

// Runs the same dialog twice, first with no rules and then with the debug rule, and compares what
// the library logged each time.
void tst_FramelessFileDialog::finishMessagesAreOffByDefault()
{
    Tree tree;
    FramelessFileDialog dialog(nullptr, QStringLiteral("Choose"), tree.path("folder"));
    QStringList quiet;
    QStringList shown;
    {
        LibraryLog log;
        // Empty rules drop the one set in initTestCase(), which leaves the category at its own
        // default. No message is announced for this run because none is expected.
        QLoggingCategory::setFilterRules(QString());
        whenDialogRuns(&cancel);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        quiet = log.lines();
    }
    {
        LibraryLog log;
        // Turns the messages back on for this run and also for the tests that follow, which depend
        // on them.
        QLoggingCategory::setFilterRules(QLatin1String(showFinishMessages));
        QTest::ignoreMessage(QtDebugMsg, "FileDialog::slot_accepted");
        whenDialogRuns([](FramelessFileDialog *d) { typeAndAccept(d, QStringLiteral("a.txt")); });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        shown = log.lines();
    }
    // Compared after both blocks, so the rule is already back in place when this check fails.
    QCOMPARE(quiet, QStringList());
    // The recorded line is type, category and text. As QtDebugMsg is 0, it reads "0
    // hx.widgets.filedialog FileDialog::slot_accepted".
    QCOMPARE(shown, QStringList{QString::number(QtDebugMsg)
                                + QStringLiteral(" hx.widgets.filedialog FileDialog::slot_accepted")});
}

// Finishing hides the embedded dialog along with the run, so a second exec() on the same object
// has to bring it back. The first run is cancelled and the second accepted to show that no old
// result lingers.
void tst_FramelessFileDialog::secondRunShowsTheFileDialogAgain()
{
    Tree tree;
    FramelessFileDialog dialog(nullptr, QStringLiteral("Choose"), tree.path("folder"));
    QTest::ignoreMessage(QtDebugMsg, "FileDialog::slot_rejected");
    whenDialogRuns(&cancel);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));

    bool shownAgain = false;
    QTest::ignoreMessage(QtDebugMsg, "FileDialog::slot_accepted");
    // The visibility is stored and checked after exec(). A failing QVERIFY inside the lambda would
    // leave just the lambda, before the dialog is finished, and exec() would go on waiting.
    whenDialogRuns([&shownAgain](FramelessFileDialog *d) {
        shownAgain = embedded(d)->isVisible();
        typeAndAccept(d, QStringLiteral("b.txt"));
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(shownAgain);
    QCOMPARE(dialog.selectedFiles(), QStringList{tree.path("folder/b.txt")});
}

void tst_FramelessFileDialog::relaysTheFileDialogSignals_data()
{
    // Signatures are in Qt's normalized form, without spaces or const references, because
    // indexOfSignal() compares them as text.
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QVariant>("argument");

    const QString path = QStringLiteral("/some/where.txt");
    const QUrl url = QUrl::fromLocalFile(path);
    QTest::newRow("currentChanged") << QByteArray("currentChanged(QString)") << QVariant(path);
    QTest::newRow("currentUrlChanged") << QByteArray("currentUrlChanged(QUrl)") << QVariant(url);
    QTest::newRow("directoryEntered") << QByteArray("directoryEntered(QString)") << QVariant(path);
    QTest::newRow("directoryUrlEntered") << QByteArray("directoryUrlEntered(QUrl)") << QVariant(url);
    QTest::newRow("fileSelected") << QByteArray("fileSelected(QString)") << QVariant(path);
    QTest::newRow("filesSelected") << QByteArray("filesSelected(QStringList)") << QVariant(QStringList{path, path});
    QTest::newRow("filterSelected") << QByteArray("filterSelected(QString)")
                                    << QVariant(QStringLiteral("Text (*.txt)"));
    QTest::newRow("urlSelected") << QByteArray("urlSelected(QUrl)") << QVariant(url);
    QTest::newRow("urlsSelected") << QByteArray("urlsSelected(QList<QUrl>)") << QVariant::fromValue(QList<QUrl>{url});
}

void tst_FramelessFileDialog::relaysTheFileDialogSignals()
{
    QFETCH(QByteArray, signature);
    QFETCH(QVariant, argument);

    FramelessFileDialog dialog;
    QFileDialog *fileDialog = embedded(&dialog);
    // The leading '2' is the code that the SIGNAL() macro puts before a signature. The row for
    // fileSelected thus gives "2fileSelected(QString)", which the string form of QSignalSpy needs.
    QSignalSpy relayed(&dialog, QByteArray('2' + signature).constData());
    QVERIFY(relayed.isValid());

    const QMetaMethod source = fileDialog->metaObject()->method(fileDialog->metaObject()->indexOfSignal(signature));
    QVERIFY(source.isValid());
    QVariant value = argument;
    // Emits the embedded dialog's signal by name, passing the variant's raw data under the type
    // name the signal itself declares. The direct connection runs it before invoke() returns, so
    // the relay can be counted right away.
    QVERIFY(source.invoke(fileDialog, Qt::DirectConnection,
                          QGenericArgument(source.parameterTypes().constFirst().constData(), value.data())));
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.at(0).at(0), argument);
}

// Where the previous test emits signals by hand, this one produces them with mouse and keyboard on
// the embedded widgets.
void tst_FramelessFileDialog::userActionsReachTheRelays()
{
    Tree tree;
    FramelessFileDialog dialog(nullptr, QStringLiteral("Choose"), tree.path("folder"),
                               QStringLiteral("Text (*.txt);;Everything (*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    QSignalSpy directoryEntered(&dialog, &FramelessFileDialog::directoryEntered);
    QSignalSpy fileSelected(&dialog, &FramelessFileDialog::fileSelected);
    QSignalSpy filterSelected(&dialog, &FramelessFileDialog::filterSelected);
    dialog.show();

    QFileDialog *fileDialog = embedded(&dialog);
    auto *list = fileDialog->findChild<QListView *>(QStringLiteral("listView"));
    auto *model = fileDialog->findChild<QFileSystemModel *>();
    const QString sub = tree.path("folder/sub");
    // QFileSystemModel gathers entries in the background, so the test polls until the folder has
    // an index and a visible place in the list.
    QTRY_VERIFY(model->index(sub).isValid() && !list->visualRect(model->index(sub)).isEmpty());
    QTest::qWait(100); // let the model finish sorting what it gathered
    // Read after the wait, because sorting may move the row and a position taken earlier could hit
    // another entry.
    const QPoint at = list->visualRect(model->index(sub)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTRY_COMPARE(directoryEntered.count(), 1);
    QCOMPARE(directoryEntered.at(0).at(0).toString(), sub);

    auto *types = fileDialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    types->setFocus();
    // One step down goes from "Text (*.txt)" to "Everything (*)", the second of the two filters.
    QTest::keyClick(types, Qt::Key_Down);
    QCOMPARE(filterSelected.count(), 1);
    QCOMPARE(filterSelected.at(0).at(0).toString(), QStringLiteral("Everything (*)"));

    QTest::ignoreMessage(QtDebugMsg, "FileDialog::slot_accepted");
    // The double click has moved the dialog into folder/sub, where a bare "a.txt" does not exist.
    // The absolute path makes the choice independent of the current directory.
    typeAndAccept(&dialog, tree.path("folder/a.txt"));
    QCOMPARE(fileSelected.count(), 1);
    QCOMPARE(fileSelected.at(0).at(0).toString(), tree.path("folder/a.txt"));
}

void tst_FramelessFileDialog::forwardsToTheEmbeddedDialog()
{
    Tree tree;
    FramelessFileDialog dialog;
    QFileDialog *fileDialog = embedded(&dialog);

    dialog.setDirectory(tree.path("folder"));
    QCOMPARE(fileDialog->directory().absolutePath(), tree.path("folder"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Compares the button with the dialog's own label instead of a fixed word, so the check holds
    // in any language.
    QCOMPARE(embeddedButton(&dialog, QDialogButtonBox::Ok)->text(), fileDialog->labelText(QFileDialog::Accept));
    QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
    dialog.setNameFilterText(QStringLiteral("Images (*.png)"));
    QCOMPARE(fileDialog->nameFilters(), QStringList{QStringLiteral("Images (*.png)")});
    dialog.setSupportedSchemes({QStringLiteral("file"), QStringLiteral("ftp")});
    QCOMPARE(dialog.getSupportedSchemes(), QStringList({QStringLiteral("file"), QStringLiteral("ftp")}));

    // The setter and the option have opposite senses: not confirming means that
    // DontConfirmOverwrite is on.
    dialog.setConfirmOverwrite(false);
    QVERIFY(fileDialog->testOption(QFileDialog::DontConfirmOverwrite));
    dialog.setReadOnly(true);
    QVERIFY(fileDialog->testOption(QFileDialog::ReadOnly));
    dialog.setNameFilterDetailsVisible(false);
    QVERIFY(!dialog.isNameFilterDetailsVisible());

    // The embedded dialog cannot be made native: it would leave its place.
    dialog.setOptions(QFileDialog::ShowDirsOnly);
    // The comparison is exact, so it also shows that setOptions() replaces the earlier flags:
    // ReadOnly and DontConfirmOverwrite, set above, are gone.
    QCOMPARE(dialog.options(), QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
}

// The embedded dialog can be deleted from outside, and the wrapper must survive that. Setters then
// have no effect and getters return fixed fallbacks.
void tst_FramelessFileDialog::embeddedDialogGone()
{
    FramelessFileDialog dialog;
    delete embedded(&dialog);

    dialog.setDirectory(QStringLiteral("/"));
    dialog.setNameFilter(QStringLiteral("Text (*.txt)"));
    dialog.setOptions(QFileDialog::ReadOnly);
    // For these two getters the fallback is a flag value of 1, not an empty set, so callers cannot
    // take zero as the sign that the dialog is gone.
    QCOMPARE(dialog.filter(), QDir::Filters(1));
    QCOMPARE(dialog.options(), QFileDialog::Options(1));
    QVERIFY(dialog.selectedFiles().isEmpty());
    QVERIFY(dialog.nameFilters().isEmpty());
    QVERIFY(dialog.directoryUrl().isEmpty());
    // Still false although ReadOnly was set a few lines above: the wrapper keeps no copy of the
    // options to answer from.
    QVERIFY(!dialog.testOption(QFileDialog::ReadOnly));
    QCOMPARE(dialog.proxyModel(), nullptr);
}

void tst_FramelessFileDialog::workingDirectory_data()
{
    // entry: relative to the test folder, a URL with a scheme, or empty.
    // expected: "folder", "current" (the current directory) or "itself".
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a folder") << "folder"
                              << "folder";
    // Resolving ".." and dropping the final slash both have to happen for this to equal the plain
    // folder URL.
    QTest::newRow("a folder, untidy") << "folder/sub/../"
                                      << "folder";
    QTest::newRow("a file") << "folder/a.txt"
                            << "folder";
    QTest::newRow("a missing entry in a folder") << "folder/new.txt"
                                                 << "folder";
    // Neither the entry nor its parent exists, so there is no folder to fall back on except the
    // current one.
    QTest::newRow("an entry of a missing folder") << "nowhere/new.txt"
                                                  << "current";
    QTest::newRow("empty") << ""
                           << "current";
    QTest::newRow("not a local file") << "ftp://host/dir/"
                                      << "itself";
}

namespace {

QUrl urlFor(const Tree &tree, const QString &entry)
{
    // Has to come first: an empty entry passed to tree.path() would give the test folder itself,
    // not an empty URL.
    if (entry.isEmpty())
        return QUrl();
    if (entry.contains(QLatin1String("://")))
        return QUrl(entry);
    return QUrl::fromLocalFile(tree.path(entry));
}

} // namespace

void tst_FramelessFileDialog::workingDirectory()
{
    QFETCH(QString, entry);
    QFETCH(QString, expected);

    Tree tree;
    const QUrl url = urlFor(tree, entry);
    // Starting from the input covers the "itself" rows without a branch of their own.
    QUrl wanted = url;
    if (expected == QLatin1String("folder"))
        wanted = QUrl::fromLocalFile(tree.path("folder"));
    else if (expected == QLatin1String("current"))
        wanted = QUrl::fromLocalFile(QDir::currentPath());
    QCOMPARE(FramelessFileDialog::workingDirectory(url), wanted);
}

void tst_FramelessFileDialog::initialSelection_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a file") << "folder/a.txt"
                            << "a.txt";
    // The name is kept even though no such file exists, which is what a save dialog needs to
    // suggest a new name.
    QTest::newRow("a missing file") << "folder/new.txt"
                                    << "new.txt";
    QTest::newRow("a folder") << "folder/sub"
                              << "";
    QTest::newRow("empty") << ""
                           << "";
    // The name comes out decoded: "a%20b.txt" in the URL becomes "a b.txt".
    QTest::newRow("not a local file") << "ftp://host/dir/a%20b.txt"
                                      << "a b.txt";
}

void tst_FramelessFileDialog::initialSelection()
{
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    Tree tree;
    QCOMPARE(FramelessFileDialog::initialSelection(urlFor(tree, entry)), expected);
}

namespace {

// The order matters. The URL variants come last, so "which >= OpenFileUrls" picks them out, and
// one test loops from the first value to the last, which needs them without gaps.
enum Static {
    OpenFileNames,
    OpenFileName,
    SaveFileName,
    ExistingDirectory,
    OpenFileUrls,
    OpenFileUrl,
    SaveFileUrl,
    ExistingDirectoryUrl
};

// Differs from the file-only list expected of the path functions, so a test can tell whether the
// schemes were passed through.
const QStringList urlSchemes{QStringLiteral("file"), QStringLiteral("sftp")};

// Runs one of the static functions and gives its result as local paths.
QStringList runStatic(Static which, QWidget *parent, const QString &start, QString *filter,
                      QFileDialog::Options options)
{
    const QString filters = QStringLiteral("Text (*.txt);;Everything (*)");
    const QUrl startUrl = QUrl::fromLocalFile(start);
    // An empty result becomes an empty list instead of a list holding one empty string, so a
    // cancelled run can be checked with isEmpty() for every function.
    auto local = [](const QUrl &url) { return url.isEmpty() ? QStringList() : QStringList{url.toLocalFile()}; };
    auto nonEmpty = [](const QString &path) { return path.isEmpty() ? QStringList() : QStringList{path}; };
    switch (which) {
    case OpenFileNames:
        return FramelessFileDialog::getOpenFileNames(parent, QStringLiteral("Open"), start, filters, filter, options);
    case OpenFileName:
        return nonEmpty(
            FramelessFileDialog::getOpenFileName(parent, QStringLiteral("Open"), start, filters, filter, options));
    case SaveFileName:
        return nonEmpty(
            FramelessFileDialog::getSaveFileName(parent, QStringLiteral("Save"), start, filters, filter, options));
    // The directory functions take no name filters, so filter stays untouched here and in the URL
    // variant.
    case ExistingDirectory:
        return nonEmpty(FramelessFileDialog::getExistingDirectory(parent, QStringLiteral("Folder"), start, options));
    case OpenFileUrls: {
        QStringList paths;
        const QList<QUrl> urls = FramelessFileDialog::getOpenFileUrls(parent, QStringLiteral("Open"), startUrl,
                                                                      filters, filter, options, urlSchemes);
        for (const QUrl &url : urls)
            paths.append(url.toLocalFile());
        return paths;
    }
    case OpenFileUrl:
        return local(FramelessFileDialog::getOpenFileUrl(parent, QStringLiteral("Open"), startUrl, filters, filter,
                                                         options, urlSchemes));
    case SaveFileUrl:
        return local(FramelessFileDialog::getSaveFileUrl(parent, QStringLiteral("Save"), startUrl, filters, filter,
                                                         options, urlSchemes));
    case ExistingDirectoryUrl:
        return local(FramelessFileDialog::getExistingDirectoryUrl(parent, QStringLiteral("Folder"), startUrl, options,
                                                                  urlSchemes));
    }
    return {};
}

// A copy of the dialog's settings taken while it runs. The static functions delete their dialog
// before returning, so nothing can be read from it afterwards.
struct Seen
{
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    bool dirsOnly = false;
    QStringList schemes;
    QString directory;
    QString preselected;
    QStringList nameFilters;
};

Seen look(FramelessFileDialog *dialog)
{
    Seen seen;
    QFileDialog *fileDialog = embedded(dialog);
    seen.fileMode = fileDialog->fileMode();
    seen.acceptMode = fileDialog->acceptMode();
    seen.dirsOnly = fileDialog->testOption(QFileDialog::ShowDirsOnly);
    seen.schemes = fileDialog->supportedSchemes();
    seen.directory = fileDialog->directory().absolutePath();
    seen.preselected = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
    seen.nameFilters = fileDialog->nameFilters();
    return seen;
}

} // namespace

void tst_FramelessFileDialog::staticsRunAndDeleteTheDialog_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QFileDialog::Options>("options");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("chosen");
    // Enum columns such as this one rely on the metatype declarations at the top.
    QTest::addColumn<QFileDialog::FileMode>("fileMode");
    QTest::addColumn<QFileDialog::AcceptMode>("acceptMode");
    QTest::addColumn<bool>("dirsOnly");
    QTest::addColumn<QString>("preselected");

    const QFileDialog::Options none;
    const QFileDialog::Options dirsOnly = QFileDialog::ShowDirsOnly;
    const auto open = QFileDialog::AcceptOpen;
    const auto save = QFileDialog::AcceptSave;
    // The names are typed with b before a, and the result must keep that order. The row for the
    // URL variant uses the opposite one.
    QTest::newRow("open file names") << int(OpenFileNames) << "folder" << none << "\"b.txt\" \"a.txt\""
                                     << QStringList{"folder/b.txt", "folder/a.txt"} << QFileDialog::ExistingFiles
                                     << open << false << "";
    // Nothing is typed: the name preselected from the start path is accepted as it stands.
    QTest::newRow("open file name, preselected")
        << int(OpenFileName) << "folder/a.txt" << none << "" << QStringList{"folder/a.txt"}
        << QFileDialog::ExistingFile << open << false << "a.txt";
    QTest::newRow("save file name, new file")
        << int(SaveFileName) << "folder/new.txt" << none << "" << QStringList{"folder/new.txt"}
        << QFileDialog::AnyFile << save << false << "new.txt";
    QTest::newRow("existing directory, folders only")
        << int(ExistingDirectory) << "folder" << dirsOnly << "sub" << QStringList{"folder/sub"}
        << QFileDialog::Directory << open << true << "";
    QTest::newRow("existing directory, files shown")
        << int(ExistingDirectory) << "folder" << none << "sub" << QStringList{"folder/sub"} << QFileDialog::Directory
        << open << false << "";
    QTest::newRow("open file urls") << int(OpenFileUrls) << "folder" << none << "\"a.txt\" \"b.txt\""
                                    << QStringList{"folder/a.txt", "folder/b.txt"} << QFileDialog::ExistingFiles
                                    << open << false << "";
    QTest::newRow("open file url") << int(OpenFileUrl) << "folder" << none << "b.txt" << QStringList{"folder/b.txt"}
                                   << QFileDialog::ExistingFile << open << false << "";
    QTest::newRow("save file url") << int(SaveFileUrl) << "folder" << none << "c.txt" << QStringList{"folder/c.txt"}
                                   << QFileDialog::AnyFile << save << false << "";
    // With no name typed, accepting chooses the folder the dialog was opened in.
    QTest::newRow("existing directory url")
        << int(ExistingDirectoryUrl) << "folder/sub" << dirsOnly << "" << QStringList{"folder/sub"}
        << QFileDialog::Directory << open << true << "";
}

void tst_FramelessFileDialog::staticsRunAndDeleteTheDialog()
{
    QFETCH(int, which);
    QFETCH(QString, start);
    QFETCH(QFileDialog::Options, options);
    QFETCH(QString, typed);
    QFETCH(QStringList, chosen);
    QFETCH(QFileDialog::FileMode, fileMode);
    QFETCH(QFileDialog::AcceptMode, acceptMode);
    QFETCH(bool, dirsOnly);
    QFETCH(QString, preselected);

    Tree tree;
    QWidget parent;
    Seen seen;
    QTest::ignoreMessage(QtDebugMsg, "FileDialog::slot_accepted");
    whenDialogRuns([&](FramelessFileDialog *dialog) {
        // Must precede the typing, which would overwrite the preselected name.
        seen = look(dialog);
        typeAndAccept(dialog, typed);
    });
    const QStringList result = runStatic(Static(which), &parent, tree.path(start), nullptr, options);

    QStringList expected;
    for (const QString &entry : qAsConst(chosen))
        expected.append(tree.path(entry));
    QCOMPARE(result, expected);
    QCOMPARE(seen.fileMode, fileMode);
    QCOMPARE(seen.acceptMode, acceptMode);
    QCOMPARE(seen.dirsOnly, dirsOnly);
    QCOMPARE(seen.preselected, preselected);
    const bool byUrl = which >= OpenFileUrls;
    QCOMPARE(seen.schemes, byUrl ? urlSchemes : QStringList{QStringLiteral("file")});
    // A start path that is a folder is opened itself; otherwise its parent is. For
    // "folder/new.txt", which is not a folder, the expected directory is "folder".
    QCOMPARE(seen.directory,
             QFileInfo(tree.path(start)).isDir() ? tree.path(start) : QFileInfo(tree.path(start)).absolutePath());
    // The dialog is gone once its result is read.
    QVERIFY(parent.findChildren<FramelessFileDialog *>().isEmpty());
}

void tst_FramelessFileDialog::staticsCancelled()
{
    Tree tree;
    QWidget parent;
    // Goes through every static function. The tree can be shared, since a cancelled run leaves the
    // files as they are.
    for (int which = OpenFileNames; which <= ExistingDirectoryUrl; ++which) {
        QString filter = QStringLiteral("Everything (*)");
        QTest::ignoreMessage(QtDebugMsg, "FileDialog::slot_rejected");
        whenDialogRuns(&cancel);
        QVERIFY(runStatic(Static(which), &parent, tree.path("folder"), &filter, QFileDialog::Options()).isEmpty());
        // Cancelling must not write to the caller's filter. For the directory functions this holds
        // anyway, because runStatic() does not hand it to them.
        QCOMPARE(filter, QStringLiteral("Everything (*)"));
        QVERIFY(parent.findChildren<FramelessFileDialog *>().isEmpty());
    }
}

void tst_FramelessFileDialog::selectedFilterInAndOut()
{
    Tree tree;
    const QString everything = QStringLiteral("Everything (*)");

    // A given filter replaces the dialog's filters by that one.
    QString filter = everything;
    Seen seen;
    QTest::ignoreMessage(QtDebugMsg, "FileDialog::slot_accepted");
    // The lambda captures by reference and runs inside runStatic() below, so seen is filled by the
    // time that call returns.
    whenDialogRuns([&](FramelessFileDialog *dialog) {
        seen = look(dialog);
        typeAndAccept(dialog, QStringLiteral("a.txt"));
    });
    QCOMPARE(runStatic(OpenFileName, nullptr, tree.path("folder"), &filter, QFileDialog::Options()),
             QStringList{tree.path("folder/a.txt")});
    QCOMPARE(seen.nameFilters, QStringList{everything});
    QCOMPARE(filter, everything);

    // An empty one keeps them all and receives the filter the user chose.
    filter.clear();
    QTest::ignoreMessage(QtDebugMsg, "FileDialog::slot_accepted");
    whenDialogRuns([&](FramelessFileDialog *dialog) {
        seen = look(dialog);
        auto *types = embedded(dialog)->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        types->setFocus();
        // Selects "Everything (*)", the second entry. As filter was empty beforehand, the value
        // found in it later can only come from this choice.
        QTest::keyClick(types, Qt::Key_Down);
        typeAndAccept(dialog, QStringLiteral("b.txt"));
    });
    QCOMPARE(runStatic(OpenFileName, nullptr, tree.path("folder"), &filter, QFileDialog::Options()),
             QStringList{tree.path("folder/b.txt")});
    QCOMPARE(seen.nameFilters, QStringList({QStringLiteral("Text (*.txt)"), everything}));
    QCOMPARE(filter, everything);
}

void tst_FramelessFileDialog::captionIsPlainText()
{
    // The caption reaches the title bar as the characters it holds.
    const QString caption = QStringLiteral("<img src=\"/nowhere.png\"><b>Open</b>");
    // The caption looks like rich text. A label left to detect the format would render it and try
    // to load the image instead of showing the tags.
    FramelessFileDialog dialog(nullptr, caption, QString(), QString());
    auto *bar = dialog.findChild<TitleBar *>();
    QVERIFY(bar);
    QCOMPARE(bar->titleLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(bar->titleLabel()->text(), caption);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_FramelessFileDialog)
#include "tst_framelessfiledialog.moc"
