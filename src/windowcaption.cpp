// SPDX-License-Identifier: MIT
#include "windowcaption_p.h"

#include "titlebar.h"

#include <QEvent>
#include <QLatin1String>
#include <QStringView>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace HX {
namespace Widgets {

// The window is the QObject parent, so it deletes the follower and m_window needs no guard; a
// window already shown has its handle hooked and its title copied at once.
WindowCaption::WindowCaption(QWidget *window, TitleBar *bar)
    : QObject(window)
    , m_window(window)
    , m_bar(bar)
{
    window->installEventFilter(this);
    watchHandle();
    refresh();
}

void WindowCaption::follow(QWidget *window, TitleBar *bar)
{
    if (window && bar)
        new WindowCaption(window, bar);
}

QString WindowCaption::shown(const QWidget *window)
{
    const QString title = window->windowTitle();
    const QLatin1String placeholder("[*]");
    if (!title.contains(placeholder))
        return title;
    // The style is asked only when the window is modified; otherwise an odd placeholder simply
    // vanishes.
    const bool marked = window->isWindowModified()
                        && window->style()->styleHint(QStyle::SH_TitleBar_ModifyNotification, nullptr, window);
    const QStringView text(title);
    QString caption;
    caption.reserve(title.size());
    int i = 0;
    while (i < text.size()) {
        if (!text.mid(i).startsWith(placeholder)) {
            caption += text.at(i++);
            continue;
        }
        // Counts adjacent placeholders: each pair yields one literal "[*]" and an odd one left
        // over is the modified mark. With three in a row, run / 2 gives one "[*]", then run % 2
        // adds "*" if marked.
        int run = 0;
        while (text.mid(i).startsWith(placeholder)) {
            ++run;
            i += placeholder.size();
        }
        for (int pair = 0; pair < run / 2; ++pair)
            caption += placeholder;
        if (run % 2 && marked)
            caption += QLatin1Char('*');
    }
    return caption;
}

void WindowCaption::refresh()
{
    // The bar may be deleted before the window; m_bar is then null and nothing is updated.
    if (m_bar)
        m_bar->setTitle(shown(m_window));
}

void WindowCaption::watchHandle()
{
    // Only the handle the window has: asking for a native window here
    // would make one.
    QWindow *handle = m_window->windowHandle();
    if (handle == m_handle)
        return;
    // An old handle that still lives would otherwise go on calling refresh().
    if (m_handle)
        disconnect(m_handle, nullptr, this, nullptr);
    m_handle = handle;
    if (handle)
        connect(handle, &QWindow::windowTitleChanged, this, &WindowCaption::refresh);
}

bool WindowCaption::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
        case QEvent::ModifiedChange:
        // The style decides whether a modified window is marked.
        case QEvent::StyleChange:
            refresh();
            break;
        // The native window may be new or replaced here, so the connection moves to it, and
        // refresh() picks up a title changed while no handle was followed.
        case QEvent::Show:
        case QEvent::WinIdChange:
            watchHandle();
            refresh();
            break;
        default:
            break;
        }
    }
    // The base returns false, so the window still receives every event.
    return QObject::eventFilter(watched, event);
}

} // namespace Widgets
} // namespace HX
