/*
 * End-to-end tests that run the built command line program as a child process and check its exit
 * code, standard output, standard error and the files it leaves. One setup step copies the
 * executables into a temporary folder, writes a seller file, a template and a customer job file
 * beside or near them, and builds a small database that most tests share. The tests depend on
 * declaration order in one place: the HTML file written by the single export is read again by the
 * export of all invoices. The PDF tests also cover page markup, a failing renderer and a full
 * disk.
 */
#include "fixturedb.h"
#include "loopbacklistener.h"
#include "pdftools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each name in parentheses is a placeholder that the export fills in. The lines end in a bare
// newline here, while the exported file is expected to have carriage return and newline.
const char *const templateText =
    "<h1>Invoice (Number)</h1>\n"
    "<p>(SoldToAddress1) / (SoldToAddress3) / (SoldToPhone)</p>\n"
    "<p>(SoldByAddress1) / (SoldByAddress2) / (SoldByPhone)</p>\n"
    "<td>(ServiceItems)</td><td>(TimeSpent)</td><td>(Price)</td><td>(Total)</td>\n"
    "<p>(TotalHours) h, (GrandTotal)</p>\n";

QByteArray jobFile(const QString &name, const QString &phone)
{
    QByteArray text;
    for (int line = 0; line < 130; ++line) {
        if (line == 118)
            text += name.toUtf8();
        else if (line == 120)
            text += "Town";
        else if (line == 128)
            text += phone.toUtf8();
        else if (line != 119 && line != 121) // the customer's second line and right field stay empty
            text += "job line " + QByteArray::number(line);
        text += "\r\n";
    }
    return text;
}

struct RunResult
{
    // Stays -1 when the process could not be started, ran out of time or crashed, so it matches
    // neither of the failure codes 1 and 2 that the tests expect.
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
    QString m_program;
    QString m_database;

    // QVERIFY returns from the function it stands in, without a value, so this helper has to
    // return void. A failed open marks the running test as failed, but the caller carries on after
    // the call.
    void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    RunResult run(const QStringList &arguments) { return runProgram(m_program, arguments); }

    // Runs one process to its end with a fixed locale and collects both output streams separately.
    // The program is a parameter so that a test can run a copy with another renderer beside it;
    // run() covers the usual case.
    RunResult runProgram(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // LC_ALL overrides the other locale variables, so the expected number formats and messages
        // do not depend on the locale of the machine that runs the tests.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        env.remove(QStringLiteral("LANG"));
        process.setProcessEnvironment(env);
        process.start(program, arguments);
        RunResult result;
        // False after 60 seconds, and also when the program did not start. The default result goes
        // back then, and the QProcess destructor kills a child that is still running.
        if (!process.waitForFinished(60000))
            return result;
        // exitCode() has no meaning after a crash, so a crash is reported as -1.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // A copy of the program in `folder` with the files beside it; `renderer`
    // stands in for the PDF renderer when given.
    QString programCopy(const QString &folder, const QByteArray &renderer = QByteArray())
    {
        // The function returns a string, so QVERIFY cannot be used here; an empty path tells the
        // caller that the copy failed. QFile::copy does not overwrite, so a folder that already
        // holds these files gives an empty path as well.
        if (!QDir().mkpath(folder))
            return QString();
        for (const QString &name : {QStringLiteral("vornel-invoicing"), QStringLiteral("vornel-mdb-reader"),
                                    QStringLiteral("vornel-pdf-renderer"), QStringLiteral("xpn.onq"),
                                    QStringLiteral("invoice.htm")}) {
            const QString target = QDir(folder).filePath(name);
            if (name == QLatin1String("vornel-pdf-renderer") && !renderer.isEmpty()) {
                writeFile(target, "#!/bin/sh\n" + renderer + "\n");
                // A newly written file has no execute permission, and the script could not be
                // started as the renderer without it.
                QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            } else if (!QFile::copy(QDir(QFileInfo(m_program).path()).filePath(name), target)) {
                return QString();
            }
        }
        return QDir(folder).filePath(QStringLiteral("vornel-invoicing"));
    }

private slots:
    // Qt Test calls this before the test functions and skips them if it fails, so they can rely on
    // m_program and m_database being set.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The three executables are expected in the same folder as the test binary.
        const QString bin = QCoreApplication::applicationDirPath();
        const QString programDir = path(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(programDir));
        for (const char *name : {"vornel-invoicing", "vornel-mdb-reader", "vornel-pdf-renderer"})
            QVERIFY(QFile::copy(QDir(bin).filePath(QLatin1String(name)),
                                QDir(programDir).filePath(QLatin1String(name))));
        m_program = QDir(programDir).filePath(QStringLiteral("vornel-invoicing"));
        // The order is name, phone, address. The HTML export shows them as name, address, phone,
        // so a mix-up of the lines would be seen.
        writeFile(QDir(programDir).filePath(QStringLiteral("xpn.onq")),
                  "Vornel Ltd\r\n555-0100\r\n1 Mill Lane\r\n");
        writeFile(QDir(programDir).filePath(QStringLiteral("invoice.htm")), templateText);
        writeFile(path(QStringLiteral("harbour.txt")),
                  jobFile(QStringLiteral("Harbour Cafe"), QStringLiteral("555-0199")));
        const QString harbour = path(QStringLiteral("harbour.txt"));
        // Invoice 7 has three rows, two of them for Design with different prices. Invoice 12 has
        // the price "abc", which makes its export fail. Row 6 has \N for its invoice number, and
        // row 7 has no hours. The one arg() call puts the job file path into all three %1 places.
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

    // The order is numeric: sorted as text, 12 would come before 3. Invoice 5, whose hours are
    // empty, and the row without a number are expected to be absent.
    void listPrintsTheWindowsList()
    {
        const RunResult r = run({QStringLiteral("list"), m_database});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray("3\n7\n12\n"));
    }

