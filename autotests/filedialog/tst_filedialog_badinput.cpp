// SPDX-License-Identifier: MIT
#include "framelessfiledialog_p.h"
#include "limitedfiledialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <unistd.h>

using namespace HX::Widgets;

// Gives LimitedFileDialog and FramelessFileDialog malformed roots, paths, row numbers and null
// arguments. The tables write %D for the temporary folder and %R for the confined root below it;
// the test bodies put the real paths in before use. Both are made once in initTestCase(), which Qt
// Test runs first, and the tests leave them as they are.
class tst_FileDialogBadInput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void rootsThatAreNoFolders_data();
    void rootsThatAreNoFolders();
    void candidatePathsOfAnyShape_data();
    void candidatePathsOfAnyShape();
    void lookInIndexesAndTexts();
    void confinedChoosersWithOddFolders_data();
    void confinedChoosersWithOddFolders();
    void framelessDialogNullParts();

private:
    QTemporaryDir m_dir;
    QString m_root;
};

void tst_FileDialogBadInput::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_root = m_dir.filePath(QStringLiteral("root"));
    QVERIFY(QDir().mkpath(m_root + QStringLiteral("/sub")));
    QFile file(m_dir.filePath(QStringLiteral("plain.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Two links that point at each other, inside the root.
    QVERIFY(symlink("b", (m_root + QStringLiteral("/a")).toLocal8Bit().constData()) == 0);
    // With this second link the loop is closed: a leads to b and b back to a, so the kernel gives
    // up with ELOOP. That differs from a missing name, which could still be created.
    QVERIFY(symlink("a", (m_root + QStringLiteral("/b")).toLocal8Bit().constData()) == 0);
}

void tst_FileDialogBadInput::rootsThatAreNoFolders_data()
{
    QTest::addColumn<QString>("root");
    QTest::newRow("empty") << QString();
    QTest::newRow("a plain file") << "%D/plain.txt";
    QTest::newRow("a missing folder") << "%D/missing";
    // QString carries its own length, so the NUL stays in the middle of the text. Read as a C
    // string the path would end there and name the existing root.
    QTest::newRow("a NUL inside") << QStringLiteral("%D/root") + QChar(0) + QStringLiteral("x");
    QTest::newRow("ten thousand characters") << QStringLiteral("%D/") + QString(10000, QLatin1Char('x'));
    QTest::newRow("a link loop") << "%D/root/a";
}

// A root that names no folder confines the dialog to nothing: no path fits,
// so that a mistyped root never opens the whole disk; a second root of that
// kind adds nothing.
void tst_FileDialogBadInput::rootsThatAreNoFolders()
{
    QFETCH(QString, root);
    root.replace(QLatin1String("%D"), m_dir.path());
    LimitedFileDialog dialog;
    dialog.setLimitedPath1(root);
    dialog.setLimitedPath(root);
    QCOMPARE(dialog.getLimitedPath(), QString());
    QVERIFY(!dialog.pathFits(m_dir.filePath(QStringLiteral("anything"))));
    QVERIFY(!dialog.pathFits(m_root + QStringLiteral("/sub")));

    // As a second root beside a real one it lets nothing more in.
    LimitedFileDialog confined;
    confined.setLimitedPath1(root);
    confined.setLimitedPath(m_root);
    QCOMPARE(confined.getLimitedPath(), m_root);
    QVERIFY(confined.pathFits(m_root + QStringLiteral("/sub")));
    QVERIFY(!confined.pathFits(m_dir.filePath(QStringLiteral("plain.txt"))));
    // In the row with the link loop this is root/a/x, which begins with the accepted root as text
    // and is refused all the same, because a never resolves to a folder.
    QVERIFY(!confined.pathFits(root + QStringLiteral("/x")));
}

void tst_FileDialogBadInput::candidatePathsOfAnyShape_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fits");
    QTest::newRow("null") << QString() << false;
    QTest::newRow("only separators") << "//\\\\//" << false;
    QTest::newRow("a NUL after the root") << QStringLiteral("%R") + QChar(0) + QStringLiteral("/x") << false;
    // No file name holds a NUL, and the kernel takes no name this long: such
    // paths can be neither opened nor made.
    QTest::newRow("a NUL below the root") << QStringLiteral("%R/x") + QChar(0) << false;
    QTest::newRow("100000 characters below") << QStringLiteral("%R/") + QString(100000, QLatin1Char('y')) << false;
    QTest::newRow("a name of 255 bytes below") << QStringLiteral("%R/") + QString(255, QLatin1Char('y')) << true;
    QTest::newRow("ten thousand parts climbing out")
        << QStringLiteral("%R") + QStringLiteral("/..").repeated(10000) << false;
    // Each /sub/.. leads back to the root, so the path comes down to root/x. The text is over
    // 70000 characters long, far beyond PATH_MAX on Linux, so the expected true cannot come from
    // handing it to the kernel in one call.
    QTest::newRow("ten thousand parts staying inside")
        << QStringLiteral("%R") + QStringLiteral("/sub/..").repeated(10000) + QStringLiteral("/x") << true;
    QTest::newRow("a link loop below the root") << "%R/a/x" << false;
    // A backslash is part of a name on Linux. The first part therefore reads root\sub, a sibling
    // of the root, and the path is outside from there on.
    QTest::newRow("a long climb with mixed separators")
        << QStringLiteral("%R") + QStringLiteral("\\sub/..\\..").repeated(50) << false;
}

// Paths of any length and shape get an answer quickly, and the answer keeps
// out what lies outside (a path that cannot be resolved counts as outside).
void tst_FileDialogBadInput::candidatePathsOfAnyShape()
{
    QFETCH(QString, path);
    QFETCH(bool, fits);
    path.replace(QLatin1String("%R"), m_root);
    LimitedFileDialog dialog;
    dialog.setLimitedPath(m_root);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(dialog.pathFits(path), fits);
    // The results of these two calls are ignored; they count towards the time limit, and the test
    // needs them to return at all.
    dialog.checkLineEdit(path);
    dialog.isShowInComboBox(path);
    QVERIFY2(timer.elapsed() < 10000, "a single path took longer than ten seconds");
}

void tst_FileDialogBadInput::lookInIndexesAndTexts()
{
    LimitedFileDialog dialog;
    dialog.setDirectory(m_root + QStringLiteral("/sub"));
    dialog.setLimitedPath(m_root);
    auto *combo = dialog.findChild<QComboBox *>(QStringLiteral("lookInCombo"));
    QVERIFY(combo);
    const int rows = combo->count();
    for (int index : {-1, INT_MIN, 1, INT_MAX})
        dialog.checkComboBox(index);
    QCOMPARE(combo->count(), rows);
    QVERIFY(!dialog.isShowInComboBox(QString()));
    QVERIFY(!dialog.isShowInComboBox(QStringLiteral("\\")));
    QVERIFY(!dialog.isShowInComboBox(QStringLiteral("relative")));
    // The slash at the end must not keep the root from being recognised as an entry.
    QVERIFY(dialog.isShowInComboBox(m_root + QStringLiteral("/")));
}

void tst_FileDialogBadInput::framelessDialogNullParts()
{
    FramelessFileDialog dialog(nullptr, QString(), m_root, QString());
    dialog.setItemDelegate(nullptr);
    auto *const provider = dialog.iconProvider();
    dialog.setIconProvider(nullptr);
    QCOMPARE(dialog.iconProvider(), provider);
    dialog.setProxyModel(nullptr);
    dialog.setSidebarUrls({QUrl(), QUrl(QStringLiteral("nowhere:/x"))});
    // The length 13 takes in the zero that ends the literal: four bytes, a space, seven letters
    // and that zero.
    QVERIFY(!dialog.restoreState(QByteArray("\xff\xff\xff\xff garbage", 13)));
    dialog.setHistory({QString(), QString(100000, QLatin1Char('h'))});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!dialog.grab().isNull());
    QCOMPARE(FramelessFileDialog::workingDirectory(QUrl()), QUrl::fromLocalFile(QDir::currentPath()));
    QCOMPARE(FramelessFileDialog::workingDirectory(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("missing/x")))),
             QUrl::fromLocalFile(QDir::currentPath()));
    QCOMPARE(FramelessFileDialog::initialSelection(QUrl()), QString());
    dialog.done(0);
}

