// Writes databases with the fixture writer and reads them back with two
// readers that share no code with it: mdb-reader (JavaScript, run by node) and
// libmdb. Every cell must come back as described.
#include "crosscheck/libmdbtables.h"
#include "mdbwriter/jetwriter.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The directory comes from the build as a macro; dump.mjs and the node_modules folder with
// mdb-reader are looked up in it.
const QString CrossCheckDir = QStringLiteral(CROSSCHECK_DIR);

// The readers differ in how many digits they print and in how they treat characters beyond U+FFFF,
// so an expected value is only meaningful for one of them.
enum class Reader { MdbReader, Libmdb };

// Escapes a value for a description row.
QString cell(const QString &value)
{
    // Tabs and line ends separate cells and rows, so they have to be written as escapes. The
    // backslash is doubled for the same reason: a text of backslash and N would otherwise be read
    // as Null. For that reason a Null must not go through here; it is written as a bare \N.
    QString escaped;
    for (QChar c : value) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    return escaped;
}

// Cells are joined as they are. Anything that may hold a tab, a line end or a backslash must have
// gone through cell() first, or the row gets extra fields or lines.
QString row(const QStringList &cells)
{
    return cells.join(u'\t') + u'\n';
}

// The descriptions below write their rows as lists of literals and texts.
QString row(std::initializer_list<QAnyStringView> cells)
{
    // The views point into the caller's temporaries, which live until the call ends; the texts are
    // copied before that.
    QStringList texts;
    for (const QAnyStringView cell : cells)
        texts.append(cell.toString());
    return row(texts);
}

// A memo whose every line is numbered, so a chunk read out of order shows.
QString numberedText(int length, const QString &filler)
{
    // Whole lines are added until the length is reached, then the last one is cut. With the filler
    // "over 16 KiB" a line has 24 characters, so 20000 characters take 834 lines, of which the
    // last keeps 8.
    QString text;
    for (int line = 0; text.size() < length; ++line)
        text += QStringLiteral("Line %1: %2\n").arg(line, 5, 10, QChar(u'0')).arg(filler);
    text.truncate(length);
    return text;
}

// These names must match the ones libmdbtables gives and the ones in the JSON, since they are
// compared as text. An AutoNumber is stored as a long, so both give "long"; the comparisons check
// the autonumber flag separately.
QString typeName(jetwriter::ColumnType type)
{
    switch (type) {
    case jetwriter::ColumnType::Long:
    case jetwriter::ColumnType::AutoNumber:
        return QStringLiteral("long");
    case jetwriter::ColumnType::Text:
        return QStringLiteral("text");
    case jetwriter::ColumnType::Memo:
        return QStringLiteral("memo");
    case jetwriter::ColumnType::Double:
        return QStringLiteral("double");
    case jetwriter::ColumnType::Currency:
        return QStringLiteral("currency");
    case jetwriter::ColumnType::DateTime:
        return QStringLiteral("datetime");
    case jetwriter::ColumnType::Decimal:
        return QStringLiteral("numeric");
    case jetwriter::ColumnType::Byte:
        return QStringLiteral("byte");
    case jetwriter::ColumnType::Integer:
        return QStringLiteral("integer");
    case jetwriter::ColumnType::Single:
        return QStringLiteral("float");
    case jetwriter::ColumnType::Boolean:
        return QStringLiteral("boolean");
    }
    return {};
}

// The size both readers report: bytes in the row; text in Jet 3 takes one byte a character.
int columnSize(const jetwriter::Column &column, jetwriter::Format format)
{
    switch (column.type) {
    case jetwriter::ColumnType::Long:
    case jetwriter::ColumnType::AutoNumber:
    case jetwriter::ColumnType::Single:
        return 4;
    case jetwriter::ColumnType::Text:
        // TEXT(255) is reported as 255 in V1997 and as 510 in the later formats, which take two
        // bytes a character.
        return format == jetwriter::Format::V1997 ? column.size : column.size * 2;
    // Neither has a fixed size in the row: a memo varies, and a Yes/No value is a bit of the null
    // mask.
    case jetwriter::ColumnType::Memo:
    case jetwriter::ColumnType::Boolean:
        return 0;
    case jetwriter::ColumnType::Byte:
        return 1;
    case jetwriter::ColumnType::Integer:
        return 2;
    case jetwriter::ColumnType::Decimal:
        return 17;
    // Double, currency and datetime remain, eight bytes each.
    default:
        return 8;
    }
}

// The columns a table's definition lists, in order: all but the dropped ones.
std::vector<std::size_t> listedColumns(const jetwriter::Table &table)
{
    // The result holds indexes into table.columns, not names, because the described rows keep a
    // cell for dropped columns too. With id, gone, id2, data, old text, data2, flag and the two
    // columns "gone" and "old text" dropped, it is 0, 2, 3, 5, 6. Names are compared exactly, so
    // droppedColumns has to use the spelling of the column list.
    std::vector<std::size_t> listed;
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const auto &name = table.columns[c].name;
        if (std::find(table.droppedColumns.begin(), table.droppedColumns.end(), name) ==
            table.droppedColumns.end())
            listed.push_back(c);
    }
    return listed;
}

// Both readers give currency with four decimals and no leading zeros.
QString currencyText(const QString &described)
{
    // Works on the text alone: a double has about 16 significant digits and could not hold
    // 922337203685477.5807. "-2.5" becomes "-2.5000", "0" becomes "0.0000".
    QString text = described;
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    QString whole = text.section(u'.', 0, 0);
    QString fraction = text.section(u'.', 1);
    // The last digit stays even when it is a zero, so "000" ends as "0".
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    // An amount written without a whole part, such as ".5", still gets its zero.
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    // Pads on the right and never shortens; more than four decimals are refused when the
    // description is parsed.
    fraction = fraction.leftJustified(4, u'0');
    // A zero has no sign when read back, so "-0" must become "0.0000". "-0.0001" keeps its sign
    // because the fraction is not zero.
    const bool zero = whole == u"0" && fraction == u"0000";
    return (negative && !zero ? QStringLiteral("-") : QString()) + whole + u'.' + fraction;
}

// Both readers give a decimal with all the column's decimals.
QString decimalText(const QString &described, int scale)
{
    // The same text work as for currency, with the column's scale in place of four: "-1" at scale
    // 4 becomes "-1.0000".
    QString text = described;
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    QString whole = text.section(u'.', 0, 0);
    const QString fraction = text.section(u'.', 1).leftJustified(scale, u'0');
    while (whole.size() > 1 && whole.startsWith(u'0'))
        whole.remove(0, 1);
    // At scale 0 the fraction is empty, and zero zeros out of zero characters counts as all zeros,
    // so "-0" in a DECIMAL(28,0) becomes "0".
    const bool zero = whole == u"0" && fraction.count(u'0') == fraction.size();
    // Without decimals there is no point either: "4294967296" stays as it is at scale 0 but ends
    // in ".0000" at scale 4.
    return (negative && !zero ? QStringLiteral("-") : QString()) + whole +
           (scale > 0 ? u'.' + fraction : QString());
}

// The length tells how much of the time was described: 10 characters are a date alone, 16 a date
// with hours and minutes. "1999-12-31 12:30" becomes "1999-12-31 12:30:00"; a text with seconds
// has 19 and passes unchanged.
QString dateText(const QString &described)
{
    if (described.size() == 10)
        return described + QStringLiteral(" 00:00:00");
    if (described.size() == 16)
        return described + QStringLiteral(":00");
    return described;
}

