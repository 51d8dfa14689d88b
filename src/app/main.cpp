#include "app/frmmain.h"
#include "cli/cli.h"
#include "platform/ui/qtfiledialogbackend.h"
#include "platform/ui/qtmessageboxpresenter.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Qt's own options, which QApplication takes out of the arguments itself; the
// first group is followed by a value.
bool isQtOption(const QString &argument, bool &takesValue)
{
    static const QStringList withValue =
        u"platform platformpluginpath platformtheme plugin qwindowgeometry geometry qwindowtitle title "
        u"qwindowicon icon session display name style stylesheet visual dialogs"_s.split(u' ');
    static const QStringList alone =
        u"reverse testability widgetcount nograb dograb sync qmljsdebugger"_s.split(u' ');
    if (!argument.startsWith(u'-') || argument == "--"_L1)
        return false;
    QString name = argument.mid(argument.startsWith("--"_L1) ? 2 : 1);
    const qsizetype equals = name.indexOf(u'=');
    takesValue = equals < 0 && withValue.contains(name);
    if (equals >= 0)
        name.truncate(equals);
    return withValue.contains(name) || alone.contains(name);
}

// The arguments without the program name and without Qt's own options.
QStringList programArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        bool takesValue = false;
        if (isQtOption(argument, takesValue))
            i += takesValue ? 1 : 0;
        else
            arguments.append(argument);
    }
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    // A command, an option of the tool's or a mistake starts the command line;
    // no argument or one database opens the window.
    const QStringList arguments = programArguments(argc, argv);
    // Where the program's settings live, for the window and the commands alike:
    // ~/.config/Vornel/vornel-invoicing.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("Vornel"));
    QCoreApplication::setApplicationName(QStringLiteral("vornel-invoicing"));
    if (cli::isCommandLine(arguments)) {
        QCoreApplication app(argc, argv);
        // The seller file and the template lie beside the program.
        return cli::run(arguments, QCoreApplication::applicationDirPath());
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
    // Desktops match the window to the installed menu entry, and so to its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.vornel.Invoicing"));

    platform::QtFileDialogBackend fileDialogs;
    platform::QtMessageBoxPresenter messageBox;
    frmMain window(fileDialogs, messageBox, jobdb::DBEngine(), QCoreApplication::applicationDirPath());
    // The dialogs and the error box stand over the window once it shows.
    fileDialogs.setParent(&window);
    messageBox.setParent(&window);
    // Asks for the database before the window appears, unless the arguments
    // name one; the invoice list and the seller block follow while it shows.
    window.Load(arguments.value(0));
    window.show();
    window.activateWindow(); // the keyboard goes to the invoice box at once
    return app.exec();
}
