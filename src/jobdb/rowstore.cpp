/*
 * Packs encoded rows into large blocks and measures a row's encoding before it is read. rowLength
 * has to accept a row first, because append copies its bytes unchecked and readValue follows the
 * lengths in them without a bound.
 */
#include "jobdb/rowstore.h"

#include <algorithm>
#include <cstring>

namespace jobdb {

void RowStore::append(const char *row, std::size_t length)
{
    // A row stays whole within one block: the rest of the old block is left unused, and a row over
    // 1 MiB gets a block of exactly its size.
    if (length > m_blockLeft) {
        const std::size_t size = std::max(length, BlockSize);
        m_blocks.push_back(std::make_unique_for_overwrite<char[]>(size));
        m_free = m_blocks.back().get();
        m_blockLeft = size;
    }
    std::memcpy(m_free, row, length);
    m_starts.push_back(m_free);
    m_free += length;
    m_blockLeft -= length;
}

std::size_t RowStore::rowLength(const char *data, std::size_t size, std::size_t columns)
{
    std::size_t at = 0;
    for (std::size_t column = 0; column < columns; ++column) {
        if (at >= size)
            return 0;
        switch (static_cast<protocol::ValueTag>(data[at++])) {
        case protocol::ValueTag::Null:
            break;
        case protocol::ValueTag::Integer:
        case protocol::ValueTag::Real:
            if (size - at < 8)
                return 0;
            at += 8;
            break;
        case protocol::ValueTag::Text:
        case protocol::ValueTag::Blob: {
            if (size - at < 4)
                return 0;
            const auto length = static_cast<std::size_t>(little(data + at, 4));
            at += 4;
            // Compared by subtraction, so that a huge length cannot wrap the sum at + length and
            // pass.
            if (size - at < length)
                return 0;
            at += length;
            break;
        }
        default:
            return 0;
        }
    }
    return at;
}

} // namespace jobdb