// What a reader should give for a described cell, as the test compares it.
std::optional<QString> expectedValue(const jetwriter::Column &column, const jetwriter::Cell &described,
                                     long long autoNumber, Reader reader)
{
    // Comes before the Null check on purpose: a left-out AutoNumber may be described as Null, yet
    // the file holds the number that autoNumberOf worked out.
    if (column.type == jetwriter::ColumnType::AutoNumber)
        return QString::number(autoNumber);
    // Null stays apart from the empty text, which goes on and is expected back as an empty string.
    if (!described)
        return std::nullopt;
    const QString text = QString::fromStdString(*described);
    switch (column.type) {
    // The described text is parsed and printed again so both sides have the same notation. 0.1 is
    // expected as "0.1" from libmdb and as "0.10000000000000001" from mdb-reader; 17 digits tell
    // any two doubles apart.
    case jetwriter::ColumnType::Double: {
        const double value = text.toDouble();
        // libmdb prints 16 significant digits; the JSON number is exact.
        return reader == Reader::Libmdb ? QString::asprintf("%.16g", value)
                                        : QString::asprintf("%.17g", value);
    }
    case jetwriter::ColumnType::Currency:
        return currencyText(text);
    case jetwriter::ColumnType::DateTime:
        return dateText(text);
    // Going through a number drops spellings such as leading zeros, which the file cannot keep.
    case jetwriter::ColumnType::Long:
    case jetwriter::ColumnType::Byte:
    case jetwriter::ColumnType::Integer:
        return QString::number(text.toLongLong());
    // The text has to be rounded to a float first, because that is what the file stores. 1.1 then
    // prints as "1.1" with 8 digits and as "1.10000002" with 9.
    case jetwriter::ColumnType::Single:
        // libmdb prints 8 significant digits; the JSON number is the float's exact value.
        return reader == Reader::Libmdb ? QString::asprintf("%.8g", double(text.toFloat()))
                                        : QString::asprintf("%.9g", double(text.toFloat()));
    case jetwriter::ColumnType::Decimal:
        return decimalText(text, column.scale);
    case jetwriter::ColumnType::Boolean:
        return text;
    // Text and memo are left, the two types whose expected value depends on how a reader converts
    // characters.
    default:
        break;
    }
    if (reader == Reader::MdbReader)
        return text;
    // libmdb 1.0.0 converts UCS-2, not UTF-16: each half of a character
    // beyond U+FFFF comes out as "?".
    QString libmdbText;
    // A QChar is one UTF-16 unit, so the emoji in the test data, a surrogate pair, is expected as
    // two question marks.
    for (QChar c : text)
        libmdbText += c.isSurrogate() ? QChar(u'?') : c;
    return libmdbText;
}

// A left-out AutoNumber takes one above the highest so far, as in Access.
long long autoNumberOf(const jetwriter::Column &column, const jetwriter::Cell &described, long long &next)
{
    // Other columns must not touch the counter, since expectedRows calls this for every cell.
    if (column.type != jetwriter::ColumnType::AutoNumber)
        return 0;
    // Null and an empty cell both mean left out. The counter only grows: the cells "", "", 10,
    // Null, 5, "" give 1, 2, 10, 11, 5, 12. The 5 is kept as given and does not pull the next
    // number back.
    const long long number = described && !described->empty() ? std::stoll(*described) : next;
    next = std::max(next, number + 1);
    return number;
}

// Brings a JSON value into the notation expectedValue uses for this reader, so the two can be
// compared as text. The formats in both functions have to change together.
std::optional<QString> mdbReaderValue(const QString &type, const QJsonValue &value)
{
    // A JSON null is the only thing taken for Null; an empty string passes as a value.
    if (value.isNull())
        return std::nullopt;
    if (type == u"long")
        return QString::number(value.toInteger());
    if (type == u"double")
        return QString::asprintf("%.17g", value.toDouble());
    if (type == u"byte" || type == u"integer")
        return QString::number(value.toInteger());
    // JSON numbers are doubles. Narrowing to a float before printing gives the same nine digits as
    // the expected side, which prints a float as well.
    if (type == u"float")
        return QString::asprintf("%.9g", double(float(value.toDouble())));
    if (type == u"boolean")
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    // Cuts an ISO time after the seconds and puts a blank for the T: "2024-02-29T23:59:59.000Z"
    // becomes "2024-02-29 23:59:59".
    if (type == u"datetime")
        return value.toString().left(19).replace(u'T', u' ');
    // Text and memo arrive as strings and pass unchanged. Currency and numeric do too, so all
    // their digits survive; as JSON numbers they would be rounded to a double.
    return value.toString();
}

// For failure messages only. Long memos are cut to 60 characters with their full length added,
// which keeps a message readable when a memo of 100000 characters differs.
QString shown(const std::optional<QString> &value)
{
    if (!value)
        return QStringLiteral("<Null>");
    return value->size() > 60 ? value->left(60) + QStringLiteral("... (%1 characters)").arg(value->size())
                              : *value;
}

