/*
 * Gives the commands a chain of objects from engine to workspace to database to recordset, over a
 * table loaded from the job file. The workspace remembers the outcome of its last read, either a
 * table or a failure, and reuses it while the file's identity stays the same. Databases opened on
 * an unchanged file share one table through shared pointers, whereas a recordset owns its rows and
 * stays usable after its database is closed.
 */
#include "jobdb/dao.h"

#include "jobdb/databasefile.h"
#include "jobdb/dberrors.h"
#include "jobdb/loadedtable.h"
#include "jobdb/readerprocess.h"
#include "platform/error.h"
#include "platform/numbertext.h"

#include <unistd.h>

namespace jobdb {

namespace {

const QString JobTable = QStringLiteral("Vornel");

// How often a file that changes while it is read is read at most, and the
// pause before each new read: a save takes a moment, a copy may take longer.
constexpr int ReadAttempts = 5;
// Five attempts have four pauses between them, so a file that stays busy adds about one second to
// the reading time.
constexpr int PauseBeforeRereadMs = 250;

std::shared_ptr<LoadedTable> loadTable(std::shared_ptr<const DatabaseFile> file,
                                       const ReaderSettings &settings)
{
    auto table = std::make_shared<LoadedTable>(std::move(file), JobTable, settings);
    table->load();
    return table;
}

} // namespace

// Null is refused before the type is looked at, since toString would turn it into an empty text.
// Floating-point values go through numberText, and whole numbers and texts take the default
// branch.
QString textOf(const QVariant &value)
{
    if (value.isNull())
        throw platform::runtimeError(platform::ErrorNumber::InvalidUseOfNull);
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return platform::numberText(value.toDouble());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

Recordset::Recordset(QStringList columns, std::vector<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
}

void Recordset::checkOpen() const
{
    if (m_closed)
        throw errors::objectClosed();
}

// An empty result is at its end from the start, because the position begins at 0.
bool Recordset::Eof() const
{
    checkOpen();
    return m_position >= m_rows.size();
}

// With three rows the third call moves to position 3, the end, and succeeds; the fourth raises the
// error. Eof also checks that the recordset is open.
void Recordset::MoveNext()
{
    if (Eof())
        throw errors::noCurrentRecord();
    ++m_position;
}

void Recordset::MoveLast(int)
{
    checkOpen();
    if (m_rows.empty())
        throw errors::noCurrentRecord();
    m_position = m_rows.size() - 1;
}

// The name is looked up before the row, so an unknown column is reported as such even past the
// end. Case is ignored, and the first matching column wins.
Field Recordset::Fields(const QString &name) const
{
    checkOpen();
    for (qsizetype column = 0; column < m_columns.size(); ++column) {
        if (m_columns.at(column).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (m_position >= m_rows.size())
            throw errors::noCurrentRecord();
        return Field{m_rows[m_position].at(column)};
    }
    throw errors::itemNotFound();
}

// Frees the rows at once; the flag makes later reads and moves fail as closed instead of looking
// like an empty result.
void Recordset::Close()
{
    m_closed = true;
    m_rows.clear();
}

Database::Database(std::shared_ptr<LoadedTable> table) : m_table(std::move(table)) {}

std::shared_ptr<Recordset> Database::OpenRecordset(const QString &sql, int, int,
                                                   const QVariantList &parameters)
{
    if (!m_table)
        throw errors::objectClosed();
    return m_table->query(sql, parameters);
}

std::shared_ptr<Recordset> Database::openOfInvoice(const QString &sql, const QVariantList &parameters,
                                                   const QVariant &invoice)
{
    if (!m_table)
        throw errors::objectClosed();
    return m_table->queryOfInvoice(sql, parameters, invoice);
}

std::shared_ptr<Recordset> Database::openInvoiceList(const QString &sql)
{
    if (!m_table)
        throw errors::objectClosed();
    return m_table->invoiceList(sql);
}

std::optional<protocol::ColumnKind> Database::columnKind(const QString &column) const
{
    if (!m_table)
        throw errors::objectClosed();
    return m_table->columnKind(column);
}

platform::NumberConvention Database::numberConvention() const
{
    if (!m_table)
        throw errors::objectClosed();
    return m_table->numberConvention();
}

// Drops only this object's share of the table. The workspace may still hold it, so reopening an
// unchanged file needs no new read.
void Database::Close()
{
    m_table.reset();
}

struct Workspace::Failure
{
    QString path; // the description names it
    FileIdentity identity;
    platform::Error error;
};

// Each pass ends in a returned database, a thrown error or a pause before the next try.
std::shared_ptr<Database> Workspace::OpenDatabase(const QString &path)
{
    for (int attempt = 1;; ++attempt) {
        // Opened anew in each pass, so the identity belongs to the file as it is now. An error
        // raised here lies outside the try block and is not remembered.
        auto opened = std::make_shared<const DatabaseFile>(path);
        const DatabaseFile &file = *opened;
        if (m_lastLoaded && m_lastLoaded->identity() == file.identity())
            return std::make_shared<Database>(m_lastLoaded);
        // The path must match as well, unlike for a loaded table, because the stored error's text
        // names it.
        if (m_lastFailure && m_lastFailure->path == path && m_lastFailure->identity == file.identity())
            throw m_lastFailure->error;
        // Let the old rows go before the new ones arrive.
        m_lastLoaded.reset();
        // From here until the load ends neither outcome is remembered, so a throw can't leave a
        // stale one behind.
        m_lastFailure.reset();
        try {
            m_lastLoaded = loadTable(opened, m_readerSettings);
            return std::make_shared<Database>(m_lastLoaded);
        } catch (const ReaderNotStarted &) {
            // Not remembered, so the next call tries to start the reader again even if the file is
            // unchanged.
            throw;
        } catch (const platform::Error &error) {
            // A file that another program was writing is read again once it
            // has had a moment to finish.
            if (error.number() != platform::ErrorNumber::DatabaseInUse || attempt == ReadAttempts) {
                // A file still in use at the fifth attempt is remembered too: later calls fail at
                // once until its identity changes.
                m_lastFailure = std::make_shared<const Failure>(Failure{path, file.identity(), error});
                throw;
            }
        }
        ::usleep(useconds_t(PauseBeforeRereadMs * 1000));
    }
}

Workspace &Engine::Workspaces(qint16 index)
{
    if (index != 0)
        throw errors::itemNotFound();
    return m_defaultWorkspace;
}

// Every caller shares this one engine, and with it the workspace's remembered table or failure.
Engine &DBEngine()
{
    static Engine engine;
    return engine;
}

} // namespace jobdb
