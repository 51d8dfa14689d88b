#pragma once

#include <QString>

// What both writers do to the texts they write.
namespace einvoice {

// `text` without the characters XML cannot hold (control characters other
// than tab and line breaks, U+FFFE, U+FFFF, unpaired surrogates), which a
// database text may carry and which would make the whole document unreadable.
QString xmlText(const QString &text);

// An account identifier that reads as an IBAN (a country, two check digits,
// the rest), which both syntaxes mark as such.
bool looksLikeIban(const QString &accountId);

} // namespace einvoice
