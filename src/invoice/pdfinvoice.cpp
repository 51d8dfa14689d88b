#include "pdfinvoice.h"

#include "pdffile.h"
#include "textfile.h"

#include <QFileInfo>

namespace invoice {

QString invoiceHtml(const FilledInvoice &invoice)
{
    return invoice.text + QStringLiteral("\r\n");
}

QUrl templateUrl()
{
    return QUrl::fromLocalFile(platform::programDirectory() + QStringLiteral("/invoice.htm"));
}

QByteArray renderPdfInvoice(const FilledInvoice &invoice, pdf::Renderer &renderer, const QPageLayout &layout)
{
    return renderer.render(invoiceHtml(invoice), templateUrl(), layout);
}

QString askPdfFile(platform::CommonDialog &cdExportPdf)
{
    // The dialog keeps the last chosen file: its folder is where the next export starts.
    const QString lastFile = cdExportPdf.FileName;
    cdExportPdf.DialogTitle = QStringLiteral("Export PDF");
    cdExportPdf.InitDir =
        lastFile.isEmpty() ? platform::programDirectory() : QFileInfo(lastFile).absolutePath();
    cdExportPdf.Filter = QStringLiteral("PDF file (*.pdf)|*.pdf|");
    cdExportPdf.Flags = platform::CommonDialog::OverwritePrompt;
    cdExportPdf.DefaultExt = QStringLiteral("pdf");
    cdExportPdf.FileName.clear();
    try {
        cdExportPdf.ShowSave();
    } catch (...) {
        cdExportPdf.FileName = lastFile;
        throw;
    }
    return cdExportPdf.FileName;
}

void exportPdfInvoice(platform::InvoiceForm &form, platform::CommonDialog &cdExportPdf,
                      pdf::Renderer &renderer)
{
    const FilledInvoice invoice = fillInvoiceTemplate(form);
    const QString path = askPdfFile(cdExportPdf);
    pdf::savePdfFile(path, renderPdfInvoice(invoice, renderer));
}

} // namespace invoice
