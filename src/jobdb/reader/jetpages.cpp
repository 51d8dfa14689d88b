/*
 * Turns a table's usage map into page numbers and reads the rows on those pages, following the
 * pointers of moved rows and checking bounds before row bytes are handed out. Pages come through a
 * PageSource, either from a file by way of a window of several pages or from memory. The list from
 * usageMapPages is what walkRows goes through; walkRows gives each row with a RowLocator, which
 * RowFetcher takes to read the row again later. Both give views into page buffers that the next
 * read may overwrite, while pageRow returns a copy.
 */
#include "jobdb/reader/jetpages.h"

#include "jobdb/reader/littleendian.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace reader {

namespace {

constexpr unsigned char DataPageType = 0x01;
constexpr std::size_t OwnerOffset = 4;
constexpr std::uint16_t OffsetMask = 0x1FFF;
constexpr std::uint16_t FlagsMask = 0xC000;
// Both bits together are a state of their own, so the flags are compared as a whole: a test of one
// bit would take a deleted slot for a pointer or for moved data.
constexpr std::uint16_t DeletedFlags = 0xC000;
constexpr std::uint16_t PointerFlag = 0x4000;   // the row moved; the slot holds where to
constexpr std::uint16_t MovedHereFlag = 0x8000; // a moved row's data, reached by its pointer only

std::string pageText(std::uint32_t page)
{
    return "page " + std::to_string(page);
}

// The slots of one data page and the bounds of the rows they hold.
class DataPage
{
public:
    // Keeps pointers to `format` and `bytes` without copying, so both must outlive the object and
    // the views it gives. The count is checked here so that slotWord can read the slot table
    // without a check: on a 4096-byte page with the count at 12, slots start at 14 and at most
    // (4096 - 14) / 2 = 2041 fit.
    DataPage(const JetFormat &format, const unsigned char *bytes, std::uint32_t number)
        : m_format(format), m_bytes(bytes), m_number(number)
    {
        m_slots = le16(bytes + format.rowCountOffset);
        if (format.firstSlotOffset() + 2 * std::size_t(m_slots) > format.pageSize)
            throw Damaged{pageText(number) + " claims " + std::to_string(m_slots) + " rows, more than fit"};
    }

    // The type byte is tested first, as the four bytes at OwnerOffset are taken for an owner on
    // data pages only.
    bool ownedBy(std::uint32_t tableDefinitionPage) const
    {
        return m_bytes[0] == DataPageType && le32(m_bytes + OwnerOffset) == tableDefinitionPage;
    }

    unsigned slots() const { return m_slots; }
    // The caller must keep `slot` below slots(); nothing is checked here. The word still carries
    // its flags, to be split off with FlagsMask and OffsetMask.
    std::uint16_t slotWord(unsigned slot) const
    {
        return le16(m_bytes + m_format.firstSlotOffset() + 2 * slot);
    }

    // A row ends where the row of the slot before it starts, the first at the page's end.
    RowView row(unsigned slot) const
    {
        // Rows fill the page from its end downwards. With a page of 4096 bytes and the slot words
        // 0x0FC0 and 0x4FBC, row 0 is bytes 4032 to 4095 and row 1 the 4 bytes from 4028. The
        // flags of the slot before are masked off too, since a deleted or moved row still marks
        // where the next one ends.
        const std::size_t start = slotWord(slot) & OffsetMask;
        const std::size_t end = slot == 0 ? m_format.pageSize : (slotWord(slot - 1) & OffsetMask);
        const std::size_t tableEnd = m_format.firstSlotOffset() + 2 * std::size_t(m_slots);
        // An offset inside the slot table, an empty row and offsets that do not descend are all
        // refused, which also keeps `end - start` from wrapping round.
        if (start < tableEnd || start >= end || end > m_format.pageSize)
            throw Damaged{rowText(m_number, slot) + " lies outside its page"};
        return RowView{m_bytes + start, end - start};
    }

private:
    const JetFormat &m_format;
    const unsigned char *m_bytes;
    std::uint32_t m_number;
    unsigned m_slots;
};

void readPage(PageSource &pages, std::uint32_t page, unsigned char *buffer, const char *what)
{
    if (!pages.read(page, buffer))
        throw Damaged{std::string(what) + " " + pageText(page) + " lies outside the file"};
}

// Jet 3, Access 97.
constexpr JetFormat Jet3Format{
    .pageSize = 2048,
    .rowCountOffset = 8,
    .columnCountSize = 1,
    .jumpTable = true,
    .text = JetFormat::Text::CodePage,
    .calculatedColumnFlags = std::nullopt,
};

// Jet 4 and ACE: Access 2000 and later.
constexpr JetFormat Jet4Format{
    .pageSize = 4096,
    .rowCountOffset = 12,
    .columnCountSize = 2,
    .jumpTable = false,
    .text = JetFormat::Text::Ucs2,
    .calculatedColumnFlags = JetFormat::DefinitionOffsets{.columnCountAt = 45,
                                                          .realIndexCountAt = 51,
                                                          .firstEntryAt = 63,
                                                          .realIndexEntrySize = 12,
                                                          .columnEntrySize = 25,
                                                          .numberAt = 5,
                                                          .extraFlagsAt = 16},
};

} // namespace

