#ifndef HXWIDGETS_AUTOTESTS_COLOR_MOUSE_P_H
#define HXWIDGETS_AUTOTESTS_COLOR_MOUSE_P_H

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace ColorTest {

// A left-button press at pos. QTest takes a null point for the widget's
// centre, so a press at the origin needs its own event.
inline void press(QWidget *widget, const QPoint &pos)
{
    QMouseEvent event(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A move with the left button held, as during a drag.
inline void dragTo(QWidget *widget, const QPoint &pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace ColorTest

#endif
