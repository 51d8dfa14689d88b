#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace facturx {

// What the document information dictionary says, which the XMP must repeat
// word for word; an empty text is left out of both.
struct DocumentMetadata
{
    QString title;      // Title: dc:title
    QString author;     // Author: dc:creator
    QString subject;    // Subject: dc:description
    QString keywords;   // Keywords: pdf:Keywords
    QString creator;    // Creator: xmp:CreatorTool
    QString producer;   // Producer: pdf:Producer
    QDateTime created;  // CreationDate: xmp:CreateDate
    QDateTime modified; // ModDate: xmp:ModifyDate and xmp:MetadataDate
};

// What the Factur-X schema says of the attachment.
struct FacturXDescription
{
    QString conformanceLevel; // "EN 16931", "BASIC", ...
    QString documentFileName; // "factur-x.xml"
};

// The XMP packet of a PDF/A-3b file: its PDF/A identification, `document`, the
// Factur-X properties and the extension schema that defines them, as UTF-8.
QByteArray xmpPacket(const DocumentMetadata &document, const FacturXDescription &facturX);

// A date as XMP writes it: "2026-12-17T13:16:43+01:00".
QString xmpDate(const QDateTime &moment);

} // namespace facturx
