#include "frmmain.h"

#include "addresses.h"
#include "frmpreview.h"
#include "htmlinvoice.h"
#include "invoiceprinting.h"
#include "invoiceworker.h"
#include "pdfinvoice.h"
#include "pdfrenderer.h"
#include "qtprintdialogbackend.h"
#include "replaceall.h"
#include "textfile.h"
#include "widgetcontrols.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QShortcut>
#include <QThread>
#include <QTreeWidget>
#include <QUrl>
#include <limits>

namespace {

// The largest size at which every caption, column header, address line of the
// usual length and a four-digit grand total fit their boxes; a face with the
// widths the layout was drawn for. The install script brings Liberation Sans;
// another family would change what fits.
const char WindowFontFamily[] = "Liberation Sans";
constexpr double WindowFontPointSize = 7.5;

// The client area below the menu bar, in twips.
constexpr int ClientWidth = 6435;
constexpr int ClientHeight = 6285;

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

QLineEdit *addTextBox(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setFont(parent->font()); // a frame's style sheet would keep the window's font from it
    box->setGeometry(geometry);
    box->setMaxLength(std::numeric_limits<int>::max()); // no limit of its own
    return box;
}

// A label that sizes itself to its caption from its top-left corner.
QLabel *addCaption(QWidget *parent, const char *name, const QString &caption, const QRect &geometry,
                   QWidget *buddy = nullptr)
{
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy); // before sizing: only then is a mnemonic's "&" no character
    label->setFont(
        parent->font()); // before sizing: a frame's style sheet would keep the window's font from it
    label->setGeometry(geometry);
    label->adjustSize();
    return label;
}

// The job files folder chosen for each database, in the program's settings.
QString jobFilesFolderKey(const QString &databasePath)
{
    // A path holds "/", which QSettings would take for groups.
    return QStringLiteral("JobFilesFolders/") +
           QString::fromLatin1(QUrl::toPercentEncoding(QFileInfo(databasePath).absoluteFilePath()));
}

QString rememberedJobFilesFolder(const QString &databasePath)
{
    if (databasePath.isEmpty())
        return {};
    return QSettings().value(jobFilesFolderKey(databasePath)).toString();
}

void rememberJobFilesFolder(const QString &databasePath, const QString &folder)
{
    if (databasePath.isEmpty())
        return;
    QSettings settings;
    settings.setValue(jobFilesFolderKey(databasePath), folder);
    settings.sync();
}

QLabel *addTotalLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

