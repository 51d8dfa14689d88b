/*
 * Drives the message box presenter and the file dialog backend through real modal Qt dialogs and
 * checks both what the user sees and what the caller gets back. Showing a dialog blocks, so each
 * test hands whileShown two callbacks: one that opens the dialog, and one that inspects and closes
 * it from a timer inside the dialog's own event loop. Results travel out through locals captured
 * by reference and are checked once the blocking call has returned.
 */
#include "platform/ui/qtfiledialogbackend.h"
#include "platform/ui/qtmessageboxpresenter.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace platform;
using namespace Qt::StringLiterals;

namespace {

// Runs `inspect` on the modal dialog of type T once it is up, while `show`
// blocks in its event loop.
template <class T> void whileShown(const std::function<void(T *)> &inspect, const std::function<void()> &show)
{
    bool inspected = false;
    std::function<void()> poll;
    // The lambda captures itself and the locals by reference, so it can re-arm every 10 ms until a
    // visible dialog of type T is the active modal widget. Those references hold because show()
    // keeps this stack frame alive meanwhile.
    poll = [&] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            QTimer::singleShot(10, poll);
            return;
        }
        inspected = true;
        inspect(dialog);
        // A failed check leaves the dialog up; close it so the test ends.
        if (dialog->isVisible())
            static_cast<QDialog *>(dialog)->done(QDialog::Rejected);
    };
    // Must be queued before show(), which does not return until the dialog closes; the timer then
    // fires in the dialog's nested event loop.
    QTimer::singleShot(0, poll);
    show();
    QVERIFY(inspected);
}

} // namespace

// Qt Test runs each private slot as a separate test.
class TestPlatformUi : public QObject
{
    Q_OBJECT

private slots:
    void messageBox();
    void questionBox();
    void saveDialog();
    void openDialogCancel();
};

void TestPlatformUi::messageBox()
{
    QtMessageBoxPresenter presenter;
    whileShown<QMessageBox>(
        [](QMessageBox *box) {
            QCOMPARE(box->windowTitle(), u"Error"_s);
            QCOMPARE(box->text(), u"53: File not found"_s);
            // The 48 passed to showMessage must come out as the warning icon.
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
            box->buttons().first()->click();
        },
        [&] { presenter.showMessage(u"53: File not found"_s, u"Error"_s, 48); });
}

// Each choice is a button of its own; the one pressed is answered, and
// Escape presses the last.
void TestPlatformUi::questionBox()
{
    QtMessageBoxPresenter presenter;
    const QStringList buttons = {u"Invoice Settings..."_s, u"Customer Details..."_s, u"Cancel"_s};
    int answer = -1;
    whileShown<QMessageBox>(
        [&](QMessageBox *box) {
            QCOMPARE(box->text(), u"380: it lacks BT-10"_s);
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QStringList texts;
            for (QAbstractButton *button : box->buttons())
                texts << button->text();
            // Sorted because QMessageBox does not promise to return buttons in the order they were
            // added.
            texts.sort();
            QCOMPARE(texts, (QStringList{u"Cancel"_s, u"Customer Details..."_s, u"Invoice Settings..."_s}));
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == u"Customer Details..."_s)
                    button->click();
            }
        },
        [&] { answer = presenter.askChoice(u"380: it lacks BT-10"_s, u"Error"_s, 48, buttons); });
    // The answer is the zero-based position in the list passed in: "Customer Details..." is 1.
    QCOMPARE(answer, 1);
    whileShown<QMessageBox>(
        [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Escape); },
        [&] { answer = presenter.askChoice(u"380: it lacks BT-10"_s, u"Error"_s, 48, buttons); });
    // "Cancel" is 2 in the caller's list though 0 in the sorted one, so this also rules out an
    // index taken from sorted order.
    QCOMPARE(answer, 2);
}

void TestPlatformUi::saveDialog()
{
    QTemporaryDir dir;
    FileDialogRequest request;
    request.save = true;
    request.title = u"Save Invoice"_s;
    request.nameFilters = {u"HTML (*.htm) (*.htm)"_s, u"All Files (*.*) (*)"_s};
    // Zero-based, so 1 preselects "All Files", the second filter.
    request.filterIndex = 1;
    request.initialDirectory = dir.path();
    request.fileName = u"7.htm"_s;
    request.confirmOverwrite = true;

    QtFileDialogBackend backend;
    std::optional<FileDialogAnswer> chosen;
    whileShown<QFileDialog>(
        [&](QFileDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), u"Save Invoice"_s);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog->nameFilters(), request.nameFilters);
            // The user reads the description as written, not the patterns Qt filters by.
            QCOMPARE(dialog->selectedNameFilter(), u"All Files (*.*)"_s);
            QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
            // Canonical paths are compared because the temporary directory may be reached through
            // a symbolic link.
            QCOMPARE(QFileInfo(dialog->directory().path()).canonicalFilePath(),
                     QFileInfo(dir.path()).canonicalFilePath());
            // QFileDialog makes accept() protected, so the call goes through QDialog; being
            // virtual, it still runs the file dialog's version. The directory is new and empty, so
            // no overwrite prompt interrupts it.
            static_cast<QDialog *>(dialog)->accept(); // as the Save button does
        },
        [&] { chosen = backend.run(request); });
    // Must precede the dereferences below, since a failed QVERIFY leaves the test.
    QVERIFY(chosen.has_value());
    QCOMPARE(QFileInfo(chosen->path).fileName(), u"7.htm"_s);
    QCOMPARE(chosen->filterIndex, 1);
    QCOMPARE(QFileInfo(QFileInfo(chosen->path).path()).canonicalFilePath(),
             QFileInfo(dir.path()).canonicalFilePath());
}

void TestPlatformUi::openDialogCancel()
{
    FileDialogRequest request;
    request.title = u"Open Database"_s;
    request.nameFilters = {u"Vornel Database (*.mdb)"_s};
    QtFileDialogBackend backend;
    // Starts out filled, so the final check passes only if run() really returned an empty answer.
    std::optional<FileDialogAnswer> chosen = FileDialogAnswer{u"not cancelled"_s, 0};
    whileShown<QFileDialog>(
        [](QFileDialog *dialog) {
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            // A typed name is passed on even when no such file exists, and the
            // descriptions show as written.
            QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
            QVERIFY(dialog->testOption(QFileDialog::HideNameFilterDetails));
            dialog->reject();
        },
        [&] { chosen = backend.run(request); });
    QVERIFY(!chosen.has_value());
}

// Supplies main() with the application object that widgets need. The moc include follows because a
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPlatformUi)
#include "tst_platform_ui.moc"
