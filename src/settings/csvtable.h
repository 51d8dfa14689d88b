#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Comma-separated tables as spreadsheets save them (RFC 4180).
namespace settings {

struct CsvRecord
{
    int line = 0; // where the record starts, from 1
    QStringList fields;
};

// The records of `text`: fields separated by commas, records by CR LF, LF or
// CR; a field in double quotes may hold commas, line breaks and doubled
// quotes. A quote inside an unquoted field is taken as it stands. Lines with
// nothing on them are no records. A quoted field left open, or text after its
// closing quote, is error 380 naming `origin` and the line.
QList<CsvRecord> parseCsv(QStringView text, const QString &origin);

// One record as a line of such a file, ended by CR LF: a field holding a
// comma, a quote or a line break is quoted.
QString csvLine(const QStringList &fields);

} // namespace settings
