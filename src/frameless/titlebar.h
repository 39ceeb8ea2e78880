// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_TITLEBAR_H
#define HXWIDGETS_TITLEBAR_H

#include "hxwidgets_global.h"

#include <QFrame>
#include <QIcon>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

QT_BEGIN_NAMESPACE
class QAction;
class QHBoxLayout;
class QLabel;
class QToolButton;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

class ToolButton;
class TitleBarPrivate;

/// The caption row of a frameless window: logo, title, extension buttons and
/// the minimise, maximise, restore and close buttons.
///
/// The bar never touches the window it sits in. Its buttons only emit
/// minimuned(), maximumed(), normaled() and closed(); the owner connects them
/// to its own show and close operations and tells the bar about state changes
/// it made by other means through setMaximized(). A new bar shows the normal
/// state: maximise visible, restore hidden.
///
/// The bar offers maximise only where the window manager does it: where it
/// publishes that it will not maximise the bar's window (on X11, through the
/// window's allowed actions, read when the window is shown and followed for
/// the frameless dialog and main window), the maximise button is hidden and
/// switchMaxMin() asks for no maximise; the visibility requested for the
/// button stays as it was, and the button comes back when the window manager
/// allows it again. Elsewhere nothing changes.
///
/// Title buttons are addressed by identifier: 0 logo, 1 minimise,
/// 2 maximise, 3 restore, 4 close, also named by TitleButton. Any other value
/// (negative ones included) is ignored by the setters and answered with null
/// or empty values.
///
/// The settings a form designer changes are properties: title, titleVisible,
/// titleAlignment, titleHeight and one boolean per button
/// (logoButtonVisible, minimizeButtonVisible, maximizeButtonVisible,
/// restoreButtonVisible, closeButtonVisible). The button properties hold the
/// visibility requested for each button, which does not depend on the window
/// being shown.
///
/// To a screen reader the window buttons are push buttons named "Minimize",
/// "Maximize", "Restore" and "Close" (translated), with their tool tips as
/// descriptions and Press actions that click them; the logo is a graphic.
///
/// Style sheet hooks (boolean properties set to true): "isTitleBar" and
/// "isForeground" on the bar, "isTitleBarTitle" on the title label,
/// "isTitleBarButton" on every title button, plus "isTitleBarLogoButton",
/// "isTitleBarMinButton", "isTitleBarMaxButton", "isTitleBarRestoreButton" and
/// "isTitleBarCloseButton" on buttons 0 to 4.
///
/// \image html light-frame.png "light theme"
/// \image html dark-frame.png "dark theme"
/// \image html none-frame.png "no theme"
///
/// The gallery's page of frameless windows uses it: \ref gallery/pages/framepage.cpp.
class HXWIDGETS_EXPORT TitleBar : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(bool titleVisible READ titleVisibleRequested WRITE setTitleVisible NOTIFY titleVisibleChanged)
    Q_PROPERTY(Qt::Alignment titleAlignment READ titleAlignment WRITE setTitleAlignment)
    Q_PROPERTY(int titleHeight READ titleHeight WRITE setTitleHeight NOTIFY titleHeightChanged)
    Q_PROPERTY(
        bool logoButtonVisible READ logoButtonVisible WRITE setLogoButtonVisible NOTIFY titleButtonVisibleChanged)
    Q_PROPERTY(bool minimizeButtonVisible READ minimizeButtonVisible WRITE setMinimizeButtonVisible NOTIFY
                   titleButtonVisibleChanged)
    Q_PROPERTY(bool maximizeButtonVisible READ maximizeButtonVisible WRITE setMaximizeButtonVisible NOTIFY
                   titleButtonVisibleChanged)
    Q_PROPERTY(bool restoreButtonVisible READ restoreButtonVisible WRITE setRestoreButtonVisible NOTIFY
                   titleButtonVisibleChanged)
    Q_PROPERTY(
        bool closeButtonVisible READ closeButtonVisible WRITE setCloseButtonVisible NOTIFY titleButtonVisibleChanged)
