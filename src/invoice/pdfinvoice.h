#pragma once

#include "invoice/htmlinvoice.h"
#include "pdf/pdfrenderer.h"
#include "platform/commondialog.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace invoice {

// The text that saveInvoice writes for `invoice`: the one source of the
// preview, the PDF and the print, so all three show the saved invoice.
QString invoiceHtml(const FilledInvoice &invoice);

// Where the template's relative links (a logo beside it) point.
QUrl templateUrl(const FilledInvoice &invoice);

// The invoice as PDF, on the template's @page size and margins where it sets
// them and on `layout` where not.
QByteArray renderPdfInvoice(const FilledInvoice &invoice, pdf::Renderer &renderer,
                            const QPageLayout &layout = pdf::defaultPageLayout());

// The Export PDF dialog's second filter, the PDF with the invoice's e-invoice
// inside (Factur-X): the dialog's FilterIndex after the user chose it.
constexpr int FacturXPdfFilter = 2;

// Asks for the PDF file of invoice `number` with askInvoiceFile: "Export
// PDF", as ".pdf", plain or with the e-invoice attached (FacturXPdfFilter);
// the program's own files in programFolder are refused. Returns the path;
// cancel raises 32755 when the dialog's CancelError is on.
QString askPdfFile(platform::CommonDialog &cdExportPdf, const QString &programFolder, const QString &number,
                   const QString &startFolder);

} // namespace invoice
