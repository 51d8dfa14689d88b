/*
 * Turns the command line's format options into a syntax and profile, and an invoice into checked
 * e-invoice XML. eInvoiceFormat settles the EInvoiceFormat that the other functions take.
 * eInvoiceBytes and missingFactsOf both build the invoice through eInvoiceFor, so a list of
 * missing facts obtained beforehand is the one the export itself would stop on. The missing facts
 * are plain strings, and sourceOf matches their beginnings against one table to tell the user
 * where to supply them. No state is kept between calls.
 */
#include "cli/einvoiceexport.h"

#include "einvoice/einvoiceof.h"
#include "einvoice/missingfacts.h"
#include "einvoice/schemacheck.h"
#include "einvoice/writers.h"
#include "invoice/invoicefacts.h"
#include "platform/error.h"

#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace cli {
namespace {

// Where each fact comes from, by the start of its name: the more specific
// names (two terms joined by "or") first.
struct Source
{
    // Compared with the start of the fact's name. The trailing space keeps "BT-1 " from also
    // catching "BT-10 ...", while "BT-34" goes without one so that it covers "BT-34-1 ..." too.
    QLatin1StringView fact;
    QLatin1StringView source;
};

// The first match wins, so "BT-31 Seller VAT identifier or BT-32" has to stand before "BT-31 ",
// which would otherwise take it. The source texts are more than wording: placesOf looks in them
// for "[" and "customers.csv", so rephrasing an entry can change its result.
constexpr Source sources[] = {
    {"BT-1 "_L1, "the invoice number"_L1},
    {"BT-2 "_L1, "the invoice date (--date)"_L1},
    {"BT-5 "_L1, "[Invoice] Currency"_L1},
    {"BT-9 "_L1, "[Payment] DueDays or [Payment] Terms"_L1},
    {"BT-10 "_L1, "customers.csv BuyerReference"_L1},
    {"BT-27 "_L1, "the seller file's first line"_L1},
    {"BT-30 "_L1, "[Seller] TaxNumber"_L1},
    {"BT-31 Seller VAT identifier or BT-32"_L1, "[Seller] VatId or [Seller] TaxNumber"_L1},
    {"BT-31 "_L1, "[Seller] VatId"_L1},
    {"BT-34-1 Seller electronic address identification scheme identifier other than EM"_L1,
     "[Seller] VatId of a country with a Peppol VAT scheme"_L1},
    {"BT-34"_L1, "[Seller] Email"_L1},
    {"BT-37 "_L1, "the seller file's third line (city)"_L1},
    {"BT-38 "_L1, "the seller file's third line (post code)"_L1},
    {"BT-40 "_L1, "[Seller] Country"_L1},
    {"BT-41 "_L1, "[Seller] Contact"_L1},
    {"BT-42 "_L1, "the seller file's phone line"_L1},
    {"BT-43 "_L1, "[Seller] Email"_L1},
    {"BT-44 "_L1, "the customer's first line (job file)"_L1},
    {"BT-48 "_L1, "customers.csv VatId"_L1},
    {"BT-49-1 Buyer electronic address identification scheme identifier other than EM"_L1,
     "customers.csv VatId of a country with a Peppol VAT scheme"_L1},
    {"BT-49"_L1, "customers.csv Email"_L1},
    {"BT-52 "_L1, "the customer's third line (city, job file)"_L1},
    {"BT-53 "_L1, "the customer's third line (post code, job file)"_L1},
    {"BT-55 "_L1, "customers.csv Country or [Seller] Country"_L1},
    {"BT-84 "_L1, "[Payment] IBAN"_L1},
    {"BT-119 "_L1, "[Invoice] TaxRate or [Invoice] TaxKind"_L1},
    {"BT-120 "_L1, "[Invoice] TaxNote"_L1},
    {"BT-152 "_L1, "[Invoice] TaxRate or [Invoice] TaxKind"_L1},
    {"BT-153 "_L1, "the service name in the job database"_L1},
    {"BG-23 "_L1, "[Invoice] TaxRate or [Invoice] TaxKind"_L1},
    {"BG-25 "_L1, "the invoice's rows"_L1},
};

// Gives an empty string for a fact that no entry covers; callers then show the fact without a
// source.
QString sourceOf(const QString &fact)
{
    for (const Source &source : sources) {
        if (fact.startsWith(source.fact))
            return source.source;
    }
    return {};
}

// A fact of many lines is named once, with its lines: "(lines 1, 2, 3, ...)".
QStringList collapsedLines(const QStringList &missing)
{
    static const QRegularExpression lineSuffix(u"^(.*) \\(line (\\d+)\\)$"_s);
    QStringList facts;
    QMap<QString, QStringList> linesOf;
    for (const QString &fact : missing) {
        const QRegularExpressionMatch m = lineSuffix.match(fact);
        const QString name = m.hasMatch() ? m.captured(1) : fact;
        // Keeps the facts in the order of their first appearance, which the sorted keys of linesOf
        // would lose.
        if (!facts.contains(name))
            facts << name;
        if (m.hasMatch())
            linesOf[name] << m.captured(2);
    }
    for (QString &fact : facts) {
        const QStringList lines = linesOf.value(fact);
        if (lines.size() == 1)
            fact += u" (line %1)"_s.arg(lines.first());
        else if (lines.size() > 1)
            fact += u" (lines %1%2)"_s.arg(lines.mid(0, 5).join(u", "_s),
                                           lines.size() > 5 ? u", ..."_s : QString());
    }
    return facts;
}

// The e-invoice of `invoice` as `format` addresses it.
einvoice::EInvoice eInvoiceFor(const invoice::InvoiceData &invoice, const settings::SettingsLayers &layers,
                               const EInvoiceFormat &format)
{
    // The customer's details are found by the first line of the invoice's soldTo address, so that
    // line has to agree with the customer list.
    einvoice::EInvoice e = einvoice::eInvoiceOf(
        invoice, layers.settings, settings::findCustomer(layers.customers, invoice.soldTo.line1));
    // Must happen before the facts are checked, so that the check and the XML see the same
    // addresses.
    if (format.profile == einvoice::Profile::Peppol)
        einvoice::addressForPeppol(e);
    return e;
}

} // namespace

