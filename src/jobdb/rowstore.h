#pragma once

#include "jobdb/readerprotocol.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace jobdb {

struct ColumnInfo
{
    QString name;
    protocol::ColumnKind kind;
};

// One value of a stored row, in the reader's encoding.
struct StoredValue
{
    protocol::ValueTag tag = protocol::ValueTag::Null;
    std::uint64_t bits = 0; // Integer and Real
    std::string_view bytes; // Text and Blob
};

// The rows of a table as the reader sent them, one after another, each value
// its tag and payload: compact, and read back only for the rows a query needs.
class RowStore
{
public:
    // The length of the row at the start of `data`, or 0 when its values are
    // malformed or run past `size`.
    static std::size_t rowLength(const char *data, std::size_t size, std::size_t columns);

    void append(const char *row, std::size_t length);
    void shrink() { m_starts.shrink_to_fit(); }

    std::size_t size() const { return m_starts.size(); }

    // Calls `onValue(column, value)` for each value of row `row`.
    template <typename OnValue> void forEachValue(std::size_t row, OnValue onValue) const
    {
        const char *p = m_starts[row];
        for (std::size_t column = 0; column < m_columnCount; ++column)
            p = readValue(p, column, onValue);
    }

    // The same for `columns` values at `data`, which rowLength has checked.
    template <typename OnValue>
    static void forEachValue(const char *data, std::size_t columns, OnValue onValue)
    {
        for (std::size_t column = 0; column < columns; ++column)
            data = readValue(data, column, onValue);
    }

    void setColumnCount(std::size_t columns) { m_columnCount = columns; }

private:
    template <typename OnValue>
    static const char *readValue(const char *p, std::size_t column, OnValue &onValue)
    {
        StoredValue value;
        value.tag = static_cast<protocol::ValueTag>(*p++);
        switch (value.tag) {
        case protocol::ValueTag::Integer:
        case protocol::ValueTag::Real:
            value.bits = little(p, 8);
            p += 8;
            break;
        case protocol::ValueTag::Text:
        case protocol::ValueTag::Blob: {
            const auto length = static_cast<std::size_t>(little(p, 4));
            value.bytes = std::string_view(p + 4, length);
            p += 4 + length;
            break;
        }
        case protocol::ValueTag::Null:
            break;
        }
        onValue(column, value);
        return p;
    }

    static std::uint64_t little(const char *p, int width)
    {
        std::uint64_t value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = value << 8 | static_cast<unsigned char>(p[i]);
        return value;
    }

    // Blocks that never move once filled: growing one buffer would copy every
    // row again and again.
    static constexpr std::size_t BlockSize = 1 << 20;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    char *m_free = nullptr;
    std::size_t m_blockLeft = 0;
    std::vector<const char *> m_starts;
    std::size_t m_columnCount = 0;
};

} // namespace jobdb
