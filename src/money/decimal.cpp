/*
 * Decimal arithmetic on a sign, a string of ASCII digits and a power of ten. Parsing, conversion
 * from cents and multiplication first build raw digits and then call normalize, so that equal
 * values have equal members; the defaulted comparison and isZero rely on that. Doubles come in
 * through their text and parse. Multiplying and shifting lose nothing, and digits after the point
 * are cut only in rounded. Bad text and results out of range are thrown as platform runtime
 * errors.
 */
#include "money/decimal.h"

#include "platform/error.h"

#include <QList>

#include <charconv>
#include <cmath>
#include <limits>

namespace money {

namespace {

using platform::ErrorNumber::Overflow;
using platform::ErrorNumber::TypeMismatch;

bool isDigit(QChar c)
{
    // ASCII digits only: QChar::isDigit would also accept those of other scripts, which parse
    // could not narrow to a char.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Far past any amount: a text cannot make the digit arithmetic run away.
constexpr int MaximumExponent = 100000;

} // namespace

// Dropping leading zeros leaves the value alone, while each trailing zero dropped raises the
// exponent by one: "0012300" with exponent -2 becomes "123" with exponent 0. Digits that are all
// zeros vanish in the first loop, and sign and exponent are then reset, so that "-0" and "0.00"
// equal a default Decimal.
void Decimal::normalize()
{
    qsizetype lead = 0;
    while (lead < m_digits.size() && m_digits[lead] == '0')
        ++lead;
    m_digits.remove(0, lead);
    qsizetype trail = 0;
    while (trail < m_digits.size() && m_digits[m_digits.size() - 1 - trail] == '0')
        ++trail;
    m_digits.chop(trail);
    m_exponent += int(trail);
    if (m_digits.isEmpty()) {
        m_negative = false;
        m_exponent = 0;
    }
}

Decimal Decimal::parse(QStringView text)
{
    Decimal d;
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        d.m_negative = text[i++] == QLatin1Char('-');
    bool anyDigit = false;
    bool point = false;
    qint64 fractionDigits = 0;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            d.m_digits.append(char(c.unicode()));
            anyDigit = true;
            if (point)
                ++fractionDigits;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            // Leaves i at the first character that is not part of the number. Unless that is an
            // exponent mark, the check for i != n below rejects it, as with the second point in
            // "1.2.3".
            break;
        }
    }
    // Catches the empty text, a lone sign and a lone point.
    if (!anyDigit)
        throw platform::runtimeError(TypeMismatch);
    qint64 exponent = 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            negative = text[i++] == QLatin1Char('-');
        if (i == n)
            throw platform::runtimeError(TypeMismatch);
        for (; i < n && isDigit(text[i]); ++i) {
            exponent = exponent * 10 + (text[i].unicode() - '0');
            // Tested after every digit, so the value never passes 1000009 and cannot overflow,
            // however many digits follow.
            if (exponent > MaximumExponent)
                throw platform::runtimeError(Overflow);
        }
        if (negative)
            exponent = -exponent;
    }
    if (i != n)
        throw platform::runtimeError(TypeMismatch);
    if (fractionDigits > MaximumExponent)
        throw platform::runtimeError(Overflow);
    // Digits after the point count against the written exponent: "-12.5" is 125 with exponent -1,
    // "1.5E+20" is 15 with exponent 19. Both parts are bounded above, so the difference fits an
    // int.
    d.m_exponent = int(exponent - fractionDigits);
    d.normalize();
    return d;
}

Decimal Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        throw platform::runtimeError(Overflow);
    // to_chars ignores the locale, which the application takes from the environment.
    char buffer[32];
    // One digit before the point and 14 after it make the 15 significant digits: 2.675 is written
    // as "2.67500000000000e+00", which parse reduces to 2675 with exponent -3. The longest result
    // has 22 characters, so the buffer suffices.
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    return parse(QString::fromLatin1(buffer, written.ptr - buffer));
}

Decimal Decimal::fromCents(qint64 cents)
{
    Decimal d;
    d.m_negative = cents < 0;
    // Through unsigned, so that the smallest qint64 has a magnitude too.
    const quint64 magnitude = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    d.m_digits = QByteArray::number(magnitude);
    d.m_exponent = -2;
    d.normalize();
    return d;
}

