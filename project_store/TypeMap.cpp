#include "project_store/TypeMap.h"

#include <string>

#include "core/IOC.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Scene.h"
#include "platform/reflection/Registry.h"
#include "platform/reflection/TypeOf.h"
#include "project_store/DefaultTypeMapCreator.h"
#include "project_store/PersistentRuntimeBinaryAsset.h"
#include "project_store/PersistentRuntimeTextAsset.h"
#include "project_store/RecordFamily.h"
#include "project_store/RuntimeBinaryAsset.h"
#include "project_store/RuntimeTextAsset.h"
#include "serializer/base/PersistentRuntimeScene.h"
#include "serializer/base/PersistentRuntimeSerializableObject.h"

namespace Arbelt::QvSL {
namespace {

using Reflection::TypeInfo;

std::string KeyText(const TypeInfo* type) { return type->FullName(); }
std::string KeyText(const Formats::Guid& guid) { return guid.ToString(); }

[[noreturn]] void ThrowDuplicate(const std::string& key) {
  throw VornEngine::ArgumentException("An item with the same key has already been added. Key: " + key);
}

template <class Map, class Key>
void RefusePresent(const Map& map, const Key& key) {
  if (map.contains(key)) ThrowDuplicate(KeyText(key));
}

// The same key given for both halves of a row would be refused by the second half's step.
template <class Key>
void RefuseTwice(const Key& first, const Key& second) {
  if (first == second) ThrowDuplicate(KeyText(second));
}

}  // namespace

template <StoreID TID>
TypeMap<TID>::TypeMap()
    : m_persistentRuntimeSerializableObjectGuid(Formats::Guid::Parse("be030c1e-582e-4ffa-8bc9-5c3a3018b033")),
      m_serializableObjectFamily(&RecordFamily<PersistentRuntimeSerializableObject>()) {
  DefaultTypeMapCreator defaultCreator;
  ITypeMapCreator* creator = QvCommon::IOC::Resolve<ITypeMapCreator>();
  (creator ? *creator : defaultCreator).Create(*this);

  SetBuiltIn(Reflection::TypeOf<VornEngine::Scene>(), RecordFamily<PersistentRuntimeScene>(),
             Formats::Guid::Parse("d144fbe0-d2c0-4bcf-aa9f-251376262202"), std::nullopt);
  SetBuiltIn(Reflection::TypeOf<RuntimeTextAsset>(), RecordFamily<PersistentRuntimeTextAsset>(),
             Formats::Guid::Parse("cbe0eb96-429b-4231-85e4-e25644b6c145"),
             Formats::Guid::Parse("82b9517d-9b1e-494d-a398-f20a084e7f14"));
  SetBuiltIn(Reflection::TypeOf<RuntimeBinaryAsset>(), RecordFamily<PersistentRuntimeBinaryAsset>(),
             Formats::Guid::Parse("4be06fec-1084-4e90-a179-1bf0e8c0e970"),
             Formats::Guid::Parse("22af8a02-307a-4a7f-97e4-139efce7006a"));
  // The serializable-object record has no saved type of its own: only its Guid is mapped.
  m_toGuid.insert_or_assign(m_serializableObjectFamily, m_persistentRuntimeSerializableObjectGuid);
  m_toType.insert_or_assign(m_persistentRuntimeSerializableObjectGuid, Bind(*m_serializableObjectFamily));
}

template <StoreID TID>
const TypeInfo* TypeMap<TID>::ToPersistentType(const TypeInfo* vornType) {
  auto found = m_toPeristentType.find(vornType);
  return found == m_toPeristentType.end() ? nullptr : found->second.forTid;
}

template <StoreID TID>
const TypeInfo* TypeMap<TID>::ToVornType(const TypeInfo* persistentType) {
  const TypeInfo* key = FamilyOrSelf(persistentType);
  if (auto found = m_toVornType.find(key); found != m_toVornType.end()) return found->second;
  if (key && key == m_serializableObjectFamily) {
    throw VornEngine::InvalidOperationException("Unable to resolve type. PersistentType: " + key->FullName());
  }
  return nullptr;
}

template <StoreID TID>
const TypeInfo* TypeMap<TID>::ToType(Formats::Guid typeGuid) {
  auto found = m_toType.find(typeGuid);
  return found == m_toType.end() ? nullptr : found->second.forTid;
}

template <StoreID TID>
Formats::Guid TypeMap<TID>::ToGuid(const TypeInfo* type) {
  auto found = m_toGuid.find(FamilyOrSelf(type));
  return found == m_toGuid.end() ? Formats::Guid() : found->second;
}

template <StoreID TID>
void TypeMap<TID>::RegisterRuntimeSerializableType(const TypeInfo* type, Formats::Guid typeGuid) {
  if (!type) throw VornEngine::ArgumentNullException("Value cannot be null.", "type");
  if (m_toPeristentType.contains(type)) return;
  RefusePresent(m_toGuid, type);
  RefusePresent(m_toType, typeGuid);
  m_toPeristentType.emplace(type, Bind(*m_serializableObjectFamily));
  m_toGuid.emplace(type, typeGuid);
  m_toType.emplace(typeGuid, Bind(*type));
}

template <StoreID TID>
void TypeMap<TID>::UnregisterRuntimeSerialzableType(const TypeInfo* type) {
  if (EraseGuidOf(type)) m_toPeristentType.erase(type);
}

template <StoreID TID>
void TypeMap<TID>::Register(const TypeInfo* vornType, const TypeInfo* persistentType, Formats::Guid vornTypeGuid,
                            Formats::Guid persistentTypeGuid) {
  if (!vornType) throw VornEngine::ArgumentNullException("Value cannot be null.", "vornType");
  if (!persistentType) throw VornEngine::ArgumentNullException("Value cannot be null.", "persistentType");
  // Every key first, in the order the entries go in, so that a refused row leaves nothing behind.
  RefusePresent(m_toPeristentType, vornType);
  RefusePresent(m_toVornType, persistentType);
  RefusePresent(m_toGuid, persistentType);
  RefuseTwice(persistentType, vornType);
  RefusePresent(m_toGuid, vornType);
  RefusePresent(m_toType, persistentTypeGuid);
  RefuseTwice(persistentTypeGuid, vornTypeGuid);
  RefusePresent(m_toType, vornTypeGuid);

  m_toPeristentType.emplace(vornType, Bind(*persistentType));
  m_toVornType.emplace(persistentType, vornType);
  m_toGuid.emplace(persistentType, persistentTypeGuid);
  m_toGuid.emplace(vornType, vornTypeGuid);
  m_toType.emplace(persistentTypeGuid, Bind(*persistentType));
  m_toType.emplace(vornTypeGuid, Bind(*vornType));
}

template <StoreID TID>
void TypeMap<TID>::Unregister(const TypeInfo* vornType, const TypeInfo* persistentType) {
  m_toPeristentType.erase(vornType);
  m_toVornType.erase(persistentType);
  EraseGuidOf(vornType);
  EraseGuidOf(persistentType);
}

template <StoreID TID>
typename TypeMap<TID>::Mapped TypeMap<TID>::Bind(const TypeInfo& type) {
  if (!type.IsGenericTypeDefinition()) return {&type, &type};
  const TypeInfo* forTid = nullptr;
  const TypeInfo* const ids[] = {&Reflection::TypeOf<std::int64_t>(), &Reflection::TypeOf<Formats::Guid>()};
  for (const TypeInfo* id : ids) {
    const TypeInfo* const arguments[] = {id};
    const TypeInfo* member = Reflection::Registry::FindConstructedType(type, arguments);
    if (!member) continue;
    m_familyOf.insert_or_assign(member, &type);
    if (id == &Reflection::TypeOf<TID>()) forTid = member;
  }
  return {&type, forTid};
}

template <StoreID TID>
const TypeInfo* TypeMap<TID>::FamilyOrSelf(const TypeInfo* type) const {
  auto found = m_familyOf.find(type);
  return found == m_familyOf.end() ? type : found->second;
}

template <StoreID TID>
bool TypeMap<TID>::EraseGuidOf(const TypeInfo* type) {
  auto found = m_toGuid.find(type);
  if (found == m_toGuid.end()) return false;
  m_toType.erase(found->second);
  m_toGuid.erase(found);
  return true;
}

template <StoreID TID>
void TypeMap<TID>::SetBuiltIn(const TypeInfo& vornType, const TypeInfo& persistentType, Formats::Guid vornTypeGuid,
                              std::optional<Formats::Guid> persistentTypeGuid) {
  m_toPeristentType.insert_or_assign(&vornType, Bind(persistentType));
  m_toVornType.insert_or_assign(&persistentType, &vornType);
  m_toGuid.insert_or_assign(&vornType, vornTypeGuid);
  m_toType.insert_or_assign(vornTypeGuid, Bind(vornType));
  if (persistentTypeGuid) {
    m_toGuid.insert_or_assign(&persistentType, *persistentTypeGuid);
    m_toType.insert_or_assign(*persistentTypeGuid, Bind(persistentType));
  }
}

template class TypeMap<std::int64_t>;
template class TypeMap<Formats::Guid>;

}  // namespace Arbelt::QvSL
