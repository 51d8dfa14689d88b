/*
 * Checks the payment QR code of an invoice at three stages: the payload text built from a credit
 * transfer, the SVG drawn from that payload, and the data URL made from invoice settings. The
 * payload is compared byte by byte. The drawings are turned into a PNG by rsvg-convert and read
 * back by zbarimg, so a test passes only if an independent reader gets the same bytes. Where
 * zbarimg is missing, the tests that need it are skipped and the others still run.
 */
#include "paymentqr/paymentqr.h"
#include "platform/error.h"
#include "settings/invoicesettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using paymentqr::CreditTransfer;

// Skips the test function when the decoder is missing.
#define REQUIRE_DECODER()                                                                                    \
    if (m_zbarimg.isEmpty())                                                                                 \
        QSKIP("zbarimg (Debian zbar-tools) is not installed: the QR codes cannot be read back");             \
    QVERIFY2(!m_rsvgConvert.isEmpty(), "rsvg-convert (Debian librsvg2-bin) draws the SVG for zbarimg")

// initTestCase has to run before the other slots, because it looks up the programs that
// REQUIRE_DECODER and decode depend on.
class tst_PaymentQr : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void payload();
    void decoded_data();
    void decoded();
    void invoiceCode_data();
    void invoiceCode();

private:
    // The text zbarimg reads from the picture of `svg`.
    QByteArray decode(const QString &svg);
    // Holds code.svg and code.png, which decode overwrites on each call. The folder goes away with
    // the test object.
    QTemporaryDir m_dir;
    // Full paths of the programs, empty when they are not found.
    QString m_zbarimg, m_rsvgConvert;
};

void tst_PaymentQr::initTestCase()
{
    // The programs are not verified here, as a missing one must not stop the tests that do without
    // it.
    QVERIFY(m_dir.isValid());
    m_zbarimg = QStandardPaths::findExecutable(u"zbarimg"_s);
    m_rsvgConvert = QStandardPaths::findExecutable(u"rsvg-convert"_s);
}

// The error correction level the format information of the code in `svg`
// names, read from the drawing itself: both copies must agree.
QChar errorCorrectionOf(const QString &svg)
{
    static const QRegularExpression viewBox(u"viewBox=\"0 0 (\\d+) \\d+\""_s);
    // One match is a run of dark modules in one row: start x and y, then the width, with a height
    // of 1.
    static const QRegularExpression run(u"M(\\d+) (\\d+)h(\\d+)v1h-\\d+z"_s);
    // The blank border in modules on each side. It counts in the viewBox and shifts all
    // coordinates, so a viewBox of 45 means a code of 37 modules.
    constexpr int quietZone = 4;
    const int size = viewBox.match(svg).captured(1).toInt() - 2 * quietZone;
    // The smallest QR code has 21 modules a side. A viewBox that does not match gives 0 - 8 = -8
    // and ends here too.
    if (size < 21)
        return u'?';
    // Modules that no run covers stay light.
    QList<QList<bool>> dark(size, QList<bool>(size, false)); // [y][x]
    for (const QRegularExpressionMatch &m : run.globalMatch(svg)) {
        const int x = m.captured(1).toInt() - quietZone, y = m.captured(2).toInt() - quietZone;
        for (int i = 0; i < m.captured(3).toInt(); ++i)
            dark[y][x + i] = true;
    }
    // Where ISO/IEC 18004 puts the 15 format bits, least significant first.
    int first = 0, second = 0;
    for (int i = 0; i < 15; ++i) {
        // The first copy bends around the top left finder pattern: bits 0 to 7 go down column 8,
        // bits 8 to 14 go left along row 8. Row 6 and column 6 hold the timing patterns and are
        // stepped over, which is why bit 6 sits at y 7 and bit 8 at x 7.
        const int x1 = i <= 7 ? 8 : i == 8 ? 7 : 14 - i;
        const int y1 = i < 6 ? i : i == 6 ? 7 : 8;
        first |= int(dark[y1][x1]) << i;
        const bool low = i < 8;
        // The second copy is split: bits 0 to 7 run left from the right edge in row 8, bits 8 to
        // 14 run down column 8 to the bottom edge.
        second |= int(low ? dark[8][size - 1 - i] : dark[size - 15 + i][8]) << i;
    }
    if (first != second)
        return u'?';
    // The mask 101010000010010 undone, the two top bits name the level.
    static const char levels[] = {'M', 'L', 'H', 'Q'};
    // The mask begins with the bits 10, so a code of level M, whose own bits are 00, is drawn with
    // 10 on top. Undoing the mask gives index 0, M.
    return QLatin1Char(levels[((first ^ 0x5412) >> 13) & 3]);
}

