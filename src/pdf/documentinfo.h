#pragma once

#include <QByteArray>
#include <QString>

namespace pdf {

// `pdf` with its document title and author set, by an incremental update
// appended to the file: the pages stay byte for byte as the renderer wrote
// them, and the other entries of its document information (creator,
// producer, dates) are kept. An empty author leaves the file without one. A
// file whose trailer cannot be read is returned as it is.
QByteArray withDocumentInfo(const QByteArray &pdf, const QString &title, const QString &author);

} // namespace pdf
