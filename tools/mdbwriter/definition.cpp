/*
 * Builds the bytes of table definitions and usage maps and puts them on pages. allocateDefinition
 * reserves the pages first, sized by a trial definition; tableDefinition makes the real bytes once
 * row count, next AutoNumber and map pointers are known; writeDefinition then cuts them over the
 * reserved pages. usageMap encodes a set of pages, and MapRows stores such maps as rows and
 * returns pointers to them. Offsets come from the Layout, and an optional offset without a value
 * means that field is not written.
 */
#include "mdbwriter/definition.h"

#include "mdbwriter/bytes.h"
#include "mdbwriter/text.h"

#include <algorithm>
#include <stdexcept>

namespace jetwriter::detail {

namespace {

constexpr std::uint32_t TableMagic = 0x0659; // in Jet 4 definitions, as Access and Jackcess write them

// Flags, numbers and offsets of one listed column.
void putColumnEntry(const Layout &layout, std::uint8_t *entry, const Field &field, std::uint16_t number)
{
    // The entry arrives zeroed from tableDefinition, and whatever a condition below skips stays
    // zero. number is the column's index among all fields, dropped ones included.
    const ColumnEntryLayout &at = layout.column;
    const bool text = field.kind == Kind::Text || field.kind == Kind::Memo;
    // A Text column gets 0x02, a Long 0x03 and an AutoNumber 0x07.
    const auto flags = static_cast<std::uint8_t>((field.fixed ? 0x01 : 0x00) | 0x02 |
                                                 (field.kind == Kind::AutoNumber ? 0x04 : 0x00));
    entry[0] = field.jetType;
    if (at.magicAt)
        put32(entry + *at.magicAt, TableMagic);
    put16(entry + at.numberAt, number);
    put16(entry + at.varIndexAt, field.fixed ? 0 : field.varIndex);
    put16(entry + at.indexAt, number);
    if (at.oneAt)
        put16(entry + *at.oneAt, 0x0001);
    if (text || at.sortOrderOnEveryColumn) {
        put16(entry + at.sortOrderAt, SortOrderGeneral);
        if (at.sortVersionAt)
            entry[*at.sortVersionAt] = layout.sortOrderVersion;
    }
    if (at.codePageAt)
        put16(entry + *at.codePageAt, CodePage1252);
    if (field.kind == Kind::Decimal && at.decimalAt) {
        entry[*at.decimalAt] = static_cast<std::uint8_t>(field.precision);
        entry[*at.decimalAt + 1] = static_cast<std::uint8_t>(field.scale);
    }
    entry[at.flagsAt] = flags;
    if (field.kind == Kind::Text && at.compressionFlagAt)
        entry[*at.compressionFlagAt] = 0x01;
    put16(entry + at.fixedOffsetAt, field.fixedOffset);
    put16(entry + at.lengthAt, field.length);
}

std::size_t definitionPageCount(const Layout &layout, std::size_t definitionSize)
{
    // Also keeps the unsigned subtraction below from wrapping for a definition shorter than a
    // page.
    if (definitionSize <= layout.pageSize)
        return 1;
    const std::size_t continuation = layout.pageSize - 8;
    // Rounds up. With 4096-byte pages a continuation carries 4088 bytes, so 8184 bytes take two
    // pages and 8185 take three.
    return 1 + (definitionSize - layout.pageSize + continuation - 1) / continuation;
}

} // namespace

// Dropped columns leave their numbers and offsets unused, and the column
// counts that rows are written with (maximum and variable) unchanged.
std::vector<std::uint8_t> tableDefinition(const Layout &layout, const Shape &shape, std::uint32_t rowCount,
                                          std::int64_t nextAutoNumber, bool systemTable,
                                          std::uint32_t usageMap, std::uint32_t freeMap)
{
    const DefinitionLayout &at = layout.definition;
    std::vector<const Field *> listed;
    std::vector<std::uint16_t> numbers;
    for (std::size_t i = 0; i < shape.fields.size(); ++i) {
        if (shape.fields[i].listed) {
            listed.push_back(&shape.fields[i]);
            // With the middle one of three columns dropped, the numbers are 0 and 2, the column
            // count is 2 and the maximum stays 3.
            numbers.push_back(static_cast<std::uint16_t>(i));
        }
    }
    std::vector<std::uint8_t> def(at.columnsAt + at.columnEntrySize * listed.size(), 0);
    // Its first 8 bytes are the page header, which writeDefinition fills.
    if (at.magicAt)
        put32(def.data() + *at.magicAt, TableMagic);
    put32(def.data() + at.rowCountAt, rowCount);
    if (shape.hasAutoNumber) {
        // The field holds the last number given out, so a table whose next AutoNumber is 1 stores
        // 0.
        put32(def.data() + at.autoNumberAt, static_cast<std::uint32_t>(nextAutoNumber - 1));
        if (at.autoNumberFlagAt)
            def[*at.autoNumberFlagAt] = 0x01;
    }
    // The ASCII letters S for a system table and N for any other.
    def[at.tableTypeAt] = systemTable ? 0x53 : 0x4E;
    put16(def.data() + at.maxColumnsAt, static_cast<std::uint16_t>(shape.fields.size()));
    put16(def.data() + at.varColumnsAt, static_cast<std::uint16_t>(shape.varCount));
    put16(def.data() + at.columnCountAt, static_cast<std::uint16_t>(listed.size()));
    put32(def.data() + at.usageMapAt, usageMap);
    put32(def.data() + at.freeMapAt, freeMap);
    for (std::size_t i = 0; i < listed.size(); ++i)
        putColumnEntry(layout, def.data() + at.columnsAt + at.columnEntrySize * i, *listed[i], numbers[i]);
    // Names follow after all the entries, in the same order, which is what ties a name to its
    // entry. Appending can move the buffer, so pointers from def.data() must not be kept past this
    // point.
    for (const Field *field : listed)
        appendName(def, layout, field->name);
    return def;
}

std::vector<std::uint32_t> allocateDefinition(PageFile &file, const Shape &shape)
{
    // The zeros stand in for values not known yet. They fill fields of constant width, so the size
    // depends only on the layout and the listed columns and matches the final definition.
    const std::size_t size = tableDefinition(file.layout, shape, 0, 0, false, 0, 0).size();
    std::vector<std::uint32_t> pages(definitionPageCount(file.layout, size));
    for (auto &page : pages)
        page = file.allocatePage();
    return pages;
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
        // The first page takes def from its start, as def already has room for the 8 header bytes;
        // later pages start their share behind a header of their own.
        const std::size_t headerSize = i == 0 ? 0 : 8;
        const std::size_t size = std::min(def.size() - position, layout.pageSize - headerSize);
        std::copy(def.begin() + position, def.begin() + position + size, page + headerSize);
        position += size;
        // The header is written after the copy, which on the first page would overwrite it with
        // the zeros def holds there.
        page[0] = 0x02;
        page[1] = 0x01;
        if (layout.definition.pageWord == DefinitionPageWord::TagVC) {
            page[2] = 'V';
            page[3] = 'C';
        } else {
            // The bytes left free on this page: a 4096-byte continuation page holding 904 bytes
            // stores 3184.
            put16(page + 2, static_cast<std::uint16_t>(layout.pageSize - headerSize - size));
        }
        put32(page + 4, i + 1 < pages.size() ? pages[i + 1] : 0);
        // The total length leaves out the 8 header bytes and is stored once, on the first page.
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
    // An all-zero map is an inline one with no page set.
    if (pages.empty())
        return map;
    const auto [lowest, highest] = std::minmax_element(pages.begin(), pages.end());
    // Inline form: the lowest page, then one bit per page counted from it. Pages 20, 21 and 29
    // store 20 and set bits 0, 1 and 9, giving the bitmap bytes 0x03 and 0x02.
    if (*highest - *lowest < layout.inlineMapPages()) {
        put32(map.data() + 1, *lowest);
        for (std::uint32_t page : pages) {
            const std::uint32_t bit = page - *lowest;
            map[5 + bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
        }
        return map;
    }
    map[0] = 0x01;
    // Zero marks a bitmap page not allocated yet, so one is made only for a range that holds a
    // page of the table; the pointers of other ranges stay zero in the map.
    std::vector<std::uint32_t> bitmapPages(layout.maxBitmapPages(), 0);
    for (std::uint32_t page : pages) {
        // If a bitmap page covered 32736 pages, page 40000 would be bit 7264 of the bitmap with
        // index 1.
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

MapRows::MapRows(PageFile &pageFile, std::uint32_t firstPage) : file(pageFile), current(firstPage)
{
    // The caller provides firstPage already allocated; it is set up here as a data page with owner
    // 0.
    startDataPage(file, current, ownerBytes(0));
}

std::uint32_t MapRows::add(const std::vector<std::uint8_t> &map)
{
    int row = addRow(file, current, map.data(), map.size());
    // A negative row means the map did not go on the current page. A fresh page then becomes
    // current, and earlier pages are not tried again.
    if (row < 0) {
        current = file.allocatePage();
        startDataPage(file, current, ownerBytes(0));
        row = addRow(file, current, map.data(), map.size());
    }
    // Built last, because current may have changed above and must be the page that took the row.
    return rowPointer(current, row);
}

} // namespace jetwriter::detail
