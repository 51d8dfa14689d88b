#pragma once

#include "platform/textencoding.h"

#include <QByteArrayView>
#include <QString>

// The one way the program saves a file, whatever it holds.
namespace platform {

// When a saved file is forced onto the disk.
enum class FileSync {
    EachFile, // before writeTextFile returns
    Later     // by the caller, once for a batch, through syncFileSystem
};

// Writes `text` in `encoding` to path. A regular file (or a new one) is
// replaced only once every byte has been written, so a failed save leaves the
// old file as it was and no partial file behind. An existing path that is no
// regular file (a device, a FIFO) is written in place, never replaced. A
// character the encoding cannot hold is written as an HTML numeric character
// reference ("&#8364;"), so the text reads right whichever of them the file
// declares. Fails with the runtime's file errors: 61 disk full, 70 a
// read-only file or folder, 75 a folder or a FIFO nobody reads, 76 a missing
// folder, 52 empty name.
void writeTextFile(const QString &path, const QString &text, TextEncoding encoding,
                   FileSync sync = FileSync::EachFile);

// Writes `bytes` to path exactly as writeTextFile writes text (a PDF goes
// this way): the same replacing of a regular file, the same writing in place
// of anything else, the same errors.
void writeBinaryFile(const QString &path, QByteArrayView bytes, FileSync sync = FileSync::EachFile);

// Writes `text` in `encoding` to standard output.
void writeStandardOutput(const QString &text, TextEncoding encoding);

// Writes `bytes` to standard output; a reader that has gone is error 75, not
// the end of the program.
void writeStandardOutput(QByteArrayView bytes);

// Forces everything written so far on the file system that holds folder onto
// the disk.
void syncFileSystem(const QString &folder);

} // namespace platform
