// SPDX-License-Identifier: MIT
// The hxwidgets gallery: every widget of the library live, one page per
// subsystem, with a theme, a language and a direction switch. With --screenshot DIR it
// renders the gallery window to DIR/gallery.png and every page to
// DIR/<page>.png (and the extra pictures pages ask for), then exits.
#include "gallery.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyleFactory>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

struct Choice
{
    QString id;
    QString label;
};

const QList<Choice> themeChoices = {
    {QStringLiteral("light"), QStringLiteral("Light theme")},
    {QStringLiteral("dark"), QStringLiteral("Dark theme")},
    {QStringLiteral("sheets"), QStringLiteral("Subsystem sheets (styles/*.qss)")},
    {QStringLiteral("none"), QStringLiteral("No style sheet")},
};

// The library's frame texts are written in English and its colour dialog's
// in Chinese: "English" translates the colour dialog, "中文" the rest.
const QList<Choice> languageChoices = {
    {QStringLiteral("none"), QStringLiteral("Texts as written")},
    {QStringLiteral("en"), QStringLiteral("English")},
    {QStringLiteral("zh_CN"), QString::fromUtf8("中文")},
    {QStringLiteral("de"), QStringLiteral("Deutsch")},
    {QStringLiteral("fr"), QString::fromUtf8("Français")},
    {QStringLiteral("es"), QString::fromUtf8("Español")},
    {QStringLiteral("ja"), QString::fromUtf8("日本語")},
    {QStringLiteral("ru"), QString::fromUtf8("Русский")},
};

// Right to left shows the pages as a Hebrew or Arabic user meets them.
const QList<Choice> directionChoices = {
    {QStringLiteral("ltr"), QStringLiteral("Left to right")},
    {QStringLiteral("rtl"), QStringLiteral("Right to left")},
};

void applyDirection(const QString &direction)
{
    QApplication::setLayoutDirection(direction == QLatin1String("rtl") ? Qt::RightToLeft : Qt::LeftToRight);
}

QComboBox *choiceBox(const QList<Choice> &choices, const QString &current, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    for (const Choice &choice : choices)
        box->addItem(choice.label, choice.id);
    box->setCurrentIndex(std::max(0, box->findData(current)));
    return box;
}

// The live gallery: the switches on top, the page list on the left.
class GalleryWindow : public QWidget
{
public:
    GalleryWindow(const QString &theme, const QString &language, const QString &sheetsDir)
    {
        setObjectName(QStringLiteral("galleryWindow"));
        setWindowTitle(QStringLiteral("hxwidgets gallery"));
        Gallery::markPage(this);

        auto *themeBox = choiceBox(themeChoices, theme, this);
        themeBox->setObjectName(QStringLiteral("galleryThemeSwitch"));
        auto *languageBox = choiceBox(languageChoices, language, this);
        languageBox->setObjectName(QStringLiteral("galleryLanguageSwitch"));
        auto *directionBox = choiceBox(
            directionChoices,
            QApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("rtl") : QStringLiteral("ltr"), this);
        directionBox->setObjectName(QStringLiteral("galleryDirectionSwitch"));
        // Each switch is reached from the keyboard by its label's access key
        // (Alt+T, Alt+L, Alt+D), and read by a screen reader under that label.
        auto *switches = new QHBoxLayout;
        const auto addSwitch = [this, switches](const QString &label, QComboBox *box) {
            auto *name = new QLabel(label, this);
            name->setBuddy(box);
            if (switches->count() > 0)
                switches->addSpacing(16);
            switches->addWidget(name);
            switches->addWidget(box);
        };
        addSwitch(QStringLiteral("&Theme"), themeBox);
        addSwitch(QStringLiteral("&Language"), languageBox);
        addSwitch(QStringLiteral("&Direction"), directionBox);
        switches->addStretch();

        auto *list = new QListWidget(this);
        list->setObjectName(QStringLiteral("galleryPageList"));
        list->setFixedWidth(190);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setAccessibleName(QStringLiteral("Pages"));
        auto *stack = new QStackedWidget(this);
        for (const Gallery::Page &page : Gallery::pages()) {
            list->addItem(page.title);
            QWidget *widget = page.create();
            Gallery::markPage(widget);
            stack->addWidget(widget);
        }
        // A page wider or taller than the window scrolls, rather than
        // making the window larger than a small screen (or one at a large
        // scale factor).
        auto *scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("galleryPageScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(stack);
        auto *pagesRow = new QHBoxLayout;
        pagesRow->addWidget(list);
        pagesRow->addWidget(scroll, 1);

        auto *layout = new QVBoxLayout(this);
        layout->addLayout(switches);
        layout->addLayout(pagesRow, 1);

        connect(list, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);
        connect(themeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [themeBox, sheetsDir] { Gallery::applyTheme(themeBox->currentData().toString(), sheetsDir); });
        connect(languageBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [languageBox] { Gallery::applyLanguage(languageBox->currentData().toString()); });
        connect(directionBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [directionBox] { applyDirection(directionBox->currentData().toString()); });
        list->setCurrentRow(0);
    }
};

// Screenshot mode must end even when a page's automation misses a dialog
// (say, a button it looks for by an English caption under a translation):
// a modal dialog still open after a few seconds is rejected, with a note.
void guardModalDialogs()
{
    auto *timer = new QTimer(qApp);
    timer->setInterval(250);
    QObject::connect(timer, &QTimer::timeout, [] {
        static QPointer<QWidget> seen;
        static QElapsedTimer openFor;
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != seen) {
            seen = modal;
            openFor.start();
            return;
        }
        auto *dialog = qobject_cast<QDialog *>(modal);
        if (dialog && openFor.elapsed() > 5000) {
            QTextStream(stderr) << "closing a dialog left open: " << dialog->metaObject()->className() << Qt::endl;
            dialog->reject();
            seen = nullptr;
        }
    });
    timer->start();
}

