#pragma once

#include "commondialog.h"
#include "currenterror.h"
#include "errorbox.h"
#include "printdialog.h"
#include "report.h"

#include <QMainWindow>
#include <deque>
#include <functional>
#include <memory>

class InvoiceComboBox;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QThread;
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
    void GetInvoices();
    void cboInvoices_Click();
    void cmdSaveInvoice_Click();
    void mnuPreview_Click();
    void mnuExportPdf_Click();
    void mnuPrint_Click();
    void mnuExit_Click();

    // Runs `command` on a copy of the form in a worker thread, so that the window
    // keeps painting while the database is read and no other command can start.
    // Its changes then reach the controls, and `check` runs, as under the guard
    // of a command run in place.
    void runInBackground(std::function<void(platform::InvoiceForm &)> command, std::function<void()> check);
    // Runs `next` now, or after the command in the background has ended.
    void whenIdle(std::function<void()> next);

    // The check of the commands that report every positive error number.
    void reportPositiveError();
    // The check of the commands with a file or print dialog: a cancel is no error.
    void reportUnlessCancelled();
    // Asks for the printer and prints `filled` on it.
    void printFilled(const invoice::FilledInvoice &filled);
    // Started on first use, so that the window's start never waits for it.
    pdf::Renderer &renderer();
    platform::InvoiceForm form();
    platform::AddressBoxes soldByBoxes();

    platform::MessageBoxPresenter &m_messageBox;
    jobdb::Engine &m_engine;
    const QString m_programFolder;
    platform::CurrentError m_err;
    QString m_databasePath;
    report::JobDatabaseReferences m_refs;
    platform::CommonDialog cdOpenDatabase;
    platform::CommonDialog cdSaveInvoice;
    platform::CommonDialog cdExportPdf;
    std::unique_ptr<platform::PrintDialogBackend> m_ownPrintDialog;
    platform::PrintDialogBackend *m_printDialog = nullptr;
    std::unique_ptr<pdf::Renderer> m_renderer;
    std::unique_ptr<QThread> m_worker; // the last one started; joined before it goes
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
    QAction *mnuSave = nullptr;
    QAction *mnuPreview = nullptr;
    QAction *mnuExportPdf = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuExit = nullptr;

    struct Adapters;
    std::unique_ptr<Adapters> m_adapters;
};
