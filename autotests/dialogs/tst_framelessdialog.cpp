// SPDX-License-Identifier: MIT
#include "framelessdialog.h"
#include "framelessdialog_p.h"
#include "platform_p.h"
#include "framelesshelper.h"
#include "framelessmessagebox.h"
#include "titlebar.h"
#include "toolbutton.h"

#include "testhelpers.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOption>
#include <QScopeGuard>
#include <QTextEdit>
#include <QtMath>
#include <QRubberBand>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWindow>

#include <climits>
#include <memory>

using HX::Widgets::FramelessDialog;
using HX::Widgets::FramelessHelper;
using HX::Widgets::TitleBar;

namespace {

// Reaches the members that derived dialogs use and the dialog's private
// parts, and records the virtual calls that derived dialogs rely on.
class ProbeDialog : public FramelessDialog
{
public:
    // With solid set, the border is switched inside the constructor, so the dialog is already
    // solid when it is first shown and no change of border happens in front of the test.
    explicit ProbeDialog(bool solid = false)
    {
        if (solid)
            setShadowBorder(false);
    }

    TitleBar *titleBar() const { return m_titleBar; }
    // FramelessDialog hides QWidget's layout() with one that answers the content's layout, so
    // tests that count or index the rows of the whole dialog take the outer layout from here.
    QVBoxLayout *mainLayout() const { return d_ptr->mainLayout; }
    QHBoxLayout *titleLayout() const { return d_ptr->titleLayout; }
    QHBoxLayout *bottomLayout() const { return m_bottomLayout; }
    QWidget *bottomBar() const { return m_bottomBar; }
    QFrame *topLine() const { return d_ptr->topLine; }
    QFrame *bottomLine() const { return d_ptr->bottomLine; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *applyButton() const { return m_applyButton; }
    FramelessHelper *helper() const { return d_ptr->framelessHelper; }

    // Counts and does nothing else: the button texts stay as they were, which is what
    // languageChangeReachesReTranslateUI() compares after a translator comes and goes.
    void reTranslateUI() override { ++retranslations; }
    // With the mark set, the fill asks for the whole rectangle, but the painter is clipped to the
    // region being repainted, so only those pixels turn opaque. partialRepaintPaintsAsAFullPaint()
    // reads the region back from their alpha.
    void paintEvent(QPaintEvent *event) override
    {
        if (!markRepaintedPixels) {
            FramelessDialog::paintEvent(event);
            return;
        }
        QPainter painter(this);
        // Source mode writes the fill's own colour and alpha instead of blending with what the
        // target holds, so a reached pixel is plainly told from an untouched, transparent one.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::magenta);
    }
    // Counts before handing on to the real accept(). A click on OK raises the count only if the
    // button's signal ends in the virtual function, and closing or cancelling has to leave it
    // alone.
    void accept() override
    {
        ++accepts;
        FramelessDialog::accept();
    }

    int retranslations = 0;
    int accepts = 0;
    // Paints an opaque fill over all of the dialog in place of its border.
    bool markRepaintedPixels = false;
};

// Builds, places and shows a dialog. With the default size its frame runs from (100, 100) to (499,
// 399), the numbers the drag and resize tables are written against. A dialog that is not exposed
// in time gives a warning only; it is still returned and the test's own checks decide.
std::unique_ptr<ProbeDialog> shownDialog(bool solid = false, const QSize &size = QSize(400, 300))
{
    auto dialog = std::make_unique<ProbeDialog>(solid);
    // Given a position before the show, the dialog stays there instead of being centred, as the
    // "moved by the application" row of placedAtShow() expects. Without it the absolute
    // coordinates in the drag tests would depend on the screen.
    dialog->setGeometry(QRect(QPoint(100, 100), size));
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qWarning("dialog was not exposed");
    return dialog;
}

// grab() renders the widget anew, children included, and does not read the screen. ARGB32 holds
// colours not multiplied by alpha, so a translucent shadow pixel can be compared by colour and by
// alpha separately. The image is in device pixels.
QImage grabbed(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Plays a compositor that stops and starts again; the next test finds one
// running, as the offscreen platform reports.
class CompositorOff
{
public:
    // Bound to a scope because a failed check returns from the test at once, and the destructor
    // still runs then. It sets compositing on without remembering the former state, so two of
    // these do not nest: the inner one's end would start the compositor for the outer one too.
    CompositorOff() { HX::Widgets::Platform::instance()->setCompositing(false); }
    ~CompositorOff() { HX::Widgets::Platform::instance()->setCompositing(true); }
    Q_DISABLE_COPY(CompositorOff)
};

QString at(const QPoint &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// The device pixels from the edge at \a start inward along \a step, for
// \a count pixels.
QVector<QColor> pixelsInward(const QImage &image, QPoint start, const QPoint &step, int count)
{
    // The walk has to stay inside the image, since pixelColor() gives an invalid colour outside
    // it. From (399, 150) with the step (-1, 0) and a count of 3, the pixels read are x 399, 398
    // and 397.
    QVector<QColor> pixels;
    for (int i = 0; i < count; ++i, start += step)
        pixels.append(image.pixelColor(start));
    return pixels;
}

// The four sides' middles and two corners' diagonals of a grabbed window,
// each as its edge pixel and the step inward.
QVector<QPair<QPoint, QPoint>> edgeWalks(const QImage &image)
{
    // For 400 x 300 the walks start at (0, 150), (399, 150), (200, 0), (200, 299), (0, 0) and
    // (399, 299). On a corner's diagonal the i-th pixel is i in from both sides, so it belongs to
    // the same ring as the i-th pixel of a side's middle, and one expectation serves all six.
    const int w = image.width();
    const int h = image.height();
    return {
        {{0, h / 2}, {1, 0}},      {{w - 1, h / 2}, {-1, 0}}, {{w / 2, 0}, {0, 1}},
        {{w / 2, h - 1}, {0, -1}}, {{0, 0}, {1, 1}},          {{w - 1, h - 1}, {-1, -1}},
    };
}

// A solid border: the line on the outermost \a line device pixels of every
// side, the body right inside it.
void verifySolidBorder(const QImage &image, int line)
{
    // A failed check in here returns from this helper only; the calling test is marked as failed
    // but carries on with its next statement. The same holds for verifyShadow().
    const QColor lineColour(56, 56, 56, 255);
    const QColor body(69, 69, 69, 255);
    for (const auto &walk : edgeWalks(image)) {
        // Two pixels beyond the line are read as well, to catch a line that is too wide or blends
        // into the body. With a line of 1, index 0 is the line and 1 and 2 are body; with a line
        // of 2, indexes 0 and 1 are the line and 2 and 3 are body.
        const QVector<QColor> pixels = pixelsInward(image, walk.first, walk.second, line + 2);
        for (int i = 0; i < line + 2; ++i) {
            const QColor expected = i < line ? lineColour : body;
            QVERIFY2(pixels.at(i) == expected, qPrintable(QStringLiteral("pixel %1 in from %2: %3, expected %4")
                                                              .arg(i)
                                                              .arg(at(walk.first), pixels.at(i).name(QColor::HexArgb),
                                                                   expected.name(QColor::HexArgb))));
        }
    }
}

// The soft shadow: \a rings device pixels of black whose alpha rises at
// every pixel from 0 on the edge to 150 next to the body, then the body.
void verifyShadow(const QImage &image, int rings)
{
    // With 10 rings, index 0 is the window's edge with alpha 0, index 9 has alpha 150 and index 10
    // is the first body pixel. The values in between are not fixed here, only that they rise,
    // because a fractional ratio gives another number of rings; shadowBorderPixels() pins them for
    // a ratio of 1.
    const QColor body(69, 69, 69, 255);
    for (const auto &walk : edgeWalks(image)) {
        const QVector<QColor> pixels = pixelsInward(image, walk.first, walk.second, rings + 1);
        const QString where = at(walk.first);
        QCOMPARE(pixels.first().alpha(), 0);
        QVERIFY2(pixels.at(rings - 1).alpha() == 150, qPrintable(where));
        // Starts at 1 since each ring is compared with the one outside it. It also leaves out the
        // edge pixel for the colour check: at alpha 0 a pixel has no colour to tell, while from
        // index 1 on the rising alpha is above 0.
        for (int i = 1; i < rings; ++i) {
            QVERIFY2(pixels.at(i).alpha() > pixels.at(i - 1).alpha(),
                     qPrintable(QStringLiteral("ring %1 in from %2 has alpha %3, the one outside it %4")
                                    .arg(i)
                                    .arg(where)
                                    .arg(pixels.at(i).alpha())
                                    .arg(pixels.at(i - 1).alpha())));
            QVERIFY2(qRgb(pixels.at(i).red(), pixels.at(i).green(), pixels.at(i).blue()) == qRgb(0, 0, 0),
                     qPrintable(where));
        }
        QVERIFY2(pixels.at(rings) == body,
                 qPrintable(where + QStringLiteral(": ") + pixels.at(rings).name(QColor::HexArgb)));
    }
}

bool uniformMargins(const QLayout *layout, int margin)
{
    return layout->contentsMargins() == QMargins(margin, margin, margin, margin);
}

// A shown dialog with one of each kind of text and editor, in a group.
struct TextsDialog
{
    // The dialog is a value and the widgets are plain pointers. The layouts installed in the
    // constructor make them descendants of the dialog, whose destructor deletes them, so nothing
    // here may be deleted by hand.
    ProbeDialog dialog;
    QLabel *label = new QLabel(QStringLiteral("A label with some words"));
    QLabel *sheetLabel = new QLabel(QStringLiteral("A label with its own small sheet"));
    QCheckBox *check = new QCheckBox(QStringLiteral("A check box"));
    QRadioButton *radio = new QRadioButton(QStringLiteral("A radio button"));
    QGroupBox *group = new QGroupBox(QStringLiteral("A group title"));
    QLineEdit *edit = new QLineEdit(QStringLiteral("edited"));
    QSpinBox *spin = new QSpinBox;
    QTextEdit *text = new QTextEdit(QStringLiteral("line\n").repeated(30));
    QPushButton *button = new QPushButton(QStringLiteral("Push"));

    TextsDialog()
    {
        // The sheet sets a size and no colour. A widget with a sheet of its own is drawn by way of
        // the style sheet machinery, and its text must still take a colour that reads on the
        // dialog's body.
        sheetLabel->setStyleSheet(QStringLiteral("font-size:14px;"));
        auto *inGroup = new QVBoxLayout(group);
        inGroup->addWidget(check);
        inGroup->addWidget(radio);
        auto *column = new QVBoxLayout;
        for (QWidget *w : std::initializer_list<QWidget *>{label, sheetLabel, group, edit, spin, text, button})
            column->addWidget(w);
        dialog.setLayout(column);
        dialog.setWindowTitle(QStringLiteral("A title"));
        dialog.resize(420, 520);
    }

    // Answers a bool instead of checking here, because QVERIFY returns without a value and so
    // cannot stand in a function that returns one. Callers wrap the call in QVERIFY.
    bool show()
    {
        dialog.show();
        return QTest::qWaitForWindowExposed(&dialog);
    }

    // Where in the dialog \a which puts its text, without indicators or frames.
    QRect textArea(const QString &which) const
    {
        // Moves a rectangle from a widget's own coordinates to the dialog's, those of a grabbed
        // image at a ratio of 1. Only the corner is mapped; the size is the same in both.
        auto inDialog = [this](const QWidget *w, const QRect &r) {
            return QRect(w->mapTo(&dialog, r.topLeft()), r.size());
        };
        if (which == QLatin1String("label"))
            return inDialog(label, label->contentsRect());
        if (which == QLatin1String("label with a sheet"))
            return inDialog(sheetLabel, sheetLabel->contentsRect());
        if (which == QLatin1String("title"))
            return inDialog(dialog.titleBar()->titleLabel(), dialog.titleBar()->titleLabel()->contentsRect());
        if (which == QLatin1String("check box") || which == QLatin1String("radio button")) {
            QAbstractButton *b = which == QLatin1String("check box") ? static_cast<QAbstractButton *>(check) : radio;
            // The buttons' own initStyleOption() is protected, so the option is filled by hand.
            // The style then answers the contents rectangle beside the indicator; with the
            // indicator inside the area, its strong colours could pass for readable text.
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            const auto element = b == check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
            return inDialog(b, b->style()->subElementRect(element, &option, b));
        }
        // Any name not matched above ends here and gets the group's title, "group title" among the
        // tests' rows, so a mistyped name does not fail by itself. The style sizes the label's
        // rectangle from the option's text, which is why the title is copied in.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        return inDialog(
            group, group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group));
    }
};

// Scales to device pixels and rounds outward, so that no partly covered pixel is left out. QRect's
// right and bottom are inclusive, hence the 1 added before scaling and taken off after. At a ratio
// of 1.5, a rectangle at (10, 4) of 5 x 3 becomes x 15 to 22 and y 6 to 10.
QRect devicePixels(const QRect &r, qreal ratio)
{
    return QRect(QPoint(qFloor(r.left() * ratio), qFloor(r.top() * ratio)),
                 QPoint(qCeil((r.right() + 1) * ratio) - 1, qCeil((r.bottom() + 1) * ratio) - 1));
}

} // namespace

// Qt Test runs the private slots in the order they are declared; a slot ending in _data runs
// before the slot it is named after and fills the rows that QFETCH reads there. No init() or
// cleanup() resets anything in between, so a test that changes something application-wide
// (palette, style sheet, translator, compositor, default colour) has to put it back itself, also
// when a check fails half way.
class tst_FramelessDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshDialogShowsOnlyLogoTitleAndClose();
    void titlesArePlainText_data();
    void titlesArePlainText();
    void rowsOfTheMainLayout();
    void titleHeightIsLibraryWide();
    void setLayoutInsertsBelowTheTopLine();
    void contentHolderIsCreatedOnce();
    void titleNamesTheNativeWindowAsQDialogDoes_data();
    void titleNamesTheNativeWindowAsQDialogDoes();
    void titleAndIconReachTheTitleBarAndTheNativeWindow();
    void hiddenBottomBarLeavesReturnToTheContent();
    void hiddenBottomBarGivesUpTheDefaultWhileShown();
    void firstFocusAndTabOrderFollowTheLayout();
    void titleButtonIconIgnoresUnknownIds_data();
    void titleButtonIconIgnoresUnknownIds();
    void barsAndButtons();
    void shadowBorderPixels_data();
    void shadowBorderPixels();
    void solidBorderPixels();
    void bordersAtTheDevicePixelRatio_data();
    void bordersAtTheDevicePixelRatio();
    void partialRepaintPaintsAsAFullPaint_data();
    void partialRepaintPaintsAsAFullPaint();
    void withoutCompositorTheShadowBecomesASolidBorder();
    void maximisedOrFullScreenDialogDropsTheShadow_data();
    void maximisedOrFullScreenDialogDropsTheShadow();
    void marginsADerivedDialogChoseStay();
    void dragByTheTitleAreaMoves_data();
    void dragByTheTitleAreaMoves();
    void eachDialogDragsFromItsOwnTitleBar_data();
    void eachDialogDragsFromItsOwnTitleBar();
    void resizesByItsBordersOnlyWhenResizable_data();
    void resizesByItsBordersOnlyWhenResizable();
    void rubberBandsPreviewTheDrag_data();
    void rubberBandsPreviewTheDrag();
    void defaultColours();
    void maxButtonsAndShowFamilyKeepTheBarInStep();
    void titleBarCloseAndMinimise();
    void okAcceptsThroughTheVirtualCancelRejects();
    void execReturnsTheResult();
    void languageChangeReachesReTranslateUI();
    void extensionButtonsPassThrough();
    void titleBarFollowsTheWindowState_data();
    void titleBarFollowsTheWindowState();
    void applicationsMaximumSizeIsKept();
    void placedAtShow_data();
    void placedAtShow();
    void propertiesReachTheHelperAndTitleBar();
    void shadowBorderPropertySwitchesTheBorder();
    void textsReadOnTheBodyWithoutTheme_data();
    void textsReadOnTheBodyWithoutTheme();
    void textsFollowABodyColourOfTheApplication_data();
    void textsFollowABodyColourOfTheApplication();
    void editorsAndButtonsKeepTheStylesLook();
    void styleSheetOrPaletteOfTheApplicationWins_data();
    void styleSheetOrPaletteOfTheApplicationWins();
};

