#include "platform/ui/ComponentRoles.h"

#include <array>
#include <cstdint>
#include <unordered_map>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IClipper.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutGroup.h"
#include "platform/ui/ILayoutIgnorer.h"
#include "platform/ui/ILayoutSelfController.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {

// Keyed by the engine's type record, whose address is stable for the life of the process.
const ComponentRoles& ComponentRoles::Of(const Component& component) {
  static std::unordered_map<const EngineTypeInfo*, ComponentRoles> known;
  // Layout passes and ray casts walk a few types over and over, often in turn (a rectangle, a graphic, a canvas),
  // so a small table indexed by the record's address answers them before the map is asked. The map's entries
  // never move, so the table may point into it.
  struct Recent {
    const EngineTypeInfo* type = nullptr;
    const ComponentRoles* roles = nullptr;
  };
  static std::array<Recent, 64> recent;
  const EngineTypeInfo* type = &component.TypeInfo();
  // Fibonacci hashing spreads the records' addresses, which sit a record's size apart, over the 64 slots.
  const std::uint64_t mixed = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type)) * 0x9E3779B97F4A7C15ull;
  Recent& slot = recent[mixed >> 58];
  if (slot.type == type) return *slot.roles;
  auto it = known.find(type);
  if (it == known.end()) it = known.emplace(type, Learn(component)).first;
  slot = {type, &it->second};
  return it->second;
}

ComponentRoles ComponentRoles::Learn(const Component& component) {
  ComponentRoles roles;
  roles.rectTransform = dynamic_cast<const RectTransform*>(&component) != nullptr;
  roles.layoutElement = dynamic_cast<const ILayoutElement*>(&component) != nullptr;
  roles.layoutController = dynamic_cast<const ILayoutController*>(&component) != nullptr;
  roles.layoutSelfController = dynamic_cast<const ILayoutSelfController*>(&component) != nullptr;
  roles.layoutGroup = dynamic_cast<const ILayoutGroup*>(&component) != nullptr;
  roles.layoutIgnorer = dynamic_cast<const ILayoutIgnorer*>(&component) != nullptr;
  roles.canvas = dynamic_cast<const Canvas*>(&component) != nullptr;
  roles.canvasGroup = dynamic_cast<const CanvasGroup*>(&component) != nullptr;
  roles.clipper = dynamic_cast<const IClipper*>(&component) != nullptr;
  roles.behaviour = dynamic_cast<const Behaviour*>(&component) != nullptr;
  return roles;
}

RectTransform* ComponentRoles::AsRect(VornEngine::Transform* transform) {
  return transform && Of(*transform).rectTransform ? static_cast<RectTransform*>(transform) : nullptr;
}

const RectTransform* ComponentRoles::AsRect(const VornEngine::Transform* transform) {
  return transform && Of(*transform).rectTransform ? static_cast<const RectTransform*>(transform) : nullptr;
}

}  // namespace VornEngine::UI
