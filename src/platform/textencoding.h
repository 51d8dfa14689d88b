#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>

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

// Qt's name of the Windows code page that 8-bit text files are read in.
inline constexpr const char *windows1252 = "windows-1252";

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

// The bytes that open a file in `encoding`; none for 8-bit encodings.
QByteArray byteOrderMark(TextEncoding encoding);

// Hands `text` in `encoding` to `write` in pieces, so that a big invoice is
// never held twice, once as text and once as bytes. A character the encoding
// cannot hold becomes an HTML numeric character reference ("&#8364;").
void encodeInPieces(const QString &text, TextEncoding encoding,
                    const std::function<void(QByteArrayView)> &write);

} // namespace platform
