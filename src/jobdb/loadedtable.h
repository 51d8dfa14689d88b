#pragma once

#include "databasefile.h"
#include "readerprotocol.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace jobdb {

class Recordset;

struct ColumnInfo
{
    QString name;
    protocol::ColumnKind kind;
};

// The rows of the file's table `Vornel` in an in-memory SQLite database, for
// as long as the file stays the same.
class LoadedTable
{
public:
    explicit LoadedTable(const FileIdentity &identity);
    ~LoadedTable();
    LoadedTable(const LoadedTable &) = delete;
    LoadedTable &operator=(const LoadedTable &) = delete;

    const FileIdentity &identity() const { return m_identity; }

    // Loading: the columns once, then the rows in groups of up to RowsPerInsert:
    // bind a group's values in order to insertStatement(rows), then insert it.
    static constexpr int RowsPerInsert = 64;
    void beginLoading(const QString &tableName, const std::vector<ColumnInfo> &columns);
    sqlite3_stmt *insertStatement(int rows);
    void insert(sqlite3_stmt *statement);
    void finishLoading();

    // Runs a query with Jet's rules on text comparison and DISTINCT order;
    // each "?" takes the next parameter.
    std::shared_ptr<Recordset> query(const QString &sql, const QVariantList &parameters);

private:
    static constexpr qsizetype MaxCachedQueries = 32;
    sqlite3_stmt *prepare(const QString &sql, const QByteArray &text);
    sqlite3_stmt *statementFor(const QString &sql);
    void finalizeQueries();

    sqlite3 *m_connection = nullptr;
    QString m_insertColumns;               // "(?,?,...)" for one row
    std::vector<sqlite3_stmt *> m_inserts; // by row count - 1
    FileIdentity m_identity;
    QString m_tableName;
    QStringList m_columnNames;
    QHash<QString, sqlite3_stmt *> m_queries; // prepared queries by their text
};

} // namespace jobdb
