#pragma once

#include "commondialog.h"
#include "controls.h"
#include "textfile.h"

#include <QString>

namespace invoice {

// The template filled from the form, and the encoding it was read in.
struct FilledInvoice
{
    QString text; // ends with the template's last CR LF, not yet the final one
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;
    QString templatePath; // its relative links (a logo beside it) lead from here
};

// Reads the template in programFolder afresh and applies the fifteen
// replacements to what the form shows.
FilledInvoice fillInvoiceTemplate(platform::InvoiceForm &form, const QString &programFolder);

// Writes the filled invoice followed by CR LF to path; a failed write leaves
// an existing file as it was.
void saveInvoice(FilledInvoice invoice, const QString &path,
                 platform::FileSync sync = platform::FileSync::EachFile);

// The same, to standard output.
void printInvoice(FilledInvoice invoice);

// generateHTMLInvoice without its guard: fill, ask for the file (starting in
// programFolder), save.
void generateHTMLInvoice(platform::InvoiceForm &form, platform::CommonDialog &cdSaveInvoice,
                         const QString &programFolder);

} // namespace invoice
