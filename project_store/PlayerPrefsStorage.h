#pragma once
// Single records kept in the engine's settings store, one per key, as the Base64 text of the record's bytes.
// PlayerPrefsStorage<TID> maps objects to their records through ITypeMap<TID>; PlayerPrefsStorage<> is the store of
// 64-bit identifiers. The type map and the serializer are resolved from IOC on first use, not when it is made.
//
// Every call completes before it returns: the callback, when given, gets the Error (and the result), and the handle
// returned is complete and carries the same. No exception leaves a call: a type without a record type or a key not
// stored is E_NotFound; any failure (a stored text that is not Base64 or not a record of the type, a record the
// serializer refuses, no type map or serializer registered) is E_Exception with its message, and what is stored is
// left as it was. Main thread only, as the settings store is.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/reflection/TypeInfo.h"
#include "platform/reflection/Value.h"
#include "project_store/IPlayerPrefsStorage.h"
#include "project_store/ISerializer.h"
#include "project_store/ProjectAsyncOperation.h"
#include "project_store/ProjectEventHandler.h"
#include "project_store/base/ITypeMap.h"
#include "project_store/base/StoreID.h"

namespace Arbelt::QvSL {

template <class TID = void>
class PlayerPrefsStorage : public IPlayerPrefsStorage {
  static_assert(StoreID<TID>, "A store's identifier is a 64-bit integer or a Guid");

 public:
  // The object the stored record writes into, made by the record for the type.
  std::shared_ptr<ProjectAsyncOperation<Reflection::Value>> GetValue(
      std::string key, const Reflection::TypeInfo& type, ProjectEventHandler<Reflection::Value> callback) override;
  // Stores the record of the value's type that has read the value.
  std::shared_ptr<ProjectAsyncOperation<>> SetValue(std::string key, Reflection::Value value,
                                                    ProjectEventHandler<> callback) override;
  std::shared_ptr<ProjectAsyncOperation<>> DeleteValue(std::string key, ProjectEventHandler<> callback) override;

 private:
  // The record type of the object type, or null.
  const Reflection::TypeInfo* RecordTypeOf(const Reflection::TypeInfo* type);
  ISerializer& Serializer();

  ITypeMap<TID>* m_typeMap = nullptr;
  ISerializer* m_serializer = nullptr;
};

template <>
class PlayerPrefsStorage<void> final : public PlayerPrefsStorage<std::int64_t> {};

extern template class PlayerPrefsStorage<std::int64_t>;
extern template class PlayerPrefsStorage<Formats::Guid>;

}  // namespace Arbelt::QvSL