void tst_FramelessDialog::freshDialogShowsOnlyLogoTitleAndClose()
{
    auto dialog = shownDialog();
    TitleBar *bar = dialog->titleBar();
    // The buttons go by number: 0 is the logo, 1 minimises, 2 maximises, 3 restores and 4 closes.
    // 2 and 3 are a pair of which the bar shows at most one when it follows the window's state.
    QVERIFY(bar->isTitleButtonVisible(0));
    QVERIFY(!bar->isTitleButtonVisible(1));
    QVERIFY(!bar->isTitleButtonVisible(2));
    QVERIFY(!bar->isTitleButtonVisible(3));
    QVERIFY(bar->isTitleButtonVisible(4));
    QVERIFY(dialog->getCloseButtonVisible());
    QVERIFY(bar->isTitleVisible());
    QCOMPARE(bar->titleLabel()->alignment(), Qt::AlignCenter);

    QVERIFY(dialog->okButton()->isDefault());
    QVERIFY(dialog->okButton()->isVisible());
    QVERIFY(dialog->cancelButton()->isVisible());
    QVERIFY(!dialog->applyButton()->isVisible());
    QCOMPARE(dialog->okButton()->text(), QStringLiteral("OK"));
    QCOMPARE(dialog->cancelButton()->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog->applyButton()->text(), QStringLiteral("Apply"));

    QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
#ifdef Q_OS_WIN
    QVERIFY(dialog->windowFlags() & Qt::BypassWindowManagerHint);
#else
    // Unmanaged, a dialog could not be focused by a click nor stacked with
    // its parent: the window manager must see it.
    QVERIFY(!(dialog->windowFlags() & Qt::BypassWindowManagerHint));
#endif
    QVERIFY(dialog->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(dialog->property("isFramelessDialog").toBool(), true);
    QCOMPARE(bar->property("isFramelessDialogTitleBar").toBool(), true);

    QCOMPARE(dialog->helper()->parent(), dialog.get());
    QVERIFY(dialog->helper()->widgetMovable());
    QVERIFY(!dialog->helper()->widgetResizable());

    const QScreen *screen = QGuiApplication::primaryScreen();
    QCOMPARE(dialog->maximumSize(), screen->availableGeometry().size());

    // getCloseButtonVisible() reports what is on the screen, not what was asked for, so a dialog
    // that was not shown answers false. The closeButtonVisible property answers true at the same
    // stage, as propertiesReachTheHelperAndTitleBar() checks.
    FramelessDialog hidden;
    QVERIFY(!hidden.getCloseButtonVisible());
}

void tst_FramelessDialog::rowsOfTheMainLayout()
{
    ProbeDialog dialog;
    QVBoxLayout *main = dialog.mainLayout();
    // The call is qualified because the dialog's own layout() means the content's layout, which is
    // null here until setLayout() is called. The qualified one gives the layout that really
    // arranges the dialog's rows.
    QCOMPARE(dialog.QWidget::layout(), main);
    QCOMPARE(main->spacing(), 0);
    QCOMPARE(main->contentsMargins(), QMargins(10, 10, 10, 10));
    QCOMPARE(main->count(), 4);
    // The order of the rows is what the rest relies on: title, top line, bottom line, bottom bar.
    // Content goes in at index 2, between the lines, and moves the last two down.
    QCOMPARE(main->itemAt(0)->layout(), dialog.titleLayout());
    QCOMPARE(main->itemAt(1)->widget(), dialog.topLine());
    QCOMPARE(main->itemAt(2)->widget(), dialog.bottomLine());
    QCOMPARE(main->itemAt(3)->widget(), dialog.bottomBar());

    QCOMPARE(dialog.titleLayout()->count(), 1);
    QCOMPARE(dialog.titleLayout()->itemAt(0)->widget(), dialog.titleBar());
    QCOMPARE(dialog.titleLayout()->spacing(), 0);
    // The row adds 1 on the left and right to the main layout's margin. With a margin of 10 the
    // title bar therefore starts at (11, 10), and with a margin of 1 at (2, 1), the two positions
    // withoutCompositorTheShadowBecomesASolidBorder() waits for.
    QCOMPARE(dialog.titleLayout()->contentsMargins(), QMargins(1, 0, 1, 0));

    for (QFrame *line : {dialog.topLine(), dialog.bottomLine()}) {
        QCOMPARE(line->parentWidget(), &dialog);
        QCOMPARE(line->property("isBackgroundSeparator").toBool(), true);
        QCOMPARE(line->minimumHeight(), 2);
        QCOMPARE(line->maximumHeight(), 2);
    }

    QHBoxLayout *bottom = dialog.bottomLayout();
    QCOMPARE(dialog.bottomBar()->layout(), bottom);
    QCOMPARE(bottom->spacing(), 20);
    QCOMPARE(bottom->contentsMargins(), QMargins(20, 10, 20, 10));
    QCOMPARE(bottom->count(), 4);
    QVERIFY(bottom->itemAt(0)->spacerItem());
    QCOMPARE(bottom->itemAt(1)->widget(), dialog.okButton());
    QCOMPARE(bottom->itemAt(2)->widget(), dialog.cancelButton());
    QCOMPARE(bottom->itemAt(3)->widget(), dialog.applyButton());
    QCOMPARE(dialog.okButton()->parentWidget(), dialog.bottomBar());

    QCOMPARE(dialog.contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(dialog.getMainLayout(), main);
    QCOMPARE(dialog.layout(), nullptr);
    // ProbeDialog has no Q_OBJECT macro, so its meta-object is still the base's and the name is
    // the base's full one, namespace included. Adding the macro to ProbeDialog would change the
    // name compared here.
    QCOMPARE(dialog.metaObject()->className(), "HX::Widgets::FramelessDialog");
}

// The helpers share one title height. Building a dialog sets it to 24, so the 48 set before is
// gone even from a helper that has nothing to do with that dialog. Code that wants another height
// has to set it after its last dialog is built.
void tst_FramelessDialog::titleHeightIsLibraryWide()
{
    FramelessHelper other;
    other.setTitleHeight(48);
    QCOMPARE(other.titleHeight(), 48u);
    FramelessDialog dialog;
    QCOMPARE(other.titleHeight(), 24u);
    QCOMPARE(dialog.noCentralHeight(), 78);
}

void tst_FramelessDialog::setLayoutInsertsBelowTheTopLine()
{
    ProbeDialog dialog;
    auto *first = new QVBoxLayout;
    first->setContentsMargins(5, 5, 5, 5);
    auto *second = new QHBoxLayout;
    second->setContentsMargins(0, 3, 7, 4);
    dialog.setLayout(first);
    // Installing a layout widens its left and right margins by 1 each and leaves top and bottom:
    // 5, 5, 5, 5 becomes 6, 5, 6, 5, and below 0, 3, 7, 4 becomes 1, 3, 8, 4. The extra pixel is
    // added to whatever the caller chose.
    QCOMPARE(first->contentsMargins(), QMargins(6, 5, 6, 5));
    QCOMPARE(dialog.layout(), first);
    // A second call does not replace the first layout. Each goes in directly under the top line,
    // so the newer one stands above the older one, both stay in the dialog, and layout() answers
    // the newer.
    dialog.setLayout(second);
    QCOMPARE(second->contentsMargins(), QMargins(1, 3, 8, 4));
    QCOMPARE(dialog.layout(), second);

    QVBoxLayout *main = dialog.mainLayout();
    QCOMPARE(dialog.QWidget::layout(), main);
    QCOMPARE(main->count(), 6);
    QCOMPARE(main->itemAt(1)->widget(), dialog.topLine());
    QCOMPARE(main->itemAt(2)->layout(), second);
    QCOMPARE(main->itemAt(3)->layout(), first);
    QCOMPARE(main->itemAt(4)->widget(), dialog.bottomLine());
    QCOMPARE(main->itemAt(5)->widget(), dialog.bottomBar());

    // A null layout changes nothing.
    dialog.setLayout(nullptr);
    QCOMPARE(main->count(), 6);
    QCOMPARE(dialog.layout(), second);

    // The content shows between the lines.
    auto *label = new QLabel(QStringLiteral("content"));
    // Added to the older of the two layouts, and after that layout was installed. The label still
    // becomes the dialog's child and shows between the lines, so both layouts are live and not
    // just the one layout() returns.
    first->addWidget(label);
    dialog.resize(400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(label->parentWidget(), &dialog);
    QVERIFY(label->geometry().top() > dialog.topLine()->geometry().bottom());
    QVERIFY(label->geometry().bottom() < dialog.bottomLine()->geometry().top());
}

void tst_FramelessDialog::contentHolderIsCreatedOnce()
{
    ProbeDialog dialog;
    QWidget *holder = dialog.getContentHolder();
    QVERIFY(holder);
    QCOMPARE(dialog.getContentHolder(), holder);
    QCOMPARE(holder->parentWidget(), &dialog);
    QCOMPARE(holder->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(holder->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // The four fixed rows and the holder. Asking for the holder twice above must not have added it
    // twice, which a count of 6 would show.
    QCOMPARE(dialog.mainLayout()->count(), 5);
    QCOMPARE(dialog.mainLayout()->itemAt(2)->widget(), holder);
    QCOMPARE(dialog.mainLayout()->itemAt(3)->widget(), dialog.bottomLine());

    // The holder by itself is not a layout, so layout() stays null until the holder is given one
    // and then answers that one. A derived dialog may thus fill the holder or call setLayout() and
    // reach its content's layout the same way.
    QCOMPARE(dialog.layout(), nullptr);
    auto *inner = new QVBoxLayout(holder);
    QCOMPARE(dialog.layout(), inner);
}

namespace {

// An editor above a Find button: the content both dialogs get.
struct FindContent
{
    QLineEdit *edit = nullptr;
    QSpinBox *count = nullptr;
    QPushButton *find = nullptr;
    // Clicks on Find, by mouse or by Return. Set against ProbeDialog::accepts it tells which
    // button took the Return key.
    int finds = 0;

    // Makes the widgets and returns a layout without a parent; the caller hands it to a dialog's
    // setLayout(), and from then on the dialog owns layout and widgets. Call it once per object,
    // since a second call would overwrite the pointers.
    QVBoxLayout *build()
    {
        auto *layout = new QVBoxLayout;
        edit = new QLineEdit;
        edit->setObjectName(QStringLiteral("edit"));
        count = new QSpinBox;
        count->setObjectName(QStringLiteral("count"));
        find = new QPushButton(QStringLiteral("Find"));
        // The connection keeps the address of this object, so it has to stay where it is while the
        // button can still be clicked. The tests keep it as a local variable or as a member next
        // to its dialog and do not copy it.
        QObject::connect(find, &QPushButton::clicked, [this] { ++finds; });
        layout->addWidget(edit);
        layout->addWidget(count);
        layout->addWidget(find);
        return layout;
    }
};

// A QDialog with that content above an OK/Cancel button box, as
// FramelessDialog stacks its own.
struct PeerDialog
{
    // Plain QDialog as the measure: the tests ask it how Return and Tab behave and expect the same
    // of FramelessDialog, so the expectations follow Qt's behaviour and not a guess at it.
    QDialog dialog;
    FindContent content;
    QDialogButtonBox *box = nullptr;

    PeerDialog()
    {
        QVBoxLayout *layout = content.build();
        box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(box);
        dialog.setLayout(layout);
    }
};

// Waits for activation and not just exposure, because the tests that follow send keys and move the
// focus, and a widget gets the keyboard focus only in the active window.
bool showActive(QWidget *dialog)
{
    dialog->show();
    return QTest::qWaitForWindowActive(dialog);
}

// The widget with the focus, by its name or, for a button, its text.
QString focusName()
{
    // Climbs from the focused widget to the nearest button or named ancestor, so an unnamed inner
    // part of a larger editor is reported under the editor's name. An empty string means that
    // nothing has the focus or nothing on the way up has a name.
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        // A button's text may carry the ampersand that marks its mnemonic, depending on the
        // platform's standard buttons. Without it "&OK" and "OK" compare equal, and the two
        // dialogs' lists can be set side by side.
        if (auto *button = qobject_cast<QPushButton *>(w))
            return button->text().remove(QLatin1Char('&'));
        if (!w->objectName().isEmpty())
            return w->objectName();
    }
    return QString();
}

} // namespace

// With the bottom bar hidden from the start, Return reaches the content's
// first button as it does in a QDialog whose button box is hidden, not the
// hidden OK; shown again, the bar's OK takes Return again (QDialog keeps
// the content's button, having chosen it at its show).
void tst_FramelessDialog::hiddenBottomBarLeavesReturnToTheContent()
{
    ProbeDialog ours;
    FindContent content;
    ours.setLayout(content.build());
    // Hidden before the first show, since that is when QDialog picks a default button if it has
    // none. A hidden OK that still held the default at that point would keep Return from the
    // content.
    ours.setBottomBarVisible(false);
    PeerDialog peer;
    peer.box->hide();

    QVERIFY(showActive(&ours));
    content.edit->setFocus();
    // A line edit does not use up Return; it passes on to the dialog, which clicks its default
    // button. So the key lands on Find or on OK according to which of them is the default at that
    // moment.
    QTest::keyClick(content.edit, Qt::Key_Return);
    QVERIFY(showActive(&peer.dialog));
    peer.content.edit->setFocus();
    QTest::keyClick(peer.content.edit, Qt::Key_Return);

    // The peer is pinned first: Return clicked Find once and did not close the QDialog. Only with
    // that known do the comparisons of the two dialogs below say something.
    QCOMPARE(peer.content.finds, 1);
    QVERIFY(peer.dialog.isVisible());
    QCOMPARE(content.finds, peer.content.finds);
    QCOMPARE(ours.isVisible(), peer.dialog.isVisible());
    QVERIFY(!ours.okButton()->isDefault());

    ours.setBottomBarVisible(true);
    QVERIFY(ours.okButton()->isDefault());
    QVERIFY(!content.find->isDefault());
    ours.activateWindow();
    content.edit->setFocus();
    QTest::keyClick(content.edit, Qt::Key_Return);
    // OK took the Return this time, so accepts goes from 0 to 1, while finds keeps the 1 from the
    // first key press.
    QCOMPARE(ours.accepts, 1);
    QCOMPARE(content.finds, 1);
}

void tst_FramelessDialog::hiddenBottomBarGivesUpTheDefaultWhileShown()
{
    ProbeDialog ours;
    FindContent content;
    ours.setLayout(content.build());
    QVERIFY(showActive(&ours));
    QVERIFY(ours.okButton()->isDefault());

    // Here the bar is hidden after the dialog has been shown with OK as the default, so the
    // default has to be given up at once; there is no later show at which QDialog would choose
    // again.
    ours.setBottomBarVisible(false);
    QVERIFY(!ours.okButton()->isDefault());
    content.edit->setFocus();
    QTest::keyClick(content.edit, Qt::Key_Return);
    QCOMPARE(content.finds, 1);
    QCOMPARE(ours.accepts, 0);
    // Through the Find button and back: the default stays in the content.
    QTest::keyClick(content.edit, Qt::Key_Tab);
    // The first Tab went from the edit to the spin box, this one goes on to Find. An auto-default
    // button becomes the default while it has the focus, and when it loses it the dialog goes back
    // to its main default, which must not be the hidden OK.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    content.edit->setFocus();
    QTest::keyClick(content.edit, Qt::Key_Return);
    QCOMPARE(content.finds, 2);
    QCOMPARE(ours.accepts, 0);

    // Asked not to be the default while hidden, OK stays so when shown.
    ours.setOKButtonDefault(false);
    ours.setBottomBarVisible(true);
    QVERIFY(!ours.okButton()->isDefault());
    ours.setBottomBarVisible(false);
    // A request made while the bar is hidden has to count once it is shown again. The last request
    // wins: false, then shown, gives no default; true, then shown, gives it back.
    ours.setOKButtonDefault(true);
    ours.setBottomBarVisible(true);
    QVERIFY(ours.okButton()->isDefault());
}

// The first focus is the content's first field and Tab walks the content
// before the bottom buttons, as in a QDialog with the same content above its
// button box.
void tst_FramelessDialog::firstFocusAndTabOrderFollowTheLayout()
{
    ProbeDialog ours;
    FindContent content;
    ours.setLayout(content.build());
    PeerDialog peer;

    auto walk = [](QWidget *dialog) {
        QStringList names;
        dialog->show();
        dialog->activateWindow();
        // An empty list stands for a window that did not become active. It differs from the
        // expected six names, so the comparison fails without a check in here, where QVERIFY could
        // not return a list.
        if (!QTest::qWaitForWindowActive(dialog))
            return names;
        names << focusName();
        // Five Tabs after the first focus make six names for five stops. The sixth has to be
        // "edit" again, which shows that the chain closes and that nothing else, such as a title
        // button or the hidden Apply, takes the focus.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names << focusName();
        }
        dialog->hide();
        return names;
    };
    const QStringList peerOrder = walk(&peer.dialog);
    QCOMPARE(peerOrder, QStringList({"edit", "count", "Find", "OK", "Cancel", "edit"}));
    QCOMPARE(walk(&ours), peerOrder);
    // Content added after a first show comes before the bottom buttons too.
    auto *later = new QLineEdit;
    later->setObjectName(QStringLiteral("later"));
    // layout() is the content's layout, so the field goes in below Find and above the bottom line.
    // On creation a widget joins the end of the focus chain, behind OK and Cancel, and the dialog
    // has to put it before them again.
    ours.layout()->addWidget(later);
    ours.show();
    QStringList chain;
    // The focus chain is a ring, so the walk starts behind the dialog and stops when it comes back
    // to it. Reading it does not need the window to be active, unlike the Tab presses above.
    for (QWidget *w = ours.nextInFocusChain(); w != &ours; w = w->nextInFocusChain()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&ours))
            continue;
        // Widgets without focus and hidden ones, Apply among them, were passed over above. Names
        // beginning with "qt_" are those Qt gives its inner parts, such as the line edit within a
        // spin box. Any other unnamed widget would add an empty string and fail the comparison.
        if (auto *button = qobject_cast<QPushButton *>(w))
            chain << button->text();
        else if (!w->objectName().startsWith(QLatin1String("qt_")))
            chain << w->objectName();
    }
    QCOMPARE(chain, QStringList({"edit", "count", "Find", "later", "OK", "Cancel"}));
}

void tst_FramelessDialog::titleNamesTheNativeWindowAsQDialogDoes_data()
{
    TestHelpers::addWindowTitleRows();
}

// The title is the native window's as well as the title bar's, as QDialog's
// is, so that the desktop and screen readers name the dialog: QWidget's
// title, the native title and the accessible name are QDialog's, and the
// bar shows what a native frame would, also after changes while shown.
void tst_FramelessDialog::titleNamesTheNativeWindowAsQDialogDoes()
{
    QFETCH(QString, title);
    QFETCH(bool, modified);
    QFETCH(QString, filePath);
    QFETCH(QString, shown);
    ProbeDialog ours;
    QDialog peer;
    TestHelpers::compareTitleWithPeer(
        ours, peer, [&] { return ours.titleBar()->title(); }, title, modified, filePath, shown);
}

void tst_FramelessDialog::titleAndIconReachTheTitleBarAndTheNativeWindow()
{
    ProbeDialog dialog;
    // setWindowTitle() is not virtual in QWidget, so a call through this pointer runs QWidget's
    // version even where the dialog declares one of the same name. Application code that holds its
    // windows as QWidget does just that.
    QWidget *asWidget = &dialog;
    dialog.setWindowTitle(QStringLiteral("abc"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("abc"));
    QCOMPARE(dialog.titleBar()->title(), QStringLiteral("abc"));
    // Earlier releases left the native title empty; it names the window now.
    QCOMPARE(asWidget->windowTitle(), QStringLiteral("abc"));
    // Set through QWidget, the title reaches the bar as well.
    asWidget->setWindowTitle(QStringLiteral("through QWidget"));
    QCOMPARE(dialog.titleBar()->title(), QStringLiteral("through QWidget"));
    // The bar given another title shows the window's again when it is set,
    // even to the same text.
    dialog.titleBar()->setTitle(QStringLiteral("bar only"));
    // QWidget returns early when the title equals the one it has, so no title change event comes
    // to correct the bar in this case. The dialog's own function has to hand the text to the bar
    // every time.
    dialog.setWindowTitle(QStringLiteral("through QWidget"));
    QCOMPARE(dialog.titleBar()->title(), QStringLiteral("through QWidget"));

    dialog.setWindowTitleAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(dialog.titleBar()->titleLabel()->alignment(), Qt::AlignLeft | Qt::AlignVCenter);

    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::magenta);
    const QIcon icon(pixmap);
    dialog.setWindowIcon(icon);
    // QIcon has no comparison operator. Equal cache keys show that both share the same icon data,
    // so the icon was passed on and not rebuilt.
    QCOMPARE(dialog.windowIcon().cacheKey(), icon.cacheKey());
    QCOMPARE(dialog.titleBar()->titleButtonIcon(0).cacheKey(), icon.cacheKey());
    QVERIFY(!asWidget->windowIcon().isNull());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The native window exists only once the dialog is shown, hence the order. Its icon is read
    // back at the centre of a 16 x 16 pixmap, where the magenta fill shows that it is the icon set
    // above.
    QCOMPARE(dialog.windowHandle()->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::magenta));
}

