#pragma once

#include <QString>
#include <QStringList>

namespace cli {

// Runs the program as a command-line tool on `arguments` (without the program
// name) and returns the exit status: 0 success, 1 a failed command, 2 usage.
// programFolder holds the seller file and the invoice template.
int run(const QStringList &arguments, const QString &programFolder);

// Whether `arguments` (without the program name and Qt's own options) are for
// run() rather than the window: none or one DATABASE open the window, where a
// DATABASE is an existing file or a name with a "/" or a "."; a command word,
// an option or anything else is the command line's (and may be its usage error).
bool isCommandLine(const QStringList &arguments);

} // namespace cli