// A failure of either program is returned as text in place of the decoded bytes, so the caller's
// comparison fails and prints the reason.
QByteArray tst_PaymentQr::decode(const QString &svg)
{
    // QSKIP returns without a value and cannot be used in a function that returns a QByteArray,
    // hence the direct call. Both callers run REQUIRE_DECODER first.
    if (m_zbarimg.isEmpty())
        QTest::qSkip("zbarimg (Debian zbar-tools) is not installed: the QR codes cannot be read back",
                     __FILE__, __LINE__);
    if (m_rsvgConvert.isEmpty())
        QTest::qSkip("rsvg-convert (Debian librsvg2-bin) is not installed: the SVG cannot be drawn", __FILE__,
                     __LINE__);
    const QString svgFile = m_dir.filePath(u"code.svg"_s);
    const QString pngFile = m_dir.filePath(u"code.png"_s);
    QFile file(svgFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(svg.toUtf8()) < 0)
        return {};
    // Closing writes out what is still buffered before another process opens the file.
    file.close();
    QProcess draw;
    draw.start(m_rsvgConvert, {u"-w"_s, u"600"_s, u"-o"_s, pngFile, svgFile});
    if (!draw.waitForFinished(60000) || draw.exitCode() != 0)
        return "rsvg-convert failed: " + draw.readAllStandardError();
    QProcess read;
    // Binary: the bytes as the code holds them, no guessing of their encoding.
    read.start(m_zbarimg, {u"--raw"_s, u"-q"_s, u"-Sbinary"_s, pngFile});
    if (!read.waitForFinished(60000) || read.exitCode() != 0)
        return "zbarimg failed: " + read.readAllStandardError();
    return read.readAllStandardOutput();
}

void tst_PaymentQr::payload()
{
    // The line break in the name becomes two blanks. Left in, it would end the field and push the
    // IBAN and the amount out of their places.
    const CreditTransfer transfer{u"DEUTDEFF"_s, u"Acme\r\nLtd"_s, u"DE89370400440532013000"_s, 12345,
                                  u"Invoice 1001"_s};
    QCOMPARE(paymentqr::epcPayload(transfer),
             QByteArray("BCD\n002\n1\nSCT\nDEUTDEFF\nAcme  Ltd\nDE89370400440532013000\nEUR123.45\n\n\n"
                        "Invoice 1001"));

    // Fields at their bounds, the whole within 331 bytes even of two-byte characters.
    const CreditTransfer longOne{QString(), QString(80, u'N'), u"DE89370400440532013000"_s, 5,
                                 QString(200, u'ä')};
    const QByteArray payload = paymentqr::epcPayload(longOne);
    // Lines count from 0: 4 is the BIC, 5 the name, 6 the IBAN, 7 the amount, 8 and 9 stay empty,
    // and 10 is the text.
    const QList<QByteArray> lines = payload.split('\n');
    QCOMPARE(lines.size(), 11);
    // The name is cut from 80 to 70 characters.
    QCOMPARE(lines[5], QByteArray(70, 'N'));
    QCOMPARE(lines[7], QByteArray("EUR0.05"));
    // The ten fields before the text take 119 bytes with their line breaks. That leaves 212 bytes,
    // so 106 of the 200 two-byte characters fit.
    QVERIFY(payload.size() <= 331);
    QVERIFY(payload.size() >= 330); // cut back no further than needed
    QVERIFY(lines[10].startsWith("\xc3\xa4\xc3\xa4"));
}

void tst_PaymentQr::decoded_data()
{
    QTest::addColumn<CreditTransfer>("transfer");
    QTest::addRow("plain") << CreditTransfer{u"DEUTDEFF"_s, u"Acme Ltd"_s, u"DE89370400440532013000"_s, 12345,
                                             u"Invoice 1001"_s};
    // 99999999999 cents are 999999999.99, one cent below the amount for which invoiceCode_data
    // expects no code. The umlauts, the euro sign and the dash take several bytes in UTF-8.
    QTest::addRow("UTF-8 name, no BIC")
        << CreditTransfer{QString(), u"Müller & Söhne €"_s, u"AT611904300234573201"_s, 99999999999,
                          u"Rechnung Nr. 7 – danke"_s};
    // An 11-character BIC, a name of 70, an IBAN of 31 and a text of 140 characters together, with
    // the smallest amount, one cent.
    QTest::addRow("longest fields") << CreditTransfer{
        u"DEUTDEFF500"_s, QString(70, u'x'), u"MT84MALT011000012345MTLCAST001S"_s, 1, QString(140, u'r')};
}

