#include "officialrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using einvoice::Profile;
using einvoice::Syntax;

namespace {

struct Choice
{
    const char *format, *profile;
    Syntax syntax;
    Profile profileValue;
};

// The choices a user of the sample makes: XRechnung in both syntaxes, Peppol,
// and the core standard that Factur-X carries.
const QList<Choice> &choices()
{
    static const QList<Choice> all = {
        {"cii", "xrechnung", Syntax::Cii, Profile::XRechnung},
        {"ubl", "xrechnung", Syntax::Ubl, Profile::XRechnung},
        {"ubl", "peppol", Syntax::Ubl, Profile::Peppol},
        {"cii", "en16931", Syntax::Cii, Profile::En16931},
    };
    return all;
}

QString folderOf(const Choice &choice)
{
    return u"%1-%2"_s.arg(QLatin1StringView(choice.format), QLatin1StringView(choice.profile));
}

struct RunResult
{
    int exitCode = -1;
    QByteArray out, err;
};

} // namespace

// The bundled sample, as the build writes it, exported by the built program
// with the example e-invoice settings (examples/e-invoice, copied beside the
// sample) exactly as the README shows: every invoice with a customer in every
// choice, each file checked by its profile's official rules in one run.
class TestEInvoiceSample : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    const QString m_sample = QStringLiteral(VORNEL_SAMPLE_DIR);
    const QString m_program = QStringLiteral(VORNEL_PROGRAM);
    QStringList m_invoices;           // the sample's invoices, as list names them
    QHash<QString, RunResult> m_runs; // by folder
    OfficialRules m_rules{QStringLiteral(VORNEL_EINVOICE_RULES), QStringLiteral(VORNEL_EINVOICE_DRIVER)};

    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // The program as a user without settings of their own runs it: only the
    // program folder's invoice.ini (every key commented out) and --settings.
    RunResult run(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"LC_ALL"_s, u"en_US.UTF-8"_s);
        env.insert(u"XDG_CONFIG_HOME"_s, path(u"config"_s));
        env.insert(u"HOME"_s, m_dir.path());
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(m_dir.path());
        process.start(m_program, arguments);
        RunResult result;
        if (!process.waitForFinished(120000))
            return result;
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    QString database() const { return QDir(m_sample).filePath(u"jobs.mdb"_s); }
    QString settingsFile() const { return QDir(m_sample).filePath(u"e-invoice/invoice.ini"_s); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(QFileInfo::exists(settingsFile()), qPrintable(settingsFile()));
        const RunResult listed = run({u"list"_s, database()});
        QCOMPARE(listed.exitCode, 0);
        m_invoices = QString::fromUtf8(listed.out).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(m_invoices.size() >= 5);

        for (const Choice &choice : choices()) {
            const QString folder = path(folderOf(choice));
            m_runs.insert(folderOf(choice),
                          run({u"export"_s, database(), u"--all"_s, u"-d"_s, folder, u"--format"_s,
                               QLatin1StringView(choice.format), u"--profile"_s,
                               QLatin1StringView(choice.profile), u"--settings"_s, settingsFile()}));
            const QStringList written = QDir(folder).entryList({u"*.xml"_s}, QDir::Files);
            for (const QString &file : written) {
                for (const RuleSet set : ruleSetsFor(choice.syntax, choice.profileValue))
                    m_rules.add(QDir(folder).filePath(file), set);
            }
        }
        QString problem;
        QVERIFY2(m_rules.run(m_dir.path(), problem), qPrintable(problem));
    }

    // Every invoice with a customer is written, and the one without a job
    // file (no buyer at all) is refused naming what it lacks, not written
    // half; the run then exits with 1.
    void everyInvoiceWithACustomerIsWritten_data()
    {
        QTest::addColumn<QString>("folder");
        for (const Choice &choice : choices())
            QTest::newRow(qPrintable(folderOf(choice))) << folderOf(choice);
    }

    void everyInvoiceWithACustomerIsWritten()
    {
        QFETCH(QString, folder);
        const RunResult r = m_runs.value(folder);
        const QString err = QString::fromUtf8(r.err);
        QStringList expected;
        for (const QString &invoice : std::as_const(m_invoices)) {
            if (invoice == "1004"_L1) {
                QVERIFY2(err.contains(u"Error 380: Invoice 1004 cannot be written as"_s), qPrintable(err));
                QVERIFY2(err.contains(u"BT-44 Buyer name"_s), qPrintable(err));
            } else {
                expected << u"invoice-%1.xml"_s.arg(invoice);
            }
        }
        QCOMPARE(QDir(path(folder)).entryList({u"*.xml"_s}, QDir::Files, QDir::Name), expected);
        // Nothing but the one invoice without a customer is said to fail.
        QCOMPARE(err.count(u"Error "_s), 1);
        QCOMPARE(r.exitCode, 1);
    }

    // Each written file passes every rule set its receiver checks it with.
    void everyWrittenInvoiceValidates()
    {
        QStringList failures;
        int files = 0;
        for (const Choice &choice : choices()) {
            const QDir folder(path(folderOf(choice)));
            for (const QString &name : folder.entryList({u"*.xml"_s}, QDir::Files)) {
                ++files;
                const QString file = folder.filePath(name);
                for (const RuleSet set : ruleSetsFor(choice.syntax, choice.profileValue)) {
                    if (!m_rules.checked(file, set))
                        failures << u"%1/%2: %3 did not run"_s.arg(folderOf(choice), name, ruleSetName(set));
                    for (const QString &error : m_rules.errors(file, set))
                        failures << u"%1/%2 %3: %4"_s.arg(folderOf(choice), name, ruleSetName(set), error);
                }
            }
        }
        QCOMPARE(files, int(choices().size() * (m_invoices.size() - 1)));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 40).join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestEInvoiceSample)
#include "tst_einvoicesample.moc"
