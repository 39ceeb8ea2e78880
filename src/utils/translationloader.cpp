// SPDX-License-Identifier: MIT
#include "translationloader.h"
#include "translationloader_p.h"

#include "hxwidgets_resources_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QTranslator>

namespace HX {
namespace Widgets {

namespace {

const char *const filePrefix = "hxwidgets_";

// The one translator this class manages; a QPointer because the application
// deletes it with itself (it is the translator's parent).
QPointer<QTranslator> &current()
{
    static QPointer<QTranslator> translator;
    return translator;
}

QString folder(const QString &directory)
{
    return directory.isEmpty() ? TranslationLoader::resourceDirectory() : directory;
}

// The application for which the user's languages were tried last; a new
// application (after the old one was destroyed) tries again.
QPointer<QCoreApplication> &triedFor()
{
    static QPointer<QCoreApplication> app;
    return app;
}

const char *const catalogueName = "hxwidgets";
const char *const separator = "_";

} // namespace

void installUserTranslation()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || triedFor() == app)
        return;
    triedFor() = app;
    // The application (or an earlier call) chose a language already.
    if (current())
        return;
    auto *translator = new QTranslator(app);
    if (!translator->load(QLocale(), QLatin1String(catalogueName), QLatin1String(separator),
                          TranslationLoader::resourceDirectory())) {
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
    current() = translator;
}

} // namespace Widgets
} // namespace HX

// Qt calls startup functions at the end of QCoreApplication's constructor,
// and at once when the library is loaded into a running application.
static void hxInstallUserTranslation()
{
    HX::Widgets::installUserTranslation();
}
Q_COREAPP_STARTUP_FUNCTION(hxInstallUserTranslation)

namespace HX {
namespace Widgets {

bool TranslationLoader::install(const QLocale &locale, const QString &directory)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    auto *translator = new QTranslator(app);
    const QString name = QLatin1String(catalogueName);
    const QString sep = QLatin1String(separator);
    // Without a catalogue for the locale the texts would stay as written,
    // the colour dialog's in Chinese: a user of any other language reads
    // English more likely than Chinese.
    if (!translator->load(locale, name, sep, folder(directory))
        && !translator->load(name + sep + QStringLiteral("en"), folder(directory))) {
        delete translator;
        remove();
        return false;
    }
    remove();
    QCoreApplication::installTranslator(translator);
    current() = translator;
    return true;
}

bool TranslationLoader::remove()
{
    QTranslator *translator = current();
    if (!translator)
        return false;
    current() = nullptr;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    return true;
}

QTranslator *TranslationLoader::installedTranslator()
{
    return current();
}

QString TranslationLoader::resourceDirectory()
{
    // Whoever asks for the folder is about to read the embedded catalogues,
    // which a static build must register first; install() and
    // availableLocales() come here too.
    initEmbeddedResources();
    return QStringLiteral(":/hxwidgets/translations");
}

QStringList TranslationLoader::availableLocales(const QString &directory)
{
    const QString prefix = QLatin1String(filePrefix);
    QStringList names;
    const QStringList files = QDir(folder(directory))
                                  .entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString name = file.mid(prefix.size(), file.size() - prefix.size() - 3);
        if (!name.isEmpty())
            names << name;
    }
    names.sort();
    return names;
}

} // namespace Widgets
} // namespace HX
