/*
 * Runs the whole invoice report on small fixture databases and compares the texts it would show.
 * Test rows describe a table as text, database() writes it to a file of its own, and run() makes
 * the report and lays its result over what was shown before, with a thrown error kept as a number.
 * report() covers sums and formats, numberConventions() and currencyCodes() how numbers are read
 * and money is written, and the rest repeated and failed runs. The default locale steers the
 * output, so init() sets it back before each test row.
 */
#include "report/report.h"

#include "platform/error.h"
#include "platform/numbertext.h"
#include "support/fixturedb.h"
#include "support/jobfile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

using platform::ErrorNumber::Overflow;
using platform::ErrorNumber::TypeMismatch;

namespace {

using Grid = QList<QStringList>;

// What the window shows after a run, and the error the run ended with (0: none).
struct Outcome
{
    // Holds the number of a platform::Error; run() sets it to 0 again before each report.
    int error = 0;
    Grid rows;
    QString grandTotal;
    QString totalHours;
    platform::Address customer;
};

// Fixes the column order the tests index by: 0 service, 1 hours, 2 price, 3 line total.
Grid gridOf(const QList<platform::ReportRow> &reportRows)
{
    Grid rows;
    for (const platform::ReportRow &row : reportRows)
        rows.append({row.service, row.hours, row.price, row.total});
    return rows;
}

// The outer query sets no order, so rows are compared in a fixed order.
Grid sorted(Grid rows)
{
    // Compares the rows text by text from the first column, so the service name decides first. The
    // grid was passed by value and the caller's stays as it was.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Each line has six fields split by tabs: ID, invoice, service, hours, price and path. \N stands
// for Null, while nothing between two tabs is empty text.
QString description(const QString &rows)
{
    return vornelTable(rows);
}

} // namespace

class TestReport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts the files made so far. All tests share one folder, and the number in the name keeps a
    // later database from replacing an earlier one.
    int m_databases = 0;

    QString database(const QString &text)
    {
        return writeFixtureDatabase(m_dir, QStringLiteral("job%1.mdb").arg(++m_databases), text);
    }

    // What the window shows after the report of `invoiceText` over what it
    // showed `before`: the parts the report reached replace it.
    static Outcome run(const QString &databasePath, const QString &invoiceText,
                       report::JobDatabaseReferences &refs, Outcome before = {},
                       std::optional<platform::NumberConvention> numbers = {}, const QString &currency = {})
    {
        // Declared outside the try block, so what the report filled in before an error can still
        // be read after it.
        report::InvoiceReport shown;
        // `before` may come from an earlier failed run, whose error must not pass for one of this
        // run.
        before.error = 0;
        try {
            platform::WindowsPathFinder jobFiles(platform::WindowsPathPlaces::forDatabase(databasePath, {}));
            report::runInvoiceReport(jobdb::DBEngine(), refs, databasePath, invoiceText, jobFiles, shown,
                                     numbers, currency);
        } catch (const platform::Error &e) {
            // Only platform errors become part of the outcome; an exception of another type leaves
            // run() and fails the test.
            before.error = e.number();
        }
        // The rows are taken over as they are, even when there are none. Labels and customer are
        // optional: one the report did not reach holds no value, and value_or() keeps the earlier
        // text.
        before.rows = gridOf(shown.rows);
        before.grandTotal = shown.totalLabel.value_or(before.grandTotal);
        before.totalHours = shown.totalHoursLabel.value_or(before.totalHours);
        before.customer = shown.customer.value_or(before.customer);
        return before;
    }

