// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_GLOBAL_H
#define HXWIDGETS_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(HXWIDGETS_STATIC)
#    define HXWIDGETS_EXPORT
#elif defined(HXWIDGETS_LIBRARY)
#    define HXWIDGETS_EXPORT Q_DECL_EXPORT
#else
#    define HXWIDGETS_EXPORT Q_DECL_IMPORT
#endif

// Marks an internal class or function that the tests use. The shipped
// library never exports it. In a build with the tests or the gallery
// (HXWIDGETS_BUILD_INTERNAL, shared builds only) the objects export it, so
// that hxwidgets_internal, the uninstalled library of the same objects that
// the tests link, hands it on; the shipped library's link keeps it local
// (src/CMakeLists.txt). Elsewhere it expands to nothing.
#if defined(HXWIDGETS_BUILD_INTERNAL) && !defined(HXWIDGETS_STATIC)
#    if defined(HXWIDGETS_LIBRARY)
#        define HXWIDGETS_AUTOTEST_EXPORT Q_DECL_EXPORT
#    else
#        define HXWIDGETS_AUTOTEST_EXPORT Q_DECL_IMPORT
#    endif
#else
#    define HXWIDGETS_AUTOTEST_EXPORT
#endif

#endif // HXWIDGETS_GLOBAL_H
