#include "report/report.h"

#include "jobdb/jobqueries.h"

namespace report {

using jobdb::textOf;

QStringList readInvoiceList(jobdb::Engine &engine, JobDatabaseReferences &refs, const QString &databasePath)
{
    refs.jobWorkspace = &engine.Workspaces(0);
    refs.jobDatabase = refs.jobWorkspace->OpenDatabase(databasePath);
    refs.jobRecordset = jobdb::billableInvoices(*refs.jobDatabase);
    QStringList entries;
    while (!refs.jobRecordset->Eof()) {
        const QVariant invoiceID = refs.jobRecordset->Fields(QStringLiteral("InvoiceID")).Value;
        // A billable row without an invoice number belongs to no invoice that could be picked.
        if (!invoiceID.isNull())
            entries.append(textOf(invoiceID));
        refs.jobRecordset->MoveNext();
    }
    refs.jobDatabase->Close();
    return entries;
}

} // namespace report
