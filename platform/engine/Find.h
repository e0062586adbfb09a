#pragma once
// Finding objects by type, in creation order.

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineTypeInfo.h"
#include "platform/engine/ObjectWorld.h"

namespace VornEngine {

// Components (or data assets) of loaded scenes; inactive objects only when asked.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
  std::vector<T*> found;
  Engine::Current().World().ForEachObject(includeInactive, false, [&](Object& object) {
    if (auto* match = dynamic_cast<T*>(&object)) found.push_back(match);
    return true;
  });
  return found;
}

template <class T>
T* FindFirst(bool includeInactive = false) {
  T* found = nullptr;
  Engine::Current().World().ForEachObject(includeInactive, false, [&](Object& object) {
    found = dynamic_cast<T*>(&object);
    return found == nullptr;
  });
  return found;
}

// The first component of a type known only at run time (the registry's entry for it), derived types included.
Object* FindFirstOfType(const EngineTypeInfo& type, bool includeInactive = false);
// Every component of such a type, in FindAll's order.
std::vector<Object*> FindAllOfType(const EngineTypeInfo& type, bool includeInactive = false);

// Everything in memory: inactive objects, templates and data assets included.
template <class T>
std::vector<T*> FindAllIncludingTemplates() {
  std::vector<T*> found;
  Engine::Current().World().ForEachObject(true, true, [&](Object& object) {
    if (auto* match = dynamic_cast<T*>(&object)) found.push_back(match);
    return true;
  });
  return found;
}

}  // namespace VornEngine
