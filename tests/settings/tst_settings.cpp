/*
 * Checks the settings code from outside, going through code validation, single settings, layered
 * ini files, CSV text and the customer list. The table-driven tests come in pairs: a slot ending
 * in _data fills rows, and the slot it is named after runs once per row. Tests that touch files
 * write them into one temporary directory that lives as long as the test object, so a file stays
 * there for later rows and tests unless it is overwritten. Refusals arrive as platform::Error and
 * are judged by number, by parts of the description, or both. Several tests also compare a copy
 * taken beforehand, to show that a refused input changes nothing.
 */
#include "platform/error.h"
#include "settings/codes.h"
#include "settings/csvtable.h"
#include "settings/customers.h"
#include "settings/invoicesettings.h"
#include "support/errorof.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using settings::Customer;
using settings::InvoiceSettings;
using settings::TaxKind;

namespace {

// Returns void because QVERIFY2 and QCOMPARE leave the function with a plain return when they
// fail. The QFile closes at the end of the scope, so the content is flushed before the caller lets
// the settings code read it.
void writeFile(const QString &path, const QByteArray &content)
{
    // Truncate matters for names used again, such as bad.ini, where a shorter row must not keep
    // the tail of a longer one.
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(content), content.size());
}

// The description of the platform::Error that `call` throws, empty if none.
template <typename Call> QString descriptionOf(Call &&call)
{
    // An exception of another type passes through and ends the test as an unexpected one, rather
    // than looking like "no error".
    try {
        call();
    } catch (const platform::Error &error) {
        return error.description();
    }
    // Callers look for a non-empty part in the result, so a call that throws nothing fails their
    // check as well.
    return {};
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here, taking the ones ending in _data as row tables instead of tests.
class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    // Runs before the other slots. If it fails, Qt Test does not run them, so they may rely on the
    // directory being there.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void codes_data();
    void codes();
    void applySetting_data();
    void applySetting();
    void layers();
    void noSettings();
    void fileChangedBetweenLoads();
    void badFile_data();
    void badFile();
    void notRegularFile();
    void valuesWithCommas();
    void saveAndLoadBack();

    void csv_data();
    void csv();
    void customers();
    void badCustomers_data();
    void badCustomers();
    void customersBounded();
    void customerLayers();

private:
    // Builds a name and creates nothing, so it also serves for files that are meant to be missing.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Deletes the directory with its content when the test object is destroyed.
    QTemporaryDir m_dir;
};

void tst_Settings::codes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("valid");

    QTest::addRow("IBAN DE") << u"iban"_s << u"DE89370400440532013000"_s << true;
    QTest::addRow("IBAN GB") << u"iban"_s << u"GB82WEST12345698765432"_s << true;
    // The lengths differ by country: this one has 15 characters, the German ones 22 and the
    // Maltese one below 31.
    QTest::addRow("IBAN NO, shortest") << u"iban"_s << u"NO9386011117947"_s << true;
    QTest::addRow("IBAN MT, with letters at the end")
        << u"iban"_s << u"MT84MALT011000012345MTLCAST001S"_s << true;
    // The last digit is raised by one, which leaves the length and form right, so the check digits
    // alone can give it away.
    QTest::addRow("IBAN one digit wrong") << u"iban"_s << u"DE89370400440532013001"_s << false;
    QTest::addRow("IBAN two digits swapped") << u"iban"_s << u"DE89370400440532031000"_s << false;
    // One less in the check digits lowers the remainder modulo 97 from the required 1 to 0.
    QTest::addRow("IBAN check digits wrong") << u"iban"_s << u"DE88370400440532013000"_s << false;
    QTest::addRow("IBAN unknown country") << u"iban"_s << u"XX89370400440532013000"_s << false;
    QTest::addRow("IBAN too short") << u"iban"_s << u"DE8937040044"_s << false;
    // This check wants capitals. applySetting takes "de89 3704 ..." nevertheless, because it
    // brings the value into this form itself.
    QTest::addRow("IBAN lower case") << u"iban"_s << u"de89370400440532013000"_s << false;
    QTest::addRow("country DE") << u"country"_s << u"DE"_s << true;
    QTest::addRow("country ZW, last") << u"country"_s << u"ZW"_s << true;
    QTest::addRow("country XK, not ISO") << u"country"_s << u"XK"_s << false;
    QTest::addRow("country EU") << u"country"_s << u"EU"_s << false;
    QTest::addRow("country three letters") << u"country"_s << u"DEU"_s << false;
    // A plain substring search in a list of codes separated by blanks would find "D " at the end
    // of a code such as AD.
    QTest::addRow("country across two codes") << u"country"_s << u"D "_s << false;
    QTest::addRow("currency EUR") << u"currency"_s << u"EUR"_s << true;
    QTest::addRow("currency CHF") << u"currency"_s << u"CHF"_s << true;
    QTest::addRow("currency XXX, no currency") << u"currency"_s << u"XXX"_s << false;
    QTest::addRow("currency EUX") << u"currency"_s << u"EUX"_s << false;
    // With the codes run together, EURAUD contains RAU. A match counts only where a code begins,
    // at a multiple of three.
    QTest::addRow("currency straddling two codes") << u"currency"_s << u"RAU"_s << false;
    QTest::addRow("BIC 8") << u"bic"_s << u"DEUTDEFF"_s << true;
    QTest::addRow("BIC 11") << u"bic"_s << u"DEUTDEFF500"_s << true;
    // Nine characters lie between the two valid lengths, 8 and 11.
    QTest::addRow("BIC 9") << u"bic"_s << u"DEUTDEFF5"_s << false;
    // The fifth and sixth characters are the country, here XX, which is refused in the country and
    // IBAN rows too.
    QTest::addRow("BIC unknown country") << u"bic"_s << u"DEUTXXFF"_s << false;
    QTest::addRow("BIC digit in bank code") << u"bic"_s << u"DEU1DEFF"_s << false;
}

