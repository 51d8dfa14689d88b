#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

// An invoice as the EN 16931 semantic model names its facts: the business
// terms (BT-n) and groups (BG-n) that a service invoice uses. One value, from
// which each syntax's writer takes what it writes.
namespace einvoice {

// An amount in hundredths of the invoice currency: every amount of the model
// has at most two decimals, and counting in hundredths keeps them exact.
struct Amount
{
    qint64 cents = 0;

    friend bool operator==(const Amount &, const Amount &) = default;
};

// "1234.50", "-0.05", "0.00": the decimal point, exactly two decimals, no grouping.
QString amountText(Amount amount);

// A postal address (BG-5 of the seller, BG-8 of the buyer).
struct PostalAddress
{
    QString street;      // BT-35 / BT-50
    QString city;        // BT-37 / BT-52
    QString postcode;    // BT-38 / BT-53
    QString subdivision; // BT-39 / BT-54
    QString countryCode; // BT-40 / BT-55: ISO 3166-1 alpha-2 ("DE")

    friend bool operator==(const PostalAddress &, const PostalAddress &) = default;
};

// An electronic address (BT-34, BT-49) with its scheme (EAS code): "EM" for an
// e-mail address; Peppol, which has no e-mail scheme, routes by others such
// as "9930" (a German VAT number) or "0204" (a German Leitweg-ID).
struct ElectronicAddress
{
    QString address;
    QString scheme = QStringLiteral("EM");

    friend bool operator==(const ElectronicAddress &, const ElectronicAddress &) = default;
};

// A party's contact (BG-6 of the seller, BG-9 of the buyer).
struct Contact
{
    QString name;  // BT-41 / BT-56
    QString phone; // BT-42 / BT-57
    QString email; // BT-43 / BT-58

    bool isEmpty() const { return name.isEmpty() && phone.isEmpty() && email.isEmpty(); }
    friend bool operator==(const Contact &, const Contact &) = default;
};

// The seller (BG-4) or the buyer (BG-7). An empty text is a fact not known.
struct Party
{
    QString name;                        // BT-27 / BT-44
    PostalAddress address;               // BG-5 / BG-8
    QString vatId;                       // BT-31 / BT-48, with its country prefix ("DE123456789")
    QString taxRegistrationId;           // BT-32, the seller's tax number; the buyer has none
    QString legalRegistrationId;         // BT-30 / BT-47
    ElectronicAddress electronicAddress; // BT-34 / BT-49
    Contact contact;                     // BG-6 / BG-9

    friend bool operator==(const Party &, const Party &) = default;
};

// How VAT applies to a line and a breakdown group (BT-151, BT-118).
enum class VatCategory {
    Standard,      // S: the standard (or a reduced) rate
    ZeroRated,     // Z: a zero rate
    Exempt,        // E: exempt, with the reason
    ReverseCharge, // AE: the buyer accounts for the VAT, with the reason
    NotSubject     // O: outside the scope of VAT, with the reason
};

// "S", "Z", "E", "AE", "O".
QString vatCategoryCode(VatCategory category);

// Whether the category's breakdown says why no VAT is charged (BT-120 or BT-121).
bool needsExemptionReason(VatCategory category);

// One invoice line (BG-25): hours of a service.
struct Line
{
    QString id;       // BT-126
    QString itemName; // BT-153
    QString quantity; // BT-129 in hours (BT-130 "HUR"): decimal text with a point, "7.5"
    QString netPrice; // BT-146 per hour: decimal text with a point, "85.00"
    Amount netAmount; // BT-131
    VatCategory vatCategory = VatCategory::Standard; // BT-151
    QString vatRate; // BT-152 in percent, decimal text ("19", "7.5"); unused for O

    friend bool operator==(const Line &, const Line &) = default;
};

// One VAT breakdown group (BG-23), one per category and rate.
struct VatBreakdown
{
    VatCategory category = VatCategory::Standard; // BT-118
    QString rate;                                 // BT-119 in percent, decimal text; "0" but for S
    Amount taxableAmount;                         // BT-116
    Amount taxAmount;                             // BT-117
    QString exemptionReason;                      // BT-120, for E, AE and O
    QString exemptionReasonCode;                  // BT-121 ("VATEX-EU-AE"), for E, AE and O

    friend bool operator==(const VatBreakdown &, const VatBreakdown &) = default;
};

// How the buyer pays (BG-16): the means code (BT-81) and the payee's account (BG-17).
struct PaymentMeans
{
    // 58 SEPA credit transfer, 30 credit transfer (both need the account
    // BT-84), 1 instrument not defined.
    QString code = QStringLiteral("58");
    QString accountId;   // BT-84, the IBAN for 58
    QString accountName; // BT-85
    QString bic;         // BT-86

    friend bool operator==(const PaymentMeans &, const PaymentMeans &) = default;
};

// The document totals (BG-22).
struct Totals
{
    Amount lineNet;    // BT-106, the sum of the lines' net amounts
    Amount withoutVat; // BT-109
    Amount vat;        // BT-110
    Amount withVat;    // BT-112
    Amount due;        // BT-115

    friend bool operator==(const Totals &, const Totals &) = default;
};

// A commercial invoice (BT-3 380) as its e-invoice states it.
struct EInvoice
{
    QString number;                   // BT-1
    QDate issueDate;                  // BT-2
    QString currency;                 // BT-5, ISO 4217 ("EUR")
    QDate dueDate;                    // BT-9
    QString buyerReference;           // BT-10, e.g. the Leitweg-ID of a German public buyer
    QDate periodStart;                // BT-73, the first day of the services (BG-14), or none
    QDate periodEnd;                  // BT-74, the last day of the services, or none
    QString paymentTerms;             // BT-20
    Party seller;                     // BG-4
    Party buyer;                      // BG-7
    PaymentMeans payment;             // BG-16
    QList<Line> lines;                // BG-25
    QList<VatBreakdown> vatBreakdown; // BG-23
    Totals totals;                    // BG-22

    // An invoice outside the scope of VAT (category O) names no VAT
    // identifier; the writers leave BT-31 and BT-48 out of it.
    bool isNotSubjectToVat() const;

    friend bool operator==(const EInvoice &, const EInvoice &) = default;
};

// The two syntaxes of EN 16931 the program writes.
enum class Syntax {
    Cii, // UN/CEFACT Cross Industry Invoice D16B
    Ubl  // OASIS UBL 2.1 Invoice
};

// The rule set an invoice is written for: it names the rules the invoice
// follows (BT-24) and decides which facts are mandatory.
enum class Profile {
    En16931,   // the core standard (Factur-X/ZUGFeRD EN 16931)
    XRechnung, // XRechnung 3.0, Germany
    Peppol     // Peppol BIS Billing 3.0, UBL only
};

// BT-24 of `profile`.
QString specificationId(Profile profile);

// BT-23 of `profile` (Peppol's billing process for Peppol and XRechnung);
// empty for the core standard, which leaves it to the parties.
QString businessProcessId(Profile profile);

// Whether `profile` can be written in `syntax` (Peppol only in UBL).
bool supports(Syntax syntax, Profile profile);

// The names the command line takes: "cii", "ubl"; "en16931", "xrechnung",
// "peppol". Nothing for another text.
std::optional<Syntax> syntaxNamed(const QString &name);
std::optional<Profile> profileNamed(const QString &name);

} // namespace einvoice
