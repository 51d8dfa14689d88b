/*
 * Parses the text of a description into a Description, line by line. parseDescription cuts the
 * text into lines and feeds them to DescriptionParser, which tells format, table, directive,
 * column list and row apart and passes directives to the TableParser of the current table.
 * Directives that name rows or columns are queued and resolved in TableParser::finish, at the next
 * @table line or the end of the text, so they may stand before the rows they name. Row and part
 * numbers are written from 1 and stored from 0. Errors are std::runtime_error with the line number
 * in front.
 */
#include "mdbwriter/descriptionfields.h"
#include "mdbwriter/jetwriter.h"
#include "mdbwriter/text.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace jetwriter {

namespace {

using namespace detail;

// A directive that names a row, checked once the table's rows are known.
struct PendingChange
{
    // Kept because an error may only show in finish, when the parser is already past this line.
    std::size_t lineNumber = 0;
    std::uint32_t row = 0; // 1-based, as written
    RowChange change;
};

// Its part, toPart and toRow are already counted from 0 when it is queued; only row waits for
// finish, which needs the written number for its message.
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

// Serves both the dispatch in directive and the test in isTableDirective, so an entry added here
// is known to both. The message about a second change in finish lists the names by hand.
const std::pair<const char *, RowChangeKind> ChangeDirectives[] = {
    {"@delete", RowChangeKind::Delete},        {"@move", RowChangeKind::Move},
    {"@move-twice", RowChangeKind::MoveTwice}, {"@move-delete", RowChangeKind::MoveDelete},
    {"@pointer", RowChangeKind::Pointer},
};

class TableParser
{
public:
    // Keeps a reference, so the Table must stay where it is as long as this parser lives.
    explicit TableParser(Table &parsed) : table(parsed) {}

