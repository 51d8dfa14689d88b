// Writes Jet 4 (Access 2000) files that readers of the format take as real:
// libmdb (mdbtools) and mdb-reader read every table and value back exactly.
//
// What is written: the header page with its RC4-masked block; a catalog table
// MSysObjects holding only the columns readers look up (Id, Name, Type, Flags,
// LvProp); for each table its definition, data pages, long-value (LVAL) pages
// for memos too long to stay in the row, and its usage map (an inline map when
// all its data pages lie within 472 pages of each other, else a map that points
// to bitmap pages).
//
// What is left out, so Access itself would reject the file: indexes (":PK" in a
// description writes none), the other system tables (MSysACEs, MSysQueries,
// MSysRelationships, ...), permissions, properties (LvProp is always Null), the
// database-wide page map on page 1 and the free-space maps (written empty).
//
// Storage choices and limits:
// - Text values of three or more characters, all within U+0001 to U+00FF,
//   use Jet's Unicode compression; other texts and all memos are UTF-16 LE.
//   A Text or Memo value may not start with U+FEFF: readers would take it for
//   the compression mark.
// - A row must fit on one page (4080 bytes). Memos up to 1 KiB (512 UTF-16
//   units) stay in the row unless the row would not fit; longer ones go to one
//   LVAL row (up to 4080 bytes) or a chain of LVAL pages; a memo may hold up to
//   16 MiB - 1 bytes.
// - An empty or Null AUTONUMBER cell takes the next number (one above the
//   highest so far); the definition keeps the next number after the last row.
// - At most 255 columns and 255 rows per page; files up to 15 * 32736 pages.
#include "cellvalues.h"
#include "jetwriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>

