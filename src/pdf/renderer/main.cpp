// The PDF renderer: a program of its own, so that the invoicing program never
// loads Chromium for its list, its HTML export or its window. It reads requests
// on standard input and answers each on standard output (renderprotocol.h),
// until its input ends.

#include "pdf/cssunits.h"
#include "pdf/renderer/confinement.h"
#include "pdf/renderprotocol.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfDocument>
#include <QSocketNotifier>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace pdf::protocol;

// Shows the one document it is given: a refresh, a redirect or a link never
// takes the main frame to another page before it is printed, and no frame
// inside it loads anything (an invoice has no use for frames).
class InvoicePage : public QWebEnginePage
{
public:
    using QWebEnginePage::QWebEnginePage;
    bool expectingLoad = false;

protected:
    bool acceptNavigationRequest(const QUrl &, NavigationType, bool isMainFrame) override
    {
        if (!isMainFrame)
            return false;
        const bool accepted = expectingLoad;
        expectingLoad = false;
        return accepted;
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &, int,
                                  const QString &) override
    {
    }
};

// Takes every frame and embedded object out of the printed page, shadow trees
// included. A frame with a URL never loads (RequestFilter, acceptNavigation-
// Request), but one made of srcdoc markup fetches nothing and so passes by
// every request check; an invoice has no use for any of them.
const char noFramesScript[] = R"JS((function () {
    var frames = 'iframe, frame, frameset, object, embed, portal, fencedframe';
    var roots = [document];
    while (roots.length) {
        var root = roots.pop();
        for (const element of root.querySelectorAll('*')) {
            if (element.shadowRoot)
                roots.push(element.shadowRoot);
            if (element.matches(frames))
                element.style.setProperty('display', 'none', 'important');
        }
    }
})())JS";

// How tall the document is on screen, in CSS pixels, whether an @page rule
// sets the paper itself, and how many pixels its pictures hold as decoded
// (their headers are read by now; their pixels are decoded when printed).
const char extentScript[] = R"JS((function () {
    var pixels = 0;
    for (const image of document.images)
        pixels += image.naturalWidth * image.naturalHeight;
    var sized = false;
    for (var s = 0; s < document.styleSheets.length; ++s) {
        var rules;
        try { rules = document.styleSheets[s].cssRules; } catch (e) { continue; }
        for (var r = 0; r < rules.length; ++r)
            if (rules[r].type === CSSRule.PAGE_RULE && rules[r].style.getPropertyValue('size'))
                sized = true;
    }
    return { height: document.documentElement.scrollHeight, sized: sized, pixels: pixels };
})())JS";

// The document's own @page margins, read by a script of ours: the page's
// scripts stay off, ours runs in a world of its own. Chromium honours the
// @page size by itself but takes the margins from the layout it is given.
const char pageMarginsScript[] = R"JS((function () {
    var margins = null;
    for (var s = 0; s < document.styleSheets.length; ++s) {
        var rules;
        try { rules = document.styleSheets[s].cssRules; } catch (e) { continue; }
        for (var r = 0; r < rules.length; ++r) {
            var rule = rules[r];
            if (rule.type !== CSSRule.PAGE_RULE || rule.selectorText !== '')
                continue;
            margins = margins || {};
            for (const side of ['top', 'right', 'bottom', 'left']) {
                var value = rule.style.getPropertyValue('margin-' + side);
                if (value)
                    margins[side] = value;
            }
        }
    }
    return margins;
})())JS";

class Server : public QObject
{
public:
    Server(int input, int output) : m_input(input), m_output(output), m_filter(m_scheme), m_page(&m_profile)
    {
        m_profile.installUrlSchemeHandler(renderer::invoiceSchemeName(), &m_scheme);
        m_profile.setUrlRequestInterceptor(&m_filter);
        m_profile.setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        m_profile.setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        m_profile.setSpellCheckEnabled(false);
        QWebEngineSettings *settings = m_page.settings();
        settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
        settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
        settings->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
        settings->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
        settings->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
        settings->setAttribute(QWebEngineSettings::WebGLEnabled, false);
        settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
        connect(&m_page, &QWebEnginePage::loadFinished, this, &Server::loaded);
        connect(&m_page, &QWebEnginePage::renderProcessTerminated, this,
                [this](QWebEnginePage::RenderProcessTerminationStatus status) {
                    if (status == QWebEnginePage::NormalTerminationStatus)
                        return fail(QStringLiteral("the page's render process ended"));
                    // Chromium ends a process that cannot get memory; past the
                    // bound is the likely cause, and the one markup can reach.
                    fail(QStringLiteral("the page's render process stopped, most likely at the memory "
                                        "bound of %1 MiB a process")
                             .arg(MaxProcessDataBytes / (1024 * 1024)));
                });

        ::fcntl(m_input, F_SETFL, ::fcntl(m_input, F_GETFL) | O_NONBLOCK);
        m_notifier = new QSocketNotifier(m_input, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &Server::readInput);
    }

private:
    void readInput()
    {
        char chunk[65536];
        for (;;) {
            const ssize_t got = ::read(m_input, chunk, sizeof chunk);
            if (got > 0) {
                m_received.append(chunk, got);
                continue;
            }
            if (got < 0 && errno == EINTR)
                continue;
            if (got == 0) {
                // The program has gone: so do we.
                m_notifier->setEnabled(false);
                QCoreApplication::exit(0);
                return;
            }
            break; // EAGAIN: all there is for now
        }
        nextRequest();
    }

