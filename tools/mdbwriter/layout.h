#pragma once

#include "mdbwriter/jetwriter.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

// Where the file formats differ in the structures this writer fills: one
// table per version, so the differences read in one place. The reader keeps
// a table of its own and the two share nothing on purpose: the writer is the
// tests' oracle, and a wrong value both took from one place would pass.
namespace jetwriter::detail {

// Written alike by every version.
constexpr std::uint16_t SortOrderGeneral = 0x0409;
constexpr std::uint16_t CodePage1252 = 1252;

enum class TextEncoding {
    Windows1252, // one byte a character
    Ucs2,        // UTF-16 LE; texts may use Jet's Unicode compression
};

// What bytes 2-3 of each table definition page hold.
enum class DefinitionPageWord {
    TagVC,     // the letters "VC"
    FreeSpace, // the bytes left free on the page
};

// The header page; offsets are from the file's start.
struct HeaderLayout
{
    std::string_view signature; // at 4
    std::uint8_t version;       // at 0x14
    std::uint8_t versionExtra;  // at 0x15
    std::size_t maskedSize;     // bytes from 0x18 masked with RC4
    std::size_t sortOrderAt;
    std::optional<std::size_t> sortVersionAt;
};

// A table definition's first bytes, up to the column entries.
struct DefinitionLayout
{
    DefinitionPageWord pageWord;
    std::optional<std::size_t> magicAt;
    std::size_t rowCountAt;
    std::size_t autoNumberAt; // the highest AUTONUMBER given out
    std::optional<std::size_t> autoNumberFlagAt;
    std::size_t tableTypeAt;
    std::size_t maxColumnsAt; // the column count rows are written with
    std::size_t varColumnsAt;
    std::size_t columnCountAt; // the columns listed
    std::size_t usageMapAt;
    std::size_t freeMapAt;
    std::size_t columnsAt; // the first column entry: no index entries are written
    std::size_t columnEntrySize;
    std::size_t nameLengthSize; // bytes of the byte count before each column name
};

// One column entry of a table definition; the type is its first byte.
struct ColumnEntryLayout
{
    std::optional<std::size_t> magicAt;
    std::size_t numberAt;
    std::size_t varIndexAt;
    std::size_t indexAt;              // the column's number again
    std::optional<std::size_t> oneAt; // a 16-bit 1, as Access 97 writes it
    std::size_t sortOrderAt;
    bool sortOrderOnEveryColumn;              // else on TEXT and MEMO columns only
    std::optional<std::size_t> sortVersionAt; // on the columns with a sort order
    std::optional<std::size_t> codePageAt;    // on every column
    std::optional<std::size_t> decimalAt;     // precision, then scale
    std::size_t flagsAt;
    std::optional<std::size_t> compressionFlagAt; // TEXT columns: Unicode compression allowed
    std::size_t fixedOffsetAt;
    std::size_t lengthAt;
};

struct Layout
{
    std::size_t pageSize;
    std::size_t rowCountAt; // on a data page; the row offsets follow
    std::size_t usageMapSize;

    // Rows: the column count, the fixed area, the variable data, their
    // offsets and count, the null mask.
    std::size_t columnCountSize;
    std::size_t varOffsetSize; // each variable column's offset, and their count
    // Offsets keep only their low byte; a jump table tells where each
    // further 256 bytes of the row begin.
    bool jumpTable;
    std::size_t jumpTableReserve; // kept free for it when a row is sized up front

    TextEncoding text;
    std::size_t textCharSize; // bytes a TEXT(n) column declares per character
    bool hasDecimal;
    std::uint8_t sortOrderVersion; // in the header and the text columns' entries

    HeaderLayout header;
    DefinitionLayout definition;
    ColumnEntryLayout column;

