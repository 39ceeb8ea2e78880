// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_FRAMELESSDIALOG_H
#define HXWIDGETS_FRAMELESSDIALOG_H

#include "hxwidgets_global.h"

#include <QColor>
#include <QDialog>
#include <QIcon>
#include <QSize>
#include <QString>

#include <memory>

QT_BEGIN_NAMESPACE
class QAction;
class QHBoxLayout;
class QLayout;
class QPushButton;
class QToolButton;
class QVBoxLayout;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

class FramelessDialogPrivate;
class TitleBar;

/// A dialog without the native frame. Top to bottom it stacks a TitleBar, a
/// separator line, the content, a second separator line and a bottom bar with
/// "OK" (the default button, accepts), "Cancel" (rejects) and a hidden
/// "Apply" that is connected to nothing.
///
/// The dialog paints its own background: an opaque body in a ten-pixel soft
/// shadow on a translucent window, or, with shadowBorder false, an opaque
/// body inside a one-pixel line. Where no compositor runs (a translucent
/// shadow would be drawn black) and while the dialog is maximised or full
/// screen, the shadow and its margin give way to the line. On X11 the
/// dialog's native window is made translucent only while a compositor runs,
/// opaque otherwise (which costs the X server less at every frame): a dialog
/// whose native window was made before a compositor started keeps that
/// opaque window, and the line, for its life. It can be
/// dragged by its own title bar's free parts (TitleBar::hitTest(): the title,
/// the margins and gaps, not the buttons) and by the shadow's margin beside
/// and above the bar, so that dialogs with title bars of different heights
/// each drag from their own; it resizes by its borders only after
/// setDialogResizable(true).
///
/// Sizes that depend on the screen (the maximum size, the place at show) come
/// from the screen the dialog is on, or its parent's before it is shown. On
/// Linux the dialog stays managed by the window manager: it is focused by a
/// click and stacked with its parent like any dialog.
///
/// Colours: by default the dialog has a dark look whatever the application's
/// palette: its body is \#454545 (m_defaultBackgroundColor), the solid border
/// line \#383838 (m_defaultBorderColor), and, while no style sheet reaches
/// the dialog and the application kept the style's palette, its texts are
/// light (\#eeeeee) so that they read on that body. A theme's style sheet
/// styles the parts inside. After setFollowApplicationPalette(true) every
/// frameless dialog takes its body, border and texts from its palette, which
/// is the application's unless the application set one on the dialog, and
/// follows it when it changes.
///
/// The dialog opens with the focus on the first field of its content, as a
/// QDialog does, and Tab walks the content before the bottom bar's own
/// buttons, as the rows are laid out (the focus chain is put so at each
/// show, whenever the content was added).
///
/// A new dialog shows only the logo, the title and the close button. Building
/// one sets the title height shared by every FramelessHelper to the title
/// bar's height; the dialog's own drag area does not depend on it.
///
/// The title is the native window's, as with QDialog: task bars, window
/// lists and screen readers name the dialog by it, and the title bar shows it
/// as a window manager's frame would, following Qt's conventions ("[*]"
/// taken out, or a "*" while setWindowModified(true); the file name of
/// windowFilePath() while no title is set). The bar follows the title however
/// it is set, also through a QWidget pointer. (Earlier releases gave the title
/// to the title bar alone and left the native window unnamed.) The icon goes
/// to the logo button and to the native window.
///
/// Derived dialogs use the protected members directly and fill the content
/// area through setLayout() or getContentHolder(). The icon, layout and
/// show functions hide the QWidget functions of the same name, which are not
/// virtual: they act only when called through a FramelessDialog (or by name
/// through the meta-object, for the show slots).
///
/// Style sheet hooks (boolean properties set to true): "isFramelessDialog" on
/// the dialog, "isFramelessDialogTitleBar" on its title bar,
/// "isBackgroundSeparator" on the two lines.
///
/// Properties: dialogMovable, dialogResizable, rubberBandOnMove,
/// rubberBandOnResize, shadowBorder, and minButtonVisible, maxButtonVisible
/// and closeButtonVisible, which hold the visibility requested for the title
/// buttons whether or not the dialog is shown.
///
/// \image html light-frame-shadow-dialog.png "light theme"
/// \image html dark-frame-shadow-dialog.png "dark theme"
/// \image html none-frame-shadow-dialog.png "no theme"
/// \image html light-frame-solid-dialog.png "light theme"
///
/// The gallery's page of frameless windows uses it: \ref gallery/pages/framepage.cpp.
class HXWIDGETS_EXPORT FramelessDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(bool dialogMovable READ isDialogMovable WRITE setDialogMovable)
    Q_PROPERTY(bool dialogResizable READ isDialogResizable WRITE setDialogResizable)
    Q_PROPERTY(bool rubberBandOnMove READ rubberBandOnMove WRITE setRubberBandOnMove)
    Q_PROPERTY(bool rubberBandOnResize READ rubberBandOnResize WRITE setRubberBandOnResize)
    Q_PROPERTY(bool shadowBorder READ shadowBorder WRITE setShadowBorder)
    Q_PROPERTY(bool minButtonVisible READ minButtonVisibleRequested WRITE setMinButtonVisible)
    Q_PROPERTY(bool maxButtonVisible READ maxButtonVisibleRequested WRITE setMaxButtonVisible)
    Q_PROPERTY(bool closeButtonVisible READ closeButtonVisibleRequested WRITE setCloseButtonVisible)
