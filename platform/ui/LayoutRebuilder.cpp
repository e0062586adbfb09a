#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutGroup.h"
#include "platform/ui/ILayoutSelfController.h"
#include "platform/ui/RectTransform.h"

namespace VornEngine::UI {
namespace {
// The roots whose rebuild is running, innermost last; only for the length of a rebuild call.
std::vector<const RectTransform*>& Running() {
  static std::vector<const RectTransform*> running;
  return running;
}

bool Active(const Component* c) {
  auto* behaviour = dynamic_cast<const Behaviour*>(c);
  return !behaviour || behaviour->IsActiveAndEnabled();
}

template <class I>
bool HasActive(const RectTransform& rect) {
  for (Component* c : rect.SceneObject()->GetComponents()) {
    if (dynamic_cast<I*>(c) && Active(c)) return true;
  }
  return false;
}

template <class I>
bool HasAny(const RectTransform& rect) {
  for (Component* c : rect.SceneObject()->GetComponents()) {
    if (dynamic_cast<I*>(c)) return true;
  }
  return false;
}

RectTransform* ChildRect(RectTransform& rect, int i) { return dynamic_cast<RectTransform*>(rect.GetChild(i)); }

// Children first: a parent's sizes come from its children's.
void Calculate(RectTransform& rect, void (ILayoutElement::*calculate)()) {
  // A subtree without elements or groups here holds only roots of their own.
  if (!HasActive<ILayoutElement>(rect) && !HasAny<ILayoutGroup>(rect)) return;
  for (int i = 0; i < rect.ChildCount(); ++i) {
    if (RectTransform* child = ChildRect(rect, i)) Calculate(*child, calculate);
  }
  const std::vector<Component*>& components = rect.SceneObject()->GetComponents();
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (auto* element = dynamic_cast<ILayoutElement*>(components[i]); element && Active(components[i])) {
      (element->*calculate)();
    }
  }
}

// Parents first: children are placed in their parent's rectangle; a rectangle's own size before its children's.
void Control(RectTransform& rect, void (ILayoutController::*apply)()) {
  if (!HasActive<ILayoutController>(rect)) return;
  const std::vector<Component*>& components = rect.SceneObject()->GetComponents();
  for (bool selfControllers : {true, false}) {
    for (std::size_t i = 0; i < components.size(); ++i) {
      auto* controller = dynamic_cast<ILayoutController*>(components[i]);
      if (!controller || !Active(components[i])) continue;
      if ((dynamic_cast<ILayoutSelfController*>(controller) != nullptr) == selfControllers) (controller->*apply)();
    }
  }
  for (int i = 0; i < rect.ChildCount(); ++i) {
    if (RectTransform* child = ChildRect(rect, i)) Control(*child, apply);
  }
}
}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
  RectTransform* layoutRoot = &rect;
  for (auto* parent = dynamic_cast<RectTransform*>(rect.Parent()); parent;
       parent = dynamic_cast<RectTransform*>(parent->Parent())) {
    if (!HasActive<ILayoutGroup>(*parent)) break;
    layoutRoot = parent;
  }
  if (layoutRoot == &rect && !HasActive<ILayoutController>(rect)) return;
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
