/*
 * Opens a Jet database and works out where a named table's rows lie and how its columns are
 * stored. JetFile::table leads the way: it lays out the catalog, walks the catalog's rows to find
 * the name, lays out the table at the page found there, and goes back to the catalog row for the
 * result types of calculated columns. libmdb supplies the handle, the column definitions and the
 * usage map, while rows are read through a page source on the same open file. Damage met on the
 * way leaves table() as a ReadFailure, whose kind separates a bad catalog from a bad table.
 */
#include "jobdb/reader/jetfile.h"

#include "jobdb/reader/jetvalues.h"
#include "jobdb/reader/littleendian.h"

// libmdb 1.0.0 wraps its own includes in extern "C", which breaks glib's C++
// templates: including these first lets their include guards skip them there.
#include <glib.h>
#include <iconv.h>
#include <mdbtools.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>

namespace reader {

namespace {

using jobdb::protocol::FailureKind;

constexpr std::uint32_t CatalogDefinitionPage = 2; // MSysObjects, in every format
constexpr int LocalTableType = 1;
// The low 24 bits of a catalog Id are the page of the table's definition: 0x0100012C gives page
// 0x12C, which is 300.
constexpr std::uint32_t PageOfObjectId = 0x00FFFFFF;

std::string quoted(const char *name)
{
    return std::string("'") + name + "'";
}

std::vector<ColumnLayout> columnLayouts(MdbTableDef *table)
{
    std::vector<ColumnLayout> columns;
    for (unsigned i = 0; i < table->num_cols; ++i) {
        const auto *c = static_cast<const MdbColumn *>(g_ptr_array_index(table->columns, i));
        ColumnLayout column;
        // The name is copied, since layoutAt frees the libmdb table soon after; strnlen stops at
        // the end of the array if no zero byte ends the name.
        column.name.assign(c->name, strnlen(c->name, sizeof c->name));
        column.type = c->col_type;
        column.number = unsigned(c->col_num);
        column.varIndex = c->var_col_num;
        column.fixedOffset = unsigned(c->fixed_offset);
        column.size = unsigned(c->col_size);
        column.fixed = c->is_fixed != 0;
        // libmdb takes the precision byte for the scale and the scale byte for
        // the precision.
        column.scale = c->col_prec;
        columns.push_back(std::move(column));
    }
    return columns;
}

// The pointer returned leads into `columns` and holds only while that vector is unchanged; it is
// null if no name matches, letter case aside.
const ColumnLayout *findColumn(const std::vector<ColumnLayout> &columns, const char *name)
{
    for (const ColumnLayout &column : columns) {
        if (strcasecmp(column.name.c_str(), name) == 0)
            return &column;
    }
    return nullptr;
}

// Which columns hold calculated results, by column number: a flag that
// libmdb does not read, from the table definition's own bytes (Jet 4 and later).
std::vector<unsigned> calculatedColumns(const JetFormat &format, PageSource &pages,
                                        std::uint32_t definitionPage)
{
    constexpr unsigned char CalculatedFlags = 0xC0;
    if (!format.calculatedColumnFlags)
        return {};
    const JetFormat::DefinitionOffsets &at = *format.calculatedColumnFlags;
    // The definition goes on over further pages, each after an 8-byte header.
    std::vector<unsigned char> definition;
    std::vector<unsigned char> page(format.pageSize);
    std::uint32_t next = definitionPage;
    // The page limit ends a chain that loops back on itself. A page that cannot be read ends it
    // too, and the bytes gathered so far are still used.
    for (int pagesRead = 0; next != 0 && pagesRead < 64; ++pagesRead) {
        if (!pages.read(next, page.data()))
            break;
        // The first page keeps its header, so offsets into the definition count from the start of
        // that page. With 4096-byte pages, byte 8 of the second page lands at offset 4096.
        definition.insert(definition.end(), page.begin() + (definition.empty() ? 0 : 8), page.end());
        next = le32(page.data() + 4);
    }
    std::vector<unsigned> calculated;
    if (definition.size() < at.firstEntryAt)
        return calculated;
    const std::size_t columns = le16(definition.data() + at.columnCountAt);
    // The column entries come after one entry for each real index, so their start depends on the
    // index count.
    const std::size_t first =
        at.firstEntryAt + at.realIndexEntrySize * le32(definition.data() + at.realIndexCountAt);
    for (std::size_t i = 0; i < columns; ++i) {
        const std::size_t entry = first + at.columnEntrySize * i;
        // A definition cut short ends the search here and keeps the columns already found.
        if (entry + at.columnEntrySize > definition.size())
            break;
        // Either of the two bits is enough. What is kept is the column's own number, not its place
        // in this list, and layoutAt matches on that number.
        if (definition[entry + at.extraFlagsAt] & CalculatedFlags)
            calculated.push_back(le16(definition.data() + entry + at.numberAt));
    }
    return calculated;
}

// The result type of each calculated column, by column name, from the table's
// properties ("MR2" then blocks: a pool of property names, then per column
// its properties, each naming its property by its place in the pool).
std::vector<std::pair<std::string, int>> resultTypes(std::string_view blob)
{
    std::vector<std::pair<std::string, int>> types;
    const auto *p = reinterpret_cast<const unsigned char *>(blob.data());
    const std::size_t size = blob.size();
    auto utf8 = [](const unsigned char *text, std::size_t length) {
        // Sized for the longest possible result, then cut back to what the conversion wrote.
        std::string out(length * MaxUtf8PerByte, '\0');
        out.resize(std::size_t(jet4TextToUtf8(text, length, out.data()) - out.data()));
        return out;
    };
    // Compares four bytes: the three letters and the zero byte that ends the literal.
    if (size < 4 || std::memcmp(p, "MR2", 4) != 0)
        return types;
    std::vector<std::string> names;
    for (std::size_t at = 4; at + 6 <= size;) {
        const std::size_t length = le32(p + at);
        const unsigned kind = le16(p + at + 4);
        // The length counts its own four bytes and the two of the kind. A value below 6 would make
        // the block size wrap around, and zero would keep the loop in place.
        if (length < 6 || length > size - at)
            break;
        const unsigned char *block = p + at + 6;
        const std::size_t blockSize = length - 6;
        if (kind == 0x80) {
            for (std::size_t i = 0; i + 2 <= blockSize;) {
                const std::size_t nameLength = le16(block + i);
                if (nameLength > blockSize - i - 2)
                    break;
                // Names keep their order over all pool blocks, because later entries refer to them
                // by index. An entry that comes before its name in the blob finds nothing.
                names.push_back(utf8(block + i + 2, nameLength));
                i += 2 + nameLength;
            }
        } else if ((kind == 0x00 || kind == 0x01) && blockSize >= 6) {
            // Four bytes precede the name's length in a column block; the name starts at byte 6
            // and its property entries follow directly.
            const std::size_t nameLength = le16(block + 4);
            if (nameLength <= blockSize - 6) {
                const std::string column = utf8(block + 6, nameLength);
                for (std::size_t i = 6 + nameLength; i + 8 <= blockSize;) {
                    const std::size_t entryLength = le16(block + i);
                    const std::size_t index = le16(block + i + 4);
                    const std::size_t dataSize = le16(block + i + 6);
                    // An entry has an 8-byte head: its whole length at 0, the name index at 4, the
                    // data size at 6. One byte of data thus needs a length of at least 9. Lengths
                    // below 8 are refused, as zero would never move the loop on.
                    if (entryLength < 8 || entryLength > blockSize - i || dataSize > entryLength - 8)
                        break;
                    // The type is the first byte of the data; further bytes are ignored.
                    if (index < names.size() && names[index] == "ResultType" && dataSize >= 1)
                        types.emplace_back(column, block[i + 8]);
                    i += entryLength;
                }
            }
        }
        at += length;
    }
    return types;
}

} // namespace

// Owns the libmdb handle. When opening fails, the constructor throws with `mdb` still null, and
// the destructor then has nothing to close.
struct JetFile::Handle
{
    MdbHandle *mdb = nullptr;
    ~Handle()
    {
        if (mdb)
            mdb_close(mdb);
    }
};

JetFile::JetFile(const char *path) : m_handle(std::make_unique<Handle>())
{
    m_handle->mdb = mdb_open(path, MDB_NOFLAGS);
    if (!m_handle->mdb)
        throw ReadFailure{FailureKind::NotDatabase, "it cannot be opened as a Jet database"};
    m_version = m_handle->mdb->f->jet_version;
    m_format = JetFormat::forVersion(m_version);
    // A code page stated by the file replaces the format's default; zero means that the file
    // states none.
    if (m_handle->mdb->f->code_page != 0)
        m_format.codePage = m_handle->mdb->f->code_page;
    // The pages are read through the descriptor of libmdb's own stream, so the handle must stay
    // open for as long as m_pages is in use.
    m_pages = std::make_unique<FilePages>(fileno(m_handle->mdb->f->stream), m_format.pageSize);
}

// Defined here because destroying the handle needs the complete Handle type.
JetFile::~JetFile() = default;

TableLayout JetFile::layoutAt(std::uint32_t definitionPage, const char *name)
{
    // A catalog entry made by hand lets libmdb read a definition straight from its page, without
    // its own search of the catalog. The other fields are zeroed, and a name too long for the
    // entry is cut.
    MdbCatalogEntry entry;
    std::memset(&entry, 0, sizeof entry);
    entry.mdb = m_handle->mdb;
    entry.object_type = MDB_TABLE;
    entry.table_pg = definitionPage;
    std::snprintf(entry.object_name, sizeof entry.object_name, "%s", name);
    MdbTableDef *table = mdb_read_table(&entry);
    if (!table || !mdb_read_columns(table)) {
        if (table)
            mdb_free_tabledef(table);
        throw ReadFailure{FailureKind::Damaged,
                          "the definition of table " + quoted(name) + " cannot be read"};
    }
    TableLayout layout;
    layout.definitionPage = definitionPage;
    layout.storedRows = table->num_rows;
    layout.columns = columnLayouts(table);
    for (const unsigned number : calculatedColumns(m_format, *m_pages, definitionPage)) {
        for (ColumnLayout &column : layout.columns)
            column.calculated = column.calculated || column.number == number;
    }
    // The usage map belongs to the libmdb table, so it must be copied before that is freed on the
    // next line.
    const std::string map(reinterpret_cast<const char *>(table->usage_map), table->map_sz);
    mdb_free_tabledef(table);
    layout.dataPages = usageMapPages(map, m_format, *m_pages);
    return layout;
}

// Gives failures a kind that fits the catalog: a definition that libmdb cannot read means the file
// is no usable database, while damage found later means a damaged catalog.
TableLayout JetFile::catalogLayout()
{
    try {
        return layoutAt(CatalogDefinitionPage, "MSysObjects");
    } catch (const ReadFailure &) {
        throw ReadFailure{FailureKind::NotDatabase, "its list of tables cannot be read"};
    } catch (const Damaged &damage) {
        throw ReadFailure{FailureKind::CatalogDamaged, "its list of tables is incomplete: " + damage.reason};
    }
}

RowLocator JetFile::findTable(const TableLayout &catalog, const char *name, std::uint32_t &definitionPage)
{
    const ColumnLayout *id = findColumn(catalog.columns, "Id");
    const ColumnLayout *objectName = findColumn(catalog.columns, "Name");
    const ColumnLayout *type = findColumn(catalog.columns, "Type");
    // The types are checked as well as the names, since the Id and Type are read below as whole
    // numbers and the Name as text.
    if (!id || !objectName || !type || id->type != JetType::Long || objectName->type != JetType::Text ||
        type->type != JetType::Integer)
        throw ReadFailure{FailureKind::NotDatabase, "its list of tables cannot be read"};
    // Only the three columns needed: the others hold long values that a
    // damaged catalog need not spoil.
    RowDecoder decoder(m_format, *m_pages, {*id, *objectName, *type});
    definitionPage = 0;
    RowLocator foundAt;
    std::uint64_t rows = 0;
    try {
        rows = walkRows(
            m_format, *m_pages, CatalogDefinitionPage, catalog.dataPages,
            [&](const RowView &row, RowLocator at) {
                const std::vector<Value> &values = decoder.decode(row);
                // Rows with a Null in one of the three columns are passed over, as are objects of
                // another type. Only the low seven bits of the type count, so 0x81 is still a
                // local table.
                if (values[0].kind != Value::Kind::Integer || values[1].kind != Value::Kind::Text ||
                    values[2].kind != Value::Kind::Integer || (values[2].integer & 0x7F) != LocalTableType)
                    return;
                const std::string objectText(values[1].bytes);
                // The first match wins, but the walk goes on to the end because the row count is
                // checked afterwards. Page 0 stands for "not found yet".
                if (definitionPage == 0 && strcasecmp(objectText.c_str(), name) == 0) {
                    definitionPage = std::uint32_t(values[0].integer) & PageOfObjectId;
                    foundAt = at;
                }
            });
    } catch (const Damaged &damage) {
        throw ReadFailure{FailureKind::CatalogDamaged, "its list of tables is incomplete: " + damage.reason};
    }
    // This comes before the test for a missing table: with catalog rows lost, the name may have
    // been in one of them. It fails even if the name was found.
    if (rows < catalog.storedRows)
        throw ReadFailure{FailureKind::CatalogDamaged, "its list of tables is incomplete"};
    if (definitionPage == 0)
        throw ReadFailure{FailureKind::TableNotFound, "it has no table " + quoted(name)};
    return foundAt;
}

void JetFile::readResultTypes(TableLayout &layout, const TableLayout &catalog, RowLocator tableRow)
{
    const ColumnLayout *properties = findColumn(catalog.columns, "LvProp");
    const bool calculated = std::any_of(layout.columns.begin(), layout.columns.end(),
                                        [](const ColumnLayout &column) { return column.calculated; });
    // Only a table with calculated columns needs its properties: the types of their results.
    if (!calculated || !properties)
        return;
    // Decodes this one column of the catalog row found earlier, so damage in the long values of
    // other tables does not matter here.
    RowDecoder propertyDecoder(m_format, *m_pages, {*properties});
    RowFetcher fetcher(m_format, *m_pages, CatalogDefinitionPage);
    const Value &blob = propertyDecoder.decode(fetcher.fetch(tableRow)).front();
    if (blob.kind != Value::Kind::Binary)
        return;
    for (const auto &[columnName, resultType] : resultTypes(blob.bytes)) {
        for (ColumnLayout &column : layout.columns) {
            // Names must match exactly here, unlike in findColumn. A type that is not known leaves
            // the column's resultType as it was.
            if (column.calculated && column.name == columnName && isKnownType(resultType))
                column.resultType = resultType;
        }
    }
}

TableLayout JetFile::table(const char *name)
{
    const TableLayout catalog = catalogLayout();
    std::uint32_t definitionPage = 0;
    const RowLocator tableRow = findTable(catalog, name, definitionPage);
    // From here on damage concerns the table and not the catalog. A ReadFailure thrown inside
    // passes through with its own kind.
    try {
        TableLayout layout = layoutAt(definitionPage, name);
        readResultTypes(layout, catalog, tableRow);
        return layout;
    } catch (const Damaged &damage) {
        throw ReadFailure{FailureKind::Damaged, damage.reason};
    }
}

} // namespace reader
