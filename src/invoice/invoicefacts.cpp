/*
 * Turns the tax, payment and currency settings, together with an optional customer, into the texts
 * that fill an invoice's placeholders. The steps build on each other: the tax kind decides the
 * rate, the rate decides the amounts, and the amounts become money text and feed the payment code.
 * Nothing is kept between calls, so each step settles the kind again from the same settings and
 * customer, and callers must pass the same pair throughout to get matching results.
 */
#include "invoice/invoicefacts.h"

#include "paymentqr/paymentqr.h"
#include "platform/numbertext.h"
#include "settings/codes.h"

#include <QLocale>

namespace invoice {

std::optional<settings::TaxKind> taxKindOf(const settings::InvoiceSettings &settings,
                                           const std::optional<settings::Customer> &customer)
{
    if (customer && customer->taxKind)
        return customer->taxKind;
    if (settings.taxKind)
        return settings.taxKind;
    // A rate with no kind named anywhere counts as standard, so settings that hold only a rate
    // still tax the invoice.
    if (!settings.taxRate.isEmpty())
        return settings::TaxKind::Standard;
    return std::nullopt;
}

std::optional<money::Decimal> taxRateOf(const settings::InvoiceSettings &settings,
                                        const std::optional<settings::Customer> &customer)
{
    const std::optional<settings::TaxKind> kind = taxKindOf(settings, customer);
    if (!kind)
        return std::nullopt;
    if (*kind == settings::TaxKind::Standard && !settings.taxRate.isEmpty())
        return money::Decimal::parse(settings.taxRate);
    // Zero is a rate, unlike the empty result above: the invoice then shows a tax line of 0
    // instead of none.
    return money::Decimal::parse(u"0");
}

namespace {

QString moneyOf(qint64 cents, const QString &currencyCode)
{
    return platform::moneyText(money::centsAsDouble(cents), currencyCode);
}

} // namespace

money::InvoiceAmounts invoiceAmountsOf(const QList<money::InvoiceLine> &lines,
                                       const settings::InvoiceSettings &settings,
                                       const std::optional<settings::Customer> &customer)
{
    return money::invoiceAmounts(lines, taxRateOf(settings, customer));
}

InvoiceFacts invoiceFacts(const InvoiceData &invoice, const settings::InvoiceSettings &settings,
                          const std::optional<settings::Customer> &customer)
{
    InvoiceFacts facts;
    // A customer's own tax kind is enough to fill the texts, even when the settings hold nothing.
    if (settings::isUnset(settings) && !(customer && customer->taxKind))
        return facts;
    const money::InvoiceAmounts amounts = invoiceAmountsOf(invoice.lines, settings, customer);
    facts.netTotal = moneyOf(amounts.netCents, settings.currency);
    facts.grossTotal = moneyOf(amounts.grossCents, settings.currency);
    // Without a rate both tax texts stay empty, while net and gross are still filled.
    if (const std::optional<money::Decimal> rate = taxRateOf(settings, customer)) {
        // The C locale keeps the user's decimal separator out of the parsing.
        facts.taxRate = platform::numberText(QLocale::c().toDouble(rate->toString())) + QLatin1Char('%');
        facts.taxTotal = moneyOf(amounts.taxCents.value_or(0), settings.currency);
    }
    facts.currency = settings.currency;
    // Zero days is a set value and gives the invoice date itself; 14 days from 2026-12-17 give
    // 2026-12-31. An invalid date leaves the text empty.
    if (settings.dueDays && invoice.date.isValid())
        facts.dueDate = invoiceDateText(invoice.date.addDays(*settings.dueDays));
    facts.paymentTerms = settings.terms;
    facts.sellerVatId = settings.sellerVatId;
    facts.sellerTaxNumber = settings.sellerTaxNumber;
    facts.sellerEmail = settings.sellerEmail;
    facts.iban = settings::ibanInGroups(settings.iban);
    facts.bic = settings.bic;
    facts.bank = settings.bank;
    facts.taxNote = settings.taxNote;
    // The code takes the gross amount in whole cents, not the formatted text, so it can't pick up
    // rounding or currency signs.
    const QString qr = paymentqr::paymentQrDataUrl(settings, invoice.soldBy.line1, amounts.grossCents,
                                                   invoice.number.trimmed());
    if (!qr.isEmpty())
        facts.paymentQr =
            QStringLiteral("<img class=\"payment-qr\" alt=\"Payment code\" src=\"%1\">").arg(qr);
    return facts;
}

} // namespace invoice
