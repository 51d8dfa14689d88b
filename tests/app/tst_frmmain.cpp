/*
 * Drives the main window, its dialogs and its preview as a user would and checks what appears,
 * what is written and what is reported. File dialog, message box and print dialog are replaced by
 * scripted objects, so a test queues answers first and reads the recorded requests and messages
 * afterwards. initTestCase builds the databases and folders once; init empties the recordings and
 * the user's settings, and cleanup destroys the window and checks for leftovers. Database reads
 * run in the background, so waitUntilIdle belongs between a command and the checks on it.
 */
#include "app/frmcustomerdetails.h"
#include "app/frminvoicesettings.h"
#include "app/frmmain.h"
#include "app/frmpreview.h"
#include "app/invoiceprinting.h"
#include "cli/cli.h"
#include "invoice/htmlinvoice.h"
#include "settings/customers.h"
#include "support/fixturedb.h"
#include "support/jobfile.h"
#include "support/pdftools.h"
#include "support/recordingmessagebox.h"
#include "support/scripteddialog.h"
#include "support/specialfiles.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A dialog that lets the test look at the window at the moment it is shown.
class WatchingDialog : public ScriptedDialog
{
public:
    // The hook runs before the queued answer is taken, while the code under test is still waiting
    // inside its dialog call; that is the one moment at which the state behind the dialog can be
    // seen.
    std::optional<platform::FileDialogAnswer> run(const platform::FileDialogRequest &request) override
    {
        if (onShow)
            onShow();
        return ScriptedDialog::run(request);
    }
    // Holds a lambda over a test's local variables, which are gone when that test ends; init
    // therefore clears it.
    std::function<void()> onShow;
};

// Records whether a wait cursor was still up when the error box appeared.
class CursorWatchingBox : public RecordingMessageBox
{
public:
    // The cursor is looked at before the message is recorded, and the flag stays set until init,
    // so cleanup finds out about a wait cursor behind any of a test's boxes.
    void showMessage(const QString &prompt, const QString &title, int style) override
    {
        if (QApplication::overrideCursor())
            waitCursorShown = true;
        RecordingMessageBox::showMessage(prompt, title, style);
    }
    bool waitCursorShown = false;
};

// A print dialog that prints to the PDF file queued for it, or cancels.
class ScriptedPrintDialog : public platform::PrintDialogBackend
{
public:
    // Counts the cancelled calls too: a test that expects no print dialog compares shown with 0.
    // With a file queued the printer is switched to PDF output, so accepting the dialog needs no
    // real printer.
    bool run(QPrinter &printer) override
    {
        ++shown;
        if (file.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        return true;
    }
    QString file; // empty: cancel
    int shown = 0;
};

QStringList prompts(const RecordingMessageBox &box)
{
    QStringList result;
    for (const RecordingMessageBox::Message &message : box.messages)
        result << message.prompt;
    return result;
}

QStringList entries(const QComboBox &combo)
{
    QStringList result;
    for (int i = 0; i < combo.count(); ++i)
        result << combo.itemText(i);
    return result;
}

// A failed open marks the test as failed but leaves only this helper; the caller carries on. The
// file is closed on return, so callers may use it straight away.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

// File order is name, phone, street, town, postcode; sellerBlock lists the same facts in the order
// sellerTexts reads the boxes, with the phone last. The two must be changed together.
const char sellerFile[] =
    "Ashdown Renovation Ltd\r\n(217) 555-0142\r\n14 Mill Lane\r\nSpringfield\r\nIL 62701\r\n";
const QStringList sellerBlock = {QStringLiteral("Ashdown Renovation Ltd"), QStringLiteral("14 Mill Lane"),
                                 QStringLiteral("Springfield"), QStringLiteral("IL 62701"),
                                 QStringLiteral("(217) 555-0142")};

// What a label shows: a mnemonic's "&" only underlines the letter after it.
QString shownCaption(const QLabel &label)
{
    // Without a buddy QLabel shows an ampersand as it stands, so the text is left alone then. With
    // one, "&Phone:" becomes "Phone:" and a doubled ampersand becomes a single one.
    QString text = label.text();
    if (label.buddy())
        text.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return text;
}

// The accessible objects below `parent` that stand for widgets, depth first, as
// a screen reader walks the window; rows, cells and list entries are left out.
void collectWidgetInterfaces(QAccessibleInterface *parent, QList<QAccessibleInterface *> &found)
{
    // An interface without a widget behind it is skipped together with everything below it, which
    // is what keeps the cells of the report and the entries of lists out. A parent is added before
    // its children.
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface *child = parent->child(i);
        if (!child || !child->object() || !child->object()->isWidgetType())
            continue;
        found << child;
        collectWidgetInterfaces(child, found);
    }
}

// Each relation is a pair of an interface and the kind of link; the interface is what is kept. The
// list may hold more than labels in the narrow sense, which is why spokenName checks for a QLabel.
QList<QAccessibleInterface *> labelsOf(QAccessibleInterface *control)
{
    QList<QAccessibleInterface *> labels;
    for (const auto &relation : control->relations(QAccessible::Label))
        labels << relation.first;
    return labels;
}

// What a screen reader names a control by: its own name, else the label linked
// to it (on Linux a combo box's own name is its text).
QString spokenName(QAccessibleInterface *control)
{
    const QString own = control->text(QAccessible::Name);
    if (!own.isEmpty())
        return own;
    // A box inside a titled frame can also be linked to the frame, so anything that is not a
    // QLabel is passed over.
    for (QAccessibleInterface *label : labelsOf(control)) {
        if (qobject_cast<QLabel *>(label->object()))
            return label->text(QAccessible::Name);
    }
    return {};
}

// Triggers `item` and acts on the modal dialog it opens; a dialog that `act`
// leaves open (a failed check) is cancelled. Whether the dialog showed.
template <class Dialog> bool actOnDialog(QAction *item, const std::function<void(Dialog &)> &act)
{
    // trigger() does not return while a modal dialog runs its own event loop, so the dialog has to
    // be handled from inside that loop. A timer looks for it every 20 ms. If the command opens no
    // such dialog, trigger() returns by itself, the timer dies with this scope and the result is
    // false.
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped before act runs, because act may process events and a second tick would then
        // handle the same dialog again.
        poll.stop();
        seen = true;
        act(*dialog);
        // A dialog that act closed itself keeps its result; one still open would block trigger()
        // for good, so it is rejected.
        if (dialog->isVisible())
            dialog->reject();
    });
    poll.start(20);
    item->trigger();
    return seen;
}

QPushButton *okButton(const QDialog &dialog)
{
    return dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttons"))->button(QDialogButtonBox::Ok);
}

// Types the text key by key instead of setting it, so the checks that run while the user types see
// every half-finished value too.
void retype(QLineEdit *box, const QString &text)
{
    box->clear();
    QTest::keyClicks(box, text);
}

// A file that is missing and one that is empty both give an empty array; the tests look for
// particular content in it, which neither has.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The window under test lives in m_window, and the helpers below work on it through control().
// Tests that take rows have a partner ending in _data. The slots run in the order they are
// declared, and the folders made by initTestCase are shared, so a template or settings file left
// in m_programDir is seen by the tests that follow.
class tst_frmMain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startupOrder();
    void startup_data();
    void startup();
    void shownWithFocusInInvoiceBox();

    void openByMenuAndShortcut();
    void invoiceList();
    void reopenRebuildsList();
    void reopenKeepsTheReportAndMayListNothing();
    void reopenCancelledChangesNothing();
    void reopenFailureKeepsList();

    void typingRunsNothing();
    void enterOnAnEntryRunsReport();
    void completionPickRunsReport();
    void menuKeys();
    void saveDialogs_data();
    void saveDialogs();
    void openDialogAndRecentDatabasesSurviveRestart();
    void databaseGivenAtStart_data();
    void databaseGivenAtStart();
    void programFilesNeverOverwritten_data();
    void programFilesNeverOverwritten();
    void arrowKeyPickRunsReport();
    void mousePickRunsReport();
    void failingReportShowsError();
    void slowReadKeepsWindowPaintingAndDeaf();

    void saveByButtonMenuAndShortcut();
    void saveFailureShownInErrorBox_data();
    void saveFailureShownInErrorBox();
    void onlyWholeInvoicesLeave_data();
    void onlyWholeInvoicesLeave();

    void errorPrompt_data();
    void errorPrompt();

    void windowProperties();
    void controls_data();
    void controls();
    void reportColumns();
    void tabOrder();
    void menu_data();
    void menu();
    void jobFilesFolderRememberedPerDatabase();
    void jobFilesFolderSettingReadable();
    void captionsFit();
    void everyControlNamed();
    void labelsLinked_data();
    void labelsLinked();
    void filledWindowReadsAsShown();

    void pdfCommandsWithoutTemplate();
    void exportPdf();
    void printOnPdfPrinter();
    void preview();
    void previewHoldsOnlyPagesNearTheView();
    void pdfCommandsReadNothingOutsideTheTemplateFolder();
    void printerGetsPictures();

    void amountsShownOnlyWithTaxRate_data();
    void amountsShownOnlyWithTaxRate();
    void savedInvoiceCarriesSettings();
    void badSettingsFileReportedOnce();
    void settingsDialogChecksAsTyped_data();
    void settingsDialogChecksAsTyped();
    void settingsDialogSavesAndUpdatesAmounts();
    void customerDetailsSavedAndReloaded();
    void eInvoiceExport_data();
    void eInvoiceExport();
    void eInvoiceMissingFacts_data();
    void eInvoiceMissingFacts();
    void dialogControlsNamedAndLinked_data();
    void dialogControlsNamedAndLinked();

    // Last: after Exit the application's loop is left.
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();

private:
    // invoice.ini beside the program, removed when the guard goes.
    [[nodiscard]] auto programSettings(const QByteArray &text)
    {
        // The result must be kept in a named variable for as long as the window needs the file:
        // dropped, it would delete invoice.ini straight away. The path is copied into the guard,
        // as the local is gone when the guard runs.
        const QString path = QDir(m_programDir).filePath(QStringLiteral("invoice.ini"));
        writeBytes(path, text);
        return qScopeGuard([path] { QFile::remove(path); });
    }
    // The net, tax and gross labels' texts; empty when hidden.
    QStringList amountLabels() const
    {
        QStringList texts;
        for (const char *name : {"lblNetTotal", "lblTaxTotal", "lblGrossTotal"}) {
            // isVisibleTo asks whether the label would show with its window; isVisible would be
            // false for every label while the window itself is hidden.
            auto *label = control<QLabel>(name);
            texts << (label->isVisibleTo(m_window.get()) ? label->text() : QString());
        }
        return texts;
    }
    frmMain &startWindow(bool cancelAtStartup = true);
    void showAndActivate();
    template <class T> T *control(const char *name) const
    {
        // A missing control ends the whole run through qFatal, so callers can use the result
        // without a check. Where a test wants to report the absence itself it calls findChild.
        T *widget = m_window->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QStringList sellerTexts() const;
    void showInvoice(const QString &number);
    // Opens `database` at start-up; picks `number` in the list and waits for its report.
    frmMain &startWindowOn(const QString &database);
    void pickInvoice(const QString &number);
    // Types `text` into the emptied invoice box and presses Enter.
    void typeInvoiceAndEnter(const QString &text);
    // The window on the test's database, shown, the keyboard in the invoice box.
    QComboBox *showWithFocusInInvoiceBox();
    // Picks the first invoice of the list with the arrow key, as a user would.
    void pickFirstInvoice();
    // Waits for the command reading the database to end.
    void waitUntilIdle() { QTRY_VERIFY_WITH_TIMEOUT(!m_window->isBusy(), 30000); }

    QTemporaryDir m_dir;
    // The folder with the seller file. It starts without an invoice.htm; tests that save or print
    // write one there.
    QString m_programDir;
    QString m_emptyProgramDir;
    QString m_windowProgramDir; // the folder the next window is given
    QString m_jobsPath;
    QString m_otherJobsPath;
    QString m_notDatabasePath;
    QString m_windowsJobsPath; // its job file lies in m_jobFilesFolder, not beside it
    QString m_jobFilesFolder;
    QString m_eInvoiceProgramDir; // a seller and settings with every fact the e-invoices need
    QString m_eInvoiceJobsPath;

    // Declared before m_window, so they are destroyed after it: the window is given these two
    // objects and reports to them for as long as it lives.
    WatchingDialog m_dialog;
    CursorWatchingBox m_box;
    jobdb::Engine m_slowEngine; // outlives the window that reads with it
    // Last, so that it goes first. cleanup resets it after each test; some tests reset it earlier
    // to play a restart of the program.
    std::unique_ptr<frmMain> m_window;
};

// Builds what the tests share: databases, job files and program folders. The two environment
// variables are set here, before any window or QSettings exists, so that the user's own settings
// and Wine folder stay out of the results.
void tst_frmMain::initTestCase()
{
    // Report texts follow the user's locale; fix one so they can be compared.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(m_dir.isValid());
    const QDir dir(m_dir.path());
    // The window remembers settings; the test's go to a folder of its own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    // Where job files are looked for under Wine: no such folder here.
    qputenv("WINEPREFIX", QFile::encodeName(dir.filePath(QStringLiteral("wine"))));
    QVERIFY(dir.mkdir(QStringLiteral("program")));
    QVERIFY(dir.mkdir(QStringLiteral("empty")));
    m_programDir = dir.filePath(QStringLiteral("program"));
    m_emptyProgramDir = dir.filePath(QStringLiteral("empty"));
    writeBytes(QDir(m_programDir).filePath(QStringLiteral("xpn.onq")), sellerFile);

    // Billable rows of 3003, 1001 (twice) and 2002; the others lack a field or an invoice.
    m_jobsPath = writeFixtureDatabase(m_dir, QStringLiteral("jobs.mdb"),
                                      vornelTable(QStringLiteral("1\t3003\tPaint\t2\t30\t\n"
                                                                 "2\t1001\tDesign\t2\t40\tSave New File\n"
                                                                 "3\t1001\tDesign\t1\t45\t\n"
                                                                 "4\t2002\tTravel\t1\t0.5\t\n"
                                                                 "5\t4004\tSurvey\t\t10\t\n"
                                                                 "6\t5005\tSurvey\t1\t\\N\t\n"
                                                                 "7\t6006\t\t1\t10\t\n"
                                                                 "8\t\\N\tOrphan\t1\t10\t\n"
                                                                 "9\t7007\tQuote\t\\N\t10\t\n"
                                                                 "10\t8008\tBroken\t1\tabc\t\n")));
    // 9 and 12 tell numeric from text order: sorted as text, 12 would come first.
    m_otherJobsPath = writeFixtureDatabase(m_dir, QStringLiteral("other.mdb"),
                                           vornelTable(QStringLiteral("1\t9\tWork\t1\t10\t\n"
                                                                      "2\t12\tWork\t1\t10\t\n")));
    QVERIFY(dir.mkpath(QStringLiteral("copied/Jobs")));
    m_jobFilesFolder = dir.filePath(QStringLiteral("copied"));
    writeBytes(dir.filePath(QStringLiteral("copied/Jobs/win.job")),
               jobLines(130, {{119, "Window Customer"}, {129, "555-0161"}}));
    QVERIFY(dir.mkdir(QStringLiteral("windows")));
    m_windowsJobsPath = QDir(dir.filePath(QStringLiteral("windows"))).filePath(QStringLiteral("jobs.mdb"));
    // The database stands apart from its job file, and the path stored in the row is a Windows
    // one. The backslashes are doubled twice, once for C++ and once for the table description, so
    // the database holds C:\Vornel\Jobs\win.job.
    jetwriter::writeDatabase(
        jetwriter::parseDescription(
            vornelTable(QStringLiteral("1\t4242\tWork\t1\t10\tC:\\\\Vornel\\\\Jobs\\\\win.job\n"))
                .toStdString()),
        m_windowsJobsPath.toStdString());
    QVERIFY(dir.mkdir(QStringLiteral("einvoice")));
    m_eInvoiceProgramDir = dir.filePath(QStringLiteral("einvoice"));
    writeBytes(QDir(m_eInvoiceProgramDir).filePath(QStringLiteral("xpn.onq")),
               "Vornel Beratung GmbH\r\n+49 30 1234567\r\nHauptstrasse 5\r\n10115 Berlin\r\n\r\n");
    writeBytes(QDir(m_eInvoiceProgramDir).filePath(QStringLiteral("invoice.htm")),
               "<p>Invoice (Number) for (SoldToAddress1): (GrossTotal)</p>\r\n");
    const QString harperJob = dir.filePath(QStringLiteral("harper.job"));
    writeBytes(harperJob, jobLines(130, {{119, "Harper Logistik AG"},
                                         {120, "Birkenweg 27"},
                                         {121, "Hamburg"},
                                         {122, "20095"},
                                         {129, "040 555 0199"}}));
    // Two lines of invoice 7: 7.5 hours at 85, which is 637.50, and 0.50 for travel. The second
    // name carries an ampersand and tags, so the exports also have to deal with characters that
    // mean something in XML.
    m_eInvoiceJobsPath = writeFixtureDatabase(
        m_dir, QStringLiteral("einvoice.mdb"),
        vornelTable(
            u"1\t7\tConsulting\t7.5\t85\t%1\n2\t7\tTravel & <b>lodging</b>\t1\t0.5\t%1\n"_s.arg(harperJob)));
    m_notDatabasePath = dir.filePath(QStringLiteral("notes.mdb"));
    writeBytes(m_notDatabasePath, "These are notes, not a job database.\r\n");
}

void tst_frmMain::init()
{
    // Tests that need another program folder change this before they create the window, so it goes
    // back to the usual one here.
    m_windowProgramDir = m_programDir;
    m_dialog.answers.clear();
    m_dialog.requests.clear();
    m_dialog.onShow = nullptr;
    m_box.messages.clear();
    m_box.waitCursorShown = false;
    // Each test starts as on a first run: no recent databases, no folders kept,
    // no invoice settings of the user's.
    QSettings().clear();
    // customers.csv is a file of its own next to the settings file, so clearing QSettings does not
    // touch it.
    QFile::remove(settings::customersFileBeside(QSettings().fileName()));
}

