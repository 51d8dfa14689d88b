/*
 * Runs each job to its end, catches whatever it throws and then emits one signal, whether the job
 * failed or not. Results are declared outside the guarded part, so what was made before a failure
 * still goes out with it. The list and report jobs share the database references, and the
 * rendering jobs share one renderer. A preview's PDF is sent out with its first page and comes
 * back for further pages, so the invoice is not rendered again for them.
 */
#include "app/invoiceworker.h"

#include "app/invoiceprinting.h"
#include "facturx/hybridpdf.h"
#include "invoice/pdfinvoice.h"
#include "pdf/pdfrenderer.h"
#include "platform/error.h"
#include "platform/filesave.h"
#include "platform/windowspath.h"

#include <QPrinter>

namespace {

// How `job` ended: a null pointer when it did not fail.
template <class Job> std::exception_ptr failureOf(Job &&job)
{
    try {
        job();
    } catch (...) {
        // The pointer keeps the exception alive after this handler ends, so a signal can carry it.
        return std::current_exception();
    }
    return {};
}

} // namespace

InvoiceWorker::InvoiceWorker(jobdb::Engine &engine) : m_engine(engine) {}

// Defined here, where pdf::Renderer is a complete type, as the unique_ptr needs to delete it.
InvoiceWorker::~InvoiceWorker() = default;

pdf::Renderer &InvoiceWorker::renderer()
{
    // If the constructor throws, m_renderer stays null and the next call tries again. Callers ask
    // for the renderer inside their guarded part, so such a failure counts as the job's own.
    if (!m_renderer)
        m_renderer = std::make_unique<pdf::Renderer>();
    return *m_renderer;
}

void InvoiceWorker::listInvoices(const QString &databasePath)
{
    QStringList entries;
    const std::exception_ptr failure =
        failureOf([&] { entries = report::readInvoiceList(m_engine, m_refs, databasePath); });
    emit invoicesListed(entries, failure);
}

void InvoiceWorker::runReport(const QString &databasePath, const QString &invoiceText,
                              const QStringList &jobFolders,
                              std::optional<platform::NumberConvention> numbers, const QString &currencyCode)
{
    report::InvoiceReport shown;
    const std::exception_ptr failure = failureOf([&] {
        platform::WindowsPathFinder jobFiles(
            platform::WindowsPathPlaces::forDatabase(databasePath, jobFolders));
        report::runInvoiceReport(m_engine, m_refs, databasePath, invoiceText, jobFiles, shown, numbers,
                                 currencyCode);
    });
    emit reportReady(shown, failure);
}

void InvoiceWorker::exportPdf(const std::shared_ptr<const invoice::FilledInvoice> &filled,
                              const QString &path, const QByteArray &facturxXml)
{
    const std::exception_ptr failure = failureOf([&] {
        QByteArray pdf = invoice::renderPdfInvoice(*filled, renderer());
        if (!facturxXml.isEmpty())
            pdf = facturx::hybridPdf(pdf, facturxXml);
        // Written last: a failure in rendering or embedding the XML leaves `path` untouched.
        platform::writeBinaryFile(path, pdf);
    });
    emit pdfExported(failure);
}

void InvoiceWorker::renderPreview(const std::shared_ptr<const invoice::FilledInvoice> &filled,
                                  double pixelRatio)
{
    QByteArray pdf;
    QImage firstPage;
    int pageCount = 1;
    const std::exception_ptr failure = failureOf([&] {
        pdf = invoice::renderPdfInvoice(*filled, renderer());
        // A page at its printed size on the screen.
        firstPage = renderer().rasterize(pdf, 0, 96 * pixelRatio, pageCount);
        // At ratio 2 an 8 inch wide page has 1536 pixels and shows 768 wide, as at ratio 1.
        firstPage.setDevicePixelRatio(pixelRatio);
    });
    emit previewRendered(filled, pdf, firstPage, pageCount, failure);
}

void InvoiceWorker::renderPreviewPage(quint64 preview, const QByteArray &pdf, int page, double pixelRatio)
{
    QImage picture;
    QString problem;
    try {
        int pageCount = 0;
        picture = renderer().rasterize(pdf, page, 96 * pixelRatio, pageCount);
        picture.setDevicePixelRatio(pixelRatio);
    } catch (...) {
        problem = platform::errorFromCurrentException().description();
    }
    // `preview` and `page` go back unchanged, so the receiver can match the answer to its request.
    emit previewPageRendered(preview, page, picture, problem);
}

void InvoiceWorker::print(const std::shared_ptr<const invoice::FilledInvoice> &filled,
                          const std::shared_ptr<QPrinter> &printer)
{
    const std::exception_ptr failure = failureOf([&] { printInvoice(*filled, *printer, renderer()); });
    emit printed(failure);
}
