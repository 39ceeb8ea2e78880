// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_TRANSLATIONLOADER_H
#define HXWIDGETS_TRANSLATIONLOADER_H

#include "hxwidgets_global.h"

#include <QLocale>
#include <QString>
#include <QStringList>

QT_BEGIN_NAMESPACE
class QTranslator;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

/// Installs the library's own translations on the application.
///
/// The frame, dialog, message box and file dialog texts are written in
/// English and the colour dialog's in Chinese. The library ships translations
/// for "zh_CN" (everything in Chinese), "en" (the colour dialog in English
/// too), "de", "es", "fr", "ja" and "ru". They are compiled into the library
/// as resources, :/hxwidgets/translations/hxwidgets_NAME.qm, and installed
/// as files under share/hxwidgets-qt5/translations/ (share/hxwidgets-qt6/
/// for Qt 6) below the install prefix, so an application may also load them
/// with a QTranslator of its own.
///
/// The library installs the catalogue of the user's languages by itself
/// when the application starts (at the end of QCoreApplication's
/// constructor, through a startup function): QLocale()'s UI languages, that
/// is the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG on Linux) unless
/// the application called QLocale::setDefault() before it built its
/// application object. A German desktop reads the library in German with no
/// call. Where no catalogue fits (Italian, or the C locale), nothing is
/// installed and the texts stay as written, the colour dialog's in Chinese;
/// install() with any locale then gives English instead.
///
/// install() picks another language and replaces the automatic catalogue
/// (never are two of this class's translators installed); remove() takes
/// either out, leaving the texts as written:
///
/// \code
/// HX::Widgets::TranslationLoader::install(QLocale("fr"));   // French, whatever the desktop
/// HX::Widgets::TranslationLoader::remove();                 // the texts as written
/// \endcode
///
/// Installing posts QEvent::LanguageChange to every widget: the frameless
/// dialogs then call reTranslateUI() and message boxes refresh their details
/// button. Texts a widget set when it was built (button captions, a title
/// bar's tool tips until TitleBar::retranslateUi()) keep their language, so
/// install before building widgets where possible. GUI thread only.
class HXWIDGETS_EXPORT TranslationLoader
{
public:
    TranslationLoader() = delete;

    /// Installs the library's translation for \a locale (tried as Qt's
    /// QTranslator::load(QLocale, ...) does: "zh_CN", then "zh", and so on
    /// through the locale's UI languages) from \a directory, or from the
    /// embedded resources when \a directory is empty. A locale without a
    /// translation of its own gets the English one ("en") of the same place,
    /// so that no user of another language meets the colour dialog in
    /// Chinese. A translation this class installed before is removed in
    /// either case. Returns true when a translation (the locale's or the
    /// English one) was installed; false, installing nothing and leaving the
    /// texts as written, when the place has neither, or there is no
    /// QCoreApplication yet.
    static bool install(const QLocale &locale = QLocale(), const QString &directory = QString());

    /// Removes the translation install() or the automatic start put in; false
    /// when there was none.
    static bool remove();

    /// The translator install() or the automatic start put in (a child of
    /// the application), or null.
    static QTranslator *installedTranslator();

    /// ":/hxwidgets/translations", where the embedded .qm files live.
    static QString resourceDirectory();

    /// The locale names there are translations for in \a directory (the
    /// embedded ones when empty), taken from the hxwidgets_NAME.qm file
    /// names, sorted: "de", "en", "es", "fr", "ja", "ru", "zh_CN".
    static QStringList availableLocales(const QString &directory = QString());

private:
    Q_DISABLE_COPY(TranslationLoader)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_TRANSLATIONLOADER_H
