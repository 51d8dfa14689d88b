#include "jobdb/reader/rowdecoder.h"

#include "jobdb/reader/jetvalues.h"
#include "jobdb/reader/littleendian.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <string>

namespace reader {

namespace {

constexpr std::size_t LongValueHeaderSize = 12;
constexpr std::uint32_t LongValueInline = 0x80000000;
constexpr std::uint32_t LongValueOnePage = 0x40000000;
constexpr std::uint32_t LongValueLengthMask = 0x3FFFFFFF;
constexpr std::size_t NumericSize = 17;
constexpr std::size_t GuidSize = 16;

template <typename T> T bitsAs(auto bits)
{
    T value;
    static_assert(sizeof value == sizeof bits);
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The column count a row starts with.
unsigned columnCount(const JetFormat &format, const unsigned char *row)
{
    return format.columnCountSize == 1 ? row[0] : le16(row);
}

// The bytes a fixed column of this type holds, 0 for the variable-length ones.
std::size_t fixedWidth(int type)
{
    switch (type) {
    case JetType::Byte:
        return 1;
    case JetType::Integer:
        return 2;
    case JetType::Long:
    case JetType::Single:
    case JetType::Complex:
        return 4;
    case JetType::Money:
    case JetType::Double:
    case JetType::DateTime:
    case JetType::BigInt:
        return 8;
    case JetType::Guid:
        return GuidSize;
    case JetType::Numeric:
        return NumericSize;
    default:
        return 0;
    }
}

// "DDDDDDDDDDDDDDDDDDD:TTTTTTTTTTTTTTTTTTT:7": days since 0001-01-01 and
// ticks of 100 ns since midnight, as decimal digits.
void extDateTime(const ColumnLayout &column, const unsigned char *data, std::size_t size, Value &value)
{
    constexpr std::size_t Digits = 19;
    auto number = [&](std::size_t at) {
        std::int64_t result = 0;
        for (std::size_t i = at; i < at + Digits; ++i) {
            if (data[i] < '0' || data[i] > '9')
                throw Damaged{"column " + column.name + " holds a date that does not read"};
            result = result * 10 + (data[i] - '0');
        }
        return result;
    };
    if (size < 2 * Digits + 1 || data[Digits] != ':')
        throw Damaged{"column " + column.name + " holds a date that does not read"};
    value.kind = Value::Kind::ExtDateTime;
    value.integer = number(0);
    value.ticks = number(Digits + 1);
    if (value.integer > 3652058 || value.ticks >= 864000000000)
        throw Damaged{"column " + column.name + " holds a date out of range"};
}

} // namespace

bool isKnownType(int type)
{
    switch (type) {
    case JetType::Boolean:
    case JetType::Binary:
    case JetType::Text:
    case JetType::Ole:
    case JetType::Memo:
    case JetType::ExtDateTime:
        return true;
    default:
        return fixedWidth(type) > 0;
    }
}

RowDecoder::RowDecoder(const JetFormat &format, PageSource &pages, std::vector<ColumnLayout> columns)
    : m_format(format), m_pages(pages), m_columns(std::move(columns)), m_values(m_columns.size()),
      m_textScratch(m_columns.size()), m_longScratch(m_columns.size()), m_presenceOnly(m_columns.size())
{
    if (format.text != JetFormat::Text::CodePage || format.codePage == 1252)
        return;
    const std::string name = "CP" + std::to_string(format.codePage);
    const iconv_t handle = iconv_open("UTF-8", name.c_str());
    if (handle == iconv_t(-1))
        throw Damaged{"its texts are in code page " + std::to_string(format.codePage) +
                      ", which cannot be read here"};
    m_codePage = handle;
}

RowDecoder::~RowDecoder()
{
    if (m_codePage)
        iconv_close(iconv_t(m_codePage));
}

// The offsets of the variable-length values, from the end of the row: Jet 4
// keeps 16-bit offsets; Jet 3 keeps 8-bit ones and a table of the places where
// they pass another 256 bytes.
void RowDecoder::locateVariable(const RowView &row, std::size_t &varTableStart)
{
    const unsigned char *p = row.data;
    const std::size_t n = row.size;
    const unsigned rowColumns = columnCount(m_format, p);
    const std::size_t maskSize = (rowColumns + 7) / 8;
    m_varOffsets.clear();
    if (!m_format.jumpTable) {
        if (n < 2 + maskSize + 2)
            throw Damaged{"a row is shorter than its own column count says"};
        const std::size_t countAt = n - maskSize - 2;
        const unsigned varCount = le16(p + countAt);
        if (std::size_t(varCount + 1) * 2 > countAt - 2)
            throw Damaged{"a row's variable-length columns do not fit in it"};
        for (unsigned i = 0; i <= varCount; ++i)
            m_varOffsets.push_back(le16(p + countAt - 2 - 2 * i));
        varTableStart = countAt - 2 * std::size_t(varCount + 1);
        return;
    }
    if (n < 1 + maskSize + 1)
        throw Damaged{"a row is shorter than its own column count says"};
    const std::size_t rowEnd = n - 1;
    const unsigned varCount = p[rowEnd - maskSize];
    std::size_t jumps = (n - 1) / 256;
    if (maskSize + jumps + 1 > rowEnd)
        throw Damaged{"a row's variable-length columns do not fit in it"};
    const std::size_t offsetsAt = rowEnd - maskSize - jumps - 1;
    if (offsetsAt < varCount)
        throw Damaged{"a row's variable-length columns do not fit in it"};
    // The last jump may be only a place holder that no offset uses.
    if ((offsetsAt - varCount) / 256 < jumps)
        --jumps;
    std::size_t jumpsUsed = 0;
    for (unsigned i = 0; i <= varCount; ++i) {
        while (jumpsUsed < jumps && i == p[rowEnd - maskSize - jumpsUsed - 1])
            ++jumpsUsed;
        m_varOffsets.push_back(std::uint32_t(p[offsetsAt - i] + jumpsUsed * 256));
    }
    varTableStart = offsetsAt - varCount;
}

const std::vector<Value> &RowDecoder::decode(const RowView &row)
{
    const std::size_t countSize = m_format.columnCountSize;
    if (row.size < countSize)
        throw Damaged{"a row is empty"};
    const unsigned rowColumns = columnCount(m_format, row.data);
    const std::size_t maskSize = (rowColumns + 7) / 8;
    if (row.size < countSize + maskSize)
        throw Damaged{"a row is shorter than its own column count says"};
    const unsigned char *nullMask = row.data + row.size - maskSize;
    // A row of a table without variable-length columns has no table of their
    // offsets, so it is only looked for when such a value is there.
    m_varLocated = false;
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        decodeColumn(i, row, rowColumns, nullMask, countSize);
    return m_values;
}

void RowDecoder::decodeColumn(std::size_t index, const RowView &row, unsigned rowColumns,
                              const unsigned char *nullMask, std::size_t fixedStart)
{
    const ColumnLayout &column = m_columns[index];
    Value &value = m_values[index];
    value = Value{};
    // A column added after the row was written is not in its mask: Null.
    const bool present =
        column.number < rowColumns && (nullMask[column.number / 8] >> (column.number % 8)) & 1;
    if (column.type == JetType::Boolean) {
        // A Yes/No value lives in the null mask itself: set is Yes.
        value.kind = Value::Kind::Boolean;
        value.integer = present ? 1 : 0;
        return;
    }
    if (!present)
        return;

    const unsigned char *data = nullptr;
    std::size_t size = 0;
    if (column.fixed) {
        const std::size_t start = fixedStart + column.fixedOffset;
        size = column.size;
        if (start + size > std::size_t(nullMask - row.data))
            throw Damaged{"column " + column.name + " does not fit in its row"};
        data = row.data + start;
    } else {
        if (!m_varLocated) {
            locateVariable(row, m_varTableStart);
            m_varLocated = true;
        }
        const std::size_t varTableStart = m_varTableStart;
        if (column.varIndex + 1 >= m_varOffsets.size())
            throw Damaged{"column " + column.name + " is missing from its row"};
        const std::size_t start = m_varOffsets[column.varIndex];
        const std::size_t end = m_varOffsets[column.varIndex + 1];
        if (start > end || end > varTableStart || start < fixedStart)
            throw Damaged{"column " + column.name + " does not fit in its row"};
        data = row.data + start;
        size = end - start;
    }
    if (column.calculated && !unwrapCalculated(index, data, size, value))
        return;
    const int type = column.valueType();
    const std::size_t width = fixedWidth(type);
    if (size < width)
        throw Damaged{"column " + column.name + " holds fewer bytes than its type needs"};

    switch (type) {
    case JetType::Byte:
        value.kind = Value::Kind::Integer;
        value.integer = data[0];
        return;
    case JetType::Integer:
        value.kind = Value::Kind::Integer;
        value.integer = static_cast<std::int16_t>(le16(data));
        return;
    case JetType::Long:
    case JetType::Complex:
        value.kind = Value::Kind::Integer;
        value.integer = static_cast<std::int32_t>(le32(data));
        return;
    case JetType::BigInt:
        value.kind = Value::Kind::Integer;
        value.integer = static_cast<std::int64_t>(le64(data));
        return;
    case JetType::Money:
        value.kind = Value::Kind::Money;
        value.integer = static_cast<std::int64_t>(le64(data));
        return;
    case JetType::Single:
        value.kind = Value::Kind::Single;
        value.single = bitsAs<float>(le32(data));
        return;
    case JetType::Double:
        value.kind = Value::Kind::Double;
        value.real = bitsAs<double>(le64(data));
        return;
    case JetType::DateTime:
        value.kind = Value::Kind::DateTime;
        value.real = bitsAs<double>(le64(data));
        return;
    case JetType::Numeric:
        // A sign byte, then a 128-bit magnitude as four little-endian 32-bit
        // words, the most significant first.
        value.kind = Value::Kind::Decimal;
        value.negative = (data[0] & 0x80) != 0;
        for (int word = 0; word < 4; ++word)
            value.magnitude = value.magnitude << 32 | le32(data + 1 + 4 * word);
        value.scale = column.scale;
        return;
    case JetType::Guid:
        value.kind = Value::Kind::Guid;
        value.bytes = std::string_view(reinterpret_cast<const char *>(data), GuidSize);
        return;
    case JetType::Text:
        value.kind = Value::Kind::Text;
        value.bytes = m_presenceOnly[index] ? (holdsText(data, size) ? "x" : "") : text(index, data, size);
        return;
    case JetType::ExtDateTime:
        extDateTime(column, data, size, value);
        return;
    case JetType::Memo: {
        const std::string_view raw = column.calculated
                                         ? std::string_view(reinterpret_cast<const char *>(data), size)
                                         : longValue(index, data, size);
        value.kind = Value::Kind::Text;
        value.bytes = text(index, reinterpret_cast<const unsigned char *>(raw.data()), raw.size());
        return;
    }
    case JetType::Ole:
        value.kind = Value::Kind::Binary;
        value.bytes = longValue(index, data, size);
        return;
    case JetType::Binary:
        value.kind = Value::Kind::Binary;
        value.bytes = std::string_view(reinterpret_cast<const char *>(data), size);
        return;
    default:
        value.kind = Value::Kind::Unsupported;
        return;
    }
}

// A calculated column's stored result: 16 bytes, the result's length, the
// result in the type that the table's properties name. False when the value
// is settled here (Null, a Yes/No, a Decimal, or one that cannot be read).
bool RowDecoder::unwrapCalculated(std::size_t index, const unsigned char *&data, std::size_t &size,
                                  Value &value)
{
    constexpr std::size_t LengthAt = 16;
    const ColumnLayout &column = m_columns[index];
    // Without its type the result could only be guessed at (a Currency result
    // lies in a Double column): not read rather than misread.
    if (column.resultType == 0) {
        value.kind = Value::Kind::Unsupported;
        return false;
    }
    if (column.resultType == JetType::Memo) {
        const std::string_view whole = longValue(index, data, size);
        data = reinterpret_cast<const unsigned char *>(whole.data());
        size = whole.size();
    }
    if (size < LengthAt + 4)
        throw Damaged{"column " + column.name + " holds fewer bytes than its type needs"};
    size = std::min<std::size_t>(le32(data + LengthAt), size - LengthAt - 4);
    data += LengthAt + 4;
    switch (column.resultType) {
    case JetType::Boolean:
        value.kind = Value::Kind::Boolean;
        value.integer = size > 0 && data[0] != 0;
        return false;
    case JetType::Numeric:
        // Windows' DECIMAL: 2 bytes, the scale, the sign, then the high 32
        // bits and the low 64 bits of the magnitude, little-endian.
        if (size == 0)
            return false;
        if (size < 16)
            throw Damaged{"column " + column.name + " holds fewer bytes than its type needs"};
        value.kind = Value::Kind::Decimal;
        value.scale = data[2];
        value.negative = data[3] != 0;
        value.magnitude = static_cast<UInt128>(le32(data + 4)) << 64 | le64(data + 8);
        return false;
    default:
        // A fixed-size result of no bytes is Null.
        return !(size == 0 && fixedWidth(column.resultType) > 0);
    }
}

// Whether the text decodes to at least one character, without decoding it.
bool RowDecoder::holdsText(const unsigned char *data, std::size_t size) const
{
    if (m_format.text != JetFormat::Text::Ucs2 || size < 2 || data[0] != 0xFF || data[1] != 0xFE)
        return size >= m_format.textUnitSize();
    // Compressed: a zero byte switches between single bytes and UTF-16 units.
    bool compressed = true;
    for (std::size_t i = 2; i < size; ++i) {
        if (data[i] == 0)
            compressed = !compressed;
        else if (compressed || i + 1 < size)
            return true;
    }
    return false;
}

std::string_view RowDecoder::text(std::size_t index, const unsigned char *data, std::size_t size)
{
    std::string &scratch = m_textScratch[index];
    if (scratch.size() < size * MaxUtf8PerByte)
        scratch.resize(size * MaxUtf8PerByte);
    char *end = m_format.text == JetFormat::Text::Ucs2 ? jet4TextToUtf8(data, size, scratch.data())
                : m_codePage                           ? codePageToUtf8(data, size, scratch.data())
                                                       : windows1252ToUtf8(data, size, scratch.data());
    return std::string_view(scratch.data(), std::size_t(end - scratch.data()));
}

// A byte the code page does not define becomes U+FFFD.
char *RowDecoder::codePageToUtf8(const unsigned char *data, std::size_t size, char *out)
{
    const auto handle = iconv_t(m_codePage);
    iconv(handle, nullptr, nullptr, nullptr, nullptr);
    char *in = const_cast<char *>(reinterpret_cast<const char *>(data));
    std::size_t inLeft = size;
    std::size_t outLeft = size * MaxUtf8PerByte;
    while (inLeft > 0) {
        if (iconv(handle, &in, &inLeft, &out, &outLeft) != std::size_t(-1))
            break;
        if (errno == E2BIG || outLeft < 3)
            break;
        // Not a character of the code page, or cut short at the end.
        *out++ = char(0xEF);
        *out++ = char(0xBF);
        *out++ = char(0xBD);
        outLeft -= 3;
        ++in;
        --inLeft;
    }
    return out;
}

// A Memo or OLE value whole: in the row itself, in one row of a long-value
// page, or in a chain of such rows.
std::string_view RowDecoder::longValue(std::size_t index, const unsigned char *data, std::size_t size)
{
    const std::string &name = m_columns[index].name;
    if (size == 0)
        return {};
    if (size < LongValueHeaderSize)
        throw Damaged{"the long value of column " + name + " is cut short"};
    const std::uint32_t header = le32(data);
    const std::size_t length = header & LongValueLengthMask;
    if (header & LongValueInline) {
        if (length > size - LongValueHeaderSize)
            throw Damaged{"the long value of column " + name + " is cut short"};
        return std::string_view(reinterpret_cast<const char *>(data) + LongValueHeaderSize, length);
    }
    // No value is longer than the file that holds it.
    if (length > std::uint64_t(m_pages.pageCount()) * m_format.pageSize)
        throw Damaged{"the long value of column " + name + " is longer than the file"};
    std::string &value = m_longScratch[index];
    value.clear();
    std::uint32_t next = le32(data + 4);
    if (header & LongValueOnePage) {
        value = pageRow(next, m_format, m_pages);
        if (value.size() < length)
            throw Damaged{"the long value of column " + name + " is cut short"};
        value.resize(length);
        return value;
    }
    if (header & ~LongValueLengthMask)
        throw Damaged{"the long value of column " + name + " has an unknown form"};
    // Each part starts with where the next one is. A chain that comes back to
    // a part it read would repeat it until the length is reached: each part is
    // read once at most, so a value never costs more than the file holds.
    std::unordered_set<std::uint32_t> &seen = m_partsSeen;
    seen.clear();
    while (value.size() < length) {
        if (next == 0)
            throw Damaged{"the long value of column " + name + " is cut short"};
        if (!seen.insert(next).second)
            throw Damaged{"the long value of column " + name +
                          " goes round in a loop: a part leads back to " + rowText(next >> 8, next & 0xFF) +
                          ", which it read before"};
        const std::string part = pageRow(next, m_format, m_pages);
        if (part.size() <= 4)
            throw Damaged{"the long value of column " + name + " has an empty part"};
        next = le32(reinterpret_cast<const unsigned char *>(part.data()));
        value.append(part, 4, std::min(part.size() - 4, length - value.size()));
    }
    return value;
}

} // namespace reader
