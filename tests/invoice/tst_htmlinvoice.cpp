/*
 * Checks how invoice data and an HTML template become a saved invoice, from the replacement of
 * placeholders to the bytes on disk. A test writes a template into one temporary folder, turns a
 * set of displayed texts into invoice data, and either fills the template directly or runs the
 * whole save with a scripted dialog that answers in place of a user. The results are then compared
 * as text, as raw bytes, as error numbers, or as the requests the dialog recorded. Tests share the
 * two folders, so the template and the saved files are removed after each test row. Failure cases
 * also check what must not have happened: no dialog asked, no file created, no earlier file
 * changed.
 */
#include "invoice/htmlinvoice.h"
#include "invoice/invoicefacts.h"

#include "platform/error.h"
#include "support/scripteddialog.h"
#include "support/specialfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

using platform::ErrorNumber::CancelSelected;
using platform::ErrorNumber::FileNotFound;
using platform::ErrorNumber::Overflow;
using platform::ErrorNumber::PathFileAccessError;
using platform::ErrorNumber::PathNotFound;
using platform::ErrorNumber::PermissionDenied;

namespace {

// What the window shows, field by field, in the order of the form's boxes.
struct Shown
{
    QString number;
    // Five entries by position: dataOf reads them by index into the address, and the tests
    // overwrite single entries such as soldTo[0], which needs the list to have its full length
    // from the start.
    QStringList soldTo = {{}, {}, {}, {}, {}}; // line 1, line 2, line 3 left and right, phone
    QStringList soldBy = {{}, {}, {}, {}, {}};
    // One list per grid row: service, time, price, total. A row may be shorter; dataOf reads the
    // absent cells as empty.
    QList<QStringList> rows;
    QString totalHours;
    QString grandTotal;
};

} // namespace

// Lets Shown be a column type in the test tables. The macro specialises a Qt template and so must
// stand at global scope, which is why the unnamed namespace is closed before it and opened again
// after it.
Q_DECLARE_METATYPE(Shown)

namespace {

// Builds the invoice data the code under test takes from the texts of a Shown. The decimal lines
// and the facts stay empty here; tests that need them set them on the result.
invoice::InvoiceData dataOf(const Shown &shown)
{
    const auto address = [](const QStringList &texts) {
        // value() gives an empty string for an index past the end, where at() or [] would stop on
        // an assertion.
        return platform::Address{texts.value(0), texts.value(1), texts.value(2), texts.value(3),
                                 texts.value(4)};
    };
    // The initialisers go by position, and the grand total comes before the total hours, the
    // reverse of their order in Shown. Both are strings, so swapping them would still compile and
    // only show up as wrong text.
    invoice::InvoiceData data{shown.number,
                              address(shown.soldTo),
                              address(shown.soldBy),
                              {},
                              shown.grandTotal,
                              shown.totalHours,
                              QDate(2026, 12, 16),
                              {},
                              {}};
    // A row holding only a service, as in the case without sub-items, still becomes a full row
    // with three empty cells.
    for (const QStringList &row : shown.rows)
        data.rows.append({row.value(0), row.value(1), row.value(2), row.value(3)});
    return data;
}

Shown workedInvoice()
{
    Shown shown;
    shown.number = QStringLiteral("7");
    shown.soldTo = {QStringLiteral("Ada Client"), QStringLiteral("1 Mill Lane"), QStringLiteral("Leeds"),
                    QStringLiteral("LS1 1AA"), QStringLiteral("0113 000")};
    shown.soldBy = {QStringLiteral("Vornel Works"), QStringLiteral("2 Quay St"), QStringLiteral("York"),
                    QStringLiteral("YO1 2BB"), QStringLiteral("01904 111")};
    shown.rows = {
        {QStringLiteral("Design"), QStringLiteral("3.5"), QStringLiteral("$40"), QStringLiteral("$140.00")},
        {QStringLiteral("Travel"), QStringLiteral("1"), QStringLiteral("$0.5"), QStringLiteral("$0.50")}};
    // Both totals carry their caption, as the window shows them; the filled invoice is expected to
    // hold only the part after it.
    shown.totalHours = QStringLiteral("Total Hours: 4.5");
    shown.grandTotal = QStringLiteral("Grand Total: $140.50");
    return shown;
}

// A grid of `count` rows, for the 16-bit limits.
QList<platform::ReportRow> gridOf(int count)
{
    QList<platform::ReportRow> rows;
    rows.reserve(count);
    // Services are numbered from S0, while time, price and total are the same in each row, so a
    // test can count rows by counting one repeated cell.
    for (int index = 0; index < count; ++index)
        rows.append({QStringLiteral("S%1").arg(index), QStringLiteral("1"), QStringLiteral("$1"),
                     QStringLiteral("$1.00")});
    return rows;
}

// Returns a marker text when the file can't be opened, so a missing file fails a comparison
// visibly instead of looking like an empty one.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

// Text as UTF-16 with its byte-order mark, as Notepad saves "Unicode".
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
    // Goes by UTF-16 code unit, not by character: U+1F600 is the pair D83D DE00 and becomes D8 3D
    // DE 00 in big-endian order. Bytes are appended one at a time because the high byte is often
    // zero, which would end a C string.
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xff);
        bytes.append(bigEndian ? high : low);
        bytes.append(bigEndian ? low : high);
    }
    return bytes;
}

// Opening with WriteOnly truncates, so an existing file is replaced whole. True means the file
// opened and all bytes were accepted; the QFile closes on return, before the caller goes on to
// read the file.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Qt Test calls a slot named X_data first and then runs X once per row it added. The template
// lives in one folder and the invoices go to another, so a listing of the output folder shows only
// what a save left there.
class TestHtmlInvoice : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programDir;
    QTemporaryDir m_outputDir;

    // The code under test gets only the folder, so this file name has to be the one it looks for
    // there.
    QString templatePath() const { return m_programDir.filePath(QStringLiteral("invoice.htm")); }
    // Only joins the paths; the name may hold a subfolder that doesn't exist, which the missing
    // folder case relies on.
    QString outputPath(const QString &name) const { return m_outputDir.filePath(name); }

    // Returns void because QVERIFY leaves the function with a plain return on failure.
    void setTemplate(const QByteArray &bytes) { QVERIFY(writeBytes(templatePath(), bytes)); }

    // Runs the command as the window does: with its dialog's cancel setting on.
    // Returns the error number, 0 on success.
    int generate(const invoice::InvoiceData &form, ScriptedDialog &dialog)
    {
        // A new dialog object for each call, so no file name from an earlier save steers the
        // proposed folder. Tests about that memory build their own object.
        platform::CommonDialog cdSaveInvoice(dialog);
        // With this set, a cancelled dialog arrives as an error with the number CancelSelected.
        cdSaveInvoice.CancelError = true;
        try {
            invoice::generateHTMLInvoice(form, cdSaveInvoice, m_programDir.path(), m_programDir.path());
        } catch (const platform::Error &e) {
            // Only platform errors become a number; another exception would pass through and fail
            // the test run.
            return e.number();
        }
        return 0;
    }

