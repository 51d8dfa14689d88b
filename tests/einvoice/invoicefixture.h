/*
 * Turns a small Shape into a complete invoice value for the tests. invoiceOf fills in fixed
 * parties, dates and payment data, cycles through tables of hours and prices to make the lines,
 * and then has addUp derive the VAT breakdown and the totals from those lines. Amounts are worked
 * out in integers, ten-thousandths for the texts and cents for the results, so no floating point
 * takes part. Nothing random or current goes in, so the same Shape gives the same invoice each
 * time, and a test can rebuild the invoice it wrote earlier.
 */
#pragma once

#include "einvoice/einvoice.h"

#include <QMap>
#include <QString>
#include <QtGlobal>
#include <utility>

// Service invoices built directly as values, their amounts counted exactly
// the way a receiver recomputes them: line net = hours x price rounded to the
// cent, VAT per category and rate rounded to the cent.
namespace fixture {

using namespace einvoice;

// A decimal text ("7.5", "85.00") in ten-thousandths.
inline qint64 tenThousandths(const QString &text)
{
    // Pads the fraction with zeros and cuts it to four digits: "7.5" gives 7 and "5000", so 75000.
    // Digits after the fourth are dropped, not rounded, and a text without a point counts as whole
    // units.
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    QString fraction = point < 0 ? QString() : text.mid(point + 1);
    fraction = (fraction + QStringLiteral("0000")).left(4);
    return whole.toLongLong() * 10000 + fraction.toLongLong();
}

// Halves away from zero, as EN 16931 rounds.
inline qint64 roundedDivision(qint64 value, qint64 divisor)
{
    // Integer division truncates toward zero, so half the divisor is added first, and a negative
    // value is mirrored to round the same way: 250 by 100 gives 3, -250 gives -3. The divisor has
    // to be positive.
    return value >= 0 ? (value + divisor / 2) / divisor : -((-value + divisor / 2) / divisor);
}

inline Amount lineAmount(const QString &quantity, const QString &price)
{
    // Both factors carry four decimals, so the product carries eight and dividing by 1000000
    // leaves the two of a cent. 0.25 x 64.99 is 2500 x 649900 = 1624750000, which rounds to 1625
    // cents.
    return Amount{roundedDivision(tenThousandths(quantity) * tenThousandths(price), 1000000)};
}

// Picks the kind of text in names. itemName tells all four apart, buyer changes for Escaping and
// NonLatin, and seller for Escaping alone.
enum class Names { Plain, Escaping, NonLatin, Long };

// The tests fill this by position, as in {3, VatCategory::ZeroRated, "GBP"}, so the order of the
// fields matters; those left out keep the defaults here.
struct Shape
{
    int lines = 1;
    VatCategory category = VatCategory::Standard;
    QString currency = QStringLiteral("EUR");
    Names names = Names::Plain;
    bool zeroHours = false; // the first line has no hours
    bool period = true;     // the invoice names the days of its services
};

// Has a VAT number, a tax number and a registration together, so that a test can take one away and
// see whether the others suffice.
inline Party seller(Names names)
{
    Party party;
    party.name = QStringLiteral("Vornel Beratung GmbH");
    if (names == Names::Escaping)
        party.name = QStringLiteral("Vornel & S\u00f6hne <Beratung> \"Nord\" 'Ost'");
    party.address = {QStringLiteral("Hauptstra\u00dfe 5"), QStringLiteral("Berlin"), QStringLiteral("10115"),
                     QStringLiteral("Berlin"), QStringLiteral("DE")};
    party.vatId = QStringLiteral("DE123456789");
    party.taxRegistrationId = QStringLiteral("30/123/45678");
    party.legalRegistrationId = QStringLiteral("HRB 12345");
    party.electronicAddress.address = QStringLiteral("rechnung@vornel.example");
    party.contact = {QStringLiteral("Anna Vornel"), QStringLiteral("+49 30 1234567"),
                     QStringLiteral("anna@vornel.example")};
    return party;
}

// The foreign party is put in before the names are, so Escaping or NonLatin replaces the name in
// either case, while the country and VAT number stay those that `abroad` chose.
inline Party buyer(Names names, bool abroad)
{
    Party party;
    party.name = QStringLiteral("Harper Logistik AG");
    party.address = {QStringLiteral("Birkenweg 27"), QStringLiteral("Hamburg"), QStringLiteral("20095"),
                     QString(), QStringLiteral("DE")};
    party.vatId = QStringLiteral("DE987654321");
    if (abroad) {
        party.name = QStringLiteral("Soci\u00e9t\u00e9 Lumi\u00e8re SARL");
        party.address = {QStringLiteral("12 rue de la Paix"), QStringLiteral("Paris"),
                         QStringLiteral("75002"), QStringLiteral("\u00cele-de-France"), QStringLiteral("FR")};
        party.vatId = QStringLiteral("FR12345678901");
    }
    if (names == Names::Escaping)
        party.name = QStringLiteral("Harper <&> \"Logistik\" 'AG' & Co.");
    if (names == Names::NonLatin) {
        party.name = QStringLiteral("\u03a9\u03bc\u03ad\u03b3\u03b1 \u0425\u0430\u0440\u043f\u0435\u0440 "
                                    "\u682a\u5f0f\u4f1a\u793e\u30cf\u30fc\u30d1\u30fc");
        party.address.street = QStringLiteral("\u0443\u043b. \u041b\u0435\u043d\u0438\u043d\u0430 7");
    }
    party.electronicAddress.address = QStringLiteral("einkauf@harper.example");
    party.contact = {QStringLiteral("Ellen Harper"), QString(), QStringLiteral("ellen@harper.example")};
    return party;
}

// `index` counts from 1 here. It ends up in the text of each kind, so the lines of one invoice
// have different names and a test can look for the last one.
inline QString itemName(Names names, int index)
{
    switch (names) {
    case Names::Plain:
        return QStringLiteral("Consulting, session %1").arg(index);
    case Names::Escaping:
        return QStringLiteral("Review of <config> & \"docs\" 'v%1' > 3").arg(index);
    case Names::NonLatin:
        return QStringLiteral("\u041a\u043e\u043d\u0441\u0443\u043b\u044c\u0442\u0430\u0446\u0438\u044f "
                              "\u30b3\u30f3\u30b5\u30eb\u30c6\u30a3\u30f3\u30b0 %1")
            .arg(index);
    case Names::Long:
        // The phrase has 59 characters, so the name runs to 472 before its number.
        return QStringLiteral("Migration of the job database to the new server, including ").repeated(8) +
               QString::number(index);
    }
    return {};
}

inline QString rateOf(VatCategory category, int index)
{
    switch (category) {
    case VatCategory::Standard:
        return index % 3 == 0 ? QStringLiteral("7") : QStringLiteral("19");
    case VatCategory::NotSubject:
        return {};
    default:
        return QStringLiteral("0");
    }
}

// Why no VAT is charged, as BT-120 and BT-121.
inline std::pair<QString, QString> exemptionOf(VatCategory category)
{
    switch (category) {
    case VatCategory::Exempt:
        return {QStringLiteral("Exempt under Article 132 of Directive 2006/112/EC"),
                QStringLiteral("VATEX-EU-132")};
    case VatCategory::ReverseCharge:
        return {QStringLiteral("Reverse charge"), QStringLiteral("VATEX-EU-AE")};
    case VatCategory::NotSubject:
        return {QStringLiteral("Not subject to VAT"), QStringLiteral("VATEX-EU-O")};
    default:
        return {};
    }
}

// The breakdown and totals that `invoice`'s lines make.
inline void addUp(EInvoice &invoice)
{
    // The map is sorted by category and then by the rate as text, which fixes the order of the
    // breakdown: "19" comes before "7".
    QMap<std::pair<int, QString>, Amount> taxable;
    qint64 lineNet = 0;
    for (const Line &line : std::as_const(invoice.lines)) {
        taxable[{int(line.vatCategory), line.vatRate}].cents += line.netAmount.cents;
        lineNet += line.netAmount.cents;
    }
    invoice.vatBreakdown.clear();
    qint64 vat = 0;
    for (auto it = taxable.cbegin(); it != taxable.cend(); ++it) {
        VatBreakdown group;
        group.category = VatCategory(it.key().first);
        // A group outside the scope of VAT states a zero rate for receivers that want one.
        group.rate = group.category == VatCategory::NotSubject ? QStringLiteral("0") : it.key().second;
        group.taxableAmount = it.value();
        // VAT is taken on the sum of the group, not line by line. 63750 cents at 7 % is 63750 x
        // 70000 / 1000000 = 4462.5, rounded to 4463 cents.
        group.taxAmount = Amount{group.category == VatCategory::Standard
                                     ? roundedDivision(it.value().cents * tenThousandths(group.rate), 1000000)
                                     : 0};
        std::tie(group.exemptionReason, group.exemptionReasonCode) = exemptionOf(group.category);
        vat += group.taxAmount.cents;
        invoice.vatBreakdown << group;
    }
    // Filled by position. The net and the gross sum each stand twice because nothing but lines and
    // VAT counts here, with no allowance, charge or prepayment: 637.50, 637.50, 44.63, 682.13,
    // 682.13 for one default line.
    invoice.totals = {Amount{lineNet}, Amount{lineNet}, Amount{vat}, Amount{lineNet + vat},
                      Amount{lineNet + vat}};
}

inline EInvoice invoiceOf(const Shape &shape)
{
    // Five hours against four prices: the pairs repeat only after 20 lines.
    static const QString hours[] = {QStringLiteral("7.5"), QStringLiteral("1"), QStringLiteral("0.25"),
                                    QStringLiteral("12.75"), QStringLiteral("3.3333")};
    static const QString prices[] = {QStringLiteral("85.00"), QStringLiteral("120.50"),
                                     QStringLiteral("64.99"), QStringLiteral("99.9")};
    EInvoice invoice;
    invoice.number = QStringLiteral("1001");
    invoice.issueDate = QDate(2026, 12, 17);
    invoice.dueDate = QDate(2026, 12, 31);
    invoice.currency = shape.currency;
    invoice.buyerReference = QStringLiteral("04011000-12345-67");
    if (shape.period) {
        invoice.periodStart = QDate(2026, 12, 1);
        invoice.periodEnd = QDate(2026, 12, 15);
    }
    invoice.paymentTerms = QStringLiteral("Payable within 14 days without deduction.");
    invoice.seller = seller(shape.names);
    invoice.buyer = buyer(shape.names, shape.category == VatCategory::ReverseCharge);
    invoice.payment.accountId = QStringLiteral("DE89370400440532013000");
    invoice.payment.accountName = QStringLiteral("Vornel Beratung GmbH");
    invoice.payment.bic = QStringLiteral("COBADEFFXXX");
    for (int i = 0; i < shape.lines; ++i) {
        Line line;
        line.id = QString::number(i + 1);
        line.itemName = itemName(shape.names, i + 1);
        line.quantity = shape.zeroHours && i == 0 ? QStringLiteral("0") : hours[i % 5];
        line.netPrice = prices[i % 4];
        line.netAmount = lineAmount(line.quantity, line.netPrice);
        line.vatCategory = shape.category;
        line.vatRate = rateOf(shape.category, i);
        invoice.lines << line;
    }
    // Has to follow the last line added, since breakdown and totals are computed from the lines.
    addUp(invoice);
    return invoice;
}

// Peppol delivers through its network, so the parties are addressed by an
// identifier it routes by: here their VAT numbers (9930 German, 9957 French).
inline void addressForPeppol(EInvoice &invoice)
{
    // Copies the VAT numbers as they are now; clearing a vatId afterwards leaves the electronic
    // address in place.
    invoice.seller.electronicAddress = {invoice.seller.vatId, QStringLiteral("9930")};
    invoice.buyer.electronicAddress = {invoice.buyer.vatId, invoice.buyer.address.countryCode == u"FR"
                                                                ? QStringLiteral("9957")
                                                                : QStringLiteral("9930")};
}

// The invoice of `shape` as `profile` addresses it.
inline EInvoice invoiceOf(const Shape &shape, Profile profile)
{
    EInvoice invoice = invoiceOf(shape);
    if (profile == Profile::Peppol)
        addressForPeppol(invoice);
    return invoice;
}

} // namespace fixture
