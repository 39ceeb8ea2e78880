// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_IPLINEEDIT_H
#define HXWIDGETS_IPLINEEDIT_H

#include "hxwidgets_global.h"

#include <QLineEdit>

#include <memory>

namespace HX {
namespace Widgets {

class IPLineEditPrivate;

/// An editor for an IPv4 address as four numbers.
///
/// The IPLineEdit itself is read-only and paints nothing; four frameless
/// segment line edits inside it, with three small dot frames between them,
/// take the input. The first segment takes only numbers starting with 1 or
/// 2: 10 to 19 and 100 to 255, with 1, 2 and 20 to 25 as unfinished states
/// on the way; the others take 0 to 255 (leading zeros such as 05 are
/// allowed while typing and removed when the edit is finished). setText()
/// does not apply these limits.
///
/// Keyboard: a digit that cannot make the number grow moves on to the next
/// segment; '.' moves on; Left, Right and Backspace cross to the neighbour
/// segment at the segment's edge. The editor acts as one field for the rest:
/// Home and End go to the start and the end of the address, select all,
/// Shift+Home and Shift+End select over the segments (each shows its part
/// selected), and copy, cut, Delete, Backspace and typing then act on that
/// whole selection. Pasting an address ("10.0.0.1", blanks around it
/// ignored) replaces the address; pasting a part of one ("0.1") fills the
/// segments from the current one on; a paste that a segment would refuse
/// (256, too many parts, an empty part, a blank inside) changes nothing.
/// The address reads left to right also in a right-to-left layout: the
/// editor is left to right itself.
///
/// To a screen reader the editor is one line edit, as a QLineEdit is: named
/// by accessibleName() or its buddy label, with the whole address as its
/// value and text (nothing while every segment is empty), and the cursor and
/// selection counted in the address. The segments are not offered as editors
/// of their own; a focused segment, which focus and text events name, reads
/// as the editor. Focus given to the editor itself goes to
/// the first segment (it is the editor's focus proxy). When the focus leaves
/// the four segments for a widget outside the editor, the editor receives
/// the focus-out event itself, after the segment has handled it, so that item
/// delegates and QDataWidgetMapper, which watch the editor, commit its
/// address; and, as a QLineEdit, it emits editingFinished() if the user
/// edited a segment since the last time.
///
/// text(), setText(), clear(), isModified() and setProperty() hide the
/// QLineEdit / QObject functions of the same names and work on the four
/// segments; call them through an IPLineEdit pointer. The text property is
/// declared again, so that it too reaches the segments when set by name
/// (QObject::setProperty("text")); Designer offers the address property in
/// its place. Its notify signal is addressChanged(), which comes exactly when
/// text() changes (QLineEdit's textChanged() cannot be named there).
///
/// Data binding goes through the address property, the editor's user
/// property, which QDataWidgetMapper and item delegates read and write: an
/// empty editor gives the empty string (not "..."), and writing replaces the
/// whole address (an empty or refused value leaves the editor empty, never
/// the address shown before). textChanged() and addressChanged() are emitted
/// once for every change of the address, whether the user typed it or
/// setText(), setAddress() or clear() made it; textEdited() only for the
/// user's edits.
///
/// Dynamic properties set through an IPLineEdit pointer, as uic's code for
/// Designer's dynamic properties does, land on the four segments: see
/// setProperty(). Style sheets therefore select them on the segments.
///
/// Style sheet hooks: object name "ipLineEdit" on the editor; object name
/// "ipLineEditDot" and the property "ipLineEditDot" = true on each dot.
///
/// \image html light-ip.png "light theme"
/// \image html dark-ip.png "dark theme"
/// \image html none-ip.png "no theme"
/// \image html light-ip-refused.png "light theme"
///
/// The gallery's page of IPv4 address editor uses it: \ref gallery/pages/ippage.cpp.
class HXWIDGETS_EXPORT IPLineEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY addressChanged DESIGNABLE false)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY addressChanged USER true)
public:
    /// An empty editor of four segments.
    explicit IPLineEdit(QWidget *parent = nullptr);
    ~IPLineEdit() override;

    /// The four segment texts as they stand, joined with "."; an empty
    /// editor gives "...".
    QString text() const;

    /// Writes the dot-separated parts of an IPv4 address into the segments in
    /// order, without applying the segments' validators; with fewer than four
    /// parts the remaining segments keep their text. An empty \a text is
    /// ignored. Refused, with a warning in Qt's log and no change: text that
    /// is no IPv4 address (IPv6 forms included), a multicast address, more
    /// than four parts, or a part that is not a decimal number of one to
    /// three digits up to 255 (inet_aton forms such as 0x7f.0.0.1 would
    /// otherwise be cut to fit a segment), or one with a leading zero that
    /// QHostAddress reads as an octal number of another value (010 is 8).
    void setText(const QString &text);

    /// Empties the four segments; a change is announced once, as for setText().
    void clear();

    /// The address for data binding: text(), or the empty string when all
    /// four segments are empty.
    QString address() const;
    /// Replaces the address: clears the segments, then writes \a address as
    /// setText() does. An empty or refused value leaves the editor empty.
    void setAddress(const QString &address);

    /// True when all four segments hold text and at least one was modified.
    /// A true answer also clears the segments' modified flags, so a second
    /// call right after returns false.
    bool isModified() const;

    /// Sets the property on each of the four segments, not on the editor
    /// itself; returns the result for the fourth segment. Only calls through
    /// an IPLineEdit pointer get here: QObject::setProperty() through a
    /// QObject or QWidget pointer (Designer's property editor does so) sets
    /// the property on the editor itself.
    bool setProperty(const char *name, const QVariant &value);

    /// Gives the first segment the keyboard focus.
    void setIPFocus();

    /// 0 to 3 for one of the segments, -1 for any other line edit.
    int getIndex(QLineEdit *edit);

    /// True for an empty string or four numbers separated by any one
    /// character each (the separators are not checked to be dots). The first
    /// number may be 1 to 299, the others 0 to 255.
    static bool isTextValid(const QString &text);

    /// Normalises each non-empty segment to the decimal form of its value
    /// (05 becomes 5), keeping its modified flag and its cursor position.
    /// Runs when a segment finishes editing (Return, or the focus leaving it
    /// with acceptable input).
    void slot_fixInput();

Q_SIGNALS:
    /// The address changed; carries address().
    void addressChanged(const QString &address);

protected:
    /// Keyboard navigation between the segments; never consumes an event.
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// Draws nothing: the segments and dots are the editor's whole look.
    void paintEvent(QPaintEvent *event) override;

private:
    Q_DISABLE_COPY(IPLineEdit)
    friend class IPLineEditBatch;
    friend class IPLineEditAccessible;
    void notifyAddressChange();
    bool editorKey(QLineEdit *edit, int segment, QKeyEvent *event);
    void selectSpan(int fromSegment, int fromPosition, int toSegment, int toPosition, bool cursorAtStart);
    void clearSpan(QLineEdit *keep);
    QString spanText() const;
    void removeSpan();
    bool pasteAddress(int segment);
    void userEdited();

    std::unique_ptr<IPLineEditPrivate> d;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_IPLINEEDIT_H
