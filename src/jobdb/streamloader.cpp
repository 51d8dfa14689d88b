/*
 * Checks and decodes the reader's byte stream, in whatever pieces it arrives, and passes its
 * contents to a StreamSink. consume cuts the bytes into the magic and whole frames, handleFrame
 * picks the handler by type, and a breach of the protocol throws StreamError. The flags and
 * counters kept between frames enforce the order: the magic, one header, the data, then one
 * closing frame. The caller feeds each piece to consume and calls finish once after the last.
 * Pointers given to the sink lead into the current piece or m_pending, so they hold only during
 * the call.
 */
#include "jobdb/streamloader.h"

#include <algorithm>
#include <cstring>

namespace jobdb {

namespace {

using protocol::FrameType;
using protocol::ValueTag;

// Reads the little-endian fields of one frame; any read past its end is a
// garbled stream.
class FrameCursor
{
public:
    // Owns nothing: the frame's bytes must outlive the cursor.
    FrameCursor(const char *data, std::uint32_t size) : m_data(data), m_left(size) {}

    std::uint8_t u8() { return static_cast<std::uint8_t>(*take(1)); }
    std::uint16_t u16() { return static_cast<std::uint16_t>(little(2)); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(little(4)); }
    std::uint64_t u64() { return little(8); }
    const char *bytes(std::uint32_t count) { return take(count); }
    bool atEnd() const { return m_left == 0; }
    std::size_t left() const { return m_left; }

private:
    // Every read goes through here. The check comes before the move, so the cursor does not pass
    // the end and a failed read consumes nothing.
    const char *take(std::size_t count)
    {
        if (count > m_left)
            throw StreamError{QStringLiteral("a frame ends inside a value")};
        const char *at = m_data;
        m_data += count;
        m_left -= count;
        return at;
    }

    std::uint64_t little(int width)
    {
        // The bytes are read as unsigned, or one of 0x80 and above would be sign-extended over the
        // rest. The bytes 34 12 (hex) give 0x12 first, then 0x1234.
        const auto *p = reinterpret_cast<const unsigned char *>(take(width));
        std::uint64_t value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = value << 8 | p[i];
        return value;
    }

