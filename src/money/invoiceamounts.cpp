/*
 * Works out an invoice's net, tax and gross in whole cents and turns cents into text or a double.
 * Products are exact Decimals until they are rounded; the sums after that are integer sums that
 * throw on overflow instead of wrapping.
 */
#include "money/invoiceamounts.h"

#include "platform/error.h"

namespace money {

namespace {

qint64 checkedSum(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (qAddOverflow(a, b, &sum))
        throw platform::runtimeError(platform::ErrorNumber::Overflow);
    return sum;
}

} // namespace

InvoiceAmounts invoiceAmounts(const QList<InvoiceLine> &lines, const std::optional<Decimal> &ratePercent)
{
    InvoiceAmounts amounts;
    for (const InvoiceLine &line : lines) {
        // Shifted to cents before rounding: 1.5 × 33.35 is 50.025, shifted 5002.5, rounded 5003.
        const qint64 cents = (line.hours * line.price).shifted(2).rounded();
        amounts.lineCents.append(cents);
        amounts.netCents = checkedSum(amounts.netCents, cents);
    }
    // Stands when there is no rate. A rate of 0 differs from none: taxCents is then 0, not empty.
    amounts.grossCents = amounts.netCents;
    if (ratePercent) {
        // In cents, net × rate / 100 is the net in currency units times the rate.
        amounts.taxCents = (Decimal::fromCents(amounts.netCents) * *ratePercent).rounded();
        amounts.grossCents = checkedSum(amounts.netCents, *amounts.taxCents);
    }
    return amounts;
}

QString centsText(qint64 cents)
{
    const quint64 magnitude = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    // Three digits at least, so that one is left before the point: -5 becomes "005" and then
    // "-0.05".
    const QString digits = QString::number(magnitude).rightJustified(3, QLatin1Char('0'));
    return (cents < 0 ? QStringLiteral("-") : QString()) + digits.chopped(2) + QLatin1Char('.') +
           digits.right(2);
}

double centsAsDouble(qint64 cents)
{
    return double(cents) / 100.0;
}

} // namespace money
