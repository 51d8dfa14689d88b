#include "mdbwriter/cellvalues.h"
#include "mdbwriter/jetwriter.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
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

bool parseNumber(std::string_view digits, int &value)
{
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return !digits.empty() && digits.front() != '-' && error == std::errc() &&
           end == digits.data() + digits.size();
}

// Types written by name alone; TEXT holds 255 characters and DECIMAL is DECIMAL(18,0).
const std::pair<const char *, ColumnType> TypeNames[] = {
    {"LONG", ColumnType::Long},         {"AUTONUMBER", ColumnType::AutoNumber},
    {"TEXT", ColumnType::Text},         {"MEMO", ColumnType::Memo},
    {"DOUBLE", ColumnType::Double},     {"CURRENCY", ColumnType::Currency},
    {"DATETIME", ColumnType::DateTime}, {"DECIMAL", ColumnType::Decimal},
    {"BYTE", ColumnType::Byte},         {"INTEGER", ColumnType::Integer},
    {"SINGLE", ColumnType::Single},     {"BOOLEAN", ColumnType::Boolean},
};

// Primary keys are accepted so descriptions can say what Access would hold,
// but no index is written for them.
std::string_view withoutKeyOption(std::string_view type)
{
    const auto colon = type.find(':');
    if (colon == std::string_view::npos)
        return type;
    if (upper(type.substr(colon + 1)) != "PK")
        throw std::runtime_error("unknown column option \"" + std::string(type.substr(colon + 1)) + "\"");
    return type.substr(0, colon);
}

// Reads p and s from what stands between the parentheses of DECIMAL(p,s);
// written is the type as the description gives it, for the message.
void parseDecimalSize(Column &column, std::string_view inside, std::string_view written)
{
    const auto comma = inside.find(',');
    if (comma == std::string_view::npos || !parseNumber(inside.substr(0, comma), column.precision) ||
        !parseNumber(inside.substr(comma + 1), column.scale) || column.precision < 1 ||
        column.precision > 28 || column.scale > column.precision)
        throw std::runtime_error("DECIMAL is written DECIMAL(p,s) with 1 <= p <= 28 and 0 <= s <= p, got \"" +
                                 std::string(written) + "\"");
}

// Reads n from what stands between the parentheses of TEXT(n).
void parseTextSize(Column &column, std::string_view digits, std::string_view written)
{
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), column.size);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || column.size < 1 ||
        column.size > 255)
        throw std::runtime_error("TEXT size must be 1 to 255, got \"" + std::string(written) + "\"");
}

