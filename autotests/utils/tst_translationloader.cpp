// SPDX-License-Identifier: MIT
#include "translationloader.h"

#include "colordialog.h"
#include "framelessdialog.h"
#include "framelessmessagebox.h"
#include "qssloader.h"
#include "titlebar.h"
#include "toolbutton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyle>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QTranslator>
#include <QtTest>

using namespace HX::Widgets;

namespace {

// With no installed translator that knows the text, translate() hands back the source itself, so
// the tests recognise the "as written" state by getting the English text unchanged.
QString titleBarText(const char *source)
{
    return QCoreApplication::translate("HX::Widgets::TitleBar", source);
}

// True at the first character from U+4E00 to U+9FFF. Kana lie below that range, so "カラー" gives
// false, while "最小化" gives true.
bool hasHan(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff)
            return true;
    }
    return false;
}

// One entry of a .ts file. Context and source together are its key, since the same source may
// stand in several contexts with different translations.
struct Message
{
    QString context;
    QString source;
    QString translation;
    // Set for any type attribute on the translation element, whatever its value; a finished entry
    // carries none.
    bool unfinished = false;
};

// The messages of a .ts file, as lupdate writes them.
QList<Message> readTs(const QString &path)
{
    // A file that cannot be opened gives an empty list, just like one without messages, so callers
    // have to check the result where that matters.
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    // atEnd() also turns true on an XML error, so a malformed file yields the messages read up to
    // that point.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // A context's name comes before its messages and is written once, so it is kept here
            // and copied into each message that follows.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message();
            message.context = context;
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.unfinished = !type.isEmpty();
            message.translation = xml.readElementText();
            // The translation is the last of the parts collected here, so the message is complete
            // and stored now; one without a translation element never reaches the list.
            messages << message;
        }
    }
    return messages;
}

// Bare file names sorted by name. embeddedTranslations() compares them, cut down to their locales,
// with availableLocales() as lists, so the order counts.
QStringList catalogueFiles()
{
    return QDir(QStringLiteral(HX_SOURCE_DIR "/translations"))
        .entryList({QStringLiteral("hxwidgets_*.ts")}, QDir::Files, QDir::Name);
}

// A dialog as an application derives it: it sets its own texts again on a
// language change.
class TranslatedDialog : public FramelessDialog
{
public:
    // The text comes from the title bar's context because its translation is known to the tests:
    // the title turns to "关闭" under zh_CN and back to "Close" without a catalogue.
    void reTranslateUI() override
    {
        ++calls;
        setWindowTitle(QCoreApplication::translate("HX::Widgets::TitleBar", "Close"));
    }
    // Counts the calls, so that a test can tell that a language change arrived apart from what the
    // title says.
    int calls = 0;
};

