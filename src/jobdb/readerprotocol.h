#pragma once

#include <cstddef>
#include <cstdint>

// The stream the reader helper writes to the program: the magic, then frames of
// one type byte, a 32-bit little-endian payload length and the payload. First a
// Header frame, then Rows or Keys frames (a keys scan may add Texts frames after
// its keys), then one End or Failure frame and nothing more.
// Numbers are little-endian; texts are UTF-8.
//
//   Header:  u8 file format, u32 stored row count, u16 column count,
//            per column: u8 ColumnKind, u16 name length, name
//   Rows:    u32 row count, then per row one value per column:
//            u8 ValueTag, then i64 (Integer), f64 bits (Real),
//            u32 length and bytes (Text, Blob), nothing (Null)
//   Keys:    u32 row count, then per row u32 page and u16 slot of its data,
//            the first key column's value as in Rows, and u8 with bit i set
//            when key column i + 1 holds a value (neither Null nor empty text)
//   Texts:   u32 count, then per text u32 length and bytes: distinct texts of
//            the columns --texts names, in rows whose key columns all hold a value
//   End:     u32 rows read (at least the stored row count: a count that
//            another program left behind may lag behind the live rows)
//   Failure: u8 FailureKind, u32 rows read, u32 stored row count,
//            u16 length and the reason in words (may be empty)
// This header is shared with the helper, which does not use Qt.
namespace jobdb::protocol {

inline constexpr char Magic[8] = {'V', 'R', 'N', 'L', 'M', 'D', 'B', '1'};
inline constexpr std::uint32_t FrameHeaderSize = 5;

enum class FrameType : std::uint8_t {
    Header = 'H',
    Rows = 'R',
    Keys = 'K',
    Texts = 'T',
    End = 'E',
    Failure = 'F'
};

enum class ValueTag : std::uint8_t { Null = 0, Integer = 1, Real = 2, Text = 3, Blob = 4 };

enum class ColumnKind : std::uint8_t {
    Integer = 1,
    Real = 2,
    Text = 3,
    Memo = 4,
    DateTime = 5, // sent as Text, "YYYY-MM-DD HH:MM:SS"
    Binary = 6,
    Boolean = 7, // sent as Integer, -1 or 0
    Currency = 8 // sent as Real
};

enum class FailureKind : std::uint8_t {
    NotDatabase = 1,   // libmdb could not open it or read its catalog
    TableNotFound = 2, // no table of the asked name
    Damaged = 3,       // the table's pages are damaged or missing
    CatalogDamaged = 4 // the list of tables is cut short
};

// How the helper ends when it writes no stream, or one that an End or Failure
// frame closes (Done).
enum ExitCode : int {
    ExitDone = 0,
    ExitSetupFailed = 2, // its limits, options, the program gone or its output
    ExitUsage = 64,      // not a FILE and a TABLE
    ExitNotStarted = 127 // the spawned process could not run the program
};

// How many rows the helper puts in one Rows frame at most, so that the program
// can load them while the helper decodes the next ones.
inline constexpr std::uint32_t RowsFrameTargetBytes = 64 * 1024;

inline constexpr std::size_t MaxReasonBytes = 512;

// The texts a keys scan sends are numbers as a tracker wrote them: short, and
// few distinct ones. Longer ones are left out, and past the count the rest.
inline constexpr std::size_t MaxTextBytes = 255;
inline constexpr std::uint32_t MaxDistinctTexts = 1 << 16;

// The descriptor on which the reader finds its input (the rows asked for with
// --rows-from): per row u32 page and u16 slot, little-endian.
inline constexpr int InputDescriptor = 3;
inline constexpr std::size_t RowLocatorBytes = 6;

} // namespace jobdb::protocol
