// SPDX-License-Identifier: MIT
#include "framelessmessagebox.h"
#include "framelessmessagebox_p.h"

#include "detailbutton_p.h"
#include "dialogpalette_p.h"
#include "dialogscreen_p.h"
#include "qmessageboxdetailstext_p.h"
#include "titlebar.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayoutItem>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cstring>
#include <utility>

namespace HX {
namespace Widgets {

namespace {

// Window flags of every message box; the second constructor adds the
// bypass-window-manager hint, which the frameless dialog passes on only
// where windows stay managed.
constexpr Qt::WindowFlags kBoxHints = Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowTitleHint
                                      | Qt::MSWindowsFixedSizeDialogHint;
constexpr Qt::WindowFlags kBoxHintsBypass = kBoxHints | Qt::BypassWindowManagerHint;

// The box's own style is asked, not the application's, so a style set on one box counts.
// initContents(), setInformativeText() and changeEvent() all come here, which keeps the main and
// the informative text alike.
Qt::TextInteractionFlags styleTextInteractionFlags(const QWidget *widget)
{
    return Qt::TextInteractionFlags(
        widget->style()->styleHint(QStyle::SH_MessageBox_TextInteractionFlags, nullptr, widget));
}

// The style hint is a plain int; anything but 0 means centered. Asked at construction and again
// when the style changes.
bool styleCentersButtons(const QWidget *widget)
{
    return widget->style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, widget) != 0;
}

// Width limits of a box: up to this screen width a box may take the whole
// width; on a wider screen it leaves a side margin and stops at a cap.
constexpr int kNarrowScreenWidth = 1024;
// Taken off the screen width once, so it covers both sides together: a screen 1280 wide leaves
// 800.
constexpr int kWideScreenSideMargin = 480;
// Reached on screens of 1480 and wider, since 1480 - 480 = 1000.
constexpr int kHardWidthCap = 1000;
// The width up to which a text may stay on one line. Screens narrower than 800 get half their
// width instead.
constexpr int kSoftWidthCap = 400;
// The margin of the dialog's shadow on each side, which noCentralHeight() counts.
constexpr int kShadowMargin = 10;

// What a screen reader meets of a message box: an alert, which it reads out
// as soon as it is shown, named by its title, as QMessageBox is. Under Qt 6
// QMessageBox also gives its text as the value and its informative text as
// the help text, and so does this box.
class MessageBoxAccessible : public QAccessibleWidget
{
public:
    // The role makes it an alert; the texts are not stored here but read from the box each time
    // text() is called.
    explicit MessageBoxAccessible(FramelessMessageBox *box)
        : QAccessibleWidget(box, QAccessible::AlertMessage)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The cast holds because messageBoxAccessible() creates this interface for a
        // FramelessMessageBox only.
        const auto *box = static_cast<const FramelessMessageBox *>(widget());
        // A case that breaks out ends in the base class's answer below; only the cases that return
        // replace it.
        switch (t) {
        case QAccessible::Name:
            // The title lives in the custom title bar; a name the
            // application gave the box comes first.
            if (!box->accessibleName().isEmpty())
                break;
            if (!box->windowTitle().isEmpty())
                return box->windowTitle();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
            // Without a title QMessageBox is named by its text under Qt 6.
            return box->text();
#else
            // Under Qt 5 a box with neither a name nor a title is left to the base class.
            break;
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        case QAccessible::Value:
            return box->text();
        case QAccessible::Help:
            return box->informativeText();
#endif
        default:
            break;
        }
        return QAccessibleWidget::text(t);
    }
};

// Null means "not mine", and Qt goes on to the next factory or the next base class. An object of a
// class derived from the box is therefore first asked for under its own name, gets null here, and
// is recognized when the name of FramelessMessageBox comes up.
QAccessibleInterface *messageBoxAccessible(const QString &className, QObject *object)
{
    // Asked once for each class of the object's hierarchy, from its own up.
    if (className == QLatin1String(FramelessMessageBox::staticMetaObject.className())) {
        if (auto *box = qobject_cast<FramelessMessageBox *>(object))
            return new MessageBoxAccessible(box);
    }
    return nullptr;
}

// Both constructors call this. The static local is initialized by the first call alone, so the
// factory is registered once however many boxes are made.
void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(&messageBoxAccessible);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace

// Works out how wide fitSize() may make a box. A screen 1920 wide gives hard = min(1440, 1000) =
// 1000 and soft = min(960, 400) = 400; one of 1280 gives 800 and 400; one of 600 gives 600 and
// 300. The hard limit drops at the threshold: 1024 gives 1024, but 1025 gives 545. Width 0 makes
// both limits 0.
MessageBoxWidthLimits messageBoxWidthLimits(int screenWidth)
{
    MessageBoxWidthLimits limits;
    limits.hard = screenWidth > kNarrowScreenWidth ? qMin(screenWidth - kWideScreenSideMargin, kHardWidthCap)
                                                   : screenWidth;
    limits.soft = qMin(screenWidth / 2, kSoftWidthCap);
    return limits;
}

// A value above 0 replaces the measured screen width in screenWidth(), for every box at once as it
// is static; 0 means measure.
int FramelessMessageBoxPrivate::screenWidthOverride = 0;

FramelessMessageBoxPrivate::FramelessMessageBoxPrivate() = default;

FramelessMessageBoxPrivate::~FramelessMessageBoxPrivate() = default;

// Shared by both constructors. The labels and the button box must exist before rebuildLayout() and
// setText() run, as these use them without a null check. The box is still hidden here, so each
// fitSize() reached on the way returns at once.
void FramelessMessageBoxPrivate::initContents(const QString &title, const QString &text)
{
    Q_Q(FramelessMessageBox);
    // The box shows the buttons of its own QDialogButtonBox; the two that the dialog brings along
    // stay in the bottom bar, hidden.
    q->setOKButtonVisible(false);
    q->setCancelButtonVisible(false);

    // Made without a parent: it becomes a child of the box when rebuildLayout() installs the
    // layout that holds it.
    textLabel = new QLabel;
    textLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    textLabel->setObjectName(QStringLiteral("qt_msgbox_label"));
    textLabel->setTextInteractionFlags(styleTextInteractionFlags(q));
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A click on a link opens it through the desktop's handler, with no slot of the application
    // involved.
    textLabel->setOpenExternalLinks(true);

    // Needs its parent from the start, unlike the text label: rebuildLayout() puts it into the
    // grid only when there is a pixmap, so without one no layout would make it a child of the box.
    pixmapLabel = new QLabel(q);
    pixmapLabel->setObjectName(QStringLiteral("qt_msgboxex_icon_label"));
    pixmapLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    dialogButtons = new QDialogButtonBox;
    dialogButtons->setObjectName(QStringLiteral("qt_msgbox_buttonbox"));
    dialogButtons->setCenterButtons(styleCentersButtons(q));
    // Every click in the button box, the details button's included, goes through this slot to
    // handleButtonClicked().
    QObject::connect(dialogButtons, SIGNAL(clicked(QAbstractButton *)), q,
                     SLOT(slot_buttonClicked(QAbstractButton *)));
    if (DialogBodyPalette *body = DialogBodyPalette::of(q))
        body->shareStandardButtons(dialogButtons);

    rebuildLayout();

    // With both strings empty, as from the first constructor, the dialog keeps whatever title it
    // has.
    if (!title.isEmpty() || !text.isEmpty()) {
        q->setWindowTitle(title);
        q->setText(text);
    }
    q->setModal(true);
    // Set last, so the second constructor must call setIcon() only after this function.
    icon = QMessageBox::NoIcon;
}

// Builds the content layout anew from the parts that exist now. Called whenever a part appears or
// goes, since that shifts the rows and columns of the others. With an icon the columns are icon 0,
// gap 1, text 2 and 3; without one they are gap 0, text 1 and 2. It ends in fitSize(), so callers
// need not size the box themselves.
void FramelessMessageBoxPrivate::rebuildLayout()
{
    Q_Q(FramelessMessageBox);
    // The widgets of the old content layout stay; only the layout goes.
    delete q->FramelessDialog::layout();

    auto *contentLayout = new QVBoxLayout;
    contentLayout->setSpacing(0);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    // This stretch and the one added after the grid share any spare height, which keeps the
    // contents vertically centered.
    contentLayout->addStretch();

    // The previous grid was nested in the content layout just deleted and went with it, so the
    // pointer must be replaced before anything looks at it again.
    grid = new QGridLayout;
    grid->setContentsMargins(20, 10, 20, 10);
    grid->setVerticalSpacing(16);

    const bool hasIcon = !pixmapLabel->pixmap(Qt::ReturnByValue).isNull();
    // Without a pixmap the label is in no cell of the grid; left visible it would stay wherever it
    // was last placed.
    pixmapLabel->setVisible(hasIcon);
    // The gap left of the text: 7 pixels between icon and text, or 15 where the text stands alone.
    // It spans rows 0 and 1, like the main text without informative text.
    grid->addItem(new QSpacerItem(hasIcon ? 7 : 15, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0, hasIcon ? 1 : 0, 2,
                  1);
    const int textColumn = hasIcon ? 2 : 1;

    // With informative text the main text has row 0 to itself and the informative text takes rows
    // 1 and 2, so the icon is aligned to the top, beside the main text. Without it, text and icon
    // share rows 0 and 1 and are centered against each other.
    if (infoLabel) {
        infoLabel->setContentsMargins(0, 7, 0, 7);
        if (hasIcon)
            grid->addWidget(pixmapLabel, 0, 0, Qt::AlignTop);
        // Brings the two texts close together, in place of the 16 pixels set above.
        grid->setVerticalSpacing(2);
        grid->addWidget(textLabel, 0, textColumn, 1, 2);
        textLabel->setStyleSheet(QStringLiteral("font-size:16px;color:#e67007;"));
        grid->addWidget(infoLabel, 1, textColumn, 2, 2);
        infoLabel->setStyleSheet(QStringLiteral("font-size:14px;"));
        grid->setContentsMargins(20, 10, 20, 24);
    } else {
        if (hasIcon)
            grid->addWidget(pixmapLabel, 0, 0, 2, 1, Qt::AlignVCenter);
        grid->addWidget(textLabel, 0, textColumn, 2, 2, Qt::AlignVCenter);
    }

    if (checkBox) {
        // Below the rows the texts span (main text 0-1 alone, informative text
        // 1-2): a row they share would draw the check box over their text.
        grid->addWidget(checkBox, infoLabel ? 3 : 2, textColumn, 1, 1, Qt::AlignLeft);
        // Seven pixels of air below the check box. rowCount() is read after the check box was
        // added, so the spacer lands in the next row: check box in row 2, spacer in row 3.
        grid->addItem(new QSpacerItem(1, 7, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0);
    }
    // The first row still free, across all columns: row 2 under a main text alone, row 4 under a
    // main text and check box with its spacer.
    if (detailsWidget)
        grid->addWidget(detailsWidget, grid->rowCount(), 0, 1, grid->columnCount());

    // The size is worked out and fixed by fitSize(); the grid is not to impose one of its own.
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    contentLayout->addLayout(grid);
    contentLayout->addStretch();

    // Re-adding moves the button box behind the dialog's own hidden buttons.
    q->m_bottomLayout->addWidget(dialogButtons);
    // Installing the layout also makes children of the box out of the widgets that were created
    // without a parent.
    q->FramelessDialog::setLayout(contentLayout);

    refreshDetailsButtonText();
    fitSize();
}

// Returns 0 when no screen is known. Both width limits are then 0 as well, and fitSize() ends up
// with the floor taken from the box's minimum size, or with what the whole layout needs in height.
int FramelessMessageBoxPrivate::screenWidth() const
{
    if (screenWidthOverride > 0)
        return screenWidthOverride;
    // The box's own screen, or its parent's until it is placed: the screen
    // under the mouse may be another, narrower one.
    const QScreen *screen = screenOfWindow(q_func());
    return screen ? screen->availableGeometry().width() : 0;
}

int FramelessMessageBoxPrivate::contentMinimumWidth()
{
    QLayout *layout = q_func()->FramelessDialog::layout();
    layout->activate();
    return layout->totalMinimumSize().width();
}

namespace {

// What a layout counts of a widget whose size policy is ignored in both
// directions: no size hint of its own, only the minimum and maximum sizes
// set on it, room to grow either way, no height for width.
class IgnoredWidgetItem : public QLayoutItem
{
public:
    IgnoredWidgetItem(const QWidget *widget, bool empty)
        : m_widget(widget)
        , m_empty(empty)
    {
    }

    // The hint is no more than the minimum, so the text inside the widget has no say in the grid's
    // width.
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override { return m_empty ? QSize(0, 0) : m_widget->minimumSize(); }
    QSize maximumSize() const override
    {
        // A widget's default maximum is far larger than the sizes layouts calculate with; bounding
        // it keeps the grid's sums from overflowing.
        return m_empty ? QSize(0, 0) : m_widget->maximumSize().boundedTo(QSize(QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX));
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal | Qt::Vertical; }
    bool isEmpty() const override { return m_empty; }
    void setGeometry(const QRect &rect) override { m_rect = rect; }
    QRect geometry() const override { return m_rect; }

private:
    // Not owned. contentMinimumWidthIgnoring() deletes the item before it returns, so the item
    // does not outlive the label.
    const QWidget *m_widget;
    bool m_empty;
    QRect m_rect;
};

// An item together with its cell, which the grid forgets as soon as the item is taken out.
struct PlacedItem
{
    QLayoutItem *item;
    int row, column, rowSpan, columnSpan;
};

// Puts \a replacement into the cell of \a grid's item at \a index and returns
// the item taken out. The order of the items stays: where items span several
// cells the grid shares out their sizes in that order.
QLayoutItem *swapGridItem(QGridLayout *grid, int index, QLayoutItem *replacement)
{
    // A grid can only append, so everything from index on is taken out and added again. With items
    // A B C D, index 1 and replacement X, the tail becomes B C D, then X C D, and the grid ends as
    // A X C D; B is returned and belongs to the caller. index must be that of an existing item, or
    // the tail is empty and has no first item.
    QList<PlacedItem> tail;
    // From the end backwards, because takeAt() moves the items behind it down by one.
    for (int i = grid->count() - 1; i >= index; --i) {
        PlacedItem placed;
        // Read before takeAt(), after which the position is gone.
        grid->getItemPosition(i, &placed.row, &placed.column, &placed.rowSpan, &placed.columnSpan);
        placed.item = grid->takeAt(i);
        tail.prepend(placed);
    }
    QLayoutItem *taken = tail.first().item;
    replacement->setAlignment(taken->alignment());
    tail.first().item = replacement;
    for (const PlacedItem &placed : std::as_const(tail)) {
        // The alignment is passed on explicitly: addItem() sets it on the item, and the default
        // argument would clear it.
        grid->addItem(placed.item, placed.row, placed.column, placed.rowSpan, placed.columnSpan,
                      placed.item->alignment());
    }
    return taken;
}

} // namespace

// Measures the content as if the label's text did not matter, without touching the label itself. A
// label that is not in the grid, or no grid at all, gives the plain minimum width.
int FramelessMessageBoxPrivate::contentMinimumWidthIgnoring(QLabel *label)
{
    const int index = grid ? grid->indexOf(label) : -1;
    if (index < 0)
        return contentMinimumWidth();
    QLayoutItem *own = grid->itemAt(index);
    // Whether the item is empty is asked while the label's own item is still in the grid.
    auto *ignored = new IgnoredWidgetItem(label, own->isEmpty());
    swapGridItem(grid, index, ignored);
    const int width = contentMinimumWidth();
    swapGridItem(grid, index, own);
    delete ignored;
    return width;
}

// Works out the size and fixes it: first the width from the texts, the title and the buttons, then
// the height at that width. A hidden box is left alone, so setters may call this at any time;
// showEvent() calls it again, when the box already counts as visible.
void FramelessMessageBoxPrivate::fitSize()
{
    Q_Q(FramelessMessageBox);
    if (!q->isVisible())
        return;

    // Asked at each sizing, as the box may have moved to another screen since the last one.
    const MessageBoxWidthLimits limits = messageBoxWidthLimits(screenWidth());
    // The widths are measured with one label or the other counted as if its
    // size policy were ignored. The labels get their final policies at once
    // instead, and each is stood in for while it must not count: a label
    // works out its size hints anew at every change of its policy (some 85
    // microseconds for a wrapped text), and switching to ignored and back
    // cost two of those per label at every sizing.
    QSizePolicy infoPolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    // Makes the layout ask the label how tall its wrapped text is at a given width, which the
    // height calculation below relies on.
    infoPolicy.setHeightForWidth(true);
    if (infoLabel)
        infoLabel->setSizePolicy(infoPolicy);
    // The informative text is left out here, so that a long one wraps instead of widening the box.
    auto measure = [this] { return infoLabel ? contentMinimumWidthIgnoring(infoLabel) : contentMinimumWidth(); };

    // First the width with every line of the main text unbroken. If that is within the soft limit,
    // it is taken as it is.
    textLabel->setWordWrap(false);
    int width = measure();
    // Wrapping stays on from here, whatever updateTextWordWrap() chose before; a text that fits
    // its width is not broken by it.
    textLabel->setWordWrap(true);
    // Too wide for one line: the box gets the soft limit, or more if the wrapped text cannot be
    // that narrow. With limits 400 and 1000, an unbroken width of 700 and a wrapped minimum of 250
    // give 400; a long word that needs 620 gives 620; one that needs 1300 is held at 1000.
    if (width > limits.soft)
        width = qMin(limits.hard, qMax(limits.soft, measure()));

    if (infoLabel) {
        QSizePolicy textPolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        textPolicy.setHeightForWidth(textLabel->wordWrap());
        textLabel->setSizePolicy(textPolicy);
        // Now the other way round: the main text is left out and the informative text may widen
        // the box, for instance for a word it cannot break, but not beyond the hard limit.
        width = qMin(limits.hard, qMax(width, contentMinimumWidthIgnoring(textLabel)));
    }

    const QFontMetrics titleMetrics(QApplication::font("QMdiSubWindowTitleBar"));
    // The title counts with 50 pixels on top of its text, so that a long title widens a box with
    // little content. Like the other widths it stops at the hard limit.
    const int titleWidth = qMin(titleMetrics.horizontalAdvance(q->windowTitle()) + 50, limits.hard);
    width = qMax(width, titleWidth);

    // The buttons live in the bottom bar, outside the content layout: without
    // this a row of several buttons is squeezed until their texts are cut.
    int buttonRowWidth = q->m_bottomLayout->totalSizeHint().width();
    // QDialog::layout() is the outer layout with the title bar and the bottom bar;
    // FramelessDialog::layout() is the content alone. The outer margins surround the button row
    // and so add to its width: a row of 430 with margins of 10 on each side needs 450.
    if (const QLayout *mainLayout = q->QDialog::layout()) {
        const QMargins margins = mainLayout->contentsMargins();
        buttonRowWidth += margins.left() + margins.right();
    }
    width = qMax(width, qMin(buttonRowWidth, limits.hard));

    QLayout *layout = q->FramelessDialog::layout();
    layout->activate();
    // The height at the width just chosen, since wrapped labels grow taller as they get narrower.
    // The minimum height serves only where nothing in the layout depends on the width.
    int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                             : layout->totalMinimumSize().height();
    height += 10 + q->noCentralHeight();
    // noCentralHeight() counts the shadow's margins above and below; the
    // dialog draws the one-pixel border instead where no compositor runs, or
    // where the shadow is switched off, and then needs that much less.
    if (const QLayout *mainLayout = q->QDialog::layout()) {
        const QMargins margins = mainLayout->contentsMargins();
        // With shadow margins of 10 and 10 this takes off 20 - 10 - 10 = 0; with a border of 1 and
        // 1 it takes off 18.
        height -= 2 * kShadowMargin - margins.top() - margins.bottom();
    }

    // The floor is the box's own minimum, not the size fixed last time
    // (which is also the minimum now): a box whose details were hidden
    // again goes back to its smaller size. A minimum the application set
    // since then becomes the floor.
    if (q->minimumSize() != fixedSize)
        minimumSize = q->minimumSize();
    width = qMax(width, minimumSize.width());
    height = qMax(height, minimumSize.height());

    // The content gets less than this width (the dialog's own margins), and
    // the bars can need more than noCentralHeight() counts: also take what the
    // dialog's whole layout asks for at this width, so that no line of a
    // wrapped text is cut off at the bottom.
    if (QLayout *mainLayout = q->QDialog::layout()) {
        mainLayout->activate();
        const int needed = mainLayout->hasHeightForWidth() ? mainLayout->totalHeightForWidth(width)
                                                           : mainLayout->totalMinimumSize().height();
        height = qMax(height, needed);
    }
    // Remembered so that the next call can tell the size fixed here from a minimum set by the
    // application.
    fixedSize = QSize(width, height);
    q->setFixedSize(fixedSize);
    // The changes to the labels above have posted layout requests, and event() answers each of
    // those with fitSize(). Left in the queue, one sizing would lead to the next.
    QCoreApplication::removePostedEvents(q, QEvent::LayoutRequest);
}

// Gives a lent check box back and returns true. False means there is none, or that it had no other
// owner and is the box's to delete. Must run while checkBox and checkBoxOwner still describe the
// same check box, so setCheckBox() calls it before it overwrites them.
bool FramelessMessageBoxPrivate::returnLentCheckBox()
{
    // Placing it in the layout made every check box a child of the box; one
    // that had another owner before is only lent to the box.
    QWidget *lender = checkBoxOwner;
    if (!checkBox || !lender || lender == q_func())
        return false;
    // Needed for a check box that is already back with its lender: setParent() is skipped then and
    // would not hide it.
    checkBox->hide();
    if (checkBox->parentWidget() != lender)
        checkBox->setParent(lender);
    return true;
}

// Rich text wraps, plain text keeps its lines. Under AutoText the text itself decides: "<b>Hi</b>"
// wraps, "Hi" does not. Both the text and the format can change the answer, so both setters call
// this. It holds until fitSize() sizes a visible box.
void FramelessMessageBoxPrivate::updateTextWordWrap()
{
    const Qt::TextFormat format = textLabel->textFormat();
    textLabel->setWordWrap(format == Qt::RichText
                           || (format == Qt::AutoText && Qt::mightBeRichText(textLabel->text())));
}

void FramelessMessageBoxPrivate::refreshDetailsButtonText()
{
    // Judged on the explicit flag: while the box itself is hidden, shown
    // details are not "visible", and the button would claim the opposite.
    if (detailsButton)
        detailsButton->setText(DetailButton::label(detailsWidget && !detailsWidget->isHidden()));
}

// Needs both the details widget and its button; handleButtonClicked() checks for them before it
// calls this.
void FramelessMessageBoxPrivate::toggleDetails()
{
    // Judged on the explicit flag, so that it works before the box is shown too.
    const bool shown = !detailsWidget->isHidden();
    detailsButton->setText(DetailButton::label(!shown));
    // Before fitSize(), which counts the details only while they are not hidden: the box grows
    // when they open and shrinks back when they close.
    detailsWidget->setVisible(!shown);
    fitSize();
}

// Draws the style's icon at the size the style wants for message boxes. NoIcon gives a null
// pixmap, by which setIcon() clears the icon. Without a widget the application's style is used.
QPixmap FramelessMessageBoxPrivate::standardIconPixmap(QMessageBox::Icon icon, QWidget *widget)
{
    QStyle *style = widget ? widget->style() : QApplication::style();
    const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, widget);
    QIcon standardIcon;
    switch (icon) {
    case QMessageBox::Information:
        standardIcon = style->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, widget);
        break;
    case QMessageBox::Warning:
        standardIcon = style->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, widget);
        break;
    case QMessageBox::Critical:
        standardIcon = style->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, widget);
        break;
    case QMessageBox::Question:
        standardIcon = style->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, widget);
        break;
    default:
        break;
    }
    if (standardIcon.isNull())
        return QPixmap();
    // The window decides the pixel ratio. A box not shown yet has no window handle of its own, so
    // the one of its nearest native parent stands in.
    QWindow *window = nullptr;
    if (widget) {
        window = widget->windowHandle();
        if (!window) {
            if (const QWidget *nativeParent = widget->nativeParentWidget())
                window = nativeParent->windowHandle();
        }
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Without any window the application's ratio is used, which is the highest of all screens. At
    // a ratio of 2 an icon of 32 is drawn with 64 by 64 pixels and still takes up 32.
    const qreal ratio = window ? window->devicePixelRatio() : qApp->devicePixelRatio();
    return standardIcon.pixmap(QSize(size, size), ratio);
#else
    return standardIcon.pixmap(window, QSize(size, size));
#endif
}

