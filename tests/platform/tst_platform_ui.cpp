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
    QTimer::singleShot(0, poll);
    show();
    QVERIFY(inspected);
}

} // namespace

class TestPlatformUi : public QObject
{
    Q_OBJECT

private slots:
    void messageBox();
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
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
            box->buttons().first()->click();
        },
        [&] { presenter.showMessage(u"53: File not found"_s, u"Error"_s, 48); });
}

void TestPlatformUi::saveDialog()
{
    QTemporaryDir dir;
    FileDialogRequest request;
    request.save = true;
    request.title = u"Save Invoice"_s;
    request.nameFilters = {u"HTML (*.htm) (*.htm)"_s, u"All Files (*.*) (*)"_s};
    request.filterIndex = 1;
    request.initialDirectory = dir.path();
    request.fileName = u"7.htm"_s;
    request.confirmOverwrite = true;

    QtFileDialogBackend backend;
    std::optional<QString> chosen;
    whileShown<QFileDialog>(
        [&](QFileDialog *dialog) {
            QCOMPARE(dialog->windowTitle(), u"Save Invoice"_s);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog->nameFilters(), request.nameFilters);
            // The user reads the description as written, not the patterns Qt filters by.
            QCOMPARE(dialog->selectedNameFilter(), u"All Files (*.*)"_s);
            QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
            QCOMPARE(QFileInfo(dialog->directory().path()).canonicalFilePath(),
                     QFileInfo(dir.path()).canonicalFilePath());
            static_cast<QDialog *>(dialog)->accept(); // as the Save button does
        },
        [&] { chosen = backend.run(request); });
    QVERIFY(chosen.has_value());
    QCOMPARE(QFileInfo(*chosen).fileName(), u"7.htm"_s);
    QCOMPARE(QFileInfo(QFileInfo(*chosen).path()).canonicalFilePath(),
             QFileInfo(dir.path()).canonicalFilePath());
}

void TestPlatformUi::openDialogCancel()
{
    FileDialogRequest request;
    request.title = u"Open Database"_s;
    request.nameFilters = {u"Vornel Database (*.mdb)"_s};
    QtFileDialogBackend backend;
    std::optional<QString> chosen = u"not cancelled"_s;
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

QTEST_MAIN(TestPlatformUi)
#include "tst_platform_ui.moc"
