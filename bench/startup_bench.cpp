// Starts the window as the program does, with an Open dialog that is cancelled
// at once, and ends as soon as the window has been shown: the wall time of a
// run is the window's start-up, loading of the program's libraries included.

#include "app/frmmain.h"
#include "platform/commondialog.h"
#include "platform/errorbox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

namespace {

class CancellingDialog : public platform::FileDialogBackend
{
public:
    std::optional<platform::FileDialogAnswer> run(const platform::FileDialogRequest &) override
    {
        return std::nullopt;
    }
};

class SilentBox : public platform::MessageBoxPresenter
{
public:
    void showMessage(const QString &, const QString &, int) override {}
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    CancellingDialog fileDialogs;
    SilentBox messageBox;
    frmMain window(fileDialogs, messageBox, jobdb::DBEngine(), QCoreApplication::applicationDirPath());
    window.Load();
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