    void showPrintsGridAndLabels()
    {
        const RunResult r = run({QStringLiteral("show"), m_database, QStringLiteral("7")});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        // The two Design rows merge into 2 + 1.5 = 3.5 hours at the first row's price of 40, not
        // the 45 of the second, giving 140.00. Travel adds 1 × 0.5 = 0.50, so the totals are
        // 140.50 and 4.5 hours. Unit prices keep their stored form, while amounts get two
        // decimals.
        QCOMPARE(r.out, QByteArray("Design\t3.5\t$40\t$140.00\n"
                                   "Travel\t1\t$0.5\t$0.50\n"
                                   "Grand Total: $140.50\n"
                                   "Total Hours: 4.5\n"));
    }

    // Leaves one.htm in the shared folder, where exportAllSkipsAFailingInvoice reads it again;
    // renaming the file or moving this test after that one breaks the other.
    void exportWritesTheFilledTemplate()
    {
        const QString file = path(QStringLiteral("one.htm"));
        const RunResult r =
            run({QStringLiteral("export"), m_database, QStringLiteral("7"), QStringLiteral("-o"), file});
        QCOMPARE(r.err, QByteArray());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, QByteArray());
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The comparison covers each byte. "Town," is followed by two spaces because the
        // customer's right field is empty, and the file ends with one line break more than the
        // template has.
        QCOMPARE(saved.readAll(), QByteArray("<h1>Invoice 7</h1>\r\n"
                                             "<p>Harbour Cafe / Town,  / 555-0199</p>\r\n"
                                             "<p>Vornel Ltd / 1 Mill Lane / 555-0100</p>\r\n"
                                             "<td>&nbsp;Design<br>&nbsp;Travel<br></td><td>3.5<br>1<br></td>"
                                             "<td>$40<br>$0.5<br></td><td>$140.00<br>$0.50<br></td>\r\n"
                                             "<p>4.5 h, $140.50</p>\r\n\r\n"));
    }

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
        // Opening a QFile that is already open fails, so it is closed before the second run and
        // opened again to read the new content.
        kept.close();

        r = run(args + QStringList{QStringLiteral("--force")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll().startsWith("<h1>Invoice 7</h1>\r\n"));
    }

    void exportAllSkipsAFailingInvoice()
    {
        // Neither folder of this nested path exists yet, so the program has to create both.
        const QString dir = path(QStringLiteral("all/out"));
        const RunResult r =
            run({QStringLiteral("export"), m_database, QStringLiteral("--all"), QStringLiteral("-d"), dir});
        QCOMPARE(r.exitCode, 1);
        // The listed invoices are 3, 7 and 12. Number 12 fails on its price "abc", the other two
        // are still written, and the single failure is enough for exit code 1.
        QCOMPARE(r.err, QStringLiteral("Error 13: Type mismatch (invoice 12)\n"
                                       "2 of 3 invoices exported to %1, 1 failed\n")
                            .arg(dir)
                            .toUtf8());
        QCOMPARE(r.out, QByteArray());
        QVERIFY(QFile::exists(QDir(dir).filePath(QStringLiteral("invoice-3.htm"))));
        QVERIFY(QFile::exists(QDir(dir).filePath(QStringLiteral("invoice-7.htm"))));
        QVERIFY(!QFile::exists(QDir(dir).filePath(QStringLiteral("invoice-12.htm"))));

        // An invoice exported with --all must be identical to the same invoice exported alone.
        // one.htm comes from exportWritesTheFilledTemplate, so this test cannot pass when run by
        // itself.
        QFile one(path(QStringLiteral("one.htm")));
        QFile fromAll(QDir(dir).filePath(QStringLiteral("invoice-7.htm")));
        QVERIFY(one.open(QIODevice::ReadOnly) && fromAll.open(QIODevice::ReadOnly));
        QCOMPARE(fromAll.readAll(), one.readAll());
    }

    void exportAllLeavesNoFolderForABadDatabase()
    {
        const QString dir = path(QStringLiteral("never-made"));
        const RunResult r = run({QStringLiteral("export"), path(QStringLiteral("missing.mdb")),
                                 QStringLiteral("--all"), QStringLiteral("-d"), dir});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith("Error 3024: "), r.err.constData());
        QVERIFY(!QFileInfo::exists(dir));
    }

    void outputThatCannotBeWrittenFails()
    {
        // Linux's /dev/full can be opened, but writes to it fail as on a full disk. The error may
        // appear only when buffered output is flushed, so the program has to check for it before
        // it exits.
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

    // Exit code 1 stands for a command that was understood but failed, 2 for wrong usage. "@db" in
    // the arguments is a placeholder that failuresAndUsage replaces with the path of the shared
    // database.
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
            << QByteArray("Error 13: Type mismatch\n");
        QTest::addRow("unknown command")
            << QStringList{QStringLiteral("print")} << 2 << QByteArray("vornel-invoicing: ");
        QTest::addRow("export without -o")
            << QStringList{QStringLiteral("export"), QStringLiteral("@db"), QStringLiteral("7")} << 2
            << QByteArray("vornel-invoicing: ");
        // The target is the existing temporary folder. --force is given so that the row tests the
        // path error 75 and not the refusal to overwrite, error 58.
        QTest::addRow("export onto a folder")
            << QStringList{QStringLiteral("export"), QStringLiteral("@db"), QStringLiteral("7"),
                           QStringLiteral("-o"),     m_dir.path(),          QStringLiteral("--force")}
            << 1 << QByteArray("Error 75: Path/File access error\n");
        // The invoice argument is left out altogether, which is a usage error; this is not about a
        // number that the database lacks.
        QTest::addRow("show missing invoice") << QStringList{QStringLiteral("show"), QStringLiteral("@db")}
                                              << 2 << QByteArray("vornel-invoicing: ");
    }

    void failuresAndUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, errStart);
        arguments.replaceInStrings(QStringLiteral("@db"), m_database);
        const RunResult r = run(arguments);
        QCOMPARE(r.exitCode, exitCode);
        QCOMPARE(r.out, QByteArray());
        // Only the beginning is compared, so the wording after the given prefix is free to change.
        QVERIFY2(r.err.startsWith(errStart), r.err.constData());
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
        const QString text = pdfText(one);
        // There is one space after "Town," here but two in the HTML file, since HTML rendering
        // collapses runs of white space.
        for (const char *piece :
             {"Invoice 7", "Harbour Cafe / Town, / 555-0199", "Vornel Ltd / 1 Mill Lane / 555-0100", "Design",
              "Travel", "3.5", "$140.00", "$0.50", "4.5 h, $140.50"})
            QVERIFY2(text.contains(QLatin1String(piece)),
                     qPrintable(QLatin1String(piece) + QLatin1String(" in:\n") + text));

        // An existing file stays without --force, as for HTML.
        r = run(args);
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
        // entryList() sorts by name, so the whole list can be compared: this also shows that
        // invoice 12 left no PDF and that no other visible file remains.
        QCOMPARE(QDir(dir).entryList(QDir::Files),
                 (QStringList{QStringLiteral("invoice-3.pdf"), QStringLiteral("invoice-7.pdf")}));
        // The text is compared, not the bytes, because PDF files commonly carry data such as a
        // creation time that differs between runs.
        QCOMPARE(pdfText(QDir(dir).filePath(QStringLiteral("invoice-7.pdf"))), text);
    }

    // Puts HTML into the customer's name and phone. If the script ran, the page would read
    // TAMPERED; if the image were loaded, the listener would get a connection. The plain text
    // around the markup must still appear in the PDF.
    void pdfOfAJobFileWithMarkup()
    {
        const LoopbackListener listener;
        QVERIFY(listener.port() > 0);
        const QString jobs = path(QStringLiteral("markup.txt"));
        writeFile(
            jobs,
            jobFile(
                QStringLiteral("Harbour Cafe<script>document.body.innerHTML = 'TAMPERED'</script>"),
                QStringLiteral("<img src=\"http://127.0.0.1:%1/logo.png\">555-0199").arg(listener.port())));
        // A database of its own keeps invoice 9 out of the shared one, whose exact list and counts
        // other tests check.
        const QString database =
            writeFixtureDatabase(m_dir, QStringLiteral("markup.mdb"),
                                 vornelTable(QStringLiteral("1\t9\tDesign\t2\t40\t%1\n").arg(jobs)));
        const QString file = path(QStringLiteral("markup.pdf"));
        const RunResult r = run({QStringLiteral("export"), database, QStringLiteral("9"),
                                 QStringLiteral("-o"), file, QStringLiteral("--pdf")});
        QCOMPARE(r.exitCode, 0);
        const QString text = pdfText(file);
        QVERIFY2(text.contains(QLatin1String("Invoice 9")) && text.contains(QLatin1String("Harbour Cafe")) &&
                     text.contains(QLatin1String("555-0199")) && !text.contains(QLatin1String("TAMPERED")),
                 qPrintable(text));
        // Asked after the export has ended, when the renderer has had its chance to connect. The
        // listener must live until here, since its port is part of the image address.
        QVERIFY2(!listener.connectionWaiting(), "the renderer connected to the network");
    }

    void failedRendererKeepsTheOldPdf()
    {
        const QString program = programCopy(path(QStringLiteral("broken-renderer")), "exit 3");
        QVERIFY(!program.isEmpty());
        const QString file = path(QStringLiteral("kept.pdf"));
        writeFile(file, "old invoice");
        // Without --force the existing file would stop the export with error 58 before the
        // renderer mattered. The old content must survive even though overwriting was allowed.
        const RunResult r = runProgram(program, {QStringLiteral("export"), m_database, QStringLiteral("7"),
                                                 QStringLiteral("-o"), file, QStringLiteral("--pdf"),
                                                 QStringLiteral("--force")});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.startsWith("Error 482: The invoice could not be rendered: "), r.err.constData());
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old invoice"));
    }

    void fullDiskKeepsTheOldPdf()
    {
        // A small tmpfs, full to the last block, in a mount namespace of its own.
        if (QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
            QSKIP("no unshare here");
        const QString out = path(QStringLiteral("small-disk"));
        QVERIFY(QDir().mkpath(out));
        // $1 is the mount folder, $2 the program and $3 the database. dd has no count, so it
        // writes until the disk is full. The results are printed from inside the script because
        // the mount cannot be seen outside its namespace. Exit code 90 is kept for a failed mount;
        // the program's own code is printed as "status=".
        const QString script = QStringLiteral("mount -t tmpfs -o size=512k vornel-full \"$1\" || exit 90\n"
                                              "printf 'old invoice' > \"$1/invoice.pdf\"\n"
                                              "dd if=/dev/zero of=\"$1/filler\" bs=4k 2>/dev/null\n"
                                              "\"$2\" export \"$3\" 7 -o \"$1/invoice.pdf\" --pdf --force\n"
                                              "echo \"status=$?\"\n"
                                              "echo \"kept=$(cat \"$1/invoice.pdf\")\"\n"
                                              "echo \"files=$(ls -A \"$1\" | tr '\\n' ' ')\"\n");
        QProcess shell;
        // The "sh" after the script becomes $0, so that the folder, program and database land in
        // $1 to $3. The mount goes away with its namespace, so there is nothing to unmount.
        shell.start(QStringLiteral("unshare"),
                    {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                     QStringLiteral("sh"), out, m_program, m_database});
        QVERIFY(shell.waitForFinished(120000));
        const QByteArray said = shell.readAllStandardOutput();
        const QByteArray complaints = shell.readAllStandardError();
        if (shell.exitCode() == 90 || complaints.contains("unshare failed"))
            QSKIP("no private tmpfs can be mounted here (not root?)");
        QVERIFY2(said.contains("status=1\n"), said.constData());
        QVERIFY2(complaints.contains("Error 61: Disk full"), complaints.constData());
        QVERIFY2(said.contains("kept=old invoice\n"), said.constData());
        // ls -A lists hidden files too, so a leftover temporary file would break the match. The
        // space at the end is the last newline of ls, turned into a space by tr.
        QVERIFY2(said.contains("files=filler invoice.pdf \n"), said.constData());
    }

    void helpAndVersion()
    {
        RunResult r = run({QStringLiteral("--help")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith("usage: vornel-invoicing list DATABASE\n"));
        r = run({QStringLiteral("--version")});
        QCOMPARE(r.exitCode, 0);
        QVERIFY(r.out.startsWith("vornel-invoicing "));
    }
};

// Supplies a main() with a QCoreApplication, which applicationDirPath() in the setup needs. The
// .moc include below is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
