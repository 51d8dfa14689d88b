#pragma once

#include "platform/invoicevalues.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>

// What the tests of the seller file and the job files share.

// The five boxes of a block in the order line 1, line 2, line 3 left, line 3 right, phone.
inline QStringList texts(const platform::Address &block)
{
    return {block.line1, block.line2, block.line3Left, block.line3Right, block.phone};
}

// Every box filled, so that a clearing shows.
inline void prefill(platform::Address &block)
{
    block = {QStringLiteral("previous"), QStringLiteral("previous"), QStringLiteral("previous"),
             QStringLiteral("previous"), QStringLiteral("previous")};
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

// Text as UTF-16 in either byte order, with its byte-order mark, as Notepad saves "Unicode".
inline QByteArray utf16(const QByteArray &latin1, bool bigEndian)
{
    QByteArray bytes = bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
    for (const char c : latin1)
        bytes += bigEndian ? QByteArray(1, '\0') + c : QByteArray(1, c) + '\0';
    return bytes;
}
