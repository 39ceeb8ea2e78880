// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_WINDOWCAPTION_P_H
#define HXWIDGETS_WINDOWCAPTION_P_H

#include "hxwidgets_global.h"

#include <QObject>
#include <QPointer>
#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
class QWindow;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

class TitleBar;

/// Keeps the TitleBar of a frameless window showing the window's own title,
/// the one its native window carries: the task bar, the window list and
/// screen readers name the window by it, and the bar shows it as a window
/// manager's frame would. The bar follows every change of it, however made:
/// QWidget::setWindowTitle() through any pointer, setWindowModified(),
/// setWindowFilePath().
class HXWIDGETS_AUTOTEST_EXPORT WindowCaption : public QObject
{
    Q_OBJECT
public:
    /// Makes \a bar follow the title of the top-level \a window from now
    /// on; the follower is a child of the window.
    static void follow(QWidget *window, TitleBar *bar);

    /// The title as a frame shows it: QWidget::windowTitle() (which falls
    /// back on the file name of windowFilePath()) with each "[*]"
    /// placeholder taken out, or made a "*" while the window is modified
    /// and its style marks modified windows; two placeholders in a row stand
    /// for one written as it is.
    static QString shown(const QWidget *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowCaption(QWidget *window, TitleBar *bar);
    void refresh();
    void watchHandle();

    QWidget *m_window;
    QPointer<TitleBar> m_bar;
    // The native window whose title changes are followed: a file path set
    // after the show tells the widget nothing.
    QPointer<QWindow> m_handle;
    Q_DISABLE_COPY(WindowCaption)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_WINDOWCAPTION_P_H