QString choiceIds(const QList<Choice> &choices)
{
    QStringList ids;
    for (const Choice &choice : choices)
        ids << choice.id;
    return ids.join(QLatin1Char('|'));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hxgallery"));
    // One base style everywhere, so that the pictures do not depend on the
    // desktop the gallery runs on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Every widget of hxwidgets, live."));
    parser.addHelpOption();
    QCommandLineOption shotOption(QStringLiteral("screenshot"),
                                  QStringLiteral("Render the gallery and every page to <dir>/<page>.png and exit."),
                                  QStringLiteral("dir"));
    QCommandLineOption themeOption(QStringLiteral("theme"),
                                   QStringLiteral("Look to start with: %1.").arg(choiceIds(themeChoices)),
                                   QStringLiteral("theme"), QStringLiteral("light"));
    QCommandLineOption languageOption(
        QStringLiteral("language"), QStringLiteral("Translation to start with: %1.").arg(choiceIds(languageChoices)),
        QStringLiteral("language"), QStringLiteral("none"));
    QCommandLineOption stylesOption(QStringLiteral("styles"),
                                    QStringLiteral("Folder of per-subsystem *.qss sheets for the theme \"sheets\"."),
                                    QStringLiteral("dir"), QStringLiteral(HX_GALLERY_STYLES_DIR));
    QCommandLineOption noStyleOption(QStringLiteral("no-style"), QStringLiteral("The same as --theme none."));
    QCommandLineOption directionOption(
        QStringLiteral("direction"),
        QStringLiteral("Layout direction to start with: %1.").arg(choiceIds(directionChoices)),
        QStringLiteral("direction"), QStringLiteral("ltr"));
    parser.addOptions({shotOption, themeOption, languageOption, stylesOption, noStyleOption, directionOption});
    parser.process(app);

    const QString theme = parser.isSet(noStyleOption) ? QStringLiteral("none") : parser.value(themeOption);
    const QString language = parser.value(languageOption);
    const QString sheetsDir = parser.value(stylesOption);
    if (!Gallery::applyTheme(theme, sheetsDir)) {
        QTextStream(stderr) << "unknown theme " << theme << "; choose " << choiceIds(themeChoices) << Qt::endl;
        return 2;
    }
    if (!Gallery::applyLanguage(language)) {
        QTextStream(stderr) << "unknown language " << language << "; choose " << choiceIds(languageChoices)
                            << Qt::endl;
        return 2;
    }
    const QString direction = parser.value(directionOption);
    if (direction != QLatin1String("ltr") && direction != QLatin1String("rtl")) {
        QTextStream(stderr) << "unknown direction " << direction << "; choose " << choiceIds(directionChoices)
                            << Qt::endl;
        return 2;
    }
    applyDirection(direction);

    Gallery::giveGlyphsToLibraryDialogs();

    if (parser.isSet(shotOption)) {
        const QString dir = parser.value(shotOption);
        QDir().mkpath(dir);
        guardModalDialogs();
        bool ok = true;
        {
            GalleryWindow window(theme, language, sheetsDir);
            window.resize(1000, 680);
            ok = Gallery::saveShot(&window, dir, QStringLiteral("gallery"));
        }
        // pages.txt lists the pages, "<id> <title>" a line, for tools that
        // index the pictures.
        QFile list(QDir(dir).filePath(QStringLiteral("pages.txt")));
        ok = list.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate) && ok;
        for (const Gallery::Page &page : Gallery::pages()) {
            list.write((page.id + QLatin1Char(' ') + page.title + QLatin1Char('\n')).toUtf8());
            QWidget *widget = page.create();
            Gallery::markPage(widget);
            widget->setAttribute(Qt::WA_DeleteOnClose, false);
            widget->resize(widget->sizeHint().expandedTo(QSize(640, 420)));
            ok = Gallery::saveShot(widget, dir, page.id) && ok;
            if (page.shots)
                page.shots(widget, dir);
            delete widget;
        }
        QTextStream(stdout) << "screenshots are in " << QDir(dir).absolutePath() << Qt::endl;
        return ok ? 0 : 1;
    }

    GalleryWindow window(theme, language, sheetsDir);
    // Its usual size where that fits; on a small screen or at a large scale
    // factor no larger than the desktop leaves free, so that its edges and
    // the window manager's buttons stay within reach.
    QSize size(1000, 680);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    window.resize(size);
    window.show();
    return app.exec();
}
