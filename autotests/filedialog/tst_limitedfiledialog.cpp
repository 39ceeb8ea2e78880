// SPDX-License-Identifier: MIT
#include "limitedfiledialog.h"

#include "testhelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

using HX::Widgets::LimitedFileDialog;

namespace {

// A root "data" beside a sibling whose name starts with the root's name and a
// folder outside, with links from inside the root to the outside:
//   data/{file.txt, a.txt, b.txt, a\b.txt, sub/file.txt, sub/inner/}
//   data/out -> outside, data/outfile -> outside/secret.txt,
//   data/dangling -> outside/new.txt (missing), data/inlink -> data/sub
//   data/s -> ../outside/deep and data/L -> s/.. (a link climbing out of
//   another link's target), data/f\y -> ../outside (a backslash in a name),
//   data/loop -> loop, data/within -> sub/../sub/inner
//   database/x.txt, outside/secret.txt, outside/deep/, rootlink -> data
struct Tree
{
    // Builds the whole tree at construction, so a test that makes its own Tree can rename folders
    // or add files without touching another test. Folders come first, then files, then links.
    Tree()
    {
        // The temporary folder may itself be reached through a link. The tests compare these paths
        // as text with what realpath(3) returns, which only works when the base is already
        // resolved.
        base = QFileInfo(tmp.path()).canonicalFilePath();
        QDir dir(base);
        for (const char *d : {"data/sub/inner", "database", "outside/deep"})
            dir.mkpath(QLatin1String(d));
        for (const char *f : {"data/file.txt", "data/a.txt", "data/b.txt", "data/a\\b.txt", "data/sub/file.txt",
                              "database/x.txt", "outside/secret.txt"}) {
            QFile file(path(QLatin1String(f)));
            file.open(QIODevice::WriteOnly);
            file.write("x");
        }
        // QFile::link() takes the target first and the name of the link second. The targets here
        // are absolute, and the one of data/dangling does not exist, which does not hinder making
        // the link.
        QFile::link(path("outside"), path("data/out"));
        QFile::link(path("outside/secret.txt"), path("data/outfile"));
        QFile::link(path("outside/new.txt"), path("data/dangling"));
        QFile::link(path("data/sub"), path("data/inlink"));
        QFile::link(path("data"), path("rootlink"));
        // Relative targets, written as they stand (QFile::link would make them absolute).
        for (const auto &l : {std::make_pair("data/s", "../outside/deep"), std::make_pair("data/L", "s/.."),
                              std::make_pair("data/f\\y", "../outside"), std::make_pair("data/loop", "loop"),
                              std::make_pair("data/within", "sub/../sub/inner")})
            ::symlink(l.second, QFile::encodeName(path(QLatin1String(l.first))).constData());
    }

    // Joins text only and cleans nothing, so a relative path with .. or doubled slashes reaches
    // the dialog as it was written.
    QString path(const QString &relative) const { return base + QLatin1Char('/') + relative; }
    // Replaces "%B" by the base folder.
    QString expand(QString text) const { return text.replace(QLatin1String("%B"), base); }

    // Removes the tree from the disk when the Tree goes out of scope. The tests declare the Tree
    // before their dialogs, so the dialogs are destroyed first and never outlive the folders they
    // show.
    QTemporaryDir tmp;
    QString base;
};

// Finds a part of the dialog by the object name Qt's widget-based file dialog gives it. A missing
// part ends the program with its name in the message, so callers use the result without a null
// check. T may be a base class: the sidebar is looked up as a plain QWidget.
template<typename T>
T *child(QWidget *dialog, const char *name)
{
    auto *w = dialog->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("file dialog child %s not found", name);
    return w;
}

QPushButton *acceptButton(QWidget *dialog)
{
    // The accepting button is taken by position, as the first of the box, because its standard
    // role as a button differs between opening (Open) and saving (Save).
    return qobject_cast<QPushButton *>(child<QDialogButtonBox>(dialog, "buttonBox")->buttons().constFirst());
}

// Opens the dialog in data, sets the mode, confines it to data and shows it. The start folder and
// the root are the same, so setting the root does not have to move the dialog, and the tests begin
// with nothing to go back to.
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
    // The path is looked up in the QFileSystemModel and the index handed straight to the list
    // view, which works as long as the view shows that model without a proxy in between. The point
    // returned is in viewport coordinates; (-1, -1) stands for an item that did not appear or did
    // not settle in time.
    auto *list = child<QListView>(dialog, "listView");
    auto *model = dialog->findChild<QFileSystemModel *>();
    QModelIndex index;
    const bool shown = QTest::qWaitFor([&] {
        index = model->index(path);
        // An index can be valid before the view has laid the item out, so the rectangle must be
        // non-empty too.
        return index.isValid() && !list->visualRect(index).isEmpty();
    });
    if (!shown)
        return QPoint(-1, -1);
    // The model goes on sorting what it gathers; wait until the item stays put.
    QRect last;
    int still = 0;
    // The index is looked up anew at each poll, since sorting moves the item to another row. The
    // counter goes back to 0 whenever the rectangle differs from the last one: a rectangle seen
    // first at one poll must be met unchanged at the next five before its centre is used for a
    // click.
    const bool settled = QTest::qWaitFor([&] {
        const QRect now = list->visualRect(model->index(path));
        still = now == last ? still + 1 : 0;
        last = now;
        return still >= 5;
    });
    return settled ? last.center() : QPoint(-1, -1);
}

// Returns false when the item never settles in the view, so that the caller's QVERIFY fails there
// and no click lands on some other item.
bool doubleClickItem(LimitedFileDialog *dialog, const QString &path)
{
    const QPoint at = itemCenter(dialog, path);
    if (at.x() < 0)
        return false;
    auto *viewport = child<QListView>(dialog, "listView")->viewport();
    // The single click comes first, as it does with a real mouse, so the item is already the
    // current one when the double click opens it.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    return true;
}

// Collects the file dialog's warnings written while it lives.
struct WarningCounter
{
    // Qt has one message handler for the whole process, so the old one is kept and put back by the
    // destructor. The list is static because the handler is a plain function without an object;
    // clearing it here means that only one counter can be in use at a time.
    WarningCounter()
    {
        messages.clear();
        previous = qInstallMessageHandler(&WarningCounter::handle);
    }
    ~WarningCounter() { qInstallMessageHandler(previous); }
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // The category may be null and is tested before it is compared. QLatin1String compares the
        // characters, where two char pointers would compare addresses. Messages of other kinds and
        // categories are dropped, and nothing is passed on to the previous handler.
        if (type == QtWarningMsg && context.category
            && QLatin1String(context.category) == QLatin1String("hx.widgets.filedialog"))
            messages.append(message);
    }
    static QStringList messages;
    QtMessageHandler previous;
};
QStringList WarningCounter::messages;

// The folder as the dialog names it, made absolute but with links left unresolved, so comparisons
// with Tree::path() are comparisons of text.
QString currentDir(const QFileDialog &dialog)
{
    return dialog.directory().absolutePath();
}

// Where the kernel puts \a path: realpath(3) for what exists; for what does
// not exist yet, where open(2) with O_CREAT makes it (removed again at once),
// which follows a dangling link as writing would. Nothing is made outside the
// test's own folder \a base. Empty when the kernel can neither open nor
// create the path.
QString kernelPlace(const QString &path, const QString &base)
{
    const QByteArray encoded = QFile::encodeName(path);
    char buffer[PATH_MAX];
    // realpath(3) follows every link and every .. in kernel order and succeeds only when the whole
    // path exists, so its answer is final for existing files and folders.
    if (::realpath(encoded.constData(), buffer))
        return QFile::decodeName(buffer);
    // Only a missing name can still be created. data/loop fails with ELOOP and data/file.txt/x
    // with ENOTDIR; both end here with an empty answer.
    if (errno != ENOENT)
        return QString();
    // The last part is split off because it alone may be missing. A path that ends in a slash has
    // no last part, and open(2) cannot create a file from it.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0 || slash == path.size() - 1)
        return QString();
    // The folder part has to exist as the kernel walks it. For data/new/../file.txt it is
    // data/new/.., which fails because new is missing, although the cleaned text would name an
    // existing file. A slash at position 0 leaves the file system root as the folder.
    if (!::realpath(QFile::encodeName(slash == 0 ? QStringLiteral("/") : path.left(slash)).constData(), buffer))
        return QString();
    const QString parent = QFile::decodeName(buffer);
    // Outside the base the place is put together from the resolved folder and the last name,
    // without making anything. For /x the folder is "/", which is replaced by an empty text so
    // that the result is /x and not //x.
    if (parent != base && !parent.startsWith(base + QLatin1Char('/')))
        return (parent == QLatin1String("/") ? QString() : parent) + QLatin1Char('/') + path.mid(slash + 1);
    // Without O_EXCL the call follows a dangling link: opening data/dangling creates
    // outside/new.txt.
    const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return QString();
    ::close(fd);
    // Resolved once more now that the file exists, which shows where it really came to lie. The
    // resolved name is the one unlinked; removing the path as given would delete the link
    // data/dangling and leave outside/new.txt behind.
    const bool found = ::realpath(encoded.constData(), buffer);
    if (found)
        ::unlink(buffer);
    return found ? QFile::decodeName(buffer) : QString();
}

// Both arguments must be resolved already, since this compares text. The character after the
// folder's name has to be a slash: database/x.txt starts with data, but a "b" follows, so it is
// not below. A folder is not below itself, because the path must be longer. For "/" the slash is
// part of the folder's own text and the check on the next character is left out. An empty folder
// holds nothing.
bool strictlyBelow(const QString &path, const QString &dir)
{
    return !dir.isEmpty() && path.size() > dir.size() && path.startsWith(dir)
           && (dir == QLatin1String("/") || path.at(dir.size()) == QLatin1Char('/'));
}

