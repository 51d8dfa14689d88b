/*
 * Opens a Jet file with libmdb and copies its user tables into the plain structs of the header, so
 * callers keep nothing that belongs to libmdb. Both public functions go through readUserTables,
 * which owns the handle and calls a reader for each user table in the catalog. A reader first
 * binds every column to a buffer, then walks the rows or the raw slots; boundRow turns the bound
 * buffers and the current page into cells. The buffers and the page are overwritten by the next
 * read, so each row is copied out at once.
 */
#include "crosscheck/libmdbtables.h"

// libmdb 1.0.0 wraps its own includes in extern "C", which breaks glib's C++
// templates: including these first lets their include guards skip them there.
#include <glib.h>
#include <iconv.h>
#include <mdbtools.h>

#include <memory>
#include <stdexcept>

namespace libmdbtables {

namespace {

// The top bits of an offset word are flags, so the mask must be applied before the word is used as
// a position: 0x4FF0 is offset 0xFF0 with flag 0x4000.
constexpr int RowOffsetMask = 0x1fff;     // private in libmdb
constexpr std::size_t BindSize = 1 << 20; // above the longest memo the test writes

std::string typeName(const MdbColumn &column)
{
    switch (column.col_type) {
    case MDB_LONGINT:
        return "long";
    case MDB_TEXT:
        return "text";
    case MDB_MEMO:
        return "memo";
    case MDB_DOUBLE:
        return "double";
    case MDB_MONEY:
        return "currency";
    case MDB_DATETIME:
        return "datetime";
    case MDB_BYTE:
        return "byte";
    case MDB_INT:
        return "integer";
    case MDB_FLOAT:
        return "float";
    case MDB_BOOL:
        return "boolean";
    case MDB_NUMERIC:
        return "numeric";
    default:
        return "other";
    }
}

using TablePtr = std::unique_ptr<MdbTableDef, decltype(&mdb_free_tabledef)>;

// A table with every column bound to a buffer of its own.
struct BoundTable
{
    TablePtr table{nullptr, mdb_free_tabledef};
    std::vector<std::vector<char>> values;
    std::vector<int> lengths;
    std::vector<MdbField> fields;
};

// Must run before any row is read. The buffers are sized once, here: libmdb keeps their addresses,
// so resizing values or lengths afterwards would leave it writing to freed memory.
void bindTable(MdbCatalogEntry *entry, BoundTable &bound)
{
    bound.table.reset(mdb_read_table(entry));
    if (!bound.table || !mdb_read_columns(bound.table.get()))
        throw std::runtime_error(std::string("libmdb cannot read table ") + entry->object_name);
    const unsigned columnCount = bound.table->num_cols;
    bound.values.assign(columnCount, std::vector<char>(BindSize));
    bound.lengths.assign(columnCount, 0);
    bound.fields.resize(columnCount);
    // libmdb numbers columns for binding from 1, the vectors from 0.
    for (unsigned i = 0; i < columnCount; ++i)
        mdb_bind_column(bound.table.get(), static_cast<int>(i + 1), bound.values[i].data(),
                        &bound.lengths[i]);
}

// The row just read into the bound buffers. Bound values cannot tell Null
// from an empty text; the cracked row (still in the page buffer) can. A
// Yes/No value is never Null: its null bit is the value.
Row boundRow(MdbHandle *mdb, BoundTable &bound, int slot)
{
    MdbTableDef *table = bound.table.get();
    int start = 0;
    size_t size = 0;
    if (mdb_find_row(mdb, slot, &start, &size) != 0)
        throw std::runtime_error("libmdb cannot find the row it just read");
    const int cracked = mdb_crack_row(table, start & RowOffsetMask, size, bound.fields.data());
    const unsigned columnCount = table->num_cols;
    Row row(columnCount);
    // Cells start as Null, so a column that the cracked row does not deliver stays Null. Each
    // field is placed by its colnum, not by its position in the cracked list.
    for (int k = 0; k < cracked && k < static_cast<int>(columnCount); ++k) {
        const auto column = static_cast<unsigned>(bound.fields[k].colnum);
        if (column >= columnCount)
            continue;
        const auto *definition = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, column));
        if (!bound.fields[k].is_null || definition->col_type == MDB_BOOL)
            row[column] =
                std::string(bound.values[column].data(), static_cast<std::size_t>(bound.lengths[column]));
    }
    return row;
}