public:
    /// A frameless dialog; \a flags are added to the frameless dialog's own.
    explicit FramelessDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~FramelessDialog() override;

    /// Sets the window title, as QWidget::setWindowTitle() does; the title
    /// bar shows it as the native frame would (see the class description).
    void setWindowTitle(const QString &title);
    /// The window title as set, "[*]" included: QWidget::windowTitle().
    QString windowTitle() const;
    /// Alignment of the title in the title bar; centred at first.
    void setWindowTitleAlignment(Qt::Alignment alignment);
    /// Sets the logo button's icon, then the native window icon.
    void setWindowIcon(const QIcon &icon);
    /// The logo button's icon.
    QIcon windowIcon() const;
    /// The title button identifiers are those of TitleBar: 0 logo,
    /// 1 minimise, 2 maximise, 3 restore, 4 close; others are ignored.
    void setTitleButtonIcon(const int &id, const QIcon &icon);
    /// Shows or hides the title bar's minimise button.
    void setMinButtonVisible(bool visible);
    /// Shows or hides the maximise/restore pair. Hiding it also makes the
    /// dialog not resizable; showing it does not make it resizable again.
    void setMaxButtonVisible(bool visible);
    /// Shows or hides the title bar's close button.
    void setCloseButtonVisible(bool visible);
    /// The close button's actual visibility: false while the dialog is hidden.
    bool getCloseButtonVisible() const;
    /// Adds a title button for \a action; see TitleBar::appendExtendTitleButton().
    QToolButton *appendExtendTitleButton(QAction *action, QSize buttonSize, QSize iconSize);
    /// Inserts a title button for \a action; see TitleBar::insertExtendTitleButton().
    QToolButton *insertExtendTitleButton(int index, QAction *action, QSize buttonSize, QSize iconSize);

    /// Whether a drag in the title area moves the dialog.
    void setDialogMovable(bool movable);
    /// The same as setDialogMovable(), under a second name.
    void setDialogtMovable(bool movable);
    /// Whether title drags move the dialog; on at first.
    bool isDialogMovable() const;
    /// Whether a drag on the borders resizes the dialog; off at first.
    void setDialogResizable(bool resizable);
    /// Whether border drags resize the dialog.
    bool isDialogResizable() const;
    /// Moves drag a rubber band; the dialog takes its place on release.
    void setRubberBandOnMove(bool on);
    /// Whether moves drag a rubber band; off at first.
    bool rubberBandOnMove() const;
    /// Resizes drag a rubber band; the dialog takes its geometry on release.
    void setRubberBandOnResize(bool on);
    /// Whether resizes drag a rubber band; off at first.
    bool rubberBandOnResize() const;

    /// true: the body in a soft shadow; false: inside a one-pixel line. Also
    /// sets the main layout's margins to the border's width.
    void setShadowBorder(bool shadow);
    /// true: soft shadow (the default); false: one-pixel line.
    bool shadowBorder() const;

    /// Takes \a layout as the content, directly below the top line, widening
    /// its left and right margins by one pixel. It does not install the layout
    /// on the dialog (whose own layout stays the main layout), does not take
    /// out an earlier content layout, and the dialog takes ownership of it.
    void setLayout(QLayout *layout);
    /// The last content layout given to setLayout(); else the content holder's
    /// layout, if there is a holder; else null. Never the main layout.
    QLayout *layout() const;
    /// The content widget, created and placed below the top line on the first
    /// call; later calls return the same widget.
    QWidget *getContentHolder();
    /// The dialog's own layout, holding every row from the title bar to the
    /// bottom bar; layout() never returns it.
    QVBoxLayout *getMainLayout();
    /// The height the dialog needs besides its content: title bar, lines,
    /// margins and bottom bar.
    int noCentralHeight();
    /// Fixed height of both separator lines; negative values count as 0.
    void setHorizontalLineHeight(int height);
    /// Shows or hides the bottom bar with the line above it; the top line
    /// stays. While the bar is hidden its buttons take no Return: the bar's
    /// default button gives way to the content's first auto-default push
    /// button in the focus chain, as QDialog chooses one when its button box
    /// is hidden, and is the default again once the bar is shown.
    void setBottomBarVisible(bool visible);
    /// Shows or hides "OK".
    void setOKButtonVisible(bool visible);
    /// Shows or hides "Cancel".
    void setCancelButtonVisible(bool visible);
    /// Shows or hides "Apply", which is hidden at first and connected to nothing.
    void setApplyButtonVisible(bool visible);
    /// Whether "OK" is the default button, the one Return clicks; it is at
    /// first. With the bottom bar hidden, it takes effect when the bar is
    /// shown.
    void setOKButtonDefault(bool isDefault);

    /// Toggles between maximised and normal and tells the title bar.
    void swithMaxNormal();

    /// Makes every frameless dialog, those that exist and those built later,
    /// take its colours from its palette (by default the application's)
    /// instead of the default colours below: the body is painted in
    /// QPalette::Window, the solid border line in QPalette::Mid, and the texts
    /// keep the palette's QPalette::WindowText. Off at first; turning it off
    /// again brings back the default look.
    static void setFollowApplicationPalette(bool follow);
    /// Whether the dialogs follow their palette; false at first.
    static bool followsApplicationPalette();

    /// Colour of the dialog's body in both border modes: \#454545 unless the
    /// application changes it, and unless the dialogs follow the palette.
    static QColor m_defaultBackgroundColor;
    /// Colour of the one-pixel line of the solid border: \#383838 at first.
    static QColor m_defaultBorderColor;
    /// Offered to applications for their own special backgrounds.
    static QColor m_defaultSpecialBackgroungColor;
    /// Offered to applications for their own normal backgrounds.
    static QColor m_defaultNormalBackgroungColor;

