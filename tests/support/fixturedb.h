#pragma once

#include "mdbwriter/jetwriter.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QTest>

// Writes a job database from a description into `dir` and returns its path.
inline QString writeFixtureDatabase(const QTemporaryDir &dir, const QString &name, const QString &description)
{
    const QString path = QDir(dir.path()).filePath(name);
    jetwriter::writeDatabase(jetwriter::parseDescription(description.toStdString()), path.toStdString());
    return path;
}

// The usual job table header, so a test lists only its rows.
inline QString vornelTable(const QString &rows)
{
    return QStringLiteral("@format V2000\n@table Vornel\n"
                          "ID:AUTONUMBER:PK\tInvoiceID:LONG\tService1:TEXT(255)\tTimeSpent:TEXT(50)\t"
                          "Price:TEXT(50)\tPath:TEXT(255)\n") +
           rows;
}
