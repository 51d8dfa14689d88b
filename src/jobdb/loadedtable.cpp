/*
 * Holds the job table as an index of row positions by invoice and fetches whole rows only when a
 * query needs them. load() comes first: the reader process streams each row's keys into this
 * object, which is its own sink, and the rows are then grouped by invoice. After that, a query on
 * one invoice runs on a small SQL table filled from a read-ahead block, while other queries run on
 * a table of all rows. Each read checks that the file did not change, so that index and rows
 * belong to the same state of the file.
 */
#include "jobdb/loadedtable.h"

#include "jobdb/dao.h"
#include "jobdb/dberrors.h"
#include "jobdb/readerprocess.h"
#include "jobdb/sqltable.h"

#include <algorithm>
#include <cmath>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace jobdb {

namespace {

// InvoiceID must stay first: key() decodes one value only and takes it for the invoice.
const QByteArray KeyColumns = QByteArrayLiteral("InvoiceID,Service1,TimeSpent,Price");
// The numbers a report reads from text.
const QByteArray NumberColumns = QByteArrayLiteral("TimeSpent,Price");
constexpr std::uint8_t AllBillable = 0b111;

int columnNamed(const std::vector<ColumnInfo> &columns, QStringView name)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// Null and values of other types come back as nullopt, which the index treats as having no
// invoice.
std::optional<qint64> integerValue(const StoredValue &value)
{
    if (value.tag == protocol::ValueTag::Integer)
        return static_cast<qint64>(value.bits);
    return std::nullopt;
}

// The invoice number a query parameter names, when it is a number; a number
// with a fraction names no invoice (an empty inner value).
std::optional<std::optional<qint64>> invoiceKey(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::Short:
        return std::optional<qint64>(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // The limit lies just under 2^63, so the cast below cannot overflow. NaN fails the first
        // test, as it equals nothing, and infinity the second.
        if (number != std::trunc(number) || std::fabs(number) >= 9.2e18)
            return std::optional<qint64>();
        return std::optional<qint64>(qint64(number));
    }
    default:
        return std::nullopt;
    }
}

// Blocks the calling thread for a quarter of a second, which is why read() comes here only after a
// failure.
bool unchangedAfterPause(const DatabaseFile &file)
{
    constexpr useconds_t PauseMs = 250;
    ::usleep(PauseMs * 1000);
    return file.unchanged();
}

[[noreturn]] void throwReaderFailure(const DatabaseFile &file, const QString &table,
                                     const StreamLoader::Failure &failure)
{
    const QString &reason = failure.reason;
    switch (failure.kind) {
    case protocol::FailureKind::NotDatabase:
        throw errors::unrecognizedDatabase(
            file.path(), reason.isEmpty() ? QStringLiteral("its list of tables cannot be read") : reason);
    case protocol::FailureKind::CatalogDamaged:
        throw errors::damagedDatabase(
            file.path(), reason.isEmpty() ? QStringLiteral("its list of tables is incomplete") : reason);
    case protocol::FailureKind::TableNotFound:
        throw errors::tableNotFound(table);
    case protocol::FailureKind::Damaged:
        break;
    }
    // Damage inside the table: the reader's own reason is preferred, and without one the two row
    // counts show how much is lacking.
    if (!reason.isEmpty())
        throw errors::damagedDatabase(file.path(), QStringLiteral("table '%1': %2").arg(table, reason));
    throw errors::damagedDatabase(file.path(),
                                  QStringLiteral("%1 rows of table '%2' could be read, it holds %3")
                                      .arg(failure.rowsRead)
                                      .arg(table)
                                      .arg(failure.storedRows));
}

// Rows read whole for a table whose columns are known already.
class RowCollector : public StreamSink
{
public:
    // Both arguments are kept as references and must outlive the collector. The store needs its
    // column count before the first row arrives.
    RowCollector(const std::vector<ColumnInfo> &expected, RowStore &store)
        : m_expected(expected), m_store(store)
    {
        m_store.setColumnCount(expected.size());
    }

