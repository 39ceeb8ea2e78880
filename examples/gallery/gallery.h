// SPDX-License-Identifier: MIT
#ifndef HXGALLERY_GALLERY_H
#define HXGALLERY_GALLERY_H

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace HX {
namespace Widgets {
class TitleBar;
}
} // namespace HX
#include <vector>

// A gallery page registers itself from its own source file:
//
//   static const Gallery::Registration reg({"basic", "Basic widgets", 40, &createPage, &shots});
//
// create builds the live page. shots, optional, renders extra pictures in
// screenshot mode (a dialog opened from the page, say) by calling
// Gallery::saveShot() for each; the page itself is always rendered.
namespace Gallery {

struct Page
{
    QString id;    // file name of the page's screenshot: <id>.png
    QString title; // shown in the page list
    int order = 0; // pages are listed by ascending order
    std::function<QWidget *()> create;
    std::function<void(QWidget *page, const QString &dir)> shots;
};

struct Registration
{
    explicit Registration(const Page &page);
};

const std::vector<Page> &pages();

// Renders \a widget (shown offscreen if needed) to <dir>/<name>.png; true on success.
bool saveShot(QWidget *widget, const QString &dir, const QString &name);

// Lets pending events, layouts and paints settle.
void settle(int ms = 50);

// Looks: "light" and "dark" are the library's themes (with the gallery's own
// rules and a matching palette); "sheets" applies every per-subsystem sheet
// of styles/ (or of sheetsDir); "none" applies no style sheet.
QStringList themes();
// Applies \a theme to the whole application; false for an unknown name.
bool applyTheme(const QString &theme, const QString &sheetsDir = QString());
// Gives \a page the background of the gallery's pages.
void markPage(QWidget *page);

// Gives a title bar the gallery's glyphs for its window buttons (the
// library ships none).
void giveGlyphs(HX::Widgets::TitleBar *bar);
// Gives the window buttons of every frameless dialog the library builds
// itself (the static functions' dialogs) the same glyphs when they appear
// without any: under a style sheet such a button would be an empty box.
void giveGlyphsToLibraryDialogs();
// The colour of those glyphs in the look in force: light on the themes'
// coloured title bars, the palette's button text on the plain buttons of no
// style sheet.
QColor titleGlyphColour();

// Texts: "en" and "zh_CN" install the library's translation, "none" leaves
// the texts as written. Title bars already built are retranslated.
QStringList languages();
bool applyLanguage(const QString &language);

} // namespace Gallery

#endif