QRect frmMain::twips(int left, int top, int width, int height)
{
    const auto pixels = [](int value) { return qRound(double(value) / TwipsPerPixel); };
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

frmMain::frmMain(platform::FileDialogBackend &fileDialogs, platform::MessageBoxPresenter &messageBox,
                 jobdb::Engine &engine, QString programFolder, QWidget *parent)
    : QMainWindow(parent), m_fileDialogs(fileDialogs), m_messageBox(messageBox),
      m_programFolder(std::move(programFolder)), cdOpenDatabase(fileDialogs), cdSaveInvoice(fileDialogs),
      cdExportPdf(fileDialogs), m_ownPrintDialog(new platform::QtPrintDialogBackend(this)),
      m_printDialog(m_ownPrintDialog.get())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Vornel 4 Invoicing Program"));
    // Fixed border with a close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont windowFont{QString::fromLatin1(WindowFontFamily)};
    windowFont.setPointSizeF(WindowFontPointSize);
    setFont(windowFont);

    m_worker = new InvoiceWorker(engine);
    m_worker->moveToThread(m_workerThread.get());
    m_workerThread->start();

    cdOpenDatabase.CancelError = true;
    cdSaveInvoice.CancelError = true;
    cdExportPdf.CancelError = true;

    createMenu();
    createControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Each answer of the worker ends the command that asked for it.
    connect(m_worker, &InvoiceWorker::invoicesListed, this,
            [this](const QStringList &entries, const std::exception_ptr &failure) {
                workerAnswered(
                    [&] {
                        if (failure)
                            std::rethrow_exception(failure);
                        replaceInvoiceList(*cboInvoices, entries);
                    },
                    [this] { reportPositiveError(); });
            });
    connect(m_worker, &InvoiceWorker::reportReady, this,
            [this](const report::InvoiceReport &shown, const std::exception_ptr &failure) {
                workerAnswered(
                    [&] {
                        // What the report did before it failed shows too, as it would have in place.
                        showReport(shown);
                        if (failure)
                            std::rethrow_exception(failure);
                    },
                    [this] { reportPositiveError(); });
            });
    connect(m_worker, &InvoiceWorker::pdfExported, this, [this](const std::exception_ptr &failure) {
        workerAnswered(
            [&] {
                if (failure)
                    std::rethrow_exception(failure);
            },
            [this] { reportUnlessCancelled(); });
    });
    connect(m_worker, &InvoiceWorker::printed, this, [this](const std::exception_ptr &failure) {
        workerAnswered(
            [&] {
                if (failure)
                    std::rethrow_exception(failure);
            },
            [this] { reportUnlessCancelled(); });
    });
    connect(m_worker, &InvoiceWorker::previewRendered, this,
            [this](const std::shared_ptr<const invoice::FilledInvoice> &filled, const QByteArray &pdf,
                   const QList<QImage> &pages, const std::exception_ptr &failure) {
                workerAnswered(
                    [&] {
                        if (failure)
                            std::rethrow_exception(failure);
                        showPreview(filled, pages, pdf);
                    },
                    [this] { reportUnlessCancelled(); });
            });

    connect(cboInvoices, &InvoiceComboBox::Click, this, &frmMain::cboInvoices_Click);
    connect(cmdSaveInvoice, &QPushButton::clicked, this, &frmMain::cmdSaveInvoice_Click);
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

void frmMain::createMenu()
{
    // Alt+F opens it; the caption shows "File".
    QMenu *mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuOpen = mnuFile->addAction(QStringLiteral("Open Database"));
    mnuOpen->setObjectName(QStringLiteral("mnuOpen"));
    mnuOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuJobFiles = mnuFile->addAction(QStringLiteral("Job Files Folder..."));
    mnuJobFiles->setObjectName(QStringLiteral("mnuJobFiles"));
    mnuSave = mnuFile->addAction(QStringLiteral("Save Invoice"));
    mnuSave->setObjectName(QStringLiteral("mnuSave"));
    mnuSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuPreview = mnuFile->addAction(QStringLiteral("Preview Invoice..."));
    mnuPreview->setObjectName(QStringLiteral("mnuPreview"));
    mnuPreview->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    mnuExportPdf = mnuFile->addAction(QStringLiteral("Export PDF..."));
    mnuExportPdf->setObjectName(QStringLiteral("mnuExportPdf"));
    mnuExportPdf->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    mnuPrint = mnuFile->addAction(QStringLiteral("Print Invoice..."));
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction *mnuBlank = mnuFile->addSeparator();
    mnuBlank->setObjectName(QStringLiteral("mnuBlank"));
    mnuExit = mnuFile->addAction(QStringLiteral("Exit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    // F10 opens the menu bar, as in other desktop programs.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this,
            [this, mnuFile] { menuBar()->setActiveAction(mnuFile->menuAction()); });
    connect(mnuOpen, &QAction::triggered, this, &frmMain::mnuOpen_Click);
    connect(mnuJobFiles, &QAction::triggered, this, &frmMain::mnuJobFiles_Click);
    // The menu item saves the way the button does.
    connect(mnuSave, &QAction::triggered, this, &frmMain::cmdSaveInvoice_Click);
    connect(mnuPreview, &QAction::triggered, this, &frmMain::mnuPreview_Click);
    connect(mnuExportPdf, &QAction::triggered, this, &frmMain::mnuExportPdf_Click);
    connect(mnuPrint, &QAction::triggered, this, &frmMain::mnuPrint_Click);
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);
}

void frmMain::createControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twips(0, 0, ClientWidth, ClientHeight).size());
    setCentralWidget(client);

    cboInvoices = new InvoiceComboBox(client);
    cboInvoices->setObjectName(QStringLiteral("cboInvoices"));
    cboInvoices->setGeometry(twips(1440, 240, 1695, 315));
    // A screen reader sees the box's text field as a focusable control of its own.
    cboInvoices->lineEdit()->setAccessibleName(QStringLiteral("Invoice number"));

    // Alt+I moves to the invoice box; as its buddy the label also names the box
    // to a screen reader, which on Linux takes a combo box's name from its label.
    Label1 = addCaption(client, "Label1", QStringLiteral("Select &Invoice:"), twips(240, 300, 1065, 195),
                        cboInvoices);

    createFrames(client);
    createReportList(client);

    lblTotal = addTotalLabel(client, "lblTotal", twips(4560, 5880, 1575, 255));
    Label2 = addCaption(Frame2[0], "Label2", QStringLiteral("Phone:"), twips(120, 1370, 510, 195));
    txtSoldTo1 = addTextBox(Frame2[0], "txtSoldTo1", twips(120, 240, 2655, 285));
    txtSoldToPhone = addTextBox(Frame2[0], "txtSoldToPhone", twips(720, 1320, 2055, 285));
    txtSoldTo2 = addTextBox(Frame2[0], "txtSoldTo2", twips(120, 600, 2655, 285));
    txtSoldTo3 = addTextBox(Frame2[0], "txtSoldTo3", twips(120, 960, 1335, 285));
    lblTotalHours = addTotalLabel(client, "lblTotalHours", twips(2760, 5880, 1575, 255));
    txtSoldTo4 = addTextBox(Frame2[0], "txtSoldTo4", twips(1560, 960, 1215, 285));
    txtSoldBy4 = addTextBox(Frame2[1], "txtSoldBy4", twips(1560, 960, 1215, 285));
    txtSoldBy3 = addTextBox(Frame2[1], "txtSoldBy3", twips(120, 960, 1335, 285));
    txtSoldBy2 = addTextBox(Frame2[1], "txtSoldBy2", twips(120, 600, 2655, 285));
    txtSoldByPhone = addTextBox(Frame2[1], "txtSoldByPhone", twips(720, 1320, 2055, 285));
    txtSoldBy1 = addTextBox(Frame2[1], "txtSoldBy1", twips(120, 240, 2655, 285));
    Label3 = addCaption(Frame2[1], "Label3", QStringLiteral("Phone:"), twips(120, 1365, 510, 195));
    std::copy_n(std::data({txtSoldTo1, txtSoldTo2, txtSoldTo3, txtSoldTo4, txtSoldToPhone}), 5, soldToBoxes);
    std::copy_n(std::data({txtSoldBy1, txtSoldBy2, txtSoldBy3, txtSoldBy4, txtSoldByPhone}), 5, soldByBoxes);
    // A screen reader would name every box by its frame's title alone, and an
    // empty box gives it nothing else to tell them apart.
    const char *const lineNames[] = {"name", "street", "town", "state and postcode", "phone"};
    for (int i = 0; i < 5; ++i) {
        soldToBoxes[i]->setAccessibleName(Frame2[0]->title() + u' ' + QLatin1String(lineNames[i]));
        soldByBoxes[i]->setAccessibleName(Frame2[1]->title() + u' ' + QLatin1String(lineNames[i]));
    }
    Label2->setBuddy(txtSoldToPhone);
    Label3->setBuddy(txtSoldByPhone);

    cmdSaveInvoice = new QPushButton(QStringLiteral("Save Invoice"), client);
    cmdSaveInvoice->setObjectName(QStringLiteral("cmdSaveInvoice"));
    cmdSaveInvoice->setGeometry(twips(4920, 200, 1215, 375));
    cmdSaveInvoice->setAutoDefault(false);

    // Tab index order; labels and frames take no focus.
    QWidget *const tabOrder[] = {cboInvoices,    lvReport,   txtSoldTo1,    txtSoldToPhone, txtSoldTo2,
                                 txtSoldTo3,     txtSoldTo4, txtSoldBy4,    txtSoldBy3,     txtSoldBy2,
                                 txtSoldByPhone, txtSoldBy1, cmdSaveInvoice};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

