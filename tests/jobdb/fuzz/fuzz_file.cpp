// libFuzzer target: the reader's whole path on a whole file, as the program
// runs it. The input is the database; the reader opens it by name (libmdb's
// header, our catalog walk, the table definition with its calculated columns'
// result types, the rows) and writes its stream, which must always be whole:
// the magic, a Header or a Failure, rows or keys (and texts), and one End or Failure last.
// Each input is read three ways: every row whole, the keys scan the program
// starts with, and the rows that scan found, asked for again.
#include "jobdb/reader/framewriter.h"
#include "jobdb/reader/tablereader.h"
#include "jobdb/readerprotocol.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

using jobdb::protocol::FrameType;

int g_input = -1;  // the database, a memory file named by /proc/self/fd
int g_output = -1; // the reader's stream
std::string g_path;
int g_report = 2; // stderr, kept when libFuzzer closes the target's (-close_fd_mask)

void fail(const char *what)
{
    dprintf(g_report, "the reader's stream is not whole: %s\n", what);
    std::abort();
}

void replaceContent(int fd, const std::uint8_t *data, std::size_t size)
{
    if (::ftruncate(fd, 0) != 0 || (size > 0 && ::pwrite(fd, data, size, 0) != ssize_t(size)))
        std::abort();
    ::lseek(fd, 0, SEEK_SET);
}

std::vector<unsigned char> takeOutput()
{
    const off_t size = ::lseek(g_output, 0, SEEK_END);
    std::vector<unsigned char> bytes(std::size_t(size > 0 ? size : 0));
    if (!bytes.empty() && ::pread(g_output, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size()))
        std::abort();
    if (::ftruncate(g_output, 0) != 0)
        std::abort();
    ::lseek(g_output, 0, SEEK_SET);
    return bytes;
}

