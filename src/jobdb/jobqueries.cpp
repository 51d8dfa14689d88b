#include "jobdb/jobqueries.h"

#include "jobdb/dao.h"
#include "platform/error.h"
#include "platform/numbertext.h"

namespace jobdb {

namespace {

// Values are bound to the "?" placeholders, never written into the text.
const QString invoiceListQuery = QStringLiteral(
    "SELECT Distinct InvoiceID FROM Vornel WHERE Service1 <> '' AND TimeSpent <> '' AND Price <> '' ");

const QString serviceQuery = QStringLiteral(
    "SELECT DISTINCT Service1 FROM Vornel WHERE Service1 <> '' AND TimeSpent <> '' AND Price <> '' "
    "AND InvoiceID = ?");

const QString serviceRowsQuery =
    QStringLiteral("SELECT * FROM Vornel WHERE Service1 = ? AND TimeSpent <> '' AND Price <> '' AND "
                   "InvoiceID = ? ORDER BY ID");

const QString jobFileQuery = QStringLiteral(
    "SELECT DISTINCT Path FROM Vornel WHERE InvoiceID = ? AND Path <> 'Save New File' AND Path <> ''");

} // namespace

double invoiceNumber(const QString &cboText)
{
    try {
        return platform::readNumber(cboText);
    } catch (const platform::Error &error) {
        // The bare "Type mismatch" would not say which text it means.
        if (error.number() != platform::ErrorNumber::TypeMismatch)
            throw;
        throw platform::Error(
            error.number(),
            QStringLiteral("%1: \"%2\" is no invoice number").arg(error.description(), cboText));
    }
}

std::shared_ptr<Recordset> billableInvoices(Database &database)
{
    return database.openInvoiceList(invoiceListQuery);
}

std::shared_ptr<Recordset> servicesOf(Database &database, double invoice)
{
    return database.openOfInvoice(serviceQuery, {invoice}, invoice);
}

std::shared_ptr<Recordset> rowsOfService(Database &database, const QString &service, double invoice)
{
    return database.openOfInvoice(serviceRowsQuery, {service, invoice}, invoice);
}

std::shared_ptr<Recordset> jobFilesOf(Database &database, double invoice)
{
    return database.openOfInvoice(jobFileQuery, {invoice}, invoice);
}

} // namespace jobdb
