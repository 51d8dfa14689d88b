/*
 * Turns one table of a Jet file into a stream of frames: a header, then frames of rows or keys,
 * and at the end an End or a Failure frame. streamTable opens the file and hands it to a
 * TableStreamer, whose run sends rows by locator, scans for keys, or scans for whole rows. Each
 * mode decodes a row, opens a frame if none is open, writes the values and lets rowDone close the
 * frame once it is large enough. Damage found on the way travels as an exception and ends the
 * stream with a Failure frame.
 */
#include "jobdb/reader/tablereader.h"

#include "jobdb/reader/jetfile.h"
#include "jobdb/reader/jetvalues.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <strings.h>
#include <unordered_set>

namespace reader {

namespace {

using jobdb::protocol::ColumnKind;
using jobdb::protocol::FailureKind;
using jobdb::protocol::FrameType;
using jobdb::protocol::ValueTag;

// The kind announced in the header, which can differ from the tags of the values: Currency values
// are sent as Real, DateTime values as Text or Real. Text, Guid and ExtDateTime share the default
// with any type not listed.
ColumnKind kindOf(int type)
{
    switch (type) {
    case JetType::Byte:
    case JetType::Integer:
    case JetType::Long:
    case JetType::Complex:
    case JetType::BigInt:
        return ColumnKind::Integer;
    case JetType::Boolean:
        return ColumnKind::Boolean;
    case JetType::Money:
        return ColumnKind::Currency;
    case JetType::Single:
    case JetType::Double:
    case JetType::Numeric:
        return ColumnKind::Real;
    case JetType::DateTime:
        return ColumnKind::DateTime;
    case JetType::Memo:
        return ColumnKind::Memo;
    case JetType::Binary:
    case JetType::Ole:
        return ColumnKind::Binary;
    default:
        return ColumnKind::Text;
    }
}

double decimalValue(const Value &value)
{
    // The sign is stored apart from the magnitude: 12345 with scale 2 and `negative` set gives
    // -123.45. A double holds about 15 to 17 significant digits, so long decimals are rounded.
    const double magnitude = static_cast<double>(value.magnitude) / std::pow(10.0, value.scale);
    return value.negative ? -magnitude : magnitude;
}

// "YYYY-MM-DD HH:MM:SS", and the fraction of the second when there is one.
std::string extendedDateText(const Value &value)
{
    constexpr long long TicksPerSecond = 10000000;
    const CivilDate date = civilFromDays(value.integer - ExtendedDateEpochDays);
    // Ticks are 100 ns, so 450615000000 ticks are second 45061 of the day, 12:31:01, with 5000000
    // ticks over that are appended as ".5000000".
    const long long second = value.ticks / TicksPerSecond;
    char text[64];
    int length = std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02lld:%02lld:%02lld", date.year,
                               date.month, date.day, second / 3600, second / 60 % 60, second % 60);
    if (value.ticks % TicksPerSecond != 0)
        length += std::snprintf(text + length, sizeof text - std::size_t(length), ".%07lld",
                                static_cast<long long>(value.ticks % TicksPerSecond));
    return std::string(text, std::size_t(length));
}

// A row's values, or Damaged naming where the row lies, for the user to find it.
const std::vector<Value> &decodeAt(RowDecoder &decoder, const RowView &row, RowLocator at)
{
    try {
        return decoder.decode(row);
    } catch (const Damaged &damage) {
        // The reason gains the row's page and slot here because the decoder knows only the row's
        // bytes.
        throw Damaged{rowText(at.page, at.slot) + ": " + damage.reason};
    }
}

// Usable before any header as well as after rows, since it opens a frame of its own; no other
// frame may be open when it is called.
void writeFailure(FrameWriter &out, FailureKind kind, std::uint64_t rowsRead, std::uint32_t storedRows,
                  const std::string &reason)
{
    out.beginFrame(FrameType::Failure);
    out.putU8(static_cast<std::uint8_t>(kind));
    out.putU32(static_cast<std::uint32_t>(rowsRead));
    out.putU32(storedRows);
    // The cut comes before the length is written, so the length and the bytes that follow agree.
    const std::string_view text = std::string_view(reason).substr(0, jobdb::protocol::MaxReasonBytes);
    out.putU16(static_cast<std::uint16_t>(text.size()));
    out.putBytes(text);
    out.endFrame();
}

class TableStreamer
{
public:
    // Building the decoder can throw Damaged for a Jet 3 code page. That happens before run, so
    // streamTable reports it with no rows and no stored count.
    TableStreamer(JetFile &file, const TableLayout &table, FrameWriter &out)
        : m_file(file), m_table(table), m_out(out), m_decoder(file.format(), file.pages(), table.columns)
    {
    }

