// SPDX-License-Identifier: MIT
#include "qssloader.h"

#include "hxwidgets_resources_p.h"

#include <QFile>

QString QssLoader::load(const QString &path)
{
    // The library's own themes are embedded; a static build must register them.
    HX::Widgets::initEmbeddedResources();
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        bytes = file.readAll();
        file.close();
    }
    if (bytes.isEmpty())
        return QString();
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    return QString::fromUtf8(bytes);
}
