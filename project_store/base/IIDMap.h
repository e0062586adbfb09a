#pragma once
// Maps identifiers to live engine objects and back, in slot order. IIDMap<TID> serves every identifier type;
// IIDMap<> adds the 64-bit layout: bits 0..15 a local id, 16..31 a library ordinal (or all 32 bits an instance id),
// bit 32 null, then one flag bit each for instance, library object, library folder, project object, project folder
// and scene (33..38).

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/formats/Guid.h"
#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/base/StoreID.h"

namespace Arbelt::QvSL {

template <class TID = void>
class IIDMap;

template <class TID>
class IIDMap {
  static_assert(StoreID<TID>);

 public:
  virtual ~IIDMap() = default;

  // An identifier for an object nobody mapped yet.
  virtual TID CreateID(VornEngine::Object* object) = 0;
  virtual TID NullID() const = 0;
  virtual bool IsNullID(TID id) const = 0;
  virtual bool IsStaticResourceID(TID id) const = 0;
  virtual bool IsDynamicResourceID(TID id) const = 0;
  virtual bool IsMapped(TID id) const = 0;
  virtual bool IsMapped(VornEngine::Object* object) const = 0;
  // NullID for null or an unmapped object.
  virtual TID ToID(VornEngine::Object* object) = 0;
  // The object of the identifier when it is of the type (or derives from it), else null.
  virtual VornEngine::Object* FromID(TID id, const Reflection::TypeInfo& type) = 0;
  // Gives a mapped object another identifier; false when it already has it or is not mapped.
  virtual bool TryToReplaceID(VornEngine::Object* object, TID id) = 0;
};

template <>
class IIDMap<void> : public virtual IIDMap<std::int64_t> {
 public:
  virtual bool IsInstanceID(std::int64_t id) const = 0;
  virtual int ToOrdinal(std::int64_t id) const = 0;
  virtual int ToOrdinal(std::int32_t id) const = 0;
  virtual std::int32_t ToInt(std::int64_t id) const = 0;
  // Local ids of 65536 or more throw ArgumentException; the ordinal is cut to 16 bits.
  virtual std::int64_t ToStaticResourceID(int ordinal, int id) const = 0;
  virtual std::int64_t ToDynamicResourceID(int ordinal, int id) const = 0;
  virtual std::vector<std::int64_t> ToID(std::span<VornEngine::Object* const> objects) = 0;
  virtual std::vector<VornEngine::Object*> FromID(std::span<const std::int64_t> ids, const Reflection::TypeInfo& type) = 0;
  virtual bool IsStaticFolderID(std::int64_t id) const = 0;
  virtual bool IsDynamicFolderID(std::int64_t id) const = 0;
  virtual bool IsSceneID(std::int64_t id) const = 0;
  virtual bool IsResourceID(std::int64_t id) const = 0;
  virtual std::int64_t ToStaticFolderID(int ordinal, int id) const = 0;
  virtual std::int64_t ToDynamicFolderID(int ordinal, int id) const = 0;
  virtual std::int64_t ToSceneID(int ordinal, int id) const = 0;

  using IIDMap<std::int64_t>::FromID;
  using IIDMap<std::int64_t>::ToID;
};

// The object of the identifier as a T, or null when there is none of that type.
template <class T, class TID>
T* FromID(std::type_identity_t<IIDMap<TID>>& map, TID id) {
  return static_cast<T*>(map.FromID(id, Reflection::TypeOf<T>()));
}

}  // namespace Arbelt::QvSL
