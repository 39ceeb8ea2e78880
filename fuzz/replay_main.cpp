// SPDX-License-Identifier: MIT
// Replays every file of a corpus folder (or single files) through a fuzz
// target's entry point, so the corpus runs as a regression test without libFuzzer.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QFileInfo info(arg);
        if (info.isDir()) {
            const auto entries = QDir(arg).entryInfoList(QDir::Files, QDir::Name);
            for (const QFileInfo &entry : entries)
                files << entry.filePath();
        } else {
            files << arg;
        }
    }
    QTextStream out(stdout);
    if (files.isEmpty()) {
        out << "no corpus files given" << Qt::endl;
        return EXIT_FAILURE;
    }
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            out << "cannot read " << path << Qt::endl;
            return EXIT_FAILURE;
        }
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    }
    out << files.size() << " passed, 0 failed" << Qt::endl;
    return EXIT_SUCCESS;
}