// realpath(3) of an existing folder, or empty.
QString kernelFolder(const QString &path)
{
    char buffer[PATH_MAX];
    // The empty path is turned away first, which lets pathFits() pass a second root that was not
    // given and get an empty folder back.
    if (path.isEmpty() || !::realpath(QFile::encodeName(path).constData(), buffer))
        return QString();
    // realpath(3) succeeds for files too. A root such as data/file.txt must not count as usable,
    // so anything but a folder gives an empty text.
    const QString real = QFile::decodeName(buffer);
    return QFileInfo(real).isDir() ? real : QString();
}

} // namespace

// Checks LimitedFileDialog at three levels: pathFits() alone against what the kernel does with the
// same path, the shown dialog driven by keys and clicks, and the static choosers that run a modal
// dialog. Where the confined dialog should act like Qt's, both run through the same steps and are
// compared. A test makes its own Tree, so the tables can only write %B for its base and leave it
// to the test to expand.
class tst_LimitedFileDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pathFits_data();
    void pathFits();
    void parentAndBackOpenOnlyBelowRoot();
    void backAndForwardAsQtInside_data();
    void backAndForwardAsQtInside();
    void backAndForwardNeverLeadOut_data();
    void backAndForwardNeverLeadOut();
    void completerOffersOnlyWhatFits_data();
    void completerOffersOnlyWhatFits();
    void completerFollowsAnotherProxyModel();
    void backspaceSwallowedOnlyAtRoot();
    void typedPathThroughEditAndReturn_data();
    void typedPathThroughEditAndReturn();
    void typedBeforeTheWindowIsActive_data();
    void typedBeforeTheWindowIsActive();
    void typedPathReCheckedAfterDirectoryChange();
    void waysOutBringTheDialogBack_data();
    void waysOutBringTheDialogBack();
    void rootSetWhileOutsideMovesIntoIt();
    void historyHoldsTheRoots_data();
    void historyHoldsTheRoots();
    void lookInListPrunedToRoots();
    void lookInListDisabledWithOneRoot();
    void invalidRootRefusesEveryPath_data();
    void invalidRootRefusesEveryPath();
    void secondRootListedFromTheStart();
    void saveCheckedAgainAfterReplaceQuestion_data();
    void saveCheckedAgainAfterReplaceQuestion();
    void sameRootAgainChangesNothing();
    void confinedStaticsAsQtInside_data();
    void confinedStaticsAsQtInside();
    void confinedStaticsReturnNothingOutside_data();
    void confinedStaticsReturnNothingOutside();
    void confinedStaticsWithoutFolderUseHome();
    void confinedStaticsWithoutUsableFolderShowNothing_data();
    void confinedStaticsWithoutUsableFolderShowNothing();
    void openFileNamesReturnsFirst();
    void saveFileNamePassesFilterAndOptions();

private:
    // A member, so that the settings folder lasts as long as the test object and with it through
    // all the tests.
    QTemporaryDir m_config;
};

void tst_LimitedFileDialog::initTestCase()
{
    // QFileDialog keeps its history and last folder in the user's settings,
    // which other programs running at the same time change; the comparisons
    // with Qt's dialog need a start of their own.
    QVERIFY(m_config.isValid());
    // QSettings looks for the user's settings below this folder on Linux. The variable is set here
    // because initTestCase() runs before the other tests, so no dialog of theirs has read stored
    // settings yet.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void tst_LimitedFileDialog::pathFits_data()
{
    // Two values are special: "-" as root means that setLimitedPath() is not called, while an
    // empty root is passed on as it is. An empty second root means that setLimitedPath1() is not
    // called.
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("secondRoot");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fits");

    QTest::newRow("below the root") << "%B/data"
                                    << ""
                                    << "%B/data/x" << true;
    QTest::newRow("deep below the root") << "%B/data"
                                         << ""
                                         << "%B/data/sub/inner/y" << true;
    // Fitting means lying strictly below a root. The root itself is refused, however it is
    // spelled: with a slash at the end, or as data/sub/.. further down.
    QTest::newRow("the root itself") << "%B/data"
                                     << ""
                                     << "%B/data" << false;
    QTest::newRow("the root with a trailing slash") << "%B/data"
                                                    << ""
                                                    << "%B/data/" << false;
    // The text of the root is a prefix of this path, so a comparison that does not look for the
    // separator would let it in.
    QTest::newRow("sibling sharing the prefix") << "%B/data"
                                                << ""
                                                << "%B/database/x.txt" << false;
    QTest::newRow("sibling itself") << "%B/data"
                                    << ""
                                    << "%B/database" << false;
    QTest::newRow("parent of the root") << "%B/data"
                                        << ""
                                        << "%B" << false;
    QTest::newRow("dot-dot out") << "%B/data"
                                 << ""
                                 << "%B/data/../outside/secret.txt" << false;
    QTest::newRow("dot-dot into the sibling") << "%B/data"
                                              << ""
                                              << "%B/data/../database/x.txt" << false;
    QTest::newRow("dot-dot back to the root") << "%B/data"
                                              << ""
                                              << "%B/data/sub/.." << false;
    QTest::newRow("dot-dot staying inside") << "%B/data"
                                            << ""
                                            << "%B/data/sub/../file.txt" << true;
    // The base starts with a slash, so the path reads /../..//, followed by the rest of the base.
    // The parent of "/" is "/" itself and doubled slashes count as one, which leaves data/x.
    QTest::newRow("dot-dot above the file system root") << "%B/data"
                                                        << ""
                                                        << "/../../%B/data/x" << true;
    // On Linux a backslash is part of a name, not a separator.
    QTest::newRow("backslashes name no folder") << "%B/data"
                                                << ""
                                                << "%B\\data\\sub\\file.txt" << false;
    // The link is a single entry of data named f\y. Taken for a separator, the backslash would
    // turn it into a missing y in a folder f, and the link to outside would go unseen.
    QTest::newRow("backslash name that is a link out") << "%B/data"
                                                       << ""
                                                       << "%B/data/f\\y" << false;
    QTest::newRow("file behind a backslash link out") << "%B/data"
                                                      << ""
                                                      << "%B/data/f\\y/secret.txt" << false;
    QTest::newRow("new file behind a backslash link out") << "%B/data"
                                                          << ""
                                                          << "%B/data/f\\y/new.txt" << false;
    QTest::newRow("backslash in a plain file name") << "%B/data"
                                                    << ""
                                                    << "%B/data/a\\b.txt" << true;
    // The file does not exist yet. Its folder is data and its name is c\d.txt, so a new file would
    // be made inside.
    QTest::newRow("backslash in a new file name") << "%B/data"
                                                  << ""
                                                  << "%B/data/c\\d.txt" << true;
    // A link whose target climbs out of another link's target.
    QTest::newRow("link through a link") << "%B/data"
                                         << ""
                                         << "%B/data/L" << false;
    // L points to s/.., and s points to ../outside/deep. Followed in that order, L is the parent
    // of outside/deep, that is outside, and the file is outside/secret.txt. Shortening s/.. as
    // text would give data and a wrong yes.
    QTest::newRow("file through a link through a link") << "%B/data"
                                                        << ""
                                                        << "%B/data/L/secret.txt" << false;
    QTest::newRow("new file through a link through a link") << "%B/data"
                                                            << ""
                                                            << "%B/data/L/new.txt" << false;
    QTest::newRow("relative link to a folder outside") << "%B/data"
                                                       << ""
                                                       << "%B/data/s" << false;
    // s resolves to outside/deep first, and its parent is outside. As text, s/.. would cancel out
    // and leave data/secret.txt.
    QTest::newRow("dot-dot after a relative link") << "%B/data"
                                                   << ""
                                                   << "%B/data/s/../secret.txt" << false;
    // The target sub/../sub/inner passes no link on the way, so the path comes out as
    // data/sub/inner/x.
    QTest::newRow("link with dot-dot staying inside") << "%B/data"
                                                      << ""
                                                      << "%B/data/within/x" << true;
    QTest::newRow("link loop") << "%B/data"
                               << ""
                               << "%B/data/loop" << false;
    QTest::newRow("below a link loop") << "%B/data"
                                       << ""
                                       << "%B/data/loop/x" << false;
    QTest::newRow("a file taken as a folder") << "%B/data"
                                              << ""
                                              << "%B/data/file.txt/x" << false;
    // The kernel cannot step through a folder that does not exist, even to leave it again by "..".
    // The cleaned text would be data/file.txt, which exists and lies inside, yet the path as
    // written cannot be opened.
    QTest::newRow("dot-dot after a missing folder") << "%B/data"
                                                    << ""
                                                    << "%B/data/new/../file.txt" << false;
    // There is no slash after data here, so the last part is one name, data\..\outside, and it
    // lies beside the root in the base.
    QTest::newRow("backslashes climbing out") << "%B/data"
                                              << ""
                                              << "%B/data\\..\\outside" << false;
    QTest::newRow("doubled slashes inside") << "%B/data"
                                            << ""
                                            << "%B//data//sub" << true;
    QTest::newRow("doubled slashes outside") << "%B/data"
                                             << ""
                                             << "%B//database//x.txt" << false;
    QTest::newRow("link to a folder outside") << "%B/data"
                                              << ""
                                              << "%B/data/out" << false;
    QTest::newRow("file behind a link outside") << "%B/data"
                                                << ""
                                                << "%B/data/out/secret.txt" << false;
    QTest::newRow("new file behind a link outside") << "%B/data"
                                                    << ""
                                                    << "%B/data/out/new.txt" << false;
    QTest::newRow("link to a file outside") << "%B/data"
                                            << ""
                                            << "%B/data/outfile" << false;
    // Nothing exists at the target yet, but writing to the link would create outside/new.txt, so
    // the place of the target decides.
    QTest::newRow("dangling link outside") << "%B/data"
                                           << ""
                                           << "%B/data/dangling" << false;
    QTest::newRow("link then dot-dot leaving") << "%B/data"
                                               << ""
                                               << "%B/data/out/../database/x.txt" << false;
    // out leads to outside and its parent is the base, from where data/sub is inside again. Where
    // a path ends counts, not what it passes on the way.
    QTest::newRow("link then dot-dot coming back") << "%B/data"
                                                   << ""
                                                   << "%B/data/out/../data/sub" << true;
    QTest::newRow("link inside the root") << "%B/data"
                                          << ""
                                          << "%B/data/inlink/file.txt" << true;
    // rootlink points to data. The text of the path does not begin with the root, and still the
    // file it names lies below it.
    QTest::newRow("path reaching the root through a link") << "%B/data"
                                                           << ""
                                                           << "%B/rootlink/sub" << true;
    // Refused whatever the process's current folder is; pathFits() takes absolute paths.
    QTest::newRow("relative path") << "%B/data"
                                   << ""
                                   << "data/x" << false;
    QTest::newRow("empty path") << "%B/data"
                                << ""
                                << "" << false;
    QTest::newRow("root given with a trailing slash") << "%B/data/"
                                                      << ""
                                                      << "%B/data/x" << true;
    QTest::newRow("root given with a trailing slash, itself") << "%B/data/"
                                                              << ""
                                                              << "%B/data" << false;
    QTest::newRow("root given with dot-dot") << "%B/data/sub/.."
                                             << ""
                                             << "%B/data/x" << true;
    QTest::newRow("root given with dot-dot, sibling") << "%B/data/sub/.."
                                                      << ""
                                                      << "%B/database/x.txt" << false;
    // ".." after a link climbs from the link's target, in a root as anywhere.
    QTest::newRow("root given with dot-dot after a link") << "%B/data/s/.."
                                                          << ""
                                                          << "%B/outside/secret.txt" << true;
    // The root data/s/.. resolves to outside. data/file.txt would be below the root only if s/..
    // were struck out as text, so this row and the one before it tell the two readings apart.
    QTest::newRow("root given with dot-dot after a link, not as written") << "%B/data/s/.."
                                                                          << ""
                                                                          << "%B/data/file.txt" << false;
    QTest::newRow("second root given with dot-dot after a link") << "%B/database"
                                                                 << "%B/data/s/.."
                                                                 << "%B/outside/secret.txt" << true;
    QTest::newRow("second root given with dot-dot after a link, not as written") << "%B/database"
                                                                                 << "%B/data/s/.."
                                                                                 << "%B/data/file.txt" << false;
    // The base is followed by \data without a slash, which names a missing entry beside the base
    // and so gives an unusable root.
    QTest::newRow("root given with backslashes names no folder") << "%B\\data"
                                                                 << ""
                                                                 << "%B/data/x" << false;
    QTest::newRow("root given through a link") << "%B/rootlink"
                                               << ""
                                               << "%B/data/x" << true;
    QTest::newRow("below the second root") << "%B/data"
                                           << "%B/database"
                                           << "%B/database/x.txt" << true;
    QTest::newRow("the second root itself") << "%B/data"
                                            << "%B/database"
                                            << "%B/database" << false;
    QTest::newRow("outside both roots") << "%B/data"
                                        << "%B/database"
                                        << "%B/outside/secret.txt" << false;
    // A second root that is missing opens nothing, not even its own place, and leaves the main
    // root in force.
    QTest::newRow("missing second root is ignored") << "%B/data"
                                                    << "%B/nowhere"
                                                    << "%B/nowhere/x" << false;
    // The one root whose text ends in its own separator. A check that asks for a slash after the
    // root would look for //x and refuse everything.
    QTest::newRow("file system root") << "/"
                                      << ""
                                      << "/x" << true;
    QTest::newRow("file system root itself") << "/"
                                             << ""
                                             << "/" << false;
    // Without a call of setLimitedPath() the dialog is not confined. The rows below show that this
    // differs from a call with an unusable root.
    QTest::newRow("root never set: anything") << "-"
                                              << ""
                                              << "%B/outside/secret.txt" << true;
    // An unusable root refuses everything rather than lifting the confinement.
    QTest::newRow("empty root: nothing") << ""
                                         << ""
                                         << "%B/outside/secret.txt" << false;
    QTest::newRow("missing root: nothing") << "%B/nowhere"
                                           << ""
                                           << "%B/outside/secret.txt" << false;
    QTest::newRow("missing root: not even below it") << "%B/nowhere"
                                                     << ""
                                                     << "%B/nowhere/x" << false;
    QTest::newRow("root that is a file: nothing") << "%B/data/file.txt"
                                                  << ""
                                                  << "%B/data/file.txt/x" << false;
    // A usable second root does not make up for a main root that is not usable: the refusal covers
    // both.
    QTest::newRow("missing root, usable second root") << "%B/nowhere"
                                                      << "%B/database"
                                                      << "%B/database/x.txt" << false;
}

void tst_LimitedFileDialog::pathFits()
{
    QFETCH(QString, root);
    QFETCH(QString, secondRoot);
    QFETCH(QString, path);
    QFETCH(bool, fits);

    Tree tree;
    root = tree.expand(root);
    secondRoot = tree.expand(secondRoot);
    path = tree.expand(path);
    LimitedFileDialog dialog;
    // The second root is given before the main one, here as in the other tests that use two.
    if (!secondRoot.isEmpty())
        dialog.setLimitedPath1(secondRoot);
    if (root != QLatin1String("-")) {
        // The warning has to be announced before the call that writes it. The same kernelFolder()
        // that judges the root below decides here whether one is due, and the test fails if it
        // does not come.
        if (kernelFolder(root).isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("every path is refused")));
        dialog.setLimitedPath(root);
    }

    // The table's answer must be the kernel's: where a usable root is set,
    // a path fits exactly when the kernel opens or creates it below a root.
    const QString realRoot = kernelFolder(root);
    // The kernel has no say in three cases: an unusable root, where refusing is the dialog's own
    // rule; a relative path, which the kernel would resolve from the current folder; and an empty
    // path.
    if (!realRoot.isEmpty() && !QDir::isRelativePath(path) && !path.isEmpty()) {
        const QString place = kernelPlace(path, tree.base);
        // A second root that is empty or missing gives an empty folder, for which strictlyBelow()
        // is false, so the main root alone decides then.
        const bool kernelFits = strictlyBelow(place, realRoot) || strictlyBelow(place, kernelFolder(secondRoot));
        QVERIFY2(kernelFits == fits, qPrintable(QStringLiteral("the kernel puts it at \"%1\"").arg(place)));
    }
    // Asked after the kernel. The trial file kernelPlace() may create is gone again by now, so the
    // dialog sees the tree as the table describes it.
    QCOMPARE(dialog.pathFits(path), fits);
}

