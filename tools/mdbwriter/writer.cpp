// Writes Jet 3 (Access 97), Jet 4 (Access 2000) and ACE (Access 2007, 2010)
// files that readers of the format take as real: libmdb (mdbtools) and
// mdb-reader read every table and value back exactly.
//
// What is written: the header page with its RC4-masked block; a catalog table
// MSysObjects holding only the columns readers look up (Id, Name, Type, Flags,
// LvProp); for each table its definition, data pages, long-value (LVAL) pages
// for memos too long to stay in the row, and its usage map (an inline map when
// all its data pages lie close enough together, 472 pages for Jet 4 and 984
// for Jet 3, else a map that points to bitmap pages).
//
// What is left out, so Access itself would reject the file: indexes (":PK" in a
// description writes none), the other system tables (MSysACEs, MSysQueries,
// MSysRelationships, ...), permissions, properties (LvProp is always Null), the
// database-wide page map on page 1 and the free-space maps (written empty).
//
// Storage choices and limits:
// - Jet 4 and ACE: text values of three or more characters, all within U+0001
//   to U+00FF, use Jet's Unicode compression; other texts and all memos are
//   UTF-16 LE. A Text or Memo value may not start with U+FEFF: readers would
//   take it for the compression mark. Jet 3 stores texts in Windows-1252.
// - A row must fit on one page (4080 bytes, Jet 3: 2036). Memos up to 1 KiB
//   (of UTF-16 or Windows-1252 bytes) stay in the row unless the row would not
//   fit; longer ones go to one LVAL row or a chain of LVAL pages; a memo may
//   hold up to 16 MiB - 1 bytes.
// - Jet 3 rows keep 1-byte offsets to their variable columns; a row longer
//   than 256 bytes carries a jump table that says where each 256-byte step
//   begins, as Access 97 writes it.
// - An empty or Null AUTONUMBER cell takes the next number (one above the
//   highest so far, deleted rows included); the definition keeps the highest
//   number given out, as Access does (0 before the first row).
// - Row history: moved rows, and the copies left behind, go to data pages of
//   their own after the table's other pages; a slot that points elsewhere keeps
//   the length of the row it replaced, the pointer in its first 4 bytes, as
//   Jet leaves it.
// - At most 255 columns and 255 rows per page; files up to 15 * 32736 pages
//   (Jet 3: 31 * 16352).
//
// This file puts the parts together; where the versions differ is in
// layout.h, each other part in a file of its own beside this one.
#include "mdbwriter/catalog.h"
#include "mdbwriter/columns.h"
#include "mdbwriter/definition.h"
#include "mdbwriter/header.h"
#include "mdbwriter/jetwriter.h"
#include "mdbwriter/layout.h"
#include "mdbwriter/pagefile.h"
#include "mdbwriter/rowhistory.h"
#include "mdbwriter/text.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace jetwriter {

namespace {

using namespace detail;

// Checks each table's name and columns and gives it its definition pages, in
// the description's order.
std::vector<PlannedTable> planTables(PageFile &file, const Description &description)
{
    const Layout &layout = file.layout;
    std::vector<PlannedTable> tables;
    std::vector<std::string> seenNames = {"MSYSOBJECTS"};
    for (const Table &table : description.tables) {
        try {
            checkedName(layout, table.name, "table");
        } catch (const std::runtime_error &error) {
            throw std::runtime_error("table " + table.name + ": " + error.what());
        }
        const std::string upperName = upperAscii(table.name);
        if (std::find(seenNames.begin(), seenNames.end(), upperName) != seenNames.end())
            throw std::runtime_error("table name \"" + table.name + "\" is used twice or is reserved");
        seenNames.push_back(upperName);
        PlannedTable planned;
        planned.rows = {&table.rows, &table.changes, table.rowsPerPage};
        planned.storedRows = table.storedRows;
        try {
            planned.shape = shapeOf(layout, table);
        } catch (const std::runtime_error &error) {
            throw std::runtime_error("table " + table.name + ": " + error.what());
        }
        planned.definitionPages = allocateDefinition(file, planned.shape);
        tables.push_back(std::move(planned));
    }
    return tables;
}

// Usage maps and definitions come last: they hold the pages and counts of
// the rows written.
void writeDefinitions(PageFile &file, std::uint32_t mapsPage, const std::vector<PlannedTable> &tables)
{
    MapRows maps(file, mapsPage);
    const std::uint32_t emptyMap = maps.add(usageMap(file, {}));
    for (const PlannedTable &table : tables) {
        const std::uint32_t usage = maps.add(usageMap(file, table.written.dataPages));
        const auto rowCount = table.storedRows.value_or(static_cast<std::uint32_t>(table.written.liveRows));
        const auto def = tableDefinition(file.layout, table.shape, rowCount, table.written.nextAutoNumber,
                                         table.systemTable, usage, emptyMap);
        writeDefinition(file, def, table.definitionPages);
    }
}

void saveFile(const PageFile &file, const std::string &path)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot create " + path);
    out.write(reinterpret_cast<const char *>(file.data().data()),
              static_cast<std::streamsize>(file.data().size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

void writeDatabase(const Description &description, const std::string &path)
{
    PageFile file(layoutOf(description.format));
    file.allocatePage();
    writeHeader(file);
    const std::uint32_t mapsPage = file.allocatePage();
    PlannedTable catalog = planCatalog(file);
    std::vector<PlannedTable> tables = planTables(file, description);
    std::vector<const WrittenRows *> written;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        try {
            tables[i].written =
                writeRows(file, tables[i].shape, tables[i].rows, tables[i].definitionPages.front());
        } catch (const std::runtime_error &error) {
            throw std::runtime_error("table " + description.tables[i].name + ": " + error.what());
        }
        written.push_back(&tables[i].written);
    }
    linkChains(file, description, written);
    writeCatalogRows(file, catalog, description, tables);
    tables.insert(tables.begin(), std::move(catalog));
    writeDefinitions(file, mapsPage, tables);
    saveFile(file, path);
}

} // namespace jetwriter
