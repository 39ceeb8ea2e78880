// SPDX-License-Identifier: MIT
#include "detailbutton_p.h"

#include "framelessmessagebox.h"

#include <QStyle>
#include <QStyleOptionButton>

namespace HX {
namespace Widgets {

// Both the starting text and the size hint come from label(), and the fixed size policy makes a
// layout use that hint exactly.
DetailButton::DetailButton(QWidget *parent)
    : QPushButton(label(false), parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

DetailButton::~DetailButton() = default;

QString DetailButton::label(bool detailsShown)
{
    // The texts belong to the message box that shows the button.
    return detailsShown ? FramelessMessageBox::tr("Hide Details...") : FramelessMessageBox::tr("Show Details...");
}

QSize DetailButton::sizeHint() const
{
    // Polishing can change the font, so it must come before the texts are measured.
    ensurePolished();
    QStyleOptionButton option;
    initStyleOption(&option);
    QSize hint;
    for (bool shown : {false, true}) {
        option.text = label(shown);
        const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, option.text);
        // Width and height grow separately: 120x30 and 110x32 give 120x32.
        hint = hint.expandedTo(style()->sizeFromContents(QStyle::CT_PushButton, &option, textSize, this));
    }
    return hint;
}

} // namespace Widgets
} // namespace HX
