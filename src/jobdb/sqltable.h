#pragma once

#include "jobdb/rowstore.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <unordered_map>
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
    SqlTable(const SqlTable &) = delete;
    SqlTable &operator=(const SqlTable &) = delete;

    // The table then holds these rows of `store`, in this order.
    void replaceRows(const RowStore &store, const std::vector<std::uint32_t> &rows);
    void replaceRows(const RowStore &store); // all of them

    // Each "?" takes the next parameter.
    std::shared_ptr<Recordset> query(const QString &sql, const QVariantList &parameters);

private:
    // Closes the connection, finalizes a statement.
    struct SqliteDeleter
    {
        void operator()(sqlite3 *connection) const;
        void operator()(sqlite3_stmt *statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, SqliteDeleter>;
    using Statement = std::unique_ptr<sqlite3_stmt, SqliteDeleter>;

    static constexpr int RowsPerInsert = 64;
    static constexpr std::size_t MaxCachedQueries = 32;
    template <typename RowAt> void insertRows(const RowStore &store, std::size_t count, RowAt rowAt);
    sqlite3_stmt *insertStatement(int rows);
    Statement prepareOrFail(const QByteArray &text);
    void runPrepared(const Statement &statement);
    Statement prepare(const QString &sql, const QByteArray &text);
    sqlite3_stmt *statementFor(const QString &sql);

    // First, so that it is closed after its statements are finalized.
    Connection m_connection;
    QString m_tableName;
    QStringList m_columnNames;
    QString m_insertColumns;          // "(?,?,...)" for one row
    std::vector<Statement> m_inserts; // by row count - 1
    Statement m_begin, m_deleteAll, m_commit;
    std::unordered_map<QString, Statement> m_queries; // prepared queries by their text
};

} // namespace jobdb
