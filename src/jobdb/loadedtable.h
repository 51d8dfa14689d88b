#pragma once

#include "jobdb/databasefile.h"
#include "jobdb/rowstore.h"
#include "jobdb/streamloader.h"
#include "platform/numbertext.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace jobdb {

class Recordset;
class SqlTable;
struct ReaderSettings;

// The file's table `Vornel`, for as long as the file stays the same. Opening
// reads only where each row lies, its invoice number and whether it is
// billable: that answers the list of invoices by itself. A report's queries
// run on the rows of its invoice alone, read when first asked for together
// with those of the invoices after it in the list, the next ones a report is
// likely to want; other queries have the whole table read.
class LoadedTable : private StreamSink
{
public:
    // `settings` run the reader for each read; they outlive the table.
    LoadedTable(std::shared_ptr<const DatabaseFile> file, QString tableName, const ReaderSettings &settings);
    ~LoadedTable() override;
    LoadedTable(const LoadedTable &) = delete;
    LoadedTable &operator=(const LoadedTable &) = delete;

    const FileIdentity &identity() const { return m_file->identity(); }

    void load(); // platform::Error

    // How the tracker wrote the numbers of TimeSpent and Price, decided once
    // from their texts in the billable rows.
    platform::NumberConvention numberConvention() const { return m_numberConvention; }

    // The kind of the column named `column` (in any letter case), if there is one.
    std::optional<protocol::ColumnKind> columnKind(const QString &column) const;

    // Runs a query with Jet's rules on text comparison and DISTINCT order;
    // each "?" takes the next parameter.
    std::shared_ptr<Recordset> query(const QString &sql, const QVariantList &parameters);
    // A query that only rows of `invoice` can pass, run on those rows.
    std::shared_ptr<Recordset> queryOfInvoice(const QString &sql, const QVariantList &parameters,
                                              const QVariant &invoice);
    // The billable invoices that `sql` lists, from the index where there is one.
    std::shared_ptr<Recordset> invoiceList(const QString &sql);

private:
    // How many rows are read ahead with an invoice's own, after the first.
    static constexpr std::size_t MinRowsReadAhead = 256;
    static constexpr std::size_t MaxRowsReadAhead = 32768;

    void columns(std::vector<ColumnInfo> columns, std::uint32_t storedRows) override;
    void row(const char *data, std::size_t length) override;
    void key(RowLocator at, const char *value, std::size_t length, std::uint8_t present) override;
    void text(std::string_view bytes) override;

    void read(const QByteArrayList &request, StreamSink &sink, std::optional<std::uint32_t> exactRows,
              const QByteArray &input = {});
    std::shared_ptr<Recordset> indexedInvoiceList() const;
    SqlTable &rowsOfInvoice(const QVariant &invoice);
    SqlTable &allRows();
    const RowStore &wholeTable();
    void readInvoicesFrom(qint64 invoice);
    void checkInvoices(const RowStore &store, const std::vector<std::uint32_t> &rows) const;

    std::shared_ptr<const DatabaseFile> m_file;
    QString m_tableName;
    const ReaderSettings &m_readerSettings;
    std::vector<ColumnInfo> m_columns;
    std::vector<RowLocator> m_locators;
    std::vector<qint64> m_invoiceOfRow;
    std::vector<bool> m_rowHasInvoice;

    // Filed by invoice only when InvoiceID is a column of whole numbers and the
    // columns that make a row billable exist.
    bool m_byInvoice = false;
    int m_invoiceColumn = -1;
    struct Invoice
    {
        std::uint32_t first = 0; // in m_rowsByInvoice
        std::uint32_t count = 0;
        bool billable = false;
    };
    std::unordered_map<qint64, Invoice> m_invoices;
    std::vector<std::uint32_t> m_rowsByInvoice; // each invoice's rows together, in file order
    std::span<const std::uint32_t> rowsOf(const Invoice &invoice) const
    {
        return std::span<const std::uint32_t>(m_rowsByInvoice).subspan(invoice.first, invoice.count);
    }
    std::vector<qint64> m_billableInvoices; // ascending
    bool m_billableNullInvoice = false;
    QStringList m_numberTexts; // while loading
    platform::NumberConvention m_numberConvention = platform::NumberConvention::Locale;

    std::unique_ptr<RowStore> m_wholeTable;
    // The rows read last: where each invoice's lie in `rows`, in file order.
    struct ReadAhead
    {
        RowStore rows;
        std::unordered_map<qint64, std::vector<std::uint32_t>> places;
    };
    std::unique_ptr<ReadAhead> m_readAhead;
    std::size_t m_rowsReadAhead = 0;
    std::unique_ptr<SqlTable> m_invoiceTable;              // the rows of m_invoiceInTable
    std::optional<std::optional<qint64>> m_invoiceInTable; // an empty inner one: no rows
    std::unique_ptr<SqlTable> m_allTable;
};

} // namespace jobdb
