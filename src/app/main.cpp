#include "cli.h"
#include "frmmain.h"
#include "qtfiledialogbackend.h"
#include "qtmessageboxpresenter.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    // With arguments the program is a command-line tool and needs no display.
    if (argc > 1) {
        QCoreApplication app(argc, argv);
        return cli::run(app.arguments().mid(1));
    }

    // Without a display Qt would abort with a message about plugins; say what is missing instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("vornel-invoicing: no display found (DISPLAY is not set). Start it in a desktop session,\n"
                   "or use the command line: vornel-invoicing --help\n",
                   stderr);
        return 1;
    }

    QApplication app(argc, argv);

    platform::QtFileDialogBackend fileDialogs;
    platform::QtMessageBoxPresenter messageBox;
    frmMain window(fileDialogs, messageBox);
    // Asks for the database and fills the seller block before the window appears.
    window.Load();
    window.show();
    return app.exec();
}
