/*
 * Turns an EInvoice into a Cross Industry Invoice XML document in a byte array. ciiXml turns away
 * a profile CII does not support, then CiiWriter walks the invoice once: context, number and date,
 * lines, the two parties, and last payment, VAT groups and totals. Small helpers write the single
 * values, and those for text leave out an element whose value is blank, so an unknown fact is
 * absent rather than empty. The schema fixes the order of sibling elements, so the order of calls
 * is part of the format. No amount is calculated here; the invoice's own figures are written as
 * they stand.
 */
#include "einvoice/writers.h"

#include "einvoice/xmltext.h"
#include "platform/error.h"

#include <QXmlStreamWriter>

namespace einvoice {
namespace {

// Readers identify an element by these URIs, not by its prefix, so they must match the schema to
// the letter. The ones below hold the business elements and the date strings.
const QString rsm = QStringLiteral("urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100");
const QString ram =
    QStringLiteral("urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100");
const QString udt = QStringLiteral("urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100");

// Writes one document. It keeps a pointer to the output array and a reference to the invoice, so
// both must outlive it, and a second write() would append another document to the same array.
class CiiWriter
{
public:
    CiiWriter(QByteArray &out, const EInvoice &invoice) : m_xml(&out), m_invoice(invoice)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(1);
    }

