#include "app/frmmain.h"
#include "cli/cli.h"
#include "platform/ui/qtfiledialogbackend.h"
#include "platform/ui/qtmessageboxpresenter.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstring>

namespace {

// A command word, or the tool's own options, start the command line; Qt's
// options ("-style", "-platform", ...) go to the window.
bool isCommandLine(int argc, char *argv[])
{
    if (argc < 2)
        return false;
    if (argv[1][0] != '-')
        return true;
    for (const char *option : {"--help", "-h", "--version"}) {
        if (std::strcmp(argv[1], option) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (isCommandLine(argc, argv)) {
        QCoreApplication app(argc, argv);
        // The seller file and the template lie beside the program.
        return cli::run(app.arguments().mid(1), QCoreApplication::applicationDirPath());
    }

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Without a display Qt would abort with a message about plugins; say what is missing instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("vornel-invoicing: no display found (DISPLAY is not set). Start it in a desktop session,\n"
                   "or use the command line: vornel-invoicing --help\n",
                   stderr);
        return 1;
    }
#endif

    QApplication app(argc, argv);
    // Where the program's settings live: ~/.config/Vornel/vornel-invoicing.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("Vornel"));
    QCoreApplication::setApplicationName(QStringLiteral("vornel-invoicing"));
    // Desktops match the window to the installed menu entry, and so to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vornel.Invoicing"));

    platform::QtFileDialogBackend fileDialogs;
    platform::QtMessageBoxPresenter messageBox;
    frmMain window(fileDialogs, messageBox, jobdb::DBEngine(), QCoreApplication::applicationDirPath());
    // The dialogs and the error box stand over the window once it shows.
    fileDialogs.setParent(&window);
    messageBox.setParent(&window);
    // Asks for the database before the window appears; the invoice list and the
    // seller block follow while it shows.
    window.Load();
    window.show();
    window.activateWindow(); // the keyboard goes to the invoice box at once
    return app.exec();
}