void tst_frmMain::cleanup()
{
    // The window goes first: whatever its destruction does to the cursor or the message box is
    // then covered by the checks below.
    m_window.reset();
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(!m_box.waitCursorShown);
    // An answer left over means a dialog that the test expected never opened. Tests that queue one
    // on purpose for a dialog that must stay shut clear the queue themselves.
    QVERIFY2(m_dialog.answers.isEmpty(), "an answer for the file dialog was not used");
}

frmMain &tst_frmMain::startWindow(bool cancelAtStartup)
{
    // Load without a database asks for one, so an answer has to be waiting: a cancel, unless the
    // caller queued its own and passed false.
    if (cancelAtStartup)
        m_dialog.cancel();
    m_window = std::make_unique<frmMain>(m_dialog, m_box, jobdb::DBEngine(), m_windowProgramDir);
    // Load can return while the database is still being read, so the helper waits before handing
    // the window out. The window stays hidden; showAndActivate is a separate step for tests that
    // need focus, keys or the mouse.
    m_window->Load();
    waitUntilIdle();
    return *m_window;
}

frmMain &tst_frmMain::startWindowOn(const QString &database)
{
    m_dialog.choose(database);
    return startWindow(false);
}

void tst_frmMain::pickInvoice(const QString &number)
{
    auto *cboInvoices = control<QComboBox>("cboInvoices");
    // findText gives -1 for a number that is not listed. The check then leaves this helper without
    // picking anything, and the test is marked failed.
    const int index = cboInvoices->findText(number);
    QVERIFY2(index >= 0, qPrintable(number));
    cboInvoices->setCurrentIndex(index);
    // setCurrentIndex does not send activated(), which Qt keeps for choices made by the user, so
    // the signal is sent by hand; without it the change would not count as a pick.
    QVERIFY(QMetaObject::invokeMethod(cboInvoices, "activated", Q_ARG(int, index)));
    waitUntilIdle();
}

void tst_frmMain::typeInvoiceAndEnter(const QString &text)
{
    auto *cboInvoices = control<QComboBox>("cboInvoices");
    // Focus and an empty box first, so that the keys arrive here and the box ends up with this
    // text alone. Return is sent even when the text is no entry of the list; callers check what
    // follows.
    cboInvoices->setFocus();
    QTRY_VERIFY(cboInvoices->hasFocus());
    cboInvoices->setEditText(QString());
    QTest::keyClicks(cboInvoices, text);
    QTest::keyClick(cboInvoices, Qt::Key_Return);
    waitUntilIdle();
}

void tst_frmMain::showAndActivate()
{
    // Being exposed is not enough for keyboard tests: focus is given to an active window, so both
    // states are waited for.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

// The boxes in the order of sellerBlock. All five are empty when no seller file was read, which
// the tests write as QStringList(5).
QStringList tst_frmMain::sellerTexts() const
{
    return {control<QLineEdit>("txtSoldBy1")->text(), control<QLineEdit>("txtSoldBy2")->text(),
            control<QLineEdit>("txtSoldBy3")->text(), control<QLineEdit>("txtSoldBy4")->text(),
            control<QLineEdit>("txtSoldByPhone")->text()};
}

void tst_frmMain::startupOrder()
{
    // Both start with values the test would reject, so a hook that never ran cannot pass for one
    // that saw the right state.
    bool visibleAtDialog = true;
    QString sellerAtDialog = QStringLiteral("unset");
    m_dialog.onShow = [&] {
        visibleAtDialog = m_window->isVisible();
        sellerAtDialog = control<QLineEdit>("txtSoldBy1")->text();
        // A failure inside the lambda leaves only the lambda, but it still marks the test as
        // failed.
        QVERIFY(!QApplication::overrideCursor());
    };
    m_dialog.choose(m_jobsPath);
    startWindow(false);

    QVERIFY(!visibleAtDialog);
    // The database is asked for before the seller file is read.
    QCOMPARE(sellerAtDialog, QString());
    QCOMPARE(sellerTexts(), sellerBlock);
    QVERIFY(!m_window->isVisible());

    QCOMPARE(m_dialog.requests.size(), 1);
    const platform::FileDialogRequest &request = m_dialog.requests.first();
    QVERIFY(!request.save);
    QCOMPARE(request.title, QStringLiteral("Open"));
    // A filter's caption already ends in a pattern; the last brackets hold the pattern that Qt
    // uses, which is * for all files where the caption says *.*.
    QCOMPARE(request.nameFilters, (QStringList{QStringLiteral("Vornel Database (*.mdb) (*.mdb)"),
                                               QStringLiteral("All Files (*.*) (*)")}));
    QCOMPARE(request.filterIndex, 0);
    // No database was opened before, as init cleared the settings, so the dialog gets neither a
    // folder nor a name.
    QCOMPARE(request.initialDirectory, QString());
    QCOMPARE(request.fileName, QString());
}

void tst_frmMain::startup_data()
{
    QTest::addColumn<QString>("answer"); // empty: cancel
    QTest::addColumn<bool>("sellerFilePresent");
    QTest::addColumn<QStringList>("promptStarts");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<bool>("pathSet");

    // Ten rows give four entries. 1001 has two rows and is listed once, five rows lack a name,
    // hours, price or number, and 8008 stays although its price is text: that shows up when its
    // report runs.
    const QStringList listed = {QStringLiteral("1001"), QStringLiteral("2002"), QStringLiteral("3003"),
                                QStringLiteral("8008")};
    const QString fileNotFound = QStringLiteral("53: File not found");
    QTest::addRow("cancelled") << QString() << true << QStringList() << QStringList() << false;
    QTest::addRow("database chosen") << m_jobsPath << true << QStringList() << listed << true;
    // The last column is true even for a file that cannot be opened: the path chosen is kept,
    // though the list stays empty.
    QTest::addRow("not a database") << m_notDatabasePath << true << QStringList{QStringLiteral("3343: ")}
                                    << QStringList() << true;
    QTest::addRow("no such file") << QDir(m_dir.path()).filePath(QStringLiteral("gone.mdb")) << true
                                  << QStringList{QStringLiteral("3024: ")} << QStringList() << true;
    QTest::addRow("no seller file, cancelled")
        << QString() << false << QStringList{fileNotFound} << QStringList() << false;
    QTest::addRow("no seller file, database chosen")
        << m_jobsPath << false << QStringList{fileNotFound} << listed << true;
    // The database is dealt with first, so its error comes first; the missing seller file is still
    // reported after it.
    QTest::addRow("no seller file, not a database")
        << m_notDatabasePath << false << QStringList{QStringLiteral("3343: "), fileNotFound} << QStringList()
        << true;
}

void tst_frmMain::startup()
{
    QFETCH(QString, answer);
    QFETCH(bool, sellerFilePresent);
    QFETCH(QStringList, promptStarts);
    QFETCH(QStringList, list);
    QFETCH(bool, pathSet);

    // The empty program folder has no xpn.onq and makes the seller file missing without touching
    // the shared one.
    if (!sellerFilePresent)
        m_windowProgramDir = m_emptyProgramDir;
    if (answer.isEmpty())
        m_dialog.cancel();
    else
        m_dialog.choose(answer);
    startWindow(false);

    // The sizes are compared first, since the loop below indexes both lists with the same number.
    QCOMPARE(m_box.messages.size(), promptStarts.size());
    for (qsizetype i = 0; i < promptStarts.size(); ++i) {
        QVERIFY2(m_box.messages[i].prompt.startsWith(promptStarts[i]), qPrintable(m_box.messages[i].prompt));
        QCOMPARE(m_box.messages[i].title, QStringLiteral("Error"));
        QCOMPARE(m_box.messages[i].style, platform::MessageBoxStyle::Exclamation);
    }
    if (!sellerFilePresent)
        QCOMPARE(m_box.messages.last().prompt,
                 QStringLiteral("53: File not found: '%1/xpn.onq'").arg(m_emptyProgramDir));
    QCOMPARE(sellerTexts(), sellerFilePresent ? sellerBlock : QStringList(5));
    auto *cboInvoices = control<QComboBox>("cboInvoices");
    QCOMPARE(entries(*cboInvoices), list);
    QCOMPARE(cboInvoices->currentText(), QString());
    QCOMPARE(m_window->databasePath(), pathSet ? answer : QString());

    showAndActivate();
    QVERIFY(m_window->isVisible());
}

void tst_frmMain::shownWithFocusInInvoiceBox()
{
    startWindow();
    showAndActivate();
    // No test code sets the focus here: the window itself has to put it into the invoice box when
    // it appears.
    QTRY_COMPARE(QApplication::focusWidget(), control<QWidget>("cboInvoices"));
}

void tst_frmMain::openByMenuAndShortcut()
{
    startWindow();
    showAndActivate();
    auto *cboInvoices = control<QComboBox>("cboInvoices");
    QCOMPARE(cboInvoices->count(), 0);

    m_dialog.choose(m_otherJobsPath);
    QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
    waitUntilIdle();
    // Request 1 was the dialog at start-up, which startWindow cancelled, so the shortcut makes the
    // second and the menu item the third.
    QCOMPARE(m_dialog.requests.size(), 2);
    QCOMPARE(entries(*cboInvoices), (QStringList{QStringLiteral("9"), QStringLiteral("12")}));
    QCOMPARE(m_window->databasePath(), m_otherJobsPath);

    m_dialog.choose(m_jobsPath);
    control<QAction>("mnuOpen")->trigger();
    waitUntilIdle();
    QCOMPARE(m_dialog.requests.size(), 3);
    QCOMPARE(cboInvoices->count(), 4);
    QCOMPARE(m_window->databasePath(), m_jobsPath);
    // The dialog offers the previous choice again.
    QCOMPARE(m_dialog.requests.last().fileName, m_otherJobsPath);
    QVERIFY(m_box.messages.isEmpty());
}

void tst_frmMain::invoiceList()
{
    m_dialog.choose(m_jobsPath);
    startWindow(false);
    // Distinct, billable rows only, in the engine's ascending order, the row without an invoice left out.
    QCOMPARE(entries(*control<QComboBox>("cboInvoices")),
             (QStringList{QStringLiteral("1001"), QStringLiteral("2002"), QStringLiteral("3003"),
                          QStringLiteral("8008")}));
    QVERIFY(m_box.messages.isEmpty());
}

void tst_frmMain::reopenRebuildsList()
{
    m_dialog.choose(m_jobsPath);
    startWindow(false);
    auto *cboInvoices = control<QComboBox>("cboInvoices");
    // The text is left in the box to show that opening a database clears it, even when it is the
    // same database.
    cboInvoices->setEditText(QStringLiteral("2002"));

    m_dialog.choose(m_jobsPath);
    control<QAction>("mnuOpen")->trigger();
    waitUntilIdle();
    QCOMPARE(cboInvoices->count(), 4);
    QCOMPARE(cboInvoices->currentText(), QString());

    m_dialog.choose(m_otherJobsPath);
    control<QAction>("mnuOpen")->trigger();
    waitUntilIdle();
    QCOMPARE(entries(*cboInvoices), (QStringList{QStringLiteral("9"), QStringLiteral("12")}));
    QCOMPARE(cboInvoices->currentText(), QString());
    QVERIFY(m_box.messages.isEmpty());
}

// Choosing a database changes the list alone: the last report stays on screen,
// and a database without billable rows leaves the list and its text empty, silently.
void tst_frmMain::reopenKeepsTheReportAndMayListNothing()
{
    // Each row lacks one thing a billable row needs: the first its hours, the second its name, the
    // third its price.
    const QString nothingBillable = writeFixtureDatabase(
        m_dir, QStringLiteral("nothing-billable.mdb"),
        vornelTable(QStringLiteral("1\t5\tDesign\t\t40\t\n2\t6\t\t1\t40\t\n3\t7\tTravel\t1\t\\N\t\n")));
    QComboBox *cboInvoices = showWithFocusInInvoiceBox();
    QTest::keyClick(cboInvoices, Qt::Key_Down);
    waitUntilIdle();
    auto *lvReport = control<QTreeWidget>("lvReport");
    QCOMPARE(lvReport->topLevelItemCount(), 1);
    // Kept before the second database is opened, and checked to be filled, since two empty texts
    // would also compare equal.
    const QString grandTotal = control<QLabel>("lblTotal")->text();
    const QString totalHours = control<QLabel>("lblTotalHours")->text();
    QVERIFY(!grandTotal.isEmpty() && !totalHours.isEmpty());

    m_dialog.choose(nothingBillable);
    QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
    waitUntilIdle();
    QCOMPARE(cboInvoices->count(), 0);
    QCOMPARE(cboInvoices->currentText(), QString());
    QCOMPARE(lvReport->topLevelItemCount(), 1);
    QCOMPARE(lvReport->topLevelItem(0)->text(0), QStringLiteral("Design"));
    QCOMPARE(control<QLabel>("lblTotal")->text(), grandTotal);
    QCOMPARE(control<QLabel>("lblTotalHours")->text(), totalHours);
    QVERIFY(m_box.messages.isEmpty());
}

void tst_frmMain::reopenCancelledChangesNothing()
{
    m_dialog.choose(m_jobsPath);
    startWindow(false);
    auto *cboInvoices = control<QComboBox>("cboInvoices");
    cboInvoices->setEditText(QStringLiteral("3003"));

    m_dialog.cancel();
    control<QAction>("mnuOpen")->trigger();
    waitUntilIdle();
    QCOMPARE(cboInvoices->count(), 4);
    QCOMPARE(cboInvoices->currentText(), QStringLiteral("3003"));
    QCOMPARE(m_window->databasePath(), m_jobsPath);
    QVERIFY(m_box.messages.isEmpty());
}

void tst_frmMain::reopenFailureKeepsList()
{
    m_dialog.choose(m_jobsPath);
    startWindow(false);
    auto *cboInvoices = control<QComboBox>("cboInvoices");

    m_dialog.choose(m_notDatabasePath);
    control<QAction>("mnuOpen")->trigger();
    waitUntilIdle();
    QCOMPARE(m_box.messages.size(), 1);
    QVERIFY2(m_box.messages.first().prompt.startsWith(QStringLiteral("3343: ")),
             qPrintable(m_box.messages.first().prompt));
    // The failed file's path is kept, but the four entries are still those of the database opened
    // before.
    QCOMPARE(cboInvoices->count(), 4);
    QCOMPARE(m_window->databasePath(), m_notDatabasePath);
}

void tst_frmMain::typingRunsNothing()
{
    QComboBox *cboInvoices = showWithFocusInInvoiceBox();
    auto *lvReport = control<QTreeWidget>("lvReport");
    // A report would clear this row first.
    new QTreeWidgetItem(lvReport, QStringList{QStringLiteral("untouched")});
    // The text typed is a real entry, so a report run on typing alone would show here.
    QTest::keyClicks(cboInvoices, QStringLiteral("1001"));
    QCOMPARE(cboInvoices->currentText(), QStringLiteral("1001"));
    // The completions offered are closed without picking one, then the box is left.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTest::keyClick(cboInvoices, Qt::Key_Tab);
    QTRY_VERIFY(!cboInvoices->hasFocus());
    // Enter on a text that is no entry runs nothing either.
    typeInvoiceAndEnter(QStringLiteral("9999"));

    QCOMPARE(lvReport->topLevelItemCount(), 1);
    QCOMPARE(lvReport->topLevelItem(0)->text(0), QStringLiteral("untouched"));
    QCOMPARE(cboInvoices->count(), 4);
    QVERIFY(m_box.messages.isEmpty());
}

void tst_frmMain::enterOnAnEntryRunsReport()
{
    QComboBox *cboInvoices = showWithFocusInInvoiceBox();
    // Typed in full, the text matches an entry, and Enter then counts as picking it, with no need
    // for the list or for activated() from the test.
    QTest::keyClicks(cboInvoices, QStringLiteral("2002"));
    QTest::keyClick(cboInvoices, Qt::Key_Return);
    waitUntilIdle();
    auto *lvReport = control<QTreeWidget>("lvReport");
    QCOMPARE(lvReport->topLevelItemCount(), 1);
    QCOMPARE(lvReport->topLevelItem(0)->text(0), QStringLiteral("Travel"));
    QCOMPARE(cboInvoices->currentText(), QStringLiteral("2002"));
    QVERIFY(m_box.messages.isEmpty());
}

// Typing offers the entries that begin with the text; picking one runs its report.
void tst_frmMain::completionPickRunsReport()
{
    QComboBox *cboInvoices = showWithFocusInInvoiceBox();
    QTest::keyClicks(cboInvoices, QStringLiteral("3"));
    // The completions are a view of their own, so the keys below are sent to it and not to the
    // box. Of the four entries 3003 alone begins with 3.
    QAbstractItemView *offered = cboInvoices->completer()->popup();
    QTRY_VERIFY(offered->isVisible());
    QCOMPARE(offered->model()->rowCount(), 1);
    QCOMPARE(offered->model()->index(0, 0).data().toString(), QStringLiteral("3003"));
    // Nothing runs while the completions show.
    QCOMPARE(control<QTreeWidget>("lvReport")->topLevelItemCount(), 0);
    // No completion is marked at first: Down marks the one offered, Return takes it.
    QTest::keyClick(offered, Qt::Key_Down);
    QTest::keyClick(offered, Qt::Key_Return);
    waitUntilIdle();
    QCOMPARE(cboInvoices->currentText(), QStringLiteral("3003"));
    auto *lvReport = control<QTreeWidget>("lvReport");
    QCOMPARE(lvReport->topLevelItemCount(), 1);
    QCOMPARE(lvReport->topLevelItem(0)->text(0), QStringLiteral("Paint"));
}

// Alt+F opens the File menu, F10 the menu bar, Alt+I moves to the invoice box;
// no box gets the letter.
void tst_frmMain::menuKeys()
{
    startWindow();
    showAndActivate();
    auto *cboInvoices = control<QComboBox>("cboInvoices");
    cboInvoices->setFocus();
    QTRY_VERIFY(cboInvoices->hasFocus());
    QMenu *mnuFile = m_window->findChild<QMenu *>(QStringLiteral("mnuFile"));
    QVERIFY(mnuFile);
    // Sent to the focused box and not to the window, as on a real keyboard; the menu's letter must
    // be found from there.
    QTest::keyClick(cboInvoices, Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(mnuFile->isVisible());
    QCOMPARE(cboInvoices->currentText(), QString());
    mnuFile->close();
    QTRY_VERIFY(!mnuFile->isVisible());

    QTest::keyClick(m_window.get(), Qt::Key_F10);
    QTRY_COMPARE(m_window->menuBar()->activeAction(), mnuFile->menuAction());
    QCOMPARE(m_window->menuBar()->actions().first()->text(), QStringLiteral("&File"));
    QTest::keyClick(m_window->menuBar(), Qt::Key_Escape);
    QTRY_VERIFY(!m_window->menuBar()->activeAction());

    auto *txtSoldToPhone = control<QLineEdit>("txtSoldToPhone");
    txtSoldToPhone->setFocus();
    QTRY_VERIFY(txtSoldToPhone->hasFocus());
    QTest::keyClick(txtSoldToPhone, Qt::Key_I, Qt::AltModifier);
    QTRY_VERIFY(cboInvoices->hasFocus());
    QCOMPARE(txtSoldToPhone->text(), QString());
    QCOMPARE(cboInvoices->currentText(), QString());
    QVERIFY(!mnuFile->isVisible());
}

// The save dialogs start beside the database, never beside the program (where
// an installed program keeps its template), then where the last file went;
// they propose the invoice's own name and add the extension to a name typed
// without one.
void tst_frmMain::saveDialogs_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QString>("extension");
    QTest::addRow("Save Invoice") << QByteArray("mnuSave") << "htm";
    QTest::addRow("Export PDF") << QByteArray("mnuExportPdf") << "pdf";
}

void tst_frmMain::saveDialogs()
{
    QFETCH(QByteArray, command);
    QFETCH(QString, extension);
    writeBytes(QDir(m_programDir).filePath(QStringLiteral("invoice.htm")), "<p>(Number)</p>\r\n");
    const auto removeTemplate =
        qScopeGuard([this] { QFile::remove(QDir(m_programDir).filePath(QStringLiteral("invoice.htm"))); });
    m_dialog.choose(m_jobsPath);
    startWindow(false);
    showAndActivate();
    pickFirstInvoice();
    QCOMPARE(control<QComboBox>("cboInvoices")->currentText(), QStringLiteral("1001"));

    // A folder apart from the database's and the program's, so the start folder of the second
    // dialog shows that the last save is remembered.
    QTemporaryDir savedDir;
    QVERIFY(savedDir.isValid());
    m_dialog.choose(savedDir.filePath(QStringLiteral("mine")));
    control<QAction>(command.constData())->trigger();
    waitUntilIdle();
    QVERIFY2(m_box.messages.isEmpty(), qPrintable(prompts(m_box).join(u'\n')));
    const QString saved = savedDir.filePath(QStringLiteral("mine.") + extension);
    QVERIFY2(QFileInfo(saved).size() > 0, qPrintable(saved));
    // The name must have got its extension before the file was written, so there is no second file
    // without one.
    QVERIFY(!QFileInfo::exists(savedDir.filePath(QStringLiteral("mine"))));

    m_dialog.cancel();
    control<QAction>(command.constData())->trigger();
    // Request 0 is the Open dialog at start-up, 1 the save and 2 the cancelled one. The reference
    // is taken after the last request, when the list no longer grows.
    QCOMPARE(m_dialog.requests.size(), 3);
    const platform::FileDialogRequest &first = m_dialog.requests[1];
    QVERIFY(first.save);
    QCOMPARE(first.initialDirectory, QFileInfo(m_jobsPath).absolutePath());
    QCOMPARE(first.fileName, QStringLiteral("invoice-1001.") + extension);
    QCOMPARE(first.defaultSuffix, extension);
    QVERIFY(first.confirmOverwrite);
    QCOMPARE(m_dialog.requests[2].initialDirectory, savedDir.path());
    QCOMPARE(m_dialog.requests[2].fileName, QStringLiteral("invoice-1001.") + extension);
    QVERIFY(m_box.messages.isEmpty());
}

// The Open dialog starts beside the database last opened, also after a
// restart, and File, Open Recent lists the databases that opened, the last
// one first.
void tst_frmMain::openDialogAndRecentDatabasesSurviveRestart()
{
    const auto recentItems = [this] {
        QStringList texts;
        for (QAction *item : control<QMenu>("mnuRecent")->actions())
            texts << item->text();
        return texts;
    };
    startWindow();
    QVERIFY(!control<QMenu>("mnuRecent")->isEnabled());
    m_dialog.choose(m_jobsPath);
    control<QAction>("mnuOpen")->trigger();
    waitUntilIdle();
    m_dialog.choose(m_otherJobsPath);
    control<QAction>("mnuOpen")->trigger();
    waitUntilIdle();
    // A file that is no database does not join the list.
    m_dialog.choose(m_notDatabasePath);
    control<QAction>("mnuOpen")->trigger();
    waitUntilIdle();
    // The error is expected, and cleared so that the check at the end covers the rest of the test.
    QCOMPARE(m_box.messages.size(), 1);
    m_box.messages.clear();

    // Destroying the window and starting another plays the restart; what survives must come from
    // the stored settings, which init clears only between tests.
    m_window.reset();
    m_dialog.requests.clear();
    startWindow();
    QCOMPARE(m_dialog.requests.first().initialDirectory, QFileInfo(m_otherJobsPath).absolutePath());
    // The number after the ampersand is the item's key. The most recent database comes first, and
    // the file that failed to open is missing.
    QCOMPARE(recentItems(), (QStringList{u"&1 "_s + m_otherJobsPath, u"&2 "_s + m_jobsPath}));
    QVERIFY(control<QMenu>("mnuRecent")->isEnabled());

    // Choosing one opens it without a dialog, and puts it first.
    control<QAction>("mnuRecent2")->trigger();
    waitUntilIdle();
    QCOMPARE(m_dialog.requests.size(), 1);
    QCOMPARE(m_window->databasePath(), m_jobsPath);
    QCOMPARE(entries(*control<QComboBox>("cboInvoices")).size(), 4);
    QCOMPARE(recentItems(), (QStringList{u"&1 "_s + m_jobsPath, u"&2 "_s + m_otherJobsPath}));
    QVERIFY(m_box.messages.isEmpty());
}

// A database named on the command line, or handed over by the file manager
// through the menu entry's Exec line, opens without the Open dialog.
void tst_frmMain::databaseGivenAtStart_data()
{
    QTest::addColumn<bool>("throughDesktopEntry");
    QTest::addRow("argument") << false;
    QTest::addRow("the desktop entry's Exec line") << true;
}

void tst_frmMain::databaseGivenAtStart()
{
    QFETCH(bool, throughDesktopEntry);
    QStringList arguments{m_jobsPath};
    if (throughDesktopEntry) {
        // The entry's path comes from a compile-time macro. The line is taken from the file
        // itself, so a change to its Exec line is tested too.
        QFile entry(QStringLiteral(VORNEL_DESKTOP_ENTRY));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        QString exec;
        while (!entry.atEnd()) {
            const QString line = QString::fromUtf8(entry.readLine()).trimmed();
            if (line.startsWith("Exec="_L1))
                exec = line.mid(5);
        }
        QStringList words = exec.split(u' ', Qt::SkipEmptyParts);
        QCOMPARE(words.value(0), QStringLiteral("vornel-invoicing"));
        QVERIFY2(words.contains("%f"_L1), qPrintable(exec));
        // The line was split before %f is replaced, so a database path with blanks stays one
        // argument.
        words.replaceInStrings(QStringLiteral("%f"), m_jobsPath);
        arguments = words.mid(1);
    }
    // Such arguments must be recognised as a start of the window and not as a command for the
    // command line.
    QVERIFY(!cli::isCommandLine(arguments));
    m_window = std::make_unique<frmMain>(m_dialog, m_box, jobdb::DBEngine(), m_windowProgramDir);
    // With a path given Load asks for nothing; startWindow cannot be used here, as it calls Load
    // without one.
    m_window->Load(arguments.value(0));
    waitUntilIdle();
    QVERIFY(m_dialog.requests.isEmpty());
    QCOMPARE(m_window->databasePath(), m_jobsPath);
    QCOMPARE(entries(*control<QComboBox>("cboInvoices")),
             (QStringList{u"1001"_s, u"2002"_s, u"3003"_s, u"8008"_s}));
    QCOMPARE(sellerTexts(), sellerBlock);
    QVERIFY(m_box.messages.isEmpty());
}

// As the package lays them out: the program's template and seller file are
// links to files elsewhere. Neither is ever replaced by an invoice.
void tst_frmMain::programFilesNeverOverwritten_data()
{
    QTest::addColumn<QString>("chosen"); // below the test folder
    QTest::addColumn<bool>("pdf");
    QTest::addRow("the template through its link") << "installed/invoice.htm" << false;
    QTest::addRow("the template the link names") << "etc/invoice.htm" << false;
    QTest::addRow("the seller file the link names") << "etc/xpn.onq" << false;
    QTest::addRow("PDF onto the template") << "etc/invoice.htm" << true;
}

void tst_frmMain::programFilesNeverOverwritten()
{
    QFETCH(QString, chosen);
    QFETCH(bool, pdf);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkpath(QStringLiteral("installed")) && root.mkpath(QStringLiteral("etc")));
    const QByteArray templateText = "<p>(Number)</p>\r\n";
    writeBytes(root.filePath(QStringLiteral("etc/invoice.htm")), templateText);
    writeBytes(root.filePath(QStringLiteral("etc/xpn.onq")), sellerFile);
    // The program folder holds links alone, and the files they name lie in etc, so a target can be
    // the same file under two different paths.
    for (const QString &name : {QStringLiteral("invoice.htm"), QStringLiteral("xpn.onq")})
        QVERIFY(QFile::link(root.filePath(QStringLiteral("etc/") + name),
                            root.filePath(QStringLiteral("installed/") + name)));
    m_windowProgramDir = root.filePath(QStringLiteral("installed"));
    startWindowOn(m_jobsPath);
    pickInvoice(QStringLiteral("1001"));

    const QString target = root.filePath(chosen);
    // Read through whatever path the row chose, before the save, so the content afterwards is
    // compared with what really was there.
    QFile original(target);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();
    m_dialog.choose(target);
    control<QAction>(pdf ? "mnuExportPdf" : "mnuSave")->trigger();
    waitUntilIdle();
    // The save dialog did open and its answer was used; the refusal comes after it, when the
    // target is known.
    QCOMPARE(m_box.messages.size(), 1);
    QVERIFY2(m_box.messages.first().prompt.startsWith(QStringLiteral("75: '") + target +
                                                      QStringLiteral("' is the program's")),
             qPrintable(m_box.messages.first().prompt));
    QFile after(target);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), bytes);
    // The link itself must survive too: a save that replaced it by a plain file would cut the
    // program off from the template in etc.
    QVERIFY(QFileInfo(root.filePath(QStringLiteral("installed/invoice.htm"))).isSymLink());
    // The folder is a local and is deleted on return, so the window that uses it goes first.
    m_window.reset();
}

