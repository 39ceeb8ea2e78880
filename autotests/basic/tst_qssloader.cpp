// SPDX-License-Identifier: MIT
#include "qssloader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks QssLoader::load() against real files in a temporary directory. The load() test writes
// each row's bytes to a file and compares the returned text, while pathsWithoutText() prepares a
// path that has no text to give and expects a null string. Qt Test runs the matching _data()
// function before each test, so the column names there must agree with the QFETCH calls.
class tst_QssLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void load_data();
    void load();
    void pathsWithoutText_data();
    void pathsWithoutText();
};

void tst_QssLoader::load_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one rule") << QByteArray("QWidget { color: red; }\n")
                              << QStringLiteral("QWidget { color: red; }\n");
    QTest::newRow("CRLF line ends") << QByteArray("a { color: red; }\r\nb { color: blue; }\r\n")
                                    << QStringLiteral("a { color: red; }\nb { color: blue; }\n");
    QTest::newRow("mixed line ends") << QByteArray("a {}\r\nb {}\nc {}") << QStringLiteral("a {}\nb {}\nc {}");
    // The length is given because a QByteArray built from a bare char pointer ends at the first
    // NUL. The 38 bytes are 18 for the first rule, one NUL and 19 for the second rule; only the
    // first 18 are expected back.
    QTest::newRow("NUL after first rule")
        << QByteArray("a { color: red; }\n\0b { color: blue; }\n", 38) << QStringLiteral("a { color: red; }\n");
    QTest::newRow("UTF-8 text") << QByteArray("QLabel { qproperty-text: \"\xe7\xa1\xae\xe5\xae\x9a\"; }")
                                << QString::fromUtf8("QLabel { qproperty-text: \"确定\"; }");
    // The literal is split because a hex escape swallows every hex digit after it, so b would
    // become part of \xff.
    QTest::newRow("invalid UTF-8 replaced")
        << QByteArray("a\xff"
                      "b")
        << QStringLiteral("a") + QChar(QChar::ReplacementCharacter) + QStringLiteral("b");
}

void tst_QssLoader::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("sheet.qss"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    // Closing flushes the buffered bytes to disk before load() opens the same path.
    file.close();

    const QString text = QssLoader::load(path);
    QCOMPARE(text, expected);
    QVERIFY(!text.isNull());
}

void tst_QssLoader::pathsWithoutText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("empty file") << "empty";
    QTest::newRow("directory") << "directory";
    QTest::newRow("unreadable file") << "unreadable";
    QTest::newRow("empty path") << "";
}

void tst_QssLoader::pathsWithoutText()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path;
    if (kind == QLatin1String("missing")) {
        path = dir.filePath(QStringLiteral("nothing-here.qss"));
    } else if (kind == QLatin1String("empty")) {
        path = dir.filePath(QStringLiteral("empty.qss"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (kind == QLatin1String("directory")) {
        path = dir.path();
    } else if (kind == QLatin1String("unreadable")) {
        path = dir.filePath(QStringLiteral("locked.qss"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a { color: red; }");
        file.close();
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        // Some accounts, such as root, can read the file despite its permissions, so a trial open
        // decides whether the row means anything.
        if (QFile(path).open(QIODevice::ReadOnly))
            QSKIP("running with rights that read any file");
    }
    const QString text = QssLoader::load(path);
    // Stricter than isEmpty(): an empty string that is not null fails here.
    QVERIFY(text.isNull());
}

QTEST_GUILESS_MAIN(tst_QssLoader)
#include "tst_qssloader.moc"
