#pragma once

#include "settings/invoicesettings.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// What the invoice settings know of each customer, from customers.csv beside
// invoice.ini: a table users keep in a spreadsheet.
namespace settings {

// An unset fact is an empty text or nothing.
struct Customer
{
    QString name;    // as the customer's name line reads, trimmed
    QString country; // ISO 3166-1 alpha-2, in capitals
    QString vatId, email, buyerReference;
    std::optional<TaxKind> taxKind;

    friend bool operator==(const Customer &, const Customer &) = default;
};

// "customers.csv" in the folder of `settingsFile`.
QString customersFileBeside(const QString &settingsFile);

// The rows of a customers file: UTF-8 with or without a byte-order mark, a
// header row naming the columns Name, Country, VatId, Email, BuyerReference,
// TaxKind in any order and letter case (Name required, the rest optional,
// others ignored), one customer a row; blank rows are skipped, every field is
// trimmed. A missing file has no rows. Error 380 naming the file (and the
// line) for a file over 16 MiB, a file that is not UTF-8, a header without
// Name or naming a column twice, a row with another number of fields than the
// header, an empty name, a name given twice, a bad country code or tax kind;
// 75 for a path that is no regular file, 70 for one that cannot be read.
QList<Customer> loadCustomers(const QString &file);

// `below` with each row of `above` in place of a row of the same name (the
// user's rows over the program folder's), new names appended.
QList<Customer> layeredCustomers(QList<Customer> below, const QList<Customer> &above);

// The customer whose name matches `nameLine` trimmed, regardless of letter case.
std::optional<Customer> findCustomer(const QList<Customer> &customers, QStringView nameLine);

// `customers` as a customers file: the header row, then a row each, CR LF,
// UTF-8 without a byte-order mark (to be written by the program's one save path).
QByteArray customersFileText(const QList<Customer> &customers);

} // namespace settings
