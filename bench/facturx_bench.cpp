// What the hybrid e-invoice adds to one PDF export: the bundled template's
// invoice rendered as PDF, then the same with the XML attached and the file
// made PDF/A-3, side by side, median of 5 (the renderer already started, as
// for the second invoice of a run; its start is the same in both).
// Usage: facturx_bench [TEMPLATE]   (examples/invoice.htm by default)

#include "bench/median.h"
#include "facturx/hybridpdf.h"
#include "invoice/pdfinvoice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Only the number of rows follows the argument. The total texts are fixed and are not worked out
// from the rows, so 3 rows of $472.50 still show a grand total of $746.25. The cost of an export
// is measured here, not its sums.
invoice::InvoiceData invoiceOf(int rows)
{
    // The values go in by position, so a member added to InvoiceData or moved within it changes
    // what each one fills. The empty braces leave their members at their defaults, and the loop
    // below appends to the rows.
    invoice::InvoiceData shown{
        QStringLiteral("1001"),
        {QStringLiteral("Ellen Harper"), QStringLiteral("27 Birch Hollow Rd"), QStringLiteral("Springfield"),
         QStringLiteral("IL 62704"), QStringLiteral("(217) 555-0187")},
        {QStringLiteral("Ashdown Renovation Ltd"), QStringLiteral("14 Mill Lane"),
         QStringLiteral("Springfield"), QStringLiteral("IL 62701"), QStringLiteral("(217) 555-0142")},
        {},
        QStringLiteral("Grand Total: $746.25"),
        QStringLiteral("Total Hours: 16"),
        QDate(2026, 12, 16),
        {},
        {}};
    // The number in the name makes each row's text different. The amounts agree within a row: 10.5
    // hours at $45 make $472.50.
    for (int i = 0; i < rows; ++i)
        shown.rows.append({QStringLiteral("Cabinet installation %1").arg(i + 1), QStringLiteral("10.5"),
                           QStringLiteral("$45"), QStringLiteral("$472.50")});
    return shown;
}

