// SPDX-License-Identifier: MIT
// Shows the library's windows beside their Qt peers for tst_desktop_atspi,
// which reads them over the accessibility bus; prints "ready" once they are
// shown. With QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 Qt's bridge serves them.
#include "framelessdialog.h"
#include "framelessmessagebox.h"
#include "framelesswindow.h"
#include "iplineedit.h"
#include "titlebar.h"

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

using namespace HX::Widgets;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("hx_atspi_probe"));

    QMainWindow qtWindow;
    qtWindow.setWindowTitle(QStringLiteral("Qt window"));
    qtWindow.setCentralWidget(new QLabel(QStringLiteral("peer")));
    qtWindow.setGeometry(700, 50, 300, 200);
    qtWindow.show();

    QDialog qtDialog;
    qtDialog.setWindowTitle(QStringLiteral("Qt dialog"));
    qtDialog.setGeometry(700, 300, 300, 200);
    qtDialog.show();

    QMessageBox qtBox(QMessageBox::Warning, QStringLiteral("Qt message"), QStringLiteral("Disk full"));
    qtBox.setModal(false);
    qtBox.move(700, 550);
    qtBox.show();

    FramelessDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Settings"));
    dialog.setGeometry(350, 300, 300, 200);
    dialog.show();

    FramelessMessageBox box(QMessageBox::Warning, QStringLiteral("Our message"), QStringLiteral("Disk full"));
    box.setModal(false);
    box.move(350, 550);
    box.show();

    // The editors in the frameless main window, last shown, so that it has
    // the focus: the host field first, for the keys the test sends.
    FramelessWindow window;
    auto *form = new QWidget;
    auto *layout = new QFormLayout(form);
    auto *address = new IPLineEdit;
    address->setMinimumWidth(200);
    address->setText(QStringLiteral("192.168.1.1"));
    auto *host = new QLineEdit(QStringLiteral("example.org"));
    layout->addRow(QStringLiteral("&Address:"), address);
    layout->addRow(QStringLiteral("&Host:"), host);
    window.setCentralWidget(form, true);
    window.setWindowTitle(QStringLiteral("Report"));
    window.setGeometry(50, 50, 400, 200);
    window.show();
    window.activateWindow();
    host->setFocus(Qt::OtherFocusReason);

    QTimer::singleShot(500, [] {
        std::puts("ready");
        std::fflush(stdout);
    });
    return app.exec();
}
