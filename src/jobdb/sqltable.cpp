/*
 * Holds job rows in an in-memory SQLite table and answers SQL on them with Jet's conventions. The
 * constructor creates the table and prepares the statements that refill it; replaceRows then
 * empties and fills the table in one transaction, binding values straight out of the RowStore.
 * query takes a compiled statement from a cache keyed by the SQL text, binds the parameters and
 * copies the whole result into a Recordset. All of this shares one connection and reuses its
 * statements, so each is reset before it runs again.
 */
#include "jobdb/sqltable.h"

#include "jobdb/dao.h"
#include "jobdb/dberrors.h"
#include "jobdb/jetcollation.h"
#include "jobdb/jetsql.h"

#include <QDateTime>
#include <cstring>
#include <sqlite3.h>
#include <utility>

namespace jobdb {

namespace {

// Also the mark by which query recognises a date column: it compares a result column's declared
// type with this text, so the CREATE TABLE and that test must use the same one.
constexpr char DateTimeType[] = "DATETEXT";

// Makes any name usable as an SQL identifier, spaces and reserved words included. An inner quote
// is doubled: a"b becomes "a""b".
QString quotedName(const QString &name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// The declared type sets SQLite's affinity, that is, how values are converted when stored and
// compared. Text and memo columns also carry the Jet collation, so comparisons, sorting and
// DISTINCT on them follow it without the query naming it.
QString sqlType(protocol::ColumnKind kind)
{
    using protocol::ColumnKind;
    switch (kind) {
    case ColumnKind::Integer:
    case ColumnKind::Boolean:
        return QStringLiteral("INTEGER");
    case ColumnKind::Real:
    case ColumnKind::Currency:
        return QStringLiteral("REAL");
    case ColumnKind::Text:
    case ColumnKind::Memo:
        return QStringLiteral("TEXT COLLATE ") + QLatin1String(JetTextCollation);
    case ColumnKind::DateTime:
        // Its texts stay texts: a type name with TEXT in it, not NUMERIC's.
        return QLatin1String(DateTimeType);
    case ColumnKind::Binary:
        break;
    }
    return QStringLiteral("BLOB");
}

[[noreturn]] void throwLoadError(const QString &detail)
{
    throw platform::Error(platform::ErrorNumber::UnrecognizedDatabase,
                          QStringLiteral("The job table could not be loaded: %1.").arg(detail));
}

void execute(sqlite3 *connection, const char *sql)
{
    // SQLite allocates the message and the caller frees it. It is copied and freed before
    // throwLoadError, which does not return; it may also be null.
    char *message = nullptr;
    if (sqlite3_exec(connection, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : "");
        sqlite3_free(message);
        throwLoadError(text);
    }
}

// Binds one stored value to the parameter `index`, counted from 1. SQLITE_STATIC makes SQLite keep
// the pointer instead of copying, so the store's blocks must stay in place until the insert has
// been stepped.
void bindStored(sqlite3_stmt *statement, int index, const StoredValue &value)
{
    switch (value.tag) {
    case protocol::ValueTag::Null:
        // Bound explicitly, because a reused insert statement keeps the values of its previous
        // run.
        sqlite3_bind_null(statement, index);
        return;
    case protocol::ValueTag::Integer:
        sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(value.bits));
        return;
    case protocol::ValueTag::Real: {
        double real;
        // The reader sends a double as its 64 raw bits; converting the integer's value instead
        // would give another number.
        std::memcpy(&real, &value.bits, sizeof real);
        sqlite3_bind_double(statement, index, real);
        return;
    }
    case protocol::ValueTag::Text:
        sqlite3_bind_text64(statement, index, value.bytes.data(), value.bytes.size(), SQLITE_STATIC,
                            SQLITE_UTF8);
        return;
    case protocol::ValueTag::Blob:
        sqlite3_bind_blob64(statement, index, value.bytes.data(), value.bytes.size(), SQLITE_STATIC);
        return;
    }
}

// Binds a caller's parameter by its QVariant type; a null of whatever type becomes SQL NULL. Texts
// and blobs use SQLITE_TRANSIENT, so that SQLite copies them: the byte arrays here are gone before
// query steps the statement.
void bindParameter(sqlite3_stmt *statement, int index, const QVariant &value)
{
    if (value.isNull()) {
        sqlite3_bind_null(statement, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(statement, index, value.toDouble());
        return;
    case QMetaType::Bool:
        // Jet's True is -1.
        sqlite3_bind_int64(statement, index, value.toBool() ? -1 : 0);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        sqlite3_bind_int64(statement, index, value.toLongLong());
        return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                            SQLITE_TRANSIENT);
        return;
    }
    case QMetaType::QDateTime:
        break;
    // Strings come here, and so does each type not listed above, in the form QVariant::toString
    // gives it.
    default: {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text64(statement, index, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                            SQLITE_UTF8);
        return;
    }
    }
    // Written in the layout of the stored dates, such as 2024-03-05 07:08:09, because SQLite
    // compares them as plain text. The fixed width makes text order the same as time order. The
    // clock time is written as it stands, with no conversion between time zones, and milliseconds
    // are dropped.
    const QByteArray text = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    sqlite3_bind_text64(statement, index, text.constData(), sqlite3_uint64(text.size()), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

// Converts by the storage class of the value itself, since SQLite lets values in one column differ
// in type. `dateTime` says that the column was declared as a date, which the text alone cannot
// show.
QVariant columnValue(sqlite3_stmt *statement, int column, bool dateTime)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_TEXT: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        // The byte count is asked for after sqlite3_column_text, which may convert the value and
        // so change its length.
        const QString value = QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
        if (dateTime) {
            // Jet dates carry no time zone: read them as UTC, so that no local
            // daylight-saving gap can shift one and no time zone is looked up per value.
            const QDate date = QDate::fromString(QStringView(value).left(10), Qt::ISODate);
            // In 2024-03-05 07:08:09 the first ten characters are the date and the time starts at
            // index 11. A text that lacks either part, such as 2024-03-05 alone, does not parse
            // and is returned as a string.
            const QTime time = QTime::fromString(QStringView(value).mid(11), Qt::ISODate);
            if (date.isValid() && time.isValid())
                return QVariant(QDateTime(date, time, Qt::UTC));
        }
        return QVariant(value);
    }
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(statement, column));
        return QVariant(QByteArray(data, sqlite3_column_bytes(statement, column)));
    }
    default:
        return QVariant();
    }
}

} // namespace

