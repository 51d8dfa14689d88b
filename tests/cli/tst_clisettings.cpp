/*
 * Runs the built command-line program as a child process and compares its output, error text, exit
 * code and written files with fixed expectations. The program is copied once into a temporary
 * folder together with a seller file, job files and a small database. Before each test, and each
 * data row, the template is put back and the settings files are removed. A test then writes the
 * layers it needs, starts the program through one shared helper and checks the result. The
 * expected texts rest on the en_US locale which that helper sets, and on dates passed as options
 * wherever a date is printed.
 */
#include "settings/csvtable.h"
#include "support/fixturedb.h"
#include "support/jobfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The template of the other command-line tests: none of the tax, payment and
// currency placeholders.
const char *const plainTemplate =
    "<h1>Invoice (Number)</h1>\n"
    "<p>(SoldToAddress1) / (SoldToAddress3) / (SoldToPhone)</p>\n"
    "<p>(SoldByAddress1) / (SoldByAddress2) / (SoldByPhone)</p>\n"
    "<td>(ServiceItems)</td><td>(TimeSpent)</td><td>(Price)</td><td>(Total)</td>\n"
    "<p>(TotalHours) h, (GrandTotal)</p>\n";

// What `export` writes for invoice 7 from plainTemplate, as it always has.
const QByteArray invoiceSeven = "<h1>Invoice 7</h1>\r\n"
                                "<p>Harbour Cafe / Town,  / 555-0199</p>\r\n"
                                "<p>Vornel Ltd / 1 Mill Lane / 555-0100</p>\r\n"
                                "<td>&nbsp;Design<br>&nbsp;Travel<br></td><td>3.5<br>1<br></td>"
                                "<td>$40<br>$0.5<br></td><td>$140.00<br>$0.50<br></td>\r\n"
                                "<p>4.5 h, $140.50</p>\r\n\r\n";

// Every fact set: invoice 7 (net 140.50) then has tax 26.695, rounded 26.70.
const QByteArray fullSettings = "[Seller]\n"
                                "VatId=DE123456789\n"
                                "TaxNumber=12/345/67890\n"
                                "Email=billing@vornel.example\n"
                                "Country=de\n"
                                "[Payment]\n"
                                "AccountHolder=Vornel Ltd\n"
                                "IBAN=DE89 3704 0044 0532 0130 00\n"
                                "BIC=COBADEFFXXX\n"
                                "Bank=Commerzbank\n"
                                "Terms=Payable within 14 days\n"
                                "DueDays=14\n"
                                "[Invoice]\n"
                                "Currency=eur\n"
                                "TaxRate=19\n"
                                "TaxNote=Tax point is the invoice date\n";

// Only the name and the phone vary between customers. The entries at 119, 121 and 129 come back in
// invoiceSeven as the customer's name, the town and the phone, so moving one of them changes that
// expected HTML.
QByteArray jobFile(const QByteArray &name, const QByteArray &phone = "555-0199")
{
    return jobLines(130, {{119, name}, {120, ""}, {121, "Town"}, {122, ""}, {129, phone}});
}

// What one run of the program left behind. Both output streams are kept as raw bytes, so the tests
// can compare line endings exactly.
struct RunResult
{
    // Stays -1 when the program did not start, did not finish in time or crashed. The tests expect
    // 0, 1 or 2, so such a run cannot pass for a real exit code.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The cents of a money text as en_US writes it: "$1,469.06".
qint64 centsOf(QByteArray text)
{
    text.replace("$", "").replace("\xe2\x82\xac", "").replace(",", ""); // $ or €
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? qRound64(value * 100) : -1;
}

// Follows each usage error (exit code 2). Errors with exit code 1 do not carry it.
const QByteArray tryHelp = "Try 'vornel-invoicing --help' for more information.\n";

} // namespace

// The tax, payment and currency settings as the commands read them: the files
// in their layers, the options, the placeholders they fill, show's tax lines
// and the register. Runs a copy of the built program beside its own seller
// file, template and settings, with the user's settings in a folder of the test.
class TestCliSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the program's copy, set in initTestCase. programFile() derives its folder from this,
    // so it must be set before the first call of that method.
    QString m_program;
    // Shared by the tests, which only read it. registerFormulas builds a database of its own
    // because its customer name changes with each row.
    QString m_database;

    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }
    // Resolves a name beside the program's copy, which is where the program looks for its
    // template, its seller file, invoice.ini and customers.csv.
    QString programFile(const QString &name) const
    {
        return QDir(QFileInfo(m_program).path()).filePath(name);
    }
    // Works only together with run(), which points XDG_CONFIG_HOME at the config folder of the
    // test. Without that, the program would read the settings of whoever runs the tests.
    QString userFile(const QString &name) const { return path(u"config/Vornel/"_s + name); }

    // Creates the missing parent folders first, so callers can name a file in a folder that does
    // not exist yet. An existing file is replaced, and a short write counts as a failure.
    static bool writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
               file.write(bytes) == bytes.size();
    }

    // Writes `bytes` to `path`, or removes the file when `bytes` is null.
    static bool putFile(const QString &path, const QByteArray &bytes)
    {
        // Null and empty differ here: QByteArray() removes the file, while "" is empty but not
        // null and leaves a file of zero bytes. Removing a file that is not there counts as
        // success, so init() can call this whatever the last test left.
        if (bytes.isNull())
            return !QFileInfo::exists(path) || QFile::remove(path);
        return writeFile(path, bytes);
    }

    // Blocks until the program ends, for up to 60 seconds. When it does not start or overruns, the
    // untouched RunResult comes back with exit code -1 and empty output. The exit code has to be
    // checked as well, since empty error text alone does not prove that the program ran.
    RunResult run(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL outranks the other locale variables, so amounts such as $1,234.50 and dates such
        // as 2/14/2026 look the same on every machine that has this locale.
        env.insert(u"LC_ALL"_s, u"en_US.UTF-8"_s);
        env.remove(u"LANG"_s);
        // The user's settings file: config/Vornel/vornel-invoicing.conf here.
        env.insert(u"XDG_CONFIG_HOME"_s, path(u"config"_s));
        env.insert(u"WINEPREFIX"_s, path(u"wine"_s));
        // Without these variables the program finds no display to connect to, so the commands have
        // to work on a machine without a desktop session.
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(name));
        process.setProcessEnvironment(env);
        process.start(m_program, arguments);
        RunResult result;
        if (!process.waitForFinished(60000))
            return result;
        // QProcess::exitCode() means something only after a normal exit, so a crash is mapped to
        // -1 instead of passing on whatever number is there.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    // Export of invoice 7 to standard output, dated 2026-01-31.
    RunResult exportSeven(const QStringList &options = {})
    {
        // The output name "-" sends the HTML to standard output, where run() collects it. The
        // fixed date makes due dates predictable: 14 days after 2026-01-31 is 2/14/2026 in the
        // output. The extra options go last, behind the fixed ones.
        return run(
            QStringList{u"export"_s, m_database, u"7"_s, u"-o"_s, u"-"_s, u"--date"_s, u"2026-01-31"_s} +
            options);
    }

    // The register's records without its header, each split into its fields.
    static QList<QStringList> registerRecords(const QByteArray &csv)
    {
        // Uses the program's own CSV parser rather than a split at commas, because a quoted
        // customer such as "Okafor, Ltd" holds a comma inside one field.
        QList<QStringList> records;
        for (const settings::CsvRecord &record : settings::parseCsv(QString::fromUtf8(csv), u"register"_s))
            records.append(record.fields);
        // removeFirst() must not be called on an empty list, so output without even a header gives
        // an empty list here and fails later in the caller's comparison.
        if (!records.isEmpty())
            records.removeFirst();
        return records;
    }

