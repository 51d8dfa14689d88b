#pragma once

#include <QString>
#include <QtGlobal>

namespace Functions {

// `value` rounded to `digits` significant figures (halves to even), as text
// under the user's locale; trailing zeros are written out to show the figures
// ("5.0", "0.50" for two); 0 gives "0" or "0.0..." with the same figures.
// Fails with 6 when an exponent or a product leaves its range.
QString formatSignificant(double value, qint16 digits);

// The base-10 logarithm as ln(value) / ln(10); a value of 0 or less is error 5.
double log10(double value);

// True for an existing regular file (also through a symbolic link): a
// directory, a FIFO, a socket or a device counts as no file. Never fails.
bool fileExists(const QString &path);

} // namespace Functions
