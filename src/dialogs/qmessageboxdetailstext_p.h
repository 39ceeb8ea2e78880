// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_QMESSAGEBOXDETAILSTEXT_P_H
#define HXWIDGETS_QMESSAGEBOXDETAILSTEXT_P_H

#include "hxwidgets_global.h"

#include <QTextEdit>
#include <QWidget>

namespace HX {
namespace Widgets {

/// The detailed text of a message box: a sunken line above a read-only,
/// 100-pixel-high editor that never takes focus, so the box's own keys keep
/// working while the user selects in it.
class HXWIDGETS_AUTOTEST_EXPORT QMessageBoxDetailsText : public QWidget
{
    Q_OBJECT
public:
    class TextEdit;

    explicit QMessageBoxDetailsText(QWidget *parent = nullptr);
    ~QMessageBoxDetailsText() override;

    void setText(const QString &text);
    QString text() const;
    /// Copies the editor's selection to the clipboard.
    bool copy();
    void selectAll();
    /// Whether the editor has a selection to copy.
    bool copyAvailable() const { return canCopy; }
    TextEdit *textEdit() const { return editor; }

public Q_SLOTS:
    void textCopyAvailable(bool available);

private:
    bool canCopy = false;
    TextEdit *editor = nullptr;
    Q_DISABLE_COPY(QMessageBoxDetailsText)
};

/// Read-only editor whose context menu deletes itself once closed.
class HXWIDGETS_AUTOTEST_EXPORT QMessageBoxDetailsText::TextEdit : public QTextEdit
{
    Q_OBJECT
public:
    explicit TextEdit(QWidget *parent = nullptr);
    ~TextEdit() override;

protected:
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    Q_DISABLE_COPY(TextEdit)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_QMESSAGEBOXDETAILSTEXT_P_H