Column parseColumn(std::string_view field)
{
    const auto colon = field.find(':');
    if (colon == std::string_view::npos || colon == 0)
        throw std::runtime_error("a column is written NAME:TYPE, got \"" + std::string(field) + "\"");
    Column column;
    column.name = std::string(field.substr(0, colon));
    const std::string_view written = withoutKeyOption(field.substr(colon + 1));
    const std::string type = upper(written);
    const auto named = std::find_if(std::begin(TypeNames), std::end(TypeNames),
                                    [&](const auto &entry) { return type == entry.first; });
    if (named != std::end(TypeNames)) {
        column.type = named->second;
        if (column.type == ColumnType::Decimal)
            column.precision = 18;
    } else if (type.starts_with("DECIMAL(") && type.ends_with(")")) {
        column.type = ColumnType::Decimal;
        parseDecimalSize(column, std::string_view(type).substr(8, type.size() - 9), written);
    } else if (type.starts_with("TEXT(") && type.ends_with(")")) {
        column.type = ColumnType::Text;
        parseTextSize(column, std::string_view(type).substr(5, type.size() - 6), written);
    } else {
        throw std::runtime_error("unknown column type \"" + std::string(written) + "\"");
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
void checkCell(Format format, const Column &column, const Cell &cell)
{
    if (!cell) {
        if (column.type == ColumnType::Boolean)
            throw std::runtime_error("a Yes/No value cannot be Null");
        return;
    }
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
    case ColumnType::Text: {
        const std::size_t length = format == Format::V1997 ? cellvalues::toWindows1252(*cell).size()
                                                           : cellvalues::toUtf16(*cell).size();
        if (length > static_cast<std::size_t>(column.size))
            throw std::runtime_error("text longer than " + std::to_string(column.size) + " characters");
        break;
    }
    case ColumnType::Memo:
        if (format == Format::V1997)
            cellvalues::toWindows1252(*cell);
        else
            cellvalues::toUtf16(*cell);
        break;
    case ColumnType::Decimal:
        cellvalues::toDecimal(*cell, column.precision, column.scale);
        break;
    case ColumnType::Byte:
        cellvalues::toByte(*cell);
        break;
    case ColumnType::Integer:
        cellvalues::toInteger(*cell);
        break;
    case ColumnType::Single:
        cellvalues::toSingle(*cell);
        break;
    case ColumnType::Boolean:
        cellvalues::toBoolean(*cell);
        break;
    }
}

std::vector<std::string_view> splitBlanks(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        if (text[start] == ' ') {
            ++start;
            continue;
        }
        auto end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

std::uint32_t parseCount(std::string_view word, const char *what, std::uint32_t limit)
{
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || value > limit)
        throw std::runtime_error(std::string(what) + " must be a number from 0 to " + std::to_string(limit) +
                                 ", got \"" + std::string(word) + "\"");
    return value;
}

// A directive that names a row, checked once the table's rows are known.
struct PendingChange
{
    std::size_t lineNumber = 0;
    std::uint32_t row = 0; // 1-based, as written
    RowChange change;
};

struct PendingLink
{
    std::size_t lineNumber = 0;
    ChainLink link; // row still 1-based
};

struct PendingDrop
{
    std::size_t lineNumber = 0;
    std::string name;
};

const std::pair<const char *, RowChangeKind> ChangeDirectives[] = {
    {"@delete", RowChangeKind::Delete},        {"@move", RowChangeKind::Move},
    {"@move-twice", RowChangeKind::MoveTwice}, {"@move-delete", RowChangeKind::MoveDelete},
    {"@pointer", RowChangeKind::Pointer},
};

class TableParser
{
public:
    explicit TableParser(Table &parsed) : table(parsed) {}

    // rest: the line after the keyword, for a column name that holds blanks.
    void directive(std::string_view keyword, const std::vector<std::string_view> &arguments,
                   std::string_view rest, std::size_t lineNumber)
    {
        auto expect = [&](std::size_t count, const char *usage) {
            if (arguments.size() != count)
                throw std::runtime_error(std::string("write ") + usage);
        };
        if (keyword == "@rows-per-page") {
            expect(1, "@rows-per-page N");
            table.rowsPerPage = parseCount(arguments[0], "@rows-per-page", 255);
            if (table.rowsPerPage == 0)
                throw std::runtime_error("@rows-per-page must be at least 1");
            return;
        }
        if (keyword == "@stored-rows") {
            expect(1, "@stored-rows K");
            table.storedRows = parseCount(arguments[0], "@stored-rows", 0xFFFFFFFFu);
            return;
        }
        if (keyword == "@dropped-column") {
            while (!rest.empty() && rest.front() == ' ')
                rest.remove_prefix(1);
            while (!rest.empty() && rest.back() == ' ')
                rest.remove_suffix(1);
            if (rest.empty())
                throw std::runtime_error("write @dropped-column NAME");
            drops.push_back({lineNumber, std::string(rest)});
            return;
        }
        if (keyword == "@chain-next") {
            expect(3, "@chain-next N K J or @chain-next N K TABLE:M:J");
            PendingLink pending;
            pending.lineNumber = lineNumber;
            pending.link.row = parseCount(arguments[0], "a row number", 0xFFFFFFFFu);
            pending.link.part = parseCount(arguments[1], "a part number", 0xFFFFFFFFu);
            const auto target = arguments[2];
            const auto lastColon = target.rfind(':');
            if (lastColon == std::string_view::npos) {
                pending.link.toPart = parseCount(target, "a part number", 0xFFFFFFFFu);
            } else {
                const auto firstColon = target.rfind(':', lastColon - 1);
                if (lastColon == 0 || firstColon == std::string_view::npos || firstColon == 0)
                    throw std::runtime_error("write the target of @chain-next as J or TABLE:M:J");
                pending.link.toTable = std::string(target.substr(0, firstColon));
                pending.link.toRow = parseCount(target.substr(firstColon + 1, lastColon - firstColon - 1),
                                                "a row number", 0xFFFFFFFFu);
                pending.link.toPart = parseCount(target.substr(lastColon + 1), "a part number", 0xFFFFFFFFu);
                if (pending.link.toRow == 0)
                    throw std::runtime_error("rows are counted from 1");
                --pending.link.toRow;
            }
            if (pending.link.part == 0 || pending.link.toPart == 0)
                throw std::runtime_error("parts are counted from 1");
            --pending.link.part;
            --pending.link.toPart;
            links.push_back(pending);
            return;
        }
        for (const auto &[name, kind] : ChangeDirectives) {
            if (keyword != name)
                continue;
            PendingChange pending;
            pending.lineNumber = lineNumber;
            pending.change.kind = kind;
            if (kind == RowChangeKind::Pointer) {
                expect(3, "@pointer N PAGE ROW");
                pending.change.page = parseCount(arguments[1], "the page of a pointer", 0xFFFFFF);
                pending.change.slot = parseCount(arguments[2], "the row of a pointer", 255);
            } else {
                expect(1, (std::string(name) + " N").c_str());
            }
            pending.row = parseCount(arguments[0], "a row number", 0xFFFFFFFFu);
            changes.push_back(pending);
            return;
        }
        throw std::runtime_error("unknown directive \"" + std::string(keyword) + "\"");
    }

    // Row numbers and column names can only be checked when the table ends.
    void finish()
    {
        std::vector<bool> changed(table.rows.size(), false);
        for (const PendingChange &pending : changes) {
            try {
                if (pending.row < 1 || pending.row > table.rows.size())
                    throw std::runtime_error("no row " + std::to_string(pending.row) + " in table \"" +
                                             table.name + "\", which has " +
                                             std::to_string(table.rows.size()) + " rows");
                if (changed[pending.row - 1])
                    throw std::runtime_error("row " + std::to_string(pending.row) +
                                             " already has a @delete, @move, @move-twice, "
                                             "@move-delete or @pointer");
                changed[pending.row - 1] = true;
                RowChange change = pending.change;
                change.row = pending.row - 1;
                table.changes.push_back(change);
            } catch (const std::runtime_error &error) {
                throw std::runtime_error("line " + std::to_string(pending.lineNumber) + ": " + error.what());
            }
        }
        for (const PendingLink &pending : links) {
            if (pending.link.row < 1 || pending.link.row > table.rows.size())
                throw std::runtime_error("line " + std::to_string(pending.lineNumber) + ": no row " +
                                         std::to_string(pending.link.row) + " in table \"" + table.name +
                                         "\"");
            ChainLink link = pending.link;
            --link.row;
            table.chainLinks.push_back(link);
        }
        for (const PendingDrop &drop : drops) {
            try {
                const auto found =
                    std::find_if(table.columns.begin(), table.columns.end(),
                                 [&](const Column &c) { return upper(c.name) == upper(drop.name); });
                if (found == table.columns.end())
                    throw std::runtime_error("table \"" + table.name + "\" has no column \"" + drop.name +
                                             "\"");
                for (const std::string &other : table.droppedColumns) {
                    if (upper(other) == upper(drop.name))
                        throw std::runtime_error("column \"" + drop.name + "\" is dropped twice");
                }
                table.droppedColumns.push_back(found->name);
                if (table.droppedColumns.size() == table.columns.size())
                    throw std::runtime_error("every column of table \"" + table.name + "\" is dropped");
            } catch (const std::runtime_error &error) {
                throw std::runtime_error("line " + std::to_string(drop.lineNumber) + ": " + error.what());
            }
        }
    }

private:
    Table &table;
    std::vector<PendingChange> changes;
    std::vector<PendingDrop> drops;
    std::vector<PendingLink> links;
};

bool isTableDirective(std::string_view keyword)
{
    return keyword == "@rows-per-page" || keyword == "@stored-rows" || keyword == "@dropped-column" ||
           keyword == "@chain-next" ||
           std::any_of(std::begin(ChangeDirectives), std::end(ChangeDirectives),
                       [&](const auto &entry) { return keyword == entry.first; });
}

const std::pair<const char *, Format> FormatNames[] = {
    {"V1997", Format::V1997},
    {"V2000", Format::V2000},
    {"V2007", Format::V2007},
    {"V2010", Format::V2010},
};

Format parseFormat(std::string_view line)
{
    const auto words = splitBlanks(line);
    const auto found = std::find_if(std::begin(FormatNames), std::end(FormatNames), [&](const auto &entry) {
        return words.size() == 2 && words[0] == "@format" && words[1] == entry.first;
    });
    if (found == std::end(FormatNames))
        throw std::runtime_error("write @format V1997, V2000, V2007 or V2010");
    return found->second;
}

void addColumns(Table &table, Format format, std::string_view line)
{
    for (std::string_view field : splitTabs(line)) {
        Column column = parseColumn(field);
        if (column.type == ColumnType::Decimal && format == Format::V1997)
            throw std::runtime_error("column \"" + column.name + "\": Jet 3 (V1997) has no DECIMAL");
        for (const Column &other : table.columns) {
            if (upper(other.name) == upper(column.name))
                throw std::runtime_error("column \"" + column.name + "\" is described twice");
        }
        table.columns.push_back(std::move(column));
    }
}

void addRow(Table &table, Format format, std::string_view line)
{
    const auto fields = splitTabs(line);
    if (fields.size() != table.columns.size())
        throw std::runtime_error("the row has " + std::to_string(fields.size()) + " fields, table \"" +
                                 table.name + "\" has " + std::to_string(table.columns.size()) + " columns");
    std::vector<Cell> row;
    row.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        Cell cell = parseCell(fields[i]);
        try {
            checkCell(format, table.columns[i], cell);
        } catch (const std::runtime_error &error) {
            throw std::runtime_error("column " + table.columns[i].name + ": " + error.what());
        }
        row.push_back(std::move(cell));
    }
    table.rows.push_back(std::move(row));
}