void SqlTable::SqliteDeleter::operator()(sqlite3 *connection) const
{
    // sqlite3_close refuses to close a connection that still has statements, which is why they
    // must all be finalized earlier.
    sqlite3_close(connection);
}

void SqlTable::SqliteDeleter::operator()(sqlite3_stmt *statement) const
{
    sqlite3_finalize(statement);
}

// Creates the empty table. SQLITE_OPEN_NOMUTEX leaves out SQLite's own locking of the connection,
// so one object must not be used by two threads at the same time.
SqlTable::SqlTable(const QString &tableName, const std::vector<ColumnInfo> &columns) : m_tableName(tableName)
{
    sqlite3 *connection = nullptr;
    const int opened = sqlite3_open_v2(
        ":memory:", &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    m_connection.reset(connection); // closed even when the open failed
    if (opened != SQLITE_OK)
        throw platform::runtimeError(platform::ErrorNumber::OutOfMemory);
    // Must come before the CREATE TABLE, whose text columns name this collation.
    registerJetCollation(m_connection.get());
    QString create = QStringLiteral("CREATE TABLE ") + quotedName(tableName) + u'(';
    m_insertColumns = QStringLiteral("(");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) {
            create += u',';
            m_insertColumns += u',';
        }
        create += quotedName(columns[i].name) + u' ' + sqlType(columns[i].kind);
        m_insertColumns += u'?';
        m_columnNames.append(columns[i].name);
    }
    create += u')';
    m_insertColumns += u')';
    // Slots for inserts of 1 to 64 rows, empty until insertStatement first needs them.
    m_inserts.resize(RowsPerInsert);
    execute(m_connection.get(), "PRAGMA journal_mode=OFF");
    execute(m_connection.get(), "PRAGMA synchronous=OFF");
    execute(m_connection.get(), create.toUtf8().constData());
    m_begin = prepareOrFail("BEGIN");
    // Can be compiled only now that the table exists.
    m_deleteAll = prepareOrFail((QStringLiteral("DELETE FROM ") + quotedName(tableName)).toUtf8());
    m_commit = prepareOrFail("COMMIT");
}

