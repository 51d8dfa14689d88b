#pragma once

#include "databasefile.h"
#include "rowstore.h"
#include "streamloader.h"

#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace jobdb {

class Recordset;
class SqlTable;

// The file's table `Vornel`, for as long as the file stays the same. Opening
// reads only where each row lies, its invoice number and whether it is
// billable: that answers the list of invoices by itself. A report's queries
// run on the rows of its invoice alone, read when first asked for; once many
// invoices were asked for, the whole table is read at once.
class LoadedTable : private StreamSink
{
public:
    LoadedTable(std::shared_ptr<const DatabaseFile> file, QString tableName);
    ~LoadedTable() override;
    LoadedTable(const LoadedTable &) = delete;
    LoadedTable &operator=(const LoadedTable &) = delete;

    const FileIdentity &identity() const { return m_file->identity(); }

    void load(); // platform::Error

    // Runs a query with Jet's rules on text comparison and DISTINCT order;
    // each "?" takes the next parameter.
    std::shared_ptr<Recordset> query(const QString &sql, const QVariantList &parameters);

private:
    // Invoices asked for one by one before the whole table is read.
    static constexpr int InvoicesReadAlone = 8;
    // An invoice with more rows than this is read with the whole table.
    static constexpr std::size_t MostRowsReadAlone = 2000;

    void columns(std::vector<ColumnInfo> columns) override;
    void row(const char *data, std::size_t length) override;
    void key(RowLocator at, const char *value, std::size_t length, std::uint8_t present) override;

    void read(const QByteArray &request, StreamSink &sink, std::optional<std::uint32_t> exactRows);
    std::shared_ptr<Recordset> invoiceList() const;
    SqlTable &rowsOfInvoice(const QVariant &invoice);
    SqlTable &allRows();
    const RowStore &wholeTable();
    RowStore invoiceRows(qint64 invoice, const std::vector<std::uint32_t> &rows);
    void checkInvoices(const RowStore &store, const std::vector<std::uint32_t> &rows) const;

    std::shared_ptr<const DatabaseFile> m_file;
    QString m_tableName;
    std::vector<ColumnInfo> m_columns;
    std::vector<RowLocator> m_locators;
    std::vector<std::optional<qint64>> m_invoiceOfRow;

    // Filed by invoice only when InvoiceID is a column of whole numbers and the
    // columns that make a row billable exist.
    bool m_byInvoice = false;
    int m_invoiceColumn = -1;
    std::unordered_map<qint64, std::vector<std::uint32_t>> m_rowsByInvoice;
    std::vector<qint64> m_billableInvoices; // sorted once loading ends
    bool m_billableNullInvoice = false;

    std::unique_ptr<RowStore> m_wholeTable;
    int m_invoicesRead = 0;
    std::unique_ptr<SqlTable> m_invoiceTable; // the rows of m_invoiceInTable
    std::optional<std::optional<qint64>> m_invoiceInTable; // an empty inner one: no rows
    std::unique_ptr<SqlTable> m_allTable;
};

} // namespace jobdb
