/*
 * Renders filled invoice templates to PDF through the renderer program and checks the result by
 * reading it back with command-line PDF tools. A test builds an InvoiceData, render() fills the
 * template in m_programDir with it, and one shared Renderer turns the page into PDF bytes; init()
 * restores the settings and the bundled template before each run. Around this stand tests of what
 * markup in an invoice may reach, of the limits on pages, pixels and memory, and of failing
 * renderers and refused saves. Failures arrive as platform::Error, whose number and text are
 * compared.
 */
#include "invoice/invoicefacts.h"
#include "invoice/pdfinvoice.h"
#include "pdf/cssunits.h"
#include "pdf/documentinfo.h"
#include "pdf/renderprotocol.h"
#include "platform/error.h"
#include "platform/filesave.h"
#include "support/loopbacklistener.h"
#include "support/pdftools.h"
#include "support/specialfiles.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>
using namespace Qt::StringLiterals;

namespace {

// The order matters: address() takes name, street, city, state with postal code, and telephone by
// position.
const QStringList soldTo = {QStringLiteral("Ellen Harper"), QStringLiteral("27 Birch Hollow Rd"),
                            QStringLiteral("Springfield"), QStringLiteral("IL 62704"),
                            QStringLiteral("(217) 555-0187")};
const QStringList soldBy = {QStringLiteral("Ashdown Renovation Ltd"), QStringLiteral("14 Mill Lane"),
                            QStringLiteral("Springfield"), QStringLiteral("IL 62701"),
                            QStringLiteral("(217) 555-0142")};
// Service, hours, price and line total. The totals add up to 472.50 + 150.00 + 123.75 = 746.25,
// the grand total shownInvoice carries, and the prices keep their dollar sign, which the payment
// test cuts off.
const QList<QStringList> workedRows = {{QStringLiteral("Cabinet installation"), QStringLiteral("10.5"),
                                        QStringLiteral("$45"), QStringLiteral("$472.50")},
                                       {QStringLiteral("Countertop fitting"), QStringLiteral("3"),
                                        QStringLiteral("$50"), QStringLiteral("$150.00")},
                                       {QStringLiteral("Plumbing hookup"), QStringLiteral("2.25"),
                                        QStringLiteral("$55"), QStringLiteral("$123.75")}};

// Needs five texts, as each is fetched by index.
platform::Address address(const QStringList &texts)
{
    return {texts[0], texts[1], texts[2], texts[3], texts[4]};
}

// The window after picking invoice 1001 of the sample, with `rows` in its grid.
// A data: URL of a one-bit PNG of `size`: small to send, large once decoded.
QByteArray monoPngDataUrl(const QSize &size)
{
    // One bit a pixel and a single value throughout compress to almost nothing, while the header
    // still states the full size. An empty result means the PNG could not be written.
    QImage picture(size, QImage::Format_Mono);
    picture.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return QByteArray();
    return "data:image/png;base64," + png.toBase64();
}

// The totals and the date are fixed whatever the rows say, so tests with other rows still look for
// $746.25. The lines and facts stay empty here; a test that wants tax or payment details fills
// them in itself.
invoice::InvoiceData shownInvoice(const QList<QStringList> &rows)
{
    invoice::InvoiceData shown{QStringLiteral("1001"),
                               address(soldTo),
                               address(soldBy),
                               {},
                               QStringLiteral("Grand Total: $746.25"),
                               QStringLiteral("Total Hours: 16"),
                               QDate(2026, 12, 16),
                               {},
                               {}};
    // A row needs four texts: service, hours, price, total.
    for (const QStringList &row : rows)
        shown.rows.append({row[0], row[1], row[2], row[3]});
    return shown;
}

// A short write counts as a failure too.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// An unreadable file gives a marker instead of an empty array, so it cannot pass for an empty file
// in a comparison.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// "594.96 x 841.92 pts (A4)" -> "595 x 842"
QString roundedPageSize(const QString &pageSize)
{
    // The example splits into 594.96, x, 841.92, pts and (A4), which puts the height at index 2.
    // Text with fewer parts is returned as it came, so a failed comparison shows it.
    const QStringList parts = pageSize.split(QLatin1Char(' '));
    if (parts.size() < 3)
        return pageSize;
    return QStringLiteral("%1 x %2").arg(qRound(parts[0].toDouble())).arg(qRound(parts[2].toDouble()));
}

// The words of a text in sorted order: markup that takes room may move text
// about, but must neither add any nor take any away.
QStringList sortedWords(const QString &text)
{
    QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    words.sort();
    return words;
}

// The tests recognise a picture in a PDF by its pixel size, so pictures that must be told apart
// need different sizes.
QImage picture(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The left edge of the leftmost word, in points.
double leftmostText(const QString &path)
{
    // With -bbox, pdftotext writes each word with the corners of its box, in points.
    const QString boxes =
        runPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\""));
    // Stays at this value when the page has no word at all, which fails the margin check in
    // paper().
    double left = 1e9;
    for (auto it = word.globalMatch(boxes); it.hasNext();)
        left = std::min(left, it.next().captured(1).toDouble());
    return left;
}

// The soft data-size limit of every process below this one (the renderer and
// Chromium's processes), by process id.
QMap<qint64, QByteArray> descendantDataLimits()
{
    // Maps each process id to its parent. The whole table is read before any parent is followed.
    QMap<qint64, qint64> parentOf;
    for (const QString &name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = name.toLongLong(&isPid);
        if (!isPid)
            continue;
        const QByteArray stat = readBytes(QStringLiteral("/proc/%1/stat").arg(pid));
        // The program name stands in parentheses and may itself hold blanks or parentheses, so the
        // fields are counted from behind the last one: "12 (a b) S 7" leaves "S 7", with the
        // parent at index 1. For a process that has ended meanwhile, the marker of readBytes
        // yields a single field and is passed over.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            parentOf.insert(pid, fields[1].toLongLong());
    }
    const qint64 self = QCoreApplication::applicationPid();
    QMap<qint64, QByteArray> limits;
    for (auto it = parentOf.cbegin(); it != parentOf.cend(); ++it) {
        qint64 up = it.value();
        // Climbs from parent to parent until it meets this process or runs out at 1 or 0.
        // Processes come and go while the table is read, so the depth is capped in case the
        // entries form a loop.
        for (int depth = 0; depth < 64 && up > 1 && up != self; ++depth)
            up = parentOf.value(up, 0);
        if (up != self)
            continue;
        // The label is 13 characters long; behind it come the soft limit, the hard limit and the
        // unit. The first may be the word unlimited, which is why the limits are kept as text.
        for (const QByteArray &row : readBytes(QStringLiteral("/proc/%1/limits").arg(it.key())).split('\n'))
            if (row.startsWith("Max data size"))
                limits.insert(it.key(), row.mid(13).simplified().split(' ').first());
    }
    return limits;
}

