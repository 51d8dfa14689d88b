#include "mdbwriter/rowhistory.h"

#include "mdbwriter/bytes.h"
#include "mdbwriter/cellvalues.h"
#include "mdbwriter/longvalues.h"
#include "mdbwriter/rowencoder.h"
#include "mdbwriter/text.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace jetwriter::detail {

namespace {

constexpr std::uint16_t MovedDataFlag = 0x8000;
constexpr std::uint16_t PointerFlag = 0x4000;
constexpr std::uint16_t DeletedFlags = 0xC000;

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

} // namespace

WrittenRows writeRows(PageFile &file, const Shape &shape, const RowsToWrite &input, std::uint32_t tablePage)
{
    return RowWriter(file, shape, input, tablePage).write();
}

void linkChains(PageFile &file, const Description &description,
                const std::vector<const WrittenRows *> &written)
{
    auto partOf = [&](std::size_t table, std::size_t row, std::size_t part) {
        const auto &chains = written[table]->chains;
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

} // namespace jetwriter::detail
