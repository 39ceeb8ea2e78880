// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_LITERALTOOLTIP_P_H
#define HXWIDGETS_LITERALTOOLTIP_P_H

#include <QString>
#include <QTextDocument>

namespace HX {
namespace Widgets {

// A tool tip is rendered as rich text when it looks like markup, while a
// widget shows its caption literally: such a caption is escaped and marked
// as rich text so that the tip shows the same characters as the widget.
inline QString literalToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace Widgets
} // namespace HX

#endif
