#include "platform/engine/Find.h"

#include <typeinfo>

#include "platform/engine/EngineTypeTable.h"

namespace VornEngine {

Object* FindFirstOfType(const EngineTypeInfo& type, bool includeInactive) {
  Object* found = nullptr;
  Engine::Current().World().ForEachObject(includeInactive, false, [&](Object& object) {
    const EngineTypeInfo* own = EngineTypeTable::Find(typeid(object));
    if (own && own->DerivesFrom(type)) found = &object;
    return found == nullptr;
  });
  return found;
}

}  // namespace VornEngine
