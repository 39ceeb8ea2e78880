// SPDX-License-Identifier: MIT
#include "hxwidgets_resources_p.h"

#include <QtGlobal>

// Q_INIT_RESOURCE declares the resource's init function where it is used,
// so it must be used outside any namespace.
static void registerHxWidgetsResources()
{
    Q_INIT_RESOURCE(hxwidgets_resources);
}

namespace HX {
namespace Widgets {

void initEmbeddedResources()
{
    // Thread-safe once: a second registration would be harmless but wasted.
    static const bool registered = (registerHxWidgetsResources(), true);
    Q_UNUSED(registered)
}

} // namespace Widgets
} // namespace HX
