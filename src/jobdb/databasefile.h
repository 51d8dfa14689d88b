#pragma once

#include "platform/filedescriptor.h"

#include <QString>
#include <ctime>
#include <sys/types.h>

namespace jobdb {

// What makes a file the same file as at the last load. A file replaced, written
// or touched since differs in one of them.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileIdentity &other) const;
};

// The job database file, open for reading and checked to look like a Jet or
// ACE file, before any of it is given to libmdb.
class DatabaseFile
{
public:
    // 3024 missing, 3051 not readable (permission, a directory, locked),
    // 3343 not a Jet file (empty, short, wrong header, partial page).
    explicit DatabaseFile(const QString &path);

    const QString &path() const { return m_path; }
    int descriptor() const { return m_fd.get(); }
    const FileIdentity &identity() const { return m_identity; }
    // Whether the file still has the size and modification time it had when
    // opened: a read between the two saw the file as it was then.
    bool unchanged() const;

private:
    void checkHeader();

    QString m_path;
    platform::FileDescriptor m_fd;
    FileIdentity m_identity;
};

} // namespace jobdb