void tst_Settings::codes()
{
    QFETCH(QString, kind);
    QFETCH(QString, code);
    QFETCH(bool, valid);
    // A kind not named in a branch ends up in isBic, so a new kind of row needs its own branch
    // before the last else.
    if (kind == u"iban")
        QCOMPARE(settings::hasValidIbanCheckDigits(code), valid);
    else if (kind == u"country")
        QCOMPARE(settings::isCountryCode(code), valid);
    else if (kind == u"currency")
        QCOMPARE(settings::isCurrencyCode(code), valid);
    else
        QCOMPARE(settings::isBic(code), valid);
}

void tst_Settings::applySetting_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored"); // what settingText gives back; ignored on error
    QTest::addColumn<QString>("error");  // a part of the reason, empty when accepted

    QTest::addRow("rate") << u"Invoice/TaxRate"_s << u"19"_s << u"19"_s << u""_s;
    // A comma works as the decimal sign, and the stored text has a point and no trailing zeros:
    // "7,50" becomes "7.5".
    QTest::addRow("rate with a comma") << u"Invoice/TaxRate"_s << u"7,50"_s << u"7.5"_s << u""_s;
    QTest::addRow("rate with a percent sign") << u"Invoice/TaxRate"_s << u" 19 %"_s << u"19"_s << u""_s;
    QTest::addRow("rate 0") << u"Invoice/TaxRate"_s << u"0.0"_s << u"0"_s << u""_s;
    // Zeros are dropped after the decimal sign only: "100.00" becomes "100", not "1". The upper
    // limit itself is allowed, and 100.01 below is the first step beyond it.
    QTest::addRow("rate 100") << u"Invoice/TaxRate"_s << u"100.00"_s << u"100"_s << u""_s;
    QTest::addRow("rate leading zeros") << u"Invoice/TaxRate"_s << u"007.7"_s << u"7.7"_s << u""_s;
    QTest::addRow("rate -1") << u"Invoice/TaxRate"_s << u"-1"_s << u""_s << u"percentage from 0 to 100"_s;
    QTest::addRow("rate 1e9") << u"Invoice/TaxRate"_s << u"1e9"_s << u""_s << u"percentage from 0 to 100"_s;
    QTest::addRow("rate 1000000000") << u"Invoice/TaxRate"_s << u"1000000000"_s << u""_s
                                     << u"percentage from 0 to 100"_s;
    QTest::addRow("rate 100.01") << u"Invoice/TaxRate"_s << u"100.01"_s << u""_s
                                 << u"percentage from 0 to 100"_s;
    QTest::addRow("rate abc") << u"Invoice/TaxRate"_s << u"abc"_s << u""_s << u"percentage from 0 to 100"_s;
    QTest::addRow("rate 1.2.3") << u"Invoice/TaxRate"_s << u"1.2.3"_s << u""_s
                                << u"percentage from 0 to 100"_s;
    QTest::addRow("due days") << u"Payment/DueDays"_s << u"30"_s << u"30"_s << u""_s;
    QTest::addRow("due days 0") << u"Payment/DueDays"_s << u"0"_s << u"0"_s << u""_s;
    QTest::addRow("due days 3650") << u"Payment/DueDays"_s << u"3650"_s << u"3650"_s << u""_s;
    // Both ends of the range are included: 0 and 3650 pass above, 3651 and -1 do not.
    QTest::addRow("due days 3651") << u"Payment/DueDays"_s << u"3651"_s << u""_s << u"0 to 3650"_s;
    QTest::addRow("due days -1") << u"Payment/DueDays"_s << u"-1"_s << u""_s << u"0 to 3650"_s;
    QTest::addRow("due days 1.5") << u"Payment/DueDays"_s << u"1.5"_s << u""_s << u"0 to 3650"_s;
    // The word is matched without regard to letter case and given back in small letters.
    QTest::addRow("tax kind") << u"Invoice/TaxKind"_s << u"Reverse-Charge"_s << u"reverse-charge"_s << u""_s;
    QTest::addRow("tax kind not-subject")
        << u"Invoice/TaxKind"_s << u"not-subject"_s << u"not-subject"_s << u""_s;
    // The expected part is the start of the list of allowed words in the message, so a change in
    // the order of that list shows up here.
    QTest::addRow("tax kind unknown")
        << u"Invoice/TaxKind"_s << u"reduced"_s << u""_s << u"not one of standard"_s;
    QTest::addRow("numbers") << u"Invoice/Numbers"_s << u"Comma"_s << u"comma"_s << u""_s;
    QTest::addRow("numbers unknown") << u"Invoice/Numbers"_s << u"dot"_s << u""_s << u"not one of locale"_s;
    QTest::addRow("country in small letters") << u"Seller/Country"_s << u"de"_s << u"DE"_s << u""_s;
    QTest::addRow("country unknown") << u"Seller/Country"_s << u"XX"_s << u""_s << u"ISO 3166-1"_s;
    QTest::addRow("currency") << u"Invoice/Currency"_s << u"eur"_s << u"EUR"_s << u""_s;
    QTest::addRow("currency unknown") << u"Invoice/Currency"_s << u"EURO"_s << u""_s << u"ISO 4217"_s;
    // Blanks are removed and letters raised before the check, so the stored IBAN is the compact
    // form.
    QTest::addRow("IBAN in groups") << u"Payment/IBAN"_s << u"de89 3704 0044 0532 0130 00"_s
                                    << u"DE89370400440532013000"_s << u""_s;
    QTest::addRow("IBAN wrong check digits") << u"Payment/IBAN"_s << u"DE89 3704 0044 0532 0130 01"_s << u""_s
                                             << u"the check digits do not match"_s;
    // A wrong form and wrong check digits are told apart: these eight characters are "not an
    // IBAN", while the row above has the right form and fails on its digits.
    QTest::addRow("IBAN too short") << u"Payment/IBAN"_s << u"DE89 3704"_s << u""_s << u"not an IBAN"_s;
    QTest::addRow("BIC") << u"Payment/BIC"_s << u"deutdeff"_s << u"DEUTDEFF"_s << u""_s;
    QTest::addRow("BIC bad") << u"Payment/BIC"_s << u"DEUT"_s << u""_s << u"not a BIC"_s;
    QTest::addRow("text trimmed") << u"Payment/Terms"_s << u"  Net 30 days "_s << u"Net 30 days"_s << u""_s;
    QTest::addRow("key in other letter case") << u"invoice/taxrate"_s << u"5"_s << u"5"_s << u""_s;
    // A misspelt key is an error instead of being ignored, so a typing mistake cannot silently
    // leave a setting unset.
    QTest::addRow("unknown key") << u"Invoice/TaxRat"_s << u"5"_s << u""_s << u"Unknown setting"_s;
    QTest::addRow("key without group") << u"TaxRate"_s << u"5"_s << u""_s << u"Unknown setting"_s;
}

