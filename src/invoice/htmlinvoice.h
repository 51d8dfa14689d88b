#pragma once

#include "platform/commondialog.h"
#include "platform/filesave.h"
#include "platform/invoicevalues.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>

namespace invoice {

// What an invoice is filled from: what the window shows when it is saved.
struct InvoiceData
{
    QString number; // the invoice box's text
    platform::Address soldTo;
    platform::Address soldBy;
    QList<platform::ReportRow> rows;
    QString totalLabel;      // "Grand Total: " and the money text, or empty
    QString totalHoursLabel; // "Total Hours: " and the hours, or empty
    QDate date;              // the day the invoice is made
};

// The invoice's date as `locale` writes a short date, always with a four-digit year.
QString invoiceDateText(const QDate &date, const QLocale &locale = QLocale());

// Refuses (75) a path that names the invoice template or the seller file in
// programFolder, links resolved: an invoice saved there would replace them.
void checkNotProgramFile(const QString &path, const QString &programFolder);

// Where the save dialogs start: the program's folder where the user may write
// there (a build or a portable copy), else the job database's folder.
QString saveStartFolder(const QString &programFolder, const QString &databasePath);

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

// generateHTMLInvoice without its guard: fill, ask for the file (starting in
// startFolder), refuse the program's own files, save.
void generateHTMLInvoice(const InvoiceData &invoice, platform::CommonDialog &cdSaveInvoice,
                         const QString &programFolder, const QString &startFolder);

} // namespace invoice
