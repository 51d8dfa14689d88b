/*
 * Tests the job database from end to end: fixture databases are written from short text
 * descriptions, opened through an engine that hands them to a separate reader process, and queried
 * with the report's own queries. The rows, or the error's number and text, are compared with what
 * the description leads one to expect. Other tests patch, cut or rewrite the file, or start a
 * reader that misbehaves on request, and then check that no child process stays behind. The tests
 * share one temporary folder but get a new engine for each run, so what passes between them is
 * files. A last group calls the text, date and collation functions directly.
 */
#include "jobdb/dao.h"
#include "jobdb/jetcollation.h"
#include "jobdb/jetsql.h"
#include "jobdb/jobqueries.h"
#include "jobdb/reader/jetvalues.h"
#include "jobdb/readerprocess.h"
#include "platform/error.h"
#include "support/errorof.h"
#include "support/fixturedb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The data row's name, for files of its own.
QString dataTag()
{
    // Callers put the tag into a file name, so a tag with a slash in it would point into a folder
    // that does not exist.
    return QString::fromUtf8(QTest::currentDataTag());
}

// Billable rows, Nulls and empty texts, letters differing only in case (also
// beyond ASCII), and ID 40 stored before ID 4 so that ORDER BY has work to do.
const QString JobRows = QStringLiteral("1\t2001\tSite survey\t1.5\t70\t/jobs/a.txt\n"
                                       "2\t2001\tWiring\t4\t55\t/jobs/a.txt\n"
                                       "40\t2001\tWIRING\t1\t50\t/jobs/a.txt\n"
                                       "3\t2002\tConsulting\t2\t90\tSave New File\n"
                                       "4\t2001\twiring\t2.25\t60\t/jobs/a.txt\n"
                                       "5\t2003\tRepairs\t3\t45\t\n"
                                       "6\t2003\t\\N\t1\t45\t\n"
                                       "7\t2004\tTraining\t\\N\t80\t/jobs/b.txt\n"
                                       "8\t2005\tBob's audit\t2\t65\t/jobs/b.txt\n"
                                       "9\t\\N\tQuote visit\t1\t0\t\n"
                                       "10\t2005\tTravel\t0.5\t0.45\t/jobs/b.txt\n"
                                       "11\t2002\tConsulting\t1\t95\tSave New File\n"
                                       "12\t2006\tSetup\t0\t50\t\n"
                                       "13\t2007\tÉclair\t6\t52.5\t/jobs/c.txt\n"
                                       "14\t2007\téclair\t1\t10\t/jobs/c.txt\n"
                                       "15\t2007\tÄrger\t1\t1\t/JOBS/C.TXT\n"
                                       "16\t2007\tärger\t1\t1\t/jobs/c.txt\n"
                                       "17\t2007\tΩ-meter\t1\t1\t\\N\n"
                                       "18\t2007\tω-METER\t1\t1\tsave new file\n"
                                       "19\t2008\t\t1\t1\t/jobs/d.txt\n"
                                       "20\t2008\tPainting\t\t5\t/jobs/d.txt\n"
                                       "21\t2008\tPainting\t2\t\t/jobs/d.txt\n"
                                       "22\t2009\tPainting\t2\t3\t\\N\n"
                                       "23\t15\tMisc\t1\t1\t\n");

// waitpid returns 0 while a child is still running and a pid for one that ended without being
// reaped, so only -1 with ECHILD proves that there is none. A child that had ended is reaped by
// this very call, and a second call would then answer true.
bool noChildLeft()
{
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD;
}

// Reads from the current row to the end and leaves the recordset at Eof, so a recordset can be
// read this way once. Nulls stay in the list as Null variants.
QVariantList column(const std::shared_ptr<jobdb::Recordset> &records, const QString &name)
{
    QVariantList values;
    while (!records->Eof()) {
        values.append(records->Fields(name).Value);
        records->MoveNext();
    }
    return values;
}

// DISTINCT may keep one or another spelling of a service, such as "Wiring" or "WIRING", so the
// texts are compared after case folding. Null gets a mark of its own, since it would otherwise
// look like an empty text.
QStringList foldedTexts(const QVariantList &values)
{
    QStringList texts;
    for (const QVariant &value : values)
        texts.append(value.isNull() ? QStringLiteral("<Null>") : value.toString().toCaseFolded());
    return texts;
}

QString jobDescription(const QString &rows)
{
    return vornelTable(rows);
}

// A failing QVERIFY marks the test as failed but returns from this helper only; the calling test
// goes on.
void truncateFile(const QString &path, qint64 size)
{
    QVERIFY(::truncate(QFile::encodeName(path).constData(), size) == 0);
}

// Moves the file's modification time on by a nanosecond, leaving its content.
void touchFile(const QString &path)
{
    struct stat status;
    QVERIFY(::stat(QFile::encodeName(path).constData(), &status) == 0);
    // The access time is handed back as it was. The modulo keeps the nanoseconds within the range
    // utimensat accepts: 999999999 becomes 0 with the seconds unchanged, which still differs from
    // the time before.
    timespec times[2] = {status.st_atim, status.st_mtim};
    times[1].tv_nsec = (times[1].tv_nsec + 1) % 1000000000;
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

// Another program writing the database while the engine reads it: a copy
// that appends the file's pages after the half that is there, a save that
// rewrites a page in place, first with zeros, then with its bytes, or one that
// writes a page's own bytes again every millisecond, so that the file is whole
// at every moment and yet changes under every read. Stopped, it leaves the
// file whole.
class FileWriter
{
public:
    enum class Kind { Copy, Rewrite, Resave };

    // `forMs` > 0: the writing ends by itself after about that long; 0: it
    // goes on until stop().
    FileWriter(const QString &path, const QByteArray &whole, Kind kind, int forMs)
        : m_whole(whole), m_kind(kind), m_forMs(forMs)
    {
        // Neither O_CREAT nor O_TRUNC is given: the file must be there already, and what it holds
        // stays until the thread writes over it. O_CLOEXEC keeps the descriptor out of reader
        // processes started meanwhile. If the open fails, the thread still runs and its writes
        // fail, so a test asks opened() first.
        m_fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
        m_thread = std::thread([this] { run(); });
    }
    ~FileWriter() { stop(); }

    // The thread is joined before the descriptor is closed, or a write could go to a closed
    // descriptor, or to another file that got its number. A second call does nothing, because the
    // thread is no longer joinable and m_fd is -1; the destructor relies on this after a test has
    // called stop() itself.
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    // m_fd needs no lock: it is set before the thread starts and changed again only after the
    // join. After stop() this answers false, even if the file had been opened.
    bool opened() const { return m_fd >= 0; }
    bool failed() const { return m_failed; }

private:
    static constexpr qint64 PageSize = 4096;

    // Outside the test's thread: a failed write is only noted.
    void put(const char *bytes, qint64 size, qint64 at)
    {
        // pwrite carries its own offset, so no file position is kept between writes. A short write
        // counts as a failure too, since part of the page would be missing.
        if (::pwrite(m_fd, bytes, size_t(size), at) != size)
            m_failed = true;
    }
    void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    void run()
    {
        QElapsedTimer timer;
        timer.start();
        const qint64 size = m_whole.size();
        // With a duration, the clock alone decides and m_stop is not looked at, so stop() waits
        // until the time is up. Without one, m_stop alone ends the writing.
        auto goesOn = [&] { return m_forMs > 0 ? timer.elapsed() < m_forMs : !m_stop.load(); };
        if (m_kind == Kind::Copy) {
            // A page at a time until told to stop, or the rest in ten parts.
            qint64 at = (size / PageSize / 2) * PageSize;
            // One page more than a tenth of the rest, rounded down, so that ten parts are enough.
            // With 50 pages left a step is 6 pages and nine writes do it. At a pause of a twelfth
            // of the time, 25 ms for 300 ms, even ten parts are done before the time is up.
            const qint64 step = m_forMs > 0 ? ((size - at) / 10 / PageSize + 1) * PageSize : PageSize;
            while (at < size && goesOn()) {
                const qint64 part = std::min(step, size - at);
                put(m_whole.constData() + at, part, at);
                at += part;
                pause(m_forMs > 0 ? m_forMs / 12 : 40);
            }
            // The loop may have been told to stop half way. The rest then goes out in one write,
            // which keeps the promise that a stopped writer leaves the file whole.
            if (at < size)
                put(m_whole.constData() + at, size - at, at);
            return;
        }
        const qint64 at = size - PageSize; // the catalog's rows
        if (m_kind == Kind::Resave) {
            while (goesOn()) {
                put(m_whole.constData() + at, PageSize, at);
                pause(1);
            }
            return;
        }
        // Each write lands in a clock tick of its own, so that it changes the
        // modification time.
        const QByteArray zeros(PageSize, '\0');
        // The condition is checked between rounds and not between the two writes, so the loop
        // cannot end with the zeros in the file. A round takes about 30 ms, half of it with the
        // page zeroed.
        while (goesOn()) {
            put(zeros.constData(), PageSize, at);
            pause(15);
            put(m_whole.constData() + at, PageSize, at);
            pause(15);
        }
    }

    // A copy of its own, so that the bytes outlive whatever the caller does with the array. The
    // thread only reads them through constData().
    QByteArray m_whole;
    Kind m_kind;
    int m_forMs;
    int m_fd = -1;
    // Set in the test's thread and read in the writing one, while m_failed goes the other way;
    // both are atomic for that reason.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_failed{false};
    std::thread m_thread;
};

QString faultyReader()
{
    // Built beside the test program. This reader heeds VORNEL_READER_FAULT;
    // faultSwitchOnlyInTestReader checks that the engine's own does not.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vornel-mdb-reader-faults"));
}

// Starts `arguments` with its stdout on a pipe whose read end lands in `stream`.
pid_t spawnWithStream(const QStringList &arguments, int &stream)
{
    // Returns the child's pid, or -1 when the pipe or the spawn failed. The caller has to close
    // `stream` and to reap the child. If the pipe could not be made, `stream` keeps the value it
    // came with; if only the spawn failed, it is open and has no writer.
    int ends[2];
    // O_CLOEXEC keeps both ends out of the child. The copy that dup2 puts on its stdout does not
    // inherit the flag, so that one survives the exec.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return -1;
    // argv will hold bare pointers into these arrays. They are filled completely before the first
    // pointer is taken and must live until the spawn has returned.
    std::vector<QByteArray> encoded;
    for (const QString &argument : arguments)
        encoded.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : encoded)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so the first argument has to be a path. The child gets the
    // current environment, which is how a VORNEL_READER_FAULT set just before reaches it.
    if (::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    // The parent's own write end has to go as well: while it is open, a read on the stream would
    // not see the end when the child dies.
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    stream = ends[0];
    return pid;
}

// Whether the reader on `stream` wrote something within five seconds, that is
// got past its setup.
bool wroteSomething(int stream)
{
    // poll also reports a closed pipe. The read then returns 0 bytes, so a reader that ended
    // without writing gives false at once and does not take the five seconds. The byte that was
    // read is gone from the stream.
    pollfd watched{stream, POLLIN, 0};
    char byte = 0;
    return ::poll(&watched, 1, 5000) == 1 && ::read(stream, &byte, 1) == 1;
}

// Waits up to five seconds for `pid` to end; kills it if it does not.
bool endsSoon(pid_t pid, int &status)
{
    QElapsedTimer timer;
    timer.start();
    // Asks every 10 ms. The child is reaped on either way out, so the caller must not wait for it
    // again. After a timeout `status` tells of the SIGKILL sent here, which looks like a death by
    // signal; the return value has to be checked before `status` is.
    while (timer.elapsed() < 5000) {
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return true;
        ::usleep(10000);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return false;
}

} // namespace

// Qt Test calls the private slots in the order they are declared, a slot with a _data partner once
// for each row that partner adds. init() and cleanup() go around each of these calls, so a row
// counts as a test of its own. A failing check returns from its function, which is why restoring
// the environment is left to cleanup() and not to the last lines of a test.
class TestJobDb : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void invoiceList();
    void services_data();
    void services();
    void detailRows_data();
    void detailRows();
    void serviceRows_data();
    void serviceRows();
    void paths_data();
    void paths();
    void nullAndEmpty_data();
    void nullAndEmpty();
    void textsStayTexts();
    void longMemos_data();
    void longMemos();
    void otherColumnTypes();
    void livedInFiles_data();
    void livedInFiles();
    void brokenPointers_data();
    void brokenPointers();
    void longValueLoops_data();
    void longValueLoops();
    void decimals();
    void unknownColumnType();
    void invoiceZeroAfterNullInvoice();

    void fileErrors_data();
    void fileErrors();
    void lockedFile();
    void noVornelTable();
    void damagedFiles_data();
    void damagedFiles();
    void queryErrors_data();
    void queryErrors();
    void recordsetErrors();
    void readerFailures_data();
    void readerFailures();

    void silenceCountsWholeTowardStall();
    void failureRememberedForSamePathOnly();
    void frameLimitBoundedByMemory();
    void faultSwitchOnlyInTestReader();
    void readerWritesNoCoreFile();
    void readerEndsWithProgram();
    void readerStopsWhenProgramAlreadyGone();

    void cacheServesUnchangedFile();
    void cacheRereadsChangedFile_data();
    void cacheRereadsChangedFile();
    void cacheNoticesDeletedFile();
    void writtenWhileRead_data();
    void writtenWhileRead();

    void collation_data();
    void collation();
    void distinctOrder_data();
    void distinctOrder();
    void jet4Text_data();
    void jet4Text();
    void windows1252Text();
    void jetDates_data();
    void jetDates();

private:
    std::shared_ptr<jobdb::Database> openJobs();
    jobdb::Engine &engine() { return *m_engine; }

    // One folder for the whole run. Files of earlier tests are still there, so a test that changes
    // its file needs a name that no other test counts on.
    QTemporaryDir m_dir;
    std::unique_ptr<jobdb::Engine> m_engine;
};

