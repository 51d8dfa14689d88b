#include "invoiceworker.h"

#include "filesave.h"
#include "invoiceprinting.h"
#include "pdfinvoice.h"
#include "pdfrenderer.h"
#include "windowspath.h"

#include <QPrinter>

InvoiceWorker::InvoiceWorker(jobdb::Engine &engine) : m_engine(engine) {}

InvoiceWorker::~InvoiceWorker() = default;

pdf::Renderer &InvoiceWorker::renderer()
{
    if (!m_renderer)
        m_renderer = std::make_unique<pdf::Renderer>();
    return *m_renderer;
}

void InvoiceWorker::listInvoices(const QString &databasePath)
{
    QStringList entries;
    std::exception_ptr failure;
    try {
        entries = report::readInvoiceList(m_engine, m_refs, databasePath);
    } catch (...) {
        failure = std::current_exception();
    }
    emit invoicesListed(entries, failure);
}

void InvoiceWorker::runReport(const QString &databasePath, const QString &invoiceText,
                              const QStringList &jobFolders)
{
    report::InvoiceReport shown;
    std::exception_ptr failure;
    try {
        platform::WindowsPathFinder jobFiles(
            platform::WindowsPathPlaces::forDatabase(databasePath, jobFolders));
        report::runInvoiceReport(m_engine, m_refs, databasePath, invoiceText, jobFiles, shown);
    } catch (...) {
        failure = std::current_exception();
    }
    emit reportReady(shown, failure);
}

void InvoiceWorker::exportPdf(const std::shared_ptr<const invoice::FilledInvoice> &filled,
                              const QString &path)
{
    std::exception_ptr failure;
    try {
        platform::writeBinaryFile(path, invoice::renderPdfInvoice(*filled, renderer()));
    } catch (...) {
        failure = std::current_exception();
    }
    emit pdfExported(failure);
}

void InvoiceWorker::renderPreview(const std::shared_ptr<const invoice::FilledInvoice> &filled,
                                  double pixelRatio)
{
    QByteArray pdf;
    QList<QImage> pages;
    std::exception_ptr failure;
    try {
        pdf = invoice::renderPdfInvoice(*filled, renderer());
        int pageCount = 1;
        for (int page = 0; page < pageCount; ++page) {
            // A page at its printed size on the screen.
            QImage picture = renderer().rasterize(pdf, page, 96 * pixelRatio, pageCount);
            picture.setDevicePixelRatio(pixelRatio);
            pages.append(picture);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    emit previewRendered(filled, pdf, pages, failure);
}

void InvoiceWorker::print(const std::shared_ptr<const invoice::FilledInvoice> &filled,
                          const std::shared_ptr<QPrinter> &printer)
{
    std::exception_ptr failure;
    try {
        printInvoice(*filled, *printer, renderer());
    } catch (...) {
        failure = std::current_exception();
    }
    emit printed(failure);
}
