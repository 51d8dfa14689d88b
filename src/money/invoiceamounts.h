#pragma once

#include "money/decimal.h"

#include <QList>
#include <QString>
#include <optional>

// An invoice's amounts as EN 16931 counts them: every line rounded to the
// cent first, the tax on the sum of the rounded lines. The report's grand
// total (the line totals summed at full precision) is a separate figure and
// may differ by a cent or more from the net total here.
namespace money {

struct InvoiceLine
{
    Decimal hours;
    Decimal price;
};

// Whole cents throughout, so that sums are exact.
struct InvoiceAmounts
{
    QList<qint64> lineCents;        // round(hours × price, 2), one per line
    qint64 netCents = 0;            // the sum of the rounded lines
    std::optional<qint64> taxCents; // round(net × rate / 100, 2); none without a rate
    qint64 grossCents = 0;          // net + tax (net without a rate)

    friend bool operator==(const InvoiceAmounts &, const InvoiceAmounts &) = default;
};

// The amounts of `lines` taxed at `ratePercent` (e.g. Decimal::parse("19")).
// Halves are rounded away from zero. An amount past what qint64 cents hold:
// error 6.
InvoiceAmounts invoiceAmounts(const QList<InvoiceLine> &lines, const std::optional<Decimal> &ratePercent);

// Cents as a plain decimal text with a point and two decimals: "-1234.50".
// For the locale's money text, pass centsAsDouble to platform::moneyText.
QString centsText(qint64 cents);

// Cents as the double nearest to the amount; exact to the cent for any amount
// below 2^53 cents, so formatting it with two decimals gives the cents back.
double centsAsDouble(qint64 cents);

} // namespace money
