#pragma once

#include "jobdb/readerprotocol.h"
#include "jobdb/rowstore.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace jobdb {

// The reader's stream could not be understood: cut short, garbled, or not
// in the order the protocol sets.
struct StreamError
{
    QString reason;
};

// Where a row's data lies in the file, as the reader found it.
struct RowLocator
{
    std::uint32_t page = 0;
    std::uint16_t slot = 0;
};

// What the stream is handed to, frame by frame.
class StreamSink
{
public:
    virtual ~StreamSink() = default;
    // The table's columns, and how many rows it says it holds.
    virtual void columns(std::vector<ColumnInfo> columns, std::uint32_t storedRows) = 0;
    // One row in the reader's encoding, whose length RowStore::rowLength gave.
    virtual void row(const char *data, std::size_t length) = 0;
    // One row of a keys scan: the first key column's value (its encoded bytes)
    // and the bits of the others that hold a value.
    virtual void key(RowLocator at, const char *value, std::size_t length, std::uint8_t present) = 0;
    // One distinct text of a keys scan's text columns (UTF-8).
    virtual void text(std::string_view bytes);
};

// Takes the reader's stream as it arrives and hands its frames to a sink.
class StreamLoader
{
public:
    // `exactRows`: the rows asked for, which must all come; without it at
    // least the table's stored count must.
    StreamLoader(StreamSink &sink, std::uint64_t maxFrameBytes, std::optional<std::uint32_t> exactRows = {});

    void consume(const char *data, std::size_t size); // StreamError
    // After the reader ended: StreamError unless the stream was whole.
    void finish() const;

    struct Failure
    {
        protocol::FailureKind kind;
        std::uint32_t rowsRead;
        std::uint32_t storedRows;
        QString reason; // in words, may be empty
    };
    // What the reader reported instead of an End frame, if anything.
    const std::optional<Failure> &failure() const { return m_failure; }

private:
    std::size_t bytesWanted(const char *data, std::size_t size) const;
    std::size_t handleWhole(const char *data, std::size_t size);
    void handleFrame(protocol::FrameType type, const char *payload, std::uint32_t size);
    void handleHeader(const char *payload, std::uint32_t size);
    void handleRows(const char *payload, std::uint32_t size);
    void handleKeys(const char *payload, std::uint32_t size);
    void handleTexts(const char *payload, std::uint32_t size);

    StreamSink &m_sink;
    std::uint64_t m_maxFrameBytes;
    std::optional<std::uint32_t> m_exactRows;
    std::vector<char> m_pending; // the start of a frame that the next read completes
    bool m_magicSeen = false;
    bool m_headerSeen = false;
    bool m_ended = false;
    std::size_t m_columnCount = 0;
    std::uint32_t m_storedRows = 0;
    std::uint32_t m_rows = 0;
    std::uint32_t m_texts = 0;
    std::optional<Failure> m_failure;
};

} // namespace jobdb
