/*
 * Maps errno values to runtime errors and answers questions about paths without opening them.
 */
#include "platform/fileerror.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace platform {

Error fileError(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT:
        return runtimeError(ErrorNumber::DiskFull);
    case EACCES:
    case EPERM:
    case EROFS:
        return runtimeError(ErrorNumber::PermissionDenied);
    case ENOENT:
    // A missing file also lands here as 76; a caller that wants 53 has to tell the two apart
    // itself, as LineReader does.
    case ENOTDIR:
        return runtimeError(ErrorNumber::PathNotFound);
    default:
        return runtimeError(ErrorNumber::PathFileAccessError);
    }
}

bool folderExists(const QString &path)
{
    // A relative name is resolved first, so "a.htm" asks about the current directory.
    return QFileInfo(QFileInfo(path).absolutePath()).isDir();
}

bool isRegularFile(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace platform
