#include "platform/fileerror.h"

#include <QFileInfo>

#include <cerrno>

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
    case ENOTDIR:
        return runtimeError(ErrorNumber::PathNotFound);
    default:
        return runtimeError(ErrorNumber::PathFileAccessError);
    }
}

bool folderExists(const QString &path)
{
    return QFileInfo(QFileInfo(path).absolutePath()).isDir();
}

} // namespace platform