// What usertranslation_app printed, started with \a arguments in an
// environment whose locale variables are only \a locale's ("LANG=de_DE.UTF-8").
QStringList textsInLocale(const QStringList &locale, const QStringList &arguments = {})
{
    // The language an application starts in can only be seen in a fresh process, so each call runs
    // the helper program once with its own environment.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Values inherited from the machine that runs the test could outrank the row's own, as LC_ALL
    // does LANG, so all four go before the row's are set.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QLatin1String(name));
    // Splits at the first '=': "LANG=de_DE.UTF-8" gives the name LANG and the value de_DE.UTF-8.
    // An empty list leaves the process without any of the four variables.
    for (const QString &setting : locale)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    // The offscreen platform lets the helper create its widgets without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess app;
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(HX_USER_TRANSLATION_APP), arguments);
    // A failed start, a timeout of 30 seconds, a crash or a non-zero exit code comes back as a
    // single "failed: ..." entry, so the caller's comparison fails and shows what the program
    // wrote to its error output.
    if (!app.waitForFinished(30000) || app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0)
        return {QStringLiteral("failed: ") + QString::fromLocal8Bit(app.readAllStandardError())};
    // One entry per printed line. Skipping empty parts drops the one after the final newline, but
    // also any text that was printed empty, which then shows as a shorter list.
    return QString::fromUtf8(app.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Searches all descendants, hidden ones included, for the exact text with its '&'. Returns the
// first match or null, which callers must check before using the button.
QPushButton *buttonWithText(QWidget *parent, const QString &text)
{
    const QList<QPushButton *> buttons = parent->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

// The installed translator belongs to the whole application, so it is state that all these
// functions share. Each test installs what it needs itself, and cleanup() takes it out again
// before the next function or data row runs.
class tst_TranslationLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void embeddedTranslations();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void startsInTheUsersLanguage_data();
    void startsInTheUsersLanguage();
    void installReplacesTheUsersLanguage();
    void install_data();
    void install();
    void installReplacesEarlierTranslation();
    void installFromDirectory();
    void removeBringsBackWrittenTexts();
    void titleBarToolTipsAfterRetranslate_data();
    void titleBarToolTipsAfterRetranslate();
    void colorDialogInEnglish();
    void colorDialogFitsEveryLanguage_data();
    void colorDialogFitsEveryLanguage();
    void languageChangeReachesDerivedDialog();
    void messageBoxDetailsButtonFollowsLanguage_data();
    void messageBoxDetailsButtonFollowsLanguage();
};

// QtTest calls this after every function and every data row, also when a check failed and returned
// early. The result is ignored, since a test may have left nothing to remove.
void tst_TranslationLoader::cleanup()
{
    TranslationLoader::remove();
}

void tst_TranslationLoader::embeddedTranslations()
{
    // Written out by hand, so a new catalogue must be added here as well as to the source tree;
    // the comparison with the files below would not notice one missing from both sides.
    QCOMPARE(TranslationLoader::availableLocales(), QStringList({"de", "en", "es", "fr", "ja", "ru", "zh_CN"}));
    // Every catalogue of the source tree is built and embedded.
    QStringList fromSources;
    // Strips the 10 characters of "hxwidgets_" and the 3 of ".ts": "hxwidgets_zh_CN.ts" has 18, so
    // mid(10, 5) leaves "zh_CN".
    for (const QString &file : catalogueFiles())
        fromSources << file.mid(10, file.size() - 13);
    QCOMPARE(TranslationLoader::availableLocales(), fromSources);
    for (const QString &name : TranslationLoader::availableLocales()) {
        QTranslator translator;
        // Loads the resource directly rather than through install(), whose fallback to English
        // could hide a catalogue that does not load.
        QVERIFY2(translator.load(TranslationLoader::resourceDirectory() + "/hxwidgets_" + name + ".qm"),
                 qPrintable(name));
        QVERIFY(!translator.isEmpty());
    }
}

// English has a row like the others: the colour dialog's source texts are Chinese, so it needs a
// real English catalogue too.
void tst_TranslationLoader::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : TranslationLoader::availableLocales())
        QTest::newRow(qPrintable(name)) << name;
}