void tst_PaymentQr::decoded()
{
    QFETCH(CreditTransfer, transfer);
    const QByteArray payload = paymentqr::epcPayload(transfer);
    const QString svg = paymentqr::qrCodeSvg(payload);
    // Read from the SVG alone, so the level is checked even where the decoder is missing.
    QCOMPARE(errorCorrectionOf(svg), u'M');
    REQUIRE_DECODER();
    QCOMPARE(decode(svg), payload);
}

void tst_PaymentQr::invoiceCode_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("iban");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<qint64>("gross");
    QTest::addColumn<QByteArray>("expected"); // empty: no code

    // Grouped by blanks as people write it; the expected payloads carry it without them.
    const QString iban = u"DE89 3704 0044 0532 0130 00"_s;
    QTest::addRow("EUR and an IBAN") << u"EUR"_s << iban << u"Jane Doe"_s << qint64(16720)
                                     << QByteArray(
                                            "BCD\n002\n1\nSCT\nDEUTDEFF\nJane Doe\nDE89370400440532013000\n"
                                            "EUR167.20\n\n\nInvoice 1001");
    // With no account holder set, the seller's name passed to paymentQrDataUrl fills the name
    // field.
    QTest::addRow("no holder: the seller's name")
        << u"EUR"_s << iban << QString() << qint64(100)
        << QByteArray(
               "BCD\n002\n1\nSCT\nDEUTDEFF\nAcme Ltd\nDE89370400440532013000\nEUR1.00\n\n\nInvoice 1001");
    QTest::addRow("another currency") << u"USD"_s << iban << u"Jane Doe"_s << qint64(100) << QByteArray();
    QTest::addRow("no currency") << QString() << iban << u"Jane Doe"_s << qint64(100) << QByteArray();
    QTest::addRow("no IBAN") << u"EUR"_s << QString() << u"Jane Doe"_s << qint64(100) << QByteArray();
    QTest::addRow("nothing to pay") << u"EUR"_s << iban << u"Jane Doe"_s << qint64(0) << QByteArray();
    QTest::addRow("a credit") << u"EUR"_s << iban << u"Jane Doe"_s << qint64(-100) << QByteArray();
    // 100000000000 cents are exactly 1,000,000,000.00, the first amount that gets no code.
    QTest::addRow("past a billion") << u"EUR"_s << iban << u"Jane Doe"_s << qint64(100000000000)
                                    << QByteArray();
}

void tst_PaymentQr::invoiceCode()
{
    QFETCH(QString, currency);
    QFETCH(QString, iban);
    QFETCH(QString, holder);
    QFETCH(qint64, gross);
    QFETCH(QByteArray, expected);

    settings::InvoiceSettings s;
    settings::applySetting(s, u"Invoice/Currency", currency, u"test"_s);
    settings::applySetting(s, u"Payment/IBAN", iban, u"test"_s);
    settings::applySetting(s, u"Payment/AccountHolder", holder, u"test"_s);
    settings::applySetting(s, u"Payment/BIC", u"DEUTDEFF"_s, u"test"_s);
    const QString url = paymentqr::paymentQrDataUrl(s, u"Acme Ltd"_s, gross, u"1001"_s);
    // Rows without a code are settled before REQUIRE_DECODER, so they are checked on machines
    // without zbarimg as well.
    if (expected.isEmpty()) {
        QCOMPARE(url, QString());
        return;
    }
    REQUIRE_DECODER();
    const QString prefix = u"data:image/svg+xml;base64,"_s;
    QVERIFY(url.startsWith(prefix));
    const QString svg = QString::fromUtf8(QByteArray::fromBase64(url.mid(prefix.size()).toLatin1()));
    QCOMPARE(decode(svg), expected);
}

QTEST_GUILESS_MAIN(tst_PaymentQr)
#include "tst_paymentqr.moc"
