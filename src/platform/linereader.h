#pragma once

#include "platform/textencoding.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

namespace platform {

// Reads a text file a line at a time, holding one buffer and the line asked
// for, whatever the size of the file. CR LF, a lone LF and a lone CR each end
// a line; the end marker is not part of the line, and a marker at the very end
// does not start another, empty line. Only a regular file is read: a FIFO, a
// device or a socket fails at once instead of blocking or reading without end.
class LineReader
{
public:
    // Fails with the runtime's file errors: 53 missing, 70 no permission,
    // 75 not a regular file or otherwise unreadable, 76 a missing folder,
    // 52 empty name.
    explicit LineReader(const QString &path);
    ~LineReader();
    LineReader(const LineReader &) = delete;
    LineReader &operator=(const LineReader &) = delete;

    bool atEnd() const { return m_begin == m_end && m_endOfFile; }
    QString readLine(); // error 62 ("Input past end of file") once at the end
    void skipLine();    // as readLine, without building the text
    TextEncoding encoding() const { return m_encoding; }
    qint64 size() const { return m_size; } // in bytes, as opened

private:
    void takeLine(QString *line);
    void takeLongLine(QString *line);
    void chooseEncoding();
    void fill();
    qsizetype findLineEnd() const;
    char16_t unitAt(qsizetype index) const;
    void skipLineEnd();
    QString decode(const char *bytes, qsizetype size);
    QString decodeFromFile(qint64 from, qint64 to);

    int m_fd = -1;
    qint64 m_size = 0;
    TextEncoding m_encoding = TextEncoding::Ascii;
    qsizetype m_unit = 1; // bytes per code unit: 2 for UTF-16
    QByteArray m_buffer;
    qsizetype m_begin = 0; // the unread part of the buffer
    qsizetype m_end = 0;
    qint64 m_bufferOffset = 0; // where the buffer starts in the file
    bool m_endOfFile = false;
    QStringDecoder m_windows1252; // made when first needed
};

} // namespace platform
