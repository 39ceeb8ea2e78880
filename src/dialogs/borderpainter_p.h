// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_BORDERPAINTER_P_H
#define HXWIDGETS_BORDERPAINTER_P_H

// Not part of the library's interface: used by FramelessDialog.

#include <QRegion>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

/// Paints the background of a frameless dialog: its opaque body in a soft
/// shadow that fades to nothing at the window's edge, or inside a line on
/// the window's outermost pixels. The body and border colours are the
/// dialog's (DialogBodyPalette). Both borders are laid in device pixels, a
/// whole number of them wide, so that no ring or line is smeared at a
/// fractional device pixel ratio.
class BorderPainter
{
public:
    /// The shadow's width in pixels at a device pixel ratio of 1: ten rings.
    static constexpr int shadowWidth = 10;

    /// Which border the body is painted in.
    enum class Border { Shadow, Solid };

    /// Paints \a dialog's body and \a border where \a exposed needs it.
    static void paint(QWidget *dialog, Border border, const QRegion &exposed);
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_BORDERPAINTER_P_H
