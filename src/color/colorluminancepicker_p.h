// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_COLORLUMINANCEPICKER_P_H
#define HXWIDGETS_COLORLUMINANCEPICKER_P_H

#include "hxwidgets_global.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace HX {
namespace Widgets {

class ColorLuminancePickerPrivate;

/// A vertical strip showing the value range of the current hue and
/// saturation, from 255 at y = 7 down to 0 at y = height - 8, with two
/// triangles pointing at the current value from both sides.
///
/// The gradient is cached and rebuilt only after a colour change or a size
/// change, never on a plain repaint.
class HXWIDGETS_AUTOTEST_EXPORT ColorLuminancePicker : public QWidget
{
    Q_OBJECT
public:
    explicit ColorLuminancePicker(QWidget *parent = nullptr);
    ~ColorLuminancePicker() override;

    int value() const;
    int hue() const;
    int saturation() const;
    /// The widget row at which a value is drawn (the triangles' tips).
    int valueRow(int v) const;
    /// The cached gradient, or a null pixmap while none is built.
    QPixmap stripPixmap() const;

    /// Clamps v to 0..255 and emits newHsv() if it differs from the stored
    /// value (compared before clamping, so 300 against 255 emits again).
    void setValueLevel(int v);

public Q_SLOTS:
    /// Stores the three numbers unchanged and repaints at once. Emits nothing.
    void setCol(int h, int s, int v);
    /// setCol(h, s, value()), then emits newHsv(h, s, value()), also when
    /// nothing changed.
    void setCol(int h, int s);

Q_SIGNALS:
    void newHsv(int h, int s, int v);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(ColorLuminancePicker)
    std::unique_ptr<ColorLuminancePickerPrivate> d;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_COLORLUMINANCEPICKER_P_H
