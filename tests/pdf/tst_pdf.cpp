#include "cssunits.h"
#include "error.h"
#include "loopbacklistener.h"
#include "pdffile.h"
#include "pdfinvoice.h"
#include "pdftools.h"
#include "textfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList soldTo = {QStringLiteral("Ellen Harper"), QStringLiteral("27 Birch Hollow Rd"),
                            QStringLiteral("Springfield"), QStringLiteral("IL 62704"),
                            QStringLiteral("(217) 555-0187")};
const QStringList soldBy = {QStringLiteral("Ashdown Renovation Ltd"), QStringLiteral("14 Mill Lane"),
                            QStringLiteral("Springfield"), QStringLiteral("IL 62701"),
                            QStringLiteral("(217) 555-0142")};
const QList<QStringList> workedRows = {{QStringLiteral("Cabinet installation"), QStringLiteral("10.5"),
                                        QStringLiteral("$45"), QStringLiteral("$472.50")},
                                       {QStringLiteral("Countertop fitting"), QStringLiteral("3"),
                                        QStringLiteral("$50"), QStringLiteral("$150.00")},
                                       {QStringLiteral("Plumbing hookup"), QStringLiteral("2.25"),
                                        QStringLiteral("$55"), QStringLiteral("$123.75")}};

platform::Address address(const QStringList &texts)
{
    return {texts[0], texts[1], texts[2], texts[3], texts[4]};
}

// The window after picking invoice 1001 of the sample, with `rows` in its grid.
invoice::InvoiceData shownInvoice(const QList<QStringList> &rows)
{
    invoice::InvoiceData shown{QStringLiteral("1001"),
                               address(soldTo),
                               address(soldBy),
                               {},
                               QStringLiteral("Grand Total: $746.25"),
                               QStringLiteral("Total Hours: 16"),
                               QDate(2026, 12, 16)};
    for (const QStringList &row : rows)
        shown.rows.append({row[0], row[1], row[2], row[3]});
    return shown;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// "594.96 x 841.92 pts (A4)" -> "595 x 842"
QString roundedPageSize(const QString &pageSize)
{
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

// The left edge of the leftmost word, in points.
double leftmostText(const QString &path)
{
    const QString boxes =
        runPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\""));
    double left = 1e9;
    for (auto it = word.globalMatch(boxes); it.hasNext();)
        left = std::min(left, it.next().captured(1).toDouble());
    return left;
}

} // namespace

// Renders through the real renderer program, offscreen, and reads the PDFs
// back with poppler.
class TestPdf : public QObject
{
    Q_OBJECT

    QTemporaryDir m_programDir;
    QTemporaryDir m_outputDir;
    pdf::Renderer m_renderer; // one for the whole test, as for an export of many

    QString output(const QString &name) const { return m_outputDir.filePath(name); }
    void setTemplate(const QByteArray &bytes)
    {
        QVERIFY(writeBytes(m_programDir.filePath(QStringLiteral("invoice.htm")), bytes));
    }
    QByteArray render(const invoice::InvoiceData &form, const QPageLayout &layout = pdf::defaultPageLayout())
    {
        return invoice::renderPdfInvoice(invoice::fillInvoiceTemplate(form, m_programDir.path()), m_renderer,
                                         layout);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_programDir.isValid() && m_outputDir.isValid());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void init()
    {
        m_renderer.settings() = pdf::RendererSettings();
        QFile bundled(QStringLiteral(VORNEL_EXAMPLE_TEMPLATE));
        QVERIFY(bundled.open(QIODevice::ReadOnly));
        setTemplate(bundled.readAll());
    }

    void workedExampleReadsBack()
    {
        invoice::InvoiceData window = shownInvoice(workedRows);
        const QString file = output(QStringLiteral("1001.pdf"));
        pdf::savePdfFile(file, render(window));

        const QString text = pdfText(file);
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
        QVERIFY(!fonts.isEmpty());
        for (const QString &font : fonts)
            QVERIFY2(font.contains(QRegularExpression(QStringLiteral("\\syes\\s+yes\\s+yes\\s"))),
                     qPrintable(font));
    }

