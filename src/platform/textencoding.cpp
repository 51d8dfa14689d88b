/*
 * Turns text into the bytes of a chosen encoding, and checks incoming bytes for well-formed UTF-8.
 * Encoding writes the byte order mark once, then cuts the text into pieces that are each converted
 * on their own, so a piece must not depend on its neighbours. In the two eight-bit encodings,
 * characters that do not fit become numeric references. The UTF-8 check carries its state from one
 * call to the next, so a sequence may be split between buffers.
 */
#include "platform/textencoding.h"

#include "platform/error.h"

#include <QStringEncoder>

#include <algorithm>

namespace platform {

namespace {

QString numericReference(char32_t codePoint)
{
    return QStringLiteral("&#") + QString::number(quint32(codePoint)) + QLatin1Char(';');
}

// The byte order is spelled out by shifts, whatever the machine's own: U+20AC gives AC 20 in
// little endian, 20 AC in big endian.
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
        // Tries the whole text at once; only when some character does not fit does the slow loop
        // below start again from the beginning.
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
        // A pair counts as one character: U+1F600 gives the single reference "&#128512;". A
        // surrogate without its partner keeps length 1 and is written as a reference to its own
        // value.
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
    // The mark is left out here, since it would otherwise be repeated in front of every piece.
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

} // namespace

// `m_pending` counts the continuation bytes still due, and `m_low` to `m_high` is the range
// allowed for the next one. Once invalid, later data is ignored. Data that stops inside a sequence
// leaves `m_valid` true with `m_pending` above zero.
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
            // Only the second byte of a sequence can have a narrowed range; those after it take
            // any continuation byte.
            m_low = 0x80;
            m_high = 0xbf;
            continue;
        }
        // Plain ASCII eight bytes at a time.
        while (end - p >= 8) {
            quint64 word;
            // Copied because `p` need not be aligned for a 64-bit read. The mask tests the top bit
            // of all eight bytes together.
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
        // C0 and C1 could only begin overlong forms, and F5 upward would pass U+10FFFF, so they
        // fall through to invalid, as does a stray continuation byte.
        if (c >= 0xc2 && c <= 0xdf) {
            m_pending = 1;
        } else if (c >= 0xe0 && c <= 0xef) {
            m_pending = 2;
            // The narrowed second byte shuts out overlong forms after E0 and F0, surrogates after
            // ED and values above U+10FFFF after F4: E0 80 fails because 80 is below A0.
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

// Hands the encoded text on in pieces, so that a big invoice is never held
// twice, once as text and once as bytes.
void encodeInPieces(const QString &text, TextEncoding encoding,
                    const std::function<void(QByteArrayView)> &write)
{
    const QByteArray mark = byteOrderMark(encoding);
    if (!mark.isEmpty())
        write(mark);
    constexpr qsizetype PieceSize = 16 * 1024;
    // Empty text writes the mark at most. The piece size counts UTF-16 units, not bytes: 40000
    // units go out as 16384, 16384 and 7232.
    for (qsizetype at = 0; at < text.size();) {
        qsizetype length = std::min(PieceSize, text.size() - at);
        // A surrogate pair stays in one piece.
        if (at + length < text.size() && text[at + length - 1].isHighSurrogate())
            ++length;
        write(encode(QStringView(text).mid(at, length), encoding));
        at += length;
    }
}

} // namespace platform
