#include "app/frmmain.h"

#include "app/frmpreview.h"
#include "app/invoiceworker.h"
#include "app/widgetcontrols.h"
#include "invoice/htmlinvoice.h"
#include "invoice/pdfinvoice.h"
#include "pdf/pdfrenderer.h"
#include "platform/filesave.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QTreeWidget>
#include <QUrl>

// The commands of the menu, the button and the invoice box.

namespace {

// The job files folder chosen for each database, in the program's settings,
// keyed by the database's absolute path. QSettings writes the path's "/" as
// a backslash and escapes the rest once: the settings file reads
// "home\ann\jobs.mdb=/home/ann/Jobs" under "[JobFilesFolders]".
QString jobFilesFolderKey(const QString &databasePath)
{
    // The absolute path's leading "/" separates it from the group's name.
    return QStringLiteral("JobFilesFolders") + QFileInfo(databasePath).absoluteFilePath();
}

// Where earlier versions kept it: the path percent-encoded, which QSettings
// then escaped a second time ("%252Fhome%252Fann").
QString doublyEncodedJobFilesFolderKey(const QString &databasePath)
{
    return QStringLiteral("JobFilesFolders/") +
           QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(databasePath).absoluteFilePath()));
}

void rememberJobFilesFolder(const QString &databasePath, const QString &folder)
{
    if (databasePath.isEmpty())
        return;
    QSettings settings;
    settings.setValue(jobFilesFolderKey(databasePath), folder);
    settings.remove(doublyEncodedJobFilesFolderKey(databasePath));
    settings.sync();
}

// A folder kept under the old key moves to the new one when first read.
QString rememberedJobFilesFolder(const QString &databasePath)
{
    if (databasePath.isEmpty())
        return {};
    QSettings settings;
    const QVariant folder = settings.value(jobFilesFolderKey(databasePath));
    if (folder.isValid())
        return folder.toString();
    const QVariant oldFolder = settings.value(doublyEncodedJobFilesFolderKey(databasePath));
    if (oldFolder.isValid())
        rememberJobFilesFolder(databasePath, oldFolder.toString());
    return oldFolder.toString();
}

// The databases last opened, the last one first, in the program's settings.
const QString recentDatabasesKey = QStringLiteral("RecentDatabases");
constexpr qsizetype MaxRecentDatabases = 6;

QStringList recentDatabases()
{
    return QSettings().value(recentDatabasesKey).toStringList();
}

void storeRecentDatabase(const QString &databasePath)
{
    const QString path = QFileInfo(databasePath).absoluteFilePath();
    QStringList recent = recentDatabases();
    recent.removeAll(path);
    recent.prepend(path);
    QSettings settings;
    settings.setValue(recentDatabasesKey, recent.mid(0, MaxRecentDatabases));
    settings.sync();
}

} // namespace

void frmMain::mnuOpen_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            cdOpenDatabase.DialogTitle = QStringLiteral("Open");
            cdOpenDatabase.Filter = QStringLiteral("Vornel Database (*.mdb)|*.mdb|All Files (*.*)|*.*");
            // Where the user keeps databases: beside the last one opened, also after a restart.
            const QStringList recent = recentDatabases();
            const QString lastDatabase = !m_databasePath.isEmpty() ? m_databasePath : recent.value(0);
            cdOpenDatabase.InitDir =
                lastDatabase.isEmpty() ? QString() : QFileInfo(lastDatabase).absolutePath();
            cdOpenDatabase.ShowOpen();
            openDatabase(cdOpenDatabase.FileName);
        },
        [this] { reportUnlessCancelled(); });
}

void frmMain::openDatabase(const QString &path)
{
    m_databasePath = path;
    // The lines on show stay, but no longer make an invoice of this database.
    m_lastReport.reset();
    m_jobFilesFolder = rememberedJobFilesFolder(m_databasePath);
    GetInvoices();
}

void frmMain::mnuRecent_Click(const QString &path)
{
    platform::runGuarded(
        m_err, [this, &path] { openDatabase(path); }, [this] { reportPositiveError(); });
}

void frmMain::fillRecentMenu()
{
    mnuRecent->clear();
    const QStringList recent = recentDatabases();
    for (qsizetype i = 0; i < recent.size(); ++i) {
        // "&1 /home/ann/jobs.mdb": a digit to choose it by, and a path's own "&" shown as it is.
        QString caption = recent[i];
        caption.replace(u'&', QStringLiteral("&&"));
        QAction *item = mnuRecent->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption));
        item->setObjectName(QStringLiteral("mnuRecent%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, path = recent[i]] { mnuRecent_Click(path); });
    }
    mnuRecent->setEnabled(!recent.isEmpty());
}

