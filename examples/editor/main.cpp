// SPDX-License-Identifier: MIT
// hxeditor [FILE]: a small text editor on the library's frameless main
// window, its open and save dialogs confined to the home folder.
// hxeditor --screenshot PNG [FILE] renders the window to PNG and quits
// (with QT_QPA_PLATFORM=offscreen where there is no display).
#include "editorwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextEdit>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hxeditor"));
    QApplication::setApplicationDisplayName(QStringLiteral("HX Editor"));

    QStringList arguments = QApplication::arguments().mid(1);
    QString screenshot;
    const int shotAt = arguments.indexOf(QStringLiteral("--screenshot"));
    if (shotAt >= 0 && shotAt + 1 < arguments.size()) {
        screenshot = arguments.at(shotAt + 1);
        arguments.erase(arguments.begin() + shotAt, arguments.begin() + shotAt + 2);
    }

    EditorWindow window;
    if (!arguments.isEmpty())
        window.loadFile(QFileInfo(arguments.first()).absoluteFilePath());
    else if (!screenshot.isEmpty())
        window.editor()->setPlainText(QStringLiteral("Menus, tool bars, a dock and a status bar,\n"
                                                     "all below the window's own title bar."));
    window.resize(760, 520);
    window.show();
    if (screenshot.isEmpty())
        return app.exec();
    QApplication::processEvents();
    return window.grab().save(screenshot) ? 0 : 1;
}
