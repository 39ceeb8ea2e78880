#include "gallery.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTextStream>
#include <QThread>

#include <algorithm>

namespace Gallery {

static std::vector<Page> &registry()
{
    static std::vector<Page> all;
    return all;
}

Registration::Registration(const Page &page)
{
    auto &all = registry();
    all.push_back(page);
    std::stable_sort(all.begin(), all.end(), [](const Page &a, const Page &b) { return a.order < b.order; });
}

const std::vector<Page> &pages()
{
    return registry();
}

void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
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
    if (!widget->isVisible()) {
        widget->show();
    }
    settle();
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    const bool ok = widget->grab().save(path);
    QTextStream(stdout) << (ok ? "wrote " : "could not write ") << path << Qt::endl;
    return ok;
}

} // namespace Gallery