// Replaces the button box's own text with a translation from this class's context. Does nothing if
// the box has no such button, so the caller need not check whether adding it worked.
void FramelessMessageBoxPrivate::retranslateButtonUi(QMessageBox::StandardButton which)
{
    QPushButton *button = dialogButtons->button(QDialogButtonBox::StandardButton(which));
    if (!button)
        return;
    QString text;
    switch (which) {
    case QMessageBox::Ok:
        text = FramelessMessageBox::tr("OK");
        break;
    case QMessageBox::Save:
        text = FramelessMessageBox::tr("&Save");
        break;
    case QMessageBox::SaveAll:
        text = FramelessMessageBox::tr("Save All");
        break;
    case QMessageBox::Open:
        text = FramelessMessageBox::tr("Open");
        break;
    case QMessageBox::Yes:
        text = FramelessMessageBox::tr("&Yes");
        break;
    case QMessageBox::YesToAll:
        text = FramelessMessageBox::tr("Yes to &All");
        break;
    case QMessageBox::No:
        text = FramelessMessageBox::tr("&No");
        break;
    case QMessageBox::NoToAll:
        text = FramelessMessageBox::tr("N&o to All");
        break;
    case QMessageBox::Abort:
        text = FramelessMessageBox::tr("Abort");
        break;
    case QMessageBox::Retry:
        text = FramelessMessageBox::tr("Retry");
        break;
    case QMessageBox::Ignore:
        text = FramelessMessageBox::tr("Ignore");
        break;
    case QMessageBox::Close:
        text = FramelessMessageBox::tr("Close");
        break;
    case QMessageBox::Cancel:
        text = FramelessMessageBox::tr("&Cancel");
        break;
    case QMessageBox::Discard:
        text = FramelessMessageBox::tr("Discard");
        break;
    case QMessageBox::Help:
        text = FramelessMessageBox::tr("Help");
        break;
    case QMessageBox::Apply:
        text = FramelessMessageBox::tr("Apply");
        break;
    case QMessageBox::Reset:
        text = FramelessMessageBox::tr("Reset");
        break;
    // Buttons not listed, such as RestoreDefaults, keep the text the button box gave them.
    default:
        return;
    }
    button->setText(text);
}

