#pragma once

#include "jobdb/reader/jetpages.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The values of one Jet row: the null mask, the fixed and the variable-length
// columns (Jet 4/ACE and Jet 3 layouts), texts as UTF-8, long values whole.
namespace reader {

// Column type codes as the table definition stores them.
namespace JetType {
constexpr int Boolean = 0x01;
constexpr int Byte = 0x02;
constexpr int Integer = 0x03;
constexpr int Long = 0x04;
constexpr int Money = 0x05;
constexpr int Single = 0x06;
constexpr int Double = 0x07;
constexpr int DateTime = 0x08;
constexpr int Binary = 0x09;
constexpr int Text = 0x0A;
constexpr int Ole = 0x0B;
constexpr int Memo = 0x0C;
constexpr int Guid = 0x0F;
constexpr int Numeric = 0x10;
constexpr int Complex = 0x12; // attachments and multi-value lists: a Long key
constexpr int BigInt = 0x13;
constexpr int ExtDateTime = 0x14; // Access 2016's Date/Time Extended, stored as text
} // namespace JetType

bool isKnownType(int type);

struct ColumnLayout
{
    std::string name;
    int type = 0;
    unsigned number = 0;   // its bit in the null mask; deleted columns keep theirs
    unsigned varIndex = 0; // its entry in the variable-length offsets
    unsigned fixedOffset = 0;
    unsigned size = 0;
    bool fixed = false;
    int scale = 0; // Numeric only
    // An expression's stored result (Access 2010 and later), whose type only
    // the table's properties tell (0 while they did not).
    bool calculated = false;
    int resultType = 0;

    // The type its values have.
    int valueType() const { return calculated && resultType != 0 ? resultType : type; }
};

// 128-bit integers for a Decimal's 96-bit magnitude, a GCC and Clang extension.
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

struct Value
{
    enum class Kind {
        Null,
        Boolean,
        Integer, // Byte, Integer, Long, Complex, BigInt
        Money,   // `integer` in ten-thousandths
        Single,
        Double,
        DateTime,    // `real` days since 1899-12-30
        Decimal,     // `negative`, `magnitude`, `scale`
        Text,        // `bytes` UTF-8
        Binary,      // Binary and Ole
        Guid,        // `bytes` the 16 stored bytes
        ExtDateTime, // `integer` days since 0001-01-01, `ticks` 100 ns since midnight
        Unsupported, // a type this reader does not know, or a calculated result
    };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    std::int64_t ticks = 0;
    double real = 0;
    float single = 0;
    bool negative = false;
    UInt128 magnitude = 0;
    int scale = 0;
    std::string_view bytes;
};

class RowDecoder
{
public:
    // Damaged when Jet 3 texts are in a code page this system cannot convert.
    RowDecoder(const JetFormat &format, PageSource &pages, std::vector<ColumnLayout> columns);
    ~RowDecoder();
    RowDecoder(const RowDecoder &) = delete;
    RowDecoder &operator=(const RowDecoder &) = delete;

    const std::vector<ColumnLayout> &columns() const { return m_columns; }

    // For column `index`, only whether a text holds anything is wanted: its
    // value is then an empty text or one of a single character.
    void wantPresenceOnly(std::size_t index) { m_presenceOnly.at(index) = true; }

    // One value per column, valid until the next call; Damaged when a value
    // does not fit in its row or a long value cannot be read whole.
    const std::vector<Value> &decode(const RowView &row);

private:
    void locateVariable(const RowView &row, std::size_t &varTableStart);
    void decodeColumn(std::size_t index, const RowView &row, unsigned rowColumns,
                      const unsigned char *nullMask, std::size_t fixedStart);
    std::string_view text(std::size_t index, const unsigned char *data, std::size_t size);
    bool holdsText(const unsigned char *data, std::size_t size) const;
    char *codePageToUtf8(const unsigned char *data, std::size_t size, char *out);
    std::string_view longValue(std::size_t index, const unsigned char *data, std::size_t size);
    bool unwrapCalculated(std::size_t index, const unsigned char *&data, std::size_t &size, Value &value);

    const JetFormat &m_format;
    PageSource &m_pages;
    std::vector<ColumnLayout> m_columns;
    std::vector<Value> m_values;
    std::vector<std::uint32_t> m_varOffsets;
    std::size_t m_varTableStart = 0;
    bool m_varLocated = false;                     // whether the row's offsets were looked for
    std::vector<std::string> m_textScratch;        // per column
    std::vector<std::string> m_longScratch;        // per column
    std::unordered_set<std::uint32_t> m_partsSeen; // of the long value being read
    std::vector<bool> m_presenceOnly;
    void *m_codePage = nullptr; // an iconv handle for a Jet 3 code page other than 1252
};

} // namespace reader
