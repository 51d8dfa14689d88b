/*
 * Tests facturx::hybridPdf, which joins an invoice PDF and a CII document into one file. The setup
 * renders a worked example once and leaves it on disk twice, plain and hybrid; the tests of the
 * finished file read the hybrid through qpdf, the pdf command line tools and PdfObjects, with the
 * plain one as the measure where the invoice must look unchanged. The data-driven tests and the
 * one for encryption make further inputs and convert them anew, with different profiles, forbidden
 * content or unusable data. They share the rendered bytes, the renderer and the output folder, so
 * nothing works before the setup has run.
 */
#include "facturx/hybridpdf.h"
#include "invoice/pdfinvoice.h"
#include "platform/error.h"
#include "platform/filesave.h"
#include "support/errorof.h"
#include "support/pdfacheck.h"
#include "support/pdftools.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A CII document as the e-invoice writer makes one: a declaration, CR LF,
// text outside ASCII and no final line end, all of which must survive.
const QByteArray ciiXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "<rsm:CrossIndustryInvoice xmlns:rsm=\"urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100\" "
    "xmlns:ram=\"urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100\">\r\n"
    "  <rsm:ExchangedDocumentContext><ram:GuidelineSpecifiedDocumentContextParameter>"
    "<ram:ID>urn:cen.eu:en16931:2017</ram:ID></ram:GuidelineSpecifiedDocumentContextParameter>"
    "</rsm:ExchangedDocumentContext>\r\n"
    "  "
    "<rsm:ExchangedDocument><ram:ID>1001</ram:ID><ram:TypeCode>380</ram:TypeCode></rsm:ExchangedDocument>\r\n"
    "  <!-- Caf\xc3\xa9 N\xc3\xb8rd \xe2\x80\x94 Joinery -->\r\n"
    "</rsm:CrossIndustryInvoice>";

// Compared with the namespace that the extension schema in the XMP declares. The property lookups
// below spell the same URI out, so both have to change together.
const QString fxNs = QStringLiteral("urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#");

// A small PDF as another writer might make it, carrying each thing a PDF/A
// file may not: scripts run on opening, on a page and from a link, a hidden
// link, an interpolated picture, and no cross-reference table at all.
QByteArray scriptedPdf()
{
    // Kept apart from the PDF text so that /Length is computed from it: these 33 bytes, line end
    // included, give "/Length 33". An edit here needs no other change.
    const QByteArray content = "q 100 0 0 100 50 50 cm /Im1 Do Q\n";
    // Object 5, the script, is reached in five ways: /OpenAction, the catalog's /AA, the
    // JavaScript names tree, the page's /AA and the link's /A. Removing only one of them leaves
    // the script in the file. The link's /F 2 sets the hidden flag and not the print flag (4). The
    // image is a single RGB pixel, hence /Length 3. With no xref and no startxref, a reader has to
    // find the objects by scanning.
    return "%PDF-1.4\n"
           "1 0 obj\n<< /Type /Catalog /Pages 2 0 R /OpenAction 5 0 R /AA << /WC 5 0 R >> "
           "/Names << /JavaScript << /Names [(run) 5 0 R] >> >> >>\nendobj\n"
           "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n"
           "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << /XObject << /Im1 6 0 "
           "R >> "
           ">> /Contents 4 0 R /Annots [7 0 R] /AA << /O 5 0 R >> >>\nendobj\n"
           "4 0 obj\n<< /Length " +
           QByteArray::number(content.size()) + " >>\nstream\n" + content +
           "endstream\nendobj\n"
           "5 0 obj\n<< /S /JavaScript /JS (app.alert\\(1\\)) >>\nendobj\n"
           "6 0 obj\n<< /Type /XObject /Subtype /Image /Width 1 /Height 1 /ColorSpace /DeviceRGB "
           "/BitsPerComponent 8 /Interpolate true /Length 3 >>\nstream\n\xff\x80\x10\nendstream\nendobj\n"
           "7 0 obj\n<< /Type /Annot /Subtype /Link /Rect [0 0 50 50] /F 2 /A 5 0 R >>\nendobj\n"
           "trailer\n<< /Root 1 0 R >>\n%%EOF\n";
}

} // namespace

