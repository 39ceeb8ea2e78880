// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_DETAILBUTTON_P_H
#define HXWIDGETS_DETAILBUTTON_P_H

#include "hxwidgets_global.h"

#include <QPushButton>

namespace HX {
namespace Widgets {

/// The message box's "Show Details..."/"Hide Details..." button. Its size hint
/// fits the longer of the two texts, so it keeps its size when the text flips.
class HXWIDGETS_AUTOTEST_EXPORT DetailButton : public QPushButton
{
    Q_OBJECT
public:
    explicit DetailButton(QWidget *parent);
    ~DetailButton() override;

    /// The translated "Show Details..." or "Hide Details...".
    static QString label(bool detailsShown);

    QSize sizeHint() const override;

private:
    Q_DISABLE_COPY(DetailButton)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_DETAILBUTTON_P_H
