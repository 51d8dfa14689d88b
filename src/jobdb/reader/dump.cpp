/*
 * Builds the whole dump of one table in a single string and sends it to standard output only at
 * the end, so a failed or short read leaves nothing there. The layout found by JetFile drives
 * everything: it gives the two heading lines, sets up the row decoder, and pairs by index with the
 * values decoded from each row. Each value passes through cell, which looks at the column's type
 * first and the value's kind second to choose a formatter. Failures are reported on standard
 * error, with a nonzero exit status.
 */
#include "jobdb/reader/jetfile.h"
#include "jobdb/reader/jetvalues.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

// vornel-mdb-dump FILE TABLE
// Prints every live row of TABLE as tab-separated text, in the file's order:
// the column names, their types, then one line per row (Null is \N), in the
// layout of the reference dumps made with an independent Jet library, so that
// the two can be compared line by line.
namespace {

namespace JetType = reader::JetType;
using reader::Value;

const char *typeName(const reader::ColumnLayout &column)
{
    switch (column.valueType()) {
    case JetType::Boolean:
        return "BOOLEAN";
    case JetType::Byte:
        return "BYTE";
    case JetType::Integer:
        return "INT";
    case JetType::Long:
        return "LONG";
    case JetType::BigInt:
        return "BIG_INT";
    case JetType::Money:
        return "MONEY";
    case JetType::Single:
        return "FLOAT";
    case JetType::Double:
        return "DOUBLE";
    case JetType::Numeric:
        return "NUMERIC";
    case JetType::DateTime:
        return "SHORT_DATE_TIME";
    case JetType::ExtDateTime:
        return "EXT_DATE_TIME";
    case JetType::Text:
        return "TEXT";
    case JetType::Memo:
        return "MEMO";
    case JetType::Binary:
        return "BINARY";
    case JetType::Ole:
        return "OLE";
    case JetType::Guid:
        return "GUID";
    case JetType::Complex:
        return "COMPLEX_TYPE";
    default:
        // Types without a name of their own differ only in whether the column has a fixed length.
        return column.fixed ? "UNSUPPORTED_FIXEDLEN" : "UNSUPPORTED_VARLEN";
    }
}

// Keeps one row on one line: a tab or line break inside a value would otherwise read as the end of
// a cell or row. The backslash is escaped too, so a text that really is \N comes out as \\N and
// differs from Null. Bytes of 0x80 and above pass unchanged, which leaves multi-byte UTF-8
// characters whole.
void escaped(std::string &out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

// With no precision given, to_chars writes the fewest digits that read back as the same value of
// that type. A float must therefore arrive as a float: 0.1f prints as 0.1, but widened to double
// it would print as 0.10000000149011612.
template <typename Number> void shortest(std::string &out, Number value)
{
    // Fixed notation gets long: the largest double has 309 digits before the point and the
    // smallest needs 324 places after it. The result of to_chars is used without an error check,
    // so the buffer has to hold either one.
    char text[400];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    out.append(text, end);
}

// An exact decimal with `scale` digits after the point.
void decimal(std::string &out, bool negative, reader::UInt128 magnitude, int scale)
{
    // Digits are taken from the low end and put in front. The loop runs at least once, so zero
    // gives "0" and not an empty text.
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if (scale > 0) {
        // Pads so that one digit stays before the point: magnitude 5 with scale 4 becomes "00005",
        // then "0.0005".
        if (digits.size() <= std::size_t(scale))
            digits.insert(0, std::size_t(scale) + 1 - digits.size(), '0');
        digits.insert(digits.size() - std::size_t(scale), 1, '.');
    }
    // A value whose digits are all zero loses its sign, so "-0.00" is never printed.
    if (negative && digits.find_first_not_of("0.") != std::string::npos)
        out += '-';
    out += digits;
}

// "yyyy-MM-ddTHH:mm:ss"
void dayAndTime(std::string &out, long long daysSince1970, long long secondOfDay)
{
    // The second of the day must lie within 0 to 86399; 3661 prints as 01:01:01.
    const reader::CivilDate date = reader::civilFromDays(daysSince1970);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lld", date.year, date.month, date.day,
                  secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
    out += text;
}

// Days since 1899-12-30 as Access shows them: the whole days count from that
// date in either direction, the fraction is always the time of that day.
void dateTime(std::string &out, double days)
{
    constexpr long long MillisPerDay = 86400000;
    // Values that are no plausible date are printed as plain numbers. The limit also keeps the
    // cast to long long defined and the milliseconds well within its range, and the test catches
    // NaN and infinities.
    if (!std::isfinite(days) || std::fabs(days) > 3.0e6) {
        shortest(out, days);
        return;
    }
    // The cast drops the fraction toward zero, and the fraction is then added as a positive time.
    // For -1.25 that is -86400000 + 21600000 = -64800000 ms. Working on one total also lets a
    // fraction that rounds up to a full day carry into the next date.
    const long long whole = static_cast<long long>(days);
    long long millis =
        whole * MillisPerDay + std::llround(std::fmod(std::fabs(days), 1.0) * double(MillisPerDay));
    long long dayNumber = millis / MillisPerDay;
    long long ofDay = millis % MillisPerDay;
    // Division truncates toward zero, so a negative total leaves a negative remainder. For
    // -64800000 the day moves from 0 to -1 and the time becomes 21600000 ms: 1899-12-29, 06:00.
    if (ofDay < 0) {
        ofDay += MillisPerDay;
        --dayNumber;
    }
    // 25569 is the number of days from 1899-12-30 to 1970-01-01, so 25569.5 prints as
    // 1970-01-01T12:00:00.
    dayAndTime(out, dayNumber - 25569, ofDay / 1000);
    if (ofDay % 1000 != 0) {
        char text[8];
        std::snprintf(text, sizeof text, ".%03lld", ofDay % 1000);
        out += text;
    }
}

void extendedDateTime(std::string &out, const Value &value)
{
    constexpr long long TicksPerSecond = 10000000;
    dayAndTime(out, value.integer - reader::ExtendedDateEpochDays, value.ticks / TicksPerSecond);
    // A tick is 100 ns, hence seven digits: 15000000 ticks print as second 01 followed by
    // ".5000000".
    if (value.ticks % TicksPerSecond != 0) {
        char text[12];
        std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(value.ticks % TicksPerSecond));
        out += text;
    }
}

void binary(std::string &out, std::string_view bytes)
{
    static constexpr char Hex[] = "0123456789abcdef";
    const std::size_t shown = std::min<std::size_t>(bytes.size(), 64);
    for (std::size_t i = 0; i < shown; ++i) {
        // Without the cast a byte of 0x80 or more could be a negative char and index before the
        // table.
        out += Hex[static_cast<unsigned char>(bytes[i]) >> 4];
        out += Hex[static_cast<unsigned char>(bytes[i]) & 0xF];
    }
    // Only the first 64 bytes are shown; 100 bytes give 128 hex digits and then "...len=100".
    if (bytes.size() > 64)
        out += "...len=" + std::to_string(bytes.size());
}

void cell(std::string &out, const reader::ColumnLayout &column, const Value &value)
{
    // The column's type is tested before the value, so in such a column even a Null prints the
    // marker and not \N.
    if (column.valueType() == JetType::Complex) {
        out += "<COMPLEX_TYPE>";
        return;
    }
    if (!reader::isKnownType(column.type)) {
        out += '<';
        out += typeName(column);
        out += '>';
        return;
    }
    switch (value.kind) {
    case Value::Kind::Null:
        out += "\\N";
        return;
    case Value::Kind::Unsupported:
        out += "<UNSUPPORTED_VARLEN>";
        return;
    case Value::Kind::Boolean:
    case Value::Kind::Integer:
        out += std::to_string(value.integer);
        return;
    case Value::Kind::Money:
        // Money is a whole number of ten-thousandths: 12345 prints as 1.2345. The sign is removed
        // in 128 bits because the lowest 64-bit value has no positive counterpart in 64 bits.
        decimal(out, value.integer < 0,
                static_cast<reader::UInt128>(value.integer < 0 ? -static_cast<reader::Int128>(value.integer)
                                                               : static_cast<reader::Int128>(value.integer)),
                4);
        return;
    case Value::Kind::Single:
        shortest(out, value.single);
        return;
    case Value::Kind::Double:
        shortest(out, value.real);
        return;
    case Value::Kind::DateTime:
        dateTime(out, value.real);
        return;
    case Value::Kind::Decimal:
        decimal(out, value.negative, value.magnitude, value.scale);
        return;
    case Value::Kind::Text:
        escaped(out, value.bytes);
        return;
    case Value::Kind::Binary:
        binary(out, value.bytes);
        return;
    case Value::Kind::ExtDateTime:
        extendedDateTime(out, value);
        return;
    case Value::Kind::Guid: {
        char guid[reader::GuidTextSize];
        reader::guidText(reinterpret_cast<const unsigned char *>(value.bytes.data()), guid);
        out.append(guid, reader::GuidTextSize);
        return;
    }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vornel-mdb-dump FILE TABLE\n");
        return 64;
    }
    try {
        reader::JetFile file(argv[1]);
        const reader::TableLayout table = file.table(argv[2]);
        std::string out;
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            if (i > 0)
                out += '\t';
            escaped(out, table.columns[i].name);
        }
        out += '\n';
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            if (i > 0)
                out += '\t';
            out += typeName(table.columns[i]);
        }
        out += '\n';
        reader::RowDecoder decoder(file.format(), file.pages(), table.columns);
        const std::uint64_t rows =
            reader::walkRows(file.format(), file.pages(), table.definitionPage, table.dataPages,
                             [&](const reader::RowView &row, reader::RowLocator) {
                                 // The values are turned into text before the next row is decoded,
                                 // so nothing of them needs to outlive this call.
                                 const std::vector<Value> &values = decoder.decode(row);
                                 for (std::size_t i = 0; i < values.size(); ++i) {
                                     if (i > 0)
                                         out += '\t';
                                     cell(out, table.columns[i], values[i]);
                                 }
                                 out += '\n';
                             });
        // Fewer rows than the table definition counts means that some were lost, so the dump is
        // withheld; a higher number is accepted.
        if (rows < table.storedRows) {
            std::fprintf(stderr, "vornel-mdb-dump: %llu rows read, the table holds %u\n",
                         static_cast<unsigned long long>(rows), table.storedRows);
            return 1;
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
        return 0;
    } catch (const reader::ReadFailure &failure) {
        std::fprintf(stderr, "vornel-mdb-dump: %s\n", failure.reason.c_str());
    } catch (const reader::Damaged &damage) {
        // JetFile::table turns the Damaged it meets into ReadFailure; what arrives here arises
        // outside that call, as while rows are walked or decoded.
        std::fprintf(stderr, "vornel-mdb-dump: damaged: %s\n", damage.reason.c_str());
    }
    return 1;
}