void TestJobDb::init()
{
    // A fresh engine each time: no test sees what another left in the workspace.
    m_engine = std::make_unique<jobdb::Engine>();
    // Reader processes inherit the environment, so a fault left set would reach readers started by
    // later tests.
    qunsetenv("VORNEL_READER_FAULT");
}

void TestJobDb::cleanup()
{
    // The engine goes first, while the test's environment still stands. cleanup() also runs after
    // a failed check, when the test did not get to its own qunsetenv.
    m_engine.reset();
    qunsetenv("VORNEL_READER_FAULT");
}

std::shared_ptr<jobdb::Database> TestJobDb::openJobs()
{
    // jobs.mdb is written by the first test that asks for it and then shared by the others. It
    // must stay as written: tests that damage, touch or replace a file make one of their own. Each
    // engine is new, so it still has to read the file for itself.
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("jobs.mdb"));
    if (!QFile::exists(path))
        writeFixtureDatabase(m_dir, QStringLiteral("jobs.mdb"), jobDescription(JobRows));
    return engine().Workspaces(0).OpenDatabase(path);
}

void TestJobDb::invoiceList()
{
    // A row counts as billable when service, hours and price are neither Null nor empty; "0" is a
    // text like any other. So 2006 is listed with 0 hours and the Null invoice with a price of 0.
    // The three rows of 2008 fail one by one: 19 has no service, 20 no hours and 21 no price.
    const auto database = openJobs();
    const QVariantList invoices = column(jobdb::billableInvoices(*database), QStringLiteral("InvoiceID"));
    // Null first, then ascending; 2004 and 2008 have no billable row.
    const QVariantList expected = {QVariant(), 15LL, 2001LL, 2002LL, 2003LL, 2005LL, 2006LL, 2007LL, 2009LL};
    QCOMPARE(invoices, expected);
    database->Close();
}

void TestJobDb::services_data()
{
    QTest::addColumn<double>("invoice");
    QTest::addColumn<QStringList>("services");

    // Invoice 2001 has "Wiring", "WIRING" and "wiring" in rows 2, 40 and 4, which must come out as
    // one entry. The expected texts are folded, so the test does not care which spelling was kept.
    QTest::addRow("case differences are one service") << 2001.0 << QStringList{u"site survey"_s, u"wiring"_s};
    QTest::addRow("non-ASCII case pairs, ascending")
        << 2007.0 << QStringList{u"ärger"_s, u"éclair"_s, u"ω-meter"_s};
    QTest::addRow("Null service left out") << 2003.0 << QStringList{u"repairs"_s};
    QTest::addRow("Null hours not billable") << 2004.0 << QStringList{};
    QTest::addRow("empty texts not billable") << 2008.0 << QStringList{};
    // The number must not be rounded or cut to 2001 on its way into the query, or the services of
    // that invoice would appear.
    QTest::addRow("fractional number matches nothing") << 2001.5 << QStringList{};
    QTest::addRow("apostrophe") << 2005.0 << QStringList{u"bob's audit"_s, u"travel"_s};
}

void TestJobDb::services()
{
    QFETCH(double, invoice);
    QFETCH(QStringList, services);
    const auto database = openJobs();
    const auto records = jobdb::servicesOf(*database, invoice);
    // The order is compared too: after folding, ä (U+00E4) comes before é (U+00E9) and ω (U+03C9),
    // which is code point order and not that of a dictionary.
    QCOMPARE(foldedTexts(column(records, QStringLiteral("Service1"))), services);
}

void TestJobDb::detailRows_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<double>("invoice");
    QTest::addColumn<QVariantList>("ids");

    // The file holds these rows in the order 2, 40, 4, so the expected list comes out only if the
    // query sorts by ID.
    QTest::addRow("ASCII, any case, by ID") << "wiring" << 2001.0 << QVariantList{2LL, 4LL, 40LL};
    QTest::addRow("upper case asked") << "WIRING" << 2001.0 << QVariantList{2LL, 4LL, 40LL};
    QTest::addRow("É and é") << "éCLAIR" << 2007.0 << QVariantList{13LL, 14LL};
    QTest::addRow("Ä and ä") << "ÄRGER" << 2007.0 << QVariantList{15LL, 16LL};
    QTest::addRow("Ω and ω") << "ω-meter" << 2007.0 << QVariantList{17LL, 18LL};
    QTest::addRow("two rows of one service") << "Consulting" << 2002.0 << QVariantList{3LL, 11LL};
    QTest::addRow("no billable row") << "Painting" << 2008.0 << QVariantList{};
    QTest::addRow("other invoice") << "Wiring" << 2002.0 << QVariantList{};
    QTest::addRow("Null hours") << "Training" << 2004.0 << QVariantList{};
    // "Wir" begins all three spellings of "Wiring"; a comparison that stopped at the shorter text
    // would find them.
    QTest::addRow("prefix is not equal") << "Wir" << 2001.0 << QVariantList{};
}

void TestJobDb::detailRows()
{
    QFETCH(QString, service);
    QFETCH(double, invoice);
    QFETCH(QVariantList, ids);
    const auto database = openJobs();
    const auto records = jobdb::rowsOfService(*database, service, invoice);
    QCOMPARE(column(records, QStringLiteral("ID")), ids);
}

// The services that one query finds, and the rows it hands to each, are the
// ones the services' list and each service's own query return, in order.
void TestJobDb::serviceRows_data()
{
    QTest::addColumn<QString>("description");

    QTest::addRow("texts in any case, beyond ASCII too") << jobDescription(JobRows);
    // ID 9 is stored before ID 5, so the rows shared out to "ärger" need sorting. "apfel " with
    // its trailing space stands next to "Apfel": whichever way the comparison takes the space,
    // both routes have to draw the same line between services.
    QTest::addRow("case variants among other services")
        << jobDescription(QStringLiteral("1\t1\tÉclair\t1\t10\t\n"
                                         "2\t1\tZoo\t2\t5\t\n"
                                         "3\t1\téCLAIR\t2\t20\t\n"
                                         "9\t1\tärger\t1\t7\t\n"
                                         "5\t1\tÄRGER\t1\t8\t\n"
                                         "6\t1\tApfel\t1\t1\t\n"
                                         "7\t1\tapfel \t1\t1\t\n"
                                         "8\t1\tzoo\t1\t1\t\n"));
    // No text comparison to share: each service keeps its own query.
    QTest::addRow("numbers as services")
        << QStringLiteral("@format V2000\n@table Vornel\n"
                          "ID:AUTONUMBER:PK\tInvoiceID:LONG\tService1:LONG\tTimeSpent:TEXT(50)\t"
                          "Price:TEXT(50)\n"
                          "1\t1\t7\t1\t10\n2\t1\t5\t2\t10\n3\t1\t7\t3\t20\n");
    // Rows of one ID have no order of their own: their service's query decides it.
    QTest::addRow("an ID that repeats")
        << QStringLiteral("@format V2000\n@table Vornel\n"
                          "ID:LONG\tInvoiceID:LONG\tService1:TEXT(255)\tTimeSpent:TEXT(50)\t"
                          "Price:TEXT(50)\n"
                          "4\t1\tDesign\t1\t10\n4\t1\tdesign\t2\t20\n3\t1\tDESIGN\t3\t30\n"
                          "\\N\t1\tTravel\t1\t1\n\\N\t1\tTRAVEL\t2\t2\n");
}

// Compares two routes to the same rows: ServiceRows, which hands out one recordset after another
// from a single query, and rowsOfService, which asks for each service separately. The service list
// sets the pace, so a service that is missing, extra or out of place on the shared route shows up
// as a failure.
void TestJobDb::serviceRows()
{
    QFETCH(QString, description);
    const QString path = writeFixtureDatabase(m_dir, dataTag() + u".mdb"_s, description);
    const auto database = engine().Workspaces(0).OpenDatabase(path);
    const QVariantList invoices = column(jobdb::billableInvoices(*database), QStringLiteral("InvoiceID"));
    QVERIFY(!invoices.isEmpty());
    int services = 0;
    for (const QVariant &invoice : invoices) {
        // A Null invoice is asked for as 0. None of these descriptions has an invoice 0, so the
        // list is empty and next() must have nothing to give either.
        const double number = invoice.isNull() ? 0 : invoice.toDouble();
        jobdb::ServiceRows rowsOfServices(*database, number);
        const auto list = jobdb::servicesOf(*database, number);
        for (; !list->Eof(); list->MoveNext(), ++services) {
            const QString service = jobdb::textOf(list->Fields(QStringLiteral("Service1")).Value);
            // next() has to be called once for each service, in the list's order; it returns a
            // null pointer when there are no more.
            const auto shared = rowsOfServices.next();
            QVERIFY2(shared, qPrintable(service));
            const auto own = jobdb::rowsOfService(*database, service, number);
            // Both recordsets move in step. The check inside catches a shared one that ends early,
            // the check after the loop one that has rows left over.
            for (; !own->Eof(); own->MoveNext(), shared->MoveNext()) {
                QVERIFY2(!shared->Eof(), qPrintable(service));
                for (const QString &field : {u"ID"_s, u"Service1"_s, u"TimeSpent"_s, u"Price"_s})
                    QCOMPARE(shared->Fields(field).Value, own->Fields(field).Value);
            }
            QVERIFY2(shared->Eof(), qPrintable(service));
        }
        QVERIFY(!rowsOfServices.next());
    }
    // Without this the test would pass if the service list came back empty for each invoice,
    // having compared nothing.
    QVERIFY(services > 0);
}

