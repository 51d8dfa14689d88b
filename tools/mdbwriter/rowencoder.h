#pragma once

#include "mdbwriter/columns.h"
#include "mdbwriter/jetwriter.h"
#include "mdbwriter/longvalues.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace jetwriter::detail {

// The bytes of a table's rows; memos too long for the row go to the long
// value store.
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
    // value" (and, for a Yes/No column, Yes). The bytes stay valid until the
    // next call.
    const std::vector<std::uint8_t> &encode(const std::vector<Cell> &cells, std::int64_t &nextAutoNumber);

private:
    std::size_t trailerSize() const;
    void appendWideOffsets(const std::vector<std::size_t> &offsets);
    void appendNarrowOffsets(const std::vector<std::size_t> &offsets);
    void encodeFixed(const Field &field, const Cell &cell, std::uint8_t *at, std::int64_t &nextAutoNumber);
    void encodeVariable(const Field &field, const Cell &cell, std::vector<std::size_t> &memoColumns);
    void placeMemos(const std::vector<std::size_t> &memoColumns);

    const Layout &layout;
    const Shape &shape;
    LongValueStore &longValues;
    std::vector<std::uint8_t> row;
    std::vector<std::uint8_t> nullMask;
    std::vector<std::vector<std::uint8_t>> varData;
    std::vector<std::vector<std::uint8_t>> memoBytes;
};

} // namespace jetwriter::detail
