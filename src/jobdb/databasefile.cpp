/*
 * Opens the job database read-only and refuses whatever is not a regular, unlocked file with a
 * plausible Jet or ACE header. The constructor does all of this on one descriptor: open, fstat,
 * lock probe, then checkHeader, which relies on the identity being filled in already. Each refusal
 * leaves as an exception, so an object that exists has passed the checks. Later, unchanged() holds
 * a fresh fstat against that identity to tell whether the file was written meanwhile.
 */
#include "jobdb/databasefile.h"

#include "jobdb/dberrors.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace jobdb {

namespace {

constexpr char JetSignature[] = "Standard Jet DB";
constexpr char AceSignature[] = "Standard ACE DB";
constexpr int SignatureOffset = 4;
constexpr int VersionOffset = 0x14;
constexpr int HeaderBytes = 0x18;
constexpr unsigned LastKnownVersion = 6; // Access 2019

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error)).toLower();
}

} // namespace

// Device and inode tell a replaced file from the old one even when size and time agree; the time
// counts to the nanosecond.
bool FileIdentity::operator==(const FileIdentity &other) const
{
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

DatabaseFile::DatabaseFile(const QString &path) : m_path(path)
{
    const QByteArray native = QFile::encodeName(path);
    if (path.isEmpty())
        throw errors::fileNotFound(path);
    // Non-blocking, so that a FIFO given as the database cannot stall the open.
    m_fd.reset(::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!m_fd.isOpen()) {
        // Saved at once, since building the message may itself change errno.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            throw errors::fileNotFound(path);
        throw errors::cannotOpen(path, systemReason(error));
    }
    struct stat status;
    if (::fstat(m_fd.get(), &status) != 0) {
        const int error = errno;
        throw errors::cannotOpen(path, systemReason(error));
    }
    if (!S_ISREG(status.st_mode)) {
        throw errors::cannotOpen(path, S_ISDIR(status.st_mode) ? QStringLiteral("it is a folder")
                                                               : QStringLiteral("it is not a regular file"));
    }
    // Another program that holds a write lock on the file has it to itself.
    struct flock lock
    {
    };
    // This only probes and locks nothing. Start and length stay zero, which covers the whole file,
    // and a read lock conflicts with write locks alone. If the call itself fails, the file counts
    // as unlocked.
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(m_fd.get(), F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK) {
        throw errors::cannotOpen(path, QStringLiteral("it is locked by another program"));
    }
    m_identity.device = status.st_dev;
    m_identity.inode = status.st_ino;
    m_identity.size = status.st_size;
    m_identity.modified = status.st_mtim;
    checkHeader();
}

bool DatabaseFile::unchanged() const
{
    // The descriptor stays on the file it opened, so device and inode cannot differ here. A file
    // put in its place under the same name shows only in the identity of a newly opened
    // DatabaseFile.
    struct stat status;
    if (::fstat(m_fd.get(), &status) != 0)
        return false;
    return status.st_size == m_identity.size && status.st_mtim.tv_sec == m_identity.modified.tv_sec &&
           status.st_mtim.tv_nsec == m_identity.modified.tv_nsec;
}

void DatabaseFile::checkHeader()
{
    if (m_identity.size == 0)
        throw errors::unrecognizedDatabase(m_path, QStringLiteral("the file is empty"));
    unsigned char header[HeaderBytes];
    const ssize_t got = ::pread(m_fd.get(), header, sizeof header, 0);
    if (got < 0)
        throw errors::cannotOpen(m_path, systemReason(errno));
    if (got < HeaderBytes)
        throw errors::unrecognizedDatabase(m_path, QStringLiteral("the file is too short"));
    // sizeof counts the closing zero, so 16 bytes are compared, 4 to 19, right up to the version
    // byte at 20.
    const bool signatureFound =
        header[0] == 0 && header[1] == 1 && header[2] == 0 && header[3] == 0 &&
        (std::memcmp(header + SignatureOffset, JetSignature, sizeof JetSignature) == 0 ||
         std::memcmp(header + SignatureOffset, AceSignature, sizeof AceSignature) == 0);
    if (!signatureFound)
        throw errors::unrecognizedDatabase(m_path, QStringLiteral("it has no Jet database header"));
    // One byte: Access 2010 and later write other bytes after it.
    const unsigned version = header[VersionOffset];
    if (version > LastKnownVersion)
        throw errors::unrecognizedDatabase(m_path,
                                           QStringLiteral("unknown file format version %1").arg(version));
    const off_t pageSize = version == 0 ? 2048 : 4096;
    // The header page, the catalog and at least one table page.
    if (m_identity.size < 3 * pageSize)
        throw errors::unrecognizedDatabase(m_path, QStringLiteral("the file is too short"));
    // A version 1 file of 12288 bytes, three pages of 4096, passes; one of 12388 has 100 bytes
    // left over and fails.
    if (m_identity.size % pageSize != 0)
        throw errors::unrecognizedDatabase(m_path, QStringLiteral("the file ends inside a page"));
}

} // namespace jobdb
