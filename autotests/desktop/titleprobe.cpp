// SPDX-License-Identifier: MIT
// Started by tst_desktop_titles under weston with WAYLAND_DEBUG=1, which
// makes the Wayland client library print every request it sends: shows the
// library's four kinds of frameless window, each with a title of its own
// that asks for Qt's "[*]" convention, until all are exposed, and ends. The
// test reads their titles from the toplevels' set_title requests.
#include "colordialog.h"
#include "framelessdialog.h"
#include "framelessmessagebox.h"
#include "framelesswindow.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <memory>
#include <vector>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::vector<std::unique_ptr<QWidget>> windows;

    auto window = std::make_unique<HX::Widgets::FramelessWindow>();
    window->setCentralWidget(new QLabel(QStringLiteral("body")));
    window->setWindowTitle(QStringLiteral("window[*] - probe"));
    windows.push_back(std::move(window));
    auto dialog = std::make_unique<HX::Widgets::FramelessDialog>();
    dialog->setWindowTitle(QStringLiteral("dialog[*] - probe"));
    windows.push_back(std::move(dialog));
    windows.push_back(std::make_unique<HX::Widgets::FramelessMessageBox>(
        QMessageBox::Information, QStringLiteral("message box[*] - probe"), QStringLiteral("text"), QMessageBox::Ok));
    auto colour = std::make_unique<HX::Widgets::ColorDialog>();
    colour->setWindowTitle(QStringLiteral("colour dialog[*] - probe"));
    windows.push_back(std::move(colour));

    for (const auto &w : windows) {
        w->setWindowModified(true);
        if (auto *modal = qobject_cast<QDialog *>(w.get()))
            modal->setModal(false);
        w->show();
    }
    for (const auto &w : windows) {
        if (!QTest::qWaitForWindowExposed(w.get(), 10000))
            return 1;
    }
    return 0;
}