    const char *m_data;
    std::size_t m_left;
};

} // namespace

// With `exactRows` set, the End frame must report exactly that many rows; otherwise at least the
// stored count.
StreamLoader::StreamLoader(StreamSink &sink, std::uint64_t maxFrameBytes,
                           std::optional<std::uint32_t> exactRows)
    : m_sink(sink), m_maxFrameBytes(maxFrameBytes), m_exactRows(exactRows)
{
}

// Whole frames are handled where they arrived; only a frame cut by the end of
// a read is copied, and only until it is whole.
void StreamLoader::consume(const char *data, std::size_t size)
{
    while (size > 0) {
        if (m_ended)
            throw StreamError{QStringLiteral("the reader wrote past the end of its output")};
        if (m_pending.empty()) {
            const std::size_t used = handleWhole(data, size);
            data += used;
            size -= used;
            if (size == 0)
                break;
        }
        // A frame cut after 3 bytes first wants the 5 of its header, so 2 are taken. If the header
        // announces 100 bytes of payload, the next round wants 105 and takes the other 100. With
        // nothing pending yet, no byte is looked at.
        const std::size_t wanted = bytesWanted(m_pending.data(), m_pending.size());
        const std::size_t take = std::min(wanted - m_pending.size(), size);
        m_pending.insert(m_pending.end(), data, data + take);
        data += take;
        size -= take;
        // Asked again because a header that has just become whole raises the number wanted. A
        // frame without payload is complete at this point.
        if (m_pending.size() == bytesWanted(m_pending.data(), m_pending.size())) {
            handleWhole(m_pending.data(), m_pending.size());
            m_pending.clear();
        }
    }
}

// How many bytes the magic or the frame that starts at `data` takes, as far as
// its first `size` bytes tell: the frame header first, then the whole frame.
std::size_t StreamLoader::bytesWanted(const char *data, std::size_t size) const
{
    if (!m_magicSeen)
        return sizeof protocol::Magic;
    if (size < protocol::FrameHeaderSize)
        return protocol::FrameHeaderSize;
    FrameCursor head(data, protocol::FrameHeaderSize);
    head.u8();
    const std::uint32_t length = head.u32();
    // Checked as soon as the header is whole, before any of the payload is collected in m_pending.
    if (length > m_maxFrameBytes)
        throw StreamError{QStringLiteral("the reader announced an impossibly large frame")};
    return protocol::FrameHeaderSize + length;
}

// Handles the magic and the whole frames at the start of `data`; returns how
// many bytes they took.
std::size_t StreamLoader::handleWhole(const char *data, std::size_t size)
{
    std::size_t used = 0;
    while (used < size) {
        // Catches bytes behind the closing frame in the same piece; the check in consume catches
        // those in a later one.
        if (m_ended)
            throw StreamError{QStringLiteral("the reader wrote past the end of its output")};
        const std::size_t wanted = bytesWanted(data + used, size - used);
        // The cut frame stays unused, and consume moves it to m_pending.
        if (size - used < wanted)
            break;
        if (!m_magicSeen) {
            if (std::memcmp(data + used, protocol::Magic, sizeof protocol::Magic) != 0)
                throw StreamError{QStringLiteral("the reader's output does not start as expected")};
            m_magicSeen = true;
        } else {
            handleFrame(static_cast<FrameType>(data[used]), data + used + protocol::FrameHeaderSize,
                        std::uint32_t(wanted - protocol::FrameHeaderSize));
        }
        used += wanted;
    }
    return used;
}

// Called when the output is at its end. A Failure frame also counts as a proper end, so passing
// here does not mean that the table was read: m_failure tells.
void StreamLoader::finish() const
{
    if (!m_ended || !m_pending.empty())
        throw StreamError{QStringLiteral("the reader's output ended early")};
}

void StreamLoader::handleFrame(FrameType type, const char *payload, std::uint32_t size)
{
    FrameCursor cursor(payload, size);
    switch (type) {
    case FrameType::Header:
        if (m_headerSeen)
            throw StreamError{QStringLiteral("the reader described the table twice")};
        handleHeader(payload, size);
        return;
    case FrameType::Rows:
        if (!m_headerSeen)
            throw StreamError{QStringLiteral("the reader sent rows before the columns")};
        handleRows(payload, size);
        return;
    case FrameType::Keys:
        if (!m_headerSeen)
            throw StreamError{QStringLiteral("the reader sent rows before the columns")};
        handleKeys(payload, size);
        return;
    case FrameType::Texts:
        if (!m_headerSeen)
            throw StreamError{QStringLiteral("the reader sent texts before the columns")};
        handleTexts(payload, size);
        return;
    case FrameType::End: {
        const std::uint32_t rows = cursor.u32();
        // With 120 rows stored, 123 are accepted and 119 are not. If exactly 10 were asked for, 10
        // is the one good count, whatever the table stores. The reported number must also equal
        // m_rows, which counts both rows and keys as they arrive.
        const bool complete = m_exactRows ? rows == *m_exactRows : rows >= m_storedRows;
        if (!m_headerSeen || !cursor.atEnd() || rows != m_rows || !complete)
            throw StreamError{QStringLiteral("the reader's row count does not match its rows")};
        m_ended = true;
        return;
    }
    // Needs no header before it, because the reader may fail before it has found the table.
    case FrameType::Failure: {
        const auto kind = static_cast<protocol::FailureKind>(cursor.u8());
        const std::uint32_t rowsRead = cursor.u32();
        const std::uint32_t storedRows = cursor.u32();
        const std::uint16_t reasonLength = cursor.u16();
        const QString reason = QString::fromUtf8(cursor.bytes(reasonLength), reasonLength);
        const auto number = static_cast<std::uint8_t>(kind);
        // The kind came from a raw byte, so it is checked against the enum's range, 1 to 4, before
        // it is kept. A new kind at the end must move this upper bound.
        if (!cursor.atEnd() || number < static_cast<std::uint8_t>(protocol::FailureKind::NotDatabase) ||
            number > static_cast<std::uint8_t>(protocol::FailureKind::CatalogDamaged))
            throw StreamError{QStringLiteral("the reader reported an unknown failure")};
        m_failure = Failure{kind, rowsRead, storedRows, reason};
        m_ended = true;
        return;
    }
    }
    // Reached when the type byte matches none of the cases.
    throw StreamError{QStringLiteral("the reader sent an unknown frame")};
}

void StreamLoader::handleHeader(const char *payload, std::uint32_t size)
{
    FrameCursor cursor(payload, size);
    cursor.u8(); // the file format, not needed once read
    m_storedRows = cursor.u32();
    const std::uint16_t columnCount = cursor.u16();
    if (columnCount == 0)
        throw StreamError{QStringLiteral("the reader found a table without columns")};
    std::vector<ColumnInfo> columns;
    // handleRows needs this to know where each row ends, as rows carry no length of their own.
    m_columnCount = columnCount;
    for (std::uint16_t i = 0; i < columnCount; ++i) {
        const auto kind = static_cast<protocol::ColumnKind>(cursor.u8());
        // Works because the kinds are numbered without a gap from Integer to Currency.
        if (kind < protocol::ColumnKind::Integer || kind > protocol::ColumnKind::Currency)
            throw StreamError{QStringLiteral("the reader sent an unknown column type")};
        const std::uint16_t nameLength = cursor.u16();
        const QString name = QString::fromUtf8(cursor.bytes(nameLength), nameLength);
        columns.push_back({name, kind});
    }
    if (!cursor.atEnd())
        throw StreamError{QStringLiteral("the reader's table description is too long")};
    // The sink learns the columns before m_headerSeen lets any row, key or text through.
    m_sink.columns(std::move(columns), m_storedRows);
    m_headerSeen = true;
}

void StreamLoader::handleRows(const char *payload, std::uint32_t size)
{
    FrameCursor cursor(payload, size);
    const std::uint32_t count = cursor.u32();
    const char *row = payload + 4;
    // Cannot wrap below zero: u32() above has already thrown if the payload is shorter than 4
    // bytes.
    std::size_t left = size - 4;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t length = RowStore::rowLength(row, left, m_columnCount);
        // Zero can mean nothing else, since the header guarantees at least one column and each
        // value takes at least its tag byte. A count larger than the rows present ends here too,
        // once `left` is 0.
        if (length == 0)
            throw StreamError{QStringLiteral("the reader sent a row that does not read")};
        m_sink.row(row, length);
        row += length;
        left -= length;
        ++m_rows;
    }
    if (left != 0)
        throw StreamError{QStringLiteral("the reader's rows frame is longer than its rows")};
}

