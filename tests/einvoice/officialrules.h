#pragma once

#include "einvoice/einvoice.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The official validation artefacts under rules/, run offline: the XML
// schemas with xmllint, every schematron and validation stylesheet in one
// Saxon process (validate.xsl), each compiled once per run.
enum class RuleSet {
    CiiSchema,    // CII D16B XML schema
    UblSchema,    // UBL 2.1 Invoice XML schema
    En16931Cii,   // CEN EN 16931 rules for CII
    En16931Ubl,   // CEN EN 16931 rules for UBL
    XRechnungCii, // XRechnung rules for CII, with the Peppol rules it takes in
    XRechnungUbl, // XRechnung rules for UBL, with the Peppol rules it takes in
    PeppolUbl     // Peppol BIS Billing 3.0 rules
};

QString ruleSetName(RuleSet ruleSet);

// What a receiver of `profile` in `syntax` validates with.
QList<RuleSet> ruleSetsFor(einvoice::Syntax syntax, einvoice::Profile profile);

class OfficialRules
{
public:
    // `rulesDir`: tests/einvoice/rules; `driver`: validate.xsl.
    OfficialRules(QString rulesDir, QString driver);

    // Queues `file` to be checked by `ruleSet` on the next run.
    void add(const QString &file, RuleSet ruleSet);

    // Runs every queued check. False, with `problem` set, when a validator
    // could not run at all (a missing program, a crash, no report).
    bool run(const QString &workDir, QString &problem);

    // What `ruleSet` found wrong with `file` that stops a receiver: each
    // failed assertion of flag fatal (or none) as "[id] text at location",
    // each schema error as xmllint says it. Empty: accepted.
    QStringList errors(const QString &file, RuleSet ruleSet) const;

    // Whether `ruleSet` actually looked at `file`: a report came back, and
    // for rules, at least one rule fired.
    bool checked(const QString &file, RuleSet ruleSet) const;

private:
    bool runSchema(RuleSet ruleSet, const QStringList &files, QString &problem);
    bool runRules(const QString &workDir, QString &problem);

    QString m_rulesDir;
    QString m_driver;
    QList<QPair<QString, RuleSet>> m_queue;
    QHash<QString, QStringList> m_errors; // by key(file, ruleSet)
    QHash<QString, bool> m_checked;
};
