// The renderer on the cases that test its bounds: the time of each and the
// peak memory of the renderer with all of Chromium's processes (the sum of
// their PSS, sampled every 50 ms while the case runs).
// Usage: renderer_bench [FOLDER]   (the template's folder; a temporary one by default)

#include "pdf/pdfrenderer.h"
#include "platform/error.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <thread>
#include <unistd.h>

namespace {

// PSS in KiB of every process below this one: the renderer and Chromium's.
qint64 descendantsPssKib()
{
    // Parents are collected for all processes first, because a process may be listed before its
    // parent and the walk up needs the whole table.
    std::map<qint64, qint64> parentOf;
    for (const QString &name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const qint64 pid = name.toLongLong(&isPid);
        // Entries of /proc that are not numbers, such as "self", are not processes of their own.
        if (!isPid)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // A process can end between the listing and this open, so a failure just leaves it out.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // The command name stands in parentheses and may itself hold spaces or parentheses, so the
        // split starts after the last one. From "42 (a b) S 17 ..." it leaves "S 17 ...", where
        // field 1 is the parent, 17.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            parentOf[pid] = fields[1].toLongLong();
    }
    const qint64 self = ::getpid();
    qint64 total = 0;
    for (const auto &[pid, parent] : parentOf) {
        qint64 up = parent;
        // Climbs until it meets this program, the top of the tree or a process not in the table,
        // which counts as 0. The limit of 64 steps ends the walk even if reused process numbers
        // make the table circular.
        for (int depth = 0; depth < 64 && up > 1 && up != self; ++depth)
            up = parentOf.count(up) ? parentOf[up] : 0;
        if (up != self)
            continue;
        // PSS divides a shared page among the processes that map it, so the sum does not count
        // Chromium's shared pages once for each process.
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (!rollup.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &row : rollup.readAll().split('\n'))
            if (row.startsWith("Pss:"))
                total += row.mid(4).trimmed().split(' ').first().toLongLong();
    }
    return total;
}

// Runs `work`, prints its time, its outcome and the renderer's peak memory.
void measure(const char *name, const std::function<QString()> &work)
{
    // Both values are shared with the sampling thread, hence atomic. Only that thread writes the
    // peak, so reading it and then storing the larger value loses nothing.
    std::atomic<bool> done{false};
    std::atomic<qint64> peak{0};
    std::thread sampler([&] {
        while (!done) {
            peak = std::max(peak.load(), descendantsPssKib());
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    QElapsedTimer timer;
    timer.start();
    QString outcome;
    // A refused case still gets its line, with the error as its outcome. The work must throw
    // nothing but platform::Error: another exception would leave while the thread is still
    // joinable, and that ends the program.
    try {
        outcome = work();
    } catch (const platform::Error &error) {
        outcome = QStringLiteral("error %1: %2").arg(error.number()).arg(error.description());
    }
    // Taken before the join, which may wait for the sampler's current scan and its 50 ms sleep.
    const double seconds = timer.elapsed() / 1000.0;
    done = true;
    sampler.join();
    std::printf("%-44s %7.2f s  peak %5lld MiB  %s\n", name, seconds, peak.load() / 1024,
                qPrintable(outcome));
    // Shows each result at once even when the output goes to a file or pipe, as the next case may
    // take long.
    std::fflush(stdout);
}

// Noise hardly compresses, so the PNG stays near its raw size: a side of 1200 has 1200 x 1200 x 3
// = 4,320,000 bytes of colour. The fixed start value gives the same picture in each run.
QByteArray noisePng(int side)
{
    QImage noise(side, side, QImage::Format_RGB32);
    quint32 state = 1;
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = (state = state * 1664525u + 1013904223u) >> 8;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "PNG");
    return png;
}

// Table rows, or the lines of one cell as the template's (ServiceItems) gets them.
QString rows(qsizetype bytes, bool table = true)
{
    QString html;
    // Whole lines are added until the size is reached, so the result can exceed it by part of a
    // line. A size of 0 or less gives an empty text. The characters are ASCII, so their count is
    // also the count of UTF-8 bytes.
    for (int line = 1; html.size() < bytes; ++line)
        html +=
            table ? QStringLiteral("<tr><td>Service line %1</td><td>1</td><td>$45</td><td>$45.00</td></tr>\n")
                        .arg(line)
                  : QStringLiteral("&nbsp;Service line %1<br>").arg(line);
    return html;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    // Only the address is passed on; no invoice.htm is created in the folder here.
    const QUrl templateUrl = QUrl::fromLocalFile(QDir(folder).filePath(QStringLiteral("invoice.htm")));
    pdf::Renderer renderer;
    const QPageLayout layout = pdf::defaultPageLayout();
    const auto pages = [](const QByteArray &pdf) {
        return QStringLiteral("%1 KiB of PDF").arg(pdf.size() / 1024);
    };

    // The renderer is shared by all cases, so the first one carries the start-up cost and the
    // order of the cases affects their times.
    measure("start-up and a one-page invoice", [&] {
        return pages(renderer.render(QStringLiteral("<p>Invoice 1001</p>"), templateUrl, layout));
    });
    for (const double dotsPerInch : {96.0, 300.0}) {
        // Kept in a variable because measure receives a bare pointer into it.
        const QByteArray name = "@page 100in 100in, picture at " + QByteArray::number(dotsPerInch) + " dpi";
        measure(name.constData(), [&] {
            const QByteArray pdf = renderer.render(
                QStringLiteral("<style>@page { size: 100in 100in }</style><p>Invoice 1001</p>"), templateUrl,
                layout);
            int pageCount = 0;
            // At 96 dpi the page is 9600 x 9600 pixels. At 300 dpi it would be 30000 x 30000,
            // about 3.6 GB at 4 bytes a pixel.
            const QImage picture = renderer.rasterize(pdf, 0, dotsPerInch, pageCount);
            return QStringLiteral("picture %1 x %2").arg(picture.width()).arg(picture.height());
        });
    }
    // At 96 CSS pixels to the inch this is 312,500 inches of empty height: very little HTML that
    // asks for a great many pages.
    measure("height: 30000000px (page limit)", [&] {
        return pages(
            renderer.render(QStringLiteral("<div style=\"height: 30000000px\"></div>"), templateUrl, layout));
    });
    measure("1,000 pages (at the page limit)", [&] {
        return pages(renderer.render(QStringLiteral("<p style=\"break-after: page\">page</p>").repeated(1000),
                                     templateUrl, layout));
    });
    const QByteArray logo = "data:image/png;base64," + noisePng(1200).toBase64();
    // The rows fill what the logo leaves of 10,000,000 characters. Base64 turns 3 bytes into 4, so
    // the logo takes about 5.8 million of them.
    const QString logoInvoice = QStringLiteral("<img src=\"%1\"><table>%2</table>")
                                    .arg(QString::fromLatin1(logo), rows(10'000'000 - logo.size()));
    measure(qPrintable(QStringLiteral("%1 MB: %2 MB inline logo and rows")
                           .arg(logoInvoice.size() / 1e6, 0, 'f', 1)
                           .arg(logo.size() / 1e6, 0, 'f', 1)),
            [&] { return pages(renderer.render(logoInvoice, templateUrl, layout)); });
    // All lines go into a single cell, unlike the next case, where the same amount of text is
    // spread over many rows.
    const QString lines = QStringLiteral("<table><tr><td>%1</td></tr></table>").arg(rows(10'000'000, false));
    measure(qPrintable(QStringLiteral("%1 MB of service lines").arg(lines.size() / 1e6, 0, 'f', 1)),
            [&] { return pages(renderer.render(lines, templateUrl, layout)); });
    const QString tableRows = QStringLiteral("<table>%1</table>").arg(rows(10'000'000));
    measure(qPrintable(QStringLiteral("%1 MB of table rows").arg(tableRows.size() / 1e6, 0, 'f', 1)),
            [&] { return pages(renderer.render(tableRows, templateUrl, layout)); });
    // A refusal ends the renderer: the next invoice starts another, at start-up cost.
    measure("a one-page invoice after them", [&] {
        return pages(renderer.render(QStringLiteral("<p>Invoice 1002</p>"), templateUrl, layout));
    });
    return 0;
}
