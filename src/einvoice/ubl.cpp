/*
 * Turns an e-invoice value into a UBL document in one pass from top to bottom. ublXml lends a byte
 * array to a UblWriter, whose write method opens the root, writes the header values itself and
 * hands each larger group to a method of its own. Those methods open and close their groups
 * directly and send single values through a few small helpers, which leave out blank ones. All of
 * them share one stream writer, so the order of calls is the order of elements in the document.
 * The UBL schema fixes that order, so moving a call can make the result invalid.
 */
#include "einvoice/writers.h"

#include "einvoice/xmltext.h"

#include <QXmlStreamWriter>

namespace einvoice {
namespace {

// Readers know an element by its namespace URI and not by its prefix, so these must match the UBL
// schemas to the letter. Only the root is in invoiceNs; below it, groups are in cac and single
// values in cbc.
const QString invoiceNs = QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2");
const QString cac =
    QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2");
const QString cbc = QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2");

class UblWriter
{
public:
    // Both arguments are held by address or reference, so they must outlive the writer.
    UblWriter(QByteArray &out, const EInvoice &invoice) : m_xml(&out), m_invoice(invoice)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(1);
    }

    // Meant to be called once per writer: a second call would append a second document to the same
    // byte array.
    void write(Profile profile)
    {
        m_xml.writeStartDocument();
        // Declared before the root is opened, the three namespaces land on the root's start tag.
        // Without this the stream writer would make up prefixes of its own further down.
        m_xml.writeDefaultNamespace(invoiceNs);
        m_xml.writeNamespace(cac, QStringLiteral("cac"));
        m_xml.writeNamespace(cbc, QStringLiteral("cbc"));
        m_xml.writeStartElement(invoiceNs, QStringLiteral("Invoice"));
        text(QStringLiteral("CustomizationID"), specificationId(profile));
        text(QStringLiteral("ProfileID"), businessProcessId(profile));
        text(QStringLiteral("ID"), m_invoice.number);
        date(QStringLiteral("IssueDate"), m_invoice.issueDate);
        date(QStringLiteral("DueDate"), m_invoice.dueDate);
        // Fixed: this writer makes no other type of document.
        text(QStringLiteral("InvoiceTypeCode"), QStringLiteral("380"));
        text(QStringLiteral("DocumentCurrencyCode"), m_invoice.currency);
        text(QStringLiteral("BuyerReference"), m_invoice.buyerReference);
        // One valid end is enough for the group. With only a start date it holds StartDate alone,
        // since date leaves out the invalid end; with neither, no empty InvoicePeriod appears.
        if (m_invoice.periodStart.isValid() || m_invoice.periodEnd.isValid()) {
            m_xml.writeStartElement(cac, QStringLiteral("InvoicePeriod"));
            date(QStringLiteral("StartDate"), m_invoice.periodStart);
            date(QStringLiteral("EndDate"), m_invoice.periodEnd);
            m_xml.writeEndElement();
        }

        // Decided once for both parties: when the invoice is not subject to VAT, neither seller
        // nor buyer shows a VAT identifier, even if one is filled in. Their other tax registration
        // is not affected.
        const bool withVatIds = !m_invoice.isNotSubjectToVat();
        m_xml.writeStartElement(cac, QStringLiteral("AccountingSupplierParty"));
        writeParty(m_invoice.seller, withVatIds);
        m_xml.writeEndElement();
        m_xml.writeStartElement(cac, QStringLiteral("AccountingCustomerParty"));
        writeParty(m_invoice.buyer, withVatIds);
        m_xml.writeEndElement();

        writePaymentMeans();
        // Tested here as well as in text, which would only drop the note and leave an empty
        // PaymentTerms around it.
        if (!m_invoice.paymentTerms.trimmed().isEmpty()) {
            m_xml.writeStartElement(cac, QStringLiteral("PaymentTerms"));
            text(QStringLiteral("Note"), m_invoice.paymentTerms);
            m_xml.writeEndElement();
        }
        writeTaxTotal();
        writeMonetaryTotal();
        for (const Line &line : m_invoice.lines)
            writeLine(line);

        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    // The trimming serves the test alone: "  " writes nothing, while " A " is written with its
    // spaces.
    void text(const QString &name, const QString &value)
    {
        if (!value.trimmed().isEmpty())
            m_xml.writeTextElement(cbc, name, xmlText(value));
    }

    // A blank value drops the whole element, but an empty attribute value drops only the
    // attribute. An endpoint address without a scheme is therefore still written, just without
    // schemeID.
    void withAttribute(const QString &name, const QString &attribute, const QString &attributeValue,
                       const QString &value)
    {
        if (value.trimmed().isEmpty())
            return;
        m_xml.writeStartElement(cbc, name);
        if (!attributeValue.isEmpty())
            m_xml.writeAttribute(attribute, xmlText(attributeValue));
        m_xml.writeCharacters(xmlText(value));
        m_xml.writeEndElement();
    }

    // The currency is the invoice's own, so every amount agrees with DocumentCurrencyCode.
    void amount(const QString &name, Amount value)
    {
        withAttribute(name, QStringLiteral("currencyID"), m_invoice.currency, amountText(value));
    }

    // An invalid date leaves no element; a valid one is written as 2026-12-17.
    void date(const QString &name, const QDate &value)
    {
        if (value.isValid())
            text(name, value.toString(Qt::ISODate));
    }

    // Must be called inside an open tax category or PartyTaxScheme, after its other values,
    // because the schema puts TaxScheme behind them.
    void taxScheme(const QString &id)
    {
        m_xml.writeStartElement(cac, QStringLiteral("TaxScheme"));
        text(QStringLiteral("ID"), id);
        m_xml.writeEndElement();
    }

    // Serves seller and buyer alike, inside the party element that write has opened.
    // PostalAddress, Country and PartyLegalEntity are opened whatever the party holds; the tax
    // schemes and the contact only when there is something to put in them.
    void writeParty(const Party &party, bool withVatId)
    {
        m_xml.writeStartElement(cac, QStringLiteral("Party"));
        withAttribute(QStringLiteral("EndpointID"), QStringLiteral("schemeID"),
                      party.electronicAddress.scheme, party.electronicAddress.address);

        const PostalAddress &address = party.address;
        m_xml.writeStartElement(cac, QStringLiteral("PostalAddress"));
        text(QStringLiteral("StreetName"), address.street);
        text(QStringLiteral("CityName"), address.city);
        text(QStringLiteral("PostalZone"), address.postcode);
        text(QStringLiteral("CountrySubentity"), address.subdivision);
        m_xml.writeStartElement(cac, QStringLiteral("Country"));
        text(QStringLiteral("IdentificationCode"), address.countryCode);
        m_xml.writeEndElement();
        m_xml.writeEndElement();

        // A party may get two PartyTaxScheme groups, one for each kind of number. Both hold a
        // CompanyID, so only the TaxScheme inside tells a reader which is which.
        if (withVatId && !party.vatId.trimmed().isEmpty()) {
            m_xml.writeStartElement(cac, QStringLiteral("PartyTaxScheme"));
            text(QStringLiteral("CompanyID"), party.vatId);
            taxScheme(QStringLiteral("VAT"));
            m_xml.writeEndElement();
        }
        if (!party.taxRegistrationId.trimmed().isEmpty()) {
            m_xml.writeStartElement(cac, QStringLiteral("PartyTaxScheme"));
            text(QStringLiteral("CompanyID"), party.taxRegistrationId);
            // Any scheme but VAT marks the seller's tax number.
            taxScheme(QStringLiteral("FC"));
            m_xml.writeEndElement();
        }

        m_xml.writeStartElement(cac, QStringLiteral("PartyLegalEntity"));
        text(QStringLiteral("RegistrationName"), party.name);
        // The third possible CompanyID of a party: here it is the legal registration, told from
        // the tax numbers by its parent element.
        text(QStringLiteral("CompanyID"), party.legalRegistrationId);
        m_xml.writeEndElement();

        if (!party.contact.isEmpty()) {
            m_xml.writeStartElement(cac, QStringLiteral("Contact"));
            text(QStringLiteral("Name"), party.contact.name);
            text(QStringLiteral("Telephone"), party.contact.phone);
            text(QStringLiteral("ElectronicMail"), party.contact.email);
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    void writePaymentMeans()
    {
        const PaymentMeans &payment = m_invoice.payment;
        // The code decides on the whole group: without it, account and BIC are left out too.
        if (payment.code.trimmed().isEmpty())
            return;
        m_xml.writeStartElement(cac, QStringLiteral("PaymentMeans"));
        text(QStringLiteral("PaymentMeansCode"), payment.code);
        if (!payment.accountId.trimmed().isEmpty()) {
            m_xml.writeStartElement(cac, QStringLiteral("PayeeFinancialAccount"));
            text(QStringLiteral("ID"), payment.accountId);
            text(QStringLiteral("Name"), payment.accountName);
            // The bank branch sits inside the account element, so a BIC without an account
            // identifier is not written.
            if (!payment.bic.trimmed().isEmpty()) {
                m_xml.writeStartElement(cac, QStringLiteral("FinancialInstitutionBranch"));
                text(QStringLiteral("ID"), payment.bic);
                m_xml.writeEndElement();
            }
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    // Writes the figures as the invoice holds them and adds nothing up: whoever fills the invoice
    // must see that the group taxes agree with the total.
    void writeTaxTotal()
    {
        m_xml.writeStartElement(cac, QStringLiteral("TaxTotal"));
        amount(QStringLiteral("TaxAmount"), m_invoice.totals.vat);
        for (const VatBreakdown &group : m_invoice.vatBreakdown) {
            m_xml.writeStartElement(cac, QStringLiteral("TaxSubtotal"));
            amount(QStringLiteral("TaxableAmount"), group.taxableAmount);
            amount(QStringLiteral("TaxAmount"), group.taxAmount);
            m_xml.writeStartElement(cac, QStringLiteral("TaxCategory"));
            text(QStringLiteral("ID"), vatCategoryCode(group.category));
            text(QStringLiteral("Percent"), group.rate);
            // The reasons are written only for categories that call for one, so a text left in
            // another group does not reach the document.
            if (needsExemptionReason(group.category)) {
                text(QStringLiteral("TaxExemptionReasonCode"), group.exemptionReasonCode);
                text(QStringLiteral("TaxExemptionReason"), group.exemptionReason);
            }
            taxScheme(QStringLiteral("VAT"));
            m_xml.writeEndElement();
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
    }

    // The four totals are likewise copied, not derived from the lines.
    void writeMonetaryTotal()
    {
        const Totals &totals = m_invoice.totals;
        m_xml.writeStartElement(cac, QStringLiteral("LegalMonetaryTotal"));
        amount(QStringLiteral("LineExtensionAmount"), totals.lineNet);
        amount(QStringLiteral("TaxExclusiveAmount"), totals.withoutVat);
        amount(QStringLiteral("TaxInclusiveAmount"), totals.withVat);
        amount(QStringLiteral("PayableAmount"), totals.due);
        m_xml.writeEndElement();
    }

    void writeLine(const Line &line)
    {
        m_xml.writeStartElement(cac, QStringLiteral("InvoiceLine"));
        text(QStringLiteral("ID"), line.id);
        // HUR is the UN/ECE code for hours: every quantity is stated in hours, whatever the line
        // is about.
        withAttribute(QStringLiteral("InvoicedQuantity"), QStringLiteral("unitCode"), QStringLiteral("HUR"),
                      line.quantity);
        amount(QStringLiteral("LineExtensionAmount"), line.netAmount);
        m_xml.writeStartElement(cac, QStringLiteral("Item"));
        text(QStringLiteral("Name"), line.itemName);
        m_xml.writeStartElement(cac, QStringLiteral("ClassifiedTaxCategory"));
        text(QStringLiteral("ID"), vatCategoryCode(line.vatCategory));
        // A line outside the scope of VAT has no rate at all.
        if (line.vatCategory != VatCategory::NotSubject)
            text(QStringLiteral("Percent"), line.vatRate);
        taxScheme(QStringLiteral("VAT"));
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        m_xml.writeStartElement(cac, QStringLiteral("Price"));
        // The price goes out as the line holds it, not through amount, so amountText does not
        // touch its decimals.
        withAttribute(QStringLiteral("PriceAmount"), QStringLiteral("currencyID"), m_invoice.currency,
                      line.netPrice);
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    // Writes UTF-8 straight into the caller's byte array.
    QXmlStreamWriter m_xml;
    const EInvoice &m_invoice;
};

} // namespace

QByteArray ublXml(const EInvoice &invoice, Profile profile)
{
    QByteArray out;
    // The temporary writer is gone at the end of this statement, so nothing still points to out
    // when it is returned.
    UblWriter(out, invoice).write(profile);
    return out;
}

} // namespace einvoice
