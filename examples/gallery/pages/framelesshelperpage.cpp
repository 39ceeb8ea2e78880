// SPDX-License-Identifier: MIT
// Frameless helper: a frameless top-level widget that the helper lets the user
// move by its top rows and resize by its borders, with switches for the
// helper's settings.
#include "gallery.h"

#include <HXWidgets/framelesshelper.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace HX::Widgets;

namespace {

// The widget the helper serves: frameless, so the helper's bands and title
// area are all the frame it has. The title strip is as tall as the area in
// which a press starts a move (title height plus the grab allowance).
QFrame *makeFramelessSample(FramelessHelper *helper)
{
    auto *sample = new QFrame(nullptr, Qt::Window | Qt::FramelessWindowHint);
    sample->setObjectName(QStringLiteral("galleryFramelessSample"));
    sample->setWindowTitle(QStringLiteral("Frameless sample"));
    sample->setMinimumSize(220, 140);
    auto *layout = new QVBoxLayout(sample);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    auto *title = new QLabel(QStringLiteral("Drag me here to move"), sample);
    title->setObjectName(QStringLiteral("galleryFramelessTitle"));
    title->setFixedHeight(int(helper->titleHeight()) + 10);
    layout->addWidget(title);

    auto *body = new QLabel(QStringLiteral("Press on a border (%1 px band) and drag to resize.\n"
                                           "Hovering a border shows the resize cursor.\n"
                                           "The minimum size is 220 by 140.")
                                .arg(helper->borderWidth() + 1),
                            sample);
    body->setObjectName(QStringLiteral("galleryFramelessBody"));
    body->setAlignment(Qt::AlignCenter);
    layout->addWidget(body, 1);

    auto *close = new QPushButton(QStringLiteral("Close"), sample);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 6, 10, 10);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);
    QObject::connect(close, &QPushButton::clicked, sample, &QWidget::close);

    sample->resize(420, 260);
    helper->activateOn(sample);
    return sample;
}

QWidget *createPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    // One helper serves every sample opened from this page; a sample that is
    // closed (and so deleted) simply drops out of it.
    auto *helper = new FramelessHelper(page);

    auto *intro = new QLabel(
        QStringLiteral("FramelessHelper moves and resizes frameless top-level widgets with the mouse,\n"
                       "through an event filter: the widget's own class needs no change."),
        page);
    layout->addWidget(intro);

    auto *movable = new QCheckBox(QStringLiteral("Movable: a drag in the top rows moves the widget"), page);
    auto *resizable = new QCheckBox(QStringLiteral("Resizable: a drag on a border resizes it"), page);
    auto *bandOnMove = new QCheckBox(QStringLiteral("Rubber band on move: preview, applied on release"), page);
    auto *bandOnResize = new QCheckBox(QStringLiteral("Rubber band on resize: preview, applied on release"), page);
    movable->setChecked(helper->widgetMovable());
    resizable->setChecked(helper->widgetResizable());
    bandOnMove->setChecked(helper->rubberBandOnMove());
    bandOnResize->setChecked(helper->rubberBandOnResisze());
    for (QCheckBox *box : {movable, resizable, bandOnMove, bandOnResize})
        layout->addWidget(box);
    QObject::connect(movable, &QCheckBox::toggled, helper, &FramelessHelper::setWidgetMovable);
    QObject::connect(resizable, &QCheckBox::toggled, helper, &FramelessHelper::setWidgetResizable);
    QObject::connect(bandOnMove, &QCheckBox::toggled, helper, &FramelessHelper::setRubberBandOnMove);
    QObject::connect(bandOnResize, &QCheckBox::toggled, helper, &FramelessHelper::setRubberBandOnResize);

    auto *open = new QPushButton(QStringLiteral("Open a frameless widget…"), page);
    layout->addSpacing(8);
    layout->addWidget(open, 0, Qt::AlignLeft);
    layout->addStretch();
    QObject::connect(open, &QPushButton::clicked, helper, [helper] {
        QFrame *sample = makeFramelessSample(helper);
        sample->setAttribute(Qt::WA_DeleteOnClose);
        sample->show();
    });
    return page;
}

void shots(QWidget *page, const QString &dir)
{
    auto *helper = page->findChild<FramelessHelper *>();
    if (!helper)
        return;
    QFrame *sample = makeFramelessSample(helper);
    Gallery::saveShot(sample, dir, QStringLiteral("framelesshelper-sample"));
    delete sample;
}

const Gallery::Registration registration({QStringLiteral("framelesshelper"), QStringLiteral("Frameless helper"), 10,
                                          &createPage, &shots});

} // namespace
