// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_RESOURCES_P_H
#define HXWIDGETS_RESOURCES_P_H

namespace HX {
namespace Widgets {

// Registers the library's embedded translations and themes (:/hxwidgets/...)
// once per process. A shared library registers them when it is loaded; a
// static one carries them in an archive member that nothing references, so
// the functions that load them call this first.
void initEmbeddedResources();

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_RESOURCES_P_H