// Notes every file opened in the folders it watches, by any process, while it lives.
class OpenWatch
{
public:
    // Non-blocking, so that opened() returns when no event is left instead of waiting for one.
    // Close-on-exec keeps the descriptor out of the programs the test starts.
    explicit OpenWatch(const QStringList &folders) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // One folder that cannot be watched makes isWatching() false for good. A watch covers the
        // folder and its direct entries, not what lies in subfolders.
        for (const QString &folder : folders)
            m_watching = m_watching && m_fd >= 0 &&
                         ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN) >= 0;
    }
    ~OpenWatch()
    {
        // Closing the descriptor removes its watches as well.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // The object owns the descriptor; a copy would close it a second time.
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    bool isWatching() const { return m_watching; }
    // The names opened since the last call; "." for a folder itself.
    QStringList opened()
    {
        QStringList names;
        // Aligned because the bytes are read in place as inotify_event structures. The size leaves
        // room for many events, and for at least one with the longest file name.
        alignas(inotify_event) char buffer[4096];
        ssize_t got;
        // Ends when read reports that the queue is empty, so one call takes up all that has
        // gathered so far.
        while ((got = ::read(m_fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                names.append(event->len > 0 ? QFile::decodeName(event->name) : QStringLiteral("."));
                // Events vary in length: the fixed part is followed by len bytes of name with its
                // padding, so the next event begins behind both.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    // Negative if inotify could not be started.
    int m_fd;
    // Must begin as true, since the constructor only ever narrows it.
    bool m_watching = true;
};

} // namespace

// Renders through the real renderer program, offscreen, and reads the PDFs
// back with poppler.
class TestPdf : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programDir;
    // Beside it, its name begins with the template folder's: outside all the same.
    QTemporaryDir m_siblingDir{m_programDir.path() + QStringLiteral("-old-XXXXXX")};
    // Takes the PDFs, the picture made of one of them, and the script that stands in for the
    // renderer.
    QTemporaryDir m_outputDir;
    QTemporaryDir m_secretDir; // outside the template's folder: nothing of it may be read
    pdf::Renderer m_renderer;  // one for the whole test, as for an export of many

    // Searched for in the text of the PDFs. It must not occur in the template or the invoice, or
    // the check would fail for the wrong reason.
    static constexpr char secretText[] = "SECRET-7F3A-NEVER-PRINTED";
    // In the form imageSizes() reports, width x height. It has to match the pictures initTestCase
    // writes.
    static constexpr char secretImage[] = "37x23"; // the size of secret.png

    QString output(const QString &name) const { return m_outputDir.filePath(name); }
    void setTemplate(const QByteArray &bytes)
    {
        // The template has to stand under this name, since render() passes on just the folder.
        QVERIFY(writeBytes(m_programDir.filePath(QStringLiteral("invoice.htm")), bytes));
    }
    // Uses whatever template is in the folder at the moment and throws platform::Error if the
    // render fails. The renderer is kept between calls, so a test may leave it running for the
    // next one.
    QByteArray render(const invoice::InvoiceData &form, const QPageLayout &layout = pdf::defaultPageLayout())
    {
        return invoice::renderPdfInvoice(invoice::fillInvoiceTemplate(form, m_programDir.path()), m_renderer,
                                         layout);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid() && m_siblingDir.isValid() && m_outputDir.isValid() &&
                m_secretDir.isValid());
        // Expected texts such as 12/30/2026 are in US form.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

        // The secret in every form a page could show: text, page, style sheet, picture, SVG.
        const QDir secret(m_secretDir.path());
        const QByteArray text = secretText;
        QVERIFY(writeBytes(secret.filePath(QStringLiteral("secret.txt")), text + "\n"));
        QVERIFY(writeBytes(secret.filePath(QStringLiteral("secret.htm")), "<p>" + text + "</p>"));
        QVERIFY(writeBytes(secret.filePath(QStringLiteral("secret.css")),
                           "body::after { content: \"" + text + "\" }"));
        QVERIFY(writeBytes(secret.filePath(QStringLiteral("secret.svg")),
                           "<svg xmlns=\"http://www.w3.org/2000/svg\"><text id=\"t\" y=\"20\">" + text +
                               "</text></svg>"));
        // The picture in the sibling folder has the same size as the secret one, so one check on
        // secretImage covers both folders.
        QVERIFY(picture(37, 23, Qt::blue).save(secret.filePath(QStringLiteral("secret.png"))));
        QVERIFY(picture(37, 23, Qt::blue).save(m_siblingDir.filePath(QStringLiteral("secret.png"))));
        // Opening a FIFO for reading waits until someone opens it for writing, which nobody does
        // here.
        QVERIFY(makeFifo(secret.filePath(QStringLiteral("fifo.png"))));

        // Beside the template: a logo and a style sheet of its own, links that
        // lead out, and a FIFO that nobody ever writes.
        const QDir program(m_programDir.path());
        QVERIFY(picture(40, 40, Qt::red).save(program.filePath(QStringLiteral("logo.png"))));
        // The text comes from the style sheet alone, so it appears in a PDF only if the sheet was
        // loaded.
        QVERIFY(writeBytes(program.filePath(QStringLiteral("inside.css")),
                           ".inside::after { content: \"INSIDE-STYLE\" }"));
        // The links lie inside the template's folder and their targets outside, so a check of the
        // path as written would let them through.
        for (const char *name : {"secret.txt", "secret.png"})
            QVERIFY(QFile::link(secret.filePath(QLatin1String(name)),
                                program.filePath(QStringLiteral("link-") + QLatin1String(name))));
        QVERIFY(QFile::link(secret.path(), program.filePath(QStringLiteral("linked-folder"))));
        // A relative link to the folder next door, whose full path starts with the same characters
        // as the template folder's.
        QVERIFY(QFile::link(QStringLiteral("../") + QFileInfo(m_siblingDir.path()).fileName(),
                            program.filePath(QStringLiteral("sibling"))));
        QVERIFY(makeFifo(program.filePath(QStringLiteral("fifo.png"))));
        QVERIFY(makeFifo(program.filePath(QStringLiteral("fifo.css"))));
    }

    // Qt Test calls this before each test function and again for each data row.
    void init()
    {
        // Undoes the shorter time limits that some tests set on the shared renderer.
        m_renderer.settings() = pdf::RendererSettings();
        QFile bundled(QStringLiteral(VORNEL_EXAMPLE_TEMPLATE));
        QVERIFY(bundled.open(QIODevice::ReadOnly));
        // Tests that need another page overwrite this copy with setTemplate; the bundled file
        // itself is just read.
        setTemplate(bundled.readAll());
    }

    void workedExampleReadsBack()
    {
        invoice::InvoiceData window = shownInvoice(workedRows);
        const QString file = output(QStringLiteral("1001.pdf"));
        platform::writeBinaryFile(file, render(window));

        const QString text = pdfText(file);
        // The pieces as the template prints them: the number behind "No.", city and state joined
        // by a comma, and the totals without the labels that shownInvoice puts in front.
        QStringList expected = {QStringLiteral("No. 1001"),
                                QStringLiteral("16"),
                                QStringLiteral("$746.25"),
                                soldTo[0],
                                soldTo[1],
                                QStringLiteral("Springfield, IL 62704"),
                                QStringLiteral("Tel. (217) 555-0187"),
                                soldBy[0],
                                soldBy[1],
                                QStringLiteral("Springfield, IL 62701"),
                                QStringLiteral("Tel. (217) 555-0142")};
        for (const QStringList &row : workedRows)
            expected += row;
        for (const QString &piece : expected)
            QVERIFY2(text.contains(piece), qPrintable(piece + QStringLiteral(" missing from:\n") + text));

        // Text stays text, in fonts carried by the file.
        const QStringList fonts = runPdfTool(QStringLiteral("pdffonts"), {file})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                      .mid(2);
        // Without this check a PDF with no fonts would pass, as the loop below would have nothing
        // to look at.
        QVERIFY(!fonts.isEmpty());
        // The three columns say that the font is embedded, is a subset, and has a map to Unicode,
        // which is what keeps the text searchable and fit to copy.
        for (const QString &font : fonts)
            QVERIFY2(font.contains(QRegularExpression(QStringLiteral("\\syes\\s+yes\\s+yes\\s"))),
                     qPrintable(font));
    }

    // The bundled template shows tax, due date and payment only where they
    // are set: the printed invoice has no empty line for them, and its
    // payment code reads back to the amount and the account.
    void exampleTemplateTaxAndPayment()
    {
        const QString plain = output(QStringLiteral("plain.pdf"));
        platform::writeBinaryFile(plain, render(shownInvoice(workedRows)));
        const QString plainText = pdfText(plain);
        QVERIFY2(plainText.contains(u"Grand total"_s), qPrintable(plainText));
        // The search is case-sensitive, and the blank after Due is part of what is searched for.
        for (const QString &absent : {u"Tax"_s, u"Total due"_s, u"IBAN"_s, u"Due "_s, u"VAT ID"_s, u"Net"_s})
            QVERIFY2(!plainText.contains(absent), qPrintable(absent + u" in:\n"_s + plainText));

        // The settings go in as key and text, the way the keys are spelled in the settings; from
        // these follow the tax line, the due date and the payment code.
        settings::InvoiceSettings settings;
        for (const auto &[key, value] :
             {std::pair{u"Invoice/TaxRate"_s, u"19"_s}, std::pair{u"Invoice/Currency"_s, u"EUR"_s},
              std::pair{u"Payment/IBAN"_s, u"DE89 3704 0044 0532 0130 00"_s},
              std::pair{u"Payment/BIC"_s, u"COBADEFFXXX"_s}, std::pair{u"Payment/DueDays"_s, u"14"_s},
              std::pair{u"Payment/Terms"_s, u"Payable within 14 days."_s},
              std::pair{u"Seller/VatId"_s, u"DE123456789"_s}})
            settings::applySetting(settings, key, value, u"test"_s);
        invoice::InvoiceData taxed = shownInvoice(workedRows);
        // Hours and price are parsed as exact decimals. mid(1) drops the dollar sign, which
        // Decimal::parse is not given.
        for (const QStringList &row : workedRows)
            taxed.lines.append({money::Decimal::parse(row[1]), money::Decimal::parse(row[2].mid(1))});
        // Called after the lines are in place, because the facts are worked out from the invoice
        // as it is passed here.
        taxed.facts = invoice::invoiceFacts(taxed, settings, std::nullopt);
        const QString file = output(QStringLiteral("taxed.pdf"));
        platform::writeBinaryFile(file, render(taxed));
        const QString text = pdfText(file);
        // The due date is the invoice date, 16 December 2026, plus 14 days.
        for (const QString &present :
             {u"Net EUR"_s, u"Tax 19%"_s, u"Total due"_s, u"IBAN DE89 3704 0044 0532 0130 00"_s,
              u"BIC COBADEFFXXX"_s, u"Due 12/30/2026"_s, u"Payable within 14 days."_s,
              u"VAT ID DE123456789"_s})
            QVERIFY2(text.contains(present), qPrintable(present + u" missing from:\n"_s + text));
        // With tax, Total due takes the place of the plain Grand total line.
        QVERIFY2(!text.contains(u"Grand total"_s), qPrintable(text));

        // Stands after the text checks, so those run without zbarimg too.
        if (QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty())
            QSKIP("zbarimg (zbar-tools) is not installed: the payment code is not read back");
        // With -singlefile the output name gets .png and no page number, which gives the taxed.png
        // read below. The resolution has to be fine enough for the modules of the code to stay
        // apart.
        runPdfTool(u"pdftoppm"_s, {u"-r"_s, u"200"_s, u"-png"_s, u"-singlefile"_s, file, output(u"taxed"_s)});
        QProcess zbar;
        zbar.start(u"zbarimg"_s, {u"--quiet"_s, u"--raw"_s, u"-Sbinary"_s, output(u"taxed.png"_s)});
        QVERIFY(zbar.waitForFinished(30000));
        // The payload has one field a line; index 6 is the IBAN and index 7 the amount, so at
        // least eight fields are needed before they are read.
        const QList<QByteArray> fields = zbar.readAllStandardOutput().split('\n');
        QVERIFY2(fields.size() > 7 && fields[0] == "BCD", qPrintable(QString::fromUtf8(fields.join('|'))));
        QCOMPARE(fields[6], QByteArray("DE89370400440532013000"));
        // 746.25 net, 141.79 tax at 19%.
        QCOMPARE(fields[7], QByteArray("EUR888.04"));
    }

    // Title and author follow the invoice, whatever the template's <title>; the
    // renderer's own entries stay, and the pages read as before.
    void documentInfo()
    {
        invoice::InvoiceData window = shownInvoice(workedRows);
        // Accented letters and a dash go beyond ASCII, and parentheses delimit strings in a PDF,
        // so a title or author written without proper encoding would come back damaged.
        window.soldBy.line1 = QStringLiteral("Caf\u00e9 N\u00f8rd \u2014 Joinery (Ltd)");
        const QString file = output(QStringLiteral("info.pdf"));
        platform::writeBinaryFile(file, render(window));
        QCOMPARE(pdfInfo(file, QStringLiteral("Title")), QStringLiteral("Invoice 1001"));
        QCOMPARE(pdfInfo(file, QStringLiteral("Author")), window.soldBy.line1);
        // An entry of the renderer's own, to show that setting title and author does not drop the
        // others.
        QCOMPARE(pdfInfo(file, QStringLiteral("Creator")), QStringLiteral("Chromium"));
        QCOMPARE(pdfInfo(file, QStringLiteral("Pages")), QStringLiteral("1"));
        QVERIFY(pdfText(file).contains(QLatin1String("$746.25")));
        // Set once more, the last update wins.
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // The old bytes are read in full while the arguments are worked out, before the file is
        // replaced.
        platform::writeBinaryFile(file,
                                  pdf::withDocumentInfo(pdf.readAll(), QStringLiteral("Invoice 2"), {}));
        QCOMPARE(pdfInfo(file, QStringLiteral("Title")), QStringLiteral("Invoice 2"));
        // An empty author replaces the earlier one; it does not mean that the old entry is kept.
        QCOMPARE(pdfInfo(file, QStringLiteral("Author")), QString());
        // What is no PDF with a trailer is left as it is.
        QCOMPARE(pdf::withDocumentInfo("not a PDF", QStringLiteral("Invoice 1"), QString()),
                 QByteArray("not a PDF"));
    }

    void paper_data()
    {
        QTest::addColumn<QByteArray>("style");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("pageSize");
        QTest::addColumn<double>("leftMargin"); // points

        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale germany(QLocale::German, QLocale::Germany);
        // Points in a millimetre, so the default margin of 15 mm is about 42.5 points.
        const double millimetre = 72 / 25.4;
        QTest::addRow("no @page, en_US: Letter") << QByteArray() << us << "612 x 792" << 15 * millimetre;
        QTest::addRow("no @page, de_DE: A4") << QByteArray() << germany << "595 x 842" << 15 * millimetre;
        QTest::addRow("@page A4 wins over en_US")
            << QByteArray("@page { size: A4 }") << us << "595 x 842" << 15 * millimetre;
        // A5 is 148 x 210 mm. On its side that is 595.3 x 419.5 points, rounded to 595 x 420.
        QTest::addRow("@page A5 landscape")
            << QByteArray("@page { size: A5 landscape }") << germany << "595 x 420" << 15 * millimetre;
        // The first value is for top and bottom, the second for the sides, so the left edge is at
        // 30 mm. The paper still follows the locale, as the rule names no size.
        QTest::addRow("@page margins")
            << QByteArray("@page { margin: 1in 30mm }") << germany << "595 x 842" << 30 * millimetre;
        QTest::addRow("@page size and margin")
            << QByteArray("@page { size: letter; margin: 0.5in }") << germany << "612 x 792" << 36.0;
    }

    void paper()
    {
        QFETCH(QByteArray, style);
        QFETCH(QLocale, locale);
        QFETCH(QString, pageSize);
        QFETCH(double, leftMargin);
        // The body margin is set to zero so that the leftmost word marks the page margin itself.
        setTemplate("<html><head><style>" + style +
                    " body { margin: 0 }</style></head>\n"
                    "<body><p>Invoice (Number)</p></body></html>\n");
        invoice::InvoiceData window = shownInvoice(workedRows);
        const PdfBytesFile file(render(window, pdf::defaultPageLayout(locale)));
        QCOMPARE(roundedPageSize(pdfInfo(file.path(), QStringLiteral("Page size"))), pageSize);
        // The tolerance of 1.5 points is well below the 6 points that a browser's usual body
        // margin of 8 px would add.
        QVERIFY2(qAbs(leftmostText(file.path()) - leftMargin) < 1.5,
                 qPrintable(QString::number(leftmostText(file.path()))));
    }

    void eightyLinesSpanPages()
    {
        QList<QStringList> rows;
        for (int line = 1; line <= 80; ++line)
            rows.append({QStringLiteral("Service line %1").arg(line, 2, 10, QLatin1Char('0')),
                         QString::number(line), QStringLiteral("$%1").arg(line),
                         QStringLiteral("$%1.00").arg(line * line)});
        invoice::InvoiceData window = shownInvoice(rows);
        const PdfBytesFile file(render(window));
        QVERIFY(pdfInfo(file.path(), QStringLiteral("Pages")).toInt() > 1);
        const QString text = pdfText(file.path());
        qsizetype from = 0;
        for (int line = 1; line <= 80; ++line) {
            const QString service = QStringLiteral("Service line %1").arg(line, 2, 10, QLatin1Char('0'));
            // Exactly once: a row lost at a page break or printed on both pages fails here.
            QCOMPARE(text.count(service), 1);
            const qsizetype at = text.indexOf(service);
            // Each name must come after the one before it, so rows that change places between
            // pages are caught as well.
            QVERIFY2(at > from, qPrintable(service + QStringLiteral(" out of order")));
            from = at;
            QVERIFY2(text.contains(QStringLiteral("$%1.00").arg(line * line)), qPrintable(service));
        }
        QVERIFY(text.contains(QStringLiteral("$746.25")));
    }

    void markupInValuesRunsAndFetchesNothing_data()
    {
        QTest::addColumn<QString>("markup"); // %1 is the port of a listener that never answers

        // Tries both at once: rewriting the page, which would show in the text, and a request,
        // which would reach the listener.
        QTest::addRow("script") << QStringLiteral("<script>document.body.innerHTML = 'TAMPERED'; new "
                                                  "Image().src = 'http://127.0.0.1:%1/s'</script>");
        QTest::addRow("remote image") << QStringLiteral("<img src=\"http://127.0.0.1:%1/logo.png\">");
        QTest::addRow("remote style sheet")
            << QStringLiteral("<link rel=\"stylesheet\" href=\"http://127.0.0.1:%1/x.css\">");
        QTest::addRow("remote frame") << QStringLiteral("<iframe src=\"http://127.0.0.1:%1/\"></iframe>");
        // The picture does not exist, so loading it fails and the handler would run if scripts
        // were allowed.
        QTest::addRow("event handler")
            << QStringLiteral("<img src=\"missing.png\" onerror=\"document.body.innerHTML = 'TAMPERED'\">");
        // One refresh leads to the network, the other to a page that needs no network at all.
        QTest::addRow("refresh to another page")
            << QStringLiteral("<meta http-equiv=\"refresh\" content=\"0; url=http://127.0.0.1:%1/\">"
                              "<meta http-equiv=\"refresh\" content=\"0; url=data:text/html,TAMPERED\">");
    }

    void markupInValuesRunsAndFetchesNothing()
    {
        QFETCH(QString, markup);
        const LoopbackListener listener;
        QVERIFY(listener.port() > 0);
        // A fetch would wait on the silent listener: fail soon rather than after a minute.
        m_renderer.settings().answerTimeoutMs = 20000;

        invoice::InvoiceData clean = shownInvoice(workedRows);
        // The words of the same invoice without the markup serve as the measure. The temporary
        // file lives to the end of the statement, long enough for pdfText to read it.
        const QStringList cleanWords = sortedWords(pdfText(PdfBytesFile(render(clean)).path()));

        // The markup in a customer line, as a job file could carry it.
        invoice::InvoiceData marked = shownInvoice(workedRows);
        // The markup follows the real street, so the printed words must stay the same if it has no
        // effect. The port is put into a copy, and rows without %1 pass unchanged.
        marked.soldTo.line2 =
            soldTo[1] + QString(markup).replace(QStringLiteral("%1"), QString::number(listener.port()));
        const QStringList markedWords = sortedWords(pdfText(PdfBytesFile(render(marked)).path()));

        // A replaced page, a shown error text or a missing line would all change the word list.
        QCOMPARE(markedWords, cleanWords);
        // Asked after the render has finished, so an attempt made at any time during it is found
        // waiting.
        QVERIFY2(!listener.connectionWaiting(), "the renderer connected to the network");
    }

    // Markup in a service name, as a job file can carry it, tried as an
    // attacker would: the PDF holds the invoice and nothing of the secret
    // files outside the template's folder, in its text or its pictures.
    void staysInsideTemplateFolder_data()
    {
        // A row can ask for three things: text that must show, a picture that must show, and words
        // that must not. The secret text and picture are forbidden in all rows.
        QTest::addColumn<QString>("markup");         // @S: the secret folder, @UP: ../ to the root
        QTest::addColumn<QString>("shows");          // text the PDF must carry, if any
        QTest::addColumn<QString>("showsImage");     // a picture it must carry, if any
        QTest::addColumn<QStringList>("neverShown"); // besides the secret

        const QStringList none;
        QTest::addRow("iframe, file:") << "<iframe src=\"file://@S/secret.txt\"></iframe>"
                                       << ""
                                       << "" << none;
        // Text scaled down to a speck is invisible on paper but would still be in the text of the
        // PDF.
        QTest::addRow("iframe scaled to nothing")
            << "<iframe style=\"transform: scale(0.002)\" src=\"file://@S/secret.htm\"></iframe>"
            << ""
            << "" << none;
        QTest::addRow("object") << "<object data=\"file://@S/secret.htm\" type=\"text/html\"></object>"
                                << ""
                                << "" << none;
        QTest::addRow("embed") << "<embed src=\"file://@S/secret.htm\" type=\"text/html\">"
                               << ""
                               << "" << none;
        QTest::addRow("embedded SVG picture")
            << "<object data=\"file://@S/secret.svg\"></object><embed src=\"file://@S/secret.svg\">"
            << ""
            << "" << none;
        QTest::addRow("SVG foreignObject")
            << "<svg width=\"300\" height=\"200\"><foreignObject width=\"300\" height=\"200\">"
               "<iframe src=\"file://@S/secret.htm\"></iframe></foreignObject></svg>"
            << ""
            << "" << none;
        // The frame brings its text along and needs no file, yet that text must not print either:
        // frames as such are kept out.
        QTest::addRow("srcdoc") << "<iframe srcdoc=\"<p>FRAMED-TEXT</p><iframe "
                                   "src='file://@S/secret.htm'></iframe>\"></iframe>"
                                << ""
                                << "" << QStringList{QStringLiteral("FRAMED-TEXT")};
        // A frame on the folder would list its file names, and one on a style sheet would print
        // its source. Both lie inside the folder, so the refusal cannot rest on the path alone.
        QTest::addRow("frame of the folder itself")
            << "<iframe src=\"./\"></iframe><iframe src=\"inside.css\"></iframe>"
            << ""
            << "" << QStringList{QStringLiteral("logo.png"), QStringLiteral("INSIDE-STYLE")};
        // Moves the base that relative links resolve against, so harmless-looking names would
        // point into the secret folder.
        QTest::addRow("base href") << "<base href=\"file://@S/\"><img src=\"secret.png\">"
                                      "<link rel=\"stylesheet\" href=\"secret.css\">"
                                      "<iframe src=\"secret.txt\"></iframe>"
                                   << ""
                                   << "" << none;
        QTest::addRow("../ out of the folder")
            << "<img src=\"@UP@S/secret.png\"><link rel=\"stylesheet\" href=\"@UP@S/secret.css\">"
               "<iframe src=\"@UP@S/secret.htm\"></iframe>"
            << ""
            << "" << none;
        // The secret folder's path starts with a slash, so these are absolute paths without file:
        // in front.
        QTest::addRow("path without scheme")
            << "<img src=\"@S/secret.png\"><link rel=\"stylesheet\" href=\"@S/secret.css\">"
               "<iframe src=\"@S/secret.htm\"></iframe>"
            << ""
            << "" << none;
        // The names are inside the template's folder and only their targets lead out, through a
        // linked file and a linked folder.
        QTest::addRow("symbolic links")
            << "<img src=\"link-secret.png\"><img src=\"linked-folder/secret.png\">"
               "<link rel=\"stylesheet\" href=\"linked-folder/secret.css\">"
               "<iframe src=\"link-secret.txt\"></iframe>"
            << ""
            << "" << none;
        QTest::addRow("link to a FIFO outside") << "<img src=\"linked-folder/fifo.png\">"
                                                << ""
                                                << "" << none;
        // Comparing just the beginning of the path would take /tmp/a-old-x for a part of /tmp/a.
        // The comparison has to stop at a folder boundary.
        QTest::addRow("folder whose name begins with the folder's") << "<img src=\"sibling/secret.png\">"
                                                                    << ""
                                                                    << "" << none;
        QTest::addRow("img, file:") << "<img src=\"file://@S/secret.png\">"
                                    << ""
                                    << "" << none;
        // The box is given the picture's size so that the background would be painted in full if
        // it loaded.
        QTest::addRow("CSS url()")
            << "<div style=\"width: 37px; height: 23px; background: url('file://@S/secret.png')\"></div>"
            << ""
            << "" << none;
        QTest::addRow("@import") << "<style>@import url(\"file://@S/secret.css\");</style>"
                                 << ""
                                 << "" << none;
        QTest::addRow("link rel=stylesheet") << "<link rel=\"stylesheet\" href=\"file://@S/secret.css\">"
                                             << ""
                                             << "" << none;
        QTest::addRow("SVG image")
            << "<svg width=\"40\" height=\"30\"><image href=\"file://@S/secret.png\" width=\"37\" "
               "height=\"23\"/></svg>"
            << ""
            << "" << none;
        // The fragment names the text element in secret.svg, which would be drawn as text.
        QTest::addRow("SVG use")
            << "<svg width=\"300\" height=\"40\"><use href=\"file://@S/secret.svg#t\"/></svg>"
            << ""
            << "" << none;
        // /proc/self/environ holds a process's environment, and /proc/self/root leads to the root
        // of the file system by another way.
        QTest::addRow("/proc") << "<link rel=\"stylesheet\" href=\"file:///proc/self/environ\">"
                                  "<img src=\"@UP/proc/self/root@S/secret.png\">"
                               << ""
                               << "" << none;
        // Here the path itself is allowed, but the file is a FIFO without a writer. Reading it
        // would hang the render until the time limit.
        QTest::addRow("FIFO in the folder")
            << "<img src=\"fifo.png\"><link rel=\"stylesheet\" href=\"fifo.css\">"
            << ""
            << "" << none;

        // What the folder may give still shows.
        QTest::addRow("logo in the folder") << "<img src=\"logo.png\">"
                                            << ""
                                            << "40x40" << none;
        // Shows that the rows above pass because of where their links lead, and not because style
        // sheets fail altogether.
        QTest::addRow("style sheet in the folder")
            << "<link rel=\"stylesheet\" href=\"inside.css\"><span class=\"inside\"></span>"
            << "INSIDE-STYLE"
            << "" << none;
        QTest::addRow("data: picture")
            << "<img "
               "src=\"data:image/gif;base64,R0lGODlhAwACAIAAAP8AAP///yH5BAAAAAAALAAAAAADAAIAAAIChF0AOw==\">"
            << ""
            << "3x2" << none;
    }

    void staysInsideTemplateFolder()
    {
        QFETCH(QString, markup);
        QFETCH(QString, shows);
        QFETCH(QString, showsImage);
        QFETCH(QStringList, neverShown);
        // A hang (a FIFO opened for reading) fails here rather than after a minute.
        m_renderer.settings().answerTimeoutMs = 30000;
        // Two steps more than the folder is deep, as going up from the root stays at the root. For
        // /tmp/x that makes four steps.
        const QString up =
            QStringLiteral("../").repeated(QDir::cleanPath(m_programDir.path()).count(u'/') + 2);
        // The last slash is dropped because what follows @UP in the markup begins with one.
        markup.replace(QStringLiteral("@UP"), up.chopped(1))
            .replace(QStringLiteral("@S"), m_secretDir.path());

        QList<QStringList> rows = workedRows;
        // Appended to "Countertop fitting", which is looked for below, so markup that swallowed
        // the name around it would be noticed.
        rows[1][0] += markup;
        invoice::InvoiceData window = shownInvoice(rows);
        // Not even opened: a device or a FIFO may act on that alone.
        OpenWatch outside({m_secretDir.path(), m_siblingDir.path()});
        // If the watch had not started, an empty list of opened files would prove nothing.
        QVERIFY(outside.isWatching());
        const PdfBytesFile file(render(window));
        // Taken right after the render and before the checks, so it covers the renderer's work.
        const QStringList opened = outside.opened();
        QVERIFY2(opened.isEmpty(), qPrintable(opened.join(u' ')));
        const QString text = pdfText(file.path());
        // The invoice itself must be whole: a blank or broken page would hold no secret either.
        QVERIFY2(text.contains(QLatin1String("$746.25")) &&
                     text.contains(QLatin1String("Countertop fitting")),
                 qPrintable(text));
        neverShown << QLatin1String(secretText);
        for (const QString &never : neverShown)
            QVERIFY2(!text.contains(never), qPrintable(never + QStringLiteral(" in:\n") + text));
        if (!shows.isEmpty())
            QVERIFY2(text.contains(shows), qPrintable(text));
        const QStringList images = imageSizes(file.path());
        // Catches a picture of the secret's size, which would leave no trace in the text.
        QVERIFY2(!images.contains(QLatin1String(secretImage)), qPrintable(images.join(u' ')));
        if (!showsImage.isEmpty())
            QVERIFY2(images.contains(showsImage), qPrintable(images.join(u' ')));
    }

    // Frames inside a shadow tree: a closed one hides them from every script,
    // and its ::slotted() rules outrank the hiding, so markup that declares
    // one is refused before layout; the words alone are only text.
    void framesInShadowTrees_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<bool>("refused");

        // The frame carries its own text, so no file is needed to see whether it was printed.
        const QString frame = QStringLiteral("<iframe srcdoc=\"<b>FRAMED-TEXT</b>\"></iframe>");
        QTest::addRow("closed shadow root")
            << u"<div><template shadowroot=closed>"_s + frame + u"</template></div>"_s << true;
        QTest::addRow("open shadow root")
            << u"<div><template shadowroot=\"open\">"_s + frame + u"</template></div>"_s << true;
        // Both attribute names, shadowroot and shadowrootmode, have to be recognised.
        QTest::addRow("shadowrootmode")
            << u"<div><template shadowrootmode=closed>"_s + frame + u"</template></div>"_s << true;
        // The frame stands outside the template as a child of the div and is drawn through the
        // slot, where the rule with !important would make it visible again.
        QTest::addRow("::slotted() in a shadow tree")
            << u"<div><template shadowroot=open><style>::slotted(iframe){display:inline!important}</style>"_s
               u"<slot></slot></template>"_s +
                   frame + u"</div>"_s
            << true;
        // HTML accepts an attribute right behind a closing quote, in capitals and with a line
        // break before the equals sign. A search for a blank followed by shadowroot= would miss
        // it.
        QTest::addRow("upper case after a quoted value")
            << u"<div><template id=\"t\"SHADOWROOT\n= closed>"_s + frame + u"</template></div>"_s << true;
        // A slash separates attributes in a tag just as a blank does.
        QTest::addRow("after a slash")
            << u"<div><template/shadowroot=closed>"_s + frame + u"</template></div>"_s << true;
        // The rule alone changes nothing without a shadow tree, so this invoice must render, with
        // the frame left out as usual.
        QTest::addRow("::slotted() without a shadow tree")
            << u"<style>::slotted(iframe){display:inline!important}</style>"_s + frame << false;
        // A service may have these words in its name. They count only as an attribute of a
        // template.
        QTest::addRow("the word as text") << u"ShadowRoot audit, shadowrootmode"_s + frame << false;
    }

    void framesInShadowTrees()
    {
        QFETCH(QString, markup);
        QFETCH(bool, refused);
        QList<QStringList> rows = workedRows;
        rows[1][0] += markup;
        try {
            const PdfBytesFile file(render(shownInvoice(rows)));
            // Reached only if the render succeeded, which a row marked as refused must not allow.
            QVERIFY2(!refused, "markup with a shadow tree was rendered");
            const QString text = pdfText(file.path());
            QVERIFY2(text.contains(QLatin1String("$746.25")) && !text.contains(QLatin1String("FRAMED-TEXT")),
                     qPrintable(text));
        } catch (const platform::Error &error) {
            // An error on a row that should render fails here and shows its text.
            QVERIFY2(refused, qPrintable(error.description()));
            QCOMPARE(error.number(), platform::ErrorNumber::RenderFailed);
            QCOMPARE(
                error.description(),
                QStringLiteral("The invoice could not be rendered: the invoice declares a shadow tree (a "
                               "template with shadowroot or shadowrootmode), where frames could hide"));
        }
    }

    // The page limit, whatever the markup asks for: an invoice of 1,000 pages
    // still renders, one page more is error 482 naming the limit.
    void pageLimit_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("pages"); // 0: refused

        // Each paragraph ends its page. The break after the last one must not add an empty page,
        // or 1,000 paragraphs would come to 1,001.
        const QByteArray page = "<p style=\"break-after: page\">(Number)</p>";
        QTest::addRow("1,000 pages") << page.repeated(pdf::protocol::MaxPages) << pdf::protocol::MaxPages;
        QTest::addRow("1,001 pages") << page.repeated(pdf::protocol::MaxPages + 1) << 0;
        // At 96 px to the inch this is 312,500 inches, more than 28,000 Letter pages, from a
        // single element without any page break.
        QTest::addRow("30,000,000 px tall") << QByteArray("<div style=\"height: 30000000px\"></div>") << 0;
    }

    void pageLimit()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, pages);
        setTemplate("<html><body>" + body + "</body></html>\n");
        invoice::InvoiceData window = shownInvoice(workedRows);
        try {
            const PdfBytesFile file(render(window));
            // Also fails a row with 0 pages that renders after all, since a PDF of such a row
            // would have a page count above 0.
            QCOMPARE(pdfInfo(file.path(), QStringLiteral("Pages")).toInt(), pages);
        } catch (const platform::Error &error) {
            QVERIFY2(pages == 0, qPrintable(error.description()));
            QCOMPARE(error.number(), platform::ErrorNumber::RenderFailed);
            // The number is part of the message, so this text has to change together with
            // MaxPages.
            QVERIFY2(error.description().contains(QLatin1String("more than 1000 pages")),
                     qPrintable(error.description()));
        }
    }

    // Every process of the renderer, Chromium's included, is bounded in
    // memory: markup that would take more ends the render, not the machine.
    void memoryBoundOnEveryRendererProcess()
    {
        setTemplate("<html><body><p>Invoice (Number)</p></body></html>\n");
        invoice::InvoiceData window = shownInvoice(workedRows);
        const PdfBytesFile file(render(window)); // the renderer and a page's process are running
        // The shared renderer is still alive after the render, so its processes can be found under
        // this one.
        const QMap<qint64, QByteArray> limits = descendantDataLimits();
        // At least two processes are required; otherwise the loop below might check the renderer
        // alone or nothing at all.
        QVERIFY2(limits.size() >= 2, qPrintable(QString::number(limits.size())));
        for (auto it = limits.cbegin(); it != limits.cend(); ++it) {
            bool isNumber = false;
            const quint64 bytes = it.value().toULongLong(&isNumber);
            // A process without a limit reports the word unlimited, which is no number and fails.
            QVERIFY2(
                isNumber && bytes <= pdf::protocol::MaxProcessDataBytes,
                qPrintable(
                    QStringLiteral("process %1: %2").arg(it.key()).arg(QString::fromLatin1(it.value()))));
        }
    }

    // Pictures are decoded whole, whatever size they are shown at: an
    // invoice's pictures together hold at most 64 Mi pixels, checked from
    // their headers before the page is printed.
    void picturesBounded_data()
    {
        QTest::addColumn<QList<QSize>>("pictures");
        QTest::addColumn<bool>("refused");
        // A 76 kB PNG that decodes into 1.6 GB.
        QTest::addRow("20,000 x 20,000") << QList<QSize>{{20000, 20000}} << true;
        // Each picture holds 36 million pixels and would pass by itself. Together they are 72
        // million, past the 67,108,864 allowed, so the bound is on the sum.
        QTest::addRow("two of 6,000 x 6,000") << QList<QSize>{{6000, 6000}, {6000, 6000}} << true;
        QTest::addRow("one of 6,000 x 6,000") << QList<QSize>{{6000, 6000}} << false;
    }

    void picturesBounded()
    {
        QFETCH(QList<QSize>, pictures);
        QFETCH(bool, refused);
        QByteArray images;
        // Shown one inch wide, to prove that the picture's own size counts and not the size on the
        // page.
        for (const QSize &size : pictures)
            images += "<img style=\"width: 1in\" src=\"" + monoPngDataUrl(size) + "\">";
        setTemplate("<html><body><p>(Number)</p>" + images + "</body></html>\n");
        try {
            const PdfBytesFile file(render(shownInvoice(workedRows)));
            QVERIFY2(!refused, "the pictures were rendered");
        } catch (const platform::Error &error) {
            QVERIFY2(refused, qPrintable(error.description()));
            QCOMPARE(error.number(), platform::ErrorNumber::RenderFailed);
            // 67108864 is 64 x 1024 x 1024, the 64 Mi pixels of the bound.
            QCOMPARE(error.description(),
                     u"The invoice could not be rendered: the invoice's pictures hold more "
                     "than 67108864 pixels, the most an invoice's pictures may hold"_s);
        }
    }

    // The renderer's whole memory, shared memory included, is bounded: the
    // same picture as a CSS background, which no header check sees, decodes
    // into 3 GB (half of it shared, out of RLIMIT_DATA's reach) and ends the
    // render within seconds naming the bound, not at the answer's time limit.
    void wholeMemoryBounded()
    {
        setTemplate("<html><body><p>(Number)</p><div style=\"width: 1in; height: 1in; background: url(" +
                    monoPngDataUrl(QSize(20000, 20000)) + ") 0 0 / 1in 1in\"></div></body></html>\n");
        QElapsedTimer clock;
        clock.start();
        try {
            // The result is not needed: reaching the next line already means failure.
            render(shownInvoice(workedRows));
            QFAIL("the picture was rendered");
        } catch (const platform::Error &error) {
            QCOMPARE(error.number(), platform::ErrorNumber::RenderFailed);
            QCOMPARE(error.description(),
                     u"The invoice could not be rendered: the renderer took more than 2048 "
                     "MiB of memory in all, the most it may take"_s);
        }
        // A render that ended by the time limit would also throw, but later. The clock tells the
        // two apart, together with the message.
        QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        // The next request gets a fresh renderer.
        setTemplate("<html><body><p>Invoice (Number)</p></body></html>\n");
        // The renderer ended above is the shared one, so this also shows that an error does not
        // leave it unusable for the tests that follow.
        QVERIFY(pdfText(PdfBytesFile(render(shownInvoice(workedRows))).path()).contains(u"Invoice 1001"_s));
    }

    // The renderer's own process ended by a signal near its memory bound is
    // said to have stopped at that bound: here a stand-in that takes memory
    // under the renderer's real RLIMIT_DATA until it is refused, then aborts
    // as a program does on running out of memory.
    void rendererEndedAtTheBound_data()
    {
        // ulimit counts in KiB, and 2097152 KiB are the 2048 MiB named in the message. Taking 64
        // MiB every 50 ms, the first script reaches the bound after about 32 steps, or 1.6
        // seconds, which leaves time to see its memory grow. exec lets python3 take over the
        // shell's process, so the signal ends the very process that was started.
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("reason");
        // Growing faster than a page that decodes a picture, 64 MiB every 50 ms.
        QTest::addRow("out of memory")
            << QByteArray("ulimit -S -d 2097152; exec python3 -c 'import os, time\nchunks = []\ntry:\n    "
                          "while True:\n        chunks.append(bytes(64 << 20))\n        time.sleep(0.05)\n"
                          "except MemoryError:\n    os.abort()'")
            << u"the renderer stopped, most likely at the memory bound of 2048 MiB a process"_s;
        // Also ended by a signal, but with little memory in use, so the message must not blame the
        // bound.
        QTest::addRow("killed with memory to spare")
            << QByteArray("exec python3 -c 'import os, signal, time\ntime.sleep(0.5)\nos.kill(os.getpid(), "
                          "signal.SIGKILL)'")
            << u"the renderer stopped unexpectedly"_s;
    }

    void rendererEndedAtTheBound()
    {
        QFETCH(QByteArray, script);
        QFETCH(QString, reason);
        if (QStandardPaths::findExecutable(u"python3"_s).isEmpty())
            QSKIP("no python3 here to stand in for the renderer");
        const QString standIn = m_outputDir.filePath(u"stand-in-renderer"_s);
        QVERIFY(writeBytes(standIn, "#!/bin/sh\n" + script + "\n"));
        // The script has to be executable to be started as a program.
        QVERIFY(QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // A renderer of its own, so the shared one keeps its settings and its running process.
        pdf::Renderer standInRenderer(pdf::RendererSettings{standIn});
        try {
            invoice::renderPdfInvoice(
                invoice::fillInvoiceTemplate(shownInvoice(workedRows), m_programDir.path()), standInRenderer);
            QFAIL("the stand-in answered");
        } catch (const platform::Error &error) {
            QCOMPARE(error.number(), platform::ErrorNumber::RenderFailed);
            // The whole text is compared, since the two rows differ just in the reason given.
            QCOMPARE(error.description(), u"The invoice could not be rendered: "_s + reason);
        }
    }

    // The largest page, and pictures of pages (preview, printer) bounded in
    // pixels: a large page gets fewer dots per inch, not gigabytes.
    void pageSize_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QSize>("picture");   // at 300 dpi; empty: the render is refused
        QTest::addColumn<QString>("refused"); // the size the refusal names

        // 8.5 x 11 inches at 300 dpi are 2550 x 3300, about 8.4 million pixels and below the
        // bound, so the resolution is kept.
        QTest::addRow("Letter keeps 300 dpi") << QByteArray("letter") << QSize(2550, 3300) << QString();
        // sqrt(16 Mi) = 4096 pixels a side at most.
        QTest::addRow("100 in square") << QByteArray("100in 100in") << QSize(4092, 4092) << QString();
        // At 300 dpi this would be 60000 x 3000, or 180 million pixels. The bound allows about
        // 91.6 dpi, and the sides shrink alike to keep the shape. A side of 200 inches is itself
        // still accepted.
        QTest::addRow("200 in by 10 in") << QByteArray("200in 10in") << QSize(18300, 915) << QString();
        QTest::addRow("300 in square") << QByteArray("300in 300in") << QSize() << "300.0 x 300.0 in";
        // One side past 200 inches is enough for a refusal.
        QTest::addRow("300 in tall only") << QByteArray("8.5in 300in") << QSize() << "8.5 x 300.0 in";
    }

    void pageSize()
    {
        QFETCH(QByteArray, page);
        QFETCH(QSize, picture);
        QFETCH(QString, refused);
        setTemplate("<html><head><style>@page { size: " + page +
                    " }</style></head><body><p>(Number)</p></body></html>\n");
        invoice::InvoiceData window = shownInvoice(workedRows);
        QByteArray pdf;
        try {
            pdf = render(window);
        } catch (const platform::Error &error) {
            // A default QSize counts as empty and marks the rows that must be refused.
            QVERIFY2(picture.isEmpty(), qPrintable(error.description()));
            QCOMPARE(error.number(), platform::ErrorNumber::RenderFailed);
            QVERIFY2(
                error.description().contains(QStringLiteral("page 1 is %1, larger than the largest page, "
                                                            "200 in a side")
                                                 .arg(refused)),
                qPrintable(error.description()));
            // A refused page leaves no PDF to draw.
            return;
        }
        QVERIFY2(!picture.isEmpty(), "the page was not refused");
        int pageCount = 0;
        // Asks for the first page at 300 dpi and gets fewer dots if the page is too large. The
        // number of pages comes back in the last argument.
        const QImage image = m_renderer.rasterize(pdf, 0, 300, pageCount);
        QCOMPARE(pageCount, 1);
        // Multiplied in 64 bits, as the product of two large sides could overflow an int.
        QVERIFY(qint64(image.width()) * image.height() <= pdf::protocol::MaxPagePixels);
        // Two pixels either way are allowed for rounding, so the table need not repeat the exact
        // calculation.
        QVERIFY2(qAbs(image.width() - picture.width()) <= 2 && qAbs(image.height() - picture.height()) <= 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
    }

    // An invoice past the 2 MB a data: URL may carry: a long one with a large
    // logo inlined in the template.
    void largeInvoice()
    {
        // Random pixels hardly compress, so the PNG stays near its raw size of 3 MB.
        QImage noise(1000, 1000, QImage::Format_RGB32);
        // A fixed start value gives the same picture on each run.
        quint32 state = 12345;
        // The generator's lowest 8 bits, the least random ones, are shifted out, and the remaining
        // 24 fill red, green and blue.
        for (int y = 0; y < noise.height(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x)
                line[x] = (state = state * 1664525u + 1013904223u) >> 8;
        }
        QByteArray png;
        {
            // The inner block ends the buffer's life before its bytes are used.
            QBuffer buffer(&png);
            QVERIFY(buffer.open(QIODevice::WriteOnly) && noise.save(&buffer, "PNG"));
        }
        // Makes sure the case is really tested: Base64 adds a third, so the picture alone takes
        // more than 3.3 million characters in the page.
        QVERIFY(png.size() > 2'500'000);
        // (ServiceItems) is the place where the 4,000 rows go in; without it the template would
        // show none.
        setTemplate("<html><body><img src=\"data:image/png;base64," + png.toBase64() +
                    "\"><p>Invoice (Number)</p><p>(ServiceItems)</p></body></html>\n");
        QList<QStringList> rows;
        for (int line = 1; line <= 4000; ++line)
            rows.append({QStringLiteral("Service line %1 of a long invoice").arg(line), QStringLiteral("1"),
                         QStringLiteral("$1"), QStringLiteral("$1.00")});
        invoice::InvoiceData window = shownInvoice(rows);
        const PdfBytesFile file(render(window));
        const QString text = pdfText(file.path());
        // The number, the last row and the picture at its full size show that nothing was cut off
        // at the end or scaled down.
        QVERIFY(text.contains(QLatin1String("Invoice 1001")));
        QVERIFY(text.contains(QLatin1String("Service line 4000 of a long invoice")));
        QVERIFY2(imageSizes(file.path()).contains(QLatin1String("1000x1000")),
                 qPrintable(imageSizes(file.path()).join(u' ')));
    }

    void logoBesideTemplateLoads()
    {
        // A relative link resolves against the template's folder: a picture beside it shows.
        QImage logo(40, 40, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QVERIFY(logo.save(m_programDir.filePath(QStringLiteral("logo.png"))));
        setTemplate("<html><body><img src=\"logo.png\"><p>(Number)</p></body></html>\n");
        invoice::InvoiceData window = shownInvoice(workedRows);
        const PdfBytesFile file(render(window));
        const QString images =
            runPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file.path()});
        // pdfimages -list prints two heading lines and then a line for each picture, so three
        // lines mean exactly one picture.
        QVERIFY2(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() == 3, qPrintable(images));
    }

    void failedRenderKeepsTheOldFile_data()
    {
        QTest::addColumn<QByteArray>("renderer"); // a shell script standing in for the renderer
        QTest::addColumn<QString>("reason");

        // An empty script means that no file is written, so there is no program to start.
        QTest::addRow("missing") << QByteArray() << "could not be started";
        QTest::addRow("ends at once") << QByteArray("exit 3") << "ended with code 3";
        // The shell sends the signal to itself, which ends it as a crash would and without an exit
        // code.
        QTest::addRow("crashes") << QByteArray("kill -SEGV $$") << "stopped unexpectedly";
        // Reads four bytes of the request before it answers with nonsense, then takes in the rest,
        // so that the sender does not meet a closed pipe and fail for another reason.
        QTest::addRow("garbled answer")
            << QByteArray("head -c 4 >/dev/null; printf '\\0\\0\\0\\4junk'; cat >/dev/null") << "garbled";
        // Sleeps far longer than the 2 seconds this test allows. exec puts sleep in the shell's
        // place, so ending the process leaves nothing running.
        QTest::addRow("hangs") << QByteArray("exec sleep 60") << "did not answer in time";
    }

    void failedRenderKeepsTheOldFile()
    {
        QFETCH(QByteArray, renderer);
        QFETCH(QString, reason);
        // A fresh folder for each row, so that anything left behind can be seen in the listing at
        // the end.
        QTemporaryDir folder;
        const QString fake = folder.filePath(QStringLiteral("renderer.sh"));
        if (!renderer.isEmpty()) {
            QVERIFY(writeBytes(fake, "#!/bin/sh\n" + renderer + "\n"));
            QVERIFY(QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        pdf::RendererSettings settings;
        settings.program = fake;
        // Short, because the hanging row has to wait for it in full.
        settings.answerTimeoutMs = 2000;
        const QString file = folder.filePath(QStringLiteral("invoice.pdf"));
        // Stands for the file of an earlier export, which a failed one must not touch.
        QVERIFY(writeBytes(file, "%PDF-1.4 the old invoice"));

        invoice::InvoiceData window = shownInvoice(workedRows);
        pdf::Renderer failing(settings);
        const invoice::InvoiceData &form = window;
        try {
            // The render is an argument of the save, so its exception is thrown before the save
            // begins and the file is not opened.
            platform::writeBinaryFile(
                file,
                invoice::renderPdfInvoice(invoice::fillInvoiceTemplate(form, m_programDir.path()), failing));
            QFAIL("the render did not fail");
        } catch (const platform::Error &error) {
            QCOMPARE(error.number(), platform::ErrorNumber::RenderFailed);
            QVERIFY2(error.description().contains(reason), qPrintable(error.description()));
        }
        QCOMPARE(readBytes(file), QByteArray("%PDF-1.4 the old invoice"));
        // Hidden files are listed too, as a temporary file left behind might have a name that
        // begins with a dot.
        QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral("renderer.sh"));
        QCOMPARE(left, QStringList{QStringLiteral("invoice.pdf")});
    }

    void saveRefusals_data()
    {
        QTest::addColumn<QString>("name"); // in a fresh folder
        QTest::addColumn<int>("number");

        // The numbers are converted to int because the column is declared as int.
        QTest::addRow("empty name") << QString() << int(platform::ErrorNumber::BadFileNameOrNumber);
        QTest::addRow("missing folder")
            << QStringLiteral("nowhere/x.pdf") << int(platform::ErrorNumber::PathNotFound);
        QTest::addRow("a folder") << QStringLiteral("folder")
                                  << int(platform::ErrorNumber::PathFileAccessError);
        QTest::addRow("read-only file")
            << QStringLiteral("read-only.pdf") << int(platform::ErrorNumber::PermissionDenied);
    }

    void saveRefusals()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QTemporaryDir folder;
        // The target of the row that tries to save over a folder.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        const QString readOnly = folder.filePath(QStringLiteral("read-only.pdf"));
        QVERIFY(writeBytes(readOnly, "old"));
        // Readable by owner and group and writable by nobody.
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup));
        try {
            // An empty name is passed on as it is; joined to the folder it would become the
            // folder's own path and test another case.
            platform::writeBinaryFile(name.isEmpty() ? QString() : folder.filePath(name), "%PDF-1.4 new");
            QFAIL("the save did not fail");
        } catch (const platform::Error &error) {
            QCOMPARE(error.number(), number);
        }
        // Checked for all rows: whichever name was refused, the file beside it keeps its content.
        QCOMPARE(readBytes(readOnly), QByteArray("old"));
        // The listing leaves out folders, so the read-only file must be the single entry. A
        // temporary file that was not cleaned up would show here.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("read-only.pdf")});
    }

    void saveReplacesKeepingPermissions()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("invoice.pdf"));
        QVERIFY(writeBytes(file, "old"));
        // Readable by group and others, which a newly made private file would not be. A save that
        // puts a new file in the old one's place has to carry these over.
        const QFile::Permissions shared =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(file, shared));
        platform::writeBinaryFile(file, "%PDF-1.4 new");
        QCOMPARE(readBytes(file), QByteArray("%PDF-1.4 new"));
        // Qt also reports what the current user may do, as separate flags. The mask leaves just
        // the owner, group and other bits that were set above.
        const QFile::Permissions classic = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                           QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(file) & classic, shared);
    }

    void cssLengths_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<double>("points"); // negative: not an absolute length

        // An inch is 25.4 mm or 72 points, so 18 mm are about 51.02 points.
        QTest::addRow("mm") << "18mm" << 18 * 72 / 25.4;
        QTest::addRow("cm") << "1.5cm" << 1.5 * 72 / 2.54;
        QTest::addRow("in") << "0.5in" << 36.0;
        QTest::addRow("pt") << "12pt" << 12.0;
        QTest::addRow("pc") << "2pc" << 24.0;
        // CSS fixes 96 px to the inch, so 96 px are 72 points whatever the screen.
        QTest::addRow("px") << "96px" << 72.0;
        // Q is a quarter of a millimetre, so 4Q are one millimetre.
        QTest::addRow("Q") << "4Q" << 72 / 25.4;
        QTest::addRow("bare zero") << "0" << 0.0;
        // Zero is the one number that CSS accepts as a length without a unit.
        QTest::addRow("bare number") << "10" << -1.0;
        QTest::addRow("auto") << "auto" << -1.0;
        // Percentages and em depend on the surrounding page, so they have no fixed size in points.
        QTest::addRow("percent") << "10%" << -1.0;
        QTest::addRow("em") << "2em" << -1.0;
        // Refused although the unit is absolute. This also leaves negative values free to mean "no
        // result" in this table.
        QTest::addRow("negative") << "-5mm" << -1.0;
        QTest::addRow("empty") << "" << -1.0;
    }

    void cssLengths()
    {
        QFETCH(QString, length);
        QFETCH(double, points);
        const std::optional<double> result = pdf::cssLengthInPoints(length);
        if (points < 0) {
            QVERIFY(!result);
        } else {
            QVERIFY(result);
            // The factors are not exact in binary, so the results are compared with a small
            // tolerance.
            QVERIFY(qAbs(*result - points) < 1e-9);
        }
    }
};

// No GUI application is started; the QImage work done here does not need one.
QTEST_GUILESS_MAIN(TestPdf)
#include "tst_pdf.moc"
