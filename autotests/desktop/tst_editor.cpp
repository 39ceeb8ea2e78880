// SPDX-License-Identifier: MIT
// The editor example (examples/editor) as its user meets it on a real
// desktop: Xvfb with openbox, and weston, started by run-on-server.sh. Menus,
// title drags and border drags, opening and saving through the confined
// dialogs, the unsaved-changes box and the window's name, all through a real
// pointer and keyboard (xdotool). On Wayland the client does not know where
// its window is: places come from the compositor's picture of its output.

#include "desktoptest.h"

#include "editorwindow.h"

#include "framelessmessagebox.h"
#include "limitedfiledialog.h"
#include "titlebar.h"
#include "toolbutton.h"

#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <functional>
#include <memory>

using HX::Widgets::FramelessMessageBox;
using HX::Widgets::TitleBar;

namespace {

// The editor's page is painted in a colour nothing else on the output has,
// so that the compositor's picture shows where the window is.
const QRgb marker = qRgb(255, 0, 255);

bool onWayland()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Acts on the next modal dialog of class T once it is shown and active, from
// inside the event loop that runs it; the dialog is ended with Rejected after
// ten seconds if the action left it open, so that a failing test fails
// instead of waiting in exec(). Returns a flag set once the action ran.
template<typename T>
std::shared_ptr<bool> whenModal(std::function<void(T *)> act)
{
    auto ran = std::make_shared<bool>(false);
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act, ran] {
        T *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || !dialog->isActiveWindow())
            return;
        timer->stop();
        timer->deleteLater();
        QPointer<QDialog> guard(dialog);
        QTimer::singleShot(10000, [guard] {
            if (guard && guard->isVisible())
                guard->reject();
        });
        act(dialog);
        *ran = true;
    });
    timer->start();
    return ran;
}

// The middle of \a child of the top-level \a window where the X server has
// it: Qt's own record of a dialog's first place can lag behind the server.
QPoint onServer(QWidget *window, QWidget *child)
{
    return Desktop::serverGeometry(window).topLeft() + child->mapTo(window, child->rect().center());
}

// Closes the file-name completer's list where it came up, with Escape, as a
// user who has typed the whole name does before Return. Return pressed into
// the open list ends the dialog under the list's keyboard grab, and Qt then
// leaves the parent window without an active window though it has the X
// focus (seen with Qt's own QMainWindow and QFileDialog under openbox).
void closeCompletion()
{
    // Under weston, Qt 6.4's Wayland client now and then aborts when Escape
    // hides the list (an assertion in wl_proxy_unref from
    // QWaylandWindow::reset, 1 run in 8); the X11 fault above is not seen
    // there, and the list goes with the dialog.
    if (onWayland())
        return;
    if (QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 1000)) {
        QVERIFY(Desktop::key(QStringLiteral("Escape")));
        DESKTOP_TRY_VERIFY(!QApplication::activePopupWidget());
    }
}

} // namespace

class tst_Editor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void barsAndMenusLieBelowTheTitleBar();
    void titleDragMovesTheWindow();
    void borderDragResizesTheWindow();
    void openAndSaveStayInsideTheRoot();
    void saveAsRefusesAPlaceOutsideTheRoot();
    void closingAskedAboutUnsavedChanges();
    void desktopSeesTheDocumentsName();

private:
    // Where the window is, on the display the pointer lives on.
    QPoint origin() const;
    // The middle of \a widget (or \a local in it), on the pointer's display.
    QPoint where(const QWidget *widget, const QPoint &local) const;
    QPoint where(const QWidget *widget) const { return where(widget, widget->rect().center()); }

    std::unique_ptr<QTemporaryDir> home;
    std::unique_ptr<EditorWindow> window;
};

void tst_Editor::initTestCase()
{
    if (qEnvironmentVariableIsSet("HX_DESKTOP_MISSING"))
        QSKIP(qPrintable(QStringLiteral("not installed: ") + qEnvironmentVariable("HX_DESKTOP_MISSING")));
    QVERIFY(QGuiApplication::platformName() == QLatin1String("xcb") || onWayland());
    QApplication::setApplicationDisplayName(QStringLiteral("HX Editor"));
}

void tst_Editor::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    window = std::make_unique<EditorWindow>(home->path());
    QWidget *page = window->editor()->viewport();
    QPalette palette = page->palette();
    palette.setColor(QPalette::Base, QColor(marker));
    page->setPalette(palette);
    window->resize(760, 520);
    if (!onWayland())
        window->move(150, 120);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    DESKTOP_TRY_VERIFY(window->isActiveWindow());
    if (onWayland())
        DESKTOP_TRY_VERIFY(!Desktop::boxOf(Desktop::outputShot(), marker).isNull());
    else
        DESKTOP_TRY_VERIFY(!Desktop::serverGeometry(window.get()).isNull());
}

void tst_Editor::cleanup()
{
    // Nothing asks about a document the test left changed.
    if (window)
        window->editor()->document()->setModified(false);
    window.reset();
    home.reset();
}

