/*
 * Moves the invoice settings between INI files, user-typed texts and the InvoiceSettings struct.
 * The table keyNames ties a group and name as written to a Key; `apply` switches on that Key to
 * check a text and store it, and `text` switches on it to give the stored fact back. Loading
 * applies files one after another to the same struct, each file through a private copy that is
 * taken over once its settings have passed. Saving walks the table and writes or removes the keys
 * in the target file itself.
 */
#include "settings/invoicesettings.h"

#include "platform/error.h"
#include "platform/fileerror.h"
#include "settings/codes.h"
#include "settings/settingsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>

#include <array>

namespace settings {

namespace {

using platform::Error;
using platform::ErrorNumber::InvalidPropertyValue;

// One value for each setting. A new one needs a row in keyNames and a case in both `apply` and
// `text`.
enum class Key {
    SellerVatId,
    SellerTaxNumber,
    SellerEmail,
    SellerCountry,
    SellerContact,
    AccountHolder,
    Iban,
    Bic,
    Bank,
    Terms,
    DueDays,
    Currency,
    TaxRate,
    TaxKind,
    TaxNote,
    Numbers
};

struct KeyName
{
    Key key;
    const char *group;
    const char *name;
};

// The single place where group and key spellings are defined. Its order is the order
// invoiceSettingKeys lists and saveInvoiceSettings writes; lookups ignore letter case.
constexpr std::array<KeyName, 16> keyNames{{
    {Key::SellerVatId, "Seller", "VatId"},
    {Key::SellerTaxNumber, "Seller", "TaxNumber"},
    {Key::SellerEmail, "Seller", "Email"},
    {Key::SellerCountry, "Seller", "Country"},
    {Key::SellerContact, "Seller", "Contact"},
    {Key::AccountHolder, "Payment", "AccountHolder"},
    {Key::Iban, "Payment", "IBAN"},
    {Key::Bic, "Payment", "BIC"},
    {Key::Bank, "Payment", "Bank"},
    {Key::Terms, "Payment", "Terms"},
    {Key::DueDays, "Payment", "DueDays"},
    {Key::Currency, "Invoice", "Currency"},
    {Key::TaxRate, "Invoice", "TaxRate"},
    {Key::TaxKind, "Invoice", "TaxKind"},
    {Key::TaxNote, "Invoice", "TaxNote"},
    {Key::Numbers, "Invoice", "Numbers"},
}};

// The groups applySettingsFile looks into. A group used in keyNames but left out here would be
// skipped on loading, its settings dropped without an error.
constexpr const char *groups[] = {"Seller", "Payment", "Invoice"};

constexpr qint64 MaximumFileSize = 1024 * 1024;
// The error text in `apply` spells this number out, and dueDaysOf admits four digits at most; a
// change here touches both.
constexpr int MaximumDueDays = 3650;

bool sameName(QStringView a, const char *b)
{
    return a.compare(QLatin1StringView(b), Qt::CaseInsensitive) == 0;
}

// Group and name must both match. The pointer leads into keyNames, so it stays valid for the whole
// run; null means there is no such setting.
const KeyName *keyNamed(QStringView group, QStringView name)
{
    for (const KeyName &k : keyNames) {
        if (sameName(group, k.group) && sameName(name, k.name))
            return &k;
    }
    return nullptr;
}

// The texts go into one call of arg, which fills the places in a single pass: a `%1` typed by the
// user inside `value` is printed as it is and not replaced.
Error invalidSetting(const KeyName &k, const QString &value, const QString &origin, const QString &reason)
{
    return Error(InvalidPropertyValue,
                 QStringLiteral("Invalid setting [%1] %2 = \"%3\" in %4: %5")
                     .arg(QLatin1StringView(k.group), QLatin1StringView(k.name), value, origin, reason));
}

// "007.50" as "7.5": no leading zeros, no trailing zeros after the point.
QString canonicalDecimal(QString integer, QString fraction)
{
    // The last digit is kept, so `000` becomes `0` and not an empty text.
    while (integer.size() > 1 && integer.startsWith(QLatin1Char('0')))
        integer.remove(0, 1);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return fraction.isEmpty() ? integer : integer + QLatin1Char('.') + fraction;
}

// A percentage from 0 to 100 with a point or a comma and at most ten
// decimals; a trailing "%" is allowed. Exponents and signs are not: a rate is
// typed as it is printed.
std::optional<QString> taxRateOf(QString text)
{
    // `19 %` is cut to `19`; the second trim removes the blank that stood before the sign.
    if (text.endsWith(QLatin1Char('%')))
        text = text.chopped(1).trimmed();
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,10})(?:[.,]([0-9]{1,10}))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Brought to the plain form before the range test, which relies on it: `100,00` is `100` by
    // then and passes.
    const QString rate = canonicalDecimal(match.captured(1), match.captured(2));
    const QString integer = rate.section(QLatin1Char('.'), 0, 0);
    // The length is tested first, so toInt sees three digits at most. With 100 before the point,
    // more than three characters mean a remaining fraction: `100.5` is refused, `99.99` is
    // accepted.
    if (integer.size() > 3 || integer.toInt() > 100 ||
        (integer == QLatin1StringView("100") && rate.size() > 3))
        return std::nullopt;
    return rate;
}