    std::size_t dataHeaderSize() const { return rowCountAt + 2; }
    std::size_t maxRowSize() const { return pageSize - dataHeaderSize() - 2; }
    std::uint32_t inlineMapPages() const { return static_cast<std::uint32_t>((usageMapSize - 5) * 8); }
    std::uint32_t bitmapPagePages() const { return static_cast<std::uint32_t>((pageSize - 4) * 8); }
    std::uint32_t maxBitmapPages() const { return static_cast<std::uint32_t>((usageMapSize - 1) / 4); }
};

// Jet 3, Access 97.
inline constexpr Layout Jet3Layout{
    .pageSize = 2048,
    .rowCountAt = 8,
    .usageMapSize = 128,
    .columnCountSize = 1,
    .varOffsetSize = 1,
    .jumpTable = true,
    .jumpTableReserve = 9,
    .text = TextEncoding::Windows1252,
    .textCharSize = 1,
    .hasDecimal = false,
    .sortOrderVersion = 0,
    .header = {.signature = "Standard Jet DB",
               .version = 0x00,
               .versionExtra = 0x00,
               .maskedSize = 126,
               .sortOrderAt = 0x3A,
               .sortVersionAt = std::nullopt},
    .definition = {.pageWord = DefinitionPageWord::TagVC,
                   .magicAt = std::nullopt,
                   .rowCountAt = 12,
                   .autoNumberAt = 16,
                   .autoNumberFlagAt = std::nullopt,
                   .tableTypeAt = 20,
                   .maxColumnsAt = 21,
                   .varColumnsAt = 23,
                   .columnCountAt = 25,
                   .usageMapAt = 35,
                   .freeMapAt = 39,
                   .columnsAt = 43,
                   .columnEntrySize = 18,
                   .nameLengthSize = 1},
    .column = {.magicAt = std::nullopt,
               .numberAt = 1,
               .varIndexAt = 3,
               .indexAt = 5,
               .oneAt = 7,
               .sortOrderAt = 9,
               .sortOrderOnEveryColumn = true,
               .sortVersionAt = std::nullopt,
               .codePageAt = 11,
               .decimalAt = std::nullopt,
               .flagsAt = 13,
               .compressionFlagAt = std::nullopt,
               .fixedOffsetAt = 14,
               .lengthAt = 16},
};

// Jet 4, Access 2000; the ACE versions below start from it.
inline constexpr Layout Jet4Layout{
    .pageSize = 4096,
    .rowCountAt = 12,
    .usageMapSize = 64,
    .columnCountSize = 2,
    .varOffsetSize = 2,
    .jumpTable = false,
    .jumpTableReserve = 0,
    .text = TextEncoding::Ucs2,
    .textCharSize = 2,
    .hasDecimal = true,
    .sortOrderVersion = 0,
    .header = {.signature = "Standard Jet DB",
               .version = 0x01,
               .versionExtra = 0x00,
               .maskedSize = 128,
               .sortOrderAt = 0x6E,
               .sortVersionAt = 0x71},
    .definition = {.pageWord = DefinitionPageWord::FreeSpace,
                   .magicAt = 12,
                   .rowCountAt = 16,
                   .autoNumberAt = 20,
                   .autoNumberFlagAt = 24,
                   .tableTypeAt = 40,
                   .maxColumnsAt = 41,
                   .varColumnsAt = 43,
                   .columnCountAt = 45,
                   .usageMapAt = 55,
                   .freeMapAt = 59,
                   .columnsAt = 63,
                   .columnEntrySize = 25,
                   .nameLengthSize = 2},
    .column = {.magicAt = 1,
               .numberAt = 5,
               .varIndexAt = 7,
               .indexAt = 9,
               .oneAt = std::nullopt,
               .sortOrderAt = 11,
               .sortOrderOnEveryColumn = false,
               .sortVersionAt = 14,
               .codePageAt = std::nullopt,
               .decimalAt = 11,
               .flagsAt = 15,
               .compressionFlagAt = 16,
               .fixedOffsetAt = 21,
               .lengthAt = 23},
};

// ACE, Access 2007.
inline constexpr Layout Ace2007Layout = [] {
    Layout layout = Jet4Layout;
    layout.header.signature = "Standard ACE DB";
    layout.header.version = 0x02;
    return layout;
}();

// ACE as Access 2010 writes it: 03 01 00 00 at 0x14, and its sort order with
// version 1.
inline constexpr Layout Ace2010Layout = [] {
    Layout layout = Ace2007Layout;
    layout.header.version = 0x03;
    layout.header.versionExtra = 0x01;
    layout.sortOrderVersion = 1;
    return layout;
}();

inline const Layout &layoutOf(Format format)
{
    switch (format) {
    case Format::V1997:
        return Jet3Layout;
    case Format::V2000:
        return Jet4Layout;
    case Format::V2007:
        return Ace2007Layout;
    case Format::V2010:
        return Ace2010Layout;
    }
    throw std::logic_error("unknown format");
}

} // namespace jetwriter::detail
