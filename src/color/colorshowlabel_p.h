// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_COLORSHOWLABEL_P_H
#define HXWIDGETS_COLORSHOWLABEL_P_H

#include "hxwidgets_global.h"

#include <QColor>
#include <QFrame>

#include <memory>

namespace HX {
namespace Widgets {

class ColorShowLabelPrivate;

/// The colour swatch: shows a colour, can be dragged out as colour data (one
/// drag per press, once the mouse moved beyond the start drag distance) and
/// accepts dropped colours, announcing them with colorDropped().
class HXWIDGETS_AUTOTEST_EXPORT ColorShowLabel : public QFrame
{
    Q_OBJECT
public:
    explicit ColorShowLabel(QWidget *parent = nullptr);
    ~ColorShowLabel() override;

    QColor color() const;
    /// Stores the colour; the caller repaints.
    void setColor(const QColor &color);

Q_SIGNALS:
    void colorDropped(QRgb rgb);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    Q_DISABLE_COPY(ColorShowLabel)
    std::unique_ptr<ColorShowLabelPrivate> d;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_COLORSHOWLABEL_P_H
