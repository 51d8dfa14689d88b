/*
 * Builds the XMP metadata packet that goes into a hybrid PDF: the PDF/A identification, the
 * document information in XMP terms, a description of the Factur-X properties and their values.
 * xmpPacket writes everything in one pass; XmpWriter supplies the recurring RDF shapes and lends
 * out its stream writer for the rest, so both write to the same place in the same document.
 * Methods whose names begin with "start" leave their element open, and the caller must close it. A
 * missing or extra writeEndElement shifts everything after it to the wrong level.
 */
#include "facturx/xmpmetadata.h"

#include <QXmlStreamWriter>

namespace facturx {

namespace {

// Readers compare these URIs character by character, including the final "#" or "/". Changing one
// makes its properties unknown to them.
const QString rdfNs = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
// The xml prefix is built into XML and known to the stream writer, so xmpPacket does not declare
// it with the others.
const QString xmlNs = QStringLiteral("http://www.w3.org/XML/1998/namespace");
const QString pdfaidNs = QStringLiteral("http://www.aiim.org/pdfa/ns/id/");
const QString dcNs = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString pdfNs = QStringLiteral("http://ns.adobe.com/pdf/1.3/");
const QString xmpNs = QStringLiteral("http://ns.adobe.com/xap/1.0/");
const QString extensionNs = QStringLiteral("http://www.aiim.org/pdfa/ns/extension/");
const QString schemaNs = QStringLiteral("http://www.aiim.org/pdfa/ns/schema#");
const QString propertyNs = QStringLiteral("http://www.aiim.org/pdfa/ns/property#");
const QString fxNs = QStringLiteral("urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#");

// The Factur-X properties, as the extension schema defines them for a PDF/A reader.
struct FxProperty
{
    // Must be spelled exactly like the fx element that xmpPacket writes.
    const char *name;
    const char *description;
};
// PDF/A accepts properties outside its predefined schemas only if the file describes them. A new
// fx element in xmpPacket therefore needs an entry here as well.
constexpr FxProperty fxProperties[] = {
    {"DocumentFileName", "The name of the embedded XML document"},
    {"DocumentType", "The type of the hybrid document in capital letters, e.g. INVOICE or ORDER"},
    {"Version", "The actual version of the standard applying to the embedded XML document"},
    {"ConformanceLevel", "The conformance level of the embedded XML document"},
};

class XmpWriter
{
public:
    // Keeps the pointer, so the byte array must outlive the writer.
    explicit XmpWriter(QByteArray *out) : m_xml(out) { m_xml.setAutoFormatting(true); }

    QXmlStreamWriter &xml() { return m_xml; }

    // One rdf:Description per schema, as PDF/A readers expect them.
    void startDescription()
    {
        m_xml.writeStartElement(rdfNs, QStringLiteral("Description"));
        m_xml.writeAttribute(rdfNs, QStringLiteral("about"), QString());
    }

    // Leaves out an empty value, so the XMP has no blank property where the document information
    // has no entry.
    void text(const QString &ns, const QString &name, const QString &value)
    {
        if (!value.isEmpty())
            m_xml.writeTextElement(ns, name, value);
    }

