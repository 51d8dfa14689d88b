#include "report/report.h"

#include "Functions/functions.h"
#include "addresses/addresses.h"
#include "jobdb/jobqueries.h"
#include "platform/error.h"
#include "platform/numbertext.h"

namespace report {

using jobdb::Database;
using jobdb::invoiceNumber;
using jobdb::Recordset;
using jobdb::textOf;

namespace {

// TimeSpent is normally a text holding a number, but a numeric column is
// added as stored.
double hoursOf(const QVariant &timeSpent, platform::NumberConvention numbers)
{
    if (timeSpent.isNull())
        throw platform::runtimeError(platform::ErrorNumber::InvalidUseOfNull);
    if (timeSpent.typeId() == QMetaType::QString)
        return platform::readNumber(timeSpent.toString(), numbers);
    return timeSpent.toDouble();
}

} // namespace

QString missingJobFileText(const MissingJobFile &missing)
{
    QString text = QStringLiteral("job file '%1' not found").arg(missing.path);
    if (!missing.lookedIn.isEmpty())
        text += QStringLiteral(" (looked for in %1)").arg(missing.lookedIn.join(QStringLiteral(", ")));
    return text;
}

std::optional<MissingJobFile> loadCustomerAddress(Database &jobDatabase, const QString &invoiceText,
                                                  platform::Address &soldTo,
                                                  std::shared_ptr<Recordset> &jobRecordset,
                                                  platform::WindowsPathFinder &jobFiles)
{
    soldTo = platform::Address();
    jobRecordset = jobdb::jobFilesOf(jobDatabase, invoiceNumber(invoiceText));
    if (jobRecordset->Eof())
        return std::nullopt;
    // Of several job files the last row names the one used.
    jobRecordset->MoveLast(0);
    const QString path = textOf(jobRecordset->Fields(QStringLiteral("Path")).Value);
    if (addresses::readCustomerAddress(path, jobFiles, soldTo))
        return std::nullopt;
    return MissingJobFile{path, jobFiles.placesFor(path)};
}

void runInvoiceReport(jobdb::Engine &engine, JobDatabaseReferences &refs, const QString &databasePath,
                      const QString &invoiceText, platform::WindowsPathFinder &jobFiles,
                      InvoiceReport &report, std::optional<platform::NumberConvention> numbers,
                      const QString &currencyCode)
{
    using platform::checkedDouble;
    using platform::numberText;
    using platform::readNumber;

    report.rows.clear();
    report.lines.clear();

    refs.jobWorkspace = &engine.Workspaces(0);
    refs.jobDatabase = refs.jobWorkspace->OpenDatabase(databasePath);
    Database &jobDatabase = *refs.jobDatabase;
    // The texts the tracker wrote, read by its convention; the texts written
    // here and read back are the locale's.
    const platform::NumberConvention stored = numbers.value_or(jobDatabase.numberConvention());

    // The price cell's symbol: "$", or the set currency's.
    const QString priceSymbol =
        currencyCode.isEmpty() ? QStringLiteral("$") : platform::currencySymbol(currencyCode);

    double grandTotal = 0;
    double totalHours = 0;

    const double invoice = invoiceNumber(invoiceText);
    jobdb::ServiceRows services(jobDatabase, invoice);
    while (const std::shared_ptr<Recordset> rows = services.next()) {
        refs.serviceRecordset = rows;
        Recordset &serviceRows = *rows;

        // The lowest-ID row names the service and sets its price for all its hours.
        const QString itemText = textOf(serviceRows.Fields(QStringLiteral("Service1")).Value);
        const QString priceText = textOf(serviceRows.Fields(QStringLiteral("Price")).Value);

        double hours = 0;
        while (!serviceRows.Eof()) {
            hours =
                checkedDouble(hours + hoursOf(serviceRows.Fields(QStringLiteral("TimeSpent")).Value, stored));
            serviceRows.MoveNext();
        }

        // The grand total adds the line totals at the 15 digits their texts
        // hold, not the raw products and not the amounts the cells round to.
        const double price = readNumber(priceText, stored);
        const double lineTotal = readNumber(numberText(checkedDouble(price * hours)));
        grandTotal = checkedDouble(grandTotal + lineTotal);
        totalHours = checkedDouble(totalHours + hours);

        report.rows.append({itemText, numberText(hours), priceSymbol + priceText,
                            platform::moneyText(lineTotal, currencyCode)});
        report.lines.append({money::Decimal::fromDouble(hours), money::Decimal::fromDouble(price)});
    }

    platform::Address &customer = report.customer.emplace();
    report.missingJobFile =
        loadCustomerAddress(jobDatabase, invoiceText, customer, refs.jobRecordset, jobFiles);

    report.totalLabel = QStringLiteral("Grand Total: ") + platform::moneyText(grandTotal, currencyCode);
    report.totalHoursLabel = QStringLiteral("Total Hours: ") + Functions::formatSignificant(totalHours, 2);

    jobDatabase.Close();
}

} // namespace report