// Reports failures as exceptions because QCOMPARE and QVERIFY return without a value and so cannot
// be used in a function that has a result.
QJsonObject readWithMdbReader(const QString &path)
{
    QProcess node;
    node.start(QStandardPaths::findExecutable(QStringLiteral("node")),
               {QDir(CrossCheckDir).filePath(QStringLiteral("dump.mjs")), path});
    // waitForFinished is false both when node did not start and when it ran over 60 seconds. The
    // exit status is asked before the exit code, which means nothing after a crash.
    if (!node.waitForFinished(60000) || node.exitStatus() != QProcess::NormalExit || node.exitCode() != 0)
        throw std::runtime_error("mdb-reader failed: " + node.readAllStandardError().toStdString());
    QJsonParseError error;
    const auto document = QJsonDocument::fromJson(node.readAllStandardOutput(), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::runtime_error("mdb-reader's output is not JSON: " + error.errorString().toStdString());
    // JSON that is not an object gives an empty one here; the caller then finds no tables and
    // fails on their number.
    return document.object();
}

// What a reader should give for each row of a table: the listed columns'
// values, AutoNumbers filled in.
std::vector<std::vector<std::optional<QString>>> expectedRows(const jetwriter::Table &table, Reader reader)
{
    // Walks all columns, dropped ones included, because described[c] is indexed by the full column
    // list. Only the listed ones are put into the result, so its cells line up with what a reader
    // returns, not with the description.
    std::vector<std::vector<std::optional<QString>>> rows;
    const auto listed = listedColumns(table);
    // Lives for the whole table, not for a row: each row's number depends on the ones before it.
    long long autoNumber = 1;
    for (const auto &described : table.rows) {
        std::vector<std::optional<QString>> row;
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            // Called before the column is checked against the list, so the counter also moves for
            // a column that is not listed.
            const long long number = autoNumberOf(table.columns[c], described[c], autoNumber);
            if (std::find(listed.begin(), listed.end(), c) != listed.end())
                row.push_back(expectedValue(table.columns[c], described[c], number, reader));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// Each described table must be read back with its columns and every cell, in order.
void compareWithMdbReader(const jetwriter::Description &description, const QString &path)
{
    // Each size is compared before the entries are indexed, so a missing table, column or row is
    // reported as a wrong number and not as a wrong cell. A failed check only returns from this
    // function; the caller has to ask whether the test failed.
    const QJsonArray tables = readWithMdbReader(path).value(u"tables").toArray();
    QCOMPARE(tables.size(), qsizetype(description.tables.size()));
    for (std::size_t t = 0; t < description.tables.size(); ++t) {
        const jetwriter::Table &expected = description.tables[t];
        // Position c in the file's column list corresponds to column listed[c] of the description;
        // the two indexes differ as soon as a column is dropped.
        const auto listed = listedColumns(expected);
        const QJsonObject table = tables.at(t).toObject();
        QCOMPARE(table.value(u"name").toString(), QString::fromStdString(expected.name));
        QCOMPARE(table.value(u"rowCount").toInteger(), qint64(expected.rows.size()));
        const QJsonArray columns = table.value(u"columns").toArray();
        QCOMPARE(columns.size(), qsizetype(listed.size()));
        for (std::size_t c = 0; c < listed.size(); ++c) {
            const jetwriter::Column &described = expected.columns[listed[c]];
            const QJsonObject column = columns.at(c).toObject();
            QCOMPARE(column.value(u"name").toString(), QString::fromStdString(described.name));
            QCOMPARE(column.value(u"type").toString(), typeName(described.type));
            QCOMPARE(column.value(u"size").toInt(), columnSize(described, description.format));
            // This flag is what separates an AutoNumber from a plain long, since typeName gives
            // "long" for both.
            QCOMPARE(column.value(u"autoLong").toBool(), described.type == jetwriter::ColumnType::AutoNumber);
        }
        const QJsonArray rows = table.value(u"rows").toArray();
        const auto wanted = expectedRows(expected, Reader::MdbReader);
        QCOMPARE(rows.size(), qsizetype(wanted.size()));
        for (std::size_t r = 0; r < wanted.size(); ++r) {
            const QJsonArray values = rows.at(r).toArray();
            QCOMPARE(values.size(), qsizetype(listed.size()));
            for (std::size_t c = 0; c < listed.size(); ++c) {
                const jetwriter::Column &column = expected.columns[listed[c]];
                // The type comes from the description, not from the JSON; the column check above
                // has already found the two equal.
                const auto got = mdbReaderValue(typeName(column.type), values.at(c));
                QVERIFY2(got == wanted[r][c],
                         qPrintable(
                             QStringLiteral("mdb-reader, table %1 row %2 column %3: got %4, want %5")
                                 .arg(table.value(u"name").toString())
                                 .arg(r + 1)
                                 .arg(QString::fromStdString(column.name), shown(got), shown(wanted[r][c]))));
            }
        }
    }
}

// Makes the same checks as compareWithMdbReader on libmdb's reading and adds the type of each
// table's usage map. pagedTables names the tables whose map must point to bitmap pages; all others
// must have an inline map.
void compareWithLibmdb(const jetwriter::Description &description, const QString &path,
                       const QStringList &pagedTables)
{
    const auto tables = libmdbtables::readAll(path.toStdString());
    QCOMPARE(tables.size(), description.tables.size());
    for (std::size_t t = 0; t < description.tables.size(); ++t) {
        const jetwriter::Table &expected = description.tables[t];
        const auto listed = listedColumns(expected);
        const libmdbtables::Table &table = tables[t];
        const QString name = QString::fromStdString(table.name);
        QCOMPARE(name, QString::fromStdString(expected.name));
        QCOMPARE(table.rowCount, long(expected.rows.size()));
        // Type 0 is the inline map and type 1 the one that points to bitmap pages. A table that
        // outgrows the inline map without being named in pagedTables fails here, and so does a
        // named one that is too small.
        QCOMPARE(table.usageMapType, pagedTables.contains(name) ? 1 : 0);
        QCOMPARE(table.columns.size(), listed.size());
        for (std::size_t c = 0; c < listed.size(); ++c) {
            const jetwriter::Column &described = expected.columns[listed[c]];
            QCOMPARE(QString::fromStdString(table.columns[c].name), QString::fromStdString(described.name));
            QCOMPARE(QString::fromStdString(table.columns[c].type), typeName(described.type));
            QCOMPARE(table.columns[c].size, columnSize(described, description.format));
            QCOMPARE(table.columns[c].autoNumber, described.type == jetwriter::ColumnType::AutoNumber);
        }
        const auto wanted = expectedRows(expected, Reader::Libmdb);
        // Every row libmdbtables returns has one cell for each column of the table, so the column
        // count checked above covers the indexing of rows[r][c] below.
        QCOMPARE(table.rows.size(), wanted.size());
        for (std::size_t r = 0; r < wanted.size(); ++r) {
            for (std::size_t c = 0; c < listed.size(); ++c) {
                // Starts as Null and is filled only when there is a value, which keeps an empty
                // text apart from Null in the comparison.
                std::optional<QString> got;
                if (table.rows[r][c])
                    got = QString::fromStdString(*table.rows[r][c]);
                QVERIFY2(got == wanted[r][c],
                         qPrintable(QStringLiteral("libmdb, table %1 row %2 column %3: got %4, want %5")
                                        .arg(name)
                                        .arg(r + 1)
                                        .arg(QString::fromStdString(expected.columns[listed[c]].name),
                                             shown(got), shown(wanted[r][c]))));
            }
        }
    }
}

// The same description in another file format.
QString inFormat(QString description, const QString &format)
{
    // Works only on descriptions that contain "@format V2000" in exactly this spelling; any other
    // comes back unchanged and would be tested in its own format under the wrong name.
    return description.replace(QStringLiteral("@format V2000"), QStringLiteral("@format ") + format);
}

// Jet 3 keeps text in Windows-1252: no character beyond it.
QString allTypesDescription(const QString &format)
{
    const bool jet3 = format == u"V1997";
    QString text = QStringLiteral("@format %1\n@table AllTypes\n").arg(format) +
                   row({"ID:AUTONUMBER:PK", "Count:LONG", "Name:TEXT(255)", "Code:TEXT(5)", "Note:MEMO",
                        "Ratio:DOUBLE", "Amount:CURRENCY", "WorkDate:DATETIME"});
    // The first row holds plain values. The ones after it go to the limits: row 2 has the lowest
    // LONG, the lowest currency amount and empty texts.
    text += row({"1", "0", "plain", "abcde", "short memo", "0.1", "0", "1900-01-01"});
    text += row({"2", "-2147483648", "", "", "", "-2.5", "-922337203685477.5808", "2024-02-29 23:59:59"});
    // Every column that can be Null is Null in this row, while row 2 has empty texts in the same
    // columns, so a reader or writer that mixes up the two is noticed.
    text += row({"3", "2147483647", "\\N", "\\N", "\\N", "\\N", "\\N", "\\N"});
    // Five euro signs fill TEXT(5) to the last character. The memo ends in an emoji only outside
    // Jet 3, where it can be stored; it takes two UTF-16 units and leads to the question marks
    // expectedValue wants from libmdb.
    text += row({"4", "\\N", cell(u"ä€—Ø"_qs), cell(u"€€€€€"_qs),
                 cell(jet3 ? u"Ünïcödé memo — ¼"_qs : u"Ünïcödé memo — 😀"_qs), "1e-300",
                 "922337203685477.5807", "1999-12-31 12:30"});
    // Contains every character cell() escapes, and a memo that ends in a backslash, where a
    // missing escape would swallow the tab after it.
    text += row({"5", "42", cell(u"tab\tnew\nline\rback\\slash"_qs), "ab", cell(u"line 1\r\nline 2\\"_qs),
                 "123456789012345678", "0.45", "3999-12-31 23:59:59"});
    // The amounts are negative with a zero whole part, so the sign must survive on its own.
    // 1899-12-30 is day zero of the date type.
    text += row(
        {"6", "7", cell(u"Ølfabrikken Sæby"_qs), "x", cell(u"€"_qs), "-0.000123", "-0.0001", "1899-12-30"});
    // The doubled backslash describes the text \N, not Null; the single letter N beside it must
    // stay a plain text.
    text += row({"7", "-1", "\\\\N", "N", "\\\\N", "3", "12.5", "2000-01-01 00:00:01"});
    // Yes/No values live in the null mask; Jet 3 has no DECIMAL.
    text += QStringLiteral("@table MoreTypes\n") +
            row({"B:BYTE", "I:INTEGER", "S:SINGLE", "Flag:BOOLEAN", "Flag2:BOOLEAN", "Label:TEXT(10)"}) +
            row({"0", "-32768", "1.1", "1", "0", "a"}) + row({"255", "32767", "-3.25e38", "0", "1", "\\N"}) +
            row({"\\N", "\\N", "\\N", "0", "0", "b"}) + row({"7", "0", "1e-30", "1", "1", ""});
    if (!jet3) {
        // The values reach into each part of a long decimal: 4294967296 is 2 to the power 32 and
        // 18446744073709551616 is 2 to the power 64, the first numbers that need one more 32-bit
        // word. The nines fill 28 digits, and "-0" must come back as "0".
        text += QStringLiteral("@table Decimals\n") +
                row({"ID:LONG", "D:DECIMAL(28,4)", "E:DECIMAL", "F:DECIMAL(5,5)", "G:DECIMAL(28,0)"}) +
                row({"1", "19230.7692", "-1", "0.12345", "9999999999999999999999999999"}) +
                row({"2", "-1", "1", "-0.00001", "-9999999999999999999999999999"}) +
                row({"3", "1", "0", "0", "4294967296"}) +
                row({"4", "999999999999999999999999.9999", "-999999999999999999", "-0.99999", "-0"}) +
                row({"5", "0.0001", "\\N", "\\N", "18446744073709551616"});
    }
    return text;
}

QString autoNumberDescription()
{
    // Mixes both ways of leaving a number out, an empty cell and \N, with a given 10 that makes
    // the counter jump and a given 5 below the highest so far.
    QString text =
        QStringLiteral("@format V2000\n@table Counter\n") + row({"ID:AUTONUMBER", "Label:TEXT(10)"});
    for (const auto &[id, label] : std::vector<std::pair<const char *, const char *>>{
             {"", "a"}, {"", "b"}, {"10", "c"}, {"\\N", "d"}, {"5", "e"}, {"", "f"}})
        text += row({id, label});
    return text;
}

QString memoDescription()
{
    // A text column follows the memo, so a memo field with a wrong length or position would also
    // show in the tail. The bodies step over each limit by one character: 512 and 513, 2040 and
    // 2041.
    QString text =
        QStringLiteral("@format V2000\n@table Memos\n") + row({"ID:LONG", "Body:MEMO", "Tail:TEXT(20)"});
    const std::vector<QString> bodies = {
        QString(512, u'a'),  // 1024 bytes: the longest kept in the row
        QString(513, u'b'),  // one LVAL row
        QString(2040, u'c'), // the longest single LVAL row
        QString(2041, u'd'), // two chained LVAL pages
        numberedText(20000, QStringLiteral("over 16 KiB")),
        numberedText(100000, u"Ø—ä€ and a hundred thousand characters"_qs),
        QString(30000, u'€'),
        QString(),
    };
    int id = 1;
    // The cells are evaluated from left to right, so id has already grown when the tail is made:
    // the row with ID 1 says "after 2". With eight bodies the Null memo below gets ID 9.
    for (const QString &body : bodies)
        text += row({QString::number(id++), cell(body), QStringLiteral("after %1").arg(id)});
    text += row({QString::number(id), "\\N", "after a Null memo"});
    return text;
}

// Four memos that each could stay in the row do not all fit beside a full text.
QString fullRowDescription()
{
    // In V2000 the title takes 510 bytes and each memo of 500 characters 1000. With the fourth
    // memo at 480 characters the last row would need 510 + 3000 + 960 = 4470 bytes, more than a
    // page of 4096. In V1997, at one byte a character, the same row has 255 + 1500 + 480 = 2235
    // bytes against 2048.
    QString text = QStringLiteral("@format V2000\n@table Packed\n") +
                   row({"Title:TEXT(255)", "M1:MEMO", "M2:MEMO", "M3:MEMO", "M4:MEMO"});
    for (int i = 0; i < 5; ++i) {
        // Each memo is made of another character and the first one changes with the row, so memos
        // swapped between columns or rows are noticed. The fourth grows from 0 to 480 characters,
        // which moves the rows from fitting to not fitting.
        text += row({QString(255, u'€'), QString(500, QChar(u'1' + i)), QString(500, u'—'),
                     QString(500, u'x'), QString(i * 120, u'y')});
    }
    return text;
}

// Over 470 data pages need a usage map that points to bitmap pages; the
// table after it starts far from page 0.
QString largeTableDescription()
{
    // A name has at least 60 characters, 120 bytes in V2000, so 25000 rows take over 3000000
    // bytes, more than 700 pages of 4096. In V1997 the names alone take 1500000 bytes, more than
    // 700 pages of 2048.
    QString text = QStringLiteral("@format V2000\n@table Big\n") +
                   row({"ID:AUTONUMBER", "Name:TEXT(100)", "Amount:DOUBLE"});
    for (int i = 0; i < 25000; ++i) {
        // The name's length runs through 60 to 89, so rows end at changing places in the page. The
        // empty ID leaves the numbering to the counter, which has to arrive at 25000.
        text += row({"", QStringLiteral("Customer %1 ").arg(i).leftJustified(60 + i % 30, u'.'),
                     QString::number(i * 0.25)});
    }
    text += QStringLiteral("@table After\n") + row({"Label:TEXT(20)"});
    text += row({"first"}) + row({"second"});
    return text;
}

// Rows of a few bytes: a page holds no more than 255 of them.
QString shortRowsDescription()
{
    // 1000 rows need at least four pages, since three pages of 255 hold only 765. Every fifth
    // value is Null, beginning with the first row.
    QString text = QStringLiteral("@format V2000\n@table Short\n") + row({"N:LONG"});
    for (int i = 0; i < 1000; ++i)
        text += row({i % 5 == 0 ? QStringLiteral("\\N") : QString::number(i)});
    return text;
}

QString severalTablesDescription()
{
    // Line ends are mixed on purpose: the directives here end partly in a carriage return and line
    // feed, while row() always ends in a line feed. The parser has to take both within one
    // description.
    QString text = QStringLiteral("# tables of every kind side by side\r\n@format V2000\r\n");
    text += QStringLiteral("@table Customers\r\n") + row({"Customer No:LONG", "Post Code:TEXT(10)"});
    text += row({"1", "AB1 2CD"}) + row({"2", "\\N"});
    text += u"@table Umsätze\n"_qs + row({"Betrag:CURRENCY", u"Straße:TEXT(50)"_qs});
    text += row({"19.99", u"Königstraße 1"_qs});
    // A table without rows between two that have some: it must come back with its columns and a
    // row count of 0, and must not disturb the table after it.
    text += QStringLiteral("@table Empty\n") + row({"ID:AUTONUMBER:PK", "Note:MEMO"});
    text += QStringLiteral("@table Vornel\n") +
            row({"ID:AUTONUMBER:PK", "InvoiceID:LONG", "Service1:TEXT(255)", "TimeSpent:TEXT(50)",
                 "Price:TEXT(50)", "Path:TEXT(255)", "Customer:TEXT(100)", "WorkDate:DATETIME"});
    // The IDs 1, 6, 9 and 13 are given and leave gaps, as in a table from which rows were deleted;
    // readers must return them as they are.
    text += row({"1", "2001", "Site survey", "1.5", "70", "/tmp/vornel-dev/jobs/harbour.txt", "Harbour Cafe",
                 "2024-05-02 09:00"});
    text += row({"6", "2003", "\\N", "1", "45", "", "Old Mill Pub", "2024-05-08 11:00"});
    text += row({"9", "\\N", "Quote visit", "1", "0", "", "Walk-in", "2024-05-10 15:00"});
    text += row({"13", "2007", u"Café fit-out — phase 1"_qs, "6", "52.5", "/tmp/vornel-dev/jobs/cafe.txt",
                 u"Café Nørd"_qs, "2024-05-14 09:00"});
    return text;
}

// Jet 3 rows address their variable columns with single bytes and a jump
// table for every 256 bytes; the lengths below put offsets just below, at and
// above the steps, leave Null gaps and make rows whose length calls for a
// filler entry in the jump table (a row of 252 text bytes in Single).
QString jet3JumpTableDescription()
{
    QString text = QStringLiteral("@format V1997\n@table Wide\n");
    QStringList header;
    for (int c = 0; c < 7; ++c)
        header << QStringLiteral("T%1:TEXT(255)").arg(c);
    text += row(header + QStringList{u"N:LONG"_s, u"M:MEMO"_s});
    // Each entry is the length of a text, with 0 for an empty one and -1 for Null. In {1, 253, 1,
    // 252, 2, 251, 3} the lengths add up to 1, 254, 255, 507, 509, 760 and 763, close to the steps
    // at 256, 512 and 768.
    const std::vector<std::vector<int>> lengths = {
        {255, 0, 0, 0, 0, 0, 0},        {254, 1, 255, 0, 0, 0, 0},
        {250, -1, -1, 10, 250, 5, 255}, {255, 255, 255, 255, 255, 255, 255},
        {-1, -1, -1, -1, -1, -1, 255},  {100, 100, 100, 100, 100, 100, 100},
        {1, 253, 1, 252, 2, 251, 3},    {0, 0, 0, 0, 0, 0, 0},
        {-1, -1, -1, -1, -1, -1, -1},
    };
    int n = 0;
    for (const auto &rowLengths : lengths) {
        QStringList cells;
        // The letter changes with the row, so a text taken from the wrong row is noticed even when
        // the lengths agree.
        for (int length : rowLengths)
            cells << (length < 0 ? QStringLiteral("\\N") : QString(length, QChar(u'a' + n % 26)));
        // Odd rows have a Null memo and even ones a memo of 300 and more characters. The row of
        // seven full texts, 1785 bytes, is number 3 and so has the Null memo.
        cells << QString::number(n) << (n % 2 ? QStringLiteral("\\N") : QString(300 + n, u'€'));
        text += row(cells);
        ++n;
    }
    text += QStringLiteral("@table Single\n") + row({"T:TEXT(255)"});
    // Runs from below the length of 252 that needs the filler entry to the longest text the column
    // allows, one row for each length.
    for (int length = 248; length <= 255; ++length)
        text += row({QString(length, u'x')});
    return text;
}

// Rows written before a column was deleted still hold it; the definition
// does not, and the columns after it keep their numbers and offsets.
QString droppedColumnsDescription(const QString &format)
{
    // The rows still give seven cells, one for each column ever described. The second directive
    // writes the name in capitals, which has to find the column "old text". Yes/No after a dropped
    // column checks that the null mask still goes by the old column numbers.
    return QStringLiteral("@format %1\n@table T\n").arg(format) +
           row({"id:LONG", "gone:LONG", "id2:LONG", "data:TEXT(50)", "old text:TEXT(50)", "data2:TEXT(50)",
                "flag:BOOLEAN"}) +
           row({"0", "1", "2", "foo", "old1", "foo2", "1"}) +
           row({"3", "4", "5", "bar", "old2", "bar2", "0"}) +
           row({"6", "\\N", "7", "\\N", "\\N", "baz2", "1"}) +
           QStringLiteral("@dropped-column gone\n@dropped-column OLD TEXT\n");
}

// Every kind of row history on a few small pages; the memo of the moved rows
// is long enough to live on an LVAL page.
QString rowHistoryDescription(const QString &format)
{
    // Row numbers in the directives count from 1 in the order the rows are described, and three
    // rows fill a page, so rows 1 to 3, 4 to 6 and 7 to 9 start out together. The notes name each
    // row's fate; rowHistory looks up copies by them.
    QString text =
        QStringLiteral("@format %1\n@table Vornel\n@rows-per-page 3\n").arg(format) +
        row({"ID:AUTONUMBER:PK", "InvoiceID:LONG", "Service1:TEXT(255)", "Price:TEXT(50)", "Note:MEMO"});
    text += row({"", "301", "Design", "40", "first"});
    text += row({"", "301", "Survey", "20", "\\N"});
    text += row({"", "302", "Drafting", "30", QString(1500, u'm')});
    text += row({"", "302", "Site visit", "60", "moved twice"});
    text += row({"", "303", "Design", "40", "moved, then deleted"});
    text += row({"", "303", "Survey", "20", "deleted"});
    text += row({"", "304", "Drafting", "30", "plain"});
    text += row({"", "304", "Site visit", "60", "damaged pointer"});
    text += row({"", "305", "Design", "40", "last"});
    // Rows 1, 2, 7 and 9 are left alone. Rows 3 and 4 end behind pointers, 5 and 6 as deleted
    // slots, and row 8 gets a pointer to row 7 of page 4000, which the file does not have. Adding
    // or reordering rows means changing the indexes and counts in rowHistory.
    text += QStringLiteral("@delete 6\n@move 3\n@move-twice 4\n@move-delete 5\n@pointer 8 4000 7\n");
    // Only the second of two rows is alive here, while the table definition claims 5, so the
    // stored count and the real one cannot be confused.
    text += QStringLiteral("@table Counted\n") + row({"A:TEXT(10)"}) + row({"x"}) + row({"y"}) +
            QStringLiteral("@delete 1\n@stored-rows 5\n");
    return text;
}

using SlotKey = std::pair<unsigned, unsigned>; // page, slot

// The rows a correct reader returns: pages and slots in order, a moved row
// read once through its pointer at the pointer's place, deleted slots and
// slots that only hold moved data skipped. A pointer that leads nowhere
// gives an empty row.
std::vector<libmdbtables::Row> liveRows(const libmdbtables::TableSlots &table, std::set<SlotKey> &pointedTo)
{
    // Filled completely before any pointer is followed, because moved data lies on later pages
    // than the pointer to it. The entries point into table.rowSlots, which must not change
    // meanwhile.
    std::map<SlotKey, const libmdbtables::Slot *> byPlace;
    for (const auto &slot : table.rowSlots)
        byPlace[{slot.page, slot.number}] = &slot;
    std::vector<libmdbtables::Row> rows;
    for (const auto &slot : table.rowSlots) {
        // Slots with 0x8000 or 0xC000 match neither branch and add nothing: moved data is reached
        // only through its pointer, and deleted slots are gone.
        if (slot.flags == 0) {
            rows.push_back(slot.values.value_or(libmdbtables::Row()));
        } else if (slot.flags == 0x4000) {
            const auto target = byPlace.find({slot.pointerPage, slot.pointerRow});
            // A pointer counts only if its target holds moved data, that is, has exactly the flag
            // 0x8000. One that leads to a plain, deleted or second pointer slot gives an empty
            // row, just like one that leads to no slot.
            if (target == byPlace.end() || target->second->flags != 0x8000) {
                rows.emplace_back();
                continue;
            }
            // Places are added to the caller's set and never removed, so the caller can tell which
            // copies no pointer reaches.
            pointedTo.insert(target->first);
            rows.push_back(target->second->values.value_or(libmdbtables::Row()));
        }
    }
    return rows;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the same name and _data supplies the
// rows that QFETCH reads by column name. The tests share no state: those that write files do so in
// a temporary directory of their own.
class CrossCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void descriptionCells_data();
    void descriptionCells();
    void rejectsBadDescriptions_data();
    void rejectsBadDescriptions();
    void rejectsWhatCannotBeStored_data();
    void rejectsWhatCannotBeStored();
    void readersAgree_data();
    void readersAgree();
    void rowHistory_data();
    void rowHistory();
    void commandLineFillsPlaceholders();
    void commandLineOptions_data();
    void commandLineOptions();
    void benchDatabase();
};

void CrossCheck::initTestCase()
{
    // When a check in this function fails, Qt Test runs none of the other tests, so a missing tool
    // gives one message and not a failure in every row.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty(),
             "node is not installed: run scripts/install-deps.sh");
    QVERIFY2(
        QFile::exists(QDir(CrossCheckDir).filePath(QStringLiteral("node_modules/mdb-reader/package.json"))),
        qPrintable(
            QStringLiteral("mdb-reader is not installed in %1/node_modules: run tests/crosscheck/install.sh")
                .arg(CrossCheckDir)));
}

void CrossCheck::descriptionCells_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("isNull");
    QTest::addColumn<QString>("value");
    // Fields are given as they stand in the description file, after the C++ compiler has taken its
    // own level of backslashes: "\\N" is the two characters \N, "\\\\N" is \\N.
    QTest::addRow("Null") << "\\N" << true << "";
    QTest::addRow("empty text") << "" << false << "";
    QTest::addRow("escaped backslash before N") << "\\\\N" << false << "\\N";
    // This row must be refused, so its last two columns are not looked at; the test recognises it
    // by its name, which has to stay the same in both places.
    QTest::addRow("N after text") << "a\\N" << true << "";
    QTest::addRow("tab, line feed, carriage return") << "a\\tb\\nc\\rd" << false << "a\tb\nc\rd";
    QTest::addRow("backslashes") << "C:\\\\jobs\\\\" << false << "C:\\jobs\\";
    QTest::addRow("non-ASCII") << u"Café — €"_qs << false << u"Café — €"_qs;
    QTest::addRow("blanks kept") << "  two  " << false << "  two  ";
}

void CrossCheck::descriptionCells()
{
    QFETCH(QString, field);
    QFETCH(bool, isNull);
    QFETCH(QString, value);
    // A second column follows the field, so the tab after it must end it: a blank or backslash at
    // its end belongs to the value and must not reach the next column. Lines end in a carriage
    // return and line feed, which must not stick to the last cell.
    const QString text = QStringLiteral("@format V2000\r\n@table T\r\nA:TEXT(20)\tB:LONG\r\n") + field +
                         QStringLiteral("\t1\r\n");
    if (QString::fromUtf8(QTest::currentDataTag()) == QStringLiteral("N after text")) {
        // \N is Null only as the whole field; inside a text it is an unknown escape.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, jetwriter::parseDescription(text.toStdString()));
        return;
    }
    const auto description = jetwriter::parseDescription(text.toStdString());
    QCOMPARE(description.tables.size(), std::size_t(1));
    QCOMPARE(description.tables[0].rows.size(), std::size_t(1));
    const jetwriter::Cell &parsed = description.tables[0].rows[0][0];
    // Compared before the value is looked at, so a Null taken for an empty text fails here.
    QCOMPARE(!parsed.has_value(), isNull);
    if (parsed)
        QCOMPARE(QString::fromStdString(*parsed), value);
}

void CrossCheck::rejectsBadDescriptions_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    const QByteArray header =
        QByteArrayLiteral("@table T\nN:LONG\tT:TEXT(3)\tD:DOUBLE\tC:CURRENCY\tW:DATETIME\n");
    QTest::addRow("unknown type") << QByteArray("@table T\nA:BIGINT\n") << "line 2: unknown column type";
    QTest::addRow("text size 0") << QByteArray("@table T\nA:TEXT(0)\n") << "line 2: TEXT size";
    QTest::addRow("text size 256") << QByteArray("@table T\nA:TEXT(256)\n") << "line 2: TEXT size";
    QTest::addRow("unknown option") << QByteArray("@table T\nA:LONG:KEY\n") << "unknown column option";
    QTest::addRow("column twice") << QByteArray("@table T\nA:LONG\ta:LONG\n") << "described twice";
    QTest::addRow("table twice") << QByteArray("@table T\nA:LONG\n@table t\nB:LONG\n")
                                 << "line 3: table \"t\" is described twice";
    QTest::addRow("row before table")
        << QByteArray("1\t2\n") << "line 1: a row or column list before any @table";
    QTest::addRow("other format") << QByteArray("@format V1995\n") << "line 1: write @format V1997, V2000";
    QTest::addRow("format after a table") << QByteArray("@table T\nA:LONG\n@format V2010\n")
                                          << "line 3: @format comes once, before the first @table";
    QTest::addRow("decimal in Jet 3") << QByteArray("@format V1997\n@table T\nA:DECIMAL(10,2)\n")
                                      << "line 3: column \"A\": Jet 3 (V1997) has no DECIMAL";
    QTest::addRow("decimal precision 29")
        << QByteArray("@table T\nA:DECIMAL(29,0)\n") << "DECIMAL is written";
    QTest::addRow("decimal scale above precision")
        << QByteArray("@table T\nA:DECIMAL(4,5)\n") << "DECIMAL is written";
    QTest::addRow("too many decimals")
        << QByteArray("@table T\nA:DECIMAL(10,2)\n1.234\n") << "line 3: column A: more than 2 decimals";
    // Two of the four digits are kept for decimals, which leaves two for the whole part; 123 has
    // three.
    QTest::addRow("decimal too large")
        << QByteArray("@table T\nA:DECIMAL(4,2)\n123\n") << "more digits than DECIMAL(4,2)";
    QTest::addRow("byte 256") << QByteArray("@table T\nA:BYTE\n256\n") << "from 0 to 255";
    QTest::addRow("integer 32768") << QByteArray("@table T\nA:INTEGER\n32768\n") << "range of INTEGER";
    // The largest finite float is about 3.4028e38, so this one is a valid double that does not fit
    // the column.
    QTest::addRow("single overflow") << QByteArray("@table T\nA:SINGLE\n3.5e38\n") << "range of SINGLE";
    QTest::addRow("Yes/No Null") << QByteArray("@table T\nA:BOOLEAN\n\\N\n") << "cannot be Null";
    QTest::addRow("Yes/No 2") << QByteArray("@table T\nA:BOOLEAN\n2\n") << "1 or 0";
    QTest::addRow("text outside Windows-1252")
        << QByteArray("@format V1997\n@table T\nA:TEXT(9)\n\xE2\x82\xAC\xE2\x86\x92\n")
        << "line 4: column A: a character that Windows-1252";
    QTest::addRow("row change beyond the rows")
        << QByteArray("@table T\nA:LONG\n1\n@delete 2\n@table U\nB:LONG\n")
        << "line 4: no row 2 in table \"T\", which has 1 rows";
    QTest::addRow("row changed twice")
        << QByteArray("@table T\nA:LONG\n1\n@delete 1\n@move 1\n") << "line 5: row 1 already has";
    // 16777216 is 2 to the power 24, the first page number that no longer fits the three bytes of
    // a row pointer.
    QTest::addRow("pointer page too large")
        << QByteArray("@table T\nA:LONG\n1\n@pointer 1 16777216 0\n") << "from 0 to 16777215";
    QTest::addRow("pointer without its row")
        << QByteArray("@table T\nA:LONG\n1\n@pointer 1 2\n") << "write @pointer N PAGE ROW";
    QTest::addRow("dropping no column")
        << QByteArray("@table T\nA:LONG\tB:LONG\n@dropped-column C\n") << "has no column \"C\"";
    // The name is written in another case than the column, so this also needs dropped columns to
    // be found without regard to case.
    QTest::addRow("dropping every column")
        << QByteArray("@table T\nA:LONG\n@dropped-column a\n") << "every column of table \"T\" is dropped";
    QTest::addRow("no rows per page") << QByteArray("@table T\nA:LONG\n@rows-per-page 0\n") << "at least 1";
    QTest::addRow("row change before a table")
        << QByteArray("@delete 1\n") << "line 1: \"@delete 1\" before any @table";
    QTest::addRow("unknown directive") << QByteArray("@tables T\n") << "unknown directive";
    QTest::addRow("too few fields") << header + "1\tabc\t1\t1\n"
                                    << "line 3: the row has 4 fields";
    QTest::addRow("unknown escape") << header + "1\ta\\x\t1\t1\t2024-01-01\n"
                                    << "line 3: unknown escape \\x";
    QTest::addRow("backslash at end") << header + "1\ta\\\t1\t1\t2024-01-01\n"
                                      << "line 3: a backslash ends";
    QTest::addRow("text too long") << header + "1\tabcd\t1\t1\t2024-01-01\n"
                                   << "column T: text longer than 3";
    QTest::addRow("empty long") << header + "\tabc\t1\t1\t2024-01-01\n"
                                << "column N: not a whole number";
    // One more than 2147483647, the highest LONG, which allTypesDescription stores.
    QTest::addRow("long overflow") << header + "2147483648\ta\t1\t1\t2024-01-01\n"
                                   << "column N: not a whole number";
    QTest::addRow("long with text") << header + "12a\ta\t1\t1\t2024-01-01\n"
                                    << "column N: not a whole number";
    QTest::addRow("decimal comma") << header + "1\ta\t1,5\t1\t2024-01-01\n"
                                   << "column D: not a finite number";
    QTest::addRow("not finite") << header + "1\ta\tinf\t1\t2024-01-01\n"
                                << "column D: not a finite number";
    QTest::addRow("five decimals") << header + "1\ta\t1\t0.00001\t2024-01-01\n"
                                   << "column C: currency keeps at most 4";
    // The highest amount is 922337203685477.5807, so this is too large by a single ten-thousandth.
    // The same digits with a minus sign are allowed.
    QTest::addRow("currency overflow") << header + "1\ta\t1\t922337203685477.5808\t2024-01-01\n"
                                       << "column C: currency amount out of range";
    QTest::addRow("no leap day") << header + "1\ta\t1\t1\t2023-02-29\n"
                                 << "column W: no such date";
    QTest::addRow("month 13") << header + "1\ta\t1\t1\t2024-13-01\n"
                              << "column W: no such date";
    QTest::addRow("hour 24") << header + "1\ta\t1\t1\t2024-01-01 24:00\n"
                             << "column W: no such date";
    QTest::addRow("date with slashes") << header + "1\ta\t1\t1\t01/02/2024\n"
                                       << "column W: not a date";
    // The byte before the bracket announces a sequence of two bytes, and a bracket cannot be the
    // second one.
    QTest::addRow("invalid UTF-8") << header + "1\t\xC3(\t1\t1\t2024-01-01\n"
                                   << "column T: not UTF-8";
}

