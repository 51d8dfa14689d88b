#pragma once

#include "platform/numbertext.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The facts an invoice needs beyond the seller file and the template: tax,
// payment and currency. Every one is optional; settings with none set make
// the invoice exactly what it is without them.
namespace settings {

// How the invoice's amounts are taxed.
enum class TaxKind { Standard, Zero, Exempt, ReverseCharge, NotSubject };

// "standard", "zero", "exempt", "reverse-charge", "not-subject" (any letter
// case); nothing for another text.
std::optional<TaxKind> taxKindNamed(QStringView name);
QString taxKindName(TaxKind kind);

// An unset fact is an empty text or nothing.
struct InvoiceSettings
{
    // [Seller]
    QString sellerVatId, sellerTaxNumber, sellerEmail;
    QString sellerCountry; // ISO 3166-1 alpha-2, in capitals
    QString sellerContact;
    // [Payment]
    QString accountHolder;
    QString iban; // without blanks, in capitals, check digits valid
    QString bic;  // in capitals
    QString bank, terms;
    std::optional<int> dueDays; // 0 to 3650
    // [Invoice]
    QString currency; // ISO 4217, in capitals
    QString taxRate;  // percent as a decimal text with a point, 0 to 100: "19", "7.5"
    std::optional<TaxKind> taxKind;
    QString taxNote;
    std::optional<platform::NumberConvention> numbers;

    friend bool operator==(const InvoiceSettings &, const InvoiceSettings &) = default;
};

// Whether no fact is set: the program then behaves as without settings.
bool isUnset(const InvoiceSettings &settings);

// The keys as a user writes them, "Group/Key": "Seller/VatId", "Payment/IBAN",
// "Invoice/TaxRate", ... in the order of InvoiceSettings.
const QStringList &invoiceSettingKeys();

// Sets the fact named by `key` ("Payment/IBAN", any letter case) from `value`
// as a user wrote it. A value empty after trimming unsets the fact. A value
// that cannot be used, or an unknown key, is error 380 naming the setting,
// the value and `origin` (the file, or the option the value came from); the
// settings are then unchanged.
void applySetting(InvoiceSettings &settings, QStringView key, const QString &value, const QString &origin);

// The fact named by `key` as applySetting reads it back; empty when unset.
QString settingText(const InvoiceSettings &settings, QStringView key);

// Applies the [Seller], [Payment] and [Invoice] keys of one INI file over
// `settings`, key by key: a key present in the file replaces the fact, even
// with an empty value; a key absent leaves it. Other groups are left alone (the
// program's own settings file holds more). A missing file is no layer. A value
// holding commas is written back as QSettings splits it, the parts joined by
// ", " (quote it to keep it exactly). Errors: 380 for a bad value, an unknown
// key in those groups, a file over 1 MiB or not in INI format; 75 for a path
// that is no regular file; 70 for a file that cannot be read. Each names the
// file; on error `settings` is unchanged.
void applySettingsFile(InvoiceSettings &settings, const QString &file);

// The layers in order, each overriding the ones before key by key: e.g. the
// program folder's invoice.ini, then the user's settings file.
InvoiceSettings loadInvoiceSettings(const QStringList &files);

// Writes every fact of `settings` into the [Seller], [Payment] and [Invoice]
// groups of the INI file `file`, removing the keys of unset facts, and leaves
// its other groups as they were. Error 70, 75 or 76 (no such folder) naming
// the file when it cannot be written.
void saveInvoiceSettings(const InvoiceSettings &settings, const QString &file);

} // namespace settings