// The "Sold To" and "From" frames, which hold the two address blocks.
void frmMain::createFrames(QWidget *client)
{
    Frame2[1] = new QGroupBox(QStringLiteral("From"), client);
    Frame2[1]->setObjectName(QStringLiteral("Frame2_1"));
    Frame2[1]->setGeometry(twips(3240, 720, 2895, 1815));
    Frame2[0] = new QGroupBox(QStringLiteral("Sold To"), client);
    Frame2[0]->setObjectName(QStringLiteral("Frame2_0"));
    Frame2[0]->setGeometry(twips(240, 720, 2895, 1815));
    // The caption sits on the frame's top line, as in a classic frame, so the
    // first row of boxes lies inside the outline rather than across it.
    const QString frameStyle = QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 6px;"
        " padding: 0 2px; }");
    for (QGroupBox *frame : Frame2) {
        frame->setStyleSheet(frameStyle);
        frame->setFont(font());
    }
}

// The report grid: service, hours, price and line total.
void frmMain::createReportList(QWidget *client)
{
    lvReport = new QTreeWidget(client);
    lvReport->setObjectName(QStringLiteral("lvReport"));
    lvReport->setAccessibleName(QStringLiteral("Report"));
    lvReport->setGeometry(twips(240, 2640, 5895, 3135));
    lvReport->setRootIsDecorated(false);
    lvReport->setItemsExpandable(false);
    lvReport->setUniformRowHeights(true);
    lvReport->setAllColumnsShowFocus(true);
    lvReport->setSelectionMode(QAbstractItemView::SingleSelection);
    lvReport->setColumnCount(4);
    lvReport->setHeaderLabels({QStringLiteral("Service"), QStringLiteral("Time Spent (Hrs)"),
                               QStringLiteral("Price"), QStringLiteral("Total")});
    lvReport->header()->setStretchLastSection(false);
    lvReport->header()->setSectionsMovable(false);
    const int columnWidths[] = {2000, 1465, 1000, 980};
    const Qt::Alignment columnAlignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignCenter,
                                              Qt::AlignCenter, Qt::AlignCenter};
    for (int column = 0; column < 4; ++column) {
        lvReport->setColumnWidth(column, twips(0, 0, columnWidths[column], 0).width());
        lvReport->headerItem()->setTextAlignment(column, columnAlignments[column]);
    }
}

