// SPDX-License-Identifier: MIT
// IPv4 address editor: the editor, its text() as it changes, and a field
// that hands any text to setText(), showing the warning the editor logs
// when it refuses one.
#include "gallery.h"

#include <HXWidgets/iplineedit.h>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace HX::Widgets;

namespace {

// Collects the warnings logged while it lives, handing every message on to
// the handler that was installed before it.
class WarningCapture
{
public:
    // Captures must not overlap: a second one would save handle() itself as the previous handler,
    // and the next message would then recurse without end. The list is cleared because it is
    // static and still holds what the last capture collected.
    WarningCapture()
    {
        s_previous = qInstallMessageHandler(&WarningCapture::handle);
        s_captured.clear();
    }
    ~WarningCapture() { qInstallMessageHandler(s_previous); }
    QStringList captured() const { return s_captured; }

private:
    // The handler serves the whole process, so warnings from anywhere are collected while a
    // capture lives, not just those of the editor.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg)
            s_captured << message;
        // On the first capture the pointer is still null between the installing of this handler
        // and the storing of its predecessor.
        if (s_previous)
            s_previous(type, context, message);
    }
    // Static because Qt's message handler is a plain function pointer with no room for an object.
    static QtMessageHandler s_previous;
    static QStringList s_captured;
};
QtMessageHandler WarningCapture::s_previous = nullptr;
QStringList WarningCapture::s_captured;

QWidget *createPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *intro = new QLabel(
        QStringLiteral("Type an address: a digit that cannot make the number grow moves on, '.' moves on, "
                       "Left, Right and Backspace cross to the neighbour segment at its edge. Home and End go "
                       "to the ends of the address; Ctrl+A, Shift+Home and Shift+End select over the "
                       "segments, and copy, cut and paste take the whole selection or address."),
        page);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto *form = new QFormLayout;
    auto *editor = new IPLineEdit(page);
    editor->setMinimumSize(220, 28);
    editor->setMaximumWidth(260);
    form->addRow(QStringLiteral("IPLineEdit"), editor);

    auto *textLabel = new QLabel(page);
    textLabel->setObjectName(QStringLiteral("galleryIpText"));
    form->addRow(QStringLiteral("text()"), textLabel);
    auto *validLabel = new QLabel(page);
    form->addRow(QStringLiteral("isTextValid(text())"), validLabel);

    auto *field = new QLineEdit(page);
    field->setObjectName(QStringLiteral("galleryIpField"));
    field->setPlaceholderText(QStringLiteral("an address, e.g. 10.0.0.1, 224.0.0.1 or ::1"));
    auto *apply = new QPushButton(QStringLiteral("setText"), page);
    apply->setObjectName(QStringLiteral("galleryIpApply"));
    auto *fieldRow = new QHBoxLayout;
    fieldRow->addWidget(field, 1);
    fieldRow->addWidget(apply);
    form->addRow(QStringLiteral("setText(…)"), fieldRow);

    auto *warningLabel = new QLabel(page);
    warningLabel->setObjectName(QStringLiteral("galleryIpWarning"));
    warningLabel->setWordWrap(true);
    form->addRow(QStringLiteral("logged"), warningLabel);
    layout->addLayout(form);
    layout->addStretch();

    // The editor has no signal of its own: follow its segments.
    auto showText = [editor, textLabel, validLabel] {
        const QString text = editor->text();
        textLabel->setText(QStringLiteral("\"%1\"").arg(text));
        validLabel->setText(IPLineEdit::isTextValid(text) ? QStringLiteral("true") : QStringLiteral("false"));
    };
    for (QLineEdit *segment : editor->findChildren<QLineEdit *>()) {
        // findChildren() returns every line edit below the editor; an index of zero or more marks
        // a segment. textChanged also fires for changes made by code, so one setText() may run
        // showText once per changed segment, and the last run shows the final address.
        if (editor->getIndex(segment) >= 0)
            QObject::connect(segment, &QLineEdit::textChanged, page, showText);
    }
    auto setText = [editor, field, warningLabel] {
        QStringList warnings;
        {
            // The inner scope restores the previous handler as soon as setText() returns, so
            // nothing logged by the label updates below is collected. The list is declared outside
            // it to outlive the capture.
            WarningCapture capture;
            editor->setText(field->text());
            warnings = capture.captured();
        }
        warningLabel->setText(warnings.isEmpty() ? QStringLiteral("nothing") : warnings.join(QLatin1Char('\n')));
        warningLabel->setProperty("isGalleryWarning", !warnings.isEmpty());
        // Changing a dynamic property does not restyle a widget by itself; unpolish and polish
        // make the style evaluate its property selectors again.
        warningLabel->style()->unpolish(warningLabel);
        warningLabel->style()->polish(warningLabel);
    };
    QObject::connect(apply, &QPushButton::clicked, page, setText);
    QObject::connect(field, &QLineEdit::returnPressed, page, setText);

    editor->setText(QStringLiteral("192.168.1.10"));
    // Fills both labels whether or not the call above changed any segment.
    showText();
    // Set directly, because the first address goes straight to the editor without a
    // WarningCapture.
    warningLabel->setText(QStringLiteral("nothing"));
    return page;
}

// A second picture: the editor refusing an IPv6 address.
void shots(QWidget *page, const QString &dir)
{
    // The object names given in createPage() are the only link to these widgets; if one is renamed
    // there, no picture is saved.
    auto *field = page->findChild<QLineEdit *>(QStringLiteral("galleryIpField"));
    auto *apply = page->findChild<QPushButton *>(QStringLiteral("galleryIpApply"));
    if (!field || !apply)
        return;
    field->setText(QStringLiteral("::1"));
    // click() runs the connected lambda before it returns, so the warning label is already filled
    // when the picture is taken.
    apply->click();
    Gallery::saveShot(page, dir, QStringLiteral("ip-refused"));
}

// Built before main() runs, so it receives function addresses and no widgets.
const Gallery::Registration registration({QStringLiteral("ip"), QStringLiteral("IPv4 address editor"), 60,
                                          &createPage, &shots});

} // namespace
