/*
 * Holds the rules both syntaxes share: how an amount is spelled, which code a VAT category has,
 * which identifiers a profile carries and which syntax can express it. The functions keep no state
 * and depend on their arguments alone, so writers and command line can call them in any order.
 */
#include "einvoice/einvoice.h"

#include <QLatin1StringView>
#include <algorithm>

namespace einvoice {

QString amountText(Amount amount)
{
    // Built from the integer, so no binary fraction ever shows ("0.1" stays "0.10").
    const bool negative = amount.cents < 0;
    // Negating as unsigned also works for the smallest qint64, whose positive value does not fit
    // the signed type. For -5 the magnitude is 5, giving 0 whole units and cents padded to "05":
    // "-0.05".
    const quint64 magnitude = negative ? 0 - quint64(amount.cents) : quint64(amount.cents);
    const quint64 cents = magnitude % 100;
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(cents, 2, 10, QLatin1Char('0'));
}

QString vatCategoryCode(VatCategory category)
{
    switch (category) {
    case VatCategory::Standard:
        return QStringLiteral("S");
    case VatCategory::ZeroRated:
        return QStringLiteral("Z");
    case VatCategory::Exempt:
        return QStringLiteral("E");
    case VatCategory::ReverseCharge:
        return QStringLiteral("AE");
    case VatCategory::NotSubject:
        return QStringLiteral("O");
    }
    // Reached only by a value outside the enumeration; a new category needs its own case above or
    // its code comes out empty.
    return {};
}

bool needsExemptionReason(VatCategory category)
{
    return category == VatCategory::Exempt || category == VatCategory::ReverseCharge ||
           category == VatCategory::NotSubject;
}

bool EInvoice::isNotSubjectToVat() const
{
    // One such line decides for the whole invoice; an invoice without lines counts as subject to
    // VAT.
    return std::any_of(lines.cbegin(), lines.cend(),
                       [](const Line &line) { return line.vatCategory == VatCategory::NotSubject; });
}

QString specificationId(Profile profile)
{
    switch (profile) {
    case Profile::En16931:
        return QStringLiteral("urn:cen.eu:en16931:2017");
    case Profile::XRechnung:
        return QStringLiteral("urn:cen.eu:en16931:2017#compliant#urn:xeinkauf.de:kosit:xrechnung_3.0");
    case Profile::Peppol:
        return QStringLiteral("urn:cen.eu:en16931:2017#compliant#urn:fdc:peppol.eu:2017:poacc:billing:3.0");
    }
    return {};
}

QString businessProcessId(Profile profile)
{
    // Peppol routes by it, and XRechnung requires it since it took in Peppol's rules.
    return profile == Profile::En16931 ? QString()
                                       : QStringLiteral("urn:fdc:peppol.eu:2017:poacc:billing:01:1.0");
}

bool supports(Syntax syntax, Profile profile)
{
    // False for one pair only, Peppol in CII.
    return syntax == Syntax::Ubl || profile != Profile::Peppol;
}

std::optional<Syntax> syntaxNamed(const QString &name)
{
    // The match is exact and case-sensitive, so "CII" or " cii" gives nothing.
    if (name == QLatin1StringView("cii"))
        return Syntax::Cii;
    if (name == QLatin1StringView("ubl"))
        return Syntax::Ubl;
    return std::nullopt;
}

std::optional<Profile> profileNamed(const QString &name)
{
    if (name == QLatin1StringView("en16931"))
        return Profile::En16931;
    if (name == QLatin1StringView("xrechnung"))
        return Profile::XRechnung;
    if (name == QLatin1StringView("peppol"))
        return Profile::Peppol;
    return std::nullopt;
}

} // namespace einvoice
