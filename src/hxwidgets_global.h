#ifndef HXWIDGETS_GLOBAL_H
#define HXWIDGETS_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(HXWIDGETS_LIBRARY)
#  define HXWIDGETS_EXPORT Q_DECL_EXPORT
#else
#  define HXWIDGETS_EXPORT Q_DECL_IMPORT
#endif

// Internal classes are not part of the installed interface; they are exported
// only from a build with autotests, so that the tests can reach them without
// compiling the library's sources a second time.
#if defined(HXWIDGETS_BUILD_AUTOTESTS)
#  define HXWIDGETS_AUTOTEST_EXPORT HXWIDGETS_EXPORT
#else
#  define HXWIDGETS_AUTOTEST_EXPORT
#endif

#endif // HXWIDGETS_GLOBAL_H
