#pragma once

// Real special files and a real full disk for the tests: FIFOs, sockets and a
// small tmpfs mounted in a mount namespace of the test's own, which nobody
// else sees and which goes away with the test process.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

inline bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// A socket file as a server leaves it; the socket itself is closed again.
inline bool makeSocketFile(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    if (name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// A device node of our own that works as /dev/null, so that a fault that
// replaced its target would replace this one and not the machine's.
inline bool makeNullDevice(const QString &path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

// The reading end of a FIFO, opened without waiting for a writer, so that a
// writer finds a reader; reads what has arrived once the writer is done.
class FifoReader
{
public:
    explicit FifoReader(const QString &path)
        : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~FifoReader()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FifoReader(const FifoReader &) = delete;
    FifoReader &operator=(const FifoReader &) = delete;
    bool isOpen() const { return m_fd >= 0; }
    QByteArray readAvailable()
    {
        QByteArray bytes;
        char buffer[4096];
        ssize_t got;
        while ((got = ::read(m_fd, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, got);
        return bytes;
    }

private:
    int m_fd;
};

// Moves the calling thread, and every process it starts from then on, into a
// mount namespace of its own (once per process). Needs root; `why` says what
// stood in the way.
inline bool enterPrivateMountNamespace(QString &why)
{
    static int state = 0; // 0 not tried yet, 1 entered, -1 impossible
    static QString reason;
    if (state == 0) {
        state = -1;
        if (::geteuid() != 0)
            reason = QStringLiteral("mounting a small file system needs root");
        else if (::unshare(CLONE_NEWNS) != 0)
            reason = QStringLiteral("no mount namespace of our own: %1")
                         .arg(QString::fromLocal8Bit(strerror(errno)));
        else if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            reason = QStringLiteral("mounts cannot be made private: %1")
                         .arg(QString::fromLocal8Bit(strerror(errno)));
        else
            state = 1;
    }
    why = reason;
    return state == 1;
}

// A tmpfs of `kib` KiB, mounted for the life of the object.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(int kib = 64)
    {
        if (!m_dir.isValid()) {
            m_why = QStringLiteral("no temporary folder for the mount point");
            return;
        }
        if (!enterPrivateMountNamespace(m_why))
            return;
        const QByteArray options = "size=" + QByteArray::number(kib) + "k";
        if (::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(), "tmpfs", 0, options.constData()) !=
            0)
            m_why =
                QStringLiteral("tmpfs cannot be mounted: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        else
            m_mounted = true;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    // Mounts it again read-only: not even root can write there then.
    bool makeReadOnly()
    {
        return m_mounted && ::mount(nullptr, QFile::encodeName(m_dir.path()).constData(), nullptr,
                                    MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    QString path() const { return m_dir.path(); }
    QString why() const { return m_why; }
    QString filePath(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

    // Fills the file system up but for `pages` pages (4 KiB each): each spare
    // page is held by a one-byte file while the rest fills, then freed. The
    // filling lies in the folder "filler".
    bool fillLeaving(int pages)
    {
        if (!QDir(m_dir.path()).mkpath(QStringLiteral("filler")))
            return false;
        QList<QString> spares;
        for (int i = 0; i < pages; ++i) {
            spares.append(filePath(QStringLiteral("filler/spare-%1").arg(i)));
            QFile spare(spares.last());
            if (!spare.open(QIODevice::WriteOnly) || spare.write("x", 1) != 1)
                return false;
        }
        const int fd = ::open(QFile::encodeName(filePath(QStringLiteral("filler/filler"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        for (const QString &spare : spares)
            QFile::remove(spare);
        return full;
    }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
    QString m_why;
};
