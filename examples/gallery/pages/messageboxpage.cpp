// SPDX-License-Identifier: MIT
// Message box: every static function, a box with all optional parts and one
// with custom buttons; the answer of each run is shown on the page.
#include "gallery.h"

#include <HXWidgets/framelessmessagebox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

using namespace HX::Widgets;

namespace {

QString buttonName(QMessageBox::StandardButton button)
{
    // valueToKey() returns null for a value without a key, and the number is shown instead.
    // QMessageBox::Yes comes out as "Yes", and a box left without a standard answer as "NoButton".
    const char *key = QMetaEnum::fromType<QMessageBox::StandardButtons>().valueToKey(button);
    return key ? QString::fromLatin1(key) : QString::number(button);
}

const QString kDetails = QStringLiteral("loading /home/user/report.dat\n"
                                        "  header ok (version 3)\n"
                                        "  block 17: checksum mismatch (expected 0x3fa2, found 0x0000)\n"
                                        "  block 18: skipped\n"
                                        "gave up after 2 errors");

// The richest box: icon, informative text, check box and details.
FramelessMessageBox *createFullBox(QWidget *parent)
{
    // NoButton leaves the button row empty, so that the box ends up with the two buttons added
    // below. The caller owns the box and deletes it.
    auto *box = new FramelessMessageBox(QMessageBox::Warning, QStringLiteral("Import report"),
                                        QStringLiteral("The report could not be read completely."),
                                        QMessageBox::NoButton, parent);
    box->setInformativeText(QStringLiteral("Two blocks are damaged. Import the readable part anyway?"));
    box->setCheckBox(new QCheckBox(QStringLiteral("Do not ask again")));
    box->setDetailedText(kDetails);
    box->addButton(QMessageBox::Yes);
    box->addButton(QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    return box;
}

FramelessMessageBox *createCustomBox(QWidget *parent)
{
    auto *box = new FramelessMessageBox(QMessageBox::Question, QStringLiteral("Unsaved changes"),
                                        QStringLiteral("\"notes.txt\" has unsaved changes."), QMessageBox::NoButton,
                                        parent);
    // These buttons have a text and a role but no standard value, so standardButton() cannot tell
    // them apart. That is why the run in createPage() reports the text of the clicked one.
    box->addButton(QStringLiteral("Save as..."), QMessageBox::AcceptRole);
    box->addButton(QStringLiteral("Throw away"), QMessageBox::DestructiveRole);
    box->addButton(QStringLiteral("Keep editing"), QMessageBox::RejectRole);
    return box;
}

QWidget *createPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(
        new QLabel(QStringLiteral("Each button opens a FramelessMessageBox; the answer appears below."), page));

    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    auto *result = new QLabel(QStringLiteral("No box shown yet."), page);
    result->setObjectName(QStringLiteral("messageBoxResult"));
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);

    int slot = 0;
    // This lambda captures by reference, which works because it is called only while createPage()
    // runs. The inner one is called on later clicks and therefore copies the label pointer, the
    // caption and the function.
    auto addRun = [&](const QString &caption, std::function<QString()> run) {
        auto *button = new QPushButton(caption, page);
        // Fills rows of three from left to right: slot 4 lands in row 1, column 1, and the nine
        // runs below make three full rows.
        grid->addWidget(button, slot / 3, slot % 3);
        ++slot;
        // run() blocks until its box is answered, and the label changes after that. Passing both
        // strings to one arg() call replaces them in a single pass, so a percent sign in the
        // caption or the answer is not taken for a placeholder.
        QObject::connect(button, &QPushButton::clicked, result,
                         [result, caption, run] { result->setText(QStringLiteral("%1 → %2").arg(caption, run())); });
    };

    addRun(QStringLiteral("question()"), [page] {
        return buttonName(FramelessMessageBox::question(page, QStringLiteral("Delete file"),
                                                        QStringLiteral("Delete \"draft.txt\" for good?"),
                                                        QMessageBox::Yes | QMessageBox::No));
    });
    addRun(QStringLiteral("warning()"), [page] {
        return buttonName(FramelessMessageBox::warning(
            page, QStringLiteral("Close document"), QStringLiteral("Save the changes before closing?"),
            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel));
    });
    addRun(QStringLiteral("critical()"), [page] {
        return buttonName(FramelessMessageBox::critical(page, QStringLiteral("Disk full"),
                                                        QStringLiteral("The file could not be written."),
                                                        QMessageBox::Retry | QMessageBox::Abort));
    });
    addRun(QStringLiteral("information()"), [page] {
        return buttonName(FramelessMessageBox::information(page, QStringLiteral("Export"),
                                                           QStringLiteral("42 pages were exported.")));
    });
    addRun(QStringLiteral("question(), styled, no close button"), [page] {
        return buttonName(FramelessMessageBox::question(
            page, QStringLiteral("Apply to all"), QStringLiteral("Replace every occurrence?"), "isGalleryBox", true,
            QMessageBox::Yes | QMessageBox::YesToAll, QMessageBox::Yes, false));
    });
    addRun(QStringLiteral("about()"), [page] {
        FramelessMessageBox::about(page, QStringLiteral("About the gallery"),
                                   QStringLiteral("<b>hxgallery</b><br>Every widget of hxwidgets, live."));
        // about() and aboutQt() return nothing, so a fixed word stands for the answer.
        return QStringLiteral("closed");
    });
    addRun(QStringLiteral("aboutQt()"), [page] {
        FramelessMessageBox::aboutQt(page);
        return QStringLiteral("closed");
    });
    addRun(QStringLiteral("informative text, check box, details"), [page] {
        FramelessMessageBox *box = createFullBox(page);
        box->exec();
        // The clicked button and the check box are read before the box is deleted, since they
        // belong to it.
        const QString answer = QStringLiteral("%1, check box %2")
                                   .arg(buttonName(box->standardButton(box->clickedButton())),
                                        box->checkBox()->isChecked() ? QStringLiteral("ticked")
                                                                     : QStringLiteral("not ticked"));
        delete box;
        return answer;
    });
    addRun(QStringLiteral("custom buttons"), [page] {
        FramelessMessageBox *box = createCustomBox(page);
        const int code = box->exec();
        // clickedButton() may be null when the box was closed without a button, and the text is
        // then empty. The button text goes in last, so that a percent sign in it cannot be taken
        // for a placeholder.
        const QString answer = QStringLiteral("exec() = %1, \"%2\"")
                                   .arg(code)
                                   .arg(box->clickedButton() ? box->clickedButton()->text() : QString());
        delete box;
        return answer;
    });

