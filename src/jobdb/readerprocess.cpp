#include "jobdb/readerprocess.h"

#include "jobdb/databasefile.h"
#include "jobdb/dberrors.h"
#include "jobdb/streamloader.h"
#include "platform/filedescriptor.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace jobdb {

namespace {

constexpr std::uint64_t MiB = 1024 * 1024;

QString defaultProgram()
{
    const QString folder = QCoreApplication::instance()
                               ? QCoreApplication::applicationDirPath()
                               : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return QDir(folder).filePath(QStringLiteral("vornel-mdb-reader"));
}

// `base` plus `perByte` for every byte of the file, but at most half the
// machine's memory (never below `base`): for a huge file a limit beyond what the
// machine has would bound nothing.
std::uint64_t growingLimit(std::uint64_t base, std::uint64_t perByte, std::uint64_t fileSize)
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    const std::uint64_t half = pages > 0 && pageSize > 0 ? std::uint64_t(pages) * std::uint64_t(pageSize) / 2
                                                         : std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t ceiling = std::max(base, half);
    if (fileSize > (ceiling - base) / perByte)
        return ceiling;
    return base + perByte * fileSize;
}

std::uint64_t memoryLimit(const ReaderSettings &settings, std::uint64_t fileSize)
{
    // Room for the largest memo the file could hold, decoded and framed.
    return settings.memoryLimitBytes ? settings.memoryLimitBytes : growingLimit(512 * MiB, 6, fileSize);
}

int timeLimitSeconds(const ReaderSettings &settings, std::uint64_t fileSize)
{
    // The reader gets through a 22 MB file in about 0.2 s; this allows for a slow
    // disk or a busy machine.
    return settings.timeLimitSeconds ? settings.timeLimitSeconds : int(30 + fileSize / MiB);
}

// The helper's pid until it has been waited for: killed and reaped on every
// way out, so that neither a hung helper nor a zombie outlives the load.
class Child
{
public:
    explicit Child(pid_t pid) : m_pid(pid) {}
    ~Child()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            int status = 0;
            while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    // Waits up to `milliseconds` for the helper to end on its own.
    bool exited(int milliseconds, int &status)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
            if (done == m_pid) {
                m_pid = -1;
                return true;
            }
            if (done < 0 && errno != EINTR) {
                // Reaped elsewhere: only the stream can tell how it went.
                m_pid = -1;
                status = 0;
                return true;
            }
            if (timer.elapsed() >= milliseconds)
                return false;
            ::usleep(1000);
        }
    }

private:
    pid_t m_pid;
};

// posix_spawn rather than fork: nothing of this process's memory is copied,
// so starting the helper costs the same beside a large table.
pid_t startReader(const QByteArray &program, const QByteArray &table, const QByteArrayList &request,
                  int fileDescriptor, int streamWrite, int inputDescriptor, std::uint64_t memoryBytes,
                  int seconds)
{
    const QByteArray memoryArgument = "--memory-limit=" + QByteArray::number(qulonglong(memoryBytes));
    const QByteArray timeArgument = "--time-limit=" + QByteArray::number(seconds);
    const QByteArray parentArgument = "--parent=" + QByteArray::number(qlonglong(::getpid()));
    const QByteArray fileArgument = QByteArrayLiteral("/proc/self/fd/0");
    std::vector<char *> argv = {
        const_cast<char *>(program.constData()), const_cast<char *>(memoryArgument.constData()),
        const_cast<char *>(timeArgument.constData()), const_cast<char *>(parentArgument.constData())};
    for (const QByteArray &option : request)
        argv.push_back(const_cast<char *>(option.constData()));
    argv.insert(argv.end(), {const_cast<char *>(fileArgument.constData()),
                             const_cast<char *>(table.constData()), nullptr});
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileDescriptor, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, streamWrite, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (inputDescriptor >= 0)
        posix_spawn_file_actions_adddup2(&actions, inputDescriptor, protocol::InputDescriptor);
    pid_t pid = -1;
    const int result = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return result == 0 ? pid : -1;
}

QString endReason(int status)
{
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        if (signal == SIGXCPU || signal == SIGKILL)
            return QStringLiteral("reading it took longer than allowed");
        return QStringLiteral("the reader stopped on signal %1 (damaged file or out of memory)").arg(signal);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == protocol::ExitNotStarted)
        return QStringLiteral("the reader program could not be started");
    if (WIFEXITED(status) && WEXITSTATUS(status) == protocol::ExitSetupFailed)
        return QStringLiteral("the reader could not set up its limits");
    return QStringLiteral("the reader ended with code %1").arg(WEXITSTATUS(status));
}

