// SPDX-License-Identifier: MIT
// hxeditor [FILE]: a small text editor on the library's frameless main
// window, its open and save dialogs confined to the home folder.
#include "editorwindow.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hxeditor"));
    QApplication::setApplicationDisplayName(QStringLiteral("HX Editor"));

    EditorWindow window;
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        window.loadFile(QFileInfo(arguments.at(1)).absoluteFilePath());
    window.resize(760, 520);
    window.show();
    return app.exec();
}
