#include "cli/cli.h"

#include "addresses/addresses.h"
#include "cli/einvoiceexport.h"
#include "cli/invoiceregister.h"
#include "cli/settingsoptions.h"
#include "facturx/hybridpdf.h"
#include "invoice/htmlinvoice.h"
#include "invoice/pdfinvoice.h"
#include "jobdb/jobqueries.h"
#include "platform/error.h"
#include "platform/filesave.h"
#include "platform/numbertext.h"
#include "platform/windowspath.h"
#include "report/report.h"

#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <functional>
#include <optional>
#include <unistd.h>

namespace cli {
namespace {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

const char *const usageText =
    "usage: vornel-invoicing list DATABASE\n"
    "       vornel-invoicing show DATABASE INVOICE [--jobs DIR]... [--numbers HOW] [SETTINGS]\n"
    "       vornel-invoicing export DATABASE INVOICE -o FILE|- [--force] [--pdf [--facturx]|--html]\n"
    "                                [--format cii|ubl] [--profile en16931|xrechnung|peppol]\n"
    "                                [--date YYYY-MM-DD] [--jobs DIR]... [--numbers HOW] [SETTINGS]\n"
    "       vornel-invoicing export DATABASE --all -d DIR [--force] [--pdf [--facturx]|--html]\n"
    "                                [--format cii|ubl] [--profile en16931|xrechnung|peppol]\n"
    "                                [--date YYYY-MM-DD] [--jobs DIR]... [--numbers HOW] [SETTINGS]\n"
    "       vornel-invoicing register DATABASE [-o FILE.csv|-] [--force] [--from INVOICE] [--to INVOICE]\n"
    "                                [--date YYYY-MM-DD] [--jobs DIR]... [--numbers HOW] [SETTINGS]\n"
    "       vornel-invoicing [DATABASE]\n"
    "       vornel-invoicing --help | --version\n"
    "SETTINGS: [--settings FILE] [--tax-rate PERCENT] [--due-days DAYS] [--currency CODE]\n"
    "Without a command the program opens its window, on DATABASE when one is named.\n"
    "export writes PDF with --pdf and HTML with --html; without either, a FILE\n"
    "ending in .pdf gets PDF and any other HTML. --format writes an EN 16931\n"
    "e-invoice (cii defaults to --profile en16931, ubl to peppol), as does a FILE\n"
    "ending in .xml (cii); an invoice that lacks a fact its rule set requires is\n"
    "not written, and the error names each fact and the setting that supplies it.\n"
    "--facturx makes the PDF a PDF/A-3 with the invoice's CII XML (EN 16931)\n"
    "inside as factur-x.xml (Factur-X, ZUGFeRD), refused as --format is.\n"
    "A mistake on the command line exits with 2, a failed command with 1.\n"
    "\n"
    "register writes one CSV record (UTF-8) per billable invoice, from INVOICE to\n"
    "INVOICE when given, to FILE or standard output: Number, Invoice Date, Customer,\n"
    "Net, Tax Rate (percent), Tax, Gross, Currency, Due Date; amounts with a decimal\n"
    "point, days as YYYY-MM-DD. An invoice whose report fails is named on standard\n"
    "error and left out, and the command exits with 1.\n"
    "\n"
    "Tax, payment and currency facts come from invoice.ini beside the program, then\n"
    "the [Seller], [Payment] and [Invoice] groups of ~/.config/Vornel/vornel-invoicing.conf,\n"
    "then --settings FILE, each over the ones before, with customers.csv beside each;\n"
    "--tax-rate, --due-days and --currency override them all for one run (an empty\n"
    "value unsets the fact). show prints Net Total, Tax and Gross Total when a tax\n"
    "rate applies. Numbers in the settings stands in for --numbers.\n"
    "\n"
    "Hours and prices are read as the database writes them: as the locale does\n"
    "when it reads them all, else with a decimal point (1234.5), else with a\n"
    "decimal comma (1234,5). --numbers locale|point|comma says which.\n"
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
    "Letter case counts only where the exact name does not exist. A job file found\n"
    "nowhere leaves the customer empty and is named on standard error.\n";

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

// What is wrong in one line, and where to read more: the help is not repeated.
int usageError(const QString &message)
{
    err() << "vornel-invoicing: " << message << "\n"
          << "Try 'vornel-invoicing --help' for more information.\n";
    err().flush();
    return ExitUsage;
}

// Says on standard error which job file was not found: the invoice is made
// all the same, with an empty customer.
void reportMissingJobFile(const std::optional<report::MissingJobFile> &missing, const QString &invoiceText)
{
    if (!missing)
        return;
    // A progress line of export --all gives way.
    if (isatty(STDERR_FILENO))
        err() << "\r\033[K";
    err() << "vornel-invoicing: invoice " << invoiceText << ": " << report::missingJobFileText(*missing)
          << "\n";
    err().flush();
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

// What the window shows after start-up (the seller block) and a pick of
// `invoiceText` (the rest), on `date`. An invoice without billable rows is
// refused: the window would show an empty invoice, a command would write one.
// `nameInvoice`: a failure of the report says which invoice of which database
// failed, where no line around it says so.
invoice::InvoiceData reportedInvoice(const QString &databasePath, const QString &invoiceText,
                                     const platform::Address &seller, platform::WindowsPathFinder &jobFiles,
                                     std::optional<platform::NumberConvention> numbers,
                                     const QString &currencyCode, bool nameInvoice,
                                     const QDate &date = QDate::currentDate())
{
    report::InvoiceReport shown;
    report::JobDatabaseReferences refs;
    // A text that is no number says so itself; it needs no database.
    jobdb::invoiceNumber(invoiceText);
    try {
        report::runInvoiceReport(jobdb::DBEngine(), refs, databasePath, invoiceText, jobFiles, shown, numbers,
                                 currencyCode);
    } catch (const platform::Error &error) {
        if (!nameInvoice)
            throw;
        throw platform::Error(
            error.number(),
            QStringLiteral("%1 (invoice %2 in '%3')").arg(error.description(), invoiceText, databasePath));
    }
    if (shown.rows.isEmpty())
        throw platform::Error(
            platform::ErrorNumber::NoCurrentRecord,
            QStringLiteral("Invoice %1 has no billable rows in '%2'").arg(invoiceText, databasePath));
    reportMissingJobFile(shown.missingJobFile, invoiceText);
    return {invoiceText,
            shown.customer.value_or(platform::Address()),
            seller,
            shown.rows,
            shown.totalLabel.value_or(QString()),
            shown.totalHoursLabel.value_or(QString()),
            date,
            shown.lines,
            {}};
}

// Refuses a FILE that a command may not write: the program's own files, a
// folder, an existing regular file without --force. "-" is standard output.
void checkOutputFile(const QString &file, const QString &programFolder, bool force)
{
    if (file == QLatin1String("-"))
        return;
    invoice::checkNotProgramFile(file, programFolder);
    const QFileInfo target(file);
    // A folder is no file to replace, whatever --force says.
    if (target.isDir())
        throw platform::namingPath(platform::runtimeError(platform::ErrorNumber::PathFileAccessError), file);
    // Only a regular file is ever replaced; a device or a FIFO is written
    // where it is, so it needs no --force.
    if (!force && target.isFile())
        throw platform::Error(
            platform::ErrorNumber::FileAlreadyExists,
            QStringLiteral("File already exists: '%1' (use --force to replace it)").arg(file));
}

// What the window's Save writes after start-up and a pick of `invoiceText`.
// FILE "-" is standard output. With a renderer, the same invoice as PDF.
void exportInvoice(const QString &programFolder, const QString &databasePath, const QString &invoiceText,
                   const platform::Address &seller, platform::WindowsPathFinder &jobFiles,
                   const settings::SettingsLayers &settings,
                   std::optional<platform::NumberConvention> numbers, bool nameInvoice, const QString &file,
                   bool force, const QDate &date, const std::optional<EInvoiceFormat> &eInvoice, bool facturx,
                   platform::FileSync sync = platform::FileSync::EachFile, pdf::Renderer *renderer = nullptr)
{
    const bool toStandardOutput = file == QLatin1String("-");
    checkOutputFile(file, programFolder, force);
    invoice::InvoiceData shown = reportedInvoice(databasePath, invoiceText, seller, jobFiles, numbers,
                                                 settings.settings.currency, nameInvoice, date);
    if (eInvoice) {
        // The XML takes its facts from the settings; the template's texts and QR code are not drawn.
        const QByteArray xml = eInvoiceBytes(shown, settings, *eInvoice);
        if (toStandardOutput)
            platform::writeStandardOutput(xml);
        else
            platform::writeBinaryFile(file, xml, sync);
        return;
    }
    // The XML first: an invoice that lacks a fact is refused before any rendering.
    const QByteArray ciiXml =
        facturx ? eInvoiceBytes(shown, settings, {einvoice::Syntax::Cii, einvoice::Profile::En16931})
                : QByteArray();
    fillInvoiceFacts(shown, settings);
    const invoice::FilledInvoice filled = invoice::fillInvoiceTemplate(shown, programFolder);
    if (renderer) {
        QByteArray pdfBytes = invoice::renderPdfInvoice(filled, *renderer);
        if (facturx)
            pdfBytes = facturx::hybridPdf(pdfBytes, ciiXml);
        if (toStandardOutput)
            platform::writeStandardOutput(pdfBytes);
        else
            platform::writeBinaryFile(file, pdfBytes, sync);
    } else if (toStandardOutput) {
        invoice::printInvoice(filled);
    } else {
        invoice::saveInvoice(filled, file, sync);
    }
}

platform::Address loadSeller(const QString &programFolder)
{
    platform::Address seller;
    addresses::loadSellerAddress(seller, programFolder);
    return seller;
}

QStringList invoiceList(const QString &databasePath)
{
    report::JobDatabaseReferences refs;
    return report::readInvoiceList(jobdb::DBEngine(), refs, databasePath);
}

// How a usage error names an option: as it was typed, with its dashes.
QString typedOption(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Parses `args` (without the command word) for `parser`'s options; a usage
// error is given back as text.
bool parse(QCommandLineParser &parser, const QString &command, const QStringList &args, QString &problem)
{
    if (!parser.parse(QStringList{command} + args)) {
        const QStringList unknown = parser.unknownOptionNames();
        problem = unknown.isEmpty() ? parser.errorText()
                                    : QStringLiteral("unknown option '%1'").arg(typedOption(unknown.first()));
        return false;
    }
    return true;
}

// The options of every command that runs an invoice's report: each one is
// added to the command's parser and read back here, so that show and export
// take the same ones.
struct ReportOptions
{
    QStringList jobFolders;
    std::optional<platform::NumberConvention> numbers; // else the database's own

    static void addTo(QCommandLineParser &parser);
    // False, with `problem` set, on a usage error.
    bool readFrom(const QCommandLineParser &parser, QString &problem);
};

const QCommandLineOption jobsOption(QStringLiteral("jobs"), QString(), QStringLiteral("DIR"));
const QCommandLineOption numbersOption(QStringLiteral("numbers"), QString(), QStringLiteral("HOW"));

// --numbers, when given; a value it does not take is a usage error.
bool parseNumbers(const QCommandLineParser &parser, std::optional<platform::NumberConvention> &numbers,
                  QString &problem)
{
    if (!parser.isSet(numbersOption))
        return true;
    numbers = platform::numberConventionNamed(parser.value(numbersOption));
    if (!numbers)
        problem = QStringLiteral("--numbers takes locale, point or comma, not '%1'")
                      .arg(parser.value(numbersOption));
    return numbers.has_value();
}

void ReportOptions::addTo(QCommandLineParser &parser)
{
    parser.addOptions({jobsOption, numbersOption});
}

bool ReportOptions::readFrom(const QCommandLineParser &parser, QString &problem)
{
    jobFolders = parser.values(jobsOption);
    // A mistyped folder would otherwise leave every customer empty without a word.
    for (const QString &folder : std::as_const(jobFolders)) {
        if (!QFileInfo(folder).isDir()) {
            problem = QStringLiteral("--jobs: no folder '%1'").arg(folder);
            return false;
        }
    }
    return parseNumbers(parser, numbers, problem);
}

struct ListOptions
{
    QString database;
};

struct ShowOptions
{
    QString database;
    QString invoice;
    ReportOptions report;
    SettingsOptions settings;
    QString programFolder; // the program's, not an option
};

struct ExportOptions
{
    QString database;
    std::optional<QString> invoice;
    QString file;
    QString directory;
    ReportOptions report;
    SettingsOptions settings;
    QDate date;
    QString programFolder; // the program's, not an option
    bool all = false;
    bool force = false;
    bool pdf = false;
    bool facturx = false;                   // the PDF made PDF/A-3 with its CII XML inside
    std::optional<EInvoiceFormat> eInvoice; // XML instead of HTML or PDF
};

struct RegisterOptions
{
    QString database;
    QString file;                   // -o; "-" or none: standard output
    std::optional<double> from, to; // the range of invoice numbers, each end included
    ReportOptions report;
    SettingsOptions settings;
    QDate date;
    QString programFolder; // the program's, not an option
    bool force = false;
};

// The day the invoices are made: --date, else today.
bool parseDate(const QCommandLineParser &parser, const QCommandLineOption &option, QDate &date,
               QString &problem)
{
    date = parser.isSet(option) ? QDate::fromString(parser.value(option), Qt::ISODate) : QDate::currentDate();
    if (!date.isValid())
        problem = QStringLiteral("--date takes a day as YYYY-MM-DD, not '%1'").arg(parser.value(option));
    return date.isValid();
}

std::optional<ListOptions> parseList(const QStringList &args, QString &problem)
{
    QCommandLineParser parser;
    if (!parse(parser, QStringLiteral("list"), args, problem))
        return std::nullopt;
    if (parser.positionalArguments().size() != 1) {
        problem = QStringLiteral("list takes one DATABASE");
        return std::nullopt;
    }
    return ListOptions{parser.positionalArguments()[0]};
}

std::optional<ShowOptions> parseShow(const QStringList &args, QString &problem)
{
    QCommandLineParser parser;
    ReportOptions::addTo(parser);
    SettingsOptions::addTo(parser);
    if (!parse(parser, QStringLiteral("show"), args, problem))
        return std::nullopt;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2) {
        problem = QStringLiteral("show takes DATABASE and INVOICE");
        return std::nullopt;
    }
    ShowOptions options{positional[0], positional[1], {}, {}, {}};
    if (!options.report.readFrom(parser, problem) || !options.settings.readFrom(parser, problem))
        return std::nullopt;
    return options;
}

// Whether export writes PDF: as --pdf or --html says, else as the file's
// extension says (HTML for any other); a flag that contradicts the extension
// is a usage error.
std::optional<bool> pdfOutput(bool pdfFlag, bool htmlFlag, const QString &file, QString &problem)
{
    if (pdfFlag && htmlFlag) {
        problem = QStringLiteral("--pdf and --html exclude each other");
        return std::nullopt;
    }
    const QString suffix = QFileInfo(file).suffix().toLower();
    const bool pdfName = suffix == QLatin1String("pdf");
    const bool htmlName = suffix == QLatin1String("htm") || suffix == QLatin1String("html");
    if ((pdfFlag && htmlName) || (htmlFlag && pdfName)) {
        problem = QStringLiteral("%1 contradicts the file name '%2'")
                      .arg(pdfFlag ? QStringLiteral("--pdf") : QStringLiteral("--html"), file);
        return std::nullopt;
    }
    return pdfFlag || (!htmlFlag && pdfName);
}

std::optional<ExportOptions> parseExport(const QStringList &args, QString &problem)
{
    const QCommandLineOption file(QStringLiteral("o"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption directory(QStringLiteral("d"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption all(QStringLiteral("all"));
    const QCommandLineOption force(QStringLiteral("force"));
    const QCommandLineOption pdf(QStringLiteral("pdf"));
    const QCommandLineOption html(QStringLiteral("html"));
    const QCommandLineOption date(QStringLiteral("date"), QString(), QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("SYNTAX"));
    const QCommandLineOption profile(QStringLiteral("profile"), QString(), QStringLiteral("RULES"));
    const QCommandLineOption facturx(QStringLiteral("facturx"));
    QCommandLineParser parser;
    parser.addOptions({file, directory, all, force, pdf, html, date, format, profile, facturx});
    ReportOptions::addTo(parser);
    SettingsOptions::addTo(parser);
    if (!parse(parser, QStringLiteral("export"), args, problem))
        return std::nullopt;

    ExportOptions options;
    options.file = parser.value(file);
    options.directory = parser.value(directory);
    options.all = parser.isSet(all);
    options.force = parser.isSet(force);
    if (!parseDate(parser, date, options.date, problem))
        return std::nullopt;
    const QStringList positional = parser.positionalArguments();
    const bool one =
        !options.all && positional.size() == 2 && !options.file.isEmpty() && options.directory.isEmpty();
    const bool every =
        options.all && positional.size() == 1 && options.file.isEmpty() && !options.directory.isEmpty();
    if (!one && !every) {
        problem = QStringLiteral("export takes DATABASE INVOICE -o FILE, or DATABASE --all -d DIR");
        return std::nullopt;
    }
    options.eInvoice = eInvoiceFormat(parser.value(format), parser.value(profile), options.file,
                                      parser.isSet(pdf), parser.isSet(html), problem);
    if (!problem.isEmpty())
        return std::nullopt;
    const std::optional<bool> pdfWanted =
        options.eInvoice ? std::optional<bool>(false)
                         : pdfOutput(parser.isSet(pdf), parser.isSet(html), options.file, problem);
    if (!pdfWanted || !options.report.readFrom(parser, problem) ||
        !options.settings.readFrom(parser, problem))
        return std::nullopt;
    options.pdf = *pdfWanted;
    options.facturx = parser.isSet(facturx);
    if (options.facturx && !options.pdf) {
        problem =
            QStringLiteral("--facturx makes a PDF: give --pdf or a FILE ending in .pdf, and no --format");
        return std::nullopt;
    }
    options.database = positional[0];
    if (one)
        options.invoice = positional[1];
    return options;
}

// --from or --to, read as the invoice box reads an invoice number.
bool parseInvoiceBound(const QCommandLineParser &parser, const QCommandLineOption &option,
                       std::optional<double> &bound, QString &problem)
{
    if (!parser.isSet(option))
        return true;
    try {
        bound = jobdb::invoiceNumber(parser.value(option));
        return true;
    } catch (const platform::Error &) {
        problem = QStringLiteral("--%1 takes an invoice number, not '%2'")
                      .arg(option.names().constFirst(), parser.value(option));
        return false;
    }
}

std::optional<RegisterOptions> parseRegister(const QStringList &args, QString &problem)
{
    const QCommandLineOption file(QStringLiteral("o"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption force(QStringLiteral("force"));
    const QCommandLineOption from(QStringLiteral("from"), QString(), QStringLiteral("INVOICE"));
    const QCommandLineOption to(QStringLiteral("to"), QString(), QStringLiteral("INVOICE"));
    const QCommandLineOption date(QStringLiteral("date"), QString(), QStringLiteral("YYYY-MM-DD"));
    QCommandLineParser parser;
    parser.addOptions({file, force, from, to, date});
    ReportOptions::addTo(parser);
    SettingsOptions::addTo(parser);
    if (!parse(parser, QStringLiteral("register"), args, problem))
        return std::nullopt;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        problem = QStringLiteral("register takes one DATABASE");
        return std::nullopt;
    }
    RegisterOptions options;
    options.database = positional[0];
    options.file = parser.isSet(file) ? parser.value(file) : QStringLiteral("-");
    options.force = parser.isSet(force);
    if (!parseInvoiceBound(parser, from, options.from, problem) ||
        !parseInvoiceBound(parser, to, options.to, problem) ||
        !parseDate(parser, date, options.date, problem) || !options.report.readFrom(parser, problem) ||
        !options.settings.readFrom(parser, problem))
        return std::nullopt;
    return options;
}

int listCommand(const ListOptions &options)
{
    for (const QString &entry : invoiceList(options.database))
        out() << entry << "\n";
    return 0;
}

// The amounts the invoice's tax placeholders show, only where a tax rate applies.
void printTaxLines(const invoice::InvoiceFacts &facts)
{
    if (facts.taxRate.isEmpty())
        return;
    out() << "Net Total: " << facts.netTotal << "\n"
          << "Tax: " << facts.taxTotal << "\n"
          << "Gross Total: " << facts.grossTotal << "\n";
}

int showCommand(const ShowOptions &options)
{
    const settings::SettingsLayers settings = loadCommandSettings(options.settings, options.programFolder);
    platform::WindowsPathFinder jobFiles(
        platform::WindowsPathPlaces::forDatabase(options.database, options.report.jobFolders));
    invoice::InvoiceData shown = reportedInvoice(options.database, options.invoice, {}, jobFiles,
                                                 numbersToRead(options.report.numbers, settings.settings),
                                                 settings.settings.currency, true);
    fillInvoiceFacts(shown, settings);
    for (const platform::ReportRow &row : shown.rows)
        out() << row.service << "\t" << row.hours << "\t" << row.price << "\t" << row.total << "\n";
    out() << shown.totalLabel << "\n" << shown.totalHoursLabel << "\n";
    printTaxLines(shown.facts);
    return 0;
}

int exportAll(const ExportOptions &options, const platform::Address &seller,
              platform::WindowsPathFinder &jobFiles, const settings::SettingsLayers &settings,
              pdf::Renderer *renderer)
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
        const QString extension = options.eInvoice ? QStringLiteral("xml")
                                  : renderer       ? QStringLiteral("pdf")
                                                   : QStringLiteral("htm");
        const QString file =
            QDir(options.directory).filePath(QStringLiteral("invoice-%1.%2").arg(entries[i], extension));
        try {
            // One sync for the whole folder below instead of one per file.
            exportInvoice(options.programFolder, options.database, entries[i], seller, jobFiles, settings,
                          numbersToRead(options.report.numbers, settings.settings), false, file,
                          options.force, options.date, options.eInvoice, options.facturx,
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

int exportCommand(const ExportOptions &options)
{
    // Settings first: a bad one leaves nothing written.
    const settings::SettingsLayers settings = loadCommandSettings(options.settings, options.programFolder);
    const platform::Address seller = loadSeller(options.programFolder);
    // One renderer for the whole run; it starts with the first PDF.
    std::optional<pdf::Renderer> renderer;
    if (options.pdf)
        renderer.emplace();
    pdf::Renderer *pdfRenderer = renderer ? &*renderer : nullptr;
    // One finder for the whole run: each folder is listed once.
    platform::WindowsPathFinder jobFiles(
        platform::WindowsPathPlaces::forDatabase(options.database, options.report.jobFolders));
    if (options.invoice) {
        exportInvoice(options.programFolder, options.database, *options.invoice, seller, jobFiles, settings,
                      numbersToRead(options.report.numbers, settings.settings), true, options.file,
                      options.force, options.date, options.eInvoice, options.facturx,
                      platform::FileSync::EachFile, pdfRenderer);
        return 0;
    }
    return exportAll(options, seller, jobFiles, settings, pdfRenderer);
}

// One record per billable invoice in the range. An invoice whose report fails
// is named on standard error and left out; the others are written all the same.
int registerCommand(const RegisterOptions &options)
{
    // Settings and the target first: a bad one leaves nothing written.
    const settings::SettingsLayers settings = loadCommandSettings(options.settings, options.programFolder);
    checkOutputFile(options.file, options.programFolder, options.force);
    const std::optional<platform::NumberConvention> numbers =
        numbersToRead(options.report.numbers, settings.settings);
    platform::WindowsPathFinder jobFiles(
        platform::WindowsPathPlaces::forDatabase(options.database, options.report.jobFolders));
    QString text = registerHeader();
    int inRange = 0, failed = 0;
    for (const QString &entry : invoiceList(options.database)) {
        const double number = jobdb::invoiceNumber(entry);
        if ((options.from && number < *options.from) || (options.to && number > *options.to))
            continue;
        ++inRange;
        try {
            text += registerRecord(reportedInvoice(options.database, entry, {}, jobFiles, numbers,
                                                   settings.settings.currency, false, options.date),
                                   settings);
        } catch (...) {
            ++failed;
            err() << errorLine(platform::errorFromCurrentException()) << " (invoice " << entry << ")\n";
        }
    }
    const QByteArray bytes = text.toUtf8();
    if (options.file == QLatin1String("-"))
        platform::writeStandardOutput(bytes);
    else
        platform::writeBinaryFile(options.file, bytes);
    if (failed == 0)
        return 0;
    err() << QStringLiteral("%1 of %2 invoices left out of the register").arg(failed).arg(inRange) << "\n";
    err().flush();
    return ExitFailure;
}

// Parses the command's options, then runs it; a usage error exits with 2.
template <class Options>
int runCommand(std::optional<Options> (*parseOptions)(const QStringList &, QString &),
               const std::function<int(Options)> &command, const QStringList &args)
{
    QString problem;
    const std::optional<Options> options = parseOptions(args, problem);
    if (!options)
        return usageError(problem);
    return command(*options);
}

bool isCommandWord(const QString &word)
{
    return word == QLatin1String("list") || word == QLatin1String("show") ||
           word == QLatin1String("export") || word == QLatin1String("register");
}

} // namespace

bool isCommandLine(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return false;
    const QString &first = arguments.first();
    if (arguments.size() > 1 || isCommandWord(first) || first.startsWith(u'-'))
        return true;
    // A mistyped command is told apart from a database the file manager hands over.
    const bool pathLike = QFileInfo::exists(first) || first.contains(u'/') || first.contains(u'.');
    return !pathLike;
}

int run(const QStringList &arguments, const QString &programFolder)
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
            status = runCommand<ListOptions>(parseList, listCommand, rest);
        } else if (command == QLatin1String("show")) {
            status = runCommand<ShowOptions>(
                parseShow,
                [&](ShowOptions options) {
                    options.programFolder = programFolder;
                    return showCommand(options);
                },
                rest);
        } else if (command == QLatin1String("export")) {
            status = runCommand<ExportOptions>(
                parseExport,
                [&](ExportOptions options) {
                    options.programFolder = programFolder;
                    return exportCommand(options);
                },
                rest);
        } else if (command == QLatin1String("register")) {
            status = runCommand<RegisterOptions>(
                parseRegister,
                [&](RegisterOptions options) {
                    options.programFolder = programFolder;
                    return registerCommand(options);
                },
                rest);
        } else if (command.startsWith(u'-')) {
            status = usageError(QStringLiteral("unknown option '%1'").arg(command));
        } else {
            status = usageError(QStringLiteral("unknown command '%1'").arg(command));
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
