#pragma once
// Reads OBJ text with its MTL companions into an ObjModel. The input is untrusted (files from other apps): it is
// capped at 512 MiB, companions are found only through the restricted MtlSource, and every index is checked as it is
// read, with the line it stands on. Faces stay the polygons the file gives. Time is linear in the text; memory is
// at most about 8 times the text (exactly sized arrays: a corner of 12 bytes can be written in 2), plus each material
// library, loaded once. CRLF line ends and a BOM are accepted. Warnings go to the log prefixed "OBJ: ".

#include <cstdint>
#include <span>

#include "platform/formats/MtlSource.h"
#include "platform/formats/ObjModel.h"

namespace Formats {

class ObjReader {
 public:
  static constexpr std::uint64_t MAX_INPUT_BYTES = std::uint64_t{512} << 20;
  // The triangles a model may cut into (a face of n corners makes n - 2). What is built from a model grows with
  // them, far past the text (the app's import peaks at some 750 bytes a triangle, the text's 12 times for a plain
  // grid and 97 times for the shortest face lines), so the limit is what an import within 8 GB can hold (a grid of
  // 10,000,000 triangles peaks at 7.5 GB): a model past it is refused from a count of its lines, before anything
  // is allocated.
  static constexpr std::uint64_t MAX_TRIANGLES = 10'000'000;

  // Errors name the line. Malformed text (an index that is not a number, index 0) throws FormatException; input
  // over the cap or over maxTriangles, an index out of range (past what the file gives, past the 32-bit range, or
  // relative before the start), a face of fewer than 3 corners or a line of names ("g", "o", "usemtl", "mtllib")
  // over 64 KiB throws InvalidDataException.
  static ObjModel Read(std::span<const std::uint8_t> bytes, const MtlSource& source,
                       std::uint64_t maxTriangles = MAX_TRIANGLES);
};

}  // namespace Formats