void CrossCheck::rejectsBadDescriptions()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    // QFAIL returns from the function, so an accepted description does not reach the end as a
    // pass. Only std::runtime_error is caught; an exception of another type counts as a failure.
    try {
        jetwriter::parseDescription(text.toStdString());
        QFAIL("the description was accepted");
    } catch (const std::runtime_error &error) {
        // The expected message is only a part of the whole text, which lets the wording around it
        // change.
        QVERIFY2(QString::fromUtf8(error.what()).contains(message), error.what());
    }
}

void CrossCheck::rejectsWhatCannotBeStored_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QString wideRow;
    QString wideHeader;
    // Nine texts of 255 characters need 9 * 510 = 4590 bytes in the later formats and 9 * 255 =
    // 2295 in Jet 3, more than a page in both. Text, unlike a memo, cannot be moved out of the
    // row. The last cell ends the line, the others end in a tab.
    for (int i = 0; i < 9; ++i) {
        wideHeader +=
            QStringLiteral("T%1:TEXT(255)").arg(i) + (i < 8 ? QStringLiteral("\t") : QStringLiteral("\n"));
        wideRow += QString(255, u'€') + (i < 8 ? QStringLiteral("\t") : QStringLiteral("\n"));
    }
    QTest::addRow("row over a page") << u"@table Wide\n"_s + wideHeader + wideRow
                                     << "row 1: a row needs more than";
    QTest::addRow("text starting with U+FEFF") << u"@table T\nA:TEXT(10)\n\uFEFFabc\n"_qs << "U+FEFF";
    QTest::addRow("memo starting with U+FEFF") << u"@table T\nA:MEMO\n\uFEFFabc\n"_qs << "U+FEFF";
    QTest::addRow("table named like the catalog") << "@table msysobjects\nA:LONG\n"
                                                  << "reserved";
    QTest::addRow("no text to mark a stale copy") << "@table T\nA:LONG\n1\n@move-twice 1\n"
                                                  << "row 1: @move-twice needs a TEXT or MEMO column";
    QTest::addRow("Jet 3 row over a page") << u"@format V1997\n@table Wide\n"_s + wideHeader + wideRow
                                           << "row 1: a row needs more than 2036 bytes";
}

