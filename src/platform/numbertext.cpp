#include "platform/numbertext.h"

#include "platform/error.h"
#include "platform/replaceall.h"

#include <QHash>
#include <QLocale>
#include <QMutex>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// A finite, non-zero magnitude as its 15 significant decimal digits (trailing
// zeros dropped) and the decimal exponent of the first of them.
struct Decimal
{
    QString digits;
    int exponent = 0;
};

Decimal significantDigits(double magnitude)
{
    // to_chars ignores the C locale, which the application sets from the environment.
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    Decimal result;
    result.digits = text.left(1) + text.mid(2, e - 2);
    while (result.digits.size() > 1 && result.digits.endsWith(QLatin1Char('0')))
        result.digits.chop(1);
    result.exponent = text.mid(e + 1).toInt();
    return result;
}

// The system locale answers it anew at every call, at a cost beyond that of
// the number's text: each thread keeps it while the locale stays the same.
QString decimalSeparator()
{
    struct Known
    {
        QLocale locale;
        QString separator = locale.decimalPoint();
    };
    thread_local Known known;
    const QLocale locale;
    if (locale != known.locale)
        known = Known{locale};
    return known.separator;
}

// Adds one unit in the last place of a string of decimal digits.
void incrementDigits(QString &digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != QLatin1Char('9')) {
            digits[i] = QChar(digits[i].unicode() + 1);
            return;
        }
        digits[i] = QLatin1Char('0');
    }
    digits.prepend(QLatin1Char('1'));
}

// The C locale groups with "," and German with ".": each reads the grouping
// that goes with its decimal separator, and nothing else.
QLocale localeOf(NumberConvention convention)
{
    switch (convention) {
    case NumberConvention::Point:
        return QLocale::c();
    case NumberConvention::Comma:
        return QLocale(QLocale::German, QLocale::Germany);
    case NumberConvention::Locale:
        break;
    }
    return QLocale();
}

bool reads(const QString &text, NumberConvention convention)
{
    try {
        readNumber(text, convention);
        return true;
    } catch (const Error &) {
        return false;
    }
}

} // namespace

// Outside plain notation, 1 to 15 digits of mantissa and an exponent with
// its sign and at least two digits.
QString numberText(double value)
{
    checkedDouble(value);
    if (value == 0.0)
        return QStringLiteral("0"); // -0 as well
    const Decimal d = significantDigits(std::fabs(value));
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const QString separator = decimalSeparator();

    // Plain notation as long as 15 digits show the value: up to 15 integer
    // digits, or up to 15 digits after the separator.
    const bool tooSmall = d.exponent < 0 && (-d.exponent - 1) + d.digits.size() > 15;
    if (d.exponent >= 15 || tooSmall) {
        QString mantissa = d.digits.left(1);
        if (d.digits.size() > 1)
            mantissa += separator + d.digits.mid(1);
        const QString exponent = QString::number(std::abs(d.exponent)).rightJustified(2, QLatin1Char('0'));
        return sign + mantissa + QLatin1Char('E') + (d.exponent < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
               exponent;
    }
    if (d.exponent < 0)
        return sign + QLatin1Char('0') + separator + QString(-d.exponent - 1, QLatin1Char('0')) + d.digits;
    const qsizetype integerDigits = d.exponent + 1;
    if (d.digits.size() <= integerDigits)
        return sign + d.digits + QString(integerDigits - d.digits.size(), QLatin1Char('0'));
    return sign + d.digits.left(integerDigits) + separator + d.digits.mid(integerDigits);
}

// Besides the locale's separators, grouping and a sign, an exponent ("1.5E+20")
// is read too, so that every text numberText writes reads back.
double readNumber(const QString &text)
{
    return readNumber(text, NumberConvention::Locale);
}

namespace {

double convertNumber(const QString &text, NumberConvention convention)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        throw runtimeError(ErrorNumber::TypeMismatch);
    bool ok = false;
    const double value = localeOf(convention).toDouble(trimmed, &ok);
    if (!ok) {
        // Qt reports a number beyond a double as a failed conversion to infinity.
        if (std::isinf(value))
            throw runtimeError(ErrorNumber::Overflow);
        throw runtimeError(ErrorNumber::TypeMismatch);
    }
    if (!std::isfinite(value)) // "inf", "nan": words, not numbers
        throw runtimeError(ErrorNumber::TypeMismatch);
    return value;
}

// What a text read as: its number, or the number of the error it raised.
struct ReadResult
{
    double value = 0;
    int error = 0;
};

// Qt asks the system for the locale's separators at every conversion, which
// costs more than the conversion itself, and a database holds the same few
// hours and prices again and again: each thread keeps what its texts read as
// while the locale stays the same.
class ReadResults
{
public:
    ReadResult of(const QString &text, NumberConvention convention)
    {
        const QLocale locale;
        if (locale != m_locale) {
            m_locale = locale;
            for (auto &results : m_results)
                results.clear();
        }
        auto &results = m_results[std::size_t(convention)];
        // The texts of a damaged file need not repeat: they must not pile up.
        if (results.size() >= MaxTexts)
            results.clear();
        const auto found = results.constFind(text);
        if (found != results.cend())
            return *found;
        ReadResult result;
        try {
            result.value = convertNumber(text, convention);
        } catch (const Error &error) {
            result.error = error.number();
        }
        results.insert(text, result);
        return result;
    }

private:
    static constexpr qsizetype MaxTexts = 4096;
    QLocale m_locale;
    std::array<QHash<QString, ReadResult>, 3> m_results; // by NumberConvention
};

} // namespace

