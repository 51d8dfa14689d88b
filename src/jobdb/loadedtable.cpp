#include "loadedtable.h"

#include "dao.h"
#include "dberrors.h"
#include "jobqueries.h"
#include "readerprocess.h"
#include "sqltable.h"

#include <algorithm>
#include <cmath>
#include <sys/stat.h>

namespace jobdb {

namespace {

const QByteArray KeyColumns = QByteArrayLiteral("InvoiceID,Service1,TimeSpent,Price");
constexpr std::uint8_t AllBillable = 0b111;

int columnNamed(const std::vector<ColumnInfo> &columns, QLatin1String name)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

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
        if (number != std::trunc(number) || std::fabs(number) >= 9.2e18)
            return std::optional<qint64>();
        return std::optional<qint64>(qint64(number));
    }
    default:
        return std::nullopt;
    }
}

[[noreturn]] void throwReaderFailure(const DatabaseFile &file, const QString &table,
                                     const StreamLoader::Failure &failure)
{
    const QString &reason = failure.reason;
    switch (failure.kind) {
    case protocol::FailureKind::NotDatabase:
        throw errors::unrecognizedDatabase(file.path(),
                                           reason.isEmpty() ? QStringLiteral("its list of tables cannot be read") : reason);
    case protocol::FailureKind::CatalogDamaged:
        throw errors::damagedDatabase(file.path(),
                                      reason.isEmpty() ? QStringLiteral("its list of tables is incomplete") : reason);
    case protocol::FailureKind::TableNotFound:
        throw errors::tableNotFound(table);
    case protocol::FailureKind::Damaged:
        break;
    }
    if (!reason.isEmpty())
        throw errors::damagedDatabase(file.path(), QStringLiteral("table '%1': %2").arg(table, reason));
    throw errors::damagedDatabase(file.path(), QStringLiteral("%1 rows of table '%2' could be read, it holds %3")
                                                   .arg(failure.rowsRead)
                                                   .arg(table)
                                                   .arg(failure.storedRows));
}

// Rows read whole for a table whose columns are known already.
class RowCollector : public StreamSink
{
public:
    RowCollector(const std::vector<ColumnInfo> &expected, RowStore &store) : m_expected(expected), m_store(store)
    {
        m_store.setColumnCount(expected.size());
    }

