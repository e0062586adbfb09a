#include "platform/ui/ComponentRoles.h"

#include <unordered_map>
#include <utility>

#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutGroup.h"
#include "platform/ui/ILayoutIgnorer.h"
#include "platform/ui/ILayoutSelfController.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {

// Keyed by the engine's type record, whose address is stable for the life of the process.
const ComponentRoles& ComponentRoles::Of(const Component& component) {
  static std::unordered_map<const EngineTypeInfo*, ComponentRoles> known;
  // Layout passes ask about the same few types in turn; the last two answers are kept in front of the map.
  static const EngineTypeInfo* recentType[2] = {nullptr, nullptr};
  static const ComponentRoles* recentRoles[2] = {nullptr, nullptr};
  const EngineTypeInfo* type = &component.TypeInfo();
  if (type == recentType[0]) return *recentRoles[0];
  if (type == recentType[1]) {
    std::swap(recentType[0], recentType[1]);
    std::swap(recentRoles[0], recentRoles[1]);
    return *recentRoles[0];
  }
  auto remember = [&](const ComponentRoles& roles) -> const ComponentRoles& {
    recentType[1] = recentType[0];
    recentRoles[1] = recentRoles[0];
    recentType[0] = type;
    recentRoles[0] = &roles;
    return roles;
  };
  if (auto it = known.find(type); it != known.end()) return remember(it->second);
  ComponentRoles roles;
  roles.rectTransform = dynamic_cast<const RectTransform*>(&component) != nullptr;
  roles.layoutElement = dynamic_cast<const ILayoutElement*>(&component) != nullptr;
  roles.layoutController = dynamic_cast<const ILayoutController*>(&component) != nullptr;
  roles.layoutSelfController = dynamic_cast<const ILayoutSelfController*>(&component) != nullptr;
  roles.layoutGroup = dynamic_cast<const ILayoutGroup*>(&component) != nullptr;
  roles.layoutIgnorer = dynamic_cast<const ILayoutIgnorer*>(&component) != nullptr;
  roles.behaviour = dynamic_cast<const Behaviour*>(&component) != nullptr;
  return remember(known.emplace(type, roles).first->second);
}

RectTransform* ComponentRoles::AsRect(VornEngine::Transform* transform) {
  return transform && Of(*transform).rectTransform ? static_cast<RectTransform*>(transform) : nullptr;
}

const RectTransform* ComponentRoles::AsRect(const VornEngine::Transform* transform) {
  return transform && Of(*transform).rectTransform ? static_cast<const RectTransform*>(transform) : nullptr;
}

}  // namespace VornEngine::UI