    void nextRequest()
    {
        if (m_busy || m_received.size() < 4)
            return;
        const quint32 size = frameSize(m_received.constData());
        if (size > MaxFrameBytes) {
            QCoreApplication::exit(3);
            return;
        }
        if (quint32(m_received.size()) < 4 + size)
            return;
        const QByteArray payload = m_received.mid(4, size);
        m_received.remove(0, 4 + size);
        m_busy = true;
        ++m_request;
        handle(payload);
    }

    void handle(const QByteArray &payload)
    {
        QDataStream in(payload);
        in.setVersion(StreamVersion);
        quint8 kind = 0;
        in >> kind;
        if (Kind(kind) == Kind::Render) {
            RenderRequest request;
            in >> request.html >> request.baseUrl;
            request.layout = readLayout(in);
            in >> request.ranges;
            if (in.status() != QDataStream::Ok)
                return fail(QStringLiteral("a garbled request"));
            if (renderer::declaresShadowTree(request.html))
                return fail(QStringLiteral("the invoice declares a shadow tree (a template with shadowroot "
                                           "or shadowrootmode), where frames could hide"));
            m_render = Rendering{request, false, {}};
            m_page.expectingLoad = true;
            m_page.load(m_scheme.serve(request.html, request.baseUrl));
            return;
        }
        if (Kind(kind) == Kind::Rasterize) {
            RasterizeRequest request;
            qint32 page = 0;
            in >> request.pdf >> page >> request.dotsPerInch;
            request.page = page;
            if (in.status() != QDataStream::Ok)
                return fail(QStringLiteral("a garbled request"));
            return rasterize(request);
        }
        fail(QStringLiteral("an unknown request"));
    }

    // Whether a callback still belongs to the request being answered: a late
    // one, after a failure was answered, must not answer a second time.
    bool current(quint64 request) const { return m_busy && m_render && request == m_request; }

    void loaded(bool ok)
    {
        // Only the first load of a request counts; nothing may navigate after it.
        m_page.expectingLoad = false;
        if (!m_render || m_render->loaded)
            return;
        m_render->loaded = true;
        if (!ok)
            return fail(QStringLiteral("the invoice page did not load"));
        const quint64 request = m_request;
        m_page.runJavaScript(QString::fromUtf8(noFramesScript), QWebEngineScript::ApplicationWorld);
        m_page.runJavaScript(QString::fromUtf8(extentScript), QWebEngineScript::ApplicationWorld,
                             [this, request](const QVariant &extent) {
                                 if (current(request))
                                     m_render->extent = extent.toMap();
                             });
        m_page.runJavaScript(QString::fromUtf8(pageMarginsScript), QWebEngineScript::ApplicationWorld,
                             [this, request](const QVariant &margins) {
                                 if (current(request))
                                     print(margins.toMap());
                             });
    }

