/*
 * Encodes texts and names in the form the layout asks for, either Windows-1252 bytes or UTF-16
 * units. Cell texts go through appendText, which may compress them, while appendName puts a length
 * before each name. The lengths returned are in characters of the chosen encoding, not bytes, so
 * callers can hold them against column limits.
 */
#include "mdbwriter/text.h"

#include "mdbwriter/bytes.h"
#include "mdbwriter/cellvalues.h"

#include <algorithm>
#include <stdexcept>

namespace jetwriter::detail {

namespace {

void appendUtf16(std::vector<std::uint8_t> &out, const std::u16string &text)
{
    for (char16_t unit : text)
        append16(out, unit);
}

// Jet 4's compression stores one byte per character and toggles to two bytes
// at each 0x00; texts without characters outside 1-255 need no toggles.
void appendUnicodeText(std::vector<std::uint8_t> &out, const std::u16string &text, bool mayCompress)
{
    // In low-byte-first order U+FEFF is FF FE, the same two bytes that mark a compressed text
    // below.
    if (!text.empty() && text.front() == 0xFEFF)
        throw std::runtime_error("a text may not start with U+FEFF");
    // The marker costs 2 bytes, so compression gains only from 3 characters on: 5 bytes instead of
    // 6, but 4 either way for 2.
    const bool compressible =
        mayCompress && text.size() > 2 &&
        std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= 0x01 && c <= 0xFF; });
    if (!compressible) {
        appendUtf16(out, text);
        return;
    }
    out.push_back(0xFF);
    out.push_back(0xFE);
    for (char16_t unit : text)
        out.push_back(static_cast<std::uint8_t>(unit));
}

} // namespace

std::size_t appendText(std::vector<std::uint8_t> &out, const Layout &layout, const std::string &text,
                       bool mayCompress)
{
    if (layout.text == TextEncoding::Windows1252) {
        const std::string bytes = cellvalues::toWindows1252(text);
        out.insert(out.end(), bytes.begin(), bytes.end());
        return bytes.size();
    }
    const std::u16string units = cellvalues::toUtf16(text);
    appendUnicodeText(out, units, mayCompress);
    // Counts UTF-16 units, so a character outside the basic plane counts as 2.
    return units.size();
}

std::size_t nameLength(const Layout &layout, const std::string &name)
{
    if (layout.text == TextEncoding::Windows1252)
        return cellvalues::toWindows1252(name).size();
    return cellvalues::toUtf16(name).size();
}

// Names are never compressed.
void appendName(std::vector<std::uint8_t> &out, const Layout &layout, const std::string &name)
{
    const std::size_t lengthSize = layout.definition.nameLengthSize;
    if (layout.text == TextEncoding::Windows1252) {
        const std::string bytes = cellvalues::toWindows1252(name);
        appendSized(out, static_cast<std::uint32_t>(bytes.size()), lengthSize);
        out.insert(out.end(), bytes.begin(), bytes.end());
        return;
    }
    const std::u16string units = cellvalues::toUtf16(name);
    // The prefix is in bytes, unlike nameLength: a 4-letter name has length 4 there and prefix 8
    // here.
    appendSized(out, static_cast<std::uint32_t>(units.size() * 2), lengthSize);
    appendUtf16(out, units);
}

// Changes a to z alone, so other letters, such as accented ones, still compare by case.
std::string upperAscii(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    return result;
}

} // namespace jetwriter::detail
