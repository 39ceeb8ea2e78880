// SPDX-License-Identifier: MIT
// File dialogs: a LimitedFileDialog confined to a folder the page creates
// (with a sub-folder, a sibling whose name starts the same and a link that
// points out of it), and the open and save functions of the frameless file
// dialog; what each returned is shown on the page.
#include "gallery.h"

#include <HXWidgets/limitedfiledialog.h>
// The frameless file dialog is internal; the gallery links the archive of
// the library's objects, so it reaches it.
#include "framelessfiledialog_p.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

using namespace HX::Widgets;

namespace {

// The folder tree the page works in, removed with the page:
//   root/{notes.txt, report.txt, sub/plan.txt, outside-link -> outside}
//   root-archive/old.txt, outside/secret.txt
class Playground : public QObject
{
public:
    explicit Playground(QObject *parent)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("fileDialogPlayground"));
        QDir base(m_dir.path());
        for (const char *d : {"root/sub", "root-archive", "outside"})
            base.mkpath(QLatin1String(d));
        for (const char *f : {"root/notes.txt", "root/report.txt", "root/sub/plan.txt", "root-archive/old.txt",
                              "outside/secret.txt"}) {
            QFile file(base.filePath(QLatin1String(f)));
            if (file.open(QIODevice::WriteOnly))
                file.write("hxgallery\n");
        }
        QFile::link(base.filePath(QStringLiteral("outside")), base.filePath(QStringLiteral("root/outside-link")));
    }

    QString path(const QString &relative = QString()) const
    {
        return relative.isEmpty() ? m_dir.path() : QDir(m_dir.path()).filePath(relative);
    }

private:
    QTemporaryDir m_dir;
};

Playground *playgroundOf(QWidget *page)
{
    return page->findChild<Playground *>(QStringLiteral("fileDialogPlayground"), Qt::FindDirectChildrenOnly);
}