std::string rowText(std::uint32_t page, std::uint32_t slot)
{
    return "row " + std::to_string(slot) + " of " + pageText(page);
}

// Version byte 0 alone selects Jet 3; every other value gets the Jet 4 layout, and none is
// refused. Neither table sets codePage, so it starts at its default of 1252.
JetFormat JetFormat::forVersion(unsigned versionByte)
{
    return versionByte == 0 ? Jet3Format : Jet4Format;
}

FilePages::FilePages(int fd, std::size_t pageSize)
    : m_fd(fd), m_pageSize(pageSize), m_window(PagesPerWindow * pageSize)
{
}

// Serves a page from the window when it can, else refills the window starting at that page. After
// page 10 is read, pages 11 to 41 need no system call if the file reaches that far; a step back to
// page 9 reads a new window.
bool FilePages::read(std::uint32_t page, unsigned char *buffer)
{
    if (page < m_windowStart || page - m_windowStart >= m_windowPages) {
        const off_t start = off_t(page) * off_t(m_pageSize);
        std::size_t done = 0;
        // The buffer is about to be overwritten, so the old window must stop counting first: if
        // the read then fails, no later call may find pages in it.
        m_windowPages = 0;
        while (done < m_window.size()) {
            const ssize_t got =
                ::pread(m_fd, m_window.data() + done, m_window.size() - done, start + off_t(done));
            if (got < 0 && errno == EINTR)
                continue;
            // End of file and a read error both end the loop; the pages that arrived whole before
            // it are still used.
            if (got <= 0)
                break;
            done += std::size_t(got);
        }
        m_windowStart = page;
        // Rounds down, so a page cut short by the end of the file is not counted.
        m_windowPages = done / m_pageSize;
        if (m_windowPages == 0)
            return false;
    }
    std::memcpy(buffer, m_window.data() + (page - m_windowStart) * m_pageSize, m_pageSize);
    return true;
}

std::uint32_t FilePages::pageCount() const
{
    // Moving the file offset does not disturb read(), as pread takes its own position.
    const off_t size = ::lseek(m_fd, 0, SEEK_END);
    return size <= 0 ? 0 : std::uint32_t(std::uint64_t(size) / m_pageSize);
}

bool MemoryPages::read(std::uint32_t page, unsigned char *buffer)
{
    // The product is taken in 64 bits, since a large page number times the page size would wrap in
    // 32 bits and pass the check below.
    const std::uint64_t start = std::uint64_t(page) * m_pageSize;
    if (start + m_pageSize > m_size)
        return false;
    std::memcpy(buffer, m_data + start, m_pageSize);
    return true;
}

std::uint32_t MemoryPages::pageCount() const
{
    return std::uint32_t(m_size / m_pageSize);
}

