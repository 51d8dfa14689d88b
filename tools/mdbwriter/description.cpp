#include "cellvalues.h"
#include "jetwriter.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace jetwriter {

namespace {

std::vector<std::string_view> splitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const auto tab = line.find('\t', start);
        fields.push_back(
            line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

std::string upper(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    return result;
}

Column parseColumn(std::string_view field)
{
    const auto colon = field.find(':');
    if (colon == std::string_view::npos || colon == 0)
        throw std::runtime_error("a column is written NAME:TYPE, got \"" + std::string(field) + "\"");
    Column column;
    column.name = std::string(field.substr(0, colon));
    std::string_view rest = field.substr(colon + 1);
    const auto nextColon = rest.find(':');
    if (nextColon != std::string_view::npos) {
        // Primary keys are accepted so descriptions can say what Access would
        // hold, but no index is written for them.
        if (upper(rest.substr(nextColon + 1)) != "PK")
            throw std::runtime_error("unknown column option \"" + std::string(rest.substr(nextColon + 1)) +
                                     "\"");
        rest = rest.substr(0, nextColon);
    }
    const std::string type = upper(rest);
    if (type == "LONG") {
        column.type = ColumnType::Long;
    } else if (type == "AUTONUMBER") {
        column.type = ColumnType::AutoNumber;
    } else if (type == "MEMO") {
        column.type = ColumnType::Memo;
    } else if (type == "DOUBLE") {
        column.type = ColumnType::Double;
    } else if (type == "CURRENCY") {
        column.type = ColumnType::Currency;
    } else if (type == "DATETIME") {
        column.type = ColumnType::DateTime;
    } else if (type == "TEXT") {
        column.type = ColumnType::Text;
        column.size = 255;
    } else if (type.starts_with("TEXT(") && type.ends_with(")")) {
        column.type = ColumnType::Text;
        const std::string_view digits = std::string_view(type).substr(5, type.size() - 6);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), column.size);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
            column.size < 1 || column.size > 255)
            throw std::runtime_error("TEXT size must be 1 to 255, got \"" + std::string(rest) + "\"");
    } else {
        throw std::runtime_error("unknown column type \"" + std::string(rest) + "\"");
    }
    return column;
}

Cell parseCell(std::string_view field)
{
    if (field == "\\N")
        return std::nullopt;
    std::string value;
    value.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            value.push_back(field[i]);
            continue;
        }
        if (++i == field.size())
            throw std::runtime_error("a backslash ends the field; write \\\\ for a backslash");
        switch (field[i]) {
        case 't':
            value.push_back('\t');
            break;
        case 'n':
            value.push_back('\n');
            break;
        case 'r':
            value.push_back('\r');
            break;
        case '\\':
            value.push_back('\\');
            break;
        default:
            throw std::runtime_error(std::string("unknown escape \\") + field[i] +
                                     "; only \\N, \\t, \\n, \\r and \\\\ are known");
        }
    }
    return value;
}

// Rejects a value the writer could not store, so the error names its line.
void checkCell(const Column &column, const Cell &cell)
{
    if (!cell)
        return;
    switch (column.type) {
    case ColumnType::AutoNumber:
        if (!cell->empty())
            cellvalues::toLong(*cell);
        break;
    case ColumnType::Long:
        cellvalues::toLong(*cell);
        break;
    case ColumnType::Double:
        cellvalues::toDouble(*cell);
        break;
    case ColumnType::Currency:
        cellvalues::toCurrency(*cell);
        break;
    case ColumnType::DateTime:
        cellvalues::toDateTime(*cell);
        break;
    case ColumnType::Text:
        if (cellvalues::toUtf16(*cell).size() > static_cast<std::size_t>(column.size))
            throw std::runtime_error("text longer than " + std::to_string(column.size) + " characters");
        break;
    case ColumnType::Memo:
        cellvalues::toUtf16(*cell);
        break;
    }
}

} // namespace

Description parseDescription(const std::string &text)
{
    Description description;
    bool expectHeader = false;
    std::size_t lineNumber = 0;
    std::size_t start = 0;
    if (text.starts_with("\xEF\xBB\xBF"))
        start = 3;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // Blank lines are skipped, so a one-column table cannot hold a row with an empty text.
        if (line.empty() || line.front() == '#')
            continue;
        try {
            if (line.starts_with("@format")) {
                const std::string_view format = line.substr(7);
                if (format != " V2000")
                    throw std::runtime_error("only \"@format V2000\" (Jet 4) is written");
            } else if (line.starts_with("@table ")) {
                Table table;
                table.name = std::string(line.substr(7));
                if (table.name.empty())
                    throw std::runtime_error("a table needs a name");
                for (const Table &other : description.tables) {
                    if (upper(other.name) == upper(table.name))
                        throw std::runtime_error("table \"" + table.name + "\" is described twice");
                }
                description.tables.push_back(std::move(table));
                expectHeader = true;
            } else if (line.front() == '@') {
                throw std::runtime_error("unknown directive \"" + std::string(line) + "\"");
            } else if (description.tables.empty()) {
                throw std::runtime_error("a row or column list before any @table");
            } else if (expectHeader) {
                Table &table = description.tables.back();
                for (std::string_view field : splitTabs(line)) {
                    Column column = parseColumn(field);
                    for (const Column &other : table.columns) {
                        if (upper(other.name) == upper(column.name))
                            throw std::runtime_error("column \"" + column.name + "\" is described twice");
                    }
                    table.columns.push_back(std::move(column));
                }
                expectHeader = false;
            } else {
                Table &table = description.tables.back();
                const auto fields = splitTabs(line);
                if (fields.size() != table.columns.size())
                    throw std::runtime_error("the row has " + std::to_string(fields.size()) +
                                             " fields, table \"" + table.name + "\" has " +
                                             std::to_string(table.columns.size()) + " columns");
                std::vector<Cell> row;
                row.reserve(fields.size());
                for (std::size_t i = 0; i < fields.size(); ++i) {
                    Cell cell = parseCell(fields[i]);
                    try {
                        checkCell(table.columns[i], cell);
                    } catch (const std::runtime_error &error) {
                        throw std::runtime_error("column " + table.columns[i].name + ": " + error.what());
                    }
                    row.push_back(std::move(cell));
                }
                table.rows.push_back(std::move(row));
            }
        } catch (const std::runtime_error &error) {
            throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    return description;
}

} // namespace jetwriter
