// SPDX-License-Identifier: MIT
#include "iplineedit.h"

#include "hxwidgets_logging_p.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QValidator>
#include <QVBoxLayout>

#include <memory>

namespace HX {
namespace Widgets {

namespace {

// The first number starts with 1 or 2: a lone 1 or 2 is an intermediate
// state, and so are 20 to 25 while a third digit may follow.
const char firstSegmentPattern[] = "(2[0-5]{2}|2[0-4][0-9]|1+[0-9]{1,2})";
const char otherSegmentPattern[] = "(2[0-5]{2}|2[0-4][0-9]|1?[0-9]{1,2})";

// The dots are not escaped: any single character separates the numbers.
const char addressPattern[] = "^([12]\\d?\\d?|2[0-4]\\d|25[0-5]).([1]?\\d\\d?|2[0-4]\\d|25[0-5])."
                              "([1]?\\d\\d?|2[0-4]\\d|25[0-5]).([1]?\\d\\d?|2[0-4]\\d|25[0-5])$";

const char invalidAddressWarning[] =
    "void HX::Widgets::IPLineEdit::setText(const QString&) Your IP Address is Invalid!";

// A part that a segment can hold as one number of an address: one to three
// ASCII digits up to 255. QHostAddress reads the last part of a short form as
// several bytes ("1.2.300" is 1.2.1.44), which no segment can show.
bool isAddressByte(const QString &part)
{
    if (part.isEmpty() || part.size() > 3)
        return false;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return part.toInt() <= 255;
}

// QHostAddress reads a part with a leading zero as an octal number ("010" is
// 8): the segment, which shows it as the decimal 10, may hold it only where
// both readings are the same number.
bool readsAlikeAsOctal(const QString &part)
{
    return part.size() < 2 || part.at(0) != QLatin1Char('0') || part.toInt() < 8;
}

bool refuses(const QLineEdit *segment, QString text)
{
    int position = segment->cursorPosition();
    return segment->validator()->validate(text, position) == QValidator::Invalid;
}

// Whether `after` is `before` with one run of characters taken out.
bool isDeletion(const QString &before, const QString &after)
{
    if (after.size() >= before.size())
        return false;
    int prefix = 0;
    while (prefix < after.size() && after.at(prefix) == before.at(prefix))
        ++prefix;
    int suffix = 0;
    while (prefix + suffix < after.size()
           && after.at(after.size() - 1 - suffix) == before.at(before.size() - 1 - suffix))
        ++suffix;
    return prefix + suffix == after.size();
}

} // namespace

class IPLineEditPrivate
{
public:
    QLineEdit *m_lineEdits[4] = {};
    // The text() last announced, and how many batched writes (setText(),
    // clear(), setAddress()) are under way: they announce once, at the end.
    QString m_announcedText;
    int m_batchDepth = 0;
    // Why the last segment lost the focus; a loss that leaves the editor is
    // passed on to the editor itself with this reason.
    Qt::FocusReason m_focusOutReason = Qt::OtherFocusReason;
    bool m_editedSinceFinish = false;

    // A selection that runs over more than one segment (select all, Shift+Home,
    // Shift+End): from (fromSegment, fromPosition) to (toSegment, toPosition)
    // in address order. Each segment shows its own part of it selected.
    struct Span
    {
        bool active = false;
        int fromSegment = 0;
        int fromPosition = 0;
        int toSegment = 0;
        int toPosition = 0;
        bool cursorAtStart = false;
    } m_span;

