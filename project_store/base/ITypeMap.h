#pragma once
// The map between engine types, their record types and their type Guids, in slot order. Types are registry types;
// null stands for none. ITypeMap<TID> adds nothing: it names the map of a store whose identifiers are TIDs.

#include <concepts>
#include <cstdint>

#include "platform/formats/Guid.h"
#include "platform/reflection/TypeInfo.h"

namespace Arbelt::QvSL {

template <class TID = void>
class ITypeMap;

template <>
class ITypeMap<void> {
 public:
  virtual ~ITypeMap() = default;

  virtual const Reflection::TypeInfo* ToPersistentType(const Reflection::TypeInfo* vornType) = 0;
  virtual const Reflection::TypeInfo* ToVornType(const Reflection::TypeInfo* persistentType) = 0;
  virtual const Reflection::TypeInfo* ToType(Formats::Guid typeGuid) = 0;
  virtual Formats::Guid ToGuid(const Reflection::TypeInfo* type) = 0;
  // Maps a type that is saved as it is.
  virtual void RegisterRuntimeSerializableType(const Reflection::TypeInfo* type, Formats::Guid typeGuid) = 0;
  virtual void UnregisterRuntimeSerialzableType(const Reflection::TypeInfo* type) = 0;
  virtual void Register(const Reflection::TypeInfo* vornType, const Reflection::TypeInfo* persistentType,
                        Formats::Guid vornTypeGuid, Formats::Guid persistentTypeGuid) = 0;
  virtual void Unregister(const Reflection::TypeInfo* vornType, const Reflection::TypeInfo* persistentType) = 0;
};

template <class TID>
class ITypeMap : public ITypeMap<> {
  static_assert(std::same_as<TID, std::int64_t> || std::same_as<TID, Formats::Guid>,
                "A store's identifier is a 64-bit integer or a Guid");
};

}  // namespace Arbelt::QvSL
