/*
 * Checks the exact decimal arithmetic behind invoice amounts: text or doubles become Decimal
 * values, are shifted to cents, rounded, and combined into line, net, tax and gross amounts. The
 * tests are table-driven: a function ending in _data supplies rows to the function it is named
 * after. Expected failures are compared as error numbers through errorOf, with 0 for a call that
 * succeeds. The invoice test also sums the same lines in doubles, as the report does, to pin down
 * where the two totals differ.
 */
#include "money/decimal.h"
#include "money/invoiceamounts.h"
#include "platform/error.h"
#include "platform/numbertext.h"
#include "support/errorof.h"

#include <QLocale>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using money::Decimal;

// Qt Test runs the private slots in the order they are declared, after initTestCase, and repeats a
// test function for each row of its _data partner.
class tst_Money : public QObject
{
    Q_OBJECT

private slots:
    // The grand totals in invoiceAmounts_data are written in US form, such as $0.25 and ($10.50),
    // so the locale is fixed here instead of being taken from the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void parse_data();
    void parse();
    void fromDouble_data();
    void fromDouble();
    void rounded_data();
    void rounded();
    void invoiceAmounts_data();
    void invoiceAmounts();
    void amountsOverflow();
    void centsText_data();
    void centsText();
};

// The expected value is the normal form toString gives: no plus sign, no needless zeros at either
// end, no exponent, and no minus on zero. So +007.0700 reads back as 7.07.
void tst_Money::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value"); // toString; empty on error
    QTest::addColumn<int>("error");

    QTest::addRow("integer") << u"42"_s << u"42"_s << 0;
    QTest::addRow("fraction") << u"-12.50"_s << u"-12.5"_s << 0;
    QTest::addRow("leading point") << u".5"_s << u"0.5"_s << 0;
    QTest::addRow("trailing point") << u"12."_s << u"12"_s << 0;
    QTest::addRow("leading zeros") << u"+007.0700"_s << u"7.07"_s << 0;
    QTest::addRow("minus zero") << u"-0.000"_s << u"0"_s << 0;
    // The result has 21 digits, more than a 64-bit integer can hold.
    QTest::addRow("exponent") << u"1.5E+20"_s << u"150000000000000000000"_s << 0;
    QTest::addRow("small exponent") << u"25e-5"_s << u"0.00025"_s << 0;
    // A detour through a double would lose the last digit, since a double carries about 17
    // significant digits.
    QTest::addRow("many digits") << u"0.1000000000000000000000000000001"_s
                                 << u"0.1000000000000000000000000000001"_s << 0;
    // From here on the text is malformed and gives error 13. A well-formed text whose exponent is
    // too large gives 6, as the last row shows.
    QTest::addRow("empty") << u""_s << u""_s << 13;
    // Blanks are not trimmed, and a comma is refused too: parsing does not follow the habits of a
    // locale.
    QTest::addRow("blank around") << u" 1"_s << u""_s << 13;
    QTest::addRow("comma") << u"1,5"_s << u""_s << 13;
    QTest::addRow("two points") << u"1.2.3"_s << u""_s << 13;
    QTest::addRow("sign alone") << u"-"_s << u""_s << 13;
    QTest::addRow("exponent without digits") << u"1e"_s << u""_s << 13;
    QTest::addRow("word") << u"inf"_s << u""_s << 13;
    QTest::addRow("huge exponent") << u"1e999999"_s << u""_s << 6;
}

void tst_Money::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(int, error);
    // The error number is compared first, so an unexpected failure shows as a wrong number. The
    // value is read in a second call, made only where the row expects success.
    QCOMPARE(errorOf([&] { Decimal::parse(text); }), error);
    if (error == 0)
        QCOMPARE(Decimal::parse(text).toString(), value);
}

// The rows fit a conversion that keeps 15 significant digits: 0.1 + 0.2 is 0.30000000000000004 as
// a double and comes out as 0.3, while 1/3 stops after fifteen threes.
void tst_Money::fromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("decimal");

    QTest::addRow("2.675, binary 2.67499...") << 2.675 << u"2.675"_s;
    QTest::addRow("0.1 + 0.2") << 0.1 + 0.2 << u"0.3"_s;
    QTest::addRow("1/3") << 1.0 / 3.0 << u"0.333333333333333"_s;
    QTest::addRow("negative") << -1234.5 << u"-1234.5"_s;
    QTest::addRow("tiny") << 1e-20 << u"0.00000000000000000001"_s;
    QTest::addRow("large") << 1.5e20 << u"150000000000000000000"_s;
    QTest::addRow("zero") << 0.0 << u"0"_s;
}

void tst_Money::fromDouble()
{
    QFETCH(double, value);
    QFETCH(QString, decimal);
    QCOMPARE(Decimal::fromDouble(value).toString(), decimal);
}

