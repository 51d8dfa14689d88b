#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

namespace platform {

// A text file that starts with a UTF-16 byte-order mark (what Notepad saves as
// "Unicode") is read as UTF-16 in that byte order. Any other that is all valid
// UTF-8 is read as UTF-8 (a leading byte-order mark skipped); the rest as
// Windows-1252. A file of ASCII alone is both, so writing back in its encoding
// keeps to ASCII.
enum class TextEncoding {
    Ascii,
    Utf8,
    Utf8WithByteOrderMark,
    Windows1252,
    Utf16LittleEndian,
    Utf16BigEndian
};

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

// The folder that holds the program ("App.Path"). Only main() and the command
// line ask; everything below is given the folder it works in.
QString programDirectory();

} // namespace platform
