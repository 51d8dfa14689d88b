#pragma once

#include <QByteArray>
#include <QString>

namespace pdf {

constexpr int DiskFull = 61;

// Writes `bytes` to a new file beside `path` and renames it over `path` once
// every byte is on disk, so an old file stays whole if anything fails and no
// partial file is left behind. Fails with the runtime's file errors: 52 empty
// name, 76 missing folder, 75 a folder or otherwise unwritable, 70 no
// permission or a read-only file, 61 a full disk.
void savePdfFile(const QString &path, const QByteArray &bytes);

} // namespace pdf
