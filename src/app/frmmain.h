#pragma once

#include "commondialog.h"
#include "currenterror.h"
#include "errorbox.h"
#include "printdialog.h"
#include "report.h"

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QThread>
#include <deque>
#include <functional>
#include <memory>

class InvoiceComboBox;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace invoice {
struct FilledInvoice;
}
namespace pdf {
class Renderer;
}

// The program's one window. It owns every piece of state: the chosen database,
// the references to its objects, the current error and the two file dialogs.
// `engine` reads the job database; `programFolder` holds the seller file and
// the invoice template.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    frmMain(platform::FileDialogBackend &fileDialogs, platform::MessageBoxPresenter &messageBox,
            jobdb::Engine &engine, QString programFolder, QWidget *parent = nullptr);
    ~frmMain() override;

    // The start-up sequence; runs while the window is still hidden, before show().
    void Load();

    const QString &databasePath() const { return m_databasePath; }

    // A command is reading the job database; the window takes no input until it ends.
    bool isBusy() const { return m_busy; }

    // The print dialog that Print shows; the window's own QPrintDialog unless replaced.
    void setPrintDialog(platform::PrintDialogBackend &printDialog) { m_printDialog = &printDialog; }

    // One logical pixel is 15 twips.
    static constexpr int TwipsPerPixel = 15;
    static QRect twips(int left, int top, int width, int height);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createFrames(QWidget *client);
    void createReportList(QWidget *client);
    void createMenu();

    void mnuOpen_Click();
    void mnuJobFiles_Click();
    void GetInvoices();
    void cboInvoices_Click();
    void cmdSaveInvoice_Click();
    void mnuPreview_Click();
    void mnuExportPdf_Click();
    void mnuPrint_Click();
    void mnuExit_Click();

    // Runs a command's slow part, `job`, on the worker thread, so that the window
    // keeps painting; meanwhile it takes no input and no other command starts.
    // Then `finish` gets how the job ended, and `check` runs, under the guard
    // as for a command run in place.
    void runInBackground(std::function<void()> job, std::function<void(std::exception_ptr)> finish,
                         std::function<void()> check);
    void commandEnded(const std::exception_ptr &failure,
                      const std::function<void(std::exception_ptr)> &finish,
                      const std::function<void()> &check);
    // Runs a command of the job database in the background on a copy of the
    // form; its changes reach the controls when it ends.
    void runOnForm(std::function<void(platform::InvoiceForm &)> command);
    // Runs `next` now, or after the command in the background has ended.
    void whenIdle(std::function<void()> next);

    // The check of the commands that report every positive error number.
    void reportPositiveError();
    // The check of the commands with a file or print dialog: a cancel is no error.
    void reportUnlessCancelled();
    // Asks for the printer and prints `filled` on it.
    void printFilled(const std::shared_ptr<const invoice::FilledInvoice> &filled);
    void showPreview(const std::shared_ptr<const invoice::FilledInvoice> &filled, const QList<QImage> &pages,
                     const QByteArray &pdf);
    // Started on first use, so that the window's start never waits for it; the
    // worker thread's alone.
    pdf::Renderer &renderer();
    platform::InvoiceForm form();
    platform::AddressBoxes soldByBoxes();

    platform::FileDialogBackend &m_fileDialogs;
    platform::MessageBoxPresenter &m_messageBox;
    jobdb::Engine &m_engine;
    const QString m_programFolder;
    platform::CurrentError m_err;
    QString m_databasePath;
    // Where the user keeps the job files of this database; remembered per database.
    QString m_jobFilesFolder;
    report::JobDatabaseReferences m_refs;
    platform::CommonDialog cdOpenDatabase;
    platform::CommonDialog cdSaveInvoice;
    platform::CommonDialog cdExportPdf;
    std::unique_ptr<platform::PrintDialogBackend> m_ownPrintDialog;
    platform::PrintDialogBackend *m_printDialog = nullptr;
    std::unique_ptr<pdf::Renderer> m_renderer;
    // The thread of the commands' slow parts, one at a time, and its receiver of work.
    std::unique_ptr<QThread> m_worker = std::make_unique<QThread>();
    std::unique_ptr<QObject> m_workerContext = std::make_unique<QObject>();
    bool m_busy = false;
    std::deque<std::function<void()>> m_whenIdle;

    InvoiceComboBox *cboInvoices = nullptr;
    QLabel *Label1 = nullptr;
    QGroupBox *Frame2[2] = {nullptr, nullptr};
    QTreeWidget *lvReport = nullptr;
    QLabel *lblTotal = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *txtSoldTo1 = nullptr;
    QLineEdit *txtSoldToPhone = nullptr;
    QLineEdit *txtSoldTo2 = nullptr;
    QLineEdit *txtSoldTo3 = nullptr;
    QLabel *lblTotalHours = nullptr;
    QLineEdit *txtSoldTo4 = nullptr;
    QLineEdit *txtSoldBy4 = nullptr;
    QLineEdit *txtSoldBy3 = nullptr;
    QLineEdit *txtSoldBy2 = nullptr;
    QLineEdit *txtSoldByPhone = nullptr;
    QLineEdit *txtSoldBy1 = nullptr;
    QLabel *Label3 = nullptr;
    QPushButton *cmdSaveInvoice = nullptr;

    QAction *mnuOpen = nullptr;
    QAction *mnuJobFiles = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuPreview = nullptr;
    QAction *mnuExportPdf = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuExit = nullptr;

    struct Adapters;
    std::unique_ptr<Adapters> m_adapters;
};
