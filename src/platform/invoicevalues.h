#pragma once

#include <QList>
#include <QString>

// The values an invoice is made of, shared by the layers that read, report
// and fill them. The window alone turns them into widgets and back.
namespace platform {

// One party's block: two lines, the third line's two fields, the phone.
struct Address
{
    QString line1, line2, line3Left, line3Right, phone;

    friend bool operator==(const Address &, const Address &) = default;
};

// One line of the report: the service, its hours, its price and its total,
// each as the text shown.
struct ReportRow
{
    QString service, hours, price, total;

    friend bool operator==(const ReportRow &, const ReportRow &) = default;
};

} // namespace platform
