// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_FRAMELINE_H
#define HXWIDGETS_FRAMELINE_H

#include "hxwidgets_global.h"

#include <QObject>

QT_BEGIN_NAMESPACE
class QFrame;
class QWidget;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

/// Factory of thin separator lines: plain QFrames of a fixed thickness that
/// stretch the other way and carry a boolean dynamic property (set to true)
/// on which a style sheet selects them to give them their colour.
///
/// \image html light-basic.png "light theme"
/// \image html dark-basic.png "dark theme"
/// \image html none-basic.png "no theme"
///
/// The gallery's page of small widgets uses it: \ref gallery/pages/basicpage.cpp.
class HXWIDGETS_EXPORT FrameLine : public QObject
{
    Q_OBJECT
public:
    /// The factory needs no instance; its functions are static.
    explicit FrameLine(QObject *parent = nullptr);
    ~FrameLine() override;

    /// A line of fixed height \a thickness that expands horizontally. It has no
    /// frame shape: without a style sheet rule on \a propertyName it paints
    /// nothing. The two margins are accepted for interface compatibility;
    /// callers place the line in a layout of their own, so they do not show.
    static QFrame *createHorizontalLine(const QString &propertyName, QWidget *parent, const unsigned &thickness,
                                        const unsigned &acrossMargin, const unsigned &alongMargin);
    /// A QFrame::VLine of fixed width \a thickness that expands vertically;
    /// it paints in the palette's foreground colour even without a style sheet.
    static QFrame *createVerticalLine(const QString &propertyName, QWidget *parent, const unsigned &thickness,
                                      const unsigned &acrossMargin, const unsigned &alongMargin);

private:
    Q_DISABLE_COPY(FrameLine)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_FRAMELINE_H