    layout->addSpacing(12);
    layout->addWidget(result);
    layout->addStretch();
    return page;
}

// Answers the next message box the way a user would, by clicking the button
// with \a caption.
// With a \a shotName, the box is rendered to \a dir first.
void answerNextBox(const QString &caption, const QString &dir = QString(), const QString &shotName = QString())
{
    // Call this before the box opens, because exec() blocks its caller; the timer then fires
    // inside the box's own event loop. It has no parent and checks every 20 ms until a box turns
    // up, so a call with no box to follow would answer some later one.
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, caption, dir, shotName] {
        // The cast gives null for no modal widget as well as for one of another type, and the
        // timer just tries again at the next tick.
        auto *box = qobject_cast<FramelessMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // The timer stops before the picture and the click, as either may process events and let
        // another tick in. deleteLater() is needed because this code runs inside the timer's own
        // signal.
        timer->stop();
        timer->deleteLater();
        if (!shotName.isEmpty())
            Gallery::saveShot(box, dir, shotName);
        for (QAbstractButton *button : box->buttons()) {
            // Button texts may carry a mnemonic mark, so "&Discard" has to match "Discard". text()
            // returns a copy, and the button keeps its mark. If no caption matches, nothing is
            // clicked and the box stays open, as the timer has already stopped.
            if (button->text().remove(QLatin1Char('&')) == caption)
                button->click();
        }
    });
    timer->start();
}

void shots(QWidget *page, const QString &dir)
{
    // The page after a run: the answer is shown below the buttons.
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        // The button is found by the caption given to addRun(), so the two strings have to stay
        // the same.
        if (button->text() == QLatin1String("warning()")) {
            // The answer is arranged first because click() does not return until the box has
            // closed. By then the page reads "warning() → Discard", and the picture shows it.
            answerNextBox(QStringLiteral("Discard"));
            button->click();
            Gallery::saveShot(page, dir, QStringLiteral("messagebox-answered"));
        }
    }
    // This call blocks as well, so the picture is taken by the timer while the box is up.
    answerNextBox(QStringLiteral("OK"), dir, QStringLiteral("messagebox-aboutqt"));
    FramelessMessageBox::aboutQt(page);
    {
        // This box and the ones below are never run with exec(), so they need no answer and can be
        // rendered and deleted in turn.
        FramelessMessageBox *box = createFullBox(page);
        Gallery::saveShot(box, dir, QStringLiteral("messagebox-full"));
        // A click on the details button shows them, as the user would.
        for (QAbstractButton *button : box->buttons()) {
            // Yes and No have roles of their own, so the action role singles out the details
            // button. The same box is rendered twice, first closed and then with its details open.
            if (box->buttonRole(button) == QMessageBox::ActionRole)
                button->click();
        }
        Gallery::saveShot(box, dir, QStringLiteral("messagebox-details"));
        delete box;
    }
    {
        // Built by hand because the static question() would block and need an answer.
        auto *box = new FramelessMessageBox(QMessageBox::Question, QStringLiteral("Delete file"),
                                            QStringLiteral("Delete \"draft.txt\" for good?"), QMessageBox::NoButton,
                                            page);
        box->addButton(QMessageBox::Yes);
        box->addButton(QMessageBox::No);
        Gallery::saveShot(box, dir, QStringLiteral("messagebox-question"));
        delete box;
    }
    {
        FramelessMessageBox *box = createCustomBox(page);
        Gallery::saveShot(box, dir, QStringLiteral("messagebox-custom"));
        delete box;
    }
}

// Hands the gallery the page's two functions at start-up; neither is visible outside this file.
const Gallery::Registration registration({QStringLiteral("messagebox"), QStringLiteral("Message box"), 30,
                                          &createPage, &shots});

} // namespace