void tst_FramelessDialog::titleButtonIconIgnoresUnknownIds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("valid");
    // Valid ids are 0 to 4. -1 and 5 are the nearest ones outside, and the two extremes catch an
    // id that is used in arithmetic or as an index before it is checked.
    QTest::newRow("logo") << 0 << true;
    QTest::newRow("close") << 4 << true;
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("5") << 5 << false;
    QTest::newRow("INT_MIN") << INT_MIN << false;
    QTest::newRow("INT_MAX") << INT_MAX << false;
}

void tst_FramelessDialog::titleButtonIconIgnoresUnknownIds()
{
    QFETCH(int, id);
    QFETCH(bool, valid);
    ProbeDialog dialog;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::green);
    dialog.setTitleButtonIcon(id, QIcon(pixmap));
    // Looks at all five buttons and not only at the one addressed, so an id that ends up on
    // another button is noticed too. A new dialog has no icons: a valid id must leave exactly one,
    // an unknown id none.
    int changed = 0;
    for (int button = 0; button < 5; ++button)
        changed += dialog.titleBar()->titleButtonIcon(button).isNull() ? 0 : 1;
    QCOMPARE(changed, valid ? 1 : 0);
    if (valid)
        QVERIFY(!dialog.titleBar()->titleButtonIcon(id).isNull());
}

