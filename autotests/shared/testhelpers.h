#ifndef HXWIDGETS_TESTHELPERS_H
#define HXWIDGETS_TESTHELPERS_H

// Small helpers that several test programs share.

#include <QApplication>
#include <QTest>
#include <QTranslator>
#include <QWidget>

namespace TestHelpers {

// Answers every text of one context with a marked copy, so that a test can
// see both that a text was translated and in which context it was looked up.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(const char *context) : m_context(context) {}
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
        case '<': QTest::keyClick(target, Qt::Key_Left); break;
        case '>': QTest::keyClick(target, Qt::Key_Right); break;
        case '#': QTest::keyClick(target, Qt::Key_Backspace); break;
        case '^': QTest::keyClick(target, Qt::Key_Home); break;
        case '$': QTest::keyClick(target, Qt::Key_End); break;
        case '\n': QTest::keyClick(target, Qt::Key_Return); break;
        case '\t': QTest::keyClick(target, Qt::Key_Tab); break;
        default: QTest::keyClick(target, c.toLatin1()); break;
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

} // namespace TestHelpers

#endif
