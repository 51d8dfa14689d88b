#include "addresses.h"
#include "error.h"
#include "errorof.h"
#include "fixturedb.h"
#include "jobfile.h"
#include "specialfiles.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The five boxes of a block in the order line 1, line 2, line 3 left, line 3 right, phone.
QStringList texts(const platform::Address &block)
{
    return {block.line1, block.line2, block.line3Left, block.line3Right, block.phone};
}

void prefill(platform::Address &block)
{
    block = {QStringLiteral("previous"), QStringLiteral("previous"), QStringLiteral("previous"),
             QStringLiteral("previous"), QStringLiteral("previous")};
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

// Text as UTF-16 in either byte order, with its byte-order mark, as Notepad saves "Unicode".
QByteArray utf16(const QByteArray &latin1, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
    for (const char c : latin1)
        bytes += bigEndian ? QByteArray(1, '\0') + c : QByteArray(1, c) + '\0';
    return bytes;
}

// Job files named by Windows paths are looked for nowhere.
platform::WindowsPathFinder noJobFolders{platform::WindowsPathPlaces{}};

} // namespace

class tst_Addresses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sellerFile_data();
    void sellerFile();
    void sellerFileMissing();
    void sellerFileNotRegular_data();
    void sellerFileNotRegular();

    void customerBlock_data();
    void customerBlock();
    void customerInvoiceTextIsNoNumber();
    void customerQueryResultStaysInJobRecordset();

private:
    QTemporaryDir m_programDir;
    QTemporaryDir m_jobsDir;
    QString m_databasePath;
};

void tst_Addresses::initTestCase()
{
    QVERIFY(m_programDir.isValid());
    QVERIFY(m_jobsDir.isValid());

    const QDir jobs(m_jobsDir.path());
    const auto job = [&jobs](const QString &name) { return jobs.filePath(name); };
    writeBytes(job("118.job"), jobLines(118));
    writeBytes(job("119.job"), jobLines(119));
    writeBytes(job("122.job"), jobLines(122));
    writeBytes(job("129.job"), jobLines(129));
    writeBytes(job("140.job"), jobLines(140));
    writeBytes(job("spaces.job"),
               jobLines(129, {{119, "  Ann Lee  "}, {121, " Springfield"}, {129, "555 0101 "}}));
    writeBytes(job("lf.job"), jobLines(129, {}, "\n"));
    writeBytes(job("cp1252.job"), jobLines(129, {{119, "J\xfcrgen M\xf6ller"}, {122, "\x80 5"}}));
    writeBytes(job("a.job"), jobLines(129, {{119, "from a.job"}}));
    writeBytes(job("B.job"), jobLines(129, {{119, "from B.job"}}));
    writeBytes(job("32767.job"), jobLines(32767));
    writeBytes(job("32768.job"), jobLines(32768));
    QVERIFY(jobs.mkdir(QStringLiteral("folder.job")));
    QVERIFY(makeFifo(job("fifo.job")));
    QVERIFY(makeSocketFile(job("socket.job")));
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
    m_databasePath = writeFixtureDatabase(m_jobsDir, QStringLiteral("jobs.mdb"), vornelTable(rows));
}