    void columns(std::vector<ColumnInfo> columns) override
    {
        const bool same = std::equal(columns.begin(), columns.end(), m_expected.begin(), m_expected.end(),
                                     [](const ColumnInfo &a, const ColumnInfo &b) {
                                         return a.name == b.name && a.kind == b.kind;
                                     });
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

LoadedTable::LoadedTable(std::shared_ptr<const DatabaseFile> file, QString tableName)
    : m_file(std::move(file)), m_tableName(std::move(tableName))
{
}

LoadedTable::~LoadedTable() = default;

void LoadedTable::read(const QByteArray &request, StreamSink &sink, std::optional<std::uint32_t> exactRows)
{
    StreamLoader loader(sink, maxFrameBytes(std::uint64_t(m_file->identity().size)), exactRows);
    runReader(*m_file, m_tableName, request, loader);
    if (const auto &failure = loader.failure())
        throwReaderFailure(*m_file, m_tableName, *failure);
}

void LoadedTable::load()
{
    read("--keys=" + KeyColumns, *this, std::nullopt);
    std::sort(m_billableInvoices.begin(), m_billableInvoices.end());
    m_billableInvoices.erase(std::unique(m_billableInvoices.begin(), m_billableInvoices.end()),
                             m_billableInvoices.end());
    m_billableInvoices.shrink_to_fit();
    m_locators.shrink_to_fit();
    m_invoiceOfRow.shrink_to_fit();
}

void LoadedTable::columns(std::vector<ColumnInfo> columns)
{
    m_columns = std::move(columns);
    m_invoiceColumn = columnNamed(m_columns, QLatin1String("InvoiceID"));
    m_byInvoice = m_invoiceColumn >= 0 &&
                  m_columns[std::size_t(m_invoiceColumn)].kind == protocol::ColumnKind::Integer &&
                  columnNamed(m_columns, QLatin1String("Service1")) >= 0 &&
                  columnNamed(m_columns, QLatin1String("TimeSpent")) >= 0 &&
                  columnNamed(m_columns, QLatin1String("Price")) >= 0;
}

void LoadedTable::row(const char *, std::size_t)
{
    throw StreamError{QStringLiteral("the reader sent rows where keys were asked for")};
}

void LoadedTable::key(RowLocator at, const char *value, std::size_t length, std::uint8_t present)
{
    const auto index = std::uint32_t(m_locators.size());
    m_locators.push_back(at);
    std::optional<qint64> invoice;
    RowStore::forEachValue(value, length, 1, [&](std::size_t, const StoredValue &stored) {
        invoice = integerValue(stored);
    });
    m_invoiceOfRow.push_back(invoice);
    if (!m_byInvoice)
        return;
    if (invoice)
        m_rowsByInvoice[*invoice].push_back(index);
    // What "<> ''" lets through in all three: any value but Null and the empty text.
    if ((present & AllBillable) != AllBillable)
        return;
    if (invoice)
        m_billableInvoices.push_back(*invoice);
    else
        m_billableNullInvoice = true;
}

// What the list query returns: its DISTINCT in ascending order, Null first.
std::shared_ptr<Recordset> LoadedTable::invoiceList() const
{
    std::vector<QVariantList> rows;
    rows.reserve(m_billableInvoices.size() + 1);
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
    for (std::size_t i = 0; i < store.size(); ++i) {
        std::optional<qint64> invoice;
        store.forEachValue(i, [&](std::size_t column, const StoredValue &value) {
            if (int(column) == m_invoiceColumn)
                invoice = integerValue(value);
        });
        if (m_invoiceColumn >= 0 && invoice != m_invoiceOfRow[rows.empty() ? i : rows[i]])
            throw errors::damagedDatabase(m_file->path(), QStringLiteral("it changed while it was being read"));
    }
}

const RowStore &LoadedTable::wholeTable()
{
    if (!m_wholeTable) {
        auto store = std::make_unique<RowStore>();
        RowCollector collector(m_columns, *store);
        read({}, collector, std::uint32_t(m_locators.size()));
        checkInvoices(*store, {});
        m_wholeTable = std::move(store);
    }
    return *m_wholeTable;
}

RowStore LoadedTable::invoiceRows(qint64, const std::vector<std::uint32_t> &rows)
{
    QByteArray request = QByteArrayLiteral("--rows=");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RowLocator at = m_locators[rows[i]];
        if (i > 0)
            request += ',';
        request += QByteArray::number(at.page) + ':' + QByteArray::number(at.slot);
    }
    RowStore store;
    RowCollector collector(m_columns, store);
    read(request, collector, std::uint32_t(rows.size()));
    checkInvoices(store, rows);
    return store;
}

SqlTable &LoadedTable::rowsOfInvoice(const QVariant &invoice)
{
    const auto key = invoiceKey(invoice);
    if (!key)
        return allRows();
    if (!m_invoiceTable)
        m_invoiceTable = std::make_unique<SqlTable>(m_tableName, m_columns);
    if (m_invoiceInTable == *key)
        return *m_invoiceTable;
    const auto rows = *key ? m_rowsByInvoice.find(**key) : m_rowsByInvoice.end();
    if (rows == m_rowsByInvoice.end()) {
        m_invoiceTable->replaceRows(RowStore(), {});
    } else if (m_wholeTable || m_invoicesRead >= InvoicesReadAlone || rows->second.size() > MostRowsReadAlone) {
        m_invoiceTable->replaceRows(wholeTable(), rows->second);
    } else {
        const RowStore store = invoiceRows(rows->first, rows->second);
        ++m_invoicesRead;
        m_invoiceTable->replaceRows(store);
    }
    m_invoiceInTable = *key;
    return *m_invoiceTable;
}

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
    if (m_byInvoice) {
        if (sql == invoiceListQuery)
            return invoiceList();
        // Rows of other invoices cannot pass the query's "InvoiceID = ?".
        const int invoiceParameter = invoiceParameterOf(sql);
        if (invoiceParameter >= 0 && invoiceParameter < parameters.size())
            return rowsOfInvoice(parameters.at(invoiceParameter)).query(sql, parameters);
    }
    return allRows().query(sql, parameters);
}

} // namespace jobdb
