// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_FRAMELESSMESSAGEBOX_H
#define HXWIDGETS_FRAMELESSMESSAGEBOX_H

#include "framelessdialog.h"
#include "hxwidgets_global.h"

#include <QMessageBox>

#include <memory>

QT_BEGIN_NAMESPACE
class QAbstractButton;
class QCheckBox;
class QPushButton;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

class FramelessMessageBoxPrivate;

/// A message box in a frameless dialog: title in the custom title bar, an
/// optional icon, main text, informative text, check box and detailed text the
/// user can show and hide, and a row of buttons in the dialog's bottom bar.
///
/// The title names the native window too, as QMessageBox's does, so that the
/// desktop and screen readers name the box by it (earlier releases gave it to
/// the title bar alone); see FramelessDialog.
///
/// It takes and returns Qt's own QMessageBox enumerations unchanged. The box
/// sizes itself whenever it is visible and its content changes: its width
/// follows the content up to a limit derived from the width of the screen
/// under the mouse cursor, never below 400 x 220 (or the minimum size the
/// application set); it grows to show the details and shrinks back when they
/// are hidden, as QMessageBox does.
///
/// Colours: as every FramelessDialog, the box has a dark body (\#454545) with
/// light texts by default, also in a light application; with informative
/// text its main text is orange (\#e67007). A theme, or
/// FramelessDialog::setFollowApplicationPalette(true), gives it the
/// application's look.
///
/// To a screen reader the box is what QMessageBox is: an alert
/// (QAccessible::AlertMessage) named by its title, announced with a
/// QAccessible::Alert event when it is shown.
///
/// \image html light-messagebox-details.png "light theme"
/// \image html dark-messagebox-details.png "dark theme"
/// \image html none-messagebox-details.png "no theme"
/// \image html light-messagebox-question.png "light theme"
///
/// The gallery's page of message box uses it: \ref gallery/pages/messageboxpage.cpp.
class HXWIDGETS_EXPORT FramelessMessageBox : public FramelessDialog
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QMessageBox::Icon icon READ icon WRITE setIcon)
    Q_PROPERTY(QPixmap iconPixmap READ iconPixmap WRITE setIconPixmap)
    Q_PROPERTY(Qt::TextFormat textFormat READ textFormat WRITE setTextFormat)
    Q_PROPERTY(QMessageBox::StandardButtons standardButtons READ standardButtons WRITE setStandardButtons)
    Q_PROPERTY(QString detailedText READ detailedText WRITE setDetailedText)
    Q_PROPERTY(QString informativeText READ informativeText WRITE setInformativeText)
    Q_PROPERTY(Qt::TextInteractionFlags textInteractionFlags READ textInteractionFlags WRITE setTextInteractionFlags)

