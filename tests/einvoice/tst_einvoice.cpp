/*
 * Tests the e-invoice writers, the check for missing facts and the schema check against the
 * official validators. initTestCase writes the invoices and the official examples to a temporary
 * directory, queues them and runs the validators once; later tests look up the stored results by
 * file and rule set. The data functions build the invoices again with the same calls, so that a
 * row's value matches the file written for it. Tests of amounts, names, unusual characters and
 * external entities work in memory or on small files of their own and do not use those results.
 */
#include "einvoice/einvoice.h"
#include "einvoice/invoicefixture.h"
#include "einvoice/missingfacts.h"
#include "einvoice/officialrules.h"
#include "einvoice/schemacheck.h"
#include "einvoice/writers.h"
#include "support/errorof.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>

#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace einvoice;

// Qt Test passes table columns as QVariant, so the types used with addColumn and QFETCH have to be
// known to the meta-type system.
Q_DECLARE_METATYPE(einvoice::EInvoice)
Q_DECLARE_METATYPE(einvoice::Profile)
Q_DECLARE_METATYPE(einvoice::Syntax)
Q_DECLARE_METATYPE(RuleSet)

namespace {

const QString rulesDir = QStringLiteral(VORNEL_EINVOICE_RULES);

struct Written
{
    QString name;
    EInvoice invoice;
    Syntax syntax;
    Profile profile;
};

// One invoice shape under test. The name labels the test row and, through fileOf, names the file,
// so it has to be unique.
struct Variant
{
    const char *name;
    fixture::Shape shape;
};

// The invoices every profile must write validly.
QList<Variant> variants()
{
    using fixture::Names;
    // Shapes are given by position and most stop early: {200} sets just the number of lines. The
    // two flags closing the first entry are zeroHours and period, both off; it is the one variant
    // without a service period.
    return {
        {"one line, no service period",
         {1, VatCategory::Standard, QStringLiteral("EUR"), Names::Plain, false, false}},
        {"200 lines at two rates", {200}},
        {"zero rated in GBP", {3, VatCategory::ZeroRated, QStringLiteral("GBP")}},
        {"exempt in USD", {2, VatCategory::Exempt, QStringLiteral("USD")}},
        {"reverse charge, buyer abroad", {2, VatCategory::ReverseCharge}},
        {"not subject to VAT", {2, VatCategory::NotSubject}},
        {"characters to escape", {3, VatCategory::Standard, QStringLiteral("EUR"), Names::Escaping}},
        {"non-Latin names", {2, VatCategory::Standard, QStringLiteral("EUR"), Names::NonLatin}},
        {"long service names", {3, VatCategory::Standard, QStringLiteral("USD"), Names::Long}},
        {"zero hours", {3, VatCategory::Standard, QStringLiteral("EUR"), Names::Plain, true}},
    };
}

// Each syntax with the profiles it can carry. CII with Peppol is left out because the writers
// refuse it, as profilesAndSyntaxes shows.
const QList<std::pair<Syntax, Profile>> &combinations()
{
    static const QList<std::pair<Syntax, Profile>> all{{Syntax::Cii, Profile::En16931},
                                                       {Syntax::Cii, Profile::XRechnung},
                                                       {Syntax::Ubl, Profile::En16931},
                                                       {Syntax::Ubl, Profile::XRechnung},
                                                       {Syntax::Ubl, Profile::Peppol}};
    return all;
}

QString comboName(Syntax syntax, Profile profile)
{
    // Indexed by the enum's number, so the texts have to stand in the order of Profile's values; a
    // profile added there needs its text here.
    static const char *profiles[] = {"en16931", "xrechnung", "peppol"};
    return QStringLiteral("%1-%2").arg(syntax == Syntax::Cii ? QStringLiteral("cii") : QStringLiteral("ubl"),
                                       QLatin1StringView(profiles[int(profile)]));
}

// One invoice that lacks a fact: what the check lists, and the rule of the
// official artefacts that rejects the invoice when it is written anyway.
struct Lacking
{
    const char *name;
    Syntax syntax;
    Profile profile;
    // Applied to the finished invoice, after breakdown, totals and addresses have been filled in.
    // A case can therefore break one derived fact and leave the rest as it was.
    std::function<void(EInvoice &)> remove;
    fixture::Shape shape;
    // Compared as a whole list, so both the wording and the order have to match what missingFacts
    // returns.
    QStringList missing;
    QString rule; // empty: the rules accept the invoice too
};

// A rule of the standard that none of the validation artefacts implements.
const QString notChecked = QStringLiteral("(not checked by the artefacts)");

// Many cases come in pairs or threes: the same fact is taken away under different profiles, and an
// empty `missing` with an empty `rule` states that a profile does without it.
QList<Lacking> lackingCases()
{
    // Changes nothing. The complete invoices run through the same steps as the others and prove
    // that neither the check nor the rules object to the unedited fixture.
    const auto none = [](EInvoice &) {};
    // Reverse charge makes the fixture choose the French buyer, which also takes the invoice out
    // of the rules between German parties.
    const fixture::Shape abroad{1, VatCategory::ReverseCharge};
    const fixture::Shape exempt{1, VatCategory::Exempt};
    const fixture::Shape notSubject{1, VatCategory::NotSubject};
    return {
        {"complete, en16931", Syntax::Cii, Profile::En16931, none, {}, {}, {}},
        {"complete, xrechnung", Syntax::Ubl, Profile::XRechnung, none, {}, {}, {}},
        {"complete, peppol", Syntax::Ubl, Profile::Peppol, none, {}, {}, {}},
        {"no buyer reference, en16931",
         Syntax::Cii,
         Profile::En16931,
         [](EInvoice &i) { i.buyerReference.clear(); },
         {},
         {},
         {}},
        {"no buyer reference, xrechnung",
         Syntax::Cii,
         Profile::XRechnung,
         [](EInvoice &i) { i.buyerReference.clear(); },
         {},
         {QStringLiteral("BT-10 Buyer reference")},
         QStringLiteral("BR-DE-15")},
        {"no buyer reference, peppol",
         Syntax::Ubl,
         Profile::Peppol,
         [](EInvoice &i) { i.buyerReference.clear(); },
         {},
         {QStringLiteral("BT-10 Buyer reference")},
         QStringLiteral("PEPPOL-EN16931-R003")},
        {"no seller contact, xrechnung",
         Syntax::Ubl,
         Profile::XRechnung,
         [](EInvoice &i) { i.seller.contact = {}; },
         {},
         {QStringLiteral("BT-41 Seller contact point"),
          QStringLiteral("BT-42 Seller contact telephone number"),
          QStringLiteral("BT-43 Seller contact email address")},
         QStringLiteral("BR-DE-2")},
        {"no seller phone, xrechnung",
         Syntax::Cii,
         Profile::XRechnung,
         [](EInvoice &i) { i.seller.contact.phone.clear(); },
         {},
         {QStringLiteral("BT-42 Seller contact telephone number")},
         QStringLiteral("BR-DE-6")},
        // Between two German parties Peppol applies the German rules.
        {"no seller contact, peppol between German parties",
         Syntax::Ubl,
         Profile::Peppol,
         [](EInvoice &i) { i.seller.contact = {}; },
         {},
         {QStringLiteral("BT-41 Seller contact point"),
          QStringLiteral("BT-42 Seller contact telephone number"),
          QStringLiteral("BT-43 Seller contact email address")},
         QStringLiteral("DE-R-002")},
        {"no seller contact, peppol to France",
         Syntax::Ubl,
         Profile::Peppol,
         [](EInvoice &i) { i.seller.contact = {}; },
         abroad,
         {},
         {}},
        {"no seller electronic address, xrechnung",
         Syntax::Cii,
         Profile::XRechnung,
         [](EInvoice &i) { i.seller.electronicAddress.address.clear(); },
         {},
         {QStringLiteral("BT-34 Seller electronic address")},
         QStringLiteral("PEPPOL-EN16931-R020")},
        {"no buyer electronic address, peppol",
         Syntax::Ubl,
         Profile::Peppol,
         [](EInvoice &i) { i.buyer.electronicAddress.address.clear(); },
         {},
         {QStringLiteral("BT-49 Buyer electronic address")},
         QStringLiteral("PEPPOL-EN16931-R010")},
        {"no electronic address scheme, peppol",
         Syntax::Ubl,
         Profile::Peppol,
         [](EInvoice &i) { i.seller.electronicAddress.scheme.clear(); },
         {},
         {QStringLiteral("BT-34-1 Seller electronic address identification scheme identifier")},
         QStringLiteral("BR-62")},
        {"an e-mail address on Peppol",
         Syntax::Ubl,
         Profile::Peppol,
         [](EInvoice &i) { i.seller.electronicAddress = {QStringLiteral("rechnung@vornel.example")}; },
         {},
         {QStringLiteral("BT-34-1 Seller electronic address identification scheme identifier other than EM")},
         QStringLiteral("PEPPOL-EN16931-CL008")},
        {"no electronic addresses, en16931",
         Syntax::Cii,
         Profile::En16931,
         [](EInvoice &i) {
             // Both addresses go in one case, since plain EN 16931 asks for neither of them; the
             // check has to stay silent and the rules have to accept the file.
             i.seller.electronicAddress.address.clear();
             i.buyer.electronicAddress.address.clear();
         },
         {},
         {},
         {}},
        {"reverse charge without the buyer's VAT number",
         Syntax::Cii,
         Profile::En16931,
         [](EInvoice &i) {
             // The rule is content with either a VAT number or a legal registration of the buyer.
             // Clearing both keeps the case valid even if the fixture's buyer gains a
             // registration.
             i.buyer.vatId.clear();
             i.buyer.legalRegistrationId.clear();
         },
         abroad,
         {QStringLiteral("BT-48 Buyer VAT identifier")},
         QStringLiteral("BR-AE-02")},
        {"exempt without a reason",
         Syntax::Ubl,
         Profile::En16931,
         [](EInvoice &i) {
             // Text and code are alternatives, so one left standing would satisfy the rule. Index
             // 0 is enough because exempt lines share the rate "0" and form a single group.
             i.vatBreakdown[0].exemptionReason.clear();
             i.vatBreakdown[0].exemptionReasonCode.clear();
         },
         exempt,
         {QStringLiteral("BT-120 VAT exemption reason text or BT-121 VAT exemption reason code (E)")},
         QStringLiteral("BR-E-10")},
        {"standard rate with the tax number instead of the VAT number",
         Syntax::Ubl,
         Profile::XRechnung,
         [](EInvoice &i) { i.seller.vatId.clear(); },
         {},
         {},
         {}},
        {"standard rate without VAT and tax numbers",
         Syntax::Ubl,
         Profile::En16931,
         [](EInvoice &i) {
             // The previous case shows that a tax number can stand in for the VAT number at the
             // standard rate; here both are gone, so nothing is left to identify the seller for
             // VAT.
             i.seller.vatId.clear();
             i.seller.taxRegistrationId.clear();
         },
         {},
         {QStringLiteral("BT-31 Seller VAT identifier or BT-32 Seller tax registration identifier")},
         QStringLiteral("BR-S-02")},
        {"a tax number but no VAT number or registration",
         Syntax::Cii,
         Profile::En16931,
         [](EInvoice &i) {
             // The tax number stays on purpose: it satisfies the rule for the standard rate but
             // not this one, which wants a VAT number or a registration.
             i.seller.vatId.clear();
             i.seller.legalRegistrationId.clear();
         },
         {},
         {QStringLiteral("BT-31 Seller VAT identifier or BT-30 Seller legal registration identifier")},
         QStringLiteral("BR-CO-26")},
        {"outside VAT without a registration",
         Syntax::Cii,
         Profile::En16931,
         [](EInvoice &i) { i.seller.legalRegistrationId.clear(); },
         notSubject,
         {QStringLiteral("BT-30 Seller legal registration identifier")},
         QStringLiteral("BR-CO-26")},
        {"no due date and no terms",
         Syntax::Cii,
         Profile::En16931,
         [](EInvoice &i) {
             // Either of the two is enough, so both have to go before the check reports anything.
             // No artefact enforces this, so only the list of missing facts is compared.
             i.dueDate = {};
             i.paymentTerms.clear();
         },
         {},
         {QStringLiteral("BT-9 Payment due date or BT-20 Payment terms")},
         notChecked},
        {"outside VAT without a zero rate, en16931",
         Syntax::Ubl,
         Profile::En16931,
         [](EInvoice &i) { i.vatBreakdown[0].rate.clear(); },
         notSubject,
         {},
         {}},
        {"outside VAT without a zero rate, xrechnung",
         Syntax::Cii,
         Profile::XRechnung,
         [](EInvoice &i) { i.vatBreakdown[0].rate.clear(); },
         notSubject,
         {QStringLiteral("BT-119 VAT category rate (O)")},
         QStringLiteral("BR-DE-14")},
        {"zero rated without its rate",
         Syntax::Ubl,
         Profile::Peppol,
         [](EInvoice &i) { i.vatBreakdown[0].rate.clear(); },
         {1, VatCategory::ZeroRated},
         {QStringLiteral("BT-119 VAT category rate (Z)")},
         QStringLiteral("BR-48")},
        {"outside VAT without a zero rate, peppol between German parties",
         Syntax::Ubl,
         Profile::Peppol,
         [](EInvoice &i) { i.vatBreakdown[0].rate.clear(); },
         notSubject,
         {QStringLiteral("BT-119 VAT category rate (O)")},
         QStringLiteral("DE-R-014")},
        {"SEPA transfer without an IBAN",
         Syntax::Ubl,
         Profile::En16931,
         [](EInvoice &i) { i.payment.accountId.clear(); },
         {},
         {QStringLiteral("BT-84 Payment account identifier")},
         QStringLiteral("BR-61")},
        {"a line without a name",
         Syntax::Cii,
         Profile::En16931,
         [](EInvoice &i) { i.lines[1].itemName.clear(); },
         {3},
         {QStringLiteral("BT-153 Item name (line 2)")},
         QStringLiteral("BR-25")},
        {"no seller city, xrechnung",
         Syntax::Ubl,
         Profile::XRechnung,
         [](EInvoice &i) { i.seller.address.city.clear(); },
         {},
         {QStringLiteral("BT-37 Seller city")},
         QStringLiteral("BR-DE-3")},
    };
}

// The official example of a rule set and the rule that a broken copy of it breaks.
struct Judged
{
    // The example is judged twice, as it is and broken. The first shows that the validator accepts
    // good input, the second that it notices a fault.
    const char *name;
    QString example;
    RuleSet ruleSet;
    QString cut;      // removed from the example to break it, or
    QString inserted; // put in before `cut`'s place when `cut` stays
    QString rule;     // what the broken copy must be rejected for
};

// The schema cases put an unknown element in, the rule cases take a required one out. There is one
// case for each rule set, and since the file names come from the rule set alone, a second one for
// the same set would overwrite the first.
QList<Judged> judgedCases()
{
    const QString cii = QStringLiteral("en16931/examples/CII_example1.xml");
    const QString ubl = QStringLiteral("en16931/examples/ubl-tc434-example1.xml");
    const QString peppol = QStringLiteral("peppol/examples/base-example.xml");
    const QString xrCii = QStringLiteral("xrechnung/test/instances/cii/cii-br-de-15-test.xml");
    const QString xrUbl = QStringLiteral("xrechnung/test/instances/ubl-inv/ubl-inv-br-de-15-test.xml");
    return {
        {"CII schema", cii, RuleSet::CiiSchema, QStringLiteral("<rsm:ExchangedDocument>"),
         QStringLiteral("<rsm:Stray/>"), QStringLiteral("Stray")},
        {"UBL schema", ubl, RuleSet::UblSchema, QStringLiteral("<cbc:IssueDate>"),
         QStringLiteral("<cbc:Stray/>"), QStringLiteral("Stray")},
        {"EN 16931 CII",
         cii,
         RuleSet::En16931Cii,
         QStringLiteral("<ram:ID>12115118</ram:ID>"),
         {},
         QStringLiteral("[BR-02]")},
        {"EN 16931 UBL",
         ubl,
         RuleSet::En16931Ubl,
         QStringLiteral("<cbc:ID>12115118</cbc:ID>"),
         {},
         QStringLiteral("[BR-02]")},
        {"XRechnung CII",
         xrCii,
         RuleSet::XRechnungCii,
         QStringLiteral("<ram:BuyerReference>04011000-12345-34</ram:BuyerReference>"),
         {},
         QStringLiteral("[BR-DE-15]")},
        {"XRechnung UBL",
         xrUbl,
         RuleSet::XRechnungUbl,
         QStringLiteral("<cbc:BuyerReference>90000000-03083-12</cbc:BuyerReference>"),
         {},
         QStringLiteral("[BR-DE-15]")},
        {"Peppol UBL",
         peppol,
         RuleSet::PeppolUbl,
         QStringLiteral("<cbc:EndpointID schemeID=\"0088\">9482348239847239874</cbc:EndpointID>"),
         {},
         QStringLiteral("[PEPPOL-EN16931-R020]")},
    };
}

// Gives empty bytes when the file cannot be opened, the same as for an empty file; callers notice
// by looking for content they expect.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Compares the count of bytes written, so a partial write is reported as a failure and not queued
// as a document.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The texts of every element named `localName` (with its children, the
// writers' indentation trimmed), in document order.
QStringList textsOf(const QByteArray &xml, const QString &localName)
{
    // Names are compared without their prefix, so "ID" finds both ram:ID and cbc:ID. An element of
    // the same name inside a match is swallowed with its parent's text and not listed by itself.
    // Malformed XML ends the loop, and what was found up to there is returned.
    QStringList texts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == localName)
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    return texts;
}

} // namespace

