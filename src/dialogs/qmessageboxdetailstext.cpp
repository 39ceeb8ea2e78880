// SPDX-License-Identifier: MIT
#include "qmessageboxdetailstext_p.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QMenu>
#include <QVBoxLayout>

namespace HX {
namespace Widgets {

// Holds a message box's detailed text in an editor and remembers whether any of it is selected.
// The editor's copyAvailable signal drives canCopy, and copy() consults that flag, so its result
// tells the caller whether a copy was made. Text goes in and comes out as plain text, so markup is
// shown as typed.
QMessageBoxDetailsText::TextEdit::TextEdit(QWidget *parent)
    : QTextEdit(parent)
{
}

QMessageBoxDetailsText::TextEdit::~TextEdit() = default;

void QMessageBoxDetailsText::TextEdit::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // popup() returns at once, so the menu has to live on the heap and outlast this call; the
    // close attribute then frees it.
    menu->popup(e->globalPos());
}

QMessageBoxDetailsText::QMessageBoxDetailsText(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    editor = new TextEdit(this);
    editor->setFixedHeight(100);
    editor->setFocusPolicy(Qt::NoFocus);
    editor->setReadOnly(true);
    layout->addWidget(editor);
    connect(editor, &QTextEdit::copyAvailable, this, &QMessageBoxDetailsText::textCopyAvailable);
}

QMessageBoxDetailsText::~QMessageBoxDetailsText() = default;

void QMessageBoxDetailsText::setText(const QString &text)
{
    editor->setPlainText(text);
}

QString QMessageBoxDetailsText::text() const
{
    return editor->toPlainText();
}

bool QMessageBoxDetailsText::copy()
{
    // Without a selection the clipboard keeps its content, and false lets the caller copy
    // something else.
    if (!canCopy)
        return false;
    editor->copy();
    return true;
}

void QMessageBoxDetailsText::selectAll()
{
    editor->selectAll();
}

void QMessageBoxDetailsText::textCopyAvailable(bool available)
{
    canCopy = available;
}

} // namespace Widgets
} // namespace HX