// What exec() and finished() report. A standard button gives its own value, for instance 0x400 for
// Ok; a button added by the application gives its index in the order of adding, 0 for the first. A
// button in neither group, or null, gives -1.
int FramelessMessageBoxPrivate::resultCodeFor(QAbstractButton *button) const
{
    const int standard = dialogButtons->standardButton(button);
    if (standard != QDialogButtonBox::NoButton)
        return standard;
    return customButtons.indexOf(button);
}

// Runs for every click. The details button only folds the details in or out. Any other button ends
// the box: done() first, then accepted() or rejected(), then finished() and last buttonClicked().
void FramelessMessageBoxPrivate::handleButtonClicked(QAbstractButton *button)
{
    Q_Q(FramelessMessageBox);
    if (detailsButton && detailsWidget && button == detailsButton) {
        toggleDetails();
        return;
    }
    // Stored before done() and the signals, so that receivers, and the caller of exec(), find it
    // in clickedButton().
    clickedButton = button;
    const int code = resultCodeFor(button);
    const QMessageBox::ButtonRole role = q->buttonRole(button);
    {
        // QDialog::done() picks accepted() or rejected() from the result code,
        // which here is a standard button's value or a custom button's index:
        // index 0 or 1 would pass for Rejected or Accepted. The box says which
        // by the button's role instead, and done() keeps its own work (hiding,
        // ending exec(), delete on close) with its signals held back.
        const QSignalBlocker blocker(q);
        q->done(code);
    }
    // A receiver may delete the box.
    const QPointer<FramelessMessageBox> alive(q);
    // Other roles, such as Help, Apply or Destructive, emit neither signal; receivers hear of them
    // through finished() and buttonClicked().
    switch (role) {
    case QMessageBox::AcceptRole:
    case QMessageBox::YesRole:
        emit q->accepted();
        break;
    case QMessageBox::RejectRole:
    case QMessageBox::NoRole:
        emit q->rejected();
        break;
    default:
        break;
    }
    if (alive)
        emit q->finished(code);
    if (!alive)
        return;
    emit q->buttonClicked(button);

    // The receiver given to open() is connected for one use only. It may listen to finished() or
    // to buttonClicked(), so the connection is cut after both were emitted.
    if (closeReceiver && !closeMember.isEmpty()) {
        QObject::disconnect(q, closeSignal.constData(), closeReceiver, closeMember.constData());
        closeReceiver = nullptr;
    }
    closeSignal.clear();
    closeMember.clear();
}