void TestJobDb::paths_data()
{
    QTest::addColumn<double>("invoice");
    QTest::addColumn<QStringList>("paths");

    QTest::addRow("one path") << 2001.0 << QStringList{u"/jobs/a.txt"_s};
    // Rows 13 to 16 name one file in two spellings, which gives one path. Row 17 has a Null path
    // and row 18 the words "save new file", whose case must not matter when they are left out.
    QTest::addRow("case variants, Null and 'save new file' left out")
        << 2007.0 << QStringList{u"/jobs/c.txt"_s};
    QTest::addRow("only Save New File") << 2002.0 << QStringList{};
    QTest::addRow("only empty paths") << 2003.0 << QStringList{};
    QTest::addRow("only a Null path") << 2009.0 << QStringList{};
    // Invoice 2004 has a single row, with Null hours. It is missing from the invoice list, yet its
    // job file must be found.
    QTest::addRow("rows not billable still count") << 2004.0 << QStringList{u"/jobs/b.txt"_s};
}

void TestJobDb::paths()
{
    QFETCH(double, invoice);
    QFETCH(QStringList, paths);
    const auto database = openJobs();
    const auto records = jobdb::jobFilesOf(*database, invoice);
    QCOMPARE(foldedTexts(column(records, QStringLiteral("Path"))), paths);
}

void TestJobDb::nullAndEmpty_data()
{
    QTest::addColumn<qlonglong>("id");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("isNull");

    // Null and empty are easily mixed up on the way from the file to the recordset, so text
    // columns are tested with both: row 5 has an empty path, row 17 a Null one.
    QTest::addRow("empty path") << 5LL << "Path" << false;
    QTest::addRow("Null path") << 17LL << "Path" << true;
    QTest::addRow("Null service") << 6LL << "Service1" << true;
    QTest::addRow("empty service") << 19LL << "Service1" << false;
    QTest::addRow("Null hours") << 7LL << "TimeSpent" << true;
    QTest::addRow("empty hours") << 20LL << "TimeSpent" << false;
    QTest::addRow("Null invoice") << 9LL << "InvoiceID" << true;
}

void TestJobDb::nullAndEmpty()
{
    QFETCH(qlonglong, id);
    QFETCH(QString, field);
    QFETCH(bool, isNull);
    const auto database = openJobs();
    const auto records =
        database->OpenRecordset(QStringLiteral("SELECT * FROM Vornel WHERE ID = ?"), 2, 64, {id});
    QVERIFY(!records->Eof());
    const QVariant value = records->Fields(field).Value;
    QCOMPARE(value.isNull(), isNull);
    // textOf refuses Null with error 94 and does not turn it into an empty text, so a caller has
    // to deal with Null before it asks for the text.
    if (isNull) {
        QCOMPARE(errorOf([&] { jobdb::textOf(value); }), 94);
    } else {
        // The type matters as well as the content: an empty field has to arrive as a string, not
        // as a variant without a value.
        QCOMPARE(value.typeId(), int(QMetaType::QString));
        QCOMPARE(jobdb::textOf(value), QString());
    }
}

void TestJobDb::textsStayTexts()
{
    const auto database = openJobs();
    auto records = database->OpenRecordset(QStringLiteral("SELECT * FROM Vornel WHERE ID = 1"));
    // Hours are kept in a text column and must come back as the text "1.5", not as a number.
    // InvoiceID is a number column and arrives as a 64-bit integer, which textOf writes without
    // decimals.
    QCOMPARE(records->Fields(QStringLiteral("TimeSpent")).Value, QVariant(QStringLiteral("1.5")));
    QCOMPARE(records->Fields(QStringLiteral("InvoiceID")).Value, QVariant(2001LL));
    QCOMPARE(jobdb::textOf(records->Fields(QStringLiteral("InvoiceID")).Value), QStringLiteral("2001"));

    // A text holding a number compares as text: "1.50" is not "1.5".
    records = database->OpenRecordset(QStringLiteral("SELECT ID FROM Vornel WHERE TimeSpent = '1.50'"));
    QVERIFY(records->Eof());
    // A number column never equals an empty text.
    records = database->OpenRecordset(QStringLiteral("SELECT ID FROM Vornel WHERE InvoiceID = ''"));
    QVERIFY(records->Eof());
    // A comparison with Null is never true, not even "<>".
    records =
        database->OpenRecordset(QStringLiteral("SELECT ID FROM Vornel WHERE Service1 <> 'x' AND ID = 6"));
    QVERIFY(records->Eof());
}

void TestJobDb::longMemos_data()
{
    // The lengths lead through the different ways a memo is stored: inside the row, on one page of
    // its own, and in a chain of parts over several pages.
    QTest::addColumn<int>("length");
    QTest::addRow("in the row") << 300;
    QTest::addRow("one long-value page") << 1500;
    QTest::addRow("just over 16 KiB") << 16 * 1024 + 1;
    QTest::addRow("many pages") << 100000;
}

void TestJobDb::longMemos()
{
    QFETCH(int, length);
    QString memo;
    const QString pattern = QStringLiteral("Notiz über Ärger — ");
    // The pattern has 19 characters, so 300 takes 16 copies, 304 characters, cut back to 300. Some
    // of its letters lie outside ASCII, so a reader that mixed up characters and bytes would get
    // the length wrong.
    while (memo.size() < length)
        memo += pattern;
    memo.truncate(length);
    const QString path = writeFixtureDatabase(
        m_dir, QStringLiteral("memo%1.mdb").arg(length),
        QStringLiteral(
            "@format V2000\n@table Vornel\nID:LONG\tInvoiceID:LONG\tNote:MEMO\n1\t1\t%1\n2\t1\t\n3\t1\t\\N\n")
            .arg(memo));
    const auto database = engine().Workspaces(0).OpenDatabase(path);
    const auto records = database->OpenRecordset(QStringLiteral("SELECT Note FROM Vornel ORDER BY ID"));
    const QVariantList notes = column(records, QStringLiteral("Note"));
    QCOMPARE(notes.size(), 3);
    QCOMPARE(notes[0].toString().size(), length);
    QCOMPARE(notes[0].toString(), memo);
    // Row 2 has an empty memo and row 3 a Null one. The two must stay apart here as in the text
    // columns, although neither has a long value to follow.
    QCOMPARE(notes[1], QVariant(QString()));
    QVERIFY(!notes[1].isNull());
    QVERIFY(notes[2].isNull());
}

void TestJobDb::otherColumnTypes()
{
    // The first date lies before day zero, where the day counts backwards but the time of day
    // still counts forwards: 1899-12-29 06:00 is -1.25 and not -0.75. The fees use all four
    // decimals that a currency value can hold, once with a negative sign.
    const QString path = writeFixtureDatabase(
        m_dir, QStringLiteral("types.mdb"),
        QStringLiteral("@format V2000\n@table Vornel\nID:LONG\tAmount:DOUBLE\tFee:CURRENCY\tWhen:DATETIME\n"
                       "1\t0.1\t12.3456\t1899-12-29 06:00\n"
                       "2\t-2.5\t-0.0001\t2024-05-02 09:00:30\n"
                       "3\t\\N\t\\N\t\\N\n"));
    // The pointer to the database lives only until the end of this statement; the recordset must
    // be readable without it.
    const auto records = engine().Workspaces(0).OpenDatabase(path)->OpenRecordset(
        QStringLiteral("SELECT * FROM Vornel ORDER BY ID"));
    QCOMPARE(records->Fields(QStringLiteral("Amount")).Value, QVariant(0.1));
    QCOMPARE(records->Fields(QStringLiteral("Fee")).Value, QVariant(12.3456));
    QCOMPARE(records->Fields(QStringLiteral("When")).Value,
             QVariant(QDateTime(QDate(1899, 12, 29), QTime(6, 0), Qt::UTC)));
    records->MoveNext();
    QCOMPARE(records->Fields(QStringLiteral("Amount")).Value, QVariant(-2.5));
    QCOMPARE(records->Fields(QStringLiteral("Fee")).Value, QVariant(-0.0001));
    QCOMPARE(records->Fields(QStringLiteral("When")).Value,
             QVariant(QDateTime(QDate(2024, 5, 2), QTime(9, 0, 30), Qt::UTC)));
    records->MoveNext();
    QVERIFY(records->Fields(QStringLiteral("Amount")).Value.isNull());
    QVERIFY(records->Fields(QStringLiteral("Fee")).Value.isNull());
    QVERIFY(records->Fields(QStringLiteral("When")).Value.isNull());
}

// Twelve rows of three invoices, three to a page, in any format, with what the
// file went through written after them.
QString livedInDescription(const QString &format, const QString &history, bool droppedColumn = false)
{
    // The history is appended after the rows because its directives name rows by their ID. Three
    // rows to a page put IDs 1 to 3 on the first data page, 4 to 6 on the second and so on; the
    // tests of broken pointers count on this.
    QString text = QStringLiteral("@format %1\n@table Vornel\n@rows-per-page 3\n").arg(format);
    text += droppedColumn ? QStringLiteral("ID:LONG\tInvoiceID:LONG\tService1:TEXT(50)\tOld:TEXT(20)\t"
                                           "TimeSpent:TEXT(20)\tPrice:TEXT(20)\tPath:TEXT(50)\n")
                          : QStringLiteral("ID:LONG\tInvoiceID:LONG\tService1:TEXT(50)\tTimeSpent:TEXT(20)\t"
                                           "Price:TEXT(20)\tPath:TEXT(50)\n");
    // The integer division gives four IDs to an invoice: 1 to 4 go to 101, 5 to 8 to 102 and 9 to
    // 12 to 103. Price and path are made from the ID, so a reader of the rows can tell whether the
    // values belong together. Hours run from 1 to 4, so each row is billable.
    for (int id = 1; id <= 12; ++id) {
        // The value brings its own tab in front, so without the dropped column the row gets no
        // extra field.
        const QString old = droppedColumn ? QStringLiteral("\told %1").arg(id) : QString();
        text += QStringLiteral("%1\t%2\tService %1%3\t%4\t%5\t/jobs/%1.job\n")
                    .arg(id)
                    .arg(100 + (id + 3) / 4)
                    .arg(old)
                    .arg(id % 4 + 1)
                    .arg(10 * id);
    }
    return text + history;
}

void TestJobDb::livedInFiles_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("history");
    QTest::addColumn<bool>("droppedColumn");
    QTest::addColumn<QVariantList>("ids");
    QTest::addColumn<QVariantList>("invoices");

    const QVariantList all{1LL, 2LL, 3LL, 4LL, 5LL, 6LL, 7LL, 8LL, 9LL, 10LL, 11LL, 12LL};
    const QVariantList invoices{101LL, 102LL, 103LL};
    // Access 97, 2000, 2007 and 2010 (whose header has more bytes after the version).
    for (const char *format : {"V1997", "V2000", "V2007", "V2010"}) {
        QTest::addRow("%s: as written", format) << format << QString() << false << all << invoices;
        // IDs 5 to 8 are the whole of invoice 102, so the invoice must disappear from the list
        // too. Row 2 leaves a gap among rows that live on in the same page.
        QTest::addRow("%s: deleted rows", format)
            << format << QStringLiteral("@delete 2\n@delete 5\n@delete 6\n@delete 7\n@delete 8\n") << false
            << QVariantList{1LL, 3LL, 4LL, 9LL, 10LL, 11LL, 12LL} << QVariantList{101LL, 103LL};
        // Moved rows come at their pointer's place; a copy left behind is no row.
        QTest::addRow("%s: moved once and twice", format)
            << format << QStringLiteral("@move 2\n@move-twice 6\n@move 12\n") << false << all << invoices;
        // The pointer to row 10 and its moved copy must both be passed over; the invoice 103
        // stays, with rows 9, 11 and 12.
        QTest::addRow("%s: moved, then deleted", format)
            << format << QStringLiteral("@move-delete 10\n") << false
            << QVariantList{1LL, 2LL, 3LL, 4LL, 5LL, 6LL, 7LL, 8LL, 9LL, 11LL, 12LL} << invoices;
        // Another program's count may lag behind the live rows.
        QTest::addRow("%s: stored count too low", format)
            << format << QStringLiteral("@stored-rows 5\n") << false << all << invoices;
        // Access leaves old rows as they were when a column is deleted.
        QTest::addRow("%s: rows written before a column was deleted", format)
            << format << QStringLiteral("@dropped-column Old\n@move 7\n") << true << all << invoices;
    }
}

