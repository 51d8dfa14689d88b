#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Decoding of Jet's stored values into the texts and numbers of the stream,
// done here rather than by libmdb, whose conversions are slow, lossy and
// follow the process locale.
namespace reader {

// Jet 4 and later: UTF-16LE, or Access's compressed form (0xFF 0xFE, then
// single bytes for U+0000..U+00FF, a 0x00 byte switching to and from UTF-16).
std::string jet4TextToUtf8(const unsigned char *data, std::size_t size);

// Jet 3: the Windows-1252 code page.
std::string windows1252ToUtf8(const unsigned char *data, std::size_t size);

// A Date/Time value (days since 1899-12-30, the fraction the time of day even
// before that date) as "YYYY-MM-DD HH:MM:SS"; nothing outside years 100..9999.
std::optional<std::string> jetDateText(double days);

// A Replication ID as Access shows it: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
std::string guidText(const unsigned char *data);

// A Jet single as the double it was meant to hold (0.1f becomes 0.1).
double singleToDouble(float value);

} // namespace reader