void tst_FramelessDialog::barsAndButtons()
{
    auto dialog = shownDialog();
    dialog->setBottomBarVisible(false);
    // The bottom line belongs to the bar and goes with it. The top line parts title and content
    // and stays.
    QVERIFY(dialog->topLine()->isVisible());
    QVERIFY(!dialog->bottomLine()->isVisible());
    QVERIFY(!dialog->bottomBar()->isVisible());
    dialog->setBottomBarVisible(true);
    QVERIFY(dialog->bottomLine()->isVisible());
    QVERIFY(dialog->bottomBar()->isVisible());

    dialog->setHorizontalLineHeight(5);
    QCOMPARE(dialog->topLine()->maximumHeight(), 5);
    QCOMPARE(dialog->bottomLine()->minimumHeight(), 5);
    // A negative height is taken as 0, so the lines vanish. Passed on as it is, it would be no
    // valid height for a widget.
    dialog->setHorizontalLineHeight(-3);
    QCOMPARE(dialog->topLine()->maximumHeight(), 0);
    QCOMPARE(dialog->bottomLine()->maximumHeight(), 0);

    dialog->setApplyButtonVisible(true);
    dialog->setOKButtonVisible(false);
    dialog->setCancelButtonVisible(false);
    QVERIFY(dialog->applyButton()->isVisible());
    QVERIFY(!dialog->okButton()->isVisible());
    QVERIFY(!dialog->cancelButton()->isVisible());

    dialog->setOKButtonDefault(false);
    QVERIFY(!dialog->okButton()->isDefault());

    dialog->setMinButtonVisible(true);
    QVERIFY(dialog->titleBar()->isTitleButtonVisible(1));
    dialog->setCloseButtonVisible(false);
    QVERIFY(!dialog->getCloseButtonVisible());
}

void tst_FramelessDialog::shadowBorderPixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("400 x 300") << QSize(400, 300);
    QTest::newRow("260 x 180") << QSize(260, 180);
}

void tst_FramelessDialog::shadowBorderPixels()
{
    QFETCH(QSize, size);
    auto dialog = shownDialog(false, size);
    QCOMPARE(dialog->size(), size);
    const QImage image = grabbed(dialog.get());
    // Holds at a device pixel ratio of 1 only, which the fixed positions and alphas below depend
    // on. The other ratios are the business of bordersAtTheDevicePixelRatio().
    QCOMPARE(image.size(), size);
    const int w = size.width();
    const int h = size.height();
    const QColor body(69, 69, 69, 255);
    QCOMPARE(FramelessDialog::m_defaultBackgroundColor, body);

    // The body: x 10 .. w - 11, y 10 .. h - 11, opaque, on every side.
    const int midX = w / 2;
    const int midY = h / 2;
    QCOMPARE(image.pixelColor(10, midY), body);
    QCOMPARE(image.pixelColor(w - 11, midY), body);
    QCOMPARE(image.pixelColor(midX, 10), body);
    QCOMPARE(image.pixelColor(midX, h - 11), body);
    QCOMPARE(image.pixelColor(10, h - 11), body);
    QCOMPARE(image.pixelColor(w - 11, 10), body);

    // The rings fade outward one pixel at a time, from ring 10 next to the
    // body to ring 1 on the window's edge; they are black.
    const int alphas[10] = {150, 100, 79, 63, 50, 38, 27, 17, 8, 0};
    // Each step goes one pixel outward at six places. For step 3 at 400 x 300 these are (6, 150),
    // (393, 150), (200, 6), (200, 293), (6, 6) and (393, 293), all in ring 7 with alpha 63. Step 0
    // touches the body and step 9 lies on the window's edge.
    for (int step = 0; step < 10; ++step) {
        const QPoint samples[] = {
            {9 - step, midY},      {w - 10 + step, midY}, {midX, 9 - step},
            {midX, h - 10 + step}, {9 - step, 9 - step},  {w - 10 + step, h - 10 + step},
        };
        for (const QPoint &p : samples) {
            const QColor c = image.pixelColor(p);
            QVERIFY2(c.alpha() == alphas[step],
                     qPrintable(QStringLiteral("ring %1 at (%2, %3): alpha %4, expected %5")
                                    .arg(10 - step)
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(c.alpha())
                                    .arg(alphas[step])));
            // At alpha 0, the outermost ring, a pixel has no colour to compare.
            if (c.alpha() > 0)
                QCOMPARE(qRgb(c.red(), c.green(), c.blue()), qRgb(0, 0, 0));
        }
    }
}