public Q_SLOTS:
    /// Shows the dialog and tells the title bar whether it is maximised.
    void show();
    /// QDialog::showMinimized() only; the title bar is not told.
    void showMinimized();
    /// Maximises the dialog and switches the title bar to restore.
    void showMaximized();
    /// QDialog::showFullScreen() only; the title bar is not told.
    void showFullScreen();
    /// Restores the dialog and switches the title bar to maximise.
    void showNormal();
    /// As QDialog::open(): shows the dialog window-modally and returns at once.
    void open() override;
    /// As QDialog::exec(): shows the dialog application-modally and returns
    /// its result.
    int exec() override;

public:
    /// Called on a language change; does nothing here. Derived dialogs set
    /// their texts again in it.
    virtual void reTranslateUI();

protected:
    /// Builds the rows, the buttons and the helper; called once by the constructor.
    void createWidgets();
    /// Connects the title bar's signals; called once by the constructor.
    void createConnects();
    /// Paints the opaque body inside ten shadow rings that fade to nothing at
    /// the window's edge.
    void drawShadowBorder(QPaintEvent *event);
    /// Paints the opaque body inside a one-pixel line on the outermost pixels.
    void drawSolidBorder(QPaintEvent *event);

    /// Paints the shadow, or the solid line where no shadow is shown: with
    /// shadowBorder() false, while maximised or full screen, without a
    /// compositor or on an opaque native window (a translucent shadow needs
    /// both).
    void paintEvent(QPaintEvent *event) override;
    /// Places a dialog the application did not place itself: centred over
    /// its parent window, or on its own screen without one, and inside that
    /// screen's available area. Derived dialogs call it from their own.
    void showEvent(QShowEvent *event) override;
    /// Calls reTranslateUI() on a language change, and on a window state
    /// change tells the title bar whether the dialog is maximised and drops
    /// or restores the shadow's margin.
    void changeEvent(QEvent *event) override;

    /// For the derived dialogs of this library, whose private state extends
    /// the dialog's: the dialog takes ownership of \a dd and builds itself as
    /// the public constructor does.
    FramelessDialog(FramelessDialogPrivate &dd, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

    TitleBar *m_titleBar = nullptr;        ///< the title bar, first row of the main layout
    QHBoxLayout *m_bottomLayout = nullptr; ///< the row of buttons in the bottom bar
    QPushButton *m_okButton = nullptr;     ///< "OK": accepts
    QPushButton *m_cancelButton = nullptr; ///< "Cancel": rejects
    QPushButton *m_applyButton = nullptr;  ///< "Apply": hidden, connected to nothing
    QWidget *m_bottomBar = nullptr;        ///< the bottom bar around m_bottomLayout
    /// The dialog's private state, and that of a derived dialog of this
    /// library, which extends it; not part of the interface.
    const std::unique_ptr<FramelessDialogPrivate> d_ptr;

private:
    Q_DISABLE_COPY(FramelessDialog)
    Q_DECLARE_PRIVATE(FramelessDialog)
    bool minButtonVisibleRequested() const;
    bool maxButtonVisibleRequested() const;
    bool closeButtonVisibleRequested() const;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_FRAMELESSDIALOG_H