public:
    /// QMessageBox's own types and values, reachable through this class, so
    /// that code written for QMessageBox builds with the class name swapped:
    /// FramelessMessageBox::Yes | FramelessMessageBox::No is a
    /// QMessageBox::StandardButtons, and FramelessMessageBox::Warning is
    /// QMessageBox::Warning. The obsolete values (YesAll, NoAll, Default,
    /// Escape, FlagMask, ButtonMask) are left out.
    ///@{
    using Icon = QMessageBox::Icon;
    using ButtonRole = QMessageBox::ButtonRole;
    using StandardButton = QMessageBox::StandardButton;
    using StandardButtons = QMessageBox::StandardButtons;
    ///@}

    /// QMessageBox's values, each of QMessageBox's type, for the same reason.
    ///@{
    static constexpr Icon NoIcon = QMessageBox::NoIcon;
    static constexpr Icon Information = QMessageBox::Information;
    static constexpr Icon Warning = QMessageBox::Warning;
    static constexpr Icon Critical = QMessageBox::Critical;
    static constexpr Icon Question = QMessageBox::Question;

    static constexpr ButtonRole InvalidRole = QMessageBox::InvalidRole;
    static constexpr ButtonRole AcceptRole = QMessageBox::AcceptRole;
    static constexpr ButtonRole RejectRole = QMessageBox::RejectRole;
    static constexpr ButtonRole DestructiveRole = QMessageBox::DestructiveRole;
    static constexpr ButtonRole ActionRole = QMessageBox::ActionRole;
    static constexpr ButtonRole HelpRole = QMessageBox::HelpRole;
    static constexpr ButtonRole YesRole = QMessageBox::YesRole;
    static constexpr ButtonRole NoRole = QMessageBox::NoRole;
    static constexpr ButtonRole ResetRole = QMessageBox::ResetRole;
    static constexpr ButtonRole ApplyRole = QMessageBox::ApplyRole;
    static constexpr ButtonRole NRoles = QMessageBox::NRoles;

    static constexpr StandardButton NoButton = QMessageBox::NoButton;
    static constexpr StandardButton Ok = QMessageBox::Ok;
    static constexpr StandardButton Save = QMessageBox::Save;
    static constexpr StandardButton SaveAll = QMessageBox::SaveAll;
    static constexpr StandardButton Open = QMessageBox::Open;
    static constexpr StandardButton Yes = QMessageBox::Yes;
    static constexpr StandardButton YesToAll = QMessageBox::YesToAll;
    static constexpr StandardButton No = QMessageBox::No;
    static constexpr StandardButton NoToAll = QMessageBox::NoToAll;
    static constexpr StandardButton Abort = QMessageBox::Abort;
    static constexpr StandardButton Retry = QMessageBox::Retry;
    static constexpr StandardButton Ignore = QMessageBox::Ignore;
    static constexpr StandardButton Close = QMessageBox::Close;
    static constexpr StandardButton Cancel = QMessageBox::Cancel;
    static constexpr StandardButton Discard = QMessageBox::Discard;
    static constexpr StandardButton Help = QMessageBox::Help;
    static constexpr StandardButton Apply = QMessageBox::Apply;
    static constexpr StandardButton Reset = QMessageBox::Reset;
    static constexpr StandardButton RestoreDefaults = QMessageBox::RestoreDefaults;
    static constexpr StandardButton FirstButton = QMessageBox::FirstButton;
    static constexpr StandardButton LastButton = QMessageBox::LastButton;
    ///@}

    /// An empty modal box; it gets a single "OK" button when shown without
    /// any button added.
    explicit FramelessMessageBox(QWidget *parent = nullptr);
    /// \a flags are combined with the close, system menu, title, fixed-size
    /// and bypass-window-manager hints; on Linux the frameless dialog drops
    /// the last, so that the window manager keeps managing the box. Standard buttons are set only when
    /// \a buttons is not empty, so that a box built with NoButton still gets
    /// its automatic "OK".
    FramelessMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                        QMessageBox::StandardButtons buttons = QMessageBox::NoButton, QWidget *parent = nullptr,
                        Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    ~FramelessMessageBox() override;

    /// Adds \a button with \a role; a null button is ignored. A button that is
    /// already in the box is moved to the end of its role. Buttons added this
    /// way end the dialog with their index in adding order.
    void addButton(QAbstractButton *button, QMessageBox::ButtonRole role);
    /// Creates a push button owned by the box.
    QPushButton *addButton(const QString &text, QMessageBox::ButtonRole role);
    /// Adds a standard button with this library's text for it (e.g. "&Yes");
    /// null for a value the button box refuses. Calling it twice adds two buttons.
    QPushButton *addButton(QMessageBox::StandardButton button);
    /// Takes \a button out of the box without deleting it; the box no longer
    /// parents it.
    void removeButton(QAbstractButton *button);

    /// Every button of the box, the details button included, in the button
    /// box's order (by role).
    QList<QAbstractButton *> buttons() const;
    /// The role \a button was added with; InvalidRole for a button not in the box.
    QMessageBox::ButtonRole buttonRole(QAbstractButton *button) const;

    /// Replaces the standard buttons. Unlike addButton(StandardButton), the
    /// buttons keep the texts Qt's button box gives them.
    void setStandardButtons(QMessageBox::StandardButtons buttons);
    /// The standard buttons in the box.
    QMessageBox::StandardButtons standardButtons() const;
    /// NoButton for a custom button.
    QMessageBox::StandardButton standardButton(QAbstractButton *button) const;
    /// The box's button for \a which, or null.
    QAbstractButton *button(QMessageBox::StandardButton which) const;

    /// The default button, or null before one was set or chosen.
    QPushButton *defaultButton() const;
    /// Refused silently unless \a button is already one of the box's buttons.
    void setDefaultButton(QPushButton *button);
    /// Makes the box's button for \a button the default; ignored when the
    /// box has none.
    void setDefaultButton(QMessageBox::StandardButton button);

    /// The escape button the application chose, not the one worked out at show.
    QAbstractButton *escapeButton() const;
    /// Refused silently unless \a button is already one of the box's buttons.
    /// Without one, the box picks Cancel, a single button, or the only
    /// rejecting or "no" button; with none of these it cannot be closed at
    /// all except by a button click, and hides its title bar's close button.
    void setEscapeButton(QAbstractButton *button);
    /// Makes the box's button for \a button the escape button; ignored when
    /// the box has none.
    void setEscapeButton(QMessageBox::StandardButton button);

    /// The button that last ended the box; after Escape or closing the
    /// window, the escape button worked out at show. Null when none did.
    QAbstractButton *clickedButton() const;

    /// The main text.
    QString text() const;
    /// Word wrap follows the text: on for rich text, off for plain text (a
    /// visible box turns it on again when it sizes itself).
    void setText(const QString &text);

    /// The icon last set through setIcon(); NoIcon after setIconPixmap().
    QMessageBox::Icon icon() const;
    /// Shows the current style's pixmap for \a icon.
    void setIcon(QMessageBox::Icon icon);

    /// The pixmap shown as the icon; null without an icon.
    QPixmap iconPixmap() const;
    /// Replaces the icon; icon() then answers NoIcon.
    void setIconPixmap(const QPixmap &pixmap);

    /// The format of the main text; Qt::AutoText at first.
    Qt::TextFormat textFormat() const;
    /// How the main text is read: plain, rich, or decided by Qt::mightBeRichText().
    void setTextFormat(Qt::TextFormat format);

    /// Applies to the main text only; the informative text keeps the style's
    /// flags.
    void setTextInteractionFlags(Qt::TextInteractionFlags flags);
    /// The main text's interaction flags.
    Qt::TextInteractionFlags textInteractionFlags() const;

    /// Takes over the check box, shown below the texts. A check box the box
    /// owns (or that had no parent) is deleted when replaced and with the box;
    /// one owned elsewhere is then hidden, taken out of the layout and handed
    /// back to its parent.
    void setCheckBox(QCheckBox *checkBox);
    /// The check box, or null.
    QCheckBox *checkBox() const;

    /// The informative text shown below the main text.
    QString informativeText() const;
    /// An empty text removes the informative text. While there is one, the
    /// main text is shown larger and in orange.
    void setInformativeText(const QString &text);

    /// The detailed text.
    QString detailedText() const;
    /// A non-empty text adds a "Show Details..." button that shows and hides
    /// the text below the message; an empty one removes both.
    void setDetailedText(const QString &text);

    /// Sets the window title, native window and title bar alike, as
    /// FramelessDialog::setWindowTitle() does.
    void setWindowTitle(const QString &title);

    /// Hides QWidget::setWindowModality. Besides the modality it resets the
    /// window flags to Qt::Dialog alone (Qt::Sheet for a window-modal box
    /// with a parent), so the box loses its frameless look.
    void setWindowModality(Qt::WindowModality windowModality);

    using FramelessDialog::open;
    /// Opens the box window-modally and connects \a member of \a receiver to
    /// buttonClicked(QAbstractButton*) when the member's signature has a
    /// pointer argument, else to finished(int). The connection is undone
    /// after the first button click.
    void open(QObject *receiver, const char *member);

    /// Each shows a modal box with the given buttons and returns the standard
    /// button the user chose. Without a given default, the first accepting
    /// button in value order becomes the default. The eight-argument forms
    /// also put the boolean dynamic property \a propertyName (skipped when
    /// null or empty) on the box for style sheets to select on, and with
    /// \a closeButtonVisible false the box's title bar has no close button.
    ///@{
    static QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton
    question(QWidget *parent, const QString &title, const QString &text,
             QMessageBox::StandardButtons buttons = QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No),
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    static QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                                const char *propertyName, bool propertyValue,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                                bool closeButtonVisible = true);
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                               const char *propertyName, bool propertyValue,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                               bool closeButtonVisible = true);
    static QMessageBox::StandardButton
    question(QWidget *parent, const QString &title, const QString &text, const char *propertyName, bool propertyValue,
             QMessageBox::StandardButtons buttons = QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No),
             QMessageBox::StandardButton defaultButton = QMessageBox::NoButton, bool closeButtonVisible = true);
    static QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                                   const char *propertyName, bool propertyValue,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                                   bool closeButtonVisible = true);
    ///@}

    /// Shows \a text with the box's own window icon (the title bar's logo) and
    /// an "OK" button; the box deletes itself when closed.
    static void about(QWidget *parent, const QString &title, const QString &text);
    /// Shows Qt's own about-Qt texts and logo for the running Qt version. Qt
    /// offers them only through its own about box, so one is built off-screen
    /// and read first; should that ever fail, a short heading naming the Qt
    /// version is shown instead.
    static void aboutQt(QWidget *parent, const QString &title = QString());