void tst_FramelessDialog::solidBorderPixels()
{
    auto dialog = shownDialog(true);
    const QImage image = grabbed(dialog.get());
    const int w = 400;
    const int h = 300;
    const QColor line(56, 56, 56, 255);
    const QColor body(69, 69, 69, 255);
    QCOMPARE(FramelessDialog::m_defaultBorderColor, line);

    // The middles of the sides and all four corners, where two sides meet and a gap would show
    // first. The second list lies exactly one pixel further in and must be body already, so the
    // line is one pixel wide.
    const QPoint edge[] = {{0, 150}, {w - 1, 150},   {200, 0},   {200, h - 1},
                           {0, 0},   {w - 1, h - 1}, {w - 1, 0}, {0, h - 1}};
    for (const QPoint &p : edge)
        QVERIFY2(image.pixelColor(p) == line, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    const QPoint inside[] = {{1, 150}, {w - 2, 150}, {200, 1}, {200, h - 2}, {1, 1}, {w - 2, h - 2}};
    for (const QPoint &p : inside)
        QVERIFY2(image.pixelColor(p) == body, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
}

// Run by CTest at the ratios 1, 1.25, 1.5, 1.75 and 2 (QT_SCALE_FACTOR):
// every shadow ring and the solid line are whole device pixels, the rings
// fade by one step at each of them, and no row or column is shared between
// line and body or left unpainted, also where the window's size in device
// pixels was rounded. The sizes fit the offscreen screen at a ratio of 2.
void tst_FramelessDialog::bordersAtTheDevicePixelRatio_data()
{
    QTest::addColumn<bool>("solid");
    QTest::addColumn<QSize>("size");
    QTest::newRow("shadow, 300 x 200") << false << QSize(300, 200);
    QTest::newRow("shadow, 301 x 201") << false << QSize(301, 201);
    QTest::newRow("solid, 300 x 200") << true << QSize(300, 200);
    QTest::newRow("solid, 301 x 201") << true << QSize(301, 201);
}

void tst_FramelessDialog::bordersAtTheDevicePixelRatio()
{
    QFETCH(bool, solid);
    QFETCH(QSize, size);
    auto dialog = shownDialog(solid, size);
    const QPixmap pixmap = dialog->grab();
    const qreal ratio = pixmap.devicePixelRatio();
    QCOMPARE(ratio, dialog->devicePixelRatioF());
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    // QSize times a ratio rounds each side to the nearest whole number: 301 x 201 at 1.25 is
    // 376.25 x 251.25 and becomes 376 x 251. The odd sizes are in the table for this, because the
    // last row and column then do not fall on a logical pixel's edge.
    QCOMPARE(image.size(), size * ratio);
    // Widths in device pixels are cut down, not rounded. At 1.25 the line is 1 pixel and the
    // shadow 12 rings (12.5), at 1.75 they are 1 and 17 (17.5), at 2 they are 2 and 20.
    if (solid)
        verifySolidBorder(image, int(ratio));
    else
        verifyShadow(image, int(10 * ratio));
}

// A repaint of part of the window, as the backing store makes after
// update(rect) or when a child changes, paints that part as a full paint
// does: the border is laid piece by piece for each exposed rectangle, and
// each piece must be there, at its place, cut at the rectangle. Both are
// rendered into a window cleared to transparent, as the backing store clears
// a translucent one before it paints. Also run by CTest at the fractional
// ratios.
void tst_FramelessDialog::partialRepaintPaintsAsAFullPaint_data()
{
    QTest::addColumn<bool>("solid");
    QTest::addColumn<QRegion>("exposed");
    // All regions are meant for a window of 300 x 200, where the shadow takes x 0 to 9 and 290 to
    // 299 and y 0 to 9 and 190 to 199. Under the solid border most of the same regions lie in the
    // body or cross its one pixel line.
    for (bool solid : {false, true}) {
        const char *border = solid ? "solid" : "shadow";
        QTest::addRow("%s, top left corner", border) << solid << QRegion(0, 0, 14, 14);
        QTest::addRow("%s, inside the top left corner", border) << solid << QRegion(3, 2, 5, 6);
        // Covers x 293 to 296 and y 191 to 195: wholly in the corner's shadow, touching neither
        // the window's edge nor the body. The corner piece is thus cut on all four sides.
        QTest::addRow("%s, inside the bottom right corner", border) << solid << QRegion(293, 191, 4, 5);
        QTest::addRow("%s, inside the right side", border) << solid << QRegion(295, 100, 3, 10);
        QTest::addRow("%s, across the left side", border) << solid << QRegion(0, 60, 40, 30);
        QTest::addRow("%s, bottom right corner", border) << solid << QRegion(270, 170, 30, 30);
        QTest::addRow("%s, one pixel of a ring", border) << solid << QRegion(4, 100, 1, 1);
        QTest::addRow("%s, inside the top rows", border) << solid << QRegion(120, 3, 40, 4);
        QTest::addRow("%s, the body only", border) << solid << QRegion(100, 80, 60, 40);
        QTest::addRow("%s, a band from side to side", border) << solid << QRegion(0, 97, 300, 7);
        // Two separate rectangles in one repaint. Their bounding rectangle spans the whole width,
        // so painting by that instead of by each rectangle would go beyond the region. The row
        // below does the same with a region that surrounds a hole.
        QTest::addRow("%s, both sides", border) << solid << (QRegion(0, 50, 15, 100) + QRegion(285, 50, 15, 100));
        QTest::addRow("%s, all but a hole", border) << solid << (QRegion(0, 0, 300, 200) - QRegion(120, 60, 50, 50));
    }
}

void tst_FramelessDialog::partialRepaintPaintsAsAFullPaint()
{
    QFETCH(bool, solid);
    QFETCH(QRegion, exposed);
    auto dialog = shownDialog(solid, QSize(300, 200));
    const qreal ratio = dialog->devicePixelRatioF();
    // Renders the given region of the dialog into a transparent image of the window's full size in
    // device pixels, so that images of different regions can be compared at equal positions.
    auto rendered = [&](const QRegion &region) {
        QImage image(dialog->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        // render() puts the region's top left corner at the given offset. With the region's own
        // corner as the offset each part lands where it is in the window; with an offset of (0, 0)
        // a region at (293, 191) would be drawn in the image's top left corner.
        dialog->render(&image, region.boundingRect().topLeft(), region);
        return image.convertToFormat(QImage::Format_ARGB32);
    };
    const QImage full = rendered(QRegion(dialog->rect()));
    const QImage partial = rendered(exposed);
    // The device pixels that Qt repaints for the region, its rounding at a
    // fractional ratio included: those the dialog's clip lets an opaque fill
    // reach, and those of its children.
    dialog->markRepaintedPixels = true;
    const QImage repainted = rendered(exposed);
    dialog->markRepaintedPixels = false;

    int compared = 0;
    for (int y = 0; y < full.height(); ++y) {
        for (int x = 0; x < full.width(); ++x) {
            // Transparent here means that Qt did not repaint the pixel. It is then empty in the
            // partial image as well, while the full one may have something there, so comparing it
            // would report a difference that is none.
            if (qAlpha(repainted.pixel(x, y)) == 0)
                continue;
            ++compared;
            QVERIFY2(partial.pixel(x, y) == full.pixel(x, y),
                     qPrintable(QStringLiteral("device pixel %1: %2 where a full paint has %3")
                                    .arg(at(QPoint(x, y)), partial.pixelColor(x, y).name(QColor::HexArgb),
                                         full.pixelColor(x, y).name(QColor::HexArgb))));
        }
    }
    // Guards against passing without having looked at anything, should a region reach no pixel at
    // all.
    QVERIFY(compared > 0);
}

void tst_FramelessDialog::withoutCompositorTheShadowBecomesASolidBorder()
{
    auto dialog = shownDialog();
    QVERIFY(uniformMargins(dialog->mainLayout(), 10));
    {
        CompositorOff off;
        // Room for the line only, and the content moves out to it.
        QVERIFY(uniformMargins(dialog->mainLayout(), 1));
        // The margin changes at once, but the layout moves the children only when its posted
        // request is handled, hence the waiting comparison. The margin of 1 and the title row's
        // own 1 on the left give x 2; y is the margin alone.
        QTRY_COMPARE(dialog->titleBar()->geometry().topLeft(), QPoint(2, 1));
        verifySolidBorder(grabbed(dialog.get()), 1);

        // A dialog built while no compositor runs starts so.
        auto later = shownDialog();
        // This dialog is destroyed before the compositor comes back, as locals go in reverse
        // order, so it is checked for its start only. The older dialog lives on and shows the way
        // back below.
        QVERIFY(uniformMargins(later->mainLayout(), 1));
        verifySolidBorder(grabbed(later.get()), 1);
    }
    QVERIFY(uniformMargins(dialog->mainLayout(), 10));
    QTRY_COMPARE(dialog->titleBar()->geometry().topLeft(), QPoint(11, 10));
    verifyShadow(grabbed(dialog.get()), 10);
}

void tst_FramelessDialog::maximisedOrFullScreenDialogDropsTheShadow_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("maximised") << false;
    QTest::newRow("full screen") << true;
}

void tst_FramelessDialog::maximisedOrFullScreenDialogDropsTheShadow()
{
    QFETCH(bool, fullScreen);
    auto dialog = shownDialog();
    // A new dialog's maximum size is that of the screen's available area. Lifting it lets the
    // window take whatever size the maximised or full screen state gives it.
    dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (fullScreen)
        dialog->showFullScreen();
    else
        dialog->showMaximized();
    QTRY_VERIFY(dialog->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    QVERIFY(uniformMargins(dialog->mainLayout(), 1));
    // The state can change before the new size arrives. Grabbing earlier could catch the solid
    // border at the old size.
    QTRY_VERIFY(dialog->size() != QSize(400, 300));
    verifySolidBorder(grabbed(dialog.get()), 1);

    dialog->showNormal();
    QTRY_COMPARE(dialog->size(), QSize(400, 300));
    QVERIFY(uniformMargins(dialog->mainLayout(), 10));
    verifyShadow(grabbed(dialog.get()), 10);
}

void tst_FramelessDialog::marginsADerivedDialogChoseStay()
{
    // The solid border's dialog keeps its line's margin, and margins of a
    // dialog's own choosing stay through every change of border.
    auto solid = shownDialog(true);
    auto own = shownDialog();
    // Differs from both 10 and 1 all round, the margins the dialog sets itself. That lets the test
    // tell a choice of the derived dialog from the dialog's own setting, which has to be swapped
    // when the border changes.
    own->mainLayout()->setContentsMargins(4, 6, 4, 6);
    {
        CompositorOff off;
        QVERIFY(uniformMargins(solid->mainLayout(), 1));
        QCOMPARE(own->mainLayout()->contentsMargins(), QMargins(4, 6, 4, 6));
    }
    // Maximising and restoring is the other way a border changes. For a dialog that is solid by
    // choice the return to normal must not bring in the shadow's margin of 10.
    solid->showMaximized();
    QTRY_VERIFY(solid->isMaximized());
    solid->showNormal();
    QTRY_VERIFY(!solid->isMaximized());
    QVERIFY(uniformMargins(solid->mainLayout(), 1));
    verifySolidBorder(grabbed(solid.get()), 1);
    QCOMPARE(own->mainLayout()->contentsMargins(), QMargins(4, 6, 4, 6));
}

void tst_FramelessDialog::dragByTheTitleAreaMoves_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("moves");
    QTest::newRow("title label") << "title" << true;
    QTest::newRow("title bar margin") << "bar" << true;
    QTest::newRow("below the title area") << "below" << false;
    QTest::newRow("immovable dialog") << "immovable" << false;
    QTest::newRow("immovable dialog, first name") << "immovable-first-name" << false;
}

void tst_FramelessDialog::dragByTheTitleAreaMoves()
{
    QFETCH(QString, where);
    QFETCH(bool, moves);
    auto dialog = shownDialog();
    TitleBar *bar = dialog->titleBar();
    QPoint from;
    if (where == QLatin1String("title") || where.startsWith(QLatin1String("immovable")))
        from = bar->mapTo(dialog.get(), bar->titleLabel()->geometry().center());
    else if (where == QLatin1String("bar"))
        from = bar->mapTo(dialog.get(), QPoint(bar->width() - 2, bar->height() / 2));
    else
        from = QPoint(200, 150);
    // Two functions, one letter apart in name, both switch moving off. Applications may call
    // either, so each has a row.
    if (where == QLatin1String("immovable"))
        dialog->setDialogtMovable(false);
    else if (where == QLatin1String("immovable-first-name"))
        dialog->setDialogMovable(false);

    const QPoint start = dialog->pos();
    TestHelpers::dragWindowBy(dialog.get(), from, QPoint(70, 35), 4);
    // The window moves by the full way of the mouse, from (100, 100) to (170, 135), with nothing
    // lost before the drag is recognised. In the other rows it stays put, and in no row may the
    // size change.
    QCOMPARE(dialog->pos(), moves ? start + QPoint(70, 35) : start);
    QCOMPARE(dialog->size(), QSize(400, 300));
}

void tst_FramelessDialog::eachDialogDragsFromItsOwnTitleBar_data()
{
    QTest::addColumn<QString>("which");    // "short" (24 rows) or "tall" (60 rows)
    QTest::addColumn<bool>("tellHelpers"); // the tall one also sets the helpers' shared title height
    QTest::addColumn<int>("y");            // where the press is, local to that dialog
    QTest::addColumn<bool>("moves");
    // Both dialogs have a 10 pixel shadow margin above their title bar.
    QTest::newRow("short bar, on it") << "short" << true << 20 << true;
    // The short bar covers rows 10 to 33, so 50 lies on the body, but it would count as title if
    // the shared height of 60 were used, rows 10 to 69. The next row turns this round: 55 is on
    // the tall bar although a shared height of 24 would end at 33. In the last row 80 is below the
    // tall bar's 69.
    QTest::newRow("short bar, below it, the shared height set to 60") << "short" << true << 50 << false;
    QTest::newRow("tall bar, on it, the shared height left at 24") << "tall" << false << 55 << true;
    QTest::newRow("tall bar, below it") << "tall" << true << 80 << false;
}

void tst_FramelessDialog::eachDialogDragsFromItsOwnTitleBar()
{
    QFETCH(QString, which);
    QFETCH(bool, tellHelpers);
    QFETCH(int, y);
    QFETCH(bool, moves);

    // Two dialogs open at once with title bars of different heights: each
    // drags from its own bar, whatever the title height the helpers share.
    auto shortBar = shownDialog();
    auto tallBar = shownDialog();
    tallBar->titleBar()->setTitleHeight(60);
    // Has to come after both dialogs are built, because building one sets the shared height back
    // to 24.
    if (tellHelpers)
        tallBar->helper()->setTitleHeight(60);
    QApplication::processEvents();
    QCOMPARE(shortBar->titleBar()->height(), 24);
    QTRY_COMPARE(tallBar->titleBar()->geometry().bottom(), 10 + 60 - 1);

    ProbeDialog *dialog = which == QLatin1String("short") ? shortBar.get() : tallBar.get();
    // Both windows lie at (100, 100), one exactly over the other, so the one under test is brought
    // to the top first.
    dialog->raise();
    // Left of the middle, on the title bar's free part or on the dialog's
    // body below it, where no child takes the press.
    const QPoint from(120, y);
    QWidget *under = dialog->childAt(from);
    // A press on a button would be the button's and start no drag, whatever the bars' heights.
    // This makes sure that the spot is empty or taken by something that is not a button.
    QVERIFY(!under || under == dialog->titleBar() || under == dialog->titleBar()->titleLabel()
            || !under->inherits("QAbstractButton"));
    const QPoint start = dialog->pos();
    TestHelpers::dragWindowBy(dialog, from, QPoint(50, 30), 4);
    QCOMPARE(dialog->pos(), moves ? start + QPoint(50, 30) : start);
}

void tst_FramelessDialog::resizesByItsBordersOnlyWhenResizable_data()
{
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected"); // frame geometry after the drag
    // Frame from (100, 100) to (499, 399). The right and bottom edges follow
    // the mouse, the left and top ones go where it is.
    QTest::newRow("bottom right corner")
        << true << QPoint(398, 298) << QPoint(50, 40) << QRect(QPoint(100, 100), QPoint(548, 438));
    // The press at x 399 is 499 on the screen and the release 439, which becomes the right edge.
    // The 30 rows downward are ignored, as only the right side was taken hold of: the bottom stays
    // at 399.
    QTest::newRow("right edge") << true << QPoint(399, 150) << QPoint(-60, 30)
                                << QRect(QPoint(100, 100), QPoint(439, 399));
    // Pressed one pixel inside the edge, at 101 on the screen, and released at 71. The left edge
    // goes to 71 itself, so the window grows by 29 and not by the 30 the mouse moved, and the
    // right edge stays at 499.
    QTest::newRow("left edge") << true << QPoint(1, 150) << QPoint(-30, 0)
                               << QRect(QPoint(71, 100), QPoint(499, 399));
    QTest::newRow("top edge") << true << QPoint(200, 0) << QPoint(0, 25) << QRect(QPoint(100, 125), QPoint(499, 399));
    QTest::newRow("not resizable") << false << QPoint(398, 298) << QPoint(50, 40) << QRect(100, 100, 400, 300);
}

void tst_FramelessDialog::resizesByItsBordersOnlyWhenResizable()
{
    QFETCH(bool, resizable);
    QFETCH(QPoint, from);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);
    auto dialog = shownDialog();
    if (resizable)
        dialog->setDialogResizable(true);
    TestHelpers::dragWindowBy(dialog.get(), from, delta, 4);
    QCOMPARE(dialog->frameGeometry(), expected);
}

void tst_FramelessDialog::rubberBandsPreviewTheDrag_data()
{
    QTest::addColumn<QString>("band"); // "move" or "resize": which band the dialog turns on
    QTest::addColumn<bool>("resizable");
    QTest::addColumn<QString>("from"); // "title" (the title label's centre) or "corner"
    QTest::addColumn<bool>("bandShown");
    QTest::addColumn<QRect>("expected"); // frame geometry after the release

    // The same way as in rubberBandsPreviewTheDrag(), which has its own copy; the two must be
    // changed together.
    const QPoint delta(40, 30);
    QTest::newRow("move band") << "move" << false << "title" << true << QRect(100, 100, 400, 300).translated(delta);
    // The press at (398, 298) is (498, 398) on the screen. Moved by (40, 30) it ends at (538,
    // 428), which becomes the new bottom right corner.
    QTest::newRow("resize band") << "resize" << true << "corner" << true << QRect(QPoint(100, 100), QPoint(538, 428));
    // Not resizable: nothing to preview, and nothing changes.
    QTest::newRow("resize band, not resizable")
        << "resize" << false << "corner" << false << QRect(100, 100, 400, 300);
}

void tst_FramelessDialog::rubberBandsPreviewTheDrag()
{
    QFETCH(QString, band);
    QFETCH(bool, resizable);
    QFETCH(QString, from);
    QFETCH(bool, bandShown);
    QFETCH(QRect, expected);

    auto dialog = shownDialog();
    dialog->setDialogResizable(resizable);
    if (band == QLatin1String("move"))
        dialog->setRubberBandOnMove(true);
    else
        dialog->setRubberBandOnResize(true);
    // Checks the pair, so that switching one band on must not switch on the other. The second name
    // is spelt as the helper declares it.
    QCOMPARE(dialog->helper()->rubberBandOnMove(), band == QLatin1String("move"));
    QCOMPARE(dialog->helper()->rubberBandOnResisze(), band == QLatin1String("resize"));

    const QRect start = dialog->frameGeometry();
    QCOMPARE(start, QRect(100, 100, 400, 300));
    TitleBar *bar = dialog->titleBar();
    const QPoint pressAt = from == QLatin1String("title")
                               ? bar->mapTo(dialog.get(), bar->titleLabel()->geometry().center())
                               : QPoint(398, 298);
    const QPoint delta(40, 30);

    // The events go to the native window, in window coordinates, and take the way of real ones
    // through the application, which delivers them to the child under the mouse. The dialog's
    // event handling is thus tested along with the helper's.
    QWindow *handle = dialog->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, pressAt);
    QTest::mouseMove(handle, pressAt + delta / 2);
    QTest::mouseMove(handle, pressAt + delta);
    // While the button is down only the band follows the mouse.
    QRubberBand *shown = nullptr;
    // The band is a window of its own, so it is looked for among the application's top level
    // widgets. Only a visible one counts, as a hidden band may be kept for later drags.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (auto *candidate = qobject_cast<QRubberBand *>(w)) {
            if (candidate->isVisible())
                shown = candidate;
        }
    }
    QCOMPARE(shown != nullptr, bandShown);
    // With a band the dialog itself must not have moved or grown yet; the band already shows the
    // rectangle the dialog takes at the release.
    QCOMPARE(dialog->frameGeometry(), start);
    if (shown)
        QCOMPARE(shown->geometry(), expected);

    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, pressAt + delta);
    QCOMPARE(dialog->frameGeometry(), expected);
    // The band is still read after the release, so it has to be hidden there and not deleted on
    // the spot.
    if (shown)
        QVERIFY(!shown->isVisible());
}

