// SPDX-License-Identifier: MIT
#include "colorshowlabel_p.h"

#include "testhelpers.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

using HX::Widgets::ColorShowLabel;

using TestHelpers::sendMouse;

namespace {

// Counts the drags the swatch starts; each one is a QDrag made its child. The
// drag object is checked when it first appears, before it can be deleted.
class DragCounter : public QObject
{
public:
    // The widget is not owned and must outlive the counter, which searches its children again at
    // each count().
    explicit DragCounter(QWidget *widget)
        : m_widget(widget)
    {
    }
    // Looks for drags not met before and copies their data at once. Call it right after a move
    // that may have started a drag, since a drag deleted before the call is missed.
    int count()
    {
        for (QDrag *drag : m_widget->findChildren<QDrag *>()) {
            if (!m_seen.contains(drag)) {
                m_seen << drag;
                colors << qvariant_cast<QColor>(drag->mimeData()->colorData());
                pixmapSizes << drag->pixmap().size();
                pixmaps << drag->pixmap().toImage();
            }
        }
        // The total counts drags that are already gone, not just those still alive.
        return m_seen.size();
    }
    // These three lists grow together, so one index stands for the same drag in all of them.
    QList<QColor> colors;
    QList<QSize> pixmapSizes;
    QList<QImage> pixmaps;

private:
    QWidget *m_widget;
    // Addresses to compare with and nothing more: a drag may have been deleted since, so these
    // must not be dereferenced.
    QList<QDrag *> m_seen;
};

// Qt's application object will not route a synthetic drop outside a real drag
// (it crashes in QApplication::notify), and the offscreen platform ends every
// drag at once; so drops are handed to the handlers directly.
class DropTarget : public ColorShowLabel
{
public:
    using ColorShowLabel::dragEnterEvent;
    using ColorShowLabel::dropEvent;
};

} // namespace

class tst_ColorShowLabel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paintsFrameAndColour();
    void dragStartsBeyondDragDistanceOncePerPress();
    void dragEnterAcceptsOnlyColours_data();
    void dragEnterAcceptsOnlyColours();
    void dropTakesColour();
};

void tst_ColorShowLabel::paintsFrameAndColour()
{
    ColorShowLabel label;
    label.setFrameStyle(QFrame::Box | QFrame::Plain);
    label.setLineWidth(2);
    label.resize(60, 40);
    label.setColor(QColor(12, 34, 56));
    const QImage image = label.grab().toImage();
    // With a frame of 2 the contents run from (2, 2) to (57, 37), as 60 - 2 - 1 = 57 and 40 - 2 -
    // 1 = 37. Both corners must have the colour, while (0, 0) belongs to the frame.
    QCOMPARE(image.pixelColor(2, 2), QColor(12, 34, 56));
    QCOMPARE(image.pixelColor(57, 37), QColor(12, 34, 56));
    QVERIFY(image.pixelColor(0, 0) != QColor(12, 34, 56));
}

