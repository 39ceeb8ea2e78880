// SPDX-License-Identifier: MIT
#include "platform_p.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace HX {
namespace Widgets {

Platform::Platform(QObject *parent)
    : QObject(parent)
{
}

Platform::~Platform() = default;

Platform *Platform::instance()
{
    static QPointer<Platform> platform;
    QCoreApplication *application = QCoreApplication::instance();
    if (!platform && qobject_cast<QGuiApplication *>(application)) {
        platform = QGuiApplication::platformName() == QLatin1String("xcb") ? createX11(application)
                                                                           : createGeneric(application);
    }
    return platform;
}

void Platform::confirmPlace(QWidget *window, const QRect &place)
{
    if (!window)
        return;
    // Two requests, answered together where the window manager keeps up.
    // The geometry, not move(): that would ask for the frame around the
    // window, which Qt may measure while the window manager is still
    // building it, and keep wrong.
    window->setGeometry(place.translated(1, 0));
    window->setGeometry(place);
}

bool Platform::isCompositing() const
{
    return m_compositing;
}

void Platform::setCompositing(bool compositing)
{
    if (m_compositing == compositing)
        return;
    m_compositing = compositing;
    emit compositingChanged(compositing);
}

// On the Linux desktops a window that bypasses the window manager is not
// managed at all: a click does not give it the keyboard, it is not stacked
// with its parent, floats above other applications and on every workspace,
// and maximising it changes nothing. The hint is passed only where the
// platform keeps such a window usable.
Qt::WindowFlags Platform::dialogFlags(Qt::WindowFlags flags)
{
#ifdef Q_OS_WIN
    return flags | Qt::BypassWindowManagerHint;
#else
    return flags & ~Qt::WindowFlags(Qt::BypassWindowManagerHint);
#endif
}

} // namespace Widgets
} // namespace HX