    // For tests that look at the shown texts alone; the references end with this call.
    static Outcome run(const QString &databasePath, const QString &invoiceText)
    {
        report::JobDatabaseReferences refs;
        return run(databasePath, invoiceText, refs);
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Tests that name no locale run in en_US, whatever the machine's is.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The expected rows may be listed in any order, since report() sorts both sides.
    void report_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("invoice");
        QTest::addColumn<Grid>("expectedRows");
        QTest::addColumn<QString>("expectedGrandTotal");
        QTest::addColumn<QString>("expectedTotalHours");

        // Row 4 belongs to invoice 8 and must not count. Design has 2 + 1.5 = 3.5 hours at the
        // price of its lowest ID, 40 and not 45, which makes 140. Travel adds 1 x 0.5, so the
        // total is 140.50 for 4.5 hours.
        const QString worked = description(QStringLiteral("3\t7\tDesign\t2\t40\t\n"
                                                          "4\t8\tDesign\t100\t1\t\n"
                                                          "5\t7\tDesign\t1.5\t45\t\n"
                                                          "6\t7\tTravel\t1\t0.5\t\n"));
        const Grid workedRows = {{u"Design"_s, u"3.5"_s, u"$40"_s, u"$140.00"_s},
                                 {u"Travel"_s, u"1"_s, u"$0.5"_s, u"$0.50"_s}};

        QTest::addRow("worked example, en_US")
            << "en_US" << worked << "7" << workedRows << "Grand Total: $140.50"
            << "Total Hours: 4.5";
        // The same texts as for en_US are expected: the locale's pound sign gives way to a dollar
        // sign.
        QTest::addRow("worked example, en_GB: pound sign replaced")
            << "en_GB" << worked << "7" << workedRows << "Grand Total: $140.50"
            << "Total Hours: 4.5";
        QTest::addRow("invoice text with blanks around it")
            << "en_US" << worked << " 7 " << workedRows << "Grand Total: $140.50"
            << "Total Hours: 4.5";
        // The stored numbers have decimal commas here. The price cell is "$" and the stored text,
        // while the amounts follow the locale, with a no-break space and the euro sign behind the
        // number.
        QTest::addRow("de_DE: other currency symbol left alone, price cell still $")
            << "de_DE"
            << description(QStringLiteral("3\t7\tDesign\t2\t40\t\n"
                                          "5\t7\tDesign\t1,5\t45\t\n"
                                          "6\t7\tTravel\t1\t0,5\t\n"))
            << "7"
            << Grid{{u"Design"_s, u"3,5"_s, u"$40"_s, QStringLiteral("140,00\u00a0\u20ac")},
                    {u"Travel"_s, u"1"_s, u"$0,5"_s, QStringLiteral("0,50\u00a0\u20ac")}}
            << QStringLiteral("Grand Total: 140,50\u00a0\u20ac") << "Total Hours: 4,5";

        // An apostrophe ends a text in SQL, so a service name put into a query as it stands would
        // break it. Both rows must still be found: 1 + 2 hours at 10.
        QTest::addRow("service with apostrophes")
            << "en_US"
            << description(QStringLiteral("1\t2\tO'Brien's 'survey'\t1\t10\t\n"
                                          "2\t2\tO'Brien's 'survey'\t2\t10\t\n"))
            << "2" << Grid{{u"O'Brien's 'survey'"_s, u"3"_s, u"$10"_s, u"$30.00"_s}} << "Grand Total: $30.00"
            << "Total Hours: 3.0";

        // The rows are not stored in ID order. ID 4 is the lowest and sets the price of 30 for all
        // 2 + 1 + 1 hours, so the line is 120.
        QTest::addRow("one service at two prices: the lowest ID's price for all hours")
            << "en_US"
            << description(QStringLiteral("10\t2\tAudit\t2\t50\t\n"
                                          "4\t2\tAudit\t1\t30\t\n"
                                          "12\t2\tAudit\t1\t70\t\n"))
            << "2" << Grid{{u"Audit"_s, u"4"_s, u"$30"_s, u"$120.00"_s}} << "Grand Total: $120.00"
            << "Total Hours: 4.0";

        // Each of rows 1 to 6 lacks the service, the hours or the price, once as empty text and
        // once as Null. Row 7 alone counts: 2 x 9 = 18. Ghost has no complete row and therefore
        // gets no line at all.
        QTest::addRow("rows with empty or Null fields belong to no line")
            << "en_US"
            << description(QStringLiteral("1\t2\t\t100\t100\t\n"
                                          "2\t2\t\\N\t100\t100\t\n"
                                          "3\t2\tWork\t\t100\t\n"
                                          "4\t2\tWork\t\\N\t100\t\n"
                                          "5\t2\tWork\t100\t\t\n"
                                          "6\t2\tWork\t100\t\\N\t\n"
                                          "7\t2\tWork\t2\t9\t\n"
                                          "8\t2\tGhost\t\t5\t\n"
                                          "9\t2\tGhost\t5\t\\N\t\n"))
            << "2" << Grid{{u"Work"_s, u"2"_s, u"$9"_s, u"$18.00"_s}} << "Grand Total: $18.00"
            << "Total Hours: 2.0";

        // ID 2 is the lowest, so it gives both the spelling "design" and the price of 40. The
        // hours of all three spellings add up: 2 + 1 + 0.5 = 3.5.
        QTest::addRow("services differing only in letter case form one line")
            << "en_US"
            << description(QStringLiteral("3\t2\tDesign\t2\t50\t\n"
                                          "2\t2\tdesign\t1\t40\t\n"
                                          "4\t2\tDESIGN\t0.5\t60\t\n"))
            << "2" << Grid{{u"design"_s, u"3.5"_s, u"$40"_s, u"$140.00"_s}} << "Grand Total: $140.00"
            << "Total Hours: 3.5";

        // Each line of 0.125 is shown as 0.13. Adding the shown amounts would give 0.26; the exact
        // sum is 0.25.
        QTest::addRow("grand total at full precision, not of the rounded lines")
            << "en_US"
            << description(QStringLiteral("1\t2\tA\t1\t0.125\t\n"
                                          "2\t2\tB\t1\t0.125\t\n"))
            << "2"
            << Grid{{u"A"_s, u"1"_s, u"$0.125"_s, u"$0.13"_s}, {u"B"_s, u"1"_s, u"$0.125"_s, u"$0.13"_s}}
            << "Grand Total: $0.25"
            << "Total Hours: 2.0";

        // "025.50" keeps its leading zero in the price cell, but is calculated with as 25.5.
        QTest::addRow("price shown as stored")
            << "en_US"
            << description(QStringLiteral("1\t2\tA\t2\t25.5\t\n"
                                          "2\t2\tB\t1\t025.50\t\n"))
            << "2"
            << Grid{{u"A"_s, u"2"_s, u"$25.5"_s, u"$51.00"_s}, {u"B"_s, u"1"_s, u"$025.50"_s, u"$25.50"_s}}
            << "Grand Total: $76.50"
            << "Total Hours: 3.0";

        // The sum of 7.25 lies halfway between 7.2 and 7.3; the label is expected to say 7.2,
        // while the cell keeps all digits.
        QTest::addRow("hours in full in the cell, 2 figures in the label")
            << "en_US"
            << description(QStringLiteral("1\t2\tConsulting\t4\t10\t\n"
                                          "2\t2\tConsulting\t3.25\t10\t\n"))
            << "2" << Grid{{u"Consulting"_s, u"7.25"_s, u"$10"_s, u"$72.50"_s}} << "Grand Total: $72.50"
            << "Total Hours: 7.2";

        // As doubles, 0.1 + 0.2 is slightly more than 0.3, and the cell must not show the surplus
        // digits. Joined as texts, the hours would read "0.10.2".
        QTest::addRow("hours summed as numbers, not texts")
            << "en_US"
            << description(QStringLiteral("1\t2\tA\t0.1\t1\t\n"
                                          "2\t2\tA\t0.2\t1\t\n"))
            << "2" << Grid{{u"A"_s, u"0.3"_s, u"$1"_s, u"$0.30"_s}} << "Grand Total: $0.30"
            << "Total Hours: 0.30";

        // The price cell puts "$" before the stored text, minus sign included. Calculated amounts
        // show a negative value in brackets instead.
        QTest::addRow("negative amount, en_GB")
            << "en_GB" << description(QStringLiteral("1\t2\tRefund\t2\t-5\t\n")) << "2"
            << Grid{{u"Refund"_s, u"2"_s, u"$-5"_s, u"($10.00)"_s}} << "Grand Total: ($10.00)"
            << "Total Hours: 2.0";

        QTest::addRow("negative hours")
            << "en_US" << description(QStringLiteral("1\t2\tCorrection\t-2\t10\t\n")) << "2"
            << Grid{{u"Correction"_s, u"-2"_s, u"$10"_s, u"($20.00)"_s}} << "Grand Total: ($20.00)"
            << "Total Hours: -2";

        // Hours of 0 are a value and not a missing one, so the service gets a line. In the next
        // case the hours are empty and the grid stays empty.
        QTest::addRow("zero hours") << "en_US" << description(QStringLiteral("1\t2\tIdle\t0\t10\t\n")) << "2"
                                    << Grid{{u"Idle"_s, u"0"_s, u"$10"_s, u"$0.00"_s}} << "Grand Total: $0.00"
                                    << "Total Hours: 0.0";

        QTest::addRow("no billable rows") << "en_US" << description(QStringLiteral("1\t2\tIdle\t\t10\t\n"))
                                          << "2" << Grid{} << "Grand Total: $0.00"
                                          << "Total Hours: 0.0";

        // The table lacks the ID column, yet the run succeeds, since no service is left whose rows
        // would be queried by ID. failure_data() has the counterpart with a billable row.
        QTest::addRow("no ID column, no billable row")
            << "en_US"
            << QStringLiteral(
                   "@format V2000\n@table Vornel\n"
                   "InvoiceID:LONG\tService1:TEXT(255)\tTimeSpent:TEXT(50)\tPrice:TEXT(50)\tPath:TEXT(255)\n"
                   "2\tAlpha\t\t10\t\n")
            << "2" << Grid{} << "Grand Total: $0.00"
            << "Total Hours: 0.0";
        // An unknown invoice is no error: the grid is empty and both totals are zero.
        QTest::addRow("invoice not in the table")
            << "en_US" << worked << "99" << Grid{} << "Grand Total: $0.00"
            << "Total Hours: 0.0";

        // A file that has lived: the lowest-ID Survey row deleted, so the
        // next one sets the price; the Design row with the lowest ID moved
        // twice (its left-behind copy holds other hours) and still sets the
        // price; a moved and then deleted row counts for nothing.
        const QString lived =
            QStringLiteral("@format V2010\n@table Vornel\n@rows-per-page 2\n"
                           "ID:LONG\tInvoiceID:LONG\tService1:TEXT(50)\tTimeSpent:TEXT(20)\t"
                           "Price:TEXT(20)\tPath:TEXT(50)\n"
                           "1\t204\tSurvey\t1\t99\t/a\n"
                           "2\t204\tSurvey\t2\t20\t/a\n"
                           "3\t204\tDesign\t3\t40\t/a\n"
                           "4\t204\tDesign\t1\t60\t/a\n"
                           "5\t204\tSurvey\t0.5\t20\t/a\n"
                           "6\t204\tTravel\t4\t1\t/a\n");
        // After the changes Survey keeps IDs 2 and 5: 2 + 0.5 = 2.5 hours at 20, which makes 50.
        // Design has 3 + 1 = 4 hours at the 40 of ID 3, which makes 160. With Travel deleted, the
        // total is 210 for 6.5 hours, the same in the three file formats.
        for (const char *format : {"V1997", "V2000", "V2010"}) {
            // replace() changes the text in place, so each pass works on a copy; on `lived` itself
            // the second pass would find no V2010 to replace. The changes to the rows are appended
            // as commands.
            QTest::addRow("%s file with deleted and moved rows", format)
                << "en_US"
                << QString(lived).replace(QStringLiteral("V2010"), QLatin1String(format)) +
                       QStringLiteral("@delete 1\n@move-twice 3\n@move 4\n@move-delete 6\n")
                << "204"
                << Grid{{u"Survey"_s, u"2.5"_s, u"$20"_s, u"$50.00"_s},
                        {u"Design"_s, u"4"_s, u"$40"_s, u"$160.00"_s}}
                << "Grand Total: $210.00"
                << "Total Hours: 6.5";
        }

        // TimeSpent is a DOUBLE column here, not text, so the hours arrive as numbers: 1.5 + 2 =
        // 3.5.
        QTest::addRow("numeric TimeSpent column added as stored")
            << "en_US"
            << QStringLiteral("@format V2000\n@table Vornel\n"
                              "ID:AUTONUMBER:PK\tInvoiceID:LONG\tService1:TEXT(255)\tTimeSpent:DOUBLE\t"
                              "Price:TEXT(50)\tPath:TEXT(255)\n"
                              "1\t2\tA\t1.5\t10\t\n"
                              "2\t2\tA\t2\t10\t\n")
            << "2" << Grid{{u"A"_s, u"3.5"_s, u"$10"_s, u"$35.00"_s}} << "Grand Total: $35.00"
            << "Total Hours: 3.5";
    }