void tst_ColorShowLabel::dragStartsBeyondDragDistanceOncePerPress()
{
    ColorShowLabel label;
    label.resize(80, 80);
    label.setColor(QColor(200, 100, 50));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    DragCounter drags(&label);
    // The distance is a platform setting, so the moves below are built from it and not from fixed
    // numbers.
    const int distance = QApplication::startDragDistance();
    const QPoint start(10, 10);

    sendMouse(&label, QEvent::MouseButtonPress, start);
    // Manhattan distance exactly at the limit: no drag yet.
    sendMouse(&label, QEvent::MouseMove, start + QPoint(distance - 1, 1));
    QCOMPARE(drags.count(), 0);
    // One pixel more, distance + 1 in all, is the first move that may start a drag.
    sendMouse(&label, QEvent::MouseMove, start + QPoint(distance, 1));
    // This call also stores the drag's colour and pixmap for the checks that follow, so it has to
    // come before them.
    QCOMPARE(drags.count(), 1);
    QCOMPARE(drags.colors.first(), QColor(200, 100, 50));
    QCOMPARE(drags.pixmapSizes.first(), QSize(30, 20));
    // Filled with the colour inside the outline from (0, 0) to (28, 18).
    QCOMPARE(drags.pixmaps.first().pixelColor(10, 10), QColor(200, 100, 50));
    QCOMPARE(drags.pixmaps.first().pixelColor(28, 18), QColor(Qt::black));
    // The outline ends one pixel short of the 30 by 20 pixmap, so the last column and row keep the
    // fill colour.
    QCOMPARE(drags.pixmaps.first().pixelColor(29, 19), QColor(200, 100, 50));

    // Moving on without a new press starts nothing.
    sendMouse(&label, QEvent::MouseMove, start + QPoint(3 * distance, 3 * distance));
    QCOMPARE(drags.count(), 1);
    sendMouse(&label, QEvent::MouseButtonRelease, start);

    // A press and release without a move must clear the remembered start. The later move, made
    // with no button held, then starts nothing however far it goes.
    sendMouse(&label, QEvent::MouseButtonPress, start);
    sendMouse(&label, QEvent::MouseButtonRelease, start);
    sendMouse(&label, QEvent::MouseMove, start + QPoint(3 * distance, 0), Qt::NoButton);
    QCOMPARE(drags.count(), 1);

    // A new press allows one more drag. This time the whole distance is vertical, so both axes are
    // shown to count.
    sendMouse(&label, QEvent::MouseButtonPress, start);
    sendMouse(&label, QEvent::MouseMove, start + QPoint(0, distance + 1));
    QCOMPARE(drags.count(), 2);
}

void tst_ColorShowLabel::dragEnterAcceptsOnlyColours_data()
{
    QTest::addColumn<QVariant>("colorData");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("colour") << QVariant(QColor(Qt::red)) << true;
    // The variant is valid but holds an invalid colour, so colour data is present and must still
    // be refused. In the next row the variant itself is invalid and no colour data is set.
    QTest::newRow("invalid colour") << QVariant(QColor()) << false;
    QTest::newRow("text only") << QVariant() << false;
}

void tst_ColorShowLabel::dragEnterAcceptsOnlyColours()
{
    QFETCH(QVariant, colorData);
    QFETCH(bool, accepted);

    DropTarget label;
    label.resize(60, 40);
    QMimeData mime;
    // The text is there in all rows and even spells a colour, which must not be enough.
    mime.setText(QStringLiteral("#ff0000"));
    if (colorData.isValid())
        mime.setColorData(colorData);

    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Starts from the opposite answer, so the check passes only if the handler sets the flag
    // itself.
    enter.setAccepted(!accepted);
    label.dragEnterEvent(&enter);
    QCOMPARE(enter.isAccepted(), accepted);
}

void tst_ColorShowLabel::dropTakesColour()
{
    DropTarget label;
    label.resize(60, 40);
    label.setColor(Qt::white);
    QSignalSpy dropped(&label, &ColorShowLabel::colorDropped);

    QMimeData text;
    text.setText(QStringLiteral("no colour"));
    QDropEvent refused(QPointF(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Accepted beforehand, so that the handler has to refuse the drop and cannot pass by doing
    // nothing.
    refused.accept();
    label.dropEvent(&refused);
    QVERIFY(!refused.isAccepted());
    QCOMPARE(dropped.count(), 0);
    QCOMPARE(label.color(), QColor(Qt::white));

    QMimeData colour;
    // An alpha of 40 shows what is kept: color() returns the full colour, while the signal carries
    // rgb(), whose alpha byte is 255.
    colour.setColorData(QColor(10, 20, 30, 40));
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &colour, Qt::LeftButton, Qt::NoModifier);
    // The reverse of the case above: the handler must accept the drop itself.
    drop.ignore();
    label.dropEvent(&drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.last().first().value<QRgb>(), QColor(10, 20, 30, 40).rgb());
    QCOMPARE(label.color(), QColor(10, 20, 30, 40));
}

QTEST_MAIN(tst_ColorShowLabel)
#include "tst_colorshowlabel.moc"
