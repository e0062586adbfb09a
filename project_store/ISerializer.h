#pragma once
// Writes and reads records in the store's binary record form, in slot order. Values travel as the record model's
// ModelValue with the type it is written or read as. A stream is a span of bytes: the stream forms read
// `length` bytes of it, or all of it when the length is 0 or less.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "serializer/base/ModelValue.h"

namespace Arbelt::QvSL {

class ISerializer {
 public:
  virtual ~ISerializer() = default;

  virtual ModelValue DeepClone(const ModelValue& value, const Reflection::TypeInfo& type) = 0;
  virtual ModelValue Deserialize(std::span<const std::uint8_t> stream, const Reflection::TypeInfo& type) = 0;
  virtual ModelValue DeserializeBytes(std::span<const std::uint8_t> bytes, const Reflection::TypeInfo& type) = 0;
  // Reads the bytes into the existing value and returns it.
  virtual ModelValue DeserializeInto(std::span<const std::uint8_t> bytes, ModelValue existing,
                                     const Reflection::TypeInfo& type) = 0;
  virtual ModelValue Deserialize(std::span<const std::uint8_t> bytes, const Reflection::TypeInfo* type) = 0;
  virtual ModelValue Deserialize(std::span<const std::uint8_t> stream, const Reflection::TypeInfo* type,
                                 std::int64_t length) = 0;
  // Appends the value's bytes to the stream.
  virtual void Serialize(const ModelValue& value, const Reflection::TypeInfo& type,
                         std::vector<std::uint8_t>& stream) = 0;
  virtual std::vector<std::uint8_t> Serialize(const ModelValue& value, const Reflection::TypeInfo& type) = 0;
};

}  // namespace Arbelt::QvSL
