#pragma once

#include "rowstore.h"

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

// Rows of the job table in an in-memory SQLite table of the same name and
// columns, queried with Jet's rules on text comparison and DISTINCT order.
class SqlTable
{
public:
    SqlTable(const QString &tableName, const std::vector<ColumnInfo> &columns);
    ~SqlTable();
    SqlTable(const SqlTable &) = delete;
    SqlTable &operator=(const SqlTable &) = delete;

    // The table then holds these rows of `store`, in this order.
    void replaceRows(const RowStore &store, const std::vector<std::uint32_t> &rows);
    void replaceRows(const RowStore &store); // all of them

    // Each "?" takes the next parameter.
    std::shared_ptr<Recordset> query(const QString &sql, const QVariantList &parameters);

private:
    static constexpr int RowsPerInsert = 64;
    static constexpr qsizetype MaxCachedQueries = 32;
    template <typename RowAt> void insertRows(const RowStore &store, std::size_t count, RowAt rowAt);
    sqlite3_stmt *insertStatement(int rows);
    sqlite3_stmt *prepare(const QString &sql, const QByteArray &text);
    sqlite3_stmt *statementFor(const QString &sql);
    void finalizeQueries();

    sqlite3 *m_connection = nullptr;
    QString m_tableName;
    QStringList m_columnNames;
    QString m_insertColumns;                  // "(?,?,...)" for one row
    std::vector<sqlite3_stmt *> m_inserts;    // by row count - 1
    QHash<QString, sqlite3_stmt *> m_queries; // prepared queries by their text
};

} // namespace jobdb