// Finds the button that Escape and the close button stand for, in this order: the one set by the
// application, Cancel, the only button, the only one with RejectRole, the only one with NoRole.
// Yes and No give No; OK alone gives OK; Save and Discard give none, and then the box can only be
// left through its buttons.
void FramelessMessageBoxPrivate::resolveEscapeButton()
{
    if (escapeButton) {
        resolvedEscapeButton = escapeButton;
        return;
    }
    if (QAbstractButton *cancel = dialogButtons->button(QDialogButtonBox::Cancel)) {
        resolvedEscapeButton = cancel;
        return;
    }
    // The details button only shows or hides the details: it never ends the
    // box, so it is no candidate and does not make a lone OK one of two.
    QList<QAbstractButton *> all = dialogButtons->buttons();
    all.removeAll(detailsButton);
    if (all.count() == 1) {
        resolvedEscapeButton = all.first();
        return;
    }
    // A role counts only if exactly one button has it; two are no clear answer. Abort, Close and
    // No have two with RejectRole, so the search goes on to NoRole and finds No.
    for (QDialogButtonBox::ButtonRole role : {QDialogButtonBox::RejectRole, QDialogButtonBox::NoRole}) {
        QAbstractButton *found = nullptr;
        int count = 0;
        for (QAbstractButton *button : all) {
            if (dialogButtons->buttonRole(button) == role) {
                found = button;
                ++count;
            }
        }
        if (count == 1) {
            resolvedEscapeButton = found;
            return;
        }
    }
    // Clears the answer from an earlier showing, which the present buttons may no longer support.
    resolvedEscapeButton = nullptr;
}