    void columns(std::vector<ColumnInfo> columns, std::uint32_t) override
    {
        // With both end iterators given, a different number of columns counts as a difference too.
        // Rows decoded against the wrong columns would put values under the wrong names.
        const bool same = std::equal(
            columns.begin(), columns.end(), m_expected.begin(), m_expected.end(),
            [](const ColumnInfo &a, const ColumnInfo &b) { return a.name == b.name && a.kind == b.kind; });
        if (!same)
            throw StreamError{QStringLiteral("the table's columns changed while it was read")};
    }
    void row(const char *data, std::size_t length) override { m_store.append(data, length); }
    void key(RowLocator, const char *, std::size_t, std::uint8_t) override
    {
        throw StreamError{QStringLiteral("the reader sent keys where rows were asked for")};
    }

private:
    const std::vector<ColumnInfo> &m_expected;
    RowStore &m_store;
};

} // namespace

LoadedTable::LoadedTable(std::shared_ptr<const DatabaseFile> file, QString tableName,
                         const ReaderSettings &settings)
    : m_file(std::move(file)), m_tableName(std::move(tableName)), m_readerSettings(settings)
{
}

LoadedTable::~LoadedTable() = default;

// Runs the reader once and passes its stream to the sink. The sink may already have taken rows
// when this throws, so callers fill a local object and keep it only after this returns.
void LoadedTable::read(const QByteArrayList &request, StreamSink &sink,
                       std::optional<std::uint32_t> exactRows, const QByteArray &input)
{
    StreamLoader loader(sink, maxFrameBytes(std::uint64_t(m_file->identity().size)), exactRows);
    // What a read of a file that changed meanwhile found, rows or damage, may
    // be half old and half new.
    try {
        runReader(m_readerSettings, *m_file, m_tableName, request, loader, input);
        if (const auto &failure = loader.failure())
            throwReaderFailure(*m_file, m_tableName, *failure);
    } catch (const ReaderNotStarted &) {
        // A reader that never started has read nothing, so its error is passed on without asking
        // whether the file changed.
        throw;
    } catch (const platform::Error &) {
        // A copy under way may write its next part only after the reader gave
        // up on the part that is there: a moment's wait tells.
        if (!m_file->unchanged() || !unchangedAfterPause(*m_file))
            throw errors::changedWhileRead(m_file->path());
        throw;
    }
    // A read that succeeded can still have mixed old and new pages, so success is checked as well.
    if (!m_file->unchanged())
        throw errors::changedWhileRead(m_file->path());
}

// To be called once, before any query: the scan appends to the row and invoice lists and does not
// clear them first.
void LoadedTable::load()
{
    read({"--keys=" + KeyColumns, "--texts=" + NumberColumns}, *this, std::nullopt);
    m_numberConvention = platform::detectNumberConvention(m_numberTexts);
    // The texts served only to detect the convention; assigning a new list lets go of them.
    m_numberTexts = QStringList();
    // Counted while loading, filed now: one array, each invoice's rows together.
    std::uint32_t next = 0;
    for (auto &[number, invoice] : m_invoices) {
        // Each invoice gets a stretch of the shared array. Counts of 3 and 2 give starts of 0 and
        // 3 and a total of 5. The count goes back to zero because the loop below uses it as its
        // fill position.
        invoice.first = next;
        next += invoice.count;
        invoice.count = 0;
        if (invoice.billable)
            m_billableInvoices.push_back(number);
    }
    // Both the invoice list and the upper_bound in readInvoicesFrom need this order.
    std::sort(m_billableInvoices.begin(), m_billableInvoices.end());
    m_rowsByInvoice.resize(next);
    if (m_byInvoice) {
        // An invoice's rows mostly follow one another: the last one's entry is at hand.
        Invoice *invoice = nullptr;
        qint64 number = 0;
        for (std::uint32_t row = 0; row < m_invoiceOfRow.size(); ++row) {
            if (!m_rowHasInvoice[row])
                continue;
            if (!invoice || m_invoiceOfRow[row] != number) {
                number = m_invoiceOfRow[row];
                // Cannot fail: key() made an entry for every row that has an invoice. The pointer
                // stays good because nothing is inserted during this loop.
                invoice = &m_invoices.at(number);
            }
            // For the invoice that starts at 3, the first row goes to place 3 and the next to
            // place 4, after which its count is 2 again. Rows go in by rising number, so each
            // stretch keeps the order of the scan.
            m_rowsByInvoice[invoice->first + invoice->count++] = row;
        }
    }
    m_locators.shrink_to_fit();
    m_invoiceOfRow.shrink_to_fit();
}