    void print(const QVariantMap &cssMargins)
    {
        QPageLayout layout = m_render->layout;
        const QMarginsF given = layout.margins(QPageLayout::Point);
        const auto side = [&cssMargins](const char *name, qreal fallback) {
            const std::optional<double> points =
                pdf::cssLengthInPoints(cssMargins.value(QLatin1String(name)).toString());
            return points ? *points : fallback;
        };
        layout.setUnits(QPageLayout::Point);
        // Refused, and the given margins kept, where they would leave no room.
        layout.setMargins(QMarginsF(side("left", given.left()), side("top", given.top()),
                                    side("right", given.right()), side("bottom", given.bottom())));
        // Chromium lays out the whole document for print before it draws the
        // first page, which for megabytes of rows takes minutes and gigabytes.
        // The screen's layout is already done: a document far taller than the
        // page limit on this paper is refused before that. Twice the limit,
        // as the screen's width is not the paper's.
        if (!m_render->extent.value(QStringLiteral("sized")).toBool()) {
            const double pageHeight = layout.paintRect(QPageLayout::Point).height() * 96 / 72; // CSS px
            const double height = m_render->extent.value(QStringLiteral("height")).toDouble();
            if (pageHeight > 0 && height / pageHeight > 2.0 * MaxPages)
                return fail(pageLimitPassed());
        }
        // Each picture is decoded whole, 4 bytes a pixel, whatever size it is shown at.
        if (m_render->extent.value(QStringLiteral("pixels")).toDouble() > double(MaxPicturePixels))
            return fail(
                QStringLiteral("the invoice's pictures hold more than %1 pixels, the most an invoice's "
                               "pictures may hold")
                    .arg(MaxPicturePixels));
        const quint64 request = m_request;
        m_page.printToPdf(
            [this, request](const QByteArray &pdf) {
                if (!current(request))
                    return;
                if (pdf.isEmpty())
                    return fail(QStringLiteral("no PDF came back from the engine"));
                if (const QString tooLarge = checkBounds(pdf); !tooLarge.isEmpty())
                    return fail(tooLarge);
                QByteArray payload;
                QDataStream out(&payload, QIODevice::WriteOnly);
                out.setVersion(StreamVersion);
                out << quint8(Status::Done) << pdf;
                answer(payload);
            },
            layout, boundedRanges(m_render->ranges));
    }

    // The pages asked for, but none past the first beyond the page limit:
    // Chromium lays out every page but draws only these, so an invoice of
    // endless pages costs the layout and never more than MaxPages + 1 pages.
    static QPageRanges boundedRanges(const QPageRanges &asked)
    {
        const int last = MaxPages + 1;
        QPageRanges bounded;
        if (asked.isEmpty()) {
            bounded.addRange(1, last);
            return bounded;
        }
        for (const QPageRanges::Range &range : asked.toRangeList())
            if (range.from <= last)
                bounded.addRange(range.from, std::min(range.to, last));
        return bounded;
    }

    // Loads `pdf` for the pictures of the pages; false with `problem` said.
    // Read from memory: an invoice never lies in the temporary folder, where a
    // killed renderer would leave it.
    bool loadDocument(const QByteArray &pdf, QString &problem)
    {
        if ((pdf.isEmpty() || pdf == m_documentBytes) && m_document.status() == QPdfDocument::Status::Ready)
            return true;
        if (pdf.isEmpty()) {
            problem = QStringLiteral("no PDF to draw");
            return false;
        }
        m_document.close();
        m_documentBuffer.close();
        m_documentBytes = pdf;
        m_documentBuffer.setBuffer(&m_documentBytes);
        if (!m_documentBuffer.open(QIODevice::ReadOnly)) {
            problem = QStringLiteral("the PDF could not be read back");
            return false;
        }
        m_document.load(&m_documentBuffer);
        if (m_document.status() != QPdfDocument::Status::Ready) {
            m_document.close();
            m_documentBuffer.close();
            m_documentBytes.clear();
            problem = QStringLiteral("the PDF could not be read back");
            return false;
        }
        return true;
    }

    static QString pageLimitPassed()
    {
        return QStringLiteral("the invoice has more than %1 pages, the most an invoice may have")
            .arg(MaxPages);
    }

    // Empty when the PDF keeps within the bounds; else which one it passes.
    QString checkBounds(const QByteArray &pdf)
    {
        QString problem;
        if (!loadDocument(pdf, problem))
            return problem;
        const int pages = m_document.pageCount();
        if (pages > MaxPages)
            return pageLimitPassed();
        for (int page = 0; page < pages; ++page) {
            const QSizeF size = m_document.pagePointSize(page);
            if (size.width() > MaxPageSidePoints + 1 || size.height() > MaxPageSidePoints + 1)
                return QStringLiteral("page %1 is %2 x %3 in, larger than the largest page, %4 in a side")
                    .arg(page + 1)
                    .arg(size.width() / 72, 0, 'f', 1)
                    .arg(size.height() / 72, 0, 'f', 1)
                    .arg(MaxPageSidePoints / 72, 0, 'f', 0);
        }
        return QString();
    }