void tst_LimitedFileDialog::parentAndBackOpenOnlyBelowRoot()
{
    Tree tree;
    auto dialog = dialogAtRoot(tree);
    auto *up = child<QToolButton>(dialog.get(), "toParentButton");
    auto *back = child<QToolButton>(dialog.get(), "backButton");
    QVERIFY(!up->isEnabled());
    QVERIFY(!back->isEnabled());

    // Going into sub is the first change of folder. From here there is a parent to go up to, the
    // root, and a place to go back to.
    QVERIFY(doubleClickItem(dialog.get(), tree.path("data/sub")));
    QTRY_COMPARE(currentDir(*dialog), tree.path("data/sub"));
    QVERIFY(up->isEnabled());
    QVERIFY(back->isEnabled());

    QTest::mouseClick(back, Qt::LeftButton);
    QTRY_COMPARE(currentDir(*dialog), tree.path("data"));
    QVERIFY(!up->isEnabled());
    QVERIFY(!back->isEnabled());

    // After going back to the root, sub is still ahead in the history, and forward is allowed
    // because it lies inside.
    QTest::mouseClick(child<QToolButton>(dialog.get(), "forwardButton"), Qt::LeftButton);
    QTRY_COMPARE(currentDir(*dialog), tree.path("data/sub"));
    QVERIFY(up->isEnabled());
    QVERIFY(back->isEnabled());

    // Up at the root's child leads to the root; back then leads to the
    // child again, which lies inside.
    QTest::mouseClick(up, Qt::LeftButton);
    QTRY_COMPARE(currentDir(*dialog), tree.path("data"));
    QVERIFY(!up->isEnabled());
    QVERIFY(back->isEnabled());
}

namespace {

// The file dialog's own of Qt's kind or ours, at \a start.
std::unique_ptr<QFileDialog> fileDialog(bool limited, const Tree &tree, const QString &start)
{
    // The confined dialog is built through a pointer of its own type, because setLimitedPath() is
    // not part of QFileDialog, and handed over to the common pointer afterwards. Qt's dialog must
    // not be the native one: walk() clicks on child widgets that only the widget-based dialog has.
    std::unique_ptr<QFileDialog> dialog;
    if (limited) {
        auto *own = new LimitedFileDialog(nullptr, QStringLiteral("Pick"), start);
        own->setLimitedPath(tree.path("data"));
        dialog.reset(own);
    } else {
        dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Pick"), start);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
    }
    dialog->show();
    return dialog;
}

// Runs a script of steps, "b" back, "f" forward, "u" up, anything else a
// folder below the base to go to, and writes down after each step where the
// dialog is and whether back and forward are enabled.
QStringList walk(QFileDialog *dialog, const Tree &tree, const QStringList &steps)
{
    auto *back = child<QToolButton>(dialog, "backButton");
    auto *forward = child<QToolButton>(dialog, "forwardButton");
    // Gives one line of text for a moment of the dialog, such as "data/sub back 1 forward 0". The
    // folder is written relative to the base, which makes the lines of two dialogs comparable and
    // fit for a table.
    const auto state = [&] {
        return QStringLiteral("%1 back %2 forward %3")
            .arg(QDir(tree.base).relativeFilePath(currentDir(*dialog)))
            .arg(back->isEnabled())
            .arg(forward->isEnabled());
    };
    // The state before the first step is recorded too, so n steps give n + 1 lines. With no steps
    // at all the result is still the starting state.
    QStringList seen{state()};
    for (const QString &step : steps) {
        if (step == QLatin1String("b"))
            QTest::mouseClick(back, Qt::LeftButton);
        else if (step == QLatin1String("f"))
            QTest::mouseClick(forward, Qt::LeftButton);
        else if (step == QLatin1String("u"))
            QTest::mouseClick(child<QToolButton>(dialog, "toParentButton"), Qt::LeftButton);
        else
            dialog->setDirectory(tree.path(step));
        // Lets the dialog handle what the step has queued before the folder and the buttons are
        // read.
        QCoreApplication::processEvents();
        seen.append(step + QLatin1String(": ") + state());
    }
    return seen;
}

} // namespace

