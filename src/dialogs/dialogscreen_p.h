// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_DIALOGSCREEN_P_H
#define HXWIDGETS_DIALOGSCREEN_P_H

// Not part of the library's interface: shared by the dialogs of this folder.

#include "hxwidgets_global.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QScreen>
#include <QSize>

QT_BEGIN_NAMESPACE
class QDialog;
class QWidget;
class QWindow;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

/// The screen whose sizes a window's own sizes come from: the screen the
/// window is on once it is shown; before that, its parent window's; for a
/// window without a parent, the one it will open on. Never merely the screen
/// under the mouse. Null only when the application has no screen at all.
HXWIDGETS_AUTOTEST_EXPORT QScreen *screenOfWindow(const QWidget *widget);

/// Keeps a dialog's screen-dependent sizes in step with its screen: the
/// maximum size is the available size of screenOfWindow(), applied at
/// construction, again at every show and whenever the window moves to another
/// screen, as long as the application has not set a maximum of its own.
/// Also places the dialog at show: centred over its parent window, or on its
/// screen without one, and kept inside that screen's available area, unless
/// the application positioned it itself. On X11 it asks for the dialog's
/// place once more when the dialog is first exposed after a show, so that
/// the window manager's record of it (where its drags start) and Qt's agree
/// with the X server's.
class HXWIDGETS_AUTOTEST_EXPORT DialogScreenRules : public QObject
{
    Q_OBJECT
public:
    explicit DialogScreenRules(QDialog *dialog);

    /// The rules of \a dialog, or null when it has none.
    static DialogScreenRules *of(const QWidget *dialog);

    void applyMaximumSize();
    /// Called from the dialog's show event, after QDialog's and once its
    /// size is settled.
    void placeAtShow();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow();
    void confirmPlace();

    QDialog *m_dialog;
    QSize m_appliedMaximum;
    QPointer<QScreen> m_screenAtShow;
    // The place the dialog was last given before it was first exposed.
    QPoint m_shownAt;
    // Shown where the platform has the place confirmed after mapping (X11),
    // and not yet exposed since.
    bool m_confirmPlace = false;
    QPointer<QWindow> m_watched;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_DIALOGSCREEN_P_H