void CrossCheck::rejectsWhatCannotBeStored()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Stands outside the try block because these descriptions must parse: the refusal has to come
    // from writing, and an error from the parser is a failure even if its message would match.
    const auto description = jetwriter::parseDescription(text.toStdString());
    try {
        jetwriter::writeDatabase(description, dir.filePath(QStringLiteral("out.mdb")).toStdString());
        QFAIL("the database was written");
    } catch (const std::runtime_error &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(message), error.what());
    }
}

void CrossCheck::readersAgree_data()
{
    // pagedTables lists the tables whose usage map must point to bitmap pages; an empty list
    // demands an inline map everywhere.
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("pagedTables");
    for (const QString &format : {u"V1997"_s, u"V2000"_s, u"V2007"_s, u"V2010"_s}) {
        QTest::addRow("%s: every column type, Nulls and empty texts", qPrintable(format))
            << allTypesDescription(format) << QStringList();
        QTest::addRow("%s: a column deleted after rows were written", qPrintable(format))
            << droppedColumnsDescription(format) << QStringList();
    }
    // The shared descriptions are written for V2000 and changed by inFormat, which leaves V2000
    // itself as it is. The same lengths mean other sizes in V1997, where a character takes one
    // byte and a page 2048.
    for (const QString &format : {u"V1997"_s, u"V2000"_s}) {
        const char *name = format == u"V1997" ? "V1997" : "V2000";
        QTest::addRow("%s: autonumbers given and left out", name)
            << inFormat(autoNumberDescription(), format) << QStringList();
        QTest::addRow("%s: memos in the row, on an LVAL page and chained", name)
            << inFormat(memoDescription(), format) << QStringList();
        QTest::addRow("%s: memos moved out of a full row", name)
            << inFormat(fullRowDescription(), format) << QStringList();
        QTest::addRow("%s: short rows, 255 to a page", name)
            << inFormat(shortRowsDescription(), format) << QStringList();
        // Only "Big" is expected to outgrow the inline map; "After" in the same file has two rows
        // and must keep one.
        QTest::addRow("%s: table over the pages an inline usage map holds", name)
            << inFormat(largeTableDescription(), format) << QStringList{u"Big"_s};
    }
    QTest::addRow("V2000: several tables, one empty") << severalTablesDescription() << QStringList();
    QTest::addRow("V2010: several tables, one empty")
        << inFormat(severalTablesDescription(), QStringLiteral("V2010")) << QStringList();
    // Not passed through inFormat: the description already names V1997, the format whose jump
    // tables it is about.
    QTest::addRow("V1997: long rows with jump tables") << jet3JumpTableDescription() << QStringList();
}

