#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Conversions from the description's cell texts to the values Jet stores.
// Each throws std::runtime_error with a message naming what was wrong.
namespace jetwriter::cellvalues {

std::int32_t toLong(std::string_view text);
std::uint8_t toByte(std::string_view text);
std::int16_t toInteger(std::string_view text);
float toSingle(std::string_view text);
bool toBoolean(std::string_view text); // "1" or "0"
double toDouble(std::string_view text);
std::int64_t toCurrency(std::string_view text); // scaled by 10^4
double toDateTime(std::string_view text);       // days since 1899-12-30

// An exact decimal scaled by 10^scale, as Jet's DECIMAL keeps it: the
// magnitude in four 32-bit words, most significant first.
struct Decimal
{
    bool negative = false;
    std::array<std::uint32_t, 4> words{};
};
Decimal toDecimal(std::string_view text, int precision, int scale);

// UTF-8 to UTF-16; the writer stores Text and Memo values as UTF-16 LE.
std::u16string toUtf16(std::string_view text);

// UTF-8 to Windows-1252, for Jet 3. The five bytes the code page leaves
// undefined stand for U+0081, U+008D, U+008F, U+0090 and U+009D, as Windows
// converts them; any other character outside the code page is an error.
std::string toWindows1252(std::string_view text);

} // namespace jetwriter::cellvalues
