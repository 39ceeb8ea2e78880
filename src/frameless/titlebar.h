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
/// Title buttons are addressed by identifier: 0 logo, 1 minimise,
/// 2 maximise, 3 restore, 4 close. Any other value (negative ones included)
/// is ignored by the setters and answered with null or empty values.
///
/// Style sheet hooks (boolean properties set to true): "isTitleBar" and
/// "isForeground" on the bar, "isTitleBarTitle" on the title label,
/// "isTitleBarButton" on every title button, plus "isTitleBarLogoButton",
/// "isTitleBarMinButton", "isTitleBarMaxButton", "isTitleBarRestoreButton" and
/// "isTitleBarCloseButton" on buttons 0 to 4.
class HXWIDGETS_EXPORT TitleBar : public QFrame
{
    Q_OBJECT
public:
    explicit TitleBar(QWidget *parent = nullptr);
    ~TitleBar() override;

    /// The row that holds every part of the bar.
    QHBoxLayout *getTitleVBarMainLayout();

    void setTitle(const QString &title);
    QString title() const;
    QLabel *titleLabel();
    void setTitleAlignment(Qt::Alignment alignment);
    void setTitleVisible(bool visible);
    /// The label's actual visibility: false while the bar's window is not shown.
    bool isTitleVisible();

    /// The button with identifier \a id, or null for an unknown identifier.
    ToolButton *titleButton(const int &id);
    void setTitleButtonIcon(const int &id, const QIcon &icon);
    QIcon titleButtonIcon(const int &id) const;
    void setTitleButtonToolTip(const int &id, const QString &toolTip);
    QString titleButtonToolTip(const int &id);
    /// Shows or hides a button and remembers the wish: a maximise or restore
    /// button hidden here is never shown again by setMaximized() or
    /// switchMaxMin(). Both of the pair made visible stay visible until the
    /// next of those calls.
    void setTitleButtonVisible(const int &id, bool visible);
    /// The button's actual visibility, not the wish recorded by
    /// setTitleButtonVisible(): false while the bar's window is not shown.
    bool isTitleButtonVisible(const int &id);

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

    /// Whether (\a x, \a y), in the bar's coordinates, lies on the bar but on
    /// none of its child widgets: the margins and gaps between the parts.
    bool hitTest(const int &x, const int &y) const;

    /// Sets the tool tips of buttons 1 to 4 again from their translations,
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

public Q_SLOTS:
    /// Flips the state the bar shows and emits normaled() when it was
    /// maximised, maximumed() otherwise.
    void switchMaxMin();
    /// Unchecks all five title buttons.
    void clearChecked();

private:
    void createWidgets();
    void createConnects();

    Q_DISABLE_COPY(TitleBar)
    std::unique_ptr<TitleBarPrivate> d;
    QHBoxLayout *mainLayout = nullptr;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_TITLEBAR_H
