/*
 * Checks that the five boxes of an invoice's customer block come from the right lines of the job
 * file its rows name. initTestCase() writes job files of different lengths, encodings and kinds,
 * and one database whose rows point to them; the tests only read these. They open the database,
 * call loadCustomerAddress() with an address and an empty recordset pointer, and compare the
 * boxes, the error number or the recordset left behind. Boxes and error are checked apart, because
 * a failed call can still have filled the block.
 */
#include "platform/error.h"
#include "report/report.h"
#include "support/addressfiles.h"
#include "support/errorof.h"
#include "support/fixturedb.h"
#include "support/jobfile.h"
#include "support/specialfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Job files named by Windows paths are looked for nowhere.
platform::WindowsPathFinder noJobFolders{platform::WindowsPathPlaces{}};

} // namespace

// The customer block: the path query of an invoice, then its job file.
class tst_CustomerAddress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void customerBlock_data();
    void customerBlock();
    void customerInvoiceTextIsNoNumber();
    void customerQueryResultStaysInJobRecordset();

private:
    // Holds the job files and the database, and removes them when the test object goes.
    QTemporaryDir m_jobsDir;
    // Set once by initTestCase() and opened anew by each test.
    QString m_databasePath;
};

// Invoice and file are tied together by the rows below: a new case needs a job file, a row naming
// it under an unused invoice number, and a line in customerBlock_data().
void tst_CustomerAddress::initTestCase()
{
    QVERIFY(m_jobsDir.isValid());

    const QDir jobs(m_jobsDir.path());
    const auto job = [&jobs](const char *name) { return jobs.filePath(QString::fromUtf8(name)); };
    writeBytes(job("118.job"), jobLines(118));
    writeBytes(job("119.job"), jobLines(119));
    writeBytes(job("122.job"), jobLines(122));
    writeBytes(job("129.job"), jobLines(129));
    writeBytes(job("140.job"), jobLines(140));
    writeBytes(job("spaces.job"),
               jobLines(129, {{119, "  Ann Lee  "}, {121, " Springfield"}, {129, "555 0101 "}}));
    writeBytes(job("lf.job"), jobLines(129, {}, "\n"));
    // Bytes of Windows-1252: 0xFC is ü, 0xF6 is ö and 0x80 is the euro sign. None of them is valid
    // UTF-8 where it stands.
    writeBytes(job("cp1252.job"), jobLines(129, {{119, "J\xfcrgen M\xf6ller"}, {122, "\x80 5"}}));
    // The two names sort differently by byte and by letter: "B" comes before "a" in byte order,
    // but after it when case is ignored.
    writeBytes(job("a.job"), jobLines(129, {{119, "from a.job"}}));
    writeBytes(job("B.job"), jobLines(129, {{119, "from B.job"}}));
    // 32767 is the highest signed 16-bit number, so the next file is one line too long for a count
    // of that size.
    writeBytes(job("32767.job"), jobLines(32767));
    writeBytes(job("32768.job"), jobLines(32768));
    // Three things that have a path but are no regular files. Opening a FIFO to read would
    // normally wait until someone writes to it.
    QVERIFY(jobs.mkdir(QStringLiteral("folder.job")));
    QVERIFY(makeFifo(job("fifo.job")));
    QVERIFY(makeSocketFile(job("socket.job")));
    // The last argument picks the byte order: false for little endian, true for big endian.
    writeBytes(job("utf16le.job"), utf16(jobLines(129, {{119, "J\xfcrgen"}}), false));
    writeBytes(job("utf16be.job"), utf16(jobLines(129, {{119, "J\xfcrgen"}}), true));

    // Each invoice names its job file; the rows' other fields do not matter to the path query.
    const QString rows =
        QStringLiteral("1\t118\tWork\t1\t10\t%1\n"
                       "2\t119\tWork\t1\t10\t%2\n"
                       "3\t122\tWork\t1\t10\t%3\n"
                       "4\t129\tWork\t1\t10\t%4\n"
                       "5\t140\tWork\t1\t10\t%5\n"
                       "6\t6\tWork\t1\t10\t%6\n"
                       "7\t7\tWork\t1\t10\tSave New File\n"
                       "8\t8\tWork\t1\t10\t\n"
                       "9\t9\tWork\t1\t10\t\\N\n"
                       "10\t10\tWork\t1\t10\t%7\n"
                       "11\t11\tWork\t1\t10\t%8\n"
                       "12\t12\tWork\t1\t10\t%9\n"
                       "13\t12\tMore\t2\t10\t%10\n"
                       "14\t12\tSave\t1\t10\tSave New File\n"
                       "15\t14\tWork\t1\t10\t%11\n"
                       "16\t15\tWork\t1\t10\t%12\n"
                       "17\t16\t\t\t\t%13\n"
                       "18\t17\tWork\t1\t10\t%14\n"
                       "19\t18\tWork\t1\t10\t%15\n")
            .arg(job("118.job"), job("119.job"), job("122.job"), job("129.job"), job("140.job"),
                 job("spaces.job"), job("folder.job"), job("missing.job"), job("B.job"), job("a.job"),
                 job("32767.job"), job("32768.job"), job("129.job"))
            .arg(job("lf.job"), job("cp1252.job")) +
        QStringLiteral("20\t19\tWork\t1\t10\t%1\n"
                       "21\t20\tWork\t1\t10\t/dev/zero\n"
                       "22\t21\tWork\t1\t10\t%2\n"
                       "23\t22\tWork\t1\t10\t%3\n"
                       "24\t23\tWork\t1\t10\t%4\n")
            .arg(job("fifo.job"), job("socket.job"), job("utf16le.job"), job("utf16be.job"));
    // In the rows, the second field is the invoice number the tests ask for and the last one the
    // path. The first arg() call fills %1 to %13 and the next takes the markers left, %14 and %15.
    // The second text is filled by itself before the two are joined, so its numbers start again at
    // %1.
    m_databasePath = writeFixtureDatabase(m_jobsDir, QStringLiteral("jobs.mdb"), vornelTable(rows));
}