void tst_FramelessDialog::defaultColours()
{
    // Applications link against these four by name and value.
    QCOMPARE(FramelessDialog::m_defaultBackgroundColor.rgba(), 0xff454545u);
    // 0x38 is 56 and 0x45 above is 69, the line and body colours that the pixel checks write in
    // decimal.
    QCOMPARE(FramelessDialog::m_defaultBorderColor.rgba(), 0xff383838u);
    QCOMPARE(FramelessDialog::m_defaultSpecialBackgroungColor.rgba(), 0xff222126u);
    QCOMPARE(FramelessDialog::m_defaultNormalBackgroungColor.rgba(), 0xff383a3fu);
}

void tst_FramelessDialog::maxButtonsAndShowFamilyKeepTheBarInStep()
{
    auto dialog = shownDialog();
    TitleBar *bar = dialog->titleBar();
    dialog->setMaxButtonVisible(true);
    QVERIFY(bar->isTitleButtonVisible(2));
    QVERIFY(!bar->isTitleButtonVisible(3));
    // Offering the maximise button does not make the dialog resizable.
    QVERIFY(!dialog->helper()->widgetResizable());
    TestHelpers::dragWindowBy(dialog.get(), QPoint(398, 298), QPoint(30, 30), 4);
    QCOMPARE(dialog->size(), QSize(400, 300));

    // The click maximises, and the bar swaps button 2 for button 3, which leads back. At each step
    // exactly one of the two is shown, so the user sees only the action that is possible.
    QTest::mouseClick(bar->titleButton(2), Qt::LeftButton);
    QTRY_VERIFY(dialog->isMaximized());
    QVERIFY(!bar->isTitleButtonVisible(2));
    QVERIFY(bar->isTitleButtonVisible(3));
    QTest::mouseClick(bar->titleButton(3), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isMaximized());
    QVERIFY(bar->isTitleButtonVisible(2));
    QVERIFY(!bar->isTitleButtonVisible(3));

    // The show slots, also when called by name through the meta-object.
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "showMaximized"));
    QTRY_VERIFY(dialog->isMaximized());
    QVERIFY(bar->isTitleButtonVisible(3));
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "showNormal"));
    QTRY_VERIFY(!dialog->isMaximized());
    QVERIFY(bar->isTitleButtonVisible(2));
    // Goes by the present state: the first call maximises, the second restores. The bar has to
    // follow here as it does for the buttons and slots.
    dialog->swithMaxNormal();
    QTRY_VERIFY(dialog->isMaximized());
    QVERIFY(bar->isTitleButtonVisible(3));
    dialog->swithMaxNormal();
    QTRY_VERIFY(!dialog->isMaximized());
    QVERIFY(!bar->isTitleButtonVisible(3));

    // show() tells the bar the state again, after the application showed both.
    dialog->hide();
    bar->setTitleButtonVisible(2, true);
    bar->setTitleButtonVisible(3, true);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QVERIFY(bar->isTitleButtonVisible(2));
    QVERIFY(!bar->isTitleButtonVisible(3));

    // Hiding the pair again takes resizing away.
    dialog->setDialogResizable(true);
    // Hiding the maximise pair also switches resizing off, even though it was asked for just
    // before. A dialog that is to be resizable without these buttons has to call
    // setDialogResizable(true) after this one.
    dialog->setMaxButtonVisible(false);
    QVERIFY(!dialog->helper()->widgetResizable());
    QVERIFY(!bar->isTitleButtonVisible(2));
    QVERIFY(!bar->isTitleButtonVisible(3));
}

void tst_FramelessDialog::titleBarCloseAndMinimise()
{
    auto dialog = shownDialog();
    dialog->setMinButtonVisible(true);
    QTest::mouseClick(dialog->titleBar()->titleButton(1), Qt::LeftButton);
    QTRY_VERIFY(dialog->isMinimized());
    // Brought back first, since the close button is to be clicked on a dialog in its normal state.
    dialog->showNormal();
    QTRY_VERIFY(!dialog->isMinimized());

    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QTest::mouseClick(dialog->titleBar()->titleButton(4), Qt::LeftButton);
    QTRY_VERIFY(!dialog->isVisible());
    // The title bar's close button counts as a rejection, like Cancel and Escape, and does not
    // pass through accept().
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(dialog->accepts, 0);
}

