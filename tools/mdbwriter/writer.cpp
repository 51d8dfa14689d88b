// Writes Jet 3 (Access 97), Jet 4 (Access 2000) and ACE (Access 2007, 2010)
// files that readers of the format take as real: libmdb (mdbtools) and
// mdb-reader read every table and value back exactly.
//
// What is written: the header page with its RC4-masked block; a catalog table
// MSysObjects holding only the columns readers look up (Id, Name, Type, Flags,
// LvProp); for each table its definition, data pages, long-value (LVAL) pages
// for memos too long to stay in the row, and its usage map (an inline map when
// all its data pages lie close enough together, 472 pages for Jet 4 and 984
// for Jet 3, else a map that points to bitmap pages).
//
// What is left out, so Access itself would reject the file: indexes (":PK" in a
// description writes none), the other system tables (MSysACEs, MSysQueries,
// MSysRelationships, ...), permissions, properties (LvProp is always Null), the
// database-wide page map on page 1 and the free-space maps (written empty).
//
// Storage choices and limits:
// - Jet 4 and ACE: text values of three or more characters, all within U+0001
//   to U+00FF, use Jet's Unicode compression; other texts and all memos are
//   UTF-16 LE. A Text or Memo value may not start with U+FEFF: readers would
//   take it for the compression mark. Jet 3 stores texts in Windows-1252.
// - A row must fit on one page (4080 bytes, Jet 3: 2036). Memos up to 1 KiB
//   (of UTF-16 or Windows-1252 bytes) stay in the row unless the row would not
//   fit; longer ones go to one LVAL row or a chain of LVAL pages; a memo may
//   hold up to 16 MiB - 1 bytes.
// - Jet 3 rows keep 1-byte offsets to their variable columns; a row longer
//   than 256 bytes carries a jump table that says where each 256-byte step
//   begins, as Access 97 writes it.
// - An empty or Null AUTONUMBER cell takes the next number (one above the
//   highest so far, deleted rows included); the definition keeps the highest
//   number given out, as Access does (0 before the first row).
// - Row history: moved rows, and the copies left behind, go to data pages of
//   their own after the table's other pages; a slot that points elsewhere keeps
//   the length of the row it replaced, the pointer in its first 4 bytes, as
//   Jet leaves it.
// - At most 255 columns and 255 rows per page; files up to 15 * 32736 pages
//   (Jet 3: 31 * 16352).
#include "mdbwriter/cellvalues.h"
#include "mdbwriter/jetwriter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <stdexcept>

namespace jetwriter {

namespace {

constexpr std::size_t MaxRowsPerPage = 255;
constexpr std::size_t InlineMemoLimit = 1024;
constexpr std::uint32_t MaxMemoBytes = 0xFFFFFF;
constexpr std::size_t MaxNameLength = 64;
constexpr std::uint32_t CatalogPage = 2;
constexpr std::uint16_t MovedDataFlag = 0x8000;
constexpr std::uint16_t PointerFlag = 0x4000;
constexpr std::uint16_t DeletedFlags = 0xC000;
constexpr std::uint16_t SortOrderGeneral = 0x0409;
constexpr std::uint16_t CodePage1252 = 1252;
constexpr std::uint32_t TableMagic = 0x0659; // in Jet 4 definitions, as Access and Jackcess write them
// Jet 3 leaves room for a few jump-table bytes when it sizes a row up front.
constexpr std::size_t Jet3JumpReserve = 9;

// Where the formats differ in the structures this writer fills.
struct Layout
{
    Format format = Format::V2000;
    bool jet3 = false;
    std::size_t pageSize = 4096;
    std::size_t rowCountOffset = 12; // on a data page; the row offsets follow
    std::size_t usageMapSize = 64;
    std::size_t columnEntrySize = 25;
    std::size_t columnsStart = 63;

    std::size_t dataHeaderSize() const { return rowCountOffset + 2; }
    std::size_t maxRowSize() const { return pageSize - dataHeaderSize() - 2; }
    std::uint32_t inlineMapPages() const { return static_cast<std::uint32_t>((usageMapSize - 5) * 8); }
    std::uint32_t bitmapPagePages() const { return static_cast<std::uint32_t>((pageSize - 4) * 8); }
    std::uint32_t maxBitmapPages() const { return static_cast<std::uint32_t>((usageMapSize - 1) / 4); }
    std::size_t countSize() const { return jet3 ? 1 : 2; } // column count at a row's start
};

Layout layoutOf(Format format)
{
    Layout layout;
    layout.format = format;
    if (format == Format::V1997) {
        layout.jet3 = true;
        layout.pageSize = 2048;
        layout.rowCountOffset = 8;
        layout.usageMapSize = 128;
        layout.columnEntrySize = 18;
        layout.columnsStart = 43;
    }
    return layout;
}

enum class Kind {
    Boolean,
    Byte,
    Integer,
    Long,
    AutoNumber,
    Single,
    Text,
    Memo,
    Double,
    Currency,
    DateTime,
    Decimal,
    Ole
};

struct Field
{
    std::string name;
    Kind kind = Kind::Text;
    int textSize = 0;
    int precision = 0;
    int scale = 0;
    std::uint8_t jetType = 0;
    bool fixed = false;
    bool listed = true;       // false for a column the definition no longer names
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

// Jet 4's compression stores one byte per character and toggles to two bytes
// at each 0x00; texts without characters outside 1-255 need no toggles.
void appendUnicodeText(std::vector<std::uint8_t> &out, const std::u16string &text, bool mayCompress)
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

// Appends a text as the format stores it; returns its length in characters.
std::size_t appendText(std::vector<std::uint8_t> &out, const Layout &layout, const std::string &text,
                       bool mayCompress)
{
    if (layout.jet3) {
        const std::string bytes = cellvalues::toWindows1252(text);
        out.insert(out.end(), bytes.begin(), bytes.end());
        return bytes.size();
    }
    const std::u16string units = cellvalues::toUtf16(text);
    appendUnicodeText(out, units, mayCompress);
    return units.size();
}

// The file is built in memory, page by page. Page pointers must not be held
// across allocatePage(), which may move the buffer.
class PageFile
{
public:
    explicit PageFile(const Layout &fileLayout) : layout(fileLayout) {}

