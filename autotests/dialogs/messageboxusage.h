// SPDX-License-Identifier: MIT
// Code as an application writes it for QMessageBox, naming the class
// MessageBox only. tst_framelessmessagebox.cpp includes this file twice:
// inside a namespace where MessageBox is QMessageBox, and inside one where it
// is FramelessMessageBox, which is the class name swapped by search and
// replace. Both must build without a warning and answer alike.
//
// No include guard: the file is meant to be included more than once, and
// includes nothing itself.

// Asks whether to save a modified document; the answer as a word.
inline QString askToSave(QWidget *parent)
{
    MessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Editor"));
    box.setText(QStringLiteral("The document has been modified."));
    box.setInformativeText(QStringLiteral("Do you want to save your changes?"));
    box.setIcon(MessageBox::Warning);
    box.setStandardButtons(MessageBox::Save | MessageBox::Discard | MessageBox::Cancel);
    box.setDefaultButton(MessageBox::Save);
    QPushButton *later = box.addButton(QStringLiteral("Later"), MessageBox::ActionRole);
    const int ret = box.exec();
    if (box.clickedButton() == later)
        return QStringLiteral("later");
    switch (ret) {
    case MessageBox::Save:
        return QStringLiteral("save");
    case MessageBox::Discard:
        return QStringLiteral("discard");
    case MessageBox::Cancel:
        return QStringLiteral("cancel");
    default:
        return QStringLiteral("other");
    }
}

// The static question, with a switch over the button it returns.
inline QString askToReplace(QWidget *parent)
{
    const MessageBox::StandardButtons buttons = MessageBox::Yes | MessageBox::No | MessageBox::Cancel;
    const MessageBox::StandardButton answer = MessageBox::question(
        parent, QStringLiteral("Replace"), QStringLiteral("Replace the file?"), buttons, MessageBox::No);
    switch (answer) {
    case MessageBox::Yes:
        return QStringLiteral("yes");
    case MessageBox::No:
        return QStringLiteral("no");
    case MessageBox::Cancel:
        return QStringLiteral("cancel");
    default:
        return QStringLiteral("other");
    }
}

// The long constructor, roles and icons read back.
inline QString askWithRoles(QWidget *parent)
{
    MessageBox box(MessageBox::Critical, QStringLiteral("Disk"), QStringLiteral("The disk is full."),
                   MessageBox::Retry | MessageBox::Abort, parent);
    QPushButton *details = box.addButton(QStringLiteral("Open folder"), MessageBox::ActionRole);
    box.setEscapeButton(MessageBox::Abort);
    if (box.icon() != MessageBox::Critical || box.buttonRole(details) != MessageBox::ActionRole)
        return QStringLiteral("wrong setup");
    box.exec();
    QAbstractButton *clicked = box.clickedButton();
    if (clicked == details)
        return QStringLiteral("open folder");
    const MessageBox::ButtonRole role = box.buttonRole(clicked);
    const MessageBox::StandardButton which = box.standardButton(clicked);
    if (role == MessageBox::AcceptRole && which == MessageBox::Retry)
        return QStringLiteral("retry");
    if (role == MessageBox::RejectRole && which == MessageBox::Abort)
        return QStringLiteral("abort");
    return QStringLiteral("other");
}
