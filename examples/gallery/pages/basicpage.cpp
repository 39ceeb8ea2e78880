// SPDX-License-Identifier: MIT
// Basic widgets: tool button with a menu, turned push buttons, a line edit
// that reports focus loss, a widget painted from the style sheet, and
// separator lines.
#include "gallery.h"

#include <HXWidgets/changednoticelineedit.h>
#include <HXWidgets/frameline.h>
#include <HXWidgets/hxpushbutton.h>
#include <HXWidgets/stylesheetwidget.h>
#include <HXWidgets/toolbutton.h>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

using namespace HX::Widgets;

namespace {

// The look is not set here: the dynamic property gives a style sheet selector something to match.
// It is set before the label is first shown, because Qt does not re-evaluate property selectors by
// itself when a property changes later.
QLabel *heading(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("isGalleryHeading", true);
    return label;
}

// Passing true for clockwise gives text that reads down, false text that reads up, as the labels
// under the two buttons in createPage say.
HXPushButton *turnedButton(const QString &caption, bool clockwise, QWidget *parent)
{
    auto *button = new HXPushButton(parent);
    // The size is that of the upright widget on the page, so the caption runs along the 150 px
    // side and has only 34 px across.
    button->setFixedSize(34, 150);
    button->isOpenRotation(true);
    button->setRotationDirection(clockwise);
    button->setBtnText(caption);
    return button;
}

// The page is created without a parent, so the caller has to take it over; the widgets built here
// become its descendants and are deleted with it.
QWidget *createPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(8);

    // Tool button and turned push buttons side by side.
    auto *top = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(heading(QStringLiteral("ToolButton with a menu"), page));
    auto *tool = new ToolButton(page);
    tool->setText(QStringLiteral("Actions"));
    // InstantPopup opens the menu on a plain press; the default mode would wait for the button to
    // be held down.
    tool->setPopupMode(QToolButton::InstantPopup);
    tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // setMenu does not take ownership, so the menu is parented to the button to be deleted with
    // it.
    auto *menu = new QMenu(tool);
    menu->addAction(QStringLiteral("First"));
    menu->addAction(QStringLiteral("Second"));
    tool->setMenu(menu);
    left->addWidget(tool, 0, Qt::AlignLeft);
    left->addSpacing(10);

    left->addWidget(heading(QStringLiteral("ChangedNoticeLineEdit"), page));
    auto *edit = new ChangedNoticeLineEdit(page);
    edit->setPlaceholderText(QStringLiteral("Type, then press Tab"));
    // Created right after the notice edit, this field follows it in the tab order, so Tab has
    // somewhere to move the focus.
    auto *next = new QLineEdit(page);
    next->setPlaceholderText(QStringLiteral("Focus goes here"));
    auto *counter = new QLabel(QStringLiteral("Focus left 0 times"), page);
    // The label is also the context object, so the connection ends when it is deleted.
    QObject::connect(edit, &ChangedNoticeLineEdit::signal_focusOut, counter, [counter] {
        // The count lives in a dynamic property of the label. Before the first signal the property
        // does not exist and toInt gives 0, so the text becomes "Focus left 1 time", then "Focus
        // left 2 times".
        const int count = counter->property("count").toInt() + 1;
        counter->setProperty("count", count);
        counter->setText(QStringLiteral("Focus left %1 time%2").arg(count).arg(count == 1 ? "" : "s"));
    });
    left->addWidget(edit);
    left->addWidget(next);
    left->addWidget(counter);
    left->addSpacing(10);

    left->addWidget(heading(QStringLiteral("StyleSheetWidget"), page));
    auto *panel = new StyleSheetWidget(page);
    panel->setObjectName(QStringLiteral("galleryStyledPanel"));
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(14, 10, 14, 10);
    panelLayout->addWidget(
        new QLabel(QStringLiteral("Background, border and radius come from the style sheet."), panel));
    left->addWidget(panel);
    left->addStretch();
    // Stretch 1 hands spare width to this column; the turned buttons keep the width they ask for.
    top->addLayout(left, 1);
    top->addSpacing(24);

    auto *turned = new QGridLayout;
    turned->addWidget(heading(QStringLiteral("HXPushButton, turned"), page), 0, 0, 1, 2);
    turned->addWidget(turnedButton(QStringLiteral("Clockwise"), true, page), 1, 0, Qt::AlignHCenter);
    turned->addWidget(turnedButton(QStringLiteral("Counter-clockwise, with a caption too long to fit"), false, page),
                      1, 1, Qt::AlignHCenter);
    turned->addWidget(new QLabel(QStringLiteral("reads down"), page), 2, 0, Qt::AlignHCenter);
    turned->addWidget(new QLabel(QStringLiteral("reads up; elided,\nfull text as tool tip"), page), 2, 1,
                      Qt::AlignHCenter);
    // Row 3 holds nothing and takes the spare height, which keeps rows 0 to 2 together at the top.
    turned->setRowStretch(3, 1);
    top->addLayout(turned);
    layout->addLayout(top, 1);

    layout->addWidget(
        heading(QStringLiteral("FrameLine: horizontal, 2 px, selected by \"isGallerySeparator\""), page));
    layout->addWidget(FrameLine::createHorizontalLine(QStringLiteral("isGallerySeparator"), page, 2, 0, 0));

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("left"), page));
    row->addWidget(FrameLine::createVerticalLine(QStringLiteral("isGallerySeparator"), page, 1, 0, 0));
    row->addWidget(new QLabel(QStringLiteral("right of a vertical FrameLine, 1 px"), page));
    row->addWidget(FrameLine::createVerticalLine(QStringLiteral("isGallerySeparator"), page, 3, 0, 0));
    row->addWidget(new QLabel(QStringLiteral("and one of 3 px"), page));
    row->addStretch();
    // A layout cannot be given a fixed height, so the row is put in a widget that can; this bounds
    // the length of the vertical lines.
    auto *rowHolder = new QWidget(page);
    rowHolder->setLayout(row);
    rowHolder->setFixedHeight(40);
    layout->addWidget(rowHolder);
    return page;
}

// This object is constructed during static initialisation, when no widget can exist yet, so the
// page is handed over as a function pointer. The empty last field means that no shots function is
// given.
const Gallery::Registration
    registration({QStringLiteral("basic"), QStringLiteral("Basic widgets"), 40, &createPage, {}});

} // namespace