// Every text lupdate finds in the library's sources today has a finished
// translation in each catalogue, and the built catalogue answers it. A
// catalogue of a language not written in Chinese characters holds none, and
// placeholders survive.
void tst_TranslationLoader::everyTextIsTranslated()
{
    QFETCH(QString, name);
    // Static, so that the first row fills it and the later rows reuse it: lupdate runs once and
    // not again for each language.
    static QList<Message> texts;
    if (texts.isEmpty()) {
        // lupdate merges into a .ts file that exists already. Writing to a new file in an empty
        // directory yields just the texts of today's sources, with no older entries.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString ts = dir.filePath(QStringLiteral("all.ts"));
        QProcess lupdate;
        lupdate.start(QStringLiteral(HX_LUPDATE), {QStringLiteral("-silent"), QStringLiteral("-locations"),
                                                   QStringLiteral("none"), QStringLiteral("-recursive"),
                                                   QStringLiteral(HX_SOURCE_DIR "/src"), QStringLiteral("-ts"), ts});
        QVERIFY2(lupdate.waitForFinished(60000) && lupdate.exitCode() == 0,
                 lupdate.readAllStandardError().constData());
        texts = readTs(ts);
        // Guards against an extraction that found next to nothing, for which the loop over the
        // texts below would report no missing translation.
        QVERIFY(texts.size() > 30);
    }

    QTranslator translator;
    QVERIFY(translator.load(TranslationLoader::resourceDirectory() + QStringLiteral("/hxwidgets_") + name
                            + QStringLiteral(".qm")));
    // The .ts in the source tree says what the translation should be, and the translator loaded
    // above holds what was built from it; the loop compares the two text by text.
    const QList<Message> catalogue = readTs(QStringLiteral(HX_SOURCE_DIR "/translations/hxwidgets_") + name
                                            + QStringLiteral(".ts"));
    // Japanese shares characters with Chinese, "最小化" for one, so the check for leftover Chinese
    // would reject correct translations in these two. A further language written with such
    // characters has to be added here.
    const bool hanWritten = name == QLatin1String("zh_CN") || name == QLatin1String("ja");
    QStringList missing;
    for (const Message &text : texts) {
        auto entry = std::find_if(catalogue.cbegin(), catalogue.cend(), [&text](const Message &m) {
            return m.context == text.context && m.source == text.source;
        });
        // Asks this translator and not the application: it answers a text it lacks with an empty
        // string, whereas QCoreApplication::translate() would return the source and hide the gap.
        const QString translated = translator.translate(text.context.toUtf8().constData(),
                                                        text.source.toUtf8().constData());
        const QString where = text.context + QStringLiteral(" \"") + text.source + QLatin1Char('"');
        // The test for end() must come first, as the rest of the chain reads the entry. Each text
        // reports the first reason that applies.
        if (entry == catalogue.cend() || entry->unfinished || entry->translation.isEmpty())
            missing << where + QStringLiteral(" unfinished in the .ts");
        else if (translated != entry->translation)
            missing << where + QStringLiteral(" not in the built catalogue");
        else if (!hanWritten && hasHan(translated))
            missing << where + QStringLiteral(" still in Chinese");
        else if (text.source.contains(QLatin1String("%1")) && !translated.contains(QLatin1String("%1")))
            missing << where + QStringLiteral(" lost its %1");
    }
    // The problems are collected and shown together, so one run lists everything a translator has
    // to do in this catalogue.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    // Nothing the sources no longer have lingers in the catalogue.
    for (const Message &m : catalogue) {
        // The same match in the other direction: a catalogue entry whose context and source no
        // longer occur together in the sources fails the row.
        const bool used = std::any_of(texts.cbegin(), texts.cend(), [&m](const Message &t) {
            return t.context == m.context && t.source == m.source;
        });
        QVERIFY2(used, qPrintable(m.context + QStringLiteral(" \"") + m.source
                                  + QStringLiteral("\" vanished from the sources")));
    }
}

void tst_TranslationLoader::startsInTheUsersLanguage_data()
{
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("texts");

    // The first text is written in Chinese in the sources and the second in English. The pair
    // therefore tells "no catalogue" (Chinese, English) from the English catalogue (English,
    // English), which "Minimize" alone could not.
    const QStringList asWritten = {QString::fromUtf8("颜色编辑器"), "Minimize"};
    const QStringList english = {"Color Editor", "Minimize"};
    const QStringList german = {"Farbeditor", "Minimieren"};
    const QStringList none;
    QTest::newRow("en_US") << QStringList{"LANG=en_US.UTF-8"} << none << english;
    QTest::newRow("en_GB") << QStringList{"LANG=en_GB.UTF-8"} << none << english;
    QTest::newRow("de_DE") << QStringList{"LANG=de_DE.UTF-8"} << none << german;
    QTest::newRow("ja_JP in LC_ALL") << QStringList{"LC_ALL=ja_JP.UTF-8"} << none
                                     << QStringList{QString::fromUtf8("カラーエディター"),
                                                    QString::fromUtf8("最小化")};
    QTest::newRow("fr_FR") << QStringList{"LANG=fr_FR.UTF-8"} << none
                           << QStringList{QString::fromUtf8("Éditeur de couleurs"), QString::fromUtf8("Réduire")};
    QTest::newRow("es_ES") << QStringList{"LANG=es_ES.UTF-8"} << none
                           << QStringList{"Editor de colores", "Minimizar"};
    QTest::newRow("ru_RU") << QStringList{"LANG=ru_RU.UTF-8"} << none
                           << QStringList{QString::fromUtf8("Редактор цвета"), QString::fromUtf8("Свернуть")};
    QTest::newRow("zh_CN") << QStringList{"LANG=zh_CN.UTF-8"} << none
                           << QStringList{QString::fromUtf8("颜色编辑器"), QString::fromUtf8("最小化")};
    // LC_MESSAGES outranks LANG for the language of texts, so German must win over French here.
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LANG=fr_FR.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << none << german;
    // No catalogue for the locale: as written.
    QTest::newRow("C") << QStringList{"LANG=C"} << none << asWritten;
    QTest::newRow("C.UTF-8") << QStringList{"LC_ALL=C.UTF-8"} << none << asWritten;
    // LC_ALL outranks everything but names no language, so the German of LANG must not come
    // through.
    QTest::newRow("LC_ALL=C over LANG") << QStringList{"LANG=de_DE.UTF-8", "LC_ALL=C"} << none << asWritten;
    QTest::newRow("no locale set") << QStringList() << none << asWritten;
    // The automatic choice has no English fallback, unlike install(), for which install_data()
    // expects English with the same locale.
    QTest::newRow("it_IT") << QStringList{"LANG=it_IT.UTF-8"} << none << asWritten;
    // An application that sets its default locale before its application
    // object gets that one.
    QTest::newRow("default locale set first") << QStringList{"LANG=C"} << QStringList{"--default", "de_DE"} << german;
}