// Amounts are moved two places to cents and rounded half away from zero: 2.675 becomes 267.5 and
// then 268, and -2.675 becomes -268.
void tst_Money::rounded_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<int>("error");

    QTest::addRow("half up") << u"2.675"_s << qint64(268) << 0;
    QTest::addRow("half away from zero, negative") << u"-2.675"_s << qint64(-268) << 0;
    // As a double this text is the same number as 2.675. Only exact digits tell that it lies below
    // the half.
    QTest::addRow("below half") << u"2.67499999999999999999"_s << qint64(267) << 0;
    QTest::addRow("half a cent") << u"0.005"_s << qint64(1) << 0;
    QTest::addRow("less than half a cent") << u"0.00499"_s << qint64(0) << 0;
    // In cents this is 0.00009. The digit that decides the rounding is the 0 after the point, not
    // the 9 further down.
    QTest::addRow("far below a cent") << u"0.0000009"_s << qint64(0) << 0;
    QTest::addRow("whole") << u"140"_s << qint64(14000) << 0;
    // 999.5 rounds up through all its nines and gains a digit.
    QTest::addRow("carry through nines") << u"9.995"_s << qint64(1000) << 0;
    QTest::addRow("largest") << u"92233720368547758.07"_s << std::numeric_limits<qint64>::max() << 0;
    QTest::addRow("one cent more") << u"92233720368547758.08"_s << qint64(0) << 6;
    // 9223372036854775807.5 cents is past the largest value only once it is rounded up, so a range
    // check on the whole part before rounding would miss it.
    QTest::addRow("rounds past the largest") << u"92233720368547758.075"_s << qint64(0) << 6;
    QTest::addRow("far past") << u"1e40"_s << qint64(0) << 6;
}

void tst_Money::rounded()
{
    QFETCH(QString, amount);
    QFETCH(qint64, cents);
    QFETCH(int, error);
    QCOMPARE(errorOf([&] { Decimal::parse(amount).shifted(2).rounded(); }), error);
    if (error == 0)
        QCOMPARE(Decimal::parse(amount).shifted(2).rounded(), cents);
}

void tst_Money::invoiceAmounts_data()
{
    // Hours as the report sums them (doubles) and prices as the database
    // stores them; the grand total is the one the report shows for the same
    // lines, in en_US.
    QTest::addColumn<QList<double>>("hours");
    QTest::addColumn<QStringList>("prices");
    QTest::addColumn<QString>("rate"); // empty: none
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("tax"); // empty: none
    QTest::addColumn<QString>("gross");
    QTest::addColumn<QString>("grandTotal");

    // Each line is 12.5 cents and rounds to 13, so the net is 0.26, and 19% of it, 0.0494, rounds
    // to 0.05. The report adds 0.125 twice and shows $0.25.
    QTest::addRow("two lines of 0.125: a cent apart")
        << QList<double>{1, 1} << QStringList{u"0.125"_s, u"0.125"_s} << u"19"_s
        << QStringList{u"0.13"_s, u"0.13"_s} << u"0.26"_s << u"0.05"_s << u"0.31"_s << u"$0.25"_s;
    QTest::addRow("2.675: half a cent that a double holds below half")
        << QList<double>{1} << QStringList{u"2.675"_s} << u""_s << QStringList{u"2.68"_s} << u"2.68"_s
        << u""_s << u"2.68"_s << u"$2.67"_s;
    // 0.3 hours at 8.35 make 2.505, which rounds to 2.51. A rate of 0 still yields a tax of 0.00,
    // unlike an empty rate, which yields none.
    QTest::addRow("hours 0.1 + 0.2 at 8.35")
        << QList<double>{0.1 + 0.2} << QStringList{u"8.35"_s} << u"0"_s << QStringList{u"2.51"_s} << u"2.51"_s
        << u"0.00"_s << u"2.51"_s << u"$2.50"_s;
    // Three lines rounded to 3.33 add up to 9.99, where the report's unrounded sum shows $10.00.
    QTest::addRow("thirds of an hour")
        << QList<double>{1.0 / 3, 1.0 / 3, 1.0 / 3} << QStringList{u"10"_s, u"10"_s, u"10"_s} << u""_s
        << QStringList{u"3.33"_s, u"3.33"_s, u"3.33"_s} << u"9.99"_s << u""_s << u"9.99"_s << u"$10.00"_s;
    QTest::addRow("many half cents: apart by more than a cent")
        << QList<double>(100, 1.0) << QStringList(100, u"0.005"_s) << u""_s << QStringList(100, u"0.01"_s)
        << u"1.00"_s << u""_s << u"1.00"_s << u"$0.50"_s;
    // 19% of 140.50 is 26.695, which rounds to 26.70 and gives 167.20.
    QTest::addRow("the same: a worked invoice")
        << QList<double>{3.5, 1} << QStringList{u"40"_s, u"0.5"_s} << u"19"_s
        << QStringList{u"140.00"_s, u"0.50"_s} << u"140.50"_s << u"26.70"_s << u"167.20"_s << u"$140.50"_s;
    // The credit of 2.675 rounds away from zero to -2.68, leaving 17.32. The tax of 7.5% is 1.299,
    // so 1.30.
    QTest::addRow("a credit line") << QList<double>{-1, 2} << QStringList{u"2.675"_s, u"10"_s} << u"7.5"_s
                                   << QStringList{u"-2.68"_s, u"20.00"_s} << u"17.32"_s << u"1.30"_s
                                   << u"18.62"_s << u"$17.32"_s;
    // 5% of 10.50 is 0.525, exactly half a cent, and rounds to 0.53. The next row mirrors it below
    // zero.
    QTest::addRow("tax at half a cent")
        << QList<double>{1} << QStringList{u"10.50"_s} << u"5"_s << QStringList{u"10.50"_s} << u"10.50"_s
        << u"0.53"_s << u"11.03"_s << u"$10.50"_s;
    QTest::addRow("negative tax at half a cent")
        << QList<double>{-1} << QStringList{u"10.50"_s} << u"5"_s << QStringList{u"-10.50"_s} << u"-10.50"_s
        << u"-0.53"_s << u"-11.03"_s << u"($10.50)"_s;
    QTest::addRow("no lines") << QList<double>{} << QStringList{} << u"19"_s << QStringList{} << u"0.00"_s
                              << u"0.00"_s << u"0.00"_s << u"$0.00"_s;
}

