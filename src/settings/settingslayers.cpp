/*
 * Builds the layered settings: settingsFiles fixes the order of the files, and loadSettingsLayers
 * reads that list front to back, so a later file wins over an earlier one.
 */
#include "settings/settingslayers.h"

#include <QFileInfo>

namespace settings {

QStringList settingsFiles(const QString &programFolder, const QString &userFile, const QString &oneRunFile)
{
    QStringList files{programFolder + QStringLiteral("/invoice.ini"), userFile};
    if (!oneRunFile.isEmpty())
        files.append(oneRunFile);
    return files;
}

SettingsLayers loadSettingsLayers(const QStringList &files)
{
    SettingsLayers layers;
    layers.settings = loadInvoiceSettings(files);
    // Each pass lays this file's rows over those gathered so far.
    for (const QString &file : files) {
        const QString customers = customersFileBeside(file);
        if (QFileInfo::exists(customers))
            layers.customers = layeredCustomers(layers.customers, loadCustomers(customers));
    }
    return layers;
}

} // namespace settings
