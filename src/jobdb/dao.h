#pragma once

#include "jobdb/readerprocess.h"
#include "jobdb/readerprotocol.h"
#include "platform/numbertext.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

// The job database operations the commands call, over a read-only copy of the
// file's table `Vornel` held in an in-memory SQLite database. The file itself is
// read by a separate helper process (see reader/): on a damaged file, libmdb's
// open or the reader's own page and row decoding may crash, loop or run out of
// memory, and then only the helper goes down. Failures are platform::Error with the job database's numbers
// of platform::ErrorNumber.
namespace jobdb {

// A field's value: a null QVariant is Null; numbers are qlonglong or double;
// texts are QString.
struct Field
{
    QVariant Value;
};

// The text of a value (a whole number becomes its decimal digits); Null is error 94.
QString textOf(const QVariant &value);

class LoadedTable;

// A query's rows, read whole when it is opened.
class Recordset
{
public:
    Recordset(QStringList columns, std::vector<QVariantList> rows);

    bool Eof() const; // EOF is a macro in C++
    void MoveNext();  // 3021 past the end
    void MoveLast(int options = 0);
    Field Fields(const QString &name) const; // 3265 unknown name, 3021 no current row
    void Close();

private:
    void checkOpen() const;

    QStringList m_columns;
    std::vector<QVariantList> m_rows;
    std::size_t m_position = 0;
    bool m_closed = false;
};

class Database
{
public:
    explicit Database(std::shared_ptr<LoadedTable> table);

    // Runs `sql` on table Vornel; each "?" takes the next of `parameters`.
    // Type 2 (dynaset) and options 64 are accepted; other values change nothing.
    std::shared_ptr<Recordset> OpenRecordset(const QString &sql, int type = 2, int options = 64,
                                             const QVariantList &parameters = {});
    // The same for a query whose "InvoiceID = ?" takes `invoice`: it runs on
    // that invoice's rows alone, since no other row can pass it.
    std::shared_ptr<Recordset> openOfInvoice(const QString &sql, const QVariantList &parameters,
                                             const QVariant &invoice);
    // The list of billable invoices that `sql` asks for, answered from the
    // invoice index where the table has one.
    std::shared_ptr<Recordset> openInvoiceList(const QString &sql);
    // The kind of the table's column `column`, if it has one.
    std::optional<protocol::ColumnKind> columnKind(const QString &column) const;
    // How the tracker wrote this database's numbers (hours and prices).
    platform::NumberConvention numberConvention() const;
    void Close();

private:
    std::shared_ptr<LoadedTable> m_table;
};

class Workspace
{
public:
    // `settings` run the reader for every file this opens; they outlive it.
    explicit Workspace(const ReaderSettings &settings) : m_readerSettings(settings) {}

    // Checks the file anew every time; reads it again only when it changed.
    std::shared_ptr<Database> OpenDatabase(const QString &path);

private:
    const ReaderSettings &m_readerSettings;
    // The table of the last file read, served again while the file stays the same.
    std::shared_ptr<LoadedTable> m_lastLoaded;
    // The last failed read, raised again at once while its file stays the same:
    // a file that makes the reader hang would cost the full wait at every command.
    struct Failure;
    std::shared_ptr<const Failure> m_lastFailure;
};

class Engine
{
public:
    Engine() = default;
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    Workspace &Workspaces(qint16 index); // only item 0 exists
    // How this engine runs the reader; tests point theirs at a reader with a fault switch.
    ReaderSettings &readerSettings() { return m_readerSettings; }

private:
    ReaderSettings m_readerSettings; // before the workspace, which holds on to it
    Workspace m_defaultWorkspace{m_readerSettings};
};

// The program's engine, created at first use with the default settings. The
// commands take the engine they are given, so nothing else depends on this one.
Engine &DBEngine();

} // namespace jobdb
