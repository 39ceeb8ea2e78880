// SPDX-License-Identifier: MIT
#include "frameline.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QtTest>

using HX::Widgets::FrameLine;

namespace {

// Checks the lines FrameLine creates: their size in a layout, the property they carry, what they
// paint and who owns them. Host builds a window with one line between two stretches and remembers
// whether it was exposed, which each test has to verify before it measures or grabs. The painting
// tests then read single pixels on the line and right beside it. They rely on the two colours here
// differing from each other and from the red of the style sheets.
const QColor background(255, 255, 255);
const QColor foreground(0, 0, 255);

// A host of a known size whose only child is the line, with no margins, so the
// line gets every pixel the layout can offer.
struct Host
{
    // The result of the wait is stored, not verified here, because a failing QVERIFY only returns
    // from the function it stands in and the test would go on.
    explicit Host(bool horizontal, unsigned thickness, const QString &sheet = QString())
    {
        widget.setAutoFillBackground(true);
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::WindowText, foreground);
        widget.setPalette(palette);
        widget.setStyleSheet(sheet);
        // The layout runs across the line: a horizontal line stands in a vertical layout, which
        // gives it the full width. The casts give both branches one type.
        QBoxLayout *layout = horizontal ? static_cast<QBoxLayout *>(new QVBoxLayout(&widget))
                                        : static_cast<QBoxLayout *>(new QHBoxLayout(&widget));
        layout->setContentsMargins(0, 0, 0, 0);
        // The margins 3 and 4 differ from the thicknesses used, and lineShape() shows that they
        // add nothing to the size across.
        line = horizontal
                   ? FrameLine::createHorizontalLine(QStringLiteral("isTestSeparator"), &widget, thickness, 3, 4)
                   : FrameLine::createVerticalLine(QStringLiteral("isTestSeparator"), &widget, thickness, 3, 4);
        // The stretches take the spare room on both sides, so the line is not pressed against an
        // edge and has background pixels next to it.
        layout->addStretch();
        layout->addWidget(line);
        layout->addStretch();
        widget.resize(300, 200);
        widget.show();
        exposed = QTest::qWaitForWindowExposed(&widget);
    }
    QWidget widget;
    // Belongs to the widget and goes with it.
    QFrame *line = nullptr;
    bool exposed = false;
};

} // namespace

class tst_FrameLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineShape_data();
    void lineShape();
    void horizontalLinePaintsOnlyThroughStyleSheet_data();
    void horizontalLinePaintsOnlyThroughStyleSheet();
    void verticalLinePaintsInForegroundColour();
    void nullParentLeavesLineWithoutOwner();
};

void tst_FrameLine::lineShape_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<uint>("thickness");
    for (bool horizontal : {true, false}) {
        for (uint thickness : {1u, 2u, 7u}) {
            QTest::addRow("%s %u", horizontal ? "horizontal" : "vertical", thickness) << horizontal << thickness;
        }
    }
}

void tst_FrameLine::lineShape()
{
    QFETCH(bool, horizontal);
    QFETCH(uint, thickness);

    Host host(horizontal, thickness);
    QVERIFY(host.exposed);
    QFrame *line = host.line;
    QCOMPARE(line->parentWidget(), &host.widget);
    QCOMPARE(line->property("isTestSeparator"), QVariant(true));
    QCOMPARE(line->frameShadow(), QFrame::Plain);
    QCOMPARE(line->lineWidth(), int(thickness));
    // A horizontal line has no frame shape and so draws nothing by itself, while a vertical one is
    // drawn by QFrame.
    QCOMPARE(line->frameShape(), horizontal ? QFrame::NoFrame : QFrame::VLine);

    // Exactly the thickness across, all the room the layout has along.
    if (horizontal) {
        QCOMPARE(line->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(line->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(line->height(), int(thickness));
        // The whole width of the host, as its layout has no margins.
        QCOMPARE(line->width(), 300);
    } else {
        QCOMPARE(line->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(line->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(line->width(), int(thickness));
        QCOMPARE(line->height(), 200);
    }
    host.widget.resize(500, 400);
    // Waits for the layout to pass the new size on. The line must grow along its length and keep
    // its thickness.
    QTRY_COMPARE(horizontal ? line->width() : line->height(), horizontal ? 500 : 400);
    QCOMPARE(horizontal ? line->height() : line->width(), int(thickness));
}

void tst_FrameLine::horizontalLinePaintsOnlyThroughStyleSheet_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QColor>("lineColour");
    QTest::newRow("no sheet: an empty strip") << QString() << background;
    QTest::newRow("sheet on the property")
        << QStringLiteral("QFrame[isTestSeparator=\"true\"] { background-color: rgb(200, 0, 0); }")
        << QColor(200, 0, 0);
    // The line carries isTestSeparator only, so this selector must not match it.
    QTest::newRow("sheet on another property")
        << QStringLiteral("QFrame[isOtherSeparator=\"true\"] { background-color: rgb(200, 0, 0); }") << background;
}

void tst_FrameLine::horizontalLinePaintsOnlyThroughStyleSheet()
{
    QFETCH(QString, sheet);
    QFETCH(QColor, lineColour);

    Host host(true, 2, sheet);
    QVERIFY(host.exposed);
    const QImage image = host.widget.grab().toImage();
    // The image starts at the host's origin, so the line's position can be used as a pixel row.
    const int top = host.line->y();
    // Both ends and the middle of the 300 pixels: a line shortened at either side would show at 0
    // or 299.
    for (int x : {0, 150, 299}) {
        QCOMPARE(image.pixelColor(x, top), lineColour);
        QCOMPARE(image.pixelColor(x, top + 1), lineColour);
        // The rows directly above and below stay background, so the line is exactly 2 pixels
        // thick.
        QCOMPARE(image.pixelColor(x, top - 1), background);
        QCOMPARE(image.pixelColor(x, top + 2), background);
    }
}

void tst_FrameLine::verticalLinePaintsInForegroundColour()
{
    // There is no style sheet, so the blue can only come from the WindowText colour of the
    // palette.
    Host host(false, 2);
    QVERIFY(host.exposed);
    const QImage image = host.widget.grab().toImage();
    const int left = host.line->x();
    // The first, the middle and the last of 200 rows, as for the horizontal line.
    for (int y : {0, 100, 199}) {
        QCOMPARE(image.pixelColor(left, y), foreground);
        QCOMPARE(image.pixelColor(left + 1, y), foreground);
        QCOMPARE(image.pixelColor(left - 1, y), background);
        QCOMPARE(image.pixelColor(left + 2, y), background);
    }
}

void tst_FrameLine::nullParentLeavesLineWithoutOwner()
{
    // Without a parent nobody else deletes the line, so the caller has to own it.
    std::unique_ptr<QFrame> line(FrameLine::createVerticalLine(QStringLiteral("isTestSeparator"), nullptr, 3, 0, 0));
    QVERIFY(line);
    QCOMPARE(line->parent(), nullptr);
    // The thickness holds without any layout.
    QCOMPARE(line->width(), 3);
}

QTEST_MAIN(tst_FrameLine)
#include "tst_frameline.moc"
