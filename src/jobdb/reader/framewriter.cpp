/*
 * Collects frames in one growing buffer, integers lowest byte first, and writes them to a file
 * descriptor. beginFrame leaves the length at zero, the put methods append behind it, and endFrame
 * fills it in and flushes. Bytes put ahead of a frame, such as the magic, wait in the buffer for
 * that flush.
 */
#include "jobdb/reader/framewriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace reader {

FrameWriter::FrameWriter(int fd) : m_fd(fd)
{
    grow(2 * jobdb::protocol::RowsFrameTargetBytes);
}

void FrameWriter::grow(std::size_t count)
{
    // At least doubles, or more when a single value needs it. The old buffer is freed, so a
    // position kept across puts must be an offset, not a pointer.
    const std::size_t capacity = std::max(2 * m_capacity, m_size + count);
    std::unique_ptr<char[]> data(new char[capacity]);
    if (m_size > 0)
        std::memcpy(data.get(), m_data.get(), m_size);
    m_data = std::move(data);
    m_capacity = capacity;
}

void FrameWriter::writeMagic()
{
    putBytes(std::string_view(jobdb::protocol::Magic, sizeof jobdb::protocol::Magic));
}

void FrameWriter::beginFrame(jobdb::protocol::FrameType type)
{
    m_frameStart = m_size;
    putU8(static_cast<std::uint8_t>(type));
    putU32(0);
}

void FrameWriter::endFrame()
{
    const auto payload = static_cast<std::uint32_t>(frameSize() - jobdb::protocol::FrameHeaderSize);
    // The length follows the one-byte type, hence offset 1, and leaves out the header itself.
    patchU32(1, payload);
    flush();
}

void FrameWriter::putU16(std::uint16_t value)
{
    char *at = room(2);
    at[0] = static_cast<char>(value);
    at[1] = static_cast<char>(value >> 8);
    m_size += 2;
}

void FrameWriter::putU32(std::uint32_t value)
{
    char *at = room(4);
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<char>(value >> (8 * i));
    m_size += 4;
}

void FrameWriter::putI64(std::int64_t value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    char *at = room(8);
    for (int i = 0; i < 8; ++i)
        at[i] = static_cast<char>(bits >> (8 * i));
    m_size += 8;
}

void FrameWriter::putF64(double value)
{
    std::int64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    putI64(bits);
}

void FrameWriter::putBytes(std::string_view bytes)
{
    char *at = room(bytes.size());
    if (!bytes.empty())
        std::memcpy(at, bytes.data(), bytes.size());
    m_size += bytes.size();
}

void FrameWriter::patchU32(std::size_t offset, std::uint32_t value)
{
    char *at = m_data.get() + m_frameStart + offset;
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<char>(value >> (8 * i));
}

void FrameWriter::flush()
{
    const char *data = m_data.get();
    std::size_t left = m_size;
    // With 100 bytes still allowed and 250 waiting, 100 go out and the process ends in mid-frame.
    // The initial limit is the largest size_t, in effect no limit.
    const bool cut = left >= m_cutAfter;
    left = cut ? m_cutAfter : left;
    m_cutAfter -= left;
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, left);
        // An interrupted write is repeated; a partial one continues behind the bytes already
        // taken.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            _exit(3);
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (cut)
        _exit(0);
    m_size = 0;
    m_frameStart = 0;
}

} // namespace reader
