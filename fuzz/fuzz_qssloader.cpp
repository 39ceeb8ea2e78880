// SPDX-License-Identifier: MIT
// QssLoader::load on arbitrary file contents: it must return exactly the
// bytes as Qt's text mode reads them (every CR dropped, so CRLF becomes LF),
// cut at the first NUL, decoded as UTF-8, and a null string only when
// nothing was read.
#include "fuzzcheck.h"

#include <HXWidgets/qssloader.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    HX_FUZZ_CHECK(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("input.qss"));
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    {
        QFile file(path);
        HX_FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        HX_FUZZ_CHECK(file.write(bytes) == bytes.size());
    }

    const QString text = QssLoader::load(path);

    QByteArray expected = bytes;
    expected.replace('\r', QByteArray());
    // What text mode reads decides: a file of nothing but CRs reads as empty.
    HX_FUZZ_CHECK(text.isNull() == expected.isEmpty());
    const int nul = expected.indexOf('\0');
    if (nul >= 0)
        expected.truncate(nul);
    HX_FUZZ_CHECK(text == QString::fromUtf8(expected));
    return 0;
}
