#include "platform/filesave.h"

#include "platform/error.h"
#include "platform/filedescriptor.h"
#include "platform/fileerror.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Closes now: a late write error may show only here.
void closeReportingErrors(FileDescriptor &file)
{
    if (::close(file.release()) != 0 && errno != EINTR)
        throw fileError(errno);
}

void writeAll(int fd, QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written > 0) {
            data += written;
            left -= written;
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A pipe opened without blocking: wait until its reader makes room.
            pollfd ready{fd, POLLOUT, 0};
            ::poll(&ready, 1, -1);
        } else if (written < 0 && errno != EINTR) {
            throw fileError(errno);
        }
    }
}

// Writing to a pipe whose reader has gone raises SIGPIPE, which would end the
// program; it is held back here so that the write fails with EPIPE instead.
class HeldBackSigpipe
{
public:
    HeldBackSigpipe()
    {
        sigemptyset(&m_pipe);
        sigaddset(&m_pipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_pipe, &m_previous);
    }
    ~HeldBackSigpipe()
    {
        sigset_t pending;
        sigpending(&pending);
        if (!m_wasPending && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{0, 0};
            sigtimedwait(&m_pipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &m_previous, nullptr);
    }
    HeldBackSigpipe(const HeldBackSigpipe &) = delete;
    HeldBackSigpipe &operator=(const HeldBackSigpipe &) = delete;

private:
    sigset_t m_pipe;
    sigset_t m_previous;
    bool m_wasPending = false;
};

// The file a symbolic link leads to, so that saving replaces the file and
// keeps the link.
QString linkTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

// What a file is to hold: it hands its bytes, in pieces, to the writer given.
using Content = std::function<void(const std::function<void(QByteArrayView)> &write)>;

// A device, a FIFO or a socket: written where it is. Opening does not wait for
// a reader; a FIFO that nobody reads fails at once.
void writeInPlace(const QByteArray &nativePath, const Content &content)
{
    FileDescriptor file(::open(nativePath.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        throw fileError(errno);
    struct stat status;
    if (::fstat(file.get(), &status) != 0 || S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
        throw runtimeError(ErrorNumber::PathFileAccessError);
    const HeldBackSigpipe heldBack;
    content([&](QByteArrayView bytes) { writeAll(file.get(), bytes); });
    closeReportingErrors(file);
}

QByteArray temporaryName(const QString &target)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(6, 'x');
    for (char &c : suffix)
        c = letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
    const QFileInfo info(target);
    return QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()) + '.' + suffix;
}

// Writes a new file beside the target and renames it into place once every
// byte is written: the target is either the old file or the whole new one.
void replaceFile(const QString &target, const struct stat *existing, const Content &content, FileSync sync)
{
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = temporaryName(target);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100))
            throw fileError(errno);
    }
    FileDescriptor file(fd);
    try {
        if (existing)
            ::fchmod(file.get(), existing->st_mode & 07777);
        content([&](QByteArrayView bytes) { writeAll(file.get(), bytes); });
        if (sync == FileSync::EachFile && ::fdatasync(file.get()) != 0)
            throw fileError(errno);
        closeReportingErrors(file);
        if (::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
            throw fileError(errno);
    } catch (...) {
        ::unlink(temporary.constData());
        throw;
    }
}

} // namespace

namespace {

// The one way a file is saved, whatever it holds.
void writeFile(const QString &path, const Content &content, FileSync sync)
{
    if (path.isEmpty())
        throw runtimeError(ErrorNumber::BadFileNameOrNumber);
    const QByteArray nativePath = QFile::encodeName(path);
    struct stat status;
    if (::stat(nativePath.constData(), &status) != 0) {
        const int code = errno;
        if (code != ENOENT)
            throw fileError(code);
        const QString target = linkTarget(path);
        if (!folderExists(target))
            throw runtimeError(ErrorNumber::PathNotFound);
        replaceFile(target, nullptr, content, sync);
        return;
    }
    if (S_ISDIR(status.st_mode))
        throw runtimeError(ErrorNumber::PathFileAccessError);
    if (!S_ISREG(status.st_mode)) {
        writeInPlace(nativePath, content);
        return;
    }
    // A read-only file is refused even where the user could replace it (as an
    // administrator can): the save would otherwise swap it for a new file.
    if (!(status.st_mode & S_IWUSR) || ::access(nativePath.constData(), W_OK) != 0)
        throw runtimeError(ErrorNumber::PermissionDenied);
    replaceFile(linkTarget(path), &status, content, sync);
}

// writeFile with the path named in its failure; an empty name has nothing to name.
void writeFileNamingPath(const QString &path, const Content &content, FileSync sync)
{
    try {
        writeFile(path, content, sync);
    } catch (const Error &error) {
        if (path.isEmpty())
            throw;
        throw namingPath(error, path);
    }
}

} // namespace

void writeTextFile(const QString &path, const QString &text, TextEncoding encoding, FileSync sync)
{
    writeFileNamingPath(
        path, [&](const auto &write) { encodeInPieces(text, encoding, write); }, sync);
}

void writeBinaryFile(const QString &path, QByteArrayView bytes, FileSync sync)
{
    writeFileNamingPath(
        path, [bytes](const auto &write) { write(bytes); }, sync);
}

void writeStandardOutput(const QString &text, TextEncoding encoding)
{
    const HeldBackSigpipe heldBack;
    encodeInPieces(text, encoding, [](QByteArrayView bytes) { writeAll(STDOUT_FILENO, bytes); });
}

void writeStandardOutput(QByteArrayView bytes)
{
    const HeldBackSigpipe heldBack;
    writeAll(STDOUT_FILENO, bytes);
}

void syncFileSystem(const QString &folder)
{
    FileDescriptor directory(
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0 || ::syncfs(directory.get()) != 0)
        throw fileError(errno);
}

} // namespace platform
