#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The data pages of a Jet table and the rows on them, read with our own code:
// libmdb 1.0.0 takes the row offset table's flags wrongly (it reads the copies
// that only a pointer may reach and never follows the pointers). No libmdb here.
namespace reader {

// Something in the file that cannot be right: a reason for the user, never a guess.
struct Damaged
{
    std::string reason;
};

// Where Jet 3 and the later versions differ in what this reader reads itself
// (libmdb reads the rest): one table per version, in jetpages.cpp.
struct JetFormat
{
    enum class Text {
        CodePage, // 8 bits a character, in the file's code page
        Ucs2,     // UTF-16 LE, or Jet's compression: 0xFF 0xFE, then single bytes
    };

    // Where a table definition flags its calculated columns.
    struct DefinitionOffsets
    {
        std::size_t columnCountAt;
        std::size_t realIndexCountAt;
        std::size_t firstEntryAt; // the real indexes' entries, then the columns'
        std::size_t realIndexEntrySize;
        std::size_t columnEntrySize;
        std::size_t numberAt;     // in a column's entry
        std::size_t extraFlagsAt; // in a column's entry
    };

    std::size_t pageSize = 0;
    std::size_t rowCountOffset = 0; // on a data page; the row offsets follow it
    // Rows start with their column count and end with the offsets of their
    // variable-length values, the count of these and the null mask.
    std::size_t columnCountSize = 0;
    // Offsets of a single byte, and a table of where each further 256 bytes
    // of the row begin; else 16-bit offsets.
    bool jumpTable = false;
    Text text = Text::Ucs2;
    std::optional<DefinitionOffsets> calculatedColumnFlags; // none in Jet 3
    unsigned codePage = 1252;                               // of 8-bit texts, as the file names it

    static JetFormat forVersion(unsigned versionByte);
    std::size_t firstSlotOffset() const { return rowCountOffset + 2; }
    // Bytes of a character not compressed.
    std::size_t textUnitSize() const { return text == Text::Ucs2 ? 2 : 1; }
};

// "row N of page P", as the reader's messages name a row.
std::string rowText(std::uint32_t page, std::uint32_t slot);

// Whole pages of the file by number. pread, not mmap: a file that shrinks
// while it is read must give an error, not a SIGBUS.
class PageSource
{
public:
    virtual ~PageSource() = default;
    // False when the page lies outside the file or cannot be read whole.
    virtual bool read(std::uint32_t page, unsigned char *buffer) = 0;
    virtual std::uint32_t pageCount() const = 0;
};

class FilePages : public PageSource
{
public:
    FilePages(int fd, std::size_t pageSize);
    bool read(std::uint32_t page, unsigned char *buffer) override;
    std::uint32_t pageCount() const override;

private:
    // A table's pages mostly follow one another: they are read a window at a
    // time, one system call for many pages.
    static constexpr std::size_t PagesPerWindow = 32;

    int m_fd;
    std::size_t m_pageSize;
    std::vector<unsigned char> m_window;
    std::uint32_t m_windowStart = 0;
    std::size_t m_windowPages = 0;
};

class MemoryPages : public PageSource
{
public:
    MemoryPages(const unsigned char *data, std::size_t size, std::size_t pageSize)
        : m_data(data), m_size(size), m_pageSize(pageSize)
    {
    }
    bool read(std::uint32_t page, unsigned char *buffer) override;
    std::uint32_t pageCount() const override;

private:
    const unsigned char *m_data;
    std::size_t m_size;
    std::size_t m_pageSize;
};

// The pages a usage map marks, ascending (inline bitmap or a list of bitmap
// pages). Damaged when the map is malformed or a bitmap page is missing.
std::vector<std::uint32_t> usageMapPages(const std::string &map, const JetFormat &format, PageSource &pages);

// The bytes of row `row` of `page` (page number << 8 | row number), as the
// long values of memos and the usage map are addressed: Damaged unless it is
// a live row of a data page.
std::string pageRow(std::uint32_t pageAndRow, const JetFormat &format, PageSource &pages);

// One live row: its bytes, valid until the callback returns.
struct RowView
{
    const unsigned char *data;
    std::size_t size;
};

// Where a row's data lies: for a moved row, the place its pointer leads to.
struct RowLocator
{
    std::uint32_t page = 0;
    std::uint16_t slot = 0;
};

// Walks the live rows of a table in the file's order: its data pages as the
// usage map lists them, on each page slots 0, 1, 2, ...; deleted slots are
// skipped; a moved row is read once through its pointer, at the pointer's
// place; a slot that only a pointer may reach is not read on its own. Pages
// that the map lists but that are no data pages of the table are passed over.
// Returns how many rows it gave; Damaged on a malformed page or pointer.
std::uint64_t walkRows(const JetFormat &format, PageSource &pages, std::uint32_t tableDefinitionPage,
                       const std::vector<std::uint32_t> &dataPages,
                       const std::function<void(const RowView &, RowLocator)> &onRow);

// Reads rows again where a walk found them, for the table whose definition
// is on `tableDefinitionPage`; Damaged unless each is a live row's data.
class RowFetcher
{
public:
    RowFetcher(const JetFormat &format, PageSource &pages, std::uint32_t tableDefinitionPage);
    RowView fetch(RowLocator at);

private:
    const JetFormat &m_format;
    PageSource &m_pages;
    std::uint32_t m_tableDefinitionPage;
    std::vector<unsigned char> m_page;
    std::uint32_t m_pageNumber = 0; // 0: none read yet
};

} // namespace reader
