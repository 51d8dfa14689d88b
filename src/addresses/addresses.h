#pragma once

#include "platform/invoicevalues.h"
#include "platform/windowspath.h"

#include <QString>

namespace addresses {

// Clears `soldBy` and fills it from the seller file in programFolder, line by
// line: a read that fails halfway leaves what it had read.
void loadSellerAddress(platform::Address &soldBy, const QString &programFolder);

// Fills `soldTo` from the job file at `path`, line by line. A Windows path
// that names no file here is looked for through `jobFiles`; no file found
// leaves `soldTo` as it is and returns false.
bool readCustomerAddress(const QString &path, platform::WindowsPathFinder &jobFiles,
                         platform::Address &soldTo);

} // namespace addresses