private slots:
    // Runs once, before init() and the tests. The order inside matters: the program folder must
    // exist before the copies, and m_program must be set before programFile() is used.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString bin = QCoreApplication::applicationDirPath();
        const QString programDir = path(u"program"_s);
        QVERIFY(QDir().mkpath(programDir));
        // All three programs have to lie beside the test binary. Copying them lets the tests place
        // and delete settings beside the program without touching the build folder, and
        // QFile::copy carries the execute permission along.
        for (const char *name : {"vornel-invoicing", "vornel-mdb-reader", "vornel-pdf-renderer"})
            QVERIFY(QFile::copy(QDir(bin).filePath(QLatin1String(name)),
                                QDir(programDir).filePath(QLatin1String(name))));
        m_program = QDir(programDir).filePath(u"vornel-invoicing"_s);
        // The second line is the phone and the third the address. The template prints them the
        // other way round, as the "Vornel Ltd / 1 Mill Lane / 555-0100" line of invoiceSeven
        // shows.
        QVERIFY(writeFile(programFile(u"xpn.onq"_s), "Vornel Ltd\r\n555-0100\r\n1 Mill Lane\r\n"));

        QVERIFY(writeFile(path(u"harbour.txt"_s), jobFile("Harbour Cafe")));
        // The blanks around the name and the comma in it are deliberate: the register must trim
        // the name, quote the field, and still match the customers.csv row for "Okafor, Ltd".
        QVERIFY(writeFile(path(u"okafor.txt"_s), jobFile("  Okafor, Ltd  ")));
        // The quotes in this name must come out doubled inside a quoted field of the register.
        QVERIFY(writeFile(path(u"lindqvist.txt"_s), jobFile("Lindqvist \"Studio\"")));
        // Invoice 7: Design 3.5 h at 40 and Travel 1 h at 0.5, net 140.50.
        // 101: two lines of 1.2625 (grand total 2.53, net 2.52); 102: 100.005;
        // 103: 1,234.50; 104: a job file found nowhere; 8: hours that only a
        // decimal comma reads as 1.5; 12: a price that is no number.
        m_database = writeFixtureDatabase(
            m_dir, u"jobs.mdb"_s,
            vornelTable(u"1\t7\tDesign\t2\t40\t%1\n"
                        "2\t7\tDesign\t1.5\t45\t%1\n"
                        "3\t7\tTravel\t1\t0.5\t%1\n"
                        "4\t101\tAudit\t0.125\t10.1\t%1\n"
                        "5\t101\tReview\t0.125\t10.1\t%1\n"
                        "6\t102\tBuild\t3\t33.335\t%2\n"
                        "7\t103\tDesign\t1\t1234.5\t%3\n"
                        "8\t104\tSupport\t2\t15\tC:\\\\Vornel\\\\nowhere.job\n"
                        "9\t8\tWork\t1,500\t2\t%1\n"
                        "10\t12\tAudit\t1\tabc\t%1\n"_s.arg(path(u"harbour.txt"_s), path(u"okafor.txt"_s),
                                                            path(u"lindqvist.txt"_s))));
    }

    // Each test starts without settings and with the plain template.
    void init()
    {
        // Several tests overwrite the template, so it is written anew each time. A null QByteArray
        // in the two lines after it makes putFile() delete the file, so that no setting of an
        // earlier test or data row leaks into the next one.
        QVERIFY(putFile(programFile(u"invoice.htm"_s), plainTemplate));
        QVERIFY(putFile(programFile(u"invoice.ini"_s), QByteArray()));
        QVERIFY(putFile(programFile(u"customers.csv"_s), QByteArray()));
        // Removes the user's settings file and the user's customers.csv together. A folder that
        // does not exist counts as removed.
        QVERIFY(QDir(path(u"config"_s)).removeRecursively());
    }

    // Each new placeholder: its text with settings, empty without.
    void placeholders_data()
    {
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("customers"); // customers.csv beside it, if any
        QTest::addColumn<QByteArray>("expected");

        // Null on purpose: putFile() then removes customers.csv, where an empty but non-null text
        // would leave an empty file.
        const QByteArray noCustomers;
        // With Currency=EUR every amount carries the euro sign (an entity in an ASCII template).
        QTest::addRow("NetTotal") << u"(NetTotal)"_s << fullSettings << noCustomers
                                  << QByteArray("&#8364;140.50");
        // The rate is not what fills the net total. The DueDays setting alone is enough here,
        // while the first export in placeholders(), with no settings at all, leaves the same
        // placeholder empty. Without a currency the amount keeps the dollar sign.
        QTest::addRow("NetTotal, no rate") << u"(NetTotal)"_s << QByteArray("[Payment]\nDueDays=3\n")
                                           << noCustomers << QByteArray("$140.50");
        QTest::addRow("TaxRate") << u"(TaxRate)"_s << fullSettings << noCustomers << QByteArray("19%");
        // The blanks around the equals sign, the percent sign and the trailing zero are all
        // accepted, and the rate is printed in its shortest form, 7.5%.
        QTest::addRow("TaxRate, a fraction") << u"(TaxRate)"_s << QByteArray("[Invoice]\nTaxRate = 7.50 %\n")
                                             << noCustomers << QByteArray("7.5%");
        // The customer row wins over the file's rate of 19. Its name differs from the job file's
        // in case and by a trailing blank, so the match must ignore both.
        QTest::addRow("TaxRate, the customer's reverse charge")
            << u"(TaxRate)"_s << fullSettings
            << QByteArray("Name,TaxKind\r\nharbour cafe ,reverse-charge\r\n") << QByteArray("0%");
        QTest::addRow("TaxTotal, rounded half away from zero")
            << u"(TaxTotal)"_s << fullSettings << noCustomers << QByteArray("&#8364;26.70");
        // An exempt customer gets a tax of zero, not an empty text. Empty is kept for the case
        // where no tax setting applies.
        QTest::addRow("TaxTotal, exempt customer")
            << u"(TaxTotal)"_s << fullSettings << QByteArray("Name,Country,TaxKind\nHarbour Cafe,AT,exempt\n")
            << QByteArray("&#8364;0.00");
        // Net 140.50 plus the rounded tax of 26.70 gives 167.20.
        QTest::addRow("GrossTotal") << u"(GrossTotal)"_s << fullSettings << noCustomers
                                    << QByteArray("&#8364;167.20");
        QTest::addRow("Currency") << u"(Currency)"_s << fullSettings << noCustomers << QByteArray("EUR");
        QTest::addRow("DueDate") << u"(DueDate)"_s << fullSettings << noCustomers << QByteArray("2/14/2026");
        QTest::addRow("PaymentTerms")
            << u"(PaymentTerms)"_s << fullSettings << noCustomers << QByteArray("Payable within 14 days");
        QTest::addRow("SellerVatId") << u"(SellerVatId)"_s << fullSettings << noCustomers
                                     << QByteArray("DE123456789");
        QTest::addRow("SellerTaxNumber")
            << u"(SellerTaxNumber)"_s << fullSettings << noCustomers << QByteArray("12/345/67890");
        QTest::addRow("SellerEmail") << u"(SellerEmail)"_s << fullSettings << noCustomers
                                     << QByteArray("billing@vornel.example");
        QTest::addRow("IBAN") << u"(IBAN)"_s << fullSettings << noCustomers
                              << QByteArray("DE89 3704 0044 0532 0130 00");
        QTest::addRow("BIC") << u"(BIC)"_s << fullSettings << noCustomers << QByteArray("COBADEFFXXX");
        QTest::addRow("Bank") << u"(Bank)"_s << fullSettings << noCustomers << QByteArray("Commerzbank");
        QTest::addRow("TaxNote") << u"(TaxNote)"_s << fullSettings << noCustomers
                                 << QByteArray("Tax point is the invoice date");
        // Only the beginning of the image tag is given, since the encoded picture is long.
        // placeholders() checks this row by its start and its end, and paymentCodeDecodes() reads
        // the content back.
        QTest::addRow("PaymentQR") << u"(PaymentQR)"_s << fullSettings << noCustomers
                                   << QByteArray("<img class=\"payment-qr\" alt=\"Payment code\" "
                                                 "src=\"data:image/svg+xml;base64,");
        // The payment code exists only for amounts in euros, so another currency leaves the
        // placeholder empty even though the bank details are there. The replacement works on a
        // copy because QByteArray::replace changes the array it is called on.
        QTest::addRow("PaymentQR, not in EUR")
            << u"(PaymentQR)"_s << QByteArray(fullSettings).replace("Currency=eur", "Currency=CHF")
            << noCustomers << QByteArray();
    }

    // Exports twice for each row, first without settings and then with them, so each placeholder
    // is shown both to vanish when unset and to be filled when set.
    void placeholders()
    {
        QFETCH(QString, placeholder);
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, customers);
        QFETCH(QByteArray, expected);
        // The brackets mark where the value starts and ends. An empty value gives [], which
        // differs from a placeholder that was left standing in the text.
        QVERIFY(putFile(programFile(u"invoice.htm"_s), "[" + placeholder.toUtf8() + "]"));

        // init() has just removed the settings files, so this run must come before the two
        // putFile() calls below. The export ends its output with two line breaks, which the
        // expected text includes.
        RunResult r = exportSeven();
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray("[]\r\n\r\n"));

        QVERIFY(putFile(programFile(u"invoice.ini"_s), ini));
        QVERIFY(putFile(programFile(u"customers.csv"_s), customers));
        r = exportSeven();
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        // The payment row that expects an image can compare only the opening of the tag and its
        // close. The CHF row uses the same placeholder but expects nothing, so it takes the exact
        // comparison.
        if (placeholder == u"(PaymentQR)"_s && !expected.isEmpty()) {
            QVERIFY2(r.out.startsWith("[" + expected), r.out.constData());
            QVERIFY(r.out.endsWith("\">]\r\n\r\n"));
        } else {
            QCOMPARE(r.out, "[" + expected + "]\r\n\r\n");
        }
    }

    // Settings change nothing in a template without their placeholders: not
    // the HTML, not the PDF's text, not export --all.
    void templateWithoutPlaceholdersUnchanged()
    {
        // Every setting but the currency, which changes how the old amounts are written.
        QVERIFY(
            putFile(programFile(u"invoice.ini"_s), QByteArray(fullSettings).replace("Currency=eur\n", "")));
        QVERIFY(putFile(programFile(u"customers.csv"_s), "Name,TaxKind\nHarbour Cafe,zero\n"));
        RunResult r = run({u"export"_s, m_database, u"7"_s, u"-o"_s, u"-"_s});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.out, invoiceSeven);

        const QString folder = path(u"all-with-settings"_s);
        // The tax rate comes from an option here, on top of the settings file and the customer
        // row. Even so the old template must come out byte for byte the same.
        r = run({u"export"_s, m_database, u"--all"_s, u"-d"_s, folder, u"--tax-rate"_s, u"7"_s});
        QCOMPARE(r.exitCode, 1); // invoice 12's price is no number
        // Invoice 12 makes the whole run end with code 1, but the other invoices are still
        // written. The file of invoice 7 must therefore exist in spite of the failure.
        QFile seven(QDir(folder).filePath(u"invoice-7.htm"_s));
        QVERIFY(seven.open(QIODevice::ReadOnly));
        QCOMPARE(seven.readAll(), invoiceSeven);
    }

    // Each layer over the ones below, key by key: the program folder's
    // invoice.ini, the user's settings file, --settings, the options.
    void layering_data()
    {
        // The expected text holds four values separated by bars, in the order rate, due date,
        // currency and terms, as in the template of layering(). An empty place between bars means
        // that the setting is not set.
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QByteArray>("oneRun"); // the --settings file, if any
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("expected");

        // Each layer sets a different selection of keys, so a wrong order or a layer that replaces
        // another as a whole shows up in one of the four values. DueDays stands only in this file,
        // and 2/10/2026 is 10 days after the invoice date.
        const QByteArray program =
            "[Invoice]\nTaxRate=5\nCurrency=USD\n[Payment]\nDueDays=10\nTerms=Net 10\n";
        // The window's own settings share the user's file.
        const QByteArray user =
            "[General]\nlastDatabase=/x/jobs.mdb\n[Invoice]\nTaxRate=7\n[Payment]\nTerms=\n";
        const QByteArray oneRun = "[Invoice]\nTaxRate=16\nCurrency=EUR\n";
        // Null, so layering() removes the file of that layer and leaves out the --settings option.
        const QByteArray none;
        QTest::addRow("none") << none << none << none << QStringList() << QByteArray("|||");
        QTest::addRow("program folder")
            << program << none << none << QStringList() << QByteArray("5%|2/10/2026|USD|Net 10");
        // The empty Terms= line in the user's file counts as a value and blanks "Net 10" from the
        // program folder. A key that is absent there, such as Currency, keeps the lower layer's
        // value.
        QTest::addRow("user over program folder")
            << program << user << none << QStringList() << QByteArray("7%|2/10/2026|USD|");
        QTest::addRow("user alone") << none << user << none << QStringList() << QByteArray("7%|||");
        // All three files contribute: rate and currency from the --settings file, the due date
        // from the program folder, and the blanked terms from the user's file.
        QTest::addRow("--settings over user")
            << program << user << oneRun << QStringList() << QByteArray("16%|2/10/2026|EUR|");
        // An empty option value clears the setting, so EUR from the file below disappears.
        // February 2026 has 28 days, so 30 days after January 31 is March 2.
        QTest::addRow("options over every file")
            << program << user << oneRun
            << QStringList{u"--tax-rate"_s, u"19"_s, u"--due-days"_s, u"30"_s, u"--currency"_s, u""_s}
            << QByteArray("19%|3/2/2026||");
        // A lower-case code is accepted and printed as CHF. Zero days is a valid term and makes
        // the invoice date itself the due date, unlike an unset value, which leaves the text
        // empty.
        QTest::addRow("options alone")
            << none << none << none << QStringList{u"--currency"_s, u"chf"_s, u"--due-days"_s, u"0"_s}
            << QByteArray("|1/31/2026|CHF|");
        // The earlier value "abc" is no rate, yet the run succeeds: a value that a later one
        // replaces is not checked.
        QTest::addRow("the last of an option given twice")
            << none << none << none << QStringList{u"--tax-rate"_s, u"abc"_s, u"--tax-rate"_s, u"10"_s}
            << QByteArray("10%|||");
    }

    void layering()
    {
        QFETCH(QByteArray, program);
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, oneRun);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, expected);
        QVERIFY(putFile(programFile(u"invoice.htm"_s), "(TaxRate)|(DueDate)|(Currency)|(PaymentTerms)"));
        QVERIFY(putFile(programFile(u"invoice.ini"_s), program));
        QVERIFY(putFile(userFile(u"vornel-invoicing.conf"_s), user));
        // Has a folder to itself because customers.csv is also read from beside the --settings
        // file. Sharing a folder with customersInLayers() would bring that test's customer rows in
        // here.
        const QString oneRunFile = path(u"one-run/settings.ini"_s);
        QVERIFY(putFile(oneRunFile, oneRun));
        // Tests for null, not for empty, just as putFile() does, so the option is given exactly
        // when the file was written.
        if (!oneRun.isNull())
            options += QStringList{u"--settings"_s, oneRunFile};
        const RunResult r = exportSeven(options);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, expected + "\r\n\r\n");
    }

    // customers.csv beside each settings file, the upper rows over the lower.
    void customersInLayers()
    {
        QVERIFY(putFile(programFile(u"invoice.htm"_s), "(TaxRate) (TaxTotal)"));
        QVERIFY(putFile(programFile(u"invoice.ini"_s), "[Invoice]\nTaxRate=19\n"));
        // The first layer: exempt sets the tax to zero although invoice.ini has a rate of 19.
        QVERIFY(putFile(programFile(u"customers.csv"_s), "Name,TaxKind\nHarbour Cafe,exempt\n"));
        RunResult r = exportSeven();
        QCOMPARE(r.out, QByteArray("0% $0.00\r\n\r\n"));
        // The name is in capitals but still replaces the lower row for the same customer. The kind
        // "standard" returns the customer to the rate in invoice.ini: 19% of 140.50, rounded to
        // 26.70.
        QVERIFY(putFile(userFile(u"customers.csv"_s), "Name,TaxKind\nHARBOUR CAFE,standard\n"));
        r = exportSeven();
        QCOMPARE(r.out, QByteArray("19% $26.70\r\n\r\n"));
        const QString oneRunFile = path(u"customers-run/invoice.ini"_s);
        // The settings file is empty but must exist, since --settings refuses a name without a
        // file. It serves to bring in the customers.csv of its folder.
        QVERIFY(putFile(oneRunFile, ""));
        QVERIFY(
            putFile(path(u"customers-run/customers.csv"_s), "Name,TaxKind\nHarbour Cafe,reverse-charge\n"));
        r = exportSeven({u"--settings"_s, oneRunFile});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.out, QByteArray("0% $0.00\r\n\r\n"));
    }

    // Numbers in the settings reads the database's hours, unless --numbers says otherwise.
    void numbersFromSettings()
    {
        // Invoice 8 stores its hours as 1,500. Read the en_US way that is 1500 hours at $2, or
        // $3,000.00. Read with a decimal comma it is 1.5 hours, or $3.00. Only the first line, the
        // grid row, is compared in each case.
        const QStringList show{u"show"_s, m_database, u"8"_s};
        RunResult r = run(show);
        QCOMPARE(r.out.left(r.out.indexOf('\n')), QByteArray("Work\t1500\t$2\t$3,000.00"));
        QVERIFY(putFile(programFile(u"invoice.ini"_s), "[Invoice]\nNumbers=Comma\n"));
        r = run(show);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.out.left(r.out.indexOf('\n')), QByteArray("Work\t1.5\t$2\t$3.00"));
        // The settings file still asks for the comma, so going back to 1500 shows that the option
        // outranks it.
        r = run(show + QStringList{u"--numbers"_s, u"locale"_s});
        QCOMPARE(r.out.left(r.out.indexOf('\n')), QByteArray("Work\t1500\t$2\t$3,000.00"));
    }

    // A setting that cannot be used stops every command before it writes
    // anything: from a file with error 380 naming the setting and the file
    // (exit 1), from an option as a usage error naming the option (exit 2).
    void badSettings_data()
    {
        QTest::addColumn<QString>("where"); // program, user, one-run, customers or option
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("err"); // @file: the file

        // Shared by the file rows and the option rows, which must give the same reason and differ
        // only in how they name the source.
        const QByteArray percent = "not a percentage from 0 to 100 (e.g. 19 or 7.5)";
        QTest::addRow("IBAN with wrong check digits")
            << u"program"_s << QByteArray("[Payment]\nIBAN=DE00370400440532013000\n") << QStringList() << 1
            << QByteArray("Error 380: Invalid setting [Payment] IBAN = \"DE00370400440532013000\" in @file: "
                          "the check digits do not match\n");
        QTest::addRow("unknown currency, user file")
            << u"user"_s << QByteArray("[Invoice]\nCurrency=XYZ\n") << QStringList() << 1
            << QByteArray("Error 380: Invalid setting [Invoice] Currency = \"XYZ\" in @file: "
                          "not an ISO 4217 currency code\n");
        QTest::addRow("unknown country, --settings")
            << u"one-run"_s << QByteArray("[Seller]\nCountry=ZZ\n") << QStringList() << 1
            << QByteArray("Error 380: Invalid setting [Seller] Country = \"ZZ\" in @file: "
                          "not an ISO 3166-1 two-letter country code\n");
        // Each value is tried from a file and as an option, because the two differ in more than
        // their wording: the file gives exit code 1, the option gives 2 and the hint at the help.
        for (const char *rate : {"-1", "1e9", "abc"}) {
            QTest::addRow("rate %s in a file", rate)
                << u"program"_s << "[Invoice]\nTaxRate=" + QByteArray(rate) + "\n"
                << QStringList() << 1
                << "Error 380: Invalid setting [Invoice] TaxRate = \"" + QByteArray(rate) +
                       "\" in @file: " + percent + "\n";
            QTest::addRow("--tax-rate %s", rate)
                << u"option"_s << QByteArray() << QStringList{u"--tax-rate"_s, QLatin1String(rate)} << 2
                << "vornel-invoicing: Invalid setting [Invoice] TaxRate = \"" + QByteArray(rate) +
                       "\" in --tax-rate: " + percent + "\n" + tryHelp;
        }
        QTest::addRow("--currency XYZ")
            << u"option"_s << QByteArray() << QStringList{u"--currency"_s, u"XYZ"_s} << 2
            << "vornel-invoicing: Invalid setting [Invoice] Currency = \"XYZ\" in --currency: "
               "not an ISO 4217 currency code\n" +
                   tryHelp;
        // One above the highest permitted value, 3650.
        QTest::addRow("--due-days 3651")
            << u"option"_s << QByteArray() << QStringList{u"--due-days"_s, u"3651"_s} << 2
            << "vornel-invoicing: Invalid setting [Payment] DueDays = \"3651\" in --due-days: "
               "not a whole number of days from 0 to 3650\n" +
                   tryHelp;
        QTest::addRow("--settings naming no file")
            << u"option"_s << QByteArray() << QStringList{u"--settings"_s, u"/no/such/invoice.ini"_s} << 2
            << "vornel-invoicing: --settings: no file '/no/such/invoice.ini'\n" + tryHelp;
        // Gives only the start of the message. badSettings() checks for this row that the path of
        // the file appears somewhere in the rest.
        QTest::addRow("customers.csv with an unknown country")
            << u"customers"_s << QByteArray("Name,Country\nHarbour Cafe,XX\n") << QStringList() << 1
            << QByteArray("Error 380: ");
        // A valid option does not hide a bad file.
        QTest::addRow("bad file, good option")
            << u"program"_s << QByteArray("[Invoice]\nTaxRate=abc\n") << QStringList{u"--tax-rate"_s, u"19"_s}
            << 1 << "Error 380: Invalid setting [Invoice] TaxRate = \"abc\" in @file: " + percent + "\n";
    }

    void badSettings()
    {
        QFETCH(QString, where);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, options);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, err);
        const QString oneRunFile = path(u"bad-run/invoice.ini"_s);
        const QHash<QString, QString> files{{u"program"_s, programFile(u"invoice.ini"_s)},
                                            {u"user"_s, userFile(u"vornel-invoicing.conf"_s)},
                                            {u"one-run"_s, oneRunFile},
                                            {u"customers"_s, programFile(u"customers.csv"_s)}};
        // The kind "option" has no entry, so the lookup gives an empty path and no file is
        // written. A misspelled kind in a data row would be skipped in the same way.
        const QString file = files.value(where);
        if (!file.isEmpty())
            QVERIFY(putFile(file, text));
        if (where == u"one-run"_s)
            options += QStringList{u"--settings"_s, oneRunFile};
        // The full path is known only at run time, because the temporary folder has a new name
        // each time. That is why the data rows hold @file in its place.
        err.replace("@file", file.toUtf8());

        const QString out = path(u"bad/out.htm"_s);
        const QString folder = path(u"bad/all"_s);
        const QString csv = path(u"bad/register.csv"_s);
        // The folder is created in advance, so a command that got as far as writing would succeed
        // and leave something for the check at the end to find. The settings file for these rows
        // is in bad-run, outside this folder, so it does not count there.
        QVERIFY(QDir().mkpath(path(u"bad"_s)));
        const QList<QStringList> commands{
            {u"show"_s, m_database, u"7"_s},
            {u"export"_s, m_database, u"7"_s, u"-o"_s, out},
            {u"export"_s, m_database, u"--all"_s, u"-d"_s, folder},
            {u"register"_s, m_database, u"-o"_s, csv},
        };
        for (const QStringList &command : commands) {
            const RunResult r = run(command + options);
            QCOMPARE(r.exitCode, exitCode);
            QVERIFY2(r.err.startsWith(err), r.err.constData());
            // All rows but the customers.csv one have their complete message in the data and are
            // compared exactly. Option rows have an empty path and also take this branch.
            if (file != programFile(u"customers.csv"_s))
                QCOMPARE(r.err, err);
            else
                QVERIFY2(r.err.contains(file.toUtf8()), r.err.constData());
            QCOMPARE(r.out, QByteArray());
        }
        // One look after all four commands is enough, as none of them may leave anything. Hidden
        // entries are listed too, so a temporary file left behind would also be noticed.
        QCOMPARE(QDir(path(u"bad"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    // show adds Net Total, Tax and Gross Total only where a tax rate applies.
    void showTaxLines_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QByteArray>("customers");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QByteArray>("lines"); // after the grid and its two labels

        QTest::addRow("no settings") << QByteArray() << QByteArray() << QStringList() << QByteArray();
        // Having settings is not enough for the extra lines: a currency and a due date without a
        // rate leave the output of show as it was.
        QTest::addRow("settings without a rate")
            << QByteArray("[Payment]\nDueDays=14\n[Invoice]\nCurrency=USD\n") << QByteArray() << QStringList()
            << QByteArray();
        // In dollars, so that the grid above reads as without settings.
        const QByteArray inDollars = QByteArray(fullSettings).replace("Currency=eur", "Currency=usd");
        QTest::addRow("rate in the file")
            << inDollars << QByteArray() << QStringList()
            << QByteArray("Net Total: $140.50\nTax: $26.70\nGross Total: $167.20\n");
        // 7.5% of 140.50 is 10.5375, which rounds to 10.54 and gives a gross total of 151.04.
        QTest::addRow("--tax-rate") << QByteArray() << QByteArray() << QStringList{u"--tax-rate"_s, u"7.5"_s}
                                    << QByteArray("Net Total: $140.50\nTax: $10.54\nGross Total: $151.04\n");
        // An empty option removes the rate from the file, so the three lines disappear altogether
        // instead of showing a tax of zero.
        QTest::addRow("--tax-rate unsets the file's")
            << inDollars << QByteArray() << QStringList{u"--tax-rate"_s, u""_s} << QByteArray();
        // A customer row can make tax apply on its own. Without any rate set, the lines appear
        // with a tax of zero and the gross total equals the net total.
        QTest::addRow("the customer's reverse charge, no rate")
            << QByteArray() << QByteArray("Name,TaxKind\nHarbour Cafe,reverse-charge\n") << QStringList()
            << QByteArray("Net Total: $140.50\nTax: $0.00\nGross Total: $140.50\n");
    }

    void showTaxLines()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QByteArray, customers);
        QFETCH(QStringList, options);
        QFETCH(QByteArray, lines);
        QVERIFY(putFile(programFile(u"invoice.ini"_s), ini));
        QVERIFY(putFile(programFile(u"customers.csv"_s), customers));
        const RunResult r = run(QStringList{u"show"_s, m_database, u"7"_s} + options);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        // The database has two Design rows, 2 hours at 40 and 1.5 hours at 45. They are merged
        // into one line of 3.5 hours at the first row's price: 3.5 times 40 is 140.00. The tax
        // lines may only follow this block and never change it.
        QCOMPARE(r.out, "Design\t3.5\t$40\t$140.00\n"
                        "Travel\t1\t$0.5\t$0.50\n"
                        "Grand Total: $140.50\n"
                        "Total Hours: 4.5\n" +
                            lines);
    }

    // The payment code of an exported invoice, as a banking app's reader sees it.
    void paymentCodeDecodes()
    {
        // Reading the code back needs two outside tools. Without zbarimg the test is skipped, but
        // once that is present a missing rsvg-convert is a failure.
        const QString zbarimg = QStandardPaths::findExecutable(u"zbarimg"_s);
        if (zbarimg.isEmpty())
            QSKIP("zbarimg (Debian zbar-tools) is not installed: the QR code cannot be read back");
        const QString rsvgConvert = QStandardPaths::findExecutable(u"rsvg-convert"_s);
        QVERIFY2(!rsvgConvert.isEmpty(), "rsvg-convert (Debian librsvg2-bin) draws the SVG for zbarimg");

        // The gross total is printed beside the code, so the amount in the HTML and the one inside
        // the code are checked in the same export.
        QVERIFY(putFile(programFile(u"invoice.htm"_s), "<p>(GrossTotal)</p>(PaymentQR)"));
        QVERIFY(putFile(programFile(u"invoice.ini"_s), fullSettings));
        const QString html = path(u"qr/invoice-7.htm"_s);
        QVERIFY(QDir().mkpath(path(u"qr"_s)));
        const RunResult r = run({u"export"_s, m_database, u"7"_s, u"-o"_s, html});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        QFile saved(html);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(saved.readAll());
        QVERIFY2(text.startsWith(u"<p>&#8364;167.20</p>"_s), qPrintable(text));

        // Captures just the base64 text of the image. Decoding it gives the SVG, which is then
        // drawn as a PNG because zbarimg reads pixel images.
        static const QRegularExpression image(
            u"<img [^>]*src=\"data:image/svg\\+xml;base64,([A-Za-z0-9+/=]+)\""_s);
        const QRegularExpressionMatch match = image.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        const QString svg = path(u"qr/code.svg"_s), png = path(u"qr/code.png"_s);
        QVERIFY(writeFile(svg, QByteArray::fromBase64(match.captured(1).toLatin1())));
        QProcess draw;
        draw.start(rsvgConvert, {u"-w"_s, u"600"_s, u"-o"_s, png, svg});
        QVERIFY(draw.waitForFinished(60000));
        QCOMPARE(draw.exitCode(), 0);
        QProcess read;
        // Raw mode leaves out the symbol type that zbarimg otherwise puts before the data, and the
        // binary setting keeps the bytes as they were encoded. The split into fields below relies
        // on both.
        read.start(zbarimg, {u"--raw"_s, u"-q"_s, u"-Sbinary"_s, png});
        QVERIFY(read.waitForFinished(60000));
        QCOMPARE(read.exitCode(), 0);
        QByteArray payload = read.readAllStandardOutput();
        if (payload.endsWith('\n'))
            payload.chop(1); // zbarimg ends its output with a line break
        // The payload has one field on each line, and a field's position gives its meaning, so
        // empty fields must keep their line. The IBAN appears without the blanks it has in the
        // settings, and the amount has the currency code in front and a decimal point.
        const QList<QByteArray> fields = payload.split('\n');
        QCOMPARE(fields.size(), 11);
        QCOMPARE(fields[0], QByteArray("BCD"));
        QCOMPARE(fields[3], QByteArray("SCT"));
        QCOMPARE(fields[4], QByteArray("COBADEFFXXX"));
        QCOMPARE(fields[5], QByteArray("Vornel Ltd"));
        QCOMPARE(fields[6], QByteArray("DE89370400440532013000"));
        QCOMPARE(fields[7], QByteArray("EUR167.20"));
        QCOMPARE(fields[10], QByteArray("Invoice 7"));
    }

    // The register's figures are the invoices': for every invoice, what show
    // prints with the same settings.
    void registerMatchesShow()
    {
        QVERIFY(putFile(programFile(u"invoice.ini"_s), fullSettings));
        QVERIFY(putFile(programFile(u"customers.csv"_s), "Name,TaxKind\n\"Okafor, Ltd\",reverse-charge\n"));
        // Given to register and to show alike, so both work from the same settings. It also
        // replaces the 14 days in the file, which is why the due dates below are 2026-03-02.
        const QStringList options{u"--due-days"_s, u"30"_s};
        const RunResult r =
            run(QStringList{u"register"_s, m_database, u"--date"_s, u"2026-01-31"_s} + options);
        // Invoice 12 is named and left out; 104's customer is found nowhere and stays empty.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(
            r.err.startsWith("Error 13: Type mismatch (invoice 12)\n"
                             "vornel-invoicing: invoice 104: job file 'C:\\Vornel\\nowhere.job' not found"),
            r.err.constData());
        // The database holds seven invoices: 7, 8, 12, 101, 102, 103 and 104. Only 12 is left out;
        // 104 gets a message about its job file but keeps its record.
        QVERIFY2(r.err.endsWith(")\n1 of 7 invoices left out of the register\n"), r.err.constData());
        QVERIFY(
            r.out.startsWith("Number,Invoice Date,Customer,Net,Tax Rate,Tax,Gross,Currency,Due Date\r\n"));
        const QList<QStringList> records = registerRecords(r.out);

        // The expected names are the trimmed ones, without the blanks that the job file has around
        // "Okafor, Ltd".
        const QHash<QString, QString> customers{
            {u"7"_s, u"Harbour Cafe"_s},           {u"8"_s, u"Harbour Cafe"_s},
            {u"101"_s, u"Harbour Cafe"_s},         {u"102"_s, u"Okafor, Ltd"_s},
            {u"103"_s, u"Lindqvist \"Studio\""_s}, {u"104"_s, QString()}};
        QStringList numbers;
        for (const QStringList &record : records) {
            QCOMPARE(record.size(), 9);
            numbers.append(record[0]);
            // Starts the program once for each record and uses the output of show as the
            // reference, so the amounts in this loop need no figures of their own.
            const RunResult shown = run(QStringList{u"show"_s, m_database, record[0]} + options);
            QCOMPARE(shown.exitCode, 0);
            // trimmed() removes the last line break. Without it the split would end in an empty
            // element, and the three tax lines would no longer be the last three.
            const QList<QByteArray> lines = shown.out.trimmed().split('\n');
            QVERIFY(lines.size() >= 5);
            const QByteArray net = lines[lines.size() - 3], tax = lines[lines.size() - 2],
                             gross = lines[lines.size() - 1];
            QVERIFY2(net.startsWith("Net Total: ") && tax.startsWith("Tax: ") &&
                         gross.startsWith("Gross Total: "),
                     shown.out.constData());
            // The numbers 11, 5 and 13 are the lengths of the labels checked just above, including
            // the colon and the blank. centsOf() evens out the signs and separators that show
            // writes and the register does not.
            QCOMPARE(centsOf(record[3].toUtf8()), centsOf(net.mid(11)));
            QCOMPARE(centsOf(record[5].toUtf8()), centsOf(tax.mid(5)));
            QCOMPARE(centsOf(record[6].toUtf8()), centsOf(gross.mid(13)));
            QCOMPARE(record[1], u"2026-01-31"_s);
            QCOMPARE(record[2], customers.value(record[0]));
            // 102 is the reverse-charge customer. 104 has no known customer and so gets the
            // general rate. The register writes the rate without a percent sign.
            QCOMPARE(record[4], record[0] == u"102"_s ? u"0"_s : u"19"_s);
            QCOMPARE(record[7], u"EUR"_s);
            QCOMPARE(record[8], u"2026-03-02"_s);
        }
        // Also proves that the loop ran at all. The fixture stores 101 to 104 before 8, so this
        // order shows that the register sorts by number.
        QCOMPARE(numbers, (QStringList{u"7"_s, u"8"_s, u"101"_s, u"102"_s, u"103"_s, u"104"_s}));
        // Figures where rounding each line first and the grand total part.
        QCOMPARE(records[2].mid(3, 4), (QStringList{u"2.52"_s, u"19"_s, u"0.48"_s, u"3.00"_s}));
        // 3 times 33.335 is 100.005, which rounds up to 100.01. The reverse charge leaves the
        // gross equal to the net.
        QCOMPARE(records[3].mid(3, 4), (QStringList{u"100.01"_s, u"0"_s, u"0.00"_s, u"100.01"_s}));
        // 19% of 1234.50 is 234.555, which rounds to 234.56, so the gross is 1469.06.
        QCOMPARE(records[4].mid(3, 4), (QStringList{u"1234.50"_s, u"19"_s, u"234.56"_s, u"1469.06"_s}));
    }

    // --from and --to pick invoices by number; without settings the register
    // has amounts and no tax; -o writes a file, replaced only with --force.
    void registerRangeAndFile()
    {
        // No invoice 100 exists, so the lower limit need not name one, while 103 shows that the
        // upper limit is included. The range also keeps out 12 and 104, whose messages would
        // otherwise fill the error output.
        RunResult r = run({u"register"_s, m_database, u"--from"_s, u"100"_s, u"--to"_s, u"103"_s, u"--date"_s,
                           u"2026-02-01"_s});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        // Without settings the rate, tax, currency and due date are empty rather than zero, and
        // the gross repeats the net. The two last names show the quoting: a comma puts the field
        // in quotes, and quotes inside it are doubled.
        const QByteArray expected =
            "Number,Invoice Date,Customer,Net,Tax Rate,Tax,Gross,Currency,Due Date\r\n"
            "101,2026-02-01,Harbour Cafe,2.52,,,2.52,,\r\n"
            "102,2026-02-01,\"Okafor, Ltd\",100.01,,,100.01,,\r\n"
            "103,2026-02-01,\"Lindqvist \"\"Studio\"\"\",1234.50,,,1234.50,,\r\n";
        QCOMPARE(r.out, expected);

        const QString csv = path(u"register/invoices.csv"_s);
        QVERIFY(QDir().mkpath(path(u"register"_s)));
        const QStringList toFile{u"register"_s, m_database,  u"--from"_s,     u"101"_s, u"--to"_s,
                                 u"103"_s,      u"--date"_s, u"2026-02-01"_s, u"-o"_s,  csv};
        r = run(toFile);
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray());
        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), expected);
        // The same QFile object is opened again after the program has run once more, and opening a
        // QFile that is still open fails.
        written.close();

        // Text that the register would never write shows whether the refused run left the file
        // alone.
        QVERIFY(writeFile(csv, "kept"));
        r = run(toFile);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith("Error 58: File already exists: '" + csv.toUtf8()), r.err.constData());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("kept"));
        written.close();
        r = run(toFile + QStringList{u"--force"_s});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), expected);

        // A range without invoices is no error: the header is still written and the exit code is
        // 0.
        r = run({u"register"_s, m_database, u"--from"_s, u"500"_s});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out,
                 QByteArray("Number,Invoice Date,Customer,Net,Tax Rate,Tax,Gross,Currency,Due Date\r\n"));
    }

    // A customer name that a spreadsheet would run as a formula starts with a
    // quote in the register; amounts, negative ones too, stay numbers.
    void registerFormulas_data()
    {
        // The second column is the field exactly as it stands in the CSV, with any CSV quoting
        // included.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("field");

        QTest::addRow("equals sign") << QByteArray("=1+2") << QByteArray("'=1+2");
        // The guarding quote goes on first and the CSV quoting around it, so it ends up inside the
        // outer quotes, where a spreadsheet sees it as the first character of the cell.
        QTest::addRow("a link, quoted for its commas")
            << QByteArray("=HYPERLINK(\"http://evil.example\",\"Pay\")")
            << QByteArray("\"'=HYPERLINK(\"\"http://evil.example\"\",\"\"Pay\"\")\"");
        QTest::addRow("plus sign") << QByteArray("+1 555 0100") << QByteArray("'+1 555 0100");
        QTest::addRow("minus sign") << QByteArray("-2+3+cmd|' /C calc'!A0")
                                    << QByteArray("'-2+3+cmd|' /C calc'!A0");
        QTest::addRow("at sign") << QByteArray("@SUM(A1:A9)") << QByteArray("'@SUM(A1:A9)");
        // The name is trimmed before its first character is looked at, so a leading tab does not
        // hide the equals sign behind it.
        QTest::addRow("tab before a formula, trimmed") << QByteArray("\t=1+2") << QByteArray("'=1+2");
        QTest::addRow("formula sign later in the name")
            << QByteArray("Harbour = Cafe") << QByteArray("Harbour = Cafe");
        // A leading quote is not a formula sign, so no second one is added.
        QTest::addRow("a quote already") << QByteArray("'Quoted") << QByteArray("'Quoted");
    }

    void registerFormulas()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, field);
        // The database is built by the first row and reused by the others. Both of its invoices
        // point to formula.txt, and rewriting that file is all that changes between rows.
        const QString database = path(u"formulas.mdb"_s);
        if (!QFileInfo::exists(database))
            writeFixtureDatabase(m_dir, u"formulas.mdb"_s,
                                 vornelTable(u"1\t301\tDesign\t2\t50\t%1\n"
                                             "2\t302\tRefund\t1\t-12.5\t%1\n"_s.arg(path(u"formula.txt"_s))));
        QVERIFY(writeFile(path(u"formula.txt"_s), jobFile(name)));
        const RunResult r = run({u"register"_s, database, u"--date"_s, u"2026-02-01"_s});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        // Both invoices carry the guarded name, but the second one's -12.50 starts with a minus
        // sign and must not get a quote, or a spreadsheet would take the amount for text.
        QCOMPARE(r.out, "Number,Invoice Date,Customer,Net,Tax Rate,Tax,Gross,Currency,Due Date\r\n"
                        "301,2026-02-01," +
                            field +
                            ",100.00,,,100.00,,\r\n"
                            "302,2026-02-01," +
                            field + ",-12.50,,,-12.50,,\r\n");
    }

    void registerUsage_data()
    {
        // The words @db and @program stand for paths that registerUsage() fills in before the run.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("err");
        QTest::addRow("no database") << QStringList{u"register"_s}
                                     << QByteArray("vornel-invoicing: register takes one DATABASE\n");
        QTest::addRow("--from no number")
            << QStringList{u"register"_s, u"@db"_s, u"--from"_s, u"x1"_s}
            << QByteArray("vornel-invoicing: --from takes an invoice number, not 'x1'\n");
        QTest::addRow("--to no number")
            << QStringList{u"register"_s, u"@db"_s, u"--to"_s, u""_s}
            << QByteArray("vornel-invoicing: --to takes an invoice number, not ''\n");
        QTest::addRow("an export option") << QStringList{u"register"_s, u"@db"_s, u"--pdf"_s}
                                          << QByteArray("vornel-invoicing: unknown option '--pdf'\n");
        // --force permits replacing an ordinary file, but not the template that the program itself
        // reads. This is an error at run time, not a usage error, so it ends with exit code 1.
        QTest::addRow("over the template")
            << QStringList{u"register"_s, u"@db"_s, u"-o"_s, u"@program/invoice.htm"_s, u"--force"_s}
            << QByteArray("Error 75: '");
    }

    void registerUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, err);
        arguments.replaceInStrings(u"@db"_s, m_database);
        // Replaces the word inside an argument as well, so "@program/invoice.htm" becomes the full
        // path of the template beside the program's copy.
        arguments.replaceInStrings(u"@program"_s, QFileInfo(m_program).path());
        const RunResult r = run(arguments);
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.startsWith(err), r.err.constData());
        // The start of the message decides which rules apply. After a run-time error the template
        // must still have the content that init() gave it. A usage error has exit code 2 and is
        // compared whole, with the help hint at its end.
        if (err.startsWith("Error ")) {
            QCOMPARE(r.exitCode, 1);
            QFile kept(programFile(u"invoice.htm"_s));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), QByteArray(plainTemplate));
        } else {
            QCOMPARE(r.exitCode, 2);
            QCOMPARE(r.err, err + tryHelp);
        }
    }

    void helpNamesTheSettings()
    {
        const RunResult r = run({u"--help"_s});
        QCOMPARE(r.exitCode, 0);
        // Looks only for the words, so the help text can be reworded or laid out differently
        // without breaking this test.
        for (const char *word : {"register DATABASE", "--settings FILE", "--tax-rate", "--due-days",
                                 "--currency", "invoice.ini", "customers.csv"})
            QVERIFY2(r.out.contains(word), word);
    }
};

// Creates a QCoreApplication without a GUI, which initTestCase() needs for applicationDirPath()
// and which runs without a display. The include after it is needed because the class with Q_OBJECT
// is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestCliSettings)
#include "tst_clisettings.moc"