void tst_LimitedFileDialog::backAndForwardAsQtInside_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("steps");

    // Nothing to go back to at the start of the history, wherever it starts.
    QTest::newRow("back to the start below the root") << "data/sub" << QStringList{"data/sub/inner", "b", "f", "b"};
    // The places visited are data, data/sub and data/sub/inner. The two steps back lead to
    // data/sub and then to data, where the history starts.
    QTest::newRow("back to the start at the root") << "data" << QStringList{"data/sub", "data/sub/inner", "b", "b"};
    // Going up adds places to the history like any other move: inner, sub, data. Back then returns
    // to sub and to inner, and forward leads to sub and data again.
    QTest::newRow("up then back and forward") << "data/sub/inner" << QStringList{"u", "u", "b", "b", "f", "f"};
    // After data/sub and back, going to data/sub/inner drops data/sub from the way forward. Back
    // from there leads to data and not to data/sub.
    QTest::newRow("a new place ends the way forward")
        << "data" << QStringList{"data/sub", "b", "data/sub/inner", "b"};
}

void tst_LimitedFileDialog::backAndForwardAsQtInside()
{
    QFETCH(QString, start);
    QFETCH(QStringList, steps);

    Tree tree;
    auto qt = fileDialog(false, tree, tree.path(start));
    // Qt's own dialog supplies the expected lines at run time, so the table holds steps only and
    // no assumption about how Qt keeps its history.
    const QStringList expected = walk(qt.get(), tree, steps);
    auto ours = fileDialog(true, tree, tree.path(start));
    QCOMPARE(walk(ours.get(), tree, steps), expected);
}

void tst_LimitedFileDialog::backAndForwardNeverLeadOut_data()
{
    // "before" is walked while the dialog is still free, "steps" after the root is set. The first
    // expected line is the state right after setting the root, before any step.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    // The history recorded before the root was set leads out of it.
    QTest::newRow("back into the earlier history")
        << "outside" << QStringList{"data"} << QStringList{"data/sub", "b"}
        << QStringList{"data back 0 forward 0", "data/sub: data/sub back 1 forward 0", "b: data back 0 forward 1"};
    // The dialog goes from data to outside and back, so outside lies ahead in its history. Setting
    // the root takes that way forward, and a later visit to data/sub starts a new history from
    // data.
    QTest::newRow("forward into the earlier history")
        << "data" << QStringList{"outside", "b"} << QStringList{"data/sub", "b"}
        << QStringList{"data back 0 forward 0", "data/sub: data/sub back 1 forward 0", "b: data back 0 forward 1"};
    // The history is data/sub, data, outside with the dialog at data. The entry behind lies inside
    // and keeps the back button enabled; the one ahead lies outside and disables forward.
    QTest::newRow("forward out with a way back inside")
        << "data/sub" << QStringList{"data", "outside", "b"} << QStringList{} << QStringList{"data back 1 forward 0"};
}

void tst_LimitedFileDialog::backAndForwardNeverLeadOut()
{
    QFETCH(QString, start);
    QFETCH(QStringList, before);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    Tree tree;
    auto dialog = std::make_unique<LimitedFileDialog>(nullptr, QStringLiteral("Pick"), tree.path(start));
    dialog->show();
    walk(dialog.get(), tree, before);
    // Qt's own dialog would go out from here: one of its buttons is enabled.
    QVERIFY(child<QToolButton>(dialog.get(), "backButton")->isEnabled()
            || child<QToolButton>(dialog.get(), "forwardButton")->isEnabled());
    // Set only now, with the dialog shown and its history filled, since the test is about entries
    // recorded earlier. The dialog stands at data by then in each row, so the root does not have
    // to move it.
    dialog->setLimitedPath(tree.path("data"));
    QCOMPARE(walk(dialog.get(), tree, steps), expected);
}

namespace {

// What the file-name edit's completer offers once \a typed is in the edit,
// sorted; waits until \a settled accepts it and then a little longer, since
// the dialog's model gathers a folder's entries in the background.
QStringList completions(QFileDialog *dialog, const QString &typed,
                        const std::function<bool(const QStringList &)> &settled)
{
    // The text is typed key by key because a QLineEdit starts its completer on typing and not on
    // setText(). The edit needs the focus for that, so callers wait for an active window first.
    auto *edit = child<QLineEdit>(dialog, "fileNameEdit");
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, typed);
    const auto offered = [edit] {
        QStringList names;
        // completionModel() holds the matches for the present text and not the whole folder. Its
        // order may follow the order in which entries arrive, hence the sorting.
        QAbstractItemModel *model = edit->completer()->completionModel();
        for (int row = 0; row < model->rowCount(); ++row)
            names.append(model->index(row, 0).data().toString());
        names.sort();
        return names;
    };
    (void)QTest::qWaitFor([&] { return settled(offered()); });
    // An entry that must not be offered could still arrive after the list first looks right. The
    // pause gives it the time to show up and fail the comparison.
    QTest::qWait(200);
    return offered();
}

} // namespace

void tst_LimitedFileDialog::completerOffersOnlyWhatFits_data()
{
    // asQt says that Qt's dialog offers exactly the same names. Where it is false, Qt's list must
    // be longer, which proves that there was something for the confined dialog to leave out.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<bool>("asQt");

    // Inside, where nothing leads out, the same as Qt's dialog.
    QTest::newRow("names inside") << "a" << QStringList{"a.txt", "a\\b.txt"} << true;
    // The slash makes the completer look into sub, so both of its entries are listed.
    QTest::newRow("a sub-folder") << "sub/" << QStringList{"file.txt", "inner"} << true;
    QTest::newRow("a link inside") << "i" << QStringList{"inlink"} << true;
    QTest::newRow("a link with dot-dot staying inside") << "w" << QStringList{"within"} << true;
    // Qt's dialog offers more here: what leads out.
    QTest::newRow("links out beside a file") << "f" << QStringList{"file.txt"} << false;
    // out and outfile are the entries that start with "o", and both lead to the outside folder.
    QTest::newRow("links out only") << "o" << QStringList{} << false;
    // Two entries start with "s": the link s to outside/deep and the folder sub. Only the folder
    // stays.
    QTest::newRow("a relative link out beside a folder") << "%B/data/s" << QStringList{"sub"} << false;
    QTest::newRow("below a link out") << "out/" << QStringList{} << false;
    // A link to the root leads inside.
    QTest::newRow("the root's siblings") << "../" << QStringList{"data", "rootlink"} << false;
    // data and database both match. The root itself is offered here, although pathFits() refuses
    // it, because it is the way into the allowed folders.
    QTest::newRow("a sibling sharing the prefix") << "%B/da" << QStringList{"data"} << false;
    QTest::newRow("another folder") << "/etc/pa" << QStringList{} << false;
    // From the file system root only the way down to the root. QCompleter
    // lists "/" itself too over any model other than QFileSystemModel
    // (Qt's dialog with a proxy model of its own does the same).
    QTest::newRow("the file system root") << "/" << QStringList{"/", "%first"} << false;
}

void tst_LimitedFileDialog::completerOffersOnlyWhatFits()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, offered);
    QFETCH(bool, asQt);

    Tree tree;
    typed = tree.expand(typed);
    // The leading slash makes section 0 empty, so section 1 is the topmost folder of the base: for
    // a base of /tmp/abc it is tmp.
    offered.replaceInStrings(QStringLiteral("%first"), tree.base.section(QLatin1Char('/'), 1, 1));

    auto qt = fileDialog(false, tree, tree.path("data"));
    QVERIFY(QTest::qWaitForWindowActive(qt.get()));
    // For rows that differ from Qt, any list longer than ours ends the wait; its exact content
    // depends on the system, as with the names in /etc.
    const QStringList qtOffers = completions(qt.get(), typed, [&](const QStringList &names) {
        return asQt ? names == offered : names.size() > offered.size();
    });
    if (asQt) {
        QCOMPARE(qtOffers, offered);
    } else {
        // Qt's dialog offers what ours must not, besides what both offer.
        QVERIFY2(qtOffers.size() > offered.size(), qPrintable(qtOffers.join(QLatin1Char('|'))));
        // Each name we offer must be among Qt's too, so the filter only takes away. The one
        // exception is a name equal to the typed text, which covers the "/" in the last row.
        for (const QString &name : qAsConst(offered))
            QVERIFY2(name == typed || qtOffers.contains(name), qPrintable(qtOffers.join(QLatin1Char('|'))));
    }

    auto ours = fileDialog(true, tree, tree.path("data"));
    QVERIFY(QTest::qWaitForWindowActive(ours.get()));
    const QStringList ourOffers = completions(ours.get(), typed,
                                              [&](const QStringList &names) { return names == offered; });
    QCOMPARE(ourOffers.join(QLatin1Char('|')), offered.join(QLatin1Char('|')));
}

