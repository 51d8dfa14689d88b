/*
 * Collects pairs of file and rule set and has outside programs judge them in a batch. add fills
 * the queue; run passes the files of each schema to xmllint, then writes a manifest of the
 * remaining checks for one Saxon process and reads its report. Both paths store findings and
 * verdicts under the same text key, made of absolute path and rule set name. errors and checked
 * merely look these up, so they have something to say only after run. When run fails halfway, the
 * results stored before the failure remain.
 */
#include "einvoice/officialrules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// The path is made absolute so that a relative and an absolute spelling of a file find the same
// entry. runRules puts the same form together from the report's text, so the two must stay alike.
QString key(const QString &file, RuleSet ruleSet)
{
    return QFileInfo(file).absoluteFilePath() + u'|' + ruleSetName(ruleSet);
}

// Percent-encodes what a URI cannot hold, such as a space as %20; runRules turns the URI back into
// a path when it comes home in the report.
QString uri(const QString &path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
}

// Runs a validator to its end; false, with `problem` set, when it could not run.
bool runProcess(const QString &program, const QStringList &arguments, QByteArray &out, QByteArray &err,
                int &exitCode, QString &problem)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(30000)) {
        problem = QStringLiteral("%1 did not start: %2").arg(program, process.errorString());
        return false;
    }
    // Ends the child's standard input, so a program that reads it sees the end instead of waiting.
    process.closeWriteChannel();
    if (!process.waitForFinished(540000) || process.exitStatus() != QProcess::NormalExit) {
        // The message is taken before kill, which would replace the process's own error by that of
        // the kill. The second wait lets the child end before `process` is destroyed.
        problem = QStringLiteral("%1 did not finish: %2").arg(program, process.errorString());
        process.kill();
        process.waitForFinished();
        return false;
    }
    // A nonzero exit code still counts as having run; what it means is left to the caller, since
    // xmllint uses one for invalid files.
    out = process.readAllStandardOutput();
    err = process.readAllStandardError();
    exitCode = process.exitCode();
    return true;
}

bool isSchema(RuleSet ruleSet)
{
    return ruleSet == RuleSet::CiiSchema || ruleSet == RuleSet::UblSchema;
}

} // namespace

// These names are more than labels: they identify the rule sets in the manifest, return in Saxon's
// report and form part of the result key, so each has to be distinct.
QString ruleSetName(RuleSet ruleSet)
{
    switch (ruleSet) {
    case RuleSet::CiiSchema:
        return QStringLiteral("cii-schema");
    case RuleSet::UblSchema:
        return QStringLiteral("ubl-schema");
    case RuleSet::En16931Cii:
        return QStringLiteral("en16931-cii");
    case RuleSet::En16931Ubl:
        return QStringLiteral("en16931-ubl");
    case RuleSet::XRechnungCii:
        return QStringLiteral("xrechnung-cii");
    case RuleSet::XRechnungUbl:
        return QStringLiteral("xrechnung-ubl");
    case RuleSet::PeppolUbl:
        return QStringLiteral("peppol-ubl");
    }
    return {};
}

// The schema and the EN 16931 rules apply to each combination, and a profile adds its own set on
// top. CII with Peppol adds nothing, as there is no such rule set.
QList<RuleSet> ruleSetsFor(einvoice::Syntax syntax, einvoice::Profile profile)
{
    using einvoice::Profile;
    if (syntax == einvoice::Syntax::Cii) {
        QList<RuleSet> sets{RuleSet::CiiSchema, RuleSet::En16931Cii};
        if (profile == Profile::XRechnung)
            sets << RuleSet::XRechnungCii;
        return sets;
    }
    QList<RuleSet> sets{RuleSet::UblSchema, RuleSet::En16931Ubl};
    if (profile == Profile::XRechnung)
        sets << RuleSet::XRechnungUbl;
    if (profile == Profile::Peppol)
        sets << RuleSet::PeppolUbl;
    return sets;
}

OfficialRules::OfficialRules(QString rulesDir, QString driver)
    : m_rulesDir(std::move(rulesDir)), m_driver(std::move(driver))
{
}

void OfficialRules::add(const QString &file, RuleSet ruleSet)
{
    // The absolute path matters for runSchema too, which finds a file's messages by the exact path
    // it gave to xmllint.
    m_queue.append({QFileInfo(file).absoluteFilePath(), ruleSet});
}

