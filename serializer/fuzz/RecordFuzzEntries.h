#pragma once
// The record model's fuzz entry point, shared by fuzz_Records and the test that replays its seeds and saved inputs.

#include <cstddef>
#include <cstdint>
#include <span>

namespace Arbelt::QvSL::FuzzEntries {

// The first byte picks a record type with a stored layout (modulo their number), the rest is read as that record.
// Failures the reader documents are swallowed; a record that reads is written, read and written again, and the two
// writes must be the same bytes, else the process aborts.
void Records(std::span<const std::uint8_t> bytes);

// How many record types the first byte picks among. Entries are only ever appended, so a saved input whose first
// byte is below this count keeps picking the type it was saved for.
inline constexpr std::size_t RecordEntryCount = 150;

}  // namespace Arbelt::QvSL::FuzzEntries
