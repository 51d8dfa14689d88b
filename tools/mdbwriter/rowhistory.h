#pragma once

#include "mdbwriter/columns.h"
#include "mdbwriter/jetwriter.h"
#include "mdbwriter/pagefile.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

// A table's rows on its data pages, with the history a description gives
// them: deleted and moved rows, copies left behind, damaged pointers and
// long-value chains.
namespace jetwriter::detail {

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

WrittenRows writeRows(PageFile &file, const Shape &shape, const RowsToWrite &input, std::uint32_t tablePage);

// Gives chain parts the next parts that @chain-next names, once every table's
// long values have their places; `written` holds the rows of each described
// table, in the description's order.
void linkChains(PageFile &file, const Description &description,
                const std::vector<const WrittenRows *> &written);

} // namespace jetwriter::detail