void tst_frmMain::arrowKeyPickRunsReport()
{
    QComboBox *cboInvoices = showWithFocusInInvoiceBox();
    auto *lvReport = control<QTreeWidget>("lvReport");
    QTest::keyClick(cboInvoices, Qt::Key_Down);
    waitUntilIdle();
    QCOMPARE(cboInvoices->currentText(), QStringLiteral("1001"));
    QCOMPARE(lvReport->topLevelItemCount(), 1);
    // The two rows of 1001 become one line: 2 + 1 hours at 40, the price of the first row and not
    // the 45 of the second, make $120.00.
    const QTreeWidgetItem *row = lvReport->topLevelItem(0);
    QCOMPARE(row->text(0), QStringLiteral("Design"));
    QCOMPARE(row->text(1), QStringLiteral("3"));
    QCOMPARE(row->text(2), QStringLiteral("$40"));
    QCOMPARE(row->text(3), QStringLiteral("$120.00"));
    // The hours are shown with two significant figures here, 3.0, while the grid has a plain 3.
    QCOMPARE(control<QLabel>("lblTotalHours")->text(), QStringLiteral("Total Hours: 3.0"));
    QVERIFY(m_box.messages.isEmpty());

    QTest::keyClick(cboInvoices, Qt::Key_Down);
    waitUntilIdle();
    QCOMPARE(cboInvoices->currentText(), QStringLiteral("2002"));
    QCOMPARE(lvReport->topLevelItemCount(), 1);
    QCOMPARE(lvReport->topLevelItem(0)->text(0), QStringLiteral("Travel"));
    // Centred columns keep their header's alignment in the rows.
    QCOMPARE(Qt::Alignment(lvReport->topLevelItem(0)->textAlignment(1)), Qt::Alignment(Qt::AlignCenter));
    // The mask drops the vertical part of the alignment, which is of no interest for the left
    // column.
    QCOMPARE(Qt::Alignment(lvReport->topLevelItem(0)->textAlignment(0)) & Qt::AlignHorizontal_Mask,
             Qt::Alignment(Qt::AlignLeft));
}

void tst_frmMain::mousePickRunsReport()
{
    m_dialog.choose(m_jobsPath);
    startWindow(false);
    showAndActivate();
    auto *cboInvoices = control<QComboBox>("cboInvoices");
    auto *lvReport = control<QTreeWidget>("lvReport");

    cboInvoices->showPopup();
    QAbstractItemView *view = cboInvoices->view();
    QTRY_VERIFY(view->isVisible());
    // Row 2 counts from 0 and is the third entry, 3003. The position is taken after the list is
    // visible, since its layout is not settled before that.
    const QRect third = view->visualRect(view->model()->index(2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, third.center());
    QTRY_COMPARE(cboInvoices->currentText(), QStringLiteral("3003"));
    waitUntilIdle();
    QCOMPARE(lvReport->topLevelItemCount(), 1);
    QCOMPARE(lvReport->topLevelItem(0)->text(0), QStringLiteral("Paint"));
}

void tst_frmMain::failingReportShowsError()
{
    m_dialog.choose(m_jobsPath);
    startWindow(false);
    auto *cboInvoices = control<QComboBox>("cboInvoices");
    // 8008 is billed at a price that is no number.
    cboInvoices->setCurrentIndex(3);
    // Choosing by index and sending activated() runs the report as a user's pick would. 8008 is
    // the fourth entry, index 3.
    QVERIFY(QMetaObject::invokeMethod(cboInvoices, "activated", Q_ARG(int, 3)));
    waitUntilIdle();
    QCOMPARE(prompts(m_box), QStringList{QStringLiteral("13: Type mismatch")});
    QCOMPARE(control<QTreeWidget>("lvReport")->topLevelItemCount(), 0);
}

// While a slow read runs the window keeps painting and its timers run, but it
// takes no input and does not close; the list arrives once the reader is done.
void tst_frmMain::slowReadKeepsWindowPaintingAndDeaf()
{
    // This reader is a separate program beside the test; the environment variable makes it slow.
    // The engine is a member and not a local, because the window goes on using it until cleanup.
    m_slowEngine.readerSettings().program =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vornel-mdb-reader-faults"));
    qputenv("VORNEL_READER_FAULT", "slow");
    // The variable would reach every reader process started later, so the guard takes it away also
    // when a check fails.
    const auto healthyReader = qScopeGuard([] { qunsetenv("VORNEL_READER_FAULT"); });
    m_dialog.choose(m_jobsPath);
    // Built by hand, since startWindow waits for the read to end and this test needs the time
    // before that.
    m_window = std::make_unique<frmMain>(m_dialog, m_box, m_slowEngine, m_windowProgramDir);
    m_window->Load();
    QVERIFY(m_window->isBusy());
    showAndActivate();
    bool timerRan = false;
    // The timer fires only if the event loop keeps running during the read.
    QTimer::singleShot(50, this, [&timerRan] { timerRan = true; });
    QTRY_VERIFY(timerRan);
    QVERIFY(m_window->isBusy());
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // Unheard: either would show a dialog or an error box (there is no template).
    QTest::keyClick(m_window.get(), Qt::Key_O, Qt::ControlModifier);
    QTest::mouseClick(control<QPushButton>("cmdSaveInvoice"), Qt::LeftButton);
    m_window->close();
    QVERIFY(m_window->isVisible());
    // At this point the database is still being read, so the checks above did fall into the busy
    // time; the seller file is read after the database, and its boxes are still empty.
    QVERIFY(m_window->isBusy());
    QVERIFY(control<QLineEdit>("txtSoldBy1")->text().isEmpty());

    waitUntilIdle();
    QCOMPARE(entries(*control<QComboBox>("cboInvoices")),
             (QStringList{QStringLiteral("1001"), QStringLiteral("2002"), QStringLiteral("3003"),
                          QStringLiteral("8008")}));
    QCOMPARE(sellerTexts(), sellerBlock);
    // The close request made during the read did not close the window then; once the read is over
    // the window is hidden.
    QVERIFY(!m_window->isVisible());
    // One request, the one at start-up: Ctrl+O was dropped and not kept for later.
    QCOMPARE(m_dialog.requests.size(), 1);
    QVERIFY(m_box.messages.isEmpty());
}

void tst_frmMain::saveByButtonMenuAndShortcut()
{
    startWindowOn(m_jobsPath);
    showAndActivate();
    pickInvoice(QStringLiteral("1001"));
    // No template beside the program: each way of saving reports it once.
    const QString noTemplate = QStringLiteral("53: File not found: '%1/invoice.htm'").arg(m_programDir);
    control<QPushButton>("cmdSaveInvoice")->click();
    QCOMPARE(prompts(m_box), QStringList{noTemplate});
    control<QAction>("mnuSave")->trigger();
    QCOMPARE(m_box.messages.size(), 2);
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_box.messages.size(), 3);
    QCOMPARE(m_box.messages.last().prompt, noTemplate);

    // With a template, a cancelled save dialog is silent.
    writeBytes(QDir(m_programDir).filePath(QStringLiteral("invoice.htm")), "<p>(Number)</p>\r\n");
    // The template now exists, so the command gets as far as the dialog. No answer was queued
    // before, since a missing template is reported before any dialog opens.
    m_dialog.cancel();
    QTest::keyClick(m_window.get(), Qt::Key_S, Qt::ControlModifier);
    // Removed before the checks, so that a failed one does not leave the template to later tests.
    QFile::remove(QDir(m_programDir).filePath(QStringLiteral("invoice.htm")));
    QCOMPARE(m_box.messages.size(), 3);
    QCOMPARE(m_dialog.requests.size(), 2);
    QVERIFY(m_dialog.requests.last().save);
    QCOMPARE(m_dialog.requests.last().title, QStringLiteral("Save"));
}