namespace jetwriter {

namespace {

constexpr std::size_t PageSize = 4096;
constexpr std::size_t DataPageHeaderSize = 14;
constexpr std::size_t MaxRowSize = PageSize - DataPageHeaderSize - 2;
constexpr std::size_t MaxRowsPerPage = 255;
constexpr std::size_t InlineMemoLimit = 1024;
constexpr std::uint32_t MaxMemoBytes = 0xFFFFFF;
constexpr std::size_t UsageMapSize = 64;
constexpr std::uint32_t InlineMapPages = (UsageMapSize - 5) * 8;
constexpr std::uint32_t BitmapPagePages = (PageSize - 4) * 8;
constexpr std::uint32_t MaxBitmapPages = (UsageMapSize - 1) / 4;
constexpr std::size_t ColumnEntrySize = 25;
constexpr std::size_t ColumnsStart = 63;
constexpr std::size_t MaxNameLength = 64;
constexpr std::uint32_t CatalogPage = 2;

enum class Kind { Integer, Long, AutoNumber, Text, Memo, Double, Currency, DateTime, Ole };

struct Field
{
    std::string name;
    Kind kind = Kind::Text;
    int textSize = 0;
    std::uint8_t jetType = 0;
    bool fixed = false;
    std::uint16_t length = 0; // bytes in the row for fixed columns, the limit for texts
    std::uint16_t fixedOffset = 0;
    std::uint16_t varIndex = 0;
};

struct Shape
{
    std::vector<Field> fields;
    std::size_t fixedSize = 0;
    std::size_t varCount = 0;
    bool hasAutoNumber = false;
};

void put16(std::uint8_t *at, std::uint16_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void put32(std::uint8_t *at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void put64(std::uint8_t *at, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint16_t get16(const std::uint8_t *at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

void append16(std::vector<std::uint8_t> &out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void appendUtf16(std::vector<std::uint8_t> &out, const std::u16string &text)
{
    for (char16_t unit : text)
        append16(out, unit);
}

// Jet's compression stores one byte per character and toggles to two bytes at
// each 0x00; texts without characters outside 1-255 need no toggles.
void appendText(std::vector<std::uint8_t> &out, const std::u16string &text, bool mayCompress)
{
    if (!text.empty() && text.front() == 0xFEFF)
        throw std::runtime_error("a text may not start with U+FEFF");
    const bool compressible =
        mayCompress && text.size() > 2 &&
        std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= 0x01 && c <= 0xFF; });
    if (!compressible) {
        appendUtf16(out, text);
        return;
    }
    out.push_back(0xFF);
    out.push_back(0xFE);
    for (char16_t unit : text)
        out.push_back(static_cast<std::uint8_t>(unit));
}

// The file is built in memory, page by page. Page pointers must not be held
// across allocatePage(), which may move the buffer.
class PageFile
{
public:
    std::uint32_t allocatePage()
    {
        const auto number = pageCount();
        if (number >= MaxBitmapPages * BitmapPagePages)
            throw std::runtime_error("the database would exceed the largest file this writer can map");
        bytes.resize(bytes.size() + PageSize, 0);
        return number;
    }
    std::uint32_t pageCount() const { return static_cast<std::uint32_t>(bytes.size() / PageSize); }
    std::uint8_t *page(std::uint32_t number) { return bytes.data() + std::size_t(number) * PageSize; }
    const std::vector<std::uint8_t> &data() const { return bytes; }

private:
    std::vector<std::uint8_t> bytes;
};

// Data pages (and LVAL pages, whose owner is the word "LVAL") keep row offsets
// after the header and the rows themselves from the end of the page down.
void startDataPage(PageFile &file, std::uint32_t number, const std::array<std::uint8_t, 4> &owner)
{
    std::uint8_t *page = file.page(number);
    page[0] = 0x01;
    page[1] = 0x01;
    put16(page + 2, PageSize - DataPageHeaderSize);
    std::copy(owner.begin(), owner.end(), page + 4);
}

std::array<std::uint8_t, 4> ownerBytes(std::uint32_t tablePage)
{
    std::array<std::uint8_t, 4> owner{};
    put32(owner.data(), tablePage);
    return owner;
}

constexpr std::array<std::uint8_t, 4> LongValueOwner = {'L', 'V', 'A', 'L'};

// Returns the row number, or -1 when the row does not fit.
int addRow(PageFile &file, std::uint32_t number, const std::uint8_t *row, std::size_t size)
{
    std::uint8_t *page = file.page(number);
    const std::size_t count = get16(page + 12);
    const std::size_t lowest = count == 0 ? PageSize : get16(page + DataPageHeaderSize + 2 * (count - 1));
    const std::size_t headerEnd = DataPageHeaderSize + 2 * (count + 1);
    if (count >= MaxRowsPerPage || lowest < size || lowest - size < headerEnd)
        return -1;
    const std::size_t start = lowest - size;
    std::copy(row, row + size, page + start);
    put16(page + DataPageHeaderSize + 2 * count, static_cast<std::uint16_t>(start));
    put16(page + 12, static_cast<std::uint16_t>(count + 1));
    put16(page + 2, static_cast<std::uint16_t>(start - headerEnd));
    return static_cast<int>(count);
}

std::uint32_t rowPointer(std::uint32_t page, int row)
{
    return (page << 8) | static_cast<std::uint32_t>(row);
}

// Memo values that leave the row: one LVAL row when it fits, else a chain of
// rows that each start with the pointer to the next.
class LongValueStore
{
public:
    explicit LongValueStore(PageFile &file) : file(file) {}

    // Returns the 12-byte memo field that points to the stored value.
    std::array<std::uint8_t, 12> store(const std::vector<std::uint8_t> &value)
    {
        std::array<std::uint8_t, 12> field{};
        if (value.size() <= MaxRowSize) {
            int row = currentPage ? addRow(file, currentPage, value.data(), value.size()) : -1;
            if (row < 0) {
                currentPage = file.allocatePage();
                startDataPage(file, currentPage, LongValueOwner);
                row = addRow(file, currentPage, value.data(), value.size());
            }
            put32(field.data(), static_cast<std::uint32_t>(value.size()) | 0x40000000u);
            put32(field.data() + 4, rowPointer(currentPage, row));
            return field;
        }
        constexpr std::size_t chunkSize = MaxRowSize - 4;
        const std::size_t chunks = (value.size() + chunkSize - 1) / chunkSize;
        std::vector<std::uint32_t> pages(chunks);
        for (auto &page : pages) {
            page = file.allocatePage();
            startDataPage(file, page, LongValueOwner);
        }
        std::vector<std::uint8_t> row;
        for (std::size_t i = 0; i < chunks; ++i) {
            const std::size_t begin = i * chunkSize;
            const std::size_t end = std::min(value.size(), begin + chunkSize);
            row.assign(4, 0);
            if (i + 1 < chunks)
                put32(row.data(), rowPointer(pages[i + 1], 0));
            row.insert(row.end(), value.begin() + begin, value.begin() + end);
            addRow(file, pages[i], row.data(), row.size());
        }
        put32(field.data(), static_cast<std::uint32_t>(value.size()));
        put32(field.data() + 4, rowPointer(pages.front(), 0));
        return field;
    }

private:
    PageFile &file;
    std::uint32_t currentPage = 0;
};

Field makeField(const std::string &name, Kind kind, int textSize = 0)
{
    Field field;
    field.name = name;
    field.kind = kind;
    field.textSize = textSize;
    switch (kind) {
    case Kind::Integer:
        field.jetType = 0x03;
        field.length = 2;
        break;
    case Kind::Long:
    case Kind::AutoNumber:
        field.jetType = 0x04;
        field.length = 4;
        break;
    case Kind::Currency:
        field.jetType = 0x05;
        field.length = 8;
        break;
    case Kind::Double:
        field.jetType = 0x07;
        field.length = 8;
        break;
    case Kind::DateTime:
        field.jetType = 0x08;
        field.length = 8;
        break;
    case Kind::Text:
        field.jetType = 0x0A;
        field.length = static_cast<std::uint16_t>(textSize * 2);
        break;
    case Kind::Ole:
        field.jetType = 0x0B;
        break;
    case Kind::Memo:
        field.jetType = 0x0C;
        break;
    }
    field.fixed = kind != Kind::Text && kind != Kind::Memo && kind != Kind::Ole;
    return field;
}

Shape makeShape(std::vector<Field> fields)
{
    Shape shape;
    shape.fields = std::move(fields);
    for (Field &field : shape.fields) {
        if (field.fixed) {
            field.fixedOffset = static_cast<std::uint16_t>(shape.fixedSize);
            shape.fixedSize += field.length;
        } else {
            field.varIndex = static_cast<std::uint16_t>(shape.varCount++);
        }
        shape.hasAutoNumber = shape.hasAutoNumber || field.kind == Kind::AutoNumber;
    }
    return shape;
}

std::string checkedName(const std::string &name, const char *what)
{
    const std::u16string units = cellvalues::toUtf16(name);
    if (units.empty() || units.size() > MaxNameLength)
        throw std::runtime_error(std::string(what) + " name \"" + name + "\" must have 1 to 64 characters");
    for (char16_t c : units) {
        if (c < 0x20)
            throw std::runtime_error(std::string(what) + " name \"" + name + "\" holds a control character");
    }
    return name;
}

Shape shapeOf(const Table &table)
{
    if (table.columns.empty() || table.columns.size() > 255)
        throw std::runtime_error("table \"" + table.name + "\" must have 1 to 255 columns");
    std::vector<Field> fields;
    for (const Column &column : table.columns) {
        checkedName(column.name, "column");
        switch (column.type) {
        case ColumnType::Long:
            fields.push_back(makeField(column.name, Kind::Long));
            break;
        case ColumnType::AutoNumber:
            fields.push_back(makeField(column.name, Kind::AutoNumber));
            break;
        case ColumnType::Text:
            if (column.size < 1 || column.size > 255)
                throw std::runtime_error("column \"" + column.name + "\": TEXT size must be 1 to 255");
            fields.push_back(makeField(column.name, Kind::Text, column.size));
            break;
        case ColumnType::Memo:
            fields.push_back(makeField(column.name, Kind::Memo));
            break;
        case ColumnType::Double:
            fields.push_back(makeField(column.name, Kind::Double));
            break;
        case ColumnType::Currency:
            fields.push_back(makeField(column.name, Kind::Currency));
            break;
        case ColumnType::DateTime:
            fields.push_back(makeField(column.name, Kind::DateTime));
            break;
        }
    }
    return makeShape(std::move(fields));
}

struct WrittenRows
{
    std::vector<std::uint32_t> dataPages;
    std::int64_t nextAutoNumber = 1;
};

class RowEncoder
{
public:
    RowEncoder(const Shape &shape, LongValueStore &longValues) : shape(shape), longValues(longValues)
    {
        varData.resize(shape.varCount);
        memoUnits.resize(shape.varCount);
    }

    // Encodes one row: column count, fixed area, variable data, then the
    // offsets table (end of data, offsets last to first, count) and the null
    // mask, where a set bit means "has a value".
    const std::vector<std::uint8_t> &encode(const std::vector<Cell> &cells, std::int64_t &nextAutoNumber)
    {
        const auto &fields = shape.fields;
        if (cells.size() != fields.size())
            throw std::runtime_error("a row has " + std::to_string(cells.size()) + " cells for " +
                                     std::to_string(fields.size()) + " columns");
        row.assign(2 + shape.fixedSize, 0);
        put16(row.data(), static_cast<std::uint16_t>(fields.size()));
        nullMask.assign((fields.size() + 7) / 8, 0);
        std::vector<std::size_t> memoColumns;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const Field &field = fields[i];
            const Cell &cell = cells[i];
            try {
                bool present = cell.has_value();
                if (field.kind == Kind::AutoNumber)
                    present = true;
                if (present)
                    nullMask[i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
                if (field.fixed)
                    encodeFixed(field, cell, row.data() + 2 + field.fixedOffset, nextAutoNumber);
                else
                    encodeVariable(field, cell, memoColumns);
            } catch (const std::runtime_error &error) {
                throw std::runtime_error("column " + field.name + ": " + error.what());
            }
        }
        placeMemos(memoColumns);

        if (shape.varCount > 0) {
            std::vector<std::uint16_t> offsets;
            offsets.reserve(shape.varCount);
            for (const auto &data : varData) {
                if (row.size() > MaxRowSize)
                    break;
                offsets.push_back(static_cast<std::uint16_t>(row.size()));
                row.insert(row.end(), data.begin(), data.end());
            }
            if (row.size() + 2 * (shape.varCount + 2) + nullMask.size() > MaxRowSize)
                throw std::runtime_error("a row needs more than " + std::to_string(MaxRowSize) +
                                         " bytes, more than a page holds");
            append16(row, static_cast<std::uint16_t>(row.size()));
            for (auto offset = offsets.rbegin(); offset != offsets.rend(); ++offset)
                append16(row, *offset);
            append16(row, static_cast<std::uint16_t>(shape.varCount));
        }
        row.insert(row.end(), nullMask.begin(), nullMask.end());
        if (row.size() > MaxRowSize)
            throw std::runtime_error("a row needs more than a page holds");
        return row;
    }

private:
    void encodeFixed(const Field &field, const Cell &cell, std::uint8_t *at, std::int64_t &nextAutoNumber)
    {
        if (field.kind == Kind::AutoNumber) {
            std::int64_t value = nextAutoNumber;
            if (cell && !cell->empty())
                value = cellvalues::toLong(*cell);
            if (value > std::numeric_limits<std::int32_t>::max())
                throw std::runtime_error("the next AUTONUMBER is out of range");
            put32(at, static_cast<std::uint32_t>(value));
            nextAutoNumber = std::max(nextAutoNumber, value + 1);
            return;
        }
        if (!cell)
            return;
        switch (field.kind) {
        case Kind::Integer: {
            const std::int32_t value = cellvalues::toLong(*cell);
            if (value < std::numeric_limits<std::int16_t>::min() ||
                value > std::numeric_limits<std::int16_t>::max())
                throw std::runtime_error("out of range of a 16-bit integer: " + *cell);
            put16(at, static_cast<std::uint16_t>(value));
            break;
        }
        case Kind::Long:
            put32(at, static_cast<std::uint32_t>(cellvalues::toLong(*cell)));
            break;
        case Kind::Currency:
            put64(at, static_cast<std::uint64_t>(cellvalues::toCurrency(*cell)));
            break;
        case Kind::Double:
            put64(at, std::bit_cast<std::uint64_t>(cellvalues::toDouble(*cell)));
            break;
        case Kind::DateTime:
            put64(at, std::bit_cast<std::uint64_t>(cellvalues::toDateTime(*cell)));
            break;
        default:
            break;
        }
    }

    void encodeVariable(const Field &field, const Cell &cell, std::vector<std::size_t> &memoColumns)
    {
        auto &data = varData[field.varIndex];
        data.clear();
        if (!cell)
            return;
        switch (field.kind) {
        case Kind::Text: {
            const std::u16string units = cellvalues::toUtf16(*cell);
            if (units.size() > static_cast<std::size_t>(field.textSize))
                throw std::runtime_error("text longer than " + std::to_string(field.textSize) +
                                         " characters");
            appendText(data, units, true);
            break;
        }
        case Kind::Memo: {
            auto &units = memoUnits[field.varIndex];
            units.clear();
            appendText(units, cellvalues::toUtf16(*cell), false);
            if (units.size() > MaxMemoBytes)
                throw std::runtime_error("memo longer than " + std::to_string(MaxMemoBytes) + " bytes");
            memoColumns.push_back(field.varIndex);
            break;
        }
        default:
            throw std::runtime_error("only Null can be written to an OLE column");
        }
    }

    // Short memos stay in the row as long as the row still fits a page.
    void placeMemos(const std::vector<std::size_t> &memoColumns)
    {
        std::size_t size = row.size() + 2 * (shape.varCount + 2) + nullMask.size();
        for (std::size_t index = 0; index < varData.size(); ++index) {
            if (std::find(memoColumns.begin(), memoColumns.end(), index) == memoColumns.end())
                size += varData[index].size();
        }
        for (std::size_t index : memoColumns)
            size += 12 + (memoUnits[index].size() <= InlineMemoLimit ? memoUnits[index].size() : 0);
        for (std::size_t index : memoColumns) {
            const auto &units = memoUnits[index];
            auto &data = varData[index];
            data.assign(12, 0);
            if (units.size() <= InlineMemoLimit && size <= MaxRowSize) {
                put32(data.data(), static_cast<std::uint32_t>(units.size()) | 0x80000000u);
                data.insert(data.end(), units.begin(), units.end());
                continue;
            }
            if (units.size() <= InlineMemoLimit)
                size -= units.size();
            const auto field = longValues.store(units);
            std::copy(field.begin(), field.end(), data.begin());
        }
    }

    const Shape &shape;
    LongValueStore &longValues;
    std::vector<std::uint8_t> row;
    std::vector<std::uint8_t> nullMask;
    std::vector<std::vector<std::uint8_t>> varData;
    std::vector<std::vector<std::uint8_t>> memoUnits;
};

WrittenRows writeRows(PageFile &file, const Shape &shape, const std::vector<std::vector<Cell>> &rows,
                      std::uint32_t tablePage)
{
    WrittenRows written;
    LongValueStore longValues(file);
    RowEncoder encoder(shape, longValues);
    const auto owner = ownerBytes(tablePage);
    std::uint32_t current = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        try {
            const auto &row = encoder.encode(rows[i], written.nextAutoNumber);
            if (current == 0 || addRow(file, current, row.data(), row.size()) < 0) {
                current = file.allocatePage();
                startDataPage(file, current, owner);
                written.dataPages.push_back(current);
                addRow(file, current, row.data(), row.size());
            }
        } catch (const std::runtime_error &error) {
            throw std::runtime_error("row " + std::to_string(i + 1) + ": " + error.what());
        }
    }
    return written;
}

// The bytes of a table definition, before it is cut into pages.
std::vector<std::uint8_t> tableDefinition(const Shape &shape, std::size_t rowCount,
                                          std::int64_t nextAutoNumber, bool systemTable,
                                          std::uint32_t usageMap, std::uint32_t freeMap)
{
    std::vector<std::uint8_t> def(ColumnsStart + ColumnEntrySize * shape.fields.size(), 0);
    def[0] = 0x02;
    def[1] = 0x01;
    put32(def.data() + 16, static_cast<std::uint32_t>(rowCount));
    if (shape.hasAutoNumber) {
        put32(def.data() + 20, static_cast<std::uint32_t>(nextAutoNumber));
        def[24] = 0x01;
    }
    def[40] = systemTable ? 0x53 : 0x4E;
    const auto columnCount = static_cast<std::uint16_t>(shape.fields.size());
    put16(def.data() + 41, columnCount);
    put16(def.data() + 43, static_cast<std::uint16_t>(shape.varCount));
    put16(def.data() + 45, columnCount);
    put32(def.data() + 55, usageMap);
    put32(def.data() + 59, freeMap);
    for (std::size_t i = 0; i < shape.fields.size(); ++i) {
        const Field &field = shape.fields[i];
        std::uint8_t *entry = def.data() + ColumnsStart + ColumnEntrySize * i;
        entry[0] = field.jetType;
        put16(entry + 5, static_cast<std::uint16_t>(i));
        put16(entry + 7, field.fixed ? 0 : field.varIndex);
        put16(entry + 9, static_cast<std::uint16_t>(i));
        if (field.kind == Kind::Text || field.kind == Kind::Memo)
            put16(entry + 11, 0x0409); // sort order "General"
        entry[15] = static_cast<std::uint8_t>((field.fixed ? 0x01 : 0x00) | 0x02 |
                                              (field.kind == Kind::AutoNumber ? 0x04 : 0x00));
        if (field.kind == Kind::Text)
            entry[16] = 0x01; // Unicode compression allowed
        put16(entry + 21, field.fixedOffset);
        put16(entry + 23, field.length);
    }
    for (const Field &field : shape.fields) {
        const std::u16string name = cellvalues::toUtf16(field.name);
        append16(def, static_cast<std::uint16_t>(name.size() * 2));
        appendUtf16(def, name);
    }
    return def;
}

std::size_t definitionPageCount(std::size_t definitionSize)
{
    if (definitionSize <= PageSize)
        return 1;
    constexpr std::size_t continuation = PageSize - 8;
    return 1 + (definitionSize - PageSize + continuation - 1) / continuation;
}

// A definition longer than a page continues on pages that repeat its first
// eight header bytes; each page points to the next.
void writeDefinition(PageFile &file, const std::vector<std::uint8_t> &def,
                     const std::vector<std::uint32_t> &pages)
{
    std::size_t position = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        std::uint8_t *page = file.page(pages[i]);
        const std::size_t headerSize = i == 0 ? 0 : 8;
        const std::size_t size = std::min(def.size() - position, PageSize - headerSize);
        std::copy(def.begin() + position, def.begin() + position + size, page + headerSize);
        position += size;
        page[0] = 0x02;
        page[1] = 0x01;
        put16(page + 2, static_cast<std::uint16_t>(PageSize - headerSize - size));
        put32(page + 4, i + 1 < pages.size() ? pages[i + 1] : 0);
        if (i == 0)
            put32(page + 8, static_cast<std::uint32_t>(def.size() - 8));
    }
}

// A usage map lists a table's data pages: inline as a bitmap when they lie
// within 472 pages, else as pointers to bitmap pages of 32736 pages each.
std::vector<std::uint8_t> usageMap(PageFile &file, const std::vector<std::uint32_t> &pages)
{
    std::vector<std::uint8_t> map(UsageMapSize, 0);
    if (pages.empty())
        return map;
    const auto [lowest, highest] = std::minmax_element(pages.begin(), pages.end());
    if (*highest - *lowest < InlineMapPages) {
        put32(map.data() + 1, *lowest);
        for (std::uint32_t page : pages) {
            const std::uint32_t bit = page - *lowest;
            map[5 + bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
        }
        return map;
    }
    map[0] = 0x01;
    std::vector<std::uint32_t> bitmapPages(MaxBitmapPages, 0);
    for (std::uint32_t page : pages) {
        const std::uint32_t index = page / BitmapPagePages;
        if (index >= MaxBitmapPages)
            throw std::runtime_error("a table reaches beyond the pages a usage map can list");
        if (bitmapPages[index] == 0) {
            bitmapPages[index] = file.allocatePage();
            std::uint8_t *bitmap = file.page(bitmapPages[index]);
            bitmap[0] = 0x05;
            bitmap[1] = 0x01;
            put32(map.data() + 1 + 4 * index, bitmapPages[index]);
        }
        const std::uint32_t bit = page % BitmapPagePages;
        file.page(bitmapPages[index])[4 + bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
    }
    return map;
}

// Usage maps are rows on data pages that belong to no table.
class MapRows
{
public:
    MapRows(PageFile &file, std::uint32_t firstPage) : file(file), current(firstPage)
    {
        startDataPage(file, current, ownerBytes(0));
    }

    std::uint32_t add(const std::vector<std::uint8_t> &map)
    {
        int row = addRow(file, current, map.data(), map.size());
        if (row < 0) {
            current = file.allocatePage();
            startDataPage(file, current, ownerBytes(0));
            row = addRow(file, current, map.data(), map.size());
        }
        return rowPointer(current, row);
    }

private:
    PageFile &file;
    std::uint32_t current;
};

// The header's block from 0x18 is masked with RC4 under a fixed key.
void writeHeader(PageFile &file)
{
    std::uint8_t *page = file.page(0);
    static constexpr char signature[] = "Standard Jet DB";
    page[1] = 0x01;
    std::copy(signature, signature + sizeof signature, page + 4);
    page[0x14] = 0x01; // Jet 4
    std::array<std::uint8_t, 128> block{};
    put16(block.data() + (0x3C - 0x18), 1252);  // code page
    put16(block.data() + (0x6E - 0x18), 0x409); // sort order "General"

    std::array<std::uint8_t, 256> state;
    static constexpr std::array<std::uint8_t, 4> key = {0xC7, 0xDA, 0x39, 0x6B};
    for (int i = 0; i < 256; ++i)
        state[i] = static_cast<std::uint8_t>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + state[i] + key[i % key.size()]) & 0xFF;
        std::swap(state[i], state[j]);
    }
    for (std::size_t n = 0, i = 0, j = 0; n < block.size(); ++n) {
        i = (i + 1) & 0xFF;
        j = (j + state[i]) & 0xFF;
        std::swap(state[i], state[j]);
        page[0x18 + n] = block[n] ^ state[(state[i] + state[j]) & 0xFF];
    }
}

struct PlannedTable
{
    const std::vector<std::vector<Cell>> *rows = nullptr;
    Shape shape;
    bool systemTable = false;
    std::vector<std::uint32_t> definitionPages;
    WrittenRows written;
};

std::vector<std::uint32_t> allocateDefinition(PageFile &file, const Shape &shape)
{
    const std::size_t size = tableDefinition(shape, 0, 0, false, 0, 0).size();
    std::vector<std::uint32_t> pages(definitionPageCount(size));
    for (auto &page : pages)
        page = file.allocatePage();
    return pages;
}

} // namespace

void writeDatabase(const Description &description, const std::string &path)
{
    PageFile file;
    file.allocatePage();
    writeHeader(file);
    const std::uint32_t mapsPage = file.allocatePage();

    PlannedTable catalog;
    catalog.shape = makeShape({makeField("Id", Kind::Long), makeField("Name", Kind::Text, 128),
                               makeField("Type", Kind::Integer), makeField("Flags", Kind::Long),
                               makeField("LvProp", Kind::Ole)});
    catalog.systemTable = true;
    catalog.definitionPages = allocateDefinition(file, catalog.shape);
    if (catalog.definitionPages.front() != CatalogPage)
        throw std::logic_error("the catalog definition must start on page 2");

    std::vector<PlannedTable> tables;
    std::vector<std::string> seenNames = {"MSYSOBJECTS"};
    for (const Table &table : description.tables) {
        checkedName(table.name, "table");
        std::string upperName = table.name;
        std::transform(upperName.begin(), upperName.end(), upperName.begin(),
                       [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
        if (std::find(seenNames.begin(), seenNames.end(), upperName) != seenNames.end())
            throw std::runtime_error("table name \"" + table.name + "\" is used twice or is reserved");
        seenNames.push_back(upperName);
        PlannedTable planned;
        planned.rows = &table.rows;
        try {
            planned.shape = shapeOf(table);
        } catch (const std::runtime_error &error) {
            throw std::runtime_error("table " + table.name + ": " + error.what());
        }
        planned.definitionPages = allocateDefinition(file, planned.shape);
        tables.push_back(std::move(planned));
    }

    for (std::size_t i = 0; i < tables.size(); ++i) {
        try {
            tables[i].written =
                writeRows(file, tables[i].shape, *tables[i].rows, tables[i].definitionPages.front());
        } catch (const std::runtime_error &error) {
            throw std::runtime_error("table " + description.tables[i].name + ": " + error.what());
        }
    }

    // The catalog names itself (flagged as a system table) and each table by
    // the page of its definition.
    std::vector<std::vector<Cell>> catalogRows;
    catalogRows.push_back({std::to_string(CatalogPage), "MSysObjects", "1", "-2147483646", std::nullopt});
    for (std::size_t i = 0; i < tables.size(); ++i) {
        catalogRows.push_back({std::to_string(tables[i].definitionPages.front()), description.tables[i].name,
                               "1", "0", std::nullopt});
    }
    catalog.rows = &catalogRows;
    catalog.written = writeRows(file, catalog.shape, catalogRows, CatalogPage);
    tables.insert(tables.begin(), std::move(catalog));

    MapRows maps(file, mapsPage);
    const std::uint32_t emptyMap = maps.add(usageMap(file, {}));
    for (const PlannedTable &table : tables) {
        const std::uint32_t usage = maps.add(usageMap(file, table.written.dataPages));
        const auto def = tableDefinition(table.shape, table.rows->size(), table.written.nextAutoNumber,
                                         table.systemTable, usage, emptyMap);
        writeDefinition(file, def, table.definitionPages);
    }

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot create " + path);
    out.write(reinterpret_cast<const char *>(file.data().data()),
              static_cast<std::streamsize>(file.data().size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace jetwriter