    std::uint32_t allocatePage()
    {
        const auto number = pageCount();
        if (number >= layout.maxBitmapPages() * layout.bitmapPagePages())
            throw std::runtime_error("the database would exceed the largest file this writer can map");
        bytes.resize(bytes.size() + layout.pageSize, 0);
        return number;
    }
    std::uint32_t pageCount() const { return static_cast<std::uint32_t>(bytes.size() / layout.pageSize); }
    std::uint8_t *page(std::uint32_t number) { return bytes.data() + std::size_t(number) * layout.pageSize; }
    const std::vector<std::uint8_t> &data() const { return bytes; }

    const Layout &layout;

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
    put16(page + 2, static_cast<std::uint16_t>(file.layout.pageSize - file.layout.dataHeaderSize()));
    std::copy(owner.begin(), owner.end(), page + 4);
}

std::array<std::uint8_t, 4> ownerBytes(std::uint32_t tablePage)
{
    std::array<std::uint8_t, 4> owner{};
    put32(owner.data(), tablePage);
    return owner;
}

constexpr std::array<std::uint8_t, 4> LongValueOwner = {'L', 'V', 'A', 'L'};

std::size_t rowsOnPage(PageFile &file, std::uint32_t number)
{
    return get16(file.page(number) + file.layout.rowCountOffset);
}

// Returns the row number, or -1 when the row does not fit.
int addRow(PageFile &file, std::uint32_t number, const std::uint8_t *row, std::size_t size)
{
    const Layout &layout = file.layout;
    std::uint8_t *page = file.page(number);
    const std::size_t count = get16(page + layout.rowCountOffset);
    const std::size_t offsets = layout.dataHeaderSize();
    const std::size_t lowest =
        count == 0 ? layout.pageSize : get16(page + offsets + 2 * (count - 1)) & 0x1FFF;
    const std::size_t headerEnd = offsets + 2 * (count + 1);
    if (count >= MaxRowsPerPage || lowest < size || lowest - size < headerEnd)
        return -1;
    const std::size_t start = lowest - size;
    std::copy(row, row + size, page + start);
    put16(page + offsets + 2 * count, static_cast<std::uint16_t>(start));
    put16(page + layout.rowCountOffset, static_cast<std::uint16_t>(count + 1));
    put16(page + 2, static_cast<std::uint16_t>(start - headerEnd));
    return static_cast<int>(count);
}

std::uint8_t *slotWord(PageFile &file, std::uint32_t page, int slot)
{
    return file.page(page) + file.layout.dataHeaderSize() + 2 * static_cast<std::size_t>(slot);
}

void flagSlot(PageFile &file, std::uint32_t page, int slot, std::uint16_t flags)
{
    std::uint8_t *word = slotWord(file, page, slot);
    put16(word, static_cast<std::uint16_t>(get16(word) | flags));
}

std::uint8_t *slotData(PageFile &file, std::uint32_t page, int slot)
{
    return file.page(page) + (get16(slotWord(file, page, slot)) & 0x1FFF);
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
    explicit LongValueStore(PageFile &pageFile) : file(pageFile) {}

    // Returns the 12-byte memo field that points to the stored value.
    std::array<std::uint8_t, 12> store(const std::vector<std::uint8_t> &value)
    {
        std::array<std::uint8_t, 12> field{};
        const std::size_t maxRowSize = file.layout.maxRowSize();
        if (value.size() <= maxRowSize) {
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
        const std::size_t chunkSize = maxRowSize - 4;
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
        // Where each part went, for @chain-next: the first chain of a row only.
        if (chains.find(currentRow) == chains.end()) {
            std::vector<std::uint32_t> &parts = chains[currentRow];
            for (const std::uint32_t page : pages)
                parts.push_back(rowPointer(page, 0));
        }
        return field;
    }

    // The row whose values are stored next.
    void startRow(std::size_t row) { currentRow = row; }
    const std::map<std::size_t, std::vector<std::uint32_t>> &chainParts() const { return chains; }

private:
    PageFile &file;
    std::uint32_t currentPage = 0;
    std::size_t currentRow = 0;
    std::map<std::size_t, std::vector<std::uint32_t>> chains;
};

Field makeField(const Layout &layout, const std::string &name, Kind kind, int textSize = 0)
{
    Field field;
    field.name = name;
    field.kind = kind;
    field.textSize = textSize;
    switch (kind) {
    case Kind::Boolean:
        field.jetType = 0x01;
        field.length = 1; // declared so; the value lives in the null mask
        break;
    case Kind::Byte:
        field.jetType = 0x02;
        field.length = 1;
        break;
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
    case Kind::Single:
        field.jetType = 0x06;
        field.length = 4;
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
        field.length = static_cast<std::uint16_t>(textSize * (layout.jet3 ? 1 : 2));
        break;
    case Kind::Ole:
        field.jetType = 0x0B;
        break;
    case Kind::Memo:
        field.jetType = 0x0C;
        break;
    case Kind::Decimal:
        field.jetType = 0x10;
        field.length = 17;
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
        if (field.kind == Kind::Boolean) {
            field.fixedOffset = 0; // takes no room in the fixed area
        } else if (field.fixed) {
            field.fixedOffset = static_cast<std::uint16_t>(shape.fixedSize);
            shape.fixedSize += field.length;
        } else {
            field.varIndex = static_cast<std::uint16_t>(shape.varCount++);
        }
        shape.hasAutoNumber = shape.hasAutoNumber || (field.listed && field.kind == Kind::AutoNumber);
    }
    return shape;
}

// Names are stored as UTF-16 in Jet 4 and in Windows-1252 in Jet 3.
std::string checkedName(const Layout &layout, const std::string &name, const char *what)
{
    std::size_t length = 0;
    try {
        length = layout.jet3 ? cellvalues::toWindows1252(name).size() : cellvalues::toUtf16(name).size();
    } catch (const std::runtime_error &error) {
        throw std::runtime_error(std::string(what) + " name: " + error.what());
    }
    if (length == 0 || length > MaxNameLength)
        throw std::runtime_error(std::string(what) + " name \"" + name + "\" must have 1 to 64 characters");
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20)
            throw std::runtime_error(std::string(what) + " name \"" + name + "\" holds a control character");
    }
    return name;
}

Kind kindOf(ColumnType type)
{
    switch (type) {
    case ColumnType::Long:
        return Kind::Long;
    case ColumnType::AutoNumber:
        return Kind::AutoNumber;
    case ColumnType::Text:
        return Kind::Text;
    case ColumnType::Memo:
        return Kind::Memo;
    case ColumnType::Double:
        return Kind::Double;
    case ColumnType::Currency:
        return Kind::Currency;
    case ColumnType::DateTime:
        return Kind::DateTime;
    case ColumnType::Decimal:
        return Kind::Decimal;
    case ColumnType::Byte:
        return Kind::Byte;
    case ColumnType::Integer:
        return Kind::Integer;
    case ColumnType::Single:
        return Kind::Single;
    case ColumnType::Boolean:
        return Kind::Boolean;
    }
    throw std::logic_error("unknown column type");
}

std::string upperAscii(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    return text;
}

Shape shapeOf(const Layout &layout, const Table &table)
{
    if (table.columns.empty() || table.columns.size() > 255)
        throw std::runtime_error("table \"" + table.name + "\" must have 1 to 255 columns");
    std::vector<Field> fields;
    for (const Column &column : table.columns) {
        checkedName(layout, column.name, "column");
        if (column.type == ColumnType::Text && (column.size < 1 || column.size > 255))
            throw std::runtime_error("column \"" + column.name + "\": TEXT size must be 1 to 255");
        if (column.type == ColumnType::Decimal) {
            if (layout.jet3)
                throw std::runtime_error("column \"" + column.name + "\": Jet 3 (V1997) has no DECIMAL");
            if (column.precision < 1 || column.precision > 28 || column.scale < 0 ||
                column.scale > column.precision)
                throw std::runtime_error("column \"" + column.name +
                                         "\": DECIMAL(p,s) needs 1 <= p <= 28 "
                                         "and 0 <= s <= p");
        }
        Field field = makeField(layout, column.name, kindOf(column.type), column.size);
        field.precision = column.precision;
        field.scale = column.scale;
        fields.push_back(std::move(field));
    }
    for (const std::string &dropped : table.droppedColumns) {
        const auto found = std::find_if(fields.begin(), fields.end(), [&](const Field &field) {
            return upperAscii(field.name) == upperAscii(dropped);
        });
        if (found == fields.end())
            throw std::runtime_error("no column \"" + dropped + "\" to drop");
        found->listed = false;
    }
    if (std::none_of(fields.begin(), fields.end(), [](const Field &field) { return field.listed; }))
        throw std::runtime_error("every column is dropped");
    return makeShape(std::move(fields));
}

class RowEncoder
{
public:
    RowEncoder(const Layout &fileLayout, const Shape &tableShape, LongValueStore &store)
        : layout(fileLayout), shape(tableShape), longValues(store)
    {
        varData.resize(shape.varCount);
        memoBytes.resize(shape.varCount);
    }