    int offsetOf(int segment, int position) const
    {
        int offset = 0;
        for (int i = 0; i < segment; ++i)
            offset += m_lineEdits[i]->text().size() + 1;
        return offset + position;
    }
};

// Holds back the notifications of the segments a write changes one by one,
// and announces the address once when the outermost write ends.
class IPLineEditBatch
{
public:
    explicit IPLineEditBatch(IPLineEdit *edit)
        : m_edit(edit)
    {
        ++m_edit->d->m_batchDepth;
    }
    ~IPLineEditBatch()
    {
        if (--m_edit->d->m_batchDepth == 0)
            m_edit->notifyAddressChange();
    }

private:
    Q_DISABLE_COPY(IPLineEditBatch)
    IPLineEdit *m_edit;
};

IPLineEdit::IPLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , d(new IPLineEditPrivate)
{
    setObjectName(QStringLiteral("ipLineEdit"));
    // An address reads left to right in every language: the segments keep
    // their order, and each reads its digits as they are typed.
    setLayoutDirection(Qt::LeftToRight);

    const QRegularExpression firstExpression{QLatin1String(firstSegmentPattern)};
    const QRegularExpression otherExpression{QLatin1String(otherSegmentPattern)};

    auto *row = new QHBoxLayout(this);
    row->setSpacing(4);
    row->setContentsMargins(0, 0, 0, 0);

    for (int i = 0; i < 4; ++i) {
        auto *segment = new QLineEdit(this);
        segment->setAttribute(Qt::WA_MacShowFocusRect, false);
        segment->setFrame(false);
        segment->setMaxLength(3);
        segment->setAlignment(Qt::AlignCenter);
        segment->installEventFilter(this);
        segment->setValidator(new QRegularExpressionValidator(i == 0 ? firstExpression : otherExpression, this));
        // setText() writes numbers the validator refuses (99 into the first
        // segment). QLineEdit stops undoing refused edits while its text is
        // refused, so any character, a dot included, would then go in. Such
        // a number may only be shortened, down to one the segment takes.
        struct Accepted
        {
            QString text;
            bool modified = false;
        };
        auto before = std::make_shared<Accepted>();
        connect(segment, &QLineEdit::textEdited, segment, [segment, before] {
            const QString now = segment->text();
            if (!refuses(segment, now) || isDeletion(before->text, now))
                return;
            const int cursor = segment->cursorPosition() - (now.size() - before->text.size());
            const Accepted previous = *before;
            segment->setText(previous.text);
            segment->setModified(previous.modified);
            before->modified = previous.modified;
            segment->setCursorPosition(qBound(0, cursor, previous.text.size()));
        });
        connect(segment, &QLineEdit::textChanged, segment, [segment, before] {
            *before = {segment->text(), segment->isModified()};
        });
        // After the guard above, which may take a refused edit back.
        connect(segment, &QLineEdit::textChanged, this, &IPLineEdit::notifyAddressChange);
        connect(segment, &QLineEdit::textEdited, this, [this] {
            d->m_editedSinceFinish = true;
            Q_EMIT textEdited(text());
        });
        segment->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        row->addWidget(segment);
        d->m_lineEdits[i] = segment;

        if (i == 3) {
            d->m_announcedText = text();
            setReadOnly(true);
            for (QLineEdit *edit : d->m_lineEdits)
                connect(edit, &QLineEdit::editingFinished, this, &IPLineEdit::slot_fixInput);
            // The editor itself shows nothing and takes no typing: focus given
            // to it (Tab, a click between the segments, setFocus()) goes to
            // the first segment, and Tab passes it by.
            setFocusProxy(d->m_lineEdits[0]);
            // focusChanged() comes after the segment has handled its loss
            // (and slot_fixInput() has run), so the editor's own watchers
            // see the finished address.
            connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
                auto *segment = qobject_cast<QLineEdit *>(old);
                if (!segment || segment->parent() != this || getIndex(segment) < 0)
                    return;
                if ((now && (now == this || isAncestorOf(now))) || d->m_focusOutReason == Qt::PopupFocusReason)
                    return;
                clearSpan(nullptr);
                QFocusEvent out(QEvent::FocusOut, d->m_focusOutReason);
                QCoreApplication::sendEvent(this, &out);
                // As a QLineEdit: finished when the user edited it since.
                if (d->m_editedSinceFinish) {
                    d->m_editedSinceFinish = false;
                    Q_EMIT editingFinished();
                }
            });
            break;
        }

