#include "Functions/functions.h"

#include "platform/error.h"
#include "platform/fileerror.h"
#include "platform/int16.h"
#include "platform/numbertext.h"

#include <QFile>
#include <QLocale>

#include <cmath>

namespace Functions {

using namespace platform;

namespace {

double powerOfTen(qint16 exponent)
{
    return checkedDouble(std::pow(10.0, double(exponent)));
}

double product(double a, double b)
{
    return checkedDouble(a * b);
}

} // namespace

double log10(double value)
{
    checkedDouble(value);
    if (!(value > 0.0))
        throw runtimeError(ErrorNumber::InvalidProcedureCall);
    return std::log(value) / std::log(10.0);
}

// Each step holds the number as its 15-digit text, so the representation
// error of a scaling (1.2000000000000002) never reaches the result.
//
// The zero padding at the end looks for the locale's decimal separator, not
// for a literal ".": the texts carry the locale's separator, and in a comma
// locale a search for "." would leave 0.5 as "0,5" instead of "0,50".
//
// A text in exponent form ("1E-05") is returned as it is: padding it with
// zeros would change its exponent.
QString formatSignificant(double value, qint16 digits)
{
    const QString separator = QLocale().decimalPoint();

    // ln(0) has no value; zero shows with as many figures as any other number.
    if (value == 0.0)
        return digits > 1 ? QStringLiteral("0") + separator + QString(digits - 1, QLatin1Char('0'))
                          : QStringLiteral("0");

    const qint16 sign = value > 0 ? 1 : -1;
    const double magnitude = std::fabs(value);

    const qint16 m = toInt16(std::floor(log10(magnitude)));

    const qint16 figuresAfterLeading = subtract16(digits, 1);
    QString text =
        numberText(roundHalfEven(product(magnitude, powerOfTen(subtract16(figuresAfterLeading, m)))));

    text = numberText(product(readNumber(text), powerOfTen(subtract16(m, figuresAfterLeading))));

    text = numberText(product(readNumber(text), sign));

    if (text.contains(QLatin1Char('E')))
        return text;

    // A whole number shorter than the figures gets decimals; a leading minus
    // counts toward its length.
    if (!text.contains(separator) && text.size() < digits)
        text = formatFixed(readNumber(text), digits - int(text.size()));

    // Below 1, zeros are appended while the first of the last `digits`
    // characters is still a zero or the separator.
    if (std::fabs(readNumber(text)) < 1.0 && digits > 1) {
        auto watched = [&] { return text.at(text.size() > digits ? text.size() - digits : 0); };
        while (watched() == QLatin1Char('0') || QString(watched()) == separator)
            text += QLatin1Char('0');
    }
    return text;
}

bool fileExists(const QString &path)
{
    return !path.isEmpty() && platform::isRegularFile(path);
}

} // namespace Functions
