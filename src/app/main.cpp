#include "frmmain.h"
#include "qtfiledialogbackend.h"
#include "qtmessageboxpresenter.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    platform::QtFileDialogBackend fileDialogs;
    platform::QtMessageBoxPresenter messageBox;
    frmMain window(fileDialogs, messageBox);
    // Asks for the database and fills the seller block before the window appears.
    window.Load();
    window.show();
    return app.exec();
}
