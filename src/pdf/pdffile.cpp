/*
 * Replaces a file on disk as one step. The path is checked before anything is created, so a
 * refused path leaves nothing to clean up. From then on a TemporaryFile object owns both the
 * descriptor and the name of the new file, and any throw lets its destructor undo them. System
 * call failures pass through fileError(), which turns errno into the program's own errors. The
 * order write, fsync, close, rename, keep must stay as it is.
 */
#include "pdffile.h"

#include "error.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pdf {

namespace {

// Takes errno as a value, so the error is built before the destructor of TemporaryFile makes
// further system calls. A used-up quota counts as a full disk, and codes not named here become
// PathFileAccessError.
platform::Error fileError(int error)
{
    using namespace platform::ErrorNumber;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return platform::Error(DiskFull, QStringLiteral("Disk full"));
    case EACCES:
    case EPERM:
    case EROFS:
        return platform::runtimeError(PermissionDenied);
    default:
        return platform::runtimeError(PathFileAccessError);
    }
}

// Closes and, unless kept, removes the temporary file on every way out.
class TemporaryFile
{
public:
    TemporaryFile(QByteArray path, int descriptor) : m_path(std::move(path)), m_descriptor(descriptor) {}
    ~TemporaryFile()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_kept)
            ::unlink(m_path.constData());
    }
    TemporaryFile(const TemporaryFile &) = delete;
    TemporaryFile &operator=(const TemporaryFile &) = delete;

    int descriptor() const { return m_descriptor; }
    const QByteArray &path() const { return m_path; }
    // The descriptor is forgotten even when closing fails: Linux has released the number by then,
    // and a second close could hit another file that was given it.
    int close()
    {
        const int result = ::close(m_descriptor);
        m_descriptor = -1;
        return result;
    }
    void keep() { m_kept = true; }

private:
    QByteArray m_path;
    int m_descriptor;
    bool m_kept = false;
};

} // namespace

void savePdfFile(const QString &path, const QByteArray &bytes)
{
    using namespace platform::ErrorNumber;
    if (path.isEmpty())
        throw platform::runtimeError(BadFileNameOrNumber);
    QFileInfo info(path);
    // A link is followed, so the file it points to is the one replaced.
    if (info.isSymLink() && info.exists())
        info = QFileInfo(info.canonicalFilePath());
    if (!QFileInfo(info.absolutePath()).isDir())
        throw platform::runtimeError(PathNotFound);
    if (info.isDir())
        throw platform::runtimeError(PathFileAccessError);
    // A read-only file stays, as the HTML save leaves it.
    if (info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner)))
        throw platform::runtimeError(PermissionDenied);

    // All three come from the resolved path, so the temporary file lies in the real target's
    // folder. rename() cannot cross file systems.
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    const QByteArray name = QFile::encodeName(info.fileName());
    int descriptor = -1;
    QByteArray temporary;
    // Only a name already taken is tried again, with a new random number: attempts 0 to 20 may
    // loop on, and attempt 21 throws.
    for (int attempt = 0; descriptor < 0; ++attempt) {
        temporary = folder + "/." + name + '.' +
                    QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
        // O_EXCL makes the open fail on an existing name, a link included, instead of writing into
        // it.
        descriptor = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && (errno != EEXIST || attempt > 20))
            throw fileError(errno);
    }
    TemporaryFile file(temporary, descriptor);
    // The replacement keeps the permissions of the file it replaces.
    struct stat old;
    // With no old file, stat() fails and the mode from open() and the umask stands. The mask drops
    // the file type bits: 0100640 becomes 0640.
    if (::stat(target.constData(), &old) == 0)
        ::fchmod(file.descriptor(), old.st_mode & 07777);

    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    // write() may take less than it is offered: with 10000 bytes left and 4096 written, 5904
    // remain for the next turn. Empty input skips the loop and saves an empty file.
    while (left > 0) {
        const ssize_t written = ::write(file.descriptor(), data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            throw fileError(written < 0 ? errno : ENOSPC);
        data += written;
        left -= written;
    }
    // Synced before the rename, so the target's name never points to data that has not reached the
    // disk. If fsync() fails, close() is skipped here and left to the destructor.
    if (::fsync(file.descriptor()) != 0 || file.close() != 0)
        throw fileError(errno);
    if (::rename(file.path().constData(), target.constData()) != 0)
        throw fileError(errno);
    // The temporary name is gone after the rename, so the destructor has nothing to unlink.
    file.keep();
}

} // namespace pdf
