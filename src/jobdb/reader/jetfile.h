#pragma once

#include "jobdb/reader/jetpages.h"
#include "jobdb/reader/rowdecoder.h"
#include "jobdb/readerprotocol.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A Jet or ACE file opened for reading one table. libmdb reads what it reads
// right (the header, a table's definition, its columns and usage map); the
// catalog's rows and the table's rows are read by our own code.
namespace reader {

// Why a table cannot be read, with the words for the user.
struct ReadFailure
{
    jobdb::protocol::FailureKind kind;
    std::string reason;
};

struct TableLayout
{
    std::uint32_t definitionPage = 0;
    std::uint32_t storedRows = 0;
    std::vector<ColumnLayout> columns;
    std::vector<std::uint32_t> dataPages;
};

class JetFile
{
public:
    explicit JetFile(const char *path); // ReadFailure
    ~JetFile();
    JetFile(const JetFile &) = delete;
    JetFile &operator=(const JetFile &) = delete;

    const JetFormat &format() const { return m_format; }
    unsigned versionByte() const { return m_version; }
    PageSource &pages() { return *m_pages; }

    // The table of that name (letter case aside), from a catalog read whole.
    TableLayout table(const char *name); // ReadFailure

private:
    TableLayout layoutAt(std::uint32_t definitionPage, const char *name);
    // The catalog's own layout (MSysObjects).
    TableLayout catalogLayout();
    // The catalog row of the local table `name`; `definitionPage` gets the page of its definition.
    RowLocator findTable(const TableLayout &catalog, const char *name, std::uint32_t &definitionPage);
    // Calculated columns get the types of their results from the table's properties. Throws Damaged.
    void readResultTypes(TableLayout &layout, const TableLayout &catalog, RowLocator tableRow);

    struct Handle;
    std::unique_ptr<Handle> m_handle;
    JetFormat m_format;
    unsigned m_version = 0;
    std::unique_ptr<PageSource> m_pages;
};

} // namespace reader
