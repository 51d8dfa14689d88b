/*
 * Edits one layer of invoice settings while showing the values it inherits from the layer beneath.
 * Each addField call ties a settings key to a control and a hint label and records them in
 * m_fields; check() and invoiceSettings() both walk that list, so a further setting needs just one
 * more call. Every value is judged by settings::applySetting, whose errors appear as hints and
 * keep OK disabled. The result is built by the same calls, but without catching errors, so it is
 * meant to be fetched after OK.
 */
#include "app/frminvoicesettings.h"

#include "platform/error.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Where a value typed here comes from, as the checks name it.
const QString Origin = QStringLiteral("this dialog");

// Hands the new group's form back through `form`. The constructor passes the same variable each
// time, so the addField calls that follow land in the group added last.
QGroupBox *addGroup(QVBoxLayout *layout, const QString &title, const char *name, QFormLayout *&form)
{
    auto *group = new QGroupBox(title);
    group->setObjectName(QLatin1String(name));
    form = new QFormLayout(group);
    layout->addWidget(group);
    return group;
}

} // namespace

frmInvoiceSettings::frmInvoiceSettings(const settings::InvoiceSettings &own,
                                       const settings::InvoiceSettings &inherited, QWidget *parent)
    : QDialog(parent), m_own(own), m_inherited(inherited)
{
    setObjectName(QStringLiteral("frmInvoiceSettings"));
    setWindowTitle(QStringLiteral("Invoice Settings"));
    auto *layout = new QVBoxLayout(this);
    // These words are at once the entries shown and the values handed to applySetting, so changing
    // one for display would change the setting too.
    const QStringList taxKinds = {QStringLiteral("standard"), QStringLiteral("zero"),
                                  QStringLiteral("exempt"), QStringLiteral("reverse-charge"),
                                  QStringLiteral("not-subject")};
    const QStringList numbers = {QStringLiteral("locale"), QStringLiteral("point"), QStringLiteral("comma")};

    // Each caption's letter is unique across the dialog, OK and Cancel included.
    QFormLayout *form = nullptr;
    addGroup(layout, QStringLiteral("Seller"), "grpSeller", form);
    addField(form, QStringLiteral("Seller/VatId"), QStringLiteral("&VAT ID:"), "txtSellerVatId");
    addField(form, QStringLiteral("Seller/TaxNumber"), QStringLiteral("Tax n&umber:"), "txtSellerTaxNumber");
    addField(form, QStringLiteral("Seller/Email"), QStringLiteral("&Email:"), "txtSellerEmail");
    addField(form, QStringLiteral("Seller/Country"), QStringLiteral("Countr&y:"), "txtSellerCountry");
    addField(form, QStringLiteral("Seller/Contact"), QStringLiteral("Con&tact:"), "txtSellerContact");
    addGroup(layout, QStringLiteral("Payment"), "grpPayment", form);
    addField(form, QStringLiteral("Payment/AccountHolder"), QStringLiteral("Account &holder:"),
             "txtAccountHolder");
    addField(form, QStringLiteral("Payment/IBAN"), QStringLiteral("&IBAN:"), "txtIban");
    addField(form, QStringLiteral("Payment/BIC"), QStringLiteral("&BIC:"), "txtBic");
    addField(form, QStringLiteral("Payment/Bank"), QStringLiteral("Ban&k:"), "txtBank");
    addField(form, QStringLiteral("Payment/Terms"), QStringLiteral("Payment te&rms:"), "txtTerms");
    addField(form, QStringLiteral("Payment/DueDays"), QStringLiteral("&Due after (days):"), "txtDueDays");
    addGroup(layout, QStringLiteral("Invoice"), "grpInvoice", form);
    addField(form, QStringLiteral("Invoice/Currency"), QStringLiteral("Curre&ncy:"), "txtCurrency");
    addField(form, QStringLiteral("Invoice/TaxRate"), QStringLiteral("Tax r&ate (%):"), "txtTaxRate");
    addField(form, QStringLiteral("Invoice/TaxKind"), QStringLiteral("Ta&x kind:"), "cboTaxKind", taxKinds);
    addField(form, QStringLiteral("Invoice/TaxNote"), QStringLiteral("Tax n&ote:"), "txtTaxNote");
    addField(form, QStringLiteral("Invoice/Numbers"), QStringLiteral("Database nu&mbers:"), "cboNumbers",
             numbers);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Runs last because it switches the OK button, which does not exist while the fields are being
    // added. It also shows problems in the values the dialog was opened with.
    check();
}

