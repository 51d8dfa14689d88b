#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Conversions from the description's cell texts to the values Jet stores.
// Each throws std::runtime_error with a message naming what was wrong.
namespace jetwriter::cellvalues {

std::int32_t toLong(std::string_view text);
double toDouble(std::string_view text);
std::int64_t toCurrency(std::string_view text); // scaled by 10^4
double toDateTime(std::string_view text);       // days since 1899-12-30

// UTF-8 to UTF-16; the writer stores Text and Memo values as UTF-16 LE.
std::u16string toUtf16(std::string_view text);

} // namespace jetwriter::cellvalues
