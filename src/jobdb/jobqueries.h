#pragma once

#include "numbertext.h"

#include <QString>

// The queries the commands run on the job table. Values are bound to the "?"
// placeholders, never written into the text.
namespace jobdb {

// Invoices with at least one billable row.
inline const QString invoiceListQuery = QStringLiteral(
    "SELECT Distinct InvoiceID FROM Vornel WHERE Service1 <> '' AND TimeSpent <> '' AND Price <> '' ");

// The services with at least one billable row on invoice ?.
inline const QString serviceQuery = QStringLiteral(
    "SELECT DISTINCT Service1 FROM Vornel WHERE Service1 <> '' AND TimeSpent <> '' AND Price <> '' "
    "AND InvoiceID = ?");

// The billable rows of service ? on invoice ?; the engine's text comparison
// makes services that differ only in letter case one service.
inline const QString serviceRowsQuery =
    QStringLiteral("SELECT * FROM Vornel WHERE Service1 = ? AND TimeSpent <> '' AND Price <> '' AND "
                   "InvoiceID = ? ORDER BY ID");

// The job files named by invoice ?.
inline const QString jobFileQuery = QStringLiteral(
    "SELECT DISTINCT Path FROM Vornel WHERE InvoiceID = ? AND Path <> 'Save New File' AND Path <> ''");

// Which parameter of `sql` is the invoice number, for the queries above that
// look at one invoice only; -1 for any other query.
inline int invoiceParameterOf(const QString &sql)
{
    if (sql == serviceQuery || sql == jobFileQuery)
        return 0;
    if (sql == serviceRowsQuery)
        return 1;
    return -1;
}

// The invoice number of a query: the text of cboInvoices read as a number by
// the locale's rules (error 13 when it is not one).
inline double invoiceNumber(const QString &cboText)
{
    return platform::readNumber(cboText);
}

} // namespace jobdb