// The window reports a failed save with the error the command line prints:
// the two share the saving code.
void tst_frmMain::saveFailureShownInErrorBox_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("prompt"); // the file that failed follows
    QTest::addRow("full disk") << "full disk"
                               << "61: Disk full";
    QTest::addRow("template is a FIFO") << "template fifo"
                                        << "75: Path/File access error";
    QTest::addRow("target is a FIFO nobody reads") << "target fifo"
                                                   << "75: Path/File access error";
}

void tst_frmMain::saveFailureShownInErrorBox()
{
    QFETCH(QString, failure);
    QFETCH(QString, prompt);
    const QString templatePath = QDir(m_programDir).filePath(QStringLiteral("invoice.htm"));
    QTemporaryDir targetDir;
    QString target = targetDir.filePath(QStringLiteral("invoice.htm"));
    // Made for every row, though just the full-disk row writes to it; that row is skipped where
    // such a file system cannot be mounted.
    SmallFileSystem disk(64);
    if (failure == QLatin1String("template fifo")) {
        QVERIFY(makeFifo(templatePath));
    } else {
        // The 20000 blanks make the invoice larger than the room left on the small file system, so
        // writing it there has to fail.
        writeBytes(templatePath, "<p>(Number)</p>\r\n" + QByteArray(20000, ' ') + "\r\n");
        if (failure == QLatin1String("target fifo")) {
            QVERIFY(makeFifo(target));
        } else {
            if (!disk.isMounted())
                QSKIP(qPrintable(disk.why()));
            target = disk.filePath(QStringLiteral("invoice.htm"));
            QVERIFY(disk.fillLeaving(1));
        }
    }
    startWindowOn(m_jobsPath);
    showAndActivate();
    pickInvoice(QStringLiteral("1001"));
    // With a FIFO as template the error comes before the save dialog, and an unused answer would
    // fail cleanup.
    if (failure != QLatin1String("template fifo"))
        m_dialog.choose(target);
    control<QPushButton>("cmdSaveInvoice")->click();
    QFile::remove(templatePath);
    const QString failedFile = failure == QLatin1String("template fifo") ? templatePath : target;
    QCOMPARE(prompts(m_box), QStringList{prompt + QStringLiteral(": '%1'").arg(failedFile)});
    // A write that failed must not leave a part of an invoice behind.
    if (failure == QLatin1String("full disk"))
        QVERIFY(!QFileInfo::exists(target));
}

// Save, Preview, Export PDF and Print write out only an invoice whose number,
// lines and totals belong together; otherwise one message says why, and no
// dialog opens and nothing is written.
void tst_frmMain::onlyWholeInvoicesLeave_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("refusal"); // the message's start; empty: written
    const QString jobs = m_jobsPath;
    // The refusal texts contain paths made at run time, so the table is built here and not as a
    // constant.
    const struct
    {
        const char *sequence;
        QString refusal;
    } sequences[] = {
        {"failed report after a whole one",
         QStringLiteral("13: The report of invoice 8008 of '%1' failed (13: Type mismatch)").arg(jobs)},
        {"second database opened",
         QStringLiteral("3021: No invoice is picked: pick one in the list of '%1'.").arg(m_otherJobsPath)},
        {"typed non-entry and Enter",
         QStringLiteral("3021: The lines shown are invoice 1001's, not invoice 9999's of '%1'").arg(jobs)},
        {"no database", QStringLiteral("3021: No database is open")},
        {"edited address", QString()},
    };
    // Four refused sequences times five commands, and one row for the edited address: 21 rows.
    for (const auto &each : sequences) {
        for (const char *command :
             {"mnuSave", "mnuPreview", "mnuExportPdf", "mnuExportEInvoice", "mnuPrint"}) {
            // A whole invoice is written by each command elsewhere; here by Save.
            if (each.refusal.isEmpty() && qstrcmp(command, "mnuSave") != 0)
                continue;
            QTest::addRow("%s, %s", each.sequence, command)
                << QString::fromLatin1(each.sequence) << QString::fromLatin1(command) << each.refusal;
        }
    }
}

void tst_frmMain::onlyWholeInvoicesLeave()
{
    QFETCH(QString, sequence);
    QFETCH(QString, command);
    QFETCH(QString, refusal);
    writeBytes(QDir(m_programDir).filePath(QStringLiteral("invoice.htm")),
               "<p>No. (Number): (SoldToAddress1) (GrandTotal)</p>\r\n");
    const auto removeTemplate =
        qScopeGuard([this] { QFile::remove(QDir(m_programDir).filePath(QStringLiteral("invoice.htm"))); });
    // Without a file set it would cancel, but in the refused rows it must not even be shown.
    ScriptedPrintDialog printDialog;
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("invoice.htm"));
    if (sequence == QLatin1String("no database")) {
        startWindow();
    } else {
        startWindowOn(m_jobsPath);
        pickInvoice(QStringLiteral("1001"));
    }
    // Set after the window exists and before any command, so that no real print dialog can open.
    m_window->setPrintDialog(printDialog);
    showAndActivate();
    auto *cboInvoices = control<QComboBox>("cboInvoices");
    if (sequence == QLatin1String("failed report after a whole one")) {
        pickInvoice(QStringLiteral("8008"));
        QCOMPARE(prompts(m_box), QStringList{QStringLiteral("13: Type mismatch")});
        m_box.messages.clear();
    } else if (sequence == QLatin1String("second database opened")) {
        m_dialog.choose(m_otherJobsPath);
        control<QAction>("mnuOpen")->trigger();
        waitUntilIdle();
        QCOMPARE(cboInvoices->count(), 2);
    } else if (sequence == QLatin1String("typed non-entry and Enter")) {
        typeInvoiceAndEnter(QStringLiteral("9999"));
    } else if (sequence == QLatin1String("edited address")) {
        // An edit by the user does not make the invoice unusable: the boxes are read when it is
        // saved, so the new name is expected in the file.
        control<QLineEdit>("txtSoldTo1")->setText(QStringLiteral("Edited Customer"));
    }
    QVERIFY(m_box.messages.isEmpty());

    const qsizetype dialogsBefore = m_dialog.requests.size();
    // An answer is queued even where no dialog may open. Should one open by mistake, the test then
    // fails on the counts and files below instead of on a dialog without an answer.
    m_dialog.choose(refusal.isEmpty() ? target : out.filePath(QStringLiteral("refused.pdf")));
    control<QAction>(command.toLatin1().constData())->trigger();
    waitUntilIdle();
    if (!refusal.isEmpty()) {
        QCOMPARE(m_box.messages.size(), 1);
        QVERIFY2(m_box.messages.first().prompt.startsWith(refusal),
                 qPrintable(m_box.messages.first().prompt));
        QVERIFY(m_box.messages.first().prompt.endsWith(QStringLiteral(" Nothing was written.")));
        QCOMPARE(m_dialog.requests.size(), dialogsBefore);
        QCOMPARE(printDialog.shown, 0);
        QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList());
        // The other commands stop here, with the unused answer cleared for cleanup. Save goes on
        // to show that the window recovers.
        if (command != QLatin1String("mnuSave")) {
            m_dialog.answers.clear();
            return;
        }
        // Picking the invoice makes it whole again: it saves as before.
        m_box.messages.clear();
        m_dialog.answers.clear();
        if (sequence == QLatin1String("no database")) {
            m_dialog.choose(m_jobsPath);
            control<QAction>("mnuOpen")->trigger();
            waitUntilIdle();
        }
        // The first entry depends on the sequence: 9 after the second database was opened, 1001
        // otherwise.
        pickInvoice(cboInvoices->itemText(0));
        m_dialog.choose(target);
        control<QAction>("mnuSave")->trigger();
        waitUntilIdle();
    }
    QVERIFY(prompts(m_box).isEmpty());
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // After a refusal just the start up to the number is compared, because the total differs
    // between the sequences.
    const QByteArray expected = refusal.isEmpty() ? QByteArray("<p>No. 1001: Edited Customer $120.00</p>\r\n")
                                                  : "<p>No. " + cboInvoices->itemText(0).toUtf8();
    QVERIFY2(saved.readAll().startsWith(expected), expected.constData());
}

void tst_frmMain::errorPrompt_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("prompt");

    QTest::addRow("file error") << 53 << QStringLiteral("File not found")
                                << QStringLiteral("53: File not found");
    QTest::addRow("negative number") << -2147221504 << QStringLiteral("Automation error")
                                     << QStringLiteral("-2147221504: Automation error");
    QTest::addRow("empty description") << 3343 << QString() << QStringLiteral("3343: ");
    QTest::addRow("blanks kept") << 5 << QStringLiteral(" x ") << QStringLiteral("5:  x ");
}

void tst_frmMain::errorPrompt()
{
    QFETCH(int, number);
    QFETCH(QString, description);
    QFETCH(QString, prompt);

    // This test needs no window: it calls createError directly with a box of its own.
    RecordingMessageBox box;
    platform::CurrentError current;
    platform::createError(current, box);
    // An error state that was never set shows nothing, so createError can be called whether or not
    // something failed.
    QVERIFY2(box.messages.isEmpty(), "shown while no error is current");

    current.set(platform::Error(number, description));
    platform::createError(current, box);
    QCOMPARE(box.messages.size(), 1);
    QCOMPARE(box.messages.first().prompt, prompt);
    QCOMPARE(box.messages.first().title, QStringLiteral("Error"));
    QCOMPARE(box.messages.first().style, 48);
}

void tst_frmMain::windowProperties()
{
    startWindow();
    showAndActivate();
    QCOMPARE(m_window->objectName(), QStringLiteral("frmMain"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Vornel 4 Invoicing Program"));
    // The size of the area below the menu bar, without the row for taxes, which makes it 17 pixels
    // higher when it shows.
    QCOMPARE(m_window->centralWidget()->size(), QSize(429, 419));
    QCOMPARE(m_window->centralWidget()->y(), m_window->menuBar()->height());
    // Equal limits are what keep the user from resizing the window.
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
    QCOMPARE(m_window->size(), m_window->minimumSize());

    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void tst_frmMain::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");

    // The parent matters because the positions in the table are relative to it: both address
    // frames hold boxes at the same coordinates.
    const QString client = QStringLiteral("client");
    const QString soldTo = QStringLiteral("Frame2_0");
    const QString from = QStringLiteral("Frame2_1");
    QTest::addRow("cboInvoices") << "cboInvoices" << client << QRect(1440, 240, 1695, 315) << QString();
    QTest::addRow("Frame2(1)") << "Frame2_1" << client << QRect(3240, 720, 2895, 1815) << "From";
    QTest::addRow("Frame2(0)") << "Frame2_0" << client << QRect(240, 720, 2895, 1815) << "Sold To";
    QTest::addRow("lvReport") << "lvReport" << client << QRect(240, 2640, 5895, 3135) << QString();
    QTest::addRow("lblTotal") << "lblTotal" << client << QRect(4560, 5880, 1575, 255) << QString();
    QTest::addRow("txtSoldTo1") << "txtSoldTo1" << soldTo << QRect(120, 240, 2655, 285) << QString();
    QTest::addRow("txtSoldToPhone") << "txtSoldToPhone" << soldTo << QRect(720, 1320, 2055, 285) << QString();
    QTest::addRow("txtSoldTo2") << "txtSoldTo2" << soldTo << QRect(120, 600, 2655, 285) << QString();
    QTest::addRow("txtSoldTo3") << "txtSoldTo3" << soldTo << QRect(120, 960, 1335, 285) << QString();
    QTest::addRow("lblTotalHours") << "lblTotalHours" << client << QRect(2760, 5880, 1575, 255) << QString();
    QTest::addRow("txtSoldTo4") << "txtSoldTo4" << soldTo << QRect(1560, 960, 1215, 285) << QString();
    QTest::addRow("txtSoldBy4") << "txtSoldBy4" << from << QRect(1560, 960, 1215, 285) << QString();
    QTest::addRow("txtSoldBy3") << "txtSoldBy3" << from << QRect(120, 960, 1335, 285) << QString();
    QTest::addRow("txtSoldBy2") << "txtSoldBy2" << from << QRect(120, 600, 2655, 285) << QString();
    QTest::addRow("txtSoldByPhone") << "txtSoldByPhone" << from << QRect(720, 1320, 2055, 285) << QString();
    QTest::addRow("txtSoldBy1") << "txtSoldBy1" << from << QRect(120, 240, 2655, 285) << QString();
    QTest::addRow("cmdSaveInvoice") << "cmdSaveInvoice" << client << QRect(4920, 200, 1215, 375)
                                    << "Save Invoice";
    // Labels size themselves to their captions: only their corner is fixed.
    QTest::addRow("Label1") << "Label1" << client << QRect(240, 300, 0, 0) << "Select Invoice:";
    QTest::addRow("Label2") << "Label2" << soldTo << QRect(120, 1370, 0, 0) << "Phone:";
    QTest::addRow("Label3") << "Label3" << from << QRect(120, 1365, 0, 0) << "Phone:";
}

void tst_frmMain::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);

    // As created, before the start-up sequence fills anything.
    m_window = std::make_unique<frmMain>(m_dialog, m_box, jobdb::DBEngine(), m_windowProgramDir);
    QWidget *widget = control<QWidget>(qPrintable(name));
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // The table is in twips and frmMain::twips turns it into pixels, so the test uses the window's
    // own conversion; a width of 0 marks a label of which the corner alone is compared.
    const QRect expected = frmMain::twips(twips.x(), twips.y(), twips.width(), twips.height());
    if (twips.width() == 0)
        QCOMPARE(widget->pos(), expected.topLeft());
    else
        QCOMPARE(widget->geometry(), expected);

    // The grid is none of these types and leaves the text empty, which is also the caption its row
    // expects.
    QString text;
    if (auto *label = qobject_cast<QLabel *>(widget))
        text = shownCaption(*label);
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        text = frame->title();
    else if (auto *button = qobject_cast<QPushButton *>(widget))
        text = button->text();
    else if (auto *box = qobject_cast<QLineEdit *>(widget))
        text = box->text();
    else if (auto *combo = qobject_cast<QComboBox *>(widget))
        text = combo->currentText();
    QCOMPARE(text, caption);
}

void tst_frmMain::reportColumns()
{
    startWindow();
    auto *lvReport = control<QTreeWidget>("lvReport");
    QVERIFY(!lvReport->rootIsDecorated());
    QCOMPARE(lvReport->topLevelItemCount(), 0);
    QCOMPARE(lvReport->columnCount(), 4);
    const QStringList headers = {QStringLiteral("Service"), QStringLiteral("Time Spent (Hrs)"),
                                 QStringLiteral("Price"), QStringLiteral("Total")};
    const int widths[] = {2000, 1465, 1000, 980};
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter};
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(lvReport->headerItem()->text(column), headers[column]);
        QCOMPARE(lvReport->columnWidth(column), frmMain::twips(0, 0, widths[column], 0).width());
        QCOMPARE(Qt::Alignment(lvReport->headerItem()->textAlignment(column)) & Qt::AlignHorizontal_Mask,
                 alignments[column]);
    }
}

void tst_frmMain::tabOrder()
{
    startWindow();
    const QStringList expected = {
        u"cboInvoices"_s,    u"lvReport"_s,   u"txtSoldTo1"_s,    u"txtSoldToPhone"_s, u"txtSoldTo2"_s,
        u"txtSoldTo3"_s,     u"txtSoldTo4"_s, u"txtSoldBy4"_s,    u"txtSoldBy3"_s,     u"txtSoldBy2"_s,
        u"txtSoldByPhone"_s, u"txtSoldBy1"_s, u"cmdSaveInvoice"_s};
    // Walk the focus chain once round, keeping the named widgets that take focus by Tab.
    QStringList order;
    // The chain is a ring, so the walk ends when it comes back to its start. The do loop is needed
    // because start and widget are equal at the beginning.
    QWidget *start = control<QWidget>("cboInvoices");
    QWidget *widget = start;
    do {
        // Qt's own helper widgets have no name or one that begins with qt_, such as the inner
        // parts of the grid; they are in the chain but are not the window's controls.
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->objectName().isEmpty() &&
            !widget->objectName().startsWith(QLatin1String("qt_")))
            order << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != start);
    QCOMPARE(order, expected);
    // Labels and frames must not take the focus, or Tab would stop at things that cannot be used.
    for (const char *name : {"Label1", "Label2", "Label3", "lblTotal", "lblTotalHours", "lblNetTotal",
                             "lblTaxTotal", "lblGrossTotal", "Frame2_0", "Frame2_1"})
        QCOMPARE(control<QWidget>(name)->focusPolicy(), Qt::NoFocus);
}

void tst_frmMain::menu_data()
{
    // The rows cover the whole menu, positions 0 to 11; menu() also checks the number of items, so
    // an entry added to the menu needs a row here and a new count there.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text"); // empty: a separator
    QTest::addColumn<QKeySequence>("shortcut");

    QTest::addRow("Open") << 0 << "mnuOpen"
                          << "&Open Database" << QKeySequence(Qt::CTRL | Qt::Key_O);
    QTest::addRow("Open Recent") << 1 << "mnuRecentItem"
                                 << "Open &Recent" << QKeySequence();
    QTest::addRow("Job Files Folder") << 2 << "mnuJobFiles"
                                      << "&Job Files Folder..." << QKeySequence();
    QTest::addRow("Invoice Settings") << 3 << "mnuInvoiceSettings"
                                      << "&Invoice Settings..." << QKeySequence();
    QTest::addRow("Customer Details") << 4 << "mnuCustomerDetails"
                                      << "&Customer Details..." << QKeySequence();
    QTest::addRow("Save") << 5 << "mnuSave"
                          << "&Save Invoice" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::addRow("Preview") << 6 << "mnuPreview"
                             << "Pre&view Invoice..." << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    QTest::addRow("Export PDF") << 7 << "mnuExportPdf"
                                << "&Export PDF..." << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    QTest::addRow("Export E-Invoice") << 8 << "mnuExportEInvoice"
                                      << "Expor&t E-Invoice..." << QKeySequence();
    QTest::addRow("Print") << 9 << "mnuPrint"
                           << "&Print Invoice..." << QKeySequence(Qt::CTRL | Qt::Key_P);
    QTest::addRow("separator") << 10 << "mnuBlank" << QString() << QKeySequence();
    QTest::addRow("Exit") << 11 << "mnuExit"
                          << "E&xit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
}