Decimal Decimal::operator*(const Decimal &other) const
{
    if (isZero() || other.isZero())
        return {};
    // A product has at most a + b digits. The digits are stored most significant first but sum[k]
    // counts units of 10^k, hence the reversed indexes here and when the product is written out.
    const qsizetype a = m_digits.size();
    const qsizetype b = other.m_digits.size();
    // Schoolbook multiplication, least significant digit first.
    QList<int> sum(a + b, 0);
    for (qsizetype i = a - 1; i >= 0; --i) {
        for (qsizetype j = b - 1; j >= 0; --j)
            sum[(a - 1 - i) + (b - 1 - j)] += (m_digits[i] - '0') * (other.m_digits[j] - '0');
        // Carry now and then, so that no place outgrows an int.
        for (qsizetype k = 0; k + 1 < sum.size(); ++k) {
            // Running from the lowest place up, one pass settles all carries. After the last round
            // every place is a single digit, as the conversion to characters below needs.
            sum[k + 1] += sum[k] / 10;
            sum[k] %= 10;
        }
    }
    Decimal product;
    product.m_digits.resize(sum.size());
    for (qsizetype k = 0; k < sum.size(); ++k)
        product.m_digits[sum.size() - 1 - k] = char('0' + sum[k]);
    product.m_negative = m_negative != other.m_negative;
    // Added in 64 bits, so that the sum cannot wrap before it is checked.
    const qint64 exponent = qint64(m_exponent) + other.m_exponent;
    if (exponent > MaximumExponent || exponent < -MaximumExponent)
        throw platform::runtimeError(Overflow);
    product.m_exponent = int(exponent);
    product.normalize();
    return product;
}

Decimal Decimal::shifted(int places) const
{
    Decimal d = *this;
    // Zero must keep exponent 0 to stay equal to other zeros. For other values the digits do not
    // change, so no normalize is needed.
    if (d.isZero())
        return d;
    const qint64 exponent = qint64(d.m_exponent) + places;
    if (exponent > MaximumExponent || exponent < -MaximumExponent)
        throw platform::runtimeError(Overflow);
    d.m_exponent = int(exponent);
    return d;
}

qint64 Decimal::rounded() const
{
    if (isZero())
        return 0;
    // The integer digits, and whether the first digit cut off is 5 or more.
    QByteArray integer;
    bool roundUp = false;
    if (m_exponent >= 0) {
        // No qint64 has more than 19 digits. Checking first also avoids building a long run of
        // zeros for a large exponent.
        if (m_digits.size() + m_exponent > 19)
            throw platform::runtimeError(Overflow);
        integer = m_digits + QByteArray(m_exponent, '0');
    } else {
        // The number of digits before the point. 2675 with exponent -1 keeps "267" and rounds up
        // on the 5 to 268; 0.5 keeps none and becomes 1; 0.05 gives -1 and becomes 0.
        const qsizetype kept = m_digits.size() + m_exponent; // may be negative
        if (kept > 0)
            integer = m_digits.left(kept);
        roundUp = kept >= 0 && m_digits[kept] >= '5';
    }
    quint64 magnitude = 0;
    for (char digit : integer) {
        // Leaves room for the multiplication, the next digit and the increment for rounding, so
        // that magnitude cannot wrap before it is compared with the limit.
        if (magnitude > (std::numeric_limits<quint64>::max() - 9) / 10)
            throw platform::runtimeError(Overflow);
        magnitude = magnitude * 10 + quint64(digit - '0');
    }
    if (roundUp)
        ++magnitude;
    const quint64 limit = quint64(std::numeric_limits<qint64>::max());
    if (magnitude > limit)
        throw platform::runtimeError(Overflow);
    return m_negative ? -qint64(magnitude) : qint64(magnitude);
}

QString Decimal::toString() const
{
    if (isZero())
        return QStringLiteral("0");
    QString text = m_negative ? QStringLiteral("-") : QString();
    const QString digits = QString::fromLatin1(m_digits);
    if (m_exponent >= 0)
        return text + digits + QString(m_exponent, QLatin1Char('0'));
    // 125 with exponent -1 has two integer digits and gives "12.5"; 5 with exponent -3 has -2, so
    // two zeros go between the point and the digit: "0.005".
    const qsizetype integerDigits = digits.size() + m_exponent;
    if (integerDigits <= 0)
        return text + QStringLiteral("0.") + QString(-integerDigits, QLatin1Char('0')) + digits;
    return text + digits.left(integerDigits) + QLatin1Char('.') + digits.mid(integerDigits);
}

} // namespace money
