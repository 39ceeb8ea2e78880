// SPDX-License-Identifier: MIT
// IPLineEdit::isTextValid against a hand-written reading of its pattern:
// four numbers, each separated from the next by any one character (digits
// included), the first 1 or 2 followed by up to two digits, the others one
// or two digits, a 1 and two digits, 2 [0-4] and a digit, or 25 [0-5]. A
// digit is any Unicode decimal digit; a character is a code point.
#include "fuzzcheck.h"

#include <HXWidgets/iplineedit.h>

#include <QString>
#include <QVector>

#include <cstdint>

using HX::Widgets::IPLineEdit;

namespace {

using CodePoints = QVector<uint>;

bool isDigit(uint c)
{
    return QChar::category(c) == QChar::Number_DecimalDigit;
}

bool inRange(uint c, char low, char high)
{
    return c >= uint(low) && c <= uint(high);
}

bool firstNumber(const CodePoints &s, int from, int to)
{
    const int n = to - from;
    if (n < 1 || n > 3 || !inRange(s[from], '1', '2'))
        return false;
    for (int i = from + 1; i < to; ++i) {
        if (!isDigit(s[i]))
            return false;
    }
    return true;
}

bool otherNumber(const CodePoints &s, int from, int to)
{
    switch (to - from) {
    case 1:
        return isDigit(s[from]);
    case 2:
        return isDigit(s[from]) && isDigit(s[from + 1]);
    case 3:
        if (s[from] == '1')
            return isDigit(s[from + 1]) && isDigit(s[from + 2]);
        if (s[from] == '2' && inRange(s[from + 1], '0', '4'))
            return isDigit(s[from + 2]);
        return s[from] == '2' && s[from + 1] == '5' && inRange(s[from + 2], '0', '5');
    default:
        return false;
    }
}

// Numbers from position `from` on, the `index`th of four; a separator of one
// character lies between two numbers.
bool numbersFrom(const CodePoints &s, int from, int index)
{
    for (int length = 1; length <= 3 && from + length <= s.size(); ++length) {
        const int end = from + length;
        if (!(index == 0 ? firstNumber(s, from, end) : otherNumber(s, from, end)))
            continue;
        if (index == 3) {
            if (end == s.size())
                return true;
        } else if (end < s.size() && numbersFrom(s, end + 1, index + 1)) {
            return true;
        }
    }
    return false;
}

bool expected(const QString &text)
{
    return text.isEmpty() || numbersFrom(text.toUcs4(), 0, 0);
}

// ASCII as it stands (so a corpus file reads as the text it holds), a few
// other digits and dot-like characters, a digit outside the basic plane, and
// now and then any character of the basic plane.
const char16_t others[] = {0x0660, 0x0665, 0x0669, 0xff10, 0xff11, 0xff15, 0x0966, 0x00b2, 0x2024, 0xff0e, 0x3002};

QString textFrom(const uint8_t *data, size_t size)
{
    QString text;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        if (b < 0x80) {
            text += QChar(b);
        } else if (b < 0xe0) {
            text += QChar(others[b % (sizeof(others) / sizeof(others[0]))]);
        } else if (b < 0xf0) {
            text += QString::fromUcs4(U"\U0001D7CE");
        } else if (i + 2 < size) {
            const ushort c = ushort(data[i + 1] << 8 | data[i + 2]);
            i += 2;
            if (!QChar::isSurrogate(c))
                text += QChar(c);
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64)
        return 0;
    const QString text = textFrom(data, size);
    const bool valid = IPLineEdit::isTextValid(text);
    if (valid != expected(text)) {
        std::fprintf(stderr, "isTextValid(\"%s\") gave %d\n", qPrintable(text), int(valid));
        HX_FUZZ_CHECK(valid == expected(text));
    }
    return 0;
}
