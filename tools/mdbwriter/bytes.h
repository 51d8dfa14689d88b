/*
 * Stores integers low byte first by shifting, so the bytes are the same whatever the byte order of
 * the machine. The put functions overwrite bytes in place and need that much room at the pointer,
 * while the append functions grow a vector.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Little-endian numbers in the pages the writer builds.
namespace jetwriter::detail {

inline void put16(std::uint8_t *at, std::uint16_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

inline void put32(std::uint8_t *at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void put64(std::uint8_t *at, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A number whose width the format decides (1 or 2 bytes in rows and names).
inline void putSized(std::uint8_t *at, std::uint32_t value, std::size_t size)
{
    // Higher bytes are dropped, so the value must fit: 0x1234 with size 1 stores 0x34. The size
    // may be 4 at most, the width of the value.
    for (std::size_t i = 0; i < size; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline std::uint16_t get16(const std::uint8_t *at)
{
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

inline void append16(std::vector<std::uint8_t> &out, std::uint16_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void appendSized(std::vector<std::uint8_t> &out, std::uint32_t value, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace jetwriter::detail
