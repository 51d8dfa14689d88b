#pragma once

#include "jobdb/readerprotocol.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace reader {

// Builds the frames of the reader stream in memory and writes them to a file
// descriptor. A failed write ends the process: the program is gone or has given up.
class FrameWriter
{
public:
    explicit FrameWriter(int fd);

    void writeMagic();
    void beginFrame(jobdb::protocol::FrameType type);
    void endFrame();
    // Drops the frame begun last, for a row that could not be read whole.
    void discardFrame() { m_size = m_frameStart; }
    std::size_t frameSize() const { return m_size - m_frameStart; }

    void putU8(std::uint8_t value)
    {
        *room(1) = static_cast<char>(value);
        ++m_size;
    }
    void putU16(std::uint16_t value);
    void putU32(std::uint32_t value);
    void putI64(std::int64_t value);
    void putF64(double value);
    void putBytes(std::string_view bytes);

    // A Text or Blob value of at most `capacity` bytes, which `write` puts at
    // the pointer it is given, returning the end of what it wrote.
    template <typename Write> void putValue(jobdb::protocol::ValueTag tag, std::size_t capacity, Write write)
    {
        putU8(static_cast<std::uint8_t>(tag));
        const std::size_t lengthAt = m_size - m_frameStart;
        putU32(0);
        char *start = room(capacity);
        const char *end = write(start);
        const auto length = static_cast<std::size_t>(end - start);
        m_size += length;
        patchU32(lengthAt, static_cast<std::uint32_t>(length));
    }

    // Overwrites a u32 written earlier in the current frame at `offset` from its start.
    void patchU32(std::size_t offset, std::uint32_t value);

    void flush();

    // For the test reader's faults: end the process cleanly once this many
    // bytes are out.
    void cutAfter(std::size_t bytes) { m_cutAfter = bytes; }

private:
    // Room for `count` more bytes; returns where they go.
    char *room(std::size_t count)
    {
        if (m_capacity - m_size < count)
            grow(count);
        return m_data.get() + m_size;
    }
    void grow(std::size_t count);

    int m_fd;
    std::unique_ptr<char[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    std::size_t m_frameStart = 0;
    std::size_t m_cutAfter = static_cast<std::size_t>(-1);
};

} // namespace reader
