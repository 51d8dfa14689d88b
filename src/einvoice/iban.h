#pragma once

#include <QString>

namespace einvoice {

// An account identifier that reads as an IBAN (a country, two check digits,
// the rest), which both syntaxes mark as such.
bool looksLikeIban(const QString &accountId);

} // namespace einvoice
