/*
 * Narrows the map's enabled types, whether mapped to object or property editors, to component
 * subclasses by a reflection test.
 */
#include "inspector/EditableComponentTypes.h"

#include <algorithm>

#include "inspector/IEditorsMap.h"
#include "platform/engine/Component.h"
#include "platform/reflection/TypeOf.h"

namespace Arbelt::DaRevadi {

std::vector<const Reflection::TypeInfo*> EditableComponentTypes(const IEditorsMap& map) {
  std::vector<const Reflection::TypeInfo*> types;
  const Reflection::TypeInfo* component = Reflection::FindTypeOf<VornEngine::Component>();
  // Without a registered component type there is nothing to test against, so the list comes back
  // empty.
  if (!component) return types;
  for (const Reflection::TypeInfo* type : map.GetEditableTypes())
    if (type != component && type->IsSubclassOf(*component)) types.push_back(type);
  std::stable_sort(types.begin(), types.end(),
                   [](const Reflection::TypeInfo* a, const Reflection::TypeInfo* b) { return a->Name() < b->Name(); });
  return types;
}

}  // namespace Arbelt::DaRevadi
