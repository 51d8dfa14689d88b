#pragma once

#include "invoice/htmlinvoice.h"
#include "platform/numbertext.h"
#include "settings/settingslayers.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <optional>

namespace cli {

// The options of every command that fills an invoice's tax, payment and
// currency facts: another settings file for one run, and single facts that
// override every file. Each is added to the command's parser and read back
// here, so that show, export and register take the same ones.
struct SettingsOptions
{
    // A fact given on the command line, applied as the settings files apply theirs.
    struct OneRunSetting
    {
        QString key;    // "Invoice/TaxRate"
        QString value;  // as typed; empty unsets the fact for this run
        QString option; // "--tax-rate": where an error says the value came from
    };

    QString settingsFile; // --settings; empty: none
    QList<OneRunSetting> oneRun;

    static void addTo(QCommandLineParser &parser);
    // False, with `problem` set, on a usage error: a value its setting does
    // not take, or a --settings that names no file.
    bool readFrom(const QCommandLineParser &parser, QString &problem);
};

// The settings a command runs with, each layer over the ones before: the
// program folder's invoice.ini, the user's settings file, --settings, the
// single options; customers.csv beside each file. A bad file is the error of
// settings::loadSettingsLayers, naming the setting and the file.
settings::SettingsLayers loadCommandSettings(const SettingsOptions &options, const QString &programFolder);

// How hours and prices are read: --numbers, else the settings' Numbers, else
// (nothing) the database's own convention.
std::optional<platform::NumberConvention> numbersToRead(std::optional<platform::NumberConvention> option,
                                                        const settings::InvoiceSettings &settings);

// The customer row of `invoice`, found by its Sold To name line.
std::optional<settings::Customer> customerOf(const invoice::InvoiceData &invoice,
                                             const settings::SettingsLayers &layers);

// Fills `invoice.facts` from the settings and its customer's row.
void fillInvoiceFacts(invoice::InvoiceData &invoice, const settings::SettingsLayers &layers);

} // namespace cli