// All tests share m_dir and m_rules. Qt Test calls initTestCase first and, for each test, the
// function with the suffix _data before its rows; the data functions therefore only name files
// that already exist. The directory and its files go away with the object.
class TestEInvoice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    OfficialRules m_rules{rulesDir, QStringLiteral(VORNEL_EINVOICE_DRIVER)};

    QString pathOf(const QString &name) const { return m_dir.filePath(name); }

    // Writes `invoice` and queues it for the rule sets of its profile.
    void writeAndQueue(const QString &name, const EInvoice &invoice, Syntax syntax, Profile profile)
    {
        // A failed QVERIFY returns from this helper alone: the file is then not queued, while the
        // loop in initTestCase goes on. Qt Test still records the failure.
        QVERIFY(writeFile(pathOf(name), eInvoiceXml(invoice, syntax, profile)));
        for (const RuleSet set : ruleSetsFor(syntax, profile))
            m_rules.add(pathOf(name), set);
    }

    static QString fileOf(const char *variant, Syntax syntax, Profile profile)
    {
        // Makes a file name of the row's name: "one line, no service period" as CII for EN 16931
        // becomes "one_line_no_service_period-cii-en16931.xml". Variants and lacking cases share
        // the directory, so their names must differ from each other as well.
        QString name =
            QLatin1StringView(variant) + u'-' + comboName(syntax, profile) + QStringLiteral(".xml");
        return name.replace(u' ', u'_').remove(u',');
    }

