/*
 * Turns a filled invoice into paper or a PDF file. The invoice is rendered to PDF once, with the
 * printer's page layout and page ranges, and the printer's output format then decides the way. For
 * PDF output the rendered bytes go straight to the output file and no painter is opened. Otherwise
 * the pages are rasterized and painted one after the other, so one page picture is held at a time.
 * Failures leave as exceptions.
 */
#include "app/invoiceprinting.h"

#include "invoice/pdfinvoice.h"
#include "pdf/documentinfo.h"
#include "platform/filesave.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

namespace {

// Enough for print; more would only make pictures of hundreds of megabytes.
constexpr int MaxPrintDotsPerInch = 300;

platform::Error printerError(const QString &reason)
{
    return platform::Error(platform::ErrorNumber::RenderFailed, QStringLiteral("Printer error: ") + reason);
}

} // namespace

void printInvoice(const invoice::FilledInvoice &invoice, QPrinter &printer, pdf::Renderer &renderer)
{
    const QByteArray pdf = renderer.render(invoice::invoiceHtml(invoice), invoice::templateUrl(invoice),
                                           printer.pageLayout(), printer.pageRanges());
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        if (printer.outputFileName().isEmpty())
            throw printerError(QStringLiteral("no printer and no file to print to"));
        platform::writeBinaryFile(printer.outputFileName(),
                                  pdf::withDocumentInfo(pdf, invoice.title, invoice.author));
        return;
    }
    paintPdfPages(pdf, printer, renderer);
}

void paintPdfPages(const QByteArray &pdf, QPrinter &printer, pdf::Renderer &renderer)
{
    // The PDF's pages already hold their margins: each covers a whole sheet.
    printer.setFullPage(true);
    const double dotsPerInch = std::min(printer.resolution(), MaxPrintDotsPerInch);
    // The first page comes before the painter starts, so a failed render opens no print job.
    int pageCount = 1;
    QImage picture = renderer.rasterize(pdf, 0, dotsPerInch, pageCount);
    QPainter painter;
    if (!painter.begin(&printer))
        throw printerError(QStringLiteral("the printer could not be opened"));
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0) {
            // Rasterized before newPage, so a page that fails here has not started a sheet.
            picture = renderer.rasterize(pdf, page, dotsPerInch, pageCount);
            printer.newPage();
        }
        const QRectF sheet = printer.paperRect(QPrinter::DevicePixel);
        // A 2000 x 3000 picture on a 4400 x 6000 sheet grows by 2, the smaller ratio, to 4000 x
        // 6000 and starts 200 pixels from the left.
        const QSizeF fitted = QSizeF(picture.size()).scaled(sheet.size(), Qt::KeepAspectRatio);
        const QRectF target(
            QPointF((sheet.width() - fitted.width()) / 2, (sheet.height() - fitted.height()) / 2), fitted);
        painter.drawImage(target, picture);
    }
    // Ended by hand because the painter's destructor could not report a failure.
    if (!painter.end())
        throw printerError(QStringLiteral("the print job could not be finished"));
}