// A CII document of about the size the e-invoice writer makes for `rows` lines.
QByteArray xmlOf(int rows)
{
    // The two elements opened here stay open until the return statement, which closes them in
    // reverse order. The text is therefore well formed for 0 rows too.
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rsm:CrossIndustryInvoice "
                     "xmlns:rsm=\"urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100\" "
                     "xmlns:ram=\"urn:un:unece:uncefact:data:standard:"
                     "ReusableAggregateBusinessInformationEntity:100\">\n"
                     "<rsm:SupplyChainTradeTransaction>\n";
    // The items differ only in LineID, so the size grows in step with the row count. The figures
    // are those of invoiceOf: 10.5 at 45.00 is 472.50.
    for (int i = 0; i < rows; ++i)
        xml +=
            "<ram:IncludedSupplyChainTradeLineItem><ram:AssociatedDocumentLineDocument><ram:LineID>" +
            QByteArray::number(i + 1) +
            "</ram:LineID></ram:AssociatedDocumentLineDocument><ram:SpecifiedTradeProduct><ram:Name>"
            "Cabinet installation</ram:Name></ram:SpecifiedTradeProduct><ram:SpecifiedLineTradeAgreement>"
            "<ram:NetPriceProductTradePrice><ram:ChargeAmount>45.00</ram:ChargeAmount>"
            "</ram:NetPriceProductTradePrice></"
            "ram:SpecifiedLineTradeAgreement><ram:SpecifiedLineTradeDelivery>"
            "<ram:BilledQuantity unitCode=\"HUR\">10.5</ram:BilledQuantity></ram:SpecifiedLineTradeDelivery>"
            "<ram:SpecifiedLineTradeSettlement><ram:ApplicableTradeTax><ram:TypeCode>VAT</ram:TypeCode>"
            "<ram:CategoryCode>S</ram:CategoryCode><ram:RateApplicablePercent>20</ram:RateApplicablePercent>"
            "</"
            "ram:ApplicableTradeTax><ram:SpecifiedTradeSettlementLineMonetarySummation><ram:LineTotalAmount>"
            "472.50</ram:LineTotalAmount></ram:SpecifiedTradeSettlementLineMonetarySummation>"
            "</ram:SpecifiedLineTradeSettlement></ram:IncludedSupplyChainTradeLineItem>\n";
    return xml + "</rsm:SupplyChainTradeTransaction>\n</rsm:CrossIndustryInvoice>\n";
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The default path is a macro that must expand to a string literal, as QStringLiteral takes
    // nothing else.
    const QString templatePath =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(VORNEL_EXAMPLE_TEMPLATE);
    // The copy is named invoice.htm whatever the given template is called, because
    // fillInvoiceTemplate is told only the folder. The folder and the copy go away when main
    // returns.
    QTemporaryDir programDir;
    if (!programDir.isValid() ||
        !QFile::copy(templatePath, programDir.filePath(QStringLiteral("invoice.htm")))) {
        std::fprintf(stderr, "facturx_bench: cannot copy %s\n", qPrintable(templatePath));
        return 1;
    }
    // Set before the first invoice is filled, so that formatting by the default locale does not
    // depend on the desktop.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // One renderer serves the warm-up and both exports of every run, so neither side pays for a
    // start of its own.
    pdf::Renderer renderer;
    try {
        // Started once, as a run of exports does after its first invoice.
        invoice::renderPdfInvoice(invoice::fillInvoiceTemplate(invoiceOf(1), programDir.path()), renderer);
        std::printf("%-22s %10s %12s %10s %10s %10s\n", "invoice", "PDF s", "hybrid PDF s", "added s",
                    "PDF KiB", "hybrid KiB");
        for (const int rows : {3, 40, 400, 4000}) {
            // Made before any timer starts, so building the XML is in none of the figures.
            const QByteArray xml = xmlOf(rows);
            std::vector<double> plainTimes, hybridTimes, addedTimes;
            qsizetype plainSize = 0, hybridSize = 0;
            for (int run = 0; run < 5; ++run) {
                // Side by side: a plain export, then a hybrid one, each from the filled template.
                QElapsedTimer timer;
                timer.start();
                // The time covers filling the template as well as rendering it, in this export and
                // in the hybrid one.
                const QByteArray plain = invoice::renderPdfInvoice(
                    invoice::fillInvoiceTemplate(invoiceOf(rows), programDir.path()), renderer);
                plainTimes.push_back(timer.nsecsElapsed() / 1e9);
                plainSize = plain.size();

                timer.restart();
                const QByteArray rendered = invoice::renderPdfInvoice(
                    invoice::fillInvoiceTemplate(invoiceOf(rows), programDir.path()), renderer);
                // This second timer runs inside the hybrid export, so its time is also part of the
                // hybrid total. The added median comes from these direct measurements and need not
                // equal the difference of the other two medians.
                QElapsedTimer added;
                added.start();
                const QByteArray hybrid = facturx::hybridPdf(rendered, xml);
                addedTimes.push_back(added.nsecsElapsed() / 1e9);
                hybridTimes.push_back(timer.nsecsElapsed() / 1e9);
                hybridSize = hybrid.size();
            }
            // The XML size is divided as an integer and rounds down, so 2,500 bytes show as 2 KiB.
            // The PDF sizes are those of the fifth run.
            std::printf("%-22s %10.3f %12.3f %10.4f %10.1f %10.1f\n",
                        qPrintable(QStringLiteral("%1 rows, %2 KiB XML").arg(rows).arg(xml.size() / 1024)),
                        median(plainTimes), median(hybridTimes), median(addedTimes), plainSize / 1024.0,
                        hybridSize / 1024.0);
        }
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "facturx_bench: %s\n", failure.what());
        return 1;
    }
    return 0;
}
