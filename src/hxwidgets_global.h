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

// Marks an internal class or function that the tests use. It expands to
// nothing: internal code is never exported from the shipped library, in any
// configuration. Tests reach it by linking the library's object files into
// their executables instead (hxwidgets_internal in src/CMakeLists.txt).
#define HXWIDGETS_AUTOTEST_EXPORT

#endif // HXWIDGETS_GLOBAL_H