// An empty result has two meanings: with `problem` untouched no e-invoice was asked for, with
// `problem` set the options were refused. `problem` is not cleared here, so the caller must pass
// it in empty to tell them apart.
std::optional<EInvoiceFormat> eInvoiceFormat(const QString &format, const QString &profile,
                                             const QString &file, bool pdfFlag, bool htmlFlag,
                                             QString &problem)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    const bool xmlName = suffix == "xml"_L1;
    // A file name ending in .xml, in any case, asks for an e-invoice even without --format or
    // --profile.
    if (format.isEmpty() && profile.isEmpty() && !xmlName)
        return std::nullopt;
    EInvoiceFormat chosen;
    std::optional<einvoice::Profile> namedProfile;
    if (!profile.isEmpty()) {
        namedProfile = einvoice::profileNamed(profile);
        if (!namedProfile) {
            problem = u"--profile takes en16931, xrechnung or peppol, not '%1'"_s.arg(profile);
            return std::nullopt;
        }
    }
    if (!format.isEmpty()) {
        const std::optional<einvoice::Syntax> syntax = einvoice::syntaxNamed(format);
        if (!syntax) {
            problem = u"--format takes cii or ubl, not '%1'"_s.arg(format);
            return std::nullopt;
        }
        // A named syntax is kept even if the profile does not go with it; the supports() check
        // below then refuses the pair, as for cii with peppol.
        chosen.syntax = *syntax;
    } else if (namedProfile == einvoice::Profile::Peppol) {
        chosen.syntax = einvoice::Syntax::Ubl;
    }
    // Whichever option is missing follows from the other: "--format ubl" alone gives Peppol,
    // "--profile peppol" alone gives UBL. With neither, as for "r.xml", the syntax is the default
    // of EInvoiceFormat and the profile follows from it.
    chosen.profile = namedProfile.value_or(
        chosen.syntax == einvoice::Syntax::Ubl ? einvoice::Profile::Peppol : einvoice::Profile::En16931);
    if (!einvoice::supports(chosen.syntax, chosen.profile)) {
        problem = u"--profile peppol is written as UBL only (--format ubl)"_s;
        return std::nullopt;
    }
    if (pdfFlag || htmlFlag) {
        problem = u"%1 and an e-invoice (--format, --profile) exclude each other"_s.arg(
            pdfFlag ? u"--pdf"_s : u"--html"_s);
        return std::nullopt;
    }
    // Only names that promise a PDF or HTML file are refused; "r.txt", "-" for the output and an
    // empty name pass.
    if (!file.isEmpty() && file != "-"_L1 && !xmlName &&
        (suffix == "pdf"_L1 || suffix == "htm"_L1 || suffix == "html"_L1)) {
        problem = u"an e-invoice contradicts the file name '%1'"_s.arg(file);
        return std::nullopt;
    }
    return chosen;
}

