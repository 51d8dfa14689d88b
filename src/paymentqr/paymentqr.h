#pragma once

#include "settings/invoicesettings.h"

#include <QByteArray>
#include <QString>

// The payment QR code of a European invoice: a SEPA credit transfer as
// banking apps read it from paper (EPC069-12, version 002).
namespace paymentqr {

struct CreditTransfer
{
    QString bic;         // may be empty within the EEA
    QString beneficiary; // the account holder's name
    QString iban;        // without blanks
    qint64 amountCents = 0;
    QString remittance; // free text for the payer's statement
};

// The code's text: BCD, 002, 1 (UTF-8), SCT, the BIC, the name (at most 70
// characters), the IBAN, the amount as "EUR123.45", an empty purpose, an empty
// reference, the remittance text (at most 140 characters, shortened further
// so that the whole stays within the 331 bytes the standard allows); lines
// ended by LF, the last one not. Line breaks inside a field become blanks.
QByteArray epcPayload(const CreditTransfer &transfer);

// `data` as a QR code (byte mode, error correction M, a quiet zone of four
// modules) drawn in SVG, 46 mm square: the smallest size the standard advises
// on paper. Error 5 when the data does not fit a QR code.
QString qrCodeSvg(const QByteArray &data);

// An SVG text as a data: URL ("data:image/svg+xml;base64,...") for an <img>.
QString svgDataUrl(const QString &svg);

// The invoice's payment code as a data: URL, or an empty text unless the
// currency is EUR, an IBAN is set, a name is known (the account holder, else
// `sellerName`) and the gross amount is one the code can carry (0.01 to
// 999,999,999.99). The remittance text is "Invoice " and `invoiceNumber`.
QString paymentQrDataUrl(const settings::InvoiceSettings &settings, const QString &sellerName,
                         qint64 grossCents, const QString &invoiceNumber);

} // namespace paymentqr
