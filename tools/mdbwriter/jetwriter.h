#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Writes small Jet 3, Jet 4 and ACE files (.mdb, .accdb) from a text
// description, for tests, the bundled sample and the benchmark. See writer.cpp
// for what it leaves out.
//
// Description format (UTF-8 text):
//   # comment
//   @format V2000
//   @table Vornel
//   ID:AUTONUMBER:PK<TAB>InvoiceID:LONG<TAB>Service1:TEXT(255)<TAB>Note:MEMO ...
//   1<TAB>2001<TAB>Site survey<TAB>\N ...
//   @delete 3
//
// @format names the file format, once, before the first @table: V1997 (Jet 3,
// Access 97: 2048-byte pages, text in Windows-1252), V2000 (Jet 4, the
// default), V2007 (ACE, Access 2007) or V2010 (ACE, as Access 2010 writes it).
//
// Column types: LONG, AUTONUMBER, TEXT(n), MEMO, DOUBLE, CURRENCY, DATETIME,
// DECIMAL(p,s) (DECIMAL alone is DECIMAL(18,0); not in V1997), BYTE, INTEGER
// (16-bit), SINGLE, BOOLEAN (Yes/No).
// In a row, \N alone is Null, an empty field is an empty text; \t, \n, \r and
// \\ stand for a tab, line feed, carriage return and backslash. DATETIME is
// "YYYY-MM-DD[ HH:MM[:SS]]"; DOUBLE, SINGLE, CURRENCY and DECIMAL use "." as
// decimal point; BOOLEAN is 1 or 0 and cannot be Null. In V1997 every text
// must be written in Windows-1252.
//
// Directives that give a table a history, anywhere after its @table line
// (one a line, words separated by blanks); N is a row's 1-based position in
// the table's row list:
//   @rows-per-page N     at most N (1-255) row slots on each data page of the
//                        table, the pages with moved copies included
//   @delete N            row N is deleted: its slot is flagged 0xC000, the data stays
//   @move N              row N was moved once: its data lies on a data page after
//                        the table's others (slot flag 0x8000); its own slot, flagged
//                        0x4000, starts with a 4-byte pointer (row number, then the
//                        page number in 3 bytes, little-endian)
//   @move-twice N        as @move; besides, an older copy (the row with its last TEXT
//                        or MEMO column set to "stale copy") stays, flagged 0x8000
//                        and pointed to by nothing, on yet another page
//   @move-delete N       moved, then deleted: the slot keeps the pointer bytes but is
//                        flagged 0xC000; the moved copy stays with 0x8000, unreferenced
//   @pointer N PAGE ROW  damage: row N's slot is a 0x4000 pointer to page PAGE
//                        (0-16777215), row ROW (0-255), whatever lies there
//   @stored-rows K       the table definition claims K rows
//   @dropped-column NAME the rows hold column NAME (the rest of the line), the
//                        definition no longer lists it: its column count is one
//                        lower, the other columns keep their numbers, fixed
//                        offsets and variable-column indexes
//   @chain-next N K TO   damage: part K (1-based) of the long-value chain of row
//                        N's first memo kept in a chain starts with a pointer to
//                        TO instead of the next part: TO is J, part J of the same
//                        chain, or TABLE:M:J, part J of row M's chain in TABLE
//                        (a table of the file). The memo's length stays, so a
//                        pointer back makes a chain that loops.
// A row takes at most one of @delete, @move, @move-twice, @move-delete and
// @pointer. Rows keep the description's order on the pages (a moved row's
// pointer slot stands in its place), so a correct reader returns the rows in
// the description's order without the deleted ones. By default the
// definition's row count is the number of rows not deleted (rows with
// @pointer count as rows).
namespace jetwriter {

enum class Format { V1997, V2000, V2007, V2010 };

enum class ColumnType {
    Long,
    AutoNumber,
    Text,
    Memo,
    Double,
    Currency,
    DateTime,
    Decimal,
    Byte,
    Integer,
    Single,
    Boolean
};

struct Column
{
    std::string name;
    ColumnType type = ColumnType::Text;
    int size = 255;    // characters, for Text
    int precision = 0; // for Decimal
    int scale = 0;     // for Decimal
};

using Cell = std::optional<std::string>; // nullopt is Null; the text as written

enum class RowChangeKind { Delete, Move, MoveTwice, MoveDelete, Pointer };

struct RowChange
{
    std::size_t row = 0; // 0-based index into Table::rows
    RowChangeKind kind = RowChangeKind::Delete;
    std::uint32_t page = 0; // the pointer's target, for Pointer
    std::uint32_t slot = 0;
};

// A long-value chain's part given another next part (@chain-next).
struct ChainLink
{
    std::size_t row = 0;  // 0-based, the row whose chain is changed
    std::size_t part = 0; // 0-based
    std::string toTable;  // empty: the same table
    std::size_t toRow = 0;
    std::size_t toPart = 0;
};

struct Table
{
    std::string name;
    std::vector<Column> columns;
    std::vector<std::vector<Cell>> rows;
    std::vector<RowChange> changes; // at most one per row
    std::optional<std::uint32_t> storedRows;
    std::vector<std::string> droppedColumns;
    std::vector<ChainLink> chainLinks;
    std::size_t rowsPerPage = 0; // 0: as many as fit
};

struct Description
{
    Format format = Format::V2000;
    std::vector<Table> tables;
};

Description parseDescription(const std::string &text); // std::runtime_error on a bad line
void writeDatabase(const Description &description, const std::string &path); // std::runtime_error

} // namespace jetwriter
