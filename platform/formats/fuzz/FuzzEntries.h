#pragma once
// The entry points the fuzz targets drive, shared with the test that replays their seeds and saved inputs, so a
// crash found by fuzzing stays a failing test until it is mended. Each reads untrusted bytes the way the program
// does; the errors the readers document are swallowed, anything else (a crash, a sanitizer report) escapes.

#include <cstdint>
#include <span>

namespace Formats::FuzzEntries {

// Parses the text as JSON with both readers and reads every value; the two must accept the same texts.
void Json(std::span<const std::uint8_t> bytes);
// Opens the bytes as a zip archive and reads every entry.
void Zip(std::span<const std::uint8_t> bytes);
// Reads the bytes as an OBJ file; text after a line "#mtl" is the material library "fuzz.mtl" beside it.
void Obj(std::span<const std::uint8_t> bytes);
// Reads the header and decodes the bytes as a PNG image.
void Png(std::span<const std::uint8_t> bytes);
// Reads the header and decodes the bytes as a JPEG image.
void Jpeg(std::span<const std::uint8_t> bytes);

}  // namespace Formats::FuzzEntries
