#include "einvoice/writers.h"

#include "einvoice/iban.h"

#include <QRegularExpression>

namespace einvoice {

bool looksLikeIban(const QString &accountId)
{
    static const QRegularExpression iban(QStringLiteral("^[A-Z]{2}[0-9]{2}[A-Za-z0-9]{1,30}$"));
    return iban.match(QString(accountId).remove(u' ')).hasMatch();
}

QByteArray eInvoiceXml(const EInvoice &invoice, Syntax syntax, Profile profile)
{
    return syntax == Syntax::Cii ? ciiXml(invoice, profile) : ublXml(invoice, profile);
}

} // namespace einvoice
