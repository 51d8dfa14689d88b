#pragma once

#include "einvoice/einvoice.h"
#include "invoice/htmlinvoice.h"
#include "settings/customers.h"
#include "settings/invoicesettings.h"

#include <optional>

namespace einvoice {

// The invoice the window (or export) made, as an e-invoice: its number, date,
// both address blocks and exact lines, with the tax, payment and currency
// facts of `settings` and what the customers file knows of the buyer. The
// amounts are those of invoice::invoiceAmountsOf, so they equal the HTML
// invoice's (NetTotal), (TaxTotal) and (GrossTotal). A fact that is not set
// stays empty (no currency, no tax kind and no rate, no VAT number...):
// missingFacts then names it rather than the builder guessing it.
//
// The address blocks are mapped as their shape allows: line 1 the name, line
// 2 the street, the third line's fields the city, post code and subdivision
// ("Springfield" / "IL 62701", "10115 Berlin" / "", "Paris" / "75002"); the
// seller's phone line its contact phone. The buyer's country is the customer
// row's, else the seller's. Both parties are addressed by e-mail (scheme EM).
EInvoice eInvoiceOf(const invoice::InvoiceData &invoice, const settings::InvoiceSettings &settings,
                    const std::optional<settings::Customer> &customer);

// The Peppol network routes by identifiers it knows, not by e-mail: each
// party with a VAT number of a country that has a VAT scheme in the EAS code
// list ("DE…" 9930, "FR…" 9957, ...) is addressed by it instead. A party
// without one keeps its e-mail, which missingFacts then refuses for Peppol.
void addressForPeppol(EInvoice &invoice);

// The EAS scheme of the VAT number `vatId` by its country prefix; empty for
// none.
QString vatScheme(const QString &vatId);

} // namespace einvoice
