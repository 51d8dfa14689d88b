/*
 * Turns one row of cells into the bytes addRow can place on a data page. Fixed columns are written
 * straight into the row, while text and memo bytes are gathered per variable column, because a
 * memo's place depends on the size of everything else. Once placeMemos has settled that, the
 * variable data, its offsets and the null mask are appended in order. The buffers are members
 * reused from row to row, so each call must reset what it uses.
 */
#include "mdbwriter/rowencoder.h"

#include "mdbwriter/bytes.h"
#include "mdbwriter/cellvalues.h"
#include "mdbwriter/text.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>
#include <string>

namespace jetwriter::detail {

namespace {

// A memo up to this many bytes may stay in the row; a longer one goes to the long value store even
// when the row has room.
constexpr std::size_t InlineMemoLimit = 1024;
constexpr std::uint32_t MaxMemoBytes = 0xFFFFFF;

} // namespace

const std::vector<std::uint8_t> &RowEncoder::encode(const std::vector<Cell> &cells,
                                                    std::int64_t &nextAutoNumber)
{
    const auto &fields = shape.fields;
    if (cells.size() != fields.size())
        throw std::runtime_error("a row has " + std::to_string(cells.size()) + " cells for " +
                                 std::to_string(fields.size()) + " columns");
    const std::size_t countSize = layout.columnCountSize;
    // The zeros matter: a Null fixed column is never written, yet keeps its bytes so that the
    // columns after it stay at their offsets.
    row.assign(countSize + shape.fixedSize, 0);
    putSized(row.data(), static_cast<std::uint32_t>(fields.size()), countSize);
    // One bit per column, rounded up to whole bytes: 9 columns take 2 bytes, and column 10 is bit
    // 2 of byte 1.
    nullMask.assign((fields.size() + 7) / 8, 0);
    std::vector<std::size_t> memoColumns;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field &field = fields[i];
        const Cell &cell = cells[i];
        try {
            bool present = cell.has_value();
            // A Null cell here still gets a number from the counter, so the column always counts
            // as having a value.
            if (field.kind == Kind::AutoNumber)
                present = true;
            if (field.kind == Kind::Boolean) {
                if (!cell)
                    throw std::runtime_error("a Yes/No value cannot be Null");
                // The null mask bit is the value itself: No leaves it clear, which is why Null has
                // to be refused above.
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
    // Must run after every column is encoded, since it needs all their sizes, and before variable
    // data joins the row, since it fills in the memo columns' data.
    placeMemos(memoColumns);

    if (shape.varCount > 0) {
        std::vector<std::size_t> offsets;
        offsets.reserve(shape.varCount + 1);
        for (const auto &data : varData) {
            // Stopping early leaves offsets incomplete, which does no harm: the row is already too
            // long and the check below throws before they are used.
            if (row.size() > layout.maxRowSize())
                break;
            offsets.push_back(row.size());
            row.insert(row.end(), data.begin(), data.end());
        }
        offsets.push_back(row.size()); // the end of the data
        if (row.size() + trailerSize() > layout.maxRowSize())
            throw std::runtime_error("a row needs more than " + std::to_string(layout.maxRowSize()) +
                                     " bytes, more than a page holds");
        if (layout.jumpTable)
            appendNarrowOffsets(offsets);
        else
            appendWideOffsets(offsets);
    }
    row.insert(row.end(), nullMask.begin(), nullMask.end());
    // Still needed after the check above, which rows without variable columns skip and which only
    // counts the reserve for a jump table, not the filler entries it may really get.
    if (row.size() > layout.maxRowSize())
        throw std::runtime_error("a row needs more than a page holds");
    return row;
}

// The bytes after the variable data, counted before they are written; a
// jump table is reserved at its largest.
std::size_t RowEncoder::trailerSize() const
{
    if (shape.varCount == 0)
        return nullMask.size();
    // The 2 extra entries are the end of the data and the column count, so 3 variable columns take
    // 5 entries.
    return layout.varOffsetSize * (shape.varCount + 2) + layout.jumpTableReserve + nullMask.size();
}

void RowEncoder::appendWideOffsets(const std::vector<std::size_t> &offsets)
{
    // Written backwards, so the end of the data comes first and the first column's offset lies
    // next to the count.
    for (auto offset = offsets.rbegin(); offset != offsets.rend(); ++offset)
        append16(row, static_cast<std::uint16_t>(*offset));
    append16(row, static_cast<std::uint16_t>(shape.varCount));
}

// Jet 3 keeps only the low byte of each offset (the end of the data first,
// then the offsets last to first). Entry k of the jump table names the first
// offset at or beyond 256 * (k + 1). Readers take the number of entries from
// the row's length, (length - 1) / 256, and ignore the last one when the end
// of the data lies below its step: such a row carries filler entries (0xFF)
// until the two agree.
void RowEncoder::appendNarrowOffsets(const std::vector<std::size_t> &offsets)
{
    const std::size_t end = offsets.back();
    const std::size_t needed = end / 256;
    const std::size_t withoutJumps = end + offsets.size() + 1 + nullMask.size();
    std::size_t jumps = needed;
    // Each added entry lengthens the row and may itself call for another. With the data ending at
    // 250, 5 offsets and a 1-byte mask, the row is 257 bytes: 0 entries disagree with 256 / 256 =
    // 1, and 1 entry agrees with 257 / 256 = 1, so one filler is written though none was needed.
    while ((withoutJumps + jumps - 1) / 256 != jumps)
        ++jumps;
    // With that many columns 0xFF is also a real index into offsets, so fillers could not be told
    // from true entries.
    if (jumps > needed + 1 && shape.varCount >= 0xFF)
        throw std::runtime_error("the row's jump table cannot be written");
    std::vector<std::uint8_t> table(jumps, 0xFF);
    for (std::size_t k = 0; k < needed; ++k) {
        // Always finds one, as the end of the data is at least 256 * needed. Offsets 10, 100, 300
        // and 600 give entries 2 and 3.
        const auto first = std::find_if(offsets.begin(), offsets.end(),
                                        [&](std::size_t offset) { return offset >= 256 * (k + 1); });
        table[k] = static_cast<std::uint8_t>(first - offsets.begin());
    }
    for (auto offset = offsets.rbegin(); offset != offsets.rend(); ++offset)
        row.push_back(static_cast<std::uint8_t>(*offset & 0xFF));
    row.insert(row.end(), table.rbegin(), table.rend());
    row.push_back(static_cast<std::uint8_t>(shape.varCount));
}

void RowEncoder::encodeFixed(const Field &field, const Cell &cell, std::uint8_t *at,
                             std::int64_t &nextAutoNumber)
{
    if (field.kind == Kind::AutoNumber) {
        std::int64_t value = nextAutoNumber;
        // An empty text counts as no value and takes the counter's number, as Null does.
        if (cell && !cell->empty())
            value = cellvalues::toLong(*cell);
        if (value > std::numeric_limits<std::int32_t>::max())
            throw std::runtime_error("the next AUTONUMBER is out of range");
        put32(at, static_cast<std::uint32_t>(value));
        // A given number can only push the counter up: at 5, a cell of 9 makes it 10, while a cell
        // of 3 leaves it at 5.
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

void RowEncoder::encodeVariable(const Field &field, const Cell &cell, std::vector<std::size_t> &memoColumns)
{
    auto &data = varData[field.varIndex];
    // Also for Null, or the previous row's bytes would be written again.
    data.clear();
    if (!cell)
        return;
    switch (field.kind) {
    case Kind::Text: {
        // The limit is on the length appendText returns, not on the bytes added, so compression
        // does not change what fits.
        if (appendText(data, layout, *cell, true) > static_cast<std::size_t>(field.textSize))
            throw std::runtime_error("text longer than " + std::to_string(field.textSize) + " characters");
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
void RowEncoder::placeMemos(const std::vector<std::size_t> &memoColumns)
{
    // Starts from the full row with every short memo inline; the loop below then moves memos out,
    // first column first, until the total fits.
    std::size_t size = row.size() + trailerSize();
    for (std::size_t index = 0; index < varData.size(); ++index) {
        if (std::find(memoColumns.begin(), memoColumns.end(), index) == memoColumns.end())
            size += varData[index].size();
    }
    // Every memo that is not Null costs a 12-byte field, wherever its text goes.
    for (std::size_t index : memoColumns)
        size += 12 + (memoBytes[index].size() <= InlineMemoLimit ? memoBytes[index].size() : 0);
    for (std::size_t index : memoColumns) {
        const auto &bytes = memoBytes[index];
        auto &data = varData[index];
        data.assign(12, 0);
        // With 100 other bytes, two 900-byte memos and a limit of 1900, size is 100 + 24 + 1800 =
        // 1924: the first memo is stored outside, size drops to 1024 and the second stays.
        if (bytes.size() <= InlineMemoLimit && size <= layout.maxRowSize()) {
            // The top bit of the length marks text that follows in the row.
            put32(data.data(), static_cast<std::uint32_t>(bytes.size()) | 0x80000000u);
            data.insert(data.end(), bytes.begin(), bytes.end());
            continue;
        }
        // Longer memos were never counted in size, so only short ones are taken off.
        if (bytes.size() <= InlineMemoLimit)
            size -= bytes.size();
        const auto field = longValues.store(bytes);
        std::copy(field.begin(), field.end(), data.begin());
    }
}

} // namespace jetwriter::detail
