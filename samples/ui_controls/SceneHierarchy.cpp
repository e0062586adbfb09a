/*
 * Collects the scene's root objects as items and carries row drops over to the transforms' parents
 * and sibling order. ApplyDrop resolves the dragged items to live transforms once, then picks the
 * placing steps by the drop's action. The steps that place objects beside a target read its index
 * anew for each object, since placing one can shift the target.
 */
#include "samples/ui_controls/SceneHierarchy.h"

#include <algorithm>

#include "platform/engine/Find.h"

namespace Arbelt::UIControls::SceneHierarchy {

using VornEngine::SceneObject;
using VornEngine::Transform;

namespace {

std::vector<Transform*> LiveTransforms(const ItemList& items) {
  std::vector<Transform*> transforms;
  for (const Reflection::Value& item : items) {
    if (SceneObject* object = ObjectOf(item)) transforms.push_back(object->Transform());
  }
  return transforms;
}

void MoveUnder(Transform& dragged, Transform* parent) {
  // An object already under this parent is left alone, so its index still tells on which side of
  // the target it stood.
  if (dragged.Parent() != parent) dragged.SetParent(parent, true);
}

void SetPrevSibling(Transform& target, const std::vector<Transform*>& dragged, SiblingRule rule) {
  for (Transform* object : dragged) {
    MoveUnder(*object, target.Parent());
    const int t = target.GetSiblingIndex();
    const int i = object->GetSiblingIndex();
    // Taking out an object that stands before the target moves the target down by one. In A, B, C,
    // D, dragging A before D has i = 0 and t = 3: index 2 gives B, C, A, D, while 3 would put A
    // after D.
    object->SetSiblingIndex(rule == SiblingRule::KeepDragOrder && i < t ? t - 1 : t);
  }
}

void SetNextSibling(Transform& target, const std::vector<Transform*>& dragged, SiblingRule rule) {
  if (rule == SiblingRule::TargetIndex) {
    for (Transform* object : dragged) {
      MoveUnder(*object, target.Parent());
      object->SetSiblingIndex(target.GetSiblingIndex() + 1);
    }
    return;
  }
  // From the last to the first, so that each lands directly after the target, ahead of the ones placed before it.
  for (auto it = dragged.rbegin(); it != dragged.rend(); ++it) {
    Transform& object = **it;
    const int t = target.GetSiblingIndex();
    if (object.Parent() != target.Parent()) {
      object.SetParent(target.Parent(), true);
      object.SetSiblingIndex(t + 1);
    } else {
      // An object from behind the target does not shift it and takes t + 1; one from ahead does.
      // In A, B, C, D, dragging A after C has t = 2, and index 2 gives B, C, A, D.
      object.SetSiblingIndex(t < object.GetSiblingIndex() ? t + 1 : t);
    }
  }
}

}  // namespace

bool IsPrefab(const Transform& transform) {
  const Transform* root = &transform;
  while (root->Parent() != nullptr) root = root->Parent();
  return root->SceneObject()->IsTemplate();
}

SceneObject* ObjectOf(const Reflection::Value& item) { return dynamic_cast<SceneObject*>(item.EngineObject()); }

ItemList RootObjects() {
  std::vector<Transform*> roots;
  for (Transform* transform : VornEngine::FindAllIncludingTemplates<Transform>()) {
    // A transform without a parent is its own root, so IsPrefab tests this very object.
    if (transform->Parent() == nullptr && !IsPrefab(*transform)) roots.push_back(transform);
  }
  std::stable_sort(roots.begin(), roots.end(), [](const Transform* a, const Transform* b) {
    return a->GetSiblingIndex() < b->GetSiblingIndex();
  });
  ItemList items;
  for (Transform* root : roots) items.emplace_back(root->SceneObject());
  return items;
}

void DestroyObjects(const ItemList& items) {
  for (const Reflection::Value& item : items) {
    if (SceneObject* object = ObjectOf(item)) VornEngine::Object::Destroy(object);
  }
}

void ApplyDrop(const ItemDropArgs& drop, SiblingRule rule) {
  SceneObject* targetObject = ObjectOf(drop.DropTarget);
  if (targetObject == nullptr) return;
  Transform& target = *targetObject->Transform();
  const std::vector<Transform*> dragged = LiveTransforms(drop.DragItems);
  switch (drop.Action) {
    case ItemDropAction::SetLastChild:
      for (Transform* object : dragged) {
        object->SetParent(&target, true);
        // Done in drag order, so the object dragged last ends up last.
        object->SetAsLastSibling();
      }
      break;
    case ItemDropAction::SetPrevSibling:
      SetPrevSibling(target, dragged, rule);
      break;
    case ItemDropAction::SetNextSibling:
      SetNextSibling(target, dragged, rule);
      break;
    case ItemDropAction::None:
      break;
  }
}

}  // namespace Arbelt::UIControls::SceneHierarchy
