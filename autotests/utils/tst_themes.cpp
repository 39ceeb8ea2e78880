// SPDX-License-Identifier: MIT
// The library's two themes, read from its resources: they parse, and each
// of the hooks the library's widgets carry gets a look of its own from each
// theme (so a misspelt selector shows up as an unstyled sample).
#include "colordialog.h"
#include "framelessdialog.h"
#include "framelessmessagebox.h"
#include "framelesswindow.h"
#include "hxpushbutton.h"
#include "hxtabbar.h"
#include "iplineedit.h"
#include "qssloader.h"
#include "titlebar.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace HX::Widgets;

namespace {

// Fills the theme's name into the resource path, so "light" reads :/hxwidgets/themes/light.qss.
// themesParse checks that the text isn't empty before it relies on it.
QString themeSheet(const QString &theme)
{
    return QssLoader::load(QStringLiteral(":/hxwidgets/themes/%1.qss").arg(theme));
}

// Lives in a function because the message handler is a plain function pointer that can't capture a
// list. The test and collectWarnings reach the same static object through it.
QStringList &parseWarnings()
{
    static QStringList warnings;
    return warnings;
}

// Keeps warnings whose text contains "parse" in upper or lower case. Nothing is passed on to the
// earlier handler, so other messages are dropped while this one is installed.
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("parse"), Qt::CaseInsensitive))
        parseWarnings() << message;
}

// Builds a top-level widget, shows it and returns the child to sample.
using Sampler = std::function<QWidget *(std::unique_ptr<QWidget> &top)>;

// findChildren also returns objects of derived classes (a QLabel is a QFrame too), so the
// predicate has to single out the widget meant. The first match wins; null means none, which
// sample() turns into an invalid colour.
template<typename T>
T *child(QWidget *top, const std::function<bool(T *)> &match)
{
    for (T *widget : top->findChildren<T *>()) {
        if (match(widget))
            return widget;
    }
    return nullptr;
}

// A property that was never set reads as an invalid QVariant, which converts to false, so any
// object can be asked.
bool hasFlag(QObject *object, const char *name)
{
    return object->property(name).toBool();
}

// The colour of \a point of the sampled widget (negative coordinates count
// from the right or bottom edge), with the current application style sheet.
QColor sample(const Sampler &make, QPoint point)
{
    // Owns the window for this one sample. A new one is built on each call and destroyed on
    // return, so no widget carries its look from one style sheet to the next.
    std::unique_ptr<QWidget> top;
    QWidget *target = make(top);
    if (!target)
        return QColor();
    top->show();
    // The window has to be on screen before the grab, so that the style sheet and the layout have
    // been applied to the target.
    if (!QTest::qWaitForWindowExposed(top.get()))
        return QColor();
    const QImage image = target->grab().toImage();
    // With an image 200 pixels high, a y of -20 becomes 180. This lets a row name a place near the
    // far edge without knowing the widget's size.
    if (point.x() < 0)
        point.rx() += image.width();
    if (point.y() < 0)
        point.ry() += image.height();
    return image.pixelColor(point);
}

} // namespace

// QTest keeps column values as QVariants, so the function type has to be a known metatype. The
// macro must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Sampler)

class tst_Themes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void themesParse_data();
    void themesParse();
    void eachThemeStylesEachHook_data();
    void eachThemeStylesEachHook();
};

// Runs after every data row, also when a check has ended it early, so that the application-wide
// sheet doesn't reach the next row.
void tst_Themes::cleanup()
{
    qApp->setStyleSheet(QString());
}

