#pragma once

#include "mdbwriter/jetwriter.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The fields of a description's lines: column declarations, cell texts and the
// numbers of directives. Errors are std::runtime_error with the words for the
// line's message.
namespace jetwriter::detail {

std::vector<std::string_view> splitTabs(std::string_view line);
std::vector<std::string_view> splitBlanks(std::string_view text);

Column parseColumn(std::string_view field);
Cell parseCell(std::string_view field);
// Rejects a value the writer could not store, so the error names its line.
void checkCell(Format format, const Column &column, const Cell &cell);

// A whole number from 0 to limit; `what` names it in the error.
std::uint32_t parseCount(std::string_view word, const char *what, std::uint32_t limit);

} // namespace jetwriter::detail