    // Expects success from every row; failed runs have their own test.
    void report()
    {
        QFETCH(QString, locale);
        QFETCH(QString, table);
        QFETCH(QString, invoice);
        QFETCH(Grid, expectedRows);
        QFETCH(QString, expectedGrandTotal);
        QFETCH(QString, expectedTotalHours);

        // Set before the run, because the report forms its texts in the default locale. init()
        // undoes it before the next row.
        QLocale::setDefault(QLocale(locale));
        const Outcome outcome = run(database(table), invoice);
        QCOMPARE(outcome.error, 0);
        QCOMPARE(sorted(outcome.rows), sorted(expectedRows));
        QCOMPARE(outcome.grandTotal, expectedGrandTotal);
        QCOMPARE(outcome.totalHours, expectedTotalHours);
    }

    // A database's hours and prices are read as its tracker wrote them,
    // whatever the desktop's locale; what the report shows is in the locale.
    void numberConventions_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("invoice");
        QTest::addColumn<QString>("forced"); // --numbers, or empty
        QTest::addColumn<int>("expectedError");
        QTest::addColumn<double>("expectedHours");
        QTest::addColumn<double>("expectedTotal");

        // In each database invoice 2 is reported, and rows of other invoices are there to show the
        // convention. "1.500" alone could be 1.5 or 1500; the 2.5 in invoice 3 settles it as 1.5,
        // so 1.5 x 10 = 15. With grouping, "1,234.5" and "1.234,5" both mean 1234.5, and two hours
        // make 2469. The rows without an error must come out the same in all four locales.
        const struct
        {
            const char *name;
            QString rows;
            const char *invoice;
            double hours;
            double total;
        } databases[] = {
            {"point-written",
             u"1\t2\tDesign\t1.5\t40.5\t\n2\t2\tDesign\t2\t40.5\t\n3\t3\tTravel\t1\t0.5\t\n"_s, "2", 3.5,
             141.75},
            {"comma-written",
             u"1\t2\tDesign\t1,5\t40,5\t\n2\t2\tDesign\t2\t40,5\t\n3\t3\tTravel\t1\t0,5\t\n"_s, "2", 3.5,
             141.75},
            {"integers only", u"1\t2\tDesign\t3\t10\t\n2\t3\tTravel\t1\t20\t\n"_s, "2", 3, 30},
            {"point with grouping", u"1\t2\tAudit\t2\t1,234.5\t\n2\t3\tTravel\t0.5\t10\t\n"_s, "2", 2, 2469},
            {"comma with grouping", u"1\t2\tAudit\t2\t1.234,5\t\n2\t3\tTravel\t0,5\t10\t\n"_s, "2", 2, 2469},
            {"1.500 by a point tracker", u"1\t2\tAudit\t1.500\t10\t\n2\t3\tTravel\t2.5\t10\t\n"_s, "2", 1.5,
             15},
            {"one unreadable row among point-written, its neighbour",
             u"1\t2\tAudit\t1.5\t10\t\n2\t3\tBroken\tabc\t10\t\n3\t4\tTravel\t0.25\t10\t\n"_s, "2", 1.5, 15},
        };
        for (const char *locale : {"en_US", "de_DE", "fr_CH", "en_GB"}) {
            for (const auto &each : databases)
                QTest::addRow("%s, %s", each.name, locale)
                    << QString::fromLatin1(locale) << description(each.rows)
                    << QString::fromLatin1(each.invoice) << QString() << 0 << each.hours << each.total;
            // Index 6 is the last entry of the table above, so an entry added before it moves the
            // index. Its "abc" does not disturb invoice 2, but fails the report of invoice 3, to
            // which it belongs.
            QTest::addRow("one unreadable row among point-written, its own invoice, %s", locale)
                << QString::fromLatin1(locale) << description(databases[6].rows) << u"3"_s << QString()
                << int(TypeMismatch) << 0.0 << 0.0;
        }