void tst_Settings::applySetting()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, stored);
    QFETCH(QString, error);

    InvoiceSettings s;
    // Gives the object a value of its own, so that the comparison after a refusal would also
    // notice a reset to defaults.
    s.terms = u"before"_s;
    const InvoiceSettings before = s;
    const QString origin = u"--an-option"_s;
    // Number 0 stands for "nothing thrown". An accepted row must keep it, and a refused row must
    // replace it.
    platform::Error failure(0, {});
    try {
        settings::applySetting(s, key, value, origin);
    } catch (const platform::Error &e) {
        failure = e;
    }
    if (error.isEmpty()) {
        QCOMPARE(failure.number(), 0);
        QCOMPARE(settings::settingText(s, key), stored);
        // An empty value unsets what was set.
        settings::applySetting(s, key, u"  "_s, origin);
        QCOMPARE(settings::settingText(s, key), QString());
    } else {
        QCOMPARE(failure.number(), platform::ErrorNumber::InvalidPropertyValue);
        QVERIFY2(failure.description().contains(error), qPrintable(failure.description()));
        QVERIFY2(failure.description().contains(origin), qPrintable(failure.description()));
        // Looks for the last part of the key only, since the message need not write group and key
        // with a slash. For "TaxRate", which has no slash, section() returns the whole key.
        QVERIFY2(failure.description().contains(key.section(u'/', -1), Qt::CaseInsensitive),
                 qPrintable(failure.description()));
        QCOMPARE(s, before);
    }
}

