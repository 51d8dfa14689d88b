#pragma once

#include <QString>
#include <QStringList>

namespace cli {

// Runs the program as a command-line tool on `arguments` (without the program
// name) and returns the exit status: 0 success, 1 a failed command, 2 usage.
// programFolder holds the seller file and the invoice template.
int run(const QStringList &arguments, const QString &programFolder);

} // namespace cli
