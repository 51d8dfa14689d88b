#include "cli.h"

#include "addresses.h"
#include "controls.h"
#include "error.h"
#include "htmlinvoice.h"
#include "pdfinvoice.h"
#include "report.h"
#include "textfile.h"
#include "windowspath.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace cli {
namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

const char *const usageText =
    "usage: vornel-invoicing list DATABASE\n"
    "       vornel-invoicing show DATABASE INVOICE [--jobs DIR]...\n"
    "       vornel-invoicing export DATABASE INVOICE -o FILE|- [--force] [--pdf] [--jobs DIR]...\n"
    "       vornel-invoicing export DATABASE --all -d DIR [--force] [--pdf] [--jobs DIR]...\n"
    "       vornel-invoicing --help | --version\n"
    "Without arguments the program opens its window.\n"
    "\n"
    "The job file of an invoice is the file its Path names. A Windows path that\n"
    "names no file here (C:\\Vornel\\Jobs\\harper.job, \\\\SERVER\\Share\\x.job,\n"
    "Jobs\\x.job) is looked for, first hit wins:\n"
    "  1. a relative path: in the current folder;\n"
    "  2. on the drive itself: Wine's $WINEPREFIX/dosdevices/c: (else ~/.wine;\n"
    "     a share under dosdevices/unc/SERVER/SHARE), then WSL's /mnt/c;\n"
    "  3. in each --jobs DIR in order, then in the database's folder, with the\n"
    "     path's trailing parts longest first: C:\\Vornel\\Jobs\\harper.job in\n"
    "     DIR tries DIR/Vornel/Jobs/harper.job, DIR/Jobs/harper.job, DIR/harper.job.\n"
    "Letter case counts only where the exact name does not exist.\n";

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

int usageError(const QString &message)
{
    err() << "vornel-invoicing: " << message << "\n" << usageText;
    err().flush();
    return ExitUsage;
}

QString errorLine(const platform::Error &error)
{
    return QStringLiteral("Error %1: %2").arg(error.number()).arg(error.description());
}

int reportFailure(const platform::Error &error)
{
    err() << errorLine(error) << "\n";
    err().flush();
    return ExitFailure;
}

// What the window's Save writes after start-up and a pick of `invoiceText`.
// The seller block is the one start-up filled; the rest comes from the pick.
// FILE "-" is standard output. With a renderer, the same invoice as PDF.
void exportInvoice(const QString &databasePath, const QString &invoiceText, platform::MemoryAddress seller,
                   platform::WindowsPathFinder &jobFiles, const QString &file, bool force,
                   platform::FileSync sync = platform::FileSync::EachFile, pdf::Renderer *renderer = nullptr)
{
    const bool toStandardOutput = file == QLatin1String("-");
    if (!toStandardOutput) {
        const QFileInfo target(file);
        // A folder is no file to replace, whatever --force says.
        if (target.isDir())
            throw platform::runtimeError(platform::ErrorNumber::PathFileAccessError);
        // Only a regular file is ever replaced; a device or a FIFO is written
        // where it is, so it needs no --force.
        if (!force && target.isFile())
            throw platform::Error(
                platform::ErrorNumber::FileAlreadyExists,
                QStringLiteral("File already exists: '%1' (use --force to replace it)").arg(file));
    }
    platform::MemoryInvoiceForm window;
    window.soldBy = seller;
    window.cboInvoices.setText(invoiceText);
    platform::InvoiceForm form = window.form();
    report::JobDatabaseReferences refs;
    report::runInvoiceReport(jobdb::DBEngine(), refs, databasePath, form, jobFiles);
    if (renderer) {
        const QByteArray pdfBytes = invoice::renderPdfInvoice(
            invoice::fillInvoiceTemplate(form, platform::programDirectory()), *renderer);
        if (toStandardOutput)
            platform::writeStandardOutput(pdfBytes);
        else
            platform::writeBinaryFile(file, pdfBytes, sync);
    } else if (toStandardOutput) {
        invoice::printInvoice(invoice::fillInvoiceTemplate(form, platform::programDirectory()));
    } else {
        invoice::saveInvoice(invoice::fillInvoiceTemplate(form, platform::programDirectory()), file, sync);
    }
}