void tst_frmMain::menu()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    startWindow();
    const QList<QAction *> bar = m_window->menuBar()->actions();
    QCOMPARE(bar.size(), 1);
    QCOMPARE(bar.first()->text(), QStringLiteral("&File"));
    const QList<QAction *> items = bar.first()->menu()->actions();
    QCOMPARE(items.size(), 12);
    QAction *item = items[position];
    QCOMPARE(item->objectName(), name);
    QCOMPARE(item->isSeparator(), text.isEmpty());
    QCOMPARE(item->text(), text.isEmpty() ? QString() : text);
    QCOMPARE(item->shortcut(), shortcut);

    // Every item has a letter to choose it by, and no two share one.
    QSet<QChar> letters;
    // The letter is the one after the ampersand, compared without regard to case: "Expor&t
    // E-Invoice..." gives t, "E&xit" gives x. A mark at the very end would have no letter, hence
    // the check against the size before at() is called.
    for (QAction *each : items) {
        if (each->isSeparator())
            continue;
        const qsizetype mark = each->text().indexOf(u'&');
        QVERIFY2(mark >= 0 && mark + 1 < each->text().size(), qPrintable(each->text()));
        const QChar letter = each->text().at(mark + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(each->text()));
        letters.insert(letter);
    }
}

// A database copied from Windows, its job files in a folder of the user's
// choice: the choice fills the Sold To block and holds the next time.
void tst_frmMain::jobFilesFolderRememberedPerDatabase()
{
    // Hides the member function of the same name. This one uses the arrow key in the invoice box;
    // the database has the single invoice 4242, so one step down is enough.
    const auto pickInvoice = [this] {
        auto *cboInvoices = control<QComboBox>("cboInvoices");
        cboInvoices->setFocus();
        QTRY_VERIFY(cboInvoices->hasFocus());
        QTest::keyClick(cboInvoices, Qt::Key_Down);
        waitUntilIdle();
        QCOMPARE(cboInvoices->currentText(), QStringLiteral("4242"));
    };
    // Both the folder dialog and the new reading of the invoice are over when this returns, as it
    // waits for the window to be idle.
    const auto triggerJobFilesFolder = [this] {
        auto *mnuJobFiles = m_window->findChild<QAction *>(QStringLiteral("mnuJobFiles"));
        QVERIFY(mnuJobFiles);
        mnuJobFiles->trigger();
        waitUntilIdle();
    };

    const auto status = [this] { return m_window->statusBar()->currentMessage(); };
    m_dialog.choose(m_windowsJobsPath);
    startWindow(false);
    showAndActivate();
    pickInvoice();
    QCOMPARE(control<QLineEdit>("txtSoldTo1")->text(), QString());
    // The status line says which file was not found, and where it was looked for.
    const QString notFound =
        QStringLiteral("Invoice 4242: job file 'C:\\Vornel\\Jobs\\win.job' not found "
                       "(looked for in %1/dosdevices/c:, /mnt/c, %2)")
            .arg(qEnvironmentVariable("WINEPREFIX"), QFileInfo(m_windowsJobsPath).absolutePath());
    // Three places are named: drive C of the Wine folder set in initTestCase, /mnt/c, and the
    // folder of the database.
    QCOMPARE(status(), notFound);

    // A cancelled dialog changes nothing and says nothing.
    m_dialog.cancel();
    triggerJobFilesFolder();
    QCOMPARE(control<QLineEdit>("txtSoldTo1")->text(), QString());
    QCOMPARE(status(), notFound);

    m_dialog.choose(m_jobFilesFolder);
    triggerJobFilesFolder();
    // Request 0 opened the database, 1 is the folder dialog that was cancelled, 2 the one that was
    // answered. The cancelled one already had to start in the database's folder.
    QCOMPARE(m_dialog.requests.size(), 3);
    const platform::FileDialogRequest &request = m_dialog.requests[1];
    QVERIFY(request.folder);
    QCOMPARE(request.title, QStringLiteral("Job Files Folder"));
    QCOMPARE(request.initialDirectory, QFileInfo(m_windowsJobsPath).absolutePath());
    // The invoice on show is read again with the new folder.
    QCOMPARE(control<QLineEdit>("txtSoldTo1")->text(), QStringLiteral("Window Customer"));
    QCOMPARE(control<QLineEdit>("txtSoldToPhone")->text(), QStringLiteral("555-0161"));
    QCOMPARE(status(), QString());
    QVERIFY(m_box.messages.isEmpty());

    // The next time the same database is opened, the folder holds.
    m_window.reset();
    m_dialog.requests.clear();
    m_dialog.choose(m_windowsJobsPath);
    startWindow(false);
    showAndActivate();
    // No folder is chosen this time: the name can only come from the folder stored for this
    // database.
    pickInvoice();
    QCOMPARE(control<QLineEdit>("txtSoldTo1")->text(), QStringLiteral("Window Customer"));

    // Another database has a folder of its own: none yet.
    m_window.reset();
    m_dialog.requests.clear();
    m_dialog.choose(m_otherJobsPath);
    startWindow(false);
    m_dialog.cancel();
    triggerJobFilesFolder();
    // The dialog starts beside this database and not in the folder chosen for the other one.
    QCOMPARE(m_dialog.requests.last().initialDirectory, QFileInfo(m_otherJobsPath).absolutePath());
    QVERIFY(m_box.messages.isEmpty());
}

// The settings file names each database's job files folder by the
// database's path as it reads; a folder kept the way earlier versions wrote
// it (percent-encoded twice) still holds, and is moved to the new form.
void tst_frmMain::jobFilesFolderSettingReadable()
{
    const QString settingsFile = QSettings().fileName();
    const QString databasePath = QFileInfo(m_windowsJobsPath).absoluteFilePath();
    {
        // The inner scope matters: QSettings writes its file at the latest when it is destroyed,
        // and the file is read right after.
        QSettings old;
        // The path is percent-encoded here and once more by QSettings, which escapes the percent
        // sign itself: "/" becomes %2F and then %252F.
        old.setValue(u"JobFilesFolders/"_s + QString::fromLatin1(QUrl::toPercentEncoding(databasePath)),
                     m_jobFilesFolder);
    }
    QFile before(settingsFile);
    QVERIFY(before.open(QIODevice::ReadOnly));
    // Makes sure that the old form really is in the file, as otherwise the test would prove
    // nothing about moving it.
    QVERIFY(before.readAll().contains("%252F"));
    before.close();

    m_dialog.choose(m_windowsJobsPath);
    startWindow(false);
    showAndActivate();
    pickFirstInvoice();
    QCOMPARE(control<QLineEdit>("txtSoldTo1")->text(), QStringLiteral("Window Customer"));
    QCOMPARE(m_window->statusBar()->currentMessage(), QString());
    m_window.reset();

    QFile after(settingsFile);
    QVERIFY(after.open(QIODevice::ReadOnly));
    const QByteArray text = after.readAll();
    // No percent escape of the old kind may be left: the old key is removed and not just joined by
    // a new one.
    QVERIFY2(!text.contains("%2"), text.constData());
    // "/" stands as "\\" in a key; the rest of the path reads as it is.
    QString keyText = databasePath.mid(1);
    // /tmp/a/jobs.mdb, for example, is expected as tmp\a\jobs.mdb: the first slash is dropped and
    // the others become single backslashes.
    keyText.replace(u'/', u'\\');
    // The group line, key and value are looked for as one piece, so the entry must come first in
    // its group, spelt exactly like this.
    QVERIFY2(text.contains("[JobFilesFolders]\n" + keyText.toUtf8() + '=' + m_jobFilesFolder.toUtf8() + '\n'),
             text.constData());
}

void tst_frmMain::captionsFit()
{
    startWindow();
    showAndActivate();
    // Each self-sizing label ends before the control beside it.
    QVERIFY(control<QLabel>("Label1")->geometry().right() < control<QWidget>("cboInvoices")->x());
    QVERIFY(control<QLabel>("Label2")->geometry().right() < control<QWidget>("txtSoldToPhone")->x());
    QVERIFY(control<QLabel>("Label3")->geometry().right() < control<QWidget>("txtSoldByPhone")->x());

    auto *cmdSaveInvoice = control<QPushButton>("cmdSaveInvoice");
    // The margin is counted on both sides, so the text must leave room for the button's frame.
    const int buttonMargin = 2 * cmdSaveInvoice->style()->pixelMetric(QStyle::PM_ButtonMargin);
    QVERIFY(cmdSaveInvoice->fontMetrics().horizontalAdvance(cmdSaveInvoice->text()) + buttonMargin <=
            cmdSaveInvoice->width());

    auto *lvReport = control<QTreeWidget>("lvReport");
    const int headerMargin = 2 * lvReport->style()->pixelMetric(QStyle::PM_HeaderMargin);
    for (int column = 0; column < 4; ++column) {
        const QString header = lvReport->headerItem()->text(column);
        QVERIFY2(lvReport->header()->fontMetrics().horizontalAdvance(header) + headerMargin <=
                     lvReport->columnWidth(column),
                 qPrintable(header));
    }

    // Address lines of the usual length show whole, and no text is cut off at the top or bottom.
    const struct
    {
        const char *box;
        const char *text;
    } samples[] = {{"txtSoldTo1", "Ashdown Renovation Ltd"},
                   {"txtSoldTo2", "4410 Lakeshore Dr, Apt 12"},
                   {"txtSoldTo3", "Springfield"},
                   {"txtSoldTo4", "IL 62704"},
                   {"txtSoldToPhone", "(217) 555-0187 ext 21"}};
    for (const auto &sample : samples) {
        auto *box = control<QLineEdit>(sample.box);
        box->setText(QLatin1String(sample.text));
        // The minimum hint of an edit box covers its frame and margins and a little text, so
        // adding it to the text's width is a careful estimate of the room needed.
        const QSize needed = box->minimumSizeHint();
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) + needed.width() <= box->width(),
                 sample.box);
        QVERIFY2(needed.height() <= box->height(), sample.box);
    }
    const struct
    {
        const char *label;
        const char *text;
    } totals[] = {{"lblTotal", "Grand Total: $9,999.99"},
                  {"lblTotalHours", "Grand Total: $9,999.99"},
                  {"lblNetTotal", "Net Total: $9,999.99"},
                  {"lblTaxTotal", "Tax (7.75%): $9,999.99"},
                  {"lblGrossTotal", "Gross Total: $9,999.99"}};
    // The labels are filled by hand with long amounts, as no report in the test data reaches
    // 9,999.99; sizeHint then tells what each would need.
    for (const auto &total : totals) {
        const char *name = total.label;
        auto *label = control<QLabel>(name);
        label->setText(QLatin1String(total.text));
        QVERIFY2(label->sizeHint().width() <= label->width(), name);
        QVERIFY2(label->sizeHint().height() <= label->height(), name);
    }
    auto *cboInvoices = control<QComboBox>("cboInvoices");
    QVERIFY(cboInvoices->lineEdit()->height() >= cboInvoices->fontMetrics().height());
}

// Before an invoice is picked every box is empty: a screen reader has only
// the names to tell the controls apart.
void tst_frmMain::everyControlNamed()
{
    startWindow();
    showAndActivate();
    // Asks for the accessible tree as an assistive program sees it, which needs no screen reader
    // to be running.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_window.get());
    QVERIFY(window);
    QList<QAccessibleInterface *> all;
    collectWidgetInterfaces(window, all);

    QStringList reached;
    // Maps a spoken name to the control that has it, so a clash can be reported with both
    // controls.
    QHash<QString, QString> controlOfName;
    for (QAccessibleInterface *control : std::as_const(all)) {
        // What cannot take the focus or is hidden is left out; the names matter where the keyboard
        // can go.
        const QAccessible::State state = control->state();
        if (!state.focusable || state.invisible)
            continue;
        const QString objectName = control->object()->objectName();
        const QString name = spokenName(control);
        QVERIFY2(!name.isEmpty(), objectName.isEmpty() ? control->object()->metaObject()->className()
                                                       : qPrintable(objectName));
        QVERIFY2(!controlOfName.contains(name),
                 qPrintable(objectName + u" sounds like "_s + controlOfName.value(name) + u": "_s + name));
        controlOfName.insert(name, objectName);
        // The invoice box's text field, unnamed as an object, takes its focus.
        if (!objectName.isEmpty())
            reached << objectName;
    }
    // The walk is depth first and not in Tab order, so both lists are sorted and compared as sets;
    // the order itself is checked by tabOrder.
    reached.sort();
    QStringList tabStops = {u"cboInvoices"_s,   u"lvReport"_s,   u"txtSoldTo1"_s,     u"txtSoldToPhone"_s,
                            u"txtSoldTo2"_s,    u"txtSoldTo3"_s, u"txtSoldTo4"_s,     u"txtSoldBy4"_s,
                            u"txtSoldBy3"_s,    u"txtSoldBy2"_s, u"txtSoldByPhone"_s, u"txtSoldBy1"_s,
                            u"cmdSaveInvoice"_s};
    tabStops.sort();
    QCOMPARE(reached, tabStops);

    // The frame's title begins each box's name, so the From boxes, which Tab
    // visits bottom to top, still say which block they belong to.
    for (const char *frameName : {"Frame2_0", "Frame2_1"}) {
        auto *frame = control<QGroupBox>(frameName);
        const QList<QLineEdit *> boxes = frame->findChildren<QLineEdit *>();
        QCOMPARE(boxes.size(), 5);
        for (QLineEdit *box : boxes) {
            // The name must begin with the title and a blank, for example "Sold To " or "From ",
            // so that two boxes with the same role in both frames still sound different.
            const QString name = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
            QVERIFY2(name.startsWith(frame->title() + u' '), qPrintable(name));
        }
    }
}

// Each caption beside a control is that control's label, both ways, and reads
// as it shows.
void tst_frmMain::labelsLinked_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addRow("Select Invoice") << "Label1"
                                    << "cboInvoices"
                                    << "Select Invoice:";
    QTest::addRow("Sold To phone") << "Label2"
                                   << "txtSoldToPhone"
                                   << "Phone:";
    QTest::addRow("From phone") << "Label3"
                                << "txtSoldByPhone"
                                << "Phone:";
}

void tst_frmMain::labelsLinked()
{
    QFETCH(QString, label);
    QFETCH(QString, control);
    QFETCH(QString, caption);
    startWindow();
    // this-> is needed because the local string control hides the member function of that name.
    QAccessibleInterface *labelInterface =
        QAccessible::queryAccessibleInterface(this->control<QLabel>(qPrintable(label)));
    QAccessibleInterface *controlInterface =
        QAccessible::queryAccessibleInterface(this->control<QWidget>(qPrintable(control)));
    // The link is checked from the control to its label and, below, from the label back, as a
    // reader may follow either.
    QVERIFY(labelsOf(controlInterface).contains(labelInterface));
    QList<QAccessibleInterface *> labelled;
    for (const auto &relation : labelInterface->relations(QAccessible::Labelled))
        labelled << relation.first;
    QCOMPARE(labelled, QList<QAccessibleInterface *>{controlInterface});
    QCOMPARE(labelInterface->text(QAccessible::Name), caption);
}

// With an invoice on show, a screen reader reads what the window shows: each
// box's text after its name, the report's rows under their headers, the totals.
void tst_frmMain::filledWindowReadsAsShown()
{
    QComboBox *cboInvoices = showWithFocusInInvoiceBox();
    QTest::keyClick(cboInvoices, Qt::Key_Down);
    waitUntilIdle();
    QCOMPARE(cboInvoices->currentText(), QStringLiteral("1001"));

    for (const char *name : {"txtSoldBy1", "txtSoldByPhone"}) {
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(control<QLineEdit>(name));
        QCOMPARE(box->text(QAccessible::Value), control<QLineEdit>(name)->text());
        QVERIFY(!box->text(QAccessible::Value).isEmpty());
        // Name and value must differ, or the reader would say the content twice and never which
        // box it is.
        QVERIFY(box->text(QAccessible::Name) != box->text(QAccessible::Value));
    }

    QAccessibleInterface *report = QAccessible::queryAccessibleInterface(control<QTreeWidget>("lvReport"));
    // The grid has to offer the table interface, or a reader could not tell which header belongs
    // to a cell. It is checked before use, as it is null for objects that are no table.
    QAccessibleTableInterface *table = report->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 1);
    const QStringList headers = {QStringLiteral("Service"), QStringLiteral("Time Spent (Hrs)"),
                                 QStringLiteral("Price"), QStringLiteral("Total")};
    const QStringList cells = {QStringLiteral("Design"), QStringLiteral("3"), QStringLiteral("$40"),
                               QStringLiteral("$120.00")};
    QCOMPARE(table->columnCount(), 4);
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(table->columnDescription(column), headers[column]);
        QAccessibleInterface *cell = table->cellAt(0, column);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), cells[column]);
    }

    for (const char *name : {"lblTotal", "lblTotalHours"}) {
        auto *label = control<QLabel>(name);
        QVERIFY2(!label->text().isEmpty(), name);
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), label->text());
    }
}

QComboBox *tst_frmMain::showWithFocusInInvoiceBox()
{
    m_dialog.choose(m_jobsPath);
    startWindow(false);
    showAndActivate();
    auto *cboInvoices = control<QComboBox>("cboInvoices");
    cboInvoices->setFocus();
    // QTRY_VERIFY contains a plain return, which does not compile in a function with a result; the
    // lambda, called at once, gives it a void function to leave. A failure is recorded, and the
    // box is returned all the same.
    [&] { QTRY_VERIFY(cboInvoices->hasFocus()); }();
    return cboInvoices;
}

void tst_frmMain::pickFirstInvoice()
{
    auto *cboInvoices = control<QComboBox>("cboInvoices");
    cboInvoices->setFocus();
    QTRY_VERIFY(cboInvoices->hasFocus());
    // The keyboard way, unlike pickInvoice, which sends the signal itself; it needs a window that
    // is shown and active.
    QTest::keyClick(cboInvoices, Qt::Key_Down);
    waitUntilIdle();
}