void TestJobDb::livedInFiles()
{
    QFETCH(QString, format);
    QFETCH(QString, history);
    QFETCH(bool, droppedColumn);
    QFETCH(QVariantList, ids);
    QFETCH(QVariantList, invoices);
    const QString path = writeFixtureDatabase(m_dir, QStringLiteral("lived-%1.mdb").arg(dataTag()),
                                              livedInDescription(format, history, droppedColumn));
    const auto database = engine().Workspaces(0).OpenDatabase(path);
    QCOMPARE(column(jobdb::billableInvoices(*database), QStringLiteral("InvoiceID")), invoices);

    // The whole table in the file's order, each row with its own values.
    const auto rows = database->OpenRecordset(QStringLiteral("SELECT ID, Price, Path FROM Vornel"));
    QVariantList seen;
    // Price and path are checked against the ID of the same row. A reader that took a column from
    // the wrong place, for instance by forgetting the deleted one, would return the right number
    // of rows with values that do not fit.
    while (!rows->Eof()) {
        const qlonglong id = rows->Fields(QStringLiteral("ID")).Value.toLongLong();
        seen.append(id);
        QCOMPARE(rows->Fields(QStringLiteral("Price")).Value.toString(), QString::number(10 * id));
        QCOMPARE(rows->Fields(QStringLiteral("Path")).Value.toString(),
                 QStringLiteral("/jobs/%1.job").arg(id));
        rows->MoveNext();
    }
    QCOMPARE(seen, ids);

    // An invoice's own rows, as a report reads them.
    for (const QVariant &invoice : invoices) {
        // This route reads one invoice's rows at a time, unlike the query over the whole table
        // above, so it has to cope with moved and deleted rows by itself.
        const auto services = jobdb::servicesOf(*database, invoice.toDouble());
        QVariantList ofInvoice;
        while (!services->Eof()) {
            const auto detail = jobdb::rowsOfService(
                *database, services->Fields(QStringLiteral("Service1")).Value.toString(), invoice.toDouble());
            ofInvoice.append(column(detail, QStringLiteral("ID")));
            services->MoveNext();
        }
        // Services come in text order, where "Service 10" stands before "Service 9": invoice 103
        // yields 10, 11, 12, 9. Sorting by number makes the list comparable with the expected one.
        std::sort(ofInvoice.begin(), ofInvoice.end(),
                  [](const QVariant &a, const QVariant &b) { return a.toLongLong() < b.toLongLong(); });
        QVariantList expected;
        for (const QVariant &id : ids) {
            // The formula repeats the one in livedInDescription and has to change together with
            // it.
            if (100 + (id.toLongLong() + 3) / 4 == invoice.toLongLong())
                expected.append(id);
        }
        QCOMPARE(ofInvoice, expected);
    }
    // A deleted column is no column of the table any more, even though old rows still hold its
    // bytes; asking for it gives the error for an unknown name.
    if (droppedColumn)
        QCOMPARE(errorOf([&] { database->OpenRecordset(QStringLiteral("SELECT Old FROM Vornel")); }), 3061);
}

// The job table's data pages, in file order: pages of rows whose owner is not
// the catalog (page 2).
QList<quint32> jobDataPages(const QString &path, int pageSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QList<quint32> pages;
    // Starts behind the header page. A piece shorter than a page at the end of the file is not
    // looked at.
    for (qsizetype at = pageSize; at + pageSize <= bytes.size(); at += pageSize) {
        const auto *page = reinterpret_cast<const unsigned char *>(bytes.constData() + at);
        // The owner is stored with its low byte first. The cast on the top byte keeps the shift
        // from running into the sign bit of an int.
        const quint32 owner = page[4] | page[5] << 8 | page[6] << 16 | quint32(page[7]) << 24;
        // Pages of long values have the same type byte as pages of rows and carry "LVAL" in place
        // of an owner. Read as a number those letters are far above 2, so they have to be ruled
        // out by name.
        if (page[0] == 0x01 && owner > 2 && std::memcmp(page + 4, "LVAL", 4) != 0)
            pages.append(quint32(at / pageSize));
    }
    return pages;
}

void TestJobDb::brokenPointers_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("history"); // "@k" stands for the job table's k-th data page
    QTest::addColumn<QString>("reason");

    // Row numbers on a page count from 0. With three rows to a page, ID 2 is row 1 of @0, so "@0
    // 1" leads back to the pointer itself; "@1 0" is the place of ID 4, which the next directive
    // makes a pointer as well. Row 200 lies beyond the three rows that the page holds.
    for (const char *format : {"V1997", "V2000"}) {
        QTest::addRow("%s: to a page outside the file", format) << format << "@pointer 2 9999999 0\n"
                                                                << "outside the file";
        QTest::addRow("%s: to a row that does not exist", format) << format << "@pointer 2 @0 200\n"
                                                                  << "which holds 3";
        QTest::addRow("%s: to itself", format) << format << "@pointer 2 @0 1\n"
                                               << "not a moved row";
        QTest::addRow("%s: to another pointer", format) << format << "@pointer 2 @1 0\n@pointer 4 @2 2\n"
                                                        << "not a moved row";
        // Only fewer live rows than the table counts is damage: pages went missing.
        QTest::addRow("%s: rows missing", format) << format << "@stored-rows 20\n"
                                                  << "12 rows of table 'Vornel' could be read, it holds 20";
    }
}

// A pointer that leads nowhere, or round in a loop, is a damaged file and
// never a hang.
void TestJobDb::brokenPointers()
{
    QFETCH(QString, format);
    QFETCH(QString, history);
    QFETCH(QString, reason);
    const QString name = QStringLiteral("pointer-%1.mdb").arg(dataTag());
    // The page numbers are not known until a file exists, so the table is written twice: first
    // without a history to find its data pages, then under the same name with the numbers filled
    // in. This works because the history used here does not move the pages.
    const QString plain = writeFixtureDatabase(m_dir, name, livedInDescription(format, {}));
    const QList<quint32> pages = jobDataPages(plain, format == QLatin1String("V1997") ? 2048 : 4096);
    // Twelve rows at three to a page. Another count would mean that the "@k" marks no longer stand
    // for the rows that the data counts on.
    QCOMPARE(pages.size(), 4);
    // Only an @ followed by a digit is replaced, so the directives' own names, such as "@pointer",
    // stay as they are.
    for (int k = 0; k < pages.size(); ++k)
        history.replace(QStringLiteral("@%1").arg(k), QString::number(pages.at(k)));
    const QString path = writeFixtureDatabase(m_dir, name, livedInDescription(format, history));
    try {
        engine().Workspaces(0).OpenDatabase(path);
        QFAIL("no error");
    } catch (const platform::Error &error) {
        QCOMPARE(error.number(), 3049);
        QVERIFY2(error.description().contains(reason), qPrintable(error.description()));
    }
    QVERIFY(noChildLeft());
}

void TestJobDb::longValueLoops_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("history");      // of Vornel, whose row 1 has a memo of three parts
    QTest::addColumn<QString>("otherHistory"); // of Other, whose row 1 has one too
    QTest::addColumn<bool>("loops");           // false: the memo reads whole

    for (const char *format : {"V1997", "V2000", "V2010"}) {
        // The directive names a row, the part whose pointer is changed and the part it will lead
        // to, counted from 1. "1 1 1" ties the first part to itself, "1 2 1" sends the second back
        // to the first.
        QTest::addRow("%s: a part pointing to itself", format) << format << "@chain-next 1 1 1\n"
                                                               << "" << true;
        QTest::addRow("%s: a two-part cycle", format) << format << "@chain-next 1 2 1\n"
                                                      << "" << true;
    }
    // Other's own memo ends before its last part's pointer matters; Vornel's runs into that
    // part and back.
    QTest::addRow("into another table's long values") << "V2000"
                                                      << "@chain-next 1 1 Other:1:3\n"
                                                      << "@chain-next 1 3 Vornel:1:1\n"
                                                      << true;
    // The length ends a chain: a last part's pointer is never followed.
    QTest::addRow("last part pointing back") << "V2000"
                                             << "@chain-next 1 3 1\n"
                                             << "" << false;
}

// A long value whose chain of parts comes back to a part it read is damage,
// reported at once, never a value of repeated parts.
void TestJobDb::longValueLoops()
{
    QFETCH(QString, format);
    QFETCH(QString, history);
    QFETCH(QString, otherHistory);
    QFETCH(bool, loops);
    QString memo;
    // The running number makes the stretches of the memo differ, so a part that was read twice or
    // left out changes the text. The memo of the other table is the same in capitals, which would
    // give away a part taken from there.
    for (int i = 0; memo.size() < 5000; ++i)
        memo += QStringLiteral("part of note %1; ").arg(i);
    memo.truncate(5000);
    const QString description =
        QStringLiteral(
            "@format %1\n@table Vornel\n"
            "ID:LONG\tInvoiceID:LONG\tService1:TEXT(50)\tTimeSpent:TEXT(20)\tPrice:TEXT(20)\tNote:MEMO\n"
            "1\t2001\tSurvey\t1\t10\t%2\n2\t2001\tWiring\t2\t20\tshort\n%3"
            "@table Other\nID:LONG\tNote:MEMO\n1\t%4\n%5")
            .arg(format, memo, history, memo.toUpper(), otherHistory);
    const QString path =
        writeFixtureDatabase(m_dir, QStringLiteral("loop-%1.mdb").arg(dataTag()), description);
    // Opening stands outside the try block because it must succeed even with a loop in the file:
    // the damage lies in the memo and has to come to light when a query reads the Note column.
    const auto database = engine().Workspaces(0).OpenDatabase(path);
    const QString sql = QStringLiteral("SELECT Note FROM Vornel ORDER BY ID");
    if (!loops) {
        // The second row's short memo is compared too, which shows that reading goes on properly
        // after the long one.
        QCOMPARE(column(database->OpenRecordset(sql), QStringLiteral("Note")),
                 (QVariantList{memo, QStringLiteral("short")}));
        return;
    }
    try {
        database->OpenRecordset(sql);
        QFAIL("no error");
    } catch (const platform::Error &error) {
        QCOMPARE(error.number(), 3049);
        // It names the row, the column and the part it came back to.
        const QRegularExpression named(
            QStringLiteral("row 0 of page \\d+: the long value of column Note goes round in a loop: "
                           "a part leads back to row 0 of page \\d+, which it read before"));
        QVERIFY2(named.match(error.description()).hasMatch(), qPrintable(error.description()));
    }
    QVERIFY(noChildLeft());
}

