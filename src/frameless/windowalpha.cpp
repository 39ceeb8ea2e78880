// SPDX-License-Identifier: MIT
#include "windowalpha_p.h"

#include "platform_p.h"

#include <QWidget>

namespace HX {
namespace Widgets {

namespace {

// Null where the platform only assumes what a compositor does.
const Platform *knowingPlatform()
{
    const Platform *platform = Platform::instance();
    return platform && platform->compositingKnown() ? platform : nullptr;
}

} // namespace

WindowAlpha::WindowAlpha(QWidget *window, Opaque opaque, std::function<void()> changed)
    : QObject(window)
    , m_window(window)
    , m_opaque(opaque)
    , m_changed(std::move(changed))
{
    const Platform *platform = knowingPlatform();
    setAlpha(!platform || platform->isCompositing());
    if (Platform *followed = Platform::instance())
        connect(followed, &Platform::compositingChanged, this, &WindowAlpha::apply);
}

WindowAlpha::~WindowAlpha() = default;

bool WindowAlpha::hasAlpha(const QWidget *window)
{
    return window->testAttribute(Qt::WA_TranslucentBackground);
}

void WindowAlpha::apply()
{
    const Platform *platform = knowingPlatform();
    // A native window made already keeps what it was made with.
    if (!platform || m_window->testAttribute(Qt::WA_WState_Created))
        return;
    const bool alpha = platform->isCompositing();
    if (hasAlpha(m_window) == alpha)
        return;
    setAlpha(alpha);
    m_changed();
}

void WindowAlpha::setAlpha(bool alpha)
{
    m_window->setAttribute(Qt::WA_TranslucentBackground, alpha);
    // Qt sets WA_NoSystemBackground with the translucency, and leaves it set
    // without it.
    m_window->setAttribute(Qt::WA_NoSystemBackground, alpha || m_opaque == Opaque::PaintsEveryPixel);
}

} // namespace Widgets
} // namespace HX
