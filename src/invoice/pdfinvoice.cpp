/*
 * Renders a filled invoice to PDF and asks for the file to save it in. The renderer gets the text
 * with its final line end plus the template's location as base URL, and title and author are added
 * to the finished bytes afterwards.
 */
#include "invoice/pdfinvoice.h"

#include "pdf/documentinfo.h"

namespace invoice {

QString invoiceHtml(const FilledInvoice &invoice)
{
    // saveInvoice appends the same line end itself, so a change to either must be made in both.
    return invoice.text + QStringLiteral("\r\n");
}

QUrl templateUrl(const FilledInvoice &invoice)
{
    return QUrl::fromLocalFile(invoice.templatePath);
}

QByteArray renderPdfInvoice(const FilledInvoice &invoice, pdf::Renderer &renderer, const QPageLayout &layout)
{
    return pdf::withDocumentInfo(renderer.render(invoiceHtml(invoice), templateUrl(invoice), layout),
                                 invoice.title, invoice.author);
}

QString askPdfFile(platform::CommonDialog &cdExportPdf, const QString &programFolder, const QString &number,
                   const QString &startFolder)
{
    askInvoiceFile(cdExportPdf, QStringLiteral("Export PDF"),
                   QStringLiteral("PDF file (*.pdf)|*.pdf|PDF with e-invoice (Factur-X) (*.pdf)|*.pdf|"),
                   QStringLiteral("pdf"), number, startFolder);
    // Only possible after the dialog, which sets the path.
    checkNotProgramFile(cdExportPdf.FileName, programFolder);
    return cdExportPdf.FileName;
}

} // namespace invoice
