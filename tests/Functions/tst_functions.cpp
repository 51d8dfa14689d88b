/*
 * Checks three helpers of Functions against tables of input and expected output: number formatting
 * by significant figures, the base ten logarithm, and the check that a path names a regular file.
 * Each test takes its rows from the function of the same name ending in _data, and errorOf turns a
 * thrown error into its number, with 0 for none, so success and failure can share a table. The
 * default locale is shared by the whole process; cleanup puts it back after every row.
 */
#include "Functions/functions.h"
#include "platform/error.h"
#include "support/errorof.h"
#include "support/specialfiles.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Makes a file of one byte. A failed open or a short write gives false, which the caller's QVERIFY
// reports; the file is closed on return, before its permissions are changed.
bool writeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

class TestFunctions : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void formatSignificant_data();
    void formatSignificant();
    void formatSignificantErrors_data();
    void formatSignificantErrors();

    void log10_data();
    void log10();

    void fileExists_data();
    void fileExists();
};

// Qt Test runs this after every data row. The formatting test sets the default locale, so without
// the reset a German row would leave its decimal comma to whatever runs next.
void TestFunctions::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestFunctions::formatSignificant_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("text");

    // Two figures, as the report's total hours.
    QTest::addRow("12") << "en_US" << 12.0 << 2 << "12";
    QTest::addRow("123") << "en_US" << 123.0 << 2 << "120";
    QTest::addRow("99.6") << "en_US" << 99.6 << 2 << "100";
    QTest::addRow("5") << "en_US" << 5.0 << 2 << "5.0";
    QTest::addRow("7.25") << "en_US" << 7.25 << 2 << "7.2";
    // 12.5 and 13.5 are exact in binary, so both are true ties: the first goes down to 12 and the
    // second up to 14, the even neighbour each time.
    QTest::addRow("12.5 half to even") << "en_US" << 12.5 << 2 << "12";
    QTest::addRow("13.5 half to even") << "en_US" << 13.5 << 2 << "14";
    // Rounding carries into a new leading digit: 0.996 becomes 1.0, with the one zero that two
    // figures still need.
    QTest::addRow("0.996") << "en_US" << 0.996 << 2 << "1.0";
    QTest::addRow("0.5") << "en_US" << 0.5 << 2 << "0.50";
    QTest::addRow("0.1") << "en_US" << 0.1 << 2 << "0.10";
    QTest::addRow("0.123") << "en_US" << 0.123 << 2 << "0.12";
    QTest::addRow("0.05") << "en_US" << 0.05 << 2 << "0.050";
    QTest::addRow("-0.5") << "en_US" << -0.5 << 2 << "-0.50";
    QTest::addRow("-12.5") << "en_US" << -12.5 << 2 << "-12";
    QTest::addRow("4.5 total hours") << "en_US" << 4.5 << 2 << "4.5";
    // The sum is 0.30000000000000004 as a double; rounding to two figures must hide the tail and
    // still append the zero.
    QTest::addRow("sum with representation error") << "en_US" << 0.1 + 0.2 << 2 << "0.30";
    QTest::addRow("exact power of ten") << "en_US" << 1000.0 << 2 << "1000";

    // One figure: no zeros are ever appended.
    QTest::addRow("1 figure 0.5") << "en_US" << 0.5 << 1 << "0.5";
    QTest::addRow("1 figure 0.05") << "en_US" << 0.05 << 1 << "0.05";
    QTest::addRow("1 figure 15") << "en_US" << 15.0 << 1 << "20";
    QTest::addRow("1 figure 25") << "en_US" << 25.0 << 1 << "20";

    QTest::addRow("300, 2 figures") << "en_US" << 300.0 << 2 << "300";
    QTest::addRow("300, 5 figures") << "en_US" << 300.0 << 5 << "300.00";
    QTest::addRow("100, 3 figures") << "en_US" << 100.0 << 3 << "100";
    QTest::addRow("0.5, 5 figures") << "en_US" << 0.5 << 5 << "0.50000";
    QTest::addRow("1.501, 3 figures") << "en_US" << 1.501 << 3 << "1.5";
    QTest::addRow("-5, 2 figures") << "en_US" << -5.0 << 2 << "-5";
    QTest::addRow("-5, 3 figures") << "en_US" << -5.0 << 3 << "-5.0";
    QTest::addRow("-0.05") << "en_US" << -0.05 << 2 << "-0.050";
    QTest::addRow("2/3, 4 figures") << "en_US" << 2.0 / 3 << 4 << "0.6667";

    QTest::addRow("zero, 1 figure") << "en_US" << 0.0 << 1 << "0";
    QTest::addRow("zero, 2 figures") << "en_US" << 0.0 << 2 << "0.0";
    QTest::addRow("zero, 4 figures") << "en_US" << 0.0 << 4 << "0.000";
    // The sign of a negative zero must not show in the text.
    QTest::addRow("negative zero") << "en_US" << -0.0 << 2 << "0.0";

    // Texts in exponent form come back unpadded.
    QTest::addRow("tiny") << "en_US" << 1.234e-7 << 2 << "0.00000012";
    QTest::addRow("tiny, zero appended") << "en_US" << 1e-5 << 2 << "0.000010";
    QTest::addRow("beyond 15 decimals, as the conversion writes it")
        << "en_US" << 1.234e-17 << 2 << "1.2E-17";
    QTest::addRow("huge") << "en_US" << 2.5e20 << 2 << "2.5E+20";
    QTest::addRow("huge, whole mantissa") << "en_US" << 1e20 << 7 << "1E+20";

    // A comma locale: the padding works on the locale's separator.
    QTest::addRow("de 5") << "de_DE" << 5.0 << 2 << "5,0";
    QTest::addRow("de 7.25") << "de_DE" << 7.25 << 2 << "7,2";
    QTest::addRow("de 0.5") << "de_DE" << 0.5 << 2 << "0,50";
    QTest::addRow("de 0.5, 5 figures") << "de_DE" << 0.5 << 5 << "0,50000";
    QTest::addRow("de 1.501, 3 figures") << "de_DE" << 1.501 << 3 << "1,5";
    QTest::addRow("de 1234.5, 3 figures") << "de_DE" << 1234.5 << 3 << "1230";
    QTest::addRow("de zero") << "de_DE" << 0.0 << 2 << "0,0";
}