    void run(const ReadRequest &request)
    {
        // Every Jet table has a column; a stream without any would not read.
        if (m_table.columns.empty()) {
            writeFailure(m_out, FailureKind::Damaged, 0, m_table.storedRows,
                         "its definition lists no columns");
            return;
        }
        // Checked before the header goes out, so a table with an unknown column type yields a
        // Failure frame and nothing else after the magic.
        for (const ColumnLayout &column : m_table.columns) {
            if (!isKnownType(column.type)) {
                char code[8];
                std::snprintf(code, sizeof code, "0x%02X", unsigned(column.type) & 0xFF);
                writeFailure(m_out, FailureKind::Damaged, 0, m_table.storedRows,
                             "column " + column.name + " has an unknown type " + code);
                return;
            }
        }
        writeHeader();
        try {
            // Locators win over key columns when a request has both.
            if (!request.rows.empty())
                writeRows(request.rows);
            else if (!request.keyColumns.empty())
                writeKeys(request.keyColumns, request.textColumns);
            else
                walkRows(
                    m_file.format(), m_file.pages(), m_table.definitionPage, m_table.dataPages,
                    [this](const RowView &row, RowLocator at) { writeRow(decodeAt(m_decoder, row, at)); });
        } catch (const Damaged &damage) {
            // A row can fail as the first of its frame, before any row is done.
            if (m_frameOpen)
                m_out.discardFrame();
            // m_rows also counts rows completed in the frame just discarded, so it can exceed the
            // number of rows that were sent.
            writeFailure(m_out, FailureKind::Damaged, m_rows, m_table.storedRows, damage.reason);
            return;
        }
        // The last frame is usually below the target size, so rowDone has not closed it; it must
        // end before Texts, Failure or End begins.
        if (m_frameOpen)
            endRowsFrame();
        writeTexts();
        // Pages that went missing lose rows without a trace but the count;
        // more live rows than counted is a count that another program left behind.
        if (request.rows.empty() && m_rows < m_table.storedRows) {
            // The reason stays empty because the two counts tell the story: 97 rows read of 100
            // stored, for example. Rows asked for by locator are exempt, being a chosen part of
            // the table.
            writeFailure(m_out, FailureKind::Damaged, m_rows, m_table.storedRows, {});
            return;
        }
        m_out.beginFrame(FrameType::End);
        m_out.putU32(static_cast<std::uint32_t>(m_rows));
        m_out.endFrame();
    }

private:
    void writeHeader()
    {
        // All the table's columns are listed, also for a key scan that decodes only some. A
        // calculated column is announced with the kind of its result once that type is known.
        m_out.beginFrame(FrameType::Header);
        m_out.putU8(static_cast<std::uint8_t>(m_file.versionByte()));
        m_out.putU32(m_table.storedRows);
        m_out.putU16(static_cast<std::uint16_t>(m_table.columns.size()));
        for (const ColumnLayout &column : m_table.columns) {
            m_out.putU8(static_cast<std::uint8_t>(kindOf(column.valueType())));
            m_out.putU16(static_cast<std::uint16_t>(column.name.size()));
            m_out.putBytes(column.name);
        }
        m_out.endFrame();
    }

    void writeRows(const std::vector<RowLocator> &rows)
    {
        RowFetcher fetcher(m_file.format(), m_file.pages(), m_table.definitionPage);
        // Rows go out in the order asked, a repeated locator twice. A failure in fetch is thrown
        // outside decodeAt, so it does not get decodeAt's page and slot prefix.
        for (const RowLocator at : rows)
            writeRow(decodeAt(m_decoder, fetcher.fetch(at), at));
    }