private slots:
    // Writes every invoice of the tests and validates them all in one run.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Ten shapes in five combinations give 50 files, each queued for two or three rule sets.
        for (const Variant &variant : variants()) {
            for (const auto &[syntax, profile] : combinations())
                writeAndQueue(fileOf(variant.name, syntax, profile),
                              fixture::invoiceOf(variant.shape, profile), syntax, profile);
        }
        for (const Lacking &lacking : lackingCases()) {
            EInvoice invoice = fixture::invoiceOf(lacking.shape, lacking.profile);
            // Comes after invoiceOf, for the edit would otherwise be overwritten by the computed
            // breakdown. missingFacts_data repeats these steps, and both places have to change
            // together.
            lacking.remove(invoice);
            writeAndQueue(fileOf(lacking.name, lacking.syntax, lacking.profile), invoice, lacking.syntax,
                          lacking.profile);
        }
        for (const Judged &judged : judgedCases()) {
            const QByteArray example = readFile(QDir(rulesDir).filePath(judged.example));
            // If the text to cut were not there, the broken copy would equal the example and the
            // later test would blame the validator. This stops earlier, with the name of the case.
            QVERIFY2(example.contains(judged.cut.toUtf8()), judged.name);
            QByteArray broken = example;
            // Without `inserted` the text is removed; otherwise it stays and the insertion goes in
            // front of it, giving "<rsm:Stray/><rsm:ExchangedDocument>" for the CII schema.
            broken.replace(judged.cut.toUtf8(), judged.inserted.isEmpty()
                                                    ? QByteArray()
                                                    : (judged.inserted + judged.cut).toUtf8());
            const QString name = QStringLiteral("judged-%1").arg(ruleSetName(judged.ruleSet));
            QVERIFY(writeFile(pathOf(name + QStringLiteral("-example.xml")), example));
            QVERIFY(writeFile(pathOf(name + QStringLiteral("-broken.xml")), broken));
            m_rules.add(pathOf(name + QStringLiteral("-example.xml")), judged.ruleSet);
            m_rules.add(pathOf(name + QStringLiteral("-broken.xml")), judged.ruleSet);
        }
        QString problem;
        // Last step on purpose: what is queued after this call would have no result. A validator
        // that cannot run fails here, with its own message.
        QVERIFY2(m_rules.run(m_dir.path(), problem), qPrintable(problem));
    }

    // Each validator accepts an official example and rejects it broken, so
    // that its silence about our invoices means something.
    void validatorsJudge_data()
    {
        QTest::addColumn<RuleSet>("ruleSet");
        QTest::addColumn<QString>("rule");
        for (const Judged &judged : judgedCases())
            QTest::newRow(judged.name) << judged.ruleSet << judged.rule;
    }

    void validatorsJudge()
    {
        QFETCH(RuleSet, ruleSet);
        QFETCH(QString, rule);
        const QString name = QStringLiteral("judged-%1").arg(ruleSetName(ruleSet));
        const QString example = pathOf(name + QStringLiteral("-example.xml"));
        const QString broken = pathOf(name + QStringLiteral("-broken.xml"));
        // Asked before the errors, because a file that was not looked at has no errors either.
        QVERIFY(m_rules.checked(example, ruleSet));
        QVERIFY2(m_rules.errors(example, ruleSet).isEmpty(),
                 qPrintable(m_rules.errors(example, ruleSet).join(u'\n')));
        const QStringList errors = m_rules.errors(broken, ruleSet);
        // Looks for the expected rule among all findings, since one broken place may violate
        // further rules.
        QVERIFY2(errors.join(u'\n').contains(rule), qPrintable(errors.join(u'\n')));
    }

    // Every invoice in every profile passes the schema and the rules its
    // receivers validate with, and says what the value holds.
    void writtenInvoicesPass_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<EInvoice>("invoice");
        QTest::addColumn<Syntax>("syntax");
        QTest::addColumn<Profile>("profile");
        for (const Variant &variant : variants()) {
            for (const auto &[syntax, profile] : combinations()) {
                // The file is the one initTestCase wrote; the invoice is built anew and equals the
                // written one because the fixture depends on nothing but its arguments.
                QTest::addRow("%s, %s", variant.name, qPrintable(comboName(syntax, profile)))
                    << pathOf(fileOf(variant.name, syntax, profile))
                    << fixture::invoiceOf(variant.shape, profile) << syntax << profile;
            }
        }
    }

    void writtenInvoicesPass()
    {
        QFETCH(QString, file);
        QFETCH(EInvoice, invoice);
        QFETCH(Syntax, syntax);
        QFETCH(Profile, profile);
        // The program's own check has to agree with the validators: an invoice they accept in full
        // must not be reported as lacking something.
        QCOMPARE(einvoice::missingFacts(invoice, profile), QStringList());
        for (const RuleSet set : ruleSetsFor(syntax, profile)) {
            QVERIFY2(m_rules.checked(file, set), qPrintable(ruleSetName(set)));
            const QStringList errors = m_rules.errors(file, set);
            QVERIFY2(errors.isEmpty(), qPrintable(ruleSetName(set) + u'\n' + errors.join(u'\n')));
        }
        // Read back: the texts survive escaping, the amounts are the value's.
        const QByteArray xml = readFile(file);
        // The program's own last check lets through what xmllint accepts.
        QCOMPARE(schemaProblems(xml, syntax), QStringList());
        // The two syntaxes name the same facts differently; this flag chooses the element names in
        // the comparisons below.
        const bool cii = syntax == Syntax::Cii;
        // Other elements in UBL are called ID too, so the test asks whether the last line's number
        // is among them and not for an exact list.
        QCOMPARE(textsOf(xml, cii ? QStringLiteral("LineID") : QStringLiteral("ID"))
                     .contains(invoice.lines.last().id),
                 true);
        // The last line is enough to show that the writer reached the end, as each item name
        // carries its own number.
        QVERIFY(textsOf(xml, QStringLiteral("Name")).contains(invoice.lines.last().itemName));
        QVERIFY(textsOf(xml, cii ? QStringLiteral("Name") : QStringLiteral("RegistrationName"))
                    .contains(invoice.seller.name));
        QVERIFY(textsOf(xml, cii ? QStringLiteral("Name") : QStringLiteral("RegistrationName"))
                    .contains(invoice.buyer.name));
        // Compares with a list of one, so a second amount element would fail as much as a wrong
        // figure. The one-line variant expects 682.13 here.
        QCOMPARE(textsOf(xml, cii ? QStringLiteral("DuePayableAmount") : QStringLiteral("PayableAmount")),
                 QStringList{einvoice::amountText(invoice.totals.due)});
        QCOMPARE(
            textsOf(xml, cii ? QStringLiteral("GrandTotalAmount") : QStringLiteral("TaxInclusiveAmount")),
            QStringList{einvoice::amountText(invoice.totals.withVat)});
        // Counts the line elements, so a line that is dropped or written twice shows up, also
        // among 200.
        QCOMPARE(textsOf(xml, cii ? QStringLiteral("IncludedSupplyChainTradeLineItem")
                                  : QStringLiteral("InvoiceLine"))
                     .size(),
                 invoice.lines.size());
        // CII writes dates without dashes, 20261201, and UBL with them, 2026-12-01.
        const QString periodStart =
            invoice.periodStart.toString(cii ? QStringLiteral("yyyyMMdd") : QStringLiteral("yyyy-MM-dd"));
        // Without a period the element has to be absent altogether, which the empty list demands;
        // an empty element would give a list of one empty text.
        QCOMPARE(textsOf(xml, cii ? QStringLiteral("StartDateTime") : QStringLiteral("StartDate")),
                 invoice.periodStart.isValid() ? QStringList{periodStart} : QStringList());
        // Outside the scope of VAT, no VAT number may appear.
        const bool vatIdWritten =
            cii ? xml.contains("schemeID=\"VA\"")
                : textsOf(xml, QStringLiteral("CompanyID")).contains(invoice.seller.vatId);
        // Works in both directions: the number must appear for the taxed, exempt and reverse
        // charge invoices and must be absent for those outside VAT.
        QCOMPARE(vatIdWritten, !invoice.isNotSubjectToVat());
    }

    // The check lists exactly the facts a profile lacks, and the official
    // rules reject the invoice written without them.
    void missingFacts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<EInvoice>("invoice");
        QTest::addColumn<Syntax>("syntax");
        QTest::addColumn<Profile>("profile");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("rule");
        for (const Lacking &lacking : lackingCases()) {
            // The same steps in the same order as in initTestCase, so the value checked here is
            // the one in the file.
            EInvoice invoice = fixture::invoiceOf(lacking.shape, lacking.profile);
            lacking.remove(invoice);
            QTest::newRow(lacking.name)
                << pathOf(fileOf(lacking.name, lacking.syntax, lacking.profile)) << invoice << lacking.syntax
                << lacking.profile << lacking.missing << lacking.rule;
        }
    }

    void missingFacts()
    {
        QFETCH(QString, file);
        QFETCH(EInvoice, invoice);
        QFETCH(Syntax, syntax);
        QFETCH(Profile, profile);
        QFETCH(QStringList, missing);
        QFETCH(QString, rule);
        // Exact equality, so the check fails both for a fact it overlooks and for one it asks for
        // without need.
        QCOMPARE(einvoice::missingFacts(invoice, profile), missing);
        QStringList errors;
        for (const RuleSet set : ruleSetsFor(syntax, profile)) {
            QVERIFY2(m_rules.checked(file, set), qPrintable(ruleSetName(set)));
            // Gathers the errors of all rule sets, since the expected rule can sit in any of them:
            // BR-61 comes from the EN 16931 rules, BR-DE-15 from those of XRechnung.
            errors << m_rules.errors(file, set);
        }
        // No validator can confirm these cases. The comparison above and the fact that the files
        // were looked at are what remains to test.
        if (rule == notChecked)
            return;
        // An empty rule is a claim of its own: the profile can do without the fact, so no rule set
        // may object.
        if (rule.isEmpty())
            QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        else
            QVERIFY2(errors.join(u'\n').contains(rule), qPrintable(errors.join(u'\n')));
    }

    // A database text may carry characters XML cannot hold; they are left
    // out, so the document stays readable and says the rest.
    void charactersXmlCannotHold_data()
    {
        QTest::addColumn<Syntax>("syntax");
        QTest::newRow("cii") << Syntax::Cii;
        QTest::newRow("ubl") << Syntax::Ubl;
    }

    void charactersXmlCannotHold()
    {
        QFETCH(Syntax, syntax);
        EInvoice invoice = fixture::invoiceOf({});
        // U+0001, U+000B and U+FFFF are not allowed in XML 1.0 and have to vanish. The emoji takes
        // two UTF-16 units, a surrogate pair, and has to stay whole.
        invoice.lines[0].itemName = QStringLiteral("Set-up\u0001 of the\u000b VPN\uffff \U0001F600");
        // The literal keeps its embedded zero because its length is known at compile time. Half a
        // surrogate pair cannot be spelled in a literal, so it is appended as a QChar.
        invoice.buyer.name = QStringLiteral("Harper\u0000 AG") + QChar(0xD800);
        const QByteArray xml = eInvoiceXml(invoice, syntax, Profile::En16931);
        QXmlStreamReader reader(xml);
        // The reader reports a forbidden character only when it gets there, so the document is
        // read to its end before hasError is asked.
        while (!reader.atEnd())
            reader.readNext();
        QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
        // Both element names are collected, because the buyer's name stands in Name for CII and in
        // RegistrationName for UBL.
        const QStringList names =
            textsOf(xml, QStringLiteral("Name")) + textsOf(xml, QStringLiteral("RegistrationName"));
        QVERIFY(names.contains(QStringLiteral("Set-up of the VPN \U0001F600")));
        QVERIFY(names.contains(QStringLiteral("Harper AG")));
    }

    // The check every XML passes before it is written or attached: a writer's
    // fault is caught by what it breaks, with its line.
    void schemaCheck_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<Syntax>("syntax");
        QTest::addColumn<QStringList>("named"); // in the first problem; none: valid
        const QByteArray cii = eInvoiceXml(fixture::invoiceOf({2}), Syntax::Cii, Profile::XRechnung);
        const QByteArray ubl =
            eInvoiceXml(fixture::invoiceOf({2}, Profile::Peppol), Syntax::Ubl, Profile::Peppol);
        // Replaces the first occurrence only. When the text to replace is missing it returns
        // something that is not XML, so the row fails on its expected words instead of testing an
        // unchanged document.
        const auto edited = [](QByteArray xml, const QByteArray &from, const QByteArray &to) {
            const qsizetype at = xml.indexOf(from);
            return at < 0 ? QByteArray("the edit's text is not in the document")
                          : xml.replace(at, from.size(), to);
        };
        const qsizetype documentStart = cii.indexOf("<rsm:ExchangedDocument>");
        // 24 is the length of the closing tag, so the range to remove covers the element including
        // its end.
        const qsizetype documentEnd = cii.indexOf("</rsm:ExchangedDocument>") + 24;
        // Read from the document instead of being written down here, so the edit below still fits
        // when the fixture's amounts change.
        const QByteArray dueAmount = textsOf(cii, QStringLiteral("DuePayableAmount")).value(0).toUtf8();
        QTest::newRow("CII as written") << cii << Syntax::Cii << QStringList();
        QTest::newRow("UBL as written") << ubl << Syntax::Ubl << QStringList();
        QTest::newRow("CII, an unknown element")
            << edited(cii, "<rsm:ExchangedDocument>", "<rsm:Stray/><rsm:ExchangedDocument>") << Syntax::Cii
            << QStringList{QStringLiteral("line "), QStringLiteral("Stray"), QStringLiteral("not expected")};
        // With the header gone the schema meets the following element too early; the message names
        // that element and the one it expected in its place.
        QTest::newRow("CII without its document header")
            << QByteArray(cii).remove(documentStart, documentEnd - documentStart) << Syntax::Cii
            << QStringList{QStringLiteral("line "), QStringLiteral("SupplyChainTradeTransaction"),
                           QStringLiteral("Expected is ( {urn:un:unece:uncefact:data:standard:"
                                          "CrossIndustryInvoice:100}ExchangedDocument )")};
        QTest::newRow("CII, an amount in words")
            << edited(cii, "<ram:DuePayableAmount>" + dueAmount, "<ram:DuePayableAmount>twelve")
            << Syntax::Cii
            << QStringList{QStringLiteral("DuePayableAmount"),
                           QStringLiteral("'twelve' is not a valid value")};
        QTest::newRow("UBL in a foreign namespace")
            << edited(ubl, "xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\"",
                      "xmlns=\"urn:example:invoice\"")
            << Syntax::Ubl << QStringList{QStringLiteral("No matching global declaration")};
        // The document is valid in its own syntax. It fails because the CII schema declares no
        // such root element, which shows that `syntax` really selects the schema.
        QTest::newRow("UBL checked as CII")
            << ubl << Syntax::Cii << QStringList{QStringLiteral("No matching global declaration")};
        QTest::newRow("not XML at all") << QByteArray("Invoice 5: 1,190.00 EUR") << Syntax::Cii
                                        << QStringList{QStringLiteral("line 1: ")};
        // One empty text is contained in any message, so this row asks for some problem without
        // fixing its words; an empty list would mean that the input is valid.
        QTest::newRow("nothing") << QByteArray() << Syntax::Ubl << QStringList{QString()};
        QTest::newRow("cut short") << cii.left(cii.size() / 2) << Syntax::Cii
                                   << QStringList{QStringLiteral("line ")};
        // The contexts a thread keeps are fresh again after a failure.
        QTest::newRow("CII as written, after the broken ones") << cii << Syntax::Cii << QStringList();
        QTest::newRow("UBL as written, after the broken ones") << ubl << Syntax::Ubl << QStringList();
    }

    void schemaCheck()
    {
        QFETCH(QByteArray, xml);
        QFETCH(Syntax, syntax);
        QFETCH(QStringList, named);
        const QStringList problems = schemaProblems(xml, syntax);
        // Rows without expected words are valid documents and must give no problem at all.
        if (named.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
            return;
        }
        QVERIFY(!problems.isEmpty());
        // Only the first problem is searched, so the cause has to be reported before its
        // consequences.
        for (const QString &text : named)
            QVERIFY2(problems.first().contains(text), qPrintable(problems.join(u'\n')));
    }

    // A document that declares entities or a DTD naming a file is refused, and
    // the file is never opened: the kernel reports no access to it.
    void externalEntitiesAreNeverRead()
    {
        const QString secret = pathOf(QStringLiteral("secret.txt"));
        const QString dtd = pathOf(QStringLiteral("secret.dtd"));
        QVERIFY(writeFile(secret, "DE00 secret"));
        // The DTD in turn declares an entity for the other file, so reading it could lead on to
        // the second; both are watched.
        QVERIFY(writeFile(dtd, "<!ENTITY leak SYSTEM \"file://" + secret.toUtf8() + "\">"));
        // Non-blocking, because the test expects no events: an ordinary read would wait for one
        // forever.
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        // Closes the descriptor on each way out, including the early returns of a failing QVERIFY.
        const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
        // The watches are set after both files were written, so the test's own writing raises no
        // events.
        for (const QString &file : {secret, dtd})
            QVERIFY(inotify_add_watch(watch, QFile::encodeName(file).constData(), IN_OPEN | IN_ACCESS) >= 0);
        // Takes the waiting events out of the queue and returns their size in bytes. No events
        // make read return -1, which counts as 0.
        const auto accesses = [watch] {
            char events[4096];
            const ssize_t n = ::read(watch, events, sizeof events);
            return n > 0 ? n : 0;
        };

        const QByteArray url = "file://" + secret.toUtf8();
        const QByteArray cii = eInvoiceXml(fixture::invoiceOf({}), Syntax::Cii, Profile::En16931);
        const QByteArray ubl = eInvoiceXml(fixture::invoiceOf({}), Syntax::Ubl, Profile::En16931);
        // A DOCTYPE has to stand before the root element and after the XML declaration, so the
        // root's position is where it is inserted.
        const qsizetype ciiRoot = cii.indexOf("<rsm:CrossIndustryInvoice");
        const qsizetype ublRoot = ubl.indexOf("<Invoice");
        // The opening tag with the text of the first ID in the document; replacing both puts the
        // entity reference where that text was, so that the entity is declared and also used.
        const QByteArray ciiNumber = "<ram:ID>" + textsOf(cii, QStringLiteral("ID")).value(0).toUtf8();
        const struct
        {
            const char *name;
            QByteArray xml;
            Syntax syntax;
        } cases[] = {
            {"general entity in the invoice number",
             QByteArray(cii)
                 .insert(ciiRoot,
                         "<!DOCTYPE rsm:CrossIndustryInvoice [<!ENTITY leak SYSTEM \"" + url + "\">]>\n")
                 .replace(ciiNumber, "<ram:ID>&leak;"),
             Syntax::Cii},
            {"parameter entity",
             QByteArray(ubl).insert(ublRoot,
                                    "<!DOCTYPE Invoice [<!ENTITY % p SYSTEM \"" + url + "\"> %p;]>\n"),
             Syntax::Ubl},
            {"external DTD",
             QByteArray(ubl).insert(ublRoot,
                                    "<!DOCTYPE Invoice SYSTEM \"" + QFile::encodeName(dtd) + "\">\n"),
             Syntax::Ubl},
        };
        for (const auto &c : cases) {
            // Confirms that the insertion took place, before anything is concluded from how the
            // document is judged.
            QVERIFY2(c.xml.contains("<!DOCTYPE"), c.name);
            const QStringList problems = schemaProblems(c.xml, c.syntax);
            QVERIFY2(problems.join(u'\n').contains(QStringLiteral("DOCTYPE")), c.name);
            // The word is part of both file names and of the secret's content, so neither a path
            // nor the text may turn up in a message.
            QVERIFY2(!problems.join(u'\n').contains(QStringLiteral("secret")), c.name);
            // Asked after each document, so an access is put down to the case that caused it.
            QVERIFY2(accesses() == 0, c.name);
        }
        // The watch sees a read when there is one.
        QCOMPARE(readFile(secret), QByteArray("DE00 secret"));
        QVERIFY(accesses() > 0);
    }

    void emptyInvoiceLacksTheCore()
    {
        // A default invoice has nothing filled in. The test asks that the listed facts are among
        // those reported and leaves room for others.
        const QStringList missing = einvoice::missingFacts(EInvoice{}, Profile::En16931);
        for (const char *fact :
             {"BT-1 Invoice number", "BT-2 Invoice issue date", "BT-5 Invoice currency code",
              "BT-27 Seller name", "BT-40 Seller country code", "BT-44 Buyer name",
              "BT-55 Buyer country code", "BT-84 Payment account identifier", "BG-23 VAT breakdown",
              "BG-25 Invoice line"})
            QVERIFY2(missing.contains(QLatin1StringView(fact)), fact);
    }

    void amountText_data()
    {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("0.00");
        QTest::newRow("one cent") << qint64(1) << QStringLiteral("0.01");
        QTest::newRow("ten cents") << qint64(10) << QStringLiteral("0.10");
        // The whole part is zero here, so the sign cannot come from it and has to be written
        // separately.
        QTest::newRow("negative cents") << qint64(-5) << QStringLiteral("-0.05");
        QTest::newRow("thousands, no grouping") << qint64(123456789) << QStringLiteral("1234567.89");
        // This is 2 to the power of 53 plus 1, the first whole number a double cannot hold; a
        // detour through floating point would change the last digit.
        QTest::newRow("beyond a double's exact digits")
            << qint64(9007199254740993) << QStringLiteral("90071992547409.93");
        // The smallest qint64 has no positive counterpart, so simply negating it to print the
        // digits would overflow.
        QTest::newRow("the smallest")
            << std::numeric_limits<qint64>::min() << QStringLiteral("-92233720368547758.08");
    }

    void amountText()
    {
        QFETCH(qint64, cents);
        QFETCH(QString, text);
        QCOMPARE(einvoice::amountText(Amount{cents}), text);
    }

    void profilesAndSyntaxes()
    {
        // The writer itself has to refuse the pair that combinations leaves out, and not depend on
        // the caller asking supports first.
        QCOMPARE(errorOf([] { ciiXml(fixture::invoiceOf({}), Profile::Peppol); }),
                 platform::ErrorNumber::InvalidProcedureCall);
        QCOMPARE(syntaxNamed(QStringLiteral("ubl")), std::optional(Syntax::Ubl));
        QCOMPARE(profileNamed(QStringLiteral("xrechnung")), std::optional(Profile::XRechnung));
        // Names are matched exactly, capitals included; an unknown one gives no value instead of a
        // default profile.
        QCOMPARE(profileNamed(QStringLiteral("XRechnung")), std::nullopt);
        QVERIFY(!supports(Syntax::Cii, Profile::Peppol));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestEInvoice)
#include "tst_einvoice.moc"
