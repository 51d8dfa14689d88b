// report_bench DATABASE [INVOICE] [RUNS]
// Times the invoice report of one invoice: cold, the first report after the
// file changed (its time is moved on, so the engine reads it again), and warm,
// a report right after another one on the unchanged file. INVOICE defaults to
// the first invoice the list offers; RUNS (default 5) pairs are measured.
#include "bench/median.h"
#include "platform/error.h"
#include "report/report.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace {

// Each call starts with fresh references and an empty report, so what one run can leave for the
// next is held by the engine that DBEngine returns.
double runReport(const QString &databasePath, const QString &invoiceText, int &rows)
{
    report::InvoiceReport shown;
    report::JobDatabaseReferences refs;
    QElapsedTimer timer;
    timer.start();
    {
        // The path finder is made inside the timed block and destroyed before the time is read, so
        // its cost counts as part of the report.
        platform::WindowsPathFinder jobFiles(platform::WindowsPathPlaces::forDatabase(databasePath, {}));
        report::runInvoiceReport(jobdb::DBEngine(), refs, databasePath, invoiceText, jobFiles, shown);
    }
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    rows = int(shown.rows.size());
    return ms;
}

// Sets the time to now plus step + 1 seconds: run 0 gets one second ahead, run 1 two. Runs that
// follow within the same second still get different times. The content is not written, though the
// file must be open for writing.
void touch(const QString &path, int step)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(QDateTime::currentDateTime().addSecs(step + 1), QFileDevice::FileModificationTime))
        throw platform::Error(platform::ErrorNumber::PathFileAccessError,
                              QStringLiteral("Cannot change the time of %1").arg(path));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        QTextStream(stderr) << "usage: report_bench DATABASE [INVOICE] [RUNS]\n";
        return 2;
    }
    const QString databasePath = QFileInfo(args[0]).absoluteFilePath();
    // Text that is not a number reads as 0 and is raised to 1, so the medians and minimums below
    // have a value to work on.
    const int runs = args.size() > 2 ? std::max(1, args[2].toInt()) : 5;

    try {
        QString invoiceText = args.size() > 1 ? args[1] : QString();
        // An empty INVOICE counts as not given, so RUNS can be set while keeping the default
        // invoice: report_bench DATABASE "" 10.
        if (invoiceText.isEmpty()) {
            report::JobDatabaseReferences refs;
            // An empty list gives an empty text here, not an index out of range.
            invoiceText = report::readInvoiceList(jobdb::DBEngine(), refs, databasePath).value(0);
        }

        std::vector<double> cold, warm;
        int rows = 0;
        for (int run = 0; run < runs; ++run) {
            // The order makes the pair: the touch turns the first report cold, and the second
            // finds the file as the first one left it.
            touch(databasePath, run);
            cold.push_back(runReport(databasePath, invoiceText, rows));
            warm.push_back(runReport(databasePath, invoiceText, rows));
        }
        out << "database " << databasePath << " (" << QFileInfo(databasePath).size() << " bytes), invoice "
            << invoiceText << ", " << rows << " report rows, " << runs << " runs\n";
        out << QStringLiteral("cold: median %1 ms, min %2 ms\n")
                   .arg(median(cold), 0, 'f', 1)
                   .arg(*std::min_element(cold.begin(), cold.end()), 0, 'f', 1);
        // Warm times get two decimals, cold ones one, so that small differences between short
        // times stay visible.
        out << QStringLiteral("warm: median %1 ms, min %2 ms\n")
                   .arg(median(warm), 0, 'f', 2)
                   .arg(*std::min_element(warm.begin(), warm.end()), 0, 'f', 2);
    } catch (const platform::Error &e) {
        QTextStream(stderr) << e.number() << ": " << e.description() << "\n";
        return 1;
    }
    return 0;
}
