#pragma once

#include <optional>
#include <string>
#include <vector>

// A Jet file as libmdb reads it, kept apart so the test sees no libmdb header.
namespace libmdbtables {

struct Column
{
    std::string name;
    std::string type; // "long", "text", "memo", "double", "currency", "datetime" or "other"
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

// The user tables, in catalog order. Dates come as "YYYY-MM-DD HH:MM:SS".
// Throws std::runtime_error when libmdb cannot open or read the file.
std::vector<Table> readAll(const std::string &path);

} // namespace libmdbtables