std::optional<int> dueDaysOf(const QString &text)
{
    // Digits alone, so signs and inner blanks fail, and four at most, so toInt cannot overflow.
    // `0030` gives 30; `3651` fits the pattern but fails the limit below.
    static const QRegularExpression form(QStringLiteral("^[0-9]{1,4}$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const int days = text.toInt();
    if (days > MaximumDueDays)
        return std::nullopt;
    return days;
}

// Checks one value and stores it in its field. The cases that can refuse a value throw before they
// assign, so `s` is unchanged after an error. An empty text skips the checks and clears the fact.
// Error messages quote `value` as it was given, not the trimmed or capitalised form.
void apply(InvoiceSettings &s, const KeyName &k, const QString &value, const QString &origin)
{
    const QString text = value.trimmed();
    const bool unset = text.isEmpty();
    switch (k.key) {
    case Key::SellerVatId:
        s.sellerVatId = text;
        return;
    case Key::SellerTaxNumber:
        s.sellerTaxNumber = text;
        return;
    case Key::SellerEmail:
        s.sellerEmail = text;
        return;
    case Key::SellerCountry:
        if (!unset && !isCountryCode(text.toUpper()))
            throw invalidSetting(k, value, origin,
                                 QStringLiteral("not an ISO 3166-1 two-letter country code"));
        s.sellerCountry = text.toUpper();
        return;
    case Key::SellerContact:
        s.sellerContact = text;
        return;
    case Key::AccountHolder:
        s.accountHolder = text;
        return;
    case Key::Iban: {
        // Normalised before the checks, so the form that is tested is also the form that is
        // stored.
        const QString iban = normalizedIban(text);
        static const QRegularExpression form(QStringLiteral("^[A-Z]{2}[0-9]{2}[A-Z0-9]{11,30}$"));
        // The shape comes first, so the check digits are computed for 15 to 34 capitals and digits
        // and a mistyped shape gets its own message.
        if (!unset && !form.match(iban).hasMatch())
            throw invalidSetting(k, value, origin,
                                 QStringLiteral("not an IBAN (a country code, two check digits, 11 to 30 "
                                                "letters or digits)"));
        if (!unset && !hasValidIbanCheckDigits(iban))
            throw invalidSetting(k, value, origin, QStringLiteral("the check digits do not match"));
        s.iban = iban;
        return;
    }
    case Key::Bic:
        if (!unset && !isBic(text.toUpper()))
            throw invalidSetting(k, value, origin, QStringLiteral("not a BIC of 8 or 11 letters and digits"));
        s.bic = text.toUpper();
        return;
    case Key::Bank:
        s.bank = text;
        return;
    case Key::Terms:
        s.terms = text;
        return;
    case Key::DueDays: {
        // An unset value and a refused one both come out as nothing here; `unset` tells them apart
        // in the test below. Zero days is a value: `!days` asks whether there is a number, not
        // whether it is 0.
        const std::optional<int> days = unset ? std::nullopt : dueDaysOf(text);
        if (!unset && !days)
            throw invalidSetting(k, value, origin,
                                 QStringLiteral("not a whole number of days from 0 to 3650"));
        s.dueDays = days;
        return;
    }
    case Key::Currency:
        if (!unset && !isCurrencyCode(text.toUpper()))
            throw invalidSetting(k, value, origin, QStringLiteral("not an ISO 4217 currency code"));
        s.currency = text.toUpper();
        return;
    case Key::TaxRate: {
        // Stored in the plain form taxRateOf returns, so `07,50 %` is kept as `7.5`.
        const std::optional<QString> rate = unset ? std::nullopt : taxRateOf(text);
        if (!unset && !rate)
            throw invalidSetting(k, value, origin,
                                 QStringLiteral("not a percentage from 0 to 100 (e.g. 19 or 7.5)"));
        s.taxRate = rate.value_or(QString());
        return;
    }
    case Key::TaxKind: {
        const std::optional<TaxKind> kind = unset ? std::nullopt : taxKindNamed(text);
        if (!unset && !kind)
            throw invalidSetting(
                k, value, origin,
                QStringLiteral("not one of standard, zero, exempt, reverse-charge, not-subject"));
        s.taxKind = kind;
        return;
    }
    case Key::TaxNote:
        s.taxNote = text;
        return;
    case Key::Numbers: {
        // Lower-cased before the lookup, so `Comma` and `comma` are looked up alike.
        const auto numbers = unset ? std::nullopt : platform::numberConventionNamed(text.toLower());
        if (!unset && !numbers)
            throw invalidSetting(k, value, origin, QStringLiteral("not one of locale, point, comma"));
        s.numbers = numbers;
        return;
    }
    }
}

// Gives the word that `apply` reads back from a saved file, so it has to be one of those its error
// message lists.
QString numbersName(platform::NumberConvention numbers)
{
    switch (numbers) {
    case platform::NumberConvention::Point:
        return QStringLiteral("point");
    case platform::NumberConvention::Comma:
        return QStringLiteral("comma");
    case platform::NumberConvention::Locale:
        break;
    }
    return QStringLiteral("locale");
}

// The way back from `apply`: a fact as a text that can be applied again. An empty result means
// unset, and saveInvoiceSettings removes the key on that sign. Due days of 0 give `0`, which is
// not empty and so is kept.
QString text(const InvoiceSettings &s, Key key)
{
    switch (key) {
    case Key::SellerVatId:
        return s.sellerVatId;
    case Key::SellerTaxNumber:
        return s.sellerTaxNumber;
    case Key::SellerEmail:
        return s.sellerEmail;
    case Key::SellerCountry:
        return s.sellerCountry;
    case Key::SellerContact:
        return s.sellerContact;
    case Key::AccountHolder:
        return s.accountHolder;
    case Key::Iban:
        return s.iban;
    case Key::Bic:
        return s.bic;
    case Key::Bank:
        return s.bank;
    case Key::Terms:
        return s.terms;
    case Key::DueDays:
        return s.dueDays ? QString::number(*s.dueDays) : QString();
    case Key::Currency:
        return s.currency;
    case Key::TaxRate:
        return s.taxRate;
    case Key::TaxKind:
        return s.taxKind ? taxKindName(*s.taxKind) : QString();
    case Key::TaxNote:
        return s.taxNote;
    case Key::Numbers:
        return s.numbers ? numbersName(*s.numbers) : QString();
    }
    return {};
}

// Splits at the first slash: in `Payment/IBAN` it is at 7, so the group is the first 7 characters
// and the name starts at 8. A key without a slash counts as unknown. The returned reference leads
// into keyNames and outlives the call.
const KeyName &knownKey(QStringView key, const QString &origin)
{
    const qsizetype slash = key.indexOf(QLatin1Char('/'));
    const KeyName *k = slash < 0 ? nullptr : keyNamed(key.first(slash), key.sliced(slash + 1));
    if (!k)
        throw Error(InvalidPropertyValue,
                    QStringLiteral("Unknown setting %1 in %2").arg(key.toString(), origin));
    return *k;
}

// QSettings gives a value with unquoted commas as a list.
QString valueText(const QVariant &value)
{
    // Joined with a comma and a blank whatever stood between the parts, so an unquoted `a,b`
    // arrives as `a, b`.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

} // namespace

// Compares with what taxKindName returns, so the spellings exist once. The list of kinds below is
// written out by hand: a new TaxKind must be added there too, or its name would not be recognised.
std::optional<TaxKind> taxKindNamed(QStringView name)
{
    for (TaxKind kind :
         {TaxKind::Standard, TaxKind::Zero, TaxKind::Exempt, TaxKind::ReverseCharge, TaxKind::NotSubject}) {
        if (name.compare(taxKindName(kind), Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}

// These words are file format: they are written to the INI file and to the customers file and read
// back by taxKindNamed. Changing one makes files that hold the old word fail to load.
QString taxKindName(TaxKind kind)
{
    switch (kind) {
    case TaxKind::Standard:
        return QStringLiteral("standard");
    case TaxKind::Zero:
        return QStringLiteral("zero");
    case TaxKind::Exempt:
        return QStringLiteral("exempt");
    case TaxKind::ReverseCharge:
        return QStringLiteral("reverse-charge");
    case TaxKind::NotSubject:
        return QStringLiteral("not-subject");
    }
    return {};
}

bool isUnset(const InvoiceSettings &settings)
{
    // The comparison is the defaulted one, so a field added to the struct is covered without a
    // change here.
    return settings == InvoiceSettings();
}

const QStringList &invoiceSettingKeys()
{
    // Built on the first call and kept, so the returned reference stays valid for later use.
    static const QStringList keys = [] {
        QStringList list;
        for (const KeyName &k : keyNames)
            list.append(QLatin1StringView(k.group) + QLatin1Char('/') + QLatin1StringView(k.name));
        return list;
    }();
    return keys;
}

void applySetting(InvoiceSettings &settings, QStringView key, const QString &value, const QString &origin)
{
    // knownKey throws before `apply` is entered, so an unknown key leaves the settings untouched.
    apply(settings, knownKey(key, origin), value, origin);
}

QString settingText(const InvoiceSettings &settings, QStringView key)
{
    // No file or option is involved in this lookup; an unknown key is reported as coming from the
    // program.
    return text(settings, knownKey(key, QStringLiteral("the program")).key);
}

void applySettingsFile(InvoiceSettings &settings, const QString &file)
{
    if (!QFileInfo::exists(file))
        return;
    // QSettings keeps what it read of a path for the whole process and reads
    // it again only when its size or time changed: an edit of the same size
    // within the same moment went unseen. A fresh copy of the bytes, under a
    // name of its own, is read as it is now.
    const QByteArray bytes = readSettingsFile(file, MaximumFileSize, QStringLiteral("1 MiB"));
    QTemporaryFile copy(QDir(QDir::tempPath()).filePath(QStringLiteral("vornel-settings-XXXXXX.ini")));
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        throw settingsFileError(platform::ErrorNumber::PathFileAccessError, file,
                                QStringLiteral("no temporary copy could be made"));

    // Opened by name, which is why the copy was flushed first: bytes still in its buffer would be
    // missing here. `copy` is declared before `ini` and so outlives it; its file is deleted when
    // `copy` goes out of scope.
    QSettings ini(copy.fileName(), QSettings::IniFormat);
    const QStringList fileGroups = ini.childGroups();
    if (ini.status() != QSettings::NoError)
        throw settingsFileError(InvalidPropertyValue, file, QStringLiteral("not an INI file"));

    // A known key above the first group would otherwise be ignored without a word.
    for (const QString &name : ini.childKeys()) {
        // Keys under [General] arrive here too, since QSettings lists them without a group. A name
        // that matches no setting is passed over.
        for (const KeyName &k : keyNames) {
            if (sameName(name, k.name))
                throw Error(InvalidPropertyValue,
                            QStringLiteral("The setting %1 in %2 stands outside a group; "
                                           "it belongs in [%3]")
                                .arg(name, file, QLatin1StringView(k.group)));
        }
    }
    // Changes go to this copy and reach `settings` in the last line. If the fifth key is bad, the
    // four before it are discarded with the copy.
    InvoiceSettings layered = settings;
    for (const QString &group : fileGroups) {
        // A group the table does not use is skipped with its contents; an unknown key inside a
        // known group is an error instead, so a misspelt name does not go unnoticed.
        if (std::none_of(std::begin(groups), std::end(groups),
                         [&](const char *known) { return sameName(group, known); }))
            continue;
        // Entered under the spelling found in the file, while keyNamed ignores letter case. Until
        // endGroup, childKeys and value refer to this group, so the two calls must stay paired.
        ini.beginGroup(group);
        for (const QString &name : ini.childKeys()) {
            const KeyName *k = keyNamed(group, name);
            if (!k)
                throw Error(InvalidPropertyValue,
                            QStringLiteral("Unknown setting [%1] %2 in %3").arg(group, name, file));
            apply(layered, *k, valueText(ini.value(name)), file);
        }
        ini.endGroup();
    }
    settings = layered;
}

InvoiceSettings loadInvoiceSettings(const QStringList &files)
{
    // Starts with nothing set and lets later files win key by key: with Currency EUR and TaxRate
    // 19 in the first file and TaxRate 7 in the second, the result is EUR and 7. An error in one
    // file ends the whole load.
    InvoiceSettings settings;
    for (const QString &file : files)
        applySettingsFile(settings, file);
    return settings;
}

void saveInvoiceSettings(const InvoiceSettings &settings, const QString &file)
{
    // Works on the target file itself, not on a copy as loading does; QSettings merges the changes
    // into what the file holds, which keeps the other groups.
    QSettings ini(file, QSettings::IniFormat);
    for (const KeyName &k : keyNames) {
        const QString key = QLatin1StringView(k.group) + QLatin1Char('/') + QLatin1StringView(k.name);
        // A text with a comma is put in quotes by QSettings, so it is read back as one value and
        // not as a list.
        const QString value = text(settings, k.key);
        // Removing the key differs from writing it empty: with the key absent, a value from an
        // earlier layer stands on the next load, while an empty one would clear it.
        if (value.isEmpty())
            ini.remove(key);
        else
            ini.setValue(key, value);
    }
    // Forces the write now, so that the status tells of its failure; otherwise it could happen as
    // late as the destructor, after the checks below.
    ini.sync();
    // QSettings reports one access error for several causes; whether the folder exists decides
    // between the two numbers.
    if (ini.status() == QSettings::AccessError)
        throw settingsFileError(platform::folderExists(file) ? platform::ErrorNumber::PermissionDenied
                                                             : platform::ErrorNumber::PathNotFound,
                                file);
    if (ini.status() != QSettings::NoError)
        throw settingsFileError(platform::ErrorNumber::PathFileAccessError, file);
}

} // namespace settings