// The library reads in the user's language from the start, in an
// application that calls nothing of TranslationLoader.
void tst_TranslationLoader::startsInTheUsersLanguage()
{
    QFETCH(QStringList, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, texts);
    QCOMPARE(textsInLocale(locale, arguments), texts);
}

// install() puts its language in place of the automatic one: after remove()
// no translator of the library is left, and the texts are as written.
void tst_TranslationLoader::installReplacesTheUsersLanguage()
{
    // The six texts are three pairs of dialog title and button: at the start, after installing
    // French, and after removing it. Had French merely been put on top of the automatic German,
    // the last pair would be German again.
    const QStringList texts = textsInLocale({"LANG=de_DE.UTF-8"}, {"--install", "fr"});
    QCOMPARE(texts, QStringList({"Farbeditor", "Minimieren", QString::fromUtf8("Éditeur de couleurs"),
                                 QString::fromUtf8("Réduire"), QString::fromUtf8("颜色编辑器"), "Minimize"}));
}

// Each row checks one text written in English and one written in Chinese, since only the second
// shows whether the English catalogue is at work. The embedded English stands in for any missing
// language, so every row expects success; installFromDirectory() covers the failing case.
void tst_TranslationLoader::install_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("minimize");
    QTest::addColumn<QString>("basicColors");

    QTest::newRow("zh_CN") << QLocale("zh_CN") << true << QString::fromUtf8("最小化")
                           << QString::fromUtf8("基本颜色");
    QTest::newRow("en") << QLocale("en") << true << "Minimize"
                        << "Basic colors";
    QTest::newRow("en_GB falls back to en") << QLocale("en_GB") << true << "Minimize"
                                            << "Basic colors";
    QTest::newRow("fr_FR falls back to fr")
        << QLocale("fr_FR") << true << QString::fromUtf8("Réduire") << "Couleurs de base";
    QTest::newRow("de") << QLocale("de_DE") << true << "Minimieren"
                        << "Grundfarben";
    QTest::newRow("es") << QLocale("es_ES") << true << "Minimizar" << QString::fromUtf8("Colores básicos");
    QTest::newRow("ja") << QLocale("ja_JP") << true << QString::fromUtf8("最小化") << QString::fromUtf8("基本色");
    QTest::newRow("ru") << QLocale("ru_RU") << true << QString::fromUtf8("Свернуть")
                        << QString::fromUtf8("Основные цвета");
    // No catalogue of its own: English, not the colour dialog's Chinese.
    QTest::newRow("it: English") << QLocale("it_IT") << true << "Minimize"
                                 << "Basic colors";
    // The zh_CN catalogue does not serve zh_TW, although the language is the same: English is
    // expected instead.
    QTest::newRow("zh_TW: English") << QLocale("zh_TW") << true << "Minimize"
                                    << "Basic colors";
    QTest::newRow("C: English") << QLocale::c() << true << "Minimize"
                                << "Basic colors";
}

