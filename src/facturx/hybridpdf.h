#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace facturx {

// The Factur-X profiles: how much of the invoice the XML carries. MINIMUM
// and BASIC WL carry too little to stand for the printed invoice, so their
// XML is attached as /Data; the others are the same invoice in another form
// (/Alternative).
enum class Profile { Minimum, BasicWl, Basic, En16931, Extended };

// The name the XML is attached under: readers look for exactly this one.
inline constexpr char attachmentName[] = "factur-x.xml";

struct HybridOptions
{
    Profile profile = Profile::En16931;
    QDateTime modified; // the file's and the attachment's modification time; invalid: now
};

// `pdf` (as the renderer writes it, document title and author set) made a
// PDF/A-3b file with `xml` attached as factur-x.xml: an sRGB output intent,
// XMP metadata repeating the document information with the Factur-X
// properties, the attachment in the catalog's /AF and the embedded files,
// and nothing PDF/A forbids (actions, JavaScript, hidden annotations,
// interpolated images). The pages stay as they are. `xml` must be well-formed
// (error 5 otherwise: nothing is attached); a PDF that cannot be read or is
// encrypted is error 482.
QByteArray hybridPdf(const QByteArray &pdf, const QByteArray &xml, const HybridOptions &options = {});

} // namespace facturx
