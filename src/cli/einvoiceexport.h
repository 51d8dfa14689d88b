#pragma once

#include "einvoice/einvoice.h"
#include "invoice/htmlinvoice.h"
#include "settings/settingslayers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// What export adds for e-invoices: choosing the syntax and rule set, the
// invoice settings it reads, and the check that refuses an invoice a
// receiver would reject.
namespace cli {

struct EInvoiceFormat
{
    einvoice::Syntax syntax = einvoice::Syntax::Cii;
    einvoice::Profile profile = einvoice::Profile::En16931;
};

// The e-invoice export asks for, from --format and --profile (empty when not
// given) and the -o file's name: --format cii defaults to en16931, ubl to
// peppol; --profile alone picks ubl for peppol, else cii; a file ending in
// .xml alone gets cii en16931. Nothing when none of them asks for XML. A value
// not taken, Peppol as CII, or --pdf/--html or a .pdf/.htm file name beside an
// e-invoice is a usage error in `problem`.
std::optional<EInvoiceFormat> eInvoiceFormat(const QString &format, const QString &profile,
                                             const QString &file, bool pdfFlag, bool htmlFlag,
                                             QString &problem);

// "UBL Peppol BIS Billing 3.0": how messages name the format.
QString formatName(const EInvoiceFormat &format);

// "Invoice 12 cannot be written as CII XRechnung 3.0; it lacks", and each
// missing fact with the setting or customer detail that supplies it: the
// window lists them one to a line.
QString missingFactsHeading(const QString &number, const EInvoiceFormat &format);
QStringList missingFactLines(const QStringList &missing);

// The one error line for what `format`'s rule set lacks: every missing fact
// with the setting or customer detail that supplies it.
QString missingFactsText(const QString &number, const QStringList &missing, const EInvoiceFormat &format);

// Every fact `format`'s rule set makes mandatory that `invoice` and its
// settings do not give, as missingFactsText takes them; empty when the
// invoice can be written.
QStringList missingFactsOf(const invoice::InvoiceData &invoice, const settings::SettingsLayers &layers,
                           const EInvoiceFormat &format);

// Where the user sets the facts of `missing`: the invoice settings (the
// [Seller], [Payment] and [Invoice] keys), the customer's details
// (customers.csv), or neither (the seller file, a job file, the database).
struct MissingFactPlaces
{
    bool invoiceSettings = false;
    bool customerDetails = false;
};
MissingFactPlaces placesOf(const QStringList &missing);

// `invoice` as an e-invoice in `format`, UTF-8 XML, valid by its syntax's
// XML schema. Error 380 with missingFactsText when a fact the rule set makes
// mandatory is not known, naming the first schema problems when the written
// XML fails the schema: nothing is written then.
QByteArray eInvoiceBytes(const invoice::InvoiceData &invoice, const settings::SettingsLayers &layers,
                         const EInvoiceFormat &format);

} // namespace cli
