#pragma once

#include "invoice/htmlinvoice.h"
#include "report/report.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <QStringList>
#include <exception>
#include <memory>

class QPrinter;

namespace pdf {
class Renderer;
}

// The slow part of the window's commands. It lives on the worker thread and
// owns what those commands use there: the references to the job database's
// objects and the PDF renderer, whose process starts, works and ends on that
// thread. Each call runs where the object lives and answers with its signal:
// the values it made and how it ended (a null failure: it did not fail).
class InvoiceWorker : public QObject
{
    Q_OBJECT
public:
    // `engine` reads the job database; it is the worker's alone and outlives it.
    explicit InvoiceWorker(jobdb::Engine &engine);
    ~InvoiceWorker() override;

    // GetInvoices: the billable invoice numbers of the database.
    void listInvoices(const QString &databasePath);
    // The report of `invoiceText`, job files also looked for in `jobFolders`;
    // hours and prices read as `numbers` says (else as the database writes
    // them), amounts in `currencyCode` (empty: as without settings).
    void runReport(const QString &databasePath, const QString &invoiceText, const QStringList &jobFolders,
                   std::optional<platform::NumberConvention> numbers = {}, const QString &currencyCode = {});
    // The invoice as PDF, saved to `path`; with `facturxXml` (the invoice's CII
    // EN 16931 XML) made a PDF/A-3 carrying it, a Factur-X hybrid.
    void exportPdf(const std::shared_ptr<const invoice::FilledInvoice> &filled, const QString &path,
                   const QByteArray &facturxXml = {});
    // The invoice as PDF, its page count and its first page as a picture at
    // `pixelRatio` times the screen's 96 dpi.
    void renderPreview(const std::shared_ptr<const invoice::FilledInvoice> &filled, double pixelRatio);
    // Page `page` (0-based) of a preview's `pdf` as a picture, for the preview `preview`.
    void renderPreviewPage(quint64 preview, const QByteArray &pdf, int page, double pixelRatio);
    // The invoice on the printer its dialog set up.
    void print(const std::shared_ptr<const invoice::FilledInvoice> &filled,
               const std::shared_ptr<QPrinter> &printer);

signals:
    void invoicesListed(const QStringList &entries, std::exception_ptr failure);
    // Also after a failure: what the report did before it stays shown.
    void reportReady(const report::InvoiceReport &shown, std::exception_ptr failure);
    void pdfExported(std::exception_ptr failure);
    void previewRendered(const std::shared_ptr<const invoice::FilledInvoice> &filled, const QByteArray &pdf,
                         const QImage &firstPage, int pageCount, std::exception_ptr failure);
    // A null picture when it failed, and why.
    void previewPageRendered(quint64 preview, int page, const QImage &picture, const QString &problem);
    void printed(std::exception_ptr failure);

private:
    // Started on first use, so that the window's start never waits for it.
    pdf::Renderer &renderer();

    jobdb::Engine &m_engine;
    report::JobDatabaseReferences m_refs;
    std::unique_ptr<pdf::Renderer> m_renderer;
};
