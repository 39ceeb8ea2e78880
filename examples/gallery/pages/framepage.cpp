// SPDX-License-Identifier: MIT
// Frameless windows: the title bar, frameless dialogs with a shadow or a
// solid border, and the frameless main window.
#include "gallery.h"

#include <HXWidgets/framelessdialog.h>
#include <HXWidgets/framelesswindow.h>
#include <HXWidgets/titlebar.h>
#include <HXWidgets/toolbutton.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QIconEngine>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

using namespace HX::Widgets;

namespace {

// The library ships no glyphs for the window buttons: the application gives
// them. They are drawn whenever a button paints, in the colour the look in
// force asks for (Gallery::titleGlyphColour()), so that a theme switched
// while the gallery runs recolours every bar and extension button.
enum class Glyph { Logo, Minimise, Maximise, Restore, Close, Pin, Help };

// Draws around the origin in unscaled units, so the caller must first move the painter to the
// middle of the target. It changes the pen, brush, font and render hint and puts none of them
// back; GlyphEngine::paint() brackets the call with save() and restore() for that reason. The logo
// and the head of the pin have fixed colours, and the other strokes take the colour passed in.
void drawGlyph(QPainter *p, Glyph glyph, const QColor &colour)
{
    p->setRenderHint(QPainter::Antialiasing);
    const QPointF c(0, 0);
    p->setPen(QPen(colour, 1.2));
    switch (glyph) {
    case Glyph::Logo: {
        // Without a pen the tile gets no outline. It spans -8 to 8 on both axes, so the inset of 4
        // puts the white strokes at x = -4 and x = 4, joined by a bar at y = 0.
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(0x3d, 0x8e, 0xe5));
        const QRectF r(c.x() - 8, c.y() - 8, 16, 16);
        p->drawRoundedRect(r, 4, 4);
        p->setPen(QPen(Qt::white, 1.6));
        p->drawLine(QPointF(r.left() + 4, r.top() + 4), QPointF(r.left() + 4, r.bottom() - 4));
        p->drawLine(QPointF(r.left() + 4, c.y()), QPointF(r.right() - 4, c.y()));
        p->drawLine(QPointF(r.right() - 4, r.top() + 4), QPointF(r.right() - 4, r.bottom() - 4));
        break;
    }
    case Glyph::Minimise:
        // The half unit puts the stroke on the middle of a pixel row at scale 1: in a 30 by 20
        // button the centre is y = 10, so the line runs at 10.5 and stays sharp although
        // antialiasing is on.
        p->drawLine(QPointF(c.x() - 5, c.y() + 0.5), QPointF(c.x() + 5, c.y() + 0.5));
        break;
    case Glyph::Maximise:
        p->drawRect(QRectF(c.x() - 4.5, c.y() - 4.5, 9, 9));
        break;
    case Glyph::Restore:
        // The front square runs from (-4.5, -2.5) to (2.5, 4.5). The polyline is a second 7 by 7
        // square shifted two units right and up, without the part that the front one hides: it
        // starts on the front square's top edge and ends on its right edge.
        p->drawRect(QRectF(c.x() - 4.5, c.y() - 2.5, 7, 7));
        p->drawPolyline(QPolygonF({QPointF(c.x() - 2.5, c.y() - 2.5), QPointF(c.x() - 2.5, c.y() - 4.5),
                                   QPointF(c.x() + 4.5, c.y() - 4.5), QPointF(c.x() + 4.5, c.y() + 2.5),
                                   QPointF(c.x() + 2.5, c.y() + 2.5)}));
        break;
    case Glyph::Close:
        p->drawLine(QPointF(c.x() - 4.5, c.y() - 4.5), QPointF(c.x() + 4.5, c.y() + 4.5));
        p->drawLine(QPointF(c.x() + 4.5, c.y() - 4.5), QPointF(c.x() - 4.5, c.y() + 4.5));
        break;
    case Glyph::Pin: {
        // fillPath() ignores the pen, so the head has no outline. Its centre at -2.5 and radius of
        // 3.5 put its lowest point at y = 1, where the stem begins.
        QPainterPath head;
        head.addEllipse(QPointF(c.x(), c.y() - 2.5), 3.5, 3.5);
        p->fillPath(head, QColor(0xe6, 0x70, 0x07));
        p->drawLine(QPointF(c.x(), c.y() + 1), QPointF(c.x(), c.y() + 6));
        break;
    }
    case Glyph::Help:
        p->drawEllipse(c, 6, 6);
        // Only the family is kept from the painter's font; size and weight are fixed so that the
        // question mark fits the circle, whose bounding box is also the text rectangle.
        p->setFont(QFont(p->font().family(), 7, QFont::Bold));
        p->drawText(QRectF(c.x() - 6, c.y() - 6, 12, 12), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
}

// A glyph drawn for \a size, centred and scaled into whatever rectangle the
// button asks for (device pixels included). Every mode keeps the colours:
// the logo button is disabled by design.
class GlyphEngine : public QIconEngine
{
public:
    // Both sides of the size must be above zero, because paint() divides by them.
    GlyphEngine(Glyph glyph, const QSize &size)
        : m_glyph(glyph)
        , m_size(size)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        // The smaller ratio keeps the whole glyph inside the rectangle without distortion: a 30 by
        // 20 glyph in a 60 by 60 rectangle gets min(2, 3) = 2. Unlike actualSize(), this also
        // enlarges.
        const qreal scale = qMin(rect.width() / qreal(m_size.width()), rect.height() / qreal(m_size.height()));
        painter->save();
        // Moving comes before scaling so that the centre is taken in the rectangle's own
        // coordinates. The conversion to QRectF matters: for 30 by 20 at the origin it gives (15,
        // 10), while QRect::center() rounds to (14, 9) and would shift the glyph off its pixel
        // grid.
        painter->translate(QRectF(rect).center());
        painter->scale(scale, scale);
        drawGlyph(painter, m_glyph, Gallery::titleGlyphColour());
        painter->restore();
    }

    // Goes through paint(), so a pixmap and a directly painted icon show the same picture.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        // A new pixmap has undefined contents, and the glyph covers only part of it.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    // With a 30 by 20 glyph, a request for 100 by 100 gives 30 by 20, and one for 16 by 16 gives
    // 16 by 10.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // Like a pixmap of that size: never larger, smaller to fit.
        return m_size.boundedTo(size) == m_size ? m_size : m_size.scaled(size, Qt::KeepAspectRatio);
    }

