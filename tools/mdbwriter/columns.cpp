/*
 * Turns a described table into the shape its rows and its definition share: the Jet type of each
 * column, its length and its place in a row. shapeOf checks the description, builds one Field per
 * column with makeField, unlists the dropped ones and hands the whole list to makeShape, which
 * gives out offsets and variable indexes. makeField and makeShape check nothing themselves, so a
 * caller that uses them directly must pass valid sizes. What a description can get wrong is
 * reported as std::runtime_error.
 */
#include "mdbwriter/columns.h"

#include "mdbwriter/text.h"

#include <algorithm>
#include <stdexcept>

namespace jetwriter::detail {

namespace {

// Compared with what nameLength returns for the layout, not with the bytes of the string. The
// message in checkedName spells out the same 64.
constexpr std::size_t MaxNameLength = 64;

Kind kindOf(ColumnType type)
{
    switch (type) {
    case ColumnType::Long:
        return Kind::Long;
    case ColumnType::AutoNumber:
        return Kind::AutoNumber;
    case ColumnType::Text:
        return Kind::Text;
    case ColumnType::Memo:
        return Kind::Memo;
    case ColumnType::Double:
        return Kind::Double;
    case ColumnType::Currency:
        return Kind::Currency;
    case ColumnType::DateTime:
        return Kind::DateTime;
    case ColumnType::Decimal:
        return Kind::Decimal;
    case ColumnType::Byte:
        return Kind::Byte;
    case ColumnType::Integer:
        return Kind::Integer;
    case ColumnType::Single:
        return Kind::Single;
    case ColumnType::Boolean:
        return Kind::Boolean;
    }
    // Without a default label, a compiler that checks enum switches can point out a new ColumnType
    // left without a case. At run time such a value ends here, as a logic_error that handlers for
    // runtime_error let through.
    throw std::logic_error("unknown column type");
}

} // namespace

Field makeField(const Layout &layout, const std::string &name, Kind kind, int textSize)
{
    Field field;
    field.name = name;
    field.kind = kind;
    field.textSize = textSize;
    switch (kind) {
    case Kind::Boolean:
        field.jetType = 0x01;
        field.length = 1; // declared so; the value lives in the null mask
        break;
    case Kind::Byte:
        field.jetType = 0x02;
        field.length = 1;
        break;
    case Kind::Integer:
        field.jetType = 0x03;
        field.length = 2;
        break;
    case Kind::Long:
    // Both kinds store the same type code and width; only the 0x04 flag set in putColumnEntry
    // tells an AutoNumber from a Long.
    case Kind::AutoNumber:
        field.jetType = 0x04;
        field.length = 4;
        break;
    case Kind::Currency:
        field.jetType = 0x05;
        field.length = 8;
        break;
    case Kind::Single:
        field.jetType = 0x06;
        field.length = 4;
        break;
    case Kind::Double:
        field.jetType = 0x07;
        field.length = 8;
        break;
    case Kind::DateTime:
        field.jetType = 0x08;
        field.length = 8;
        break;
    case Kind::Text:
        field.jetType = 0x0A;
        // textSize counts characters and length counts bytes: 50 characters at 2 bytes each give
        // 100. shapeOf caps the size at 255, which at that width is 510 and fits 16 bits.
        field.length = static_cast<std::uint16_t>(static_cast<std::size_t>(textSize) * layout.textCharSize);
        break;
    // Ole and Memo keep length 0, as they have neither a fixed width nor a declared limit.
    case Kind::Ole:
        field.jetType = 0x0B;
        break;
    case Kind::Memo:
        field.jetType = 0x0C;
        break;
    case Kind::Decimal:
        field.jetType = 0x10;
        // Sixteen bytes for the four 32-bit words of the magnitude and one for the sign, whatever
        // the precision.
        field.length = 17;
        break;
    }
    field.fixed = kind != Kind::Text && kind != Kind::Memo && kind != Kind::Ole;
    return field;
}

Shape makeShape(std::vector<Field> fields)
{
    Shape shape;
    shape.fields = std::move(fields);
    for (Field &field : shape.fields) {
        // Must be tested before fixed, because makeField marks a Boolean as fixed with length 1
        // and it would otherwise shift every later offset by a byte.
        if (field.kind == Kind::Boolean) {
            field.fixedOffset = 0; // takes no room in the fixed area
        } else if (field.fixed) {
            // For Long, Text, Double, Memo the offsets are 0 and 4, the variable indexes 0 and 1,
            // fixedSize ends at 12 and varCount at 2.
            field.fixedOffset = static_cast<std::uint16_t>(shape.fixedSize);
            shape.fixedSize += field.length;
        } else {
            field.varIndex = static_cast<std::uint16_t>(shape.varCount++);
        }
        shape.hasAutoNumber = shape.hasAutoNumber || (field.listed && field.kind == Kind::AutoNumber);
    }
    return shape;
}

std::string checkedName(const Layout &layout, const std::string &name, const char *what)
{
    std::size_t length = 0;
    try {
        length = nameLength(layout, name);
    } catch (const std::runtime_error &error) {
        throw std::runtime_error(std::string(what) + " name: " + error.what());
    }
    if (length == 0 || length > MaxNameLength)
        throw std::runtime_error(std::string(what) + " name \"" + name + "\" must have 1 to 64 characters");
    for (char c : name) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and
        // pass for control characters.
        if (static_cast<unsigned char>(c) < 0x20)
            throw std::runtime_error(std::string(what) + " name \"" + name + "\" holds a control character");
    }
    return name;
}

Shape shapeOf(const Layout &layout, const Table &table)
{
    if (table.columns.empty() || table.columns.size() > 255)
        throw std::runtime_error("table \"" + table.name + "\" must have 1 to 255 columns");
    std::vector<Field> fields;
    for (const Column &column : table.columns) {
        checkedName(layout, column.name, "column");
        if (column.type == ColumnType::Text && (column.size < 1 || column.size > 255))
            throw std::runtime_error("column \"" + column.name + "\": TEXT size must be 1 to 255");
        if (column.type == ColumnType::Decimal) {
            if (!layout.hasDecimal)
                throw std::runtime_error("column \"" + column.name + "\": Jet 3 (V1997) has no DECIMAL");
            if (column.precision < 1 || column.precision > 28 || column.scale < 0 ||
                column.scale > column.precision)
                throw std::runtime_error("column \"" + column.name +
                                         "\": DECIMAL(p,s) needs 1 <= p <= 28 "
                                         "and 0 <= s <= p");
        }
        Field field = makeField(layout, column.name, kindOf(column.type), column.size);
        field.precision = column.precision;
        field.scale = column.scale;
        fields.push_back(std::move(field));
    }
    // Dropping only unlists a field. It stays in the vector, so makeShape still gives it room and
    // the later columns keep their numbers and offsets.
    for (const std::string &dropped : table.droppedColumns) {
        const auto found = std::find_if(fields.begin(), fields.end(), [&](const Field &field) {
            return upperAscii(field.name) == upperAscii(dropped);
        });
        if (found == fields.end())
            throw std::runtime_error("no column \"" + dropped + "\" to drop");
        found->listed = false;
    }
    if (std::none_of(fields.begin(), fields.end(), [](const Field &field) { return field.listed; }))
        throw std::runtime_error("every column is dropped");
    return makeShape(std::move(fields));
}

} // namespace jetwriter::detail
