/*
 * Tests a platform layer with QTest: numbers and money as text, 16-bit arithmetic, text
 * replacement, text files read and written, runtime errors and file dialogs. A slot ending in
 * _data fills a table, and the slot of the same name runs once per row, fetching its columns by
 * name. Failures are compared as numbers through errorOf(), with 0 for a call that goes through.
 * Two states are shared by the whole process: the default locale, which tests change and cleanup()
 * puts back, and the pair of globals through which a FailingSync steers the fdatasync() defined
 * here. File tests work in a temporary folder or a small mounted disk of their own, so rows do not
 * depend on each other.
 */
#include "platform/commondialog.h"
#include "platform/currenterror.h"
#include "platform/error.h"
#include "platform/errorbox.h"
#include "platform/filesave.h"
#include "platform/int16.h"
#include "platform/linereader.h"
#include "platform/numbertext.h"
#include "platform/replaceall.h"
#include "support/errorof.h"
#include "support/recordingmessagebox.h"
#include "support/scripteddialog.h"
#include "support/specialfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <climits>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// Infinity and NaN serve as inputs that the number functions must refuse with Overflow; they are
// not used as expected results.
const double inf = std::numeric_limits<double>::infinity();
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// A file that cannot be opened gives a marker text instead of a failure, so a test can name "no
// such file" as its expected result. An empty file gives an empty array and so stays distinct from
// a missing one.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// Creates the file or empties an old one first. True needs both the open and a write() that took
// the full length; for no bytes that is 0 == 0 and leaves an empty file. The file is closed on
// return, before the code under test opens it.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The effective user decides file access, not the real one. Tests that rely on permission bits ask
// this first and skip, because root is not held back by them.
bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// Text as UTF-16 code units in either byte order, without a byte-order mark.
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes;
    // The loop takes code units, not characters: U+1F600 is the pair D83D DE00 and so gives four
    // bytes, d8 3d de 00 in big-endian order.
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xff);
        // The length of 1 is given because either byte may be zero: "a" is 61 00 in little-endian
        // order, and a zero must be added like any other byte. For the euro sign, 20AC, the bytes
        // are ac 20 or 20 ac.
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1}
                           : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

// Expected or input bytes for a whole little-endian file, mark included. The mark holds no zero
// byte, so the plain literal is complete even though it is measured up to its terminator.
QByteArray utf16le(const QString &text)
{
    return "\xff\xfe" + utf16(text, false);
}

// Big-endian counterpart: the same mark with its two bytes swapped, which is how a reader tells
// the two orders apart.
QByteArray utf16be(const QString &text)
{
    return "\xfe\xff" + utf16(text, true);
}

// Drains the reader from wherever it stands, asking atEnd() before each line because reading past
// the end is an error. A reader already at its end gives an empty list, not a list with one empty
// line.
QStringList readAll(LineReader &reader)
{
    QStringList lines;
    while (!reader.atEnd())
        lines.append(reader.readLine());
    return lines;
}

// Where the fdatasync() below fails, and with what: a folder (its canonical
// path, with a trailing slash) and an errno.
QByteArray syncFailsUnder;
// Looked at only while syncFailsUnder is not empty, so it may keep its old value after a
// FailingSync has gone.
int syncFailsWith = 0;

// Makes fdatasync() fail for each file in `folder` while it lives.
class FailingSync
{
public:
    FailingSync(const QString &folder, int error)
    {
        // The path is made canonical because /proc shows open files with links resolved. The
        // folder must exist: for a missing one canonicalFilePath() is empty, and the prefix would
        // shrink to "/", which fits every absolute path. The final slash keeps a folder "a" from
        // also matching its neighbour "ab".
        syncFailsUnder = QFile::encodeName(QFileInfo(folder).canonicalFilePath()) + '/';
        syncFailsWith = error;
    }
    // An empty folder name is what turns the failure off. The state is global, so only one of
    // these can live at a time: the end of a second one would also end the first one's effect.
    ~FailingSync() { syncFailsUnder.clear(); }
    // A copy's destructor would clear the shared folder name while the original is still meant to
    // be in force.
    FailingSync(const FailingSync &) = delete;
    FailingSync &operator=(const FailingSync &) = delete;
};

} // namespace

// This program's fdatasync(), in place of the C library's: a disk that takes
// every write and fails only when the data is forced out is hard to come by,
// so files under a FailingSync's folder fail here. Every other file is synced.
extern "C" int fdatasync(int fd)
{
    // Needed for more than speed: every path starts with an empty prefix, so without this check
    // each sync in the program would fail.
    if (!syncFailsUnder.isEmpty()) {
        char target[PATH_MAX];
        // On Linux this entry is a symbolic link to the open file, which turns the bare descriptor
        // back into a path. Only the folder is compared afterwards, so a temporary file's name
        // does not matter.
        const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
        // readlink() writes no terminator, so the view below is bounded by the returned size. On
        // failure the size is -1 and the call falls through to the real sync.
        const ssize_t size = ::readlink(link.constData(), target, sizeof target);
        if (size > 0 && QByteArrayView(target, size).startsWith(syncFailsUnder)) {
            // Setting errno and returning -1 is how the C library's function reports failure, so
            // the caller goes down the same path as for a real disk error.
            errno = syncFailsWith;
            return -1;
        }
    }
    // The system call is made directly because fdatasync() by name would be this function again
    // and recurse. syscall() also returns -1 and sets errno on failure, so the result can be
    // passed on as it is.
    return int(::syscall(SYS_fdatasync, fd));
}

// QTest finds the tests through the private slots, so a new test must be declared among them to
// run at all. A table slot must keep the name of its test plus _data, and cleanup() is called
// after each row, not just after each test.
class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void runtimeErrors_data();
    void runtimeErrors();

    void numberText_data();
    void numberText();
    void numberTextRejectsNonFinite();
    void numberTextReadsBack_data();
    void numberTextReadsBack();
    void readNumber_data();
    void readNumber();
    void moneyText_data();
    void moneyText();
    void formatFixed_data();
    void formatFixed();
    void checkedDouble_data();
    void checkedDouble();

    void int16Arithmetic_data();
    void int16Arithmetic();

    void replaceAll_data();
    void replaceAll();

    void lineReader_data();
    void lineReader();
    void lineReaderLongFiles_data();
    void lineReaderLongFiles();
    void lineReaderPastEnd();
    void lineReaderErrors_data();
    void lineReaderErrors();
    void lineReaderPermissionDenied();

    void writeTextFile_data();
    void writeTextFile();
    void writeTextFileReplacesWholeFile();
    void writeTextFileErrors_data();
    void writeTextFileErrors();
    void writeTextFileReadOnlyFolder();
    void writeTextFileDiskFull_data();
    void writeTextFileDiskFull();
    void writeTextFileSyncFails_data();
    void writeTextFileSyncFails();
    void writeTextFileSpecialTargets_data();
    void writeTextFileSpecialTargets();
    void standardOutputWithoutReader();

    void createError_data();
    void createError();
    void errorPromptShowsZero();
    void runGuarded_data();
    void runGuarded();
    void runGuardedNested();

    void nameFilters_data();
    void nameFilters();
    void dialogRequest();
    void dialogKeepsFileName();
    void dialogCancel_data();
    void dialogCancel();
};

