#include "jobdb/jobqueries.h"

#include "jobdb/dao.h"
#include "jobdb/jetcollation.h"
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

// Only the columns a report and its checks read: every value sent becomes a QVariant.
const QString serviceRowsQuery =
    QStringLiteral("SELECT ID, Service1, TimeSpent, Price FROM Vornel WHERE Service1 = ? AND TimeSpent <> '' "
                   "AND Price <> '' AND InvoiceID = ? ORDER BY ID");

// All of an invoice's billable rows, each service's together: the column's
// collation orders them, so that letter case alone parts no service.
const QString billableRowsQuery = QStringLiteral(
    "SELECT ID, Service1, TimeSpent, Price FROM Vornel WHERE Service1 <> '' AND TimeSpent <> '' "
    "AND Price <> '' AND InvoiceID = ? ORDER BY Service1, ID");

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

namespace {

// Where Service1 holds texts, the rows that the engine's text comparison
// takes for one service follow one another when ordered by it, and DISTINCT
// lists the services in that order. With an ID column, the one query fails
// only where the service list would: it names no other column.
bool servicesFromOneQuery(const Database &database)
{
    const std::optional<protocol::ColumnKind> service = database.columnKind(QStringLiteral("Service1"));
    return service && (*service == protocol::ColumnKind::Text || *service == protocol::ColumnKind::Memo) &&
           database.columnKind(QStringLiteral("ID"));
}

} // namespace

ServiceRows::ServiceRows(Database &database, double invoice)
    : m_database(database), m_invoice(invoice), m_oneQuery(servicesFromOneQuery(database))
{
}

std::shared_ptr<Recordset> ServiceRows::next()
{
    if (m_oneQuery && !m_rows)
        readRows();
    if (!m_oneQuery)
        return nextByItsQuery();
    if (m_next == m_rows->size())
        return nullptr;
    // A service's rows are those that compare equal to its first; an ID that
    // does not rise leaves their order to the service's own query.
    const QString service = (*m_rows)[m_next][1].toString();
    const QByteArray name = service.toUtf8();
    std::vector<QVariantList> rows;
    bool ordered = true;
    for (; m_next < m_rows->size(); ++m_next) {
        const QVariantList &row = (*m_rows)[m_next];
        const QByteArray text = row[1].toString().toUtf8();
        if (compareJetText(text.constData(), int(text.size()), name.constData(), int(name.size())) != 0)
            break;
        ordered = ordered && row[0].typeId() == QMetaType::LongLong &&
                  (rows.empty() || rows.back()[0].toLongLong() < row[0].toLongLong());
        rows.push_back(row);
    }
    if (!ordered)
        return rowsOfService(m_database, service, m_invoice);
    return std::make_shared<Recordset>(m_columns, std::move(rows));
}

std::shared_ptr<Recordset> ServiceRows::nextByItsQuery()
{
    if (!m_services)
        m_services = servicesOf(m_database, m_invoice);
    else
        m_services->MoveNext();
    if (m_services->Eof())
        return nullptr;
    return rowsOfService(m_database, textOf(m_services->Fields(QStringLiteral("Service1")).Value), m_invoice);
}

void ServiceRows::readRows()
{
    const auto all = m_database.openOfInvoice(billableRowsQuery, {m_invoice}, m_invoice);
    m_columns = {QStringLiteral("ID"), QStringLiteral("Service1"), QStringLiteral("TimeSpent"),
                 QStringLiteral("Price")};
    m_rows.emplace();
    for (; !all->Eof(); all->MoveNext()) {
        QVariantList row;
        for (const QString &column : std::as_const(m_columns))
            row.append(all->Fields(column).Value);
        // Only texts compare as texts: anything else takes the services' own queries.
        if (row[1].typeId() != QMetaType::QString) {
            m_oneQuery = false;
            m_rows.reset();
            return;
        }
        m_rows->push_back(std::move(row));
    }
}

std::shared_ptr<Recordset> jobFilesOf(Database &database, double invoice)
{
    return database.openOfInvoice(jobFileQuery, {invoice}, invoice);
}

} // namespace jobdb
