#pragma once

#include "platform/error.h"

#include <QByteArray>
#include <QString>

// What reading invoice.ini and customers.csv share.
namespace settings {

// Error `number` with its usual description, the file and a reason in brackets.
platform::Error settingsFileError(int number, const QString &file, const QString &reason = {});

// The whole of the regular file `file`, read in one go so that what is checked
// is what is used. Error 380 for a file over `limit` bytes (`limitText` says
// how much, "1 MiB"), even one that grows while it is read; 75 for a path that
// is no regular file (opened without waiting, so a FIFO fails instead of
// blocking); 70 for one that cannot be read.
QByteArray readSettingsFile(const QString &file, qint64 limit, const QString &limitText);

} // namespace settings
