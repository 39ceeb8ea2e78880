// SPDX-License-Identifier: MIT
// Desktop: what the platform reports (its name, whether a compositor blends
// translucent windows, the screens with their geometry and pixel ratios), and
// a frameless window and dialog to try moving, resizing and maximising with
// the window manager of the session.
#include "gallery.h"

#include "platform_p.h"

#include <HXWidgets/framelessdialog.h>
#include <HXWidgets/framelesswindow.h>
#include <HXWidgets/titlebar.h>

#include <QEvent>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

using namespace HX::Widgets;

namespace {

// Shows a page of facts about the session and opens frameless windows that report on themselves.
// Small text functions query Qt and Platform afresh on each call, so createPage can use them for
// the first labels and again from change signals. makeWindow and makeDialog each build a test
// window with a WindowReport inside, an event filter that rewrites its own text when the window
// changes. They are shared by the page's buttons and by shots, and the caller decides how the
// result is freed.
QString rectText(const QRect &r)
{
    // The size comes before the position: QRect(1920, 0, 2560, 1440) reads "2560 x 1440 at (1920,
    // 0)".
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

QString screensText()
{
    QStringList lines;
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (QScreen *screen : screens) {
        // lines holds the screens already described, so a nameless first screen becomes "Screen 1"
        // and a nameless third one "Screen 3".
        const QString name = screen->name().isEmpty() ? QStringLiteral("Screen %1").arg(lines.size() + 1)
                                                      : screen->name();
        // The four-string arg() fills %1 to %4 together; each later arg() takes the lowest number
        // left, so the ratio, logical and physical values must stay in this order. The name is
        // escaped because the label reads this text as HTML.
        lines << QStringLiteral("<b>%1</b>%2: %3, available %4, device pixel ratio %5, %6 dpi logical, %7 physical")
                     .arg(name.toHtmlEscaped(),
                          screen == QGuiApplication::primaryScreen() ? QStringLiteral(" (primary)") : QString(),
                          rectText(screen->geometry()), rectText(screen->availableGeometry()))
                     .arg(screen->devicePixelRatio())
                     .arg(qRound(screen->logicalDotsPerInch()))
                     .arg(qRound(screen->physicalDotsPerInch()));
    }
    return lines.isEmpty() ? QStringLiteral("none") : lines.join(QStringLiteral("<br>"));
}

QString compositorText()
{
    const Platform *platform = Platform::instance();
    // There may be no Platform object; its absence is reported as "unknown" rather than as "no".
    if (!platform)
        return QStringLiteral("unknown");
    return platform->isCompositing()
               ? QStringLiteral("yes: translucent windows are blended, frameless dialogs show their soft shadow")
               : QStringLiteral("no: frameless dialogs draw a solid border instead of the shadow");
}

// The desktop as the session names it, and the window manager or
// compositor that runs it.
QString desktopText()
{
    // Parts are gathered independently, so either can be absent. With the variable set to "Foo" on
    // xcb under a manager called "Bar", the result is "Foo (XDG_CURRENT_DESKTOP), X11 window
    // manager Bar"; on platforms other than xcb and wayland just the first part can appear.
    QStringList parts;
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    if (!desktop.isEmpty())
        parts << QStringLiteral("%1 (XDG_CURRENT_DESKTOP)").arg(desktop);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const Platform *platform = Platform::instance();
        const QString manager = platform ? platform->windowManagerName() : QString();
        parts << (manager.isEmpty() ? QStringLiteral("no X11 window manager names itself")
                                    : QStringLiteral("X11 window manager %1").arg(manager));
    } else if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // "wayland-0" is the name Wayland clients fall back to when the variable is unset.
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
        parts << QStringLiteral("a Wayland compositor on %1").arg(display);
    }
    return parts.isEmpty() ? QStringLiteral("not named") : parts.join(QStringLiteral(", "));
}

// Tells what the window it sits in is doing, whoever changed it: its state,
// its size and the screen it is on.
class WindowReport : public QLabel
{
public:
    explicit WindowReport(const QString &hint, QWidget *parent = nullptr)
        : QLabel(parent)
        , m_hint(hint)
    {
        setObjectName(QStringLiteral("galleryDesktopWindowReport"));
        setAlignment(Qt::AlignCenter);
        setWordWrap(true);
    }

