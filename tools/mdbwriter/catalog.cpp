/*
 * Plans the catalog table and later writes its rows. planCatalog must run on the file before any
 * other definition is allocated, and writeCatalogRows once every table has its definition pages,
 * since their first page numbers become the row IDs.
 */
#include "mdbwriter/catalog.h"

#include "mdbwriter/definition.h"

#include <stdexcept>
#include <string>

namespace jetwriter::detail {

namespace {

constexpr std::uint32_t CatalogPage = 2;

} // namespace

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

void writeCatalogRows(PageFile &file, PlannedTable &catalog, const Description &description,
                      const std::vector<PlannedTable> &tables)
{
    std::vector<std::vector<Cell>> catalogRows;
    // The flags are 0x80000002 written as a signed LONG.
    catalogRows.push_back({std::to_string(CatalogPage), "MSysObjects", "1", "-2147483646", std::nullopt});
    for (std::size_t i = 0; i < tables.size(); ++i) {
        // Plans and descriptions are matched by index, so both lists must be in the same order.
        catalogRows.push_back({std::to_string(tables[i].definitionPages.front()), description.tables[i].name,
                               "1", "0", std::nullopt});
    }
    catalog.rows.rows = &catalogRows;
    catalog.written = writeRows(file, catalog.shape, catalog.rows, CatalogPage);
    // The rows live in a local vector, so the pointer must not outlast this call.
    catalog.rows.rows = nullptr;
}

} // namespace jetwriter::detail