// Later files win over earlier ones, key by key, and a missing file in the list is passed over.
// Groups and keys match in any letter case, and a foreign group such as JobFilesFolders does no
// harm.
void tst_Settings::layers()
{
    writeFile(path(u"program.ini"_s),
              "[Invoice]\nTaxRate=19\nCurrency=EUR\nTaxKind=standard\n"
              "[Payment]\nTerms=Net 30\nDueDays=30\nIBAN=DE89 3704 0044 0532 0130 00\n"
              "[Seller]\nVatId=DE123456789\n");
    // The user's file is the program's own settings file, which holds more.
    writeFile(path(u"user.conf"_s), "[JobFilesFolders]\n%2Fhome%2Fjobs.mdb=/home/jobs\n"
                                    "[invoice]\ntaxrate=7\n"
                                    "[Payment]\nTerms=\nBIC=DEUTDEFF\n");
    InvoiceSettings s =
        settings::loadInvoiceSettings({path(u"program.ini"_s), path(u"missing.ini"_s), path(u"user.conf"_s)});
    // Has to follow the load: options go through applySetting onto the merged result, which is
    // what puts them above the files.
    settings::applySetting(s, u"Payment/DueDays", u"14"_s, u"--due-days"_s);

    InvoiceSettings expected;
    expected.taxRate = u"7"_s;    // the user's over the program folder's
    expected.currency = u"EUR"_s; // the program folder's alone
    expected.taxKind = TaxKind::Standard;
    expected.terms = QString(); // present and empty: cleared
    expected.dueDays = 14;      // the option over both
    expected.iban = u"DE89370400440532013000"_s;
    expected.bic = u"DEUTDEFF"_s; // the user's alone
    expected.sellerVatId = u"DE123456789"_s;
    QCOMPARE(s, expected);
}

void tst_Settings::fileChangedBetweenLoads()
{
    // The window loads the settings again after the user edits the file: a
    // change of the same size within the same moment must still be seen.
    const QString file = path(u"changed.ini"_s);
    writeFile(file, "[Invoice]\nTaxRate=19\n");
    QCOMPARE(settings::loadInvoiceSettings({file}).taxRate, u"19"_s);
    // Both contents are 21 bytes long. A reader that kept parsed files by size and time stamp
    // could answer 19 again.
    writeFile(file, "[Invoice]\nTaxRate=16\n");
    QCOMPARE(settings::loadInvoiceSettings({file}).taxRate, u"16"_s);
}