void tst_LimitedFileDialog::completerFollowsAnotherProxyModel()
{
    // The application's proxy model takes the completer's place; the filter
    // stands in front of it again.
    Tree tree;
    auto dialog = std::make_unique<LimitedFileDialog>(nullptr, QStringLiteral("Pick"), tree.path("data"));
    dialog->setLimitedPath(tree.path("data"));
    // Set after the root, so that the dialog has to rebuild what its completer works on. The
    // dialog becomes the owner of the proxy model.
    dialog->setProxyModel(new QSortFilterProxyModel);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    // f\y starts with "f" as well, but it is a link to the outside folder. If the proxy had pushed
    // the filter aside, it would be offered too.
    const QStringList offered{"file.txt"};
    QCOMPARE(
        completions(dialog.get(), QStringLiteral("f"), [&](const QStringList &names) { return names == offered; }),
        offered);
}

void tst_LimitedFileDialog::backspaceSwallowedOnlyAtRoot()
{
    Tree tree;
    auto dialog = dialogAtRoot(tree);
    // One level below the root, the first Backspace has somewhere to go. The second one meets the
    // root.
    dialog->setDirectory(tree.path("data/sub"));
    auto *list = child<QListView>(dialog.get(), "listView");
    list->setFocus();

    QTest::keyClick(list, Qt::Key_Backspace);
    QTRY_COMPARE(currentDir(*dialog), tree.path("data"));

    QTest::keyClick(list, Qt::Key_Backspace);
    // The folder is expected to stay the same, and a QTRY_COMPARE would succeed at once without
    // giving a wrong move the time to happen.
    QTest::qWait(50);
    QCOMPARE(currentDir(*dialog), tree.path("data"));
}

void tst_LimitedFileDialog::typedPathThroughEditAndReturn_data()
{
    // The two results together describe three outcomes: accepted; refused with the folder
    // unchanged, for paths that lead out; and not accepted but moved to another folder, for the
    // name of a folder inside.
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
    // "." names data, the root, which does not lie below itself.
    QTest::newRow("the root itself") << "." << false << "data";
    QTest::newRow("file through a linked folder") << "out/secret.txt" << false << "data";
    QTest::newRow("linked folder") << "out" << false << "data";
    QTest::newRow("linked file") << "outfile" << false << "data";
    QTest::newRow("link then dot-dot") << "out/../database/x.txt" << false << "data";
    QTest::newRow("file through a link through a link") << "L/secret.txt" << false << "data";
    QTest::newRow("dot-dot after a relative link") << "s/../secret.txt" << false << "data";
    QTest::newRow("file behind a backslash link") << "f\\y/secret.txt" << false << "data";
    // One name outside is enough to refuse the whole list, even though file.txt alone would be
    // accepted.
    QTest::newRow("quoted list with one name outside") << "\"file.txt\" \"../outside/secret.txt\"" << false << "data";
    // Qt's file dialog expands a leading tilde to the home folder, which lies outside the test's
    // root.
    QTest::newRow("home folder") << "~" << false << "data";
    // The same key must still work for paths inside.
    QTest::newRow("file inside") << "file.txt" << true << "data";
    QTest::newRow("file in a sub-folder") << "sub/file.txt" << true << "data";
    QTest::newRow("file through a link inside") << "inlink/file.txt" << true << "data";
    QTest::newRow("file with a backslash in its name") << "a\\b.txt" << true << "data";
    QTest::newRow("quoted list inside") << "\"a.txt\" \"b.txt\"" << true << "data";
    // Return on a folder opens it when files are to be chosen, so nothing is accepted and the
    // dialog moves on to sub.
    QTest::newRow("folder inside") << "sub" << false << "data/sub";
}

void tst_LimitedFileDialog::typedPathThroughEditAndReturn()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, directoryAfter);

    Tree tree;
    // ExistingFiles is needed for the rows with several quoted names; the other rows work in it as
    // well.
    auto dialog = dialogAtRoot(tree, QFileDialog::ExistingFiles);
    // Keys reach an edit with focus only in an active window (Qt 6 activates a
    // shown window later); typedBeforeTheWindowIsActive() covers the other case.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QSignalSpy acceptedSpy(dialog.get(), &QDialog::accepted);
    auto *edit = child<QLineEdit>(dialog.get(), "fileNameEdit");
    edit->setFocus();
    // The quoted rows contain no %B, so they go to the clipboard without being expanded.
    if (typed.contains(QLatin1Char('"'))) {
        // Typed key by key, the file dialog's own completion rewrites a list
        // of names as soon as one of them matches a file; a pasted list stays.
        QApplication::clipboard()->setText(typed);
        QTest::keySequence(edit, QKeySequence::Paste);
    } else {
        QTest::keyClicks(edit, tree.expand(typed));
    }
    // Makes sure that the keys arrived and that completion did not change them; otherwise the row
    // would test some other path.
    if (!typed.contains(QLatin1Char('"')))
        QCOMPARE(edit->text(), tree.expand(typed));

    // Worked out from the other two columns. The row "sub" is not accepted either, but it moves
    // the dialog, so its button has to be enabled.
    const bool leadsOut = !accepted && directoryAfter == QLatin1String("data");
    QCOMPARE(acceptButton(dialog.get())->isEnabled(), !leadsOut);

    // Should the dialog accept a name it cannot open, it asks in a modal box;
    // close it so that the test fails instead of waiting.
    QTimer::singleShot(500, [&dialog] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != dialog.get())
            modal->close();
    });
    // Return is pressed even when the button is disabled, because the key could reach the dialog
    // by another way than the button.
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::qWait(20);
    QCOMPARE(acceptedSpy.count(), accepted ? 1 : 0);
    QCOMPARE(dialog->isVisible(), !accepted);
    QTRY_COMPARE(currentDir(*dialog), tree.path(directoryAfter));
    if (accepted) {
        // The names are compared as text, since a file chosen through inlink is reported as
        // data/inlink/file.txt and not by its resolved place. The slash in the prefix keeps
        // database out.
        for (const QString &file : dialog->selectedFiles())
            QVERIFY2(file.startsWith(tree.path("data/")), qPrintable(file));
    }
}

// Typed into a file dialog whose window is not active yet, the edit has no
// focus, and Qt 6's dialog puts the names of what its completion selected on
// the way into the edit: "../outside/secret.txt" then reads "secret.txt" while
// the dialog would hand out the file outside. What it would hand out decides.
void tst_LimitedFileDialog::typedBeforeTheWindowIsActive_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("relative climb") << "../outside/secret.txt";
    QTest::newRow("relative climb from a sub-folder") << "sub/../../outside/secret.txt";
    QTest::newRow("absolute with dot-dot") << "%B/data/../outside/secret.txt";
    QTest::newRow("doubled slashes") << "%B//outside//secret.txt";
    QTest::newRow("sibling sharing the prefix") << "../database/x.txt";
    QTest::newRow("file through a linked folder") << "out/secret.txt";
}

void tst_LimitedFileDialog::typedBeforeTheWindowIsActive()
{
    QFETCH(QString, typed);

    Tree tree;
    // Unlike in the test before, nothing waits for the window to become active here; a wait would
    // remove the very state this test is about.
    auto dialog = dialogAtRoot(tree, QFileDialog::ExistingFiles);
    QSignalSpy acceptedSpy(dialog.get(), &QDialog::accepted);
    auto *edit = child<QLineEdit>(dialog.get(), "fileNameEdit");
    QTest::keyClicks(edit, tree.expand(typed));

    // The message shows the text in the edit, which may no longer be what was typed.
    QVERIFY2(!acceptButton(dialog.get())->isEnabled(), qPrintable(edit->text()));
    QTest::keyClick(edit, Qt::Key_Return);
    // accept() is protected in QFileDialog and public in QDialog, hence the cast. The call is
    // virtual and still reaches the confined dialog's own version.
    static_cast<QDialog *>(dialog.get())->accept(); // what a click would do, were the button enabled
    QTest::qWait(20);
    QCOMPARE(acceptedSpy.count(), 0);
    QVERIFY(dialog->isVisible());
    QTRY_COMPARE(currentDir(*dialog), tree.path("data"));
}

void tst_LimitedFileDialog::typedPathReCheckedAfterDirectoryChange()
{
    Tree tree;
    auto dialog = dialogAtRoot(tree);
    dialog->setDirectory(tree.path("data/sub"));
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    auto *edit = child<QLineEdit>(dialog.get(), "fileNameEdit");
    edit->setFocus();
    // Seen from data/sub this is data/file.txt, which lies inside. Seen from data it is a file in
    // the base, outside the root.
    QTest::keyClicks(edit, QStringLiteral("../file.txt"));
    QVERIFY(acceptButton(dialog.get())->isEnabled());

    // The same text now climbs out of the root.
    QTest::mouseClick(child<QToolButton>(dialog.get(), "toParentButton"), Qt::LeftButton);
    QTRY_COMPARE(currentDir(*dialog), tree.path("data"));
    // The text has not been touched since, so the button below can only have been disabled by a
    // check that followed the change of folder.
    QCOMPARE(edit->text(), QStringLiteral("../file.txt"));
    QVERIFY(!acceptButton(dialog.get())->isEnabled());
}

void tst_LimitedFileDialog::waysOutBringTheDialogBack_data()
{
    // Either "alt-left" for the key, or "open " followed by the name of an entry in data that is
    // to be double-clicked.
    QTest::addColumn<QString>("way");

    QTest::newRow("back key into the earlier history") << "alt-left";
    QTest::newRow("opening a link to a folder outside") << "open out";
    QTest::newRow("opening a link to a file outside") << "open outfile";
    QTest::newRow("opening a link through a link") << "open L";
    QTest::newRow("opening a relative link outside") << "open s";
    QTest::newRow("opening a backslash link outside") << "open f\\y";
}