void tst_FramelessDialog::okAcceptsThroughTheVirtualCancelRejects()
{
    auto dialog = shownDialog();
    QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    QCOMPARE(dialog->accepts, 1);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));

    // The same dialog is used again: a finished dialog can be shown once more, and the new result
    // replaces the old one. The count stays at 1 after Cancel, so rejecting does not go through
    // accept().
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(dialog->accepts, 1);

    // Apply is connected to nothing.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->setApplyButtonVisible(true);
    QTest::mouseClick(dialog->applyButton(), Qt::LeftButton);
    QVERIFY(dialog->isVisible());
}

void tst_FramelessDialog::execReturnsTheResult()
{
    FramelessDialog dialog;
    // exec() does not return until the dialog is finished, so the click has to be arranged
    // beforehand. The timer of 0 ms fires from exec()'s own event loop, when the dialog is up and
    // is the active modal widget.
    QTimer::singleShot(0, [] {
        auto *modal = qobject_cast<FramelessDialog *>(QApplication::activeModalWidget());
        QVERIFY(modal);
        // A plain FramelessDialog gives no access to its buttons from outside, so OK is found by
        // its text among all push buttons, however deep they are nested.
        const auto buttons = modal->findChildren<QPushButton *>();
        for (QPushButton *button : buttons) {
            if (button->text() == QLatin1String("OK"))
                QTest::mouseClick(button, Qt::LeftButton);
        }
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));

    // Run a second time on the same object, now ended by Escape, which QDialog turns into a
    // rejection. The earlier Accepted must not linger.
    QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void tst_FramelessDialog::languageChangeReachesReTranslateUI()
{
    // The context has to be the class name with its namespaces, which is how tr() looks up the
    // dialog's texts. The translator puts angle brackets round a text, so "<OK>" shows that the
    // text was looked up at all.
    TestHelpers::MarkingTranslator translator("HX::Widgets::FramelessDialog");
    QApplication::installTranslator(&translator);
    ProbeDialog translated;
    // The texts are translated while the dialog is built, so they keep their brackets after the
    // translator is gone; the dialog does not set them again by itself.
    QApplication::removeTranslator(&translator);
    QCOMPARE(translated.okButton()->text(), QStringLiteral("<OK>"));
    QCOMPARE(translated.cancelButton()->text(), QStringLiteral("<Cancel>"));
    QCOMPARE(translated.applyButton()->text(), QStringLiteral("<Apply>"));

    ProbeDialog dialog;
    QCOMPARE(dialog.retranslations, 0);
    QApplication::installTranslator(&translator); // sends LanguageChange to every widget
    // The application posts the language change to its windows, so the override is called only
    // once the pending events are handled. Installing gives one call and removing, below, the
    // second.
    QApplication::processEvents();
    QCOMPARE(dialog.retranslations, 1);
    // Its own texts are left to the derived dialog.
    QCOMPARE(dialog.okButton()->text(), QStringLiteral("OK"));
    QApplication::removeTranslator(&translator);
    QApplication::processEvents();
    QCOMPARE(dialog.retranslations, 2);
}

void tst_FramelessDialog::extensionButtonsPassThrough()
{
    auto dialog = shownDialog();
    QAction first(QStringLiteral("first"));
    QAction second(QStringLiteral("second"));
    QToolButton *a = dialog->appendExtendTitleButton(&first, QSize(20, 20), QSize(16, 16));
    // Inserted at 0 after the other was appended, so it has to stand to the left of it. The
    // differing widths, 22 and 20, show that each button keeps the size it was made with.
    QToolButton *b = dialog->insertExtendTitleButton(0, &second, QSize(22, 20), QSize(16, 16));
    QVERIFY(a && b);
    QCOMPARE(a->parentWidget(), dialog->titleBar());
    QCOMPARE(b->size(), QSize(22, 20));
    QTRY_VERIFY(a->isVisible() && b->isVisible());
    QVERIFY(b->x() < a->x());
    // Without an action there is nothing to show, and the result is null instead of an empty
    // button. Callers have to expect that.
    QCOMPARE(dialog->appendExtendTitleButton(nullptr, QSize(20, 20), QSize(16, 16)), nullptr);

    // The click has to reach the application's own action, which is all that connects the button
    // with what it does.
    QSignalSpy triggered(&first, &QAction::triggered);
    QTest::mouseClick(a, Qt::LeftButton);
    QCOMPARE(triggered.count(), 1);
}

void tst_FramelessDialog::titleBarFollowsTheWindowState_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("window state") << "state";
    QTest::newRow("QWidget's show functions") << "widget";
    QTest::newRow("the dialog's own slots") << "dialog";
}

void tst_FramelessDialog::titleBarFollowsTheWindowState()
{
    // Maximised or restored by means the dialog does not see coming (the
    // window manager, a call through a QWidget pointer), the bar still shows
    // exactly one of the pair, the one that leads back.
    QFETCH(QString, how);
    auto dialog = shownDialog();
    dialog->setMaxButtonVisible(true);
    TitleBar *bar = dialog->titleBar();
    QWidget *widget = dialog.get();
    // Three ways to the same state. The first two go through the QWidget pointer, where the
    // functions are not virtual and the dialog's own slots are passed by, so the bar can learn of
    // the change only from the window state itself.
    auto maximise = [&](bool on) {
        if (how == QLatin1String("state"))
            widget->setWindowState(on ? Qt::WindowMaximized : Qt::WindowNoState);
        else if (how == QLatin1String("widget"))
            on ? widget->showMaximized() : widget->showNormal();
        else
            on ? dialog->showMaximized() : dialog->showNormal();
    };
    QVERIFY(bar->isTitleButtonVisible(2));
    QVERIFY(!bar->isTitleButtonVisible(3));

    maximise(true);
    QTRY_VERIFY(dialog->isMaximized());
    QVERIFY(!bar->isTitleButtonVisible(2));
    QVERIFY(bar->isTitleButtonVisible(3));

    maximise(false);
    QTRY_VERIFY(!dialog->isMaximized());
    QVERIFY(bar->isTitleButtonVisible(2));
    QVERIFY(!bar->isTitleButtonVisible(3));

    // The button then does what it shows.
    QTest::mouseClick(bar->titleButton(2), Qt::LeftButton);
    QTRY_VERIFY(dialog->isMaximized());
    QVERIFY(bar->isTitleButtonVisible(3));
}

void tst_FramelessDialog::applicationsMaximumSizeIsKept()
{
    // The screen's size is the dialog's maximum only until the application
    // sets one: showing it, or moving it to another screen, keeps that one.
    ProbeDialog dialog;
    // Set before the show, the moment at which a maximum derived from the screen would be most
    // likely to overwrite it.
    dialog.setMaximumSize(500, 400);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.maximumSize(), QSize(500, 400));

    ProbeDialog fixed;
    // A fixed size is a minimum and a maximum that are equal. Should the show put the screen's
    // maximum in place of this one, the dialog would become resizable again.
    fixed.setFixedSize(420, 260);
    fixed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixed));
    QCOMPARE(fixed.size(), QSize(420, 260));
    QCOMPARE(fixed.maximumSize(), QSize(420, 260));
}

void tst_FramelessDialog::placedAtShow_data()
{
    QTest::addColumn<QRect>("parentFrame"); // null: no parent
    QTest::addColumn<QSize>("size");
    // A null point is (0, 0), so no row can ask for a move to exactly that place; it would count
    // as not moved.
    QTest::addColumn<QPoint>("movedTo");   // set before show; null: not moved
    QTest::addColumn<QString>("expected"); // "screen centre", "parent centre", "inside", "as moved"

    QTest::newRow("no parent") << QRect() << QSize(300, 200) << QPoint() << "screen centre";
    // The parent covers x 100 to 699 and y 120 to 619, so its centre is (399, 369) in whole
    // numbers. The dialog of 300 x 200 has the same centre when it starts at (250, 270).
    QTest::newRow("over its parent") << QRect(100, 120, 600, 500) << QSize(300, 200) << QPoint() << "parent centre";
    // This parent is centred about the screen's origin, so a dialog of 300 x 200 centred on it
    // would start near (-150, -100). It is pushed in until it lies in the available area, at the
    // top left corner.
    QTest::newRow("parent near the edge") << QRect(-200, -150, 400, 300) << QSize(300, 200) << QPoint() << "inside";
    QTest::newRow("moved by the application")
        << QRect(100, 120, 600, 500) << QSize(300, 200) << QPoint(37, 41) << "as moved";
}

void tst_FramelessDialog::placedAtShow()
{
    QFETCH(QRect, parentFrame);
    QFETCH(QSize, size);
    QFETCH(QPoint, movedTo);
    QFETCH(QString, expected);

    std::unique_ptr<QWidget> parent;
    if (!parentFrame.isNull()) {
        // Frameless, so that its frame is the geometry set here and the expected centre does not
        // depend on a window manager's decoration.
        parent = std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint);
        parent->setGeometry(parentFrame);
        parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent.get()));
    }
    // Declared after its parent and therefore destroyed before it. The other way round the parent
    // would delete its child, which lives on the stack.
    FramelessDialog dialog(parent.get());
    dialog.resize(size);
    // Only a move counts as the application's choice of a place. The resize above does not, so the
    // dialog is still centred in the rows without a move.
    if (!movedTo.isNull())
        dialog.move(movedTo);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = dialog.frameGeometry();
    QCOMPARE(frame.size(), size);
    if (expected == QLatin1String("screen centre"))
        QCOMPARE(frame.center(), area.center());
    else if (expected == QLatin1String("parent centre"))
        QCOMPARE(frame.center(), parent->frameGeometry().center());
    else if (expected == QLatin1String("inside"))
        QCOMPARE(frame.topLeft(), area.topLeft());
    else
        QCOMPARE(frame.topLeft(), movedTo);
}

void tst_FramelessDialog::propertiesReachTheHelperAndTitleBar()
{
    ProbeDialog dialog;
    // A new dialog offers logo, title and close only; not shown yet, the
    // properties answer what was asked for.
    QCOMPARE(dialog.property("minButtonVisible").toBool(), false);
    QCOMPARE(dialog.property("maxButtonVisible").toBool(), false);
    QCOMPARE(dialog.property("closeButtonVisible").toBool(), true);
    QCOMPARE(dialog.property("dialogMovable").toBool(), true);
    QCOMPARE(dialog.property("dialogResizable").toBool(), false);

    // setProperty() returns true only for a property the class declares and can write; for an
    // unknown name it would add a dynamic one and return false. The checks thus also catch a
    // misspelt or missing property.
    QVERIFY(dialog.setProperty("dialogResizable", true));
    QVERIFY(dialog.helper()->widgetResizable());
    QVERIFY(dialog.setProperty("dialogMovable", false));
    QVERIFY(!dialog.helper()->widgetMovable());
    QVERIFY(dialog.setProperty("rubberBandOnMove", true));
    QVERIFY(dialog.helper()->rubberBandOnMove());
    QVERIFY(dialog.setProperty("rubberBandOnResize", true));
    QVERIFY(dialog.helper()->rubberBandOnResisze());
    QCOMPARE(dialog.property("rubberBandOnResize").toBool(), true);

    QVERIFY(dialog.setProperty("minButtonVisible", true));
    QVERIFY(dialog.setProperty("closeButtonVisible", false));
    // The dialog is not shown yet, so no button is visible on the screen. The bar is asked for
    // what was requested, and after the show below for what is really visible.
    QVERIFY(dialog.titleBar()->titleButtonVisibleRequested(TitleBar::MinimizeButton));
    QVERIFY(!dialog.titleBar()->titleButtonVisibleRequested(TitleBar::CloseButton));
    // Hiding the maximise pair makes the dialog not resizable, as the setter does.
    QVERIFY(dialog.setProperty("maxButtonVisible", true));
    QVERIFY(dialog.setProperty("maxButtonVisible", false));
    QVERIFY(!dialog.property("dialogResizable").toBool());

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.titleBar()->isTitleButtonVisible(TitleBar::MinimizeButton));
    QVERIFY(!dialog.getCloseButtonVisible());
    QCOMPARE(dialog.property("closeButtonVisible").toBool(), false);
}

