/*
 * Reads a customer table into checked Customer values, merges two such lists, looks a customer up
 * by name and writes a list back as text. Loading runs in stages: the bytes are read under a size
 * limit, checked as UTF-8, split into records, and the header row is resolved to column positions
 * that the data rows are then read through. The first bad row ends the load with an error, so a
 * caller gets the whole list or none of it. Loading, merging and lookup compare names by the same
 * rule.
 */
#include "settings/customers.h"

#include "platform/error.h"
#include "platform/textencoding.h"
#include "settings/codes.h"
#include "settings/csvtable.h"
#include "settings/settingsfile.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace settings {

namespace {

using platform::Error;
using platform::ErrorNumber::InvalidPropertyValue;

// Far beyond any customer list, small enough that reading it whole is harmless.
constexpr qint64 MaximumFileSize = 16 * 1024 * 1024;

// The values index columnNames and the array made by columnsOf, so both lists keep the same order;
// ColumnCount stays last because it sizes them. customersFileText lists its fields in this order
// too.
enum Column { Name, Country, VatId, Email, BuyerReference, TaxKindColumn, ColumnCount };
constexpr std::array<const char *, ColumnCount> columnNames = {"Name",  "Country",        "VatId",
                                                               "Email", "BuyerReference", "TaxKind"};

Error rowError(const QString &file, int line, const QString &reason)
{
    return Error(InvalidPropertyValue, QStringLiteral("%1, line %2: %3").arg(file).arg(line).arg(reason));
}

QString decodeUtf8(QByteArray bytes, const QString &file)
{
    // The mark has to go before parsing, or it would become part of the first column's name and
    // that column would not be recognised.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    platform::Utf8Check check;
    check.add(bytes.constData(), bytes.size());
    if (!check.valid())
        throw settingsFileError(InvalidPropertyValue, file, QStringLiteral("not UTF-8 text"));
    return QString::fromUtf8(bytes);
}

// For each column, its index in the header row, or -1.
std::array<int, ColumnCount> columnsOf(const CsvRecord &header, const QString &file)
{
    std::array<int, ColumnCount> at;
    // -1 marks a column the header does not name. The header `Email,Notes,Name` gives Email 0 and
    // Name 2, leaves the other four at -1 and passes over Notes.
    at.fill(-1);
    for (int i = 0; i < header.fields.size(); ++i) {
        const QString name = header.fields[i].trimmed();
        for (int c = 0; c < ColumnCount; ++c) {
            if (name.compare(QLatin1StringView(columnNames[c]), Qt::CaseInsensitive) != 0)
                continue;
            if (at[c] >= 0)
                throw rowError(
                    file, header.line,
                    QStringLiteral("the column %1 is named twice").arg(QLatin1StringView(columnNames[c])));
            at[c] = i;
        }
    }
    if (at[Name] < 0)
        throw rowError(file, header.line, QStringLiteral("the header row names no column Name"));
    return at;
}

bool isBlank(const QStringList &fields)
{
    return std::all_of(fields.begin(), fields.end(), [](const QString &f) { return f.trimmed().isEmpty(); });
}

// Relies on two earlier checks: columnsOf has made sure there is a Name column, and loadCustomers
// that the row is as wide as the header, so the positions in `at` lie within row.fields.
Customer customerOf(const CsvRecord &row, const std::array<int, ColumnCount> &at, const QString &file)
{
    // A column absent from the header reads as an empty text, just like an empty cell, so optional
    // facts need no case of their own.
    auto field = [&](Column c) { return at[c] < 0 ? QString() : row.fields[at[c]].trimmed(); };
    Customer customer;
    customer.name = field(Name);
    if (customer.name.isEmpty())
        throw rowError(file, row.line, QStringLiteral("the Name is empty"));
    // Capitalised before the check, so `de` is looked up and stored as `DE`; the error below
    // quotes the cell as it was typed.
    customer.country = field(Country).toUpper();
    if (!customer.country.isEmpty() && !isCountryCode(customer.country))
        throw rowError(file, row.line,
                       QStringLiteral("Country \"%1\" is not an ISO 3166-1 two-letter country code")
                           .arg(field(Country)));
    customer.vatId = field(VatId);
    customer.email = field(Email);
    customer.buyerReference = field(BuyerReference);
    const QString kind = field(TaxKindColumn);
    // An empty cell leaves taxKind unset, while a word that taxKindNamed does not know is an error
    // and is not taken for unset.
    if (!kind.isEmpty()) {
        customer.taxKind = taxKindNamed(kind);
        if (!customer.taxKind)
            throw rowError(file, row.line,
                           QStringLiteral("TaxKind \"%1\" is not one of standard, zero, exempt, "
                                          "reverse-charge, not-subject")
                               .arg(kind));
    }
    return customer;
}

// The one rule for when two names mean the same customer: ` ACME Ltd` and `acme ltd ` do. The
// duplicate check, the layering and the lookup depend on agreeing about it.
bool sameName(QStringView a, QStringView b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

QString customersFileBeside(const QString &settingsFile)
{
    return QFileInfo(settingsFile).dir().filePath(QStringLiteral("customers.csv"));
}

QList<Customer> loadCustomers(const QString &file)
{
    if (!QFileInfo::exists(file))
        return {};
    // The limit is passed twice, as a number to compare with and as words for the error; change
    // both together.
    const QString text = decodeUtf8(readSettingsFile(file, MaximumFileSize, QStringLiteral("16 MiB")), file);
    const QList<CsvRecord> records = parseCsv(text, file);
    if (records.isEmpty())
        return {};
    const std::array<int, ColumnCount> at = columnsOf(records.first(), file);
    const qsizetype width = records.first().fields.size();

    QList<Customer> customers;
    // Runs parallel to `customers`: lines[c] is where customers[c] starts, for the duplicate error
    // to point at.
    QList<int> lines;
    for (qsizetype r = 1; r < records.size(); ++r) {
        const CsvRecord &row = records[r];
        // Tested before the width, so that a row of bare commas or spaces is skipped even when its
        // number of fields differs from the header's.
        if (isBlank(row.fields))
            continue;
        if (row.fields.size() != width)
            throw rowError(
                file, row.line,
                QStringLiteral("%1 fields where the header row has %2").arg(row.fields.size()).arg(width));
        const Customer customer = customerOf(row, at, file);
        for (qsizetype c = 0; c < customers.size(); ++c) {
            if (sameName(customers[c].name, customer.name))
                throw rowError(
                    file, row.line,
                    QStringLiteral("the Name \"%1\" is on line %2 already").arg(customer.name).arg(lines[c]));
        }
        customers.append(customer);
        lines.append(row.line);
    }
    return customers;
}

QList<Customer> layeredCustomers(QList<Customer> below, const QList<Customer> &above)
{
    // A match replaces the whole row: an empty email in `above` does not fall back to the one in
    // `below`. Replaced rows keep their place and new names go to the end.
    for (const Customer &customer : above) {
        // Searched afresh for each customer, since append may move the list's storage and leave an
        // older iterator dangling. The search also covers rows appended by earlier turns.
        const auto same = std::find_if(below.begin(), below.end(),
                                       [&](const Customer &c) { return sameName(c.name, customer.name); });
        if (same != below.end())
            *same = customer;
        else
            below.append(customer);
    }
    return below;
}

std::optional<Customer> findCustomer(const QList<Customer> &customers, QStringView nameLine)
{
    for (const Customer &customer : customers) {
        if (sameName(customer.name, nameLine))
            return customer;
    }
    return std::nullopt;
}

QByteArray customersFileText(const QList<Customer> &customers)
{
    QStringList header;
    for (const char *name : columnNames)
        header.append(QLatin1StringView(name));
    // The header is written even for an empty list; loadCustomers reads such a file back as no
    // customers.
    QString text = csvLine(header);
    // The order of these six fields must match columnNames, which the header row was built from.
    for (const Customer &c : customers)
        text += csvLine({c.name, c.country, c.vatId, c.email, c.buyerReference,
                         c.taxKind ? taxKindName(*c.taxKind) : QString()});
    return text.toUtf8();
}

} // namespace settings
