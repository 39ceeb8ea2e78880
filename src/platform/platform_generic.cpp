// SPDX-License-Identifier: MIT
// The window system's answers where there is no X server to ask: Wayland,
// where the compositor keeps to itself what it does with a window, and the
// offscreen and minimal platforms, which have no window manager at all.
#include "platform_p.h"

#include <QGuiApplication>

namespace HX {
namespace Widgets {

namespace {

class GenericPlatform : public Platform
{
public:
    explicit GenericPlatform(QObject *parent)
        : Platform(parent)
        , m_placesAreKnown(!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    {
    }

    bool compositingKnown() const override { return false; }
    bool placesAreKnown() const override { return m_placesAreKnown; }
    bool placeConfirmedAfterMapping() const override { return false; }
    void followWindow(QWidget *) override {}
    void systemResizeStarted(QWidget *) override {}
    bool startSystemDrag(QWidget *, const QPoint &, Qt::Edges) override { return false; }
    bool maximiseAllowed(QWidget *) const override { return true; }
    QString windowManagerName() const override { return QString(); }

private:
    const bool m_placesAreKnown;
};

} // namespace

Platform *Platform::createGeneric(QObject *parent)
{
    return new GenericPlatform(parent);
}

} // namespace Widgets
} // namespace HX