platform::MemoryAddress loadSeller()
{
    platform::MemoryAddress seller;
    addresses::loadSellerAddress(seller.boxes(), platform::programDirectory());
    return seller;
}

QStringList invoiceList(const QString &databasePath)
{
    platform::MemoryCombo cboInvoices;
    report::JobDatabaseReferences refs;
    report::readInvoiceList(jobdb::DBEngine(), refs, databasePath, cboInvoices);
    QStringList entries;
    for (int i = 0; i < cboInvoices.count(); ++i)
        entries.append(cboInvoices.itemText(i));
    return entries;
}

int listCommand(const QStringList &args)
{
    if (args.size() != 1)
        return usageError(QStringLiteral("list takes one DATABASE"));
    const QStringList entries = invoiceList(args[0]);
    for (const QString &entry : entries)
        out() << entry << "\n";
    return 0;
}

// Takes every "--jobs DIR" out of `args`, in order; false when one lacks its DIR.
bool takeJobFolders(QStringList &args, QStringList &jobFolders, QString &problem)
{
    for (qsizetype i = 0; i < args.size();) {
        if (args[i] != QLatin1String("--jobs")) {
            ++i;
            continue;
        }
        if (i + 1 >= args.size()) {
            problem = QStringLiteral("--jobs needs a value");
            return false;
        }
        jobFolders.append(args[i + 1]);
        args.remove(i, 2);
    }
    return true;
}

int showCommand(QStringList args)
{
    QStringList jobFolders;
    QString problem;
    if (!takeJobFolders(args, jobFolders, problem))
        return usageError(problem);
    if (args.size() != 2)
        return usageError(QStringLiteral("show takes DATABASE and INVOICE"));
    platform::MemoryInvoiceForm window;
    window.cboInvoices.setText(args[1]);
    report::JobDatabaseReferences refs;
    platform::InvoiceForm form = window.form();
    platform::WindowsPathFinder jobFiles(platform::WindowsPathPlaces::forDatabase(args[0], jobFolders));
    report::runInvoiceReport(jobdb::DBEngine(), refs, args[0], form, jobFiles);
    for (int i = 0; i < window.lvReport.rowCount(); ++i)
        out() << window.lvReport.row(i).join(QLatin1Char('\t')) << "\n";
    out() << window.lblTotal.text() << "\n" << window.lblTotalHours.text() << "\n";
    return 0;
}

struct ExportOptions
{
    QString database;
    std::optional<QString> invoice;
    QString file;
    QString directory;
    QStringList jobFolders;
    bool all = false;
    bool force = false;
    bool pdf = false;
};

std::optional<ExportOptions> parseExport(QStringList args, QString &problem)
{
    ExportOptions options;
    if (!takeJobFolders(args, options.jobFolders, problem))
        return std::nullopt;
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg == QLatin1String("--force")) {
            options.force = true;
        } else if (arg == QLatin1String("--pdf")) {
            options.pdf = true;
        } else if (arg == QLatin1String("--all")) {
            options.all = true;
        } else if (arg == QLatin1String("-o") || arg == QLatin1String("-d")) {
            if (i + 1 >= args.size()) {
                problem = arg + QStringLiteral(" needs a value");
                return std::nullopt;
            }
            (arg == QLatin1String("-o") ? options.file : options.directory) = args[++i];
        } else if (arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            problem = QStringLiteral("unknown option ") + arg;
            return std::nullopt;
        } else {
            positional.append(arg);
        }
    }
    const bool one =
        !options.all && positional.size() == 2 && !options.file.isEmpty() && options.directory.isEmpty();
    const bool every =
        options.all && positional.size() == 1 && options.file.isEmpty() && !options.directory.isEmpty();
    if (!one && !every) {
        problem = QStringLiteral("export takes DATABASE INVOICE -o FILE, or DATABASE --all -d DIR");
        return std::nullopt;
    }
    options.database = positional[0];
    if (one)
        options.invoice = positional[1];
    return options;
}

