/*
 * Joins a rendered PDF and its invoice XML into one hybrid file by editing the PDF's objects in
 * memory with qpdf. hybridPdf checks the XML first, then passes one QPDF object through the
 * helpers, each of which changes it in place, and finally writes it to a byte array. One
 * modification time runs through the document information, the attachment and the XMP. The
 * document information has to be settled before the XMP is built, because the XMP repeats it.
 * Failures while the PDF is read, changed or written are turned into the platform's errors at the
 * end.
 */
#include "facturx/hybridpdf.h"

#include "facturx/srgbprofile.h"
#include "facturx/xmpmetadata.h"
#include "platform/error.h"

#include <QXmlStreamReader>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <set>

namespace facturx {

namespace {

using platform::Error;

// The profiles' names in the XMP and the relationship their XML has to the pages.
struct ProfileFacts
{
    // The key that factsOf searches by.
    Profile profile;
    const char *conformanceLevel;
    // A PDF name with its leading slash, the form in which qpdf takes names.
    const char *relationship;
};
// Every Profile value needs a row here: a new one without a row makes factsOf throw while the file
// is being built.
constexpr ProfileFacts profileFacts[] = {
    {Profile::Minimum, "MINIMUM", "/Data"},          {Profile::BasicWl, "BASIC WL", "/Data"},
    {Profile::Basic, "BASIC", "/Alternative"},       {Profile::En16931, "EN 16931", "/Alternative"},
    {Profile::Extended, "EXTENDED", "/Alternative"},
};

// The reference points into the constant table, so it stays valid for the whole run.
const ProfileFacts &factsOf(Profile profile)
{
    for (const ProfileFacts &facts : profileFacts)
        if (facts.profile == profile)
            return facts;
    throw platform::runtimeError(platform::ErrorNumber::InvalidProcedureCall);
}

QString conformanceLevel(Profile profile)
{
    return QLatin1String(factsOf(profile).conformanceLevel);
}

// Because it never returns, hybridPdf can end a branch with it and needs no result there. Called
// inside the try block, its error passes through the first handler unchanged.
[[noreturn]] void notMade(const QString &reason)
{
    throw Error(platform::ErrorNumber::RenderFailed,
                QStringLiteral("The PDF could not be made PDF/A-3 with its XML attached: %1").arg(reason));
}

// Reads the document to its end only to see whether the parser stops on an error. It does not
// check the XML against a schema or the chosen profile. Blank input is tested separately, so it is
// refused whatever the parser reports.
void checkWellFormed(const QByteArray &xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError() || xml.trimmed().isEmpty())
        throw Error(platform::ErrorNumber::InvalidProcedureCall,
                    QStringLiteral("The invoice XML is not well-formed (line %1: %2); nothing was attached.")
                        .arg(reader.lineNumber())
                        .arg(reader.errorString()));
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// "D:20261217131643+01'00'", the form of the document information's dates.
std::string pdfDate(const QDateTime &moment)
{
    // Worked in whole minutes, with the sign taken apart from the digits. An offset of -5400
    // seconds is -90 minutes, and its absolute value splits into 1 hour and 30 minutes: "-01'30'".
    const int offset = moment.offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2'%3'")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    return utf8(QStringLiteral("D:") + moment.toString(QStringLiteral("yyyyMMddHHmmss")) + zone);
}

// Gives an invalid date when the entry is missing, is not a string or cannot be read as a PDF
// date; the caller then puts another in its place.
QDateTime dateOf(QPDFObjectHandle value)
{
    QUtil::QPDFTime time;
    if (!value.isString() || !QUtil::pdf_time_to_qpdf_time(value.getUTF8Value(), &time))
        return {};
    // qpdf counts the zone in minutes before UTC, the reverse of Qt: +01'00' arrives as -60 and
    // becomes 3600 seconds here.
    return QDateTime(QDate(time.year, time.month, time.day), QTime(time.hour, time.minute, time.second),
                     Qt::OffsetFromUTC, -time.tz_delta * 60);
}

// A missing entry, or one that is not a string, reads as empty text, which the XMP then leaves
// out.
QString textOf(QPDFObjectHandle info, const char *key)
{
    QPDFObjectHandle value = info.getKey(key);
    return value.isString() ? QString::fromStdString(value.getUTF8Value()) : QString();
}

// The document information with its dates in the one form the XMP repeats,
// and the metadata built from it: a reader of PDF/A compares them entry by entry.
DocumentMetadata settleDocumentInfo(QPDF &qpdf, const QDateTime &modified)
{
    QPDFObjectHandle trailer = qpdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    // A PDF without document information gets an empty dictionary, made indirect because the
    // trailer must refer to it and not contain it.
    if (!info.isDictionary()) {
        info = qpdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    // The values are matched by position, so their order must follow DocumentMetadata.
    DocumentMetadata metadata{textOf(info, "/Title"),
                              textOf(info, "/Author"),
                              textOf(info, "/Subject"),
                              textOf(info, "/Keywords"),
                              textOf(info, "/Creator"),
                              textOf(info, "/Producer"),
                              dateOf(info.getKey("/CreationDate")),
                              modified};
    if (!metadata.created.isValid())
        metadata.created = modified;
    // Rewritten even if it could be read, so that this entry and the XMP come from the same value:
    // "D:20261217131643+01'00'" here, "2026-12-17T13:16:43+01:00" there.
    info.replaceKey("/CreationDate", QPDFObjectHandle::newString(pdfDate(metadata.created)));
    info.replaceKey("/ModDate", QPDFObjectHandle::newString(pdfDate(modified)));
    // No XMP property says what Trapped says in the same words; it is optional.
    info.removeKey("/Trapped");
    return metadata;
}

// The length is passed along, so zero bytes in the data do not cut it short.
QPDFObjectHandle newStream(QPDF &qpdf, const QByteArray &bytes)
{
    return QPDFObjectHandle::newStream(&qpdf, std::string(bytes.constData(), size_t(bytes.size())));
}

void addOutputIntent(QPDF &qpdf)
{
    const QByteArray profile = srgbProfile();
    QPDFObjectHandle iccStream = newStream(qpdf, profile);
    // The number of colour components in the profile: three for RGB.
    iccStream.getDict().replaceKey("/N", QPDFObjectHandle::newInteger(3));
    QPDFObjectHandle intent = QPDFObjectHandle::newDictionary();
    intent.replaceKey("/Type", QPDFObjectHandle::newName("/OutputIntent"));
    intent.replaceKey("/S", QPDFObjectHandle::newName("/GTS_PDFA1"));
    intent.replaceKey("/OutputConditionIdentifier", QPDFObjectHandle::newString("sRGB IEC61966-2.1"));
    intent.replaceKey("/RegistryName", QPDFObjectHandle::newString("http://www.color.org"));
    intent.replaceKey("/Info", QPDFObjectHandle::newString("sRGB IEC61966-2.1"));
    intent.replaceKey("/DestOutputProfile", iccStream);
    QPDFObjectHandle intents = QPDFObjectHandle::newArray();
    intents.appendItem(qpdf.makeIndirectObject(intent));
    // Replaces any output intents the PDF came with, so the sRGB one is the only one left.
    qpdf.getRoot().replaceKey("/OutputIntents", intents);
}

// Makes one file specification and hangs it in two places: in the embedded files, where viewers
// list attachments, and in the catalog's /AF, which ties it to the document. Its relationship
// comes from the profile table, so Profile::Basic gives /Alternative.
void attachXml(QPDF &qpdf, const QByteArray &xml, const HybridOptions &options)
{
    QPDFEFStreamObjectHelper stream =
        QPDFEFStreamObjectHelper::createEFStream(qpdf, std::string(xml.constData(), size_t(xml.size())));
    stream.setSubtype("text/xml").setModDate(pdfDate(options.modified));
    QPDFFileSpecObjectHelper fileSpec = QPDFFileSpecObjectHelper::createFileSpec(qpdf, attachmentName, stream);
    fileSpec.setDescription("Factur-X invoice");
    QPDFObjectHandle specObject = fileSpec.getObjectHandle();
    specObject.replaceKey("/AFRelationship",
                          QPDFObjectHandle::newName(factsOf(options.profile).relationship));
    // An attachment already stored under this name is replaced, not doubled.
    QPDFEmbeddedFileDocumentHelper(qpdf).replaceEmbeddedFile(attachmentName, fileSpec);
    QPDFObjectHandle associated = QPDFObjectHandle::newArray();
    associated.appendItem(specObject);
    qpdf.getRoot().replaceKey("/AF", associated);
}

// Actions a PDF/A file may not carry: they run code or play or change what is shown.
bool forbiddenAction(QPDFObjectHandle action)
{
    static const std::set<std::string> forbidden = {
        "/JavaScript", "/Launch",      "/Sound",     "/Movie", "/ResetForm", "/ImportData",
        "/Hide",       "/SetOCGState", "/Rendition", "/Trans", "/GoTo3DView"};
    // /OpenAction may also be a plain destination, which is an array: it runs nothing and stays.
    // So does an action of a kind not listed, such as /URI.
    if (!action.isDictionary())
        return false;
    QPDFObjectHandle kind = action.getKey("/S");
    return kind.isName() && forbidden.count(kind.getName()) > 0;
}

// Renderer output has none of these; a template's markup must not bring them in either.
void removeForbidden(QPDF &qpdf)
{
    QPDFObjectHandle root = qpdf.getRoot();
    root.removeKey("/AA");
    if (forbiddenAction(root.getKey("/OpenAction")))
        root.removeKey("/OpenAction");
    // Only the document's scripts go; the other name trees, such as the embedded files, stay.
    if (root.getKey("/Names").isDictionary())
        root.getKey("/Names").removeKey("/JavaScript");
    for (QPDFPageObjectHelper &page : QPDFPageDocumentHelper(qpdf).getAllPages()) {
        QPDFObjectHandle pageObject = page.getObjectHandle();
        pageObject.removeKey("/AA");
        QPDFObjectHandle annotations = pageObject.getKey("/Annots");
        if (!annotations.isArray())
            continue;
        for (QPDFObjectHandle annotation : annotations.aitems()) {
            if (!annotation.isDictionary())
                continue;
            annotation.removeKey("/AA");
            if (forbiddenAction(annotation.getKey("/A")))
                annotation.removeKey("/A");
            // Printed, never hidden: a PDF/A page shows what it prints.
            const long long flags =
                annotation.getKey("/F").isInteger() ? annotation.getKey("/F").getIntValue() : 0;
            const long long hidden = 1 | 2 | 32 | 256; // Invisible, Hidden, NoView, ToggleNoView
            // The mask adds up to 291. Flags of 130 (128 and Hidden) lose the 2 and gain the 4 for
            // Print, giving 132. Missing flags count as 0 and become 4.
            annotation.replaceKey("/F", QPDFObjectHandle::newInteger((flags & ~hidden) | 4));
        }
    }
    // Goes through every object instead of the page resources, so that images used inside forms or
    // patterns are reached too.
    for (QPDFObjectHandle object : qpdf.getAllObjects()) {
        if (!object.isStream())
            continue;
        QPDFObjectHandle dict = object.getDict();
        if (dict.getKey("/Subtype").isNameAndEquals("/Image")) {
            // A smoothed picture looks different from reader to reader.
            if (dict.getKey("/Interpolate").isBool() && dict.getKey("/Interpolate").getBoolValue())
                dict.removeKey("/Interpolate");
            dict.removeKey("/Alternates");
            dict.removeKey("/OPI");
        }
    }
}

} // namespace

QByteArray hybridPdf(const QByteArray &pdf, const QByteArray &xml, const HybridOptions &givenOptions)
{
    // Comes before any work on the PDF, so bad XML costs nothing and is reported as such.
    checkWellFormed(xml);
    HybridOptions options = givenOptions;
    if (!options.modified.isValid())
        options.modified = QDateTime::currentDateTime();
    // Seconds only: the dates of the PDF, its XMP and the attachment must agree.
    options.modified = options.modified.addMSecs(-options.modified.time().msec());
    try {
        QPDF qpdf;
        qpdf.setSuppressWarnings(true);
        // qpdf reads from the caller's bytes without copying them, so pdf must stay unchanged
        // until the writing is done. The name serves only in qpdf's messages.
        qpdf.processMemoryFile("invoice.pdf", pdf.constData(), size_t(pdf.size()));
        // Catches files that open without a password. One that needs a password already fails
        // while being read and ends in the last handler.
        if (qpdf.isEncrypted())
            notMade(QStringLiteral("the PDF is encrypted"));

        // Cleaning comes first, so it works on what the renderer delivered and not on the objects
        // added below.
        removeForbidden(qpdf);
        const DocumentMetadata metadata = settleDocumentInfo(qpdf, options.modified);
        addOutputIntent(qpdf);
        attachXml(qpdf, xml, options);
        QPDFObjectHandle xmp = newStream(
            qpdf, xmpPacket(metadata, {conformanceLevel(options.profile), QLatin1String(attachmentName)}));
        xmp.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
        xmp.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
        // Takes the place of any metadata the renderer wrote, which would no longer match the
        // settled dates.
        qpdf.getRoot().replaceKey("/Metadata", xmp);

        // The writer fills in /Size only where the trailer has one; a repaired file may not.
        qpdf.getTrailer().replaceKey("/Size", QPDFObjectHandle::newInteger(0));
        QPDFWriter writer(qpdf);
        writer.setOutputMemory();
        // A minimum only: a PDF of a later version keeps it.
        writer.setMinimumPDFVersion("1.7");
        // PDF/A wants an end of line before each "endstream"; qpdf leaves it out by default.
        writer.setNewlineBeforeEndstream(true);
        // The same invoice at the same moment gives the same file.
        writer.setDeterministicID(true);
        writer.write();
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        // Copies the bytes, since qpdf's buffer is released on return.
        return QByteArray(reinterpret_cast<const char *>(written->getBuffer()),
                          qsizetype(written->getSize()));
    } catch (const Error &) {
        // Errors already in the platform's form, such as the refusal of an encrypted PDF, keep
        // their number and text.
        throw;
    } catch (const std::bad_alloc &) {
        throw platform::runtimeError(platform::ErrorNumber::OutOfMemory);
    } catch (const std::exception &failure) {
        // Mostly qpdf's own exceptions, for instance for a PDF it cannot read; their text becomes
        // the reason in the message.
        notMade(QString::fromLocal8Bit(failure.what()));
    }
}

} // namespace facturx