    // Encodes one row: column count, fixed area, variable data, then the
    // offsets table (end of data, offsets last to first, in Jet 3 the jump
    // table, then the count) and the null mask, where a set bit means "has a
    // value" (and, for a Yes/No column, Yes).
    const std::vector<std::uint8_t> &encode(const std::vector<Cell> &cells, std::int64_t &nextAutoNumber)
    {
        const auto &fields = shape.fields;
        if (cells.size() != fields.size())
            throw std::runtime_error("a row has " + std::to_string(cells.size()) + " cells for " +
                                     std::to_string(fields.size()) + " columns");
        const std::size_t countSize = layout.countSize();
        row.assign(countSize + shape.fixedSize, 0);
        if (layout.jet3)
            row[0] = static_cast<std::uint8_t>(fields.size());
        else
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
                if (field.kind == Kind::Boolean) {
                    if (!cell)
                        throw std::runtime_error("a Yes/No value cannot be Null");
                    present = cellvalues::toBoolean(*cell);
                }
                if (present)
                    nullMask[i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
                if (field.fixed)
                    encodeFixed(field, cell, row.data() + countSize + field.fixedOffset, nextAutoNumber);
                else
                    encodeVariable(field, cell, memoColumns);
            } catch (const std::runtime_error &error) {
                throw std::runtime_error("column " + field.name + ": " + error.what());
            }
        }
        placeMemos(memoColumns);

        if (shape.varCount > 0) {
            std::vector<std::size_t> offsets;
            offsets.reserve(shape.varCount + 1);
            for (const auto &data : varData) {
                if (row.size() > layout.maxRowSize())
                    break;
                offsets.push_back(row.size());
                row.insert(row.end(), data.begin(), data.end());
            }
            offsets.push_back(row.size()); // the end of the data
            if (row.size() + trailerSize() > layout.maxRowSize())
                throw std::runtime_error("a row needs more than " + std::to_string(layout.maxRowSize()) +
                                         " bytes, more than a page holds");
            if (layout.jet3)
                appendJet3Offsets(offsets);
            else
                appendJet4Offsets(offsets);
        }
        row.insert(row.end(), nullMask.begin(), nullMask.end());
        if (row.size() > layout.maxRowSize())
            throw std::runtime_error("a row needs more than a page holds");
        return row;
    }

private:
    // The bytes after the variable data, counted before they are written;
    // Jet 3's jump table is reserved at its largest.
    std::size_t trailerSize() const
    {
        if (shape.varCount == 0)
            return nullMask.size();
        if (layout.jet3)
            return shape.varCount + 2 + Jet3JumpReserve + nullMask.size();
        return 2 * (shape.varCount + 2) + nullMask.size();
    }

