#pragma once

#include "mdbwriter/columns.h"
#include "mdbwriter/pagefile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Table definitions and the usage maps that list a table's data pages.
namespace jetwriter::detail {

// The bytes of a table definition, before it is cut into pages.
std::vector<std::uint8_t> tableDefinition(const Layout &layout, const Shape &shape, std::uint32_t rowCount,
                                          std::int64_t nextAutoNumber, bool systemTable,
                                          std::uint32_t usageMap, std::uint32_t freeMap);

// The pages a table's definition will take, allocated before its rows.
std::vector<std::uint32_t> allocateDefinition(PageFile &file, const Shape &shape);

void writeDefinition(PageFile &file, const std::vector<std::uint8_t> &def,
                     const std::vector<std::uint32_t> &pages);

std::vector<std::uint8_t> usageMap(PageFile &file, const std::vector<std::uint32_t> &pages);

// Usage maps are rows on data pages that belong to no table.
class MapRows
{
public:
    MapRows(PageFile &pageFile, std::uint32_t firstPage);
    // Returns the map's row pointer.
    std::uint32_t add(const std::vector<std::uint8_t> &map);

private:
    PageFile &file;
    std::uint32_t current;
};

} // namespace jetwriter::detail
