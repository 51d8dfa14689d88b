/*
 * Runs the external qpdf program on a PDF and turns its JSON dump into lookups over the file's
 * objects, with helpers for XMP, dates and PDF/A rules. PdfObjects loads the dump once in its
 * constructor, and its accessors then read that one map. The check for violations joins two views:
 * the raw bytes for header, stream ends and file end, and the decoded objects for the rest. The
 * XMP and date parsers start no process and work on data the caller has already taken out.
 * Failures come back as values such as placeholder text, empty objects or an invalid date, so a
 * caller has to look at the result.
 */
#pragma once

#include "support/pdftools.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>

// Reading a PDF/A file back with qpdf, as a reader of the file would: its
// objects, its XMP and what PDF/A forbids in it.

inline QByteArray pdfFileBytes(const QString &path)
{
    QFile file(path);
    // The placeholder keeps a file that cannot be opened apart from an empty one, and it fails the
    // header check in pdfAViolations.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// What qpdf writes, its warnings and errors after its output.
inline QByteArray runQpdf(const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("qpdf"), arguments);
    // The limit is 60 seconds. On this early return `exitCode` is left untouched, so the caller
    // has to give it a starting value.
    if (!process.waitForFinished(60000))
        return "<qpdf did not finish>";
    if (exitCode)
        *exitCode = process.exitCode();
    // The two channels are read one after the other, so the order in which qpdf mixed output and
    // warnings is lost.
    return process.readAllStandardOutput() + process.readAllStandardError();
}

// Only its output.
inline QByteArray qpdfOutput(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("qpdf"), arguments);
    // The result is not looked at: if qpdf is missing, the output is empty, no JSON parses from
    // it, and PdfObjects reports isEmpty(). Standard error stays out because a warning mixed into
    // the text would break the JSON.
    process.waitForFinished(60000);
    return process.readAllStandardOutput();
}

// Every object of a PDF as qpdf reads it back (its JSON, streams decoded), so
// the checks below see the file as any other reader would.
class PdfObjects
{
public:
    explicit PdfObjects(const QString &path)
    {
        // Inline stream data puts each stream's content into the JSON as base64, which
        // streamData() relies on.
        const QByteArray json = qpdfOutput({QStringLiteral("--json=2"), QStringLiteral("--json-key=qpdf"),
                                            QStringLiteral("--json-stream-data=inline"),
                                            QStringLiteral("--decode-level=generalized"), path});
        const QJsonArray parts =
            QJsonDocument::fromJson(json).object().value(QLatin1String("qpdf")).toArray();
        // The "qpdf" array holds header information first and the object map second. If parsing
        // failed there is no element 1, and the map becomes empty instead of failing. Its keys are
        // "trailer" and the form "obj:7 0 R".
        m_objects = parts.at(1).toObject();
    }
    bool isEmpty() const { return m_objects.isEmpty(); }
    const QJsonObject &all() const { return m_objects; }

    QJsonObject trailer() const
    {
        return m_objects.value(QLatin1String("trailer")).toObject().value(QLatin1String("value")).toObject();
    }
    // The dictionary of an object (a stream's dictionary for a stream), by reference or as it stands.
    QJsonObject dict(const QJsonValue &value) const
    {
        if (value.isObject())
            return value.toObject();
        // A reference such as "7 0 R" is looked up as "obj:7 0 R". A missing value or unknown
        // reference ends as an empty dictionary, so calls can be chained without checks.
        const QJsonObject object = m_objects.value(QLatin1String("obj:") + value.toString()).toObject();
        if (object.contains(QLatin1String("stream")))
            return object.value(QLatin1String("stream")).toObject().value(QLatin1String("dict")).toObject();
        return object.value(QLatin1String("value")).toObject();
    }
    QJsonValue value(const QJsonValue &reference) const
    {
        // Only strings ending in " R" are followed, and only one step; names, numbers and inline
        // values come back as they are. A stream object has no "value" entry, so use dict() or
        // streamData() for it.
        if (!reference.isString() || !reference.toString().endsWith(QLatin1String(" R")))
            return reference;
        return m_objects.value(QLatin1String("obj:") + reference.toString())
            .toObject()
            .value(QLatin1String("value"));
    }
    QByteArray streamData(const QJsonValue &reference) const
    {
        const QJsonObject stream = m_objects.value(QLatin1String("obj:") + reference.toString())
                                       .toObject()
                                       .value(QLatin1String("stream"))
                                       .toObject();
        return QByteArray::fromBase64(stream.value(QLatin1String("data")).toString().toLatin1());
    }
    QJsonObject catalog() const { return dict(trailer().value(QLatin1String("/Root"))); }