// An error of 0 means that the call has to end normally.
void tst_CustomerAddress::customerBlock_data()
{
    QTest::addColumn<QString>("invoice");
    QTest::addColumn<QStringList>("boxes"); // line 1, line 2, line 3 left, line 3 right, phone
    QTest::addColumn<int>("error");

    // Five empty texts, one for each box.
    const QStringList empty(5);
    // The default text of the lines behind the boxes, in box order: 119, 120, 121, 122, then 129
    // for the phone.
    const QStringList all = {QStringLiteral("job line 119"), QStringLiteral("job line 120"),
                             QStringLiteral("job line 121"), QStringLiteral("job line 122"),
                             QStringLiteral("job line 129")};
    QTest::addRow("118 lines") << QStringLiteral("118") << empty << 0;
    QTest::addRow("119 lines") << QStringLiteral("119")
                               << QStringList{QStringLiteral("job line 119"), QString(), QString(), QString(),
                                              QString()}
                               << 0;
    QTest::addRow("122 lines") << QStringLiteral("122")
                               << QStringList{all[0], all[1], all[2], all[3], QString()} << 0;
    QTest::addRow("129 lines") << QStringLiteral("129") << all << 0;
    QTest::addRow("140 lines") << QStringLiteral("140") << all << 0;
    QTest::addRow("spaces kept") << QStringLiteral("6")
                                 << QStringList{QStringLiteral("  Ann Lee  "), all[1],
                                                QStringLiteral(" Springfield"), all[3],
                                                QStringLiteral("555 0101 ")}
                                 << 0;
    QTest::addRow("LF line ends") << QStringLiteral("17") << all << 0;
    QTest::addRow("Windows-1252") << QStringLiteral("18")
                                  << QStringList{QStringLiteral("Jürgen Möller"), all[1], all[2],
                                                 QStringLiteral("€ 5"), all[4]}
                                  << 0;
    // The words stand in the Path field in place of a path, and lead to an empty block, not to an
    // error.
    QTest::addRow("Save New File") << QStringLiteral("7") << empty << 0;
    QTest::addRow("empty path") << QStringLiteral("8") << empty << 0;
    QTest::addRow("Null path") << QStringLiteral("9") << empty << 0;
    QTest::addRow("directory") << QStringLiteral("10") << empty << 0;
    QTest::addRow("missing file") << QStringLiteral("11") << empty << 0;
    QTest::addRow("no rows at all") << QStringLiteral("99") << empty << 0;
    // DISTINCT sorts without regard to case, so B.job comes after a.job.
    QTest::addRow("two paths, the last decides")
        << QStringLiteral("12") << QStringList{QStringLiteral("from B.job"), all[1], all[2], all[3], all[4]}
        << 0;
    // Invoice 16 has no service, hours or price. The path query does not ask for them, so its job
    // file is still used.
    QTest::addRow("row that bills nothing") << QStringLiteral("16") << all << 0;
    QTest::addRow("blanks around the number") << QStringLiteral(" 129 ") << all << 0;
    QTest::addRow("32767 lines") << QStringLiteral("14") << all << 0;
    // The boxes are expected to be full although the call fails: their lines were read long before
    // the count overflowed.
    QTest::addRow("32768 lines overflow")
        << QStringLiteral("15") << all << int(platform::ErrorNumber::Overflow);
    // What is no regular file counts as no file: nothing waits, nothing reads without end.
    QTest::addRow("FIFO") << QStringLiteral("19") << empty << 0;
    // /dev/zero can be opened and never ends, so reading it like a job file would not return.
    QTest::addRow("endless device") << QStringLiteral("20") << empty << 0;
    QTest::addRow("socket") << QStringLiteral("21") << empty << 0;
    const QStringList jurgen{QStringLiteral("Jürgen"), all[1], all[2], all[3], all[4]};
    QTest::addRow("UTF-16 LE") << QStringLiteral("22") << jurgen << 0;
    QTest::addRow("UTF-16 BE") << QStringLiteral("23") << jurgen << 0;
}