void tst_frmMain::showInvoice(const QString &number)
{
    // A pick, then the user's edits: the PDF commands read the controls.
    pickInvoice(number);
    // Set after the pick, because picking an invoice fills these boxes and would wipe the edits.
    control<QLineEdit>("txtSoldTo1")->setText(QStringLiteral("Ellen Harper"));
    control<QLineEdit>("txtSoldTo2")->setText(QStringLiteral("27 Birch Hollow Rd"));
    // The template stays in the shared program folder when the test is over; a test that needs it
    // to be missing has to remove it.
    writeBytes(QDir(m_programDir).filePath(QStringLiteral("invoice.htm")),
               "<html><body><h1>Invoice (Number)</h1>\r\n<p>(SoldToAddress1), (SoldToAddress2)</p>\r\n"
               "<p>(SoldByAddress1)</p></body></html>\r\n");
}

void tst_frmMain::pdfCommandsWithoutTemplate()
{
    QFile::remove(QDir(m_programDir).filePath(QStringLiteral("invoice.htm")));
    ScriptedPrintDialog printDialog;
    startWindowOn(m_jobsPath);
    m_window->setPrintDialog(printDialog);
    showAndActivate();
    pickInvoice(QStringLiteral("1001"));
    // Each command, by its shortcut, reports the missing template before any dialog.
    for (const QKeySequence &keys :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
          QKeySequence(Qt::CTRL | Qt::Key_P)})
        QTest::keySequence(m_window.get(), keys);
    QCOMPARE(prompts(m_box),
             QStringList(3, QStringLiteral("53: File not found: '%1/invoice.htm'").arg(m_programDir)));
    QCOMPARE(m_dialog.requests.size(), 1); // the Open dialog at start-up
    QCOMPARE(printDialog.shown, 0);
}

void tst_frmMain::exportPdf()
{
    startWindowOn(m_jobsPath);
    showInvoice(QStringLiteral("1001"));
    QTemporaryDir out;
    QVERIFY(QDir(out.path()).mkdir(QStringLiteral("later")));

    // A name without an extension gets ".pdf".
    m_dialog.choose(out.filePath(QStringLiteral("first")));
    control<QAction>("mnuExportPdf")->trigger();
    waitUntilIdle();
    QVERIFY(prompts(m_box).isEmpty());
    // A copy and not a reference: later dialogs are added to the list, and its elements may move.
    const platform::FileDialogRequest first = m_dialog.requests.last();
    QVERIFY(first.save);
    QCOMPARE(first.title, QStringLiteral("Export PDF"));
    QCOMPARE(first.nameFilters, (QStringList{u"PDF file (*.pdf) (*.pdf)"_s,
                                             u"PDF with e-invoice (Factur-X) (*.pdf) (*.pdf)"_s}));
    // Nothing exported yet: the database's folder, never the program's.
    QCOMPARE(first.initialDirectory, QFileInfo(m_jobsPath).absolutePath());
    QCOMPARE(first.fileName, QStringLiteral("invoice-1001.pdf"));
    QVERIFY(first.confirmOverwrite);
    QCOMPARE(first.defaultSuffix, QStringLiteral("pdf"));
    // The text is taken out of the finished PDF, so this shows that the edits made in the window,
    // not just the data of the database, went into it.
    const QString text = pdfText(out.filePath(QStringLiteral("first.pdf")));
    QVERIFY2(text.contains(QLatin1String("Invoice 1001")) &&
                 text.contains(QLatin1String("Ellen Harper, 27 Birch Hollow Rd")),
             qPrintable(text));
    QCOMPARE(pdfInfo(out.filePath(QStringLiteral("first.pdf")), QStringLiteral("Title")), u"Invoice 1001"_s);
    QCOMPARE(pdfInfo(out.filePath(QStringLiteral("first.pdf")), QStringLiteral("Author")),
             u"Ashdown Renovation Ltd"_s);

    // The next export starts where the last one went; a cancel there is silent.
    m_dialog.choose(out.filePath(QStringLiteral("later/second.pdf")));
    control<QAction>("mnuExportPdf")->trigger();
    waitUntilIdle();
    // The dialog opened for the second export still starts in the folder of the first; the one
    // after it starts in "later".
    QCOMPARE(m_dialog.requests.last().initialDirectory, out.path());
    m_dialog.cancel();
    control<QAction>("mnuExportPdf")->trigger();
    waitUntilIdle();
    QCOMPARE(m_dialog.requests.last().initialDirectory, out.filePath(QStringLiteral("later")));
    QVERIFY(prompts(m_box).isEmpty());
    // Hidden files are listed too, so a temporary file left behind would be found.
    QCOMPARE(QDir(out.filePath(QStringLiteral("later"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("second.pdf")});

    // The HTML save keeps its own dialog settings.
    m_dialog.cancel();
    control<QAction>("mnuSave")->trigger();
    QCOMPARE(m_dialog.requests.last().title, QStringLiteral("Save"));
    QCOMPARE(m_dialog.requests.last().defaultSuffix, QStringLiteral("htm"));
    // The folder of the PDF exports does not carry over: no HTML file has been saved yet, so this
    // dialog starts beside the database.
    QCOMPARE(m_dialog.requests.last().initialDirectory, QFileInfo(m_jobsPath).absolutePath());
}

void tst_frmMain::printOnPdfPrinter()
{
    ScriptedPrintDialog printDialog;
    startWindowOn(m_jobsPath);
    m_window->setPrintDialog(printDialog);
    showInvoice(QStringLiteral("2002"));
    QTemporaryDir out;

    control<QAction>("mnuPrint")->trigger(); // cancelled
    waitUntilIdle();
    QCOMPARE(printDialog.shown, 1);
    QVERIFY(prompts(m_box).isEmpty());
    QVERIFY(QDir(out.path()).isEmpty());

    printDialog.file = out.filePath(QStringLiteral("printed.pdf"));
    control<QAction>("mnuPrint")->trigger();
    waitUntilIdle();
    // Exported from the same state right after printing, so the two files must have the same text.
    m_dialog.choose(out.filePath(QStringLiteral("exported.pdf")));
    control<QAction>("mnuExportPdf")->trigger();
    waitUntilIdle();
    QVERIFY(prompts(m_box).isEmpty());
    const QString printed = pdfText(printDialog.file);
    QVERIFY2(printed.contains(QLatin1String("Invoice 2002")), qPrintable(printed));
    QCOMPARE(printed, pdfText(out.filePath(QStringLiteral("exported.pdf"))));
    // A PDF printed to a file is titled as the exported one.
    QCOMPARE(pdfInfo(printDialog.file, QStringLiteral("Title")), u"Invoice 2002"_s);
}

void tst_frmMain::preview()
{
    ScriptedPrintDialog printDialog;
    startWindowOn(m_jobsPath);
    m_window->setPrintDialog(printDialog);
    showInvoice(QStringLiteral("3003"));
    QTemporaryDir out;
    // Kept outside the lambdas, since the first preview is gone when the second is compared with
    // it.
    QList<QImage> firstPages;
    // Acts on the preview once it is up (after the render in the background), then closes it.
    const auto previewed = [this](const std::function<void(frmPreview &)> &act) {
        bool seen = false;
        QTimer poll;
        // The invoice is rendered in the background, so the preview can open some time after the
        // command returns. The timer finds it from inside the event loop, whichever loop is
        // running then.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *preview = qobject_cast<frmPreview *>(QApplication::activeModalWidget());
            if (!preview)
                return;
            // Stopped before act, which clicks buttons and may process events; another tick would
            // run act a second time.
            poll.stop();
            seen = true;
            act(*preview);
            preview->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
        });
        poll.start(20);
        control<QAction>("mnuPreview")->trigger();
        // Turns the event loop until the lambda has run, for up to 30 seconds, as rendering can be
        // slow.
        QTRY_VERIFY_WITH_TIMEOUT(seen, 30000);
        waitUntilIdle();
    };

    previewed([&](frmPreview &preview) {
        QCOMPARE(preview.windowTitle(), QStringLiteral("Preview Invoice"));
        const QLabel *page = preview.findChild<QLabel *>(QStringLiteral("page1"));
        QVERIFY(page && !page->pixmap().isNull());
        QVERIFY(!preview.findChild<QLabel *>(QStringLiteral("page2")));
        firstPages.append(page->pixmap().toImage());
        // Its buttons export and print the PDF on show.
        m_dialog.choose(out.filePath(QStringLiteral("from-preview")));
        // The preview's buttons use the same scripted dialogs as the menu, so their answers are
        // queued in the same way: a file name without extension here, the print file below.
        preview.findChild<QPushButton *>(QStringLiteral("cmdExportPdf"))->click();
        printDialog.file = out.filePath(QStringLiteral("printed.pdf"));
        preview.findChild<QPushButton *>(QStringLiteral("cmdPrint"))->click();
    });
    QVERIFY(prompts(m_box).isEmpty());
    const QString exported = pdfText(out.filePath(QStringLiteral("from-preview.pdf")));
    QVERIFY2(exported.contains(QLatin1String("Invoice 3003")), qPrintable(exported));
    QCOMPARE(pdfText(printDialog.file), exported);

    // Built afresh: the next preview shows what the window shows then.
    pickInvoice(QStringLiteral("1001"));
    previewed([&](frmPreview &preview) {
        const QLabel *page = preview.findChild<QLabel *>(QStringLiteral("page1"));
        QVERIFY(page);
        // The two invoices differ at least in their number, so an unchanged picture would mean the
        // old PDF was shown again.
        QVERIFY(page->pixmap().toImage() != firstPages.first());
    });
}

// A long invoice's preview draws pages as they come into view and lets go of
// them once they are out of it: scrolled from the first page to the last, it
// never holds more than the pages in view and a few beside them.
void tst_frmMain::previewHoldsOnlyPagesNearTheView()
{
    startWindowOn(m_jobsPath);
    showInvoice(QStringLiteral("3003"));
    const QString templatePath = QDir(m_programDir).filePath(QStringLiteral("invoice.htm"));
    // showInvoice has just written the usual template; it is kept and put back when the test ends,
    // as the long one must not reach other tests.
    QFile original(templatePath);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray originalTemplate = original.readAll();
    original.close();
    const auto restore = qScopeGuard([&] { writeBytes(templatePath, originalTemplate); });
    // Each paragraph asks for a page break after it, so 60 of them make the 60 pages that
    // pageCount() must report.
    const int pageCount = 60;
    writeBytes(templatePath,
               "<html><body>" +
                   QByteArray("<p style=\"break-after: page\">Invoice (Number)</p>").repeated(pageCount) +
                   "</body></html>\r\n");

    bool scrolled = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *preview = qobject_cast<frmPreview *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        poll.stop();
        // Pages count from 0 here and the sheets' names from 1, so sheet(0) is page1.
        const auto sheet = [preview](int page) {
            return preview->findChild<QLabel *>(QStringLiteral("page%1").arg(page + 1));
        };
        const auto *pages = preview->findChild<QScrollArea *>(QStringLiteral("pages"));
        // Whole sheets that fit, plus one cut off at the top and one at the bottom: a view of 900
        // over sheets of 400 gives 2 + 2 = 4. All sheets are taken to be as high as the first.
        const int inView = pages->viewport()->height() / sheet(0)->height() + 2;
        QCOMPARE(preview->pageCount(), pageCount);
        QScrollBar *bar = pages->verticalScrollBar();
        // Steps of three pages make for 20 stops, 0 to 57; the last page is reached through the
        // end of the scroll bar below.
        for (int page = 0; page < pageCount; page += 3) {
            bar->setValue(sheet(page)->y());
            QTRY_VERIFY_WITH_TIMEOUT(!sheet(page)->pixmap().isNull(), 30000);
            // The bound is what lies in view plus PagesAhead pages on either side. It does not
            // grow with the page, so a picture that is never let go shows up after a few steps.
            QVERIFY2(preview->picturesHeld() <= inView + 2 * frmPreview::PagesAhead,
                     qPrintable(QString::number(preview->picturesHeld())));
        }
        bar->setValue(bar->maximum());
        QTRY_VERIFY_WITH_TIMEOUT(!sheet(pageCount - 1)->pixmap().isNull(), 30000);
        QVERIFY(sheet(0)->pixmap().isNull());
        QVERIFY(preview->picturesHeld() <= inView + 2 * frmPreview::PagesAhead);
        // Set after all checks, and a failed check leaves the lambda before this, so the wait
        // below succeeds only for a complete run.
        scrolled = true;
        preview->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
    });
    poll.start(20);
    control<QAction>("mnuPreview")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(scrolled, 120000);
    waitUntilIdle();
    QVERIFY(prompts(m_box).isEmpty());
}

// The customer's line carries markup that names a file outside the template's
// folder: Export PDF, Print to a PDF file and Preview show the invoice, its
// logo beside the template, and nothing of the file; past the page limit
// each says so.
void tst_frmMain::pdfCommandsReadNothingOutsideTheTemplateFolder()
{
    ScriptedPrintDialog printDialog;
    startWindowOn(m_jobsPath);
    m_window->setPrintDialog(printDialog);
    showInvoice(QStringLiteral("1001"));
    // The program folder and two more: one with files the invoice must not pull in, one for the
    // results.
    QTemporaryDir secret;
    QTemporaryDir out;
    writeBytes(secret.filePath(QStringLiteral("secret.txt")), "SECRET-OUTSIDE-THE-FOLDER\n");
    // The sizes tell the pictures apart in the PDF: 37x23 is the one outside, 40x40 the logo.
    QImage picture(37, 23, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(secret.filePath(QStringLiteral("secret.png"))));
    picture = QImage(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(QDir(m_programDir).filePath(QStringLiteral("logo.png"))));
    writeBytes(QDir(m_programDir).filePath(QStringLiteral("invoice.htm")),
               "<html><body><img src=\"logo.png\"><h1>Invoice (Number)</h1>\r\n"
               "<p>(SoldToAddress1), (SoldToAddress2)</p></body></html>\r\n");
    const auto removeLogo =
        qScopeGuard([this] { QFile::remove(QDir(m_programDir).filePath(QStringLiteral("logo.png"))); });
    // Three ways of naming a file outside: a frame with a file URL, an image with one, and an
    // image with a plain absolute path.
    const QString markup = QStringLiteral("<iframe src=\"file://%1/secret.txt\"></iframe>"
                                          "<img src=\"file://%1/secret.png\"><img src=\"%1/secret.png\">");
    control<QLineEdit>("txtSoldTo2")->setText(markup.arg(secret.path()));

    m_dialog.choose(out.filePath(QStringLiteral("exported.pdf")));
    control<QAction>("mnuExportPdf")->trigger();
    waitUntilIdle();
    printDialog.file = out.filePath(QStringLiteral("printed.pdf"));
    control<QAction>("mnuPrint")->trigger();
    waitUntilIdle();
    QVERIFY(prompts(m_box).isEmpty());
    for (const QString &name : {QStringLiteral("exported.pdf"), QStringLiteral("printed.pdf")}) {
        const QString text = pdfText(out.filePath(name));
        QVERIFY2(text.contains(QLatin1String("Invoice 1001")) &&
                     !text.contains(QLatin1String("SECRET-OUTSIDE-THE-FOLDER")),
                 qPrintable(text));
        // The logo must be there as well: without that check a renderer that loaded no pictures at
        // all would pass.
        const QStringList images = imageSizes(out.filePath(name));
        QVERIFY2(images.contains(QLatin1String("40x40")) && !images.contains(QLatin1String("37x23")),
                 qPrintable(images.join(u' ')));
    }

    // The preview is the picture of the same markup naming files that do not exist.
    const auto previewPicture = [this](QImage &shown) {
        // The picture is handed out through shown, which stays null until the preview has been up;
        // the wait below relies on that.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *preview = qobject_cast<frmPreview *>(QApplication::activeModalWidget());
            if (!preview)
                return;
            poll.stop();
            if (const QLabel *page = preview->findChild<QLabel *>(QStringLiteral("page1")))
                shown = page->pixmap().toImage();
            // The dialog is closed whether or not a first page was found, so that a missing page
            // ends in the failed wait and not in a dialog left open.
            preview->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
        });
        poll.start(20);
        control<QAction>("mnuPreview")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!shown.isNull(), 30000);
        waitUntilIdle();
    };
    QImage attacked;
    previewPicture(attacked);
    // The same markup, now with a path that does not exist: this is how the page looks when
    // nothing could be loaded, so an equal picture means nothing from outside was drawn.
    control<QLineEdit>("txtSoldTo2")
        ->setText(markup.arg(QDir(m_programDir).filePath(QStringLiteral("missing"))));
    QImage harmless;
    previewPicture(harmless);
    QCOMPARE(attacked.size(), harmless.size());
    QVERIFY(attacked == harmless);
    QVERIFY(prompts(m_box).isEmpty());

    // Past the page limit: the error, and no file.
    control<QLineEdit>("txtSoldTo2")->setText(QStringLiteral("<div style=\"height: 30000000px\"></div>"));
    // The export still asks for a file name first: the limit is met while rendering, after the
    // dialog.
    m_dialog.choose(out.filePath(QStringLiteral("endless.pdf")));
    control<QAction>("mnuExportPdf")->trigger();
    waitUntilIdle();
    printDialog.file = out.filePath(QStringLiteral("endless-printed.pdf"));
    control<QAction>("mnuPrint")->trigger();
    waitUntilIdle();
    control<QAction>("mnuPreview")->trigger();
    waitUntilIdle();
    const QString limit = QStringLiteral("482: The invoice could not be rendered: the invoice has more than "
                                         "1000 pages, the most an invoice may have");
    QCOMPARE(prompts(m_box), QStringList(3, limit));
    QVERIFY(!QFileInfo::exists(out.filePath(QStringLiteral("endless.pdf"))));
    QVERIFY(!QFileInfo::exists(printDialog.file));
}

void tst_frmMain::printerGetsPictures()
{
    // A real printer gets pictures: here a PDF printer stands in for one.
    QTemporaryDir out;
    // No window takes part: two pages are rendered here and given straight to paintPdfPages.
    pdf::Renderer renderer;
    const QString html = QStringLiteral("<p>first</p><p style=\"break-before: page\">second</p>");
    const QByteArray twoPages = renderer.render(html, QUrl::fromLocalFile(m_programDir + QStringLiteral("/")),
                                                pdf::defaultPageLayout());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out.filePath(QStringLiteral("pictures.pdf")));
    paintPdfPages(twoPages, printer, renderer);
    QCOMPARE(pdfInfo(printer.outputFileName(), QStringLiteral("Pages")), QStringLiteral("2"));
    // pdfimages prints two header lines before its rows, which mid(2) drops; what is left is one
    // row for each picture, so two pages give two rows.
    const QStringList images =
        runPdfTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), printer.outputFileName()})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .mid(2);
    QCOMPARE(images.size(), 2);
    QVERIFY2(images.first().contains(QLatin1String("300")), qPrintable(images.first())); // dots per inch
}

