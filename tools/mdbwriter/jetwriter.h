#pragma once

#include <optional>
#include <string>
#include <vector>

// Writes small Jet 4 (.mdb) files from a text description, for tests, the
// bundled sample and the benchmark. See writer.cpp for what it leaves out.
//
// Description format (UTF-8 text):
//   # comment
//   @format V2000
//   @table Vornel
//   ID:AUTONUMBER:PK<TAB>InvoiceID:LONG<TAB>Service1:TEXT(255)<TAB>Note:MEMO ...
//   1<TAB>2001<TAB>Site survey<TAB>\N ...
// Column types: LONG, AUTONUMBER, TEXT(n), MEMO, DOUBLE, CURRENCY, DATETIME.
// In a row, \N alone is Null, an empty field is an empty text; \t, \n, \r and
// \\ stand for a tab, line feed, carriage return and backslash. DATETIME is
// "YYYY-MM-DD[ HH:MM[:SS]]"; DOUBLE and CURRENCY use "." as decimal point.
namespace jetwriter {

enum class ColumnType { Long, AutoNumber, Text, Memo, Double, Currency, DateTime };

struct Column
{
    std::string name;
    ColumnType type = ColumnType::Text;
    int size = 255; // characters, for Text
};

using Cell = std::optional<std::string>; // nullopt is Null; the text as written

struct Table
{
    std::string name;
    std::vector<Column> columns;
    std::vector<std::vector<Cell>> rows;
};

struct Description
{
    std::vector<Table> tables;
};

Description parseDescription(const std::string &text); // std::runtime_error on a bad line
void writeDatabase(const Description &description, const std::string &path); // std::runtime_error

} // namespace jetwriter