platform::Address frmMain::shownAddress(QLineEdit *const (&boxes)[5]) const
{
    return {boxes[0]->text(), boxes[1]->text(), boxes[2]->text(), boxes[3]->text(), boxes[4]->text()};
}

invoice::InvoiceData frmMain::shownInvoice() const
{
    return {cboInvoices->currentText(), shownAddress(soldToBoxes), shownAddress(soldByBoxes),
            reportRows(*lvReport),      lblTotal->text(),          lblTotalHours->text(),
            QDate::currentDate()};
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
    if (shown.totalLabel)
        lblTotal->setText(*shown.totalLabel);
    if (shown.totalHoursLabel)
        lblTotalHours->setText(*shown.totalHoursLabel);
}

void frmMain::reportPositiveError()
{
    if (m_err.number() > 0)
        platform::createError(m_err, m_messageBox);
}

void frmMain::Load()
{
    mnuOpen_Click();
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

void frmMain::mnuOpen_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            cdOpenDatabase.DialogTitle = QStringLiteral("Open");
            cdOpenDatabase.Filter = QStringLiteral("Vornel Database (*.mdb)|*.mdb|All Files (*.*)|*.*");
            cdOpenDatabase.ShowOpen();
            m_databasePath = cdOpenDatabase.FileName;
            m_jobFilesFolder = rememberedJobFilesFolder(m_databasePath);
            GetInvoices();
        },
        [this] {
            if (m_err.number() != platform::ErrorNumber::CancelSelected)
                platform::createError(m_err, m_messageBox);
        });
}

void frmMain::mnuJobFiles_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            platform::FileDialogRequest request;
            request.folder = true;
            request.title = QStringLiteral("Job Files Folder");
            request.initialDirectory = !m_jobFilesFolder.isEmpty() ? m_jobFilesFolder
                                       : !m_databasePath.isEmpty() ? QFileInfo(m_databasePath).absolutePath()
                                                                   : QString();
            const std::optional<QString> folder = m_fileDialogs.run(request);
            if (!folder)
                throw platform::runtimeError(platform::ErrorNumber::CancelSelected);
            m_jobFilesFolder = *folder;
            rememberJobFilesFolder(m_databasePath, m_jobFilesFolder);
            // The invoice on show gets the customer the new folder holds.
            if (!m_databasePath.isEmpty() && !cboInvoices->currentText().isEmpty())
                cboInvoices_Click();
        },
        [this] { reportUnlessCancelled(); });
}

