#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace platform {

// Every occurrence of `find`, left to right, without overlaps, case-sensitive;
// the inserted text is never searched again. An empty `find` changes nothing.
QString replaceAll(const QString &text, const QString &find, const QString &replacement);

// The same, in `text` itself, in time and memory linear in its length: a big
// invoice is never held twice. `replacement` must not point into `text`.
void replaceAllInPlace(QString &text, QStringView find, QStringView replacement);

// The two halves of replaceAllInPlace, for a caller that weighs the result's
// length before it commits to it: where `find` occurs (as replaceAll finds it;
// nowhere when it is empty), then those `findSize`-character pieces replaced.
std::vector<qsizetype> occurrences(QStringView text, QStringView find);
void replaceOccurrences(QString &text, const std::vector<qsizetype> &matches, qsizetype findSize,
                        QStringView replacement);

} // namespace platform
