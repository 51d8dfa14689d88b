#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// A text file that is all valid UTF-8 is read as UTF-8 (a leading byte-order
// mark skipped); any other is read as Windows-1252. A file of ASCII alone is
// both, so writing back in its encoding keeps to ASCII.
enum class TextEncoding { Ascii, Utf8, Utf8WithByteOrderMark, Windows1252 };

// Reads a text file line by line. CR LF, a lone LF and a lone CR each end a
// line; the end marker is not part of the line, and a marker at the very end
// does not start another, empty line.
class LineReader
{
public:
    // Fails with the runtime's file errors: 53 missing, 70 no permission,
    // 75 a directory or otherwise unreadable, 76 a missing folder, 52 empty name.
    explicit LineReader(const QString &path);

    bool atEnd() const { return m_next >= m_lines.size(); }
    QString readLine(); // error 62 ("Input past end of file") once at the end
    TextEncoding encoding() const { return m_encoding; }

private:
    QStringList m_lines;
    qsizetype m_next = 0;
    TextEncoding m_encoding = TextEncoding::Utf8;
};

// Writes `text` in `encoding`, replacing the file only once every byte is on
// disk (a failed save leaves the old file as it was). A character the encoding
// cannot hold is written as an HTML numeric character reference ("&#8364;"),
// so the text reads right whichever of them the file declares.
// Fails with the runtime's file errors (70 for a read-only file or folder).
void writeTextFile(const QString &path, const QString &text, TextEncoding encoding);

// The folder that holds the program ("App.Path"); tests point it elsewhere.
QString programDirectory();
void setProgramDirectory(const QString &directory);

} // namespace platform