QPoint tst_Editor::origin() const
{
    if (!onWayland())
        return Desktop::serverGeometry(window.get()).topLeft();
    const QWidget *page = window->editor()->viewport();
    const QRect onOutput = Desktop::boxOf(Desktop::outputShot(), marker);
    return onOutput.topLeft() - page->mapTo(window.get(), QPoint(0, 0));
}

QPoint tst_Editor::where(const QWidget *widget, const QPoint &local) const
{
    return origin() + widget->mapTo(window.get(), local);
}

void tst_Editor::barsAndMenusLieBelowTheTitleBar()
{
    // As under a native frame: the title bar is the window's top edge, the
    // menu bar, tool bars, dock and status bar come below it.
    TitleBar *bar = window->getTitleBar();
    auto top = [&](const QWidget *w) { return w->mapTo(window.get(), QPoint(0, 0)).y(); };
    auto bottom = [&](const QWidget *w) { return w->mapTo(window.get(), QPoint(0, w->height())).y(); };
    QVERIFY(bar->isVisible());
    QCOMPARE(top(bar), 0);
    QVERIFY2(bottom(bar) <= top(window->menuBar()),
             qPrintable(QStringLiteral("title bar ends at %1, the menu bar starts at %2")
                            .arg(bottom(bar))
                            .arg(top(window->menuBar()))));
    QVERIFY(bottom(window->menuBar()) <= top(window->fileToolBar()));
    QVERIFY(bottom(bar) <= top(window->formatToolBar()));
    auto *dock = window->findChild<QDockWidget *>(QStringLiteral("recentDock"));
    QVERIFY(dock);
    QVERIFY(bottom(bar) <= top(dock));
    QVERIFY(bottom(window->editor()) <= top(window->statusBar()));
    QCOMPARE(bottom(window->statusBar()), window->height());

    // A click on the menu's title opens it right below that title.
    QMenuBar *menus = window->menuBar();
    const QRect title = menus->actionGeometry(window->fileMenu()->menuAction());
    QVERIFY(Desktop::click(where(menus, title.center())));
    DESKTOP_TRY_VERIFY(window->fileMenu()->isVisible());
    QCOMPARE(QApplication::activePopupWidget(), window->fileMenu());
    const QPoint below = menus->mapToGlobal(title.bottomLeft());
    QVERIFY2(qAbs(window->fileMenu()->geometry().top() - below.y()) <= 2,
             qPrintable(QStringLiteral("menu at %1, its title ends at %2")
                            .arg(window->fileMenu()->geometry().top())
                            .arg(below.y())));
    if (!onWayland()) {
        // Where the X server put it, too.
        const QRect popup = Desktop::serverGeometry(window->fileMenu());
        QVERIFY(qAbs(popup.top() - where(menus, title.bottomLeft()).y()) <= 2);
    }
    QVERIFY(Desktop::key(QStringLiteral("Escape")));
    DESKTOP_TRY_VERIFY(!window->fileMenu()->isVisible());
    QVERIFY(window->isVisible());
}

void tst_Editor::titleDragMovesTheWindow()
{
    // The window follows a drag of its title.
    const QPoint before = origin();
    QLabel *title = window->getTitleBar()->titleLabel();
    const QPoint delta(120, 70);
    QVERIFY(!Desktop::drag(where(title), delta).isNull());
    DESKTOP_TRY_COMPARE(origin(), before + delta);
    QCOMPARE(window->size(), QSize(760, 520));
}

void tst_Editor::borderDragResizesTheWindow()
{
    // The right edge, over the format tool bar: the window grows by the
    // drag.
    const QPoint delta(80, 0);
    QVERIFY(!Desktop::drag(where(window.get(), QPoint(window->width() - 2, 260)), delta).isNull());
    DESKTOP_TRY_COMPARE(window->width(), 760 + delta.x());
    QCOMPARE(window->height(), 520);
}

void tst_Editor::openAndSaveStayInsideTheRoot()
{
    const QString notes = home->filePath(QStringLiteral("notes.txt"));
    QVERIFY(writeFile(notes, "first line\n"));

    // Ctrl+O opens the confined dialog at the root; the typed name opens.
    auto typed = whenModal<QFileDialog>([](QFileDialog *dialog) {
        QVERIFY(dialog->inherits("HX::Widgets::LimitedFileDialog"));
        QVERIFY(Desktop::type(QStringLiteral("notes.txt")));
        closeCompletion();
        QVERIFY(Desktop::key(QStringLiteral("Return")));
    });
    QVERIFY(Desktop::key(QStringLiteral("ctrl+o")));
    DESKTOP_TRY_VERIFY(*typed && !QApplication::activeModalWidget());
    QCOMPARE(window->currentFile(), notes);
    QCOMPARE(window->editor()->toPlainText(), QStringLiteral("first line\n"));

    // Typed into the page and saved in place with Ctrl+S.
    DESKTOP_TRY_VERIFY(window->isActiveWindow());
    QVERIFY(Desktop::click(where(window->editor()->viewport(), QPoint(200, 100))));
    DESKTOP_TRY_VERIFY(window->editor()->hasFocus());
    QVERIFY(Desktop::key(QStringLiteral("ctrl+End")));
    QVERIFY(Desktop::type(QStringLiteral("second line")));
    DESKTOP_TRY_VERIFY(window->editor()->document()->isModified());
    QVERIFY(Desktop::key(QStringLiteral("ctrl+s")));
    DESKTOP_TRY_COMPARE(readFile(notes), QByteArray("first line\nsecond line"));
    QVERIFY(!window->editor()->document()->isModified());
}

