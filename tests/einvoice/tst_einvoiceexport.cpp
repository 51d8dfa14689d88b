/*
 * Runs the invoicing program as a separate process on a fixture database and checks the e-invoices
 * it writes. Setup builds a temporary program folder, job files and a database, exports invoices 1
 * to 4 in 14 pairings of settings with format and profile, and queues each written file for one
 * batch run of the official rules. Later tests find those results and files again by path, so they
 * need setup to have succeeded and the folder names to stay as they are. Others start fresh runs
 * and judge exit code, output and the files left behind. The address test alone calls the library
 * directly.
 */
#include "einvoice/einvoiceof.h"
#include "officialrules.h"
#include "support/fixturedb.h"
#include "support/jobfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;
using einvoice::Profile;
using einvoice::Syntax;

namespace {

// A German seller with everything each rule set asks of it.
const char *const sellerFile = "Vornel Beratung GmbH\r\n+49 30 1234567\r\nHauptstra\xc3\x9f"
                               "e 5\r\n10115 Berlin\r\n\r\n";

// There is no [Invoice] section here, so currency and tax rate reach the program only through the
// user's file. The tests for missing facts rely on this: leaving out Currency is enough to make it
// missing, while a seller fact given here has to be blanked in the user's file.
const char *const baseSettings = "[Seller]\nVatId=DE123456789\nTaxNumber=30/123/45678\n"
                                 "Email=rechnung@vornel.example\nCountry=DE\nContact=Anna Vornel\n"
                                 "[Payment]\nAccountHolder=Vornel Beratung GmbH\n"
                                 "IBAN=DE89 3704 0044 0532 0130 00\nBIC=COBADEFFXXX\nDueDays=14\n"
                                 "Terms=Payable within 14 days without deduction.\n";

// The customers by their name lines; the French one is taxed by reverse charge.
const char *const customersFile =
    "Name,Country,VatId,Email,BuyerReference,TaxKind\r\n"
    "Harper Logistik AG,DE,DE987654321,einkauf@harper.example,04011000-12345-67,\r\n"
    "Soci\xc3\xa9t\xc3\xa9 Lumi\xc3\xa8re "
    "SARL,FR,FR12345678901,compta@lumiere.example,PO-77,reverse-charge\r\n"
    "\"Harper <&> \"\"Logistik\"\" 'AG' \xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1\",DE,DE111222333,"
    "a@b.example,LW-1,\r\n"
    "No Reference GmbH,DE,DE222333444,c@d.example,,\r\n";

// What the HTML invoice shows of the totals.
const char *const templateText = "(NetTotal)|(TaxTotal)|(GrossTotal)\n";

struct Settings
{
    const char *name;
    QByteArray userFile; // over the program folder's invoice.ini
};

// Every tax kind, and three currencies.
const QList<Settings> &settingsVariants()
{
    // The standard variant has to stay first, because facturxCarriesTheCiiExport takes it with
    // constFirst(). The names become part of folder names and are matched as text in exported()
    // and in the totals test, so renaming one means changing those places too.
    static const QList<Settings> variants = {
        {"standard-eur", "[Invoice]\nCurrency=EUR\nTaxRate=19\n"},
        {"zero-usd", "[Invoice]\nCurrency=USD\nTaxKind=zero\nTaxRate=19\n"},
        {"exempt-gbp", "[Invoice]\nCurrency=GBP\nTaxKind=exempt\n"
                       "TaxNote=Exempt under Article 132 of Directive 2006/112/EC\n"},
        {"not-subject-eur", "[Invoice]\nCurrency=EUR\nTaxKind=not-subject\n"},
    };
    return variants;
}

// Holds each choice twice: as the words given to --format and --profile, and as the values that
// select the rule sets. The two halves of a row must agree, or a file would be validated against
// the rules of another profile.
struct Combination
{
    const char *format, *profile;
    Syntax syntax;
    Profile profileValue;
};

const QList<Combination> &combinations()
{
    // Peppol is paired with UBL only, since the program refuses it as CII with a usage error,
    // which formatChoice checks.
    static const QList<Combination> all = {
        {"cii", "en16931", Syntax::Cii, Profile::En16931},
        {"cii", "xrechnung", Syntax::Cii, Profile::XRechnung},
        {"ubl", "en16931", Syntax::Ubl, Profile::En16931},
        {"ubl", "xrechnung", Syntax::Ubl, Profile::XRechnung},
        {"ubl", "peppol", Syntax::Ubl, Profile::Peppol},
    };
    return all;
}

struct RunResult
{
    // Stays -1 when the program did not start, ran out of time or crashed, so such a run cannot
    // pass for one of the exit codes 0, 1 or 2 that the tests expect.
    int exitCode = -1;
    QByteArray out, err;
};

// A short write counts as failure too. The file is closed on return, before a caller starts the
// program that reads it, and it is opened without text mode so that the CRLF line ends of the
// fixtures are kept as given.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// An unreadable file gives the same empty result as an empty one, so callers check the content
// before they compare it.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first element named `localName` whose parent is named `parent` (any parent when empty).
QString firstText(const QByteArray &xml, const QString &localName, const QString &parent = QString())
{
    // `path` is the stack of open elements, with the parent of the current one at its end. Names
    // are compared without namespace prefix, so "TaxAmount" finds cbc:TaxAmount. The root has no
    // parent and therefore matches only when no parent is asked for.
    QXmlStreamReader reader(xml);
    QStringList path;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // On an empty stack value(-1) yields an empty string instead of failing. The matched
            // element is never pushed, because readElementText() consumes its end tag and the
            // function returns at once.
            if (reader.name() == localName && (parent.isEmpty() || path.value(path.size() - 1) == parent))
                return reader.readElementText().trimmed();
            path << reader.name().toString();
        } else if (token == QXmlStreamReader::EndElement) {
            path.removeLast();
        }
    }
    return {};
}

