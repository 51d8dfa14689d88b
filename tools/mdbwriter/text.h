#pragma once

#include "mdbwriter/layout.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Texts as the format stores them: Windows-1252 in Jet 3, UTF-16 LE later,
// with Jet's Unicode compression where it may be used.
namespace jetwriter::detail {

// Appends a text value; returns its length in characters.
std::size_t appendText(std::vector<std::uint8_t> &out, const Layout &layout, const std::string &text,
                       bool mayCompress);

// Names compare without regard to ASCII letter case, as Jet compares them.
std::string upperAscii(std::string_view text);

// A name's length in the characters the format stores.
std::size_t nameLength(const Layout &layout, const std::string &name);

// A column name in a table definition: its length in bytes, then the name.
void appendName(std::vector<std::uint8_t> &out, const Layout &layout, const std::string &name);

} // namespace jetwriter::detail
