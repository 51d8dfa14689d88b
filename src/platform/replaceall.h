#pragma once

#include <QString>

namespace platform {

// Every occurrence of `find`, left to right, without overlaps, case-sensitive;
// the inserted text is never searched again. An empty `find` changes nothing.
QString replaceAll(const QString &text, const QString &find, const QString &replacement);

} // namespace platform
