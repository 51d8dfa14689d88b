#pragma once

#include <QString>
#include <QStringView>

// The codes a user types into the invoice settings, checked as they stand.
namespace settings {

// An assigned ISO 3166-1 alpha-2 country code, in capitals ("DE").
bool isCountryCode(QStringView code);

// An ISO 4217 currency code in use, in capitals ("EUR").
bool isCurrencyCode(QStringView code);

// `text` without its blanks, in capitals: IBANs are written in groups of four.
QString normalizedIban(QStringView text);

// A normalized IBAN of 15 to 34 characters, starting with a country code and
// two digits, whose check digits hold (ISO 13616, modulo 97). The length each
// country sets is not checked: the check digits catch a mistyped character or
// two swapped ones.
bool hasValidIbanCheckDigits(QStringView iban);

// A normalized IBAN in groups of four, as it is printed.
QString ibanInGroups(QStringView iban);

// A BIC in capitals: four letters for the bank, a country code, two letters
// or digits for the place, and optionally three for the branch.
bool isBic(QStringView bic);

} // namespace settings
