#include "app/frmmain.h"

#include "app/frmcustomerdetails.h"
#include "app/frminvoicesettings.h"
#include "app/widgetcontrols.h"
#include "platform/filesave.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSettings>

// The commands that edit the invoice settings and the customers' details.

namespace {

// The program's own settings file, which also holds the user's invoice settings.
QString userSettingsFile()
{
    return QSettings().fileName();
}

QString programSettingsFile(const QString &programFolder)
{
    return settings::settingsFiles(programFolder, QString(), QString()).constFirst();
}

} // namespace

void frmMain::loadInvoiceSettings()
{
    m_invoiceSettings = {};
    m_invoiceSettings =
        settings::loadSettingsLayers(settings::settingsFiles(m_programFolder, userSettingsFile(), QString()));
}

void frmMain::mnuInvoiceSettings_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            const QString userFile = userSettingsFile();
            // The dialog edits the user's own layer; invoice.ini beside the
            // program shows through where the user sets nothing.
            frmInvoiceSettings dialog(settings::loadInvoiceSettings({userFile}),
                                      settings::loadInvoiceSettings({programSettingsFile(m_programFolder)}),
                                      this);
            if (dialog.exec() != QDialog::Accepted)
                return;
            settings::saveInvoiceSettings(dialog.invoiceSettings(), userFile);
            loadInvoiceSettings();
            showInvoiceAmounts();
            // The invoice on show is reported again in the new currency and numbers.
            if (m_lastReport && m_lastReport->ended && !m_lastReport->failure &&
                m_lastReport->databasePath == m_databasePath &&
                m_lastReport->invoiceText == cboInvoices->currentText())
                cboInvoices_Click();
        },
        [this] { reportPositiveError(); });
}

void frmMain::mnuCustomerDetails_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            const QString name = txtSoldTo1->text().trimmed();
            if (name.isEmpty())
                throw platform::Error(platform::ErrorNumber::NoCurrentRecord,
                                      QStringLiteral("No customer is on show: pick an invoice, or type the "
                                                     "customer's name in the first line of Sold To."));
            const QString file = settings::customersFileBeside(userSettingsFile());
            // Read first, so that a file that cannot be read is never written over.
            const QList<settings::Customer> own = settings::loadCustomers(file);
            frmCustomerDetails dialog(customerOnShow().value_or(settings::Customer{name, {}, {}, {}, {}, {}}),
                                      this);
            if (dialog.exec() != QDialog::Accepted)
                return;
            QDir().mkpath(QFileInfo(file).absolutePath());
            platform::writeBinaryFile(
                file, settings::customersFileText(settings::layeredCustomers(own, {dialog.customer()})));
            loadInvoiceSettings();
            showInvoiceAmounts();
        },
        [this] { reportPositiveError(); });
}
