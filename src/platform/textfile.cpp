#include "textfile.h"

#include "error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringEncoder>

#include <algorithm>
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

const char *const windows1252 = "windows-1252";

// Big enough that a line is rarely longer, small enough not to count.
constexpr qsizetype BufferSize = 64 * 1024;

bool folderExists(const QString &path)
{
    return QFileInfo(QFileInfo(path).absolutePath()).isDir();
}

// The runtime's error for a failed file call.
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

// Closes its descriptor on every way out.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Closes now: a late write error may show only here.
    void close()
    {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0 && errno != EINTR)
            throw fileError(errno);
    }

private:
    int m_fd;
};

qsizetype readSome(int fd, char *into, qsizetype size)
{
    for (;;) {
        const ssize_t got = ::read(fd, into, size_t(size));
        if (got >= 0)
            return got;
        if (errno != EINTR)
            throw runtimeError(ErrorNumber::PathFileAccessError);
    }
}

qsizetype readSomeAt(int fd, char *into, qsizetype size, qint64 offset)
{
    for (;;) {
        const ssize_t got = ::pread(fd, into, size_t(size), off_t(offset));
        if (got >= 0)
            return got;
        if (errno != EINTR)
            throw runtimeError(ErrorNumber::PathFileAccessError);
    }
}

// Strict UTF-8, checked as the bytes come: no overlong forms, no surrogates,
// nothing past U+10FFFF, no sequence cut off at the end.
class Utf8Check
{
public:
    void add(const char *data, qsizetype size);
    bool failed() const { return !m_valid; }
    bool valid() const { return m_valid && m_pending == 0; }
    bool ascii() const { return m_ascii; }

private:
    bool m_valid = true;
    bool m_ascii = true;
    int m_pending = 0;                 // continuation bytes still to come
    uchar m_low = 0x80, m_high = 0xbf; // the range of the next one
};

void Utf8Check::add(const char *data, qsizetype size)
{
    const auto *p = reinterpret_cast<const uchar *>(data);
    const auto *const end = p + size;
    while (p < end && m_valid) {
        if (m_pending > 0) {
            const uchar c = *p++;
            if (c < m_low || c > m_high) {
                m_valid = false;
                return;
            }
            --m_pending;
            m_low = 0x80;
            m_high = 0xbf;
            continue;
        }
        // Plain ASCII eight bytes at a time.
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            return;
        const uchar c = *p++;
        if (c < 0x80)
            continue;
        m_ascii = false;
        m_low = 0x80;
        m_high = 0xbf;
        if (c >= 0xc2 && c <= 0xdf) {
            m_pending = 1;
        } else if (c >= 0xe0 && c <= 0xef) {
            m_pending = 2;
            if (c == 0xe0)
                m_low = 0xa0;
            else if (c == 0xed)
                m_high = 0x9f;
        } else if (c >= 0xf0 && c <= 0xf4) {
            m_pending = 3;
            if (c == 0xf0)
                m_low = 0x90;
            else if (c == 0xf4)
                m_high = 0x8f;
        } else {
            m_valid = false;
        }
    }
}

QString numericReference(char32_t codePoint)
{
    return QStringLiteral("&#") + QString::number(quint32(codePoint)) + QLatin1Char(';');
}

QByteArray byteOrderMark(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8WithByteOrderMark:
        return QByteArray("\xef\xbb\xbf");
    case TextEncoding::Utf16LittleEndian:
        return QByteArray("\xff\xfe");
    case TextEncoding::Utf16BigEndian:
        return QByteArray("\xfe\xff");
    default:
        return QByteArray();
    }
}

QByteArray utf16Bytes(QStringView text, bool bigEndian)
{
    QByteArray bytes(text.size() * 2, Qt::Uninitialized);
    char *out = bytes.data();
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        *out++ = char(bigEndian ? unit >> 8 : unit & 0xff);
        *out++ = char(bigEndian ? unit & 0xff : unit >> 8);
    }
    return bytes;
}

