// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_COMPOSITORWATCH_P_H
#define HXWIDGETS_COMPOSITORWATCH_P_H

#include "hxwidgets_global.h"

#include <QByteArray>
#include <QObject>

#include <memory>

namespace HX {
namespace Widgets {

class CompositorWatchPrivate;

/// Whether translucent windows are blended with what lies behind them.
///
/// On X11 a compositing manager owns the selection _NET_WM_CM_S<n> of the
/// X screen n; the watch asks for its owner once and then follows the
/// XFixes notifications of that selection, so that reading the answer costs
/// nothing. It asks through the library's own connection to the display
/// Qt's windows are on (X11Connection): the one the application named with
/// -display, else DISPLAY. Without XFixes the first answer stays. On Wayland
/// a compositor always runs. Every other platform (offscreen, minimal), and
/// a build without xcb, counts as compositing.
class HXWIDGETS_AUTOTEST_EXPORT CompositorWatch : public QObject
{
    Q_OBJECT
public:
    /// The application's watch, made on first use and destroyed with the
    /// application; null before a QGuiApplication exists.
    static CompositorWatch *instance();

    bool isCompositing() const;
    /// Takes \a compositing as the answer and signals a change. The X11
    /// notifications arrive here; tests use it to play a compositor that
    /// comes and goes on platforms that have none.
    void setCompositing(bool compositing);

Q_SIGNALS:
    void compositingChanged(bool compositing);

private:
    explicit CompositorWatch(QObject *parent);
    ~CompositorWatch() override;

    std::unique_ptr<CompositorWatchPrivate> d;
    Q_DISABLE_COPY(CompositorWatch)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_COMPOSITORWATCH_P_H