void frmMain::GetInvoices()
{
    runOnWorker([path = m_databasePath](InvoiceWorker &worker) { worker.listInvoices(path); });
}

void frmMain::cboInvoices_Click()
{
    QStringList jobFolders;
    if (!m_jobFilesFolder.isEmpty())
        jobFolders.append(m_jobFilesFolder);
    runOnWorker([path = m_databasePath, invoiceText = cboInvoices->currentText(),
                 jobFolders](InvoiceWorker &worker) { worker.runReport(path, invoiceText, jobFolders); });
}

void frmMain::cmdSaveInvoice_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            invoice::generateHTMLInvoice(shownInvoice(), cdSaveInvoice, m_programFolder,
                                         invoice::saveStartFolder(m_programFolder, m_databasePath));
        },
        [this] {
            if (m_err.number() != platform::ErrorNumber::CancelSelected)
                platform::createError(m_err, m_messageBox);
        });
}

void frmMain::reportUnlessCancelled()
{
    if (m_err.number() != platform::ErrorNumber::CancelSelected)
        platform::createError(m_err, m_messageBox);
}

void frmMain::mnuPreview_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            auto filled = std::make_shared<const invoice::FilledInvoice>(
                invoice::fillInvoiceTemplate(shownInvoice(), m_programFolder));
            // Pictures at the screen's own pixel density, a page at its printed size.
            runOnWorker([filled, pixelRatio = devicePixelRatioF()](InvoiceWorker &worker) {
                worker.renderPreview(filled, pixelRatio);
            });
        },
        [this] { reportUnlessCancelled(); });
}

void frmMain::showPreview(const std::shared_ptr<const invoice::FilledInvoice> &filled,
                          const QList<QImage> &pages, const QByteArray &pdf)
{
    frmPreview preview(pages, this);
    connect(preview.cmdPrint, &QPushButton::clicked, &preview, [this, filled] {
        platform::runGuarded(
            m_err, [this, filled] { printFilled(filled); }, [this] { reportUnlessCancelled(); });
    });
    // The PDF on show is the one saved: the same text on the same paper.
    connect(preview.cmdExportPdf, &QPushButton::clicked, &preview, [this, &pdf] {
        platform::runGuarded(
            m_err,
            [this, &pdf] {
                const QString path = invoice::askPdfFile(
                    cdExportPdf, m_programFolder, invoice::saveStartFolder(m_programFolder, m_databasePath));
                platform::writeBinaryFile(path, pdf);
            },
            [this] { reportUnlessCancelled(); });
    });
    preview.exec();
}

void frmMain::mnuExportPdf_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            auto filled = std::make_shared<const invoice::FilledInvoice>(
                invoice::fillInvoiceTemplate(shownInvoice(), m_programFolder));
            const QString path = invoice::askPdfFile(
                cdExportPdf, m_programFolder, invoice::saveStartFolder(m_programFolder, m_databasePath));
            runOnWorker([filled, path](InvoiceWorker &worker) { worker.exportPdf(filled, path); });
        },
        [this] { reportUnlessCancelled(); });
}

void frmMain::mnuPrint_Click()
{
    platform::runGuarded(
        m_err,
        [this] {
            printFilled(std::make_shared<const invoice::FilledInvoice>(
                invoice::fillInvoiceTemplate(shownInvoice(), m_programFolder)));
        },
        [this] { reportUnlessCancelled(); });
}

void frmMain::printFilled(const std::shared_ptr<const invoice::FilledInvoice> &filled)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setPageLayout(pdf::defaultPageLayout());
    printer->setDocName(QStringLiteral("Invoice"));
    if (!m_printDialog->run(*printer))
        throw platform::runtimeError(platform::ErrorNumber::CancelSelected);
    runOnWorker([filled, printer](InvoiceWorker &worker) { worker.print(filled, printer); });
}

void frmMain::mnuExit_Click()
{
    close();
    QCoreApplication::quit();
}