void TestJobDb::decimals()
{
    // The columns differ in scale: Whole has no decimals, Fine has four, down to 0.0001. Both have
    // a negative value and a Null.
    const QString path = writeFixtureDatabase(
        m_dir, QStringLiteral("decimals.mdb"),
        QStringLiteral("@format V2000\n@table Vornel\nID:LONG\tWhole:DECIMAL(18,0)\tFine:DECIMAL(12,4)\n"
                       "1\t1\t-12.3456\n"
                       "2\t-123456789012345678\t0.0001\n"
                       "3\t\\N\t\\N\n"));
    const auto records = engine().Workspaces(0).OpenDatabase(path)->OpenRecordset(
        QStringLiteral("SELECT Whole, Fine FROM Vornel ORDER BY ID"));
    // Decimals come back as doubles. The 18-digit number lies beyond 2^53, where doubles no longer
    // hold each integer, so the expected value is the double nearest to it.
    QCOMPARE(column(records, QStringLiteral("Whole")),
             (QVariantList{1.0, -123456789012345678.0, QVariant()}));
    // column() has left the recordset at Eof; moving to the last row must still work from there.
    records->MoveLast();
    const auto fine = engine().Workspaces(0).OpenDatabase(path)->OpenRecordset(
        QStringLiteral("SELECT Fine FROM Vornel ORDER BY ID"));
    QCOMPARE(column(fine, QStringLiteral("Fine")), (QVariantList{-12.3456, 0.0001, QVariant()}));
}

// A column of a type the reader does not know is damage: its bytes are never
// shown as text.
void TestJobDb::unknownColumnType()
{
    const QString path =
        writeFixtureDatabase(m_dir, QStringLiteral("unknown-type.mdb"), livedInDescription(u"V2000"_s, {}));
    const QList<quint32> pages = jobDataPages(path, 4096);
    QVERIFY(!pages.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The page number of the table's definition is taken from the owner field of its first data
    // page, which saves a search through the catalog. Three of the four bytes are enough for a
    // file this small.
    const auto *firstData = reinterpret_cast<const unsigned char *>(bytes.constData()) + pages.first() * 4096;
    const quint32 definitionPage = firstData[4] | firstData[5] << 8 | firstData[6] << 16;
    const qsizetype definition = qsizetype(definitionPage) * 4096;
    // Jet 4: the real index count at 51, its 12-byte entries from 63, then the
    // 25-byte column entries: type at 0, column number at 5.
    const auto *header = reinterpret_cast<const unsigned char *>(bytes.constData()) + definition;
    const quint32 realIndexes = header[51] | header[52] << 8;
    bool patched = false;
    for (int column = 0; column < 6; ++column) {
        // For a table without real indexes the second column's entry would start 63 + 25 = 88
        // bytes into the page; each index moves it on by 12.
        const qsizetype entry = definition + 63 + 12 * realIndexes + 25 * column;
        if (bytes.at(entry + 5) == 1) { // InvoiceID
            bytes[entry] = char(0x55);
            patched = true;
        }
    }
    // If no entry matched, the file would still be good, and the missing error below would point
    // to the wrong cause.
    QVERIFY(patched);
    QVERIFY(file.seek(0));
    // The array has kept its length, so this writes over the file in place and its size does not
    // change.
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    try {
        engine().Workspaces(0).OpenDatabase(path);
        QFAIL("no error");
    } catch (const platform::Error &error) {
        QCOMPARE(error.number(), 3049);
        QVERIFY2(error.description().contains(QLatin1String("column InvoiceID has an unknown type 0x55")),
                 qPrintable(error.description()));
    }
}

// Rows are filed by invoice as they come: a Null invoice between two others
// must not carry one invoice's rows over to the next.
void TestJobDb::invoiceZeroAfterNullInvoice()
{
    const QString path =
        writeFixtureDatabase(m_dir, QStringLiteral("invoice-zero.mdb"),
                             jobDescription(QStringLiteral("1\t5\tAlpha\t1\t1\t\n2\t\\N\tBeta\t1\t1\t\n"
                                                           "3\t0\tGamma\t1\t1\t\n")));
    const auto database = engine().Workspaces(0).OpenDatabase(path);
    // Asking for 0 must give the row that holds a 0 and leave out the Null invoice, so Null must
    // not be filed as 0. The query for 5 then checks the invoice that stood before the Null one.
    QCOMPARE(column(jobdb::servicesOf(*database, 0.0), QStringLiteral("Service1")),
             QVariantList{QStringLiteral("Gamma")});
    QCOMPARE(column(jobdb::servicesOf(*database, 5.0), QStringLiteral("Service1")),
             QVariantList{QStringLiteral("Alpha")});
}

void TestJobDb::fileErrors_data()
{
    QTest::addColumn<QByteArray>("content"); // "<missing>" and "<folder>" stand for no file and a folder
    QTest::addColumn<int>("number");

    // Four zeroed pages with just enough header to be taken for a Jet file: the format's name at
    // 4, 15 letters and a zero byte, and a known version at 0x14. The rows below spoil one thing
    // at a time, so the reason for each refusal is clear.
    QByteArray jetHeader(4096 * 4, '\0');
    jetHeader[1] = 1;
    jetHeader.replace(4, 16, QByteArray("Standard Jet DB\0", 16));
    jetHeader[0x14] = 1;

    QTest::addRow("missing") << QByteArray("<missing>") << 3024;
    QTest::addRow("folder") << QByteArray("<folder>") << 3051;
    QTest::addRow("empty") << QByteArray() << 3343;
    // The length is given because the text has zero bytes in it. The 12 bytes break off in the
    // middle of the format's name, before the version.
    QTest::addRow("too short") << QByteArray("\x00\x01\x00\x00Standard", 12) << 3343;
    QTest::addRow("text file") << QByteArray(8192, 'x') << 3343;
    // replace() changes the array it is called on, so it works on a copy; the rows after this one
    // need the header as it was.
    QTest::addRow("unknown version") << QByteArray(jetHeader).replace(0x14, 1, "\x40") << 3343;
    // 16384 + 100 bytes is not a whole number of pages. The row after it has the right size and a
    // good header, but no catalog behind it.
    QTest::addRow("partial page") << jetHeader + QByteArray(100, '\0') << 3343;
    QTest::addRow("header only, rest zero") << jetHeader << 3343;
}

void TestJobDb::fileErrors()
{
    QFETCH(QByteArray, content);
    QFETCH(int, number);
    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("bad-%1.mdb").arg(dataTag()));
    // The marks stand for things that cannot be written as content. For "<missing>" neither branch
    // runs, so the path names nothing.
    if (content == "<folder>") {
        QVERIFY(QDir().mkpath(path));
    } else if (content != "<missing>") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    try {
        engine().Workspaces(0).OpenDatabase(path);
        QFAIL("no error");
    } catch (const platform::Error &error) {
        QCOMPARE(error.number(), number);
        // The message has to name the file, since the number alone does not tell the user which
        // one was meant.
        QVERIFY2(error.description().contains(path), qPrintable(error.description()));
    }
    QVERIFY(noChildLeft());
}

void TestJobDb::lockedFile()
{
    const QString path = writeFixtureDatabase(m_dir, QStringLiteral("locked.mdb"), jobDescription(JobRows));
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
    QVERIFY(fd >= 0);
    struct flock lock
    {
    };
    // With start and length left at 0, the lock covers the whole file. F_OFD_SETLK ties it to this
    // open file and not to the process, so it also stands against other descriptors that this same
    // process opens; it needs l_pid to be 0, which the empty initialiser takes care of.
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    QVERIFY(::fcntl(fd, F_OFD_SETLK, &lock) == 0);
    QCOMPARE(errorOf([&] { engine().Workspaces(0).OpenDatabase(path); }), 3051);
    ::close(fd);
    // Closing the descriptor gives up the lock. The file itself has not changed, so this also
    // shows that the refusal was not remembered for it.
    QCOMPARE(errorOf([&] { engine().Workspaces(0).OpenDatabase(path); }), 0);
}

void TestJobDb::noVornelTable()
{
    // A sound database without the job table. The error has to come from opening it and not from
    // the first query, with a number that differs from the one for damage.
    const QString path = writeFixtureDatabase(
        m_dir, QStringLiteral("other.mdb"),
        QStringLiteral("@format V2000\n@table Jobs\nID:LONG\tInvoiceID:LONG\n1\t2001\n"));
    try {
        engine().Workspaces(0).OpenDatabase(path);
        QFAIL("no error");
    } catch (const platform::Error &error) {
        QCOMPARE(error.number(), 3078);
        QVERIFY(error.description().contains(QLatin1String("Vornel")));
    }
    QVERIFY(noChildLeft());
}

void TestJobDb::damagedFiles_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("sql"); // empty: opening it fails
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("reason");

    // The writer puts the catalog's rows on the last page.
    QTest::addRow("truncated at a page boundary") << "last page"
                                                  << "" << 3049 << "list of tables is incomplete";
    // A cut inside a page is recognised by the file's size alone and gives 3343. The cut at a page
    // boundary above leaves a plausible size, so there the missing catalog rows have to be
    // noticed.
    QTest::addRow("truncated mid-page") << "mid page"
                                        << "" << 3343 << "ends inside a page";
    QTest::addRow("data page zeroed") << "zero page"
                                      << "" << 3049 << "of table 'Vornel' could be read";
    // Found by the whole-file fuzz target: a row that fails as the first of
    // its frame left the frame begun in the stream, which no longer read.
    // Price marked calculated, with no result type: the invoice list does not
    // need its value, an invoice's rows and the whole table do.
    QTest::addRow("calculated column, an invoice's rows")
        << "calculated" << QStringLiteral("servicesOf") << 3049
        << "it has a calculated column, whose results cannot be read";
    QTest::addRow("definition without columns") << "no columns"
                                                << "" << 3049 << "lists no columns";
    // The query names only ID and not the calculated Price; it must be refused all the same,
    // because it loads the whole table.
    QTest::addRow("calculated column, the whole table")
        << "calculated"
        << "SELECT ID FROM Vornel" << 3049 << "it has a calculated column, whose results cannot be read";
}

void TestJobDb::damagedFiles()
{
    QFETCH(QString, damage);
    QFETCH(QString, sql);
    QFETCH(int, number);
    QFETCH(QString, reason);
    QString rows;
    // 3000 rows spread over 40 invoices, 2000 to 2039, with 75 rows each. They fill enough pages
    // that the page before the last one, zeroed below, is sure to hold job rows.
    for (int id = 1; id <= 3000; ++id)
        rows += QStringLiteral("%1\t%2\tService %1\t1\t2\t/jobs/%1.txt\n").arg(id).arg(2000 + id % 40);
    const QString name = QStringLiteral("damaged-%1.mdb").arg(dataTag());
    const QString path = writeFixtureDatabase(m_dir, name, jobDescription(rows));
    const qint64 size = QFileInfo(path).size();
    QVERIFY(size % 4096 == 0 && size > 10 * 4096);
    if (damage == QLatin1String("last page")) {
        truncateFile(path, size - 4096);
    } else if (damage == QLatin1String("mid page")) {
        // Takes the catalog's page and the last 1000 bytes of the page before it, so the size is
        // no longer a multiple of 4096.
        truncateFile(path, size - 4096 - 1000);
    } else if (damage == QLatin1String("no columns")) {
        // The job table's definition follows the catalog's; its column count is at 45.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(3 * 4096) && file.read(1) == QByteArray(1, '\x02'));
        QVERIFY(file.seek(3 * 4096 + 45) && file.write(QByteArray(2, '\0')) == 2);
    } else if (damage == QLatin1String("calculated")) {
        // The job table's definition follows the catalog's; Price is its fifth
        // column, whose entry's extra flags say "calculated".
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Price is the fifth column, so four entries of 25 bytes lie before its own: 63 + 100 =
        // 163 bytes into the definition. This leaves no room for index entries, which holds for
        // the table as it is written here.
        const qint64 definition = 3 * 4096, price = definition + 63 + 25 * 4;
        // The type bytes of the page and of the column are read before anything is changed. If the
        // fixture's layout shifts, the test stops here and does not patch some other place.
        QVERIFY(file.seek(definition) && file.read(1) == QByteArray(1, '\x02'));
        QVERIFY(file.seek(price) && file.read(1) == QByteArray(1, '\x0A'));
        QVERIFY(file.seek(price + 16) && file.write(QByteArray(1, '\xC0')) == 1);
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The last page holds the catalog, so the one before it is zeroed: the list of tables
        // stays readable while rows of the job table are gone.
        file.seek(size - 2 * 4096);
        file.write(QByteArray(4096, '\0'));
    }
    try {
        const auto database = engine().Workspaces(0).OpenDatabase(path);
        // When no query is given, opening should have thrown. Getting here means that the missing
        // rows were passed over in silence.
        QVERIFY2(!sql.isEmpty(), "no error: a short list of rows");
        // "servicesOf": the report's query, which reads one invoice's rows only.
        if (sql == QLatin1String("servicesOf"))
            jobdb::servicesOf(*database, 2001.0);
        else
            database->OpenRecordset(sql, 2, 64,
                                    sql.contains(QLatin1Char('?')) ? QVariantList{2001.0} : QVariantList{});
        QFAIL("no error");
    } catch (const platform::Error &error) {
        QCOMPARE(error.number(), number);
        QVERIFY2(error.description().contains(reason), qPrintable(error.description()));
    }
    QVERIFY(noChildLeft());
}

