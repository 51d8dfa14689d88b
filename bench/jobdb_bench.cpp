// jobdb_bench DATABASE.mdb [INVOICES]
// Times the job database engine on a large file the way the program uses it:
// opening the file and listing its invoices, cold (the file changed since the
// last load) and warm (unchanged); then, for INVOICES invoices (40 unless
// given), a warm open and the report's queries (the distinct services, one
// detail query per service, the job file path). Compares the cold open with
// mdb-export reading the same table to /dev/null, and reports peak memory.
#include "jobdb/dao.h"
#include "jobdb/jobqueries.h"
#include "platform/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace {

// Read in nanoseconds to keep the fraction that whole milliseconds would drop: 1,234,567 ns gives
// 1.234567.
double milliseconds(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Collects the timings of one kind of step. The median, minimum and maximum each read an element,
// so at least one value must have been added before they are asked for.
struct Figures
{
    std::vector<double> values;
    void add(double value) { values.push_back(value); }
    double median() const
    {
        // Sorts a copy, which leaves the values in the order they were measured. Five values give
        // the one at index 2; for an even count this is the upper of the two middle ones, so 40
        // values give index 20.
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    double max() const { return *std::max_element(values.begin(), values.end()); }
    double min() const { return *std::min_element(values.begin(), values.end()); }
};

// A new modification time makes the engine read the file again.
void touch(const QString &path)
{
    struct stat status;
    ::stat(QFile::encodeName(path).constData(), &status);
    // The access time is written back as it was; only the modification time is moved.
    timespec times[2] = {status.st_atim, status.st_mtim};
    // One nanosecond is enough to make the time differ. The remainder keeps the field in its valid
    // range: 999,999,999 becomes 0 with no carry into the seconds, which is still a different
    // time.
    times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

// Returns the invoice numbers and sets both times from one timer that is not restarted. openMs is
// therefore contained in totalMs, which also covers reading the list and closing the database.
std::vector<double> listInvoices(const QString &path, double &openMs, double &totalMs)
{
    QElapsedTimer timer;
    timer.start();
    const auto database = jobdb::DBEngine().Workspaces(0).OpenDatabase(path);
    openMs = milliseconds(timer);
    const auto invoices = jobdb::billableInvoices(*database);
    std::vector<double> numbers;
    while (!invoices->Eof()) {
        const QVariant value = invoices->Fields(QStringLiteral("InvoiceID")).Value;
        // Rows without an invoice number are left out, since runReport needs a number to query by.
        if (!value.isNull())
            numbers.push_back(value.toDouble());
        invoices->MoveNext();
    }
    database->Close();
    totalMs = milliseconds(timer);
    return numbers;
}

// One invoice's report, as the program runs it on a click.
int runReport(const QString &path, double invoice)
{
    const auto database = jobdb::DBEngine().Workspaces(0).OpenDatabase(path);
    const auto services = jobdb::servicesOf(*database, invoice);
    int rows = 0;
    while (!services->Eof()) {
        const QString service = jobdb::textOf(services->Fields(QStringLiteral("Service1")).Value);
        // The detail query runs once for each service, so the number of queries grows with the
        // services of the invoice.
        const auto detail = jobdb::rowsOfService(*database, service, invoice);
        while (!detail->Eof()) {
            // The text is dropped; it is fetched so that the reading and conversion of the value
            // are part of the measured time.
            jobdb::textOf(detail->Fields(QStringLiteral("Price")).Value);
            ++rows;
            detail->MoveNext();
        }
        services->MoveNext();
    }
    // An invoice may have no job file row, so the end is tested before the field is read.
    const auto paths = jobdb::jobFilesOf(*database, invoice);
    if (!paths->Eof())
        jobdb::textOf(paths->Fields(QStringLiteral("Path")).Value);
    database->Close();
    return rows;
}

// Linux gives ru_maxrss in KiB. It is a high-water mark that does not fall when memory is
// released, so it covers everything the program has done up to the call.
long maxRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The reader's own peak, from a run of it as the engine starts it. Its
// getrusage maximum would include the pages of the program that spawned it.
long readerPeakKiB(const QString &path)
{
    QProcess reader;
    // The database is the reader's standard input, which is why its path argument is
    // /proc/self/fd/0 and not the file's name.
    reader.setStandardInputFile(path);
    reader.setStandardOutputFile(QProcess::nullDevice());
    reader.start(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vornel-mdb-reader")),
        {QStringLiteral("--peak-memory"), QStringLiteral("/proc/self/fd/0"), QStringLiteral("Vornel")});
    // Waits without a time limit. The result is also false when the reader could not be started,
    // and the caller then gets -1.
    if (!reader.waitForFinished(-1))
        return -1;
    const QByteArray report = reader.readAllStandardError();
    const qsizetype at = report.indexOf("peak");
    // Takes the first word after "peak" as the number: "peak 5120 KiB" gives 5120. Without that
    // word in the output the result is -1.
    return at < 0 ? -1 : report.mid(at + 4).trimmed().split(' ').value(0).toLong();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: jobdb_bench DATABASE.mdb [INVOICES]\n");
        return 64;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    // Text that is not a number reads as 0 and is raised to 1, so the step below never divides by
    // zero.
    const int invoiceCount = argc > 2 ? std::max(1, std::atoi(argv[2])) : 40;
    const qint64 fileSize = QFileInfo(path).size();
    constexpr int Rounds = 5;

    try {
        Figures coldOpen, coldList, warmList;
        std::vector<double> invoices;
        for (int round = 0; round < Rounds; ++round) {
            // The order matters: the touch makes the next listing cold, and the second listing, on
            // the file left alone, is the warm one. Both use the same variables, so the cold
            // figures are stored before the second call overwrites them.
            touch(path);
            double openMs = 0, totalMs = 0;
            invoices = listInvoices(path, openMs, totalMs);
            coldOpen.add(openMs);
            coldList.add(totalMs);
            listInvoices(path, openMs, totalMs);
            warmList.add(totalMs);
        }

        Figures report;
        int detailRows = 0;
        // Spreads the sample over the whole list: 1,000 invoices and a count of 40 give a step of
        // 25, so indexes 0, 25 and so on up to 975. With fewer invoices than the count, the
        // division gives 0 and the step becomes 1. With 90 invoices the step is 2, and the size
        // test in the loop stops it at 40.
        const std::size_t step = std::max<std::size_t>(1, invoices.size() / std::size_t(invoiceCount));
        for (std::size_t i = 0; i < invoices.size() && report.values.size() < std::size_t(invoiceCount);
             i += step) {
            QElapsedTimer timer;
            timer.start();
            detailRows += runReport(path, invoices[i]);
            report.add(milliseconds(timer));
        }
        const long programKiB = maxRssKiB();
        const long helperKiB = readerPeakKiB(path);

        Figures exportMs;
        for (int round = 0; round < 3; ++round) {
            QProcess exporter;
            exporter.setStandardOutputFile(QProcess::nullDevice());
            QElapsedTimer timer;
            timer.start();
            // The time includes starting the process, as a user of the command would see it.
            exporter.start(QStringLiteral("mdb-export"), {path, QStringLiteral("Vornel")});
            if (!exporter.waitForFinished(-1) || exporter.exitCode() != 0) {
                std::fprintf(stderr, "mdb-export failed\n");
                return 1;
            }
            exportMs.add(milliseconds(timer));
        }

        // Adds the two peaks as if they fell at the same moment, so the sum is an upper figure for
        // both processes together.
        const double peakMiB = double(programKiB + helperKiB) / 1024.0;
        const double fileMiB = double(fileSize) / (1024.0 * 1024.0);
        // Below 1 the engine is faster: 300 ms against 600 ms gives 0.50, which meets the target
        // of 0.60.
        const double ratio = coldList.median() / exportMs.median();
        std::printf("file: %s, %.1f MiB, %zu invoices\n", qPrintable(path), fileMiB, invoices.size());
        std::printf("cold open (file changed):          median %7.1f ms  min %7.1f ms\n", coldOpen.median(),
                    coldOpen.min());
        std::printf("cold open + list invoices:         median %7.1f ms  min %7.1f ms\n", coldList.median(),
                    coldList.min());
        std::printf("warm open + list invoices:         median %7.1f ms  min %7.1f ms\n", warmList.median(),
                    warmList.min());
        std::printf("warm open + one invoice's queries: median %7.1f ms  max %7.1f ms  (%zu invoices, %d "
                    "detail rows)\n",
                    report.median(), report.max(), report.values.size(), detailRows);
        std::printf("mdb-export to /dev/null:           median %7.1f ms  min %7.1f ms\n", exportMs.median(),
                    exportMs.min());
        std::printf("peak memory: program %.1f MiB + reader %.1f MiB = %.1f MiB (%.2fx the file)\n",
                    double(programKiB) / 1024.0, double(helperKiB) / 1024.0, peakMiB, peakMiB / fileMiB);
        // The targets are only reported. A missed one does not change the exit code, so a script
        // has to look for MISSED in the output.
        std::printf(
            "targets: cold open + list %.2fx mdb-export (<= 0.60) %s; warm invoice %.1f ms (<= 20) %s; "
            "memory %.2fx (<= 4) %s\n",
            ratio, ratio <= 0.6 ? "met" : "MISSED", report.median(),
            report.median() <= 20.0 ? "met" : "MISSED", peakMiB / fileMiB,
            peakMiB / fileMiB <= 4.0 ? "met" : "MISSED");
    } catch (const platform::Error &error) {
        std::fprintf(stderr, "%d: %s\n", error.number(), qPrintable(error.description()));
        return 1;
    }
    return 0;
}