void tst_TranslationLoader::install()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, found);
    QFETCH(QString, minimize);
    QFETCH(QString, basicColors);

    QCOMPARE(TranslationLoader::install(locale), found);
    // A translator is held exactly when install() reported success.
    QCOMPARE(TranslationLoader::installedTranslator() != nullptr, found);
    QCOMPARE(titleBarText("Minimize"), minimize);
    QCOMPARE(QCoreApplication::translate("HX::Widgets::ColorDialog", "基本颜色"), basicColors);
}

void tst_TranslationLoader::installReplacesEarlierTranslation()
{
    QVERIFY(TranslationLoader::install(QLocale("zh_CN")));
    // A QPointer turns null once its object is destroyed. It shows below that install() deletes
    // the earlier translator before it returns, instead of only taking it out of the application.
    QPointer<QTranslator> chinese = TranslationLoader::installedTranslator();
    QVERIFY(TranslationLoader::install(QLocale("en")));
    QVERIFY(chinese.isNull());
    QCOMPARE(titleBarText("Close"), QStringLiteral("Close"));
    // A second context, so that the check does not rest on the title bar's texts alone.
    QCOMPARE(QCoreApplication::translate("HX::Widgets::FramelessMessageBox", "&Yes"), QStringLiteral("&Yes"));

    // A locale without a translation takes out the earlier one as well, and
    // puts the English one in its place.
    QVERIFY(TranslationLoader::install(QLocale("zh_CN")));
    chinese = TranslationLoader::installedTranslator();
    QVERIFY(TranslationLoader::install(QLocale("it_IT")));
    QVERIFY(chinese.isNull());
    // The old translator being gone is not enough: without this, an install() that left nothing
    // behind would be noticed only through the texts.
    QVERIFY(TranslationLoader::installedTranslator());
    QCOMPARE(titleBarText("Close"), QStringLiteral("Close"));
    QCOMPARE(QCoreApplication::translate("HX::Widgets::ColorDialog", "基本颜色"), QStringLiteral("Basic colors"));
}

void tst_TranslationLoader::installFromDirectory()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Puts a single catalogue into an otherwise empty directory, so that the results below depend
    // on that directory and not on the embedded set.
    QVERIFY(QFile::copy(TranslationLoader::resourceDirectory() + "/hxwidgets_zh_CN.qm",
                        dir.filePath("hxwidgets_zh_CN.qm")));

    QCOMPARE(TranslationLoader::availableLocales(dir.path()), QStringList({"zh_CN"}));
    // Neither the locale's nor an English catalogue there: nothing.
    QVERIFY(!TranslationLoader::install(QLocale("en"), dir.path()));
    // The embedded German catalogue must not step in when a directory is given.
    QVERIFY(!TranslationLoader::install(QLocale("de"), dir.path()));
    QVERIFY(!TranslationLoader::installedTranslator());
    // Left installed on purpose: the German request further down has to replace it.
    QVERIFY(TranslationLoader::install(QLocale("zh_CN"), dir.path()));
    QCOMPARE(titleBarText("Restore"), QString::fromUtf8("还原"));
    // The English one, once there, stands in for a missing language.
    QVERIFY(
        QFile::copy(TranslationLoader::resourceDirectory() + "/hxwidgets_en.qm", dir.filePath("hxwidgets_en.qm")));
    QVERIFY(TranslationLoader::install(QLocale("de"), dir.path()));
    // The source text is Chinese, so "Basic colors" can come only from the English catalogue,
    // neither from the zh_CN one installed before nor from a lookup without any.
    QCOMPARE(QCoreApplication::translate("HX::Widgets::ColorDialog", "基本颜色"), QStringLiteral("Basic colors"));
}

void tst_TranslationLoader::removeBringsBackWrittenTexts()
{
    // Nothing is installed at this point, because cleanup() ran after the test before; remove()
    // reports that with false, and again at the end for the second call.
    QVERIFY(!TranslationLoader::remove());
    QVERIFY(TranslationLoader::install(QLocale("zh_CN")));
    QPointer<QTranslator> translator = TranslationLoader::installedTranslator();
    QVERIFY(TranslationLoader::remove());
    QVERIFY(translator.isNull());
    QVERIFY(!TranslationLoader::installedTranslator());
    QCOMPARE(titleBarText("Minimize"), QStringLiteral("Minimize"));
    QVERIFY(!TranslationLoader::remove());
}

