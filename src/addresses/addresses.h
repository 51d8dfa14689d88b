#pragma once

#include "controls.h"
#include "dao.h"
#include "windowspath.h"

#include <QString>
#include <memory>

namespace addresses {

// Clears the From block and fills it from the seller file in programFolder.
void loadSellerAddress(platform::AddressBoxes soldBy, const QString &programFolder);

// Clears the Sold To block and fills it from the job file that the open
// database names for the invoice; the path query's result stays in jobRecordset.
// A Windows path that names no file here is looked for through `jobFiles`.
void loadCustomerAddress(jobdb::Database &jobDatabase, const QString &invoiceText,
                         platform::AddressBoxes soldTo, std::shared_ptr<jobdb::Recordset> &jobRecordset,
                         platform::WindowsPathFinder &jobFiles);

} // namespace addresses
