// SPDX-License-Identifier: MIT
// IPLineEdit driven by a sequence of operations read from the input:
// setText with arbitrary strings, clear, focus and cursor moves, key presses
// (digits, '.', letters, arrows, Backspace, Delete, selection, undo, paste,
// Return) and the normalising slot. After every operation each segment holds
// at most three characters, text() has exactly three dots, and a segment's
// text is one its validator does not refuse, or exactly what setText wrote
// there with some characters taken out (setText does not apply the
// validators, and such a number may be shortened to be typed over). What
// setText writes into a segment is always one to three digits of a number
// up to 255, and four of them read as the same address by QHostAddress.
#include "fuzzapp.h"
#include "fuzzcheck.h"

#include <HXWidgets/iplineedit.h>

#include <QClipboard>
#include <QHostAddress>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <cstdint>

using HX::Widgets::IPLineEdit;

namespace {

struct Key
{
    int key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
};

const Key keys[] = {
    {Qt::Key_0, Qt::NoModifier, "0"},        {Qt::Key_1, Qt::NoModifier, "1"},
    {Qt::Key_2, Qt::NoModifier, "2"},        {Qt::Key_3, Qt::NoModifier, "3"},
    {Qt::Key_4, Qt::NoModifier, "4"},        {Qt::Key_5, Qt::NoModifier, "5"},
    {Qt::Key_6, Qt::NoModifier, "6"},        {Qt::Key_7, Qt::NoModifier, "7"},
    {Qt::Key_8, Qt::NoModifier, "8"},        {Qt::Key_9, Qt::NoModifier, "9"},
    {Qt::Key_Period, Qt::NoModifier, "."},   {Qt::Key_A, Qt::NoModifier, "a"},
    {Qt::Key_Minus, Qt::NoModifier, "-"},    {Qt::Key_Space, Qt::NoModifier, " "},
    {Qt::Key_Left, Qt::NoModifier, ""},      {Qt::Key_Right, Qt::NoModifier, ""},
    {Qt::Key_Backspace, Qt::NoModifier, ""}, {Qt::Key_Delete, Qt::NoModifier, ""},
    {Qt::Key_Home, Qt::NoModifier, ""},      {Qt::Key_End, Qt::NoModifier, ""},
    {Qt::Key_Left, Qt::ShiftModifier, ""},   {Qt::Key_Right, Qt::ShiftModifier, ""},
    {Qt::Key_A, Qt::ControlModifier, ""},    {Qt::Key_Z, Qt::ControlModifier, ""},
    {Qt::Key_Y, Qt::ControlModifier, ""},    {Qt::Key_V, Qt::ControlModifier, ""},
    {Qt::Key_X, Qt::ControlModifier, ""},    {Qt::Key_Return, Qt::NoModifier, "\r"},
    {Qt::Key_Tab, Qt::NoModifier, "\t"},     {Qt::Key_Backtab, Qt::ShiftModifier, ""},
    {Qt::Key_0, Qt::KeypadModifier, "0"},    {Qt::Key_Colon, Qt::NoModifier, ":"},
};
const int keyCount = int(sizeof(keys) / sizeof(keys[0]));

// Addresses, their parts and near misses are what setText is most often fed.
const char alphabet[] = "0123456789012345.....::abcfx-+ %\t";

QString textFrom(FuzzInput &in)
{
    QString text;
    const int length = in.below(20);
    for (int i = 0; i < length; ++i) {
        const int b = in.byte();
        text += b < 224 ? QChar::fromLatin1(alphabet[b % (sizeof(alphabet) - 1)]) : QChar(0x2000 + b);
    }
    return text;
}

bool refused(QLineEdit *segment)
{
    QString text = segment->text();
    int pos = segment->cursorPosition();
    return segment->validator()->validate(text, pos) == QValidator::Invalid;
}

// Whether `part` is `whole` with some characters left out.
bool isSubsequence(const QString &part, const QString &whole)
{
    int at = 0;
    for (const QChar c : whole) {
        if (at < part.size() && part.at(at) == c)
            ++at;
    }
    return at == part.size();
}

struct Fixture
{
    IPLineEdit editor;
    QLineEdit *segments[4] = {};
    Fixture()
    {
        const auto children = editor.findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        for (QLineEdit *child : children) {
            const int i = editor.getIndex(child);
            HX_FUZZ_CHECK(i >= 0 && i < 4);
            segments[i] = child;
        }
        for (QLineEdit *s : segments)
            HX_FUZZ_CHECK(s && s->validator());
        editor.resize(200, 30);
        editor.show();
        QApplication::setActiveWindow(&editor);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    hxFuzzApplication();
    // A new editor for every input: the segments' undo history would carry
    // texts over from earlier inputs.
    Fixture fixture;
    IPLineEdit &editor = fixture.editor;
    QLineEdit **segments = fixture.segments;
    segments[0]->setFocus(Qt::OtherFocusReason);
    // What setText last wrote into a segment whose validator refuses it; such
    // a segment may keep that text until it is edited into an accepted one.
    QString writtenRefused[4];

    FuzzInput in(data, size);
    int steps = 0;
    while (!in.atEnd() && ++steps < 200) {
        switch (in.below(8)) {
        case 0: {
            const QString text = textFrom(in);
            // QLineEdit::setText clears the modified flag: that tells which
            // segments setText wrote, even where it wrote the same text.
            bool modified[4];
            for (int i = 0; i < 4; ++i) {
                modified[i] = segments[i]->isModified();
                segments[i]->setModified(true);
            }
            if (qEnvironmentVariableIsSet("HX_FUZZ_TRACE"))
                std::fprintf(stderr, "setText(\"%s\")\n", qPrintable(text));
            editor.setText(text);
            int written = 0;
            for (int i = 0; i < 4; ++i)
                written += segments[i]->isModified() ? 0 : 1;
            // Four numbers written: QHostAddress reads the address the
            // segments show (no part it takes for an octal number).
            if (written == 4) {
                quint32 shown = 0;
                for (int i = 0; i < 4; ++i)
                    shown = shown << 8 | quint32(segments[i]->text().toInt());
                const QHostAddress read(editor.text());
                if (read.toIPv4Address() != shown) {
                    std::fprintf(stderr, "setText(\"%s\") shows %s, which QHostAddress reads as %s\n",
                                 qPrintable(text), qPrintable(editor.text()), qPrintable(read.toString()));
                    HX_FUZZ_CHECK(false);
                }
            }
            for (int i = 0; i < 4; ++i) {
                if (segments[i]->isModified()) {
                    segments[i]->setModified(modified[i]);
                    continue;
                }
                writtenRefused[i] = refused(segments[i]) ? segments[i]->text() : QString();
                // What setText writes is one number of an address: no short
                // form whose last part QHostAddress reads as several bytes.
                const QString part = segments[i]->text();
                bool number = false;
                const int value = part.toInt(&number);
                if (!number || value > 255 || part.size() > 3) {
                    std::fprintf(stderr, "setText(\"%s\") wrote \"%s\" into segment %d\n", qPrintable(text),
                                 qPrintable(part), i);
                    HX_FUZZ_CHECK(false);
                }
            }
            break;
        }
        case 1:
            editor.clear();
            break;
        case 2: {
            QLineEdit *segment = segments[in.below(4)];
            segment->setFocus(Qt::MouseFocusReason);
            segment->setCursorPosition(in.below(5));
            break;
        }
        case 3:
        case 4:
        case 5: {
            const Key &k = keys[in.below(keyCount)];
            QWidget *target = QApplication::focusWidget();
            if (!target)
                target = segments[0];
            QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, QString::fromLatin1(k.text));
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, QString::fromLatin1(k.text));
            QApplication::sendEvent(target, &release);
            break;
        }
        case 6:
            editor.slot_fixInput();
            break;
        case 7:
            QGuiApplication::clipboard()->setText(textFrom(in));
            break;
        }

        const QString whole = editor.text();
        HX_FUZZ_CHECK(whole.count(QLatin1Char('.')) == 3);
        for (int i = 0; i < 4; ++i) {
            const QString text = segments[i]->text();
            HX_FUZZ_CHECK(text.size() <= 3);
            if (!refused(segments[i])) {
                writtenRefused[i].clear();
                continue;
            }
            // It may only lose characters: deleted by the user, or leading
            // zeros dropped by the normaliser, whichever segment finished.
            if (writtenRefused[i].isNull() || !isSubsequence(text, writtenRefused[i]))
                std::fprintf(stderr, "segment %d holds \"%s\"; setText wrote \"%s\"\n", i, qPrintable(text),
                             qPrintable(writtenRefused[i]));
            HX_FUZZ_CHECK(!writtenRefused[i].isNull() && isSubsequence(text, writtenRefused[i]));
            writtenRefused[i] = text;
        }
        HX_FUZZ_CHECK(whole
                      == segments[0]->text() + QLatin1Char('.') + segments[1]->text() + QLatin1Char('.')
                             + segments[2]->text() + QLatin1Char('.') + segments[3]->text());
    }
    return 0;
}
