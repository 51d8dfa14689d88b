#pragma once

#include "money/invoiceamounts.h"
#include "platform/commondialog.h"
#include "platform/filesave.h"
#include "platform/invoicevalues.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

namespace invoice {

// The texts of the placeholders that tax, payment and currency settings fill,
// after the others; each is empty when its fact is unset.
struct InvoiceFacts
{
    QString netTotal, taxRate, taxTotal, grossTotal, currency, dueDate, paymentTerms;
    QString sellerVatId, sellerTaxNumber, sellerEmail, iban, bic, bank, taxNote, paymentQr;
};

// What an invoice is filled from: what the window shows when it is saved.
struct InvoiceData
{
    QString number; // the invoice box's text
    platform::Address soldTo;
    platform::Address soldBy;
    QList<platform::ReportRow> rows;
    QString totalLabel;              // "Grand Total: " and the money text, or empty
    QString totalHoursLabel;         // "Total Hours: " and the hours, or empty
    QDate date;                      // the day the invoice is made
    QList<money::InvoiceLine> lines; // each row's hours and price, exact
    InvoiceFacts facts;              // tax, payment and currency; empty without settings
};

// The invoice's date as `locale` writes a short date, always with a four-digit year.
QString invoiceDateText(const QDate &date, const QLocale &locale = QLocale());

// Refuses (75) a path that names the invoice template or the seller file in
// programFolder, links resolved: an invoice saved there would replace them.
void checkNotProgramFile(const QString &path, const QString &programFolder);

// Where the save dialogs start before anything has been saved: the job
// database's folder, else the home folder (never the program's, where an
// installed program keeps its template).
QString saveStartFolder(const QString &databasePath);

// The file name a save dialog proposes: "invoice-<number>.<extension>", as
// export --all names its files; "invoice.<extension>" without a number.
QString proposedFileName(const QString &number, const QString &extension);

// Sets up `dialog` for saving an invoice as `extension`: titled `title`, in
// the folder of its last file (startFolder the first time), proposing the
// invoice's file name, `extension` added to a name typed without one, the
// overwrite question. Shows it; the chosen path is then its FileName. A cancel
// keeps the last file (and raises 32755 when CancelError is on).
void askInvoiceFile(platform::CommonDialog &dialog, const QString &title, const QString &filter,
                    const QString &extension, const QString &number, const QString &startFolder);

// The most characters a filled invoice may hold. A real one holds well under a
// megabyte; placeholders inside values (a job file line of "(SoldToPhone)"
// many times over, a service name of "(TimeSpent)") multiply it, and past this
// it is refused (error 14) before it is built.
constexpr qsizetype MaxInvoiceCharacters = 64 * 1024 * 1024;

// The template filled from the form, and the encoding it was read in.
struct FilledInvoice
{
    QString text; // ends with the template's last CR LF, not yet the final one
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;
    QString templatePath; // its relative links (a logo beside it) lead from here
    QString title;        // "Invoice <number>": the name of the PDF and of the printed document
    QString author;       // the seller's name line: the PDF's author
};

// Reads the template in programFolder afresh and applies the fifteen
// replacements to `invoice`, then puts its date in place of "(InvoiceDate)".
// Error 14 where the text would pass MaxInvoiceCharacters.
FilledInvoice fillInvoiceTemplate(const InvoiceData &invoice, const QString &programFolder);

// Writes the filled invoice followed by CR LF to path; a failed write leaves
// an existing file as it was.
void saveInvoice(FilledInvoice invoice, const QString &path,
                 platform::FileSync sync = platform::FileSync::EachFile);

// The same, to standard output.
void printInvoice(FilledInvoice invoice);

// generateHTMLInvoice without its guard: fill, ask for the file (with
// askInvoiceFile, as ".htm"), refuse the program's own files, save.
void generateHTMLInvoice(const InvoiceData &invoice, platform::CommonDialog &cdSaveInvoice,
                         const QString &programFolder, const QString &startFolder);

} // namespace invoice
