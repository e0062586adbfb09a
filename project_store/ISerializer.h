#pragma once
// Writes and reads records in the store's binary record form, in slot order. Values travel as the record model's
// ModelValue with the type it is written or read as. A stream is a span of bytes: the stream forms read
// `length` bytes of it, or all of it when the length is 0 or less.
//
// The typed templates below take and give a record, item or list as std::shared_ptr<U> and an engine value (a box)
// as the value itself; a result that is not one throws InvalidCastException.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Exceptions.h"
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

namespace SerializerDetail {

[[noreturn]] inline void ThrowNotA(const Reflection::TypeInfo& type) {
  throw VornEngine::InvalidCastException("The value read is not a " + type.FullName() + ".");
}

// How a typed value crosses the boxed members: a value type as a box.
template <class T>
struct Form {
  static const Reflection::TypeInfo& Type() { return Reflection::TypeOf<T>(); }
  static ModelValue In(const T& value) { return ModelValue::Box(value); }
  static T Out(const ModelValue& result) {
    const T* value = result.Unbox<T>();
    if (value == nullptr) ThrowNotA(Type());
    return *value;
  }
};

// A reference: nothing stays null.
template <class U>
struct Form<std::shared_ptr<U>> {
  static const Reflection::TypeInfo& Type() { return Reflection::TypeOf<U>(); }
  static ModelValue In(std::shared_ptr<U> value) { return ModelValue::Of(std::move(value)); }
  static std::shared_ptr<U> Out(const ModelValue& result) {
    if (result.IsNothing()) return nullptr;
    std::shared_ptr<U> value = result.As<U>();
    if (value == nullptr) ThrowNotA(Type());
    return value;
  }
};

}  // namespace SerializerDetail

template <class T>
T DeepClone(ISerializer& serializer, const T& value) {
  using F = SerializerDetail::Form<T>;
  return F::Out(serializer.DeepClone(F::In(value), F::Type()));
}

template <class T>
T Deserialize(ISerializer& serializer, std::span<const std::uint8_t> stream) {
  using F = SerializerDetail::Form<T>;
  return F::Out(serializer.Deserialize(stream, F::Type()));
}

template <class T>
T DeserializeBytes(ISerializer& serializer, std::span<const std::uint8_t> bytes) {
  using F = SerializerDetail::Form<T>;
  return F::Out(serializer.DeserializeBytes(bytes, F::Type()));
}

template <class T>
T DeserializeInto(ISerializer& serializer, std::span<const std::uint8_t> bytes, T existing) {
  using F = SerializerDetail::Form<T>;
  return F::Out(serializer.DeserializeInto(bytes, F::In(std::move(existing)), F::Type()));
}

template <class T>
void Serialize(ISerializer& serializer, const T& value, std::vector<std::uint8_t>& stream) {
  using F = SerializerDetail::Form<T>;
  serializer.Serialize(F::In(value), F::Type(), stream);
}

template <class T>
std::vector<std::uint8_t> Serialize(ISerializer& serializer, const T& value) {
  using F = SerializerDetail::Form<T>;
  return serializer.Serialize(F::In(value), F::Type());
}

}  // namespace Arbelt::QvSL
