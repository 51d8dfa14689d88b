/*
 * Does 16-bit arithmetic in a wider type and throws error 6 when the result does not fit.
 */
#include "platform/int16.h"

#include "platform/error.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

qint16 checked(long value)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw runtimeError(ErrorNumber::Overflow);
    return qint16(value);
}

} // namespace

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    double whole = std::floor(value);
    const double fraction = value - whole;
    // 13.5 has the odd floor 13 and goes to 14, 12.5 stays at 12, and -2.5 has the floor -3 and
    // goes to -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return whole;
}

qint16 toInt16(double value)
{
    if (!std::isfinite(value))
        throw runtimeError(ErrorNumber::Overflow);
    const double whole = roundHalfEven(value);
    // Tested after rounding: 32767.4 fits, 32767.5 becomes 32768 and overflows, while -32768.5
    // rounds to -32768 and fits.
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        throw runtimeError(ErrorNumber::Overflow);
    return qint16(whole);
}

qint16 add16(qint16 a, qint16 b)
{
    return checked(long(a) + long(b));
}

qint16 subtract16(qint16 a, qint16 b)
{
    return checked(long(a) - long(b));
}

} // namespace platform