void frmMain::addToRecentDatabases()
{
    storeRecentDatabase(m_databasePath);
    fillRecentMenu();
}

void frmMain::mnuJobFiles_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            platform::FileDialogRequest request;
            request.folder = true;
            request.title = QStringLiteral("Job Files Folder");
            request.initialDirectory = !m_jobFilesFolder.isEmpty() ? m_jobFilesFolder
                                       : !m_databasePath.isEmpty() ? QFileInfo(m_databasePath).absolutePath()
                                                                   : QString();
            const std::optional<platform::FileDialogAnswer> folder = m_fileDialogs.run(request);
            if (!folder)
                throw platform::runtimeError(platform::ErrorNumber::CancelSelected);
            m_jobFilesFolder = folder->path;
            rememberJobFilesFolder(m_databasePath, m_jobFilesFolder);
            // The invoice on show gets the customer the new folder holds.
            if (!m_databasePath.isEmpty() && !cboInvoices->currentText().isEmpty())
                cboInvoices_Click();
        },
        [this] { reportUnlessCancelled(); });
}

void frmMain::GetInvoices()
{
    runOnWorker([path = m_databasePath](InvoiceWorker &worker) { worker.listInvoices(path); });
}

void frmMain::cboInvoices_Click()
{
    QStringList jobFolders;
    if (!m_jobFilesFolder.isEmpty())
        jobFolders.append(m_jobFilesFolder);
    // Not whole until the worker says the report ran to its end.
    m_lastReport = ReportOf{m_databasePath, cboInvoices->currentText(), false, std::nullopt, {}};
    const settings::InvoiceSettings &settings = m_invoiceSettings.settings;
    runOnWorker([path = m_databasePath, invoiceText = cboInvoices->currentText(), jobFolders,
                 numbers = settings.numbers, currency = settings.currency](InvoiceWorker &worker) {
        worker.runReport(path, invoiceText, jobFolders, numbers, currency);
    });
}

invoice::InvoiceData frmMain::wholeInvoice() const
{
    using platform::Error;
    const QString invoiceText = cboInvoices->currentText();
    const auto refuse = [](int number, const QString &why) {
        return Error(number, why + QStringLiteral(" Nothing was written."));
    };
    constexpr int NotShown = platform::ErrorNumber::NoCurrentRecord;
    if (m_databasePath.isEmpty())
        throw refuse(NotShown, QStringLiteral("No database is open: open one with File, Open Database, "
                                              "then pick an invoice in the list."));
    if (invoiceText.trimmed().isEmpty())
        throw refuse(
            NotShown,
            QStringLiteral("No invoice is picked: pick one in the list of '%1'.").arg(m_databasePath));
    const bool reportedHere = m_lastReport && m_lastReport->databasePath == m_databasePath;
    if (!reportedHere || m_lastReport->invoiceText != invoiceText) {
        const QString shown = reportedHere
                                  ? QStringLiteral("The lines shown are invoice %1's, not invoice %2's")
                                        .arg(m_lastReport->invoiceText, invoiceText)
                                  : QStringLiteral("The lines shown are not invoice %1's").arg(invoiceText);
        const QString remedy =
            cboInvoices->findText(invoiceText) >= 0
                ? QStringLiteral("pick %1 in the invoice list to show its lines, then try again.")
                : QStringLiteral("%1 is not in its invoice list; pick one that is.");
        throw refuse(NotShown,
                     QStringLiteral("%1 of '%2': ").arg(shown, m_databasePath) + remedy.arg(invoiceText));
    }
    if (!m_lastReport->ended)
        throw refuse(NotShown, QStringLiteral("The report of invoice %1 of '%2' has not ended yet.")
                                   .arg(invoiceText, m_databasePath));
    if (const std::optional<Error> &failed = m_lastReport->failure)
        throw refuse(
            failed->number(),
            QStringLiteral("The report of invoice %1 of '%2' failed (%3: %4), so the lines shown are "
                           "not the whole invoice.")
                .arg(invoiceText, m_databasePath, QString::number(failed->number()), failed->description()));
    // A typed number that no row bills, run again by the job files folder's command.
    if (lvReport->topLevelItemCount() == 0)
        throw refuse(
            NotShown,
            QStringLiteral("Invoice %1 has no billable rows in '%2'.").arg(invoiceText, m_databasePath));
    return shownInvoice();
}

