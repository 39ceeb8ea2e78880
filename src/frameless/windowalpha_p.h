// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_WINDOWALPHA_P_H
#define HXWIDGETS_WINDOWALPHA_P_H

#include "hxwidgets_global.h"

#include <QObject>

#include <functional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

/// Gives a frameless top-level window a native window with an alpha channel
/// only while a compositor runs to blend it. Without one, nothing blends an
/// ARGB window's translucent pixels, and the X server still pays for the
/// deeper window at every frame (about twice a plain window's CPU during a
/// resize drag): where the platform knows whether a compositor runs
/// (Platform::compositingKnown()), the window is made opaque while none does.
///
/// The choice is taken when the native window is made, and followed while
/// the window has none. A native window is not made again for it: for a
/// shown window (QWidget::destroy() and create()) the window manager kept
/// its shown children transient for the destroyed one, and a maximised
/// window came back covering the screen with neither Qt nor the window
/// manager recording it maximised (openbox, xfwm4). So a window made before
/// the compositor started or stopped keeps its alpha channel, or the lack
/// of one; hasAlpha() says what it may paint. Where the platform only
/// assumes a compositor (Wayland, offscreen), the window is translucent as
/// before.
class HXWIDGETS_AUTOTEST_EXPORT WindowAlpha : public QObject
{
public:
    /// How the window paints itself on a native window without alpha.
    enum class Opaque {
        PaintsEveryPixel, ///< its paint event covers the whole window
        NeedsBackground   ///< Qt is to fill the window's background first
    };

    /// Follows \a window, as its child, and sets its translucency before its
    /// native window is made; \a changed runs after hasAlpha() changed later
    /// on, before the native window is made.
    WindowAlpha(QWidget *window, Opaque opaque, std::function<void()> changed);
    ~WindowAlpha() override;

    /// Whether \a window's native window has an alpha channel, or will be
    /// made with one.
    static bool hasAlpha(const QWidget *window);

private:
    void apply();
    void setAlpha(bool alpha);

    QWidget *m_window;
    Opaque m_opaque;
    std::function<void()> m_changed;
    Q_DISABLE_COPY(WindowAlpha)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_WINDOWALPHA_P_H
