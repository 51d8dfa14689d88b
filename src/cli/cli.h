#pragma once

#include <QStringList>

namespace cli {

// Runs the program as a command-line tool on `arguments` (without the program
// name) and returns the exit status: 0 success, 1 a failed command, 2 usage.
int run(const QStringList &arguments);

} // namespace cli
