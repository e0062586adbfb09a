#pragma once
// The store's map between saved types, their record types and the type Guids files carry, one map per identifier
// type. Tables hold record families (generic definitions such as "PersistentObject<TID>"); a lookup that yields a
// record type yields the family's member for this map's TID, and a member of either identifier type is looked up
// as its family. Any generic definition the map holds counts as a record family.
//
// Built and changed on the main thread; no lock.

#include <optional>
#include <unordered_map>

#include "platform/formats/Guid.h"
#include "platform/reflection/TypeInfo.h"
#include "project_store/AssetItem.h"
#include "project_store/base/ITypeMap.h"

namespace Arbelt::QvSL {

template <StoreID TID>
class TypeMap final : public ITypeMap<TID> {
 public:
  // Fills the map from the ITypeMapCreator that IOC resolves, else from the default table, then sets its own
  // mappings (the engine's scene, the text and binary assets, the serializable-object record), each replacing
  // an entry of the same key.
  TypeMap();

  // Null in gives null (or the empty Guid) out, as does anything the map does not hold.
  const Reflection::TypeInfo* ToPersistentType(const Reflection::TypeInfo* vornType) override;
  // The serializable-object record stands for many saved types (its own record names the type): asking for its
  // saved type throws InvalidOperationException "Unable to resolve type. PersistentType: {0}".
  const Reflection::TypeInfo* ToVornType(const Reflection::TypeInfo* persistentType) override;
  const Reflection::TypeInfo* ToType(Formats::Guid typeGuid) override;
  Formats::Guid ToGuid(const Reflection::TypeInfo* type) override;
  // A type the map already saves keeps its record and its Guid. A type or Guid already present throws
  // ArgumentException and changes nothing; a null type throws ArgumentNullException.
  void RegisterRuntimeSerializableType(const Reflection::TypeInfo* type, Formats::Guid typeGuid) override;
  // Only a type that has a Guid here is removed.
  void UnregisterRuntimeSerialzableType(const Reflection::TypeInfo* type) override;
  // Every key is checked first: a saved type, record type or Guid already present (or the same one given twice)
  // throws ArgumentException with the map unchanged; a null type throws ArgumentNullException.
  void Register(const Reflection::TypeInfo* vornType, const Reflection::TypeInfo* persistentType,
                Formats::Guid vornTypeGuid, Formats::Guid persistentTypeGuid) override;
  // Missing entries are skipped.
  void Unregister(const Reflection::TypeInfo* vornType, const Reflection::TypeInfo* persistentType) override;

 private:
  // A type as registered, and what a lookup answers for it: a family's member for TID (null when that member is
  // not registered), any other type itself.
  struct Mapped {
    const Reflection::TypeInfo* type = nullptr;
    const Reflection::TypeInfo* forTid = nullptr;
  };

  Mapped Bind(const Reflection::TypeInfo& type);
  const Reflection::TypeInfo* FamilyOrSelf(const Reflection::TypeInfo* type) const;
  // Removes the type's Guid both ways; whether it had one.
  bool EraseGuidOf(const Reflection::TypeInfo* type);
  void SetBuiltIn(const Reflection::TypeInfo& vornType, const Reflection::TypeInfo& persistentType,
                  Formats::Guid vornTypeGuid, std::optional<Formats::Guid> persistentTypeGuid);

  std::unordered_map<const Reflection::TypeInfo*, Mapped> m_toPeristentType;
  std::unordered_map<const Reflection::TypeInfo*, const Reflection::TypeInfo*> m_toVornType;
  std::unordered_map<const Reflection::TypeInfo*, Formats::Guid> m_toGuid;
  std::unordered_map<Formats::Guid, Mapped> m_toType;
  Formats::Guid m_persistentRuntimeSerializableObjectGuid;
  const Reflection::TypeInfo* m_serializableObjectFamily = nullptr;
  // The members of both identifier types of every family the map has held, to their family.
  std::unordered_map<const Reflection::TypeInfo*, const Reflection::TypeInfo*> m_familyOf;
};

}  // namespace Arbelt::QvSL