        auto *dot = new QFrame(this);
        dot->setFrameShape(QFrame::NoFrame);
        dot->setObjectName(QStringLiteral("ipLineEditDot"));
        dot->QObject::setProperty("ipLineEditDot", true);
        dot->setFixedSize(2, 2);
        dot->setContentsMargins(0, 0, 0, 0);
        dot->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        dot->installEventFilter(this);
        // Below a stretch the dot sits at the bottom, like a full stop.
        auto *dotColumn = new QVBoxLayout;
        dotColumn->addStretch();
        dotColumn->addWidget(dot);
        row->addLayout(dotColumn);
    }
}

IPLineEdit::~IPLineEdit()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The segments outlive this part of the editor: QWidget's destructor
    // hides them, and a focused one then finishes its edit, which must not
    // reach slot_fixInput() or the filter of an editor that is gone.
    for (QLineEdit *edit : d->m_lineEdits) {
        disconnect(edit, nullptr, this, nullptr);
        edit->removeEventFilter(this);
    }
}

QString IPLineEdit::text() const
{
    return d->m_lineEdits[0]->text() + QLatin1Char('.') + d->m_lineEdits[1]->text() + QLatin1Char('.')
           + d->m_lineEdits[2]->text() + QLatin1Char('.') + d->m_lineEdits[3]->text();
}

void IPLineEdit::setText(const QString &text)
{
    const IPLineEditBatch batch(this);
    if (text.isEmpty())
        return;

    const QHostAddress address(text);
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    bool refused = address.isNull() || address.isMulticast() || address.protocol() != QAbstractSocket::IPv4Protocol
                   || parts.size() > 4;
    for (const QString &part : parts)
        refused = refused || !isAddressByte(part) || !readsAlikeAsOctal(part);
    if (refused) {
        qCWarning(lcBasic, "%s", invalidAddressWarning);
        return;
    }

    for (int i = 0; i < parts.size(); ++i)
        d->m_lineEdits[i]->setText(parts.at(i));
}

void IPLineEdit::clear()
{
    const IPLineEditBatch batch(this);
    for (QLineEdit *edit : d->m_lineEdits)
        edit->clear();
}

QString IPLineEdit::address() const
{
    for (const QLineEdit *edit : d->m_lineEdits) {
        if (!edit->text().isEmpty())
            return text();
    }
    return QString();
}

void IPLineEdit::setAddress(const QString &address)
{
    const IPLineEditBatch batch(this);
    clear();
    setText(address);
}

void IPLineEdit::notifyAddressChange()
{
    if (d->m_batchDepth > 0)
        return;
    const QString now = text();
    if (now == d->m_announcedText)
        return;
    d->m_announcedText = now;
    Q_EMIT textChanged(now);
    Q_EMIT addressChanged(address());
}

bool IPLineEdit::isModified() const
{
    bool anyModified = false;
    for (QLineEdit *edit : d->m_lineEdits) {
        if (edit->text().isEmpty())
            return false;
        anyModified = anyModified || edit->isModified();
    }
    if (!anyModified)
        return false;
    for (QLineEdit *edit : d->m_lineEdits)
        edit->setModified(false);
    return true;
}

bool IPLineEdit::setProperty(const char *name, const QVariant &value)
{
    bool result = false;
    for (QLineEdit *edit : d->m_lineEdits)
        result = edit->QObject::setProperty(name, value);
    return result;
}

void IPLineEdit::setIPFocus()
{
    d->m_lineEdits[0]->setFocus(Qt::OtherFocusReason);
}

int IPLineEdit::getIndex(QLineEdit *edit)
{
    for (int i = 0; i < 4; ++i) {
        if (d->m_lineEdits[i] == edit)
            return i;
    }
    return -1;
}