QStringList OfficialRules::errors(const QString &file, RuleSet ruleSet) const
{
    // An unknown key also gives an empty list, so an empty answer means acceptance only when
    // checked is true for the same pair.
    return m_errors.value(key(file, ruleSet));
}

bool OfficialRules::checked(const QString &file, RuleSet ruleSet) const
{
    return m_checked.value(key(file, ruleSet));
}

bool OfficialRules::run(const QString &workDir, QString &problem)
{
    for (const RuleSet schema : {RuleSet::CiiSchema, RuleSet::UblSchema}) {
        QStringList files;
        for (const auto &[file, ruleSet] : std::as_const(m_queue)) {
            if (ruleSet == schema)
                files << file;
        }
        // Without files for a schema xmllint is not started at all, so a run of rule checks alone
        // does not need it.
        if (!files.isEmpty() && !runSchema(schema, files, problem))
            return false;
    }
    return runRules(workDir, problem);
}

// Checks the files in one xmllint call and sorts its shared error output by file afterwards.
bool OfficialRules::runSchema(RuleSet ruleSet, const QStringList &files, QString &problem)
{
    // The schemas the program builds in: xmllint judges by the same files.
    const QString xsd =
        QDir(QStringLiteral(VORNEL_EINVOICE_SCHEMAS))
            .filePath(ruleSet == RuleSet::CiiSchema ? QStringLiteral("cii/CrossIndustryInvoice_100pD16B.xsd")
                                                    : QStringLiteral("ubl21/maindoc/UBL-Invoice-2.1.xsd"));
    QByteArray out, err;
    int exitCode = 0;
    if (!runProcess(QStringLiteral("xmllint"),
                    QStringList{QStringLiteral("--noout"), QStringLiteral("--schema"), xsd} + files, out, err,
                    exitCode, problem))
        return false;
    // 0: all valid, 3: some invalid; anything else means the schema itself failed.
    if (exitCode != 0 && exitCode != 3) {
        problem = QStringLiteral("xmllint exited with %1: %2").arg(exitCode).arg(QString::fromUtf8(err));
        return false;
    }
    const QString said = QString::fromUtf8(err);
    for (const QString &file : files) {
        QStringList found;
        // Stays false when xmllint gives no closing line for the file, so silence does not pass
        // for a verdict.
        bool verdict = false;
        for (const QString &line : said.split(u'\n')) {
            if (line == file + QLatin1StringView(" validates")) {
                verdict = true;
            } else if (line == file + QLatin1StringView(" fails to validate")) {
                verdict = true;
                // The general line is kept only if no detail came before it; a rejected file thus
                // has at least one error.
                if (found.isEmpty())
                    found << line;
            } else if (line.startsWith(file + u':')) {
                // Strips the path and its colon: "/tmp/a.xml:12: element x" is kept as "12:
                // element x".
                found << line.mid(file.size() + 1);
            }
        }
        m_errors.insert(key(file, ruleSet), found);
        m_checked.insert(key(file, ruleSet), verdict);
    }
    return true;
}