double readNumber(const QString &text, NumberConvention convention)
{
    thread_local ReadResults known;
    const ReadResult result = known.of(text, convention);
    if (result.error != 0)
        throw runtimeError(result.error);
    return result.value;
}

NumberConvention detectNumberConvention(const QStringList &texts)
{
    constexpr NumberConvention order[] = {NumberConvention::Locale, NumberConvention::Point,
                                          NumberConvention::Comma};
    bool readsAll[3] = {true, true, true};
    for (const QString &text : texts) {
        bool readsThis[3];
        for (int i = 0; i < 3; ++i)
            readsThis[i] = reads(text, order[i]);
        if (!readsThis[0] && !readsThis[1] && !readsThis[2])
            continue;
        for (int i = 0; i < 3; ++i)
            readsAll[i] = readsAll[i] && readsThis[i];
        // Once no convention reads every text, none can again.
        if (!readsAll[0] && !readsAll[1] && !readsAll[2])
            return NumberConvention::Locale;
    }
    for (int i = 0; i < 3; ++i) {
        if (readsAll[i])
            return order[i];
    }
    return NumberConvention::Locale;
}

std::optional<NumberConvention> numberConventionNamed(const QString &name)
{
    if (name == QLatin1String("locale"))
        return NumberConvention::Locale;
    if (name == QLatin1String("point"))
        return NumberConvention::Point;
    if (name == QLatin1String("comma"))
        return NumberConvention::Comma;
    return std::nullopt;
}

QString currencySymbol(const QString &currencyCode)
{
    const QLocale user;
    if (user.currencySymbol(QLocale::CurrencyIsoCode) == currencyCode &&
        !user.currencySymbol(QLocale::CurrencySymbol).isEmpty())
        return user.currencySymbol(QLocale::CurrencySymbol);
    // Asked for every amount shown: worked out once per code.
    static QMutex mutex;
    static QHash<QString, QString> known;
    const QMutexLocker lock(&mutex);
    if (const auto found = known.constFind(currencyCode); found != known.cend())
        return *found;
    QHash<QString, int> uses;
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
        if (!symbol.isEmpty() && locale.currencySymbol(QLocale::CurrencyIsoCode) == currencyCode)
            ++uses[symbol];
    }
    QString best = currencyCode;
    int bestUses = 0;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it) {
        if (it.value() > bestUses || (it.value() == bestUses && it.key() < best)) {
            best = it.key();
            bestUses = it.value();
        }
    }
    known.insert(currencyCode, best);
    return best;
}

QString moneyText(double value, const QString &currencyCode)
{
    if (currencyCode.isEmpty())
        return moneyText(value);
    checkedDouble(value);
    const QLocale locale;
    // The C locale's own pattern puts the sign last; it gets en_US's.
    const QLocale format =
        locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
    return format.toCurrencyString(value, currencySymbol(currencyCode));
}

QString moneyText(double value)
{
    checkedDouble(value);
    const QLocale locale;
    // C, POSIX and C.UTF-8 (no LANG: a cron job, a container) and a few
    // locales of no country name no currency: the amounts would lose their
    // sign beside prices that show "$". The C locale's own pattern puts the
    // sign last, so it gets en_US's; the others keep their own with "$".
    if (locale.currencySymbol(QLocale::CurrencySymbol).isEmpty() &&
        locale.currencySymbol(QLocale::CurrencyIsoCode).isEmpty()) {
        if (locale.language() == QLocale::C)
            return QLocale(QLocale::English, QLocale::UnitedStates).toCurrencyString(value);
        return locale.toCurrencyString(value, QStringLiteral("$"));
    }
    return replaceAll(locale.toCurrencyString(value), QStringLiteral("£"), QStringLiteral("$"));
}

// Rounds on the 15-digit decimal form, so that a value shown as 2.675 rounds
// to 2.68 even though the double lies just below it. A result that rounds to
// zero carries no minus sign.
QString formatFixed(double value, int decimals)
{
    checkedDouble(value);
    decimals = qMax(decimals, 0);
    QString integerPart = QStringLiteral("0");
    QString fraction(decimals, QLatin1Char('0'));
    if (value != 0.0) {
        const Decimal d = significantDigits(std::fabs(value));
        // All digits with the decimal point after `pointAt` of them.
        QString digits = d.digits;
        qsizetype pointAt = d.exponent + 1;
        if (pointAt <= 0) {
            digits.prepend(QString(1 - pointAt, QLatin1Char('0')));
            pointAt = 1;
        }
        const qsizetype wanted = pointAt + decimals;
        if (digits.size() < wanted)
            digits += QString(wanted - digits.size(), QLatin1Char('0'));
        const bool roundUp = digits.size() > wanted && digits[wanted] >= QLatin1Char('5');
        digits.truncate(wanted);
        if (roundUp) {
            const qsizetype before = digits.size();
            incrementDigits(digits);
            pointAt += digits.size() - before;
        }
        integerPart = digits.left(pointAt);
        while (integerPart.size() > 1 && integerPart.startsWith(QLatin1Char('0')))
            integerPart.remove(0, 1);
        fraction = digits.mid(pointAt);
    }
    const bool isZero =
        integerPart == QLatin1String("0") &&
        std::all_of(fraction.cbegin(), fraction.cend(), [](QChar c) { return c == QLatin1Char('0'); });
    QString result = (value < 0 && !isZero) ? QStringLiteral("-") : QString();
    result += integerPart;
    if (decimals > 0)
        result += decimalSeparator() + fraction;
    return result;
}

double checkedDouble(double value)
{
    if (!std::isfinite(value))
        throw runtimeError(ErrorNumber::Overflow);
    return value;
}

} // namespace platform
