/*
 * Lays rows out on data pages held in a PageFile buffer. A page is allocated zeroed, startDataPage
 * gives it its header, and addRow then fills it, with two-byte slot words growing up after the
 * header and row bytes growing down from the end. A slot word holds a 13-bit offset with flag bits
 * above it, so flagSlot can mark a row without moving its bytes.
 */
#include "mdbwriter/pagefile.h"

#include "mdbwriter/bytes.h"

#include <algorithm>

namespace jetwriter::detail {

namespace {

std::uint8_t *slotWord(PageFile &file, std::uint32_t page, int slot)
{
    return file.page(page) + file.layout.dataHeaderSize() + 2 * static_cast<std::size_t>(slot);
}

} // namespace

void startDataPage(PageFile &file, std::uint32_t number, const std::array<std::uint8_t, 4> &owner)
{
    std::uint8_t *page = file.page(number);
    page[0] = 0x01;
    page[1] = 0x01;
    put16(page + 2, static_cast<std::uint16_t>(file.layout.pageSize - file.layout.dataHeaderSize()));
    std::copy(owner.begin(), owner.end(), page + 4);
}

std::array<std::uint8_t, 4> ownerBytes(std::uint32_t tablePage)
{
    std::array<std::uint8_t, 4> owner{};
    put32(owner.data(), tablePage);
    return owner;
}

std::size_t rowsOnPage(PageFile &file, std::uint32_t number)
{
    return get16(file.page(number) + file.layout.rowCountAt);
}

int addRow(PageFile &file, std::uint32_t number, const std::uint8_t *row, std::size_t size)
{
    const Layout &layout = file.layout;
    std::uint8_t *page = file.page(number);
    const std::size_t count = get16(page + layout.rowCountAt);
    const std::size_t offsets = layout.dataHeaderSize();
    // The last row added lies lowest, so its slot tells where the free space ends; the mask drops
    // flags already set there.
    const std::size_t lowest =
        count == 0 ? layout.pageSize : get16(page + offsets + 2 * (count - 1)) & 0x1FFF;
    // Counts the new row's own slot word: with a 14-byte header and 3 rows, 14 + 2 * 4 = 22.
    const std::size_t headerEnd = offsets + 2 * (count + 1);
    if (count >= MaxRowsPerPage || lowest < size || lowest - size < headerEnd)
        return -1;
    const std::size_t start = lowest - size;
    std::copy(row, row + size, page + start);
    put16(page + offsets + 2 * count, static_cast<std::uint16_t>(start));
    put16(page + layout.rowCountAt, static_cast<std::uint16_t>(count + 1));
    put16(page + 2, static_cast<std::uint16_t>(start - headerEnd));
    return static_cast<int>(count);
}

void flagSlot(PageFile &file, std::uint32_t page, int slot, std::uint16_t flags)
{
    std::uint8_t *word = slotWord(file, page, slot);
    put16(word, static_cast<std::uint16_t>(get16(word) | flags));
}

std::uint8_t *slotData(PageFile &file, std::uint32_t page, int slot)
{
    return file.page(page) + (get16(slotWord(file, page, slot)) & 0x1FFF);
}

std::uint32_t rowPointer(std::uint32_t page, int row)
{
    // Page 5, row 3 gives 0x503; a page above 0xFFFFFF would lose its top bits.
    return (page << 8) | static_cast<std::uint32_t>(row);
}

} // namespace jetwriter::detail
