#pragma once

#include "einvoice/einvoice.h"

#include <QStringList>

namespace einvoice {

// Every fact that `profile` makes mandatory and `invoice` lacks, each named by
// its business term and name ("BT-10 Buyer reference"); a fact of one line
// names the line ("BT-153 Item name (line 3)"). Empty when the invoice can be
// written. The names start with the term's identifier, so a caller can tell
// the user which setting or customer detail supplies each one.
QStringList missingFacts(const EInvoice &invoice, Profile profile);

} // namespace einvoice