// The address goes through prefill() first, so a box expected to be empty has to be cleared by the
// call and not merely left alone.
void tst_CustomerAddress::customerBlock()
{
    QFETCH(QString, invoice);
    QFETCH(QStringList, boxes);
    QFETCH(int, error);

    std::shared_ptr<jobdb::Database> database = jobdb::DBEngine().Workspaces(0).OpenDatabase(m_databasePath);
    std::shared_ptr<jobdb::Recordset> jobRecordset;
    platform::Address soldTo;
    prefill(soldTo);
    // errorOf() gives the error's number, or 0 when the call ends normally, so one comparison
    // serves both kinds of row. The boxes are compared afterwards in either case.
    QCOMPARE(
        errorOf([&] { report::loadCustomerAddress(*database, invoice, soldTo, jobRecordset, noJobFolders); }),
        error);
    QCOMPARE(texts(soldTo), boxes);
    database->Close();
}

// "12a" begins with the number of an existing invoice. Read only up to the letter, it would fill
// the boxes from that invoice's job file; instead the type error is expected, with the block
// already cleared.
void tst_CustomerAddress::customerInvoiceTextIsNoNumber()
{
    std::shared_ptr<jobdb::Database> database = jobdb::DBEngine().Workspaces(0).OpenDatabase(m_databasePath);
    std::shared_ptr<jobdb::Recordset> jobRecordset;
    platform::Address soldTo;
    prefill(soldTo);
    QCOMPARE(errorOf([&] {
                 report::loadCustomerAddress(*database, QStringLiteral("12a"), soldTo, jobRecordset,
                                             noJobFolders);
             }),
             int(platform::ErrorNumber::TypeMismatch));
    QCOMPARE(texts(soldTo), QStringList(5));
    // Failed before any query was sent.
    QVERIFY(!jobRecordset);
    database->Close();
}

// Invoice 12 has three rows: B.job, a.job and "Save New File". The recordset ends on B.job, so the
// row with the fixed words is no part of the result.
void tst_CustomerAddress::customerQueryResultStaysInJobRecordset()
{
    std::shared_ptr<jobdb::Database> database = jobdb::DBEngine().Workspaces(0).OpenDatabase(m_databasePath);
    std::shared_ptr<jobdb::Recordset> jobRecordset;
    platform::Address soldTo;
    // Called without errorOf(), so an error thrown here fails the test.
    report::loadCustomerAddress(*database, QStringLiteral("12"), soldTo, jobRecordset, noJobFolders);
    QVERIFY(jobRecordset);
    // Left on its last row, the path that was used.
    QCOMPARE(jobdb::textOf(jobRecordset->Fields(QStringLiteral("Path")).Value),
             QDir(m_jobsDir.path()).filePath(QStringLiteral("B.job")));
    database->Close();
}

QTEST_GUILESS_MAIN(tst_CustomerAddress)
#include "tst_customeraddress.moc"
