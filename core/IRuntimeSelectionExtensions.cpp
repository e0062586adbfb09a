/*
 * Both functions only name the component type for the header's template, so its rules hold here: a
 * selected object without that component leaves no gap.
 */
#include "core/IRuntimeSelectionExtensions.h"

#include "core/ExposeToEditor.h"
#include "platform/engine/Transform.h"

namespace Arbelt::QvCommon {

std::vector<VornEngine::Ref<VornEngine::Transform>> IRuntimeSelectionExtensions::GetTransforms(
    const IRuntimeSelection& selection) {
  return GetComponents<VornEngine::Transform>(selection);
}

ExposeToEditorArray IRuntimeSelectionExtensions::GetExposedToEditor(const IRuntimeSelection& selection) {
  return GetComponents<ExposeToEditor>(selection);
}

}  // namespace Arbelt::QvCommon
