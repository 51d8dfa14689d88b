#include "pdf/documentinfo.h"

#include <QRegularExpression>

namespace pdf {

namespace {

// A text string as UTF-16 with its byte-order mark, written in hex: any
// character, and nothing a string could end on.
QByteArray textString(const QString &text)
{
    QByteArray utf16("\xfe\xff", 2);
    for (const QChar c : text) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xff));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

// The number after the last "startxref": where the last cross-reference section begins.
qsizetype lastCrossReference(const QByteArray &pdf)
{
    const qsizetype at = pdf.lastIndexOf("startxref");
    if (at < 0)
        return -1;
    bool ok = false;
    const qsizetype offset = pdf.mid(at + 9, 24).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    return ok && offset > 0 && offset < pdf.size() ? offset : -1;
}

// The entries of the dictionary that object `number` holds, without its
// Title and Author; empty where it is not a plain dictionary.
QByteArray keptInfoEntries(const QByteArray &pdf, const QByteArray &number)
{
    const QRegularExpression object(
        QStringLiteral("(?:^|\\s)%1\\s+0\\s+obj\\s*<<(.*?)>>\\s*endobj").arg(QString::fromLatin1(number)),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = object.match(QString::fromLatin1(pdf));
    if (!match.hasMatch())
        return {};
    // Each entry a name and a string (literal or hex) or a name.
    static const QRegularExpression entry(
        QStringLiteral("/(\\w+)\\s*(\\((?:\\\\.|[^\\\\)])*\\)|<[0-9A-Fa-f\\s]*>|/\\w+)"));
    QByteArray kept;
    for (auto it = entry.globalMatch(match.captured(1)); it.hasNext();) {
        const QRegularExpressionMatch each = it.next();
        const QString key = each.captured(1);
        if (key == QLatin1String("Title") || key == QLatin1String("Author"))
            continue;
        kept += " /" + key.toLatin1() + ' ' + each.captured(2).toLatin1();
    }
    return kept;
}

} // namespace

QByteArray withDocumentInfo(const QByteArray &pdf, const QString &title, const QString &author)
{
    const qsizetype previous = lastCrossReference(pdf);
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    if (previous < 0 || trailerAt < 0 || trailerAt < previous)
        return pdf; // a cross-reference stream, or no trailer: left as it is
    const QByteArray trailer = pdf.mid(trailerAt);
    static const QRegularExpression sizeEntry(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression rootEntry(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    static const QRegularExpression infoEntry(QStringLiteral("/Info\\s+(\\d+)\\s+\\d+\\s+R"));
    static const QRegularExpression idEntry(QStringLiteral("/ID\\s*\\[[^\\]]*\\]"));
    const QString trailerText = QString::fromLatin1(trailer);
    const QRegularExpressionMatch size = sizeEntry.match(trailerText);
    const QRegularExpressionMatch root = rootEntry.match(trailerText);
    if (!size.hasMatch() || !root.hasMatch())
        return pdf;
    const QRegularExpressionMatch info = infoEntry.match(trailerText);
    const QByteArray kept =
        info.hasMatch() ? keptInfoEntries(pdf, info.captured(1).toLatin1()) : QByteArray();
    // The file's identifier stays the same across updates.
    const QRegularExpressionMatch id = idEntry.match(trailerText);

    const QByteArray number = size.captured(1).toLatin1();
    QByteArray updated = pdf;
    if (!updated.endsWith('\n'))
        updated += '\n';
    const qsizetype objectAt = updated.size();
    // No author (a seller file without a name line) is no entry rather than an empty one.
    const QByteArray authorEntry = author.isEmpty() ? QByteArray() : " /Author " + textString(author);
    updated += number + " 0 obj\n<< /Title " + textString(title) + authorEntry + kept + " >>\nendobj\n";
    const qsizetype crossReferenceAt = updated.size();
    updated += "xref\n" + number + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0') +
               " 00000 n \ntrailer\n<< /Size " + QByteArray::number(number.toLongLong() + 1) + " /Root " +
               root.captured(1).toLatin1() + " /Info " + number + " 0 R /Prev " +
               QByteArray::number(previous) +
               (id.hasMatch() ? ' ' + id.captured(0).toLatin1() : QByteArray()) + " >>\nstartxref\n" +
               QByteArray::number(crossReferenceAt) + "\n%%EOF\n";
    return updated;
}

} // namespace pdf