bool IPLineEdit::isTextValid(const QString &text)
{
    if (text.isEmpty())
        return true;
    // Options that keep the meaning the pattern was written with: any
    // character for '.', Unicode digits for \d, and a match of the whole
    // string (a bare '$' would also accept a trailing newline).
    static const QRegularExpression expression(QRegularExpression::anchoredPattern(QLatin1String(addressPattern)),
                                               QRegularExpression::DotMatchesEverythingOption
                                                   | QRegularExpression::UseUnicodePropertiesOption);
    return expression.match(text).hasMatch();
}

void IPLineEdit::slot_fixInput()
{
    // This runs whenever a segment loses the focus, also in the middle of a
    // key press that the event filter has just moved to a neighbour and that
    // still reaches the old segment afterwards. Rewriting a segment would put
    // its cursor at the end, and a Backspace at its start would then delete
    // its last digit; so only changed segments are rewritten, and their
    // cursor stays where it was.
    for (QLineEdit *edit : d->m_lineEdits) {
        const QString value = edit->text();
        if (value.isEmpty())
            continue;
        const QString normalised = QStringLiteral("%1").arg(value.toInt(nullptr, 10));
        if (normalised == value)
            continue;
        const bool modified = edit->isModified();
        const int cursor = edit->cursorPosition();
        edit->setText(normalised);
        edit->setCursorPosition(qMin(cursor, normalised.size()));
        edit->setModified(modified);
    }
}

void IPLineEdit::clearSpan(QLineEdit *keep)
{
    if (!d->m_span.active)
        return;
    d->m_span.active = false;
    for (QLineEdit *edit : d->m_lineEdits) {
        if (edit != keep)
            edit->deselect();
    }
}

void IPLineEdit::selectSpan(int fromSegment, int fromPosition, int toSegment, int toPosition, bool cursorAtStart)
{
    IPLineEditPrivate::Span &span = d->m_span;
    span = {true, fromSegment, fromPosition, toSegment, toPosition, cursorAtStart};
    // Focus first: a segment that loses the focus drops its selection.
    QLineEdit *current = d->m_lineEdits[cursorAtStart ? fromSegment : toSegment];
    if (!current->hasFocus())
        current->setFocus(Qt::OtherFocusReason);
    for (int k = 0; k < 4; ++k) {
        QLineEdit *edit = d->m_lineEdits[k];
        const int start = k == fromSegment ? fromPosition : 0;
        const int end = k == toSegment ? toPosition : edit->text().size();
        if (k < fromSegment || k > toSegment || start >= end) {
            edit->deselect();
            if (edit == current)
                edit->setCursorPosition(cursorAtStart ? fromPosition : toPosition);
        } else if (cursorAtStart) {
            edit->setSelection(end, start - end);
        } else {
            edit->setSelection(start, end - start);
        }
    }
}

QString IPLineEdit::spanText() const
{
    const IPLineEditPrivate::Span &span = d->m_span;
    const int from = d->offsetOf(span.fromSegment, span.fromPosition);
    return text().mid(from, d->offsetOf(span.toSegment, span.toPosition) - from);
}

void IPLineEdit::removeSpan()
{
    const IPLineEditPrivate::Span span = d->m_span;
    clearSpan(nullptr);
    {
        const IPLineEditBatch batch(this);
        for (int k = span.fromSegment; k <= span.toSegment; ++k) {
            QLineEdit *edit = d->m_lineEdits[k];
            const QString value = edit->text();
            const int start = k == span.fromSegment ? span.fromPosition : 0;
            const int end = k == span.toSegment ? span.toPosition : value.size();
            if (start >= end)
                continue;
            edit->setText(value.left(start) + value.mid(end));
            edit->setModified(true);
        }
    }
    QLineEdit *first = d->m_lineEdits[span.fromSegment];
    first->setFocus(Qt::OtherFocusReason);
    first->setCursorPosition(span.fromPosition);
    userEdited();
}