private slots:
    void initTestCase()
    {
        // The invoice's date follows the user's locale; fix one so it can be compared.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The folders are created with the test object, so this is the first chance to notice a
        // failure. When initTestCase fails, Qt Test skips the test functions.
        QVERIFY(m_programDir.isValid());
        QVERIFY(m_outputDir.isValid());
    }

    // Runs after each test function and after each row of a table, so a row can't see the template
    // or the invoices of the one before.
    void cleanup()
    {
        // The result is ignored because some rows have no template. A FIFO put in the template's
        // place is removed the same way.
        QFile::remove(templatePath());
        QDir output(m_outputDir.path());
        for (const QString &name : output.entryList(QDir::Files)) {
            // unwritableTarget leaves a read-only file behind; write permission is restored first
            // because some platforms refuse to delete such a file.
            QFile::setPermissions(output.filePath(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            output.remove(name);
        }
    }

    void invoiceDate_data()
    {
        // The rows pass plain string literals; QTestData turns them into QString, so they match
        // the column type, which is checked at run time.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::addRow("en_US: two-digit year widened") << "en_US"
                                                       << "1/31/2026";
        QTest::addRow("de_DE") << "de_DE"
                               << "31.01.2026";
        QTest::addRow("en_GB: four digits already") << "en_GB"
                                                    << "31/01/2026";
    }

    void invoiceDate()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        // The 31st of January can't be read with day and month swapped, and its one-digit month
        // shows whether the locale pads with a zero.
        QCOMPARE(invoice::invoiceDateText(QDate(2026, 1, 31), QLocale(locale)), expected);
    }

    // Each row gives a template, the displayed texts and the filled text. Together they fix the
    // order of replacement: number, customer, seller, grid columns, totals, then the date. A value
    // holding a placeholder that is replaced later gets filled in too; one holding an earlier
    // placeholder keeps it.
    void fill_data()
    {
        QTest::addColumn<QByteArray>("templateText");
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QString>("expected");

        // Cases copy this and change only the fields they are about, so the untouched fields keep
        // the known values.
        const Shown worked = workedInvoice();

        // The invoices here are dated 12/16/2026; the tests run in en_US.
        QTest::addRow("the date, after the others") << QByteArray("(InvoiceDate) | (SoldToAddress1)\n") <<
            [&] {
                Shown shown = worked;
                // The date is replaced last of these placeholders, so one that arrives inside the
                // customer's name is still found.
                shown.soldTo[0] = QStringLiteral("Ada (InvoiceDate)");
                return shown;
            }() << QStringLiteral("12/16/2026 | Ada 12/16/2026\r\n");
        // Third address lines join their two halves with a comma and a blank. A grid column
        // becomes one run of cells, each closed by <br>, and services also get a leading &nbsp;.
        // The captions before the two totals are dropped.
        QTest::addRow("every placeholder once")
            << QByteArray("(Number)\n(SoldToAddress1)\n(SoldToAddress2)\n(SoldToAddress3)\n(SoldToPhone)\n"
                          "(SoldByAddress1)\n(SoldByAddress2)\n(SoldByAddress3)\n(SoldByPhone)\n"
                          "(ServiceItems)\n(TimeSpent)\n(Price)\n(Total)\n(TotalHours)\n(GrandTotal)\n")
            << worked
            << QStringLiteral("7\r\nAda Client\r\n1 Mill Lane\r\nLeeds, LS1 1AA\r\n0113 000\r\n"
                              "Vornel Works\r\n2 Quay St\r\nYork, YO1 2BB\r\n01904 111\r\n"
                              "&nbsp;Design<br>&nbsp;Travel<br>\r\n3.5<br>1<br>\r\n$40<br>$0.5<br>\r\n"
                              "$140.00<br>$0.50<br>\r\n4.5\r\n$140.50\r\n");

        // Matching is by exact letter case and needs the closing parenthesis, so "(Number" stays.
        // The last line has no line end in the template but gets CR LF in the result.
        QTest::addRow("a placeholder several times, other letter cases untouched")
            << QByteArray("<h1>(Number)</h1><p>No. (Number)</p>\n(number) (NUMBER) (Number\n(Number)")
            << worked << QStringLiteral("<h1>7</h1><p>No. 7</p>\r\n(number) (NUMBER) (Number\r\n7\r\n");

        // The closing parenthesis is part of the match; without it, replacing the shorter name
        // first would damage the longer one.
        QTest::addRow("(Total) is not part of (TotalHours)")
            << QByteArray("(Total)|(TotalHours)|(GrandTotal)") << worked
            << QStringLiteral("$140.00<br>$0.50<br>|4.5|$140.50\r\n");

        // Only the seller is filled in. With no rows the grid columns are empty, without even a
        // <br>, while an empty third address line still gives its separator, ", ".
        Shown fresh;
        fresh.soldBy = worked.soldBy;
        QTest::addRow("before any invoice was picked")
            << QByteArray(
                   "[(Number)][(ServiceItems)][(TimeSpent)][(Price)][(Total)][(TotalHours)][(GrandTotal)]\n"
                   "(SoldToAddress1)|(SoldToAddress3)|(SoldByAddress1)|(SoldByAddress3)")
            << fresh << QStringLiteral("[][][][][][][]\r\n|, |Vornel Works|York, YO1 2BB\r\n");

        // The separator is written whether or not a half is empty: two empty halves give ", ", and
        // an empty left half gives ", YO1 2BB".
        Shown emptyLineThree = worked;
        emptyLineThree.soldTo[2].clear();
        emptyLineThree.soldTo[3].clear();
        emptyLineThree.soldBy[2].clear();
        QTest::addRow("empty line-3 fields") << QByteArray("<(SoldToAddress3)><(SoldByAddress3)>")
                                             << emptyLineThree << QStringLiteral("<, ><, YO1 2BB>\r\n");

        // The price column is the text "$40<br>". Put into "&nbsp;Fee (Price)<br>" it brings its
        // own <br>, hence two in a row at the end.
        Shown priceInService = worked;
        priceInService.rows = {{QStringLiteral("Fee (Price)"), QStringLiteral("2"), QStringLiteral("$40"),
                                QStringLiteral("$80.00")}};
        QTest::addRow("a later placeholder inside a service is replaced")
            << QByteArray("(ServiceItems)") << priceInService << QStringLiteral("&nbsp;Fee $40<br><br>\r\n");

        // The number has already been replaced when the seller's text goes in, so the same
        // placeholder inside that text is not looked for again.
        Shown numberInSeller = worked;
        numberInSeller.soldBy[0] = QStringLiteral("Shop (Number)");
        QTest::addRow("an earlier placeholder inside a seller field stays")
            << QByteArray("(Number) (SoldByAddress1)") << numberInSeller
            << QStringLiteral("7 Shop (Number)\r\n");

        // The customer's fields are filled in before the seller's, so only one way round is replaced.
        Shown partiesInEachOther = worked;
        partiesInEachOther.soldTo[0] = QStringLiteral("Ada (SoldByPhone)");
        partiesInEachOther.soldBy[0] = QStringLiteral("Shop (SoldToPhone)");
        QTest::addRow("a seller placeholder in a customer field is replaced, not the other way round")
            << QByteArray("(SoldToAddress1) | (SoldByAddress1)") << partiesInEachOther
            << QStringLiteral("Ada 01904 111 | Shop (SoldToPhone)\r\n");

        Shown sellerInNumber = worked;
        sellerInNumber.number = QStringLiteral("(SoldByAddress1)");
        QTest::addRow("a later placeholder typed into the invoice box is replaced")
            << QByteArray("No. (Number)") << sellerInNumber << QStringLiteral("No. Vornel Works\r\n");

        // Nothing is escaped: the expected text holds the typed characters as they are, with only
        // the &nbsp; and <br> of the service column added.
        Shown markup = worked;
        markup.soldTo[0] = QStringLiteral("<b>Smith & Sons</b>");
        markup.rows = {{QStringLiteral("<i>Fix</i> \"A\" & 'B'"), QStringLiteral("1"), QStringLiteral("$5"),
                        QStringLiteral("$5.00")}};
        QTest::addRow("markup characters passed through")
            << QByteArray("(SoldToAddress1)|(ServiceItems)") << markup
            << QStringLiteral("<b>Smith & Sons</b>|&nbsp;<i>Fix</i> \"A\" & 'B'<br>\r\n");

        Shown untrimmed = worked;
        untrimmed.soldTo[0] = QStringLiteral("  spaced  ");
        QTest::addRow("values not trimmed")
            << QByteArray("[(SoldToAddress1)]") << untrimmed << QStringLiteral("[  spaced  ]\r\n");

        // All occurrences of the prefix go, not just a leading one. The second caption, "Grand
        // Total: $1 Grand Total: ", becomes "$1 " and keeps the blank that stood before the second
        // prefix.
        Shown doubledPrefix = worked;
        doubledPrefix.totalHours = QStringLiteral("Total Hours: Total Hours: 4.5");
        doubledPrefix.grandTotal = QStringLiteral("Grand Total: $1 Grand Total: ");
        QTest::addRow("a caption holding its prefix twice")
            << QByteArray("[(TotalHours)][(GrandTotal)]") << doubledPrefix
            << QStringLiteral("[4.5][$1 ]\r\n");

        // The prefix is matched by letter case, so "grand total: $9" is not seen as having one.
        Shown noPrefix = worked;
        noPrefix.totalHours = QStringLiteral("4.5 hours");
        noPrefix.grandTotal = QStringLiteral("grand total: $9");
        QTest::addRow("a caption without its prefix used whole")
            << QByteArray("[(TotalHours)][(GrandTotal)]") << noPrefix
            << QStringLiteral("[4.5 hours][grand total: $9]\r\n");

        // A row counts even when its cells are empty: each column gets a <br> for it, unlike a
        // grid without rows, which gives nothing.
        Shown oddRow = worked;
        oddRow.rows = {{QStringLiteral("Only text")}};
        QTest::addRow("a row without sub-items")
            << QByteArray("(ServiceItems)|(TimeSpent)|(Price)|(Total)") << oddRow
            << QStringLiteral("&nbsp;Only text<br>|<br>|<br>|<br>\r\n");
    }

    void fill()
    {
        QFETCH(QByteArray, templateText);
        QFETCH(Shown, shown);
        QFETCH(QString, expected);

        setTemplate(templateText);
        const invoice::FilledInvoice filled =
            invoice::fillInvoiceTemplate(dataOf(shown), m_programDir.path());
        QCOMPARE(filled.text, expected);
        // These templates are plain ASCII, and the encoding handed on for saving has to say so.
        // The rows with other encodings are in savedBytes_data.
        QCOMPARE(filled.encoding, platform::TextEncoding::Ascii);
    }

    // Expected values are raw bytes, so line ends, byte-order marks and encodings are compared
    // exactly.
    void savedBytes_data()
    {
        QTest::addColumn<QByteArray>("templateText");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QByteArray>("expected");

        const QString plain = QStringLiteral("Ada");
        // Filling ends each line with CR LF and saving adds one more, so three lines end in two CR
        // LF pairs. The template's own line ends make no difference: CR LF, LF and a missing last
        // one give the same bytes.
        QTest::addRow("CR LF lines") << QByteArray("a\r\nb\r\nc\r\n") << plain
                                     << QByteArray("a\r\nb\r\nc\r\n\r\n");
        QTest::addRow("LF lines") << QByteArray("a\nb\nc\n") << plain << QByteArray("a\r\nb\r\nc\r\n\r\n");
        QTest::addRow("last line without its end")
            << QByteArray("a\r\nb\r\nc") << plain << QByteArray("a\r\nb\r\nc\r\n\r\n");
        QTest::addRow("empty lines kept")
            << QByteArray("a\r\n\r\n\r\nb\r\n") << plain << QByteArray("a\r\n\r\n\r\nb\r\n\r\n");
        // One empty line gives its own CR LF plus the one from saving; a template of no bytes has
        // no line and leaves only the latter.
        QTest::addRow("one empty line") << QByteArray("\r\n") << plain << QByteArray("\r\n\r\n");
        QTest::addRow("empty template") << QByteArray() << plain << QByteArray("\r\n");

        // The three characters differ in where they exist: the euro sign and é are in
        // Windows-1252, Ω is not, and none is in ASCII. The é after Ω shows that a reference for
        // one character doesn't change how the next is written.
        const QString wide = QStringLiteral("\u20ac \u00e9 \u03a9 \u00e9");
        // The pound sign as C2 A3 makes the template valid UTF-8 beyond ASCII, so the customer's
        // characters are written directly, without references.
        QTest::addRow("UTF-8 template stays UTF-8")
            << QByteArray("\xc2\xa3 (SoldToAddress1)\n") << wide
            << QByteArray("\xc2\xa3 \xe2\x82\xac \xc3\xa9 \xce\xa9 \xc3\xa9\r\n\r\n");
        // A lone A3 byte is not valid UTF-8, so the template is read as Windows-1252. The euro
        // sign is then the single byte 80.
        QTest::addRow("Windows-1252 template stays 1252")
            << QByteArray("\xa3 (SoldToAddress1)\n") << QStringLiteral("\u20ac \u00e9")
            << QByteArray("\xa3 \x80 \xe9\r\n\r\n");
        // Only Ω becomes a reference: its code point U+03A9 is 937 in decimal.
        QTest::addRow("Windows-1252 template, references only for what 1252 lacks")
            << QByteArray("\xa3 (SoldToAddress1)\n") << wide
            << QByteArray("\xa3 \x80 \xe9 &#937; \xe9\r\n\r\n");
        // Plain ASCII may declare either encoding: references read right under both.
        QTest::addRow("ASCII template keeps to ASCII")
            << QByteArray("<meta charset=\"windows-1252\"> (SoldToAddress1)\n") << wide
            << QByteArray("<meta charset=\"windows-1252\"> &#8364; &#233; &#937; &#233;\r\n\r\n");
        // Apart from the mark the template is plain ASCII, so the mark alone decides for UTF-8;
        // without it the same customer would be written as references.
        QTest::addRow("UTF-8 template keeps its byte-order mark")
            << QByteArray("\xef\xbb\xbf(SoldToAddress1)\n") << wide
            << QByteArray("\xef\xbb\xbf\xe2\x82\xac \xc3\xa9 \xce\xa9 \xc3\xa9\r\n\r\n");
        // Notepad's "Unicode": the placeholders are found, and the invoice keeps the byte order.
        QTest::addRow("UTF-16 LE template stays UTF-16 LE")
            << utf16(QStringLiteral("\u00a3 (SoldToAddress1)\n"), false) << wide
            << utf16(QStringLiteral("\u00a3 ") + wide + QStringLiteral("\r\n\r\n"), false);
        // The customer's first character lies outside the 16-bit range, so both halves of its
        // surrogate pair must be kept and each written high byte first.
        QTest::addRow("UTF-16 BE template stays UTF-16 BE")
            << utf16(QStringLiteral("<p>(SoldToAddress1)</p>\r\n"), true) << QStringLiteral("\U0001F600 Ada")
            << utf16(QStringLiteral("<p>\U0001F600 Ada</p>\r\n\r\n"), true);
    }

    // Takes the whole way through the dialog to the disk, since the last CR LF and the encoding
    // only show in the saved file.
    void savedBytes()
    {
        QFETCH(QByteArray, templateText);
        QFETCH(QString, customer);
        QFETCH(QByteArray, expected);

        setTemplate(templateText);
        Shown shown = workedInvoice();
        shown.soldTo[0] = customer;
        const invoice::InvoiceData window = dataOf(shown);
        const QString target = outputPath(QStringLiteral("out.htm"));
        ScriptedDialog dialog;
        dialog.choose(target);
        QCOMPARE(generate(window, dialog), 0);
        QCOMPARE(readBytes(target), expected);
    }

    // Checks both sides of the dialog: the properties left on the CommonDialog object afterwards,
    // and the request that reached the scripted dialog.
    void dialogSettings()
    {
        setTemplate("(Number)\n");
        invoice::InvoiceData window = dataOf(workedInvoice());
        const QString target = outputPath(QStringLiteral("chosen.htm"));
        ScriptedDialog dialog;
        dialog.choose(target);
        platform::CommonDialog cdSaveInvoice(dialog);
        cdSaveInvoice.CancelError = true;
        // Stands for an earlier save. Its folder must win over the start folder, while its file
        // name must not be proposed again.
        cdSaveInvoice.FileName = outputPath(QStringLiteral("previous.htm"));
        const invoice::InvoiceData &form = window;
        invoice::generateHTMLInvoice(form, cdSaveInvoice, m_programDir.path(), m_programDir.path());

        QCOMPARE(cdSaveInvoice.DialogTitle, QStringLiteral("Save"));
        // Where the last file went, not the start folder given.
        QCOMPARE(cdSaveInvoice.InitDir, m_outputDir.path());
        QCOMPARE(cdSaveInvoice.Filter, QStringLiteral("Invoice HTM file (*.htm)|*.htm|"));
        QCOMPARE(cdSaveInvoice.Flags, 2);
        // After the call the property holds the new choice, so the next save starts from there.
        QCOMPARE(cdSaveInvoice.FileName, target);

        QCOMPARE(dialog.requests.size(), 1);
        const platform::FileDialogRequest &request = dialog.requests.first();
        QVERIFY(request.save);
        QVERIFY(request.confirmOverwrite);
        QCOMPARE(request.title, QStringLiteral("Save"));
        // The filter pair "description|pattern" becomes "description (pattern)". The description
        // already ends in the pattern, so it appears twice, and the trailing bar adds no further
        // filter.
        QCOMPARE(request.nameFilters, QStringList{QStringLiteral("Invoice HTM file (*.htm) (*.htm)")});
        // The invoice's own name is proposed in the folder of the previous choice.
        QCOMPARE(request.fileName, QStringLiteral("invoice-7.htm"));
        QCOMPARE(request.initialDirectory, m_outputDir.path());
        QCOMPARE(request.defaultSuffix, QStringLiteral("htm"));
        QCOMPARE(readBytes(target), QByteArray("7\r\n\r\n"));
    }

    void nameWithoutExtensionGetsHtm()
    {
        setTemplate("(Number)\n");
        invoice::InvoiceData window = dataOf(workedInvoice());
        ScriptedDialog dialog;
        dialog.choose(outputPath(QStringLiteral("invoice7")));
        QCOMPARE(generate(window, dialog), 0);
        QCOMPARE(readBytes(outputPath(QStringLiteral("invoice7.htm"))), QByteArray("7\r\n\r\n"));
        // The extended name must replace the typed one; a file under the bare name would mean that
        // both were written.
        QVERIFY(!QFile::exists(outputPath(QStringLiteral("invoice7"))));
    }

    // The proposed name is the one export --all gives, and never names a folder.
    void proposedFileName_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::addRow("number") << "1001"
                                << "invoice-1001.htm";
        QTest::addRow("blanks around it") << " 1001 "
                                          << "invoice-1001.htm";
        // An empty number drops the hyphen as well, giving no "invoice-.htm".
        QTest::addRow("none") << ""
                              << "invoice.htm";
        // A slash would otherwise make "invoice-10" a folder, so it becomes a hyphen.
        QTest::addRow("a slash typed") << "10/2"
                                       << "invoice-10-2.htm";
    }

    void proposedFileName()
    {
        QFETCH(QString, number);
        QFETCH(QString, name);
        // The suffix is passed without its dot.
        QCOMPARE(invoice::proposedFileName(number, QStringLiteral("htm")), name);
    }

    void existingFileReplacedWhole()
    {
        const QString target = outputPath(QStringLiteral("old.htm"));
        // Far longer than the five bytes of the new invoice, so any rest of the old content would
        // show in the comparison.
        QVERIFY(writeBytes(target, QByteArray(4096, 'x')));
        setTemplate("(Number)\n");
        invoice::InvoiceData window = dataOf(workedInvoice());
        ScriptedDialog dialog;
        dialog.choose(target);
        QCOMPARE(generate(window, dialog), 0);
        QCOMPARE(readBytes(target), QByteArray("7\r\n\r\n"));
    }

    void templateReadAfresh()
    {
        invoice::InvoiceData window = dataOf(workedInvoice());
        const QString target = outputPath(QStringLiteral("again.htm"));
        ScriptedDialog dialog;
        // One answer is queued for each of the two saves below.
        dialog.choose(target);
        dialog.choose(target);
        platform::CommonDialog cdSaveInvoice(dialog);
        cdSaveInvoice.CancelError = true;
        // A reference, not a copy: the number changed on window later is what the second save sees
        // through form.
        const invoice::InvoiceData &form = window;

        setTemplate("first (Number)\n");
        invoice::generateHTMLInvoice(form, cdSaveInvoice, m_programDir.path(), m_programDir.path());
        QCOMPARE(readBytes(target), QByteArray("first 7\r\n\r\n"));

        // Rewritten between two saves with the same dialog object. A template kept in memory from
        // the first call would still give "first".
        setTemplate("second (Number)\n");
        window.number = QStringLiteral("8");
        invoice::generateHTMLInvoice(form, cdSaveInvoice, m_programDir.path(), m_programDir.path());
        QCOMPARE(readBytes(target), QByteArray("second 8\r\n\r\n"));
    }

    // Failures before the dialog: nothing is asked and nothing is written.
    void failsBeforeDialog_data()
    {
        QTest::addColumn<QString>("templateKind"); // none, file or fifo
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("expectedError");

        // The row count is an ordinary one here, so the missing template is the only cause of the
        // error.
        QTest::addRow("missing template") << "none" << 2 << int(FileNotFound);
        QTest::addRow("grid larger than 32767 rows") << "file" << 32768 << int(Overflow);
        // The row counter passes 32,767 after the last row.
        QTest::addRow("grid of exactly 32767 rows") << "file" << 32767 << int(Overflow);
        // Fails at once instead of waiting for a writer.
        QTest::addRow("template is a FIFO") << "fifo" << 2 << int(PathFileAccessError);
    }

    void failsBeforeDialog()
    {
        QFETCH(QString, templateKind);
        QFETCH(int, rowCount);
        QFETCH(int, expectedError);

        // The kind "none" matches neither branch and leaves the folder without a template, as
        // cleanup left it.
        if (templateKind == QLatin1String("file"))
            setTemplate("(ServiceItems)\n");
        else if (templateKind == QLatin1String("fifo"))
            QVERIFY(makeFifo(templatePath()));
        invoice::InvoiceData window = dataOf(workedInvoice());
        window.rows = gridOf(rowCount);
        const QString target = outputPath(QStringLiteral("never.htm"));
        ScriptedDialog dialog;
        // An answer is ready although none should be asked for: if the dialog did open, the save
        // could go on and the two checks at the end would show it.
        dialog.choose(target);

        QCOMPARE(generate(window, dialog), expectedError);
        QVERIFY(dialog.requests.isEmpty());
        QVERIFY(!QFile::exists(target));
    }

    void largestGridSaved()
    {
        setTemplate("(TimeSpent)\n");
        invoice::InvoiceData window = dataOf(workedInvoice());
        // The largest grid that passes: after the last row the counter stands at 32,767, the
        // highest 16-bit value. One row more ends in the Overflow case of failsBeforeDialog.
        window.rows = gridOf(32766);
        const QString target = outputPath(QStringLiteral("large.htm"));
        ScriptedDialog dialog;
        dialog.choose(target);
        QCOMPARE(generate(window, dialog), 0);
        const QByteArray saved = readBytes(target);
        // Each row's time cell is "1<br>" and the template has nothing else like it, so the count
        // equals the number of rows saved.
        QCOMPARE(saved.count("1<br>"), 32766);
        QVERIFY(saved.endsWith("1<br>\r\n\r\n"));
    }

    // Values that hold later placeholders multiply the text; the bound is
    // checked before each replacement writes anything, so the text never grows
    // past it, and nothing is asked or written.
    void boundedInvoice_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("saved");

        // A job file whose lines hold the next line's placeholder 126 times:
        // 126^3 phone numbers, 400 million characters unbounded.
        QTest::addRow("address lines nested") << "nested" << false;
        // 2,000 service names holding "(TimeSpent)" 22 times each.
        QTest::addRow("service names") << "services" << false;
        // This row and the next differ by one character, which pins the bound as inclusive.
        QTest::addRow("one past the bound") << "past" << false;
        QTest::addRow("at the bound") << "at" << true;
        // Refused by its size before a line is read.
        QTest::addRow("template larger than the bound") << "large template" << false;
        // Small on disk; its line ends, each LF made CR LF, take it past.
        QTest::addRow("template of empty lines") << "empty lines" << false;
    }

    // Builds the template and values for one kind, then expects either a complete save or an error
    // raised before the dialog.
    void boundedInvoice()
    {
        QFETCH(QString, kind);
        QFETCH(bool, saved);
        const qsizetype bound = invoice::MaxInvoiceCharacters;
        invoice::InvoiceData window = dataOf(workedInvoice());
        if (kind == "nested"_L1) {
            setTemplate("<p>(SoldToAddress1)</p>\n");
            window.soldTo = {u"(SoldToAddress2)"_s.repeated(126), u"(SoldToAddress3)"_s.repeated(126),
                             u"(SoldToPhone)"_s.repeated(126), QString(),
                             u"555-0199 "_s + QString(190, u'x')};
        } else if (kind == "services"_L1) {
            setTemplate("<td>(ServiceItems)</td><td>(TimeSpent)</td>\n");
            window.rows.clear();
            // The services bring in 2,000 × 22 = 44,000 placeholders. Each would take the whole
            // time column, 2,000 cells of "1<br>" or 10,000 characters, for 440 million in all.
            for (int row = 0; row < 2000; ++row)
                window.rows.append(
                    {u"(TimeSpent)"_s.repeated(22) + QString::number(row), u"1"_s, u"$1"_s, u"$1.00"_s});
        } else if (kind == "past"_L1 || kind == "at"_L1) {
            // "(Number)" and its CR LF: the value decides the length exactly.
            setTemplate("(Number)\n");
            // The filled text is the number plus CR LF. With bound - 2 digits it has exactly the
            // permitted length; with bound - 1 it is one character too long.
            window.number = QString(bound - (kind == "at"_L1 ? 2 : 1), u'7');
        } else if (kind == "large template"_L1) {
            setTemplate(QByteArray(bound + 1, 'a'));
        } else {
            // For the bound of 67,108,864 this is 33,554,433 line feeds, only half the bound on
            // disk. As CR LF they make 67,108,866 characters, two too many.
            setTemplate(QByteArray(bound / 2 + 1, '\n'));
        }
        const QString target = outputPath(QStringLiteral("bounded.htm"));
        ScriptedDialog dialog;
        dialog.choose(target);
        platform::CommonDialog cdSaveInvoice(dialog);
        // Caught here and not through generate(), because the message is compared as well as the
        // number.
        try {
            invoice::generateHTMLInvoice(window, cdSaveInvoice, m_programDir.path(), m_programDir.path());
            QVERIFY2(saved, "an invoice past the bound was saved");
        } catch (const platform::Error &e) {
            QVERIFY2(!saved, qPrintable(e.description()));
            QCOMPARE(e.number(), 14);
            QCOMPARE(e.description(), u"Out of string space: the filled invoice would pass 67108864 "
                                      "characters (64 Mi), the most an invoice may hold"_s);
        }
        if (saved) {
            // The text is all ASCII, one byte per character. The two extra bytes are the CR LF
            // added on saving, which doesn't count towards the bound.
            QCOMPARE(QFileInfo(target).size(), qint64(bound) + 2);
        } else {
            QVERIFY(dialog.requests.isEmpty());
            QVERIFY(!QFile::exists(target));
        }
    }

    void cancelWritesNothing()
    {
        setTemplate("(Number)\n");
        const QString previous = outputPath(QStringLiteral("previous.htm"));
        QVERIFY(writeBytes(previous, "kept"));
        invoice::InvoiceData window = dataOf(workedInvoice());
        ScriptedDialog dialog;
        dialog.cancel();
        platform::CommonDialog cdSaveInvoice(dialog);
        cdSaveInvoice.CancelError = true;
        // The earlier file is the one the dialog remembers, so a save that ignored the cancel
        // would most likely hit it.
        cdSaveInvoice.FileName = previous;
        const invoice::InvoiceData &form = window;
        try {
            invoice::generateHTMLInvoice(form, cdSaveInvoice, m_programDir.path(), m_programDir.path());
            // Reached only if no error was thrown; without it a cancel that returned normally
            // would pass unnoticed.
            QFAIL("cancel did not fail");
        } catch (const platform::Error &e) {
            QCOMPARE(e.number(), int(CancelSelected));
        }
        // Exactly one request shows that the error came from the dialog and not from a step before
        // it.
        QCOMPARE(dialog.requests.size(), 1);
        QCOMPARE(readBytes(previous), QByteArray("kept"));
        // The full listing also catches a new or temporary file left beside the earlier one.
        QCOMPARE(QDir(m_outputDir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("previous.htm")});
    }

    void unwritableTarget_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readOnlyFile");
        QTest::addColumn<int>("expectedError");

        // Unlike the cases in failsBeforeDialog, these errors can only arise once a target has
        // been chosen.
        QTest::addRow("read-only file") << QStringLiteral("locked.htm") << true << int(PermissionDenied);
        QTest::addRow("missing folder")
            << QStringLiteral("no such folder/x.htm") << false << int(PathNotFound);
    }

    void unwritableTarget()
    {
        QFETCH(QString, name);
        QFETCH(bool, readOnlyFile);
        QFETCH(int, expectedError);

        setTemplate("(Number)\n");
        const QString target = outputPath(name);
        if (readOnlyFile) {
            QVERIFY(writeBytes(target, "old invoice"));
            // Read permission stays, so the old content can still be compared after the refused
            // save.
            QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        }
        invoice::InvoiceData window = dataOf(workedInvoice());
        ScriptedDialog dialog;
        dialog.choose(target);

        QCOMPARE(generate(window, dialog), expectedError);
        QCOMPARE(dialog.requests.size(), 1);
        if (readOnlyFile)
            QCOMPARE(readBytes(target), QByteArray("old invoice"));
        else
            QVERIFY(!QFile::exists(target));
    }

    // A write that fails part-way (here: past the process's file size limit,
    // which binds root too) leaves the previous invoice as it was.
    void failedWriteKeepsPreviousFile()
    {
        QByteArray big;
        // Each line fills to "<p>7 Ada Client</p>" and CR LF, 21 bytes, so the invoice has about
        // 42,000 bytes, well past the limit of 4,096 set below.
        for (int line = 0; line < 2000; ++line)
            big += "<p>(Number) (SoldToAddress1)</p>\n";
        // Must come before the limit is lowered: the template itself is 66,000 bytes and could not
        // be written under it.
        setTemplate(big);
        const QString target = outputPath(QStringLiteral("previous.htm"));
        QVERIFY(writeBytes(target, "previous invoice\r\n"));
        invoice::InvoiceData window = dataOf(workedInvoice());
        ScriptedDialog dialog;
        dialog.choose(target);

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Passing the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored the write fails with an error that the code can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered; the hard one stays, so the old value can be restored
        // without privileges.
        small.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const int error = generate(window, dialog);
        // Limit and handler are put back before the first check, because a failing check returns
        // at once and would leave both in place for the remaining tests.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        // Only asks for some error, as the number depends on how the failed write is reported.
        QVERIFY(error != 0);
        QCOMPARE(readBytes(target), QByteArray("previous invoice\r\n"));
        // No partly written file may stay behind either, under whatever name.
        QCOMPARE(QDir(m_outputDir.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("previous.htm")});
    }

    // The bundled template holds every placeholder, and nothing else in it
    // looks like one.
    // The tax, payment and currency placeholders are filled after the
    // others, in their order; without facts they are emptied, and a template
    // without them is filled exactly as before.
    void factPlaceholders()
    {
        const QStringList names = {
            u"NetTotal"_s, u"TaxRate"_s,      u"TaxTotal"_s,    u"GrossTotal"_s,      u"Currency"_s,
            u"DueDate"_s,  u"PaymentTerms"_s, u"SellerVatId"_s, u"SellerTaxNumber"_s, u"SellerEmail"_s,
            u"IBAN"_s,     u"BIC"_s,          u"Bank"_s,        u"TaxNote"_s,         u"PaymentQR"_s};
        QByteArray templateText;
        // Gives "(NetTotal)|(TaxRate)|" and so on; the bar after each one shows which placeholder
        // a wrong text belongs to.
        for (const QString &name : names)
            templateText += '(' + name.toLatin1() + ")|";
        templateText += "(Number)";
        setTemplate(templateText);
        invoice::InvoiceData data = dataOf(workedInvoice());
        // Without facts the 15 placeholders vanish and 15 bars remain, followed by the number.
        QCOMPARE(invoice::fillInvoiceTemplate(data, m_programDir.path()).text,
                 QString(names.size(), u'|') + u"7\r\n"_s);

        // A reference into data, so what is written through the pointers below is what the next
        // fill uses.
        invoice::InvoiceFacts &facts = data.facts;
        // Must list the fields in the same order as names, since the loop pairs them by index. The
        // size check catches a missing entry but not two that are swapped.
        QString *const texts[] = {&facts.netTotal,     &facts.taxRate,     &facts.taxTotal,
                                  &facts.grossTotal,   &facts.currency,    &facts.dueDate,
                                  &facts.paymentTerms, &facts.sellerVatId, &facts.sellerTaxNumber,
                                  &facts.sellerEmail,  &facts.iban,        &facts.bic,
                                  &facts.bank,         &facts.taxNote,     &facts.paymentQr};
        QCOMPARE(std::size(texts), std::size_t(names.size()));
        QString expected;
        for (qsizetype i = 0; i < names.size(); ++i) {
            *texts[i] = u"<"_s + names[i] + u">"_s;
            expected += *texts[i] + u'|';
        }
        // The old placeholders are done by then: a fact holding one keeps it.
        facts.taxNote = u"(Number)"_s;
        // The expected text was built before the tax note was changed, so its part is exchanged
        // here. The bars and the other facts stay.
        expected.replace(u"<TaxNote>"_s, u"(Number)"_s);
        QCOMPARE(invoice::fillInvoiceTemplate(data, m_programDir.path()).text, expected + u"7\r\n"_s);

        // A fact placeholder inside an old one's value is filled: the later replacement sees it.
        data.soldTo.line1 = u"(Currency)"_s;
        // The customer's line brings in "(Currency)", which is filled afterwards with
        // "<Currency>", the value the loop gave that fact.
        setTemplate("(SoldToAddress1)");
        QCOMPARE(invoice::fillInvoiceTemplate(data, m_programDir.path()).text, u"<Currency>\r\n"_s);

        // A template without them: the same bytes with facts as without.
        setTemplate("<p>(Number) (GrandTotal) (InvoiceDate)</p>\r\n(Currency\r\n");
        // data still has its facts and the changed customer line, but this template asks for
        // neither. "(Currency" lacks its closing parenthesis and stays as text.
        const QString withFacts = invoice::fillInvoiceTemplate(data, m_programDir.path()).text;
        QCOMPARE(withFacts, invoice::fillInvoiceTemplate(dataOf(workedInvoice()), m_programDir.path()).text);
        QCOMPARE(withFacts, u"<p>7 $140.50 12/16/2026</p>\r\n(Currency\r\n"_s);
    }

    // What the settings make of an invoice of 3.5 h at 40 and 1 h at 0.5.
    void facts_data()
    {
        QTest::addColumn<QStringList>("settingLines"); // "Group/Key=value"
        QTest::addColumn<QString>("customerTaxKind");  // empty: no row
        QTest::addColumn<QStringList>("expected");     // net, rate, tax, gross, due date, currency
        QTest::addColumn<bool>("qrCode");

        // Six null strings. QString treats null and empty as equal, so they match facts that are
        // empty in either way.
        const QStringList none(6);
        QTest::addRow("no settings: nothing") << QStringList{} << QString() << none << false;
        // 19% of 140.50 is 26.695, rounded to 26.70; added to the net that gives 167.20. Without a
        // currency setting the amounts keep the dollar sign and the currency text is empty.
        QTest::addRow("rate 19") << QStringList{u"Invoice/TaxRate=19"_s} << QString()
                                 << QStringList{u"$140.50"_s, u"19%"_s,  u"$26.70"_s,
                                                u"$167.20"_s, QString(), QString()}
                                 << false;
        // 7.5% of 140.50 is 10.5375, rounded to 10.54, for a gross of 151.04. The due date is 16
        // December plus 14 days. EUR also changes the sign on the amounts, and together with the
        // IBAN it brings the payment code.
        QTest::addRow("rate 7.5, due in 14 days, EUR and an IBAN")
            << QStringList{u"Invoice/TaxRate=7.5"_s, u"Payment/DueDays=14"_s, u"Invoice/Currency=EUR"_s,
                           u"Payment/IBAN=DE89370400440532013000"_s, u"Payment/AccountHolder=Vornel Works"_s}
            << QString()
            << QStringList{u"€140.50"_s, u"7.5%"_s, u"€10.54"_s, u"€151.04"_s, u"12/30/2026"_s, u"EUR"_s}
            << true;
        // The customer's tax kind overrides the rate of 19: rate and tax are shown as zero instead
        // of being left empty, and gross equals net.
        QTest::addRow("customer abroad: reverse charge, no tax")
            << QStringList{u"Invoice/TaxRate=19"_s} << u"reverse-charge"_s
            << QStringList{u"$140.50"_s, u"0%"_s, u"$0.00"_s, u"$140.50"_s, QString(), QString()} << false;
        // With no rate set, the rate and tax texts are empty and gross equals net. A currency or
        // payment setting is enough to produce the amounts, while the row without settings gives
        // none.
        QTest::addRow("an IBAN without EUR: no code")
            << QStringList{u"Payment/IBAN=DE89370400440532013000"_s, u"Invoice/Currency=USD"_s} << QString()
            << QStringList{u"$140.50"_s, QString(), QString(), u"$140.50"_s, QString(), u"USD"_s} << false;
    }

    void facts()
    {
        QFETCH(QStringList, settingLines);
        QFETCH(QString, customerTaxKind);
        QFETCH(QStringList, expected);
        QFETCH(bool, qrCode);

        settings::InvoiceSettings settings;
        // Splits at the first equals sign only; the value is all that follows, so it may hold
        // further ones.
        for (const QString &line : settingLines)
            settings::applySetting(settings, line.section(u'=', 0, 0), line.section(u'=', 1), u"test"_s);
        // Stays empty unless the row names a tax kind, which is how "no such customer on record"
        // is passed on.
        std::optional<settings::Customer> customer;
        if (!customerTaxKind.isEmpty()) {
            customer.emplace();
            customer->name = u"Ada Client"_s;
            customer->taxKind = settings::taxKindNamed(customerTaxKind);
        }
        invoice::InvoiceData data = dataOf(workedInvoice());
        // The same two lines as in workedInvoice, but as decimals; dataOf fills only the display
        // texts and leaves these out.
        data.lines = {{money::Decimal::parse(u"3.5"), money::Decimal::parse(u"40")},
                      {money::Decimal::parse(u"1"), money::Decimal::parse(u"0.5")}};
        const invoice::InvoiceFacts facts = invoice::invoiceFacts(data, settings, customer);
        // The extra parentheses keep the commas inside the braces from being read as further macro
        // arguments.
        QCOMPARE((QStringList{facts.netTotal, facts.taxRate, facts.taxTotal, facts.grossTotal, facts.dueDate,
                              facts.currency}),
                 expected);
        // Where no code is expected, both checks must be false, as they are for an empty text.
        // Where one is, the image has to be embedded in the page as data.
        QCOMPARE(facts.paymentQr.startsWith(u"<img class=\"payment-qr\""_s), qrCode);
        QCOMPARE(facts.paymentQr.contains(u"src=\"data:image/svg+xml;base64,"_s), qrCode);
    }

    void exampleTemplateFilled()
    {
        // The path is a macro that has to be defined at build time as a plain string literal,
        // since QStringLiteral accepts nothing else.
        QFile example(QStringLiteral(VORNEL_EXAMPLE_TEMPLATE));
        QVERIFY(example.open(QIODevice::ReadOnly));
        const QByteArray bytes = example.readAll();
        setTemplate(bytes);
        const QStringList placeholders = {u"(Number)"_s,         u"(SoldToAddress1)"_s, u"(SoldToAddress2)"_s,
                                          u"(SoldToAddress3)"_s, u"(SoldToPhone)"_s,    u"(SoldByAddress1)"_s,
                                          u"(SoldByAddress2)"_s, u"(SoldByAddress3)"_s, u"(SoldByPhone)"_s,
                                          u"(ServiceItems)"_s,   u"(TimeSpent)"_s,      u"(Price)"_s,
                                          u"(Total)"_s,          u"(TotalHours)"_s,     u"(GrandTotal)"_s};
        // Checked on the unfilled template first. Otherwise a placeholder missing from it would
        // pass the later check that none is left over.
        for (const QString &placeholder : placeholders)
            QVERIFY2(bytes.contains(placeholder.toUtf8()), qPrintable(placeholder));

        invoice::InvoiceData window = dataOf(workedInvoice());
        const invoice::InvoiceData &form = window;
        const invoice::FilledInvoice filled = invoice::fillInvoiceTemplate(form, m_programDir.path());
        for (const QString &placeholder : placeholders)
            QVERIFY2(!filled.text.contains(placeholder), qPrintable(placeholder));
        // The charset the page declares must agree with the encoding reported for saving, compared
        // at the end, or a browser would misread characters beyond ASCII.
        QVERIFY(filled.text.contains(QStringLiteral("<meta charset=\"utf-8\">")));
        QVERIFY(filled.text.contains(QStringLiteral("&nbsp;Design<br>&nbsp;Travel<br>")));
        QVERIFY(filled.text.contains(QStringLiteral("$140.50")));
        QVERIFY(filled.text.contains(QStringLiteral("Leeds, LS1 1AA")));
        QCOMPARE(filled.encoding, platform::TextEncoding::Utf8);
    }
};

// Starts a QCoreApplication without a GUI, which is enough because a scripted dialog takes the
// place of the real one. The moc file included after it is needed because the Q_OBJECT class is
// defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestHtmlInvoice)
#include "tst_htmlinvoice.moc"
