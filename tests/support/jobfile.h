#pragma once

#include <QByteArray>
#include <QHash>

// A job file of `count` lines "job line N" (N from 1), with the lines numbered
// in `lines` replaced: the customer's block is lines 119 to 122 and the phone
// line 129.
inline QByteArray jobLines(int count, const QHash<int, QByteArray> &lines = {},
                           const QByteArray &end = "\r\n")
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n)
        bytes += lines.value(n, "job line " + QByteArray::number(n)) + end;
    return bytes;
}