void tst_FramelessDialog::shadowBorderPropertySwitchesTheBorder()
{
    // Built solid from the start, it is the model for the dialog switched later: both have to end
    // with the same title bar geometry and the same pixels, with nothing of the shadow left over.
    auto solid = shownDialog(true);
    auto switched = shownDialog(false);
    QCOMPARE(switched->property("shadowBorder").toBool(), true);
    QVERIFY(switched->setProperty("shadowBorder", false));
    QVERIFY(!switched->shadowBorder());
    QCOMPARE(switched->mainLayout()->contentsMargins(), QMargins(1, 1, 1, 1));
    // The new margins take effect on the title bar only when the layout has run. Waiting for that
    // makes sure that both images are taken from finished layouts.
    QTRY_COMPARE(switched->titleBar()->geometry(), solid->titleBar()->geometry());
    QCOMPARE(grabbed(switched.get()), grabbed(solid.get()));

    QVERIFY(switched->setProperty("shadowBorder", true));
    QCOMPARE(switched->mainLayout()->contentsMargins(), QMargins(10, 10, 10, 10));
    // The middle of the left edge, which is fully transparent with the shadow and opaque with the
    // solid line.
    QCOMPARE(grabbed(switched.get()).pixelColor(0, 150).alpha(), 0);
}

void tst_FramelessDialog::textsReadOnTheBodyWithoutTheme_data()
{
    QTest::addColumn<QString>("which");
    for (const char *which : {"label", "label with a sheet", "title", "check box", "radio button", "group title"})
        QTest::newRow(which) << QString::fromLatin1(which);
}

// With no style sheet anywhere, the texts of a dialog stand out from its
// painted body by at least the contrast the guidelines ask of text.
void tst_FramelessDialog::textsReadOnTheBodyWithoutTheme()
{
    QFETCH(QString, which);
    // A precondition and not a result: a style sheet left behind by another test would colour the
    // texts and make the check below meaningless.
    QVERIFY(qApp->styleSheet().isEmpty());
    TextsDialog f;
    QVERIFY(f.show());
    const QPixmap pixmap = f.dialog.grab();
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect area = devicePixels(f.textArea(which), pixmap.devicePixelRatio());
    QVERIFY(!area.isEmpty());
    const QColor body = FramelessDialog::m_defaultBackgroundColor;
    // The area holds body pixels around the text, and text pixels.
    QVERIFY(TestHelpers::contrastRatio(image.pixelColor(area.topLeft()), body) < 1.2);
    // Text is drawn with smoothed edges, whose pixels lie between its colour and the body's, so
    // the strongest contrast in the area stands for the text's own colour. 4.5 is the WCAG minimum
    // for text of normal size.
    const double contrast = TestHelpers::strongestContrast(image, area, body);
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("contrast %1").arg(contrast)));
}

void tst_FramelessDialog::textsFollowABodyColourOfTheApplication_data()
{
    QTest::addColumn<QColor>("body");
    // The mid greys are the hard cases. On #808080 white reaches a contrast of about 3.9 and black
    // about 5.3, so only a dark text passes; on #5a5a5a it is about 6.9 for white and 3.0 for
    // black. On #767676 both just pass, at about 4.5 and 4.6.
    for (const char *name :
         {"#454545", "#f4f5f7", "#808080", "#767676", "#5a5a5a", "#000000", "#ffffff", "#3576c0", "#e67007"})
        QTest::newRow(name) << QColor(QLatin1String(name));
}

// An application may give the dialogs another body colour; the texts then
// read on that one, light or dark, mid grey included.
void tst_FramelessDialog::textsFollowABodyColourOfTheApplication()
{
    QFETCH(QColor, body);
    const QColor original = FramelessDialog::m_defaultBackgroundColor;
    // The colour is a static member shared by all dialogs, so it has to be restored even if a
    // check returns early; later tests compare pixels with the default. The guard holds a copy of
    // the old colour.
    auto restore = qScopeGuard([original] { FramelessDialog::m_defaultBackgroundColor = original; });
    FramelessDialog::m_defaultBackgroundColor = body;
    TextsDialog f;
    QVERIFY(f.show());
    const QPixmap pixmap = f.dialog.grab();
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (const char *which : {"label", "check box", "title"}) {
        const QRect area = devicePixels(f.textArea(QLatin1String(which)), pixmap.devicePixelRatio());
        QVERIFY(TestHelpers::contrastRatio(image.pixelColor(area.topLeft()), body) < 1.2);
        const double contrast = TestHelpers::strongestContrast(image, area, body);
        QVERIFY2(contrast >= 4.5,
                 qPrintable(QStringLiteral("%1: contrast %2").arg(QLatin1String(which)).arg(contrast)));
    }
}

// Buttons and editors (their texts, frames, arrows and scroll bars) are
// drawn from the application's palette as before.
void tst_FramelessDialog::editorsAndButtonsKeepTheStylesLook()
{
    TextsDialog f;
    QVERIFY(f.show());
    const QList<QWidget *> kept{f.edit, f.spin, f.text, f.text->verticalScrollBar(), f.button};
    for (QWidget *w : kept) {
        // The palette the application gives to this kind of widget, which can differ from its
        // general one. A role that differs from it was changed by the dialog on its way down to
        // the child.
        const QPalette expected = QApplication::palette(w);
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::Base, QPalette::Button,
                                         QPalette::ButtonText, QPalette::Window}) {
            // A push button's text is drawn in ButtonText on Button, so these two roles may follow
            // the dialog's colours without changing how the button looks.
            if (w == f.button && (role == QPalette::Window || role == QPalette::WindowText))
                continue;
            QVERIFY2(
                w->palette().color(role) == expected.color(role),
                qPrintable(QStringLiteral("%1, role %2").arg(QLatin1String(w->metaObject()->className())).arg(role)));
        }
    }
    // A window text that no longer reads on white would hide the arrows.
    QVERIFY(TestHelpers::contrastRatio(f.spin->palette().color(QPalette::WindowText),
                                       f.spin->palette().color(QPalette::Base))
            >= 4.5);
}

void tst_FramelessDialog::styleSheetOrPaletteOfTheApplicationWins_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("application style sheet") << "app sheet";
    QTest::newRow("application style sheet after the show") << "app sheet later";
    QTest::newRow("style sheet on the dialog") << "dialog sheet";
    QTest::newRow("application palette") << "app palette";
    QTest::newRow("application palette after the show") << "app palette later";
    QTest::newRow("palette on the dialog") << "dialog palette";
}

void tst_FramelessDialog::styleSheetOrPaletteOfTheApplicationWins()
{
    QFETCH(QString, how);
    const QColor chosen(0x12, 0x34, 0x56);
    const QPalette standard = QApplication::style()->standardPalette();
    QPalette custom = standard;
    custom.setColor(QPalette::WindowText, chosen);
    const QString sheet = QStringLiteral("QLabel { color: #123456; }");
    // The sheet and the palette belong to the application and would leak into every later test.
    // The guard covers a check that fails on the way; on the normal path it is dismissed and the
    // same is done by hand.
    auto restore = qScopeGuard([&standard] {
        qApp->setStyleSheet(QString());
        QApplication::setPalette(standard);
    });

    TextsDialog f;
    // The rows differ in what is set and in when: names starting with "app sheet" or "app palette"
    // share a branch, and the ending "later" only decides whether this runs before or after the
    // show.
    auto apply = [&] {
        if (how.startsWith(QLatin1String("app sheet")))
            qApp->setStyleSheet(sheet);
        else if (how == QLatin1String("dialog sheet"))
            f.dialog.setStyleSheet(sheet);
        else if (how.startsWith(QLatin1String("app palette")))
            QApplication::setPalette(custom);
        else
            f.dialog.setPalette(custom);
    };
    const bool later = how.endsWith(QLatin1String("later"));
    if (!later)
        apply();
    QVERIFY(f.show());
    if (later) {
        // Shows that the label did not have the chosen colour before, so that the comparison after
        // apply() proves a change.
        QVERIFY(f.label->palette().color(QPalette::WindowText) != chosen);
        apply();
    }
    QTRY_COMPARE(f.label->palette().color(QPalette::WindowText), chosen);
    // The sheet speaks of QLabel only, so the check box is expected to take the colour only where
    // a palette was set.
    if (!how.contains(QLatin1String("sheet")))
        QCOMPARE(f.check->palette().color(QPalette::WindowText), chosen);

    // Back to no theme at all, the dialog's own palette returns.
    restore.dismiss();
    // Done here and not left to the guard, because the dialog has to be looked at while it still
    // exists and the application has no theme any more. No check stands between the dismissal and
    // the last of these lines, so none of them can be skipped.
    qApp->setStyleSheet(QString());
    f.dialog.setStyleSheet(QString());
    QApplication::setPalette(standard);
    if (how == QLatin1String("dialog palette"))
        return; // the application's own palette on the dialog stays
    QTRY_VERIFY(TestHelpers::contrastRatio(f.label->palette().color(QPalette::WindowText),
                                           FramelessDialog::m_defaultBackgroundColor)
                >= 4.5);
}

void tst_FramelessDialog::titlesArePlainText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("frameless dialog") << "dialog";
    QTest::newRow("message box") << "message box";
}

// A title is shown as the characters it holds: markup (an image from a
// file, say) is neither rendered nor loaded, in any frameless dialog.
void tst_FramelessDialog::titlesArePlainText()
{
    QFETCH(QString, kind);
    // Qt would take this for rich text if the label were left to guess the format: it has tags and
    // names an image to load.
    const QString title = QStringLiteral("<img src=\"/nowhere.png\"><b>x</b>");
    std::unique_ptr<FramelessDialog> dialog;
    if (kind == QLatin1String("dialog"))
        dialog = std::make_unique<ProbeDialog>();
    else
        dialog = std::make_unique<HX::Widgets::FramelessMessageBox>(QMessageBox::Information, title,
                                                                    QStringLiteral("Text"));
    dialog->setWindowTitle(title);
    // The dialog is held by its base class, whose title bar member is out of reach from here, so
    // the bar is found as a child. This works alike for the plain dialog and the message box.
    auto *bar = dialog->findChild<TitleBar *>();
    QVERIFY(bar);
    // This is the check that counts for the rendering: text() returns the string as it was set
    // under any format, and only PlainText keeps the label from reading the tags.
    QCOMPARE(bar->titleLabel()->textFormat(), Qt::PlainText);
    QCOMPARE(bar->titleLabel()->text(), title);
}

// Provides main() with a QApplication, which the widgets need. The .moc include below it is
// required because the test class uses Q_OBJECT in a source file and not in a header.
QTEST_MAIN(tst_FramelessDialog)
#include "tst_framelessdialog.moc"
