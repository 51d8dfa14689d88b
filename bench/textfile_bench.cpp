// textfile_bench generate DIR     writes the big inputs into DIR
// textfile_bench jobfile FILE     the customer block read from FILE as an invoice's job file
// textfile_bench template FILE    an invoice filled from FILE as the template, then saved
// Each run prints the file size, the time and the peak memory of the process;
// run each case in a fresh process (bench/run-textfiles.sh does).
#include "invoice/htmlinvoice.h"
#include "jobdb/dao.h"
#include "mdbwriter/jetwriter.h"
#include "platform/error.h"
#include "report/report.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

namespace {

// The generators flush their buffer at this size, and the reports divide byte counts by it to
// print sizes.
constexpr qint64 MiB = 1024 * 1024;

// The resident-set high-water mark of the whole process. It never falls, so a difference of two
// calls shows only growth beyond the earlier peak; a case run after a bigger one in the same
// process would show none.
double peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

// QFile::write returns the number of bytes it took, or -1 on failure. Either kind of shortfall
// becomes an exception, so that a truncated input ends the run with an error that main prints.
void writeOrFail(QFile &file, const QByteArray &bytes)
{
    if (file.write(bytes) != bytes.size())
        throw platform::Error(platform::ErrorNumber::PathFileAccessError,
                              QStringLiteral("Cannot write %1").arg(file.fileName()));
}

// 2,000,000 lines of 100 bytes: a job file far past the 16-bit line counter.
void generateJobFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw platform::runtimeError(platform::ErrorNumber::PathFileAccessError);
    QByteArray block;
    for (int line = 0; line < 2'000'000; ++line) {
        QByteArray text = "job line " + QByteArray::number(line) + ' ';
        text += QByteArray(98 - text.size(), 'x') + "\r\n";
        block += text;
        // Lines are gathered to spare a write for each one, and the buffer stays near 1 MiB:
        // 10,486 lines make 1,048,600 bytes and are flushed together.
        if (block.size() >= MiB) {
            writeOrFail(file, block);
            block.clear();
        }
    }
    // The rest that never reached the threshold, here 7,660 lines. Without this write the file
    // would end early.
    writeOrFail(file, block);
}

// A job file whose customer line (index 118) is 64 MiB long.
void generateLongLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw platform::runtimeError(platform::ErrorNumber::PathFileAccessError);
    // Indexes 0 to 129 reach past 128, the customer's phone line in addresses.cpp, so every box
    // gets a line. Index 118 is the one that fills line1, which makes the long line a value that
    // is kept, not skipped.
    for (int line = 0; line < 130; ++line) {
        if (line == 118) {
            // One chunk is written 64 times without a line break, so the line grows to 67,108,864
            // bytes while the generator holds a single MiB. The CR LF after the loop ends it.
            const QByteArray chunk(MiB, 'x');
            for (int i = 0; i < 64; ++i)
                writeOrFail(file, chunk);
            writeOrFail(file, "\r\n");
        } else {
            writeOrFail(file, "job line " + QByteArray::number(line) + "\r\n");
        }
    }
}

// About 50 MiB of template, one placeholder in each line of about 50 bytes.
void generateTemplate(const QString &path)
{
    const QList<QByteArray> placeholders = {
        "(Number)",         "(SoldToAddress1)", "(SoldToAddress2)", "(SoldToAddress3)", "(SoldToPhone)",
        "(SoldByAddress1)", "(SoldByAddress2)", "(SoldByAddress3)", "(SoldByPhone)",    "(ServiceItems)",
        "(TimeSpent)",      "(Price)",          "(Total)",          "(TotalHours)",     "(GrandTotal)"};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw platform::runtimeError(platform::ErrorNumber::PathFileAccessError);
    QByteArray block;
    for (int line = 0; line < 1'000'000; ++line) {
        // The modulo walks through the 15 placeholders in turn. The longest, with 16 characters,
        // gives 14 + 16 + 5 = 35 and leaves 13 spaces up to 48, so the padding count stays
        // positive and each line has 50 bytes with its CR LF.
        QByteArray text = "<td class=\"c\">" + placeholders[line % placeholders.size()] + "</td>";
        text += QByteArray(50 - 2 - text.size(), ' ') + "\r\n";
        block += text;
        if (block.size() >= MiB) {
            writeOrFail(file, block);
            block.clear();
        }
    }
    writeOrFail(file, block);
}

