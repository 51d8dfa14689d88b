#pragma once

#include "readerprotocol.h"

#include <cstdint>
#include <string_view>
#include <vector>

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
    std::size_t frameSize() const { return m_buffer.size() - m_frameStart; }

    void putU8(std::uint8_t value) { m_buffer.push_back(static_cast<char>(value)); }
    void putU16(std::uint16_t value);
    void putU32(std::uint32_t value);
    void putI64(std::int64_t value);
    void putF64(double value);
    void putBytes(std::string_view bytes);

    // Overwrites a u32 written earlier in the current frame at `offset` from its start.
    void patchU32(std::size_t offset, std::uint32_t value);

    void flush();

private:
    int m_fd;
    std::vector<char> m_buffer;
    std::size_t m_frameStart = 0;
};

} // namespace reader