void TestPlatform::cleanup()
{
    // Runs after a row whether it passed or failed, so a row that sets de_DE cannot change the
    // result of a later test. It does not run before the first one, which still sees the locale of
    // the environment.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestPlatform::runtimeErrors_data()
{
    // The values of a row must follow the order and types of these columns, and QFETCH must use
    // the same names and types. String literals are accepted for a QString column.
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::addRow("5") << 5 << "Invalid procedure call or argument";
    QTest::addRow("6") << 6 << "Overflow";
    QTest::addRow("7") << 7 << "Out of memory";
    QTest::addRow("13") << 13 << "Type mismatch";
    QTest::addRow("52") << 52 << "Bad file name or number";
    QTest::addRow("53") << 53 << "File not found";
    QTest::addRow("62") << 62 << "Input past end of file";
    QTest::addRow("70") << 70 << "Permission denied";
    QTest::addRow("75") << 75 << "Path/File access error";
    QTest::addRow("76") << 76 << "Path not found";
    QTest::addRow("94") << 94 << "Invalid use of Null";
    // The number a cancelled dialog raises when CancelError is set; dialogCancel() relies on this
    // text, full stop included.
    QTest::addRow("32755") << 32755 << "Cancel was selected.";
}

void TestPlatform::runtimeErrors()
{
    QFETCH(int, number);
    QFETCH(QString, description);
    QCOMPARE(runtimeErrorDescription(number), description);
    const Error e = runtimeError(number);
    QCOMPARE(e.number(), number);
    QCOMPARE(e.description(), description);
    // what() joins both parts in UTF-8, for example "53: File not found", the same form that
    // errorPrompt() gives.
    QCOMPARE(QString::fromUtf8(e.what()), QString::number(number) + u": "_s + description);
}

void TestPlatform::numberText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("fraction") << "en_US" << 3.5 << "3.5";
    QTest::addRow("whole") << "en_US" << 4.0 << "4";
    // The sum is stored as 0.30000000000000004. Cut to 15 significant digits it is
    // 0.300000000000000, and the zeros at the end are dropped.
    QTest::addRow("sum shown to 15 digits") << "en_US" << 0.1 + 0.2 << "0.3";
    QTest::addRow("scaling error hidden") << "en_US" << 1.2 * 3 << "3.6";
    QTest::addRow("negative") << "en_US" << -2.5 << "-2.5";
    QTest::addRow("zero") << "en_US" << 0.0 << "0";
    // The sign bit of a negative zero must not reach the text.
    QTest::addRow("negative zero") << "en_US" << -0.0 << "0";
    QTest::addRow("15 digits plain") << "en_US" << 123456789012345.0 << "123456789012345";
    // At 1E+15 and above the exponent form is used, still with 15 digits: 123456789012345|6 rounds
    // up to end in 346.
    QTest::addRow("16th digit rounds") << "en_US" << 1234567890123456.0 << "1.23456789012346E+15";
    // The form has to be chosen after rounding. The value is below 1E+15, but its 15-digit
    // rounding carries into a sixteenth digit.
    QTest::addRow("rounds up to 1E+15") << "en_US" << 999999999999999.9 << "1E+15";
    QTest::addRow("1E+15") << "en_US" << 1e15 << "1E+15";
    QTest::addRow("large mantissa") << "en_US" << -1.5e20 << "-1.5E+20";
    QTest::addRow("three exponent digits") << "en_US" << 1e300 << "1E+300";
    QTest::addRow("smallest plain") << "en_US" << 0.0001 << "0.0001";
    // The plain form of a small number goes as far as 15 decimals, which this value just fills.
    // The next row has 18 decimals and so turns to an exponent, written with at least two digits.
    QTest::addRow("small, 15 decimals plain") << "en_US" << 0.000123456789012 << "0.000123456789012";
    QTest::addRow("small, past 15 decimals") << "en_US" << 0.000123456789012345 << "1.23456789012345E-04";
    QTest::addRow("0.00001 plain") << "en_US" << 1e-5 << "0.00001";
    QTest::addRow("small mantissa") << "en_US" << 2.5e-7 << "0.00000025";
    // Written plainly this would need 16 decimals, one more than the limit, although it has a
    // single significant digit.
    QTest::addRow("1E-16") << "en_US" << 1e-16 << "1E-16";
    QTest::addRow("third") << "en_US" << 1.0 / 3 << "0.333333333333333";
    QTest::addRow("no grouping") << "en_US" << 1234567.25 << "1234567.25";
    QTest::addRow("de fraction") << "de_DE" << 2.5 << "2,5";
    // Only the decimal sign comes from the locale. German grouping would give "-1.234,5", which is
    // not wanted here.
    QTest::addRow("de no grouping") << "de_DE" << -1234.5 << "-1234,5";
    QTest::addRow("de exponent") << "de_DE" << 1.5e20 << "1,5E+20";
    QTest::addRow("de small") << "de_DE" << 0.05 << "0,05";
    QTest::addRow("gb fraction") << "en_GB" << 0.45 << "0.45";
}

void TestPlatform::numberText()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    // numberText() is passed only the value, so the default locale is how the row's locale reaches
    // it.
    QLocale::setDefault(QLocale(locale));
    // The prefix is needed: inside this class a plain numberText means the test slot, which takes
    // no argument.
    QCOMPARE(platform::numberText(value), text);
}

void TestPlatform::numberTextRejectsNonFinite()
{
    // There is no text for such values; the call fails instead of writing a word that readNumber()
    // would refuse.
    QCOMPARE(errorOf([] { platform::numberText(inf); }), ErrorNumber::Overflow);
    QCOMPARE(errorOf([] { platform::numberText(notANumber); }), ErrorNumber::Overflow);
}

void TestPlatform::numberTextReadsBack_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    // The locale is part of the row name, which keeps the names distinct when the four values
    // repeat for each locale.
    for (const char *locale : {"en_US", "de_DE"}) {
        QTest::addRow("%s third", locale) << locale << 1.0 / 3;
        QTest::addRow("%s large", locale) << locale << -9.87654321e123;
        QTest::addRow("%s small", locale) << locale << 4.2e-9;
        QTest::addRow("%s plain", locale) << locale << 98765.4321;
    }
}

// What numberText writes reads back as the same 15-digit number.
void TestPlatform::numberTextReadsBack()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QLocale::setDefault(QLocale(locale));
    const QString text = platform::numberText(value);
    // Texts are compared because the doubles may differ: a third is written as 0.333333333333333,
    // which reads back as a slightly smaller number but writes the same text again.
    QCOMPARE(platform::numberText(platform::readNumber(text)), text);
    // Allows for the digits beyond the fifteenth. The comparison is relative and would be of no
    // use near zero, so no row has the value 0.
    QVERIFY(qFuzzyCompare(platform::readNumber(text), value));
}

void TestPlatform::readNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // 0 means the text is accepted, 13 that it is no number and 6 that it is too large. The 0.0 in
    // refused rows only fills the column and is not compared.
    QTest::addColumn<int>("error");
    // Blanks at either end are ignored, but one between digits, as in "1 2" below, makes the text
    // invalid.
    QTest::addRow("blanks around") << "en_US"
                                   << " 2001 " << 2001.0 << 0;
    QTest::addRow("grouping") << "en_US"
                              << "1,234.5" << 1234.5 << 0;
    QTest::addRow("minus") << "en_US"
                           << "-3" << -3.0 << 0;
    QTest::addRow("plus") << "en_US"
                          << "+3" << 3.0 << 0;
    QTest::addRow("fraction") << "en_US"
                              << "0.45" << 0.45 << 0;
    QTest::addRow("exponent") << "en_US"
                              << "1.5E+20" << 1.5e20 << 0;
    QTest::addRow("small exponent") << "en_US"
                                    << "1E-05" << 1e-5 << 0;
    QTest::addRow("gb") << "en_GB"
                        << "1,234.5" << 1234.5 << 0;
    QTest::addRow("de decimal comma") << "de_DE"
                                      << "2,5" << 2.5 << 0;
    QTest::addRow("de grouping") << "de_DE"
                                 << "1.234,5" << 1234.5 << 0;
    QTest::addRow("de exponent") << "de_DE"
                                 << "1,5E+20" << 1.5e20 << 0;
    QTest::addRow("word") << "en_US"
                          << "abc" << 0.0 << 13;
    // No text is a type mismatch; it is not taken for zero.
    QTest::addRow("empty") << "en_US"
                           << "" << 0.0 << 13;
    QTest::addRow("blanks only") << "en_US"
                                 << "   " << 0.0 << 13;
    QTest::addRow("trailing text") << "en_US"
                                   << "12abc" << 0.0 << 13;
    QTest::addRow("currency symbol") << "en_US"
                                     << "$5" << 0.0 << 13;
    QTest::addRow("inner blank") << "en_US"
                                 << "1 2" << 0.0 << 13;
    // Qt's own number parsing knows the words "inf" and "nan", so its success alone is not enough
    // to accept a text.
    QTest::addRow("infinity word") << "en_US"
                                   << "inf" << 0.0 << 13;
    QTest::addRow("nan word") << "en_US"
                              << "nan" << 0.0 << 13;
    // Here the comma is a group sign in the wrong place. Refusing it matters, as dropping it would
    // turn two and a half into 25.
    QTest::addRow("decimal comma in en_US") << "en_US"
                                            << "2,5" << 0.0 << 13;
    // The text is a well-formed number, but a double ends near 1.8e308, so the answer is Overflow
    // and not Type mismatch.
    QTest::addRow("beyond a double") << "en_US"
                                     << "1e400" << 0.0 << 6;
    QTest::addRow("beyond a double, negative") << "en_US"
                                               << "-1e400" << 0.0 << 6;
}

