#pragma once

#include "settings/invoicesettings.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;

// File, Invoice Settings: the facts of the user's invoice settings, grouped
// as the file groups them. Each field is checked as it is typed; one that
// cannot be used shows why below it, and OK waits until none is left.
class frmInvoiceSettings : public QDialog
{
    Q_OBJECT
public:
    // `own` is what the user's settings set, to edit; `inherited` what applies
    // where they set nothing (invoice.ini beside the program), shown greyed in
    // an empty field.
    frmInvoiceSettings(const settings::InvoiceSettings &own, const settings::InvoiceSettings &inherited,
                       QWidget *parent = nullptr);

    // The settings as the fields read; whole whenever OK can be pressed.
    settings::InvoiceSettings invoiceSettings() const;

    QDialogButtonBox *buttons = nullptr;

private:
    struct Field
    {
        QString key; // "Payment/IBAN"
        QLineEdit *text = nullptr;
        QComboBox *choice = nullptr; // a fixed list instead of a text
        QLabel *hint = nullptr;      // why the value cannot be used
        QFormLayout *form = nullptr;
    };

    void addField(QFormLayout *form, const QString &key, const QString &caption, const char *name,
                  const QStringList &choices = {});
    QString valueOf(const Field &field) const;
    // Shows each field's problem and lets OK be pressed only without one.
    void check();

    QList<Field> m_fields;
    settings::InvoiceSettings m_own;
    settings::InvoiceSettings m_inherited;
};
