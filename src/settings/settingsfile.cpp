/*
 * Reads a whole settings file into memory under a size limit and builds the errors that name such
 * a file. The checks are made on the opened descriptor, so they concern the very file that is then
 * read, and the limit is enforced again while reading in case the file grows.
 */
#include "settings/settingsfile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace settings {

platform::Error settingsFileError(int number, const QString &file, const QString &reason)
{
    QString description = platform::runtimeErrorDescription(number) + QStringLiteral(": ") + file;
    if (!reason.isEmpty())
        description += QStringLiteral(" (") + reason + QLatin1Char(')');
    return platform::Error(number, description);
}

QByteArray readSettingsFile(const QString &file, qint64 limit, const QString &limitText)
{
    using namespace platform::ErrorNumber;
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer; the regular-file check
    // below then refuses it.
    const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM)
            throw settingsFileError(PermissionDenied, file);
        throw settingsFileError(PathFileAccessError, file);
    }
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        throw settingsFileError(PathFileAccessError, file, QStringLiteral("not a regular file"));
    const auto tooBig = [&] {
        return settingsFileError(InvalidPropertyValue, file, QStringLiteral("larger than ") + limitText);
    };
    if (status.st_size > limit)
        throw tooBig();
    // Room for one byte more than the file had, so that growth shows.
    QByteArray bytes(qsizetype(status.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        // A full buffer means the file has grown. With limit 100 and size 60 it goes from 61 to
        // 101 bytes; filling those too proves the file too big. There is room before each read, so
        // 0 means the end.
        if (filled == bytes.size()) {
            if (bytes.size() > limit)
                throw tooBig();
            bytes.resize(qsizetype(std::min<qint64>(limit + 1, 2 * qint64(bytes.size()))));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw settingsFileError(PathFileAccessError, file);
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return bytes;
}

} // namespace settings