void TestFunctions::formatSignificant()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    // The table holds int because that is what the rows' literals give; the narrowing to qint16
    // keeps the value, as even 32767 and -32768 fit.
    QCOMPARE(Functions::formatSignificant(value, qint16(digits)), text);
}

void TestFunctions::formatSignificantErrors_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("error");
    QTest::addRow("exponent beyond 16 bits") << 5.0 << 32767 << 6;
    QTest::addRow("digits at the bottom") << 5.0 << -32768 << 6;
    QTest::addRow("power of ten overflows") << 5.0 << 400 << 6;
    // 9e307 is itself a valid double, but ten times that is past the largest one, about 1.8e308.
    QTest::addRow("product overflows") << 9e307 << 309 << 6;
    QTest::addRow("infinity") << std::numeric_limits<double>::infinity() << 2 << 6;
}

void TestFunctions::formatSignificantErrors()
{
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(int, error);
    // The returned text is dropped, as these rows are about the error number alone.
    QCOMPARE(errorOf([&] { Functions::formatSignificant(value, qint16(digits)); }), error);
}

void TestFunctions::log10_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("result");
    QTest::addColumn<int>("error");
    QTest::addRow("100") << 100.0 << 2.0 << 0;
    QTest::addRow("one") << 1.0 << 0.0 << 0;
    QTest::addRow("tenth") << 0.1 << -1.0 << 0;
    QTest::addRow("7.25") << 7.25 << 0.86033800657099369 << 0;
    // In the error rows the result column is a filler: the test compares it only when the expected
    // error is 0.
    QTest::addRow("zero") << 0.0 << 0.0 << 5;
    QTest::addRow("negative") << -10.0 << 0.0 << 5;
    QTest::addRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0.0 << 6;
}

