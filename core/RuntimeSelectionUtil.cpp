/*
 * Maps objects to the top of their transform hierarchy, singly or as a list without repeats.
 */
#include "core/RuntimeSelectionUtil.h"

#include <unordered_set>

#include "core/ExposeToEditor.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Arbelt::QvCommon {

VornEngine::Object* RuntimeSelectionUtil::GetRoot(VornEngine::Object* object) {
  VornEngine::SceneObject* sceneObject = dynamic_cast<VornEngine::SceneObject*>(object);
  // A component stands for its owner, so the climb starts there.
  if (auto* component = dynamic_cast<VornEngine::Component*>(object)) sceneObject = component->SceneObject();
  if (!sceneObject) return object;
  VornEngine::Transform* transform = sceneObject->Transform();
  // The tag is tested on parents only: in container/A/B/C, C climbs to A and stops.
  while (transform->Parent() && !transform->Parent()->SceneObject()->CompareTag(ExposeToEditor::HierarchyRootTag))
    transform = transform->Parent();
  return transform->SceneObject();
}

ObjectArray RuntimeSelectionUtil::GetRoots(const ObjectArray& objects) {
  ObjectArray roots;
  std::unordered_set<const VornEngine::Object*> seen;
  for (const VornEngine::Ref<VornEngine::Object>& object : objects) {
    VornEngine::Object* root = GetRoot(object.Get());
    // Two children of A followed by B give [A, B]; several null entries give one null.
    if (seen.insert(root).second) roots.emplace_back(root);
  }
  return roots;
}

}  // namespace Arbelt::QvCommon