std::vector<std::uint32_t> usageMapPages(const std::string &map, const JetFormat &format, PageSource &pages)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(map.data());
    const std::uint32_t pageCount = pages.pageCount();
    std::vector<std::uint32_t> result;
    // Adds the page of each set bit, lowest bit first. With firstPage 40, a second byte of 0x05
    // has bits 0 and 2 set and gives pages 48 and 50.
    auto addBits = [&](const unsigned char *bits, std::size_t bitBytes, std::uint64_t firstPage) {
        for (std::size_t i = 0; i < bitBytes; ++i) {
            for (unsigned bit = 0; bit < 8; ++bit) {
                if (!(bits[i] & (1u << bit)))
                    continue;
                const std::uint64_t page = firstPage + i * 8 + bit;
                if (page >= pageCount)
                    throw Damaged{"the table's usage map lists " + pageText(std::uint32_t(page)) +
                                  ", past the end of the file"};
                result.push_back(std::uint32_t(page));
            }
        }
    };
    // Kind 0 holds the bitmap itself: a 4-byte number of the first page covered, then the bits. A
    // map of just 5 bytes marks no page.
    if (map.size() >= 5 && bytes[0] == 0) {
        addBits(bytes + 5, map.size() - 5, le32(bytes + 1));
        return result;
    }
    if (map.size() >= 1 && bytes[0] == 1) {
        // Each entry names a page whose bitmap, after 4 bytes, covers the next
        // (page size - 4) * 8 pages of the file.
        const std::uint64_t pagesPerMapPage = (format.pageSize - 4) * 8;
        std::vector<unsigned char> mapPage(format.pageSize);
        for (std::size_t entry = 0; entry < (map.size() - 1) / 4; ++entry) {
            const std::uint32_t number = le32(bytes + 1 + 4 * entry);
            // An entry of 0 has no bitmap page, so nothing in its range is marked. The range still
            // counts: with 4096-byte pages each entry covers 32736 pages, and entry 1 starts at
            // page 32736 whatever entry 0 holds.
            if (number == 0)
                continue;
            readPage(pages, number, mapPage.data(), "the usage map's");
            addBits(mapPage.data() + 4, format.pageSize - 4, entry * pagesPerMapPage);
        }
        return result;
    }
    throw Damaged{"the table's usage map cannot be read"};
}

std::string pageRow(std::uint32_t pageAndRow, const JetFormat &format, PageSource &pages)
{
    // The low byte is the row and the upper 24 bits the page: 0x00012A03 is row 3 of page 298.
    const std::uint32_t number = pageAndRow >> 8;
    const unsigned slot = pageAndRow & 0xFF;
    std::vector<unsigned char> bytes(format.pageSize);
    if (number == 0)
        throw Damaged{"a long value points to the file's header"};
    readPage(pages, number, bytes.data(), "a long value's");
    if (bytes[0] != DataPageType)
        throw Damaged{"a long value points to " + pageText(number) + ", which holds no rows"};
    const DataPage page(format, bytes.data(), number);
    if (slot >= page.slots())
        throw Damaged{"a long value points to " + rowText(number, slot) + ", which holds " +
                      std::to_string(page.slots())};
    const RowView row = page.row(slot);
    // Copied, because the page buffer ends with this call.
    return std::string(reinterpret_cast<const char *>(row.data), row.size);
}

