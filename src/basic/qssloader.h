#ifndef HXWIDGETS_QSSLOADER_H
#define HXWIDGETS_QSSLOADER_H

#include "hxwidgets_global.h"

#include <QString>

/// Reads Qt style sheet files. Stands outside the HX::Widgets namespace.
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
