// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_FRAMELESSMESSAGEBOX_P_H
#define HXWIDGETS_FRAMELESSMESSAGEBOX_P_H

#include "framelessdialog_p.h"
#include "framelessmessagebox.h"
#include "hxwidgets_global.h"

#include <QByteArray>
#include <QList>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QSize>

QT_BEGIN_NAMESPACE
class QAbstractButton;
class QCheckBox;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QPushButton;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

class DetailButton;
class QMessageBoxDetailsText;

/// The two widths a message box's sizing works with on a screen \a screenWidth
/// pixels wide: content wider than \a soft is wrapped, nothing goes beyond \a hard.
struct MessageBoxWidthLimits
{
    int soft;
    int hard;
};
HXWIDGETS_AUTOTEST_EXPORT MessageBoxWidthLimits messageBoxWidthLimits(int screenWidth);

/// State of a FramelessMessageBox. Button pointers that outlive a button
/// (the box deletes standard buttons on setStandardButtons, applications
/// delete their own) are guarded, so a key press or close after such a change
/// never reaches a deleted button.
class HXWIDGETS_AUTOTEST_EXPORT FramelessMessageBoxPrivate : public FramelessDialogPrivate
{
    Q_DECLARE_PUBLIC(FramelessMessageBox)
public:
    FramelessMessageBoxPrivate();
    ~FramelessMessageBoxPrivate() override;

    void initContents(const QString &title, const QString &text);
    void rebuildLayout();
    void fitSize();
    int contentMinimumWidth();
    /// contentMinimumWidth() with \a label counted as a widget whose size
    /// policy is ignored in both directions, without giving it that policy
    /// (which would make it work out its size hints anew, twice).
    int contentMinimumWidthIgnoring(QLabel *label);
    /// Hands a check box that another widget owned back to it, hidden; false
    /// when there is none or the box owns it.
    bool returnLentCheckBox();
    void updateTextWordWrap();
    void refreshDetailsButtonText();
    void toggleDetails();
    void retranslateButtonUi(QMessageBox::StandardButton which);
    int resultCodeFor(QAbstractButton *button) const;
    void handleButtonClicked(QAbstractButton *button);
    void resolveEscapeButton();
    QString copyText() const;
    int screenWidth() const;

    static QPixmap standardIconPixmap(QMessageBox::Icon icon, QWidget *widget);
    static QMessageBox::StandardButton showQuestion(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                                    const QString &text, const char *propertyName, bool propertyValue,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton,
                                                    bool closeButtonVisible);

    /// When positive, taken as the available width of the box's screen, so
    /// that sizing can be checked for screens the machine lacks.
    static int screenWidthOverride;

    QLabel *textLabel = nullptr;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QLabel *pixmapLabel = nullptr;
    QDialogButtonBox *dialogButtons = nullptr;
    QList<QAbstractButton *> customButtons;
    QPointer<QAbstractButton> escapeButton;
    QPointer<QPushButton> defaultButton;
    QPointer<QCheckBox> checkBox;
    /// The check box's parent before the layout made it a child of the box.
    QPointer<QWidget> checkBoxOwner;
    QPointer<QAbstractButton> clickedButton;
    DetailButton *detailsButton = nullptr;
    QMessageBoxDetailsText *detailsWidget = nullptr;
    bool addOkOnShow = true;
    QPointer<QAbstractButton> resolvedEscapeButton;
    QLabel *infoLabel = nullptr;
    /// The grid of the content layout that rebuildLayout() made last.
    QPointer<QGridLayout> grid;
    QPointer<QObject> closeReceiver;
    QByteArray closeMember;
    QByteArray closeSignal;
    /// The smallest size the box takes, whatever its content.
    QSize minimumSize;
    /// The size fitSize() fixed last, which is then also the minimum size.
    QSize fixedSize;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_FRAMELESSMESSAGEBOX_P_H