void TestPlatform::readNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, error);
    QLocale::setDefault(QLocale(locale));
    double read = 0;
    QCOMPARE(errorOf([&] { read = platform::readNumber(text); }), error);
    // After an error `read` still holds its initial 0, so the value is compared only when the call
    // went through.
    if (error == 0)
        QCOMPARE(read, value);
}

void TestPlatform::moneyText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // German and some other formats put U+00A0 between amount and symbol. It looks like a blank in
    // a failure message but does not equal one, hence the name.
    const QString nbsp(QChar(0x00A0));
    QTest::addRow("us") << "en_US" << 1234.5 << "$1,234.50";
    QTest::addRow("us cents") << "en_US" << 0.5 << "$0.50";
    QTest::addRow("us zero") << "en_US" << 0.0 << "$0.00";
    // The minus turns into parentheses around symbol and amount. This comes with the locale:
    // German below keeps a leading minus.
    QTest::addRow("us negative") << "en_US" << -1234.5 << "($1,234.50)";
    // The one currency symbol that is exchanged: the locale's own "£" comes out as "$", while the
    // euro rows below stay as they are.
    QTest::addRow("gb pound becomes dollar") << "en_GB" << 140.5 << "$140.50";
    QTest::addRow("gb negative") << "en_GB" << -140.5 << "($140.50)";
    QTest::addRow("de euro untouched") << "de_DE" << 1234.5 << u"1.234,50"_s + nbsp + u"€"_s;
    QTest::addRow("de negative") << "de_DE" << -1234.5 << u"-1.234,50"_s + nbsp + u"€"_s;
    // No LANG, LANG=C or C.UTF-8: the C locale names no currency and gets en_US's format.
    QTest::addRow("C") << "C" << 140.5 << "$140.50";
    QTest::addRow("C grouping") << "C" << 1234.5 << "$1,234.50";
    QTest::addRow("C negative") << "C" << -1234.5 << "($1,234.50)";
    QTest::addRow("C zero") << "C" << 0.0 << "$0.00";
    QTest::addRow("C.UTF-8") << "C.UTF-8" << 140.5 << "$140.50";
    QTest::addRow("POSIX") << "POSIX" << 140.5 << "$140.50";
    // Other locales without a currency keep their own format, with "$".
    QTest::addRow("eo no currency") << "eo" << 1234.5 << u"$"_s + nbsp + u"1"_s + nbsp + u"234,50"_s;
    // Esperanto writes its minus as U+2212, not as a hyphen, and it stands after the symbol.
    QTest::addRow("eo negative") << "eo" << -1234.5
                                 << u"$"_s + nbsp + QChar(0x2212) + u"1"_s + nbsp + u"234,50"_s;
    QTest::addRow("en_001 no currency") << "en_001" << -1234.5 << "($1,234.50)";
    // A currency named by its code only is a currency: unchanged.
    QTest::addRow("en_CH code only") << "en_CH" << 1234.5
                                     << u"CHF"_s + nbsp + u"1"_s + QChar(0x2019) + u"234.50"_s;
}

void TestPlatform::moneyText()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    // The amount is formatted for the default locale, so the row's locale has to be set before
    // this call.
    QCOMPARE(platform::moneyText(value), text);
}

void TestPlatform::formatFixed_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");
    QTest::addRow("one zero") << "en_US" << 5.0 << 1 << "5.0";
    QTest::addRow("two zeros") << "en_US" << 300.0 << 2 << "300.00";
    QTest::addRow("negative") << "en_US" << -5.0 << 1 << "-5.0";
    QTest::addRow("leading zero") << "en_US" << 0.25 << 2 << "0.25";
    // 0.125 is exact in binary, so this is a true tie. Rounding half to even would give 0.12; here
    // ties go away from zero on both sides.
    QTest::addRow("half away from zero") << "en_US" << 0.125 << 2 << "0.13";
    QTest::addRow("negative half away") << "en_US" << -0.125 << 2 << "-0.13";
    // The stored double lies slightly below 2.675, so rounding its exact value would give 2.67.
    // The expected 2.68 means that the decimal digits decide.
    QTest::addRow("decimal half, binary below") << "en_US" << 2.675 << 2 << "2.68";
    // The carry runs through both decimals and the whole part and adds a digit in front.
    QTest::addRow("carry into integer") << "en_US" << 99.995 << 2 << "100.00";
    QTest::addRow("carry to one") << "en_US" << 0.96 << 1 << "1.0";
    QTest::addRow("no grouping") << "en_US" << 1234567.0 << 1 << "1234567.0";
    // Unlike numberText(), this has no switch to an exponent: all 21 digits are written.
    QTest::addRow("large") << "en_US" << 1e20 << 2 << "100000000000000000000.00";
    // The sign is judged after rounding, so nothing negative is left and "-0.00" must not appear.
    QTest::addRow("rounds to zero") << "en_US" << -0.001 << 2 << "0.00";
    // With no decimals the decimal sign goes as well, and the tie still goes away from zero.
    QTest::addRow("no decimals") << "en_US" << 2.5 << 0 << "3";
    QTest::addRow("de comma") << "de_DE" << 1234.0 << 1 << "1234,0";
}

void TestPlatform::formatFixed()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    QCOMPARE(platform::formatFixed(value, decimals), text);
}

void TestPlatform::checkedDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("error");
    QTest::addRow("finite") << 1.5 << 0;
    // The check is for finite values, not for a range: the largest double must pass.
    QTest::addRow("largest") << std::numeric_limits<double>::max() << 0;
    QTest::addRow("infinity") << inf << 6;
    QTest::addRow("minus infinity") << -inf << 6;
    QTest::addRow("nan") << notANumber << 6;
}

void TestPlatform::checkedDouble()
{
    QFETCH(double, value);
    QFETCH(int, error);
    double result = 0;
    QCOMPARE(errorOf([&] { result = platform::checkedDouble(value); }), error);
    if (error == 0)
        QCOMPARE(result, value);
    // moneyText() must accept and refuse the same values as checkedDouble(). That includes the
    // largest double, which has to be formatted without an error.
    QCOMPARE(errorOf([&] { platform::moneyText(value); }), error);
}