int exportAll(const ExportOptions &options, const platform::MemoryAddress &seller,
              platform::WindowsPathFinder &jobFiles, pdf::Renderer *renderer)
{
    // The list first: a database that cannot be read leaves no new folder behind.
    const QStringList entries = invoiceList(options.database);
    if (!QDir().mkpath(options.directory))
        return reportFailure(
            platform::Error(platform::ErrorNumber::PathFileAccessError,
                            QStringLiteral("Cannot create folder '%1'").arg(options.directory)));
    const bool progress = isatty(STDERR_FILENO);
    int failed = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const QString file =
            QDir(options.directory)
                .filePath(QStringLiteral("invoice-%1.%2")
                              .arg(entries[i], renderer ? QStringLiteral("pdf") : QStringLiteral("htm")));
        try {
            // One sync for the whole folder below instead of one per file.
            exportInvoice(options.database, entries[i], seller, jobFiles, file, options.force,
                          platform::FileSync::Later, renderer);
        } catch (...) {
            ++failed;
            if (progress)
                err() << "\r\033[K";
            err() << errorLine(platform::errorFromCurrentException()) << " (invoice " << entries[i] << ")\n";
        }
        if (progress) {
            err() << "\r" << (i + 1) << " / " << entries.size();
            err().flush();
        }
    }
    if (progress)
        err() << "\r\033[K";
    // Only invoices that are on the disk count as exported.
    bool synced = true;
    if (failed < entries.size()) {
        try {
            platform::syncFileSystem(options.directory);
        } catch (...) {
            synced = false;
            err() << errorLine(platform::errorFromCurrentException()) << " (writing " << options.directory
                  << " to the disk)\n";
        }
    }
    const int exported = synced ? int(entries.size()) - failed : 0;
    // The summary is a message, not a result: standard output stays free for results.
    err() << QStringLiteral("%1 of %2 invoices exported to %3")
                 .arg(exported)
                 .arg(entries.size())
                 .arg(options.directory)
          << (exported < entries.size() ? QStringLiteral(", %1 failed").arg(entries.size() - exported)
                                        : QString())
          << "\n";
    err().flush();
    return exported < entries.size() ? ExitFailure : 0;
}

int exportCommand(const QStringList &args)
{
    QString problem;
    const std::optional<ExportOptions> options = parseExport(args, problem);
    if (!options)
        return usageError(problem);
    const platform::MemoryAddress seller = loadSeller();
    // One renderer for the whole run; it starts with the first PDF.
    std::optional<pdf::Renderer> renderer;
    if (options->pdf)
        renderer.emplace();
    pdf::Renderer *pdfRenderer = renderer ? &*renderer : nullptr;
    // One finder for the whole run: each folder is listed once.
    platform::WindowsPathFinder jobFiles(
        platform::WindowsPathPlaces::forDatabase(options->database, options->jobFolders));
    if (options->invoice) {
        exportInvoice(options->database, *options->invoice, seller, jobFiles, options->file, options->force,
                      platform::FileSync::EachFile, pdfRenderer);
        return 0;
    }
    return exportAll(*options, seller, jobFiles, pdfRenderer);
}

} // namespace

int run(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return usageError(QStringLiteral("no command given"));
    const QString command = arguments.first();
    const QStringList rest = arguments.mid(1);
    int status = 0;
    try {
        if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
            out() << usageText;
        } else if (command == QLatin1String("--version")) {
            out() << "vornel-invoicing " << VORNEL_VERSION << "\n";
        } else if (command == QLatin1String("list")) {
            status = listCommand(rest);
        } else if (command == QLatin1String("show")) {
            status = showCommand(rest);
        } else if (command == QLatin1String("export")) {
            status = exportCommand(rest);
        } else {
            status = usageError(QStringLiteral("unknown command ") + command);
        }
    } catch (...) {
        out().flush();
        status = reportFailure(platform::errorFromCurrentException());
    }
    out().flush();
    // A result that did not reach its reader (a full disk, a closed pipe) is a failure.
    if (out().status() != QTextStream::Ok && status == 0) {
        err() << "vornel-invoicing: could not write the output\n";
        err().flush();
        return ExitFailure;
    }
    return status;
}

} // namespace cli
