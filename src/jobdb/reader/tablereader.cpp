#include "tablereader.h"

#include "jetvalues.h"

// libmdb 1.0.0 wraps its own includes in extern "C", which breaks glib's C++
// templates: including these first lets their include guards skip them there.
#include <glib.h>
#include <iconv.h>
#include <mdbtools.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace reader {

namespace {

using jobdb::protocol::ColumnKind;
using jobdb::protocol::FailureKind;
using jobdb::protocol::FrameType;
using jobdb::protocol::ValueTag;

constexpr int RowOffsetMask = 0x1fff; // libmdb keeps its own copy private
constexpr std::size_t LongValueHeaderSize = MDB_MEMO_OVERHEAD;
constexpr unsigned long CatalogTablePage = 2; // MSysObjects' definition, in every format

// Thrown inside the row loop when a value cannot be read whole.
struct DamagedRow
{
};

std::uint32_t le32(const unsigned char *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint64_t le64(const unsigned char *p)
{
    return std::uint64_t(le32(p)) | std::uint64_t(le32(p + 4)) << 32;
}

double leDouble(const unsigned char *p)
{
    const std::uint64_t bits = le64(p);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

float leFloat(const unsigned char *p)
{
    const std::uint32_t bits = le32(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

ColumnKind kindOf(const MdbColumn &column)
{
    switch (column.col_type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_COMPLEX:
        return ColumnKind::Integer;
    case MDB_BOOL:
        return ColumnKind::Boolean;
    case MDB_MONEY:
        return ColumnKind::Currency;
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return ColumnKind::Real;
    case MDB_DATETIME:
        return ColumnKind::DateTime;
    case MDB_TEXT:
    case MDB_REPID:
        return ColumnKind::Text;
    case MDB_MEMO:
        return ColumnKind::Memo;
    default:
        return ColumnKind::Binary;
    }
}

void writeFailure(FrameWriter &out, FailureKind kind, std::uint32_t rowsRead, std::uint32_t storedRows)
{
    out.beginFrame(FrameType::Failure);
    out.putU8(static_cast<std::uint8_t>(kind));
    out.putU32(rowsRead);
    out.putU32(storedRows);
    out.endFrame();
}

class TableStreamer
{
public:
    TableStreamer(MdbHandle *mdb, MdbTableDef *table, FrameWriter &out)
        : m_mdb(mdb), m_table(table), m_out(out), m_fields(table->num_cols),
          m_byColumn(table->num_cols, nullptr), m_jet3(mdb->f->jet_version == MDB_VER_JET3)
    {
    }

    void run()
    {
        writeHeader();
        const std::uint32_t stored = m_table->num_rows;
        std::uint32_t rows = 0;
        std::uint32_t rowsInFrame = 0;
        mdb_rewind_table(m_table);
        try {
            while (mdb_fetch_row(m_table)) {
                if (rows == stored)
                    throw DamagedRow{};
                if (rowsInFrame == 0) {
                    m_out.beginFrame(FrameType::Rows);
                    m_out.putU32(0);
                }
                ++rowsInFrame;
                writeRow();
                ++rows;
                if (m_out.frameSize() >= jobdb::protocol::RowsFrameTargetBytes) {
                    endRowsFrame(rowsInFrame);
                    rowsInFrame = 0;
                }
            }
        } catch (const DamagedRow &) {
            if (rowsInFrame > 0)
                m_out.discardFrame();
            writeFailure(m_out, FailureKind::Damaged, rows, stored);
            return;
        }
        if (rowsInFrame > 0)
            endRowsFrame(rowsInFrame);
        // libmdb ends the same way after the last row and after a page it could
        // not read, so only the table's own count tells a whole table.
        if (rows != stored) {
            writeFailure(m_out, FailureKind::Damaged, rows, stored);
            return;
        }
        m_out.beginFrame(FrameType::End);
        m_out.putU32(rows);
        m_out.endFrame();
    }

private:
    MdbColumn &column(unsigned index)
    {
        return *static_cast<MdbColumn *>(g_ptr_array_index(m_table->columns, index));
    }

    void writeHeader()
    {
        m_out.beginFrame(FrameType::Header);
        m_out.putU8(static_cast<std::uint8_t>(m_mdb->f->jet_version));
        m_out.putU32(m_table->num_rows);
        m_out.putU16(static_cast<std::uint16_t>(m_table->num_cols));
        for (unsigned i = 0; i < m_table->num_cols; ++i) {
            const MdbColumn &c = column(i);
            m_out.putU8(static_cast<std::uint8_t>(kindOf(c)));
            const std::size_t nameLength = strnlen(c.name, sizeof c.name);
            m_out.putU16(static_cast<std::uint16_t>(nameLength));
            m_out.putBytes(std::string_view(c.name, nameLength));
        }
        m_out.endFrame();
    }

    void endRowsFrame(std::uint32_t rowsInFrame)
    {
        m_out.patchU32(jobdb::protocol::FrameHeaderSize, rowsInFrame);
        m_out.endFrame();
    }

    // mdb_fetch_row leaves the row's page in pg_buf; cracking it again gives
    // the null mask, which its bound values lose.
    void writeRow()
    {
        int start = 0;
        std::size_t size = 0;
        if (mdb_find_row(m_mdb, static_cast<int>(m_table->cur_row) - 1, &start, &size) != 0)
            throw DamagedRow{};
        const int fieldCount = mdb_crack_row(m_table, start & RowOffsetMask, size, m_fields.data());
        if (fieldCount < 0 || static_cast<unsigned>(fieldCount) > m_table->num_cols)
            throw DamagedRow{};
        std::fill(m_byColumn.begin(), m_byColumn.end(), nullptr);
        for (int k = 0; k < fieldCount; ++k) {
            const int colnum = m_fields[k].colnum;
            if (colnum >= 0 && static_cast<unsigned>(colnum) < m_table->num_cols)
                m_byColumn[colnum] = &m_fields[k];
        }
        for (unsigned i = 0; i < m_table->num_cols; ++i)
            writeValue(column(i), m_byColumn[i]);
    }

    void putNull() { m_out.putU8(static_cast<std::uint8_t>(ValueTag::Null)); }

    void putInteger(std::int64_t value)
    {
        m_out.putU8(static_cast<std::uint8_t>(ValueTag::Integer));
        m_out.putI64(value);
    }

    void putReal(double value)
    {
        m_out.putU8(static_cast<std::uint8_t>(ValueTag::Real));
        m_out.putF64(value);
    }

    void putBytes(ValueTag tag, std::string_view bytes)
    {
        m_out.putU8(static_cast<std::uint8_t>(tag));
        m_out.putU32(static_cast<std::uint32_t>(bytes.size()));
        m_out.putBytes(bytes);
    }

    void putText(const unsigned char *data, std::size_t size)
    {
        m_out.putValue(ValueTag::Text, size * MaxUtf8PerByte, [&](char *out) {
            return m_jet3 ? windows1252ToUtf8(data, size, out) : jet4TextToUtf8(data, size, out);
        });
    }

    void writeValue(const MdbColumn &c, const MdbField *field)
    {
        if (c.col_type == MDB_BOOL) {
            // A Yes/No value lives in the null mask itself: set is Yes.
            putInteger(field && !field->is_null ? -1 : 0);
            return;
        }
        if (!field || field->is_null) {
            putNull();
            return;
        }
        const auto size = static_cast<std::size_t>(field->siz);
        if (field->start < 0 || field->siz < 0 ||
            static_cast<std::size_t>(field->start) + size > static_cast<std::size_t>(m_mdb->fmt->pg_size))
            throw DamagedRow{};
        const unsigned char *p = m_mdb->pg_buf + field->start;
        auto need = [size](std::size_t width) {
            if (size < width)
                throw DamagedRow{};
        };
        switch (c.col_type) {
        case MDB_BYTE:
            need(1);
            putInteger(p[0]);
            return;
        case MDB_INT:
            need(2);
            putInteger(static_cast<std::int16_t>(p[0] | p[1] << 8));
            return;
        case MDB_LONGINT:
        case MDB_COMPLEX:
            need(4);
            putInteger(static_cast<std::int32_t>(le32(p)));
            return;
        case MDB_MONEY:
            need(8);
            putReal(static_cast<double>(static_cast<std::int64_t>(le64(p))) / 10000.0);
            return;
        case MDB_FLOAT:
            need(4);
            putReal(singleToDouble(leFloat(p)));
            return;
        case MDB_DOUBLE:
            need(8);
            putReal(leDouble(p));
            return;
        case MDB_DATETIME: {
            need(8);
            const double days = leDouble(p);
            char date[DateTextSize];
            if (jetDateText(days, date))
                putBytes(ValueTag::Text, std::string_view(date, DateTextSize));
            else
                putReal(days);
            return;
        }
        case MDB_NUMERIC:
            need(17);
            putReal(numericValue(p, c.col_scale));
            return;
        case MDB_REPID: {
            need(16);
            char guid[GuidTextSize];
            guidText(p, guid);
            putBytes(ValueTag::Text, std::string_view(guid, GuidTextSize));
            return;
        }
        case MDB_TEXT:
            putText(p, size);
            return;
        case MDB_MEMO: {
            const std::string raw = longValue(p, size);
            putText(reinterpret_cast<const unsigned char *>(raw.data()), raw.size());
            return;
        }
        case MDB_OLE:
            putBytes(ValueTag::Blob, longValue(p, size));
            return;
        default:
            putBytes(ValueTag::Blob, std::string_view(reinterpret_cast<const char *>(p), size));
            return;
        }
    }

    // A Decimal: a sign byte, then a 128-bit magnitude stored as four
    // little-endian 32-bit words, the most significant first.
    static double numericValue(const unsigned char *p, int scale)
    {
        unsigned __int128 magnitude = 0;
        for (int word = 0; word < 4; ++word)
            magnitude = magnitude << 32 | le32(p + 1 + 4 * word);
        const double value = static_cast<double>(magnitude) / std::pow(10.0, scale);
        return (p[0] & 0x80) ? -value : value;
    }

    // A Memo or OLE value whole: inline in the row, on one long-value page,
    // or in a chain of them. libmdb would cut it at its bind size.
    std::string longValue(const unsigned char *p, std::size_t size)
    {
        if (size == 0)
            return {};
        if (size < LongValueHeaderSize)
            throw DamagedRow{};
        const std::uint32_t header = le32(p);
        const std::size_t length = header & 0x3FFFFFFF;
        if (header & 0x80000000)
            return std::string(reinterpret_cast<const char *>(p) + LongValueHeaderSize,
                               size - LongValueHeaderSize);

        std::string value;
        int pageRow = static_cast<int>(le32(p + 4));
        if (header & 0x40000000) {
            const auto [data, dataSize] = longValuePart(pageRow);
            if (dataSize < length)
                throw DamagedRow{};
            value.assign(data, length);
            return value;
        }
        if ((header & 0xC0000000) != 0)
            throw DamagedRow{};
        value.reserve(length);
        while (value.size() < length) {
            if (pageRow == 0)
                throw DamagedRow{};
            const auto [data, dataSize] = longValuePart(pageRow);
            if (dataSize < 4)
                throw DamagedRow{};
            pageRow = static_cast<int>(le32(reinterpret_cast<const unsigned char *>(data)));
            value.append(data + 4, std::min(dataSize - 4, length - value.size()));
            if (dataSize == 4)
                throw DamagedRow{};
        }
        return value;
    }

    std::pair<const char *, std::size_t> longValuePart(int pageRow)
    {
        void *page = nullptr;
        int offset = 0;
        std::size_t size = 0;
        if ((pageRow >> 8) == 0 || mdb_find_pg_row(m_mdb, pageRow, &page, &offset, &size) != 0)
            throw DamagedRow{};
        if (offset < 0 ||
            static_cast<std::size_t>(offset) + size > static_cast<std::size_t>(m_mdb->fmt->pg_size))
            throw DamagedRow{};
        return {static_cast<const char *>(page) + offset, size};
    }

    MdbHandle *m_mdb;
    MdbTableDef *m_table;
    FrameWriter &m_out;
    std::vector<MdbField> m_fields;
    std::vector<const MdbField *> m_byColumn;
    bool m_jet3;
};

MdbCatalogEntry *findTable(MdbHandle *mdb, const char *tableName)
{
    for (unsigned i = 0; i < mdb->num_catalog; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type == MDB_TABLE && g_ascii_strcasecmp(entry->object_name, tableName) == 0)
            return entry;
    }
    return nullptr;
}

// libmdb reads the catalog without checking that all of its rows were there,
// and a catalog cut short would make the table look missing rather than damaged.
std::optional<FailureKind> checkCatalog(MdbHandle *mdb)
{
    MdbCatalogEntry catalog;
    std::memset(&catalog, 0, sizeof catalog);
    catalog.mdb = mdb;
    catalog.object_type = MDB_TABLE;
    catalog.table_pg = CatalogTablePage;
    std::snprintf(catalog.object_name, sizeof catalog.object_name, "%s", "MSysObjects");
    MdbTableDef *table = mdb_read_table(&catalog);
    if (!table || !mdb_read_columns(table))
        return FailureKind::NotDatabase;
    mdb_rewind_table(table);
    unsigned rows = 0;
    while (mdb_fetch_row(table)) {
        if (++rows > table->num_rows)
            return FailureKind::CatalogDamaged;
    }
    if (rows != table->num_rows)
        return FailureKind::CatalogDamaged;
    return std::nullopt;
}

} // namespace

void streamTable(const char *path, const char *tableName, FrameWriter &out)
{
    out.writeMagic();
    MdbHandle *mdb = mdb_open(path, MDB_NOFLAGS);
    if (!mdb) {
        writeFailure(out, FailureKind::NotDatabase, 0, 0);
        return;
    }
    if (const auto failure = checkCatalog(mdb)) {
        writeFailure(out, *failure, 0, 0);
        return;
    }
    if (!mdb_read_catalog(mdb, MDB_TABLE)) {
        writeFailure(out, FailureKind::NotDatabase, 0, 0);
        return;
    }
    MdbCatalogEntry *entry = findTable(mdb, tableName);
    if (!entry) {
        writeFailure(out, FailureKind::TableNotFound, 0, 0);
        return;
    }
    MdbTableDef *table = mdb_read_table(entry);
    if (!table || !mdb_read_columns(table)) {
        writeFailure(out, FailureKind::Damaged, 0, 0);
        return;
    }
    TableStreamer(mdb, table, out).run();
    // The process ends next; libmdb's structures are left to the kernel.
}

} // namespace reader