void TestPlatform::int16Arithmetic_data()
{
    QTest::addColumn<QString>("operation");
    // The operands are doubles so that the rounding rows can hold fractions and infinity. Rounding
    // uses only `a`; its `b` is a filler.
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("error");
    // Ties go to the even neighbour, so 12.5 gives 12 and 13.5 gives 14, unlike formatFixed(),
    // which rounds them away from zero.
    QTest::addRow("round half down to even") << "round" << 12.5 << 0.0 << 12 << 0;
    QTest::addRow("round half up to even") << "round" << 13.5 << 0.0 << 14 << 0;
    QTest::addRow("round negative half") << "round" << -12.5 << 0.0 << -12 << 0;
    QTest::addRow("round below half") << "round" << 2.4999 << 0.0 << 2 << 0;
    QTest::addRow("round top") << "round" << 32767.4 << 0.0 << 32767 << 0;
    // The range is checked after rounding. This tie goes to the even 32768, which does not fit,
    // while 32767.4 above still rounds to 32767.
    QTest::addRow("round past top") << "round" << 32767.5 << 0.0 << 0 << 6;
    // The mirror case fits: of -32768 and -32769 the even one is -32768, the lowest 16-bit value.
    QTest::addRow("round bottom half to even") << "round" << -32768.5 << 0.0 << -32768 << 0;
    QTest::addRow("round past bottom") << "round" << -32769.0 << 0.0 << 0 << 6;
    QTest::addRow("round infinity") << "round" << inf << 0.0 << 0 << 6;
    QTest::addRow("add") << "add" << 32766.0 << 1.0 << 32767 << 0;
    QTest::addRow("add past top") << "add" << 32767.0 << 1.0 << 0 << 6;
    QTest::addRow("add past bottom") << "add" << -32768.0 << -1.0 << 0 << 6;
    QTest::addRow("subtract") << "subtract" << -32767.0 << 1.0 << -32768 << 0;
    QTest::addRow("subtract past bottom") << "subtract" << -32768.0 << 1.0 << 0 << 6;
    // The result, 32768, is one too large. Subtracting by adding the negated operand in 16 bits
    // would not work here, since -32768 has no positive counterpart.
    QTest::addRow("subtract bottom from zero") << "subtract" << 0.0 << -32768.0 << 0 << 6;
}

void TestPlatform::int16Arithmetic()
{
    QFETCH(QString, operation);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(int, result);
    QFETCH(int, error);
    qint16 got = 0;
    // The casts lose nothing because the add and subtract rows hold whole numbers within 16 bits.
    // A name other than "round" and "add" is taken as subtract, so a new operation needs a branch
    // of its own.
    const int thrown = errorOf([&] {
        if (operation == "round"_L1)
            got = toInt16(a);
        else if (operation == "add"_L1)
            got = add16(qint16(a), qint16(b));
        else
            got = subtract16(qint16(a), qint16(b));
    });
    QCOMPARE(thrown, error);
    if (error == 0)
        QCOMPARE(int(got), result);
}

void TestPlatform::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");
    QTest::addRow("every occurrence") << "(Name) and (Name), (Name)"
                                      << "(Name)"
                                      << "Ann"
                                      << "Ann and Ann, Ann";
    QTest::addRow("case-sensitive") << "(Name) (name) (NAME)"
                                    << "(Name)"
                                    << "Ann"
                                    << "Ann (name) (NAME)";
    // The end of the insertion and the "b" after it make a new "ab". A search
    // that went over the insertion would replace it again, but only as often
    // as b's are left, so that fault shows at once as a wrong result; with a
    // replacement that holds `find` itself it would loop without end.
    QTest::addRow("inserted text not searched") << "abb"
                                                << "ab"
                                                << "xa"
                                                << "xab";
    QTest::addRow("inserted text forms no new match") << "xx-y"
                                                      << "x-"
                                                      << "x"
                                                      << "xxy";
    QTest::addRow("no overlaps, left first") << "aaaa"
                                             << "aa"
                                             << "b"
                                             << "bb";
    // The match at 0 uses up two letters and the search goes on at the third, which is too short
    // for another match. Working from the right would give "ab".
    QTest::addRow("odd overlap") << "aaa"
                                 << "aa"
                                 << "b"
                                 << "ba";
    QTest::addRow("empty replacement deletes") << "Grand Total: $5.00"
                                               << "Grand Total: "
                                               << ""
                                               << "$5.00";
    // Empty text can be found at every position, so this case has to be settled before the search.
    QTest::addRow("empty find changes nothing") << "abc"
                                                << ""
                                                << "x"
                                                << "abc";
    QTest::addRow("not found") << "abc"
                               << "d"
                               << "x"
                               << "abc";
    QTest::addRow("empty text") << ""
                                << "a"
                                << "x"
                                << "";
    QTest::addRow("pound") << "£1 and £2"
                           << "£"
                           << "$"
                           << "$1 and $2";
}

void TestPlatform::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    QCOMPARE(platform::replaceAll(text, find, replacement), result);
}

void TestPlatform::lineReader_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("encoding");
    // The encoding goes through the table as an int, and the tests cast the reader's answer in the
    // same way. Bytes that are all below 0x80 are reported as Ascii, although they are valid in
    // UTF-8 and Windows-1252 too.
    const int ascii = int(TextEncoding::Ascii);
    const int utf8 = int(TextEncoding::Utf8);
    const int ansi = int(TextEncoding::Windows1252);
    QTest::addRow("CR LF") << QByteArray("one\r\ntwo\r\n") << QStringList{u"one"_s, u"two"_s} << ascii;
    QTest::addRow("LF") << QByteArray("one\ntwo\n") << QStringList{u"one"_s, u"two"_s} << ascii;
    QTest::addRow("CR") << QByteArray("one\rtwo\r") << QStringList{u"one"_s, u"two"_s} << ascii;
    QTest::addRow("mixed") << QByteArray("a\r\nb\nc\rd") << QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}
                           << ascii;
    // A last line counts with or without a line end, and a line end after the last line adds no
    // empty line.
    QTest::addRow("no final line end")
        << QByteArray("one\r\ntwo") << QStringList{u"one"_s, u"two"_s} << ascii;
    QTest::addRow("blank lines kept")
        << QByteArray("a\r\n\r\n\r\nb\r\n") << QStringList{u"a"_s, u""_s, u""_s, u"b"_s} << ascii;
    QTest::addRow("only a line end") << QByteArray("\r\n") << QStringList{u""_s} << ascii;
    // Only CR followed by LF counts as one end. In this order each ends a line, which leaves an
    // empty one between them.
    QTest::addRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{u"a"_s, u""_s, u"b"_s} << ascii;
    QTest::addRow("spaces kept") << QByteArray("  lead\r\ntrail  \r\n")
                                 << QStringList{u"  lead"_s, u"trail  "_s} << ascii;
    // No bytes means no lines, while the lone line end above makes one empty line.
    QTest::addRow("empty file") << QByteArray() << QStringList{} << ascii;
    QTest::addRow("utf8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << QStringList{u"café €"_s} << utf8;
    QTest::addRow("utf8 BOM skipped")
        << QByteArray("\xef\xbb\xbfone\r\ntwo") << QStringList{u"one"_s, u"two"_s}
        << int(TextEncoding::Utf8WithByteOrderMark);
    // In UTF-8 the byte e9 must be followed by continuation bytes, and a blank is none. One such
    // fault makes the whole file Windows-1252, where e9 is "é" and 80 is the euro sign.
    QTest::addRow("1252") << QByteArray("caf\xe9 \x80\r\nna\xefve") << QStringList{u"café €"_s, u"naïve"_s}
                          << ansi;
    QTest::addRow("1252 quotes") << QByteArray("\x93hi\x94") << QStringList{u"\u201chi\u201d"_s} << ansi;
    // c3 opens a two-byte sequence that the end of the file cuts short, so it is read as the
    // Windows-1252 letter instead.
    QTest::addRow("truncated utf8 is 1252") << QByteArray("a\xc3") << QStringList{u"aÃ"_s} << ansi;
    // c0 af is "/" stretched to two bytes, which UTF-8 forbids; a lenient decoder would accept it
    // and report the wrong encoding.
    QTest::addRow("overlong utf8 is 1252") << QByteArray("\xc0\xaf") << QStringList{u"À¯"_s} << ansi;
    // The literal is split because "b" is a hexadecimal digit: written in one piece, the escape
    // for bf would swallow it.
    QTest::addRow("utf8 mark inside a file is text") << QByteArray("a\r\n\xef\xbb\xbf"
                                                                   "b")
                                                     << QStringList{u"a"_s, u"\ufeffb"_s} << utf8;
    QTest::addRow("utf8 BOM alone") << QByteArray("\xef\xbb\xbf") << QStringList{}
                                    << int(TextEncoding::Utf8WithByteOrderMark);
    const int le = int(TextEncoding::Utf16LittleEndian);
    const int be = int(TextEncoding::Utf16BigEndian);
    QTest::addRow("utf16 LE") << utf16le(u"one\r\ntwo\rthree\nfour\r\n"_s)
                              << QStringList{u"one"_s, u"two"_s, u"three"_s, u"four"_s} << le;
    QTest::addRow("utf16 BE") << utf16be(u"caf\u00e9 \u20ac\r\n\U0001F600"_s)
                              << QStringList{u"café €"_s, u"\U0001F600"_s} << be;
    // These two characters are built from the bytes 0d and 0a. A search by bytes would find line
    // ends inside them; only the unit 000a between them is one.
    QTest::addRow("utf16 LE, CR LF units not bytes")
        << utf16le(QString(QChar(0x0d0a)) + u"\n"_s + QChar(0x0a0d))
        << QStringList{QString(QChar(0x0d0a)), QString(QChar(0x0a0d))} << le;
    QTest::addRow("utf16 LE, the mark alone") << QByteArray("\xff\xfe") << QStringList{} << le;
    // The "b" is the first half of a unit without a second. It becomes U+FFFD and is not dropped,
    // and the "a" before it stays intact.
    QTest::addRow("utf16 LE, half a unit at the end")
        << utf16le(u"a"_s) + "b" << QStringList{u"a\ufffd"_s} << le;
}

