#pragma once

#include "controls.h"
#include "dao.h"
#include "windowspath.h"

#include <QString>
#include <memory>

// The commands of the window that read the job database. They throw
// platform::Error; the caller's guard reports it.
namespace report {

// The window's references to the database objects; they outlive each command.
struct JobDatabaseReferences
{
    jobdb::Workspace *jobWorkspace = nullptr;
    std::shared_ptr<jobdb::Database> jobDatabase;
    std::shared_ptr<jobdb::Recordset> jobRecordset;
    std::shared_ptr<jobdb::Recordset> serviceRecordset;
};

// GetInvoices without its guard: opens the database at databasePath in
// `engine`'s default workspace, replaces the entries of cboInvoices with the
// billable invoice numbers, closes it.
void readInvoiceList(jobdb::Engine &engine, JobDatabaseReferences &refs, const QString &databasePath,
                     platform::ComboControl &cboInvoices);

// The invoice report without its guard: one row per service of the invoice
// named by the text of cboInvoices, the customer block, the two totals. Opens
// the database the way readInvoiceList does. `jobFiles` finds job files named
// by Windows paths; one finder serves a whole command.
void runInvoiceReport(jobdb::Engine &engine, JobDatabaseReferences &refs, const QString &databasePath,
                      platform::InvoiceForm &form, platform::WindowsPathFinder &jobFiles);

} // namespace report
