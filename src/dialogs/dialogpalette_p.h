// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_DIALOGPALETTE_P_H
#define HXWIDGETS_DIALOGPALETTE_P_H

// Not part of the library's interface: used by FramelessDialog.

#include "hxwidgets_global.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QAbstractButton;
class QDialog;
class QDialogButtonBox;
class QWidget;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

/// Gives a frameless dialog a palette that reads on the body it paints, as
/// long as nothing else has a say in its colours: texts (labels, check boxes,
/// group titles, the title) and the window colour of any panel inside follow
/// the body; buttons and editors keep the style's look (their arrows and
/// scroll bars are drawn in the window text colour, so they get the
/// application's palette back). A style sheet that
/// reaches the dialog, a palette the application set on the dialog, or an
/// application palette other than the style's own wins, and the dialog then
/// takes its colours from there alone. Looked at again at every polish, show,
/// style or application palette change.
class HXWIDGETS_AUTOTEST_EXPORT DialogBodyPalette : public QObject
{
    Q_OBJECT
public:
    explicit DialogBodyPalette(QDialog *dialog);

    /// \a base with the text and window roles made for a body of \a body.
    static QPalette forBody(const QPalette &base, const QColor &body);

    /// Whether the dialog wears the palette made here right now.
    bool applied() const;

    /// The one that looks after \a dialog's palette, if any.
    static DialogBodyPalette *of(const QWidget *dialog);
    /// Marks \a button as one of the library's own, which would otherwise
    /// inherit the body palette from the dialog: it is given that palette
    /// itself, as one object that every dialog of the same look shares, so
    /// that the style's cached pictures of it are shared too (a palette that
    /// a widget inherits is a new one in every dialog, and so are the keys
    /// the style caches its pictures under). The colours stay those it would
    /// inherit; it inherits again as soon as the dialog, or a widget between
    /// the two, is given a palette of somebody else's. Takes effect at the
    /// dialog's next polish, show or layout request.
    void share(QAbstractButton *button);
    /// The same for the standard buttons of \a buttons, whichever it holds.
    void shareStandardButtons(QDialogButtonBox *buttons);

    /// Whether every frameless dialog takes its colours from its palette
    /// (the application's) rather than from the default colours; the dialogs
    /// that exist are told at once.
    static void setFollowApplicationPalette(bool follow);
    static bool followsApplicationPalette();
    /// The colour \a dialog paints its body with.
    static QColor bodyColor(const QWidget *dialog);
    /// The colour of \a dialog's one-pixel border line.
    static QColor borderColor(const QWidget *dialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Given
    {
        QPointer<QWidget> widget;
        QPalette palette;
    };

    /// Whether the dialog should wear the palette made here: nothing else
    /// has a say in its colours.
    bool wanted() const;
    void update(bool repropagate);
    /// Gives \a widget \a palette unless it has one of somebody else's.
    void give(QWidget *widget, const QPalette &palette);
    void takeBackAll();
    /// Gives the buttons marked by share() the body palette they would
    /// inherit, or takes it back where they should inherit another.
    void updateShared();
    QList<QAbstractButton *> sharedButtons() const;
    /// Whether a widget between \a widget and the dialog has a palette of
    /// somebody else's (which \a widget then must inherit).
    bool paletteSetBetween(const QWidget *widget) const;

    static bool s_followApplicationPalette;

    QDialog *m_dialog;
    QList<Given> m_given;
    QList<QPointer<QAbstractButton>> m_shared;
    QList<QPointer<QDialogButtonBox>> m_sharedBoxes;
    /// The widgets between shared buttons and the dialog, watched for
    /// palettes given to them.
    QList<QPointer<QWidget>> m_watched;
    bool m_updating = false;
    bool m_pending = false;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_DIALOGPALETTE_P_H
