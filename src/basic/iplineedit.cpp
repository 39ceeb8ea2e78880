// SPDX-License-Identifier: MIT
#include "iplineedit.h"

#include "hxwidgets_logging_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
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

// To a screen reader the editor is one line edit: its name from
// accessibleName() or a buddy label, its text the whole address, its cursor
// and selection counted in that text. The segments are not shown as editors
// of their own (see IPLineEditSegmentAccessible).
class IPLineEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit IPLineEditAccessible(IPLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    IPLineEdit *edit() const { return static_cast<IPLineEdit *>(widget()); }
    IPLineEditPrivate *d() const { return edit()->d.get(); }

    // Also false once the editor's own part is gone, while Qt's take it down.
    bool isValid() const override { return QAccessibleWidget::isValid() && d(); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // What is read: the address, or nothing while every segment is empty.
    QString shown() const { return edit()->address(); }

    int focusedSegment() const
    {
        for (int i = 0; i < 4; ++i) {
            if (d()->m_lineEdits[i]->hasFocus())
                return i;
        }
        return -1;
    }

    // The segment and the position in it of an offset in the address.
    void locate(int offset, int *segment, int *position) const
    {
        offset = qBound(0, offset, shown().size());
        for (int i = 0; i < 4; ++i) {
            const int size = d()->m_lineEdits[i]->text().size();
            if (offset <= size || i == 3) {
                *segment = i;
                *position = qMin(offset, size);
                return;
            }
            offset -= size + 1;
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = false;
        state.editable = true;
        state.selectableText = true;
        state.focusable = true;
        state.focused = focusedSegment() >= 0;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }

    // Text interface.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0)
            return;
        const IPLineEditPrivate::Span &span = d()->m_span;
        if (span.active) {
            *startOffset = d()->offsetOf(span.fromSegment, span.fromPosition);
            *endOffset = d()->offsetOf(span.toSegment, span.toPosition);
            return;
        }
        const int i = focusedSegment();
        if (i < 0 || !d()->m_lineEdits[i]->hasSelectedText())
            return;
        const QLineEdit *segment = d()->m_lineEdits[i];
        *startOffset = d()->offsetOf(i, segment->selectionStart());
        *endOffset = *startOffset + segment->selectedText().size();
    }

    int selectionCount() const override
    {
        int start = 0;
        int end = 0;
        selection(0, &start, &end);
        return start < end ? 1 : 0;
    }

    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        edit()->clearSpan(nullptr);
        for (QLineEdit *segment : d()->m_lineEdits)
            segment->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        int fromSegment = 0;
        int fromPosition = 0;
        int toSegment = 0;
        int toPosition = 0;
        locate(qMin(startOffset, endOffset), &fromSegment, &fromPosition);
        locate(qMax(startOffset, endOffset), &toSegment, &toPosition);
        edit()->selectSpan(fromSegment, fromPosition, toSegment, toPosition, false);
    }

    int cursorPosition() const override
    {
        const int i = focusedSegment();
        return i < 0 ? 0 : d()->offsetOf(i, d()->m_lineEdits[i]->cursorPosition());
    }

    void setCursorPosition(int position) override
    {
        int segment = 0;
        int at = 0;
        locate(position, &segment, &at);
        edit()->clearSpan(nullptr);
        QLineEdit *target = d()->m_lineEdits[segment];
        target->setFocus(Qt::OtherFocusReason);
        target->setCursorPosition(at);
    }

    QString text(int startOffset, int endOffset) const override
    {
        const QString all = shown();
        startOffset = qBound(0, startOffset, all.size());
        endOffset = endOffset < 0 ? all.size() : qBound(startOffset, endOffset, all.size());
        return all.mid(startOffset, endOffset - startOffset);
    }

    int characterCount() const override { return shown().size(); }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return QRect();
        int segment = 0;
        int position = 0;
        locate(offset, &segment, &position);
        const QLineEdit *edit = d()->m_lineEdits[segment];
        if (position >= edit->text().size() && segment < 3) {
            // A separator: where its dot is drawn.
            const auto dots = this->edit()->findChildren<QFrame *>(QStringLiteral("ipLineEditDot"));
            for (const QFrame *dot : dots) {
                if (dot->x() > edit->geometry().right() && dot->x() < d()->m_lineEdits[segment + 1]->x())
                    return QRect(dot->mapToGlobal(QPoint(0, 0)), dot->size());
            }
            return QRect();
        }
        // The numbers are centred in their segments.
        const QFontMetrics metrics = edit->fontMetrics();
        const QString number = edit->text();
        const int left = (edit->width() - metrics.horizontalAdvance(number)) / 2;
        const int x = left + metrics.horizontalAdvance(number.left(position));
        const QRect local(x, (edit->height() - metrics.height()) / 2, metrics.horizontalAdvance(number.at(position)),
                          metrics.height());
        return QRect(edit->mapToGlobal(local.topLeft()), local.size());
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        for (int i = 0; i < 4; ++i) {
            QLineEdit *segment = d()->m_lineEdits[i];
            const QPoint local = segment->mapFromGlobal(point);
            if (segment->rect().contains(local))
                return qMin(d()->offsetOf(i, segment->cursorPositionAt(local)), characterCount());
        }
        return -1;
    }

    void scrollToSubstring(int, int) override {}

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        Q_UNUSED(offset)
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
};

