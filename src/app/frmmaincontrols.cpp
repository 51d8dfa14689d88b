#include "app/frmmain.h"

#include "app/widgetcontrols.h"
#include "invoice/invoicefacts.h"
#include "platform/ui/qtprintdialogbackend.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTreeWidget>
#include <algorithm>
#include <iterator>
#include <limits>

// How the window is laid out: its controls, their places in twips, its menu.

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
// The row of net, tax and gross below the totals; the client area grows by it
// while it shows, so that without a tax rate the window is as it always was.
constexpr int AmountRowTop = 6135;
constexpr int AmountRowHeight = 255;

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

void frmMain::createWindow()
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Vornel 4 Invoicing Program"));
    // Fixed border with a close box only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QFont windowFont{QString::fromLatin1(WindowFontFamily)};
    windowFont.setPointSizeF(WindowFontPointSize);
    setFont(windowFont);
    createMenu();
    createControls();
    // Notes that need no error box (a job file not found) show below the client area.
    statusBar()->setObjectName(QStringLiteral("sbStatus"));
    statusBar()->setSizeGripEnabled(false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void frmMain::createMenu()
{
    // Alt+F opens it; the caption shows "File".
    QMenu *mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    // Each item has a letter of its own to choose it by with the menu open.
    mnuOpen = mnuFile->addAction(QStringLiteral("&Open Database"));
    mnuOpen->setObjectName(QStringLiteral("mnuOpen"));
    mnuOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuRecent = mnuFile->addMenu(QStringLiteral("Open &Recent"));
    mnuRecent->setObjectName(QStringLiteral("mnuRecent"));
    mnuRecent->menuAction()->setObjectName(QStringLiteral("mnuRecentItem"));
    fillRecentMenu();
    mnuJobFiles = mnuFile->addAction(QStringLiteral("&Job Files Folder..."));
    mnuJobFiles->setObjectName(QStringLiteral("mnuJobFiles"));
    mnuInvoiceSettings = mnuFile->addAction(QStringLiteral("&Invoice Settings..."));
    mnuInvoiceSettings->setObjectName(QStringLiteral("mnuInvoiceSettings"));
    mnuCustomerDetails = mnuFile->addAction(QStringLiteral("&Customer Details..."));
    mnuCustomerDetails->setObjectName(QStringLiteral("mnuCustomerDetails"));
    mnuSave = mnuFile->addAction(QStringLiteral("&Save Invoice"));
    mnuSave->setObjectName(QStringLiteral("mnuSave"));
    mnuSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuPreview = mnuFile->addAction(QStringLiteral("Pre&view Invoice..."));
    mnuPreview->setObjectName(QStringLiteral("mnuPreview"));
    mnuPreview->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    mnuExportPdf = mnuFile->addAction(QStringLiteral("&Export PDF..."));
    mnuExportPdf->setObjectName(QStringLiteral("mnuExportPdf"));
    mnuExportPdf->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    mnuExportEInvoice = mnuFile->addAction(QStringLiteral("Expor&t E-Invoice..."));
    mnuExportEInvoice->setObjectName(QStringLiteral("mnuExportEInvoice"));
    mnuPrint = mnuFile->addAction(QStringLiteral("&Print Invoice..."));
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction *mnuBlank = mnuFile->addSeparator();
    mnuBlank->setObjectName(QStringLiteral("mnuBlank"));
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    // Ctrl+Q, as the desktop's other programs quit.
    mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    // F10 opens the menu bar, as in other desktop programs.
    auto *menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this,
            [this, mnuFile] { menuBar()->setActiveAction(mnuFile->menuAction()); });
    connect(mnuOpen, &QAction::triggered, this, &frmMain::mnuOpen_Click);
    connect(mnuJobFiles, &QAction::triggered, this, &frmMain::mnuJobFiles_Click);
    connect(mnuInvoiceSettings, &QAction::triggered, this, &frmMain::mnuInvoiceSettings_Click);
    connect(mnuCustomerDetails, &QAction::triggered, this, &frmMain::mnuCustomerDetails_Click);
    // The menu item saves the way the button does.
    connect(mnuSave, &QAction::triggered, this, &frmMain::cmdSaveInvoice_Click);
    connect(mnuPreview, &QAction::triggered, this, &frmMain::mnuPreview_Click);
    connect(mnuExportPdf, &QAction::triggered, this, &frmMain::mnuExportPdf_Click);
    connect(mnuExportEInvoice, &QAction::triggered, this, &frmMain::mnuExportEInvoice_Click);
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

    createAmountLabels(client);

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

// Net, tax and gross below the totals they follow from: net to the left,
// gross under the grand total.
void frmMain::createAmountLabels(QWidget *client)
{
    lblNetTotal = addTotalLabel(client, "lblNetTotal", twips(960, AmountRowTop, 1575, AmountRowHeight));
    lblTaxTotal = addTotalLabel(client, "lblTaxTotal", twips(2760, AmountRowTop, 1575, AmountRowHeight));
    lblGrossTotal = addTotalLabel(client, "lblGrossTotal", twips(4560, AmountRowTop, 1575, AmountRowHeight));
    for (QLabel *label : {lblNetTotal, lblTaxTotal, lblGrossTotal})
        label->hide();
}

void frmMain::showInvoiceAmounts()
{
    invoice::InvoiceData shown = shownInvoice();
    shown.lines = m_shownLines;
    const invoice::InvoiceFacts facts =
        invoice::invoiceFacts(shown, m_invoiceSettings.settings, customerOnShow());
    // Only beside the totals of a report, and only when the invoice will carry a tax line.
    const bool taxed = !lblTotal->text().isEmpty() && !facts.taxRate.isEmpty();
    lblNetTotal->setText(taxed ? QStringLiteral("Net Total: ") + facts.netTotal : QString());
    lblTaxTotal->setText(taxed ? QStringLiteral("Tax (%1): %2").arg(facts.taxRate, facts.taxTotal)
                               : QString());
    lblGrossTotal->setText(taxed ? QStringLiteral("Gross Total: ") + facts.grossTotal : QString());
    for (QLabel *label : {lblNetTotal, lblTaxTotal, lblGrossTotal})
        label->setVisible(taxed);
    centralWidget()->setFixedSize(
        twips(0, 0, ClientWidth, ClientHeight + (taxed ? AmountRowHeight : 0)).size());
}
