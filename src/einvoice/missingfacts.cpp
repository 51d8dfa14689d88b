/*
 * Lists what an invoice still lacks for a profile, without changing the invoice. missingFacts runs
 * the core checks first, then adds those of the profile: German facts and electronic addresses for
 * XRechnung, addresses with a network scheme for Peppol. The helpers append to one shared list and
 * do not stop at the first gap, so a caller gets all entries at once, in the order of the checks.
 * Texts are tested for being blank, not for being well formed.
 */
#include "einvoice/missingfacts.h"

#include <algorithm>

namespace einvoice {
namespace {

// An invoice without lines answers false, so the checks that depend on a line's category stay
// silent and BG-25 reports the empty list instead.
bool anyLine(const EInvoice &invoice, std::initializer_list<VatCategory> categories)
{
    return std::any_of(invoice.lines.cbegin(), invoice.lines.cend(), [&](const Line &line) {
        return std::find(categories.begin(), categories.end(), line.vatCategory) != categories.end();
    });
}

bool needsAccount(const PaymentMeans &payment)
{
    return payment.code == QLatin1StringView("58") || payment.code == QLatin1StringView("30");
}

void requireText(QStringList &missing, const QString &value, const char *name)
{
    // Blanks alone count as missing; the value is only tested, and stays untrimmed in the invoice.
    if (value.trimmed().isEmpty())
        missing << QLatin1StringView(name);
}

// Peppol delivers through its network, which has no e-mail scheme.
void requireElectronicAddresses(QStringList &missing, const EInvoice &invoice, bool networkScheme)
{
    // Address and scheme are reported apart. With networkScheme, a party addressed by e-mail gets
    // an entry ending in "other than EM" even though its address is filled in.
    const auto require = [&](const ElectronicAddress &address, const char *name, const char *schemeName) {
        requireText(missing, address.address, name);
        if (address.scheme.trimmed().isEmpty())
            missing << QLatin1StringView(schemeName);
        else if (networkScheme && address.scheme.trimmed() == QLatin1StringView("EM"))
            missing << QLatin1StringView(schemeName) + QStringLiteral(" other than EM");
    };
    require(invoice.seller.electronicAddress, "BT-34 Seller electronic address",
            "BT-34-1 Seller electronic address identification scheme identifier");
    require(invoice.buyer.electronicAddress, "BT-49 Buyer electronic address",
            "BT-49-1 Buyer electronic address identification scheme identifier");
}

// What German receivers need besides the core: a way to pay, someone to ask,
// full addresses, the buyer's own reference and a rate in every VAT group.
void requireGermanFacts(QStringList &missing, const EInvoice &invoice)
{
    requireText(missing, invoice.buyerReference, "BT-10 Buyer reference");
    requireText(missing, invoice.seller.address.city, "BT-37 Seller city");
    requireText(missing, invoice.seller.address.postcode, "BT-38 Seller post code");
    requireText(missing, invoice.seller.contact.name, "BT-41 Seller contact point");
    requireText(missing, invoice.seller.contact.phone, "BT-42 Seller contact telephone number");
    requireText(missing, invoice.seller.contact.email, "BT-43 Seller contact email address");
    requireText(missing, invoice.buyer.address.city, "BT-52 Buyer city");
    requireText(missing, invoice.buyer.address.postcode, "BT-53 Buyer post code");
    requireText(missing, invoice.payment.code, "BT-81 Payment means type code");
    // Outside the scope of VAT there is no rate, but German receivers want a zero all the same.
    for (const VatBreakdown &group : invoice.vatBreakdown) {
        // requireCore skips the rate of this category, so the two checks together cover each group
        // once.
        if (group.category == VatCategory::NotSubject && group.rate.trimmed().isEmpty())
            missing << QStringLiteral("BT-119 VAT category rate (O)");
    }
}

void requireCore(QStringList &missing, const EInvoice &invoice)
{
    requireText(missing, invoice.number, "BT-1 Invoice number");
    if (!invoice.issueDate.isValid())
        missing << QStringLiteral("BT-2 Invoice issue date");
    requireText(missing, invoice.currency, "BT-5 Invoice currency code");
    // Either the date or the terms will do, and neither is asked for when nothing is owed: an
    // amount due of 0 or -5000 cents passes.
    if (invoice.totals.due.cents > 0 && !invoice.dueDate.isValid() &&
        invoice.paymentTerms.trimmed().isEmpty())
        missing << QStringLiteral("BT-9 Payment due date or BT-20 Payment terms");
    requireText(missing, invoice.seller.name, "BT-27 Seller name");

    // A seller is identified by its VAT number or its registration; outside
    // VAT the VAT number is not written, so only the registration counts.
    const bool sellerVatIdWritten = !invoice.isNotSubjectToVat() && !invoice.seller.vatId.trimmed().isEmpty();
    // The two checks exclude each other, so a seller with no VAT number and no registration gets
    // one entry, not two. With a registration alone the first check passes, and a standard line
    // then still asks for a VAT or tax number. Outside VAT a VAT number alone does not pass.
    if (!sellerVatIdWritten && invoice.seller.legalRegistrationId.trimmed().isEmpty()) {
        missing << (invoice.isNotSubjectToVat()
                        ? QStringLiteral("BT-30 Seller legal registration identifier")
                        : QStringLiteral(
                              "BT-31 Seller VAT identifier or BT-30 Seller legal registration identifier"));
    } else if (anyLine(invoice, {VatCategory::Standard, VatCategory::ZeroRated, VatCategory::Exempt,
                                 VatCategory::ReverseCharge}) &&
               invoice.seller.vatId.trimmed().isEmpty() &&
               invoice.seller.taxRegistrationId.trimmed().isEmpty()) {
        // A seller that charges or accounts for VAT names its VAT number or
        // tax number; asked for only when the VAT number is not already.
        missing << QStringLiteral("BT-31 Seller VAT identifier or BT-32 Seller tax registration identifier");
    }

    requireText(missing, invoice.seller.address.countryCode, "BT-40 Seller country code");
    requireText(missing, invoice.buyer.name, "BT-44 Buyer name");
    // Reverse charge moves the VAT to the buyer, who must be named by its VAT number.
    if (anyLine(invoice, {VatCategory::ReverseCharge}) &&
        invoice.buyer.legalRegistrationId.trimmed().isEmpty())
        requireText(missing, invoice.buyer.vatId, "BT-48 Buyer VAT identifier");
    requireText(missing, invoice.buyer.address.countryCode, "BT-55 Buyer country code");
    if (needsAccount(invoice.payment))
        requireText(missing, invoice.payment.accountId, "BT-84 Payment account identifier");

    for (const VatBreakdown &group : invoice.vatBreakdown) {
        // The rate is tested as text, so "0" passes for a zero-rated group; a standard group built
        // without a tax kind has an empty rate and is named here.
        if (group.category != VatCategory::NotSubject && group.rate.trimmed().isEmpty())
            missing << QStringLiteral("BT-119 VAT category rate (%1)").arg(vatCategoryCode(group.category));
        // One of the two is enough: a reverse charge group from eInvoiceOf passes by its code
        // without a tax note, an exempt one does not.
        if (needsExemptionReason(group.category) && group.exemptionReason.trimmed().isEmpty() &&
            group.exemptionReasonCode.trimmed().isEmpty())
            missing << QStringLiteral(
                           "BT-120 VAT exemption reason text or BT-121 VAT exemption reason code (%1)")
                           .arg(vatCategoryCode(group.category));
    }
    // The loop above has nothing to test in an empty list, so the absence of groups needs its own
    // check.
    if (invoice.vatBreakdown.isEmpty())
        missing << QStringLiteral("BG-23 VAT breakdown");

    if (invoice.lines.isEmpty())
        missing << QStringLiteral("BG-25 Invoice line");
    for (qsizetype i = 0; i < invoice.lines.size(); ++i) {
        const Line &line = invoice.lines[i];
        const auto lineFact = [&](const QString &value, const char *name) {
            if (value.trimmed().isEmpty())
                missing << QStringLiteral("%1 (line %2)").arg(QLatin1StringView(name)).arg(i + 1);
        };
        lineFact(line.id, "BT-126 Invoice line identifier");
        lineFact(line.quantity, "BT-129 Invoiced quantity");
        lineFact(line.netPrice, "BT-146 Item net price");
        // eInvoiceOf leaves the line rate empty outside VAT even though the group carries "0", so
        // asking for it here would refuse a complete invoice.
        if (line.vatCategory != VatCategory::NotSubject)
            lineFact(line.vatRate, "BT-152 Invoiced item VAT rate");
        lineFact(line.itemName, "BT-153 Item name");
    }
}

} // namespace

QStringList missingFacts(const EInvoice &invoice, Profile profile)
{
    QStringList missing;
    requireCore(missing, invoice);
    switch (profile) {
    case Profile::En16931:
        break;
    case Profile::XRechnung:
        requireGermanFacts(missing, invoice);
        requireElectronicAddresses(missing, invoice, false);
        break;
    case Profile::Peppol:
        requireText(missing, invoice.buyerReference, "BT-10 Buyer reference");
        // Passing true refuses the scheme EM, so addressForPeppol has to have run on the invoice
        // before this check.
        requireElectronicAddresses(missing, invoice, true);
        // Peppol applies the German rules between two German parties.
        if (invoice.seller.address.countryCode == QLatin1StringView("DE") &&
            invoice.buyer.address.countryCode == QLatin1StringView("DE"))
            requireGermanFacts(missing, invoice);
        break;
    }
    // Between two German parties a blank BT-10 is added twice under Peppol; the first entry stays
    // and the order is kept.
    missing.removeDuplicates();
    return missing;
}

} // namespace einvoice
