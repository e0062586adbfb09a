#pragma once
// Typed component lists of the selected objects. Nothing active gives an empty list, which costs no allocation,
// so callers may ask every frame.

#include <vector>

#include "core/IRuntimeSelection.h"
#include "core/IRuntimeUndo.h"
#include "platform/engine/SceneObject.h"

namespace Arbelt::QvCommon {

class IRuntimeSelectionExtensions {
 public:
  // ---- Components of the selected objects ----
  // Empty while no scene object is active; else, in selection order, the component of each selected scene object
  // that has one.
  template <class T>
  static std::vector<VornEngine::Ref<T>> GetComponents(const IRuntimeSelection& selection) {
    std::vector<VornEngine::Ref<T>> components;
    if (!selection.ActiveGameObject()) return components;
    for (const VornEngine::Ref<VornEngine::Object>& object : selection.Objects()) {
      auto* sceneObject = dynamic_cast<VornEngine::SceneObject*>(object.Get());
      if (!sceneObject) continue;
      if (T* component = sceneObject->GetComponent<T>()) components.emplace_back(component);
    }
    return components;
  }
  static std::vector<VornEngine::Ref<VornEngine::Transform>> GetTransforms(const IRuntimeSelection& selection);
  // The markers of the selected editable objects, ready for the undo service's object records.
  static ExposeToEditorArray GetExposedToEditor(const IRuntimeSelection& selection);
};

}  // namespace Arbelt::QvCommon