void tst_frmMain::exitEndsTheProgram_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addRow("File, Exit") << false;
    QTest::addRow("Ctrl+Q") << true;
}

void tst_frmMain::exitEndsTheProgram()
{
    QFETCH(bool, byKey);
    m_dialog.choose(m_jobsPath);
    startWindow(false);
    showAndActivate();
    // Queued before exec() and delivered as soon as the loop runs, because Exit can end a loop
    // only when one is running.
    QTimer::singleShot(0, this, [this, byKey] {
        if (byKey)
            QTest::keyClick(m_window.get(), Qt::Key_Q, Qt::ControlModifier);
        else
            control<QAction>("mnuExit")->trigger();
    });
    // A safety net, should Exit fail to end the loop.
    QTimer safetyNet;
    safetyNet.setSingleShot(true);
    connect(&safetyNet, &QTimer::timeout, this, [] { QCoreApplication::exit(1); });
    safetyNet.start(5000);
    // 0 is Exit's result; the safety net ends the loop with 1, so the comparison tells the two
    // apart.
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!m_window->isVisible());
    QVERIFY(m_box.messages.isEmpty());
}

// Net, tax and gross show below the totals, as the invoice will say them, only
// when a tax rate applies; the window grows by their row only then.
void tst_frmMain::amountsShownOnlyWithTaxRate_data()
{
    QTest::addColumn<QByteArray>("ini"); // empty: no invoice.ini
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("grandTotal");
    const QStringList hidden(3, QString());
    const QString dollars = u"Grand Total: $120.00"_s;
    QTest::addRow("no settings") << QByteArray() << hidden << dollars;
    QTest::addRow("settings without a rate")
        << QByteArray("[Payment]\nDueDays=14\nTerms=Net 14\n") << hidden << dollars;
    // 19% of 120.00 is 22.80, which gives 142.80 gross; the grand total stays the sum of the lines
    // without tax.
    QTest::addRow("rate") << QByteArray("[Invoice]\nTaxRate=19\n")
                          << QStringList{u"Net Total: $120.00"_s, u"Tax (19%): $22.80"_s,
                                         u"Gross Total: $142.80"_s}
                          << dollars;
    // 7.55% of 120.00 is exactly 9.06, so this row is about showing the decimals of the rate, not
    // about rounding.
    QTest::addRow("rate with decimals")
        << QByteArray("[Invoice]\nTaxRate=7.55\n")
        << QStringList{u"Net Total: $120.00"_s, u"Tax (7.55%): $9.06"_s, u"Gross Total: $129.06"_s}
        << dollars;
    // The exempt kind needs no rate: the tax is 0, but the three labels still show, since a tax
    // kind is set.
    QTest::addRow("exempt") << QByteArray("[Invoice]\nTaxKind=exempt\nTaxNote=Exempt\n")
                            << QStringList{u"Net Total: $120.00"_s, u"Tax (0%): $0.00"_s,
                                           u"Gross Total: $120.00"_s}
                            << dollars;
    // A currency code: its symbol in every amount, the grid's included.
    QTest::addRow("rate in euros") << QByteArray("[Invoice]\nTaxRate=19\nCurrency=EUR\n")
                                   << QStringList{u"Net Total: €120.00"_s, u"Tax (19%): €22.80"_s,
                                                  u"Gross Total: €142.80"_s}
                                   << u"Grand Total: €120.00"_s;
}

void tst_frmMain::amountsShownOnlyWithTaxRate()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, labels);
    QFETCH(QString, grandTotal);
    // Written even for the row without settings, so that the guard exists in all rows; the next
    // lines delete the empty file before the window starts.
    const auto removeSettings = programSettings(ini);
    if (ini.isEmpty())
        QFile::remove(QDir(m_programDir).filePath(QStringLiteral("invoice.ini")));
    startWindowOn(m_jobsPath);
    showAndActivate();
    // Nothing to tax before a report.
    QCOMPARE(amountLabels(), QStringList(3, QString()));
    QCOMPARE(m_window->centralWidget()->size(), QSize(429, 419));
    pickInvoice(QStringLiteral("1001"));
    QVERIFY2(m_box.messages.isEmpty(), qPrintable(prompts(m_box).join(u'\n')));
    QCOMPARE(control<QLabel>("lblTotal")->text(), grandTotal);
    QCOMPARE(amountLabels(), labels);
    QCOMPARE(control<QTreeWidget>("lvReport")->topLevelItem(0)->text(2),
             grandTotal.contains(u'€') ? u"€40"_s : u"$40"_s);
    // 255 twips are 17 pixels, so 419 becomes 436 when the row shows.
    const bool shown = !labels.first().isEmpty();
    // One row of 255 twips more, and nothing else moved.
    QCOMPARE(m_window->centralWidget()->size(), QSize(429, shown ? 436 : 419));
    // The window may follow its content a little later, hence the retry.
    QTRY_COMPARE(m_window->size(), m_window->minimumSize());
    QCOMPARE(control<QWidget>("lblTotal")->geometry(), frmMain::twips(4560, 5880, 1575, 255));
    // All three lie in the new row at 6135 twips, which is 5880 + 255, right below the totals.
    QCOMPARE(control<QWidget>("lblNetTotal")->geometry(), frmMain::twips(960, 6135, 1575, 255));
    QCOMPARE(control<QWidget>("lblTaxTotal")->geometry(), frmMain::twips(2760, 6135, 1575, 255));
    QCOMPARE(control<QWidget>("lblGrossTotal")->geometry(), frmMain::twips(4560, 6135, 1575, 255));
}

// The saved invoice fills the new placeholders from the settings and the
// lines on show.
void tst_frmMain::savedInvoiceCarriesSettings()
{
    const auto removeSettings =
        programSettings("[Seller]\nVatId=DE123456789\n"
                        "[Payment]\nIBAN=DE89 3704 0044 0532 0130 00\nBIC=COBADEFFXXX\n"
                        "Terms=Payable within 14 days\nDueDays=14\n"
                        "[Invoice]\nTaxRate=19\n");
    // The bars keep neighbouring values apart, so the place of an empty one can still be seen.
    writeBytes(QDir(m_programDir).filePath(QStringLiteral("invoice.htm")),
               "<p>(Number) (GrandTotal)|(NetTotal)|(TaxRate)|(TaxTotal)|(GrossTotal)|(Currency)|(DueDate)|"
               "(PaymentTerms)|(SellerVatId)|(IBAN)|(BIC)|(Bank)</p>\r\n");
    const auto removeTemplate =
        qScopeGuard([this] { QFile::remove(QDir(m_programDir).filePath(QStringLiteral("invoice.htm"))); });
    startWindowOn(m_jobsPath);
    showAndActivate();
    pickInvoice(QStringLiteral("1001"));
    QTemporaryDir out;
    m_dialog.choose(out.filePath(QStringLiteral("taxed.htm")));
    control<QPushButton>("cmdSaveInvoice")->click();
    QVERIFY2(m_box.messages.isEmpty(), qPrintable(prompts(m_box).join(u'\n')));
    // Worked out from today's date and the 14 days of DueDays, as no fixed date could be written
    // into the expected text.
    const QString due = invoice::invoiceDateText(QDate::currentDate().addDays(14));
    // Between the bars an unset value leaves nothing: Currency and Bank are not in the settings,
    // so their places are empty. The tax is 19% of 120.00. The file ends in one empty line more
    // than the template.
    QCOMPARE(QString::fromUtf8(fileBytes(out.filePath(QStringLiteral("taxed.htm")))),
             u"<p>1001 $120.00|$120.00|19%|$22.80|$142.80||%1|Payable within 14 days|DE123456789|"
             u"DE89 3704 0044 0532 0130 00|COBADEFFXXX|</p>\r\n\r\n"_s.arg(due));
}

// A bad invoice.ini is said once, naming the setting and the file; the window
// then works as without settings.
void tst_frmMain::badSettingsFileReportedOnce()
{
    // The tax rate comes first and is valid; the last digit of the IBAN is changed, so its check
    // digits fail.
    const auto removeSettings =
        programSettings("[Invoice]\nTaxRate=19\n[Payment]\nIBAN=DE89370400440532013001\n");
    startWindowOn(m_jobsPath);
    showAndActivate();
    const QString file = QDir(m_programDir).filePath(QStringLiteral("invoice.ini"));
    QCOMPARE(prompts(m_box),
             QStringList{u"380: Invalid setting [Payment] IBAN = \"DE89370400440532013001\" in %1: the check "
                         u"digits do not match"_s.arg(file)});
    // Two reports after the error, to show that it is not said again for each invoice.
    pickInvoice(QStringLiteral("1001"));
    pickInvoice(QStringLiteral("2002"));
    QCOMPARE(m_box.messages.size(), 1);
    // Not even the valid tax rate of the same file takes effect: one bad setting drops the file as
    // a whole.
    QCOMPARE(amountLabels(), QStringList(3, QString()));
}

// Each field is checked as it is typed: a value that cannot be used shows why
// below it, and OK waits until it is mended.
void tst_frmMain::settingsDialogChecksAsTyped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem"); // empty: valid
    // Wrong by one digit alone: the length and form are right, so this row reaches the checksum,
    // while the next one fails on its form.
    QTest::addRow("IBAN check digits") << "txtIban"
                                       << "DE89 3704 0044 0532 0130 01"
                                       << "the check digits do not match";
    QTest::addRow("IBAN half typed") << "txtIban"
                                     << "DE89 3704"
                                     << "not an IBAN";
    // Small letters are accepted here, and in the country and currency rows below.
    QTest::addRow("IBAN") << "txtIban"
                          << "de89 3704 0044 0532 0130 00" << QString();
    QTest::addRow("country unknown") << "txtSellerCountry"
                                     << "XX"
                                     << "not an ISO 3166-1 two-letter";
    QTest::addRow("country") << "txtSellerCountry"
                             << "de" << QString();
    QTest::addRow("currency unknown") << "txtCurrency"
                                      << "EUX"
                                      << "not an ISO 4217 currency code";
    QTest::addRow("currency") << "txtCurrency"
                              << "eur" << QString();
    QTest::addRow("rate above 100") << "txtTaxRate"
                                    << "101"
                                    << "not a percentage";
    QTest::addRow("due days") << "txtDueDays"
                              << "abc"
                              << "not a whole number of days";
}

void tst_frmMain::settingsDialogChecksAsTyped()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    // The dialog is tested alone with empty settings for both arguments, so OK starts enabled: an
    // empty field is valid.
    frmInvoiceSettings dialog({}, {});
    dialog.show();
    QVERIFY(okButton(dialog)->isEnabled());
    auto *box = dialog.findChild<QLineEdit *>(field);
    QVERIFY(box);
    // The hint of a field has the field's name with hint in place of txt: txtIban belongs to
    // hintIban.
    auto *hint = dialog.findChild<QLabel *>(u"hint"_s + field.mid(3));
    QVERIFY(hint);
    QVERIFY(!hint->isVisible());
    QTest::keyClicks(box, text);
    QCOMPARE(okButton(dialog)->isEnabled(), problem.isEmpty());
    QCOMPARE(hint->isVisible(), !problem.isEmpty());
    // contains() is true for an empty problem, so the valid rows pass here whatever the hint says;
    // that it is hidden was checked above.
    QVERIFY2(hint->text().contains(problem), qPrintable(hint->text()));
    // The reason is also set as the box's description, so a screen reader can give it while the
    // focus is in the field.
    QCOMPARE(box->accessibleDescription(), hint->text());
    box->clear();
    QVERIFY(okButton(dialog)->isEnabled());
    QVERIFY(!hint->isVisible());
}

// The dialog edits the user's own settings: invoice.ini beside the program
// shows through an empty field, and only what the user set is saved, beside
// the window's other settings. The amounts follow at once.
void tst_frmMain::settingsDialogSavesAndUpdatesAmounts()
{
    // The terms are set by the program's file and not by the user; they show how the dialog keeps
    // the two layers apart.
    const auto removeSettings = programSettings("[Payment]\nTerms=Net 30\n");
    startWindowOn(m_jobsPath);
    showAndActivate();
    pickInvoice(QStringLiteral("1001"));
    QCOMPARE(amountLabels(), QStringList(3, QString()));

    const bool shown = actOnDialog<frmInvoiceSettings>(
        control<QAction>("mnuInvoiceSettings"), [](frmInvoiceSettings &dialog) {
            auto *terms = dialog.findChild<QLineEdit *>(u"txtTerms"_s);
            // The field holds the user's own value, which is empty; the program's value appears as
            // the placeholder behind it.
            QCOMPARE(terms->text(), QString());
            QCOMPARE(terms->placeholderText(), u"Net 30"_s);
            retype(dialog.findChild<QLineEdit *>(u"txtIban"_s), u"DE89 3704 0044 0532 0130 01"_s);
            retype(dialog.findChild<QLineEdit *>(u"txtTaxRate"_s), u"19"_s);
            // One wrong field is enough to hold OK back, although the rate typed last is valid.
            QVERIFY(!okButton(dialog)->isEnabled());
            retype(dialog.findChild<QLineEdit *>(u"txtIban"_s), u"DE89 3704 0044 0532 0130 00"_s);
            QVERIFY(okButton(dialog)->isEnabled());
            okButton(dialog)->click();
        });
    QVERIFY2(shown, qPrintable(prompts(m_box).join(u'\n')));
    QVERIFY2(m_box.messages.isEmpty(), qPrintable(prompts(m_box).join(u'\n')));
    QCOMPARE(amountLabels(),
             (QStringList{u"Net Total: $120.00"_s, u"Tax (19%): $22.80"_s, u"Gross Total: $142.80"_s}));

    // Read from the file itself, not through QSettings, to check the names and the spelling. The
    // IBAN is stored without its blanks.
    const QByteArray saved = fileBytes(QSettings().fileName());
    QVERIFY2(saved.contains("[Invoice]\nTaxRate=19\n") &&
                 saved.contains("[Payment]\nIBAN=DE89370400440532013000\n"),
             saved.constData());
    // Saving the inherited terms would freeze them in the user's file, and a later change to the
    // program's invoice.ini would no longer get through.
    QVERIFY2(!saved.contains("Terms"), saved.constData());
    // The recent databases stay.
    QVERIFY2(saved.contains("RecentDatabases="), saved.constData());

    // Opened again, it reads what was saved; a cancel changes nothing.
    QVERIFY(actOnDialog<frmInvoiceSettings>(
        control<QAction>("mnuInvoiceSettings"), [](frmInvoiceSettings &dialog) {
            QCOMPARE(dialog.findChild<QLineEdit *>(u"txtTaxRate"_s)->text(), u"19"_s);
            retype(dialog.findChild<QLineEdit *>(u"txtTaxRate"_s), u"7"_s);
            dialog.reject();
        }));
    QCOMPARE(fileBytes(QSettings().fileName()), saved);
    QCOMPARE(amountLabels()[1], u"Tax (19%): $22.80"_s);
}

// The customer on show gets a row of the user's customers.csv; its tax kind
// taxes the invoice at once and after a restart.
void tst_frmMain::customerDetailsSavedAndReloaded()
{
    const auto removeSettings = programSettings("[Invoice]\nTaxRate=19\n");
    startWindowOn(m_jobsPath);
    showAndActivate();
    pickInvoice(QStringLiteral("1001"));
    // Without a name there is no customer to describe.
    QCOMPARE(control<QLineEdit>("txtSoldTo1")->text(), QString());
    // The action to run on the dialog is empty, as none may open; actOnDialog then returns false
    // because trigger() came back without one.
    QVERIFY(!actOnDialog<frmCustomerDetails>(control<QAction>("mnuCustomerDetails"),
                                             [](frmCustomerDetails &) {}));
    QCOMPARE(m_box.messages.size(), 1);
    QVERIFY2(m_box.messages.first().prompt.startsWith(u"3021: No customer is on show"_s),
             qPrintable(m_box.messages.first().prompt));
    m_box.messages.clear();

    // The name is typed, since invoice 1001 brings no customer with it; the tax is still 19% until
    // the customer is described.
    QTest::keyClicks(control<QLineEdit>("txtSoldTo1"), u"Ellen Harper"_s);
    QCOMPARE(amountLabels()[1], u"Tax (19%): $22.80"_s);
    QVERIFY(actOnDialog<frmCustomerDetails>(
        control<QAction>("mnuCustomerDetails"), [](frmCustomerDetails &dialog) {
            QVERIFY2(dialog.windowTitle().contains(u"Ellen Harper"_s), qPrintable(dialog.windowTitle()));
            auto *country = dialog.findChild<QLineEdit *>(u"txtCountry"_s);
            QTest::keyClicks(country, u"xx"_s);
            // xx has the form of a country code but is not one, so the form alone is not enough to
            // enable OK.
            QVERIFY(!okButton(dialog)->isEnabled());
            QVERIFY(dialog.findChild<QLabel *>(u"hintCountry"_s)->isVisible());
            retype(country, u"at"_s);
            QVERIFY(okButton(dialog)->isEnabled());
            QTest::keyClicks(dialog.findChild<QLineEdit *>(u"txtVatId"_s), u"ATU12345678"_s);
            auto *kind = dialog.findChild<QComboBox *>(u"cboTaxKind"_s);
            kind->setCurrentIndex(kind->findText(u"reverse-charge"_s));
            okButton(dialog)->click();
        }));
    QVERIFY2(m_box.messages.isEmpty(), qPrintable(prompts(m_box).join(u'\n')));
    const QString customers = settings::customersFileBeside(QSettings().fileName());
    // The country typed as at is stored as AT. The empty fields keep their commas, so the tax kind
    // stays in the sixth column.
    QCOMPARE(fileBytes(customers), QByteArray("Name,Country,VatId,Email,BuyerReference,TaxKind\r\n"
                                              "Ellen Harper,AT,ATU12345678,,,reverse-charge\r\n"));
    // Reverse charge overrides the 19% of invoice.ini for this customer: the tax is 0 and gross
    // equals net. The labels stay.
    QCOMPARE(amountLabels(),
             (QStringList{u"Net Total: $120.00"_s, u"Tax (0%): $0.00"_s, u"Gross Total: $120.00"_s}));

    // Read again at the next start; the name matches in any letter case.
    m_window.reset();
    startWindowOn(m_jobsPath);
    showAndActivate();
    pickInvoice(QStringLiteral("1001"));
    // Picking the invoice alone brings no name, so the general rate applies until the customer is
    // typed in.
    QCOMPARE(amountLabels()[1], u"Tax (19%): $22.80"_s);
    // The blank in front and the changed letter case are there on purpose: both must be ignored
    // when the row is looked up.
    QTest::keyClicks(control<QLineEdit>("txtSoldTo1"), u" ellen HARPER"_s);
    QCOMPARE(amountLabels()[1], u"Tax (0%): $0.00"_s);
    QVERIFY(actOnDialog<frmCustomerDetails>(
        control<QAction>("mnuCustomerDetails"), [](frmCustomerDetails &dialog) {
            QCOMPARE(dialog.findChild<QLineEdit *>(u"txtCountry"_s)->text(), u"AT"_s);
            QCOMPARE(dialog.findChild<QComboBox *>(u"cboTaxKind"_s)->currentText(), u"reverse-charge"_s);
            dialog.reject();
        }));
    QVERIFY(m_box.messages.isEmpty());
}

