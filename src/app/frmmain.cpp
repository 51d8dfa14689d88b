#include "app/frmmain.h"

#include "addresses/addresses.h"
#include "app/frmpreview.h"
#include "app/invoiceworker.h"
#include "app/widgetcontrols.h"
#include "invoice/htmlinvoice.h"
#include "invoice/invoicefacts.h"
#include "platform/ui/qtprintdialogbackend.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QThread>
#include <QTreeWidget>

namespace {

// The worker's answer ends the command: its failure goes to the command's guard.
void raiseFailure(const std::exception_ptr &failure)
{
    if (failure)
        std::rethrow_exception(failure);
}

platform::Error errorOf(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (...) {
        return platform::errorFromCurrentException();
    }
}

// What a user does to the window, as opposed to what it does by itself (paint, resize).
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

} // namespace

frmMain::frmMain(platform::FileDialogBackend &fileDialogs, platform::MessageBoxPresenter &messageBox,
                 jobdb::Engine &engine, QString programFolder, QWidget *parent)
    : QMainWindow(parent), m_fileDialogs(fileDialogs), m_messageBox(messageBox),
      m_programFolder(std::move(programFolder)), cdOpenDatabase(fileDialogs), cdSaveInvoice(fileDialogs),
      cdExportPdf(fileDialogs), cdExportEInvoice(fileDialogs),
      m_ownPrintDialog(new platform::QtPrintDialogBackend(this)), m_printDialog(m_ownPrintDialog.get())
{
    m_worker = new InvoiceWorker(engine);
    m_worker->moveToThread(m_workerThread.get());
    m_workerThread->start();

    cdOpenDatabase.CancelError = true;
    cdSaveInvoice.CancelError = true;
    cdExportPdf.CancelError = true;
    cdExportEInvoice.CancelError = true;

    createWindow();

    // Each answer of the worker ends the command that asked for it.
    connect(m_worker, &InvoiceWorker::invoicesListed, this,
            [this](const QStringList &entries, const std::exception_ptr &failure) {
                workerAnswered(
                    [&] {
                        raiseFailure(failure);
                        replaceInvoiceList(*cboInvoices, entries);
                        // Only a database that could be read joins File, Open Recent.
                        addToRecentDatabases();
                    },
                    [this] { reportPositiveError(); });
            });
    connect(m_worker, &InvoiceWorker::reportReady, this,
            [this](const report::InvoiceReport &shown, const std::exception_ptr &failure) {
                if (m_lastReport) {
                    m_lastReport->ended = true;
                    m_lastReport->lines = shown.lines;
                    if (failure)
                        m_lastReport->failure = errorOf(failure);
                }
                workerAnswered(
                    [&] {
                        // What the report did before it failed shows too, as it would have in place.
                        showReport(shown);
                        raiseFailure(failure);
                    },
                    [this] { reportPositiveError(); });
            });
    // Export and print end in their file or on paper: only a failure is left to show.
    const auto fileCommandEnded = [this](const std::exception_ptr &failure) {
        workerAnswered([&] { raiseFailure(failure); }, [this] { reportUnlessCancelled(); });
    };
    connect(m_worker, &InvoiceWorker::pdfExported, this, fileCommandEnded);
    connect(m_worker, &InvoiceWorker::printed, this, fileCommandEnded);
    connect(m_worker, &InvoiceWorker::previewRendered, this,
            [this](const std::shared_ptr<const invoice::FilledInvoice> &filled, const QByteArray &pdf,
                   const QImage &firstPage, int pageCount, const std::exception_ptr &failure) {
                workerAnswered(
                    [&] {
                        raiseFailure(failure);
                        showPreview(filled, pdf, firstPage, pageCount);
                    },
                    [this] { reportUnlessCancelled(); });
            });

    connect(cboInvoices, &InvoiceComboBox::Click, this, &frmMain::cboInvoices_Click);
    connect(cmdSaveInvoice, &QPushButton::clicked, this, &frmMain::cmdSaveInvoice_Click);
    // Another name may be another customer, taxed another way.
    connect(txtSoldTo1, &QLineEdit::textEdited, this, [this] {
        platform::runGuarded(
            m_err, [this] { showInvoiceAmounts(); }, [this] { reportPositiveError(); });
    });
}

frmMain::~frmMain()
{
    // The worker and its renderer's process belong to the worker's thread and
    // end there, after whatever command is still running.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { delete worker; }, Qt::BlockingQueuedConnection);
    m_workerThread->quit();
    m_workerThread->wait();
    // Gone before its command could end: the cursor it set goes with it.
    if (m_busy)
        QApplication::restoreOverrideCursor();
}