    // A text string as qpdf writes it in JSON: "u:" and UTF-8.
    static QString text(const QJsonValue &value)
    {
        const QString string = value.toString();
        // "u:Invoice" gives "Invoice"; a string without the prefix, such as a name, is returned
        // unchanged.
        return string.startsWith(QLatin1String("u:")) ? string.mid(2) : string;
    }

private:
    QJsonObject m_objects;
};

// The leaf properties of an XMP packet by namespace and name, and its
// extension schema's Factur-X property names.
struct XmpProperties
{
    // A property that occurs again replaces the earlier text. List items are filed under the
    // namespace "li" with their property's namespace and name joined as the name.
    QMap<QPair<QString, QString>, QString> values;
    QStringList schemaProperties;
    QString schemaNamespace, schemaPrefix;
    QString error;

    QString value(const char *ns, const char *name) const
    {
        // An absent property gives an empty string.
        return values.value({QLatin1String(ns), QLatin1String(name)});
    }
};

inline XmpProperties parseXmp(const QByteArray &packet)
{
    XmpProperties xmp;
    QXmlStreamReader reader(packet);
    const QString propertyNs = QStringLiteral("http://www.aiim.org/pdfa/ns/property#");
    const QString schemaNs = QStringLiteral("http://www.aiim.org/pdfa/ns/schema#");
    const QString rdfNs = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
    QStringList path;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            path << reader.namespaceUri().toString() + reader.name().toString();
            // An rdf:li holds the value of the property it lies in.
            const bool item = reader.namespaceUri() == rdfNs && reader.name() == QLatin1String("li");
            const QString ns = reader.namespaceUri().toString(), name = reader.name().toString();
            // This reads one token past the start tag. Text that is only whitespace is layout
            // between elements and is not stored.
            if (reader.readNext() == QXmlStreamReader::Characters && !reader.isWhitespace()) {
                const QString text = reader.text().toString();
                // The path ends in property, list container, li, so the property sits three from
                // the end: with five entries it is path[2]. The size test keeps that index from
                // going negative.
                if (item && path.size() >= 3)
                    xmp.values.insert({QStringLiteral("li"), path[path.size() - 3]}, text);
                else
                    xmp.values.insert({ns, name}, text);
                if (ns == propertyNs && name == QLatin1String("name"))
                    xmp.schemaProperties << text;
                if (ns == schemaNs && name == QLatin1String("namespaceURI"))
                    xmp.schemaNamespace = text;
                if (ns == schemaNs && name == QLatin1String("prefix"))
                    xmp.schemaPrefix = text;
            }
            // An empty element has its end token already read here. The loop's next read would
            // step past it, so its path entry has to go now.
            if (reader.isEndElement())
                path.removeLast();
        } else if (reader.isEndElement()) {
            path.removeLast();
        }
    }
    // Properties read before the error stay in `values`, so look at `error` before trusting them
    // to be complete.
    if (reader.hasError())
        xmp.error = reader.errorString();
    return xmp;
}