void TestJobDb::queryErrors_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("parameters");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");

    // As in Access, a name that is no column is taken for a parameter without a value. The number
    // in the message counts what has no value: two for Foo and Bar, and one for Servise, whose
    // question mark did get its value.
    QTest::addRow("unknown column") << "SELECT Customer FROM Vornel" << QVariantList{} << 3061
                                    << "Too few parameters. Expected 1.";
    QTest::addRow("unknown column in WHERE")
        << "SELECT DISTINCT Service1 FROM Vornel WHERE Servise = ?" << QVariantList{u"x"_s} << 3061
        << "Too few parameters. Expected 1.";
    QTest::addRow("two unknown columns")
        << "SELECT Foo, Bar FROM Vornel" << QVariantList{} << 3061 << "Too few parameters. Expected 2.";
    QTest::addRow("parameter not given") << "SELECT DISTINCT Service1 FROM Vornel WHERE InvoiceID = ?"
                                         << QVariantList{} << 3061 << "Too few parameters. Expected 1.";
    // An empty description means that only the number is compared.
    QTest::addRow("unknown table") << "SELECT * FROM Jobs" << QVariantList{} << 3078 << "";
    QTest::addRow("not a query") << "DELETE FROM Vornel" << QVariantList{} << 3219 << "";
}

void TestJobDb::queryErrors()
{
    QFETCH(QString, sql);
    QFETCH(QVariantList, parameters);
    QFETCH(int, number);
    QFETCH(QString, description);
    const auto database = openJobs();
    try {
        database->OpenRecordset(sql, 2, 64, parameters);
        QFAIL("no error");
    } catch (const platform::Error &error) {
        QCOMPARE(error.number(), number);
        if (!description.isEmpty())
            QCOMPARE(error.description(), description);
    }
}

void TestJobDb::recordsetErrors()
{
    const auto database = openJobs();
    // No row has invoice 1234. A recordset without rows starts at Eof, and there reading a field,
    // moving on and moving to the end all give 3021 for want of a current row.
    const auto empty = jobdb::servicesOf(*database, 1234.0);
    QVERIFY(empty->Eof());
    QCOMPARE(errorOf([&] { empty->Fields(QStringLiteral("Service1")); }), 3021);
    QCOMPARE(errorOf([&] { empty->MoveNext(); }), 3021);
    QCOMPARE(errorOf([&] { empty->MoveLast(0); }), 3021);

    const auto records = jobdb::servicesOf(*database, 2001.0);
    // The query selects the service alone, so Price, though a column of the table, is unknown to
    // this recordset. The lines after it show that the case of a field's name does not matter.
    QCOMPARE(errorOf([&] { records->Fields(QStringLiteral("Price")); }), 3265);
    QCOMPARE(records->Fields(QStringLiteral("service1")).Value.toString().toCaseFolded(),
             QStringLiteral("site survey"));
    records->MoveLast(0);
    QCOMPARE(records->Fields(QStringLiteral("Service1")).Value.toString().toCaseFolded(),
             QStringLiteral("wiring"));
    // Stepping off the last row is allowed and leads to Eof; only reading there is an error.
    records->MoveNext();
    QVERIFY(records->Eof());
    QCOMPARE(errorOf([&] { records->Fields(QStringLiteral("Service1")); }), 3021);

    QCOMPARE(errorOf([&] { engine().Workspaces(1); }), 3265);
    QCOMPARE(errorOf([&] { jobdb::textOf(QVariant()); }), 94);
    // Closing is checked last, since queries on a closed database fail with 3420.
    database->Close();
    QCOMPARE(errorOf([&] { jobdb::billableInvoices(*database); }), 3420);
}

void TestJobDb::readerFailures_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("stallTimeoutMs");
    QTest::addColumn<int>("cpuSeconds");
    QTest::addColumn<QString>("reason");

    // Each row has its own stall time and CPU limit, so that the failure named in the reason comes
    // first. The crash and the silent reader need little of either, while the busy ones get a long
    // stall time, or the watchdog would end them before the limit under test does.
    QTest::addRow("crash") << QByteArray("crash") << 1500 << 1 << "signal 11";
    QTest::addRow("hang") << QByteArray("hang") << 1500 << 1 << "stopped answering";
    // Busy and silent, it runs into its CPU limit before the watchdog fires.
    QTest::addRow("busy loop") << QByteArray("spin") << 8000 << 1 << "longer than allowed";
    // Filling 256 MiB takes close to a second of CPU on a busy machine.
    QTest::addRow("memory exhausted") << QByteArray("oom") << 8000 << 4 << "out of memory";
    QTest::addRow("garbage") << QByteArray("garbage") << 1500 << 1 << "frame";
    QTest::addRow("ends without a word") << QByteArray("silent") << 1500 << 1 << "ended early";
    QTest::addRow("stream cut inside a frame") << QByteArray("cut") << 1500 << 1 << "ended early";
}

void TestJobDb::readerFailures()
{
    QFETCH(QByteArray, fault);
    QFETCH(int, stallTimeoutMs);
    QFETCH(int, cpuSeconds);
    QFETCH(QString, reason);
    const QString path = writeFixtureDatabase(
        m_dir, QStringLiteral("fault-%1.mdb").arg(QString::fromLatin1(fault)), jobDescription(JobRows));
    // A reference to the engine's own settings: the changes apply to readers started from here on,
    // including the second and third openings further down.
    jobdb::ReaderSettings &settings = engine().readerSettings();
    settings.program = faultyReader();
    settings.stallTimeoutMs = stallTimeoutMs;
    settings.timeLimitSeconds = cpuSeconds;
    settings.memoryLimitBytes = 256 * 1024 * 1024;
    qputenv("VORNEL_READER_FAULT", fault);

    QString description;
    try {
        engine().Workspaces(0).OpenDatabase(path);
        QFAIL("no error");
    } catch (const platform::Error &error) {
        // A reader that fails gives 3343, whatever went wrong with it; 3049 is what the reader
        // reports itself when it finds damage.
        QCOMPARE(error.number(), 3343);
        QVERIFY(error.description().contains(path));
        QVERIFY2(error.description().contains(reason), qPrintable(error.description()));
        description = error.description();
    }
    QVERIFY(noChildLeft());

    // Unchanged, the file is not given to a reader again: with none to run,
    // only the remembered failure can answer.
    settings.program = QDir(m_dir.path()).filePath(QStringLiteral("no-such-reader"));
    try {
        engine().Workspaces(0).OpenDatabase(path);
        QFAIL("no error the second time");
    } catch (const platform::Error &error) {
        QCOMPARE(error.number(), 3343);
        // The whole text is compared, not only the number. A reader that could not be started
        // would give 3343 as well, but with another description.
        QCOMPARE(error.description(), description);
    }

    // Touched, it is read again, and reads once the reader behaves.
    settings.program = faultyReader();
    qunsetenv("VORNEL_READER_FAULT");
    touchFile(path);
    const auto database = engine().Workspaces(0).OpenDatabase(path);
    QVERIFY(!jobdb::billableInvoices(*database)->Eof());
    QVERIFY(noChildLeft());
}

// A reader that falls silent is given up only after the whole stall time.
void TestJobDb::silenceCountsWholeTowardStall()
{
    const QString path = writeFixtureDatabase(m_dir, QStringLiteral("silent.mdb"), jobDescription(JobRows));
    jobdb::ReaderSettings &settings = engine().readerSettings();
    settings.program = faultyReader();
    settings.stallTimeoutMs = 1000;
    qputenv("VORNEL_READER_FAULT", "hang");
    // The clock starts before the file is opened, so it takes in the start of the reader too.
    QElapsedTimer timer;
    timer.start();
    try {
        engine().Workspaces(0).OpenDatabase(path);
        QFAIL("no error");
    } catch (const platform::Error &error) {
        QVERIFY2(error.description().contains(QStringLiteral("stopped answering")),
                 qPrintable(error.description()));
    }
    const qint64 elapsed = timer.elapsed();
    // Only the lower bound is checked. A busy machine may take longer, but an answer before 1000
    // ms would mean that the reader was given up too soon.
    QVERIFY2(elapsed >= 1000, qPrintable(QString::number(elapsed)));
    QVERIFY(noChildLeft());
}

void TestJobDb::failureRememberedForSamePathOnly()
{
    const QString path =
        writeFixtureDatabase(m_dir, QStringLiteral("remembered.mdb"), jobDescription(JobRows));
    // A hard link: the same file with the same size and times under a second name. A memory that
    // went by the file alone would answer for the alias with an error naming the other path.
    const QString alias = QDir(m_dir.path()).filePath(QStringLiteral("remembered-alias.mdb"));
    QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(alias).constData()) == 0);
    jobdb::ReaderSettings &settings = engine().readerSettings();
    settings.program = faultyReader();
    qputenv("VORNEL_READER_FAULT", "crash");
    QCOMPARE(errorOf([&] { engine().Workspaces(0).OpenDatabase(path); }), 3343);

    // The same file under another name is read again, and a reader that cannot
    // even be started is no fault of the file, so it is not remembered.
    settings.program = QDir(m_dir.path()).filePath(QStringLiteral("no-such-reader"));
    try {
        engine().Workspaces(0).OpenDatabase(alias);
        QFAIL("no error");
    } catch (const platform::Error &error) {
        QVERIFY2(error.description().contains(alias), qPrintable(error.description()));
        QVERIFY2(error.description().contains(QLatin1String("could not be started")),
                 qPrintable(error.description()));
    }
    // With a working reader the alias opens at once, although nothing about the file has changed
    // since the failed start. This is what shows that the failed start was not remembered.
    settings.program = faultyReader();
    qunsetenv("VORNEL_READER_FAULT");
    QVERIFY(!jobdb::billableInvoices(*engine().Workspaces(0).OpenDatabase(alias))->Eof());
    QVERIFY(noChildLeft());
}