void frmMain::cmdSaveInvoice_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            invoice::generateHTMLInvoice(wholeInvoice(), cdSaveInvoice, m_programFolder,
                                         invoice::saveStartFolder(m_databasePath));
        },
        [this] { reportUnlessCancelled(); });
}

void frmMain::mnuPreview_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            auto filled = std::make_shared<const invoice::FilledInvoice>(
                invoice::fillInvoiceTemplate(wholeInvoice(), m_programFolder));
            // Pictures at the screen's own pixel density, a page at its printed size.
            runOnWorker([filled, pixelRatio = devicePixelRatioF()](InvoiceWorker &worker) {
                worker.renderPreview(filled, pixelRatio);
            });
        },
        [this] { reportUnlessCancelled(); });
}

void frmMain::showPreview(const std::shared_ptr<const invoice::FilledInvoice> &filled, const QByteArray &pdf,
                          const QImage &firstPage, int pageCount)
{
    frmPreview preview(pageCount, firstPage, this);
    // Pages are drawn on the worker as they come into view; an answer for an
    // earlier preview finds another number.
    const quint64 previewNumber = ++m_previewNumber;
    connect(&preview, &frmPreview::pageWanted, &preview,
            [worker = m_worker, pdf, previewNumber, pixelRatio = firstPage.devicePixelRatio()](int page) {
                QMetaObject::invokeMethod(
                    worker,
                    [worker, pdf, previewNumber, page, pixelRatio] {
                        worker->renderPreviewPage(previewNumber, pdf, page, pixelRatio);
                    },
                    Qt::QueuedConnection);
            });
    connect(
        m_worker, &InvoiceWorker::previewPageRendered, &preview,
        [&preview, previewNumber](quint64 number, int page, const QImage &picture, const QString &problem) {
            if (number == previewNumber)
                preview.showPage(page, picture, problem);
        });
    connect(preview.cmdPrint, &QPushButton::clicked, &preview, [this, filled] {
        platform::runGuarded(
            m_err, [this, filled] { printFilled(filled); }, [this] { reportUnlessCancelled(); });
    });
    // The PDF on show is the one saved: the same text on the same paper.
    connect(preview.cmdExportPdf, &QPushButton::clicked, &preview, [this, &pdf] {
        platform::runGuarded(
            m_err,
            [this, &pdf] {
                const QString path =
                    invoice::askPdfFile(cdExportPdf, m_programFolder, cboInvoices->currentText(),
                                        invoice::saveStartFolder(m_databasePath));
                // The hybrid's PDF and XML are made together, from the invoice as it is now.
                if (cdExportPdf.FilterIndex == invoice::FacturXPdfFilter)
                    exportFacturX(wholeInvoice(), path);
                else
                    platform::writeBinaryFile(path, pdf);
            },
            [this] { reportUnlessCancelled(); });
    });
    preview.exec();
}

void frmMain::mnuExportPdf_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            const invoice::InvoiceData shown = wholeInvoice();
            auto filled = std::make_shared<const invoice::FilledInvoice>(
                invoice::fillInvoiceTemplate(shown, m_programFolder));
            const QString path = invoice::askPdfFile(cdExportPdf, m_programFolder, cboInvoices->currentText(),
                                                     invoice::saveStartFolder(m_databasePath));
            if (cdExportPdf.FilterIndex == invoice::FacturXPdfFilter)
                exportFacturX(shown, path);
            else
                runOnWorker([filled, path](InvoiceWorker &worker) { worker.exportPdf(filled, path); });
        },
        [this] { reportUnlessCancelled(); });
}

void frmMain::mnuPrint_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            printFilled(std::make_shared<const invoice::FilledInvoice>(
                invoice::fillInvoiceTemplate(wholeInvoice(), m_programFolder)));
        },
        [this] { reportUnlessCancelled(); });
}

void frmMain::printFilled(const std::shared_ptr<const invoice::FilledInvoice> &filled)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(pdf::defaultPageLayout());
    // The print queue's name of the job, and the title of a PDF printed to a file.
    printer->setDocName(filled->title);
    if (!m_printDialog->run(*printer))
        throw platform::runtimeError(platform::ErrorNumber::CancelSelected);
    runOnWorker([filled, printer](InvoiceWorker &worker) { worker.print(filled, printer); });
}

void frmMain::mnuExit_Click()
{
    close();
    QCoreApplication::quit();
}