platform::Address frmMain::shownAddress(QLineEdit *const (&boxes)[5]) const
{
    return {boxes[0]->text(), boxes[1]->text(), boxes[2]->text(), boxes[3]->text(), boxes[4]->text()};
}

std::optional<settings::Customer> frmMain::customerOnShow() const
{
    return settings::findCustomer(m_invoiceSettings.customers, txtSoldTo1->text());
}

invoice::InvoiceData frmMain::shownInvoice() const
{
    invoice::InvoiceData shown{cboInvoices->currentText(),
                               shownAddress(soldToBoxes),
                               shownAddress(soldByBoxes),
                               reportRows(*lvReport),
                               lblTotal->text(),
                               lblTotalHours->text(),
                               QDate::currentDate(),
                               m_lastReport ? m_lastReport->lines : QList<money::InvoiceLine>(),
                               {}};
    shown.facts = invoice::invoiceFacts(shown, m_invoiceSettings.settings, customerOnShow());
    return shown;
}

void frmMain::showAddress(QLineEdit *const (&boxes)[5], const platform::Address &address)
{
    const QString *const lines[] = {&address.line1, &address.line2, &address.line3Left, &address.line3Right,
                                    &address.phone};
    for (int i = 0; i < 5; ++i)
        showText(*boxes[i], *lines[i]);
}

void frmMain::showReport(const report::InvoiceReport &shown)
{
    lvReport->clear();
    for (const platform::ReportRow &row : shown.rows)
        addReportRow(*lvReport, row);
    if (shown.customer)
        showAddress(soldToBoxes, *shown.customer);
    if (shown.totalLabel) {
        lblTotal->setText(*shown.totalLabel);
        m_shownLines = shown.lines;
    }
    if (shown.totalHoursLabel)
        lblTotalHours->setText(*shown.totalHoursLabel);
    // The note belongs to the Sold To block on show, and goes with it.
    if (shown.customer) {
        if (shown.missingJobFile)
            statusBar()->showMessage(
                QStringLiteral("Invoice %1: %2")
                    .arg(cboInvoices->currentText(), report::missingJobFileText(*shown.missingJobFile)));
        else
            statusBar()->clearMessage();
    }
    showInvoiceAmounts();
}

void frmMain::reportPositiveError()
{
    if (m_err.number() > 0)
        platform::createError(m_err, m_messageBox);
}

void frmMain::Load(const QString &databasePath)
{
    if (databasePath.isEmpty())
        mnuOpen_Click();
    else
        platform::runGuarded(
            m_err, [this, &databasePath] { openDatabase(databasePath); }, [this] { reportPositiveError(); });
    // After the invoice list is in, so that their error boxes come in this order.
    whenIdle([this] {
        platform::runGuarded(
            m_err,
            [this] {
                platform::Address seller;
                // What was read before a failure shows too.
                const auto show = qScopeGuard([&] { showAddress(soldByBoxes, seller); });
                addresses::loadSellerAddress(seller, m_programFolder);
            },
            [this] { reportPositiveError(); });
        platform::runGuarded(
            m_err, [this] { loadInvoiceSettings(); }, [this] { reportPositiveError(); });
        cboInvoices->setFocus();
    });
}

void frmMain::runOnWorker(std::function<void(InvoiceWorker &)> call)
{
    if (m_busy) {
        whenIdle([this, call = std::move(call)] { runOnWorker(call); });
        return;
    }
    m_busy = true;
    // Shown while the command runs; gone before any error box.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    qApp->installEventFilter(this);
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, call = std::move(call)] { call(*worker); }, Qt::QueuedConnection);
}

void frmMain::workerAnswered(const std::function<void()> &finish, const std::function<void()> &check)
{
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    m_busy = false;
    platform::runGuarded(m_err, finish, check);
    while (!m_busy && !m_whenIdle.empty()) {
        const std::function<void()> next = std::move(m_whenIdle.front());
        m_whenIdle.pop_front();
        next();
    }
}

void frmMain::whenIdle(std::function<void()> next)
{
    if (m_busy)
        m_whenIdle.push_back(std::move(next));
    else
        next();
}

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (m_busy && isUserInput(event->type())) {
        // Taken, so that no shortcut fires either.
        event->accept();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The reader is bounded in time; the window closes once the command is over.
    if (m_busy) {
        event->ignore();
        whenIdle([this] { close(); });
        return;
    }
    QMainWindow::closeEvent(event);
}

void frmMain::reportUnlessCancelled()
{
    if (m_err.number() != platform::ErrorNumber::CancelSelected)
        platform::createError(m_err, m_messageBox);
}
