// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_X11FOLLOWER_P_H
#define HXWIDGETS_X11FOLLOWER_P_H

#include <QObject>

#if defined(HXWIDGETS_HAVE_XCB_XFIXES)
#    include <xcb/xcb.h>

#    include <QList>
#    include <QPointer>
#    include <QWidget>
#endif

QT_BEGIN_NAMESPACE
class QPoint;
class QWidget;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

#if defined(HXWIDGETS_HAVE_XCB_XFIXES)

class X11Connection;

/// What the X11 platform's followers of top-level windows (the place watch,
/// the window actions) have in common: each lives on the library's one X
/// connection and is handed every event that connection reads, and each
/// sees the Qt events of the windows it follows in its eventFilter().
class X11Follower : public QObject
{
public:
    ~X11Follower() override;

    /// Follows the top-level \a window from its first show on: its events
    /// reach eventFilter().
    void follow(QWidget *window);

protected:
    /// A follower on \a connection, owned by \a parent. Every event the
    /// connection reads from then on reaches x11Event().
    X11Follower(X11Connection *connection, QObject *parent);

    /// An event the connection read, whichever window it is about.
    virtual void x11Event(const xcb_generic_event_t *event) = 0;

private:
    Q_DISABLE_COPY(X11Follower)
};

/// The entry of \a widget in a follower's \a entries (each naming its window
/// in a QPointer<QWidget> called widget), once the entries of windows that
/// are gone are dropped. Where there is none, a new one at the end if
/// \a make is set, else null.
template<typename Entry>
Entry *followedEntry(QList<Entry> &entries, QWidget *widget, bool make)
{
    for (int i = entries.size() - 1; i >= 0; --i) {
        if (!entries.at(i).widget)
            entries.removeAt(i);
    }
    for (Entry &entry : entries) {
        if (entry.widget == widget)
            return &entry;
    }
    if (!make)
        return nullptr;
    entries.append(Entry());
    entries.last().widget = widget;
    return &entries.last();
}

#endif

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_X11FOLLOWER_P_H
