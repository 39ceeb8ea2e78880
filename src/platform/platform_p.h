// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_PLATFORM_P_H
#define HXWIDGETS_PLATFORM_P_H

#include "hxwidgets_global.h"

#include <QByteArray>
#include <QObject>
#include <QString>

QT_BEGIN_NAMESPACE
class QPoint;
class QRect;
class QWidget;
QT_END_NAMESPACE

namespace HX {
namespace Widgets {

/// What the widgets ask of the system they run on: the window system
/// (whether a compositor runs, what the window manager does with a window)
/// and the file system (where a path leads, whether a file may be read).
/// The frame, the dialogs, the colour dialog and the file dialog ask here and
/// nowhere else; this folder alone knows the platforms.
///
/// The window system's answers come from the implementation made for the
/// application's platform: on xcb the X11 one, which asks the X server
/// through the library's own connection to the display Qt's windows are on
/// (the one the application named with -display, else DISPLAY); on every
/// other platform (Wayland, offscreen, minimal) a generic one. The file
/// system's answers are the same on every window system: the POSIX calls on
/// Unix, Qt's portable file functions elsewhere.
class HXWIDGETS_AUTOTEST_EXPORT Platform : public QObject
{
    Q_OBJECT
public:
    /// The application's platform, made on first use and destroyed with the
    /// application; null before a QGuiApplication exists.
    static Platform *instance();

    /// Whether translucent windows are blended with what lies behind them.
    ///
    /// On X11 a compositing manager owns the selection _NET_WM_CM_S<n> of
    /// the X screen n: its owner is asked for once and then followed through
    /// the XFixes notifications of that selection, so that reading the
    /// answer costs nothing; without XFixes the first answer stays. On
    /// Wayland a compositor always runs. Every other platform (offscreen,
    /// minimal), and a build without xcb, counts as compositing.
    bool isCompositing() const;
    /// Takes \a compositing as the answer and signals a change. The X11
    /// notifications arrive here; tests use it to play a compositor that
    /// comes and goes on platforms that have none.
    void setCompositing(bool compositing);
    /// Whether isCompositing() is the display server's own answer (on X11,
    /// the owner of the compositing manager's selection, read from the
    /// server), rather than what the platform assumes (Wayland, offscreen,
    /// minimal, a build without xcb). Only where it is may a window be made
    /// without an alpha channel while no compositor would blend one.
    virtual bool compositingKnown() const = 0;

    /// Whether the places the application records of its windows are the
    /// display server's. A Wayland client's are not: the compositor places
    /// its windows and does not say where.
    virtual bool placesAreKnown() const = 0;
    /// Whether a dialog's place is to be asked for once more when it is
    /// first exposed after a show: an X11 window manager may take a window
    /// whose geometry changed between the creation of its native window and
    /// its mapping to lie elsewhere than the X server has it.
    virtual bool placeConfirmedAfterMapping() const = 0;
    /// Asks once more for the top-level \a window to be at \a place (its
    /// geometry, without a frame), where placeConfirmedAfterMapping() says
    /// so: the window manager's record of the window and Qt's then agree
    /// with the display server's. On X11 that is one configure request of
    /// exactly \a place, so that the window stands nowhere else on the way
    /// and no reading (the window manager's, Qt's, another client's) finds
    /// it a pixel aside: Qt's where Qt records another place, else one on
    /// the library's own connection. Elsewhere, and on X11 for a window at
    /// a device pixel ratio other than 1 whose place Qt records already, Qt
    /// is asked for the geometry a pixel aside and back, since it sends
    /// nothing for a move to the place it records.
    virtual void confirmPlace(QWidget *window, const QRect &place);
    /// Follows the top-level \a window from its first show on, keeping Qt's
    /// record of its place, size and maximised state with what the window
    /// manager did (on X11; elsewhere nothing is to be kept).
    virtual void followWindow(QWidget *window) = 0;
    /// The platform took a resize of \a window from a border
    /// (QWindow::startSystemResize() returned true).
    virtual void systemResizeStarted(QWidget *window) = 0;
    /// Hands a drag of the top-level \a window to the window manager, a
    /// move where \a edges is empty and a resize of those edges otherwise,
    /// counted from \a pressAt (local to the window), the press that began
    /// it. On X11 Qt's QWindow::startSystemMove() and startSystemResize()
    /// name the pointer's place at the call, one motion after the press, and
    /// the window managers follow the pointer from the place named: the
    /// window would stay that motion short. False, and nothing done, where
    /// the platform has no such way (elsewhere than on X11: a Wayland client
    /// names the press itself, and the compositor decides where it counts
    /// from), the window manager moves no windows so, the left button is up,
    /// or the pointer cannot be freed for the window manager.
    virtual bool startSystemDrag(QWidget *window, const QPoint &pressAt, Qt::Edges edges) = 0;
    /// Whether the window manager lets \a window be maximised: true where it
    /// says nothing (or there is no window manager to ask). Followed windows
    /// (followWindow()) signal a change with maximiseAllowedChanged().
    virtual bool maximiseAllowed(QWidget *window) const = 0;
    /// The name the window manager gives itself (on X11, _NET_WM_NAME of its
    /// EWMH check window): empty where none does, or off X11.
    virtual QString windowManagerName() const = 0;

    /// \a flags as a frameless dialog is made with them on this platform.
    static Qt::WindowFlags dialogFlags(Qt::WindowFlags flags);

    /// The absolute path \a absolute leads to, resolved the way the system
    /// opens it: component by component, a symbolic link replaced by its
    /// target before the next component is taken, ".." applied to the
    /// directory reached so far. A last component that does not exist yet
    /// is kept as written (a save dialog may create it). Empty where the
    /// system would refuse the path or where it cannot be told where it
    /// leads: a link loop, a file taken as a folder, anything below a
    /// missing component, a component that cannot be examined.
    static QString resolvedPath(const QString &absolute);

    /// What readRegularFile() found.
    enum class FileRead {
        Missing, ///< nothing of that name (or a missing folder above it)
        Read,    ///< a regular file, read
        Refused  ///< something that is not to be read; the reason is given
    };
    /// Reads the file at \a path into \a bytes when it is a regular file (or
    /// a link to one) of at most \a maxSize bytes. Anything else (a folder, a
    /// FIFO, a device, a link to any of them or to nothing, a larger file) is
    /// refused without being opened in a way that could block or act on it,
    /// and \a why says why. \a bytes is empty unless the file was read.
    static FileRead readRegularFile(const QString &path, qint64 maxSize, QByteArray *bytes, QString *why);

    /// Whether a typed file name that starts with "~" names the user's home
    /// folder, as QFileDialog reads such a name (on Unix).
    static bool homeTildeExpanded();

Q_SIGNALS:
    /// isCompositing() changed to \a compositing.
    void compositingChanged(bool compositing);
    /// The window manager published anew what it lets the followed \a window
    /// do; \a allowed is maximiseAllowed() now. On X11 only.
    void maximiseAllowedChanged(QWidget *window, bool allowed);

protected:
    /// A platform owned by \a parent, compositing at first.
    explicit Platform(QObject *parent);
    ~Platform() override;

private:
    static Platform *createX11(QObject *parent);
    static Platform *createGeneric(QObject *parent);

    bool m_compositing = true;
    Q_DISABLE_COPY(Platform)
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_PLATFORM_P_H
