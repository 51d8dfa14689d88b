#include "app/frmmain.h"

#include "app/invoiceworker.h"
#include "cli/einvoiceexport.h"
#include "invoice/htmlinvoice.h"
#include "platform/filesave.h"

#include <algorithm>
#include <iterator>

// The commands that write the invoice as an e-invoice: the XML alone, or
// inside the invoice's PDF (Factur-X).

using namespace Qt::StringLiterals;

namespace {

// The Export E-Invoice dialog's filters in the order shown; the chosen one
// says how the invoice is written. Without a format: the Factur-X PDF.
struct EInvoiceFilter
{
    QLatin1StringView description;
    std::optional<cli::EInvoiceFormat> format;
};

const EInvoiceFilter eInvoiceFilters[] = {
    {"XRechnung 3.0, CII (*.xml)"_L1,
     cli::EInvoiceFormat{einvoice::Syntax::Cii, einvoice::Profile::XRechnung}},
    {"XRechnung 3.0, UBL (*.xml)"_L1,
     cli::EInvoiceFormat{einvoice::Syntax::Ubl, einvoice::Profile::XRechnung}},
    {"Peppol BIS Billing 3.0, UBL (*.xml)"_L1,
     cli::EInvoiceFormat{einvoice::Syntax::Ubl, einvoice::Profile::Peppol}},
    {"EN 16931, CII (*.xml)"_L1, cli::EInvoiceFormat{einvoice::Syntax::Cii, einvoice::Profile::En16931}},
    {"Factur-X PDF/A-3 with EN 16931 XML (*.pdf)"_L1, std::nullopt},
};

// The XML a Factur-X PDF carries, as export --pdf --facturx attaches it.
const cli::EInvoiceFormat facturxXml{einvoice::Syntax::Cii, einvoice::Profile::En16931};

// The filter as the common dialog takes it: "description|pattern|...".
QString eInvoiceFilterText()
{
    QString filter;
    for (const EInvoiceFilter &each : eInvoiceFilters)
        filter += each.description + (each.format ? u"|*.xml|"_s : u"|*.pdf|"_s);
    return filter;
}

// The filter `index` (1 is the first) names; a value out of range is the first.
const EInvoiceFilter &eInvoiceFilterAt(int index)
{
    const int count = int(std::size(eInvoiceFilters));
    return eInvoiceFilters[index >= 1 && index <= count ? index - 1 : 0];
}

} // namespace

void frmMain::mnuExportEInvoice_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            const invoice::InvoiceData shown = wholeInvoice();
            // The name proposed carries the extension of the filter offered: the one chosen last time.
            const bool offersXml = eInvoiceFilterAt(cdExportEInvoice.FilterIndex).format.has_value();
            invoice::askInvoiceFile(cdExportEInvoice, u"Export E-Invoice"_s, eInvoiceFilterText(),
                                    offersXml ? u"xml"_s : u"pdf"_s, shown.number,
                                    invoice::saveStartFolder(m_databasePath));
            const QString path = cdExportEInvoice.FileName;
            invoice::checkNotProgramFile(path, m_programFolder);
            const std::optional<cli::EInvoiceFormat> &format =
                eInvoiceFilterAt(cdExportEInvoice.FilterIndex).format;
            if (!format) {
                exportFacturX(shown, path);
                return;
            }
            if (eInvoiceWritable(shown, *format))
                platform::writeBinaryFile(path, cli::eInvoiceBytes(shown, m_invoiceSettings, *format));
        },
        [this] { reportUnlessCancelled(); });
}

void frmMain::exportFacturX(const invoice::InvoiceData &invoice, const QString &path)
{
    // The XML first: an invoice that lacks a fact is refused before anything is rendered.
    if (!eInvoiceWritable(invoice, facturxXml))
        return;
    const QByteArray xml = cli::eInvoiceBytes(invoice, m_invoiceSettings, facturxXml);
    auto filled = std::make_shared<const invoice::FilledInvoice>(
        invoice::fillInvoiceTemplate(invoice, m_programFolder));
    runOnWorker([filled, path, xml](InvoiceWorker &worker) { worker.exportPdf(filled, path, xml); });
}

bool frmMain::eInvoiceWritable(const invoice::InvoiceData &invoice, const cli::EInvoiceFormat &format)
{
    const QStringList missing = cli::missingFactsOf(invoice, m_invoiceSettings, format);
    if (missing.isEmpty())
        return true;
    const QString lacks = platform::errorPrompt(platform::ErrorNumber::InvalidPropertyValue,
                                                cli::missingFactsHeading(invoice.number.trimmed(), format) +
                                                    u":\n\n"_s + cli::missingFactLines(missing).join(u'\n')) +
                          u"\n\nNothing was written."_s;
    const cli::MissingFactPlaces places = cli::placesOf(missing);
    const QString invoiceSettings = u"Invoice Settings..."_s;
    const QString customerDetails = u"Customer Details..."_s;
    QStringList dialogs;
    if (places.invoiceSettings)
        dialogs << invoiceSettings;
    if (places.customerDetails)
        dialogs << customerDetails;
    // Facts of the seller file or a job file have no dialog to offer.
    if (dialogs.isEmpty()) {
        m_messageBox.showMessage(lacks, u"Error"_s, platform::MessageBoxStyle::Exclamation);
        return false;
    }
    QStringList names = dialogs;
    for (QString &name : names)
        name.chop(3);
    const QString prompt = lacks + u" Set them in %1 now?"_s.arg(names.join(u" and "_s));
    const QStringList buttons = dialogs + QStringList{u"Cancel"_s};
    const QString chosen = buttons.value(
        m_messageBox.askChoice(prompt, u"Error"_s, platform::MessageBoxStyle::Exclamation, buttons));
    if (chosen == invoiceSettings)
        mnuInvoiceSettings_Click();
    else if (chosen == customerDetails)
        mnuCustomerDetails_Click();
    return false;
}