void CrossCheck::readersAgree()
{
    QFETCH(QString, description);
    QFETCH(QStringList, pagedTables);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("fixture.mdb"));
    const auto described = jetwriter::parseDescription(description.toStdString());
    jetwriter::writeDatabase(described, path.toStdString());
    // A file must consist of whole pages, 2048 bytes each in Jet 3 and 4096 in the later formats.
    QCOMPARE(QFileInfo(path).size() % (described.format == jetwriter::Format::V1997 ? 2048 : 4096), 0);

    compareWithMdbReader(described, path);
    // A failed check in the function above has only left that function. Without this the second
    // reader would run on after a failure and add its own messages.
    if (QTest::currentTestFailed())
        return;
    compareWithLibmdb(described, path, pagedTables);
}

void CrossCheck::rowHistory_data()
{
    QTest::addColumn<QString>("format");
    for (const char *format : {"V1997", "V2000", "V2007", "V2010"})
        QTest::addRow("%s", format) << QString::fromLatin1(format);
}

// libmdb cracks each slot; which slots make the table is decided here, as a
// correct reader decides it from the flags.
void CrossCheck::rowHistory()
{
    QFETCH(QString, format);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("history.mdb"));
    const auto described = jetwriter::parseDescription(rowHistoryDescription(format).toStdString());
    jetwriter::writeDatabase(described, path.toStdString());
    // Raw slots are needed here, since readAll would give only the rows libmdb itself chooses to
    // return.
    const auto tables = libmdbtables::readSlots(path.toStdString());
    QCOMPARE(tables.size(), std::size_t(2));

    const libmdbtables::TableSlots &vornel = tables[0];
    std::set<SlotKey> pointedTo;
    const auto rows = liveRows(vornel, pointedTo);
    // Starts with all nine described rows and is then brought to what must be left after the
    // directives.
    auto wanted = expectedRows(described.tables[0], Reader::Libmdb);
    // Rows 6 (deleted) and 5 (moved, then deleted) are gone; row 8's pointer
    // leads nowhere.
    wanted.erase(wanted.begin() + 5);
    wanted.erase(wanted.begin() + 4);
    wanted[5] = {};
    // Equal sizes are needed before wanted[r] is indexed in the loop.
    QCOMPARE(rows.size(), wanted.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::vector<std::optional<QString>> got;
        for (const auto &value : rows[r])
            got.push_back(value ? std::optional<QString>(QString::fromStdString(*value)) : std::nullopt);
        QVERIFY2(got == wanted[r], qPrintable(QStringLiteral("live row %1 differs").arg(r + 1)));
    }
    QCOMPARE(vornel.rowCount, 7L); // rows not deleted, the damaged one included

    // The lists are in file order, pages first and then slots, so an index into them stands for a
    // known row. Plain slots are counted for their page but kept in no list.
    std::map<unsigned, int> slotsOnPage;
    std::vector<const libmdbtables::Slot *> pointers, copies, deleted;
    for (const auto &slot : vornel.rowSlots) {
        ++slotsOnPage[slot.page];
        if (slot.flags == 0x4000)
            pointers.push_back(&slot);
        else if (slot.flags == 0x8000)
            copies.push_back(&slot);
        else if (slot.flags == 0xC000)
            deleted.push_back(&slot);
    }
    for (const auto &[page, count] : slotsOnPage)
        QVERIFY2(count <= 3, qPrintable(QStringLiteral("page %1 holds %2 slots").arg(page).arg(count)));
    // The pointers are rows 3, 4 and 8. The copies are one of row 3, two of row 4, which moved
    // twice, and one of row 5. The deleted slots are rows 5 and 6.
    QCOMPARE(pointers.size(), std::size_t(3));
    QCOMPARE(copies.size(), std::size_t(4));
    QCOMPARE(deleted.size(), std::size_t(2));
    // The third pointer is row 8, with the page and row given in the @pointer directive.
    QCOMPARE(pointers[2]->pointerPage, 4000u);
    QCOMPARE(pointers[2]->pointerRow, 7u);
    // The copies lie after every page of the table's own rows; the old copy of
    // row 4 lies on a page of its own, and neither it nor the moved copy of
    // row 5 (whose deleted slot still holds the pointer bytes) is pointed to.
    unsigned lastOwnPage = 0;
    // Pointers and deleted slots count as the table's own rows, as they keep the places where the
    // rows were first written.
    for (const auto &slot : vornel.rowSlots) {
        if (slot.flags != 0x8000)
            lastOwnPage = std::max(lastOwnPage, slot.page);
    }
    for (const auto *copy : copies)
        QVERIFY(copy->page > lastOwnPage);
    // The current copies of rows 3 and 4; the pointer of row 8 finds no target and adds nothing.
    QCOMPARE(pointedTo.size(), std::size_t(2));
    std::map<QString, SlotKey> orphans; // by their note
    for (const auto *copy : copies) {
        // Makes sure libmdb cracked the copy before its cells are used. Note is the fifth column,
        // hence index 4 below.
        QVERIFY(copy->values);
        if (!pointedTo.count({copy->page, copy->number}))
            orphans[QString::fromStdString(copy->values->at(4).value_or("<Null>"))] = {copy->page,
                                                                                       copy->number};
    }
    // Copies with the same note would share one entry, so two entries prove two different notes.
    QCOMPARE(orphans.size(), std::size_t(2));
    // Both notes are looked up with count before the operator [] below, which would add a missing
    // one with page 0 and slot 0 and compare against that.
    QVERIFY(orphans.count(QStringLiteral("stale copy")));
    QVERIFY(orphans.count(QStringLiteral("moved, then deleted")));
    for (const SlotKey &target : pointedTo)
        QVERIFY(target.first != orphans[QStringLiteral("stale copy")].first);
    // Row 5 comes before row 6, so it is the first deleted slot. readSlots takes the pointer from
    // the first four bytes of a slot whatever its flags, which is why the target can still be read
    // here.
    QCOMPARE(SlotKey(deleted[0]->pointerPage, deleted[0]->pointerRow),
             orphans[QStringLiteral("moved, then deleted")]);

    // A stale count is written as given.
    QCOMPARE(tables[1].rowCount, 5L);
    // The set of places is used again only because the call needs one; all checks on it are done.
    // Of the two rows "x" is deleted and "y" is left.
    const auto counted = liveRows(tables[1], pointedTo);
    QCOMPARE(counted.size(), std::size_t(1));
}

