/*
 * Holds what the writers of both syntaxes share, a filter for text and a test for account numbers,
 * and the choice between those writers.
 */
#include "einvoice/writers.h"

#include "einvoice/xmltext.h"

#include <QRegularExpression>

namespace einvoice {

QString xmlText(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A valid pair is kept whole: D83D DE00 passes, a lone D83D is dropped below.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            kept += c;
            kept += text[++i];
            continue;
        }
        const char16_t u = c.unicode();
        const bool allowed = u == u'\t' || u == u'\n' || u == u'\r' ||
                             (u >= 0x20 && !c.isSurrogate() && u != 0xFFFE && u != 0xFFFF);
        if (allowed)
            kept += c;
    }
    return kept;
}

bool looksLikeIban(const QString &accountId)
{
    static const QRegularExpression iban(QStringLiteral("^[A-Z]{2}[0-9]{2}[A-Za-z0-9]{1,30}$"));
    // Tests the form only, after removing spaces: "DE12 3456" passes; the check digits are not
    // calculated.
    return iban.match(QString(accountId).remove(u' ')).hasMatch();
}

QByteArray eInvoiceXml(const EInvoice &invoice, Syntax syntax, Profile profile)
{
    return syntax == Syntax::Cii ? ciiXml(invoice, profile) : ublXml(invoice, profile);
}

} // namespace einvoice
