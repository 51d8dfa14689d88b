#pragma once

#include "mdbwriter/columns.h"
#include "mdbwriter/jetwriter.h"
#include "mdbwriter/pagefile.h"
#include "mdbwriter/rowhistory.h"

#include <cstdint>
#include <optional>
#include <vector>

// The catalog, MSysObjects: the table that names the others.
namespace jetwriter::detail {

// A table from its plan to its definition; the catalog is one too.
struct PlannedTable
{
    RowsToWrite rows;
    std::optional<std::uint32_t> storedRows;
    Shape shape;
    bool systemTable = false;
    std::vector<std::uint32_t> definitionPages;
    WrittenRows written;
};

// The catalog holds only the columns readers look up; its definition must be
// the first to be allocated, as readers expect it on page 2.
PlannedTable planCatalog(PageFile &file);

// The catalog names itself (flagged as a system table) and each table by the
// page of its definition, so its rows are written after every table's.
void writeCatalogRows(PageFile &file, PlannedTable &catalog, const Description &description,
                      const std::vector<PlannedTable> &tables);

} // namespace jetwriter::detail