void TestPlatform::lineReader()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(int, encoding);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"file.txt"_s);
    QVERIFY(writeBytes(path, bytes));
    LineReader reader(path);
    QStringList read;
    while (!reader.atEnd())
        read.append(reader.readLine());
    QCOMPARE(read, lines);
    // The encoding can still be asked for after the last line has been read; lineReaderLongFiles()
    // asks before the first.
    QCOMPARE(int(reader.encoding()), encoding);
}

// Files longer than the reader's buffer, made here: lines and line ends that
// straddle its edge, and an encoding that only the file's end decides.
void TestPlatform::lineReaderLongFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("encoding");
    const int ascii = int(TextEncoding::Ascii);
    const QString x(200000, u'x');
    const QByteArray xBytes = x.toLatin1();
    QTest::addRow("line longer than the buffer")
        << "a\r\n" + xBytes + "\r\nb" << QStringList{u"a"_s, x, u"b"_s} << ascii;
    QTest::addRow("last line longer than the buffer, no end marker")
        << "a\n" + xBytes << QStringList{u"a"_s, x} << ascii;
    // Each sign takes three bytes. After the two bytes of "a\n", offset 65536 falls two bytes into
    // a sign, so cutting the line there must not damage the character.
    const QString euros(70000, QChar(0x20ac));
    QTest::addRow("utf8 sequences across the pieces of a long line")
        << "a\n" + euros.toUtf8() + "\n\xc3\xa9" << QStringList{u"a"_s, euros, u"é"_s}
        << int(TextEncoding::Utf8);
    // Two bytes stand before it, so it does not mark the file: the character U+FEFF stays in the
    // line and the encoding is plain UTF-8.
    QTest::addRow("utf8 mark at the start of a long line is text")
        << "a\n\xef\xbb\xbf" + euros.toUtf8() << QStringList{u"a"_s, QChar(0xfeff) + euros}
        << int(TextEncoding::Utf8);
    QTest::addRow("long 1252 line") << QByteArray(150000, '\xe9') + "\r\n"
                                    << QStringList{QString(150000, QChar(0xe9))}
                                    << int(TextEncoding::Windows1252);
    QTest::addRow("long utf16 line") << utf16be(x + u"\r\n\u20ac"_s) << QStringList{x, u"€"_s}
                                     << int(TextEncoding::Utf16BigEndian);
    // Puts the first CR at offset 65535, the last byte of a 65536-byte block, and the byte after
    // it at the start of the next.
    const QString edge(65535, u'e');
    QTest::addRow("CR LF across the buffer's edge")
        << edge.toLatin1() + "\r\ny" << QStringList{edge, u"y"_s} << ascii;
    // A CR at the edge may take only an LF with it. If the next byte were swallowed unseen, the
    // empty line would be lost.
    QTest::addRow("two CRs across the buffer's edge")
        << edge.toLatin1() + "\r\ry" << QStringList{edge, u""_s, u"y"_s} << ascii;
    // All bytes but the last are ASCII, and a lone 80 is not valid UTF-8. The whole file has to be
    // looked at before its encoding is known.
    QTest::addRow("1252 decided by the last byte")
        << "a\r\n" + xBytes + "\r\n\x80" << QStringList{u"a"_s, x, u"€"_s} << int(TextEncoding::Windows1252);
    QTest::addRow("utf8 cut off at the end of a long file")
        << "a\r\n" + xBytes + "\xc3" << QStringList{u"a"_s, x + u"Ã"_s} << int(TextEncoding::Windows1252);
}

void TestPlatform::lineReaderLongFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    QFETCH(int, encoding);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"long.txt"_s);
    QVERIFY(writeBytes(path, bytes));
    {
        LineReader reader(path);
        // Asked before any line is read, so the answer must not depend on reading having reached
        // the end.
        QCOMPARE(int(reader.encoding()), encoding);
        QCOMPARE(readAll(reader), lines);
    }
    // Skipping a line passes exactly that line, whatever its length.
    for (int first : {0, 1}) {
        LineReader reader(path);
        QStringList read;
        for (int index = 0; !reader.atEnd(); ++index) {
            if (index % 2 == first)
                read.append(reader.readLine());
            else
                reader.skipLine();
        }
        QStringList expected;
        for (int index = first; index < lines.size(); index += 2)
            expected.append(lines[index]);
        // A skip that stopped early or went too far would shift the lines read after it and show
        // up here.
        QCOMPARE(read, expected);
    }
}

void TestPlatform::lineReaderPastEnd()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"file.txt"_s);
    QVERIFY(writeBytes(path, "only\r\n"));
    LineReader reader(path);
    QCOMPARE(reader.readLine(), u"only"_s);
    QVERIFY(reader.atEnd());
    // Reading at the end is an error, not an empty line, so callers have to ask atEnd() first.
    QCOMPARE(errorOf([&] { reader.readLine(); }), 62);
}

void TestPlatform::lineReaderErrors_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<int>("error");
    // The two kinds of missing are kept apart: 53 when only the file is absent, 76 when the way to
    // it is. A file in the place of a folder counts as the latter.
    QTest::addRow("missing file") << "missing.txt" << 53;
    QTest::addRow("missing folder") << "nofolder/file.txt" << 76;
    QTest::addRow("file used as folder") << "present.txt/file.txt" << 76;
    QTest::addRow("directory") << "sub" << 75;
    QTest::addRow("empty name") << "" << 52;
    // Opening one would wait for a writer for ever, reading the others never ends.
    QTest::addRow("FIFO") << "fifo" << 75;
    QTest::addRow("socket") << "socket" << 75;
    QTest::addRow("endless device") << "/dev/zero" << 75;
    QTest::addRow("link to a FIFO") << "fifo-link" << 75;
}

void TestPlatform::lineReaderErrors()
{
    QFETCH(QString, relativePath);
    QFETCH(int, error);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"sub"_s));
    QVERIFY(writeBytes(dir.filePath(u"present.txt"_s), "x"));
    QVERIFY(makeFifo(dir.filePath(u"fifo"_s)));
    QVERIFY(QFile::link(dir.filePath(u"fifo"_s), dir.filePath(u"fifo-link"_s)));
    QVERIFY(makeSocketFile(dir.filePath(u"socket"_s)));
    // An empty name must stay empty, since filePath() would turn it into the folder itself and
    // test a different case. An absolute path is passed on as it is, because QTemporaryDir's
    // filePath() takes only relative ones.
    const QString path = relativePath.isEmpty()          ? QString()
                         : relativePath.startsWith(u'/') ? relativePath
                                                         : dir.filePath(relativePath);
    // No line is read: the constructor alone has to find out that the path is unusable.
    QCOMPARE(errorOf([&] { LineReader reader(path); }), error);
}