void tst_LimitedFileDialog::waysOutBringTheDialogBack()
{
    QFETCH(QString, way);

    Tree tree;
    // The dialog visits the outside before the root is set, so its back
    // history leads there.
    LimitedFileDialog dialog(nullptr, QStringLiteral("Pick"), tree.path("outside"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The history is now outside, data. Alt+Left would lead back to outside.
    dialog.setDirectory(tree.path("data"));
    dialog.setLimitedPath(tree.path("data"));
    dialog.show();
    QSignalSpy acceptedSpy(&dialog, &QDialog::accepted);
    // Records each folder the model is pointed at, so that a short trip out is seen even when the
    // dialog has returned by the time the test looks. It is created after the root is set and does
    // not record the earlier visit to outside.
    QSignalSpy shown(dialog.findChild<QFileSystemModel *>(), &QFileSystemModel::rootPathChanged);
    auto *list = child<QListView>(&dialog, "listView");
    list->setFocus();

    // The name of the entry starts at position 5, after "open ", so "open f\y" opens data/f\y.
    const bool opensItem = way.startsWith(QLatin1String("open "));
    if (opensItem)
        QVERIFY(doubleClickItem(&dialog, tree.path(QStringLiteral("data/") + way.mid(5))));
    else
        QTest::keyClick(list, Qt::Key_Left, Qt::AltModifier);

    // Leaves time for a move out and the return. Without the pause the next line could succeed
    // before the dialog has moved at all.
    QTest::qWait(100);
    QTRY_COMPARE(currentDir(dialog), tree.path("data"));
    QCOMPARE(acceptedSpy.count(), 0);
    QVERIFY(dialog.isVisible());
    // A listed item that leads out is not opened at all, not even for a moment.
    if (opensItem) {
        for (const QList<QVariant> &change : qAsConst(shown)) {
            // The recorded folder is resolved first: data/out begins with data as text, but its
            // place is outside. An unresolvable folder gives an empty place and fails as well.
            const QString place = kernelPlace(change.at(0).toString(), tree.base);
            QVERIFY2(place.startsWith(tree.path("data")), qPrintable(place));
        }
    }
}

void tst_LimitedFileDialog::rootSetWhileOutsideMovesIntoIt()
{
    Tree tree;
    LimitedFileDialog dialog(nullptr, QStringLiteral("Pick"), tree.path("database"));
    dialog.show();
    dialog.setLimitedPath(tree.path("data"));
    // Compared without waiting: the dialog must already be in the root when setLimitedPath()
    // returns.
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
    // Both entries lie outside data. database becomes acceptable only in the row where it is the
    // second root, and there it has to appear as a root and not as a left-over entry.
    dialog.setHistory({tree.path("outside"), tree.path("database")});
    if (second)
        dialog.setLimitedPath1(tree.path("database"));
    dialog.setLimitedPath(tree.path("data"));
    dialog.show();

    // The order matters for the comparison: the main root comes first, although the second one was
    // set before it.
    QStringList roots{tree.path("data")};
    if (second)
        roots.append(tree.path("database"));

    // QFileDialog::history() lists the current directory after the stored history.
    QVERIFY(doubleClickItem(&dialog, tree.path("data/sub")));
    QTRY_COMPARE(currentDir(dialog), tree.path("data/sub"));
    QCOMPARE(dialog.history(), roots + QStringList{tree.path("data/sub")});

    QTest::mouseClick(child<QToolButton>(&dialog, "backButton"), Qt::LeftButton);
    QTRY_COMPARE(currentDir(dialog), tree.path("data"));
    // At data the current folder is one of the roots already and is not listed a second time.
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
    // With two roots the list has a choice to offer and stays enabled. The sidebar is disabled all
    // the same.
    QVERIFY(combo->isEnabled());
    QVERIFY(!child<QWidget>(&dialog, "sidebar")->isEnabled());
    QVERIFY(doubleClickItem(&dialog, tree.path("data/sub")));
    QTRY_COMPARE(currentDir(dialog), tree.path("data/sub"));

    // Qt's dialog fills this list when it opens, so the rows are read while the popup is up.
    combo->showPopup();
    QTest::qWait(20);
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries.append(QDir::fromNativeSeparators(combo->itemText(i)));
    combo->hidePopup();
    // Repeated rows and their order do not matter here, only which places are offered. outside
    // from the old history must be gone, and so must the parents of the current folder.
    entries.removeDuplicates();
    entries.sort();
    QCOMPARE(entries, QStringList({tree.path("data"), tree.path("database")}));
}

void tst_LimitedFileDialog::lookInListDisabledWithOneRoot()
{
    Tree tree;
    auto dialog = dialogAtRoot(tree);
    // The list would hold nothing but the one root, so it is switched off together with the
    // sidebar.
    QVERIFY(!child<QWidget>(dialog.get(), "lookInCombo")->isEnabled());
    QVERIFY(!child<QWidget>(dialog.get(), "sidebar")->isEnabled());
}

void tst_LimitedFileDialog::invalidRootRefusesEveryPath_data()
{
    QTest::addColumn<QString>("root");
    QTest::newRow("missing folder") << "%B/nowhere";
    QTest::newRow("empty") << "";
    QTest::newRow("a file") << "%B/data/file.txt";
}

void tst_LimitedFileDialog::invalidRootRefusesEveryPath()
{
    QFETCH(QString, root);

    Tree tree;
    // The dialog starts with a usable root, data. The bad root set afterwards must replace it; if
    // the old one stayed in force, data/file.txt and data/sub below would still fit.
    auto dialog = dialogAtRoot(tree);
    // Created after the dialog, so that it collects only what the bad root and the checks after it
    // write.
    WarningCounter warnings;
    dialog->setLimitedPath(tree.expand(root));
    QCOMPARE(dialog->getLimitedPath(), QString());
    QVERIFY(!child<QWidget>(dialog.get(), "sidebar")->isEnabled());
    QVERIFY(!child<QWidget>(dialog.get(), "lookInCombo")->isEnabled());
    QVERIFY(!child<QToolButton>(dialog.get(), "toParentButton")->isEnabled());
    for (const char *path : {"outside/secret.txt", "data/file.txt", "data/sub", "nowhere/x"})
        QVERIFY2(!dialog->pathFits(tree.path(QLatin1String(path))), path);

    auto *list = child<QListView>(dialog.get(), "listView");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Backspace);
    QTest::qWait(50);
    QCOMPARE(currentDir(*dialog), tree.path("data"));

    // Nothing can be chosen, not even inside the folder the dialog shows.
    QSignalSpy acceptedSpy(dialog.get(), &QDialog::accepted);
    auto *edit = child<QLineEdit>(dialog.get(), "fileNameEdit");
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("file.txt"));
    QVERIFY(!acceptButton(dialog.get())->isEnabled());
    QTest::keyClick(edit, Qt::Key_Return);
    // Calls the slot by name, past the disabled button and the key, and so tests the refusal
    // inside accept() itself.
    QMetaObject::invokeMethod(dialog.get(), "accept");
    QCOMPARE(acceptedSpy.count(), 0);
    QVERIFY(dialog->isVisible());
    // Said once, when the root was given, not on every check.
    QVERIFY2(warnings.messages.size() == 1, qPrintable(warnings.messages.join(QLatin1Char('\n'))));
    QVERIFY(warnings.messages.constFirst().contains(QLatin1String("every path is refused")));
}