Q_SIGNALS:
    /// Emitted after a button other than the details button was clicked,
    /// once the dialog is already done.
    void buttonClicked(QAbstractButton *button);

public Q_SLOTS:
    /// Takes a click of one of the box's buttons: the details button shows or
    /// hides the details, any other ends the box with its result code.
    void slot_buttonClicked(QAbstractButton *button);
    /// Ends the dialog with \a button as result; \a role is not used.
    void slot_clicked(QMessageBox::StandardButton button, QMessageBox::ButtonRole role);

protected:
    /// Sizes the box again on a layout request and translates the details
    /// button on a language change.
    bool event(QEvent *e) override;
    /// Escape clicks the escape button (nothing without one); Ctrl+C copies
    /// the selected detailed text, or else the whole message as plain text;
    /// a key that matches a button's shortcut clicks that button.
    void keyPressEvent(QKeyEvent *e) override;
    /// As QDialog::resizeEvent().
    void resizeEvent(QResizeEvent *e) override;
    /// Closing the window counts as the escape button; a box without one
    /// refuses to close.
    void closeEvent(QCloseEvent *e) override;
    /// Adds the automatic "OK" and the details button, works out the escape
    /// button, sizes the box and places it.
    void showEvent(QShowEvent *e) override;
    /// Takes the icon, text interaction and button centring from a new style.
    void changeEvent(QEvent *e) override;

private:
    Q_DISABLE_COPY(FramelessMessageBox)
    Q_DECLARE_PRIVATE(FramelessMessageBox)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_FRAMELESSMESSAGEBOX_H