// The box as plain text for the clipboard: title, text, informative text, buttons and details
// between dashed lines. The details are included even while folded in. The strings go in as they
// were set, with markup and mnemonics: Yes and No give "&Yes   &No   ".
QString FramelessMessageBoxPrivate::copyText() const
{
    const QString separator = QStringLiteral("---------------------------\n");
    QString text = separator + q_func()->windowTitle() + QLatin1Char('\n') + separator + textLabel->text()
                   + QLatin1Char('\n') + separator;
    if (infoLabel)
        text += infoLabel->text() + QLatin1Char('\n') + separator;
    QString buttonTexts;
    for (QAbstractButton *button : dialogButtons->buttons())
        buttonTexts += button->text() + QLatin1String("   ");
    text += buttonTexts + QLatin1Char('\n') + separator;
    if (detailsWidget)
        text += detailsWidget->text() + QLatin1Char('\n') + separator;
    return text;
}

// ---------------------------------------------------------------------------

FramelessMessageBox::FramelessMessageBox(QWidget *parent)
    : FramelessDialog(*new FramelessMessageBoxPrivate, parent, kBoxHints)
{
    Q_D(FramelessMessageBox);
    installAccessibleFactory();
    // The smallest size of a box by default. fitSize() takes it as its floor until the application
    // sets another minimum.
    setMinimumSize(400, 220);
    d->initContents(QString(), QString());
}

FramelessMessageBox::FramelessMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                                         QMessageBox::StandardButtons buttons, QWidget *parent, Qt::WindowFlags flags)
    : FramelessDialog(*new FramelessMessageBoxPrivate, parent, flags | kBoxHintsBypass)
{
    Q_D(FramelessMessageBox);
    installAccessibleFactory();
    setMinimumSize(400, 220);
    d->initContents(title, text);
    // After initContents(), which makes the icon label and resets the icon to NoIcon.
    setIcon(icon);
    // With NoButton the flag for the automatic OK is left alone, and showEvent() adds that button;
    // setStandardButtons() would clear the flag.
    if (buttons != QMessageBox::NoButton)
        setStandardButtons(buttons);
}

// A lent check box must leave before the base destructor runs, as that deletes every child still
// in the box.
FramelessMessageBox::~FramelessMessageBox()
{
    Q_D(FramelessMessageBox);
    d->returnLentCheckBox();
}

namespace {

// Both ends are excluded: InvalidRole and NRoles are markers, not roles.
bool isValidRole(QMessageBox::ButtonRole role)
{
    return role > QMessageBox::InvalidRole && role < QMessageBox::NRoles;
}

// The key of a shortcut's first chord, its modifiers left out.
int firstChordKey(const QKeySequence &shortcut)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return int(shortcut[0].key());
#else
    // Under Qt 5 a chord is an int with the modifiers in its upper bits; Alt+Y becomes Y. The
    // shortcut must not be empty.
    return shortcut[0] & ~int(Qt::KeyboardModifierMask);
#endif
}

} // namespace

void FramelessMessageBox::addButton(QAbstractButton *button, QMessageBox::ButtonRole role)
{
    Q_D(FramelessMessageBox);
    // The button box refuses a button without a valid role; taken out of
    // this box first, the button would be left without its parent.
    if (!button || !isValidRole(role))
        return;
    // A button that is already in the box is taken out first, so adding it again gives it the new
    // role and moves it to the end of the custom buttons. It also stops being the default or
    // escape button.
    removeButton(button);
    // The two enums give the roles the same values, so the cast is enough; buttonRole() relies on
    // this in the other direction.
    d->dialogButtons->addButton(button, QDialogButtonBox::ButtonRole(role));
    d->customButtons.append(button);
    // A box with a button of its own needs no automatic OK. setDetailedText() puts the flag back
    // after adding the details button, which does not end the box.
    d->addOkOnShow = false;
}

QPushButton *FramelessMessageBox::addButton(const QString &text, QMessageBox::ButtonRole role)
{
    Q_D(FramelessMessageBox);
    // Checked before the button is made: the overload would refuse it, and it would be left with
    // no owner.
    if (!isValidRole(role))
        return nullptr;
    auto *button = new QPushButton(text);
    addButton(button, role);
    d->fitSize();
    return button;
}

QPushButton *FramelessMessageBox::addButton(QMessageBox::StandardButton which)
{
    Q_D(FramelessMessageBox);
    // Not entered in customButtons: its result code is its own value, not an index.
    QPushButton *button = d->dialogButtons->addButton(QDialogButtonBox::StandardButton(which));
    // For a value that is no standard button the button box still makes a
    // button, but leaves it out of its row: it would sit, stray, over the
    // others, and stop the automatic OK.
    if (button && !d->dialogButtons->buttons().contains(button)) {
        delete button;
        button = nullptr;
    }
    if (button)
        d->addOkOnShow = false;
    d->retranslateButtonUi(which);
    return button;
}

// Takes the button out without deleting it; it has no parent afterwards and belongs to the caller.
// The indices of the custom buttons behind it go down by one, and with them their result codes.
void FramelessMessageBox::removeButton(QAbstractButton *button)
{
    Q_D(FramelessMessageBox);
    // The button box would take a button it does not hold from its parent.
    if (!button || (!d->dialogButtons->buttons().contains(button) && !d->customButtons.contains(button)))
        return;
    d->customButtons.removeAll(button);
    // Forgotten along with the button, so that Escape is not tied to a button that is no longer in
    // the box.
    if (d->escapeButton == button)
        d->escapeButton = nullptr;
    if (d->defaultButton == button)
        d->defaultButton = nullptr;
    d->dialogButtons->removeButton(button);
    d->fitSize();
}

QList<QAbstractButton *> FramelessMessageBox::buttons() const
{
    Q_D(const FramelessMessageBox);
    return d->dialogButtons->buttons();
}

QMessageBox::ButtonRole FramelessMessageBox::buttonRole(QAbstractButton *button) const
{
    Q_D(const FramelessMessageBox);
    return QMessageBox::ButtonRole(d->dialogButtons->buttonRole(button));
}

// Replaces all standard buttons and leaves the custom ones in place. The old standard buttons are
// deleted, so the default and escape buttons are kept only if they are still among the buttons.
// Even NoButton clears the flag for the automatic OK.
void FramelessMessageBox::setStandardButtons(QMessageBox::StandardButtons buttons)
{
    Q_D(FramelessMessageBox);
    d->dialogButtons->setStandardButtons(QDialogButtonBox::StandardButtons(int(buttons)));
    const QList<QAbstractButton *> all = d->dialogButtons->buttons();
    if (!all.contains(d->escapeButton.data()))
        d->escapeButton = nullptr;
    if (!all.contains(d->defaultButton.data()))
        d->defaultButton = nullptr;
    d->addOkOnShow = false;
    d->fitSize();
}

QMessageBox::StandardButtons FramelessMessageBox::standardButtons() const
{
    Q_D(const FramelessMessageBox);
    return QMessageBox::StandardButtons(int(d->dialogButtons->standardButtons()));
}

QMessageBox::StandardButton FramelessMessageBox::standardButton(QAbstractButton *button) const
{
    Q_D(const FramelessMessageBox);
    return QMessageBox::StandardButton(d->dialogButtons->standardButton(button));
}

// Null if the box has no such button.
QAbstractButton *FramelessMessageBox::button(QMessageBox::StandardButton which) const
{
    Q_D(const FramelessMessageBox);
    return d->dialogButtons->button(QDialogButtonBox::StandardButton(which));
}

QPushButton *FramelessMessageBox::defaultButton() const
{
    Q_D(const FramelessMessageBox);
    return d->defaultButton;
}

// Null or a button of another owner is ignored, and the default button stays as it was. The button
// also gets the focus, so that the keyboard works on it at once.
void FramelessMessageBox::setDefaultButton(QPushButton *button)
{
    Q_D(FramelessMessageBox);
    if (!button || !d->dialogButtons->buttons().contains(button))
        return;
    d->defaultButton = button;
    button->setDefault(true);
    button->setFocus(Qt::OtherFocusReason);
}

