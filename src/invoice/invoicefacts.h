#pragma once

#include "invoice/htmlinvoice.h"
#include "money/invoiceamounts.h"
#include "settings/customers.h"
#include "settings/invoicesettings.h"

#include <optional>

namespace invoice {

// How the invoice is taxed: the customer's kind where its row names one, else
// the settings'; "standard" when a rate is set and neither names a kind.
std::optional<settings::TaxKind> taxKindOf(const settings::InvoiceSettings &settings,
                                           const std::optional<settings::Customer> &customer);

// The rate, in percent, the invoice's amounts are taxed at: the rate for a
// standard kind, 0 for the other kinds; nothing without a kind.
std::optional<money::Decimal> taxRateOf(const settings::InvoiceSettings &settings,
                                        const std::optional<settings::Customer> &customer);

// The invoice's amounts as EN 16931 counts them: a standard kind taxes at the
// rate, the other kinds at 0; no kind and no rate, no tax at all.
money::InvoiceAmounts invoiceAmountsOf(const QList<money::InvoiceLine> &lines,
                                       const settings::InvoiceSettings &settings,
                                       const std::optional<settings::Customer> &customer);

// The texts of the tax, payment and currency placeholders for `invoice` (its
// number, date, seller and lines). Amounts are money text, the rate a number
// with "%", the due date the invoice date plus DueDays written as
// (InvoiceDate) is, the payment QR code an <img> of the SEPA code (EUR and an
// IBAN only). Settings with nothing set give only empty texts.
InvoiceFacts invoiceFacts(const InvoiceData &invoice, const settings::InvoiceSettings &settings,
                          const std::optional<settings::Customer> &customer);

} // namespace invoice
