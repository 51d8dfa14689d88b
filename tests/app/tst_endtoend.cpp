/*
 * Runs the program end to end twice on one database and compares the results byte for byte.
 * initTestCase lays out a program folder with seller file and template, a job file and the
 * database; the test then saves invoice 7 through the window, with scripted answers for the file
 * dialogs, and exports it again through the built program in a separate process. The window's file
 * is checked against a fixed text first, so two equally wrong files cannot pass.
 */
#include "app/frmmain.h"
#include "support/fixturedb.h"
#include "support/jobfile.h"
#include "support/recordingmessagebox.h"
#include "support/scripteddialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every placeholder once, one of them twice, and markup around them.
const char *const templateText =
    "<html><head><meta charset=\"utf-8\"></head><body>\n"
    "<h1>Invoice (Number)</h1><p>Invoice — (Number)</p>\n"
    "<p>(SoldToAddress1)<br>(SoldToAddress2)<br>(SoldToAddress3)<br>(SoldToPhone)</p>\n"
    "<p>(SoldByAddress1)<br>(SoldByAddress2)<br>(SoldByAddress3)<br>(SoldByPhone)</p>\n"
    "<table><tr><td>(ServiceItems)</td><td>(TimeSpent)</td><td>(Price)</td>"
    "<td>(Total)</td></tr></table>\n"
    "<p>(TotalHours) hours, (GrandTotal)</p>\n"
    "</body></html>";

// Both Design rows of invoice 7 become one line: 2 + 1.5 hours at 40, the first row's price, make
// $140.00. With 1 hour of travel at 0.5 that is 4.5 hours and $140.50. The template's LF line ends
// are expected as CR LF, with one more empty line at the end.
const char *const expectedInvoice =
    "<html><head><meta charset=\"utf-8\"></head><body>\r\n"
    "<h1>Invoice 7</h1><p>Invoice — 7</p>\r\n"
    "<p>Café Nørd<br>12 Quay Road<br>Portsmouth, PO1 2AB<br>023 555 0199</p>\r\n"
    "<p>Vornel Ltd<br>1 Mill Lane<br>Leeds, LS1 4AP<br>0113 555 0100</p>\r\n"
    "<table><tr><td>&nbsp;Bob's travel<br>&nbsp;Design<br></td><td>1<br>3.5<br></td><td>$0.5<br>$40<br></td>"
    "<td>$0.50<br>$140.00<br></td></tr></table>\r\n"
    "<p>4.5 hours, $140.50</p>\r\n"
    "</body></html>\r\n"
    "\r\n";

// A failed check here ends only this helper; the test is marked failed, but the caller goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The marker keeps a missing file from looking like an empty one.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QByteArray jobFile()
{
    return jobLines(140, {{119, "Café Nørd"},
                          {120, "12 Quay Road"},
                          {121, "Portsmouth"},
                          {122, "PO1 2AB"},
                          {129, "023 555 0199"}});
}

} // namespace

// The whole program once, as a user drives it: open a database at start-up,
// pick an invoice with the arrow keys, save it; then the command line must
// write the very same file.
class tst_EndToEnd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_programDir;
    QString m_database;

    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The expected amounts use the dollar sign and the decimal point, whatever the machine's
        // locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_programDir = path(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(m_programDir));
        writeBytes(QDir(m_programDir).filePath(QStringLiteral("xpn.onq")),
                   "Vornel Ltd\r\n0113 555 0100\r\n1 Mill Lane\r\nLeeds\r\nLS1 4AP\r\n");
        writeBytes(QDir(m_programDir).filePath(QStringLiteral("invoice.htm")), templateText);
        writeBytes(path(QStringLiteral("cafe.job")), jobFile());
        m_database =
            writeFixtureDatabase(m_dir, QStringLiteral("jobs.mdb"),
                                 vornelTable(QStringLiteral("3\t7\tDesign\t2\t40\t%1\n"
                                                            "4\t8\tOther\t1\t10\t\n"
                                                            "5\t7\tDesign\t1.5\t45\t%1\n"
                                                            "6\t7\tBob's travel\t1\t0.5\tSave New File\n")
                                                 .arg(path(QStringLiteral("cafe.job")))));
    }

    void saveFromTheWindowThenFromTheCommandLine()
    {
        ScriptedDialog dialogs;
        RecordingMessageBox box;
        const QString saved = path(QStringLiteral("window.htm"));
        // The answers are used in order: the first by the Open dialog during Load, the second by
        // the Save dialog.
        dialogs.choose(m_database);
        dialogs.choose(saved);
        {
            frmMain window(dialogs, box, jobdb::DBEngine(), m_programDir);
            window.Load();
            QTRY_VERIFY(!window.isBusy());
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto *cboInvoices = window.findChild<QComboBox *>(QStringLiteral("cboInvoices"));
            QVERIFY(cboInvoices);
            QCOMPARE(cboInvoices->count(), 2);
            cboInvoices->setFocus();
            QTRY_VERIFY(cboInvoices->hasFocus());
            // Nothing is chosen yet, so one step down picks the first entry, invoice 7.
            QTest::keyClick(cboInvoices, Qt::Key_Down);
            QTRY_VERIFY(!window.isBusy());
            QCOMPARE(cboInvoices->currentText(), QStringLiteral("7"));
            QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("cmdSaveInvoice")),
                              Qt::LeftButton);
        }
        QVERIFY(box.messages.isEmpty());
        QVERIFY(dialogs.answers.isEmpty());
        QCOMPARE(readBytes(saved), QByteArray(expectedInvoice));

        // The built program, copied beside the same seller file and template.
        for (const char *name : {"vornel-invoicing", "vornel-mdb-reader"})
            QVERIFY(QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(name)),
                                QDir(m_programDir).filePath(QLatin1String(name))));
        const QString exported = path(QStringLiteral("cli.htm"));
        QProcess cli;
        // QLocale::setDefault does not reach another process, so the child gets the same locale
        // through its environment.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        cli.setProcessEnvironment(env);
        cli.start(
            QDir(m_programDir).filePath(QStringLiteral("vornel-invoicing")),
            {QStringLiteral("export"), m_database, QStringLiteral("7"), QStringLiteral("-o"), exported});
        QVERIFY(cli.waitForFinished(60000));
        // Checked before the exit code, so that a failure shows the program's own message.
        QCOMPARE(cli.readAllStandardError(), QByteArray());
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(readBytes(exported), readBytes(saved));
    }
};

QTEST_MAIN(tst_EndToEnd)
#include "tst_endtoend.moc"
