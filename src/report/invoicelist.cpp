#include "report.h"

#include "jobqueries.h"

namespace report {

using jobdb::textOf;

void readInvoiceList(jobdb::Engine &engine, JobDatabaseReferences &refs, const QString &databasePath,
                     platform::ComboControl &cboInvoices)
{
    refs.jobWorkspace = &engine.Workspaces(0);
    refs.jobDatabase = refs.jobWorkspace->OpenDatabase(databasePath);
    refs.jobRecordset = jobdb::billableInvoices(*refs.jobDatabase);
    cboInvoices.clear();
    while (!refs.jobRecordset->Eof()) {
        const QVariant invoiceID = refs.jobRecordset->Fields(QStringLiteral("InvoiceID")).Value;
        // A billable row without an invoice number belongs to no invoice that could be picked.
        if (!invoiceID.isNull())
            cboInvoices.addItem(textOf(invoiceID));
        refs.jobRecordset->MoveNext();
    }
    refs.jobDatabase->Close();
}

} // namespace report