QString formatName(const EInvoiceFormat &format)
{
    const QString syntax = format.syntax == einvoice::Syntax::Cii ? u"CII"_s : u"UBL"_s;
    switch (format.profile) {
    case einvoice::Profile::En16931:
        return syntax + u" EN 16931"_s;
    case einvoice::Profile::XRechnung:
        return syntax + u" XRechnung 3.0"_s;
    case einvoice::Profile::Peppol:
        return syntax + u" Peppol BIS Billing 3.0"_s;
    }
    // Reached only by a value outside the listed profiles. The switch has no default, so a
    // compiler can warn when a new profile lacks its name.
    return syntax;
}

QString missingFactsHeading(const QString &number, const EInvoiceFormat &format)
{
    return u"Invoice %1 cannot be written as %2; it lacks"_s.arg(number, formatName(format));
}

QStringList missingFactLines(const QStringList &missing)
{
    QStringList lines;
    for (const QString &fact : collapsedLines(missing)) {
        // Looking up the source after collapsing works because the line numbers are added at the
        // end and the table matches the start.
        const QString source = sourceOf(fact);
        lines << (source.isEmpty() ? fact : u"%1: %2"_s.arg(fact, source));
    }
    return lines;
}

QString missingFactsText(const QString &number, const QStringList &missing, const EInvoiceFormat &format)
{
    return missingFactsHeading(number, format) + u' ' + missingFactLines(missing).join(u"; "_s);
}

QStringList missingFactsOf(const invoice::InvoiceData &invoice, const settings::SettingsLayers &layers,
                           const EInvoiceFormat &format)
{
    return einvoice::missingFacts(eInvoiceFor(invoice, layers, format), format.profile);
}

// One fact can set both flags: "BT-55 ..." comes from "customers.csv Country or [Seller] Country".
// Others set neither, such as the invoice number or the seller file's lines.
MissingFactPlaces placesOf(const QStringList &missing)
{
    MissingFactPlaces places;
    for (const QString &fact : missing) {
        const QString source = sourceOf(fact);
        places.invoiceSettings = places.invoiceSettings || source.contains(u'[');
        places.customerDetails = places.customerDetails || source.contains("customers.csv"_L1);
    }
    return places;
}

namespace {

// How many of the schema's problems an error names: the first say what is wrong.
constexpr qsizetype shownSchemaProblems = 3;

// The one error line for an XML that `format`'s schema refuses.
QString schemaProblemsText(const QString &number, const QStringList &problems, const EInvoiceFormat &format)
{
    // All values go into a single arg() call, so a "%1" inside a schema message is not taken for a
    // placeholder.
    return u"Invoice %1 cannot be written as %2; its XML fails the %3 schema (%4); nothing was written"_s.arg(
        number, formatName(format), einvoice::schemaName(format.syntax),
        problems.mid(0, shownSchemaProblems).join(u"; "_s));
}

} // namespace

// Returns the XML only when no fact is missing and the schema reports no problem; otherwise throws
// platform::Error. Missing facts are checked first, since their message tells the user what to
// fill in, which a schema message would not.
QByteArray eInvoiceBytes(const invoice::InvoiceData &invoice, const settings::SettingsLayers &layers,
                         const EInvoiceFormat &format)
{
    const einvoice::EInvoice e = eInvoiceFor(invoice, layers, format);
    const QStringList missing = einvoice::missingFacts(e, format.profile);
    if (!missing.isEmpty())
        throw platform::Error(platform::ErrorNumber::InvalidPropertyValue,
                              missingFactsText(invoice.number.trimmed(), missing, format));
    QByteArray xml = einvoice::eInvoiceXml(e, format.syntax, format.profile);
    // The last check before the XML leaves the program, as a file or inside a
    // PDF: a writer's fault must never reach a receiver as an invoice.
    const QStringList problems = einvoice::schemaProblems(xml, format.syntax);
    if (!problems.isEmpty())
        throw platform::Error(platform::ErrorNumber::InvalidPropertyValue,
                              schemaProblemsText(invoice.number.trimmed(), problems, format));
    return xml;
}

} // namespace cli
