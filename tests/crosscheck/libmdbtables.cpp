#include "libmdbtables.h"

// libmdb 1.0.0 wraps its own includes in extern "C", which breaks glib's C++
// templates: including these first lets their include guards skip them there.
#include <glib.h>
#include <iconv.h>
#include <mdbtools.h>

#include <memory>
#include <stdexcept>

namespace libmdbtables {

namespace {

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
    default:
        return "other";
    }
}

Table readTable(MdbHandle *mdb, MdbCatalogEntry *entry)
{
    std::unique_ptr<MdbTableDef, decltype(&mdb_free_tabledef)> table(mdb_read_table(entry),
                                                                     mdb_free_tabledef);
    if (!table || !mdb_read_columns(table.get()))
        throw std::runtime_error(std::string("libmdb cannot read table ") + entry->object_name);
    Table result;
    result.name = entry->object_name;
    result.rowCount = table->num_rows;
    result.usageMapType = table->map_sz > 0 ? table->usage_map[0] : -1;

    const unsigned columnCount = table->num_cols;
    std::vector<std::vector<char>> values(columnCount, std::vector<char>(BindSize));
    std::vector<int> lengths(columnCount, 0);
    for (unsigned i = 0; i < columnCount; ++i) {
        const auto *column = static_cast<MdbColumn *>(g_ptr_array_index(table->columns, i));
        result.columns.push_back(
            {column->name, typeName(*column), column->is_long_auto != 0, column->col_size});
        mdb_bind_column(table.get(), static_cast<int>(i + 1), values[i].data(), &lengths[i]);
    }
    std::vector<MdbField> fields(columnCount);
    mdb_rewind_table(table.get());
    while (mdb_fetch_row(table.get())) {
        // Bound values cannot tell Null from an empty text; the cracked row
        // (still in the page buffer after the fetch) can.
        int start = 0;
        size_t size = 0;
        if (mdb_find_row(mdb, static_cast<int>(table->cur_row) - 1, &start, &size) != 0)
            throw std::runtime_error("libmdb cannot find the row it just read");
        const int cracked = mdb_crack_row(table.get(), start & RowOffsetMask, size, fields.data());
        std::vector<std::optional<std::string>> row(columnCount);
        for (int k = 0; k < cracked; ++k) {
            const auto column = static_cast<unsigned>(fields[k].colnum);
            if (column < columnCount && !fields[k].is_null)
                row[column] = std::string(values[column].data(), static_cast<std::size_t>(lengths[column]));
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

} // namespace

std::vector<Table> readAll(const std::string &path)
{
    std::unique_ptr<MdbHandle, decltype(&mdb_close)> mdb(mdb_open(path.c_str(), MDB_NOFLAGS), mdb_close);
    if (!mdb)
        throw std::runtime_error("libmdb cannot open " + path);
    mdb_set_bind_size(mdb.get(), BindSize);
    mdb_set_date_fmt(mdb.get(), "%Y-%m-%d %H:%M:%S");
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        throw std::runtime_error("libmdb cannot read the catalog of " + path);
    std::vector<Table> tables;
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (mdb_is_user_table(entry))
            tables.push_back(readTable(mdb.get(), entry));
    }
    return tables;
}

} // namespace libmdbtables
