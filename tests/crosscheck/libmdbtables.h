#pragma once

#include <optional>
#include <string>
#include <vector>

// A Jet file as libmdb reads it, kept apart so the test sees no libmdb header.
namespace libmdbtables {

struct Column
{
    std::string name;
    // "long", "text", "memo", "double", "currency", "datetime", "byte", "integer", "float",
    // "boolean", "numeric" or "other"
    std::string type;
    bool autoNumber = false;
    int size = 0;
};

struct Table
{
    std::string name;
    long rowCount = 0; // as the table definition says
    int usageMapType = -1;
    std::vector<Column> columns;
    std::vector<std::vector<std::optional<std::string>>> rows; // libmdb's texts; nullopt is Null
};

using Row = std::vector<std::optional<std::string>>;

// The user tables, in catalog order. Dates come as "YYYY-MM-DD HH:MM:SS".
// Throws std::runtime_error when libmdb cannot open or read the file.
std::vector<Table> readAll(const std::string &path);

// A row slot of a data page as it lies in the file, before any reader
// decides what it means.
struct Slot
{
    unsigned page = 0;
    unsigned number = 0;
    unsigned flags = 0;       // the offset word's two top bits: 0x4000, 0x8000 or both
    unsigned pointerPage = 0; // the slot's first four bytes read as a row pointer
    unsigned pointerRow = 0;
    std::optional<Row> values; // the row libmdb cracks from the slot; only for slots without 0x4000
};

struct TableSlots
{
    std::string name;
    long rowCount = 0;          // as the table definition says
    std::vector<Slot> rowSlots; // data pages as the usage map lists them, slots in order
};

// Every slot of every user table's data pages.
std::vector<TableSlots> readSlots(const std::string &path);

} // namespace libmdbtables