    // QIcon calls this when a shared icon has to detach; the caller owns the new engine.
    QIconEngine *clone() const override { return new GlyphEngine(m_glyph, m_size); }

private:
    Glyph m_glyph;
    // The size at which one unit in drawGlyph() is one unit on the target. It only sets the scale
    // and clips nothing.
    QSize m_size;
};

// QIcon takes ownership of the engine. The size decides how large the glyph looks in a given
// space: in a 16 by 16 icon the default would shrink it to 16/30, about half, which is why the pin
// and help actions pass 16 by 16 and get scale 1.
QIcon glyphIcon(Glyph glyph, const QSize &size = QSize(30, 20))
{
    return QIcon(new GlyphEngine(glyph, size));
}

} // namespace

// Sets the maximise and the restore glyph together; which of the two buttons is on view is decided
// separately through setMaximized().
void Gallery::giveGlyphs(TitleBar *bar)
{
    bar->setTitleButtonIcon(TitleBar::LogoButton, glyphIcon(Glyph::Logo));
    bar->setTitleButtonIcon(TitleBar::MinimizeButton, glyphIcon(Glyph::Minimise));
    bar->setTitleButtonIcon(TitleBar::MaximizeButton, glyphIcon(Glyph::Maximise));
    bar->setTitleButtonIcon(TitleBar::RestoreButton, glyphIcon(Glyph::Restore));
    bar->setTitleButtonIcon(TitleBar::CloseButton, glyphIcon(Glyph::Close));
}

namespace {

// Watches every title bar as it appears. A dialog that the library builds
// itself (a file dialog from a static function, say) cannot be handed glyphs
// beforehand; without a style sheet the library draws the style's own, but
// under one a button with neither icon nor text shows nothing at all.
class LibraryDialogGlyphs : public QObject
{
public:
    using QObject::QObject;

    // Installed on the application object, this sees the events of every object in the main
    // thread, so the cheap type test comes first. The style sheet is checked at each show, so a
    // bar first shown without one is still served when it is shown again under one. The event is
    // passed on, not consumed.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && !qApp->styleSheet().isEmpty()) {
            if (auto *bar = qobject_cast<TitleBar *>(watched))
                fill(bar);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void fill(TitleBar *bar)
    {
        // The logo button is left out, so a bar without a logo stays that way.
        const std::pair<int, Glyph> missing[] = {{TitleBar::MinimizeButton, Glyph::Minimise},
                                                 {TitleBar::MaximizeButton, Glyph::Maximise},
                                                 {TitleBar::RestoreButton, Glyph::Restore},
                                                 {TitleBar::CloseButton, Glyph::Close}};
        for (const auto &[id, glyph] : missing) {
            const ToolButton *button = bar->titleButton(id);
            // A button that already has an icon or text is left alone, so glyphs set by the
            // application win and a second show of the same bar changes nothing.
            if (button && button->icon().isNull() && button->text().isEmpty())
                bar->setTitleButtonIcon(id, glyphIcon(glyph));
        }
    }
};

} // namespace

