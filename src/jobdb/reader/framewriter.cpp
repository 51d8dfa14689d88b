#include "framewriter.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace reader {

FrameWriter::FrameWriter(int fd) : m_fd(fd)
{
    m_buffer.reserve(2 * jobdb::protocol::RowsFrameTargetBytes);
}

void FrameWriter::writeMagic()
{
    m_buffer.insert(m_buffer.end(), std::begin(jobdb::protocol::Magic), std::end(jobdb::protocol::Magic));
}

void FrameWriter::beginFrame(jobdb::protocol::FrameType type)
{
    m_frameStart = m_buffer.size();
    putU8(static_cast<std::uint8_t>(type));
    putU32(0);
}

void FrameWriter::endFrame()
{
    const auto payload = static_cast<std::uint32_t>(m_buffer.size() - m_frameStart -
                                                    jobdb::protocol::FrameHeaderSize);
    patchU32(1, payload);
    flush();
    m_frameStart = 0;
}

void FrameWriter::putU16(std::uint16_t value)
{
    putU8(static_cast<std::uint8_t>(value));
    putU8(static_cast<std::uint8_t>(value >> 8));
}

void FrameWriter::putU32(std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        putU8(static_cast<std::uint8_t>(value >> shift));
}

void FrameWriter::putI64(std::int64_t value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8)
        putU8(static_cast<std::uint8_t>(bits >> shift));
}

void FrameWriter::putF64(double value)
{
    std::int64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    putI64(bits);
}

void FrameWriter::putBytes(std::string_view bytes)
{
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

void FrameWriter::patchU32(std::size_t offset, std::uint32_t value)
{
    char *at = m_buffer.data() + m_frameStart + offset;
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<char>(value >> (8 * i));
}

void FrameWriter::flush()
{
    const char *data = m_buffer.data();
    std::size_t left = m_buffer.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            _exit(3);
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    m_buffer.clear();
}

} // namespace reader
