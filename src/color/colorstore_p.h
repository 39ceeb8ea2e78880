// SPDX-License-Identifier: MIT
// This header is not part of the hxwidgets interface: it is not installed and
// may change from one release to the next without notice.
#ifndef HXWIDGETS_COLORSTORE_P_H
#define HXWIDGETS_COLORSTORE_P_H

#include "hxwidgets_global.h"

#include <QByteArray>
#include <QRgb>
#include <QString>

namespace HX {
namespace Widgets {

// The colour dialog's custom colour store: an INI file of QSettings' format
// holding the sixteen custom colours under the key customColor of its
// general section. One object serves one dialog: read() when the dialog is
// built, save() when it goes.
//
// Only a regular file (or a link to one) is read or replaced; anything else
// (a folder, a FIFO, a device, a link to any of them or to nothing) and a
// file above MaxSize are left as they are, with a warning. The file is read
// into memory first and parsed from a private copy, so QSettings never opens
// the store itself and cannot block on it. Saving writes only when the
// colours changed since they were read (or when there was no store yet),
// waits at most LockTimeout for the lock other QSettings writers take
// (<store>.lock; a file of that name in no writer's form, or anything but a
// file, is left alone and the store is not written), merges the colours
// into the file's current contents, so that every other key is kept, and
// replaces the file atomically through a
// temporary file renamed over it: a failed write keeps the previous file and
// says so once. A store holding values QSettings would turn into objects
// ('@', or an escape \x or \<digit>) is neither read nor written: QSettings
// would have to deserialise those values to keep them. A store with lines
// QSettings cannot parse is read for what it can parse but not replaced,
// since the rewrite would drop those lines.
class HXWIDGETS_AUTOTEST_EXPORT ColorStore
{
public:
    static constexpr int Count = 16;
    static constexpr qint64 MaxSize = 64 * 1024;
    static constexpr int LockTimeout = 2000; // milliseconds

    // The store's file name, beside the executable or in the configuration folder.
    static QString fileName();
    // Where colours are written by default: beside the executable when its
    // folder \a exeDir is writable, otherwise in \a configDir (the user's
    // configuration folder of the application).
    static QString defaultPath(const QString &exeDir, bool exeDirWritable, const QString &configDir);
    // Which file to read for the store written at \a writePath: that one when
    // it exists; otherwise, for a store moved to the configuration folder,
    // the one beside the executable (\a besideExe) when that exists.
    static QString readPathFor(const QString &writePath, const QString &besideExe);

    ColorStore(const QString &writePath, const QString &readPath);

    // Fills \a colours (Count entries) from the store; entries the store does
    // not give keep their value.
    void read(QRgb *colours);
    // Writes \a colours when they differ from what read() left, or when no
    // store existed at the write path.
    void save(const QRgb *colours);

private:
    QString m_writePath;
    QString m_readPath;
    QRgb m_read[Count] = {};
    bool m_targetExisted = false;
    bool m_refused = false;
};

} // namespace Widgets
} // namespace HX

#endif // HXWIDGETS_COLORSTORE_P_H
