#pragma once

#include <QString>
#include <optional>

namespace pdf {

// An absolute CSS length ("18mm", "0.5in", "12pt", "0") in points; nullopt for
// anything else (auto, percentages, font-relative units).
std::optional<double> cssLengthInPoints(const QString &length);

} // namespace pdf
