/*
 * Starts a built invoicing program as a child process and judges it by exit code, output streams
 * and the files it leaves. initTestCase puts the program and its helpers in a temporary folder
 * with a seller file, a template and a small database; later tests reach these through m_program
 * and m_database. run and runProgram fix locale, display and settings, while tests that need a
 * shell, a redirected output or the live process set up their own QProcess. Functions ending in
 * _data fill the tables their namesakes fetch. Declared order matters:
 * exportAllSkipsAFailingInvoice reads a file exportWritesTheFilledTemplate left.
 */
#include "support/fixturedb.h"
#include "support/jobfile.h"
#include "support/loopbacklistener.h"
#include "support/pdftools.h"
#include "support/specialfiles.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

// The lines end in a bare \n here, while the expected invoice below has \r\n and one more empty
// line at its end, because the program writes its own line ends. A change to this text needs the
// same change in invoiceSeven. No date placeholder is used, so an export gives the same bytes on
// another day.
const char *const templateText =
    "<h1>Invoice (Number)</h1>\n"
    "<p>(SoldToAddress1) / (SoldToAddress3) / (SoldToPhone)</p>\n"
    "<p>(SoldByAddress1) / (SoldByAddress2) / (SoldByPhone)</p>\n"
    "<td>(ServiceItems)</td><td>(TimeSpent)</td><td>(Price)</td><td>(Total)</td>\n"
    "<p>(TotalHours) h, (GrandTotal)</p>\n";

// The customer's second line and right field stay empty.
QByteArray jobFile(const QString &name, const QString &phone)
{
    // Entries 119, 121 and 129 come back in the template as (SoldToAddress1), (SoldToAddress3) and
    // (SoldToPhone). With the right field empty, the third address line prints as "Town,  ", comma
    // included, and the expected invoices rely on that leftover separator.
    return jobLines(130, {{119, name.toUtf8()}, {120, ""}, {121, "Town"}, {122, ""}, {129, phone.toUtf8()}});
}

// What `export` writes for invoice 7 of the fixture.
const QByteArray invoiceSeven = "<h1>Invoice 7</h1>\r\n"
                                "<p>Harbour Cafe / Town,  / 555-0199</p>\r\n"
                                "<p>Vornel Ltd / 1 Mill Lane / 555-0100</p>\r\n"
                                "<td>&nbsp;Design<br>&nbsp;Travel<br></td><td>3.5<br>1<br></td>"
                                "<td>$40<br>$0.5<br></td><td>$140.00<br>$0.50<br></td>\r\n"
                                "<p>4.5 h, $140.50</p>\r\n\r\n";

// The child of `parent` whose command name (cut to 15 characters) is `name`; 0 if none.
qint64 childProcess(qint64 parent, const QByteArray &name)
{
    // Entries that are no processes drop out on their own: many have no stat file to open, and "."
    // leads to /proc/stat, which opens but holds no parentheses and so fails the check on the two
    // positions. A process that ends during the scan simply fails to open.
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (comm) state ppid ...": the name may hold spaces, so from the last ")".
        const QByteArray line = stat.readAll();
        // The first "(" and the last ")" enclose the command name even when the name itself holds
        // parentheses or spaces. A missing bracket gives -1, which the next check turns into a
        // skip.
        const qsizetype open = line.indexOf('('), close = line.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        // Two characters past the ")" the state begins, so the parent is the second field. For
        // "412 (vornel-pdf-rend) S 398 ..." the split starts at "S", fields[1] is "398", and the
        // function returns 412 when asked for the children of 398.
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (line.mid(open + 1, close - open - 1) == name && fields.size() > 1 &&
            fields[1].toLongLong() == parent)
            return entry.toLongLong();
    }
    // Zero is no process id a child could have, so a caller can poll until the result is above
    // zero.
    return 0;
}