// Root reads a file whatever its permission bits say, so there is no case
// that makes reading fail with "Permission denied" for root.
void TestPlatform::lineReaderPermissionDenied()
{
    if (runningAsRoot())
        QSKIP("root reads files regardless of their permission bits");
    QTemporaryDir dir;
    const QString path = dir.filePath(u"locked.txt"_s);
    QVERIFY(writeBytes(path, "secret"));
    // No permission at all, not even for the owner, who runs this test. The file can still be
    // removed afterwards, as that depends on the folder's permissions.
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    QCOMPARE(errorOf([&] { LineReader reader(path); }), 70);
}

void TestPlatform::writeTextFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    const int utf8 = int(TextEncoding::Utf8);
    const int ansi = int(TextEncoding::Windows1252);
    QTest::addRow("ascii") << "a\r\nb\r\n" << utf8 << QByteArray("a\r\nb\r\n");
    QTest::addRow("utf8, no BOM") << "café €" << utf8 << QByteArray("caf\xc3\xa9 \xe2\x82\xac");
    QTest::addRow("utf8 astral") << "\U0001F600" << utf8 << QByteArray("\xf0\x9f\x98\x80");
    QTest::addRow("1252") << "café €" << ansi << QByteArray("caf\xe9 \x80");
    QTest::addRow("1252 quotes") << "\u201chi\u201d" << ansi << QByteArray("\x93hi\x94");
    // A character that the encoding lacks becomes a decimal HTML reference: the omega is U+03A9,
    // which is 937.
    QTest::addRow("1252 reference") << "Ω ok" << ansi << QByteArray("&#937; ok");
    // The text holds two surrogates here, but one character must give one reference, 1F600 in
    // decimal, and not one for each half.
    QTest::addRow("1252 astral as one reference") << "a\U0001F600b" << ansi << QByteArray("a&#128512;b");
    // For Ascii everything from 0x80 up becomes a reference, including the "é" that Windows-1252
    // could hold as a byte.
    QTest::addRow("ascii keeps to ascii") << "café Ω\r\n"
                                          << int(TextEncoding::Ascii) << QByteArray("caf&#233; &#937;\r\n");
    // The bytes are split into two literals because "c", "a" and "f" are hexadecimal digits and
    // would otherwise join the escape before them.
    QTest::addRow("utf8 BOM written back") << "café" << int(TextEncoding::Utf8WithByteOrderMark)
                                           << QByteArray("\xef\xbb\xbf"
                                                         "caf\xc3\xa9");
    QTest::addRow("empty") << "" << ansi << QByteArray();
    // The length is given because the data holds zero bytes: two for the mark and two for each of
    // the four units make 10.
    QTest::addRow("utf16 LE with its mark") << "a\r\n€" << int(TextEncoding::Utf16LittleEndian)
                                            << QByteArray("\xff\xfe"
                                                          "a\0\r\0\n\0\xac\x20",
                                                          10);
    QTest::addRow("utf16 BE astral") << "\U0001F600" << int(TextEncoding::Utf16BigEndian)
                                     << QByteArray("\xfe\xff\xd8\x3d\xde\x00", 6);
    // The text is encoded in pieces; a pair of surrogates stays whole.
    QTest::addRow("astral at the edge of a piece")
        << QString(16383, u'a') + u"\U0001F600"_s << utf8 << QByteArray(16383, 'a') + "\xf0\x9f\x98\x80";
    // The first surrogate is at index 16383 and the second at 16384. Split after 16384 units, the
    // pair would no longer be known as the one character that this reference names.
    QTest::addRow("1252 astral at the edge of a piece")
        << QString(16383, u'a') + u"\U0001F600"_s << ansi << QByteArray(16383, 'a') + "&#128512;";
}

void TestPlatform::writeTextFile()
{
    QFETCH(QString, text);
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.htm"_s);
    platform::writeTextFile(path, text, TextEncoding(encoding));
    QCOMPARE(readBytes(path), bytes);
}

void TestPlatform::writeTextFileReplacesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.htm"_s);
    // Longer than the new text on purpose: writing over it without cutting the file short would
    // leave its tail behind.
    QVERIFY(writeBytes(path, "a much longer old content\r\n"));
    platform::writeTextFile(path, u"new"_s, TextEncoding::Utf8);
    QCOMPARE(readBytes(path), QByteArray("new"));
    // Hidden files are listed too, so a temporary file with a leading dot would be noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"out.htm"_s});
}

void TestPlatform::writeTextFileErrors_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<int>("error");
    // Putting a new file in its place needs only a writable folder, so the target's own permission
    // has to be looked at separately. The row is not skipped for root, who must get the same
    // refusal.
    QTest::addRow("read-only file") << "readonly.htm" << 70;
    QTest::addRow("missing folder") << "nofolder/out.htm" << 76;
    QTest::addRow("directory") << "sub" << 75;
    QTest::addRow("empty name") << "" << 52;
}

void TestPlatform::writeTextFileErrors()
{
    QFETCH(QString, relativePath);
    QFETCH(int, error);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(u"sub"_s));
    const QString readOnly = dir.filePath(u"readonly.htm"_s);
    QVERIFY(writeBytes(readOnly, "keep me"));
    QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QString path = relativePath.isEmpty() ? QString() : dir.filePath(relativePath);
    QCOMPARE(errorOf([&] { platform::writeTextFile(path, u"new text"_s, TextEncoding::Utf8); }), error);
    // Checked in every row: whichever path was refused, the protected file keeps its content.
    QCOMPARE(readBytes(readOnly), QByteArray("keep me"));
    QVERIFY(QFileInfo(dir.filePath(u"sub"_s)).isDir());
}

// Root may create files in any folder, so a read-only folder stops only others.
void TestPlatform::writeTextFileReadOnlyFolder()
{
    if (runningAsRoot())
        QSKIP("root writes into folders regardless of their permission bits");
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"locked"_s);
    QVERIFY(QDir(dir.path()).mkdir(u"locked"_s));
    // The folder can be entered but takes no new entry, so creating the file in it is what fails.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The result is kept and compared last. A failing QCOMPARE leaves the test at once, and the
    // folder must be writable again by then so that QTemporaryDir can clear it.
    const int error =
        errorOf([&] { platform::writeTextFile(folder + u"/out.htm"_s, u"x"_s, TextEncoding::Utf8); });
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(error, 70);
}

// A real full disk: a small tmpfs filled up but for `room` pages.
void TestPlatform::writeTextFileDiskFull_data()
{
    QTest::addColumn<QByteArray>("old"); // empty: no file before
    QTest::addColumn<int>("sync");
    // Pages left free before the write. The text needs five, so 1 is too few, and 8 hold the new
    // file while the old one still exists.
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("error");
    const int eachFile = int(FileSync::EachFile);
    QTest::addRow("new file") << QByteArray() << eachFile << 1 << 61;
    QTest::addRow("over an existing file") << QByteArray("old invoice\r\n") << eachFile << 1 << 61;
    // Leaving the sync to the caller does not hide a full disk: writing the data already fails.
    QTest::addRow("new file, synced later") << QByteArray() << int(FileSync::Later) << 1 << 61;
    QTest::addRow("room enough") << QByteArray("old invoice\r\n") << eachFile << 8 << 0;
}

