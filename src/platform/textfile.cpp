#include "textfile.h"

#include "error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace platform {

namespace {

const char *const windows1252 = "windows-1252";

QString &programDirectoryOverride()
{
    static QString directory;
    return directory;
}

bool folderExists(const QFileInfo &file)
{
    return QFileInfo(file.absolutePath()).isDir();
}

QString decode(const QByteArray &bytes, TextEncoding &encoding)
{
    // The decoder flags invalid sequences (overlong forms and surrogates
    // included) but quietly keeps a sequence cut off at the end for more
    // input, which only the round trip shows. A leading byte-order mark is
    // skipped.
    const bool byteOrderMark = bytes.startsWith("\xef\xbb\xbf");
    if (!byteOrderMark && std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; })) {
        encoding = TextEncoding::Ascii;
        return QString::fromLatin1(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    const QByteArrayView body = byteOrderMark ? QByteArrayView(bytes).sliced(3) : QByteArrayView(bytes);
    if (!utf8.hasError() && text.toUtf8() == body) {
        encoding = byteOrderMark ? TextEncoding::Utf8WithByteOrderMark : TextEncoding::Utf8;
        return text;
    }
    QStringDecoder ansi(windows1252);
    if (!ansi.isValid())
        throw Error(ErrorNumber::PathFileAccessError, QStringLiteral("No Windows-1252 converter available"));
    encoding = TextEncoding::Windows1252;
    return ansi.decode(bytes);
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

QString numericReference(char32_t codePoint)
{
    return QStringLiteral("&#") + QString::number(quint32(codePoint)) + QLatin1Char(';');
}

// Encodes code point by code point so that each one the target cannot hold
// becomes a numeric character reference instead of a question mark.
QByteArray encode(const QString &text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8WithByteOrderMark:
        return QByteArray("\xef\xbb\xbf") + text.toUtf8();
    case TextEncoding::Ascii:
    case TextEncoding::Windows1252:
        break;
    }
    if (encoding == TextEncoding::Windows1252 && !QStringEncoder(windows1252).isValid())
        throw Error(ErrorNumber::PathFileAccessError, QStringLiteral("No Windows-1252 converter available"));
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
        const QStringView character = QStringView(text).mid(i, length);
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

} // namespace

LineReader::LineReader(const QString &path)
{
    if (path.isEmpty())
        throw runtimeError(ErrorNumber::BadFileNameOrNumber);
    const QFileInfo info(path);
    if (!info.exists())
        throw runtimeError(folderExists(info) ? ErrorNumber::FileNotFound : ErrorNumber::PathNotFound);
    if (info.isDir())
        throw runtimeError(ErrorNumber::PathFileAccessError);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw runtimeError(file.error() == QFileDevice::PermissionsError || !info.isReadable()
                               ? ErrorNumber::PermissionDenied
                               : ErrorNumber::PathFileAccessError);
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw runtimeError(ErrorNumber::PathFileAccessError);
    m_lines = splitLines(decode(bytes, m_encoding));
}

QString LineReader::readLine()
{
    if (atEnd())
        throw runtimeError(62);
    return m_lines.at(m_next++);
}

void writeTextFile(const QString &path, const QString &text, TextEncoding encoding)
{
    if (path.isEmpty())
        throw runtimeError(ErrorNumber::BadFileNameOrNumber);
    const QFileInfo info(path);
    if (!folderExists(info))
        throw runtimeError(ErrorNumber::PathNotFound);
    if (info.isDir())
        throw runtimeError(ErrorNumber::PathFileAccessError);
    // A read-only file is refused even where the user could replace it (as an
    // administrator can): the save would otherwise swap it for a new file.
    if (info.exists() && (!info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner)))
        throw runtimeError(ErrorNumber::PermissionDenied);

    const QByteArray bytes = encode(text, encoding);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        const bool folderWritable = QFileInfo(info.absolutePath()).isWritable();
        throw runtimeError(file.error() == QFileDevice::PermissionsError || !folderWritable
                               ? ErrorNumber::PermissionDenied
                               : ErrorNumber::PathFileAccessError);
    }
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw runtimeError(ErrorNumber::PathFileAccessError);
}

QString programDirectory()
{
    const QString &directory = programDirectoryOverride();
    return directory.isEmpty() ? QCoreApplication::applicationDirPath() : directory;
}

void setProgramDirectory(const QString &directory)
{
    programDirectoryOverride() = directory;
}

} // namespace platform
