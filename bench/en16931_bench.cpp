// en16931_bench DATABASE
// For every billable invoice of DATABASE, the grand total the report shows
// against the net total as EN 16931 counts it (each line rounded to the cent,
// then summed): how many invoices differ and by how much at most, and the time
// the amounts take beside the time of the reports themselves. Amounts are
// read and shown as en_US writes them, whatever the desktop's locale.
#include "jobdb/dao.h"
#include "money/decimal.h"
#include "money/invoiceamounts.h"
#include "platform/error.h"
#include "platform/numbertext.h"
#include "report/report.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <cstdlib>

namespace {

// The cents of a money text as en_US writes it: "$1,234.50", "($0.25)".
qint64 centsOfMoneyText(QString text)
{
    const bool negative = text.startsWith(QLatin1Char('(')) || text.startsWith(QLatin1Char('-'));
    text.remove(QLatin1Char('$')).remove(QLatin1Char(',')).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    text.remove(QLatin1Char('-'));
    const qint64 cents = money::Decimal::parse(text).shifted(2).rounded();
    return negative ? -cents : cents;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTextStream out(stdout);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        QTextStream(stderr) << "usage: en16931_bench DATABASE\n";
        return 2;
    }
    const QString databasePath = QFileInfo(args[0]).absoluteFilePath();
    try {
        jobdb::Engine &engine = jobdb::DBEngine();
        report::JobDatabaseReferences refs;
        const QStringList invoices = report::readInvoiceList(engine, refs, databasePath);
        // Prices are read as the report reads them: by the database's convention.
        const std::shared_ptr<jobdb::Database> database = engine.Workspaces(0).OpenDatabase(databasePath);
        const platform::NumberConvention stored = database->numberConvention();
        database->Close();

        int compared = 0, differing = 0, failed = 0;
        qint64 largest = 0;
        QString largestInvoice;
        qint64 reportNs = 0, amountsNs = 0;
        QElapsedTimer timer;
        for (const QString &invoice : invoices) {
            report::InvoiceReport shown;
            platform::WindowsPathFinder jobFiles(platform::WindowsPathPlaces::forDatabase(databasePath, {}));
            timer.start();
            try {
                report::runInvoiceReport(engine, refs, databasePath, invoice, jobFiles, shown, stored);
            } catch (const platform::Error &) {
                // Total hours of 0 fail after the grand total is written.
                if (!shown.totalLabel) {
                    ++failed;
                    continue;
                }
            }
            reportNs += timer.nsecsElapsed();

            timer.start();
            QList<money::InvoiceLine> lines;
            for (const platform::ReportRow &row : shown.rows)
                lines.append({money::Decimal::fromDouble(platform::readNumber(row.hours)),
                              money::Decimal::fromDouble(platform::readNumber(row.price.mid(1), stored))});
            const money::InvoiceAmounts amounts = money::invoiceAmounts(lines, std::nullopt);
            amountsNs += timer.nsecsElapsed();

            const qint64 grand = centsOfMoneyText(shown.totalLabel->section(QStringLiteral(": "), 1));
            const qint64 difference = std::abs(amounts.netCents - grand);
            ++compared;
            if (difference != 0)
                ++differing;
            if (difference > largest) {
                largest = difference;
                largestInvoice = invoice;
            }
        }
        out << "database " << databasePath << ": " << invoices.size() << " invoices, " << compared
            << " compared, " << failed << " failed\n";
        out << "net (lines rounded, then summed) differs from the grand total on " << differing
            << " invoices; largest difference " << money::centsText(largest)
            << (largestInvoice.isEmpty() ? QString() : QStringLiteral(" (invoice ") + largestInvoice + u')')
            << "\n";
        out << QStringLiteral("time: reports %1 ms in all, amounts %2 ms in all\n")
                   .arg(double(reportNs) / 1e6, 0, 'f', 1)
                   .arg(double(amountsNs) / 1e6, 0, 'f', 1);
    } catch (const platform::Error &error) {
        QTextStream(stderr) << error.number() << ": " << error.description() << "\n";
        return 1;
    }
    return 0;
}
