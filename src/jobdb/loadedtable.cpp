#include "loadedtable.h"

#include "dao.h"
#include "jobqueries.h"
#include "sqltable.h"

#include <algorithm>
#include <cmath>

namespace jobdb {

namespace {

int columnNamed(const std::vector<ColumnInfo> &columns, QLatin1String name)
{
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

// The invoice number a query parameter names, when it is a number; a number
// with a fraction names no invoice.
std::optional<std::optional<qint64>> invoiceKey(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
        if (value.isNull())
            return std::nullopt;
        const double number = value.toDouble();
        if (number != std::trunc(number) || std::fabs(number) >= 9.2e18)
            return std::optional<qint64>();
        return std::optional<qint64>(value.typeId() == QMetaType::LongLong ? value.toLongLong()
                                                                           : qint64(number));
    }
    default:
        return std::nullopt;
    }
}

} // namespace

LoadedTable::LoadedTable(const FileIdentity &identity) : m_identity(identity) {}

LoadedTable::~LoadedTable() = default;

void LoadedTable::beginLoading(const QString &tableName, std::vector<ColumnInfo> columns)
{
    m_tableName = tableName;
    m_columns = std::move(columns);
    m_rows.setColumnCount(m_columns.size());
    m_invoiceColumn = columnNamed(m_columns, QLatin1String("InvoiceID"));
    m_billableColumns.clear();
    for (const char *name : {"Service1", "TimeSpent", "Price"})
        m_billableColumns.push_back(columnNamed(m_columns, QLatin1String(name)));
    m_byInvoice =
        m_invoiceColumn >= 0 &&
        m_columns[std::size_t(m_invoiceColumn)].kind == protocol::ColumnKind::Integer &&
        std::find(m_billableColumns.begin(), m_billableColumns.end(), -1) == m_billableColumns.end();
}

void LoadedTable::appendRow(const char *row, std::size_t length)
{
    const auto index = std::uint32_t(m_rows.size());
    m_rows.append(row, length);
    if (!m_byInvoice)
        return;
    std::optional<qint64> invoice;
    bool billable = true;
    m_rows.forEachValue(index, [&](std::size_t column, const StoredValue &value) {
        if (int(column) == m_invoiceColumn) {
            if (value.tag == protocol::ValueTag::Integer)
                invoice = static_cast<qint64>(value.bits);
            return;
        }
        // What "<> ''" lets through: any value but Null and the empty text.
        if (std::find(m_billableColumns.begin(), m_billableColumns.end(), int(column)) !=
                m_billableColumns.end() &&
            (value.tag == protocol::ValueTag::Null ||
             (value.tag == protocol::ValueTag::Text && value.bytes.empty())))
            billable = false;
    });
    if (invoice)
        m_rowsByInvoice[*invoice].push_back(index);
    if (!billable)
        return;
    if (invoice)
        m_billableInvoices.push_back(*invoice);
    else
        m_billableNullInvoice = true;
}

void LoadedTable::finishLoading()
{
    m_rows.shrink();
    std::sort(m_billableInvoices.begin(), m_billableInvoices.end());
    m_billableInvoices.erase(std::unique(m_billableInvoices.begin(), m_billableInvoices.end()),
                             m_billableInvoices.end());
    m_billableInvoices.shrink_to_fit();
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

SqlTable &LoadedTable::rowsOfInvoice(const QVariant &invoice)
{
    const auto key = invoiceKey(invoice);
    if (!key)
        return allRows();
    if (!m_invoiceTable)
        m_invoiceTable = std::make_unique<SqlTable>(m_tableName, m_columns);
    const auto rows = *key ? m_rowsByInvoice.find(**key) : m_rowsByInvoice.end();
    if (rows == m_rowsByInvoice.end()) {
        if (!m_invoiceTableEmpty) {
            m_invoiceTable->replaceRows(m_rows, {});
            m_invoiceTableEmpty = true;
            m_invoiceInTable.reset();
        }
        return *m_invoiceTable;
    }
    if (m_invoiceInTable != rows->first) {
        m_invoiceTable->replaceRows(m_rows, rows->second);
        m_invoiceInTable = rows->first;
        m_invoiceTableEmpty = false;
    }
    return *m_invoiceTable;
}

SqlTable &LoadedTable::allRows()
{
    if (!m_allTable) {
        auto table = std::make_unique<SqlTable>(m_tableName, m_columns);
        table->replaceRows(m_rows);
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