void tst_Themes::themesParse_data()
{
    QTest::addColumn<QString>("theme");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void tst_Themes::themesParse()
{
    QFETCH(QString, theme);
    const QString sheet = themeSheet(theme);
    QVERIFY(!sheet.isEmpty());

    // The list outlives a single row, so what an earlier theme left there has to go first.
    parseWarnings().clear();
    // Has to be in place before the sheet is set and the box is shown, since the parse warning may
    // come at either step.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    qApp->setStyleSheet(sheet);
    {
        // Qt parses the application's sheet when it first styles a widget.
        FramelessMessageBox box;
        box.setText(QStringLiteral("text"));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
    }
    // Put back before the result is checked, so that later messages take their usual way again.
    qInstallMessageHandler(previous);
    QVERIFY2(parseWarnings().isEmpty(), qPrintable(parseWarnings().join(QLatin1Char('\n'))));
}

// Each row gives a function that builds the window and returns the widget to sample, the pixel to
// read, and whether light and dark must differ there. A new hook needs a point that its own
// background or border covers.
void tst_Themes::eachThemeStylesEachHook_data()
{
    QTest::addColumn<Sampler>("make");
    QTest::addColumn<QPoint>("point");
    // Accent colours (the colour dialog's orange) are shared by both themes.
    QTest::addColumn<bool>("themesDiffer");

    // The fixed size puts the point at half the width, two pixels below the top edge.
    QTest::newRow("title bar") << Sampler([](std::unique_ptr<QWidget> &top) -> QWidget * {
        auto *bar = new TitleBar;
        bar->resize(300, 30);
        top.reset(bar);
        return bar;
    }) << QPoint(150, 2) << true;
    QTest::newRow("frameless dialog's title bar") << Sampler([](std::unique_ptr<QWidget> &top) -> QWidget * {
        top.reset(new FramelessDialog);
        return child<QFrame>(top.get(), [](QFrame *f) { return hasFlag(f, "isFramelessDialogTitleBar"); });
    }) << QPoint(60, 2) << true;
    // Row 0 is read because it exists even if the line is a single pixel high.
    QTest::newRow("separator line") << Sampler([](std::unique_ptr<QWidget> &top) -> QWidget * {
        top.reset(new FramelessDialog);
        return child<QFrame>(top.get(), [](QFrame *f) { return hasFlag(f, "isBackgroundSeparator"); });
    }) << QPoint(20, 0) << true;
    QTest::newRow("frameless main window's container") << Sampler([](std::unique_ptr<QWidget> &top) -> QWidget * {
        auto *window = new FramelessWindow;
        window->setCentralWidget(new QWidget);
        top.reset(window);
        return child<QFrame>(top.get(), [](QFrame *f) { return hasFlag(f, "isFramelessCentralWidget"); });
    }) << QPoint(20, -20) << true;
    // Samplers run before the window is shown, when isVisible() is still false for its children.
    // isHidden() tells the explicitly hidden buttons apart at that stage.
    QTest::newRow("frameless dialog's buttons") << Sampler([](std::unique_ptr<QWidget> &top) -> QWidget * {
        top.reset(new FramelessDialog);
        return child<QPushButton>(top.get(), [](QPushButton *b) { return !b->isDefault() && !b->isHidden(); });
    }) << QPoint(4, 4) << true;
    // The button box is found by the object name Qt's own message box gives it. If it isn't there,
    // the null result fails the row as an invalid colour.
    QTest::newRow("message box buttons") << Sampler([](std::unique_ptr<QWidget> &top) -> QWidget * {
        auto *box = new FramelessMessageBox;
        box->setText(QStringLiteral("text"));
        box->addButton(QMessageBox::Yes);
        box->addButton(QMessageBox::No);
        top.reset(box);
        auto *buttons = box->findChild<QDialogButtonBox *>(QStringLiteral("qt_msgbox_buttonbox"));
        return buttons ? buttons->button(QDialogButtonBox::No) : nullptr;
    }) << QPoint(4, 4) << true;
    QTest::newRow("IPv4 editor's dots") << Sampler([](std::unique_ptr<QWidget> &top) -> QWidget * {
        top.reset(new IPLineEdit);
        return top->findChild<QFrame *>(QStringLiteral("ipLineEditDot"));
    }) << QPoint(1, -2) << true;
    QTest::newRow("IPv4 editor's segments") << Sampler([](std::unique_ptr<QWidget> &top) -> QWidget * {
        top.reset(new IPLineEdit);
        // The last one: the first has the focus, drawn in the shared accent.
        const QList<QLineEdit *> segments = top->findChildren<QLineEdit *>();
        return segments.isEmpty() ? nullptr : segments.last();
    }) << QPoint(0, 8) << true;
    // With false in the last column the two themes are compared with the unstyled look but not
    // with each other.
    QTest::newRow("colour dialog's Active buttons") << Sampler([](std::unique_ptr<QWidget> &top) -> QWidget * {
        top.reset(new ColorDialog);
        return child<QPushButton>(top.get(), [](QPushButton *b) { return b->property("class") == "Active"; });
    }) << QPoint(4, 4) << false;
    QTest::newRow("colour dialog's NoActive button") << Sampler([](std::unique_ptr<QWidget> &top) -> QWidget * {
        top.reset(new ColorDialog);
        return child<QPushButton>(top.get(), [](QPushButton *b) { return b->property("class") == "NoActive"; });
    }) << QPoint(4, 4) << false;
    QTest::newRow("tab bar") << Sampler([](std::unique_ptr<QWidget> &top) -> QWidget * {
        auto *bar = new HXTabBar;
        bar->resize(300, 32);
        top.reset(bar);
        return bar;
    }) << QPoint(150, 10) << true;
    QTest::newRow("turned push button") << Sampler([](std::unique_ptr<QWidget> &top) -> QWidget * {
        auto *button = new HXPushButton;
        button->resize(80, 30);
        top.reset(button);
        return button;
    }) << QPoint(6, 6) << true;
}

// Samples the same pixel without a sheet, then with each theme. A selector that matches nothing
// leaves the pixel at its plain colour, which the comparisons report.
void tst_Themes::eachThemeStylesEachHook()
{
    QFETCH(Sampler, make);
    QFETCH(QPoint, point);
    QFETCH(bool, themesDiffer);

    qApp->setStyleSheet(QString());
    const QColor plain = sample(make, point);
    // An invalid colour differs from any valid one, so without this check a widget that wasn't
    // found could let the comparisons below pass.
    QVERIFY(plain.isValid());
    qApp->setStyleSheet(themeSheet(QStringLiteral("light")));
    const QColor light = sample(make, point);
    qApp->setStyleSheet(themeSheet(QStringLiteral("dark")));
    const QColor dark = sample(make, point);

    QVERIFY2(light != plain, qPrintable(light.name()));
    QVERIFY2(dark != plain, qPrintable(dark.name()));
    if (themesDiffer)
        QVERIFY2(light != dark, qPrintable(light.name()));
}

// Creates the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_Themes)
#include "tst_themes.moc"
