/*
 * Turns the text fields of a description into columns, cells and counts, throwing
 * std::runtime_error for input that breaks the notation. A line is first cut at tabs or blanks;
 * parseColumn and parseCell then copy what they keep into owned strings, and checkCell tests a
 * parsed cell against its column and the file format. The functions share no state, but the pieces
 * from splitTabs and splitBlanks are views into the caller's text, which must outlive them.
 */
#include "mdbwriter/descriptionfields.h"

#include "mdbwriter/cellvalues.h"
#include "mdbwriter/text.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace jetwriter::detail {

// Keeps empty fields, since an empty cell is an empty text: "a", two tabs and "b" give "a", "" and
// "b". A line with n tabs gives n + 1 fields, so an empty line gives one empty field.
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

namespace {

// Accepts plain digits that fill the whole text and fit an int. On false, value may already have
// changed ("12x" leaves 12 in it), so callers throw instead of going on with it.
bool parseNumber(std::string_view digits, int &value)
{
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars reads a leading minus for an int and stops quietly at the first character that is
    // no digit, hence the tests of the front and of the end.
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
    // Only the first colon splits, so everything after it must be PK in either case; "LONG:PK:PK"
    // fails with the option "PK:PK".
    const auto colon = type.find(':');
    if (colon == std::string_view::npos)
        return type;
    if (upperAscii(type.substr(colon + 1)) != "PK")
        throw std::runtime_error("unknown column option \"" + std::string(type.substr(colon + 1)) + "\"");
    return type.substr(0, colon);
}

// Reads p and s from what stands between the parentheses of DECIMAL(p,s);
// written is the type as the description gives it, for the message.
void parseDecimalSize(Column &column, std::string_view inside, std::string_view written)
{
    // For "10,2" the comma is at 2, giving precision 10 and scale 2. The scale needs no test
    // against 0 because parseNumber refuses a minus sign.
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
    if (!parseNumber(digits, column.size) || column.size < 1 || column.size > 255)
        throw std::runtime_error("TEXT size must be 1 to 255, got \"" + std::string(written) + "\"");
}

} // namespace

// Takes NAME:TYPE with an optional :PK. The name ends at the first colon and so cannot hold one;
// its case is kept, while type names match in either case. The size and precision defaults come
// from Column.
Column parseColumn(std::string_view field)
{
    const auto colon = field.find(':');
    if (colon == std::string_view::npos || colon == 0)
        throw std::runtime_error("a column is written NAME:TYPE, got \"" + std::string(field) + "\"");
    Column column;
    column.name = std::string(field.substr(0, colon));
    // Kept as the user typed it for the messages; the upper-case copy below is what gets compared.
    const std::string_view written = withoutKeyOption(field.substr(colon + 1));
    const std::string type = upperAscii(written);
    const auto named = std::find_if(std::begin(TypeNames), std::end(TypeNames),
                                    [&](const auto &entry) { return type == entry.first; });
    if (named != std::end(TypeNames)) {
        column.type = named->second;
        // Column starts with precision 0, which the bare name has to replace; scale 0 is already
        // right.
        if (column.type == ColumnType::Decimal)
            column.precision = 18;
    } else if (type.starts_with("DECIMAL(") && type.ends_with(")")) {
        column.type = ColumnType::Decimal;
        // 8 is the length of "DECIMAL(" and 9 adds the closing parenthesis: "DECIMAL(10,2)" has 13
        // characters, so 4 are taken from position 8, "10,2". The two tests above ensure at least
        // 9 characters, so the subtraction cannot wrap.
        parseDecimalSize(column, std::string_view(type).substr(8, type.size() - 9), written);
    } else if (type.starts_with("TEXT(") && type.ends_with(")")) {
        column.type = ColumnType::Text;
        // Cut the same way with 5 and 6: "TEXT(50)" has 8 characters, which leaves the 2 digits
        // "50".
        parseTextSize(column, std::string_view(type).substr(5, type.size() - 6), written);
    } else {
        throw std::runtime_error("unknown column type \"" + std::string(written) + "\"");
    }
    return column;
}

Cell parseCell(std::string_view field)
{
    // Null is the whole field or nothing; inside a longer text the same two characters reach the
    // switch below and are refused as an unknown escape.
    if (field == "\\N")
        return std::nullopt;
    std::string value;
    value.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            value.push_back(field[i]);
            continue;
        }
        // Steps onto the character after the backslash, which the switch consumes together with
        // it. The end test has to come before the switch reads field[i].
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
    // Null has no text to convert, so it is settled before the switch dereferences the cell.
    if (!cell) {
        if (column.type == ColumnType::Boolean)
            throw std::runtime_error("a Yes/No value cannot be Null");
        return;
    }
    switch (column.type) {
    case ColumnType::AutoNumber:
        // An empty AUTONUMBER cell is let through without a conversion, unlike an empty LONG cell.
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
        // Measured after conversion to the format's own encoding, because the cell is UTF-8, where
        // one character can take several bytes: "é" is two bytes there but one in Windows-1252.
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

// Unlike splitTabs, drops empty pieces: leading, trailing and repeated blanks give no words, and a
// text of blanks alone gives an empty list. Only the space character separates.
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
    // from_chars takes no minus sign for an unsigned type and reports overflow as an error. With
    // limit 255, "256" fails on the limit, "4294967296" on the overflow and "12x" on the end test.
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || value > limit)
        throw std::runtime_error(std::string(what) + " must be a number from 0 to " + std::to_string(limit) +
                                 ", got \"" + std::string(word) + "\"");
    return value;
}

} // namespace jetwriter::detail
