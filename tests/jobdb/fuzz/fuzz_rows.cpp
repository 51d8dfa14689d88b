// libFuzzer target: the page walk and the row decoding of the reader, on a
// whole file image. The table is the first one whose data page comes up, read
// with the job table's columns; usage maps are taken from the input too.
#include "jobdb/reader/jetpages.h"
#include "jobdb/reader/littleendian.h"
#include "jobdb/reader/rowdecoder.h"

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Describes the nine columns as a table definition would give them. Fixed columns carry a byte
// offset: ID takes bytes 0 to 3, InvoiceID 4 to 7 and Amount 8 to 24, while Billed takes no bytes.
// Variable columns carry their place among the variable ones, 0 to 4.
std::vector<reader::ColumnLayout> jobColumns()
{
    using namespace reader;
    auto fixed = [](const char *name, int type, unsigned number, unsigned offset, unsigned size) {
        ColumnLayout column;
        column.name = name;
        column.type = type;
        column.number = number;
        column.fixedOffset = offset;
        column.size = size;
        column.fixed = true;
        return column;
    };
    auto variable = [](const char *name, int type, unsigned number, unsigned index) {
        ColumnLayout column;
        column.name = name;
        column.type = type;
        column.number = number;
        column.varIndex = index;
        return column;
    };
    return {fixed("ID", JetType::Long, 0, 0, 4),       fixed("InvoiceID", JetType::Long, 1, 4, 4),
            variable("Service1", JetType::Text, 2, 0), variable("TimeSpent", JetType::Text, 3, 1),
            variable("Price", JetType::Text, 4, 2),    variable("Path", JetType::Text, 5, 3),
            variable("Notes", JetType::Memo, 6, 4),    fixed("Amount", JetType::Numeric, 7, 8, 17),
            fixed("Billed", JetType::Boolean, 8, 0, 0)};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The version byte at 0x14 is read next, so shorter inputs are turned away first.
    if (size < 0x18)
        return 0;
    const reader::JetFormat format = reader::JetFormat::forVersion(data[0x14]);
    reader::MemoryPages pages(data, size, format.pageSize);
    const std::uint32_t pageCount = pages.pageCount();
    std::uint32_t owner = 0;
    // Page 0 holds the header, so the search starts at page 1. Owners up to 2 are passed over,
    // which leaves out the catalog's rows. With no match the owner stays 0 and the walk runs all
    // the same.
    for (std::uint32_t page = 1; page < pageCount && owner == 0; ++page) {
        const std::uint8_t *bytes = data + std::size_t(page) * format.pageSize;
        if (bytes[0] == 0x01 && reader::le32(bytes + 4) > 2)
            owner = reader::le32(bytes + 4);
    }
    // Every page number is offered to the walk, so it does not depend on a usage map.
    std::vector<std::uint32_t> all(pageCount);
    std::iota(all.begin(), all.end(), 0u);
    reader::RowDecoder decoder(format, pages, jobColumns());
    // Damaged is the expected answer to bad input; another exception would end the run as a
    // finding.
    try {
        reader::walkRows(format, pages, owner, all,
                         [&](const reader::RowView &row, reader::RowLocator) { decoder.decode(row); });
    } catch (const reader::Damaged &) {
    }
    // A try block of its own, so that damage found by the walk does not skip the usage map.
    try {
        const std::size_t mapAt = 0x40;
        if (size > mapAt + 64)
            reader::usageMapPages(std::string(reinterpret_cast<const char *>(data + mapAt), 64), format,
                                  pages);
    } catch (const reader::Damaged &) {
    }
    return 0;
}
