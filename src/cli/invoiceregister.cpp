#include "cli/invoiceregister.h"

#include "cli/settingsoptions.h"
#include "invoice/invoicefacts.h"
#include "money/invoiceamounts.h"
#include "settings/csvtable.h"

namespace cli {

namespace {

// A spreadsheet runs a field that starts like a formula, even one read from
// CSV; a leading quote keeps it text. Amounts and dates are never texts, so
// a negative amount stays a number.
QString spreadsheetText(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return u'\'' + text;
    return text;
}

} // namespace

QString registerHeader()
{
    return settings::csvLine({QStringLiteral("Number"), QStringLiteral("Invoice Date"),
                              QStringLiteral("Customer"), QStringLiteral("Net"), QStringLiteral("Tax Rate"),
                              QStringLiteral("Tax"), QStringLiteral("Gross"), QStringLiteral("Currency"),
                              QStringLiteral("Due Date")});
}

QString registerRecord(const invoice::InvoiceData &invoice, const settings::SettingsLayers &layers)
{
    const settings::InvoiceSettings &facts = layers.settings;
    const std::optional<settings::Customer> customer = customerOf(invoice, layers);
    // The same figures as the invoice's placeholders, without drawing its QR code.
    const std::optional<money::Decimal> rate = invoice::taxRateOf(facts, customer);
    const money::InvoiceAmounts amounts = invoice::invoiceAmountsOf(invoice.lines, facts, customer);
    const QString dueDate =
        facts.dueDays ? invoice.date.addDays(*facts.dueDays).toString(Qt::ISODate) : QString();
    return settings::csvLine({invoice.number.trimmed(), invoice.date.toString(Qt::ISODate),
                              spreadsheetText(invoice.soldTo.line1.trimmed()),
                              money::centsText(amounts.netCents), rate ? rate->toString() : QString(),
                              amounts.taxCents ? money::centsText(*amounts.taxCents) : QString(),
                              money::centsText(amounts.grossCents), spreadsheetText(facts.currency),
                              dueDate});
}

} // namespace cli