// Qt Test runs the private slots in the order of declaration, initTestCase first, and a slot
// ending in _data supplies the rows for the slot of the same name.
class TestFacturX : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programDir;
    // Holds the PDFs, page pictures and the extra template folder, and goes with the test object.
    // Rows of a data-driven test write to the same names (given.pdf, made.pdf, profile.pdf), so a
    // file there belongs to the latest row only.
    QTemporaryDir m_outputDir;
    // Shared by the setup and by the template row of nothingPdfAForbids.
    pdf::Renderer m_renderer;
    QByteArray m_invoicePdf; // the renderer's PDF of the worked example
    QString m_plainFile, m_hybridFile;
    // Fixed, so that the dates written can be compared exactly. The offset of 3600 seconds makes
    // it 14:05:09+01:00, or 13:05:09 UTC; QDateTime compares moments, so a writer that dropped the
    // offset would be an hour out and fail.
    const QDateTime m_moment{QDate(2026, 12, 17), QTime(14, 5, 9), Qt::OffsetFromUTC, 3600};

    QString output(const QString &name) const { return m_outputDir.filePath(name); }

private slots:
    // If a check fails here, Qt Test skips the tests that follow, so they may rely on both files
    // being there.
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid() && m_outputDir.isValid());
        // Pins what a default QLocale formats, so the rendered text does not depend on the machine
        // running the test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The filling code is given a folder, not a file, so the example template is copied there
        // under the name invoice.htm.
        QVERIFY(QFile::copy(QStringLiteral(VORNEL_EXAMPLE_TEMPLATE),
                            m_programDir.filePath(QStringLiteral("invoice.htm"))));
        // The texts come ready formatted, but the sums are consistent: 10.5 x $45 = $472.50 and
        // 2.25 x $55 = $123.75 give $596.25, and 10.5 + 2.25 = 12.75 hours. The accented name with
        // a dash shows up again in the metadata test, where it has to survive outside ASCII.
        invoice::InvoiceData shown{
            QStringLiteral("1001"),
            {QStringLiteral("Ellen Harper"), QStringLiteral("27 Birch Hollow Rd"),
             QStringLiteral("Springfield"), QStringLiteral("IL 62704"), QStringLiteral("(217) 555-0187")},
            {QStringLiteral("Caf\u00e9 N\u00f8rd \u2014 Joinery"), QStringLiteral("14 Mill Lane"),
             QStringLiteral("Springfield"), QStringLiteral("IL 62701"), QStringLiteral("(217) 555-0142")},
            {{QStringLiteral("Cabinet installation"), QStringLiteral("10.5"), QStringLiteral("$45"),
              QStringLiteral("$472.50")},
             {QStringLiteral("Plumbing hookup"), QStringLiteral("2.25"), QStringLiteral("$55"),
              QStringLiteral("$123.75")}},
            QStringLiteral("Grand Total: $596.25"),
            QStringLiteral("Total Hours: 12.75"),
            QDate(2026, 12, 16),
            {},
            {}};
        m_invoicePdf =
            invoice::renderPdfInvoice(invoice::fillInvoiceTemplate(shown, m_programDir.path()), m_renderer);
        // Both files come from the same rendered bytes, so any difference between them is the work
        // of hybridPdf and not of a second rendering.
        m_plainFile = output(QStringLiteral("plain.pdf"));
        platform::writeBinaryFile(m_plainFile, m_invoicePdf);
        m_hybridFile = output(QStringLiteral("hybrid.pdf"));
        platform::writeBinaryFile(
            m_hybridFile, facturx::hybridPdf(m_invoicePdf, ciiXml, {facturx::Profile::En16931, m_moment}));
    }

    // The file is whole, reads as the same invoice, and carries the XML as given.
    void readsBackWithItsXml()
    {
        // Starts at a failing value, so a qpdf run that never reports an exit code cannot pass as
        // success.
        int exitCode = -1;
        const QByteArray check = runQpdf({QStringLiteral("--check"), m_hybridFile}, &exitCode);
        // qpdf repairs some damage and only warns about it, so the text is checked as well as the
        // exit code.
        QVERIFY2(exitCode == 0 && check.contains("No syntax or stream encoding errors found") &&
                     !check.contains("WARNING"),
                 check.constData());

        // A comparison byte for byte: a changed line end, a re-encoded letter or an added final
        // newline would fail it.
        QCOMPARE(qpdfOutput({QStringLiteral("--show-attachment=factur-x.xml"), m_hybridFile}), ciiXml);

        const QString text = pdfText(m_hybridFile);
        // Looks for known text first, because the comparison with the plain file below would also
        // hold if both came out empty.
        for (const char *piece : {"No. 1001", "$596.25", "Ellen Harper", "Plumbing hookup", "12.75"})
            QVERIFY2(text.contains(QLatin1String(piece)), piece);
        QCOMPARE(text, pdfText(m_plainFile));
        QCOMPARE(pdfInfo(m_hybridFile, QStringLiteral("Pages")),
                 pdfInfo(m_plainFile, QStringLiteral("Pages")));
        // A reader shows the same pages, dot for dot.
        const auto pixels = [this](const QString &file, const QString &name) {
            // pdftoppm writes one .pgm per page, with the page number added to the name given. The
            // different prefixes keep the two sets apart in the shared folder, and sorting by name
            // joins the pages in the same order for both.
            runPdfTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("60"),
                                                    QStringLiteral("-gray"), file, output(name)});
            QByteArray all;
            for (const QString &page :
                 QDir(m_outputDir.path())
                     .entryList({name + QStringLiteral("*.pgm")}, QDir::Files, QDir::Name))
                all += pdfFileBytes(output(page));
            return all;
        };
        const QByteArray plainPages = pixels(m_plainFile, QStringLiteral("plain-page"));
        // Guards against comparing two empty results. For scale, a Letter page at 60 dpi is 510 by
        // 660 grey pixels of one byte, 336,600 bytes.
        QVERIFY(plainPages.size() > 100000);
        QVERIFY(plainPages == pixels(m_hybridFile, QStringLiteral("hybrid-page")));

        // Every font carried by the file.
        const QStringList fonts = runPdfTool(QStringLiteral("pdffonts"), {m_hybridFile})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                      .mid(2);
        // The first two lines, the headings and the rule under them, are dropped above. Without
        // this check a file with no fonts listed would pass the loop unexamined.
        QVERIFY(!fonts.isEmpty());
        // Columns: name, type, encoding, embedded, subset, unicode map, object number and generation.
        static const QRegularExpression embedded(
            QStringLiteral("\\syes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$"));
        // The pattern is anchored at the line's end, so spaces in the name or type columns do not
        // matter. A line ending in "yes yes no 12 0" passes; "no yes yes 12 0" fails, since the
        // first of the three flags is the embedded one.
        for (const QString &font : fonts)
            QVERIFY2(font.contains(embedded), qPrintable(font));
    }

    // The attachment as Factur-X names and describes it.
    void attachmentIsFacturX()
    {
        const PdfObjects pdf(m_hybridFile);
        QVERIFY(!pdf.isEmpty());
        const QJsonObject catalog = pdf.catalog();
        const QJsonArray associated = pdf.value(catalog.value(QLatin1String("/AF"))).toArray();
        // One attachment only, so at(0) below is the invoice.
        QCOMPARE(associated.size(), 1);
        const QJsonObject spec = pdf.dict(associated.at(0));
        QCOMPARE(spec.value(QLatin1String("/Type")).toString(), QStringLiteral("/Filespec"));
        QCOMPARE(PdfObjects::text(spec.value(QLatin1String("/F"))), QStringLiteral("factur-x.xml"));
        QCOMPARE(PdfObjects::text(spec.value(QLatin1String("/UF"))), QStringLiteral("factur-x.xml"));
        // Follows from the En16931 profile used in the setup; profileDecidesRelationship covers
        // the other profiles.
        QCOMPARE(spec.value(QLatin1String("/AFRelationship")).toString(), QStringLiteral("/Alternative"));

        // The names tree lists the same file specification.
        const QJsonObject names = pdf.dict(catalog.value(QLatin1String("/Names")));
        const QJsonArray embedded =
            pdf.dict(names.value(QLatin1String("/EmbeddedFiles"))).value(QLatin1String("/Names")).toArray();
        // A names array is a flat run of key and value pairs, so one attachment gives two entries:
        // the name at 0, the file specification at 1.
        QCOMPARE(embedded.size(), 2);
        QCOMPARE(PdfObjects::text(embedded.at(0)), QStringLiteral("factur-x.xml"));
        // Compares the entries as they stand in the two arrays, before they are looked up, so a
        // second copy of the specification under another object number would fail.
        QCOMPARE(embedded.at(1), associated.at(0));

        const QJsonValue streamReference =
            pdf.dict(spec.value(QLatin1String("/EF"))).value(QLatin1String("/F"));
        const QJsonObject stream = pdf.dict(streamReference);
        QCOMPARE(stream.value(QLatin1String("/Type")).toString(), QStringLiteral("/EmbeddedFile"));
        QCOMPARE(stream.value(QLatin1String("/Subtype")).toString(), QStringLiteral("/text/xml"));
        // A slash inside a PDF name has to be escaped as #2f, which the parsed name above no
        // longer shows, so the raw bytes are searched. That works because the dictionary of a
        // stream is never packed into a compressed object stream.
        QVERIFY(pdfFileBytes(m_hybridFile).contains("/Subtype /text#2fxml"));
        QCOMPARE(pdf.streamData(streamReference), ciiXml);
        const QJsonObject params = pdf.dict(stream.value(QLatin1String("/Params")));
        // /Size is the length of the XML itself, not of the stream as stored, which may be
        // compressed.
        QCOMPARE(params.value(QLatin1String("/Size")).toInt(), ciiXml.size());
        QCOMPARE(pdfDate(PdfObjects::text(params.value(QLatin1String("/ModDate")))), m_moment);
        QVERIFY(params.contains(QLatin1String("/CheckSum")));
    }

    // PDF/A identification, the document information repeated, the Factur-X
    // properties and the schema that defines them.
    void xmpDescribesTheFile()
    {
        const PdfObjects pdf(m_hybridFile);
        const QJsonValue reference = pdf.catalog().value(QLatin1String("/Metadata"));
        const QJsonObject stream = pdf.dict(reference);
        QCOMPARE(stream.value(QLatin1String("/Type")).toString(), QStringLiteral("/Metadata"));
        QCOMPARE(stream.value(QLatin1String("/Subtype")).toString(), QStringLiteral("/XML"));
        // Programs that know nothing of PDF find the metadata by scanning the file for the packet,
        // which a filter would hide.
        QVERIFY2(!stream.contains(QLatin1String("/Filter")), "a PDF/A reader wants the metadata unfiltered");
        const QByteArray packet = pdf.streamData(reference);
        // The begin attribute holds the UTF-8 byte order mark, EF BB BF, which tells a scanner the
        // packet's encoding.
        QVERIFY(packet.startsWith("<?xpacket begin=\"\xef\xbb\xbf\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"));
        QVERIFY(packet.trimmed().endsWith("<?xpacket end=\"w\"?>"));

        // The error is checked before any lookup, so a malformed packet is reported as such and
        // not as a missing property.
        const XmpProperties xmp = parseXmp(packet);
        QVERIFY2(xmp.error.isEmpty(), qPrintable(xmp.error));
        QCOMPARE(xmp.value("http://www.aiim.org/pdfa/ns/id/", "part"), QStringLiteral("3"));
        QCOMPARE(xmp.value("http://www.aiim.org/pdfa/ns/id/", "conformance"), QStringLiteral("B"));

        const QJsonObject info = pdf.dict(pdf.trailer().value(QLatin1String("/Info")));
        QCOMPARE(PdfObjects::text(info.value(QLatin1String("/Title"))), QStringLiteral("Invoice 1001"));
        // Title, creator and description are looked up as "li" under their property, because XMP
        // stores them as lists of items; the plain properties are looked up by namespace and name.
        QCOMPARE(xmp.value("li", "http://purl.org/dc/elements/1.1/title"), QStringLiteral("Invoice 1001"));
        QCOMPARE(PdfObjects::text(info.value(QLatin1String("/Author"))),
                 QStringLiteral("Caf\u00e9 N\u00f8rd \u2014 Joinery"));
        QCOMPARE(xmp.value("li", "http://purl.org/dc/elements/1.1/creator"),
                 QStringLiteral("Caf\u00e9 N\u00f8rd \u2014 Joinery"));
        QCOMPARE(xmp.value("http://ns.adobe.com/pdf/1.3/", "Producer"),
                 PdfObjects::text(info.value(QLatin1String("/Producer"))));
        QCOMPARE(xmp.value("http://ns.adobe.com/xap/1.0/", "CreatorTool"), QStringLiteral("Chromium"));
        QCOMPARE(PdfObjects::text(info.value(QLatin1String("/Creator"))), QStringLiteral("Chromium"));
        // The creation time is not fixed by the test, so the two places are only compared with
        // each other, after making sure the date could be read at all. The modification date below
        // is known: it is the moment passed to hybridPdf.
        const QDateTime created = pdfDate(PdfObjects::text(info.value(QLatin1String("/CreationDate"))));
        QVERIFY(created.isValid());
        QCOMPARE(QDateTime::fromString(xmp.value("http://ns.adobe.com/xap/1.0/", "CreateDate"), Qt::ISODate),
                 created);
        QCOMPARE(pdfDate(PdfObjects::text(info.value(QLatin1String("/ModDate")))), m_moment);
        QCOMPARE(QDateTime::fromString(xmp.value("http://ns.adobe.com/xap/1.0/", "ModifyDate"), Qt::ISODate),
                 m_moment);
        // The document has no subject, so neither place may name one; a value in just one of them
        // would be a mismatch.
        QVERIFY(!info.contains(QLatin1String("/Subject")) &&
                xmp.value("li", "http://purl.org/dc/elements/1.1/description").isEmpty());

        QCOMPARE(xmp.value("urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#", "DocumentType"),
                 QStringLiteral("INVOICE"));
        QCOMPARE(xmp.value("urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#", "DocumentFileName"),
                 QStringLiteral("factur-x.xml"));
        QCOMPARE(xmp.value("urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#", "Version"),
                 QStringLiteral("1.0"));
        QCOMPARE(xmp.value("urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#", "ConformanceLevel"),
                 QStringLiteral("EN 16931"));
        QCOMPARE(xmp.schemaNamespace, fxNs);
        QCOMPARE(xmp.schemaPrefix, QStringLiteral("fx"));
        // Sorted because the order in which the schema lists its properties does not matter, only
        // that these four and no others are defined.
        QStringList defined = xmp.schemaProperties;
        defined.sort();
        QCOMPARE(defined, QStringList({QStringLiteral("ConformanceLevel"), QStringLiteral("DocumentFileName"),
                                       QStringLiteral("DocumentType"), QStringLiteral("Version")}));
    }

    // The sRGB output intent with a profile PDF/A accepts.
    void outputIntentIsSrgb()
    {
        const PdfObjects pdf(m_hybridFile);
        const QJsonArray intents = pdf.value(pdf.catalog().value(QLatin1String("/OutputIntents"))).toArray();
        QCOMPARE(intents.size(), 1);
        const QJsonObject intent = pdf.dict(intents.at(0));
        // The subtype keeps this name for later parts of PDF/A too, so it does not contradict part
        // 3 in the metadata.
        QCOMPARE(intent.value(QLatin1String("/S")).toString(), QStringLiteral("/GTS_PDFA1"));
        QCOMPARE(PdfObjects::text(intent.value(QLatin1String("/OutputConditionIdentifier"))),
                 QStringLiteral("sRGB IEC61966-2.1"));
        const QJsonValue reference = intent.value(QLatin1String("/DestOutputProfile"));
        // The number of colour components, which has to agree with the RGB profile checked below.
        QCOMPARE(pdf.dict(reference).value(QLatin1String("/N")).toInt(), 3);
        const QByteArray profile = pdf.streamData(reference);
        // An ICC profile opens with a header of 128 bytes. Checking the size first also keeps the
        // reads at fixed offsets below, such as at(8), inside the data.
        QVERIFY(profile.size() > 128);
        QCOMPARE(profile.mid(12, 4), QByteArray("mntr")); // a display's profile
        QCOMPARE(profile.mid(16, 4), QByteArray("RGB "));
        QCOMPARE(profile.mid(36, 4), QByteArray("acsp"));
        QVERIFY(profile.at(8) >= 2 && profile.at(8) <= 4); // ICC versions PDF 1.7 knows
    }

    // An empty input stands for the PDF from the setup. The second column lists beginnings of
    // messages from pdfAViolations, so rewording one there means changing it here. The two
    // renderer findings are expected in all three rows; the scripted row adds six of its own,
    // eight in all.
    void nothingPdfAForbids_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("broughtIn"); // what the check finds in the PDF given
        const QStringList renderers = {QStringLiteral("header:"), QStringLiteral("no file identifier")};
        QTest::newRow("bundled template") << QString() << renderers;
        QTest::newRow("picture, link, see-through") << QStringLiteral("template") << renderers;
        QTest::newRow("scripts, hidden link, smoothed picture")
            << QStringLiteral("scripted")
            << renderers + QStringList{QStringLiteral("/AA in"),
                                       QStringLiteral("/JavaScript in"),
                                       QStringLiteral("/JS in"),
                                       QStringLiteral("/JavaScript action in"),
                                       QStringLiteral("interpolated image"),
                                       QStringLiteral("annotation not printed")};
    }

    // What a PDF/A reader refuses appears nowhere in the file, even where the
    // PDF brought it in.
    void nothingPdfAForbids()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, broughtIn);
        QByteArray pdf = m_invoicePdf;
        if (input == QLatin1String("template")) {
            // A template's markup: a picture beside it, a link, and colours seen through.
            QImage logo(24, 24, QImage::Format_ARGB32);
            // An alpha of 128 out of 255 makes the picture about half see-through, so it brings
            // transparency into the PDF along with the markup below.
            logo.fill(QColor(200, 30, 30, 128));
            QVERIFY(logo.save(m_programDir.filePath(QStringLiteral("logo.png"))));
            QFile bundled(QStringLiteral(VORNEL_EXAMPLE_TEMPLATE));
            QVERIFY(bundled.open(QIODevice::ReadOnly));
            // The additions hang on this exact heading: replace leaves the text as it is when the
            // heading is not found, so a change to the bundled template's heading must be repeated
            // here.
            const QByteArray html = bundled.readAll().replace(
                "<h1>Invoice</h1>",
                "<h1>Invoice</h1><img src=\"logo.png\" style=\"width:40mm;image-rendering:auto\">"
                "<a href=\"https://example.com/pay\">Pay online</a>"
                "<div style=\"opacity:0.4;background:rgba(0,0,255,0.3)\">Paid in part</div>");
            // A folder of its own keeps the changed template away from the one in the program
            // folder. The picture is copied in beside it because the markup names it by a relative
            // path.
            const QString folder = output(QStringLiteral("extras"));
            QVERIFY(QDir().mkpath(folder));
            platform::writeBinaryFile(folder + QStringLiteral("/invoice.htm"), html);
            QVERIFY(QFile::copy(m_programDir.filePath(QStringLiteral("logo.png")),
                                folder + QStringLiteral("/logo.png")));
            // Only the number and the date are filled in; this row is about the template's markup,
            // not the invoice's content.
            invoice::InvoiceData shown{QStringLiteral("1002"), {}, {}, {}, {}, {},
                                       QDate(2026, 12, 16),    {}, {}};
            pdf = invoice::renderPdfInvoice(invoice::fillInvoiceTemplate(shown, folder), m_renderer);
        } else if (input == QLatin1String("scripted")) {
            pdf = scriptedPdf();
        }
        const QString given = output(QStringLiteral("given.pdf"));
        platform::writeBinaryFile(given, pdf);
        // The input is checked too, to prove that the check can see what the row brings in.
        // Otherwise an empty result for the finished file could just mean that the check is blind.
        // Findings beyond those listed are allowed here.
        const QStringList givenViolations = pdfAViolations(given);
        for (const QString &kind : broughtIn)
            QVERIFY2(std::any_of(givenViolations.begin(), givenViolations.end(),
                                 [&kind](const QString &found) { return found.startsWith(kind); }),
                     qPrintable(kind));

        const QString file = output(QStringLiteral("made.pdf"));
        platform::writeBinaryFile(file,
                                  facturx::hybridPdf(pdf, ciiXml, {facturx::Profile::En16931, m_moment}));
        const QStringList violations = pdfAViolations(file);
        QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
        int exitCode = -1;
        // Matters most for the scripted row: its input has no cross-reference table, and a warning
        // here would mean the result still needed repair.
        const QByteArray check = runQpdf({QStringLiteral("--check"), file}, &exitCode);
        QVERIFY2(exitCode == 0 && !check.contains("WARNING"), check.constData());
        QCOMPARE(qpdfOutput({QStringLiteral("--show-attachment=factur-x.xml"), file}), ciiXml);
    }

    // Both text columns are QString; Qt Test turns the plain literals streamed into them into
    // QString. The levels are the spellings wanted in the XMP, with spaces, as in "BASIC WL".
    void profileDecidesRelationship_data()
    {
        QTest::addColumn<facturx::Profile>("profile");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("relationship");
        QTest::newRow("minimum") << facturx::Profile::Minimum << "MINIMUM"
                                 << "/Data";
        QTest::newRow("basic wl") << facturx::Profile::BasicWl << "BASIC WL"
                                  << "/Data";
        QTest::newRow("basic") << facturx::Profile::Basic << "BASIC"
                               << "/Alternative";
        QTest::newRow("en 16931") << facturx::Profile::En16931 << "EN 16931"
                                  << "/Alternative";
        QTest::newRow("extended") << facturx::Profile::Extended << "EXTENDED"
                                  << "/Alternative";
    }

    // Profiles that do not carry the whole invoice are only data beside it.
    void profileDecidesRelationship()
    {
        QFETCH(facturx::Profile, profile);
        QFETCH(QString, level);
        QFETCH(QString, relationship);
        const QString file = output(QStringLiteral("profile.pdf"));
        // The XML is the same for all five rows and names EN 16931 itself, so the level and the
        // relationship can only follow from the profile passed in.
        platform::writeBinaryFile(file, facturx::hybridPdf(m_invoicePdf, ciiXml, {profile, m_moment}));
        const PdfObjects pdf(file);
        const QJsonArray associated = pdf.value(pdf.catalog().value(QLatin1String("/AF"))).toArray();
        QCOMPARE(pdf.dict(associated.at(0)).value(QLatin1String("/AFRelationship")).toString(), relationship);
        const XmpProperties xmp = parseXmp(pdf.streamData(pdf.catalog().value(QLatin1String("/Metadata"))));
        QCOMPARE(xmp.value("urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#", "ConformanceLevel"),
                 level);
    }

    // Rows expecting 5 leave the PDF empty as a sign that the test should supply a good one; rows
    // expecting 482 mean their PDF literally, the empty one included.
    void refused_data()
    {
        QTest::addColumn<QByteArray>("pdf");
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("number");
        const QByteArray good = "<a/>";
        QTest::newRow("no xml") << QByteArray() << QByteArray() << 5;
        QTest::newRow("blank xml") << QByteArray() << QByteArray(" \r\n") << 5;
        QTest::newRow("unclosed element") << QByteArray() << QByteArray("<a><b></a>") << 5;
        QTest::newRow("two roots") << QByteArray() << QByteArray("<a/><b/>") << 5;
        QTest::newRow("text, not xml") << QByteArray() << QByteArray("invoice 1001") << 5;
        QTest::newRow("no pdf") << QByteArray() << good << 482;
        QTest::newRow("not a pdf") << QByteArray("<html>invoice</html>") << good << 482;
    }

    // An XML that is not well-formed is never attached, whatever the PDF;
    // a PDF that cannot be read gives no file.
    void refused()
    {
        QFETCH(QByteArray, pdf);
        QFETCH(QByteArray, xml);
        QFETCH(int, number);
        // With a good PDF in place, error 5 can only come from the XML. The "no pdf" row expects
        // 482, so its empty PDF stays empty.
        const QByteArray given = pdf.isEmpty() && number == 5 ? m_invoicePdf : pdf;
        QCOMPARE(errorOf([&] { facturx::hybridPdf(given, xml); }), number);
    }

    // An encrypted PDF (qpdf's own encryption, opening without a password) is refused.
    void encryptedRefused()
    {
        const QString encrypted = output(QStringLiteral("encrypted.pdf"));
        int exitCode = -1;
        // The arguments after --encrypt are the user password, left empty so that the file opens
        // without one, the owner password and the key length; "--" ends them, and the input and
        // output files follow.
        runQpdf({QStringLiteral("--encrypt"), QString(), QStringLiteral("owner"), QStringLiteral("256"),
                 QStringLiteral("--"), m_plainFile, encrypted},
                &exitCode);
        // Without a properly encrypted file the refusal below would prove nothing.
        QCOMPARE(exitCode, 0);
        // Caught here instead of through errorOf because the description is checked as well: 482
        // also stands for an unreadable PDF, and only the text tells the two apart.
        try {
            facturx::hybridPdf(pdfFileBytes(encrypted), ciiXml);
            QFAIL("an encrypted PDF was made hybrid");
        } catch (const platform::Error &error) {
            QCOMPARE(error.number(), 482);
            QVERIFY2(error.description().contains(QLatin1String("encrypted")),
                     qPrintable(error.description()));
        }
    }
};

// Runs the tests under a QCoreApplication, so no display is needed; the QImage used above works
// without one. The moc file is included below because a class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(TestFacturX)
#include "tst_facturx.moc"
