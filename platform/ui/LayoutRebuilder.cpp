#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ComponentRoles.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {
namespace {
// The roots whose rebuild is running, innermost last; only for the length of a rebuild call.
std::vector<const RectTransform*>& Running() {
  static std::vector<const RectTransform*> running;
  return running;
}

using Role = bool ComponentRoles::*;

bool HasActive(const RectTransform& rect, Role role) {
  for (Component* c : rect.SceneObject()->GetComponents()) {
    if (ComponentRoles::Of(*c).*role && ComponentRoles::IsActive(*c)) return true;
  }
  return false;
}

bool HasAny(const RectTransform& rect, Role role) {
  for (Component* c : rect.SceneObject()->GetComponents()) {
    if (ComponentRoles::Of(*c).*role) return true;
  }
  return false;
}

RectTransform* ChildRect(RectTransform& rect, int i) { return ComponentRoles::AsRect(rect.GetChild(i)); }

// Children first: a parent's sizes come from its children's.
void Calculate(RectTransform& rect, void (ILayoutElement::*calculate)()) {
  // A subtree without elements or groups here holds only roots of their own.
  if (!HasActive(rect, &ComponentRoles::layoutElement) && !HasAny(rect, &ComponentRoles::layoutGroup)) return;
  for (int i = 0; i < rect.ChildCount(); ++i) {
    if (RectTransform* child = ChildRect(rect, i)) Calculate(*child, calculate);
  }
  const std::vector<Component*>& components = rect.SceneObject()->GetComponents();
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i];
    if (ComponentRoles::Of(*c).layoutElement && ComponentRoles::IsActive(*c)) {
      (dynamic_cast<ILayoutElement&>(*c).*calculate)();
    }
  }
}

// Parents first: children are placed in their parent's rectangle; a rectangle's own size before its children's.
void Control(RectTransform& rect, void (ILayoutController::*apply)()) {
  if (!HasActive(rect, &ComponentRoles::layoutController)) return;
  const std::vector<Component*>& components = rect.SceneObject()->GetComponents();
  for (bool selfControllers : {true, false}) {
    for (std::size_t i = 0; i < components.size(); ++i) {
      Component* c = components[i];
      const ComponentRoles& roles = ComponentRoles::Of(*c);
      if (!roles.layoutController || roles.layoutSelfController != selfControllers || !ComponentRoles::IsActive(*c)) continue;
      (dynamic_cast<ILayoutController&>(*c).*apply)();
    }
  }
  for (int i = 0; i < rect.ChildCount(); ++i) {
    if (RectTransform* child = ChildRect(rect, i)) Control(*child, apply);
  }
}
}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  RectTransform* layoutRoot = &rect;
  for (RectTransform* parent = ComponentRoles::AsRect(rect.Parent()); parent;
       parent = ComponentRoles::AsRect(parent->Parent())) {
    if (!HasActive(*parent, &ComponentRoles::layoutGroup)) break;
    layoutRoot = parent;
  }
  if (layoutRoot == &rect && !HasActive(rect, &ComponentRoles::layoutController)) return;
  const std::vector<const RectTransform*>& running = Running();
  if (std::find(running.begin(), running.end(), layoutRoot) != running.end()) return;
  CanvasUpdateRegistry::RegisterLayoutRoot(*layoutRoot);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) { Rebuild(layoutRoot); }

void LayoutRebuilder::Rebuild(RectTransform& layoutRoot) {
  Running().push_back(&layoutRoot);
  struct Pop {
    ~Pop() { Running().pop_back(); }
  } pop;
  Calculate(layoutRoot, &ILayoutElement::CalculateLayoutInputHorizontal);
  Control(layoutRoot, &ILayoutController::SetLayoutHorizontal);
  Calculate(layoutRoot, &ILayoutElement::CalculateLayoutInputVertical);
  Control(layoutRoot, &ILayoutController::SetLayoutVertical);
}

}  // namespace VornEngine::UI
