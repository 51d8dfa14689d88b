#include "cli/settingsoptions.h"

#include "invoice/invoicefacts.h"
#include "platform/error.h"
#include "settings/customers.h"

#include <QFileInfo>
#include <QSettings>

namespace cli {
namespace {

const QCommandLineOption settingsOption(QStringLiteral("settings"), QString(), QStringLiteral("FILE"));

// The single facts the command line sets, with the setting each one overrides.
struct FactOption
{
    QCommandLineOption option;
    const char *key;
};

const QList<FactOption> &factOptions()
{
    static const QList<FactOption> options{
        {QCommandLineOption(QStringLiteral("tax-rate"), QString(), QStringLiteral("PERCENT")),
         "Invoice/TaxRate"},
        {QCommandLineOption(QStringLiteral("due-days"), QString(), QStringLiteral("DAYS")),
         "Payment/DueDays"},
        {QCommandLineOption(QStringLiteral("currency"), QString(), QStringLiteral("CODE")),
         "Invoice/Currency"},
    };
    return options;
}

} // namespace

void SettingsOptions::addTo(QCommandLineParser &parser)
{
    parser.addOption(settingsOption);
    for (const FactOption &fact : factOptions())
        parser.addOption(fact.option);
}

bool SettingsOptions::readFrom(const QCommandLineParser &parser, QString &problem)
{
    if (parser.isSet(settingsOption)) {
        settingsFile = parser.value(settingsOption);
        // A missing file would be no layer at all, and a mistyped name would
        // leave the invoice without the facts the user asked for.
        if (!QFileInfo::exists(settingsFile)) {
            problem = QStringLiteral("--settings: no file '%1'").arg(settingsFile);
            return false;
        }
    }
    // Checked now, so that a mistyped value is a usage error before any file is read.
    settings::InvoiceSettings check;
    for (const FactOption &fact : factOptions()) {
        if (!parser.isSet(fact.option))
            continue;
        const OneRunSetting setting{QLatin1String(fact.key), parser.value(fact.option),
                                    QStringLiteral("--") + fact.option.names().constFirst()};
        try {
            settings::applySetting(check, setting.key, setting.value, setting.option);
        } catch (const platform::Error &error) {
            problem = error.description();
            return false;
        }
        oneRun.append(setting);
    }
    return true;
}

settings::SettingsLayers loadCommandSettings(const SettingsOptions &options, const QString &programFolder)
{
    // QSettings() names the user's file as the window reads and writes it:
    // ~/.config/Vornel/vornel-invoicing.conf.
    settings::SettingsLayers layers = settings::loadSettingsLayers(
        settings::settingsFiles(programFolder, QSettings().fileName(), options.settingsFile));
    for (const SettingsOptions::OneRunSetting &setting : options.oneRun)
        settings::applySetting(layers.settings, setting.key, setting.value, setting.option);
    return layers;
}

std::optional<platform::NumberConvention> numbersToRead(std::optional<platform::NumberConvention> option,
                                                        const settings::InvoiceSettings &settings)
{
    return option ? option : settings.numbers;
}

std::optional<settings::Customer> customerOf(const invoice::InvoiceData &invoice,
                                             const settings::SettingsLayers &layers)
{
    return settings::findCustomer(layers.customers, invoice.soldTo.line1);
}

void fillInvoiceFacts(invoice::InvoiceData &invoice, const settings::SettingsLayers &layers)
{
    invoice.facts = invoice::invoiceFacts(invoice, layers.settings, customerOf(invoice, layers));
}

} // namespace cli