bool OfficialRules::runRules(const QString &workDir, QString &problem)
{
    const QDir rules(m_rulesDir);
    const QString merge = rules.filePath(QStringLiteral("xrechnung/src/xsl/peppol-into-xr.xsl"));
    const QString manifestPath = QDir(workDir).filePath(QStringLiteral("manifest.xml"));
    QFile manifest(manifestPath);
    if (!manifest.open(QIODevice::WriteOnly)) {
        problem = manifest.errorString();
        return false;
    }
    QXmlStreamWriter xml(&manifest);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("checks"));
    // Describes one rule set. `attribute` says whether `path` is a ready stylesheet or a
    // schematron source; a `syntax` also brings in the merge stylesheet, as for the two XRechnung
    // sets.
    const auto ruleset = [&](RuleSet set, const QString &attribute, const QString &path,
                             const QString &syntax) {
        xml.writeStartElement(QStringLiteral("ruleset"));
        xml.writeAttribute(QStringLiteral("name"), ruleSetName(set));
        xml.writeAttribute(attribute, uri(rules.filePath(path)));
        if (!syntax.isEmpty()) {
            xml.writeAttribute(QStringLiteral("merge"), uri(merge));
            xml.writeAttribute(QStringLiteral("syntax"), syntax);
        }
        xml.writeEndElement();
    };
    ruleset(RuleSet::En16931Cii, QStringLiteral("xslt"),
            QStringLiteral("en16931/cii/EN16931-CII-validation.xslt"), {});
    ruleset(RuleSet::En16931Ubl, QStringLiteral("xslt"),
            QStringLiteral("en16931/ubl/EN16931-UBL-validation.xslt"), {});
    ruleset(RuleSet::XRechnungCii, QStringLiteral("schematron"),
            QStringLiteral("xrechnung/src/validation/schematron/cii/XRechnung-CII-validation.sch"),
            QStringLiteral("CII"));
    ruleset(RuleSet::XRechnungUbl, QStringLiteral("schematron"),
            QStringLiteral("xrechnung/src/validation/schematron/ubl/XRechnung-UBL-validation.sch"),
            QStringLiteral("UBL"));
    ruleset(RuleSet::PeppolUbl, QStringLiteral("schematron"), QStringLiteral("peppol/PEPPOL-EN16931-UBL.sch"),
            {});
    int checks = 0;
    for (const auto &[file, set] : std::as_const(m_queue)) {
        if (isSchema(set))
            continue;
        xml.writeStartElement(QStringLiteral("check"));
        xml.writeAttribute(QStringLiteral("file"), uri(file));
        xml.writeAttribute(QStringLiteral("ruleset"), ruleSetName(set));
        xml.writeEndElement();
        ++checks;
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    // Closing flushes the manifest, which Saxon opens by its path. With no rule checks queued Java
    // is not started.
    manifest.close();
    if (checks == 0)
        return true;

    QByteArray out, err;
    int exitCode = 0;
    // -it starts the driver at its initial template, without a source document; the name=value
    // arguments are stylesheet parameters.
    const QStringList arguments{
        QStringLiteral("-cp"),
        QStringLiteral("/usr/share/java/Saxon-HE.jar"),
        QStringLiteral("net.sf.saxon.Transform"),
        QStringLiteral("-it"),
        QStringLiteral("-xsl:") + m_driver,
        QStringLiteral("manifest=") + uri(manifestPath),
        QStringLiteral("schxslt=") +
            uri(rules.filePath(QStringLiteral("schxslt/xslt/2.0/pipeline-for-svrl.xsl"))),
    };
    if (!runProcess(QStringLiteral("java"), arguments, out, err, exitCode, problem))
        return false;
    if (exitCode != 0) {
        problem = QStringLiteral("Saxon exited with %1: %2").arg(exitCode).arg(QString::fromUtf8(err));
        return false;
    }

    QXmlStreamReader reader(out);
    QString current;
    // Going on at "results" steps into it, so the next turns meet its children one by one.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1StringView("results"))
            continue;
        if (reader.name() != QLatin1StringView("result")) {
            reader.skipCurrentElement();
            continue;
        }
        const QString file = QUrl(reader.attributes().value(QStringLiteral("file")).toString()).toLocalFile();
        const QString set = reader.attributes().value(QStringLiteral("ruleset")).toString();
        current = QFileInfo(file).absoluteFilePath() + u'|' + set;
        // A missing or unreadable count becomes 0 and leaves the file unchecked.
        m_checked.insert(current, reader.attributes().value(QStringLiteral("fired")).toInt() > 0);
        QStringList found;
        while (reader.readNextStartElement()) {
            const QString flag = reader.attributes().value(QStringLiteral("flag")).toString();
            const QString id = reader.attributes().value(QStringLiteral("id")).toString();
            const QString location = reader.attributes().value(QStringLiteral("location")).toString();
            // Moves the reader to the end of the element, so the attributes have to be read
            // before.
            const QString text = reader.readElementText();
            // Warnings and information are advice; only these stop a receiver.
            if (flag.isEmpty() || flag == QLatin1StringView("fatal"))
                found << QStringLiteral("[%1] %2 at %3").arg(id, text, location);
        }
        m_errors.insert(current, found);
    }
    // Also catches empty or cut-off output, which ends the loop above just as a complete report
    // does.
    if (reader.hasError()) {
        problem = QStringLiteral("unreadable report: %1").arg(reader.errorString());
        return false;
    }
    return true;
}
