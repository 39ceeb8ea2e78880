// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_COLORSHOWER_P_H
#define HXWIDGETS_COLORSHOWER_P_H

#include "hxwidgets_global.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <memory>

namespace HX {
namespace Widgets {

class ColorShowerPrivate;

/// The colour dialog's panel of numbers: a swatch, hue, saturation and value,
/// red, green and blue boxes, a hidden alpha box and an HTML code edit.
///
/// Changes from outside (setRgb(), setHsvColor()) never emit newCol(); edits
/// by the user in the panel always do, so the dialog can move its pickers
/// without echoing back.
///
/// The alpha byte of currentRgb() depends on where the colour came from:
/// setRgb() keeps the given alpha, setHsvColor() and the hue, saturation and
/// value boxes make it 255, the red, green and blue boxes and the HTML edit
/// take the alpha box, which stays hidden at 0. currentColor() always carries
/// the alpha box's value.
class HXWIDGETS_AUTOTEST_EXPORT ColorShower : public QWidget
{
    Q_OBJECT
public:
    explicit ColorShower(QWidget *parent = nullptr);
    ~ColorShower() override;

    QRgb currentRgb() const;
    QColor currentColor() const;
    /// The hue as last set: -1 for a grey, otherwise as given.
    int currentHue() const;
    int currentSaturation() const;
    int currentValue() const;

    /// Sets the colour in HSV terms; ignored for h < -1 or s, v outside 0..255.
    /// Emits no newCol().
    void setHsvColor(int h, int s, int v);
    /// Shows or hides the alpha caption and box together.
    void setAlphaVisible(bool visible);
    /// The fields the user types into, in their reading order: hue,
    /// saturation, value, red, green, blue, alpha, HTML code.
    QList<QWidget *> fields() const;
    /// Sets the alpha box (clamped to 0..255) without newCol(); currentColor()
    /// takes it.
    void setAlpha(int alpha);

public Q_SLOTS:
    /// Sets the colour from outside, keeping rgb's alpha byte. Emits no newCol().
    void setRgb(QRgb rgb);
    void rgbEd();
    void hsvEd();
    void htmlEd();

Q_SIGNALS:
    /// The user changed the colour in the panel or dropped one on the swatch.
    void newCol(QRgb rgb);
    void currentColorChanged(const QColor &color);

private:
    Q_DISABLE_COPY(ColorShower)
    void setHsvBoxes(int h, int s, int v);
    void setRgbBoxes(QRgb rgb);
    void setHtml(QRgb rgb);
    void takeHsvFromRgb();
    void refreshSwatch();
    void updateCurrentColor();
    std::unique_ptr<ColorShowerPrivate> d;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_COLORSHOWER_P_H
