#pragma once
// The entry point the document fuzz target drives, shared with the test that replays its seeds and saved inputs.
// Reads untrusted bytes as a document the way a load does; a text that reads must write and read back to an equal
// record. The reader's documented refusal is swallowed; anything else (a crash, a sanitizer report, a round trip
// that differs) escapes or aborts.

#include <cstdint>
#include <span>

namespace Tavrin::FuzzEntries {

void Document(std::span<const std::uint8_t> bytes);

}  // namespace Tavrin::FuzzEntries