    void appendJet4Offsets(const std::vector<std::size_t> &offsets)
    {
        for (auto offset = offsets.rbegin(); offset != offsets.rend(); ++offset)
            append16(row, static_cast<std::uint16_t>(*offset));
        append16(row, static_cast<std::uint16_t>(shape.varCount));
    }

    // Jet 3 keeps only the low byte of each offset (the end of the data
    // first, then the offsets last to first). Entry k of the jump table names
    // the first offset at or beyond 256 * (k + 1). Readers take the number of
    // entries from the row's length, (length - 1) / 256, and ignore the last
    // one when the end of the data lies below its step: such a row carries
    // filler entries (0xFF) until the two agree.
    void appendJet3Offsets(const std::vector<std::size_t> &offsets)
    {
        const std::size_t end = offsets.back();
        const std::size_t needed = end / 256;
        const std::size_t withoutJumps = end + offsets.size() + 1 + nullMask.size();
        std::size_t jumps = needed;
        while ((withoutJumps + jumps - 1) / 256 != jumps)
            ++jumps;
        if (jumps > needed + 1 && shape.varCount >= 0xFF)
            throw std::runtime_error("the row's jump table cannot be written");
        std::vector<std::uint8_t> table(jumps, 0xFF);
        for (std::size_t k = 0; k < needed; ++k) {
            const auto first = std::find_if(offsets.begin(), offsets.end(),
                                            [&](std::size_t offset) { return offset >= 256 * (k + 1); });
            table[k] = static_cast<std::uint8_t>(first - offsets.begin());
        }
        for (auto offset = offsets.rbegin(); offset != offsets.rend(); ++offset)
            row.push_back(static_cast<std::uint8_t>(*offset & 0xFF));
        row.insert(row.end(), table.rbegin(), table.rend());
        row.push_back(static_cast<std::uint8_t>(shape.varCount));
    }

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
        case Kind::Byte:
            at[0] = cellvalues::toByte(*cell);
            break;
        case Kind::Integer:
            put16(at, static_cast<std::uint16_t>(cellvalues::toInteger(*cell)));
            break;
        case Kind::Long:
            put32(at, static_cast<std::uint32_t>(cellvalues::toLong(*cell)));
            break;
        case Kind::Single:
            put32(at, std::bit_cast<std::uint32_t>(cellvalues::toSingle(*cell)));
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
        case Kind::Decimal: {
            // A sign byte, then the magnitude's words, most significant first.
            const auto value = cellvalues::toDecimal(*cell, field.precision, field.scale);
            at[0] = value.negative ? 0x80 : 0x00;
            for (std::size_t i = 0; i < value.words.size(); ++i)
                put32(at + 1 + 4 * i, value.words[i]);
            break;
        }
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
            if (appendText(data, layout, *cell, true) > static_cast<std::size_t>(field.textSize))
                throw std::runtime_error("text longer than " + std::to_string(field.textSize) +
                                         " characters");
            break;
        }
        case Kind::Memo: {
            auto &bytes = memoBytes[field.varIndex];
            bytes.clear();
            appendText(bytes, layout, *cell, false);
            if (bytes.size() > MaxMemoBytes)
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
        std::size_t size = row.size() + trailerSize();
        for (std::size_t index = 0; index < varData.size(); ++index) {
            if (std::find(memoColumns.begin(), memoColumns.end(), index) == memoColumns.end())
                size += varData[index].size();
        }
        for (std::size_t index : memoColumns)
            size += 12 + (memoBytes[index].size() <= InlineMemoLimit ? memoBytes[index].size() : 0);
        for (std::size_t index : memoColumns) {
            const auto &bytes = memoBytes[index];
            auto &data = varData[index];
            data.assign(12, 0);
            if (bytes.size() <= InlineMemoLimit && size <= layout.maxRowSize()) {
                put32(data.data(), static_cast<std::uint32_t>(bytes.size()) | 0x80000000u);
                data.insert(data.end(), bytes.begin(), bytes.end());
                continue;
            }
            if (bytes.size() <= InlineMemoLimit)
                size -= bytes.size();
            const auto field = longValues.store(bytes);
            std::copy(field.begin(), field.end(), data.begin());
        }
    }

    const Layout &layout;
    const Shape &shape;
    LongValueStore &longValues;
    std::vector<std::uint8_t> row;
    std::vector<std::uint8_t> nullMask;
    std::vector<std::vector<std::uint8_t>> varData;
    std::vector<std::vector<std::uint8_t>> memoBytes;
};

// What the rows of a table are to look like on the pages.
struct RowsToWrite
{
    const std::vector<std::vector<Cell>> *rows = nullptr;
    const std::vector<RowChange> *changes = nullptr;
    std::size_t rowsPerPage = 0;
};

struct WrittenRows
{
    std::vector<std::uint32_t> dataPages;
    // Each row's first long-value chain: where its parts lie (page << 8 | row).
    std::map<std::size_t, std::vector<std::uint32_t>> chains;
    std::int64_t nextAutoNumber = 1;
    std::size_t liveRows = 0;
};

// The row with its last text or memo column marked, for the copy a second
// move leaves behind.
std::vector<Cell> staleCopy(const Shape &shape, std::vector<Cell> cells, std::int64_t autoNumber)
{
    const std::string mark = "stale copy";
    auto last = shape.fields.rend();
    for (auto field = shape.fields.rbegin(); field != shape.fields.rend(); ++field) {
        if (field->kind == Kind::Text || field->kind == Kind::Memo) {
            last = field;
            break;
        }
    }
    if (last == shape.fields.rend())
        throw std::runtime_error("@move-twice needs a TEXT or MEMO column to mark the stale copy");
    Cell &cell = cells[static_cast<std::size_t>(shape.fields.rend() - last - 1)];
    std::string value = mark;
    if (cell == value)
        value = "STALE COPY";
    if (last->kind == Kind::Text)
        value.resize(std::min<std::size_t>(value.size(), static_cast<std::size_t>(last->textSize)));
    cell = value;
    // The copy is the same row: it keeps the row's number.
    for (std::size_t i = 0; i < shape.fields.size(); ++i) {
        if (shape.fields[i].kind == Kind::AutoNumber)
            cells[i] = std::to_string(autoNumber);
    }
    return cells;
}

