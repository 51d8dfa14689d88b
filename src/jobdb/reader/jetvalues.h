#pragma once

#include <cstddef>

// Decoding of Jet's stored values into the texts of the stream, done here
// rather than by libmdb, whose conversions are slow, lossy and follow the
// process locale. The text decoders write UTF-8 to `out`, which must have room
// for MaxUtf8PerByte bytes per input byte, and return the end of what they wrote.
namespace reader {

inline constexpr std::size_t MaxUtf8PerByte = 3;

// Jet 4 and later: UTF-16LE, or Access's compressed form (0xFF 0xFE, then
// single bytes for U+0001..U+00FF, a 0x00 byte switching to and from UTF-16).
char *jet4TextToUtf8(const unsigned char *data, std::size_t size, char *out);

// Jet 3: the Windows-1252 code page.
char *windows1252ToUtf8(const unsigned char *data, std::size_t size, char *out);

// A Date/Time value (days since 1899-12-30, the fraction the time of day even
// before that date) as "YYYY-MM-DD HH:MM:SS", 19 bytes at `out`; false outside
// the years 100 to 9999, with nothing written.
inline constexpr std::size_t DateTextSize = 19;
bool jetDateText(double days, char *out);

// The proleptic Gregorian date of a day counted from 1970-01-01.
struct CivilDate
{
    long long year;
    unsigned month;
    unsigned day;
};
CivilDate civilFromDays(long long daysSince1970);

// Days from 0001-01-01 to 1970-01-01, for Access 2016's extended dates.
inline constexpr long long ExtendedDateEpochDays = 719162;

// A Replication ID as Access shows it, 38 bytes at `out`:
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
inline constexpr std::size_t GuidTextSize = 38;
void guidText(const unsigned char *data, char *out);

// A Jet single as the double it was meant to hold (0.1f becomes 0.1).
double singleToDouble(float value);

} // namespace reader