std::uint32_t le32(const unsigned char *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// The length of one encoded value at `p`, 0 when it runs past `end`.
std::size_t valueLength(const unsigned char *p, const unsigned char *end)
{
    if (p >= end)
        return 0;
    switch (p[0]) {
    case 0:
        return 1;
    case 1:
    case 2:
        return end - p >= 9 ? 9 : 0;
    case 3:
    case 4:
        if (end - p < 5 || std::size_t(end - p - 5) < le32(p + 1))
            return 0;
        return 5 + le32(p + 1);
    default:
        return 0;
    }
}

// Checks the stream as the program's loader would take it; returns the rows
// of a keys scan, when it was one.
std::vector<reader::RowLocator> checkStream(const std::vector<unsigned char> &stream)
{
    std::vector<reader::RowLocator> keys;
    if (stream.size() < sizeof jobdb::protocol::Magic ||
        std::memcmp(stream.data(), jobdb::protocol::Magic, sizeof jobdb::protocol::Magic) != 0)
        fail("no magic");
    const unsigned char *p = stream.data() + sizeof jobdb::protocol::Magic;
    const unsigned char *end = stream.data() + stream.size();
    bool header = false;
    bool ended = false;
    std::size_t columns = 0;
    std::uint64_t rows = 0;
    while (p < end) {
        if (ended)
            fail("bytes after the last frame");
        if (end - p < 5)
            fail("a frame header cut short");
        const auto type = FrameType(p[0]);
        const std::uint32_t length = le32(p + 1);
        if (std::size_t(end - p - 5) < length)
            fail("a frame cut short");
        const unsigned char *payload = p + 5;
        const unsigned char *payloadEnd = payload + length;
        p = payloadEnd;
        switch (type) {
        case FrameType::Header: {
            if (header || length < 7)
                fail("a second or short header");
            columns = std::size_t(payload[5] | payload[6] << 8);
            const unsigned char *q = payload + 7;
            for (std::size_t i = 0; i < columns; ++i) {
                if (payloadEnd - q < 3)
                    fail("a column cut short");
                const std::size_t nameLength = std::size_t(q[1] | q[2] << 8);
                if (q[0] < 1 || q[0] > 8 || std::size_t(payloadEnd - q - 3) < nameLength)
                    fail("a bad column");
                q += 3 + nameLength;
            }
            if (q != payloadEnd || columns == 0)
                fail("a header longer than its columns, or no columns");
            header = true;
            break;
        }
        case FrameType::Rows:
        case FrameType::Keys: {
            if (!header || length < 4)
                fail("rows before the header");
            const std::uint32_t count = le32(payload);
            const unsigned char *q = payload + 4;
            for (std::uint32_t i = 0; i < count; ++i) {
                if (type == FrameType::Keys) {
                    if (payloadEnd - q < 6)
                        fail("a key cut short");
                    keys.push_back(reader::RowLocator{le32(q), std::uint16_t(q[4] | q[5] << 8)});
                    q += 6;
                }
                for (std::size_t c = 0; c < (type == FrameType::Keys ? 1 : columns); ++c) {
                    const std::size_t size = valueLength(q, payloadEnd);
                    if (size == 0)
                        fail("a value that does not read");
                    q += size;
                }
                if (type == FrameType::Keys && q++ >= payloadEnd)
                    fail("a key without its bits");
            }
            if (q != payloadEnd)
                fail("a rows frame longer than its rows");
            rows += count;
            break;
        }
        case FrameType::Texts: {
            if (!header || length < 4)
                fail("texts before the header");
            const std::uint32_t count = le32(payload);
            const unsigned char *q = payload + 4;
            for (std::uint32_t i = 0; i < count; ++i) {
                if (payloadEnd - q < 4)
                    fail("a text cut short");
                const std::uint32_t textLength = le32(q);
                if (textLength > jobdb::protocol::MaxTextBytes ||
                    std::size_t(payloadEnd - q - 4) < textLength)
                    fail("a text too long or cut short");
                q += 4 + textLength;
            }
            if (q != payloadEnd)
                fail("a texts frame longer than its texts");
            break;
        }
        case FrameType::End:
            if (!header || length != 4 || le32(payload) != rows)
                fail("an end that does not count the rows");
            ended = true;
            break;
        case FrameType::Failure:
            if (length < 11 || payload[0] < 1 || payload[0] > 4 ||
                std::size_t(payload[9] | payload[10] << 8) != length - 11 ||
                length - 11 > jobdb::protocol::MaxReasonBytes)
                fail("a malformed failure");
            ended = true;
            break;
        default:
            fail("an unknown frame");
        }
    }
    if (!ended)
        fail("no End or Failure");
    return keys;
}

std::vector<reader::RowLocator> readTable(const reader::ReadRequest &request)
{
    reader::FrameWriter out(g_output);
    reader::streamTable(g_path.c_str(), "Vornel", request, out);
    out.flush();
    return checkStream(takeOutput());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // As the reader's main sets them: names as UTF-8, values decoded by us.
    unsetenv("MDB_ICONV");
    setenv("MDB_JET3_CHARSET", "CP1252", 1);
    g_report = ::dup(2);
    g_input = ::memfd_create("fuzz-database", 0);
    g_output = ::memfd_create("fuzz-stream", 0);
    if (g_input < 0 || g_output < 0)
        std::abort();
    g_path = "/proc/self/fd/" + std::to_string(g_input);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    replaceContent(g_input, data, size);
    readTable({});
    reader::ReadRequest keys;
    keys.keyColumns = {"InvoiceID", "Service1", "TimeSpent", "Price"};
    keys.textColumns = {"TimeSpent", "Price"};
    std::vector<reader::RowLocator> found = readTable(keys);
    if (!found.empty()) {
        reader::ReadRequest rows;
        // Some of them, the last first, and one that is no row.
        for (std::size_t i = found.size(); i-- > 0 && rows.rows.size() < 64;)
            rows.rows.push_back(found[i]);
        rows.rows.push_back(reader::RowLocator{found.front().page, 0xFFFF});
        readTable(rows);
    }
    return 0;
}
