// SPDX-License-Identifier: MIT
// The Qt help file made by the docs target, read as Qt Assistant and Qt
// Creator read it: through Qt's help library, from a collection of its own.
#include <QDir>
#include <QFile>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

// Every class the public headers export, with its namespace as written
// (nested namespace blocks are joined with "::").
QStringList exportedClasses()
{
    QStringList names;
    const QRegularExpression token(
        QStringLiteral(R"(namespace\s+(\w+)\s*\{|class\s+HXWIDGETS_EXPORT\s+(\w+)[^;]*?\{|\}\s*//\s*namespace)"));
    for (const QString &header : QStringLiteral(HX_PUBLIC_HEADERS).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        QFile file(header);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            qFatal("cannot read %s", qPrintable(header));
        const QString text = QString::fromUtf8(file.readAll());
        QStringList scope;
        auto it = token.globalMatch(text);
        while (it.hasNext()) {
            const auto match = it.next();
            if (!match.captured(1).isEmpty())
                scope.append(match.captured(1));
            else if (!match.captured(2).isEmpty())
                names.append((scope + QStringList{match.captured(2)}).join(QStringLiteral("::")));
            else if (!scope.isEmpty())
                scope.removeLast();
        }
    }
    return names;
}

} // namespace

class tst_HelpFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void namespaceAndRegistration();
    void classPages_data();
    void classPages();
    void memberIdentifiers_data();
    void memberIdentifiers();
    void mainPageAndExamples();
    void imagesAreInside();

private:
    QTemporaryDir m_dir;
    QHelpEngineCore *m_engine = nullptr;
    QString m_namespace;
    QSet<QString> m_files;
};

void tst_HelpFile::initTestCase()
{
    QVERIFY2(QFile::exists(QStringLiteral(HX_DOC_QCH)), "the docs target made no help file");
    QVERIFY(m_dir.isValid());
    m_engine = new QHelpEngineCore(m_dir.filePath(QStringLiteral("test.qhc")), this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 opens a collection read-only unless told otherwise.
    m_engine->setReadOnly(false);
#endif
    QVERIFY2(m_engine->setupData(), qPrintable(m_engine->error()));
    QVERIFY2(m_engine->registerDocumentation(QStringLiteral(HX_DOC_QCH)), qPrintable(m_engine->error()));
    m_namespace = QHelpEngineCore::namespaceName(QStringLiteral(HX_DOC_QCH));
    for (const QUrl &url : m_engine->files(m_namespace, QString()))
        m_files.insert(url.fileName());
}

void tst_HelpFile::namespaceAndRegistration()
{
    QCOMPARE(m_namespace, QStringLiteral(HX_DOC_NAMESPACE));
    QVERIFY(m_engine->registeredDocumentations().contains(m_namespace));
    QCOMPARE(QDir(m_engine->documentationFileName(m_namespace)).canonicalPath(),
             QDir(QStringLiteral(HX_DOC_QCH)).canonicalPath());
}

void tst_HelpFile::classPages_data()
{
    QTest::addColumn<QString>("qualified");
    const QStringList classes = exportedClasses();
    QVERIFY(!classes.isEmpty());
    for (const QString &name : classes)
        QTest::newRow(qPrintable(name)) << name;
}

// Each exported class has its page in the file, documented (a brief
// description, not only the declaration), and the index finds it by name.
void tst_HelpFile::classPages()
{
    QFETCH(QString, qualified);
    QString page = QStringLiteral("class") + qualified + QStringLiteral(".html");
    page.replace(QStringLiteral("::"), QStringLiteral("_1_1"));
    QVERIFY2(m_files.contains(page), qPrintable(page + QStringLiteral(" is not in the help file")));

    const QByteArray html = m_engine->fileData(
        QUrl(QStringLiteral("qthelp://%1/%2/%3").arg(m_namespace, QStringLiteral("hxwidgets"), page)));
    QVERIFY(!html.isEmpty());
    QVERIFY2(html.contains("Detailed Description"), "the class has no description");

    const QList<QHelpLink> links = m_engine->documentsForIdentifier(qualified);
    QVERIFY2(!links.isEmpty(), "the index does not know the class");
    QCOMPARE(links.first().url.fileName(), page);
}

void tst_HelpFile::memberIdentifiers_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::newRow("plain") << QStringLiteral("HX::Widgets::TitleBar::setTitle");
    QTest::newRow("overloaded") << QStringLiteral("HX::Widgets::FramelessMessageBox::addButton");
    QTest::newRow("enumerator") << QStringLiteral("HX::Widgets::TabBarRd::eEqualWidth");
    QTest::newRow("signal") << QStringLiteral("HX::Widgets::HXTabWidget::currentChanged");
}

// Members are found under their plain qualified names, the ids Qt
// Creator's context help asks for, and lead to an anchor on their class page.
void tst_HelpFile::memberIdentifiers()
{
    QFETCH(QString, identifier);
    const QList<QHelpLink> links = m_engine->documentsForIdentifier(identifier);
    QVERIFY(!links.isEmpty());
    const QString page = QStringLiteral("class")
                         + identifier.section(QStringLiteral("::"), 0, -2)
                               .replace(QStringLiteral("::"), QStringLiteral("_1_1"))
                         + QStringLiteral(".html");
    for (const QHelpLink &link : links) {
        QCOMPARE(link.url.fileName(), page);
        QVERIFY(!link.url.fragment().isEmpty());
    }
}

void tst_HelpFile::mainPageAndExamples()
{
    QVERIFY(m_files.contains(QStringLiteral("index.html")));
    const QByteArray index = m_engine->fileData(
        QUrl(QStringLiteral("qthelp://%1/hxwidgets/index.html").arg(m_namespace)));
    // The first example is shown on the main page, and the page links
    // the classes.
    QVERIFY(index.contains("FramelessMessageBox::question"));
    QVERIFY(index.contains("classHX_1_1Widgets_1_1FramelessWindow.html"));
    // Every gallery page is an example of its own.
    for (const char *page : {"framepage", "framelesshelperpage", "messageboxpage", "colorpage", "filedialogpage",
                             "tabspage", "ippage", "basicpage"}) {
        const QString name = QStringLiteral("gallery_2pages_2%1_8cpp-example.html").arg(QLatin1String(page));
        QVERIFY2(m_files.contains(name), qPrintable(name));
    }
}

// The pictures the pages show travel in the file: a page viewed in
// Assistant has no folder beside it to take them from.
void tst_HelpFile::imagesAreInside()
{
    const QRegularExpression image(QStringLiteral(R"(<img src="([^"]+\.png)\")"));
    int screenshots = 0;
    for (const QString &file : qAsConst(m_files)) {
        if (!file.endsWith(QLatin1String(".html")))
            continue;
        const QString html = QString::fromUtf8(
            m_engine->fileData(QUrl(QStringLiteral("qthelp://%1/hxwidgets/%2").arg(m_namespace, file))));
        auto it = image.globalMatch(html);
        while (it.hasNext()) {
            const QString src = it.next().captured(1);
            QVERIFY2(m_files.contains(src), qPrintable(file + QStringLiteral(" shows ") + src));
            if (src.startsWith(QLatin1String("light-")) || src.startsWith(QLatin1String("dark-"))
                || src.startsWith(QLatin1String("none-")))
                ++screenshots;
        }
    }
    QVERIFY2(screenshots > 0, "no page shows a screenshot of the gallery");
}

QTEST_GUILESS_MAIN(tst_HelpFile)
#include "tst_helpfile.moc"