    // Call this once the window has its title and size, as the refresh here writes the first text
    // before any event arrives. The window is held as a plain pointer and must stay alive while
    // the report can refresh; both callers place the report inside the window it watches.
    void watch(QWidget *window)
    {
        m_window = window;
        window->installEventFilter(this);
        refresh();
    }

    // Observes without consuming: whatever the event, the result comes from the base class, so the
    // window still handles its own moves and resizes.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::WindowStateChange:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            if (watched == m_window) {
                // The native handle does not exist until the window is created on the platform,
                // which can be after watch(). The connection is therefore made on the first
                // watched event that finds a handle, and the flag stops later events from adding
                // duplicates.
                if (QWindow *handle = m_window->windowHandle(); handle && !m_screenWatched) {
                    m_screenWatched = true;
                    connect(handle, &QWindow::screenChanged, this, [this] { refresh(); });
                }
                refresh();
            }
            break;
        default:
            break;
        }
        return QLabel::eventFilter(watched, event);
    }

private:
    void refresh()
    {
        if (!m_window)
            return;
        // The order decides when states overlap: a window minimised while maximised carries both
        // flags and reads "maximised".
        const QString state = m_window->isMaximized()    ? QStringLiteral("maximised")
                              : m_window->isFullScreen() ? QStringLiteral("full screen")
                              : m_window->isMinimized()  ? QStringLiteral("minimised")
                                                         : QStringLiteral("normal");
        // Without a native handle the widget's own screen is used, so the first refresh can
        // already name one.
        const QScreen *screen = m_window->windowHandle() ? m_window->windowHandle()->screen() : m_window->screen();
        // The arg() calls bind to the literal before the hint is joined on, so a percent sign in
        // the hint is never taken for a placeholder.
        setText(m_hint
                + QStringLiteral("\n\nState: %1. Size: %2 x %3. Screen: %4.")
                      .arg(state)
                      .arg(m_window->width())
                      .arg(m_window->height())
                      .arg(!screen                    ? QStringLiteral("none")
                           : screen->name().isEmpty() ? QStringLiteral("unnamed")
                                                      : screen->name()));
    }

    QString m_hint;
    QWidget *m_window = nullptr;
    bool m_screenWatched = false;
};

// Returns a window without a parent, which the caller must free: the button sets WA_DeleteOnClose,
// shots deletes it.
FramelessWindow *makeWindow()
{
    auto *window = new FramelessWindow;
    window->setObjectName(QStringLiteral("galleryDesktopWindow"));
    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    auto *report = new WindowReport(
        QStringLiteral("Drag the title or any free part to move it. Double-click the title,\n"
                       "use its buttons or the desktop's keys (Super+Up) to maximise and restore."),
        body);
    layout->addWidget(report, 1);
    auto *edit = new QLineEdit(body);
    edit->setPlaceholderText(QStringLiteral("Click here and type: the window takes the keyboard"));
    layout->addWidget(edit);
    window->setCentralWidget(body);
    window->setWindowTitle(QStringLiteral("Frameless window"));
    Gallery::giveGlyphs(window->getTitleBar());
    window->resize(520, 320);
    // Watching comes after resize(), so the first text is based on the requested size and not on a
    // default one.
    report->watch(window);
    return window;
}

FramelessDialog *makeDialog(QWidget *parent)
{
    auto *dialog = new FramelessDialog(parent);
    dialog->setObjectName(QStringLiteral("galleryDesktopDialog"));
    dialog->setWindowTitle(QStringLiteral("Frameless dialog"));
    Gallery::giveGlyphs(dialog->findChild<TitleBar *>());
    dialog->setMaxButtonVisible(true);
    dialog->setDialogResizable(true);
    // Not modal, so the gallery stays usable while the dialog is open.
    dialog->setModal(false);
    auto *layout = new QVBoxLayout;
    // The dialog's content area has no margins of its own.
    layout->setContentsMargins(16, 12, 16, 12);
    // The report and the line edit start without a parent; they get one when the filled layout is
    // installed on the dialog below.
    auto *report = new WindowReport(QStringLiteral("Drag the title to move it, a border to resize it.\n"
                                                   "Maximise and restore with its buttons or the desktop's keys."));
    layout->addWidget(report, 1);
    auto *edit = new QLineEdit;
    edit->setPlaceholderText(QStringLiteral("Click here and type"));
    layout->addWidget(edit);
    dialog->setLayout(layout);
    dialog->resize(460, 300);
    report->watch(dialog);
    return dialog;
}