        // Point and comma both in one database: no convention reads them all,
        // so the locale decides and the other kind fails in its own invoice.
        const QString mixed = description(u"1\t2\tAudit\t1.5\t10\t\n2\t3\tTravel\t1,5\t10\t\n"_s);
        // These locales write a decimal point, so 1.5 is read, and "1,5" is a type error.
        for (const char *locale : {"en_US", "en_GB"}) {
            QTest::addRow("mixed beyond rescue, point invoice, %s", locale)
                << QString::fromLatin1(locale) << mixed << u"2"_s << QString() << 0 << 1.5 << 15.0;
            QTest::addRow("mixed beyond rescue, comma invoice, %s", locale)
                << QString::fromLatin1(locale) << mixed << u"3"_s << QString() << int(TypeMismatch) << 0.0
                << 0.0;
        }
        // The reverse: these locales read "1,5" as 1.5 hours and refuse "1.5".
        for (const char *locale : {"de_DE", "fr_CH"}) {
            QTest::addRow("mixed beyond rescue, point invoice, %s", locale)
                << QString::fromLatin1(locale) << mixed << u"2"_s << QString() << int(TypeMismatch) << 0.0
                << 0.0;
            QTest::addRow("mixed beyond rescue, comma invoice, %s", locale)
                << QString::fromLatin1(locale) << mixed << u"3"_s << QString() << 0 << 1.5 << 15.0;
        }