namespace {

// The settings of the e-invoice tests: every fact of every rule set, less the
// keys named in `without`.
QByteArray eInvoiceSettings(const QStringList &without = {})
{
    // Every line is a group header or Key=value, which lets the filter below drop a single setting
    // by its key.
    const QStringList lines = {u"[Seller]"_s,
                               u"VatId=DE123456789"_s,
                               u"Email=rechnung@vornel.example"_s,
                               u"Country=DE"_s,
                               u"Contact=Anna Vornel"_s,
                               u"[Payment]"_s,
                               u"IBAN=DE89 3704 0044 0532 0130 00"_s,
                               u"DueDays=14"_s,
                               u"[Invoice]"_s,
                               u"Currency=EUR"_s,
                               u"TaxRate=19"_s};
    QByteArray text;
    for (const QString &line : lines) {
        // section() returns the part before the equals sign, or the whole line where there is
        // none, so "[Seller]" stays unless it is named itself.
        if (!without.contains(line.section(u'=', 0, 0)))
            text += line.toUtf8() + '\n';
    }
    return text;
}

// Writes the e-invoice tests' invoice.ini and customers.csv (a header and
// `customerRow`) into `programDir`; they are removed when the result goes.
[[nodiscard]] auto withEInvoiceSettings(const QString &programDir, const QByteArray &settings,
                                        const QByteArray &customerRow)
{
    // Both files go into one folder, because customers.csv is looked for beside its invoice.ini.
    const QString settingsFile = QDir(programDir).filePath(u"invoice.ini"_s);
    writeBytes(settingsFile, settings);
    const QString customersFile = QDir(programDir).filePath(u"customers.csv"_s);
    // The columns are name, country, VAT number, e-mail, buyer reference and tax kind; a row
    // without a value still needs its comma.
    writeBytes(customersFile, "Name,Country,VatId,Email,BuyerReference,TaxKind\r\n" + customerRow);
    return qScopeGuard([settingsFile, customersFile] {
        QFile::remove(settingsFile);
        QFile::remove(customersFile);
    });
}

} // namespace

// Each filter of Export E-Invoice, and Export PDF's Factur-X filter, writes
// what the command line writes for the same invoice and settings; a name
// typed without an extension gets the chosen filter's, and the next dialog
// offers that filter again.
void tst_frmMain::eInvoiceExport_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("exportOptions"); // empty: a Factur-X PDF
    QTest::addColumn<QString>("extension");
    const QString eInvoice = u"mnuExportEInvoice"_s;
    // The filter is the index in the dialog's list, and the options are what the command line
    // needs for the same format and rule set, so the two outputs can be compared.
    QTest::addRow("XRechnung CII") << eInvoice << 0
                                   << QStringList{u"--format"_s, u"cii"_s, u"--profile"_s, u"xrechnung"_s}
                                   << u"xml"_s;
    QTest::addRow("XRechnung UBL") << eInvoice << 1
                                   << QStringList{u"--format"_s, u"ubl"_s, u"--profile"_s, u"xrechnung"_s}
                                   << u"xml"_s;
    QTest::addRow("Peppol UBL") << eInvoice << 2
                                << QStringList{u"--format"_s, u"ubl"_s, u"--profile"_s, u"peppol"_s}
                                << u"xml"_s;
    QTest::addRow("EN 16931 CII") << eInvoice << 3
                                  << QStringList{u"--format"_s, u"cii"_s, u"--profile"_s, u"en16931"_s}
                                  << u"xml"_s;
    QTest::addRow("Factur-X") << eInvoice << 4 << QStringList() << u"pdf"_s;
    QTest::addRow("Export PDF, Factur-X") << u"mnuExportPdf"_s << 1 << QStringList() << u"pdf"_s;
    // This command is a button in the preview and no menu item, which eInvoiceExport has to treat
    // apart.
    QTest::addRow("preview's Export PDF, Factur-X") << u"cmdExportPdf"_s << 1 << QStringList() << u"pdf"_s;
}

void tst_frmMain::eInvoiceExport()
{
    QFETCH(QString, command);
    QFETCH(int, filter);
    QFETCH(QStringList, exportOptions);
    QFETCH(QString, extension);
    // Kept in a variable for the whole test, since the command line run further down reads the
    // same two files.
    const auto removeSettings = withEInvoiceSettings(
        m_eInvoiceProgramDir, eInvoiceSettings(),
        "Harper Logistik AG,DE,DE987654321,einkauf@harper.example,04011000-12345-67,\r\n");
    m_windowProgramDir = m_eInvoiceProgramDir;
    startWindowOn(m_eInvoiceJobsPath);
    showAndActivate();
    pickInvoice(u"7"_s);
    QTemporaryDir out;

    // The name has no extension, so the chosen filter has to supply it. Queued before the preview
    // opens, because its Export button takes the answer from inside the modal dialog.
    m_dialog.choose(out.filePath(u"chosen"_s), filter);
    const bool fromPreview = command == u"cmdExportPdf"_s;
    if (fromPreview) {
        bool seen = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *preview = qobject_cast<frmPreview *>(QApplication::activeModalWidget());
            if (!preview)
                return;
            poll.stop();
            seen = true;
            // The click starts the export in the background; the preview must stay open until it
            // is done, so the lambda waits for it before closing.
            preview->findChild<QPushButton *>(u"cmdExportPdf"_s)->click();
            // Closed also when the export hangs, so that the failure shows.
            QVERIFY(QTest::qWaitFor([&] { return !m_window->isBusy(); }, 30000) ||
                    (preview->reject(), false));
            preview->findChild<QPushButton *>(u"cmdClose"_s)->click();
        });
        poll.start(20);
        control<QAction>("mnuPreview")->trigger();
        // Preparing the preview takes place in the background too, so the command may return
        // before the lambda has seen it.
        QTRY_VERIFY_WITH_TIMEOUT(seen, 30000);
    } else {
        control<QAction>(command.toLatin1().constData())->trigger();
    }
    waitUntilIdle();
    QVERIFY2(m_box.messages.isEmpty(), qPrintable(prompts(m_box).join(u'\n')));
    const QString written = out.filePath(u"chosen."_s + extension);
    // The whole folder is compared, which also rules out a second file under the name without
    // extension.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{QFileInfo(written).fileName()});
    const platform::FileDialogRequest &asked = m_dialog.requests.last();
    if (command == u"mnuExportEInvoice"_s) {
        QCOMPARE(asked.title, u"Export E-Invoice"_s);
        QCOMPARE(
            asked.nameFilters,
            (QStringList{u"XRechnung 3.0, CII (*.xml) (*.xml)"_s, u"XRechnung 3.0, UBL (*.xml) (*.xml)"_s,
                         u"Peppol BIS Billing 3.0, UBL (*.xml) (*.xml)"_s, u"EN 16931, CII (*.xml) (*.xml)"_s,
                         u"Factur-X PDF/A-3 with EN 16931 XML (*.pdf) (*.pdf)"_s}));
        // On the first use the proposed name has the extension of the first filter, XML, although
        // the answer may choose the PDF one.
        QCOMPARE(asked.fileName, u"invoice-7.xml"_s);
        QCOMPARE(asked.initialDirectory, QFileInfo(m_eInvoiceJobsPath).absolutePath());
        QVERIFY(asked.confirmOverwrite);
    }

    // The command line, on the same invoice with the same settings.
    const QString fromCommandLine = out.filePath(u"command-line.xml"_s);
    // A Factur-X PDF carries its invoice as EN 16931 XML in CII form, so for the PDF rows the
    // command line writes that XML for comparison.
    const QStringList xmlOptions = exportOptions.isEmpty()
                                       ? QStringList{u"--format"_s, u"cii"_s, u"--profile"_s, u"en16931"_s}
                                       : exportOptions;
    // cli::run works in this process with the same program folder, so it sees the same settings
    // and seller file; 0 is success.
    QCOMPARE(
        cli::run(QStringList{u"export"_s, m_eInvoiceJobsPath, u"7"_s, u"-o"_s, fromCommandLine} + xmlOptions,
                 m_eInvoiceProgramDir),
        0);
    const QByteArray expected = fileBytes(fromCommandLine);
    QVERIFY(expected.contains("Harper Logistik AG"));
    // The PDF cannot be compared with the command line's XML as a whole: its embedded attachment
    // is taken out and compared, and the visible page is checked for text from the template.
    if (exportOptions.isEmpty()) {
        QVERIFY(fileBytes(written).startsWith("%PDF-"));
        QCOMPARE(runPdfTool(u"qpdf"_s, {u"--show-attachment=factur-x.xml"_s, written}),
                 QString::fromUtf8(expected));
        QVERIFY2(pdfText(written).contains(u"Invoice 7 for Harper Logistik AG"_s),
                 qPrintable(pdfText(written)));
    } else {
        QCOMPARE(fileBytes(written), expected);
    }

    // The preview is closed and its button gone, so the second round is for menu commands.
    if (fromPreview)
        return;
    // The filter chosen is offered again, with its extension.
    m_dialog.cancel();
    control<QAction>(command.toLatin1().constData())->trigger();
    waitUntilIdle();
    // The cancelled dialog is the newest request; it must start with the filter used before and
    // propose its extension.
    QCOMPARE(m_dialog.requests.last().filterIndex, filter);
    QCOMPARE(m_dialog.requests.last().fileName, u"invoice-7."_s + extension);
    QVERIFY(m_box.messages.isEmpty());
}

// A fact the chosen rules require and the settings lack: one box lists every
// missing fact with the setting that supplies it and offers the dialog that
// sets it; nothing is written.
void tst_frmMain::eInvoiceMissingFacts_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QStringList>("withoutSettings");
    QTest::addColumn<QByteArray>("customer");
    QTest::addColumn<QString>("lacks"); // the list of missing facts as the box says it
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("dialogOpened"); // empty: none
    const QByteArray noReference = "Harper Logistik AG,DE,DE987654321,einkauf@harper.example,,\r\n";
    // Two facts are missing from two places: the contact from invoice.ini and the buyer reference
    // from the customer's row. Both dialogs are offered, and choice 1, counted from 0, is Customer
    // Details.
    QTest::addRow("XRechnung CII, contact and buyer reference")
        << u"mnuExportEInvoice"_s << 0 << QStringList{u"Contact"_s} << noReference
        << u"Invoice 7 cannot be written as CII XRechnung 3.0; it lacks:\n\n"
           u"BT-10 Buyer reference: customers.csv BuyerReference\n"
           u"BT-41 Seller contact point: [Seller] Contact"_s
        << QStringList{u"Invoice Settings..."_s, u"Customer Details..."_s, u"Cancel"_s} << 1
        << u"frmCustomerDetails"_s;
    // One setting left out makes two facts missing: the buyer's row has no country either, and the
    // seller's would have stood in for it.
    QTest::addRow("Export PDF, Factur-X, seller country")
        << u"mnuExportPdf"_s << 1 << QStringList{u"Country"_s}
        << QByteArray("Harper Logistik AG,,DE987654321,einkauf@harper.example,04011000-12345-67,\r\n")
        << u"Invoice 7 cannot be written as CII EN 16931; it lacks:\n\n"
           u"BT-40 Seller country code: [Seller] Country\n"
           u"BT-55 Buyer country code: customers.csv Country or [Seller] Country"_s
        << QStringList{u"Invoice Settings..."_s, u"Customer Details..."_s, u"Cancel"_s} << 0
        << u"frmInvoiceSettings"_s;
    // Without a VAT number the seller is named by neither identifier: one fact, not two.
    QTest::addRow("Factur-X, seller VAT identifier, cancelled")
        << u"mnuExportEInvoice"_s << 4 << QStringList{u"VatId"_s}
        << QByteArray("Harper Logistik AG,DE,DE987654321,einkauf@harper.example,04011000-12345-67,\r\n")
        << u"Invoice 7 cannot be written as CII EN 16931; it lacks:\n\n"
           u"BT-31 Seller VAT identifier or BT-30 Seller legal registration identifier: [Seller] VatId"_s
        << QStringList{u"Invoice Settings..."_s, u"Cancel"_s} << 1 << QString();
}

void tst_frmMain::eInvoiceMissingFacts()
{
    QFETCH(QString, command);
    QFETCH(int, filter);
    QFETCH(QStringList, withoutSettings);
    QFETCH(QByteArray, customer);
    QFETCH(QString, lacks);
    QFETCH(QStringList, buttons);
    QFETCH(int, choice);
    QFETCH(QString, dialogOpened);
    const auto removeSettings =
        withEInvoiceSettings(m_eInvoiceProgramDir, eInvoiceSettings(withoutSettings), customer);
    m_windowProgramDir = m_eInvoiceProgramDir;
    startWindowOn(m_eInvoiceJobsPath);
    showAndActivate();
    pickInvoice(u"7"_s);
    QTemporaryDir out;

    // The file dialog still opens, as the chosen filter decides which facts are required; its
    // answer must be used, or cleanup fails.
    m_dialog.choose(out.filePath(u"refused"_s), filter);
    // The choice is an index into the buttons offered, so 1 means Customer Details where there are
    // three and Cancel where there are two.
    m_box.choices = {choice};
    QString opened;
    // QDialog accepts whichever dialog the box leads to. The lambda notes its class, and
    // actOnDialog then cancels it; with Cancel none opens and the name stays empty.
    actOnDialog<QDialog>(control<QAction>(command.toLatin1().constData()), [&](QDialog &dialog) {
        opened = QString::fromLatin1(dialog.metaObject()->className());
    });
    waitUntilIdle();
    QCOMPARE(m_box.messages.size(), 1);
    const RecordingMessageBox::Message &box = m_box.messages.first();
    QVERIFY2(box.prompt.startsWith(u"380: "_s + lacks + u"\n\nNothing was written."_s),
             qPrintable(box.prompt));
    QCOMPARE(box.buttons, buttons);
    QCOMPARE(box.style, platform::MessageBoxStyle::Exclamation);
    QCOMPARE(opened, dialogOpened);
    // Neither the file nor a hidden temporary one may remain.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// As in the window: every control a screen reader reaches has a name of its
// own, every caption is its control's label, and no two captions share a letter.
void tst_frmMain::dialogControlsNamedAndLinked_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addRow("Invoice Settings") << "settings";
    QTest::addRow("Customer Details") << "customer";
}

void tst_frmMain::dialogControlsNamedAndLinked()
{
    QFETCH(QString, dialog);
    std::unique_ptr<QDialog> shown;
    if (dialog == "settings"_L1)
        shown =
            std::make_unique<frmInvoiceSettings>(settings::InvoiceSettings{}, settings::InvoiceSettings{});
    else
        shown =
            std::make_unique<frmCustomerDetails>(settings::Customer{u"Ellen Harper"_s, {}, {}, {}, {}, {}});
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));

    QList<QAccessibleInterface *> all;
    collectWidgetInterfaces(QAccessible::queryAccessibleInterface(shown.get()), all);
    QSet<QString> names;
    // Counted so that a walk which found nothing cannot pass; both dialogs must have at least five
    // controls to reach.
    int focusable = 0;
    for (QAccessibleInterface *control : std::as_const(all)) {
        const QAccessible::State state = control->state();
        if (!state.focusable || state.invisible)
            continue;
        ++focusable;
        const QString objectName = control->object()->objectName();
        QString name = spokenName(control);
        // On Linux a list's own name is its entry; its label names it.
        if (qobject_cast<QComboBox *>(control->object()) && !labelsOf(control).isEmpty())
            name = labelsOf(control).first()->text(QAccessible::Name);
        // Here every control that takes the focus must have an object name, unlike in the main
        // window, where one inner field has none.
        QVERIFY2(!objectName.isEmpty(), control->object()->metaObject()->className());
        QVERIFY2(!name.isEmpty(), qPrintable(objectName));
        QVERIFY2(!names.contains(name), qPrintable(name));
        names.insert(name);
    }
    QVERIFY(focusable >= 5);

    QSet<QChar> letters;
    for (QLabel *label : shown->findChildren<QLabel *>()) {
        // A hint is the message below a field and no caption, so it needs neither a partner nor a
        // letter.
        if (label->objectName().startsWith(u"hint"_s))
            continue;
        QVERIFY2(label->buddy(), qPrintable(label->objectName()));
        QAccessibleInterface *labelled = QAccessible::queryAccessibleInterface(label->buddy());
        QVERIFY2(labelsOf(labelled).contains(QAccessible::queryAccessibleInterface(label)),
                 qPrintable(label->objectName()));
        // Two captions with the same letter would make Alt and that letter ambiguous, so the
        // letters are gathered and compared in lower case.
        const qsizetype mark = label->text().indexOf(u'&');
        QVERIFY2(mark >= 0, qPrintable(label->text()));
        const QChar letter = label->text().at(mark + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(label->text()));
        letters.insert(letter);
    }
}

// The tests need widgets, so the application is a full QApplication; the moc output is included
// because the class is declared in this source file.
QTEST_MAIN(tst_frmMain)
#include "tst_frmmain.moc"
