/*
 * Turns a made invoice, the settings and an optional customer row into one EInvoice. eInvoiceOf
 * copies the header facts, splits each address block's third line by trying patterns in turn, then
 * derives one VAT category for the lines and the single VAT group. Nothing here reports a gap: a
 * fact that is not known stays empty for missingFacts to name. addressForPeppol is a separate step
 * that reads the VAT numbers eInvoiceOf has set, so it has to run after it.
 */
#include "einvoice/einvoiceof.h"

#include "invoice/invoicefacts.h"
#include "money/invoiceamounts.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace einvoice {
namespace {

// Filled by position in placeOf, so the order of the fields must match the braced lists there.
struct Place
{
    QString city, postcode, subdivision;
};

// A post code standing alone: short, capitals, digits, blanks and dashes, at
// least one digit ("62701", "SW1A 1AA", "1010").
bool isPostcode(const QString &text)
{
    // The lookahead asks for a digit and the rest allows 2 to 10 characters in all, so a
    // capitalised word such as "OHIO" is refused.
    static const QRegularExpression shape(u"^(?=.*\\d)[A-Z0-9][A-Z0-9 -]{1,9}$"_s);
    return shape.match(text).hasMatch();
}

// The third line's two fields as city, post code and subdivision.
Place placeOf(const QString &leftField, const QString &rightField)
{
    static const QRegularExpression regionPostcode(u"^([A-Za-z]{2,3})\\s+(\\d[0-9A-Za-z-]*(?: \\d+)?)$"_s);
    static const QRegularExpression postcodeCity(u"^(\\d[0-9A-Z-]{2,9})\\s+(\\S.*)$"_s);
    static const QRegularExpression cityPostcode(u"^(\\S.*?),?\\s+(\\d{4,6}(?:-\\d{3,4})?)$"_s);
    QString left = leftField.trimmed();
    if (left.endsWith(u','))
        left = left.chopped(1).trimmed();
    const QString right = rightField.trimmed();
    Place place;
    // Tested before isPostcode, which would also accept "IL 62701" (8 characters, capitals and
    // digits) and keep the region inside the post code.
    if (const QRegularExpressionMatch m = regionPostcode.match(right); m.hasMatch()) {
        place = {left, m.captured(2), m.captured(1)};
    } else if (isPostcode(right)) {
        place = {left, right, QString()};
    } else if (const QRegularExpressionMatch m = postcodeCity.match(left); m.hasMatch()) {
        // The right field held no post code, so the left is searched and the right becomes the
        // subdivision: "10115 Berlin" with "BE" gives Berlin, 10115, BE.
        place = {m.captured(2), m.captured(1), right};
    } else if (const QRegularExpressionMatch m = cityPostcode.match(left); m.hasMatch()) {
        place = {m.captured(1), m.captured(2), right};
    } else {
        place = {left, QString(), right};
    }
    // With an empty left field the right one may hold the only place name: "Berlin" is first taken
    // as the subdivision, and the swap makes it the city.
    if (place.city.isEmpty())
        std::swap(place.city, place.subdivision);
    return place;
}

PostalAddress postalAddressOf(const platform::Address &block, const QString &country)
{
    const Place place = placeOf(block.line3Left, block.line3Right);
    return {block.line2.trimmed(), place.city, place.postcode, place.subdivision, country};
}

VatCategory categoryOf(settings::TaxKind kind)
{
    switch (kind) {
    case settings::TaxKind::Standard:
        return VatCategory::Standard;
    case settings::TaxKind::Zero:
        return VatCategory::ZeroRated;
    case settings::TaxKind::Exempt:
        return VatCategory::Exempt;
    case settings::TaxKind::ReverseCharge:
        return VatCategory::ReverseCharge;
    case settings::TaxKind::NotSubject:
        return VatCategory::NotSubject;
    }
    return VatCategory::Standard;
}

// The VATEX code that says why on its own; an exemption has many articles,
// so it takes the tax note's text instead.
QString exemptionCodeOf(VatCategory category)
{
    switch (category) {
    case VatCategory::ReverseCharge:
        return u"VATEX-EU-AE"_s;
    case VatCategory::NotSubject:
        return u"VATEX-EU-O"_s;
    default:
        return {};
    }
}

} // namespace

QString vatScheme(const QString &vatId)
{
    // The keys are VAT prefixes, which differ from ISO country codes for Greece: EL is found, GR
    // is not.
    static const QHash<QString, QString> schemes = {
        {u"AD"_s, u"9922"_s}, {u"AL"_s, u"9923"_s}, {u"AT"_s, u"9914"_s}, {u"BA"_s, u"9924"_s},
        {u"BE"_s, u"9925"_s}, {u"BG"_s, u"9926"_s}, {u"CH"_s, u"9927"_s}, {u"CY"_s, u"9928"_s},
        {u"CZ"_s, u"9929"_s}, {u"DE"_s, u"9930"_s}, {u"EE"_s, u"9931"_s}, {u"GB"_s, u"9932"_s},
        {u"EL"_s, u"9933"_s}, {u"HR"_s, u"9934"_s}, {u"IE"_s, u"9935"_s}, {u"LI"_s, u"9936"_s},
        {u"LT"_s, u"9937"_s}, {u"LU"_s, u"9938"_s}, {u"LV"_s, u"9939"_s}, {u"MC"_s, u"9940"_s},
        {u"ME"_s, u"9941"_s}, {u"MK"_s, u"9942"_s}, {u"MT"_s, u"9943"_s}, {u"NL"_s, u"9944"_s},
        {u"PL"_s, u"9945"_s}, {u"PT"_s, u"9946"_s}, {u"RO"_s, u"9947"_s}, {u"RS"_s, u"9948"_s},
        {u"SI"_s, u"9949"_s}, {u"SK"_s, u"9950"_s}, {u"SM"_s, u"9951"_s}, {u"TR"_s, u"9952"_s},
        {u"VA"_s, u"9953"_s}, {u"ES"_s, u"9920"_s}, {u"HU"_s, u"9910"_s}, {u"FR"_s, u"9957"_s},
        {u"IT"_s, u"0211"_s}};
    // A bare prefix is no number: "DE" gives an empty scheme, "de123" gives 9930. An unknown
    // prefix gives an empty one too.
    return vatId.size() > 2 ? schemes.value(vatId.left(2).toUpper()) : QString();
}

