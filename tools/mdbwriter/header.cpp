/*
 * Fills the header page from the layout of the file's format. The signature and version bytes go
 * in as plain bytes, while the code page and sort order are first gathered in a zeroed block,
 * which is then combined with an RC4 key stream on its way into the page.
 */
#include "mdbwriter/header.h"

#include "mdbwriter/bytes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace jetwriter::detail {

namespace {

constexpr std::size_t MaskedBlockAt = 0x18;
constexpr std::size_t CodePageAt = 0x3C;
constexpr std::size_t MaxMaskedSize = 128;
// Naming two layouts is enough: the ACE ones are copied from Jet4Layout and keep its maskedSize.
static_assert(Jet3Layout.header.maskedSize <= MaxMaskedSize && Jet4Layout.header.maskedSize <= MaxMaskedSize);

} // namespace

// The header's block from 0x18 (126 bytes in Jet 3, 128 later) is masked with
// RC4 under a fixed key.
void writeHeader(PageFile &file)
{
    const Layout &layout = file.layout;
    const HeaderLayout &header = layout.header;
    std::uint8_t *page = file.page(0);
    page[1] = 0x01;
    std::copy(header.signature.begin(), header.signature.end(), page + 4);
    page[0x14] = header.version;
    page[0x15] = header.versionExtra;
    std::array<std::uint8_t, MaxMaskedSize> block{};
    // The block starts at 0x18 of the page, so file offsets are reduced by that: 0x3C becomes
    // 0x24.
    put16(block.data() + (CodePageAt - MaskedBlockAt), CodePage1252);
    put16(block.data() + (header.sortOrderAt - MaskedBlockAt), SortOrderGeneral);
    if (header.sortVersionAt)
        block[*header.sortVersionAt - MaskedBlockAt] = layout.sortOrderVersion;

    std::array<std::uint8_t, 256> state;
    static constexpr std::array<std::uint8_t, 4> key = {0xC7, 0xDA, 0x39, 0x6B};
    for (int i = 0; i < 256; ++i)
        state[i] = static_cast<std::uint8_t>(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + state[i] + key[i % key.size()]) & 0xFF;
        std::swap(state[i], state[j]);
    }
    // The key stream starts at the block's first byte and covers maskedSize bytes, so block bytes
    // left at zero come out as the bare key stream.
    for (std::size_t n = 0, i = 0, j = 0; n < header.maskedSize; ++n) {
        i = (i + 1) & 0xFF;
        j = (j + state[i]) & 0xFF;
        std::swap(state[i], state[j]);
        page[MaskedBlockAt + n] = block[n] ^ state[(state[i] + state[j]) & 0xFF];
    }
}

} // namespace jetwriter::detail
