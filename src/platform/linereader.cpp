#include "platform/linereader.h"

#include "platform/error.h"
#include "platform/fileerror.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Big enough that a line is rarely longer, small enough not to count.
constexpr qsizetype BufferSize = 64 * 1024;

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

} // namespace

LineReader::LineReader(const QString &path)
{
    if (path.isEmpty())
        throw runtimeError(ErrorNumber::BadFileNameOrNumber);
    // Without O_NONBLOCK a FIFO would wait here for a writer.
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // The user is told which file could not be opened.
    const auto openError = [&path](int number) { return namingPath(runtimeError(number), path); };
    if (m_fd < 0) {
        const int code = errno;
        if (code == ENOENT)
            throw openError(folderExists(path) ? ErrorNumber::FileNotFound : ErrorNumber::PathNotFound);
        if (code == ENOTDIR)
            throw openError(ErrorNumber::PathNotFound);
        if (code == EACCES || code == EPERM)
            throw openError(ErrorNumber::PermissionDenied);
        throw openError(ErrorNumber::PathFileAccessError);
    }
    try {
        // The type of what was opened, not of what the path named a moment before.
        struct stat status;
        if (::fstat(m_fd, &status) != 0 || !S_ISREG(status.st_mode))
            throw openError(ErrorNumber::PathFileAccessError);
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
        // fromUtf8 drops a byte-order mark at the start, but past the file's
        // start the mark is a character of the line, as in a long line.
        if (size >= 3 && std::memcmp(bytes, "\xef\xbb\xbf", 3) == 0)
            return QChar(0xfeff) + QString::fromUtf8(bytes + 3, size - 3);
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

} // namespace platform
