// The preview of an invoice of 10, 100 and 1,000 pages (or the counts given):
// the time until the first page shows, the time to scroll from the first page
// to the last, and the program's peak resident memory (its pictures live in
// the program; the renderer's processes are not counted), for the preview as
// it is (pages drawn as they come into view, let go once out of it) and as it
// was (every page drawn first and all held). Each case runs in a process of
// its own, so that each peak is its own.
// Usage: preview_bench [PAGES...]

#include "app/frmpreview.h"
#include "pdf/pdfrenderer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>
#include <sys/resource.h>

namespace {

long peakResidentKib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Scrolls `scroll` a page at a time from the top to the bottom, letting the
// window answer after each step.
void scrollThrough(QScrollArea &scroll, int pageCount)
{
    QScrollBar *bar = scroll.verticalScrollBar();
    for (int page = 0; page <= pageCount; ++page) {
        bar->setValue(int(qint64(bar->maximum()) * page / pageCount));
        QApplication::processEvents();
    }
}

int runCase(bool heldAll, int pageCount)
{
    QTemporaryDir folder;
    pdf::Renderer renderer;
    const QByteArray page = "<p style=\"break-after: page\">Invoice 1001, a page of the preview</p>";
    const QString html =
        QStringLiteral("<html><body>%1</body></html>").arg(QString::fromLatin1(page.repeated(pageCount)));
    const QUrl templateUrl = QUrl::fromLocalFile(QDir(folder.path()).filePath(QStringLiteral("invoice.htm")));

    QElapsedTimer clock;
    clock.start();
    const QByteArray pdf = renderer.render(html, templateUrl, pdf::defaultPageLayout());
    int pages = 0;
    const QImage first = renderer.rasterize(pdf, 0, 96, pages);
    qint64 firstShown = 0;
    qint64 scrolled = 0;
    if (heldAll) {
        // Every page drawn and held before the window shows, as the preview was.
        QList<QImage> pictures{first};
        for (int i = 1; i < pages; ++i)
            pictures.append(renderer.rasterize(pdf, i, 96, pages));
        QScrollArea scroll;
        auto *sheets = new QWidget;
        auto *layout = new QVBoxLayout(sheets);
        for (const QImage &picture : pictures) {
            auto *sheet = new QLabel;
            sheet->setPixmap(QPixmap::fromImage(picture));
            layout->addWidget(sheet);
        }
        scroll.setWidget(sheets);
        scroll.resize(900, 800);
        scroll.show();
        QApplication::processEvents();
        firstShown = clock.elapsed();
        scrollThrough(scroll, pages);
        scrolled = clock.elapsed() - firstShown;
    } else {
        frmPreview preview(pages, first);
        QObject::connect(&preview, &frmPreview::pageWanted, &preview, [&](int wanted) {
            int count = 0;
            preview.showPage(wanted, renderer.rasterize(pdf, wanted, 96, count));
        });
        preview.resize(900, 800);
        preview.show();
        QApplication::processEvents();
        firstShown = clock.elapsed();
        scrollThrough(*preview.findChild<QScrollArea *>(QStringLiteral("pages")), pages);
        scrolled = clock.elapsed() - firstShown;
    }
    std::printf("%-28s %6d pages  first page %7.2f s  scrolled through %7.2f s  peak %7.1f MiB\n",
                heldAll ? "every page held (before)" : "pages on demand (now)", pages, firstShown / 1000.0,
                scrolled / 1000.0, peakResidentKib() / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.size() == 3 && arguments[0] == QLatin1String("--case"))
        return runCase(arguments[1] == QLatin1String("held"), arguments[2].toInt());
    if (arguments.isEmpty())
        arguments = {QStringLiteral("10"), QStringLiteral("100"), QStringLiteral("1000")};
    for (const QString &pages : arguments) {
        for (const char *mode : {"held", "demand"}) {
            QProcess run;
            run.setProcessChannelMode(QProcess::ForwardedChannels);
            run.start(app.applicationFilePath(), {QStringLiteral("--case"), QLatin1String(mode), pages});
            run.waitForFinished(-1);
        }
    }
    return 0;
}
