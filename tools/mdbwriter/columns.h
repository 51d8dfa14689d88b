#pragma once

#include "mdbwriter/layout.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A table's columns as its rows and its definition hold them.
namespace jetwriter::detail {

enum class Kind {
    Boolean,
    Byte,
    Integer,
    Long,
    AutoNumber,
    Single,
    Text,
    Memo,
    Double,
    Currency,
    DateTime,
    Decimal,
    Ole
};

struct Field
{
    std::string name;
    Kind kind = Kind::Text;
    int textSize = 0;
    int precision = 0;
    int scale = 0;
    std::uint8_t jetType = 0;
    bool fixed = false;
    bool listed = true;       // false for a column the definition no longer names
    std::uint16_t length = 0; // bytes in the row for fixed columns, the limit for texts
    std::uint16_t fixedOffset = 0;
    std::uint16_t varIndex = 0;
};

struct Shape
{
    std::vector<Field> fields;
    std::size_t fixedSize = 0;
    std::size_t varCount = 0;
    bool hasAutoNumber = false;
};

Field makeField(const Layout &layout, const std::string &name, Kind kind, int textSize = 0);

// Gives the fields their places in the row.
Shape makeShape(std::vector<Field> fields);

// Returns the name when the format can store it as a table or column name.
std::string checkedName(const Layout &layout, const std::string &name, const char *what);

// The shape of a described table; std::runtime_error for a column the
// format cannot hold.
Shape shapeOf(const Layout &layout, const Table &table);

} // namespace jetwriter::detail
