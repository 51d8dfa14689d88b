#include "app/frmmain.h"

#include "app/frmpreview.h"
#include "app/invoiceworker.h"
#include "app/widgetcontrols.h"
#include "invoice/htmlinvoice.h"
#include "invoice/pdfinvoice.h"
#include "pdf/pdfrenderer.h"
#include "platform/filesave.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

// The commands of the menu, the button and the invoice box.

namespace {

// The job files folder chosen for each database, in the program's settings.
QString jobFilesFolderKey(const QString &databasePath)
{
    // A path holds "/", which QSettings would take for groups.
    return QStringLiteral("JobFilesFolders/") +
           QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(databasePath).absoluteFilePath()));
}

QString rememberedJobFilesFolder(const QString &databasePath)
{
    if (databasePath.isEmpty())
        return {};
    return QSettings().value(jobFilesFolderKey(databasePath)).toString();
}

void rememberJobFilesFolder(const QString &databasePath, const QString &folder)
{
    if (databasePath.isEmpty())
        return;
    QSettings settings;
    settings.setValue(jobFilesFolderKey(databasePath), folder);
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
            cdOpenDatabase.ShowOpen();
            m_databasePath = cdOpenDatabase.FileName;
            m_jobFilesFolder = rememberedJobFilesFolder(m_databasePath);
            GetInvoices();
        },
        [this] { reportUnlessCancelled(); });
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
            const std::optional<QString> folder = m_fileDialogs.run(request);
            if (!folder)
                throw platform::runtimeError(platform::ErrorNumber::CancelSelected);
            m_jobFilesFolder = *folder;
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
    runOnWorker([path = m_databasePath, invoiceText = cboInvoices->currentText(),
                 jobFolders](InvoiceWorker &worker) { worker.runReport(path, invoiceText, jobFolders); });
}

void frmMain::cmdSaveInvoice_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            invoice::generateHTMLInvoice(shownInvoice(), cdSaveInvoice, m_programFolder,
                                         invoice::saveStartFolder(m_programFolder, m_databasePath));
        },
        [this] { reportUnlessCancelled(); });
}

void frmMain::mnuPreview_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            auto filled = std::make_shared<const invoice::FilledInvoice>(
                invoice::fillInvoiceTemplate(shownInvoice(), m_programFolder));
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
                const QString path = invoice::askPdfFile(
                    cdExportPdf, m_programFolder, invoice::saveStartFolder(m_programFolder, m_databasePath));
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
            auto filled = std::make_shared<const invoice::FilledInvoice>(
                invoice::fillInvoiceTemplate(shownInvoice(), m_programFolder));
            const QString path = invoice::askPdfFile(
                cdExportPdf, m_programFolder, invoice::saveStartFolder(m_programFolder, m_databasePath));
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
                invoice::fillInvoiceTemplate(shownInvoice(), m_programFolder)));
        },
        [this] { reportUnlessCancelled(); });
}

void frmMain::printFilled(const std::shared_ptr<const invoice::FilledInvoice> &filled)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(pdf::defaultPageLayout());
    printer->setDocName(QStringLiteral("Invoice"));
    if (!m_printDialog->run(*printer))
        throw platform::runtimeError(platform::ErrorNumber::CancelSelected);
    runOnWorker([filled, printer](InvoiceWorker &worker) { worker.print(filled, printer); });
}

void frmMain::mnuExit_Click()
{
    close();
    QCoreApplication::quit();
}