void frmInvoiceSettings::addField(QFormLayout *form, const QString &key, const QString &caption,
                                  const char *name, const QStringList &choices)
{
    Field field{key, nullptr, nullptr, new QLabel, form};
    const QString ownValue = settings::settingText(m_own, key);
    const QString inheritedValue = settings::settingText(m_inherited, key);
    QWidget *control = nullptr;
    if (choices.isEmpty()) {
        field.text = new QLineEdit(ownValue);
        // The inherited value shows in grey only while the box is empty. It is not part of the
        // box's text, so it is never returned as a value of this layer.
        field.text->setPlaceholderText(inheritedValue);
        // Connected after the initial text is in place, so building the fields does not call
        // check() before the buttons exist.
        connect(field.text, &QLineEdit::textChanged, this, &frmInvoiceSettings::check);
        control = field.text;
    } else {
        field.choice = new QComboBox;
        // The first entry sets nothing here: what applies beneath shows in it.
        field.choice->addItem(inheritedValue.isEmpty() ? QStringLiteral("(not set)")
                                                       : QStringLiteral("(not set: %1)").arg(inheritedValue),
                              QString());
        for (const QString &choice : choices)
            field.choice->addItem(choice, choice);
        // findData gives -1 for a value that is not among the choices, and max turns that into
        // entry 0, "(not set)". With "zero" stored, the tax kind box selects entry 2, after "(not
        // set)" and "standard".
        field.choice->setCurrentIndex(std::max(0, field.choice->findData(ownValue)));
        control = field.choice;
    }
    control->setObjectName(QLatin1String(name));
    auto *label = new QLabel(caption);
    label->setObjectName(QStringLiteral("lbl") + QLatin1String(name).mid(3));
    label->setBuddy(control);
    form->addRow(label, control);
    // The hint follows the label's naming: "txtIban" gives "lblIban" and "hintIban". Its row stays
    // hidden until check() has a problem to put in it.
    field.hint->setObjectName(QStringLiteral("hint") + QLatin1String(name).mid(3));
    field.hint->setWordWrap(true);
    form->addRow(field.hint);
    form->setRowVisible(field.hint, false);
    // The list keeps the order of the calls, and with it the order in which the settings are
    // applied.
    m_fields.append(field);
}

// For a combo box the entry's data counts, not its caption: "(not set: standard)" yields an empty
// text, not the words on show.
QString frmInvoiceSettings::valueOf(const Field &field) const
{
    return field.text ? field.text->text() : field.choice->currentData().toString();
}

void frmInvoiceSettings::check()
{
    bool whole = true;
    // A scratch object: applySetting is called for its errors, and the settings it fills are
    // dropped at the end.
    settings::InvoiceSettings checked;
    for (const Field &field : std::as_const(m_fields)) {
        QString problem;
        // The try stands inside the loop so that one bad value does not hide the next: every field
        // gets its own hint in the same pass.
        try {
            settings::applySetting(checked, field.key, valueOf(field), Origin);
        } catch (const platform::Error &error) {
            problem = error.description();
            whole = false;
        }
        // Also runs for a field that passed, where the empty text clears the hint of an earlier
        // attempt and hides its row.
        field.hint->setText(problem);
        field.form->setRowVisible(field.hint, !problem.isEmpty());
        // A screen reader says it with the field.
        (field.text ? static_cast<QWidget *>(field.text) : field.choice)->setAccessibleDescription(problem);
    }
    buttons->button(QDialogButtonBox::Ok)->setEnabled(whole);
}

settings::InvoiceSettings frmInvoiceSettings::invoiceSettings() const
{
    // Starts from fresh settings and not from m_own, so that a value the user has cleared does not
    // come back. A value that applySetting refuses throws out of here to the caller.
    settings::InvoiceSettings result;
    for (const Field &field : m_fields)
        settings::applySetting(result, field.key, valueOf(field), Origin);
    return result;
}
