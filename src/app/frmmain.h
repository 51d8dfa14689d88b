#pragma once

#include "platform/commondialog.h"
#include "platform/currenterror.h"
#include "platform/errorbox.h"
#include "platform/printdialog.h"
#include "report/report.h"
#include "settings/settingslayers.h"

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QThread>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

class InvoiceComboBox;
class InvoiceWorker;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;

namespace cli {
struct EInvoiceFormat;
}

namespace invoice {
struct FilledInvoice;
struct InvoiceData;
} // namespace invoice

// The program's one window. It holds what the user sees and chose: the
// database path, the job files folder, the current error and the dialogs. The
// database references and the renderer belong to its InvoiceWorker, on a
// thread of its own. `engine` reads the job database; `programFolder` holds
// the seller file and the invoice template.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    frmMain(platform::FileDialogBackend &fileDialogs, platform::MessageBoxPresenter &messageBox,
            jobdb::Engine &engine, QString programFolder, QWidget *parent = nullptr);
    ~frmMain() override;

    // The start-up sequence; runs while the window is still hidden, before
    // show(). It asks for the database, or opens `databasePath` when one is
    // given (the command line's, or the file manager's).
    void Load(const QString &databasePath = QString());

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
    // Title, border, font, menu and controls.
    void createWindow();
    void createControls();
    void createFrames(QWidget *client);
    void createReportList(QWidget *client);
    void createAmountLabels(QWidget *client);
    void createMenu();

    void mnuOpen_Click();
    // Opens `path` as the open command does once a file is chosen.
    void openDatabase(const QString &path);
    void mnuRecent_Click(const QString &path);
    // The File menu's list of the databases last opened, and the open one put first in it.
    void fillRecentMenu();
    void addToRecentDatabases();
    void mnuJobFiles_Click();
    void mnuInvoiceSettings_Click();
    void mnuCustomerDetails_Click();
    void GetInvoices();
    void cboInvoices_Click();
    void cmdSaveInvoice_Click();
    void mnuPreview_Click();
    void mnuExportPdf_Click();
    void mnuExportEInvoice_Click();
    void mnuPrint_Click();
    void mnuExit_Click();

    // Hands a command's slow part to the worker, so that the window keeps
    // painting; until the worker answers it takes no input and no other
    // command starts (one asked for meanwhile waits its turn).
    void runOnWorker(std::function<void(InvoiceWorker &)> call);
    // The worker's answer: input comes back, then `finish` and `check` run
    // under the guard as for a command run in place.
    void workerAnswered(const std::function<void()> &finish, const std::function<void()> &check);
    // Runs `next` now, or after the command on the worker has ended.
    void whenIdle(std::function<void()> next);

    // Reads the invoice settings afresh: invoice.ini beside the program, then
    // the user's settings file, each with its customers.csv. A bad file leaves
    // the window without settings, as it is without any, and is the error.
    void loadInvoiceSettings();
    // The customers.csv row of the customer whose name line is on show.
    std::optional<settings::Customer> customerOnShow() const;
    // Net, tax and gross of the lines on show, as the invoice will say them;
    // shown below the totals only while a tax rate applies.
    void showInvoiceAmounts();

    // What the worker's answers show.
    void showReport(const report::InvoiceReport &shown);
    void showAddress(QLineEdit *const (&boxes)[5], const platform::Address &address);

    // The check of the commands that report every positive error number.
    void reportPositiveError();
    // The check of the commands with a file or print dialog: a cancel is no error.
    void reportUnlessCancelled();
    // Whether `invoice` gives every fact `format`'s rules make mandatory. If
    // not, one box lists what it lacks and where each is set, and offers the
    // dialog that sets them; nothing is written.
    bool eInvoiceWritable(const invoice::InvoiceData &invoice, const cli::EInvoiceFormat &format);
    // The invoice rendered on the worker and saved to `path` as a Factur-X
    // PDF, its CII EN 16931 XML attached; refused as eInvoiceWritable says.
    void exportFacturX(const invoice::InvoiceData &invoice, const QString &path);
    // Asks for the printer and prints `filled` on it.
    void printFilled(const std::shared_ptr<const invoice::FilledInvoice> &filled);
    void showPreview(const std::shared_ptr<const invoice::FilledInvoice> &filled, const QByteArray &pdf,
                     const QImage &firstPage, int pageCount);
    // What the window shows now, with the user's edits: what an invoice is filled from.
    invoice::InvoiceData shownInvoice() const;
    // The same, when its number, lines and totals belong together: the last
    // report ran to its end for the number now in the box, on the database now
    // open. Otherwise an error that says why, for the guard to show.
    invoice::InvoiceData wholeInvoice() const;
    platform::Address shownAddress(QLineEdit *const (&boxes)[5]) const;

    platform::FileDialogBackend &m_fileDialogs;
    platform::MessageBoxPresenter &m_messageBox;
    const QString m_programFolder;
    platform::CurrentError m_err;
    QString m_databasePath;
    // An invoice whose report was asked for on a database, and how it ended.
    struct ReportOf
    {
        QString databasePath;
        QString invoiceText;
        bool ended = false;
        std::optional<platform::Error> failure;
        QList<money::InvoiceLine> lines; // the exact amounts of its rows
    };
    std::optional<ReportOf> m_lastReport;
    // The exact amounts of the rows on show, which the totals sum.
    QList<money::InvoiceLine> m_shownLines;
    settings::SettingsLayers m_invoiceSettings;
    // Where the user keeps the job files of this database; remembered per database.
    QString m_jobFilesFolder;
    platform::CommonDialog cdOpenDatabase;
    platform::CommonDialog cdSaveInvoice;
    platform::CommonDialog cdExportPdf;
    platform::CommonDialog cdExportEInvoice;
    std::unique_ptr<platform::PrintDialogBackend> m_ownPrintDialog;
    platform::PrintDialogBackend *m_printDialog = nullptr;
    // The thread of the commands' slow parts, one at a time, and the object that runs them there.
    std::unique_ptr<QThread> m_workerThread = std::make_unique<QThread>();
    InvoiceWorker *m_worker = nullptr;
    bool m_busy = false;
    quint64 m_previewNumber = 0; // counts the previews shown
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
    QLabel *lblNetTotal = nullptr;
    QLabel *lblTaxTotal = nullptr;
    QLabel *lblGrossTotal = nullptr;

    QAction *mnuOpen = nullptr;
    QMenu *mnuRecent = nullptr;
    QAction *mnuJobFiles = nullptr;
    QAction *mnuInvoiceSettings = nullptr;
    QAction *mnuCustomerDetails = nullptr;
    QAction *mnuSave = nullptr;
    QAction *mnuPreview = nullptr;
    QAction *mnuExportPdf = nullptr;
    QAction *mnuExportEInvoice = nullptr;
    QAction *mnuPrint = nullptr;
    QAction *mnuExit = nullptr;

    // The address blocks in the order line 1, line 2, line 3 left and right, phone.
    QLineEdit *soldToBoxes[5] = {};
    QLineEdit *soldByBoxes[5] = {};
};
