// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_TESTHELPERS_H
#define HXWIDGETS_TESTHELPERS_H

// Small helpers that several test programs share.

#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>

#include <cmath>

namespace TestHelpers {

// Answers every text of one context with a marked copy, so that a test can
// see both that a text was translated and in which context it was looked up.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char *context)
        : m_context(context)
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, m_context) != 0)
            return QString();
        return QStringLiteral("<") + QString::fromLatin1(sourceText) + QStringLiteral(">");
    }

private:
    const char *m_context;
};

// Types a script into whichever widget has the focus at each key, as a user
// would: '<' Left, '>' Right, '#' Backspace, '^' Home, '$' End, '\n' Return,
// '\t' Tab; any other character is typed as it stands.
inline void typeScript(const QString &script)
{
    for (const QChar c : script) {
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        switch (c.unicode()) {
        case '<':
            QTest::keyClick(target, Qt::Key_Left);
            break;
        case '>':
            QTest::keyClick(target, Qt::Key_Right);
            break;
        case '#':
            QTest::keyClick(target, Qt::Key_Backspace);
            break;
        case '^':
            QTest::keyClick(target, Qt::Key_Home);
            break;
        case '$':
            QTest::keyClick(target, Qt::Key_End);
            break;
        case '\n':
            QTest::keyClick(target, Qt::Key_Return);
            break;
        case '\t':
            QTest::keyClick(target, Qt::Key_Tab);
            break;
        default:
            QTest::keyClick(target, c.toLatin1());
            break;
        }
    }
}

// Puts \a widget into \a window at exactly \a size (0 x 0 included: the
// platform exposes no window that small, so the widget lives inside a
// larger one) and shows the window. False when the window never appeared.
inline bool showInWindowAtSize(QWidget &window, QWidget *widget, const QSize &size)
{
    window.resize(size.expandedTo(QSize(100, 100)) + QSize(20, 20));
    widget->setParent(&window);
    widget->setMinimumSize(0, 0);
    widget->setFixedSize(size);
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Sends one mouse event of a single-button gesture straight to \a widget, at
// \a local: a move reports no button of its own and holds \a button (none
// for a plain hover), a release holds none any more. Unlike QTest's mouse
// functions it takes the origin as a point (QTest reads a null point as the
// widget's centre) and never waits or moves the cursor.
inline void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &local,
                      Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButton cause = type == QEvent::MouseMove ? Qt::NoButton : button;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, widget->mapToGlobal(local), cause, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A left-button press at \a local.
inline void press(QWidget *widget, const QPoint &local)
{
    sendMouse(widget, QEvent::MouseButtonPress, local);
}

// A move to \a local with the left button held, as during a drag.
inline void dragTo(QWidget *widget, const QPoint &local)
{
    sendMouse(widget, QEvent::MouseMove, local);
}

// Drags the shown top-level \a window with the left button from \a from
// (local to it) by \a delta in \a steps moves, through its platform window,
// so that each event reaches whatever lies under the mouse first, exactly as
// a user's would. Positions are taken against the window's place at each
// step, since the drag may move it.
inline void dragWindowBy(QWidget *window, const QPoint &from, const QPoint &delta, int steps)
{
    QWindow *handle = window->windowHandle();
    const QPoint globalStart = window->mapToGlobal(from);
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(handle, globalStart + delta * step / steps - handle->position());
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, globalStart + delta - handle->position());
}

// Runs \a action on the modal widget (one inheriting \a className, when
// given) as soon as one is shown, polling every 10 ms for at most ten
// seconds (a warning says when none came); if the action leaves a dialog
// open, it is ended with \a guardResult three seconds later, so that a
// failing test fails instead of hanging in exec(). For tests that then call
// exec() or a static function that runs one.
inline void onModal(std::function<void(QWidget *)> action, const char *className = nullptr, int guardResult = -2)
{
    constexpr int interval = 10;
    constexpr int bound = 10000;
    auto *timer = new QTimer;
    timer->setInterval(interval);
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, polls, action, className, guardResult] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || (className && !modal->inherits(className))) {
            if (++*polls * interval < bound)
                return;
            qWarning("no modal %s was shown within %d ms", className ? className : "widget", bound);
            timer->stop();
            timer->deleteLater();
            return;
        }
        timer->stop();
        timer->deleteLater();
        QPointer<QWidget> guard(modal);
        action(modal);
        QTimer::singleShot(3000, [guard, guardResult] {
            if (auto *dialog = qobject_cast<QDialog *>(guard.data()); dialog && dialog->isVisible())
                dialog->done(guardResult);
        });
    });
    timer->start();
}

// onModal() for a dialog of class T, handed over as a T.
template<typename T>
void whenModalShows(const std::function<void(T *)> &act)
{
    onModal([act](QWidget *modal) { act(static_cast<T *>(modal)); }, T::staticMetaObject.className());
}

