#ifndef HXGALLERY_GALLERY_H
#define HXGALLERY_GALLERY_H

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

// A gallery page registers itself from its own source file:
//
//   static const Gallery::Registration reg({"basic", "Basic widgets", 40, &createPage, &shots});
//
// create builds the live page. shots, optional, renders extra pictures in
// screenshot mode (a dialog opened from the page, say) by calling
// Gallery::saveShot() for each; the page itself is always rendered.
namespace Gallery {

struct Page {
    QString id;       // file name of the page's screenshot: <id>.png
    QString title;    // shown in the page list
    int order = 0;    // pages are listed by ascending order
    std::function<QWidget *()> create;
    std::function<void(QWidget *page, const QString &dir)> shots;
};

struct Registration {
    explicit Registration(const Page &page);
};

const std::vector<Page> &pages();

// Renders \a widget (shown offscreen if needed) to <dir>/<name>.png; true on success.
bool saveShot(QWidget *widget, const QString &dir, const QString &name);

// Lets pending events, layouts and paints settle.
void settle(int ms = 50);

} // namespace Gallery

#endif
