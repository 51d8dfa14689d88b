/*
 * Turns the text of a cell into the value of its column type, or throws std::runtime_error with
 * the text quoted. Numbers are read with std::from_chars or digit by digit, so the locale plays no
 * part, and the whole text must be used up. Currency, decimal and date values first have their
 * digits checked by allDigits and are then built with integer arithmetic. toWindows1252 goes
 * through toUtf16, so both refuse the same malformed UTF-8.
 */
#include "mdbwriter/cellvalues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace jetwriter::cellvalues {

namespace {

// Never returns, so the code after a failed check can rely on what was checked.
[[noreturn]] void fail(std::string_view what, std::string_view text)
{
    throw std::runtime_error(std::string(what) + ": \"" + std::string(text) + "\"");
}

// Empty text counts as no digits, which is why amounts such as "5." and ".5" are refused.
bool allDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Expects text that passed allDigits and is short enough for int; the callers here pass 2 or 4
// digits.
int digitsValue(std::string_view text)
{
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's algorithm).
long long daysFromCivil(int year, int month, int day)
{
    // January and February count as the end of the year before, which puts the leap day last in
    // the year.
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    // Days since 1 March: 1 March itself gives 0, and 29 February gives 337 + 28 = 365.
    const long long dayOfYear = (153LL * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    return era * 146097 + dayOfEra - 719468;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be from 1 to 12, as it indexes the table.
int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

} // namespace

// std::from_chars skips no spaces and takes no plus sign, so " 5" and "+5" fail. So does "5x",
// because parsing ends before the text does.
std::int32_t toLong(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        fail("not a whole number in the range of LONG", text);
    return value;
}

// Read into a wider type, so 256 parses and then fails the range test. A minus sign is refused
// because the type is unsigned.
std::uint8_t toByte(std::string_view text)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 255)
        fail("not a whole number from 0 to 255", text);
    return static_cast<std::uint8_t>(value);
}

std::int16_t toInteger(std::string_view text)
{
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        fail("not a whole number in the range of INTEGER", text);
    return value;
}

// std::from_chars also reads "inf" and "nan", which the isfinite test turns away.
float toSingle(std::string_view text)
{
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        fail("not a finite number in the range of SINGLE", text);
    return value;
}

bool toBoolean(std::string_view text)
{
    if (text != "0" && text != "1")
        fail("a Yes/No value is 1 or 0", text);
    return text == "1";
}

double toDouble(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        fail("not a finite number", text);
    return value;
}

// Gives the amount in ten-thousandths, so "-1.5" becomes -15000. The magnitude is gathered without
// its sign, because the most negative amount has no positive counterpart in 64 bits.
std::int64_t toCurrency(std::string_view text)
{
    std::string_view rest = text;
    const bool negative = !rest.empty() && rest.front() == '-';
    if (negative)
        rest.remove_prefix(1);
    const auto point = rest.find('.');
    const std::string_view whole = rest.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
    if (!allDigits(whole) || (point != std::string_view::npos && !allDigits(fraction)))
        fail("not a currency amount", text);
    // Refused rather than rounded, even when the extra decimals are zeros.
    if (fraction.size() > 4)
        fail("currency keeps at most 4 decimals", text);

    // Exact decimal arithmetic: going through a double would round amounts like 0.45.
    const std::uint64_t limit = negative ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
    std::uint64_t value = 0;
    auto appendDigit = [&](unsigned digit) {
        // Tested before multiplying, so the value never passes the limit. The limit is one higher
        // for negative amounts, which lets in -922337203685477.5808 while the positive end stops
        // at .5807.
        if (value > (limit - digit) / 10)
            fail("currency amount out of range", text);
        value = value * 10 + digit;
    };
    for (char c : whole)
        appendDigit(static_cast<unsigned>(c - '0'));
    // Missing decimals are filled with zeros: "0.45" appends 0, then 4, 5, 0, 0 and gives 4500.
    for (std::size_t i = 0; i < 4; ++i)
        appendDigit(i < fraction.size() ? static_cast<unsigned>(fraction[i] - '0') : 0);
    // Two's complement wrap-around gives the most negative amount its value.
    return negative ? static_cast<std::int64_t>(~value + 1) : static_cast<std::int64_t>(value);
}

// Gives the sign and the magnitude times ten to the power of scale, as four 32-bit words with the
// highest first. "1.5" at scale 2 becomes 150 in the last word.
Decimal toDecimal(std::string_view text, int precision, int scale)
{
    std::string_view rest = text;
    Decimal result;
    result.negative = !rest.empty() && rest.front() == '-';
    if (result.negative)
        rest.remove_prefix(1);
    const auto point = rest.find('.');
    std::string_view whole = rest.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
    if (!allDigits(whole) || (point != std::string_view::npos && !allDigits(fraction)))
        fail("not a decimal number", text);
    if (fraction.size() > static_cast<std::size_t>(scale))
        fail("more than " + std::to_string(scale) + " decimals", text);
    // Leading zeros must not count towards the precision; one digit is kept so that zero stays
    // "0".
    while (whole.size() > 1 && whole.front() == '0')
        whole.remove_prefix(1);
    // A whole part of zero takes up no digit, so DECIMAL(2,2) holds "0.45". The scale counts in
    // full even when fewer decimals are given.
    const std::size_t wholeDigits = whole == "0" ? 0 : whole.size();
    if (wholeDigits + static_cast<std::size_t>(scale) > static_cast<std::size_t>(precision))
        fail("more digits than DECIMAL(" + std::to_string(precision) + "," + std::to_string(scale) +
                 ") holds",
             text);

    // At most 28 digits: the magnitude fits the 96 low bits of the four words.
    auto appendDigit = [&](unsigned digit) {
        // Multiplies the whole number by ten and adds the digit, from the lowest word up. The
        // carry into the next word is never more than 9.
        std::uint64_t carry = digit;
        for (auto word = result.words.rbegin(); word != result.words.rend(); ++word) {
            const std::uint64_t product = std::uint64_t(*word) * 10 + carry;
            *word = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
    };
    for (char c : whole)
        appendDigit(static_cast<unsigned>(c - '0'));
    for (int i = 0; i < scale; ++i)
        appendDigit(static_cast<std::size_t>(i) < fraction.size() ? static_cast<unsigned>(fraction[i] - '0')
                                                                  : 0);
    if (result.words == std::array<std::uint32_t, 4>{})
        result.negative = false; // Jet has no negative zero
    return result;
}

// Gives days since 1899-12-30 with the time as a fraction of a day, so 1900-01-01 06:00 is 2.25. A
// date without a time means midnight.
double toDateTime(std::string_view text)
{
    // YYYY-MM-DD[ HH:MM[:SS]]
    const bool shapeOk = (text.size() == 10 || text.size() == 16 || text.size() == 19) && text[4] == '-' &&
                         text[7] == '-' && (text.size() == 10 || (text[10] == ' ' && text[13] == ':')) &&
                         (text.size() != 19 || text[16] == ':');
    // The shape is tested first, and in it the length, so no index or substr below reaches past
    // the end of the text.
    if (!shapeOk || !allDigits(text.substr(0, 4)) || !allDigits(text.substr(5, 2)) ||
        !allDigits(text.substr(8, 2)))
        fail("not a date (YYYY-MM-DD[ HH:MM[:SS]])", text);
    const int year = digitsValue(text.substr(0, 4));
    const int month = digitsValue(text.substr(5, 2));
    const int day = digitsValue(text.substr(8, 2));
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (text.size() >= 16) {
        if (!allDigits(text.substr(11, 2)) || !allDigits(text.substr(14, 2)))
            fail("not a time (HH:MM[:SS])", text);
        hour = digitsValue(text.substr(11, 2));
        minute = digitsValue(text.substr(14, 2));
    }
    if (text.size() == 19) {
        if (!allDigits(text.substr(17, 2)))
            fail("not a time (HH:MM[:SS])", text);
        second = digitsValue(text.substr(17, 2));
    }
    // The month is checked before daysInMonth uses it as an index.
    if (year < 100 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        fail("no such date or time", text);

    const long long days = daysFromCivil(year, month, day) - daysFromCivil(1899, 12, 30);
    const double fraction = (hour * 3600 + minute * 60 + second) / 86400.0;
    // Before 1899-12-30 Jet keeps the time as a positive fraction subtracted
    // from the negative day number: 1899-12-29 06:00 is -1.25.
    return days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
}

// Decodes one UTF-8 sequence at a time and throws on malformed input instead of replacing it.
// Empty text gives an empty result.
std::u16string toUtf16(std::string_view text)
{
    std::u16string result;
    // Enough for any input, since UTF-16 never needs more units than UTF-8 has bytes.
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            result.push_back(lead);
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        // The smallest code that needs this length. Longer spellings are refused below, such as C0
        // 80 for zero.
        char32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
            minimum = 0x10000;
        } else {
            // Reached by a continuation byte without a lead, or by a byte from F8 up.
            fail("not UTF-8", text);
        }
        // The sequence is cut off by the end of the text.
        if (i + length > text.size())
            fail("not UTF-8", text);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                fail("not UTF-8", text);
            // Each further byte adds six bits: C3 A9 gives 3 shifted by six plus 0x29, which is
            // U+00E9.
            code = (code << 6) | (next & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            fail("not UTF-8", text);
        if (code >= 0x10000) {
            // Codes past 16 bits become a surrogate pair: U+1F600 leaves 0xF600, which splits into
            // D83D and DE00.
            code -= 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return result;
}

// Gives one byte per character. Characters beyond U+FFFF arrive as surrogates, which the table
// does not hold, so they fail.
std::string toWindows1252(std::string_view text)
{
    // Code page 1252 from 0x80 to 0x9F; 0 marks the bytes it leaves undefined.
    static constexpr char16_t high[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                          0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string result;
    for (char16_t unit : toUtf16(text)) {
        if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
            result.push_back(static_cast<char>(unit));
            continue;
        }
        // The position in the table gives the byte: U+20AC is at 0 and becomes 0x80. The zeros in
        // it cannot match, as units below 0x80 were handled above.
        const auto found = std::find(std::begin(high), std::end(high), unit);
        if (found != std::end(high)) {
            result.push_back(static_cast<char>(0x80 + (found - std::begin(high))));
        } else if (unit >= 0x80 && unit <= 0x9F && high[unit - 0x80] == 0) {
            // U+0081 keeps its own value because the code page leaves that byte undefined, while
            // U+0080 fails because byte 0x80 is the euro sign.
            result.push_back(static_cast<char>(unit));
        } else {
            fail("a character that Windows-1252 (Jet 3) cannot hold", text);
        }
    }
    return result;
}

} // namespace jetwriter::cellvalues
