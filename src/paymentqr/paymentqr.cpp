/*
 * Builds a payment QR code for an invoice as an image URL. paymentQrDataUrl decides whether the
 * invoice can have a code, then passes the transfer through epcPayload for the text, qrCodeSvg for
 * the drawing and svgDataUrl for the URL. The checks on currency, amount, IBAN and name are made
 * only there, so a caller that uses epcPayload directly must make them itself.
 */
#include "paymentqr/paymentqr.h"

#include "platform/error.h"

#include <QStringList>

#include <memory>
#include <qrencode.h>

namespace paymentqr {

namespace {

// Counted in UTF-8 bytes, whereas the limits of the single fields count UTF-16 units.
constexpr int MaximumPayloadBytes = 331;
constexpr qint64 MaximumAmountCents = 99999999999;
constexpr int QuietZone = 4;

// One line of the code: no line breaks inside, at most `length` characters.
QString field(const QString &text, qsizetype length)
{
    QString line = text;
    // A line break left in a field would push all later fields onto the wrong line.
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    line = line.trimmed();
    if (line.size() > length) {
        line.truncate(length);
        // Never end on half of a surrogate pair.
        if (line.back().isHighSurrogate())
            line.chop(1);
    }
    return line;
}

QString amountText(qint64 cents)
{
    // Needs an amount that is not negative, since the remainder would carry a sign of its own. 5
    // cents give "EUR0.05".
    return QStringLiteral("EUR%1.%2").arg(cents / 100).arg(cents % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

QByteArray epcPayload(const CreditTransfer &transfer)
{
    // Fields are known by their line number alone, so empty ones must keep their place.
    QStringList lines{QStringLiteral("BCD"),
                      QStringLiteral("002"),
                      QStringLiteral("1"),
                      QStringLiteral("SCT"),
                      field(transfer.bic, 11),
                      field(transfer.beneficiary, 70),
                      field(transfer.iban, 34),
                      amountText(transfer.amountCents),
                      QString(), // purpose
                      QString(), // structured reference
                      field(transfer.remittance, 140)};
    QByteArray payload = lines.join(QLatin1Char('\n')).toUtf8();
    // A remittance text of many-byte characters is cut back until the whole fits.
    while (payload.size() > MaximumPayloadBytes && !lines.last().isEmpty()) {
        // Going through field again keeps surrogate pairs whole and trims blanks. Each pass
        // removes at least one unit, so the loop ends.
        lines.last() = field(lines.last(), lines.last().size() - 1);
        payload = lines.join(QLatin1Char('\n')).toUtf8();
    }
    return payload;
}

QString qrCodeSvg(const QByteArray &data)
{
    // Version 0 lets the library pick the smallest code that holds the data. The deleter frees the
    // result on every way out.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(data.size()), reinterpret_cast<const unsigned char *>(data.constData()), 0,
                          QR_ECLEVEL_M),
        &QRcode_free);
    if (!code)
        throw platform::Error(platform::ErrorNumber::InvalidProcedureCall,
                              QStringLiteral("The payment QR code cannot hold %1 bytes").arg(data.size()));
    const int modules = code->width;
    // The margin counts on both sides: 21 modules give a side of 29.
    const int side = modules + 2 * QuietZone;
    // One path, a rectangle per run of dark modules in a row.
    QString path;
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules;) {
            // Only the lowest bit tells dark from light; the library uses the others to mark what
            // a module is for.
            if (!(code->data[y * modules + x] & 1)) {
                ++x;
                continue;
            }
            int run = 1;
            while (x + run < modules && (code->data[y * modules + x + run] & 1))
                ++run;
            // Appended piece by piece: a few hundred runs per code, each arg() would parse its pattern.
            path += u'M';
            // Seven dark modules from the top left corner give "M4 4h7v1h-7z": move, right, down
            // one, back, close.
            path += QString::number(x + QuietZone);
            path += u' ';
            path += QString::number(y + QuietZone);
            path += u'h';
            path += QString::number(run);
            path += QLatin1StringView("v1h-");
            path += QString::number(run);
            path += u'z';
            x += run;
        }
    }
    // The viewBox is measured in modules, so the path needs only whole numbers whatever the
    // printed size.
    return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %1\" width=\"46mm\" "
                          "height=\"46mm\" shape-rendering=\"crispEdges\">"
                          "<rect width=\"%1\" height=\"%1\" fill=\"#fff\"/>"
                          "<path fill=\"#000\" d=\"%2\"/></svg>")
        .arg(side)
        .arg(path);
}

QString svgDataUrl(const QString &svg)
{
    // Base64 spares escaping the quotes and the "#" of the colours, which would start a fragment
    // in a URL.
    return QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(svg.toUtf8().toBase64());
}

QString paymentQrDataUrl(const settings::InvoiceSettings &settings, const QString &sellerName,
                         qint64 grossCents, const QString &invoiceNumber)
{
    const QString beneficiary =
        settings.accountHolder.isEmpty() ? sellerName.trimmed() : settings.accountHolder;
    // The lower bound also keeps zero and negative totals, such as a credit, away from amountText.
    if (settings.currency != QLatin1StringView("EUR") || settings.iban.isEmpty() || beneficiary.isEmpty() ||
        grossCents < 1 || grossCents > MaximumAmountCents)
        return {};
    const CreditTransfer transfer{settings.bic, beneficiary, settings.iban, grossCents,
                                  QStringLiteral("Invoice ") + invoiceNumber.trimmed()};
    return svgDataUrl(qrCodeSvg(epcPayload(transfer)));
}

} // namespace paymentqr
