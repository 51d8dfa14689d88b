#pragma once

#include "settings/customers.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// File, Customer Details: the customers.csv row of the customer on show. The
// country is checked as it is typed; OK waits for a code that exists.
class frmCustomerDetails : public QDialog
{
    Q_OBJECT
public:
    explicit frmCustomerDetails(const settings::Customer &customer, QWidget *parent = nullptr);

    // The row as the fields read, under the customer's name.
    settings::Customer customer() const;

    QDialogButtonBox *buttons = nullptr;

private:
    void check();

    QString m_name;
    QLineEdit *txtCountry = nullptr;
    QLabel *hintCountry = nullptr;
    QLineEdit *txtVatId = nullptr;
    QLineEdit *txtEmail = nullptr;
    QLineEdit *txtBuyerReference = nullptr;
    QComboBox *cboTaxKind = nullptr;
};
