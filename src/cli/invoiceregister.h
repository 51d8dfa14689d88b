#pragma once

#include "invoice/htmlinvoice.h"
#include "settings/settingslayers.h"

#include <QString>

// The register of invoices a bookkeeper reads into a spreadsheet: one CSV
// record per invoice (RFC 4180, UTF-8), amounts as plain decimals with a point
// and dates as YYYY-MM-DD, so that any spreadsheet reads them as numbers and days.
namespace cli {

// The header record: Number, Invoice Date, Customer, Net, Tax Rate, Tax,
// Gross, Currency, Due Date.
QString registerHeader();

// The record of `invoice`: its amounts as the invoice's net, tax and gross
// count them, the rate in percent ("19", "7.5"); rate and tax empty where no
// tax applies, currency and due date empty where unset. A text that a
// spreadsheet would run as a formula (a customer "=HYPERLINK(...)") starts
// with a quote.
QString registerRecord(const invoice::InvoiceData &invoice, const settings::SettingsLayers &layers);

} // namespace cli