    // A language alternative with only the default language, as Title and Subject map to.
    void languageAlternative(const QString &ns, const QString &name, const QString &value)
    {
        if (value.isEmpty())
            return;
        m_xml.writeStartElement(ns, name);
        // A title "Invoice 12" ends up as dc:title, rdf:Alt and rdf:li around the text, with
        // xml:lang="x-default" on the innermost. XMP defines title and description this way, so
        // plain text in their place would have the wrong type.
        m_xml.writeStartElement(rdfNs, QStringLiteral("Alt"));
        m_xml.writeStartElement(rdfNs, QStringLiteral("li"));
        m_xml.writeAttribute(xmlNs, QStringLiteral("lang"), QStringLiteral("x-default"));
        m_xml.writeCharacters(value);
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    // An ordered list of one, as Author maps to.
    void sequenceOfOne(const QString &ns, const QString &name, const QString &value)
    {
        // The text is not split: an author entry that names two people still becomes one item.
        if (value.isEmpty())
            return;
        m_xml.writeStartElement(ns, name);
        m_xml.writeStartElement(rdfNs, QStringLiteral("Seq"));
        m_xml.writeTextElement(rdfNs, QStringLiteral("li"), value);
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    // Opens a list item whose children are its properties directly; parseType="Resource" saves a
    // further rdf:Description inside it.
    void startResource()
    {
        m_xml.writeStartElement(rdfNs, QStringLiteral("li"));
        m_xml.writeAttribute(rdfNs, QStringLiteral("parseType"), QStringLiteral("Resource"));
    }

private:
    QXmlStreamWriter m_xml;
};

// Describes the fx namespace to a PDF/A reader: a list with one schema, which holds its URI, its
// prefix and an ordered list of its properties. It stands in an rdf:Description of its own, which
// it opens and closes itself.
void writeExtensionSchema(XmpWriter &out)
{
    QXmlStreamWriter &xml = out.xml();
    out.startDescription();
    xml.writeStartElement(extensionNs, QStringLiteral("schemas"));
    xml.writeStartElement(rdfNs, QStringLiteral("Bag"));
    out.startResource();
    xml.writeTextElement(schemaNs, QStringLiteral("schema"),
                         QStringLiteral("Factur-X PDFA Extension Schema"));
    xml.writeTextElement(schemaNs, QStringLiteral("namespaceURI"), fxNs);
    // Must be the prefix that xmpPacket declares for fxNs.
    xml.writeTextElement(schemaNs, QStringLiteral("prefix"), QStringLiteral("fx"));
    xml.writeStartElement(schemaNs, QStringLiteral("property"));
    xml.writeStartElement(rdfNs, QStringLiteral("Seq"));
    for (const FxProperty &property : fxProperties) {
        out.startResource();
        xml.writeTextElement(propertyNs, QStringLiteral("name"), QLatin1String(property.name));
        xml.writeTextElement(propertyNs, QStringLiteral("valueType"), QStringLiteral("Text"));
        // "external" says that the value is supplied from outside and not worked out from the
        // PDF's content.
        xml.writeTextElement(propertyNs, QStringLiteral("category"), QStringLiteral("external"));
        xml.writeTextElement(propertyNs, QStringLiteral("description"), QLatin1String(property.description));
        // Closes the item that startResource opened for this property.
        xml.writeEndElement();
    }
    xml.writeEndElement(); // Seq
    xml.writeEndElement(); // property
    xml.writeEndElement(); // li
    xml.writeEndElement(); // Bag
    xml.writeEndElement(); // schemas
    xml.writeEndElement(); // Description
}

} // namespace

QString xmpDate(const QDateTime &moment)
{
    // Qt prints an offset only for a time with a fixed one; a local time would come out without a
    // zone. At offset zero it prints "Z", so 2026-12-17T12:16:43Z becomes
    // 2026-12-17T12:16:43+00:00, in line with the numeric offset of the PDF's dates.
    return moment.toOffsetFromUtc(moment.offsetFromUtc())
        .toString(Qt::ISODate)
        .replace(QLatin1Char('Z'), QStringLiteral("+00:00"));
}

// Expects the same values that stand in the PDF's document information, since a PDF/A reader
// compares the two.
QByteArray xmpPacket(const DocumentMetadata &document, const FacturXDescription &facturX)
{
    QByteArray packet;
    XmpWriter out(&packet);
    QXmlStreamWriter &xml = out.xml();
    // The packet wrapper lets a reader find the metadata without parsing the PDF.
    xml.writeProcessingInstruction(QStringLiteral("xpacket"),
                                   QStringLiteral("begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\""));
    xml.writeNamespace(QStringLiteral("adobe:ns:meta/"), QStringLiteral("x"));
    xml.writeStartElement(QStringLiteral("adobe:ns:meta/"), QStringLiteral("xmpmeta"));
    // The start tag of x:xmpmeta is still open here, so these declarations land on it and hold for
    // everything inside. Undeclared, the namespaces would get generated prefixes.
    xml.writeNamespace(rdfNs, QStringLiteral("rdf"));
    xml.writeNamespace(pdfaidNs, QStringLiteral("pdfaid"));
    xml.writeNamespace(dcNs, QStringLiteral("dc"));
    xml.writeNamespace(pdfNs, QStringLiteral("pdf"));
    xml.writeNamespace(xmpNs, QStringLiteral("xmp"));
    xml.writeNamespace(extensionNs, QStringLiteral("pdfaExtension"));
    xml.writeNamespace(schemaNs, QStringLiteral("pdfaSchema"));
    xml.writeNamespace(propertyNs, QStringLiteral("pdfaProperty"));
    xml.writeNamespace(fxNs, QStringLiteral("fx"));
    xml.writeStartElement(rdfNs, QStringLiteral("RDF"));

    out.startDescription();
    // Part 3 with conformance B is the file's claim to be PDF/A-3b, which a reader takes as the
    // standard to check against.
    xml.writeTextElement(pdfaidNs, QStringLiteral("part"), QStringLiteral("3"));
    xml.writeTextElement(pdfaidNs, QStringLiteral("conformance"), QStringLiteral("B"));
    xml.writeEndElement();

    out.startDescription();
    xml.writeTextElement(dcNs, QStringLiteral("format"), QStringLiteral("application/pdf"));
    out.languageAlternative(dcNs, QStringLiteral("title"), document.title);
    // The names cross over: dc:creator takes the author, while the document information's Creator,
    // the program that made the document, goes to xmp:CreatorTool below.
    out.sequenceOfOne(dcNs, QStringLiteral("creator"), document.author);
    out.languageAlternative(dcNs, QStringLiteral("description"), document.subject);
    xml.writeEndElement();

    out.startDescription();
    out.text(pdfNs, QStringLiteral("Producer"), document.producer);
    out.text(pdfNs, QStringLiteral("Keywords"), document.keywords);
    xml.writeEndElement();

    out.startDescription();
    out.text(xmpNs, QStringLiteral("CreatorTool"), document.creator);
    // An invalid date is skipped here, before xmpDate would have to format it.
    if (document.created.isValid())
        out.text(xmpNs, QStringLiteral("CreateDate"), xmpDate(document.created));
    if (document.modified.isValid()) {
        out.text(xmpNs, QStringLiteral("ModifyDate"), xmpDate(document.modified));
        // The metadata is built anew with each file, so it carries the file's own modification
        // time.
        out.text(xmpNs, QStringLiteral("MetadataDate"), xmpDate(document.modified));
    }
    xml.writeEndElement();

    writeExtensionSchema(out);

    out.startDescription();
    // These four are the properties that writeExtensionSchema describes. They are written even if
    // a value is empty, unlike those that go through XmpWriter's text.
    xml.writeTextElement(fxNs, QStringLiteral("DocumentType"), QStringLiteral("INVOICE"));
    xml.writeTextElement(fxNs, QStringLiteral("DocumentFileName"), facturX.documentFileName);
    xml.writeTextElement(fxNs, QStringLiteral("Version"), QStringLiteral("1.0"));
    xml.writeTextElement(fxNs, QStringLiteral("ConformanceLevel"), facturX.conformanceLevel);
    xml.writeEndElement();

    xml.writeEndElement(); // RDF
    xml.writeEndElement(); // xmpmeta
    // "w" marks the packet as writable: a program may change it in place.
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    // The wrapper must open the stream: the writer puts a line end before it.
    return packet.trimmed() + '\n';
}

} // namespace facturx