// A table's rows fill its data pages in order; moved rows, and the copies
// left behind, go to pages of their own after the table's other pages, older
// copies to other pages than the ones pointed to.
class TablePages
{
public:
    enum Stream { Own, Final, Older };

    TablePages(PageFile &pageFile, std::array<std::uint8_t, 4> tableOwner, std::size_t pageRows,
               std::vector<std::uint32_t> &tablePages)
        : file(pageFile), owner(tableOwner), rowsPerPage(pageRows), dataPages(tablePages)
    {
    }

    // Returns the page and slot the row went to.
    std::pair<std::uint32_t, int> add(Stream stream, const std::vector<std::uint8_t> &row)
    {
        std::uint32_t &current = currents[stream];
        int slot = -1;
        if (current != 0 && rowsOnPage(file, current) < rowsPerPage)
            slot = addRow(file, current, row.data(), row.size());
        if (slot < 0) {
            current = file.allocatePage();
            startDataPage(file, current, owner);
            dataPages.push_back(current);
            slot = addRow(file, current, row.data(), row.size());
        }
        return {current, slot};
    }

private:
    PageFile &file;
    std::array<std::uint8_t, 4> owner;
    std::size_t rowsPerPage;
    std::vector<std::uint32_t> &dataPages;
    std::array<std::uint32_t, 3> currents{};
};

// Each row's change, if it has one; changes that name no row or a row twice
// are refused.
std::vector<const RowChange *> changesByRow(const RowsToWrite &input)
{
    const std::size_t rowCount = input.rows->size();
    std::vector<const RowChange *> changeOf(rowCount, nullptr);
    if (!input.changes)
        return changeOf;
    for (const RowChange &change : *input.changes) {
        if (change.row >= rowCount)
            throw std::runtime_error("a row change names row " + std::to_string(change.row + 1) + " of " +
                                     std::to_string(rowCount));
        if (changeOf[change.row])
            throw std::runtime_error("row " + std::to_string(change.row + 1) + " changes twice");
        if (change.kind == RowChangeKind::Pointer && (change.page > 0xFFFFFF || change.slot > 0xFF))
            throw std::runtime_error("a pointer holds a page up to 16777215 and a row up to 255");
        changeOf[change.row] = &change;
    }
    return changeOf;
}

// Writes a table's rows in two passes: each row's slot in the description's
// order, then the copies that moved rows point to, whose places are only
// known once the table's own pages are full.
class RowWriter
{
public:
    RowWriter(PageFile &pageFile, const Shape &tableShape, const RowsToWrite &input, std::uint32_t tablePage)
        : file(pageFile), shape(tableShape), rows(*input.rows), changeOf(changesByRow(input)),
          pages(file, ownerBytes(tablePage), input.rowsPerPage == 0 ? MaxRowsPerPage : input.rowsPerPage,
                written.dataPages),
          longValues(file), encoder(file.layout, shape, longValues)
    {
    }

    WrittenRows write()
    {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            try {
                writeSlot(i);
            } catch (const std::runtime_error &error) {
                throw std::runtime_error("row " + std::to_string(i + 1) + ": " + error.what());
            }
        }
        writeMovedCopies();
        written.chains = longValues.chainParts();
        return written;
    }

private:
    // Rows whose slot points elsewhere keep their bytes for the second pass.
    struct Moved
    {
        std::size_t row;
        std::uint32_t page;
        int slot;
        std::vector<std::uint8_t> bytes;
        std::vector<std::uint8_t> olderBytes;
    };

    void writeSlot(std::size_t i)
    {
        const RowChange *change = changeOf[i];
        const std::int64_t autoNumberBefore = written.nextAutoNumber;
        longValues.startRow(i);
        const auto &row = encoder.encode(rows[i], written.nextAutoNumber);
        slotBytes.assign(row.begin(), row.end());
        const bool pointsElsewhere = change && change->kind != RowChangeKind::Delete;
        if (pointsElsewhere) {
            moved.push_back({i, 0, 0, slotBytes, {}});
            putPointer(*change);
        }
        if (change && change->kind == RowChangeKind::MoveTwice)
            moved.back().olderBytes = encodeStaleCopy(i, autoNumberBefore);
        const auto [page, slot] = pages.add(TablePages::Own, slotBytes);
        if (pointsElsewhere) {
            moved.back().page = page;
            moved.back().slot = slot;
        }
        if (!change) {
            ++written.liveRows;
            return;
        }
        switch (change->kind) {
        case RowChangeKind::Delete:
        case RowChangeKind::MoveDelete:
            flagSlot(file, page, slot, DeletedFlags);
            break;
        case RowChangeKind::Move:
        case RowChangeKind::MoveTwice:
        case RowChangeKind::Pointer:
            flagSlot(file, page, slot, PointerFlag);
            ++written.liveRows;
            break;
        }
    }

    // A pointer replaces the row's first bytes; the rest stays. A moved row's
    // pointer is filled in once its copy has a place.
    void putPointer(const RowChange &change)
    {
        if (slotBytes.size() < 4)
            slotBytes.resize(4, 0);
        put32(slotBytes.data(), change.kind == RowChangeKind::Pointer
                                    ? rowPointer(change.page, static_cast<int>(change.slot))
                                    : 0);
    }

    // The copy a second move leaves behind keeps the AUTONUMBER the row was given.
    std::vector<std::uint8_t> encodeStaleCopy(std::size_t i, std::int64_t autoNumberBefore)
    {
        std::int64_t autoNumber = autoNumberBefore;
        for (std::size_t c = 0; c < shape.fields.size(); ++c) {
            if (shape.fields[c].kind == Kind::AutoNumber && rows[i][c] && !rows[i][c]->empty())
                autoNumber = cellvalues::toLong(*rows[i][c]);
        }
        std::int64_t unused = written.nextAutoNumber;
        const auto &older = encoder.encode(staleCopy(shape, rows[i], autoNumber), unused);
        return std::vector<std::uint8_t>(older.begin(), older.end());
    }

    void writeMovedCopies()
    {
        for (const Moved &row : moved) {
            const RowChangeKind kind = changeOf[row.row]->kind;
            if (kind == RowChangeKind::Pointer)
                continue;
            if (kind == RowChangeKind::MoveTwice) {
                const auto [page, slot] = pages.add(TablePages::Older, row.olderBytes);
                flagSlot(file, page, slot, MovedDataFlag);
            }
            const auto [page, slot] = pages.add(TablePages::Final, row.bytes);
            flagSlot(file, page, slot, MovedDataFlag);
            // A row moved and then deleted keeps the pointer bytes; none lead to the copy any more.
            put32(slotData(file, row.page, row.slot), rowPointer(page, slot));
        }
    }

    PageFile &file;
    const Shape &shape;
    const std::vector<std::vector<Cell>> &rows;
    const std::vector<const RowChange *> changeOf;
    WrittenRows written;
    TablePages pages;
    LongValueStore longValues;
    RowEncoder encoder;
    std::vector<Moved> moved;
    std::vector<std::uint8_t> slotBytes;
};

