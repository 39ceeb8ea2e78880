// SPDX-License-Identifier: MIT
#include "gallery.h"

#include <HXWidgets/framelessdialog.h>
#include <HXWidgets/qssloader.h>
#include <HXWidgets/titlebar.h>
#include <HXWidgets/translationloader.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QTextStream>
#include <QThread>
#include <QTranslator>

#include <algorithm>

namespace Gallery {

// Keeps the list of gallery pages, switches the theme and language of the running application, and
// renders widgets to PNG files. Pages enter the list through Registration objects, usually before
// main() runs, and are read back in order through pages(). applyTheme() sets dialog colours,
// palette and style sheet together and records the theme's name, which titleGlyphColour() later
// reads. The library's own dialog colours are captured before the first theme changes them, so
// that other themes can restore them.
static std::vector<Page> &registry()
{
    // Created on first use, so a Registration in another source file finds a working list whatever
    // the order of static initialisation.
    static std::vector<Page> all;
    return all;
}

Registration::Registration(const Page &page)
{
    auto &all = registry();
    all.push_back(page);
    // Sorted after each insertion, so the list is in order at all times: 10 and 40 followed by 20
    // gives 10, 20, 40. Being stable, the sort keeps pages of equal order in the sequence they
    // registered.
    std::stable_sort(all.begin(), all.end(), [](const Page &a, const Page &b) { return a.order < b.order; });
}

// A reference to the live list: a later Registration may move its elements, so don't hold
// iterators or page references across one.
const std::vector<Page> &pages()
{
    return registry();
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    // The body runs before the time is checked, so even settle(0) handles events once. The short
    // sleep keeps the wait from using a whole processor core.
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QApplication::sendPostedEvents();
        QThread::msleep(5);
    } while (timer.elapsed() < ms);
}

bool saveShot(QWidget *widget, const QString &dir, const QString &name)
{
    if (!widget)
        return false;
    // A widget shown here stays shown; hiding or deleting it is up to the caller.
    if (!widget->isVisible()) {
        widget->show();
    }
    // Layouts and style changes are finished through events, so grabbing straight after show()
    // could catch an unfinished picture.
    settle();
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    // The format follows from the .png suffix. The folder must exist already, as save() does not
    // create it and would return false.
    const bool ok = widget->grab().save(path);
    QTextStream(stdout) << (ok ? "wrote " : "could not write ") << path << Qt::endl;
    return ok;
}

namespace {

// The dialog body colours in force before the gallery changed them.
struct DialogColours
{
    QColor background = HX::Widgets::FramelessDialog::m_defaultBackgroundColor;
    QColor border = HX::Widgets::FramelessDialog::m_defaultBorderColor;
};

// The first call fixes the values for the rest of the run, so it has to come before any
// setDialogColours().
const DialogColours &originalDialogColours()
{
    static const DialogColours colours;
    return colours;
}

// Changes only the shared defaults; open dialogs need a repaint to show them, which applyTheme()
// requests.
void setDialogColours(const QColor &background, const QColor &border)
{
    HX::Widgets::FramelessDialog::m_defaultBackgroundColor = background;
    HX::Widgets::FramelessDialog::m_defaultBorderColor = border;
}

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x26, 0x26, 0x2a), base(0x2f, 0x2f, 0x34), text(0xdc, 0xdc, 0xdc);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x40));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, QColor(0x8a, 0x8a, 0x8e));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x8e, 0xe5));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x7f, 0xb8, 0xff));
    p.setColor(QPalette::Light, QColor(0x55, 0x55, 0x5d));
    p.setColor(QPalette::Midlight, QColor(0x45, 0x45, 0x4c));
    p.setColor(QPalette::Mid, QColor(0x38, 0x38, 0x3e));
    p.setColor(QPalette::Dark, QColor(0x1c, 0x1c, 0x1f));
    p.setColor(QPalette::Shadow, Qt::black);
    // setColor() without a group sets all the groups, so the disabled colours must come after the
    // general ones or they would be overwritten.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor(0x7a, 0x7a, 0x80));
    return p;
}

QString subsystemSheets(const QString &dir)
{
    QString sheet;
    // Sorting by name fixes the order in which the sheets are joined, and with it which of two
    // equally specific rules wins. A folder without matching files gives an empty sheet.
    const QStringList files = QDir(dir).entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        // The themes are whole sheets of their own, not subsystem sheets.
        if (!file.startsWith(QLatin1String("hxwidgets-")))
            sheet += QssLoader::load(QDir(dir).filePath(file)) + QLatin1Char('\n');
    }
    return sheet;
}

} // namespace