// The ids are those titleButton() takes. The English column is the source text used as the lookup
// key, so "Maximization" must stand exactly as the title bar has it.
void tst_TranslationLoader::titleBarToolTipsAfterRetranslate_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");

    QTest::newRow("minimise") << 1 << "Minimize" << QString::fromUtf8("最小化");
    QTest::newRow("maximise") << 2 << "Maximization" << QString::fromUtf8("最大化");
    QTest::newRow("restore") << 3 << "Restore" << QString::fromUtf8("还原");
    QTest::newRow("close") << 4 << "Close" << QString::fromUtf8("关闭");
}

void tst_TranslationLoader::titleBarToolTipsAfterRetranslate()
{
    QFETCH(int, id);
    QFETCH(QString, english);
    QFETCH(QString, chinese);

    // Built while no catalogue is installed, so the tool tips start out as written.
    TitleBar bar;
    QCOMPARE(bar.titleButton(id)->toolTip(), english);
    QVERIFY(TranslationLoader::install(QLocale("zh_CN")));
    // Language change events wait in the queue. Delivering them first makes the next check
    // meaningful: the tool tip stays English although the change was sent out, not because it was
    // still pending.
    QCoreApplication::processEvents();
    // The bar leaves language changes to its owner.
    QCOMPARE(bar.titleButton(id)->toolTip(), english);
    bar.retranslateUi();
    QCOMPARE(bar.titleButton(id)->toolTip(), chinese);
    // Button 0 has no tool tip, and retranslating must not give it one.
    QCOMPARE(bar.titleButton(0)->toolTip(), QString());

    // Going back also needs the explicit retranslateUi(), as the bar does not follow the removal
    // by itself.
    TranslationLoader::remove();
    bar.retranslateUi();
    QCOMPARE(bar.titleButton(id)->toolTip(), english);
}

void tst_TranslationLoader::colorDialogInEnglish()
{
    // Installed before the dialog is built, so this covers the texts set at construction rather
    // than a later language change.
    QVERIFY(TranslationLoader::install(QLocale("en")));
    ColorDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Color Editor"));

    // Labels without text are left out, so the list holds captions only.
    QStringList captions;
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (!label->text().isEmpty())
            captions << label->text();
    }
    // The '&' is part of each caption, so a moved access key fails as well as a changed word.
    for (const char *caption : {"&Basic colors", "&Custom colors",
                                "Hu&e:", "&Sat:", "&Val:", "&Red:", "&Green:", "Bl&ue:", "A&lpha:", "&HTML:"})
        QVERIFY2(captions.contains(QLatin1String(caption)), caption);

    QVERIFY(buttonWithText(&dialog, "OK"));
    QVERIFY(buttonWithText(&dialog, "Cancel"));
    QVERIFY(buttonWithText(&dialog, "&Add to Custom"));

    // Nothing the user reads is left in Chinese.
    QStringList texts = captions;
    // Buttons add their tool tips, which a look at the visible texts would miss.
    for (const QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        texts << button->text() << button->toolTip();
    for (const QString &text : texts)
        QVERIFY2(!hasHan(text), qPrintable(text));
}

// Three looks times eight texts, the written ones and seven catalogues, make 24 rows. An empty
// name stands for no catalogue and an empty theme for no style sheet.
void tst_TranslationLoader::colorDialogFitsEveryLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("theme");
    for (const QString &theme : {QString(), QStringLiteral("light"), QStringLiteral("dark")}) {
        const QString look = theme.isEmpty() ? QStringLiteral("no theme") : theme;
        QTest::addRow("as written, %s", qPrintable(look)) << QString() << theme;
        for (const QString &name : TranslationLoader::availableLocales())
            QTest::addRow("%s, %s", qPrintable(name), qPrintable(look)) << name << theme;
    }
}