void tst_LimitedFileDialog::secondRootListedFromTheStart()
{
    Tree tree;
    LimitedFileDialog dialog(nullptr, QStringLiteral("Pick"), tree.path("data"));
    // The folder shown is the main root from the beginning, so the second root gets into the list
    // only if setting the roots puts it there.
    dialog.setLimitedPath1(tree.path("database"));
    dialog.setLimitedPath(tree.path("data"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *combo = child<QComboBox>(&dialog, "lookInCombo");

    // No directory change yet: the second root is already offered.
    combo->showPopup();
    QTest::qWait(20);
    QStringList entries;
    for (int i = 0; i < combo->count(); ++i)
        entries.append(QDir::fromNativeSeparators(combo->itemText(i)));
    combo->hidePopup();
    QVERIFY2(entries.contains(tree.path("database")), qPrintable(entries.join(QLatin1Char('|'))));
}

void tst_LimitedFileDialog::saveCheckedAgainAfterReplaceQuestion_data()
{
    QTest::addColumn<bool>("swap");
    QTest::newRow("folder unchanged") << false;
    QTest::newRow("folder swapped for a link out while asking") << true;
}

void tst_LimitedFileDialog::saveCheckedAgainAfterReplaceQuestion()
{
    QFETCH(bool, swap);

    // The same save on Qt's own dialog and on ours: without a swap both
    // announce the file alike; with a swap only Qt's writes through the link.
    QVector<qsizetype> qtCounts;
    // Qt's dialog has to run first, because its counts are what the confined dialog is compared
    // with in the second round. Each round has a Tree of its own, since the swap changes the
    // folders.
    for (const bool limited : {false, true}) {
        Tree tree;
        QDir(tree.base).mkpath(QStringLiteral("data/keep"));
        // The file must exist already, or the dialog would have no reason to ask about replacing
        // it. Its twin in outside gives the swapped path an existing target as well.
        QFile(tree.path("data/keep/file.txt")).open(QIODevice::WriteOnly);
        QFile(tree.path("outside/file.txt")).open(QIODevice::WriteOnly);

        std::unique_ptr<QFileDialog> dialog;
        if (limited) {
            auto *own = new LimitedFileDialog(nullptr, QStringLiteral("Save"), tree.path("data/keep"));
            own->setLimitedPath(tree.path("data"));
            dialog.reset(own);
        } else {
            dialog = std::make_unique<QFileDialog>(nullptr, QStringLiteral("Save"), tree.path("data/keep"));
            dialog->setOption(QFileDialog::DontUseNativeDialog);
        }
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QSignalSpy accepted(dialog.get(), &QDialog::accepted);
        QSignalSpy fileSelected(dialog.get(), &QFileDialog::fileSelected);
        QSignalSpy filesSelected(dialog.get(), &QFileDialog::filesSelected);
        QSignalSpy urlSelected(dialog.get(), &QFileDialog::urlSelected);
        QSignalSpy urlsSelected(dialog.get(), &QFileDialog::urlsSelected);

        bool asked = false;
        // Set up before the click, which does not return while the question is open: the timer's
        // function runs inside the event loops started meanwhile, waits for the box and answers
        // it.
        QTimer::singleShot(0, [&] {
            QMessageBox *box = nullptr;
            asked = QTest::qWaitFor([&] {
                box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                return box && box->isVisible();
            });
            if (!asked)
                return;
            // The name passed the check when data/keep was a real folder. During the question that
            // folder is moved away and a link to outside takes its place, so the same text
            // data/keep/file.txt now means outside/file.txt.
            if (swap) {
                QDir(tree.base).rename(QStringLiteral("data/keep"), QStringLiteral("data/kept"));
                ::symlink("../outside", QFile::encodeName(tree.path("data/keep")).constData());
            }
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        });
        auto *edit = child<QLineEdit>(dialog.get(), "fileNameEdit");
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("file.txt"));
        QTest::mouseClick(acceptButton(dialog.get()), Qt::LeftButton);
        QVERIFY(asked);

        // Five signals can announce the result, and callers may listen to any of them, so a
        // refusal has to silence them all.
        const QVector<qsizetype> counts{accepted.count(), fileSelected.count(), filesSelected.count(),
                                        urlSelected.count(), urlsSelected.count()};
        if (!limited) {
            // What Qt's own dialog announces for a replaced file.
            QCOMPARE(accepted.count(), 1);
            QCOMPARE(fileSelected.count(), 1);
            qtCounts = counts;
        } else if (swap) {
            // After the swap the answer Yes must not be enough: the path is judged again, and none
            // of the five signals may be sent.
            QCOMPARE(counts, QVector<qsizetype>(5, 0));
        } else {
            auto text = [](const QVector<qsizetype> &v) {
                QStringList parts;
                for (qsizetype n : v)
                    parts << QString::number(n);
                return parts.join(QLatin1Char(' '));
            };
            QVERIFY2(counts == qtCounts,
                     qPrintable(text(counts) + QStringLiteral(" against Qt's ") + text(qtCounts)));
        }
        // Only the refused save leaves its dialog open; the other three cases end with an accepted
        // file.
        QCOMPARE(dialog->isVisible(), limited && swap);
        if (!fileSelected.isEmpty())
            QCOMPARE(fileSelected.at(0).at(0).toString(), tree.path("data/keep/file.txt"));
    }
}

void tst_LimitedFileDialog::sameRootAgainChangesNothing()
{
    Tree tree;
    auto dialog = dialogAtRoot(tree);
    QVERIFY(doubleClickItem(dialog.get(), tree.path("data/sub")));
    QTRY_COMPARE(currentDir(*dialog), tree.path("data/sub"));
    auto *back = child<QToolButton>(dialog.get(), "backButton");
    QVERIFY(back->isEnabled());

    // The history now holds data and data/sub. Handling the same root as a new one could drop it,
    // which the back button would show.
    dialog->setLimitedPath(tree.path("data"));
    QVERIFY(back->isEnabled());
    QCOMPARE(dialog->getLimitedPath(), tree.path("data"));
}

namespace {

// Acts on the modal file dialog a static function opens, once it is up.
void whenFileDialogShows(const std::function<void(QFileDialog *)> &act)
{
    // To be called before the static chooser, which does not return until its dialog is closed.
    // The function given runs while the chooser waits.
    TestHelpers::whenModalShows<QFileDialog>(act);
}

} // namespace

void tst_LimitedFileDialog::openFileNamesReturnsFirst()
{
    Tree tree;
    whenFileDialogShows([](QFileDialog *dialog) {
        // Set as a whole and not typed, so that completion does not rewrite the list.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("\"a.txt\" \"b.txt\""));
        QTest::mouseClick(acceptButton(dialog), Qt::LeftButton);
    });
    // Two files are chosen, but the function returns a single text, which is the first of them.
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
    // Cancelling gives a null text and not merely an empty one.
    QVERIFY(none.isNull());
}

void tst_LimitedFileDialog::saveFileNamePassesFilterAndOptions()
{
    Tree tree;
    const QString filters = QStringLiteral("Text (*.txt);;Everything (*)");
    // Goes in as the filter to select at the start and comes back as the one selected at the end.
    // It is the second filter of the list, so the check on the dialog cannot succeed by default.
    QString selected = QStringLiteral("Everything (*)");
    QString filterShown;
    bool noOverwriteQuestion = false;
    // The captured locals are still alive when this runs, because the chooser below blocks in the
    // same function.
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

namespace {

// One of the static choosers, by name, of LimitedFileDialog or of
// QFileDialog (widget-based, as ours always is), for paths and URLs alike.
QStringList runStatic(bool limited, const QString &kind, const QString &dir, const QString &filter,
                      QString *selectedFilter)
{
    // Brings the choosers' different results to one form: a list of paths that is empty when
    // nothing was chosen. The tests can then use the same comparison for one file, several files
    // and URLs.
    const QFileDialog::Options widgets = QFileDialog::DontUseNativeDialog;
    // An empty folder is passed on as an empty URL, which means "not given".
    const QUrl dirUrl = dir.isEmpty() ? QUrl() : QUrl::fromLocalFile(dir);
    const auto paths = [](const QList<QUrl> &urls) {
        QStringList files;
        for (const QUrl &url : urls) {
            // The forms for one URL return an empty URL when cancelled; leaving it out gives an
            // empty list as for the others. A URL that is not local is kept as text, so that it
            // shows up in a failed comparison.
            if (!url.isEmpty())
                files.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
        }
        return files;
    };
    const auto one = [](const QString &file) { return file.isEmpty() ? QStringList() : QStringList{file}; };
    if (kind == QLatin1String("open")) {
        return one(limited ? LimitedFileDialog::getOpenFileName(nullptr, "Open", dir, filter, selectedFilter, widgets)
                           : QFileDialog::getOpenFileName(nullptr, "Open", dir, filter, selectedFilter, widgets));
    }
    if (kind == QLatin1String("opens")) {
        return limited ? LimitedFileDialog::getOpenFileNames(nullptr, "Open", dir, filter, selectedFilter, widgets)
                       : QFileDialog::getOpenFileNames(nullptr, "Open", dir, filter, selectedFilter, widgets);
    }
    if (kind == QLatin1String("save")) {
        return one(limited ? LimitedFileDialog::getSaveFileName(nullptr, "Save", dir, filter, selectedFilter, widgets)
                           : QFileDialog::getSaveFileName(nullptr, "Save", dir, filter, selectedFilter, widgets));
    }
    if (kind == QLatin1String("dir")) {
        // Options given by the caller replace the default of getExistingDirectory(), which is
        // ShowDirsOnly, so it is added again.
        const QFileDialog::Options options = widgets | QFileDialog::ShowDirsOnly;
        return one(limited ? LimitedFileDialog::getExistingDirectory(nullptr, "Folder", dir, options)
                           : QFileDialog::getExistingDirectory(nullptr, "Folder", dir, options));
    }
    if (kind == QLatin1String("open url")) {
        return paths(
            {limited ? LimitedFileDialog::getOpenFileUrl(nullptr, "Open", dirUrl, filter, selectedFilter, widgets)
                     : QFileDialog::getOpenFileUrl(nullptr, "Open", dirUrl, filter, selectedFilter, widgets)});
    }
    if (kind == QLatin1String("opens url")) {
        return paths(
            limited ? LimitedFileDialog::getOpenFileUrls(nullptr, "Open", dirUrl, filter, selectedFilter, widgets)
                    : QFileDialog::getOpenFileUrls(nullptr, "Open", dirUrl, filter, selectedFilter, widgets));
    }
    if (kind == QLatin1String("save url")) {
        return paths(
            {limited ? LimitedFileDialog::getSaveFileUrl(nullptr, "Save", dirUrl, filter, selectedFilter, widgets)
                     : QFileDialog::getSaveFileUrl(nullptr, "Save", dirUrl, filter, selectedFilter, widgets)});
    }
    if (kind == QLatin1String("dir url")) {
        const QFileDialog::Options options = widgets | QFileDialog::ShowDirsOnly;
        return paths({limited ? LimitedFileDialog::getExistingDirectoryUrl(nullptr, "Folder", dirUrl, options)
                              : QFileDialog::getExistingDirectoryUrl(nullptr, "Folder", dirUrl, options)});
    }
    qFatal("no chooser %s", qPrintable(kind));
    return {};
}

// Types \a typed (when not empty) into the modal file dialog once it shows,
// with Return, and presses its accept button; what the dialog looked like is
// left in the other arguments. A dialog still open then is cancelled.
void acceptTyped(const QString &typed, QString *className, QString *root, QString *shownDir, bool *stayed)
{
    // The function returns before any dialog exists; the capture copies the typed text and the
    // pointers, and the results are written later, while the chooser runs. The variables behind
    // the pointers must live until the chooser has returned. For a plain QFileDialog the root is
    // left untouched.
    whenFileDialogShows([=](QFileDialog *dialog) {
        *className = QString::fromLatin1(dialog->metaObject()->className());
        if (auto *limited = qobject_cast<LimitedFileDialog *>(dialog))
            *root = limited->getLimitedPath();
        *shownDir = currentDir(*dialog);
        auto *edit = child<QLineEdit>(dialog, "fileNameEdit");
        // With an empty text the edit keeps what the chooser preselected, and only the button is
        // pressed.
        if (!typed.isEmpty()) {
            edit->setFocus();
            edit->setText(typed);
            QTest::keyClick(edit, Qt::Key_Return);
        }
        // Should the dialog take the text for a name it cannot open, it asks
        // in a box of its own; close that so that the test fails instead of
        // waiting.
        QPointer<QFileDialog> guard(dialog);
        // May fire long after the dialog is gone, for which the QPointer is null and nothing
        // happens.
        QTimer::singleShot(2000, [guard] {
            if (!guard)
                return;
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal != guard)
                modal->close();
        });
        // Return may already have ended the dialog, in which case the button must not be pressed
        // as well.
        if (guard->isVisible())
            QTest::mouseClick(acceptButton(dialog), Qt::LeftButton);
        // Accepting ends the dialog at once; one still shown refused.
        *stayed = guard && guard->isVisible();
        // The chooser would wait for ever on a dialog that refuses, so it is cancelled once that
        // has been noted.
        if (*stayed)
            guard->reject();
    });
}

} // namespace

void tst_LimitedFileDialog::confinedStaticsAsQtInside_data()
{
    // "dir" may also name a file, which is then preselected in its folder. The expected paths are
    // relative to the base and are completed in the test.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("open a typed name") << "open"
                                       << "data"
                                       << "file.txt" << QStringList{"data/file.txt"};
    QTest::newRow("open in a sub-folder") << "open"
                                          << "data"
                                          << "sub/file.txt" << QStringList{"data/sub/file.txt"};
    // The result keeps the link as typed. The path is checked by where it leads but not rewritten.
    QTest::newRow("open through a link inside") << "open"
                                                << "data"
                                                << "inlink/file.txt" << QStringList{"data/inlink/file.txt"};
    QTest::newRow("open the preselected file") << "open"
                                               << "data/a.txt"
                                               << "" << QStringList{"data/a.txt"};
    QTest::newRow("open several") << "opens"
                                  << "data"
                                  << "\"a.txt\" \"b.txt\"" << QStringList{"data/a.txt", "data/b.txt"};
    QTest::newRow("save a new name") << "save"
                                     << "data"
                                     << "new.txt" << QStringList{"data/new.txt"};
    QTest::newRow("save the preselected new name") << "save"
                                                   << "data/new.txt"
                                                   << "" << QStringList{"data/new.txt"};
    QTest::newRow("a sub-folder") << "dir"
                                  << "data"
                                  << "sub" << QStringList{"data/sub"};
    // A folder chooser may return its start folder, the root itself, although pathFits() refuses
    // the root.
    QTest::newRow("the folder itself") << "dir"
                                       << "data"
                                       << "" << QStringList{"data"};
    QTest::newRow("url: open") << "open url"
                               << "data"
                               << "file.txt" << QStringList{"data/file.txt"};
    QTest::newRow("url: open several") << "opens url"
                                       << "data"
                                       << "\"a.txt\" \"b.txt\"" << QStringList{"data/a.txt", "data/b.txt"};
    QTest::newRow("url: save") << "save url"
                               << "data/sub"
                               << "new.txt" << QStringList{"data/sub/new.txt"};
    QTest::newRow("url: a sub-folder") << "dir url"
                                       << "data"
                                       << "sub" << QStringList{"data/sub"};
}

void tst_LimitedFileDialog::confinedStaticsAsQtInside()
{
    QFETCH(QString, kind);
    QFETCH(QString, dir);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);

    Tree tree;
    for (QString &file : expected)
        file = tree.path(file);
    const QString filters = QStringLiteral("Text (*.txt);;Everything (*)");
    // Qt's chooser is held to the same table as the confined one, so a wrong expectation would
    // show up in the first round already.
    for (const bool limited : {false, true}) {
        QString className, root, shownDir;
        bool stayed = false;
        QString selected = QStringLiteral("Everything (*)");
        acceptTyped(typed, &className, &root, &shownDir, &stayed);
        QCOMPARE(runStatic(limited, kind, tree.path(dir), filters, &selected), expected);
        QCOMPARE(className, QString::fromLatin1(limited ? "HX::Widgets::LimitedFileDialog" : "QFileDialog"));
        // The folder shown is the one given, or the parent when the text names a file or nothing
        // yet: for data/new.txt it is data.
        QCOMPARE(shownDir, QFileInfo(tree.path(dir)).isDir() ? tree.path(dir) : QFileInfo(tree.path(dir)).path());
        // The chooser takes its root from the folder it starts in; no caller has to set it.
        if (limited)
            QCOMPARE(root, shownDir);
        // The given filter was selected and is handed back.
        if (!kind.startsWith(QLatin1String("dir")))
            QCOMPARE(selected, QStringLiteral("Everything (*)"));
    }
}