// A money text of the HTML invoice ("$1,234.50") as a plain decimal ("1234.50").
QString plainAmount(const QString &money)
{
    QString plain = money;
    // The currency's symbol, written as an entity where the template's encoding lacks it.
    plain.remove(QRegularExpression(u"&#[0-9]+;"_s));
    // Entities have to be gone before this step, as their digits would be kept: "&#8364;1,234.50"
    // would become "83641234.50" instead of "1234.50". The comma is dropped as a thousands
    // separator and the point kept as the decimal one, which fits the en_US locale that run()
    // sets. A minus sign survives.
    plain.remove(QRegularExpression(u"[^0-9.-]"_s));
    return plain;
}

} // namespace

// Exports the invoices of a fixture database through the real program, with
// settings in its folder and the user's, and validates every written file with
// the official rules in one run.
class TestEInvoiceExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The copy in the temporary folder, not the built program itself, so that the settings and
    // customer files written beside it are the ones in use.
    QString m_program;
    // Written once by initTestCase from all the rows; every later run of the program reads this
    // same database.
    QString m_database;
    // Both paths are macros supplied by the build. The object collects pairs of file and rule set
    // through add(), checks them all in one run(), and is then asked for results by the same pair.
    OfficialRules m_rules{QStringLiteral(VORNEL_EINVOICE_RULES), QStringLiteral(VORNEL_EINVOICE_DRIVER)};
    QStringList m_validated; // every written file, with its rule sets queued

    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // The program with the user's settings file of `variant` (none when empty).
    RunResult run(const QStringList &arguments, const QByteArray &userSettings)
    {
        // The folder name is derived from the settings' content, so runs with equal settings share
        // a folder and different ones get their own. The file is written again before each run.
        const QString config = path(u"config-%1"_s.arg(qHash(userSettings)));
        QDir().mkpath(config + u"/Vornel"_s);
        writeFile(config + u"/Vornel/vornel-invoicing.conf"_s, userSettings);
        QProcess process;
        // The rest of the environment is inherited, but HOME and XDG_CONFIG_HOME point into the
        // temporary folder, so the settings of whoever runs the tests cannot leak in. LC_ALL
        // overrides the other locale variables and keeps the amounts in the shape plainAmount()
        // expects.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"LC_ALL"_s, u"en_US.UTF-8"_s);
        env.remove(u"LANG"_s);
        env.insert(u"XDG_CONFIG_HOME"_s, config);
        env.insert(u"HOME"_s, m_dir.path());
        process.setProcessEnvironment(env);
        process.start(m_program, arguments);
        RunResult result;
        // False after two minutes without an end, and also when the program could not be started.
        // The result then keeps its -1 and empty texts, and the QProcess destructor kills a child
        // that is still running.
        if (!process.waitForFinished(120000))
            return result;
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    // Gives names such as "standard-eur-cii-en16931". Setup writes into these folders,
    // everyExportValidates recovers the combination from the ending, and totalsEqualTheHtmlInvoice
    // spells two of them out itself, so the pattern must change in all three together.
    static QString folderOf(const Settings &variant, const Combination &combination)
    {
        return u"%1-%2-%3"_s.arg(QLatin1StringView(variant.name), QLatin1StringView(combination.format),
                                 QLatin1StringView(combination.profile));
    }

    // Which variants are exported in which combinations: the standard one in
    // all, the others where their rules differ most (XRechnung CII, Peppol).
    static bool exported(const Settings &variant, const Combination &combination)
    {
        // The standard variant gets all 5 combinations and the other three get 3 each, UBL
        // XRechnung among them: 5 + 3 * 3 = 14 folders, or 56 files for four invoices.
        return QByteArrayView(variant.name) == "standard-eur" ||
               QByteArrayView(combination.profile) != "en16931";
    }

private slots:
    // Qt Test calls this before the first test and runs none of them if it fails, so one failed
    // export here stops the whole class.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString bin = QCoreApplication::applicationDirPath();
        const QString programDir = path(u"program"_s);
        QVERIFY(QDir().mkpath(programDir));
        // The two helper programs are copied next to the main one, keeping the three side by side
        // as they are in the build folder.
        for (const char *name : {"vornel-invoicing", "vornel-mdb-reader", "vornel-pdf-renderer"})
            QVERIFY(QFile::copy(QDir(bin).filePath(QLatin1String(name)),
                                QDir(programDir).filePath(QLatin1String(name))));
        m_program = QDir(programDir).filePath(u"vornel-invoicing"_s);
        QVERIFY(writeFile(QDir(programDir).filePath(u"xpn.onq"_s), sellerFile));
        QVERIFY(writeFile(QDir(programDir).filePath(u"invoice.htm"_s), templateText));
        QVERIFY(writeFile(QDir(programDir).filePath(u"invoice.ini"_s), baseSettings));
        QVERIFY(writeFile(QDir(programDir).filePath(u"customers.csv"_s), customersFile));

        // Returns the path of the written job file, or an empty string on failure. QVERIFY returns
        // without a value and so cannot stand in a lambda that returns a QString; the results are
        // checked together after the last call.
        const auto job = [&](const char *file, const QByteArray &name, const QByteArray &street,
                             const QByteArray &left, const QByteArray &right) {
            const bool written = writeFile(
                path(QLatin1String(file)),
                jobLines(130,
                         {{119, name}, {120, street}, {121, left}, {122, right}, {129, "040 555 0199"}}));
            return written ? path(QLatin1String(file)) : QString();
        };
        const QString harper = job("harper.job", "Harper Logistik AG", "Birkenweg 27", "Hamburg", "20095");
        const QString lumiere = job("lumiere.job", "Soci\xc3\xa9t\xc3\xa9 Lumi\xc3\xa8re SARL",
                                    "12 rue de la Paix", "75002 Paris", "\xc3\x8ele-de-France");
        const QString escaping =
            job("escaping.job", "Harper <&> \"Logistik\" 'AG' \xce\xa9\xce\xbc\xce\xad\xce\xb3\xce\xb1",
                "\xd1\x83\xd0\xbb. \xd0\x9b\xd0\xb5\xd0\xbd\xd0\xb8\xd0\xbd\xd0\xb0 7", "Hamburg", "20095");
        const QString noReference = job("noref.job", "No Reference GmbH", "Weg 1", "Bonn", "53111");
        QVERIFY(!harper.isEmpty() && !lumiere.isEmpty() && !escaping.isEmpty() && !noReference.isEmpty());

        // 1: one line; 2: 200 lines with long service names; 3: abroad
        // (reverse charge where the tax is standard); 4: names that need
        // escaping, non-Latin text and a line of zero hours; 5: a customer
        // without a buyer reference.
        QString rows;
        // Counts on across all invoices, so every row of the table has its own id whichever
        // invoice it belongs to.
        int id = 1;
        const auto row = [&](int invoice, const QString &service, const QString &hours, const QString &price,
                             const QString &job) {
            // The first two calls fill %1 and %2; the last one fills %3 to %6 in a single pass, so
            // a percent sign followed by a digit in a service name would not be taken for a
            // placeholder. Tabs separate the columns and a newline ends the row, so no field may
            // contain either.
            rows += u"%1\t%2\t%3\t%4\t%5\t%6\n"_s.arg(id++).arg(invoice).arg(service, hours, price, job);
        };
        // 7.5 hours at 85 make 637.50 net, and 19 % of that is 121.125, so the tax falls on half a
        // cent and the rounding of the XML and the HTML invoice must agree.
        row(1, u"Consulting"_s, u"7.5"_s, u"85"_s, harper);
        // Hours cycle through 0.25 to 3.25 in 13 steps and prices through 64.99 to 70.99 in 7, so
        // the lines differ and many amounts have fractions of a cent. The first is 0.25 * 64.99 =
        // 16.2475, where summing rounded lines and rounding the sum can give different totals.
        for (int i = 0; i < 200; ++i)
            row(2,
                u"Migration of the job database to the new server, part %1 of the long project "
                "with a service name that runs on and on"_s.arg(i + 1),
                QString::number(0.25 * (i % 13 + 1)), QString::number(64.99 + i % 7), harper);
        row(3, u"Design"_s, u"3.5"_s, u"120.5"_s, lumiere);
        row(3, u"Travel"_s, u"1"_s, u"0.5"_s, lumiere);
        row(4, u"Review of <config> & \"docs\" 'v2' > 3"_s, u"0"_s, u"99.9"_s, escaping);
        row(4, u"\u041a\u043e\u043d\u0441\u0443\u043b\u044c\u0442\u0430\u0446\u0438\u044f"_s, u"12.75"_s,
            u"99.9"_s, escaping);
        row(5, u"Audit"_s, u"2"_s, u"100"_s, noReference);
        m_database = writeFixtureDatabase(m_dir, u"jobs.mdb"_s, vornelTable(rows));

        // Every variant in its combinations, invoices 1 to 4, one run each.
        for (const Settings &variant : settingsVariants()) {
            // Invoice 5 is left out below: its customer has no buyer reference, and it serves only
            // the test for missing facts, where an export has to fail.
            for (const Combination &combination : combinations()) {
                if (!exported(variant, combination))
                    continue;
                const QString folder = path(folderOf(variant, combination));
                for (const char *invoice : {"1", "2", "3", "4"}) {
                    const QString file =
                        QDir(folder).filePath(u"invoice-%1.xml"_s.arg(QLatin1String(invoice)));
                    QDir().mkpath(folder);
                    const RunResult r =
                        run({u"export"_s, m_database, QLatin1String(invoice), u"-o"_s, file, u"--format"_s,
                             QLatin1String(combination.format), u"--profile"_s,
                             QLatin1String(combination.profile), u"--date"_s, u"2026-12-17"_s},
                            variant.userFile);
                    QVERIFY2(r.exitCode == 0,
                             qPrintable(folderOf(variant, combination) + u' ' + QString::fromUtf8(r.err)));
                    // Only queues the pair; nothing is validated until the run after the loops.
                    // The path given here is the key for checked() and errors() later, so it has
                    // to be stored in m_validated unchanged.
                    for (const RuleSet set : ruleSetsFor(combination.syntax, combination.profileValue))
                        m_rules.add(file, set);
                    m_validated << file;
                }
            }
        }
        QString problem;
        // False here fails the setup, with `problem` as the message. Rule violations in single
        // files are collected later by everyExportValidates, which reports them by file and rule
        // set.
        QVERIFY2(m_rules.run(m_dir.path(), problem), qPrintable(problem));
    }

    // Every file the program wrote passes every rule set of its profile.
    void everyExportValidates()
    {
        // Guards against passing on an empty or short list. The bound of 20 covers the standard
        // variant alone, four invoices in five combinations; a complete setup lists 56.
        QVERIFY(m_validated.size() >= 4 * 5);
        QStringList failures;
        for (const QString &file : std::as_const(m_validated)) {
            const QString folder = QFileInfo(file).dir().dirName();
            const Combination *combination = nullptr;
            for (const Combination &c : combinations()) {
                // Matched by ending because variant names contain hyphens themselves:
                // "not-subject-eur-ubl-peppol" could not be split reliably. No two combinations
                // share an ending, so at most one fits.
                if (folder.endsWith(u"-%1-%2"_s.arg(QLatin1String(c.format), QLatin1String(c.profile))))
                    combination = &c;
            }
            QVERIFY(combination);
            for (const RuleSet set : ruleSetsFor(combination->syntax, combination->profileValue)) {
                // A rule set that never ran has no errors to report and would look like a pass, so
                // it is counted as a failure of its own.
                if (!m_rules.checked(file, set))
                    failures << u"%1/%2: %3 did not run"_s.arg(folder, QFileInfo(file).fileName(),
                                                               ruleSetName(set));
                for (const QString &error : m_rules.errors(file, set))
                    failures << u"%1/%2 %3: %4"_s.arg(folder, QFileInfo(file).fileName(), ruleSetName(set),
                                                      error);
            }
        }
        // Failures are gathered over all files before the test fails, so one run shows the whole
        // pattern; the message is cut at 40 lines because one faulty rule can hit every file.
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 40).join(u'\n')));
    }

    // The XML's totals are the HTML invoice's (NetTotal), (TaxTotal), (GrossTotal).
    void totalsEqualTheHtmlInvoice_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("invoice");
        // Both variants are exported by setup as UBL Peppol and CII XRechnung, the two files the
        // test reads. A variant added here needs both as well.
        for (const char *variant : {"standard-eur", "zero-usd"}) {
            for (const char *invoice : {"1", "2", "3", "4"})
                QTest::addRow("%s invoice %s", variant, invoice)
                    << QString::fromLatin1(variant) << QString::fromLatin1(invoice);
        }
    }

    void totalsEqualTheHtmlInvoice()
    {
        QFETCH(QString, variant);
        QFETCH(QString, invoice);
        QByteArray userFile;
        for (const Settings &s : settingsVariants()) {
            // The settings are looked up by name so that the HTML invoice is made under the same
            // currency and tax as the XML written during setup.
            if (variant == QLatin1String(s.name))
                userFile = s.userFile;
        }
        const QString html = path(u"totals-%1-%2.htm"_s.arg(variant, invoice));
        const RunResult r = run({u"export"_s, m_database, invoice, u"-o"_s, html}, userFile);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        // The template is just three placeholders separated by bars, so the output splits into
        // net, tax and gross. A missing or empty file splits into one part, and the size check
        // stops the test before the parts are indexed.
        const QStringList placeholders = QString::fromUtf8(readFile(html)).trimmed().split(u'|');
        QCOMPARE(placeholders.size(), 3);

        const QString folder = path(u"%1-ubl-peppol"_s.arg(variant));
        const QByteArray ubl = readFile(QDir(folder).filePath(u"invoice-%1.xml"_s.arg(invoice)));
        const QByteArray cii = readFile(path(u"%1-cii-xrechnung/invoice-%2.xml"_s.arg(variant, invoice)));
        QVERIFY(!ubl.isEmpty() && !cii.isEmpty());
        // TaxAmount needs its parent because UBL also uses that name inside TaxSubtotal; only the
        // one directly under TaxTotal is the invoice's tax.
        const QStringList fromUbl = {firstText(ubl, u"TaxExclusiveAmount"_s),
                                     firstText(ubl, u"TaxAmount"_s, u"TaxTotal"_s),
                                     firstText(ubl, u"TaxInclusiveAmount"_s)};
        const QStringList fromCii = {firstText(cii, u"TaxBasisTotalAmount"_s),
                                     firstText(cii, u"TaxTotalAmount"_s),
                                     firstText(cii, u"GrandTotalAmount"_s)};
        const QStringList fromHtml = {plainAmount(placeholders[0]), plainAmount(placeholders[1]),
                                      plainAmount(placeholders[2])};
        // Compared as text, so the number of decimals has to match too: "637.5" would not equal
        // "637.50".
        QCOMPARE(fromUbl, fromHtml);
        QCOMPARE(fromCii, fromHtml);
    }

    // A fact a rule set requires and the settings lack: one error naming it
    // and where it is set, exit 1, no file.
    void missingFactIsNamedAndNothingWritten_data()
    {
        QTest::addColumn<QString>("invoice");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QByteArray>("userFile");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("en16931: no currency")
            << u"1"_s << u"cii"_s << u"en16931"_s << QByteArray("[Invoice]\nTaxRate=19\n")
            << QStringList{u"BT-5 Invoice currency code: [Invoice] Currency"_s};
        // Invoice 2 has 200 lines, all without a rate, which also shows that the message names the
        // first five and shortens the rest to "...".
        QTest::newRow("en16931: no tax")
            << u"2"_s << u"ubl"_s << u"en16931"_s << QByteArray("[Invoice]\nCurrency=EUR\n")
            << QStringList{u"BT-152 Invoiced item VAT rate (lines 1, 2, 3, 4, 5, ...): [Invoice] TaxRate"_s,
                           u"BT-119 VAT category rate (S): [Invoice] TaxRate"_s};
        // Two facts are missing from two sources: the reference from the customer's row, and the
        // contact because the user's empty value overrides the one in invoice.ini. Both must be
        // named in the same run.
        QTest::newRow("xrechnung: no buyer reference, no contact")
            << u"5"_s << u"cii"_s << u"xrechnung"_s
            << QByteArray("[Seller]\nContact=\n[Invoice]\nCurrency=EUR\nTaxRate=19\n")
            << QStringList{u"BT-10 Buyer reference: customers.csv BuyerReference"_s,
                           u"BT-41 Seller contact point: [Seller] Contact"_s};
        QTest::newRow("peppol: no seller VAT number to route by")
            << u"1"_s << u"ubl"_s << u"peppol"_s
            << QByteArray("[Seller]\nVatId=\n[Invoice]\nCurrency=EUR\nTaxRate=19\n")
            << QStringList{u"other than EM: [Seller] VatId of a country with a Peppol VAT scheme"_s};
        QTest::newRow("peppol: exempt without a tax note")
            << u"1"_s << u"ubl"_s << u"peppol"_s
            << QByteArray("[Invoice]\nCurrency=EUR\nTaxRate=19\nTaxKind=exempt\n")
            << QStringList{u"BT-120 VAT exemption reason text or BT-121 VAT exemption reason code (E): "
                           "[Invoice] TaxNote"_s};
    }

    void missingFactIsNamedAndNothingWritten()
    {
        QFETCH(QString, invoice);
        QFETCH(QString, format);
        QFETCH(QString, profile);
        QFETCH(QByteArray, userFile);
        QFETCH(QStringList, named);
        // The same refusal is expected when the invoice is exported by number and when --all
        // includes it. Both ways use the same folder and expected path; with --all only the named
        // invoice's file is checked for absence.
        for (const bool all : {false, true}) {
            // The row's name without its non-word characters serves as folder name: "en16931: no
            // tax" becomes "missing-en16931notax". Row names must still differ after that, or two
            // rows would share a folder.
            const QString folder = path(u"missing-%1"_s.arg(
                QString::fromLatin1(QTest::currentDataTag()).remove(QRegularExpression(u"\\W"_s))));
            const QString file = QDir(folder).filePath(u"invoice-%1.xml"_s.arg(invoice));
            QDir().mkpath(folder);
            QStringList arguments{u"export"_s, m_database};
            arguments << (all ? QStringList{u"--all"_s, u"-d"_s, folder}
                              : QStringList{invoice, u"-o"_s, file});
            const RunResult r =
                run(arguments + QStringList{u"--format"_s, format, u"--profile"_s, profile}, userFile);
            QCOMPARE(r.exitCode, 1);
            const QString err = QString::fromUtf8(r.err);
            QVERIFY2(err.contains(u"Error 380: Invoice %1 cannot be written as"_s.arg(invoice)),
                     qPrintable(err));
            for (const QString &fact : named)
                QVERIFY2(err.contains(fact), qPrintable(err));
            QVERIFY2(!QFile::exists(file), qPrintable(file));
        }
    }

    // --facturx: the PDF carries, as factur-x.xml, exactly the CII EN 16931
    // export of the same invoice (which everyExportValidates checks against the
    // official rules); an invoice lacking a fact is refused before any PDF.
    void facturxCarriesTheCiiExport()
    {
        const QByteArray standard = settingsVariants().constFirst().userFile;
        const QString pdf = path(u"hybrid-1.pdf"_s);
        // Both exports get the same --date and settings, since the comparison below is byte for
        // byte and a differing issue date would break it.
        RunResult r =
            run({u"export"_s, m_database, u"1"_s, u"-o"_s, pdf, u"--facturx"_s, u"--date"_s, u"2026-12-17"_s},
                standard);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        r = run({u"export"_s, m_database, u"1"_s, u"-o"_s, u"-"_s, u"--format"_s, u"cii"_s, u"--profile"_s,
                 u"en16931"_s, u"--date"_s, u"2026-12-17"_s},
                standard);
        QVERIFY2(r.exitCode == 0, r.err.constData());
        const QByteArray cii = r.out;
        QProcess qpdf;
        // The tool must be on the PATH; if it cannot start, waitForFinished() returns false and
        // the test fails.
        qpdf.start(u"qpdf"_s, {u"--show-attachment=factur-x.xml"_s, pdf});
        QVERIFY(qpdf.waitForFinished(30000));
        QCOMPARE(qpdf.readAllStandardOutput(), cii);
        qpdf.start(u"qpdf"_s, {u"--check"_s, pdf});
        QVERIFY(qpdf.waitForFinished(30000));
        // qpdf exits with 0 only when it finds neither errors nor warnings, so a PDF that merely
        // draws a warning fails as well.
        QVERIFY2(qpdf.exitCode() == 0, qpdf.readAllStandardOutput().constData());

        const QString refused = path(u"hybrid-refused.pdf"_s);
        r = run({u"export"_s, m_database, u"1"_s, u"-o"_s, refused, u"--facturx"_s},
                "[Invoice]\nTaxRate=19\nCurrency=\n");
        // Exit code 1 stands for an invoice that lacks a fact, 2 for options that contradict each
        // other, as with --facturx and a .htm name below.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains("Error 380: Invoice 1 cannot be written as CII EN 16931"), r.err.constData());
        QVERIFY(!QFile::exists(refused));
        r = run({u"export"_s, m_database, u"1"_s, u"-o"_s, path(u"x.htm"_s), u"--facturx"_s}, standard);
        QCOMPARE(r.exitCode, 2);
    }

    // Options that cannot make an e-invoice are usage errors; a .xml name or
    // a profile alone picks the format.
    void formatChoice_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("unknown format") << QStringList{u"-o"_s, u"-"_s, u"--format"_s, u"pdf"_s} << 2
                                        << QByteArray("--format takes cii or ubl, not 'pdf'");
        QTest::newRow("unknown profile") << QStringList{u"-o"_s, u"-"_s, u"--profile"_s, u"zugferd"_s} << 2
                                         << QByteArray("--profile takes en16931, xrechnung or peppol");
        QTest::newRow("peppol as cii")
            << QStringList{u"-o"_s, u"-"_s, u"--format"_s, u"cii"_s, u"--profile"_s, u"peppol"_s} << 2
            << QByteArray("UBL only");
        QTest::newRow("with --pdf") << QStringList{u"-o"_s, u"-"_s, u"--format"_s, u"ubl"_s, u"--pdf"_s} << 2
                                    << QByteArray("--pdf and an e-invoice");
        QTest::newRow("into a .htm") << QStringList{u"-o"_s, u"a.htm"_s, u"--format"_s, u"ubl"_s} << 2
                                     << QByteArray("contradicts the file name 'a.htm'");
        // The closing tag in the expected text does two jobs: the ram prefix shows the CII syntax,
        // and ending right after the identifier rules out profiles that append to it, as Peppol
        // does in the next row.
        QTest::newRow(".xml alone: CII EN 16931")
            << QStringList{u"-o"_s, u"/dev/stdout"_s} << 0 << QByteArray("urn:cen.eu:en16931:2017</ram:ID>");
        QTest::newRow("peppol alone: UBL")
            << QStringList{u"-o"_s, u"-"_s, u"--profile"_s, u"peppol"_s} << 0
            << QByteArray("<cbc:CustomizationID>urn:cen.eu:en16931:2017#compliant#"
                          "urn:fdc:peppol.eu:2017:poacc:billing:3.0");
    }

    void formatChoice()
    {
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, said);
        // /dev/stdout has no .xml; a name in a folder that is a link to it would.
        if (options.contains(u"/dev/stdout"_s)) {
            const QString link = path(u"stdout.xml"_s);
            // A link left by an earlier row would make QFile::link() fail, as it does not
            // overwrite an existing name.
            QFile::remove(link);
            QVERIFY(QFile::link(u"/dev/stdout"_s, link));
            // Index 1 is the file name after -o, so a row that uses /dev/stdout must put those two
            // first. Through the link the name ends in .xml while the invoice still arrives in
            // r.out.
            options.replace(1, link);
        }
        const RunResult r = run(QStringList{u"export"_s, m_database, u"1"_s} + options,
                                "[Invoice]\nCurrency=EUR\nTaxRate=19\n");
        QCOMPARE(r.exitCode, exitCode);
        // A successful run is judged by the invoice on standard output, a refused one by its
        // message on standard error; a failure prints both.
        QVERIFY2((exitCode == 0 ? r.out : r.err).contains(said), r.out + r.err);
    }

    // The address blocks' third lines, as their shape allows.
    void addressShapes_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        // The expected parts in the order city, postcode, subdivision, with an empty string for a
        // part the line does not give.
        QTest::addColumn<QStringList>("cityPostcodeSubdivision");
        QTest::newRow("US") << u"Springfield"_s << u"IL 62701"_s
                            << QStringList{u"Springfield"_s, u"62701"_s, u"IL"_s};
        QTest::newRow("postcode first")
            << u"10115 Berlin"_s << QString() << QStringList{u"Berlin"_s, u"10115"_s, QString()};
        QTest::newRow("postcode right")
            << u"Paris"_s << u"75002"_s << QStringList{u"Paris"_s, u"75002"_s, QString()};
        QTest::newRow("UK postcode") << u"London"_s << u"SW1A 1AA"_s
                                     << QStringList{u"London"_s, u"SW1A 1AA"_s, QString()};
        // The comma and space after the town must not end up in the city, and "Kent", having no
        // digits, is expected as a subdivision and not as a postcode.
        QTest::newRow("city and region")
            << u"Town, "_s << u"Kent"_s << QStringList{u"Town"_s, QString(), u"Kent"_s};
        QTest::newRow("right only") << QString() << u"Town"_s << QStringList{u"Town"_s, QString(), QString()};
        QTest::newRow("city then postcode")
            << u"Springfield, 62701"_s << QString() << QStringList{u"Springfield"_s, u"62701"_s, QString()};
    }

    void addressShapes()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QStringList, cityPostcodeSubdivision);
        invoice::InvoiceData data;
        data.soldTo = {u"Buyer"_s, u"Street 1"_s, left, right, QString()};
        // Only the address is of interest here, so the settings stay empty and the optional
        // argument is left unset; no rules are applied to the result.
        const einvoice::EInvoice e = einvoice::eInvoiceOf(data, {}, std::nullopt);
        QCOMPARE((QStringList{e.buyer.address.city, e.buyer.address.postcode, e.buyer.address.subdivision}),
                 cityPostcodeSubdivision);
        QCOMPARE(e.buyer.address.street, u"Street 1"_s);
    }
};

// A QCoreApplication is enough and no display is needed, as the program under test runs in its own
// process. The .moc include has to follow because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestEInvoiceExport)
#include "tst_einvoiceexport.moc"