WrittenRows writeRows(PageFile &file, const Shape &shape, const RowsToWrite &input, std::uint32_t tablePage)
{
    return RowWriter(file, shape, input, tablePage).write();
}

// The bytes of a table definition, before it is cut into pages. Dropped
// columns leave their numbers and offsets unused, and the column counts that
// rows are written with (maximum and variable) unchanged.
std::vector<std::uint8_t> tableDefinition(const Layout &layout, const Shape &shape, std::uint32_t rowCount,
                                          std::int64_t nextAutoNumber, bool systemTable,
                                          std::uint32_t usageMap, std::uint32_t freeMap)
{
    std::vector<const Field *> listed;
    std::vector<std::uint16_t> numbers;
    for (std::size_t i = 0; i < shape.fields.size(); ++i) {
        if (shape.fields[i].listed) {
            listed.push_back(&shape.fields[i]);
            numbers.push_back(static_cast<std::uint16_t>(i));
        }
    }
    std::vector<std::uint8_t> def(layout.columnsStart + layout.columnEntrySize * listed.size(), 0);
    def[0] = 0x02;
    def[1] = 0x01;
    const auto maxColumns = static_cast<std::uint16_t>(shape.fields.size());
    const auto columnCount = static_cast<std::uint16_t>(listed.size());
    const auto varColumns = static_cast<std::uint16_t>(shape.varCount);
    const std::uint8_t tableType = systemTable ? 0x53 : 0x4E;
    if (layout.jet3) {
        def[2] = 'V';
        def[3] = 'C';
        put32(def.data() + 12, rowCount);
        if (shape.hasAutoNumber)
            put32(def.data() + 16, static_cast<std::uint32_t>(nextAutoNumber - 1));
        def[20] = tableType;
        put16(def.data() + 21, maxColumns);
        put16(def.data() + 23, varColumns);
        put16(def.data() + 25, columnCount);
        put32(def.data() + 35, usageMap);
        put32(def.data() + 39, freeMap);
    } else {
        put32(def.data() + 12, TableMagic);
        put32(def.data() + 16, rowCount);
        if (shape.hasAutoNumber) {
            put32(def.data() + 20, static_cast<std::uint32_t>(nextAutoNumber - 1));
            def[24] = 0x01;
        }
        def[40] = tableType;
        put16(def.data() + 41, maxColumns);
        put16(def.data() + 43, varColumns);
        put16(def.data() + 45, columnCount);
        put32(def.data() + 55, usageMap);
        put32(def.data() + 59, freeMap);
    }
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const Field &field = *listed[i];
        std::uint8_t *entry = def.data() + layout.columnsStart + layout.columnEntrySize * i;
        const bool text = field.kind == Kind::Text || field.kind == Kind::Memo;
        const auto flags = static_cast<std::uint8_t>((field.fixed ? 0x01 : 0x00) | 0x02 |
                                                     (field.kind == Kind::AutoNumber ? 0x04 : 0x00));
        entry[0] = field.jetType;
        if (layout.jet3) {
            put16(entry + 1, numbers[i]);
            put16(entry + 3, field.fixed ? 0 : field.varIndex);
            put16(entry + 5, numbers[i]);
            put16(entry + 7, 0x0001); // as Access 97 writes it
            put16(entry + 9, SortOrderGeneral);
            put16(entry + 11, CodePage1252);
            entry[13] = flags;
            put16(entry + 14, field.fixedOffset);
            put16(entry + 16, field.length);
            continue;
        }
        put32(entry + 1, TableMagic);
        put16(entry + 5, numbers[i]);
        put16(entry + 7, field.fixed ? 0 : field.varIndex);
        put16(entry + 9, numbers[i]);
        if (text) {
            put16(entry + 11, SortOrderGeneral);
            if (layout.format == Format::V2010)
                entry[14] = 0x01; // the sort order's version, as Access 2010 writes it
        }
        if (field.kind == Kind::Decimal) {
            entry[11] = static_cast<std::uint8_t>(field.precision);
            entry[12] = static_cast<std::uint8_t>(field.scale);
        }
        entry[15] = flags;
        if (field.kind == Kind::Text)
            entry[16] = 0x01; // Unicode compression allowed
        put16(entry + 21, field.fixedOffset);
        put16(entry + 23, field.length);
    }
    for (const Field *field : listed) {
        if (layout.jet3) {
            const std::string name = cellvalues::toWindows1252(field->name);
            def.push_back(static_cast<std::uint8_t>(name.size()));
            def.insert(def.end(), name.begin(), name.end());
        } else {
            const std::u16string name = cellvalues::toUtf16(field->name);
            append16(def, static_cast<std::uint16_t>(name.size() * 2));
            appendUtf16(def, name);
        }
    }
    return def;
}

std::size_t definitionPageCount(const Layout &layout, std::size_t definitionSize)
{
    if (definitionSize <= layout.pageSize)
        return 1;
    const std::size_t continuation = layout.pageSize - 8;
    return 1 + (definitionSize - layout.pageSize + continuation - 1) / continuation;
}