void TestFunctions::log10()
{
    QFETCH(double, value);
    QFETCH(double, result);
    QFETCH(int, error);
    double got = 0;
    QCOMPARE(errorOf([&] { got = Functions::log10(value); }), error);
    if (error == 0) {
        // Seventeen digits identify a double exactly, so a failure prints the very value that
        // missed.
        QVERIFY2(std::fabs(got - result) < 1e-15, qPrintable(QString::number(got, 'g', 17)));
        // QCOMPARE allows doubles a small relative difference, about 1e-12, so for these values
        // the bound above is the stricter check; this one ties the result to the quotient of
        // natural logarithms.
        QCOMPARE(got, std::log(value) / std::log(10.0));
    }
}

void TestFunctions::fileExists_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<bool>("exists");
    QTest::addRow("file") << "job.txt" << true;
    QTest::addRow("read-only file") << "readonly.txt" << true;
    QTest::addRow("hidden file") << ".hidden" << true;
    QTest::addRow("unreadable file") << "locked.txt" << true;
    QTest::addRow("directory") << "folder" << false;
    QTest::addRow("missing file") << "missing.txt" << false;
    QTest::addRow("missing folder") << "nofolder/job.txt" << false;
    QTest::addRow("file used as folder") << "job.txt/inner.txt" << false;
    QTest::addRow("empty path") << "" << false;
    // Nothing that cannot be read as a file: a FIFO blocks, a device never ends.
    QTest::addRow("FIFO") << "fifo" << false;
    QTest::addRow("socket") << "socket" << false;
    QTest::addRow("device") << "/dev/zero" << false;
    QTest::addRow("link to a file") << "job-link" << true;
    QTest::addRow("link to a FIFO") << "fifo-link" << false;
    QTest::addRow("dangling link") << "dangling-link" << false;
}

void TestFunctions::fileExists()
{
    QFETCH(QString, relativePath);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(u"job.txt"_s)));
    QVERIFY(writeFile(dir.filePath(u"readonly.txt"_s)));
    QVERIFY(QFile::setPermissions(dir.filePath(u"readonly.txt"_s), QFileDevice::ReadOwner));
    QVERIFY(writeFile(dir.filePath(u".hidden"_s)));
    QVERIFY(writeFile(dir.filePath(u"locked.txt"_s)));
    // With no permission bits the file cannot be opened by an ordinary user, yet its row expects
    // true: existence must not be judged by trying to open it.
    QVERIFY(QFile::setPermissions(dir.filePath(u"locked.txt"_s), QFileDevice::Permissions()));
    QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
    QVERIFY(makeFifo(dir.filePath(u"fifo"_s)));
    QVERIFY(makeSocketFile(dir.filePath(u"socket"_s)));
    QVERIFY(QFile::link(dir.filePath(u"job.txt"_s), dir.filePath(u"job-link"_s)));
    QVERIFY(QFile::link(dir.filePath(u"fifo"_s), dir.filePath(u"fifo-link"_s)));
    // gone.txt is never created, so this link points at nothing.
    QVERIFY(QFile::link(dir.filePath(u"gone.txt"_s), dir.filePath(u"dangling-link"_s)));
    // QTemporaryDir::filePath takes relative names only and returns the folder itself for an empty
    // one, so the empty path and the absolute /dev/zero have to go round it.
    const QString path = relativePath.isEmpty()          ? QString()
                         : relativePath.startsWith(u'/') ? relativePath
                                                         : dir.filePath(relativePath);
    // Starts as the wrong answer, so a call that throws before assigning cannot pass by luck.
    bool result = !exists;
    QCOMPARE(errorOf([&] { result = Functions::fileExists(path); }), 0);
    QCOMPARE(result, exists);
}

QTEST_GUILESS_MAIN(TestFunctions)
#include "tst_functions.moc"