// Compiles one of the class's own statements. A failure is reported as a load error, unlike in
// prepare, where the caller's SQL is to blame. The persistent flag tells SQLite that the statement
// will be kept for long.
SqlTable::Statement SqlTable::prepareOrFail(const QByteArray &text)
{
    sqlite3_stmt *prepared = nullptr;
    const int result = sqlite3_prepare_v3(m_connection.get(), text.constData(), int(text.size()),
                                          SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    Statement statement(prepared);
    if (result != SQLITE_OK)
        throwLoadError(QString::fromUtf8(sqlite3_errmsg(m_connection.get())));
    return statement;
}

// `rows` holds row numbers of `store`, each below store.size(), as the store does not check them.
// A number listed twice is inserted twice.
void SqlTable::replaceRows(const RowStore &store, const std::vector<std::uint32_t> &rows)
{
    insertRows(store, rows.size(), [&rows](std::size_t i) { return std::size_t(rows[i]); });
}

void SqlTable::replaceRows(const RowStore &store)
{
    insertRows(store, store.size(), [](std::size_t i) { return i; });
}

// One statement inserts many rows: SQLite's cost per statement run is larger
// than per row.
template <typename RowAt> void SqlTable::insertRows(const RowStore &store, std::size_t count, RowAt rowAt)
{
    // Queries still stepping would hold the table.
    for (const auto &query : m_queries)
        sqlite3_reset(query.second.get());
    // With a count of zero the loop below is skipped and the table is simply left empty.
    runPrepared(m_begin);
    runPrepared(m_deleteAll);
    const int columns = int(m_columnNames.size());
    std::size_t done = 0;
    while (done < count) {
        // 150 rows go in as 64, 64 and 22, so one refill needs at most two different insert
        // statements.
        const int rows = int(std::min<std::size_t>(count - done, RowsPerInsert));
        sqlite3_stmt *insert = insertStatement(rows);
        for (int r = 0; r < rows; ++r) {
            // SQLite numbers parameters from 1, row after row. With three columns, row 2 of the
            // batch starts at 2 * 3 + 1 = 7 and its column 1 is parameter 8. The store's column
            // count must equal the table's, or values would land in a neighbouring row.
            const int first = r * columns + 1;
            store.forEachValue(rowAt(done + std::size_t(r)),
                               [&](std::size_t column, const StoredValue &value) {
                                   bindStored(insert, first + int(column), value);
                               });
        }
        const int result = sqlite3_step(insert);
        // The result is kept before the reset, which makes the statement ready for the next batch.
        sqlite3_reset(insert);
        if (result != SQLITE_DONE) {
            sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw platform::runtimeError(platform::ErrorNumber::OutOfMemory);
        }
        done += std::size_t(rows);
    }
    runPrepared(m_commit);
}

// A report replaces its invoice's rows each time: these statements are
// parsed once, not with every invoice.
void SqlTable::runPrepared(const Statement &statement)
{
    // Serves statements that return no rows, so SQLITE_DONE is the one good result. The reset
    // comes before the check, so that the statement can run again even after a failure.
    const int result = sqlite3_step(statement.get());
    sqlite3_reset(statement.get());
    if (result != SQLITE_DONE)
        throwLoadError(QString::fromUtf8(sqlite3_errmsg(m_connection.get())));
}

// Returns the insert for exactly `rows` rows, compiled at first use and kept. `rows` runs from 1
// to RowsPerInsert; at() throws for others. Two rows of three columns give VALUES(?,?,?),(?,?,?),
// and the number of question marks must stay within SQLite's limit on parameters.
sqlite3_stmt *SqlTable::insertStatement(int rows)
{
    Statement &statement = m_inserts.at(std::size_t(rows - 1));
    if (statement)
        return statement.get();
    QString insert = QStringLiteral("INSERT INTO ") + quotedName(m_tableName) + QStringLiteral(" VALUES");
    for (int row = 0; row < rows; ++row) {
        if (row > 0)
            insert += u',';
        insert += m_insertColumns;
    }
    statement = prepareOrFail(insert.toUtf8());
    return statement.get();
}

// Compiles `text`, which may be `sql` with an ordering added; errors quote `sql`, the text the
// caller knows. SQLite's messages are sorted into Jet's errors by their wording.
SqlTable::Statement SqlTable::prepare(const QString &sql, const QByteArray &text)
{
    sqlite3_stmt *prepared = nullptr;
    const int result =
        sqlite3_prepare_v2(m_connection.get(), text.constData(), int(text.size()), &prepared, nullptr);
    Statement statement(prepared);
    if (result == SQLITE_OK)
        return statement;
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_connection.get()));
    // Jet takes a name it does not know for a parameter without a value, so an unknown column is
    // reported as missing parameters.
    if (message.startsWith(QLatin1String("no such column")))
        throw errors::tooFewParameters(jetsql::unknownNameCount(sql, m_columnNames, m_tableName));
    if (message.startsWith(QLatin1String("no such table: ")))
        throw errors::tableNotFound(message.mid(15));
    throw errors::syntaxError(sql, message);
}