namespace {

// Empty until the first successful applyTheme(); titleGlyphColour() then answers with its light
// grey.
QString &currentTheme()
{
    static QString theme;
    return theme;
}

} // namespace

QColor titleGlyphColour()
{
    if (currentTheme() == QLatin1String("none"))
        return QApplication::palette().color(QPalette::ButtonText);
    return QColor(0xdd, 0xdd, 0xdd);
}

QStringList themes()
{
    return {QStringLiteral("light"), QStringLiteral("dark"), QStringLiteral("sheets"), QStringLiteral("none")};
}

bool applyTheme(const QString &theme, const QString &sheetsDir)
{
    // Checked before anything changes, so an unknown name leaves the current look intact.
    if (!themes().contains(theme))
        return false;
    const DialogColours &original = originalDialogColours();
    QString sheet;
    // Starts from the style's own palette rather than the application's current one; otherwise the
    // dark colours would survive a switch back to another theme.
    QPalette palette = QApplication::style()->standardPalette();
    if (theme == QLatin1String("light")) {
        // The theme's header names the body colours it is drawn for.
        setDialogColours(QColor(0xf4, 0xf5, 0xf7), QColor(0xb7, 0xc2, 0xcf));
        // The gallery's rules follow the library's, so they win where both are equally specific.
        sheet = QssLoader::load(QStringLiteral(":/hxwidgets/themes/light.qss"))
                + QssLoader::load(QStringLiteral(":/gallery/light.qss"));
    } else if (theme == QLatin1String("dark")) {
        setDialogColours(original.background, original.border);
        sheet = QssLoader::load(QStringLiteral(":/hxwidgets/themes/dark.qss"))
                + QssLoader::load(QStringLiteral(":/gallery/dark.qss"));
        palette = darkPalette();
    } else {
        // Shared by "sheets" and "none". For "none" the sheet stays empty, which removes the one
        // set before.
        setDialogColours(original.background, original.border);
        if (theme == QLatin1String("sheets"))
            sheet = subsystemSheets(sheetsDir.isEmpty() ? QStringLiteral(HX_GALLERY_STYLES_DIR) : sheetsDir);
    }
    // Recorded before the palette and sheet are set, so code that reacts to those changes and asks
    // for titleGlyphColour() sees the new theme.
    currentTheme() = theme;
    QApplication::setPalette(palette);
    qApp->setStyleSheet(sheet);
    // The dialogs paint their body from the colours above.
    for (QWidget *widget : QApplication::topLevelWidgets())
        widget->update();
    return true;
}

void markPage(QWidget *page)
{
    // A dynamic property that a style sheet can select on, whatever the page's class or object
    // name.
    page->setProperty("isGalleryPage", true);
    // Without this attribute a plain QWidget would not paint a background given by a style sheet.
    page->setAttribute(Qt::WA_StyledBackground);
}

QStringList languages()
{
    return {QStringLiteral("none"), QStringLiteral("en"), QStringLiteral("zh_CN"), QStringLiteral("de"),
            QStringLiteral("fr"),   QStringLiteral("es"), QStringLiteral("ja"),    QStringLiteral("ru")};
}

bool applyLanguage(const QString &language)
{
    if (!languages().contains(language))
        return false;
    // Qt's own texts (the file dialogs' widgets) follow the same language.
    static QTranslator qtTexts;
    // The translator is static because the application keeps only a pointer to it. It is taken out
    // first, so "none" and languages without Qt texts don't keep the previous ones.
    QCoreApplication::removeTranslator(&qtTexts);
    if (language == QLatin1String("none")) {
        HX::Widgets::TranslationLoader::remove();
    } else {
        if (!HX::Widgets::TranslationLoader::install(QLocale(language)))
            return false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
        const QString qtTranslations = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
        // For "de" this looks for qtbase_de in Qt's translations folder. A missing file is no
        // error: Qt's own texts stay untranslated and the function still succeeds.
        if (qtTexts.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), qtTranslations))
            QCoreApplication::installTranslator(&qtTexts);
    }
    // Title bars leave language changes to their owner.
    for (QWidget *widget : QApplication::allWidgets()) {
        // Goes through all widgets, not only the top-level ones, since a title bar is normally a
        // child of its window.
        if (auto *bar = qobject_cast<HX::Widgets::TitleBar *>(widget))
            bar->retranslateUi();
    }
    return true;
}

} // namespace Gallery