// Three ways to end up with nothing set: no file, a file with foreign groups only, and a known key
// with an empty value.
void tst_Settings::noSettings()
{
    QVERIFY(settings::isUnset(settings::loadInvoiceSettings({path(u"none.ini"_s)})));
    writeFile(path(u"empty.ini"_s), "; nothing here\n[Other]\nKey=1\n");
    QVERIFY(settings::isUnset(settings::loadInvoiceSettings({path(u"empty.ini"_s)})));
    writeFile(path(u"blank.ini"_s), "[Invoice]\nTaxRate=\n");
    QVERIFY(settings::isUnset(settings::loadInvoiceSettings({path(u"blank.ini"_s)})));
}

void tst_Settings::badFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("error");
    // May contain %1, which badFile replaces with the path of the file.
    QTest::addColumn<QString>("named");

    QTest::addRow("IBAN check digits")
        << QByteArray("[Payment]\nIBAN=DE89370400440532013001\n") << 380 << u"[Payment] IBAN"_s;
    QTest::addRow("currency") << QByteArray("[Invoice]\nCurrency=EUD\n") << 380 << u"[Invoice] Currency"_s;
    QTest::addRow("country") << QByteArray("[Seller]\nCountry=Germany\n") << 380 << u"[Seller] Country"_s;
    QTest::addRow("rate -1") << QByteArray("[Invoice]\nTaxRate=-1\n") << 380 << u"[Invoice] TaxRate"_s;
    QTest::addRow("rate 1e9") << QByteArray("[Invoice]\nTaxRate=1e9\n") << 380 << u"[Invoice] TaxRate"_s;
    QTest::addRow("rate abc") << QByteArray("[Invoice]\nTaxRate=abc\n") << 380 << u"[Invoice] TaxRate"_s;
    QTest::addRow("unknown key") << QByteArray("[Payment]\nIBNA=DE89370400440532013000\n") << 380
                                 << u"IBNA"_s;
    // No group header comes before the key, and the message is expected to name the group where it
    // belongs.
    QTest::addRow("a key outside its group")
        << QByteArray("Currency=EUR\n") << 380
        << u"Currency in %1 stands outside a group; it belongs in [Invoice]"_s;
    // The value alone fills 1 MiB, so the text around it takes the file over the limit.
    QTest::addRow("too big") << QByteArray("[Payment]\nTerms=") + QByteArray(1024 * 1024, 'x') + "\n"
                             << 380 << u"1 MiB"_s;
}

void tst_Settings::badFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, error);
    QFETCH(QString, named);

    const QString file = path(u"bad.ini"_s);
    // The valid VatId comes after the bad entry in every row. A reader that applied entries as it
    // met them, and carried on after an error, would leave it in s.
    writeFile(file, content + "\n[Seller]\nVatId=DE123456789\n");
    InvoiceSettings s;
    // A currency set beforehand must survive the failed call, so clearing s on error would be
    // noticed too.
    s.currency = u"USD"_s;
    const InvoiceSettings before = s;
    platform::Error failure(0, {});
    try {
        settings::applySettingsFile(s, file);
    } catch (const platform::Error &e) {
        failure = e;
    }
    QCOMPARE(failure.number(), error);
    QVERIFY2(failure.description().contains(file), qPrintable(failure.description()));
    // arg() returns a text without %1 unchanged, so the same line serves the rows that have no
    // placeholder.
    QVERIFY2(failure.description().contains(named.arg(file)), qPrintable(failure.description()));
    QCOMPARE(s, before); // the good key beside the bad one is not applied either
}

// Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody does
// here. The kind of file has to be checked before the open, or this test hangs.
void tst_Settings::notRegularFile()
{
    const QString fifo = path(u"fifo.ini"_s);
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    InvoiceSettings s;
    QCOMPARE(errorOf([&] { settings::applySettingsFile(s, fifo); }),
             platform::ErrorNumber::PathFileAccessError);
    QVERIFY(descriptionOf([&] { settings::applySettingsFile(s, fifo); }).contains(fifo));
    QCOMPARE(errorOf([&] { settings::loadCustomers(fifo); }), platform::ErrorNumber::PathFileAccessError);
    // A directory is refused with the same number as the FIFO.
    QCOMPARE(errorOf([&] { settings::applySettingsFile(s, m_dir.path()); }),
             platform::ErrorNumber::PathFileAccessError);
}

