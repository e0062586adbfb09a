#pragma once
// Every failure of the wire reader or writer caused by the bytes (or the records) themselves: truncation, overflow,
// a wire type a value does not take, nesting past the limits. The message ends with where it happened.

#include <cstddef>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/formats/WireType.h"

namespace Formats {

class WireDataException : public VornEngine::InvalidDataException {
 public:
  using InvalidDataException::InvalidDataException;
  // "<what> (field <number>, wire type <type>, byte offset <offset>)".
  WireDataException(const std::string& what, int fieldNumber, WireType wireType, std::size_t offset);
  const char* TypeName() const noexcept override { return "WireDataException"; }
};

}  // namespace Formats
