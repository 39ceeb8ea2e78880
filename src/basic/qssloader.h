// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_QSSLOADER_H
#define HXWIDGETS_QSSLOADER_H

#include "hxwidgets_global.h"

#include <QString>

/// Reads Qt style sheet files. Stands outside the HX::Widgets namespace.
///
/// The gallery in the library's light and dark themes, and without a theme:
/// \image html light-gallery.png "light theme"
/// \image html dark-gallery.png "dark theme"
/// \image html none-gallery.png "no theme"
class HXWIDGETS_EXPORT QssLoader
{
public:
    /// Returns the text of the file at \a path (any path QFile accepts, resource
    /// paths included), read in text mode so that CRLF line ends come back as LF,
    /// decoded as UTF-8 up to the first NUL byte. A missing, unreadable or empty
    /// file gives a null QString. Applies nothing. The library's own themes
    /// are embedded as ":/hxwidgets/themes/dark.qss" and ":/hxwidgets/themes/light.qss".
    static QString load(const QString &path);
};

#endif // HXWIDGETS_QSSLOADER_H