QWidget *createPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    auto *intro = new QLabel(
        QStringLiteral("Frameless windows hand a drag on their title or border to the platform where it offers one\n"
                       "(X11 window managers, Wayland compositors), so snapping and tiling work; elsewhere they move "
                       "themselves."),
        page);
    layout->addWidget(intro);

    auto *form = new QFormLayout;
    auto *platform = new QLabel(QGuiApplication::platformName(), page);
    platform->setObjectName(QStringLiteral("galleryDesktopPlatform"));
    auto *desktop = new QLabel(desktopText(), page);
    desktop->setObjectName(QStringLiteral("galleryDesktopName"));
    auto *compositor = new QLabel(compositorText(), page);
    compositor->setObjectName(QStringLiteral("galleryDesktopCompositor"));
    auto *screens = new QLabel(screensText(), page);
    screens->setObjectName(QStringLiteral("galleryDesktopScreens"));
    // Set explicitly so that the bold and line-break tags from screensText() are always read as
    // markup.
    screens->setTextFormat(Qt::RichText);
    screens->setWordWrap(true);
    form->addRow(QStringLiteral("Platform:"), platform);
    form->addRow(QStringLiteral("Desktop:"), desktop);
    form->addRow(QStringLiteral("Compositor:"), compositor);
    form->addRow(QStringLiteral("Screens:"), screens);
    layout->addLayout(form);

    // The label is the context object, so the connection ends with it and the lambda cannot run on
    // a deleted label. Without a Platform there is nothing to connect, and the text stays as first
    // written.
    if (Platform *platform = Platform::instance())
        QObject::connect(platform, &Platform::compositingChanged, compositor,
                         [compositor] { compositor->setText(compositorText()); });
    // Rebuilds the whole list instead of patching one entry, so numbering and the primary mark
    // stay consistent. The application object outlives the page, hence the label as context in
    // each connection.
    auto refreshScreens = [screens] { screens->setText(screensText()); };
    QObject::connect(qApp, &QGuiApplication::screenAdded, screens, refreshScreens);
    QObject::connect(qApp, &QGuiApplication::screenRemoved, screens, refreshScreens);
    QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, screens, refreshScreens);

    auto *buttons = new QHBoxLayout;
    auto *openWindow = new QPushButton(QStringLiteral("Open a frameless window…"), page);
    auto *openDialog = new QPushButton(QStringLiteral("Open a frameless dialog…"), page);
    buttons->addWidget(openWindow);
    buttons->addWidget(openDialog);
    buttons->addStretch();
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->addStretch();

    QObject::connect(openWindow, &QPushButton::clicked, page, [] {
        FramelessWindow *window = makeWindow();
        // Each click makes a new window that nothing here keeps a pointer to, so closing must
        // delete it.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    });
    QObject::connect(openDialog, &QPushButton::clicked, page, [page] {
        // window() is asked at click time: while createPage runs, the page has no parent and would
        // name itself.
        FramelessDialog *dialog = makeDialog(page->window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    });
    return page;
}

void shots(QWidget *page, const QString &dir)
{
    FramelessWindow *window = makeWindow();
    Gallery::saveShot(window, dir, QStringLiteral("desktop-window"));
    // These windows never get WA_DeleteOnClose, so each is deleted by hand once its picture is
    // saved.
    delete window;
    FramelessDialog *dialog = makeDialog(page->window());
    Gallery::saveShot(dialog, dir, QStringLiteral("desktop-dialog"));
    delete dialog;
}

const Gallery::Registration registration({QStringLiteral("desktop"), QStringLiteral("Desktop"), 90, &createPage,
                                          &shots});

} // namespace