void TestPlatform::writeTextFileDiskFull()
{
    QFETCH(QByteArray, old);
    QFETCH(int, sync);
    QFETCH(int, room);
    QFETCH(int, error);
    SmallFileSystem disk(64);
    // Such a disk cannot be mounted everywhere, and the test then skips with the reason the helper
    // gives.
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.why()));
    const QString path = disk.filePath(u"invoice.htm"_s);
    if (!old.isEmpty())
        QVERIFY(writeBytes(path, old));
    // Comes after the old file is written, so that file has its page and only the new one runs out
    // of room.
    QVERIFY(disk.fillLeaving(room));
    // With pages of 4096 bytes four hold 16384, so 20000 bytes reach into a fifth.
    const QString text(20000, u'i'); // five pages
    QCOMPARE(errorOf([&] { platform::writeTextFile(path, text, TextEncoding::Ascii, FileSync(sync)); }),
             error);
    // Either everything or nothing: the new text after success, the old bytes after a failure, and
    // no file at all if there was none before, which readBytes() shows as its marker.
    QCOMPARE(readBytes(path), error ? (old.isEmpty() ? QByteArray("<unreadable>") : old) : text.toLatin1());
    // No partial file and no temporary one left behind.
    const QStringList expected = old.isEmpty() && error ? QStringList{} : QStringList{u"invoice.htm"_s};
    // The list must hold the invoice at most, so whatever takes up the disk must not appear as a
    // file in this folder.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden), expected);
}

// Every byte written, then the disk fails to take them: the file is synced
// before it replaces the old one, so that failure still leaves the old file.
void TestPlatform::writeTextFileSyncFails_data()
{
    QTest::addColumn<QByteArray>("old"); // empty: no file before
    // Decides whether the failing fdatasync() is reached at all: EachFile runs into it, Later must
    // not call it for this file.
    QTest::addColumn<int>("sync");
    QTest::addColumn<int>("error");
    const int eachFile = int(FileSync::EachFile);
    QTest::addRow("new file") << QByteArray() << eachFile << 61;
    QTest::addRow("over an existing file") << QByteArray("old invoice\r\n") << eachFile << 61;
    // The caller syncs the whole batch later; the file itself is not synced.
    QTest::addRow("synced later") << QByteArray("old invoice\r\n") << int(FileSync::Later) << 0;
}

void TestPlatform::writeTextFileSyncFails()
{
    QFETCH(QByteArray, old);
    QFETCH(int, sync);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"invoice.htm"_s);
    if (!old.isEmpty())
        QVERIFY(writeBytes(path, old));
    const QString text = u"new invoice\r\n"_s;
    {
        // Lives only for this block, so the failure is over before the results are read. ENOSPC at
        // the sync has to end in the same error, 61, as a disk that fills up during the write.
        const FailingSync failing(dir.path(), ENOSPC);
        QCOMPARE(errorOf([&] { platform::writeTextFile(path, text, TextEncoding::Ascii, FileSync(sync)); }),
                 error);
    }
    // The outcome follows the same rule as in writeTextFileDiskFull(): the old state in full after
    // a failure, the new text otherwise.
    QCOMPARE(readBytes(path), error ? (old.isEmpty() ? QByteArray("<unreadable>") : old) : text.toLatin1());
    // No temporary file left behind.
    const QStringList expected = old.isEmpty() && error ? QStringList{} : QStringList{u"invoice.htm"_s};
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expected);
}

// A target that is no regular file is written where it is, never replaced.
void TestPlatform::writeTextFileSpecialTargets_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    QTest::addRow("FIFO with a reader") << "fifo" << 0;
    // Opening a FIFO for writing normally waits for a reader. The call has to fail instead of
    // hanging.
    QTest::addRow("FIFO nobody reads") << "lonely fifo" << 75;
    QTest::addRow("device") << "null device" << 0;
    // The link itself must stay, and the file it points to gets the text.
    QTest::addRow("link to a regular file") << "link" << 0;
}

void TestPlatform::writeTextFileSpecialTargets()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    QTemporaryDir dir;
    QString path = dir.filePath(u"target"_s);
    std::unique_ptr<FifoReader> reader;
    // Matches both FIFO kinds; only the exact name below gets a reader, and it must be open before
    // the write starts. For the other kinds the pointer stays null and the check of what arrived
    // is left out.
    if (kind.contains("fifo"_L1)) {
        QVERIFY(makeFifo(path));
        if (kind == "fifo"_L1) {
            reader = std::make_unique<FifoReader>(path);
            QVERIFY(reader->isOpen());
        }
    } else if (kind == "link"_L1) {
        QVERIFY(writeBytes(dir.filePath(u"real.htm"_s), "old"));
        QVERIFY(QFile::link(dir.filePath(u"real.htm"_s), path));
    } else if (!makeNullDevice(path)) {
        // Reached only when making the device failed; when it works, the condition above is false
        // and the test goes on.
        QSKIP("no device node can be made here (needs root and CAP_MKNOD)");
    }
    struct stat before;
    // lstat() looks at the link and not at what it points to, so a link replaced by a file would
    // be noticed.
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &before), 0);

    QCOMPARE(errorOf([&] { platform::writeTextFile(path, u"invoice"_s, TextEncoding::Ascii); }), error);

    struct stat after;
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after), 0);
    // The mode holds the kind of file as well as its permissions. With the inode it shows that the
    // same object is still there and no new one took its name.
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    if (reader)
        QCOMPARE(reader->readAvailable(), QByteArray("invoice"));
    if (kind == "link"_L1)
        QCOMPARE(readBytes(dir.filePath(u"real.htm"_s)), QByteArray("invoice"));
}

// A reader that has gone away fails the write; it does not end the program.
void TestPlatform::standardOutputWithoutReader()
{
    int ends[2];
    // With its reading end closed right away, this pipe refuses every write, as when the program
    // reading the output has quit.
    QCOMPARE(::pipe(ends), 0);
    ::close(ends[0]);
    // Kept so that standard output can be put back, as QTest reports there too.
    const int savedOutput = ::dup(STDOUT_FILENO);
    ::dup2(ends[1], STDOUT_FILENO);
    ::close(ends[1]);
    // Writing to such a pipe raises SIGPIPE, which by default ends the process, so the call has to
    // turn that into an error. The result is only stored here; comparing has to wait until the
    // real output is back.
    const int error = errorOf([] { platform::writeStandardOutput(u"invoice"_s, TextEncoding::Ascii); });
    ::dup2(savedOutput, STDOUT_FILENO);
    ::close(savedOutput);
    QCOMPARE(error, 75);
}

void TestPlatform::createError_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("errDescription");
    // An empty prompt in a row means that no box may appear.
    QTest::addColumn<QString>("prompt");
    // The number alone decides: with 0 the description is ignored.
    QTest::addRow("no current error") << 0 << "File not found"
                                      << "";
    QTest::addRow("no current error, no description") << 0 << ""
                                                      << "";
    QTest::addRow("file not found") << 53 << "File not found"
                                    << "53: File not found";
    QTest::addRow("negative number") << -2147217865 << "No table"
                                     << "-2147217865: No table";
    // The colon and the blank stay even with nothing to follow them.
    QTest::addRow("empty description") << 13 << ""
                                       << "13: ";
    QTest::addRow("the current error is shown") << 6 << "Overflow"
                                                << "6: Overflow";
}

void TestPlatform::createError()
{
    QFETCH(int, current);
    QFETCH(QString, errDescription);
    QFETCH(QString, prompt);
    CurrentError err;
    if (current != 0)
        err.set(Error(current, errDescription));
    RecordingMessageBox box;
    platform::createError(err, box);
    if (prompt.isEmpty()) {
        // The box records what it is asked to show, so an empty list proves that no message was
        // raised.
        QVERIFY(box.messages.isEmpty());
    } else {
        QCOMPARE(box.messages.size(), 1);
        QCOMPARE(box.messages[0].prompt, prompt);
        QCOMPARE(box.messages[0].title, u"Error"_s);
        QCOMPARE(box.messages[0].style, 48);
    }
    // Showing the error does not clear it; the caller still finds it current.
    QCOMPARE(err.number(), current);
}

// A number of 0 is never current, so the box cannot show it; its prompt still reads "0: D".
void TestPlatform::errorPromptShowsZero()
{
    QCOMPARE(platform::errorPrompt(0, QStringLiteral("x")), QStringLiteral("0: x"));
}

