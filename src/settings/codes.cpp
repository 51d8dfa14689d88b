#include "settings/codes.h"

#include <QLatin1StringView>

namespace settings {

namespace {

// ISO 3166-1 alpha-2, every assigned code (249), as Debian's iso-codes 4.15 lists
// them. A table of our own rather than Qt's territories, which add codes that
// are not ISO ("XK", "EA") and change with the Qt version.
constexpr char countries[] =
    "AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ BA BB BD BE BF BG BH BI BJ BL BM BN BO BQ BR BS "
    "BT BV BW BY BZ CA CC CD CF CG CH CI CK CL CM CN CO CR CU CV CW CX CY CZ DE DJ DK DM DO DZ EC EE "
    "EG EH ER ES ET FI FJ FK FM FO FR GA GB GD GE GF GG GH GI GL GM GN GP GQ GR GS GT GU GW GY HK HM "
    "HN HR HT HU ID IE IL IM IN IO IQ IR IS IT JE JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA LB LC "
    "LI LK LR LS LT LU LV LY MA MC MD ME MF MG MH MK ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ NA "
    "NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PM PN PR PS PT PW PY QA RE RO RS RU RW "
    "SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR SS ST SV SX SY SZ TC TD TF TG TH TJ TK TL TM TN TO "
    "TR TT TV TW TZ UA UG UM US UY UZ VA VC VE VG VI VN VU WF WS YE YT ZA ZM ZW ";

// ISO 4217, every code in use (179) but XTS (for testing) and XXX (no currency),
// from the same source.
constexpr char currencies[] =
    "AED AFN ALL AMD ANG AOA ARS AUD AWG AZN BAM BBD BDT BGN BHD BIF BMD BND BOB BOV BRL BSD BTN BWP "
    "BYN BZD CAD CDF CHE CHF CHW CLF CLP CNY COP COU CRC CUC CUP CVE CZK DJF DKK DOP DZD EGP ERN ETB "
    "EUR FJD FKP GBP GEL GHS GIP GMD GNF GTQ GYD HKD HNL HRK HTG HUF IDR ILS INR IQD IRR ISK JMD JOD "
    "JPY KES KGS KHR KMF KPW KRW KWD KYD KZT LAK LBP LKR LRD LSL LYD MAD MDL MGA MKD MMK MNT MOP MRU "
    "MUR MVR MWK MXN MXV MYR MZN NAD NGN NIO NOK NPR NZD OMR PAB PEN PGK PHP PKR PLN PYG QAR RON RSD "
    "RUB RWF SAR SBD SCR SDG SEK SGD SHP SLE SLL SOS SRD SSP STN SVC SYP SZL THB TJS TMT TND TOP TRY "
    "TTD TWD TZS UAH UGX USD USN UYI UYU UYW UZS VED VES VND VUV WST XAF XAG XAU XBA XBB XBC XBD XCD "
    "XDR XOF XPD XPF XPT XSU XUA YER ZAR ZMW ZWL ";

// Whether `code`, `length` capital letters, stands in `table` of codes each
// followed by a blank. A needle without blanks can only match a whole code.
bool listed(const char *table, QStringView code, qsizetype length)
{
    if (code.size() != length)
        return false;
    for (QChar c : code) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
    }
    return QLatin1StringView(table).contains(code.toString() + QLatin1Char(' '));
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isCapital(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

} // namespace

bool isCountryCode(QStringView code)
{
    return listed(countries, code, 2);
}

bool isCurrencyCode(QStringView code)
{
    return listed(currencies, code, 3);
}

QString normalizedIban(QStringView text)
{
    QString iban;
    for (QChar c : text) {
        if (!c.isSpace())
            iban += c.toUpper();
    }
    return iban;
}

bool hasValidIbanCheckDigits(QStringView iban)
{
    if (iban.size() < 15 || iban.size() > 34 || !isCountryCode(iban.first(2)) || !isDigit(iban[2]) ||
        !isDigit(iban[3]))
        return false;
    // The first four characters go to the end, each letter counts as 10 to 35,
    // and the whole number must leave 1 divided by 97; done digit by digit.
    const QString rotated = iban.sliced(4).toString() + iban.first(4).toString();
    int remainder = 0;
    for (QChar c : rotated) {
        if (isDigit(c)) {
            remainder = (remainder * 10 + (c.unicode() - '0')) % 97;
        } else if (isCapital(c)) {
            remainder = (remainder * 100 + (c.unicode() - 'A' + 10)) % 97;
        } else {
            return false;
        }
    }
    return remainder == 1;
}

QString ibanInGroups(QStringView iban)
{
    QString grouped;
    for (qsizetype i = 0; i < iban.size(); i += 4) {
        if (i > 0)
            grouped += QLatin1Char(' ');
        grouped += iban.mid(i, 4);
    }
    return grouped;
}

bool isBic(QStringView bic)
{
    if (bic.size() != 8 && bic.size() != 11)
        return false;
    for (qsizetype i = 0; i < bic.size(); ++i) {
        const QChar c = bic[i];
        const bool letter = isCapital(c);
        if (i < 4 ? !letter : !(letter || isDigit(c)))
            return false;
    }
    return isCountryCode(bic.sliced(4, 2));
}

} // namespace settings