void TestJobDb::frameLimitBoundedByMemory()
{
    const std::uint64_t MiB = 1024 * 1024;
    // Half of the machine's physical memory, worked out here in the same terms as the limit is
    // expected to be.
    const std::uint64_t half =
        std::uint64_t(::sysconf(_SC_PHYS_PAGES)) * std::uint64_t(::sysconf(_SC_PAGE_SIZE)) / 2;
    // The first comparison expects 41 MiB, which must lie below the cap; on a machine with too
    // little memory it would fail for the wrong reason.
    QVERIFY(half > 64 * MiB);
    // Four times the file's size and one MiB on top: 4 * 10 + 1 = 41.
    QCOMPARE(jobdb::maxFrameBytes(10 * MiB), 41 * MiB);
    // Four times a file as large as half the memory would be twice all of it.
    QCOMPARE(jobdb::maxFrameBytes(half), half);
    // Four times the largest file size does not fit into 64 bits. If the product wrapped around, a
    // small limit would come out in place of the cap.
    QCOMPARE(jobdb::maxFrameBytes(std::uint64_t(std::numeric_limits<off_t>::max())), half);
}

void TestJobDb::faultSwitchOnlyInTestReader()
{
    const QString path = writeFixtureDatabase(m_dir, QStringLiteral("nofault.mdb"), jobDescription(JobRows));
    // The settings keep their default program here, which must read the file as if the variable
    // were not set.
    qputenv("VORNEL_READER_FAULT", "crash");
    const auto database = engine().Workspaces(0).OpenDatabase(path);
    QVERIFY(!jobdb::billableInvoices(*database)->Eof());
    QVERIFY(noChildLeft());
}

void TestJobDb::readerWritesNoCoreFile()
{
    rlimit core{};
    QVERIFY(::getrlimit(RLIMIT_CORE, &core) == 0);
    // The soft limit cannot be raised above the hard one. With that at 0 the reader would show 0
    // without having done anything, and the test would prove nothing.
    if (core.rlim_max == 0)
        QSKIP("core files cannot be switched on here");
    // Core files allowed in the environment the reader inherits: it must switch them off itself.
    const rlimit saved = core;
    core.rlim_cur = core.rlim_max;
    QVERIFY(::setrlimit(RLIMIT_CORE, &core) == 0);
    const QString path = writeFixtureDatabase(m_dir, QStringLiteral("core.mdb"), jobDescription(JobRows));
    qputenv("VORNEL_READER_FAULT", "hang");
    int stream = -1;
    const pid_t pid = spawnWithStream({faultyReader(), path, QStringLiteral("Vornel")}, stream);
    // The child has its copy of the limits by now, so the test's own are put back at once, before
    // a check can return.
    QVERIFY(::setrlimit(RLIMIT_CORE, &saved) == 0);
    QVERIFY(pid > 0);

    // The first byte shows that the reader is past its setup. Read any earlier, the limits could
    // still be the inherited ones.
    const bool started = wroteSomething(stream);
    QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
    QString coreLine;
    if (limits.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : limits.readAll().split('\n')) {
            if (line.startsWith("Max core file size"))
                coreLine = QString::fromLatin1(line).simplified();
        }
    }
    ::kill(pid, SIGKILL);
    // The reader hangs by request, so it is killed and reaped before the results are checked; a
    // failed check would otherwise leave it behind for the tests that follow.
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(stream);
    QVERIFY(started);
    // simplified() reduces the padding between the columns to single spaces. The two zeros are the
    // soft and the hard limit: with the hard one at 0 as well, the reader cannot raise the soft
    // one again.
    QCOMPARE(coreLine, QStringLiteral("Max core file size 0 0 bytes"));
}

void TestJobDb::readerEndsWithProgram()
{
    const QString path = writeFixtureDatabase(m_dir, QStringLiteral("orphan.mdb"), jobDescription(JobRows));
    const QString pidFile = QDir(m_dir.path()).filePath(QStringLiteral("orphan.pid"));
    // A shell stands in for the program; being the subreaper lets this test
    // reap the reader once the shell is gone.
    QVERIFY(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0);
    // A scope guard, because a failed check returns from the middle of the test and the setting
    // belongs to the whole process.
    const auto noLongerSubreaper = qScopeGuard([] { ::prctl(PR_SET_CHILD_SUBREAPER, 0); });
    qputenv("VORNEL_READER_FAULT", "hang");
    int stream = -1;
    // In the script $0 is the reader, $1 the database and $2 the pid file, and $$ is the shell's
    // own pid, passed on as the reader's parent. The reader runs in the background so that $! can
    // be written down, and `wait` keeps the shell alive until it is killed.
    const pid_t shell =
        spawnWithStream({QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                         QStringLiteral("\"$0\" --parent=$$ \"$1\" Vornel & echo $! > \"$2\"; wait"),
                         faultyReader(), path, pidFile},
                        stream);
    QVERIFY(shell > 0);
    // The shell may be killed only after the reader has finished its setup; before that its death
    // signal might not be in place yet.
    const bool started = wroteSomething(stream);
    pid_t reader = -1;
    QElapsedTimer timer;
    timer.start();
    // The file may not exist yet or may still be empty, which reads as 0. It is asked for again
    // every 10 ms, for five seconds at the longest.
    while (reader <= 0 && timer.elapsed() < 5000) {
        QFile file(pidFile);
        if (file.open(QIODevice::ReadOnly))
            reader = pid_t(file.readAll().trimmed().toLongLong());
        if (reader <= 0)
            ::usleep(10000);
    }
    ::kill(shell, SIGKILL);
    int status = 0;
    ::waitpid(shell, &status, 0);
    ::close(stream);
    QVERIFY(started);
    QVERIFY(reader > 0);
    QVERIFY2(endsSoon(reader, status), "the reader outlived its program");
    // endsSoon sends SIGKILL itself when it gives up, but then it returns false and the check
    // before this one fails. So the signal seen here came from the reader's own arrangement with
    // its parent.
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    QVERIFY(noChildLeft());
}

void TestJobDb::readerStopsWhenProgramAlreadyGone()
{
    const QString path = writeFixtureDatabase(m_dir, QStringLiteral("late.mdb"), jobDescription(JobRows));
    // Named as its parent is a process that is not: as if the program had
    // ended and the reader been handed on before it could set up its death signal.
    qputenv("VORNEL_READER_FAULT", "hang");
    int stream = -1;
    // The reader's real parent is this test, while it is told the pid of the test's parent. It has
    // to notice the difference by itself, since no signal will come.
    const pid_t pid = spawnWithStream(
        {faultyReader(), QStringLiteral("--parent=%1").arg(::getppid()), path, QStringLiteral("Vornel")},
        stream);
    QVERIFY(pid > 0);
    int status = 0;
    const bool ended = endsSoon(pid, status);
    // Asked after the reader has ended, so the answer comes at once: either something is left in
    // the pipe or it is at its end.
    const bool wrote = wroteSomething(stream);
    ::close(stream);
    QVERIFY2(ended, "the reader went on without its program");
    // It must have left by itself with an error code. The SIGKILL that endsSoon sends to a hanging
    // reader would not count as an exit.
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) != 0);
    QVERIFY(!wrote);
}

void TestJobDb::cacheServesUnchangedFile()
{
    const QString path = writeFixtureDatabase(m_dir, QStringLiteral("cache.mdb"), jobDescription(JobRows));
    const auto first = engine().Workspaces(0).OpenDatabase(path);
    // An invoice's rows are read when a query first needs them.
    jobdb::servicesOf(*first, 2003.0);
    // Closing the database must not drop the rows: they are kept by the engine, so that the next
    // opening of an unchanged file finds them.
    first->Close();
    // With no reader to run, only the rows already loaded can answer.
    engine().readerSettings().program = QDir(m_dir.path()).filePath(QStringLiteral("no-such-reader"));
    const auto database = engine().Workspaces(0).OpenDatabase(path);
    QCOMPARE(column(jobdb::servicesOf(*database, 2003.0), QStringLiteral("Service1")),
             QVariantList{QStringLiteral("Repairs")});
}

void TestJobDb::cacheRereadsChangedFile_data()
{
    QTest::addColumn<QString>("change");
    QTest::addRow("touched, same content") << "touch";
    QTest::addRow("rewritten in place") << "rewrite";
    QTest::addRow("replaced by rename") << "replace";
}

void TestJobDb::cacheRereadsChangedFile()
{
    QFETCH(QString, change);
    const QString name = QStringLiteral("change-%1.mdb").arg(change);
    const QString path = writeFixtureDatabase(m_dir, name, jobDescription(JobRows));
    // The first opening fills the cache with the old rows. Without it the checks below would pass
    // even if the cache took no notice of changes.
    engine().Workspaces(0).OpenDatabase(path)->Close();
    // Invoice 2003 had Repairs in the old rows and has Glazing in the new ones, so the service
    // shows which of the two versions answered.
    const QString newRows = QStringLiteral("1\t2003\tGlazing\t1\t1\t\n");

    if (change == QLatin1String("touch")) {
        touchFile(path);
        // Same content: a missing reader shows that the file was read again.
        engine().readerSettings().program = QDir(m_dir.path()).filePath(QStringLiteral("no-such-reader"));
        QCOMPARE(errorOf([&] { engine().Workspaces(0).OpenDatabase(path); }), 3343);
        QVERIFY(noChildLeft());
        return;
    }
    if (change == QLatin1String("rewrite")) {
        writeFixtureDatabase(m_dir, name, jobDescription(newRows));
    } else {
        const QString other =
            writeFixtureDatabase(m_dir, QStringLiteral("other-") + name, jobDescription(newRows));
        // The rename puts another file in place of the old one under the same name, where the
        // rewrite above writes to the same name directly.
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
    }
    const auto database = engine().Workspaces(0).OpenDatabase(path);
    QCOMPARE(column(jobdb::servicesOf(*database, 2003.0), QStringLiteral("Service1")),
             QVariantList{QStringLiteral("Glazing")});
}

void TestJobDb::cacheNoticesDeletedFile()
{
    const QString path = writeFixtureDatabase(m_dir, QStringLiteral("deleted.mdb"), jobDescription(JobRows));
    engine().Workspaces(0).OpenDatabase(path)->Close();
    QVERIFY(QFile::remove(path));
    // Rows are still in the cache at this point, but the file has to be looked for first: 3024 is
    // the same answer as for a file that was never there.
    QCOMPARE(errorOf([&] { engine().Workspaces(0).OpenDatabase(path); }), 3024);
}

void TestJobDb::writtenWhileRead_data()
{
    QTest::addColumn<QString>("writing");
    QTest::addColumn<int>("forMs"); // 0: until the engine has answered
    // The outcomes that are accepted, where 0 stands for no error. The last row allows two, since
    // timing decides whether a read fits between the writes.
    QTest::addColumn<QList<int>>("numbers");

    // Done in a moment: read again, the file gives its rows.
    QTest::addRow("copy under way") << "copy" << 300 << QList<int>{0};
    QTest::addRow("page rewritten in place") << "rewrite" << 300 << QList<int>{0};
    // Longer than five reads take, not longer than the pauses between them.
    QTest::addRow("page saved again for half a second") << "resave" << 500 << QList<int>{0};
    // Never done while it is read: no read is whole, and the error says why.
    QTest::addRow("copy that goes on") << "copy" << 0 << QList<int>{3045};
    // A read may fit between two writes and see the file whole.
    QTest::addRow("page rewritten again and again") << "rewrite" << 0 << QList<int>{0, 3045};
}