void FramelessMessageBox::setDefaultButton(QMessageBox::StandardButton which)
{
    Q_D(FramelessMessageBox);
    // If the box has no such button this passes null, which the overload ignores.
    setDefaultButton(d->dialogButtons->button(QDialogButtonBox::StandardButton(which)));
}

// Only the button set by the application. The one found by resolveEscapeButton() is not reported
// here, so this can be null although Escape works.
QAbstractButton *FramelessMessageBox::escapeButton() const
{
    Q_D(const FramelessMessageBox);
    return d->escapeButton;
}

// Null or a button not in the box changes nothing. The choice takes effect when showEvent() next
// resolves the escape button, not in a box already on screen.
void FramelessMessageBox::setEscapeButton(QAbstractButton *button)
{
    Q_D(FramelessMessageBox);
    if (button && d->dialogButtons->buttons().contains(button))
        d->escapeButton = button;
}

void FramelessMessageBox::setEscapeButton(QMessageBox::StandardButton which)
{
    Q_D(FramelessMessageBox);
    setEscapeButton(d->dialogButtons->button(QDialogButtonBox::StandardButton(which)));
}

// Set by a click and also by closeEvent(), where it is the escape button.
QAbstractButton *FramelessMessageBox::clickedButton() const
{
    Q_D(const FramelessMessageBox);
    return d->clickedButton;
}

QString FramelessMessageBox::text() const
{
    Q_D(const FramelessMessageBox);
    return d->textLabel->text();
}

void FramelessMessageBox::setText(const QString &text)
{
    Q_D(FramelessMessageBox);
    // Before updateTextWordWrap(), which may judge by the new text.
    d->textLabel->setText(text);
    d->updateTextWordWrap();
    d->fitSize();
}

QMessageBox::Icon FramelessMessageBox::icon() const
{
    Q_D(const FramelessMessageBox);
    return d->icon;
}

void FramelessMessageBox::setIcon(QMessageBox::Icon icon)
{
    Q_D(FramelessMessageBox);
    setIconPixmap(FramelessMessageBoxPrivate::standardIconPixmap(icon, this));
    // After setIconPixmap(), which resets the icon to NoIcon. The value kept here lets
    // changeEvent() fetch the icon again from a new style.
    d->icon = icon;
}

QPixmap FramelessMessageBox::iconPixmap() const
{
    Q_D(const FramelessMessageBox);
    return d->pixmapLabel->pixmap(Qt::ReturnByValue);
}

void FramelessMessageBox::setIconPixmap(const QPixmap &pixmap)
{
    Q_D(FramelessMessageBox);
    d->pixmapLabel->setPixmap(pixmap);
    // A pixmap of the application's is no standard icon, so a change of style must not replace it.
    d->icon = QMessageBox::NoIcon;
    // Not just fitSize(): whether there is a pixmap decides which column the texts are in.
    d->rebuildLayout();
}

Qt::TextFormat FramelessMessageBox::textFormat() const
{
    Q_D(const FramelessMessageBox);
    return d->textLabel->textFormat();
}

void FramelessMessageBox::setTextFormat(Qt::TextFormat format)
{
    Q_D(FramelessMessageBox);
    d->textLabel->setTextFormat(format);
    d->updateTextWordWrap();
    d->fitSize();
}

// Applies to the main text alone and holds until the style changes, when changeEvent() asks the
// style again.
void FramelessMessageBox::setTextInteractionFlags(Qt::TextInteractionFlags flags)
{
    Q_D(FramelessMessageBox);
    d->textLabel->setTextInteractionFlags(flags);
}

Qt::TextInteractionFlags FramelessMessageBox::textInteractionFlags() const
{
    Q_D(const FramelessMessageBox);
    return d->textLabel->textInteractionFlags();
}

void FramelessMessageBox::setCheckBox(QCheckBox *checkBox)
{
    Q_D(FramelessMessageBox);
    if (checkBox == d->checkBox)
        return;
    if (QCheckBox *old = d->checkBox) {
        old->hide();
        if (QLayout *layout = FramelessDialog::layout())
            layout->removeWidget(old);
        // A lent check box goes back to its owner; any other belongs to the box and is deleted,
        // but later, in case this was called from one of its own signals.
        if (!d->returnLentCheckBox()) {
            old->setParent(nullptr);
            old->deleteLater();
        }
    }
    d->checkBox = checkBox;
    // Noted before rebuildLayout(), which makes the check box a child of the box and so wipes out
    // who had it before.
    d->checkBoxOwner = checkBox ? checkBox->parentWidget() : nullptr;
    if (checkBox) {
        QSizePolicy policy = checkBox->sizePolicy();
        policy.setHorizontalPolicy(QSizePolicy::MinimumExpanding);
        checkBox->setSizePolicy(policy);
    }
    d->rebuildLayout();
}

QCheckBox *FramelessMessageBox::checkBox() const
{
    Q_D(const FramelessMessageBox);
    return d->checkBox;
}

QString FramelessMessageBox::informativeText() const
{
    Q_D(const FramelessMessageBox);
    return d->infoLabel ? d->infoLabel->text() : QString();
}

void FramelessMessageBox::setInformativeText(const QString &text)
{
    Q_D(FramelessMessageBox);
    // An empty text removes the label altogether, because rebuildLayout() goes by its existence to
    // choose between the two arrangements.
    if (text.isEmpty()) {
        if (d->infoLabel) {
            // The label lives on until the event loop deletes it; hidden, it does not show through
            // the new layout meanwhile.
            d->infoLabel->hide();
            d->infoLabel->deleteLater();
            d->infoLabel = nullptr;
        }
        d->rebuildLayout();
        return;
    }
    if (!d->infoLabel) {
        auto *label = new QLabel;
        label->setObjectName(QStringLiteral("qt_msgbox_informativelabel"));
        label->setTextInteractionFlags(styleTextInteractionFlags(this));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setOpenExternalLinks(true);
        // Wraps whatever its format; updateTextWordWrap() looks after the main text only.
        label->setWordWrap(true);
        d->infoLabel = label;
    }
    d->infoLabel->setText(text);
    d->rebuildLayout();
}

QString FramelessMessageBox::detailedText() const
{
    Q_D(const FramelessMessageBox);
    return d->detailsWidget ? d->detailsWidget->text() : QString();
}

// The details widget and its button come and go together. Setting a new text while they exist
// keeps them folded in or out as they are.
void FramelessMessageBox::setDetailedText(const QString &text)
{
    Q_D(FramelessMessageBox);
    if (text.isEmpty()) {
        if (d->detailsWidget) {
            d->detailsWidget->hide();
            d->detailsWidget->deleteLater();
            d->detailsWidget = nullptr;
        }
        if (d->detailsButton) {
            // While the pointer is still set, so that the button box and customButtons let go of
            // the button before it is deleted.
            removeButton(d->detailsButton);
            d->detailsButton->hide();
            d->detailsButton->deleteLater();
            d->detailsButton = nullptr;
        }
        d->rebuildLayout();
        return;
    }
    if (!d->detailsWidget) {
        d->detailsWidget = new QMessageBoxDetailsText(this);
        // Details start folded in. The explicit hide also keeps them hidden when they are put into
        // the layout of a visible box, and toggleDetails() judges by it.
        d->detailsWidget->hide();
    }
    if (!d->detailsButton) {
        // addButton() takes the details button for a real answer and clears the flag. Restored, it
        // still gets a box with nothing but details its OK.
        const bool addOkOnShow = d->addOkOnShow;
        d->detailsButton = new DetailButton(this);
        if (DialogBodyPalette *body = DialogBodyPalette::of(this))
            body->share(d->detailsButton);
        addButton(d->detailsButton, QMessageBox::ActionRole);
        d->addOkOnShow = addOkOnShow;
    }
    d->detailsWidget->setText(text);
    d->rebuildLayout();
}

void FramelessMessageBox::setWindowTitle(const QString &title)
{
    FramelessDialog::setWindowTitle(title);
}

