/*
 * Puts one customer's row into a form and reads it back as a new settings::Customer. The
 * constructor creates the fields from the row, then runs the country check once, so that an
 * unknown stored code is reported as soon as the dialog opens. After that each change to the
 * country text repeats the check, which alone decides whether OK is enabled. The row is built from
 * the widgets when customer() is called, so the dialog must still exist then.
 */
#include "app/frmcustomerdetails.h"

#include "settings/codes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// `name` needs a three-letter prefix, which is cut off for the label: "txtCountry" gives
// "lblCountry". The buddy makes the caption's & letter move the focus to the box. Both widgets
// start without a parent and get one from the form's layout.
QLineEdit *addField(QFormLayout *form, const QString &caption, const char *name, const QString &text)
{
    auto *box = new QLineEdit(text);
    box->setObjectName(QLatin1String(name));
    auto *label = new QLabel(caption);
    label->setObjectName(QStringLiteral("lbl") + QLatin1String(name).mid(3));
    label->setBuddy(box);
    form->addRow(label, box);
    return box;
}

} // namespace

frmCustomerDetails::frmCustomerDetails(const settings::Customer &customer, QWidget *parent)
    : QDialog(parent), m_name(customer.name)
{
    setObjectName(QStringLiteral("frmCustomerDetails"));
    setWindowTitle(QStringLiteral("Customer Details: %1").arg(customer.name));
    auto *form = new QFormLayout(this);
    txtCountry = addField(form, QStringLiteral("Countr&y:"), "txtCountry", customer.country);
    hintCountry = new QLabel;
    hintCountry->setObjectName(QStringLiteral("hintCountry"));
    hintCountry->setWordWrap(true);
    form->addRow(hintCountry);
    txtVatId = addField(form, QStringLiteral("&VAT ID:"), "txtVatId", customer.vatId);
    txtEmail = addField(form, QStringLiteral("&Email:"), "txtEmail", customer.email);
    txtBuyerReference =
        addField(form, QStringLiteral("&Buyer reference:"), "txtBuyerReference", customer.buyerReference);

    cboTaxKind = new QComboBox;
    cboTaxKind->setObjectName(QStringLiteral("cboTaxKind"));
    // Without a kind of its own the customer is taxed as the invoice settings say.
    cboTaxKind->addItem(QStringLiteral("(as the invoice settings)"));
    for (settings::TaxKind kind :
         {settings::TaxKind::Standard, settings::TaxKind::Zero, settings::TaxKind::Exempt,
          settings::TaxKind::ReverseCharge, settings::TaxKind::NotSubject})
        cboTaxKind->addItem(settings::taxKindName(kind), QVariant::fromValue(int(kind)));
    // Found by its stored number, not by position, because the first entry carries none. Without a
    // kind the box stays on that first entry.
    if (customer.taxKind)
        cboTaxKind->setCurrentIndex(cboTaxKind->findData(int(*customer.taxKind)));
    auto *lblTaxKind = new QLabel(QStringLiteral("&Tax kind:"));
    lblTaxKind->setObjectName(QStringLiteral("lblTaxKind"));
    lblTaxKind->setBuddy(cboTaxKind);
    form->addRow(lblTaxKind, cboTaxKind);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(txtCountry, &QLineEdit::textChanged, this, &frmCustomerDetails::check);
    // Has to come after the hint and the buttons exist, as check() uses both.
    check();
}

// An empty country is accepted. Otherwise the trimmed, upper-case text is tested, so " de " passes
// as DE, while the message quotes the text in the case it was typed.
void frmCustomerDetails::check()
{
    const QString country = txtCountry->text().trimmed().toUpper();
    const bool known = country.isEmpty() || settings::isCountryCode(country);
    const QString problem =
        known ? QString()
              : QStringLiteral("\"%1\" is not an ISO 3166-1 two-letter country code (DE, FR, US, ...).")
                    .arg(txtCountry->text().trimmed());
    hintCountry->setText(problem);
    // The cast relies on the constructor having installed a QFormLayout. Hiding the row, not just
    // emptying the label, leaves no gap under the field.
    static_cast<QFormLayout *>(layout())->setRowVisible(hintCountry, !known);
    txtCountry->setAccessibleDescription(problem);
    buttons->button(QDialogButtonBox::Ok)->setEnabled(known);
}

settings::Customer frmCustomerDetails::customer() const
{
    settings::Customer row;
    row.name = m_name;
    // Normalised exactly as in check(), so the code returned is the one that was tested.
    row.country = txtCountry->text().trimmed().toUpper();
    row.vatId = txtVatId->text().trimmed();
    row.email = txtEmail->text().trimmed();
    row.buyerReference = txtBuyerReference->text().trimmed();
    // Entry 0 leaves taxKind unset, which keeps "as the invoice settings" distinct from any chosen
    // kind.
    if (cboTaxKind->currentIndex() > 0)
        row.taxKind = settings::TaxKind(cboTaxKind->currentData().toInt());
    return row;
}
