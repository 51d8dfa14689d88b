#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Decimal numbers held exactly, so that money is rounded as it is written
// (2.675 to 2.68) and never by the binary value nearest to it (2.67499...).
namespace money {

class Decimal
{
public:
    Decimal() = default; // 0

    // A text with a decimal point: an optional sign, digits with at most one
    // point, and an optional exponent ("-12.5", ".5", "1.5E+20"). Anything
    // else, blanks included, is error 13.
    static Decimal parse(QStringView text);

    // The number a double shows as text: its 15 significant digits, trailing
    // zeros dropped, as the program writes hours and reads prices. Not finite:
    // error 6.
    static Decimal fromDouble(double value);

    static Decimal fromCents(qint64 cents);

    bool isZero() const { return m_digits.isEmpty(); }
    bool isNegative() const { return m_negative; }

    Decimal operator*(const Decimal &other) const;

    // The number times 10^`places`, exactly.
    Decimal shifted(int places) const;

    // The nearest whole number, halves away from zero. Past what qint64 holds:
    // error 6.
    qint64 rounded() const;

    // Plain notation with a point, no exponent, no trailing zeros: "-0.125".
    QString toString() const;

    friend bool operator==(const Decimal &, const Decimal &) = default;

private:
    bool m_negative = false;
    QByteArray m_digits; // '0'..'9', no leading or trailing zeros; empty for 0
    int m_exponent = 0;  // the value is m_digits times 10^m_exponent

    void normalize();
};

} // namespace money
