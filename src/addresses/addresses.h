#pragma once

#include "dao.h"
#include "invoicevalues.h"
#include "windowspath.h"

#include <QString>
#include <memory>

namespace addresses {

// Clears `soldBy` and fills it from the seller file in programFolder, line by
// line: a read that fails halfway leaves what it had read.
void loadSellerAddress(platform::Address &soldBy, const QString &programFolder);

// Clears `soldTo` and fills it from the job file that the open database names
// for the invoice; the path query's result stays in jobRecordset. A Windows
// path that names no file here is looked for through `jobFiles`.
void loadCustomerAddress(jobdb::Database &jobDatabase, const QString &invoiceText, platform::Address &soldTo,
                         std::shared_ptr<jobdb::Recordset> &jobRecordset,
                         platform::WindowsPathFinder &jobFiles);

} // namespace addresses
