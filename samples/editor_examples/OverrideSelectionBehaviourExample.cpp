/*
 * Rewrites a pending Scene window selection before it takes effect. Activating a scene component
 * subscribes a handler to its selection-changing event, the handler passes the proposed objects
 * through PickParents and puts the result back into the event's arguments, and deactivation ends
 * the subscription.
 */
#include "samples/editor_examples/OverrideSelectionBehaviourExample.h"

#include <algorithm>
#include <utility>

#include "core/ExposeToEditor.h"
#include "platform/engine/SceneObject.h"
#include "scene_view/IRuntimeSceneComponent.h"

namespace Tavrin::Samples {

using Arbelt::QvCommon::ExposeToEditor;
using Arbelt::QvCommon::ObjectArray;

ObjectArray OverrideSelectionBehaviourExample::PickParents(ObjectArray selected) {
  // Walking from the back keeps i valid: an erase at i shifts only entries already visited, and
  // the appended parents are never reached. With two children A and B of P, [A, B] becomes [A, P],
  // then [P, P], and the loop below leaves [P].
  for (std::size_t i = selected.size(); i-- > 0;) {
    auto* object = dynamic_cast<VornEngine::SceneObject*>(selected[i].Get());
    ExposeToEditor* marker = object ? object->GetComponent<ExposeToEditor>() : nullptr;
    ExposeToEditor* parent = marker ? marker->GetParent(false) : nullptr;
    if (parent == nullptr) continue;
    selected.erase(selected.begin() + static_cast<std::ptrdiff_t>(i));
    selected.emplace_back(parent->SceneObject());
  }
  // A box around a parent and its child would otherwise hand the parent on twice.
  ObjectArray distinct;
  for (auto& entry : selected) {
    const bool seen = std::any_of(distinct.begin(), distinct.end(),
                                  [&](const auto& kept) { return kept.Get() == entry.Get(); });
    if (!seen) distinct.push_back(std::move(entry));
  }
  return distinct;
}

void OverrideSelectionBehaviourExample::OnSceneActivated(Arbelt::QvHandles::IRuntimeSceneComponent* sceneComponent) {
  SceneComponentExtension::OnSceneActivated(sceneComponent);
  if (sceneComponent == nullptr) return;
  // The handler captures nothing, since PickParents is static, so it does not depend on this
  // object's state.
  m_selectionChanging = sceneComponent->SelectionChanging().Subscribe(
      [](Arbelt::QvCommon::RuntimeSelectionChangingArgs& args) {
        args.SetSelected(PickParents(std::move(args.Selected())));
      });
}

void OverrideSelectionBehaviourExample::OnSceneDeactivated(
    Arbelt::QvHandles::IRuntimeSceneComponent* sceneComponent) {
  SceneComponentExtension::OnSceneDeactivated(sceneComponent);
  m_selectionChanging.Reset();
}

}  // namespace Tavrin::Samples
