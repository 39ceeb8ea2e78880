// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_HXPUSHBUTTON_H
#define HXWIDGETS_HXPUSHBUTTON_H

#include "hxwidgets_global.h"

#include <QPushButton>

#include <memory>

namespace HX {
namespace Widgets {

class HXPushButtonPrivate;

/// A QPushButton that can draw its caption turned by a quarter turn, so that a
/// tall, narrow button carries its caption along its length.
///
/// The caption is always fitted to the button's height, in both drawing modes:
/// a caption longer than the height is shown elided at its right end and the
/// whole caption becomes the tool tip; a caption that fits clears the tool tip,
/// overwriting one the application set. While the turned drawing is on, the
/// caption is fitted again from getBtnText() at every paint, so a caption given
/// through QAbstractButton::setText() does not survive the next paint.
///
/// To a screen reader it is a push button, as QPushButton is, named by its
/// whole caption (without the mnemonic's '&'), not by the elided form on
/// screen; an accessible name the application sets wins.
///
/// Properties: rotationEnabled (the turned drawing), rotationDirection (true:
/// clockwise) and btnText (the full caption); forms set the caption of a
/// turned button through btnText, since the inherited text property is
/// replaced from btnText at every paint.
///
/// \image html light-basic.png "light theme"
/// \image html dark-basic.png "dark theme"
/// \image html none-basic.png "no theme"
///
/// The gallery's page of small widgets uses it: \ref gallery/pages/basicpage.cpp.
class HXWIDGETS_EXPORT HXPushButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool rotationEnabled READ isRotationEnabled WRITE setRotationEnabled NOTIFY rotationEnabledChanged)
    Q_PROPERTY(
        bool rotationDirection READ rotationDirection WRITE setRotationDirection NOTIFY rotationDirectionChanged)
    Q_PROPERTY(QString btnText READ getBtnText WRITE setBtnText NOTIFY btnTextChanged)
public:
    /// A button without caption, drawn upright.
    explicit HXPushButton(QWidget *parent = nullptr);
    ~HXPushButton() override;

    /// A setter in spite of its name: switches the turned drawing on or off.
    void isOpenRotation(bool on);
    /// isOpenRotation() under the property's name.
    void setRotationEnabled(bool on);
    /// Whether the turned drawing is on; off at first.
    bool isRotationEnabled() const;
    /// true turns the caption clockwise (it reads from top to bottom), false
    /// counter-clockwise (it reads from bottom to top). Clockwise by default.
    void setRotationDirection(bool clockwise);
    /// true: clockwise.
    bool rotationDirection() const;
    /// Stores \a text as the full caption and shows it fitted to the height.
    void setBtnText(QString text);
    /// The full caption last given to setBtnText(); empty until then.
    QString getBtnText() const;
    /// Shows \a text elided to the button's height and sets the tool tip to
    /// \a text when it does not fit, to the empty string when it does. Hides
    /// QAbstractButton::setText(); leaves getBtnText() unchanged.
    void setText(const QString &text);

Q_SIGNALS:
    /// The turned drawing was switched on or off.
    void rotationEnabledChanged(bool on);
    /// The direction of the turned caption changed.
    void rotationDirectionChanged(bool clockwise);
    /// setBtnText() changed the full caption.
    void btnTextChanged(const QString &text);

protected:
    /// With the turned drawing on, draws the button and its caption, fitted
    /// again from getBtnText(), turned by a quarter turn; otherwise as
    /// QPushButton.
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(HXPushButton)
    friend class HXPushButtonAccessible;
    std::unique_ptr<HXPushButtonPrivate> d;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_HXPUSHBUTTON_H
