/*
 * Stores long values on data pages of their own and hands back the field that points to them. A
 * value that fits one row shares the current page with earlier ones; a longer one becomes a chain
 * with a page for each part. startRow has to be called before a row's values are stored, as chains
 * are recorded under that row.
 */
#include "mdbwriter/longvalues.h"

#include "mdbwriter/bytes.h"

#include <algorithm>

namespace jetwriter::detail {

std::array<std::uint8_t, 12> LongValueStore::store(const std::vector<std::uint8_t> &value)
{
    std::array<std::uint8_t, 12> field{};
    const std::size_t maxRowSize = file.layout.maxRowSize();
    if (value.size() <= maxRowSize) {
        // Page 0 is the header, so 0 can mean that no page has been started yet.
        int row = currentPage ? addRow(file, currentPage, value.data(), value.size()) : -1;
        if (row < 0) {
            currentPage = file.allocatePage();
            startDataPage(file, currentPage, LongValueOwner);
            row = addRow(file, currentPage, value.data(), value.size());
        }
        put32(field.data(), static_cast<std::uint32_t>(value.size()) | 0x40000000u);
        put32(field.data() + 4, rowPointer(currentPage, row));
        return field;
    }
    // Each part gives 4 bytes to the next pointer. With 4096-byte pages a row holds 4080 bytes and
    // a part 4076, so 10000 bytes make three parts of 4076, 4076 and 1848.
    const std::size_t chunkSize = maxRowSize - 4;
    const std::size_t chunks = (value.size() + chunkSize - 1) / chunkSize;
    std::vector<std::uint32_t> pages(chunks);
    // All pages are allocated before any part is written, because each part names the page of the
    // next.
    for (auto &page : pages) {
        page = file.allocatePage();
        startDataPage(file, page, LongValueOwner);
    }
    std::vector<std::uint8_t> row;
    for (std::size_t i = 0; i < chunks; ++i) {
        const std::size_t begin = i * chunkSize;
        const std::size_t end = std::min(value.size(), begin + chunkSize);
        // The last part keeps these zeros as its pointer, which ends the chain.
        row.assign(4, 0);
        if (i + 1 < chunks)
            put32(row.data(), rowPointer(pages[i + 1], 0));
        row.insert(row.end(), value.begin() + begin, value.begin() + end);
        addRow(file, pages[i], row.data(), row.size());
    }
    put32(field.data(), static_cast<std::uint32_t>(value.size()));
    put32(field.data() + 4, rowPointer(pages.front(), 0));
    // Where each part went, for @chain-next: the first chain of a row only.
    if (chains.find(currentRow) == chains.end()) {
        std::vector<std::uint32_t> &parts = chains[currentRow];
        for (const std::uint32_t page : pages)
            parts.push_back(rowPointer(page, 0));
    }
    return field;
}

} // namespace jetwriter::detail