    void write(Profile profile)
    {
        m_xml.writeStartDocument();
        // Declared before the root is opened, the three namespaces are held back and land on the
        // root element, so every element below can use the short prefixes.
        m_xml.writeNamespace(rsm, QStringLiteral("rsm"));
        m_xml.writeNamespace(ram, QStringLiteral("ram"));
        m_xml.writeNamespace(udt, QStringLiteral("udt"));
        m_xml.writeStartElement(rsm, QStringLiteral("CrossIndustryInvoice"));

        m_xml.writeStartElement(rsm, QStringLiteral("ExchangedDocumentContext"));
        // The core standard has no process identifier, and its whole wrapper is skipped, since an
        // empty ID would be left behind otherwise.
        if (!businessProcessId(profile).isEmpty()) {
            m_xml.writeStartElement(ram, QStringLiteral("BusinessProcessSpecifiedDocumentContextParameter"));
            m_xml.writeTextElement(ram, QStringLiteral("ID"), businessProcessId(profile));
            m_xml.writeEndElement();
        }
        m_xml.writeStartElement(ram, QStringLiteral("GuidelineSpecifiedDocumentContextParameter"));
        m_xml.writeTextElement(ram, QStringLiteral("ID"), specificationId(profile));
        m_xml.writeEndElement();
        m_xml.writeEndElement();

        m_xml.writeStartElement(rsm, QStringLiteral("ExchangedDocument"));
        text(QStringLiteral("ID"), m_invoice.number);
        text(QStringLiteral("TypeCode"), QStringLiteral("380"));
        // Written without a check, unlike the due date and the period, so the invoice must carry a
        // valid issue date.
        date(QStringLiteral("IssueDateTime"), m_invoice.issueDate);
        m_xml.writeEndElement();

        m_xml.writeStartElement(rsm, QStringLiteral("SupplyChainTradeTransaction"));
        // The transaction takes all lines first, then agreement, delivery and settlement; the
        // schema accepts no other order.
        for (const Line &line : m_invoice.lines)
            writeLine(line);
        writeAgreement();
        // Services are not delivered as goods, but the element is mandatory.
        m_xml.writeEmptyElement(ram, QStringLiteral("ApplicableHeaderTradeDelivery"));
        writeSettlement();
        m_xml.writeEndElement();

        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    // Trimming only decides whether the element is written; the value itself goes to xmlText with
    // its outer spaces. A mandatory fact left blank therefore gives no error here, only a document
    // without that element.
    void text(const QString &name, const QString &value)
    {
        if (!value.trimmed().isEmpty())
            m_xml.writeTextElement(ram, name, xmlText(value));
    }

    // Has no blank case: an amount of 0 cents is still written, as "0.00".
    void amount(const QString &name, Amount value) { m_xml.writeTextElement(ram, name, amountText(value)); }

    // Like text(), but with a schemeID attribute that says what kind of identifier the value is.
    // An empty scheme drops just the attribute, a blank value the whole element.
    void withScheme(const QString &name, const QString &scheme, const QString &value)
    {
        if (value.trimmed().isEmpty())
            return;
        m_xml.writeStartElement(ram, name);
        if (!scheme.isEmpty())
            m_xml.writeAttribute(QStringLiteral("schemeID"), xmlText(scheme));
        m_xml.writeCharacters(xmlText(value));
        m_xml.writeEndElement();
    }

    // Format code 102 announces eight digits without separators, so 5 March 2024 becomes
    // "20240305". The inner element belongs to the udt namespace, which is why text() cannot write
    // it.
    void date(const QString &name, const QDate &value)
    {
        m_xml.writeStartElement(ram, name);
        m_xml.writeStartElement(udt, QStringLiteral("DateTimeString"));
        m_xml.writeAttribute(QStringLiteral("format"), QStringLiteral("102"));
        m_xml.writeCharacters(value.toString(QStringLiteral("yyyyMMdd")));
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    void writeLine(const Line &line)
    {
        m_xml.writeStartElement(ram, QStringLiteral("IncludedSupplyChainTradeLineItem"));
        m_xml.writeStartElement(ram, QStringLiteral("AssociatedDocumentLineDocument"));
        text(QStringLiteral("LineID"), line.id);
        m_xml.writeEndElement();
        m_xml.writeStartElement(ram, QStringLiteral("SpecifiedTradeProduct"));
        text(QStringLiteral("Name"), line.itemName);
        m_xml.writeEndElement();
        m_xml.writeStartElement(ram, QStringLiteral("SpecifiedLineTradeAgreement"));
        m_xml.writeStartElement(ram, QStringLiteral("NetPriceProductTradePrice"));
        // The price stays decimal text instead of an Amount, so a price with more than two
        // decimals is not cut to cents.
        text(QStringLiteral("ChargeAmount"), line.netPrice);
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        m_xml.writeStartElement(ram, QStringLiteral("SpecifiedLineTradeDelivery"));
        m_xml.writeStartElement(ram, QStringLiteral("BilledQuantity"));
        // The unit is hours, and an attribute can only be added before any content of its element.
        // Written directly rather than through text(), the quantity element appears even when the
        // quantity is blank.
        m_xml.writeAttribute(QStringLiteral("unitCode"), QStringLiteral("HUR"));
        m_xml.writeCharacters(xmlText(line.quantity));
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        m_xml.writeStartElement(ram, QStringLiteral("SpecifiedLineTradeSettlement"));
        m_xml.writeStartElement(ram, QStringLiteral("ApplicableTradeTax"));
        text(QStringLiteral("TypeCode"), QStringLiteral("VAT"));
        text(QStringLiteral("CategoryCode"), vatCategoryCode(line.vatCategory));
        // A line outside the scope of VAT has no rate at all.
        if (line.vatCategory != VatCategory::NotSubject)
            text(QStringLiteral("RateApplicablePercent"), line.vatRate);
        m_xml.writeEndElement();
        m_xml.writeStartElement(ram, QStringLiteral("SpecifiedTradeSettlementLineMonetarySummation"));
        amount(QStringLiteral("LineTotalAmount"), line.netAmount);
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    // Serves seller and buyer alike; what one of them lacks, such as the buyer's tax number, is
    // skipped as blank. withVatId holds back only the VAT identifier, never the tax number.
    void writeParty(const QString &element, const Party &party, bool withVatId)
    {
        m_xml.writeStartElement(ram, element);
        text(QStringLiteral("Name"), party.name);
        if (!party.legalRegistrationId.trimmed().isEmpty()) {
            m_xml.writeStartElement(ram, QStringLiteral("SpecifiedLegalOrganization"));
            text(QStringLiteral("ID"), party.legalRegistrationId);
            m_xml.writeEndElement();
        }
        if (!party.contact.isEmpty()) {
            m_xml.writeStartElement(ram, QStringLiteral("DefinedTradeContact"));
            text(QStringLiteral("PersonName"), party.contact.name);
            // Phone and e-mail each sit in a wrapper of their own, so the value is tested before
            // the wrapper is opened; text() alone would leave an empty wrapper.
            if (!party.contact.phone.trimmed().isEmpty()) {
                m_xml.writeStartElement(ram, QStringLiteral("TelephoneUniversalCommunication"));
                text(QStringLiteral("CompleteNumber"), party.contact.phone);
                m_xml.writeEndElement();
            }
            if (!party.contact.email.trimmed().isEmpty()) {
                m_xml.writeStartElement(ram, QStringLiteral("EmailURIUniversalCommunication"));
                text(QStringLiteral("URIID"), party.contact.email);
                m_xml.writeEndElement();
            }
            m_xml.writeEndElement();
        }
        const PostalAddress &address = party.address;
        // Opened even when no part of the address is known. The postcode comes before the street
        // because the schema lists it first.
        m_xml.writeStartElement(ram, QStringLiteral("PostalTradeAddress"));
        text(QStringLiteral("PostcodeCode"), address.postcode);
        text(QStringLiteral("LineOne"), address.street);
        text(QStringLiteral("CityName"), address.city);
        text(QStringLiteral("CountryID"), address.countryCode);
        text(QStringLiteral("CountrySubDivisionName"), address.subdivision);
        m_xml.writeEndElement();
        if (!party.electronicAddress.address.trimmed().isEmpty()) {
            m_xml.writeStartElement(ram, QStringLiteral("URIUniversalCommunication"));
            withScheme(QStringLiteral("URIID"), party.electronicAddress.scheme,
                       party.electronicAddress.address);
            m_xml.writeEndElement();
        }
        // Both tax identifiers use the same element and differ only in scheme: "VA" marks the VAT
        // identifier, "FC" the local tax number. A party with both gets two registrations.
        if (withVatId && !party.vatId.trimmed().isEmpty()) {
            m_xml.writeStartElement(ram, QStringLiteral("SpecifiedTaxRegistration"));
            withScheme(QStringLiteral("ID"), QStringLiteral("VA"), party.vatId);
            m_xml.writeEndElement();
        }
        if (!party.taxRegistrationId.trimmed().isEmpty()) {
            m_xml.writeStartElement(ram, QStringLiteral("SpecifiedTaxRegistration"));
            withScheme(QStringLiteral("ID"), QStringLiteral("FC"), party.taxRegistrationId);
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    void writeAgreement()
    {
        // A single line outside the scope of VAT is enough to drop the VAT identifiers of both
        // parties.
        const bool withVatIds = !m_invoice.isNotSubjectToVat();
        m_xml.writeStartElement(ram, QStringLiteral("ApplicableHeaderTradeAgreement"));
        text(QStringLiteral("BuyerReference"), m_invoice.buyerReference);
        writeParty(QStringLiteral("SellerTradeParty"), m_invoice.seller, withVatIds);
        writeParty(QStringLiteral("BuyerTradeParty"), m_invoice.buyer, withVatIds);
        m_xml.writeEndElement();
    }

    // Without a means code nothing is written, not even a known account. The BIC is nested under
    // the account test, so it never appears without an account, while a code such as 1 may stand
    // alone.
    void writePaymentMeans()
    {
        const PaymentMeans &payment = m_invoice.payment;
        if (payment.code.trimmed().isEmpty())
            return;
        m_xml.writeStartElement(ram, QStringLiteral("SpecifiedTradeSettlementPaymentMeans"));
        text(QStringLiteral("TypeCode"), payment.code);
        if (!payment.accountId.trimmed().isEmpty()) {
            m_xml.writeStartElement(ram, QStringLiteral("PayeePartyCreditorFinancialAccount"));
            // CII has separate elements for an IBAN and for other account numbers, so the choice
            // rests on the form of the text, not on the means code.
            text(looksLikeIban(payment.accountId) ? QStringLiteral("IBANID")
                                                  : QStringLiteral("ProprietaryID"),
                 payment.accountId);
            text(QStringLiteral("AccountName"), payment.accountName);
            m_xml.writeEndElement();
            if (!payment.bic.trimmed().isEmpty()) {
                m_xml.writeStartElement(ram, QStringLiteral("PayeeSpecifiedCreditorFinancialInstitution"));
                text(QStringLiteral("BICID"), payment.bic);
                m_xml.writeEndElement();
            }
        }
        m_xml.writeEndElement();
    }

    // The schema puts the exemption reason before the basis amount but its code after the
    // category, hence two tests of the same condition. For a reverse charge group the order is
    // amount, VAT, reason, basis, "AE", code, rate.
    void writeVatBreakdown(const VatBreakdown &group)
    {
        m_xml.writeStartElement(ram, QStringLiteral("ApplicableTradeTax"));
        amount(QStringLiteral("CalculatedAmount"), group.taxAmount);
        text(QStringLiteral("TypeCode"), QStringLiteral("VAT"));
        if (needsExemptionReason(group.category))
            text(QStringLiteral("ExemptionReason"), group.exemptionReason);
        amount(QStringLiteral("BasisAmount"), group.taxableAmount);
        text(QStringLiteral("CategoryCode"), vatCategoryCode(group.category));
        if (needsExemptionReason(group.category))
            text(QStringLiteral("ExemptionReasonCode"), group.exemptionReasonCode);
        // Unlike on a line, the rate is not held back for the category outside the scope of VAT; a
        // group with rate "0" states it.
        text(QStringLiteral("RateApplicablePercent"), group.rate);
        m_xml.writeEndElement();
    }

    void writeSettlement()
    {
        const Totals &totals = m_invoice.totals;
        m_xml.writeStartElement(ram, QStringLiteral("ApplicableHeaderTradeSettlement"));
        text(QStringLiteral("InvoiceCurrencyCode"), m_invoice.currency);
        writePaymentMeans();
        for (const VatBreakdown &group : m_invoice.vatBreakdown)
            writeVatBreakdown(group);
        // Either end of the period may be missing: one valid date is enough to open the element,
        // and only the known ends are written.
        if (m_invoice.periodStart.isValid() || m_invoice.periodEnd.isValid()) {
            m_xml.writeStartElement(ram, QStringLiteral("BillingSpecifiedPeriod"));
            if (m_invoice.periodStart.isValid())
                date(QStringLiteral("StartDateTime"), m_invoice.periodStart);
            if (m_invoice.periodEnd.isValid())
                date(QStringLiteral("EndDateTime"), m_invoice.periodEnd);
            m_xml.writeEndElement();
        }
        // Terms text and due date share one element, opened when at least one of them is known.
        if (m_invoice.dueDate.isValid() || !m_invoice.paymentTerms.trimmed().isEmpty()) {
            m_xml.writeStartElement(ram, QStringLiteral("SpecifiedTradePaymentTerms"));
            text(QStringLiteral("Description"), m_invoice.paymentTerms);
            if (m_invoice.dueDate.isValid())
                date(QStringLiteral("DueDateDateTime"), m_invoice.dueDate);
            m_xml.writeEndElement();
        }
        m_xml.writeStartElement(ram, QStringLiteral("SpecifiedTradeSettlementHeaderMonetarySummation"));
        amount(QStringLiteral("LineTotalAmount"), totals.lineNet);
        amount(QStringLiteral("TaxBasisTotalAmount"), totals.withoutVat);
        // This total must name its currency, which amount() has no way to add, so the element is
        // built by hand.
        m_xml.writeStartElement(ram, QStringLiteral("TaxTotalAmount"));
        m_xml.writeAttribute(QStringLiteral("currencyID"), xmlText(m_invoice.currency));
        m_xml.writeCharacters(amountText(totals.vat));
        m_xml.writeEndElement();
        // Net 100.00 and VAT 19.00 should arrive here with 119.00 already in the totals; a
        // mismatch would be written unchanged.
        amount(QStringLiteral("GrandTotalAmount"), totals.withVat);
        amount(QStringLiteral("DuePayableAmount"), totals.due);
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    QXmlStreamWriter m_xml;
    const EInvoice &m_invoice;
};

} // namespace

// The profile is checked before any output exists, so a refused call yields an exception and no
// partial XML.
QByteArray ciiXml(const EInvoice &invoice, Profile profile)
{
    if (!supports(Syntax::Cii, profile))
        throw platform::Error(platform::ErrorNumber::InvalidProcedureCall,
                              QStringLiteral("Peppol BIS Billing invoices are written in UBL only"));
    QByteArray out;
    // The temporary writer is gone at the end of this statement, before the array it points to is
    // returned.
    CiiWriter(out, invoice).write(profile);
    return out;
}

} // namespace einvoice