// Longer captions (German, French, Russian) are not cut: every caption and
// button of the shown dialog has at least the width its text needs (a
// button's with the style's margins), and lies inside the dialog.
void tst_TranslationLoader::colorDialogFitsEveryLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, theme);
    if (!name.isEmpty())
        QVERIFY(TranslationLoader::install(QLocale(name)));
    // Clears the application's style sheet even when a check returns early, or it would carry over
    // into later tests. Declared before the dialog, it runs after the dialog is destroyed.
    auto noSheet = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    if (!theme.isEmpty())
        qApp->setStyleSheet(QssLoader::load(QStringLiteral(":/hxwidgets/themes/%1.qss").arg(theme)));
    ColorDialog dialog;
    dialog.show();
    // Sizes count only once the dialog is shown, when style sheet and layout have been applied.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QStringList cut;
    // Records a widget that is too narrow or reaches outside the dialog, with its actual and
    // needed width: 80 pixels where 90 are needed reads "80 of 90 pixels". Hidden widgets, empty
    // texts and widgets of another window are skipped; the last also because mapTo() requires the
    // dialog to be an ancestor.
    auto check = [&](QWidget *w, const QString &text, int needed) {
        if (!w->isVisible() || text.isEmpty() || w->window() != &dialog)
            return;
        const QRect inDialog(w->mapTo(&dialog, QPoint(0, 0)), w->size());
        if (w->width() < needed || !dialog.rect().contains(inDialog))
            cut << QStringLiteral("\"%1\": %2 of %3 pixels").arg(text).arg(w->width()).arg(needed);
    };
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        const QMargins m = label->contentsMargins();
        // An access key's '&' takes no room.
        QString text = label->text();
        // Drops each '&' but keeps the character after it: "Hu&e:" becomes "Hue:", and a doubled
        // "&&" becomes the single '&' that is drawn.
        text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        check(label, text, label->fontMetrics().horizontalAdvance(text) + m.left() + m.right());
    }
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        // The text and the style's margin between text and frame on both sides.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        // With a text 60 pixels wide and a margin of 4, for example, the button needs 68.
        check(button, text, button->fontMetrics().horizontalAdvance(text) + 2 * margin);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void tst_TranslationLoader::languageChangeReachesDerivedDialog()
{
    TranslatedDialog dialog;
    // Construction alone does not call the override, so every call counted later comes from a
    // language change.
    QCOMPARE(dialog.calls, 0);
    QVERIFY(TranslationLoader::install(QLocale("zh_CN")));
    // The change reaches the dialog through the event loop, which QTRY_VERIFY keeps running while
    // it waits.
    QTRY_VERIFY(dialog.calls > 0);
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("关闭"));

    // How many calls one change causes is left open; the test asks only that the count grows from
    // here.
    const int calls = dialog.calls;
    TranslationLoader::remove();
    QTRY_VERIFY(dialog.calls > calls);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Close"));
}

// The button has a different text in each state, so both are tried: a language change must
// translate the text of the current state and not reset it to the other.
void tst_TranslationLoader::messageBoxDetailsButtonFollowsLanguage_data()
{
    QTest::addColumn<bool>("detailsShown");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");

    QTest::newRow("details hidden") << false << "Show Details..." << QString::fromUtf8("显示详细信息...");
    QTest::newRow("details shown") << true << "Hide Details..." << QString::fromUtf8("隐藏详细信息...");
}

void tst_TranslationLoader::messageBoxDetailsButtonFollowsLanguage()
{
    QFETCH(bool, detailsShown);
    QFETCH(QString, english);
    QFETCH(QString, chinese);

    FramelessMessageBox box;
    box.setText("Copy failed.");
    box.setDetailedText("disk full");
    box.show();
    // Found by the text of the hidden state, which the box starts in. The pointer is kept, since
    // the text changes with the click and with the language.
    QPushButton *details = buttonWithText(&box, "Show Details...");
    QVERIFY(details);
    if (detailsShown)
        QTest::mouseClick(details, Qt::LeftButton, Qt::NoModifier, details->rect().center());
    // Confirms that the click took effect before the language changes, so that a failure further
    // down is about the translation.
    QCOMPARE(details->text(), english);

    QVERIFY(TranslationLoader::install(QLocale("zh_CN")));
    QTRY_COMPARE(details->text(), chinese);

    TranslationLoader::remove();
    // Removal has to reach the open box just as installation did, with the details still in the
    // same state.
    QTRY_COMPARE(details->text(), english);
}

// Creates the QApplication that the dialogs and translators here need. The moc output is included
// after it because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_TranslationLoader)
#include "tst_translationloader.moc"