// The window-title conventions of QWidget, as rows of a table: a title (set
// when not empty), the modified flag, a file path (set when not empty), and
// the caption a frame shows for them before Qt has made a native window.
inline void addWindowTitleRows()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << "abc" << false << QString() << "abc";
    QTest::newRow("placeholder, unmodified") << "notes.txt[*] - Editor" << false << QString() << "notes.txt - Editor";
    QTest::newRow("placeholder, modified") << "notes.txt[*] - Editor" << true << QString() << "notes.txt* - Editor";
    QTest::newRow("two placeholders, modified") << "a [*] b [*]" << true << QString() << "a * b *";
    QTest::newRow("doubled placeholder is written") << "[*][*] kept" << true << QString() << "[*] kept";
    QTest::newRow("three in a row, modified") << "a[*][*][*]" << true << QString() << "a[*]*";
    QTest::newRow("file path, no title") << QString() << false << "/tmp/report.txt"
                                         << "report.txt";
    QTest::newRow("file path, no title, modified") << QString() << true << "/tmp/report.txt"
                                                   << "report.txt*";
    QTest::newRow("title over file path") << "abc" << false << "/tmp/report.txt"
                                          << "abc";
    QTest::newRow("nothing") << QString() << false << QString() << QString();
}

// The title of the frameless window \a ours against that of its Qt peer
// \a peer, both given the title, modified flag and file path of a row of
// addWindowTitleRows(): the class's own windowTitle(), QWidget's, the native
// title and the accessible name are the peer's, and the title bar
// (\a barTitle) shows \a shown, what a native frame shows, also after
// changes made while both are shown. A template, so that the title goes
// through the window's own class, whose functions hide QWidget's.
template<typename Window, typename BarTitle>
void compareTitleWithPeer(Window &ours, QWidget &peer, BarTitle barTitle, const QString &title, bool modified,
                          const QString &filePath, const QString &shown)
{
    if (!title.isEmpty()) {
        ours.setWindowTitle(title);
        peer.setWindowTitle(title);
    }
    for (QWidget *window : {static_cast<QWidget *>(&ours), &peer}) {
        if (!filePath.isEmpty())
            window->setWindowFilePath(filePath);
        window->setWindowModified(modified);
    }
    QCOMPARE(ours.windowTitle(), peer.windowTitle());
    QCOMPARE(static_cast<QWidget &>(ours).windowTitle(), peer.windowTitle());
    QCOMPARE(barTitle(), shown);

    ours.show();
    peer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ours));
    QVERIFY(QTest::qWaitForWindowExposed(&peer));
    QCOMPARE(peer.windowHandle()->title(), shown);
    QCOMPARE(ours.windowHandle()->title(), peer.windowHandle()->title());
    QCOMPARE(barTitle(), peer.windowHandle()->title());
    QAccessibleInterface *oursAccessible = QAccessible::queryAccessibleInterface(&ours);
    QAccessibleInterface *peerAccessible = QAccessible::queryAccessibleInterface(&peer);
    QVERIFY(oursAccessible && peerAccessible);
    QCOMPARE(oursAccessible->text(QAccessible::Name), peerAccessible->text(QAccessible::Name));

    // Changed while shown: the native title and the bar follow.
    ours.setWindowModified(!modified);
    peer.setWindowModified(!modified);
    QCOMPARE(ours.windowHandle()->title(), peer.windowHandle()->title());
    QCOMPARE(barTitle(), peer.windowHandle()->title());
    ours.setWindowFilePath(QStringLiteral("/tmp/later.txt"));
    peer.setWindowFilePath(QStringLiteral("/tmp/later.txt"));
    QCOMPARE(ours.windowTitle(), peer.windowTitle());
    QCOMPARE(ours.windowHandle()->title(), peer.windowHandle()->title());
    QCOMPARE(barTitle(), peer.windowHandle()->title());
    QCOMPARE(oursAccessible->text(QAccessible::Name), peerAccessible->text(QAccessible::Name));
}

// Contrast ratio of two colours as the web content guidelines define it:
// 1 for equal colours, 21 for black on white; 4.5 is their minimum for text.
inline double contrastRatio(const QColor &a, const QColor &b)
{
    auto luminance = [](const QColor &c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The strongest contrast any pixel of \a area in \a image has against
// \a background: for a text, that of its glyphs' full-colour cores.
inline double strongestContrast(const QImage &image, const QRect &area, const QColor &background)
{
    double strongest = 1;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            strongest = qMax(strongest, contrastRatio(image.pixelColor(x, y), background));
    }
    return strongest;
}

} // namespace TestHelpers

#endif