// Code point by code point, so that each one the target cannot hold becomes a
// numeric character reference instead of a question mark.
QByteArray eightBitBytes(QStringView text, TextEncoding encoding)
{
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLatin1();
    if (encoding == TextEncoding::Windows1252) {
        QStringEncoder whole(windows1252);
        if (!whole.isValid())
            throw Error(ErrorNumber::PathFileAccessError,
                        QStringLiteral("No Windows-1252 converter available"));
        QByteArray encoded = whole.encode(text);
        if (!whole.hasError())
            return encoded;
    }
    QByteArray bytes;
    bytes.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            bytes.append(char(c.unicode()));
            continue;
        }
        qsizetype length = 1;
        char32_t codePoint = c.unicode();
        if (c.isHighSurrogate() && i + 1 < size && text[i + 1].isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(c, text[i + 1]);
            length = 2;
        }
        const QStringView character = text.mid(i, length);
        i += length - 1;
        if (encoding == TextEncoding::Ascii || (c.isSurrogate() && length == 1)) {
            bytes.append(numericReference(codePoint).toLatin1());
            continue;
        }
        // A fresh encoder each time: an ICU encoder keeps its error flag after
        // resetState(), which would turn every later character into a reference.
        QStringEncoder encoder(windows1252);
        const QByteArray encoded = encoder.encode(character);
        if (encoder.hasError() || encoded.isEmpty())
            bytes.append(numericReference(codePoint).toLatin1());
        else
            bytes.append(encoded);
    }
    return bytes;
}

QByteArray encode(QStringView text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
    case TextEncoding::Utf8WithByteOrderMark:
        return text.toUtf8();
    case TextEncoding::Utf16LittleEndian:
        return utf16Bytes(text, false);
    case TextEncoding::Utf16BigEndian:
        return utf16Bytes(text, true);
    case TextEncoding::Ascii:
    case TextEncoding::Windows1252:
        break;
    }
    return eightBitBytes(text, encoding);
}

// Hands the encoded text on in pieces, so that a big invoice is never held
// twice, once as text and once as bytes.
void encodeInPieces(const QString &text, TextEncoding encoding,
                    const std::function<void(QByteArrayView)> &write)
{
    const QByteArray mark = byteOrderMark(encoding);
    if (!mark.isEmpty())
        write(mark);
    constexpr qsizetype PieceSize = 16 * 1024;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype length = std::min(PieceSize, text.size() - at);
        // A surrogate pair stays in one piece.
        if (at + length < text.size() && text[at + length - 1].isHighSurrogate())
            ++length;
        write(encode(QStringView(text).mid(at, length), encoding));
        at += length;
    }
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
    Descriptor file(::open(nativePath.constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        throw fileError(errno);
    struct stat status;
    if (::fstat(file.get(), &status) != 0 || S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
        throw runtimeError(ErrorNumber::PathFileAccessError);
    const HeldBackSigpipe heldBack;
    content([&](QByteArrayView bytes) { writeAll(file.get(), bytes); });
    file.close();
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
    Descriptor file(fd);
    try {
        if (existing)
            ::fchmod(file.get(), existing->st_mode & 07777);
        content([&](QByteArrayView bytes) { writeAll(file.get(), bytes); });
        if (sync == FileSync::EachFile && ::fdatasync(file.get()) != 0)
            throw fileError(errno);
        file.close();
        if (::rename(temporary.constData(), QFile::encodeName(target).constData()) != 0)
            throw fileError(errno);
    } catch (...) {
        ::unlink(temporary.constData());
        throw;
    }
}

} // namespace

LineReader::LineReader(const QString &path)
{
    if (path.isEmpty())
        throw runtimeError(ErrorNumber::BadFileNameOrNumber);
    // Without O_NONBLOCK a FIFO would wait here for a writer.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (m_fd < 0) {
        const int code = errno;
        if (code == ENOENT)
            throw runtimeError(folderExists(path) ? ErrorNumber::FileNotFound : ErrorNumber::PathNotFound);
        if (code == ENOTDIR)
            throw runtimeError(ErrorNumber::PathNotFound);
        if (code == EACCES || code == EPERM)
            throw runtimeError(ErrorNumber::PermissionDenied);
        throw runtimeError(ErrorNumber::PathFileAccessError);
    }
    try {
        // The type of what was opened, not of what the path named a moment before.
        struct stat status;
        if (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode))
            throw runtimeError(ErrorNumber::PathFileAccessError);
        m_size = status.st_size;
        m_buffer.resize(BufferSize);
        chooseEncoding();
    } catch (...) {
        ::close(m_fd);
        throw;
    }
}

