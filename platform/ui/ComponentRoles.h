#pragma once
// What a component's type is to the toolkit (a rectangle, a layout element, a controller, a group, an ignorer, a
// canvas, a canvas group, a clipper, a behaviour that can be switched off), learned once per type. Layout passes and ray
// casts ask this for every component of every rectangle and its ancestors, where a cast per question would cost
// more than the pass itself.

#include "platform/engine/Behaviour.h"

namespace VornEngine::UI {

class RectTransform;

struct ComponentRoles {
  bool rectTransform = false;
  bool layoutElement = false;
  bool layoutController = false;
  bool layoutSelfController = false;
  bool layoutGroup = false;
  bool layoutIgnorer = false;
  bool canvas = false;
  bool canvasGroup = false;
  bool clipper = false;
  bool behaviour = false;

  static const ComponentRoles& Of(const Component& component);
  // Components that cannot be switched off count as enabled.
  static bool IsActive(const Component& component) {
    return !Of(component).behaviour || static_cast<const Behaviour&>(component).IsActiveAndEnabled();
  }
  static RectTransform* AsRect(VornEngine::Transform* transform);
  static const RectTransform* AsRect(const VornEngine::Transform* transform);

 private:
  static ComponentRoles Learn(const Component& component);
};

}  // namespace VornEngine::UI
