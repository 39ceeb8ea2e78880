// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_TRANSLATIONLOADER_P_H
#define HXWIDGETS_TRANSLATIONLOADER_P_H

namespace HX {
namespace Widgets {

// Installs the library's catalogue for the user's languages (QLocale()'s UI
// languages) once per application, unless one was installed already; with
// no catalogue for them, nothing, so that the texts stay as written. A
// startup function does this when the application is constructed (or at
// once, when the library is loaded into a running one). A static link keeps
// that function only when something references this file, so the widgets
// whose texts are written in Chinese call this as well.
void installUserTranslation();

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_TRANSLATIONLOADER_P_H
