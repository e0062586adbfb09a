/*
 * Walks the layout groups under a root object and forces each one's rectangle through an immediate
 * rebuild, so that sizes are current when the call returns; a group without a rectangle is
 * skipped.
 */
#include "ui_controls/RebuildLayoutGroups.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Arbelt::UIControls {

void RebuildLayoutGroups(VornEngine::SceneObject& root) {
  for (auto* group : root.GetComponentsInChildren<VornEngine::UI::LayoutGroup>()) {
    if (auto* rect = group->SceneObject()->GetComponent<VornEngine::UI::RectTransform>()) {
      VornEngine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }
  }
}

}  // namespace Arbelt::UIControls