void tst_Editor::saveAsRefusesAPlaceOutsideTheRoot()
{
    // The root is a folder inside the temporary home; its parent is outside.
    const QString root = home->filePath(QStringLiteral("documents"));
    QVERIFY(QDir().mkpath(root));
    window = std::make_unique<EditorWindow>(root);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    DESKTOP_TRY_VERIFY(window->isActiveWindow());
    window->editor()->setPlainText(QStringLiteral("kept inside"));

    auto typed = whenModal<QFileDialog>([](QFileDialog *dialog) {
        QLineEdit *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // A name that leads out is not taken ...
        QVERIFY(Desktop::type(QStringLiteral("../outside.txt")));
        closeCompletion();
        QVERIFY(Desktop::key(QStringLiteral("Return")));
        QTest::qWait(300);
        QVERIFY(dialog->isVisible());
        // ... one inside is.
        QVERIFY(Desktop::key(QStringLiteral("ctrl+a")));
        QVERIFY(Desktop::type(QStringLiteral("inside.txt")));
        closeCompletion();
        QVERIFY(Desktop::key(QStringLiteral("Return")));
    });
    QMetaObject::invokeMethod(window.get(), "saveAs", Qt::QueuedConnection);
    DESKTOP_TRY_VERIFY(*typed && !QApplication::activeModalWidget());
    QVERIFY(!QFile::exists(home->filePath(QStringLiteral("outside.txt"))));
    QCOMPARE(readFile(root + QStringLiteral("/inside.txt")), QByteArray("kept inside"));
}

void tst_Editor::closingAskedAboutUnsavedChanges()
{
    window->editor()->setPlainText(QStringLiteral("unsaved"));
    window->editor()->document()->setModified(true);
    QAbstractButton *close = window->getTitleBar()->titleButton(TitleBar::CloseButton);

    // Cancel keeps the window and its text.
    auto cancelled = whenModal<FramelessMessageBox>([](FramelessMessageBox *box) {
        QAbstractButton *cancel = box->button(QMessageBox::Cancel);
        QVERIFY(cancel);
        if (onWayland()) // the box's place is unknown to the client: its escape button
            QVERIFY(Desktop::key(QStringLiteral("Escape")));
        else
            QVERIFY(Desktop::click(onServer(box, cancel)));
    });
    QVERIFY(Desktop::click(where(close)));
    DESKTOP_TRY_VERIFY(*cancelled && !QApplication::activeModalWidget());
    QVERIFY(window->isVisible());
    QCOMPARE(window->editor()->toPlainText(), QStringLiteral("unsaved"));

    // Discard closes it.
    auto discarded = whenModal<FramelessMessageBox>([](FramelessMessageBox *box) {
        QAbstractButton *discard = box->button(QMessageBox::Discard);
        QVERIFY(discard);
        if (onWayland()) {
            // The focus on the button and Space, as a keyboard user presses it.
            discard->setFocus();
            QVERIFY(Desktop::key(QStringLiteral("space")));
        } else {
            QVERIFY(Desktop::click(onServer(box, discard)));
        }
    });
    DESKTOP_TRY_VERIFY(window->isActiveWindow());
    QVERIFY(Desktop::click(where(close)));
    DESKTOP_TRY_VERIFY(*discarded && !window->isVisible());
}

void tst_Editor::desktopSeesTheDocumentsName()
{
    const QString notes = home->filePath(QStringLiteral("notes.txt"));
    QVERIFY(writeFile(notes, "text"));
    QVERIFY(window->loadFile(notes));
    const QString expected = QStringLiteral("notes.txt - HX Editor");
    QCOMPARE(window->getTitleBar()->titleLabel()->text(), expected);
    DESKTOP_TRY_COMPARE(window->windowHandle()->title().startsWith(expected), true);
    if (!onWayland()) {
        // What a task bar and Alt+Tab list.
        DESKTOP_TRY_VERIFY(Desktop::serverProperty(window.get(), QStringLiteral("_NET_WM_NAME"))
                               .contains(QStringLiteral("\"") + expected));
    }
    // Typing marks it modified, in the title bar and on the desktop.
    window->editor()->textCursor().insertText(QStringLiteral("!"));
    QCOMPARE(window->getTitleBar()->titleLabel()->text(), QStringLiteral("notes.txt* - HX Editor"));
    DESKTOP_TRY_VERIFY(window->windowHandle()->title().startsWith(QStringLiteral("notes.txt* - HX Editor")));
}

QTEST_MAIN(tst_Editor)
#include "tst_editor.moc"
