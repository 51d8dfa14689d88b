#pragma once

#include <QString>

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

// The pattern "##0." followed by `decimals` zeros: every integer digit and at
// least one, no grouping, the locale's decimal separator, exactly `decimals`
// digits after it (halves rounded away from zero).
QString formatFixed(double value, int decimals);

// A finite double or error 6.
double checkedDouble(double value);

} // namespace platform