// "D:20261217131643+01'00'" as a moment.
inline QDateTime pdfDate(const QString &text)
{
    // The offset and its closing apostrophe are required; a date ending in "Z" or without an
    // offset gives an invalid QDateTime.
    static const QRegularExpression form(QStringLiteral("^D:(\\d{14})([+-])(\\d\\d)'(\\d\\d)'$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return {};
    QDateTime moment = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMddHHmmss"));
    // The offset is in seconds: +01'00' gives (1 * 60 + 0) * 60 = 3600, and -05'30' gives -19800.
    const int offset = (match.captured(3).toInt() * 60 + match.captured(4).toInt()) * 60 *
                       (match.captured(2) == QLatin1String("-") ? -1 : 1);
    // This keeps the clock digits and only attaches the offset, so 13:16:43 with +01'00' is
    // 12:16:43 UTC.
    moment.setOffsetFromUtc(offset);
    return moment;
}

// What a PDF/A-3 reader would refuse in the file at `path`, as far as its
// objects and bytes show it: one line per finding, empty when none.
inline QStringList pdfAViolations(const QString &path)
{
    QStringList found;
    // A failed check adds its line and the run goes on, so one call lists the findings together.
    const auto check = [&found](bool holds, const QString &what) {
        if (!holds)
            found << what;
    };
    // "%PDF-1.7", the line feed and "%" take ten bytes, so the four high bytes are at 10 to 13.
    // The size test comes before all_of so that its range stays inside the data.
    const QByteArray bytes = pdfFileBytes(path);
    // A header PDF 1.7 readers know, marked binary by four high bytes.
    check(bytes.startsWith("%PDF-1.7\n%") && bytes.size() > 14 &&
              std::all_of(bytes.begin() + 10, bytes.begin() + 14,
                          [](char c) { return static_cast<unsigned char>(c) > 127; }),
          QStringLiteral("header: ") + QString::fromLatin1(bytes.left(14).toHex()));
    // An end of line before every "endstream", nothing after the last %%EOF but one.
    for (qsizetype at = bytes.indexOf("endstream"); at > 0; at = bytes.indexOf("endstream", at + 1))
        check(bytes.at(at - 1) == '\n' || bytes.at(at - 1) == '\r',
              QStringLiteral("no line end before endstream at %1").arg(at));
    // A single line feed or CR LF may follow the marker, or nothing at all.
    check(bytes.endsWith("%%EOF\n") || bytes.endsWith("%%EOF\r\n") || bytes.endsWith("%%EOF"),
          QStringLiteral("bytes after %%EOF"));

    const PdfObjects pdf(path);
    check(!pdf.isEmpty(), QStringLiteral("qpdf could not read the file"));
    check(!pdf.trailer().contains(QLatin1String("/Encrypt")), QStringLiteral("encrypted"));
    check(pdf.trailer().value(QLatin1String("/ID")).toArray().size() == 2,
          QStringLiteral("no file identifier"));
    // The slash is part of a name as qpdf writes it, so the entries need it to match.
    static const QStringList standardBlendModes = {
        QStringLiteral("/Normal"),    QStringLiteral("/Compatible"), QStringLiteral("/Multiply"),
        QStringLiteral("/Screen"),    QStringLiteral("/Overlay"),    QStringLiteral("/Darken"),
        QStringLiteral("/Lighten"),   QStringLiteral("/ColorDodge"), QStringLiteral("/ColorBurn"),
        QStringLiteral("/HardLight"), QStringLiteral("/SoftLight"),  QStringLiteral("/Difference"),
        QStringLiteral("/Exclusion"), QStringLiteral("/Hue"),        QStringLiteral("/Saturation"),
        QStringLiteral("/Color"),     QStringLiteral("/Luminosity")};
    QList<QJsonObject> dicts = {pdf.catalog()};
    // Cutting "obj:" off the key leaves the reference that dict() expects. Objects that are not
    // dictionaries come back empty and pass the checks below.
    for (auto it = pdf.all().begin(); it != pdf.all().end(); ++it)
        if (it.key().startsWith(QLatin1String("obj:")))
            dicts << pdf.dict(it.key().mid(4));
    for (const QJsonObject &dict : dicts) {
        // Actions and annotations may also stand in their parent's dictionary.
        QList<QJsonObject> inner = {dict};
        // This goes one level down. References are strings in the JSON and are skipped here, since
        // their targets come up as objects of their own.
        for (const QJsonValue &value : dict)
            if (value.isObject())
                inner << value.toObject();
        for (const QJsonObject &each : inner) {
            // The start of the dictionary identifies the finding, as the object number is not
            // carried along.
            const QString where =
                QString::fromUtf8(QJsonDocument(each).toJson(QJsonDocument::Compact)).left(300);
            // Without a /Type entry this is empty, and the checks bound to a type are passed over.
            const QString type = each.value(QLatin1String("/Type")).toString();
            const QString subtype = each.value(QLatin1String("/Subtype")).toString();
            // The presence of the key is enough, whatever its value.
            for (const char *key : {"/JS", "/JavaScript", "/AA", "/Encrypt", "/OPI", "/Alternates", "/Ref"})
                check(!each.contains(QLatin1String(key)),
                      QLatin1String(key) + QStringLiteral(" in ") + where);
            for (const char *kind :
                 {"/JavaScript", "/Launch", "/Sound", "/Movie", "/ResetForm", "/ImportData"})
                check(each.value(QLatin1String("/S")).toString() != QLatin1String(kind),
                      QLatin1String(kind) + QStringLiteral(" action in ") + where);
            check(!where.contains(QLatin1String("DeviceCMYK")) &&
                      !where.contains(QLatin1String("LZWDecode")) && !where.contains(QLatin1String("/Crypt")),
                  QStringLiteral("CMYK, LZW or a crypt filter in ") + where);
            // A missing /Interpolate is not equal to true and passes, as does false.
            if (subtype == QLatin1String("/Image"))
                check(each.value(QLatin1String("/Interpolate")) != QJsonValue(true),
                      QStringLiteral("interpolated image ") + where);
            check(subtype != QLatin1String("/PS") &&
                      each.value(QLatin1String("/Subtype2")).toString() != QLatin1String("/PS"),
                  QStringLiteral("PostScript in ") + where);
            if (type == QLatin1String("/ExtGState")) {
                // /TR is refused with any value, while /TR2 may stand if it is /Default.
                check(!each.contains(QLatin1String("/TR")), QStringLiteral("transfer function in ") + where);
                check(!each.contains(QLatin1String("/TR2")) ||
                          each.value(QLatin1String("/TR2")).toString() == QLatin1String("/Default"),
                      QStringLiteral("transfer function in ") + where);
                check(!each.contains(QLatin1String("/BM")) ||
                          standardBlendModes.contains(each.value(QLatin1String("/BM")).toString()),
                      QStringLiteral("blend mode in ") + where);
            }
            if (type == QLatin1String("/Annot")) {
                const int flags = each.value(QLatin1String("/F")).toInt();
                // Bit 4 has to be set and 1, 2, 32 and 256 clear: 4 and 132 pass, 6 (4 + 2) fails,
                // and a missing /F reads as 0 and fails.
                check((flags & 4) && !(flags & (1 | 2 | 32 | 256)),
                      QStringLiteral("annotation not printed ") + where);
            }
            if (type == QLatin1String("/Page")) {
                // The group may be inline or a reference, and dict() takes both. A page without
                // one gives an empty dictionary and passes; a group without /CS is reported.
                const QJsonObject group = pdf.dict(each.value(QLatin1String("/Group")));
                const QString space = group.value(QLatin1String("/CS")).toString();
                check(group.isEmpty() || space == QLatin1String("/DeviceRGB") ||
                          space == QLatin1String("/DeviceGray"),
                      QStringLiteral("transparency group in ") + where);
            }
        }
    }
    return found;
}