// A segment with the focus stands for the whole editor: wherever a screen
// reader meets it (in focus and text events), it reads as the editor does.
// It is not among the children of the editor or of its parent.
class IPLineEditSegmentAccessible : public QAccessibleWidget
{
public:
    IPLineEditSegmentAccessible(QLineEdit *segment, IPLineEdit *edit)
        : QAccessibleWidget(segment, QAccessible::EditableText)
        , m_edit(edit)
    {
    }

    // The editor's interface, or null while the editor is taken down.
    QAccessibleInterface *editor() const
    {
        QAccessibleInterface *editor = m_edit ? QAccessible::queryAccessibleInterface(m_edit) : nullptr;
        return editor && editor->isValid() ? editor : nullptr;
    }

    bool isValid() const override { return QAccessibleWidget::isValid() && editor(); }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        QAccessibleInterface *e = editor();
        if (t == QAccessible::TextInterface)
            return e ? e->interface_cast(t) : nullptr;
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override
    {
        QAccessibleInterface *e = editor();
        return e ? e->state() : QAccessibleWidget::state();
    }
    QString text(QAccessible::Text t) const override
    {
        QAccessibleInterface *e = editor();
        return e ? e->text(t) : QString();
    }
    QRect rect() const override
    {
        QAccessibleInterface *e = editor();
        return e ? e->rect() : QAccessibleWidget::rect();
    }
    QAccessibleInterface *parent() const override
    {
        QAccessibleInterface *e = editor();
        return e ? e->parent() : QAccessibleWidget::parent();
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QVector<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        QAccessibleInterface *e = editor();
        return e ? e->relations(match) : QVector<QPair<QAccessibleInterface *, QAccessible::Relation>>();
    }

private:
    // A QWidget pointer: the editor is read while it is taken down, when it
    // is no longer an IPLineEdit.
    QPointer<QWidget> m_edit;
};

namespace {

QAccessibleInterface *ipLineEditAccessibleFactory(const QString &className, QObject *object)
{
    Q_UNUSED(className)
    if (auto *edit = qobject_cast<IPLineEdit *>(object))
        return new IPLineEditAccessible(edit);
    // Every line edit right inside an editor is one of its segments, also
    // while the editor is still building itself.
    auto *segment = qobject_cast<QLineEdit *>(object);
    if (auto *edit = segment ? qobject_cast<IPLineEdit *>(segment->parent()) : nullptr)
        return new IPLineEditSegmentAccessible(segment, edit);
    return nullptr;
}

} // namespace

IPLineEdit::IPLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , d(new IPLineEditPrivate)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(ipLineEditAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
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
        // A screen reader follows the cursor and the selection of the
        // editor, which has its focus: told in the address's offsets.
        connect(segment, &QLineEdit::cursorPositionChanged, this, [this, segment](int, int position) {
            if (!QAccessible::isActive() || !segment->hasFocus())
                return;
            QAccessibleTextCursorEvent event(this, d->offsetOf(getIndex(segment), position));
            QAccessible::updateAccessibility(&event);
        });
        connect(segment, &QLineEdit::selectionChanged, this, [this, segment] {
            if (!QAccessible::isActive() || !segment->hasFocus())
                return;
            QAccessibleInterface *editor = QAccessible::queryAccessibleInterface(this);
            int start = 0;
            int end = 0;
            if (editor && editor->textInterface())
                editor->textInterface()->selection(0, &start, &end);
            QAccessibleTextSelectionEvent event(this, start, end);
            QAccessible::updateAccessibility(&event);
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
                // Qt names the focused segment in its focus event; the editor
                // follows, so that a screen reader rests on the editor, the
                // object it finds in the window.
                auto *entered = qobject_cast<QLineEdit *>(now);
                if (entered && entered->parent() == this && getIndex(entered) >= 0 && QAccessible::isActive()) {
                    QMetaObject::invokeMethod(
                        this,
                        [this] {
                            for (QLineEdit *segment : d->m_lineEdits) {
                                if (segment->hasFocus()) {
                                    QAccessibleEvent event(this, QAccessible::Focus);
                                    QAccessible::updateAccessibility(&event);
                                    return;
                                }
                            }
                        },
                        Qt::QueuedConnection);
                }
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
    const QString before = d->m_announcedText;
    d->m_announcedText = now;
    if (QAccessible::isActive()) {
        // The change of the address as read (an editor of empty segments
        // reads nothing): what went and what came at one place, so that a
        // screen reader echoes a typed digit, not the whole address.
        const QString dotsOnly = QStringLiteral("...");
        const QString was = before == dotsOnly ? QString() : before;
        const QString is = now == dotsOnly ? QString() : now;
        int prefix = 0;
        while (prefix < was.size() && prefix < is.size() && was.at(prefix) == is.at(prefix))
            ++prefix;
        int suffix = 0;
        while (suffix < was.size() - prefix && suffix < is.size() - prefix
               && was.at(was.size() - 1 - suffix) == is.at(is.size() - 1 - suffix))
            ++suffix;
        const QString removed = was.mid(prefix, was.size() - prefix - suffix);
        const QString inserted = is.mid(prefix, is.size() - prefix - suffix);
        if (removed.isEmpty()) {
            QAccessibleTextInsertEvent event(this, prefix, inserted);
            QAccessible::updateAccessibility(&event);
        } else if (inserted.isEmpty()) {
            QAccessibleTextRemoveEvent event(this, prefix, removed);
            QAccessible::updateAccessibility(&event);
        } else {
            QAccessibleTextUpdateEvent event(this, prefix, removed, inserted);
            QAccessible::updateAccessibility(&event);
        }
    }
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