// A database that another program writes while it is read gives its rows or
// says that it changed, never that it is damaged: afterwards it is whole.
void TestJobDb::writtenWhileRead()
{
    QFETCH(QString, writing);
    QFETCH(int, forMs);
    QFETCH(QList<int>, numbers);
    QString rows;
    // 20000 rows over 40 invoices make a file of more than 100 pages, so that a read takes long
    // enough for the writer to get in its way.
    for (int id = 1; id <= 20000; ++id)
        rows += QStringLiteral("%1\t%2\tService %1\t1\t2\t/jobs/%1.txt\n").arg(id).arg(2000 + id % 40);
    const QString source = writeFixtureDatabase(m_dir, QStringLiteral("whole.mdb"), jobDescription(rows));
    QFile sourceFile(source);
    QVERIFY(sourceFile.open(QIODevice::ReadOnly));
    const QByteArray whole = sourceFile.readAll();
    QVERIFY(whole.size() > 100 * 4096);
    // The expected list comes from the source file, which nobody writes to. It is the yardstick
    // for the read under way and for the one at the end.
    const QVariantList invoices = column(
        jobdb::billableInvoices(*engine().Workspaces(0).OpenDatabase(source)), QStringLiteral("InvoiceID"));
    QCOMPARE(invoices.size(), 40);

    const QString path = QDir(m_dir.path()).filePath(QStringLiteral("written-%1.mdb").arg(dataTag()));
    const bool copy = writing == QLatin1String("copy");
    {
        // The block closes the file, and so flushes it, before the writer opens it again.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The same rounding as in FileWriter::run, which starts its copy at this offset. If the
        // two differed, the file would get a gap or the writer would begin inside the half that is
        // there.
        const qint64 half = (whole.size() / 4096 / 2) * 4096;
        QVERIFY(file.write(copy ? whole.left(half) : whole) == (copy ? half : whole.size()));
    }
    const FileWriter::Kind kind = copy                                 ? FileWriter::Kind::Copy
                                  : writing == QLatin1String("resave") ? FileWriter::Kind::Resave
                                                                       : FileWriter::Kind::Rewrite;
    FileWriter writer(path, whole, kind, forMs);
    QVERIFY(writer.opened());
    int number = 0;
    try {
        const auto database = engine().Workspaces(0).OpenDatabase(path);
        // If this check fails, it returns with the thread still running; the writer's destructor
        // then stops and joins it.
        QCOMPARE(column(jobdb::billableInvoices(*database), QStringLiteral("InvoiceID")), invoices);
    } catch (const platform::Error &error) {
        number = error.number();
        QVERIFY2(error.description().contains(QLatin1String("changed while it was being read")),
                 qPrintable(error.description()));
    }
    // After the join no write is under way any more, so failed() is final and the file can be
    // compared. A writer with a set duration first runs to its end.
    writer.stop();
    QVERIFY(!writer.failed());
    QVERIFY2(numbers.contains(number), qPrintable(QString::number(number)));

    // Whole again, it reads.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == whole);
    // The same engine is asked again, so an error it gave during the writing must not stick to the
    // path.
    QCOMPARE(column(jobdb::billableInvoices(*engine().Workspaces(0).OpenDatabase(path)),
                    QStringLiteral("InvoiceID")),
             invoices);
    QVERIFY(noChildLeft());
}

void TestJobDb::collation_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("order");

    QTest::addRow("ASCII case") << "Wiring"
                                << "wIRING" << 0;
    QTest::addRow("ASCII order ignores case") << "apple"
                                              << "Banana" << -1;
    QTest::addRow("prefix first") << "Wir"
                                  << "wiring" << -1;
    QTest::addRow("empty first") << ""
                                 << "a" << -1;
    QTest::addRow("both empty") << ""
                                << "" << 0;
    QTest::addRow("Ä ä") << "Ärger"
                         << "ärger" << 0;
    QTest::addRow("É é") << "Éclair"
                         << "éclair" << 0;
    QTest::addRow("Ω ω") << "Ω-meter"
                         << "ω-METER" << 0;
    QTest::addRow("Cyrillic") << "МИР"
                              << "мир" << 0;
    // The Kelvin sign takes three bytes in UTF-8 and the letter k takes one. The texts are equal
    // all the same, so the lengths must not be used to tell them apart early.
    QTest::addRow("Kelvin sign folds to k") << "\u212Aelvin"
                                            << "kelvin" << 0;
    // The folded code points decide: z is U+007A and é is U+00E9, so accented letters come after
    // the whole ASCII alphabet.
    QTest::addRow("ASCII before accented") << "zebra"
                                           << "émail" << -1;
    QTest::addRow("accent differs") << "eclair"
                                    << "éclair" << -1;
    // ß is not spelled out as ss. The first four letters agree, then ß (U+00DF) meets s (U+0073)
    // and the left text is the greater one.
    QTest::addRow("sharp s is not ss") << "straße"
                                       << "STRASSE" << 1;
}

void TestJobDb::collation()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, order);
    const QByteArray a = left.toUtf8();
    const QByteArray b = right.toUtf8();
    // The lengths are counts of UTF-8 bytes, not of characters. The result has to be exactly -1, 0
    // or 1, and with the sides exchanged it must change its sign, as a sort needs.
    QCOMPARE(jobdb::compareJetText(a.constData(), int(a.size()), b.constData(), int(b.size())), order);
    QCOMPARE(jobdb::compareJetText(b.constData(), int(b.size()), a.constData(), int(a.size())), -order);
}

void TestJobDb::distinctOrder_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("expected");

    // The order goes by column position, so it needs no names. The blank at the end of the query
    // is dropped before the clause is added, as is the semicolon in the row below.
    QTest::addRow("distinct gets an order")
        << "SELECT Distinct InvoiceID FROM Vornel WHERE Price <> '' " << 1
        << "SELECT Distinct InvoiceID FROM Vornel WHERE Price <> '' ORDER BY 1";
    QTest::addRow("two columns") << "select distinct a, b from t;" << 2
                                 << "select distinct a, b from t ORDER BY 1, 2";
    QTest::addRow("own order kept") << "SELECT DISTINCT Path FROM Vornel ORDER BY Path DESC" << 1
                                    << "SELECT DISTINCT Path FROM Vornel ORDER BY Path DESC";
    // Looking for the words alone would take the literal for an order of its own and leave the
    // rows unsorted.
    QTest::addRow("order by inside a literal")
        << "SELECT DISTINCT Path FROM Vornel WHERE Path <> 'order by'" << 1
        << "SELECT DISTINCT Path FROM Vornel WHERE Path <> 'order by' ORDER BY 1";
    QTest::addRow("not distinct") << "SELECT * FROM Vornel" << 6 << "SELECT * FROM Vornel";
    QTest::addRow("distinct as a column name")
        << "SELECT [Distinct] FROM Vornel" << 1 << "SELECT [Distinct] FROM Vornel";
}

void TestJobDb::distinctOrder()
{
    QFETCH(QString, sql);
    QFETCH(int, columns);
    QFETCH(QString, expected);
    // The number of columns is passed in separately; for a query that is not DISTINCT it has no
    // effect, as the row with 6 shows.
    QCOMPARE(jobdb::jetsql::withDistinctOrder(sql, columns), expected);
}

void TestJobDb::jet4Text_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("text");

    // Lengths are given explicitly because the texts contain zero bytes, at which a plain literal
    // would be cut off.
    QTest::addRow("UTF-16LE") << QByteArray("W\0i\0\xE9\0", 6) << QStringLiteral("Wié");
    // The bytes FF FE in front mark a compressed text, in which a character takes one byte: E9
    // alone is é, which takes E9 00 in the row above.
    QTest::addRow("compressed") << QByteArray("\xFF\xFEWi\xE9", 5) << QStringLiteral("Wié");
    // A zero byte switches between the two forms: after "a" it turns to UTF-16, A9 03 gives Ω
    // (U+03A9), and the next zero turns back for "b". The literal is split because the "a" would
    // otherwise be read as a further digit of \xFE.
    QTest::addRow("compressed, then UTF-16 and back") << QByteArray("\xFF\xFE"
                                                                    "a\0\xA9\x03\0b",
                                                                    8)
                                                      << QStringLiteral("aΩb");
    // D83D and DE00, low bytes first, make up one character, U+1F600. In the next row the first
    // half is followed by an x: it becomes U+FFFD, and the x must survive.
    QTest::addRow("surrogate pair") << QByteArray("\x3D\xD8\x00\xDE", 4) << QStringLiteral("\U0001F600");
    QTest::addRow("lone surrogate") << QByteArray("\x3D\xD8x\0", 4) << QStringLiteral("\uFFFDx");
    QTest::addRow("empty") << QByteArray() << QString();
}

void TestJobDb::jet4Text()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, text);
    // The decoder is given no size for its output, so the buffer has to fit the worst case per
    // stored byte. The extra byte keeps it from being empty for an empty text.
    QByteArray out(stored.size() * int(reader::MaxUtf8PerByte) + 1, '\0');
    const auto *data = reinterpret_cast<const unsigned char *>(stored.constData());
    const char *end = reader::jet4TextToUtf8(data, std::size_t(stored.size()), out.data());
    QCOMPARE(QString::fromUtf8(out.constData(), end - out.constData()), text);
}

void TestJobDb::windows1252Text()
{
    // Bytes 80, 93 and 94 are where Windows-1252 departs from Latin-1: the euro sign and the curly
    // quotes. 81 is not assigned there and comes out as the control character of the same number,
    // not as an error.
    const QByteArray stored("Caf\xE9 \x80 \x93x\x94 \x81", 12);
    QByteArray out(stored.size() * int(reader::MaxUtf8PerByte), '\0');
    const char *end = reader::windows1252ToUtf8(reinterpret_cast<const unsigned char *>(stored.constData()),
                                                std::size_t(stored.size()), out.data());
    QCOMPARE(QString::fromUtf8(out.constData(), end - out.constData()), QStringLiteral("Café € “x” \u0081"));
}

void TestJobDb::jetDates_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("text"); // empty: out of range

    QTest::addRow("day zero") << 0.0 << "1899-12-30 00:00:00";
    // The whole part counts days from 1899-12-30 and the fraction is the time of day: 0.375 * 24
    // is 9 hours.
    QTest::addRow("time of day") << 45414.375 << "2024-05-02 09:00:00";
    QTest::addRow("before 1900, time kept positive") << -1.25 << "1899-12-29 06:00:00";
    QTest::addRow("year 100") << -657434.0 << "0100-01-01 00:00:00";
    QTest::addRow("last second of 9999") << 2958465.99999 << "9999-12-31 23:59:59";
    // 0.9999999 of a day is 86399.991 seconds, which rounds to 86400. The day has to be carried
    // over as well, or the text would read 24:00:00.
    QTest::addRow("rounds to next day") << 1.9999999 << "1900-01-01 00:00:00";
    // One day before the earliest date and, below it, the first day after the latest: both ends of
    // the range are tested from inside and outside.
    QTest::addRow("before year 100") << -657435.0 << "";
    QTest::addRow("after 9999") << 2958466.0 << "";
    // NaN compares false with every bound, so a range check that asks for "too small" or "too
    // large" would let it through.
    QTest::addRow("not a number") << std::nan("") << "";
}

void TestJobDb::jetDates()
{
    QFETCH(double, days);
    QFETCH(QString, text);
    char out[reader::DateTextSize];
    const bool inRange = reader::jetDateText(days, out);
    QCOMPARE(inRange, !text.isEmpty());
    // The buffer has a fixed size and is read by that length, without relying on a zero at its
    // end. Out of range, its content is not looked at.
    if (inRange)
        QCOMPARE(QString::fromLatin1(out, reader::DateTextSize), text);
    // Widened directly, 0.1f becomes 0.10000000149; the conversion has to give the double that the
    // short decimal number stands for.
    QCOMPARE(reader::singleToDouble(0.1f), 0.1);
}

// A main without a GUI but with a QCoreApplication, which faultyReader() needs to find the folder
// of the program. The moc output is included because the class with Q_OBJECT is declared in this
// source file.
QTEST_GUILESS_MAIN(TestJobDb)
#include "tst_jobdb.moc"