LineReader::~LineReader()
{
    ::close(m_fd);
}

// Decides the encoding from the whole file before the first line is read; a
// file longer than the buffer is read through once for that and then again.
void LineReader::chooseEncoding()
{
    fill();
    const QByteArrayView start(m_buffer.constData(), m_end);
    if (start.startsWith("\xff\xfe") || start.startsWith("\xfe\xff")) {
        m_encoding =
            start.startsWith("\xff\xfe") ? TextEncoding::Utf16LittleEndian : TextEncoding::Utf16BigEndian;
        m_unit = 2;
        m_begin = 2;
        if (m_begin == m_end)
            fill();
        return;
    }
    const bool byteOrderMark = start.startsWith("\xef\xbb\xbf");
    Utf8Check check;
    check.add(m_buffer.constData(), m_end);
    const bool wholeFileInBuffer = m_endOfFile;
    while (!m_endOfFile && !check.failed()) {
        m_begin = m_end;
        fill();
        check.add(m_buffer.constData() + m_begin, m_end - m_begin);
    }
    if (!check.valid())
        m_encoding = TextEncoding::Windows1252;
    else if (byteOrderMark)
        m_encoding = TextEncoding::Utf8WithByteOrderMark;
    else
        m_encoding = check.ascii() ? TextEncoding::Ascii : TextEncoding::Utf8;

    if (!wholeFileInBuffer) {
        if (::lseek(m_fd, 0, SEEK_SET) != 0)
            throw runtimeError(ErrorNumber::PathFileAccessError);
        m_bufferOffset = 0;
        m_begin = m_end = 0;
        m_endOfFile = false;
        fill();
    } else {
        m_begin = 0;
    }
    if (m_encoding == TextEncoding::Utf8WithByteOrderMark) {
        m_begin = 3;
        if (m_begin == m_end)
            fill();
    }
}

// Moves the unread bytes to the front and reads until the buffer is full or
// the file ends.
void LineReader::fill()
{
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_begin, size_t(m_end - m_begin));
        m_bufferOffset += m_begin;
        m_end -= m_begin;
        m_begin = 0;
    }
    while (!m_endOfFile && m_end < m_buffer.size()) {
        const qsizetype got = readSome(m_fd, m_buffer.data() + m_end, m_buffer.size() - m_end);
        if (got == 0)
            m_endOfFile = true;
        m_end += got;
    }
}

char16_t LineReader::unitAt(qsizetype index) const
{
    const auto *bytes = reinterpret_cast<const uchar *>(m_buffer.constData()) + index;
    if (m_unit == 1)
        return bytes[0];
    return m_encoding == TextEncoding::Utf16BigEndian ? char16_t(bytes[0] << 8 | bytes[1])
                                                      : char16_t(bytes[1] << 8 | bytes[0]);
}

// The first CR or LF in the unread part of the buffer, or -1.
qsizetype LineReader::findLineEnd() const
{
    const char *const data = m_buffer.constData();
    if (m_unit == 1) {
        const qsizetype size = m_end - m_begin;
        const void *lineFeed = std::memchr(data + m_begin, '\n', size_t(size));
        const qsizetype searched = lineFeed ? static_cast<const char *>(lineFeed) - (data + m_begin) : size;
        const void *carriageReturn = std::memchr(data + m_begin, '\r', size_t(searched));
        if (carriageReturn)
            return static_cast<const char *>(carriageReturn) - data;
        return lineFeed ? static_cast<const char *>(lineFeed) - data : -1;
    }
    for (qsizetype at = m_begin; at + 2 <= m_end; at += 2) {
        const char16_t unit = unitAt(at);
        if (unit == u'\r' || unit == u'\n')
            return at;
    }
    return -1;
}

// At a CR or LF: passes it, and the LF after a CR.
void LineReader::skipLineEnd()
{
    const bool carriageReturn = unitAt(m_begin) == u'\r';
    m_begin += m_unit;
    if (!carriageReturn)
        return;
    if (m_end - m_begin < m_unit)
        fill();
    if (m_end - m_begin >= m_unit && unitAt(m_begin) == u'\n')
        m_begin += m_unit;
}