void StreamLoader::handleKeys(const char *payload, std::uint32_t size)
{
    FrameCursor cursor(payload, size);
    const std::uint32_t count = cursor.u32();
    for (std::uint32_t i = 0; i < count; ++i) {
        RowLocator at;
        at.page = cursor.u32();
        at.slot = cursor.u16();
        // The start of the value is what the cursor has consumed so far. One key with the text A17
        // makes a payload of 19 bytes; after the count, page and slot 9 are left, so the value
        // starts at 10.
        const char *value = payload + (size - cursor.left());
        // One column, as only the first key's value is sent; the other keys are just bits in
        // `present`.
        const std::size_t length = RowStore::rowLength(value, cursor.left(), 1);
        if (length == 0)
            throw StreamError{QStringLiteral("the reader sent a key that does not read")};
        // Steps the cursor over the value that rowLength measured outside it.
        cursor.bytes(std::uint32_t(length));
        const std::uint8_t present = cursor.u8();
        m_sink.key(at, value, length, present);
        ++m_rows;
    }
    if (!cursor.atEnd())
        throw StreamError{QStringLiteral("the reader's keys frame is longer than its rows")};
}

void StreamLoader::handleTexts(const char *payload, std::uint32_t size)
{
    FrameCursor cursor(payload, size);
    const std::uint32_t count = cursor.u32();
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t length = cursor.u32();
        // m_texts runs on across frames, so the limit of 65536 texts holds for the whole stream.
        if (length > protocol::MaxTextBytes || ++m_texts > protocol::MaxDistinctTexts)
            throw StreamError{QStringLiteral("the reader sent more texts than it may")};
        m_sink.text(std::string_view(cursor.bytes(length), length));
    }
    if (!cursor.atEnd())
        throw StreamError{QStringLiteral("the reader's texts frame is longer than its texts")};
}

// The default for a sink that takes no texts: a Texts frame then counts as a garbled stream.
void StreamSink::text(std::string_view)
{
    throw StreamError{QStringLiteral("the reader sent texts that were not asked for")};
}

} // namespace jobdb
