#pragma once

#include "jobdb/reader/framewriter.h"
#include "jobdb/reader/jetpages.h"

#include <string>
#include <vector>

namespace reader {

// What the program asks of a table.
struct ReadRequest
{
    // Not empty: a scan that sends per row where it lies, the value of the
    // first of these columns and one bit per further column that holds a value
    // (neither Null nor an empty text), in a Keys frame.
    std::vector<std::string> keyColumns;
    // With keyColumns: the distinct texts of these columns in rows whose key
    // columns all hold a value, in Texts frames after the keys.
    std::vector<std::string> textColumns;
    // Not empty: these rows whole, in this order, as a scan found them.
    std::vector<RowLocator> rows;
};

// Reads `tableName` from the Jet file at `path` as `request` asks (with
// neither keys nor rows, every live row whole) and writes the whole stream
// (header, rows or keys, then End or Failure) to `out`.
void streamTable(const char *path, const char *tableName, const ReadRequest &request, FrameWriter &out);

} // namespace reader