void LoadedTable::columns(std::vector<ColumnInfo> columns, std::uint32_t storedRows)
{
    // The stored count is a hint only: a damaged file may claim any number.
    const std::size_t expected = std::min<std::size_t>(storedRows, std::size_t(m_file->identity().size) / 8);
    // A file of 1 MiB reserves at most 131072 entries, whatever count it claims. If more rows
    // come, the vectors simply grow.
    m_locators.reserve(expected);
    m_invoiceOfRow.reserve(expected);
    m_rowHasInvoice.reserve(expected);
    m_columns = std::move(columns);
    m_invoiceColumn = columnNamed(m_columns, u"InvoiceID");
    // The index is used only when InvoiceID holds integers and the three columns of the billable
    // test exist. Otherwise m_invoices stays empty and all queries run on the whole table.
    m_byInvoice = m_invoiceColumn >= 0 &&
                  m_columns[std::size_t(m_invoiceColumn)].kind == protocol::ColumnKind::Integer &&
                  columnNamed(m_columns, u"Service1") >= 0 && columnNamed(m_columns, u"TimeSpent") >= 0 &&
                  columnNamed(m_columns, u"Price") >= 0;
}

void LoadedTable::row(const char *, std::size_t)
{
    throw StreamError{QStringLiteral("the reader sent rows where keys were asked for")};
}

// Files one row during the scan. The three vectors grow together, and a row's number is its
// position in them.
void LoadedTable::key(RowLocator at, const char *value, std::size_t, std::uint8_t present)
{
    m_locators.push_back(at);
    std::optional<qint64> invoice;
    RowStore::forEachValue(value, 1,
                           [&](std::size_t, const StoredValue &stored) { invoice = integerValue(stored); });
    // The 0 is a filler for rows without an invoice; m_rowHasInvoice tells it from a real invoice
    // 0.
    m_invoiceOfRow.push_back(invoice.value_or(0));
    m_rowHasInvoice.push_back(invoice.has_value());
    if (!m_byInvoice)
        return;
    // What "<> ''" lets through in all three: any value but Null and the empty text.
    const bool billable = (present & AllBillable) == AllBillable;
    if (!invoice) {
        m_billableNullInvoice = m_billableNullInvoice || billable;
        return;
    }
    Invoice &entry = m_invoices[*invoice];
    // Rows that are not billable count too, since a query on the invoice must find all of its
    // rows. One billable row is enough to list the invoice.
    ++entry.count;
    entry.billable = entry.billable || billable;
}

// Collects the number texts during the scan; load() examines them once all are there.
void LoadedTable::text(std::string_view bytes)
{
    m_numberTexts.append(QString::fromUtf8(bytes.data(), qsizetype(bytes.size())));
}

std::optional<protocol::ColumnKind> LoadedTable::columnKind(const QString &column) const
{
    const int at = columnNamed(m_columns, column);
    if (at < 0)
        return std::nullopt;
    return m_columns[std::size_t(at)].kind;
}

// What the list query returns: its DISTINCT in ascending order, Null first.
std::shared_ptr<Recordset> LoadedTable::indexedInvoiceList() const
{
    std::vector<QVariantList> rows;
    rows.reserve(m_billableInvoices.size() + 1);
    // Rows without an invoice are in no group, so this flag is all that puts Null in the list.
    if (m_billableNullInvoice)
        rows.push_back(QVariantList{QVariant()});
    for (const qint64 invoice : m_billableInvoices)
        rows.push_back(QVariantList{QVariant(qlonglong(invoice))});
    return std::make_shared<Recordset>(QStringList{QStringLiteral("InvoiceID")}, std::move(rows));
}

