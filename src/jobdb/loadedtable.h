#pragma once

#include "databasefile.h"
#include "rowstore.h"

#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace jobdb {

class Recordset;
class SqlTable;

// The rows of the file's table `Vornel`, kept for as long as the file stays the
// same. Loading files each row under its invoice number, so that the list of
// invoices needs no query and a report's queries run on its own rows alone.
class LoadedTable
{
public:
    explicit LoadedTable(const FileIdentity &identity);
    ~LoadedTable();
    LoadedTable(const LoadedTable &) = delete;
    LoadedTable &operator=(const LoadedTable &) = delete;

    const FileIdentity &identity() const { return m_identity; }

    void beginLoading(const QString &tableName, std::vector<ColumnInfo> columns);
    // One row in the reader's encoding, whose length RowStore::rowLength gave.
    void appendRow(const char *row, std::size_t length);
    void finishLoading();

    // Runs a query with Jet's rules on text comparison and DISTINCT order;
    // each "?" takes the next parameter.
    std::shared_ptr<Recordset> query(const QString &sql, const QVariantList &parameters);

private:
    std::shared_ptr<Recordset> invoiceList() const;
    SqlTable &rowsOfInvoice(const QVariant &invoice);
    SqlTable &allRows();

    FileIdentity m_identity;
    QString m_tableName;
    std::vector<ColumnInfo> m_columns;
    RowStore m_rows;

    // Filed by invoice only when InvoiceID is a column of whole numbers and the
    // columns that make a row billable exist.
    bool m_byInvoice = false;
    int m_invoiceColumn = -1;
    std::vector<int> m_billableColumns;
    std::unordered_map<qint64, std::vector<std::uint32_t>> m_rowsByInvoice;
    std::vector<qint64> m_billableInvoices; // sorted once loading ends
    bool m_billableNullInvoice = false;

    std::unique_ptr<SqlTable> m_invoiceTable; // the rows of m_invoiceInTable
    std::optional<qint64> m_invoiceInTable;
    bool m_invoiceTableEmpty = false; // holds no rows (an invoice number that matches none)
    std::unique_ptr<SqlTable> m_allTable;
};

} // namespace jobdb
