// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_X11WINDOWACTIONS_P_H
#define HXWIDGETS_X11WINDOWACTIONS_P_H

#include "hxwidgets_global.h"

#include <QObject>

#include <memory>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

class X11WindowActionsPrivate;

/// Keeps a frameless top-level window's maximised state to what the X11
/// window manager does with it. Window managers publish what they let a
/// window do (_NET_WM_ALLOWED_ACTIONS); mutter, and so GNOME Shell, lets no
/// window of the dialog type be maximised, with or without a parent, while
/// Qt records a maximise request as done as soon as it is made.
///
/// A dialog that the window manager lets resize but not maximise is declared
/// a normal window (it stays transient for its parent), which mutter then
/// maximises. Where the window manager still refuses, a maximise request of
/// the application is taken back at once, so that Qt's record, and the title
/// bar that follows it, stay with the window manager's.
///
/// Does nothing outside the xcb platform or without xcb at build time.
class HXWIDGETS_AUTOTEST_EXPORT X11WindowActions : public QObject
{
    Q_OBJECT

public:
    /// Follows the top-level \a window from its first show on.
    static void follow(QWidget *window);
    /// Whether the window manager lets \a window be maximised: true where it
    /// says nothing (or there is no X11 window manager to ask).
    static bool maximiseAllowed(QWidget *window);
    /// The name the X11 window manager gives itself (_NET_WM_NAME of its
    /// EWMH check window): empty where none does, or off X11.
    static QString windowManagerName();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit X11WindowActions(QObject *parent);
    ~X11WindowActions() override;
    static X11WindowActions *instance();

    std::unique_ptr<X11WindowActionsPrivate> d;
    Q_DISABLE_COPY(X11WindowActions)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_X11WINDOWACTIONS_P_H
