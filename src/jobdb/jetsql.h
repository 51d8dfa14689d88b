#pragma once

#include <QString>
#include <QStringList>

// The few places where a Jet query's text needs looking at before SQLite runs it.
namespace jobdb::jetsql {

// Jet returns a SELECT DISTINCT in ascending order of its values; SQLite does
// not promise an order. Appends "ORDER BY 1, ..., n" to a SELECT DISTINCT that
// has no ORDER BY of its own; other queries come back unchanged.
QString withDistinctOrder(const QString &sql, int columnCount);

// How many distinct names the query uses that are neither columns of the table,
// the table itself, keywords, functions nor aliases: what Jet would take for
// parameters. At least 1, since it is asked only once a name was not found.
int unknownNameCount(const QString &sql, const QStringList &columns, const QString &table);

} // namespace jobdb::jetsql
