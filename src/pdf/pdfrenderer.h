#pragma once

#include "pdf/renderprotocol.h"
#include "platform/error.h"

#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPageRanges>
#include <QString>
#include <QUrl>
#include <memory>

class QProcess;
class QTemporaryDir;

namespace pdf {

// How the renderer is run. The defaults suit the program; tests point
// `program` elsewhere and shorten the wait.
struct RendererSettings
{
    QString program;             // empty: vornel-pdf-renderer beside the program
    int answerTimeoutMs = 60000; // per request, Chromium's start-up included
};

// The paper where the template sets none: Letter where the locale measures in
// US units, A4 elsewhere, with 15 mm margins all round.
QPageLayout defaultPageLayout(const QLocale &locale = QLocale());

// The HTML-to-PDF renderer program, started on first use and kept for every
// request after it; it ends with this object. Every failure is error 482,
// after which the next request starts a fresh renderer.
class Renderer
{
public:
    explicit Renderer(RendererSettings settings = {});
    ~Renderer();
    Renderer(const Renderer &) = delete;
    Renderer &operator=(const Renderer &) = delete;

    // Read at each request; a new program takes effect at the next start.
    RendererSettings &settings() { return m_settings; }

    // The PDF of `html`, links resolved against `baseUrl`, on the document's
    // @page size and margins where it sets them and on `layout` where not.
    QByteArray render(const QString &html, const QUrl &baseUrl, const QPageLayout &layout,
                      const QPageRanges &ranges = {});

    // Page `page` (0-based) of `pdf` as a picture at `dotsPerInch`, on white;
    // `pageCount` gets the number of pages.
    QImage rasterize(const QByteArray &pdf, int page, double dotsPerInch, int &pageCount);

private:
    QByteArray exchange(const QByteArray &request);
    void start();
    void stop();
    [[noreturn]] void failed(const QString &reason);
    protocol::Status answerStatus(QDataStream &in);

    RendererSettings m_settings;
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<QTemporaryDir> m_temporaryFolder; // the renderer's TMPDIR
    QByteArray m_heldPdf;                             // the PDF the renderer has loaded
};

} // namespace pdf
