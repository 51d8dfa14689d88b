#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QString>
#include <QUrl>
#include <cstring>

// What the program and the renderer say to each other over the renderer's
// standard input and output: frames of a 4-byte big-endian length and a
// QDataStream payload, one answer per request, in order.
namespace pdf::protocol {

constexpr QDataStream::Version StreamVersion = QDataStream::Qt_6_4;
constexpr quint32 MaxFrameBytes = 1024u * 1024u * 1024u;

// The bounds of what the renderer makes, whatever the markup asks for; past
// one the request fails and its reason names the bound.
// An invoice of more pages is markup gone wrong, not a bill: a few lines of
// style can ask for tens of thousands of pages.
constexpr int MaxPages = 1000;
// 200 in a side, the largest page PDF readers show (Acrobat's 14,400 units).
constexpr double MaxPageSidePoints = 14400;
// A page picture for the preview or a printer: 16 Mi pixels, 64 MiB. Letter
// and A4 at 300 dpi take 8.7 Mi; a larger page gets fewer dots per inch.
constexpr qint64 MaxPagePixels = 16 * 1024 * 1024;
// The pictures of an invoice together, as decoded: 64 Mi pixels, 256 MiB.
// A logo or a scanned signature holds a few; a phone's photo 12 to 48 Mi.
constexpr qint64 MaxPicturePixels = 64 * 1024 * 1024;
// The private writable memory of each of the renderer's processes (Chromium's
// inherit it): markup that would take more ends in a failure naming this bound
// instead of taking the machine's memory.
constexpr quint64 MaxProcessDataBytes = 2ull * 1024 * 1024 * 1024;
// The memory of the renderer and all its processes together, shared memory
// included (a decoded picture lies there, out of RLIMIT_DATA's reach): weighed
// while the program waits for an answer, and past it the renderer is ended
// and the request fails naming this bound.
constexpr quint64 MaxRendererBytes = 2ull * 1024 * 1024 * 1024;

enum class Kind : quint8 { Render = 1, Rasterize = 2 };
enum class Status : quint8 { Done = 0, Failed = 1 };

struct RenderRequest
{
    QString html;
    QUrl baseUrl;       // relative links resolve against it
    QPageLayout layout; // used where the document's @page rule says nothing
    QPageRanges ranges; // empty: every page
};

struct RasterizeRequest
{
    QByteArray pdf; // empty: the PDF the renderer last rendered or drew
    int page = 0;   // 0-based
    double dotsPerInch = 96;
};

// The 4 bytes that go before a payload of `size` bytes.
inline QByteArray frameHeader(quint32 size)
{
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((size >> shift) & 0xff));
    return bytes;
}

inline QByteArray frame(const QByteArray &payload)
{
    return frameHeader(quint32(payload.size())) + payload;
}

// The payload size at the start of `header` (4 bytes).
inline quint32 frameSize(const char *header)
{
    quint32 size = 0;
    for (int i = 0; i < 4; ++i)
        size = (size << 8) | quint8(header[i]);
    return size;
}

inline void writeLayout(QDataStream &out, const QPageLayout &layout)
{
    const QPageSize size = layout.pageSize();
    out << qint32(size.id()) << size.definitionSize() << qint32(size.definitionUnits())
        << qint32(layout.orientation()) << layout.margins(QPageLayout::Point);
}

inline QPageLayout readLayout(QDataStream &in)
{
    qint32 id = 0, units = 0, orientation = 0;
    QSizeF definition;
    QMarginsF margins;
    in >> id >> definition >> units >> orientation >> margins;
    const QPageSize size =
        QPageSize::PageSizeId(id) == QPageSize::Custom
            ? QPageSize(definition, QPageSize::Unit(units), QString(), QPageSize::ExactMatch)
            : QPageSize(QPageSize::PageSizeId(id));
    return QPageLayout(size, QPageLayout::Orientation(orientation), margins, QPageLayout::Point);
}

inline QByteArray encode(const RenderRequest &request)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << quint8(Kind::Render) << request.html << request.baseUrl;
    writeLayout(out, request.layout);
    out << request.ranges;
    return payload;
}

inline QByteArray encode(const RasterizeRequest &request)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    out << quint8(Kind::Rasterize) << request.pdf << qint32(request.page) << request.dotsPerInch;
    return payload;
}

// Pictures go raw: encoding a printer-sized page as PNG would cost more than
// rendering it. Written as a QByteArray reads back, without a copy of its own.
inline void writeImage(QDataStream &out, const QImage &image)
{
    const QImage picture = image.convertToFormat(QImage::Format_RGB32);
    out << qint32(picture.width()) << qint32(picture.height());
    out.writeBytes(reinterpret_cast<const char *>(picture.constBits()), uint(picture.sizeInBytes()));
}

inline QImage readImage(QDataStream &in)
{
    qint32 width = 0, height = 0;
    QByteArray bits;
    in >> width >> height >> bits;
    if (in.status() != QDataStream::Ok || width <= 0 || height <= 0 ||
        bits.size() != qsizetype(width) * height * 4)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    std::memcpy(image.bits(), bits.constData(), size_t(bits.size()));
    return image;
}

} // namespace pdf::protocol