void tst_FileDialogBadInput::confinedChoosersWithOddFolders_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("root");

    // A name that names no folder confines to the folder it lies in.
    QTest::newRow("a NUL inside") << QStringLiteral("%D/root") + QChar(0) + QStringLiteral("x") << "%D";
    QTest::newRow("ten thousand characters") << QStringLiteral("%D/") + QString(10000, QLatin1Char('x')) << "%D";
    // The link lies in root and resolves to nothing, so the folder that holds it becomes the root.
    QTest::newRow("a link loop") << "%D/root/a"
                                 << "%D/root";
    // root/sub/.. is root, and one more .. is the temporary folder. That folder exists, so it is
    // the root itself and not its parent.
    QTest::newRow("dot-dot climbing") << "%D/root/sub/../.."
                                      << "%D";
    // No folder to confine to: no dialog at all.
    QTest::newRow("below a missing folder") << "%D/missing/deeper/x"
                                            << "";
    QTest::newRow("below a file") << "%D/plain.txt/x"
                                  << "";
    QTest::newRow("below a link loop") << "%D/root/a/x"
                                       << "";
}

// The confined choosers draw a root from whatever folder they are given, or
// show nothing; they never fall back to an unconfined dialog.
void tst_FileDialogBadInput::confinedChoosersWithOddFolders()
{
    QFETCH(QString, dir);
    QFETCH(QString, root);
    dir.replace(QLatin1String("%D"), m_dir.path());
    root.replace(QLatin1String("%D"), m_dir.path());

    bool shown = false;
    QString rootShown;
    QTimer guard;
    // getOpenFileName() blocks in its own event loop, where this timer goes on firing every 10 ms.
    // It notes the root of the dialog it finds and rejects that dialog, which lets the call
    // return.
    connect(&guard, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<LimitedFileDialog *>(QApplication::activeModalWidget())) {
            shown = true;
            rootShown = QDir::cleanPath(dialog->getLimitedPath());
            dialog->reject();
        }
    });
    guard.start(10);
    // ignoreMessage() also demands: the test fails when the announced warning does not come.
    if (root.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not exist")));
    // The result is empty for a rejected dialog as well as for none at all, so the flag below has
    // to tell the two apart.
    QCOMPARE(LimitedFileDialog::getOpenFileName(nullptr, QString(), dir), QString());
    QCOMPARE(shown, !root.isEmpty());
    QCOMPARE(rootShown, root);
}

QTEST_MAIN(tst_FileDialogBadInput)
#include "tst_filedialog_badinput.moc"
