#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

// The queries the program runs on the job table, each with its invoice as a
// number. Their SQL and the engine's rules stay in here.
namespace jobdb {

class Database;
class Recordset;

// The invoice number of a query: the text of cboInvoices read as a number by
// the locale's rules (error 13, naming the text, when it is not one).
double invoiceNumber(const QString &cboText);

// Invoices with at least one billable row: field InvoiceID, ascending, Null first.
std::shared_ptr<Recordset> billableInvoices(Database &database);

// The services with at least one billable row on `invoice`: field Service1.
std::shared_ptr<Recordset> servicesOf(Database &database, double invoice);

// The billable rows of `service` on `invoice`, by ID; the engine's text
// comparison makes services that differ only in letter case one service.
std::shared_ptr<Recordset> rowsOfService(Database &database, const QString &service, double invoice);

// The billable rows of `invoice` service by service: what rowsOfService
// returns for each service of servicesOf's list in turn. Where Service1 is a
// text column, one query reads them all, ordered by service.
class ServiceRows
{
public:
    ServiceRows(Database &database, double invoice);

    // The rows of the next service; null after the last.
    std::shared_ptr<Recordset> next();

private:
    std::shared_ptr<Recordset> nextByItsQuery();
    void readRows();

    Database &m_database;
    double m_invoice;
    bool m_oneQuery;
    QStringList m_columns;
    std::optional<std::vector<QVariantList>> m_rows; // read at the first service
    std::size_t m_next = 0;
    std::shared_ptr<Recordset> m_services; // without the one query
};

// The job files that `invoice` names: field Path, neither empty nor "Save New File".
std::shared_ptr<Recordset> jobFilesOf(Database &database, double invoice);

} // namespace jobdb
