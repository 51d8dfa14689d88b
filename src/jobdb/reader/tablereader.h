#pragma once

#include "framewriter.h"

namespace reader {

// Reads every live row of `tableName` from the Jet file at `path` and
// writes the whole stream (header, rows, then End or Failure) to `out`.
void streamTable(const char *path, const char *tableName, FrameWriter &out);

} // namespace reader
