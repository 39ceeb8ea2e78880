// SPDX-License-Identifier: MIT
#include "stylesheetwidget.h"

#include <QtTest>

using HX::Widgets::StyleSheetWidget;

namespace {

// What application code writes when it forgets the paint handler.
class PlainWidget : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Differs from the sheet colours used below, so host background showing through cannot pass for
// sheet paint.
const QColor hostColour(255, 255, 255);

// Renders the host and cuts out the child: grabbing the child alone would
// fill its background from the sheet whatever the child paints.
QImage render(QWidget *child, const QString &sheet)
{
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, hostColour);
    host.setPalette(palette);
    // Parenting before host.show() lets the child appear together with the host and take part in
    // the host's style sheet.
    child->setParent(&host);
    child->setGeometry(10, 10, 60, 40);
    host.setStyleSheet(sheet);
    host.resize(80, 60);
    host.show();
    if (!QTest::qWaitForWindowExposed(&host))
        return QImage();
    // The cut starts at the child's corner, (10, 10) in the host, so the tests give pixel
    // positions relative to the child.
    const QImage image = host.grab().toImage().copy(child->geometry());
    // Detach before host goes out of scope: a QWidget deletes its children, and the tests keep
    // these widgets on the stack.
    child->setParent(nullptr);
    return image;
}

} // namespace

// Each test passes its widget through render() and inspects the resulting pixels. PlainWidget is
// the control: it shows what a QWidget subclass without a paint handler looks like under the same
// conditions.
class tst_StyleSheetWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paintsSheetBackground_data();
    void paintsSheetBackground();
    void paintsSheetBorder();
    void withoutSheetPaintsLikePlainWidget();
};

void tst_StyleSheetWidget::paintsSheetBackground_data()
{
    QTest::addColumn<QString>("selector");
    // Qt style sheets write the namespace separator :: as --, since a colon has its own meaning in
    // a selector.
    QTest::newRow("class selector") << QStringLiteral("HX--Widgets--StyleSheetWidget");
    QTest::newRow("object name") << QStringLiteral("#painted");
    QTest::newRow("base class and name") << QStringLiteral("QWidget#painted");
}

void tst_StyleSheetWidget::paintsSheetBackground()
{
    QFETCH(QString, selector);
    const QString sheet = selector + QStringLiteral(" { background-color: rgb(10, 200, 30); }");
    const QColor sheetColour(10, 200, 30);

    StyleSheetWidget painted;
    painted.setObjectName(QStringLiteral("painted"));
    const QImage image = render(&painted, sheet);
    // The child is 60 by 40, so (0, 0) and (59, 39) are opposite corners and the background must
    // reach both.
    QCOMPARE(image.pixelColor(0, 0), sheetColour);
    QCOMPARE(image.pixelColor(30, 20), sheetColour);
    QCOMPARE(image.pixelColor(59, 39), sheetColour);

    // The same rule on a plain subclass paints nothing of its own.
    PlainWidget plain;
    plain.setObjectName(QStringLiteral("painted"));
    // Only the class selector names the widget type and needs swapping; the other two match
    // through the object name. The copy is needed because replace() edits in place.
    const QString plainSheet = QString(sheet).replace(QStringLiteral("HX--Widgets--StyleSheetWidget"),
                                                      QStringLiteral("PlainWidget"));
    QVERIFY(render(&plain, plainSheet).pixelColor(30, 20) != sheetColour);
}

void tst_StyleSheetWidget::paintsSheetBorder()
{
    StyleSheetWidget painted;
    const QImage image = render(&painted, QStringLiteral("HX--Widgets--StyleSheetWidget { border: 4px solid rgb(0, "
                                                         "0, 255); background-color: rgb(255, 255, 0); }"));
    const QColor border(0, 0, 255);
    const QColor inside(255, 255, 0);
    // A 4px border covers columns 0 to 3 and 56 to 59, and rows 36 to 39 at the bottom.
    QCOMPARE(image.pixelColor(0, 0), border);
    QCOMPARE(image.pixelColor(3, 20), border);
    QCOMPARE(image.pixelColor(56, 20), border);
    QCOMPARE(image.pixelColor(30, 39), border);
    // Column 4 is the first inside the left border, and (55, 35) below is the last pixel before
    // the right and bottom borders meet.
    QCOMPARE(image.pixelColor(4, 20), inside);
    QCOMPARE(image.pixelColor(30, 20), inside);
    QCOMPARE(image.pixelColor(55, 35), inside);
}

void tst_StyleSheetWidget::withoutSheetPaintsLikePlainWidget()
{
    StyleSheetWidget painted;
    PlainWidget plain;
    const QImage a = render(&painted, QString());
    const QImage b = render(&plain, QString());
    // Compares whole images, so a single pixel painted differently fails the test.
    QCOMPARE(a, b);
}

QTEST_MAIN(tst_StyleSheetWidget)
#include "tst_stylesheetwidget.moc"
