#pragma once

#include "commondialog.h"
#include "currenterror.h"
#include "errorbox.h"
#include "printdialog.h"
#include "report.h"

#include <QMainWindow>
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
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    frmMain(platform::FileDialogBackend &fileDialogs, platform::MessageBoxPresenter &messageBox,
            QWidget *parent = nullptr);
    ~frmMain() override;

    // The start-up sequence; runs while the window is still hidden, before show().
    void Load();

    const QString &databasePath() const { return m_databasePath; }

    // The print dialog that Print shows; the window's own QPrintDialog unless replaced.
    void setPrintDialog(platform::PrintDialogBackend &printDialog) { m_printDialog = &printDialog; }

    // One logical pixel is 15 twips.
    static constexpr int TwipsPerPixel = 15;
    static QRect twips(int left, int top, int width, int height);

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
    platform::CurrentError m_err;
    QString m_databasePath;
    report::JobDatabaseReferences m_refs;
    platform::CommonDialog cdOpenDatabase;
    platform::CommonDialog cdSaveInvoice;
    platform::CommonDialog cdExportPdf;
    std::unique_ptr<platform::PrintDialogBackend> m_ownPrintDialog;
    platform::PrintDialogBackend *m_printDialog = nullptr;
    std::unique_ptr<pdf::Renderer> m_renderer;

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