// Ini readers such as QSettings split an unquoted value at its commas into a list. Here the text
// must come back as one string, and the two blanks inside the quoted value must stay.
void tst_Settings::valuesWithCommas()
{
    writeFile(path(u"commas.ini"_s), "[Payment]\nTerms=Net 30, 2% discount within 10 days\n"
                                     "Bank=\"Bank, Main St,  Leeds\"\n");
    const InvoiceSettings s = settings::loadInvoiceSettings({path(u"commas.ini"_s)});
    QCOMPARE(s.terms, u"Net 30, 2% discount within 10 days"_s);
    QCOMPARE(s.bank, u"Bank, Main St,  Leeds"_s); // quoted: exactly as written
}

void tst_Settings::saveAndLoadBack()
{
    const QString file = path(u"saved.conf"_s);
    // The file starts with a foreign group, which saving must keep, and with a TaxNote that s does
    // not have, which saving must remove.
    writeFile(file, "[JobFilesFolders]\nkept=/home/jobs\n[Invoice]\nTaxNote=old\n");
    InvoiceSettings s;
    s.sellerContact = u"Jane Doe, accounts"_s;
    // Quotes and a semicolon have a meaning of their own in ini files, so this value comes back
    // whole only if saving quotes or escapes it.
    s.terms = u"Zahlbar in 14 Tagen \"netto\"; danke"_s;
    s.iban = u"DE89370400440532013000"_s;
    s.dueDays = 14;
    s.taxRate = u"7.5"_s;
    s.taxKind = TaxKind::ReverseCharge;
    s.numbers = platform::NumberConvention::Comma;
    s.currency = u"EUR"_s;
    settings::saveInvoiceSettings(s, file);
    QCOMPARE(settings::loadInvoiceSettings({file}), s); // TaxNote removed, being unset
    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("kept=/home/jobs"));

    // A folder that is a file: nothing can be written there.
    const QString unwritable = file + u"/invoice.ini"_s;
    const QString description = descriptionOf([&] { settings::saveInvoiceSettings(s, unwritable); });
    QVERIFY2(description.contains(unwritable), qPrintable(description));
    // The path runs through saved.conf, a regular file, and this is reported as a missing path
    // rather than as an access error.
    QCOMPARE(errorOf([&] { settings::saveInvoiceSettings(s, unwritable); }),
             platform::ErrorNumber::PathNotFound);
}

void tst_Settings::csv_data()
{
    QTest::addColumn<QString>("text");
    // The line on which each record starts, counted from 1. Messages about customers rely on these
    // numbers.
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QList<QStringList>>("records");
    QTest::addColumn<int>("errorLine"); // 0: none

    QTest::addRow("CR LF") << u"a,b\r\nc,d\r\n"_s << QList<int>{1, 2}
                           << QList<QStringList>{{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}} << 0;
    QTest::addRow("LF, no end at the end")
        << u"a,b\nc,d"_s << QList<int>{1, 2} << QList<QStringList>{{u"a"_s, u"b"_s}, {u"c"_s, u"d"_s}} << 0;
    // A comma at the end of a line opens one more, empty field, so ",x," has three. The records
    // may differ in length, because comparing rows with the header is left to loadCustomers.
    QTest::addRow("empty fields") << u",\n,x,\n"_s << QList<int>{1, 2}
                                  << QList<QStringList>{{u""_s, u""_s}, {u""_s, u"x"_s, u""_s}} << 0;
    QTest::addRow("quoted comma and doubled quotes")
        << u"\"Smith, J\",\"say \"\"hi\"\"\",\"\"\n"_s << QList<int>{1}
        << QList<QStringList>{{u"Smith, J"_s, u"say \"hi\""_s, u""_s}} << 0;
    QTest::addRow("line breaks in a field")
        << u"\"one\r\ntwo\nthree\",x\r\nnext,y\r\n"_s << QList<int>{1, 4}
        << QList<QStringList>{{u"one\r\ntwo\nthree"_s, u"x"_s}, {u"next"_s, u"y"_s}} << 0;
    QTest::addRow("blank lines skipped")
        << u"a\r\n\r\n\nb\r\n"_s << QList<int>{1, 4} << QList<QStringList>{{u"a"_s}, {u"b"_s}} << 0;
    QTest::addRow("quote inside an unquoted field")
        << u"O\"Brien,x\n"_s << QList<int>{1} << QList<QStringList>{{u"O\"Brien"_s, u"x"_s}} << 0;
    QTest::addRow("quote left open") << u"a\n\"b,\nc\n"_s << QList<int>{} << QList<QStringList>{} << 2;
    QTest::addRow("text after a closing quote")
        << u"a\n\"x\ny\"z,w\n"_s << QList<int>{} << QList<QStringList>{} << 3;
}

