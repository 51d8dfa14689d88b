#pragma once

#include "platform/error.h"

#include <QByteArrayList>
#include <QString>
#include <cstdint>
#include <utility>

namespace jobdb {

class DatabaseFile;
class StreamLoader;

// How the reader helper is run. The defaults suit the program; the tests point
// `program` at a reader with a fault switch and shorten the waits.
struct ReaderSettings
{
    QString program;            // empty: vornel-mdb-reader beside the program
    int stallTimeoutMs = 15000; // no output for this long means the reader hangs
    // Zero: derived from the file's size, so that a large healthy file always
    // has room and time enough; the memory at most half the machine's. The time
    // is the reader's CPU time; twice it and five seconds more is the most it
    // may take in all.
    std::uint64_t memoryLimitBytes = 0;
    int timeLimitSeconds = 0;
};

// The reader could not be started at all (no pipe, no process, no program): a
// fault of the machine or the installation that says nothing about the file.
class ReaderNotStarted : public platform::Error
{
public:
    explicit ReaderNotStarted(platform::Error error) : platform::Error(std::move(error)) {}
};

// Runs the reader on `file`'s table `tableName` with the options `request`
// (--keys=... and --texts=..., or --rows-from=3: see the reader) and hands its stream to `loader`. A crash,
// hang, overrun or garbled stream is error 3343; the helper is always gone when this returns or throws.
// `input`, when not empty, is given to it as its descriptor 3.
void runReader(const ReaderSettings &settings, const DatabaseFile &file, const QString &tableName,
               const QByteArrayList &request, StreamLoader &loader, const QByteArray &input = {});

// The most a frame of the stream may hold for a file of `fileSize` bytes.
std::uint64_t maxFrameBytes(std::uint64_t fileSize);

} // namespace jobdb
