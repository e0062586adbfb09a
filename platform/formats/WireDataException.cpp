/*
 * Formats the field number, the wire type's name and the byte offset into the message that the
 * base exception carries.
 */
#include "platform/formats/WireDataException.h"

#include <fmt/format.h>

namespace Formats {

WireDataException::WireDataException(const std::string& what, int fieldNumber, WireType wireType,
                                     std::size_t offset)
    : InvalidDataException(fmt::format("{0} (field {1}, wire type {2}, byte offset {3})", what, fieldNumber,
                                       WireTypeName(wireType), offset)) {}

}  // namespace Formats
