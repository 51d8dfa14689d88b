#pragma once

#include "loadedtable.h"
#include "readerprotocol.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace jobdb {

// The reader's stream could not be understood: cut short, garbled, or not
// in the order the protocol sets.
struct StreamError
{
    QString reason;
};

// Takes the reader's stream as it arrives and loads its rows into a table.
class StreamLoader
{
public:
    StreamLoader(LoadedTable &table, QString tableName, std::uint64_t maxFrameBytes);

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
    std::uint32_t rowsLoaded() const { return m_rows; }

private:
    std::size_t bytesWanted(const char *data, std::size_t size) const;
    std::size_t handleWhole(const char *data, std::size_t size);
    void handleFrame(protocol::FrameType type, const char *payload, std::uint32_t size);
    void handleHeader(const char *payload, std::uint32_t size);
    void handleRows(const char *payload, std::uint32_t size);

    LoadedTable &m_table;
    QString m_tableName;
    std::uint64_t m_maxFrameBytes;
    std::vector<char> m_pending; // the start of a frame that the next read completes
    bool m_magicSeen = false;
    bool m_headerSeen = false;
    bool m_ended = false;
    std::size_t m_columnCount = 0;
    std::uint32_t m_storedRows = 0;
    std::uint32_t m_rows = 0;
    std::optional<Failure> m_failure;
};

} // namespace jobdb
