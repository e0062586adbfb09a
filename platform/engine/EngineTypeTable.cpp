/*
 * Holds the process-wide registry of engine types, found by C++ type or by full name. Register
 * stores a record once and both indexes point at that stored record, so callers may keep the
 * references they get. One mutex guards the storage and the indexes, and each public operation
 * takes it through the same table.
 */
#include "platform/engine/EngineTypeTable.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace VornEngine {
namespace {

struct Table {
  std::mutex mutex;
  std::deque<EngineTypeInfo> types;  // stable addresses
  std::unordered_map<std::type_index, const EngineTypeInfo*> byType;
  std::unordered_map<std::string, const EngineTypeInfo*> byName;
};

// Built on first use, so registration also works from static initialisers in other source files.
Table& TheTable() {
  static Table table;
  return table;
}

std::vector<std::string> MessageNames(const EngineTypeInfo& info) {
  std::vector<std::string> names;
  // The map is sorted by name, so two lists compare equal whatever order the handlers were added
  // in.
  for (const auto& [name, handler] : info.messages) names.push_back(name);
  return names;
}

// The factory, the field copier and the handlers are left out because std::function values cannot
// be compared; absentHooks is left out too, being learned at run time.
bool SameFacts(const EngineTypeInfo& a, const EngineTypeInfo& b) {
  return a.type == b.type && a.fullName == b.fullName && a.moduleName == b.moduleName && a.base == b.base &&
         a.executionPriority == b.executionPriority && a.singleInstance == b.singleInstance &&
         a.requiredComponents == b.requiredComponents && a.isComponent == b.isComponent &&
         a.isDataAsset == b.isDataAsset && a.isScript == b.isScript && MessageNames(a) == MessageNames(b);
}

}  // namespace

std::string DemangledName(std::type_index type) {
  int status = 0;
  // The demangler returns a malloc'ed buffer, hence std::free as the deleter. If it fails, the raw
  // type name is used.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

const EngineTypeInfo& EngineTypeTable::Register(EngineTypeInfo info) {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  // Registering the same facts again is harmless: the first record is returned and the new one,
  // with its factory and handlers, is discarded.
  if (auto it = table.byType.find(info.type); it != table.byType.end()) {
    if (!SameFacts(*it->second, info)) {
      throw InvalidOperationException("The type '" + info.fullName + "' is already registered with other facts.");
    }
    return *it->second;
  }
  // Checked before anything is stored, so a refused name leaves the table unchanged.
  if (table.byName.count(info.fullName)) {
    throw InvalidOperationException("Another type is already registered as '" + info.fullName + "'.");
  }
  const EngineTypeInfo& stored = table.types.emplace_back(std::move(info));
  // Keys come from the stored record, since info has been moved from.
  table.byType.emplace(stored.type, &stored);
  table.byName.emplace(stored.fullName, &stored);
  return stored;
}

const EngineTypeInfo* EngineTypeTable::Find(std::type_index type) {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  auto it = table.byType.find(type);
  return it == table.byType.end() ? nullptr : it->second;
}

const EngineTypeInfo* EngineTypeTable::FindByFullName(std::string_view fullName) {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  auto it = table.byName.find(std::string(fullName));
  return it == table.byName.end() ? nullptr : it->second;
}

const EngineTypeInfo& EngineTypeTable::Get(std::type_index type) {
  // Find locks and unlocks by itself; holding the mutex here as well would deadlock, as it is not
  // recursive.
  if (const EngineTypeInfo* info = Find(type)) return *info;
  throw InvalidOperationException("The type '" + DemangledName(type) + "' is not registered with the engine.");
}

std::vector<const EngineTypeInfo*> EngineTypeTable::All() {
  Table& table = TheTable();
  std::lock_guard lock(table.mutex);
  std::vector<const EngineTypeInfo*> all;
  // Lists types in registration order. The pointers stay good after the lock is released, because
  // records are never removed or moved.
  for (const auto& info : table.types) all.push_back(&info);
  return all;
}

}  // namespace VornEngine