void IPLineEdit::userEdited()
{
    d->m_editedSinceFinish = true;
    Q_EMIT textEdited(text());
}

bool IPLineEdit::pasteAddress(int segment)
{
    // Surrounding blanks (a copied line, a trailing newline) do not count.
    const QString pasted = QGuiApplication::clipboard()->text().trimmed();
    if (!pasted.contains(QLatin1Char('.')))
        return false; // one number: the segment pastes it as it types it
    const QStringList parts = pasted.split(QLatin1Char('.'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    // A whole address replaces the address; a part of one fills the segments
    // from the current one on.
    const int first = parts.size() == 4 ? 0 : segment;
    if (first + parts.size() > 4)
        return true;
    QStringList numbers;
    for (int k = 0; k < parts.size(); ++k) {
        if (!isAddressByte(parts.at(k)))
            return true;
        const QString number = QString::number(parts.at(k).toInt());
        if (refuses(d->m_lineEdits[first + k], number))
            return true;
        numbers << number;
    }
    clearSpan(nullptr);
    {
        const IPLineEditBatch batch(this);
        for (int k = 0; k < numbers.size(); ++k) {
            d->m_lineEdits[first + k]->setText(numbers.at(k));
            d->m_lineEdits[first + k]->setModified(true);
        }
    }
    QLineEdit *last = d->m_lineEdits[first + numbers.size() - 1];
    last->setFocus(Qt::OtherFocusReason);
    last->setCursorPosition(last->text().size());
    userEdited();
    return true;
}

bool IPLineEdit::editorKey(QLineEdit *edit, int i, QKeyEvent *keyEvent)
{
    IPLineEditPrivate::Span &span = d->m_span;
    QLineEdit *const *segments = d->m_lineEdits;
    // Where a selection started: the far end of the span or of the segment's
    // own selection, or the cursor.
    int anchorSegment = i;
    int anchorPosition = edit->cursorPosition();
    if (span.active) {
        anchorSegment = span.cursorAtStart ? span.toSegment : span.fromSegment;
        anchorPosition = span.cursorAtStart ? span.toPosition : span.fromPosition;
    } else if (edit->hasSelectedText()) {
        const int start = edit->selectionStart();
        anchorPosition = start == edit->cursorPosition() ? start + edit->selectedText().size() : start;
    }

    if (keyEvent->matches(QKeySequence::SelectAll)) {
        selectSpan(0, 0, 3, segments[3]->text().size(), false);
        return true;
    }
    if (keyEvent->matches(QKeySequence::SelectStartOfLine)
        || keyEvent->matches(QKeySequence::SelectStartOfDocument)) {
        selectSpan(0, 0, anchorSegment, anchorPosition, true);
        return true;
    }
    if (keyEvent->matches(QKeySequence::SelectEndOfLine) || keyEvent->matches(QKeySequence::SelectEndOfDocument)) {
        selectSpan(anchorSegment, anchorPosition, 3, segments[3]->text().size(), false);
        return true;
    }
    if (keyEvent->matches(QKeySequence::MoveToStartOfLine)
        || keyEvent->matches(QKeySequence::MoveToStartOfDocument)) {
        clearSpan(nullptr);
        edit->deselect();
        segments[0]->setFocus(Qt::OtherFocusReason);
        segments[0]->deselect();
        segments[0]->setCursorPosition(0);
        return true;
    }
    if (keyEvent->matches(QKeySequence::MoveToEndOfLine) || keyEvent->matches(QKeySequence::MoveToEndOfDocument)) {
        clearSpan(nullptr);
        edit->deselect();
        segments[3]->setFocus(Qt::OtherFocusReason);
        segments[3]->deselect();
        segments[3]->setCursorPosition(segments[3]->text().size());
        return true;
    }
    if (keyEvent->matches(QKeySequence::Paste))
        return pasteAddress(span.active ? span.fromSegment : i);
    if (!span.active)
        return false;
    if (keyEvent->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(spanText());
        return true;
    }
    if (keyEvent->matches(QKeySequence::Cut)) {
        QGuiApplication::clipboard()->setText(spanText());
        removeSpan();
        return true;
    }
    const int key = keyEvent->key();
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
        removeSpan();
        return true;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9
        && !(keyEvent->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        // Typing over the selection: it goes, and the digit is typed where
        // it began.
        removeSpan();
        QKeyEvent typed(QEvent::KeyPress, key, keyEvent->modifiers(), keyEvent->text());
        QCoreApplication::sendEvent(segments[span.fromSegment], &typed);
        return true;
    }
    if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt && key != Qt::Key_Meta)
        clearSpan(edit);
    return false;
}

bool IPLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched->parent() == this
        && watched->objectName() == QLatin1String("ipLineEditDot")) {
        // Without a style sheet a frame without a frame draws nothing: the
        // dot takes the colour of the numbers beside it.
        auto *dot = static_cast<QWidget *>(watched);
        if (!dot->testAttribute(Qt::WA_StyleSheet)) {
            QPainter painter(dot);
            painter.fillRect(dot->rect(), dot->palette().color(QPalette::Text));
        }
        return false;
    }
    auto *edit = qobject_cast<QLineEdit *>(watched);
    const int i = edit && watched->parent() == this ? getIndex(edit) : -1;
    if (i >= 0 && event->type() == QEvent::MouseButtonPress)
        clearSpan(edit);
    if (i >= 0 && event->type() == QEvent::KeyPress) {
        auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (editorKey(edit, i, keyEvent))
            return true;
        const int key = keyEvent->key();
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            const QString value = edit->text();
            if (!edit->hasSelectedText() && value.size() <= 3) {
                const int v = value.toInt();
                if (v * 10 > 255) {
                    // No further digit can be valid here: move on, and let
                    // the key reach this segment, whose validator decides.
                    if (i < 3) {
                        d->m_lineEdits[i + 1]->setFocus(Qt::OtherFocusReason);
                        d->m_lineEdits[i + 1]->selectAll();
                    }
                } else if (value.size() == 2 && v >= 1 && v <= 25 && key == Qt::Key_0) {
                    // Only where the segment would take the zero itself: in
                    // front of 20 it would make 020, which it refuses.
                    QString grown = value;
                    grown.insert(edit->cursorPosition(), QLatin1Char('0'));
                    if (!refuses(edit, grown))
                        edit->setText(grown);
                }
            }
            return QObject::eventFilter(watched, event);
        }
        switch (key) {
        case Qt::Key_Period:
            if (i < 3) {
                d->m_lineEdits[i + 1]->setFocus(Qt::OtherFocusReason);
                d->m_lineEdits[i + 1]->selectAll();
            }
            return QObject::eventFilter(watched, event);
        case Qt::Key_Left:
        case Qt::Key_Backspace:
            if (edit->cursorPosition() == 0 && i > 0) {
                QLineEdit *previous = d->m_lineEdits[i - 1];
                previous->setFocus(Qt::OtherFocusReason);
                previous->setCursorPosition(previous->text().size());
            }
            return QObject::eventFilter(watched, event);
        case Qt::Key_Right:
            if (edit->cursorPosition() == edit->text().size() && i < 3) {
                d->m_lineEdits[i + 1]->setFocus(Qt::OtherFocusReason);
                d->m_lineEdits[i + 1]->setCursorPosition(0);
            }
            return QObject::eventFilter(watched, event);
        default:
            break;
        }
    }
    if (i >= 0 && event->type() == QEvent::FocusOut)
        d->m_focusOutReason = static_cast<QFocusEvent *>(event)->reason();
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)
        event->ignore();
    return false;
}

void IPLineEdit::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
}

} // namespace Widgets
} // namespace HX