void FramelessMessageBox::setWindowModality(Qt::WindowModality windowModality)
{
    Q_D(FramelessMessageBox);
    QDialog::setWindowModality(windowModality);
    // setParent() with flags is what changes the window type: a sheet where a parent is to be
    // blocked alone, an ordinary dialog otherwise. It also hides the box, so this belongs before
    // showing it.
    QWidget *parent = parentWidget();
    if (parent && windowModality == Qt::WindowModal)
        setParent(parent, Qt::Sheet);
    else
        setParent(parent, Qt::Dialog);
    // Changing the parent can cost the button its focus, so it is made the default once more; null
    // is ignored.
    setDefaultButton(d->defaultButton);
}

void FramelessMessageBox::open(QObject *receiver, const char *member)
{
    Q_D(FramelessMessageBox);
    // The slot's signature picks the signal. "done(QAbstractButton*)" has a pointer and is
    // connected to buttonClicked(); "done(int)" or "done()" is connected to finished().
    const char *signal = member && std::strchr(member, '*') ? SIGNAL(buttonClicked(QAbstractButton *))
                                                            : SIGNAL(finished(int));
    connect(this, signal, receiver, member);
    // Kept so that handleButtonClicked() can undo exactly this connection after the box was
    // answered.
    d->closeSignal = signal;
    d->closeReceiver = receiver;
    d->closeMember = member;
    FramelessDialog::open();
}

void FramelessMessageBox::slot_buttonClicked(QAbstractButton *button)
{
    Q_D(FramelessMessageBox);
    d->handleButtonClicked(button);
}

void FramelessMessageBox::slot_clicked(QMessageBox::StandardButton button, QMessageBox::ButtonRole)
{
    done(button);
}

bool FramelessMessageBox::event(QEvent *e)
{
    Q_D(FramelessMessageBox);
    // The event is handled first and its result returned unchanged; what follows only adds to it.
    const bool result = QWidget::event(e);
    switch (e->type()) {
    // Comes when something in the box wants another size. fitSize() removes the requests it causes
    // itself, so this does not go round in circles.
    case QEvent::LayoutRequest:
        d->fitSize();
        break;
    // The text depends on the language and on whether the details are shown, so it is chosen again
    // for the present state.
    case QEvent::LanguageChange:
        d->refreshDetailsButtonText();
        break;
    default:
        break;
    }
    return result;
}

void FramelessMessageBox::keyPressEvent(QKeyEvent *e)
{
    Q_D(FramelessMessageBox);
    // The key is used up even without an escape button. Passed on, QDialog would close the box
    // although none of its buttons stands for that.
    if (e->matches(QKeySequence::Cancel)) {
        if (d->resolvedEscapeButton)
            d->resolvedEscapeButton->click();
        return;
    }
    const bool detailsShown = d->detailsWidget && d->detailsWidget->isVisible();
    // A selection in the shown details comes before the text of the whole box, so this has to
    // stand ahead of the general copy below.
    if (e->matches(QKeySequence::Copy) && detailsShown && d->detailsWidget->copyAvailable()) {
        d->detailsWidget->copy();
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::SelectAll) && detailsShown) {
        d->detailsWidget->selectAll();
        e->accept();
        return;
    }
    if (e->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(d->copyText(), QClipboard::Clipboard);
        return;
    }
    // Combinations with these modifiers belong to the dialog. Without this, Ctrl+Y would press the
    // button whose mnemonic is Y.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        QDialog::keyPressEvent(e);
        return;
    }
    // From here on a plain key is enough: "&Yes" has the shortcut Alt+Y, its first key without
    // modifiers is Y, and so Y alone presses the button. The first button that matches wins.
    const int key = e->key() & ~int(Qt::KeyboardModifierMask);
    if (key) {
        for (QAbstractButton *button : d->dialogButtons->buttons()) {
            const QKeySequence shortcut = button->shortcut();
            if (!shortcut.isEmpty() && key == firstChordKey(shortcut)) {
                button->animateClick();
                return;
            }
        }
    }
    QDialog::keyPressEvent(e);
}

void FramelessMessageBox::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
}

void FramelessMessageBox::closeEvent(QCloseEvent *e)
{
    Q_D(FramelessMessageBox);
    // No button stands for closing, so the box would have no answer to report; it stays open.
    if (!d->resolvedEscapeButton) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
    // After the base class, which rejects the dialog and sets its result to Rejected. The result
    // is then replaced by the escape button's code, so closing the window reports the same button
    // as pressing Escape.
    d->clickedButton = d->resolvedEscapeButton;
    setResult(d->resultCodeFor(d->resolvedEscapeButton));
}

// The order matters: the buttons are completed first, then the escape button is chosen among them,
// then the size is fitted to them, and only then does the dialog place the box.
void FramelessMessageBox::showEvent(QShowEvent *e)
{
    Q_D(FramelessMessageBox);
    // addButton() clears the flag, so showing the box again adds no second OK.
    if (d->addOkOnShow)
        addButton(QMessageBox::Ok);
    // Adding it again moves the details button behind the application's own buttons in
    // customButtons, so their result codes count from 0 as if it were not there.
    if (d->detailsButton)
        addButton(d->detailsButton, QMessageBox::ActionRole);
    d->resolveEscapeButton();
    d->fitSize();
    // Tells screen readers that an alert has appeared, once the texts and buttons are complete.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    // A close button that could do nothing is hidden, as with Save and Discard. One already hidden
    // by setCloseButtonVisible(false) stays hidden.
    setCloseButtonVisible(getCloseButtonVisible() && d->resolvedEscapeButton);
    // Placed by the dialog now that the size is settled.
    FramelessDialog::showEvent(e);
}

void FramelessMessageBox::changeEvent(QEvent *e)
{
    Q_D(FramelessMessageBox);
    if (e->type() == QEvent::StyleChange) {
        // A standard icon is drawn again by the new style. NoIcon also stands for a pixmap set by
        // the application, which is kept.
        if (d->icon != QMessageBox::NoIcon)
            setIcon(d->icon);
        const Qt::TextInteractionFlags flags = styleTextInteractionFlags(this);
        d->textLabel->setTextInteractionFlags(flags);
        if (d->infoLabel)
            d->infoLabel->setTextInteractionFlags(flags);
        d->dialogButtons->setCenterButtons(styleCentersButtons(this));
    }
    FramelessDialog::changeEvent(e);
}

// ---------------------------------------------------------------------------