        // What the user says overrides what was found.
        const QString pointWritten = description(databases[0].rows);
        // Read with decimal commas, neither "1.5" nor "40.5" is a number, so the forced choice
        // ends in an error although the database by itself would be read well.
        QTest::addRow("forced comma on a point-written database")
            << u"en_US"_s << pointWritten << u"2"_s << u"comma"_s << int(TypeMismatch) << 0.0 << 0.0;
        QTest::addRow("forced locale on a point-written database, de_DE")
            << u"de_DE"_s << pointWritten << u"2"_s << u"locale"_s << int(TypeMismatch) << 0.0 << 0.0;
        QTest::addRow("forced point, de_DE")
            << u"de_DE"_s << pointWritten << u"2"_s << u"point"_s << 0 << 3.5 << 141.75;
        // In de_DE the point groups thousands, and three digits follow it, so "1.500" is 1500
        // hours, and times 10 that is 15000.
        QTest::addRow("1.500 forced to the locale, de_DE")
            << u"de_DE"_s << description(u"1\t2\tAudit\t1.500\t10\t\n"_s) << u"2"_s << u"locale"_s << 0
            << 1500.0 << 15000.0;
    }

    // Compares numbers through the locale's own formatting, so one pair of expected values serves
    // all locales.
    void numberConventions()
    {
        QFETCH(QString, locale);
        QFETCH(QString, table);
        QFETCH(QString, invoice);
        QFETCH(QString, forced);
        QFETCH(int, expectedError);
        QFETCH(double, expectedHours);
        QFETCH(double, expectedTotal);

        QLocale::setDefault(QLocale(locale));
        // Left empty, it lets the report find the convention in the data; a value overrides that.
        std::optional<platform::NumberConvention> numbers;
        if (!forced.isEmpty())
            numbers = platform::numberConventionNamed(forced);
        report::JobDatabaseReferences refs;
        const Outcome outcome = run(database(table), invoice, refs, {}, numbers);
        QCOMPARE(outcome.error, expectedError);
        // A failed run may have no rows, so the indexing below must not be reached.
        if (expectedError != 0)
            return;
        // The reported invoice has a single service in these databases; the check also guards
        // rows[0] below.
        QCOMPARE(outcome.rows.size(), 1);
        // Shown in the locale's own form.
        QCOMPARE(outcome.rows[0][1], platform::numberText(expectedHours));
        QCOMPARE(outcome.rows[0][3], platform::moneyText(expectedTotal));
        QCOMPARE(outcome.grandTotal, u"Grand Total: "_s + platform::moneyText(expectedTotal));
    }

    // A currency code set: its symbol in the locale's format everywhere, the
    // price cell's "$" too, and no pound sign turned into a dollar.
    void currencyCodes_data()
    {
        // The price cell has the symbol straight before the stored text in any locale. The line
        // total and the grand total follow the locale, so EUR gives "€40" beside "140,00 €" in
        // de_DE.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QStringList>("expected"); // price cell, line total, grand total label
        QTest::addRow("EUR, en_US") << u"en_US"_s << u"EUR"_s
                                    << QStringList{u"€40"_s, u"€140.00"_s, u"Grand Total: €140.50"_s};
        QTest::addRow("EUR, de_DE") << u"de_DE"_s << u"EUR"_s
                                    << QStringList{u"€40"_s, u"140,00\u00a0€"_s,
                                                   u"Grand Total: 140,50\u00a0€"_s};
        QTest::addRow("GBP, en_GB: the pound stays")
            << u"en_GB"_s << u"GBP"_s << QStringList{u"£40"_s, u"£140.00"_s, u"Grand Total: £140.50"_s};
        QTest::addRow("USD, de_DE") << u"de_DE"_s << u"USD"_s
                                    << QStringList{u"$40"_s, u"140,00\u00a0$"_s,
                                                   u"Grand Total: 140,50\u00a0$"_s};
        // For CHF the code itself serves as the symbol, with no space before the amount.
        QTest::addRow("CHF, en_US: a code written as its code")
            << u"en_US"_s << u"CHF"_s << QStringList{u"CHF40"_s, u"CHF140.00"_s, u"Grand Total: CHF140.50"_s};
        // An empty code means no currency setting, so the pound sign is again replaced by a dollar
        // sign.
        QTest::addRow("none, en_GB: as without settings")
            << u"en_GB"_s << QString() << QStringList{u"$40"_s, u"$140.00"_s, u"Grand Total: $140.50"_s};
    }

    void currencyCodes()
    {
        QFETCH(QString, locale);
        QFETCH(QString, currency);
        QFETCH(QStringList, expected);
        QLocale::setDefault(QLocale(locale));
        report::JobDatabaseReferences refs;
        // The same Design and Travel rows as in the worked example: 3.5 x 40 = 140 and a grand
        // total of 140.50.
        const Outcome outcome =
            run(database(description(
                    u"3\t7\tDesign\t2\t40\t\n5\t7\tDesign\t1.5\t45\t\n6\t7\tTravel\t1\t0.5\t\n"_s)),
                u"7"_s, refs, {}, std::nullopt, currency);
        QCOMPARE(outcome.error, 0);
        // Sorting puts Design before Travel, so rows[0] is the line the expected texts belong to.
        const Grid rows = sorted(outcome.rows);
        // The extra parentheses are needed: the preprocessor does not respect braces and would
        // split the list at its commas into further macro arguments.
        QCOMPARE((QStringList{rows[0][2], rows[0][3], outcome.grandTotal}), expected);
    }

    // A second run on the same form starts from an empty grid and zero totals,
    // fills the customer block from the job file and leaves the references set.
    void repeatedRunAndCustomerBlock()
    {
        const QString jobFile = m_dir.filePath(QStringLiteral("job7.vrn"));
        {
            // The inner block closes the file, and so writes out its buffer, before the report
            // reads it.
            QFile file(jobFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(jobLines(
                130, {{119, "Ada Client"}, {120, "x"}, {121, "x"}, {122, "LS1 1AA"}, {129, "0113 000"}}));
        }
        // The job file is named by the first row only. The other rows have an empty path or the
        // words "Save New File", and neither may empty the customer block.
        const QString path = database(description(QStringLiteral("3\t7\tDesign\t2\t40\t%1\n"
                                                                 "5\t7\tDesign\t1.5\t45\t\n"
                                                                 "6\t7\tTravel\t1\t0.5\tSave New File\n")
                                                      .arg(jobFile)));
        // One set of references for both passes, so the second run meets what the first left in
        // it.
        report::JobDatabaseReferences refs;
        Outcome outcome;
        // The second pass starts from the first one's outcome. If totals or rows were carried
        // over, it would show four rows or twice the 140.50.
        for (int pass = 0; pass < 2; ++pass) {
            outcome = run(path, QStringLiteral("7"), refs, outcome);
            QCOMPARE(outcome.error, 0);
            QCOMPARE(outcome.rows.size(), 2);
            QCOMPARE(outcome.grandTotal, QStringLiteral("Grand Total: $140.50"));
            QCOMPARE(outcome.totalHours, QStringLiteral("Total Hours: 4.5"));
        }
        QCOMPARE(outcome.customer.line1, QStringLiteral("Ada Client"));
        QCOMPARE(outcome.customer.line3Right, QStringLiteral("LS1 1AA"));
        QCOMPARE(outcome.customer.phone, QStringLiteral("0113 000"));
        // Compares addresses: the reference must point to the engine's first workspace itself.
        QCOMPARE(refs.jobWorkspace, &jobdb::DBEngine().Workspaces(0));
        QVERIFY(refs.jobDatabase);
        QVERIFY(refs.jobRecordset);
        QVERIFY(refs.serviceRecordset);
    }

    // A failed run keeps what it did: the rows added before the failure, and
    // the previous invoice's labels and customer block.
    void failure_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("invoice");
        QTest::addColumn<int>("expectedError");
        QTest::addColumn<Grid>("expectedRows");

        // Two complete services that can be billed before Charlie fails. The cases add their bad
        // row behind them.
        const QString good = QStringLiteral("1\t2\tAlpha\t1\t10\t\n"
                                            "2\t2\tBravo\t2\t10\t\n");
        const Grid goodRows = {{u"Alpha"_s, u"1"_s, u"$10"_s, u"$10.00"_s},
                               {u"Bravo"_s, u"2"_s, u"$10"_s, u"$20.00"_s}};

        // Alpha and Bravo are already in the grid when "ten" cannot be read as a price, so both
        // lines are expected to stay.
        QTest::addRow("non-numeric price on the third service")
            << description(good + QStringLiteral("3\t2\tCharlie\t1\tten\t\n")) << "2" << int(TypeMismatch)
            << goodRows;
        QTest::addRow("non-numeric hours on the third service")
            << description(good + QStringLiteral("3\t2\tCharlie\ttwo\t10\t\n")) << "2" << int(TypeMismatch)
            << goodRows;
        // Each value fits a double, but their sum of 2E308 exceeds the highest one, about 1.8E308.
        QTest::addRow("hours overflow on the third service")
            << description(good + QStringLiteral("3\t2\tCharlie\t1E308\t10\t\n"
                                                 "4\t2\tCharlie\t1E308\t10\t\n"))
            << "2" << int(Overflow) << goodRows;
        // Here the single value is already too large, so reading it fails before anything is
        // added. The error is Overflow and not TypeMismatch, because the text is a number.
        QTest::addRow("hours beyond a double on the third service")
            << description(good + QStringLiteral("3\t2\tCharlie\t1E400\t10\t\n")) << "2" << int(Overflow)
            << goodRows;
        // Hours and price are both in range; their product of 1E310 is not.
        QTest::addRow("line total overflow on the third service")
            << description(good + QStringLiteral("3\t2\tCharlie\t1E10\t1E300\t\n")) << "2" << int(Overflow)
            << goodRows;
        // The service list asks for no ID; the first service's rows do.
        QTest::addRow("no ID column")
            << QStringLiteral(
                   "@format V2000\n@table Vornel\n"
                   "InvoiceID:LONG\tService1:TEXT(255)\tTimeSpent:TEXT(50)\tPrice:TEXT(50)\tPath:TEXT(255)\n"
                   "2\tAlpha\t1\t10\t\n")
            << "2" << int(platform::ErrorNumber::TooFewParameters) << Grid{};
        // Text that is no invoice number fails before a row is added, so the grid stays empty.
        QTest::addRow("non-numeric invoice text")
            << description(good) << "abc" << int(TypeMismatch) << Grid{};
        QTest::addRow("empty invoice text") << description(good) << "" << int(TypeMismatch) << Grid{};
    }

    // The rows are compared unsorted here, unlike in report(), so they must also have been added
    // in the order Alpha, Bravo.
    void failure()
    {
        QFETCH(QString, table);
        QFETCH(QString, invoice);
        QFETCH(int, expectedError);
        QFETCH(Grid, expectedRows);

        // Stands for a window that still shows an earlier invoice. Its texts differ from anything
        // the test tables give, so a replaced label or customer would be noticed.
        Outcome before;
        before.rows = {{u"Old"_s, u"1"_s, u"$1"_s, u"$1.00"_s}};
        before.grandTotal = QStringLiteral("Grand Total: $1.00");
        before.totalHours = QStringLiteral("Total Hours: 1.0");
        before.customer.line1 = QStringLiteral("Previous customer");
        report::JobDatabaseReferences refs;

        const Outcome outcome = run(database(table), invoice, refs, before);
        QCOMPARE(outcome.error, expectedError);
        QCOMPARE(outcome.rows, expectedRows);
        // The labels come after the last service, so a run that fails earlier leaves them without
        // a value and the old texts remain.
        QCOMPARE(outcome.grandTotal, QStringLiteral("Grand Total: $1.00"));
        QCOMPARE(outcome.totalHours, QStringLiteral("Total Hours: 1.0"));
        QCOMPARE(outcome.customer.line1, QStringLiteral("Previous customer"));
    }

    // Calls the report directly and not through run(), because the error's description is checked
    // and the result has to start with an old row in it.
    void databaseDeletedAfterListing()
    {
        const QString path = database(description(QStringLiteral("1\t2\tAlpha\t1\t10\t\n")));
        report::JobDatabaseReferences refs;
        // Listing the invoices uses the same references as the report below, so they have already
        // been used with this database when its file is removed.
        const QStringList entries = report::readInvoiceList(jobdb::DBEngine(), refs, path);
        QCOMPARE(entries.size(), 1);

        QVERIFY(QFile::remove(path));
        report::InvoiceReport shown;
        // A row left from an earlier report; the check at the end expects it to be gone.
        shown.rows.append({QStringLiteral("Old"), {}, {}, {}});
        try {
            platform::WindowsPathFinder jobFiles(platform::WindowsPathPlaces::forDatabase(path, {}));
            report::runInvoiceReport(jobdb::DBEngine(), refs, path, entries[0], jobFiles, shown);
            // Reached only if nothing was thrown; without it a report that ran would pass
            // unnoticed.
            QFAIL("the report ran on a deleted database");
        } catch (const platform::Error &e) {
            QCOMPARE(e.number(), int(platform::ErrorNumber::DatabaseNotFound));
            // The message has to name the file, so the user can tell which database is gone.
            QVERIFY2(e.description().contains(path), qPrintable(e.description()));
        }
        // The grid is emptied before the database is opened, so even this early failure leaves no
        // old rows.
        QCOMPARE(shown.rows.size(), 0);
    }
};

// As the tests need no window, this main() runs without a GUI. The class is declared in this
// source file, so its .moc has to be included after it.
QTEST_GUILESS_MAIN(TestReport)
#include "tst_report.moc"
