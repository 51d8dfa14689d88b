#pragma once

#include "mdbwriter/pagefile.h"

namespace jetwriter::detail {

// Fills page 0: the signature, the version and the masked block with the
// code page and sort order.
void writeHeader(PageFile &file);

} // namespace jetwriter::detail
