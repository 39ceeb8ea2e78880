// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_CHANGEDNOTICELINEEDIT_H
#define HXWIDGETS_CHANGEDNOTICELINEEDIT_H

#include "hxwidgets_global.h"

#include <QLineEdit>

namespace HX {
namespace Widgets {

/// A QLineEdit that tells when it loses the keyboard focus.
///
/// \image html light-basic.png "light theme"
/// \image html dark-basic.png "dark theme"
/// \image html none-basic.png "no theme"
///
/// The gallery's page of small widgets uses it: \ref gallery/pages/basicpage.cpp.
class HXWIDGETS_EXPORT ChangedNoticeLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    /// An empty line edit.
    explicit ChangedNoticeLineEdit(QWidget *parent = nullptr);
    ~ChangedNoticeLineEdit() override;

Q_SIGNALS:
    /// Emitted on every loss of focus, for every reason and whether or not
    /// the text changed, before the line edit itself handles the loss (so,
    /// for instance, before editingFinished()).
    void signal_focusOut();

protected:
    /// Emits signal_focusOut(), then hands the event to QLineEdit.
    void focusOutEvent(QFocusEvent *event) override;

private:
    Q_DISABLE_COPY(ChangedNoticeLineEdit)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_CHANGEDNOTICELINEEDIT_H