void CrossCheck::commandLineFillsPlaceholders()
{
    // The second described row has the placeholder twice in one cell, so replacing only the first
    // would show.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString descriptionPath = dir.filePath(QStringLiteral("sample.txt"));
    QFile file(descriptionPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("@format V2000\n@table Vornel\nID:AUTONUMBER:PK\tPath:TEXT(255)\n"
               "1\t@SAMPLEDIR@/jobs/a.txt\n2\t@SAMPLEDIR@/@SAMPLEDIR@\n");
    // Closed before the writer starts, because until then the text may still be in the buffer of
    // this process.
    file.close();

    const QString out = dir.filePath(QStringLiteral("sample.mdb"));
    QProcess writer;
    // The arguments go to the program as a list without a shell, so the blank in the value needs
    // no quotes and must reach the database.
    writer.start(QStringLiteral(MDBWRITER_PATH),
                 {u"-D"_s, u"SAMPLEDIR=/opt/vornel sample"_s, descriptionPath, out});
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(writer.exitCode(), 0);
    const auto tables = libmdbtables::readAll(out.toStdString());
    QCOMPARE(tables.size(), std::size_t(1));
    QCOMPARE(tables[0].rows.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(*tables[0].rows[0][1]), QStringLiteral("/opt/vornel sample/jobs/a.txt"));
    QCOMPARE(QString::fromStdString(*tables[0].rows[1][1]),
             QStringLiteral("/opt/vornel sample//opt/vornel sample"));

    // A placeholder without a value must not end up in the database.
    QProcess missing;
    // The same description without -D: the tool has to end with 1, name the placeholder on stderr
    // and leave no output file behind.
    missing.start(QStringLiteral(MDBWRITER_PATH), {descriptionPath, dir.filePath(QStringLiteral("no.mdb"))});
    QVERIFY(missing.waitForFinished(30000));
    QCOMPARE(missing.exitCode(), 1);
    QVERIFY(missing.readAllStandardError().contains("@SAMPLEDIR@"));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("no.mdb"))));
}