// A definition longer than a page continues on pages that repeat its first
// eight header bytes; each page points to the next.
void writeDefinition(PageFile &file, const std::vector<std::uint8_t> &def,
                     const std::vector<std::uint32_t> &pages)
{
    const Layout &layout = file.layout;
    std::size_t position = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        std::uint8_t *page = file.page(pages[i]);
        const std::size_t headerSize = i == 0 ? 0 : 8;
        const std::size_t size = std::min(def.size() - position, layout.pageSize - headerSize);
        std::copy(def.begin() + position, def.begin() + position + size, page + headerSize);
        position += size;
        page[0] = 0x02;
        page[1] = 0x01;
        if (layout.jet3) {
            page[2] = 'V';
            page[3] = 'C';
        } else {
            put16(page + 2, static_cast<std::uint16_t>(layout.pageSize - headerSize - size));
        }
        put32(page + 4, i + 1 < pages.size() ? pages[i + 1] : 0);
        if (i == 0)
            put32(page + 8, static_cast<std::uint32_t>(def.size() - 8));
    }
}

// A usage map lists a table's data pages: inline as a bitmap when they lie
// close together, else as pointers to bitmap pages.
std::vector<std::uint8_t> usageMap(PageFile &file, const std::vector<std::uint32_t> &pages)
{
    const Layout &layout = file.layout;
    std::vector<std::uint8_t> map(layout.usageMapSize, 0);
    if (pages.empty())
        return map;
    const auto [lowest, highest] = std::minmax_element(pages.begin(), pages.end());
    if (*highest - *lowest < layout.inlineMapPages()) {
        put32(map.data() + 1, *lowest);
        for (std::uint32_t page : pages) {
            const std::uint32_t bit = page - *lowest;
            map[5 + bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
        }
        return map;
    }
    map[0] = 0x01;
    std::vector<std::uint32_t> bitmapPages(layout.maxBitmapPages(), 0);
    for (std::uint32_t page : pages) {
        const std::uint32_t index = page / layout.bitmapPagePages();
        if (index >= layout.maxBitmapPages())
            throw std::runtime_error("a table reaches beyond the pages a usage map can list");
        if (bitmapPages[index] == 0) {
            bitmapPages[index] = file.allocatePage();
            std::uint8_t *bitmap = file.page(bitmapPages[index]);
            bitmap[0] = 0x05;
            bitmap[1] = 0x01;
            put32(map.data() + 1 + 4 * index, bitmapPages[index]);
        }
        const std::uint32_t bit = page % layout.bitmapPagePages();
        file.page(bitmapPages[index])[4 + bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
    }
    return map;
}

// Usage maps are rows on data pages that belong to no table.
class MapRows
{
public:
    MapRows(PageFile &pageFile, std::uint32_t firstPage) : file(pageFile), current(firstPage)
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

// The header's block from 0x18 (126 bytes in Jet 3, 128 later) is masked with
// RC4 under a fixed key.
void writeHeader(PageFile &file)
{
    const Layout &layout = file.layout;
    std::uint8_t *page = file.page(0);
    const bool ace = layout.format == Format::V2007 || layout.format == Format::V2010;
    const std::string signature = ace ? "Standard ACE DB" : "Standard Jet DB";
    page[1] = 0x01;
    std::copy(signature.begin(), signature.end(), page + 4);
    std::array<std::uint8_t, 128> block{};
    const std::size_t blockSize = layout.jet3 ? 126 : 128;
    put16(block.data() + (0x3C - 0x18), CodePage1252);
    switch (layout.format) {
    case Format::V1997:
        page[0x14] = 0x00;
        put16(block.data() + (0x3A - 0x18), SortOrderGeneral);
        break;
    case Format::V2000:
        page[0x14] = 0x01;
        put16(block.data() + (0x6E - 0x18), SortOrderGeneral);
        break;
    case Format::V2007:
        page[0x14] = 0x02;
        put16(block.data() + (0x6E - 0x18), SortOrderGeneral);
        break;
    case Format::V2010:
        // Access 2010 writes 03 01 00 00 here, and its sort order with version 1.
        page[0x14] = 0x03;
        page[0x15] = 0x01;
        put16(block.data() + (0x6E - 0x18), SortOrderGeneral);
        block[0x71 - 0x18] = 0x01;
        break;
    }

    std::array<std::uint8_t, 256> state;
    static constexpr std::array<std::uint8_t, 4> key = {0xC7, 0xDA, 0x39, 0x6B};
    for (int i = 0; i < 256; ++i)
        state[i] = static_cast<std::uint8_t>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + state[i] + key[i % key.size()]) & 0xFF;
        std::swap(state[i], state[j]);
    }
    for (std::size_t n = 0, i = 0, j = 0; n < blockSize; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + state[i]) & 0xFF;
        std::swap(state[i], state[j]);
        page[0x18 + n] = block[n] ^ state[(state[i] + state[j]) & 0xFF];
    }
}

struct PlannedTable
{
    RowsToWrite rows;
    std::optional<std::uint32_t> storedRows;
    Shape shape;
    bool systemTable = false;
    std::vector<std::uint32_t> definitionPages;
    WrittenRows written;
};

std::vector<std::uint32_t> allocateDefinition(PageFile &file, const Shape &shape)
{
    const std::size_t size = tableDefinition(file.layout, shape, 0, 0, false, 0, 0).size();
    std::vector<std::uint32_t> pages(definitionPageCount(file.layout, size));
    for (auto &page : pages)
        page = file.allocatePage();
    return pages;
}

// The catalog holds only the columns readers look up; its definition must be
// the first to be allocated, as readers expect it on page 2.
PlannedTable planCatalog(PageFile &file)
{
    const Layout &layout = file.layout;
    PlannedTable catalog;
    catalog.shape =
        makeShape({makeField(layout, "Id", Kind::Long), makeField(layout, "Name", Kind::Text, 128),
                   makeField(layout, "Type", Kind::Integer), makeField(layout, "Flags", Kind::Long),
                   makeField(layout, "LvProp", Kind::Ole)});
    catalog.systemTable = true;
    catalog.definitionPages = allocateDefinition(file, catalog.shape);
    if (catalog.definitionPages.front() != CatalogPage)
        throw std::logic_error("the catalog definition must start on page 2");
    return catalog;
}

