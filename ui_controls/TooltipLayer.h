#pragma once
// Marks the rectangle tooltips are moved into and kept inside, so that they draw above other controls.

#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class TooltipLayer : public VornEngine::UI::UIBehaviour {
 public:
  VornEngine::UI::RectTransform* Layer() const {
    return SceneObject()->GetComponent<VornEngine::UI::RectTransform>();
  }
};

}  // namespace Arbelt::UIControls
