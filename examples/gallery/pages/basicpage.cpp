// Basic widgets: tool button with a menu and separator lines.
#include "gallery.h"

#include <HXWidgets/frameline.h>
#include <HXWidgets/toolbutton.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

using namespace HX::Widgets;

namespace {

QWidget *createPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *buttonRow = new QHBoxLayout;
    auto *tool = new ToolButton(page);
    tool->setText(QStringLiteral("ToolButton with a menu"));
    tool->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(tool);
    menu->addAction(QStringLiteral("First"));
    menu->addAction(QStringLiteral("Second"));
    tool->setMenu(menu);
    buttonRow->addWidget(tool);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);

    layout->addWidget(new QLabel(QStringLiteral("FrameLine: horizontal, 2 px, selected by \"isGallerySeparator\""), page));
    layout->addWidget(FrameLine::createHorizontalLine(QStringLiteral("isGallerySeparator"), page, 2, 0, 0));

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("left"), page));
    row->addWidget(FrameLine::createVerticalLine(QStringLiteral("isGallerySeparator"), page, 1, 0, 0));
    row->addWidget(new QLabel(QStringLiteral("right of a vertical FrameLine"), page));
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();
    return page;
}

const Gallery::Registration registration({QStringLiteral("basic"), QStringLiteral("Basic widgets"), 40, &createPage, {}});

} // namespace
