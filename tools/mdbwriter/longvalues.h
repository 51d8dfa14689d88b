#pragma once

#include "mdbwriter/pagefile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace jetwriter::detail {

// Memo values that leave the row: one LVAL row when it fits, else a chain of
// rows that each start with the pointer to the next.
class LongValueStore
{
public:
    explicit LongValueStore(PageFile &pageFile) : file(pageFile) {}

    // Returns the 12-byte memo field that points to the stored value.
    std::array<std::uint8_t, 12> store(const std::vector<std::uint8_t> &value);

    // The row whose values are stored next.
    void startRow(std::size_t row) { currentRow = row; }
    const std::map<std::size_t, std::vector<std::uint32_t>> &chainParts() const { return chains; }

private:
    PageFile &file;
    std::uint32_t currentPage = 0;
    std::size_t currentRow = 0;
    std::map<std::size_t, std::vector<std::uint32_t>> chains;
};

} // namespace jetwriter::detail
