// window_bench DATABASE [INVOICES]
// Times the invoice report as the window runs it (the read on the worker
// thread, its changes replayed onto the widgets) against the same report run
// in place on an in-memory form, both on a warm engine, over the first
// INVOICES (default 200) invoices of the list. Runs offscreen unless told otherwise.
#include "app/frmmain.h"
#include "bench/median.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>
#include <QTreeWidget>

#include <algorithm>
#include <vector>

namespace {

class AnsweringDialog : public platform::FileDialogBackend
{
public:
    explicit AnsweringDialog(QString path) : m_path(std::move(path)) {}
    std::optional<platform::FileDialogAnswer> run(const platform::FileDialogRequest &) override
    {
        return platform::FileDialogAnswer{m_path, 0};
    }

private:
    QString m_path;
};

class PrintingBox : public platform::MessageBoxPresenter
{
public:
    void showMessage(const QString &prompt, const QString &, int) override
    {
        QTextStream(stderr) << "error box: " << prompt << '\n';
    }
};

void waitUntilIdle(const frmMain &window)
{
    while (window.isBusy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        QTextStream(stderr) << "usage: window_bench DATABASE [INVOICES]\n";
        return 2;
    }
    const QString databasePath = QFileInfo(args[0]).absoluteFilePath();
    const int wanted = args.size() > 1 ? std::max(1, args[1].toInt()) : 200;

    AnsweringDialog dialog(databasePath);
    PrintingBox box;
    frmMain window(dialog, box, jobdb::DBEngine(), QCoreApplication::applicationDirPath());
    window.Load();
    waitUntilIdle(window);
    auto *cboInvoices = window.findChild<QComboBox *>(QStringLiteral("cboInvoices"));
    auto *lvReport = window.findChild<QTreeWidget *>(QStringLiteral("lvReport"));
    const int invoices = std::min(wanted, cboInvoices->count());

    const auto inWindow = [&](int index) {
        QElapsedTimer timer;
        timer.start();
        cboInvoices->setCurrentIndex(index);
        QMetaObject::invokeMethod(cboInvoices, "activated", Q_ARG(int, index));
        waitUntilIdle(window);
        return double(timer.nsecsElapsed()) / 1e6;
    };
    const auto inPlace = [&](int index) {
        report::InvoiceReport shown;
        report::JobDatabaseReferences refs;
        QElapsedTimer timer;
        timer.start();
        {
            platform::WindowsPathFinder jobFiles(platform::WindowsPathPlaces::forDatabase(databasePath, {}));
            report::runInvoiceReport(jobdb::DBEngine(), refs, databasePath, cboInvoices->itemText(index),
                                     jobFiles, shown);
        }
        return double(timer.nsecsElapsed()) / 1e6;
    };

    // A first pass reads every invoice's rows, so that both measured passes are warm.
    for (int index = 0; index < invoices; ++index)
        inWindow(index);
    std::vector<double> windowMs, placeMs;
    for (int index = 0; index < invoices; ++index)
        windowMs.push_back(inWindow(index));
    for (int index = 0; index < invoices; ++index)
        placeMs.push_back(inPlace(index));

    out << "invoices: " << invoices << ", rows of the last: " << lvReport->topLevelItemCount() << '\n'
        << "report in the window (worker thread, its values shown in the widgets): median "
        << QString::number(median(windowMs), 'f', 3) << " ms\n"
        << "report in place, into values: median " << QString::number(median(placeMs), 'f', 3) << " ms\n";
    return 0;
}
