#include "cellvalues.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace jetwriter::cellvalues {

namespace {

[[noreturn]] void fail(std::string_view what, std::string_view text)
{
    throw std::runtime_error(std::string(what) + ": \"" + std::string(text) + "\"");
}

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
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153LL * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

} // namespace

std::int32_t toLong(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        fail("not a whole number in the range of LONG", text);
    return value;
}

double toDouble(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        fail("not a finite number", text);
    return value;
}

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
    if (fraction.size() > 4)
        fail("currency keeps at most 4 decimals", text);

    // Exact decimal arithmetic: going through a double would round amounts like 0.45.
    const std::uint64_t limit = negative ? std::uint64_t(1) << 63 : (std::uint64_t(1) << 63) - 1;
    std::uint64_t value = 0;
    auto appendDigit = [&](unsigned digit) {
        if (value > (limit - digit) / 10)
            fail("currency amount out of range", text);
        value = value * 10 + digit;
    };
    for (char c : whole)
        appendDigit(static_cast<unsigned>(c - '0'));
    for (std::size_t i = 0; i < 4; ++i)
        appendDigit(i < fraction.size() ? static_cast<unsigned>(fraction[i] - '0') : 0);
    // Two's complement wrap-around gives the most negative amount its value.
    return negative ? static_cast<std::int64_t>(~value + 1) : static_cast<std::int64_t>(value);
}

double toDateTime(std::string_view text)
{
    // YYYY-MM-DD[ HH:MM[:SS]]
    const bool shapeOk = (text.size() == 10 || text.size() == 16 || text.size() == 19) && text[4] == '-' &&
                         text[7] == '-' && (text.size() == 10 || (text[10] == ' ' && text[13] == ':')) &&
                         (text.size() != 19 || text[16] == ':');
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
    if (year < 100 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        fail("no such date or time", text);

    const long long days = daysFromCivil(year, month, day) - daysFromCivil(1899, 12, 30);
    const double fraction = (hour * 3600 + minute * 60 + second) / 86400.0;
    // Before 1899-12-30 Jet keeps the time as a positive fraction subtracted
    // from the negative day number: 1899-12-29 06:00 is -1.25.
    return days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
}

std::u16string toUtf16(std::string_view text)
{
    std::u16string result;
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
            fail("not UTF-8", text);
        }
        if (i + length > text.size())
            fail("not UTF-8", text);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                fail("not UTF-8", text);
            code = (code << 6) | (next & 0x3F);
        }
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            fail("not UTF-8", text);
        if (code >= 0x10000) {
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

} // namespace jetwriter::cellvalues
