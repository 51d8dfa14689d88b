#pragma once

#include "settings/customers.h"
#include "settings/invoicesettings.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace settings {

// The invoice settings files in the order they override each other: the
// program folder's invoice.ini, the user's settings file, and the file given
// for one run (empty: none).
QStringList settingsFiles(const QString &programFolder, const QString &userFile, const QString &oneRunFile);

// The settings of `files`, each over the ones before, and the customers.csv
// beside each, the later rows over the earlier ones. A missing file is no
// layer; a bad one is error 380, 70 or 75 naming it.
struct SettingsLayers
{
    InvoiceSettings settings;
    QList<Customer> customers;
};
SettingsLayers loadSettingsLayers(const QStringList &files);

} // namespace settings
