#pragma once

#include <QtGlobal>

// The 16-bit counters and exponents of the program: leaving their range is
// error 6 (overflow), never a silent wrap.
namespace platform {

// The nearest whole number, halves going to the even neighbour (12.5 -> 12,
// 13.5 -> 14), whatever rounding mode is in force.
double roundHalfEven(double value);

qint16 toInt16(double value); // rounds halves to even first, as the runtime does
qint16 add16(qint16 a, qint16 b);
qint16 subtract16(qint16 a, qint16 b);

} // namespace platform