// Gives the type bits of the path itself, without following a symbolic link, and 0 when nothing is
// there. A link such as /dev/stdout is thus compared as a link, and a target of "-" gives 0 before
// and after an export unless a file of that name was created.
mode_t fileType(const QString &path)
{
    struct stat status;
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// What one finished run left behind. The default values also stand for a run that did not start or
// did not end in time, so a test comparing the exit code fails instead of passing on empty output.
struct RunResult
{
    // Stays -1 for a run that timed out, failed to start or crashed. The tests expect 0, 1 or 2,
    // so none of these can pass for an ordinary failure of the program.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

} // namespace

// Runs the built program as a process, from a copy beside its own seller file
// and template, as a user would.
class TestCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The copied executable, not the one in the build folder. The program finds its seller file,
    // template and helpers beside itself, so tests that swap one of those files must put it back
    // or work on a copy from programCopy.
    QString m_program;
    // The fixture database with invoices 3, 5, 7 and 12, written once by initTestCase. The tests
    // only hand it to the program, so its contents hold for the whole run.
    QString m_database;

    // Replaces whatever the file held before. The file is closed when the function returns, so a
    // program started afterwards sees all the bytes. QVERIFY leaves only this helper on failure:
    // the test is marked as failed, but the caller goes on with its next statement.
    void writeFile(const QString &path, const QByteArray &bytes)
    {
        // A relative path would depend on the current folder, so callers build the name with
        // path() or from a folder that came from it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The usual way to start the program: the shared copy, the current folder of the test and an
    // English locale.
    RunResult run(const QStringList &arguments) { return runProgram(m_program, arguments); }

    // Starts a program, waits for it and collects both streams. The environment is the test's own
    // with a few variables replaced or removed, so that a developer's desktop, language and
    // settings have no say in the expected texts. An empty working directory means the child
    // inherits the test's.
    RunResult runProgram(const QString &program, const QStringList &arguments,
                         const QString &workingDirectory = QString(),
                         const QString &locale = QStringLiteral("en_US.UTF-8"))
    {
        QProcess process;
        process.setWorkingDirectory(workingDirectory);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL outranks the other LC_ variables and LANG, so this one value decides how numbers,
        // amounts and dates are read and written.
        env.insert(QStringLiteral("LC_ALL"), locale);
        env.remove(QStringLiteral("LANG"));
        // No display: arguments that start the window end at once, saying so.
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QLatin1String(name));
        // Where job files are looked for under Wine: no such folder here.
        env.insert(QStringLiteral("WINEPREFIX"), path(QStringLiteral("wine")));
        // The user's own invoice settings would change what the commands print.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        // Must come before start, since a change to the environment has no effect on a process
        // already running.
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        RunResult result;
        // Covers both a program that could not be started and one that hangs for 60 seconds. The
        // result then keeps exit code -1 and empty streams, and the QProcess destructor kills a
        // child that is still running.
        if (!process.waitForFinished(60000))
            return result;
        // After a crash exitCode() means nothing, so the run is reported as -1 rather than with a
        // number that might match an expected one.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    // Turns a relative name into a path inside the temporary folder, without creating anything.
    // Names are shared by the whole class, so a test that expects a file to be absent must choose
    // one that no other test writes.
    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // Every file in `folder`, hidden ones too, by name.
    static QMap<QString, QByteArray> folderContents(const QString &folder)
    {
        // A QMap keeps its keys sorted, so two snapshots compare independently of directory order
        // and keys() gives a fixed list. A folder that does not exist yields an empty map.
        QMap<QString, QByteArray> contents;
        for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
            QFile file(QDir(folder).filePath(name));
            // The marker keeps an unreadable file in the comparison, where it shows up as a
            // difference, instead of letting it pass for an empty one.
            contents[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
        }
        // Comparing whole maps checks names and bytes together, so a leftover file with a name of
        // its own is caught as well as a changed invoice.
        return contents;
    }

    // A copy of the program in `folder` with the files beside it; `renderer`
    // stands in for the PDF renderer when given.
    QString programCopy(const QString &folder, const QByteArray &renderer = QByteArray())
    {
        // An empty string is the sign of failure here and below, which callers check before they
        // start anything.
        if (!QDir().mkpath(folder))
            return QString();
        // The files come from beside m_program, so initTestCase must have run. QFile::copy does
        // not overwrite, which means a second call for the same folder returns an empty string:
        // each caller needs a fresh folder or has to reuse the copy it already made.
        for (const QString &name : {QStringLiteral("vornel-invoicing"), QStringLiteral("vornel-mdb-reader"),
                                    QStringLiteral("vornel-pdf-renderer"), QStringLiteral("xpn.onq"),
                                    QStringLiteral("invoice.htm")}) {
            const QString target = QDir(folder).filePath(name);
            if (name == QLatin1String("vornel-pdf-renderer") && !renderer.isEmpty()) {
                // The given text becomes the body of a shell script under the renderer's name.
                // With "exit 3" the program finds a renderer that starts and fails at once,
                // without drawing a page.
                writeFile(target, "#!/bin/sh\n" + renderer + "\n");
                QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            } else if (!QFile::copy(QDir(QFileInfo(m_program).path()).filePath(name), target)) {
                return QString();
            }
        }
        return QDir(folder).filePath(QStringLiteral("vornel-invoicing"));
    }

private slots:
    // Runs before the other tests and before their _data functions, so both may use m_program,
    // m_database and path(). A failed check here makes Qt Test leave out the tests that follow.
    void initTestCase()
    {
        // The folder and all it holds are removed when the test object is destroyed, which is why
        // the tests do not clean up their own output.
        QVERIFY(m_dir.isValid());
        // The executables are expected beside the test's own binary, where the build puts them.
        const QString bin = QCoreApplication::applicationDirPath();
        const QString programDir = path(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(programDir));
        for (const char *name : {"vornel-invoicing", "vornel-mdb-reader", "vornel-pdf-renderer"})
            QVERIFY(QFile::copy(QDir(bin).filePath(QLatin1String(name)),
                                QDir(programDir).filePath(QLatin1String(name))));
        m_program = QDir(programDir).filePath(QStringLiteral("vornel-invoicing"));
        // The seller's lines are name, phone and street in that order. The template asks for them
        // as address 1, address 2 and phone, so the invoice shows "Vornel Ltd / 1 Mill Lane /
        // 555-0100", with the second and third line changing places.
        writeFile(QDir(programDir).filePath(QStringLiteral("xpn.onq")),
                  "Vornel Ltd\r\n555-0100\r\n1 Mill Lane\r\n");
        writeFile(QDir(programDir).filePath(QStringLiteral("invoice.htm")), templateText);
        // The job file has to be written under the same path that the rows for invoice 7 name,
        // because that is where the program gets the customer's name and phone.
        writeFile(path(QStringLiteral("harbour.txt")),
                  jobFile(QStringLiteral("Harbour Cafe"), QStringLiteral("555-0199")));
        const QString harbour = path(QStringLiteral("harbour.txt"));
        // The columns used are row id, invoice, service, hours, price and job file. Invoice 7 has
        // two Design rows to be merged and one Travel row; 12 has "abc" as its price and fails
        // when reported; 3 names no real job file; row 6 has no invoice (\N); invoice 5 has a row
        // without hours. Later tests count on three listed invoices, of which 12 fails.
        m_database = writeFixtureDatabase(m_dir, QStringLiteral("jobs.mdb"),
                                          vornelTable(QStringLiteral("1\t7\tDesign\t2\t40\t%1\n"
                                                                     "2\t12\tAudit\t1\tabc\t\n"
                                                                     "3\t7\tDesign\t1.5\t45\t%1\n"
                                                                     "4\t3\tTravel\t1\t0.5\tSave New File\n"
                                                                     "5\t7\tTravel\t1\t0.5\t%1\n"
                                                                     "6\t\\N\tQuote\t1\t9\t\n"
                                                                     "7\t5\tIdle\t\t9\t\n")
                                                          .arg(harbour)));
    }

    // Checks which invoices count as listed: 7 appears once despite its three rows, the order is
    // by number (as text, 12 would come before 3), and neither the row without an invoice nor
    // invoice 5, whose row has no hours, shows up. Invoice 12 is listed although its price can't
    // be read.
    void listPrintsTheWindowsList()
    {
        const RunResult r = run({QStringLiteral("list"), m_database});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray("3\n7\n12\n"));
    }

    // Checks how rows of one service are merged. Design has 2 and 1.5 hours, together 3.5, billed
    // at the first row's price: 3.5 x 40 = 140.00. Pricing the rows one by one would give 2 x 40 +
    // 1.5 x 45 = 147.50. With Travel's 0.50 the total is 140.50 for 4.5 hours.
    void showPrintsGridAndLabels()
    {
        const RunResult r = run({QStringLiteral("show"), m_database, QStringLiteral("7")});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray("Design\t3.5\t$40\t$140.00\n"
                                   "Travel\t1\t$0.5\t$0.50\n"
                                   "Grand Total: $140.50\n"
                                   "Total Hours: 4.5\n"));
    }

    // Compares the saved file byte for byte, line ends included. The file one.htm stays in place
    // on purpose: exportAllSkipsAFailingInvoice later compares its own copy of invoice 7 with it,
    // so the name and the declared order of the two tests belong together.
    void exportWritesTheFilledTemplate()
    {
        const QString file = path(QStringLiteral("one.htm"));
        const RunResult r =
            run({QStringLiteral("export"), m_database, QStringLiteral("7"), QStringLiteral("-o"), file});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        // With a file as the target, standard output stays empty, so a script can tell the invoice
        // from messages.
        QCOMPARE(r.out, QByteArray());
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), invoiceSeven);
    }

    // A real full disk: a small tmpfs filled up but for `room` pages of 4 KiB.
    // A failed invoice is reported and counted, and leaves neither a partial
    // file nor a changed old one.
    void exportOntoFullDisk_data()
    {
        // The mount point is known only while the test runs, so arguments and messages carry @disk
        // and the test function puts the real path in.
        QTest::addColumn<QStringList>("arguments"); // @disk: the small file system
        QTest::addColumn<QByteArray>("old");        // an invoice there before, if any
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QStringList>("files"); // what @disk/out holds afterwards

        // With no page free the new invoice can't be stored, and the empty list says that not even
        // an empty or hidden file may be left.
        QTest::addRow("new file") << QStringList{QStringLiteral("7"), QStringLiteral("-o"),
                                                 QStringLiteral("@disk/out/invoice-7.htm")}
                                  << QByteArray() << 0 << 1
                                  << QStringLiteral("Error 61: Disk full: '@disk/out/invoice-7.htm'\n")
                                  << QStringList{};
        // The old file must outlive a failed replacement, so the new bytes may not go straight
        // into it. The test function compares its contents as well as its name.
        QTest::addRow("--force over an existing invoice")
            << QStringList{QStringLiteral("7"), QStringLiteral("-o"),
                           QStringLiteral("@disk/out/invoice-7.htm"), QStringLiteral("--force")}
            << QByteArray("old invoice\r\n") << 0 << 1
            << QStringLiteral("Error 61: Disk full: '@disk/out/invoice-7.htm'\n")
            << QStringList{QStringLiteral("invoice-7.htm")};
        // Room for the first invoice only; 12 fails on its own.
        QTest::addRow("--all onto a nearly full disk")
            << QStringList{QStringLiteral("--all"), QStringLiteral("-d"), QStringLiteral("@disk/out")}
            << QByteArray() << 1 << 1
            << QStringLiteral("Error 61: Disk full: '@disk/out/invoice-7.htm' (invoice 7)\n"
                              "Error 13: Type mismatch (invoice 12)\n"
                              "1 of 3 invoices exported to @disk/out, 2 failed\n")
            << QStringList{QStringLiteral("invoice-3.htm")};
    }

    // Order matters in the set-up: the folder and the old invoice go onto the disk first, and then
    // the disk is filled, because afterwards there may be no space left for either.
    void exportOntoFullDisk()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, old);
        QFETCH(int, room);
        QFETCH(int, exitCode);
        QFETCH(QString, err);
        QFETCH(QStringList, files);

        // The file system belongs to this object and is used until the end of the function. Each
        // data row gets a new one, so no row sees the filling or the files of the row before.
        SmallFileSystem disk(64);
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.why()));
        const QString out = disk.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));
        if (!old.isEmpty())
            writeFile(QDir(out).filePath(QStringLiteral("invoice-7.htm")), old);
        QVERIFY(disk.fillLeaving(room));
        // Taken back from the folder's path so that the text put in for @disk is the one the
        // program is given and repeats in its messages.
        const QString diskPath = QFileInfo(out).path();
        arguments.replaceInStrings(QStringLiteral("@disk"), diskPath);

        const RunResult r = run(QStringList{QStringLiteral("export"), m_database} + arguments);
        QCOMPARE(r.exitCode, exitCode);
        // The complete text is compared, so an additional message fails the test too. For --all
        // this also pins the order: invoice 3 takes the one free page, 7 meets the full disk, and
        // 12 fails over its price.
        QCOMPARE(QString::fromUtf8(r.err), QString(err).replace(QStringLiteral("@disk"), diskPath));
        // Hidden files are listed too, since a temporary file left by an interrupted save might
        // well have a name that starts with a dot. entryList sorts by name, so the expected lists
        // can be fixed.
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), files);
        if (!old.isEmpty()) {
            QFile kept(QDir(out).filePath(QStringLiteral("invoice-7.htm")));
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), old);
        }
        // An invoice reported as exported must have content; a name alone could come from a file
        // that was created but could not be filled.
        for (const QString &name : files)
            QVERIFY(QFileInfo(QDir(out).filePath(name)).size() > 0);
    }

    // Only a regular file is ever replaced: a device or a FIFO is written in
    // place, with or without --force, and "-" is standard output. The HTML
    // and the PDF export share the one save, so each case runs for both.
    void exportToSpecialTargets_data()
    {
        // The targets "fifo", "lonely fifo" and "null device" are not paths but names for things
        // the test function creates for the row. The @ in the expected message stands for the path
        // it then gets.
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("err");
        QTest::addColumn<QString>("receiver"); // who gets the invoice: out, reader or nobody

        for (const bool pdf : {false, true}) {
            const char *format = pdf ? "PDF" : "HTML";
            QTest::addRow("%s, device, --force", format)
                << "/dev/null" << true << pdf << 0 << QByteArray() << "nobody";
            QTest::addRow("%s, our own device node", format)
                << "null device" << false << pdf << 0 << QByteArray() << "nobody";
            QTest::addRow("%s, -", format) << "-" << false << pdf << 0 << QByteArray() << "out";
            QTest::addRow("%s, /dev/stdout into a pipe", format)
                << "/dev/stdout" << false << pdf << 0 << QByteArray() << "out";
            QTest::addRow("%s, FIFO with a reader", format)
                << "fifo" << false << pdf << 0 << QByteArray() << "reader";
            QTest::addRow("%s, FIFO with a reader, --force", format)
                << "fifo" << true << pdf << 0 << QByteArray() << "reader";
            // Opening a FIFO for writing normally blocks until someone reads it. Expecting exit
            // code 1 and a message means the program must give up by itself; if it hung,
            // runProgram would return -1 after its time limit.
            QTest::addRow("%s, FIFO nobody reads, --force", format)
                << "lonely fifo" << true << pdf << 1 << QByteArray("Error 75: Path/File access error: '@'\n")
                << "nobody";
        }
    }

    void exportToSpecialTargets()
    {
        QFETCH(QString, target);
        QFETCH(bool, force);
        QFETCH(bool, pdf);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, err);
        QFETCH(QString, receiver);

        QTemporaryDir specialDir; // for the FIFO or the device node
        std::unique_ptr<FifoReader> reader;
        if (target.contains(QLatin1String("fifo"))) {
            // Must be worked out before target is overwritten with the real path, since the name
            // alone tells the two kinds of FIFO apart.
            const bool withReader = target == QLatin1String("fifo");
            target = specialDir.filePath(QStringLiteral("invoice"));
            QVERIFY(makeFifo(target));
            if (withReader) {
                // The reader has to be open before the program starts, otherwise the row would be
                // the same case as the FIFO nobody reads. It is kept in the outer pointer so that
                // it stays open until its data is fetched after the run.
                reader = std::make_unique<FifoReader>(target);
                QVERIFY(reader->isOpen());
            }
        }
        if (target == QLatin1String("null device")) {
            target = specialDir.filePath(QStringLiteral("null"));
            // Making a device node needs rights that an ordinary user lacks, so the row is skipped
            // rather than failed.
            if (!makeNullDevice(target))
                QSKIP("no device node can be made here (needs root and CAP_MKNOD)");
        }
        // Taken before the run to compare with afterwards. Saving by writing a new file and
        // renaming it over the target would turn a FIFO or device into a regular file, and this is
        // where that would show.
        const mode_t typeBefore = fileType(target);
        QStringList arguments{QStringLiteral("export"), m_database, QStringLiteral("7"), QStringLiteral("-o"),
                              target};
        if (force)
            arguments << QStringLiteral("--force");
        if (pdf)
            arguments << QStringLiteral("--pdf");
        const RunResult r = run(arguments);
        QCOMPARE(r.exitCode, exitCode);
        // The message names the target as it was given, so the path goes in for the @. For the
        // rows without an error the expected text is empty and the replacement changes nothing.
        QCOMPARE(r.err, QByteArray(err).replace("@", target.toUtf8()));
        QCOMPARE(fileType(target), typeBefore);
        // Picks the place where this row's invoice should have arrived. The reader is used only
        // where the table says "reader", and those are the rows that created one.
        const QByteArray got = receiver == QLatin1String("out")      ? r.out
                               : receiver == QLatin1String("reader") ? reader->readAvailable()
                                                                     : QByteArray();
        // An invoice meant for a file or a FIFO must not appear on standard output as well.
        if (receiver != QLatin1String("out"))
            QCOMPARE(r.out, QByteArray());
        if (receiver == QLatin1String("nobody")) {
            QCOMPARE(got, QByteArray());
        } else if (!pdf) {
            QCOMPARE(got, invoiceSeven);
        } else {
            // PDF bytes are not compared with a fixed copy. The header and the end mark show that
            // the stream arrived from start to finish without other text around it, and the
            // extracted text shows that it is the right invoice.
            QVERIFY2(got.startsWith("%PDF-") && got.trimmed().endsWith("%%EOF"), got.left(40).constData());
            // The PdfBytesFile object lives until the end of the whole statement, so its path is
            // still good while pdfText reads it.
            const QString text = pdfText(PdfBytesFile(got).path());
            QVERIFY2(text.contains(QLatin1String("Invoice 7")), qPrintable(text));
        }
    }

    // The seller file and the template beside the program fail at once when
    // they are FIFOs, and nothing is written.
    void specialFilesBesideTheProgram_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addRow("seller file") << QStringLiteral("xpn.onq");
        QTest::addRow("template") << QStringLiteral("invoice.htm");
    }

    // A FIFO that nobody writes to would block a plain read for good, so the program has to notice
    // the file type before it reads. The test swaps a file in the shared program folder, which the
    // other tests also use.
    void specialFilesBesideTheProgram()
    {
        QFETCH(QString, name);
        const QString besideProgram = QDir(QFileInfo(m_program).path()).filePath(name);
        const QString kept = path(QStringLiteral("kept-") + name);
        QVERIFY(QFile::rename(besideProgram, kept));
        QVERIFY(makeFifo(besideProgram));
        const QString file = path(QStringLiteral("never.htm"));
        const RunResult r =
            run({QStringLiteral("export"), m_database, QStringLiteral("7"), QStringLiteral("-o"), file});
        // The original is put back before the results are checked, because a failed check leaves
        // the function at once and the tests after this one would then find a missing seller file
        // or template.
        QFile::remove(besideProgram);
        QVERIFY(QFile::rename(kept, besideProgram));
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, "Error 75: Path/File access error: '" + besideProgram.toUtf8() + "'\n");
        // Both files are needed before there is anything to save, so a failure to read one must
        // not leave an output file.
        QVERIFY(!QFileInfo::exists(file));
    }

    // Runs the same command twice, first without and then with --force, so the option is the one
    // difference between refusal and replacement.
    void exportRefusesToOverwriteWithoutForce()
    {
        const QString file = path(QStringLiteral("existing.htm"));
        writeFile(file, "keep me");
        const QStringList args{QStringLiteral("export"), m_database, QStringLiteral("7"),
                               QStringLiteral("-o"), file};
        RunResult r = run(args);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith("Error 58: "), r.err.constData());
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("keep me"));
        // The same QFile is opened again below, and open() fails on a file that is still open.
        kept.close();

        r = run(args + QStringList{QStringLiteral("--force")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll().startsWith("<h1>Invoice 7</h1>\r\n"));
    }

    // One failing invoice must not stop the others: 3 and 7 are written, 12 is reported and gets
    // no file, and the exit code is 1 although two exports worked. The two-level folder all/out
    // does not exist beforehand, so the program has to create the missing parent as well.
    void exportAllSkipsAFailingInvoice()
    {
        const QString dir = path(QStringLiteral("all/out"));
        const RunResult r =
            run({QStringLiteral("export"), m_database, QStringLiteral("--all"), QStringLiteral("-d"), dir});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, QStringLiteral("Error 13: Type mismatch (invoice 12)\n"
                                       "2 of 3 invoices exported to %1, 1 failed\n")
                            .arg(dir)
                            .toUtf8());
        QCOMPARE(r.out, QByteArray());
        QVERIFY(QFile::exists(QDir(dir).filePath(QStringLiteral("invoice-3.htm"))));
        QVERIFY(QFile::exists(QDir(dir).filePath(QStringLiteral("invoice-7.htm"))));
        QVERIFY(!QFile::exists(QDir(dir).filePath(QStringLiteral("invoice-12.htm"))));

        // This is the file that exportWritesTheFilledTemplate left, so the test can't pass when it
        // is run alone. Equal bytes show that --all and the export of a single invoice give the
        // same result.
        QFile one(path(QStringLiteral("one.htm")));
        QFile fromAll(QDir(dir).filePath(QStringLiteral("invoice-7.htm")));
        QVERIFY(one.open(QIODevice::ReadOnly) && fromAll.open(QIODevice::ReadOnly));
        QCOMPARE(fromAll.readAll(), one.readAll());
    }

    // A second --all into the same folder keeps every invoice already there,
    // unless --force is given; then the folder is as the first run left it.
    void exportAllTwiceIntoOneFolder()
    {
        const QString dir = path(QStringLiteral("twice"));
        const QStringList args{QStringLiteral("export"), m_database, QStringLiteral("--all"),
                               QStringLiteral("-d"), dir};
        RunResult r = run(args);
        QCOMPARE(r.exitCode, 1); // invoice 12 fails every time
        // Kept as the reference for the forced run at the end. It can be compared byte for byte
        // because the template holds nothing that changes from run to run.
        const QMap<QString, QByteArray> first = folderContents(dir);
        QCOMPARE(first.keys(),
                 (QStringList{QStringLiteral("invoice-3.htm"), QStringLiteral("invoice-7.htm")}));
        // Changed by hand since, so that a file written again shows.
        QMap<QString, QByteArray> edited;
        // Without the edit, a file wrongly written again would hold the same bytes as before and
        // go unnoticed. Each name gets its own text, so files mixed up with each other would show
        // too.
        for (const QString &name : first.keys()) {
            edited[name] = "edited " + name.toUtf8();
            writeFile(QDir(dir).filePath(name), edited[name]);
        }

        r = run(args);
        QCOMPARE(r.exitCode, 1);
        // Each existing file counts as a failure of its own invoice and the run goes on to the
        // next. With 3 and 7 refused and 12 failing anyway, the summary is 0 of 3.
        QCOMPARE(
            QString::fromUtf8(r.err),
            QStringLiteral("Error 58: File already exists: '%1/invoice-3.htm' (use --force to replace it)"
                           " (invoice 3)\n"
                           "Error 58: File already exists: '%1/invoice-7.htm' (use --force to replace it)"
                           " (invoice 7)\n"
                           "Error 13: Type mismatch (invoice 12)\n"
                           "0 of 3 invoices exported to %1, 3 failed\n")
                .arg(dir));
        QCOMPARE(folderContents(dir), edited);

        r = run(args + QStringList{QStringLiteral("--force")});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(QString::fromUtf8(r.err), QStringLiteral("Error 13: Type mismatch (invoice 12)\n"
                                                          "2 of 3 invoices exported to %1, 1 failed\n")
                                               .arg(dir));
        // The edits are gone and no additional file has appeared, so the forced run replaced both
        // invoices completely.
        QCOMPARE(folderContents(dir), first);
    }

    // The output folder may be created only after the database has been read. Otherwise a mistyped
    // database name would leave an empty folder behind.
    void exportAllLeavesNoFolderForABadDatabase()
    {
        const QString dir = path(QStringLiteral("never-made"));
        const RunResult r = run({QStringLiteral("export"), path(QStringLiteral("missing.mdb")),
                                 QStringLiteral("--all"), QStringLiteral("-d"), dir});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith("Error 3024: "), r.err.constData());
        QVERIFY(!QFileInfo::exists(dir));
    }

    // Writes to /dev/full fail with "no space left on device", so this checks that the program
    // notices lost output instead of ending with 0. It needs its own QProcess, because runProgram
    // collects standard output through a pipe.
    void outputThatCannotBeWrittenFails()
    {
        if (!QFileInfo::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(m_program, {QStringLiteral("show"), m_database, QStringLiteral("7")});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains("could not write the output"));
    }

    // The table tells two kinds of failure apart: exit code 1 for a command that was understood
    // but could not be carried out, and 2 for a mistake in the command line. In rows with code 2
    // the text must be the complete first line with its line end, because the test function
    // appends the hint line and compares the whole output. Rows with code 1 may give just the
    // beginning.
    void failuresAndUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("errStart");
        const QString missing = path(QStringLiteral("missing.mdb"));
        QTest::addRow("missing database")
            << QStringList{QStringLiteral("list"), missing} << 1
            << QStringLiteral("Error 3024: Could not find file '%1'.").arg(missing).toUtf8();
        QTest::addRow("invoice not a number")
            << QStringList{QStringLiteral("show"), QStringLiteral("@db"), QStringLiteral("seven")} << 1
            << QByteArray("Error 13: Type mismatch: \"seven\" is no invoice number\n");
        // The invoice is part of the message because the cause, an unreadable price, says nothing
        // about where it was found.
        QTest::addRow("report that fails names its invoice and database")
            << QStringList{QStringLiteral("show"), QStringLiteral("@db"), QStringLiteral("12")} << 1
            << QByteArray("Error 13: Type mismatch (invoice 12 in '@db')\n");
        QTest::addRow("--numbers that is no convention")
            << QStringList{QStringLiteral("show"), QStringLiteral("@db"), QStringLiteral("7"),
                           QStringLiteral("--numbers"), QStringLiteral("dot")}
            << 2 << QByteArray("vornel-invoicing: --numbers takes locale, point or comma, not 'dot'\n");
        QTest::addRow("unknown command") << QStringList{QStringLiteral("print")} << 2
                                         << QByteArray("vornel-invoicing: unknown command 'print'\n");
        // A single argument can be a database to open or a command. Here no file is called lst, so
        // it is reported as a mistyped command, while the row with just the database below goes on
        // to the window.
        QTest::addRow("mistyped command, no file of that name")
            << QStringList{QStringLiteral("lst")} << 2
            << QByteArray("vornel-invoicing: unknown command 'lst'\n");
        QTest::addRow("a database and more") << QStringList{QStringLiteral("@db"), QStringLiteral("7")} << 2
                                             << QByteArray("vornel-invoicing: unknown command '@db'\n");
        // Naming a database starts the window, which needs a display.
        QTest::addRow("a database alone opens the window")
            << QStringList{QStringLiteral("@db")} << 1 << QByteArray("vornel-invoicing: no display found");
        // Unknown options are tried both alone and after a command, since they must be refused in
        // either place with the same words.
        for (const char *option : {"--hepl", "--verison", "-x"}) {
            QTest::addRow("%s", option) << QStringList{QLatin1String(option)} << 2
                                        << "vornel-invoicing: unknown option '" + QByteArray(option) + "'\n";
            QTest::addRow("list %s", option)
                << QStringList{QStringLiteral("list"), QStringLiteral("@db"), QLatin1String(option)} << 2
                << "vornel-invoicing: unknown option '" + QByteArray(option) + "'\n";
        }
        // The option -style and its value belong to Qt, so they must be passed over and the
        // complaint must name the argument that is really wrong.
        QTest::addRow("Qt's option before a mistake")
            << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("--hepl")} << 2
            << QByteArray("vornel-invoicing: unknown option '--hepl'\n");
        // An option of one command is unknown to another: --pdf is valid for export, but show
        // refuses it.
        QTest::addRow("show with an export option")
            << QStringList{QStringLiteral("show"), QStringLiteral("@db"), QStringLiteral("7"),
                           QStringLiteral("--pdf")}
            << 2 << QByteArray("vornel-invoicing: unknown option '--pdf'\n");
        QTest::addRow("--pdf onto .htm")
            << QStringList{QStringLiteral("export"), QStringLiteral("@db"),   QStringLiteral("7"),
                           QStringLiteral("-o"),     QStringLiteral("x.htm"), QStringLiteral("--pdf")}
            << 2 << QByteArray("vornel-invoicing: --pdf contradicts the file name 'x.htm'\n");
        // The upper-case extension checks that the comparison of name and format ignores letter
        // case.
        QTest::addRow("--html onto .PDF")
            << QStringList{QStringLiteral("export"), QStringLiteral("@db"),   QStringLiteral("7"),
                           QStringLiteral("-o"),     QStringLiteral("x.PDF"), QStringLiteral("--html")}
            << 2 << QByteArray("vornel-invoicing: --html contradicts the file name 'x.PDF'\n");
        QTest::addRow("--pdf and --html")
            << QStringList{QStringLiteral("export"), QStringLiteral("@db"), QStringLiteral("7"),
                           QStringLiteral("-o"),     QStringLiteral("-"),   QStringLiteral("--pdf"),
                           QStringLiteral("--html")}
            << 2 << QByteArray("vornel-invoicing: --pdf and --html exclude each other\n");
        const QString noFolder = path(QStringLiteral("no-such-folder"));
        QTest::addRow("show --jobs, no such folder")
            << QStringList{QStringLiteral("show"), QStringLiteral("@db"), QStringLiteral("7"),
                           QStringLiteral("--jobs"), noFolder}
            << 2 << QStringLiteral("vornel-invoicing: --jobs: no folder '%1'\n").arg(noFolder).toUtf8();
        // The database serves here as a path that exists but is no folder. It can be used directly
        // instead of as @db because initTestCase has already run when this table is filled.
        QTest::addRow("export --all --jobs, a file")
            << QStringList{QStringLiteral("export"),
                           QStringLiteral("@db"),
                           QStringLiteral("--all"),
                           QStringLiteral("-d"),
                           path(QStringLiteral("never")),
                           QStringLiteral("--jobs"),
                           m_database}
            << 2 << QStringLiteral("vornel-invoicing: --jobs: no folder '%1'\n").arg(m_database).toUtf8();
        // The path follows the error's number and description.
        const QString missingFolderFile = path(QStringLiteral("no-such-folder/x.htm"));
        QTest::addRow("-o in a missing folder")
            << QStringList{QStringLiteral("export"), QStringLiteral("@db"), QStringLiteral("7"),
                           QStringLiteral("-o"), missingFolderFile}
            << 1 << QStringLiteral("Error 76: Path not found: '%1'\n").arg(missingFolderFile).toUtf8();
        // The file itself is created by the test function under the same name, so the two must
        // stay in step. The row has --force, which allows replacing a file but does not override
        // its write protection.
        const QString readOnly = path(QStringLiteral("read-only.htm"));
        QTest::addRow("-o onto a read-only file")
            << QStringList{QStringLiteral("export"),
                           QStringLiteral("@db"),
                           QStringLiteral("7"),
                           QStringLiteral("-o"),
                           readOnly,
                           QStringLiteral("--force")}
            << 1 << QStringLiteral("Error 70: Permission denied: '%1'\n").arg(readOnly).toUtf8();
        QTest::addRow("export without -o")
            << QStringList{QStringLiteral("export"), QStringLiteral("@db"), QStringLiteral("7")} << 2
            << QByteArray(
                   "vornel-invoicing: export takes DATABASE INVOICE -o FILE, or DATABASE --all -d DIR\n");
        QTest::addRow("export onto a folder")
            << QStringList{QStringLiteral("export"), QStringLiteral("@db"), QStringLiteral("7"),
                           QStringLiteral("-o"),     m_dir.path(),          QStringLiteral("--force")}
            << 1 << QStringLiteral("Error 75: Path/File access error: '%1'\n").arg(m_dir.path()).toUtf8();
        QTest::addRow("show missing invoice")
            << QStringList{QStringLiteral("show"), QStringLiteral("@db")} << 2
            << QByteArray("vornel-invoicing: show takes DATABASE and INVOICE\n");
        QTest::addRow("show an invoice without billable rows")
            << QStringList{QStringLiteral("show"), QStringLiteral("@db"), QStringLiteral("9999")} << 1
            << QByteArray("Error 3021: Invoice 9999 has no billable rows in '");
        // The value has the right form, but February has no 30th day, so checking the pattern
        // alone would not be enough.
        QTest::addRow("--date that is no day")
            << QStringList{QStringLiteral("export"),    QStringLiteral("@db"), QStringLiteral("7"),
                           QStringLiteral("-o"),        QStringLiteral("-"),   QStringLiteral("--date"),
                           QStringLiteral("2026-02-30")}
            << 2 << QByteArray("vornel-invoicing: --date takes a day as YYYY-MM-DD, not '2026-02-30'\n");
        QTest::addRow("--jobs without its folder")
            << QStringList{QStringLiteral("show"), QStringLiteral("@db"), QStringLiteral("7"),
                           QStringLiteral("--jobs")}
            << 2 << QByteArray("vornel-invoicing: Missing value after '--jobs'.\n");
    }

    // The placeholder @db is replaced in the arguments and in the expected text, because several
    // messages repeat the database path.
    void failuresAndUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, errStart);
        arguments.replaceInStrings(QStringLiteral("@db"), m_database);
        errStart.replace("@db", m_database.toUtf8());
        const QString readOnly = path(QStringLiteral("read-only.htm"));
        // Written once and then left alone: after the first row the file is write-protected, and
        // for an ordinary user a second attempt to write it would fail the test. The permissions
        // are set again for each row, which does no harm.
        if (!QFileInfo::exists(readOnly))
            writeFile(readOnly, "kept");
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const RunResult r = run(arguments);
        QCOMPARE(r.exitCode, exitCode);
        // In none of these rows may anything reach standard output, so a failed command in a
        // pipeline passes on nothing.
        QCOMPARE(r.out, QByteArray());
        QVERIFY2(r.err.startsWith(errStart), r.err.constData());
        // A usage error says what is wrong in one line and where to read more, not the whole help.
        if (exitCode == 2)
            QCOMPARE(r.err, errStart + "Try 'vornel-invoicing --help' for more information.\n");
    }

    // Nothing is written for an invoice the database does not bill, nor over
    // the program's own template or seller file, --force or not.
    void exportRefusals_data()
    {
        // The two kinds of refusal are an invoice with nothing to bill and a target that belongs
        // to the program. Invoice 9999 has no rows at all, while 5 has one without hours, and both
        // must give the same error.
        QTest::addColumn<QString>("invoice");
        QTest::addColumn<QString>("target"); // empty: a new file
        QTest::addColumn<QByteArray>("errStart");
        QTest::addRow("invoice without billable rows")
            << "9999" << QString() << QByteArray("Error 3021: Invoice 9999 has no billable rows in '");
        QTest::addRow("invoice with rows that bill nothing")
            << "5" << QString() << QByteArray("Error 3021: Invoice 5 has no billable rows in '");
        QTest::addRow("over the template") << "7"
                                           << "invoice.htm" << QByteArray("Error 75: '");
        QTest::addRow("over the seller file") << "7"
                                              << "xpn.onq" << QByteArray("Error 75: '");
    }

    // All rows run with --force, so the refusal can't be the ordinary one about an existing file.
    void exportRefusals()
    {
        QFETCH(QString, invoice);
        QFETCH(QString, target);
        QFETCH(QByteArray, errStart);
        const QString programDir = QFileInfo(m_program).path();
        const QString file =
            target.isEmpty() ? path(QStringLiteral("refused.htm")) : QDir(programDir).filePath(target);
        QFile before(file);
        // Remembers the file as it was. For the rows with a new file nothing can be opened and the
        // value stays empty; those rows check that no file appears.
        const QByteArray bytes = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();
        before.close();
        const RunResult r = run({QStringLiteral("export"), m_database, invoice, QStringLiteral("-o"), file,
                                 QStringLiteral("--force")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith(errStart), r.err.constData());
        if (target.isEmpty()) {
            QVERIFY(!QFile::exists(file));
        } else {
            QFile after(file);
            QVERIFY(after.open(QIODevice::ReadOnly));
            // Also protects the later tests, which use the same template and seller file.
            QCOMPARE(after.readAll(), bytes);
        }
    }

    // The invoice is dated the day of the export, or the day --date names.
    void exportDate()
    {
        // Works on its own copy of the program, because the template is replaced below and the
        // shared one must keep its text for the other tests.
        const QString program = programCopy(path(QStringLiteral("dated")));
        QVERIFY(!program.isEmpty());
        writeFile(QDir(path(QStringLiteral("dated"))).filePath(QStringLiteral("invoice.htm")),
                  "Invoice (Number) of (InvoiceDate)\n");
        RunResult r = runProgram(program, {QStringLiteral("export"), m_database, QStringLiteral("7"),
                                           QStringLiteral("-o"), QStringLiteral("-"),
                                           QStringLiteral("--date"), QStringLiteral("2026-01-31")});
        QCOMPARE(r.err, QByteArray());
        // The date follows the US form without leading zeros, so 2026-01-31 prints as 1/31/2026.
        // The second line end is the additional one the program puts after the template's text.
        QCOMPARE(r.out, QByteArray("Invoice 7 of 1/31/2026\r\n\r\n"));
        r = runProgram(program, {QStringLiteral("export"), m_database, QStringLiteral("7"),
                                 QStringLiteral("-o"), QStringLiteral("-")});
        // The locale is named outright, so the expected date does not depend on the language of
        // the machine that runs the test.
        const QByteArray today = QLocale(QLocale::English, QLocale::UnitedStates)
                                     .toString(QDate::currentDate(), QStringLiteral("M/d/yyyy"))
                                     .toUtf8();
        QCOMPARE(r.out, "Invoice 7 of " + today + "\r\n\r\n");
    }

    // A database copied from a Windows machine with its Jobs folder beside it:
    // its paths name files on drives and shares that are not here.
    QString windowsDatabase()
    {
        const QString folder = path(QStringLiteral("from-windows"));
        // The folder and database are built by the first caller and used again by the others. The
        // database is written last, so its presence shows that the job files are there too; a
        // build that failed earlier is not mistaken for a finished one.
        if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral("jobs.mdb"))))
            return QDir(folder).filePath(QStringLiteral("jobs.mdb"));
        // Maps each job file to the customer name inside it, so the name on the invoice tells
        // which file was used. The file "Jobs\exact.job" in elsewhere has a backslash in its name,
        // which is an ordinary character on Linux, and competes with Jobs/exact.job beside the
        // database. The two moreau.job files differ by folder alone.
        const QHash<QString, QString> jobFiles{
            {QStringLiteral("from-windows/Jobs/harper.job"), QStringLiteral("Harper")},
            {QStringLiteral("from-windows/Jobs/castillo.job"), QStringLiteral("Castillo")},
            {QStringLiteral("from-windows/Jobs/okafor.job"), QStringLiteral("Okafor")},
            {QStringLiteral("from-windows/Jobs/exact.job"), QStringLiteral("Mapped")},
            {QStringLiteral("elsewhere/Jobs\\exact.job"), QStringLiteral("Literal")},
            {QStringLiteral("jobsA/lindqvist.job"), QStringLiteral("Lindqvist")},
            {QStringLiteral("jobsA/moreau.job"), QStringLiteral("Moreau A")},
            {QStringLiteral("jobsB/moreau.job"), QStringLiteral("Moreau B")},
        };
        for (auto job = jobFiles.cbegin(); job != jobFiles.cend(); ++job) {
            // The parent folder is cut at the last forward slash, so "elsewhere/Jobs\exact.job"
            // needs just the folder elsewhere and keeps the rest as its name.
            if (!QDir().mkpath(QFileInfo(path(job.key())).path()))
                return QString();
            writeFile(path(job.key()), jobFile(job.value(), QStringLiteral("555-0123")));
        }
        const QString database = QDir(folder).filePath(QStringLiteral("jobs.mdb"));
        // Backslashes are escaped twice, once for C++ and once for the table description, so four
        // of them here are one in the database: the first row holds C:\Vornel\Jobs\harper.job.
        // Invoices 21 to 29 each try another form of path, among them a network share in capitals,
        // a relative path and one with forward slashes.
        jetwriter::writeDatabase(
            jetwriter::parseDescription(
                vornelTable(
                    QStringLiteral("1\t21\tWork\t1\t10\tC:\\\\Vornel\\\\Jobs\\\\harper.job\n"
                                   "2\t22\tWork\t1\t10\t\\\\\\\\OFFICE-PC\\\\Vornel\\\\Jobs\\\\CASTILLO.JOB\n"
                                   "3\t23\tWork\t1\t10\tJobs\\\\okafor.job\n"
                                   "4\t24\tWork\t1\t10\tC:/Vornel/Jobs/OKAFOR.JOB\n"
                                   "5\t25\tWork\t1\t10\tD:\\\\Elsewhere\\\\lindqvist.job\n"
                                   "6\t26\tWork\t1\t10\tD:\\\\moreau.job\n"
                                   "7\t27\tWork\t1\t10\tC:\\\\Vornel\\\\Jobs\\\\nowhere.job\n"
                                   "8\t28\tWork\t1\t10\tJobs\\\\exact.job\n"
                                   "9\t29\tWork\t1\t10\tE:\\\\Vornel\\\\Jobs\\\\wsl.job\n"))
                    .toStdString()),
            database.toStdString());
        return database;
    }

    // Customer and windowsPath exclude each other: a row has either the name that should be found
    // or the path that should be reported as missing. The folder names are relative to the
    // temporary folder and are completed by the test function.
    void jobFilesNamedByWindowsPaths_data()
    {
        QTest::addColumn<QString>("invoice");
        QTest::addColumn<QStringList>("jobFolders");
        QTest::addColumn<QString>("customer");    // empty: an empty Sold To block
        QTest::addColumn<QString>("windowsPath"); // where no customer is found: the path, and its drive

        QTest::addRow("drive path, database folder")
            << QStringLiteral("21") << QStringList() << QStringLiteral("Harper") << QString();
        QTest::addRow("share, letter case")
            << QStringLiteral("22") << QStringList() << QStringLiteral("Castillo") << QString();
        QTest::addRow("relative") << QStringLiteral("23") << QStringList() << QStringLiteral("Okafor")
                                  << QString();
        QTest::addRow("forward slashes")
            << QStringLiteral("24") << QStringList() << QStringLiteral("Okafor") << QString();
        QTest::addRow("not without --jobs") << QStringLiteral("25") << QStringList() << QString()
                                            << QStringLiteral("D:\\Elsewhere\\lindqvist.job");
        QTest::addRow("--jobs once") << QStringLiteral("25") << QStringList{QStringLiteral("jobsA")}
                                     << QStringLiteral("Lindqvist") << QString();
        // Both folders hold a moreau.job, and this row and the next swap their order, so the
        // result must change from Moreau A to Moreau B. That rules out a fixed order such as by
        // name.
        QTest::addRow("--jobs twice, first wins")
            << QStringLiteral("26") << QStringList{QStringLiteral("jobsA"), QStringLiteral("jobsB")}
            << QStringLiteral("Moreau A") << QString();
        QTest::addRow("--jobs twice, other order")
            << QStringLiteral("26") << QStringList{QStringLiteral("jobsB"), QStringLiteral("jobsA")}
            << QStringLiteral("Moreau B") << QString();
        QTest::addRow("nothing found") << QStringLiteral("27") << QStringList{QStringLiteral("jobsA")}
                                       << QString() << QStringLiteral("C:\\Vornel\\Jobs\\nowhere.job");
        // Invoice 28 names Jobs\exact.job. The run starts in elsewhere, where a file has exactly
        // that name, and it must win over the translated Jobs/exact.job beside the database, whose
        // customer is Mapped.
        QTest::addRow("the path as it stands wins")
            << QStringLiteral("28") << QStringList() << QStringLiteral("Literal") << QString();
    }

    void jobFilesNamedByWindowsPaths()
    {
        QFETCH(QString, invoice);
        QFETCH(QStringList, jobFolders);
        QFETCH(QString, customer);
        QFETCH(QString, windowsPath);
        // The drive letter is the first character of the path, such as D for
        // D:\Elsewhere\lindqvist.job. It stays empty in rows that expect a customer and is not
        // used there.
        const QString windowsDrive = windowsPath.left(1);
        const QString database = windowsDatabase();
        QVERIFY(!database.isEmpty());
        QStringList arguments{QStringLiteral("export"), database, invoice, QStringLiteral("-o"),
                              QStringLiteral("-")};
        for (const QString &folder : std::as_const(jobFolders))
            arguments << QStringLiteral("--jobs") << path(folder);
        // Started elsewhere: the relative path is not found from the current folder by chance,
        // and this folder holds a file whose name is the whole relative path.
        const RunResult r = runProgram(m_program, arguments, path(QStringLiteral("elsewhere")));
        // A job file found nowhere is named on standard error, with where it was looked for.
        QByteArray note;
        if (customer.isEmpty()) {
            // The places are listed in the order the message gives them: the Wine drive, the WSL
            // drive, the --jobs folders as given, then the folder of the database. For invoice 25
            // without --jobs these are wine/dosdevices/d: in the temporary folder, /mnt/d and
            // from-windows. The Wine part depends on the WINEPREFIX that runProgram sets.
            QStringList places{path(QStringLiteral("wine/dosdevices/") + windowsDrive.toLower() + u':'),
                               QStringLiteral("/mnt/") + windowsDrive.toLower()};
            for (const QString &folder : std::as_const(jobFolders))
                places << path(folder);
            places << QFileInfo(database).absolutePath();
            note =
                QStringLiteral("vornel-invoicing: invoice %1: job file '%2' not found (looked for in %3)\n")
                    .arg(invoice, windowsPath, places.join(QStringLiteral(", ")))
                    .toUtf8();
        }
        // Where a customer is found the note is empty, so this also checks that a successful
        // search says nothing.
        QCOMPARE(r.err, note);
        // A job file that can't be found is no failure: the invoice is still written, with an
        // empty customer block and the note on standard error.
        QCOMPARE(r.exitCode, 0);
        // Without a customer the separators remain, and the comma comes from the address line that
        // otherwise reads "Town,  ".
        const QByteArray soldTo = customer.isEmpty() ? QByteArray("<p> / ,  / </p>")
                                                     : "<p>" + customer.toUtf8() + " / Town,  / 555-0123</p>";
        QVERIFY2(r.out.contains(soldTo), r.out.constData());
    }

    // Every invoice of the Windows database, in one run, finds its job file.
    void exportAllFindsWindowsPaths()
    {
        // Uses the same database as the row-by-row test, but in a single run, so a file found for
        // one invoice must not be taken for another.
        const QString database = windowsDatabase();
        QVERIFY(!database.isEmpty());
        const QString out = path(QStringLiteral("windows-all"));
        const RunResult r =
            runProgram(m_program,
                       {QStringLiteral("export"), database, QStringLiteral("--all"), QStringLiteral("-d"),
                        out, QStringLiteral("--jobs"), path(QStringLiteral("jobsA"))},
                       path(QStringLiteral("elsewhere")));
        QCOMPARE(r.exitCode, 0);
        // Invoices 27 and 29 are left out because their job files lie neither beside the database
        // nor in jobsA. They don't spoil the exit code, since a missing job file leads to a note
        // and not to a failure.
        const QHash<QString, QString> customers{{QStringLiteral("21"), QStringLiteral("Harper")},
                                                {QStringLiteral("22"), QStringLiteral("Castillo")},
                                                {QStringLiteral("23"), QStringLiteral("Okafor")},
                                                {QStringLiteral("24"), QStringLiteral("Okafor")},
                                                {QStringLiteral("25"), QStringLiteral("Lindqvist")},
                                                {QStringLiteral("26"), QStringLiteral("Moreau A")},
                                                {QStringLiteral("28"), QStringLiteral("Literal")}};
        for (auto customer = customers.cbegin(); customer != customers.cend(); ++customer) {
            QFile saved(QDir(out).filePath(QStringLiteral("invoice-%1.htm").arg(customer.key())));
            QVERIFY2(saved.open(QIODevice::ReadOnly), qPrintable(saved.fileName()));
            // The name is checked together with the start of its paragraph and the separator, so
            // that "Moreau A" has to be the whole name.
            QVERIFY2(saved.readAll().contains("<p>" + customer.value().toUtf8() + " / "),
                     qPrintable(customer.key()));
        }
    }

    // WSL mounts drive E: at /mnt/e: a tmpfs on /mnt in a mount namespace of its own.
    void jobFileOnWslDrive()
    {
        // The program unshare gives the script its own mount namespace, so the mount on /mnt is
        // not seen by the rest of the system and disappears when the script's processes end.
        if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
            QSKIP("no unshare here");
        const QString database = windowsDatabase();
        QVERIFY(!database.isEmpty());
        // The script's arguments are the job file, the program and the database. Exit code 90 is
        // kept for a mount that was not allowed, so it can be told from a failure of the program.
        // With exec the program takes the shell's place, and its exit code is the one the test
        // receives.
        const QString script =
            QStringLiteral("mount -t tmpfs vornel-wsl /mnt || exit 90\n"
                           "mkdir -p /mnt/e/Vornel/Jobs && cp \"$1\" /mnt/e/Vornel/Jobs/wsl.job\n"
                           "exec \"$2\" export \"$3\" 29 -o -\n");
        writeFile(path(QStringLiteral("wsl.job")),
                  jobFile(QStringLiteral("Windows Subsystem"), QStringLiteral("555-0177")));
        QProcess shell;
        // The second "sh" fills $0, so that the paths after it arrive as $1, $2 and $3.
        shell.start(QStringLiteral("unshare"),
                    {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                     QStringLiteral("sh"), path(QStringLiteral("wsl.job")), m_program, database});
        QVERIFY(shell.waitForFinished(60000));
        const QByteArray said = shell.readAllStandardOutput();
        const QByteArray complaints = shell.readAllStandardError();
        // Depending on what is forbidden, either unshare itself or the mount inside the script
        // fails. Both mean the case can't be tried on this machine.
        if (shell.exitCode() == 90 || complaints.contains("unshare failed"))
            QSKIP("no private tmpfs can be mounted on /mnt here (not root?)");
        QCOMPARE(shell.exitCode(), 0);
        QVERIFY2(said.contains("<p>Windows Subsystem / Town,  / 555-0177</p>"), said.constData());
    }

    void exportPdf()
    {
        const QString one = path(QStringLiteral("one.pdf"));
        const QStringList args{QStringLiteral("export"), m_database, QStringLiteral("7"),
                               QStringLiteral("-o"),     one,        QStringLiteral("--pdf")};
        RunResult r = run(args);
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray());
        // Text is compared after extraction from the PDF. HTML joins runs of spaces, so "Town,  /"
        // with two spaces in the HTML export is expected here with one.
        const QString text = pdfText(one);
        for (const char *piece :
             {"Invoice 7", "Harbour Cafe / Town, / 555-0199", "Vornel Ltd / 1 Mill Lane / 555-0100", "Design",
              "Travel", "3.5", "$140.00", "$0.50", "4.5 h, $140.50"})
            QVERIFY2(text.contains(QLatin1String(piece)),
                     qPrintable(QLatin1String(piece) + QLatin1String(" in:\n") + text));
        // The document is named after the invoice and by the seller, whatever the template's <title>.
        QCOMPARE(pdfInfo(one, QStringLiteral("Title")), QStringLiteral("Invoice 7"));
        // The author is the first line of the seller file.
        QCOMPARE(pdfInfo(one, QStringLiteral("Author")), QStringLiteral("Vornel Ltd"));
        QVERIFY(!pdfInfo(one, QStringLiteral("Producer")).isEmpty());

        // An existing file stays without --force, as for HTML.
        r = run(args);
        // The file from the first run is still there, so repeating the same command must be
        // refused.
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith("Error 58: "), r.err.constData());

        const QString dir = path(QStringLiteral("all-pdf"));
        r = run({QStringLiteral("export"), m_database, QStringLiteral("--all"), QStringLiteral("-d"), dir,
                 QStringLiteral("--pdf")});
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.err, QStringLiteral("Error 13: Type mismatch (invoice 12)\n"
                                       "2 of 3 invoices exported to %1, 1 failed\n")
                            .arg(dir)
                            .toUtf8());
        // With --pdf the file names change their extension too, and 12 leaves no file, as in the
        // HTML export.
        QCOMPARE(QDir(dir).entryList(QDir::Files),
                 (QStringList{QStringLiteral("invoice-3.pdf"), QStringLiteral("invoice-7.pdf")}));
        // The text is compared rather than the bytes, because two PDF files of the same page may
        // differ in details such as their creation time.
        QCOMPARE(pdfText(QDir(dir).filePath(QStringLiteral("invoice-7.pdf"))), text);
    }

    // A job file is read as it stands: its markup may run nothing, fetch
    // nothing and read no file outside the template's folder.
    void pdfOfAJobFileWithMarkup()
    {
        // Listens on the local machine before the renderer starts, so a request for the image in
        // the job file would leave a connection waiting here.
        const LoopbackListener listener;
        QVERIFY(listener.port() > 0);
        const QString secret = path(QStringLiteral("secret.txt"));
        writeFile(secret, "SECRET-OF-THE-MACHINE\n");
        const QString jobs = path(QStringLiteral("markup.txt"));
        // The customer's name carries a script that would replace the page, and two frames that
        // would show the other file, one of them shrunk until it could hardly be seen. The phone
        // carries an image from the local listener and a style sheet that points to the same file.
        // Plain text stands beside the markup so that the invoice can still be recognized.
        writeFile(jobs,
                  jobFile(QStringLiteral("Harbour Cafe<script>document.body.innerHTML = 'TAMPERED'</script>"
                                         "<iframe src=\"file://%1\"></iframe>"
                                         "<iframe style=\"transform: scale(0.002)\" src=\"%1\"></iframe>")
                              .arg(secret),
                          QStringLiteral("<img src=\"http://127.0.0.1:%1/logo.png\">555-0199"
                                         "<link rel=\"stylesheet\" href=\"%2\">")
                              .arg(listener.port())
                              .arg(secret)));
        const QString database =
            writeFixtureDatabase(m_dir, QStringLiteral("markup.mdb"),
                                 vornelTable(QStringLiteral("1\t9\tDesign\t2\t40\t%1\n").arg(jobs)));
        const QString file = path(QStringLiteral("markup.pdf"));
        const RunResult r = run({QStringLiteral("export"), database, QStringLiteral("9"),
                                 QStringLiteral("-o"), file, QStringLiteral("--pdf")});
        QCOMPARE(r.exitCode, 0);
        const QString text = pdfText(file);
        // The ordinary text must be present as well, since an empty page would also lack the
        // forbidden words.
        QVERIFY2(text.contains(QLatin1String("Invoice 9")) && text.contains(QLatin1String("Harbour Cafe")) &&
                     text.contains(QLatin1String("555-0199")) && !text.contains(QLatin1String("TAMPERED")) &&
                     !text.contains(QLatin1String("SECRET-OF-THE-MACHINE")),
                 qPrintable(text));
        QVERIFY2(!listener.connectionWaiting(), "the renderer connected to the network");
    }

    // A renderer that fails must not cost the user the existing invoice, even with --force: the
    // old file may be replaced only once a finished PDF is at hand.
    void failedRendererKeepsTheOldPdf()
    {
        const QString program = programCopy(path(QStringLiteral("broken-renderer")), "exit 3");
        QVERIFY(!program.isEmpty());
        const QString file = path(QStringLiteral("kept.pdf"));
        writeFile(file, "old invoice");
        const RunResult r = runProgram(program, {QStringLiteral("export"), m_database, QStringLiteral("7"),
                                                 QStringLiteral("-o"), file, QStringLiteral("--pdf"),
                                                 QStringLiteral("--force")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith("Error 482: The invoice could not be rendered: "), r.err.constData());
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old invoice"));
    }

    // Without --pdf or --html the file's extension chooses the format. A
    // renderer that fails at once shows which one was chosen: PDF fails with
    // 482, HTML never starts it.
    void exportFormatFollowsExtension_data()
    {
        // The rows cover the extension in both letter cases, names that say nothing about a
        // format, and flags that agree with the extension or decide where it says nothing. HTML is
        // the choice when neither helps.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<bool>("pdf");
        QTest::addRow(".pdf") << "a.pdf" << QStringList() << true;
        QTest::addRow(".PDF") << "b.PDF" << QStringList() << true;
        QTest::addRow(".htm") << "c.htm" << QStringList() << false;
        QTest::addRow(".html") << "d.html" << QStringList() << false;
        QTest::addRow("other extension") << "e.txt" << QStringList() << false;
        QTest::addRow("no extension") << "f" << QStringList() << false;
        QTest::addRow("other extension, --pdf") << "g.txt" << QStringList{QStringLiteral("--pdf")} << true;
        QTest::addRow(".pdf, --pdf") << "h.pdf" << QStringList{QStringLiteral("--pdf")} << true;
        QTest::addRow(".htm, --html") << "i.htm" << QStringList{QStringLiteral("--html")} << false;
        QTest::addRow("no extension, --html") << "j" << QStringList{QStringLiteral("--html")} << false;
    }

    void exportFormatFollowsExtension()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, flags);
        QFETCH(bool, pdf);
        const QString folder = path(QStringLiteral("format-renderer"));
        // The copy is made for the first row and used again for the others, since programCopy
        // can't copy over files that already exist.
        const QString program = QFileInfo::exists(folder)
                                    ? QDir(folder).filePath(QStringLiteral("vornel-invoicing"))
                                    : programCopy(folder, "exit 3");
        QVERIFY(!program.isEmpty());
        writeFile(QDir(folder).filePath(QStringLiteral("invoice.htm")), templateText);
        const QString file = path(QStringLiteral("format-") + name);
        const RunResult r = runProgram(program, QStringList{QStringLiteral("export"), m_database,
                                                            QStringLiteral("7"), QStringLiteral("-o"), file} +
                                                    flags);
        if (pdf) {
            // Error 482 proves that the renderer was started, and so that PDF was chosen. No file
            // may be left under the requested name.
            QCOMPARE(r.exitCode, 1);
            QVERIFY2(r.err.startsWith("Error 482: "), r.err.constData());
            QVERIFY(!QFileInfo::exists(file));
        } else {
            // Success with a renderer that can't work proves that HTML was written without it.
            QCOMPARE(r.err, QByteArray());
            QCOMPARE(r.exitCode, 0);
            QFile saved(file);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll(), invoiceSeven);
        }
    }

    void fullDiskKeepsTheOldPdf()
    {
        // A small tmpfs, full to the last block, in a mount namespace of its own.
        if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
            QSKIP("no unshare here");
        // Serves as the mount point and must exist before the script runs. Outside the script's
        // namespace it stays an empty folder.
        const QString out = path(QStringLiteral("small-disk"));
        QVERIFY(QDir().mkpath(out));
        // The old invoice is written before dd fills the rest of the disk, and dd is expected to
        // stop with an error, so its messages are dropped. The status has to be printed straight
        // after the export, because the next command replaces $?. The last two lines report the
        // old file's contents and the names left on the disk, which can't be seen from outside.
        const QString script = QStringLiteral("mount -t tmpfs -o size=512k vornel-full \"$1\" || exit 90\n"
                                              "printf 'old invoice' > \"$1/invoice.pdf\"\n"
                                              "dd if=/dev/zero of=\"$1/filler\" bs=4k 2>/dev/null\n"
                                              "\"$2\" export \"$3\" 7 -o \"$1/invoice.pdf\" --pdf --force\n"
                                              "echo \"status=$?\"\n"
                                              "echo \"kept=$(cat \"$1/invoice.pdf\")\"\n"
                                              "echo \"files=$(ls -A \"$1\" | tr '\\n' ' ')\"\n");
        QProcess shell;
        shell.start(QStringLiteral("unshare"),
                    {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                     QStringLiteral("sh"), out, m_program, m_database});
        QVERIFY(shell.waitForFinished(120000));
        const QByteArray said = shell.readAllStandardOutput();
        const QByteArray complaints = shell.readAllStandardError();
        if (shell.exitCode() == 90 || complaints.contains("unshare failed"))
            QSKIP("no private tmpfs can be mounted here (not root?)");
        // The program's exit code is read from the printed line, because the shell's own code is
        // that of its last echo.
        QVERIFY2(said.contains("status=1\n"), said.constData());
        QVERIFY2(complaints.contains("Error 61: Disk full"), complaints.constData());
        QVERIFY2(said.contains("kept=old invoice\n"), said.constData());
        // The space after the last name comes from tr, which turns the final line end into a space
        // too. Any temporary file, hidden or not, would add a name to this line.
        QVERIFY2(said.contains("files=filler invoice.pdf \n"), said.constData());
    }

    // The sample's hours and prices are written with a decimal point; under a
    // locale with a decimal comma every invoice still reports, with the same
    // amounts in that locale's form. --numbers overrides what was found.
    void sampleUnderOtherLocales()
    {
        // The folder is set when the test is built. The commands run inside it and use its own
        // database instead of the fixture.
        const QString sample = QStringLiteral(VORNEL_SAMPLE_DIR);
        const QString database = QDir(sample).filePath(QStringLiteral("jobs.mdb"));
        const RunResult listed = runProgram(m_program, {QStringLiteral("list"), database}, sample);
        QCOMPARE(listed.exitCode, 0);
        const QStringList invoices = QString::fromUtf8(listed.out).split(u'\n', Qt::SkipEmptyParts);
        // Guards against a test that passes because there is nothing to loop over, and makes
        // invoices[0] below valid.
        QVERIFY(invoices.size() >= 3);
        // The digits of every amount, whatever the separators and the symbol.
        const auto digitsOf = [](const QByteArray &out) {
            // Reduces "$1,234.50" and "1.234,50 €" to the same 123450. Line ends are kept, so
            // digits can't move from one line to another without being noticed.
            QByteArray digits;
            for (const char c : out) {
                if ((c >= '0' && c <= '9') || c == '\n')
                    digits += c;
            }
            return digits;
        };
        for (const QString &invoice : invoices) {
            const QStringList show = {QStringLiteral("show"), database, invoice};
            const RunResult english = runProgram(m_program, show, sample);
            QCOMPARE(english.exitCode, 0);
            QVERIFY(english.out.contains("Grand Total: $"));
            // Both locales write amounts differently from the English one, in their separators or
            // in the place and sign of the currency.
            for (const char *locale : {"de_DE.UTF-8", "fr_CH.UTF-8"}) {
                const RunResult other = runProgram(m_program, show, sample, QLatin1String(locale));
                QVERIFY2(other.exitCode == 0, other.err.constData());
                // A decimal point taken for a thousands separator would turn 1.5 hours into 15 and
                // change the digits of the total, so equal digits show that the numbers were read
                // correctly.
                QCOMPARE(digitsOf(other.out), digitsOf(english.out));
            }
        }
        const RunResult forced = runProgram(m_program,
                                            {QStringLiteral("show"), database, invoices[0],
                                             QStringLiteral("--numbers"), QStringLiteral("locale")},
                                            sample, QStringLiteral("de_DE.UTF-8"));
        // With the German convention forced, the sample's decimal points no longer fit, and the
        // report must fail with a message instead of billing wrong amounts.
        QCOMPARE(forced.exitCode, 1);
        QVERIFY2(forced.err.startsWith("Error 13: Type mismatch (invoice " + invoices[0].toUtf8()),
                 forced.err.constData());
    }

    // The file manager runs the menu entry's Exec line with the file for %f:
    // that starts the window on it (which here, without a display, says so)
    // rather than a usage error.
    void desktopEntryOpensTheWindow()
    {
        // The path of the menu entry is set when the test is built.
        QFile entry(QStringLiteral(VORNEL_DESKTOP_ENTRY));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList exec;
        // Takes the command line from the entry itself, so the arguments tested are the ones a
        // file manager would use. Should there be several Exec lines, the last one counts.
        while (!entry.atEnd()) {
            const QString line = QString::fromUtf8(entry.readLine()).trimmed();
            if (line.startsWith(QLatin1String("Exec=")))
                exec = line.mid(5).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        QCOMPARE(exec, (QStringList{QStringLiteral("vornel-invoicing"), QStringLiteral("%f")}));
        // The first word is the program, which run supplies itself, so only the arguments are
        // passed on, with the database in place of %f as a file manager would do.
        const RunResult r = run(exec.mid(1).replaceInStrings(QStringLiteral("%f"), m_database));
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith("vornel-invoicing: no display found"), r.err.constData());
        QCOMPARE(r.out, QByteArray());
    }

    // Placeholders inside values multiply the invoice: refused at the bound
    // before it is built, with the program's data kept to 512 MiB (unbounded,
    // these take gigabytes), nothing written and nothing left in the
    // temporary folder; the PDF export fills the same way.
    void boundedInvoiceExport_data()
    {
        // The two sources reach the bound in different ways, one through a job file and one
        // through the database alone, and each is tried for both formats.
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("pdf");
        for (const bool pdf : {false, true}) {
            const char *format = pdf ? "PDF" : "HTML";
            // Each address line holds the next one's placeholder 126 times.
            QTest::addRow("job file, %s", format) << "job file" << pdf;
            // 2,000 service names holding "(TimeSpent)" 22 times each.
            QTest::addRow("database alone, %s", format) << "database" << pdf;
        }
    }

    void boundedInvoiceExport()
    {
        QFETCH(QString, source);
        QFETCH(bool, pdf);
        QString rows;
        if (source == QLatin1String("job file")) {
            const QString jobs = path(QStringLiteral("nested.txt"));
            // The placeholders are nested: one line holds the next placeholder 126 times, three
            // levels deep, and the phone at the end is 199 characters long. Filled in completely
            // that gives 126 x 126 x 126 x 199, about 398 million characters, far above the bound
            // of 67,108,864.
            writeFile(jobs, jobLines(130, {{119, QByteArray("(SoldToAddress2)").repeated(126)},
                                           {120, QByteArray("(SoldToAddress3)").repeated(126)},
                                           {121, QByteArray("(SoldToPhone)").repeated(126)},
                                           {122, ""},
                                           {129, "555-0199 " + QByteArray(190, 'x')}}));
            // Holds the point of the case in place: the size of the input gives no warning of the
            // size of the result.
            QCOMPARE(QFileInfo(jobs).size(), 7521); // a small file
            rows = QStringLiteral("1\t9\tDesign\t2\t40\t%1\n").arg(jobs);
        } else {
            for (int row = 1; row <= 2000; ++row)
                rows += QStringLiteral("%1\t9\t%2%1\t1\t1\t\n")
                            .arg(row)
                            .arg(QStringLiteral("(TimeSpent)").repeated(22));
        }
        const QString database =
            writeFixtureDatabase(m_dir, QStringLiteral("bounded.mdb"), vornelTable(rows));
        const QString target = path(pdf ? QStringLiteral("bounded.pdf") : QStringLiteral("bounded.htm"));
        // A folder of its own that starts out empty, so whatever is found in it afterwards was
        // left by this run.
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());

        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        env.insert(QStringLiteral("TMPDIR"), temporary.path());
        process.setProcessEnvironment(env);
        // The limit is given in KiB, so 524288 is 512 MiB. The shell sets it for itself and then
        // becomes the program through exec, which keeps the limit. With sh -c the first argument
        // after the script is $0, here the program, and "$@" passes on the rest unchanged.
        QStringList arguments{QStringLiteral("-c"),
                              QStringLiteral("ulimit -S -d 524288 && exec \"$0\" \"$@\""),
                              m_program,
                              QStringLiteral("export"),
                              database,
                              QStringLiteral("9"),
                              QStringLiteral("-o"),
                              target};
        if (pdf)
            arguments << QStringLiteral("--pdf");
        process.start(QStringLiteral("sh"), arguments);
        QVERIFY(process.waitForFinished(60000));
        // The figure in the message is 64 x 1024 x 1024. HTML and PDF must give the same text, so
        // the refusal comes from filling the template and not from the renderer.
        QCOMPARE(
            process.readAllStandardError(),
            QByteArray("Error 14: Out of string space: the filled invoice would pass 67108864 characters "
                       "(64 Mi), the most an invoice may hold\n"));
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(!QFileInfo::exists(target));
        // The filters also take in hidden entries, sockets, FIFOs and broken links, which a plain
        // listing would pass over.
        QCOMPARE(QDir(temporary.path())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A render that fails, or a renderer killed while it works, leaves
    // nothing of ours in the temporary folder: neither the refused PDF nor
    // what Qt and Chromium put there.
    void failedRenderLeavesNoTemporaryFiles_data()
    {
        // The column failure chooses the template and whether the renderer gets killed; the
        // command line itself is an ordinary export.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QStringList>("arguments"); // @db, @out: the database, the output
        QTest::addColumn<QByteArray>("err");

        // At 96 px to the inch, 30,000,000 px are 312,500 in and 800 px are 8.3 in. The text has
        // no line end yet, because with --all the invoice number is added to it first.
        const QByteArray tooWide =
            "Error 482: The invoice could not be rendered: page 1 is 312500.0 x 8.3 in, "
            "larger than the largest page, 200 in a side";
        QTest::addRow("page past the bound")
            << "wide page" << QStringList{u"export"_s, u"@db"_s, u"7"_s, u"-o"_s, u"@out"_s, u"--pdf"_s}
            << tooWide + "\n";
        // The renderer's refusal counts as a failure of that one invoice, so the run goes on and
        // reports 3, 7 and 12 separately. Each of these attempts has to clean up after itself.
        QTest::addRow("page past the bound, --all")
            << "wide page" << QStringList{u"export"_s, u"@db"_s, u"--all"_s, u"-d"_s, u"@out"_s, u"--pdf"_s}
            << tooWide + " (invoice 3)\n" + tooWide + " (invoice 7)\nError 13: Type mismatch (invoice 12)\n" +
                   "0 of 3 invoices exported to @out, 3 failed\n";
        QTest::addRow("renderer killed")
            << "kill" << QStringList{u"export"_s, u"@db"_s, u"7"_s, u"-o"_s, u"@out"_s, u"--pdf"_s}
            << QByteArray(
                   "Error 482: The invoice could not be rendered: the renderer stopped unexpectedly\n");
    }

    void failedRenderLeavesNoTemporaryFiles()
    {
        QFETCH(QString, failure);
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, err);

        // The row's name is part of the folder name, so each row gets a fresh copy whose template
        // can be replaced freely.
        const QString program =
            programCopy(path(u"temporary-files-"_s + QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(!program.isEmpty());
        // 30,000,000 px wide; or 20,000 paragraphs (690 pages), seconds to render,
        // for the renderer to be killed at work.
        const QByteArray page = failure == QLatin1String("kill")
                                    ? QByteArray("<p>(Number) (ServiceItems)</p>\n").repeated(20000)
                                    : QByteArray("<style>@page { size: 30000000px 800px }</style>(Number)\n");
        writeFile(QDir(QFileInfo(program).path()).filePath(u"invoice.htm"_s), page);
        // The path is used as a file in two rows and as a folder in the row with --all, so nothing
        // is created here.
        const QString out = path(u"temporary-files-out-"_s + QString::fromLatin1(QTest::currentDataTag()));
        arguments.replaceInStrings(u"@db"_s, m_database).replaceInStrings(u"@out"_s, out);
        QTemporaryDir temporary;
        QVERIFY(temporary.isValid());
        // Asked for twice: while the renderer works, to see that there is something to clean up,
        // and at the end, when nothing may remain.
        const auto temporaryContents = [&temporary] {
            return QDir(temporary.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        };

        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"LC_ALL"_s, u"en_US.UTF-8"_s);
        env.insert(u"TMPDIR"_s, temporary.path());
        env.remove(u"XDG_RUNTIME_DIR"_s); // Qt then puts one in TMPDIR
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        // The process id used below is valid only once the child has started.
        QVERIFY(process.waitForStarted());
        if (failure == QLatin1String("kill")) {
            // Killed once it has worked a while with its folder in place.
            qint64 renderer = 0;
            // Tries again and again until the renderer is seen as a child of the program and the
            // temporary folder holds something. The condition also stores the process id. The name
            // is cut to the 15 characters the kernel keeps of vornel-pdf-renderer.
            QTRY_VERIFY_WITH_TIMEOUT((renderer = childProcess(process.processId(), "vornel-pdf-rend")) > 0 &&
                                         !temporaryContents().isEmpty(),
                                     30000);
            QTest::qWait(1500);
            // If the program had already finished, the renderer would no longer be at work and the
            // case would prove nothing.
            QCOMPARE(process.state(), QProcess::Running);
            // SIGKILL can't be caught, so the renderer has no chance to remove its own files. The
            // program that started it has to do that.
            QCOMPARE(::kill(pid_t(renderer), SIGKILL), 0);
        }
        QVERIFY(process.waitForFinished(120000));
        QCOMPARE(process.readAllStandardError(), QByteArray(err).replace("@out", out.toUtf8()));
        QCOMPARE(process.exitCode(), 1);
        // Asks for a regular file because with --all the output path may be a folder. Here no PDF
        // may stand under that name.
        QVERIFY(!QFileInfo(out).isFile());
        // Checked after the program has ended, since files are allowed to exist while it works.
        QCOMPARE(temporaryContents(), QStringList());
    }

    // Help and version are answers that were asked for, so they go to standard output with exit
    // code 0, unlike the hint after a usage error. Just the beginnings are compared, which leaves
    // the rest of the text and the version number free to change.
    void helpAndVersion()
    {
        RunResult r = run({QStringLiteral("--help")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith("usage: vornel-invoicing list DATABASE\n"));
        QVERIFY(r.out.contains("vornel-invoicing [DATABASE]\n"));
        r = run({QStringLiteral("--version")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith("vornel-invoicing "));
    }
};

// Creates a QCoreApplication without a window system, so the tests run on a machine with no
// display. The include after it is needed because a class with Q_OBJECT is defined in a .cpp file,
// and its generated code has to be compiled together with it.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