void TestPlatform::runGuarded_data()
{
    QTest::addColumn<int>("thrown");
    QTest::addColumn<bool>("outOfMemory");
    QTest::addColumn<int>("seenByCheck");
    QTest::addColumn<QString>("description");
    QTest::addRow("normal path") << 0 << false << 0 << "";
    QTest::addRow("runtime error") << 53 << false << 53 << "File not found";
    // A number without a text of its own gets this general description.
    QTest::addRow("negative number") << -1 << false << -1 << "Application-defined or object-defined error";
    // An exception that is no runtime error of this library: std::bad_alloc has to arrive in the
    // check as number 7.
    QTest::addRow("out of memory") << 0 << true << 7 << "Out of memory";
}

void TestPlatform::runGuarded()
{
    QFETCH(int, thrown);
    QFETCH(bool, outOfMemory);
    QFETCH(int, seenByCheck);
    QFETCH(QString, description);
    CurrentError err;
    // A stale error from before the call. The normal row expects the check to see 0, so it has to
    // be cleared before the body runs or at the latest before the check.
    err.set(Error(99, u"left over"_s));
    bool afterFailure = false;
    // No row expects -99, so a check that was never called cannot pass unnoticed.
    int checked = -99;
    QString checkedDescription;
    platform::runGuarded(
        err,
        [&] {
            if (outOfMemory)
                throw std::bad_alloc();
            if (thrown != 0)
                throw runtimeError(thrown);
            afterFailure = true;
        },
        [&] {
            checked = err.number();
            checkedDescription = err.description();
        });
    QCOMPARE(checked, seenByCheck);
    QCOMPARE(checkedDescription, description);
    // The flag is set by the body's last statement: a throw must skip it, and without one the body
    // must run to its end.
    QCOMPARE(afterFailure, seenByCheck == 0);
    // The check still sees the error, but it is gone once runGuarded() returns.
    QCOMPARE(err.number(), 0);
    QVERIFY(err.description().isEmpty());
}

// A guarded command called by another leaves no failure for the caller.
void TestPlatform::runGuardedNested()
{
    CurrentError err;
    // Both start with a value that differs from the expected one, so a check that does not run
    // fails the test.
    int innerSaw = 0;
    int outerSaw = -1;
    platform::runGuarded(
        err,
        [&] {
            // Inner and outer call share one CurrentError. The inner call clears it when it is
            // done, so the outer body ends normally and its check sees 0.
            platform::runGuarded(
                err, [] { throw runtimeError(ErrorNumber::CancelSelected); },
                [&] { innerSaw = err.number(); });
        },
        [&] { outerSaw = err.number(); });
    QCOMPARE(innerSaw, 32755);
    QCOMPARE(outerSaw, 0);
}

void TestPlatform::nameFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("nameFilters");
    // A filter is a row of description and pattern pairs divided by bars. The pattern is added in
    // parentheses even when the description already ends with one.
    QTest::addRow("pattern in description")
        << "Vornel Database (*.mdb)|*.mdb" << QStringList{u"Vornel Database (*.mdb) (*.mdb)"_s};
    QTest::addRow("pattern added") << "Vornel Database|*.mdb" << QStringList{u"Vornel Database (*.mdb)"_s};
    // The bar at the end starts no further entry. "*.*" becomes "*", because taken literally it
    // would leave out names without a dot.
    QTest::addRow("trailing bar") << "HTML (*.htm)|*.htm|All Files|*.*|"
                                  << QStringList{u"HTML (*.htm) (*.htm)"_s, u"All Files (*)"_s};
    QTest::addRow("every file") << "All Files (*.*)|*.*" << QStringList{u"All Files (*.*) (*)"_s};
    // Patterns are divided by semicolons in the filter and by blanks in Qt's form.
    QTest::addRow("several patterns")
        << "Web pages|*.htm;*.html" << QStringList{u"Web pages (*.htm *.html)"_s};
    QTest::addRow("several patterns in description")
        << "Web pages (*.htm;*.html)|*.htm;*.html"
        << QStringList{u"Web pages (*.htm;*.html) (*.htm *.html)"_s};
    QTest::addRow("other parentheses kept") << "Pages (web)|*.htm" << QStringList{u"Pages (web) (*.htm)"_s};
    // A description whose pattern is missing is left out, and the pairs before it are kept.
    QTest::addRow("description without pattern") << "A|*.a|B" << QStringList{u"A (*.a)"_s};
    QTest::addRow("empty") << "" << QStringList{};
}

void TestPlatform::nameFilters()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, nameFilters);
    QCOMPARE(CommonDialog::qtNameFilters(filter), nameFilters);
}

void TestPlatform::dialogRequest()
{
    ScriptedDialog backend;
    CommonDialog cd(backend);
    cd.DialogTitle = u"Save Invoice"_s;
    cd.Filter = u"HTML (*.htm)|*.htm|"_s;
    cd.Flags = CommonDialog::OverwritePrompt;
    cd.InitDir = u"/tmp/invoices"_s;
    cd.FileName = u"previous.htm"_s;
    // The answer has to be set before the dialog is shown, since ShowSave() returns with it
    // already in place.
    backend.choose(u"/tmp/invoices/7.htm"_s);
    cd.ShowSave();
    QCOMPARE(backend.requests.size(), 1);
    // Used only up to the next dialog, as a further request may move the list's elements; the
    // later checks index the list afresh.
    const FileDialogRequest &r = backend.requests[0];
    QVERIFY(r.save);
    QCOMPARE(r.title, u"Save Invoice"_s);
    QCOMPARE(r.nameFilters, QStringList{u"HTML (*.htm) (*.htm)"_s});
    QCOMPARE(r.initialDirectory, u"/tmp/invoices"_s);
    QCOMPARE(r.fileName, u"previous.htm"_s);
    QVERIFY(r.confirmOverwrite);
    // The chosen path takes the place of the name that was proposed.
    QCOMPARE(cd.FileName, u"/tmp/invoices/7.htm"_s);

    // The same object is used again, so the flag has to be taken away for the second request to go
    // without the overwrite question.
    cd.Flags = 0;
    backend.choose(u"/db/jobs.mdb"_s);
    cd.ShowOpen();
    QVERIFY(!backend.requests[1].save);
    QVERIFY(!backend.requests[1].confirmOverwrite);
}

void TestPlatform::dialogKeepsFileName()
{
    ScriptedDialog backend;
    CommonDialog cd(backend);
    backend.choose(u"/db/first.mdb"_s);
    cd.ShowOpen();
    backend.choose(u"/db/second.mdb"_s);
    cd.ShowOpen();
    QCOMPARE(backend.requests[0].fileName, QString());
    // The first choice stays in FileName and is proposed by the next dialog, while the first
    // request had nothing to propose.
    QCOMPARE(backend.requests[1].fileName, u"/db/first.mdb"_s);
    QCOMPARE(cd.FileName, u"/db/second.mdb"_s);
}

void TestPlatform::dialogCancel_data()
{
    QTest::addColumn<bool>("cancelError");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("fileName");
    // With the switch on, cancelling raises 32755 and leaves FileName alone. With it off there is
    // no error, and the emptied FileName is the caller's only sign of the cancel.
    QTest::addRow("cancel error on") << true << 32755 << "/db/first.mdb";
    QTest::addRow("cancel error off") << false << 0 << "";
}

void TestPlatform::dialogCancel()
{
    QFETCH(bool, cancelError);
    QFETCH(int, error);
    QFETCH(QString, fileName);
    ScriptedDialog backend;
    CommonDialog cd(backend);
    cd.CancelError = cancelError;
    cd.FileName = u"/db/first.mdb"_s;
    backend.cancel();
    QCOMPARE(errorOf([&] { cd.ShowOpen(); }), error);
    QCOMPARE(cd.FileName, fileName);
    if (error != 0)
        QCOMPARE(runtimeErrorDescription(error), u"Cancel was selected."_s);
}

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
