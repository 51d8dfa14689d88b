/*
 * Converts stored values to UTF-8 text, and single floats to doubles. The text functions write at
 * `out` with no closing NUL and no check of the room there, so the caller must provide enough. The
 * two text decoders return the end of what they wrote; dates and GUIDs have a fixed length. Both
 * decoders go through appendUtf8, the Jet 4 one by way of Utf16Decoder, which holds back half a
 * surrogate pair until the next unit.
 */
#include "jobdb/reader/jetvalues.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace reader {

namespace {

// Writes 1 to 4 bytes and returns the new end: 0x20AC becomes E2 82 AC. Surrogates are not checked
// for, so callers must not pass them.
char *appendUtf8(char *out, char32_t code)
{
    if (code < 0x80) {
        *out++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *out++ = static_cast<char>(0xC0 | (code >> 6));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (code >> 12));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (code >> 18));
        *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// Pairs surrogates as they arrive; a lone one becomes U+FFFD. Every unit
// written takes at most 3 bytes for the 2 it was read from, and a pair 4 for 4.
class Utf16Decoder
{
public:
    explicit Utf16Decoder(char *out) : m_out(out) {}

    void put(char16_t unit)
    {
        if (m_high != 0) {
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                // Each half carries 10 bits: 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10) + 0x200
                // = 0x1F600.
                m_out = appendUtf8(m_out, 0x10000 + ((char32_t(m_high) - 0xD800) << 10) + (unit - 0xDC00));
                m_high = 0;
                return;
            }
            // The held high surrogate has no partner. The current unit is still handled below, and
            // may itself be a high one that is held next.
            m_out = appendUtf8(m_out, 0xFFFD);
            m_high = 0;
        }
        if (unit < 0x80)
            *m_out++ = static_cast<char>(unit);
        else if (unit >= 0xD800 && unit <= 0xDBFF)
            m_high = unit;
        else if (unit >= 0xDC00 && unit <= 0xDFFF)
            m_out = appendUtf8(m_out, 0xFFFD);
        else
            m_out = appendUtf8(m_out, unit);
    }

    // Must be called after the last unit, or a high surrogate at the end of the text would vanish
    // without its U+FFFD.
    char *finish()
    {
        if (m_high != 0)
            m_out = appendUtf8(m_out, 0xFFFD);
        m_high = 0;
        return m_out;
    }

private:
    char *m_out;
    char16_t m_high = 0;
};

// Windows-1252 0x80..0x9F; the five unassigned bytes keep their C1 code points,
// as Windows itself maps them.
constexpr char16_t Windows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char *twoDigits(char *out, unsigned value)
{
    *out++ = static_cast<char>('0' + value / 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

} // namespace

// `out` needs up to 2 * size bytes, as a compressed byte from 0x80 up becomes two. An odd byte
// left at the end of 16-bit text is dropped.
char *jet4TextToUtf8(const unsigned char *data, std::size_t size, char *out)
{
    Utf16Decoder decoder(out);
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE) {
        bool compressed = true;
        std::size_t i = 2;
        while (i < size) {
            // A zero where a character would start switches between single bytes and 16-bit units
            // and is no character itself: FF FE 41 00 AC 20 00 42 reads as A, the euro sign, B.
            if (data[i] == 0) {
                compressed = !compressed;
                ++i;
            } else if (compressed) {
                decoder.put(data[i]);
                ++i;
            } else if (i + 1 < size) {
                decoder.put(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
                i += 2;
            } else {
                break;
            }
        }
    } else {
        for (std::size_t i = 0; i + 1 < size; i += 2)
            decoder.put(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    return decoder.finish();
}

// `out` needs up to 3 * size bytes: 0x80, the euro sign, takes three.
char *windows1252ToUtf8(const unsigned char *data, std::size_t size, char *out)
{
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char byte = data[i];
        if (byte < 0x80)
            *out++ = static_cast<char>(byte);
        else if (byte < 0xA0)
            out = appendUtf8(out, Windows1252High[byte - 0x80]);
        else
            out = appendUtf8(out, byte);
    }
    return out;
}

// Writes 19 characters, "YYYY-MM-DD hh:mm:ss", or returns false with nothing written.
bool jetDateText(double days, char *out)
{
    constexpr double FirstDay = -657434.0; // 0100-01-01
    constexpr double LastDay = 2958466.0;  // 10000-01-01
    // The lower bound is a day below FirstDay because fractions count away from zero: -657434.75
    // is still day -657434, at 18:00. NaN and infinities must go before the conversions to
    // integers.
    if (!std::isfinite(days) || days <= FirstDay - 1 || days >= LastDay)
        return false;
    double whole = std::trunc(days);
    // The fraction is a time of day whatever the sign: -1.25 is 06:00 on day -1, not 18:00 on day
    // -2.
    long long seconds = std::llround(std::fabs(days - whole) * 86400.0);
    if (seconds >= 86400) {
        seconds -= 86400;
        whole += days >= 0 ? 1 : -1;
    }
    // Day 0 is 1899-12-30, which puts 1970-01-01 at day 25569.
    const CivilDate date = civilFromDays(static_cast<long long>(whole) - 25569);
    const long long year = date.year;
    const unsigned month = date.month;
    const unsigned day = date.day;
    // Needed besides the first check, since rounding up to a full day can carry 9999-12-31 into
    // the year 10000.
    if (year < 100 || year > 9999)
        return false;
    const auto secondOfDay = static_cast<unsigned>(seconds);
    out = twoDigits(out, static_cast<unsigned>(year / 100));
    out = twoDigits(out, static_cast<unsigned>(year % 100));
    *out++ = '-';
    out = twoDigits(out, month);
    *out++ = '-';
    out = twoDigits(out, day);
    *out++ = ' ';
    out = twoDigits(out, secondOfDay / 3600);
    *out++ = ':';
    out = twoDigits(out, secondOfDay / 60 % 60);
    *out++ = ':';
    twoDigits(out, secondOfDay % 60);
    return true;
}

// Howard Hinnant's algorithm.
CivilDate civilFromDays(long long daysSince1970)
{
    // Counts from 0000-03-01, so that a leap day comes last in its year. For 1970-01-01, z is
    // 719468: era 4, day 135080 of it, year 369, day 306, which gives month 1, day 1 and the year
    // 1969 before the step below.
    const long long z = daysSince1970 + 719468;
    // Rounds down for negative z too, where plain division would round towards zero: -1 falls in
    // era -1.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(z - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    long long year = static_cast<long long>(yearOfEra) + era * 400;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const unsigned month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    // January and February close a year that began in March, so they belong to the next calendar
    // year.
    if (month <= 2)
        ++year;
    return CivilDate{year, month, day};
}

// Reads 16 bytes and writes 38 characters. The first four bytes 78 56 34 12 print as 12345678.
void guidText(const unsigned char *d, char *out)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    // Three little-endian groups, then two big-endian ones.
    static constexpr int Order[16] = {3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};
    *out++ = '{';
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            *out++ = '-';
        *out++ = Hex[d[Order[i]] >> 4];
        *out++ = Hex[d[Order[i]] & 0xF];
    }
    *out = '}';
}

// Goes through the shortest decimal text that names the float, so 0.1f becomes the double 0.1 and
// not 0.10000000149011612, as a plain cast would give.
double singleToDouble(float value)
{
    if (!std::isfinite(value))
        return value;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

} // namespace reader