// Checks each table's name and columns and gives it its definition pages, in
// the description's order.
std::vector<PlannedTable> planTables(PageFile &file, const Description &description)
{
    const Layout &layout = file.layout;
    std::vector<PlannedTable> tables;
    std::vector<std::string> seenNames = {"MSYSOBJECTS"};
    for (const Table &table : description.tables) {
        try {
            checkedName(layout, table.name, "table");
        } catch (const std::runtime_error &error) {
            throw std::runtime_error("table " + table.name + ": " + error.what());
        }
        const std::string upperName = upperAscii(table.name);
        if (std::find(seenNames.begin(), seenNames.end(), upperName) != seenNames.end())
            throw std::runtime_error("table name \"" + table.name + "\" is used twice or is reserved");
        seenNames.push_back(upperName);
        PlannedTable planned;
        planned.rows = {&table.rows, &table.changes, table.rowsPerPage};
        planned.storedRows = table.storedRows;
        try {
            planned.shape = shapeOf(layout, table);
        } catch (const std::runtime_error &error) {
            throw std::runtime_error("table " + table.name + ": " + error.what());
        }
        planned.definitionPages = allocateDefinition(file, planned.shape);
        tables.push_back(std::move(planned));
    }
    return tables;
}

// The catalog names itself (flagged as a system table) and each table by the
// page of its definition, so its rows are written after every table's.
void writeCatalogRows(PageFile &file, PlannedTable &catalog, const Description &description,
                      const std::vector<PlannedTable> &tables)
{
    std::vector<std::vector<Cell>> catalogRows;
    catalogRows.push_back({std::to_string(CatalogPage), "MSysObjects", "1", "-2147483646", std::nullopt});
    for (std::size_t i = 0; i < tables.size(); ++i) {
        catalogRows.push_back({std::to_string(tables[i].definitionPages.front()), description.tables[i].name,
                               "1", "0", std::nullopt});
    }
    catalog.rows.rows = &catalogRows;
    catalog.written = writeRows(file, catalog.shape, catalog.rows, CatalogPage);
    catalog.rows.rows = nullptr;
}

// Usage maps and definitions come last: they hold the pages and counts of
// the rows written.
void writeDefinitions(PageFile &file, std::uint32_t mapsPage, const std::vector<PlannedTable> &tables)
{
    MapRows maps(file, mapsPage);
    const std::uint32_t emptyMap = maps.add(usageMap(file, {}));
    for (const PlannedTable &table : tables) {
        const std::uint32_t usage = maps.add(usageMap(file, table.written.dataPages));
        const auto rowCount = table.storedRows.value_or(static_cast<std::uint32_t>(table.written.liveRows));
        const auto def = tableDefinition(file.layout, table.shape, rowCount, table.written.nextAutoNumber,
                                         table.systemTable, usage, emptyMap);
        writeDefinition(file, def, table.definitionPages);
    }
}

// Gives chain parts the next parts that @chain-next names, once every table's
// long values have their places.
void linkChains(PageFile &file, const Description &description, const std::vector<PlannedTable> &tables)
{
    auto partOf = [&](std::size_t table, std::size_t row, std::size_t part) {
        const auto &chains = tables[table].written.chains;
        const auto chain = chains.find(row);
        if (chain == chains.end())
            throw std::runtime_error("@chain-next: row " + std::to_string(row + 1) + " of table " +
                                     description.tables[table].name + " has no memo kept in a chain");
        if (part >= chain->second.size())
            throw std::runtime_error("@chain-next: the chain of row " + std::to_string(row + 1) +
                                     " of table " + description.tables[table].name + " has " +
                                     std::to_string(chain->second.size()) + " parts");
        return chain->second[part];
    };
    for (std::size_t table = 0; table < description.tables.size(); ++table) {
        for (const ChainLink &link : description.tables[table].chainLinks) {
            std::size_t toTable = table;
            if (!link.toTable.empty()) {
                const auto named = std::find_if(
                    description.tables.begin(), description.tables.end(),
                    [&](const Table &other) { return upperAscii(other.name) == upperAscii(link.toTable); });
                if (named == description.tables.end())
                    throw std::runtime_error("@chain-next: no table " + link.toTable);
                toTable = static_cast<std::size_t>(named - description.tables.begin());
            }
            const std::uint32_t from = partOf(table, link.row, link.part);
            const std::uint32_t to =
                partOf(toTable, link.toTable.empty() ? link.row : link.toRow, link.toPart);
            put32(slotData(file, from >> 8, static_cast<int>(from & 0xFF)), to);
        }
    }
}

void saveFile(const PageFile &file, const std::string &path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot create " + path);
    out.write(reinterpret_cast<const char *>(file.data().data()),
              static_cast<std::streamsize>(file.data().size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

void writeDatabase(const Description &description, const std::string &path)
{
    const Layout layout = layoutOf(description.format);
    PageFile file(layout);
    file.allocatePage();
    writeHeader(file);
    const std::uint32_t mapsPage = file.allocatePage();
    PlannedTable catalog = planCatalog(file);
    std::vector<PlannedTable> tables = planTables(file, description);
    for (std::size_t i = 0; i < tables.size(); ++i) {
        try {
            tables[i].written =
                writeRows(file, tables[i].shape, tables[i].rows, tables[i].definitionPages.front());
        } catch (const std::runtime_error &error) {
            throw std::runtime_error("table " + description.tables[i].name + ": " + error.what());
        }
    }
    linkChains(file, description, tables);
    writeCatalogRows(file, catalog, description, tables);
    tables.insert(tables.begin(), std::move(catalog));
    writeDefinitions(file, mapsPage, tables);
    saveFile(file, path);
}

} // namespace jetwriter