public:
    /// Names of the title-button identifiers; the functions taking
    /// `const int &` accept these as well as plain ints.
    enum TitleButton { LogoButton = 0, MinimizeButton = 1, MaximizeButton = 2, RestoreButton = 3, CloseButton = 4 };
    Q_ENUM(TitleButton)

    /// A bar in the normal state: every button but restore shown. The
    /// buttons carry no icons; while a window button has no icon, text or
    /// style sheet image, it shows the style's own title-bar glyph. The
    /// logo's palette has a transparent button brush, so that without a
    /// style sheet it draws no box: the bar's background shows around its
    /// icon.
    explicit TitleBar(QWidget *parent = nullptr);
    ~TitleBar() override;

    /// The row that holds every part of the bar.
    QHBoxLayout *getTitleVBarMainLayout();

    /// Sets the title, shown as plain text (markup is shown as written);
    /// emits titleChanged() when it differs from the current one.
    void setTitle(const QString &title);
    /// The title text.
    QString title() const;
    /// The label that shows the title, for fonts and style sheets.
    QLabel *titleLabel();
    /// Aligns the title in its label.
    void setTitleAlignment(Qt::Alignment alignment);
    /// The title label's alignment.
    Qt::Alignment titleAlignment() const;
    /// Shows or hides the title label; emits titleVisibleChanged() when the
    /// request changes.
    void setTitleVisible(bool visible);
    /// The label's actual visibility: false while the bar's window is not shown.
    bool isTitleVisible();
    /// Whether the title was last asked to be shown (true at first), whether
    /// or not the window is shown.
    bool titleVisibleRequested() const;

    /// The bar's fixed height, 24 at first.
    int titleHeight() const;
    /// Fixes the bar's height; values below 1 are ignored. The frameless
    /// dialog and main window find their title area through the bar itself
    /// (hitTest()), so a change applies to their drags at once.
    void setTitleHeight(int height);

    /// The button with identifier \a id, or null for an unknown identifier.
    ToolButton *titleButton(const int &id);
    /// Sets the icon of button \a id.
    void setTitleButtonIcon(const int &id, const QIcon &icon);
    /// The icon of button \a id; a null icon for an unknown identifier.
    QIcon titleButtonIcon(const int &id) const;
    /// Sets the tool tip of button \a id, until the next retranslateUi().
    void setTitleButtonToolTip(const int &id, const QString &toolTip);
    /// The tool tip of button \a id; empty for an unknown identifier.
    QString titleButtonToolTip(const int &id);
    /// Shows or hides a button and remembers the wish: a maximise or restore
    /// button hidden here is never shown again by setMaximized() or
    /// switchMaxMin(). Both of the pair made visible stay visible until the
    /// next of those calls.
    void setTitleButtonVisible(const int &id, bool visible);
    /// The button's actual visibility, not the wish recorded by
    /// setTitleButtonVisible(): false while the bar's window is not shown.
    bool isTitleButtonVisible(const int &id);
    /// The visibility last requested through setTitleButtonVisible() (true
    /// at first), whatever the window's state; false for an unknown identifier.
    bool titleButtonVisibleRequested(const int &id) const;

    /// setTitleButtonVisible() for one button, under the names of the button
    /// properties.
    ///@{
    void setLogoButtonVisible(bool visible);
    void setMinimizeButtonVisible(bool visible);
    void setMaximizeButtonVisible(bool visible);
    void setRestoreButtonVisible(bool visible);
    void setCloseButtonVisible(bool visible);
    ///@}

    /// Tells the bar the window's state so that it offers restore (true) or
    /// maximise (false). Emits nothing.
    void setMaximized(bool maximized);

    /// Makes a copy of \a check the one function consulted when the close
    /// button is clicked: closed() is emitted only if it returns true. An empty
    /// function vetoes nothing.
    void appendCloseEvent(std::function<bool()> check);

    /// Inserts a plain QToolButton at \a index of the extension row, which lies
    /// between the title and the minimise button, and returns it. The button
    /// takes the action's icon and tool tip, and a click triggers the action.
    /// A negative index or one past the end appends. A null action adds
    /// nothing and returns null.
    QToolButton *insertExtendTitleButton(int index, QAction *action, QSize buttonSize, QSize iconSize);
    /// As insertExtendTitleButton() after the last extension button.
    QToolButton *appendExtendTitleButton(QAction *action, QSize buttonSize, QSize iconSize);

    /// Whether (\a x, \a y), in the bar's coordinates, lies on a free part of
    /// the bar, where a press grabs the window: the title, the margins and the
    /// gaps between the parts, but none of the buttons. Frameless windows find
    /// their title area through it, in either layout direction.
    bool hitTest(const int &x, const int &y) const;

    /// Sets the tool tips and the accessible names ("Minimize", "Maximize",
    /// "Restore", "Close") of buttons 1 to 4 again from their translations,
    /// overwriting any set through setTitleButtonToolTip(). The bar does not
    /// watch for language changes itself; its owner calls this.
    void retranslateUi();

Q_SIGNALS:
    /// Emitted by switchMaxMin() when the bar showed the normal state: the
    /// owner is asked to maximise the window.
    void maximumed();
    /// Emitted when the minimise button is clicked.
    void minimuned();
    /// Emitted by switchMaxMin() when the bar showed the maximised state: the
    /// owner is asked to restore the window.
    void normaled();
    /// Emitted when the close button is clicked and the close check allows it.
    void closed();

    /// The title text changed through setTitle().
    void titleChanged(const QString &title);
    /// setTitleVisible() changed the requested visibility of the title.
    void titleVisibleChanged(bool visible);
    /// setTitleHeight() changed the bar's height.
    void titleHeightChanged(int height);
    /// setTitleButtonVisible() changed the requested visibility of a button.
    void titleButtonVisibleChanged(HX::Widgets::TitleBar::TitleButton button, bool visible);

public Q_SLOTS:
    /// Flips the state the bar shows and emits normaled() when it was
    /// maximised, maximumed() otherwise; does nothing in the normal state
    /// where the window manager will not maximise the window.
    void switchMaxMin();
    /// Unchecks all five title buttons.
    void clearChecked();

private:
    void createWidgets();
    void createConnects();
    bool logoButtonVisible() const { return titleButtonVisibleRequested(LogoButton); }
    bool minimizeButtonVisible() const { return titleButtonVisibleRequested(MinimizeButton); }
    bool maximizeButtonVisible() const { return titleButtonVisibleRequested(MaximizeButton); }
    bool restoreButtonVisible() const { return titleButtonVisibleRequested(RestoreButton); }
    bool closeButtonVisible() const { return titleButtonVisibleRequested(CloseButton); }

    Q_DISABLE_COPY(TitleBar)
    std::unique_ptr<TitleBarPrivate> d;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_TITLEBAR_H