// A row read again must still be the row that the scan filed: another program
// that writes the file in place while it is read could have moved it.
void LoadedTable::checkInvoices(const RowStore &store, const std::vector<std::uint32_t> &rows) const
{
    // The i-th row of the store is row i of the scan when the list is empty, and rows[i]
    // otherwise. An empty list thus means the whole table, not no rows.
    for (std::size_t i = 0; i < store.size(); ++i) {
        std::optional<qint64> invoice;
        store.forEachValue(i, [&](std::size_t column, const StoredValue &value) {
            if (int(column) == m_invoiceColumn)
                invoice = integerValue(value);
        });
        const std::uint32_t row = rows.empty() ? std::uint32_t(i) : rows[i];
        const bool same =
            invoice.has_value() == m_rowHasInvoice[row] && (!invoice || *invoice == m_invoiceOfRow[row]);
        // Without an InvoiceID column there is nothing to compare.
        if (m_invoiceColumn >= 0 && !same)
            throw errors::changedWhileRead(m_file->path());
    }
}

const RowStore &LoadedTable::wholeTable()
{
    if (!m_wholeTable) {
        // Filled and checked as a local, so a failed read leaves the member empty and the next
        // call tries again.
        auto store = std::make_unique<RowStore>();
        RowCollector collector(m_columns, *store);
        read({}, collector, std::uint32_t(m_locators.size()));
        checkInvoices(*store, {});
        m_wholeTable = std::move(store);
    }
    return *m_wholeTable;
}

// Reads the rows of this invoice and of the billable ones after it, as far as the row limit
// allows. The invoice must be in the index, but it need not be billable.
void LoadedTable::readInvoicesFrom(qint64 invoice)
{
    std::vector<qint64> invoices{invoice};
    std::size_t rowCount = m_invoices.at(invoice).count;
    for (auto next = std::upper_bound(m_billableInvoices.begin(), m_billableInvoices.end(), invoice);
         next != m_billableInvoices.end(); ++next) {
        const std::size_t more = m_invoices.at(*next).count;
        // The first invoice is taken whatever its size. With a limit of 100 and invoices of 60, 30
        // and 20 rows, the first two are read, 90 rows, and the third would make 110 and ends the
        // search.
        if (rowCount + more > m_rowsReadAhead)
            break;
        invoices.push_back(*next);
        rowCount += more;
    }
    // One report reads its own rows only; the more invoices follow, the
    // further ahead the next read goes.
    m_rowsReadAhead = std::clamp<std::size_t>(m_rowsReadAhead * 4, MinRowsReadAhead, MaxRowsReadAhead);
    std::vector<std::uint32_t> rows;
    rows.reserve(rowCount);
    for (const qint64 each : invoices) {
        const std::span<const std::uint32_t> ofInvoice = rowsOf(m_invoices.at(each));
        rows.insert(rows.end(), ofInvoice.begin(), ofInvoice.end());
    }
    // Asked for in the order of the file's pages, the rows come from few reads.
    std::sort(rows.begin(), rows.end(), [this](std::uint32_t a, std::uint32_t b) {
        return std::tie(m_locators[a].page, m_locators[a].slot) <
               std::tie(m_locators[b].page, m_locators[b].slot);
    });
    QByteArray input;
    input.reserve(qsizetype(rows.size() * protocol::RowLocatorBytes));
    // Maps a row's number to its place in the read. The rows were sorted by page, so the two
    // orders can differ.
    std::unordered_map<std::uint32_t, std::uint32_t> placeOfRow;
    placeOfRow.reserve(rows.size());
    for (const std::uint32_t row : rows) {
        // The size is taken before the insertion, so the places run 0, 1, 2 and so on. No row
        // occurs twice, because each belongs to a single invoice.
        placeOfRow.emplace(row, std::uint32_t(placeOfRow.size()));
        const RowLocator at = m_locators[row];
        // Page and slot go out with the lowest byte first, independent of the machine: page
        // 0x01020304 and slot 5 become 04 03 02 01 05 00.
        const char bytes[protocol::RowLocatorBytes] = {char(at.page),       char(at.page >> 8),
                                                       char(at.page >> 16), char(at.page >> 24),
                                                       char(at.slot),       char(at.slot >> 8)};
        input.append(bytes, sizeof bytes);
    }
    auto readAhead = std::make_unique<ReadAhead>();
    RowCollector collector(m_columns, readAhead->rows);
    read({QByteArrayLiteral("--rows-from=3")}, collector, std::uint32_t(rows.size()), input);
    // This also relies on the rows coming back in the order they were asked for.
    checkInvoices(readAhead->rows, rows);
    // Each invoice's rows in the file's order, where they lie in the store.
    for (const qint64 each : invoices) {
        // If an invoice has rows 5 and 9 and row 9 lies on the earlier page, they were read as 9,
        // 5 and the places become 1, 0.
        std::vector<std::uint32_t> &places = readAhead->places[each];
        for (const std::uint32_t row : rowsOf(m_invoices.at(each)))
            places.push_back(placeOfRow.at(row));
    }
    // The previous block is dropped only now, after the new one passed its checks. An invoice
    // found only in the old block has to be read again.
    m_readAhead = std::move(readAhead);
}

