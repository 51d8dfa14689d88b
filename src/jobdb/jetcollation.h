#pragma once

#include <sqlite3.h>

namespace jobdb {

// The name of the collation that text columns carry.
inline constexpr char JetTextCollation[] = "JETTEXT";

// Jet's text comparison: letter case is ignored for all of Unicode (simple case
// folding); otherwise texts order by their folded code units. UTF-8 input.
int compareJetText(const char *left, int leftLength, const char *right, int rightLength);

void registerJetCollation(sqlite3 *connection);

} // namespace jobdb
