/*
 * Walks the world's objects and matches each against a registry entry, for callers whose type is
 * known only at run time. Both searches share one test and differ in the callback's result.
 */
#include "platform/engine/Find.h"

#include <typeinfo>

#include "platform/engine/EngineTypeTable.h"

namespace VornEngine {

namespace {

bool IsOfType(Object& object, const EngineTypeInfo& type) {
  // Looks up the dynamic type, so an object whose own class is unregistered never matches, even
  // when its base is registered.
  const EngineTypeInfo* own = EngineTypeTable::Find(typeid(object));
  return own && own->DerivesFrom(type);
}

}  // namespace

Object* FindFirstOfType(const EngineTypeInfo& type, bool includeInactive) {
  Object* found = nullptr;
  Engine::Current().World().ForEachObject(includeInactive, false, [&](Object& object) {
    if (IsOfType(object, type)) found = &object;
    // False ends the walk, so a later match cannot replace the first.
    return found == nullptr;
  });
  return found;
}

std::vector<Object*> FindAllOfType(const EngineTypeInfo& type, bool includeInactive) {
  std::vector<Object*> found;
  Engine::Current().World().ForEachObject(includeInactive, false, [&](Object& object) {
    if (IsOfType(object, type)) found.push_back(&object);
    return true;
  });
  return found;
}

}  // namespace VornEngine