    // Only the key columns are decoded: the list of invoices needs nothing else.
    void writeKeys(const std::vector<std::string> &names, const std::vector<std::string> &textNames)
    {
        const auto wantsText = [&](const std::string &name) {
            return std::any_of(textNames.begin(), textNames.end(), [&](const std::string &each) {
                return strcasecmp(each.c_str(), name.c_str()) == 0;
            });
        };
        std::vector<ColumnLayout> keys;
        // Maps each asked name to its place in `keys`, or -1 if the table lacks it: for three
        // names with the second not found it is 0, -1, 1, and `keys` holds two columns.
        std::vector<int> keyIndex;
        for (const std::string &name : names) {
            keyIndex.push_back(-1);
            for (const ColumnLayout &column : m_table.columns) {
                if (strcasecmp(column.name.c_str(), name.c_str()) == 0) {
                    keyIndex.back() = int(keys.size());
                    // A layout carries its own null mask bit and offsets, so a subset of the
                    // columns can be decoded without the others.
                    keys.push_back(column);
                    break;
                }
            }
        }
        RowDecoder decoder(m_file.format(), m_file.pages(), keys);
        std::vector<std::size_t> textIndex;
        // Starts at 1 because the first column's value is sent in full and must not be shortened
        // to a presence check.
        for (std::size_t i = 1; i < keyIndex.size(); ++i) {
            if (keyIndex[i] <= 0)
                continue;
            if (wantsText(names[i]))
                textIndex.push_back(std::size_t(keyIndex[i]));
            else
                decoder.wantPresenceOnly(std::size_t(keyIndex[i]));
        }
        // Bit i - 1 stands for name i, so one byte covers eight further columns. With names 1 and
        // 3 found and 2 not, allPresent is 1 + 4 = 5; a column the table lacks does not keep rows
        // from matching.
        std::uint8_t allPresent = 0;
        for (std::size_t i = 1; i < keyIndex.size() && i <= 8; ++i) {
            if (keyIndex[i] >= 0)
                allPresent |= std::uint8_t(1u << (i - 1));
        }
        walkRows(m_file.format(), m_file.pages(), m_table.definitionPage, m_table.dataPages,
                 [&](const RowView &row, RowLocator at) {
                     // Decoding precedes startFrame, so a row that fails to decode has put nothing
                     // into the frame.
                     const std::vector<Value> &values = decodeAt(decoder, row, at);
                     startFrame(FrameType::Keys);
                     m_out.putU32(at.page);
                     m_out.putU16(at.slot);
                     if (keyIndex[0] >= 0)
                         writeValue(values[std::size_t(keyIndex[0])]);
                     else
                         putTag(ValueTag::Null);
                     std::uint8_t present = 0;
                     for (std::size_t i = 1; i < keyIndex.size() && i <= 8; ++i) {
                         if (keyIndex[i] < 0)
                             continue;
                         const Value &value = values[std::size_t(keyIndex[i])];
                         // An empty text counts as no value. The test also works for presence-only
                         // columns, whose text is either empty or a single character.
                         if (value.kind != Value::Kind::Null &&
                             !(value.kind == Value::Kind::Text && value.bytes.empty()))
                             present |= std::uint8_t(1u << (i - 1));
                     }
                     m_out.putU8(present);
                     rowDone();
                     // rowDone may have ended the frame by now, but the values stay valid until
                     // the decoder's next call, so their texts can still be collected.
                     if (present == allPresent) {
                         for (const std::size_t index : textIndex)
                             collectText(values[index]);
                     }
                 });
    }

    void collectText(const Value &value)
    {
        // Texts that are too long, or that come after the set is full, are dropped silently, which
        // bounds the memory used; the receiver cannot take the list as complete.
        if (value.kind != Value::Kind::Text || value.bytes.size() > jobdb::protocol::MaxTextBytes ||
            m_texts.size() >= jobdb::protocol::MaxDistinctTexts)
            return;
        // The set needs its own copy, as the view's bytes last only until the next row is decoded.
        m_texts.emplace(value.bytes);
    }

    void writeTexts()
    {
        // The set has no order, so the texts arrive in an arbitrary one; with none collected, no
        // Texts frame is written.
        auto next = m_texts.begin();
        while (next != m_texts.end()) {
            m_out.beginFrame(FrameType::Texts);
            m_out.putU32(0);
            std::uint32_t count = 0;
            // The size is tested before each text, so a frame can pass the target by one text but
            // never splits one.
            for (; next != m_texts.end() && m_out.frameSize() < jobdb::protocol::RowsFrameTargetBytes;
                 ++next, ++count) {
                m_out.putU32(static_cast<std::uint32_t>(next->size()));
                m_out.putBytes(*next);
            }
            // The count is the first field after the frame header, written as 0 above and filled
            // in once known.
            m_out.patchU32(jobdb::protocol::FrameHeaderSize, count);
            m_out.endFrame();
        }
    }

    void startFrame(FrameType type)
    {
        // The type matters only when a frame is opened. That suffices because one run writes
        // either Rows or Keys frames, not both. The 0 reserves the place of the row count that
        // endRowsFrame patches.
        if (!m_frameOpen) {
            m_out.beginFrame(type);
            m_out.putU32(0);
            m_frameOpen = true;
        }
    }

