/*
 * Decides what a page may load, in two stages. serve() sets the invoice, its host and its folder
 * for one render; RequestFilter then judges each request by resource type and URL, and
 * InvoiceScheme answers those of its own scheme from memory or from the folder. Both ask the same
 * isCurrent() and isInvoice(), so a new call of serve() changes their answers together. Files are
 * reached only through openInsideFolder(), which checks the name before opening and the opened
 * file after.
 */
#include "pdf/renderer/confinement.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace renderer {

namespace {

const char schemeName[] = "vornel-invoice";

// The separator is compared too: for the folder "/a/b", "/a/b/x" is inside but "/a/bc/x" is not,
// nor is the folder itself. The root has a case of its own because it already ends in the
// separator.
bool isInside(const QByteArray &folder, const QByteArray &path)
{
    if (folder == "/")
        return path.startsWith('/') && path.size() > 1;
    return path.size() > folder.size() + 1 && path.startsWith(folder) && path[folder.size()] == '/';
}

// Empty when the path does not exist or cannot be resolved; callers take that as a refusal.
QByteArray realPath(const QByteArray &path)
{
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) ? QByteArray(resolved) : QByteArray();
}

// The file systems whose "regular files" are the kernel's view of processes
// and devices, not files of the template.
bool onKernelFileSystem(int fd)
{
    struct statfs system;
    // A file system that cannot be told counts as the kernel's, so the file is refused.
    if (::fstatfs(fd, &system) != 0)
        return true;
    switch (system.f_type) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
        return true;
    default:
        return false;
    }
}

} // namespace

void registerInvoiceScheme()
{
    QWebEngineUrlScheme scheme(schemeName);
    // A host of its own per render; secure, so that nothing is "mixed content".
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

QByteArray invoiceSchemeName()
{
    return QByteArray(schemeName);
}

bool declaresShadowTree(const QString &html)
{
    // Matches the raw text, not parsed markup, so the same words in visible text are found as
    // well. In <template shadowrootmode = "closed"> the blank before the name, the optional "mode"
    // and the blank before "=" all fit.
    static const QRegularExpression attribute(
        QStringLiteral("[\\t\\n\\f\\r /\"']shadowroot(?:mode)?[\\t\\n\\f\\r ]*="),
        QRegularExpression::CaseInsensitiveOption);
    return html.contains(attribute);
}

// The caller owns the returned descriptor and must close it; it is back in blocking mode by then.
int openInsideFolder(const QByteArray &folder, const QString &relativePath)
{
    // An empty folder must stop here: isInside() would take every absolute path as inside it. A
    // null character would cut the name short in the system calls.
    if (folder.isEmpty() || relativePath.contains(QChar(0)))
        return -1;
    // By name first, so that nothing outside the folder is even opened (a
    // device may act on being opened).
    const QByteArray named = realPath(folder + '/' + QFile::encodeName(relativePath));
    if (named.isEmpty() || !isInside(folder, named))
        return -1;
    // O_NONBLOCK keeps a FIFO without a writer from hanging the open, O_NOCTTY keeps a terminal
    // from becoming ours, and O_NOFOLLOW fails if the last name has turned into a link since it
    // was resolved.
    const int fd = ::open(named.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // Then by what was opened, not by what the name led to a moment before.
    struct stat status;
    char opened[PATH_MAX];
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    // readlink() writes no end mark, so the length it returns bounds the path below.
    const ssize_t length = ::readlink(self.constData(), opened, sizeof opened - 1);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || onKernelFileSystem(fd) || length <= 0 ||
        !isInside(folder, QByteArray(opened, length))) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// The serial gives the hosts render1, render2 and so on, so URLs of an earlier render fail
// isCurrent(). A template URL that is not a local file leaves the folder empty, and then only the
// invoice is served.
QUrl InvoiceScheme::serve(const QString &html, const QUrl &templateUrl)
{
    m_html = html.toUtf8();
    m_host = QStringLiteral("render%1").arg(++m_serial);
    const QFileInfo file(templateUrl.isLocalFile() ? templateUrl.toLocalFile() : QString());
    m_folder = file.filePath().isEmpty() ? QByteArray() : realPath(QFile::encodeName(file.absolutePath()));
    m_invoicePath =
        QLatin1Char('/') + (file.fileName().isEmpty() ? QStringLiteral("invoice.htm") : file.fileName());
    QUrl url;
    url.setScheme(QLatin1String(schemeName));
    url.setHost(m_host);
    url.setPath(m_invoicePath);
    return url;
}

bool InvoiceScheme::isCurrent(const QUrl &url) const
{
    // Before the first serve() the host is empty, and a URL without a host must not match it.
    return url.scheme() == QLatin1String(schemeName) && url.host() == m_host && !m_host.isEmpty();
}

bool InvoiceScheme::isInvoice(const QUrl &url) const
{
    // Compared decoded, as setPath() took the name, so blanks or percent signs in the template's
    // file name still match.
    return isCurrent(url) && url.path(QUrl::FullyDecoded) == m_invoicePath;
}

void InvoiceScheme::requestStarted(QWebEngineUrlRequestJob *job)
{
    const QUrl url = job->requestUrl();
    if (!isCurrent(url) || job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    // The devices belong to the job: they go when it is done.
    if (isInvoice(url)) {
        auto *invoice = new QBuffer(job);
        invoice->setData(m_html);
        invoice->open(QIODevice::ReadOnly);
        job->reply("text/html;charset=utf-8", invoice);
        return;
    }
    const QString path = url.path(QUrl::FullyDecoded);
    const int fd = openInsideFolder(m_folder, path);
    if (fd < 0) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto *file = new QFile(job);
    // Once opened, the QFile closes the descriptor; when opening fails it is still ours to close.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        job->fail(QWebEngineUrlRequestJob::RequestFailed);
        return;
    }
    // Style sheets need their type: Chromium applies none served as anything else.
    static const QMimeDatabase types;
    // The type comes from the extension alone, as this path is relative to the folder and names no
    // file to look into.
    job->reply(types.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name().toLatin1(), file);
}

void RequestFilter::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    const QUrl url = info.requestUrl();
    // Refused unless a case below allows it, so resource types not listed stay blocked. The main
    // frame may be the invoice only, not even a data: URL.
    bool allowed = false;
    switch (info.resourceType()) {
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
        allowed = m_scheme.isInvoice(url);
        break;
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
    case QWebEngineUrlRequestInfo::ResourceTypeSubResource:
        allowed = m_scheme.isCurrent(url) || url.scheme() == QLatin1String("data");
        break;
    default: // frames, objects, plugins, scripts, workers, pings, prefetches
        break;
    }
    if (!allowed)
        info.block(true);
}

} // namespace renderer