std::uint64_t walkRows(const JetFormat &format, PageSource &pages, std::uint32_t tableDefinitionPage,
                       const std::vector<std::uint32_t> &dataPages,
                       const std::function<void(const RowView &, RowLocator)> &onRow)
{
    std::vector<unsigned char> pageBytes(format.pageSize);
    // A moved row's target gets a buffer of its own: `page` still reads its slots from pageBytes,
    // which must stay unchanged until the slot loop ends.
    std::vector<unsigned char> targetBytes(format.pageSize);
    std::uint64_t rows = 0;
    for (const std::uint32_t number : dataPages) {
        readPage(pages, number, pageBytes.data(), "the table's");
        // Tested before a DataPage is made, as the constructor would read a row count from a page
        // of another kind and could throw for a page that is merely to be passed over.
        if (pageBytes[0] != DataPageType)
            continue;
        const DataPage page(format, pageBytes.data(), number);
        if (!page.ownedBy(tableDefinitionPage))
            continue;
        for (unsigned slot = 0; slot < page.slots(); ++slot) {
            const std::uint16_t flags = page.slotWord(slot) & FlagsMask;
            if (flags == DeletedFlags || flags == MovedHereFlag)
                continue;
            const RowView row = page.row(slot);
            if (flags != PointerFlag) {
                onRow(row, RowLocator{number, std::uint16_t(slot)});
                ++rows;
                continue;
            }
            const std::string where = rowText(number, slot);
            if (row.size < 4)
                throw Damaged{where + " moved, but its pointer is cut short"};
            // The pointer is the row number in one byte, then the page in three, low byte first:
            // 03 2A 01 00 leads to row 3 of page 298.
            const unsigned targetSlot = row.data[0];
            const std::uint32_t targetNumber = le24(row.data + 1);
            if (targetNumber != number && !pages.read(targetNumber, targetBytes.data()))
                throw Damaged{where + " moved to " + pageText(targetNumber) +
                              ", which lies outside the file"};
            // A row may have moved within its own page, which is already in pageBytes and need not
            // be read again.
            const unsigned char *targetData = targetNumber == number ? pageBytes.data() : targetBytes.data();
            if (targetData[0] != DataPageType)
                throw Damaged{where + " moved to " + pageText(targetNumber) + ", which holds no rows"};
            const DataPage target(format, targetData, targetNumber);
            if (!target.ownedBy(tableDefinitionPage))
                throw Damaged{where + " moved to " + pageText(targetNumber) +
                              ", which belongs to another table"};
            if (targetSlot >= target.slots())
                throw Damaged{where + " moved to row " + std::to_string(targetSlot) + " of " +
                              pageText(targetNumber) + ", which holds " + std::to_string(target.slots())};
            // Pointers are followed once: one that leads to anything but a
            // moved row's data would read a row twice or go round in a loop.
            if ((target.slotWord(targetSlot) & FlagsMask) != MovedHereFlag)
                throw Damaged{where + " moved to row " + std::to_string(targetSlot) + " of " +
                              pageText(targetNumber) + ", which is not a moved row"};
            // The locator names the target, not the pointer's slot, so that RowFetcher::fetch goes
            // straight to the data.
            onRow(target.row(targetSlot), RowLocator{targetNumber, std::uint16_t(targetSlot)});
            ++rows;
        }
    }
    return rows;
}

RowFetcher::RowFetcher(const JetFormat &format, PageSource &pages, std::uint32_t tableDefinitionPage)
    : m_format(format), m_pages(pages), m_tableDefinitionPage(tableDefinitionPage), m_page(format.pageSize)
{
}

// Keeps the last page read, so fetches from one page in a row cost one read. The view points into
// that buffer and holds until a fetch from another page.
RowView RowFetcher::fetch(RowLocator at)
{
    // Page 0 must be refused before the comparison below: m_pageNumber is 0 while no page is held,
    // and the match would let an unfilled buffer pass for a page.
    if (at.page == 0)
        throw Damaged{"a row was asked for on the file's header page"};
    if (at.page != m_pageNumber) {
        // Cleared until the read succeeds, so that a failed read is not taken for a held page by
        // the next fetch.
        m_pageNumber = 0;
        readPage(m_pages, at.page, m_page.data(), "a row's");
        m_pageNumber = at.page;
    }
    if (m_page[0] != DataPageType)
        throw Damaged{pageText(at.page) + " holds no rows any more"};
    const DataPage page(m_format, m_page.data(), at.page);
    if (!page.ownedBy(m_tableDefinitionPage) || at.slot >= page.slots())
        throw Damaged{pageText(at.page) + " no longer holds row " + std::to_string(at.slot) +
                      " of the table"};
    const std::uint16_t flags = page.slotWord(at.slot) & FlagsMask;
    // Moved data is accepted because walkRows reports moved rows by their target. A pointer slot
    // is refused: its bytes are an address, not a row.
    if (flags != 0 && flags != MovedHereFlag)
        throw Damaged{rowText(at.page, at.slot) + " is no longer a row"};
    return page.row(at.slot);
}

} // namespace reader
