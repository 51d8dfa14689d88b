/*
 * Converts a CSS length to points by matching the whole text as a number and a unit, then
 * multiplying by a fixed factor that takes an inch as 72 points or 96 pixels.
 */
#include "pdf/cssunits.h"

#include <QRegularExpression>

namespace pdf {

std::optional<double> cssLengthInPoints(const QString &length)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+))\\s*([a-zA-Z]*)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(length);
    // "auto" and "50%" fail here; "2em" matches the pattern and is turned away by the list of
    // units below.
    if (!match.hasMatch())
        return std::nullopt;
    const double value = match.captured(1).toDouble();
    // CSS units ignore case, so "18MM" is read like "18mm", about 51.02 points.
    const QString unit = match.captured(2).toLower();
    double pointsPerUnit = 0;
    if (unit == QLatin1String("pt"))
        pointsPerUnit = 1;
    else if (unit == QLatin1String("mm"))
        pointsPerUnit = 72 / 25.4;
    else if (unit == QLatin1String("cm"))
        pointsPerUnit = 72 / 2.54;
    else if (unit == QLatin1String("q"))
        pointsPerUnit = 72 / 25.4 / 4;
    else if (unit == QLatin1String("in"))
        pointsPerUnit = 72;
    else if (unit == QLatin1String("pc"))
        pointsPerUnit = 12;
    else if (unit == QLatin1String("px"))
        pointsPerUnit = 72.0 / 96;
    else if (unit.isEmpty() && value == 0)
        pointsPerUnit = 1;
    else
        return std::nullopt;
    if (value < 0)
        return std::nullopt;
    return value * pointsPerUnit;
}

} // namespace pdf