void tst_Settings::csv()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, lines);
    QFETCH(QList<QStringList>, records);
    QFETCH(int, errorLine);

    // Rows with an error leave their lists empty, so they must return before the comparison below.
    if (errorLine > 0) {
        const QString description = descriptionOf([&] { settings::parseCsv(text, u"f.csv"_s); });
        QVERIFY2(description.startsWith(u"f.csv, line %1:"_s.arg(errorLine)), qPrintable(description));
        return;
    }
    const QList<settings::CsvRecord> parsed = settings::parseCsv(text, u"f.csv"_s);
    QList<int> parsedLines;
    QList<QStringList> parsedRecords;
    for (const settings::CsvRecord &r : parsed) {
        parsedLines.append(r.line);
        parsedRecords.append(r.fields);
    }
    QCOMPARE(parsedLines, lines);
    QCOMPARE(parsedRecords, records);
    // Written back and read again, the records are the same.
    QString written;
    for (const QStringList &fields : records)
        written += settings::csvLine(fields);
    QList<QStringList> reread;
    for (const settings::CsvRecord &r : settings::parseCsv(written, u"f.csv"_s))
        reread.append(r.fields);
    QCOMPARE(reread, records);
}

void tst_Settings::customers()
{
    // As a spreadsheet saves it: a byte-order mark, columns in its own order,
    // one it does not know, a quoted name with a comma, a blank row.
    const QString file = path(u"customers.csv"_s);
    // The byte-order mark is a literal of its own because a hex escape runs on through following
    // hex digits and would swallow the E of Email.
    writeFile(file, "\xEF\xBB\xBF"
                    "Email,NAME,Notes,taxkind,Country,VatId\r\n"
                    "ap@harper.example,  Harper & Sons  ,\"call first, \"\"Tom\"\"\",,gb,GB123456789\r\n"
                    ",,,,,\r\n"
                    "buch@mueller.example,\"M\xC3\xBCller, GmbH\",,reverse-charge,DE,DE811907980\r\n");
    const QList<Customer> customers = settings::loadCustomers(file);
    // The row of commas counts as blank and is skipped. A row with an empty Name beside other
    // values is an error, as badCustomers shows.
    QCOMPARE(customers.size(), 2);
    Customer harper;
    harper.name = u"Harper & Sons"_s;
    harper.country = u"GB"_s;
    harper.vatId = u"GB123456789"_s;
    harper.email = u"ap@harper.example"_s;
    // The name is trimmed, "gb" becomes "GB", the empty taxkind stays unset and the unknown Notes
    // column leaves no trace.
    QCOMPARE(customers[0], harper);

    QCOMPARE(settings::findCustomer(customers, u"  HARPER & sons "), harper);
    const std::optional<Customer> mueller = settings::findCustomer(customers, u"müller, gmbh");
    QVERIFY(mueller);
    QCOMPARE(mueller->taxKind, TaxKind::ReverseCharge);
    QCOMPARE(mueller->buyerReference, QString()); // no such column
    // The lookup ignores letter case and outer blanks but wants the whole name, so a beginning
    // does not match.
    QVERIFY(!settings::findCustomer(customers, u"Harper"));

    // Having no customers file is a normal state and gives an empty list, not an error.
    QVERIFY(settings::loadCustomers(path(u"no-such.csv"_s)).isEmpty());
    // The customers file is expected under the fixed name customers.csv in the folder of the given
    // settings file, which is why this test writes that name.
    QCOMPARE(settings::customersFileBeside(path(u"invoice.ini"_s)), file);
}

