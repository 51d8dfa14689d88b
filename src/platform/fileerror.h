#pragma once

#include "platform/error.h"

#include <QString>

// What reading and saving files share.
namespace platform {

// The runtime's error for a failed file call's errno.
Error fileError(int code);

// Whether the folder that would hold `path` exists.
bool folderExists(const QString &path);

// Whether `path` names a regular file, links followed. stat() only asks for
// the type: a FIFO is never opened here, so nothing waits for a writer.
bool isRegularFile(const QString &path);

} // namespace platform
