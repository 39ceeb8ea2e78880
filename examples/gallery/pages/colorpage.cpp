// SPDX-License-Identifier: MIT
// Colour dialog: run ColorDialog::getColor and show what it returned.
#include "gallery.h"

#include <HXWidgets/colordialog.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

using namespace HX::Widgets;

namespace {

// Runs the static colour chooser from a button and passes its return value to showResult, which
// paints a swatch and words a label. createPage sets the custom colours path before it builds the
// widgets, because the path label reads that setting back once. Successive runs are linked through
// the static ColorDialog::m_selectedColor, which seeds the next dialog. shots bypasses the button
// and pictures a dialog it builds itself.
void showResult(QFrame *swatch, QLabel *text, const QColor &color)
{
    if (color.isValid()) {
        // name() yields "#rrggbb" without alpha, so QColor(230, 112, 7) becomes "#e67007" and the
        // swatch is opaque; the label carries the alpha.
        swatch->setStyleSheet(QStringLiteral("background-color: %1;").arg(color.name()));
        text->setText(QStringLiteral("%1, alpha %2 (valid)").arg(color.name()).arg(color.alpha()));
    } else {
        // Clearing the sheet removes the colour of an earlier run, which would otherwise stay
        // beside the "invalid" text.
        swatch->setStyleSheet(QString());
        text->setText(QStringLiteral("invalid colour: the dialog was cancelled or closed"));
    }
}

// The store's path as a user reads it: the home folder as "~".
QString shownPath(const QString &path)
{
    // The trailing slash keeps a sibling folder from matching: with home "/home/u", "/home/u/a"
    // becomes "~/a" while "/home/u2/a" stays whole.
    const QString home = QDir::homePath() + QLatin1Char('/');
    const QString shown = path.startsWith(home) ? QStringLiteral("~/") + path.mid(home.size()) : path;
    return QDir::toNativeSeparators(shown);
}

QWidget *createPage()
{
    // An installed gallery cannot write beside its executable: keep the
    // custom colours in the user's configuration folder instead.
    ColorDialog::setCustomColorsFilePath(QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                                             .filePath(QStringLiteral("customSettingCfg.info")));

    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *button = new QPushButton(QStringLiteral("ColorDialog::getColor(...)"), page);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // QColorDialog's options, taken by the same getColor() form.
    auto *alpha = new QCheckBox(QStringLiteral("ShowAlphaChannel"), page);
    auto *noButtons = new QCheckBox(QStringLiteral("NoButtons"), page);
    auto *row = new QHBoxLayout;
    row->addWidget(button);
    row->addWidget(alpha);
    row->addWidget(noButtons);
    row->addStretch();
    layout->addLayout(row);

    auto *grid = new QGridLayout;
    auto *swatch = new QFrame(page);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    swatch->setFixedSize(60, 30);
    auto *result = new QLabel(QStringLiteral("no dialog run yet"), page);
    auto *store = new QLabel(shownPath(ColorDialog::customColorsFilePath()), page);
    store->setTextInteractionFlags(Qt::TextSelectableByMouse);
    store->setWordWrap(true);
    grid->addWidget(new QLabel(QStringLiteral("Returned colour:"), page), 0, 0);
    grid->addWidget(swatch, 0, 1);
    grid->addWidget(result, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Custom colours file:"), page), 1, 0);
    grid->addWidget(store, 1, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    layout->addStretch();

    QObject::connect(button, &QPushButton::clicked, page, [page, swatch, result, alpha, noButtons] {
        // Start from the last result, or a friendly orange the first time.
        const QColor last = ColorDialog::m_selectedColor;
        // Opaque white counts as no previous choice, just like an invalid colour, so both start
        // the dialog at the orange.
        const QColor initial = last.isValid() && last != Qt::white ? last : QColor(230, 112, 7);
        QColorDialog::ColorDialogOptions options;
        // The boxes are read at click time, so a change applies to the next run.
        options.setFlag(QColorDialog::ShowAlphaChannel, alpha->isChecked());
        options.setFlag(QColorDialog::NoButtons, noButtons->isChecked());
        showResult(swatch, result, ColorDialog::getColor(initial, page, QString(), options));
    });
    return page;
}

void shots(QWidget *page, const QString &dir)
{
    ColorDialog dialog(QColor(230, 112, 7), page);
    Gallery::saveShot(&dialog, dir, QStringLiteral("colordialog"));
}

// Both functions leave only as pointers; the unnamed namespace lets other pages use the same
// function names.
const Gallery::Registration registration({QStringLiteral("color"), QStringLiteral("Colour dialog"), 70, &createPage,
                                          &shots});

} // namespace