void tst_Addresses::sellerFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("boxes"); // line 1, line 2, line 3 left, line 3 right, phone
    QTest::addColumn<int>("error");

    const QStringList five = {QStringLiteral("Acme Ltd"), QStringLiteral("1 High St"),
                              QStringLiteral("Leeds"), QStringLiteral("LS1 4AB"),
                              QStringLiteral("0113 496 0000")};
    QTest::addRow("five lines, CR LF")
        << QByteArray("Acme Ltd\r\n0113 496 0000\r\n1 High St\r\nLeeds\r\nLS1 4AB\r\n") << five << 0;
    QTest::addRow("five lines, LF") << QByteArray("Acme Ltd\n0113 496 0000\n1 High St\nLeeds\nLS1 4AB\n")
                                    << five << 0;
    QTest::addRow("no end marker on the last line")
        << QByteArray("Acme Ltd\r\n0113 496 0000\r\n1 High St\r\nLeeds\r\nLS1 4AB") << five << 0;
    QTest::addRow("three lines") << QByteArray("Acme Ltd\r\n0113 496 0000\r\n1 High St\r\n")
                                 << QStringList{QStringLiteral("Acme Ltd"), QStringLiteral("1 High St"),
                                                QString(), QString(), QStringLiteral("0113 496 0000")}
                                 << 0;
    QTest::addRow("seven lines") << QByteArray(
                                        "Acme Ltd\r\n0113 496 0000\r\n1 High St\r\nLeeds\r\nLS1 4AB\r\n"
                                        "extra six\r\nextra seven\r\n")
                                 << five << 0;
    QTest::addRow("empty file") << QByteArray()
                                << QStringList{QString(), QString(), QString(), QString(), QString()} << 0;
    QTest::addRow("spaces kept") << QByteArray(
                                        "  Acme Ltd \r\n 0113 \r\n\t1 High St\r\n Leeds\r\nLS1 4AB  \r\n")
                                 << QStringList{QStringLiteral("  Acme Ltd "), QStringLiteral("\t1 High St"),
                                                QStringLiteral(" Leeds"), QStringLiteral("LS1 4AB  "),
                                                QStringLiteral(" 0113 ")}
                                 << 0;
    QTest::addRow("blank second line") << QByteArray("Acme Ltd\r\n\r\n1 High St\r\n")
                                       << QStringList{QStringLiteral("Acme Ltd"), QStringLiteral("1 High St"),
                                                      QString(), QString(), QString()}
                                       << 0;
    QTest::addRow("Windows-1252") << QByteArray("M\xfcller & S\xf6hne\r\n\x80 0113\r\n")
                                  << QStringList{QStringLiteral("Müller & Söhne"), QString(), QString(),
                                                 QString(), QStringLiteral("€ 0113")}
                                  << 0;
    QTest::addRow("UTF-8") << QByteArray("M\xc3\xbcller\r\n")
                           << QStringList{QStringLiteral("Müller"), QString(), QString(), QString(),
                                          QString()}
                           << 0;
    const QByteArray sellerText("M\xfcller\r\n0113\r\n1 High St\r\n");
    const QStringList sellerBoxes{QStringLiteral("Müller"), QStringLiteral("1 High St"), QString(), QString(),
                                  QStringLiteral("0113")};
    QTest::addRow("UTF-16 LE") << utf16(sellerText, false) << sellerBoxes << 0;
    QTest::addRow("UTF-16 BE") << utf16(sellerText, true) << sellerBoxes << 0;

    // The counter starts at 1 and cannot pass 32767.
    QStringList filled;
    for (int n : {1, 3, 4, 5, 2})
        filled << QStringLiteral("job line %1").arg(n);
    QTest::addRow("32766 lines") << jobLines(32766) << filled << 0;
    QTest::addRow("32767 lines overflow")
        << jobLines(32767) << filled << int(platform::ErrorNumber::Overflow);
}

void tst_Addresses::sellerFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, boxes);
    QFETCH(int, error);

    writeBytes(QDir(m_programDir.path()).filePath(QStringLiteral("xpn.onq")), content);
    platform::Address soldBy;
    prefill(soldBy);
    QCOMPARE(errorOf([&] { addresses::loadSellerAddress(soldBy, m_programDir.path()); }), error);
    QCOMPARE(texts(soldBy), boxes);
}

void tst_Addresses::sellerFileMissing()
{
    QFile::remove(QDir(m_programDir.path()).filePath(QStringLiteral("xpn.onq")));
    platform::Address soldBy;
    prefill(soldBy);
    QCOMPARE(errorOf([&] { addresses::loadSellerAddress(soldBy, m_programDir.path()); }),
             int(platform::ErrorNumber::FileNotFound));
    // Cleared before the file was opened.
    QCOMPARE(texts(soldBy), QStringList(5));
}

// A seller file that cannot be read as a file fails at once, not after a wait
// for a writer or a read without end.
void tst_Addresses::sellerFileNotRegular_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("FIFO") << QStringLiteral("fifo");
    QTest::addRow("link to an endless device") << QStringLiteral("device");
    QTest::addRow("folder") << QStringLiteral("folder");
}