Table readTable(MdbHandle *mdb, MdbCatalogEntry *entry)
{
    BoundTable bound;
    bindTable(entry, bound);
    MdbTableDef *table = bound.table.get();
    Table result;
    result.name = entry->object_name;
    result.rowCount = table->num_rows;
    // The first byte of the usage map is its type; -1 stands for a table without a map.
    result.usageMapType = table->map_sz > 0 ? table->usage_map[0] : -1;
    for (unsigned i = 0; i < table->num_cols; ++i) {
        const auto *column = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, i));
        result.columns.push_back(
            {column->name, typeName(*column), column->is_long_auto != 0, column->col_size});
    }
    mdb_rewind_table(table);
    // After a fetch cur_row already points past the row returned, hence the minus one.
    while (mdb_fetch_row(table))
        result.rows.push_back(boundRow(mdb, bound, static_cast<int>(table->cur_row) - 1));
    return result;
}

TableSlots readTableSlots(MdbHandle *mdb, MdbCatalogEntry *entry)
{
    BoundTable bound;
    bindTable(entry, bound);
    MdbTableDef *table = bound.table.get();
    TableSlots result;
    result.name = entry->object_name;
    result.rowCount = table->num_rows;
    // Read every slot, whatever its flags say; only pointer slots are not cracked.
    table->noskip_del = 1;
    const int rowCountOffset = mdb->fmt->row_count_offset;
    mdb_rewind_table(table);
    while (mdb_read_next_dpg(table)) {
        const unsigned page = table->cur_phys_pg;
        const int count = mdb_get_int16(mdb->pg_buf, rowCountOffset);
        for (int number = 0; number < count; ++number) {
            // The slot words follow the two-byte row count, two bytes each: slot 3 is at
            // rowCountOffset + 8.
            const unsigned word = mdb_get_int16(mdb->pg_buf, rowCountOffset + 2 + 2 * number);
            Slot slot;
            slot.page = page;
            slot.number = static_cast<unsigned>(number);
            slot.flags = word & 0xC000;
            const unsigned start = word & RowOffsetMask;
            // A slot too near the end of the page for four bytes keeps pointer 0/0 instead of
            // reading past the buffer.
            if (start + 4 <= static_cast<unsigned>(mdb->fmt->pg_size)) {
                const auto *bytes = reinterpret_cast<const unsigned char *>(mdb->pg_buf) + start;
                slot.pointerRow = bytes[0];
                // The page number takes three bytes, lowest first: 07 A0 0F 00 is row 7 on page
                // 4000.
                slot.pointerPage = bytes[1] | (bytes[2] << 8) | (bytes[3] << 16);
            }
            // Deleted pointers (0xC000) carry the 0x4000 bit too and are left without values.
            if (!(slot.flags & 0x4000) && mdb_read_row(table, static_cast<unsigned>(number)))
                slot.values = boundRow(mdb, bound, number);
            result.rowSlots.push_back(std::move(slot));
        }
    }
    return result;
}

// readOne must return a result free of libmdb pointers, because the handle closes when this
// function returns.
template <typename Result, typename ReadOne>
std::vector<Result> readUserTables(const std::string &path, ReadOne readOne)
{
    std::unique_ptr<MdbHandle, decltype(&mdb_close)> mdb(mdb_open(path.c_str(), MDB_NOFLAGS), mdb_close);
    if (!mdb)
        throw std::runtime_error("libmdb cannot open " + path);
    // Has to equal the size of the buffers bindTable allocates, since libmdb takes it as their
    // capacity.
    mdb_set_bind_size(mdb.get(), BindSize);
    mdb_set_date_fmt(mdb.get(), "%Y-%m-%d %H:%M:%S");
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        throw std::runtime_error("libmdb cannot read the catalog of " + path);
    std::vector<Result> tables;
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (mdb_is_user_table(entry))
            tables.push_back(readOne(mdb.get(), entry));
    }
    return tables;
}

} // namespace

std::vector<Table> readAll(const std::string &path)
{
    return readUserTables<Table>(path, readTable);
}

std::vector<TableSlots> readSlots(const std::string &path)
{
    return readUserTables<TableSlots>(path, readTableSlots);
}

} // namespace libmdbtables
