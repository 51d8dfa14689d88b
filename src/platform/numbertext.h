#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Every number the program shows or reads goes through these, under the
// user's locale (QLocale(), which follows LC_ALL / LANG).
namespace platform {

// At most 15 significant digits, the locale's decimal separator, no grouping,
// no trailing zeros; exponent form ("1.5E+20", "1E-16") only where 15 plain
// digits cannot show the value: 16 or more integer digits, or a digit past
// the 15th decimal place.
QString numberText(double value);

// The inverse of numberText: the locale's separators and grouping, blanks
// around, a leading sign. Not a number: error 13. Beyond a double: error 6.
double readNumber(const QString &text);

// The locale's currency format, then every "£" replaced by "$". A locale
// that names no currency shows "$": the C locale as en_US does, another in
// its own format.
QString moneyText(double value);

// With an ISO 4217 code: the locale's currency format with that currency's
// symbol ("1.234,50 €" for EUR under de_DE, "$1,234.50" for USD under
// en_US), nothing replaced. Without one: moneyText(value).
QString moneyText(double value, const QString &currencyCode);

// The symbol a currency is written with: the user's locale's where it uses
// that currency, else the one most locales that use it write, else the code.
QString currencySymbol(const QString &currencyCode);

// The pattern "##0." followed by `decimals` zeros: every integer digit and at
// least one, no grouping, the locale's decimal separator, exactly `decimals`
// digits after it (halves rounded away from zero).
QString formatFixed(double value, int decimals);

// How a tracker wrote the numbers of its database: as the user's locale
// does, or with a decimal point ("1,234.5") or a decimal comma ("1.234,5")
// whatever the locale. A database copied from a machine with other regional
// settings is read by its own convention, not by the desktop's.
enum class NumberConvention { Locale, Point, Comma };

// readNumber by `convention`'s separators instead of the locale's.
double readNumber(const QString &text, NumberConvention convention);

// The convention that reads every text of `texts` that any convention reads:
// the locale when it does, else the decimal point, else the decimal comma,
// else the locale. Texts that no convention reads are left aside, so that one
// bad text does not decide for the rest.
NumberConvention detectNumberConvention(const QStringList &texts);

// "locale", "point" or "comma"; nothing for another text.
std::optional<NumberConvention> numberConventionNamed(const QString &name);

// A finite double or error 6.
double checkedDouble(double value);

} // namespace platform