// Needs an existing QApplication, which becomes the watcher's parent. Later calls do nothing,
// since a second watcher would only repeat the work on every event.
void Gallery::giveGlyphsToLibraryDialogs()
{
    static LibraryDialogGlyphs *watcher = nullptr;
    if (watcher)
        return;
    watcher = new LibraryDialogGlyphs(qApp);
    qApp->installEventFilter(watcher);
}

namespace {

using Gallery::giveGlyphs;

// The dialog keeps the solid border for derived classes; this one takes it.
class SolidDialog : public FramelessDialog
{
public:
    explicit SolidDialog(QWidget *parent = nullptr)
        : FramelessDialog(parent)
    {
        setShadowBorder(false);
        giveGlyphs(m_titleBar);
        // Only the title bar's close button asks; OK and Cancel close at once.
        m_titleBar->appendCloseEvent([this] {
            // Escape in the message box counts as No, so the callback then returns false.
            return QMessageBox::question(this, QStringLiteral("Close"),
                                         QStringLiteral("Close this dialog without saving?"))
                   == QMessageBox::Yes;
        });
    }
};

// Neither shows the dialog nor sets WA_DeleteOnClose, so that the page can open it and shots() can
// delete it itself. makeSolidDialog() and makeWindow() follow the same rule.
FramelessDialog *makeShadowDialog(QWidget *parent)
{
    auto *dialog = new FramelessDialog(parent);
    dialog->setWindowTitle(QStringLiteral("Shadow border"));
    dialog->setWindowIcon(glyphIcon(Glyph::Logo));
    dialog->setTitleButtonIcon(TitleBar::CloseButton, glyphIcon(Glyph::Close));

    auto *form = new QFormLayout;
    form->setContentsMargins(20, 16, 20, 16);
    form->setSpacing(10);
    form->addRow(new QLabel(QStringLiteral("A frameless dialog on a translucent window:\n"
                                           "an opaque body in a ten-pixel soft shadow.\n"
                                           "Drag it by its title.")));
    auto *name = new QLineEdit(QStringLiteral("hxwidgets"));
    form->addRow(QStringLiteral("Name"), name);
    form->addRow(new QCheckBox(QStringLiteral("Remember my choice")));
    // The form and the widgets in its rows were made without a parent; they get one here.
    dialog->setLayout(form);
    dialog->resize(420, 260);
    return dialog;
}

FramelessDialog *makeSolidDialog(QWidget *parent)
{
    auto *dialog = new SolidDialog(parent);
    dialog->setWindowTitle(QStringLiteral("Solid border, resizable"));
    dialog->setWindowIcon(glyphIcon(Glyph::Logo));
    dialog->setMinButtonVisible(true);
    dialog->setMaxButtonVisible(true);
    dialog->setDialogResizable(true);
    dialog->setApplyButtonVisible(true);

    // The content goes into the holder widget, not into a layout on the dialog itself.
    QWidget *holder = dialog->getContentHolder();
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(20, 14, 20, 14);
    auto *status = new QLabel(QStringLiteral("Resize me by my borders. The pin and help buttons in the title\n"
                                             "bar come from actions; closing from the title bar asks first."),
                              holder);
    layout->addWidget(status);
    auto *notes = new QTextEdit(holder);
    notes->setPlainText(QStringLiteral("Notes…"));
    layout->addWidget(notes);

    // The dialog owns both actions, so they live as long as the title buttons made from them.
    auto *pin = new QAction(glyphIcon(Glyph::Pin, QSize(16, 16)), QStringLiteral("Pin"), dialog);
    pin->setToolTip(QStringLiteral("Pin"));
    auto *help = new QAction(glyphIcon(Glyph::Help, QSize(16, 16)), QStringLiteral("Help"), dialog);
    help->setToolTip(QStringLiteral("Help"));
    // The label is also the context object, so the connection ends with it and the lambda cannot
    // use a deleted label.
    QObject::connect(pin, &QAction::triggered, status, [status] { status->setText(QStringLiteral("Pinned.")); });
    QObject::connect(help, &QAction::triggered, status,
                     [status] { status->setText(QStringLiteral("Drag the title to move, the borders to resize.")); });
    dialog->appendExtendTitleButton(pin, QSize(24, 20), QSize(16, 16));
    dialog->appendExtendTitleButton(help, QSize(24, 20), QSize(16, 16));
    dialog->resize(480, 320);
    return dialog;
}

// The window has no parent, so whoever calls this must see to its deletion.
FramelessWindow *makeWindow()
{
    auto *window = new FramelessWindow;
    auto *central = new QWidget;
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(24, 20, 24, 20);
    auto *heading = new QLabel(QStringLiteral("A main window without the native frame"), central);
    heading->setProperty("isFrameHeading", true);
    layout->addWidget(heading);
    layout->addWidget(new QLabel(QStringLiteral("Drag it by any free part, resize it by its borders. Double-click\n"
                                                "the title or press F11 to maximise and restore; Escape closes it."),
                                 central));
    auto *editor = new QTextEdit(central);
    editor->setPlainText(QStringLiteral("The central widget sits below the title bar."));
    layout->addWidget(editor);
    window->setCentralWidget(central);
    // QMainWindow's own bars, used as they are: they sit below the title bar.
    QMenu *file = window->menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New"));
    file->addAction(QStringLiteral("&Open…"));
    file->addSeparator();
    // The only menu entry with an effect; it takes the ordinary close() path, so WA_DeleteOnClose
    // applies here too.
    file->addAction(QStringLiteral("&Close"), window, &QWidget::close);
    window->menuBar()->addMenu(QStringLiteral("&Edit"))->addAction(QStringLiteral("&Copy"));
    window->menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    QToolBar *tools = window->addToolBar(QStringLiteral("Tools"));
    tools->addAction(QStringLiteral("New"));
    tools->addAction(QStringLiteral("Open"));
    tools->addAction(QStringLiteral("Save"));
    window->statusBar()->showMessage(QStringLiteral("Ready"));
    window->setWindowTitle(QStringLiteral("Frameless main window"));
    window->setWindowIcon(glyphIcon(Glyph::Logo));
    giveGlyphs(window->getTitleBar());
    // A new bar offers both maximise and restore until told the state.
    window->getTitleBar()->setMaximized(false);
    window->setWindowResizable(true);
    window->resize(640, 420);
    return window;
}

QWidget *createPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);

    layout->addWidget(
        new QLabel(QStringLiteral("TitleBar: logo, title, extension buttons from actions, window buttons"), page));
    // Here the bar is an ordinary child in the page's layout, shown as a specimen, and its pin
    // action is connected to nothing.
    auto *sample = new TitleBar(page);
    sample->setTitle(QStringLiteral("Title bar"));
    sample->setTitleAlignment(Qt::AlignCenter);
    giveGlyphs(sample);
    sample->setMaximized(false);
    auto *pin = new QAction(glyphIcon(Glyph::Pin, QSize(16, 16)), QStringLiteral("Pin"), sample);
    sample->appendExtendTitleButton(pin, QSize(24, 20), QSize(16, 16));
    layout->addWidget(sample);
    layout->addSpacing(16);

    auto *row = new QHBoxLayout;
    auto *shadow = new QPushButton(QStringLiteral("Shadow dialog…"), page);
    auto *solid = new QPushButton(QStringLiteral("Solid, resizable dialog…"), page);
    auto *window = new QPushButton(QStringLiteral("Frameless main window…"), page);
    row->addWidget(shadow);
    row->addWidget(solid);
    row->addWidget(window);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();

    QObject::connect(shadow, &QPushButton::clicked, page, [page] {
        FramelessDialog *dialog = makeShadowDialog(page);
        // open() returns at once, so the dialog must live on the heap and delete itself when it is
        // closed; otherwise each click would leave another hidden child on the page.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    QObject::connect(solid, &QPushButton::clicked, page, [page] {
        FramelessDialog *dialog = makeSolidDialog(page);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
    });
    // Unlike the dialogs, the window is not tied to the page as its parent and is not modal, so
    // several can be open side by side.
    QObject::connect(window, &QPushButton::clicked, page, [] {
        FramelessWindow *w = makeWindow();
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    });
    return page;
}

void shots(QWidget *page, const QString &dir)
{
    FramelessDialog *shadow = makeShadowDialog(page);
    Gallery::saveShot(shadow, dir, QStringLiteral("frame-shadow-dialog"));
    // Deleted by hand, since the dialog is never closed here and would otherwise stay a child of
    // the page.
    delete shadow;

    FramelessDialog *solid = makeSolidDialog(page);
    Gallery::saveShot(solid, dir, QStringLiteral("frame-solid-dialog"));
    delete solid;

    FramelessWindow *window = makeWindow();
    Gallery::saveShot(window, dir, QStringLiteral("frame-window"));
    delete window;
}

// Constructed during static initialisation, before main() has made a QApplication. No widget may
// be created at that point, so only the addresses of the two functions are handed over.
const Gallery::Registration registration({QStringLiteral("frame"), QStringLiteral("Frameless windows"), 20,
                                          &createPage, &shots});

} // namespace
