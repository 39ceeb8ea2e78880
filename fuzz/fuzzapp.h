// SPDX-License-Identifier: MIT
#ifndef HXWIDGETS_FUZZAPP_H
#define HXWIDGETS_FUZZAPP_H

#include <QApplication>

// The widget targets need one QApplication for the whole run; libFuzzer and
// the corpus replay both call the entry point many times in one process.
inline QApplication *hxFuzzApplication()
{
    static QApplication *app = [] {
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_LOGGING_RULES", "qt.qpa.*=false;default.warning=false");
        static int argc = 1;
        static char name[] = "hxfuzz";
        static char *argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return app;
}

// Reads the fuzz input a byte at a time; past the end every read gives 0.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    bool atEnd() const { return m_pos >= m_size; }
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    int below(int n) { return int(byte()) % n; }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

#endif
