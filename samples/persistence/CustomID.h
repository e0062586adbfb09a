#pragma once
// An identifier type of the application's own for the project store: a value wrapping one Guid (all zero by
// default), ordered and hashed as its Guid, written as a message whose field 1 is the Guid message.

#include <compare>
#include <cstddef>
#include <functional>
#include <string>

#include "platform/formats/Guid.h"
#include "platform/reflection/Value.h"
#include "project_store/base/StoreID.h"

namespace Formats {
class WireReader;
class WireWriter;
}  // namespace Formats

namespace Arbelt::QvSL::Demo {

struct CustomID {
  Formats::Guid Guid;

  friend bool operator==(const CustomID&, const CustomID&) = default;
  friend std::strong_ordering operator<=>(const CustomID& a, const CustomID& b) { return a.Guid <=> b.Guid; }

  // Against a boxed value, for untyped callers: anything but a CustomID (nothing included) is an
  // ArgumentException "Object is not a CustomID".
  int CompareTo(const Reflection::Value& other) const;
  // False for anything but a CustomID.
  bool Equals(const Reflection::Value& other) const;

  // The 36-character lower-case hyphenated form.
  std::string ToString() const { return Guid.ToString(); }

  // The content of the identifier's message.
  void WriteTo(Formats::WireWriter& writer) const;
  static CustomID ReadFrom(Formats::WireReader& reader);

  // A fresh random (version 4) identifier.
  static CustomID NewID() { return CustomID{Formats::Guid::NewGuid()}; }
  // Adds the type to the store's identifier types; to run before the serializer builds its record model.
  static void Register();
};

inline std::string IdText(const CustomID& id) { return id.ToString(); }

}  // namespace Arbelt::QvSL::Demo

template <>
struct std::hash<Arbelt::QvSL::Demo::CustomID> {
  std::size_t operator()(const Arbelt::QvSL::Demo::CustomID& id) const noexcept {
    return std::hash<Formats::Guid>{}(id.Guid);
  }
};

static_assert(Arbelt::QvSL::StoreID<Arbelt::QvSL::Demo::CustomID>);