    void rowDone()
    {
        // Call this only after a row is complete: it may end the frame, and frames hold whole
        // rows. A frame can therefore exceed the target by up to one row.
        ++m_rowsInFrame;
        ++m_rows;
        if (m_out.frameSize() >= jobdb::protocol::RowsFrameTargetBytes)
            endRowsFrame();
    }

    void endRowsFrame()
    {
        m_out.patchU32(jobdb::protocol::FrameHeaderSize, m_rowsInFrame);
        m_out.endFrame();
        m_rowsInFrame = 0;
        m_frameOpen = false;
    }

    void writeRow(const std::vector<Value> &values)
    {
        startFrame(FrameType::Rows);
        // Values carry no column number; the receiver matches them by position with the columns of
        // the header.
        for (const Value &value : values)
            writeValue(value);
        rowDone();
    }

    void putTag(ValueTag tag) { m_out.putU8(static_cast<std::uint8_t>(tag)); }

    void putInteger(std::int64_t value)
    {
        putTag(ValueTag::Integer);
        m_out.putI64(value);
    }

    void putReal(double value)
    {
        putTag(ValueTag::Real);
        m_out.putF64(value);
    }

    void putBytes(ValueTag tag, std::string_view bytes)
    {
        putTag(tag);
        m_out.putU32(static_cast<std::uint32_t>(bytes.size()));
        m_out.putBytes(bytes);
    }

    void writeValue(const Value &value)
    {
        switch (value.kind) {
        case Value::Kind::Null:
            putTag(ValueTag::Null);
            return;
        case Value::Kind::Unsupported:
            // Thrown while the row may be half written, so run has to discard the open frame. A
            // Null in such a column does not get here.
            throw Damaged{"it has a calculated column, whose results cannot be read"};
        case Value::Kind::Boolean:
            // Jet's True is -1.
            putInteger(value.integer ? -1 : 0);
            return;
        case Value::Kind::Integer:
            putInteger(value.integer);
            return;
        case Value::Kind::Money:
            // Stored in ten-thousandths: 123456 becomes 12.3456.
            putReal(static_cast<double>(value.integer) / 10000.0);
            return;
        case Value::Kind::Single:
            putReal(singleToDouble(value.single));
            return;
        case Value::Kind::Double:
            putReal(value.real);
            return;
        case Value::Kind::DateTime: {
            char date[DateTextSize];
            // A date that has no text form is sent as its raw day number, so a DateTime column can
            // hold both Text and Real values.
            if (jetDateText(value.real, date))
                putBytes(ValueTag::Text, std::string_view(date, DateTextSize));
            else
                putReal(value.real);
            return;
        }
        case Value::Kind::Decimal:
            putReal(decimalValue(value));
            return;
        case Value::Kind::Text:
            putBytes(ValueTag::Text, value.bytes);
            return;
        case Value::Kind::Binary:
            putBytes(ValueTag::Blob, value.bytes);
            return;
        case Value::Kind::ExtDateTime:
            putBytes(ValueTag::Text, extendedDateText(value));
            return;
        case Value::Kind::Guid: {
            char guid[GuidTextSize];
            guidText(reinterpret_cast<const unsigned char *>(value.bytes.data()), guid);
            // The view takes its length from the constant, so the buffer needs no terminating
            // null.
            putBytes(ValueTag::Text, std::string_view(guid, GuidTextSize));
            return;
        }
        }
    }

    // The file, the table and the writer are only referenced and must outlive the streamer.
    JetFile &m_file;
    const TableLayout &m_table;
    FrameWriter &m_out;
    RowDecoder m_decoder;
    // Counts rows over all frames for End and Failure, while m_rowsInFrame starts again with each
    // frame.
    std::uint64_t m_rows = 0;
    std::uint32_t m_rowsInFrame = 0;
    bool m_frameOpen = false; // a Rows or Keys frame begun, not yet ended
    std::unordered_set<std::string> m_texts;
};

} // namespace

void streamTable(const char *path, const char *tableName, const ReadRequest &request, FrameWriter &out)
{
    // Written outside the try block, so a file that cannot be opened still gives a stream with its
    // magic, followed by a Failure frame.
    out.writeMagic();
    try {
        JetFile file(path);
        const TableLayout table = file.table(tableName);
        TableStreamer(file, table, out).run(request);
    } catch (const ReadFailure &failure) {
        // Keeps the kind the failure was thrown with, while Damaged has only the one kind. Both
        // counts are 0 because the table's layout is out of reach here.
        writeFailure(out, failure.kind, 0, 0, failure.reason);
    } catch (const Damaged &damage) {
        writeFailure(out, FailureKind::Damaged, 0, 0, damage.reason);
    }
}

} // namespace reader