// Reads a description line by line: a table's first line after @table lists
// its columns, the others are rows or directives.
class DescriptionParser
{
public:
    // line: neither blank nor a comment.
    void parseLine(std::string_view line, std::size_t lineNumber)
    {
        // The table before is complete: its directives can be checked (they
        // name their own lines), and the parser lets go of it before the
        // table list grows.
        if (line.starts_with("@table ") && current) {
            current->finish();
            current.reset();
        }
        try {
            parseContent(line, lineNumber);
        } catch (const std::runtime_error &error) {
            throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }

    Description finish()
    {
        if (current)
            current->finish();
        current.reset();
        return std::move(description);
    }

private:
    void parseContent(std::string_view line, std::size_t lineNumber)
    {
        if (line.starts_with("@format")) {
            const Format format = parseFormat(line);
            if (formatGiven || !description.tables.empty())
                throw std::runtime_error("@format comes once, before the first @table");
            formatGiven = true;
            description.format = format;
        } else if (line.starts_with("@table ")) {
            startTable(std::string(line.substr(7)));
        } else if (line.front() == '@') {
            const auto words = splitBlanks(line);
            if (!isTableDirective(words.front()))
                throw std::runtime_error("unknown directive \"" + std::string(line) + "\"");
            if (!current)
                throw std::runtime_error("\"" + std::string(line) + "\" before any @table");
            current->directive(words.front(), std::vector<std::string_view>(words.begin() + 1, words.end()),
                               line.substr(words.front().size()), lineNumber);
        } else if (description.tables.empty()) {
            throw std::runtime_error("a row or column list before any @table");
        } else if (expectHeader) {
            addColumns(description.tables.back(), description.format, line);
            expectHeader = false;
        } else {
            addRow(description.tables.back(), description.format, line);
        }
    }

    void startTable(std::string name)
    {
        if (name.empty())
            throw std::runtime_error("a table needs a name");
        for (const Table &other : description.tables) {
            if (upper(other.name) == upper(name))
                throw std::runtime_error("table \"" + name + "\" is described twice");
        }
        Table table;
        table.name = std::move(name);
        description.tables.push_back(std::move(table));
        current.emplace(description.tables.back());
        expectHeader = true;
    }

    Description description;
    bool formatGiven = false;
    bool expectHeader = false;
    std::optional<TableParser> current;
};

} // namespace

Description parseDescription(const std::string &text)
{
    DescriptionParser parser;
    std::size_t lineNumber = 0;
    std::size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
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
        parser.parseLine(line, lineNumber);
    }
    return parser.finish();
}

} // namespace jetwriter