    void rasterize(const RasterizeRequest &request)
    {
        QString problem;
        if (!loadDocument(request.pdf, problem))
            return fail(problem);
        const int pages = m_document.pageCount();
        if (request.page < 0 || request.page >= pages)
            return fail(QStringLiteral("no page %1 in the PDF").arg(request.page + 1));
        const QSizeF points = m_document.pagePointSize(request.page);
        if (!(request.dotsPerInch > 0) || points.isEmpty() || points.width() > MaxPageSidePoints + 1 ||
            points.height() > MaxPageSidePoints + 1)
            return fail(QStringLiteral("page %1 is no size to draw").arg(request.page + 1));
        // Fewer dots per inch for a large page, decided before any picture is made.
        const double area = points.width() * points.height() / (72.0 * 72.0); // square inches
        const double dotsPerInch =
            std::min(request.dotsPerInch, std::sqrt(double(MaxPagePixels) / area) * 0.999);
        const QSize pixels = (points * (dotsPerInch / 72.0)).toSize().expandedTo(QSize(1, 1));
        if (qint64(pixels.width()) * pixels.height() > MaxPagePixels)
            return fail(QStringLiteral("a picture of page %1 would pass %2 pixels")
                            .arg(request.page + 1)
                            .arg(MaxPagePixels));
        QByteArray payload;
        {
            QImage image(pixels, QImage::Format_RGB32);
            if (image.isNull())
                return fail(QStringLiteral("no memory for a picture of page %1").arg(request.page + 1));
            image.fill(Qt::white);
            {
                // The page is drawn over white: a PDF page has no background of its own.
                const QImage page = m_document.render(request.page, pixels);
                QPainter painter(&image);
                painter.drawImage(0, 0, page);
            }
            QDataStream out(&payload, QIODevice::WriteOnly);
            out.setVersion(StreamVersion);
            out << quint8(Status::Done) << qint32(pages);
            writeImage(out, image);
        }
        answer(payload);
    }

    void fail(const QString &reason)
    {
        if (!m_busy)
            return;
        QByteArray payload;
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(StreamVersion);
        out << quint8(Status::Failed) << reason;
        answer(payload);
    }

    void answer(const QByteArray &payload)
    {
        m_render.reset();
        // The length, then the payload where it lies: a page picture is not copied again.
        const QByteArray header = frameHeader(quint32(payload.size()));
        for (const QByteArray *bytes : {&header, &payload}) {
            qsizetype written = 0;
            while (written < bytes->size()) {
                const ssize_t done =
                    ::write(m_output, bytes->constData() + written, size_t(bytes->size() - written));
                if (done < 0 && errno == EINTR)
                    continue;
                if (done <= 0) {
                    QCoreApplication::exit(4);
                    return;
                }
                written += done;
            }
        }
        m_busy = false;
        nextRequest();
    }

    int m_input;
    int m_output;
    QSocketNotifier *m_notifier = nullptr;
    QByteArray m_received;
    bool m_busy = false;
    quint64 m_request = 0; // counts the requests taken
    struct Rendering : RenderRequest
    {
        bool loaded = false;
        QVariantMap extent; // from extentScript
    };
    std::optional<Rendering> m_render;

    QWebEngineProfile m_profile; // off the record: nothing is kept on disk
    renderer::InvoiceScheme m_scheme;
    renderer::RequestFilter m_filter;
    InvoicePage m_page;

    QByteArray m_documentBytes;
    QBuffer m_documentBuffer; // over m_documentBytes, for m_document
    QPdfDocument m_document;
};

} // namespace

int main(int argc, char *argv[])
{
    // Ends with the program that started it, even one killed without warning.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() == 1)
        return 1;

    // The requests and answers get descriptors of their own; whatever Chromium
    // or a library prints on standard output goes to standard error instead.
    const int input = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 3);
    const int output = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (input < 0 || output < 0)
        return 2;
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (nothing >= 0)
        ::dup2(nothing, STDIN_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);

    // Before Chromium starts, so that every process of it inherits the bound.
    // RLIMIT_DATA counts private writable mappings only, not the address
    // space V8 and PartitionAlloc reserve without access.
    const rlim_t dataLimit = rlim_t(pdf::protocol::MaxProcessDataBytes);
    if (rlimit limit{}; ::getrlimit(RLIMIT_DATA, &limit) == 0 && limit.rlim_cur > dataLimit) {
        limit.rlim_cur = dataLimit;
        if (::setrlimit(RLIMIT_DATA, &limit) != 0)
            return 2;
    }

    // Chromium refuses its sandbox to root; for any other user it stays on.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // No GPU and no display: the pages are only ever printed.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags += " --disable-gpu --disable-software-rasterizer --no-proxy-server";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    renderer::registerInvoiceScheme();
    QGuiApplication app(argc, argv);
    Server server(input, output);
    return app.exec();
}
