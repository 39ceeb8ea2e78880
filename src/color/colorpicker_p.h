// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_COLORPICKER_P_H
#define HXWIDGETS_COLORPICKER_P_H

#include "hxwidgets_global.h"

#include <QFrame>

#include <memory>

namespace HX {
namespace Widgets {

class ColorPickerPrivate;

/// A square hue/saturation field at value 200: hue grows from right (0) to
/// left (360, the same as 0), saturation from bottom (0) to top (255). A small
/// circle marks the current hue and saturation.
///
/// The field is cached as a pixmap, rebuilt on resize only; marker moves
/// repaint just the two small rectangles around the old and new marker.
class HXWIDGETS_AUTOTEST_EXPORT ColorPicker : public QFrame
{
    Q_OBJECT
public:
    explicit ColorPicker(QWidget *parent = nullptr);
    ~ColorPicker() override;

    int hue() const;
    int saturation() const;
    /// The marker's centre for the current colour, in contents coordinates.
    QPoint markerPoint() const;
    /// The cached field, or a null pixmap before the first resize.
    QPixmap fieldPixmap() const;

    bool isMarkerVisible() const;
    void setMarkerVisible(bool visible);

    QSize sizeHint() const override;

public Q_SLOTS:
    /// Clamps h to 0..359 and s to 0..255 and moves the marker, repainting at
    /// once. Emits nothing.
    void setCol(int h, int s);

Q_SIGNALS:
    /// Emitted on every press and on every move with a button held, also when
    /// the colour did not change.
    void newCol(int h, int s);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Q_DISABLE_COPY(ColorPicker)
    void pickAt(const QPoint &widgetPos);
    std::unique_ptr<ColorPickerPrivate> d;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_COLORPICKER_P_H
