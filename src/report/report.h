#pragma once

#include "jobdb/dao.h"
#include "money/invoiceamounts.h"
#include "platform/invoicevalues.h"
#include "platform/numbertext.h"
#include "platform/windowspath.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The commands of the window that read the job database. They throw
// platform::Error; the caller's guard reports it.
namespace report {

// The references to the database objects; they outlive each command.
struct JobDatabaseReferences
{
    jobdb::Workspace *jobWorkspace = nullptr;
    std::shared_ptr<jobdb::Database> jobDatabase;
    std::shared_ptr<jobdb::Recordset> jobRecordset;
    std::shared_ptr<jobdb::Recordset> serviceRecordset;
};

// A job file that the database names for an invoice but that is found
// nowhere: the Sold To block stays empty, and the user is told where it was
// looked for.
struct MissingJobFile
{
    QString path;         // as the database names it
    QStringList lookedIn; // the folders searched, in order; none for a path that is no Windows path
};

// One line for the user: "job file 'C:\Jobs\x.job' not found (looked for in /a, /b)".
QString missingJobFileText(const MissingJobFile &missing);

// What the report of one invoice shows, filled as the report runs: a report
// that fails halfway leaves in it what it had done, and the parts it did not
// reach stay empty (the window then keeps what it showed before).
struct InvoiceReport
{
    QList<platform::ReportRow> rows;           // the grid, emptied first
    QList<money::InvoiceLine> lines;           // each row's hours and price, exact
    std::optional<platform::Address> customer; // the Sold To block, once cleared
    std::optional<QString> totalLabel;         // "Grand Total: " and the money text
    std::optional<QString> totalHoursLabel;    // "Total Hours: " and the hours to 2 figures
    // Set with the Sold To block when the job file it names is found nowhere.
    std::optional<MissingJobFile> missingJobFile;
};

// Clears `soldTo` and fills it from the job file that the open database names
// for the invoice; the path query's result stays in jobRecordset. A Windows
// path that names no file here is looked for through `jobFiles`. Returns the
// job file that was named but found nowhere, if so.
std::optional<MissingJobFile> loadCustomerAddress(jobdb::Database &jobDatabase, const QString &invoiceText,
                                                  platform::Address &soldTo,
                                                  std::shared_ptr<jobdb::Recordset> &jobRecordset,
                                                  platform::WindowsPathFinder &jobFiles);

// GetInvoices without its guard: opens the database at databasePath in
// `engine`'s default workspace, returns the billable invoice numbers as the
// invoice box lists them, closes it.
QStringList readInvoiceList(jobdb::Engine &engine, JobDatabaseReferences &refs, const QString &databasePath);

// The invoice report without its guard: one row per service of the invoice
// named by `invoiceText`, the customer block, the two totals, into `report`.
// Opens the database the way readInvoiceList does. `jobFiles` finds job files
// named by Windows paths; one finder serves a whole command. Hours and prices
// are read as the database writes its numbers, or as `numbers` says. With a
// `currencyCode`, amounts and prices show that currency's symbol instead of "$".
void runInvoiceReport(jobdb::Engine &engine, JobDatabaseReferences &refs, const QString &databasePath,
                      const QString &invoiceText, platform::WindowsPathFinder &jobFiles,
                      InvoiceReport &report, std::optional<platform::NumberConvention> numbers = {},
                      const QString &currencyCode = {});

} // namespace report
