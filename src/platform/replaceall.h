#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// Every occurrence of `find`, left to right, without overlaps, case-sensitive;
// the inserted text is never searched again. An empty `find` changes nothing.
QString replaceAll(const QString &text, const QString &find, const QString &replacement);

// The same, in `text` itself, in time and memory linear in its length: a big
// invoice is never held twice. `replacement` must not point into `text`.
void replaceAllInPlace(QString &text, QStringView find, QStringView replacement);

} // namespace platform
