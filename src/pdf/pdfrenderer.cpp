#include "pdf/pdfrenderer.h"

#include "pdf/processtree.h"
#include "pdf/renderprotocol.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>

namespace pdf {

namespace {

constexpr quint64 MiB = 1024 * 1024;
// How often the renderer's memory is weighed while an answer is awaited.
constexpr int WeighEveryMs = 100;

QString defaultProgram()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vornel-pdf-renderer"));
}

} // namespace

QPageLayout defaultPageLayout(const QLocale &locale)
{
    const QPageSize paper(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                  : QPageSize::A4);
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

Renderer::Renderer(RendererSettings settings) : m_settings(std::move(settings)) {}

Renderer::~Renderer()
{
    stop();
}

void Renderer::start()
{
    const RendererSettings &settings = m_settings;
    // Whatever the renderer, Chromium or Qt put in the temporary folder goes
    // into one of ours, removed once the renderer has ended, however it ended.
    m_temporaryFolder = std::make_unique<QTemporaryDir>(
        QDir(QDir::tempPath()).filePath(QStringLiteral("vornel-pdf-renderer-XXXXXX")));
    if (!m_temporaryFolder->isValid())
        failed(QStringLiteral("no temporary folder for the renderer (%1)")
                   .arg(m_temporaryFolder->errorString()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), m_temporaryFolder->path());
    // Qt makes "runtime-USER" in the temporary folder when the session names none.
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_temporaryFolder->path());
    m_process = std::make_unique<QProcess>();
    m_process->setProcessEnvironment(environment);
    // Chromium talks a lot on standard error; the answers carry what matters.
    m_process->setStandardErrorFile(QProcess::nullDevice());
    m_process->start(settings.program.isEmpty() ? defaultProgram() : settings.program, QStringList());
    if (!m_process->waitForStarted(settings.answerTimeoutMs))
        failed(
            QStringLiteral("the renderer program could not be started (%1)").arg(m_process->errorString()));
}

void Renderer::stop()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        // Its input ending tells it to quit; one that does not is killed.
        m_process->closeWriteChannel();
        if (!m_process->waitForFinished(3000)) {
            m_process->kill();
            m_process->waitForFinished(3000);
        }
    }
    m_process.reset();
    m_temporaryFolder.reset();
    m_heldPdf.clear();
}

void Renderer::failed(const QString &reason)
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(3000);
    }
    m_process.reset();
    m_temporaryFolder.reset();
    m_heldPdf.clear();
    throw platform::Error(platform::ErrorNumber::RenderFailed,
                          QStringLiteral("The invoice could not be rendered: ") + reason);
}

QByteArray Renderer::exchange(const QByteArray &request)
{
    const RendererSettings &settings = m_settings;
    if (!m_process)
        start();
    QProcess &process = *m_process;
    const QDeadlineTimer deadline(settings.answerTimeoutMs);
    TreeMemory lastWeighed;
    const auto ended = [&process, &lastWeighed] {
        if (process.exitStatus() != QProcess::CrashExit)
            return QStringLiteral("the renderer ended with code %1").arg(process.exitCode());
        // A process that cannot get memory is ended by a signal: within a fifth
        // of a bound when last weighed (a page grows by under 100 MiB between
        // two weighings), that bound is the likely cause.
        if (lastWeighed.largestDataBytes >= protocol::MaxProcessDataBytes / 5 * 4)
            return QStringLiteral("the renderer stopped, most likely at the memory bound of %1 MiB a process")
                .arg(protocol::MaxProcessDataBytes / MiB);
        if (lastWeighed.bytes >= protocol::MaxRendererBytes / 5 * 4)
            return QStringLiteral("the renderer stopped, most likely at the memory bound of %1 MiB in all")
                .arg(protocol::MaxRendererBytes / MiB);
        return QStringLiteral("the renderer stopped unexpectedly");
    };
    const auto wait = [&](auto &&waitOnce) {
        for (;;) {
            if (process.state() == QProcess::NotRunning)
                failed(ended());
            if (deadline.hasExpired())
                failed(QStringLiteral("the renderer did not answer in time"));
            // In short steps, the renderer's memory weighed between them.
            if (waitOnce(int(std::clamp<qint64>(deadline.remainingTime(), 1, WeighEveryMs))))
                return;
            if (process.state() == QProcess::NotRunning)
                continue;
            const TreeMemory weighed = treeMemory(process.processId());
            // A renderer caught as it ends has no memory left to weigh.
            if (weighed.largestDataBytes > 0)
                lastWeighed = weighed;
            if (weighed.bytes > protocol::MaxRendererBytes)
                failed(QStringLiteral(
                           "the renderer took more than %1 MiB of memory in all, the most it may take")
                           .arg(protocol::MaxRendererBytes / MiB));
        }
    };

    process.write(protocol::frame(request));
    while (process.bytesToWrite() > 0)
        wait([&process](int ms) { return process.waitForBytesWritten(ms) || process.bytesToWrite() == 0; });

    while (process.bytesAvailable() < 4)
        wait([&process](int ms) { return process.waitForReadyRead(ms); });
    const quint32 size = protocol::frameSize(process.peek(4).constData());
    if (size > protocol::MaxFrameBytes)
        failed(QStringLiteral("the renderer's answer is garbled"));
    while (process.bytesAvailable() < 4 + qint64(size))
        wait([&process](int ms) { return process.waitForReadyRead(ms); });
    process.read(4);
    return process.read(size);
}

// The answer's status; a refusal is raised with the renderer's reason.
protocol::Status Renderer::answerStatus(QDataStream &in)
{
    in.setVersion(protocol::StreamVersion);
    quint8 status = 0;
    in >> status;
    if (protocol::Status(status) == protocol::Status::Failed) {
        QString reason;
        in >> reason;
        failed(reason);
    }
    return protocol::Status(status);
}

QByteArray Renderer::render(const QString &html, const QUrl &baseUrl, const QPageLayout &layout,
                            const QPageRanges &ranges)
{
    const QByteArray answer =
        exchange(protocol::encode(protocol::RenderRequest{html, baseUrl, layout, ranges}));
    QDataStream in(answer);
    const protocol::Status status = answerStatus(in);
    QByteArray pdf;
    in >> pdf;
    if (in.status() != QDataStream::Ok || status != protocol::Status::Done || !pdf.startsWith("%PDF-"))
        failed(QStringLiteral("the renderer's answer is garbled"));
    m_heldPdf = pdf; // read back for its bounds, it stays loaded there
    return pdf;
}

QImage Renderer::rasterize(const QByteArray &pdf, int page, double dotsPerInch, int &pageCount)
{
    // The PDF the renderer holds is not sent again: a preview of 1,000 pages
    // would send it 1,000 times.
    const bool held = m_process && !pdf.isEmpty() && pdf.size() == m_heldPdf.size() &&
                      (pdf.constData() == m_heldPdf.constData() || pdf == m_heldPdf);
    const QByteArray answer =
        exchange(protocol::encode(protocol::RasterizeRequest{held ? QByteArray() : pdf, page, dotsPerInch}));
    QDataStream in(answer);
    const protocol::Status status = answerStatus(in);
    qint32 pages = 0;
    in >> pages;
    const QImage image = protocol::readImage(in);
    if (in.status() != QDataStream::Ok || status != protocol::Status::Done || image.isNull())
        failed(QStringLiteral("the renderer's answer is garbled"));
    pageCount = pages;
    m_heldPdf = pdf;
    return image;
}

} // namespace pdf