    void paper_data()
    {
        QTest::addColumn<QByteArray>("style");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("pageSize");
        QTest::addColumn<double>("leftMargin"); // points

        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale germany(QLocale::German, QLocale::Germany);
        const double millimetre = 72 / 25.4;
        QTest::addRow("no @page, en_US: Letter") << QByteArray() << us << "612 x 792" << 15 * millimetre;
        QTest::addRow("no @page, de_DE: A4") << QByteArray() << germany << "595 x 842" << 15 * millimetre;
        QTest::addRow("@page A4 wins over en_US")
            << QByteArray("@page { size: A4 }") << us << "595 x 842" << 15 * millimetre;
        QTest::addRow("@page A5 landscape")
            << QByteArray("@page { size: A5 landscape }") << germany << "595 x 420" << 15 * millimetre;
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
        setTemplate("<html><head><style>" + style +
                    " body { margin: 0 }</style></head>\n"
                    "<body><p>Invoice (Number)</p></body></html>\n");
        invoice::InvoiceData window = shownInvoice(workedRows);
        const PdfBytesFile file(render(window, pdf::defaultPageLayout(locale)));
        QCOMPARE(roundedPageSize(pdfInfo(file.path(), QStringLiteral("Page size"))), pageSize);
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
            QCOMPARE(text.count(service), 1);
            const qsizetype at = text.indexOf(service);
            QVERIFY2(at > from, qPrintable(service + QStringLiteral(" out of order")));
            from = at;
            QVERIFY2(text.contains(QStringLiteral("$%1.00").arg(line * line)), qPrintable(service));
        }
        QVERIFY(text.contains(QStringLiteral("$746.25")));
    }

    void markupInValuesRunsAndFetchesNothing_data()
    {
        QTest::addColumn<QString>("markup"); // %1 is the port of a listener that never answers

        QTest::addRow("script") << QStringLiteral("<script>document.body.innerHTML = 'TAMPERED'; new "
                                                  "Image().src = 'http://127.0.0.1:%1/s'</script>");
        QTest::addRow("remote image") << QStringLiteral("<img src=\"http://127.0.0.1:%1/logo.png\">");
        QTest::addRow("remote style sheet")
            << QStringLiteral("<link rel=\"stylesheet\" href=\"http://127.0.0.1:%1/x.css\">");
        QTest::addRow("remote frame") << QStringLiteral("<iframe src=\"http://127.0.0.1:%1/\"></iframe>");
        QTest::addRow("event handler")
            << QStringLiteral("<img src=\"missing.png\" onerror=\"document.body.innerHTML = 'TAMPERED'\">");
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
        const QStringList cleanWords = sortedWords(pdfText(PdfBytesFile(render(clean)).path()));

        // The markup in a customer line, as a job file could carry it.
        invoice::InvoiceData marked = shownInvoice(workedRows);
        marked.soldTo.line2 =
            soldTo[1] + QString(markup).replace(QStringLiteral("%1"), QString::number(listener.port()));
        const QStringList markedWords = sortedWords(pdfText(PdfBytesFile(render(marked)).path()));

        QCOMPARE(markedWords, cleanWords);
        QVERIFY2(!listener.connectionWaiting(), "the renderer connected to the network");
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
        QVERIFY2(images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size() == 3, qPrintable(images));
    }

    void failedRenderKeepsTheOldFile_data()
    {
        QTest::addColumn<QByteArray>("renderer"); // a shell script standing in for the renderer
        QTest::addColumn<QString>("reason");

        QTest::addRow("missing") << QByteArray() << "could not be started";
        QTest::addRow("ends at once") << QByteArray("exit 3") << "ended with code 3";
        QTest::addRow("crashes") << QByteArray("kill -SEGV $$") << "stopped unexpectedly";
        QTest::addRow("garbled answer")
            << QByteArray("head -c 4 >/dev/null; printf '\\0\\0\\0\\4junk'; cat >/dev/null") << "garbled";
        QTest::addRow("hangs") << QByteArray("exec sleep 60") << "did not answer in time";
    }

    void failedRenderKeepsTheOldFile()
    {
        QFETCH(QByteArray, renderer);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString fake = folder.filePath(QStringLiteral("renderer.sh"));
        if (!renderer.isEmpty()) {
            QVERIFY(writeBytes(fake, "#!/bin/sh\n" + renderer + "\n"));
            QVERIFY(QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        pdf::RendererSettings settings;
        settings.program = fake;
        settings.answerTimeoutMs = 2000;
        const QString file = folder.filePath(QStringLiteral("invoice.pdf"));
        QVERIFY(writeBytes(file, "%PDF-1.4 the old invoice"));

        invoice::InvoiceData window = shownInvoice(workedRows);
        pdf::Renderer failing(settings);
        const invoice::InvoiceData &form = window;
        try {
            pdf::savePdfFile(file, invoice::renderPdfInvoice(
                                       invoice::fillInvoiceTemplate(form, m_programDir.path()), failing));
            QFAIL("the render did not fail");
        } catch (const platform::Error &error) {
            QCOMPARE(error.number(), pdf::RenderFailed);
            QVERIFY2(error.description().contains(reason), qPrintable(error.description()));
        }
        QCOMPARE(readBytes(file), QByteArray("%PDF-1.4 the old invoice"));
        QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral("renderer.sh"));
        QCOMPARE(left, QStringList{QStringLiteral("invoice.pdf")});
    }

    void saveRefusals_data()
    {
        QTest::addColumn<QString>("name"); // in a fresh folder
        QTest::addColumn<int>("number");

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
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
        const QString readOnly = folder.filePath(QStringLiteral("read-only.pdf"));
        QVERIFY(writeBytes(readOnly, "old"));
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadGroup));
        try {
            pdf::savePdfFile(name.isEmpty() ? QString() : folder.filePath(name), "%PDF-1.4 new");
            QFAIL("the save did not fail");
        } catch (const platform::Error &error) {
            QCOMPARE(error.number(), number);
        }
        QCOMPARE(readBytes(readOnly), QByteArray("old"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("read-only.pdf")});
    }

    void saveReplacesKeepingPermissions()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("invoice.pdf"));
        QVERIFY(writeBytes(file, "old"));
        const QFile::Permissions shared =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(file, shared));
        pdf::savePdfFile(file, "%PDF-1.4 new");
        QCOMPARE(readBytes(file), QByteArray("%PDF-1.4 new"));
        const QFile::Permissions classic = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                           QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(file) & classic, shared);
    }

    void cssLengths_data()
    {
        QTest::addColumn<QString>("length");
        QTest::addColumn<double>("points"); // negative: not an absolute length

        QTest::addRow("mm") << "18mm" << 18 * 72 / 25.4;
        QTest::addRow("cm") << "1.5cm" << 1.5 * 72 / 2.54;
        QTest::addRow("in") << "0.5in" << 36.0;
        QTest::addRow("pt") << "12pt" << 12.0;
        QTest::addRow("pc") << "2pc" << 24.0;
        QTest::addRow("px") << "96px" << 72.0;
        QTest::addRow("Q") << "4Q" << 72 / 25.4;
        QTest::addRow("bare zero") << "0" << 0.0;
        QTest::addRow("bare number") << "10" << -1.0;
        QTest::addRow("auto") << "auto" << -1.0;
        QTest::addRow("percent") << "10%" << -1.0;
        QTest::addRow("em") << "2em" << -1.0;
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
            QVERIFY(qAbs(*result - points) < 1e-9);
        }
    }
};

QTEST_GUILESS_MAIN(TestPdf)
#include "tst_pdf.moc"