    // rest: the line after the keyword, for a column name that holds blanks.
    void directive(std::string_view keyword, const std::vector<std::string_view> &arguments,
                   std::string_view rest, std::size_t lineNumber)
    {
        // Has to run before arguments are indexed; the count leaves out the keyword.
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
            // Works on rest instead of the split words so that blanks inside a name survive: "
            // Unit Price " becomes "Unit Price".
            while (!rest.empty() && rest.front() == ' ')
                rest.remove_prefix(1);
            while (!rest.empty() && rest.back() == ' ')
                rest.remove_suffix(1);
            if (rest.empty())
                throw std::runtime_error("write @dropped-column NAME");
            // The name is not looked up yet, since the directive may stand between @table and the
            // column list.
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
            // Splitting from the right lets a table name hold colons: "A:B:2:1" is row 2, part 1
            // of table "A:B".
            const auto lastColon = target.rfind(':');
            if (lastColon == std::string_view::npos) {
                // A bare J leaves toTable and toRow at their defaults.
                pending.link.toPart = parseCount(target, "a part number", 0xFFFFFFFFu);
            } else {
                // For a target such as ":5" lastColon is 0 and the subtraction wraps, which makes
                // rfind search the whole text. The test of lastColon that follows rejects the
                // case.
                const auto firstColon = target.rfind(':', lastColon - 1);
                if (lastColon == 0 || firstColon == std::string_view::npos || firstColon == 0)
                    throw std::runtime_error("write the target of @chain-next as J or TABLE:M:J");
                pending.link.toTable = std::string(target.substr(0, firstColon));
                // The target table may be described later, so only the form of the target is
                // checked here. "@chain-next 3 1 Orders:2:4" queues row 3, part 0 and the target
                // row 1, part 3 of Orders.
                pending.link.toRow = parseCount(target.substr(firstColon + 1, lastColon - firstColon - 1),
                                                "a row number", 0xFFFFFFFFu);
                pending.link.toPart = parseCount(target.substr(lastColon + 1), "a part number", 0xFFFFFFFFu);
                if (pending.link.toRow == 0)
                    throw std::runtime_error("rows are counted from 1");
                --pending.link.toRow;
            }
            // Zero has to be refused before the decrements below, as no part lies before the
            // first.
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
                // This row is a place on the given page, not a row of the table, and is kept as
                // written, without the shift to counting from 0.
                pending.change.slot = parseCount(arguments[2], "the row of a pointer", 255);
            } else {
                // The temporary string lives until the call returns, so the pointer stays valid
                // inside expect.
                expect(1, (std::string(name) + " N").c_str());
            }
            pending.row = parseCount(arguments[0], "a row number", 0xFFFFFFFFu);
            changes.push_back(pending);
            return;
        }
        // parseContent lets only keywords through that isTableDirective knows, so this is met by
        // one accepted there but given no branch above.
        throw std::runtime_error("unknown directive \"" + std::string(keyword) + "\"");
    }

    // Row numbers and column names can only be checked when the table ends.
    void finish()
    {
        // One flag per row, since a row can take a single change. Chain links are not counted, so
        // a row may have both a change and links.
        std::vector<bool> changed(table.rows.size(), false);
        for (const PendingChange &pending : changes) {
            try {
                // Must come before the flag is read, as row 0 or a row past the end has no element
                // in changed.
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
            // Shifted on the copy only after the check, so that the message shows the number as
            // written.
            --link.row;
            table.chainLinks.push_back(link);
        }
        for (const PendingDrop &drop : drops) {
            try {
                const auto found =
                    std::find_if(table.columns.begin(), table.columns.end(), [&](const Column &c) {
                        return upperAscii(c.name) == upperAscii(drop.name);
                    });
                if (found == table.columns.end())
                    throw std::runtime_error("table \"" + table.name + "\" has no column \"" + drop.name +
                                             "\"");
                for (const std::string &other : table.droppedColumns) {
                    if (upperAscii(other) == upperAscii(drop.name))
                        throw std::runtime_error("column \"" + drop.name + "\" is dropped twice");
                }
                // Stores the spelling of the column list, not that of the directive: dropping
                // "price" from a table with "Price" records "Price".
                table.droppedColumns.push_back(found->name);
                // Comparing counts is enough, because each name was found among the columns and
                // repeats were refused above.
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

// Lets parseContent tell an unknown directive from a known one that stands before any @table. A
// directive with its own branch in TableParser::directive has to be named here too.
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

// parseContent sends any line that begins with "@format" here, so the first word is compared in
// full: "@formats V2000" fails. The word count is tested first, which keeps the indexing within
// bounds.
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

// The format is final by now, because @format is refused once a table exists.
void addColumns(Table &table, Format format, std::string_view line)
{
    for (std::string_view field : splitTabs(line)) {
        Column column = parseColumn(field);
        if (column.type == ColumnType::Decimal && format == Format::V1997)
            throw std::runtime_error("column \"" + column.name + "\": Jet 3 (V1997) has no DECIMAL");
        // Columns are added one by one, so this also finds a repeat within the same line. Names
        // that differ only in ASCII case count as the same.
        for (const Column &other : table.columns) {
            if (upperAscii(other.name) == upperAscii(column.name))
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
    // Reached only when every cell has passed, so a bad row leaves nothing behind in the table.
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
            // Stays outside the try below, which would put the number of the new @table line in
            // front of the one finish has already given.
            current->finish();
            current.reset();
        }
        try {
            parseContent(line, lineNumber);
        } catch (const std::runtime_error &error) {
            throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }

    // No @table line follows the last table, so its queued directives are resolved here. The
    // description is moved out, which makes this the last call on the parser.
    Description finish()
    {
        if (current)
            current->finish();
        // Released before the move, because the TableParser refers to a table inside description.
        current.reset();
        return std::move(description);
    }

private:
    void parseContent(std::string_view line, std::size_t lineNumber)
    {
        // The order of the tests matters: @format and @table must be taken out before the general
        // '@' branch. A bare "@table" without a blank lands in that branch and is reported as
        // unknown. The line must not be empty, as its first character is read.
        if (line.starts_with("@format")) {
            const Format format = parseFormat(line);
            // A description without @format keeps the default format of Description.
            if (formatGiven || !description.tables.empty())
                throw std::runtime_error("@format comes once, before the first @table");
            formatGiven = true;
            description.format = format;
        } else if (line.starts_with("@table ")) {
            // Skips the 7 characters of "@table "; all that follows is the name, blanks included.
            startTable(std::string(line.substr(7)));
        } else if (line.front() == '@') {
            const auto words = splitBlanks(line);
            if (!isTableDirective(words.front()))
                throw std::runtime_error("unknown directive \"" + std::string(line) + "\"");
            if (!current)
                throw std::runtime_error("\"" + std::string(line) + "\" before any @table");
            // The line starts with the keyword, so cutting off its length leaves the text behind
            // it with its blanks untouched.
            current->directive(words.front(), std::vector<std::string_view>(words.begin() + 1, words.end()),
                               line.substr(words.front().size()), lineNumber);
        } else if (description.tables.empty()) {
            throw std::runtime_error("a row or column list before any @table");
        } else if (expectHeader) {
            // The header flag is cleared by this branch alone, so directives may come before the
            // column list without being taken for it.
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
            if (upperAscii(other.name) == upperAscii(name))
                throw std::runtime_error("table \"" + name + "\" is described twice");
        }
        Table table;
        table.name = std::move(name);
        // Growing the vector can move its tables, which is why parseLine has already dropped the
        // TableParser of the table before. The new one refers to the element in the vector, not to
        // the local, and stays valid until the next table is added.
        description.tables.push_back(std::move(table));
        current.emplace(description.tables.back());
        expectHeader = true;
    }

    Description description;
    bool formatGiven = false;
    bool expectHeader = false;
    // Empty until the first @table, which is how parseContent finds a directive that comes too
    // early.
    std::optional<TableParser> current;
};

} // namespace

// Lines beginning with '#' are skipped as comments, even where a row is expected, so the first
// cell of a row cannot begin with that character.
Description parseDescription(const std::string &text)
{
    DescriptionParser parser;
    std::size_t lineNumber = 0;
    // Skips a UTF-8 byte order mark, which would otherwise hide the '@' or '#' that starts the
    // first line.
    std::size_t start = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        // The last line may lack its newline; start then becomes one more than the size and the
        // loop ends.
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        // Counted before the skip below, so blank lines and comments are included and the numbers
        // in messages match the text.
        ++lineNumber;
        // Takes off the carriage return of a CRLF line end, which would otherwise stick to the
        // last field and keep a blank line from being seen as empty.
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
