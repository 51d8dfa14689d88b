#include "invoice/pdfinvoice.h"

#include <QFileInfo>

namespace invoice {

QString invoiceHtml(const FilledInvoice &invoice)
{
    return invoice.text + QStringLiteral("\r\n");
}

QUrl templateUrl(const FilledInvoice &invoice)
{
    return QUrl::fromLocalFile(invoice.templatePath);
}

QByteArray renderPdfInvoice(const FilledInvoice &invoice, pdf::Renderer &renderer, const QPageLayout &layout)
{
    return renderer.render(invoiceHtml(invoice), templateUrl(invoice), layout);
}

QString askPdfFile(platform::CommonDialog &cdExportPdf, const QString &programFolder,
                   const QString &startFolder)
{
    // The dialog keeps the last chosen file: its folder is where the next export starts.
    const QString lastFile = cdExportPdf.FileName;
    cdExportPdf.DialogTitle = QStringLiteral("Export PDF");
    cdExportPdf.InitDir = lastFile.isEmpty() ? startFolder : QFileInfo(lastFile).absolutePath();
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
    checkNotProgramFile(cdExportPdf.FileName, programFolder);
    return cdExportPdf.FileName;
}

} // namespace invoice