void CrossCheck::commandLineOptions_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    const QString writer = QStringLiteral(MDBWRITER_PATH);
    const QString bench = QStringLiteral(BENCHDB_PATH);
    // Asking for help ends with 0, an unknown option with 2. The paths in these rows do not exist,
    // so a tool that worked on them before looking at all its options would fail or leave a file.
    QTest::addRow("writer --help") << writer << QStringList{u"--help"_s} << 0;
    QTest::addRow("writer -h among paths") << writer << QStringList{u"in.txt"_s, u"-h"_s, u"out.mdb"_s} << 0;
    QTest::addRow("writer unknown option") << writer << QStringList{u"in.txt"_s, u"--out"_s} << 2;
    QTest::addRow("bench --help") << bench << QStringList{u"--help"_s} << 0;
    QTest::addRow("bench -h after the file") << bench << QStringList{u"out.mdb"_s, u"-h"_s} << 0;
    QTest::addRow("bench unknown option") << bench << QStringList{u"--rows"_s} << 2;
    QTest::addRow("bench unknown option before rows") << bench << QStringList{u"-n"_s, u"100"_s} << 2;
}

// An option is never taken for the name of the file to write: asked for, the
// usage goes to stdout; an unknown option is refused with the usage on stderr.
void CrossCheck::commandLineOptions()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess tool;
    // Relative names such as out.mdb end up in this empty directory, where the check at the end
    // finds them.
    tool.setWorkingDirectory(dir.path());
    tool.start(program, arguments);
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), exitCode);
    // The usage is looked for on one stream only, chosen by the expected exit code, so printing it
    // on the wrong one fails.
    const QByteArray usage = exitCode == 0 ? tool.readAllStandardOutput() : tool.readAllStandardError();
    QVERIFY2(usage.startsWith("usage: "), usage.constData());
    // Hidden files are listed as well, so a file named after an option or a leftover of any kind
    // fails the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void CrossCheck::benchDatabase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Returns a result and leaves the checking to the caller, as the check macros cannot be used
    // in a function that returns a bool. An empty list of rows runs the tool with the path alone.
    auto writeBench = [](const QString &path, const QStringList &rows) {
        QProcess bench;
        bench.start(QStringLiteral(BENCHDB_PATH), QStringList{path} + rows);
        return bench.waitForFinished(60000) && bench.exitStatus() == QProcess::NormalExit &&
               bench.exitCode() == 0;
    };
    const QString small1 = dir.filePath(QStringLiteral("small1.mdb"));
    const QString small2 = dir.filePath(QStringLiteral("small2.mdb"));
    // The same number of rows is written twice and the files are compared byte by byte, so nothing
    // that changes from run to run, such as the time, may enter them.
    QVERIFY(writeBench(small1, {u"3000"_s}));
    QVERIFY(writeBench(small2, {u"3000"_s}));
    QFile a(small1);
    QFile b(small2);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QVERIFY2(a.readAll() == b.readAll(), "two runs wrote different files");

    const QString full = dir.filePath(QStringLiteral("bench.mdb"));
    // Without a row count the tool must write 200000 rows, enough for the usage map to be of the
    // type that points to bitmap pages.
    QVERIFY(writeBench(full, {}));
    const auto tables = libmdbtables::readAll(full.toStdString());
    QCOMPARE(tables.size(), std::size_t(1));
    const libmdbtables::Table &table = tables[0];
    QCOMPARE(QString::fromStdString(table.name), QStringLiteral("Vornel"));
    QStringList names;
    for (const auto &column : table.columns)
        names << QString::fromStdString(column.name);
    // Only the first six names and their order are fixed, since the loop below reads the cells by
    // these positions; further columns may follow.
    QCOMPARE(names.mid(0, 6),
             (QStringList{u"ID"_s, u"InvoiceID"_s, u"Service1"_s, u"TimeSpent"_s, u"Price"_s, u"Path"_s}));
    QCOMPARE(table.rows.size(), std::size_t(200000));
    QCOMPARE(table.usageMapType, 1);

    std::map<int, std::set<std::string>> servicesByInvoice;
    std::set<std::string> allServices;
    std::set<std::string> hourTexts;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const auto &values = table.rows[r];
        // The IDs must run from 1 without gaps in the order of the rows. A Null becomes an empty
        // text here and fails.
        QCOMPARE(QString::fromStdString(values[0].value_or("")), QString::number(r + 1));
        // A Null invoice would count as number 0 and make one invoice too many in the check after
        // the loop.
        const int invoice = std::stoi(values[1].value_or("0"));
        servicesByInvoice[invoice].insert(values[2].value_or(""));
        allServices.insert(values[2].value_or(""));
        hourTexts.insert(values[3].value_or(""));
        // toInt gives 0 for a text that is not a whole number, which lies outside the range and
        // fails as well.
        const int price = QString::fromStdString(values[4].value_or("")).toInt();
        QVERIFY2(price >= 35 && price <= 120, values[4].value_or("<Null>").c_str());
        QCOMPARE(QString::fromStdString(values[5].value_or("")),
                 QStringLiteral("/tmp/vornel-bench/jobs/job-%1.txt").arg(invoice));
    }
    std::set<std::string> quarterHours;
    // Runs from 0.25 to 8 in steps of a quarter, printed without trailing zeros as "0.25", "0.5",
    // "0.75", "1". The sets must be equal, so each of the 32 values has to occur and no other may.
    for (int quarters = 1; quarters <= 32; ++quarters)
        quarterHours.insert(QString::number(quarters / 4.0).toStdString());
    QCOMPARE(hourTexts, quarterHours);
    // With 200000 rows this is an average of 50 rows for each invoice, while the distinct services
    // of one invoice must stay between 3 and 12, so services repeat within an invoice.
    QCOMPARE(servicesByInvoice.size(), std::size_t(4000));
    QVERIFY(allServices.size() >= 35);
    for (const auto &[invoice, services] : servicesByInvoice)
        QVERIFY2(services.size() >= 3 && services.size() <= 12, qPrintable(QString::number(invoice)));
}

// Starts the tests with a QCoreApplication, so no display is needed. The class is declared in a
// source file and not in a header, which is why the moc output has to be included below.
QTEST_GUILESS_MAIN(CrossCheck)
#include "tst_crosscheck.moc"