LimitedFileDialog *createLimitedDialog(QWidget *parent, const Playground *playground)
{
    auto *dialog = new LimitedFileDialog(parent, QStringLiteral("Pick a file inside \"root\""),
                                         playground->path("root"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setLimitedPath(playground->path("root"));
    return dialog;
}

QString describe(const QString &path, const Playground *playground)
{
    if (path.isEmpty())
        return QStringLiteral("nothing (cancelled)");
    QString shown = path;
    if (shown.startsWith(playground->path()))
        shown = QStringLiteral("…") + shown.mid(playground->path().size());
    return QDir::toNativeSeparators(shown);
}

QWidget *createPage()
{
    auto *page = new QWidget;
    auto *playground = new Playground(page);
    auto *layout = new QVBoxLayout(page);

    auto *where = new QLabel(QStringLiteral("Root: %1\nBeside it: root-archive (a name that starts the same) and "
                                            "outside, which root/outside-link points to.")
                                 .arg(QDir::toNativeSeparators(playground->path("root"))),
                             page);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    where->setWordWrap(true);
    layout->addWidget(where);

    // One row per dialog: the button that runs it and what it returned.
    auto *grid = new QGridLayout;
    grid->setColumnStretch(1, 1);
    layout->addSpacing(8);
    layout->addLayout(grid);
    int row = 0;
    auto addRun = [&](const QString &caption, std::function<QString()> run) {
        auto *button = new QPushButton(caption, page);
        button->setObjectName(caption);
        auto *result = new QLabel(QStringLiteral("not run yet"), page);
        result->setTextInteractionFlags(Qt::TextSelectableByMouse);
        result->setWordWrap(true);
        grid->addWidget(button, row, 0);
        grid->addWidget(result, row, 1);
        ++row;
        QObject::connect(button, &QPushButton::clicked, result,
                         [result, run] { result->setText(QStringLiteral("returned %1").arg(run())); });
    };

    addRun(QStringLiteral("LimitedFileDialog confined to root"), [page, playground] {
        LimitedFileDialog *dialog = createLimitedDialog(page, playground);
        const bool accepted = dialog->exec() == QDialog::Accepted;
        const QString chosen = accepted && !dialog->selectedFiles().isEmpty() ? dialog->selectedFiles().constFirst()
                                                                              : QString();
        delete dialog;
        return describe(chosen, playground);
    });
    // The confined statics: QFileDialog's calls, with the folder given as the root.
    addRun(QStringLiteral("LimitedFileDialog::getOpenFileName"), [page, playground] {
        return describe(LimitedFileDialog::getOpenFileName(page, QStringLiteral("Open a file inside \"root\""),
                                                           playground->path("root"),
                                                           QStringLiteral("Text files (*.txt);;Everything (*)")),
                        playground);
    });
    addRun(QStringLiteral("LimitedFileDialog::getSaveFileName"), [page, playground] {
        return describe(LimitedFileDialog::getSaveFileName(page, QStringLiteral("Save inside \"root\""),
                                                           playground->path("root/report-copy.txt"),
                                                           QStringLiteral("Text files (*.txt)")),
                        playground);
    });
    addRun(QStringLiteral("FramelessFileDialog::getOpenFileName"), [page, playground] {
        QString filter;
        const QString chosen = FramelessFileDialog::getOpenFileName(
            page, QStringLiteral("Open a text file"), playground->path("root"),
            QStringLiteral("Text files (*.txt);;Everything (*)"), &filter);
        return chosen.isEmpty() ? describe(chosen, playground)
                                : QStringLiteral("%1, filter \"%2\"").arg(describe(chosen, playground), filter);
    });
    addRun(QStringLiteral("FramelessFileDialog::getSaveFileName"), [page, playground] {
        return describe(FramelessFileDialog::getSaveFileName(page, QStringLiteral("Save the report as"),
                                                             playground->path("root/report-copy.txt"),
                                                             QStringLiteral("Text files (*.txt)")),
                        playground);
    });
    layout->addStretch();
    return page;
}

// Calls \a act on the next modal dialog of type T once it is up.
template<typename T>
void whenModal(std::function<void(T *)> act)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}

// Types \a text into the file dialog's name field and presses its accept button.
void typeAndAccept(QFileDialog *fileDialog, const QString &text)
{
    if (auto *edit = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        edit->setText(text);
    if (auto *box = fileDialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")))
        box->buttons().constFirst()->click();
}

void shots(QWidget *page, const QString &dir)
{
    Playground *playground = playgroundOf(page);
    {
        LimitedFileDialog *dialog = createLimitedDialog(page, playground);
        dialog->resize(720, 440);
        dialog->show();
        Gallery::settle(400); // the folder is read in the background
        Gallery::saveShot(dialog, dir, QStringLiteral("filedialog-limited"));
        // A typed way out: the accept button goes grey and Return does nothing.
        dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
            ->setText(QStringLiteral("outside-link/secret.txt"));
        Gallery::saveShot(dialog, dir, QStringLiteral("filedialog-limited-escape"));
        delete dialog;
    }
    {
        FramelessFileDialog dialog(page, QStringLiteral("Open a text file"), playground->path("root"),
                                   QStringLiteral("Text files (*.txt);;Everything (*)"));
        dialog.show();
        Gallery::settle(400);
        Gallery::saveShot(&dialog, dir, QStringLiteral("filedialog-frameless-open"));
    }
    // A run of the save function, answered as a user would; the page shows what it returned.
    whenModal<FramelessFileDialog>([dir](FramelessFileDialog *dialog) {
        Gallery::settle(400);
        Gallery::saveShot(dialog, dir, QStringLiteral("filedialog-frameless-save"));
        typeAndAccept(dialog->findChild<QFileDialog *>(), QStringLiteral("report-copy.txt"));
    });
    if (auto *button = page->findChild<QPushButton *>(QStringLiteral("FramelessFileDialog::getSaveFileName")))
        button->click();
    whenModal<LimitedFileDialog>(
        [](LimitedFileDialog *dialog) { typeAndAccept(dialog, QStringLiteral("sub/plan.txt")); });
    if (auto *button = page->findChild<QPushButton *>(QStringLiteral("LimitedFileDialog confined to root")))
        button->click();
    Gallery::saveShot(page, dir, QStringLiteral("filedialog-answered"));
}

const Gallery::Registration registration({QStringLiteral("filedialog"), QStringLiteral("File dialogs"), 80,
                                          &createPage, &shots});

} // namespace