void addressForPeppol(EInvoice &invoice)
{
    for (Party *party : {&invoice.seller, &invoice.buyer}) {
        const QString scheme = vatScheme(party->vatId);
        if (!scheme.isEmpty())
            party->electronicAddress = {party->vatId, scheme};
    }
}

EInvoice eInvoiceOf(const invoice::InvoiceData &data, const settings::InvoiceSettings &settings,
                    const std::optional<settings::Customer> &customer)
{
    EInvoice e;
    e.number = data.number.trimmed();
    e.issueDate = data.date;
    e.currency = settings.currency;
    // Without a term or a valid invoice date the due date stays invalid; missingFacts then accepts
    // payment terms in its place.
    if (settings.dueDays && data.date.isValid())
        e.dueDate = data.date.addDays(*settings.dueDays);
    e.paymentTerms = settings.terms;

    e.seller.name = data.soldBy.line1.trimmed();
    e.seller.address = postalAddressOf(data.soldBy, settings.sellerCountry);
    e.seller.vatId = settings.sellerVatId;
    e.seller.taxRegistrationId = settings.sellerTaxNumber;
    e.seller.electronicAddress = {settings.sellerEmail, u"EM"_s};
    e.seller.contact = {settings.sellerContact, data.soldBy.phone.trimmed(), settings.sellerEmail};

    e.buyer.name = data.soldTo.line1.trimmed();
    e.buyer.address = postalAddressOf(
        data.soldTo, customer && !customer->country.isEmpty() ? customer->country : settings.sellerCountry);
    if (customer) {
        e.buyer.vatId = customer->vatId;
        e.buyer.electronicAddress = {customer->email, u"EM"_s};
        e.buyerReference = customer->buyerReference;
    }

    // The code decides whether an account is demanded later: needsAccount in missingfacts.cpp asks
    // for one with 58 but not with 1.
    if (!settings.iban.isEmpty())
        e.payment = {u"58"_s, settings.iban, settings.accountHolder, settings.bic};
    else
        e.payment = {u"1"_s, QString(), QString(), QString()};

    const std::optional<settings::TaxKind> kind = invoice::taxKindOf(settings, customer);
    const money::InvoiceAmounts amounts = invoice::invoiceAmountsOf(data.lines, settings, customer);
    // Without a kind nothing says how the lines are taxed: they stay standard
    // without a rate, which missingFacts names.
    const VatCategory category = kind ? categoryOf(*kind) : VatCategory::Standard;
    // Standard takes the rate of the settings if a kind is known, not subject has none, and the
    // others carry the text "0", which missingFacts counts as a rate, unlike an empty one.
    const QString rate = category == VatCategory::Standard
                             ? (kind ? settings.taxRate : QString())
                             : (category == VatCategory::NotSubject ? QString() : u"0"_s);
    for (qsizetype i = 0; i < data.lines.size(); ++i) {
        const money::InvoiceLine &exact = data.lines[i];
        Line line;
        line.id = QString::number(i + 1);
        // Rows and lines run in parallel by index; a line without a row gets an empty name, which
        // missingFacts reports as BT-153.
        line.itemName = i < data.rows.size() ? data.rows[i].service.trimmed() : QString();
        // A price is never negative in an e-invoice: a credit line carries its sign in the hours.
        const bool creditPrice = exact.price.isNegative();
        const money::Decimal minusOne = money::Decimal::parse(u"-1");
        // Both factors change sign together, so the product holds: 2 hours at -50 become -2 at 50,
        // still -100.
        line.quantity = (creditPrice ? exact.hours * minusOne : exact.hours).toString();
        line.netPrice = (creditPrice ? exact.price * minusOne : exact.price).toString();
        line.netAmount = Amount{amounts.lineCents.value(i)};
        line.vatCategory = category;
        line.vatRate = rate;
        e.lines << line;
    }

    // One group is enough because each line above got the same category; it is made even when
    // there are no lines.
    VatBreakdown group;
    group.category = category;
    // German receivers want a rate even outside the scope of VAT: zero.
    group.rate = category == VatCategory::NotSubject ? u"0"_s : rate;
    group.taxableAmount = Amount{amounts.netCents};
    group.taxAmount = Amount{amounts.taxCents.value_or(0)};
    // exemptionCodeOf returns nothing for an exemption, so there the tax note alone can give the
    // reason.
    if (needsExemptionReason(category)) {
        group.exemptionReason = settings.taxNote;
        group.exemptionReasonCode = exemptionCodeOf(category);
    }
    e.vatBreakdown = {group};
    // Outside the scope of VAT no VAT number is written; the tax office's
    // number is then what identifies the seller.
    if (category == VatCategory::NotSubject)
        e.seller.legalRegistrationId = settings.sellerTaxNumber;
    // Filled by position; net and gross each stand twice, as this builder applies no allowance,
    // charge or prepayment that would part them.
    e.totals = {Amount{amounts.netCents}, Amount{amounts.netCents}, Amount{amounts.taxCents.value_or(0)},
                Amount{amounts.grossCents}, Amount{amounts.grossCents}};
    return e;
}

} // namespace einvoice