QString LineReader::decode(const char *bytes, qsizetype size)
{
    switch (m_encoding) {
    case TextEncoding::Ascii:
        return QString::fromLatin1(bytes, size);
    case TextEncoding::Utf8:
    case TextEncoding::Utf8WithByteOrderMark:
        return QString::fromUtf8(bytes, size);
    case TextEncoding::Windows1252:
        if (!m_windows1252.isValid())
            m_windows1252 = QStringDecoder(windows1252);
        if (!m_windows1252.isValid())
            throw Error(ErrorNumber::PathFileAccessError,
                        QStringLiteral("No Windows-1252 converter available"));
        return m_windows1252.decode(QByteArrayView(bytes, size));
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        break;
    }
    QString text(size / 2 + size % 2, Qt::Uninitialized);
    const bool bigEndian = m_encoding == TextEncoding::Utf16BigEndian;
    const auto *in = reinterpret_cast<const uchar *>(bytes);
    QChar *out = text.data();
    for (qsizetype i = 0; i + 1 < size; i += 2)
        *out++ = QChar(bigEndian ? char16_t(in[i] << 8 | in[i + 1]) : char16_t(in[i + 1] << 8 | in[i]));
    if (size % 2) // half a code unit at the very end
        *out = QChar::ReplacementCharacter;
    return text;
}

// A line longer than the buffer, read again from the file in pieces into a
// text of the right size.
QString LineReader::decodeFromFile(qint64 from, qint64 to)
{
    QString line;
    line.reserve(m_unit == 2 ? (to - from + 1) / 2 : to - from);
    // A UTF-8 sequence may straddle two pieces; the decoder carries it over.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    QByteArray piece(BufferSize, Qt::Uninitialized);
    while (from < to) {
        qsizetype got = readSomeAt(m_fd, piece.data(), std::min<qint64>(BufferSize, to - from), from);
        if (from + got < to)
            got -= got % m_unit;
        if (got == 0) // the file shrank meanwhile
            break;
        if (m_encoding == TextEncoding::Utf8 || m_encoding == TextEncoding::Utf8WithByteOrderMark)
            line += utf8.decode(QByteArrayView(piece.constData(), got));
        else
            line += decode(piece.constData(), got);
        from += got;
    }
    return line;
}

void LineReader::takeLine(QString *line)
{
    if (atEnd())
        throw runtimeError(ErrorNumber::InputPastEndOfFile);
    for (;;) {
        const qsizetype lineEnd = findLineEnd();
        if (lineEnd >= 0) {
            if (line)
                *line = decode(m_buffer.constData() + m_begin, lineEnd - m_begin);
            m_begin = lineEnd;
            skipLineEnd();
            break;
        }
        if (m_endOfFile) {
            if (line)
                *line = decode(m_buffer.constData() + m_begin, m_end - m_begin);
            m_begin = m_end;
            break;
        }
        if (m_begin == 0) {
            takeLongLine(line);
            break;
        }
        fill();
    }
    if (m_begin == m_end)
        fill();
}

// The line fills the buffer: find its end piece by piece, keeping none of it,
// then read it again at its full length.
void LineReader::takeLongLine(QString *line)
{
    const qint64 start = m_bufferOffset + m_begin;
    qsizetype lineEnd = -1;
    for (;;) {
        lineEnd = findLineEnd();
        if (lineEnd >= 0)
            break;
        if (m_endOfFile) {
            lineEnd = m_end;
            break;
        }
        m_begin += (m_end - m_begin) / m_unit * m_unit;
        fill();
    }
    if (line)
        *line = decodeFromFile(start, m_bufferOffset + lineEnd);
    m_begin = lineEnd;
    if (m_end - m_begin >= m_unit)
        skipLineEnd();
}

QString LineReader::readLine()
{
    QString line;
    takeLine(&line);
    return line;
}

void LineReader::skipLine()
{
    takeLine(nullptr);
}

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

} // namespace

void writeTextFile(const QString &path, const QString &text, TextEncoding encoding, FileSync sync)
{
    writeFile(
        path, [&](const auto &write) { encodeInPieces(text, encoding, write); }, sync);
}

void writeBinaryFile(const QString &path, QByteArrayView bytes, FileSync sync)
{
    writeFile(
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
    Descriptor directory(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0 || ::syncfs(directory.get()) != 0)
        throw fileError(errno);
}

QString programDirectory()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace platform