QMessageBox::StandardButton FramelessMessageBoxPrivate::showQuestion(QMessageBox::Icon icon, QWidget *parent,
                                                                     const QString &title, const QString &text,
                                                                     const char *propertyName, bool propertyValue,
                                                                     QMessageBox::StandardButtons buttons,
                                                                     QMessageBox::StandardButton defaultButton,
                                                                     bool closeButtonVisible)
{
    // Made without buttons, as they are added one at a time below to pick the default on the way.
    // If the caller names none, the flag for the automatic OK still stands and the box gets one
    // when shown.
    FramelessMessageBox box(icon, title, text, QMessageBox::NoButton, parent,
                            Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // A null or empty name would make a nameless dynamic property or worse.
    if (propertyName && *propertyName)
        box.setProperty(propertyName, propertyValue);
    QDialogButtonBox *buttonBox = box.findChild<QDialogButtonBox *>();
    if (!closeButtonVisible)
        box.setCloseButtonVisible(false);

    // Tests one bit after the other from the first standard button to the last. Ok | Cancel is
    // 0x400 | 0x400000, so two of the steps add a button.
    for (uint mask = QMessageBox::FirstButton; mask <= QMessageBox::LastButton; mask <<= 1) {
        const uint which = uint(buttons) & mask;
        if (!which)
            continue;
        QPushButton *button = box.addButton(QMessageBox::StandardButton(which));
        // The first button that qualifies stays the default.
        if (!button || box.defaultButton())
            continue;
        // Without a default named by the caller the first button with AcceptRole is taken. Yes has
        // YesRole, so Yes | No gets no default unless one is named.
        const bool isDefault = defaultButton == QMessageBox::NoButton
                                   ? buttonBox->buttonRole(button) == QDialogButtonBox::AcceptRole
                                   : which == uint(defaultButton);
        if (isDefault)
            box.setDefaultButton(button);
    }
    // -1 is the code of a button that is neither standard nor custom; it is reported as Cancel.
    if (box.exec() == -1)
        return QMessageBox::Cancel;
    // Read from the button clicked, which closeEvent() also sets when the box is closed without a
    // click.
    return box.standardButton(box.clickedButton());
}

// Shows a box, waits for the answer and returns it, with no property set and the close button
// allowed. The three functions after it differ only in the icon.
QMessageBox::StandardButton FramelessMessageBox::critical(QWidget *parent, const QString &title, const QString &text,
                                                          QMessageBox::StandardButtons buttons,
                                                          QMessageBox::StandardButton defaultButton)
{
    return FramelessMessageBoxPrivate::showQuestion(QMessageBox::Critical, parent, title, text, nullptr, false,
                                                    buttons, defaultButton, true);
}

QMessageBox::StandardButton FramelessMessageBox::warning(QWidget *parent, const QString &title, const QString &text,
                                                         QMessageBox::StandardButtons buttons,
                                                         QMessageBox::StandardButton defaultButton)
{
    return FramelessMessageBoxPrivate::showQuestion(QMessageBox::Warning, parent, title, text, nullptr, false,
                                                    buttons, defaultButton, true);
}

QMessageBox::StandardButton FramelessMessageBox::question(QWidget *parent, const QString &title, const QString &text,
                                                          QMessageBox::StandardButtons buttons,
                                                          QMessageBox::StandardButton defaultButton)
{
    return FramelessMessageBoxPrivate::showQuestion(QMessageBox::Question, parent, title, text, nullptr, false,
                                                    buttons, defaultButton, true);
}

QMessageBox::StandardButton FramelessMessageBox::information(QWidget *parent, const QString &title,
                                                             const QString &text,
                                                             QMessageBox::StandardButtons buttons,
                                                             QMessageBox::StandardButton defaultButton)
{
    return FramelessMessageBoxPrivate::showQuestion(QMessageBox::Information, parent, title, text, nullptr, false,
                                                    buttons, defaultButton, true);
}

// As above, but first sets a dynamic property on the box, so that a style sheet or an event filter
// can tell this box from others, and lets the caller hide the close button. A null or empty name
// sets no property.
QMessageBox::StandardButton FramelessMessageBox::critical(QWidget *parent, const QString &title, const QString &text,
                                                          const char *propertyName, bool propertyValue,
                                                          QMessageBox::StandardButtons buttons,
                                                          QMessageBox::StandardButton defaultButton,
                                                          bool closeButtonVisible)
{
    return FramelessMessageBoxPrivate::showQuestion(QMessageBox::Critical, parent, title, text, propertyName,
                                                    propertyValue, buttons, defaultButton, closeButtonVisible);
}

QMessageBox::StandardButton FramelessMessageBox::warning(QWidget *parent, const QString &title, const QString &text,
                                                         const char *propertyName, bool propertyValue,
                                                         QMessageBox::StandardButtons buttons,
                                                         QMessageBox::StandardButton defaultButton,
                                                         bool closeButtonVisible)
{
    return FramelessMessageBoxPrivate::showQuestion(QMessageBox::Warning, parent, title, text, propertyName,
                                                    propertyValue, buttons, defaultButton, closeButtonVisible);
}

QMessageBox::StandardButton FramelessMessageBox::question(QWidget *parent, const QString &title, const QString &text,
                                                          const char *propertyName, bool propertyValue,
                                                          QMessageBox::StandardButtons buttons,
                                                          QMessageBox::StandardButton defaultButton,
                                                          bool closeButtonVisible)
{
    return FramelessMessageBoxPrivate::showQuestion(QMessageBox::Question, parent, title, text, propertyName,
                                                    propertyValue, buttons, defaultButton, closeButtonVisible);
}

QMessageBox::StandardButton FramelessMessageBox::information(QWidget *parent, const QString &title,
                                                             const QString &text, const char *propertyName,
                                                             bool propertyValue, QMessageBox::StandardButtons buttons,
                                                             QMessageBox::StandardButton defaultButton,
                                                             bool closeButtonVisible)
{
    return FramelessMessageBoxPrivate::showQuestion(QMessageBox::Information, parent, title, text, propertyName,
                                                    propertyValue, buttons, defaultButton, closeButtonVisible);
}

void FramelessMessageBox::about(QWidget *parent, const QString &title, const QString &text)
{
    auto *box = new FramelessMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent,
                                        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // exec() deletes the box when it ends, so the pointer must not be used after that call.
    box->setAttribute(Qt::WA_DeleteOnClose);
    const QIcon windowIcon = box->windowIcon();
    // Replaces the information icon with the box's window icon, at most 64 by 64: actualSize()
    // does not enlarge, so an icon available only at 32 stays at 32. Without a window icon the
    // pixmap is null and the box has no icon column.
    box->setIconPixmap(windowIcon.pixmap(windowIcon.actualSize(QSize(64, 64))));
    box->exec();
}

namespace {

struct QtAboutParts
{
    QString heading;
    QString paragraph;
    QPixmap logo;
    // Tells "no box was caught" from a box with empty texts; it also makes the catcher stop after
    // the first.
    bool found = false;
};

// Qt keeps its about-Qt texts and logo to itself; its own about box is the
// only public way to them. The box is caught as it is shown, read, kept off
// the screen and closed again at once.
class QtAboutCatcher : public QObject
{
public:
    QtAboutParts parts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sits on the application and sees the events of every object, so it picks out
        // the first message box shown as a window.
        if (event->type() == QEvent::Show && !parts.found) {
            auto *box = qobject_cast<QMessageBox *>(watched);
            if (box && box->isWindow()) {
                parts.heading = box->text();
                parts.paragraph = box->informativeText();
                parts.logo = box->iconPixmap();
                parts.found = true;
                // Early enough here: a widget gets its show event before its window is put on the
                // screen.
                box->setAttribute(Qt::WA_DontShowOnScreen);
                QPointer<QMessageBox> guard(box);
                // Not done at once, since the box is still in the middle of being shown; the timer
                // fires when control is back in the event loop. Tied to the box, it is dropped if
                // the box goes first.
                QTimer::singleShot(0, box, [guard] {
                    if (guard)
                        guard->done(0);
                });
            }
        }
        // The event is passed on, so the box goes through its normal showing and can be ended
        // normally.
        return QObject::eventFilter(watched, event);
    }
};

QtAboutParts qtAboutParts()
{
    QtAboutCatcher catcher;
    // Installed for this one call only, so that other message boxes of the application are not
    // caught. The texts are copied during the show event and are there when aboutQt() returns.
    qApp->installEventFilter(&catcher);
    QMessageBox::aboutQt(nullptr);
    qApp->removeEventFilter(&catcher);
    return catcher.parts;
}

} // namespace

void FramelessMessageBox::aboutQt(QWidget *parent, const QString &title)
{
    auto *box = new FramelessMessageBox(parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowTitle(title.isEmpty() ? tr("About Qt") : title);
    // Fetched before this box is shown, so the caught box has come and gone by the time exec()
    // runs.
    const QtAboutParts parts = qtAboutParts();
    if (parts.found) {
        box->setText(parts.heading);
        box->setInformativeText(parts.paragraph);
    } else {
        // Used when no box was caught. qVersion() gives the version of the library running, not
        // the one compiled against.
        box->setText(tr("<h3>About Qt</h3><p>Built on Qt %1.</p>").arg(QLatin1String(qVersion())));
    }
    if (!parts.logo.isNull())
        box->setIconPixmap(parts.logo);
    // No button was named, so showEvent() adds the OK, which then also serves as the escape
    // button.
    box->exec();
}

} // namespace Widgets
} // namespace HX