void tst_Addresses::sellerFileNotRegular()
{
    QFETCH(QString, kind);
    const QString seller = QDir(m_programDir.path()).filePath(QStringLiteral("xpn.onq"));
    QFile::remove(seller);
    if (kind == QLatin1String("fifo"))
        QVERIFY(makeFifo(seller));
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), seller));
    else
        QVERIFY(QDir().mkdir(seller));
    platform::Address soldBy;
    prefill(soldBy);
    const int error = errorOf([&] { addresses::loadSellerAddress(soldBy, m_programDir.path()); });
    if (kind == QLatin1String("folder"))
        QDir().rmdir(seller);
    else
        QFile::remove(seller);
    QCOMPARE(error, int(platform::ErrorNumber::PathFileAccessError));
    QCOMPARE(texts(soldBy), QStringList(5));
}

void tst_Addresses::customerBlock_data()
{
    QTest::addColumn<QString>("invoice");
    QTest::addColumn<QStringList>("boxes"); // line 1, line 2, line 3 left, line 3 right, phone
    QTest::addColumn<int>("error");

    const QStringList empty(5);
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
    QTest::addRow("row that bills nothing") << QStringLiteral("16") << all << 0;
    QTest::addRow("blanks around the number") << QStringLiteral(" 129 ") << all << 0;
    QTest::addRow("32767 lines") << QStringLiteral("14") << all << 0;
    QTest::addRow("32768 lines overflow")
        << QStringLiteral("15") << all << int(platform::ErrorNumber::Overflow);
    // What is no regular file counts as no file: nothing waits, nothing reads without end.
    QTest::addRow("FIFO") << QStringLiteral("19") << empty << 0;
    QTest::addRow("endless device") << QStringLiteral("20") << empty << 0;
    QTest::addRow("socket") << QStringLiteral("21") << empty << 0;
    const QStringList jurgen{QStringLiteral("Jürgen"), all[1], all[2], all[3], all[4]};
    QTest::addRow("UTF-16 LE") << QStringLiteral("22") << jurgen << 0;
    QTest::addRow("UTF-16 BE") << QStringLiteral("23") << jurgen << 0;
}

void tst_Addresses::customerBlock()
{
    QFETCH(QString, invoice);
    QFETCH(QStringList, boxes);
    QFETCH(int, error);

    std::shared_ptr<jobdb::Database> database = jobdb::DBEngine().Workspaces(0).OpenDatabase(m_databasePath);
    std::shared_ptr<jobdb::Recordset> jobRecordset;
    platform::Address soldTo;
    prefill(soldTo);
    QCOMPARE(errorOf([&] {
                 addresses::loadCustomerAddress(*database, invoice, soldTo, jobRecordset, noJobFolders);
             }),
             error);
    QCOMPARE(texts(soldTo), boxes);
    database->Close();
}

void tst_Addresses::customerInvoiceTextIsNoNumber()
{
    std::shared_ptr<jobdb::Database> database = jobdb::DBEngine().Workspaces(0).OpenDatabase(m_databasePath);
    std::shared_ptr<jobdb::Recordset> jobRecordset;
    platform::Address soldTo;
    prefill(soldTo);
    QCOMPARE(errorOf([&] {
                 addresses::loadCustomerAddress(*database, QStringLiteral("12a"), soldTo, jobRecordset,
                                                noJobFolders);
             }),
             int(platform::ErrorNumber::TypeMismatch));
    QCOMPARE(texts(soldTo), QStringList(5));
    // Failed before any query was sent.
    QVERIFY(!jobRecordset);
    database->Close();
}

void tst_Addresses::customerQueryResultStaysInJobRecordset()
{
    std::shared_ptr<jobdb::Database> database = jobdb::DBEngine().Workspaces(0).OpenDatabase(m_databasePath);
    std::shared_ptr<jobdb::Recordset> jobRecordset;
    platform::Address soldTo;
    addresses::loadCustomerAddress(*database, QStringLiteral("12"), soldTo, jobRecordset, noJobFolders);
    QVERIFY(jobRecordset);
    // Left on its last row, the path that was used.
    QCOMPARE(jobdb::textOf(jobRecordset->Fields(QStringLiteral("Path")).Value),
             QDir(m_jobsDir.path()).filePath(QStringLiteral("B.job")));
    database->Close();
}

QTEST_GUILESS_MAIN(tst_Addresses)
#include "tst_addresses.moc"
