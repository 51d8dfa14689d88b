#pragma once

// What the page may load. Values reach the template as they stand, so a job
// file can carry markup: the page gets the filled invoice, data: URLs and the
// regular files of the template's own folder, and nothing else. The invoice
// and the folder are served under a scheme of our own, so every request is
// decided on its final URL, after links and <base> have been resolved.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlSchemeHandler>

namespace renderer {

// Registers the scheme; must run before the QGuiApplication is made.
void registerInvoiceScheme();
QByteArray invoiceSchemeName();

// Serves the invoice being rendered from memory, and beside it the regular
// files whose real path lies inside the template's folder. Each render gets
// a host of its own, so a late request of an earlier page finds nothing.
class InvoiceScheme : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    // Starts serving `html` under the name of `templateUrl` (a file: URL; its
    // folder is the one folder the page may read). Returns the invoice's URL.
    QUrl serve(const QString &html, const QUrl &templateUrl);
    // Whether `url` is the invoice now served.
    bool isInvoice(const QUrl &url) const;
    // Whether `url` is of the scheme and the render now served.
    bool isCurrent(const QUrl &url) const;

    void requestStarted(QWebEngineUrlRequestJob *job) override;

private:
    QByteArray m_html; // UTF-8
    QString m_host;
    QString m_invoicePath;
    QByteArray m_folder; // the real path of the template's folder; empty: none
    quint64 m_serial = 0;
};

// Lets through the invoice as the main frame, and style sheets, images and
// fonts of the invoice's own scheme or of data: URLs. Refused: every other
// scheme, every frame, object, embed, plugin, script, worker and ping.
class RequestFilter : public QWebEngineUrlRequestInterceptor
{
public:
    RequestFilter(const InvoiceScheme &scheme, QObject *parent = nullptr)
        : QWebEngineUrlRequestInterceptor(parent), m_scheme(scheme)
    {
    }
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

private:
    const InvoiceScheme &m_scheme;
};

// The regular file `relativePath` names inside `folder` (a real path), opened
// for reading, or -1: anything whose real path, links resolved, lies outside
// the folder, and anything but a regular file on a disk (a folder, a device,
// a FIFO, a socket, a file of /proc or /sys) is refused.
int openInsideFolder(const QByteArray &folder, const QString &relativePath);

// Whether `html` declares a shadow tree: a template with a shadowroot or
// shadowrootmode attribute (a name the parser takes in any letter case, after
// white space, a "/" or a quoted value). A closed one keeps its frames from
// every script of ours, and its ::slotted() rules outrank our hiding of what
// is slotted into it; an invoice has no use for one, so it is refused.
bool declaresShadowTree(const QString &html);

} // namespace renderer
