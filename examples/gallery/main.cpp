// The hxwidgets gallery: every widget of the library live, one page per
// subsystem. With --screenshot DIR it renders every page to DIR/<page>.png
// (and the extra pictures pages ask for) and exits.
#include "gallery.h"

#include <HXWidgets/qssloader.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedWidget>
#include <QTextStream>

namespace {

QString loadStyles(const QString &dir)
{
    QString sheet;
    const QStringList files = QDir(dir).entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        sheet += QssLoader::load(QDir(dir).filePath(file)) + QLatin1Char('\n');
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hxgallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Every widget of hxwidgets, live."));
    parser.addHelpOption();
    QCommandLineOption shotOption(QStringLiteral("screenshot"),
                                  QStringLiteral("Render every page to <dir>/<page>.png and exit."),
                                  QStringLiteral("dir"));
    QCommandLineOption stylesOption(QStringLiteral("styles"),
                                    QStringLiteral("Folder of *.qss style sheets to apply."),
                                    QStringLiteral("dir"), QStringLiteral(HX_GALLERY_STYLES_DIR));
    QCommandLineOption noStyleOption(QStringLiteral("no-style"), QStringLiteral("Apply no style sheet."));
    parser.addOptions({shotOption, stylesOption, noStyleOption});
    parser.process(app);

    if (!parser.isSet(noStyleOption))
        app.setStyleSheet(loadStyles(parser.value(stylesOption)));

    const auto &pages = Gallery::pages();

    if (parser.isSet(shotOption)) {
        const QString dir = parser.value(shotOption);
        QDir().mkpath(dir);
        bool ok = true;
        for (const Gallery::Page &page : pages) {
            QWidget *widget = page.create();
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

    QWidget window;
    window.setWindowTitle(QStringLiteral("hxwidgets gallery"));
    auto *layout = new QHBoxLayout(&window);
    auto *list = new QListWidget(&window);
    auto *stack = new QStackedWidget(&window);
    list->setFixedWidth(180);
    for (const Gallery::Page &page : pages) {
        list->addItem(page.title);
        stack->addWidget(page.create());
    }
    layout->addWidget(list);
    layout->addWidget(stack, 1);
    QObject::connect(list, &QListWidget::currentRowChanged, stack, &QStackedWidget::setCurrentIndex);
    list->setCurrentRow(0);
    window.resize(1000, 680);
    window.show();
    return app.exec();
}
