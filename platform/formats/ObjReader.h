#pragma once
// Reads OBJ text with its MTL companions into an ObjModel. The input is untrusted (files from other apps): it is
// capped at 512 MiB, companions are found only through the restricted MtlSource, and after parsing every index,
// face size and material id is checked. CRLF line ends and a BOM are accepted. The parser's warnings go to the log
// prefixed "OBJ: ".

#include <cstdint>
#include <span>

#include "platform/formats/MtlSource.h"
#include "platform/formats/ObjModel.h"

namespace Formats {

struct ObjReadOptions {
  bool Triangulate = true;  // split faces into triangles (fans, as the parser does)
};

class ObjReader {
 public:
  static constexpr std::uint64_t MAX_INPUT_BYTES = std::uint64_t{512} << 20;

  // Malformed text throws FormatException with the parser's message; input over the cap or with an index out of
  // range, a face of fewer than 3 corners or a bad material id throws InvalidDataException.
  static ObjModel Read(std::span<const std::uint8_t> bytes, const MtlSource& source, const ObjReadOptions& options = {});
};

}  // namespace Formats