void tst_Money::invoiceAmounts()
{
    QFETCH(QList<double>, hours);
    QFETCH(QStringList, prices);
    QFETCH(QString, rate);
    QFETCH(QStringList, lines);
    QFETCH(QString, net);
    QFETCH(QString, tax);
    QFETCH(QString, gross);
    QFETCH(QString, grandTotal);

    QList<money::InvoiceLine> invoiceLines;
    double reportTotal = 0; // as the report sums its line totals
    // The index runs over the hours and is used for the prices as well, so a row needs as many
    // prices as hours.
    for (qsizetype i = 0; i < hours.size(); ++i) {
        const double price = platform::readNumber(prices[i]);
        invoiceLines.append({Decimal::fromDouble(hours[i]), Decimal::fromDouble(price)});
        // The product goes to text and back before it is added, so the sum is made of line totals
        // as their texts read, not of raw products.
        reportTotal += platform::readNumber(platform::numberText(price * hours[i]));
    }
    const money::InvoiceAmounts amounts = money::invoiceAmounts(
        invoiceLines, rate.isEmpty() ? std::nullopt : std::optional(Decimal::parse(rate)));

    QStringList lineTexts;
    for (qint64 cents : amounts.lineCents)
        lineTexts.append(money::centsText(cents));
    QCOMPARE(lineTexts, lines);
    QCOMPARE(money::centsText(amounts.netCents), net);
    // A missing tax is turned into an empty text to match the empty column, which keeps it apart
    // from a tax of 0.00.
    QCOMPARE(amounts.taxCents ? money::centsText(*amounts.taxCents) : QString(), tax);
    QCOMPARE(money::centsText(amounts.grossCents), gross);
    QCOMPARE(platform::moneyText(reportTotal), grandTotal);
    // As a double, the net still formats to its cents.
    QCOMPARE(QString::number(money::centsAsDouble(amounts.netCents), 'f', 2), net);
}

void tst_Money::amountsOverflow()
{
    // 1e17 times 1000 is 1e22 cents, far past the 9.2e18 a qint64 holds, so a single line
    // overflows.
    const QList<money::InvoiceLine> huge{{Decimal::parse(u"1e17"), Decimal::parse(u"1000")}};
    QCOMPARE(errorOf([&] { money::invoiceAmounts(huge, std::nullopt); }), platform::ErrorNumber::Overflow);
    // Each line fits, their sum does not.
    const money::InvoiceLine big{Decimal::parse(u"1"), Decimal::parse(u"50000000000000000")};
    // One such line is 5e18 cents and fits, two make 1e19 and do not.
    QCOMPARE(errorOf([&] {
                 money::invoiceAmounts({big, big}, std::nullopt);
             }),
             platform::ErrorNumber::Overflow);
    // At 100% the net and the tax are 5e18 cents apiece and fit. Their sum, the gross, does not.
    QCOMPARE(errorOf([&] { money::invoiceAmounts({big}, Decimal::parse(u"100")); }),
             platform::ErrorNumber::Overflow);
}

void tst_Money::centsText_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero") << qint64(0) << u"0.00"_s;
    QTest::addRow("a cent") << qint64(1) << u"0.01"_s;
    // -5 divided by 100 is 0 in integers, which has no sign, so the minus has to come from the
    // cents themselves.
    QTest::addRow("minus a cent") << qint64(-5) << u"-0.05"_s;
    QTest::addRow("thousands") << qint64(123456) << u"1234.56"_s;
    // The smallest qint64 has no positive counterpart, so its text cannot be made by negating it
    // first.
    QTest::addRow("smallest") << std::numeric_limits<qint64>::min() << u"-92233720368547758.08"_s;
}

void tst_Money::centsText()
{
    QFETCH(qint64, cents);
    QFETCH(QString, text);
    QCOMPARE(money::centsText(cents), text);
}

QTEST_GUILESS_MAIN(tst_Money)
#include "tst_money.moc"
