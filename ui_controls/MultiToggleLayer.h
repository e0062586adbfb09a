#pragma once
// Marks the overlay layer that multi-toggle flyouts are moved onto while open.

#include "platform/ui/RectTransform.h"
#include "platform/ui/UIBehaviour.h"

namespace Arbelt::UIControls {

class MultiToggleLayer : public VornEngine::UI::UIBehaviour {
 public:
  VornEngine::UI::RectTransform* Rect() const;
};

}  // namespace Arbelt::UIControls