void tst_Settings::badCustomers_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason"); // a part of the description after the file's name

    QTest::addRow("more fields than the header") << QByteArray("Name,Country\r\nA,DE\r\nB,DE,x\r\n")
                                                 << u", line 3: 3 fields where the header row has 2"_s;
    QTest::addRow("fewer fields") << QByteArray("Name,Country\nA\n") << u", line 2: 1 fields"_s;
    QTest::addRow("bad country, after a field with a line break")
        << QByteArray("Name,Country\n\"A\nB\",DE\nC,Deutschland\n") << u", line 4: Country \"Deutschland\""_s;
    QTest::addRow("bad tax kind") << QByteArray("Name,TaxKind\nA,reduced\n")
                                  << u", line 2: TaxKind \"reduced\""_s;
    QTest::addRow("empty name") << QByteArray("Name,Country\n  ,DE\n") << u", line 2: the Name is empty"_s;
    // Names are compared trimmed and without letter case, as in findCustomer, so " harper" repeats
    // "Harper". Otherwise a lookup could match two rows.
    QTest::addRow("name twice") << QByteArray("Name\nHarper\nOther\n harper\n")
                                << u", line 4: the Name \"harper\" is on line 2 already"_s;
    QTest::addRow("no Name column") << QByteArray("Customer,Country\nA,DE\n")
                                    << u", line 1: the header row names no column Name"_s;
    QTest::addRow("column twice") << QByteArray("Name,Country,country\nA,DE,DE\n")
                                  << u", line 1: the column Country is named twice"_s;
    QTest::addRow("quote left open") << QByteArray("Name\n\"A\n")
                                     << u", line 2: a quoted field is not closed"_s;
    // The single byte FC cannot occur in UTF-8. The file is refused as a whole, so the message
    // gives no line.
    QTest::addRow("Windows-1252") << QByteArray("Name\nM\xfcller\n") << u" (not UTF-8 text)"_s;
}

void tst_Settings::badCustomers()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString file = path(u"bad.csv"_s);
    writeFile(file, content);
    platform::Error failure(0, {});
    try {
        settings::loadCustomers(file);
    } catch (const platform::Error &e) {
        failure = e;
    }
    QCOMPARE(failure.number(), platform::ErrorNumber::InvalidPropertyValue);
    // Joining the path and the reason checks that the position comes directly after the file name
    // in the message.
    QVERIFY2(failure.description().contains(file + reason), qPrintable(failure.description()));
}

void tst_Settings::customersBounded()
{
    // A sparse file: 16 MiB and one byte of nothing, refused before it is read.
    const QString file = path(u"huge.csv"_s);
    writeFile(file, "Name\n");
    QVERIFY(QFile::resize(file, 16 * 1024 * 1024 + 1));
    QVERIFY(descriptionOf([&] { settings::loadCustomers(file); }).contains(u"larger than 16 MiB"));
    // Exactly 16 MiB is read.
    QByteArray full("Name\r\nHarper\r\n");
    // Pads the 14 bytes of text to exactly 16 MiB with line feeds. These are blank lines, which
    // are skipped, so one customer remains.
    full += QByteArray(16 * 1024 * 1024 - full.size(), '\n');
    writeFile(file, full);
    QCOMPARE(settings::loadCustomers(file).size(), 1);
}

void tst_Settings::customerLayers()
{
    Customer harper;
    harper.name = u"Harper"_s;
    harper.country = u"GB"_s;
    Customer mueller;
    mueller.name = u"Müller, GmbH"_s;
    mueller.email = u"a \"b\"@x"_s;
    mueller.taxKind = TaxKind::ReverseCharge;
    Customer newHarper = harper;
    // Differs from the first list's name in letter case only, so it must replace that row and not
    // add a second one.
    newHarper.name = u"HARPER"_s;
    newHarper.vatId = u"GB1"_s;
    Customer other;
    other.name = u"Other"_s;

    const QList<Customer> layered = settings::layeredCustomers({harper, mueller}, {newHarper, other});
    // A replaced customer keeps its place and takes the new spelling, and a new one goes to the
    // end. The extra parentheses keep the macro from splitting its arguments at the commas in the
    // braces.
    QCOMPARE(layered, (QList<Customer>{newHarper, mueller, other}));

    // Written as a file and read back, the rows are the same.
    const QString file = path(u"written.csv"_s);
    // The comma in one name and the quotes in the address come back unchanged only if the writer
    // quotes them the way the reader expects.
    writeFile(file, settings::customersFileText(layered));
    QCOMPARE(settings::loadCustomers(file), layered);
}

// Runs with a QCoreApplication, so no display is needed. The moc file comes after the class
// because its code needs the full definition.
QTEST_GUILESS_MAIN(tst_Settings)
#include "tst_settings.moc"
