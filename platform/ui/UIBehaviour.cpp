/*
 * Carries toolkit notices to UI behaviours in two passes: the behaviours on the given objects are
 * first gathered as refs, and only then is the hook called on those still there. The two canvas
 * notices cover a whole subtree, the rectangle notice a single object.
 */
#include "platform/ui/UIBehaviour.h"

#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace VornEngine::UI {
namespace {
// Collected first: a hook may add, remove or destroy components while the notice goes round.
template <class Deliver>
void DeliverToObjects(const std::vector<Ref<VornEngine::SceneObject>>& objects, Deliver deliver) {
  std::vector<Ref<UIBehaviour>> targets;
  for (const Ref<VornEngine::SceneObject>& object : objects) {
    if (!object) continue;
    for (Component* c : object->GetComponents()) {
      if (auto* behaviour = dynamic_cast<UIBehaviour*>(c)) targets.emplace_back(behaviour);
    }
  }
  for (const Ref<UIBehaviour>& target : targets) {
    // Empty when an earlier hook in this round destroyed the behaviour, which is then skipped.
    if (UIBehaviour* behaviour = target.Get()) deliver(*behaviour);
  }
}

std::vector<Ref<VornEngine::SceneObject>> Subtree(VornEngine::SceneObject& root) {
  std::vector<Ref<VornEngine::SceneObject>> objects;
  root.VisitSubtree(true, [&](const VornEngine::SceneObject& o) {
    // The visitor hands out const objects, but the hooks may change them; root itself came in
    // non-const.
    objects.emplace_back(const_cast<VornEngine::SceneObject*>(&o));
    return true;
  });
  return objects;
}
}  // namespace

void UIBehaviour::SendCanvasHierarchyChanged(VornEngine::SceneObject& root) {
  DeliverToObjects(Subtree(root), [](UIBehaviour& b) { b.OnCanvasHierarchyChanged(); });
}

void UIBehaviour::SendCanvasGroupChanged(VornEngine::SceneObject& root) {
  DeliverToObjects(Subtree(root), [](UIBehaviour& b) { b.OnCanvasGroupChanged(); });
}

void UIBehaviour::SendRectTransformDimensionsChange(VornEngine::SceneObject& object) {
  DeliverToObjects({Ref<VornEngine::SceneObject>(&object)}, [](UIBehaviour& b) { b.OnRectTransformDimensionsChange(); });
}

}  // namespace VornEngine::UI
