#pragma once

#include "mdbwriter/layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

// The file being written, page by page, and the rows on its data pages.
namespace jetwriter::detail {

constexpr std::size_t MaxRowsPerPage = 255;

// The file is built in memory. Page pointers must not be held across
// allocatePage(), which may move the buffer.
class PageFile
{
public:
    explicit PageFile(const Layout &fileLayout) : layout(fileLayout) {}

    std::uint32_t allocatePage()
    {
        const auto number = pageCount();
        if (number >= layout.maxBitmapPages() * layout.bitmapPagePages())
            throw std::runtime_error("the database would exceed the largest file this writer can map");
        bytes.resize(bytes.size() + layout.pageSize, 0);
        return number;
    }
    std::uint32_t pageCount() const { return static_cast<std::uint32_t>(bytes.size() / layout.pageSize); }
    std::uint8_t *page(std::uint32_t number) { return bytes.data() + std::size_t(number) * layout.pageSize; }
    const std::vector<std::uint8_t> &data() const { return bytes; }

    const Layout &layout;

private:
    std::vector<std::uint8_t> bytes;
};

// Data pages (and LVAL pages, whose owner is the word "LVAL") keep row offsets
// after the header and the rows themselves from the end of the page down.
void startDataPage(PageFile &file, std::uint32_t number, const std::array<std::uint8_t, 4> &owner);

std::array<std::uint8_t, 4> ownerBytes(std::uint32_t tablePage);

constexpr std::array<std::uint8_t, 4> LongValueOwner = {'L', 'V', 'A', 'L'};

std::size_t rowsOnPage(PageFile &file, std::uint32_t number);

// Returns the row number, or -1 when the row does not fit.
int addRow(PageFile &file, std::uint32_t number, const std::uint8_t *row, std::size_t size);

void flagSlot(PageFile &file, std::uint32_t page, int slot, std::uint16_t flags);

std::uint8_t *slotData(PageFile &file, std::uint32_t page, int slot);

// How rows point to rows: the page number above the row number's byte.
std::uint32_t rowPointer(std::uint32_t page, int row);

} // namespace jetwriter::detail
