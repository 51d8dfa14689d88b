#pragma once

#include <QString>
#include <memory>

// The four queries the program runs on the job table, each with its invoice
// as a number. Their SQL and the engine's rules stay in here.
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

// The job files that `invoice` names: field Path, neither empty nor "Save New File".
std::shared_ptr<Recordset> jobFilesOf(Database &database, double invoice);

} // namespace jobdb