// The commands run the same few queries again and again on a loaded file:
// parsing and planning them once is a good part of a warm report.
sqlite3_stmt *SqlTable::statementFor(const QString &sql)
{
    if (const auto cached = m_queries.find(sql); cached != m_queries.end()) {
        sqlite3_stmt *const statement = cached->second.get();
        // The last run may have been left midway by an exception, and SQLite refuses to bind to a
        // statement that is still stepping. Clearing the bindings keeps no old parameter alive.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return statement;
    }
    Statement statement = prepare(sql, sql.toUtf8());
    // SQLite compiles an empty text or a bare comment successfully to no statement at all.
    if (!statement)
        throw errors::syntaxError(sql, QStringLiteral("no statement"));
    // The first compilation is needed for the number of result columns. If an ordering is added,
    // the statement is compiled again from the new text, while the cache key stays the caller's.
    const QString ordered = jetsql::withDistinctOrder(sql, sqlite3_column_count(statement.get()));
    if (ordered != sql) {
        statement.reset();
        statement = prepare(sql, ordered.toUtf8());
    }
    // The loaded rows serve every later open of the file, so nothing may change them.
    if (!sqlite3_stmt_readonly(statement.get()))
        throw errors::invalidOperation(sql);
    // A full cache is emptied as a whole: the 33rd distinct text drops the other 32. A pointer
    // returned earlier may therefore be dangling after the next call.
    if (m_queries.size() >= MaxCachedQueries)
        m_queries.clear();
    sqlite3_stmt *const prepared = statement.get();
    m_queries.emplace(sql, std::move(statement));
    return prepared;
}

std::shared_ptr<Recordset> SqlTable::query(const QString &sql, const QVariantList &parameters)
{
    sqlite3_stmt *const statement = statementFor(sql);
    const int expected = sqlite3_bind_parameter_count(statement);
    // Three question marks and two parameters give an error that counts one missing. Surplus
    // parameters are ignored.
    if (parameters.size() < expected)
        throw errors::tooFewParameters(expected - int(parameters.size()));
    for (int i = 0; i < expected; ++i)
        bindParameter(statement, i + 1, parameters.at(i));

    const int columnCount = sqlite3_column_count(statement);
    QStringList names;
    std::vector<bool> dateTime;
    for (int column = 0; column < columnCount; ++column) {
        names.append(QString::fromUtf8(sqlite3_column_name(statement, column)));
        // Null for an expression, so a date that went through a function comes back as text, not
        // as a date.
        const char *declared = sqlite3_column_decltype(statement, column);
        dateTime.push_back(declared && qstricmp(declared, DateTimeType) == 0);
    }
    // All rows are copied out at once, so the Recordset stays valid when the statement is reset or
    // the table is refilled.
    std::vector<QVariantList> rows;
    for (;;) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_DONE)
            break;
        // Leaves the statement without a reset; statementFor or insertRows does that before it
        // matters.
        if (step != SQLITE_ROW)
            throw errors::syntaxError(sql, QString::fromUtf8(sqlite3_errmsg(m_connection.get())));
        QVariantList row;
        row.reserve(columnCount);
        for (int column = 0; column < columnCount; ++column)
            row.append(columnValue(statement, column, dateTime[column]));
        rows.push_back(std::move(row));
    }
    sqlite3_reset(statement);
    return std::make_shared<Recordset>(names, std::move(rows));
}

} // namespace jobdb