void tst_LimitedFileDialog::confinedStaticsReturnNothingOutside_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");

    // The names cover the ways out: absolute paths, climbing with "..", links to a folder and to a
    // file, a link through a link, and the sibling that shares the root's prefix.
    const QStringList files{
        "/etc/passwd", "../outside/secret.txt", "%B/outside/secret.txt", "out/secret.txt", "outfile", "L/secret.txt",
        "../..",       "../database/x.txt"};
    // The other forms share the way to the dialog: a few of the paths each.
    const QStringList some{"/etc/passwd", "../..", "out/secret.txt"};
    for (const char *kind : {"open", "opens", "save", "open url", "opens url", "save url"}) {
        // QByteArray compares the text, where two char pointers would compare addresses. open and
        // save get all eight paths and the other four kinds three each, which makes 28 rows.
        const bool all = kind == QByteArray("open") || kind == QByteArray("save");
        for (const QString &typed : all ? files : some)
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(kind), typed))) << kind << typed;
    }
    for (const char *kind : {"dir", "dir url"}) {
        // "s" leads to outside/deep and "out" to outside; both are folders, so only their place
        // can be the reason for a refusal.
        for (const char *typed : {"/etc", "..", "../..", "../outside", "out", "s", "%B/database"})
            QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(kind), QLatin1String(typed))))
                << kind << typed;
    }
}

void tst_LimitedFileDialog::confinedStaticsReturnNothingOutside()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);

    Tree tree;
    QString className, root, shownDir;
    bool stayed = false;
    acceptTyped(tree.expand(typed), &className, &root, &shownDir, &stayed);
    QString selected;
    // Blocks until the function set up by acceptTyped() has cancelled the refusing dialog.
    const QStringList result = runStatic(true, kind, tree.path("data"), QString(), &selected);
    QCOMPARE(className, QStringLiteral("HX::Widgets::LimitedFileDialog"));
    QCOMPARE(root, tree.path("data"));
    // Refused: the dialog stayed open until cancelled, and nothing came back.
    QVERIFY(stayed);
    QVERIFY2(result.isEmpty(), qPrintable(result.join(QLatin1Char('|'))));
}

void tst_LimitedFileDialog::confinedStaticsWithoutFolderUseHome()
{
    Tree tree;
    const QByteArray home = qgetenv("HOME");
    // QDir::homePath() reads this variable on Unix, so data serves as the home folder for the two
    // choosers below.
    qputenv("HOME", QFile::encodeName(tree.path("data")));
    QString className, root, shownDir;
    bool stayed = false;
    // The same four variables are used twice. The checks on root and shownDir at the end therefore
    // see the second dialog.
    acceptTyped(QStringLiteral("../outside/secret.txt"), &className, &root, &shownDir, &stayed);
    const QString outside = LimitedFileDialog::getOpenFileName(nullptr, QStringLiteral("Open"));
    acceptTyped(QStringLiteral("file.txt"), &className, &root, &shownDir, &stayed);
    const QString inside = LimitedFileDialog::getOpenFileName(nullptr, QStringLiteral("Open"));
    // Restored before the comparisons, because a failed QCOMPARE leaves the function at once and
    // would pass the changed home folder on to later tests.
    qputenv("HOME", home);

    QCOMPARE(root, tree.path("data"));
    QCOMPARE(shownDir, tree.path("data"));
    QCOMPARE(outside, QString());
    QCOMPARE(inside, tree.path("data/file.txt"));
}

void tst_LimitedFileDialog::confinedStaticsWithoutUsableFolderShowNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("dir");

    // A missing file in an existing folder would still give a root, its folder. Here the folder is
    // missing too, so there is nothing to confine to.
    QTest::newRow("missing folder") << "open"
                                    << "%B/nowhere/file.txt";
    QTest::newRow("missing folder, save") << "save"
                                          << "%B/nowhere/new.txt";
    QTest::newRow("below a file") << "dir"
                                  << "%B/data/file.txt/x";
    QTest::newRow("a URL of no local file") << "url"
                                            << "http://example.invalid/x";
}

void tst_LimitedFileDialog::confinedStaticsWithoutUsableFolderShowNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, dir);

    Tree tree;
    bool shown = false;
    QTimer guard;
    // Looks for any QDialog, confined or not, so that a dialog shown by mistake is closed and
    // reported instead of blocking the test.
    QObject::connect(&guard, &QTimer::timeout, [&shown] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            shown = true;
            dialog->reject();
        }
    });
    guard.start(20);
    // Handled apart because runStatic() turns its folder into a local file URL, which would hide
    // the scheme this row is about.
    if (kind == QLatin1String("url")) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no local folder")));
        QCOMPARE(LimitedFileDialog::getOpenFileUrl(nullptr, QStringLiteral("Open"), QUrl(dir)), QUrl());
    } else {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not exist")));
        QCOMPARE(runStatic(true, kind, tree.expand(dir), QString(), nullptr), QStringList());
    }
    // The empty results above would also come from a cancelled dialog; this flag shows that none
    // appeared.
    QVERIFY(!shown);
}

// Creates the QApplication that the widgets need and runs the private slots, using each slot with
// the ending _data to fill the rows of the test it is named after.
QTEST_MAIN(tst_LimitedFileDialog)
#include "tst_limitedfiledialog.moc"