// Returns a table holding the rows of one invoice, or all rows when the value is no number. The
// invoice table is a single one that is refilled, so the reference shows other rows after a call
// for another invoice.
SqlTable &LoadedTable::rowsOfInvoice(const QVariant &invoice)
{
    const auto key = invoiceKey(invoice);
    if (!key)
        return allRows();
    if (!m_invoiceTable)
        m_invoiceTable = std::make_unique<SqlTable>(m_tableName, m_columns);
    if (m_invoiceInTable == *key)
        return *m_invoiceTable;
    const auto rows = *key ? m_invoices.find(**key) : m_invoices.end();
    // An unknown or fractional invoice still gets a table, an empty one, so the query runs and
    // returns no rows.
    if (rows == m_invoices.end()) {
        m_invoiceTable->replaceRows(RowStore(), {});
    } else if (m_wholeTable) {
        const std::span<const std::uint32_t> ofInvoice = rowsOf(rows->second);
        m_invoiceTable->replaceRows(*m_wholeTable,
                                    std::vector<std::uint32_t>(ofInvoice.begin(), ofInvoice.end()));
    } else {
        if (!m_readAhead || !m_readAhead->places.contains(rows->first))
            readInvoicesFrom(rows->first);
        m_invoiceTable->replaceRows(m_readAhead->rows, m_readAhead->places.at(rows->first));
    }
    m_invoiceInTable = *key;
    return *m_invoiceTable;
}

// Built at the first call and kept. It is stored only after it was filled, so a failed read leaves
// no empty table behind.
SqlTable &LoadedTable::allRows()
{
    if (!m_allTable) {
        auto table = std::make_unique<SqlTable>(m_tableName, m_columns);
        table->replaceRows(wholeTable());
        m_allTable = std::move(table);
    }
    return *m_allTable;
}

std::shared_ptr<Recordset> LoadedTable::query(const QString &sql, const QVariantList &parameters)
{
    return allRows().query(sql, parameters);
}

std::shared_ptr<Recordset> LoadedTable::queryOfInvoice(const QString &sql, const QVariantList &parameters,
                                                       const QVariant &invoice)
{
    // The invoice only picks the table to run on. The SQL must name the invoice in its own
    // condition as well, because the other branch gives it every row.
    if (m_byInvoice)
        return rowsOfInvoice(invoice).query(sql, parameters);
    return allRows().query(sql, parameters);
}

std::shared_ptr<Recordset> LoadedTable::invoiceList(const QString &sql)
{
    // The index answers without looking at the SQL, so the text passed must be the query for the
    // billable invoices; only the other branch runs it.
    if (m_byInvoice)
        return indexedInvoiceList();
    return allRows().query(sql, {});
}

} // namespace jobdb
