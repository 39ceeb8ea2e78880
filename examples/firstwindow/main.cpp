// SPDX-License-Identifier: MIT
// A first application: a frameless main window whose button asks a question
// in a frameless message box.
#include <HXWidgets/framelessmessagebox.h>
#include <HXWidgets/framelesswindow.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    //! [window]
    HX::Widgets::FramelessWindow window;
    window.setWindowTitle(QStringLiteral("First window"));

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->addWidget(new QLabel(QStringLiteral("Drag the title bar to move the window.")));
    layout->addStretch();
    auto *quit = new QPushButton(QStringLiteral("Quit..."));
    layout->addWidget(quit);
    // Below the window's own title bar, which brings the minimise,
    // maximise/restore and close buttons.
    window.setCentralWidget(content);
    //! [window]

    //! [messagebox]
    QObject::connect(quit, &QPushButton::clicked, &window, [&window] {
        const auto answer = HX::Widgets::FramelessMessageBox::question(&window, QStringLiteral("Quit"),
                                                                       QStringLiteral("Close the window?"));
        if (answer == QMessageBox::Yes)
            window.close();
    });
    //! [messagebox]

    window.resize(480, 320);
    window.show();
    return app.exec();
}