// The customer block of an invoice whose one row names `path` as its job file.
void readJobFile(const QString &path, const QTemporaryDir &work)
{
    // The job file is reached through a real database, written into the temporary folder, whose
    // single row has invoice 1 and `path` in its Path column. That row is what the lookup for
    // invoice "1" below finds.
    const QString database = QDir(work.path()).filePath(QStringLiteral("jobs.mdb"));
    const QString description =
        QStringLiteral("@format V2000\n@table Vornel\n"
                       "ID:AUTONUMBER:PK\tInvoiceID:LONG\tService1:TEXT(255)\tTimeSpent:TEXT(50)\t"
                       "Price:TEXT(50)\tPath:TEXT(255)\n"
                       "1\t1\tWork\t1\t10\t%1\n")
            .arg(path);
    jetwriter::writeDatabase(jetwriter::parseDescription(description.toStdString()), database.toStdString());
    std::shared_ptr<jobdb::Database> jobDatabase = jobdb::DBEngine().Workspaces(0).OpenDatabase(database);
    std::shared_ptr<jobdb::Recordset> jobRecordset;
    platform::Address soldTo;
    // Built without any places to map a Windows path to: FILE is expected to exist under the very
    // path the row holds.
    platform::WindowsPathFinder noJobFolders{platform::WindowsPathPlaces{}};
    // Taken once the database is written and open, so that this preparation counts as baseline and
    // not as the cost of reading.
    const double before = peakMiB();
    QElapsedTimer timer;
    timer.start();
    QString outcome = QStringLiteral("read");
    // A platform::Error from the read is a result to report, not the end of the run: its number
    // and text become the outcome, and the time and memory spent up to it are still printed.
    try {
        report::loadCustomerAddress(*jobDatabase, QStringLiteral("1"), soldTo, jobRecordset, noJobFolders);
    } catch (const platform::Error &error) {
        outcome = QStringLiteral("Error %1: %2").arg(error.number()).arg(error.description());
    }
    // Read before Close, which keeps closing the database out of the time.
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    jobDatabase->Close();
    const double size = double(QFileInfo(path).size()) / MiB;
    // The arguments follow the marker numbers. The sixth is the growth of the peak over the file
    // size: 32 MiB more for a 64 MiB file prints 0.50x.
    QTextStream(stdout) << QStringLiteral("job file %1 MiB: %2 s, peak %3 MiB (%4 MiB before reading), "
                                          "%5 MiB over = %6x the file; %7, first box %8 characters\n")
                               .arg(size, 0, 'f', 1)
                               .arg(seconds, 0, 'f', 2)
                               .arg(peakMiB(), 0, 'f', 1)
                               .arg(before, 0, 'f', 1)
                               .arg(peakMiB() - before, 0, 'f', 1)
                               .arg((peakMiB() - before) / size, 0, 'f', 2)
                               .arg(outcome)
                               .arg(soldTo.line1.size());
}

// What Save writes for a small invoice, from `path` as the template.
void fillTemplate(const QString &path, const QTemporaryDir &work)
{
    const QString programDir = QDir(work.path()).filePath(QStringLiteral("program"));
    QDir().mkpath(programDir);
    // The template is linked under the name invoice.htm in a program folder of its own, which
    // saves copying it. The target has to be absolute, since a relative one would be resolved from
    // the link's folder and not from the working directory.
    if (!QFile::link(QFileInfo(path).absoluteFilePath(),
                     QDir(programDir).filePath(QStringLiteral("invoice.htm"))))
        throw platform::runtimeError(platform::ErrorNumber::PathFileAccessError);
    // The figures agree with each other: 3.5 hours at $40 are $140.00, 1 hour at $0.5 is $0.50,
    // together $140.50 and 4.5 hours. They are passed as finished texts, so nothing is computed
    // from them here.
    const invoice::InvoiceData shown{
        QStringLiteral("1042"),
        {QStringLiteral("Harbour Cafe"), QStringLiteral("2 Quay Street"), QStringLiteral("Leeds"),
         QStringLiteral("LS1 1AA"), QStringLiteral("0113 496 0199")},
        {QStringLiteral("Vornel Ltd"), QStringLiteral("1 Mill Lane"), QStringLiteral("York"),
         QStringLiteral("YO1 7HH"), QStringLiteral("01904 555 0100")},
        {{QStringLiteral("Design"), QStringLiteral("3.5"), QStringLiteral("$40"), QStringLiteral("$140.00")},
         {QStringLiteral("Travel"), QStringLiteral("1"), QStringLiteral("$0.5"), QStringLiteral("$0.50")}},
        QStringLiteral("Grand Total: $140.50"),
        QStringLiteral("Total Hours: 4.5"),
        QDate(2026, 12, 16),
        {},
        {}};
    const QString output = QDir(work.path()).filePath(QStringLiteral("invoice-1042.htm"));

    const double before = peakMiB();
    QElapsedTimer timer;
    timer.start();
    // Filling and saving are timed as one step, and the peak covers both the filled text and its
    // way to disk.
    invoice::saveInvoice(invoice::fillInvoiceTemplate(shown, programDir), output);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const double size = double(QFileInfo(path).size()) / MiB;
    QTextStream(stdout) << QStringLiteral("template %1 MiB: %2 s, peak %3 MiB (%4 MiB before reading), "
                                          "%5 MiB over = %6x the file; invoice of %7 MiB written\n")
                               .arg(size, 0, 'f', 1)
                               .arg(seconds, 0, 'f', 2)
                               .arg(peakMiB(), 0, 'f', 1)
                               .arg(before, 0, 'f', 1)
                               .arg(peakMiB() - before, 0, 'f', 1)
                               .arg((peakMiB() - before) / size, 0, 'f', 2)
                               .arg(double(QFileInfo(output).size()) / MiB, 0, 'f', 1);
}

} // namespace

// Returns 0 after a finished run, 1 after a platform::Error and 2 for wrong arguments. A read
// error that readJobFile has turned into its outcome still ends with 0.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: textfile_bench generate DIR | jobfile FILE | template FILE\n";
        return 2;
    }
    try {
        if (args[0] == QLatin1String("generate")) {
            // The folder must exist already, as opening a file for writing does not create it.
            // Files of the same names are overwritten.
            const QDir dir(args[1]);
            generateJobFile(dir.filePath(QStringLiteral("lines-200mb.job")));
            generateLongLine(dir.filePath(QStringLiteral("longline-64mb.job")));
            generateTemplate(dir.filePath(QStringLiteral("template-50mb.htm")));
            return 0;
        }
        // Holds the database, the link and the saved invoice, and is deleted with them when the
        // block is left, by an exception too. The input FILE lies outside it and stays.
        QTemporaryDir work;
        if (args[0] == QLatin1String("jobfile"))
            readJobFile(args[1], work);
        else if (args[0] == QLatin1String("template"))
            fillTemplate(args[1], work);
        else
            return 2;
    } catch (const platform::Error &error) {
        QTextStream(stderr) << "Error " << error.number() << ": " << error.description() << "\n";
        return 1;
    }
    return 0;
}