// What the reader is to read, in a memory file it finds as its descriptor 3;
// none when it cannot be made.
platform::FileDescriptor inputFile(const QByteArray &input)
{
    platform::FileDescriptor fd(::memfd_create("vornel-reader-input", MFD_CLOEXEC));
    if (!fd.isOpen())
        return fd;
    qsizetype done = 0;
    while (done < input.size()) {
        const ssize_t written = ::write(fd.get(), input.constData() + done, std::size_t(input.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return {};
        done += written;
    }
    ::lseek(fd.get(), 0, SEEK_SET);
    return fd;
}

// Hands the reader's stream to `loader` until the reader closes it; a reader
// that takes too long or falls silent is a StreamError.
void readStream(int stream, StreamLoader &loader, const ReaderSettings &settings, int seconds)
{
    QElapsedTimer clock;
    clock.start();
    // The CPU limit stops a reader that is busy for too long; this one a reader
    // that waits without end while still answering now and then.
    const qint64 deadlineMs = (2 * qint64(seconds) + 5) * 1000;
    std::vector<char> buffer(256 * 1024);
    QElapsedTimer silence;
    silence.start();
    for (;;) {
        const qint64 left = deadlineMs - clock.elapsed();
        if (left <= 0)
            throw StreamError{QStringLiteral("reading it took longer than allowed")};
        const qint64 quietLeft = std::max<qint64>(0, settings.stallTimeoutMs - silence.elapsed());
        pollfd watched{stream, POLLIN, 0};
        const int ready = ::poll(&watched, 1, int(std::min(left, quietLeft)));
        if (ready < 0 && errno == EINTR)
            continue;
        // Without poll the read below could wait for ever on a hung reader.
        if (ready < 0)
            throw StreamError{QStringLiteral("the reader's output could not be watched")};
        if (ready == 0) {
            if (silence.elapsed() >= settings.stallTimeoutMs)
                throw StreamError{QStringLiteral("the reader stopped answering")};
            continue;
        }
        silence.restart();
        const ssize_t got = ::read(stream, buffer.data(), buffer.size());
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got <= 0)
            return;
        loader.consume(buffer.data(), std::size_t(got));
    }
}

} // namespace

std::uint64_t maxFrameBytes(std::uint64_t fileSize)
{
    // A frame holds at most one row beyond its target size, and a row's texts
    // at most three UTF-8 bytes per byte of the file.
    return growingLimit(MiB, 4, fileSize);
}

void runReader(const ReaderSettings &settings, const DatabaseFile &file, const QString &tableName,
               const QByteArrayList &request, StreamLoader &loader, const QByteArray &input)
{
    const QString program = settings.program.isEmpty() ? defaultProgram() : settings.program;
    const auto fileSize = static_cast<std::uint64_t>(file.identity().size);
    const int seconds = timeLimitSeconds(settings, fileSize);

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        throw ReaderNotStarted(
            errors::unrecognizedDatabase(file.path(), QStringLiteral("no pipe for the reader")));
    const platform::FileDescriptor streamRead(ends[0]);
    platform::FileDescriptor streamWrite(ends[1]);
    // A larger pipe lets the reader run ahead while rows are loaded here.
    ::fcntl(streamRead.get(), F_SETPIPE_SZ, int(MiB));

    platform::FileDescriptor inputHolder; // closed once the reader has its copy
    if (!input.isEmpty() && !(inputHolder = inputFile(input)).isOpen())
        throw ReaderNotStarted(
            errors::unrecognizedDatabase(file.path(), QStringLiteral("no memory for the reader's input")));
    const pid_t pid =
        startReader(QFile::encodeName(program), tableName.toUtf8(), request, file.descriptor(),
                    streamWrite.get(), inputHolder.get(), memoryLimit(settings, fileSize), seconds);
    if (pid < 0)
        throw ReaderNotStarted(errors::unrecognizedDatabase(
            file.path(), QStringLiteral("the reader program could not be started")));
    // The child's destructor kills and reaps the reader on every way out.
    Child child(pid);
    // Only the reader writes now, so its end shows as the end of the stream.
    streamWrite.reset();

    try {
        readStream(streamRead.get(), loader, settings, seconds);
    } catch (const StreamError &error) {
        throw errors::unrecognizedDatabase(file.path(), error.reason);
    }

    int status = 0;
    if (!child.exited(settings.stallTimeoutMs, status))
        throw errors::unrecognizedDatabase(file.path(), QStringLiteral("the reader did not end"));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != protocol::ExitDone)
        throw errors::unrecognizedDatabase(file.path(), endReason(status));
    try {
        loader.finish();
    } catch (const StreamError &error) {
        throw errors::unrecognizedDatabase(file.path(), error.reason);
    }
}

} // namespace jobdb
